/*
 * Builds the curves of pressure loss against flow for a single slurry path by driving the live
 * model itself: it sets a flow, runs the solver, reads the energy grade line at both ends and
 * repeats. A path is accepted first, then an operating point is filled from the current results,
 * and that point supplies the factors between the chosen axis units and mass flow in lbm/s. The
 * generator draws on this point, so it has to be filled before a curve is requested. Pumps,
 * valves, the assigned flow, pipe properties and the slurry switch are global state changed during
 * a run; one guard object keeps their old values and puts them back on every way out.
 */
#include "output/graphs/GraphSlurry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "output/graphs/GraphPaths.h"
#include "output/values/SOLVMOD_Output.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"

namespace GRAPHS {

namespace {

constexpr std::int16_t kSlrAssignedFlow = 3, kSlrControlValve = 9, kSlrPump = 17;
constexpr double kSlrFootInInches = 0.08333333;
// The carrier's properties in the solver's units: kg/m3 to lbm/ft3, Pa s to lbm/(ft s).
constexpr double kSlrKgM3ToLbmFt3 = 0.06242796548856326, kSlrPaSToLbmFtS = 0.6719690688969898;

// Indexes count from 1, so 0 and values past the end give null. A slot inside the list may be
// empty as well, which is why callers test the result even for an index taken from a valid path.
CJctCommon* SlrJctAt(std::int16_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

CPipe* SlrPipeAt(std::int16_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

bool SlrSame(const std::string& a, const std::string& b) { return CommonStrings::ToUpper(a) == CommonStrings::ToUpper(b); }

// The 0-based position found here is what the switches over a parameter rely on; -1 for an unknown
// name ends in their default branch.
int SlrIndexOf(const std::vector<std::string>& list, const std::string& text) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (SlrSame(list[i], text)) return static_cast<int>(i);
  return -1;
}

// A factor on weight. Zero or a negative setting falls back to 1, so the head to pressure
// conversions cannot become zero through it.
double SlrGravity() { return COMPDATA::SysProps.Gravity > 0.0f ? COMPDATA::SysProps.Gravity : 1.0; }

// The EGL of a junction in feet from the current results: 9 at its inlet, 10 at its outlet.
double SlrJctEgl(std::int16_t paramId, std::int16_t jctIndex) {
  // The value is read at the junction's own index, so the array needs index + 1 elements. A
  // negative index is clamped for the size and then fails the bounds test below, giving 0.
  std::vector<double> values(static_cast<std::size_t>(std::max<std::int16_t>(jctIndex, 0)) + 1, 0.0);
  SOLVMOD::GetJunctionOutputValues(values, paramId, "", jctIndex, false, -1, false, SOLVMOD::kRequesterOutput);
  return static_cast<std::size_t>(jctIndex) < values.size() ? values[static_cast<std::size_t>(jctIndex)] : 0.0;
}

// A copy of a junction kept while the curve changes it.
struct SlrKeptJct {
  std::int16_t index = 0;
  // Null when there was no junction at the index; putting back then skips the entry.
  std::unique_ptr<CJctCommon> copy;
};

// Takes the copy before the caller changes the junction. The copy gets the live junction's type
// first and its data afterwards, with the same copy mode that SlrPutBack uses for the way back.
SlrKeptJct SlrKeep(std::int16_t index) {
  SlrKeptJct kept;
  kept.index = index;
  if (const CJctCommon* live = SlrJctAt(index)) {
    kept.copy = std::make_unique<CJctCommon>();
    kept.copy->ThisIsATempObj = true;
    kept.copy->InitializeJctType(live->JctType);
    kept.copy->CopyMeFrom(*live, 5);
  }
  return kept;
}

// Copies the kept data into the existing junction instead of replacing the object, so pointers to
// it stay valid. The list is emptied at the end, which makes a second call do nothing.
void SlrPutBack(std::vector<SlrKeptJct>& kept) {
  for (SlrKeptJct& k : kept) {
    if (k.copy)
      if (CJctCommon* live = SlrJctAt(k.index)) live->CopyMeFrom(*k.copy, 5);
    k.copy.reset();
  }
  kept.clear();
}

// The text goes to the solver as its starting status; only a flag still at 0 afterwards counts as
// a solution.
bool SlrSolveQuietly(const std::string& text) {
  std::int16_t flag = 0;
  std::string status = text;
  SOLVMOD::RunSolver(3, flag, status);
  return flag == 0;
}

}  // namespace

// The order is part of the contract: SlurryFlowFamily, SlurryFlowFactor and SlurryOperatingValues
// switch on the position in this list, so a reordered or inserted name needs the same change in
// all three.
const std::vector<std::string>& SlurryFlowParameters() {
  static const std::vector<std::string> items = {"Mass Flowrate", "Velocity", "Volumetric Flowrate", "8V/D"};
  return items;
}

// SlurryPressureFamily and SlrSlurryValue switch on these positions, so their case numbers must
// follow any change of order here.
const std::vector<std::string>& SlurryPressureParameters() {
  static const std::vector<std::string> items = {"Head Frictional", "Head Total", "Im",             "Jm",
                                                 "Pressure Frictional", "Pressure Total", "SEC", "Tau"};
  return items;
}

int SlurryFlowFamily(const std::string& parameter) {
  switch (SlrIndexOf(SlurryFlowParameters(), parameter)) {
    case 0: return Units::kMassFlow;
    case 1: return Units::kVelocity;
    case 2: return Units::kVolFlow;
    // 8V/D is a rate (1/time), so its unit is picked from the time units and the conversions
    // divide by the time factor instead of multiplying.
    case 3: return Units::kTime;
    default: return -1;
  }
}

int SlurryPressureFamily(const std::string& parameter) {
  switch (SlrIndexOf(SlurryPressureParameters(), parameter)) {
    case 0: case 1: return Units::kLength;
    case 2: case 3: return Units::kHeadGradient;
    case 4: case 5: return Units::kPressureDiff;
    case 6: return Units::kSec;
    case 7: return Units::kPressure;
    default: return -1;
  }
}

// A pump's rise has to cover friction and lift together, so it can be compared with the two totals
// but not with a friction-only parameter.
bool SlurryPumpCurveOffered(const std::string& parameter) {
  return SlrSame(parameter, "Head Total") || SlrSame(parameter, "Pressure Total");
}

bool SetupSlurryFlowPath(std::vector<std::int16_t>& pipes, std::vector<std::int16_t>& jcts) {
  pipes.clear();
  jcts.clear();
  // Results of a run (just made or read back with the model) of one path without junction
  // equations.
  if (WORKMOD::GetSlurryModelMode() != 2 || !COMPDATA::OutputControl.ResultsLoaded || SOLVMOD::MatrixSize != 0) return false;
  // Pipes without flow are left out, so an idle branch does not break the chain. The absolute
  // value lets a pipe count that flows against its drawn direction.
  std::vector<std::int16_t> flowing;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = SlrPipeAt(p);
    if (pipe && std::abs(pipe->OutputFlowPipe) > 0.0) flowing.push_back(pipe->Number());
  }
  if (flowing.empty()) return false;
  // Requiring one more junction than pipes, and at least one pipe, is what lets callers take the
  // front and back of both lists without testing them.
  return CheckContinuousPath(flowing, pipes, jcts).empty() && !pipes.empty() && jcts.size() == pipes.size() + 1;
}

bool SetupSlurryOperatingPoint(SlurryOperatingPoint& point) {
  // Both stay at -1 when the function returns false, which marks the point as not filled; the
  // other fields then keep what they held before.
  point.Vsm = -1.0f;
  point.MassFlow = -1.0f;
  std::vector<std::int16_t> pipes, jcts;
  if (!SetupSlurryFlowPath(pipes, jcts)) return false;
  const CPipe* first = SlrPipeAt(WORKMOD::GetPipeIndex(pipes.front()));
  if (!first) return false;
  // One velocity has to stand for the whole path, so a path is refused as soon as one pipe's
  // diameter differs from the first pipe's.
  const double id = first->IDFeet(0);
  for (std::size_t i = 1; i < pipes.size(); ++i) {
    const CPipe* pipe = SlrPipeAt(WORKMOD::GetPipeIndex(pipes[i]));
    if (!pipe || !CommonNumbers::AreValuesClose(pipe->IDFeet(0), id, 0.999))
      return false;
  }
  const double area = first->Area(0);
  // The flow is made positive whatever the pipe's drawn direction. Volume flow and velocity follow
  // from it: 100 lbm/s at 80 lbm/ft3 is 1.25 ft3/s, and in an area of 0.25 ft2 that is 5 ft/s.
  point.MassFlow = static_cast<float>(std::abs(first->OutputFlowPipe));
  point.VolumeFlow = first->rho() > 0.0f ? static_cast<float>(point.MassFlow / first->rho()) : 0.0f;
  point.Velocity = area > 0.0 ? static_cast<float>(point.VolumeFlow / area) : 0.0f;
  point.PipeID = static_cast<float>(id);
  // The solver's result is in meters per second and is brought to ft/s like Velocity, so the two
  // can be compared: 2 m/s becomes about 6.56.
  point.Vsm = static_cast<float>(std::abs(first->Slurry().SLROutput_Vsm50) * Units::VelocityToFpsFactor("meters/sec"));
  point.Density = static_cast<float>(COMPDATA::SysProps.FluidDensity *
                                     Units::DensityToLbmPerFt3Factor(COMPDATA::SysProps.FluidDensityUnits));
  point.SolidsSG = first->Slurry().SLROutput_Ss;
  point.Cvd = first->Slurry().SLROutput_Cvd;
  // The pump curve needs every pump of the path on its curve and none controlling.
  point.PumpCurveAvailable = false;
  for (std::int16_t number : jcts) {
    const CJctCommon* jct = SlrJctAt(WORKMOD::GetJctIndex(number));
    if (!jct || jct->JctType != kSlrPump) continue;
    const CJctPump& pump = *jct->TypedSlot<CJctPump>(kSlrPump);
    if (pump.PumpType() != 0 || pump.IsPumpControlling()) {
      point.PumpCurveAvailable = false;
      break;
    }
    point.PumpCurveAvailable = true;
  }
  return true;
}

// Gives the mass flow in lbm/s that one unit on the X axis stands for. A result of 0 means that no
// conversion exists, and the curve generator refuses it.
double SlurryFlowFactor(const std::string& parameter, const std::string& xUnit, const SlurryOperatingPoint& point) {
  switch (SlrIndexOf(SlurryFlowParameters(), parameter)) {
    case 0: return Units::MassFlowToLbmPerSecFactor(xUnit);
    // Mass flow over velocity is density times area, which is constant along the axis. With 100
    // lbm/s at 5 ft/s one ft/s is worth 20 lbm/s, so 8 ft/s on the axis means 160 lbm/s.
    case 1: return point.Velocity != 0.0f ? Units::VelocityToFpsFactor(xUnit) * point.MassFlow / point.Velocity : 0.0;
    case 2: return Units::VolFlowToCfsFactor(xUnit) * point.Density;
    case 3: {
      // Solves x = 8V/D for the mass flow. With 100 lbm/s, 5 ft/s and D = 0.5 ft, x is 80 per
      // second and the factor 100 * 0.5 / 40 = 1.25, which leads back to 80 * 1.25 = 100 lbm/s.
      const double denominator = 8.0 * point.Velocity * Units::TimeToSecondsFactor(xUnit);
      return denominator != 0.0 ? point.MassFlow * point.PipeID / denominator : 0.0;
    }
    default: return 0.0;
  }
}

void SlurryOperatingValues(const std::string& parameter, const std::string& xUnit, const SlurryOperatingPoint& point,
                           double& operating, double& vsm) {
  operating = vsm = 0.0;
  // In a path of one diameter flow is proportional to velocity, so the Vsm velocity becomes a mass
  // or volume flow by scaling the operating flow. Without a velocity the ratio is 0, and so are
  // the flows made from it.
  const double ratio = point.Velocity != 0.0f ? point.Vsm / point.Velocity : 0.0;
  switch (SlrIndexOf(SlurryFlowParameters(), parameter)) {
    case 0: {
      const double f = Units::LbmPerSecToMassFlowFactor(xUnit);
      operating = point.MassFlow * f;
      vsm = ratio * point.MassFlow * f;
      break;
    }
    case 1: {
      const double f = Units::FpsToVelocityFactor(xUnit);
      operating = point.Velocity * f;
      vsm = point.Vsm * f;
      break;
    }
    case 2: {
      const double f = Units::CfsToVolFlowFactor(xUnit);
      operating = point.VolumeFlow * f;
      vsm = ratio * point.VolumeFlow * f;
      break;
    }
    case 3: {
      const double f = Units::SecondsToTimeFactor(xUnit);
      // Dividing by the factor suits a rate: with seconds to minutes = 1/60, 80 per second becomes
      // 4800 per minute. Without a diameter both values stay 0.
      if (point.PipeID > 0.0f && f != 0.0) {
        operating = 8.0 * point.Velocity / point.PipeID / f;
        vsm = 8.0 * point.Vsm / point.PipeID / f;
      }
      break;
    }
    default: break;
  }
}

// Chooses a range that shows both marks with some room around them; both inputs must be in the
// same unit, and the range comes out in that unit.
void SlurryAutomaticRange(double operating, double vsm, double& start, double& end) {
  if (vsm > operating) {
    // For 5 against a vsm of 6, 0.75 * 6 = 4.5 lies below the operating value, so the range is
    // 3.75 to 12. For 4 against 6 the 4.5 lies above it, and the start moves close to the
    // operating value: 3.8 to 12.
    start = 0.75 * vsm > operating ? operating * 0.95 : operating * 0.75;
    end = 2.0 * vsm;
    return;
  }
  // An operating value just above vsm would leave little curve to the right, so the end is then
  // taken from vsm: 6 against 5 gives 3.75 to 9, while 10 against 5 gives 3.75 to 12. With vsm at
  // 0 the range starts at 0.
  const double base = vsm > 0.0 && operating / vsm < 1.25 ? 1.5 * vsm : operating;
  start = 0.75 * vsm;
  end = 1.2 * base;
}

namespace {

// What the model looked like before the curve, put back by Restore whatever happened.
class SlrSlurryRun {
 public:
  // Covers the ways out on which Restore was not called explicitly; after an explicit call it does
  // nothing.
  ~SlrSlurryRun() { Restore(); }

