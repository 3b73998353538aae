/*
 * Runs the form in which a user chooses, per output table, which parameters are reported, in what
 * order and in which units. Picking a table tab sets kind_, and that number selects both the
 * catalogue of available parameters and the list of chosen ones, which the available list and the
 * grid then display. Adding, removing, reordering and unit edits write straight into the chosen
 * list, so grid row n has to stay in step with list entry n, both counted from 1. OnLoad copies
 * the output settings before anything is filled or edited; Cancel puts that copy back, while OK
 * stores the remaining controls and then redraws or clears results. Two flags, loading_ and
 * reorderOn_, keep handlers from reacting to changes the code makes itself.
 */
#include "output/windows/OutputPreferenceForm.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/CommonFiles.h"
#include "model/COutputParam.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLists.h"
#include "model/pipes/CPipe.h"
#include "output/GRAPHICS.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

namespace {

constexpr int kOutputControlHelp = 531;

// Ties a table's kind number to its tab texts. The kind is what the rest of the form works with:
// it goes into the tab key and later picks the catalogue and the chosen list.
struct OutputTableTab {
  std::int32_t kind;
  const char* caption;
  const char* toolTip;
};
// The order here is the order of the tabs, not of the kind numbers. OnLoad leaves out kinds 25, 27
// and 38 when the model does not call for them, so a tab's position does not tell its kind.
constexpr OutputTableTab kOutputTableTabs[] = {
    {2, "Pipes", "Pipe Output"},
    {1, "Junctions", "Junction Output"},
    {21, "Pumps", "Pump Summary Output"},
    {23, "Valves", "Valve Summary Output"},
    {22, "Heat Exchangers", "Heat Exchanger Summary Output"},
    {26, "Reservoirs", "Reservoir Summary Output"},
    {24, "Cost Report", "Cost Report"},
    {25, "Heat Transfer", "Pipe Heat Transfer Output"},
    {31, "Pipe Transient", "Pipe Transient Output"},
    {32, "Junction Transient", "Junction Transient Output"},
    {33, "Pump Transient", "Pump Transient Output"},
    {35, "Valve Transient", "Valve Transient Output"},
    {34, "Heat Exch Transient", "Heat Exchanger Transient Output"},
    {36, "Reservoir Transient", "Reservoir Transient Output"},
    {27, "Slurry", "Slurry Output"},
    {38, "Slurry Transient", "Slurry Transient Output"},
    {12, "Pipe Optimization", "Optimized Pipe Restults"},
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for characters beyond ASCII.
std::string PrefLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Whether a table's list holds a parameter.
bool FindListed(const OutputControlData::ChosenParams& list, std::int16_t id) {
  // Entries run from 1 to Count() inclusive; slot 0 of the vector is not an entry.
  for (std::int16_t i = 1; i <= list.Count(); ++i) {
    if (list.Params[static_cast<std::size_t>(i)] == id) return true;
  }
  return false;
}

// Tells a real unit from a blank or one of the placeholder words. Surrounding blanks are ignored
// but case counts, so " None " is unspecified while "none" passes as a unit.
bool PrefUnitsSpecified(const std::string& units) {
  const std::string t = CommonStrings::TrimBlanks(units);
  return !t.empty() && t != "None" && t != "(None)" && t != "NA";
}

}  // namespace

OutputPreferenceForm::OutputPreferenceForm(ui::Backend& backend, CMainWindow* main)
    : ui::Form(backend, "OutputPreferenceForm", "Output Control"), main_(main) {
  LST_OutputTypeParameters.multiSelect = ui::MultiSelect::Extended;
  LST_OutputTypeParameters.horizontalExtent = 300;
  GRD_OutputTypeParamsShown.setCols(2);
  GRD_OutputTypeParamsShown.setRows(1);
  GRD_OutputTypeParamsShown.setFixedCols(0);
  GRD_OutputTypeParamsShown.setColWidth(0, 3300);
  GRD_OutputTypeParamsShown.setColWidth(1, 1500);
  GRD_OutputTypeParamsShown.editable = ui::EditKeyMouse;
  TXT_Title.maxLength = 0;
  TBS_OutputType.multiRow = true;
  TAB_Output.page(0).setLayout(ui::lay::Column({
      ui::Layout(TBS_OutputType).minWidth(9000),
      ui::lay::Row({
          ui::lay::Column({LBL_Available, ui::Layout(TAB_OutputTypeParameters).minWidth(3600).grow(),
                           ui::lay::Row({CHK_OutputFilter[0], CHK_OutputFilter[1], CHK_OutputFilter[2],
                                         CHK_OutputFilter[3]})})
              .grow(),
          ui::lay::Column({ui::lay::Stretch(), BTN_AddOutputParam, ui::lay::Stretch()}),
          ui::lay::Column({LBL_Shown,
                           ui::lay::Row({ui::Layout(GRD_OutputTypeParamsShown).minWidth(4800).grow(), VSC_ReorderShowParams})
                               .grow(),
                           ui::lay::Row({BTN_RemoveOutputParam, BTN_ClearAllOutputParams}),
                           ui::lay::Row({BTN_MakeSameUnits, BTN_UsePreferred}), CHK_ShowDescriptions})
              .grow(),
      }).grow(),
      ui::Layout(PIC_OutParamDescription).minWidth(9000),
  }));
  WireParameterExtras();
  WireGeneralTabs();
  WireDeltaTab();
  WireScenarioTab();
  WireDefaultButtons();
  setLayout(ui::lay::Column({
      ui::Layout(TAB_Output).grow(),
      ui::lay::Row({BTN_AppDefaults, BTN_SaveAsDefaults[0], BTN_UserDefault[0], BTN_SaveAsDefaults[1],
                    BTN_UserDefault[1], ui::lay::Stretch()}),
      ui::lay::Row({CHK_DB, BTN_SameAsParent, PIC_ButtonImage, ui::lay::Stretch()}),
      ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
  keyPreview = true;
  Activate = [this] { ActivateTitle(); };

  Load = [this] { OnLoad(); };
  TBS_OutputType.Click = [this] { OnTableClick(); };
  CHK_OutputFilter.Click = [this](int) {
    // OnLoad sets the filter boxes in code while loading_ is true, and refilling then would run
    // before a table is chosen. The flag is also held during the refill itself.
    if (loading_) return;
    loading_ = true;
    FillTableLists(kind_);
    loading_ = false;
  };
  LST_OutputTypeParameters.DblClick = [this] { OnAdd(); };
  BTN_AddOutputParam.Click = [this] { OnAdd(); };
  BTN_RemoveOutputParam.Click = [this] { OnRemove(); };
  BTN_ClearAllOutputParams.Click = [this] { OnClearAll(); };
  GRD_OutputTypeParamsShown.BeforeEdit = [this](int row, int col, bool& cancel) {
    ui::FlexGrid& g = GRD_OutputTypeParamsShown;
    g.comboList.clear();
    // The unit family is kept in the data of column 0, although column 1 is the one edited.
    // AddShownParameterRow stores -1 there for a parameter without units, which makes its unit
    // cell read-only here.
    const int family = ui::ToInt(g.cell(ui::CellProp::Data, row, 0));
    if (col != 1 || row < 1 || family < 0) {
      cancel = true;
      return;
    }
    // The drop-down is built afresh for each edit, since neighbouring rows can belong to different
    // unit families.
    g.comboList = Units::GetUsedUnitsText(family);
  };
  GRD_OutputTypeParamsShown.StartEdit = [this](int row, int, bool&) {
    // Starting a unit edit moves the user's attention to the chosen side, so the insertion mark
    // and the selection among the available parameters are dropped. The row data holds the
    // parameter's ID, which finds the description.
    MarkInsertionRow(false);
    for (int i = 0; i < LST_OutputTypeParameters.listCount(); ++i) LST_OutputTypeParameters.setSelected(i, false);
    ShowParamDescription(ui::ToInt(GRD_OutputTypeParamsShown.rowData(row)));
  };
  GRD_OutputTypeParamsShown.MouseDown = [this](int, int, ui::Twips, ui::Twips) { MarkInsertionRow(false); };
  GRD_OutputTypeParamsShown.AfterEdit = [this](int row, int col) {
    OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind_);
    ui::FlexGrid& g = GRD_OutputTypeParamsShown;
    // The row is used directly as the list index, so the header row and rows beyond the list are
    // turned away first.
    if (!list || col != 1 || row < 1 || row > list->Count()) return;
    const std::string units = g.textMatrix(row, 1);
    list->Units[static_cast<std::size_t>(row)] = units;
    CHK_DB.setValue(0);
    if (kind_ != 24) return;
    // The cost report shows one unit per family: the family's other entries follow.
    const int family = ui::ToInt(g.cell(ui::CellProp::Data, row, 0));
    for (std::int16_t i = 1; i <= list->Count(); ++i) {
      const COutputParam* p = OUTPUT::FindOutputParam(kind_, list->Params[static_cast<std::size_t>(i)]);
      if (!p || p->UnitType != family) continue;
      list->Units[static_cast<std::size_t>(i)] = units;
      if (i < g.rows()) g.setTextMatrix(i, 1, units);
    }
  };
  VSC_ReorderShowParams.Change = [this] { OnReorder(); };
  GRD_OutputTypeParamsShown.dragRows = true;
  GRD_OutputTypeParamsShown.AfterMoveRow = [this](int from, int to) { OnParameterRowDragged(from, to); };
  // Keeps the bar's value equal to the current row. OnReorder depends on this, as it reads the
  // direction of a move from the difference between the two.
  GRD_OutputTypeParamsShown.RowColChange = [this] { SetReorderBar(GRD_OutputTypeParamsShown.row()); };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] {
    this->backend().services().showHelp(kOutputControlHelp);
    if (BTN_OK.effectivelyVisible() && BTN_OK.effectivelyEnabled()) BTN_OK.setFocus();
  };
  QueryUnload = [this](int mode, bool& cancel) {
    const bool trace = GLOBAL::DebugLevel == 2;
    if (trace) CommonFiles::WriteDebugLog("  Beginning OutputPref QueryUnload, mode =" + std::to_string(mode));
    // Closing from the control menu counts as Cancel: this request is refused, and OnCancel
    // restores the settings and unloads the form itself.
    if (mode == ui::FromControlMenu) {
      cancel = true;
      OnCancel();
    }
    if (trace) CommonFiles::WriteDebugLog("  Leaving OutputPref QueryUnload");
  };
  Unload = [this](bool&) {
    const bool trace = GLOBAL::DebugLevel == 2;
    if (trace) CommonFiles::WriteDebugLog("  Beginning OutputPref Form_Unload");
    if (main_) this->backend().services().bringToFront(*main_);
    if (trace) CommonFiles::WriteDebugLog("  Leaving OutputPref Form_Unload");
  };
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
      // The key is zeroed once handled, so that it is not processed further as ordinary input.
      key = 0;
      WORKMOD::RunWindowsCalculator();
    } else if (key == ui::Key::F1) {
      key = 0;
      BTN_Help.Click();
    }
  };
  TXT_Title.Change = [this] {
    const std::string text = TXT_Title.text();
    // Text of 100 characters or fewer is left alone, so a Change raised by the shortening below
    // ends here.
    if (text.size() <= 100) return;
    COMMON::Beep();
    COMMON::ShowMessageBox("Titles are allowed a maximum of 100 characters.", COMMON::kMsgInformation);
    // The character just typed is dropped; text pasted beyond the limit is cut.
    const int caret = TXT_Title.selStart;
    if (caret >= 1 && caret <= 100) {
      const auto p = static_cast<std::size_t>(caret);
      // With 101 characters and the caret at 5, the fifth character was just typed: the first 4
      // are kept, the fifth is skipped and the next 96 follow, giving 100. Removing it at the
      // caret preserves the end of the title, which a plain cut would lose.
      TXT_Title.setText(text.substr(0, p - 1) + text.substr(p, 101 - p));
      TXT_Title.selStart = caret - 1;
    } else {
      TXT_Title.setText(text.substr(0, 100));
    }
    TXT_Title.selLength = 0;
  };
}

