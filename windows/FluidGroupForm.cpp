/*
 * Edits the fluid of each group in COMPDATA::GroupManager in place and keeps a copy from load time
 * for going back. OnLoad takes that copy and then fills the grid, where row i stands for group i;
 * ShowGroup shows the details of the current row. EditGroupFluid lends a temporary pipe to the
 * System Properties window and copies the result into the group straight away. The ticks stay in
 * the grid until OnOk turns them into Apply flags, while OnCancel copies the saved groups back
 * over the manager.
 */
#include "windows/FluidGroupForm.h"

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "model/CGroup.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "model/pipes/CPipe.h"
#include "model/windows/GroupManagerForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "windows/SystemPropertiesForm.h"

namespace {

constexpr int kGroupsHelp = 596;

}  // namespace

FluidGroupForm::FluidGroupForm(ui::Backend& backend)
    : Form(backend, "FluidGroupForm", "Fluid Groups"), FormPipeObj(std::make_unique<CPipe>()) {
  // Key events reach the form's KeyDown below even while a grid or a button holds the focus.
  keyPreview = true;
  FormPipeObj->ThisIsATempObj = true;
  using namespace ui::lay;
  setLayout(Column({LBL_Groups, ui::Layout(GRD_Groups).minWidth(8000).grow(), Row({BTN_EditFluid, Stretch()}), LBL_Fluid,
                    ui::Layout(GRD_Fluid).minWidth(8000),
                    Buttons({BTN_GroupManager, BTN_SameAsParent, BTN_OK, BTN_Cancel, BTN_Help})}));
  Load = [this] { OnLoad(); };
  GRD_Groups.RowColChange = [this] { ShowGroup(GRD_Groups.row()); };
  // Only the tick in column 0 is edited in place. The fluid in column 2 changes through
  // EditGroupFluid.
  GRD_Groups.BeforeEdit = [](int, int c, bool& cancel) {
    if (c != 0) cancel = true;
  };
  GRD_Groups.DblClick = [this] {
    if (GRD_Groups.col() == 2) EditGroupFluid(GRD_Groups.row());
  };
  BTN_EditFluid.Click = [this] { EditGroupFluid(GRD_Groups.row()); };
  BTN_GroupManager.Click = [this] { OnGroupManager(); };
  BTN_SameAsParent.Click = [this] { OnSameAsParent(); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kGroupsHelp); };
  // A close that does not come from code counts as Cancel. OnCancel unloads the window itself, so
  // the outer close is called off; the unload it starts comes from code and passes this test.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && visible()) {
      OnCancel();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      DIALOG::ShowHelpContext(kGroupsHelp);
      key = 0;
    }
  };
}

FluidGroupForm::~FluidGroupForm() = default;

// The copy has to be taken before anything can change the groups, because OnCancel restores
// exactly this state. Same As Parent needs a scenario manager whose current scenario is not number
// 1.
void FluidGroupForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  saved_ = std::make_unique<CGroupManager>();
  saved_->CopyMeFrom(COMPDATA::GroupManager);
  FillGroups();
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (manager == nullptr || manager->CurrentNumber() == 1) BTN_SameAsParent.setEnabled(false);
}

