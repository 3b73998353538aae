// The fluid at a junction (density and viscosity from its stagnation state in heat-transfer
// models), whether a junction lets flow through, and the enthalpy and specific heat of a fluid.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace SOLVMOD {

// Answers per-junction and per-fluid questions from state that other steps leave behind: the
// system settings, the junctions' stagnation pressure and temperature, and three tables indexed by
// fluid number. SetupSolverInput refills those tables, so it has to run before the values here
// reflect the model's fluids. Density and viscosity share one path that picks a source by fluid
// type and falls back to a pipe's own value when there is no junction state to use. Specific heat
// and enthalpy branch on the same fluid types, while the open-to-flow tests read only junction and
// leg data.
std::vector<std::int16_t> FluidTempUnitCodes(2, 4);
// Reference temperature in Rankine and, below, reference enthalpy in Btu/lbm. Fluids count from 1,
// so entry 0 is a placeholder in all three tables.
std::vector<float> FluidRefTemperatures(2, 0.0f);
std::vector<float> FluidRefEnthalpies(2, 0.0f);

namespace {



// Mode 2 works with one fluid, mode 3 with several assigned through fluid groups.
bool IsHeatTransferModel() {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  return mode == 2 || mode == 3;
}

// Code 4 is Rankine, so an index outside the table leaves a temperature unconverted.
std::int16_t UnitCode(std::int16_t fluidIndex) {
  return fluidIndex >= 1 && static_cast<std::size_t>(fluidIndex) < FluidTempUnitCodes.size()
             ? FluidTempUnitCodes[static_cast<std::size_t>(fluidIndex)]
             : 4;
}

// Compares bits, not values: 0.0 and -0.0 differ, and a NaN matches an identical NaN. A mismatch
// only costs a fresh lookup.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

template <class T>
T PerFluid(const std::vector<T>& values, std::int16_t fluidIndex) {
  // An index outside the table gives zero, the same as a fluid without a reference state.
  return fluidIndex >= 1 && static_cast<std::size_t>(fluidIndex) < values.size()
             ? values[static_cast<std::size_t>(fluidIndex)]
             : T{};
}

// A junction's water or steam density or viscosity at its stagnation state, kept with the state
// it was taken at: a junction's loss is costed several times at one state, and the steam tables
// give the same value for the same pressure, temperature and phase choice. A state without a
// value (outside the tables) is not kept.
float SteamJctProperty(std::int16_t jctIndex, bool density, double p, double t, std::int16_t fluidIndex) {
  struct Kept {
    double p = 0.0, t = 0.0;
    std::int16_t steamPhase = 0;
    float value = 0.0f;
  };
  // Each thread fills its own list, so no lock is needed.
  thread_local std::vector<Kept> kept;  // by junction list index, density then viscosity
  const std::int16_t steamPhase = COMPDATA::SysProps.SteamPhase;
  // Two slots per junction: junction 3 keeps density in slot 6 and viscosity in slot 7. Indices of
  // 0 or less share slots 0 and 1.
  const std::size_t slot = 2 * static_cast<std::size_t>(jctIndex > 0 ? jctIndex : 0) + (density ? 0 : 1);
  if (slot < kept.size()) {
    const Kept& k = kept[slot];
    // A slot not yet filled holds value 0, so the first test rejects it before its state is
    // compared.
    if (k.value > 0.0f && SameBits(k.p, p) && SameBits(k.t, t) && k.steamPhase == steamPhase) return k.value;
  }
  const float value = static_cast<float>(FLUID::GetSteamProperty(1, 2, density ? 4 : 13, p, t, -1, false, fluidIndex));
  if (value > 0.0f && std::isfinite(value)) {
    if (kept.size() <= slot) kept.resize(slot + 1);
    kept[slot] = {p, t, steamPhase, value};
  }
  return value;
}

// Property code: 2 density, 6 viscosity (Chempak); the steam codes are 4 and 13.
float JctProperty(std::int16_t jctIndex, std::int16_t pipeIndex, bool density) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  const float pipeValue = pipe ? (density ? pipe->rho() : pipe->mu) : 0.0f;
  // Without heat transfer the pipe's value stands, and the junction is not looked at.
  if (!IsHeatTransferModel()) return pipeValue;
  const SysPropsData& sys = COMPDATA::SysProps;
  // The constant setting covers density only; viscosity still follows the junction's state.
  if (density && sys.AlwaysUseConstantDensity) {
    return sys.FluidDensity * Units::DensityToLbmPerFt3Factor(sys.FluidDensityUnits);
  }
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return pipeValue;
  const double p = jct->OutputPressureStag;
  const double t = jct->OutputTemperatureStag;
  // A zero means the junction has no stagnation state to evaluate at, so the pipe's value is used
  // instead of a property lookup.
  if (p == 0.0 || t == 0.0) return pipeValue;
  CFluid* fluid = sys.Fluid(jct->FluidIndex);
  if (!fluid) return 0.0f;
  switch (fluid->FluidType) {
    case 1:
    case 5: {
      // Types 1 and 5 are evaluated in the fluid's own temperature unit, hence the conversion; the
      // Chempak and steam branches take the Rankine value as it is.
      const float tf = ConvertRankineTo(t, UnitCode(jct->FluidIndex));
      return density ? fluid->GetDensityValue(tf, true) * Units::DensityToLbmPerFt3Factor(fluid->DensityUnits)
                     : fluid->GetViscosityValue(tf, true) * Units::ViscosityToBaseFactor(fluid->ViscosityUnits);
    }
    case 2:
    case 3: {
      std::int16_t error = 0;
      return static_cast<float>(Chempak::GetChempakProperty(density ? 2 : 6, p, t, 0, error, 0, 0,
                                                            static_cast<float>(jct->FluidIndex)));
    }
    case 4: return SteamJctProperty(jctIndex, density, p, t, jct->FluidIndex);
    default: return 0.0f;
  }
}

}  // namespace

