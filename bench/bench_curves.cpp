// Curve lookups of the solver: every pump, valve and time-varying junction interpolates its
// data set in solver units at each iteration, a rising argument passing its last bracket as hint.
#include <benchmark/benchmark.h>

#include "model/curves/CRawDataSet.h"

namespace {

CRawDataSet MakeCurve(int points) {
  CRawDataSet set;
  for (int i = 1; i <= points; ++i) {
    const auto x = static_cast<float>(i);
    set.AddXYData(x, 100.0f - 0.001f * x * x, 1, 0);
  }
  set.SetupArraysInSolverUnits();
  return set;
}

void BM_SolverLookupWithHint(benchmark::State& state) {
  const CRawDataSet set = MakeCurve(static_cast<int>(state.range(0)));
  const auto last = static_cast<float>(state.range(0));
  for (auto _ : state) {
    std::int16_t hint = 1;
    bool extrapolated = false;
    for (float x = 1.5f; x < last; x += 1.0f) {
      benchmark::DoNotOptimize(set.GetInterpolatedValueSolverUnits(x, 1, true, hint, extrapolated));
    }
  }
  state.SetItemsProcessed(state.iterations() * (state.range(0) - 1));
}
BENCHMARK(BM_SolverLookupWithHint)->Arg(20)->Arg(200)->Arg(2000);

void BM_UserLookupFromStart(benchmark::State& state) {
  CRawDataSet set = MakeCurve(static_cast<int>(state.range(0)));
  const auto last = static_cast<float>(state.range(0));
  for (auto _ : state) {
    for (float x = 1.5f; x < last; x += 1.0f) benchmark::DoNotOptimize(set.GetInterpolatedValue(x, 1, true));
  }
  state.SetItemsProcessed(state.iterations() * (state.range(0) - 1));
}
BENCHMARK(BM_UserLookupFromStart)->Arg(20)->Arg(200);

}  // namespace
