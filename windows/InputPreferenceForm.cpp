/*
 * Runs the dialog that picks what the Model Data listing shows. OnLoad fills the controls from the
 * template pipe and junction, the pipe and junction lists and COMPDATA::ModelDataPrefs, and OnOK
 * writes them back. Parameter ticks reach the templates through StorePipeParams and
 * StoreJctParams, which must run before anything that saves or finishes from the templates. The
 * junction list shows one type at a time, so its ticks are stored whenever another type is picked.
 * Code that loads preferences from elsewhere changes the shared data first and then calls
 * RefreshAfterLoad to bring the controls into line.
 */
#include "windows/InputPreferenceForm.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "common/WORKMOD_Common.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/OUTPUT_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "output/windows/SelectSpecialForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

// OnLoad looks the database up by this field number and OnOK sets the same field, so both have to
// use one value.
constexpr std::int16_t kModelDataPrefsField = 9;
constexpr ui::Color kPreviewBlack = 0;

// The model data preferences of a database file's "[MODEL DATA PREFERENCES]" section.
void InputPrefLoadFromFile(const std::string& path) {
  // ReadModelDataPreferences is not given the file, so it depends on LoadSection having run just
  // before it. A file that does not open or lacks the section is passed over silently here,
  // whereas LoadControlFormat warns.
  READMOD::KeywordFile file;
  if (!file.Open(path) || READMOD::LoadSection(file, "[MODEL DATA PREFERENCES]") <= 0) return;
  std::string text;
  IOFILES::ReadModelDataPreferences(0, text);
}

}  // namespace

