/*
 * Turns numeric codes into the texts that windows show, with an empty string as the answer to a
 * code that has no name. Most functions are plain lookups, but two depend on the state of the
 * model: event parameter names can be limited by the junction counts in COMPDATA, and slurry names
 * need an active slurry mode in the junction host. The two public loss curve titles share one
 * builder and differ only in its variable flag.
 */
#include "model/junctions/JctWindowNames.h"

#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctHost.h"

namespace JctWindowNames {

namespace {

// With the restriction, the names of parameters that belong to one junction type exist only while
// the model holds a junction of that type.
bool ParameterOffered(std::int16_t code) {
  // JctTypeCounts is indexed directly by type code and read at each call, so the answer follows
  // the model as junctions are added or removed.
  const auto has = [](std::int16_t type) { return COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)] > 0; };
  // The cases are parameter codes and the arguments of has are junction type codes; the two
  // numberings are unrelated. Parameter 10, the control valve state, needs type 9, while parameter
  // 8, the check valve state, needs type 10.
  switch (code) {
    case 7: return has(17);
    case 8: return has(10);
    case 9: return has(21);
    case 10: return has(9);
    case 19: return has(16);
    case 20:
    case 21:
    case 24: return has(2);
    // Valve open percent applies to three types, and one junction of any of them is enough.
    case 25: return has(8) || has(9) || has(27);
    // The remaining parameters belong to no single type. Codes out of range also pass here and are
    // turned away by the caller's own range check.
    default: return true;
  }
}

}  // namespace

std::string GetTransientParameterName(std::int16_t code, bool restrict) {
  // A withheld name looks the same to the caller as an invalid code: both give an empty string.
  if (restrict && !ParameterOffered(code)) return std::string();
  static const char* const kNames[] = {"Time Absolute",
                                       "Pressure Static at Pipe",
                                       "Pressure Stagnation at Pipe",
                                       "Mass Flow Rate in Pipe",
                                       "Volumetric Flow Rate in Pipe",
                                       "HGL at Pipe",
                                       "EGL at Pipe",
                                       "Pump Speed",
                                       "Check Valve State",
                                       "Relief Valve State",
                                       "Control Valve State",
                                       "Pressure Static Diff. at Junction",
                                       "Pressure Stag. Diff. at Junction",
                                       "HGL Diff. at Junction",
                                       "EGL Diff. at Junction",
                                       "Pressure Static Diff. Between Pipes",
                                       "Pressure Stag. Diff. Between Pipes",
                                       "HGL Diff. Between Pipes",
                                       "EGL Diff. Between Pipes",
                                       "Spray Discharge Outflow",
                                       "Reservoir Surface Elevation",
                                       "Reservoir Liquid Height",
                                       "Velocity in Pipe",
                                       "Time Difference",
                                       "Reservoir Surface Pressure",
                                       "Valve Open Percent"};
  // The array position is the parameter code, so names may only be appended, and the limit 25 has
  // to grow with them. Inserting one in the middle would shift the codes that ParameterOffered
  // tests.
  return code >= 0 && code <= 25 ? kNames[code] : std::string();
}

std::string GetEventOperatorName(std::int16_t code) {
  static const char* const kNames[] = {"Greater Than",  "Greater Than or Equal To", "Equal To",
                                       "Less Than or Equal To", "Less Than", "State Equal To"};
  return code >= 0 && code <= 5 ? kNames[code] : std::string();
}

// The same number means different things in the two sets: state 4 is "Start Failing Open" for a
// control valve but "Valve Start Closing" for the others. The flag must therefore match the
// junction the state came from. State 3 has no name in the first set, and state 2 has none in the
// second.
std::string GetValveStateName(std::int16_t state, bool controlValve) {
  if (controlValve) {
    switch (state) {
      case 0: return "Controlling";
      case 1: return "Failed Open";
      case 2: return "Failed Closed";
      case 4: return "Start Failing Open";
      case 5: return "Start Failing Closed";
      case 6: return "Re-Opening to Control";
      default: return std::string();
    }
  }
  switch (state) {
    case 0: return "Valve Open";
    case 1: return "Valve Closed";
    case 3: return "Valve Start Opening";
    case 4: return "Valve Start Closing";
    default: return std::string();
  }
}

}  // namespace JctWindowNames

