#include "model/curves/CRawDataSet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "files/READMOD.h"

namespace {

// A number field of a record line: "." as the decimal character whatever the region.
std::string NumberField(float value) { return CommonNumbers::NormalizeDecimalPoint(CommonNumbers::NumberToText(value)); }
std::string NumberField(std::int32_t value) { return CommonNumbers::NumberToText(value); }

bool IsValid(float y) { return !COMMON::IsSpecialValue(y) && std::isfinite(y); }

}  // namespace

CRawDataSet::CRawDataSet() : yUnits_(1), x_(1), y_(1) {}

std::string CRawDataSet::YUnits(int column) const {
  if (column < 1 || column > numYGroups_) return std::string();
  return yUnits_[static_cast<std::size_t>(column)];
}

void CRawDataSet::SetYUnits(int column, const std::string& units) {
  if (column < 1 || column > numYGroups_) return;
  yUnits_[static_cast<std::size_t>(column)] = units;
}

void CRawDataSet::ResetNumYGroups(std::int16_t groups) {
  if (groups < 0) groups = 0;
  numYGroups_ = groups;
  yUnits_.assign(static_cast<std::size_t>(groups) + 1, "None");
  yUnits_[0].clear();
  x_.assign(1, 0.0f);
  y_.assign(static_cast<std::size_t>(groups) + 1, std::vector<float>(1, 0.0f));
}

void CRawDataSet::AddDataPoint(float x, const std::vector<float>& ys) {
  x_.push_back(x);
  for (int g = 1; g <= numYGroups_; ++g) {
    const std::size_t i = static_cast<std::size_t>(g - 1);
    y_[static_cast<std::size_t>(g)].push_back(i < ys.size() ? ys[i] : 0.0f);
  }
}

float CRawDataSet::XValue(int point) const {
  if (point < 1 || point > NumDataPoints()) return 0.0f;
  return x_[static_cast<std::size_t>(point)];
}

float CRawDataSet::YValue(int point, int column) const {
  if (point < 1 || point > NumDataPoints() || column < 1 || column > numYGroups_) return 0.0f;
  return y_[static_cast<std::size_t>(column)][static_cast<std::size_t>(point)];
}

void CRawDataSet::ClearAllXYData() {
  x_.assign(1, 0.0f);
  for (auto& column : y_) column.assign(1, 0.0f);
}

void CRawDataSet::CopyMeFrom(const CRawDataSet& other) {
  if (&other == this) return;
  RefKey = other.RefKey;
  RefObjType = other.RefObjType;
  numYGroups_ = other.numYGroups_;
  xUnits_ = other.xUnits_;
  yUnits_ = other.yUnits_;
  x_ = other.x_;
  y_ = other.y_;
}

float CRawDataSet::GetMaxXValue() const {
  float m = 0.0f;
  for (int i = 1; i <= NumDataPoints(); ++i)
    if (i == 1 || x_[static_cast<std::size_t>(i)] > m) m = x_[static_cast<std::size_t>(i)];
  return m;
}

float CRawDataSet::GetInterpolatedValue(float x, std::int16_t column, bool allowExtrapolation, bool forceToNextHigher) {
  lastX_ = x;
  const float na = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  if (column < 1 || column > numYGroups_) return na;
  // The valid points of the column, in order of X.
  std::vector<std::pair<float, float>> pts;
  const auto& ys = y_[static_cast<std::size_t>(column)];
  for (int i = 1; i <= NumDataPoints(); ++i) {
    const float y = ys[static_cast<std::size_t>(i)];
    if (IsValid(y)) pts.emplace_back(x_[static_cast<std::size_t>(i)], y);
  }
  if (pts.empty()) return na;
  if (pts.size() == 1) return pts.front().second;
  std::stable_sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::size_t n = pts.size();
  if (x <= pts.front().first && !allowExtrapolation) return pts.front().second;
  if (x >= pts.back().first && !allowExtrapolation) return pts.back().second;
  std::size_t hi = 1;
  while (hi < n - 1 && x > pts[hi].first) ++hi;
  const auto& a = pts[hi - 1];
  const auto& b = pts[hi];
  if (forceToNextHigher && x > a.first && x <= b.first) return b.second;
  if (b.first == a.first) return b.second;
  const double t = (static_cast<double>(x) - a.first) / (static_cast<double>(b.first) - a.first);
  return static_cast<float>(a.second + t * (static_cast<double>(b.second) - a.second));
}

std::string CRawDataSet::BuildDataSetData(bool withRefKey) const {
  std::string s;
  if (withRefKey) s = RefKey + ",";
  s += NumberField(static_cast<std::int32_t>(numYGroups_));
  s += "," + NumberField(static_cast<std::int32_t>(NumDataPoints()));
  s += "," + xUnits_;
  for (int g = 1; g <= numYGroups_; ++g) s += "," + yUnits_[static_cast<std::size_t>(g)];
  for (int i = 1; i <= NumDataPoints(); ++i) {
    s += "," + NumberField(x_[static_cast<std::size_t>(i)]);
    for (int g = 1; g <= numYGroups_; ++g)
      s += "," + NumberField(y_[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)]);
  }
  return s;
}

bool CRawDataSet::ParseDataSetData(const std::string& text, std::int32_t& position, bool withRefKey) {
  std::int32_t pos = position;
  int status = 0;
  std::string key = RefKey;
  if (withRefKey) {
    READMOD::ReadNextTextField(text, pos, 0, key, status, true);
    if (status == 1) return false;
  }
  std::int16_t groups = 0;
  std::int16_t points = 0;
  READMOD::ReadNextIntegerField(text, pos, 0, groups, status);
  if (status != 0 || groups < 0) return false;
  READMOD::ReadNextIntegerField(text, pos, 0, points, status);
  if (status != 0 || points < 0) return false;
  std::string xUnits;
  READMOD::ReadNextTextField(text, pos, 0, xUnits, status, true);
  if (status == 1) return false;
  std::vector<std::string> yUnits(static_cast<std::size_t>(groups) + 1);
  for (int g = 1; g <= groups; ++g) {
    READMOD::ReadNextTextField(text, pos, 0, yUnits[static_cast<std::size_t>(g)], status, true);
    if (status == 1) return false;
  }
  std::vector<float> xs(static_cast<std::size_t>(points) + 1, 0.0f);
  std::vector<std::vector<float>> ys(static_cast<std::size_t>(groups) + 1,
                                     std::vector<float>(static_cast<std::size_t>(points) + 1, 0.0f));
  for (int i = 1; i <= points; ++i) {
    READMOD::ReadNextSingleField(text, pos, 0, xs[static_cast<std::size_t>(i)], status);
    if (status != 0) return false;
    for (int g = 1; g <= groups; ++g) {
      READMOD::ReadNextSingleField(text, pos, 0, ys[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)], status);
      if (status != 0) return false;
    }
  }
  if (withRefKey && RefKey == "None") RefKey = key;
  numYGroups_ = groups;
  xUnits_ = xUnits;
  yUnits_ = std::move(yUnits);
  x_ = std::move(xs);
  y_ = std::move(ys);
  position = pos;
  return true;
}