// Only lays out the pages and connects the handlers. No model data is read until Load runs OnLoad,
// so the form can be built before the templates exist.
InputPreferenceForm::InputPreferenceForm(ui::Backend& backend)
    : ui::Form(backend, "InputPreferenceForm", "Model Data Control") {
  using ui::lay::Buttons;
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  // For these two lists selected(i) is the tick of an item; for the two multi-select lists below
  // it is the highlight. The storing code reads both kinds through the same call.
  LST_PipeInputs.style = ui::ListStyle::CheckBoxes;
  LST_JctInputs.style = ui::ListStyle::CheckBoxes;
  LST_ShowPipes.multiSelect = ui::MultiSelect::Simple;
  LST_ShowJcts.multiSelect = ui::MultiSelect::Simple;
  GRD_ScenarioColors.move(0, 0, 3600, 1800);
  GRD_DataChangeFormat.move(0, 0, 3600, 1000);
  TAB_Input.page(0).setLayout(Row({
      Column({LBL_PipeInputs, ui::Layout(LST_PipeInputs).grow(),
              Row({BTN_SelectPipeParameters[0], BTN_SelectPipeParameters[1], BTN_SelectPipeParameters[2]})})
          .grow(),
      Column({LBL_JctInputs, CMB_JunctionTypes, ui::Layout(LST_JctInputs).grow(),
              Row({BTN_SelectJctParameters[0], BTN_SelectJctParameters[1], BTN_SelectJctParameters[2], BTN_SetCommon})})
          .grow()}));
  FRA_ShowPipes.setLayout(Column({ui::Layout(LST_ShowPipes).grow(),
                                  Row({BTN_SelectPipes[0], BTN_SelectPipes[1], BTN_SelectPipes[2], BTN_SelectPipes[3], BTN_SelectSpecialPipes})}));
  FRA_ShowJcts.setLayout(Column({ui::Layout(LST_ShowJcts).grow(),
                                 Row({BTN_SelectJcts[0], BTN_SelectJcts[1], BTN_SelectJcts[2], BTN_SelectJcts[3], BTN_SelectSpecialJcts})}));
  TAB_Input.page(1).setLayout(Row({ui::Layout(FRA_ShowPipes).grow(), ui::Layout(FRA_ShowJcts).grow()}));
  FRM_DisplayType.setLayout(Column({OPT_DisplayType[0], OPT_DisplayType[1]}));
  FRM_DataChange.setLayout(Column({Row({LBL_DataChangeType, CMB_DataChangeType, Stretch()}), BTN_SelectHighlightColor,
                                   ui::Layout(GRD_DataChangeFormat).grow()}));
  TAB_Input.page(2).setLayout(Row({
      Column({FRM_DisplayType, LBL_AncestorColor,
              Row({ui::Layout(GRD_ScenarioColors).grow(),
                   Column({BTN_AddColor, BTN_ChangeColor, BTN_RemoveColor[0], BTN_RemoveColor[1], Stretch()})})})
          .grow(),
      ui::Layout(FRM_DataChange).grow()}));
  FRM_PipeElevations.setLayout(Column({OPT_ShowPipeElev[0], OPT_ShowPipeElev[1], OPT_ShowPipeElev[2]}));
  TAB_Input.page(3).setLayout(Column({CHK_ShowJctRawData, CHK_ShowPipeElev, Row({ui::lay::Space(300), FRM_PipeElevations}), Stretch()}));
  setLayout(Column({ui::Layout(TAB_Input).grow(), CHK_DB,
                    Buttons({BTN_UserDefault[0], BTN_UserDefault[1], BTN_SaveAsDefaults[0], BTN_SaveAsDefaults[1], BTN_AppDefaults}),
                    Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));

  // The form has to see keys ahead of the control with the focus, or the shortcuts in KeyDown
  // would depend on where the focus is.
  keyPreview = true;
  Load = [this] { OnLoad(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // An unload asked for by code goes through. Any other way of closing is stopped and handled as
  // Cancel, so the form is only hidden and the caller can still read Cancelled.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    OnCancel();
  };
  // Setting key to 0 uses the key up, so the focused control does not act on it as well. Without
  // that, Ctrl+Alt+Down could also move the list's current item after MoveParameter has moved it.
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    } else if ((key == ui::Key::Up || key == ui::Key::Down) && shift == (ui::CtrlMask | ui::AltMask)) {
      key == ui::Key::Up ? MoveParameter(-1) : MoveParameter(1);
      key = 0;
    } else if (key == ui::Key::F1) {
      key = 0;
      BTN_Help.Click();
    }
  };
  CMB_JunctionTypes.Click = [this] { OnJctTypeClick(); };
  // The buttons All, None and Invert (0, 1, 2) become the selection modes -1, 0 and 1.
  BTN_SelectPipeParameters.Click = [this](int i) {
    CommonControls::SetListSelection(i == 0 ? -1 : i == 1 ? 0 : 1, LST_PipeInputs, true);
    Untick();
  };
  BTN_SelectJctParameters.Click = [this](int i) {
    CommonControls::SetListSelection(i == 0 ? -1 : i == 1 ? 0 : 1, LST_JctInputs, true);
    Untick();
  };
  LST_PipeInputs.Click = [this] { Untick(); };
  LST_JctInputs.Click = [this] { Untick(); };
  // Copies the state of the first numCommon_ items, ticked or not, to junction types 1 to 21 and
  // 27; types 22 to 26 are left alone. It writes straight to the template, so types not on show
  // change too. With numCommon_ at 4, items 0 to 3 are copied to 22 types.
  BTN_SetCommon.Click = [this] {
    if (jctType_ <= 0 || !GLOBAL::TemplateJct) return;
    for (int i = 0; i < numCommon_ && i < LST_JctInputs.listCount(); ++i) {
      const auto id = static_cast<std::int16_t>(LST_JctInputs.itemData(i));
      for (std::int16_t type = 1; type <= 27; ++type)
        if (type <= 21 || type == 27) GLOBAL::TemplateJct->SetMDParam(type, id, LST_JctInputs.selected(i));
    }
  };
  // Buttons 0 to 2 use the table; button 3, Workspace, passes the caller's own mode, which is 2
  // for pipes and 3 for junctions.
  auto objects = [](ui::ListBox& list, int button, int workspaceMode) {
    static constexpr int kModes[] = {-1, 0, 1};
    CommonControls::SetListSelection(button < 3 ? kModes[button] : workspaceMode, list, false);
  };
  BTN_SelectPipes.Click = [this, objects](int i) { objects(LST_ShowPipes, i, 2); };
  BTN_SelectJcts.Click = [this, objects](int i) { objects(LST_ShowJcts, i, 3); };
  BTN_SelectPipes[3].toolTip = BTN_SelectJcts[3].toolTip = "Selects In List Only What Is Selected On the Workspace";
  BTN_SelectSpecialPipes.toolTip = BTN_SelectSpecialJcts.toolTip = "Opens Select Special Window";
  BTN_SelectSpecialPipes.Click = [this] { SelectSpecialForm::ChooseInList(*this, 2, LST_ShowPipes); };
  BTN_SelectSpecialJcts.Click = [this] { SelectSpecialForm::ChooseInList(*this, 1, LST_ShowJcts); };
  BTN_AddColor.Click = [this] {
    ui::Color color = 0;
    if (!this->backend().services().chooseColor(color)) return;
    AddScenarioColor(static_cast<std::int32_t>(color));
    Untick();
  };
  BTN_ChangeColor.Click = [this] { OnChangeColor(); };
  GRD_ScenarioColors.DblClick = [this] { OnChangeColor(); };
  // The pressed row is kept apart from the grid's current row so that ColorRowChosen can refuse a
  // press on the heading even while a colour row is current.
  GRD_ScenarioColors.MouseDown = [this](int, int, ui::Twips, ui::Twips) { lastPressRow_ = GRD_ScenarioColors.mouseRow; };
  BTN_RemoveColor.Click = [this](int i) {
    if (i == 0) {
      RemoveScenarioColor();
    } else if (COMMON::ShowMessageBox("Are you sure that you want to clear all the colors?",
                                      COMMON::kMsgQuestion | 4 | 256) == 6) {
      // One row leaves just the heading, so ScenarioColors then returns an empty list and the
      // preview rows lose their scenario colours.
      GRD_ScenarioColors.setRows(1);
      RefreshPreview();
    }
    Untick();
  };
  CMB_DataChangeType.Click = [this] { RefreshPreview(); };
  BTN_SelectHighlightColor.Click = [this] {
    ui::Color color = static_cast<ui::Color>(highlightColor_);
    // A cancelled choice, black (0) or a negative value leaves the old highlight colour. Scenario
    // colours differ here: they accept black and keep it as 1.
    if (!this->backend().services().chooseColor(color) || static_cast<std::int32_t>(color) <= 0) return;
    highlightColor_ = static_cast<std::int32_t>(color);
    RefreshPreview();
    Untick();
  };
  CHK_ShowPipeElev.Click = [this] { OnShowPipeElev(); };
  // Records that the box was clicked, which makes OnOK read the database file again even if the
  // box was already ticked on opening.
  CHK_DB.Click = [this] { dbClicked_ = true; };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_AppDefaults.Click = [this] { OnAppDefaults(); };
  BTN_UserDefault.Click = [this](int i) {
    if (i == 0) OnUserDefault();
    else OnLoadControlFormat();
  };
  BTN_SaveAsDefaults.Click = [this](int i) {
    if (i == 0) OnSetAsDefault();
    else OnSaveControlFormat();
  };
  BTN_Help.Click = [this] {
    DIALOG::ShowHelpContext(525);
    if (BTN_OK.enabled() && BTN_OK.visible()) BTN_OK.setFocus();
  };
}

