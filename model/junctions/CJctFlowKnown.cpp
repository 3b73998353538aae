/*
 * Holds a flow assigned at a one-pipe junction, in user units for editing and records and as a
 * mass flow for the solver. SetupInitialSolverData derives the solver values and the slurry
 * multiplier, which TransferPLDAndVRKValuesToSolver later applies to new flows.
 * GetSolverValueInUserUnits converts back, and TransferSolverValuesToUser uses it to overwrite
 * user values while keeping one saved copy of each. Volumetric flows need the density of the
 * owning junction, which is looked up by index. Building, parsing and scenario merging walk the
 * same record and depend on its field order.
 */
#include "model/junctions/CJctFlowKnown.h"
#include "model/pipes/PIPEMod.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"
#include "model/optimization/CvrkManager.h"

using CommonStrings::IsTextSpecified;

CJctFlowKnown::CJctFlowKnown() {
  JctTypeName = "Assigned Flow";
  JctTypeVerNum = 2;
}

void CJctFlowKnown::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  name = JctTypeName;
  maxNumPipes = 1;
  specialCondition = 0;
  // Flow type 0 is volumetric and 1 is mass; a new junction starts with the type set in the input
  // preferences.
  FlowType = COMPDATA::InputPrefs.FlowRateType;
  flow_ = 0.0f;
  // The text "None" marks the flow as not entered, and JctPropertiesOK tests for it. The number 0
  // cannot serve as that mark, since zero is a possible flow.
  FlowUnits = "None";
  position_ = 0;
  TemperatureUnits = "None";
  LossValue = 0.0f;
  FluidName = "None";
  SlurryFlowType = 0;
  JctCostDBDesc = "NA";
  SlurryFlowMultiplier = 1.0f;
  optimizeFlag_ = 0;
  ResetTransientData();
  TransientSpecialCondition = 0;
  JctHasPipeValues = false;
  JctHasRestrictedArea = false;
  JctHasCostData = true;
  JctHasConstraints = false;
  JctSupportsSpecialCondition = true;
  JctHasEvents = true;
  JctSupportsTransientData = true;
  JctDirectionalType = false;
  JctSupportsReferencePressure = false;
}

// Looks the junction up by index on each call and gives null when the index is not positive, so
// callers test the result before use.
CJctCommon* CJctFlowKnown::Parent() const {
  return ParentJctIndex > 0 ? JunctionModel::Host().Jct(ParentJctIndex) : nullptr;
}

// Gives 0 without an owning junction, so code that divides by the density has to test it first.
double CJctFlowKnown::Rho() const {
  const CJctCommon* parent = Parent();
  return parent ? parent->FluidDensity() : 0.0;
}

// ---- checks -----------------------------------------------------------------------------------------

