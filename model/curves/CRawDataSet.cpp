/*
 * Holds one X-Y table, with several Y groups over shared X points, plus the list of objects and
 * scenarios that use it. Points and groups count from 1, and slot 0 of the vectors is filler. Data
 * come in from a record line, a grid or another set through AddXYData and stay in the set's own
 * units. SetupArraysInSolverUnits derives the base unit tables from them, and SetupArraysInCvUnits
 * then derives the Cv table. The solver and tank lookups read those derived tables, which later
 * edits of points do not refresh, so the setup has to run again after a change.
 */
#include "model/curves/CRawDataSet.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/SOLVMOD_Model.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordText.h"
#include "platform/ui/Grid.h"

#include <cmath>

namespace {

constexpr float kCloseRatio = 0.99999f;

std::string SingleToRecordText(float value) { return JctRecordText::Number(value); }

std::string IntToText(int value) { return std::to_string(value); }

}  // namespace

// Stands in a Y slot that has no value. New columns and newly inserted points start with it, so a
// group that gets no value at a point stays recognisable there.
float CRawDataSet::EmptyMark() {
  return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
}

// A threshold test, not a comparison with one mark: whatever is not above the missing value is
// unusable, and NaN fails as well.
bool CRawDataSet::IsUsable(float value) {
  return value > static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing));
}

CRawDataSet::CRawDataSet() { ResetNumYGroups(1); }

// ---- shape, units and editing -------------------------------------------------------------------

void CRawDataSet::ResetNumYGroups(std::int16_t groups) {
  // Changes the shape and drops the Y values and Y units, while the points and their X values
  // stay. The columns are sized from numPoints_, so a caller that wants an empty set must zero
  // that count first, as CopyMeFrom does.
  if (groups < 0) groups = 0;
  numGroups_ = groups;
  yUnits_.assign(static_cast<std::size_t>(groups) + 1, std::string());
  // Each group's column is filled in place, keeping the storage a column already has.
  y_.resize(static_cast<std::size_t>(groups) + 1);
  for (std::vector<float>& column : y_) column.assign(static_cast<std::size_t>(numPoints_) + 1, EmptyMark());
  // The derived tables are laid out by group, so they cannot outlive a change in the number of
  // groups.
  ySolver_.clear();
  cv_.clear();
}

std::string CRawDataSet::YUnits(std::int16_t group) const {
  return GroupExists(group) ? yUnits_[group] : std::string();
}

void CRawDataSet::SetYUnits(std::int16_t group, const std::string& units) {
  if (GroupExists(group)) yUnits_[group] = units;
}

// An index outside 1..numPoints_ gives 0, which looks the same as a stored zero; a caller that has
// to tell them apart must check the index itself.
float CRawDataSet::XValue(std::int16_t point) const { return PointExists(point) ? x_[point] : 0.0f; }

float CRawDataSet::YValue(std::int16_t point, std::int16_t group) const {
  return PointExists(point) && GroupExists(group) ? y_[group][point] : 0.0f;
}

// Bounded by the size of the solver table, not by numPoints_. Until SetupArraysInSolverUnits has
// run, or for points added since, the result is 0.
float CRawDataSet::XValueSolverUnits(std::int16_t point) const {
  return point >= 1 && static_cast<std::size_t>(point) < xSolver_.size() ? xSolver_[point] : 0.0f;
}

float CRawDataSet::YValueSolverUnits(std::int16_t point, std::int16_t group) const {
  if (group < 1 || static_cast<std::size_t>(group) >= ySolver_.size()) return 0.0f;
  const auto& column = ySolver_[group];
  return point >= 1 && static_cast<std::size_t>(point) < column.size() ? column[point] : 0.0f;
}

// Empties the points, the Y units and the derived tables. The number of Y groups, the key and the
// references stay, so the junctions listed still belong to the set.
void CRawDataSet::ClearAllXYData() {
  numPoints_ = 0;
  x_.assign(1, 0.0f);
  for (auto& column : y_) column.assign(1, EmptyMark());
  for (auto& units : yUnits_) units.clear();
  xSolver_.clear();
  ySolver_.clear();
  cv_.clear();
}

// Opens a slot at point, which must lie in 1..numPoints_ + 1, and moves later points up by one in
// X and in the Y groups together. The caller fills in X. The solver and Cv tables are not shifted.
std::int16_t CRawDataSet::InsertPointAt(std::int16_t point) {
  // The insert position can be numPoints_ + 1, so the vector needs at least numPoints_ + 1
  // entries, filler included, for the iterator to be valid.
  if (x_.size() < static_cast<std::size_t>(numPoints_) + 1) x_.resize(static_cast<std::size_t>(numPoints_) + 1, 0.0f);
  x_.insert(x_.begin() + point, 0.0f);
  for (std::int16_t g = 1; g <= numGroups_; ++g) {
    auto& column = y_[g];
    if (column.size() < static_cast<std::size_t>(numPoints_) + 1) column.resize(static_cast<std::size_t>(numPoints_) + 1, EmptyMark());
    column.insert(column.begin() + point, EmptyMark());
  }
  ++numPoints_;
  return point;
}

// Stores one X and one Y and returns the point's index, or 0 when nothing was stored. Placement 0
// appends, -1 rewrites the last point, -2 inserts in X order, -3 reuses a point with a close X or
// else inserts in order, and a positive number rewrites that point. To fill several groups of one
// point, add the first group, then pass the returned index for the others.
std::int16_t CRawDataSet::AddXYData(float x, float y, std::int16_t group, std::int16_t placement) {
  std::int16_t point = 0;
  if (placement == 0) {
    point = InsertPointAt(static_cast<std::int16_t>(numPoints_ + 1));
  } else if (placement == -1) {
    point = numPoints_;
  } else if (placement == -2) {
    // Scans from the end, so a new point goes behind existing ones with the same X: adding 2 to X
    // values 1, 2, 2, 3 gives after = 3 and the new point becomes number 4. Equal X values thus
    // keep their order of entry, which matters for a step in the curve.
    std::int16_t after = 0;
    for (std::int16_t i = numPoints_; i >= 1; --i) {
      if (x_[i] <= x) {
        after = i;
        break;
      }
    }
    point = InsertPointAt(static_cast<std::int16_t>(after + 1));
  } else if (placement == -3) {
    std::int16_t after = 0;
    for (std::int16_t i = numPoints_; i >= 1; --i) {
      // The closeness test comes before the smaller-than test; otherwise a point lying just below
      // x would count as its predecessor and a near duplicate would be inserted behind it.
      if (CommonNumbers::AreValuesClose(x_[i], x, kCloseRatio)) {
        point = i;
        break;
      }
      if (x_[i] < x) {
        after = i;
        break;
      }
    }
    if (point == 0) point = InsertPointAt(static_cast<std::int16_t>(after + 1));
  } else if (placement > 0) {
    point = placement;
  }
  // Catches -1 on an empty set, a positive placement beyond the last point and unknown negative
  // codes.
  if (!PointExists(point)) return 0;
  x_[point] = x;
  // X is stored even when the group does not exist. CopyMeFrom relies on this to copy the points
  // of a set with no Y groups.
  if (GroupExists(group)) y_[group][point] = y;
  return point;
}

