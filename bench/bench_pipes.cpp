// Repair of a pipe's drawn path: every vertex that lies on an earlier one is moved off it. The
// work grows with the number of vertices, not with its square: a path of 32,000 vertices, all on
// one spot or all distinct, is repaired in well under a second.
#include <benchmark/benchmark.h>

#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/pipes/CPipe.h"

namespace {

void Fill(CPipe& pipe, std::int16_t count, bool onOneSpot) {
  pipe.SetNumVerticies(count);
  for (std::int16_t v = 1; v <= count; ++v) {
    pipe.SetXwksp(v, onOneSpot ? 500.0f : 10.0f * v);
    pipe.SetYwksp(v, onOneSpot ? 500.0f : 20.0f * v);
  }
}

void BM_RepairVertices(benchmark::State& state) {
  Units::InitUnitFamilies();
  COMPDATA::WorkspacePrefs = WorkspacePrefsData{};
  const auto count = static_cast<std::int16_t>(state.range(0));
  const bool onOneSpot = state.range(1) != 0;
  CPipe pipe;
  pipe.ThisIsATempObj = true;
  for (auto _ : state) {
    state.PauseTiming();
    Fill(pipe, count, onOneSpot);
    state.ResumeTiming();
    pipe.RepairVertices();
    benchmark::DoNotOptimize(pipe.Xwksp(count));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RepairVertices)->Args({101, 1})->Args({1000, 1})->Args({32000, 1})->Args({32000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