// Called after changes to parameter ticks, scenario colours or the highlight colour, and after
// loading a control format. With the box clear, OnOK sets the database field to 2 and does not
// read the database's preferences over the user's changes.
void InputPreferenceForm::Untick() { CHK_DB.setValue(0); }

void InputPreferenceForm::OnLoad() {
  CommonControls::CenterForm(*this);
  TAB_Input.setTab(0);
  BTN_AppDefaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " Default");
  // This has to come before any edit. Picking another junction type or pressing Set Common writes
  // to the template while the window is still open, and OK and Cancel both finish through
  // ResetMDToTempSettings, with true and false.
  if (GLOBAL::TemplateJct) GLOBAL::TemplateJct->MakeTempMDSettings(0);
  if (GLOBAL::TemplatePipe) GLOBAL::TemplatePipe->MakeTempMDSettings();

  CMB_JunctionTypes.clear();
  for (std::int16_t type = 1; type <= 27; ++type) {
    // Types with no junctions are left out, so a position in the combo is not a type number. If
    // only types 2 and 5 are in use, items 0 and 1 carry 2 and 5 as item data, and OnJctTypeClick
    // reads the type from there.
    if (COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)] <= 0) continue;
    const int item = CMB_JunctionTypes.addItem(COMPDATA::GetJctTypeName(type));
    CMB_JunctionTypes.setItemData(item, type);
  }
  if (CMB_JunctionTypes.listCount() > 0) {
    CMB_JunctionTypes.setListIndex(0);
  } else {
    // With no type to pick, jctType_ stays 0 on a new form, and StoreJctParams and Set Common then
    // do nothing.
    CMB_JunctionTypes.setEnabled(false);
    LST_JctInputs.clear();
    LST_JctInputs.setEnabled(false);
  }
  if (GLOBAL::TemplatePipe) GLOBAL::TemplatePipe->FillMDSelection(LST_PipeInputs);

  PIPEMod::FillPipeList(LST_ShowPipes, false, false);
  for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
    const std::int32_t index = LST_ShowPipes.itemData(i);
    // Item data is an index into PipeList, which counts from 1 and can have empty slots, so range
    // and pointer are both checked before use.
    if (index >= 1 && static_cast<std::size_t>(index) < GLOBAL::PipeList.size() && GLOBAL::PipeList[static_cast<std::size_t>(index)])
      LST_ShowPipes.setSelected(i, GLOBAL::PipeList[static_cast<std::size_t>(index)]->ShowInModelData);
  }
  LST_ShowJcts.clear();
  std::vector<const CJctCommon*> jcts;
  for (std::size_t i = 1; i < GLOBAL::JctList.size(); ++i)
    if (GLOBAL::JctList[i]) jcts.push_back(GLOBAL::JctList[i].get());
  // Junctions are listed by number, not by their place in JctList; equal numbers keep their
  // JctList order. The item data therefore carries JctIndex, which OnOK uses to find the junction
  // again.
  std::stable_sort(jcts.begin(), jcts.end(), [](const CJctCommon* a, const CJctCommon* b) { return a->Number() < b->Number(); });
  for (const CJctCommon* j : jcts) {
    const int item = LST_ShowJcts.addItem(std::to_string(j->Number()) + "\t" + j->Name());
    LST_ShowJcts.setItemData(item, j->JctIndex());
    LST_ShowJcts.setSelected(item, j->ShowInModelData);
  }

  CMB_DataChangeType.clear();
  for (const char* kind : {"No Highlight", "Color", "Border", "Color and Border"}) CMB_DataChangeType.addItem(kind);
  // Must follow the filling of the combo above, because ShowPrefs selects one of its items.
  ShowPrefs();

  OUTPUT::FindDatabaseForField(kModelDataPrefsField, dbState_, dbIndex_);
  // State 1 opens the box ticked and state 2 opens it clear; these are the same values OnOK sets
  // in the field. With any other state the box is disabled and OnOK skips the database altogether.
  if (dbState_ == 1 || dbState_ == 2) {
    CHK_DB.setValue(dbState_ == 1 ? 1 : 0);
    CHK_DB.setEnabled(true);
    if (const CDatabaseObject* db = COMPDATA::Connection(dbIndex_)) CHK_DB.setCaption("&Database: " + db->Description);
    CHK_DB.tag = std::to_string(dbIndex_);
  } else {
    CHK_DB.setValue(0);
    CHK_DB.setEnabled(false);
  }
  // Reset last, so that a Click raised by setting the box above cannot pass for one by the user.
  dbClicked_ = false;
}