bool CRawDataSet::RemoveRow(std::int16_t point) {
  if (!PointExists(point)) return false;
  x_.erase(x_.begin() + point);
  for (std::int16_t g = 1; g <= numGroups_; ++g) y_[g].erase(y_[g].begin() + point);
  --numPoints_;
  return true;
}

void CRawDataSet::MarkYDataEmpty(std::int16_t group) {
  if (!GroupExists(group)) return;
  for (std::int16_t i = 1; i <= numPoints_; ++i) y_[group][i] = EmptyMark();
}

// Rebuilds this set from the other one: key, shape, units, points and references. The derived
// tables are not copied and must be set up again. Copying onto itself has to be caught first,
// because the points are cleared before they are read.
void CRawDataSet::CopyMeFrom(const CRawDataSet& other) {
  if (&other == this) return;
  RefKey = other.RefKey;
  RefObjType = other.RefObjType;
  TempObjIndex = other.TempObjIndex;
  numPoints_ = 0;
  x_.assign(1, 0.0f);
  ResetNumYGroups(other.numGroups_);
  XUnits = other.XUnits;
  for (std::int16_t g = 1; g <= numGroups_; ++g) yUnits_[g] = other.yUnits_[g];
  xSolver_.clear();
  for (std::int16_t i = 1; i <= other.numPoints_; ++i) {
    for (std::int16_t g = 1; g <= numGroups_; ++g) {
      // Group 1 appends the point, and the further groups use -1 to write into that same last
      // point. Appending for each group would multiply the points.
      AddXYData(other.x_[i], other.y_[g][i], g, static_cast<std::int16_t>(g == 1 ? 0 : -1));
    }
    if (numGroups_ == 0) AddXYData(other.x_[i], 0.0f, 0, 0);
  }
  ClearAllReferences(0);
  RefObjType = other.RefObjType;
  for (std::int16_t r = 1; r <= other.numRefs_; ++r) {
    AddRefObj(other.refObjects_[r], other.refScenarios_[r], other.RefObjType);
  }
}

// Exact comparison of the point count, units and values; the key and the references do not count
// as data. The other set is read through YUnits and YValue because it may have fewer groups than
// this one.
bool CRawDataSet::HasDataChanged(const CRawDataSet& other) const {
  if (numPoints_ != other.numPoints_) return true;
  if (XUnits != other.XUnits) return true;
  for (std::int16_t g = 1; g <= numGroups_; ++g) {
    if (yUnits_[g] != other.YUnits(g)) return true;
  }
  for (std::int16_t i = 1; i <= numPoints_; ++i) {
    if (x_[i] != other.x_[i]) return true;
    for (std::int16_t g = 1; g <= numGroups_; ++g) {
      if (y_[g][i] != other.YValue(i, g)) return true;
    }
  }
  return false;
}

// Builds a text with one line per point: X, then Y of the chosen group, or of all groups when
// group is 0. An unusable Y leaves its field blank but keeps its separator, so the columns stay
// aligned. A group that does not exist gives an empty text.
std::string CRawDataSet::DataList(std::int16_t group, bool leadingIndex, std::int16_t separatorCode,
                                  bool usableOnly, bool solverValues, bool leadingSeparator) const {
  const std::string separator = CommonStrings::GetDelimiterText(separatorCode);
  std::int16_t firstGroup = 1;
  std::int16_t lastGroup = numGroups_;
  if (group != 0) {
    if (!GroupExists(group)) return std::string();
    firstGroup = lastGroup = group;
  }
  auto number = [](float v) { return CommonNumbers::ToRegionalDecimal(SingleToRecordText(v)); };
  std::string text;
  int lineNumber = 0;
  for (std::int16_t i = 1; i <= numPoints_; ++i) {
    auto yAt = [&](std::int16_t g) { return solverValues ? YValueSolverUnits(i, g) : y_[g][i]; };
    // With usableOnly a point is dropped only if none of the chosen groups has a usable Y there.
    if (usableOnly) {
      bool any = false;
      for (std::int16_t g = firstGroup; g <= lastGroup; ++g) any = any || IsUsable(yAt(g));
      if (!any) continue;
    }
    std::string line;
    // Counts written lines, not points, so the leading index has no gaps when points are skipped.
    ++lineNumber;
    if (leadingIndex) {
      line = IntToText(lineNumber) + separator;
    } else if (leadingSeparator) {
      line = separator;
    }
    line += number(solverValues ? XValueSolverUnits(i) : x_[i]);
    for (std::int16_t g = firstGroup; g <= lastGroup; ++g) {
      line += separator;
      if (IsUsable(yAt(g))) line += number(yAt(g));
    }
    if (!text.empty() || lineNumber > 1) text += "\r\n";
    text += line;
  }
  return text;
}

// ---- queries ----------------------------------------------------------------------------------

bool CRawDataSet::YDataExists(std::int16_t group) const { return NumValidYDataPoints(group) > 0; }

std::int16_t CRawDataSet::NumValidYDataPoints(std::int16_t group) const {
  if (!GroupExists(group)) return 0;
  std::int16_t count = 0;
  for (std::int16_t i = 1; i <= numPoints_; ++i) {
    if (IsUsable(y_[group][i])) ++count;
  }
  return count;
}

// Compares neighbours exactly, so an empty mark next to a number also counts as a variation. Fewer
// than two points cannot vary.
bool CRawDataSet::YDataVaries(std::int16_t group) const {
  if (!GroupExists(group)) return false;
  for (std::int16_t i = 2; i <= numPoints_; ++i) {
    if (y_[group][i] != y_[group][i - 1]) return true;
  }
  return false;
}

// Looks at each point because X need not be in ascending order; placement 0 of AddXYData appends
// without sorting. An empty set gives 0.
float CRawDataSet::GetMinXValue() const {
  if (numPoints_ == 0) return 0.0f;
  float result = x_[1];
  for (std::int16_t i = 2; i <= numPoints_; ++i) result = std::min(result, x_[i]);
  return result;
}

float CRawDataSet::GetMaxXValue() const {
  if (numPoints_ == 0) return 0.0f;
  float result = x_[1];
  for (std::int16_t i = 2; i <= numPoints_; ++i) result = std::max(result, x_[i]);
  return result;
}

