// The set-up sequence of a run: connections, fluids, closed status and legs, properties,
// tolerances, relaxation and temperature limits from the solution control settings.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/CMainWindow.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/SameBytes.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/optimization/CvrkManager.h"
#include "model/pipes/CPipe.h"
#include "solver/CRunHost.h"
#include "solver/PUMPMod.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <vector>

namespace SOLVMOD {

constexpr float kNotInForce = 1.0e30f;

float FlowAbsTolerance = kNotInForce, FlowRelTolerance = kNotInForce;
float PressureAbsTolerance = kNotInForce, PressureRelTolerance = kNotInForce;
float TempAbsTolerance = 1.0f, TempRelTolerance = kNotInForce;
float FlowDisplayFactor = 1.0f, PressureDisplayFactor = 1.0f;
std::int32_t MaxIterations = 1000000;
float TempUpperLimit = 10000.0f, TempLowerLimit = 0.00001f;
float FlowRelaxation = 1.0f, PressureRelaxation = 0.5f;
bool UserRelaxation = false;
double BestFlowAbsChange = 1.0e30, BestFlowRelChange = 1.0e30;
std::int32_t IterationsWithoutImprovement = 0;

namespace {

// The extended-time part of the set-up: the run's start, stop and step in seconds, table
// extrapolation, the run's message list and the count of variable reservoirs.
void SetupExtendedTimeRun(bool clearMessages) {
  const TransientControlData& control = COMPDATA::TransientControl;
  TransientStartTime = control.StartTimeSec;
  TransientStopTime = control.StopTimeSec;
  TransientTimeStep = control.TimeStepSec;
  ExtrapolateTransientData = COMPDATA::GeneralPrefs.Extrapolate != 0;
  if (clearMessages) ClearTransientMessageList();
  // Times are shown in the step's unit, else in the start and stop unit, unless a unit was chosen.
  OutputControlData& output = COMPDATA::OutputControl;
  if (CommonStrings::IsTextUnspecified(output.TimeUnits)) {
    output.TimeUnits = CommonStrings::IsTextSpecified(control.TimeStepUnits) ? control.TimeStepUnits : control.TimeUnits;
  }
  OUTPUT::SetTimeDisplayFormat();
  RunHost().SetTimeStepToolTip(3);
  OUTPUT::SetTimeFormatString();
  RunHost().ShowCurrentTimeLabel(3);
  NumVariableReservoirs = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const auto* reservoir = jct.JctType == 2 ? jct.TypedSlot<CJctReservoir>(2) : nullptr;
    if (reservoir && reservoir->ReservoirType > 0) ++NumVariableReservoirs;
  }
}

// Entries 1 to count of the junction or pipe list as it stands, walked from the list's start: for
// the passes of the set-up that move no list and change no count.
template <class Record>
std::span<const std::unique_ptr<Record>> Counted(const std::vector<std::unique_ptr<Record>>& list, std::int16_t count) {
  return {list.data() + 1, static_cast<std::size_t>(count > 0 ? count : 0)};
}

float SystemDensity() {
  const SysPropsData& sys = COMPDATA::SysProps;
  if (!CommonStrings::IsTextSpecified(sys.FluidDensityUnits)) return 0.0f;
  return sys.FluidDensity * Units::DensityToLbmPerFt3Factor(sys.FluidDensityUnits);
}

}  // namespace

void SetupInitialSolverData(std::int32_t runKind, bool clearMessages) {
  if (runKind == 0) SetupExtendedTimeRun(clearMessages);
  // Goal-seek bounds in base units first: the junction types rescale them as they set up.
  GLOBAL::VrkManager.SetupBoundsSolver();
  // Each junction's solver condition, density, vapor pressure and elevation, then its type's
  // values; an extended-time run also prepares its tables, events and messages.
  // The set-up of a junction or a pipe moves no list and changes no count.
  CJctCommon::SystemFluidHeld fluid;
  // Two junctions a turn, in list order: the loop's test is a good part of a call's cost.
#pragma GCC unroll 2
  for (const std::unique_ptr<CJctCommon>& jct : Counted(GLOBAL::JctList, GLOBAL::NumJcts)) {
    jct->SetupInitialSolverData(runKind, clearMessages, fluid);
  }
  // Two pipes a turn: a pipe's start values are two stores.
#pragma GCC unroll 2
  for (const std::unique_ptr<CPipe>& pipe : Counted(GLOBAL::PipeList, GLOBAL::NumPipes)) pipe->SetupInitialSolverData();
}

