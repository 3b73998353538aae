/*
 * Edits the constraint sets of one object family: pipes, pumps, control valves or the remaining
 * junctions. The family number given to the base constructor picks the constraint manager, and
 * every later step works on that manager directly. The grid holds one set at a time, named by
 * CurrentSetIndex, and its contents reach the set when SaveGridToConstraintSet runs, so code that
 * switches sets, leaves the page, writes a file or accepts the window calls it first. Pipes and
 * junctions refer to sets by name, so renaming or deleting a set also alters those objects, after
 * TakeBackup has saved them. OK drops the saved copies, while Cancel and the close box put them
 * back.
 */
#include "windows/optimization/OptimizationSetupForm.h"

#include <cstddef>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/database/COMPDATA_Databases.h"
#include "common/windows/NameForm.h"
#include "files/CBackup.h"
#include "model/GRAPHICS_Clear.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "windows/optimization/OptimizationWindowSupport.h"

namespace {

// The manager is returned by reference, so edits in the window act on the shared sets at once and
// Cancel has to restore them from a copy. A family other than -1, 17 and 9 gets the general
// junction sets.
CConstraintManager& FamilyManager(std::int16_t family) {
  switch (family) {
    case -1: return Optimization::PipeConstraints;
    case 17: return Optimization::PumpConstraints;
    case 9: return Optimization::ControlValveConstraints;
    default: return Optimization::GeneralJctConstraints;
  }
}

// The name dialog over the window; empty when cancelled.
bool AskName(ui::Form& owner, const std::string& caption, const std::string& header, const std::string& start,
             std::string& name) {
  NameForm dialog(owner.backend());
  dialog.load();
  dialog.setCaption(caption);
  dialog.LBL_Header.setCaption(header);
  dialog.TXT_Name.setText(start);
  dialog.TXT_Name.selectAll();
  dialog.show(ui::Modal, &owner);
  // The flag and the text are read before the dialog is unloaded. The name is trimmed, so an entry
  // of blanks comes back empty, which the callers treat like a cancelled dialog.
  const bool cancelled = dialog.Cancelled;
  name = CommonStrings::TrimBlanks(dialog.TXT_Name.text());
  dialog.unload();
  return !cancelled;
}

// Whether a junction's type names a constraint set.
bool NamesConstraintSet(const CJctType& type, const std::string& name) {
  // The type's constraint list counts from 1, so index 0 is not asked for.
  for (std::int16_t i = 1; i <= type.NumConstraints(); ++i)
    if (type.ConstraintName(i) == name) return true;
  return false;
}

// Replaces every reference of a junction's type to a constraint set by another name, or drops it
// when the new name is empty. The list is rebuilt through the type's own list, whatever kind of
// list its type keeps, in its order.
void ReplaceJunctionReference(CJctType& type, const std::string& oldName, const std::string& newName) {
  // A type that does not name the set is left untouched, so its list is not rebuilt for nothing.
  if (!NamesConstraintSet(type, oldName)) return;
  std::vector<std::string> names;
  // The names are copied out first because ClearConstraints empties the list they come from. With
  // the names A, B, C, replacing B by D gives A, D, C, and replacing B by an empty name gives A,
  // C.
  for (std::int16_t i = 1; i <= type.NumConstraints(); ++i) names.push_back(type.ConstraintName(i));
  type.ClearConstraints();
  for (const std::string& name : names) {
    if (name != oldName) type.AddConstraint(name);
    else if (!newName.empty()) type.AddConstraint(newName);
  }
}

// The unit a newly applied limit takes: the input preferences' unit of the family, else the
// family's default unit.
std::string PreferredUnit(std::int16_t family) {
  // A family outside the unit table has no unit to look up, and the check also keeps the array
  // index below in range. The text N/A matters on saving: SaveGridToConstraintSet skips a row with
  // empty units, so this keeps a constraint without a unit storable.
  if (family < 0 || family >= Units::kNumFamilies) return "N/A";
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
  if (CommonStrings::IsTextSpecified(preferred)) return preferred;
  return Units::GetDefaultUnit(family, COMPDATA::InputPrefs.UnitSystem);
}

}  // namespace

