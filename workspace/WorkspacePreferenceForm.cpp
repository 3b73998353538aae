/*
 * Runs the modal window in which the user edits the Workspace preferences: colours, grid, line
 * styles, icon sizes, labels, symbols and pipe thickness. LoadControls copies the shared record
 * COMPDATA::WorkspacePrefs into the controls and StoreControls copies them back, while colours
 * wait in colors_ until they are stored. Some buttons write to the shared record at once, so
 * ShowWorkspacePreferences keeps a copy from before the window opened and puts it back on Cancel.
 * Saving to a file or as the user default also goes through the shared record, which is set back
 * afterwards. FillLists has to run before LoadControls, because the latter selects entries by
 * their position.
 */
#include "workspace/WorkspacePreferenceForm.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "common/windows/WindowKeys.h"
#include "files/IOFILES.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/OUTPUT_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Preferences.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

constexpr int kHelpTopic = 560;
constexpr double kPixel = 15.0;
constexpr const char* kLineStyles[] = {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};
constexpr const char* kArrowKinds[] = {"Small Thick Arrow", "Medium Thick Arrow", "Large Thick Arrow",
                                       "Small Thin Arrow",  "Medium Thin Arrow",  "Large Thin Arrow"};
constexpr const char* kIconSourceNotes[] = {
    "Default and recommended setting. Allows icon variants, multiple colors and icon rotation.",
    "For large models when using Windows 95/98. Only allows junction icons shown on the Toolbox.",
    "For large models in Win 9x. Allows icon variants, multiple colors and icon rotation."};

// The colour rows: caption and the colour-list entry they show.
struct ColorRow {
  const char* caption;
  // Index into ColorField and colors_, not the row's position in the grid.
  int entry;
};
// The rows stand in display order and the entries in record order. The first row carries entry 6,
// so it shows and changes ClosedJctColor, the seventh field of ColorField.
constexpr ColorRow kColorRows[] = {
    {"Pipe and Junction Symbols", 6},          {"Junction Numbers", 0},
    {"Pipe Numbers", 1},                        {"Pipes", 4},
    {"Selected Items", 3},                      {"Undefined Numbers", 2},
    {"Workspace Background Base Scenario", 5},  {"Workspace Background Children", 8},
    {"Workspace Background Grandchildren +", 9}, {"Workspace Background Optimized Case", 10},
    {"Grid", 7}};

// The symbol rows: caption, the symbol shown when the field is blank, and the field.
struct SymbolRow {
  const char* caption;
  char fallback;
  // Returns a reference, so the same row serves FillSymbolGrid for reading and StoreControls for
  // writing.
  char& (*field)(WorkspacePrefsData&);
};
constexpr SymbolRow kSymbolRows[] = {
    {"Junction Special Condition", 'X', [](WorkspacePrefsData& w) -> char& { return w.ClosedSymbols[1]; }},
    {"Pipe Special Condition", 'X', [](WorkspacePrefsData& w) -> char& { return w.ClosedSymbols[0]; }},
    {"Transient Data Exists", 'T', [](WorkspacePrefsData& w) -> char& { return w.ClosedSymbols[3]; }},
    {"Transient Special Condition - Ignore Data", '#', [](WorkspacePrefsData& w) -> char& { return w.ClosedSymbols[2]; }},
    {"VRK Variable", 'V', [](WorkspacePrefsData& w) -> char& { return w.ClosedSymbols[4]; }},
    {"VRK Goal", 'G', [](WorkspacePrefsData& w) -> char& { return w.ClosedSymbols[5]; }},
    {"Inflow Symbol", 'v', [](WorkspacePrefsData& w) -> char& { return w.FlowSymbols[0]; }},
    {"Outflow Symbol", '^', [](WorkspacePrefsData& w) -> char& { return w.FlowSymbols[1]; }}};

// The colour list entries and the record's fields, in list order.
std::int32_t* ColorField(WorkspacePrefsData& w, int entry) {
  // The order here is what the entry numbers in kColorRows and the positions in colors_ refer to,
  // so moving a field means renumbering both. The index is not checked: callers must pass 0 to 10.
  std::int32_t* fields[] = {&w.JctLabelColor,  &w.LabelColor,     &w.UndefinedColor,           &w.SelectColor,
                            &w.PipeColor,      &w.WorkspaceColor, &w.ClosedJctColor,           &w.WorkspaceGridColor,
                            &w.WorkspaceChildColor, &w.WorkspaceGrandChildColor, &w.WorkspaceOptimizedColor};
  return fields[entry];
}

// Yes is stored as -1 and no as 0; the readers in this window test for a value other than 0.
std::int16_t Flag(bool on) { return on ? -1 : 0; }
// Drops the top byte, leaving the three colour bytes that the colour dialog works with.
ui::Color Bgr(std::int32_t color) { return static_cast<ui::Color>(color) & 0xFFFFFFu; }

// The step lists: 1 to 10, then 20 to 100 by 10.
void FillSteps(ui::ComboBox& combo) {
  // Each number is both the text and the item data: LoadControls selects by the text and
  // StoreControls reads the data back. The list has 19 entries.
  for (int n = 1; n <= 10; ++n) combo.setItemData(combo.addItem(std::to_string(n)), n);
  for (int n = 20; n <= 100; n += 10) combo.setItemData(combo.addItem(std::to_string(n)), n);
}