// Offers the model's title when the box is blank or already holds that title, comparing without
// regard to case. Any other text counts as the user's own and is left as it is, which matters
// because this runs at every activation of the form.
void OutputPreferenceForm::ActivateTitle() {
  const std::string defaultTitle = OUTPUT::GetModelTitleText();
  if (CommonControls::FindTabIndexByCaption(TAB_Output, "General", false, true) < 0) return;
  const std::string typed = CommonStrings::TrimBlanks(TXT_Title.text());
  if (!typed.empty() && PrefLower(typed) != PrefLower(defaultTitle)) return;
  TXT_Title.setText(defaultTitle);
  TXT_Title.selectAll();
  if (TXT_Title.effectivelyVisible() && TXT_Title.effectivelyEnabled()) TXT_Title.setFocus();
}

// Prepares the form in a fixed order: copy the settings, build the tabs, fill the controls, then
// show the first table. loading_ stays true throughout, so handlers that test it ignore the values
// set here.
void OutputPreferenceForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  // Has to come before the controls are filled, because showing a table can already write default
  // units into its list. A later copy would make Cancel keep those changes.
  saved_ = COMPDATA::OutputControl;
  loading_ = true;
  for (int i = 0; i < 4; ++i) CHK_OutputFilter[i].setValue(1);
  const bool heat = OUTPUT::IsHeatTransferModel(), slurry = WORKMOD::GetSlurryModelMode() == 2;
  // The slurry headers are set before any table is filled, so the lists are built from the updated
  // catalogues.
  if (slurry) {
    OUTPUT::SetSlurryParamHeaders(COMPDATA::SlurryParams);
    OUTPUT::SetSlurryParamHeaders(COMPDATA::SlurryTransientParams);
  }
  for (const OutputTableTab& t : kOutputTableTabs) {
    if (t.kind == 25 && !heat) continue;
    if ((t.kind == 27 || t.kind == 38) && !slurry) continue;
    // The kind travels in the tab key: kind 21 gives "ot21", which OnTableClick takes apart again.
    TBS_OutputType.add("ot" + std::to_string(t.kind), t.caption);
  }
  // Fifteen table tabs and more take two rows.
  TBS_OutputType.rows = TBS_OutputType.count() >= 15 ? 2 : 1;
  BTN_AppDefaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " &Default");
  // Both lists hold element numbers counted from 1. The loops stop at the shorter of the model's
  // count and the vector's size, and skip empty slots and elements not marked for output.
  shownPipes_.clear();
  shownJcts_.clear();
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i)
    if (GLOBAL::PipeList[static_cast<std::size_t>(i)] && GLOBAL::PipeList[static_cast<std::size_t>(i)]->ShowInOutput)
      shownPipes_.push_back(i);
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i)
    if (GLOBAL::JctList[static_cast<std::size_t>(i)] && GLOBAL::JctList[static_cast<std::size_t>(i)]->ShowInOutput)
      shownJcts_.push_back(i);
  FillScenarioGrid();
  LoadControls(true);
  OPT_DisplayPipes[0].setValue(true);
  OPT_DisplayJcts[0].setValue(true);
  FillShowLists(true);
  FillShowLists(false);
  Junction::FillJctListBox(LST_JctListUp, 0);
  Junction::FillJctListBox(LST_JctListDown, 0);
  CMB_Parameters.setListIndex(0);
  OnDeltaParameterChosen();
  TBS_OutputType.select(1);
  // Called directly so that kind_ and the lists are set for the first tab, whether or not
  // selecting it in code raises Click.
  OnTableClick();
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  // The base scenario has no parent to take settings from.
  if (manager == nullptr || manager->CurrentNumber() <= 1) {
    PIC_ButtonImage.setVisible(false);
    BTN_SameAsParent.setEnabled(false);
  }
  loading_ = false;
}



