#pragma once
// SOLVMOD: run driver of the network solver.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "common/SOLVMOD_Messages.h"
#include "model/SOLVMOD_Model.h"

class CancelForm;
class CJctCommon;
class CJctPump;

// ---- run status texts and messages of a run ----
namespace SOLVMOD {

// The run stage: 0 plain solution, 1 continuous optimization, 2 discrete optimization.
extern std::int16_t RunStage;
// Number of warning lines of the run (relief valves opened, check valves closed ...).
extern std::int16_t NumRunWarnings;
// Armed by the run start: run-time errors of the solver steps are caught and reported.
extern bool SolverErrorTrap;
// The lines of the Solution Progress window's message list, 1-based (slot 0 unused), and the
// window's caption as the status display last set it.
extern std::vector<std::string> ProgressMessages;
extern std::string ProgressCaption;

// The status text of the present RunStatus ("" for 0 and -3, "Unknown error." for a negative
// code without a text, the system text of a run-time error number for a positive one).
std::string GetRunStatusText();
// The text of a run-time error number.
std::string GetRunTimeErrorText(std::int16_t errorNumber);
// The run-time error number of an error the solver caught: 9 for an index out of range, 7 for
// memory, 6 for an overflow, 5 for any other error.
std::int16_t RunTimeErrorNumber(const std::exception& error);
// Adds a line at the end of the progress message list.
void AddProgressMessage(const std::string& text);
void AddProgressMessage(const char* text);
// The status display at the end of a run: the success display for 0, the error or failure line
// with its caption otherwise, nothing for -3.
void ShowRunStatusMessage();
void ShowConvergedMessage();
// The status of a run whose set-up step failed with `error`: -5, or 9 for an index out of range
// on the first attempt, so that the run driver tries again quietly. True when the error is to
// be reported.
bool TakeSetupStepError(const std::exception& error);
// Runs a step of a run's set-up. A run-time error ends it with status -5 and hands its text to
// `report`, except an index out of range on the first attempt (see TakeSetupStepError).
template <class Step, class Report>
void RunSetupStepTrapped(Step&& step, Report&& report) {
  try {
    step();
  } catch (const std::exception& error) {
    if (TakeSetupStepError(error)) report(std::string(error.what()));
  }
}

}  // namespace SOLVMOD

// ---- solver units and conversions ----
namespace SOLVMOD {

// Gravitational acceleration of the run, ft/s2: 32.17404 times the system gravity ratio.
extern float Gravity;
// Atmospheric pressure of the run, psia.
extern float AtmPressure;
inline constexpr double kGravityConstant = 32.17404;
inline constexpr double kFeetPerInch = 0.08333333;
inline constexpr double kSqFeetPerSqInch = 0.0069444438888889;
inline constexpr double kHeadFactor = 0.0002158399718807119;
inline constexpr double kCfsPerGpm = 0.00222801;
inline constexpr double kCvWaterDensity = 62.375;

// Sets the run's gravity and atmospheric pressure from the system properties.
void SetupSystemConstants();
// psi per foot of head of a fluid of density rho (lbm/ft3) at the given gravity, rounded to float as
// every reader of it takes it.
inline float HeadToPressureFactorOf(double rho, double gravity) {
  return static_cast<float>(rho * gravity * kHeadFactor);
}
// psi per foot of head of the pipe's fluid; gravity 0 without gravityGiven uses standard gravity.
float HeadToPressureFactor(std::int16_t pipeIndex, double gravity, bool gravityGiven);
// Feet of head per psi (gravity 0 means standard gravity).
float PressureToHeadFactor(std::int16_t pipeIndex, double gravity);
// Dynamic pressure (psi) of a mass flow in the pipe.
float GetDynamicPressure(double massFlow, std::int16_t pipeIndex);
// Pressure equal to the pipe's rise from inlet to outlet (psi).
float GetPipeElevationPressureChange(std::int16_t pipeIndex);
// Pressure equal to the rise across a junction with two elevations (psi).
float GetJctElevationChangePressure(std::int16_t jctIndex);
// Mean density of the pipes at a junction.
float GetJctMeanDensity(std::int16_t jctIndex);
double LogMeanTemperature(double t1, double t2, double tRef);
// 1 deg. C, 2 deg. F, 3 deg. K, 4 any other text.
std::int16_t GetTemperatureUnitCode(const std::string& unitText);
float ConvertRankineTo(double tempR, std::int16_t code);

}  // namespace SOLVMOD

// ---- legs ----
#include <memory>

class CLegObject;

namespace SOLVMOD {

// The legs of the model, 1..NumLegs (slot 0 empty).
extern std::vector<std::unique_ptr<CLegObject>> Legs;
extern std::int16_t NumLegs;
// Counts the changes to the legs' make-up (their pipes and ends, the legs at each junction) and to
// the numbering of the junction equations; what is gathered from them is kept while it stands.
extern std::uint32_t LegStructureGeneration;

// The leg at an index, null outside 1..NumLegs.
inline CLegObject* Leg(std::int16_t legIndex) {
  if (legIndex < 1 || legIndex > NumLegs || static_cast<std::size_t>(legIndex) >= Legs.size()) return nullptr;
  return Legs[static_cast<std::size_t>(legIndex)].get();
}
// Ends the legs of the last build; their objects are kept for the next build to reuse.
void ClearLegObjects();
// Gives back the leg objects kept for reuse, and forgets what the last build gave.
void ReleaseSpareLegs();
// "LT: " and the short name of the leg's type.
std::string GetLegTypeName(std::int16_t legIndex);
std::int16_t GetPipeLegIndex(std::int16_t pipeIndex);

// Builds all legs; with includeClosed false, closed pipes and junctions form legs of their own.
void SetupSolverLegObjects(bool includeClosed);
void CreateLegsRecursive(std::int16_t startJct, std::int16_t startPipe, std::vector<bool>& pipeDone,
                         std::vector<bool>& jctDone, bool includeClosed);
// Whether a junction ends legs rather than passing one through.
bool IsLegEndJct(std::int16_t jctIndex, bool includeClosed);
// The unsigned pipe index at connection position (branch slots for tees and three-way valves),
// signed when asked.
std::int16_t GetJctBranchPipe(std::int16_t jctIndex, std::int16_t position, bool returnSigned);
// The same of a junction at hand.
std::int16_t GetJctBranchPipe(const CJctCommon& jct, std::int16_t position, bool returnSigned);
// Clears the solver states of junctions before the legs are built.
void ResetJctSolverStates();
// Junction and pipe indexes of the connections from their numbers: mode 0 both, 1 junctions
// only, 2 pipes only; index 0 all.
void SetConnectionIndexes(std::int32_t mode, std::int16_t index);
// Counts the builds of the legs alone (LegStructureGeneration also counts the numberings of the
// junction equations): what follows from the legs' pipes and ends only is kept while it stands.
extern std::uint32_t LegBuildGeneration;
// A generation for LegStructureGeneration or LegBuildGeneration that no state has had before.
std::uint32_t NewLegGeneration();
// The reading of the model the standing legs were walked from (each walk's reading has a number
// of its own, 0 for none), and whether the last build of the legs kept them because the model
// read as it did for that walk: what follows from that reading alone then stands too.
extern std::uint32_t LegWalkReadingNumber;
extern bool LegsKeptAsRead;
// The walk readings of the model taken whole so far: a count that moves on with each one.
std::uint32_t WholeWalkReadings();
// Whether the last walk reading taken whole met a junction of the type (true for a type it could
// not tell: one past the types it marks, or any type where a junction was missing).
bool WalkReadingMetJunctionType(std::int16_t type);

}  // namespace SOLVMOD

