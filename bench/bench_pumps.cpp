// Pump evaluation in the solver: each evaluation brings the working curves up to date (an
// unchanged speed, impeller and density must cost only the comparison) and reads the head rise
// of the working curve.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"

namespace {

CJctPump& PumpInModel() {
  static bool ready = false;
  if (!ready) {
    Units::InitUnitFamilies();
    JunctionTypes::Register(17, [] { return std::make_unique<CJctPump>(); });
    GLOBAL::JctList.clear();
    GLOBAL::JctList.emplace_back();
    auto jct = std::make_unique<CJctCommon>();
    jct->InitializeJctType(17);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = 1;
    GLOBAL::JctList[1]->SetJctIndex(1);
    CJctPump& pump = *GLOBAL::JctList[1]->TypedSlot<CJctPump>(17);
    pump.FlowType = 1;
    pump.FlowUnits = "lbm/sec";
    pump.PressureType = 1;
    pump.PressureUnits = "psid";
    for (float dia : {8.0f, 9.0f, 10.0f}) {
      pump.AddPumpConfig();
      CPumpConfiguration& c = *pump.PumpConfig(pump.NumConfigs());
      c.RPM = 1750.0f;
      c.ImpellerDia = dia;
      c.ImpellerDiaUnits = "inches";
      c.NumCurveFitConsts = 3;
      c.SetCurveFitConstant(0, 10.0f * dia);
      c.SetCurveFitConstant(2, -0.01f);
    }
    pump.CurrentConfig = 2;
    pump.SetImpellerData(-9.5f);
    pump.ImpellerSizeSolver = 9.5f / 12.0f;
    pump.SpeedSolver = 1.0f;
    pump.SetupSolverCurves();
    ready = true;
  }
  return *GLOBAL::JctList[1]->TypedSlot<CJctPump>(17);
}

void BM_PumpEvaluationUnchanged(benchmark::State& state) {
  CJctPump& pump = PumpInModel();
  double flow = 1.0;
  for (auto _ : state) {
    pump.UpdatePumpCurveData(pump.ImpellerSizeSolver, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    benchmark::DoNotOptimize(pump.GetPumpDP(flow));
    flow += 0.001;
  }
}
BENCHMARK(BM_PumpEvaluationUnchanged);

void BM_PumpEvaluationChangingSpeed(benchmark::State& state) {
  CJctPump& pump = PumpInModel();
  float speed = 0.8f;
  for (auto _ : state) {
    speed = speed > 1.0f ? 0.8f : speed + 0.01f;
    pump.UpdatePumpCurveData(pump.ImpellerSizeSolver, 1.0f, speed, 1.0f, 1.0f, 1.0f);
    benchmark::DoNotOptimize(pump.GetPumpDP(50.0));
  }
}
BENCHMARK(BM_PumpEvaluationChangingSpeed);

}  // namespace
