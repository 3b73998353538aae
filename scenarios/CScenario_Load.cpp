// Moving a scenario's settings groups into the working records and the main window, and back.
#include <cstdlib>
#include <optional>
#include <string>

#include "common/CMainWindow.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/VisualReportSettings.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/fluids/FLUID.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "scenarios/CScenario.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

// Writes to panel 9 of the main window's status bar. Without a main window the text is dropped, so
// loading and updating can call this unconditionally.
void ShowScenarioStatus(std::string_view text) {
  if (CMainWindow* main = CMainWindow::Current()) main->SBR_StatusBar.setPanelText(9, std::string(text));
}

namespace {

// Each step of the loading names itself in the status bar; the step of the moment is what the
// loading returns when it fails there.
void LoadStep(std::string& step, const std::string& text) {
  // The step is recorded before anything is shown, so the caller's variable names the current step
  // even when there is no window to display it.
  step = text;
  ShowScenarioStatus("Loading Scenario -- " + text);
}

}  // namespace

// Copies the scenario's stored groups over the global working records one after another;
// UpdateScenarioRecords is the way back. The order matters: optimization control comes before cost
// settings, and the system properties come before the fluid, checklist and group steps that read
// them. An empty string is returned once the last step is done.
std::string CScenario::LoadScenarioRecords() {
  std::string step;
  // Set ahead of the window test, so the working flag follows the scenario even when no main
  // window exists.
  WORKMOD::SlurryModulesAccess = SLRModel;
  CMainWindow* main = CMainWindow::Current();
  if (main) {
    main->SetAnalysisType(AnalysisType);
    main->vrkAccess = VRKAccess;
  }
  LoadStep(step, "Setting Solution Control");
  if (main) {
    // The stored flags go in as saved. Item 2 is worked out afresh further down, once the system
    // properties are in place, and that result replaces the stored one.
    for (int i = 0; i < static_cast<int>(ChecklistFlags.size()); ++i) {
      main->SetCheckList_Status(i, ChecklistFlags[static_cast<std::size_t>(i)]);
    }
  }
  // The Workspace takes the scenario's pages; its scroll values and zoom follow once the
  // objects are in place (CScenarioManager::SetScenario).
  if (WorkspaceForm* workspace = WorkspaceForm::Instance()) {
    workspace->HPages = HPages;
    workspace->VPages = VPages;
  }
  // The Workspace shows the scenario's background picture (none when it names none).
  WORKMOD::SetBackgroundPicturePath(CommonStrings::IsTextSpecified(BackgroundPicturePath) ? BackgroundPicturePath
                                                                                           : std::string());
  COMPDATA::SolutionControl = ScenarioSolutionControl;
  LoadStep(step, "Setting Transient Control Data");
  COMPDATA::TransientControl = ScenarioTransientControl;
  LoadStep(step, "Setting Optimization Control");
  // Must be in place before the cost settings step, which tests OptimizationLevel in this working
  // record and not in the scenario's copy.
  Optimization::OptControl = ScenarioOptControl;
  LoadStep(step, "Setting Cost Settings");
  // The whole record is assigned first, because the conditional copying below lays the
  // optimization control's values over it. In the reverse order this assignment would wipe them
  // out.
  Optimization::Objective = ScenarioCostSettings;
  // The cost level and the objective's items follow the scenario's own optimization control
  // when it runs an optimization or a costing; its rates, life and energy price stay the
  // scenario's. Without one, the cost settings keep the cost level the Cost Settings window gave
  // them (copying would turn a costing set there off).
  if (Optimization::OptControl.OptimizationLevel != 0) Optimization::CopyOptimizationControlToObjective();
  {
    Optimization::ObjectiveData& objective = Optimization::Objective;
    // The four energy price fields travel through a local record: filled from the objective,
    // passed to ReadEnergyCostSettings, then written back one by one. A further price field would
    // need adding on both sides of the call.
    CostLoading::EnergyPrice price{objective.EnergyCostSource, objective.EnergyCost, objective.EnergyCostUnits,
                                   objective.EnergyCostPerUnits};
    CostLoading::ReadEnergyCostSettings(price);
    objective.EnergyCostSource = price.Source;
    objective.EnergyCost = price.Cost;
    objective.EnergyCostUnits = price.Units;
    objective.EnergyCostPerUnits = price.PerUnits;
  }
  // Runs after both the optimization control and the objective have their final values for this
  // load.
  Optimization::UpdateOptimizationChecklistStatus();
  LoadStep(step, "Setting VRK Control");
  Optimization::VrkSearchControl = ScenarioVrkSearchControl;
  GLOBAL::VrkManager.SetAppliedVariableIDs(VRKVaraiblesApplied);
  GLOBAL::VrkManager.SetAppliedGoalIDs(VRKGoalsApplied);
  LoadStep(step, "Setting Fluid Data");
  // The record holds its fluids and viscosity model through pointers, so it is copied by a
  // dedicated function where the other groups use plain assignment.
  COMPDATA::CopySysProps(ScenarioSysProps, COMPDATA::SysProps);
  // A Chempak fluid or mixture: its components are loaded for the property calls.
  if (const CFluid* fluid = COMPDATA::SysProps.Fluid(1); fluid && (fluid->FluidType == 2 || fluid->FluidType == 3)) {
    SOLVMOD::BuildModelFluidList(1, 1);
  }
  // The system fluid's solids at the system's state: the property sources that depend on
  // pressure take the system pressure (psia) and temperature (deg. R); the others the atmosphere
  // and the temperature in the fluid's own unit.
  if (CFluid* fluid = COMPDATA::SysProps.Fluid(1)) {
    const SysPropsData& sys = COMPDATA::SysProps;
    // These are the starting values, used as they stand for a fluid outside types 2 to 4 whose
    // temperature needs no conversion.
    float pressure = sys.AtmPressurePsia;
    float temperature = sys.FluidTemperature;
    // For types 2 to 4 both values are replaced by system values in fixed units. For example, a
    // system at 68 deg. F gives a temperature of 527.67 deg. R. A temperature without a unit is
    // passed on unconverted.
    if (fluid->FluidType >= 2 && fluid->FluidType <= 4) {
      if (CommonStrings::IsTextSpecified(sys.SystemPressureUnits)) {
        pressure = Units::ConvertPressure(sys.SystemPressure, sys.SystemPressureUnits, "psia");
      } else {
        // With no pressure unit given, the number is passed on unchanged, which amounts to reading
        // it as psia.
        pressure = sys.SystemPressure;
      }
      if (CommonStrings::IsTextSpecified(sys.FluidTemperatureUnits))
        temperature = Units::ConvertTemperature(sys.FluidTemperature, sys.FluidTemperatureUnits, "deg. R");
    } else if (sys.FluidTemperatureUnits != fluid->TemperatureUnits && fluid->IndependentVariableType == 0 &&
               CommonStrings::IsTextSpecified(sys.FluidTemperatureUnits) &&
               CommonStrings::IsTextSpecified(fluid->TemperatureUnits)) {
      temperature = Units::ConvertTemperature(sys.FluidTemperature, sys.FluidTemperatureUnits, fluid->TemperatureUnits);
    }
    // Comes after the component loading above, so for types 2 and 3 the fluid list is already
    // built when the fractions are set.
    fluid->SetSolidFractions(pressure, temperature);
  }
  // Asked only now because the answer depends on the working system properties just loaded; it
  // overrides the flag restored from the scenario for this item.
  if (main) main->SetCheckList_Status(2, FLUID::AreSystemPropertiesDefined());
  // The groups whose own fluid the scenario applies.
  COMPDATA::GroupManager.ApplyOnlyGroupsNamed(ScenarioFluidGroupsApplied);
  LoadStep(step, "Setting Visual Report Control");
  {
    // The report's state of the moment (its content and text count) is not a setting.
    VisualReportPrefsData& report = GRAPHICS::VisualReportPrefs;
    // Taken before the assignment below, which overwrites the whole record; the three values are
    // put back straight after it.
    const std::int16_t mode = report.DisplayMode, texts = report.NumObjectTexts, images = report.MaxVRImages;
    report = ScenarioVisualReportPrefs;
    report.DisplayMode = mode;
    report.NumObjectTexts = texts;
    report.MaxVRImages = images;
  }
  LoadStep(step, "Setting Output Control");
  COMPDATA::OutputControl = ScenarioOutputControl;
  // Whatever the scenario has stored goes with the next clearing of its results.
  COMPDATA::OutputControl.ArchiveLoaded = true;
  // The working list counts from 1, so slot 0 holds an empty entry, while the scenario's own list
  // starts at 0. Three stored deltas give a working list of size 4 with NumJctDeltas at 3.
  COMPDATA::JctDeltas.assign(1, JctDeltaData{});
  COMPDATA::JctDeltas.insert(COMPDATA::JctDeltas.end(), ScenarioJctDeltas.begin(), ScenarioJctDeltas.end());
  COMPDATA::NumJctDeltas = static_cast<std::int16_t>(ScenarioJctDeltas.size());
  return std::string();
}

