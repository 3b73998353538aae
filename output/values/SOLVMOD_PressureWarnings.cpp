// Warnings that compare pressures and temperatures of the solution with the limits of the fluid
// data and of the solution control: cavitation in restrictions, static pressure below vapor
// pressure in pipes, temperatures outside a user fluid's range and at the user's limits.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <numeric>

namespace SOLVMOD {

namespace {

const double kPressureWarnThreshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);

const CFluid* PressureWarnFluid(std::int16_t index) {
  const auto& fluids = COMPDATA::SysProps.Fluids;
  if (index < 1 || static_cast<std::size_t>(index) >= fluids.size()) return nullptr;
  return fluids[static_cast<std::size_t>(index)].get();
}

// The vapor pressure gate: a single-fluid model without vapor pressure data for fluid 1 is not
// checked at all.
bool PressureWarnModelHasVaporData() {
  return COMPDATA::SysProps.PropertyVariation == 3 || IsVaporPressureAvailable(1);
}

std::string PressureWarnUnit() { return CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[6]); }

// A pressure in psia as a line shows it: in the default pressure unit, formatted, and the unit.
std::string PressureWarnText(double psia) {
  const std::string unit = PressureWarnUnit();
  const double value = Units::ConvertPressure(static_cast<float>(psia), "psia", unit);
  return COMPDATA::FormatNumberForOutput(value, value, value, -1) + " " + unit;
}

// The junction indexes in the order of their numbers.
std::vector<std::int16_t> PressureWarnJctsByNumber() {
  std::vector<std::int16_t> order(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)));
  std::iota(order.begin(), order.end(), std::int16_t{1});
  std::stable_sort(order.begin(), order.end(), [](std::int16_t a, std::int16_t b) {
    return ResultsAccess::JctOf(a)->Number() < ResultsAccess::JctOf(b)->Number();
  });
  return order;
}

// Lowest values of a pipe parameter: the present solution in a steady run, the lowest over the run
// (with the time of each) in an extended-time run.
void PressureWarnPipeLows(std::int16_t parameter, std::vector<double>& lows, std::vector<std::string>& times) {
  const std::size_t size = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1;
  lows.assign(size, 0.0);
  times.assign(size, std::string());
  if (!IsExtendedTimeRun()) {
    GetPipeOutputValues(lows, parameter, "", 0, false, false, -1, false, kRequesterOutput);
    return;
  }
  ResultSeries series;
  GetPipeResultSeries(series, parameter, "", 0, false, -1, -1);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    double highest = 0.0;
    std::string highTime;
    FindSeriesExtremes(series, 2, p, highest, lows[static_cast<std::size_t>(p)], highTime,
                       times[static_cast<std::size_t>(p)]);
  }
}

// The temperature limits (deg. R) of a user fluid given against temperature; 0 means no limit.
// A fluid without a temperature unit has no limits to convert.
void PressureWarnFluidLimits(const CFluid& fluid, double& upper, double& lower) {
  upper = lower = 0.0;
  if (!CommonStrings::IsTextSpecified(fluid.TemperatureUnits)) return;
  if (fluid.MaxTemp > 0.0f) upper = std::max(0.0, static_cast<double>(Units::ConvertTemperature(fluid.MaxTemp, fluid.TemperatureUnits, "deg. R")));
  if (fluid.MinTemp > 0.0f) lower = std::max(0.0, static_cast<double>(Units::ConvertTemperature(fluid.MinTemp, fluid.TemperatureUnits, "deg. R")));
}

bool PressureWarnIsTemperatureFluid(const CFluid* fluid) {
  return fluid && fluid->FluidType == 1 && fluid->IndependentVariableType == 0;
}

}  // namespace