std::string FontSizeText(float size) {
  // "##0.#": whole sizes without a decimal point.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(size));
  std::string text = buffer;
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

std::string NumberText(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace

// Wires the controls once; the values come later, when Load runs. Handlers that alter what the
// sample shows end in DrawSample, while choices such as the drag options and the automatic
// increments are simply read at OK.
WorkspacePreferenceForm::WorkspacePreferenceForm(ui::Backend& backend)
    : Form(backend, "WorkspacePreferenceForm", "Workspace Preferences") {
  keyPreview = true;
  helpContextId = kHelpTopic;
  Arrange();
  Load = [this] {
    // Held true while code, not the user, sets the controls; the closing DrawSample comes after it
    // is cleared.
    filling_ = true;
    CommonControls::CenterFormInMainWindow(*this);
    BTN_AppDefaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " &Default");
    WORKMOD::RegisterJctIconPictures();
    IMG_IconSize.setPicture(WORKMOD::JctToolPicture(2));
    IMG_JctLab.setPicture(WORKMOD::JctToolPicture(2));
    FillLists();
    dbClicked_ = false;
    LoadControls(true);
    filling_ = false;
    // The database tick is read before the sample is drawn and set again after it, so it stays as
    // LoadControls left it.
    const int db = CHK_DB.value();
    DrawSample();
    CHK_DB.setValue(db);
    TAB_ParamPreferences.setTab(0);
  };

  OPT_Grid.Click = [this](int index) { OnGridSizeClick(index); };
  CHK_ShowGrid.Click = [this] {
    CommonControls::EnableContainerControls(*this, FRM_GridStyle, CHK_ShowGrid.value() == 1);
    DrawSample();
  };
  CHK_SnapToGrid.Click = [this] { DrawSample(); };
  CMB_GridStyle.Click = [this] {
    DrawStyleLine(LIN_GridStyle, CMB_GridStyle.listIndex(), 1);
    DrawSample();
  };
  CMB_ClosedStyle.Click = [this] {
    DrawStyleLine(LIN_ClosedStyle, CMB_ClosedStyle.listIndex(), 1);
    DrawSample();
  };
  CMB_PipeThickness.Click = [this] {
    DrawStyleLine(LIN_Sample, 0, CMB_PipeThickness.listIndex() + 1);
    DrawSample();
  };
  OPT_PipeThickness.Click = [this](int index) { OnThicknessOption(index); };
  OPT_PipeArrow.Click = [this](int index) {
    CMB_PipeArrow.setEnabled(index == 1);
    DrawSample();
  };
  CMB_PipeArrow.Click = [this] { DrawSample(); };
  OPT_IconSize.Click = [this](int index) { OnIconSize(index); };
  CMB_IconSource.Click = [this] { OnIconSourceClick(); };
  OPT_ShowNameNum.Click = [this](int) { DrawSample(); };
  OPT_JctLabLoc.Click = [this](int) { DrawSample(); };
  CHK_ClosedJctOutline.Click = [this] { DrawSample(); };
  // Remembers that the box was clicked, which makes StoreControls recall the database's
  // preferences at OK if the box is ticked, even when the connection's field is not 2.
  CHK_DB.Click = [this] { dbClicked_ = true; };

  // Row 0 is the heading and has no colour to choose.
  GRD_ColorsDefined.DblClick = [this] {
    if (GRD_ColorsDefined.row() >= 1) ChooseColor(GRD_ColorsDefined.row());
  };
  // Colours are chosen in the colour dialog, never typed.
  GRD_ColorsDefined.BeforeEdit = [](int, int, bool& cancel) { cancel = true; };
  BTN_SetColors.Click = [this] {
    if (GRD_ColorsDefined.row() >= 1) ChooseColor(GRD_ColorsDefined.row());
  };
  BTN_SetBackgroundSame.Click = [this] {
    // Entries 8, 9 and 10 are the children, grandchildren and optimized backgrounds, and 5 is the
    // base scenario's. Only colors_ changes here; the record gets them in StoreControls.
    colors_[8] = colors_[9] = colors_[10] = colors_[5];
    ShowColorCells();
    DrawSample();
  };
  BTN_Fonts.Click = [this] {
    // The font has no working copy like colors_: a choice goes straight into the shared record,
    // and only the copy held by ShowWorkspacePreferences lets Cancel undo it.
    WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
    ui::FontChoice font{w.LabelFontName, w.LabelFontSize, w.LabelFontBold != 0, w.LabelFontItalic != 0};
    if (!this->backend().services().chooseFont(font)) return;
    w.LabelFontName = font.name;
    // Keeps the size between 6 and 42 points: 4 becomes 6, 50 becomes 42 and 12 stays.
    w.LabelFontSize = font.size < 6.0f ? 6.0f : font.size > 42.0f ? 42.0f : font.size;
    w.LabelFontBold = Flag(font.bold);
    w.LabelFontItalic = Flag(font.italic);
    ShowFontLabel();
    DrawSample();
  };
  // Leaves the tick in column 0 and the symbol in column 2 open to editing; the heading and the
  // type names are fixed.
  GRD_Symbols.BeforeEdit = [](int row, int col, bool& cancel) { cancel = row < 1 || col == 1; };
  GRD_Symbols.AfterEdit = [this](int row, int col) {
    if (row < 1) return;
    if (col == 2) {
      const std::string text = GRD_Symbols.textMatrix(row, 2);
      // A symbol is stored as a single char, so "Xy" is cut to "X" at once and the grid shows what
      // will be kept.
      if (text.size() > 1) GRD_Symbols.setTextMatrix(row, 2, text.substr(0, 1));
    }
    DrawSample();
  };

  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_AppDefaults.Click = [this] {
    // The defaults replace the shared record itself, before OK. LoadControls is then called with
    // false so that the database box keeps its state.
    COMPDATA::LoadWorkspacePrefDefaults();
    filling_ = true;
    LoadControls(false);
    filling_ = false;
    DrawSample();
    FocusOk();
  };
  // The button's index is the source RecallPreferences expects: 0 for the user default, 1 for a
  // file and any other for the database.
  BTN_UserDefault.Click = [this](int index) { RecallPreferences(index); };
  BTN_SavePreferences.Click = [this] { SavePreferences(); };
  BTN_SetAsDefault.Click = [this] { OnSetAsDefault(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  QueryUnload = [this](int mode, bool& cancel) {
    // Closing from the control menu counts as Cancel. The unload is refused and the window only
    // hidden, because ShowWorkspacePreferences unloads it after reading Cancelled.
    if (mode == ui::FromControlMenu) {
      Cancelled = true;
      hide();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = WindowKeys::CalculatorAndHelp(kHelpTopic);
}

void WorkspacePreferenceForm::ShowWorkspacePreferences(ui::Backend& backend, ui::Form* owner) {
  // Has to be taken before the window loads, since the font, default and recall buttons can change
  // the shared record while it is open. It serves both to undo on Cancel and to tell
  // AlignAllObjects the earlier preferences.
  const WorkspacePrefsData old = COMPDATA::WorkspacePrefs;
  WorkspacePreferenceForm window(backend);
  window.load();
  // Returns once OnOk, OnCancel or the control menu hides the window.
  window.show(ui::Modal, owner);
  const bool cancelled = window.Cancelled;
  window.unload();
  if (cancelled) {
    COMPDATA::WorkspacePrefs = old;
    return;
  }
  WORKMOD::AlignAllObjects(old);
  // Reached only when the preferences were accepted; a cancelled window leaves the undo history as
  // it was.
  WORKMOD::ClearUndo();
}

void WorkspacePreferenceForm::FillLists() {
  CMB_PipeThickness.clear();
  for (int n = 1; n <= 10; ++n) CMB_PipeThickness.addItem(std::to_string(n));
  for (ui::ComboBox* combo : {&CMB_ClosedStyle, &CMB_GridStyle}) {
    combo->clear();
    for (int i = 0; i < 5; ++i) combo->setItemData(combo->addItem(kLineStyles[i]), i);
  }
  GRD_ColorsDefined.clear();
  GRD_ColorsDefined.setCols(2);
  // One heading row and the 11 colours of kColorRows; a new colour also needs this count, the
  // loops to 11 and the size of colors_ changed.
  GRD_ColorsDefined.setRows(12);
  GRD_ColorsDefined.setFixedRows(1);
  GRD_ColorsDefined.setFixedCols(0);
  GRD_ColorsDefined.setTextMatrix(0, 0, "Parameter");
  GRD_ColorsDefined.setTextMatrix(0, 1, "Color");
  for (int r = 0; r < 11; ++r) {
    GRD_ColorsDefined.setTextMatrix(r + 1, 0, kColorRows[r].caption);
    // The row carries its entry number, so ShowColorCells and ChooseColor find the colour without
    // knowing the display order.
    GRD_ColorsDefined.setRowData(r + 1, ui::Value(static_cast<std::int32_t>(kColorRows[r].entry)));
  }
  CMB_IconSource.clear();
  const char* sources[] = {"Complete Icon Set", "Toolbox Icons Only", "Large File Icon Method"};
  for (int i = 0; i < 3; ++i) CMB_IconSource.setItemData(CMB_IconSource.addItem(sources[i]), i);
  CMB_PipeAutoInc.clear();
  CMB_JctAutoInc.clear();
  FillSteps(CMB_PipeAutoInc);
  FillSteps(CMB_JctAutoInc);
  CMB_PipeAutoInc.setListIndex(0);
  CMB_JctAutoInc.setListIndex(0);
  CMB_PipeArrow.clear();
  for (const char* kind : kArrowKinds) CMB_PipeArrow.addItem(kind);
  // Stays selected when the record asks for no arrow, because LoadControls sets this list only for
  // kinds 1 to 6.
  CMB_PipeArrow.setListIndex(4);
  OPT_PipeArrow[0].setValue(true);
}

// Gives the index of the first option that is set, or 0 when none is, so the result can index a
// table of count entries. The cast serves only to index the array; nothing is changed through it.
int WorkspacePreferenceForm::CheckedOption(const ui::ControlArray<ui::OptionButton>& options, int count) const {
  auto& all = const_cast<ui::ControlArray<ui::OptionButton>&>(options);
  for (int i = 0; i < count; ++i)
    if (all[i].value()) return i;
  return 0;
}

// Fills the controls from the shared record, replacing most values outside their list with a
// default so that no list gets a bad position. With database false the database box is left alone,
// as needed after a recall or a save.
void WorkspacePreferenceForm::LoadControls(bool database) {
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  for (int i = 0; i < 11; ++i) colors_[static_cast<std::size_t>(i)] = *ColorField(w, i);
  ShowColorCells();
  const int grid = w.GridSize >= 0 && w.GridSize <= 3 ? w.GridSize : 2;
  OPT_Grid[grid].setValue(true);
  // Has to come before the Show Grid box is set below: moving from grid size 0 to another ticks
  // that box, and the record's own ShowGrid must have the last word.
  OnGridSizeClick(grid);
  CHK_SnapToGrid.setValue(w.SnapToGrid ? 1 : 0);
  CHK_Orthogonal.setValue(w.OrthogonalGridOnly != 0 ? 1 : 0);
  // A style outside 0 to 4 counts as a hidden grid, which fits the -1 that StoreControls writes
  // when the grid is off.
  if (w.ShowGrid && w.GridLineStyle >= 0 && w.GridLineStyle <= 4) {
    CHK_ShowGrid.setValue(1);
    CMB_GridStyle.setListIndex(w.GridLineStyle);
  } else {
    CMB_GridStyle.setListIndex(0);
    CHK_ShowGrid.setValue(0);
  }
  CommonControls::EnableContainerControls(*this, FRM_GridStyle, CHK_ShowGrid.value() == 1);
  GRD_ColorsDefined.autoSize(0);
  ShowFontLabel();
  // Thickness 1 to 10 sits at positions 0 to 9; any other value falls back to position 2, which is
  // thickness 3.
  CMB_PipeThickness.setListIndex(w.PipeThickness >= 1 && w.PipeThickness <= 10 ? w.PipeThickness - 1 : 2);
  DrawStyleLine(LIN_Sample, 0, CMB_PipeThickness.listIndex() + 1);
  CMB_ClosedStyle.setListIndex(w.ClosedPipeStyle >= 0 && w.ClosedPipeStyle <= 4 ? w.ClosedPipeStyle : 2);
  DrawStyleLine(LIN_ClosedStyle, CMB_ClosedStyle.listIndex(), 1);
  CHK_ReverseSelectionBehavior.setValue(w.ReverseSelectBehavior != 0 ? 1 : 0);
  OPT_JunctionDrag[w.ReverseCtrl != 0 ? 0 : 1].setValue(true);
  OPT_LabelDrag[w.UseShiftForLabels != 0 ? 1 : 0].setValue(true);
  CHK_Popup.setValue(w.Popup != 0 ? 1 : 0);
  CHK_PipeAdjust.setValue(w.AutoAdjust != 0 ? 1 : 0);
  CHK_ClosedJctOutline.setValue(w.ShowClosedJctBorder != 0 ? 1 : 0);
  // Option 0 is the full size and also catches sizes other than 75, 50 and 25. kSizes in
  // StoreControls is the reverse of this mapping.
  const int size = w.JunctionSize == 75 ? 1 : w.JunctionSize == 50 ? 2 : w.JunctionSize == 25 ? 3 : 0;
  OPT_IconSize[size].setValue(true);
  OnIconSize(size);
  TXT_BackgroundScaling.setText(w.BackgroundPictureScaling > 0.0f ? NumberText(w.BackgroundPictureScaling) : "1");
  OPT_ShowNameNum[w.ShowNameNum >= 1 && w.ShowNameNum <= 3 ? w.ShowNameNum - 1 : 0].setValue(true);
  OPT_JctLabLoc[w.JunctionLabelLocation >= 0 && w.JunctionLabelLocation <= 7 ? w.JunctionLabelLocation : 0].setValue(true);
  const int thickness = w.VaryThickness >= 0 && w.VaryThickness <= 2 ? w.VaryThickness : 0;
  OPT_PipeThickness[thickness].setValue(true);
  // Called before the four thickness fields are filled, because it blanks them in every mode but
  // the table.
  OnThicknessOption(thickness);
  CMB_Units.clear();
  Units::FillDiameterUnitsList(CMB_Units);
  if (thickness == 2) {
    // The record keeps the diameters in feet and the fields show them in the chosen unit, so they
    // are divided by the factor: with a factor of 1/12, 0.5 shows as 6. A factor of 0 or less is
    // replaced by 1 to avoid dividing by zero.
    const float factor = Units::LengthToFeetFactor(w.ThickUnits);
    const float toUnits = factor > 0.0f ? 1.0f / factor : 1.0f;
    TXT_MinDia.setText(NumberText(w.ThicknessMinDia * toUnits));
    TXT_MaxDia.setText(NumberText(w.ThicknessMaxDia * toUnits));
    TXT_MinThick.setText(NumberText(w.ThicknessMin));
    TXT_MaxThick.setText(NumberText(w.ThicknessMax));
  }
  // The first unit is taken only when the stored one is not in the list and nothing else is
  // selected; an empty list is left without a selection.
  if (!CommonControls::SelectComboItemByText(CMB_Units, w.ThickUnits) && CMB_Units.listCount() > 0 &&
      CMB_Units.listIndex() < 0)
    CMB_Units.setListIndex(0);
  int source = 0;
  for (int i = 0; i < CMB_IconSource.listCount(); ++i)
    if (CMB_IconSource.itemData(i) == w.IconSource) source = i;
  CMB_IconSource.setListIndex(source);
  LBL_IconSource.setCaption(kIconSourceNotes[source]);
  CommonControls::SelectComboItemByText(CMB_PipeAutoInc, std::to_string(w.AutoIncPipe));
  CommonControls::SelectComboItemByText(CMB_JctAutoInc, std::to_string(w.AutoIncJct));
  // 0 stands for no arrow, and kinds 1 to 6 are positions 0 to 5 of the list.
  if (w.PipeArrow <= 0 || w.PipeArrow > 6) {
    OPT_PipeArrow[0].setValue(true);
  } else {
    OPT_PipeArrow[1].setValue(true);
    CMB_PipeArrow.setListIndex(w.PipeArrow - 1);
  }
  CMB_PipeArrow.setEnabled(OPT_PipeArrow[1].value());
  FillSymbolGrid();
  if (database) {
    std::int16_t state = 0, connection = 0;
    OUTPUT::FindDatabaseForField(5, state, connection);
    // Only states 1 and 2 come with a connection to look up. Without one the box is disabled, and
    // that is how StoreControls knows to skip the database.
    const CDatabaseObject* db = state == 1 || state == 2 ? COMPDATA::Connection(connection) : nullptr;
    if (!db) {
      CHK_DB.setValue(0);
      CHK_DB.setEnabled(false);
    } else {
      CHK_DB.setEnabled(true);
      CHK_DB.setValue(state == 1 ? 1 : 0);
      CHK_DB.setCaption("Database: " + db->Description);
      // Keeps the connection number as text for StoreControls and RecallPreferences, which parse
      // it to find the same database.
      CHK_DB.tag = std::to_string(connection);
    }
  }
}

// Rebuilds the grid from the record. A blank or zero character means the symbol is not used: its
// row is unticked but shows the fallback, so ticking it gives a symbol without typing.
void WorkspacePreferenceForm::FillSymbolGrid() {
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  GRD_Symbols.clear();
  GRD_Symbols.setCols(3);
  GRD_Symbols.setRows(9);
  GRD_Symbols.setFixedRows(1);
  GRD_Symbols.setFixedCols(0);
  GRD_Symbols.editable = ui::EditKeyMouse;
  GRD_Symbols.setTextMatrix(0, 0, "Use");
  GRD_Symbols.setTextMatrix(0, 1, "Type");
  GRD_Symbols.setTextMatrix(0, 2, "Symbol");
  for (int r = 0; r < 8; ++r) {
    const char symbol = kSymbolRows[r].field(w);
    const bool used = symbol != ' ' && symbol != '\0';
    GRD_Symbols.setCell(ui::CellProp::Checked, r + 1, 0, ui::Value(used ? ui::CheckChecked : ui::CheckUnchecked));
    GRD_Symbols.setTextMatrix(r + 1, 1, kSymbolRows[r].caption);
    GRD_Symbols.setTextMatrix(r + 1, 2, std::string(1, used ? symbol : kSymbolRows[r].fallback));
  }
  GRD_Symbols.autoSize(0, 2);
}

void WorkspacePreferenceForm::ShowColorCells() {
  for (int r = 1; r <= 11; ++r) {
    const int entry = ui::ToInt(GRD_ColorsDefined.rowData(r));
    // Works on a copy, so a black of 0 is shown as 1 but remains 0 in colors_ and in the record.
    std::int32_t color = colors_[static_cast<std::size_t>(entry)];
    if (color == 0) color = 1;  // the grid takes 0 for no colour
    GRD_ColorsDefined.setCell(ui::CellProp::BackColor, r, 1, ui::Value(color));
  }
}

void WorkspacePreferenceForm::ShowFontLabel() {
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  std::string text = w.LabelFontName + " " + FontSizeText(w.LabelFontSize) + " pt.";
  if (w.LabelFontBold != 0) text += " Bold";
  if (w.LabelFontItalic != 0) text += " Italic";
  LBL_Font.setCaption(text);
}

// Draws a sample line across the middle of the box. Dash styles are used only at width 1; anything
// wider is drawn solid.
void WorkspacePreferenceForm::DrawStyleLine(ui::PictureBox& line, int style, int width) {
  ui::Canvas& c = line.canvas;
  c.autoRedraw = true;
  c.cls();
  c.drawWidth = width < 1 ? 1 : width;
  c.drawStyle = width > 1 ? ui::StyleSolid : (style >= 0 && style <= 4 ? style : 0);
  // 120 stands in while the box has no height, as 900 does for the width below. The line stops 30
  // short of each edge, so a width of 900 gives a line from 30 to 870.
  const double y = line.height() > 0 ? line.height() / 2 : 120;
  c.line(2 * kPixel, y, (line.width() > 0 ? line.width() : 900) - 2 * kPixel, y, ui::kBlack);
}

void WorkspacePreferenceForm::OnGridSizeClick(int index) {
  if (index == 0) {
    CHK_ShowGrid.setValue(0);
    CHK_ShowGrid.setEnabled(false);
  } else {
    CHK_ShowGrid.setEnabled(true);
    // Only the step from no grid to a size ticks the box. Going from 0 to 2 shows the grid, while
    // going from 2 to 3 keeps whatever the user had chosen.
    if (previousGrid_ == 0) CHK_ShowGrid.setValue(1);
  }
  previousGrid_ = index;
  DrawSample();
}

// Only option 2 uses the table of diameters and thicknesses; for the others its fields are
// disabled and emptied, so numbers typed there are lost on switching away.
void WorkspacePreferenceForm::OnThicknessOption(int index) {
  const bool table = index == 2;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&TXT_MinDia, &TXT_MaxDia, &TXT_MinThick, &TXT_MaxThick, &LBL_Minimum,
                                                            &LBL_Maximum, &LBL_Diameter, &LBL_Thickness, &CMB_Units, &LBL_Pixels})
    c->setEnabled(table);
  if (!table) {
    for (ui::TextBox* t : {&TXT_MinDia, &TXT_MaxDia, &TXT_MinThick, &TXT_MaxThick}) t->setText("");
  }
}

void WorkspacePreferenceForm::OnIconSize(int index) {
  const double full = WORKMOD::GetJctIconSize(0, 1, false);
  // Each option takes off a quarter of the full size: index 2 gives half, matching the 50 that
  // StoreControls saves for it.
  const double side = full * (1.0 - 0.25 * index);
  IMG_IconSize.stretch = true;
  IMG_IconSize.move(IMG_IconSize.left(), IMG_IconSize.top(), side, side);
  DrawSample();
}

void WorkspacePreferenceForm::OnIconSourceClick() {
  const int index = CMB_IconSource.listIndex();
  // The list has no selection while it is being refilled, so a negative index must not reach the
  // notes.
  if (index >= 0 && index < 3) LBL_IconSource.setCaption(kIconSourceNotes[index]);
  // The resource warning concerned an operating system this program does not run on.
}

// Changes only colors_ and the cells, so the choice reaches the record when the controls are
// stored. Closing the colour dialog without a choice changes nothing.
void WorkspacePreferenceForm::ChooseColor(int row) {
  const int entry = ui::ToInt(GRD_ColorsDefined.rowData(row));
  if (entry < 0 || entry > 10) return;
  ui::Color color = Bgr(colors_[static_cast<std::size_t>(entry)]);
  if (!backend().services().chooseColor(color)) return;
  colors_[static_cast<std::size_t>(entry)] = static_cast<std::int32_t>(color & 0xFFFFFFu);
  ShowColorCells();
  DrawSample();
}

// Writes the controls into the shared record and also switches snap, grid and orthogonal mode on
// the Workspace. Callers that want only a temporary record must therefore restore both, as
// SavePreferences and OnSetAsDefault do. They pass false, which keeps the database out of it.
void WorkspacePreferenceForm::StoreControls(bool ok) {
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  if (ok && CHK_DB.enabled()) {
    const std::int16_t connection = static_cast<std::int16_t>(CommonNumbers::ParseIntegerValue(CHK_DB.tag));
    CDatabaseObject* db = COMPDATA::Connection(connection);
    if (db) {
      // A recall must come before the controls are read, because it refills them, and the lines
      // below store what they show by then.
      if (CHK_DB.value() == 1 && (db->DBField(5) == 2 || dbClicked_)) RecallPreferences(2);
      db->SetDBField(5, CHK_DB.value() == 1 ? 1 : 2);
    }
  }
  for (int i = 0; i < 11; ++i) *ColorField(w, i) = colors_[static_cast<std::size_t>(i)];
  w.GridSize = static_cast<std::int16_t>(CheckedOption(OPT_Grid, 4));
  WORKMOD::SetSnapToGrid(CHK_SnapToGrid.value() == 1);
  w.SnapToGrid = CHK_SnapToGrid.value() == 1;
  if (CHK_ShowGrid.value() == 1) {
    w.ShowGrid = true;
    w.GridLineStyle = static_cast<std::int16_t>(CMB_GridStyle.listIndex() >= 0 ? CMB_GridStyle.itemData(CMB_GridStyle.listIndex()) : 0);
  } else {
    w.ShowGrid = false;
    // -1 marks that there is no grid line style.
    w.GridLineStyle = -1;
  }
  WORKMOD::SetShowGrid(w.ShowGrid, false);
  w.PipeThickness = static_cast<std::int16_t>(CMB_PipeThickness.listIndex() + 1);
  w.ClosedPipeStyle = static_cast<std::int16_t>(CMB_ClosedStyle.listIndex() >= 0 ? CMB_ClosedStyle.listIndex() : 2);
  w.ReverseSelectBehavior = Flag(CHK_ReverseSelectionBehavior.value() == 1);
  static constexpr std::int16_t kSizes[] = {100, 75, 50, 25};
  w.JunctionSize = kSizes[CheckedOption(OPT_IconSize, 4)];
  w.ShowClosedJctBorder = Flag(CHK_ClosedJctOutline.value() == 1);
  const std::string scale = CommonStrings::TrimBlanks(TXT_BackgroundScaling.text());
  // Text that is not a number counts as 0, and the next line turns anything not above zero, or not
  // finite, into 1. So a blank field, "0" and "-2" all give a scaling of 1.
  const float scaling = CommonNumbers::IsNumericRegional(scale) ? CommonNumbers::ParseSingleValue(scale) : 0.0f;
  w.BackgroundPictureScaling = scaling > 0.0f && std::isfinite(scaling) ? scaling : 1.0f;
  w.ReverseCtrl = Flag(OPT_JunctionDrag[0].value());
  w.UseShiftForLabels = Flag(OPT_LabelDrag[1].value());
  for (int r = 0; r < 8; ++r) {
    char& field = kSymbolRows[r].field(w);
    // An unticked row is stored as a blank, whatever its symbol column shows; a ticked row with no
    // symbol ends up blank too.
    if (GRD_Symbols.cellChecked(r + 1, 0) != ui::CheckChecked) {
      field = ' ';
    } else {
      const std::string text = GRD_Symbols.textMatrix(r + 1, 2);
      field = text.empty() ? ' ' : text[0];
    }
  }
  // The record counts these choices from 1 to 3, the options from 0 to 2.
  w.ShowNameNum = static_cast<std::int16_t>(CheckedOption(OPT_ShowNameNum, 3) + 1);
  w.JunctionLabelLocation = static_cast<std::int16_t>(CheckedOption(OPT_JctLabLoc, 8));
  w.VaryThickness = static_cast<std::int16_t>(CheckedOption(OPT_PipeThickness, 3));
  if (w.VaryThickness == 1) {
    PIPEMod::UpdatePipeDiameterRange();
  } else if (w.VaryThickness == 2) {
    PIPEMod::UpdatePipeDiameterRange();
    w.ThickUnits = CMB_Units.listIndex() >= 0 ? CMB_Units.list(CMB_Units.listIndex()) : std::string("None");
    const float factor = Units::LengthToFeetFactor(w.ThickUnits);
    // Back to feet, the reverse of the division in LoadControls. The two thicknesses have no unit
    // and are stored as typed.
    w.ThicknessMinDia = CommonNumbers::ParseSingleValue(TXT_MinDia.text()) * factor;
    w.ThicknessMaxDia = CommonNumbers::ParseSingleValue(TXT_MaxDia.text()) * factor;
    w.ThicknessMin = CommonNumbers::ParseSingleValue(TXT_MinThick.text());
    w.ThicknessMax = CommonNumbers::ParseSingleValue(TXT_MaxThick.text());
    // The table needs a maximum above the minimum: 2 and 2, or 5 and 3, switch the varying
    // thickness off. Written as a negation so that a result that is not a number fails as well.
    if (!(w.ThicknessMax - w.ThicknessMin > 0.0f)) {
      w.VaryThickness = 0;
      w.ThickUnits = "None";
    }
  } else {
    w.ThicknessMinDia = w.ThicknessMaxDia = w.ThicknessMin = w.ThicknessMax = 0.0f;
    w.ThickUnits = "None";
  }
  const int source = CMB_IconSource.listIndex();
  const std::int16_t iconSource = static_cast<std::int16_t>(source >= 0 ? CMB_IconSource.itemData(source) : 0);
  if (iconSource != w.IconSource) {
    // Leaving the shared picture cache empties it; every icon takes its picture again from the
    // new source (and fills the cache again when that is the cache).
    if (w.IconSource == 2) COMPDATA::IconManager.ClearAllImages();
    // Set before the loop so that the icons are rebuilt from the new source, not the old one.
    w.IconSource = iconSource;
    for (std::int32_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
      CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
      if (jct && jct->ShowOnWorkspace == 5) WORKMOD::RotateJctIcon(*jct, 0, false);
    }
    WORKMOD::RedrawWorkspace();
  }
  w.AutoIncPipe = static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_PipeAutoInc));
  w.AutoIncJct = static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_JctAutoInc));
  // An increment below 1 is raised to 1, so that automatic numbering moves on.
  if (w.AutoIncPipe < 1) w.AutoIncPipe = 1;
  if (w.AutoIncJct < 1) w.AutoIncJct = 1;
  w.AutoAdjust = Flag(CHK_PipeAdjust.value() == 1);
  w.Popup = Flag(CHK_Popup.value() == 1);
  w.PipeArrow = static_cast<std::int16_t>(OPT_PipeArrow[0].value() ? 0 : CMB_PipeArrow.listIndex() + 1);
  // OrthogonalGridOnly is not written directly here; the choice goes through this call, and the
  // callers that undo a store use the same call.
  WORKMOD::ConfirmOrthogonalMode(CHK_Orthogonal.value() == 1, false);
}

