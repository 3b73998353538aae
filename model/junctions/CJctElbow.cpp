/*
 * Models a two-pipe bend whose loss factor K is either computed or supplied by the user.
 * UpdateLossFactor turns the base area, area ratio, angle and r/D into K for types 0 to 2, but for
 * a type above 2 it keeps the stored K and refreshes the multiplier instead. The checks, edits and
 * record methods all work on that stored K and on ElbowType, Angle and R_D. Building and parsing a
 * record must keep one field order, and parsing and copying run between RaiseLoadingFlag and
 * EndLoading.
 */
#include "model/junctions/CJctElbow.h"

#include <cmath>
#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/LossCompRecord.h"

CJctElbow::CJctElbow() {
  JctTypeName = "Bend";
  JctTypeVerNum = 2;
}

void CJctElbow::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  SetLoadingFlag(false);
  name = JctTypeName;
  maxNumPipes = 2;
  specialCondition = -1;
  ElbowType = 0;
  R_D = -1.0f;
  Angle = 90.0f;
  StoreLossValueUserOnly(-1.0f);
  ResetLossCompFields();
  SetLossCompTypeFlags(false);
}

void CJctElbow::UpdateLossFactor(std::int16_t diaChangeType) {
  // Without a positive base area there is no size to work from, so the stored loss values stay as
  // they were.
  if (BaseAreaSqFt() <= 0.0f) return;
  std::int16_t t = diaChangeType;
  if (BaseAreaType() == 4 || BaseAreaType() == 5) {
    if (t == 0) t = 2;
    else if (t == 1) t = 3;
  }
  CJctCommon* jct = ParentJct();
  const float s = jct != nullptr ? jct->BaseAreaRatio() : 1.0f;
  float d = 0.0f;
  if (s != 0.0f) {
    // Solves area = pi * d^2 / 4 for d after dividing the area by the ratio s. An area of 0.7854
    // sq ft with s = 0.25 gives d2 = 4, so d = 2 ft. A zero ratio or a non-finite result leaves d
    // at 0, which leads to the fallback at the end.
    const double d2 = 4.0 * BaseAreaSqFt() / s / 3.1415927;
    if (d2 > 0.0 && std::isfinite(d2)) d = static_cast<float>(std::sqrt(d2));
  }
  if (ElbowType > 2) {
    UpdateLossMultiplierValue();
    return;
  }
  if (d > 0.0f) {
    const auto K = static_cast<float>(Junction::CalcBendLossK(ElbowType, d, Angle, R_D, s));
    if (t == 0 || t == 2) StoreLossValueUserOnly(K);
    else if (t == 1 || t == 3) StoreSolverLossValue(K);
    return;
  }
  // No usable diameter: K becomes 0, and for the user value the junction is also marked as not
  // defined, so that this 0 is not taken for a computed loss.
  if (t == 0 || t == 2) {
    StoreLossValueUserOnly(0.0f);
    if (jct != nullptr) jct->Defined = false;
  } else if (t == 1 || t == 3) {
    StoreSolverLossValue(0.0f);
  }
}

bool CJctElbow::JctConnectionsOK(CJctCommon& jct) { return CheckTwoOpposedPipes(jct); }

bool CJctElbow::JctPropertiesOK(CJctCommon& /*jct*/, bool allowExtendedResults) {
  bool result = true;
  const bool lossOk = LossValueUser() >= 0.0f;
  AddDefinedItem("Loss Factor", lossOk);
  // A negative loss factor is tolerated only with extended results and only for a bend that
  // computes its K; a user-specified bend has no other source for it.
  if (!lossOk) result = allowExtendedResults && ElbowType != 3;
  if (ElbowType == 0) {
    const bool ok = R_D > 0.0f;
    AddDefinedItem("r/D", ok);
    result = result && ok;
  }
  if (!CheckUserBaseArea()) result = false;
  return result;
}

std::int32_t CJctElbow::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                std::int16_t newInt, const std::string& /*newText*/) {
  int error = 0;
  switch (parameter) {
    case 5:
      return ChangeOptimizeFlag(changeCode, newInt);
    case 600: {
      if (ElbowType != 3) return 3;
      // The edit works on a local copy, so a failed or negative result returns its code (the
      // edit's error, or 4) with the stored K unchanged.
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

std::string CJctElbow::BuildJctTypeData(bool customJctDataOnly) const {
  LossCompRecord::Writer w;
  w.Int(ElbowType);
  w.Single(Angle);
  w.Single(R_D);
  w.Single(LossValueUser());
  WriteRestrictedArea(w);
  WriteBaseArea(w);
  w.Raw(LossMultipliersText());
  if (!customJctDataOnly) WriteOptimization(w, JctCostDBDesc);
  return w.Result();
}

void CJctElbow::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                 bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                 std::int16_t /*fromVersion*/) {
  const bool saved = RaiseLoadingFlag();
  LossCompRecord::Reader r(line, position, separatorCode, errFlag);
  // Fields are read in the order BuildJctTypeData writes them; a field added there needs its
  // reader at the same place here.
  r.Int(ElbowType);
  r.Single(Angle);
  r.Single(R_D);
  float loss = LossValueUser();
  r.Single(loss);
  StoreLossValueUserOnly(loss);
  ReadRestrictedArea(r);
  ReadBaseArea(r);
  ParseLossMultipliers(line, position);
  if (!customJctDataOnly) ReadOptimization(r, JctCostDBDesc);
  EndLoading(saved);
}

void CJctElbow::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyLevel*/) {
  const bool saved = RaiseLoadingFlag();
  // The slot is fetched only from a junction of type 6. Another type or a self-copy changes
  // nothing, yet EndLoading still runs to balance the raised flag.
  const auto* other = source.JctType == 6 ? source.TypedSlot<CJctElbow>(6) : nullptr;
  if (other != nullptr && other != this) {
    ElbowType = other->ElbowType;
    Angle = other->Angle;
    R_D = other->R_D;
    StoreLossValueUserOnly(other->LossValue(0));
    RestrictedArea = other->RestrictedArea;
    RestrictedAreaUnits = other->RestrictedAreaUnits;
    CopyBaseAreaFrom(*other);
    CopyLossMultipliersFrom(*other);
    CopyOptimizationData(*other);
  }
  EndLoading(saved);
}

std::span<const std::int16_t> CJctElbow::DataOriginGroups() const {
  static constexpr std::int16_t kGroups[] = {0, 2, 4, 3, 5, 6, 6, 7, 7, 7, 10, 8, 9, 9, 11};
  return kGroups;
}

std::string CJctElbow::RemoveNonCustomData(const std::string& text) const {
  // A user-specified K is custom data, so that text is returned whole; for types 0 to 2 field 5 is
  // cleared.
  if (ElbowType >= 3) return text;
  return CommonStrings::ClearDelimitedField(text, 5, 0);
}

void CJctElbow::MergeTypeSlots(ScenarioMerge& m) {
  MergeSlots(m, 1, 9);
  MergeDataSetSlot(m, 10);
  MergeOptimizationSlots(m, 11, 613);
}
