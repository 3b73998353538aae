// Fluid properties on the solver's path: a library fluid's curve fit, table and equation at a
// temperature, and water and steam through the fluid entry (units converted, state found).
#include <benchmark/benchmark.h>

#include "common/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"

namespace {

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
    fluid.SpecificHeatEquation = "0.7655957+0.0005212905*T";
    CRawDataSet set;
    set.ResetNumYGroups(5);
    for (int t = 0; t <= 200; t += 40) {
      const std::int16_t point = set.AddXYData(static_cast<float>(t), 0.0f, 1, 0);
      for (std::int16_t g = 2; g <= 5; ++g) set.AddXYData(static_cast<float>(t), g == 2 ? 22.0f - 0.1f * t : 0.0f, g, point);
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
  LibraryFluid();
  const std::int32_t code = static_cast<std::int32_t>(state.range(0));
  double rankine = 500.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FLUID::GetSteamProperty(1, 2, code, 100.0, rankine, 0, false, 0));
    rankine = rankine > 800.0 ? 500.0 : rankine + 3.0;
  }
}
BENCHMARK(BM_SteamPropertyThroughTheFluidEntry)->Arg(4)->Arg(13);

}  // namespace
