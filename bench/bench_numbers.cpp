// Parsing and showing numbers: every field of a model file passes through these.
#include <benchmark/benchmark.h>

#include <string>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"

// Times number parsing, number formatting and text encoding as three separate benchmarks, each
// building its inputs before the timed loop. The two number benchmarks pass opposite separators to
// SetRegionalSettings, so each sets its own first rather than rely on which ran before.
static void ParseFileNumbers(benchmark::State& state) {
  COMMON::SetRegionalSettings(",", ".");
  const std::string texts[] = {"0.25", "1234.5678", "-1E+30", "12", "3.5E-07", "N/A"};
  for (auto _ : state) {
    for (const auto& text : texts) benchmark::DoNotOptimize(CommonNumbers::ParseSingleValue(text, true));
  }
  // The 6 is the length of texts; change both together or the items rate is wrong.
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(ParseFileNumbers);

static void FormatForDisplay(benchmark::State& state) {
  COMMON::SetRegionalSettings(".", ",");
  const float values[] = {1234.5f, 0.0005f, 2.5f, 0.0f, 98765.4f, -3.25f};
  for (auto _ : state) {
    for (float v : values) benchmark::DoNotOptimize(CommonStrings::FormatNumberForDisplay(v, true));
  }
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(FormatForDisplay);

static void EncodeRecordText(benchmark::State& state) {
  const std::string note(2000, 'x');
  // 4,018 characters with two commas and one CR LF, so long plain runs dominate the work.
  std::string text = note + ", more, and more\r\n" + note;
  for (auto _ : state) {
    // Declared inside the loop so that every pass starts with an empty marker.
    std::string marker;
    benchmark::DoNotOptimize(CommonStrings::EncodeLineBreaks(CommonStrings::EncodeCommas(text, "", true), marker, false));
  }
}
BENCHMARK(EncodeRecordText);
