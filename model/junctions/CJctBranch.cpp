/*
 * Models a junction that joins two or more pipes, with loss factors and an elevation difference
 * for each pipe and an optional imposed flow. The flow is held as the user entered it, in its own
 * units; set-up turns it into a mass flow for the solver, and other methods convert it back or
 * override it. Whether a flow is imposed is decided by its units text, not by its number.
 * Building, parsing, merging and origin tracking depend on one field order, so a field added to
 * one must be added to the others.
 */
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CCustomJct.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"
#include "model/optimization/CvrkManager.h"

CJctBranch::CJctBranch() : CJctPipeLossType(kMaxPipes) {
  JctTypeName = "Branch";
  // BuildJctTypeScenarioData reports this as the version of both records when the scenario's
  // application number is negative.
  JctTypeVerNum = 2;
}

// Hands the type's name, pipe limit and special condition back through the references and resets
// the units, pipe values, time tables and capability flags. Setting the flow units to "None"
// matters most, since later methods look at that text to see whether a flow is imposed.
void CJctBranch::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  name = JctTypeName;
  maxNumPipes = kMaxPipes;
  specialCondition = 0;
  pipes_.Clear();
  BoundaryFlowUnits = "None";
  BoundaryTemperatureUnits = "None";
  FluidName = "None";
  elevationDeltaUnits_ = "None";
  BoundaryTempEnthFlag = 0;
  ResetTransientData();
  TransientSpecialCondition = 0;
  optimizeFlag_ = 0;
  JctCostDBDesc = "NA";
  JctHasPipeValues = true;
  JctHasRestrictedArea = false;
  JctHasCostData = true;
  JctHasConstraints = false;
  JctSupportsSpecialCondition = true;
  JctHasEvents = true;
  JctSupportsTransientData = true;
  JctDirectionalType = false;
  JctSupportsReferencePressure = false;
}

CJctCommon* CJctBranch::Parent() const {
  // Null for a branch not yet placed in a model (index 0 or below). Callers must test for it; the
  // flow conversions then use a density of 0.
  return ParentJctIndex > 0 ? JunctionModel::Host().Jct(ParentJctIndex) : nullptr;
}

void CJctBranch::ShiftPipeValues(std::int16_t fromIndex, std::int16_t toIndex, std::int16_t otherJctIndex) {
  // An index of 0 or more names another junction to copy one pipe's values from; a negative one
  // moves values within this branch. If the other junction is missing or has no branch object,
  // nothing changes and no shift is done instead.
  if (otherJctIndex >= 0) {
    const CJctCommon* other = JunctionModel::Host().Jct(otherJctIndex);
    const CJctBranch* branch = other ? other->TypedSlot<CJctBranch>(1) : nullptr;
    if (branch != nullptr) pipes_.CopySlot(branch->pipes_, fromIndex, toIndex);
    return;
  }
  pipes_.Shift(fromIndex, toIndex);
}

// ---- checks -----------------------------------------------------------------------------------------

