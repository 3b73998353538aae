#pragma once
// SOLVMOD: the run state the model objects read and set (junction run messages, valve K and Cv,
// the run status and the fluid property range limits).
#include <cstdint>
#include <string>
#include <vector>

// ---- run messages of junctions ----
namespace SOLVMOD {

// The run's message list: three parallel 1-based lists (slot 0 unused) with one count.
struct TransientMessageList {
  std::int32_t Count = 0;
  std::vector<std::string> Text{std::string()};
  std::vector<std::int32_t> JctNumber{0};
  std::vector<float> Time{0.0f};
};
extern TransientMessageList TransientMessages;

// Appends one message with its junction number and run time.
void AddTransientMessage(const std::string& text, std::int32_t jctNumber, float time);
// Empties the run's message list.
void ClearTransientMessageList();

}  // namespace SOLVMOD

// ---- valve loss factor and Cv ----
namespace SOLVMOD {

// The valve Cv equivalent to a loss factor K on the flow area of a pipe (area kind as for the
// pipe's Area): the special value of kind 3 for K = 0, 0 for a negative K.
float ConvertKToCv(std::int16_t pipeIndex, float k, std::int16_t areaKind);
// The loss factor K equivalent to a valve Cv on the pipe's flow area (area kind 3); -1 for a Cv
// of 0 or less.
float ConvertCvToK(std::int16_t pipeIndex, float cv);
// The discharge resistance (psi per (lbm/s)^2) of a valve of the given Cv passing a fluid of density
// rho (lbm/ft3), -1 when either is 0 or rho is negative; and the Cv a discharge resistance stands for.
double CvDischargeResistance(double cv, double rho);
double CvOfDischargeResistance(double r, double rho);

}  // namespace SOLVMOD

// ---- run status (fluid property failures) ----
namespace SOLVMOD {

// Run status of the solver: 0 success, negative codes for failures (-50: a water or steam
// property could not be computed).
extern std::int16_t RunStatus;

}  // namespace SOLVMOD

// ---- fluid property range limits ----
namespace SOLVMOD {

// The limit of the last failed fluid-property range check, read by the property-range message:
// temperatures in degrees Rankine, pressures in psia.
extern float RangeLimitMaxTemperature;
extern float RangeLimitMinTemperature;
extern float RangeLimitMaxPressure;
extern float RangeLimitMinPressure;

}  // namespace SOLVMOD
