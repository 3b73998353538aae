/*
 * Holds the data of a spray discharge junction and turns it into the discharge area, exit pressure
 * and hole count that a run works with. LossType decides most paths: 0 takes a coefficient times a
 * flow area, 1 a sprinkler K, and 3 a curve, given by constants or by a raw data set.
 * SetupInitialSolverData has to run before solver values are read back, because it fills the
 * solver fields and the factor used to convert them. Results go to the user's fields through
 * TransferSolverValuesToUser, which keeps the replaced values for a reset. The text record has one
 * fixed field order, shared by writing, parsing and scenario merging.
 */
#include "model/junctions/CJctSpray.h"

#include <algorithm>
#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"
#include "model/junctions/OlderJctRecords.h"

using CommonStrings::IsTextSpecified;

namespace {

// One unit of a pressure in psid.
float OneUnitInPsid(const std::string& units) {
  // Unspecified units give 0, which the callers test for before they divide by the result.
  return IsTextSpecified(units) ? Units::ConvertPressure(1.0f, units, "psid") : 0.0f;
}

}  // namespace

CJctSpray::CJctSpray() : CJctPipeLossType(kMaxPipes) {
  JctTypeName = "Spray Discharge";
  JctTypeVerNum = 2;
}

// Puts every property back to its starting value. Units of "None" mark an input as not yet
// entered, which is what JctPropertiesOK looks for, so the numbers set beside them do not count as
// given.
void CJctSpray::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  name = JctTypeName;
  maxNumPipes = kMaxPipes;
  specialCondition = 0;
  pipes_.Clear();
  LossType = 0;
  PressureType = COMPDATA::InputPrefs.HGLPressure;
  PressureUnits = "None";
  FlowType = COMPDATA::InputPrefs.FlowRateType;
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  CurveFitType = 1;
  NumCurveFitConsts = kMaxCurveFitConsts;
  // All constants start at 0, and JctPropertiesOK treats a polynomial of nothing but zeros as
  // undefined.
  curveFitConstants_.assign(kMaxCurveFitConsts, 0.0f);
  FlowAreaUnits = "None";
  ExitPressureType = 1;
  ExitPressure = 1.0f;
  ExitPressureUnits = ExitTemperatureUnits = "None";
  elevationDeltaUnits_ = "None";
  optimizeFlag_ = 0;
  ClearConstraints();
  JctCostDBDesc = "NA";
  LossValue = 1.0f;
  ResetTransientData(1);
  TransientSpecialCondition = 0;
  JctHasPipeValues = JctHasCostData = JctHasConstraints = JctSupportsSpecialCondition = true;
  JctHasEvents = JctSupportsTransientData = true;
  JctHasRestrictedArea = JctDirectionalType = JctSupportsReferencePressure = false;
}

CJctCommon* CJctSpray::Parent() const {
  // Null until the junction has a positive index, so callers must be ready for a missing parent.
  return ParentJctIndex > 0 ? JunctionModel::Host().Jct(ParentJctIndex) : nullptr;
}

float CJctSpray::CurveFitConstant(std::int16_t i) const {
  // Two limits apply to the zero-based index: the number of constants in use and the size of the
  // storage. Outside them a read gives 0.
  if (i < 0 || i >= NumCurveFitConsts || i >= kMaxCurveFitConsts) return 0.0f;
  return curveFitConstants_[static_cast<std::size_t>(i)];
}

void CJctSpray::SetCurveFitConstant(std::int16_t i, float value) {
  // Writes beyond the current count are dropped without notice, so NumCurveFitConsts has to be set
  // before the constants are.
  if (i < 0 || i >= NumCurveFitConsts || i >= kMaxCurveFitConsts) return;
  curveFitConstants_[static_cast<std::size_t>(i)] = value;
}

// Has two uses: a negative otherJctIndex moves a slot within this junction, any other index copies
// the slot from that junction. If that one is missing or is no spray, nothing changes.
void CJctSpray::ShiftPipeValues(std::int16_t fromIndex, std::int16_t toIndex, std::int16_t otherJctIndex) {
  if (otherJctIndex >= 0) {
    const CJctCommon* other = JunctionModel::Host().Jct(otherJctIndex);
    const CJctSpray* spray = other ? other->TypedSlot<CJctSpray>(16) : nullptr;
    if (spray != nullptr) pipes_.CopySlot(spray->pipes_, fromIndex, toIndex);
    return;
  }
  pipes_.Shift(fromIndex, toIndex);
}

// ---- discharge areas ----------------------------------------------------------------------------------

