// Output Control window: the General, Format & Action and Show Pipes/Jcts tabs, and the steps
// that load the working record into the controls and store the controls back.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/CommonFiles.h"
#include "files/IOFILES.h"
#include "model/COMMON_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLists.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "optimization/OptimizationOutput.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputPreferenceForm.h"
#include "output/windows/SelectSpecialForm.h"
#include "platform/ui/Layout.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

namespace {

// The general output sections by grid row: caption, outline level and place in the list of
// "General Section Options" (1-based).
struct GeneralSectionRow {
  const char* caption;
  int level;
  // Position in the vector from IOFILES::OutputGeneralSwitches, counted from 1. The fifteen rows
  // use the places 1 to 15 once each, but not in grid order: "Three-Way Valve" is row 10 with
  // place 15, so its switch is element 14.
  int place;
};
// Row order matters to the code below: the five valve kinds must stay directly under "Detailed
// Valve Information", because they are recognised by row number and not by caption. A row added
// above them means changing kGeneralValveRow, the array size and the loops that run to 15.
constexpr GeneralSectionRow kGeneralSectionRows[15] = {
    {"Title and File Name", 1, 1},
    {"Iterations and Tolerances", 1, 2},
    {"Model Fluid Data", 1, 3},
    {"Overall Pressures, Temperatures and Flows", 1, 4},
    {"Detailed Pump Information", 1, 5},
    {"Detailed Valve Information", 1, 6},
    {"\tControl Valve", 2, 9},
    {"\tRelief Valve", 2, 10},
    {"\tCheck Valve", 2, 11},
    {"\tValve", 2, 12},
    {"\tThree-Way Valve", 2, 15},
    {"Detailed Heat Exchanger Information", 1, 7},
    {"Detailed Reservoir Information", 1, 14},
    {"Show Solution Balance Summary", 1, 8},
    {"Show Detailed Optimizer Controls", 1, 13},
};
constexpr int kGeneralValveRow = 5;
// True for rows 6 to 10; the section row 5 itself and row 11, the heat exchangers, give false.
bool GeneralIsValveKindRow(int row) { return row > kGeneralValveRow && row <= kGeneralValveRow + 5; }

// The list position is what gets stored as ColumnAlignment, and OnAlignmentChosen tests positions
// 2 and 3. Reordering these texts would change the meaning of stored settings.
constexpr const char* kGeneralAlignmentOptions[4] = {
    "Always Align Decimal Points On Output", "Show Only Number Of Digits (not aligned)",
    "Align Only When Max/Min < Limit", "Use Exponential When Max/Min > Limit"};
// Powers of ten offered as cost units. The power travels as item data and is what UnitStyle holds,
// so the list can be reordered or extended without touching stored values.
constexpr int kGeneralUnitStyles[6] = {0, 2, 3, 6, 9, 12};

bool GeneralRowChecked(const ui::FlexGrid& g, int row) { return g.cellChecked(row, 0) == ui::CheckChecked; }
void GeneralSetRowChecked(ui::FlexGrid& g, int row, bool on) {
  g.setCell(ui::CellProp::Checked, row, 0, on ? ui::CheckChecked : ui::CheckUnchecked);
}

// Selects an entry, falling back to the first when the index lies outside the list. A stored limit
// of 15 gives index 11 in an eight-entry list, so the box shows 4, and the next StoreControls
// writes that 4 back to the record.
void GeneralSelectIndex(ui::ComboBox& combo, int index) {
  combo.setListIndex(index >= 0 && index < combo.listCount() ? index : 0);
}

// Reduces a nonzero flag of whatever value to a plain tick. StoreControls writes only 0 or 1, so a
// stored -1 comes back as 1.
int GeneralCheckState(std::int16_t flag) { return flag != 0 ? 1 : 0; }

}  // namespace

