#pragma once
// SOLVMOD results: values of a solved model that the pipe and junction objects do not hold ready,
// worked out from the solved pipes around them. Everything is in the solver's base units (psia or
// psi, lbm/s, ft3/s, ft, ft2, deg. R, Btu/s); a value that cannot be given is a special result
// value (COMMON::GetSpecialValue) that passes every conversion unchanged.
#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// ---- pipe pressures ----------------------------------------------------------------------------
// Static pressure from a stagnation pressure at a mass flow through a flow area.
float StagnationToStaticPressure(double stagnationPressure, double massFlow, double area, double density);
// Pressure of a pipe, psia: 1 static at the inlet, 2 static at the outlet, 3 stagnation at the
// inlet, 4 stagnation at the outlet, 5 highest and 6 lowest static along the pipe; "No Solution"
// on an end without solution; 0 for any other location.
float GetPipePressureAt(std::int16_t pipeIndex, std::int16_t location);
// Pressure lost across the pipe's resistance, psi, with the sign of the flow.
float GetPipeResistancePressureDrop(std::int16_t pipeIndex);
// The resistance drop plus the pressure equal to the pipe's rise, psi.
float GetPipeStaticPressureDrop(std::int16_t pipeIndex);
// Submergence a pipe intake needs, ft (S = D (1 + 2.3 F)); -1 without gravity.
float GetRequiredSubmergence(double massFlow, double density, double idFeet);
// The unit in which the general output states pressure differences.
std::string GetPressureDropUnits();

