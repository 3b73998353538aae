/*
 * Opens and closes the modal window in which the cost databases, multipliers and service times of
 * pipes, junctions or a pipe size range set are edited. ShowCostApplication loads the form, lets
 * SetupForm fill the grid and take an undo copy, and shows the window only if that succeeds. Edits
 * reach the model while the window is open, so OK merely drops the copy, and Cancel writes it
 * back. A negative object index means many objects, kept in a CBackup; otherwise only the one
 * object's settings are copied. closing_ lets just one of OK and Cancel take effect.
 */
#include "optimization/windows/CostApplyMgrForm.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "files/CBackup.h"
#include "model/GRAPHICS_Clear.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/optimization/windows/CostWindowCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kCostApplyHelp = 3011;

// The cost settings of one pipe or junction as the window edits them, kept for Cancel.
struct CostSettings {
  // For a pipe, energy and groups stay empty; only junctions fill them.
  std::vector<std::string> databases, energy;
  std::string multUnits, serviceUnits;
  // Each pair holds the kind of multiplier and its value, so restoring does not depend on
  // position.
  std::vector<std::pair<std::int32_t, float>> multipliers;
  std::vector<std::string> groups;
  float start = -9999.0f, end = -9999.0f;
};

}  // namespace

// The copies taken when the window opens for one pipe or junction.
struct CostApplyMgrForm::Saved {
  CostSettings settings;
};

CostApplyMgrForm::CostApplyMgrForm(ui::Backend& backend) : ui::Form(backend, "CostApplyMgrForm", "Cost Application Manager") {
  helpContextId = kCostApplyHelp;
  // The position in this list is the level handed to ExpandToLevel, from 0 for "Main Groups" to 4
  // for "Expand All", so the order matters.
  for (const char* level : {"Main Groups", "Objects Only", "Objects and Categories", "Expand All But Databases",
                            "Expand All"})
    CMB_ExpandCollapse.addItem(level);
  CMB_ExpandCollapse.style = ui::ComboStyle::DropDownList;
  // The defaults are set before the Click handlers are attached, so choosing the sort order here
  // cannot fill the grid before SetupForm has stored what to show.
  OPT_SortJcts[0].setValue(true);
  OPT_DataToChange[2].setValue(true);
  OPT_ApplyTo[0].setValue(true);
  GRD_CostApply.editable = ui::EditKeyMouse;
  Arrange();
  Load = [this] { CommonControls::CenterFormInMainWindow(*this); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Closing by the title bar keeps the edits, as OK does.
  QueryUnload = [this](int mode, bool&) {
    // Closing from code passes through without OnOK, and closing_ stops a second run while OK or
    // Cancel is already unloading the form.
    if (mode != ui::FromCode && !closing_) OnOK();
  };
  CMB_ExpandCollapse.Click = [this] { ExpandToLevel(CMB_ExpandCollapse.listIndex()); };
  OPT_SortJcts.Click = [this](int index) {
    jctSort_ = index;
    // Refilling builds the rows anew, so the chosen expansion level has to be applied again
    // afterwards.
    FillCostApplyGrid();
    ExpandToLevel(CMB_ExpandCollapse.listIndex());
  };
  GRD_CostApply.BeforeEdit = [this](int r, int c, bool& cancel) { OnBeforeEdit(r, c, cancel); };
  GRD_CostApply.ValidateEdit = [this](int r, int c, bool& cancel) { OnValidateEdit(r, c, cancel); };
  GRD_CostApply.AfterEdit = [this](int r, int c) { ApplyCellEdit(r, c); };
  GRD_CostApply.Click = [this] { OnGridClick(); };
  GRD_CostApply.RowColChange = [this] { UpdateDataEditingOptions(); };
  BTN_ChangeData.Click = [this](int index) { OnChangeData(index); };
  BTN_ResetCategory.Click = [this] { OnResetCategory(); };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kCostApplyHelp); };
  InstallCostWindowKeys(*this, BTN_Help);
}

// Defined here, where Saved is a complete type, because destroying the pointer that holds it needs
// the full definition.
CostApplyMgrForm::~CostApplyMgrForm() = default;