bool CJctFlowKnown::JctConnectionsOK(CJctCommon& jct) {
  const std::int16_t n = jct.NumberOfPipes();
  std::int16_t p = 0;
  if (n == 1) {
    // The flow direction follows the end of the pipe that touches the junction.
    p = jct.PipeNumber(1);
    // A positive pipe number goes with position_ 1 and a negative one with position_ 0. If pipe 7
    // is replaced by -7, position_ changes from 1 to 0 here and the check below passes. With no
    // pipe or several, p stays 0 and the check fails.
    if (p > 0 && position_ == 0) position_ = 1;
    else if (p < 0 && position_ == 1) position_ = 0;
  }
  const bool ok = n == 1 && ((position_ == 1 && p > 0) || (position_ == 0 && p < 0));
  if (NumJctTypePipes != n) NumJctTypePipes = n;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctFlowKnown::JctPropertiesOK(CJctCommon& /*jct*/, bool /*allowExtendedResults*/) {
  bool all = true;
  // Records every item, even after one has failed, so that the full list of defined and undefined
  // items is available.
  auto item = [&](const std::string& name, bool defined) {
    AddDefinedItem(name, defined);
    all = all && defined;
  };
  item("Flow Rate", FlowUnits != "None");
  // A temperature is required only in a heat transfer model and only while position_ is 0; with
  // position_ 1 the item counts as defined.
  if (OUTPUT::IsHeatTransferModel()) item("Flow Temperature", position_ != 0 || IsTextSpecified(TemperatureUnits));
  // AddEventChecks stands on the left of the && so that it runs even when an earlier item has
  // failed.
  return AddEventChecks(*this) && all;
}

// ---- solver interface ---------------------------------------------------------------------------------

[[gnu::flatten]] void CJctFlowKnown::SetupInitialSolverData(std::int32_t solverType) {
  // The start index is reset only for solver type 0, and before the transient run is started.
  if (solverType == 0) SetStartIndex(0);
  StartTransientRun(TransientSpecialCondition);
  FlowSolver = 0.0;
  // The owning junction is looked up once, for its density (Rho) and its special condition.
  const CJctCommon* parent = Parent();
  const double rho = parent ? parent->FluidDensity() : 0.0;
  if (IsTextSpecified(FlowUnits)) {
    if (FlowType == 0) {
      // Converts to cubic feet per second and multiplies by density: 2 cfs at 62.4 lbm/ft3 gives
      // 124.8 lbm/s. A mass flow below needs no density, only its unit factor.
      SteadyFlow = static_cast<float>(flow_ * Units::VolFlowToCfsFactor(FlowUnits) * rho);
    } else if (FlowType == 1) {
      SteadyFlow = flow_ * Units::MassFlowToLbmPerSecFactor(FlowUnits);
    }
  }
  // Special condition 1 closes the junction. The test follows the unit conversion because that
  // would otherwise overwrite the zero.
  if (parent != nullptr && parent->SpecialCondition() == 1) SteadyFlow = 0.0f;
  // A flow of slurry kind 0 is the whole flow: its factor is 1, and the slurry model is not asked.
  SlurryFlowMultiplier =
      parent != nullptr && SlurryFlowType != 0
          ? PIPEMod::GetSlurryFlowFactor(ParentJctIndex, parent->PipeIndex(1), SlurryFlowType, FlowType)
          : 1.0f;
  // SteadyFlow stays free of the slurry factor; only FlowSolver carries it.
  FlowSolver = static_cast<double>(SteadyFlow) * SlurryFlowMultiplier;
  if (IsTextSpecified(TemperatureUnits)) TemperatureSolver = Units::ConvertTemperature(Temperature, TemperatureUnits, "");
  // A volumetric flow's goal-seek bounds become mass flows; without goal-seek variables there is
  // no bound to scale (see ScaleGoalSeekBounds).
  if (ParentJctIndex > 0 && parent != nullptr && FlowType == 0 && GLOBAL::VrkManager.NumVariables() != 0) {
    parent->ScaleGoalSeekBounds(0, rho);
  }
}

// Returns the value in user units and puts the value before that last conversion in solverValue.
// Value type 1 asks for the transient flow and type 2 for a parameter: 0 flow, 1 elevation, 2
// temperature. Unsupported requests give 0 with empty units.
float CJctFlowKnown::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter,
                                               std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  auto flow = [&](bool negate) {
    float result = 0.0f;
    if (FlowType == 0) {
      const double rho = Rho();
      // Undoes the density step of the setup, so 124.8 lbm/s at 62.4 lbm/ft3 is 2 cfs again. A
      // density of 0 gives a flow of 0 instead of a division by zero.
      solverValue = rho > 0.0 ? static_cast<float>(FlowSolver / rho) : 0.0f;
      result = solverValue * Units::CfsToVolFlowFactor(FlowUnits);
    } else if (FlowType == 1) {
      solverValue = static_cast<float>(FlowSolver);
      result = solverValue * Units::LbmPerSecToMassFlowFactor(FlowUnits);
    }
    // Both numbers change sign together, so the solver value and the user value keep the same
    // direction.
    if (negate) {
      solverValue = -solverValue;
      result = -result;
    }
    returnUnits = FlowUnits;
    return result;
  };
  // The flow is reported only if a transient exists, and it is negated when position_ is 1.
  if (valueType == 1) return CJctTransientData::Events().TransientExists ? flow(position_ == 1) : 0.0f;
  if (valueType != 2) return 0.0f;
  switch (parameter) {
    case 0:
      return flow(false);
    case 1: {
      const CJctCommon* parent = Parent();
      if (parent == nullptr) return 0.0f;
      solverValue = parent->JctElevation(1);
      returnUnits = parent->ElevationUnits();
      return solverValue * Units::FeetToLengthFactor(parent->ElevationUnits());
    }
    case 2:
      solverValue = static_cast<float>(TemperatureSolver);
      returnUnits = TemperatureUnits;
      // The solver temperature is in degrees Rankine and is converted to the user's own scale.
      return Units::ConvertTemperature(solverValue, "deg. R", TemperatureUnits);
    default:
      return 0.0f;
  }
}