float CRawDataSet::GetMinYValue(std::int16_t group) const {
  if (numPoints_ == 0 || !GroupExists(group)) return 0.0f;
  float result = y_[group][1];
  for (std::int16_t i = 2; i <= numPoints_; ++i) result = std::min(result, y_[group][i]);
  return result;
}

float CRawDataSet::GetMaxYValue(std::int16_t group) const {
  if (numPoints_ == 0 || !GroupExists(group)) return 0.0f;
  float result = y_[group][1];
  for (std::int16_t i = 2; i <= numPoints_; ++i) result = std::max(result, y_[group][i]);
  return result;
}

// Adds 10 percent of headroom before rounding up: a largest X of 100 is raised to about 110, and
// that is then rounded to a nice value.
std::int32_t CRawDataSet::EndOfXDataRounded() const {
  float nice = CommonNumbers::RoundUpToNiceValue(1.1f * GetMaxXValue());
  return CommonNumbers::RoundToLong(nice, true);
}

// Returns the X at which the group's Y is largest. On a tie the later point wins: for Y values 5,
// 9, 9 it is the X of point 3. With no Y above the empty mark the result is the empty mark.
float CRawDataSet::GetIndependentAtMaxValue(std::int16_t group) const {
  if (!GroupExists(group) || numPoints_ == 0) return EmptyMark();
  if (numPoints_ == 1) return x_[1];
  std::int16_t kept = 0;
  for (std::int16_t i = 1; i <= numPoints_; ++i) {
    if (y_[group][i] <= EmptyMark()) continue;
    if (kept == 0 || y_[group][i] >= y_[group][kept]) kept = i;
  }
  return kept == 0 ? EmptyMark() : x_[kept];
}

// ---- bracketing and interpolation --------------------------------------------------------------

template <class UsableFn, class AtOrBeyondFn>
CRawDataSet::Bracket CRawDataSet::FindBracket(std::int16_t start, UsableFn usable,
                                              AtOrBeyondFn atOrBeyond) const {
  // Finds the two usable points to interpolate between. atOrBeyond tells whether a point has
  // reached the target, which lets the same search serve X lookups and rising or falling Y
  // lookups. Point number 0 means none, and inside is set only when the target lies between the
  // two points found.
  Bracket b;
  if (start < 1) start = 1;
  for (std::int16_t i = start; i <= numPoints_; ++i) {
    if (usable(i) && atOrBeyond(i)) {
      b.upper = i;
      break;
    }
  }
  if (b.upper > 0) {
    // The lower neighbour is searched down to point 1, even below start, because the points just
    // before upper may be unusable.
    for (std::int16_t i = static_cast<std::int16_t>(b.upper - 1); i >= 1; --i) {
      if (usable(i)) {
        b.lower = i;
        break;
      }
    }
    if (b.lower > 0) {
      b.inside = true;
    } else {
      // The target lies before the first usable point, so the first two usable points are returned
      // for extrapolation. For X values 1, 2, 3 and a target of 0 this gives lower = 1, upper = 2
      // and inside false. With a single usable point, upper stays 0.
      b.lower = b.upper;
      b.upper = 0;
      for (std::int16_t i = static_cast<std::int16_t>(b.lower + 1); i <= numPoints_; ++i) {
        if (usable(i)) {
          b.upper = i;
          break;
        }
      }
    }
    return b;
  }
  // No point reaches the target, so the last two usable points are taken: for X values 1, 2, 3 and
  // a target of 5, upper = 3 and lower = 2. With a single usable point just upper is set, the
  // reverse of the case above, so callers must check both.
  for (std::int16_t i = numPoints_; i >= 1; --i) {
    if (usable(i)) {
      if (b.upper == 0) {
        b.upper = i;
      } else {
        b.lower = i;
        break;
      }
    }
  }
  return b;
}

// Looks up Y at x in the set's own units. It is not const because it records in ActualXValueUsed
// the X that the answer belongs to, which differs from x when the value of a single point is
// taken.
float CRawDataSet::GetInterpolatedValue(float x, std::int16_t group, bool allowExtrapolation,
                                        bool forceToNextHighest) {
  if (!GroupExists(group) || numPoints_ == 0) return EmptyMark();
  if (numPoints_ == 1) return y_[group][1];
  const auto& y = y_[group];
  auto usable = [&](std::int16_t i) { return IsUsable(y[i]); };
  // Takes the Y of the first usable point at or above x without interpolating. Beyond the last
  // such point it falls back to the last usable one.
  if (forceToNextHighest) {
    std::int16_t chosen = 0;
    for (std::int16_t i = 1; i <= numPoints_; ++i) {
      if (usable(i) && x_[i] >= x) {
        chosen = i;
        break;
      }
    }
    if (chosen == 0) {
      for (std::int16_t i = numPoints_; i >= 1; --i) {
        if (usable(i)) {
          chosen = i;
          break;
        }
      }
    }
    if (chosen == 0) {
      ActualXValueUsed = EmptyMark();
      return EmptyMark();
    }
    ActualXValueUsed = x_[chosen];
    return y[chosen];
  }
  Bracket b = FindBracket(1, usable, [&](std::int16_t i) { return x_[i] >= x; });
  if (b.lower == 0 && b.upper == 0) {
    ActualXValueUsed = EmptyMark();
    return EmptyMark();
  }
  if (b.lower == 0 || b.upper == 0) {
    std::int16_t only = b.lower > 0 ? b.lower : b.upper;
    ActualXValueUsed = x_[only];
    return y[only];
  }
  const std::int16_t L = b.lower;
  const std::int16_t U = b.upper;
  ActualXValueUsed = x;
  // Two points with the same X form a step. The bracket's upper point is the first that reaches x,
  // so its twin is U + 1, and the value on the step is the mean: for X values 1, 2, 2, 3 with Y
  // values 5, 10, 20, 25, x = 2 gives 15.
  if (U <= numPoints_ - 2 && x_[U] == x) {
    if (x_[U + 1] == x_[U]) return CommonNumbers::Average(y[U], y[U + 1]);
    return y[U];
  }
  // Outside the data the end value is held unless extrapolation is allowed. With points (2, 20)
  // and (3, 40) at the end, x = 4 gives 40 when held and 60 when extrapolated.
  if (!b.inside && !allowExtrapolation) return x <= x_[L] ? y[L] : y[U];
  return CommonNumbers::LinearInterpolate(x, x_[L], x_[U], y[L], y[U]);
}