// Takes the working records and window state back into the scenario. Where a group has a working
// record, it is copied first and its UpdateCurrentScenario method called afterwards, so that
// method finds the new values in the scenario's members.
void CScenario::UpdateScenarioRecords() {
  ShowScenarioStatus("Updating Current Scenario -- Solution Control");
  // Without a main window the checklist, analysis type and VRK access keep the values the scenario
  // already had.
  if (const CMainWindow* main = CMainWindow::Current()) {
    for (int i = 0; i < static_cast<int>(ChecklistFlags.size()); ++i) {
      ChecklistFlags[static_cast<std::size_t>(i)] = main->CheckList_Status(i);
    }
    AnalysisType = static_cast<std::int16_t>(main->AnalysisType());
    VRKAccess = static_cast<std::int16_t>(main->vrkAccess);
  }
  SLRModel = WORKMOD::SlurryModulesAccess;
  // The Workspace view the scenario shows again when it is loaded.
  if (const WorkspaceForm* workspace = WorkspaceForm::Instance()) {
    HSCValue = static_cast<float>(workspace->HSC_Workspace.value());
    VSCValue = static_cast<float>(workspace->VSC_Workspace.value());
    Zoom = workspace->Zoom;
    HPages = workspace->HPages;
    VPages = workspace->VPages;
  }
  // No value leaves the stored path alone, whereas an empty string is a value and replaces it.
  // Testing for empty text here would make a removed picture come back on the next load.
  if (const std::optional<std::string> picture = WORKMOD::ShownBackgroundPicturePath()) BackgroundPicturePath = *picture;
  ScenarioSolutionControl = COMPDATA::SolutionControl;
  UpdateCurrentScenarioSettings(false);
  ScenarioTransientControl = COMPDATA::TransientControl;
  UpdateCurrentScenarioTransientControl(false);
  ShowScenarioStatus("Updating Current Scenario -- Optimization Control");
  ScenarioOptControl = Optimization::OptControl;
  UpdateCurrentScenarioOptCtrl(false);
  ShowScenarioStatus("Updating Current Scenario -- Cost Settings");
  ScenarioCostSettings = Optimization::Objective;
  UpdateCurrentScenarioCostSettings(false);
  ShowScenarioStatus("Updating Current Scenario -- VRK Control");
  ScenarioVrkSearchControl = Optimization::VrkSearchControl;
  VRKVaraiblesApplied = GLOBAL::VrkManager.AppliedVariableIDs();
  VRKGoalsApplied = GLOBAL::VrkManager.AppliedGoalIDs();
  UpdateCurrentScenarioVRKCtrl(false);
  ShowScenarioStatus("Updating Current Scenario -- Fluid Data");
  COMPDATA::CopySysProps(COMPDATA::SysProps, ScenarioSysProps);
  // The list is rebuilt from scratch; without the clearing, each update would append the same
  // names again.
  ScenarioFluidGroupsApplied.clear();
  for (int g = 1; g <= COMPDATA::GroupManager.NumGroups(); ++g) {
    const CGroup* group = COMPDATA::GroupManager.Group(g);
    // Groups are remembered by name, which is what ApplyOnlyGroupsNamed takes when the scenario is
    // loaded.
    if (group->Apply) ScenarioFluidGroupsApplied.push_back(group->GroupName);
  }
  UpdateCurrentScenarioSysProps(false);
  ShowScenarioStatus("Updating Current Scenario -- Output Control");
  ScenarioOutputControl = COMPDATA::OutputControl;
  ScenarioJctDeltas.clear();
  // Starts at 1 to skip the empty slot 0, and stops at whichever ends first, the count or the
  // list. With a count of 3 but a list of size 3, only entries 1 and 2 are copied.
  for (std::int32_t i = 1; i <= COMPDATA::NumJctDeltas && static_cast<std::size_t>(i) < COMPDATA::JctDeltas.size();
       ++i) {
    ScenarioJctDeltas.push_back(COMPDATA::JctDeltas[static_cast<std::size_t>(i)]);
  }
  UpdateCurrentScenarioOutputData(false);
  ShowScenarioStatus("Updating Current Scenario -- Visual Report Control");
  // The whole record is stored, including the three momentary values; that does no harm on
  // loading, which keeps the current ones instead.
  ScenarioVisualReportPrefs = GRAPHICS::VisualReportPrefs;
  UpdateCurrentScenarioVRControl(false);
  ShowScenarioStatus("Updating Current Scenario -- Connected Databases");
  UpdateCurrentScenarioDBConnections(false);
}