// Compares the chosen icon size with the one still in the record, so it has to run before
// StoreControls overwrites it.
void WorkspacePreferenceForm::OnOk() {
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  const int chosen = CheckedOption(OPT_IconSize, 4);
  // True only for a real reduction: with 75 in the record, option 2 (50) counts as smaller and
  // option 1 (75) does not.
  const bool smaller = (chosen == 1 && w.JunctionSize > 75) || (chosen == 2 && w.JunctionSize > 50) ||
                       (chosen == 3 && w.JunctionSize > 25);
  if (w.AutoAdjust == 0 && GLOBAL::NumPipes > 0 && GLOBAL::NumJcts > 0 && smaller) {
    COMMON::Beep();
    const int answer = COMMON::ShowMessageBox(
        "Changing the junction icon to a smaller size may result in some pipes losing their physical connection to "
        "the junctions. It is recommended that you allow " + GLOBAL::AppTitle +
            " to adjust the pipe end points to the center of their connected junctions. Otherwise defined connections "
            "may be lost. Can " + GLOBAL::AppTitle + " first adjust the pipes?",
        COMMON::kMsgQuestion | ui::MbYesNoCancel);
    // Leaves the window open with nothing stored, so the user can pick another size.
    if (answer == ui::MsgCancel) return;
    if (answer == ui::MsgNo) {
      bool dummy = false;
      COMPDATA::MarkModelChanged(true, false, dummy);
    }
  }
  {
    ui::HourglassGuard wait(backend().services());
    StoreControls(true);
  }
  // Ends the modal show, and ShowWorkspacePreferences carries on with Cancelled still false.
  hide();
}

