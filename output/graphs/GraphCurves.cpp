/*
 * Draws hydraulic curves for a graph by changing the live model, solving it once per plotted point
 * and then putting it back. The system curve varies a boundary junction's pressure or flow, while
 * the pump curves read head from pump data and then turn the pumps into fixed-flow pumps to
 * measure what the system demands. Each drawing function that solves holds a CurveRun, whose
 * backups must be taken before a junction is changed and whose end restores junctions, stored
 * results and solver relaxation. The remaining functions compare pumps, build a composite curve
 * from individual pumps, choose a flow range or find where two drawn curves cross. Model state
 * lives in GLOBAL, COMPDATA and SOLVMOD, so two runs must not overlap.
 */
#include "output/graphs/GraphCurves.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/pipes/CPipe.h"
#include "output/values/SOLVMOD_Output.h"
#include "scenarios/CScenarioManager.h"
#include "solver/PUMPMod.h"
#include "solver/SOLVMOD.h"

namespace GRAPHS {

namespace {

// The values serve both as JctType to compare with and as the slot to ask TypedSlot for, so a type
// check and the access after it must use the same constant.
constexpr std::int16_t kReservoir = 2, kAssignedFlow = 3, kAssignedPressure = 4, kSpray = 16, kPump = 17;
constexpr std::int32_t kIterationLimit = 10000;
// Relative flow error at which the bounding search has already hit its target, so that the
// narrowing search after it is skipped.
constexpr double kBoundingTolerance = 1e-4;
constexpr double kConvergenceTolerance = 0.001;
// Marks a pressure bound that has not been found yet, negative for the lower bound and positive
// for the upper; real pressures must stay far below it.
constexpr double kUnset = 1e30;
constexpr float kCurveFlowRelaxation = 0.05f;
constexpr const char* kCurveCaption = "Generating Curve...";
constexpr const char* kResetText = kCurveResetText;
constexpr const char* kDisplayText = kCurveDisplayText;

// Junction indexes start at 1, so index 0 and negative values give null, as does an index past the
// list. Callers rely on this to turn a failed lookup into a plain null test.
CJctCommon* JctAt(std::int16_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

// A copy of a junction kept while a curve changes it, and put back afterwards.
class JctBackup {
 public:
  // An index without a junction leaves copy_ empty and makes Restore do nothing, so callers may
  // keep junctions without checking them first.
  explicit JctBackup(std::int16_t index) : index_(index) {
    if (const CJctCommon* live = JctAt(index)) {
      copy_ = std::make_unique<CJctCommon>();
      copy_->ThisIsATempObj = true;
      copy_->InitializeJctType(live->JctType);
      copy_->CopyMeFrom(*live, 5);
    }
  }
  void Restore() {
    if (!copy_) return;
    // The junction is looked up again by index rather than through a stored pointer, and the
    // values are copied into the live object, which stays in its place in the list.
    if (CJctCommon* live = JctAt(index_)) live->CopyMeFrom(*copy_, 5);
    // Dropping the copy makes a second Restore harmless: it cannot overwrite changes made after
    // the first.
    copy_.reset();
  }

 private:
  std::int16_t index_ = 0;
  std::unique_ptr<CJctCommon> copy_;
};

// One quiet steady solution for a graph point; false when it failed (the solver has told).
bool SolveForCurve(const std::string& text) {
  // The flag is the sign of success; zero means solved. A false result covers both a failure and a
  // cancel within the solution, which callers tell apart with SOLVMOD::CurveCancelled.
  std::int16_t flag = 0;
  std::string errorText = text;
  SOLVMOD::RunSolver(3, flag, errorText);
  return flag == 0;
}

double JctOutput(std::int16_t paramId, const std::string& units, std::int16_t jctIndex) {
  // The output call fills an array addressed by junction index, so one value needs index + 1
  // entries. A negative index gets one entry here, then turns into a huge unsigned number in the
  // test below and yields 0.
  std::vector<double> values(static_cast<std::size_t>(std::max<std::int16_t>(jctIndex, 0)) + 1, 0.0);
  SOLVMOD::GetJunctionOutputValues(values, paramId, units, jctIndex, true, -1, false, SOLVMOD::kRequesterOutput);
  return static_cast<std::size_t>(jctIndex) < values.size() ? values[static_cast<std::size_t>(jctIndex)] : 0.0;
}

// The density (lbm/ft3) the head of a junction is converted with.
double DensityAt(const CJctCommon& jct) {
  // With varying properties the density belongs to the junction and its first connected pipe;
  // otherwise one system density, converted to lbm/ft3, holds everywhere. The pipe number can be
  // negative, hence the absolute value.
  if (COMPDATA::SysProps.PropertyVariation != 0) {
    const std::int16_t pipe = static_cast<std::int16_t>(std::abs(jct.PipeNumber(1)));
    const std::int16_t pipeIndex = WORKMOD::GetPipeIndex(pipe);
    return SOLVMOD::GetJctDensity(jct.JctIndex(), pipeIndex);
  }
  return COMPDATA::SysProps.FluidDensity * Units::DensityToLbmPerFt3Factor(COMPDATA::SysProps.FluidDensityUnits);
}

// Pressure of one foot of fluid: density times gravity over 144 square inches. For 62.4 lbm/ft3
// and gravity 1 this is about 0.433 psi. A gravity of zero or less counts as 1, which keeps the
// result usable as a divisor.
double PsiPerFoot(double rho) {
  const double g = COMPDATA::SysProps.Gravity > 0.0f ? COMPDATA::SysProps.Gravity : 1.0;
  return rho * g * 0.08333333 * 0.08333333;
}

// What every curve run puts back: the stored results, the solver order and the relaxation.
class CurveRun {
 public:
  // The relaxation is saved before it is lowered, and it is only ever lowered: a setting of 0.02
  // stays as it is, while 0.5 becomes 0.05 for the whole run.
  CurveRun() : relaxation_(COMPDATA::SolutionControl.FlowRelaxation) {
    if (COMPDATA::SolutionControl.FlowRelaxation > kCurveFlowRelaxation)
      COMPDATA::SolutionControl.FlowRelaxation = kCurveFlowRelaxation;
  }
  // Early returns rely on this: whichever way a drawing function leaves, the model is put back.
  // After an explicit Finish it does nothing.
  ~CurveRun() { Finish(resolve_); }
  // A run that changed pumps is solved again when it ends; with resetStates the valve and pump
  // states are first set again from the junctions put back.
  void ResolveAtEnd(bool resetStates = false) {
    resolve_ = true;
    resetStates_ = resetStates;
  }
  // The initial guesses are taken from the results brought back, leaving the model unchanged.
  void GuessesFromResultsAtEnd() { guesses_ = true; }
  // What the progress window says while the model is put back.
  void TellWhileRestoring(const CurveProgress& progress, std::string text) {
    // Only the address is kept, so the callback must outlive the run. The drawing functions pass
    // their own parameter, which does.
    progress_ = &progress;
    restoreText_ = std::move(text);
  }
  void SetRestoreText(std::string text) { restoreText_ = std::move(text); }
  // Must be called before the junction is changed, since the copy is taken here and not at the
  // end.
  void Keep(std::int16_t jctIndex) { backups_.emplace_back(jctIndex); }
  // resolve: the model put back is solved once more, so that the solver's own state is that of
  // the model again.
  void Finish(bool resolve = false) {
    if (done_) return;
    // Set before any work so that the destructor, which calls Finish again, cannot restore and
    // solve twice.
    done_ = true;
    // The answer of the callback is ignored here, because putting the model back cannot be
    // cancelled.
    if (progress_ && *progress_) (*progress_)(restoreText_);
    // The model put back is solved whatever the cancel window says.
    SOLVMOD::SetCurveCancelWindow(nullptr);
    // Junctions come back before the solve below, which would otherwise compute results for the
    // changed model.
    for (JctBackup& b : backups_) b.Restore();
    // Finish also runs from the destructor, where an escaping exception would end the program, so
    // standard exceptions from the solver and the results stop here.
    try {
      if (resolve && resetStates_) SOLVMOD::ResetJctSolverStates();
      if (resolve) SolveForCurve("");
      SOLVMOD::SortPipesAndJunctionsByNumber();
      // The stored results are brought back after the solve, since they are to replace what it
      // left behind; the initial guesses are then taken from them.
      if (COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->UnarchiveOutput(1);
      if (guesses_) SOLVMOD::SetInitialGuessesFromResults(true);
    } catch (const std::exception&) {
      // The model is back; results that cannot be brought back stay as the last solution left them.
    }
    // Comes last so that the closing solve still runs with the lowered relaxation.
    COMPDATA::SolutionControl.FlowRelaxation = relaxation_;
  }

 private:
  float relaxation_;
  std::vector<JctBackup> backups_;
  bool done_ = false;
  bool resolve_ = false;
  bool resetStates_ = false;
  bool guesses_ = false;
  // Null until TellWhileRestoring is called. Finish tests both the pointer and the callback, which
  // may itself be empty.
  const CurveProgress* progress_ = nullptr;
  std::string restoreText_;
};

// What a pump's curve is read with: its density, the graph flow to the solver's lbm/s and the
// solver's rise (psi) to the graph's Y unit.
struct PumpFactors {
  // Multiplying a graph flow by flowFactor gives lbm/s and dividing lbm/s by it goes back.
  // riseFactor works one way, from psi to the Y unit.
  double rho = 0.0, flowFactor = 1.0, riseFactor = 1.0;
};

PumpFactors FactorsOf(const CJctCommon& jct, const CurveSettings& settings) {
  PumpFactors f;
  f.rho = DensityAt(jct);
  const double psiPerFoot = PsiPerFoot(f.rho);
  // A volumetric graph flow goes through ft3/s and needs the density to become mass; a mass flow
  // needs a unit factor alone.
  f.flowFactor = settings.FlowKind == 0 ? Units::VolFlowToCfsFactor(settings.FlowUnits) * f.rho
                                        : Units::MassFlowToLbmPerSecFactor(settings.FlowUnits);
  // For a head axis the psi rise is first divided by psi per foot: at 0.433 psi per foot, 43.3 psi
  // becomes 100 feet, then the chosen length unit.
  f.riseFactor = settings.YKind == 0 ? Units::FeetToLengthFactor(settings.YUnits) / psiPerFoot
                                     : Units::ConvertPressure(1.0f, "", settings.YUnits);
  return f;
}

// A pump's rise from its curve in the graph's Y unit at a graph flow; never below 0.
double CurveRise(std::int16_t pumpIndex, double graphFlow, const PumpFactors& f, float speedRatio) {
  const double h = SOLVMOD::GetPumpHeadRise(pumpIndex, graphFlow * f.flowFactor, true, false, speedRatio, false) * f.riseFactor;
  return h < 0.0 ? 0.0 : h;
}

// The end of a pump's curve in the graph's flow unit; 0 or less when no end is known.
double EndOfCurveFlow(const CJctPump& pump, const PumpFactors& f) {
  // The pump's value is in its own flow unit, so it passes through lbm/s to reach the graph unit.
  // A zero flowFactor is answered with 0 before it could divide.
  const float e = pump.GetEndOfCurveAdjusted();
  if (e <= 0.0f || f.flowFactor == 0.0) return 0.0;
  const double massFlow = pump.FlowType == 0 ? e * Units::VolFlowToCfsFactor(pump.FlowUnits) * f.rho
                                             : e * Units::MassFlowToLbmPerSecFactor(pump.FlowUnits);
  return massFlow / f.flowFactor;
}

// The solved flow (lbm/s) of a junction's first or second connected pipe.
double ConnectedPipeFlow(const CJctCommon& jct, std::int16_t slot) {
  // The sign of the connected pipe number is dropped for the lookup, and a pipe that cannot be
  // found counts as zero flow.
  const std::int16_t pipeIndex = WORKMOD::GetPipeIndex(static_cast<std::int16_t>(std::abs(jct.PipeNumber(slot))));
  if (pipeIndex < 1 || static_cast<std::size_t>(pipeIndex) >= GLOBAL::PipeList.size()) return 0.0;
  const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)].get();
  return pipe ? pipe->OutputFlowPipe : 0.0;
}

// Returns a reference so that one expression both reads and sets the boundary, whichever junction
// type holds it. Types without such a pressure get a shared dummy, so callers check the type
// first.
float& BoundaryPressure(CJctCommon& jct) {
  static float none = 0.0f;
  switch (jct.JctType) {
    case kReservoir: return jct.TypedSlot<CJctReservoir>(kReservoir)->SurfacePressure;
    case kAssignedPressure: return jct.TypedSlot<CJctPressureKnown>(kAssignedPressure)->Pressure;
    case kSpray: return jct.TypedSlot<CJctSpray>(kSpray)->ExitPressure;
    default: return none;
  }
}

// An empty callback never cancels; otherwise the callback shows the text and answers false to
// stop.
bool Cancelled(const CurveProgress& progress, const std::string& text) { return progress && !progress(text); }

// Does not limit x to the interval, which the bounding search uses to extrapolate. Equal x values
// give y1 instead of a division by zero. Example: x = 100 between 80 and 120, with y from 50 to
// 70, gives 60.
double LinearInterpolate(double x, double x1, double x2, double y1, double y2) {
  if (x2 == x1) return y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

}  // namespace

// Recognises by their wording the two texts a run sends while it restores the model, so they must
// not be altered on their way through the callback.
bool CurveProgressEnding(const std::string& text) { return text == kCurveResetText || text == kCurveDisplayText; }

// Finds the boundary pressures that produce the start and end flow, then solves at evenly spaced
// pressures between them and plots head or pressure against the solved flow. An assigned flow
// junction needs no search, as its flow is set directly. Returns 0, or -1 on bad input, cancel or
// failure.
std::int16_t GenerateSystemCurve(std::int16_t jctNumber, const CurveSettings& settings, ui::GraphModel& graph,
                                 const CurveProgress& progress) {
  const std::int16_t jctIndex = WORKMOD::GetJctIndex(jctNumber);
  CJctCommon* jct = JctAt(jctIndex);
  if (!jct || (jct->JctType != kReservoir && jct->JctType != kAssignedPressure && jct->JctType != kSpray &&
               jct->JctType != kAssignedFlow)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("No junction selected. Cannot create graph.", COMMON::kMsgInformation);
    return -1;
  }
  // n counts the intervals, so n + 1 points are drawn and at least two data points are needed for
  // the divisions by n.
  const std::int32_t n = settings.DataPoints - 1;
  if (n < 1) {
    COMMON::ShowMessageBox("Please specify number of data points.", COMMON::kMsgInformation);
    return -1;
  }
  // From here on, leaving the function in any way restores the junction through the destructor of
  // run.
  CurveRun run;
  run.GuessesFromResultsAtEnd();
  run.TellWhileRestoring(progress, kResetText);
  run.Keep(jctIndex);

  const double rho = DensityAt(*jct);
  // The junction results are read in feet below. A head axis needs a length conversion; a pressure
  // axis goes from feet to psi by density and then to the chosen unit.
  const double yFactor = settings.YKind == 0
                             ? Units::FeetToLengthFactor(settings.YUnits) * Units::LengthToFeetFactor("feet")
                             : PsiPerFoot(rho) * Units::ConvertPressure(1.0f, "", settings.YUnits);
  double start = settings.StartFlow;
  const double end = settings.EndFlow;
  const double step = (end - start) / n;
  // Zero flow is avoided by starting one interval in. For 0 to 100 with 11 points the step is 10,
  // so start becomes 10, and the 11 points then divide 10 to 100 in steps of 9.
  if (start == 0.0) start = step;
  // The output id must match the kind of unit in FlowUnits, since that unit is passed along with
  // each flow request.
  const std::int16_t flowId = settings.FlowKind == 0 ? 30 : 29;
  // The sign of the first pipe number decides which end of the junction is read; both ids on the
  // next line switch together so that the difference taken for Y uses one side.
  const bool inletSide = jct->PipeNumber(1) < 0;
  const std::int16_t eglId = inletSide ? 9 : 10, elevId = inletSide ? 36 : 51;

  graph.series.assign(1, ui::GraphSeries{});
  // This reference stays good because graph.series is not resized again in this function.
  ui::GraphSeries& curve = graph.series[0];
  const std::string waitText = "Please wait. Generating system curve.\r\n\r\n";
  // The window shows the wait text and the step (or its own text); the solver is given the step.
  const auto solve = [&](const std::string& text, const std::string& shown = std::string()) -> int {
    if (Cancelled(progress, waitText + (shown.empty() ? " " + text : shown))) return 1;
    if (SolveForCurve(text)) return 0;
    return SOLVMOD::CurveCancelled() ? 1 : 2;  // cancelled within the point, or failed
  };

  double lowPressure = 0.0, highPressure = 0.0;
  if (jct->JctType != kAssignedFlow) {
    // Read before anything is solved, so the flow is that of the results present when the curve
    // was asked for.
    const double baseFlow = JctOutput(flowId, settings.FlowUnits, jctIndex);
    const double basePressure = BoundaryPressure(*jct);
    const double perturbation = 0.05 * std::abs(basePressure);
    BoundaryPressure(*jct) = static_cast<float>(basePressure + perturbation);
    if (solve("Determining pressure vs. flow slope...") != 0) return -1;
    // Tells whether more boundary pressure means more flow at the junction. Both searches use it
    // to decide on which side of the target a trial pressure lies.
    const bool rising = JctOutput(flowId, settings.FlowUnits, jctIndex) >= baseFlow;

    for (int pass = 1; pass <= 2; ++pass) {
      const double target = pass == 1 ? start : end;
      const char* const which = pass == 1 ? "low" : "high";
      double current = basePressure, error = 1.0;
      // Lower and upper name the ends of the pressure range, not of the flow range. When flow
      // falls with rising pressure, lowerFlow is the larger of the two.
      double lowerFlow = 0.0, lowerP = -kUnset, upperFlow = 0.0, upperP = kUnset;
      // The known base point already serves as one bound. With rising flow, a base of 100 and a
      // target of 40, it becomes the upper bound and the search looks for a lower one.
      if ((rising && baseFlow >= target) || (!rising && baseFlow < target)) {
        upperFlow = baseFlow;
        upperP = basePressure;
      } else {
        lowerFlow = baseFlow;
        lowerP = basePressure;
      }
      const auto lowerSet = [&] { return lowerP >= -0.99999 * kUnset; };
      const auto upperSet = [&] { return upperP <= 0.99999 * kUnset; };
      std::int32_t count = 0;
      double flow = baseFlow, estimate = current;
      // Ends when both bounds are known, or earlier when a trial happens to meet the target flow.
      // One bound is missing at the start, so at least one trial is solved.
      while (!(lowerSet() && upperSet()) && error >= kBoundingTolerance && count <= kIterationLimit) {
        ++count;
        // The first trial steps by 5 percent of the base pressure because there is no second point
        // to draw a line through yet. Search method 1 keeps stepping like that; otherwise later
        // trials jump to the extrapolated estimate.
        if (count == 1 || settings.SearchMethod == 1) {
          if (!lowerSet()) current -= perturbation;
          else if (!upperSet()) current += perturbation;
        } else {
          current = estimate;
        }
        BoundaryPressure(*jct) = static_cast<float>(current);
        if (solve(std::string("Bounding pressure at ") + which + " flow point, Iteration # = " + std::to_string(count)) != 0)
          return -1;
        flow = JctOutput(flowId, settings.FlowUnits, jctIndex);
        // Relative to the solved flow, except when that is zero and only the plain difference can
        // be formed.
        error = flow == 0.0 ? std::abs(flow - target) : std::abs((flow - target) / flow);
        bool unchanged = false;
        // Draws a line through this trial and the known bound and reads off the pressure for the
        // target. Example: base flow 100 at pressure 100, trial flow 90 at 95, target 40 gives 95
        // - 50 * 5 / 10 = 70 as the next pressure.
        if (!lowerSet() && current != upperP) {
          if (flow == upperFlow) unchanged = true;
          else estimate = LinearInterpolate(target, flow, upperFlow, current, upperP);
        } else if (!upperSet() && lowerP != current) {
          if (flow == lowerFlow) unchanged = true;
          else estimate = LinearInterpolate(target, flow, lowerFlow, current, lowerP);
        }
        // Two different pressures gave exactly the same flow, so no slope exists to extrapolate
        // with and further trials would not lead to a bound.
        if (unchanged) {
          if (progress) progress(kCurveHideText);
          COMMON::ShowMessageBox("Pressure perturbation at Junction " + std::to_string(jctNumber) +
                                     " did not change the flow rate. It appears that the flow rate is constrained" +
                                     " by a pump, control valve or assigned flow junction. Therefore a system curve cannot be generated." +
                                     "\r\n\r\nIf your system is flow constrained by a pump, you can create the system curve using the Pump vs. System Curve tools.",
                                 COMMON::kMsgExclamation);
          return -1;
        }
        // In a rising system too little flow means too little pressure; in a falling one too much
        // flow does. The trial replaces the bound on that side.
        const bool lower = rising ? flow < target : flow >= target;
        if (lower) {
          lowerFlow = flow;
          lowerP = current;
        } else {
          upperFlow = flow;
          upperP = current;
        }
      }
      if (count > kIterationLimit) {
        COMMON::ShowMessageBox(std::string("Could not bound ") + which + " flow case for system curve.", COMMON::kMsgExclamation);
        return -1;
      }
      // The target was met while bounding. Making both bounds equal sets the error below to zero,
      // so the narrowing loop is passed over and current is kept.
      if (error < kBoundingTolerance) {
        lowerFlow = upperFlow = flow;
        lowerP = upperP = current;
      }
      count = 0;
      error = lowerP == upperP ? 0.0 : 1.0;
      while (error >= kConvergenceTolerance && count <= kIterationLimit) {
        ++count;
        double p = LinearInterpolate(target, upperFlow, lowerFlow, upperP, lowerP);
        // A trial outside the bracket would lose the bounds, so the midpoint is taken instead.
        if (p > std::max(upperP, lowerP) || p < std::min(upperP, lowerP)) p = (upperP + lowerP) / 2.0;
        current = p;
        BoundaryPressure(*jct) = static_cast<float>(current);
        if (solve(std::string("Iterating for pressure at ") + which + " flow point, Iteration # = " + std::to_string(count)) != 0)
          return -1;
        flow = JctOutput(flowId, settings.FlowUnits, jctIndex);
        // Targets near zero use the absolute difference, as dividing by them would blow up the
        // error.
        error = std::abs(target) > 0.001 ? std::abs((flow - target) / target) : std::abs(flow - target);
        // Also accepts the pressure when the bracket has shrunk below 0.1 percent of the upper
        // pressure, although the flow may still differ: where flow reacts steeply to pressure,
        // further narrowing gains little.
        if (error > kConvergenceTolerance && upperP != 0.0) {
          const double width = std::abs((upperP - lowerP) / upperP);
          if (width < kConvergenceTolerance) error = width;
        }
        const bool lower = rising ? flow < target : flow >= target;
        if (lower) {
          lowerFlow = flow;
          lowerP = current;
        } else {
          upperFlow = flow;
          upperP = current;
        }
      }
      if (count > kIterationLimit) {
        COMMON::ShowMessageBox(std::string("Could not converge on ") + which + " flow case for system curve.",
                               COMMON::kMsgExclamation);
        return -1;
      }
      (pass == 1 ? lowPressure : highPressure) = current;
      // The high flow search starts again from baseFlow and basePressure, so the stored results
      // those belong to are brought back first.
      if (pass == 1 && COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->UnarchiveOutput(1);
    }
  } else {
    // The junction takes over the graph's flow kind and unit, so that the plot loop can assign its
    // target flows without conversion.
    CJctFlowKnown& known = *jct->TypedSlot<CJctFlowKnown>(kAssignedFlow);
    known.FlowType = settings.FlowKind;
    known.FlowUnits = settings.FlowUnits;
  }

  curve.points.assign(static_cast<std::size_t>(n) + 1, ui::GraphPoint{});
  for (std::int32_t k = 1; k <= n + 1; ++k) {
    const double w = static_cast<double>(k - 1) / n;
    const double target = start + w * (end - start);
    if (jct->JctType == kAssignedFlow) {
      jct->TypedSlot<CJctFlowKnown>(kAssignedFlow)->SetFlow(static_cast<float>(target));
    } else {
      // Pressure, not flow, is spaced evenly here. The target therefore only labels the progress
      // text, and X is read from the solution below.
      BoundaryPressure(*jct) = static_cast<float>(lowPressure + w * (highPressure - lowPressure));
    }
    const std::string shown = " Point " + std::to_string(k) + " of " + std::to_string(n + 1) + ", Flow = " +
                              CommonStrings::FormatNumberForDisplay(static_cast<float>(target), true) + " " +
                              settings.FlowUnits + " .";
    if (solve(" System Curve, Plot Point # = " + std::to_string(k), shown) != 0) return -1;
    const double y = (JctOutput(eglId, "feet", jctIndex) - JctOutput(elevId, "feet", jctIndex)) * yFactor;
    const double x = jct->JctType == kAssignedFlow ? target : JctOutput(flowId, settings.FlowUnits, jctIndex);
    curve.points[static_cast<std::size_t>(k - 1)] = ui::GraphPoint{x, y, false};
  }
  return 0;
}

// Returns the ratio the pump curve is to be read with, 1 for anything that is not a pump. A
// controlling pump, or force, uses the solver's ratio; otherwise the entered speed counts for pump
// type 0 with control type 0. It looks at the pump type, so it must be asked before a pump is
// turned into a fixed-flow one.
float GetPumpCurveSpeedRatio(std::int16_t pumpIndex, bool force) {
  const CJctCommon* jct = JctAt(pumpIndex);
  if (!jct || jct->JctType != kPump) return 1.0f;
  const CJctPump& pump = *jct->TypedSlot<CJctPump>(kPump);
  if (force || pump.IsPumpControlling()) return SOLVMOD::GetPumpSpeedRatio(pumpIndex);
  if (pump.PumpType() != 0 || pump.ControlType() != 0) return 1.0f;
  return pump.Speed;
}

// True only if every number names a junction that is a pump of type 0; an empty list gives false.
bool PumpCurvesAvailable(const std::vector<std::int16_t>& pumpNumbers) {
  for (std::int16_t number : pumpNumbers) {
    const CJctCommon* jct = JctAt(WORKMOD::GetJctIndex(number));
    if (!jct || jct->JctType != kPump || jct->TypedSlot<CJctPump>(kPump)->PumpType() != 0) return false;
  }
  return !pumpNumbers.empty();
}

// Reads the pump's own curve first, then forces each plotted flow through the system and records
// the rise the pump would have to deliver. Series 0 is the pump curve and series 1 the system
// curve; a pump without a curve has the system curve alone. Efficiency is added last, from the
// restored pump.
std::int16_t DrawSinglePumpSystemCurve(std::int16_t pumpNumber, const std::vector<std::int16_t>& openValves,
                                       const std::vector<std::int16_t>& allValves, const CurveSettings& settings,
                                       ui::GraphModel& graph, const CurveProgress& progress, bool efficiency) {
  const std::int16_t pumpIndex = WORKMOD::GetJctIndex(pumpNumber);
  CJctCommon* jct = JctAt(pumpIndex);
  if (!jct || jct->JctType != kPump) {
    COMMON::Beep();
    COMMON::ShowMessageBox("No pump selected. Cannot create graph.", COMMON::kMsgInformation);
    return -1;
  }
  const std::int32_t n = settings.DataPoints - 1;
  if (n < 1) {
    COMMON::ShowMessageBox("Please specify number of data points.", COMMON::kMsgInformation);
    return -1;
  }
  CurveRun run;
  run.ResolveAtEnd();
  run.TellWhileRestoring(progress, kResetText);
  run.Keep(pumpIndex);
  // All listed valves are kept, not just the opened ones, because the special condition of every
  // one of them is set below.
  for (std::int16_t v : allValves) run.Keep(WORKMOD::GetJctIndex(v));

  CJctPump& pump = *jct->TypedSlot<CJctPump>(kPump);
  const double rho = DensityAt(*jct);
  const double psiPerFoot = PsiPerFoot(rho);
  const double flowFactor = settings.FlowKind == 0 ? Units::VolFlowToCfsFactor(settings.FlowUnits) * rho
                                                   : Units::MassFlowToLbmPerSecFactor(settings.FlowUnits);
  const double riseFactor = settings.YKind == 0 ? Units::FeetToLengthFactor(settings.YUnits) / psiPerFoot
                                                : Units::ConvertPressure(1.0f, "", settings.YUnits);
  const float speedRatio = GetPumpCurveSpeedRatio(pumpIndex, false);
  double start = settings.StartFlow;
  const double end = settings.EndFlow;
  const double step = (end - start) / n;
  if (start == 0.0) start = step;

  // The graph flow in the pump's own flow unit.
  double phi = 1.0;
  // phi turns a graph flow into the pump's unit. Going between volume and mass brings in the
  // density: divided out when the pump is volumetric and the graph is mass, multiplied in for the
  // reverse.
  const bool pumpVolumetric = pump.FlowType == 0;
  if (pumpVolumetric && settings.FlowKind == 0)
    phi = Units::CfsToVolFlowFactor(pump.FlowUnits) * Units::VolFlowToCfsFactor(settings.FlowUnits);
  else if (pumpVolumetric)
    phi = Units::CfsToVolFlowFactor(pump.FlowUnits) * Units::MassFlowToLbmPerSecFactor(settings.FlowUnits) / rho;
  else if (settings.FlowKind == 0)
    phi = Units::LbmPerSecToMassFlowFactor(pump.FlowUnits) * Units::VolFlowToCfsFactor(settings.FlowUnits) * rho;
  else
    phi = Units::LbmPerSecToMassFlowFactor(pump.FlowUnits) * Units::MassFlowToLbmPerSecFactor(settings.FlowUnits);

  // Remembered now because SetPumpType below changes what PumpType returns, while the series
  // layout and the efficiency still depend on the first answer.
  const bool curvePump = pump.PumpType() == 0;
  graph.series.assign(curvePump ? 2 : 1, ui::GraphSeries{});
  double maxHead = 0.0;
  if (curvePump) {
    double runout = 0.0;
    if (const CPumpConfiguration* config = pump.PumpConfig(pump.CurrentConfig)) {
      const double a = pump.Speed == 1.0f ? speedRatio : pump.Speed;
      // The runout flow is brought to the graph unit and scaled with speed and impeller: 500 at
      // phi 1, speed 0.9 and impeller ratio 1 gives 450. Zero stands for no known end, and the
      // curve is then drawn over the whole range.
      runout = phi != 0.0 ? config->RunoutFlow / phi * a * pump.ImpellerRatio() : 0.0;
    }
    ui::GraphSeries& curve = graph.series[0];
    curve.points.assign(static_cast<std::size_t>(n) + 1, ui::GraphPoint{});
    bool clamped = false;
    ui::GraphPoint kept;
    for (std::int32_t k = 1; k <= n + 1; ++k) {
      double f = start + static_cast<double>(k - 1) / n * (end - start);
      // The first point at or past runout is moved onto it so the curve ends there. With flows 10,
      // 19, 28, 37 and a runout of 25, the third point is drawn at 25 and the fourth repeats it,
      // marked as not drawn.
      if (f >= runout && runout > 0.0 && !clamped) {
        f = runout;
        clamped = true;
      }
      double h = SOLVMOD::GetPumpHeadRise(pumpIndex, f * flowFactor, true, false, speedRatio, false) * riseFactor;
      if (h < 0.0) h = 0.0;
      maxHead = std::max(maxHead, h);
      if (runout >= f || runout <= 0.0) {
        kept = ui::GraphPoint{f, h, false};
        curve.points[static_cast<std::size_t>(k - 1)] = kept;
      } else {
        curve.points[static_cast<std::size_t>(k - 1)] = ui::GraphPoint{kept.x, kept.y, true};
      }
    }
  }

  // The pump becomes a fixed-flow pump; the chosen control valves are taken fully open.
  pump.SetPumpType(settings.FlowKind == 1 ? 2 : 1);
  pump.DesignFlowHeadUnits = settings.FlowUnits;
  for (std::int16_t v : allValves) {
    if (CJctCommon* valve = JctAt(WORKMOD::GetJctIndex(v))) {
      const bool open = std::find(openValves.begin(), openValves.end(), v) != openValves.end();
      valve->SetSpecialCondition(open ? 2 : 0);
    }
  }

  ui::GraphSeries& system = graph.series[curvePump ? 1 : 0];
  system.points.assign(static_cast<std::size_t>(n) + 1, ui::GraphPoint{});
  const std::int16_t lossId = settings.YKind == 0 ? 11 : 6;
  const std::string waitText = "Please wait. Generating pump curve vs. system curve.\r\n\r\n";
  std::int16_t result = 0;
  bool cancelled = false;
  for (std::int32_t k = 1; k <= n + 1; ++k) {
    const double f = start + static_cast<double>(k - 1) / n * (end - start);
    // The plotted flow is that of the whole junction, while the design flow is per pump: 300 over
    // 3 parallel pumps sets 100 for each.
    pump.DesignFlowHead = static_cast<float>(f / pump.NumberParallelPumps());
    const std::string flowText = CommonStrings::FormatNumberForDisplay(static_cast<float>(f), true) + " " + settings.FlowUnits;
    if (Cancelled(progress, waitText + " Point " + std::to_string(k) + " of " + std::to_string(n + 1) + ", Flow = " +
                                flowText + " .")) {
      result = -1;
      cancelled = true;
      break;
    }
    if (!SolveForCurve(" Pump vs. System Curve, Plot Point # = " + std::to_string(k) + ", Flow = " + flowText)) {
      result = -1;
      cancelled = SOLVMOD::CurveCancelled();  // cancelled within the point
      break;
    }
    // The pump's rise appears in the results as a negative loss, so the sign is turned.
    const double y = -JctOutput(lossId, settings.YUnits, pumpIndex);
    // Points far above the pump curve are kept but not drawn, so they do not stretch the graph.
    // With a highest pump head of 200, anything over 250 is hidden.
    system.points[static_cast<std::size_t>(k - 1)] = ui::GraphPoint{f, y, curvePump && y > 1.25 * maxHead};
  }
  // The model as it was, solved once more, with the scenario's stored results. A point the solver
  // could not solve ends the curve as a completed one; only a cancel resets.
  if (!cancelled) run.SetRestoreText(kDisplayText);
  // Called here rather than left to the destructor because the efficiency below is read from the
  // pump with its own data back in place.
  run.Finish(true);
  graph.overlayCurve = ui::GraphSeries{};
  graph.overlayTitle.clear();
  if (result == 0 && efficiency && curvePump) {
    graph.overlayTitle = "Efficiency (Percent)";
    for (std::int32_t k = 1; k <= n + 1; ++k) {
      const double f = start + static_cast<double>(k - 1) / n * (end - start);
      // The efficiency is a fraction made into percent, and negative values are shown as 0.
      const double eff = 100.0 * pump.GetPumpEfficiency(f * flowFactor);
      graph.overlayCurve.points.push_back(ui::GraphPoint{f, eff > 0.0 ? eff : 0.0, false});
    }
  }
  return result;
}

// Interpolates between neighbouring points and relies on Flow rising, which holds when the levels
// are built from the highest head down. Flows outside the range follow the first or last segment
// in a straight line. Flow 250 between 200 at head 90 and 300 at head 70 gives 80.
double CompositeCurveData::HeadAt(double flow) const {
  if (Flow.empty()) return 0.0;
  if (Flow.size() == 1) return Head.front();
  std::size_t i = 1;
  while (i + 1 < Flow.size() && Flow[i] < flow) ++i;
  return LinearInterpolate(flow, Flow[i - 1], Flow[i], Head[i - 1], Head[i]);
}

// Returns the part of the total flow a pump carries, negative meaning that it does not run.
// Between a level with -1 and one with 0.2 the midpoint is -0.4, so a caller testing for zero or
// more starts the pump close to the second level. No data or an unknown pump gives -1.
double CompositeCurveData::ShareAt(std::size_t pump, double flow) const {
  if (Flow.empty() || pump >= Shares.front().size()) return -1.0;
  if (Flow.size() == 1) return Shares.front()[pump];
  std::size_t i = 1;
  while (i + 1 < Flow.size() && Flow[i] < flow) ++i;
  return LinearInterpolate(flow, Flow[i - 1], Flow[i], Shares[i - 1][pump], Shares[i][pump]);
}

namespace {

std::vector<std::int16_t> PumpIndexes(const std::vector<std::int16_t>& pumpNumbers) {
  std::vector<std::int16_t> out;
  for (std::int16_t number : pumpNumbers) out.push_back(WORKMOD::GetJctIndex(number));
  return out;
}

// Pumps compared pairwise at flows up to 1.2 times their mean solved flow.
bool SelectedPumpsMatch(const std::vector<std::int16_t>& pumpNumbers,
                        bool (*match)(std::int16_t, std::int16_t, double, std::int16_t)) {
  // An empty selection never matches, and neither does one holding a junction without a usable
  // pump curve. One valid pump always matches itself.
  if (pumpNumbers.empty()) return false;
  const std::vector<std::int16_t> indexes = PumpIndexes(pumpNumbers);
  double sum = 0.0;
  for (std::int16_t index : indexes) {
    const CJctCommon* jct = JctAt(index);
    if (!jct || jct->JctType != kPump) return false;
    const CJctPump& pump = *jct->TypedSlot<CJctPump>(kPump);
    if (pump.PumpType() != 0 || pump.CurrentConfig == 0) return false;
    sum += ConnectedPipeFlow(*jct, 1);
  }
  if (indexes.size() == 1) return true;
  const double mean = sum / static_cast<double>(indexes.size());
  // Each pump is compared with its predecessor only, so equality of the whole group rests on the
  // chain of neighbours.
  for (std::size_t k = 1; k < indexes.size(); ++k)
    if (!match(indexes[k], indexes[k - 1], mean, 12)) return false;
  return true;
}

}  // namespace

bool SelectedPumpsHaveSameCurve(const std::vector<std::int16_t>& pumpNumbers) {
  return SelectedPumpsMatch(pumpNumbers, PUMPMod::PumpsShareHeadCurve);
}

bool SelectedPumpsHaveSameEfficiency(const std::vector<std::int16_t>& pumpNumbers) {
  return SelectedPumpsMatch(pumpNumbers, PUMPMod::PumpsShareEfficiencyCurve);
}

// Looks for the flow (lbm/s) at which the pump delivers headPsi, using damped Newton steps on the
// head curve. flag becomes -1 when no answer was reached, and flat then tells a flat curve from a
// search that ran out of steps. The last flow tried is returned in either case.
double FindPumpFlowAtHead(std::int16_t pumpIndex, float speedRatio, double headPsi, std::int16_t& flag, double start,
                          bool* flat) {
  flag = 0;
  if (flat) *flat = false;
  // The slope is measured over a band proportional to the flow, which has no width at zero, so the
  // search begins slightly above it.
  if (start <= 0.0) start = 0.01;
  const auto head = [&](double q) { return SOLVMOD::GetPumpHeadRise(pumpIndex, q, true, false, speedRatio, false); };
  const auto slopeAround = [&](double q, double band) {
    return (head((1.0 + band) * q) - head((1.0 - band) * q)) / (2.0 * band * q);
  };
  double q = start, change = 1000.0;
  std::int32_t count = 0;
  while (change >= 0.001 && count < 5001) {
    ++count;
    const double q0 = q;
    const double g = head(q);
    double slope = slopeAround(q, 0.01);
    // A curve that looks level within 1 percent of the flow may still slope within 10 percent, so
    // a wider band is tried before giving up.
    if (slope == 0.0) slope = slopeAround(q, 0.1);
    // Near the default start a pump curve can be level, so the slope is then measured at the
    // pump's solved flow. A start chosen by the caller is not replaced.
    if (slope == 0.0 && CommonNumbers::AreValuesClose(start, 0.01, 0.99999)) {
      if (const CJctCommon* jct = JctAt(pumpIndex)) {
        const double flow = std::abs(ConnectedPipeFlow(*jct, 2));
        if (flow > 0.0) {
          q = flow;
          slope = slopeAround(q, 0.1);
        }
      }
    }
    // Newton's step divides by the slope, so a zero or non-finite one ends the search with a
    // message.
    if (slope == 0.0 || !std::isfinite(slope)) {
      const CJctCommon* jct = JctAt(pumpIndex);
      COMMON::ShowMessageBox("Error calculating composite pump curve for " + (jct ? jct->NumberAndName(true, 1, false) : std::string()) +
                                 ". The pump head curve has a region that is flat which cannot be solved with this "
                                 "graphing method. If you change the pump data slghtly to make it sloped it may resolve "
                                 "this error.",
                             COMMON::kMsgExclamation);
      flag = -1;
      if (flat) *flat = true;
      return q;
    }
    const double next = q - (g - headPsi) / slope;
    // Only a tenth of the step is taken, to keep curved heads from throwing the search about. For
    // head 100 - 0.5q, a wanted 60 and q = 100, the full step leads to 80 and the damped one to
    // 98.
    q = q0 + 0.1 * (next - q0);
    if (q < 0.0) q = 0.0;
    change = q == 0.0 ? std::abs(q - q0) : std::abs((q - q0) / q);
  }
  if (count > 5000) flag = -1;
  return q;
}

// Cuts all pumps at the same heads, from the highest shutoff head down to zero, and adds their
// flows at each. The lists must be as long as pumpIndexes, in the same order, with no flow factor
// of zero. One pump or none leaves the data empty and returns 0.
std::int16_t ComputeEnhancedCompositeCurve(const std::vector<std::int16_t>& pumpIndexes,
                                           const std::vector<float>& speedRatios,
                                           const std::vector<double>& riseFactors,
                                           const std::vector<double>& flowFactors, std::int32_t levels,
                                           CompositeCurveData& data) {
  data = CompositeCurveData{};
  const std::size_t n = pumpIndexes.size();
  if (n <= 1) return 0;
  const std::int32_t L = std::max<std::int32_t>(levels, 5);
  std::vector<double> shutoff(n, 0.0), flows(n, 0.0);
  double top = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    // Shutoff head, the rise at zero flow, decides from which level downwards a pump takes part.
    shutoff[i] = SOLVMOD::GetPumpHeadRise(pumpIndexes[i], 0.0, true, false, speedRatios[i], false);
    top = std::max(top, shutoff[i]);
  }
  std::int16_t result = 0;
  for (std::int32_t level = L; level >= 0; --level) {
    // With shutoff heads 100 and 80 and five levels, the cuts are at 100, 80, 60, 40, 20 and 0.
    // The weaker pump is off at 100, at zero flow at 80 and delivers from 60 on.
    const double h = static_cast<double>(level) / L * top;
    double x = 0.0, y = 0.0;
    std::size_t dropped = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Tested before the comparison below, which would otherwise mark a pump exactly at its
      // shutoff head as not running instead of running at zero flow.
      if (shutoff[i] * h > 0.0 && CommonNumbers::AreValuesClose(shutoff[i], h, 0.99999)) {
        flows[i] = 0.0;
      } else if (h >= shutoff[i]) {
        flows[i] = -1.0;
      } else {
        std::int16_t flag = 0;
        bool flat = false;
        // Each search starts from the flow found one level higher, which is close to the answer. A
        // pump that was off there has -1, raised to 0 here.
        const double from = level == L ? 0.0 : std::max(flows[i], 0.0);
        flows[i] = FindPumpFlowAtHead(pumpIndexes[i], speedRatios[i], h, flag, from, &flat);
        // A flat curve has been told and ends the computation; a search that did not settle only
        // marks it failed.
        if (flat) return -1;
        if (flag != 0) result = -1;
      }
      // One psi level can mean different Y values when densities differ between pumps, so the mean
      // over all of them is plotted.
      y += h * riseFactors[i];
      if (flows[i] > 0.0) x += flows[i] / flowFactors[i];
      if (flows[i] == -1.0) ++dropped;
    }
    y /= static_cast<double>(n);
    std::vector<double> shares(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
      // Flows of 300 and 100 give shares 0.75 and 0.25, with -1 kept for a pump that is off. At
      // zero total flow the running pumps share equally, which avoids dividing by zero.
      if (flows[i] == -1.0) shares[i] = -1.0;
      else if (x != 0.0) shares[i] = n - dropped == 1 ? 1.0 : (flows[i] / flowFactors[i]) / x;
      else shares[i] = 1.0 / static_cast<double>(n - dropped);
    }
    data.Flow.push_back(x);
    data.Head.push_back(y);
    data.Shares.push_back(std::move(shares));
  }
  return result;
}

// Draws a group of pumps against the system, side by side or in series. In parallel the loops work
// with flow per pump and multiply by the pump count for X; in series one flow passes through all.
// Pump data is read first, the model is then changed and solved, and individual and efficiency
// curves follow once it is restored.
std::int16_t DrawMultiplePumpSystemCurve(const std::vector<std::int16_t>& pumpNumbers,
                                         const std::vector<std::int16_t>& openValves, const CurveSettings& settings,
                                         const MultiPumpOptions& options, ui::GraphModel& graph,
                                         const CurveProgress& progress) {
  const std::size_t N = pumpNumbers.size();
  if (N == 0) return -1;
  const std::int32_t n = settings.DataPoints - 1;
  if (n < 1) {
    COMMON::ShowMessageBox("Please specify number of data points.", COMMON::kMsgInformation);
    return -1;
  }
  const std::vector<std::int16_t> indexes = PumpIndexes(pumpNumbers);
  std::vector<CJctPump*> pumps;
  for (std::int16_t index : indexes) {
    CJctCommon* jct = JctAt(index);
    if (!jct || jct->JctType != kPump) {
      COMMON::Beep();
      COMMON::ShowMessageBox("No pumps selected. Cannot create graph.", COMMON::kMsgInformation);
      return -1;
    }
    pumps.push_back(jct->TypedSlot<CJctPump>(kPump));
  }
  const bool parallel = options.Arrangement == 1;
  const double dN = static_cast<double>(N);

  // Per pump: factors, speed ratio and share of the flow.
  std::vector<PumpFactors> factors;
  std::vector<float> speeds;
  std::vector<double> solved, riseFactors, flowFactors;
  double solvedSum = 0.0;
  // Everything taken from the pumps in this loop and the checks after it depends on their present
  // type and solved flows, so it has to precede the change to fixed flow.
  for (std::size_t i = 0; i < N; ++i) {
    const CJctCommon& jct = *JctAt(indexes[i]);
    factors.push_back(FactorsOf(jct, settings));
    riseFactors.push_back(factors.back().riseFactor);
    flowFactors.push_back(factors.back().flowFactor);
    speeds.push_back(GetPumpCurveSpeedRatio(indexes[i], false));
    solved.push_back(ConnectedPipeFlow(jct, 1));
    solvedSum += solved.back();
  }
  // Equal shares unless the enhanced method can use the solved flows: 30 and 10 lbm/s give 0.75
  // and 0.25. A zero sum keeps the equal split.
  std::vector<double> share(N, 1.0 / dN);
  if (options.Enhanced && parallel && solvedSum != 0.0)
    for (std::size_t i = 0; i < N; ++i) share[i] = solved[i] / solvedSum;
  const bool allCurve = PumpCurvesAvailable(pumpNumbers);
  const bool identical = SelectedPumpsHaveSameCurve(pumpNumbers);
  const bool individual = options.IndividualCurves && allCurve;
  std::size_t individualCount = 0;
  // For identical pumps each extra curve stands for a number of them running, up to N - 1, as all
  // N are the composite curve. Three pumps give two curves with all combinations, or just one
  // without. Different pumps get one curve each.
  if (individual) individualCount = identical ? (options.AllCombinations ? N - 1 : 1) : N;

  CurveRun run;
  run.ResolveAtEnd(true);
  run.TellWhileRestoring(progress, kResetText);
  for (std::int16_t index : indexes) run.Keep(index);
  for (std::int16_t v : openValves) run.Keep(WORKMOD::GetJctIndex(v));

  // Per-pump flow range.
  double start = parallel ? settings.StartFlow / dN : settings.StartFlow;
  const double end = parallel ? settings.EndFlow / dN : settings.EndFlow;
  if (start == 0.0) start = (end - start) / n;
  const auto flowAt = [&](std::int32_t k) { return start + static_cast<double>(k - 1) / n * (end - start); };

  // With pump curves the order is composite, system, then the individual curves from index 2;
  // without them the system curve stands alone at index 0.
  graph.series.assign(allCurve ? 2 + individualCount : 1, ui::GraphSeries{});
  graph.overlayCurve = ui::GraphSeries{};
  graph.overlayTitle.clear();
  double maxHead = 0.0;
  CompositeCurveData composite;
  const bool enhanced = options.Enhanced && parallel && !identical;
  if (enhanced) {
    // Done before any pump is changed, as it reads their head curves.
    if (ComputeEnhancedCompositeCurve(indexes, speeds, riseFactors, flowFactors, 200, composite) != 0) return -1;
    if (allCurve) {
      ui::GraphSeries& curve = graph.series[0];
      for (std::int32_t k = 1; k <= n + 1; ++k) {
        const double x = dN * flowAt(k);
        curve.points.push_back(ui::GraphPoint{x, composite.HeadAt(x), false});
      }
      // Levels run from the highest head down, so the first entry is the maximum.
      maxHead = composite.Head.empty() ? 0.0 : composite.Head.front();
    }
  } else if (allCurve) {
    ui::GraphSeries& curve = graph.series[0];
    for (std::int32_t k = 1; k <= n + 1; ++k) {
      const double f = flowAt(k);
      double sum = 0.0;
      // share times dN is 1 for an equal split, so each pump is read at f; in series that is the
      // whole flow. Heads are averaged in parallel and added in series.
      for (std::size_t i = 0; i < N; ++i) sum += CurveRise(indexes[i], share[i] * dN * f, factors[i], speeds[i]);
      const double y = parallel ? sum / dN : sum;
      curve.points.push_back(ui::GraphPoint{parallel ? dN * f : f, y, false});
      maxHead = std::max(maxHead, y);
    }
  }

  // The pumps become fixed-flow pumps; in series the others pass the flow through.
  const std::int16_t fixedType = settings.FlowKind == 1 ? 2 : 1;
  for (std::size_t i = 0; i < N; ++i) {
    // In series a single pump imposes the flow and stands for the whole group; more than one fixed
    // flow in the same line would be redundant.
    if (parallel || i == 0) {
      pumps[i]->SetPumpType(fixedType);
      pumps[i]->DesignFlowHeadUnits = settings.FlowUnits;
    } else {
      JctAt(indexes[i])->SetSpecialCondition(2);
    }
  }
  for (std::int16_t v : openValves)
    if (CJctCommon* valve = JctAt(WORKMOD::GetJctIndex(v))) valve->SetSpecialCondition(2);

  ui::GraphSeries& system = graph.series[allCurve ? 1 : 0];
  system.points.assign(static_cast<std::size_t>(n) + 1, ui::GraphPoint{});
  const std::int16_t lossId = settings.YKind == 0 ? 11 : 6;
  const std::string waitText = "Please wait. Generating pump curve vs. system curve.\r\n\r\n";
  std::size_t running = N;
  for (std::int32_t k = 1; k <= n + 1; ++k) {
    const double f = flowAt(k);
    std::vector<bool> runs(N, true);
    if (parallel) {
      running = 0;
      for (std::size_t i = 0; i < N; ++i) {
        double flow = share[i] * dN * f;
        if (enhanced) {
          const double s = composite.ShareAt(i, dN * f);
          // A negative share switches the pump off for this point. It can come on again at a later
          // one, so the condition is set anew each time.
          runs[i] = s >= 0.0;
          flow = dN * f * s;
          JctAt(indexes[i])->SetSpecialCondition(runs[i] ? 0 : 1);
        }
        if (runs[i]) {
          ++running;
          pumps[i]->DesignFlowHead = static_cast<float>(flow / pumps[i]->NumberParallelPumps());
        }
      }
    } else {
      pumps[0]->DesignFlowHead = static_cast<float>(f / pumps[0]->NumberParallelPumps());
    }
    const std::string flowText = CommonStrings::FormatNumberForDisplay(static_cast<float>(f), true) + " " + settings.FlowUnits;
    if (Cancelled(progress, waitText + " Point " + std::to_string(k) + " of " + std::to_string(n + 1) + ", Flow = " +
                                flowText + " .")) {
      run.Finish(true);
      return -1;
    }
    if (!SolveForCurve(" Pump vs. System Curve, Plot Point # = " + std::to_string(k) + ", Flow = " + flowText)) {
      run.Finish(true);
      return -1;
    }
    double y = 0.0;
    if (parallel) {
      for (std::size_t i = 0; i < N; ++i)
        if (runs[i]) y -= JctOutput(lossId, settings.YUnits, indexes[i]);
      // Parallel pumps work across the same rise, so the running ones are averaged; in series the
      // first pump carries the whole rise.
      y = running > 0 ? y / static_cast<double>(running) : 0.0;
    } else {
      y = -JctOutput(lossId, settings.YUnits, indexes[0]);
    }
    system.points[static_cast<std::size_t>(k - 1)] = ui::GraphPoint{parallel ? dN * f : f, y, allCurve && y > 1.25 * maxHead};
  }
  // The model as it was, solved once more, with the scenario's stored results.
  run.SetRestoreText(kDisplayText);
  // The head, end-of-curve and efficiency values below need the pumps with their own curves, so
  // the model is restored here and not at the end of the function.
  run.Finish(true);

  // End-of-curve flows: of the first pump only for identical pumps.
  std::vector<double> ends(N, 0.0);
  for (std::size_t i = 0; i < N; ++i)
    if (i == 0 || !identical) ends[i] = EndOfCurveFlow(*pumps[i], factors[i]);

  if (individual) {
    const double rangeEnd = settings.EndFlow;
    // Holds the last drawn point of every individual curve. Points beyond a curve's end repeat it
    // as not drawn, so all series keep the same number of points.
    std::vector<ui::GraphPoint> last(individualCount, ui::GraphPoint{});
    for (std::int32_t k = 1; k <= n + 1; ++k) {
      const double fk = flowAt(k);
      std::size_t s = 2;
      if (identical) {
        double f = parallel ? dN * fk : fk;
        if (ends[0] > 0.0 && f > ends[0]) f = ends[0];
        const double h = CurveRise(indexes[0], f, factors[0], speeds[0]);
        for (std::size_t j = 1; j + 1 <= N; ++j) {
          if (j != 1 && !options.AllCombinations) continue;
          // j identical pumps in parallel give j times the flow at the same head: two pumps at 250
          // each are plotted at 500. In series the flow stays and the head is multiplied.
          const double x = parallel ? static_cast<double>(j) * f : f;
          const double y = parallel ? h : static_cast<double>(j) * h;
          ui::GraphPoint& kept = last[s - 2];
          if (x <= rangeEnd) kept = ui::GraphPoint{x, y, false};
          graph.series[s].points.push_back(x <= rangeEnd ? kept : ui::GraphPoint{kept.x, kept.y, true});
          ++s;
        }
      } else {
        const double f0 = parallel ? dN * fk : fk;
        for (std::size_t i = 0; i < N; ++i) {
          const double f = ends[i] > 0.0 && f0 > ends[i] ? ends[i] : f0;
          const double h = CurveRise(indexes[i], f, factors[i], speeds[i]);
          ui::GraphPoint& kept = last[i];
          // Without a known end the whole range is drawn; otherwise only points before the end
          // are.
          const bool drawn = ends[i] <= 0.0 || f0 < ends[i];
          if (drawn) kept = ui::GraphPoint{f, h, false};
          graph.series[s].points.push_back(drawn ? kept : ui::GraphPoint{kept.x, kept.y, true});
          ++s;
        }
      }
    }
  }

  if (options.EfficiencyCurve) {
    graph.overlayTitle = "Efficiency (Percent)";
    for (std::int32_t k = 1; k <= n + 1; ++k) {
      double f = flowAt(k);
      if (parallel) {
        double sum = 0.0;
        for (std::size_t i = 0; i < N; ++i) {
          if (ends[i] > 0.0 && f > ends[i]) f = ends[i];
          const double eff = 100.0 * pumps[i]->GetPumpEfficiency(share[i] * dN * f * factors[i].flowFactor);
          sum += eff > 0.0 ? eff : 0.0;
        }
        graph.overlayCurve.points.push_back(ui::GraphPoint{dN * f, running > 0 ? sum / static_cast<double>(running) : 0.0, false});
      } else {
        // In series the same flow passes every pump, and the first pump's efficiency is the one
        // plotted.
        const double eff = 100.0 * pumps[0]->GetPumpEfficiency(f * factors[0].flowFactor);
        graph.overlayCurve.points.push_back(ui::GraphPoint{f, eff > 0.0 ? eff : 0.0, false});
      }
    }
  }
  return 0;
}

// Returns the first crossing met along curve a and leaves x and y untouched when there is none.
// Hidden points are dropped first, so their neighbours are joined directly.
bool FindCurveCrossing(const ui::GraphSeries& a, const ui::GraphSeries& b, double& x, double& y) {
  // Both curves as drawn: the crossing of the segments of a with the segments of b.
  std::vector<ui::GraphPoint> pa, pb;
  for (const ui::GraphPoint& p : a.points) if (!p.notDrawn) pa.push_back(p);
  for (const ui::GraphPoint& p : b.points) if (!p.notDrawn) pb.push_back(p);
  for (std::size_t i = 1; i < pa.size(); ++i) {
    for (std::size_t j = 1; j < pb.size(); ++j) {
      const double x1 = pa[i - 1].x, y1 = pa[i - 1].y, x2 = pa[i].x, y2 = pa[i].y;
      const double x3 = pb[j - 1].x, y3 = pb[j - 1].y, x4 = pb[j].x, y4 = pb[j].y;
      // Zero for parallel segments and for those of no length, which have no single crossing
      // point.
      const double d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
      if (d == 0.0) continue;
      // t and u are the positions along the two segments, and both must lie within 0 to 1 for a
      // crossing inside them. A line from (0,10) to (10,0) and one from (0,0) to (10,10) give d =
      // 200, t = u = 0.5 and the point (5,5).
      const double t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d;
      const double u = ((x1 - x3) * (y1 - y2) - (y1 - y3) * (x1 - x2)) / d;
      if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) continue;
      x = x1 + t * (x2 - x1);
      y = y1 + t * (y2 - y1);
      return true;
    }
  }
  return false;
}

