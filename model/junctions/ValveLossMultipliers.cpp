/*
 * Finds a valve's loss multiplier at a diameter in feet from a data set kept in its own diameter
 * unit. SetSet, CopyFrom and ParseFrom end by taking the unit factor anew, and FromDiameter scales
 * by it before it interpolates. Whoever changes the set's XUnits directly must call
 * SetDiamUnitFactor too. The multiplier in force is held apart from the table: a lookup does not
 * change it.
 */
#include "model/junctions/ValveLossMultipliers.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/JctRecordFields.h"

ValveLossMultipliers::ValveLossMultipliers() : set_(NewValveDataSet(2)) {}
ValveLossMultipliers::~ValveLossMultipliers() = default;

void ValveLossMultipliers::SetSet(std::shared_ptr<CRawDataSet> set) {
  set_ = std::move(set);
  SetDiamUnitFactor();
}

void ValveLossMultipliers::Add(float diam, float multiplier, float lossActual) {
  if (!set_) set_ = NewValveDataSet(2);
  // The point returned for column 1 is handed to the second call, so that the multiplier and the
  // actual loss go to the same diameter.
  const std::int16_t point = set_->AddXYData(diam, multiplier, 1, -2);
  set_->AddXYData(diam, lossActual, 2, point);
}

void ValveLossMultipliers::Clear(bool terminateObject) {
  current_ = 1.0f;
  if (terminateObject) {
    set_.reset();
    return;
  }
  if (!set_) set_ = NewValveDataSet(2);
  set_->ClearAllXYData();
  set_->ResetNumYGroups(2);
  set_->XUnits = "None";
  set_->SetYUnits(1, "None");
  set_->SetYUnits(2, "None");
}

void ValveLossMultipliers::SetDiamUnitFactor() {
  const std::string units = set_ ? set_->XUnits : std::string();
  diamUnitFactor_ = CommonStrings::IsTextSpecified(units) ? Units::FeetToLengthFactor(units) : 1.0f;
}

namespace {
// The sentinels FromDiameter gives and tests, taken once (every valve asks in every set-up).
const float kNotApplicable = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
const float kMissingThreshold = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing, true));
}  // namespace

float ValveLossMultipliers::FromDiameter(float diamFt) const {
  if (!set_) return kNotApplicable;
  const float y = set_->GetInterpolatedValue(diamUnitFactor_ * diamFt, 1, true);
  // Tested before the clamp below: the other way round, a negative missing value would come out as
  // a multiplier of 0.
  if (y < kMissingThreshold) return kNotApplicable;
  return y < 0.0f ? 0.0f : y;
}

void ValveLossMultipliers::Reset() {
  set_ = NewValveDataSet(2);
  current_ = 1.0f;
}

void ValveLossMultipliers::CopyFrom(const ValveLossMultipliers& other) {
  Clear(false);
  if (other.set_) set_->CopyMeFrom(*other.set_);
  SetDiamUnitFactor();
}

void ValveLossMultipliers::ParseFrom(const std::string& line, std::int32_t& position) {
  Clear(false);
  // Clear(false) has made sure that there is a set to read into.
  JctRecordFields::ReadTypeDataSet(*set_, line, position, "loss multiplier table");
  SetDiamUnitFactor();
}