bool CJctBranch::JctConnectionsOK(CJctCommon& jct) {
  // The count is brought in line with the junction before the check because the loops over pipe
  // values in this class run up to NumJctTypePipes.
  if (NumJctTypePipes != jct.NumberOfPipes()) NumJctTypePipes = jct.NumberOfPipes();
  const bool ok = jct.NumberOfPipes() > 1 && jct.NumberOfPipes() <= kMaxPipes;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctBranch::JctPropertiesOK(CJctCommon& /*jct*/, bool /*allowExtendedResults*/) {
  bool all = true;
  // A temperature is asked for only when a flow above 0 is imposed and heat transfer is modeled. A
  // flow of -5 adds no temperature line to the check list.
  if (boundaryFlow_ > 0.0f && CommonStrings::IsTextSpecified(BoundaryFlowUnits) && OUTPUT::IsHeatTransferModel()) {
    const bool defined = CommonStrings::IsTextSpecified(BoundaryTemperatureUnits);
    AddDefinedItem("Imposed Flow Temperature", defined);
    all = defined;
  }
  // The event checks stand first on purpose: with the operands swapped, a missing temperature
  // would skip them and their lines would be absent from the list.
  return AddEventChecks(*this) && all;
}

// ---- solver interface ----------------------------------------------------------------------------

// Flattened: the check of the flow's unit text and the parent's look-up go inline, as a run's
// set-up passes every branch through here.
[[gnu::flatten]] void CJctBranch::SetupInitialSolverData(std::int32_t solverType) {
  // Zeroed first so that a branch without an imposed flow, or with a flow type other than 0 or 1,
  // starts the run with no flow from an earlier one.
  BoundaryFlowSolver = 0.0;
  SteadyFlow = 0.0f;
  // The parent is looked up only where it is read: for an imposed flow, and for a volumetric
  // flow's goal-seek bounds when the model has goal-seek variables (without one no bound is
  // scaled, see ScaleGoalSeekBounds). Most branches impose no flow.
  const CJctCommon* parent = nullptr;
  const bool flowGiven = CommonStrings::IsTextSpecified(BoundaryFlowUnits);
  if (flowGiven) {
    parent = Parent();
    if (BoundaryFlowType == 0) {
      const double rho = parent ? parent->FluidDensity() : 0.0;
      // Volume flow in cubic feet per second times density gives mass flow: 2 ft3/s at 62.4
      // lbm/ft3 becomes 124.8 lbm/s. Without a parent the density is 0, and so is the flow.
      SteadyFlow = static_cast<float>(boundaryFlow_ * Units::SharedVolFlowToCfsFactor(BoundaryFlowUnits) * rho);
    } else if (BoundaryFlowType == 1) {
      SteadyFlow = boundaryFlow_ * Units::SharedMassFlowToLbmPerSecFactor(BoundaryFlowUnits);
    }
    // A closed branch imposes no steady flow whatever was entered. The entered value itself is
    // kept.
    if (parent != nullptr && parent->SpecialCondition() == 1) SteadyFlow = 0.0f;
  }
  BoundaryFlowSolver = SteadyFlow;
  // A volumetric imposed flow's goal-seek bounds become mass flows.
  if (BoundaryFlowType == 0 && ParentJctIndex > 0 && GLOBAL::VrkManager.NumVariables() != 0) {
    // With a flow given the parent was already fetched above, so it is looked up here only in the
    // other case.
    if (!flowGiven) parent = Parent();
    if (parent != nullptr) parent->ScaleGoalSeekBounds(0, parent->FluidDensity());
  }
  if (solverType == 0) SetStartIndex(0);
  StartTransientRun(TransientSpecialCondition);
}

float CJctBranch::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                            float& solverValue) {
  // Empty units on return tell the caller that the request was refused; solverValue is then left
  // as it was.
  returnUnits.clear();
  const bool wanted =
      (valueType == 1 && CJctTransientData::Events().TransientExists) || (valueType == 2 && parameter == 0);
  if (!wanted) return 0.0f;
  float result = 0.0f;
  if (BoundaryFlowType == 0) {
    const CJctCommon* parent = Parent();
    const double rho = parent ? parent->FluidDensity() : 0.0;
    // Reverses the set-up conversion: 124.8 lbm/s at 62.4 lbm/ft3 is 2 ft3/s. A density of 0 gives
    // 0 instead of a division by zero. For volumetric flows solverValue is therefore a volume
    // flow, although the solver itself holds a mass flow.
    solverValue = rho > 0.0 ? static_cast<float>(BoundaryFlowSolver / rho) : 0.0f;
    result = solverValue * Units::CfsToVolFlowFactor(BoundaryFlowUnits);
  } else if (BoundaryFlowType == 1) {
    solverValue = static_cast<float>(BoundaryFlowSolver);
    result = solverValue * Units::SharedLbmPerSecToMassFlowFactor(BoundaryFlowUnits);
  }
  returnUnits = BoundaryFlowUnits;
  return result;
}

void CJctBranch::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if ((valueType != 0 && valueType != 2) || parameter != 0) return;
  // The reset restores what the last call without it saved. Calls must alternate: two transfers in
  // a row would save the solver's value over the user's entry.
  if (resetFlag) {
    boundaryFlow_ = savedFlow_;
    return;
  }
  savedFlow_ = boundaryFlow_;
  std::string units;
  float solver = 0.0f;
  // Asks for type 2 even when called with 0, because the getter refuses type 0 and its result of 0
  // would replace the flow.
  boundaryFlow_ = GetSolverValueInUserUnits(2, parameter, units, solver);
}

