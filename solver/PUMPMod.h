#pragma once
// PUMPMod: pump helpers of the solver.
#include <cstdint>
#include <string>
#include <vector>

#include "model/PUMPMod_Model.h"

class CJctCommon;

namespace PUMPMod {

// 0 not a pump, 1 no control, 2 control switched off by the special condition, 3 pressure
// control that acts only when exceeded and is not acting, 4 flow control, 5 pressure control
// acting, 6 pressure control that always acts.
std::int16_t GetPumpControlState(std::int16_t jctIndex);
// The same of a junction at hand.
std::int16_t GetPumpControlState(const CJctCommon& jct);
// Kinematic viscosity of a dynamic viscosity (lbm/(ft s)) and density (lbm/ft3) in Saybolt
// seconds universal.
float ConvertViscosityToSSU(float viscosity, float density);

// ---- viscosity correction and slurry derating ----
// One pass of the B-parameter viscosity correction: flow and best-efficiency flow in gal/min, head
// in feet, speed in rev/min, efficiency as a decimal. Head, flow and efficiency factors never fall
// to 0 or below (0.001); B is left as it was when flow or head is not positive.
void CalcViscosityCorrectionFactors(double flow, double bepFlow, double head, float viscosity, float density,
                                    double rpm, double efficiency, float& headFactor, float& flowFactor,
                                    float& efficiencyFactor, double& b);
// The pass repeated from factors of 1 until the head and flow factors settle.
void SolveViscosityCorrectionFactors(double flow, double bepFlow, double head, float viscosity, float density,
                                     double rpm, double efficiency, float& headFactor, float& flowFactor,
                                     float& efficiencyFactor, double& b);
// Head derating factor of a settling slurry (solids specific gravity, volume fraction, impeller
// diameter in feet, fraction of fines, d50 in microns); 1 when the loss is outside 0..100 %.
float GetSlurryPumpDerateFactor(double solidsSG, double volumeFraction, double impellerDiameterFt,
                                double finesFraction, double d50Microns);
// Efficiency factor of a slurry pump from its head factor and the solids volume in percent.
float GetSlurryPumpEfficiencyFactor(float headFactor, float volumePercent);

// ---- curve checks and reliability factors ----
// Whether two pumps give the same head rise (efficiency) within 0.1 % at count flows up to 1.2
// times the flow.
bool PumpsShareHeadCurve(std::int16_t jctA, std::int16_t jctB, double flow, std::int16_t count);
bool PumpsShareEfficiencyCurve(std::int16_t jctA, std::int16_t jctB, double flow, std::int16_t count);
bool PumpHasNPSHRData(std::int16_t jctIndex);
// Reliability factors 0..1 for operating speed, nearness to the best-efficiency point (flow as a
// fraction of the best-efficiency flow and in gal/min) and impeller diameter ratio.
float GetSpeedReliabilityFactor(float speedRatio);
float GetBEPReliabilityFactor(double flowRatio, double flowGpm);
float GetImpellerReliabilityFactor(double speedRatio, double diameterRatio);
// "J" and the junction's number.
std::string GetJunctionLabel(std::int16_t jctIndex);

}  // namespace PUMPMod
