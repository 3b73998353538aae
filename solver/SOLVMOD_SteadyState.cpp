// The steady solution of the network: flow passes around Newton iterations on the junction
// pressures, then the pressures along every leg.
#include "solver/SOLVMOD.h"

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/CancelForm.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationNames.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "solver/CLegObject.h"
#include "solver/COptimizerHost.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_RecordFetch.h"
#include "solver/SOLVMOD_RunDriver.h"
#include "solver/GaussElimMod.h"
#include "solver/IterateForm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SOLVMOD {

namespace {

// What the search for the open parts reads besides the legs of one build: by leg, whether it is
// closed; by junction, whether it sets its pressure. A branch without a fixed-flow system curve
// never does, and is not asked.
struct ReferenceSearchInputs {
  std::vector<char> closed;
  std::vector<char> sets;

  static std::size_t LegCount() { return static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1; }
  static std::size_t JctCount() { return static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1; }
  static char SetsPressure(const CJctCommon& jct, std::size_t j) {
    if (jct.JctType != kBranch || jct.SystemCurveIsFixedFlow) [[unlikely]] {
      // The fixed pressure is read from the junction at hand; the set pressure, found by the
      // junction's index, is asked only where the junction does not fix its pressure.
      return IsFixedPressureJct(jct) || IsPressureSetJct(static_cast<std::int16_t>(j)) ? 1 : 0;
    }
    return 0;
  }

  // Reads, in order, whether each leg is closed (onLeg(l, value)) and whether each junction sets
  // its pressure (onJct(j, value)), the records asked for a few places ahead of their reading
  // (they lie apart); stops with false at the first call that returns false.
  template <class OnLeg, class OnJct>
  static bool Read(OnLeg onLeg, OnJct onJct) {
    const std::size_t m = LegCount();
    const std::size_t n = JctCount();
    const std::unique_ptr<CLegObject>* const legs = Legs.data();
    const bool fetchLegs = FetchesAhead(static_cast<std::ptrdiff_t>(m) - 1);
    // Two legs and two junctions at a time: a leg's reading is a few instructions, the loop's own
    // test as many again.
#pragma GCC unroll 2
    for (std::size_t l = 1; l < m; ++l) {
      if (fetchLegs && l + kRecordsAhead < m) FetchLine(legs[l + kRecordsAhead].get());
      if (!onLeg(l, static_cast<char>(legs[l]->LegType == 4 ? 1 : 0))) return false;
    }
    const bool fetchJcts = FetchesAhead(static_cast<std::ptrdiff_t>(n) - 1);
    // The junction list read once: the questions asked change no list.
    const std::unique_ptr<CJctCommon>* const jcts = GLOBAL::JctList.data();
#pragma GCC unroll 2
    for (std::size_t j = 1; j < n; ++j) {
      if (fetchJcts && j + kRecordsAhead < n) {
        const CJctCommon& ahead = *jcts[j + kRecordsAhead];
        FetchLine(&ahead.JctType);
        FetchLine(&ahead.SystemCurveIsFixedFlow);
      }
      if (!onJct(j, SetsPressure(*jcts[j], j))) return false;
    }
    return true;
  }

  void Take() {
    closed.assign(LegCount(), 0);
    sets.assign(JctCount(), 0);
    Read(
        [this](std::size_t l, char value) {
          closed[l] = value;
          return true;
        },
        [this](std::size_t j, char value) {
          sets[j] = value;
          return true;
        });
  }

