/*
 * Edits the goal seek variables and goals as text in two grids, with the search settings on a page
 * of their own. Loading turns the manager's entries into rows and remembers the search record and
 * the applied flags. OK checks the rows, asks about clearing results, and rebuilds the manager's
 * lists from the grids; Cancel drops the grids and puts the remembered values back. A row keeps
 * its entry's ID as row data, with 0 for a new row. Objects are known by number, and "(*)" marks
 * one that another scenario holds but the current one does not.
 */
#include "windows/optimization/VRKForm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/COMPDATA_Prefs.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "common/CTagNode.h"
#include "common/CTagRegister.h"
#include "model/CGroupManager.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CRawDataSet.h"
#include "model/GRAPHICS_Clear.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptimizationNames.h"
#include "model/pipes/CPipe.h"
#include "optimization/VrkGoalParameterNames.h"
#include "output/INPUTMOD.h"
#include "optimization/VrkParameterNames.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "windows/optimization/OptimizationWindowSupport.h"
#include "windows/optimization/VRKOptControlForm.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

constexpr int kHelpTopic = 4001;
// Stands in a link or table cell that names nothing. The edit and store code compares with this
// text; the manager itself keeps a link of 0 or the table name "None".
const char* const kNone = "(None)";

using OptimizationWindows::JctAt;
using OptimizationWindows::PipeAt;
// Goals and variables hold numbers while the model's lists are by index, so the list is searched
// from 1. Empty slots are passed over and null means the current model has no such junction.
CJctCommon* JctByNumber(std::int16_t number) {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
    if (CJctCommon* jct = JctAt(j); jct && jct->Number() == number) return jct;
  return nullptr;
}
CPipe* PipeByNumber(std::int16_t number) {
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
    if (CPipe* pipe = PipeAt(p); pipe && pipe->Number() == number) return pipe;
  return nullptr;
}

// The index of the pipe or junction of a number in the working model; 0 when there is none.
std::int16_t IndexByNumber(bool pipe, std::int16_t number) {
  // The lists start at 1, which leaves 0 free to mean not found.
  const std::int16_t count = pipe ? GLOBAL::NumPipes : GLOBAL::NumJcts;
  for (std::int16_t i = 1; i <= count; ++i) {
    if (pipe ? (PipeAt(i) && PipeAt(i)->Number() == number) : (JctAt(i) && JctAt(i)->Number() == number)) return i;
  }
  return 0;
}

// Cells are compared with each other as text, for links and for duplicates, so the grids and the
// choice lists must build an object's text in this one way.
std::string JctText(const CJctCommon& jct) { return jct.NumberAndName(true, 3, false); }
std::string PipeText(const CPipe& pipe) { return pipe.NumberAndName(true, 3, false); }

// The number of an object text: "J12   (Tank)" and "P3" give 12 and 3; 0 when there is none.
std::int16_t NumberOfText(const std::string& text) {
  std::string t = text;
  // Cut at the bracket first, so digits in a name do not disturb the number, and then the leading
  // letter is dropped: "J7   (*)" becomes "J7" and then 7. Text shorter than two characters gives
  // 0.
  const std::size_t paren = t.find('(');
  if (paren != std::string::npos) t = t.substr(0, paren);
  t = CommonStrings::TrimBlanks(t);
  if (t.size() < 2) return 0;
  return CommonNumbers::ParseIntegerValue(t.substr(1));
}

// The grid takes its choices as one text divided by bars: "Pipe" and "Tank" give "Pipe|Tank". No
// items give an empty text.
std::string Joined(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "" : "|") + item;
  return list;
}

std::string NumberText(float value) { return CommonStrings::VariantToText(value); }

std::string PreferredUnit(std::int16_t family) {
  // A family outside the table, such as a negative one for a parameter without units, gives
  // "None". Otherwise the user's preferred unit is taken, or the unit system's default when none
  // is specified.
  if (family < 0 || family >= Units::kNumFamilies) return "None";
  const std::string& unit = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
  return CommonStrings::IsTextSpecified(unit) ? unit : Units::GetDefaultUnit(family, COMPDATA::InputPrefs.UnitSystem);
}

}  // namespace