void SetupTemperatureLimits() {
  TempUpperLimit = 10000.0f;
  TempLowerLimit = 0.00001f;
  const SolutionControlData& control = COMPDATA::SolutionControl;
  if (!CommonStrings::IsTextSpecified(control.TempLimitUnits)) return;
  if (control.TempLimitUpper > -10000.0f) {
    TempUpperLimit = Units::ConvertTemperature(control.TempLimitUpper, control.TempLimitUnits, "");
  }
  if (control.TempLimitLower > -10000.0f) {
    TempLowerLimit = Units::ConvertTemperature(control.TempLimitLower, control.TempLimitUnits, "");
  }
}

namespace {

// True when a pump of the model runs on its curve: a control state of 3 or less, no special
// condition in the solver, and neither a fixed flow nor a controlled flow.
bool AnyPumpOnItsCurve() {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (jct.JctType != 17) continue;
    const CJctPump* pump = jct.TypedSlot<CJctPump>(17);
    if (!pump || PUMPMod::GetPumpControlState(jct) > 3 || jct.SpecialConditionSolver != 0) continue;
    if (pump->IsFixedFlowPump() || pump->IsControlFlowPump()) continue;
    return true;
  }
  return false;
}

// SetupRelaxation, told whether a jet pump may be in the model: without one no junction is looked
// at for it. Inline: each of its two callers gives it a different answer, from what it has at hand.
[[gnu::always_inline]] inline void SetupRelaxationWith(bool show, bool mayHaveJetPump) {
  BestFlowAbsChange = BestFlowRelChange = 1.0e30;
  IterationsWithoutImprovement = 0;
  const SolutionControlData& control = COMPDATA::SolutionControl;
  if (control.RelaxationType != 0) {
    UserRelaxation = true;
    FlowRelaxation = control.FlowRelaxation;
    PressureRelaxation = control.PresRelaxation;
  } else {
    UserRelaxation = false;
    PressureRelaxation = 0.5f;
    FlowRelaxation = 1.0f;
    bool jetPump = false;
    for (std::int16_t j = 1; mayHaveJetPump && j <= GLOBAL::NumJcts && !jetPump; ++j) {
      jetPump = GLOBAL::JctList[static_cast<std::size_t>(j)]->JctType == 18;
    }
    if (jetPump) {
      FlowRelaxation = 0.02f;
    } else if (AnyPumpOnItsCurve()) {
      // A pump's rise is held through a pass at the flow it was taken at: the flows move a fifth
      // of the way at a time, or a steep curve throws them back and forth.
      FlowRelaxation = 0.2f;
    }
  }
  if (control.FlowTolType != 0) FlowRelTolerance = control.FlowRelTol;
  if (show) ShowRelaxation();
}

}  // namespace

// Asked within a run, once its legs are built: whether the model may have a jet pump is the leg
// build's answer.
void SetupRelaxation(bool show) { SetupRelaxationWith(show, ModelHasJunctionType(kJetPump)); }

namespace {

std::uint32_t BitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

// What the tolerances and their display factors are worked out from besides the unit tables: the
// tolerance settings, the preferred flow and pressure units, the system density, the head factor
// of the first pipe, and the atmosphere and reference densities the conversions read. Floats are
// compared by their bits.
struct ToleranceReading {
  SolutionControlData control;
  std::int16_t flowRateType = 0, hglPressure = 0;
  std::string volFlowUnits, massFlowUnits, lengthUnits, pressureUnits, densityUnits;
  std::uint32_t density = 0, atm = 0, air = 0, standardGas = 0, normalGas = 0, headFactor = 0;

