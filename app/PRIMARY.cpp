// PRIMARY: the Arrange Lock tool's state.
#include "app/PRIMARY.h"

#include "workspace/WORKMOD.h"

namespace PRIMARY {

namespace {
std::int16_t g_arrangeLockState = 0;
}  // namespace

void UpdateLockToolState(bool anySelectedLocked) {
  g_arrangeLockState = WORKMOD::IsAnythingSelected() && anySelectedLocked ? 1 : 0;
  SetToolCheck(1608, g_arrangeLockState == 1);
}

std::int16_t GetArrangeLockState() { return g_arrangeLockState; }

}  // namespace PRIMARY
