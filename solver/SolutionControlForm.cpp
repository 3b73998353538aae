/*
 * Moves the solution settings between the shared record COMPDATA::SolutionControl and the window's
 * controls. Loading fills the unit and matrix lists first, because ShowSettings then selects
 * entries in them. Clicks on the option buttons enable or empty the fields that depend on them,
 * and OnOk checks the entries before StoreSettings writes them to the record. The user default,
 * set as default and parent commands use the shared record as a scratch area: they save a copy,
 * let other code read or change the record, and put the copy back. The window is hidden rather
 * than unloaded by OK and Cancel, and Cancelled tells the caller which way it went.
 */
#include "solver/SolutionControlForm.h"

#include <cmath>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/CScenarioHost.h"
#include "model/CSettingsFileHost.h"
#include "model/GRAPHICS_Clear.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kSolutionHelpTopic = 548;
const char* const kMatrixMethodNames[3] = {"Gaussian Elimination", "Gaussian Elimination With Pivoting",
                                           "LU Decomposition"};

std::string SolutionNumberText(float value) { return CommonStrings::VariantToText(value); }

// A unit that is not in the list leaves the combo's selection as it was, so the list must already
// hold the right family of units.
void SolutionSelectUnit(ui::ComboBox& combo, const std::string& units) {
  const int index = combo.findItem(CommonStrings::TrimBlanks(units));
  if (index >= 0) combo.setListIndex(index);
}

// Text made only of blanks counts as empty.
bool SolutionTextEmpty(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()).empty(); }

}  // namespace

SolutionControlForm::SolutionControlForm(ui::Backend& backend)
    : Form(backend, "SolutionControlForm", "Solution Control") {
  Arrange();
  keyPreview = true;
  Load = [this] { OnLoad(); };
  // One handler serves the three groups. Its first argument is 0 for pressure, 1 for flow and 2
  // for temperature, the same numbering that ShowToleranceGroup uses. The index i is the tolerance
  // type stored in the record.
  for (int i = 0; i < 4; ++i) {
    OPT_PressureToleranceType[i].Click = [this, i] { OnToleranceType(0, i); };
    OPT_FlowToleranceType[i].Click = [this, i] { OnToleranceType(1, i); };
    OPT_TemperatureToleranceType[i].Click = [this, i] { OnToleranceType(2, i); };
  }
  for (int i = 0; i < 2; ++i) OPT_Relax[i].Click = [this, i] { OnRelaxation(i); };
  TXT_FlowRelaxation.LostFocus = [this] { OnFlowRelaxationLostFocus(); };
  TXT_PressureRelaxation.LostFocus = [this] { OnPressureRelaxationLostFocus(); };
  BTN_OK.Click = [this] { OnOk(); };
  // Nothing is copied from the controls here, so entries made in the window do not reach the
  // record.
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  // A close that does not come from code is turned into a Cancel: the window is hidden and the
  // unload is refused, so the caller can still read Cancelled from it. A close from code, or of a
  // window already hidden, goes through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && visible()) {
      Cancelled = true;
      hide();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  BTN_AppDefaults.Click = [this] { OnAppDefaults(); };
  BTN_UserDefault.Click = [this] { OnUserDefault(); };
  BTN_SetAsDefault.Click = [this] { OnSetAsDefault(); };
  // These ids reach OnSameAsParent unchanged through the Click handler below, so both places must
  // agree on them.
  ABR_Local.addTool(1, "Tolerance Data");
  ABR_Local.addTool(2, "Relaxation Data");
  ABR_Local.addTool(3, "Maximum Iteration Data");
  ABR_Local.addTool(4, "Temperature Limit Data");
  ABR_Local.addTool(5, "All Data");
  ABR_Local.addBand("Solution Control", ui::BandType::Popup).tools = {1, 2, 3, 4, 5};
  ABR_Local.setVisible(false);
  BTN_SameAsParent.Click = [this] {
    // The point (0, height) is the button's lower left corner. In screen coordinates it makes the
    // menu drop down directly below the button.
    const ui::Point below = this->backend().services().clientToScreen(BTN_SameAsParent, {0, BTN_SameAsParent.height()});
    ABR_Local.popupMenu("Solution Control", below.x, below.y);
  };
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  PIC_ButtonImage.Click = [this] { BTN_SameAsParent.Click(); };
  ABR_Local.Click = [this](ui::Tool& tool) { OnSameAsParent(tool.id); };
  BTN_Help.Click = [this] { OnHelp(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      DIALOG::ShowHelpContext(kSolutionHelpTopic);
      key = 0;
    }
  };
}