  static float HeadFactor() { return HeadToPressureFactor(1, Gravity, true); }
  void Take() {
    const InputPrefsData& prefs = COMPDATA::InputPrefs;
    const SysPropsData& sys = COMPDATA::SysProps;
    control = COMPDATA::SolutionControl;
    flowRateType = prefs.FlowRateType;
    hglPressure = prefs.HGLPressure;
    volFlowUnits = prefs.PreferredUnits[Units::kVolFlow];
    massFlowUnits = prefs.PreferredUnits[Units::kMassFlow];
    lengthUnits = prefs.PreferredUnits[Units::kLength];
    pressureUnits = prefs.PreferredUnits[Units::kPressure];
    densityUnits = sys.FluidDensityUnits;
    density = BitsOf(sys.FluidDensity);
    atm = BitsOf(sys.AtmPressurePsia);
    air = BitsOf(Units::AirDensity);
    standardGas = BitsOf(Units::StandardGasDensity);
    normalGas = BitsOf(Units::NormalGasDensity);
    headFactor = BitsOf(HeadFactor());
  }
  // The unit names the working-out reads with the kinds it is given (the kinds compared first):
  // an absolute tolerance's units where it is in force, the preferred flow unit of the flow kind,
  // the preferred pressure unit where pressures are shown. The names, a few bytes long, are
  // compared in place (SameText, as ==): a library call takes longer to set up. Inline: Stands
  // asks it on every set-up.
  [[gnu::always_inline]] bool TextsStand(const SolutionControlData& c) const {
    using CommonBytes::SameText;
    const auto& units = COMPDATA::InputPrefs.PreferredUnits;
    return (c.FlowTolType == 1 || SameText(c.FlowAbsTolUnits, control.FlowAbsTolUnits)) &&
           (c.PresTolType == 1 || SameText(c.PresAbsTolUnits, control.PresAbsTolUnits)) &&
           (c.TempAbsTol == 0.0f || SameText(c.TempAbsTolUnits, control.TempAbsTolUnits)) &&
           (flowRateType != 0 ? SameText(units[Units::kMassFlow], massFlowUnits)
                              : SameText(units[Units::kVolFlow], volFlowUnits)) &&
           (hglPressure == 0 || SameText(units[Units::kPressure], pressureUnits));
  }
  // Inline: every set-up asks it.
  [[gnu::always_inline]] bool Stands() const {
    const SolutionControlData& c = COMPDATA::SolutionControl;
    const InputPrefsData& prefs = COMPDATA::InputPrefs;
    const SysPropsData& sys = COMPDATA::SysProps;
    return c.FlowTolType == control.FlowTolType && c.FlowAbsTolType == control.FlowAbsTolType &&
           c.PresTolType == control.PresTolType && c.PresAbsTolType == control.PresAbsTolType &&
           c.TempTolType == control.TempTolType && BitsOf(c.FlowAbsTol) == BitsOf(control.FlowAbsTol) &&
           BitsOf(c.FlowRelTol) == BitsOf(control.FlowRelTol) && BitsOf(c.PresAbsTol) == BitsOf(control.PresAbsTol) &&
           BitsOf(c.PresRelTol) == BitsOf(control.PresRelTol) && BitsOf(c.TempAbsTol) == BitsOf(control.TempAbsTol) &&
           BitsOf(c.TempRelTol) == BitsOf(control.TempRelTol) && prefs.FlowRateType == flowRateType &&
           prefs.HGLPressure == hglPressure && BitsOf(sys.FluidDensity) == density &&
           BitsOf(sys.AtmPressurePsia) == atm && BitsOf(Units::AirDensity) == air &&
           BitsOf(Units::StandardGasDensity) == standardGas && BitsOf(Units::NormalGasDensity) == normalGas &&
           BitsOf(HeadFactor()) == headFactor && CommonBytes::SameText(sys.FluidDensityUnits, densityUnits) &&
           CommonBytes::SameText(prefs.PreferredUnits[Units::kLength], lengthUnits) && TextsStand(c);
  }
};

// The tolerances, display factors and whether a tolerance given cannot be used, as worked out last
// from the reading kept with them.
struct ToleranceValues {
  float flowAbs = kNotInForce, flowRel = kNotInForce, pressureAbs = kNotInForce, pressureRel = kNotInForce;
  float tempAbs = 1.0f, tempRel = kNotInForce, flowDisplay = 1.0f, pressureDisplay = 1.0f;
  bool unusable = false;
};

// The tolerances and display factors from the settings, before the relaxation; true when a
// tolerance given cannot be used.
bool WorkOutTolerances() {
  bool unusable = false;
  FlowAbsTolerance = FlowRelTolerance = PressureAbsTolerance = PressureRelTolerance = kNotInForce;
  TempAbsTolerance = TempRelTolerance = kNotInForce;
  FlowDisplayFactor = PressureDisplayFactor = 1.0f;
  SolutionControlData& control = COMPDATA::SolutionControl;
  const InputPrefsData& prefs = COMPDATA::InputPrefs;

  // Flow.
  if (control.FlowTolType != 1 && CommonStrings::IsTextSpecified(control.FlowAbsTolUnits)) {
    FlowAbsTolerance = control.FlowAbsTolType != 0
                           ? control.FlowAbsTol * Units::MassFlowToLbmPerSecFactor(control.FlowAbsTolUnits)
                           : SystemDensity() * control.FlowAbsTol * Units::VolFlowToCfsFactor(control.FlowAbsTolUnits);
    if (FlowAbsTolerance > 0.0f) {
      FlowDisplayFactor = control.FlowAbsTol / FlowAbsTolerance;
    } else {
      unusable = true;
    }
  } else if (prefs.FlowRateType != 0) {
    const std::string unit = COMPDATA::GetDefaultFlowUnits(1);
    if (CommonStrings::IsTextSpecified(unit)) FlowDisplayFactor = Units::LbmPerSecToMassFlowFactor(unit);
  } else if (const float density = SystemDensity(); density > 0.0f) {
    if (const std::string unit = COMPDATA::GetDefaultFlowUnits(0); CommonStrings::IsTextSpecified(unit)) {
      FlowDisplayFactor = Units::CfsToVolFlowFactor(unit) / density;
    }
  }
  if (control.FlowTolType != 0) FlowRelTolerance = control.FlowRelTol;

  // Pressure.
  if (control.PresTolType != 1 && CommonStrings::IsTextSpecified(control.PresAbsTolUnits)) {
    if (control.PresAbsTolType != 0) {
      float absValue = 0.0f;
      std::string absUnit;
      Units::ConvertGaugeToAbsolute(control.PresAbsTol, control.PresAbsTolUnits, absValue, absUnit);
      control.PresAbsTolUnits = absUnit;
      PressureAbsTolerance = Units::ConvertPressureToPsia(control.PresAbsTol, absUnit);
    } else {
      PressureAbsTolerance = HeadToPressureFactor(1, Gravity, true) * control.PresAbsTol *
                             Units::LengthToFeetFactor(control.PresAbsTolUnits);
    }
    if (PressureAbsTolerance > 0.0f) {
      PressureDisplayFactor = control.PresAbsTol / PressureAbsTolerance;
    } else {
      unusable = true;
    }
  } else if (prefs.HGLPressure != 0 && CommonStrings::IsTextSpecified(COMPDATA::GetDefaultPressureUnits(1, false))) {
    float absValue = 0.0f;
    std::string absUnit;
    Units::ConvertGaugeToAbsolute(1.0f, COMPDATA::GetDefaultPressureUnits(1, false), absValue, absUnit);
    PressureDisplayFactor = Units::ConvertPressure(1.0f, "psia", absUnit);
  } else {
    const float factor = HeadToPressureFactor(1, Gravity, true);
    if (factor > 0.0f) {
      const std::string unit = COMPDATA::GetDefaultPressureUnits(0, false);
      if (CommonStrings::IsTextSpecified(unit)) PressureDisplayFactor = Units::FeetToLengthFactor(unit) / factor;
    }
  }
  if (control.PresTolType != 0) PressureRelTolerance = control.PresRelTol;

  // Temperature.
  TempAbsTolerance = 1.0f;
  if (control.TempAbsTol != 0.0f && CommonStrings::IsTextSpecified(control.TempAbsTolUnits)) {
    TempAbsTolerance = Units::IsEnglishUnit(Units::kTemperature, control.TempAbsTolUnits) ? control.TempAbsTol
                                                                                         : control.TempAbsTol * 1.8f;
  }
  if (control.TempTolType != 0) TempRelTolerance = control.TempRelTol;

  return unusable;
}

// The values worked out last, the reading they were worked out from, and whether they are kept.
struct HeldTolerances {
  ToleranceReading reading;
  ToleranceValues values;
  bool held = false;

