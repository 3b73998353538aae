/*
 * Implements a two-pipe junction whose loss is a constant or a curve, chosen by LossTypeValue,
 * together with a flow area of its own. Values enter through record parsing, copying, global edits
 * or a transfer from the solver, and BuildJctTypeData writes them in the order ParseJctTypeData
 * reads them. Loss curve, restricted area and optimization data are left to shared helpers, so the
 * methods here mostly add the loss type and flow area at the right place in each sequence.
 * InitializeJctType sets the blank state, in which JctPropertiesOK fails until an area and a loss
 * are given.
 */
#include "model/junctions/CJctVenturi.h"

#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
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
  ResetLossCurve();
  FlowArea = 0.0f;
  FlowAreaUnits = "None";
  SetLossValueUser(0.0f);
  ResetLossCompFields();
  SetLossCompTypeFlags(false);
}

// Divides the flow area, in square feet, by the area of the first connected pipe: 0.5 in a pipe of
// 2 gives 0.25. Without area units the ratio is 1, and without a junction, pipe or positive pipe
// area it is 0. The sign of the pipe number is dropped for the lookup.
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

// Answers only for value type 2 and parameter 0. Any other request returns 0 with empty units and
// leaves solverValue untouched. The loss has no units, so the returned number and solverValue are
// the same.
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
  // The user's value is saved before it is overwritten so that a later call with resetFlag can
  // bring it back. With 0.8 entered and 1.2 solved, the value becomes 1.2 and a reset returns 0.8.
  // A second transfer without a reset would save 1.2 instead.
  savedLossValueUser_ = LossValueUser();
  std::string units;
  float solverValue = 0.0f;
  // Type 2 is passed instead of valueType because the getter returns 0 for type 0, which this
  // method also accepts.
  SetLossValueUser(GetSolverValueInUserUnits(2, parameter, units, solverValue));
}

bool CJctVenturi::JctConnectionsOK(CJctCommon& jct) {
  return CheckTwoOpposedPipes(jct);
}

// The three checks all run before the results are combined, so each missing item is reported in
// one pass. A loss of 0 is accepted for type 1 but not for type 0.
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
  WriteLossCurve(w);
  WriteRestrictedArea(w);
  w.Single(FlowArea);
  w.Text(FlowAreaUnits);
  WriteLossTail(w, customJctDataOnly);
  return w.Result();
}

void CJctVenturi::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                   bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                   std::int16_t /*fromVersion*/) {
  const bool saved = RaiseLoadingFlag();
  LossCompRecord::Reader r(line, position, separatorCode, errFlag);
  r.Int(LossTypeValue);
  ReadLossCurve(r);
  ReadRestrictedArea(r);
  r.Single(FlowArea);
  r.Text(FlowAreaUnits);
  ReadLossTail(r, customJctDataOnly);
  EndLoading(saved);
}

void CJctVenturi::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  const auto* other = source.JctType == 13 ? source.TypedSlot<CJctVenturi>(13) : nullptr;
  if (other == nullptr || other == this) return;
  // The curve is copied ahead of the level test because level 6 wants the curve and nothing else.
  CopyLossCurveFrom(*other);
  if (copyLevel == 6) return;
  LossTypeValue = other->LossTypeValue;
  FlowArea = other->FlowArea;
  FlowAreaUnits = other->FlowAreaUnits;
  CopyLossCompDataFrom(*other);
}

std::span<const std::int16_t> CJctVenturi::DataOriginGroups() const {
  // The array is static, so the returned span stays valid after the call.
  static constexpr std::int16_t kGroups[] = {0, 2, 4, 4, 4, 4, 0, 5, 5, 5, 7, 7, 6, 6, 2, 8, 8, 8, 11, 9, 10, 10, 12};
  return kGroups;
}

// The slots must be merged in the order of the record's fields. Numbering resumes at 10 after the
// counted slot at 8, which leaves 9 to the run that the count governs.
void CJctVenturi::MergeTypeSlots(ScenarioMerge& m) {
  MergeSlots(m, 1, 7);
  MergeCountedSlot(m, 8, 1309);
  MergeSlots(m, 10, 17);
  MergeDataSetSlot(m, 18);
  MergeOptimizationSlots(m, 19, 1321);
}

// ---- loss data carried over on a change of junction type ---------------------------------------------

bool CJctVenturi::GetLossDataForCopy(std::int16_t /*targetType*/, const std::string& /*rawDataKey*/,
                                 JctLossData& data) const {
  // Loss type 0 has nothing to hand over, so data is left as it was and the caller is told so by
  // false.
  if (!(LossTypeValue >= 1)) return false;
  FillLossCurveForCopy(data, LossTypeValue);
  return true;
}

void CJctVenturi::SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) {
  LossTypeValue = data.lossType;
  TakeLossCurveFromCopy(data, rawDataKey, jctNumber);
}