// ---- junction roles ----
namespace SOLVMOD {

// A question asked of a junction index or of the junction at hand, for the passes that hold it
// already, answers alike; asked of an index with no junction, it answers false.
bool IsExitJunction(std::int16_t jctIndex);
bool IsExitJunction(const CJctCommon& jct);
bool IsFixedPressureJct(std::int16_t jctIndex);
bool IsFixedPressureJct(const CJctCommon& jct);
bool IsPressureSetJct(std::int16_t jctIndex);
bool IsSystemCurveEndJct(std::int16_t jctIndex);
// (IsSystemCurveEndJct of the junction at hand: inline, in SOLVMOD_Access.h.)
bool IsJctFreeForSolver(std::int16_t jctIndex);
bool IsJctFreeForSolver(const CJctCommon& jct);
bool IsControlValveType3(std::int16_t jctIndex);
bool IsActiveControlValveType0(std::int16_t jctIndex);
bool IsActiveControlValveType1(std::int16_t jctIndex);
bool IsActiveControlValveType2(std::int16_t jctIndex);
std::int16_t GetReliefValveType(std::int16_t jctIndex);
bool IsFlowSetPump(std::int16_t jctIndex);
// The same of the pump at hand at its junction jct.
bool IsFlowSetPump(const CJctCommon& jct, const CJctPump& pump);
bool IsSuctionPressureControlPump(std::int16_t jctIndex);
bool IsDischargePressureControlPump(std::int16_t jctIndex);
// Whether the pump junction at hand, jct at index jctIndex, ends legs: its pump sets the flow, or
// controls its discharge or suction pressure.
bool PumpEndsLegs(const CJctCommon& jct, std::int16_t jctIndex);
bool IsBranchingJct(std::int16_t jctIndex);
bool IsFlowOrPressureBoundaryJct(std::int16_t jctIndex);
bool IsFlowOrPressureBoundaryJct(const CJctCommon& jct);
// 1 the junction is the pipe's upstream end, 2 its downstream end, 0 neither.
std::int16_t GetPipeEndAtJunction(std::int16_t pipeIndex, std::int16_t jctIndex);
bool IsPipeInletAtJct(std::int16_t jctIndex, std::int16_t pipeIndex);

}  // namespace SOLVMOD

// ---- closed status and leg types ----
namespace SOLVMOD {

void DetermineConnectivity(bool includeClosed, bool showMessage);
// 0 for an empty closed-by text, 4 when it names more than one object, else 3.
std::int16_t GetClosedStatusCode(const std::string& closedBy);
void SetModelStatus(bool splitAtClosures, bool showMessage, bool rebuildLegs);
bool CloseLeg(std::int16_t legIndex, const std::string& closedBy);
void MergeClosedByAtJct(std::int16_t jctIndex, std::int16_t legIndex, std::string& text, bool& changed);
void SetLegTypesAndStatus(bool showMessage);

}  // namespace SOLVMOD

// ---- pipe friction ----
namespace SOLVMOD {

// Whether the pipes' costings write their slurry friction results: with the slurry model active,
// while the pipes hold slurry values of their own (a fluid of the model carries solids).
bool SlurryFrictionOutputsKept();

float GetPipeFrictionFactor(std::int16_t pipeIndex, double massFlow, std::int16_t newtonianFlag, float reIn);
float GetPipeReynoldsNumber(std::int16_t pipeIndex, double massFlow, std::int16_t flag);
float GetPipeApparentViscosity(std::int16_t pipeIndex);
double GetPipeHedstromNumber(std::int16_t pipeIndex);
float GetBinghamReynoldsNumber(std::int16_t pipeIndex, double massFlow);
float GetPowerLawReynoldsNumber(std::int16_t pipeIndex, double massFlow);
float GetBinghamFrictionFactor(std::int16_t pipeIndex, double massFlow);
float GetPowerLawFrictionFactor(std::int16_t pipeIndex, double massFlow);
float GetScaleUpFrictionFactor(std::int16_t pipeIndex, double massFlow);

// While a steady solution with constant fluid properties is under way, the values a Newtonian
// pipe's resistance is costed from that do not depend on its flow (density, viscosity, length,
// size, the flow-free part of its friction law, its added losses and its end junctions) are read
// once per pipe into a compact list: the resistances are costed in every pressure iteration.
// HoldPipeCostingValues(true) reads them afresh; false ends their use.
void HoldPipeCostingValues(bool hold);
bool PipeCostingValuesHeld();
// The pipe's resistance at the mass flow from the held values, the same as CalcPipeResistance;
// false when the pipe's values are not held. With flowExponent given, also how the resistance
// varies with the flow there, d ln R / d ln |q| (the friction law's own slope, not a difference).
bool HeldPipeResistance(std::int16_t pipeIndex, double massFlow, double& resistance, double* flowExponent = nullptr);
// The pipe's end junctions as GetPipeEndJcts gives them, and its upstream junction, from the held
// values; false when they are not held.
bool HeldPipeEnds(std::int16_t pipeIndex, std::int16_t& first, std::int16_t& second, std::int16_t& upstream);
// Changes when a reading of the held values finds other ends (HeldPipeEnds) or another choice of
// the pipes costed from the held values alone than the last reading did; 0 while none are held.
std::uint32_t HeldPipeEndsStamp();
float GetPulpFrictionBrechtHeller(std::int16_t pipeIndex, double massFlow);
float GetPulpFrictionDuffy(std::int16_t pipeIndex, double massFlow);
float GetMillerFrictionFactor(std::int16_t pipeIndex, double massFlow);
float GetMITFrictionFactor(std::int16_t pipeIndex, double massFlow);
float CalcBinghamFrictionFactor(double reB, double he);
float CalcPowerLawFrictionFactor(double reMR, double n);
float GetPipeFrictionRatio(std::int16_t pipeIndex, double massFlow);
float GetPipeDesignAddLossK(std::int16_t pipeIndex);
// Factor on a loss coefficient of a pipe for a non-Newtonian fluid; loss kind -1 fittings, 0
// junction special losses, 1 and 2 junction K factors, 3 and 5 junction polynomials.
// A time step of 0 or more takes the pipe's mass flow stored at that step of an extended-time run.
float GetNonNewtonianLossMultiplier(std::int16_t pipeIndex, std::int16_t lossKind, std::int32_t timeStep);
// The stored results install the reader of a pipe's mass flow (lbm/s) at a time step; it answers
// false when it has no value. Without a reader the present flow stands in. The reader it replaces
// is returned.
std::function<bool(std::int16_t, std::int32_t, double&)> SetStoredPipeFlowReader(
    std::function<bool(std::int16_t pipeIndex, std::int32_t timeStep, double& flow)> reader);

}  // namespace SOLVMOD

// ---- fluid state at junctions, enthalpy and specific heat ----
namespace SOLVMOD {

// Temperature unit code, reference temperature (deg. R) and reference enthalpy (Btu/lbm) of
// each fluid of the fluid list, 1-based; filled by the input set-up.
extern std::vector<std::int16_t> FluidTempUnitCodes;
extern std::vector<float> FluidRefTemperatures;
extern std::vector<float> FluidRefEnthalpies;

float GetJctDensity(std::int16_t jctIndex, std::int16_t pipeIndex);
float GetJctViscosity(std::int16_t jctIndex, std::int16_t pipeIndex);
bool IsJctOpenToFlow(std::int16_t jctIndex);
bool IsLegOpenAtThreeWayValve(std::int16_t legIndex, std::int16_t jctIndex);
float GetFluidSpecificHeat(float temperature, double pressure, std::int16_t fluidIndex);
float GetFluidEnthalpy(float specificHeat, double temperature, double pressure, std::int16_t fluidIndex);

}  // namespace SOLVMOD