  // Whether a Take now would find what this one holds, read in the same order without writing.
  bool StillHold() const {
    if (closed.size() != LegCount() || sets.size() != JctCount()) return false;
    return Read([this](std::size_t l, char value) { return closed[l] == value; },
                [this](std::size_t j, char value) { return sets[j] == value; });
  }
};

// True when every part of the network joined by open legs holds a junction that sets its
// pressure (sets: by junction, as ReferenceSearchInputs has it).
bool SearchOpenParts(const std::vector<char>& sets);

// The last search's answer stands while the legs' build and what it read of them and of the
// junctions stand.
bool EveryOpenPartHasAReferencePressure() {
  static std::uint32_t build = 0;
  static bool answer = false;
  static ReferenceSearchInputs last;
  if (build != 0 && build == LegBuildGeneration && last.StillHold()) return answer;
  last.Take();
  answer = SearchOpenParts(last.sets);
  build = LegBuildGeneration;
  return answer;
}

bool SearchOpenParts(const std::vector<char>& sets) {
  std::vector<std::int16_t> part(static_cast<std::size_t>(NumLegs) + 1, 0);
  // Per junction: 0 not looked at yet, 1 sets its pressure, 2 its legs were taken into a part.
  std::vector<std::int8_t> seen(static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1, 0);
  std::vector<std::int16_t> pending;
  std::int16_t parts = 0;
  for (std::int16_t start = 1; start <= NumLegs; ++start) {
    if (part[static_cast<std::size_t>(start)] != 0 || Leg(start)->LegType == 4) continue;
    ++parts;
    bool referenced = false;
    pending.assign(1, start);
    part[static_cast<std::size_t>(start)] = parts;
    while (!pending.empty()) {
      const CLegObject& leg = *Leg(pending.back());
      pending.pop_back();
      for (const std::int16_t j : {leg.FirstJctIndex(), leg.LastJctIndex()}) {
        if (j < 1 || j > GLOBAL::NumJcts) continue;
        std::int8_t& state = seen[static_cast<std::size_t>(j)];
        if (state == 0 && sets[static_cast<std::size_t>(j)] != 0) state = 1;
        if (state == 1) {
          referenced = true;
          continue;  // a set pressure separates the parts it joins
        }
        // Every open leg at a junction joins the part that first reaches the junction.
        if (state == 2) continue;
        state = 2;
        const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
        for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
          const std::int16_t next = jct.LegsAtJct(i);
          if (next < 1 || next > NumLegs || part[static_cast<std::size_t>(next)] != 0) continue;
          if (Leg(next)->LegType == 4) continue;
          part[static_cast<std::size_t>(next)] = parts;
          pending.push_back(next);
        }
      }
    }
    if (!referenced) return false;
  }
  return true;
}

std::string LimitText(std::int32_t limit) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(limit));
  return text;
}

