// VERSION: the support information window.
#include "app/SupportForm.h"
#include "platform/ui/Form.h"

namespace VERSION {

void ShowSupportForm() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  ui::Form* main = nullptr;
  // The search runs to the end, so the last loaded MdiFrame becomes the owner; with none, show()
  // receives a null owner.
  for (ui::Form* f : backend->loadedForms())
    if (dynamic_cast<ui::MdiFrame*>(f)) main = f;
  SupportForm window(*backend);
  window.load();
  window.show(ui::Modal, main);
  window.unload();
  window.release();
}

}  // namespace VERSION
