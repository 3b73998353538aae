/*
 * Holds X-Y points in parallel lists, converts them to and from record text, and keeps a list of
 * distinct object tags that share one type. Callers count points, groups and references from 1,
 * while the vectors count from 0. Parsing and copying build each point the same way: AddXYData
 * first appends it with its group 1 value, then fills the further groups of that last point.
 * Setting the group count blanks the units and Y values, so it has to come before either is filled
 * in.
 */
#include "convert/CRawDataSet.h"

#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt {

// One empty units entry matches the starting group count of 1; yUnits_ must keep one entry per
// group because YUnits and SetYUnits check only against numYGroups_.
CRawDataSet::CRawDataSet() : yUnits_(1) {}

void CRawDataSet::CopyMeFrom(const CRawDataSet& other) {
  RefKey = other.RefKey;
  RefObjType = other.RefObjType;
  TempObjIndex = other.TempObjIndex;
  // The old points go first, so that the appended copies start at point 1.
  ClearAllXYData();
  ResetNumYGroups(other.numYGroups_);
  XUnits = other.XUnits;
  for (int g = 1; g <= numYGroups_; ++g) SetYUnits(g, other.YUnits(g));
  for (int i = 1; i <= other.NumDataPoints(); ++i) {
    AddXYData(other.XValue(i), other.YValue(i, 1), 1, 0);
    for (int g = 2; g <= numYGroups_; ++g) AddXYData(other.XValue(i), other.YValue(i, g), static_cast<std::int16_t>(g), -1);
  }
  refs_.clear();
  for (std::int16_t tag : other.refs_) AddRefObj(tag, other.RefObjType);
}

void CRawDataSet::RemoveRefObj(std::int16_t tag) {
  for (auto it = refs_.begin(); it != refs_.end(); ++it)
    if (*it == tag) {
      // AddRefObj keeps tags distinct, so one erase is enough. The erase also invalidates the
      // iterator, so the loop must end here.
      refs_.erase(it);
      return;
    }
}

// Returns the 1-based place of the tag, or 0 when it is refused. The first reference fixes the
// type and later ones must match it. With tags 4 and 9 held, adding 9 again with the same type
// returns 2 and stores nothing.
std::int16_t CRawDataSet::AddRefObj(std::int16_t tag, std::int16_t type) {
  if (refs_.empty())
    RefObjType = type;
  else if (type != RefObjType)
    return 0;
  for (std::size_t i = 0; i < refs_.size(); ++i)
    if (refs_[i] == tag) return static_cast<std::int16_t>(i + 1);
  if (refs_.size() >= 32767) return 0;
  refs_.push_back(tag);
  return static_cast<std::int16_t>(refs_.size());
}

std::int16_t CRawDataSet::AddXYData(float x, float y, std::int16_t column, std::int16_t addTo) {
  std::size_t target = 0;
  if (addTo == 0) {
    // Point counts are handed out as 16-bit integers, so the list stops at 32767.
    if (x_.size() >= 32767) return 0;
    x_.push_back(0.0f);
    y_.emplace_back(static_cast<std::size_t>(numYGroups_), 0.0f);
    target = x_.size();
  } else if (addTo == -1) {
    target = x_.size();
  } else if (addTo > 0) {
    target = static_cast<std::size_t>(addTo);
  }
  // Also turns away -1 on an empty set, where the target is 0, and values below -1, which leave it
  // at 0.
  if (target < 1 || target > x_.size()) return 0;
  // X is replaced even when the column is out of range. With two groups, (2, 7) to column 1 with
  // addTo 0, then (2, 9) to column 2 with addTo -1, gives one point with X 2 and Y values 7 and 9.
  x_[target - 1] = x;
  if (column >= 1 && column <= numYGroups_) {
    auto& row = y_[target - 1];
    if (row.size() < static_cast<std::size_t>(numYGroups_)) row.resize(static_cast<std::size_t>(numYGroups_), 0.0f);
    row[static_cast<std::size_t>(column - 1)] = y;
  }
  return 0;
}

std::int16_t CRawDataSet::RefObject(int index) const {
  return index >= 1 && index <= NumRefObjects() ? refs_[static_cast<std::size_t>(index - 1)] : 0;
}

// Keeps the points and their X values, but sets every Y value to 0 and every group unit to empty,
// even when the count stays the same.
void CRawDataSet::ResetNumYGroups(std::int16_t groups) {
  numYGroups_ = groups < 0 ? 0 : groups;
  yUnits_.assign(static_cast<std::size_t>(numYGroups_), std::string());
  for (auto& row : y_) row.assign(static_cast<std::size_t>(numYGroups_), 0.0f);
}

std::string CRawDataSet::YUnits(int column) const {
  return column >= 1 && column <= numYGroups_ ? yUnits_[static_cast<std::size_t>(column - 1)] : std::string();
}