// Makes the selected tab the current table. Methods that edit a list look it up through kind_, so
// kind_ must be set before the lists are filled.
void OutputPreferenceForm::OnTableClick() {
  const int selected = TBS_OutputType.selectedIndex();
  if (selected < 1) return;
  GRD_OutputTypeParamsShown.setRow(0);
  const std::string& key = TBS_OutputType.tab(selected).key;
  // Skips the two letters of the key, so "ot21" gives 21. The min keeps the pointer inside a key
  // shorter than two characters, for which atoi then returns 0.
  kind_ = std::atoi(key.c_str() + std::min<std::size_t>(2, key.size()));
  FillTableLists(kind_);
  ShowParamDescription(0);
}

// Decides by words in the name whether a parameter is offered. Each location word found needs its
// own box checked, so a name with both "inlet" and "outlet" is hidden as soon as either box is
// off. The fourth box governs names with none of the three words; a name such as "Velocity Inlet"
// passes with the first box checked even when the fourth is off.
bool OutputPreferenceForm::PassesLocationFilter(const std::string& name) {
  const std::string lower = PrefLower(name);
  const char* const words[] = {"inlet", "outlet", "average"};
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    if (lower.find(words[i]) == std::string::npos) continue;
    if (CHK_OutputFilter[i].value() == 0) return false;
    any = true;
  }
  return CHK_OutputFilter[3].value() == 1 || any;
}