// manager_ is a reference bound here once, so a window serves the same family for its whole life.
// The derived constructors run after this one and add their captions, help topic and lists page.
OptimizationSetupForm::OptimizationSetupForm(ui::Backend& backend, const std::string& name, const std::string& caption,
                                             std::int16_t family)
    : Form(backend, name, caption), family_(family), manager_(FamilyManager(family)) {
  keyPreview = true;
  FRM_TabFolder0.border = false;
  FRM_TabFolder1.border = false;
  LST_ConstraintDataSets.horizontalExtent = 900;
  BTN_EditConstraintSet.dropDown = true;
  GRD_ConstraintParams.editable = ui::EditKeyMouse;

  ui::Band& band = ABR_Local.addBand("Other Actions", ui::BandType::Popup);
  const char* const tools[] = {"&Delete Set", "&Rename Set...", "&Save...", "Sa&ve All...", "&Load..."};
  // The tool ids 1 to 5 follow the order of the texts, and RunAction and SetActionToolStates use
  // the same numbers. Inserting a text in the middle means renumbering both.
  for (int i = 0; i < 5; ++i) {
    ABR_Local.addTool(i + 1, tools[i]);
    band.tools.push_back(i + 1);
  }
  // The tool bar serves only as the source of the pop-up menu that PopUpActions opens under the
  // Edit button.
  ABR_Local.setVisible(false);
  ABR_Local.Click = [this](ui::Tool& tool) { RunAction(tool.id); };

  Load = [this] { OnLoad(); };
  // The tab control passes the page that was left, not the one now shown, which is what
  // LeavingPage needs to decide whether the grid must be saved.
  SSTab.Click = [this](int previous) { LeavingPage(previous); };
  LST_ConstraintDataSets.Click = [this] { OnSetClick(); };
  OPT_ShowConstraintParams.Click = [this](int i) { OnShowParams(i); };
  BTN_CreateConstraintSet.Click = [this] { CreateConstraintSet(); };
  BTN_EditConstraintSet.Click = [this] { PopUpActions(BTN_EditConstraintSet); };
  GRD_ConstraintParams.BeforeEdit = [this](int r, int c, bool& cancel) { OnBeforeEdit(r, c, cancel); };
  GRD_ConstraintParams.ValidateEdit = [this](int r, int c, bool& cancel) { OnValidateEdit(r, c, cancel); };
  GRD_ConstraintParams.AfterEdit = [this](int r, int c) { OnAfterEdit(r, c); };
  // A disabled grid takes no mouse: a press on it reaches the page's frame beneath, which chooses
  // the first set or offers to create one.
  FRM_TabFolder1.MouseDown = [this](int, int, ui::Twips x, ui::Twips y) {
    const ui::FlexGrid& g = GRD_ConstraintParams;
    if (g.enabled()) return;
    // The press is given relative to the frame, as is the grid's position inside it. Presses
    // elsewhere on the frame are ignored.
    if (x < g.left() || x > g.left() + g.width() || y < g.top() || y > g.top() + g.height()) return;
    if (LST_ConstraintDataSets.listCount() > 0) {
      LST_ConstraintDataSets.setListIndex(0);
    } else if (COMMON::ShowMessageBox("You must first create a constraint set. Do you want to create one now?",
                                      4 + COMMON::kMsgQuestion) == 6) {
      CreateConstraintSet();
    }
  };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] { DIALOG::ShowHelpContext(helpTopic_); };
  KeyDown = [this](int& key, int shift) { OptimizationWindows::HandleWindowKeys(key, shift, helpTopic_); };
  QueryUnload = [this](int mode, bool& cancel) {
    // Closing by the user is turned into Cancel, so the saved state is put back. OnCancel unloads
    // the window itself, and that unload arrives here as FromCode and is let through, so Cancel
    // does not run twice.
    if (mode != ui::FromCode && loaded()) {
      OnCancel();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

OptimizationSetupForm::~OptimizationSetupForm() = default;

// Lays out both tab pages and then the window around them. The caller supplies the layout of the
// lists page, while the constraint page is the same for all families.
void OptimizationSetupForm::ArrangeWindow(const ui::Layout& listsPage) {
  using namespace ui::lay;
  FRM_TabFolder0.setLayout(listsPage);
  FRM_TabFolder1.setLayout(
      Row({Column({LBL_ConstraintSets, ui::Layout(LST_ConstraintDataSets).minWidth(2800).grow(),
                   Row({BTN_CreateConstraintSet, BTN_EditConstraintSet})}),
           Column({Row({OPT_ShowConstraintParams[1], OPT_ShowConstraintParams[0], Stretch()}),
                   ui::Layout(GRD_ConstraintParams).minWidth(7400).grow()})
               .grow()}));
  SSTab.page(0).setLayout(Column({ui::Layout(FRM_TabFolder0).grow()}));
  SSTab.page(1).setLayout(Column({ui::Layout(FRM_TabFolder1).grow()}));
  setLayout(Column({ui::Layout(SSTab).grow(), Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
}

// Prepares the grid rows before any set can be shown in them, fills both pages, and at the end
// copies the manager for Cancel. The copy is taken before the user can change anything, so it
// holds the sets as they were when the window opened.
void OptimizationSetupForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  CurrentSetIndex = 0;
  SetUpConstraintGrid();
  LoadListsPage();
  if (Lists) {
    // The family's lists and the database components they may take; nothing chosen yet.
    ListPage& page = *Lists;
    page.LST_Lists.clear();
    // The tag names the list whose members are on the page. It must be empty before ShowChosenList
    // runs below, or the leftover members would be stored into that list.
    page.LST_Lists.tag.clear();
    const std::vector<Optimization::OptListData>& lists = FamilyLists();
    // Entry 0 of the lists is skipped, here and in the component table below, which leaves 0 free
    // to mean no list or no component. The item data keeps the real index, so the order in the
    // list box does not matter.
    for (std::size_t i = 1; i < lists.size(); ++i) {
      const int item = page.LST_Lists.addItem(lists[i].ListName);
      page.LST_Lists.setItemData(item, static_cast<std::int32_t>(i));
    }
    page.LST_Available.clear();
    for (std::size_t c = 1; c < COMPDATA::CustomJcts.size(); ++c) {
      const CCustomJct* component = COMPDATA::CustomJcts[c].get();
      if (!component) continue;
      // The general window takes components of any type except 17 and 9, which have windows of
      // their own. The other windows take exactly their own type.
      const bool ofFamily = family_ == 0 ? component->JctType != 17 && component->JctType != 9
                                         : component->JctType == family_;
      if (!ofFamily) continue;
      const int item = page.LST_Available.addItem(component->CustomName);
      page.LST_Available.setItemData(item, static_cast<std::int32_t>(c));
    }
    page.LST_Lists.setListIndex(-1);
    ShowChosenList();
  }
  RefillSetList();
  // With nothing selected this call blanks and disables the grid and the two show options, which
  // is the state the window starts in.
  OnSetClick();
  UpdateUnitComboCells();
  CommonControls::RefreshGridComboButtons(GRD_ConstraintParams, kUnitsCol, -1);
  savedConstraints_ = std::make_unique<CConstraintManager>();
  manager_.StoreConstraintManager(*savedConstraints_, family_);
}

// Builds one row for each constraint type the manager knows, whether or not a set uses it. The
// rows stay the same for the life of the window, and showing a set only changes the check marks,
// values and units.
void OptimizationSetupForm::SetUpConstraintGrid() {
  ui::FlexGrid& g = GRD_ConstraintParams;
  // The general junction window also names the junction types each constraint applies to.
  const bool applicable = family_ == 0;
  const int cols = applicable ? 5 : 4;
  g.setFixedCols(0);
  g.setCols(cols);
  // Row 0 holds the headers, so six constraint types give seven rows, and row n belongs to the
  // manager's type number n.
  g.setRows(1 + manager_.NumConstraintTypes());
  g.setFixedRows(1);
  const char* const headers[] = {"Apply", "Constraint Name", "Value", "Units", "Applicable Junctions"};
  for (int c = 0; c < cols; ++c) g.setTextMatrix(0, c, headers[c]);
  for (std::int16_t row = 1; row <= manager_.NumConstraintTypes(); ++row) {
    const std::int16_t typeId = manager_.ConstraintType(row);
    g.setTextMatrix(row, kNameCol, manager_.ConstraintTypeName(row));
    // The row data carries the type's id rather than its position. The edit handlers translate it
    // back through GetConstrintIndexFromID, and ShowConstraintSetInGrid finds a row by it.
    g.setRowData(row, static_cast<std::int32_t>(typeId));
    if (applicable) g.setTextMatrix(row, kApplicableCol, CConstraintManager::ValidJunctionType(typeId));
    g.setCell(ui::CellProp::Checked, row, kApplyCol, ui::CheckUnchecked);
    g.setCell(ui::CellProp::Alignment, row, kApplyCol, ui::AlignCenterCenter);
  }
  g.setColWidth(kApplyCol, 795);
  g.setColWidth(kNameCol, 1995);
  g.setColWidth(kValueCol, 960);
  g.setColWidth(kUnitsCol, 1500);
  g.autoSize(kApplyCol, kNameCol);
  if (applicable) g.autoSize(kApplicableCol, kApplicableCol);
}

void OptimizationSetupForm::RefillSetList() {
  manager_.LoadConstraintList(LST_ConstraintDataSets, -2);
  LST_ConstraintDataSets.setListIndex(-1);
}

// ---- the grid and the set shown ----

void OptimizationSetupForm::ShowConstraintSetInGrid() {
  ui::FlexGrid& g = GRD_ConstraintParams;
  for (int r = 1; r < g.rows(); ++r) {
    g.setCell(ui::CellProp::Checked, r, kApplyCol, ui::CheckUnchecked);
    g.setTextMatrix(r, kValueCol, "");
    g.setTextMatrix(r, kUnitsCol, "");
  }
  const CConstraintSet* set = manager_.ConstraintSet(CurrentSetIndex);
  if (CurrentSetIndex <= 0 || !set) return;
  for (std::int16_t i = 1; i <= set->NumConstraintParams(); ++i) {
    const std::int32_t id = manager_.ConstraintType(set->ConstraintIndex(i));
    const std::int32_t row = CommonControls::FindGridRowByRowData(g, id, 1);
    // A parameter whose type has no row in this grid is passed over.
    if (row < 1) continue;
    g.setCell(ui::CellProp::Checked, row, kApplyCol, ui::CheckChecked);
    g.setTextMatrix(row, kValueCol, CommonStrings::VariantToText(set->ConstraintValue(i)));
    g.setTextMatrix(row, kUnitsCol, set->ConstraintUnits(i));
  }
}

// Replaces the parameters of the current set by the checked rows. It is a rebuild, not a merge, so
// a parameter whose row has been unchecked disappears from the set.
void OptimizationSetupForm::SaveGridToConstraintSet() {
  ui::FlexGrid& g = GRD_ConstraintParams;
  CConstraintSet* set = manager_.ConstraintSet(CurrentSetIndex);
  // Leaving here matters because the next step empties the set: a grid without constraint rows
  // would otherwise wipe it.
  if (g.rows() < 2 || CurrentSetIndex == 0 || !set) return;
  set->ClearConstraintParams();
  for (int r = 1; r < g.rows(); ++r) {
    if (g.cellChecked(r, kApplyCol) != ui::CheckChecked) continue;
    const std::string value = g.textMatrix(r, kValueCol), units = g.textMatrix(r, kUnitsCol);
    // A checked row lacking a value or a unit is not stored, so it comes back unchecked the next
    // time the set is shown.
    if (value.empty() || units.empty()) continue;
    set->AddConstraintParam(static_cast<std::int16_t>(ui::ToInt(g.rowData(r))), g.textMatrix(r, kNameCol),
                            CommonNumbers::ParseSingleValue(value), units);
  }
}

// Marks in the cell data which unit cells carry a drop-down button: those of applied rows, and
// those that have both a value and a unit. Callers follow it with RefreshGridComboButtons on the
// same column.
void OptimizationSetupForm::UpdateUnitComboCells() {
  ui::FlexGrid& g = GRD_ConstraintParams;
  for (int r = 1; r < g.rows(); ++r) {
    const bool combo = g.cellChecked(r, kApplyCol) == ui::CheckChecked ||
                       (!g.textMatrix(r, kValueCol).empty() && !g.textMatrix(r, kUnitsCol).empty());
    g.setCell(ui::CellProp::Data, r, kUnitsCol, combo ? 1 : 0);
  }
}

void OptimizationSetupForm::OnSetClick() {
  // The grid still holds the set shown before this click, while the list already points at the new
  // one. It has to be saved under the old CurrentSetIndex before that index changes below.
  if (CurrentSetIndex > 0) SaveGridToConstraintSet();
  const int selected = LST_ConstraintDataSets.listIndex();
  if (selected < 0) {
    CommonControls::SetGridEnabled(GRD_ConstraintParams, false);
    CommonControls::SetOptionButtonsEnabled(OPT_ShowConstraintParams, false);
    CurrentSetIndex = 0;
    ShowConstraintSetInGrid();
    return;
  }
  CommonControls::SetGridEnabled(GRD_ConstraintParams, true);
  // The item data is the set's index in the manager, which need not match its position in the list
  // box.
  CurrentSetIndex = static_cast<std::int16_t>(LST_ConstraintDataSets.itemData(selected));
  ShowConstraintSetInGrid();
  CommonControls::SetOptionButtonsEnabled(OPT_ShowConstraintParams, true);
  CommonControls::ClearOptionButtons(OPT_ShowConstraintParams);
  const CConstraintSet* set = manager_.ConstraintSet(CurrentSetIndex);
  // A set with parameters opens with option 1, which shows the filled rows only. An empty set
  // opens with option 0, all rows, since option 1 would hide every row and leave nothing to check.
  OPT_ShowConstraintParams[set && set->NumConstraintParams() > 0 ? 1 : 0].setValue(true);
}

// Hides rows without showing or losing data: SaveGridToConstraintSet reads hidden rows too. Option
// 1 hides a row only if both value and unit are empty, so a row just checked, which already has
// its unit, stays visible.
void OptimizationSetupForm::OnShowParams(int index) {
  ui::FlexGrid& g = GRD_ConstraintParams;
  for (int r = 1; r < g.rows(); ++r)
    g.setRowHidden(r, index == 1 && g.textMatrix(r, kValueCol).empty() && g.textMatrix(r, kUnitsCol).empty());
}

void OptimizationSetupForm::OnBeforeEdit(int row, int col, bool& cancel) {
  ui::FlexGrid& g = GRD_ConstraintParams;
  // The drop-down list belongs to the grid, not to a cell, so the list of the last unit cell must
  // be removed before another cell is edited.
  g.comboList.clear();
  if (row < 1) {
    cancel = true;
    return;
  }
  // The check box can be changed in any constraint row, so it is let through before the test below
  // that demands an applied row.
  if (col == kApplyCol) {
    EditRow = EditCol = 0;
    return;
  }
  if (col == kNameCol || col == kApplicableCol || g.cellChecked(row, kApplyCol) != ui::CheckChecked) {
    cancel = true;
    return;
  }
  if (col == kUnitsCol) {
    const std::int16_t type = manager_.GetConstrintIndexFromID(static_cast<std::int16_t>(ui::ToInt(g.rowData(row))));
    const std::int16_t family = manager_.ConstraintUnitType(type);
    // A constraint without a unit family keeps the N/A it was given when it was applied.
    if (family < 0) {
      cancel = true;
      return;
    }
    // A unit is filled in before editing starts, so the cell holds a usable unit even if the user
    // makes no choice from the list.
    if (!CommonStrings::IsTextSpecified(g.textMatrix(row, kUnitsCol)))
      g.setTextMatrix(row, kUnitsCol, PreferredUnit(family));
    g.comboList = Units::GetUsedUnitsText(family);
  }
  EditRow = static_cast<std::int16_t>(row);
  EditCol = static_cast<std::int16_t>(col);
}

void OptimizationSetupForm::OnValidateEdit(int, int col, bool& cancel) {
  const std::string text = CommonStrings::TrimBlanks(GRD_ConstraintParams.editText());
  // An empty value is accepted, which lets the user clear a cell. The row then counts as
  // incomplete and is not stored in the set.
  if (col != kValueCol || text.empty()) return;
  if (!CommonNumbers::IsNumericRegional(text)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Only real numbers allowed in this field.", COMMON::kMsgExclamation);
    cancel = true;
  }
}

void OptimizationSetupForm::OnAfterEdit(int row, int col) {
  EditRow = EditCol = 0;
  ui::FlexGrid& g = GRD_ConstraintParams;
  if (col == kNameCol) return;
  // Checking a row fills in its unit at once and leaves the value to the user. Unchecking clears
  // both, so the row counts as empty for the show options as well.
  if (col == kApplyCol) {
    const std::int16_t type = manager_.GetConstrintIndexFromID(static_cast<std::int16_t>(ui::ToInt(g.rowData(row))));
    if (g.cellChecked(row, kApplyCol) == ui::CheckChecked && type > 0) {
      const std::int16_t family = manager_.ConstraintUnitType(type);
      g.setTextMatrix(row, kUnitsCol, PreferredUnit(family));
    } else {
      g.setTextMatrix(row, kValueCol, "");
      g.setTextMatrix(row, kUnitsCol, "");
    }
  }
  UpdateUnitComboCells();
  CommonControls::RefreshGridComboButtons(g, kUnitsCol, -1);
}

// ---- the sets ----

void OptimizationSetupForm::CreateConstraintSet() {
  // The entries of the set on show are saved before the name is asked, because the grid is cleared
  // for the new set afterwards.
  if (CurrentSetIndex > 0) SaveGridToConstraintSet();
  std::string name;
  if (!AskName(*this, "New Constraint Set Name", "Constraint Set Name:", "", name) || name.empty()) return;
  // The index goes to 0 before the grid is redrawn, so the redraw only clears it and the old set
  // is no longer the target of a save.
  CurrentSetIndex = 0;
  ShowConstraintSetInGrid();
  const std::int16_t index = manager_.CreateConstraintSet(name);
  if (index <= 0) return;
  const int item = LST_ConstraintDataSets.addItem(name);
  LST_ConstraintDataSets.setItemData(item, index);
  LST_ConstraintDataSets.setListIndex(item);
  CurrentSetIndex = index;
}

// Saves the pipes or the junctions before the first change this window makes to them. Later
// changes must not save again, since that would replace the original state with one already
// altered and Cancel would restore the wrong one.
void OptimizationSetupForm::TakeBackup() {
  if (BackupTaken) return;
  if (!GLOBAL::Backup) GLOBAL::Backup = std::make_unique<CBackup>();
  // The argument selects pipes (0) or junctions (1). OnOk and OnCancel must pass the same value to
  // release or restore this copy.
  GLOBAL::Backup->SaveObjects(family_ == -1 ? 0 : 1);
  BackupTaken = true;
}

void OptimizationSetupForm::RenameInObjects(const std::string& oldName, const std::string& newName) {
  if (family_ == -1) {
    // Pipes count from 1, and the loop is held to both the pipe count and the length of the list.
    // Slots may be empty, hence the null check that follows.
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
      CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
      if (!pipe) continue;
      const std::int16_t i = pipe->GetConstraintIndexForPipe(oldName);
      if (i > 0) pipe->RenameConstraint(i, newName);
    }
    return;
  }
  for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
    CJctCommon* jct = GLOBAL::JctList[j].get();
    if (!jct) continue;
    // The general window goes by whether the junction uses general constraints, as family 0 stands
    // for many junction types. The pump and control valve windows compare the type number.
    const bool ofFamily = family_ == 0 ? jct->JctUsesGeneralConstraints() : jct->JctType == family_;
    if (ofFamily && jct->SpecificJunctionType()) ReplaceJunctionReference(*jct->SpecificJunctionType(), oldName, newName);
  }
}

// Changes the name in three places that must agree: the set itself, the objects that refer to it
// by name, and the list box. The selection and the grid stay on the same set, as its index does
// not change.
void OptimizationSetupForm::RenameConstraintSet() {
  const int selected = LST_ConstraintDataSets.listIndex();
  if (selected < 0) return;
  const std::string oldName = LST_ConstraintDataSets.list(selected);
  std::string name;
  if (!AskName(*this, "Rename Constraint Set", "Constraint Set Name:", oldName, name) || name.empty()) return;
  // The backup comes after the name dialog, so giving up there costs nothing, and before
  // RenameInObjects touches the pipes or junctions.
  TakeBackup();
  if (CConstraintSet* set = manager_.ConstraintSet(static_cast<std::int16_t>(LST_ConstraintDataSets.itemData(selected))))
    set->SetName = name;
  RenameInObjects(oldName, name);
  LST_ConstraintDataSets.setList(selected, name);
}

// Collects the users of the set first and changes nothing until the user has agreed. A set nobody
// uses is deleted without that question and without a backup of the objects.
void OptimizationSetupForm::DeleteConstraintSet() {
  const int selected = LST_ConstraintDataSets.listIndex();
  if (selected < 0) return;
  const std::int16_t index = static_cast<std::int16_t>(LST_ConstraintDataSets.itemData(selected));
  const std::string name = LST_ConstraintDataSets.list(selected);
  // The pipes or the junctions of the window's kind that name the set: they lose the reference.
  std::vector<CPipe*> pipes;
  std::vector<CJctCommon*> jcts;
  if (family_ == -1) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
      CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
      if (pipe && pipe->GetConstraintIndexForPipe(name) > 0) pipes.push_back(pipe);
    }
  } else {
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
      CJctCommon* jct = GLOBAL::JctList[j].get();
      if (!jct) continue;
      const bool ofFamily = family_ == 0 ? jct->JctUsesGeneralConstraints() : jct->JctType == family_;
      if (ofFamily && jct->SpecificJunctionType() && NamesConstraintSet(*jct->SpecificJunctionType(), name))
        jcts.push_back(jct);
    }
  }
  const std::size_t users = pipes.size() + jcts.size();
  if (users > 0) {
    const char* one = family_ == -1 ? "pipe" : family_ == 17 ? "pump" : family_ == 9 ? "control valve" : "junction";
    const char* kind = family_ == -1 ? "Pipe" : family_ == 17 ? "Pump" : family_ == 9 ? "Control Valve" : "Junction";
    const std::string many = std::string(one) + "s";
    std::vector<std::string> lines = {
        "This " + std::string(one) + " constraint set is being used by " +
            (users == 1 ? "1 " + std::string(one) : std::to_string(users) + " " + many) + ".",
        "If you delete this " + std::string(one) + " constraint set, the " + many +
            " listed below will lose their constraint data.",
        ""};
    for (CPipe* pipe : pipes) lines.push_back(pipe->NumberAndName(true, 3, false));
    for (CJctCommon* jct : jcts) lines.push_back(jct->NumberAndName(true, 3, false));
    if (!OptimizationWindows::AskToDeleteUsedSet(
            backend(), "Delete " + std::string(kind) + " Constraint Set", std::string(kind) + " Constraint Set Info:",
            "Are you sure you want to delete the " + std::string(one) + " constraint set: " + name + "?", lines,
            family_ == 0 ? 2505 : 2521))
      return;
    // From here on objects are altered, so the backup must be in place, and a refusal above has
    // already returned.
    TakeBackup();
    for (CPipe* pipe : pipes) {
      // The index is looked up anew after each deletion, because removing an entry can move the
      // others. The loop ends when the pipe no longer names the set, so repeated references go
      // too.
      for (std::int16_t i = pipe->GetConstraintIndexForPipe(name); i > 0; i = pipe->GetConstraintIndexForPipe(name))
        pipe->DeleteConstraint(i);
      pipe->IsPipeDefined(false);
    }
    for (CJctCommon* jct : jcts) {
      ReplaceJunctionReference(*jct->SpecificJunctionType(), name, "");
      // The check of the junction comes after its reference is gone, as with the pipes above, so
      // that it sees the new state.
      jct->IsJctDefined(false, false);
    }
  }
  manager_.DeleteConstraintSet(index);
  RefillSetList();
  // The deleted set's index must not stay current, or the next save of the grid would write to
  // whatever set that index then names.
  CurrentSetIndex = 0;
  ShowConstraintSetInGrid();
  CommonControls::SetGridEnabled(GRD_ConstraintParams, false);
  CommonControls::SetOptionButtonsEnabled(OPT_ShowConstraintParams, false);
}

