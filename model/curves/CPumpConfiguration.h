#pragma once
// One configuration of a pump: its speed, impeller and run-out flow.
#include <cstdint>
#include <string>

class CPumpConfiguration {
 public:
  float RPM = 0.0f;
  float ImpellerDia = 0.0f;
  std::string ImpellerDiaUnits = "None";
  std::string ConfigName;                // optional name of the configuration
  std::int16_t RunoutFlowType = 0;       // 0 volumetric, 1 mass, 2 velocity
  std::string RunoutFlowUnits = "None";
};
