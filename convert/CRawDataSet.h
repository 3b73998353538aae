#pragma once
// The converter's X-Y data set: points of one X value and one or more Y values (the Y groups),
// the units of X and of each group, the key that names the set, and the tags of the objects that
// refer to it. Its text is key, group count, point count, X units, the group units, then per
// point X and its Y values, separated by the list separator.
#include <cstdint>
#include <string>
#include <vector>

namespace cvt {

class CRawDataSet {
 public:
  CRawDataSet();

  std::string RefKey = "None";
  std::int16_t RefObjType = 0;
  std::string XUnits;
  std::int16_t TempObjIndex = 0;

  void CopyMeFrom(const CRawDataSet& other);
  std::int16_t NumDataPoints() const { return static_cast<std::int16_t>(x_.size()); }
  std::int16_t NumYGroups() const { return numYGroups_; }
  std::int16_t NumRefObjects() const { return static_cast<std::int16_t>(refs_.size()); }
  void RemoveRefObj(std::int16_t tag);
  std::int16_t AddRefObj(std::int16_t tag, std::int16_t type);
  // addTo 0 appends a point, -1 targets the last point, n > 0 point n.
  std::int16_t AddXYData(float x, float y, std::int16_t column, std::int16_t addTo);
  std::int16_t RefObject(int index) const;
  void ResetNumYGroups(std::int16_t groups);
  std::string YUnits(int column) const;
  void SetYUnits(int column, const std::string& units);
  float YValue(int index, int column) const;
  float XValue(int index) const;
  void ParseDataSetData(const std::string& wholeLine, std::int32_t& position, bool readRefKeyInfo);
  std::string BuildDataSetData(bool addRefKeyInfo) const;
  bool HasDataChanged(const CRawDataSet& other) const;
  void ClearAllXYData();
  void ClearAllReferences() { refs_.clear(); }
  void MarkYDataEmpty(int column);

 private:
  std::int16_t numYGroups_ = 1;
  std::vector<std::string> yUnits_;       // group g at g - 1
  std::vector<float> x_;                  // point i at i - 1
  std::vector<std::vector<float>> y_;     // [point - 1][group - 1]
  std::vector<std::int16_t> refs_;
};

}  // namespace cvt