// Meant to run once, before LoadControls. The combo boxes are appended to without being cleared,
// so a second call would double their entries, and LoadControls can only select entries that are
// already there.
void OutputPreferenceForm::WireGeneralTabs() {
  // General.
  ui::FlexGrid& g = GRD_GeneralOutput;
  g.setCols(2);
  g.setRows(0);
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.editable = ui::EditKeyMouse;
  TXT_ReferenceInfo.multiLine = true;
  // Only the check box column accepts edits; the captions in column 1 stay fixed.
  g.BeforeEdit = [](int, int col, bool& cancel) { cancel = col != 0; };
  g.AfterEdit = [this](int row, int col) {
    if (col == 0) OnGeneralOutputEdited(row);
  };
  TAB_Output.page(1).setLayout(ui::lay::Column({
      ui::lay::Row({LBL_Title, ui::Layout(TXT_Title).minWidth(6000).grow()}),
      LBL_GeneralOutput,
      ui::Layout(GRD_GeneralOutput).minWidth(6000).grow(2),
      LBL_ReferenceInfo,
      ui::Layout(TXT_ReferenceInfo).minWidth(6000).grow(),
  }));

  // Format & Action.
  for (int d = 1; d <= 8; ++d) CMB_Digits.addItem(std::to_string(d));
  // The list starts at 4, so position and value differ by 4: limit 7 sits at position 3.
  // LoadControls subtracts the 4 and StoreControls adds it, and all three places must agree.
  for (int l = 4; l <= 11; ++l) CMB_Limit.addItem(std::to_string(l));
  for (const char* option : kGeneralAlignmentOptions) CMB_AlignmentOptions.addItem(option);
  // Element 0 serves the subtotals and element 1 the items. Both lists start at 0, so here the
  // position is the number of decimals itself.
  for (int i = 0; i < 2; ++i)
    for (int d = 0; d <= 9; ++d) CMB_NumDecPlaces[i].addItem(std::to_string(d));
  for (const int power : kGeneralUnitStyles) {
    // The power is attached to the position that addItem returns, so the pairing holds wherever
    // the entry lands.
    const int at = CMB_UnitStyle.addItem(Units::GetMagnitudeName(power));
    CMB_UnitStyle.setItemData(at, power);
  }
  CMB_AlignmentOptions.Click = [this] { OnAlignmentChosen(); };
  FRA_Format.setLayout(ui::lay::Column({
      ui::lay::Grid({{LBL_Digits, CMB_Digits},
                     {LBL_Alignment, ui::Layout(CMB_AlignmentOptions).minWidth(4200)},
                     {LBL_Limit, CMB_Limit}}),
      CHK_UseExponent, CHK_WrapHeaders}));
  FRA_Action.setLayout(
      ui::lay::Column({CHK_OutputToPrinter, CHK_OutputToFile, CHK_TransferToInitial, CHK_XferVlvState, CHK_SaveModel}));
  FRA_Cost.setLayout(ui::lay::Column({
      CHK_ShowOptOnly, CHK_HighlightOpt, CHK_DontShowOptZero, CHK_GroupPipeCosts, CHK_ShowSubtotals,
      ui::lay::Grid({{LBL_UnitStyle, CMB_UnitStyle}, {LBL_Subtotals, CMB_NumDecPlaces[0]}, {LBL_Items, CMB_NumDecPlaces[1]}})}));
  FRA_TimeFormat.setLayout(ui::lay::Column({CMB_TimeFormat}));
  FRA_TimeFormat.setVisible(false);
  TAB_Output.page(2).setLayout(ui::lay::Row({
      ui::lay::Column({FRA_Format, FRA_Action, FRA_TimeFormat, ui::lay::Stretch()}),
      ui::lay::Column({FRA_Cost, ui::lay::Stretch()}),
  }));

  // Show Pipes/Jcts.
  for (ui::ListBox* list : {&LST_ShowPipes, &LST_ShowJcts}) {
    list->multiSelect = ui::MultiSelect::Extended;
    list->tabStops = {40};
  }
  LST_ShowPipes.Click = [this] { ShowListCount(true); };
  LST_ShowJcts.Click = [this] { ShowListCount(false); };
  BTN_SelectPipes.Click = [this](int i) { OnSelectShown(true, i); };
  BTN_SelectJcts.Click = [this](int i) { OnSelectShown(false, i); };
  // The chooser changes the selection from code, so the count caption is refreshed explicitly
  // instead of relying on the list to raise Click.
  BTN_SelectSpecialPipes.Click = [this] {
    SelectSpecialForm::ChooseInList(*this, 2, LST_ShowPipes);
    ShowListCount(true);
  };
  BTN_SelectSpecialJcts.Click = [this] {
    SelectSpecialForm::ChooseInList(*this, 1, LST_ShowJcts);
    ShowListCount(false);
  };
  OPT_DisplayPipes.Click = [this](int i) { OnDisplayShown(true, i); };
  OPT_DisplayJcts.Click = [this](int i) { OnDisplayShown(false, i); };
  FRA_ShowPipes.setLayout(ui::lay::Column({
      ui::Layout(LST_ShowPipes).minWidth(3600).grow(), LBL_PipeCount,
      ui::lay::Row({BTN_SelectPipes[0], BTN_SelectPipes[1], BTN_SelectPipes[2], BTN_SelectPipes[3], BTN_SelectSpecialPipes}),
      OPT_DisplayPipes[0], OPT_DisplayPipes[1]}));
  FRA_ShowJcts.setLayout(ui::lay::Column({
      ui::Layout(LST_ShowJcts).minWidth(3600).grow(), LBL_JctCount,
      ui::lay::Row({BTN_SelectJcts[0], BTN_SelectJcts[1], BTN_SelectJcts[2], BTN_SelectJcts[3], BTN_SelectSpecialJcts}),
      OPT_DisplayJcts[0], OPT_DisplayJcts[1]}));
  TAB_Output.page(3).setLayout(
      ui::lay::Row({ui::Layout(FRA_ShowPipes).grow(), ui::Layout(FRA_ShowJcts).grow()}));
}