void SolutionControlForm::Arrange() {
  using namespace ui::lay;
  // Builds the same layout for all three tolerance groups. The options stand in two columns, 0
  // above 1 and 2 above 3. Only the absolute row has a unit list, since a relative tolerance has
  // no unit.
  auto group = [](ui::ControlArray<ui::OptionButton>& options, ui::Label& absLabel, ui::Label& relLabel,
                  ui::ControlArray<ui::TextBox>& boxes, ui::ComboBox& units) {
    return Column({Grid({{options[0], options[2]}, {options[1], options[3]}}),
                   Grid({{absLabel, ui::Layout(boxes[0]).minWidth(1200), ui::Layout(units).minWidth(1500)},
                         {relLabel, ui::Layout(boxes[1]).minWidth(1200), Skip()}})});
  };
  FRM_Pressure.setLayout(group(OPT_PressureToleranceType, LBL_PressureAbs, LBL_PressureRel, TXT_Pressure_Tolerance,
                               CMB_Pressure_AbsToleranceUnits));
  FRM_Flow.setLayout(group(OPT_FlowToleranceType, LBL_FlowAbs, LBL_FlowRel, TXT_Flowrate_Tolerance,
                           CMB_Flowrate_AbsToleranceUnits));
  FRM_Temperature.setLayout(group(OPT_TemperatureToleranceType, LBL_TemperatureAbs, LBL_TemperatureRel,
                                  TXT_Temperature_Tolerance, CMB_Temperature_AbsToleranceUnits));
  SSTab.page(0).setLayout(Column({FRM_Pressure, FRM_Flow, FRM_Temperature, Stretch()}));

  FRM_Relaxation.setLayout(Column({Row({OPT_Relax[0], OPT_Relax[1], Stretch()}),
                                   Grid({{LBL_FlowRelaxation, ui::Layout(TXT_FlowRelaxation).minWidth(900)},
                                         {LBL_PressureRelaxation, ui::Layout(TXT_PressureRelaxation).minWidth(900)}}),
                                   CHK_UseAutoRelax}));
  FRM_Matrix.setLayout(Column({ui::Layout(CMB_MatrixMethod).minWidth(3300)}));
  FRM_Balance.setLayout(Column({CHK_NoFlowBalance, CHK_NoEnergyBalance}));
  FRM_Iterations.setLayout(Grid({{LBL_MaxIterations, ui::Layout(TXT_MaxIterations).minWidth(1200)},
                                 {LBL_AutoDetect, ui::Layout(TXT_AutoDetect).minWidth(1200)}}));
  FRM_TemperatureLimits.setLayout(
      Grid({{LBL_MaximumTemperature, ui::Layout(TXT_MaximumTemperatureLimit).minWidth(1000),
             ui::Layout(CMB_TemperatureLimitUnits).minWidth(1300)},
            {LBL_MinimumTemperature, ui::Layout(TXT_MinimumTemperatureLimit).minWidth(1000), Skip()}}));
  SSTab.page(1).setLayout(Row({Column({FRM_Relaxation, FRM_Matrix, FRM_Balance, Stretch()}).grow(),
                               Column({CHK_KeepHistory, FRM_Iterations, FRM_TemperatureLimits, Stretch()}).grow()}));
  FRM_Slurry.setLayout(Row({LBL_VsmMultiplier, ui::Layout(TXT_VsmMultiplier).minWidth(900), Stretch()}));
  SSTab.page(2).setLayout(Column({FRM_Slurry, Stretch()}));
  setLayout(Column({ui::Layout(SSTab).grow(),
                    Buttons({BTN_OK, BTN_Cancel, BTN_SetAsDefault, BTN_UserDefault, BTN_AppDefaults,
                             Row({BTN_SameAsParent, PIC_ButtonImage}), BTN_Help})}));
}

// Decides whether the temperature controls are shown, checked against defaults and stored.
// SettingsComplete makes the same test on the property model passed to it, so a change here
// belongs there too.
bool SolutionControlForm::HeatTransfer() const {
  return COMPDATA::SysProps.PropertyVariation == 2 || COMPDATA::SysProps.PropertyVariation == 3;
}

void SolutionControlForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  BTN_AppDefaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " Default");
  // Must come before ShowSettings, which can select a unit only if the list already holds it.
  FillUnitCombos();
  CMB_MatrixMethod.clear();
  for (int i = 0; i < 3; ++i) {
    CMB_MatrixMethod.addItem(kMatrixMethodNames[i]);
    // The item data is the value kept in MatrixMethod. Showing and storing go through it and not
    // through the list position, so the entries could be reordered without changing the meaning of
    // saved records.
    CMB_MatrixMethod.setItemData(i, i);
  }
  ShowSettings();
  // Opened from the Solution Progress window, the history choice can be seen but not changed.
  if (!CalledFromMenu) CHK_KeepHistory.setEnabled(false);
  SSTab.setTab(0);
  // The base scenario has no parent to copy from.
  const CScenarioHost& scenarios = COMPDATA::ScenarioHost();
  const bool hasParent = scenarios.HasScenarioManager() && scenarios.CurrentNumber() > 1;
  BTN_SameAsParent.setEnabled(hasParent);
  // The arrow is hidden and not just left beside a disabled button, because its click calls the
  // button's handler directly, without looking at whether the button is enabled.
  PIC_ButtonImage.setVisible(hasParent);
  // Page 2 holds the slurry parameters and appears only in slurry model mode 2.
  SSTab.setTabVisible(2, WORKMOD::GetSlurryModelMode() == 2);
  ui::ArrangeForm(*this, true);
}

