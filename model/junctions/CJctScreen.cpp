/*
 * Turns the open area of a screen between two pipes into a loss factor K, or takes K or a loss
 * curve as the user gives it. The area setters convert the entered area to square feet, and a
 * change there runs UpdateLossFactor, which relates that area to the areas of both pipes. User
 * values and solver values are held apart: SetupInitialSolverData copies the first into the
 * second, and TransferSolverValuesToUser brings results back or undoes that. The rest writes,
 * reads, copies, checks and merges the same fields, so a new field has to be added to each of
 * these places.
 */
#include "model/junctions/CJctScreen.h"

#include <cmath>
#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/LossCompRecord.h"

CJctScreen::CJctScreen() {
  JctTypeName = "Screen";
  JctTypeVerNum = 2;
}

std::string CJctScreen::ScreenTypeName(std::int16_t type) {
  switch (type) {
    case 0: return "Perforated Plate (Sharp-Edged)";
    case 1: return "Perforated Plate (Round-Edged)";
    case 2: return "Circular Wire Screen";
    case 3: return "Silk Thread Screen";
    case 4: return "User Specified";
    default: return std::string();
  }
}

void CJctScreen::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  SetLoadingFlag(false);
  name = JctTypeName;
  maxNumPipes = 2;
  specialCondition = -1;
  // Set before SetLossType, which leaves the screen type alone for loss type 1.
  ScreenType = 0;
  SetLossType(1);
  ResetLossCurve();
  flowArea_ = 0.0f;
  flowAreaUnits_ = "None";
  // Zero or less means that no r/D is given; JctPropertiesOK asks for a positive one when
  // ScreenType is 1.
  R_D = -1.0f;
  SetLossValueUser(0.0f);
  ResetLossCompFields();
  SetLossCompTypeFlags(false);
}

void CJctScreen::SetLossType(std::int16_t value) {
  lossType_ = value;
  // Curves exist for user-specified screens only, so loss types 2 and 3 force type 4. Going back
  // to loss type 1 does not restore the earlier screen type.
  if (value > 1) ScreenType = 4;
}

void CJctScreen::SetFlowArea(float value) {
  flowArea_ = value;
  UpdateFlowAreaSqFt();
}

void CJctScreen::SetFlowAreaUnits(const std::string& units) {
  flowAreaUnits_ = units;
  UpdateFlowAreaSqFt();
}

void CJctScreen::UpdateFlowAreaSqFt() {
  const float old = flowAreaSqFt_;
  // Without specified units the area counts as 0 whatever its number. With units, 72 square inches
  // become 0.5.
  flowAreaSqFt_ = CommonStrings::IsTextSpecified(flowAreaUnits_) ? Units::AreaToSqFeetFactor(flowAreaUnits_) * flowArea_
                                                                 : 0.0f;
  // Only a real change recomputes K, so setting the same area twice costs nothing.
  if (flowAreaSqFt_ != old) UpdateLossFactor(0);
}

void CJctScreen::SetFlowAreaSolver(float value) {
  if (value == flowAreaSolver_) return;
  flowAreaSolver_ = value;
  // The trial area also replaces the converted user area, because UpdateLossFactor works from
  // flowAreaSqFt_. The entered flowArea_ stays as it is, and UpdateFlowAreaSqFt can derive the
  // user's area again.
  flowAreaSqFt_ = value;
  UpdateLossFactor(1);
}

// Code 0 updates the user's loss value and code 1 the solver's. Standard screens get K from their
// area ratios; type 4 only has its multiplier refreshed.
void CJctScreen::UpdateLossFactor(std::int16_t diaChangeType) {
  if (BaseAreaSqFt() <= 0.0f) return;
  CJctCommon* jct = ParentJct();
  if (jct == nullptr) return;
  std::int16_t t = diaChangeType;
  // For base area types 4 and 5 the pipe areas are asked for under codes 2 and 3. Where K is
  // stored still follows the caller's choice: 2 goes with 0, and 3 with 1.
  if (BaseAreaType() == 4 || BaseAreaType() == 5) {
    if (t == 0) t = 2;
    else if (t == 1) t = 3;
  }
  if (ScreenType < 4) {
    if (flowAreaSqFt_ <= 0.0f) {
      // Without an open area there is no K to compute, so the junction is marked undefined and the
      // old K stays.
      jct->Defined = false;
      return;
    }
    const float s = jct->BaseAreaRatio();
    const CJctHost& host = JunctionModel::Host();
    const std::int16_t p1 = host.GetPipeIndex(static_cast<std::int16_t>(std::abs(jct->PipeNumber(1))));
    // The first pipe is required. A missing second pipe is taken to have the area of the first.
    if (p1 <= 0) return;
    const std::int16_t p2 = host.GetPipeIndex(static_cast<std::int16_t>(std::abs(jct->PipeNumber(2))));
    const float a1 = host.PipeArea(p1, t);
    const float a2 = p2 > 0 ? host.PipeArea(p2, t) : a1;
    // The ratio is capped at 1, since a screen cannot open wider than its pipe: 0.1 in a pipe of
    // 0.4 gives 0.25, while 0.5 gives 1.25 and is cut to 1. A pipe without an area also counts as
    // 1.
    float a = a1 > 0.0f ? flowAreaSqFt_ / a1 : 1.0f;
    float b = a2 > 0.0f ? flowAreaSqFt_ / a2 : 1.0f;
    if (a > 1.0f) a = 1.0f;
    if (b > 1.0f) b = 1.0f;
    const auto K = static_cast<float>(Junction::CalcScreenLossK(ScreenType, a, b, R_D, s));
    if (t == 0 || t == 2) StoreLossValueUserOnly(K);
    else if (t == 1 || t == 3) StoreSolverLossValue(K);
    return;
  }
  UpdateLossMultiplierValue();
}