// Rebuilds the section rows with every box cleared. The real ticks come from LoadControls, which
// must set them after this call or they would be lost.
void OutputPreferenceForm::FillGeneralOutputGrid() {
  ui::FlexGrid& g = GRD_GeneralOutput;
  g.setRows(0);
  for (int row = 0; row < 15; ++row) {
    g.addItem(std::string());
    g.setTextMatrix(row, 1, kGeneralSectionRows[row].caption);
    GeneralSetRowChecked(g, row, false);
    CommonControls::MakeGridOutlineRow(g, row, kGeneralSectionRows[row].level);
    // The valve kinds start hidden and blue beneath their section, which matches the collapsed
    // state set after the loop.
    if (kGeneralSectionRows[row].level == 2) {
      g.setCell(ui::CellProp::ForeColor, row, 1, static_cast<std::int32_t>(ui::kBlue));
      g.setRowHidden(row, true);
    }
  }
  // Done after the loop because the rows to be folded under the section must already exist with
  // their outline levels.
  g.setIsCollapsed(kGeneralValveRow, true);
  g.autoSize(0, 1);
  g.setColWidth(0, g.colWidth(0) + 100);
  g.select(0, 0);
}

// Keeps the valve section and its kinds consistent while the user edits. Clearing the section
// clears its five kinds, and ticking a kind ticks the section. Ticking the section alone, or
// clearing the last kind, changes nothing else here; StoreControls settles that case.
void OutputPreferenceForm::OnGeneralOutputEdited(int row) {
  ui::FlexGrid& g = GRD_GeneralOutput;
  // A manual change means the settings no longer simply follow the database. With the box cleared,
  // a final StoreControls skips reading the database file, which would otherwise replace the edit.
  CHK_DB.setValue(0);
  if (row == kGeneralValveRow && !GeneralRowChecked(g, row)) {
    for (int r = kGeneralValveRow + 1; r <= kGeneralValveRow + 5; ++r) GeneralSetRowChecked(g, r, false);
  } else if (GeneralIsValveKindRow(row) && GeneralRowChecked(g, row)) {
    GeneralSetRowChecked(g, kGeneralValveRow, true);
  }
}

void OutputPreferenceForm::OnAlignmentChosen() {
  const int index = CMB_AlignmentOptions.listIndex();
  // Only the two options that compare Max/Min with a limit make use of the limit box; for the
  // others, and for no selection (-1), it is greyed.
  const bool usesLimit = index == 2 || index == 3;
  CMB_Limit.setEnabled(usesLimit);
  LBL_Limit.setEnabled(usesLimit);
}