// Rebuilds both grids from the group manager. It runs at load and again after Same As Parent, when
// ticks not yet accepted give way to the stored Apply flags. Row 0 is the header, so three groups
// need four rows.
void FluidGroupForm::FillGroups() {
  CGroupManager& groups = COMPDATA::GroupManager;
  GRD_Groups.setCols(3);
  GRD_Groups.setRows(groups.NumGroups() + 1);
  GRD_Groups.setFixedRows(1);
  GRD_Groups.setFixedCols(0);
  GRD_Groups.editable = ui::EditKeyMouse;
  GRD_Groups.setRowHeight(0, 425);
  GRD_Groups.setTextMatrix(0, 0, "Use As\nFluid Group");
  GRD_Groups.setTextMatrix(0, 1, "Group");
  GRD_Groups.setTextMatrix(0, 2, "Fluid");
  for (int c = 0; c < 3; ++c) GRD_Groups.setCell(ui::CellProp::Alignment, 0, c, ui::AlignCenterCenter);
  GRD_Groups.setColAlignment(0, ui::AlignCenterCenter);
  GRD_Groups.setColWidth(1, 4000);
  GRD_Groups.setColWidth(2, 3000);
  for (int i = 1; i <= groups.NumGroups(); ++i) {
    const CGroup& g = *groups.Group(i);
    // The check state is 1 for ticked and 2 for unticked; OnOk tests for 1.
    GRD_Groups.setCell(ui::CellProp::Checked, i, 0, g.Apply ? 1 : 2);
    GRD_Groups.setTextMatrix(i, 1, g.GroupName);
    GRD_Groups.setTextMatrix(i, 2, g.FluidType > 0 ? g.FluidName : "None");
  }
  GRD_Groups.autoSize(0);
  GRD_Fluid.setRows(3);
  GRD_Fluid.setCols(3);
  GRD_Fluid.setFixedRows(0);
  GRD_Fluid.setFixedCols(1);
  GRD_Fluid.setColWidth(0, 2200);
  GRD_Fluid.setColWidth(1, 3600);
  GRD_Fluid.setColWidth(2, 1600);
  GRD_Fluid.setColAlignment(1, ui::AlignRightCenter);
  GRD_Fluid.setColAlignment(2, ui::AlignLeftCenter);
  GRD_Fluid.setTextMatrix(0, 0, "Fluid");
  GRD_Fluid.setTextMatrix(1, 0, "Default Temperature");
  GRD_Fluid.setTextMatrix(2, 0, "Default Pressure");
  if (groups.NumGroups() > 0) {
    GRD_Groups.setRow(1);
    ShowGroup(1);
  }
}

// The value cells are cleared first, so nothing of the previous group remains where this one has
// no data. A row without a group, such as header row 0, leaves the display as it was.
void FluidGroupForm::ShowGroup(int row) {
  CGroup* g = COMPDATA::GroupManager.Group(row);
  if (row < 1 || g == nullptr) return;
  for (int r = 0; r < 3; ++r) {
    GRD_Fluid.setTextMatrix(r, 1, "");
    GRD_Fluid.setTextMatrix(r, 2, "");
  }
  if (g->FluidType <= 0) {
    LBL_Fluid.setCaption("Fluid Properties for Group:");
    return;
  }
  LBL_Fluid.setCaption("Fluid Properties for Group '" + GRD_Groups.textMatrix(row, 1) + "':");
  const SysPropsData& sp = COMPDATA::SysProps;
  const std::int16_t k = FLUID::FindFluidIndex(sp, g->FluidName, g->FluidType, 0);
  std::string fluidText;
  // A fluid found in the system properties shows its alias first if that differs from its name:
  // name "Water" with alias "Loop A" reads "Loop A (Water)".
  if (k > 0 && CommonStrings::IsTextSpecified(g->FluidName)) {
    const std::string alias = sp.Fluid(k) ? sp.Fluid(k)->FluidNameAlias : std::string();
    fluidText = CommonStrings::IsTextSpecified(alias) && alias != g->FluidName ? alias + " (" + g->FluidName + ")"
                                                                               : g->FluidName;
  } else {
    // A fluid that is not found falls back to the alias of the first system fluid, marked as
    // unspecified.
    const CFluid* first = sp.Fluid(1);
    fluidText = first && CommonStrings::IsTextSpecified(first->FluidNameAlias) ? first->FluidNameAlias + " (Unspecified)"
                                                                                : "Unspecified";
  }
  GRD_Fluid.setTextMatrix(0, 1, fluidText);
  if (CommonStrings::IsTextSpecified(g->TemperatureUnits)) {
    GRD_Fluid.setTextMatrix(1, 1, CommonNumbers::NumberToText(g->Temperature));
    GRD_Fluid.setTextMatrix(1, 2, g->TemperatureUnits);
  }
  // Without a pressure unit the row shows the not-applicable text, whereas a missing temperature
  // unit leaves its row blank.
  if (CommonStrings::IsTextSpecified(g->PressureUnits)) {
    GRD_Fluid.setTextMatrix(2, 1, CommonNumbers::NumberToText(g->Pressure));
    GRD_Fluid.setTextMatrix(2, 2, g->PressureUnits);
  } else {
    GRD_Fluid.setTextMatrix(2, 1, COMMON::GetNotApplicableText());
    GRD_Fluid.setTextMatrix(2, 2, COMMON::GetNotApplicableText());
  }
  GRD_Fluid.setVisible(true);
  for (int c = 0; c < 3; ++c) {
    GRD_Fluid.autoSize(c);
    GRD_Fluid.setColWidth(c, GRD_Fluid.colWidth(c) + 300);
  }
}