void WorkspacePreferenceForm::OnCancel() {
  // Only sets the mark; the old record is put back by ShowWorkspacePreferences once the window is
  // hidden.
  Cancelled = true;
  hide();
}

// Loads preferences into the shared record and refills the controls from it. When the user cancels
// or the reading fails, loaded stays false and the controls keep what they show.
void WorkspacePreferenceForm::RecallPreferences(int source) {
  const WorkspacePrefsData saved = COMPDATA::WorkspacePrefs;
  filling_ = true;
  bool loaded = false;
  if (source == 0) {
    bool cancel = false;
    WORKMOD::RecallUserDefaults(cancel);
    if (!cancel) {
      IOFILES::LoadUserWorkspacePreferences(0);
      loaded = true;
    }
  } else if (source == 1) {
    ui::FileDialogRequest request =
        FileDialogRequests::Open("Recall Workspace Preferences", "Data (*.dat)|*.dat|All (*.*)|*.*", "dat");
    const ui::FileDialogResult chosen = backend().services().fileDialog(request);
    if (!chosen.cancelled && !chosen.fileName.empty()) {
      switch (IOFILES::ReadWorkspacePreferenceFile(chosen.fileName)) {
        case IOFILES::PreferenceFileRead::kRead: loaded = true; break;
        case IOFILES::PreferenceFileRead::kNoSection:
          COMMON::Beep();
          COMMON::ShowMessageBox("The specified file does not contain Workspace Preferences", COMMON::kMsgExclamation);
          break;
        case IOFILES::PreferenceFileRead::kUnreadable: break;
      }
    }
  } else {
    const CDatabaseObject* db =
        COMPDATA::Connection(static_cast<std::int16_t>(CommonNumbers::ParseIntegerValue(CHK_DB.tag)));
    if (db) {
      // The connection is reached through a const pointer, so the file name is asked of a copy.
      CDatabaseObject copy = *db;
      loaded = IOFILES::ReadWorkspacePreferenceFile(copy.CheckDBFileName()) == IOFILES::PreferenceFileRead::kRead;
    }
  }
  if (loaded) {
    CHK_DB.setValue(0);
    // Has to run before the saved record is put back, because it reads the shared record. For a
    // file or the user default, the loaded values then remain in the controls and reach the record
    // when the controls are stored.
    LoadControls(false);
    // The user default and a preference file are shown in the window only until OK.
    if (source != 2) COMPDATA::WorkspacePrefs = saved;
  }
  filling_ = false;
  DrawSample();
  FocusOk();
}