float CJctSpray::SprinklerCdA() const {
  // Q = K sqrt(dP) as an equivalent CdA for water of 62.375 lbm/ft3.
  const float p1 = OneUnitInPsid(PressureUnits);
  // Written as a negated test so that a result that is not a number is caught as well as zero,
  // before the division below.
  if (!(p1 > 0.0f)) return 0.0f;
  // Equates Q = K sqrt(dP) with Q = CdA sqrt(2 g dP / rho). 0.08333333 squared is 1/144, for
  // square inches to square feet, and 64.34808 is twice 32.17404. With psid, p1 is 1 and the root
  // is about 0.082, so K = 5.6 in gallons per minute and one hole give about 0.00102 square feet.
  const float root = std::sqrt(62.375f * 0.08333333f * 0.08333333f / (64.34808f * p1));
  return LossValue * static_cast<float>(SpargerHoles) * root * Units::VolFlowToCfsFactor(FlowUnits);
}

float CJctSpray::SprayCdA() const {
  if (!IsTextSpecified(FlowAreaUnits)) return 0.0f;
  float cda = LossValue * FlowArea * Units::AreaToSqFeetFactor(FlowAreaUnits);
  // For spray type 0 the area is taken as the whole opening; for the others it is the area of one
  // hole. A loss value of 0.6, 0.01 square feet and 10 holes give 0.06.
  if (SprayType != 0) cda *= static_cast<float>(SpargerHoles);
  return cda;
}

// ---- constraints --------------------------------------------------------------------------------------

void CJctSpray::CopyOptimizationData(const CJctSpray& other) {
  // Without this test a copy onto itself would clear the constraint list before reading it.
  if (&other == this) return;
  ClearConstraints();
  optimizeFlag_ = other.optimizeFlag_;
  for (std::int16_t i = 1; i <= other.NumConstraints(); ++i) AddConstraint(other.ConstraintName(i));
}

// ---- curve data -----------------------------------------------------------------------------------------

void CJctSpray::UpdateRawDataRefs(const std::string& rawDataKey, std::int16_t jctNumber) {
  // The local copy leaves the caller's key as it is. It also selects the overload for a changeable
  // key; passing rawDataKey on directly would call this method again without end.
  std::string key = rawDataKey;
  UpdateRawDataRefs(key, jctNumber);
}

// Brings the reference of this junction to its raw data set in line with the loss type, and sets
// the key to "None" when no reference is held afterwards.
void CJctSpray::UpdateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber) {
  if (rawDataKey == "None") return;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t scenario = JunctionModel::Host().CurrentNumber();
  if (LossType == 2 || LossType == 3) {
    // A result of 0 means that no reference was made, so the key is given up as well.
    if (manager.AddRawDataReference(rawDataKey, jctNumber, scenario, 1) == 0) rawDataKey = "None";
  } else {
    // Other loss types use no data set, so the reference for this junction and scenario is given
    // back.
    manager.RemoveRawDataReference(rawDataKey, jctNumber, scenario);
    rawDataKey = "None";
  }
}

// ---- checks -----------------------------------------------------------------------------------------------

