// Fluid properties on the solver's path: a library fluid's curve fit, table and equation at a
// temperature, and water and steam through the fluid entry (units converted, state found).
#include <benchmark/benchmark.h>

#include <memory>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/FLUID.h"

namespace {

// Builds one shared fluid on the first call and returns the same object afterwards. That first
// call also initialises the unit families, which is why some benchmarks call it and ignore the
// result.
CFluid& LibraryFluid() {
  static CFluid fluid;
  static bool ready = false;
  if (!ready) {
    Units::InitUnitFamilies();
    fluid.SetDensityConstant(0, 67.89607f);
    fluid.SetDensityConstant(1, -0.008758374f);
    fluid.SetDensityConstant(2, -4.684394e-05f);
    fluid.SetViscosityCurveFitType(2);
    fluid.SetSpecificHeatCurveFitType(1);
    // At T = 100 this expression gives about 0.8177.
    fluid.SpecificHeatEquation = "0.7655957+0.0005212905*T";
    CRawDataSet set;
    set.ResetNumYGroups(5);
    for (int t = 0; t <= 200; t += 40) {
      // The index returned for group 1 is passed on for groups 2 to 5, so all five share one
      // temperature point. Only group 2 varies, falling from 22 at 0 to 2 at 200; the others hold
      // zero.
      const std::int16_t point = set.AddXYData(static_cast<float>(t), 0.0f, 1, 0);
      for (std::int16_t g = 2; g <= 5; ++g)
        set.AddXYData(static_cast<float>(t), g == 2 ? 22.0f - 0.1f * t : 0.0f, g, point);
    }
    fluid.CreateRawDataSet(set);
    ready = true;
  }
  return fluid;
}

void BM_PolynomialDensity(benchmark::State& state) {
  CFluid& fluid = LibraryFluid();
  float t = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fluid.GetDensityValue(t, false));
    t = t > 200.0f ? 0.0f : t + 1.5f;
  }
}
BENCHMARK(BM_PolynomialDensity);

void BM_TableViscosity(benchmark::State& state) {
  CFluid& fluid = LibraryFluid();
  float t = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fluid.GetViscosityValue(t, false));
    // The temperature climbs in steps of 1.5 and restarts only after passing 200, so the last
    // lookup is at 201, just beyond the table's final point.
    t = t > 200.0f ? 0.0f : t + 1.5f;
  }
}
BENCHMARK(BM_TableViscosity);

void BM_EquationSpecificHeat(benchmark::State& state) {
  CFluid& fluid = LibraryFluid();
  float t = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fluid.GetSpecificHeatValue(t, false));
    t = t > 200.0f ? 0.0f : t + 1.5f;
  }
}
BENCHMARK(BM_EquationSpecificHeat);

// Density and viscosity of liquid water at 100 psia as the solver asks for them.
void BM_SteamPropertyThroughTheFluidEntry(benchmark::State& state) {
  // Called only for its one-time unit set-up.
  LibraryFluid();
  const std::int32_t code = static_cast<std::int32_t>(state.range(0));
  double rankine = 500.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FLUID::GetSteamProperty(1, 2, code, 100.0, rankine, 0, false, 0));
    // The sweep runs from 500 to 803 Rankine, about 40 to 343 deg. F, before it restarts.
    rankine = rankine > 800.0 ? 500.0 : rankine + 3.0;
  }
}
BENCHMARK(BM_SteamPropertyThroughTheFluidEntry)->Arg(4)->Arg(13);

// A Bayer liquor's viscosity through the property library (arg 0) and through the built-in
// correlations (arg 1).
void BM_BayerViscosity(benchmark::State& state) {
  LibraryFluid();
  static CFluid liquor;
  liquor.FluidType = 5;
  liquor.SetBayerUnits();
  liquor.BayerTA = 250.0f;
  liquor.BayerTC = 200.0f;
  liquor.BayerA = 100.0f;
  // The argument chooses the method through a global flag, which is put back to false after the
  // loop so that later benchmarks are not affected.
  GLOBAL::UseOldZavuzProps = state.range(0) != 0;
  float t = 20.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(liquor.GetViscosityValue(t, false));
    t = t > 150.0f ? 20.0f : t + 1.5f;
  }
  GLOBAL::UseOldZavuzProps = false;
}
BENCHMARK(BM_BayerViscosity)->Arg(0)->Arg(1);

// The slurry quantities of a sand slurry as the solver sets them for each pipe.
void BM_SlurryFractions(benchmark::State& state) {
  LibraryFluid();
  static CFluid slurry;
  slurry.TemperatureUnits = "deg. F";
  slurry.DensityUnits = "lbm/ft3";
  // 62.4 lbm/ft3 is about 1000 kg/m3, so the solid set below at 2650 kg/m3 is some 2.65 times as
  // dense as the liquid.
  slurry.SetDensityConstant(0, 62.4f);
  slurry.ViscosityUnits = "centipoise";
  slurry.SetViscosityConstant(0, 1.0f);
  auto solid = std::make_unique<CSolids>();
  solid->DensityUnits = "kg/m3";
  solid->SetNumCurveFitConsts(0, 1);
  solid->SetCurveFitConstant(0, 0, 2650.0f);
  solid->Setd50d85Units("mm");
  solid->Setd50(0.2f);
  solid->Setd85(0.5f);
  solid->VoVs = -0.4f;
  // The slurry takes ownership and solid is null from here on, so its properties are all set
  // beforehand.
  slurry.SetFluidSolid(std::move(solid));
  slurry.NumSolidsAdded = 1;
  slurry.SolidConcentrationType = 1;
  slurry.SolidConcentration = 20.0f;
  slurry.SolidConcentrationUnits = "Percent";
  float t = 40.0f;
  for (auto _ : state) {
    slurry.SetSolidFractions(14.7f, t);
    // SetSolidFractions leaves its results in the slurry, so one of them is read back to keep the
    // work from being optimised away.
    benchmark::DoNotOptimize(slurry.Vt50);
    t = t > 200.0f ? 40.0f : t + 1.5f;
  }
}
BENCHMARK(BM_SlurryFractions);

}  // namespace