// Area under the group's curve from x1 to x2 by trapezoids over the usable points, with the Y at
// both limits taken from GetInterpolatedValue. Limits beyond the data are extrapolated. The walk
// expects ascending X, and ActualXValueUsed is left changed by the interpolation calls.
float CRawDataSet::GetIntegratedValue(float x1, float x2, std::int16_t group) {
  if (!GroupExists(group) || numPoints_ == 0) return EmptyMark();
  if (numPoints_ == 1) return y_[group][1] * (x2 - x1);
  auto Y = [&](std::int16_t i) { return y_[group][i]; };
  auto usable = [&](std::int16_t i) { return IsUsable(Y(i)); };
  auto Yi = [&](float v) { return GetInterpolatedValue(v, group, true, false); };
  std::int16_t k = 0;
  for (std::int16_t i = 1; i <= numPoints_; ++i) {
    if (usable(i) && x_[i] > x1) {
      k = i;
      break;
    }
  }
  if (k == 0) {
    std::int16_t last = 0;
    std::int16_t previous = 0;
    for (std::int16_t i = numPoints_; i >= 1; --i) {
      if (!usable(i)) continue;
      if (last == 0) {
        last = i;
      } else {
        previous = i;
        break;
      }
    }
    if (last == 0) return 0.0f;
    if (previous == 0) return Y(last) * (x2 - x1);
    return (Y(previous) + Y(last)) / 2.0f * (x2 - x1);
  }
  // Starts with the whole piece from x1 to the first point k beyond it, even if x2 lies before k.
  // The closing step then has a negative width and takes the excess away. For points (0, 0), (10,
  // 10), (20, 10) and limits 2 to 4: 48 for 2 to 10, then -42 for 10 back to 4, which leaves 6.
  float sum = (Yi(x1) + Y(k)) / 2.0f * (x_[k] - x1);
  for (std::int16_t i = static_cast<std::int16_t>(k + 1); i <= numPoints_; ++i) {
    if (!usable(i)) continue;
    if (x2 >= x_[i]) {
      sum += (Y(k) + Y(i)) / 2.0f * (x_[i] - x_[k]);
      if (x_[i] == x2) return sum;
      k = i;
    } else {
      sum += (Yi(x2) + Y(k)) / 2.0f * (x2 - x_[k]);
      return sum;
    }
  }
  sum += (Yi(x2) + Y(k)) / 2.0f * (x2 - x_[k]);
  return sum;
}

// Overwrites one point of the solver tables and leaves the set's own data as they are; the next
// SetupArraysInSolverUnits discards the change. A newY at or below -1.0e28 means that just X is to
// be changed.
void CRawDataSet::AdjustXYSolver(std::int16_t point, float newX, float newY, std::int16_t group) {
  if (point < 1 || static_cast<std::size_t>(point) >= xSolver_.size()) return;
  xSolver_[point] = newX;
  if (newY > -1.0e28f && group >= 1 && static_cast<std::size_t>(group) < ySolver_.size() &&
      static_cast<std::size_t>(point) < ySolver_[group].size()) {
    ySolver_[group][point] = newY;
  }
}

// Looks up Y at x in the solver tables, so those must be set up first. startHint carries the upper
// point of the last bracket from call to call to shorten the search. extrapolated is only ever set
// to true here, so the caller has to clear it beforehand.
float CRawDataSet::GetInterpolatedValueSolverUnits(float x, std::int16_t group, bool allowExtrapolation,
                                                   std::int16_t& startHint, bool& extrapolated,
                                                   bool valveWithKData) const {
  if (!GroupExists(group) || numPoints_ == 0) return EmptyMark();
  auto X = [&](std::int16_t i) { return XValueSolverUnits(i); };
  auto Y = [&](std::int16_t i) { return YValueSolverUnits(i, group); };
  if (numPoints_ == 1) {
    if (x != X(1)) extrapolated = true;
    return Y(1);
  }
  // The hint is clamped to a real point, so that a repeated call with nearly the same x is
  // answered without a search.
  std::int16_t reference = startHint > numPoints_ ? numPoints_ : (startHint <= 0 ? 1 : startHint);
  if (CommonNumbers::AreValuesClose(x, X(reference), kCloseRatio)) return Y(reference);

  std::int16_t start = 1;
  if (startHint >= 2 && numPoints_ >= 3) {
    std::int16_t hint = std::min<std::int16_t>(startHint, numPoints_);
    // Starting at the hint is valid only if the point before it is still below x; otherwise the
    // true bracket lies earlier. For X values 0, 10, 20, 30 and hint 3, x = 15 starts at point 3,
    // while x = 5 starts again at point 1.
    if (X(static_cast<std::int16_t>(hint - 1)) < x) start = hint;
  }
  auto usable = [&](std::int16_t i) { return IsUsable(Y(i)); };
  Bracket b = FindBracket(start, usable, [&](std::int16_t i) { return X(i) >= x; });
  auto setHint = [&]() {
    // A hint of 0 or less switches the mechanism off and is left untouched.
    if (startHint > 0 && numPoints_ > 2 && b.upper > 0) startHint = b.upper;
  };
  if (b.lower == 0 && b.upper == 0) {
    extrapolated = true;
    return EmptyMark();
  }
  if (b.lower == 0 || b.upper == 0) {
    std::int16_t only = b.lower > 0 ? b.lower : b.upper;
    if (x != X(only)) extrapolated = true;
    setHint();
    return Y(only);
  }
  const std::int16_t L = b.lower;
  const std::int16_t U = b.upper;
  setHint();
  if (U <= numPoints_ - 2 && X(U) == x) {
    if (X(static_cast<std::int16_t>(U + 1)) == X(U)) {
      return CommonNumbers::Average(Y(U), Y(static_cast<std::int16_t>(U + 1)));
    }
    return Y(U);
  }
  const bool atPoint = x == X(L) || x == X(U);
  if (!b.inside && !allowExtrapolation) {
    // Holding the end value is reported as extrapolation only when the two end points differ in Y;
    // on a flat end it gives the same answer as extending the curve.
    if (!atPoint && !CommonNumbers::AreValuesClose(Y(L), Y(U), kCloseRatio)) extrapolated = true;
    return x <= X(L) ? Y(L) : Y(U);
  }
  if (!b.inside && !atPoint && Y(L) != Y(U)) extrapolated = true;
  if (valveWithKData) {
    const float kL = Y(L);
    const float kU = Y(U);
    // A negative K has a Cv of 0 in the table, so K cannot be interpolated directly towards it. Cv
    // is interpolated instead and K is scaled from the usable side by the square of the Cv ratio.
    // With K = 2 and Cv = 100 at L, a negative K at U and x midway, Cv is 50 and K is 2 * 2 * 2 =
    // 8. Where Cv reaches 0, the result is -1.
    if (!(kL >= 0.0f && kU >= 0.0f)) {
      if (kL < 0.0f && kU < 0.0f) return -1.0f;
      auto Cv = [&](std::int16_t i) {
        return static_cast<std::size_t>(group) < cv_.size() &&
                       static_cast<std::size_t>(i) < cv_[group].size()
                   ? cv_[group][i]
                   : 0.0f;
      };
      const float cvL = Cv(L);
      const float cvU = Cv(U);
      const float cv = CommonNumbers::LinearInterpolate(x, X(L), X(U), cvL, cvU);
      if (cv == 0.0f) return -1.0f;
      if (cvL > 0.0f) return kL * (cvL / cv) * (cvL / cv);
      return kU * (cvU / cv) * (cvU / cv);
    }
  }
  return CommonNumbers::LinearInterpolate(x, X(L), X(U), Y(L), Y(U));
}