// Follows a junction renumbering in the scenario's stored deltas only; the working list in
// COMPDATA is not touched. oldNumber is compared with absolute values, so it has to be passed
// without a sign.
void CScenario::ChangeJctDeltaTags(std::int16_t oldNumber, std::int16_t newNumber) {
  for (JctDeltaData& d : ScenarioJctDeltas) {
    if (std::abs(static_cast<int>(d.Jct1)) == oldNumber) {
      // The sign is kept apart from the number: renumbering 12 to 40 turns 12 into 40 and -12 into
      // -40.
      d.Jct1 = static_cast<std::int16_t>(d.Jct1 > 0 ? newNumber : -newNumber);
    } else if (std::abs(static_cast<int>(d.Jct2)) == oldNumber) {
      d.Jct2 = static_cast<std::int16_t>(d.Jct2 > 0 ? newNumber : -newNumber);
    }
  }
}

// ---- same as parent ----

void CScenario::SetSettingsSameAsParent(int level) const {
  SolutionControlData& w = COMPDATA::SolutionControl;
  const SolutionControlData& p = ParentSolutionControl;
  if (level == 0 || level == 1) {
    w.PresTolType = p.PresTolType;
    w.PresAbsTolType = p.PresAbsTolType;
    w.PresAbsTol = p.PresAbsTol;
    w.PresAbsTolUnits = p.PresAbsTolUnits;
    w.PresRelTol = p.PresRelTol;
    w.TempTolType = p.TempTolType;
    w.TempAbsTol = p.TempAbsTol;
    w.TempAbsTolUnits = p.TempAbsTolUnits;
    w.TempRelTol = p.TempRelTol;
    w.FlowTolType = p.FlowTolType;
    w.FlowAbsTolType = p.FlowAbsTolType;
    w.FlowAbsTol = p.FlowAbsTol;
    w.FlowAbsTolUnits = p.FlowAbsTolUnits;
    w.FlowRelTol = p.FlowRelTol;
  }
  if (level == 0 || level == 2) {
    w.RelaxationType = p.RelaxationType;
    w.FlowRelaxation = p.FlowRelaxation;
    w.PresRelaxation = p.PresRelaxation;
  }
  if (level == 0 || level == 3) w.MaxIterations = p.MaxIterations;
  if (level == 0 || level == 4) {
    w.TempLimitUpper = p.TempLimitUpper;
    w.TempLimitLower = p.TempLimitLower;
    w.TempLimitUnits = p.TempLimitUnits;
  }
  if (level == 0 || level == 5) {
    w.FlowBalance = p.FlowBalance;
    w.EnergyBalance = p.EnergyBalance;
    w.KeepHistory = p.KeepHistory;
    w.MatrixMethod = p.MatrixMethod;
    w.GSRelax = p.GSRelax;
    w.AutoDetect = p.AutoDetect;
    w.VsmMultiplier = p.VsmMultiplier;
  }
}