bool CJctSpray::JctConnectionsOK(CJctCommon& jct) {
  // The count is brought up to date even when the check fails, because the record methods take the
  // number of pipe entries from it.
  if (NumJctTypePipes != jct.NumberOfPipes()) NumJctTypePipes = jct.NumberOfPipes();
  const bool ok = jct.NumberOfPipes() >= 1 && jct.NumberOfPipes() <= kMaxPipes;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctSpray::JctPropertiesOK(CJctCommon& jct, bool /*allowExtendedResults*/) {
  bool all = true;
  // Records the item first and then combines it, so a failed item does not keep later ones off the
  // list.
  auto item = [&](const std::string& name, bool defined) {
    AddDefinedItem(name, defined);
    all = all && defined;
  };
  item("Exit Pressure", ExitPressureUnits != "None");
  // An exit temperature is asked for only when the model calculates heat transfer.
  if (OUTPUT::IsHeatTransferModel()) item("Exit Temperature", ExitTemperatureUnits != "None");
  if (SprayType == 1) item("Number of Sparger Holes", SpargerHoles > 0);
  switch (LossType) {
    case 0:
      item("Loss Value", LossValue > 0.0f);
      // Loss type 0 needs both a coefficient and an area, and reports both under the same name.
      item("Loss Value", FlowAreaUnits != "None");
      break;
    case 1:
      // A sprinkler K of zero is accepted, while the coefficient of type 0 has to be positive.
      item("Loss Value", LossValue >= 0.0f);
      break;
    case 3:
      if (CurveFitType == 2) {
        const CRawDataManager& manager = COMPDATA::RawDataManager();
        const CRawDataSet* set = manager.RawDataSet(manager.GetDataSetIndex(jct.RawDataFileName));
        // A raw data set needs at least two points to form a curve.
        item("Loss Value", set != nullptr && set->NumDataPoints() > 1);
      } else {
        bool any = false;
        // One nonzero constant is enough for the polynomial to count as entered.
        for (std::int16_t i = 0; i < NumCurveFitConsts; ++i) any = any || CurveFitConstant(i) != 0.0f;
        item("Loss Value", any);
      }
      break;
    default:
      AddDefinedItem("Loss Value", false);
      break;
  }
  // The event checks stand first so that they run and record their items even if an earlier item
  // has failed.
  return AddEventChecks(*this) && all;
}

// ---- solver interface -----------------------------------------------------------------------------------

void CJctSpray::SetupInitialSolverData(std::int32_t solverType) {
  const CJctCommon* parent = Parent();
  if (!IsTextSpecified(ExitPressureUnits)) {
    // Unspecified units leave the run value as it was; the check reports the input.
  } else if (ExitPressureType != 0) {
    ExitPressureSolver = Units::ConvertPressure(ExitPressure, ExitPressureUnits, "");
  } else {
    // A grade line: the head above the junction's inlet elevation plus the atmosphere.
    const double h = ExitPressure * Units::LengthToFeetFactor(ExitPressureUnits);
    const double z = parent ? parent->JctElevation(1) : 0.0;
    const double rho = parent ? parent->FluidDensity() : 0.0;
    const double g = 32.17404 * COMPDATA::SysProps.Gravity;
    // A grade line of 110 feet at an inlet of 10 feet, with 62.4 lbm/ft3 and a Gravity of 1, gives
    // about 43.3 psi above the atmosphere. Without a parent, elevation and density are 0 and the
    // atmosphere alone remains.
    ExitPressureSolver =
        static_cast<float>((h - z) * rho * g * 0.0002158399718807119 + COMPDATA::SysProps.AtmPressurePsia);
  }
  // Cleared first, so that a run with another loss type does not keep the sprinkler K of an
  // earlier one.
  SteadyKFire = 0.0;
  if (LossType == 0) {
    const float factor =
        IsTextSpecified(FlowAreaUnits) ? Units::GetUnitConversionFactor(Units::kArea, FlowAreaUnits, "feet2") : 0.0f;
    // Two square inches with a loss value of 0.6 give 2 / 144 * 0.6, about 0.0083 square feet.
    // Unspecified area units give 0.
    SteadyCdA = static_cast<double>(FlowArea) * factor * LossValue;
  } else if (LossType == 1) {
    SteadyCdA = SprinklerCdA();
    SteadyKFire = LossValue;
  }
  // Stays 1 when either unit is missing. GetSolverValueInUserUnits divides by this factor, so 1
  // then leaves the value as it is.
  KFireFactor = 1.0f;
  if (LossType == 1 && IsTextSpecified(PressureUnits) && IsTextSpecified(FlowUnits)) {
    const float p1 = OneUnitInPsid(PressureUnits);
    if (p1 > 0.0f) KFireFactor = Units::VolFlowToCfsFactor(FlowUnits) / std::sqrt(p1);
  }
  if (solverType == 0) {
    // A special condition on the junction shuts the discharge. This has to happen before LastCdA
    // and the solver fields below take over the steady values.
    if (parent != nullptr && parent->SpecialCondition() != 0) SteadyCdA = SteadyKFire = 0.0;
    SetStartIndex(0);
    StartTransientRun(TransientSpecialCondition);
    LastCdA = SteadyCdA;
  }
  KFireSolver = static_cast<float>(SteadyKFire);
  CdASolver = static_cast<float>(SteadyCdA);
  // At least one hole, since the solver values are later divided by this number.
  SpargerHolesSolver = SpargerHoles < 1 ? 1.0f : static_cast<float>(SpargerHoles);
}

std::string CJctSpray::KText() const { return PressureUnits + " per " + FlowUnits + "^0.5"; }

float CJctSpray::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                           float& solverValue) {
  // Emptied first, so a request that cannot be answered returns 0 with no units. Value type 1 asks
  // for a value from the transient, type 2 for a solved input.
  returnUnits.clear();
  if (valueType == 1) {
    if (!CJctTransientData::Events().TransientExists) return 0.0f;
    if (LossType == 0) {
      solverValue = CdASolver;
      const float area = IsTextSpecified(FlowAreaUnits) ? FlowArea * Units::AreaToSqFeetFactor(FlowAreaUnits) : 0.0f;
      returnUnits = "None";
      // Takes the number of holes and the area out of CdA again, which leaves the coefficient:
      // 0.06 with 10 holes of 0.01 square feet is 0.6. A zero area or hole count gives 0.
      return SpargerHolesSolver > 0.0f && area != 0.0f ? CdASolver / SpargerHolesSolver / area : 0.0f;
    }
    if (LossType == 1) {
      solverValue = KFireSolver;
      returnUnits = KText();
      return KFireFactor != 0.0f && SpargerHolesSolver > 0.0f ? KFireSolver / KFireFactor / SpargerHolesSolver : 0.0f;
    }
    return 0.0f;
  }
  if (valueType != 2) return 0.0f;
  switch (parameter) {
    case 0:
      // CdASolver contains the loss value, so it is divided out to get the area: 0.03 at 0.6 is
      // 0.05 square feet, shown as 7.2 in square inches.
      solverValue = LossValue != 0.0f ? CdASolver / LossValue : 0.0f;
      returnUnits = FlowAreaUnits;
      return solverValue * Units::SqFeetToAreaFactor(FlowAreaUnits);
    case 1: {
      returnUnits = KText();
      if (!(KFireSolver > 0.0f) || KFireFactor == 0.0f) return 0.0f;
      solverValue = KFireSolver;
      const float cfs = Units::CfsToVolFlowFactor(FlowUnits);
      if (cfs == 0.0f) return 0.0f;
      return KFireSolver / KFireFactor * std::sqrt(Units::PsidToPressureDiffFactor(PressureUnits)) / cfs;
    }
    case 2:
    case 3:
      // Parameters 2 and 3 both stand for the number of holes, a plain count without units.
      solverValue = SpargerHolesSolver;
      returnUnits = "None";
      return SpargerHolesSolver;
    case 4: {
      const CJctCommon* parent = Parent();
      if (parent == nullptr) return 0.0f;
      // The elevation belongs to the parent junction. It is passed on in feet and returned in the
      // parent's own units, so 100 feet read as 30.48 for meters.
      solverValue = parent->JctElevation(1);
      returnUnits = parent->ElevationUnits();
      return solverValue * Units::FeetToLengthFactor(parent->ElevationUnits());
    }
    default:
      return 0.0f;
  }
}