// The reverse lookup in the solver tables: finds the X at which the group has the value y. A curve
// that turns back yields the first match in point order.
float CRawDataSet::GetInterpolatedXValueFromY(float y, std::int16_t group, bool allowExtrapolation,
                                              std::int16_t /*startHint*/, bool valveWithKData) const {
  if (!GroupExists(group) || numPoints_ == 0) return EmptyMark();
  auto X = [&](std::int16_t i) { return XValueSolverUnits(i); };
  auto Y = [&](std::int16_t i) { return YValueSolverUnits(i, group); };
  if (numPoints_ == 1) return X(1);
  if (CommonNumbers::AreValuesClose(y, Y(1), kCloseRatio)) return X(1);
  // The first two usable Y values decide whether the curve rises or falls, and this sets the
  // direction of the comparison in the search below. Equal values count as rising.
  bool rising = true;
  {
    std::int16_t first = 0;
    std::int16_t second = 0;
    for (std::int16_t i = 1; i <= numPoints_; ++i) {
      if (!IsUsable(Y(i))) continue;
      if (first == 0) {
        first = i;
      } else {
        second = i;
        break;
      }
    }
    if (first > 0 && second > 0 && Y(first) > Y(second)) rising = false;
  }
  auto usable = [&](std::int16_t i) { return IsUsable(X(i)); };
  Bracket b = FindBracket(1, usable, [&](std::int16_t i) { return rising ? Y(i) >= y : Y(i) <= y; });
  if (b.lower == 0 && b.upper == 0) return EmptyMark();
  if (b.lower == 0 || b.upper == 0) return X(b.lower > 0 ? b.lower : b.upper);
  const std::int16_t L = b.lower;
  const std::int16_t U = b.upper;
  if (U <= numPoints_ - 2 && Y(U) == y) {
    if (Y(static_cast<std::int16_t>(U + 1)) == Y(U)) {
      return CommonNumbers::Average(X(U), X(static_cast<std::int16_t>(U + 1)));
    }
    return X(U);
  }
  if (!b.inside && !allowExtrapolation) {
    // y lies outside the curve, so the X of the nearer end is held. Which end that is depends on
    // the direction of the curve.
    if (rising) return y <= Y(L) ? X(L) : X(U);
    return y >= Y(L) ? X(L) : X(U);
  }
  if (valveWithKData && (y < 0.0f || Y(L) < 0.0f || Y(U) < 0.0f)) {
    auto Cv = [&](std::int16_t i) {
      return static_cast<std::size_t>(group) < cv_.size() && static_cast<std::size_t>(i) < cv_[group].size()
                 ? cv_[group][i]
                 : 0.0f;
    };
    // The inverse of the Cv scaling in GetInterpolatedValueSolverUnits. With K = 2 and Cv = 100 at
    // L, y = 8 gives 100 * sqrt(2 / 8) = 50, and X is interpolated at that Cv. For a negative y
    // the target stays 0, which leads to the X where Cv reaches 0.
    float target = 0.0f;
    if (y >= 0.0f) {
      if (Y(L) > 0.0f) {
        target = Cv(L) * std::sqrt(Y(L) / y);
      } else if (Y(U) > 0.0f) {
        target = Cv(U) * std::sqrt(Y(U) / y);
      }
    }
    return CommonNumbers::LinearInterpolate(target, Cv(L), Cv(U), X(L), X(U));
  }
  return CommonNumbers::LinearInterpolate(y, Y(L), Y(U), X(L), X(U));
}

// ---- tank tables ----------------------------------------------------------------------------------

float CRawDataSet::VolumeAt(float h) const {
  // Volume at height h, read from Y group 1 of the solver tables, which must be in ascending
  // height. Segment j runs from point j to j + 1; for heights 0, 10, 20 a height of 15 uses
  // segment 2. Below the first or above the last point, the end segment is extended as a straight
  // line.
  auto X = [&](std::int16_t i) { return XValueSolverUnits(i); };
  auto V = [&](std::int16_t i) { return YValueSolverUnits(i, 1); };
  if (numPoints_ == 1) return V(1);
  std::int16_t j = 1;
  if (h >= X(numPoints_)) {
    j = static_cast<std::int16_t>(numPoints_ - 1);
  } else if (h > X(1)) {
    while (j < numPoints_ - 1 && X(static_cast<std::int16_t>(j + 1)) < h) ++j;
  }
  const auto j1 = static_cast<std::int16_t>(j + 1);
  return CommonNumbers::LinearInterpolate(h, X(j), X(j1), V(j), V(j1));
}

// The inverse of VolumeAt within one segment; the caller picks the segment, and a volume outside
// it extends the line.
float CRawDataSet::HeightForVolume(float volume, std::int16_t lower, std::int16_t upper) const {
  return CommonNumbers::LinearInterpolate(volume, YValueSolverUnits(lower, 1), YValueSolverUnits(upper, 1),
                                          XValueSolverUnits(lower), XValueSolverUnits(upper));
}

// The volume between height x and the last point of the table. It is 0 at or above the last point,
// and below the first point it stays at the table's whole volume instead of growing by
// extrapolation.
float CRawDataSet::GetVolumeAboveTotal(float x, std::int16_t group) const {
  if (group < 1 || group > numGroups_) return EmptyMark();
  if (numPoints_ == 0) return 0.0f;
  const float last = YValueSolverUnits(numPoints_, 1);
  if (x >= XValueSolverUnits(numPoints_)) return 0.0f;
  if (x <= XValueSolverUnits(1)) return last - YValueSolverUnits(1, 1);
  return last - VolumeAt(x);
}