// Copies ModelDataPrefs to the controls, replacing out-of-range values: a change type outside 0 to
// 3 shows as "No Highlight", and a display type other than 1 as the first option.
void InputPreferenceForm::ShowPrefs() {
  const ModelDataPrefsData& prefs = COMPDATA::ModelDataPrefs;
  OPT_DisplayType[prefs.MDDisplayType == 1 ? 1 : 0].setValue(true);
  FillScenarioColors(prefs.MDScenarioColors);
  CMB_DataChangeType.setListIndex(prefs.MDChangeType >= 0 && prefs.MDChangeType <= 3 ? prefs.MDChangeType : 0);
  highlightColor_ = prefs.MDChangeColor;
  // The preview is built from the colour grid, the highlight type and highlightColor_, so all
  // three have to be set before this call.
  RefreshPreview();
  // Styles 1 to 3 stand for options 0 to 2, so style 2 picks OPT_ShowPipeElev[1]. Any other value
  // clears the box, and OnOK stores that as 0.
  if (prefs.PipeElevStyle >= 1 && prefs.PipeElevStyle <= 3) {
    CHK_ShowPipeElev.setValue(1);
    OPT_ShowPipeElev[prefs.PipeElevStyle - 1].setValue(true);
  } else {
    CHK_ShowPipeElev.setValue(0);
  }
  OnShowPipeElev();
  CHK_ShowJctRawData.setValue(prefs.ShowJctCurveData != 0 ? 1 : 0);
}

// Rebuilds the grid from a list ordered from the oldest ancestor to the current scenario. The row
// data holds the colour that ScenarioColors reads back; the cell background only displays it, so
// the two must be set together.
void InputPreferenceForm::FillScenarioColors(const std::vector<std::int32_t>& colors) {
  ui::FlexGrid& g = GRD_ScenarioColors;
  g.clear();
  g.setCols(2);
  g.setRows(1);
  g.setFixedRows(1);
  g.setFixedCols(0);
  g.setTextMatrix(0, 0, "Scenario\r\nAncestry");
  g.setTextMatrix(0, 1, "Scenario\r\nColor");
  g.setRowHeight(0, 425);
  for (std::int32_t color : colors) {
    g.addItem("\t");
    const int r = g.rows() - 1;
    g.setRowData(r, color);
    g.setCell(ui::CellProp::BackColor, r, 1, static_cast<std::int32_t>(color));
  }
  RelabelScenarioColors();
}