void CostApplyMgrForm::Arrange() {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside this function only
  FRM_SortJcts.setLayout(Row({OPT_SortJcts[0], OPT_SortJcts[1]}));
  FRM_DataToChange.setLayout(Column({OPT_DataToChange[0], OPT_DataToChange[1], OPT_DataToChange[2]}));
  FRM_ApplyTo.setLayout(Column({OPT_ApplyTo[0], OPT_ApplyTo[1], OPT_ApplyTo[2]}));
  FRM_DataChange.setLayout(Row({ui::Layout(FRM_DataToChange).grow(), ui::Layout(FRM_ApplyTo).grow(),
                                Column({BTN_ChangeData[0], BTN_ChangeData[1], Stretch()})}));
  GRD_CostApply.move(0, 0, 7000, 5200);
  setLayout(Column({Row({LBL_ExpandCollapse, ui::Layout(CMB_ExpandCollapse).minWidth(2600), Stretch(), FRM_SortJcts}),
                    ui::Layout(GRD_CostApply).minWidth(7000).grow(), FRM_DataChange,
                    Buttons({BTN_ResetCategory, BTN_OK, BTN_Cancel, BTN_Help})}));
}

// ---- opening ----

void CostApplyMgrForm::ShowCostApplication(ui::Backend& backend, ui::Form* owner, int usage, int objectIndex) {
  CostApplyMgrForm form(backend);
  form.load();
  // When SetupForm refuses, the window is never shown, but the form is still unloaded.
  if (form.SetupForm(usage, objectIndex)) form.show(ui::Modal, owner);
  form.unload();
}

namespace {

CostSettings SettingsOf(const CPipe& pipe) {
  CostSettings s;
  for (std::int16_t i = 1; i <= pipe.NumCostDBsUsed(); ++i) s.databases.push_back(pipe.CostDBDesc(i));
  s.multUnits = pipe.CostMultUnits();
  for (std::int16_t i = 1; i <= pipe.NumCostMults(); ++i)
    s.multipliers.emplace_back(pipe.CostMultKind(i), pipe.GetCostMult(pipe.CostMultKind(i)));
  s.serviceUnits = pipe.ServiceUnits;
  s.start = pipe.ServiceStart;
  s.end = pipe.ServiceEnd;
  return s;
}

void RestoreSettings(CPipe& pipe, const CostSettings& s) {
  // Clears first, so that databases added in the window go away and the saved ones return in their
  // old order.
  pipe.ClearAllCostDBs();
  for (const std::string& db : s.databases) pipe.AddCostDB(db);
  pipe.SetCostMultUnits(s.multUnits);
  for (const auto& [kind, value] : s.multipliers) pipe.SetCostMult(kind, value);
  pipe.ServiceUnits = s.serviceUnits;
  pipe.ServiceStart = s.start;
  pipe.ServiceEnd = s.end;
}

CostSettings SettingsOf(const CJctCommon& jct) {
  CostSettings s;
  for (std::int16_t i = 1; i <= jct.NumCostDBsUsed(); ++i) s.databases.push_back(jct.CostDBDesc(i));
  for (std::int16_t i = 1; i <= jct.NumEnergyCostDBsUsed(); ++i) s.energy.push_back(jct.EnergyCostDBDesc(i));
  s.multUnits = jct.CostMultUnits();
  // Junction multipliers are read for a fixed set of kinds, and RestoreSettings writes the same
  // kinds back. A new kind must be added here or Cancel will not undo it.
  for (std::int32_t kind : {0, 1, 2, 3, 9}) s.multipliers.emplace_back(kind, jct.GetCostMult(kind));
  for (std::int32_t kind = 1; kind <= 3; ++kind) s.groups.push_back(jct.GetMaxCostGroup(kind));
  s.serviceUnits = jct.ServiceUnits;
  s.start = jct.ServiceStart;
  s.end = jct.ServiceEnd;
  return s;
}

void RestoreSettings(CJctCommon& jct, const CostSettings& s) {
  // The second argument selects the list: 0 for the ordinary databases, -1 for the energy ones.
  // Each list is cleared and refilled separately.
  jct.ClearAllCostDBs(0);
  for (const std::string& db : s.databases) jct.AddCostDB(db, 0);
  jct.ClearAllCostDBs(-1);
  for (const std::string& db : s.energy) jct.AddCostDB(db, -1);
  jct.SetCostMultUnits(s.multUnits);
  for (const auto& [kind, value] : s.multipliers) jct.SetCostMult(kind, value);
  // Groups are numbered from 1 but stored from 0, so the entry at k = 0 goes back to group kind 1.
  for (std::size_t k = 0; k < s.groups.size(); ++k) jct.SetMaxCostGroup(static_cast<std::int32_t>(k + 1), s.groups[k]);
  jct.ServiceUnits = s.serviceUnits;
  jct.ServiceStart = s.start;
  jct.ServiceEnd = s.end;
}

}  // namespace