// Type 0 expresses the tolerance as a head, in length units; any other value means pressure units.
// StoreSettings derives the same type back from the chosen unit.
void SolutionControlForm::FillPressureUnits(std::int16_t absType) {
  if (absType == 0) {
    Units::FillLengthUnitsList(CMB_Pressure_AbsToleranceUnits);
  } else {
    Units::FillPressureAbsUnitsList(CMB_Pressure_AbsToleranceUnits);
  }
}

// Type 0 lists volumetric flow units, any other value mass flow units.
void SolutionControlForm::FillFlowUnits(std::int16_t absType) {
  if (absType == 0) {
    Units::FillVolFlowUnitsList(CMB_Flowrate_AbsToleranceUnits);
  } else {
    Units::FillMassFlowUnitsList(CMB_Flowrate_AbsToleranceUnits);
  }
}

// The pressure and flow lists start from the input preferences, but ShowSettings fills them again
// from the record's own types. The two temperature lists are filled only here.
void SolutionControlForm::FillUnitCombos() {
  const InputPrefsData& prefs = COMPDATA::InputPrefs;
  FillPressureUnits(prefs.HGLPressure != 0 ? 1 : 0);
  FillFlowUnits(prefs.FlowRateType != 0 ? 1 : 0);
  Units::FillTemperatureUnitsList(CMB_Temperature_AbsToleranceUnits);
  Units::FillTemperatureUnitsList(CMB_TemperatureLimitUnits);
}

// Shows one group: type 0 is absolute, 1 relative, 2 either and 3 both. Types 2 and 3 fill both
// boxes, while 0 and 1 leave the unused box empty.
void SolutionControlForm::ShowToleranceGroup(int group, std::int16_t type, float absTol, const std::string& units,
                                             float relTol) {
  ui::ControlArray<ui::OptionButton>& options =
      group == 0 ? OPT_PressureToleranceType : group == 1 ? OPT_FlowToleranceType : OPT_TemperatureToleranceType;
  ui::ControlArray<ui::TextBox>& boxes =
      group == 0 ? TXT_Pressure_Tolerance : group == 1 ? TXT_Flowrate_Tolerance : TXT_Temperature_Tolerance;
  ui::ComboBox& combo = group == 0   ? CMB_Pressure_AbsToleranceUnits
                        : group == 1 ? CMB_Flowrate_AbsToleranceUnits
                                     : CMB_Temperature_AbsToleranceUnits;
  boxes[0].setText("");
  boxes[1].setText("");
  // All four buttons are cleared first, so a type outside 0 to 3 leaves none selected.
  // StoreSettings would then read the group as type 0.
  for (int i = 0; i < 4; ++i) options[i].setValue(false);
  if (type >= 0 && type <= 3) options[type].setValue(true);
  // The numbers are written after the option is set, because OnToleranceType, the click handler of
  // these buttons, empties the box its type does not use.
  if (type != 1) boxes[0].setText(SolutionNumberText(absTol));
  if (type != 0) boxes[1].setText(SolutionNumberText(relTol));
  SolutionSelectUnit(combo, units);
}

