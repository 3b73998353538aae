#pragma once
// PRIMARY: the tools of the main window's bar (common/PRIMARY.h) and the Arrange Lock tool, whose
// state follows the workspace selection.
#include <cstdint>

#include "common/PRIMARY.h"

namespace PRIMARY {
// The Arrange Lock tool (1608): the state is the flag (any selected object locked) while
// anything is selected, else 0; state 1 checks the tool, 0 clears its check. The Arrange Lock
// command reads the state to lock or unlock the selection.
void UpdateLockToolState(bool anySelectedLocked);
std::int16_t GetArrangeLockState();
}  // namespace PRIMARY