// With resetFlag the kept values come back; without it the current value is kept first and then
// replaced by the solver's. Two transfers without a reset between them would lose the user's
// original input.
void CJctSpray::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if (valueType != 0 && valueType != 2) return;
  std::string units;
  float solver = 0.0f;
  switch (parameter) {
    case 0:
      if (resetFlag) {
        FlowArea = savedFlowArea_;
      } else {
        savedFlowArea_ = FlowArea;
        FlowArea = GetSolverValueInUserUnits(2, 0, units, solver);
      }
      break;
    case 1:
      if (resetFlag) {
        LossValue = savedLossValue_;
      } else {
        savedLossValue_ = LossValue;
        LossValue = GetSolverValueInUserUnits(2, 1, units, solver);
      }
      break;
    case 2:
    case 3:
      if (resetFlag) {
        SpargerHoles = savedHoles_;
      } else {
        savedHoles_ = SpargerHoles;
        // Rounded to the nearest whole number, halves to the even one.
        // A value that is not a number leaves the holes as they were.
        const double rounded = std::nearbyint(static_cast<double>(GetSolverValueInUserUnits(2, parameter, units, solver)));
        // A value that is not a number must not reach the cast below, and the comparison with 1
        // would let it through.
        if (!std::isnan(rounded)) {
          // The count is held between 1 and 32767, because a cast of a larger number to 16 bits
          // has no defined result: 0.3 becomes 1, and 40000 becomes 32767.
          SpargerHoles = rounded < 1.0 ? std::int16_t{1} : static_cast<std::int16_t>(std::min(rounded, 32767.0));
        }
      }
      break;
    case 4:
      if (CJctCommon* parent = Parent()) {
        if (resetFlag) {
          parent->SetElevation(savedElevation_);
        } else {
          // Elevation() is in the parent's units, as is the value set below, so the reset needs no
          // conversion.
          savedElevation_ = parent->Elevation();
          parent->SetElevation(GetSolverValueInUserUnits(2, 4, units, solver));
        }
      }
      break;
    default:
      break;
  }
}

void CJctSpray::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) {
  if (valueType != 0 && valueType != 2) return;
  switch (parameter) {
    case 0:
      // The value that comes in is an area. It is stored multiplied by the loss value, the reverse
      // of the division in GetSolverValueInUserUnits.
      CdASolver = valueToSet * LossValue;
      break;
    case 1:
      KFireSolver = valueToSet;
      break;
    case 2:
    case 3:
      SpargerHolesSolver = valueToSet;
      // A hole count of zero or less in the user's data is raised to 1 as soon as the solver sets
      // one.
      if (SpargerHoles <= 0) SpargerHoles = 1;
      break;
    case 4:
      // The elevation goes straight to the parent junction, in feet; this object keeps no solver
      // copy of it.
      if (CJctCommon* parent = Parent()) parent->SetElevationFeet(valueToSet);
      break;
    default:
      break;
  }
}