// Not const like its siblings, because level 999 also changes the scenario's own list of applied
// fluid groups.
void CScenario::SetSysPropsSameAsParent(int level) {
  SysPropsData& w = COMPDATA::SysProps;
  const SysPropsData& p = ParentSysProps;
  // The applied groups are handled on their own and the method returns at once. Level 0 therefore
  // does not include them; a caller wanting everything has to ask for 999 as well.
  if (level == 999) {
    ScenarioFluidGroupsApplied = ParentFluidGroupsApplied;
    COMPDATA::GroupManager.ApplyOnlyGroupsNamed(ScenarioFluidGroupsApplied);
    return;
  }
  if (level == 0 || level == 1) {
    // When the parent has no first fluid, the working fluid stays, but the temperature, pressure
    // and other values below are still taken over.
    if (const CFluid* parentFirst = p.Fluid(1)) {
      // A new object is filled from the parent's fluid so that later edits to the working fluid do
      // not reach the parent's data.
      auto fluid = std::make_unique<CFluid>();
      fluid->CopyMeFromFluidData(*parentFirst);
      // Fluids count from 1. An existing first fluid is replaced in its slot, leaving further
      // fluids alone; AddFluid is used only when the list has none.
      if (w.NumFluids >= 1) {
        w.Fluids[1] = std::move(fluid);
      } else {
        w.AddFluid(std::move(fluid));
      }
    }
    w.FluidTemperature = p.FluidTemperature;
    w.FluidTemperatureUnits = p.FluidTemperatureUnits;
    w.SystemPressure = p.SystemPressure;
    w.SystemPressureUnits = p.SystemPressureUnits;
    w.FluidDensity = p.FluidDensity;
    w.FluidDensityUnits = p.FluidDensityUnits;
    w.FluidViscosity = p.FluidViscosity;
    w.FluidViscosityUnits = p.FluidViscosityUnits;
    w.FluidVaporPressure = p.FluidVaporPressure;
    w.FluidVaporPressureUnits = p.FluidVaporPressureUnits;
    w.PropertyVariation = p.PropertyVariation;
    w.AlwaysUseConstantDensity = p.AlwaysUseConstantDensity;
    w.CustomFluid = p.CustomFluid;
    w.FractionUnitsType = p.FractionUnitsType;
    w.InterpolationType = p.InterpolationType;
    w.SteamPhase = p.SteamPhase;
    w.SlurryType = p.SlurryType;
    w.SlurryMethod = p.SlurryMethod;
  }
  if (level == 0 || level == 2) {
    // The working record receives a fresh model in either case. If the parent has none, that is a
    // default-constructed one, so the pointer is not left null.
    auto model = std::make_unique<CViscosityModel>();
    if (p.ViscosityModel) model->CopyMeFrom(*p.ViscosityModel);
    w.ViscosityModel = std::move(model);
    w.NonnewtonianCorrect = p.NonnewtonianCorrect;
    w.NonnewtonianCorrectMethod = p.NonnewtonianCorrectMethod;
  }
  if (level == 0 || level == 3) {
    w.AtmPressure = p.AtmPressure;
    w.AtmPressureUnits = p.AtmPressureUnits;
    // The psia value is copied along with the entered pressure and unit, not recomputed, so the
    // three have to agree in the parent. Loading uses it as the default pressure for solid
    // fractions.
    w.AtmPressurePsia = p.AtmPressurePsia;
    w.Gravity = p.Gravity;
    w.ReTransLam = p.ReTransLam;
    w.ReTransTurb = p.ReTransTurb;
  }
}