// Offers one catalogue parameter in the flat list and, for pipes and junctions, in the category
// tree too. A negative display status or group keeps it out of both, and the location filters
// apply to kinds 1 and 2 only.
void OutputPreferenceForm::AddAvailableParameter(std::int32_t kind, const COutputParam& param) {
  if (param.DisplayStatus < 0 || param.OutputGroup < 0) return;
  if ((kind == 1 || kind == 2) && !PassesLocationFilter(param.OutputCtrlName)) return;
  const int at = LST_OutputTypeParameters.addItem(param.OutputCtrlName);
  // OnAdd reads the ID back from the item data, so the position in the list box need not match the
  // catalogue's, which filtering shifts.
  LST_OutputTypeParameters.setItemData(at, param.ID);
  if (kind == 1 || kind == 2) {
    const std::string category = OUTPUT::GetParamCategoryName(static_cast<std::int16_t>(param.OutputGroup));
    // The category roots must already be in the tree. A parameter whose category has no root still
    // appears in the flat list.
    if (TVW_OutputTypeParameters.node(category) != nullptr)
      TVW_OutputTypeParameters.add(category, ui::NodeRelation::Child, "P" + std::to_string(param.ID), param.OutputCtrlName);
  }
}

// Shows one list entry as a grid row and returns that row, or 0 when the entry is not in the list.
// It is more than display: a missing unit is settled here and written back to the list. The entry
// must therefore be in the list before this is called.
int OutputPreferenceForm::AddShownParameterRow(std::int16_t entry, const COutputParam& param, int at) {
  OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind_);
  if (!list || entry < 1 || entry > list->Count()) return 0;
  // A reference, so the assignments below change the stored unit and not a copy.
  std::string& units = list->Units[static_cast<std::size_t>(entry)];
  int family = param.UnitType;
  if (!param.UsesUnits) {
    units = "None";
    // From here on -1 stands for "no units": the unit cell stays blank, gets no drop-down picture
    // and refuses editing, although the list itself stores "None".
    family = -1;
  } else if (!PrefUnitsSpecified(units) && family >= 0 &&
             family < static_cast<int>(COMPDATA::InputPrefs.PreferredUnits.size())) {
    units = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
  }
  ui::FlexGrid& g = GRD_OutputTypeParamsShown;
  // With a header and three entries the grid has 4 rows: a position of 2 inserts before the
  // present row 2, while 4, or 0, appends and yields row 4.
  const bool append = at <= 0 || at >= g.rows();
  g.addItem(param.OutputCtrlName + "\t" + (family == -1 ? std::string() : units), append ? -1 : at);
  const int row = append ? g.rows() - 1 : at;
  g.setRowData(row, static_cast<std::int32_t>(list->Params[static_cast<std::size_t>(entry)]));
  g.setCell(ui::CellProp::Data, row, 0, static_cast<std::int32_t>(family));
  g.setCell(ui::CellProp::Data, row, 1, static_cast<std::int32_t>(family == -1 ? 0 : 1));
  if (family != -1) {
    g.setCell(ui::CellProp::Picture, row, 1, std::string(CommonControls::kComboPicture));
    g.setCell(ui::CellProp::PictureAlignment, row, 1, static_cast<std::int32_t>(ui::AlignRightCenter));
  }
  return row;
}