void OptimizationSetupForm::SaveConstraintSetsToFile(bool allSets) {
  // Files are written from the manager's sets, so entries still in the grid have to be stored
  // first or they would be absent from the file.
  if (CurrentSetIndex > 0) SaveGridToConstraintSet();
  const int selected = LST_ConstraintDataSets.listIndex();
  if (!allSets && selected < 0) return;
  const ui::FileDialogRequest request = FileDialogRequests::SaveAs(
      "Save Constraint Sets", "Data Files (*.dat)|*.dat|All Files (*.*)|*.*", "dat");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled) return;
  std::ostringstream out;
  // The section heading is what LoadConstraintSetsFromFile searches for, and it differs between
  // the junction families. Both sides use sectionHeading_, so they stay in step.
  out << GLOBAL::ProductNameVersion << " Constraint Sets\r\n" << sectionHeading_ << "\r\n";
  if (allSets) {
    manager_.WriteConstraintSets(out, false);
  } else {
    out << "Number Constraint Sets =1\r\n";
    manager_.WriteConstraintSet(static_cast<std::int16_t>(LST_ConstraintDataSets.itemData(selected)), out, 1);
  }
  // The text already contains carriage returns, and binary mode keeps the Windows library from
  // adding a second one before each line feed.
  std::ofstream file(chosen.fileName, std::ios::binary | std::ios::trunc);
  file << out.str();
}

