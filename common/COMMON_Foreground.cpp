#include "common/COMMON.h"

#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace COMMON {

void BringMainWindowToFront() {
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr) return;
  // A modal window still running (the one a closing window was opened from) keeps the front:
  // the main window raised over it would hide the only window that takes input.
  const std::vector<ui::Form*>& modal = backend->modalStack();
  for (auto it = modal.rbegin(); it != modal.rend(); ++it)
    if ((*it)->loaded() && (*it)->visible() && !(*it)->unloading()) {
      backend->services().bringToFront(**it);
      return;
    }
  for (ui::Form* f : backend->loadedForms()) {
    if (auto* frame = dynamic_cast<ui::MdiFrame*>(f)) {
      backend->services().bringToFront(*frame);
      return;
    }
  }
}

}  // namespace COMMON