VRKForm::VRKForm(ui::Backend& backend) : Form(backend, "VRKForm", "Goal Seek and Control Manager") {
  // The form sees keys before its controls do, so F1 and Ctrl+K also work while a grid or text box
  // has the focus.
  keyPreview = true;
  using namespace ui::lay;
  for (ui::Frame* f : {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3}) f->border = false;
  GRD_Variables.editable = ui::EditKeyMouse;
  GRD_Goals.editable = ui::EditKeyMouse;
  LBL_Description.wordWrap = true;
  FRM_TabFolder0.setLayout(Column({ui::Layout(GRD_Variables).minWidth(11000).grow(),
                                   Row({BTN_NewVariable, BTN_DuplicateVariable, BTN_DeleteVariable, BTN_DeleteAllVariables,
                                        Stretch(), BTN_SelectGridVariable[0], BTN_SelectGridVariable[1],
                                        BTN_SelectGridVariable[2]}),
                                   Row({OPT_DisplayVariables[0], OPT_DisplayVariables[1], Stretch()}), LBL_VariableInfo}));
  FRM_TabFolder1.setLayout(Column({ui::Layout(GRD_Goals).minWidth(11000).grow(),
                                   Row({BTN_NewGoal, BTN_DuplicateGoal, BTN_DeleteGoal, BTN_DeleteAllGoals, Stretch(),
                                        BTN_SelectGridGoal[0], BTN_SelectGridGoal[1], BTN_SelectGridGoal[2]}),
                                   Row({OPT_DisplayGoals[0], OPT_DisplayGoals[1], Stretch()}), LBL_GoalInfo}));
  FRM_TabFolder2.setLayout(Column({Stretch()}));
  FRM_Scaling.setLayout(Grid({{LBL_ObjScaledValue, TXT_ObjScaledValue}, {LBL_DVScaledValue, TXT_DVScaledValue}}));
  FRM_Weighting.setLayout(Column({OPT_GoalWeighting[0], OPT_GoalWeighting[1], OPT_GoalWeighting[2], LBL_GoalWeighting}));
  FRM_TabFolder3.setLayout(Column({Row({Column({Search.FRM_Iterations, Search.FRM_HardConvergence, Search.FRM_Gradient}),
                                        Column({FRM_Scaling, FRM_Weighting, Debug.FRM_Print, Stretch()})}),
                                   ui::Layout(LBL_Description).minWidth(6000), Row({BTN_Defaults, BTN_UserDefault, BTN_SetAsDefault, BTN_SearchMethod, Stretch()})}));
  ui::Frame* frames[] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  for (int t = 0; t < 4; ++t) TAB_Specs.page(t).setLayout(Column({ui::Layout(*frames[t]).grow()}));
  setLayout(Column({ui::Layout(TAB_Specs).grow(), Buttons({BTN_SameAsParent, BTN_OK, BTN_Cancel, BTN_Help})}));

  // The number is the entry's place in the search record: 17, 21 and 24 are the same numbers that
  // ShowSearchControl and StoreSearchControl use for these controls.
  const auto describe = [this](std::int16_t line) {
    LBL_Description.setCaption(OptimizationWindows::EntryDescription(Optimization::VrkSearchControl, line, false));
  };
  Search.DescribeWith(describe);
  Debug.DescribeWith(describe);
  TXT_ObjScaledValue.MouseDown = [describe](int, int, ui::Twips, ui::Twips) { describe(17); };
  TXT_DVScaledValue.MouseDown = [describe](int, int, ui::Twips, ui::Twips) { describe(21); };

  ui::Band& band = ABR_Local.addBand("Same As Parent", ui::BandType::Popup);
  const char* const tools[] = {"Variables", "Goals", "Numerical Control", "All Parameters"};
  // The tool numbers 1 to 4 are what CopyFromParent receives, with 4 for everything, so the order
  // of the names matters.
  for (int i = 0; i < 4; ++i) {
    ABR_Local.addTool(i + 1, tools[i]);
    band.tools.push_back(i + 1);
  }
  ABR_Local.setVisible(false);
  ABR_Local.Click = [this](ui::Tool& tool) { CopyFromParent(tool.id); };
  BTN_SameAsParent.Click = [this] {
    if (BTN_SameAsParent.enabled())
      CommonControls::ShowPopupMenuAtPoint(*this, ABR_Local, BTN_SameAsParent.left(),
                                           BTN_SameAsParent.top() + BTN_SameAsParent.height(), 0);
  };

  Load = [this] { OnLoad(); };
  TAB_Specs.Click = [this](int previous) {
    OptimizationWindows::EnableShownPage({&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3}, previous,
                                         TAB_Specs.tab());
  };
  // The notes below the grids depend on whether there are rows, so each handler that adds or
  // deletes rows refreshes them.
  BTN_NewVariable.Click = [this] {
    AddVariableRow();
    ShowRowNotes();
  };
  BTN_NewGoal.Click = [this] {
    AddGoalRow();
    ShowRowNotes();
  };
  BTN_DuplicateVariable.Click = [this] {
    Duplicate(GRD_Variables, false);
    ShowRowNotes();
  };
  BTN_DuplicateGoal.Click = [this] {
    Duplicate(GRD_Goals, true);
    ShowRowNotes();
  };
  BTN_DeleteVariable.Click = [this] {
    DeleteRow(GRD_Variables);
    ShowRowNotes();
  };
  BTN_DeleteGoal.Click = [this] {
    DeleteRow(GRD_Goals);
    ShowRowNotes();
  };
  BTN_DeleteAllVariables.Click = [this] {
    DeleteAll(GRD_Variables, "Delete all variables?");
    ShowRowNotes();
  };
  BTN_DeleteAllGoals.Click = [this] {
    DeleteAll(GRD_Goals, "Delete all goals?");
    ShowRowNotes();
  };
  // Mode 0 ticks each row, 1 clears it and 2 reverses it. Apply is the same column in both grids,
  // so kVApply serves the goals as well.
  const auto select = [](ui::FlexGrid& g, int mode) {
    for (int r = 1; r < g.rows(); ++r) {
      const bool on = g.cellChecked(r, kVApply) == ui::CheckChecked;
      const bool next = mode == 0 ? true : mode == 1 ? false : !on;
      g.setCell(ui::CellProp::Checked, r, kVApply, next ? ui::CheckChecked : ui::CheckUnchecked);
    }
  };
  BTN_SelectGridVariable.Click = [this, select](int i) { select(GRD_Variables, i); };
  BTN_SelectGridGoal.Click = [this, select](int i) { select(GRD_Goals, i); };
  // Mode 1 hides the rows that are not ticked and mode 0 shows them again. The ticks are read at
  // the moment of the call, so a row unticked later stays visible until this runs again.
  const auto display = [](ui::FlexGrid& g, int mode) {
    for (int r = 1; r < g.rows(); ++r) g.setRowHidden(r, mode == 1 && g.cellChecked(r, kVApply) != ui::CheckChecked);
  };
  OPT_DisplayVariables.Click = [this, display](int i) { display(GRD_Variables, i); };
  OPT_DisplayGoals.Click = [this, display](int i) { display(GRD_Goals, i); };
  // Factors of one's own are entered in the goals' weighting column, which shows with its note.
  OPT_GoalWeighting.Click = [this, describe](int i) {
    GRD_Goals.setColHidden(kGWeight, i != 2);
    LBL_GoalWeighting.setVisible(i == 2);
    relayout();
    describe(24);
  };
  // The defaults are built in a record of their own and shown on the page. The live record takes
  // them over only when the page is stored.
  BTN_Defaults.Click = [this] {
    Optimization::OptControlData defaults;
    Optimization::InitOptimizationControl(defaults, false, true);
    ShowSearchControl(defaults);
    LBL_Description.setCaption("Description:");
  };
  BTN_SearchMethod.Click = [this] { OnSearchMethod(); };
  BTN_UserDefault.Click = [this] { OnUserDefault(); };
  GRD_Variables.DblClick = [this] { OpenRowObject(GRD_Variables, false); };
  GRD_Goals.DblClick = [this] { OpenRowObject(GRD_Goals, true); };
  // The right button shows a summary of the row's object; ShowRowPopup decides whether the place
  // clicked has one.
  GRD_Variables.MouseDown = [this](int button, int, ui::Twips x, ui::Twips y) {
    if (button == ui::RightButton) ShowRowPopup(GRD_Variables, false, x, y);
  };
  GRD_Goals.MouseDown = [this](int button, int, ui::Twips x, ui::Twips y) {
    if (button == ui::RightButton) ShowRowPopup(GRD_Goals, true, x, y);
  };
  BTN_SetAsDefault.Click = [this] { OnSetAsDefault(); };
  // The two edit events work as a pair: before an edit the choices are prepared and the old text
  // remembered, and after it the new text is compared with the old to see what must follow.
  GRD_Variables.BeforeEdit = [this](int r, int c, bool& cancel) { OnVariablesBeforeEdit(r, c, cancel); };
  GRD_Variables.AfterEdit = [this](int r, int c) { OnVariablesCloseUp(r, c); };
  GRD_Goals.BeforeEdit = [this](int r, int c, bool& cancel) { OnGoalsBeforeEdit(r, c, cancel); };
  GRD_Goals.AfterEdit = [this](int r, int c) { OnGoalsCloseUp(r, c); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  KeyDown = [](int& key, int shift) { OptimizationWindows::HandleWindowKeys(key, shift, kHelpTopic); };
  // Closing the window by its own button goes through OnCancel, so the saved flags and search
  // record are put back. OnCancel unloads from code, which passes this test, and the first close
  // request is then dropped.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && loaded()) {
      OnCancel();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

VRKForm::~VRKForm() = default;

void VRKForm::ShowManager(ui::Backend& backend, ui::Form* owner) {
  // OK and Cancel unload the window themselves, so the unload after the modal show applies only if
  // it is still loaded.
  auto f = std::make_unique<VRKForm>(backend);
  f->show(ui::Modal, owner);
  if (f->loaded()) f->unload();
}

// ---- loading ----

void VRKForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  BTN_Defaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " Default");
  // Matches the tab handler, which keeps only the shown page's frame enabled; the window starts on
  // the first page.
  FRM_TabFolder0.setEnabled(true);
  for (ui::Frame* f : {&FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3}) f->setEnabled(false);
  // This page has no controls, so its tab is hidden.
  TAB_Specs.setTabVisible(2, false);
  // The base scenario has no parent to copy from.
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  const CScenario* scenario = manager ? manager->ActiveScenario() : nullptr;
  BTN_SameAsParent.setEnabled(scenario != nullptr && !scenario->Parent.empty());
  // Numbers deleted from every scenario leave the registers; goals and variables on numbers no
  // scenario holds any more leave the manager.
  for (CTagRegister* reg : {COMPDATA::JctTagRegister.get(), COMPDATA::PipeTagRegister.get()})
    if (reg != nullptr) reg->CleanUpDeletedTags(false);
  GLOBAL::VrkManager.ClearAllUnusedTags();
  // The page reads entry numbers up to 24, so a record with fewer than 25 entries is set up before
  // it is used.
  if (Optimization::VrkSearchControl.GradientInfo.size() < 25)
    Optimization::InitOptimizationControl(Optimization::VrkSearchControl, true, true);
  // Copied after that set-up, so Cancel puts back a complete record.
  savedSearch_ = Optimization::VrkSearchControl;
  CvrkManager& m = GLOBAL::VrkManager;
  // The applied flags are saved by position, entry 1 at place 0. OnCancel puts them back in the
  // same way, which works because the manager's lists are rebuilt only on OK.
  savedVariableApply_.clear();
  savedGoalApply_.clear();
  for (std::int16_t i = 1; i <= m.NumVariables(); ++i) savedVariableApply_.push_back(m.VariableObj(i)->Apply);
  for (std::int16_t i = 1; i <= m.NumGoals(); ++i) savedGoalApply_.push_back(m.GoalObj(i)->Apply);

  // These lists hold indexes of present objects and not pointers. After sorting by number, the
  // first entry is the lowest number, which new rows take as their starting object.
  jcts_.clear();
  pipes_.clear();
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
    if (JctAt(j)) jcts_.push_back(j);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
    if (PipeAt(p)) pipes_.push_back(p);
  std::stable_sort(jcts_.begin(), jcts_.end(), [](std::int16_t a, std::int16_t b) { return JctAt(a)->Number() < JctAt(b)->Number(); });
  std::stable_sort(pipes_.begin(), pipes_.end(), [](std::int16_t a, std::int16_t b) { return PipeAt(a)->Number() < PipeAt(b)->Number(); });
  jctTypeNames_.clear();
  for (std::int16_t j : jcts_) {
    const std::int16_t type = JctAt(j)->JctType;
    // A negative result leaves the type out. Zero does not, because parameters are counted from 0
    // up to this number, so 0 still means one parameter.
    if (Optimization::GetNumVariableParameters(type) < 0) continue;
    const std::string name = COMPDATA::GetJctTypeName(type);
    if (std::find(jctTypeNames_.begin(), jctTypeNames_.end(), name) == jctTypeNames_.end()) jctTypeNames_.push_back(name);
  }
  std::sort(jctTypeNames_.begin(), jctTypeNames_.end());
  // Groups a goal may name: without subgroups; a maximum or minimum over pipes only or over
  // present junctions of one type, a sum over any pipes and junctions.
  maxMinGroups_.clear();
  sumGroups_.clear();
  for (int i = 1; i <= COMPDATA::GroupManager.NumGroups(); ++i) {
    const std::string name = COMPDATA::GroupManager.Group(i)->GroupName;
    const std::int16_t members = COMMON::ValidateGroupForGoal(static_cast<std::int16_t>(i), true);
    // A result of 0 or more is kept with the name as the kind of the members: 0 for pipes,
    // otherwise the junction type. It later decides which parameters the goal can choose.
    if (members >= 0) maxMinGroups_.emplace_back(name, members);
    const std::int16_t any = COMMON::ValidateGroupForGoal(static_cast<std::int16_t>(i), false);
    // Only these two answers bar a sum. Other negative ones bar just the maximum and minimum, for
    // which the members must be of one kind.
    if (any != -5 && any != -4) sumGroups_.push_back(name);
  }
  // Sorted so that the lists read in order and the first group, the starting choice for a group
  // goal, is the first by name.
  std::sort(maxMinGroups_.begin(), maxMinGroups_.end());
  std::sort(sumGroups_.begin(), sumGroups_.end());
  tableNames_.clear();
  for (std::int16_t t = 1; t <= GLOBAL::VrkManager.NumTransientTables(); ++t) {
    const CRawDataSet* table = GLOBAL::VrkManager.TransientTable(t);
    if (table != nullptr && CommonStrings::IsTextSpecified(table->RefKey)) tableNames_.push_back(table->RefKey);
  }

  ui::FlexGrid& v = GRD_Variables;
  v.setCols(9);
  // Only the heading row is left, so data rows start at 1 and the row count is the number of the
  // next row to add.
  v.setRows(1);
  // The headings must stand in the order of the column constants, since cells are filled and read
  // through those.
  const char* vHeaders[] = {"", "Apply", "Object Type", "Junction Type", "Junction Number\r\nand Name", "Variable\r\nParameter",
                            "Link To", "Lower Bound\r\n(Optional)", "Upper Bound\r\n(Optional)"};
  const ui::Twips vWidths[] = {400, 600, 1100, 1700, 1900, 1700, 1700, 1400, 1400};
  for (int c = 0; c < 9; ++c) {
    v.setTextMatrix(0, c, vHeaders[c]);
    v.setColWidth(c, vWidths[c]);
  }
  v.setRowHeight(0, 540);
  ui::FlexGrid& g = GRD_Goals;
  g.setCols(14);
  g.setRows(1);
  const char* gHeaders[] = {"", "Apply", "Goal Type", "Object\r\nType", "Goal\r\nParameter", "Criteria", "Goal\r\nValue",
                            "Goal\r\nUnits", "Object\r\n#1 ID", "Object #1\r\nLocation", "Object\r\n#2 ID",
                            "Object #2\r\nLocation", "Transient Table", "Weighting\r\nFactor"};
  const ui::Twips gWidths[] = {400, 600, 1000, 1400, 1700, 800, 800, 1000, 1700, 1000, 1700, 1000, 1400, 1000};
  for (int c = 0; c < 14; ++c) {
    g.setTextMatrix(0, c, gHeaders[c]);
    g.setColWidth(c, gWidths[c]);
  }
  g.setRowHeight(0, 540);
  // The table column is hidden but still filled and stored, so a goal's table name survives
  // opening the window and pressing OK.
  g.setColHidden(kGTable, true);
  // The rows are filled before the display options are set, as those work on the rows present at
  // that moment.
  FillVariables();
  FillGoals();
  ShowSearchControl(Optimization::VrkSearchControl);
  OPT_DisplayVariables[0].setValue(true);
  OPT_DisplayGoals[0].setValue(true);
  ShowRowNotes();
}