// The height reached from height x after the volume changes by volumeChange. Both are references:
// when the start lies outside the table and the change leads back into it, the caller's variables
// are altered.
float CRawDataSet::GetInterpolatedXValueFromVolume(float& x, float& volumeChange, std::int16_t group,
                                                   bool /*allowExtrapolation*/,
                                                   std::int16_t /*startHint*/) const {
  if (volumeChange == 0.0f) return x;
  if (group < 1 || group > numGroups_ || numPoints_ == 0) return EmptyMark();
  auto X = [&](std::int16_t i) { return XValueSolverUnits(i); };
  auto V = [&](std::int16_t i) { return YValueSolverUnits(i, 1); };
  const std::int16_t n = numPoints_;
  if (n == 1) return X(1);
  const auto nm1 = static_cast<std::int16_t>(n - 1);
  if (x >= X(n)) {
    // The start is at or above the table. If the new height is still above the table, the extended
    // last segment answers directly.
    float h = HeightForVolume(VolumeAt(x) + volumeChange, nm1, n);
    if (h > X(n)) return h;
    // Uses up the part of the change that leads to the table's end, then goes on from there. For
    // heights 0, 10, 20 with volumes 0, 100, 300, x = 25 holds 400; of a change of -150, -100
    // leads to the top and -50 remains, giving height 17.5. The change must be adjusted before x
    // is moved, since it needs the old x.
    volumeChange -= V(n) - VolumeAt(x);
    x = X(n) - 1.0e-6f;
  } else if (x <= X(1)) {
    float h = HeightForVolume(VolumeAt(x) + volumeChange, 1, 2);
    if (h < X(1)) return h;
    volumeChange -= V(1) - VolumeAt(x);
    x = X(1) + 1.0e-6f;
  }
  const float target = VolumeAt(x) + volumeChange;
  // Segment j runs from point j to point j + 1 and holds x.
  std::int16_t j = 1;
  while (j < nm1 && X(static_cast<std::int16_t>(j + 1)) < x) ++j;
  // Walks from the segment holding x towards the target, upwards for a gain and downwards for a
  // loss. A target beyond the table is answered by extending the last or the first segment.
  if (volumeChange > 0.0f) {
    for (std::int16_t s = j; s <= nm1; ++s) {
      if (V(static_cast<std::int16_t>(s + 1)) >= target) {
        return HeightForVolume(target, s, static_cast<std::int16_t>(s + 1));
      }
    }
    return HeightForVolume(target, nm1, n);
  }
  for (std::int16_t s = j; s >= 1; --s) {
    if (V(s) <= target) return HeightForVolume(target, s, static_cast<std::int16_t>(s + 1));
  }
  return HeightForVolume(target, 1, 2);
}

// ---- references -----------------------------------------------------------------------------------

std::int16_t CRawDataSet::AddRefObj(std::int16_t object, std::int16_t scenario, std::int16_t kind) {
  // Returns the entry's index, or 0 when refused. The first reference fixes the kind of the whole
  // list, and later ones of another kind are refused. A pair of object and scenario that is
  // already listed returns its existing index, so adding it twice does no harm.
  if (numRefs_ == 0) {
    RefObjType = kind;
  } else if (kind != RefObjType) {
    return 0;
  }
  for (std::int16_t r = 1; r <= numRefs_; ++r) {
    if (refObjects_[r] == object && refScenarios_[r] == scenario) return r;
  }
  if (numRefs_ >= kMaxDataPoints) return 0;  // the list is counted and walked in 16 bits
  // Slot 0 is filler, so that entry r is found at index r.
  if (refObjects_.empty()) {
    refObjects_.push_back(0);
    refScenarios_.push_back(0);
  }
  refObjects_.push_back(object);
  refScenarios_.push_back(scenario);
  return ++numRefs_;
}

// Scenario 0 removes the object from all scenarios. The walk runs backwards because erasing moves
// later entries down, and a forward walk would skip one.
void CRawDataSet::RemoveRefObj(std::int16_t object, std::int16_t scenario) {
  for (std::int16_t r = numRefs_; r >= 1; --r) {
    if (refObjects_[r] != object) continue;
    if (scenario != 0 && refScenarios_[r] != scenario) continue;
    refObjects_.erase(refObjects_.begin() + r);
    refScenarios_.erase(refScenarios_.begin() + r);
    --numRefs_;
    if (scenario != 0) return;  // a pair occurs at most once
  }
}

// Scenario 0 empties the list. RefObjType keeps its value, but the next AddRefObj replaces it
// because the count is 0.
void CRawDataSet::ClearAllReferences(std::int16_t scenario) {
  if (scenario == 0) {
    numRefs_ = 0;
    refObjects_.assign(1, 0);
    refScenarios_.assign(1, 0);
    return;
  }
  for (std::int16_t r = numRefs_; r >= 1; --r) {
    if (refScenarios_[r] != scenario) continue;
    refObjects_.erase(refObjects_.begin() + r);
    refScenarios_.erase(refScenarios_.begin() + r);
    --numRefs_;
  }
}

// Drops the references of a deleted scenario and renumbers the ones above it: after deleting 2,
// references to 1, 2, 3 become 1, 2. Both happen in one pass, so a shifted entry is not mistaken
// for one of the deleted scenario.
void CRawDataSet::DeleteAndShiftScenarioReferences(std::int16_t scenario) {
  for (std::int16_t r = numRefs_; r >= 1; --r) {
    if (refScenarios_[r] == scenario) {
      refObjects_.erase(refObjects_.begin() + r);
      refScenarios_.erase(refScenarios_.begin() + r);
      --numRefs_;
    } else if (refScenarios_[r] > scenario) {
      --refScenarios_[r];
    }
  }
}

std::int16_t CRawDataSet::RefObject(std::int16_t entry) const {
  return entry >= 1 && entry <= numRefs_ ? refObjects_[entry] : 0;
}

std::int16_t CRawDataSet::RefObjectScenarioNum(std::int16_t entry) const {
  return entry >= 1 && entry <= numRefs_ ? refScenarios_[entry] : 0;
}

std::int16_t CRawDataSet::NumRefObjsFromScenario(std::int16_t scenario) const {
  std::int16_t count = 0;
  for (std::int16_t r = 1; r <= numRefs_; ++r) {
    if (refScenarios_[r] == scenario) ++count;
  }
  return count;
}

// ---- record lines ---------------------------------------------------------------------------------

std::string CRawDataSet::BuildDataSetData(bool withKey) const {
  // The field order is key, number of groups, number of points, X unit, Y units, then X and its Y
  // values point by point. ParseDataSetData reads by position, so the two must change together.
  // Without the key the text still begins with a comma.
  std::string text = withKey ? RefKey : std::string();
  text += "," + IntToText(numGroups_) + "," + IntToText(numPoints_) + "," + XUnits;
  for (std::int16_t g = 1; g <= numGroups_; ++g) text += "," + yUnits_[g];
  for (std::int16_t i = 1; i <= numPoints_; ++i) {
    text += "," + SingleToRecordText(x_[i]);
    for (std::int16_t g = 1; g <= numGroups_; ++g) text += "," + SingleToRecordText(y_[g][i]);
  }
  return text;
}

