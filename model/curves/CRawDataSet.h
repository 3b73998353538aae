#pragma once
// CRawDataSet: an X-Y data set: points with one X value and one value for each of the set's Y
// groups (columns, numbered from 1), unit texts for X and each Y group, a reference key and a
// reference object type. Owned by the object that holds it.
#include <cstdint>
#include <string>
#include <vector>

class CRawDataSet {
 public:
  CRawDataSet();

  std::string RefKey = "None";
  std::int16_t RefObjType = 0;

  std::int16_t NumYGroups() const { return numYGroups_; }
  std::int16_t NumDataPoints() const { return static_cast<std::int16_t>(x_.size() - 1); }
  const std::string& XUnits() const { return xUnits_; }
  std::string YUnits(int column) const;
  void SetXUnits(const std::string& units) { xUnits_ = units; }
  void SetYUnits(int column, const std::string& units);

  // Makes room for that many Y groups (units "None") and empties the data.
  void ResetNumYGroups(std::int16_t groups);
  // Appends a point; ys holds one value per Y group (missing values 0).
  void AddDataPoint(float x, const std::vector<float>& ys);
  float XValue(int point) const;
  float YValue(int point, int column) const;
  void ClearAllXYData();
  void CopyMeFrom(const CRawDataSet& other);
  float GetMaxXValue() const;

  // Linear interpolation of the Y column at X between the neighbouring points whose Y value is
  // valid (special result values passed over). With extrapolation the end segment is extended
  // beyond the data, otherwise the end value is returned; one valid point gives its value. A
  // column above the number of groups, or no valid point, gives the "N/A" special value.
  // forceToNextHigher takes the next higher point's value instead of interpolating.
  float GetInterpolatedValue(float x, std::int16_t column, bool allowExtrapolation, bool forceToNextHigher = false);
  float LastXUsed() const { return lastX_; }

  // The set as comma-separated fields: [reference key,] groups, points, X unit, each Y unit,
  // then each point's X and Y values.
  std::string BuildDataSetData(bool withRefKey) const;
  // Reads those fields from the 1-based position on and leaves the position after the last
  // field read. The key read is taken over only while the set's own key is "None". Stops
  // without change at the first field that cannot be read; false then.
  bool ParseDataSetData(const std::string& text, std::int32_t& position, bool withRefKey);

 private:
  std::int16_t numYGroups_ = 0;
  std::string xUnits_ = "None";
  std::vector<std::string> yUnits_;           // 1-based
  std::vector<float> x_;                      // 1-based
  std::vector<std::vector<float>> y_;         // [group][point], both 1-based
  float lastX_ = 0.0f;
};
