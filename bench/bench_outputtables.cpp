// Filling the pipe output table of a model of 9,999 pipes: the row map, then one getter call per
// column of ten and the rows written into the grid; target well under a second per table.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "solver/SOLVMOD.h"

namespace {

// A solved-looking model: every pipe with a flow, a density and end pressures.
void BuildLargeModel(std::int16_t count) {
  Units::InitUnitFamilies();
  OUTPUT::InitOutputParams();
  COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
  COMPDATA::PipeTagRegister->RegisterType = 2;
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::JctList.clear();
  GLOBAL::NumJcts = 0;
  SOLVMOD::Gravity = 32.17404f;
  SOLVMOD::AtmPressure = 14.7f;
  for (std::int16_t n = 1; n <= count; ++n) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = n;
    // Numbers in reverse so that the row map really sorts.
    pipe.UpdateTagOnly(static_cast<std::int16_t>(count + 1 - n));
    pipe.SetID(0.5f + 0.0001f * n);
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(100.0f + n, 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(0.02f);
    pipe.SetRoughnessType(4);
    pipe.Setrho(62.4f);
    pipe.mu = 0.000672f;
    pipe.OutputFlowPipe = 10.0 + 0.01 * n;
    pipe.OutputRPipe = 1e-4;
    pipe.SetOutputPressureStag(1, 50.0 + 0.001 * n);
    pipe.SetOutputPressureStag(2, 40.0);
  }
  GLOBAL::NumPipes = count;
  COMPDATA::OutputControl = OutputControlData{};
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  for (auto [id, units] : {std::pair{4, "lbm/sec"}, {3, "gal/min"}, {7, "feet/sec"}, {8, "psia"}, {11, "psia"},
                           {17, "psid"}, {31, "feet"}, {89, "None"}, {86, "None"}, {102, "feet"}}) {
    list.Add(static_cast<std::int16_t>(id), units);
  }
}

void BM_FillPipeOutputTable(benchmark::State& state) {
  BuildLargeModel(static_cast<std::int16_t>(state.range(0)));
  ui::test::Harness harness;
  OutputForm form(harness);
  // The number order is set once per refresh before the tables, not by them.
  SOLVMOD::SortPipesAndJunctionsByNumber();
  for (auto _ : state) {
    SOLVMOD::PipeOutputRows.GridType = 2;
    SOLVMOD::BuildOutputRowMap(SOLVMOD::PipeOutputRows);
    SOLVMOD::FillPipeOutputTable(form.GRD_PipeOutput, true, -1);
    benchmark::DoNotOptimize(form.GRD_PipeOutput.rows());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  SOLVMOD::ClearMSOutputs();
  GLOBAL::PipeList.clear();
  GLOBAL::NumPipes = 0;
}
BENCHMARK(BM_FillPipeOutputTable)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

}  // namespace
