// Water and steam property evaluation as the solver asks for it: density and viscosity at a
// pressure and temperature, and the missing temperature from pressure and enthalpy.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/fluids/ASMEMod97.h"
#include "platform/steam/IF97.h"
#include "platform/steam/brolid32.h"

namespace {

struct PT {
  double p, T;
};

// Liquid, vapour, near-critical (region 3) and high-temperature states.
constexpr PT kStates[] = {{0.5, 300}, {3, 450}, {10, 550}, {0.1, 500}, {5, 700}, {25, 660}, {40, 700}, {5, 1500}};

void PropertyAt(benchmark::State& state, std::int16_t code) {
  const PT s = kStates[state.range(0)];
  for (auto _ : state) {
    double p = s.p;
    double rho = 0.0;
    const std::int16_t region = ASMEMod97::IF97GetRegion(p, s.T);
    double value = 0.0;
    // Region 3 is explicit in density: the density comes from the pressure first.
    if (region == 3) IF97::Region3Density(p, s.T, true, rho);
    value = ASMEMod97::IF97PropertyInRegion(code, 2, region, p, s.T, rho, 0.0);
    benchmark::DoNotOptimize(value);
  }
}

void BM_DensityAtPT(benchmark::State& state) { PropertyAt(state, 4); }
void BM_ViscosityAtPT(benchmark::State& state) { PropertyAt(state, 13); }

// Alternating two states defeats the caches of the last evaluation.
void BM_DensityAndViscosityAlternating(benchmark::State& state) {
  int k = 0;
  for (auto _ : state) {
    const PT s = kStates[k];
    k = (k + 1) % 4;
    double p = s.p;
    double rho = 0.0;
    const std::int16_t region = ASMEMod97::IF97GetRegion(p, s.T);
    benchmark::DoNotOptimize(ASMEMod97::IF97PropertyInRegion(4, 2, region, p, s.T, rho, 0.0));
    benchmark::DoNotOptimize(ASMEMod97::IF97PropertyInRegion(13, 2, region, p, s.T, rho, 0.0));
  }
}

// Missing temperature from pressure (psia) and enthalpy (Btu/lbm): liquid, two-phase,
// superheated, supercritical.
void BM_TemperatureFromPressureEnthalpy(benchmark::State& state) {
  constexpr double kCases[][2] = {{500, 200}, {150, 800}, {150, 1300}, {4000, 1100}};
  const double* c = kCases[state.range(0)];
  for (auto _ : state) {
    std::int16_t codeA = 1, codeB = 3, wanted = 2;
    double a = c[0], b = c[1];
    benchmark::DoNotOptimize(brolid32::BROLIDRUN(codeA, codeB, wanted, a, b));
  }
}

}  // namespace

BENCHMARK(BM_DensityAtPT)->DenseRange(0, 7);
BENCHMARK(BM_ViscosityAtPT)->DenseRange(0, 7);
BENCHMARK(BM_DensityAndViscosityAlternating);
BENCHMARK(BM_TemperatureFromPressureEnthalpy)->DenseRange(0, 3);
