#pragma once
// SOLVMOD: run driver of the network solver.
#include <string>
#include <vector>

namespace SOLVMOD {

// Messages collected during a batch run, 1-based (slot 0 unused). The batch run empties the
// list when it starts and shows it when it ends.
extern std::vector<std::string> BatchMessages;

// Appends the text as the new last entry of the batch run's message list.
void AddMessageLine(const std::string& text);

// Empties the batch message list.
void ClearMessageLines();

}  // namespace SOLVMOD

// ---- run messages of junctions ----
#include <cstdint>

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

// ---- matrix library ----
#include "platform/matrix/MatrixLib.h"

namespace SOLVMOD {

// The matrix library of matrix method 0, created with the program.
extern matrixlib::MatrixLib MatrixLib;

}  // namespace SOLVMOD