// ---- junction pressures, losses and flows ----------------------------------------------------
bool JunctionHasNoLoss(std::int16_t jctIndex);
// The loss factor K of the tables, or "See Mult. Losses".
float GetJunctionOutputK(std::int16_t jctIndex);
// Stagnation pressure lost at the junction, psi, or a special value.
float GetJunctionStagPressureDrop(std::int16_t jctIndex);
// Net flow leaving the junction through its pipes: mode 0 ft3/s, 1 lbm/s; other modes 0.
double GetJunctionFlowBalance(std::int16_t jctIndex, std::int16_t mode);
// The net flow shown at the junction: the pipes' imbalance when it exceeds the run's tolerance,
// else the junction's own flow (or 0 with zeroWhenBalanced).
double GetJunctionNetFlow(std::int16_t jctIndex, std::int16_t mode, bool zeroWhenBalanced);
// Largest |mass flow| among the junction's pipes, from the live pipes (time step below 0) or the
// stored results of a step. With massFlag off the volumetric flow of that same pipe.
double GetJunctionLargestPipeFlow(std::int16_t jctIndex, bool massFlag, std::int32_t timeStep);
// Grade line at the junction, ft: 7 hydraulic inlet, 8 hydraulic outlet, 9 energy inlet, 10 energy
// outlet; a special pressure passes through.
float GetJunctionGradeLine(std::int16_t jctIndex, std::int16_t parameter);
// Highest minus lowest energy grade line over all junctions, ft.
float GetEnergyGradeLineRange();
float GetJunctionMeanDynamicPressure(std::int16_t jctIndex);
// Dynamic pressure on one side: 1 the inlet side, any other the outlet side.
float GetJunctionDynamicPressure(std::int16_t jctIndex, std::int16_t side);
// Restricted flow area of valves, check valves, orifices, screens and relief valves, ft2; 0 when
// the junction has none.
float GetJunctionRestrictedArea(std::int16_t jctIndex);
// Velocity of a mass flow through an area, ft/s; -0.15e30 (shown "N/A") without an area.
float GetVelocityThroughArea(double massFlow, double density, double area);
// Pressure of a junction, psia, or a special value: 1 static inlet, 2 static outlet, 3 stagnation
// inlet, 4 stagnation outlet, 5 and 6 the higher and lower of the two static end pressures.
float GetJunctionPressureAt(std::int16_t jctIndex, std::int16_t location);

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- temperatures, heat and energy -------------------------------------------------------------
namespace SOLVMOD {

// Temperature of a junction, deg. R: "Inlet", "Outlet" or "Accross" (outlet less inlet), any case;
// "No Solution" on a side without solution; 0 for any other text.
float GetJunctionTemperatureAt(std::int16_t jctIndex, const std::string& location);
// Log-mean temperature difference of a heat exchanger, deg. R; 0 where it has none.
float GetHeatExchangerLMTD(std::int16_t jctIndex);
// Flow-weighted temperature of the flows entering the junction, deg. R; 0 when none enters.
double GetJunctionInflowTemperature(std::int16_t jctIndex);
// Largest |m h| of the junction's pipes at their ends at the junction, Btu/s.
double GetJunctionLargestPipeEnergyFlow(std::int16_t jctIndex);
// Energy leaving the junction through its pipes less the energy arriving, Btu/s.
double GetJunctionEnergyBalance(std::int16_t jctIndex);
// Energy entering (direction +1) or leaving (-1) the system, Btu/s.
double GetSystemEnergyFlow(std::int16_t direction);
// Flow entering (+1) or leaving (-1) the system: lbm/s with flowRateFlag 1, ft3/s with 0.
double GetSystemFlowTotal(std::int16_t flowRateFlag, std::int16_t direction);
// Temperatures through the wall and insulation layers of pipes (pipe heat-transfer table
// parameters 2 to 20) in the given unit, at each pipe's index (all pipes for pipeIndex 0);
// "N/A" or "No Solution" where there is none.
void GetPipeWallTemperatures(std::vector<double>& values, std::int16_t parameter, const std::string& units,
                             std::int16_t pipeIndex);

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- pumps -------------------------------------------------------------------------------------
namespace SOLVMOD {

// Net positive suction head available at a pump, ft.
float GetPumpNPSHA(std::int16_t jctIndex);
// Net positive suction head the pump requires at its flow, solved impeller and speed, ft.
float GetPumpNPSHR(std::int16_t jctIndex);
// Runout flow at a speed ratio (below -1000: the pump's own), lbm/s; 1e30 without a runout.
float GetPumpRunoutFlow(std::int16_t jctIndex, float speedRatio);
// Whether the junction (or any junction for 0 or less) is a pump with viscosity correction, or
// with slurry derating in the settling slurry mode.
bool FindNextViscosityCorrectedPump(std::int16_t jctIndex);
bool AnyFixedFlowPump();
// Applies the viscosity and slurry corrections of every pump once more, so that their cautions
// reach the general warnings.
void ReapplyPumpCorrections();

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- slurry pipes ------------------------------------------------------------------------------
namespace SOLVMOD {

// Hazen-Williams coefficient matching a head loss (ft) at a mass flow; 0 without flow, "No
// Solution" for a head loss of 0 or less.
float GetPipeHazenWilliamsC(std::int16_t pipeIndex, double headLossFeet, double massFlow);
// Velocity at which the solids effect equals the clear-fluid friction, ft/s; stores the gradient
// there in the pipe's SLROutput_JmStandard.
float GetSlurryStandardVelocity(std::int16_t pipeIndex);
// Velocity at the minimum of the slurry gradient, ft/s; stores that minimum in SLROutput_ImMin.
float GetSlurryVelocityAtMinimumIm(std::int16_t pipeIndex);
// Settling velocity at the pipe's solids concentration, in the units of SLROutput_Vsm50; "N/A"
// without a deposition velocity or for the slurry method without the V50 model.
float GetSlurrySettlingVelocity(std::int16_t pipeIndex);

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- warning lines of the general output ---------------------------------------------------------
// Lines go to the Output window's warnings list (nothing happens while there is no Output window)
// and raise its warning level: "CAUTION" 2, "WARNING" and "ERROR" 3, "CRITICAL WARNING" 4.
namespace SOLVMOD {

enum class WarningWord { Caution, Warning, Error, CriticalWarning, Recommendation };

// An English text in the output language of a text group, its placeholders "xxxx", "yyyy",
// "zzzz" and "aaaa" replaced afterwards by the texts that are not empty.
std::string OutputText(int group, const std::string& english, const std::string& xx = std::string(),
                       const std::string& yy = std::string(), const std::string& zz = std::string(),
                       const std::string& aa = std::string());
// "***", the translated level word, "*** " and the message.
std::string WarningLine(WarningWord word, const std::string& message);
// Adds a line to the warnings list and raises the level to that of its word (Recommendation: no
// change).
void AddWarning(WarningWord word, const std::string& message);
// Adds a line as it stands, raising the level to `level`.
void AddWarningText(const std::string& text, std::int16_t level);
// A line of one blank when the list's last line is not blank.
void AddWarningSeparator();
// Raises the warning level.
void RaiseWarningLevel(std::int16_t level);
// A pipe or junction as a line names it: its number, then its name in parentheses unless the name
// is empty or (with hideDefault) the default name.
std::string WarningPipeName(std::int16_t pipeIndex, bool hideDefault);
std::string WarningJctName(std::int16_t jctIndex, bool hideDefault);
// True in an extended-time model.
bool IsExtendedTimeRun();

// The builders: each scans the results and adds one line per offending object.
void WarnCavitation();
void WarnVaporPressure();
void WarnFluidTemperatureRange();
void WarnTemperatureLimits();
void WarnFlowImbalance();
void WarnEnergyImbalance();
void WarnDensityChangeAtJunctions();
void WarnEffectiveReynolds();
void WarnDepositionVelocity();
void WarnNegativeJunctionFlow();
void WriteValveConstraintErrors();
void WarnReservoirIntakeAboveSurface();
void WarnLengthShorterThanRise();
void WarnPipeBelowTankBottom();
void WarnTransientDataExtrapolated();
void WarnRelaxationBelowTolerance();

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- result time series and their extremes -----------------------------------------------------
namespace SOLVMOD {

// A result over the stored output steps: Steps[k] is the k-th step visited (from the first step
// asked to the last, by the output frequency, counting down for a negative frequency) and
// Values[k][object] the object's value there (objects 1-based; slot 0 unused).
struct ResultSeries {
  std::vector<std::int32_t> Steps;
  std::vector<std::vector<double>> Values;
};

// The output steps from first to last (-1: step 0 and the run's last output step; a last step
// before the first becomes the first) by the output frequency.
std::vector<std::int32_t> GetOutputSteps(std::int32_t firstStep, std::int32_t lastStep);
// A pipe output parameter in base units (convert false) or the units named, over the steps, for
// one pipe or all pipes (pipeIndex 0 or less).
void GetPipeResultSeries(ResultSeries& series, std::int16_t parameter, const std::string& units,
                         std::int16_t pipeIndex, bool convert, std::int32_t firstStep, std::int32_t lastStep);
// The same for a junction output parameter (junctionIndex 0 or less: all junctions).
void GetJunctionResultSeries(ResultSeries& series, std::int16_t parameter, const std::string& units,
                             std::int16_t junctionIndex, bool convert, std::int32_t firstStep, std::int32_t lastStep);
// The same over a list of pumps, valves or reservoirs (entries 1 to count of the getter's list,
// the valve list signed as GetValveOutputValues takes it): for entry `entry` alone, or for every
// entry (entry 0 or less); the series' objects are the list's entries.
void GetPumpResultSeries(ResultSeries& series, std::int16_t count, const std::vector<std::int16_t>& pumps,
                         std::int16_t parameter, const std::string& units, std::int16_t entry, bool convert,
                         std::int32_t firstStep, std::int32_t lastStep);
void GetValveResultSeries(ResultSeries& series, std::int16_t count, const std::vector<std::int16_t>& valves,
                          std::int16_t parameter, const std::string& units, std::int16_t entry, bool convert,
                          std::int32_t firstStep, std::int32_t lastStep);
void GetReservoirResultSeries(ResultSeries& series, std::int16_t count, const std::vector<std::int16_t>& reservoirs,
                              std::int16_t parameter, const std::string& units, std::int16_t entry, bool convert,
                              std::int32_t firstStep, std::int32_t lastStep);
// The highest and lowest value of a series for one object (1 or more) or every object of the
// table kind (1 junctions, 2 pipes, 21 pumps, 22 heat exchangers, 23 valves, 26 reservoirs), with
// the time text of the first step at which each occurs.
void FindSeriesExtremes(const ResultSeries& series, std::int16_t tableKind, std::int16_t objectIndex, double& highest,
                        double& lowest, std::string& highestTime, std::string& lowestTime);
// " (" time text of the step, its unit, ")" after a line of an extended-time run.
std::string WarningTimeSuffix(const std::string& timeText);
// The time of an output step as a warning line names it: its time text and, unless times show as
// a clock, the output time unit.
std::string WarningStepTime(std::int32_t step);

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- result sources of the output tables ---------------------------------------------------------
#include <memory>

class CMSOutput;
class CTransientOutput;

namespace SOLVMOD {

// Row maps of the output tables that can show rows of several scenarios (kinds 1, 2, 12, 21,
// 22, 23, 26 and 27).
extern CMSOutput JunctionOutputRows, PipeOutputRows, PipeDesignOutputRows, PumpOutputRows,
    HeatExchangerOutputRows, ValveOutputRows, ReservoirOutputRows, SlurryOutputRows;
// The time-series outputs of the scenarios shown, 1 to NumMSTransientOutputs (slot 0 unused),
// with per entry the scenario number, the row colour and the entry whose file holds its data.
extern std::vector<std::unique_ptr<CTransientOutput>> MSTransientOutputs;
extern std::int16_t NumMSTransientOutputs;
extern std::vector<std::int16_t> MSOutputScenarioNumbers;
extern std::vector<std::int32_t> MSOutputScenarioColors;
extern std::vector<std::int16_t> MSOutputFileIndex;
// The current scenario's time-series output among the scenarios shown; null when it is not shown.
CTransientOutput* CurrentScenarioSeriesOutput();

// The row map of a table kind, or null.
CMSOutput* OutputRowsOfKind(std::int16_t tableKind);

// Row resolvers. displayMode -1: the table shows multi-scenario rows. On return objIndex above
// 0 names the live object to read; 0 means value holds the result in base units (possibly
// "N/A"); -1 means the row belongs to another scenario and the parameter has a text value only.
void ResolvePipeOutputRow(std::int16_t displayMode, std::int32_t row, std::int16_t parameter, std::int32_t timeStep,
                          bool timeSeries, std::int16_t& objIndex, double& value);
void ResolveJunctionOutputRow(std::int16_t displayMode, std::int32_t row, std::int16_t parameter,
                              std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex, double& value);
void ResolveSlurryOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                            std::int16_t parameter, std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex,
                            double& value);
void ResolvePumpOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                          std::int16_t parameter, std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex,
                          double& value);
void ResolveValveOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                           std::int16_t parameter, std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex,
                           double& value);
void ResolveHeatExchangerOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                                   std::int16_t parameter, std::int32_t timeStep, bool timeSeries,
                                   std::int16_t& objIndex, double& value);
void ResolveReservoirOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                               std::int16_t parameter, std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex,
                               double& value);
void ResolvePipeDesignOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                                std::int16_t parameter, std::int32_t timeStep, bool timeSeries, bool archive,
                                std::int16_t& objIndex, double& value, std::string& textValue);

