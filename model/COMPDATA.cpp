/*
 * Defines the model-wide data that other code reaches through COMPDATA: system properties, output
 * parameter lists, preferences and tag registers, with helpers that reset preferences and look up
 * units. The unit helpers read the preferred units that ResetDefaultUnits fills from the current
 * unit system, so that system must be set first. Fluids are owned by the system properties and
 * numbered from 1, and the curve data manager is created when first asked for.
 */
#include "model/COMPDATA.h"

#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"

namespace COMPDATA {

SysPropsData SysProps;

namespace {
// Gauge pressures everywhere refer to the model's atmospheric pressure, and the output language
// puts its texts into the model's output parameter catalogues.
[[maybe_unused]] const bool kModelSourcesInstalled = [] {
  // The initializer runs for its effects, and the flag only gives it a place to run. The function
  // reads SysProps at each call, so a later change of atmospheric pressure takes effect without
  // installing it again.
  Units::SetAtmPressureSource([] { return SysProps.AtmPressurePsia; });
  InstallLanguageCatalogues();
  return true;
}();
}  // namespace

std::int16_t TeeLossType = 2;
SolutionControlData SolutionControl;

std::vector<COutputParam> PipeOutputParams;
std::vector<COutputParam> JctOutputParams;
std::vector<COutputParam> JctTransientParams;
std::vector<COutputParam> PumpSummaryParams;
std::vector<COutputParam> HeatExchangerSummaryParams;
std::vector<COutputParam> ValveSummaryParams;
std::vector<COutputParam> ReservoirSummaryParams;
std::vector<COutputParam> OptPipeOutputParams;
std::vector<COutputParam> CostReportParams;
std::vector<COutputParam> PipeHeatTransferParams;
std::vector<COutputParam> SlurryParams;
std::vector<COutputParam> PipeTransientParams;
std::vector<COutputParam> PumpTransientParams;
std::vector<COutputParam> ValveTransientParams;
std::vector<COutputParam> HeatExchangerTransientParams;
std::vector<COutputParam> ReservoirTransientParams;
std::vector<COutputParam> SlurryTransientParams;

// Leaves the unit system and the preferred units alone; those are reset by ResetDefaultUnits.
void LoadParamPrefDefaults() {
  InputPrefsData& p = InputPrefs;
  p.HGLPressure = 0;
  p.FlowRateType = 0;
  p.LossModel = 0;
  p.ElevationSpecified = 2;
  p.DefaultElevation = 0.0f;
  p.DefaultElevationUnits = "None";
  p.PipeDesign = 1.0f;
  p.PipeDesignLosses = 1.0f;
  p.JctDesign = 1.0f;
  p.PumpDesign = 1.0f;
  p.PipeDesignHeatTransfer = 1.0f;
  p.UseLastPipe = -1;
  p.LastMaterial = "None";
  p.LastSize = "None";
  p.LastType = "None";
  p.DefaultMaterial = "None";
}

void ResetDefaultUnits() {
  for (int f = 0; f < Units::kNumFamilies; ++f) {
    InputPrefs.PreferredUnits[static_cast<std::size_t>(f)] = Units::GetDefaultUnit(f, InputPrefs.UnitSystem);
  }
}

std::string GetDefaultFlowUnits(std::int16_t flowType) {
  switch (flowType) {
    case 0: return CommonStrings::TrimBlanks(InputPrefs.PreferredUnits[Units::kVolFlow]);
    case 1: return CommonStrings::TrimBlanks(InputPrefs.PreferredUnits[Units::kMassFlow]);
    case 2: return CommonStrings::TrimBlanks(InputPrefs.PreferredUnits[Units::kVelocity]);
    // "None" is a real answer for type 3, while an unknown type gives an empty text.
    case 3: return "None";
    default: return std::string();
  }
}

std::string GetDefaultPressureUnits(std::int16_t pressureType, bool headFlag) {
  // Type 0 is expressed as a length, so headFlag matters only for type 1, where it picks the
  // pressure difference units.
  if (pressureType == 0) return CommonStrings::TrimBlanks(InputPrefs.PreferredUnits[Units::kLength]);
  if (pressureType == 1) {
    return CommonStrings::TrimBlanks(
        InputPrefs.PreferredUnits[headFlag ? Units::kPressureDiff : Units::kPressure]);
  }
  return std::string();
}

}  // namespace COMPDATA

// ---- fluids of the model ----
SysPropsData::SysPropsData() : Fluids(1), ViscosityModel(std::make_unique<CViscosityModel>()) {}
// Defaulted here, where CFluid and CViscosityModel are complete types, as destroying the owned
// objects requires.
SysPropsData::~SysPropsData() = default;
SysPropsData::SysPropsData(SysPropsData&&) noexcept = default;
SysPropsData& SysPropsData::operator=(SysPropsData&&) noexcept = default;

std::int16_t SysPropsData::AddFluid(std::unique_ptr<CFluid> fluid) {
  if (Fluids.empty()) Fluids.resize(1);
  // Cuts or pads the list to slot 0 plus the counted fluids, so the new one lands on its own
  // number: with NumFluids 2 the size becomes 3, the fluid goes to index 3 and 3 is returned.
  Fluids.resize(static_cast<std::size_t>(NumFluids) + 1);
  Fluids.push_back(std::move(fluid));
  ++NumFluids;
  return NumFluids;
}

CFluid* SysPropsData::Fluid(int index) const {
  if (index < 1 || index > NumFluids || index >= static_cast<int>(Fluids.size())) return nullptr;
  return Fluids[static_cast<std::size_t>(index)].get();
}

// ---- curve data register ----
#include <memory>

#include "model/curves/CRawDataManager.h"

namespace COMPDATA {

namespace {
std::unique_ptr<CRawDataManager>& RawDataManagerSlot() {
  // A static inside the function exists from the first call, so use during start-up does not
  // depend on the order in which globals are built.
  static std::unique_ptr<CRawDataManager> manager;
  return manager;
}
}  // namespace

CRawDataManager& RawDataManager() {
  auto& slot = RawDataManagerSlot();
  if (!slot) slot = std::make_unique<CRawDataManager>();
  return *slot;
}

// Destroys the previous manager, so a reference obtained from RawDataManager before this call must
// not be used afterwards.
void ResetRawDataManager() { RawDataManagerSlot() = std::make_unique<CRawDataManager>(); }
}  // namespace COMPDATA

// ---- pipes ----
#include "common/CTagRegister.h"

namespace COMPDATA {

WorkspacePrefsData WorkspacePrefs;
std::unique_ptr<CTagRegister> PipeTagRegister = std::make_unique<CTagRegister>();
// Built by a function so that RegisterType is already 1 when the register becomes available; the
// pipe register keeps its default.
std::unique_ptr<CTagRegister> JctTagRegister = [] {
  auto reg = std::make_unique<CTagRegister>();
  reg->RegisterType = 1;
  return reg;
}();

}  // namespace COMPDATA