// Rebuilds both sides for one table from its catalogue and its chosen list. The category roots go
// in before the parameters, because AddAvailableParameter attaches a tree node only under an
// existing root. If the kind has no catalogue or no list, both sides are left empty.
void OutputPreferenceForm::FillTableLists(std::int32_t kind) {
  LST_OutputTypeParameters.clear();
  ui::FlexGrid& g = GRD_OutputTypeParamsShown;
  // Cutting the grid to one row keeps the header and removes the previous table's entries.
  g.setRows(1);
  g.setTextMatrix(0, 0, "Parameter");
  g.setTextMatrix(0, 1, kind == 24 ? "Table Units" : "Units");
  TVW_OutputTypeParameters.clear();
  // An insertion row belongs to the table it was marked in; carried over, it would point at an
  // unrelated entry of the next one.
  insertRow_ = 0;
  const bool categorized = kind == 1 || kind == 2;
  TAB_OutputTypeParameters.setTabVisible(1, categorized);
  if (!categorized && TAB_OutputTypeParameters.tab() == 1) TAB_OutputTypeParameters.setTab(0);
  const std::vector<COutputParam>* catalogue = OUTPUT::OutputParamsOfKind(kind);
  OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind);
  if (!catalogue || !list) return;
  if (categorized) {
    // One root node per category in use, sorted by name.
    std::vector<std::string> names;
    for (std::int16_t category = 1; category <= 12; ++category) {
      // Catalogue slot 0 is skipped, as in the fill loop below. The location filters are not
      // consulted, so a category can appear with nothing under it.
      const bool used = std::any_of(catalogue->begin() + 1, catalogue->end(), [category](const COutputParam& p) {
        return p.OutputGroup == category && p.DisplayStatus >= 0;
      });
      const std::string name = OUTPUT::GetParamCategoryName(category);
      if (used && !name.empty()) names.push_back(name);
    }
    std::stable_sort(names.begin(), names.end());
    for (const std::string& name : names) TVW_OutputTypeParameters.add("", ui::NodeRelation::Last, name, name);
  }
  for (std::size_t id = 1; id < catalogue->size(); ++id) AddAvailableParameter(kind, (*catalogue)[id]);
  // The parameters under each category in name order.
  for (ui::TreeView::Node* root : std::vector<ui::TreeView::Node*>(TVW_OutputTypeParameters.roots())) {
    // The children are copied out first, since removing nodes changes the very collection being
    // read. They are then removed and added again in sorted order under their old keys. Equal
    // texts are ordered by key, compared as text, so "P10" comes before "P9".
    std::vector<std::pair<std::string, std::string>> children;  // text, key
    for (const ui::TreeView::Node* child : root->children) children.emplace_back(child->text, child->key);
    std::stable_sort(children.begin(), children.end());
    const std::string category = root->key;
    for (const auto& [text, key] : children) TVW_OutputTypeParameters.remove(key);
    for (const auto& [text, key] : children) TVW_OutputTypeParameters.add(category, ui::NodeRelation::Child, key, text);
  }
  for (std::int16_t i = 1; i <= list->Count(); ++i)
    if (const COutputParam* p = OUTPUT::FindOutputParam(kind, list->Params[static_cast<std::size_t>(i)]))
      AddShownParameterRow(i, *p);
  // The reorder bar spans the shown rows; the list tab comes to the front with nothing selected,
  // and the location filters belong to the pipe and junction tables only.
  SetReorderBar(1);
  if (TAB_OutputTypeParameters.tab() != 0) TAB_OutputTypeParameters.setTab(0);
  for (int i = 0; i < LST_OutputTypeParameters.listCount(); ++i) LST_OutputTypeParameters.setSelected(i, false);
  for (int i = 0; i < 4; ++i) CHK_OutputFilter[i].setVisible(categorized);
}