  // Works the values out from the settings as they are now. Out of line: most set-ups find the
  // reading as it was and take the values as they are.
  [[gnu::noinline]] void WorkOut() {
    held = false;
    const std::uint32_t warnings = Units::UnknownUnitWarnings();
    reading.Take();
    const bool unusable = WorkOutTolerances();
    values = ToleranceValues{FlowAbsTolerance, FlowRelTolerance, PressureAbsTolerance, PressureRelTolerance,
                             TempAbsTolerance, TempRelTolerance, FlowDisplayFactor,    PressureDisplayFactor,
                             unusable};
    held = Units::UnknownUnitWarnings() == warnings && reading.Stands();
  }
};

HeldTolerances heldTolerances;

}  // namespace

namespace {

// SetupTolerances, told whether a jet pump may be in the model (for the relaxation). Inline: each
// of its two callers gives it a different answer, from what it has at hand.
[[gnu::always_inline]] inline void SetupTolerancesWith(bool mayHaveJetPump) {
  // A set-up that reads the settings and units as the last one did takes its values again. A
  // working-out that warned of an unknown unit, or changed the settings (a gauge unit made
  // absolute), is not kept: the next one warns again, or reads the settings as they are now.
  HeldTolerances& kept = heldTolerances;
  if (!kept.held || !kept.reading.Stands()) kept.WorkOut();
  const ToleranceValues& values = kept.values;
  FlowAbsTolerance = values.flowAbs;
  FlowRelTolerance = values.flowRel;
  PressureAbsTolerance = values.pressureAbs;
  PressureRelTolerance = values.pressureRel;
  TempAbsTolerance = values.tempAbs;
  TempRelTolerance = values.tempRel;
  FlowDisplayFactor = values.flowDisplay;
  PressureDisplayFactor = values.pressureDisplay;
  if (values.unusable) RunStatus = -57;
  const SolutionControlData& control = COMPDATA::SolutionControl;
  SetupRelaxationWith(false, mayHaveJetPump);
  if (PressureRelTolerance > 0.0f && FlowRelTolerance > 0.0f && PressureRelTolerance >= FlowRelTolerance &&
      PressureRelaxation < 1.0f) {
    PressureRelTolerance = 0.01f * FlowRelTolerance * PressureRelaxation;
    if (PressureRelTolerance < 0.000001f) PressureRelTolerance = 0.1f * FlowRelTolerance;
  }
  MaxIterations = control.MaxIterations;
}

}  // namespace

