// A result collected over the stored output steps of an extended-time run, and its highest and
// lowest value with the time at which each first occurs.
#include "output/values/SOLVMOD_Results.h"

#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/windows/OutputForm.h"

#include <algorithm>

namespace SOLVMOD {

namespace {

// Turns single-step output getters into a table of steps by objects and scans such a table for its
// extremes. The step list comes first because it fixes the number of rows; each row is sized to
// the object count plus one, so that 1-based indexes address it directly, and is then handed to
// the getter for its step. The extremes scan works on a filled series alone. Time texts come from
// the Output window's form when there is one, else they are the bare step number, and the warning
// helpers add the unit to them.
std::string SeriesTimeText(std::int32_t step) {
  const OutputForm* form = OutputForm::Instance();
  return form ? form->CurrentTimeText(step, false) : std::to_string(step);
}

// Gives the last object index for a scan over a whole kind. An unlisted kind gives 0, which
// FindSeriesExtremes turns into a scan of slot 0 alone.
std::int32_t SeriesObjectCount(std::int16_t tableKind) {
  switch (tableKind) {
    case 1: return GLOBAL::NumJcts;
    case 2: return GLOBAL::NumPipes;
    case 21: return COMPDATA::JctTypeCounts[17];
    case 22: return COMPDATA::JctTypeCounts[15];
    case 23: return COMPDATA::JctTypeCounts[8];
    case 26: return COMPDATA::JctTypeCounts[2];
    default: return 0;
  }
}

}  // namespace

// The list holds at least one step, because bounds that run against the stride collapse to the
// first step. Steps 0 to 10 by 4 give 0, 4, 8: the last step is included only when the stride
// lands on it. Steps 10 to 4 by 3 give just 10, while by -3 they give 10, 7, 4.
std::vector<std::int32_t> GetOutputSteps(std::int32_t firstStep, std::int32_t lastStep) {
  const TransientControlData& run = COMPDATA::TransientControl;
  if (firstStep == -1) firstStep = 0;
  if (lastStep == -1) lastStep = std::max<std::int32_t>(run.TotalSteps, 0);
  // A frequency of 0 would never advance the loop, so it counts as 1.
  const std::int32_t stride = run.Frequency == 0 ? 1 : run.Frequency;
  if (stride > 0 && lastStep < firstStep) lastStep = firstStep;
  if (stride < 0 && lastStep > firstStep) lastStep = firstStep;
  std::vector<std::int32_t> steps;
  // Wide counter: the bounds come from the run's settings.
  for (std::int64_t step = firstStep; stride > 0 ? step <= lastStep : step >= lastStep; step += stride) {
    steps.push_back(static_cast<std::int32_t>(step));
  }
  return steps;
}

void GetPipeResultSeries(ResultSeries& series, std::int16_t parameter, const std::string& units,
                         std::int16_t pipeIndex, bool convert, std::int32_t firstStep, std::int32_t lastStep) {
  series.Steps = GetOutputSteps(firstStep, lastStep);
  // The extra place is the unused slot 0; a negative count is treated as 0, so a row is never
  // empty here.
  const std::size_t objects = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1;
  series.Values.assign(series.Steps.size(), std::vector<double>(objects, 0.0));
  for (std::size_t k = 0; k < series.Steps.size(); ++k) {
    std::vector<double>& row = series.Values[k];
    // Any index of 0 or less is normalised to 0 before the call, the getter's request for all
    // pipes.
    GetPipeOutputValues(row, parameter, units, pipeIndex > 0 ? pipeIndex : std::int16_t{0}, false, convert,
                        series.Steps[k], false, kRequesterOutput);
  }
}

void GetJunctionResultSeries(ResultSeries& series, std::int16_t parameter, const std::string& units,
                             std::int16_t junctionIndex, bool convert, std::int32_t firstStep, std::int32_t lastStep) {
  series.Steps = GetOutputSteps(firstStep, lastStep);
  const std::size_t objects = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1;
  series.Values.assign(series.Steps.size(), std::vector<double>(objects, 0.0));
  // Steps and Values were sized together, so k addresses the same step in both.
  for (std::size_t k = 0; k < series.Steps.size(); ++k) {
    GetJunctionOutputValues(series.Values[k], parameter, units, junctionIndex > 0 ? junctionIndex : std::int16_t{0},
                            convert, series.Steps[k], false, kRequesterOutput);
  }
}

namespace {

// One getter call per step over a junction list of `count` entries (1-based, slot 0 unused).
template <class Getter>
void SeriesOverList(ResultSeries& series, std::int16_t count, std::int32_t firstStep, std::int32_t lastStep,
                    Getter getter) {
  series.Steps = GetOutputSteps(firstStep, lastStep);
  const std::size_t objects = static_cast<std::size_t>(std::max<std::int16_t>(count, 0)) + 1;
  series.Values.assign(series.Steps.size(), std::vector<double>(objects, 0.0));
  // The getter runs only inside this loop, which is why the callers' lambdas can capture their
  // arguments by reference.
  for (std::size_t k = 0; k < series.Steps.size(); ++k) getter(series.Values[k], series.Steps[k]);
}

}  // namespace

void GetPumpResultSeries(ResultSeries& series, std::int16_t count, const std::vector<std::int16_t>& pumps,
                         std::int16_t parameter, const std::string& units, std::int16_t entry, bool convert,
                         std::int32_t firstStep, std::int32_t lastStep) {
  // The row is sized by count, not by the number of junctions, so its index is a position in the
  // list of pumps.
  SeriesOverList(series, count, firstStep, lastStep, [&](std::vector<double>& row, std::int32_t step) {
    GetPumpOutputValues(count, pumps, row, parameter, units, entry > 0 ? entry : std::int16_t{0}, false, convert,
                        step, false);
  });
}

void GetValveResultSeries(ResultSeries& series, std::int16_t count, const std::vector<std::int16_t>& valves,
                          std::int16_t parameter, const std::string& units, std::int16_t entry, bool convert,
                          std::int32_t firstStep, std::int32_t lastStep) {
  SeriesOverList(series, count, firstStep, lastStep, [&](std::vector<double>& row, std::int32_t step) {
    GetValveOutputValues(count, valves, row, parameter, units, entry > 0 ? entry : std::int16_t{0}, convert, step,
                         false);
  });
}

void GetReservoirResultSeries(ResultSeries& series, std::int16_t count, const std::vector<std::int16_t>& reservoirs,
                              std::int16_t parameter, const std::string& units, std::int16_t entry, bool convert,
                              std::int32_t firstStep, std::int32_t lastStep) {
  SeriesOverList(series, count, firstStep, lastStep, [&](std::vector<double>& row, std::int32_t step) {
    GetReservoirOutputValues(count, reservoirs, row, parameter, units, entry > 0 ? entry : std::int16_t{0}, convert,
                             step, false);
  });
}

void FindSeriesExtremes(const ResultSeries& series, std::int16_t tableKind, std::int16_t objectIndex, double& highest,
                        double& lowest, std::string& highestTime, std::string& lowestTime) {
  std::int32_t first = objectIndex >= 1 ? objectIndex : 1;
  std::int32_t last = objectIndex >= 1 ? objectIndex : SeriesObjectCount(tableKind);
  // Without objects of the kind the range would be 1 to 0; it becomes slot 0 alone, matching the
  // start value taken from `first` below.
  if (objectIndex < 1 && last == 0) first = 0;
  highestTime = lowestTime = SeriesTimeText(0);
  highest = lowest = 0.0;
  // An empty series reports 0.0 for both extremes with the time text of step 0.
  if (series.Values.empty()) return;
  // A row shorter than the object index yields 0.0 instead of a read past its end, and that 0.0
  // takes part in the comparison.
  auto valueAt = [&](std::size_t k, std::int32_t object) {
    const std::vector<double>& row = series.Values[k];
    return static_cast<std::size_t>(object) < row.size() ? row[static_cast<std::size_t>(object)] : 0.0;
  };
  highest = lowest = valueAt(0, first);
  for (std::size_t k = 0; k < series.Values.size(); ++k) {
    for (std::int32_t object = first; object <= last; ++object) {
      const double value = valueAt(k, object);
      // The strict comparison keeps the earlier step on a tie: for one object with values 3, 7, 7
      // the highest is 7 at the second step.
      if (value > highest) {
        highest = value;
        highestTime = SeriesTimeText(series.Steps[k]);
      }
      if (value < lowest) {
        lowest = value;
        lowestTime = SeriesTimeText(series.Steps[k]);
      }
    }
  }
}

namespace {

// A time text followed by the output time unit, unless times show as a clock.
std::string SeriesTimeWithUnit(const std::string& timeText) {
  const std::string& unit = COMPDATA::OutputControl.TimeUnits;
  // These three settings are format codes, not unit names, so appending them would put a stray
  // digit after the clock time.
  const bool clockFormat = unit == "1" || unit == "2" || unit == "3";
  return timeText + (clockFormat ? std::string() : " " + unit);
}

}  // namespace

// Takes a text that is already formatted, such as a time from FindSeriesExtremes: "12" with the
// unit "sec" becomes " (12 sec)".
std::string WarningTimeSuffix(const std::string& timeText) { return " (" + SeriesTimeWithUnit(timeText) + ")"; }

std::string WarningStepTime(std::int32_t step) { return SeriesTimeWithUnit(SeriesTimeText(step)); }

}  // namespace SOLVMOD