void InputPreferenceForm::RelabelScenarioColors() {
  ui::FlexGrid& g = GRD_ScenarioColors;
  // Labels count up from the bottom. With three colours the grid has 4 rows: row 3 is "Current",
  // row 2 is "Ancestor #1" (4 - 1 - 2) and row 1 is "Ancestor #2".
  for (int r = g.rows() - 1; r >= 1; --r)
    g.setTextMatrix(r, 0, r == g.rows() - 1 ? std::string("Current") : "Ancestor #" + std::to_string(g.rows() - 1 - r));
  // Column 0 as wide as its widest text but at least half the grid; column 1 the rest less 7 pixels.
  g.autoSize(0, 0);
  if (g.colWidth(0) < g.width() / 2) g.setColWidth(0, g.width() / 2);
  // At a grid width of 3600 twips with column 0 at 1800, column 1 gets 3600 - 1800 - 105 = 1695.
  // The floor of 300 keeps it visible when column 0 has a long text.
  g.setColWidth(1, std::max<ui::Twips>(300, g.width() - g.colWidth(0) - 7 * 15));
}

std::vector<std::int32_t> InputPreferenceForm::ScenarioColors() const {
  std::vector<std::int32_t> colors;
  for (int r = 1; r < GRD_ScenarioColors.rows(); ++r) {
    const ui::Value v = GRD_ScenarioColors.rowData(r);
    // A row whose data is not a 32-bit integer counts as 0, so the result has one entry for each
    // colour row and positions stay aligned.
    colors.push_back(std::holds_alternative<std::int32_t>(v) ? std::get<std::int32_t>(v) : 0);
  }
  return colors;
}

// Negative colours are ignored. New ancestors go in at the top, so existing labels stay right
// without relabelling: with "Current" and "Ancestor #1" present, before is 2 and the new row 1
// becomes "Ancestor #2".
void InputPreferenceForm::AddScenarioColor(std::int32_t color) {
  if (color < 0) return;
  if (color == 0) color = 1;
  ui::FlexGrid& g = GRD_ScenarioColors;
  const int before = g.rows() - 1;
  if (before == 0) g.addItem("Current\t");
  else g.addItem("Ancestor #" + std::to_string(before) + "\t", 1);
  const int r = before == 0 ? 1 : 1;
  g.setRowData(r, color);
  g.setCell(ui::CellProp::BackColor, r, 1, color);
  RefreshPreview();
}

// Beeps and asks for a choice unless a colour row is current and the last press was not on the
// heading. Before any press lastPressRow_ is -1, which does not count as the heading.
bool InputPreferenceForm::ColorRowChosen() {
  const ui::FlexGrid& g = GRD_ScenarioColors;
  const bool inHeading = lastPressRow_ == 0;
  if (g.row() < 1 || g.row() >= g.rows() || inHeading) {
    COMMON::Beep();
    COMMON::ShowMessageBox("No scenario color selected yet. Please click on a color to select it.",
                           COMMON::kMsgExclamation);
    return false;
  }
  return true;
}

void InputPreferenceForm::OnChangeColor() {
  if (!ColorRowChosen()) return;
  ui::FlexGrid& g = GRD_ScenarioColors;
  const int r = g.row();
  ui::Color color = 0;
  if (!backend().services().chooseColor(color)) return;
  // Follows the rule of AddScenarioColor: negative values are dropped and black is kept as 1.
  std::int32_t chosen = static_cast<std::int32_t>(color);
  if (chosen < 0) return;
  if (chosen == 0) chosen = 1;
  g.setRowData(r, chosen);
  g.setCell(ui::CellProp::BackColor, r, 1, chosen);
  RefreshPreview();
  Untick();
}

void InputPreferenceForm::RemoveScenarioColor() {
  if (!ColorRowChosen()) return;
  ui::FlexGrid& g = GRD_ScenarioColors;
  g.removeItem(g.row());
  // Labels depend on the distance from the bottom, so removing one row renumbers those above it.
  // If "Current" itself is removed, "Ancestor #1" takes its place.
  RelabelScenarioColors();
  // Moves the current row to the heading, so a second Remove needs a new click instead of deleting
  // whichever row moved up.
  g.select(0, 0);
  RefreshPreview();
}