// Besides filling the controls, this can change the record itself: the type and units of an unset
// absolute tolerance are replaced below. Callers that only want a preview save the record first
// and restore it afterwards.
void SolutionControlForm::ShowSettings() {
  SolutionControlData& record = COMPDATA::SolutionControl;
  const InputPrefsData& prefs = COMPDATA::InputPrefs;
  // An absolute tolerance that is not positive starts again from the input preference.
  if (record.PresTolType != 1 && !(record.PresAbsTol > 0.0f)) {
    record.PresAbsTolType = prefs.HGLPressure != 0 ? 1 : 0;
    record.PresAbsTolUnits = COMPDATA::GetDefaultPressureUnits(record.PresAbsTolType, false);
  }
  if (record.FlowTolType != 1 && !(record.FlowAbsTol > 0.0f)) {
    record.FlowAbsTolType = prefs.FlowRateType != 0 ? 1 : 0;
    record.FlowAbsTolUnits = COMPDATA::GetDefaultFlowUnits(record.FlowAbsTolType);
  }
  // The list has to match the record's type before the unit is selected, or a head unit would be
  // looked up among pressure units and not found.
  FillPressureUnits(record.PresAbsTolType);
  ShowToleranceGroup(0, record.PresTolType, record.PresAbsTol, record.PresAbsTolUnits, record.PresRelTol);
  FillFlowUnits(record.FlowAbsTolType);
  ShowToleranceGroup(1, record.FlowTolType, record.FlowAbsTol, record.FlowAbsTolUnits, record.FlowRelTol);

  const bool heat = HeatTransfer();
  FRM_Temperature.setEnabled(heat);
  FRM_TemperatureLimits.setEnabled(heat);
  // Without heat transfer the temperature controls are disabled and not filled; StoreSettings
  // likewise leaves the temperature fields of the record as they are.
  if (heat) {
    ShowToleranceGroup(2, record.TempTolType, record.TempAbsTol, record.TempAbsTolUnits, record.TempRelTol);
    TXT_MaximumTemperatureLimit.setText("");
    TXT_MinimumTemperatureLimit.setText("");
    // The limits are shown only together with a unit the list knows, since a number without its
    // unit would be misleading.
    if (CommonStrings::IsTextSpecified(record.TempLimitUnits) &&
        CMB_TemperatureLimitUnits.findItem(record.TempLimitUnits) >= 0) {
      SolutionSelectUnit(CMB_TemperatureLimitUnits, record.TempLimitUnits);
      // -10000 stands for no limit. With an upper limit of 500 and a lower one of -10000, the
      // maximum box shows 500 and the minimum box stays empty.
      if (record.TempLimitUpper > -10000.0f) TXT_MaximumTemperatureLimit.setText(SolutionNumberText(record.TempLimitUpper));
      if (record.TempLimitLower > -10000.0f) TXT_MinimumTemperatureLimit.setText(SolutionNumberText(record.TempLimitLower));
    }
  }

  const int relax = record.RelaxationType != 0 ? 1 : 0;
  // The wanted button is switched off before it is switched on, so that it goes through a change
  // even when it was already selected.
  OPT_Relax[1 - relax].setValue(false);
  if (OPT_Relax[relax].value()) OPT_Relax[relax].setValue(false);
  OPT_Relax[relax].setValue(true);
  // The stored values go in after the button is set, because OnRelaxation puts its own 0.1 and 0.5
  // into these boxes when fixed relaxation is chosen. For automatic relaxation there is nothing to
  // show.
  if (relax == 1) {
    TXT_FlowRelaxation.setText(SolutionNumberText(record.FlowRelaxation));
    TXT_PressureRelaxation.setText(SolutionNumberText(record.PresRelaxation));
    // AutoRelax is -1 for on and 0 for off, unlike KeepHistory, which uses 1.
    CHK_UseAutoRelax.setValue(record.AutoRelax == -1 ? 1 : 0);
  }
  // The two balance boxes say "Disable", so they are ticked when the record's flag is false.
  // StoreSettings inverts them again.
  CHK_NoEnergyBalance.setValue(record.EnergyBalance ? 0 : 1);
  CHK_NoFlowBalance.setValue(record.FlowBalance ? 0 : 1);
  TXT_MaxIterations.setText(std::to_string(record.MaxIterations));
  CHK_KeepHistory.setValue(record.KeepHistory != 0 ? 1 : 0);
  for (int i = 0; i < CMB_MatrixMethod.listCount(); ++i) {
    if (CMB_MatrixMethod.itemData(i) == record.MatrixMethod) CMB_MatrixMethod.setListIndex(i);
  }
  // A span of 0 appears as an empty box, and StoreSettings turns an empty box back into 0.
  TXT_AutoDetect.setText(record.AutoDetect > 0 ? std::to_string(record.AutoDetect) : std::string());
  TXT_VsmMultiplier.setText(SolutionNumberText(record.VsmMultiplier));
}

// Enables what the chosen type needs and empties what it does not, so a leftover number cannot be
// stored by mistake.
void SolutionControlForm::OnToleranceType(int group, int index) {
  ui::ControlArray<ui::TextBox>& boxes =
      group == 0 ? TXT_Pressure_Tolerance : group == 1 ? TXT_Flowrate_Tolerance : TXT_Temperature_Tolerance;
  ui::ComboBox& combo = group == 0   ? CMB_Pressure_AbsToleranceUnits
                        : group == 1 ? CMB_Flowrate_AbsToleranceUnits
                                     : CMB_Temperature_AbsToleranceUnits;
  ui::Label& absLabel = group == 0 ? LBL_PressureAbs : group == 1 ? LBL_FlowAbs : LBL_TemperatureAbs;
  ui::Label& relLabel = group == 0 ? LBL_PressureRel : group == 1 ? LBL_FlowRel : LBL_TemperatureRel;
  // Index 0 uses only the absolute fields and 1 only the relative ones. With 2 or 3 both flags are
  // true and nothing is emptied.
  const bool absUsed = index != 1, relUsed = index != 0;
  combo.setEnabled(absUsed);
  boxes[0].setEnabled(absUsed);
  absLabel.setEnabled(absUsed);
  if (!absUsed) boxes[0].setText("");
  boxes[1].setEnabled(relUsed);
  relLabel.setEnabled(relUsed);
  if (!relUsed) boxes[1].setText("");
  // The handler can also run while the window is being filled, so the focus moves only once the
  // window is loaded and visible.
  if (loaded() && visible()) {
    if (absUsed && boxes[0].effectivelyEnabled()) boxes[0].setFocus();
    else if (boxes[1].effectivelyEnabled()) boxes[1].setFocus();
  }
}