// With resetFlag false, saves the user value and replaces it with the solver's; with true, puts
// the saved value back. There is one saved copy per parameter, so a second transfer without a
// reset between them would overwrite the user's original.
void CJctFlowKnown::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if (valueType != 0 && valueType != 2) return;
  std::string units;
  float solver = 0.0f;
  switch (parameter) {
    case 0:
      if (resetFlag) {
        flow_ = savedFlow_;
      } else {
        savedFlow_ = flow_;
        flow_ = GetSolverValueInUserUnits(2, 0, units, solver);
      }
      break;
    case 1:
      if (CJctCommon* parent = Parent()) {
        if (resetFlag) {
          parent->SetElevation(savedElevation_);
        } else {
          savedElevation_ = parent->Elevation();
          parent->SetElevation(GetSolverValueInUserUnits(2, 1, units, solver));
        }
      }
      break;
    case 2:
      if (resetFlag) {
        Temperature = savedTemperature_;
      } else {
        savedTemperature_ = Temperature;
        Temperature = GetSolverValueInUserUnits(2, 2, units, solver);
      }
      break;
    default:
      break;
  }
}

// Takes a value in solver units, except that a volumetric flow arrives in cfs and is made a mass
// flow here. With density 62.4 and a slurry multiplier of 0.9, a value of 2 becomes 112.32 lbm/s.
// The multiplier is the one last set by SetupInitialSolverData.
void CJctFlowKnown::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) {
  if (valueType != 0 && valueType != 2) return;
  if (parameter == 1) {
    if (CJctCommon* parent = Parent()) parent->SetElevationFeet(valueToSet);
  } else if (parameter == 2) {
    TemperatureSolver = valueToSet;
  } else if (parameter == 0) {
    FlowSolver = FlowType == 0 ? valueToSet * Rho() : static_cast<double>(valueToSet);
    FlowSolver *= SlurryFlowMultiplier;
  }
}

std::int32_t CJctFlowKnown::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                    std::int16_t newInt, const std::string& /*newText*/) {
  switch (parameter) {
    case 4:
      return newInt == 0 || newInt == 1 ? 0 : 4;
    case 5:
      return ChangeOptimizeFlag(changeCode, newInt);
    case 300:
      return ChangePositive(changeCode, newSingle, flow_, nullptr, FlowUnits);
    case 301:
      // Code 3 means that the parameter does not apply to this model; an unknown parameter gets 2.
      if (!OUTPUT::IsHeatTransferModel()) return 3;
      // The Rankine conversion is passed along because a valid temperature can be negative in user
      // units: -10 deg. F is 449.67 deg. R.
      return ChangePositive(changeCode, newSingle, Temperature, JctEditUnits::TemperatureToRankine, TemperatureUnits);
    default:
      return 2;
  }
}

// ---- time tables ------------------------------------------------------------------------------------

std::string CJctFlowKnown::GetTransientTextData(const CJctCommon& parent) const {
  return TransientText(*this, parent, FlowType == 1 ? "Mass Flow Rate " : "Vol. Flow Rate ", FlowUnits);
}

