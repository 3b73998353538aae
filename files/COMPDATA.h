#pragma once
// COMPDATA: the model's shared working records.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "output/COutputParam.h"

// Preferences for new input and the user's unit choices.
struct InputPrefsData {
  std::int16_t UnitSystem = 0;                 // 0 both English and SI, 1 English, 2 SI
  std::array<std::string, 40> PreferredUnits;  // preferred unit name by unit family 0 to 39
};

// The model's system properties.
struct SysPropsData {
  float AtmPressurePsia = 14.69598f;  // atmospheric pressure in psia; gauge pressures refer to it
};

namespace COMPDATA {

extern InputPrefsData InputPrefs;
extern SysPropsData SysProps;

// ---- output parameter catalogues ----
// 1-based lists (slot 0 unused) indexed by the parameter numbers of the output control record;
// filled when the catalogue is built.
extern std::vector<COutputParam> PipeOutputParams;            // 155 entries
extern std::vector<COutputParam> JctOutputParams;             // 63
extern std::vector<COutputParam> JctTransientParams;          // 63
extern std::vector<COutputParam> PumpSummaryParams;           // 41
extern std::vector<COutputParam> HeatExchangerSummaryParams;  // 22
extern std::vector<COutputParam> ValveSummaryParams;          // 21
extern std::vector<COutputParam> ReservoirSummaryParams;      // 12
extern std::vector<COutputParam> OptPipeOutputParams;         // 16
extern std::vector<COutputParam> CostReportParams;            // 23
extern std::vector<COutputParam> PipeHeatTransferParams;      // 20
extern std::vector<COutputParam> SlurryParams;                // 49

}  // namespace COMPDATA
