#include "common/COMMON.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace COMMON {

void BringMainWindowToFront() {
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr) return;
  for (ui::Form* f : backend->loadedForms()) {
    if (auto* frame = dynamic_cast<ui::MdiFrame*>(f)) {
      backend->services().bringToFront(*frame);
      return;
    }
  }
}

}  // namespace COMMON