// Asked within a run, once its legs are built, as SetupRelaxation is: whether the model may have a
// jet pump is the leg build's answer.
void SetupTolerances() { SetupTolerancesWith(ModelHasJunctionType(kJetPump)); }

namespace {

// A pump that controls a pressure only when it is exceeded starts the run not controlling.
void ResetPressureControlledPump(CJctCommon& jct) {
  CJctPump* pump = jct.TypedSlot<CJctPump>(17);
  if (!pump) return;
  try {
    if (pump->ControlIfExceeded() > 0 &&
        (pump->IsControlDischargePressurePump() || pump->IsControlSuctionPressurePump())) {
      pump->SetIsPumpControlling(false);
    }
  } catch (const std::exception&) {
    pump->SetIsPumpControlling(false);
  }
}

}  // namespace

void ResetPressureControlledPumpsAndSprays() {
  // The pumps' control flags and the sprays' conditions move no list and change no count. Each
  // junction's change is its own (a pump's flag, a spray's condition) and reads nothing another
  // changes: one pass serves both kinds. Their types are neighbours: one comparison passes the
  // other junctions.
  static_assert(kPump == kSpray + 1);
  const auto pumpOrSpray = [](const CJctCommon& jct) {
    return static_cast<std::uint16_t>(jct.JctType - kSpray) <= 1u;
  };
  const auto reset = [](CJctCommon& jct) {
    if (jct.JctType == kPump) {
      ResetPressureControlledPump(jct);
    } else {
      CloseSprayWithoutOpening(jct);
    }
  };
  // Two junctions a turn, told apart together: most are of neither kind.
  const std::span<const std::unique_ptr<CJctCommon>> jcts = Counted(GLOBAL::JctList, GLOBAL::NumJcts);
  std::size_t i = 0;
  for (; i + 1 < jcts.size(); i += 2) {
    CJctCommon& first = *jcts[i];
    CJctCommon& second = *jcts[i + 1];
    const bool resetFirst = pumpOrSpray(first), resetSecond = pumpOrSpray(second);
    if (!(resetFirst | resetSecond)) continue;
    if (resetFirst) reset(first);
    if (resetSecond) reset(second);
  }
  if (i < jcts.size() && pumpOrSpray(*jcts[i])) reset(*jcts[i]);
}

