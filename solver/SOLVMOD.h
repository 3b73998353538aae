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

// ---- run status (fluid property failures) ----
#include <cstdint>

namespace SOLVMOD {

// Run status of the solver: 0 success, negative codes for failures (-50: a water or steam
// property could not be computed).
extern std::int16_t RunStatus;

}  // namespace SOLVMOD
