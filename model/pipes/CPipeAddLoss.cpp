// A pipe's fittings list and its loss string.
#include "model/pipes/CPipeAddLoss.h"

#include <cmath>
#include <cstdlib>

#include "app/GLOBAL.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeText.h"

namespace {

// Reads the next delimited field of text (delimiter d) from the 0-based offset.
std::string NextField(const std::string& text, std::size_t& offset, char d) {
  if (offset >= text.size()) {
    offset = text.size() + 1;
    return "";
  }
  const std::size_t end = text.find(d, offset);
  const std::size_t stop = end == std::string::npos ? text.size() : end;
  std::string field = text.substr(offset, stop - offset);
  offset = end == std::string::npos ? text.size() + 1 : end + 1;
  return field;
}

bool ParseLong(const std::string& text, std::int32_t& value) {
  const std::string t = PipeText::Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  if (*end != '\0') return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

float ParseReal(const std::string& text) {
  return static_cast<float>(std::strtod(PipeText::Trim(text).c_str(), nullptr));
}

}  // namespace

std::int32_t CPipeAddLoss::CategoryOfID(std::int32_t id) {
  if (id < 100000) return 0;
  if (id >= 800000) return 6;
  return id / 100000;
}

void CPipeAddLoss::ReadLossStringEntry(std::int32_t& position, const std::string& lossString,
                                       std::int32_t& category, std::int32_t& id,
                                       std::int16_t& quantity, float& angle, float& areaRatio,
                                       std::int32_t& lossIndex) {
  id = -1;
  angle = 0.0f;
  areaRatio = 0.0f;
  if (position < 1) position = 1;
  if (position > static_cast<std::int32_t>(lossString.size())) return;
  std::size_t offset = static_cast<std::size_t>(position - 1);
  const std::string entry = PipeText::Trim(NextField(lossString, offset, ' '));
  position = static_cast<std::int32_t>(offset) + 1;
  if (entry.empty()) return;
  std::size_t at = 0;
  std::int32_t readID = -1;
  if (!ParseLong(NextField(entry, at, ':'), readID)) return;
  std::int32_t count = 0;
  ParseLong(NextField(entry, at, ':'), count);
  id = readID;
  quantity = static_cast<std::int16_t>(count);
  category = CategoryOfID(id);
  if (category == 0) {
    angle = ParseReal(NextField(entry, at, ':'));
    areaRatio = ParseReal(NextField(entry, at, ':'));
    lossIndex = 0;
  } else {
    lossIndex = LibraryIndexOfID(id);
  }
}

std::int16_t CPipeAddLoss::FindLossByID(std::int32_t id) const {
  for (std::int16_t i = 1; i <= numAddLosses_; ++i)
    if (id_[i] == id) return i;
  return 0;
}

void CPipeAddLoss::AddNewLoss(std::int32_t localCat, std::int32_t localID,
                              std::int16_t localQuantity, float localAngle, float localAreaRatio,
                              std::int32_t localLossIndex) {
  const bool areaChange = localCat == 0 && localID != kAdditionalKID;
  std::int16_t n = areaChange ? 0 : FindLossByID(localID);
  if (n == 0) {
    ++numAddLosses_;
    n = numAddLosses_;
    category_.push_back(0);
    id_.push_back(0);
    lossIndex_.push_back(0);
    quantity_.push_back(0);
    angle_.push_back(0.0f);
    areaRatio_.push_back(0.0f);
    storedK_.push_back(-1.0f);
    dynamic_.push_back(false);
  }
  category_[n] = localCat;
  id_[n] = localID;
  if (localCat == 0 && localID == kAdditionalKID) {
    quantity_[n] = 1;
    angle_[n] += localAngle;  // additional K values add up
  } else {
    quantity_[n] = static_cast<std::int16_t>(quantity_[n] + localQuantity);
    angle_[n] = localAngle;
  }
  areaRatio_[n] = localAreaRatio;
  lossIndex_[n] = localLossIndex;
  storedK_[n] = -1.0f;
  dynamic_[n] = false;
  if (localCat >= 1 && localCat <= 7 && localLossIndex > 0)
    dynamic_[n] = LibraryItemIsDynamic(localLossIndex);
  if (localCat == 0 && localID == kAdditionalKID && localAreaRatio == -1.0f)
    storedK_[n] = angle_[n];
}

bool CPipeAddLoss::AreAllLossesStatic() const {
  for (std::int16_t i = 1; i <= numAddLosses_; ++i)
    if (dynamic_[i]) return false;
  return true;
}

std::string CPipeAddLoss::BuildLossString() const {
  std::string s;
  for (std::int16_t i = 1; i <= numAddLosses_; ++i) {
    if (!s.empty()) s += " ";
    s += std::to_string(id_[i]) + ":" + std::to_string(quantity_[i]);
    if (category_[i] == 0)
      s += ":" + PipeText::SingleText(angle_[i]) + ":" + PipeText::SingleText(areaRatio_[i]);
  }
  return s;
}

float CPipeAddLoss::CalcSpecialAddLoss(std::int16_t entry) const {
  if (!InRange(entry)) return 0.0f;
  const std::int16_t angle = static_cast<std::int16_t>(std::nearbyint(angle_[entry]));
  const float r = areaRatio_[entry];
  switch (id_[entry]) {
    case 1: case 2:
      return PIPEMod::GetAreaChangeLossFactor(static_cast<std::int16_t>(id_[entry]), angle, r) *
             quantity_[entry];
    case 3: case 4:
      if (r == 0.0f) return 0.0f;
      return PIPEMod::GetAreaChangeLossFactor(static_cast<std::int16_t>(id_[entry]), angle, r) /
             (r * r) * quantity_[entry];
    case kAdditionalKID:
      return angle_[entry];
    default:
      return 0.0f;
  }
}

float CPipeAddLoss::CalcTotalK(bool calcDynamicLossesOnly, std::int16_t pipeIndex,
                               double inputPipeDia, double inputPipeFlow) {
  if (AllKsAreSet && calcDynamicLossesOnly) return staticTotal_;
  if (!calcDynamicLossesOnly) staticTotal_ = 0.0f;
  double d = inputPipeDia;
  if (pipeIndex != -1) {
    d = 0.0;
    if (pipeIndex >= 0 && pipeIndex < static_cast<std::int16_t>(GLOBAL::PipeList.size()) &&
        GLOBAL::PipeList[pipeIndex]) {
      const CPipe& pipe = *GLOBAL::PipeList[pipeIndex];
      d = pipe.IDFeet(1);
      if (d == 0.0) d = pipe.IDFeet(0);
    }
  }
  float total = 0.0f;
  bool dynamicMet = false;
  for (std::int16_t i = 1; i <= numAddLosses_; ++i) {
    if (calcDynamicLossesOnly && !dynamic_[i]) continue;
    float k = 0.0f;
    if (category_[i] == 0) {
      k = CalcSpecialAddLoss(i);
    } else if (lossIndex_[i] > 0) {
      k = LibraryItemK(lossIndex_[i], d, inputPipeFlow) * quantity_[i];
      if (k < 0.0f) k = 0.0f;
    }
    if (dynamic_[i])
      dynamicMet = true;
    else
      staticTotal_ += k;
    total += k;
  }
  if (calcDynamicLossesOnly)
    total += staticTotal_;
  else
    AllKsAreSet = !dynamicMet;
  return total;
}

std::int32_t CPipeAddLoss::LossCategory(std::int16_t e) const { return InRange(e) ? category_[e] : 0; }
std::int32_t CPipeAddLoss::LossID(std::int16_t e) const { return InRange(e) ? id_[e] : 0; }
std::int16_t CPipeAddLoss::Quantity(std::int16_t e) const { return InRange(e) ? quantity_[e] : 0; }
float CPipeAddLoss::Angle(std::int16_t e) const { return InRange(e) ? angle_[e] : 0.0f; }
std::int32_t CPipeAddLoss::LossIndex(std::int16_t e) const { return InRange(e) ? lossIndex_[e] : 0; }
float CPipeAddLoss::AreaRatio(std::int16_t e) const { return InRange(e) ? areaRatio_[e] : 0.0f; }

void CPipeAddLoss::ClearLosses() {
  numAddLosses_ = 0;
  category_.assign(1, 0);
  id_.assign(1, 0);
  lossIndex_.assign(1, 0);
  quantity_.assign(1, 0);
  angle_.assign(1, 0.0f);
  areaRatio_.assign(1, 0.0f);
  storedK_.assign(1, 0.0f);
  dynamic_.assign(1, false);
}

void CPipeAddLoss::ParseLossString(const std::string& lossString, bool addToExisting) {
  if (!addToExisting) ClearLosses();
  if (!PipeText::IsSpecified(lossString)) return;
  std::int32_t position = 1;
  for (;;) {
    std::int32_t category = 0, id = -1, lossIndex = 0;
    std::int16_t quantity = 0;
    float angle = 0.0f, areaRatio = 0.0f;
    ReadLossStringEntry(position, lossString, category, id, quantity, angle, areaRatio, lossIndex);
    if (id < 0) break;
    AddNewLoss(category, id, quantity, angle, areaRatio, lossIndex);
  }
}

void CPipeAddLoss::RemoveLoss(std::int16_t entry) {
  if (!InRange(entry)) return;
  category_.erase(category_.begin() + entry);
  id_.erase(id_.begin() + entry);
  lossIndex_.erase(lossIndex_.begin() + entry);
  quantity_.erase(quantity_.begin() + entry);
  angle_.erase(angle_.begin() + entry);
  areaRatio_.erase(areaRatio_.begin() + entry);
  storedK_.erase(storedK_.begin() + entry);
  dynamic_.erase(dynamic_.begin() + entry);
  --numAddLosses_;
}