void OptimizationSetupForm::LoadConstraintSetsFromFile() {
  ui::FileDialogRequest request =
      FileDialogRequests::Open("Load Constraint Set", "Data Files (*.dat)|*.dat|All Files (*.*)|*.*", "dat");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled) return;
  READMOD::KeywordFile file;
  // The status starts as a failure, so a file that cannot be opened ends in the same message as
  // one without the family's heading. Only 0 lets the reading go on.
  int status = 2;
  if (file.Open(chosen.fileName)) READMOD::FindSectionHeading(file, sectionHeading_, status);
  if (status != 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox(notValidText_, COMMON::kMsgExclamation);
    return;
  }
  int read = 0;
  manager_.ReadConstraintSetsFromFile(file, read);
  RefillSetList();
}

// ---- actions, pages, OK and Cancel ----

void OptimizationSetupForm::PopUpActions(ui::CommandButton& button) {
  SetActionToolStates();
  // Each position is relative to the control's parent, so the offsets of the tab, the frame and
  // the button are added up. The button's height puts the menu just below it.
  ui::Twips x = SSTab.left() + FRM_TabFolder1.left() + button.left();
  ui::Twips y = SSTab.top() + FRM_TabFolder1.top() + button.top() + button.height();
  CommonControls::ShowPopupMenuAtPoint(*this, ABR_Local, x, y, 0);
}

