// The overall values block of the general output: flow and energy totals of the system and the
// extremes of pipe static pressure and junction temperature, with where each occurs.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "output/values/ResultsAccess.h"
#include "output/windows/OutputForm.h"

namespace SOLVMOD {

namespace {

// Adds the system totals and the pressure and temperature extremes as text lines to the general
// output list of the Output window. Each Write function works alone and returns at once for an
// extended-time run. Totals are scaled to the preferred unit and written as an in and out pair,
// while the extremes are searched in psia and deg. R and converted when their line is built. A
// reading at or below the threshold declared here counts as missing and takes no part in the
// search.
const double kOverallThreshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);

void OverallLine(const std::string& text) {
  // Without an Output window the line is dropped, so the Write functions need no check of their
  // own.
  if (OutputForm* form = OutputForm::Instance()) form->LST_GeneralOutput.addItem(text);
}

std::string OverallNumber(double value) { return COMPDATA::FormatNumberForOutput(value, value, value, -1); }

// "label= value unit" lines for the totals in and out.
void OverallTotals(const char* inLabel, const char* outLabel, double in, double out, double factor,
                   const std::string& unit) {
  OverallLine(OutputText(9, inLabel) + "= " + OverallNumber(in * factor) + " " + unit);
  OverallLine(OutputText(9, outLabel) + "= " + OverallNumber(out * factor) + " " + unit);
}

}  // namespace

void WriteFlowTotals() {
  if (IsExtendedTimeRun()) return;
  const bool mass = COMPDATA::InputPrefs.FlowRateType == 1;
  // The unit, the factor and the flag must agree on mass or volume flow: FlowRateType 1 takes unit
  // 5, the lbm factor and flag 1, another type takes unit 4, the cfs factor and flag 0.
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[mass ? 5 : 4]);
  const double factor = mass ? Units::LbmPerSecToMassFlowFactor(unit) : Units::CfsToVolFlowFactor(unit);
  const std::int16_t flag = mass ? 1 : 0;
  OverallTotals("Total Inflow", "Total Outflow", GetSystemFlowTotal(flag, 1), GetSystemFlowTotal(flag, -1), factor,
                unit);
}

void WriteEnergyFlowTotals() {
  if (IsExtendedTimeRun()) return;
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[25]);
  OverallTotals("Total Energy Inflow", "Total Energy Outflow", GetSystemEnergyFlow(1), GetSystemEnergyFlow(-1),
                Units::BtuPerSecToPowerFactor(unit), unit);
}

void WritePressureExtremes() {
  if (IsExtendedTimeRun()) return;
  const std::string words[] = {" " + OutputText(2, "Inlet"), " " + OutputText(2, "Outlet"),
                               " " + OutputText(2, "Intermediate Elevation")};
  // The start values lie far outside real pressures, so the first usable reading becomes both the
  // highest and the lowest.
  double highest = -1e30;
  double lowest = 1e30;
  std::string highAt;
  std::string lowAt;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (!pipe) continue;
    const std::string number = std::to_string(pipe->Number());
    for (std::int16_t location = 1; location <= 2; ++location) {
      const double value = GetPipePressureAt(p, location);
      // Written as a negated test so that a NaN, for which every comparison is false, is skipped
      // too.
      if (!(value > kOverallThreshold)) continue;
      // The comparison is strict, so among equal pressures the first pipe and end met keep the
      // place: equal readings at both ends of pipe 3 are reported at its inlet.
      if (value > highest) {
        highest = value;
        highAt = number + words[location - 1];
      }
      if (value < lowest) {
        lowest = value;
        lowAt = number + words[location - 1];
      }
    }
    // Locations 5 and 6 give the high and low inside the pipe and are asked for when it has two or
    // more length segments.
    if (pipe->NumLengthSegments() >= 2) {
      const double high = GetPipePressureAt(p, 5);
      const double low = GetPipePressureAt(p, 6);
      // An inner value that is close to the present extreme within the 0.99999 tolerance does not
      // replace it, so rounding noise cannot move the place from a pipe end to an intermediate
      // elevation.
      if (high > kOverallThreshold && high > highest && !CommonNumbers::AreValuesClose(high, highest, 0.99999)) {
        highest = high;
        highAt = number + words[2];
      }
      if (low > kOverallThreshold && low < lowest && !CommonNumbers::AreValuesClose(low, lowest, 0.99999)) {
        lowest = low;
        lowAt = number + words[2];
      }
    }
  }
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[6]);
  auto text = [&](double psia) {
    return OverallNumber(Units::ConvertPressure(static_cast<float>(psia), "psia", unit)) + " " + unit;
  };
  // An empty place means that no pipe gave a usable pressure; the line is then left out, so the
  // 1e30 start value is never shown.
  if (!highAt.empty()) OverallLine(OutputText(9, "Maximum Static Pressure is xxxx at Pipe yyyy", text(highest), highAt));
  if (!lowAt.empty()) OverallLine(OutputText(9, "Minimum Static Pressure is xxxx at Pipe yyyy", text(lowest), lowAt));
}

void WriteTemperatureExtremes() {
  if (IsExtendedTimeRun()) return;
  const std::string words[] = {" " + OutputText(2, "Inlet"), " " + OutputText(2, "Outlet")};
  const char* locations[] = {"Inlet", "Outlet"};
  // Readings are compared in deg. R, an absolute scale, so 0 serves as a floor for the highest
  // value.
  double highest = 0.0;
  double lowest = 1e10;
  std::string highAt;
  std::string lowAt;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (!jct) continue;
    for (int side = 0; side < 2; ++side) {
      const double value = GetJunctionTemperatureAt(j, locations[side]);
      // As with pressures, this skips missing readings and NaN, and equal temperatures stay with
      // the first junction side met.
      if (!(value > kOverallThreshold)) continue;
      if (value > highest) {
        highest = value;
        highAt = std::to_string(jct->Number()) + words[side];
      }
      if (value < lowest) {
        lowest = value;
        lowAt = std::to_string(jct->Number()) + words[side];
      }
    }
  }
  const std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[7]);
  auto text = [&](double degR) {
    // The conversion comes after the search, so the preferred unit has no effect on which junction
    // is named.
    return OverallNumber(Units::ConvertTemperature(static_cast<float>(degR), "deg. R", unit)) + " " + unit;
  };
  if (!highAt.empty()) {
    OverallLine(OutputText(9, "Maximum Static Temperature is xxxx at Junction yyyy", text(highest), highAt));
  }
  if (!lowAt.empty()) {
    OverallLine(OutputText(9, "Minimum Static Temperature is xxxx at Junction yyyy", text(lowest), lowAt));
  }
}

}  // namespace SOLVMOD