void CScenario::SetTransientControlSameAsParent(int level) const {
  TransientControlData& w = COMPDATA::TransientControl;
  const TransientControlData& p = ParentTransientControl;
  // Derives the seconds fields from the entered ones: 2 minutes, with a factor of 60, gives 120. A
  // value without a unit counts as seconds already.
  const auto seconds = [](float value, const std::string& units) {
    return CommonStrings::IsTextSpecified(units) ? value * Units::TimeToSecondsFactor(units) : value;
  };
  if (level == 0 || level == 1) {
    w.StartTime = p.StartTime;
    w.TimeUnits = p.TimeUnits;
    w.StartTimeSec = seconds(w.StartTime, w.TimeUnits);
  }
  if (level == 0 || level == 2) {
    w.StopTime = p.StopTime;
    w.TimeUnits = p.TimeUnits;
    w.StopTimeSec = seconds(w.StopTime, w.TimeUnits);
  }
  if (level == 0 || level == 3) {
    w.TimeStep = p.TimeStep;
    w.TimeStepUnits = p.TimeStepUnits;
    // The step has a unit of its own, unlike the start and stop times, which share TimeUnits.
    w.TimeStepSec = seconds(w.TimeStep, w.TimeStepUnits);
  }
  if (level == 0 || level == 4) w.Frequency = p.Frequency;
  if (level == 0 || level == 5) {
    w.DifferenceMethod = p.DifferenceMethod;
    w.RelativeTolerance = p.RelativeTolerance;
    w.AbsoluteTolerance = p.AbsoluteTolerance;
    w.AbsoluteToleranceUnits = p.AbsoluteToleranceUnits;
    w.MaxIterations = p.MaxIterations;
    w.Relaxation = p.Relaxation;
  }
}

