/*
 * Holds the data of an area change, works out its loss factor from its two pipes, and checks,
 * edits, stores and copies that data. UpdateLossFactor is the centre: it sets the flow direction
 * and K from the pipe areas, and leaves a user-specified loss alone. BuildJctTypeData and
 * ParseJctTypeData share one field order and must change together. Parsing and copying raise the
 * loading flag first and hand its saved state to EndLoading when done.
 */
#include "model/junctions/CJctAreaChange.h"

#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/LossCompRecord.h"

CJctAreaChange::CJctAreaChange() {
  JctTypeName = "Area Change";
  JctTypeVerNum = 2;
}

void CJctAreaChange::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  SetLoadingFlag(false);
  name = JctTypeName;
  maxNumPipes = 2;
  specialCondition = -1;
  ACType = 0;
  Transition = 1;
  // With -1 a new conical change fails JctPropertiesOK until an angle is given; 0 is accepted
  // there.
  Angle = -1.0f;
  SetLossValueUser(0.0f);
  RestrictedArea = 0.0f;
  RestrictedAreaUnits = "None";
  ResetBaseAreaFields();
  SetOptimizeFlag(0);
  JctCostDBDesc = "NA";
  SetLossCompTypeFlags(false);
}

// The argument picks both the pipe area asked for and the place of the result: 0 and 2 store the
// user loss value, 1 and 3 the solver's. Base area types 4 and 5 turn 0 into 2 and 1 into 3, which
// changes the area but not the destination.
void CJctAreaChange::UpdateLossFactor(std::int16_t diaChangeType) {
  if (ACType > 1) return;
  std::int16_t k = diaChangeType;
  if (BaseAreaType() == 4 || BaseAreaType() == 5) {
    if (k == 0) k = 2;
    else if (k == 1) k = 3;
  }
  const CJctCommon* jct = ParentJct();
  const float s = jct != nullptr ? jct->BaseAreaRatio() : 1.0f;
  const CJctHost& host = JunctionModel::Host();
  auto pipeArea = [&](std::int16_t entry) {
    if (jct == nullptr) return 0.0f;
    // The sign of a pipe number is dropped before the lookup. A pipe that is not found counts as
    // area 0.
    const std::int16_t pipe = host.GetPipeIndex(static_cast<std::int16_t>(std::abs(jct->PipeNumber(entry))));
    return pipe > 0 ? host.PipeArea(pipe, k) : 0.0f;
  };
  const float a1 = pipeArea(1);
  const float a2 = pipeArea(2);
  // Without a second pipe area nothing is stored, so the earlier loss and Transition stay. A
  // missing parent junction also ends here.
  if (a2 == 0.0f) return;
  float r = 1.0f;
  // The ratio is smaller over larger, so areas 2 and 8 give 0.25 in either order. Equal areas give
  // 1 and count as an expansion.
  if (a2 > 0.0f) r = a1 < a2 ? a1 / a2 : a2 / a1;
  const std::int16_t transition = a2 < a1 ? 2 : 1;
  // The model is marked as changed only when the direction really flips, not on each
  // recalculation.
  if (transition != Transition) {
    Transition = transition;
    GLOBAL::InputChanged = true;
  }
  double K = 0.0;
  if (BaseAreaSqFt() > 0.0f) {
    const bool contraction = Transition == 2;
    if (ACType == 0) {
      K = contraction ? Junction::CalcConicalContractionK(r, Angle) : Junction::CalcConicalExpansionK(r, Angle);
    } else {
      K = contraction ? Junction::CalcSuddenContractionK(r) : Junction::CalcSuddenExpansionK(r);
    }
    // K goes with the square of the base area ratio: K 0.4 with a ratio of 0.5 becomes 0.1.
    // Without a positive base area, K stays 0 and is stored as such.
    K *= static_cast<double>(s) * s;
  }
  if (k == 0 || k == 2) {
    StoreLossValueUserOnly(static_cast<float>(K));
  } else if (k == 1 || k == 3) {
    StoreSolverLossValue(static_cast<float>(K));
  }
}

