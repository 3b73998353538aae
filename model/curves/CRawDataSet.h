#pragma once
// CRawDataSet: an X-Y table, one X column and one or more Y groups, each column with its unit.
// Values are kept as entered; SetupArraysInSolverUnits prepares a second copy in base units
// that the solver-unit lookups interpolate. Points and groups are 1-based.
#include <cstdint>
#include <string>
#include <vector>

class CRawDataSet {
 public:
  CRawDataSet();

  std::string RefKey = "None";  // key in the model's register; "None" while it has none
  std::string XUnits;

  std::int16_t NumYGroups() const { return numYGroups_; }
  std::int16_t NumDataPoints() const { return static_cast<std::int16_t>(x_.size()); }

  // Makes the Y units and Y values anew for groups 1..n (values of existing points become the
  // empty mark).
  void ResetNumYGroups(std::int16_t groups);
  std::string YUnits(std::int16_t group) const;
  void SetYUnits(std::int16_t group, const std::string& units);
  float XValue(std::int16_t point) const;
  float YValue(std::int16_t point, std::int16_t group) const;
  float XValueSolverUnits(std::int16_t point) const;
  float YValueSolverUnits(std::int16_t point, std::int16_t group) const;

  // Stores y in a group of a point: placement 0 appends a new point, -1 uses the last point,
  // k > 0 point k. Returns the point used (0 when none could be).
  std::int16_t AddXYData(float x, float y, std::int16_t group, std::int16_t placement);
  void ClearAllXYData();
  void CopyMeFrom(const CRawDataSet& other);
  // False only when both hold the same points, X unit, Y units and values (exact).
  bool HasDataChanged(const CRawDataSet& other) const;

  // The data record: [key], groups, points, X unit, the Y units, then X and the Y values of
  // each point; without the key the record begins with "," (appended to another record).
  std::string BuildDataSetData(bool withKey) const;
  // Reads a data record from position (1-based, advanced) into this set; stops at the first
  // field that cannot be read, keeping what was read.
  void ParseDataSetData(const std::string& record, std::int32_t& position, bool readKey);

  // Fills the solver-unit copy: X and every usable Y converted to the base unit of its unit's
  // family; a positive area ratio divides the Y factor by its square, a positive steady K
  // multiplies it.
  void SetupArraysInSolverUnits(float baseAreaRatio = -1.0f, float steadyK = -1.0f);
  // Y of a group at x in solver units, linear between the points around x; outside the table
  // extrapolated along the end segment when allowed, else the end value. hint: the point to
  // start from (in and out); extrapolated is set (never cleared) when x lay outside.
  float GetInterpolatedValueSolverUnits(float x, std::int16_t group, bool allowExtrapolation,
                                        std::int16_t& hint, bool& extrapolated) const;

  static float EmptyMark();

 private:
  std::int16_t numYGroups_ = 1;
  std::vector<std::string> yUnits_;           // groups 1..G, slot 0 unused
  std::vector<float> x_;                      // points, 0-based storage
  std::vector<std::vector<float>> y_;         // [point][group-1]
  std::vector<float> xSolver_;
  std::vector<std::vector<float>> ySolver_;
};