// The System Properties window works on a pipe, so the group's fluid travels in FormPipeObj:
// copied in, edited there, and copied back only if the window was not cancelled. The group itself
// is changed at once, without waiting for OK; only OnCancel undoes it.
void FluidGroupForm::EditGroupFluid(int row) {
  CGroup* g = COMPDATA::GroupManager.Group(row);
  if (row < 1 || g == nullptr) return;
  CPipe& carrier = *FormPipeObj;
  const SysPropsData& sp = COMPDATA::SysProps;
  if (g->FluidType > 0) {
    carrier.FluidType = g->FluidType;
    carrier.FluidName = g->FluidName;
    carrier.FluidPressure = g->Pressure;
    carrier.FluidPressureUnits = g->PressureUnits;
    carrier.FluidTemperature = g->Temperature;
    carrier.FluidTemperatureUnits = g->TemperatureUnits;
  } else {
    // A group without a fluid starts from the first system fluid and the system's pressure and
    // temperature. With no system fluid either, it starts as type 0 and "None".
    const CFluid* first = sp.Fluid(1);
    carrier.FluidType = first ? first->FluidType : 0;
    carrier.FluidName = first ? first->FluidName : std::string("None");
    carrier.FluidPressure = sp.SystemPressure;
    carrier.FluidPressureUnits = sp.SystemPressureUnits;
    carrier.FluidTemperature = sp.FluidTemperature;
    carrier.FluidTemperatureUnits = sp.FluidTemperatureUnits;
  }
  carrier.SetName(g->GroupName);
  SystemPropertiesForm window(backend());
  window.load();
  window.ShowGroupFluid(carrier);
  if (!window.Cancelled) {
    g->FluidType = carrier.FluidType;
    g->FluidName = carrier.FluidName;
    g->Pressure = carrier.FluidPressure;
    g->PressureUnits = carrier.FluidPressureUnits;
    g->Temperature = carrier.FluidTemperature;
    g->TemperatureUnits = carrier.FluidTemperatureUnits;
    GRD_Groups.setTextMatrix(row, 2, g->FluidName);
    // ShowGroup sets the caption as well, so the caption from before the edit is put back
    // afterwards.
    const std::string caption = LBL_Fluid.caption();
    ShowGroup(row);
    LBL_Fluid.setCaption(caption);
  }
  window.unload();
}

// A tick counts only if the fluid cell holds a specified text, so a ticked group without a fluid
// gets Apply = false. The test reads the grid, which is why EditGroupFluid keeps column 2 up to
// date.
void FluidGroupForm::OnOk() {
  CGroupManager& groups = COMPDATA::GroupManager;
  for (int i = 1; i <= groups.NumGroups(); ++i) {
    groups.Group(i)->Apply =
        GRD_Groups.cellChecked(i, 0) == 1 && CommonStrings::IsTextSpecified(GRD_Groups.textMatrix(i, 2));
  }
  unload();
}

// Brings back fluids, flags and members alike, since the whole manager is copied. The copy is
// dropped afterwards, so a repeated call would leave the manager alone.
void FluidGroupForm::OnCancel() {
  if (saved_) COMPDATA::GroupManager.CopyMeFrom(*saved_);
  saved_.reset();
  unload();
}

void FluidGroupForm::OnGroupManager() {
  // The groups' members can be looked at and changed here; the groups themselves stay as they are.
  GroupManagerForm window(backend());
  window.load();
  window.BTN_CreateGroup.setEnabled(false);
  window.BTN_RenameGroup.setEnabled(false);
  window.BTN_DeleteGroup.setEnabled(false);
  window.show(ui::Modal, this);
  window.unload();
}

void FluidGroupForm::OnSameAsParent() {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  CScenario* scenario = manager ? manager->ActiveScenario() : nullptr;
  if (scenario == nullptr) return;
  {
    // The inner block ends the hourglass before the focus moves to OK.
    ui::HourglassGuard hourglass(backend().services());
    scenario->SetSysPropsSameAsParent(999);
    FillGroups();
  }
  if (BTN_OK.effectivelyVisible() && BTN_OK.effectivelyEnabled()) BTN_OK.setFocus();
}
