/*
 * Grows and resets one global message list.
 */
#include "common/SOLVMOD_Messages.h"

namespace SOLVMOD {

std::vector<std::string> BatchMessages(1);

void AddMessageLine(const std::string& text) { BatchMessages.push_back(text); }

// Slot 0 is remade, so the next message gets index 1.
void ClearMessageLines() { BatchMessages.assign(1, std::string()); }

}  // namespace SOLVMOD