// Adds the selected available parameters to the list and the grid together, either after the
// insertion row or at the end. The check for a selection comes first, so an empty request leaves
// CHK_DB and the list untouched.
void OutputPreferenceForm::OnAdd() {
  OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind_);
  if (!list) return;
  bool anySelected = false;
  for (int i = 0; i < LST_OutputTypeParameters.listCount() && !anySelected; ++i) {
    anySelected = LST_OutputTypeParameters.selected(i);
  }
  if (!anySelected) {
    COMMON::ShowMessageBox("No parameters are selected for adding.", COMMON::kMsgInformation);
    return;
  }
  // A changed selection no longer follows the database's format.
  CHK_DB.setValue(0);
  // The unit a new money column of the cost report takes: that of the first money column, else
  // the preferred money unit.
  constexpr std::int16_t kMoneyFamily = 20;
  const auto moneyUnits = [&]() -> std::string {
    for (std::int16_t i = 1; i <= list->Count(); ++i) {
      const COutputParam* q = OUTPUT::FindOutputParam(kind_, list->Params[static_cast<std::size_t>(i)]);
      if (q && q->UnitType == kMoneyFamily) return list->Units[static_cast<std::size_t>(i)];
    }
    const auto& preferred = COMPDATA::InputPrefs.PreferredUnits;
    return static_cast<std::size_t>(kMoneyFamily) < preferred.size() ? preferred[kMoneyFamily] : std::string();
  };
  bool any = false, stopped = false;
  // Moves down with each insertion so that several parameters keep their order: with row 2 marked,
  // the first goes to row 3 and the second to row 4.
  int lastRow = 0, after = insertRow_;
  for (int i = 0; i < LST_OutputTypeParameters.listCount() && !stopped; ++i) {
    if (!LST_OutputTypeParameters.selected(i)) continue;
    const std::int16_t id = static_cast<std::int16_t>(LST_OutputTypeParameters.itemData(i));
    const COutputParam* p = OUTPUT::FindOutputParam(kind_, id);
    if (!p) continue;
    std::string units;
    if (kind_ == 24) {
      // Only the cost report refuses a repeat; other tables accept the same parameter more than
      // once. Parameters added earlier in this loop stay, and the loop ends at the repeat, leaving
      // the rest selected.
      if (FindListed(*list, id)) {
        COMMON::ShowMessageBox("Cost Report parameters can only be added once.", COMMON::kMsgExclamation);
        stopped = true;
        continue;
      }
      if (p->UnitType == kMoneyFamily && p->UsesUnits) units = moneyUnits();
    }
    LST_OutputTypeParameters.setSelected(i, false);
    any = true;
    // After the insertion row, or at the end.
    if (after >= 1 && after <= list->Count()) {
      const auto at = static_cast<std::ptrdiff_t>(after + 1);
      // Params, Units and Columns are parallel, so an insertion has to be made in all three at the
      // same index. Slot 0 is no entry, which makes after + 1 the index right behind the insertion
      // row.
      list->Params.insert(list->Params.begin() + at, id);
      list->Units.insert(list->Units.begin() + at, units);
      list->Columns.insert(list->Columns.begin() + at, 0);
      lastRow = AddShownParameterRow(static_cast<std::int16_t>(after + 1), *p, after + 1);
      after = lastRow;
    } else {
      // The unit may still be empty here. AddShownParameterRow then fills in the family's
      // preferred unit, or "None" for a parameter without units.
      list->Add(id, units);
      lastRow = AddShownParameterRow(list->Count(), *p);
    }
  }
  if (!any) {
    // When a repeated cost parameter stopped the loop, the user has already been told why, so a
    // second message is held back.
    if (!stopped) COMMON::ShowMessageBox("No parameters were selected to Add.", COMMON::kMsgInformation);
    return;
  }
  MarkInsertionRow(false);
  GRD_OutputTypeParamsShown.setRow(lastRow > 0 ? lastRow : GRD_OutputTypeParamsShown.rows() - 1);
  SetReorderBar(GRD_OutputTypeParamsShown.row());
}