namespace JctWindowNames {

namespace {

// Every type other than 0 reads as a pressure here, so LossCurveTitle checks for 0 or 1 before
// calling.
std::string PressureKindTitle(std::int16_t pressureType, const std::string& pressureUnits) {
  return std::string(pressureType == 0 ? "Delta Head (" : "Delta Pressure (") + pressureUnits + ")";
}

std::string FlowKindTitle(std::int16_t flowType, const std::string& flowUnits) {
  switch (flowType) {
    case 0: return "Volumetric Flow Rate (" + flowUnits + ")";
    case 1: return "Mass Flow Rate (" + flowUnits + ")";
    case 2: return "Velocity (" + flowUnits + ")";
    // A Reynolds number is dimensionless, so the units passed in are ignored.
    case 3: return "Reynolds Number";
    default: return std::string();
  }
}

}  // namespace

namespace {

// The title of a loss curve: a prefix by the loss model (marked "Variable: " for a variable
// curve), then the axis: the head or pressure difference for a Cv curve, else the flow.
std::string LossCurveTitle(std::int16_t lossType, std::int16_t pressureType, std::int16_t flowType,
                           const std::string& pressureUnits, const std::string& flowUnits, bool variable) {
  // Any other pressure type leaves out the pressure part: loss type 3 then gets no prefix, and
  // loss type 5 ends after "vs. ".
  const bool pressureKind = pressureType == 0 || pressureType == 1;
  std::string title;
  if (lossType == 2) title = "K vs. ";
  if (lossType == 3 && pressureKind) title = PressureKindTitle(pressureType, pressureUnits) + " vs. ";
  if (lossType == 5) title = "Cv vs. ";
  // Has to come after the prefix is chosen and before the axis is added, because an empty title is
  // how a loss model without a prefix is recognized. Such a title stays unmarked and consists of
  // the flow axis alone.
  if (variable && !title.empty()) title = "Variable: " + title;
  // For a Cv curve the pressure difference is the axis, not the curve's value: loss type 5 with
  // pressure type 1 in psid gives "Cv vs. Delta Pressure (psid)". Loss type 3 with pressure type 0
  // in feet and flow type 1 in lbm/sec gives "Delta Head (feet) vs. Mass Flow Rate (lbm/sec)".
  if (lossType == 5) {
    if (pressureKind) title += PressureKindTitle(pressureType, pressureUnits);
  } else {
    title += FlowKindTitle(flowType, flowUnits);
  }
  return title;
}

}  // namespace

std::string GetLossCurveTitle(std::int16_t lossType, std::int16_t pressureType, std::int16_t flowType,
                              const std::string& pressureUnits, const std::string& flowUnits) {
  return LossCurveTitle(lossType, pressureType, flowType, pressureUnits, flowUnits, false);
}

std::string GetVariableLossCurveTitle(std::int16_t lossType, std::int16_t pressureType, std::int16_t flowType,
                                      const std::string& pressureUnits, const std::string& flowUnits) {
  return LossCurveTitle(lossType, pressureType, flowType, pressureUnits, flowUnits, true);
}

std::string GetSlurryFlowTypeName(std::int16_t kind) {
  // The kinds of a slurry flow have names only while the model runs a slurry.
  if (JunctionModel::Host().SlurryModelMode() == 0) return std::string();
  switch (kind) {
    case 0: return "Slurry";
    case 1: return "Solids";
    case 2: return "Clear Liquid";
    default: return std::string();
  }
}

std::string GetReservoirTypeName(std::int16_t kind) {
  switch (kind) {
    case 0: return "Infinite";
    case 1: return "Finite Open";
    case 2: return "Finite Closed";
    default: return std::string();
  }
}

}  // namespace JctWindowNames