// ---- set-up of a run ----
namespace SOLVMOD {

// Tolerances (10^30 when not in force), display factors, iteration limit, temperature limits
// (deg. R) and relaxation of the run.
extern float FlowAbsTolerance, FlowRelTolerance, PressureAbsTolerance, PressureRelTolerance;
extern float TempAbsTolerance, TempRelTolerance;
extern float FlowDisplayFactor, PressureDisplayFactor;
extern std::int32_t MaxIterations;
extern float TempUpperLimit, TempLowerLimit;
extern float FlowRelaxation, PressureRelaxation;
extern bool UserRelaxation;
// Trackers of the automatic relaxation: smallest flow changes so far and iterations since the
// last improvement.
extern double BestFlowAbsChange, BestFlowRelChange;
extern std::int32_t IterationsWithoutImprovement;

// Run kind 1 steady, 0 extended time.
void SetupInitialSolverData(std::int32_t runKind, bool clearMessages);
// The set-up sequence; failures through RunStatus.
void SetupModelForRun(bool splitAtClosures, bool show, bool rebuildLegs);
void SetupTolerances();
void SetupRelaxation(bool show);
void SetupTemperatureLimits();
// The temperature within the run's limits; limits that cross leave the lower one in force.
// Inline: the input set-up clamps both end temperatures of every pipe.
inline double ClampTemperature(double t) {
  if (t < TempLowerLimit || TempLowerLimit > TempUpperLimit) return TempLowerLimit;
  if (t > TempUpperLimit) return TempUpperLimit;
  return t;
}
// Pumps that control a pressure only when it is exceeded start the run not controlling, and the
// sprays without an opening are closed (CloseSprayWithoutOpening), in one pass over the junctions.
void ResetPressureControlledPumpsAndSprays();
// The solver values of every pump (speed, impeller, known flow and rise) from its input; with
// forceUpdate also those goal seek and control varies.
void InitializePumpSolverVariables(bool forceUpdate);
void SetPipeOrientations();
// Sets up the solver's values without solving, so that the input listing can print them (legs,
// leg types, solver values); without a ready model only the connections and closed status.
void SetupModelForPrinting();

}  // namespace SOLVMOD

// ---- fluids of a run ----
namespace SOLVMOD {

// Fluid indexes and groups of pipes and junctions (and of legs in the multi-fluid heat-transfer
// mode, from the applied fluid groups, with their errors reported; in every other mode the legs
// are built afresh after this, each without a fluid). False (and RunStatus -39) on errors.
bool SetupFluidGroups(bool show);
// Starting temperatures of pipes and junctions, per-fluid temperature codes and references.
void SetupSolverInput(bool show);
// Density, viscosity, vapor pressure (and specific heat and conductivity in the heat-transfer
// modes) of every pipe in solver units.
void SetPipeFluidProperties();
// Which junctions bring fluid of known temperature into the network (1-based).
extern std::vector<bool> IsEnergyBoundaryJct;
void SetEnergyBoundaryJcts();

// The Chempak components of the model (1-based): names, component numbers and aliases, their
// count, the fractions of the model's Chempak fluid by component and column (1 and 2), and each
// component's molecular weight.
extern std::vector<std::string> FluidComponentNames, FluidComponentAliases;
extern std::vector<std::int16_t> FluidComponentIds;
extern std::int16_t NumFluidComponents;
extern std::vector<std::array<double, 3>> MixtureFractions;
extern std::vector<float> ComponentMolWeights;
// Collects the Chempak components of the fluids first..last of the fluid list (mixture
// components with a fraction of 0 or more, else the fluid itself), each name once, and loads
// them from the fluid property data folder; false when they could not be loaded.
bool BuildModelFluidList(std::int16_t first, std::int16_t last);
// Column `column` of MixtureFractions: 1 for the component, 0 for the others.
void SetPureComponentFraction(std::int16_t column, std::int16_t component);
// The message for a Chempak property outside its data range (kind 1 temperature below, 2 above,
// 3 pressure below, 4 above) with the limit in the preferred unit; shown when show. Another kind
// leaves text as it is.
void GetPropertyRangeMessage(std::int16_t kind, std::string& text, bool show);

}  // namespace SOLVMOD

// ---- run driver ----
namespace SOLVMOD {

// The attempt of the present run (a run is attempted at most twice).
extern std::int16_t AttemptCount;
// Pipe and junction numbers in ascending order with their list indexes, 1-based.
extern std::vector<std::int16_t> SortedPipeNumbers, SortedPipeIndexes, SortedJctNumbers, SortedJctIndexes;

// Starts a run of the model in memory.
void StartSolver();
// Mode 1 a full run, 0 resume at the stored stage, 3 one solution for a graph point (failure sets
// errorFlag and shows errorText before the message).
void RunSolver(std::int16_t mode, std::int16_t& errorFlag, std::string& errorText);
void EraseSolverArrays();
// Gives back what the solutions of a run worked in once the run has ended (the pressure matrix's
// analysis and factors, the working lists below); the next solution makes it again.
void ReleaseSolveWorkspace();
// The working lists of the pressure equations (with the snapshot of their legs and junctions),
// of the leg resistances, of the flow convergence test and the Hazen-Williams constants, each
// sized to the network and kept from one iteration to the next: released once a run has ended.
// Every solution sets them up anew (its initialization numbers the equations again), so the next
// one does the same work whether they were released or not.
void ReleasePressureEquationLists();
void ReleaseLegResistanceLists();
void ReleaseFlowCheckLists();
void ReleaseFrictionConstants();
// The held costing values (HoldPipeCostingValues) stay from one solution of a run to the next; a
// model of many pipes gives their memory back here, once the run has ended.
void ReleaseHeldCostingValues();
void ResetJunctionStates(bool clearClosedBy);
void SortPipesAndJunctionsByNumber();
void SaveRecentOutput();
void RestoreRecentOutput();
// The steady solution of the model set up for the run; its status in RunStatus. statesChanged
// tells whether a special junction state changed after a converged pass, so that the solution was
// solved again on the rebuilt legs (true even when that repetition converged).
void SolveSteadyState(std::int16_t runMode, std::int16_t& errorFlag, std::string& errorText, std::int32_t step,
                      bool& statesChanged);
void SolveSteadyState(std::int16_t runMode, std::int16_t& errorFlag, std::string& errorText, std::int32_t step);
// The cancel window a graph shows while it solves the points of a curve: a point's solution (run
// mode 3) looks at it after every flow pass and ends quietly once it is cancelled. nullptr when
// no graph is at work.
void SetCurveCancelWindow(const CancelForm* window);
// Whether that window has been cancelled.
bool CurveCancelled();
// Elapsed run seconds when the last solution failed or stopped with a message.
extern float ElapsedAtFailure;
// Retries of the present optimization iteration (set to 0 by the run driver before each).
extern std::int32_t FlowRetryCount;
// A retry from larger flows: raises FlowRetryCount, multiplies every Var leg's flow by its square
// and brings the pipe flows, temperatures, pump rises and volume-balance flows along.
void ScaleVarLegFlows();
// The share of an extended-time run done at a step (0 to 100 % of the time simulation's steps)
// on the progress bar and label of the Solution Progress window. Nothing for a negative step.
void ShowTimeStepProgress(std::int32_t step);

}  // namespace SOLVMOD

// ---- junction solver data ----
namespace SOLVMOD {

// Loss data by junction: rows 0 to 4, each 1-based by junction index.
extern std::array<std::vector<float>, 5> JctLossData;
extern std::vector<float> JctExitPressure;
extern std::vector<double> JctBoundaryTemperatures;
// Junction loss factors by pipe end, 1-based by pipe index; stored by SetJctPipeLossFactors and
// cleared by SizeJctSolverArrays only (a junction without factors stores nothing into cleared lists).
extern std::vector<float> KInAtUpstreamEnd, KOutAtUpstreamEnd, KInAtDownstreamEnd, KOutAtDownstreamEnd;
// The model has junctions whose state is checked after a solution.
extern bool HasSpecialStateJcts;

// Sizes the junction and pipe-end arrays to the model, cleared.
void SizeJctSolverArrays();
void SetJctSpecificData(bool forceUpdate);
// Loss factors, set pressure drops, loss curves and discharge resistances of one junction, or of
// every junction for an index below 1. full False recomputes only what depends on the pipe areas
// (after a change of pipe sizes or junction design values).
void SetJctLossData(std::int16_t jctIndex, bool full);
// Converts a junction's pressure-drop curve (loss type 3) again, for the pipe densities of the
// moment; false when the junction has no such curve.
bool RefreshJctPressureCurve(std::int16_t jctIndex);
void UpdateJctSolverData();
void SetJctCurveFitSolverConstants(std::int16_t jctIndex, std::int16_t lossType, std::int16_t flowType,
                                   const std::string& flowUnits, std::int16_t pressureType,
                                   const std::string& pressureUnits, const std::array<float, 5>& constants);
void SetJctPipeLossFactors(std::int16_t jctIndex);
// The same for a junction at hand.
void SetJctPipeLossFactors(const CJctCommon& jct);
bool IsControlledPump(std::int16_t jctIndex, bool pressureOnly);

}  // namespace SOLVMOD

