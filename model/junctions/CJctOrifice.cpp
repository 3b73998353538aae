/*
 * Keeps an orifice's input, derives its loss factor and moves both between the user's units, the
 * solver and the record text. The flow area setters feed UpdateFlowAreaSqFt, which runs
 * UpdateLossFactor when the area in square feet changes. SetupInitialSolverData copies the user's
 * values to the solver side, and TransferSolverValuesToUser brings solver results back after
 * saving the entry for a later reset. flowAreaSqFt_ serves both sides and holds whichever area was
 * set last. BuildJctTypeData, ParseJctTypeData, DataOriginGroups and MergeTypeSlots depend on one
 * field order and have to change together.
 */
#include "model/junctions/CJctOrifice.h"

#include <cmath>
#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/LossCompRecord.h"

namespace {
using Junction::kPi;
}

CJctOrifice::CJctOrifice() {
  JctTypeName = "Orifice";
  JctTypeVerNum = 2;
}

void CJctOrifice::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  SetLoadingFlag(false);
  name = JctTypeName;
  maxNumPipes = 2;
  specialCondition = -1;
  OrificeType = 0;
  SetLossType(1);
  ResetLossCurve();
  // The area fields are written directly, not through their setters, so no loss calculation starts
  // on a half-reset object.
  flowAreaType_ = 0;
  flowArea_ = 0.0f;
  flowAreaUnits_ = "None";
  R_D = -1.0f;
  SetLossValueUser(0.0f);
  ResetLossCompFields();
  SetExitType(0);
  BackPressureType = COMPDATA::InputPrefs.HGLPressure;
  BackPressure = 0.0f;
  BackPressureUnits = "None";
  BackTemperature = 0.0f;
  BackTemperatureUnits = "None";
  SetLossCompTypeFlags(false);
}

// The link to OrificeType works one way. Loss types 2 and 3 force a user-specified orifice, but
// going back to 0 or 1 leaves OrificeType at 2, so a caller that wants a sharp or round edge has
// to set OrificeType itself.
void CJctOrifice::SetLossType(std::int16_t value) {
  lossType_ = value;
  if (value > 1) OrificeType = 2;
}

// ---- flow area -------------------------------------------------------------------------------------

void CJctOrifice::SetFlowAreaType(std::int16_t value) {
  flowAreaType_ = value;
  UpdateFlowAreaSqFt();
}

void CJctOrifice::SetFlowArea(float value) {
  flowArea_ = value;
  UpdateFlowAreaSqFt();
}

void CJctOrifice::SetFlowAreaUnits(const std::string& units) {
  flowAreaUnits_ = units;
  UpdateFlowAreaSqFt();
}

// Derives the area in square feet from value, kind and units. The result is 0 when no units are
// given, or when a diameter kind is paired with area units. A diameter of 2 feet gives 1 * 1 * 2 *
// 2 * pi / 4, about 3.14 square feet.
void CJctOrifice::UpdateFlowAreaSqFt() {
  const float old = flowAreaSqFt_;
  float area = 0.0f;
  if (CommonStrings::IsTextSpecified(flowAreaUnits_)) {
    if (flowAreaType_ == 0 && Units::IsUnitInFamily(Units::kArea, flowAreaUnits_)) {
      area = flowArea_ * Units::AreaToSqFeetFactor(flowAreaUnits_);
    } else if (Units::IsUnitInFamily(Units::kDiameter, flowAreaUnits_)) {
      // A value in length units is a diameter, whatever its kind says.
      const float factor = Units::LengthToFeetFactor(flowAreaUnits_);
      area = factor * factor * flowArea_ * flowArea_ * kPi / 4.0f;
    }
  }
  flowAreaSqFt_ = area;
  // An unchanged area skips the recalculation, so repeated setter calls with the same data cost
  // little and leave the stored loss as it is.
  if (area != old) UpdateLossFactor(0);
}

void CJctOrifice::SetFlowAreaSolver(float value) {
  if (value == flowAreaSolver_) return;
  flowAreaSolver_ = value;
  // The solver's area also replaces the working area, because UpdateLossFactor reads
  // flowAreaSqFt_. The user's entry in flowArea_ is untouched, and UpdateFlowAreaSqFt restores the
  // working area from it. The argument 1 directs the new loss to the solver value.
  flowAreaSqFt_ = value;
  UpdateLossFactor(1);
}