// Choosing fixed relaxation overwrites both factors with 0.1 and 0.5 and ticks the automatic
// reduction; choosing automatic empties them. Code that wants other values in these boxes must
// write them after the button is set.
void SolutionControlForm::OnRelaxation(int index) {
  const bool fixed = index == 1;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&TXT_FlowRelaxation, &TXT_PressureRelaxation,
                                                            &LBL_FlowRelaxation, &LBL_PressureRelaxation,
                                                            &CHK_UseAutoRelax}) {
    c->setEnabled(fixed);
  }
  if (fixed) {
    TXT_FlowRelaxation.setText("0.1");
    TXT_PressureRelaxation.setText("0.5");
    CHK_UseAutoRelax.setValue(1);
    if (loaded() && visible() && TXT_FlowRelaxation.effectivelyEnabled()) TXT_FlowRelaxation.setFocus();
  } else {
    TXT_FlowRelaxation.setText("");
    TXT_PressureRelaxation.setText("");
    CHK_UseAutoRelax.setValue(0);
  }
}

// Questions a very small factor first, then checks the range above 0 up to and including 1. An
// entry of 0.005 brings up the question. Zero and negative entries skip it and go straight to the
// range check.
void SolutionControlForm::OnFlowRelaxationLostFocus() {
  const std::string text = CommonStrings::TrimBlanks(TXT_FlowRelaxation.text());
  const float value = CommonNumbers::ParseSingleValue(text);
  if (value > 0.0f && value < 0.01f && text != acceptedFlowRelaxation_) {
    COMMON::Beep();
    const int answer = COMMON::ShowMessageBox("The Flow Rate Relaxation of " + text +
                                                  " is less than the recommended minimum value of 0.01." +
                                                  " Are you sure you want to use " + text + "?",
                                              4 | COMMON::kMsgQuestion);
    // On No the entry becomes the recommended minimum and keeps the focus. The range check is
    // skipped, as 0.01 lies within it.
    if (answer == ui::MsgNo) {
      TXT_FlowRelaxation.setText("0.01");
      TXT_FlowRelaxation.selectAll();
      TXT_FlowRelaxation.setFocus();
      return;
    }
    // A value the user confirmed is not questioned again when the focus leaves once more.
    acceptedFlowRelaxation_ = text;
  }
  bool error = false;
  CommonControls::ValidateNumericEntry(TXT_FlowRelaxation, "Relaxation", 0.0f, CommonControls::kLimitExcluded, 1.0f,
                                       CommonControls::kLimitAllowed, error, false);
  // OnOk sets valid_ to true before its own checks, so a failure recorded here counts only if the
  // focus is lost while OnOk is running.
  if (error) valid_ = false;
}

// Works like the flow version, but questions every entry other than 0.5 and 1, for example 0.7. An
// empty box is not questioned.
void SolutionControlForm::OnPressureRelaxationLostFocus() {
  const std::string text = CommonStrings::TrimBlanks(TXT_PressureRelaxation.text());
  const float value = CommonNumbers::ParseSingleValue(text);
  // Comparing floats exactly is sound here, because 0.5 and 1 have exact binary forms.
  if (!text.empty() && value != 0.5f && value != 1.0f && text != acceptedPressureRelaxation_) {
    COMMON::Beep();
    const int answer = COMMON::ShowMessageBox(
        "The Pressure Relaxation of " + text + " is not equal to either of the two recommended values of 0.5 or 1." +
            " This will likely cause the model to not converge." + " Are you sure you want to use " + text + "?",
        4 | COMMON::kMsgQuestion);
    if (answer == ui::MsgNo) {
      TXT_PressureRelaxation.setText("0.5");
      TXT_PressureRelaxation.selectAll();
      TXT_PressureRelaxation.setFocus();
      return;
    }
    acceptedPressureRelaxation_ = text;
  }
  bool error = false;
  CommonControls::ValidateNumericEntry(TXT_PressureRelaxation, "Relaxation", 0.0f, CommonControls::kLimitExcluded,
                                       1.0f, CommonControls::kLimitAllowed, error, false);
  if (error) valid_ = false;
}

// Works only on its arguments and never touches the window, so it can judge a record while no form
// exists. A zero is taken as a value not yet given.
bool SolutionControlForm::SettingsComplete(const SolutionControlData& record, std::int16_t propertyModel) {
  // Type 0 needs only the absolute value and type 1 only the relative one; 2 and 3 need both. Type
  // 2 with an absolute value of 0.01 and a relative value of 0 is therefore incomplete.
  auto groupComplete = [](std::int16_t type, float absTol, float relTol) {
    if (type != 0 && relTol == 0.0f) return false;
    if (type != 1 && absTol == 0.0f) return false;
    return true;
  };
  if (!groupComplete(record.PresTolType, record.PresAbsTol, record.PresRelTol)) return false;
  if (!groupComplete(record.FlowTolType, record.FlowAbsTol, record.FlowRelTol)) return false;
  // Temperature tolerances count only for property models 2 and 3, so a model without heat
  // transfer can be complete with them unset.
  if ((propertyModel == 2 || propertyModel == 3) &&
      !groupComplete(record.TempTolType, record.TempAbsTol, record.TempRelTol)) {
    return false;
  }
  if (record.RelaxationType != 0 && (record.FlowRelaxation == 0.0f || record.PresRelaxation == 0.0f)) return false;
  return record.MaxIterations != 0;
}