// Reads one set from the line, starting at position, and adds its points to those already present.
// It returns false only when a count is refused, with the reason in readError_. A line that ends
// early or has an unreadable field returns true with the points read so far.
bool CRawDataSet::ParseDataSetData(const std::string& line, std::int32_t& position, bool readKey) {
  readError_.clear();
  badFieldStart_ = 0;
  int status = 0;
  const std::int32_t start = position;
  std::string key = "None";
  if (readKey) {
    READMOD::ReadNextTextField(line, position, 0, key, status, true);
    if (status != 0) return true;
  }
  auto takeKey = [&] {
    // A key from the line is taken only while the set still has the placeholder "None"; a set that
    // already has a key keeps it.
    if (!readKey) RefKey = "None";
    else if (RefKey == "None") RefKey = key;
  };
  std::int16_t groups = 0;
  std::int16_t points = 0;
  READMOD::ReadCheckedIntegerField(line, position, 0, groups, status);
  if (status == 0) READMOD::ReadCheckedIntegerField(line, position, 0, points, status);
  if (status != 0) {
    takeKey();
    return true;
  }
  // The counts are checked before anything changes.
  std::string why;
  if (groups > kMaxYGroups) {
    why = "the number of Y groups " + std::to_string(groups) + " is beyond the limit of " +
          std::to_string(kMaxYGroups);
  } else if (points > kMaxDataPoints - numPoints_) {
    // The points already held count towards the limit because the new ones are appended. Written
    // as a subtraction, the test does not form a sum of the two counts.
    why = "the number of data points " + std::to_string(points) + " is beyond the limit of " +
          std::to_string(kMaxDataPoints);
  }
  if (!why.empty()) {
    readError_ = "Data set at field position " + std::to_string(start) + " refused: " + why + ".";
    // Moves past the end of the line, so that a caller reading on from position does not take the
    // refused set's values for other fields.
    position = static_cast<std::int32_t>(line.size()) + 1;
    return false;
  }
  takeKey();
  ResetNumYGroups(groups);
  READMOD::ReadNextTextField(line, position, 0, XUnits, status, true);
  for (std::int32_t g = 1; g <= numGroups_; ++g) {
    std::string units;
    READMOD::ReadNextTextField(line, position, 0, units, status, true);
    yUnits_[static_cast<std::size_t>(g)] = units;
  }
  // A point field that cannot be read ends the set there.
  auto readPoint = [&](float& value) {
    const std::int32_t fieldStart = position;
    READMOD::ReadCheckedSingleField(line, position, 0, value, status);
    // Remembers where an unreadable field began; a line that simply ends leaves badFieldStart_ at
    // 0.
    if (status == 2) badFieldStart_ = fieldStart;
    return status == 0;
  };
  for (std::int32_t i = 1; i <= points; ++i) {
    float x = 0.0f;
    float y = 0.0f;
    // X and the first Y are read before the point is added, so a point cut off here is not stored.
    // One cut off in a later group stays, with empty marks in the groups not reached.
    if (!readPoint(x) || !readPoint(y)) return true;
    std::int16_t point = AddXYData(x, y, 1, 0);
    for (std::int32_t g = 2; g <= numGroups_; ++g) {
      float yg = 0.0f;
      if (!readPoint(yg)) return true;
      AddXYData(x, yg, static_cast<std::int16_t>(g), point);
    }
  }
  return true;
}

// Reads the layout written by BuildDataSetReference: key, kind, number of scenario groups, then
// for each group the scenario, a count and that many objects. Repeated pairs are merged by
// AddRefObj.
void CRawDataSet::ParseDataSetReferences(const std::string& line, std::int32_t& position) {
  int status = 0;
  std::string key;
  READMOD::ReadNextTextField(line, position, 0, key, status, true);
  if (RefKey == "None") RefKey = key;
  std::int16_t kind = 0;
  READMOD::ReadCheckedIntegerField(line, position, 0, kind, status);
  RefObjType = kind;
  std::int16_t groups = 0;
  READMOD::ReadCheckedIntegerField(line, position, 0, groups, status);
  // Every reference takes a field of the line: the reading ends with the line, whatever the
  // counts say.
  for (std::int32_t s = 1; s <= groups; ++s) {
    std::int16_t scenario = 0;
    std::int16_t count = 0;
    READMOD::ReadCheckedIntegerField(line, position, 0, scenario, status);
    if (status == 1) return;
    READMOD::ReadCheckedIntegerField(line, position, 0, count, status);
    if (status == 1) return;
    for (std::int32_t m = 1; m <= count; ++m) {
      std::int16_t object = 0;
      READMOD::ReadCheckedIntegerField(line, position, 0, object, status);
      if (status == 1) return;  // nothing more on the line
      AddRefObj(object, scenario, kind);
    }
  }
}

// ---- solver tables ------------------------------------------------------------------------------

namespace {

// Converts one value of a unit family to the family's base unit: pressures and temperatures by
// their conversions, others by the factor.
float ToBase(float value, int family, const std::string& units, float factor) {
  // Pressure and temperature units can differ by an offset as well as by a scale, which one factor
  // cannot express, so factor is not used for them.
  if (family == Units::kPressure || family == Units::kPressureDiff || family == Units::kPressureAbs) {
    return Units::ConvertPressure(value, units, Units::UnitFamilies[family].BaseUnit);
  }
  if (family == Units::kTemperature) {
    return Units::ConvertTemperature(value, units, Units::UnitFamilies[family].BaseUnit);
  }
  return value * factor;
}

// Family and factor to the family's base unit of a unit text; family -1 and factor 1 for an
// unspecified unit or one that belongs to no family.
void BaseConversion(const std::string& units, int& family, float& factor) {
  family = -1;
  factor = 1.0f;
  if (!CommonStrings::IsTextSpecified(units)) return;
  family = Units::FindFamilyOfUnit(units);
  if (family < 0 || family >= static_cast<int>(Units::UnitFamilies.size())) {
    family = -1;
    return;
  }
  factor = Units::GetUnitConversionFactor(family, units, Units::UnitFamilies[family].BaseUnit);
}

}  // namespace