// Applies one global edit. The result is 0 when it is accepted, 2 for an unknown parameter, 3 when
// the parameter does not apply to the present loss model, and 4 for a value that is refused; the
// edit helpers may return codes of their own.
std::int32_t CJctSpray::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                std::int16_t newInt, const std::string& /*newText*/) {
  int error = 0;
  switch (parameter) {
    case 4:
      return newInt > 1 ? 4 : 0;
    case 5:
      return ChangeOptimizeFlag(changeCode, newInt);
    case 1600: {
      if (LossType != 0 && LossType != 1) return 3;
      // The change is worked out on a copy, so a refused edit leaves the stored value alone.
      float value = LossValue;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, value, error);
      if (error != 0) return error;
      // The same limits as in JctPropertiesOK: zero is allowed for a sprinkler K but not for a
      // coefficient.
      if (value > 0.0f || (value == 0.0f && LossType == 1)) {
        LossValue = value;
        return 0;
      }
      return 4;
    }
    case 1601:
      if (LossType != 0) return 3;
      return ChangePositive(changeCode, newSingle, FlowArea, nullptr, FlowAreaUnits);
    case 1602: {
      // A hole count can be edited for a sparger under loss type 0 and for sprinklers.
      if (!((LossType == 0 && SprayType == 1) || LossType == 1)) return 3;
      std::int16_t value = SpargerHoles;
      CommonNumbers::ApplyGlobalEditChange(changeCode, newInt, value, error);
      if (error != 0) return error;
      // The change may add to or scale the old count, so the outcome is tested and not newInt.
      if (value <= 0) return 4;
      SpargerHoles = value;
      return 0;
    }
    case 1603:
      return ChangePositive(changeCode, newSingle, ExitPressure, JctEditUnits::PressureToPsia, ExitPressureUnits);
    case 1604:
      if (!OUTPUT::IsHeatTransferModel()) return 3;
      return ChangePositive(changeCode, newSingle, ExitTemperature, JctEditUnits::TemperatureToRankine,
                            ExitTemperatureUnits);
    default:
      return 2;
  }
}

// ---- time tables ------------------------------------------------------------------------------------------

std::string CJctSpray::GetTransientTextData(const CJctCommon& parent) const {
  // Loss type 0 is tabulated as CdA in area units; everything else is labeled as a sprinkler K.
  if (LossType == 0) return TransientText(*this, parent, " CdA ", FlowAreaUnits);
  return TransientText(*this, parent, " K Sprinkler ", FlowUnits + " per square root of " + PressureUnits);
}

// Compares the steady state with the first value of the time table. A result of true means there
// is nothing to object to; otherwise the message tells the user what differs.
bool CJctSpray::SteadyTransientConsistent(const CJctCommon& parent, std::string& message) const {
  const CRawDataSet* table = CJctTransientData::TransientData(0);
  // Without a loss value, a table with points or a transient to run there is nothing to compare.
  if (LossValue < 0.0f || table == nullptr || table->NumDataPoints() < 1 || SteadyStateOnly()) {
    return true;
  }
  message.clear();
  if (TransientSpecialCondition != 0) return true;
  const bool closed = parent.SpecialCondition() == 1;
  const bool percent = Events().PctDependentValues != 0;
  const bool cda = LossType == 0;
  // The expected start is 0 for a closed junction, 100 for a table in percent, and otherwise the
  // steady value in the user's own units: a loss value of 0.6 and 2 square inches expect a first
  // entry of 1.2.
  const float steady = closed ? 0.0f : (percent ? 100.0f : (cda ? LossValue * FlowArea : LossValue));
  const float initial = TransientStartValue();
  
  const std::string what = cda ? "CdA" : "Sprinkler K";
  if (!CommonNumbers::AreValuesClose(steady, initial, 0.999)) {
    std::string text;
    // The case of both closed and percent comes first, because each of the two tests below would
    // also match it.
    if (percent && closed) {
      text = "Steady-state valve state is closed.\r\nInitial transient " + what + " percentage should be 0%.";
    } else if (percent) {
      text = "Initial transient " + what + " percentage should be 100%, but is specified as " + ShowNumber(initial) + "%.";
    } else if (closed) {
      text = "Steady-state valve state is closed.\r\nInitial transient " + what + " is " + ShowNumber(initial) + ".";
    } else {
      const std::string units = cda ? FlowAreaUnits : FlowUnits + " per square root of " + PressureUnits;
      text = "Steady-state " + what + " is " + ShowNumber(steady) + " " + units + ".\r\nInitial transient " + what + " is " +
             ShowNumber(initial) + ".";
    }
    message = InconsistentHeader() + text;
    return false;
  }
  const int repeat = CheckRepeat(message, 0.99999, false);
  // Zero means that the repeat check has no verdict and the checks go on. A positive result
  // accepts the table, a negative one rejects it.
  if (repeat != 0) return repeat > 0;
  // Reached with a closed junction whose table starts at 0 percent, which passes the comparison
  // above but still has no steady value that a percentage could refer to.
  if (Events().PctDependentValues == 1 && closed) {
    message =
        "The spray is closed (using a Special Condition) and the transient is specified as a percentage of "
        "steady-state. Since the steady-state condition is closed the steady-state is undefined. This operation is "
        "not allowed.\r\n\r\nIt is recommended that you change the transient to use Absolute Values.";
    return false;
  }
  return true;
}

// ---- record -------------------------------------------------------------------------------------------------

