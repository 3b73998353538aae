/*
 * Carries the loss of a general component through defaults, record text, copying, checks and the
 * exchange with the solver. The loss exists twice, as a user value and a solver value:
 * SetupInitialSolverData loads the second from the first, and TransferSolverValuesToUser brings a
 * result back or restores the saved input. Curve, restricted area and common tail are left to base
 * class helpers, and the order of those calls fixes the record layout shared by BuildJctTypeData,
 * ParseJctTypeData and MergeTypeSlots. Reading and copying run with the loading flag raised and
 * put the earlier flag back afterwards.
 */
#include "model/junctions/CJctGenComp.h"

#include "model/junctions/CJctCommon.h"
#include "model/junctions/LossCompRecord.h"

CJctGenComp::CJctGenComp() {
  JctTypeName = "General Component";
  JctTypeVerNum = 2;
}

CJctGenComp::~CJctGenComp() { ClearAllLossMultipliers(true); }

// A new component has a constant K of 0, which JctPropertiesOK accepts because it asks for K of at
// least 0. An undefined K is stored as -1 instead.
void CJctGenComp::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  SetLoadingFlag(false);
  name = JctTypeName;
  maxNumPipes = 2;
  specialCondition = 0;
  GenCompType = 0;
  LossTypeValue = 1;
  ResetLossCurve();
  SetLossValueUser(0.0f);
  ResetLossCompFields();
  SetLossCompTypeFlags(true);
}

void CJctGenComp::UpdateLossFactor(std::int16_t /*diaChangeType*/) {
  // Without a positive base area the multiplier keeps its present value.
  if (BaseAreaSqFt() <= 0.0f) return;
  UpdateLossMultiplierValue();
}

void CJctGenComp::SetupInitialSolverData(std::int32_t /*solverType*/) { SetSolverLossValue(LossValueUser()); }

void CJctGenComp::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) {
  if ((valueType == 0 || valueType == 2) && parameter == 0) StoreSolverLossValue(value);
}

float CJctGenComp::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                             float& solverValue) {
  returnUnits.clear();
  // For other requests the result is 0 with empty units, and solverValue is left as the caller set
  // it.
  if (valueType != 2 || parameter != 0) return 0.0f;
  solverValue = SolverLossValue();
  returnUnits = "None";
  return SolverLossValue();
}

void CJctGenComp::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if ((valueType != 0 && valueType != 2) || parameter != 0) return;
  if (resetFlag) {
    SetLossValueUser(savedLossValueUser_);
    return;
  }
  // The input is saved before it is overwritten. A second transfer without a reset in between
  // would save the first result in its place.
  savedLossValueUser_ = LossValueUser();
  std::string units;
  float solverValue = 0.0f;
  // The fixed 2 matters: this method also accepts value type 0, for which
  // GetSolverValueInUserUnits would return 0.
  SetLossValueUser(GetSolverValueInUserUnits(2, parameter, units, solverValue));
}

bool CJctGenComp::JctConnectionsOK(CJctCommon& jct) { return CheckTwoOpposedPipes(jct); }

bool CJctGenComp::JctPropertiesOK(CJctCommon& jct, bool /*allowExtendedResults*/) {
  bool lossOk = false;
  bool result = true;
  switch (LossTypeValue) {
    case 1:
      lossOk = LossValueUser() >= 0.0f;
      result = lossOk;
      break;
    case 2:
    case 3:
      lossOk = CurveDefined(CurveFitType, jct.RawDataFileName);
      result = lossOk;
      break;
    default:
      break;  // an older loss model: the entry stays undefined without failing the check
  }
  AddDefinedItem("Loss Value", lossOk);
  // Evaluated before the && below, so the base area is checked even when the loss has already
  // failed.
  const bool baseOk = CheckUserBaseArea();
  return result && baseOk;
}

std::int32_t CJctGenComp::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                  std::int16_t newInt, const std::string& /*newText*/) {
  switch (parameter) {
    // Just tells whether the new special condition fits, open (0) or closed (1); nothing is stored
    // here. Code 4 refuses a value and code 2 stands for an unknown parameter.
    case 4: return newInt == 0 || newInt == 1 ? 0 : 4;
    case 5: return ChangeOptimizeFlag(changeCode, newInt);
    case 2000: return ChangeLossValue(LossTypeValue, changeCode, newSingle);
    default: return 2;
  }
}

std::string CJctGenComp::BuildJctTypeData(bool customJctDataOnly) const {
  LossCompRecord::Writer w;
  w.Int(GenCompType);
  w.Int(LossTypeValue);
  WriteLossCurve(w);
  WriteRestrictedArea(w);
  WriteLossTail(w, customJctDataOnly);
  return w.Result();
}

void CJctGenComp::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                   bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                   std::int16_t /*fromVersion*/) {
  // The earlier flag is kept so that a read inside a larger load does not end the loading state
  // too soon.
  const bool saved = RaiseLoadingFlag();
  LossCompRecord::Reader r(line, position, separatorCode, errFlag);
  r.Int(GenCompType);
  r.Int(LossTypeValue);
  ReadLossCurve(r);
  ReadRestrictedArea(r);
  ReadLossTail(r, customJctDataOnly);
  EndLoading(saved);
}

void CJctGenComp::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  const bool saved = RaiseLoadingFlag();
  const auto* other = source.JctType == 20 ? source.TypedSlot<CJctGenComp>(20) : nullptr;
  if (other != nullptr && other != this) {
    CopyLossCurveFrom(*other);
    // Level 6 takes the loss curve alone. The loss type stays as it was, so the step for type 0
    // below is not needed.
    if (copyLevel == 6) {
      SetLoadingFlag(saved);
      return;
    }
    GenCompType = other->GenCompType;
    LossTypeValue = other->LossTypeValue;
    CopyLossCompDataFrom(*other);
  }
  if (LossTypeValue == 0) {
    // The older loss model is no longer offered: a constant K still to be given.
    LossTypeValue = 1;
    SetLossValueUser(-1.0f);
  }
  EndLoading(saved);
}

std::span<const std::int16_t> CJctGenComp::DataOriginGroups() const {
  // Entry n belongs to record slot n as numbered in MergeTypeSlots, so entry 0 is a filler and
  // entry 2, group 2, is the loss type. The array is static because the returned span does not own
  // it.
  static constexpr std::int16_t kGroups[] = {0, 0, 2, 4, 4, 4, 4, 0, 5, 5, 5, 6, 6, 2, 7, 7, 7, 10, 8, 9, 9, 11};
  return kGroups;
}

void CJctGenComp::MergeTypeSlots(ScenarioMerge& m) {
  MergeSlots(m, 1, 8);
  MergeCountedSlot(m, 9, 2010);
  MergeSlots(m, 11, 16);
  MergeDataSetSlot(m, 17);
  MergeOptimizationSlots(m, 18, 2020);
}

// ---- loss data carried over on a change of junction type ---------------------------------------------

bool CJctGenComp::GetLossDataForCopy(std::int16_t /*targetType*/, const std::string& /*rawDataKey*/,
                                 JctLossData& data) const {
  if (!(true)) return false;
  FillLossCurveForCopy(data, LossTypeValue);
  return true;
}

void CJctGenComp::SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) {
  LossTypeValue = data.lossType;
  TakeLossCurveFromCopy(data, rawDataKey, jctNumber);
}