// Proposes a flow range from zero to the pump's runout, or to 1.2 times the listed flow when no
// runout with a unit is known. Returns false, with start and end unchanged, if the number is not a
// pump, and also when the runout gives no positive end.
bool AutomaticPumpFlowRange(std::int16_t pumpNumber, const CurveSettings& settings, double listedFlow, double& start,
                            double& end) {
  const std::int16_t pumpIndex = WORKMOD::GetJctIndex(pumpNumber);
  const CJctCommon* jct = JctAt(pumpIndex);
  if (!jct || jct->JctType != kPump) return false;
  const CJctPump& pump = *jct->TypedSlot<CJctPump>(kPump);
  const double rho = DensityAt(*jct);
  start = 0.0;
  const CPumpConfiguration* config = pump.PumpConfig(pump.CurrentConfig);
  if (config && config->RunoutFlow > 0.0f && config->RunoutFlowUnits != "None" && !config->RunoutFlowUnits.empty()) {
    // The solver's speed ratio is forced here, and the impeller ratio scales the flow as well: a
    // runout of 400 at 0.9 speed and full impeller becomes 360.
    double runout = config->RunoutFlow * GetPumpCurveSpeedRatio(pumpIndex, true) * pump.ImpellerRatio();
    // To lbm/sec, then to the graph's unit.
    const double massFlow = config->RunoutFlowType == 0 ? runout * Units::VolFlowToCfsFactor(config->RunoutFlowUnits) * rho
                                                        : runout * Units::MassFlowToLbmPerSecFactor(config->RunoutFlowUnits);
    end = settings.FlowKind == 0 ? massFlow / rho / Units::VolFlowToCfsFactor(settings.FlowUnits)
                                 : massFlow / Units::MassFlowToLbmPerSecFactor(settings.FlowUnits);
    return end > 0.0;
  }
  // The flow the list shows, which is the pump's through-flow (a pump run backwards lists it too).
  end = 1.2 * listedFlow;
  return true;
}

}  // namespace GRAPHS