std::string CJctSpray::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  using CommonStrings::TrimBlanks;
  const bool full = !customJctDataOnly;
  std::string t;
  // Each field brings its own comma in front, so the text begins with one and can be appended to
  // what stands before it.
  auto add = [&t](const std::string& field) { t += "," + field; };
  auto addInt = [&add](std::int32_t v) { add(std::to_string(v)); };
  // The pipe values belong to this one junction, so they are left out of the custom form, as are
  // the optimization data, the cost database and the transient block.
  if (full) {
    for (std::int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
      add(Number(K_In(i)));
      add(Number(K_Out(i)));
      add(Number(ElevationDelta(i)));
    }
  }
  addInt(SprayType);
  addInt(LossType);
  addInt(PressureType);
  add(TrimBlanks(PressureUnits));
  addInt(FlowType);
  add(TrimBlanks(FlowUnits));
  add(Number(MaxGraphX));
  addInt(CurveFitType);
  addInt(NumCurveFitConsts);
  for (std::int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i) add(Number(CurveFitConstant(i)));
  add(Number(FlowArea));
  add(TrimBlanks(FlowAreaUnits));
  addInt(SpargerHoles);
  add(Number(LossValue));
  addInt(ExitPressureType);
  add(Number(ExitPressure));
  add(TrimBlanks(ExitPressureUnits));
  add(Number(ExitTemperature));
  add(TrimBlanks(ExitTemperatureUnits));
  add(TrimBlanks(elevationDeltaUnits_));
  if (full) {
    addInt(optimizeFlag_);
    addInt(NumConstraints());
    // Commas inside a name are encoded, since a plain one would split the field and shift all that
    // follow.
    for (std::int16_t i = 1; i <= NumConstraints(); ++i) add(CommonStrings::EncodeCommas(ConstraintName(i), "", true));
    add(CommonStrings::EncodeCommas(JctCostDBDesc, "", true));
  }
  // Two placeholder fields. ParseJctTypeData reads past them, so they have to stay for the
  // positions after them to hold.
  add("0");
  add("None");
  if (full) t += BuildTransientBlock(TransientSpecialCondition);
  return t;
}

// Reads the fields in the order in which BuildJctTypeData writes them. A doubtful count is noted
// as an error, and reading goes on.
void CJctSpray::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                 bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                 std::int16_t /*fromVersion*/) {
  const bool full = !customJctDataOnly;
  FieldReader r(line, position, separatorCode, errFlag);
  // Integers an older, shorter line no longer reaches read as 0.
  r.ZeroPastEnd = true;
  if (full) {
    if (NumJctTypePipes < 0 || NumJctTypePipes > kMaxPipes) {
      JctRecordFields::NoteTypeFault(errFlag, 0,
                                     "the pipe count " + std::to_string(NumJctTypePipes) + " is beyond the pipe limit");
    }
    for (std::int32_t i = 1; i <= NumJctTypePipes; ++i) {
      float kIn = 0.0f, kOut = 0.0f, delta = 0.0f;
      r.Single(kIn);
      r.Single(kOut);
      r.Single(delta);
      // The three values of an extra pipe are read before they are dropped, so that SprayType is
      // still found at its place.
      if (i > kMaxPipes) continue;
      const auto slot = static_cast<std::int16_t>(i);
      SetK_In(slot, kIn);
      SetK_Out(slot, kOut);
      SetElevationDelta(slot, delta);
    }
  }
  r.Int(SprayType);
  r.Int(LossType);
  r.Int(PressureType);
  r.Text(PressureUnits);
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  std::int16_t count = NumCurveFitConsts;
  // The position is noted before the read, so that an error message can point at the count itself.
  const std::int32_t countStart = position;
  r.Int(count);
  // At most five constants are kept: a count beyond that is an error, and its extra fields are
  // read past so that the fields after them stay in place.
  if (count < 0 || count > kMaxCurveFitConsts) {
    JctRecordFields::NoteTypeFault(errFlag, countStart,
                                   "the curve constant count " + std::to_string(count) + " is beyond " +
                                       std::to_string(kMaxCurveFitConsts) + "; the constants beyond were passed over");
  }
  // With a count of 7, five constants are kept while the loop below still reads seven fields. A
  // negative count keeps none.
  NumCurveFitConsts = count < 0 ? std::int16_t{0} : std::min(count, kMaxCurveFitConsts);
  curveFitConstants_.assign(kMaxCurveFitConsts, 0.0f);
  // An older record carries all five constants; those beyond the count are read past.
  const std::int32_t fields =
      OlderJctRecords::CurveConstantsFixedAtFive() && count < kMaxCurveFitConsts ? kMaxCurveFitConsts : count;
  for (std::int32_t i = 0; i < fields; ++i) {
    float value = 0.0f;
    r.Single(value);
    // Leaves the loop when the reader reports status 1, so that a large false count does not run
    // on over a short line.
    if (r.status == 1) break;
    if (i < count && i < kMaxCurveFitConsts) curveFitConstants_[static_cast<std::size_t>(i)] = value;
  }
  r.Single(FlowArea);
  r.Text(FlowAreaUnits);
  r.Int(SpargerHoles);
  r.Single(LossValue);
  r.Int(ExitPressureType);
  r.Single(ExitPressure);
  r.Text(ExitPressureUnits);
  r.Single(ExitTemperature);
  r.Text(ExitTemperatureUnits);
  r.Text(elevationDeltaUnits_);
  if (full) {
    r.Int(optimizeFlag_);
    std::int16_t names = 0;
    const std::int32_t namesStart = position;
    r.Int(names);
    if (names < 0) JctRecordFields::NoteTypeFault(errFlag, namesStart, "the constraint count " + std::to_string(names) + " is negative; read as 0");
    // Emptied before the names are added, so that reading a record into a used object does not
    // leave the old ones in the list.
    ClearConstraints();
    // The counter is wider than the count, so it can pass 32767 and the loop ends for the largest
    // possible count.
    for (std::int32_t i = 1; i <= names; ++i) {
      std::string name;
      r.Text(name);
      if (r.status == 1) break;
      AddConstraint(CommonStrings::DecodeCommas(name, true));
    }
    r.Decoded(JctCostDBDesc);
  }
  std::string reserved;
  r.Text(reserved);
  r.Text(reserved);
  if (dataVersion == 0 && full) {
    TakeKbaseComponentType(r.KbaseKind());
  }
  // The custom form ends here, as BuildJctTypeData adds no transient block to it.
  if (!full) return;
  r.TransientBlock(*this, TransientSpecialCondition);
}

