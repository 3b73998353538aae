#pragma once
// SOLVMOD result getters: the values of an output parameter for pipes, junctions, pumps, valves,
// heat exchangers and reservoirs, in base units or converted into a named unit, ready for the
// output tables, graphs, the visual report, goal seek and optimization.
//
// Calling convention shared by every getter:
// - values: 1-based array owned by the caller; element i receives the value for object or row i
//   and every other element is left as it was (an element beyond the array is skipped).
// - object selector: -1 the rows of the table's row map; 0 or any value below 1 every object of
//   the kind; n from 1 object n alone, written into element n.
// - convert: true converts from the solver's base units into the units named; false returns base
//   units (the unit factor is 1).
// - time step: the stored step to read, -1 for none; useDisplayedStep reads the step shown in the
//   Output window (or the visual report for requester 5) when no step is given.
// A value that is not a number (no solution, not applicable ...) is passed on unchanged and is
// never scaled or converted. A step that cannot be computed leaves its element unchanged.
#include <cstdint>
#include <string>
#include <vector>

class CMSOutput;
namespace ui {
class FlexGrid;
}

namespace SOLVMOD {

// Requester code of the visual report; every other caller passes kRequesterOutput.
inline constexpr std::int16_t kRequesterVisualReport = 5;
inline constexpr std::int16_t kRequesterOutput = 3;

// A numeric pipe output parameter (pipe catalogue ids 3 to 155). inputGeometry gives the
// diameter and area as entered (ids 103 and 104) instead of as used by the solver.
void GetPipeOutputValues(std::vector<double>& values, std::int16_t paramId, std::string units,
                         std::int16_t selector, bool inputGeometry, bool convert, std::int32_t timeStep,
                         bool useDisplayedStep, std::int16_t requester);

// The factor of an objective cost or value (U.S. dollars, or the base unit of an engineering
// objective) into the units asked, 1 without converting; a monetary objective asked in a unit of
// another family answers in the preferred monetary unit and names it in `units`.
double ObjectiveCostFactor(std::string& units, bool convert);
// The same for a table's cost column (pipe id 121 of table kind 2, junction id 43 of kind 1): a
// monetary unit put in place of the one asked is also written into the column's entry of the
// output control record, so that its heading names the unit shown.
double ObjectiveCostColumnFactor(std::string& units, bool convert, std::int32_t tableKind, std::int16_t paramId);
// The unit repair of ObjectiveCostColumnFactor alone, run before a table is built so that its
// heading names the unit its cost column shows.
void RepairObjectiveCostUnits(std::int32_t tableKind, std::int16_t paramId);

// A text-valued pipe output parameter (89 Reynolds number in the exponent form, 105 to 115) for
// one pipe, all pipes or the rows of the pipe table. sizeSource for ids 112 and 113: 0 by the
// optimization state, 1 the size as entered, 2 the size the solver used.
void GetPipeTextOutput(std::vector<std::string>& texts, std::int16_t paramId, std::int16_t selector,
                       std::int16_t sizeSource);

// A junction output parameter (junction catalogue ids 1 to 63).
void GetJunctionOutputValues(std::vector<double>& values, std::int16_t paramId, std::string units,
                             std::int16_t selector, bool convert, std::int32_t timeStep, bool useDisplayedStep,
                             std::int16_t requester);

// A pump output parameter (pump catalogue ids 1 to 41) for the pumps of a list of junction
// indices (entries 1 to count). viscosityCorrections tells whether viscosity or slurry corrections
// apply to any pump (ids 12 to 14).
void GetPumpOutputValues(std::int16_t count, const std::vector<std::int16_t>& pumps, std::vector<double>& values,
                         std::int32_t paramId, std::string units, std::int16_t selector, bool viscosityCorrections,
                         bool convert, std::int32_t timeStep, bool useDisplayedStep);

// A valve output parameter (valve catalogue ids 2 to 16) for a signed valve list: a junction
// index for a valve, and for a three-way valve its index (branch through its second pipe) and
// the negative of its index (branch through its third pipe).
void GetValveOutputValues(std::int16_t count, const std::vector<std::int16_t>& valves, std::vector<double>& values,
                          std::int16_t paramId, std::string units, std::int16_t selector, bool convert,
                          std::int32_t timeStep, bool useDisplayedStep);
// The valve table's text columns: 1 "Valve Type", 11 "Valve State", 12 "Junction Name"; other ids
// give the not-applicable text. texts is 1-based like values.
void GetValveTextOutput(std::int16_t count, const std::vector<std::int16_t>& valves, std::vector<std::string>& texts,
                        std::int16_t paramId, std::int16_t selector, std::int32_t timeStep);

// A slurry output parameter (slurry catalogue ids 2 to 49) for a list of pipe indices; without
// the convert flag the values stay in the units of the slurry calculation (specific gravity,
// kg/m3, m/s, mm, Pa-s).
void GetPipeSlurryOutputValues(std::int16_t count, const std::vector<std::int16_t>& pipes, std::vector<double>& values,
                               std::int32_t paramId, std::string units, std::int16_t selector, bool convert,
                               std::int32_t timeStep, bool useDisplayedStep);

// Heat exchanger (catalogue ids 1 to 17) and reservoir (ids 3 to 12) output parameters for a list
// of junction indices, as the pump getter without its correction flag.
void GetHeatExchangerOutputValues(std::int16_t count, const std::vector<std::int16_t>& hexes, std::vector<double>& values,
                                  std::int16_t paramId, std::string units, std::int16_t selector, bool convert,
                                  std::int32_t timeStep, bool useDisplayedStep);
void GetReservoirOutputValues(std::int16_t count, const std::vector<std::int16_t>& reservoirs,
                              std::vector<double>& values, std::int16_t paramId, std::string units,
                              std::int16_t selector, bool convert, std::int32_t timeStep, bool useDisplayedStep);

// Pressure at the inlet or outlet side of a junction by its type, psia: 1 static inlet, 2 static
// outlet, 3 stagnation inlet, 4 stagnation outlet; "No Solution" on a side without solution, "N/A"
// where the junction has no such static pressure; 0 for any other kind.
float GetJctInletOutletPressure(std::int16_t jctIndex, std::int16_t kind);

// Adds one time step (the run's time step in seconds) of every running total of an extended-time
// run: pipe mass and slurry solids, junction net and through flows, pump flows and energy (kW-hr),
// valve flows by valve and three-way branch, heat exchanger flows and heat. Call once after each
// solved time step, before the step is stored.
void AccumulateTimeStepTotals();

// ---- row maps and output tables ----
// Empties a row map and adds its rows for its GridType (2 pipes, 1 junctions, 21 pumps, 23
// valves, 22 heat exchangers, 26 reservoirs, 12 optimized pipes, 27 slurry pipes): one row per
// shown object in number order, or one per object and shown scenario that holds it.
void BuildOutputRowMap(CMSOutput& map);
// The pipe side of the Output window and its pipe output table.
void FillPipeTables(bool fullRefresh, std::int32_t timeStep);
void FillPipeOutputTable(ui::FlexGrid& grid, bool fullRefresh, std::int32_t timeStep);
// The pipe time-series table of an extended-time run ("Transient" tab): a block of rows per shown
// pipe, one row per saved step, read from the current scenario's time-series output.
void FillPipeTransientTable();
// The slurry time-series table of an extended-time slurry model ("Slurry Transient" tab); the shown
// pipes keep the solution status stored for the last saved step.
void FillSlurryTransientTable();
// The heat transfer table (every shown pipe, in number order) and the slurry table (the rows of the
// slurry row map at the shown step) of the pipe side.
void FillPipeHeatTransferTable(bool fullRefresh);
void FillSlurryTable(bool fullRefresh, std::int32_t timeStep);
// The optimized-pipe table ("Optimization" tab) of an optimization run: the rows of the
// optimized-pipe row map, the columns of its output list.
void FillPipeOptimizationTable();
// Numeric parameters of the optimized-pipe table (4, 5, 6, 9 to 13) for the rows of its row map
// (which -1), entries 1 to count of `pipes` (which 0 or less) or entry `which`; "N/A" where a
// parameter does not apply. A monetary cost asked in a unit of another family comes in the
// preferred monetary unit, which replaces `units`. Nothing is written during goal seek.
void GetPipeDesignOutputValues(std::int32_t count, const std::vector<std::int16_t>& pipes, std::vector<double>& values,
                               std::int16_t paramId, std::string& units, std::int16_t which, bool convert,
                               bool useFiles);
// Text parameters of the optimized-pipe table (1 to 3, 7, 8, 14 to 16) at the row positions of
// `texts`; rows as the text fillers take them (-1 every row of the row map).
void GetPipeDesignTextOutput(std::int32_t count, const std::vector<std::int16_t>& objects,
                             std::vector<std::string>& texts, std::int16_t parameter, std::int32_t rows, bool archive);
// A pipe's linking as the optimized-pipe table shows it ("Not linked", "Basis pipe", "Linked to P3",
// "Dependent Linked to P3"); "N/A" for a pipe that is not sized by the run.
std::string GetPipeLinkText(std::int16_t optimizeFlag, std::int16_t link);
// The optimized-pipe table's text of a parameter taken from a pipe's archived optimization line
// (the line a scenario keeps with its results); false for a parameter the table has no text for.
bool GetOptArchiveOutputValue(const std::string& line, std::int16_t parameter, std::string& text);
// The junction side of the Output window: the All Junctions table and one table per junction
// type with junctions shown.
void FillJunctionTables(bool fullRefresh, std::int32_t timeStep);
// The junction time-series table of an extended-time run ("Transient" tab): a block of rows per
// shown junction, one row per saved step, read from the current scenario's time-series output.
void FillJunctionTransientTable();
// True when the junction's loss is zero at every connected pipe's result flow.
bool AreJctLossFactorsZero(std::int16_t jctIndex);
// The pump and valve summaries of the general tab strip (each only when its general output
// section is on and the model has equipment of its kind).
void FillPumpSummary(bool fullRefresh, std::int32_t timeStep);
void FillValveSummary(bool fullRefresh, std::int32_t timeStep);
// The heat exchanger and reservoir summaries, as the pump summary, each with its section on and
// its junctions in the model.
void FillHeatExchangerSummary(bool fullRefresh, std::int32_t timeStep);
void FillReservoirSummary(bool fullRefresh, std::int32_t timeStep);
// Their time-series twins in an extended-time run, built by each summary on a full refresh: a
// group of rows per shown object, one row per saved step.
void FillPumpTransientSummary();
void FillValveTransientSummary();
void FillHeatExchangerTransientSummary();
void FillReservoirTransientSummary();
// The solution balance summary (general output option "Show Solution Balance Summary"): per
// junction the mass flow and flow energy each pipe carries in, the boundary flow and the total.
void FillSolutionBalanceSummary(bool fullRefresh, std::int32_t timeStep);
// The pipe design alerts: crossed limits listed under their heading in the Warnings list (on a
// full refresh) and marked in yellow in the pipe output table.
void WritePipeDesignAlerts(bool fullRefresh, std::int32_t timeStep);
// The General tab rebuilt from nothing: the general output and warnings lists, the general tab
// strip with its "General" and "Warnings" tabs, and the warning level; the title block with the
// run statistics is its first part.
void WriteGeneralOutput();
void WriteTitleBlock();
// Warnings of the pumps (suction head, negative added pressure, runout, reverse flow, closed
// integral check valve) and of the valves (the solver's valve messages, closed check valves,
// control valves that lost control or added pressure), in junction number order.
void WritePumpWarnings();
void WriteValveWarnings();
// Control valves whose open fraction left 0 to 1 (over the run, in an extended-time run).
void WarnControlValveOpenRange();
// The pulp-stock friction data of the paper-stock viscosity models in use (of the pipes, or of the
// system with constant properties), each stock once, in the general output list.
void WritePulpStockData();
// The current value of a junction design constraint of the optimizer (constraint type id) in its
// units, at each junction's index (all junctions for jctIndex 0 or less); junctions the kind does
// not apply to get the not-applicable value (-1e10 for the closed-valve kinds 302 and 303).
void GetJctConstraintValues(std::vector<double>& values, std::int16_t constraintId, const std::string& units,
                            std::int16_t jctIndex);
// Fills the Output window from the results: the readers of the shown scenario, the row maps (on
// a full refresh) and the tables in their order; timeStep comes back -1 in steady state, else the
// step shown.
void ViewResults(bool& scenarioSwitch, bool& newRunResults, bool& fullRefresh, std::int32_t& timeStep);

}  // namespace SOLVMOD