// Removes the current grid row and the list entry with the same number. The row is checked against
// both the grid and the list, because either one being shorter would make the removal reach past
// its end.
void OutputPreferenceForm::OnRemove() {
  ui::FlexGrid& g = GRD_OutputTypeParamsShown;
  OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind_);
  const int row = g.row();
  if (!list || row < 1 || row >= g.rows() || row > list->Count()) {
    COMMON::ShowMessageBox("No parameters are selected for removing.", COMMON::kMsgInformation);
    return;
  }
  CHK_DB.setValue(0);
  g.removeItem(row);
  const auto at = static_cast<std::ptrdiff_t>(row);
  // All three vectors lose the same index; leaving one out would pair later parameters with their
  // neighbour's units or column.
  list->Params.erase(list->Params.begin() + at);
  list->Units.erase(list->Units.begin() + at);
  list->Columns.erase(list->Columns.begin() + at);
}

void OutputPreferenceForm::OnClearAll() {
  const int answer = COMMON::ShowMessageBox("Are you sure you want to remove all output parameters?",
                                            COMMON::kMsgQuestion | 4 | 256);
  // Any answer other than 6 leaves the list and the grid as they were.
  if (answer != 6) return;
  if (OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind_)) list->Clear();
  GRD_OutputTypeParamsShown.setRows(1);
}

// Brings the time displays up to date before the results are drawn again, then rearranges the
// output window if there is one. A minimized output window is restored so that the new results can
// be seen.
void OutputPreferenceForm::ShowResultsUnderNewPreferences() {
  OUTPUT::SetTimeDisplayFormat();
  OUTPUT::SetTimeStepToolTip(3);
  OUTPUT::SetTimeFormatString();
  OUTPUT::ShowCurrentTimeLabel(3);
  bool scenarioSwitch = false, newRunResults = false, fullRefresh = true;
  std::int32_t step = -1;
  SOLVMOD::ViewResults(scenarioSwitch, newRunResults, fullRefresh, step);
  if (OutputForm* out = OutputForm::Instance()) {
    out->ArrangePanes();
    GRAPHICS::ResetOutputDisplays();
    if (out->windowState() == ui::WindowState::Minimized) out->setWindowState(ui::WindowState::Normal);
  }
}