// Merges the scenario's record with that of its parent, slot by slot, and returns the merged text.
// Both positions move through their lines together, so the calls have to follow the field order of
// BuildJctTypeData.
std::string CJctSpray::BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                                std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                                const std::string& parentLine, std::int16_t numParentPipes,
                                                int separatorCode, std::int32_t dataSource, const std::string& scenarioName,
                                                std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                                std::int16_t /*parentAppNumber*/, std::int16_t& parentDataVersion) {
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  int source = dataSource;
  std::string pipes;
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, source, scenarioName,
                     [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  // Action 3 works on the custom form, so the sections that BuildJctTypeData leaves out there are
  // skipped here too.
  const bool full = action != 3;
  // Slot 1 is the whole pipe block at the head of the record, with three values for each pipe. The
  // two pipe counts may differ, so it is merged apart from the rest.
  if (full) pipes = MergePipeBlock(action, position, scenarioLine, parentPosition, parentLine, separatorCode, scenarioName, source, 1601, 3, numScenarioPipes, numParentPipes);
  // Slots 2 to 9 are the eight fields from SprayType to CurveFitType. Slot 10 is the constant
  // count, whose constants are numbered 1611, and slots 12 to 21 run from FlowArea to the
  // elevation delta units.
  PlainRun(m, 2, 9);
  m.CountAndRun(10, 1611, 1611);
  PlainRun(m, 12, 21);
  if (full) {
    m.Plain(22);
    // The constraint count and its names, numbered 1624, followed by the cost database in slot 25.
    m.CountAndRun(23, 1624, 1624);
    m.Plain(25);
  }
  // The two placeholder fields, which are present in both forms of the record.
  PlainRun(m, 26, 27);
  if (full) {
    PlainRun(m, 28, 48);
    m.DataSet(49);
    m.DataSet(50);
  }
  return pipes + m.Output();
}

// ---- copying --------------------------------------------------------------------------------------------

void CJctSpray::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) {
  if (source.JctType != 16) return;
  const CJctSpray* other = source.TypedSlot<CJctSpray>(16);
  if (other == nullptr || other == this) return;
  // Kept apart because a copy of group 6 takes just these curve settings, while a full copy needs
  // them among the rest.
  auto copyCurve = [&] {
    PressureType = other->PressureType;
    PressureUnits = other->PressureUnits;
    FlowType = other->FlowType;
    FlowUnits = other->FlowUnits;
    MaxGraphX = other->MaxGraphX;
    CurveFitType = other->CurveFitType;
    NumCurveFitConsts = other->NumCurveFitConsts;
    curveFitConstants_ = other->curveFitConstants_;
  };
  if (copyGroup == 6) {
    copyCurve();
    return;
  }
  SprayType = other->SprayType;
  LossType = other->LossType;
  copyCurve();
  FlowArea = other->FlowArea;
  FlowAreaUnits = other->FlowAreaUnits;
  SpargerHoles = other->SpargerHoles;
  LossValue = other->LossValue;
  ExitPressureType = other->ExitPressureType;
  ExitPressure = other->ExitPressure;
  ExitPressureUnits = other->ExitPressureUnits;
  ExitTemperature = other->ExitTemperature;
  ExitTemperatureUnits = other->ExitTemperatureUnits;
  elevationDeltaUnits_ = other->elevationDeltaUnits_;
  // The number of slots depends on the pipe counts of both junctions and never goes beyond
  // kMaxPipes.
  for (std::int16_t i = 1; i <= JctPipeValues::CopiedSlots(source.NumberOfPipes(), NumJctTypePipes) && i <= kMaxPipes; ++i) {
    // The first argument picks the pipe value: 0 for K_In, 1 for K_Out and 2 for the elevation
    // delta.
    pipes_.Set(0, i, kMaxPipes, other->K_In(i));
    pipes_.Set(1, i, kMaxPipes, other->K_Out(i));
    pipes_.Set(2, i, kMaxPipes, other->ElevationDelta(i));
  }
  CopyOptimizationData(*other);
  CopyTransientFrom(*other);
  TransientSpecialCondition = other->TransientSpecialCondition;
}

