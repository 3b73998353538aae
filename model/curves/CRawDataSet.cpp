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

// A point whose value is absent (a special result or the missing value) is passed over.
bool IsValid(float y) { return COMMON::IsValuePresent(y) && std::isfinite(y); }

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
  // One pass over the valid points, in any order: the neighbours of x, and the two lowest and
  // two highest points for the end segments.
  struct P {
    float x = 0.0f, y = 0.0f;
    bool set = false;
  };
  P below, above, low1, low2, high1, high2;
  int count = 0;
  const auto& ys = y_[static_cast<std::size_t>(column)];
  for (int i = 1; i <= NumDataPoints(); ++i) {
    const float px = x_[static_cast<std::size_t>(i)];
    const float py = ys[static_cast<std::size_t>(i)];
    if (!IsValid(py)) continue;
    ++count;
    const P p{px, py, true};
    if (px <= x && (!below.set || px >= below.x)) below = p;
    if (px > x && (!above.set || px < above.x)) above = p;
    if (!low1.set || px < low1.x) {
      low2 = low1;
      low1 = p;
    } else if (!low2.set || px < low2.x) {
      low2 = p;
    }
    if (!high1.set || px >= high1.x) {
      high2 = high1;
      high1 = p;
    } else if (!high2.set || px > high2.x) {
      high2 = p;
    }
  }
  if (count == 0) return na;
  if (count == 1) return low1.y;
  auto line = [x](const P& a, const P& b) {
    if (b.x == a.x) return b.y;
    const double t = (static_cast<double>(x) - a.x) / (static_cast<double>(b.x) - a.x);
    return static_cast<float>(a.y + t * (static_cast<double>(b.y) - a.y));
  };
  if (below.set && above.set) {
    if (below.x == x) return below.y;
    if (forceToNextHigher) return above.y;
    return line(below, above);
  }
  if (above.set) return allowExtrapolation ? line(low1, low2) : low1.y;  // x below the data
  if (high1.x == x || !allowExtrapolation) return high1.y;             // x at or above the data
  return line(high2, high1);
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