// Checks that the time table starts from the steady state. On false, message holds the reason to
// show. Without flow units or table points, or in steady state only, there is nothing to compare,
// and the early return leaves message as it was.
bool CJctFlowKnown::SteadyTransientConsistent(const CJctCommon& parent, std::string& message) const {
  const CRawDataSet* table = CJctTransientData::TransientData(0);
  if (!IsTextSpecified(FlowUnits) || table == nullptr || table->NumDataPoints() < 1 ||
      SteadyStateOnly()) {
    return true;
  }
  message.clear();
  if (TransientSpecialCondition != 0) return true;
  const bool closed = parent.SpecialCondition() == 1;
  const bool percent = Events().PctDependentValues != 0;
  // The expected start is 0 for a closed junction, 100 for a percentage table and the entered flow
  // otherwise. For a flow of 50, a percentage table must start at 100 and an absolute one at 50.
  const float steady = closed ? 0.0f : (percent ? 100.0f : flow_);
  const float initial = TransientStartValue();
  
  if (!CommonNumbers::AreValuesClose(steady, initial, 0.999)) {
    std::string text;
    // The case that is both closed and a percentage comes first; tested later, it would get the
    // text that asks for 100%.
    if (percent && closed) {
      text = "Steady-state branch is closed.\r\nInitial transient flow percentage should be 0%.";
    } else if (percent) {
      text = "Initial transient flow percentage should be 100%, but is specified as " + ShowNumber(initial) + "%.";
    } else if (closed) {
      text = "Steady-state flow is closed.\r\nInitial transient flow is " + ShowNumber(initial) + ".";
    } else {
      text = "Steady-state flow is " + ShowNumber(steady) + ".\r\nInitial transient flow is " + ShowNumber(initial) + ".";
    }
    message = InconsistentHeader() + text;
    return false;
  }
  // A nonzero result settles the check: positive means consistent, negative means not. Zero lets
  // the last test run.
  const int repeat = CheckRepeat(message, 0.99999, false);
  if (repeat != 0) return repeat > 0;
  // Reached only when the closed junction's table starts at about 0%. Later percentages still have
  // no base, since a percentage of a zero flow is always zero.
  if (Events().PctDependentValues == 1 && closed) {
    message =
        "The junction is closed (using a Special Condition) and the transient is specified as a percentage of "
        "steady-state. Since the steady-state condition is closed the steady-state is undefined. This operation is "
        "not allowed.\r\n\r\nIt is recommended that you change the transient to use Absolute Values.";
    return false;
  }
  return true;
}

// ---- record -------------------------------------------------------------------------------------------

std::string CJctFlowKnown::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  using CommonStrings::TrimBlanks;
  std::string t;
  // Each field brings its own leading comma, so the text can be appended directly to the record
  // part before it.
  auto add = [&t](const std::string& field) { t += "," + field; };
  add(std::to_string(FlowType));
  add(Number(flow_));
  add(TrimBlanks(FlowUnits));
  add(std::to_string(position_));
  add(Number(Temperature));
  add(TrimBlanks(TemperatureUnits));
  add(Number(LossValue));
  // A comma inside the fluid name would split the field, so it is encoded here and decoded by
  // ParseJctTypeData.
  add(CommonStrings::EncodeCommas(FluidName, "", true));
  if (!customJctDataOnly) {
    t += OptimizationText();
    t += BuildTransientBlock(TransientSpecialCondition);
  }
  // Written last, after the optional blocks, so that a line ending before this field still parses
  // and reads as slurry kind 0.
  add(std::to_string(SlurryFlowType));
  return t;
}