void VRKForm::ShowRowNotes() {
  LBL_VariableInfo.setVisible(GRD_Variables.rows() > 1);
  LBL_GoalInfo.setVisible(GRD_Goals.rows() > 1);
}

void VRKForm::FillVariables() {
  CvrkManager& m = GLOBAL::VrkManager;
  ui::FlexGrid& v = GRD_Variables;
  for (std::int16_t i = 1; i <= m.NumVariables(); ++i) {
    const CvrkVariable& var = *m.VariableObj(i);
    // A junction of another scenario shows by its number; one of no scenario is left out.
    const std::string jctText = ObjectText(false, var.ObjectTag);
    // Such a variable gets no row, and as OK rebuilds the manager from the rows, it is gone after
    // OK.
    if (jctText.empty()) continue;
    const CJctCommon* jct = JctByNumber(var.ObjectTag);
    // A present junction gives its own type. For one of another scenario the type stored with the
    // variable is the only source.
    const std::int16_t type = jct ? jct->JctType : var.ObjectType;
    const int r = v.rows();
    v.setRows(r + 1);
    // The ID is the tie to the manager's entry: StoreData gives it back to the rebuilt variable
    // and CopyFromParent finds the entry by it.
    v.setRowData(r, var.VariableID);
    v.setTextMatrix(r, 0, std::to_string(r));
    v.setCell(ui::CellProp::Checked, r, kVApply, var.Apply ? ui::CheckChecked : ui::CheckUnchecked);
    v.setTextMatrix(r, kVObject, "Junction");
    v.setTextMatrix(r, kVJctType, COMPDATA::GetJctTypeName(type));
    v.setTextMatrix(r, kVJct, jctText);
    v.setTextMatrix(r, kVParameter, Optimization::GetVariableParameterName(type, var.ParameterType));
    // A link of 0, or one to a junction that no scenario holds, shows as no link.
    const std::string link = var.LinkTag ? ObjectText(false, var.LinkTag) : std::string();
    v.setTextMatrix(r, kVLink, link.empty() ? kNone : link);
    // A bound that was not given is held as a special number and shows as blank; StoreData turns a
    // blank back into it.
    v.setTextMatrix(r, kVLower, COMMON::IsValuePresent(var.BoundLower) ? NumberText(var.BoundLower) : "");
    v.setTextMatrix(r, kVUpper, COMMON::IsValuePresent(var.BoundUpper) ? NumberText(var.BoundUpper) : "");
  }
}

void VRKForm::FillGoals() {
  CvrkManager& m = GLOBAL::VrkManager;
  ui::FlexGrid& g = GRD_Goals;
  // The codes are 1 for the inlet and 2 for the outlet. Anything else shows as "NA", which also
  // keeps the cell from being edited.
  const auto location = [](std::int16_t l) { return l == 1 ? "Inlet" : l == 2 ? "Outlet" : "NA"; };
  for (std::int16_t i = 1; i <= m.NumGoals(); ++i) {
    const CvrkGoal& goal = *m.GoalObj(i);
    const int r = g.rows();
    g.setRows(r + 1);
    g.setRowData(r, goal.GoalID);
    g.setTextMatrix(r, 0, std::to_string(r));
    g.setCell(ui::CellProp::Checked, r, kGApply, goal.Apply ? ui::CheckChecked : ui::CheckUnchecked);
    g.setTextMatrix(r, kGTable, CommonStrings::IsTextSpecified(goal.TransientTableName) ? goal.TransientTableName : kNone);
    g.setTextMatrix(r, kGWeight, NumberText(goal.GoalWeighting));
    g.setTextMatrix(r, kGValue, NumberText(goal.GoalValue));
    // The second object starts as not applicable and is filled in only for a differential goal.
    g.setTextMatrix(r, kGObject2, "NA");
    g.setTextMatrix(r, kGLocation2, "NA");
    // Negative object types are groups: -2 a maximum or minimum, -1 a sum. Zero is a pipe and
    // other values are junction types.
    if (goal.ObjectType < 0) {
      // A group that is gone gives its place to the first group of the list, or the row becomes
      // a goal on the first pipe when there is no such group.
      const bool maxMin = goal.ObjectType == -2;
      if (maxMin ? maxMinGroups_.empty() : sumGroups_.empty()) {
        SetPipeGoalRow(r);
        continue;
      }
      std::string name = goal.Object1Tag;
      // A group for a maximum or minimum must exist and also still have members of one kind, so it
      // can be replaced even though the name is known.
      if (COMPDATA::GroupManager.GetGroupNameIndex(name) == 0 || (maxMin && MaxMinGroupKind(name) < 0))
        name = maxMin ? maxMinGroups_.front().first : sumGroups_.front();
      g.setTextMatrix(r, kGType, "Group");
      g.setTextMatrix(r, kGObjectType, maxMin ? "Group Max/Min" : "Group Sum");
      g.setTextMatrix(r, kGObject1, name);
      // A sum is an equality whatever operator is stored. A maximum or minimum shows "<=" for
      // operator 3 and ">=" for any other.
      g.setTextMatrix(r, kGCriteria, !maxMin ? "=" : goal.GoalOperator == 3 ? "<=" : ">=");
      // The object type and the group name must already be in the row, because GoalParameterKind
      // reads both cells to find which parameter names apply.
      g.setTextMatrix(r, kGParameter, Optimization::GetGoalParameterName(GoalParameterKind(r), goal.ParameterType));
      g.setTextMatrix(r, kGUnits, goal.GoalValueUnits);
      g.setTextMatrix(r, kGLocation1, location(goal.Object1Location));
      continue;
    }
    const bool pipe = goal.ObjectType == 0;
    // The tag is text: a group goal keeps the group's name in it, a pipe or junction goal the
    // number.
    const std::int16_t number1 = CommonNumbers::ParseIntegerValue(goal.Object1Tag);
    const std::string first = ObjectText(pipe, number1);
    const std::string second = goal.Differential ? ObjectText(pipe, CommonNumbers::ParseIntegerValue(goal.Object2Tag)) : "";
    if (first.empty() || (goal.Differential && second.empty())) {
      // An object no scenario holds any more: the row takes the first object of its kind.
      const std::string replacement =
          pipe ? (pipes_.empty() ? std::string() : PipeText(*PipeAt(pipes_.front()))) : FirstJctText(goal.ObjectType);
      g.setTextMatrix(r, kGObject1, first.empty() ? replacement : first);
      if (goal.Differential) g.setTextMatrix(r, kGObject2, second.empty() ? replacement : second);
    } else {
      g.setTextMatrix(r, kGObject1, first);
      if (goal.Differential) g.setTextMatrix(r, kGObject2, second);
    }
    g.setTextMatrix(r, kGType, goal.Differential ? "Differential" : "Point");
    g.setTextMatrix(r, kGObjectType, pipe ? "Pipe" : COMPDATA::GetJctTypeName(goal.ObjectType));
    g.setTextMatrix(r, kGParameter, Optimization::GetGoalParameterName(goal.ObjectType, goal.ParameterType));
    // Operator 1 is ">=", 3 is "<=" and anything else is an equality; StoreData writes 2 for that.
    g.setTextMatrix(r, kGCriteria, goal.GoalOperator == 1 ? ">=" : goal.GoalOperator == 3 ? "<=" : "=");
    g.setTextMatrix(r, kGUnits, goal.GoalValueUnits);
    g.setTextMatrix(r, kGLocation1, location(goal.Object1Location));
    if (goal.Differential) g.setTextMatrix(r, kGLocation2, location(goal.Object2Location));
    // A value shows only for objects present in the current scenario.
    const bool present = g.textMatrix(r, kGObject1).find("(*)") == std::string::npos &&
                         (!goal.Differential || g.textMatrix(r, kGObject2).find("(*)") == std::string::npos);
    // ValidateData wants a value in each goal row, so a row blanked here must be given one before
    // OK goes through.
    if (!present) g.setTextMatrix(r, kGValue, "");
  }
}