void CJctBranch::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) {
  if ((valueType != 0 && valueType != 2) || parameter != 0) return;
  if (BoundaryFlowType == 0) {
    const CJctCommon* parent = Parent();
    // The value must arrive in solver units, cubic feet per second for this flow type, as
    // GetSolverValueInUserUnits returns it in solverValue. Only the density is applied here; user
    // units play no part.
    BoundaryFlowSolver = static_cast<double>(valueToSet) * (parent ? parent->FluidDensity() : 0.0);
  } else if (BoundaryFlowType == 1) {
    BoundaryFlowSolver = valueToSet;
  }
}

std::int32_t CJctBranch::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                 std::int16_t newInt, const std::string& /*newText*/) {
  // Result codes set here: 0 accepted, 2 unknown parameter, 3 not applicable without heat
  // transfer, 4 value refused. Errors from the edit helper are passed on as they come.
  switch (parameter) {
    case 4:
      // Only answers whether the value is acceptable; nothing is stored in this object.
      return newInt > 1 ? 4 : 0;
    case 5:
      return ChangeOptimizeFlag(changeCode, newInt);
    case 100: {
      int error = 0;
      float value = boundaryFlow_;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, value, error);
      if (error != 0) return error;
      // An edit that ends at 0 removes the imposed flow: the units go to "None" along with the
      // number.
      if (value == 0.0f) {
        boundaryFlow_ = 0.0f;
        BoundaryFlowUnits = "None";
        return 0;
      }
      boundaryFlow_ = value;
      // A flow without units would be ignored by the solver set-up, so a branch that had none gets
      // the default units for its flow type. Existing units are kept and the new number is read in
      // them.
      if (!CommonStrings::IsTextSpecified(BoundaryFlowUnits)) {
        BoundaryFlowUnits = COMPDATA::GetDefaultFlowUnits(BoundaryFlowType == 1 ? 1 : 0);
      }
      return 0;
    }
    case 101:
      if (!OUTPUT::IsHeatTransferModel()) return 3;
      // Values at or below 0 pass if they lie above absolute zero in the current units.
      return ChangePositive(changeCode, newSingle, BoundaryTemperature, JctEditUnits::TemperatureToRankine,
                            BoundaryTemperatureUnits);
    default:
      return 2;
  }
}

// ---- time tables -------------------------------------------------------------------------------------

std::string CJctBranch::GetTransientTextData(const CJctCommon& parent) const {
  // The blank at the end of each caption is needed: the units in parentheses are appended directly
  // after it.
  return TransientText(*this, parent, BoundaryFlowType == 1 ? "Mass Flow Rate " : "Vol. Flow Rate ",
                            BoundaryFlowUnits);
}

bool CJctBranch::SteadyTransientConsistent(const CJctCommon& parent, std::string& message) const {
  const CRawDataSet* table = CJctTransientData::TransientData(0);
  // With no flow units, no table points or a steady-state analysis there is nothing to compare.
  // The message is cleared only after this test, so the caller's text stays untouched here.
  if (!CommonStrings::IsTextSpecified(BoundaryFlowUnits) || table == nullptr || table->NumDataPoints() < 1 ||
      SteadyStateOnly()) {
    return true;
  }
  message.clear();
  if (TransientSpecialCondition != 0) return true;
  const bool closed = parent.SpecialCondition() == 1;
  const bool percent = Events().PctDependentValues != 0;
  // The expected first table value: 0 for a closed branch, 100 for a percent table, otherwise the
  // entered flow. An open branch with a flow of 50 thus expects 100 in a percent table and 50 in
  // an absolute one.
  const float steady = closed ? 0.0f : (percent ? 100.0f : boundaryFlow_);
  const float initial = TransientStartValue();
  if (!CommonNumbers::AreValuesClose(steady, initial, 0.999)) {
    
    // The combined case has to come first, since the tests below would each catch it and give a
    // message that leaves out half of the reason.
    if (percent && closed) {
      message = "Steady-state branch is closed. Initial transient branch flow percentage should be 0%.";
    } else if (percent) {
      message = "Initial transient branch flow percentage should be 100%, but is specified as " + ShowNumber(initial) + "%.";
    } else if (closed) {
      message = "Steady-state branch is closed. Initial transient branch flow is " + ShowNumber(initial) + ".";
    } else {
      message = "Steady-state branch flow is " + ShowNumber(steady) + ". Initial transient branch flow is " + ShowNumber(initial) + ".";
    }
    return false;
  }
  // Reached only when the starting values agree, so a message about a mismatch is not replaced by
  // one from the repeat check.
  return RepeatCheckPasses(*this, message);
}