// Builds the caption from three numbers: selected entries, listed entries and the model's total.
// The last two differ once OnDisplayShown has cut the list down to the selected entries.
void OutputPreferenceForm::ShowListCount(bool pipes) {
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  ui::Label& label = pipes ? LBL_PipeCount : LBL_JctCount;
  const std::int32_t total = pipes ? GLOBAL::NumPipes : GLOBAL::NumJcts;
  label.setCaption(WORKMOD::GetListCountCaption(list.selCount(), list.listCount(), total, "Selected:"));
}

// Refills one list from the model and selects the entries whose index is in shownPipes_ or
// shownJcts_. Whatever was selected in the list before is lost, so a caller that wants to keep it
// must copy it into that vector first, as OnDisplayShown does.
void OutputPreferenceForm::FillShowLists(bool pipes) {
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  if (pipes) {
    PIPEMod::FillPipeList(list, false, false);
  } else {
    Junction::FillJctListBox(list, 0);
  }
  const std::vector<std::int16_t>& shown = pipes ? shownPipes_ : shownJcts_;
  for (int i = 0; i < list.listCount(); ++i) {
    // Item data carries the pipe or junction index, which need not equal the list position.
    const auto index = static_cast<std::int16_t>(list.itemData(i));
    list.setSelected(i, std::find(shown.begin(), shown.end(), index) != shown.end());
  }
  list.setListIndex(-1);
  ShowListCount(pipes);
}

// Translates a button position into the mode number of SetListSelection. Button 2 gives 1 for both
// lists, while button 3 gives 2 for pipes and 3 for junctions.
void OutputPreferenceForm::OnSelectShown(bool pipes, int mode) {
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  // All, None, Invert, Workspace.
  static constexpr int kModes[4] = {-1, 0, 1, 2};
  // A button index outside 0 to 3 is passed on as 99, which is none of the modes used here.
  int listMode = mode >= 0 && mode < 4 ? kModes[mode] : 99;
  if (listMode == 2 && !pipes) listMode = 3;
  CommonControls::SetListSelection(listMode, list, true);
  list.setListIndex(-1);
  ShowListCount(pipes);
}

// Option 1 shortens the list to its selected entries; the other option brings back the full list
// with the selection preserved.
void OutputPreferenceForm::OnDisplayShown(bool pipes, int option) {
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  if (option == 1) {
    CommonControls::RemoveUnselectedListItems(list);
  } else {
    // While loading, the list does not yet reflect the user's choice, so copying it would
    // overwrite the remembered indexes. A model without pipes or junctions has nothing to restore.
    // Both cases leave the caption alone too.
    if (loading_ || (pipes ? GLOBAL::NumPipes : GLOBAL::NumJcts) < 1) return;
    std::vector<std::int16_t>& shown = pipes ? shownPipes_ : shownJcts_;
    // The selection is saved before the refill. If the list was cut to pipes 2 and 4 and the user
    // then deselected 4, the vector becomes {2}, and FillShowLists lists the pipes again with only
    // 2 selected.
    shown.clear();
    for (int i = 0; i < list.listCount(); ++i)
      if (list.selected(i)) shown.push_back(static_cast<std::int16_t>(list.itemData(i)));
    FillShowLists(pipes);
  }
  list.setListIndex(-1);
  ShowListCount(pipes);
}