void CJctScreen::SetupInitialSolverData(std::int32_t /*solverType*/) {
  // Runs first: if the area differs from the last one used, K is recomputed into the user's loss
  // value, which is then copied to the solver.
  UpdateFlowAreaSqFt();
  flowAreaSolver_ = flowAreaSqFt_;
  SetSolverLossValue(LossValueUser());
}

void CJctScreen::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) {
  if (valueType != 0 && valueType != 2) return;
  if (parameter == 0) flowAreaSolver_ = value;
  else if (parameter == 1) StoreSolverLossValue(value);
}

float CJctScreen::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                            float& solverValue) {
  returnUnits.clear();
  // Other value types return 0 with empty units and leave solverValue untouched.
  if (valueType != 2) return 0.0f;
  if (parameter == 0) {
    solverValue = flowAreaSolver_;
    returnUnits = flowAreaUnits_;
    return flowAreaSolver_ * Units::SqFeetToAreaFactor(flowAreaUnits_);
  }
  if (parameter == 1) {
    solverValue = SolverLossValue();
    returnUnits = "None";
    return SolverLossValue();
  }
  return 0.0f;
}

void CJctScreen::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if (valueType != 0 && valueType != 2) return;
  std::string units;
  float solverValue = 0.0f;
  if (parameter == 0) {
    if (resetFlag) {
      flowArea_ = savedFlowArea_;
    } else {
      // The entered area is kept before it is overwritten, so that a later call with resetFlag can
      // put it back. A second transfer without a reset between them would keep the solver's value
      // instead.
      savedFlowArea_ = flowArea_;
      flowArea_ = GetSolverValueInUserUnits(2, 0, units, solverValue);
    }
  } else if (parameter == 1) {
    if (resetFlag) {
      SetLossValueUser(savedLossValueUser_);
    } else {
      savedLossValueUser_ = LossValueUser();
      SetLossValueUser(GetSolverValueInUserUnits(2, 1, units, solverValue));
    }
  }
}

bool CJctScreen::JctConnectionsOK(CJctCommon& jct) { return CheckTwoOpposedPipes(jct); }

// Every item is recorded even after one has failed, so the list of defined items shows all that is
// still to be entered.
bool CJctScreen::JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) {
  bool result = true;
  // A user-specified screen takes its loss as given and has no dimensions of its own.
  const bool areaOk = CommonStrings::IsTextSpecified(flowAreaUnits_) || lossType_ != 1 || ScreenType == 4;
  AddDefinedItem("Flow Area", areaOk);
  result = result && areaOk;
  if (ScreenType == 1) {
    const bool ok = R_D > 0.0f;
    AddDefinedItem("r/D", ok);
    result = result && ok;
  }
  switch (lossType_) {
    case 0: {
      const bool ok = LossValueUser() > 0.0f;
      AddDefinedItem("Loss Value", ok);
      result = result && ok;
      break;
    }
    case 1: {
      const bool ok = LossValueUser() >= 0.0f;
      AddDefinedItem("Loss Value", ok);
      // A negative K, such as the -1 set by CopyJctTypeFrom, passes only for a standard screen and
      // only when the caller allows extended results.
      if (!ok) result = result && allowExtendedResults && ScreenType != 4;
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
      AddDefinedItem("Loss Value", false);
      break;
  }
  if (!CheckUserBaseArea()) result = false;
  return result;
}

std::int32_t CJctScreen::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                 std::int16_t newInt, const std::string& /*newText*/) {
  switch (parameter) {
    case 4:
      // The value is only checked here: 0 and 1 are accepted, others give 4. An unknown parameter
      // gives 2.
      return newInt == 0 || newInt == 1 ? 0 : 4;
    case 5:
      return ChangeOptimizeFlag(changeCode, newInt);
    case 1400:
      return ChangeLossValue(lossType_, changeCode, newSingle);
    default:
      return 2;
  }
}

