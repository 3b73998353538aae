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

}  // namespace SOLVMOD
