#include "optimization/VrkGoalParameterNames.h"

#include <vector>

namespace Optimization {

namespace {

using VrkGoalNames = std::vector<const char*>;

const VrkGoalNames* VrkGoalNamesFor(std::int16_t kind) {
  static const VrkGoalNames pipe{"Volumetric Flow Rate",   "Mass Flow Rate",       "Velocity",
                                 "Pressure Stagnation",    "Pressure Static",      "Pressure Static Maximum",
                                 "Pressure Static Minimum", "Energy Gradeline",    "Hydraulic Gradeline",
                                 "Pressure Drop Friction", "Pressure Gradient",    "Head Loss",
                                 "Head Gradient",          "Temperature",          "Temperature Loss",
                                 "Wall Temperature",       "Heat Rate Into Pipe"};
  static const VrkGoalNames groupSum{"Volumetric Flow Rate", "Mass Flow Rate", "Pressure Drop Friction", "Head Loss",
                                     "Head Rate In"};
  static const VrkGoalNames branch{"Volumetric Flow Rate", "Mass Flow Rate",      "Pressure Stagnation", "Pressure Static",
                                   "Energy Gradeline",     "Hydraulic Gradeline", "Temperature"};
  static const VrkGoalNames flowThrough{"Volumetric Flow Rate", "Mass Flow Rate",   "Pressure Stagnation",
                                        "Pressure Static",      "Temperature",      "Energy Gradeline",
                                        "Hydraulic Gradeline"};
  static const VrkGoalNames netFlow{"Vol. Flow Rate Net Into Jct", "Mass Flow Rate Net Into Jct"};
  static const VrkGoalNames spray{"Volumetric Flow Rate Out", "Mass Flow Rate Out"};
  static const VrkGoalNames assignedFlow{"Pressure Stagnation", "Pressure Static", "Energy Gradeline",
                                         "Hydraulic Gradeline"};
  static const VrkGoalNames tee{"Pressure Stagnation", "Pressure Static", "Energy Gradeline", "Hydraulic Gradeline",
                                "Temperature"};
  static const VrkGoalNames controlValve{"Volumetric Flow Rate", "Mass Flow Rate",   "Pressure Stagnation",
                                         "Pressure Static",      "Energy Gradeline", "Hydraulic Gradeline",
                                         "Pressure Loss",        "Head Loss",        "Cv",
                                         "Open Percentage",      "Temperature"};
  static const VrkGoalNames deadEnd{"Pressure", "", "", "", "Hydraulic Gradeline"};
  static const VrkGoalNames heatExchanger{"Heat Rate In",    "Volumetric Flow Rate", "Mass Flow Rate",
                                          "Pressure Stagnation", "Pressure Static", "Temperature",
                                          "Energy Gradeline", "Hydraulic Gradeline"};
  static const VrkGoalNames pump{"Volumetric Flow Rate", "Mass Flow Rate",      "Pressure Stagnation",
                                 "Pressure Static",      "Energy Gradeline",    "Hydraulic Gradeline",
                                 "Pressure Rise",        "Head Rise",           "Power Overall",
                                 "Temperature",          "NPSH Margin Absolute", "NPSH Margin Ratio"};
  switch (kind) {
    case -1: return &groupSum;
    case 0: return &pipe;
    case 1: return &branch;
    case 2:
    case 4: return &netFlow;
    case 3: return &assignedFlow;
    case 5:
    case 6:
    case 8:
    case 10:
    case 12:
    case 13:
    case 14:
    case 18:
    case 19:
    case 20:
    case 21: return &flowThrough;
    case 7:
    case 27: return &tee;
    case 9: return &controlValve;
    case 11: return &deadEnd;
    case 15: return &heatExchanger;
    case 16: return &spray;
    case 17: return &pump;
    default: return nullptr;
  }
}

}  // namespace

std::string GetGoalParameterName(std::int16_t kind, std::int16_t parameter) {
  const VrkGoalNames* names = VrkGoalNamesFor(kind);
  if (!names || parameter < 0 || static_cast<std::size_t>(parameter) >= names->size()) return {};
  return (*names)[static_cast<std::size_t>(parameter)];
}

}  // namespace Optimization