bool CJctAreaChange::JctConnectionsOK(CJctCommon& jct) { return CheckTwoOpposedPipes(jct); }

bool CJctAreaChange::JctPropertiesOK(CJctCommon& /*jct*/, bool allowExtendedResults) {
  bool result = true;
  if (ACType == 0) {
    const bool ok = Angle >= 0.0f;
    AddDefinedItem("Angle", ok);
    result = result && ok;
  }
  const bool lossOk = LossValueUser() >= 0.0f;
  AddDefinedItem("Loss Value", lossOk);
  // A negative loss is still recorded as undefined but does not fail the check when extended
  // results are allowed and the loss is a computed one.
  if (!lossOk && !(allowExtendedResults && ACType != 2)) result = false;
  if (!CheckUserBaseArea()) result = false;
  return result;
}

std::int32_t CJctAreaChange::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                     std::int16_t newInt, const std::string& /*newText*/) {
  int error = 0;
  switch (parameter) {
    case 5:
      return ChangeOptimizeFlag(changeCode, newInt);
    case 500: {
      if (ACType != 2) return 3;
      // The edit works on a copy, so a failed edit or a negative result (code 4) leaves the stored
      // loss as it was. Code 3 means the loss is not the user's to set, 2 an unknown parameter.
      float value = LossValueUser();
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, value, error);
      if (error != 0) return error;
      if (value < 0.0f) return 4;
      SetLossValueUser(value);
      return 0;
    }
    default:
      return 2;
  }
}

std::string CJctAreaChange::BuildJctTypeData(bool customJctDataOnly) const {
  LossCompRecord::Writer w;
  w.Int(ACType);
  w.Int(Transition);
  w.Single(Angle);
  w.Single(LossValueUser());
  WriteRestrictedArea(w);
  WriteBaseArea(w);
  if (!customJctDataOnly) WriteOptimization(w, JctCostDBDesc);
  return w.Result();
}

void CJctAreaChange::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                      bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                      std::int16_t /*fromVersion*/) {
  const bool saved = RaiseLoadingFlag();
  LossCompRecord::Reader r(line, position, separatorCode, errFlag);
  r.Int(ACType);
  r.Int(Transition);
  r.Single(Angle);
  float loss = LossValueUser();
  r.Single(loss);
  SetLossValueUser(loss);
  ReadRestrictedArea(r);
  ReadBaseArea(r);
  // The flag must match the one the text was built with, since the component form carries no
  // optimization fields.
  if (!customJctDataOnly) ReadOptimization(r, JctCostDBDesc);
  EndLoading(saved);
}

void CJctAreaChange::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyLevel*/) {
  const bool saved = RaiseLoadingFlag();
  const auto* other = source.JctType == 5 ? source.TypedSlot<CJctAreaChange>(5) : nullptr;
  if (other != nullptr && other != this) {
    ACType = other->ACType;
    Transition = other->Transition;
    Angle = other->Angle;
    SetLossValueUser(other->LossValueUser());
    RestrictedArea = other->RestrictedArea;
    RestrictedAreaUnits = other->RestrictedAreaUnits;
    CopyBaseAreaFrom(*other);
    CopyOptimizationData(*other);
  }
  EndLoading(saved);
}

std::span<const std::int16_t> CJctAreaChange::DataOriginGroups() const {
  static constexpr std::int16_t kGroups[] = {0, 2, 2, 3, 4, 6, 6, 7, 7, 7, 8, 9};
  return kGroups;
}

std::string CJctAreaChange::RemoveNonCustomData(const std::string& text) const {
  std::string out = CommonStrings::ClearDelimitedField(text, 3, 0);
  // Field 5 is cleared by this object's own ACType, not the one in the text, so the object must
  // already hold the matching data.
  if (ACType == 0 || ACType == 1) out = CommonStrings::ClearDelimitedField(out, 5, 0);
  return out;
}

void CJctAreaChange::MergeTypeSlots(ScenarioMerge& m) {
  MergeSlots(m, 1, 9);
  MergeOptimizationSlots(m, 10, 0);
}
