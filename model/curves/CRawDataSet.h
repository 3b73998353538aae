#pragma once
// CRawDataSet: the X-Y table of the model. One column of X values and one or more columns of Y
// values (the Y groups), each with its unit. Values are kept as the user typed them; on request
// a copy in solver units (and, for valve tables, a copy of the Y values as valve Cv) is built
// for the solver's lookups. Points and groups are 1-based; reads outside give 0 or empty text,
// writes outside are ignored.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class FlexGrid;
}

class CRawDataSet {
 public:
  CRawDataSet();

  // ---- public fields -------------------------------------------------------------------------
  std::string RefKey = "None";       // key in the data set register; "None" while unkeyed
  std::int16_t RefObjType = 0;       // kind of the referencing objects (1 junction)
  std::string XUnits;                // unit of the X column; unspecified means none
  std::int16_t TempObjIndex = 0;     // working copy: register index it came from, 0 for new
  float ActualXValueUsed = 0.0f;     // X at which the last user-unit lookup was evaluated
  float DeltaXSolver = 0.0f;
  float MaxXSolver = 0.0f;
  float MinXSolver = 0.0f;
  double LastSolverValue = 0.0;      // scratch value kept for callers between solver steps

  // ---- shape, units and editing --------------------------------------------------------------
  std::int16_t NumYGroups() const { return numGroups_; }
  std::int16_t NumDataPoints() const { return numPoints_; }
  void ResetNumYGroups(std::int16_t groups);
  std::string YUnits(std::int16_t group) const;
  void SetYUnits(std::int16_t group, const std::string& units);
  float XValue(std::int16_t point) const;
  float YValue(std::int16_t point, std::int16_t group) const;
  float XValueSolverUnits(std::int16_t point) const;
  float YValueSolverUnits(std::int16_t point, std::int16_t group) const;
  void ClearAllXYData();
  // placement: 0 append, -1 last point, -2 sorted insert, -3 reuse a close X or sorted insert,
  // k > 0 existing point k. Returns the point used (0 when k is outside the points).
  std::int16_t AddXYData(float x, float y, std::int16_t group, std::int16_t placement);
  bool RemoveRow(std::int16_t point);
  void MarkYDataEmpty(std::int16_t group);
  // Replaces all points with the numeric rows of a grid: X in xColumn, Y groups in the
  // numYColumns columns after it; sorted insertion when asked.
  void TransferDataFromGrid(const ui::FlexGrid& grid, std::int16_t xColumn, std::int16_t numYColumns,
                            bool sortData);
  // Writes the points into a grid handed over with a header row and one empty row: X in
  // column 1, group j in column j + 1, one empty row after the data.
  void LoadDataIntoGrid(ui::FlexGrid& grid) const;
  void CopyMeFrom(const CRawDataSet& other);
  bool HasDataChanged(const CRawDataSet& other) const;
  std::string DataList(std::int16_t group, bool leadingIndex, std::int16_t separatorCode,
                       bool usableOnly, bool solverValues, bool leadingSeparator) const;

  // ---- queries -------------------------------------------------------------------------------
  bool YDataExists(std::int16_t group) const;
  std::int16_t NumValidYDataPoints(std::int16_t group) const;
  bool YDataVaries(std::int16_t group) const;
  float GetMinXValue() const;
  float GetMaxXValue() const;
  float GetMinYValue(std::int16_t group) const;
  float GetMaxYValue(std::int16_t group) const;
  std::int32_t EndOfXDataRounded() const;
  float GetIndependentAtMaxValue(std::int16_t group) const;

