#include "workspace/WORKMOD.h"

namespace WORKMOD {

std::int16_t SlurryModulesAccess = 0;

std::int16_t GetSlurryModelMode() {
  return (SlurryModulesAccess == 2 || SlurryModulesAccess == 3) ? SlurryModulesAccess : 0;
}

}  // namespace WORKMOD

// ---- slurry model and pipe lookup ----
#include "app/GLOBAL.h"
#include "model/pipes/CPipe.h"

namespace WORKMOD {

bool EnableZavuzFeatures = false;

bool IsSlurryModelActive() { return EnableZavuzFeatures || GetSlurryModelMode() == 2; }

std::int16_t GetPipeIndex(std::int32_t pipeNumber) {
  for (int i = 1; i <= GLOBAL::NumPipes && i < static_cast<int>(GLOBAL::PipeList.size()); ++i) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
    if (pipe != nullptr && pipe->Number == pipeNumber) return static_cast<std::int16_t>(i);
  }
  return 0;
}

}  // namespace WORKMOD
