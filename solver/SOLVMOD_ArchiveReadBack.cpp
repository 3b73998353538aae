// Stored results of a scenario read back without a run: the solver data are set up as a run sets
// them up, without iterating, and the stored pipe and junction results are read back into the
// legs, leg resistances, pump rises, set pressures and valve states.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/CommonFiles_Paths.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/CScenarioHost.h"
#include "model/database/CInsulation.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/COptimizerHost.h"

#include <exception>

namespace SOLVMOD {

namespace {

void ReadBackTrace(const std::string& text) {
  if (GLOBAL::DebugLevel == 4) CommonFiles::WriteDebugLog(text);
}

bool ReadBackDataAvailable() {
  const CScenarioHost& scenarios = COMPDATA::ScenarioHost();
  return scenarios.HasScenarioManager() && scenarios.CurrentHasDataAvailable();
}

bool ReadBackHeatTransfer() {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  return mode == 2 || mode == 3;
}

}  // namespace

void RefreshPipeLossData() {
  UpdateCurveResistances();
  // Junction losses for the present pipe sizes and design values.
  SetJctLossData(0, false);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) PipeRef(p).AddLossK(false);
}

void RefreshPipeThermalAndLossData() {
  ::MatInsThermalProps.SetupObj();
  RefreshPipeLossData();
  FLUID::SetSolidInformationAllPipes();
}

std::string SetupSolverForUnarchive(std::string* cause) {
  RunStatus = 0;
  if (cause) cause->clear();
  const bool available = ReadBackDataAvailable();
  ReadBackTrace(std::string("In SetupSolverForUnarchive, data available = ") + (available ? "True" : "False"));
  if (!available) return std::string();
  const bool defined = COMPDATA::AllObjectsDefined();
  ReadBackTrace(std::string("In SetupSolverForUnarchive, model defined = ") + (defined ? "True" : "False"));
  if (!defined) return "- Model is not all defined";
  std::string step;
  auto begin = [&](const std::string& text) {
    step = text;
    ReadBackTrace("SetupSolverForUnarchive: " + text);
  };
  try {
    begin("Setting connection data");
    COMPDATA::UpdateAllConnections(false);
    begin("Setting up arrays and status");
    SetupSystemConstants();
    const bool steady = JunctionModel::Host().AnalysisType() == 1;
    begin(steady ? "Calling SetupInitialSolverData steady" : "Calling SetupInitialSolverData transient");
    SetupInitialSolverData(steady ? 1 : 0, true);
    begin("Setting up model to run");
    SetupModelForRun(true, false, true);
    if (RunStatus != 0) return step;
    begin("Checking configuration");
    CheckFlowPaths(false);
    // A run that priced the model left costs the output reads with its results.
    if (Optimization::OptControl.OptimizationLevel > 1) {
      begin("Setting the pipe costs");
      OptimizerHost().PreparePipeCostsForStoredResults();
      begin("Setting the junction costs");
      OptimizerHost().PrepareJunctionCostsForStoredResults();
    }
    begin("Setting the equations");
    AssignJunctionEquations();
    begin("Setting the data for closed portions");
    CalcClosedLegPressures();
    if (OptimizerHost().GoalSeekActive()) {
      ReadBackTrace("SetupSolverForUnarchive: calling VRKManager.SetupSolver");
      std::string problems;
      OptimizerHost().PrepareGoalSeekForStoredResults(problems);
    }
  } catch (const std::exception& error) {
    // The user is told the step; the error itself goes to the caller (the scenario switch writes
    // it to the debug log).
    if (cause) *cause = error.what();
    return step;
  }
  ReadBackTrace("Leaving SetupSolverForUnarchive");
  return std::string();
}

void ReadArchiveDataIntoSolver() {
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    CLegObject& leg = *Leg(l);
    const std::int16_t signedPipe = leg.PipeIndexSigned(1);
    const CPipe* pipe = PipeAt(Magnitude(signedPipe));
    if (pipe) leg.FlowLeg = signedPipe > 0 ? pipe->OutputFlowPipe : -pipe->OutputFlowPipe;
  }
  RefreshPipeThermalAndLossData();
  CalcLegResistances(false);
  CalcLegHydrostaticPressures();
  bool pumps = false;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) pumps = pumps || JctRef(j).JctType == kPump || JctRef(j).JctType == kJetPump;
  if (pumps) AddPumpRisesToLegs();
  ApplyStaticSetPressures(false);
  if (ReadBackHeatTransfer()) {
    SetLinkedHeatExchangerData();
    double inlet = 0.0, outlet = 0.0;
    CalcHeatExchangerOutletTemp(0, 0.0, inlet, outlet);
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    if (jct.JctType != kControlValve) continue;
    auto* valve = jct.TypedSlot<CJctControlValve>(kControlValve);
    if (!valve) continue;
    valve->ReviewValveCondition(-1.0f);
    std::int16_t side = 0, code = 0;
    double excess = 0.0;
    valve->SolverFailureState = CheckControlValveLostControl(j, side, code, excess) ? code : std::int16_t{0};
  }
}

}  // namespace SOLVMOD