// Copies the working record into the controls. It can run again while the window is open;
// atOpening limits the database box to the first load, so that a later reload does not reset its
// tick or the remembered click.
void OutputPreferenceForm::LoadControls(bool atOpening) {
  // The previous state is restored at the end instead of being set to false, so a caller that is
  // itself loading stays protected.
  const bool wasLoading = loading_;
  loading_ = true;
  OutputControlData& oc = COMPDATA::OutputControl;
  TXT_Title.setText(oc.AnalysisTitle);
  TXT_ReferenceInfo.setText(oc.AnalysisReference);

  FillGeneralOutputGrid();
  // These are pointers into the record itself, not copies; StoreControls uses the same call to
  // write the ticks back.
  const std::vector<bool*> switches = IOFILES::OutputGeneralSwitches(oc);
  for (int row = 0; row < 15; ++row)
    GeneralSetRowChecked(GRD_GeneralOutput, row, *switches[static_cast<std::size_t>(kGeneralSectionRows[row].place - 1)]);

  // Digits start at 1 and list positions at 0, so 4 digits selects position 3. A stored 0 gives -1
  // and falls back to the first entry.
  GeneralSelectIndex(CMB_Digits, oc.Digits - 1);
  GeneralSelectIndex(CMB_AlignmentOptions, oc.ColumnAlignment);
  GeneralSelectIndex(CMB_Limit, oc.MagnitudeLimit - 4);
  // Called directly so that the limit box matches the loaded alignment even if selecting from code
  // raises no Click.
  OnAlignmentChosen();
  CHK_UseExponent.setValue(GeneralCheckState(oc.UseExponential));
  CHK_WrapHeaders.setValue(GeneralCheckState(oc.WrapHeaders));
  CHK_OutputToPrinter.setValue(GeneralCheckState(oc.OutputToPrinter));
  CHK_OutputToFile.setValue(GeneralCheckState(oc.OutputToFile));
  CHK_TransferToInitial.setValue(GeneralCheckState(oc.AutoTransferResults));
  CHK_XferVlvState.setValue(GeneralCheckState(oc.TransferValveState));
  CHK_SaveModel.setValue(GeneralCheckState(oc.SaveModelAfterTransfer));
  CHK_ShowOptOnly.setValue(oc.ShowOptimizedOnly ? 1 : 0);
  CHK_HighlightOpt.setValue(oc.HighlightOptimized ? 1 : 0);
  CHK_DontShowOptZero.setValue(oc.DontShowZeroCost ? 1 : 0);
  CHK_GroupPipeCosts.setValue(oc.GroupPipeCosts ? 1 : 0);
  CHK_ShowSubtotals.setValue(oc.ShowSubtotalsOnly ? 1 : 0);
  // Looked up by power, since UnitStyle is not a list position; an index outside the list ends at
  // the first unit.
  const int style = CommonControls::FindComboIndexByItemData(CMB_UnitStyle, oc.UnitStyle);
  GeneralSelectIndex(CMB_UnitStyle, style);
  GeneralSelectIndex(CMB_NumDecPlaces[0], oc.SubtotalNumDecimal);
  GeneralSelectIndex(CMB_NumDecPlaces[1], oc.ItemsNumDecimal);

  // Only the value 1 selects the second button; other values count as the single-scenario choice.
  OPT_DisplayType[oc.MultiScenOutput == 1 ? 1 : 0].setValue(true);
  // This can run safely during loading only because loading_ is set: it keeps OnDisplayTypeChosen
  // from opening the scenario chooser for an empty grid.
  OnDisplayTypeChosen();

  // Slot 0 is a placeholder, so the entries are numbered from 1 like those in COMPDATA::JctDeltas.
  deltas_.assign(1, JctDeltaData{});
  const auto stored = static_cast<std::int32_t>(COMPDATA::JctDeltas.size());
  // Bounded by both the count and the vector's real size. A count of 3 with a vector of 3 elements
  // copies only entries 1 and 2, as slot 0 takes one of them.
  for (std::int32_t i = 1; i <= COMPDATA::NumJctDeltas && i < stored; ++i)
    deltas_.push_back(COMPDATA::JctDeltas[static_cast<std::size_t>(i)]);
  ShowDeltaLines();

  if (atOpening) {
    std::int16_t link = 0, connection = 0;
    OUTPUT::FindDatabaseForField(4, link, connection);
    dbLink_ = link;
    const CDatabaseObject* db = link > 0 ? COMPDATA::Connection(connection) : nullptr;
    // Covers both no link and a connection that yields no object. The disabled box makes a final
    // StoreControls skip the database step altogether.
    if (db == nullptr) {
      dbLink_ = 0;
      CHK_DB.setValue(0);
      CHK_DB.setEnabled(false);
    } else {
      CHK_DB.setEnabled(true);
      CHK_DB.setCaption("&Database: " + db->Description);
      // The tag keeps the connection number as text; StoreControls turns it back into a number to
      // find the same database.
      CHK_DB.tag = std::to_string(connection);
      // A link value of 1 means in use. Another positive value leaves the box available but
      // unticked.
      CHK_DB.setValue(link == 1 ? 1 : 0);
    }
    // Reset after the box has been set, so that a change made by this load does not count as the
    // user's click.
    dbClicked_ = false;
  }
  loading_ = wasLoading;
}