// Rebuilds the sample from nothing each time, so no colour or border of an earlier setting
// remains. It reads the controls and not ModelDataPrefs, and so shows choices not yet confirmed
// with OK.
void InputPreferenceForm::RefreshPreview() {
  ui::FlexGrid& g = GRD_DataChangeFormat;
  g.clear();
  g.setCols(3);
  g.setRows(1);
  g.setFixedCols(0);
  g.setFixedRows(1);
  for (int c = 0; c < 3; ++c) g.setTextMatrix(0, c, "Param #" + std::to_string(c + 1));
  g.addItem("4.21\t12.34\t120.64");
  g.addItem("4.21\t599.05\t120.64");
  g.addItem("4.21\t599.05\t9.29");
  const std::vector<std::int32_t> colors = ScenarioColors();
  const std::size_t n = colors.size();
  // Bottom row: the current scenario's colour; the rows above it the colours before it.
  if (n >= 1) g.setCell(ui::CellProp::BackColor, 3, 0, 3, 2, colors[n - 1]);
  if (n >= 2) {
    g.setCell(ui::CellProp::BackColor, 2, 0, 2, 2, colors[n - 2]);
    // With only two colours the top row repeats the older one: for colours A, B the rows from the
    // top are A, A, B. With one colour only the bottom row is painted.
    g.setCell(ui::CellProp::BackColor, 1, 0, 1, 2, n >= 3 ? colors[n - 3] : colors[n - 2]);
  }
  const int kind = CMB_DataChangeType.listIndex();
  // These are the two cells whose sample value differs from the row above: 12.34 to 599.05 in row
  // 2 and 120.64 to 9.29 in row 3. They are painted after the row colours, so the highlight covers
  // the scenario colour.
  for (const auto& [r, c] : {std::pair<int, int>{2, 1}, std::pair<int, int>{3, 2}}) {
    if (kind == 1 || kind == 3) g.setCell(ui::CellProp::BackColor, r, c, highlightColor_);
    if (kind == 2 || kind == 3) g.setCell(ui::CellProp::Border, r, c, static_cast<std::int32_t>(kPreviewBlack) + 1);
  }
}

void InputPreferenceForm::OnJctTypeClick() {
  // The list still shows the previous type here, so its ticks have to be stored before jctType_
  // changes. Done later, they would be written to the new type or lost.
  StoreJctParams();
  const int item = CMB_JunctionTypes.listIndex();
  if (item < 0 || !GLOBAL::TemplateJct) return;
  jctType_ = static_cast<std::int16_t>(CMB_JunctionTypes.itemData(item));
  GLOBAL::TemplateJct->FillMDSelection(LST_JctInputs, jctType_, numCommon_);
}

void InputPreferenceForm::StorePipeParams() {
  if (!GLOBAL::TemplatePipe) return;
  // Clearing first means only ticked items need setting, and the calls then run in list order from
  // the top.
  GLOBAL::TemplatePipe->ClearAllMDParams();
  for (int i = 0; i < LST_PipeInputs.listCount(); ++i)
    if (LST_PipeInputs.selected(i)) GLOBAL::TemplatePipe->SetMDParam(static_cast<std::int16_t>(LST_PipeInputs.itemData(i)), true);
}

void InputPreferenceForm::StoreJctParams() {
  // Writes only the type on show; the other types were stored when the user moved away from them.
  if (jctType_ <= 0 || !GLOBAL::TemplateJct) return;
  GLOBAL::TemplateJct->ClearAllMDParams(jctType_);
  for (int i = 0; i < LST_JctInputs.listCount(); ++i)
    if (LST_JctInputs.selected(i))
      GLOBAL::TemplateJct->SetMDParam(jctType_, static_cast<std::int16_t>(LST_JctInputs.itemData(i)), true);
}

void InputPreferenceForm::OnShowPipeElev() {
  const bool on = CHK_ShowPipeElev.value() == 1;
  FRM_PipeElevations.setEnabled(on);
  for (int i = 0; i < 3; ++i) OPT_ShowPipeElev[i].setEnabled(on);
  // A ticked box always gets an option, the first if none was chosen, so OnOK finds a style from 1
  // to 3 to store.
  if (on && !OPT_ShowPipeElev[0].value() && !OPT_ShowPipeElev[1].value() && !OPT_ShowPipeElev[2].value())
    OPT_ShowPipeElev[0].setValue(true);
}