// ---- matrix library ----
#include "platform/matrix/MatrixLib.h"

namespace SOLVMOD {

// The matrix library of matrix method 0, created with the program.
extern matrixlib::MatrixLib MatrixLib;

}  // namespace SOLVMOD

// ---- steady solution: leg resistances, pressure equations, flow iteration ----
namespace GaussElimMod {
class DenseMatrix;
}

namespace SOLVMOD {

// Number of unknown junction pressures and the junction index of each equation (1-based).
extern std::int16_t MatrixSize;
extern std::vector<std::int16_t> EqnJct;
// Iteration totals of the run, reset by the initialization.
extern std::int32_t TotalPressureIterations, TotalEnergyIterations, TotalFlowIterations;
// Set to end a solution quietly (relaxation cannot be lowered further in an optimization).
extern bool SolveAbandoned;
// The relaxation and relative tolerance last lowered automatically (0 when never).
extern float LoweredFlowRelaxation, LoweredFlowRelTolerance;

// Upstream junction in first and downstream in second; swapped when there is no upstream one.
void GetPipeEndJcts(std::int16_t pipeIndex, std::int16_t& first, std::int16_t& second);
// 1 or 2 when the pipe is the junction's first or second pipe, else 0.
std::int16_t GetPipeSlotAtJct(std::int16_t jctIndex, std::int16_t pipeIndex);
// The resistance (psi per (lbm/s)^2) of a pipe's friction and added losses at a mass flow.
double CalcPipeResistance(std::int16_t pipeIndex, double massFlow);
// The junction types in the model (types 0 to 63, by bit), with the leg build and the count of
// junctions they were found for; other types are looked for out of line.
struct PresentJunctionTypes {
  std::uint32_t generation = 0;
  std::int16_t junctions = -1;
  std::uint64_t mask = 0;
};
extern PresentJunctionTypes PresentTypes;
// The types found afresh when the legs or the junctions changed, and the types beyond the mask.
bool ModelHasJunctionTypeLookup(std::int16_t type);
// True when a junction of the type is in the model; looked for once per leg build, as junction
// types do not change within a solution. Inline: the passes of a solution ask it many times.
inline bool ModelHasJunctionType(std::int16_t type) {
  if (PresentTypes.junctions == GLOBAL::NumJcts && PresentTypes.generation == LegBuildGeneration && type >= 0 &&
      type < 64) {
    return ((PresentTypes.mask >> type) & 1u) != 0;
  }
  return ModelHasJunctionTypeLookup(type);
}
// RLeg and the added tee pressure of every leg at the present flows. With flowExponents given,
// also each leg's d ln RLeg / d ln |q| where every part of it has a friction law and end losses
// known in closed form (index = leg; not a number where a part has none).
void CalcLegResistances(bool useStoredPipeResistances, std::vector<double>* flowExponents = nullptr);
// The resistances of the legs listed at their present flows, costed as CalcLegResistances does,
// without changing the legs.
void CostLegsAtTheirFlows(const std::vector<std::int16_t>& legs, std::vector<double>& resistances);
// CalcLegResistances(false, flowExponents) with each variable leg (type 0) costed at flows[l]
// instead of its own flow and every other leg at its own, while the pipes' costing values are
// held and every pipe of a leg is costed from them alone (ends without loss); false, with nothing
// costed, otherwise (a junction's loss may follow the flows in the neighbouring legs).
bool CalcLegResistancesAtFlows(const std::vector<double>& flows, std::vector<double>* flowExponents);
// LegDP_Hydro of every leg: the static pressure gained from the first to the last junction.
void CalcLegHydrostaticPressures();
// Pressures of the junctions at the ends of known-flow legs, pipe end pressures and pipe
// resistances, walking every leg (legIndex 0) or one leg in the direction of its flow.
void CalcPressuresThroughLegs(std::int16_t legIndex, bool setPipeResistances, bool keepStatuses,
                              bool stopBeforeEndJct, float& endDrop);
// Gathers what the walk of CalcPressuresThroughLegs reads of the pipes' ends for the present
// legs (the walk gathers it itself after the legs are built again). Where the set-up built the
// legs again (legsRebuilt) and the build kept its generation, the lists of that generation stand:
// the build's make-up holds everything they read of the model, the branches' elevations at
// every pipe among it.
void GatherLegWalkLists(bool legsRebuilt);
bool IsPressureKnownAtLegEnd(std::int16_t legIndex, std::int16_t jctIndex);
bool IsFlowSetJct(std::int16_t jctIndex);
// OutputFlowPipe of the pipes of one leg, or of every leg for 0.
void SetPipeFlowsFromLegs(std::int16_t legIndex);
// Clears the pump rises of one leg, or of every leg for -1.
void ClearLegPumpPressures(std::int16_t legIndex);
// The legs whose flows the costing of the legs listed reads (CostLegsAtTheirFlows): those legs and
// every leg at a junction where one of their pipes ends, whose loss may follow the flows through
// it (a tee, a curve); each once, in no set order.
void LegsReadByCostingOf(const std::vector<std::int16_t>& legs, std::vector<std::int16_t>& read);
// The bit of a junction type in a mask of types (JunctionsOfTypes).
constexpr std::uint32_t JunctionTypeBit(std::int16_t type) {
  return type >= 0 && type < 32 ? std::uint32_t{1} << type : 0u;
}
// Whether a junction type is in a mask of types: its bit tested at the type's place, and no type
// outside 0 to 31 in it.
constexpr bool JunctionTypeIn(std::uint32_t mask, std::int16_t type) {
  const auto kind = static_cast<std::uint16_t>(type);
  return kind < 32 && ((mask >> kind) & 1u) != 0;
}
// The junctions whose type is in the mask (JunctionTypeBit), in list order; found once per leg
// build, as ModelHasJunctionType is: for the passes of a solution only.
const std::vector<std::int16_t>& JunctionsOfTypes(std::uint32_t typeMask);
// OutputFlowPipe, as SetPipeFlowsFromLegs(0) gives it, of the pipes of every leg that holds a pipe
// of one of the junctions listed.
void SetPipeFlowsOfLegsAtJunctions(const std::vector<std::int16_t>& jcts);

// Numbers the unknown junction pressures.
void AssignJunctionEquations();
// Net mass inflow of each equation's junction at the present pressures (b is 1-based).
void BuildFlowImbalance(std::vector<double>& b);
// The derivatives of the net inflows by the unknown pressures.
void BuildJacobianDiagonal(GaussElimMod::DenseMatrix& a);
void AddJacobianCouplings(GaussElimMod::DenseMatrix& a);
// The same matrix straight into the matrix library: the pattern once per leg build, the values
// on every pressure iteration. False when the library refuses the pattern or a value.
bool AnalyseJacobianPattern(matrixlib::MatrixLib& lib);
bool AssembleJacobian(matrixlib::MatrixLib& lib);
// The flow imbalance and the matrix together, reading each leg once (false as AssembleJacobian).
// sameFlowPass: a later pressure iteration of one flow pass, in which only the unknown pressures
// have changed since the last assembly.
bool AssemblePressureEquations(matrixlib::MatrixLib& lib, std::vector<double>& b, bool sameFlowPass = false);
// Starts the pressure loop of a flow pass: the junctions' pressures are the solution's own from
// here.
void StartPressureLoop();
// The velocity of the default leg flow guess, ft/s.
inline constexpr double kDefaultGuessVelocity = 5.0;
// Applies the relaxed corrections x (1-based) and tests pressure convergence. Within a pressure
// loop the corrected pressures are held in the equations' own list; the junctions take them when
// the loop converges or reaches its iteration limit, when the run is stopped, and before anything
// that reads them (WriteBackJunctionPressures).
void UpdateJunctionPressures(const std::vector<double>& x, bool& pressureConverged, std::int32_t pressureIter,
                             std::int32_t flowPass, bool display);
// Gives the junctions the pressures the pressure loop holds for them, if they have not had them.
void WriteBackJunctionPressures();
// Whether a test of tolerance type tolType (0 absolute, 1 relative, 2 either, 3 both) is met by
// its absolute and relative parts; otherType answers for any other type.
inline bool ToleranceTypeMet(std::int16_t tolType, bool absPassed, bool relPassed, bool otherType) {
  switch (tolType) {
    case 0: return absPassed;
    case 1: return relPassed;
    case 2: return absPassed || relPassed;
    case 3: return absPassed && relPassed;
    default: return otherType;
  }
}

// The flow the end pressures of a leg drive through it.
double CalcLegFlowFromPressures(std::int16_t legIndex);
void CheckFlowConvergence(bool& flowConverged, std::int32_t flowPass, bool display, bool relaxationDisplay);
// Whether CheckFlowConvergence takes its AVX2 copy, as wanted where the processor has AVX2 (the
// plain copy otherwise); true when it does.
bool TakeAvx2FlowCheck(bool wanted);
void LowerRelaxationAutomatically(float largestAbsChange, float largestRelChange, bool display);
// The Solution Progress window's flow criteria with a lowered relative tolerance, and its
// relaxation shown as "Automatic: " and the lowering message.
void ShowFlowCriteria(float relativeTolerance);
void ShowLoweredRelaxation(const std::string& message);
void SetDependentLegFlows();
// The flows of the dependent legs listed (marked not done, in leg order), each taken from the leg
// at its active control valve or pressure-controlling pump once that leg has its flow.
void TakeDependentLegFlows(const std::vector<std::int16_t>& dependent);
void UpdateVolumeBalanceFlows();

// Starting pressures and flows of a run; failures through RunStatus (-5).
void InitializeModel(bool display);
void ResolveKnownFlowLegs();
// Makes the next ResolveKnownFlowLegs look at every leg, as after the leg types are set afresh.
void ForgetResolvedLegTypes();
void SetInitialLegFlowsAndPumpRises();
bool AnyPumpFixedFlowOrControlling();
// True for an end junction of a static chain hanging from an isolated pressure boundary.
bool IsIsolatedPressureEndJct(std::int16_t jctIndex);
// Deposition velocity (ft/s) of a settling slurry in the pipe: the fluid's own value when given,
// else from the pipe's slurry results; 0 for a fluid without solids.
float GetSlurryDepositionVelocity(std::int16_t pipeIndex);
// True when a variable leg has no resistance (its flow cannot be found); the user is told which.
bool CheckZeroFrictionLegs();
// The same test without telling anyone.
bool HasZeroFrictionLegs();
// The pipes of every leg in one list, in the legs' own order, signed by direction, only pipes that
// exist: leg l's are the list's [first[l], first[l + 1]) for l in 1..NumLegs. Valid until the legs
// or pipes change; for a pass over the legs that asks for its pipes' lines ahead.
const std::int16_t* LegPipeList(const std::size_t*& first);

// The loss resistance (psi per (lbm/s)^2) of a junction for the flow in one of its pipes
// (positive from the pipe's upstream end), with its loss factor K in k.
double GetJctLossFactor(std::int16_t jctIndex, std::int16_t pipeIndex, double massFlow, double pressureValue,
                        std::int32_t timeStep, float& k);
// True when the junction is a valve or component whose loss model is a constant K (loss types 0
// and 1) and whose design factor is not negative: in a Newtonian fluid of constant properties
// without the non-Newtonian correction of K factors, its loss at a pipe end (GetJctLossFactor)
// is then the same at every flow of one sign, and never a gain.
bool JctLossModelFollowsFlowSign(std::int16_t jctIndex);
// K of the junction's loss model (constant, K curve or pressure-drop polynomial).
float GetJctLossModelK(std::int16_t jctIndex, std::int16_t lossType, std::int16_t flowType, double massFlow,
                       std::int16_t refPipe, double area);
float GetJctLossCurveVariable(std::int16_t jctIndex, std::int16_t pipeIndex, std::int16_t flowType, double massFlow,
                              double area);
float EvalJctKCurve(std::int16_t jctIndex, double x);
float EvalJctDeltaPPolynomial(std::int16_t jctIndex, double x);

// Pressure rise (psi) of a pump junction at a mass flow from its working curve; speed 0 or less
// means the pump's own speed.
float GetPumpHeadRise(std::int16_t jctIndex, double massFlow, bool curveOnly, bool uncorrected, float speed,
                      bool allowNegative);
// GetPumpHeadRise(jctIndex, massFlow, false, false, 0.0f, false), with the pump's density, where
// given, as the pump's GetDensity gives it now.
float GetPumpHeadRiseAtDensity(std::int16_t jctIndex, double massFlow, const double* density);
// The same rise of the junction jct at jctIndex, whose pump is pump (null when it is none).
float GetPumpHeadRiseAtDensity(const CJctCommon& jct, std::int16_t jctIndex, CJctPump* pump, double massFlow,
                               const double* density);
// PumpDPArray and JetPumpDPArray of every leg from the pumps in it at the leg's flow.
void AddPumpRisesToLegs();
// The pump junctions of the model in index order, gathered once per leg build (as
// ModelHasJunctionType finds the types).
const std::vector<std::int16_t>& PumpJunctions();
// True when each pump of the model is in a leg, and no two are in the same one.
bool EveryPumpInALegOfItsOwn();

}  // namespace SOLVMOD