void OptimizationSetupForm::SetActionToolStates() {
  if (SSTab.tab() != kConstraintPage) return;
  const bool chosen = LST_ConstraintDataSets.listIndex() >= 0;
  // Delete, rename and save act on the selected set and need one. Save All needs only a set in the
  // list, and Load is left alone, since it also makes sense with an empty list.
  for (int id : {1, 2, 3}) ABR_Local.setEnabled(id, chosen);
  ABR_Local.setEnabled(4, LST_ConstraintDataSets.listCount() > 0);
}

void OptimizationSetupForm::RunAction(int tool) {
  if (SSTab.tab() != kConstraintPage) return;
  switch (tool) {
    case 1: DeleteConstraintSet(); break;
    case 2: RenameConstraintSet(); break;
    case 3: SaveConstraintSetsToFile(false); break;
    case 4: SaveConstraintSetsToFile(true); break;
    case 5: LoadConstraintSetsFromFile(); break;
    default: break;
  }
}

void OptimizationSetupForm::LeavingPage(int page) {
  if (page == kConstraintPage && CurrentSetIndex > 0) SaveGridToConstraintSet();
}

// Stores what is still on the pages, then clears the scenario results, and only then gives up the
// means to undo. If storing the lists fails or the user declines, the window stays open with both
// copies intact, so Cancel can still go back.
void OptimizationSetupForm::OnOk() {
  if (CurrentSetIndex > 0) SaveGridToConstraintSet();
  if (!StoreListsPage()) return;
  bool declined = false;
  GRAPHICS::ClearScenarioResults(0, false, true, declined, true);
  if (declined) return;
  GLOBAL::DataSaved = false;
  if (BackupTaken && GLOBAL::Backup) GLOBAL::Backup->ReleaseObjects(family_ == -1 ? 0 : 1);
  BackupTaken = false;
  savedConstraints_.reset();
  unload();
}

