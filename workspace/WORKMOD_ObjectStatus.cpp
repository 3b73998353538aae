#include "common/PRIMARY.h"
#include "workspace/WORKMOD.h"

namespace WORKMOD {

void ToggleShowObjectStatus() {
  PRIMARY::SetToolCheck(kShowObjectStatusTool, !PRIMARY::IsToolChecked(kShowObjectStatusTool));
}

}  // namespace WORKMOD