// Rebuilds the solver tables from the set's own data. It must run after the points, units or
// groups change and before the solver lookups and SetupArraysInCvUnits.
void CRawDataSet::SetupArraysInSolverUnits(float baseAreaRatio, float steadyK) {
  const auto n = static_cast<std::size_t>(numPoints_);
  xSolver_.assign(n + 1, 0.0f);
  ySolver_.assign(static_cast<std::size_t>(numGroups_) + 1, std::vector<float>(n + 1, 0.0f));
  int family = -1;
  float factor = 1.0f;
  BaseConversion(XUnits, family, factor);
  for (std::int16_t i = 1; i <= numPoints_; ++i) xSolver_[i] = ToBase(x_[i], family, XUnits, factor);

  const auto threshold = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing, true));
  for (std::int16_t g = 1; g <= numGroups_; ++g) {
    BaseConversion(yUnits_[g], family, factor);
    // The ratio enters squared and as a divisor: with a unit factor of 1, a baseAreaRatio of 2 and
    // a steadyK of 3, the factor becomes 1 / 4 * 3 = 0.75. Zero or negative arguments leave it
    // alone.
    if (baseAreaRatio > 0.0f) factor /= baseAreaRatio * baseAreaRatio;
    if (steadyK > 0.0f) factor *= steadyK;
    for (std::int16_t i = 1; i <= numPoints_; ++i) {
      const float y = y_[g][i];
      // Special values such as the empty mark pass through unconverted; scaling them could lift
      // them above the threshold that IsUsable tests.
      ySolver_[g][i] = y > threshold ? ToBase(y, family, yUnits_[g], factor) : y;
    }
  }
  if (numPoints_ > 0) {
    // Taken from the first and last points, so they are the true limits only when the points are
    // in ascending X order.
    MinXSolver = xSolver_[1];
    MaxXSolver = xSolver_[n];
    DeltaXSolver = MaxXSolver - MinXSolver;
  } else {
    MinXSolver = MaxXSolver = DeltaXSolver = 0.0f;
  }
}

// Writes the references grouped by scenario and leaves out scenarios that have none. For objects 4
// and 7 in scenario 1 and object 4 in scenario 3, the text after the key and kind is
// 2,1,2,4,7,3,1,4.
std::string CRawDataSet::BuildDataSetReference(bool includedScenariosOnly) const {
  const CJctHost& host = JunctionModel::Host();
  std::string groups;
  std::int16_t numGroups = 0;
  for (std::int16_t s = 1; s <= host.NumScenarios(); ++s) {
    std::int16_t written = s;
    if (includedScenariosOnly) {
      // The entries are matched by the model's scenario number s, but the pruned number is
      // written, so the references fit a file that holds just the included scenarios.
      written = host.PrunedScenarioIndex(s);
      if (written <= 0) continue;
    }
    std::string objects;
    std::int16_t count = 0;
    for (std::int16_t r = 1; r <= numRefs_; ++r) {
      if (refScenarios_[r] != s) continue;
      objects += "," + IntToText(refObjects_[r]);
      ++count;
    }
    if (count == 0) continue;
    groups += "," + IntToText(written) + "," + IntToText(count) + objects;
    ++numGroups;
  }
  return RefKey + "," + IntToText(RefObjType) + "," + IntToText(numGroups) + groups;
}

// Needs SetupArraysInSolverUnits first, because the K handed to the conversion comes from the
// solver table and would read as 0 without it.
void CRawDataSet::SetupArraysInCvUnits(std::int16_t pipeIndex) {
  cv_.assign(static_cast<std::size_t>(numGroups_) + 1,
             std::vector<float>(static_cast<std::size_t>(numPoints_) + 1, 0.0f));
  for (std::int16_t g = 1; g <= numGroups_; ++g) {
    for (std::int16_t i = 1; i <= numPoints_; ++i) {
      const float k = y_[g][i];
      // The sign is judged on the stored value. A negative K gets Cv 0, which the valve lookups
      // treat as the end of the scale, and K = 0 gets a very large Cv in place of an infinite one.
      if (k < 0.0f) {
        cv_[g][i] = 0.0f;
      } else if (k == 0.0f) {
        cv_[g][i] = 1.0e10f;
      } else {
        cv_[g][i] = SOLVMOD::ConvertKToCv(pipeIndex, YValueSolverUnits(i, g), 3);
      }
    }
  }
}

// ---- grids ------------------------------------------------------------------------------------------

void CRawDataSet::TransferDataFromGrid(const ui::FlexGrid& grid, std::int16_t xColumn, std::int16_t numYColumns,
                                       bool sortData) {
  // Replaces the points but keeps the groups, units, key and references. The Y columns are cleared
  // with the points, since the points are added again one by one.
  numPoints_ = 0;
  x_.assign(1, 0.0f);
  for (auto& column : y_) column.assign(1, EmptyMark());
  xSolver_.clear();
  ySolver_.clear();
  cv_.clear();
  for (int row = 1; row < grid.rows(); ++row) {
    const std::string xText = grid.textMatrix(row, xColumn);
    // A row counts only if X and at least one Y are numeric; other rows are passed over, so gaps
    // in the grid do not end the reading.
    if (!CommonNumbers::IsNumericRegional(CommonStrings::TrimBlanks(xText))) continue;
    const float x = CommonNumbers::ParseSingleValue(xText);
    std::int16_t point = 0;
    for (int column = xColumn + 1; column <= xColumn + numYColumns; ++column) {
      const std::string yText = grid.textMatrix(row, column);
      if (!CommonNumbers::IsNumericRegional(CommonStrings::TrimBlanks(yText))) continue;
      const auto group = static_cast<std::int16_t>(column - xColumn);
      const float y = CommonNumbers::ParseSingleValue(yText);
      // The first numeric Y creates the point, and the row's other columns write to the returned
      // index. With sorting, that index may lie in the middle of the set, so "last point" would be
      // wrong. Blank Y cells keep the empty mark.
      if (point == 0) {
        point = AddXYData(x, y, group, static_cast<std::int16_t>(sortData ? -2 : 0));
      } else {
        AddXYData(x, y, group, point);
      }
    }
  }
}

// Clears the data cells, then fills them from the set; the header cells are left alone. Old
// contents have to go first, because the grid may have more rows than the set has points.
void CRawDataSet::LoadDataIntoGrid(ui::FlexGrid& grid) const {
  for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
    for (int column = grid.fixedCols(); column < grid.cols(); ++column) grid.setTextMatrix(row, column, "");
  }
  // Column 0 is left free, X goes in column 1 and group g in column g + 1, which makes numGroups_
  // + 2 columns.
  grid.setCols(numGroups_ + 2);
  auto text = [](float v) { return CommonNumbers::ToRegionalDecimal(SingleToRecordText(v)); };
  for (std::int16_t i = 1; i <= numPoints_; ++i) {
    if (grid.rows() < i + 1) grid.setRows(i + 1);
    grid.setTextMatrix(i, 1, text(x_[i]));
    for (std::int16_t g = 1; g <= numGroups_; ++g) grid.setTextMatrix(i, g + 1, text(y_[g][i]));
    // Keeps a blank row below the last point: with 3 points the grid has at least 5 rows, 0 to 4,
    // and row 4 is empty. The grid is not made shorter.
    grid.setRows(std::max(grid.rows(), i + 2));
  }
}