void CRawDataSet::SetYUnits(int column, const std::string& units) {
  if (column >= 1 && column <= numYGroups_) yUnits_[static_cast<std::size_t>(column - 1)] = units;
}

float CRawDataSet::YValue(int index, int column) const {
  if (index < 1 || index > NumDataPoints() || column < 1 || column > numYGroups_) return 0.0f;
  const auto& row = y_[static_cast<std::size_t>(index - 1)];
  return static_cast<std::size_t>(column) <= row.size() ? row[static_cast<std::size_t>(column - 1)] : 0.0f;
}

float CRawDataSet::XValue(int index) const {
  return index >= 1 && index <= NumDataPoints() ? x_[static_cast<std::size_t>(index - 1)] : 0.0f;
}

void CRawDataSet::ParseDataSetData(const std::string& wholeLine, std::int32_t& position, bool readRefKeyInfo) {
  using namespace READMOD;
  std::int16_t status = 0;
  if (readRefKeyInfo) {
    std::string key;
    ReadTextField(wholeLine, position, kDelimList, key, status);
    if (status != 0) return;
    // A key already set wins; the one in the text is then read just to move past it.
    if (RefKey == "None") RefKey = key;
  } else {
    RefKey = "None";
  }
  std::int16_t groups = 0, points = 0;
  ReadIntegerField(wholeLine, position, kDelimList, groups, status);
  if (status != 0 || groups < 0) return;
  ReadIntegerField(wholeLine, position, kDelimList, points, status);
  if (status != 0) return;
  // Points already held stay, with their Y values zeroed, and the parsed points follow them. Call
  // ClearAllXYData first to get the parsed points alone.
  ResetNumYGroups(groups);
  ReadTextField(wholeLine, position, kDelimList, XUnits, status);
  for (int g = 1; g <= groups; ++g) {
    std::string units;
    ReadTextField(wholeLine, position, kDelimList, units, status);
    if (status == 0) SetYUnits(g, units);
  }
  for (int i = 1; i <= points; ++i) {
    float x = 0.0f, y = 0.0f;
    std::int16_t sx = 0, sy = 0;
    ReadSingleField(wholeLine, position, kDelimList, x, sx);
    if (sx != 0) return;
    ReadSingleField(wholeLine, position, kDelimList, y, sy);
    if (sy != 0) return;
    AddXYData(x, y, 1, 0);
    for (int g = 2; g <= groups; ++g) {
      float yg = 0.0f;
      ReadSingleField(wholeLine, position, kDelimList, yg, status);
      // The point is already stored by now. If group 3 of 3 fails, it stays with its first two Y
      // values and 0 for the third, and parsing ends.
      if (status != 0) return;
      AddXYData(x, yg, static_cast<std::int16_t>(g), -1);
    }
  }
}

std::string CRawDataSet::BuildDataSetData(bool addRefKeyInfo) const {
  namespace CN = CommonNumbers;
  const std::string& sep = ListSeparator;
  // Without the key the text begins with the separator. With the key, 2 groups and 3 points, it
  // has 4 + 2 + 3 * 3 = 15 fields.
  std::string text = addRefKeyInfo ? RefKey : std::string();
  text += sep + std::to_string(numYGroups_) + sep + std::to_string(NumDataPoints()) + sep + XUnits;
  for (int g = 1; g <= numYGroups_; ++g) text += sep + YUnits(g);
  for (int i = 1; i <= NumDataPoints(); ++i) {
    text += sep + CN::RecordNumber(XValue(i));
    for (int g = 1; g <= numYGroups_; ++g) text += sep + CN::RecordNumber(YValue(i, g));
  }
  return text;
}

// Values are compared exactly, with no tolerance; the key, object type and references play no
// part.
bool CRawDataSet::HasDataChanged(const CRawDataSet& other) const {
  if (other.NumDataPoints() != NumDataPoints() || other.XUnits != XUnits) return true;
  for (int g = 1; g <= numYGroups_; ++g)
    if (YUnits(g) != other.YUnits(g)) return true;
  for (int i = 1; i <= NumDataPoints(); ++i) {
    if (XValue(i) != other.XValue(i)) return true;
    for (int g = 1; g <= numYGroups_; ++g)
      if (YValue(i, g) != other.YValue(i, g)) return true;
  }
  return false;
}

void CRawDataSet::ClearAllXYData() {
  x_.clear();
  y_.clear();
  yUnits_.assign(static_cast<std::size_t>(numYGroups_), std::string());
}

void CRawDataSet::MarkYDataEmpty(int column) {
  if (column < 1 || column > numYGroups_) return;
  const auto empty = static_cast<float>(Convert::SpecialValue(3, false));
  // Passing the point's own X back leaves it unchanged while the column is overwritten.
  for (std::size_t i = 0; i < x_.size(); ++i) AddXYData(x_[i], empty, static_cast<std::int16_t>(column), static_cast<std::int16_t>(i + 1));
}

}  // namespace cvt