// ---- loss factor -----------------------------------------------------------------------------------

void CJctOrifice::UpdateLossFactor(std::int16_t diaChangeType) {
  // Computes the loss for a sharp or round edge from the ratios of orifice area to pipe areas.
  // diaChangeType 0 updates the user's value and 1 the solver's. Without a parent junction or a
  // positive base area nothing is changed.
  if (ParentJctIndex == 0 || BaseAreaSqFt() <= 0.0f) return;
  CJctCommon* jct = ParentJct();
  if (jct == nullptr) return;
  std::int16_t k = diaChangeType;
  if (BaseAreaType() == 4 || BaseAreaType() == 5) {
    // Base area kinds 4 and 5 shift the code from 0 to 2 or from 1 to 3. The shifted code selects
    // the pipe area in PipeArea, while the user or solver destination below stays the same.
    if (k == 0) k = 2;
    else if (k == 1) k = 3;
  }
  if (OrificeType == 0 || OrificeType == 1) {
    if (flowAreaSqFt_ <= 0.0f) {
      jct->Defined = false;
      return;
    }
    const float s = jct->BaseAreaRatio();
    const CJctHost& host = JunctionModel::Host();
    const std::int16_t up = host.GetPipeIndex(static_cast<std::int16_t>(std::abs(jct->PipeNumber(1))));
    // The upstream pipe is required, and without it the old loss stays in place. The downstream
    // pipe may be absent, as it is for an exit orifice with one pipe.
    if (up <= 0) return;
    const std::int16_t down = host.GetPipeIndex(static_cast<std::int16_t>(std::abs(jct->PipeNumber(2))));
    const float upArea = host.PipeArea(up, k);
    float a = upArea > 0.0f ? flowAreaSqFt_ / upArea : 1.0f;
    const float downArea = down > 0 ? host.PipeArea(down, k) : 0.0f;
    float b = downArea > 0.0f ? flowAreaSqFt_ / downArea : 1.0f;
    // An exit orifice has no downstream pipe, so its ratio is set close to 0. It must stay above
    // 0, or the check below would reject the result.
    if (exitType_ == -1) b = 1.0e-10f;
    // An orifice larger than its pipe counts as equally large. With 0.5 square feet between pipes
    // of 1.0 and 0.4, a is 0.5 and b drops from 1.25 to 1.
    if (a > 1.0f) a = 1.0f;
    if (b > 1.0f) b = 1.0f;
    const bool usable = BaseAreaSqFt() > 0.0f && a > 0.0f && b > 0.0f;
    float K = 0.0f;
    if (usable) {
      K = OrificeType == 0 ? Junction::CalcOrificeLossKSharp(a, b, s) : Junction::CalcOrificeLossKRounded(a, b, R_D, s);
    }
    // The user path can also mark the junction undefined. The solver path stores 0 for an unusable
    // ratio and leaves Defined alone.
    if (k == 0 || k == 2) {
      StoreLossValueUserOnly(usable ? K : 0.0f);
      if (!usable) jct->Defined = false;
    } else if (k == 1 || k == 3) {
      StoreSolverLossValue(usable ? K : 0.0f);
    }
    return;
  }
  UpdateLossMultiplierValue();
}

// ---- solver hand-over ------------------------------------------------------------------------------

void CJctOrifice::SetupInitialSolverData(std::int32_t /*solverType*/) {
  // The working area may still hold a solver value from an earlier run, so it is rebuilt from the
  // user's entry before being copied.
  UpdateFlowAreaSqFt();
  SetFlowAreaSolver(flowAreaSqFt_);
  // The loss comes last because SetFlowAreaSolver may just have stored a computed solver loss, and
  // the run is to start from the user's value.
  SetSolverLossValue(LossValueUser());
}