void WarnCavitation() {
  if (!PressureWarnModelHasVaporData()) return;
  const bool extended = IsExtendedTimeRun();
  bool first = true;
  // Parameter 45, the static pressure in the restriction: the present solution of a steady run,
  // the lowest value over the run (and when it was met) of an extended-time run.
  std::vector<double> restriction(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1, 0.0);
  std::vector<std::string> times(restriction.size());
  if (extended) {
    ResultSeries series;
    GetJunctionResultSeries(series, 45, "", 0, false, -1, -1);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      double highest = 0.0;
      std::string highTime;
      FindSeriesExtremes(series, 1, j, highest, restriction[static_cast<std::size_t>(j)], highTime,
                         times[static_cast<std::size_t>(j)]);
    }
  } else {
    GetJunctionOutputValues(restriction, 45, "", 0, false, -1, false, kRequesterOutput);
  }
  for (std::int16_t j : PressureWarnJctsByNumber()) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    const double area = GetJunctionRestrictedArea(j);
    if (!jct || area <= 0.0 || !jct->JctClosedBy.empty() || !IsVaporPressureAvailable(jct->FluidIndex)) continue;
    const double pressure = restriction[static_cast<std::size_t>(j)];
    const std::int16_t pipeIndex = jct->PipeNumber(1) > 0 ? jct->PipeIndex(1) : jct->PipeIndex(2);
    const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
    if (!pipe || pressure <= kPressureWarnThreshold) continue;
    const std::int16_t end = GetPipeEndAtJunction(pipeIndex, j);
    const double vapor = pipe->vp(end == 2 ? 2 : 1);
    if (!(vapor > pressure)) continue;
    if (first) AddWarningSeparator();
    first = false;
    AddWarning(WarningWord::Warning, OutputText(13, "Cavitation may exist at Junction xxxx", WarningJctName(j, false)) +
                                         " (" + OutputText(13, "local static pressure") + "= " +
                                         PressureWarnText(pressure) + ")" +
                                         (extended ? WarningTimeSuffix(times[static_cast<std::size_t>(j)]) : std::string()));
  }
}

// The lowest static pressures of each pipe at its inlet, its outlet and its intermediate
// elevations, with the times they were met at, which the pressure warnings compare.
struct PipePressureLows {
  std::vector<double> inlet, outlet, middle;
  std::vector<std::string> inletTime, outletTime, middleTime;
  static PipePressureLows Take() {
    PipePressureLows lows;
    PressureWarnPipeLows(8, lows.inlet, lows.inletTime);
    PressureWarnPipeLows(9, lows.outlet, lows.outletTime);
    PressureWarnPipeLows(15, lows.middle, lows.middleTime);
    return lows;
  }
};

void WarnVaporPressure() {
  if (!PressureWarnModelHasVaporData()) return;
  const PipePressureLows lows = PipePressureLows::Take();
  const bool extended = IsExtendedTimeRun();
  bool first = true;
  auto line = [&](const char* message, std::int16_t p, double pressure, const std::string& time) {
    if (first) AddWarningSeparator();
    first = false;
    AddWarning(WarningWord::Warning, OutputText(14, message, WarningPipeName(p, true)) + " (" +
                                         OutputText(14, "local static pressure") + "= " + PressureWarnText(pressure) +
                                         ")" + (extended ? WarningTimeSuffix(time) : std::string()));
  };
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe || !IsVaporPressureAvailable(pipe->FluidIndex)) continue;
    const auto at = static_cast<std::size_t>(p);
    bool wrote = false;
    if (pipe->vp(1) > lows.inlet[at] && lows.inlet[at] > kPressureWarnThreshold) {
      line("Static pressure lower than vapor pressure at inlet of pipe xxxx", p, lows.inlet[at], lows.inletTime[at]);
      wrote = true;
    }
    if (pipe->vp(2) > lows.outlet[at] && lows.outlet[at] > kPressureWarnThreshold) {
      line("Static pressure lower than vapor pressure at outlet of pipe xxxx", p, lows.outlet[at], lows.outletTime[at]);
      wrote = true;
    }
    if (!wrote && pipe->NumLengthSegments() > 1 && std::max(pipe->vp(1), pipe->vp(2)) > lows.middle[at] &&
        lows.middle[at] > kPressureWarnThreshold) {
      line("Static pressure lower than vapor pressure at intermediate elevation of pipe xxxx", p, lows.middle[at],
           lows.middleTime[at]);
    }
  }
}

// A static pressure below absolute zero has no physical meaning, whatever the fluid: the solver
// treats the liquid as incompressible and converges on such pressures all the same, so the run
// must say that its answer cannot stand. The check needs no vapor pressure data and is made at
// the same points as the vapor pressure check; the lowest of them is the one reported.
void WarnPressureBelowAbsoluteZero() {
  const PipePressureLows lows = PipePressureLows::Take();
  const bool extended = IsExtendedTimeRun();
  bool first = true;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe) continue;
    const auto at = static_cast<std::size_t>(p);
    const char* message = nullptr;
    double pressure = 0.0;
    const std::string* time = nullptr;
    auto consider = [&](const char* text, double value, const std::string& when) {
      if (value < 0.0 && value > kPressureWarnThreshold && (!message || value < pressure)) {
        message = text;
        pressure = value;
        time = &when;
      }
    };
    consider("Static pressure below absolute zero at inlet of pipe xxxx", lows.inlet[at], lows.inletTime[at]);
    consider("Static pressure below absolute zero at outlet of pipe xxxx", lows.outlet[at], lows.outletTime[at]);
    if (pipe->NumLengthSegments() > 1) {
      consider("Static pressure below absolute zero at intermediate elevation of pipe xxxx", lows.middle[at],
               lows.middleTime[at]);
    }
    if (!message) continue;
    if (first) AddWarningSeparator();
    first = false;
    AddWarning(WarningWord::Warning, OutputText(14, message, WarningPipeName(p, true)) + " (" +
                                         OutputText(14, "local static pressure") + "= " + PressureWarnText(pressure) +
                                         "). " + OutputText(14, "Results are not physically possible.") +
                                         (extended ? WarningTimeSuffix(*time) : std::string()));
  }
}