void InputPreferenceForm::OnOK() {
  if (CHK_DB.enabled()) {
    if (CDatabaseObject* db = COMPDATA::Connection(dbIndex_)) {
      if (CHK_DB.value() == 1) {
        // Reads the file when the box was clicked or opened clear. A box that opened ticked and
        // was not clicked only has its field set again.
        if (dbState_ == 2 || dbClicked_) {
          const std::string file = db->CheckDBFileName();
          if (CommonFiles::FileExists(file)) InputPrefLoadFromFile(file);
          // The parameter lists take the loaded selections, which are stored from them below.
          RefreshAfterLoad();
        }
        db->SetDBField(kModelDataPrefsField, 1);
      } else {
        db->SetDBField(kModelDataPrefsField, 2);
      }
    }
  }
  // The templates take the ticks here, before ResetMDToTempSettings below closes the edit.
  StorePipeParams();
  StoreJctParams();
  for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
    const std::int32_t index = LST_ShowPipes.itemData(i);
    if (index >= 1 && static_cast<std::size_t>(index) < GLOBAL::PipeList.size() && GLOBAL::PipeList[static_cast<std::size_t>(index)])
      GLOBAL::PipeList[static_cast<std::size_t>(index)]->ShowInModelData = LST_ShowPipes.selected(i);
  }
  for (int i = 0; i < LST_ShowJcts.listCount(); ++i) {
    const std::int32_t index = LST_ShowJcts.itemData(i);
    if (index >= 1 && static_cast<std::size_t>(index) < GLOBAL::JctList.size() && GLOBAL::JctList[static_cast<std::size_t>(index)])
      GLOBAL::JctList[static_cast<std::size_t>(index)]->ShowInModelData = LST_ShowJcts.selected(i);
  }
  ModelDataPrefsData& prefs = COMPDATA::ModelDataPrefs;
  prefs.MDDisplayType = OPT_DisplayType[1].value() ? 1 : 0;
  prefs.MDScenarioColors = ScenarioColors();
  // An empty combo selection gives -1, which is stored as 0, no highlight.
  prefs.MDChangeType = static_cast<std::int16_t>(std::max(0, CMB_DataChangeType.listIndex()));
  prefs.MDChangeColor = highlightColor_;
  prefs.PipeElevStyle = 0;
  if (CHK_ShowPipeElev.value() == 1)
    for (std::int16_t i = 0; i < 3; ++i)
      if (OPT_ShowPipeElev[i].value()) prefs.PipeElevStyle = static_cast<std::int16_t>(i + 1);
  prefs.ShowJctCurveData = CHK_ShowJctRawData.value() == 1 ? 1 : 0;
  if (GLOBAL::TemplateJct) GLOBAL::TemplateJct->ResetMDToTempSettings(0, true);
  if (GLOBAL::TemplatePipe) GLOBAL::TemplatePipe->ResetMDToTempSettings(true);
  GLOBAL::DataSaved = false;
  // The form is hidden, not unloaded, so the caller can read Cancelled: 0 after OK and -1 after
  // Cancel.
  Cancelled = 0;
  hide();
}

void InputPreferenceForm::OnCancel() {
  if (GLOBAL::TemplateJct) GLOBAL::TemplateJct->ResetMDToTempSettings(0, false);
  if (GLOBAL::TemplatePipe) GLOBAL::TemplatePipe->ResetMDToTempSettings(false);
  Cancelled = -1;
  hide();
}

void InputPreferenceForm::OnAppDefaults() {
  {
    ui::HourglassGuard hourglass(backend().services());
    COMPDATA::LoadMDDefaults();
  }
  RefreshAfterLoad();
}

void InputPreferenceForm::OnUserDefault() {
  bool cancel = false;
  WORKMOD::RecallUserDefaults(cancel);
  if (cancel) return;
  {
    ui::HourglassGuard hourglass(backend().services());
    IOFILES::LoadUserModelDataPreferences(0);
  }
  RefreshAfterLoad();
}

void InputPreferenceForm::OnSetAsDefault() {
  // The ticks go into the templates before the question is asked, so they stay there even if the
  // user declines.
  StorePipeParams();
  StoreJctParams();
  if (COMMON::ShowMessageBox(std::string("Setting current window selections as the default will erase all previous user "
                                         "default settings.") +
                                 " Are you sure you want to change the user defaults?",
                             COMMON::kMsgQuestion | 4) != 6)
    return;
  ui::HourglassGuard hourglass(backend().services());
  IOFILES::UpdateIniModelDataPreferences();
  if (BTN_OK.enabled() && BTN_OK.visible()) BTN_OK.setFocus();
}