std::string CJctScreen::BuildJctTypeData(bool customJctDataOnly) const {
  // The order of the fields is the format: ParseJctTypeData reads them back in the same sequence.
  LossCompRecord::Writer w;
  w.Int(ScreenType);
  w.Int(lossType_);
  WriteLossCurve(w);
  WriteRestrictedArea(w);
  w.Single(flowArea_);
  w.Text(flowAreaUnits_);
  w.Single(R_D);
  WriteLossTail(w, customJctDataOnly);
  return w.Result();
}

void CJctScreen::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                  bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                  std::int16_t /*fromVersion*/) {
  const bool saved = RaiseLoadingFlag();
  LossCompRecord::Reader r(line, position, separatorCode, errFlag);
  r.Int(ScreenType);
  // Read into a local because the loss type has to go through its setter, which may turn the
  // ScreenType just read into 4.
  std::int16_t loss = lossType_;
  r.Int(loss);
  SetLossType(loss);
  ReadLossCurve(r);
  ReadRestrictedArea(r);
  float area = flowArea_;
  r.Single(area);
  // The area is converted with the old units for a moment; SetFlowAreaUnits below converts it
  // again with the right ones.
  SetFlowArea(area);
  std::string units = flowAreaUnits_;
  r.Text(units);
  SetFlowAreaUnits(units);
  r.Single(R_D);
  ReadLossTail(r, customJctDataOnly);
  EndLoading(saved);
}

void CJctScreen::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  const bool saved = RaiseLoadingFlag();
  const auto* other = source.JctType == 14 ? source.TypedSlot<CJctScreen>(14) : nullptr;
  if (other != nullptr && other != this) {
    CopyLossCurveFrom(*other);
    // Level 6 takes the loss curve alone and leaves screen type, areas and r/D as they were.
    if (copyLevel == 6) {
      SetLoadingFlag(saved);
      return;
    }
    ScreenType = other->ScreenType;
    SetLossType(other->lossType_);
    SetFlowArea(other->flowArea_);
    SetFlowAreaUnits(other->flowAreaUnits_);
    R_D = other->R_D;
    CopyLossCompDataFrom(*other);
  }
  if (lossType_ == 0) {
    // The older loss model is no screen model any more: a constant K still to be given.
    SetLossType(1);
    // A negative value shows up as an undefined loss value in JctPropertiesOK until the user
    // enters one.
    SetLossValueUser(-1.0f);
  }
  EndLoading(saved);
}

std::span<const std::int16_t> CJctScreen::DataOriginGroups() const {
  // Static storage, because the returned span only points at the table and must outlive the call.
  static constexpr std::int16_t kGroups[] = {0, 6, 2, 4, 4, 4, 4, 0, 5, 5, 5, 9, 9, 8, 8, 7, 2, 10, 10, 10, 13, 11, 12, 12, 14};
  return kGroups;
}

std::string CJctScreen::RemoveNonCustomData(const std::string& text) const {
  if (ScreenType >= 4) return text;
  // The curve constants lie ahead of this field, so its index moves with their number: five
  // constants make it 21.
  return CommonStrings::ClearDelimitedField(text, NumCurveFitConsts + 16, 0);
}

void CJctScreen::MergeTypeSlots(ScenarioMerge& m) {
  MergeSlots(m, 1, 8);
  MergeCountedSlot(m, 9, 1410);
  MergeSlots(m, 11, 19);
  MergeDataSetSlot(m, 20);
  MergeOptimizationSlots(m, 21, 1423);
}

// ---- loss data carried over on a change of junction type ---------------------------------------------

bool CJctScreen::GetLossDataForCopy(std::int16_t /*targetType*/, const std::string& /*rawDataKey*/,
                                 JctLossData& data) const {
  // Older loss data of type 0 is not handed on, except from a user-specified screen.
  if (!(lossType_ > 0 || ScreenType == 4)) return false;
  FillLossCurveForCopy(data, lossType_);
  return true;
}

void CJctScreen::SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) {
  // Needed here because SetLossType does not choose type 4 for a constant K, and a standard screen
  // would compute its own K over the copied one.
  ScreenType = 4;
  SetLossType(data.lossType);
  TakeLossCurveFromCopy(data, rawDataKey, jctNumber);
}