// Undoes the changes in the lists, the constraint sets and the pipes or junctions. The objects
// must go back together with the sets, because they refer to them by name and a restored set has
// its old name again.
void OptimizationSetupForm::OnCancel() {
  RestoreListsPage();
  if (savedConstraints_) manager_.RestoreConstraintManager(*savedConstraints_);
  savedConstraints_.reset();
  if (BackupTaken && GLOBAL::Backup) GLOBAL::Backup->RestoreObjects(family_ == -1 ? 0 : 1);
  BackupTaken = false;
  unload();
}

// ---- the lists page ----

OptimizationSetupForm::ListPage::ListPage(ui::Container& page, const std::string& tag, const std::string& tags,
                                          const std::string& one, const std::string& many)
    : LBL_Lists(page, "LBL_" + tag + "Lists", one + " Lists In This &Model:"),
      LST_Lists(page, "LST_" + tag + "Lists"),
      BTN_CreateList(page, "BTN_Create" + tag + "List", "Create &List..."),
      BTN_DeleteList(page, "BTN_Delete" + tag + "List", "&Delete List"),
      BTN_RenameList(page, "BTN_Rename" + tag + "List", "Re&name List..."),
      BTN_SaveList(page, "BTN_Save" + tag + "List", {"Sa&ve List...", "Save &All Lists..."}),
      FRM_InList(page, "FRM_" + tags + "InList", one + " List Definition"),
      LBL_Available(FRM_InList, "LBL_Available" + tags, "Available " + many + ":"),
      LST_Available(FRM_InList, "LST_Available" + tags),
      BTN_Select(FRM_InList, "BTN_Select" + tag, "Add To List >>"),
      BTN_Remove(FRM_InList, "BTN_Remove" + tag, "Re&move"),
      LBL_InList(FRM_InList, "LBL_" + tag + "List" + tags, many + " In List:"),
      LST_InList(FRM_InList, "LST_" + tag + "List" + tags) {
  LST_Lists.horizontalExtent = 900;
  LST_Available.horizontalExtent = 900;
  LST_InList.horizontalExtent = 900;
  using namespace ui::lay;
  FRM_InList.setLayout(Row({Column({LBL_Available, ui::Layout(LST_Available).minWidth(2800).grow()}).grow(),
                            Column({Stretch(), BTN_Select, BTN_Remove, Stretch()}),
                            Column({LBL_InList, ui::Layout(LST_InList).minWidth(2800).grow()}).grow()}));
}