// Position in the multi-scenario list of the current scenario's output; 0 when none.
std::int16_t FindCurrentScenarioOutput();
// The time-series index of an object number in the current output (n 0) or entry n; 0 when
// there is no such output.
std::int16_t GetTransientObjIndexFromTag(std::int16_t n, std::int32_t objectType, std::int16_t number);
// One stored value in base units (time step -1: the extreme over the run, maxMin 1 highest, 0
// lowest); 0 for an entry that does not exist.
double GetTransientOutputValue(std::int16_t n, std::int32_t objectType, std::int16_t objectIndex, std::int16_t parameter,
                               std::int32_t timeStep, std::int32_t maxMin);
// The stored value in base units of an object number of any scenario; "not stored" when the
// scenario's file or the object cannot be found.
double GetScenarioTransientValue(std::int16_t scenario, std::int32_t objectType, std::int16_t number,
                                 std::int16_t parameter, float time, std::int32_t timeStep);
// True when the results shown were read back into the solver from a scenario's stored results
// and the model has no junction pressure to solve for (every pressure is known).
bool HasResultsWithoutJctEquations();
// A stored whole-number state of a row's object (special conditions, model status); 0 without.
std::int16_t GetOutputRowStateCode(std::int16_t tableKind, std::int32_t row, std::int16_t parameter,
                                   std::int32_t timeStep);