void InitializePumpSolverVariables(bool forceUpdate) {
  // Asked after the legs of the set-up are built (SetModelStatus) and within a solution: the pumps
  // are those of the leg build's list of junction types, in list order.
  for (const std::int16_t j : JunctionsOfTypes(JunctionTypeBit(kPump))) {
    CJctCommon& jct = JctRef(j);
    if (CJctPump* pump = jct.JctType == kPump ? jct.TypedSlot<CJctPump>(kPump) : nullptr) {
      pump->InitializeSolverVariables(forceUpdate);
    }
  }
}

void SetPipeOrientations() {
  // An orientation moves no list and changes no count.
  for (const std::unique_ptr<CPipe>& pipe : Counted(GLOBAL::PipeList, GLOBAL::NumPipes)) {
    // A pipe whose orientation cannot be worked out keeps the one it had.
    try {
      pipe->SetPipeOrientation();
    } catch (const std::exception&) {
    }
  }
}

void SetupModelForRun(bool splitAtClosures, bool show, bool rebuildLegs) {
  try {
    SetConnectionIndexes(0, 0);
    const bool multiFluid = COMPDATA::SysProps.PropertyVariation == 3;
    if (!multiFluid) SetupFluidGroups(show);
    SetupTemperatureLimits();
    SetupSolverInput(show);
    if (RunStatus != 0) return;
    ResetPressureControlledPumpsAndSprays();
    const std::uint32_t readingsBefore = WholeWalkReadings();
    SetModelStatus(splitAtClosures, show, rebuildLegs);
    if (RunStatus != 0) return;
    // The walk reading of the model taken for the legs of this set-up tells which junction types
    // are in it: the passes that look for pumps (17) and jet pumps (18) alone are left out
    // without one.
    const bool typesRead = WholeWalkReadings() != readingsBefore;
    const auto mayHave = [typesRead](std::int16_t type) {
      return !typesRead || WalkReadingMetJunctionType(type);
    };
    if (multiFluid && !SetupFluidGroups(show)) {
      RunStatus = -39;
      return;
    }
    SetPipeFluidProperties();
    if (RunStatus != 0) return;
    // A tolerance that cannot be used is reported by its status; the set-up still completes.
    SetupTolerancesWith(mayHave(18));
    SetJctSpecificData(true);
    if (mayHave(17)) InitializePumpSolverVariables(true);
    SetLegTypesAndStatus(show);
    UpdateJctSolverData();
    if (show) ShowConvergenceCriteria();
    SetPipeOrientations();
    GatherLegWalkLists(rebuildLegs);
  } catch (const std::exception&) {
    RunStatus = -5;
  }
}

void SetupModelForPrinting() {
  const CMainWindow* main = CMainWindow::Current();
  try {
    if (main && main->ModelReady()) {
      SetupInitialSolverData(1, true);
      SetupModelForRun(true, false, true);
      CheckFlowPaths(false);
      InitializeModel(false);
      ResolveKnownFlowLegs();
    } else {
      SetConnectionIndexes(0, 0);
      SetModelStatus(true, false, false);
    }
  } catch (const std::exception&) {
    // The listing prints what could be set up.
  }
}

}  // namespace SOLVMOD