// Stores the controls before anything else, since the branch on ResultsShown and the redraw rely
// on the stored settings. Shown results are redrawn; otherwise the scenario results are cleared.
// In both cases the data is marked as unsaved.
void OutputPreferenceForm::OnOK() {
  ui::HourglassGuard hourglass(backend().services());
  OutputControlData& oc = COMPDATA::OutputControl;
  StoreControls(true);
  if (main_) main_->SetCheckList_Status(1, !TXT_Title.text().empty());
  if (!oc.ResultsShown) {
    bool cancelled = false;
    GRAPHICS::ClearScenarioResults(0, false, false, cancelled, true);
  } else {
    ShowResultsUnderNewPreferences();
  }
  GLOBAL::DataSaved = false;
  unload();
}

// Restores the settings as a whole, because list edits were written as they were made and there is
// no record of single changes to undo.
void OutputPreferenceForm::OnCancel() {
  COMPDATA::OutputControl = saved_;
  unload();
}

// Fits the bar to the rows now in the grid and places it without moving a parameter: reorderOn_ is
// off while the value is set, so a Change raised by it is ignored by OnReorder. An empty grid
// still gets the range 1 to 1.
void OutputPreferenceForm::SetReorderBar(int value) {
  reorderOn_ = false;
  VSC_ReorderShowParams.min = 1;
  VSC_ReorderShowParams.max = std::max(1, GRD_OutputTypeParamsShown.rows() - 1);
  VSC_ReorderShowParams.setValue(value);
  reorderOn_ = true;
}

// Moves an entry so that it ends at index to, whichever way it travels. With entries A B C D,
// moving 2 to 4 first removes B and then inserts it at 4, giving A C D B; moving 4 to 2 gives A D
// B C. Returns false, with nothing changed, for equal or out-of-range positions.
bool OutputPreferenceForm::MoveListEntry(int from, int to) {
  OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind_);
  if (!list || from == to || from < 1 || to < 1 || from > list->Count() || to > list->Count()) return false;
  // The item is copied out before the erase, which would otherwise destroy it. The same step runs
  // on all three vectors to keep them parallel.
  auto move = [from, to](auto& v) {
    auto item = v[static_cast<std::size_t>(from)];
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, item);
  };
  move(list->Params);
  move(list->Units);
  move(list->Columns);
  return true;
}

// Moves list entry and grid row together, for callers that have not yet touched the grid. After a
// drag the grid has already moved its row, so that path calls MoveListEntry alone.
void OutputPreferenceForm::MoveTableParameter(int from, int to) {
  if (MoveListEntry(from, to) && from < GRD_OutputTypeParamsShown.rows() && to < GRD_OutputTypeParamsShown.rows())
    GRD_OutputTypeParamsShown.moveRow(from, to);
}

// Lets the list follow a row the grid has already moved, then makes the dropped row current and
// sets the bar to it.
void OutputPreferenceForm::OnParameterRowDragged(int from, int to) {
  ui::FlexGrid& g = GRD_OutputTypeParamsShown;
  // The editing state and row are read before the edit is cancelled and the selection moves, since
  // both would be lost afterwards.
  const bool wasEditing = g.editing();
  const int editedRow = g.row();
  if (!MoveListEntry(from, to)) return;
  if (wasEditing) {
    // A units edit under way is dropped: the edited row shows the units of the entry now there.
    g.cancelEdit();
    const OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind_);
    if (list && editedRow >= 1 && editedRow <= list->Count() && editedRow < g.rows())
      g.setTextMatrix(editedRow, 1, list->Units[static_cast<std::size_t>(editedRow)]);
  }
  g.select(to, 0);
  SetReorderBar(g.row());
}

// Turns a change of the bar into a move of the current row by one place. The bar normally stands
// at the current row, so only the direction of the change matters: from row 3, a value of 2 moves
// the parameter to row 2, and a jump straight to 1 does the same.
void OutputPreferenceForm::OnReorder() {
  ui::FlexGrid& g = GRD_OutputTypeParamsShown;
  if (loading_ || !reorderOn_ || g.rows() < 2) return;
  const int row = g.row();
  if (row < 1) return;
  CHK_DB.setValue(0);
  const int target = VSC_ReorderShowParams.value() < row ? row - 1 : row + 1;
  if (target >= 1 && target < g.rows()) {
    MoveTableParameter(row, target);
    g.setRow(target);
  }
  // Also run when the target was out of range, so the bar returns to the current row and the next
  // change is again measured from there.
  SetReorderBar(g.row());
}