// Writes the controls to the working record. With final false it stops there; with final true it
// also updates the database link, the scenario manager, the junction deltas and the pipe and
// junction output flags.
void OutputPreferenceForm::StoreControls(bool final) {
  // The database link first: a ticked "Database" box that was not in use (or was clicked) brings
  // the database's output preferences into the window before the window is stored.
  if (final && CHK_DB.enabled()) {
    if (CDatabaseObject* db = COMPDATA::Connection(std::atoi(CHK_DB.tag.c_str()))) {
      if (CHK_DB.value() == 1) {
        // A link that was already in use and was not clicked is not read again, so what the window
        // shows is stored as it stands.
        if (dbLink_ == 2 || dbClicked_) {
          // Title and reference are taken from the window before the file is read into the record,
          // then handed to AfterRecordReload.
          const std::string title = CommonStrings::TrimBlanks(TXT_Title.text());
          const std::string reference = CommonStrings::TrimBlanks(TXT_ReferenceInfo.text());
          const std::string path = db->CheckDBFileName();
          // The tests run left to right, so the file is read only when a path was found and
          // exists. If the read fails, AfterRecordReload is skipped.
          if (!path.empty() && CommonFiles::FileExists(path) && ReadControlFormatFile(path)) {
            AfterRecordReload(title, reference);
          }
        }
        db->SetDBField(4, 1);
      } else {
        // 2 records that the link exists but is not in use, the counterpart of the 1 that
        // LoadControls shows as a tick.
        db->SetDBField(4, 2);
      }
    }
  }
  OutputControlData& oc = COMPDATA::OutputControl;
  // The title is one line: line breaks pasted into it become blanks.
  oc.AnalysisTitle = CommonStrings::JoinLinesWithSpaces(TXT_Title.text());
  // Stored with its line breaks, unlike the title, since this box accepts several lines.
  oc.AnalysisReference = TXT_ReferenceInfo.text();

  // The valve section is on only with at least one valve kind; the kinds count only under it.
  ui::FlexGrid& g = GRD_GeneralOutput;
  const std::vector<bool*> switches = IOFILES::OutputGeneralSwitches(oc);
  const bool valves = GeneralRowChecked(g, kGeneralValveRow);
  bool anyValveKind = false;
  for (int row = 0; row < 15 && row < g.rows(); ++row) {
    // With the section off, the kinds' switches are left as they were in the record, although the
    // grid shows them cleared. The earlier choice of kinds is therefore still there at a later
    // load.
    if (GeneralIsValveKindRow(row) && !valves) continue;
    const bool on = GeneralRowChecked(g, row);
    *switches[static_cast<std::size_t>(kGeneralSectionRows[row].place - 1)] = on;
    if (GeneralIsValveKindRow(row)) anyValveKind = anyValveKind || on;
  }
  // Must follow the loop, which has just written the section's own tick to its switch; a ticked
  // section with no ticked kind is turned off here.
  if (!anyValveKind) oc.ShowValveSection = false;

  // The reverse of LoadControls: position 3 becomes 4 digits. With nothing selected, -1 is raised
  // to 0 first, so 1 is stored and never 0.
  oc.Digits = static_cast<std::int16_t>(std::max(0, CMB_Digits.listIndex()) + 1);
  oc.ColumnAlignment = static_cast<std::int16_t>(std::max(0, CMB_AlignmentOptions.listIndex()));
  oc.MagnitudeLimit = static_cast<std::int16_t>(std::max(0, CMB_Limit.listIndex()) + 4);
  oc.UseExponential = static_cast<std::int16_t>(CHK_UseExponent.value() == 1);
  oc.WrapHeaders = static_cast<std::int16_t>(CHK_WrapHeaders.value() == 1);
  oc.OutputToPrinter = static_cast<std::int16_t>(CHK_OutputToPrinter.value() == 1);
  oc.OutputToFile = static_cast<std::int16_t>(CHK_OutputToFile.value() == 1);
  oc.AutoTransferResults = static_cast<std::int16_t>(CHK_TransferToInitial.value() == 1);
  oc.TransferValveState = static_cast<std::int16_t>(CHK_XferVlvState.value() == 1);
  oc.SaveModelAfterTransfer = static_cast<std::int16_t>(CHK_SaveModel.value() == 1);
  oc.ShowOptimizedOnly = CHK_ShowOptOnly.value() == 1;
  oc.HighlightOptimized = CHK_HighlightOpt.value() == 1;
  oc.DontShowZeroCost = CHK_DontShowOptZero.value() == 1;
  oc.GroupPipeCosts = CHK_GroupPipeCosts.value() == 1;
  oc.ShowSubtotalsOnly = CHK_ShowSubtotals.value() == 1;
  // Without a selection there is no item data to read, so the stored style is kept.
  if (CMB_UnitStyle.listIndex() >= 0)
    oc.UnitStyle = static_cast<std::int16_t>(CMB_UnitStyle.itemData(CMB_UnitStyle.listIndex()));
  oc.SubtotalNumDecimal = static_cast<std::int16_t>(std::max(0, CMB_NumDecPlaces[0].listIndex()));
  oc.ItemsNumDecimal = static_cast<std::int16_t>(std::max(0, CMB_NumDecPlaces[1].listIndex()));
  // The objective is shown in the unit the cost report's list now names.
  Optimization::SetOptimizationDisplayUnits();
  if (CMB_TimeFormat.listIndex() >= 0) oc.TimeUnits = CMB_TimeFormat.text();
  oc.MultiScenOutput = static_cast<std::int16_t>(OPT_DisplayType[1].value() ? 1 : 0);
  // An interim store ends here, leaving the scenario manager and the model's own objects untouched
  // until the user's final confirmation.
  if (!final) return;

  if (CScenarioManager* manager = COMPDATA::ScenarioManager.get()) {
    // The manager's list is rebuilt from nothing in grid order, which is how the moves made on the
    // Multi-Scenario tab reach the output order.
    manager->ClearOutputScenarios();
    const ui::FlexGrid& g = GRD_ScenarioColors;
    for (int row = 1; row < g.rows(); ++row) {
      // 0 means that no colour was chosen and is stored as white. The row data holds the scenario
      // number, so the displayed name is never parsed.
      const std::int32_t colour = ui::ToInt(g.cell(ui::CellProp::Data, row, 1));
      manager->AddOutputScenario(static_cast<std::int16_t>(ui::ToInt(g.rowData(row))), colour == 0 ? 0xFFFFFF : colour);
    }
    manager->MSOutputNameFormat = static_cast<std::int16_t>(OPT_ScenarioNameFormat[1].value() ? 1 : 0);
    manager->MSOutputDispCurrent = static_cast<std::int16_t>(OPT_DisplayCurrentScenario[2].value() ? 2 : OPT_DisplayCurrentScenario[1].value() ? 1 : 0);
  }

  // The whole vector is copied, placeholder included, so entry numbers stay the same; the count is
  // stored separately.
  COMPDATA::JctDeltas = deltas_;
  COMPDATA::NumJctDeltas = static_cast<std::int16_t>(DeltaCount());
  const auto mark = [](ui::ListBox& list, bool pipes) {
    for (int i = 0; i < list.listCount(); ++i) {
      const std::int32_t index = list.itemData(i);
      if (pipes) {
        // The item data is checked against the model count, the vector size and an empty slot
        // before it is used as an index, since either of the first two alone would not prevent an
        // access outside the vector.
        if (index >= 1 && index <= GLOBAL::NumPipes && static_cast<std::size_t>(index) < GLOBAL::PipeList.size() &&
            GLOBAL::PipeList[static_cast<std::size_t>(index)])
          GLOBAL::PipeList[static_cast<std::size_t>(index)]->ShowInOutput = list.selected(i);
      } else if (index >= 1 && index <= GLOBAL::NumJcts && static_cast<std::size_t>(index) < GLOBAL::JctList.size() &&
                 GLOBAL::JctList[static_cast<std::size_t>(index)]) {
        GLOBAL::JctList[static_cast<std::size_t>(index)]->ShowInOutput = list.selected(i);
      }
    }
  };
  mark(LST_ShowPipes, true);
  mark(LST_ShowJcts, false);
}