// Fills the lists directly instead of going through OnJctTypeClick, which would first store the
// old ticks over the junction parameters just loaded. Only the type on show is refilled; others
// are read from the template when picked. The pipes and junctions selected for listing are not
// touched.
void InputPreferenceForm::RefreshAfterLoad() {
  if (GLOBAL::TemplatePipe) GLOBAL::TemplatePipe->FillMDSelection(LST_PipeInputs);
  if (jctType_ > 0 && GLOBAL::TemplateJct) GLOBAL::TemplateJct->FillMDSelection(LST_JctInputs, jctType_, numCommon_);
  ShowPrefs();
  if (BTN_OK.enabled() && BTN_OK.visible()) BTN_OK.setFocus();
}

// A file that cannot be opened and one without the section get the same warning. The inner block
// ends before the message, so the hourglass is gone and the file object released by then.
bool InputPreferenceForm::LoadControlFormat(const std::string& path) {
  {
    ui::HourglassGuard hourglass(backend().services());
    READMOD::KeywordFile file;
    if (file.Open(path) && READMOD::LoadSection(file, "[MODEL DATA PREFERENCES]") > 0) {
      std::string text;
      IOFILES::ReadModelDataPreferences(0, text);
      file.Close();
      RefreshAfterLoad();
      return true;
    }
  }
  COMMON::Beep();
  COMMON::ShowMessageBox("The specified file does not contain Model Data Preferences", COMMON::kMsgExclamation);
  return false;
}

bool InputPreferenceForm::SaveControlFormat(const std::string& path) {
  ui::HourglassGuard hourglass(backend().services());
  // Binary mode writes the "\r\n" pairs as they stand; text mode on Windows would turn each into
  // "\r\r\n". An existing file is replaced.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  // The second line has to match the section name that LoadControlFormat searches for.
  out << GLOBAL::ProductKeyName << " Model Data Preferences\r\n[MODEL DATA PREFERENCES]\r\n";
  DIALOG::WriteModelDataDisplayParams(out);
  return static_cast<bool>(out);
}

void InputPreferenceForm::OnLoadControlFormat() {
  const ui::FileDialogRequest request =
      FileDialogRequests::Open("Recall Model Data Preferences", "Data (*.dat)|*.dat|All (*.*)|*.*", "dat");
  const ui::FileDialogResult result = backend().services().fileDialog(request);
  if (result.cancelled) return;
  LoadControlFormat(result.fileName);
  Untick();
}

void InputPreferenceForm::OnSaveControlFormat() {
  // The writer is given only the stream, so the ticks on screen must be in the templates before
  // the file is written.
  StorePipeParams();
  StoreJctParams();
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = "Save Model Data Preferences As";
  request.filter = "Data (*.dat)|*.dat";
  request.defaultExt = "dat";
  request.fileName = "*.dat";
  const ui::FileDialogResult result = backend().services().fileDialog(request);
  if (result.cancelled) return;
  if (!SaveControlFormat(result.fileName)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      " + result.fileName,
                           COMMON::kMsgExclamation);
  }
  if (BTN_OK.enabled() && BTN_OK.visible()) BTN_OK.setFocus();
}

namespace {

// Moves a parameter list's current item one place; it keeps its text, data and tick and stays
// current. The top item does not move up, nor an item of the last two places down.
void InputPrefMoveItem(ui::ListBox& list, int step) {
  const int i = list.listIndex();
  const int count = list.listCount();
  if (i < 0 || i >= count) return;
  if ((step < 0 && i == 0) || (step > 0 && i >= count - 2)) return;
  const std::string text = list.list(i);
  const std::int32_t data = list.itemData(i);
  const bool ticked = list.selected(i);
  list.removeItem(i);
  // The item is removed first, so i + step is right in both directions. Moving item 1 down in A,
  // B, C, D leaves A, C, D, and inserting at 2 gives A, C, B, D.
  const int at = list.addItem(text, i + step);
  list.setItemData(at, data);
  list.setSelected(at, ticked);
  list.setListIndex(at);
}

}  // namespace

void InputPreferenceForm::MoveParameter(int step) {
  // Both lists move their current item, whichever has the focus; a list without a current item is
  // left as it is.
  InputPrefMoveItem(LST_PipeInputs, step);
  InputPrefMoveItem(LST_JctInputs, step);
}