// Copies the controls into the record without showing any message. The range checks are in OnOk,
// which runs them before calling this.
void SolutionControlForm::StoreSettings() {
  SolutionControlData& record = COMPDATA::SolutionControl;
  const InputPrefsData& prefs = COMPDATA::InputPrefs;
  // Gives the index of the first selected button, or 0 (absolute) when none is selected.
  auto selected = [](ui::ControlArray<ui::OptionButton>& options) -> std::int16_t {
    for (int i = 0; i < 4; ++i) {
      if (options[i].value()) return static_cast<std::int16_t>(i);
    }
    return 0;
  };

  // Pressure.
  record.PresAbsTol = CommonNumbers::ParseSingleValue(TXT_Pressure_Tolerance[0].text());
  record.PresRelTol = CommonNumbers::ParseSingleValue(TXT_Pressure_Tolerance[1].text());
  record.PresTolType = selected(OPT_PressureToleranceType);
  // A relative-only group stores 0 and the units "None" for the unused absolute part, with the
  // type taken from the input preference.
  if (record.PresTolType == 1) {
    record.PresAbsTolUnits = "None";
    record.PresAbsTolType = prefs.HGLPressure != 0 ? 1 : 0;
    record.PresAbsTol = 0.0f;
  } else if (record.PresAbsTol > 0.0f) {
    record.PresAbsTolUnits = CMB_Pressure_AbsToleranceUnits.text();
    // The type follows from the chosen unit: a length unit means a head tolerance (0), anything
    // else a pressure tolerance (1). ShowSettings later uses it to fill the matching list.
    record.PresAbsTolType = Units::IsUnitInFamily(Units::kLength, record.PresAbsTolUnits) ? 0 : 1;
  } else {
    // Without a positive absolute tolerance the type and units go back to the preference, by the
    // same rule that ShowSettings applies.
    record.PresAbsTolType = prefs.HGLPressure != 0 ? 1 : 0;
    record.PresAbsTolUnits = COMPDATA::GetDefaultPressureUnits(record.PresAbsTolType, false);
  }

  // Temperature (its controls are filled only in a heat-transfer model).
  if (HeatTransfer()) {
    record.TempAbsTol = CommonNumbers::ParseSingleValue(TXT_Temperature_Tolerance[0].text());
    record.TempRelTol = CommonNumbers::ParseSingleValue(TXT_Temperature_Tolerance[1].text());
    record.TempTolType = selected(OPT_TemperatureToleranceType);
    record.TempAbsTolUnits = record.TempTolType == 1 ? std::string("None") : CMB_Temperature_AbsToleranceUnits.text();
  }

  // Flow.
  record.FlowAbsTol = CommonNumbers::ParseSingleValue(TXT_Flowrate_Tolerance[0].text());
  record.FlowRelTol = CommonNumbers::ParseSingleValue(TXT_Flowrate_Tolerance[1].text());
  record.FlowTolType = selected(OPT_FlowToleranceType);
  // Flow follows the pressure steps, with volumetric units as type 0 and all others as type 1.
  if (record.FlowTolType == 1) {
    record.FlowAbsTolUnits = "None";
    record.FlowAbsTolType = prefs.FlowRateType != 0 ? 1 : 0;
    record.FlowAbsTol = 0.0f;
  } else if (record.FlowAbsTol > 0.0f) {
    record.FlowAbsTolUnits = CMB_Flowrate_AbsToleranceUnits.text();
    record.FlowAbsTolType = Units::IsUnitInFamily(Units::kVolFlow, record.FlowAbsTolUnits) ? 0 : 1;
  } else {
    record.FlowAbsTolType = prefs.FlowRateType != 0 ? 1 : 0;
    record.FlowAbsTolUnits = COMPDATA::GetDefaultFlowUnits(record.FlowAbsTolType);
  }

  // Relaxation: the automatic kind keeps the stored fixed values.
  record.RelaxationType = OPT_Relax[1].value() ? 1 : 0;
  if (record.RelaxationType == 1) {
    record.FlowRelaxation = CommonNumbers::ParseSingleValue(TXT_FlowRelaxation.text());
    record.PresRelaxation = CommonNumbers::ParseSingleValue(TXT_PressureRelaxation.text());
    record.AutoRelax = CHK_UseAutoRelax.value() == 1 ? -1 : 0;
  }

  const std::int32_t iterations = CommonNumbers::ParseLongValue(TXT_MaxIterations.text());
  // An entry that cannot be parsed becomes the largest 32-bit integer, in effect no limit. The
  // error state is read right after the parse it belongs to, before another parse takes place.
  record.MaxIterations = CommonNumbers::ParseErrorPending() ? 2147483647 : iterations;
  record.FlowBalance = CHK_NoFlowBalance.value() != 1;
  record.EnergyBalance = CHK_NoEnergyBalance.value() != 1;

  if (HeatTransfer()) {
    // Both limits start as not given, so emptying a box removes a limit stored earlier.
    record.TempLimitUpper = record.TempLimitLower = -10000.0f;
    const std::string units = CommonStrings::TrimBlanks(CMB_TemperatureLimitUnits.text());
    if (!SolutionTextEmpty(TXT_MaximumTemperatureLimit)) {
      record.TempLimitUpper = CommonNumbers::ParseSingleValue(TXT_MaximumTemperatureLimit.text());
      record.TempLimitUnits = units;
    }
    if (!SolutionTextEmpty(TXT_MinimumTemperatureLimit)) {
      record.TempLimitLower = CommonNumbers::ParseSingleValue(TXT_MinimumTemperatureLimit.text());
      record.TempLimitUnits = units;
    }
    // The units are kept as long as one limit is given. When both boxes are empty they become
    // "None", and ShowSettings then has no unit to select.
    if (record.TempLimitUpper == -10000.0f && record.TempLimitLower == -10000.0f) record.TempLimitUnits = "None";
  }

  record.KeepHistory = static_cast<std::int16_t>(CHK_KeepHistory.value() == 1 ? 1 : 0);
  // With nothing selected in the list, the record keeps its matrix method.
  if (CMB_MatrixMethod.listIndex() >= 0) {
    record.MatrixMethod = static_cast<std::int16_t>(CMB_MatrixMethod.itemData(CMB_MatrixMethod.listIndex()));
  }
  record.AutoDetect = SolutionTextEmpty(TXT_AutoDetect) ? 0 : CommonNumbers::ParseLongValue(TXT_AutoDetect.text());
  const float vsm = CommonNumbers::ParseSingleValue(TXT_VsmMultiplier.text());
  // A ratio that is not positive is replaced by 2, the same value OnAppDefaults shows.
  record.VsmMultiplier = vsm > 0.0f ? vsm : 2.0f;
}