  std::vector<SlrKeptJct> pumps, valves;
  // Index of the junction whose assigned flow drives the curve; 0 when there is none.
  std::int16_t flowJct = 0;
  // The assigned flow as the junction held it, in that junction's own units, so it goes back
  // without conversion.
  float keptFlow = 0.0f;
  // Index of the outlet junction given a fixed flow for the curve, or 0. It is used when the path
  // has no assigned flow.
  std::int16_t fixedFlowJct = 0;
  bool propertiesSaved = false;
  std::vector<float> rho, mu;
  std::int16_t slurryAccess = 2;

  // The arrays are indexed like the pipe list, with element 0 unused. It must run before the first
  // pipe is given other properties, since a second call would save the changed ones.
  void SavePipeProperties() {
    rho.assign(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1, 0.0f);
    mu = rho;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      if (const CPipe* pipe = SlrPipeAt(p)) {
        rho[static_cast<std::size_t>(p)] = pipe->rho();
        mu[static_cast<std::size_t>(p)] = pipe->mu;
      }
    }
    propertiesSaved = true;
  }
  // Puts back density, viscosity and the slurry switch together, because a solution with only some
  // of them back would mix carrier and slurry. The flag makes it harmless to call after the water
  // pass and again from Restore.
  void RestorePipeProperties() {
    if (!propertiesSaved) return;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < rho.size(); ++p) {
      if (CPipe* pipe = SlrPipeAt(p)) {
        pipe->Setrho(rho[static_cast<std::size_t>(p)]);
        pipe->mu = mu[static_cast<std::size_t>(p)];
      }
    }
    propertiesSaved = false;
    WORKMOD::SlurryModulesAccess = slurryAccess;
  }
  void Restore() {
    if (done_) return;
    // Set before the work starts, so the destructor does not repeat it after an explicit call.
    done_ = true;
    // Every input goes back before the solver runs below; otherwise the closing solution would
    // describe the curve's last point and not the user's model.
    RestorePipeProperties();
    SlrPutBack(pumps);
    if (flowJct > 0 && keptFlow > 0.0f)
      if (CJctCommon* jct = SlrJctAt(flowJct)) jct->TypedSlot<CJctFlowKnown>(kSlrAssignedFlow)->SetFlow(keptFlow);
    if (CJctCommon* jct = SlrJctAt(fixedFlowJct)) {
      jct->SystemCurveIsFixedFlow = false;
      jct->SystemCurvePipeIndexWithFlow = 0;
      jct->SystemCurveMdot = 0.0f;
    }
    SlrPutBack(valves);
    // Restore also runs from the destructor, where an exception that escapes would end the
    // program.
    try {
      SOLVMOD::SetCurveCancelWindow(nullptr);  // the model put back is solved whatever the cancel window says
      SlrSolveQuietly("");
      if (COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->UnarchiveOutput(1);
      SOLVMOD::SortPipesAndJunctionsByNumber();
    } catch (const std::exception&) {
      // The model is back; results that cannot be brought back stay as the last solution left them.
    }
  }

 private:
  bool done_ = false;
};

// The value plotted for a pressure parameter. System curve: e is the EGL drop along the path at
// the point and lift the rise of the EGL from inlet to outlet at the run (feet). Pump curve: e is
// the pumps' rise in psi.
double SlrSlurryValue(int parameter, bool pumpCurve, bool waterPass, double e, double lift, double w, double length,
                   const SlurryOperatingPoint& point, const CPipe& first, const std::string& yUnit) {
  const auto hf = [&yUnit] { return Units::GetUnitConversionFactor(Units::kLength, "Feet", yUnit); };
  // Psi for one foot of fluid: 80 lbm/ft3 at a gravity factor of 1 gives 80 / 144 = 0.556. The
  // density comes from the point, so the water pass works with the carrier's.
  const double psiPerFoot = point.Density * SlrGravity() * kSlrFootInInches * kSlrFootInInches;
  const auto perLength = [&](double head) {
    // The generator catches this, shows the text and puts the model back, so a division by zero
    // does not reach the graph.
    if (length <= 0.0) throw std::runtime_error("The flow path has no length.");
    return head / length;
  };
  // Here e is in psi and w in psi per foot, so e / w is the rise in feet of slurry. Frictional and
  // total share a result, as a pump's rise has no such split.
  if (pumpCurve) {
    if (w <= 0.0) throw std::runtime_error("The slurry density is not known.");
    switch (parameter) {
      case 0: case 1: return e / w * hf();
      case 2: return perLength(e / w) * first.Slurry().SLROutput_Sm * Units::BaseToHeadGradientFactor(yUnit);
      case 3: return perLength(e / w) * Units::BaseToHeadGradientFactor(yUnit);
      case 4: case 5: return e * Units::PsidToPressureDiffFactor(yUnit);
      case 6: return e;
      case 7:
        return perLength(e / w) * point.PipeID * point.Density * kSlrFootInInches * kSlrFootInInches / 4.0 *
               Units::ConvertPressure(1.0f, "psia", yUnit);
      default: return 0.0;
    }
  }
  switch (parameter) {
    case 0: return e * hf();
    // The solved drop is turned into the total by adding the lift of the original run: 30 ft of
    // drop and 40 ft of lift plot as 70 ft.
    case 1: return (e + lift) * hf();
    // Im is the loss per length in terms of water, Jm the same in terms of the flowing fluid. A
    // loss of 30 ft over 1000 ft is Jm = 0.03, and with Sm = 1.3 Im = 0.039. The water pass uses
    // Sf, since the carrier flows alone.
    case 2: return perLength(e) * (waterPass ? first.Slurry().SLROutput_Sf : first.Slurry().SLROutput_Sm) * Units::BaseToHeadGradientFactor(yUnit);
    case 3: return perLength(e) * Units::BaseToHeadGradientFactor(yUnit);
    case 4: return e * psiPerFoot * Units::PsidToPressureDiffFactor(yUnit);
    case 5: return (e + lift) * psiPerFoot * Units::PsidToPressureDiffFactor(yUnit);
    case 6: {
      // Both are divisors below; solids-free results have to stop the curve here instead of
      // plotting infinity.
      if (point.SolidsSG == 0.0f || point.Cvd == 0.0f) throw std::runtime_error("The slurry has no solids.");
      return perLength(e) * first.Slurry().SLROutput_Sm * Units::DecimalToSecFactor(yUnit) / point.SolidsSG / point.Cvd;
    }
    case 7:
      // Pressure drop times D / (4 L). With 0.03 ft/ft, D = 0.5 ft and 80 lbm/ft3 this is 0.03 *
      // 0.5 * 80 / 144 / 4 = 0.0021 psi.
      return perLength(e) * point.PipeID * point.Density * kSlrFootInInches * kSlrFootInInches / 4.0 *
             Units::ConvertPressure(1.0f, "psia", yUnit);
    default: return 0.0;
  }
}

}  // namespace