// Returns nullptr for a negative or too large index and for an empty slot, so callers need only
// test the pointer.
CPipe* CostApplyMgrForm::PipeSlot(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < GLOBAL::PipeList.size()
             ? GLOBAL::PipeList[static_cast<std::size_t>(index)].get()
             : nullptr;
}

CJctCommon* CostApplyMgrForm::JctSlot(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < GLOBAL::JctList.size()
             ? GLOBAL::JctList[static_cast<std::size_t>(index)].get()
             : nullptr;
}

bool CostApplyMgrForm::SetupForm(int usage, int objectIndex) {
  ui::HourglassGuard hourglass(backend().services());
  usage_ = usage;
  objectIndex_ = objectIndex;
  // A range set can carry costs without any pipes or junctions in the model, so it is exempt from
  // this check.
  if (usage != kRangeSet && GLOBAL::NumPipes <= 0 && GLOBAL::NumJcts <= 0) {
    COMMON::ShowMessageBox("There are no pipes or junctions to set costs.", COMMON::kMsgExclamation);
    return false;
  }
  FillCostApplyGrid();
  // The undo copy is taken after the first fill: references to databases no longer connected
  // stay dropped after a Cancel.
  if (objectIndex < 0) {
    // The kind is remembered because the copy must later be released or restored with the same
    // value: 0 for pipes, 1 for junctions, 2 for any other usage.
    backupKind_ = usage == kPipes ? 0 : usage == kJunctions ? 1 : 2;
    backup_ = std::make_unique<CBackup>();
    backup_->SaveObjects(backupKind_);
    CMB_ExpandCollapse.setListIndex(1);
  } else {
    saved_ = std::make_unique<Saved>();
    if (usage == kRangeSet) {
      if (objectIndex >= 1 && objectIndex <= Optimization::NumPipeSizeSets &&
          static_cast<std::size_t>(objectIndex) < Optimization::PipeSizeSets.size())
        rangeSetCopy_ = Optimization::PipeSizeSets[static_cast<std::size_t>(objectIndex)].CostDBs;
    } else if (usage == kPipes) {
      if (const CPipe* pipe = PipeSlot(objectIndex)) saved_->settings = SettingsOf(*pipe);
    } else if (const CJctCommon* jct = JctSlot(objectIndex)) {
      saved_->settings = SettingsOf(*jct);
    }
    CMB_ExpandCollapse.setListIndex(4);
  }
  // The sort choice applies to lists of many objects that include junctions, so it is hidden for a
  // single object, for pipes and for range sets.
  FRM_SortJcts.setVisible(objectIndex < 0 && usage != kPipes && usage != kRangeSet);
  UpdateDataEditingOptions();
  return true;
}

void CostApplyMgrForm::ExpandToLevel(int level) {
  // No selection in the list gives -1, which leaves the grid as it is.
  if (level < 0) return;
  ui::FlexGrid& g = GRD_CostApply;
  // Level 1 keeps subtotals of outline level 0 open and collapses those at 1 and deeper.
  for (int r = 0; r < g.rows(); ++r)
    if (g.isSubtotal(r)) g.setIsCollapsed(r, g.rowOutlineLevel(r) >= level);
}

// ---- closing ----

void CostApplyMgrForm::OnOK() {
  if (closing_) return;
  closing_ = true;
  if (backup_) backup_->ReleaseObjects(backupKind_);
  backup_.reset();
  saved_.reset();
  bool cancelled = false;
  // Results are cleared and the model is marked as unsaved on every OK, whether or not a cell was
  // changed.
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, true);
  GLOBAL::DataSaved = false;
  unload();
}

void CostApplyMgrForm::OnCancel() {
  if (closing_) return;
  closing_ = true;
  // SetupForm creates either backup_ or saved_, never both, so only one of the two restore paths
  // runs.
  if (backup_) backup_->RestoreObjects(backupKind_);
  backup_.reset();
  if (saved_) {
    if (usage_ == kRangeSet) {
      Optimization::ClearRangeSetCostDBs(static_cast<std::int16_t>(objectIndex_));
      for (const std::string& db : rangeSetCopy_)
        Optimization::AddCostDBToRangeSet(static_cast<std::int16_t>(objectIndex_), db);
    } else if (usage_ == kPipes) {
      // The object is looked up again by its index, and nothing is restored if the slot is empty.
      if (CPipe* pipe = PipeSlot(objectIndex_)) RestoreSettings(*pipe, saved_->settings);
    } else if (CJctCommon* jct = JctSlot(objectIndex_)) {
      RestoreSettings(*jct, saved_->settings);
    }
  }
  saved_.reset();
  unload();
}
