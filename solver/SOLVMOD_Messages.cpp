#include "solver/SOLVMOD.h"

namespace SOLVMOD {

std::vector<std::string> BatchMessages(1);

void AddMessageLine(const std::string& text) { BatchMessages.push_back(text); }

void ClearMessageLines() { BatchMessages.assign(1, std::string()); }

}  // namespace SOLVMOD

// ---- run status (fluid property failures) ----
namespace SOLVMOD {

std::int16_t RunStatus = 0;

}  // namespace SOLVMOD