// One pressure iteration: assembles, solves by the chosen matrix method and applies the
// correction, relaxed by the pressure relaxation, with every leg flow held. False when the linear
// solve fails.
bool PressureIteration(int method, bool patternReady, GaussElimMod::DenseMatrix& a, std::vector<double>& b,
                       bool& pressureConverged, std::int32_t k, std::int32_t j, bool display) {
  if (k == 1) StartPressureLoop();
  bool solved = false;
  // An error while the system is solved or its corrections applied is a failed solve.
  try {
    if (method == 0) {
      if (patternReady) {
        solved = AssemblePressureEquations(MatrixLib, b, k > 1) && MatrixLib.Solve(b);
      } else {
        BuildFlowImbalance(b);
      }
    } else {
      BuildFlowImbalance(b);
      BuildJacobianDiagonal(a);
      AddJacobianCouplings(a);
      solved = GaussElimMod::SolveByMatrixMethod(method, a, b, MatrixSize);
    }
  } catch (const std::exception&) {
    solved = false;
  }
  if (!solved) {
    WriteBackJunctionPressures();
    return false;
  }
  try {
    UpdateJunctionPressures(b, pressureConverged, k, j, display);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// The energy loop of one flow pass: energy iterations until the junction temperatures settle,
// then the values that follow the densities. False when it failed (RunStatus set, -4 when it did
// not converge in the iteration limit).
bool SolveEnergyLoop(std::int32_t flowPass, bool display, std::int32_t& passes) {
  (void)display;
  const CFluid* firstFluid = COMPDATA::SysProps.Fluid(1);
  if (HasHeatingFixedFlowPump() || FindFirstFluidOfType2or3() > 0 || (firstFluid && firstFluid->FluidType == 4)) {
    float endDrop = 0.0f;
    CalcPressuresThroughLegs(0, true, true, false, endDrop);
    SetControlSetPointOutputs();
  }
  bool converged = false;
  passes = 0;
  while (!converged && passes <= MaxIterations) {
    ++passes;
    DoEnergyIteration(converged, false, passes, flowPass);
    if (RunStatus != 0) {
      TotalEnergyIterations += passes;
      return false;
    }
  }
  if (!COMPDATA::SysProps.AlwaysUseConstantDensity) {
    CalcLegHydrostaticPressures();
    UpdateJctSolverData();
    UpdateCurveResistances();
  }
  TotalEnergyIterations += passes;
  if (passes > MaxIterations) {
    RunStatus = -4;
    return false;
  }
  return true;
}

bool ModelHasControlValve() { return ModelHasJunctionType(kControlValve); }

// Rebuilds the closed status, legs and leg types after special junctions changed state and
// carries the present pipe flows over to the new legs. False (RunStatus -56) when an open part of
// the network no longer has a reference pressure.
bool PrepareAfterStateChange(std::int16_t runMode, bool hasPumps) {
  const bool goalSeek = OptimizerHost().GoalSeekActive();
  const bool quiet = runMode == 3 || runMode == 4 || JunctionModel::Host().AnalysisType() != 1 || goalSeek;
  SetModelStatus(false, false, false);
  SetModelStatus(true, !quiet, true);
  SetLegTypesAndStatus(!quiet);
  if (!quiet) RedrawWorkspace();
  bool shown = false;
  CheckFlowPaths(false);
  if (!EveryOpenPartHasAReferencePressure() || !CheckPressuresDefined(true, shown, false, true)) {
    RunStatus = -56;
    return false;
  }
  SetControlSetPointOutputs();
  CalcLegHydrostaticPressures();
  SetLegFlowsFromPipes();
  SetSetLegFlows();
  ResolveKnownFlowLegs();
  if (ModelHasControlValve() || AnyPumpFixedFlowOrControlling()) SetDependentLegFlows();
  if (hasPumps) AddPumpRisesToLegs();
  if (runMode != 3 && runMode != 4 && !goalSeek) {
    AddProgressMessage("Re-running Solver because one or more special junction states changed...");
  }
  return true;
}

// Whether values are all of a size up to their bounds, taken list by list (Take); a value that is
// not finite fails the comparison with its bound as one beyond it does. Two values at a time, each
// lane all ones while its values are within their bounds, and a last one alone with 0 beside it:
// a value's test is a few instructions, the loop's own as many again.
class ValuesWithin {
 public:
  // The values at valueAt(i) for i in [first, end), against bound.
  template <class ValueAt>
  [[gnu::always_inline]] void Take(std::size_t first, std::size_t end, double bound, ValueAt valueAt) {
    std::size_t i = first;
#if defined(__SSE2__)
    const __m128d bounds = _mm_set1_pd(bound);
    const auto take = [&](__m128d values) __attribute__((always_inline)) {
      lanes_ = _mm_and_pd(lanes_, _mm_cmple_pd(_mm_and_pd(values, magnitude_), bounds));
    };
    for (; i + 1 < end; i += 2) take(_mm_loadh_pd(_mm_load_sd(valueAt(i)), valueAt(i + 1)));
    if (i < end) take(_mm_load_sd(valueAt(i)));
#else
    for (; i < end; ++i) within_ = within_ && std::fabs(*valueAt(i)) <= bound;
#endif
  }
  bool All() const {
#if defined(__SSE2__)
    return _mm_movemask_pd(lanes_) == 3;
#else
    return within_;
#endif
  }

 private:
#if defined(__SSE2__)
  const __m128d magnitude_ = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
  __m128d lanes_ = _mm_castsi128_pd(_mm_set1_epi32(-1));
#else
  bool within_ = true;
#endif
};

// Whether every pressure the equations solved for and every leg flow is finite and of a size a
// network can have (below 1E+10 psi and 1E+12 lbm/s).
bool SolvedStateIsPhysical() {
  const std::size_t rows = std::min(static_cast<std::size_t>(MatrixSize > 0 ? MatrixSize : 0) + 1, EqnJct.size());
  const std::int16_t* const rowJunction = EqnJct.data();
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  const std::size_t m = static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1;
  ValuesWithin within;
  within.Take(1, rows, 1e10, [rowJunction](std::size_t row) { return &JctRef(rowJunction[row]).OutputPressureStag; });
  within.Take(1, m, 1e12, [legs](std::size_t l) { return &legs[l]->FlowLeg; });
  return within.All();
}

}  // namespace

std::int32_t FlowRetryCount = 0;
float ElapsedAtFailure = 0.0f;

void ScaleVarLegFlows() {
  ++FlowRetryCount;
  const double scale = static_cast<double>(FlowRetryCount) * FlowRetryCount;
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    CLegObject& leg = *Leg(l);
    if (leg.LegType != 0) continue;
    leg.FlowLeg *= scale;
    SetPipeFlowsFromLegs(l);
  }
  CalcLegTemperatures(true);
  AddPumpRisesToLegs();
  UpdateVolumeBalanceFlows();
}