// Returns 0 with the series in the graph, or -1 without a graph. The series come in a fixed order:
// pump curve if shown, slurry system curve, then the water curve if asked for. The water pass
// overwrites the caller's point, which is therefore filled again once the model is back.
std::int16_t GenerateSlurrySystemCurve(const SlurryCurveSettings& settings, SlurryOperatingPoint& point,
                                       ui::GraphModel& graph, const CurveProgress& progress) {
  const bool showPump = settings.ShowPumpCurve && point.PumpCurveAvailable;
  std::vector<std::int16_t> pipeNumbers, jctNumbers;
  if (!SetupSlurryFlowPath(pipeNumbers, jctNumbers)) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("Error setting up slurry flow path. Cannot produce graph.", COMMON::kMsgExclamation,
                                 GLOBAL::AppTitle);
    return -1;
  }
  // The path check works with the numbers the user sees; the model lists and the solver calls
  // below need indexes.
  std::vector<std::int16_t> pipes, jcts;
  for (std::int16_t n : pipeNumbers) pipes.push_back(WORKMOD::GetPipeIndex(n));
  for (std::int16_t n : jctNumbers) jcts.push_back(WORKMOD::GetJctIndex(n));
  const std::int16_t firstJct = jcts.front(), lastJct = jcts.back();
  const CPipe* firstPipe = SlrPipeAt(pipes.front());
  if (!firstPipe || !SlrJctAt(firstJct) || !SlrJctAt(lastJct)) {
    COMMON::ShowMessageBoxTitled("Error setting up slurry flow path. Cannot produce graph.", COMMON::kMsgExclamation,
                                 GLOBAL::AppTitle);
    return -1;
  }
  const int parameter = SlrIndexOf(SlurryPressureParameters(), settings.PressureParameter);
  // Has to be read before the first solution of the curve, which replaces the results of the
  // original run. An EGL of 10 ft at the inlet and 50 ft at the outlet is a lift of 40 ft.
  const double lift = SlrJctEgl(10, lastJct) - SlrJctEgl(9, firstJct);

  // Created before the first change to the model, so leaving at any later place puts the model
  // back.
  SlrSlurryRun run;
  run.slurryAccess = WORKMOD::SlurryModulesAccess;
  // The solutions are over: the window says what comes next (and Cancel stops nothing more).
  const auto announce = [&](const char* text) {
    if (progress) progress(text);
  };
  // After a cancel or an error: no graph, and the model as before.
  const auto stopped = [&]() -> std::int16_t {
    // Curves already finished are dropped too, so a cancel in the water pass does not leave a
    // partial graph. The text is announced before Restore because Restore solves the model once
    // more.
    graph.series.clear();
    announce(kCurveResetText);
    run.Restore();
    if (settings.WaterCurve) SetupSlurryOperatingPoint(point);
    return -1;
  };
  try {
    // The path's pumps and the speed their curves are drawn at.
    std::vector<std::int16_t> pumpIndexes;
    // Runs parallel to pumpIndexes and is read while the pumps are still in their original
    // condition.
    std::vector<float> speeds;
    for (std::int16_t j : jcts) {
      const CJctCommon* jct = SlrJctAt(j);
      if (!jct || jct->JctType != kSlrPump) continue;
      pumpIndexes.push_back(j);
      speeds.push_back(GetPumpCurveSpeedRatio(j, false));
    }
    // The last assigned flow of the path sets the flow; without one a path between two fixed
    // pressures gets a fixed flow at its outlet.
    for (std::int16_t j : jcts)
      if (const CJctCommon* jct = SlrJctAt(j); jct && jct->JctType == kSlrAssignedFlow) run.flowJct = j;
    if (run.flowJct > 0) {
      run.keptFlow = SlrJctAt(run.flowJct)->TypedSlot<CJctFlowKnown>(kSlrAssignedFlow)->Flow();
    } else if (SOLVMOD::IsFixedPressureJct(firstJct) && SOLVMOD::IsFixedPressureJct(lastJct)) {
      // With both end pressures fixed the solver would find the flow itself; fixing the flow at
      // the outlet is what lets the curve prescribe it. The last pipe is named as the one carrying
      // that flow.
      CJctCommon& last = *SlrJctAt(lastJct);
      run.fixedFlowJct = lastJct;
      last.SystemCurveIsFixedFlow = true;
      last.SystemCurvePipeIndexWithFlow = pipes.back();
    }
    for (std::int16_t j : pumpIndexes) run.pumps.push_back(SlrKeep(j));
    for (std::int16_t j : jcts) {
      CJctCommon* jct = SlrJctAt(j);
      if (!jct || jct->JctType != kSlrControlValve) continue;
      // The copy is taken before the condition is set; in the other order the changed valve would
      // be put back. The pumps are only copied at this stage, because their own curve is still to
      // be computed.
      run.valves.push_back(SlrKeep(j));
      jct->SetSpecialCondition(2);
    }

    // Counts intervals, not points: a text of 21 gives n = 20, and the loops run to n + 1.
    const std::int32_t n = CommonNumbers::ParseIntegerValue(settings.DataPointsText) - 1;
    if (n < 1) throw std::runtime_error("A curve needs at least two data points.");
    double length = 0.0;
    for (std::int16_t p : pipes)
      if (const CPipe* pipe = SlrPipeAt(p)) length += pipe->LengthTotalFeet();

    // Called again for the water pass, because the factor and w depend on the point's density. The
    // start and end come out in lbm/s.
    const auto limits = [&](double& f, double& w, double& s, double& e) {
      f = SlurryFlowFactor(settings.FlowParameter, settings.XUnits, point);
      // Written as a negated comparison so that NaN is refused along with zero and negative
      // factors.
      if (!(f > 0.0) || !std::isfinite(f)) throw std::runtime_error("The flow parameter cannot be converted.");
      w = point.Density * SlrGravity() * kSlrFootInInches * kSlrFootInInches;
      s = CommonNumbers::ParseSingleValue(settings.StartText) * f;
      e = CommonNumbers::ParseSingleValue(settings.EndText) * f;
      // Avoids solving at zero flow by moving the start to one step: 0 to 100 with n = 20 starts
      // at 5.
      if (s == 0.0) s = (e - s) / n;
    };
    double f = 0.0, w = 0.0, s = 0.0, e = 0.0;
    limits(f, w, s, e);
    const std::string xUnitText = settings.XUnits;
    const std::string waitText = std::string(showPump ? "Please wait. Generating slurry pump and system curve."
                                                      : "Please wait. Generating slurry system curve.") +
                                 "\r\n\r\n";
    graph.series.clear();

    if (showPump) {
      // The runout flow of the first pump ends its curve; past it the last point repeats.
      double runout = -1.0;
      const CJctPump& pump = *SlrJctAt(pumpIndexes.front())->TypedSlot<CJctPump>(kSlrPump);
      if (const CPumpConfiguration* config = pump.PumpConfig(pump.CurrentConfig); config && config->RunoutFlow > 0.0f) {
        // Units given with the runout flow bring their own flow type with them; otherwise both
        // unit and type are taken from the pump.
        const bool unitsGiven = CommonStrings::IsTextSpecified(config->RunoutFlowUnits);
        const std::string units = unitsGiven ? config->RunoutFlowUnits : pump.FlowUnits;
        const bool mass = unitsGiven ? config->RunoutFlowType != 0 : pump.FlowType != 0;
        runout = config->RunoutFlow * (mass ? Units::MassFlowToLbmPerSecFactor(units)
                                            : Units::VolFlowToCfsFactor(units) * point.Density);
        // Flow through a pump scales with its speed: a runout of 100 lbm/s at a speed of 0.9 and
        // an impeller ratio of 1 ends the curve at 90. A pump speed of exactly 1 uses the drawn
        // curve's ratio instead.
        runout *= (pump.Speed != 1.0f ? pump.Speed : speeds.front()) * pump.ImpellerRatio();
      }
      ui::GraphSeries curve;
      ui::GraphPoint last{0.0, 0.0, false};
      for (std::int32_t i = 1; i <= n + 1; ++i) {
        const double q = s + static_cast<double>(i - 1) / n * (e - s);
        if (runout >= 0.0 && q > runout) {
          // Repeating the point keeps the series at n + 1 points while the line visibly stops at
          // the runout flow.
          curve.points.push_back(last);
          continue;
        }
        double rise = 0.0;
        // The pumps stand in one path, so the same flow passes each of them and their rises add
        // up. A negative rise counts as 0 and does not reduce the others.
        for (std::size_t k = 0; k < pumpIndexes.size(); ++k)
          rise += std::max(0.0f, SOLVMOD::GetPumpHeadRise(pumpIndexes[k], q, true, false, speeds[k], false));
        last = ui::GraphPoint{q / f, SlrSlurryValue(parameter, true, false, rise, 0.0, w, length, point, *firstPipe,
                                                 settings.YUnits),
                              false};
        curve.points.push_back(last);
      }
      graph.series.push_back(std::move(curve));
    }
    // From here on the path's pumps pass the flow without adding to it.
    for (std::int16_t j : pumpIndexes) SlrJctAt(j)->SetSpecialCondition(2);

    // Returns false only for a cancel. A point that fails to solve ends the curve but keeps the
    // points before it, and the pass still counts as done.
    const auto pass = [&](bool water) -> bool {
      double flowS = s, flowE = e;
      CJctFlowKnown* known = run.flowJct > 0 ? SlrJctAt(run.flowJct)->TypedSlot<CJctFlowKnown>(kSlrAssignedFlow) : nullptr;
      if (known) {
        // The junction stores its flow in its own units, so the range in lbm/s is converted once
        // before the loop. A volume flow is divided by the density first: 160 lbm/s at 80 lbm/ft3
        // is 2 ft3/s.
        const auto toUnits = [&](double q) {
          if (known->FlowType == 1) return q * Units::LbmPerSecToMassFlowFactor(known->FlowUnits);
          if (known->FlowType == 0) return point.Density != 0.0f ? q / point.Density * Units::CfsToVolFlowFactor(known->FlowUnits) : q;
          return q;
        };
        flowS = toUnits(CommonNumbers::ParseSingleValue(settings.StartText) * f);
        flowE = toUnits(CommonNumbers::ParseSingleValue(settings.EndText) * f);
        if (flowS == 0.0) flowS = (flowE - flowS) / n;
      }
      ui::GraphSeries curve;
      for (std::int32_t i = 1; i <= n + 1; ++i) {
        const double q = flowS + static_cast<double>(i - 1) / n * (flowE - flowS);
        // Computed from the same step number as q but in axis units, so the plotted X does not
        // depend on the units of the junction.
        const double x = (s + static_cast<double>(i - 1) / n * (e - s)) / f;
        if (known) {
          // In the slurry pass the stored flow is q divided by the multiplier, so the two together
          // make up q again. A multiplier of 0 counts as not set, and the carrier pass uses none.
          const double multiplier = !water && known->SlurryFlowMultiplier != 0.0f ? known->SlurryFlowMultiplier : 1.0;
          known->SetFlow(static_cast<float>(q / multiplier));
        } else if (CJctCommon* last = SlrJctAt(lastJct)) {
          // This value is a mass flow in lbm/s, the unit of s and e, so q needs no conversion
          // here.
          last->SystemCurveMdot = static_cast<float>(q);
        }
        const std::string xText = CommonNumbers::NumberToText(static_cast<float>(x)) + " " + xUnitText;
        // Asked before the point is solved, so a cancel does not wait for another solution.
        if (progress && !progress(waitText + " Point " + std::to_string(i) + " of " + std::to_string(n + 1) +
                                  ", Flow = " + xText + " ."))
          return false;
        if (!SlrSolveQuietly(" System Curve, Plot Point # = " + std::to_string(i) + ", Flow = " + xText)) {
          if (SOLVMOD::CurveCancelled()) return false;  // cancelled within the point
          break;
        }
        // Inlet minus outlet, the opposite sign of lift. With the pumps adding nothing, it is the
        // loss along the path at this flow.
        const double drop = SlrJctEgl(9, firstJct) - SlrJctEgl(10, lastJct);
        curve.points.push_back(ui::GraphPoint{
            x, SlrSlurryValue(parameter, false, water, drop, lift, w, length, point, *SlrPipeAt(pipes.front()), settings.YUnits),
            false});
      }
      graph.series.push_back(std::move(curve));
      return true;
    };
    if (!pass(false)) return stopped();
    if (settings.WaterCurve) {
      // The carrier alone: slurry modelling off and every pipe given the carrier's properties.
      run.SavePipeProperties();
      WORKMOD::SlurryModulesAccess = 1;
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
        CPipe* pipe = SlrPipeAt(p);
        if (!pipe) continue;
        // Each pipe has its own fluid only when properties vary; otherwise the first one applies,
        // which also stands in for an index that finds none. With no fluid at all the pipe keeps
        // its properties.
        const CFluid* fluid = COMPDATA::SysProps.Fluid(COMPDATA::SysProps.PropertyVariation == 1 ? pipe->FluidIndex : 1);
        if (!fluid) fluid = COMPDATA::SysProps.Fluid(1);
        if (!fluid) continue;
        pipe->Setrho(static_cast<float>(fluid->DensityPureFluid * kSlrKgM3ToLbmFt3));
        pipe->mu = static_cast<float>(fluid->ViscosityPureFluid * kSlrPaSToLbmFtS);
      }
      // The carrier's operating point: the path's first pipe now holds the carrier's density.
      const CPipe& first = *SlrPipeAt(pipes.front());
      point.Density = first.rho();
      // The flow is the one left by the last slurry solution, not that of the run. This does no
      // harm to the factor, which uses only the ratio of mass flow to velocity, and that is
      // density times area at any flow.
      point.MassFlow = static_cast<float>(std::abs(first.OutputFlowPipe));
      point.VolumeFlow = first.rho() > 0.0f ? static_cast<float>(point.MassFlow / first.rho()) : 0.0f;
      const double area = first.Area(0);
      point.Velocity = area > 0.0 ? static_cast<float>(point.VolumeFlow / area) : 0.0f;
      point.SolidsSG = first.Slurry().SLROutput_Ss;
      point.Cvd = first.Slurry().SLROutput_Cvd;
      // The same typed range now means other mass flows: 5 ft/s in 0.25 ft2 is 100 lbm/s at 80
      // lbm/ft3 but 78 lbm/s at 62.4.
      limits(f, w, s, e);
      if (!pass(true)) return stopped();
      run.RestorePipeProperties();
    }
    announce(kCurveDisplayText);
    // Called here and not left to the destructor, because the operating point below is read from
    // the results that it brings back.
    run.Restore();
    if (settings.WaterCurve) SetupSlurryOperatingPoint(point);
  } catch (const std::exception& error) {
    COMMON::ShowMessageBoxTitled(error.what(), COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return stopped();
  }
  return 0;
}

}  // namespace GRAPHS