// ---- vapor pressure data ----
namespace SOLVMOD {

// True when vapor pressure data exist for a fluid of the model's fluid list (by its index).
bool IsVaporPressureAvailable(std::int16_t fluidIndex);
// Heat-transfer models: the density of every tank that balances its energy, from its fluid at
// the tank's temperature (the system density when density is held constant).
void SetReservoirDensities(std::int16_t unused);
// Heat-transfer models: the vapor pressure at both ends of every pipe from the temperatures
// there, by the source of the pipe's fluid.
void UpdatePipeVaporPressures();

}  // namespace SOLVMOD

// ---- energy balance, temperatures along legs, heat exchangers and pump heating ----
#include <array>

namespace SOLVMOD {

// The largest temperature changes of the last energy iteration (Rankine degrees and relative)
// with the numbers of their junctions (0 when none).
extern float EnergyMaxAbsChange, EnergyMaxRelChange;
extern std::int16_t EnergyMaxAbsJct, EnergyMaxRelJct;

// One energy iteration: temperatures along the legs, pipe properties, junction mixing and the
// temperature convergence test by the solution control's temperature tolerance kind.
void DoEnergyIteration(bool& converged, bool notRead, std::int32_t energyIter, std::int32_t flowPass);
// The enthalpy balance of the streams entering each junction.
void MixJunctionTemperatures();
// deg. R of an enthalpy (Btu/lbm) at a pressure (psia) for a fluid of the fluid list.
float TemperatureFromEnthalpy(float enthalpy, double pressure, std::int16_t fluidIndex);
// Chempak property outCode of the state at the pressure where property inCode has the value
// (1 temperature, 3 enthalpy).
double GetChempakPropertyFromState(std::int16_t outCode, std::int16_t inCode, double pressure, double value);
double SolveChempakTemperature(std::int16_t propCode, double value, double pressure);
// Fluid-side convection coefficient (Btu/hr-ft2-R) times the pipe's heat-transfer design factor;
// -1 when the fluid-side layer is not applied.
float CalcFluidConvectionCoefficient(std::int16_t pipeIndex, double flow, double bulkTemperature);
// Laminar 3.66 k/D, turbulent a Re^b Pr^n k/D, interpolated in Re between the system limits.
float CalcInternalConvectionCoef(double re, double mu, double cp, double k, double d, double n, double b, double a);
// False (after its message) when applied heat has nothing to remove it in a closed loop.
bool CheckClosedLoopHeatBalance();

// Temperatures along every leg in the direction of flow.
void CalcLegTemperatures(bool running);
// Outlet temperature of a pipe of heat-transfer model 2, 3 or 4 from its inlet-end temperature;
// fills the wall profile.
double CalcPipeOutletTemperature(std::int16_t pipeIndex);
// Overall coefficient U (Btu/hr-ft2-R, on the inner surface) and the layer temperatures (0 the
// fluid, 1..5 the outer surfaces of the applied layers, -1 where not applied, 6 the ambient).
void CalcPipeWallProfile(std::int16_t pipeIndex, double massFlow, double fluidTemperature, double ambientTemperature,
                         std::array<double, 7>& profile, double& u);
// Outlet temperature of one heat exchanger (flow and inlet temperature given) or, for 0, of every
// heat exchanger from its pipes; stores HeatRateSolver.
void CalcHeatExchangerOutletTemp(std::int16_t jctIndex, double flow, double& inletTemperature,
                                 double& outletTemperature);
float GetHeatExchangerEffectiveness(std::int16_t type, double ntu, double c1, double c2, double& cMax, double& cMin);
void CalcPumpOutletTemperature(std::int16_t jctIndex, double massFlow, double inletTemperature,
                               double& outletTemperature, bool running);
// Second-stream data of thermally linked heat exchangers.
void SetLinkedHeatExchangerData();

// Fluid power a pump adds, Btu/s.
double GetPumpFluidPower(std::int16_t jctIndex, bool refreshPressures);
// Speed ratio of a pump in the solution (0 when it is off, 1 without a configuration); a
// controlling pump runs at the speed its control demands.
float GetPumpSpeedRatio(std::int16_t jctIndex);
// The speed ratio at which a controlling pump gives the rise its control demands, found on the
// affinity law from the pump's present flow.
float SolveControlledPumpSpeed(std::int16_t jctIndex);
// The stagnation pressure (psia) on a pump's suction side (its junction's) and on its discharge
// side (the discharge pipe's inlet), after the walk along that side's leg; 0 for a non-pump.
double GetPumpSuctionPressure(std::int16_t jctIndex);
double GetPumpDischargePressure(std::int16_t jctIndex);
// A fixed-flow pump heats the fluid (thermal percentage above 0).
bool HasHeatingFixedFlowPump();
// Mode 3: the first fluid of the list that is a Chempak fluid or mixture, else 0; other modes: 1
// when fluid 1 is one, else 0.
std::int16_t FindFirstFluidOfType2or3();
// An assigned flow, reservoir, assigned pressure, spray or exit junction.
bool IsBoundaryJct(std::int16_t jctIndex);
// The flow (lbm/s) at which a pump's polynomial head curve first reaches zero head; 0 for a
// junction that is no curve pump or whose curve has no such flow.
double GetPumpCurveRunoutFlow(std::int16_t jctIndex);

// Head, flow and efficiency factors of every pump (jct 0) or one pump for viscosity or slurry:
// flowSetOnly treats only fixed-flow and flow-controlled pumps; a negative flow means the flow of
// the leg of the pump's pipe 1; fromNetwork takes the head the network demands; speed 0 or less
// means the pump's own.
void ApplyPumpCorrections(bool flowSetOnly, std::int16_t jctIndex, double flow, bool fromNetwork, float speed,
                          bool reportWarnings);

// Darcy friction factor of a settling slurry in the pipe at a mass flow, before the pipe's design
// factor; fills the pipe's slurry outputs (deposition velocities, V50, gradients).
// The viscosity model in force for a pipe (the system's with constant properties, else the
// pipe's own): 0 Newtonian ... 5 settling slurry, 6 scale-up.
std::int16_t GetPipeViscosityModel(std::int16_t pipeIndex);
float CalcPipeSettlingSlurry(std::int16_t pipeIndex, double massFlow);
// False (after its message) when the solids data the slurry calculations or pump deratings need
// are missing.
bool CheckSlurryData();

}  // namespace SOLVMOD