  // ---- interpolation and integration ---------------------------------------------------------
  float GetInterpolatedValue(float x, std::int16_t group, bool allowExtrapolation,
                             bool forceToNextHighest = false);
  float GetIntegratedValue(float x1, float x2, std::int16_t group);
  void SetupArraysInSolverUnits(float baseAreaRatio = 0.0f, float steadyK = 0.0f);
  // Fills the Cv table from the solver-unit loss factors on the flow area of the pipe (a valve
  // passes its first connected pipe); call after SetupArraysInSolverUnits.
  void SetupArraysInCvUnits(std::int16_t pipeIndex);
  void AdjustXYSolver(std::int16_t point, float newX, float newY, std::int16_t group);
  float GetInterpolatedValueSolverUnits(float x, std::int16_t group, bool allowExtrapolation,
                                        std::int16_t& startHint, bool& extrapolated,
                                        bool valveWithKData = false) const;
  float GetInterpolatedXValueFromY(float y, std::int16_t group, bool allowExtrapolation,
                                   std::int16_t startHint = 0, bool valveWithKData = false) const;
  float GetVolumeAboveTotal(float x, std::int16_t group) const;
  float GetInterpolatedXValueFromVolume(float& x, float& volumeChange, std::int16_t group,
                                        bool allowExtrapolation = true,
                                        std::int16_t startHint = 0) const;

  // ---- references (object and scenario numbers) ----------------------------------------------
  std::int16_t NumRefObjects() const { return numRefs_; }
  std::int16_t AddRefObj(std::int16_t object, std::int16_t scenario, std::int16_t kind);
  void RemoveRefObj(std::int16_t object, std::int16_t scenario);
  void ClearAllReferences(std::int16_t scenario = 0);
  void DeleteAndShiftScenarioReferences(std::int16_t scenario);
  std::int16_t RefObject(std::int16_t entry) const;
  std::int16_t RefObjectScenarioNum(std::int16_t entry) const;
  std::int16_t NumRefObjsFromScenario(std::int16_t scenario) const;
  void PrintRawDataReferences() const {}

  // ---- record lines --------------------------------------------------------------------------
  std::string BuildDataSetData(bool withKey) const;
  // Reads a data set from the position of a record line. Counts beyond the limits below are
  // refused: the set keeps what it held, the position moves past the end of the line (the
  // rest of the record is not read as anything) and the result is false, ReadError() saying why.
  // A point field that holds no number ends the reading there (the result stays true);
  // BadFieldStart() then gives where that field starts in the line, else 0.
  bool ParseDataSetData(const std::string& line, std::int32_t& position, bool readKey);
  std::int32_t BadFieldStart() const { return badFieldStart_; }
  std::string BuildDataSetReference(bool includedScenariosOnly) const;
  void ParseDataSetReferences(const std::string& line, std::int32_t& position);
  const std::string& ReadError() const { return readError_; }
  // Limits of a set read from a record: Y groups, and points (a 16-bit count walked by 16-bit loops).
  static constexpr std::int16_t kMaxYGroups = 100;
  static constexpr std::int16_t kMaxDataPoints = 32766;

  // The value that marks an empty entry (special value kind 3, stored as a single).
  static float EmptyMark();
  // True when a Y value is usable: above the kind-0 special value.
  static bool IsUsable(float value);

 private:
  bool GroupExists(std::int16_t group) const { return group >= 1 && group <= numGroups_; }
  bool PointExists(std::int16_t point) const { return point >= 1 && point <= numPoints_; }
  std::int16_t InsertPointAt(std::int16_t point);
  // Finds the lower (L) and upper (U) points around a value; both 0 when not found.
  // Returns true when the value lies inside [L, U].
  struct Bracket {
    std::int16_t lower = 0;
    std::int16_t upper = 0;
    bool inside = false;
  };
  template <class UsableFn, class AtOrBeyondFn>
  Bracket FindBracket(std::int16_t start, UsableFn usable, AtOrBeyondFn atOrBeyond) const;
  float VolumeAt(float h) const;  // tank table volume at height h, solver units
  float HeightForVolume(float volume, std::int16_t lower, std::int16_t upper) const;

  std::int16_t numGroups_ = 1;
  std::int16_t numPoints_ = 0;
  std::string readError_;
  std::int32_t badFieldStart_ = 0;
  std::vector<std::string> yUnits_;            // [group], slot 0 unused
  std::vector<float> x_;                       // [point]
  std::vector<std::vector<float>> y_;          // [group][point]
  std::vector<float> xSolver_;
  std::vector<std::vector<float>> ySolver_;
  std::vector<std::vector<float>> cv_;
  std::int16_t numRefs_ = 0;
  std::vector<std::int16_t> refObjects_;      // [entry]
  std::vector<std::int16_t> refScenarios_;    // [entry]
};