// ---- record ------------------------------------------------------------------------------------------

std::string CJctBranch::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  using CommonStrings::TrimBlanks;
  std::string t;
  // Puts the comma in front of each field, so the text can be appended directly to the common part
  // and further blocks can follow it.
  auto add = [&t](const std::string& field) { t += "," + field; };
  if (!customJctDataOnly) {
    // Three values for each pipe, in the order in, out, elevation. ParseJctTypeData reads them in
    // threes, and the scenario merge passes the same 3 as its field count.
    for (std::int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
      add(Number(K_In(i)));
      add(Number(K_Out(i)));
      add(Number(ElevationDelta(i)));
    }
  }
  // These eight fields are written in both modes and correspond to merge slots 2 to 9. Their order
  // must match the reads in ParseJctTypeData.
  add(std::to_string(BoundaryFlowType));
  add(Number(boundaryFlow_));
  add(TrimBlanks(BoundaryFlowUnits));
  add(std::to_string(BoundaryTempEnthFlag));
  add(Number(BoundaryTemperature));
  add(TrimBlanks(BoundaryTemperatureUnits));
  // A comma inside a fluid name would split it into two fields and move those after it, so commas
  // are encoded here and decoded on reading.
  add(CommonStrings::EncodeCommas(FluidName, "", true));
  add(TrimBlanks(elevationDeltaUnits_));
  if (!customJctDataOnly) {
    t += OptimizationText();
    t += BuildTransientBlock(TransientSpecialCondition);
  }
  return t;
}

void CJctBranch::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                  bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                  std::int16_t /*fromVersion*/) {
  FieldReader r(line, position, separatorCode, errFlag);
  // Integers an older, shorter line no longer reaches read as 0.
  r.ZeroPastEnd = true;
  if (!customJctDataOnly) {
    // The pipe count comes from the common part: a count beyond the pipe limit is an error,
    // its extra values are read past so that the fields after them stay in place.
    if (NumJctTypePipes < 0 || NumJctTypePipes > kMaxPipes) {
      JctRecordFields::NoteTypeFault(errFlag, 0,
                                     "the pipe count " + std::to_string(NumJctTypePipes) + " is beyond the pipe limit");
    }
    // A negative count skips the loop. Above the limit the three reads still take place and only
    // the storing is left out.
    for (std::int32_t i = 1; i <= NumJctTypePipes; ++i) {
      float kIn = 0.0f, kOut = 0.0f, delta = 0.0f;
      r.Single(kIn);
      r.Single(kOut);
      r.Single(delta);
      if (i > kMaxPipes) continue;
      const auto slot = static_cast<std::int16_t>(i);
      SetK_In(slot, kIn);
      SetK_Out(slot, kOut);
      SetElevationDelta(slot, delta);
    }
  }
  // From here the reads mirror BuildJctTypeData field by field; the reader only moves forward, so
  // one read too many or too few shifts the rest.
  r.Int(BoundaryFlowType);
  r.Single(boundaryFlow_);
  r.Text(BoundaryFlowUnits);
  r.Int(BoundaryTempEnthFlag);
  r.Single(BoundaryTemperature);
  r.Text(BoundaryTemperatureUnits);
  r.Decoded(FluidName);
  r.Text(elevationDeltaUnits_);
  // A record with custom data only ends here; reading on would take text that does not belong to
  // this part.
  if (customJctDataOnly) return;
  ReadOptimization(r);
  r.TransientBlock(*this, TransientSpecialCondition);
}

// ---- copying and custom components ----------------------------------------------------------------

