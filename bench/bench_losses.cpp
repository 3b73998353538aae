// Loss factors of the loss-component junctions: the handbook correlations each kind evaluates
// whenever its geometry, base area or pipe areas change, and the loss-multiplier lookup by
// diameter of the user-specified kinds.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctVenturi.h"
#include "model/junctions/JunctionLosses.h"

namespace {
// Eight ratios from nearly closed to 1.0, the limit with no change of area. The item counts in the
// benchmarks below are literals that depend on this length.
constexpr float kRatios[] = {0.05f, 0.2f, 0.35f, 0.5f, 0.65f, 0.8f, 0.95f, 1.0f};
}

static void OrificeLoss(benchmark::State& state) {
  const bool rounded = state.range(0) != 0;
  for (auto _ : state) {
    for (float a : kRatios) {
      for (float b : kRatios) {
        benchmark::DoNotOptimize(rounded ? Junction::CalcOrificeLossKRounded(a, b, 0.05f, 1.2f)
                                         : Junction::CalcOrificeLossKSharp(a, b, 1.2f));
      }
    }
  }
  // Eight values of a times eight of b make 64 evaluations per iteration.
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(OrificeLoss)->Arg(0)->Arg(1);

static void ScreenLoss(benchmark::State& state) {
  const auto type = static_cast<std::int16_t>(state.range(0));
  for (auto _ : state) {
    // The second area follows the first at 0.9 of it, so 0.5 is paired with 0.45 and it stays the
    // smaller of the two.
    for (float a : kRatios) benchmark::DoNotOptimize(Junction::CalcScreenLossK(type, a, 0.9f * a, 0.05f, 1.0f));
  }
  state.SetItemsProcessed(state.iterations() * 8);
}
// DenseRange includes both ends, so types 0, 1, 2 and 3 are each timed separately.
BENCHMARK(ScreenLoss)->DenseRange(0, 3);

static void BendLoss(benchmark::State& state) {
  const auto type = static_cast<std::int16_t>(state.range(0));
  const float angles[] = {15.0f, 45.0f, 90.0f, 135.0f};
  const float diameters[] = {0.05f, 0.25f, 1.0f, 2.0f};
  for (auto _ : state) {
    for (float angle : angles) {
      for (float d : diameters) benchmark::DoNotOptimize(Junction::CalcBendLossK(type, d, angle, 3.0f, 1.0f));
    }
  }
  // Four angles times four diameters.
  state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BendLoss)->DenseRange(0, 2);

static void AreaChangeLoss(benchmark::State& state) {
  for (auto _ : state) {
    for (float r : kRatios) {
      benchmark::DoNotOptimize(Junction::CalcSuddenExpansionK(r));
      benchmark::DoNotOptimize(Junction::CalcSuddenContractionK(r));
      benchmark::DoNotOptimize(Junction::CalcConicalExpansionK(r, 30.0f));
      benchmark::DoNotOptimize(Junction::CalcConicalContractionK(r, 60.0f));
    }
  }
  // Eight ratios with four correlations each, so the reported rate is an average over expansions
  // and contractions, sudden and conical.
  state.SetItemsProcessed(state.iterations() * 32);
}
BENCHMARK(AreaChangeLoss);

// Venturi, general component, heat exchanger and the user-specified kinds: the multiplier of a
// table of diameters.
static void LossMultiplierByDiameter(benchmark::State& state) {
  CJctVenturi venturi;
  venturi.LossMultipliers()->XUnits = "inches";
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    // Row i holds a diameter of i + 1 inches and a multiplier rising by 0.05: with 20 rows the
    // last is 20 inches and 1.95.
    venturi.AddLossMultiplier(static_cast<float>(i + 1), 1.0f + 0.05f * static_cast<float>(i), 0.0f);
  }
  // The unit factor is set once, after the units and the table and before the first lookup, which
  // keeps this work out of the timed loop.
  venturi.SetLossMultDiamUnitFactor();
  for (auto _ : state) {
    for (float d : {0.1f, 0.5f, 1.0f, 2.0f}) benchmark::DoNotOptimize(venturi.GetLossMultiplierFromDiameter(d));
  }
  // One item is one lookup, four per iteration whatever the table's length, so the rates for 2 and
  // 20 rows compare directly.
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(LossMultiplierByDiameter)->Arg(2)->Arg(20);
