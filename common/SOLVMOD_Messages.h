#pragma once
// SOLVMOD: the message list of a batch run.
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