void CJctBranch::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyGroup*/) {
  // Type 1 is the branch. Any other source leaves this object unchanged, as does copying from
  // itself.
  if (source.JctType != 1) return;
  const CJctBranch* other = source.TypedSlot<CJctBranch>(1);
  if (other == nullptr || other == this) return;
  BoundaryFlowType = other->BoundaryFlowType;
  boundaryFlow_ = other->boundaryFlow_;
  BoundaryFlowUnits = other->BoundaryFlowUnits;
  BoundaryTemperature = other->BoundaryTemperature;
  BoundaryTempEnthFlag = other->BoundaryTempEnthFlag;
  BoundaryTemperatureUnits = other->BoundaryTemperatureUnits;
  FluidName = other->FluidName;
  elevationDeltaUnits_ = other->elevationDeltaUnits_;
  // The number of slots is derived from the source's pipe count and this branch's own, then held
  // to the pipe limit. Columns 0, 1 and 2 hold the inlet loss, outlet loss and elevation
  // difference.
  for (std::int16_t i = 1; i <= JctPipeValues::CopiedSlots(source.NumberOfPipes(), NumJctTypePipes) && i <= kMaxPipes; ++i) {
    pipes_.Set(0, i, kMaxPipes, other->K_In(i));
    pipes_.Set(1, i, kMaxPipes, other->K_Out(i));
    pipes_.Set(2, i, kMaxPipes, other->ElevationDelta(i));
  }
  CopyOptimizationData(*other);
  CopyTransientFrom(*other);
  TransientSpecialCondition = other->TransientSpecialCondition;
}

void CJctBranch::TransferNonCustomJctType(CCustomJct& component) const {
  auto* target = dynamic_cast<CJctBranch*>(component.InternalJctObj());
  if (!target || target == this) return;
  // Only the pipe values are handed over. They belong to the part that a record with custom data
  // only leaves out, so the component cannot get them from such a record.
  for (std::int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
    target->pipes_.Set(0, i, kMaxPipes, K_In(i));
    target->pipes_.Set(1, i, kMaxPipes, K_Out(i));
    target->pipes_.Set(2, i, kMaxPipes, ElevationDelta(i));
  }
}

std::string CJctBranch::RemoveNonCustomData(const std::string& text) const {
  return CommonStrings::ClearDelimitedField(text, 8, 0);
}

void CJctBranch::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  // Maps a merge slot to the group its origin is stored under, so related fields share one
  // scenario name. Flow type, flow and flow units are slots 2 to 4 and all land in group 2: a
  // change to any of them marks the whole flow entry.
  std::int16_t group = 0;
  if (slot == 1) group = 4;
  else if (slot >= 2 && slot <= 4) group = 2;
  else if (slot >= 5 && slot <= 7) group = 3;
  else if (slot == 8) group = 5;
  else if (slot == 9) group = 6;
  else if (slot == 10) group = 7;
  else if (slot == 12) group = 11;
  else if (slot == 13) group = 12;
  else if (slot == 14 || slot == 15) group = 13;
  else if (slot == 16) group = 14;
  else if (slot >= 17 && slot <= 24) group = 15;
  else if (slot >= 25 && slot <= 32) group = 16;
  else if (slot == 33) group = 9;
  else if (slot == 34) group = 10;
  SetOriginGroup(group, scenarioName);
}

const CJctBasicType::MDItems& CJctBranch::MDSelectionItems() const {
  // The ids are not consecutive (105 is absent), so a list position cannot stand in for an id. The
  // list filling attaches the id to each entry for that reason.
  static const MDItems items = {{101, "Special Condition"}, {102, "Boundary Flow"},       {103, "Boundary Temperature"},
                                {104, "Loss Factors"},      {106, "Pipe Elevation Deltas"}, {107, "Optimization Level"},
                                {108, "Cost Database"}};
  return items;
}

std::string CJctBranch::BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName, std::int16_t scenarioAppNumber,
                                       std::int16_t& scenarioDataVersion, std::int16_t /*parentAppNumber*/,
                                       std::int16_t& parentDataVersion) {
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  // The argument is passed by value, so the merge steps update this local copy and the caller's
  // number stays as it was.
  int source = dataSource;
  std::string pipes;
  // The callback ties each slot reported by the merge to its origin group under the current
  // scenario name.
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, source, scenarioName,
                     [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  const bool full = action != 3;
  // Must run before the plain fields, since the pipe values come first on both lines and the
  // positions are shared. With three pipes on a line, nine values precede slot 2.
  if (full) pipes = MergePipeBlock(action, position, scenarioLine, parentPosition, parentLine, separatorCode, scenarioName, source, 101, 3, numScenarioPipes, numParentPipes);
  // Action 3 merges these eight slots alone, the same fields that a record with custom data only
  // contains.
  PlainRun(m, 2, 9);
  if (full) {
    PlainRun(m, 10, 32);
    m.DataSet(33);
    m.DataSet(34);
  }
  // The pipe block was merged into its own text and is put in front to restore the record's field
  // order; it is empty for action 3.
  return pipes + m.Output();
}
