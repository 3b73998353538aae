// Building long texts with the shared string builder, and number-register work of a large model.
#include <benchmark/benchmark.h>

#include <string>

#include "common/CTagRegister.h"
#include "common/clsString.h"

namespace {

void BM_StringBuilderAdd(benchmark::State& state) {
  const std::string line = "   12  Pipe name        123.456     7.89E+01\r\n";
  for (auto _ : state) {
    clsString builder;
    for (int i = 0; i < state.range(0); ++i) builder.Add(line);
    benchmark::DoNotOptimize(builder.Data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StringBuilderAdd)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(400000);

// Registering the pipes of a model read in number order, then proposing a new number.
void BM_TagRegisterLoadAndPropose(benchmark::State& state) {
  for (auto _ : state) {
    CTagRegister reg;
    reg.RegisterType = 2;
    for (int n = 1; n <= state.range(0); ++n) reg.AddTag(static_cast<std::int16_t>(n), "Base Scenario", 0);
    benchmark::DoNotOptimize(reg.FindNextTag(0));
  }
}
BENCHMARK(BM_TagRegisterLoadAndPropose)->Arg(1000)->Arg(5000);

void BM_TagIndexLookup(benchmark::State& state) {
  CTagRegister reg;
  for (int n = 1; n <= 30000; ++n) reg.UpdateTagIndexMap(n, static_cast<std::int16_t>(n % 5000));
  std::int32_t number = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reg.GetObjIndexFromTag(number));
    number = number % 30000 + 1;
  }
}
BENCHMARK(BM_TagIndexLookup);

}  // namespace