// Checks the entries one after another and writes to the record only when all have passed. Every
// early return leaves the window open with the entries still in it.
void SolutionControlForm::OnOk() {
  ui::HourglassGuard hourglass(backend().services());
  valid_ = true;
  bool error = false;
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  const struct {
    ui::TextBox* box;
    const char* name;
  } tolerances[] = {{&TXT_Flowrate_Tolerance[0], "Flow Rate Tolerance"},
                    {&TXT_Flowrate_Tolerance[1], "Flow Rate Tolerance"},
                    {&TXT_Temperature_Tolerance[0], "Temperature Tolerance"},
                    {&TXT_Temperature_Tolerance[1], "Temperature Tolerance"},
                    {&TXT_Pressure_Tolerance[0], "Pressure Tolerance"},
                    {&TXT_Pressure_Tolerance[1], "Pressure Tolerance"}};
  for (const auto& t : tolerances) {
    // The checks stop at the first error, so the user is told about one entry at a time. Zero
    // itself is excluded and there is no upper limit.
    if (!error) CommonControls::ValidateNumericEntry(*t.box, t.name, 0.0f, kLimitExcluded, 0.0f, kNoMaximum, error, false);
  }
  if (!error) {
    CommonControls::ValidateNumericEntry(TXT_FlowRelaxation, "Relaxation", 0.0f, kLimitExcluded, 1.0f, kLimitAllowed,
                                         error, false);
  }
  if (!error) {
    CommonControls::ValidateNumericEntry(TXT_PressureRelaxation, "Relaxation", 0.0f, kLimitExcluded, 1.0f,
                                         kLimitAllowed, error, false);
  }
  if (!error) {
    // The lower limit is excluded, so a span of 10 is refused.
    CommonControls::ValidateNumericEntry(TXT_AutoDetect, "Iteration AutoDetect", 10.0f, kLimitExcluded, 0.0f,
                                         kNoMaximum, error, false);
  }
  // Temperature limits: numbers at or above absolute zero in their units.
  const std::string limitUnits = CommonStrings::TrimBlanks(CMB_TemperatureLimitUnits.text());
  // Absolute zero is 0 degrees Rankine converted to the chosen unit, for example about -459.67 in
  // degrees Fahrenheit. Without a unit the bound is so low that it has no practical effect.
  const float absoluteZero =
      CommonStrings::IsTextSpecified(limitUnits) ? Units::ConvertTemperature(0.0f, "deg. R", limitUnits) : -1.0e30f;
  for (ui::TextBox* box : {&TXT_MaximumTemperatureLimit, &TXT_MinimumTemperatureLimit}) {
    // Boxes that cannot be edited, as in a model without heat transfer, are not checked.
    if (!error && box->effectivelyEnabled()) {
      CommonControls::ValidateNumericEntry(*box, "Temperature", absoluteZero, kLimitAllowed, 0.0f, kNoMaximum, error,
                                           false);
    }
  }
  // Compared only when both limits are given. The minimum must be strictly below the maximum, so
  // 300 and 300 are refused as well.
  if (!error && !SolutionTextEmpty(TXT_MaximumTemperatureLimit) && !SolutionTextEmpty(TXT_MinimumTemperatureLimit) &&
      !(CommonNumbers::ParseSingleValue(TXT_MinimumTemperatureLimit.text()) <
        CommonNumbers::ParseSingleValue(TXT_MaximumTemperatureLimit.text()))) {
    COMMON::ShowMessageBox("Minimum temperature limit cannot be greater than the maximum limit.",
                           COMMON::kMsgInformation);
    // This check shows its own message and reports through valid_ instead of error, which is why
    // the later steps test both.
    valid_ = false;
  }
  if (!error && valid_) {
    CommonControls::ValidateNumericEntry(TXT_MaxIterations, "Number of Iterations", 0.0f, kLimitExcluded, 0.0f,
                                         kNoMaximum, error, false);
  }
  if (!error && valid_) {
    CommonControls::ValidateNumericEntry(TXT_VsmMultiplier, "Initial Guess V/Vsm Ratio", 1.0f, kLimitExcluded, 0.0f,
                                         kNoMaximum, error, false);
  }
  if (error || !valid_) return;
  // Results are cleared before the settings are stored, so a user who cancels the clearing keeps
  // the old record and returns to the open window. When opened during a run, the results are left
  // alone.
  if (CalledFromMenu) {
    bool cancelled = false;
    GRAPHICS::ClearScenarioResults(0, true, true, cancelled, true);
    if (cancelled) return;
  }
  StoreSettings();
  // The Model Data window lists the settings again when it next comes forward, as it does when
  // it is in front and this window closes.
  GLOBAL::InputChanged = true;
  GLOBAL::DataSaved = false;
  hide();
}