void CJctOrifice::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) {
  if (valueType != 0 && valueType != 2) return;
  switch (parameter) {
    case 0:
      // The incoming number follows the user's kind: square feet for kind 0, otherwise a diameter
      // in feet. A diameter of 0.5 becomes about 0.196 square feet.
      SetFlowAreaSolver(flowAreaType_ == 0 ? value : value * value * kPi / 4.0f);
      break;
    case 1:
      StoreSolverLossValue(value);
      break;
    case 2:
      if (CJctCommon* jct = ParentJct()) jct->SetElevationFeet(value);
      break;
    default:
      break;
  }
}

// Returns the solver's value in the user's units and the unconverted one through solverValue.
// Where it returns 0 for an unsupported request, solverValue is left as the caller passed it, so
// callers should initialize it.
float CJctOrifice::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                             float& solverValue) {
  returnUnits.clear();
  if (valueType != 2) return 0.0f;
  switch (parameter) {
    case 1:
      solverValue = SolverLossValue();
      returnUnits = "None";
      return SolverLossValue();
    case 2: {
      const CJctCommon* jct = ParentJct();
      if (jct == nullptr) return 0.0f;
      solverValue = jct->JctElevation(1);
      returnUnits = jct->ElevationUnits();
      return solverValue * Units::FeetToLengthFactor(returnUnits);
    }
    case 0:
      returnUnits = flowAreaUnits_;
      if (flowAreaType_ == 0) {
        solverValue = flowAreaSolver_;
        return solverValue * Units::SqFeetToAreaFactor(flowAreaUnits_);
      }
      if (flowAreaType_ == 1) {
        // Turns the area back into a diameter in feet, the inverse of the hand-over above: 0.196
        // square feet gives about 0.5 feet.
        solverValue = static_cast<float>(CommonNumbers::SafeSqrt(flowAreaSolver_ * 4.0 / kPi));
        return solverValue * Units::FeetToLengthFactor(flowAreaUnits_);
      }
      return 0.0f;
    default:
      return 0.0f;
  }
}

// A call without resetFlag saves the user's entry and overwrites it with the solver's; a later
// call with resetFlag puts the entry back. There is one saved value per parameter, so a second
// transfer before the reset replaces it. The setters are used so that the derived area follows.
void CJctOrifice::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if (valueType != 0 && valueType != 2) return;
  CJctCommon* jct = ParentJct();
  if (resetFlag) {
    switch (parameter) {
      case 0: SetFlowArea(savedFlowArea_); break;
      case 1: SetLossValueUser(savedLossValueUser_); break;
      case 2: if (jct != nullptr) jct->SetElevation(savedElevation_); break;
      default: break;
    }
    return;
  }
  std::string units;
  float solverValue = 0.0f;
  switch (parameter) {
    case 0:
      savedFlowArea_ = flowArea_;
      SetFlowArea(GetSolverValueInUserUnits(2, 0, units, solverValue));
      break;
    case 1:
      savedLossValueUser_ = LossValueUser();
      SetLossValueUser(GetSolverValueInUserUnits(2, 1, units, solverValue));
      break;
    case 2:
      if (jct == nullptr) break;
      savedElevation_ = jct->Elevation();
      jct->SetElevation(GetSolverValueInUserUnits(2, 2, units, solverValue));
      break;
    default:
      break;
  }
}

// ---- checks ------------------------------------------------------------------------------------------