void CJctFlowKnown::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                     bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                     std::int16_t /*fromVersion*/) {
  FieldReader r(line, position, separatorCode, errFlag);
  // Integers an older, shorter line no longer reaches read as 0.
  r.ZeroPastEnd = true;
  r.Int(FlowType);
  r.Single(flow_);
  r.Text(FlowUnits);
  r.Int(position_);
  r.Single(Temperature);
  r.Text(TemperatureUnits);
  r.Single(LossValue);
  r.Decoded(FluidName);
  // The flag must match the one the line was built with; otherwise the optimization and transient
  // fields would be read as the slurry kind, or the other way round.
  if (!customJctDataOnly) {
    ReadOptimization(r);
    // A version 0 line is handled between the optimization and transient blocks, so this step has
    // to keep its place.
    if (dataVersion == 0) {
      TakeKbaseComponentType(r.KbaseKind());
    }
    r.TransientBlock(*this, TransientSpecialCondition);
  }
  r.Int(SlurryFlowType);
  // Outside slurry mode 2 the kind read from the line is dropped. Kind 0 makes
  // SetupInitialSolverData use a multiplier of 1.
  if (WORKMOD::GetSlurryModelMode() != 2) SlurryFlowType = 0;
}

// Copies the user's data from another junction of type 3. The values saved by
// TransferSolverValuesToUser and the solver flow and temperature are not copied, so
// SetupInitialSolverData has to derive the latter again.
void CJctFlowKnown::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyGroup*/) {
  if (source.JctType != 3) return;
  const CJctFlowKnown* other = source.TypedSlot<CJctFlowKnown>(3);
  if (other == nullptr || other == this) return;
  FlowType = other->FlowType;
  flow_ = other->flow_;
  FlowUnits = other->FlowUnits;
  position_ = other->position_;
  Temperature = other->Temperature;
  TemperatureUnits = other->TemperatureUnits;
  LossValue = other->LossValue;
  FluidName = other->FluidName;
  SlurryFlowType = other->SlurryFlowType;
  CopyOptimizationData(*other);
  CopyTransientFrom(*other);
  TransientSpecialCondition = other->TransientSpecialCondition;
}

// Maps a record slot to its data group, so that fields belonging together share one origin: slots
// 16 to 23 all go to group 15. Groups do not follow slot order, as slots 32 and 33 go to 9 and 10.
// A slot outside 1 to 33 keeps group 0.
void CJctFlowKnown::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  std::int16_t group = 0;
  if (slot >= 1 && slot <= 3) group = 3;
  else if (slot == 4) group = 2;
  else if (slot == 5 || slot == 6) group = 4;
  else if (slot == 7) group = 5;
  else if (slot == 8) group = 6;
  else if (slot == 9) group = 7;
  else if (slot == 10) group = 8;
  else if (slot == 11) group = 11;
  else if (slot == 12) group = 12;
  else if (slot == 13 || slot == 14) group = 13;
  else if (slot == 15) group = 14;
  else if (slot >= 16 && slot <= 23) group = 15;
  else if (slot >= 24 && slot <= 31) group = 16;
  else if (slot == 32) group = 9;
  else if (slot == 33) group = 10;
  SetOriginGroup(group, scenarioName);
}

// Merges the scenario's record with its parent's, slot by slot, and returns the merged text. Both
// positions are handed to the merge object, which reports a slot's origin through SetDataOrigin.
std::string CJctFlowKnown::BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName, std::int16_t scenarioAppNumber,
                                       std::int16_t& scenarioDataVersion, std::int16_t /*parentAppNumber*/,
                                       std::int16_t& parentDataVersion) {
  // A negative application number makes both records count as the current type version.
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  int source = dataSource;
  std::string pipes;
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, source, scenarioName,
                     [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  const bool full = action != 3;
  (void)numScenarioPipes;
  (void)numParentPipes;
  // Slots must run in record order. Slots 1 to 8 are the fields from the flow type to the fluid
  // name, 9 to 33 belong to the optional blocks that action 3 leaves out, and 34 is the slurry
  // kind at the end. A field added to BuildJctTypeData shifts these numbers and those in
  // SetDataOrigin.
  PlainRun(m, 1, 8);
  if (full) {
    PlainRun(m, 9, 31);
    m.DataSet(32);
    m.DataSet(33);
  }
  m.Plain(34);
  return pipes + m.Output();
}