void ShowTimeStepProgress(std::int32_t step) {
  IterateForm* form = ProgressForm;
  if (step < 0 || !form) return;
  const std::int32_t steps = COMPDATA::TransientControl.TotalSteps;
  double percent = steps > 0 ? static_cast<double>(step) / steps * 100.0 : 100.0;
  if (percent > 100.0) percent = 100.0;
  form->PRG_Transient.setValue(percent);
  form->LBL_PercentComplete.setCaption(std::to_string(static_cast<int>(percent)) + "%");
  if (ui::Backend* backend = ui::CurrentBackend()) backend->doEvents();
}

namespace {
const CancelForm* curveCancelWindow = nullptr;
}  // namespace

void SetCurveCancelWindow(const CancelForm* window) { curveCancelWindow = window; }
bool CurveCancelled() { return curveCancelWindow != nullptr && curveCancelWindow->Cancelled; }

void SolveSteadyState(std::int16_t runMode, std::int16_t& errorFlag, std::string& errorText, std::int32_t step) {
  bool statesChanged = false;
  SolveSteadyState(runMode, errorFlag, errorText, step, statesChanged);
}

void SolveSteadyState(std::int16_t runMode, std::int16_t& errorFlag, std::string& errorText, std::int32_t /*step*/,
                      bool& statesChanged) {
  RunStatus = 0;
  statesChanged = false;
  if (!EveryOpenPartHasAReferencePressure()) {
    RunStatus = -56;
    return;
  }
  const bool graphPoint = runMode == 3;
  const bool display = !graphPoint;
  // Failures are quiet inside an optimization, for a curve point, and in goal seek once its
  // search has begun.
  const bool goalSeek = OptimizerHost().GoalSeekActive();
  auto quietFailure = [&] { return RunStage > 0 || graphPoint || (goalSeek && OptimizationCalls > 0); };
  // withErrorText: the caller's text follows the message.
  auto fail = [&](std::int16_t status, const std::string& message, bool withErrorText = true) {
    RunStatus = status;
    const bool quiet = quietFailure();
    if (quiet) {
      errorFlag = 1;
      return;
    }
    ElapsedAtFailure = COMMON::GetElapsedSeconds(RunStartTime);
    if (!message.empty()) {
      COMMON::Beep();
      if (ui::Backend* backend = ui::CurrentBackend()) backend->services().setMousePointer(ui::MousePointer::Default);
      COMMON::ShowMessage(withErrorText ? message + errorText : message, 64);
    }
  };
  // A status set by a step (a cancel in the progress poll) ends the solution without a message.
  auto stopped = [&] {
    if (quietFailure()) errorFlag = 1;
    else ElapsedAtFailure = COMMON::GetElapsedSeconds(RunStartTime);
  };
  // A run-time error ends the solution through one report: a failed linear solve (-20) with the
  // advice on the matrix method, any other error with its number and text. Pipe sequences
  // without losses, the usual cause, are listed first.
  auto failOnError = [&](std::int16_t status, const std::string& message) {
    RunStatus = status;
    if (quietFailure()) {
      errorFlag = 1;
      return;
    }
    ElapsedAtFailure = COMMON::GetElapsedSeconds(RunStartTime);
    COMMON::Beep();
    if (ui::Backend* backend = ui::CurrentBackend()) backend->services().setMousePointer(ui::MousePointer::Default);
    if (!(WORKMOD::GetSlurryModelMode() == 2 && goalSeek)) CheckZeroFrictionLegs();
    if ((goalSeek && OptimizationCalls > 1) || Optimization::IsGeneticMethod()) return;
    COMMON::ShowMessage(message, COMMON::kMsgCritical);
  };
  auto failOnException = [&](const std::exception& error) {
    const std::int16_t number = RunTimeErrorNumber(error);
    const std::string text = number == 5 && error.what()[0] != '\0' ? error.what() : GetRunTimeErrorText(number);
    failOnError(number, errorText + "The following error occurred during the solution: \r\n\r\n          " + text +
                            "\r\n\r\nPossible causes are input errors in the model, an inconsistent model, or insufficient"
                            " initialization (either by " + GLOBAL::AppTitle +
                            " or by user). Please see documentation for additional discussion.");
  };
  // A graph point leaves the run's iteration totals as they were, however it ends.
  struct TotalsGuard {
    bool active;
    std::int32_t saved[3] = {TotalPressureIterations, TotalEnergyIterations, TotalFlowIterations};
    ~TotalsGuard() {
      if (!active) return;
      TotalPressureIterations = saved[0];
      TotalEnergyIterations = saved[1];
      TotalFlowIterations = saved[2];
    }
  } totalsGuard{graphPoint};
  // The pipes' flow-free costing values are read once for the whole solution, and given up at its
  // end (a solution inside another leaves them held, read afresh).
  struct CostingValuesGuard {
    bool heldBefore = PipeCostingValuesHeld();
    CostingValuesGuard() { HoldPipeCostingValues(true); }
    ~CostingValuesGuard() {
      if (!heldBefore) HoldPipeCostingValues(false);
    }
  } costingValuesGuard;
  const SolutionControlData& control = COMPDATA::SolutionControl;
  const int method = control.MatrixMethod;
  float endDrop = 0.0f;

  // The right-hand side of a small network keeps its memory from one solution to the next; a
  // solution inside another has its own. It starts empty either way, as a fresh one does.
  static std::vector<double> keptB;
  static bool keptBInUse = false;
  std::vector<double> ownB;
  struct KeptBGuard {
    std::vector<double>* kept;  // null when the solution has its own
    ~KeptBGuard() {
      if (!kept) return;
      keptBInUse = false;
      constexpr std::size_t kKeptRows = 4096;
      if (kept->capacity() > kKeptRows) std::vector<double>().swap(*kept);
    }
  } keptBGuard{keptBInUse ? nullptr : &keptB};
  keptBInUse = true;
  std::vector<double>& b = keptBGuard.kept ? keptB : ownB;
  b.clear();
  GaussElimMod::DenseMatrix a;
  bool patternReady = false;
  if (method == 0 && MatrixSize > 0) patternReady = AnalyseJacobianPattern(MatrixLib);

  const bool hasPumps = ModelHasJunctionType(kPump) || ModelHasJunctionType(kJetPump);
  const bool heatTransfer = COMPDATA::SysProps.PropertyVariation == 2 || COMPDATA::SysProps.PropertyVariation == 3;
  std::int32_t energyPasses = 0;
  std::int32_t j = 0;
  // Special-state passes: a converged solution whose special junctions change state is solved
  // again on the rebuilt legs, from the present flows and pressures. Within one solution states
  // only move away from normal, so a few passes per junction suffice; states that keep changing
  // beyond that end the solution as not converged.
  const std::int32_t maxStatePasses = 3 * static_cast<std::int32_t>(GLOBAL::NumJcts) + 2;
  // Any run-time error of the solution is reported by failOnException.
  try {
  for (std::int32_t statePass = 1;; ++statePass) {
  j = 0;
  {
    bool flowConverged = false;
    while (!flowConverged && j <= MaxIterations) {
      ++j;
      CalcLegResistances(false);
      if (j == 1 && (graphPoint ? HasZeroFrictionLegs() : CheckZeroFrictionLegs())) {
        // Told to the user already; the run ends as a failure, never as converged.
        RunStatus = -5;
        if (graphPoint) errorFlag = 1;
        return;
      }
      if (MatrixSize > 0) {
        bool pressureConverged = false;
        std::int32_t k = 0;
        while (!pressureConverged && k <= MaxIterations) {
          ++k;
          if (!PressureIteration(method, patternReady, a, b, pressureConverged, k, j, display)) {
            TotalPressureIterations += k;
            failOnError(-20, GetRunStatusText() + errorText);
            return;
          }
          if (RunStatus != 0) {
            TotalPressureIterations += k;
            stopped();
            return;
          }
        }
        TotalPressureIterations += k;
        if (k > MaxIterations) {
          fail(-2, "Did not converge on pressure solution in " + LimitText(MaxIterations) + " iterations.");
          CalcPressuresThroughLegs(0, true, false, false, endDrop);
          SetControlSetPointOutputs();
          RunStatus = -2;
          return;
        }
      }
      if (control.FlowBalance) {
        CheckFlowConvergence(flowConverged, j, display, display);
        if (ModelHasJunctionType(kVolumeBalance)) UpdateVolumeBalanceFlows();
        // Only sprays and relief valves have a resistance from a curve.
        if (ModelHasJunctionType(kSpray) || ModelHasJunctionType(kReliefValve)) UpdateCurveResistances();
        if (RunStatus != 0) {
          stopped();
          return;
        }
      } else {
        flowConverged = true;
      }
      // Energy: temperatures iterated to convergence inside the flow pass (heat-transfer models).
      if (control.EnergyBalance && !graphPoint && heatTransfer) {
        if (!SolveEnergyLoop(j, display, energyPasses)) {
          fail(RunStatus != 0 ? RunStatus : std::int16_t{-4},
               RunStatus == -4 ? "Did not converge on energy solution in " + LimitText(MaxIterations) + " iterations." : "",
               false);
          return;
        }
      }
      if (hasPumps) AddPumpRisesToLegs();
      if (j <= 1 || energyPasses > 1) flowConverged = false;
      if (!graphPoint && SolveAbandoned) return;
      // A curve point looks at its graph's cancel window after every flow pass.
      if (graphPoint) {
        if (ui::Backend* backend = ui::CurrentBackend()) backend->doEvents();
        if (CurveCancelled()) {
          errorFlag = 1;
          return;
        }
      }
    }
  }
  TotalFlowIterations += j;
  CalcPressuresThroughLegs(0, !graphPoint, false, false, endDrop);
  // A curve point checks valve and pump states only when the graph allows valve state changes.
  // An optimization that sizes pipes (run kind 3 and above) keeps the states it started with.
  if (!HasSpecialStateJcts || Optimization::OptControl.OptimizationLevel >= 3) break;
  if (!graphPoint && !goalSeek) AddProgressMessage("Checking for special junction states...");
  if (graphPoint && !GLOBAL::AllowValveStateChanges) break;
  if (CheckSpecialJunctionStates(runMode, -1)) break;
  statesChanged = true;
  if (statePass >= maxStatePasses) {
    fail(-1, "Did not converge on Flow solution in " + LimitText(MaxIterations) + " iterations.");
    return;
  }
  if (!PrepareAfterStateChange(runMode, hasPumps)) return;
  if (method == 0 && MatrixSize > 0) patternReady = AnalyseJacobianPattern(MatrixLib);
  }

  if (!graphPoint) UpdatePipeVaporPressures();
  if (j >= MaxIterations) {
    fail(-1, "Did not converge on Flow solution in " + LimitText(MaxIterations) + " iterations.");
    RunStatus = -1;
    CalcPressuresThroughLegs(0, !graphPoint, false, false, endDrop);
  }
  // Values no network can have are no solution, however small the last changes were.
  if (RunStatus == 0 && !SolvedStateIsPhysical()) {
    fail(-2, "The solution ended with pressures or flows that are not finite or beyond any physical size. Check the "
             "pipe sizes and the other input of the model.");
  }
  } catch (const std::exception& error) {
    failOnException(error);
  }
}

}  // namespace SOLVMOD
