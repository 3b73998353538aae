#include "model/junctions/CJctVenturi.h"

#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/LossCompRecord.h"

CJctVenturi::CJctVenturi() {
  JctTypeName = "Venturi";
  JctTypeVerNum = 2;
}

void CJctVenturi::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  SetLoadingFlag(false);
  name = JctTypeName;
  maxNumPipes = 2;
  specialCondition = -1;
  LossTypeValue = 0;
  PressureType = COMPDATA::InputPrefs.HGLPressure;
  PressureUnits = "None";
  FlowType = COMPDATA::InputPrefs.FlowRateType;
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  CurveFitType = 1;
  ResetCurveFitConstants();
  RestrictedArea = 0.0f;
  RestrictedAreaUnits = "None";
  FlowArea = 0.0f;
  FlowAreaUnits = "None";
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
  JctSupportsSpecialCondition = false;
  JctHasEvents = false;
  JctSupportsTransientData = false;
  JctDirectionalType = true;
  JctSupportsReferencePressure = false;
  TransientSpecialCondition = -1;
}

float CJctVenturi::CdAreaRatio() const {
  if (!CommonStrings::IsTextSpecified(FlowAreaUnits)) return 1.0f;
  const CJctCommon* jct = ParentJct();
  if (jct == nullptr) return 0.0f;
  const CJctHost& host = JunctionModel::Host();
  const std::int16_t pipe = host.GetPipeIndex(static_cast<std::int16_t>(std::abs(jct->PipeNumber(1))));
  const float area = pipe > 0 ? host.PipeArea(pipe, 3) : 0.0f;
  return area > 0.0f ? FlowArea * Units::AreaToSqFeetFactor(FlowAreaUnits) / area : 0.0f;
}

void CJctVenturi::UpdateLossFactor(std::int16_t /*diaChangeType*/) {
  if (BaseAreaSqFt() <= 0.0f) return;
  UpdateLossMultiplierValue();
}

void CJctVenturi::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) {
  if ((valueType == 0 || valueType == 2) && parameter == 0) StoreSolverLossValue(value);
}

float CJctVenturi::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                             float& solverValue) {
  returnUnits.clear();
  if (valueType != 2 || parameter != 0) return 0.0f;
  solverValue = SolverLossValue();
  returnUnits = "None";
  return SolverLossValue();
}

void CJctVenturi::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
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

bool CJctVenturi::JctConnectionsOK(CJctCommon& jct) {
  return CheckTwoOpposedPipes(jct);
}

bool CJctVenturi::JctPropertiesOK(CJctCommon& jct, bool /*allowExtendedResults*/) {
  const bool areaOk = FlowAreaUnits != "None";
  AddDefinedItem("Flow Area", areaOk);
  bool lossOk = false;
  switch (LossTypeValue) {
    case 0: lossOk = LossValueUser() > 0.0f; break;
    case 1: lossOk = LossValueUser() >= 0.0f; break;
    case 2:
    case 3: lossOk = CurveDefined(CurveFitType, jct.RawDataFileName); break;
    default: break;
  }
  AddDefinedItem("Loss Value", lossOk);
  const bool baseOk = CheckUserBaseArea();
  return areaOk && lossOk && baseOk;
}

std::int32_t CJctVenturi::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                  std::int16_t newInt, const std::string& /*newText*/) {
  switch (parameter) {
    case 5: return ChangeOptimizeFlag(changeCode, newInt);
    case 1300: return ChangeLossValue(LossTypeValue, changeCode, newSingle);
    default: return 2;
  }
}

std::string CJctVenturi::BuildJctTypeData(bool customJctDataOnly) const {
  LossCompRecord::Writer w;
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
  w.Single(FlowArea);
  w.Text(FlowAreaUnits);
  WriteLossAndBaseArea(w);
  w.Raw(LossMultipliersText());
  if (!customJctDataOnly) WriteOptimization(w, JctCostDBDesc);
  return w.Result();
}

void CJctVenturi::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                   bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                   std::int16_t /*fromVersion*/) {
  const bool saved = RaiseLoadingFlag();
  LossCompRecord::Reader r(line, position, separatorCode, errFlag);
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
  r.Single(FlowArea);
  r.Text(FlowAreaUnits);
  ReadLossAndBaseArea(r, true);
  ParseLossMultipliers(line, position);
  if (!customJctDataOnly) ReadOptimization(r, JctCostDBDesc);
  SetLoadingFlag(false);
  UpdateBaseArea();
  SetLoadingFlag(saved);
}

void CJctVenturi::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  const auto* other = source.JctType == 13 ? source.TypedSlot<CJctVenturi>(13) : nullptr;
  if (other == nullptr || other == this) return;
  PressureType = other->PressureType;
  PressureUnits = other->PressureUnits;
  FlowType = other->FlowType;
  FlowUnits = other->FlowUnits;
  MaxGraphX = other->MaxGraphX;
  CurveFitType = other->CurveFitType;
  NumCurveFitConsts = other->NumCurveFitConsts;
  for (std::int16_t i = 0; i < NumCurveFitConsts; ++i) SetCurveFitConstant(i, other->CurveFitConstant(i));
  if (copyLevel == 6) return;
  LossTypeValue = other->LossTypeValue;
  RestrictedArea = other->RestrictedArea;
  RestrictedAreaUnits = other->RestrictedAreaUnits;
  FlowArea = other->FlowArea;
  FlowAreaUnits = other->FlowAreaUnits;
  SetLossValueUser(other->LossValueUser());
  SetBaseAreaType(other->BaseAreaType());
  SetBaseAreaValue(other->BaseAreaValue());
  SetBaseAreaUnits(other->BaseAreaUnits());
  CopyLossMultipliersFrom(*other);
  CopyOptimizationData(*other);
}

void CJctVenturi::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  static constexpr std::int16_t kGroups[] = {0, 2, 4, 4, 4, 4, 0, 5, 5, 5, 7, 7, 6, 6, 2, 8, 8, 8, 11, 9, 10, 10, 12};
  if (slot < 1 || slot > 22 || kGroups[slot] == 0) return;
  dataOrigin_[static_cast<std::size_t>(kGroups[slot])] = scenarioName;
}

std::string CJctVenturi::DataOrigin(std::int16_t group) const {
  if (group < 1 || group > 12) return std::string();
  return dataOrigin_[static_cast<std::size_t>(group)];
}

void CJctVenturi::MergeTypeSlots(ScenarioMerge& m) {
  MergeSlots(m, 1, 7);
  MergeCountedSlot(m, 8, 1309);
  MergeSlots(m, 10, 17);
  MergeDataSetSlot(m, 18);
  if (m.action != 3) {
    MergeSlot(m, 19);
    MergeCountedSlot(m, 20, 1321);
    MergeSlot(m, 22);
  }
}

// ---- loss data carried over on a change of junction type ---------------------------------------------

bool CJctVenturi::GetLossDataForCopy(std::int16_t /*targetType*/, const std::string& /*rawDataKey*/,
                                 JctLossData& data) const {
  if (!(LossTypeValue >= 1)) return false;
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

void CJctVenturi::SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) {
  LossTypeValue = data.lossType;
  PressureType = data.pressureType;
  PressureUnits = data.pressureUnits;
  FlowType = data.flowType;
  FlowUnits = data.flowUnits;
  MaxGraphX = data.maxGraphX;
  CurveFitType = data.curveFitType;
  TakeLossDataFromCopy(data, rawDataKey, jctNumber);
}