void WorkspacePreferenceForm::SavePreferences() {
  ui::FileDialogRequest request = FileDialogRequests::SaveAs("Save Workspace Preferences As", "Data (*.dat)|*.dat", "dat");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  ui::HourglassGuard wait(backend().services());
  // The file is written from the shared record, so the window's choices are stored there for the
  // moment, and this copy brings the model's own preferences back.
  const WorkspacePrefsData saved = COMPDATA::WorkspacePrefs;
  StoreControls(false);
  IOFILES::WriteWorkspacePreferenceFile(chosen.fileName);
  COMPDATA::WorkspacePrefs = saved;
  // Restoring the record is not enough: StoreControls has already switched these three modes on
  // the Workspace, so each is switched back to its saved value.
  WORKMOD::SetSnapToGrid(saved.SnapToGrid);
  WORKMOD::SetShowGrid(saved.ShowGrid, false);
  WORKMOD::ConfirmOrthogonalMode(saved.OrthogonalGridOnly != 0, true);
  filling_ = true;
  LoadControls(false);
  filling_ = false;
  DrawSample();
  FocusOk();
}

void WorkspacePreferenceForm::OnSetAsDefault() {
  const int answer = COMMON::ShowMessageBox(
      "Setting current window Workspace preferences as the default will erase all previous user default settings. "
      "Are you sure you want to change the user defaults?",
      COMMON::kMsgQuestion | ui::MbYesNo);
  // Any answer but Yes leaves the user defaults as they are.
  if (answer != ui::MsgYes) return;
  ui::HourglassGuard wait(backend().services());
  // The same detour through the shared record as in SavePreferences, but the controls are not
  // refilled afterwards, so the window goes on showing the user's choices.
  const WorkspacePrefsData saved = COMPDATA::WorkspacePrefs;
  StoreControls(false);
  IOFILES::UpdateIniWorkspacePreferences();
  COMPDATA::WorkspacePrefs = saved;
  WORKMOD::SetSnapToGrid(saved.SnapToGrid);
  WORKMOD::SetShowGrid(saved.ShowGrid, false);
  WORKMOD::ConfirmOrthogonalMode(saved.OrthogonalGridOnly != 0, true);
}

void WorkspacePreferenceForm::FocusOk() {
  // Moves the focus only when the window and its button can take it, because a recall can also run
  // from StoreControls while OK is being handled.
  if (visible() && BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}