bool CJctOrifice::JctConnectionsOK(CJctCommon& jct) {
  bool ok;
  if (exitType_ == -1) {
    ok = jct.NumberOfPipes() == 1 && jct.PipeNumber(1) > 0;
  } else {
    const std::int32_t p1 = jct.PipeNumber(1);
    const std::int32_t p2 = jct.PipeNumber(2);
    // Pipe numbers carry a sign, and the two must differ in it: 5 and -7 pass, 5 and 7 fail.
    ok = jct.NumberOfPipes() == 2 && p1 != 0 && ((p1 > 0 && p2 < 0) || (p1 < 0 && p2 > 0));
  }
  if (NumJctTypePipes != jct.NumberOfPipes()) NumJctTypePipes = jct.NumberOfPipes();
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

// Items are recorded before the results are combined, so one missing entry does not keep later
// ones off the list. Whether a dimension was entered is judged by its unit text, not its number.
bool CJctOrifice::JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) {
  bool result = true;
  const bool areaOk = CommonStrings::IsTextSpecified(flowAreaUnits_);
  AddDefinedItem("Flow Dimension", areaOk);
  result = result && areaOk;
  if (OrificeType == 1) {
    const bool ok = R_D > 0.0f;
    AddDefinedItem("r/D", ok);
    result = result && ok;
  }
  if (exitType_ == -1) {
    const bool ok = CommonStrings::IsTextSpecified(BackPressureUnits);
    AddDefinedItem("Back Pressure", ok);
    result = result && ok;
    if (OUTPUT::IsHeatTransferModel()) {
      const bool tOk = CommonStrings::IsTextSpecified(BackTemperatureUnits);
      AddDefinedItem("Back Temperature", tOk);
      result = result && tOk;
    }
  }
  switch (lossType_) {
    case 0: {
      // A discharge coefficient must be above 0, whereas a constant K may be 0.
      const bool ok = LossValueUser() > 0.0f;
      AddDefinedItem("Loss Value", ok);
      result = result && ok;
      break;
    }
    case 1: {
      const bool ok = LossValueUser() >= 0.0f;
      AddDefinedItem("Loss Value", ok);
      // With allowExtendedResults, a negative K of a sharp or round edge does not fail the
      // junction, though the item is still recorded as not defined. A user-specified K gets no
      // such allowance.
      if (!ok && !(allowExtendedResults && OrificeType != 2)) result = false;
      break;
    }
    case 2:
    case 3: {
      const bool ok = CurveDefined(CurveFitType, jct.RawDataFileName);
      AddDefinedItem("Loss Value", ok);
      result = result && ok;
      break;
    }
    default:
      break;
  }
  if (!CheckUserBaseArea()) result = false;
  return result;
}

// Returns 0 on success, 2 for an unknown parameter and 3 for one that does not apply, such as back
// pressure without an exit orifice. The back pressure and temperature changes work on a local
// copy, so an error leaves the field unchanged.
std::int32_t CJctOrifice::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                  std::int16_t newInt, const std::string& /*newText*/) {
  int error = 0;
  switch (parameter) {
    case 5:
      return ChangeOptimizeFlag(changeCode, newInt);
    case 1200:
      return ChangeLossValue(lossType_, changeCode, newSingle);
    case 1201: {
      if (exitType_ != -1) return 3;
      float value = BackPressure;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, value, error);
      if (error != 0) return error;
      BackPressure = value;
      return 0;
    }
    case 1202: {
      if (exitType_ != -1 || !OUTPUT::IsHeatTransferModel()) return 3;
      float value = BackTemperature;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, value, error);
      if (error != 0) return error;
      BackTemperature = value;
      return 0;
    }
    default:
      return 2;
  }
}

// ---- record --------------------------------------------------------------------------------------------

std::string CJctOrifice::BuildJctTypeData(bool customJctDataOnly) const {
  LossCompRecord::Writer w;
  w.Int(OrificeType);
  w.Int(lossType_);
  WriteLossCurve(w);
  WriteRestrictedArea(w);
  w.Int(flowAreaType_);
  w.Single(flowArea_);
  w.Text(flowAreaUnits_);
  w.Single(R_D);
  WriteLossTail(w, customJctDataOnly);
  // The exit fields close the record, which lets the parser skip them for data version 0.
  w.Int(exitType_);
  w.Int(BackPressureType);
  w.Single(BackPressure);
  w.Text(BackPressureUnits);
  w.Single(BackTemperature);
  w.Text(BackTemperatureUnits);
  return w.Result();
}