std::string CJctSpray::RemoveNonCustomData(const std::string& text) const {
  // The constants come before this field and move it along: with five of them the index is 25.
  return CommonStrings::ClearDelimitedField(text, NumCurveFitConsts + 20, 0);
}

void CJctSpray::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  // Brings an array slot down to its place in the normal numbering: 1611 becomes 11 and falls into
  // group 6 with the curve settings, and 1624 becomes 24 in group 16. A slot with no entry below
  // keeps group 0.
  if (slot > 1600) slot = static_cast<std::int16_t>(slot - 1600);  // the array slots 1601, 1611 and 1624
  std::int16_t group = 0;
  if (slot == 1) group = 10;
  else if (slot == 2) group = 2;
  else if (slot == 3) group = 3;
  else if (slot >= 4 && slot <= 7) group = 5;
  else if (slot >= 9 && slot <= 11) group = 6;
  else if (slot == 12 || slot == 13) group = 9;
  else if (slot == 14) group = 12;
  else if (slot >= 16 && slot <= 18) group = 7;
  else if (slot == 19 || slot == 20) group = 8;
  else if (slot == 21) group = 14;
  else if (slot == 22) group = 15;
  else if (slot == 23 || slot == 24) group = 16;
  else if (slot == 25) group = 17;
  else if (slot == 28) group = 20;
  else if (slot == 29) group = 21;
  else if (slot == 30 || slot == 31) group = 22;
  else if (slot == 32) group = 23;
  else if (slot >= 33 && slot <= 40) group = 24;
  else if (slot >= 41 && slot <= 48) group = 25;
  else if (slot == 49) group = 18;
  else if (slot == 50) group = 19;
  SetOriginGroup(group, scenarioName);
}

const CJctBasicType::MDItems& CJctSpray::MDSelectionItems() const {
  // Static because the method returns a reference, which has to stay valid after the call.
  static const MDItems items = {
      {101, "Special Condition"}, {102, "Spray Type"},      {109, "Flow Area"},          {107, "Exit Pressure"},
      {108, "Exit Temperature"},  {103, "Loss Model"},      {104, "Loss Value"},         {105, "Curve Fit Parameters"},
      {106, "Polynomial Constants"}, {112, "# Sparger Holes"}, {113, "Pipe K Factors"}, {114, "Pipe Elevation Deltas"},
      {115, "Optimization Level"}, {116, "Constraint List"}, {117, "Cost Database"}};
  return items;
}

// ---- loss data carried over on a change of junction type ---------------------------------------------

bool CJctSpray::GetLossDataForCopy(std::int16_t /*targetType*/, const std::string& /*rawDataKey*/,
                                   JctLossData& data) const {
  // Only a curve of loss type 3 is handed on; the coefficient and the sprinkler K stay behind.
  if (LossType != 3) return false;
  data.hasBaseArea = false;
  data.hasLossValue = false;
  data.lossMultipliers = nullptr;
  data.lossType = LossType;
  data.pressureType = PressureType;
  data.pressureUnits = PressureUnits;
  data.flowType = FlowType;
  data.flowUnits = FlowUnits;
  data.maxGraphX = MaxGraphX;
  data.curveFitType = CurveFitType;
  // Cleared in every case, so constants left in the caller's structure are not taken for those of
  // a curve that has none.
  data.curveFitConsts.clear();
  if (CurveFitType == 1) {
    for (std::int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i)
      data.curveFitConsts.push_back(CurveFitConstant(i));
  }
  return true;
}

void CJctSpray::SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) {
  // Data of another loss type leaves this spray entirely as it was.
  if (data.lossType != 3) return;
  LossType = data.lossType;
  PressureType = data.pressureType;
  PressureUnits = data.pressureUnits;
  FlowType = data.flowType;
  FlowUnits = data.flowUnits;
  MaxGraphX = data.maxGraphX;
  CurveFitType = data.curveFitType;
  if (data.curveFitType == 1) {
    const std::size_t count = std::min<std::size_t>(data.curveFitConsts.size(), kMaxCurveFitConsts);
    // Has to precede the loop, because SetCurveFitConstant ignores an index at or beyond the
    // current count.
    NumCurveFitConsts = static_cast<std::int16_t>(count);
    for (std::size_t i = 0; i < count; ++i)
      SetCurveFitConstant(static_cast<std::int16_t>(i), static_cast<float>(data.curveFitConsts[i]));
  } else if (data.curveFitType == 2 && IsTextSpecified(rawDataKey)) {
    // A curve from raw data carries no constants. Instead, this junction is registered as a user
    // of the data set in the current scenario.
    COMPDATA::RawDataManager().AddRawDataReference(rawDataKey, jctNumber, JunctionModel::Host().CurrentNumber(), 1);
  }
}