// ---- run progress: the Solution Progress window, pause and cancel, iteration history ----
class IterateForm;

namespace SOLVMOD {

// One entry of the iteration history: kind "P" pressure iteration, "F" flow pass, "T" energy
// iteration, "C" concentration.
struct IterationHistoryRecord {
  char Kind = ' ';
  std::int32_t FlowIter = 0;
  std::int32_t EnergyIter = 0;
  std::int32_t EnergyIterInPass = 0;
  std::int32_t PressureIter = 0;
  std::int32_t PressureIterInPass = 0;
  float MaxRelChange = 0.0f;
  std::int16_t MaxRelPipe = 0;
  std::int16_t MaxRelJct = 0;
  float MaxAbsChange = 0.0f;
  std::int16_t MaxAbsPipe = 0;
  std::int16_t MaxAbsJct = 0;
};
inline constexpr std::int32_t kIterationHistorySize = 10000;
// Records 1..10000 (slot 0 unused) while a run started by StartSolver lasts; empty otherwise.
extern std::vector<IterationHistoryRecord> IterationHistory;
// Index of the last record written (0 none); wraps to 1 after 10000.
extern std::int32_t HistoryIndex;
// Appends a record when the solution control keeps the history: the new index wraps after
// 10000, and the fields the kind does not set are copied from the previous record.
IterationHistoryRecord* NewHistoryRecord(char kind);

// The Solution Progress window of the present run; null when no run shows one.
extern IterateForm* ProgressForm;
// Start of the run clock (seconds since midnight), moved forward by pauses.
extern double RunStartTime;
// The cancelled state of the last run's progress window, kept for the batch driver.
extern bool RunCancelled;
// The date and time the last run started, as text for the reports.
extern std::string RunDateTime;
// The results shown come from a scenario's archive rather than from a run.
extern bool ResultsFromArchive;

// Lets window events run, holds the run while the progress window is paused (the run clock is
// moved on by the pause) and ends the run with status -3 when it was cancelled: true then.
bool CheckUserCancel();
// Writes the counts and largest changes of the iterations into the progress window.
void UpdateIterationDisplay(std::int32_t pressureIter, std::int32_t energyIter, std::int32_t flowIter,
                            float pressureAbs, float tempAbs, float flowAbs, float pressureRel, float tempRel,
                            float flowRel);
// The convergence criteria, iteration limit, relaxation and optimization settings of the run.
void ShowConvergenceCriteria();
// The relaxation text of the progress window ("Automatic" or the fixed values), and its display
// when it differs from the one shown.
std::string RelaxationText();
void ShowRelaxation();
// Forgets the changes shown by the last run.
void ResetProgressDisplay();
// The display, pause and cancel poll and history record of one pressure iteration k of flow
// pass flowPass (largest changes with their junction indexes) and of one flow pass (largest
// changes with their leg indexes; the history records the numbers of the legs' first pipes). True
// when the run was cancelled.
bool ShowPressureIteration(std::int32_t k, std::int32_t flowPass, float largestAbs, std::int16_t absJct,
                           float largestRel, std::int16_t relJct);
bool ShowFlowPass(std::int32_t flowPass, float largestAbs, std::int16_t absLeg, float largestRel,
                  std::int16_t relLeg);
// The same for one energy iteration of a flow pass (largest temperature changes with the numbers
// of their junctions, 0 when none).
bool ShowEnergyIteration(std::int32_t energyIter, std::int32_t flowPass, float largestAbs, std::int16_t absJctNumber,
                         float largestRel, std::int16_t relJctNumber);

}  // namespace SOLVMOD

// ---- tee and wye losses ----
namespace SOLVMOD {

// One evaluation of a tee or wye: pipes A, B and C (positions 0, 1, 2) with the magnitudes of
// their flows (lbm/s) and the signs (+1 entering the junction, -1 leaving, 0 no flow). The
// correlations may raise small flows in this copy; the pipes and legs keep theirs.
struct TeeFlows {
  std::array<std::int16_t, 3> Pipe{};
  std::array<double, 3> Flow{};
  std::array<int, 3> Sign{};
};

// K of a tee or wye for the flow in one of its pipes, referred to that pipe's velocity; may be
// negative while all three pipes flow. Time step -1 reads the present leg flows.
float GetTeeLossFactor(std::int16_t jctIndex, std::int16_t pipeIndex, std::int32_t timeStep);
// 1 to 6 by the directions of the three flows, 0 for none of the patterns.
std::int16_t GetTeeFlowPattern(const TeeFlows& flows);
float GetSharpTeeLossFactor(TeeFlows& flows, std::int16_t pattern, std::int16_t jctIndex, std::int16_t pipeIndex,
                            float angle);
float GetRoundedTeeLossFactor(TeeFlows& flows, std::int16_t pattern, std::int16_t jctIndex, std::int16_t pipeIndex,
                              float angle);
float GetAreaChangeTeeLossFactor(TeeFlows& flows, std::int16_t pattern, std::int16_t jctIndex,
                                 std::int16_t pipeIndex, float angle);
float GetSymmetricWyeLossFactor(TeeFlows& flows, std::int16_t pattern, std::int16_t jctIndex, std::int16_t pipeIndex,
                                float angle);

}  // namespace SOLVMOD