void CJctOrifice::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                   bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                   std::int16_t /*fromVersion*/) {
  const bool saved = RaiseLoadingFlag();
  LossCompRecord::Reader r(line, position, separatorCode, errFlag);
  r.Int(OrificeType);
  std::int16_t loss = lossType_;
  r.Int(loss);
  // Must follow the reading of OrificeType: a record with loss type 3 and orifice type 0 then ends
  // up user specified, as SetLossType demands.
  SetLossType(loss);
  ReadLossCurve(r);
  ReadRestrictedArea(r);
  std::int16_t areaType = flowAreaType_;
  r.Int(areaType);
  SetFlowAreaType(areaType);
  float area = flowArea_;
  r.Single(area);
  SetFlowArea(area);
  std::string units = flowAreaUnits_;
  r.Text(units);
  SetFlowAreaUnits(units);
  r.Single(R_D);
  ReadLossTail(r, customJctDataOnly);
  // Version 0 records end before the exit fields, so the members keep the values they had.
  if (dataVersion > 0) {
    r.Int(exitType_);
    r.Int(BackPressureType);
    r.Single(BackPressure);
    r.Text(BackPressureUnits);
    r.Single(BackTemperature);
    r.Text(BackTemperatureUnits);
  }
  EndLoading(saved);
}

void CJctOrifice::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  const bool saved = RaiseLoadingFlag();
  const auto* other = source.JctType == 12 ? source.TypedSlot<CJctOrifice>(12) : nullptr;
  if (other != nullptr && other != this) {
    CopyLossCurveFrom(*other);
    // Level 6 takes the loss curve data alone and leaves before the loss type is copied. It puts
    // the former loading flag back itself, since EndLoading is not reached.
    if (copyLevel == 6) {
      SetLoadingFlag(saved);
      return;
    }
    OrificeType = other->OrificeType;
    SetLossType(other->lossType_);
    SetFlowAreaType(other->flowAreaType_);
    SetFlowArea(other->flowArea_);
    SetFlowAreaUnits(other->flowAreaUnits_);
    R_D = other->R_D;
    CopyLossCompDataFrom(*other);
    exitType_ = other->exitType_;
    BackPressureType = other->BackPressureType;
    BackPressure = other->BackPressure;
    BackPressureUnits = other->BackPressureUnits;
    BackTemperature = other->BackTemperature;
    BackTemperatureUnits = other->BackTemperatureUnits;
  }
  EndLoading(saved);
}

std::span<const std::int16_t> CJctOrifice::DataOriginGroups() const {
  // Entries run from index 0 to 31, matching the last slot in MergeTypeSlots. The array is static
  // because the returned span refers to it after the call.
  static constexpr std::int16_t kGroups[] = {0, 6, 2,  4,  4,  4,  4,  0,  5,  5,  5,  9,  9,  8,  8,  8,
                                             7, 2, 10, 10, 10, 13, 11, 12, 12, 14, 15, 16, 16, 16, 17, 17};
  return kGroups;
}

std::string CJctOrifice::RemoveNonCustomData(const std::string& text) const {
  // A user-specified record is returned whole. For the other two types one field is blanked, and
  // its position shifts with the number of curve constants.
  if (OrificeType != 0 && OrificeType != 1) return text;
  return CommonStrings::ClearDelimitedField(text, NumCurveFitConsts + 17, 0);
}

void CJctOrifice::MergeTypeSlots(ScenarioMerge& m) {
  MergeSlots(m, 1, 8);
  MergeCountedSlot(m, 9, 1210);
  MergeSlots(m, 11, 20);
  MergeDataSetSlot(m, 21);
  MergeOptimizationSlots(m, 22, 1224);
  // These six slots are the exit type, back pressure and back temperature fields at the end of the
  // record.
  MergeSlots(m, 26, 31);
}

// ---- loss data carried over on a change of junction type ---------------------------------------------

bool CJctOrifice::GetLossDataForCopy(std::int16_t /*targetType*/, const std::string& /*rawDataKey*/,
                                 JctLossData& data) const {
  // Refuses just one combination: loss type 0 on an orifice that is not user specified. A sharp or
  // round edge with loss type 1 passes on its K as a constant.
  if (!(lossType_ > 0 || OrificeType == 2)) return false;
  FillLossCurveForCopy(data, lossType_);
  return true;
}

void CJctOrifice::SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) {
  // Set explicitly because SetLossType does so just for types above 1. A copied constant K on a
  // sharp edge would otherwise be replaced by the correlation at the next UpdateLossFactor.
  OrificeType = 2;
  SetLossType(data.lossType);
  TakeLossCurveFromCopy(data, rawDataKey, jctNumber);
}
