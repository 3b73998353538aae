#pragma once
// Flow paths of profile and gradeline graphs: a chain of pipes joined end to end at junctions,
// ordered in the direction of flow, with one more junction than pipes; the check that turns an
// unordered choice of pipes into such a path; and the values of a parameter along a path from
// the results held in the pipes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Drawing.h"

class CTransientOutput;

class cFlowPath {
 public:
  // Appends a pipe (by the number the user sees); its length counts when it is in the model.
  void AddPipe(std::int16_t pipeNumber);
  void AddJct(std::int16_t jctNumber);
  // Empties the path; Selected and GroupName stay.
  void Clear();

  // Positions are 1-based; 0 outside the filled positions.
  std::int16_t PipeTag(std::int32_t position) const;
  std::int16_t PipeIndex(std::int32_t position) const;
  std::int16_t JctTag(std::int32_t position) const;
  std::int16_t JctIndex(std::int32_t position) const;
  // Reverses the order of pipes and junctions (length and common pipe stay).
  void ReverseObjects();

  std::int16_t NumPipes() const { return static_cast<std::int16_t>(pipes_.size()); }
  std::int16_t NumJcts() const { return static_cast<std::int16_t>(jcts_.size()); }
  float PathLengthFeet() const { return lengthFeet_; }
  std::int16_t PipeTagFirst() const { return PipeTag(1); }
  std::int16_t PipeIndexFirst() const { return PipeIndex(1); }
  std::int16_t PipeTagLast() const { return PipeTag(NumPipes()); }
  std::int16_t PipeIndexLast() const { return PipeIndex(NumPipes()); }
  // The pipe by which several paths of one graph are aligned.
  std::int16_t PipeTagCommon() const { return commonTag_; }
  std::int16_t PipeIndexCommon() const { return commonIndex_; }
  void SetPipeTagCommon(std::int16_t pipeNumber);

  float FlowPathLengthFeetOffSet = 0.0f;  // x of the path start on the graph
  bool Selected = false;
  std::string GroupName;

 private:
  struct Entry {
    std::int16_t tag = 0, index = 0;
  };
  std::vector<Entry> pipes_, jcts_;
  float lengthFeet_ = 0.0f;
  std::int16_t commonTag_ = 0, commonIndex_ = 0;
};

namespace GRAPHS {

// Decides whether the pipes (numbers, in the user's order) form one continuous path, finds its
// ends and the end at which the flow enters, and gives the pipes (n) and junctions (n + 1) in path
// order. An empty text means success; otherwise the text says why, and the lists are not used.
std::string CheckContinuousPath(const std::vector<std::int16_t>& pipes, std::vector<std::int16_t>& orderedPipes,
                                std::vector<std::int16_t>& orderedJcts);
// Fills a path from the result of the check; the first pipe becomes the common pipe.
void FillFlowPath(cFlowPath& path, const std::vector<std::int16_t>& orderedPipes,
                  const std::vector<std::int16_t>& orderedJcts);
// Aligns the paths of one graph on their common pipes: paths that end with the same common pipe
// end at the same X (the longest starts at 0); all others start at 0.
void SetupPathOffsets(std::vector<cFlowPath>& paths);
// The display name of a single path: "Pipe 4" or "Pipe 4 - 9".
std::string SinglePathName(const cFlowPath& path);

// One row of the profile parameter table: its name and the pipe output parameters of its value
// at the pipe inlet and outlet (the same id twice when it does not vary along a pipe).
struct ProfileParamEntry {
  std::string Name;
  std::int16_t InletParamId = 0;
  std::int16_t OutletParamId = 0;
};
// The twelve profile parameters; the row index is the profile parameter kind.
const std::vector<ProfileParamEntry>& ProfileParams();
// The base unit of a profile parameter kind's values (feet, psia, ...), "" without a unit.
std::string ProfileBaseUnit(std::int16_t kind);

// The current steady values of a profile parameter kind along a path, in base units: every pipe
// gives a point at its inlet, one at the end of each length segment, and one at its outlet in the
// direction of the path (a junction between two pipes gives two points at the same X). X is the
// flow length in feet from the path start plus its offset. Values that vary along a pipe are
// interpolated by length between the inlet and the outlet value; elevations are the segment ends'.
std::vector<ui::GraphPoint> PathProfilePoints(const cFlowPath& path, std::int16_t kind);

// Plot kinds of profile and gradeline graphs (the Parameter Values options): the largest and the
// smallest, the largest or the smallest value over every stored step of an extended-time run, the
// values of one stored step (animation), the current steady results.
constexpr std::int16_t kPlotMaxAndMin = 0, kPlotMaximum = 1, kPlotMinimum = 2, kPlotAnimate = 4, kPlotSteady = 5;

// The values of a profile parameter kind along a path in base units, at the points of
// PathProfilePoints: for kPlotMaximum and kPlotMinimum the largest or smallest value each point
// takes over every stored step of `file`, for kPlotAnimate the value at stored step `step`, for
// kPlotSteady the current results (`file` unused). Values that vary along a pipe are interpolated
// between its inlet and outlet values of the same step; pressures at inner points are corrected by
// how far the point lies below the straight line between the pipe's end elevations. Elevations
// do not change with time.
std::vector<ui::GraphPoint> PathPlotPoints(const cFlowPath& path, std::int16_t kind, std::int16_t plotKind,
                                           std::int32_t step, CTransientOutput* file);
// The design limit line of a profile parameter kind along a path (largest: the maximum limit, else
// the minimum): the points of pipes with such a limit at the limit (base units), the points of
// the others not drawn.
std::vector<ui::GraphPoint> PathDesignLimitPoints(const cFlowPath& path, std::int16_t kind, bool largest);
// The number of points of a path: each pipe gives one more than its length segments.
std::int64_t CountPathPoints(const cFlowPath& path);
// Thinning of a graph of `plots` series of `points` points each: every how many computed points
// one is drawn, keeping about 32000 points per series and 128000 in all (at least 1).
std::int64_t ThinningStep(std::int64_t points, std::int64_t plots);
// Every step-th point of a series, starting with the first.
void ThinSeries(std::vector<ui::GraphPoint>& points, std::int64_t step);

}  // namespace GRAPHS

namespace GRAPHS {

// One fixed Y range holding every value from `min` to `max`, rounded outward to simple values,
// with a matching number of tick intervals. False when the values span nothing (the axis then
// scales itself).
bool MaxMinScale(double min, double max, double& yMax, double& yMin, int& ticks);
// Fixes the graph's Y axis to the range of its drawn points and of `extra` values (the largest
// and smallest a profile can take over a run), or returns it to automatic scaling. A value of
// `largest` only widens the range upwards, one of `smallest` only downwards.
void SetupMaxMinScale(ui::GraphModel& graph, const std::vector<double>& extra = {},
                      const std::vector<double>& largest = {}, const std::vector<double>& smallest = {});

}  // namespace GRAPHS
