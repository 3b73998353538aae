#pragma once
// COMPDATA: the model's shared working records.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "output/COutputParam.h"
class CFluid;
class CViscosityModel;

// Preferences for new input and the user's unit choices.
struct InputPrefsData {
  std::int16_t UnitSystem = 0;                 // 0 both English and SI, 1 English, 2 SI
  std::array<std::string, 40> PreferredUnits;  // preferred unit name by unit family 0 to 39
};

// The model's system properties.
struct SysPropsData {
  float AtmPressurePsia = 14.69598f;  // atmospheric pressure in psia; gauge pressures refer to it

  // ---- fluids of the model ----
  SysPropsData();
  ~SysPropsData();
  SysPropsData(SysPropsData&&) noexcept;
  SysPropsData& operator=(SysPropsData&&) noexcept;

  // The model's fluid list, 1-based (slot 0 empty); entry 1 is the system fluid.
  std::vector<std::unique_ptr<CFluid>> Fluids;
  std::int16_t NumFluids = 0;
  // 0 constant properties, 1 variable properties, 2 heat transfer for a single fluid, 3 for
  // multiple fluids.
  std::int16_t PropertyVariation = 0;
  std::int16_t SteamPhase = 0;  // water and steam: 0 liquid, 1 gas
  float FluidDensity = 0.0f;
  std::string FluidDensityUnits = "None";
  float FluidViscosity = 0.0f;
  std::string FluidViscosityUnits = "None";
  float AtmPressure = 14.69598f;
  std::string AtmPressureUnits = "psia";
  float FluidTemperature = 0.0f;
  std::string FluidTemperatureUnits = "None";
  float Gravity = 1.0f;                 // gravitational acceleration in g's
  std::int16_t SlurryMethod = 0;        // 0 minimal, 1 simplified, 2 detailed
  std::unique_ptr<CViscosityModel> ViscosityModel;
  std::int16_t ChempakAccuracy = 2;     // 1 high, 2 standard
  std::int16_t ChempakFractionBasis = 1;  // 1 mass, 2 mole

  // Appends a fluid to the list and returns its index.
  std::int16_t AddFluid(std::unique_ptr<CFluid> fluid);
  CFluid* Fluid(int index) const;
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

// ---- connected databases ----
class CDatabaseObject;
namespace COMPDATA {

// The database files connected to the model, 1-based in connection order (slot 0 empty);
// entry 1 always exists.
extern std::vector<std::unique_ptr<CDatabaseObject>> DatabaseConnections;
std::int16_t NumDatabaseConnections();
// The entry of an index, null outside 1 ... count.
CDatabaseObject* DatabaseConnection(int index);

}  // namespace COMPDATA

// ---- groups ----
class CGroupManager;
namespace COMPDATA {

// The groups of the model.
extern CGroupManager GroupManager;

}  // namespace COMPDATA