// The row of a current-scenario object in its kind's row map; 0 when none.
std::int32_t GetOutputRowOfObject(std::int16_t tableKind, std::int16_t objIndex);
// Applies a row order chosen in the sort window (1-based: new row i is old row order[i]).
void ReorderOutputRows(std::int16_t tableKind, const std::vector<std::int16_t>& order);
// Closes and forgets the time-series outputs of the multi-scenario list and empties the row maps.
void ClearMSOutputs();
// Copies a scenario's time-series file beside the current model under a new name; the new name,
// or "" when the source does not exist.
std::string CopyFileToOutputFolder(const std::string& modelFileName, const std::string& sourcePath, bool deleteSource);

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- overall values of the general output ------------------------------------------------------
namespace SOLVMOD {

// Lines of the general output after a steady run (nothing in an extended-time run): total flow
// and energy into and out of the system, and the highest and lowest static pressure in the pipes
// and static temperature at the junctions.
void WriteFlowTotals();
void WriteEnergyFlowTotals();
void WritePressureExtremes();
void WriteTemperatureExtremes();

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- event messages of an extended-time run ------------------------------------------------------
namespace SOLVMOD {

// Fills the Output window's two event message lists (by junction number and by time) and adds
// their tabs to the general output's tab strip when there are messages.
void FillEventMessageLists();

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- values for the optimizer and the cost reports -----------------------------------------------
namespace SOLVMOD {

// The cost of a pipe (object kind 2) or junction (1) for a cost type: of the live objects for
// entry 0 or less, else as stored in entry n of the multi-scenario list; 0 when not available.
float GetObjectCost(std::int16_t entry, std::int16_t objectKind, std::int16_t objectIndex, std::int16_t costType,
                    std::int16_t pipeCostType);
// Pipe constraint values in the constraint's units at each pipe's index (all pipes for 0 or
// less); kind 11 is the smallest margin of static pressure above vapor pressure, every other
// kind "N/A".
void GetPipeConstraintValues(std::vector<double>& values, std::int16_t kind, const std::string& units,
                             std::int16_t pipeIndex);

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- text-valued output columns ----------------------------------------------------------------
namespace SOLVMOD {

// Row selection of the text fillers: a row of 1 or more that row only; -1 every row of the kind's
// row map; otherwise rows 1 to the given count (junctions: 1 to the number of junctions).
// Texts are written at the row positions of `texts` (grown as needed).
void GetJunctionTextOutput(std::vector<std::string>& texts, std::int16_t parameter, std::int32_t rows,
                           std::int32_t timeStep);
void GetPumpTextOutput(std::int32_t count, const std::vector<std::int16_t>& objects, std::vector<std::string>& texts,
                       std::int16_t parameter, std::int32_t rows);
void GetHeatExchangerTextOutput(std::int32_t count, const std::vector<std::int16_t>& objects,
                                std::vector<std::string>& texts, std::int16_t parameter, std::int32_t rows);
void GetReservoirTextOutput(std::int32_t count, const std::vector<std::int16_t>& objects,
                            std::vector<std::string>& texts, std::int16_t parameter, std::int32_t rows);
// The "Pipe Name" column (parameter 1) of the pipe heat-transfer table (pipeIndex 0 or less: all).
void GetPipeNames(std::vector<std::string>& texts, std::int16_t parameter, std::int16_t pipeIndex);
void GetSlurryPipeNames(std::int32_t count, const std::vector<std::int16_t>& objects, std::vector<std::string>& texts,
                        std::int16_t parameter, std::int32_t rows);
// The junction's pipes in connection order, a downstream pipe negated, joined by ","; longest
// is raised to the length of the longest number text.
std::string GetConnectedPipesText(std::int16_t jctIndex, std::int32_t& longest);
// The first closing object of a closed-by text, with "+" when more follow.
std::string FormatClosedByText(const std::string& text);
// The label in column 0 of a row of an output table (kinds 2, 12, 27 pipes; 1, 21, 22, 23, 26
// junctions): three blanks in multiple-scenario output, the workspace's closed symbol when the
// row's object is closed, then the row's trimmed display text. Closed is read from the live
// objects for a steady result (timeStep below 0) unless `stored` (the rows of several scenarios),
// else from the row's scenario's stored step.
std::string GetOutputRowLabel(std::int16_t tableKind, std::int32_t row, bool stored, std::int32_t timeStep);

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- junction deltas -----------------------------------------------------------------------------
namespace SOLVMOD {

// The value of one side of junction delta pair `pair` (1-based) in the pair's units: the inlet
// side of the junction for a signed number above 0, the outlet side for 0 or below.
double GetJunctionDeltaSideValue(std::int16_t pair, std::int16_t signedJctNumber);
// Adds the "Junction Deltas" tab and fills summary grid 9 with one row per pair.
void WriteJunctionDeltas();

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- run summary archive -----------------------------------------------------------------------
class clsString;

namespace SOLVMOD {

// Clears the builder and adds the comma-separated text of one kind of a run's summary that a
// scenario keeps with its results: 1 the run date, execution time, warning level, iteration
// counts and the lowered flow relaxation and tolerance (-1 when not lowered); 2 the run message
// lines, each its length and its text; 3 the optimizer's state, nothing when the run was no
// optimization.
void ArchiveRunSummary(std::int16_t kind, clsString& archive);
// Restores archived run values of a scenario: kinds 1 to 3 the texts of ArchiveRunSummary (a
// field that cannot be read leaves its value as it was); kind 4 the event messages (the
// builder's array of message texts, each with its junction number as long data), kind 5 the
// junctions whose transient data were extrapolated (their numbers, comma separated, in the
// builder's text).
void UnarchiveTransientMessages(std::int16_t kind, const clsString& archive);

// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- goal-seek variables table ----
#include <cstdint>
namespace SOLVMOD {
// The Output window's "VRK Variables" tab in goal-seek mode: one row per applied variable with
// its junction, parameter, value and units; a time step of 0 or more reads the values from the
// current scenario's time-series output. The first fill adds the tab. Nothing outside goal seek.
void FillVrkVariablesTable(bool firstFill, std::int32_t timeStep);
// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- output sent on after a run ----
#include <functional>
#include <string>
namespace SOLVMOD {
// How the Output window is printed (print options of kind 0, no dialog), written as a text file
// and exported to a PDF file. The writers return false when the file could not be written.
struct OutputAfterRunActions {
  std::function<void()> PrintOutputWindow;
  std::function<bool(const std::string&)> WriteOutputText;
  std::function<bool(const std::string&)> ExportOutputPdf;
};
// Replaces the printing and writing of the Output window used after a run; an action left empty
// is the program's own (DIALOG::WriteWindowTextFile, DIALOG::ExportOutputToPdf and the print job).
void SetOutputAfterRunActions(OutputAfterRunActions actions);
// The batch window's choices for every run of a batch.
extern bool BatchSendToPrinter, BatchSaveToFile, BatchSaveToPdf;
// After an interactive run: prints and writes the output file (GLOBAL::OutputSaveFile, else the
// model's name with ".dat") as the output control asks, then tells the user.
void SendOutputAfterRun();
// After a run of a batch: prints, writes the text file and exports the PDF file as the batch
// options ask, each under the active scenario's output name in the model's folder (a new name
// when it has none or the write fails), and adds the outcome to the batch log.
void SendBatchOutputAfterRun();
// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- jet pump lines, fluid range and run setting warnings ----
namespace ui {
class ListBox;
}
namespace SOLVMOD {
// After a steady run: a blank line in the general output, each jet pump's added pressure or head
// there (with "Detailed Pump Information" on) and a warning for each jet pump at its drop-off
// flow ratio. Nothing in an extended-time run.
void WriteJetPumpLines();
// Pipe ends whose state lies outside the data range of their property-library fluid, under one
// heading line.
void WarnChempakRange();
// With costs computed in an extended-time run: a caution when the system life of the cost
// settings differs from the length of the run.
void WarnSystemLifeVsRunTime();
// In goal-seek mode: a warning for each applied goal that was not met, then the recommendation
// to adjust the search (OutputForm::VRKWarning tells whether any goal was listed).
void WarnVrkGoalsNotMet();
// With a maximum initial cost set on a monetary objective: a critical warning in `list` when the
// run's initial cost exceeds it.
void WarnMaxInitialCostViolated(ui::ListBox& list);
// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- goal-seek goals table ----
namespace SOLVMOD {
// The Output window's "VRK Goals" tab in goal-seek mode: one row per applied goal with its kind,
// objects, parameter, the value asked for and the value reached (read from the current
// scenario's time-series output at a shown step of 0 or more; timeStep comes back -1 when there
// is none). A full refresh adds the tab. Nothing outside goal seek.
void FillVrkGoalsTable(bool fullRefresh, std::int32_t& timeStep);
// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- cost report of the multiple-scenario output ----
namespace SOLVMOD {
// The Cost Report grid when the Output window shows several scenarios and the run computed
// costs: a row per pipe, per pipe's added losses (after its pipe with "Group Pipe Costs", else
// after the junctions) and per junction, for every scenario shown, grouped by object under
// outline nodes and coloured by scenario. Without costs or rows the grid keeps one row.
void WriteMSCostReport();
// The subtotals of the Cost Report grid instead ("Show Subtotals Only"): for every scenario
// shown its whole system, its pipes, its pipes' added losses and each junction type, a block of
// rows per total. Without costs or scenarios the grid keeps one row.
void WriteMSCostReportSubtotals();
// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD

// ---- optimization, cost and search settings of the general output ----
namespace SOLVMOD {
// In goal-seek mode the derivative method and the number of design variables; otherwise the
// optimization type and, for an optimization, its method, derivative method, objective with its
// cost kinds, system life, interest and inflation rates and the numbers of design variables and
// constraints. After an empty line.
void WriteOptimizationSettingsOutput(ui::ListBox& list);
// With costs computed: the fixed energy cost and the cost databases the junctions' costs came from.
void WriteCostSettingsOutput(ui::ListBox& list);
// The gradient (and genetic) parameters of the optimizer or of the goal-seek search and the
// parameter arrays the search used.
void WriteSearchParametersOutput(ui::ListBox& list);
// ---- temperatures beside pumps and heat exchangers ---------------------------------------------
// Per pipe index (entry 0 unused), deg. R: the stagnation temperature of the pump or heat
// exchanger next to a flowing pipe less the temperature of the pipe end beside it; 0 elsewhere.
extern std::vector<double> PumpPipeTempDiffs;
extern std::vector<double> HeatExchPipeTempDiffs;
// Refreshes both lists from the solved pipes and junctions: a pump or heat exchanger upstream of a
// pipe with flow 0 or more against the pipe's inlet; a heat exchanger downstream of a pipe with
// reverse flow against its outlet. Pipes whose upstream junction is closed get 0.
void UpdateJctPipeTempDiffs();

}  // namespace SOLVMOD
