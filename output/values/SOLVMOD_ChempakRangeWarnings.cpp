// The warning for pipe ends whose temperature or pressure lies outside the data range of their
// property-library fluid: one heading line, then a line per pipe end with the value and the limit
// it passed.
#include "output/values/SOLVMOD_Results.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "solver/CLegObject.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace SOLVMOD {

namespace {

// A null lookup counts as not a library fluid, so a pipe whose fluid index finds nothing is
// skipped rather than checked.
bool ChempakRangeIsLibraryFluid(std::int16_t index) {
  const CFluid* fluid = COMPDATA::SysProps.Fluid(index);
  return fluid && (fluid->FluidType == 2 || fluid->FluidType == 3);
}

// The property value itself is discarded; only the status written through the reference matters.
// WarnChempakRange reads 1 and 2 as temperature below and above its limits, 3 and 4 as the same
// for pressure, and 0 as in range. Pressure goes in as psia and temperature as deg. R, the units
// the caller later converts from.
std::int16_t ChempakRangeStatus(double pressure, double temperature, std::int16_t fluidIndex) {
  std::int16_t status = 0;
  Chempak::GetChempakProperty(2, pressure, temperature, 0, status, 0, 0, fluidIndex);
  return status;
}

// The extremes of the static pressure at one end over an extended-time run.
struct ChempakRangeSeries {
  // Loaded once per pipe end with pipe argument 0 and then queried for each pipe in turn, so the
  // stored steps are not read again inside the pipe loop.
  ResultSeries Series;
  std::int16_t Parameter = 0;
};

std::string ChempakRangeValue(double value, const std::string& unit) {
  return CommonNumbers::NumberToText(static_cast<float>(value)) + " " + unit;
}

}  // namespace

void WarnChempakRange() {
  if (FindFirstFluidOfType2or3() == 0) return;
  // Only a PropertyVariation of 3 makes the pipe loop look at each pipe's own fluid. In other
  // cases the check that found a fluid of type 2 or 3 above is enough.
  const bool singleFluid = COMPDATA::SysProps.PropertyVariation != 3;
  const bool extended = IsExtendedTimeRun();
  ChempakRangeSeries ends[2];
  if (extended) {
    for (int e = 0; e < 2; ++e) {
      // Parameter 8 is the inlet and 9 the outlet, so ends[end - 1] below matches end 1 and end 2.
      ends[e].Parameter = static_cast<std::int16_t>(8 + e);
      GetPipeResultSeries(ends[e].Series, ends[e].Parameter, "", 0, false, -1, -1);
    }
  }
  std::vector<std::int16_t> pipes;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) pipes.push_back(p);
  // Lines come out by pipe number, not by internal index; pipes with equal numbers keep their
  // index order.
  std::stable_sort(pipes.begin(), pipes.end(), [](std::int16_t a, std::int16_t b) {
    return ResultsAccess::PipeOf(a)->Number() < ResultsAccess::PipeOf(b)->Number();
  });

  const std::string tUnit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[7]);
  const std::string pUnit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[6]);
  bool headed = false;
  for (std::int16_t p : pipes) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!singleFluid && !ChempakRangeIsLibraryFluid(pipe->FluidIndex)) continue;
    // The leg reference can be negative, so its sign is dropped before the lookup. Pipes without a
    // leg, or in a leg of type 4 or higher, get no check.
    const CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(pipe->PipeInWhichLeg)));
    if (!leg || leg->LegType >= 4) continue;
    for (std::int16_t end = 1; end <= 2; ++end) {
      const double temperature = pipe->OutputPipeTemperature(end);
      double pressure = pipe->OutputPressureStag(end);
      std::string time;
      std::int16_t status = 0;
      if (extended) {
        double highest = 0.0;
        double lowest = 0.0;
        std::string highTime;
        std::string lowTime;
        FindSeriesExtremes(ends[end - 1].Series, 2, p, highest, lowest, highTime, lowTime);
        // The lowest pressure is tried first and the highest only if the lowest gave status 0, so
        // an end yields at most one line. For example, status 0 at the lowest and 4 at the highest
        // reports the highest pressure with its time. Both tries use the same pipe temperature;
        // only the pressure varies over the run.
        pressure = lowest;
        time = lowTime;
        status = ChempakRangeStatus(pressure, temperature, pipe->FluidIndex);
        if (status == 0) {
          pressure = highest;
          time = highTime;
          status = ChempakRangeStatus(pressure, temperature, pipe->FluidIndex);
        }
      } else {
        status = ChempakRangeStatus(pressure, temperature, pipe->FluidIndex);
      }
      // Codes outside 1 to 4 are not range results and have no label or limit below, so they are
      // passed over.
      if (status <= 0 || status > 4) continue;
      // The heading waits for the first pipe end that is out of range, so a run without any adds
      // nothing to the list.
      if (!headed) {
        AddWarningSeparator();
        AddWarningText(WarningLine(WarningWord::Warning,
                                   OutputText(14, "Chempak temperature and/or pressure is out of range for the following") +
                                       ":"),
                       3);
        headed = true;
      }
      RaiseWarningLevel(3);
      std::string line = "\t" + OutputText(2, "Pipe") + " " + WarningPipeName(p, true) + " " +
                         OutputText(2, end == 1 ? "Inlet" : "Outlet") + ",";
      const bool isTemperature = status <= 2;
      const std::string actualLabel = isTemperature ? "Actual Temperature" : "Actual Pressure";
      const char* limitLabel = status == 1   ? "Minimum Range of Temperature"
                               : status == 2 ? "Maximum Range of Temperature"
                               : status == 3 ? "Miniumum Range of Pressure"
                                             : "Maximum Range of Pressure";
      double actual = 0.0;
      double limit = 0.0;
      if (isTemperature) {
        // Limits are held in deg. R and psia like the values, so value and limit go through the
        // same conversion and can be compared in the printed line.
        const double limitR = status == 1 ? RangeLimitMinTemperature : RangeLimitMaxTemperature;
        actual = Units::ConvertTemperature(static_cast<float>(temperature), "deg. R", tUnit);
        limit = Units::ConvertTemperature(static_cast<float>(limitR), "deg. R", tUnit);
      } else {
        const double limitPsia = status == 3 ? RangeLimitMinPressure : RangeLimitMaxPressure;
        actual = Units::ConvertPressure(static_cast<float>(pressure), "psia", pUnit);
        limit = Units::ConvertPressure(static_cast<float>(limitPsia), "psia", pUnit);
      }
      const std::string& unit = isTemperature ? tUnit : pUnit;
      line += " " + OutputText(14, actualLabel) + " = " + ChempakRangeValue(actual, unit) + ", " + " " +
              OutputText(14, limitLabel) + " = " + ChempakRangeValue(limit, unit);
      if (extended) line += WarningTimeSuffix(time);
      AddWarningText(line, 3);
    }
  }
}

}  // namespace SOLVMOD