void WarnFluidTemperatureRange() {
  const std::int16_t model = COMPDATA::SysProps.PropertyVariation;
  if (model != 3 && !PressureWarnIsTemperatureFluid(PressureWarnFluid(1))) return;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe) continue;
    const CFluid* fluid = PressureWarnFluid(pipe->FluidIndex);
    if (!PressureWarnIsTemperatureFluid(fluid)) continue;
    double upper = 0.0;
    double lower = 0.0;
    PressureWarnFluidLimits(*fluid, upper, lower);
    if (model == 1) {
      // Variable properties: only pipes with a fluid of their own, with that fluid's limits.
      if (pipe->FluidType == 0) continue;
      if (CommonStrings::ToUpper(pipe->FluidName) != CommonStrings::ToUpper(fluid->FluidName)) {
        const std::int16_t own = FLUID::FindFluidIndex(COMPDATA::SysProps, pipe->FluidName, pipe->FluidType, p);
        if (own > 0) {
          const CFluid* ownFluid = PressureWarnFluid(own);
          if (!PressureWarnIsTemperatureFluid(ownFluid)) continue;
          double ownUpper = 0.0;
          double ownLower = 0.0;
          PressureWarnFluidLimits(*ownFluid, ownUpper, ownLower);
          if (ownUpper > 0.0) upper = ownUpper;
          if (ownLower > 0.0) lower = ownLower;
        }
      }
    }
    const std::string name = WarningPipeName(p, true);
    const double tIn = pipe->OutputPipeTemperature(1);
    const double tOut = pipe->OutputPipeTemperature(2);
    if (upper > 0.0 && tIn > upper) {
      AddWarning(WarningWord::Warning,
                 OutputText(14, "Temperature at inlet of pipe xxxx is above max fluid temperature range.", name));
    }
    if (upper > 0.0 && tOut > upper) {
      AddWarning(WarningWord::Warning,
                 OutputText(14, "Temperature at exit of pipe xxxx is above max fluid temperature range.", name));
    }
    if (lower > 0.0 && tIn < lower) {
      AddWarning(WarningWord::Warning,
                 OutputText(14, "Temperature at inlet of pipe xxxx is below min fluid temperature range.", name));
    }
    if (lower > 0.0 && tOut < lower) {
      AddWarning(WarningWord::Warning,
                 OutputText(14, "Temperature at exit of pipe xxxx is below min fluid temperature range.", name));
    }
  }
}

void WarnTemperatureLimits() {
  const std::int16_t model = COMPDATA::SysProps.PropertyVariation;
  const SolutionControlData& control = COMPDATA::SolutionControl;
  if (model != 2 && model != 3) return;
  if (control.TempLimitUpper < -9999.0f && control.TempLimitLower < -9999.0f) return;
  const double upper = TempUpperLimit;
  const double lower = TempLowerLimit;
  auto limitText = [&](float value) {
    return CommonNumbers::NumberToText(value) + " " + CommonStrings::TrimBlanks(control.TempLimitUnits);
  };
  bool first = true;
  auto line = [&](const char* message, std::int16_t p, float limit) {
    if (first) {
      RaiseWarningLevel(3);
      AddWarningText("", 0);
    }
    first = false;
    AddWarning(WarningWord::Warning, OutputText(2, message, WarningPipeName(p, true), limitText(limit)));
  };
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe) continue;
    bool atUpper = false;
    bool atLower = false;
    for (std::int16_t end = 1; end <= 2; ++end) {
      const double t = pipe->OutputPipeTemperature(end);
      if (t > upper || CommonNumbers::AreValuesClose(t, upper, 0.99999)) atUpper = true;
      if (t < lower || CommonNumbers::AreValuesClose(t, lower, 0.99999)) atLower = true;
    }
    if (atUpper) {
      line("Pipe xxxx temperature is equal to or greater than the maximum temperature limit of yyyy set by the user "
           "in Solution Control. Results may be incorrect.",
           p, control.TempLimitUpper);
    }
    if (atLower) {
      line("Pipe xxxx temperature is equal to or less than the minimum temperature limit of yyyy set by the user "
           "in Solution Control. Results may be incorrect.",
           p, control.TempLimitLower);
    }
  }
}

}  // namespace SOLVMOD