void CScenario::SetOutputDataSameAsParent(int level) const {
  OutputControlData& w = COMPDATA::OutputControl;
  const OutputControlData& p = ParentOutputControl;
  // Replaces one working table with the parent's. Clearing first keeps the old rows from staying
  // in front of the copied ones, and the loop starts at 1 because the rows of Params and Units
  // count from there.
  const auto table = [&](OutputControlData::Table t) {
    const auto& from = p.Tables[static_cast<std::size_t>(t)];
    auto& to = w.Tables[static_cast<std::size_t>(t)];
    to.Clear();
    for (std::int16_t i = 1; i <= from.Count(); ++i) {
      to.Add(from.Params[static_cast<std::size_t>(i)], from.Units[static_cast<std::size_t>(i)]);
    }
  };
  using T = OutputControlData;
  const auto at = [level](int wanted) { return level == 0 || level == wanted; };
  // Most of the levels up to 8 pair a summary table with its heat transfer or transient
  // counterpart, so both follow the parent together; pipe and junction transients have levels of
  // their own.
  if (at(1)) {
    table(T::Pipes);
    table(T::PipeHeatTransfer);
  }
  if (at(2)) table(T::Junctions);
  if (at(3)) table(T::PipeTransient);
  if (at(4)) table(T::JctTransient);
  if (at(5)) {
    table(T::PumpSummary);
    table(T::PumpTransient);
  }
  if (at(6)) {
    table(T::ValveSummary);
    table(T::ValveTransient);
  }
  if (at(7)) {
    table(T::HeatExchangerSummary);
    table(T::HexTransient);
  }
  if (at(8)) {
    table(T::ReservoirSummary);
    table(T::ReservoirTransient);
  }
  if (at(9)) table(T::OptimizedPipes);
  if (at(10)) {
    table(T::CostReport);
    w.ShowOptimizedOnly = p.ShowOptimizedOnly;
    w.HighlightOptimized = p.HighlightOptimized;
    w.DontShowZeroCost = p.DontShowZeroCost;
    w.GroupPipeCosts = p.GroupPipeCosts;
    w.ShowSubtotalsOnly = p.ShowSubtotalsOnly;
    w.UnitStyle = p.UnitStyle;
    w.SubtotalNumDecimal = p.SubtotalNumDecimal;
    w.ItemsNumDecimal = p.ItemsNumDecimal;
  }
  if (at(11)) {
    // OutputGeneralSwitches hands out pointers to non-const switches, which the const parent
    // record cannot supply, hence a local copy. It has to live until the loop is done, since the
    // pointers in from lead into it.
    OutputControlData parent = p;
    const std::vector<bool*> from = IOFILES::OutputGeneralSwitches(parent);
    const std::vector<bool*> to = IOFILES::OutputGeneralSwitches(w);
    // Switches are matched purely by position, so both lists must come in the same order. The
    // double bound keeps the loop inside the shorter one.
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) *to[i] = *from[i];
    w.AnalysisTitle = p.AnalysisTitle;
    w.AnalysisReference = p.AnalysisReference;
  }
  if (at(12)) {
    w.WrapHeaders = p.WrapHeaders;
    w.Digits = p.Digits;
    w.UseExponential = p.UseExponential;
    w.ColumnAlignment = p.ColumnAlignment;
    w.MagnitudeLimit = p.MagnitudeLimit;
    w.OutputToPrinter = p.OutputToPrinter;
    w.OutputToFile = p.OutputToFile;
    w.AutoTransferResults = p.AutoTransferResults;
    w.TransferValveState = p.TransferValveState;
    w.SaveModelAfterTransfer = p.SaveModelAfterTransfer;
    w.TimeUnits = p.TimeUnits;
  }
  if (at(13)) {
    // The deltas live outside OutputControl and need their own copying, with the same empty slot 0
    // and separate count as in loading.
    COMPDATA::JctDeltas.assign(1, JctDeltaData{});
    COMPDATA::JctDeltas.insert(COMPDATA::JctDeltas.end(), ParentJctDeltas.begin(), ParentJctDeltas.end());
    COMPDATA::NumJctDeltas = static_cast<std::int16_t>(ParentJctDeltas.size());
  }
  // This switch has no level of its own and follows the parent only when everything is taken over.
  if (level == 0) w.MultiScenOutput = p.MultiScenOutput;
}