std::vector<Optimization::OptListData>& OptimizationSetupForm::FamilyLists() const {
  switch (family_) {
    case 17: return Optimization::PumpLists;
    case 9: return Optimization::ControlValveLists;
    default: return Optimization::JctLists;
  }
}

// Stores the members of the list shown before, then shows those of the selected one. The tag of
// LST_Lists remembers whose members are on the page, since by now the selection has already moved
// on.
void OptimizationSetupForm::ShowChosenList() {
  if (!Lists) return;
  ListPage& page = *Lists;
  if (!page.LST_Lists.tag.empty()) StoreList();
  page.LST_InList.clear();
  const int selected = page.LST_Lists.listIndex();
  const std::vector<Optimization::OptListData>& lists = FamilyLists();
  // Without a selection the index is 0, which fails the test below like any index outside the
  // lists.
  const std::int32_t index = selected < 0 ? 0 : page.LST_Lists.itemData(selected);
  const bool chosen = index > 0 && static_cast<std::size_t>(index) < lists.size();
  page.FRM_InList.setEnabled(chosen);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&page.LBL_Available, &page.LST_Available, &page.BTN_Select,
                                                            &page.BTN_Remove, &page.LBL_InList, &page.LST_InList})
    c->setEnabled(chosen);
  page.BTN_DeleteList.setEnabled(chosen);
  page.BTN_RenameList.setEnabled(chosen);
  page.BTN_SaveList[0].setEnabled(chosen);
  if (!chosen) {
    page.LST_Available.setListIndex(-1);
    // Nothing is shown: nothing is written back the next time a list is chosen.
    page.LST_Lists.tag.clear();
    return;
  }
  // Adding and removing wait for a choice in the lists.
  page.BTN_Select.setEnabled(false);
  page.BTN_Remove.setEnabled(false);
  const Optimization::OptListData& list = lists[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < list.ListItemNames.size(); ++i) {
    const int item = page.LST_InList.addItem(list.ListItemNames[i]);
    // A member with no component recorded gets 0, which StoreList takes as having no database
    // component to look up.
    page.LST_InList.setItemData(item, i < list.ListItemComponents.size() ? list.ListItemComponents[i] : 0);
  }
  page.LST_Lists.tag = std::to_string(index);
}

