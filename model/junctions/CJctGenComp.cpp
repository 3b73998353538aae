#include "model/junctions/CJctGenComp.h"

#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/LossCompRecord.h"

CJctGenComp::CJctGenComp() {
  JctTypeName = "General Component";
  JctTypeVerNum = 2;
}

CJctGenComp::~CJctGenComp() { ClearAllLossMultipliers(true); }

void CJctGenComp::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  SetLoadingFlag(false);
  name = JctTypeName;
  maxNumPipes = 2;
  specialCondition = 0;
  GenCompType = 0;
  LossTypeValue = 1;
  PressureType = COMPDATA::InputPrefs.HGLPressure;
  PressureUnits = "None";
  FlowType = COMPDATA::InputPrefs.FlowRateType;
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  CurveFitType = 1;
  ResetCurveFitConstants();
  RestrictedArea = 0.0f;
  RestrictedAreaUnits = "None";
  SetLossValueUser(0.0f);
  ResetBaseAreaFields();
  ClearAllLossMultipliers(false);
  SetOptimizeFlag(0);
  ClearConstraints();
  JctCostDBDesc = "NA";
  JctHasPipeValues = false;
  JctHasRestrictedArea = true;
  JctHasCostData = true;
  JctHasConstraints = true;
  JctSupportsSpecialCondition = true;
  JctHasEvents = false;
  JctSupportsTransientData = false;
  JctDirectionalType = true;
  JctSupportsReferencePressure = false;
  TransientSpecialCondition = -1;
}

void CJctGenComp::UpdateLossFactor(std::int16_t /*diaChangeType*/) {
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
  savedLossValueUser_ = LossValueUser();
  std::string units;
  float solverValue = 0.0f;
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
  const bool baseOk = CheckUserBaseArea();
  return result && baseOk;
}

std::int32_t CJctGenComp::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                  std::int16_t newInt, const std::string& /*newText*/) {
  switch (parameter) {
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
  w.Int(PressureType);
  w.Text(PressureUnits);
  w.Int(FlowType);
  w.Text(FlowUnits);
  w.Single(MaxGraphX);
  w.Int(CurveFitType);
  WriteConstants(w);
  w.Single(RestrictedArea);
  w.Text(RestrictedAreaUnits);
  WriteLossAndBaseArea(w);
  w.Raw(LossMultipliersText());
  if (!customJctDataOnly) WriteOptimization(w, JctCostDBDesc);
  return w.Result();
}

void CJctGenComp::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                   bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                   std::int16_t /*fromVersion*/) {
  const bool saved = RaiseLoadingFlag();
  LossCompRecord::Reader r(line, position, separatorCode, errFlag);
  r.Int(GenCompType);
  r.Int(LossTypeValue);
  r.Int(PressureType);
  r.Text(PressureUnits);
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  ReadConstants(r);
  r.Single(RestrictedArea);
  r.Text(RestrictedAreaUnits);
  ReadLossAndBaseArea(r, true);
  ParseLossMultipliers(line, position);
  if (!customJctDataOnly) ReadOptimization(r, JctCostDBDesc);
  SetLoadingFlag(false);
  UpdateBaseArea();
  SetLoadingFlag(saved);
}

void CJctGenComp::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  const bool saved = RaiseLoadingFlag();
  const auto* other = source.JctType == 20 ? source.TypedSlot<CJctGenComp>(20) : nullptr;
  if (other != nullptr && other != this) {
    PressureType = other->PressureType;
    PressureUnits = other->PressureUnits;
    FlowType = other->FlowType;
    FlowUnits = other->FlowUnits;
    MaxGraphX = other->MaxGraphX;
    CurveFitType = other->CurveFitType;
    NumCurveFitConsts = other->NumCurveFitConsts;
    for (std::int16_t i = 0; i < NumCurveFitConsts; ++i) SetCurveFitConstant(i, other->CurveFitConstant(i));
    if (copyLevel == 6) {
      SetLoadingFlag(saved);
      return;
    }
    GenCompType = other->GenCompType;
    LossTypeValue = other->LossTypeValue;
    RestrictedArea = other->RestrictedArea;
    RestrictedAreaUnits = other->RestrictedAreaUnits;
    SetLossValueUser(other->LossValueUser());
    SetBaseAreaType(other->BaseAreaType());
    SetBaseAreaValue(other->BaseAreaValue());
    SetBaseAreaUnits(other->BaseAreaUnits());
    CopyLossMultipliersFrom(*other);
    CopyOptimizationData(*other);
  }
  if (LossTypeValue == 0) {
    // The older loss model is no longer offered: a constant K still to be given.
    LossTypeValue = 1;
    SetLossValueUser(-1.0f);
  }
  SetLoadingFlag(false);
  UpdateBaseArea();
  SetLoadingFlag(saved);
}

void CJctGenComp::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  static constexpr std::int16_t kGroups[] = {0, 0, 2, 4, 4, 4, 4, 0, 5, 5, 5, 6, 6, 2, 7, 7, 7, 10, 8, 9, 9, 11};
  if (slot < 1 || slot > 21 || kGroups[slot] == 0) return;
  dataOrigin_[static_cast<std::size_t>(kGroups[slot])] = scenarioName;
}

std::string CJctGenComp::DataOrigin(std::int16_t group) const {
  if (group < 1 || group > 12) return std::string();
  return dataOrigin_[static_cast<std::size_t>(group)];
}

void CJctGenComp::MergeTypeSlots(ScenarioMerge& m) {
  MergeSlots(m, 1, 8);
  MergeCountedSlot(m, 9, 2010);
  MergeSlots(m, 11, 16);
  MergeDataSetSlot(m, 17);
  if (m.action != 3) {
    MergeSlot(m, 18);
    MergeCountedSlot(m, 19, 2020);
    MergeSlot(m, 21);
  }
}

// ---- loss data carried over on a change of junction type ---------------------------------------------

bool CJctGenComp::GetLossDataForCopy(std::int16_t /*targetType*/, const std::string& /*rawDataKey*/,
                                 JctLossData& data) const {
  if (!(true)) return false;
  FillLossDataForCopy(data);
  data.lossType = LossTypeValue;
  data.pressureType = PressureType;
  data.pressureUnits = PressureUnits;
  data.flowType = FlowType;
  data.flowUnits = FlowUnits;
  data.maxGraphX = MaxGraphX;
  data.curveFitType = CurveFitType;
  if (CurveFitType != 1) data.curveFitConsts.clear();
  return true;
}

void CJctGenComp::SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) {
  LossTypeValue = data.lossType;
  PressureType = data.pressureType;
  PressureUnits = data.pressureUnits;
  FlowType = data.flowType;
  FlowUnits = data.flowUnits;
  MaxGraphX = data.maxGraphX;
  CurveFitType = data.curveFitType;
  TakeLossDataFromCopy(data, rawDataKey, jctNumber);
}
