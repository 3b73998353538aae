#include "workspace/WORKMOD.h"

namespace WORKMOD {

std::int16_t SlurryModulesAccess = 0;

std::int16_t GetSlurryModelMode() {
  return (SlurryModulesAccess == 2 || SlurryModulesAccess == 3) ? SlurryModulesAccess : 0;
}

}  // namespace WORKMOD