// The pipe index supplies the fallback value, so it matters even when the junction exists.
float GetJctDensity(std::int16_t jctIndex, std::int16_t pipeIndex) { return JctProperty(jctIndex, pipeIndex, true); }

float GetJctViscosity(std::int16_t jctIndex, std::int16_t pipeIndex) {
  return JctProperty(jctIndex, pipeIndex, false);
}

// An unknown junction counts as closed. Unless a case below decides otherwise, GetJctState() equal
// to 1 means closed.
bool IsJctOpenToFlow(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return false;
  switch (jct->JctType) {
    case 15: return true;
    case 21:
      if (GetReliefValveType(jctIndex) == 3) return true;
      // For this type a special condition of 2 opens the junction whatever its state, and a
      // condition of 1 does not close it by itself.
      return jct->SpecialConditionSolver == 2 || jct->GetJctState() != 1;
    case 16:
      // Only with a single pipe can the special condition close this type; with any other pipe
      // count it is open.
      return jct->NumberOfPipes() == 1 ? jct->SpecialConditionSolver != 1 : true;
    default:
      if (jct->SpecialConditionSolver == 1 || jct->ModelStatus == 5) return false;
      return jct->GetJctState() != 1;
  }
}

// True only when condition 3 or 4 closes one pipe slot and the leg meets the junction through a
// different pipe. False therefore also covers a missing object, any other condition and a leg that
// does not end here.
bool IsLegOpenAtThreeWayValve(std::int16_t legIndex, std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  const CLegObject* leg = Leg(legIndex);
  if (!jct || !leg) return false;
  const std::int16_t condition = jct->SpecialConditionSolver;
  if (condition != 3 && condition != 4) return false;
  // Condition 3 closes the pipe in slot 2, condition 4 the one in slot 3.
  const std::int16_t closedSlot = condition == 3 ? 2 : 3;
  std::int16_t legPipe = 0;
  if (jctIndex == leg->FirstJctIndex()) {
    legPipe = leg->PipeTag(1);
  } else if (jctIndex == leg->LastJctIndex()) {
    legPipe = leg->PipeTag(leg->NumPipes());
  } else {
    return false;
  }
  const std::int16_t closed = jct->PipeNumber(closedSlot);
  // Signs are dropped because either number may be negative: with 12 in the closed slot, a leg
  // ending in tag -12 is still the closed one.
  return (legPipe < 0 ? -legPipe : legPipe) != (closed < 0 ? -closed : closed);
}

// Takes the temperature in Rankine. The steam branch passes it on unconverted, while the others
// use the fluid's unit code, which set-up fixes at Rankine for Chempak fluids in heat-transfer
// models.
float GetFluidSpecificHeat(float temperature, double pressure, std::int16_t fluidIndex) {
  CFluid* fluid = COMPDATA::SysProps.Fluid(fluidIndex);
  if (!fluid) return 0.0f;
  const float t = ConvertRankineTo(temperature, UnitCode(fluidIndex));
  switch (fluid->FluidType) {
    case 1:
    case 5: return fluid->GetSpecificHeatValue(t, true) * Units::SpecificHeatToBaseFactor(fluid->SpecificHeatUnits);
    case 2:
    case 3: {
      std::int16_t error = 0;
      return static_cast<float>(Chempak::GetChempakProperty(5, pressure, t, 0, error, 0, 0, fluidIndex));
    }
    case 4: return static_cast<float>(FLUID::GetSteamProperty(1, 2, 14, pressure, temperature, -1, false, fluidIndex));
    default: return 0.0f;
  }
}

// The specific heat passed in matters only for types 1 and 5; Chempak and steam enthalpies come
// from pressure and temperature.
float GetFluidEnthalpy(float specificHeat, double temperature, double pressure, std::int16_t fluidIndex) {
  CFluid* fluid = COMPDATA::SysProps.Fluid(fluidIndex);
  if (!fluid) return 0.0f;
  switch (fluid->FluidType) {
    case 1:
    case 5:
      // Linear from the reference state with one specific heat over the whole span: reference 10
      // at 500, specific heat 1 and temperature 530 give 10 + 1 * 30 = 40. With zero references it
      // reduces to specific heat times absolute temperature.
      return static_cast<float>(PerFluid(FluidRefEnthalpies, fluidIndex) +
                                specificHeat * (temperature - PerFluid(FluidRefTemperatures, fluidIndex)));
    case 2:
    case 3: {
      std::int16_t error = 0;
      return static_cast<float>(Chempak::GetChempakProperty(3, pressure, temperature, 0, error, 0, 0, fluidIndex));
    }
    case 4: return static_cast<float>(FLUID::GetSteamProperty(1, 2, 3, pressure, temperature, -1, false, fluidIndex));
    default: return 0.0f;
  }
}

}  // namespace SOLVMOD