// Changes only the controls; the record follows when the user presses OK.
void SolutionControlForm::OnAppDefaults() {
  auto relative = [](ui::ControlArray<ui::OptionButton>& options, ui::ControlArray<ui::TextBox>& boxes) {
    // Off and then on makes the relative button go through a change even if it was selected
    // before. The tolerance is written last, after the click handler has had its turn.
    options[1].setValue(false);
    options[1].setValue(true);
    boxes[1].setText("0.0001");
  };
  relative(OPT_PressureToleranceType, TXT_Pressure_Tolerance);
  // The temperature group is disabled without heat transfer and is then left as it is.
  if (HeatTransfer()) relative(OPT_TemperatureToleranceType, TXT_Temperature_Tolerance);
  relative(OPT_FlowToleranceType, TXT_Flowrate_Tolerance);
  TXT_MaximumTemperatureLimit.setText("");
  TXT_MinimumTemperatureLimit.setText("");
  OPT_Relax[0].setValue(true);
  TXT_MaxIterations.setText("1000000");
  TXT_AutoDetect.setText("100");
  CHK_NoFlowBalance.setValue(0);
  CHK_NoEnergyBalance.setValue(0);
  CHK_KeepHistory.setValue(0);
  CMB_MatrixMethod.setListIndex(0);
  TXT_VsmMultiplier.setText("2");
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

void SolutionControlForm::OnUserDefault() {
  // Without a settings file to open, the window keeps what it shows.
  bool cancel = false;
  WORKMOD::RecallUserDefaults(cancel);
  if (cancel) return;
  // The defaults are read into the shared record because ShowSettings takes its values from there.
  // The copy is put back whether or not the read succeeds, so the model keeps its own settings
  // until OK.
  const SolutionControlData saved = COMPDATA::SolutionControl;
  if (SettingsFile::Host().ReadSolutionPreferences(COMPDATA::SolutionControl)) ShowSettings();
  COMPDATA::SolutionControl = saved;
}

void SolutionControlForm::OnSetAsDefault() {
  const int answer = COMMON::ShowMessageBox(
      std::string("Setting current window solution control preferences as the default will erase all previous user "
                  "default settings.") +
          " Are you sure you want to change the user defaults?",
      4 | COMMON::kMsgQuestion);
  // Any answer other than Yes leaves the stored defaults alone.
  if (answer != ui::MsgYes) return;
  const SolutionControlData saved = COMPDATA::SolutionControl;
  // UpdateIniSolutionPreferences takes no record, so the window's values are placed in the shared
  // one for the call. Restoring the copy afterwards means that saving defaults does not apply them
  // to the model.
  StoreSettings();
  SettingsFile::Host().UpdateIniSolutionPreferences();
  COMPDATA::SolutionControl = saved;
}

void SolutionControlForm::OnHelp() {
  DIALOG::ShowHelpContext(kSolutionHelpTopic);
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

// The parent's values are put into the shared record, shown, and then taken out again. Since
// ShowSettings refreshes the whole window, entries not yet stored in the other parts are replaced
// by the record's values too.
void SolutionControlForm::OnSameAsParent(int tool) {
  if (tool < 1 || tool > 5) return;
  const SolutionControlData saved = COMPDATA::SolutionControl;
  // "All Data" is tool 5 in the menu but is passed on as 0; ids 1 to 4 go through unchanged.
  COMPDATA::ScenarioHost().SetSettingsSameAsParent(tool == 5 ? 0 : tool);
  ShowSettings();
  COMPDATA::SolutionControl = saved;
}