// Writes the members on the page back to the list named by the tag. An empty tag or an index that
// no longer fits the lists leaves them unchanged.
void OptimizationSetupForm::StoreList() {
  if (!Lists) return;
  ListPage& page = *Lists;
  std::vector<Optimization::OptListData>& lists = FamilyLists();
  const std::int32_t index = CommonNumbers::ParseIntegerValue(page.LST_Lists.tag);
  if (index <= 0 || static_cast<std::size_t>(index) >= lists.size()) return;
  // The members in the page's order; a member already in the list keeps its source and value.
  const Optimization::OptListData old = lists[static_cast<std::size_t>(index)];
  Optimization::OptListData& list = lists[static_cast<std::size_t>(index)];
  list.ListItemNames.clear();
  list.ListItemComponents.clear();
  list.ListItemSources.clear();
  list.ListItemValues.clear();
  // Values are kept only for a list that had some. A list without them stays without, while in one
  // that has them a new member gets an empty text, which keeps names and values in step.
  const bool values = !old.ListItemValues.empty();
  for (int i = 0; i < page.LST_InList.listCount(); ++i) {
    const std::string name = page.LST_InList.list(i);
    const std::int32_t component = page.LST_InList.itemData(i);
    std::int16_t source = 0;
    std::string value;
    // Members are matched by name, because adding and removing shifts their positions. If a name
    // occurs twice, the first entry supplies the source and value.
    for (std::size_t k = 0; k < old.ListItemNames.size(); ++k) {
      if (old.ListItemNames[k] != name) continue;
      if (k < old.ListItemSources.size()) source = old.ListItemSources[k];
      if (k < old.ListItemValues.size()) value = old.ListItemValues[k];
      break;
    }
    // A member that is new, or whose source was 0, takes the source number of its database
    // component, if that component still exists.
    if (source == 0 && component > 0 && static_cast<std::size_t>(component) < COMPDATA::CustomJcts.size() &&
        COMPDATA::CustomJcts[static_cast<std::size_t>(component)])
      source = COMPDATA::CustomJcts[static_cast<std::size_t>(component)]->DBSourceNum;
    list.ListItemNames.push_back(name);
    list.ListItemComponents.push_back(component);
    list.ListItemSources.push_back(source);
    if (values) list.ListItemValues.push_back(value);
  }
}

// ---- the junction families ----

void OptimizationSetupForm::SetUpJunctionFamily(const std::string& listsCaption, const std::string& setsCaption,
                                                int helpTopic, const std::string& heading, const std::string& notValid,
                                                std::unique_ptr<ListPage> lists) {
  SSTab.setTabCaption(0, listsCaption);
  SSTab.setTabCaption(1, setsCaption);
  helpTopic_ = helpTopic;
  sectionHeading_ = heading;
  notValidText_ = notValid;
  // The lists of candidate junctions are not edited here: the page stays hidden.
  SSTab.setTabVisible(0, false);
  SSTab.setTab(1);
  Lists = std::move(lists);
  Lists->LST_Lists.Click = [this] { ShowChosenList(); };
  using namespace ui::lay;
  ListPage& page = *Lists;
  ArrangeWindow(Column({page.LBL_Lists,
                        Row({ui::Layout(page.LST_Lists).minWidth(2800).grow(),
                             Column({page.BTN_CreateList, page.BTN_DeleteList, page.BTN_RenameList, page.BTN_SaveList[0],
                                     page.BTN_SaveList[1], Stretch()})}),
                        ui::Layout(page.FRM_InList).grow()}));
}

// The lists page is built inside FRM_TabFolder0, a control of the base class, which exists by the
// time this body runs. Family 17 selects the pump sets and pump lists throughout the base class.
PumpOptimizationForm::PumpOptimizationForm(ui::Backend& backend)
    : OptimizationSetupForm(backend, "PumpOptimizationForm", "Pump Optimization Parameters", 17) {
  BTN_CreateConstraintSet.setCaption("Create &Set...");
  SetUpJunctionFamily("  &Pump Lists  ", "  &Constraint Sets  ", 2503, "[PUMP CONSTRAINT SETS]",
                      "This is not a valid Pump Constraint Set file",
                      std::make_unique<ListPage>(FRM_TabFolder0, "Pump", "Pumps", "Pump", "Pumps"));
}

// Family 9 selects the control valve sets and lists, and limits the available components to that
// type.
ControlValveOptimizationForm::ControlValveOptimizationForm(ui::Backend& backend)
    : OptimizationSetupForm(backend, "ControlValveOptimizationForm", "Control Valve Optimization Parameters", 9) {
  SetUpJunctionFamily("  Control Valve &Lists  ", "  Con&straint Sets  ", 2504, "[CONTROL VALVE CONSTRAINT SETS]",
                      "This is not a valid Control Valve Constraint Set file",
                      std::make_unique<ListPage>(FRM_TabFolder0, "CV", "CVs", "Control Valve", "Control Valves"));
}

// Family 0 is the catch-all: it adds the grid column of applicable junctions and offers the
// components that are neither type 17 nor type 9.
GeneralJunctionOptimizationForm::GeneralJunctionOptimizationForm(ui::Backend& backend)
    : OptimizationSetupForm(backend, "GeneralJunctionOptimizationForm", "General Junction Optimization Parameters", 0) {
  SetUpJunctionFamily("  &Junction Lists  ", "  Constraint Sets  ", 2505, "[JUNCTION CONSTRAINT SETS]",
                      "This is not a valid Junction Constraint Set file",
                      std::make_unique<ListPage>(FRM_TabFolder0, "Jct", "Jcts", "Junction", "Junctions"));
}