// ---- curve resistances and static set pressures ----
namespace SOLVMOD {

// K of a relief valve whose loss type is 5 from its Cv table (pressure drop against Cv) at a mass
// flow; 0 for other junctions or loss types, 10^9 without a usable table.
float GetReliefValveVariableCvK(std::int16_t jctIndex, std::int16_t lossType, double massFlow, std::int16_t refPipe,
                                double area);

// RSpray (and MDotSpray) of sprays with a resistance curve and of open inline-exit relief valves
// with a variable Cv, at the present flows; -1 where no resistance can be formed.
void UpdateCurveResistances();
// PrSet of control valves whose set pressure is static, from the present flows; with output also
// the stagnation pressures of those valves, of static assigned pressures and of controlling pumps.
void ApplyStaticSetPressures(bool output);
// An open internal relief valve with a variable Cv: its loss stays out of the leg resistance.
bool IsOpenVariableCvReliefValve(std::int16_t jctIndex);
// ApplyStaticSetPressures within a solution: only the junctions of the types that have a static
// set pressure are looked at, found once per leg build (JunctionsOfTypes).
void ApplyStaticSetPressuresOfSolution(bool output);

}  // namespace SOLVMOD

// ---- special junction states and run warnings ----
namespace SOLVMOD {

// The warning lines of the run, 1-based (slot 0 unused); NumRunWarnings counts them.
extern std::vector<std::string> RunWarnings;
void AddRunWarning(const std::string& line);
void ClearRunWarnings();
// Extended-time start, stop and step of the run, seconds.
extern float TransientStartTime, TransientStopTime, TransientTimeStep;

// After a converged solution: moves control, relief and check valves and controlled pumps to
// the state the solution calls for. True when no state changed. mode 4 is a later time step of
// an extended-time run; timeIndex gives the time StartTime + timeIndex x TimeStep.
bool CheckSpecialJunctionStates(std::int16_t mode, std::int32_t timeIndex);
// side 1 inlet or 2 outlet and the failure code of a control valve that lost control, with the
// fully open pressure drop less the present one in excessDrop.
bool CheckControlValveLostControl(std::int16_t jctIndex, std::int16_t& side, std::int16_t& code, double& excessDrop);
std::int16_t FindWorstControlValve();
bool ControlValveRegainsControl(std::int16_t jctIndex, float time);
// pressure returns the acting difference in the valve's crack pressure units.
bool ReliefValveStateChanged(std::int16_t jctIndex, float& pressure);
bool CheckValveStateChanged(std::int16_t jctIndex);
float CalcControlValveValue(std::int16_t jctIndex);
float GetPRVPressureDrop(std::int16_t jctIndex);
float GetReliefValveDeltaP(std::int16_t jctIndex, double unused, bool recompute);
bool IsJctOpen(std::int16_t jctIndex);
// The set pressure of a pressure control valve less the pressure the rest of its leg gives.
float GetControlValveRise(std::int16_t jctIndex, std::int16_t legIndex);
// The pressure rise a pressure-controlled pump must give so that its leg meets the control
// pressure (at the dynamic pressure of the flow in its pipe 2); 0 for a junction that is no pump.
double GetPumpControlRise(std::int16_t jctIndex, std::int16_t legIndex);
// The elevation pressure changes of a leg's pipes from one signed pipe through another (the last
// pipe when one is not in the leg), with a tank's head where the last pipe ends below its surface.
float SumPipeElevationPressures(std::int16_t legIndex, std::int16_t fromPipe, std::int16_t toPipe);
// The pressure difference the network imposes across a pump or flow control valve (psi).
float GetRequiredPressureChange(std::int16_t jctIndex, bool withElevation);

// The event message line "<type> Junction <number and name> <text> at Time: <t> seconds".
std::string FormatTransientMessage(std::int16_t jctIndex, float time, const std::string& text);
// The messages held by all junctions together.
std::int32_t CountJctTransientMessages();

}  // namespace SOLVMOD

// ---- pressures along legs without flow ----
namespace SOLVMOD {

// Pressures and temperatures of the closed and static legs by statics from their known ends.
void CalcClosedLegPressures();
// Walks one leg from startJct: fromEnd 1 along its first pipe, 2 along its last; done is True
// when the walk completed the leg.
void CalcPressuresAlongLeg(std::int16_t legIndex, std::int16_t startJct, std::int16_t fromEnd, bool& done);

}  // namespace SOLVMOD

// ---- transient data and junction events ----
class CRawDataSet;

namespace SOLVMOD {

// Transient tables may be read beyond their ends (the general preference, set at run set-up).
extern bool ExtrapolateTransientData;

// The junction's value at a time from its transient table (its steady value without one, or
// before its event started). valueKind 0 turns a volumetric table into mass flow, controlKind 0
// a head table into pressure; absolute uses fraction tables as they stand.
float GetJctTransientValue(std::int16_t jctIndex, float time, float steadyValue, std::int16_t valueKind,
                           std::int16_t controlKind, bool standardGravity, bool kData, bool absolute);
// The time folded into a repeating table.
float WrapRepeatedTransientTime(float time, const CRawDataSet& table);
double ConvertTransientTableValue(double value, std::int16_t valueKind, std::int16_t controlKind,
                                  bool standardGravity, double rho, double base);
// 0 >, 1 >=, 2 =, 3 <=, 4 <, 5 equal when both are rounded to whole numbers.
bool CompareEventValue(double current, double value, std::int16_t op);
// The watched quantity of a junction's event (0 first, 1 second) in the latest solution.
double GetEventCurrentValue(std::int16_t jctIndex, std::int16_t event, float time);
// Checks the due event of every junction at a time step and starts those that fire.
void CheckJunctionEvents(float time);
void CheckJctEvent(std::int16_t jctIndex, std::int16_t eventNumber, float time);
// The table time at which table 0 or 1 holds the junction's present value.
float GetEventTableStartTime(std::int16_t jctIndex, std::int16_t table);

}  // namespace SOLVMOD

// ---- tank levels and boundary values over extended time ----
namespace SOLVMOD {

// Reservoirs with a variable level or pressure (set up for an extended-time run).
extern std::int16_t NumVariableReservoirs;

// After a solved step: reservoirs that are not reference pressures take the level or surface
// pressure the solution implies (jctIndex 0 or less: all). Failures set RunStatus -37 or -38.
void UpdateTankLevelsAfterStep(std::int16_t jctIndex);
// Brings reservoirs and tanks to the next time; the marks are raised, never cleared.
void UpdateReservoirsAtTime(std::int16_t jctIndex, float time, std::int32_t step, float nextTime,
                            bool& levelsChanged, bool& pressuresChanged, bool& statesChanged, std::int32_t stepLimit);
// A tank's volume change (ft3) and level change (ft) over one step from the latest solution;
// with reopenPipes, pipes the falling level uncovers are closed and covered ones reopened.
void GetTankLevelChange(std::int16_t jctIndex, double& volumeChange, double& levelChange, bool& statesChanged,
                        bool reopenPipes);
// The correction of tank levels within a step for the iterating difference methods.
void CorrectTankLevelsInStep(std::int16_t jctIndex);

// Prepares the solution of the next time step after the solution at time (step number step):
// boundary values from their tables, valve states, tanks; then rebuilds what the changes need.
void UpdateSpecialStatesAtTime(float time, std::int32_t step, std::int16_t jctIndex);
void ResetDependentLegTypes();
void ClearClosedByTexts();
// The flow of every variable and dependent leg from the present flow of its first pipe.
void SetLegFlowsFromPipes();

// The number of time steps after the first of the extended-time run (0 for a single step).
std::int32_t NumTransientSteps();
// Solves one time step of an extended-time run, with the tank levels the solution implies;
// False when the step failed (RunStatus tells why). The step's results stand until
// AdvanceExtendedTime brings the model to the next time: its events, boundary values and states.
bool SolveExtendedTimeStep(std::int32_t step, std::int16_t mode);
// The same with goal seek and control: from the step's first solution the search adjusts the
// applied variables until the goals (those with a table at the step's time) are met, then the
// tank levels follow the design found.
bool SolveGoalSeekTimeStep(std::int32_t step, std::int16_t mode);
// The tank levels at the end of a solved step (the iterating difference methods solve again
// until they settle); false when a solution failed.
bool SettleExtendedTimeStep(std::int32_t step);
void AdvanceExtendedTime(std::int32_t step);

}  // namespace SOLVMOD