std::string VRKForm::ObjectText(bool pipe, std::int16_t number) const {
  // Looks in the current model first and then in the register of all scenarios. Junction 12 of
  // another scenario gives "J12   (*)", and a number that neither knows gives an empty text.
  if (number <= 0) return std::string();
  if (pipe) {
    if (const CPipe* p = PipeByNumber(number)) return PipeText(*p);
  } else if (const CJctCommon* j = JctByNumber(number)) {
    return JctText(*j);
  }
  const CTagRegister* reg = pipe ? COMPDATA::PipeTagRegister.get() : COMPDATA::JctTagRegister.get();
  if (reg == nullptr || reg->GetTagRegIndex(number) == 0) return std::string();
  return std::string(pipe ? "P" : "J") + std::to_string(number) + "   (*)";
}

std::vector<std::string> VRKForm::ObjectList(bool pipe, std::int16_t type, std::int16_t excluded) const {
  // Number and text are kept together so that the sort goes by number: J2 comes before J10, which
  // a sort by text would turn round.
  std::vector<std::pair<std::int16_t, std::string>> numbered;
  if (pipe) {
    for (std::int16_t p : pipes_) numbered.emplace_back(PipeAt(p)->Number(), PipeText(*PipeAt(p)));
  } else {
    for (std::int16_t j : jcts_)
      if (JctAt(j)->JctType == type) numbered.emplace_back(JctAt(j)->Number(), JctText(*JctAt(j)));
  }
  // Numbers of other scenarios, by the junction type they were registered with.
  if (const CTagRegister* reg = pipe ? COMPDATA::PipeTagRegister.get() : COMPDATA::JctTagRegister.get()) {
    for (std::int16_t slot = 1; slot <= reg->NumTagsUsed(); ++slot) {
      const CTagNode* node = reg->TagNode(slot);
      // A junction that is not present has no type in the model, so the type noted in the register
      // decides whether it belongs in this list. Pipes have no such test.
      if (node == nullptr || node->TagNumber <= 0 || (!pipe && node->ObjJctType != type)) continue;
      // Numbers already listed from the current model are passed over, otherwise they would appear
      // twice, once marked "(*)".
      if (IndexByNumber(pipe, node->TagNumber) > 0) continue;
      numbered.emplace_back(node->TagNumber, std::string(pipe ? "P" : "J") + std::to_string(node->TagNumber) + "   (*)");
    }
  }
  std::stable_sort(numbered.begin(), numbered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> items;
  // Callers pass 0 when nothing is to be left out.
  for (const auto& [number, text] : numbered)
    if (number != excluded) items.push_back(text);
  return items;
}

std::int16_t VRKForm::MaxMinGroupKind(const std::string& name) const {
  // Gives 0 for a group of pipes, or the junction type its members share; -1 says that the group
  // cannot have a maximum or minimum.
  for (const auto& [group, kind] : maxMinGroups_)
    if (group == name) return kind;
  return -1;
}

std::int16_t VRKForm::GoalRowKind(int row) const {
  // The cell's text is the only record of the row's kind while the window is open, so this must
  // match the texts written by the fill and edit code.
  const std::string text = GRD_Goals.textMatrix(row, kGObjectType);
  if (text == "Pipe") return 0;
  if (text == "Group Max/Min") return -2;
  if (text == "Group Sum") return -1;
  return COMPDATA::GetJctTypeFromName(text);
}

std::int16_t VRKForm::GoalParameterKind(int row) const {
  // A maximum or minimum is taken of the members' own parameters, so the kind is that of the
  // group's members. A group that does not qualify counts as pipes; sums keep their -1.
  const std::int16_t kind = GoalRowKind(row);
  if (kind != -2) return kind;
  return std::max<std::int16_t>(0, MaxMinGroupKind(GRD_Goals.textMatrix(row, kGObject1)));
}

void VRKForm::SetGroupGoalRow(int row, bool maxMin) {
  ui::FlexGrid& g = GRD_Goals;
  // Without a group fit for a maximum or minimum the row becomes a sum, and without any group it
  // stays as it was.
  if (maxMin && maxMinGroups_.empty()) maxMin = false;
  if (!maxMin && sumGroups_.empty()) return;
  g.setTextMatrix(row, kGType, "Group");
  g.setTextMatrix(row, kGObjectType, maxMin ? "Group Max/Min" : "Group Sum");
  g.setTextMatrix(row, kGObject1, maxMin ? maxMinGroups_.front().first : sumGroups_.front());
  g.setTextMatrix(row, kGCriteria, maxMin ? ">=" : "=");
  g.setTextMatrix(row, kGValue, "");
  for (int c : {kGLocation1, kGObject2, kGLocation2}) g.setTextMatrix(row, c, "NA");
  // Follows the type and group cells, from which the kind of parameter is read. Units and
  // locations come after it, since they depend on the parameter.
  g.setTextMatrix(row, kGParameter, Optimization::GetGoalParameterName(GoalParameterKind(row), 0));
  SetGoalUnitsAndLocations(row);
}

void VRKForm::SetPipeGoalRow(int row) {
  ui::FlexGrid& g = GRD_Goals;
  // A row already marked differential stays so and gets the same pipe as both objects. Any other
  // row, such as a former group, becomes a point goal.
  const bool differential = g.textMatrix(row, kGType) == "Differential";
  if (!differential) g.setTextMatrix(row, kGType, "Point");
  g.setTextMatrix(row, kGObjectType, "Pipe");
  const std::string first = pipes_.empty() ? std::string() : PipeText(*PipeAt(pipes_.front()));
  g.setTextMatrix(row, kGObject1, first);
  g.setTextMatrix(row, kGObject2, differential ? first : "NA");
  g.setTextMatrix(row, kGCriteria, "=");
  // The locations are cleared first; SetGoalUnitsAndLocations then changes them to "Inlet" where
  // the parameter is measured at an end.
  for (int c : {kGLocation1, kGLocation2}) g.setTextMatrix(row, c, "NA");
  g.setTextMatrix(row, kGParameter, Optimization::GetGoalParameterName(0, 0));
  SetGoalUnitsAndLocations(row);
}

// ---- the search page ----

void VRKForm::ShowSearchControl(const Optimization::OptControlData& r) {
  using OptimizationWindows::EntryValue;
  // Shows any record given to it and not only the live one, so defaults can be put on the page
  // without being in force.
  Search.Show(r);
  Debug.Show(r, true);
  TXT_ObjScaledValue.setText(CommonStrings::VariantToText(EntryValue(r.GradientInfo, 17)));
  TXT_DVScaledValue.setText(CommonStrings::VariantToText(EntryValue(r.GradientInfo, 21)));
  // The choice is kept as a number among the other entries, so it is rounded. A value outside 0 to
  // 2 shows as the first option.
  const long long weighting = std::llround(EntryValue(r.GradientInfo, 24));
  OPT_GoalWeighting[weighting >= 0 && weighting <= 2 ? static_cast<int>(weighting) : 0].setValue(true);
  // Set here as well as in the option's click handler, so the column agrees with the choice even
  // if selecting the option changed nothing.
  GRD_Goals.setColHidden(kGWeight, !OPT_GoalWeighting[2].value());
  LBL_GoalWeighting.setVisible(OPT_GoalWeighting[2].value());
}

void VRKForm::StoreSearchControl(Optimization::OptControlData& r) {
  Search.Store(r);
  Debug.Store(r, true);
  OptimizationWindows::StoreEntry(r.GradientInfo, 17, TXT_ObjScaledValue, false);
  OptimizationWindows::StoreEntry(r.GradientInfo, 21, TXT_DVScaledValue, false);
  // The option's position, 0 to 2, is the stored value, so the options must keep their order.
  OptimizationWindows::SetEntry(r.GradientInfo, 24, CommonControls::GetSelectedOptionIndex(OPT_GoalWeighting, 0));
}

// ---- variables ----

std::string VRKForm::FirstJctText(std::int16_t type) const {
  // The list is in order of number, so this gives the lowest-numbered junction of the type, or an
  // empty text if none is present.
  for (std::int16_t j : jcts_)
    if (JctAt(j)->JctType == type) return JctText(*JctAt(j));
  return {};
}

void VRKForm::AddVariableRow() {
  ui::FlexGrid& v = GRD_Variables;
  const int r = v.rows();
  v.setRows(r + 1);
  // Row data of 0 marks a row without an entry in the manager; StoreData gives it an ID.
  v.setRowData(r, 0);
  v.setTextMatrix(r, 0, std::to_string(r));
  v.setCell(ui::CellProp::Checked, r, kVApply, ui::CheckChecked);
  v.setTextMatrix(r, kVObject, "Junction");
  v.setTextMatrix(r, kVLink, kNone);
  // With no usable junction type in the model, the row stays with its type, junction and parameter
  // cells blank.
  if (jctTypeNames_.empty()) return;
  const std::string& typeName = jctTypeNames_.front();
  const std::int16_t type = COMPDATA::GetJctTypeFromName(typeName);
  v.setTextMatrix(r, kVJctType, typeName);
  v.setTextMatrix(r, kVJct, FirstJctText(type));
  v.setTextMatrix(r, kVParameter, Optimization::GetVariableParameterName(type, 0));
  // Follows the type and parameter cells, which decide the bounds.
  SetDefaultBounds(r);
}

void VRKForm::SetDefaultBounds(int row) {
  ui::FlexGrid& v = GRD_Variables;
  // Both bounds are emptied first, so typed bounds do not carry over to a parameter they were not
  // meant for.
  v.setTextMatrix(row, kVLower, "");
  v.setTextMatrix(row, kVUpper, "");
  const std::int16_t type = COMPDATA::GetJctTypeFromName(v.textMatrix(row, kVJctType));
  const std::int16_t p = Optimization::GetVariableParameterIndex(type, v.textMatrix(row, kVParameter));
  bool lowerZero = false;
  // Chosen by the junction type's code and the parameter's number from 0. Type 15 with parameter 5
  // gets a lower bound of 0 and no upper one, while with parameter 1 both stay blank. Type 27 gets
  // 0 and 100 for any parameter.
  switch (type) {
    case 8: case 10: case 13: case 20: case 21: lowerZero = p == 0; break;
    case 12: case 14: lowerZero = p == 0 || p == 1; break;
    case 15: lowerZero = p == 0 || p == 5 || p == 6 || p == 7; break;
    case 16: lowerZero = p >= 0 && p <= 3; break;
    case 17: lowerZero = p == 0 || p == 3; break;
    case 27:
      v.setTextMatrix(row, kVLower, "0");
      v.setTextMatrix(row, kVUpper, "100");
      return;
    default: break;
  }
  if (lowerZero) v.setTextMatrix(row, kVLower, "0");
}

void VRKForm::OnVariablesBeforeEdit(int row, int col, bool& cancel) {
  ui::FlexGrid& v = GRD_Variables;
  // The list belongs to the grid and would otherwise stay from the cell edited before. Left empty,
  // as for the bounds, the cell is typed into.
  v.comboList.clear();
  // The heading and the row-number column cannot be edited, nor can a cell that does not apply to
  // the row.
  if (row < 1 || col < kVApply || v.textMatrix(row, col) == "NA") {
    cancel = true;
    return;
  }
  comboBefore_ = v.textMatrix(row, col);
  const std::int16_t type = COMPDATA::GetJctTypeFromName(v.textMatrix(row, kVJctType));
  // The junction and link columns offer junctions of the row's own type; only the link list starts
  // with the choice of none.
  const auto junctions = [&](bool withNone, std::int16_t excluded) {
    std::vector<std::string> items;
    if (withNone) items.push_back(kNone);
    const std::vector<std::string> listed = ObjectList(false, type, excluded);
    items.insert(items.end(), listed.begin(), listed.end());
    return Joined(items);
  };
  switch (col) {
    case kVObject: v.comboList = "Junction"; break;
    case kVJctType: v.comboList = Joined(jctTypeNames_); break;
    case kVJct: v.comboList = junctions(false, 0); break;
    case kVParameter: {
      std::vector<std::string> names;
      // The loop includes the last number, as the function gives the highest parameter number: 2
      // means parameters 0, 1 and 2.
      for (std::int16_t p = 0; p <= Optimization::GetNumVariableParameters(type); ++p)
        names.push_back(Optimization::GetVariableParameterName(type, p));
      v.comboList = Joined(names);
      break;
    }
    // The row's own junction is left out, so a variable cannot be linked to itself.
    case kVLink: v.comboList = junctions(true, NumberOfText(v.textMatrix(row, kVJct))); break;
    default: break;
  }
}

void VRKForm::OnVariablesCloseUp(int row, int col) {
  ui::FlexGrid& v = GRD_Variables;
  // Choosing the same text again changes nothing, so opening a list does not reset the bounds the
  // user has typed.
  if (row < 1 || v.textMatrix(row, col) == comboBefore_) return;
  const std::int16_t type = COMPDATA::GetJctTypeFromName(v.textMatrix(row, kVJctType));
  // The junction, parameter, link and bounds all depend on the type, so each starts again from its
  // first or empty choice.
  if (col == kVJctType) {
    v.setTextMatrix(row, kVJct, FirstJctText(type));
    v.setTextMatrix(row, kVParameter, Optimization::GetVariableParameterName(type, 0));
    v.setTextMatrix(row, kVLink, kNone);
    SetDefaultBounds(row);
  } else if (col == kVJct) {
    // The junction just chosen may be the one this row is linked to; the link is then dropped.
    if (v.textMatrix(row, kVLink) == v.textMatrix(row, kVJct)) v.setTextMatrix(row, kVLink, kNone);
  } else if (col == kVParameter) {
    SetDefaultBounds(row);
    // Linked variables must vary the same parameter, so the change goes to the target's own row
    // and to the other rows linked to it. If row 2 for J6 is linked to J5, changing row 2 also
    // changes the J5 row, and changing the J5 row also changes row 2.
    const std::string target = v.textMatrix(row, kVLink) == kNone ? v.textMatrix(row, kVJct) : v.textMatrix(row, kVLink);
    for (int r = 1; r < v.rows(); ++r) {
      if (r == row || (v.textMatrix(r, kVLink) != target && v.textMatrix(r, kVJct) != target)) continue;
      v.setTextMatrix(r, kVParameter, v.textMatrix(row, kVParameter));
      SetDefaultBounds(r);
    }
  } else if (col == kVLink && v.textMatrix(row, kVLink) != kNone) {
    // A newly linked row takes the parameter and bounds of the first row whose junction is the
    // link's target. If the target has no row, the cells stay as they are.
    for (int r = 1; r < v.rows(); ++r) {
      if (r == row || v.textMatrix(r, kVJct) != v.textMatrix(row, kVLink)) continue;
      for (int c : {kVParameter, kVLower, kVUpper}) v.setTextMatrix(row, c, v.textMatrix(r, c));
      break;
    }
  }
}

// ---- goals ----

void VRKForm::AddGoalRow() {
  ui::FlexGrid& g = GRD_Goals;
  const int r = g.rows();
  g.setRows(r + 1);
  // As with variables, 0 marks a goal that gets its ID when it is stored.
  g.setRowData(r, 0);
  g.setTextMatrix(r, 0, std::to_string(r));
  g.setCell(ui::CellProp::Checked, r, kGApply, ui::CheckChecked);
  g.setTextMatrix(r, kGType, "Point");
  g.setTextMatrix(r, kGObjectType, "Pipe");
  g.setTextMatrix(r, kGParameter, Optimization::GetGoalParameterName(0, 0));
  g.setTextMatrix(r, kGCriteria, "=");
  // Left blank on purpose for the user to fill; ValidateData refuses OK until it has a value.
  g.setTextMatrix(r, kGValue, "");
  g.setTextMatrix(r, kGObject1, pipes_.empty() ? "" : PipeText(*PipeAt(pipes_.front())));
  for (int c : {kGLocation1, kGObject2, kGLocation2}) g.setTextMatrix(r, c, "NA");
  g.setTextMatrix(r, kGTable, kNone);
  g.setTextMatrix(r, kGWeight, "1");
  // Called last, because it reads the goal type, object type and parameter from the row.
  SetGoalUnitsAndLocations(r);
}

void VRKForm::SetGoalUnitsAndLocations(int row) {
  ui::FlexGrid& g = GRD_Goals;
  const std::int16_t kind = GoalParameterKind(row);
  // The parameter is known by its name in the cell, so its number is looked up among the
  // parameters of the row's kind.
  const std::int16_t p = Optimization::GetGoalParameterIndex(kind, g.textMatrix(row, kGParameter));
  const bool differential = g.textMatrix(row, kGType) == "Differential";
  g.setTextMatrix(row, kGUnits, PreferredUnit(Optimization::GetGoalParameterUnitType(kind, p, differential)));
  const bool located = Optimization::GoalParameterHasLocation(kind, p);
  // A parameter without ends sets the cell to "NA". One with ends turns "NA" into "Inlet" but
  // leaves an inlet or outlet already chosen.
  const auto location = [&](int col) {
    if (!located) g.setTextMatrix(row, col, "NA");
    else if (g.textMatrix(row, col) == "NA") g.setTextMatrix(row, col, "Inlet");
  };
  location(kGLocation1);
  if (differential) location(kGLocation2);
}

void VRKForm::OnGoalsBeforeEdit(int row, int col, bool& cancel) {
  ui::FlexGrid& g = GRD_Goals;
  g.comboList.clear();
  // The heading row has no goal to read, so it takes a harmless 0 and is refused just below.
  const std::int16_t rowKind = row >= 1 ? GoalRowKind(row) : 0;
  // Only a group maximum or minimum chooses its criterion.
  if (row < 1 || col < kGApply || g.textMatrix(row, col) == "NA" || (col == kGCriteria && rowKind != -2)) {
    cancel = true;
    return;
  }
  comboBefore_ = g.textMatrix(row, col);
  // Two kinds are in use: the row's kind chooses the objects offered, and this one the parameters.
  // They differ for a group maximum or minimum, where this is the kind of the members.
  const std::int16_t kind = GoalParameterKind(row);
  const auto objects = [&]() {
    std::vector<std::string> items;
    if (rowKind == -2)
      for (const auto& group : maxMinGroups_) items.push_back(group.first);
    else if (rowKind == -1)
      items = sumGroups_;
    else
      items = ObjectList(kind == 0, kind, 0);
    return Joined(items);
  };
  switch (col) {
    case kGType:
      // A group goal is offered only when at least one group is fit for a maximum, a minimum or a
      // sum.
      g.comboList = maxMinGroups_.empty() && sumGroups_.empty() ? "Point|Differential" : "Point|Group|Differential";
      break;
    case kGObjectType: {
      std::vector<std::string> kinds;
      // The object types depend on the goal type: a group row chooses between the two group goals,
      // and the others choose pipes or a junction type.
      if (g.textMatrix(row, kGType) == "Group") {
        if (!maxMinGroups_.empty()) kinds.push_back("Group Max/Min");
        if (!sumGroups_.empty()) kinds.push_back("Group Sum");
      } else {
        kinds.push_back("Pipe");
        kinds.insert(kinds.end(), jctTypeNames_.begin(), jctTypeNames_.end());
      }
      g.comboList = Joined(kinds);
      break;
    }
    case kGCriteria: g.comboList = ">=|<="; break;
    case kGParameter: {
      std::vector<std::string> names;
      for (std::int16_t p = 0; p <= Optimization::GetNumGoalParameters(kind); ++p) {
        // Numbers without a name are passed over and the names are sorted, so a place in the list
        // is not the parameter's number. The number is always found again through the name.
        const std::string name = Optimization::GetGoalParameterName(kind, p);
        if (!name.empty()) names.push_back(name);
      }
      std::sort(names.begin(), names.end());
      g.comboList = Joined(names);
      break;
    }
    case kGUnits: {
      const std::int16_t family = Optimization::GetGoalParameterUnitType(
          kind, Optimization::GetGoalParameterIndex(kind, g.textMatrix(row, kGParameter)),
          g.textMatrix(row, kGType) == "Differential");
      // A negative family means that the parameter has no units, so "None" is the only choice.
      g.comboList = family < 0 ? "None" : Units::GetUsedUnitsText(family);
      break;
    }
    case kGObject1: case kGObject2: g.comboList = objects(); break;
    case kGLocation1: case kGLocation2: g.comboList = "Inlet|Outlet"; break;
    case kGTable: {
      std::vector<std::string> tables{kNone};
      tables.insert(tables.end(), tableNames_.begin(), tableNames_.end());
      g.comboList = Joined(tables);
      break;
    }
    default: break;
  }
}

void VRKForm::OnGoalsCloseUp(int row, int col) {
  ui::FlexGrid& g = GRD_Goals;
  // Nothing follows from choosing the same text again, so the row's other cells stay as they are.
  if (row < 1 || g.textMatrix(row, col) == comboBefore_) return;
  if (col == kGType) {
    const std::string type = g.textMatrix(row, kGType);
    if (type == "Group") {
      // A maximum or minimum is tried first; SetGroupGoalRow falls back to a sum when no group is
      // fit for it.
      SetGroupGoalRow(row, true);
      return;
    }
    // A group row turned into a point or differential goal starts on the first pipe.
    if (comboBefore_ == "Group") SetPipeGoalRow(row);
    // The second object starts as a copy of the first and is left to the user to change. A point
    // goal has none, so both cells become "NA", which also locks them.
    if (type == "Differential") {
      g.setTextMatrix(row, kGObject2, g.textMatrix(row, kGObject1));
      g.setTextMatrix(row, kGLocation2, g.textMatrix(row, kGLocation1));
    } else {
      g.setTextMatrix(row, kGObject2, "NA");
      g.setTextMatrix(row, kGLocation2, "NA");
    }
    // Called for either type, because a differential goal can have other units than a point goal
    // for the same parameter.
    SetGoalUnitsAndLocations(row);
  } else if (col == kGObjectType) {
    const std::int16_t kind = GoalRowKind(row);
    // The kind is negative for a change between the two group goals, which starts the row again on
    // the first fitting group.
    if (kind < 0) {
      SetGroupGoalRow(row, kind == -2);
      return;
    }
    std::string first;
    if (kind == 0 && !pipes_.empty()) first = PipeText(*PipeAt(pipes_.front()));
    // The old object and parameter belong to another kind, so the row starts again with the first
    // object and parameter of the new one.
    if (kind != 0) first = FirstJctText(kind);
    g.setTextMatrix(row, kGObject1, first);
    if (g.textMatrix(row, kGType) == "Differential") g.setTextMatrix(row, kGObject2, first);
    g.setTextMatrix(row, kGCriteria, "=");
    g.setTextMatrix(row, kGParameter, Optimization::GetGoalParameterName(kind, 0));
    SetGoalUnitsAndLocations(row);
  } else if (col == kGParameter) {
    SetGoalUnitsAndLocations(row);
  } else if (col == kGObject1 && GoalRowKind(row) == -2) {
    // Another group of other members: the same parameter number of their kind.
    const std::int16_t before = std::max<std::int16_t>(0, MaxMinGroupKind(comboBefore_));
    const std::int16_t number = Optimization::GetGoalParameterIndex(before, g.textMatrix(row, kGParameter));
    g.setTextMatrix(row, kGParameter, Optimization::GetGoalParameterName(GoalParameterKind(row), std::max<std::int16_t>(0, number)));
    SetGoalUnitsAndLocations(row);
  }
}

// ---- rows ----

void VRKForm::DeleteRow(ui::FlexGrid& grid) {
  const int row = grid.row();
  if (grid.rows() < 2 || row < 1) {
    COMMON::ShowMessageBox("No row is selected for deletion.", COMMON::kMsgInformation);
    return;
  }
  // Any answer other than 1 keeps the row. The manager is not touched; the deletion takes effect
  // there when OK rebuilds its lists.
  if (COMMON::ShowMessageBox("Delete Row " + std::to_string(row) + "?", 1 + COMMON::kMsgQuestion) != 1) return;
  grid.removeItem(row);
  // Rows are numbered again without a gap, because the messages of ValidateData name goals and
  // variables by row. The IDs in the row data are separate from these numbers.
  for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
}

void VRKForm::DeleteAll(ui::FlexGrid& grid, const std::string& question) {
  if (grid.rows() < 2) return;
  if (COMMON::ShowMessageBox(question, 1 + COMMON::kMsgQuestion) != 1) return;
  // Keeps only the heading row.
  grid.setRows(1);
}

void VRKForm::Duplicate(ui::FlexGrid& grid, bool goals) {
  if (grid.rows() < 2) {
    COMMON::ShowMessageBox("Nothing to duplicate!", COMMON::kMsgInformation);
    return;
  }
  // With no row selected, a single data row is taken as meant, and with more than one the user is
  // asked to select.
  int source = grid.row();
  if (source < 1) {
    if (grid.rows() > 2) {
      COMMON::ShowMessageBox("Please first select a row to duplicate.", COMMON::kMsgInformation);
      return;
    }
    source = 1;
  }
  // Adding the row in the usual way gives it its own number and row data of 0, so the copy does
  // not share the source's ID.
  if (goals) AddGoalRow();
  else AddVariableRow();
  const int r = grid.rows() - 1;
  grid.setCell(ui::CellProp::Checked, r, kVApply, grid.cellChecked(source, kVApply));
  // Copies from column 2 on, as the row number stays its own and the tick was set above. The copy
  // of a ticked row counts as a duplicate in ValidateData until one of the two is changed or
  // unticked.
  for (int c = 2; c < grid.cols(); ++c) grid.setTextMatrix(r, c, grid.textMatrix(source, c));
}

// ---- OK and Cancel ----

bool VRKForm::ValidateData() {
  ui::FlexGrid& v = GRD_Variables;
  ui::FlexGrid& g = GRD_Goals;
  // Duplicates, the counts and the bounds concern only ticked rows, so a row can be parked by
  // unticking it.
  const auto applied = [](ui::FlexGrid& grid, int r) { return grid.cellChecked(r, kVApply) == ui::CheckChecked; };
  for (int a = 1; a < v.rows(); ++a)
    for (int b = a + 1; b < v.rows(); ++b)
      if (applied(v, a) && applied(v, b) && v.textMatrix(a, kVJct) == v.textMatrix(b, kVJct) &&
          v.textMatrix(a, kVParameter) == v.textMatrix(b, kVParameter)) {
        COMMON::ShowMessageBox("Junction " + v.textMatrix(a, kVJct) +
                                   " is used more than once as a variable based on the same parameter. Cannot use the "
                                   "same junction with same parameter as a variable more than once.",
                               COMMON::kMsgCritical);
        return false;
      }
  for (int a = 1; a < g.rows(); ++a)
    for (int b = a + 1; b < g.rows(); ++b) {
      if (!applied(g, a) || !applied(g, b)) continue;
      bool same = true;
      // Goals are duplicates only if each column from the type to the weighting has the same text,
      // so two goals that differ only in value pass here.
      for (int c = kGType; c <= kGWeight && same; ++c) same = g.textMatrix(a, c) == g.textMatrix(b, c);
      if (same) {
        COMMON::ShowMessageBox("Goals #" + std::to_string(a) + " and #" + std::to_string(b) +
                                   " are the same. Cannot use duplicate goals.",
                               COMMON::kMsgCritical);
        return false;
      }
    }
  // A linked variable follows another and adds no freedom of its own, so it is not counted. Three
  // ticked variables with one of them linked match two ticked goals, and no question is asked.
  int variables = 0, goals = 0;
  for (int r = 1; r < v.rows(); ++r) variables += applied(v, r) && v.textMatrix(r, kVLink) == kNone;
  for (int r = 1; r < g.rows(); ++r) goals += applied(g, r);
  // Declining the question does not end the checks: the remaining errors are still reported, and
  // the result is false at the end either way.
  bool refused = false;
  if (variables != goals &&
      COMMON::ShowMessageBox("Number of applied unlinked variables = " + std::to_string(variables) +
                                 "\r\nNumber of applied goals = " + std::to_string(goals) +
                                 "\r\n\r\nCaution. To use Goal Seek and Control the number of applied, unlinked "
                                 "variables should be the same as the number applied goals. You can come back later "
                                 "and resolve this. If not resolved, the Solver may not be able to give a valid, unique "
                                 "result.\r\n\r\nDo you want still want to exit?",
                             1 + COMMON::kMsgExclamation) != 1)
    refused = true;
  // Unlike the checks above, this one includes rows that are not ticked.
  for (int r = 1; r < g.rows(); ++r)
    if (CommonStrings::TrimBlanks(g.textMatrix(r, kGValue)).empty()) {
      COMMON::ShowMessageBox("Goal #" + std::to_string(r) + " does not have a value.", COMMON::kMsgCritical);
      return false;
    }
  for (int r = 1; r < v.rows(); ++r) {
    const std::string lower = CommonStrings::TrimBlanks(v.textMatrix(r, kVLower));
    const std::string upper = CommonStrings::TrimBlanks(v.textMatrix(r, kVUpper));
    // A bound may be left out, so the pair is compared only when both are given. Equal bounds are
    // refused too, as they leave no range.
    if (!applied(v, r) || lower.empty() || upper.empty()) continue;
    if (CommonNumbers::ParseSingleValue(lower) >= CommonNumbers::ParseSingleValue(upper)) {
      COMMON::ShowMessageBox("Variable #" + std::to_string(r) + " (Junction " + v.textMatrix(r, kVJct) +
                                 ") has a lower bound which is greater than or equal to the upper bound.",
                             COMMON::kMsgCritical);
      return false;
    }
  }
  bool error = false;
  using namespace CommonControls;
  if (!Search.Validate(OptimizationWindows::SearchFields::LabelName, true)) return false;
  for (const auto& [box, label] : {std::pair{&TXT_ObjScaledValue, &LBL_ObjScaledValue}, std::pair{&TXT_DVScaledValue, &LBL_DVScaledValue}}) {
    // An entry of -1 is accepted without the range check; any other value must be greater than 0.
    if (CommonStrings::TrimBlanks(box->text()) == "-1") continue;
    // The message names the field by its label, without the access key mark and the closing colon.
    std::string name = CommonStrings::RemoveAll(label->caption(), "&");
    if (!name.empty() && name.back() == ':') name.pop_back();
    ValidateNumericEntry(*box, name, 0.0f, kLimitExcluded, 0.0f, kNoMaximum, error);
    if (error) return false;
  }
  return !refused;
}

void VRKForm::StoreData() {
  // The manager's lists are emptied and built again in the order of the rows, so deleted rows need
  // no treatment of their own.
  CvrkManager& m = GLOBAL::VrkManager;
  ui::FlexGrid& v = GRD_Variables;
  ui::FlexGrid& g = GRD_Goals;
  while (m.NumVariables() > 0) m.RemoveVariable(m.NumVariables());
  while (m.NumGoals() > 0) m.RemoveGoal(m.NumGoals());
  const float notGiven = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  for (int r = 1; r < v.rows(); ++r) {
    CvrkVariable& var = *m.VariableObj(m.AddVariable());
    // A row that came from the manager keeps its ID, and a new one gets the next free number.
    const std::int32_t id = ui::ToInt(v.rowData(r));
    var.VariableID = id > 0 ? id : m.GetNextVaraibleIDToUse();
    var.Apply = v.cellChecked(r, kVApply) == ui::CheckChecked;
    var.ObjectType = COMPDATA::GetJctTypeFromName(v.textMatrix(r, kVJctType));
    var.ObjectTag = NumberOfText(v.textMatrix(r, kVJct));
    // A name that is not found gives a negative number, which is raised to the first parameter.
    var.ParameterType = std::max<std::int16_t>(0, Optimization::GetVariableParameterIndex(var.ObjectType, v.textMatrix(r, kVParameter)));
    var.LinkTag = v.textMatrix(r, kVLink) == kNone ? 0 : NumberOfText(v.textMatrix(r, kVLink));
    const std::string lower = CommonStrings::TrimBlanks(v.textMatrix(r, kVLower));
    const std::string upper = CommonStrings::TrimBlanks(v.textMatrix(r, kVUpper));
    var.BoundLower = lower.empty() ? notGiven : CommonNumbers::ParseSingleValue(lower);
    var.BoundUpper = upper.empty() ? notGiven : CommonNumbers::ParseSingleValue(upper);
  }
  // The weights in the column count only with the third option. Otherwise each goal is stored with
  // 1, whatever the hidden column says.
  const bool weighted = OPT_GoalWeighting[2].value();
  for (int r = 1; r < g.rows(); ++r) {
    CvrkGoal& goal = *m.GoalObj(m.AddGoal());
    const std::int32_t id = ui::ToInt(g.rowData(r));
    goal.GoalID = id > 0 ? id : m.GetNextGoalIDToUse();
    goal.Apply = g.cellChecked(r, kGApply) == ui::CheckChecked;
    const bool differential = g.textMatrix(r, kGType) == "Differential";
    // Stored as -1 for yes and 0 for no; FillGoals only tests whether it is 0.
    goal.Differential = differential ? -1 : 0;
    goal.ObjectType = GoalRowKind(r);
    // Groups are stored by name, and pipes and junctions by their number as text, which is how
    // FillGoals reads them back.
    goal.Object1Tag =
        goal.ObjectType < 0 ? g.textMatrix(r, kGObject1) : std::to_string(NumberOfText(g.textMatrix(r, kGObject1)));
    goal.Object2Tag = differential ? std::to_string(NumberOfText(g.textMatrix(r, kGObject2))) : "None";
    goal.ParameterType =
        std::max<std::int16_t>(0, Optimization::GetGoalParameterIndex(GoalParameterKind(r), g.textMatrix(r, kGParameter)));
    const std::string op = g.textMatrix(r, kGCriteria);
    // The reverse of the texts in FillGoals: 1 for ">=", 3 for "<=" and 2 for "=".
    goal.GoalOperator = op == ">=" ? 1 : op == "<=" ? 3 : 2;
    goal.GoalValue = CommonNumbers::ParseSingleValue(g.textMatrix(r, kGValue));
    goal.GoalValueUnits = g.textMatrix(r, kGUnits);
    // The reverse of the codes in FillGoals; "NA" is stored as 0.
    const auto location = [](const std::string& t) -> std::int16_t { return t == "Inlet" ? 1 : t == "Outlet" ? 2 : 0; };
    goal.Object1Location = location(g.textMatrix(r, kGLocation1));
    goal.Object2Location = location(g.textMatrix(r, kGLocation2));
    goal.TransientTableName = g.textMatrix(r, kGTable) == kNone ? "None" : g.textMatrix(r, kGTable);
    goal.GoalWeighting = weighted ? CommonNumbers::ParseSingleValue(g.textMatrix(r, kGWeight)) : 1.0f;
  }
  StoreSearchControl(Optimization::VrkSearchControl);
}

void VRKForm::OnOk() {
  if (!ValidateData()) return;
  bool declined = false;
  // The user can decline to lose the results. This is asked before anything is stored, so
  // declining leaves the manager untouched and the window open.
  GRAPHICS::ClearScenarioResults(0, false, true, declined, true);
  if (declined) return;
  StoreData();
  CvrkManager& m = GLOBAL::VrkManager;
  CMainWindow* main = CMainWindow::Current();
  // The question is asked only when goal seeking is off and there is at least one applied goal and
  // one applied variable for it to use.
  if (main && main->vrkAccess != 1 && m.NumAppliedGoals() > 0 && m.NumAppliedUniqueVariables() > 0) {
    // Hidden and not unloaded, because the rest of this method still runs before the window goes.
    hide();
    if (COMMON::ShowMessageBox("Goal seeking is currently being ignored. Select 'Goal Seek and Control' on the "
                               "Analysis menu to use goal seeking.\r\n\r\nWould you like goal seeking to be turned on "
                               "right now?",
                               4 + COMMON::kMsgInformation) == 6)
      main->vrkAccess = 1;
  }
  // The rebuilt entries were given object numbers only, so their places in the current model are
  // set once the lists are complete.
  m.SetObjectIndices();
  // The goal and variable marks are drawn on the Workspace and listed in the Model Data window.
  if (main != nullptr && main->PrimaryWindowActive == CMainWindow::kModelDataWindow) {
    INPUTMOD::ListVRKData();
  } else if (main != nullptr && main->PrimaryWindowActive == CMainWindow::kWorkspaceWindow) {
    WORKMOD::RedrawWorkspace();
  } else {
    // When neither of the two windows is in front, nothing is redrawn now and the change is only
    // flagged.
    GLOBAL::InputChanged = true;
  }
  GLOBAL::DataSaved = false;
  unload();
}

void VRKForm::OnCancel() {
  // The grids are simply dropped, but the search record and the applied flags can have changed
  // while the window was open, through the search window or the copy from the parent.
  Optimization::VrkSearchControl = savedSearch_;
  CvrkManager& m = GLOBAL::VrkManager;
  // Stops at the shorter of the two lists, so an entry without a saved flag is left as it is.
  for (std::int16_t i = 1; i <= m.NumVariables() && static_cast<std::size_t>(i) <= savedVariableApply_.size(); ++i)
    m.VariableObj(i)->Apply = savedVariableApply_[static_cast<std::size_t>(i - 1)];
  for (std::int16_t i = 1; i <= m.NumGoals() && static_cast<std::size_t>(i) <= savedGoalApply_.size(); ++i)
    m.GoalObj(i)->Apply = savedGoalApply_[static_cast<std::size_t>(i - 1)];
  unload();
}

void VRKForm::OnSearchMethod() {
  // The search control window edits the record itself: it starts from this page's values, and
  // Cancel there leaves the record as it was (this window's Cancel still restores the copy taken
  // when it opened).
  const Optimization::OptControlData before = Optimization::VrkSearchControl;
  StoreSearchControl(Optimization::VrkSearchControl);
  if (VRKOptControlForm::ShowSearchControl(backend(), this))
    ShowSearchControl(Optimization::VrkSearchControl);
  else
    Optimization::VrkSearchControl = before;
}

void VRKForm::CopyFromParent(int toolId) {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  CScenario* scenario = manager ? manager->ActiveScenario() : nullptr;
  if (scenario == nullptr || scenario->Parent.empty() || toolId < 1 || toolId > 4) return;
  ui::HourglassGuard hourglass(backend().services());
  // Tool 4 means everything and becomes level 0, which each of the three blocks below accepts
  // besides its own number.
  const int level = toolId == 4 ? 0 : toolId;
  // The applied flags live in the manager: the grids' own rows go there first, so that the
  // rows added or changed in this window stay, and come back with the parent's flags.
  CvrkManager& m = GLOBAL::VrkManager;
  if (level == 1 || level == 0) {
    scenario->SetVRKSameAsParent(1);
    for (int r = 1; r < GRD_Variables.rows(); ++r) {
      // Rows are matched by ID and not by position, since rows may have been added or deleted
      // here. A row the manager does not know keeps its tick.
      const std::int16_t i = m.GetVariableIndexFromID(ui::ToInt(GRD_Variables.rowData(r)));
      if (i > 0) GRD_Variables.setCell(ui::CellProp::Checked, r, kVApply, m.VariableObj(i)->Apply ? ui::CheckChecked : ui::CheckUnchecked);
    }
  }
  if (level == 2 || level == 0) {
    scenario->SetVRKSameAsParent(2);
    for (int r = 1; r < GRD_Goals.rows(); ++r) {
      const std::int16_t i = m.GetGoalIndexFromID(ui::ToInt(GRD_Goals.rowData(r)));
      if (i > 0) GRD_Goals.setCell(ui::CellProp::Checked, r, kGApply, m.GoalObj(i)->Apply ? ui::CheckChecked : ui::CheckUnchecked);
    }
  }
  // Rows shown by their applied flag follow the new flags.
  OPT_DisplayVariables.Click(CommonControls::GetSelectedOptionIndex(OPT_DisplayVariables, 0));
  OPT_DisplayGoals.Click(CommonControls::GetSelectedOptionIndex(OPT_DisplayGoals, 0));
  if (level == 3 || level == 0) {
    // The parent's settings go into the live record at once and the page shows them; Cancel still
    // has the copy taken at loading.
    scenario->SetVRKSameAsParent(3);
    ShowSearchControl(Optimization::VrkSearchControl);
  }
  // The focus is given only to a button that is visible and enabled and so can take it.
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

void VRKForm::OnUserDefault() {
  LBL_Description.setCaption("Description:");
  bool cancel = false;
  WORKMOD::RecallUserDefaults(cancel);
  // The user can cancel the recall, and the page then keeps its values.
  if (cancel) return;
  ui::HourglassGuard hourglass(backend().services());
  // The preferences are read into a copy that starts from the live record, so the record itself
  // does not change until the page is stored.
  Optimization::OptControlData defaults = Optimization::VrkSearchControl;
  IOFILES::ReadVRKPreferences(defaults);
  ShowSearchControl(defaults);
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

void VRKForm::OnSetAsDefault() {
  // Any answer other than 6 leaves the saved defaults as they are.
  if (COMMON::ShowMessageBox("Setting current window solution control preferences as the default will erase all "
                             "previous user default settings. Are you sure you want to change the user defaults?",
                             4 + COMMON::kMsgQuestion) != 6)
    return;
  ui::HourglassGuard hourglass(backend().services());
  // The settings file is written from the search record: the page goes there for the while.
  const Optimization::OptControlData saved = Optimization::VrkSearchControl;
  StoreSearchControl(Optimization::VrkSearchControl);
  IOFILES::UpdateIniVRKPreferences();
  // Put back at once, because saving defaults is no agreement to the page's values for this model;
  // those wait for OK.
  Optimization::VrkSearchControl = saved;
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

void VRKForm::OpenRowObject(const ui::FlexGrid& grid, bool goals) {
  const int r = grid.row();
  if (r < 1 || r >= grid.rows()) return;
  // The variables grid holds only junctions, so the object is a junction unless a goal row says
  // pipe.
  bool pipe = false;
  std::string text = grid.textMatrix(r, kVJct);
  if (goals) {
    // A group is not a single object and has no window to open.
    if (grid.textMatrix(r, kGType) == "Group") return;
    pipe = grid.textMatrix(r, kGObjectType) == "Pipe";
    text = grid.textMatrix(r, kGObject1);
  }
  // An object marked "(*)" has no index in the current model, so a double-click on its row does
  // nothing.
  const std::int16_t index = IndexByNumber(pipe, NumberOfText(text));
  WorkspaceForm* ws = WorkspaceForm::Instance();
  if (index <= 0 || !ws) return;
  // One index is set and the other is 0, which tells the Workspace whether a pipe or a junction is
  // meant.
  ws->WorkspacePipeIndex = pipe ? index : 0;
  ws->WorkspaceJctIndex = pipe ? 0 : index;
  WORKMOD::OpenSpecWindow(-1.0f, -1.0f, 0);
}

void VRKForm::ShowRowPopup(ui::FlexGrid& grid, bool goals, ui::Twips x, ui::Twips y) {
  const int r = grid.mouseRow;
  // The summary opens only from the row-number column of a data row; a right click elsewhere does
  // nothing.
  if (grid.mouseCol != 0 || r < 1 || r >= grid.rows()) return;
  bool pipe = false;
  std::string text = grid.textMatrix(r, kVJct);
  if (goals) {
    const std::int16_t kind = GoalRowKind(r);
    // Groups have no summary. For the rest, kind 0 is a pipe and a higher one a junction.
    if (kind < 0) return;
    pipe = kind == 0;
    text = grid.textMatrix(r, kGObject1);
  }
  const std::int16_t number = NumberOfText(text);
  // Only objects of the current model have data to show, so numbers marked "(*)" stop here.
  if (IndexByNumber(pipe, number) <= 0) return;
  PopupDisplayForm popup(backend());
  popup.load();
  if (!(pipe ? WORKMOD::FillPipePopup(popup, number) : WORKMOD::FillJctPopup(popup, number))) return;
  const ui::Frame& page = goals ? FRM_TabFolder1 : FRM_TabFolder0;
  // The mouse position is relative to the grid, so the offsets of the grid, its page and the tab
  // control are added to get a place in the window. The extra 200 puts the summary a little below
  // the pointer.
  WORKMOD::PositionFormNearObject(popup, *this, x + grid.left() + page.left() + TAB_Specs.left(),
                                  y + grid.top() + page.top() + TAB_Specs.top() + 200);
  popup.PopupFlag = true;
  popup.show(ui::Modal, this);
  popup.unload();
  popup.release();
}