// ---- events of an extended-time run ----
namespace SOLVMOD {

// True when every event's watched pipes and junctions exist and suit it; otherwise lists the
// problems (information window, or the batch log in a batch run) and returns False.
bool CheckEventObjects();

}  // namespace SOLVMOD

// ---- checks before a run ----
namespace SOLVMOD {

// The fluid data a heat-transfer model needs: false, after the problems were listed, when the
// run must not go on.
bool CheckHeatTransferFluidData();
// Junctions whose steady and initial extended-time input disagree are listed; RunStatus -22.
void CheckSteadyTransientConsistency();
// 0, or -35 after listing the pipes whose material, size or type is not in the connected
// databases (nothing is checked in batch mode).
std::int16_t CheckPipeMaterialsInDatabases();
// Pumps whose fitted head curve does not reach zero head are listed; true to run anyway (never
// in batch mode).
bool CheckPumpCurveFits();
// The optimization set-up of a run whose optimization level is 1 or more: an objective with
// cost items (else RunStatus -32 after saying so) and the pipe materials in the databases (else
// -35). True to go on; a run without optimization passes at once.
bool CheckOptimizationRunSetup();

}  // namespace SOLVMOD

// ---- flow-path checks and isolated pressures ----
namespace SOLVMOD {

// Pressure boundaries with one pipe from which no other boundary can be reached (1-based): the
// boundary, the junction where its static chain ends and the pressure (psia) found there.
extern std::int16_t NumIsolatedPressures;
extern std::vector<std::int16_t> IsolatedPressureJcts, IsolatedPressureEndJcts;
extern std::vector<double> IsolatedPressureValues;

// True when every flow-path check passes: no leg holds two internal relief valves, a closed loop
// with applied heat can lose it, and the slurry data are complete. Rebuilds the isolated
// pressure list, gives static chains leg type 5 and sets their end pressures.
bool CheckFlowPaths(bool show);
// The place of a junction in the isolated boundaries (list 1) or their chain ends (list 2); 0
// when it is not there.
std::int16_t FindIsolatedPressureJct(std::int16_t jctIndex, std::int16_t list);

}  // namespace SOLVMOD

// ---- run statistics of the general output ----
namespace SOLVMOD {

// Seconds the last run took (the run clock at its end) and the optimizer's solver calls in it.
extern float ExecutionSeconds;
extern std::int32_t OptimizationCalls;
// The user ended the optimization of the last run before it finished.
extern bool UserStoppedOptimization;
}  // namespace SOLVMOD

// ---- set flows and set-point pressures ----
namespace SOLVMOD {

// The flow (lbm/s, in the leg direction) that an end junction fixes for a leg, the later end
// overriding the earlier; a leg that no end fixes becomes a "Var" leg (type 0).
float GetLegSetFlow(std::int16_t legIndex);
// Every "Set" leg takes the flow its end junctions fix.
void SetSetLegFlows();
// Pressure rise (psi) of a jet pump from its supply pressure and the flow ratio of its suction
// leg to its supply flow; JetPumpDPArray of the legs of the jet pumps' discharge pipes.
float CalcJetPumpPressureRise(std::int16_t jctIndex);
void AddJetPumpRisesToLegs();
// The stagnation pressure of every controlling pressure-control valve and pressure-controlling
// pump is its set point.
void SetControlSetPointOutputs();
// Every control valve notes whether it failed or had to add pressure in the present solution,
// with the time (-1 for a steady solution).
void ReviewControlValveConditions(float currentTime);

}  // namespace SOLVMOD

// ---- junction solver data after design-variable changes ----
namespace SOLVMOD {

// Brings the solver data of the junctions goal seek marked dirty up to date (jctIndex below 1:
// all junctions) and rebuilds what the changes invalidate. resetConditions puts every junction's
// solver condition back to the user's and forces the full rebuild; noRebuild skips every rebuild
// but the resistances of sprays that switched.
void UpdateJunctionBoundaryData(std::int16_t jctIndex, bool resetConditions, bool noRebuild);
// A spray whose openings have no discharge area passes nothing: as a run is set up, one without a
// solver condition is closed, as a change of its area to zero between solutions closes it. Any
// other junction is left as it is.
void CloseSprayWithoutOpening(CJctCommon& jct);

}  // namespace SOLVMOD

// ---- flow path selection ----
namespace SOLVMOD {

// The Edit menu's Select Flow Path command: the selection grows to the flow paths of the selected
// pipes and junctions (mode 0 without the end junctions, 1 pipes only, 2 junctions only, 3 with
// the end junctions); the legs are rebuilt with closed marks ignored. True when the selection was
// rebuilt, and the caller redraws the workspace to show it.
bool SelectFlowPath(std::int16_t mode);
// Marks the pipes and junctions of one leg selected.
void SelectLegObjects(std::int16_t legIndex, std::int16_t mode);
// From an end junction of a leg, selects the legs that continue the flow path beyond it.
void SelectAlongFlowPath(std::int16_t legIndex, std::int16_t jctIndex, std::int16_t mode);

}  // namespace SOLVMOD

// ---- stored results read back into the solver ----
namespace SOLVMOD {

// Prepares the solver data of the active scenario as a run would, without solving: "" when the
// scenario has no stored results or every step succeeded, "- Model is not all defined", or the
// text of the step that failed. When a step fails on an error, its description goes to *cause.
std::string SetupSolverForUnarchive(std::string* cause = nullptr);
// Leg flows from the stored pipe flows, then the leg resistances, hydrostatic terms, pump rises,
// set pressures, heat exchangers and control valve states that follow from them.
void ReadArchiveDataIntoSolver();
// The curve resistances and pipe added losses (and the pipes' solids data) of the present model.
void RefreshPipeLossData();
void RefreshPipeThermalAndLossData();

}  // namespace SOLVMOD

// ---- reference pressures ----
namespace SOLVMOD {

// True when every leg whose flow is solved for reaches a defined pressure. Otherwise the
// junctions to blame are shown in the Reference Pressure Needed window (after unloading the
// progress window when asked; in a batch run they go to the batch log), shown becomes true, and
// the result is false.
bool CheckPressuresDefined(bool unloadProgress, bool& shown, bool systemCurve, bool afterSpecialChange);

}  // namespace SOLVMOD

// ---- results to initial guesses ----
namespace SOLVMOD {

// The solved pipe flows, junction pressures and temperatures become the initial guesses, in the
// flow and pressure kinds and units of the input preferences. Unless forced, the model is then
// saved (when the output control asks for it) or marked as changed.
void SetInitialGuessesFromResults(bool force);

}  // namespace SOLVMOD

// ---- batch runs ----
namespace SOLVMOD {

// True in a batch after its "EXPORT" entry: each model that runs is also written as a text report.
extern bool BatchExportMode;
// After a successful run of a batch in export mode: the Output window's text report, comma
// separated with quoted texts and without the junction loss table, beside the model with the last
// three characters of its path replaced by "TXT". A report that cannot be written is logged.
void WriteBatchExportReport();

}  // namespace SOLVMOD
