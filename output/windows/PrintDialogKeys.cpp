/*
 * Installs the closing and key handlers of a print dialog; a handled key is set to 0 so that it
 * goes no further.
 */
#include "output/windows/PrintDialogKeys.h"

#include <utility>

#include "platform/ui/Services.h"
#include "workspace/WORKMOD.h"

namespace PrintDialogs {

void InstallDialogKeys(ui::Form& form, bool& cancelled, std::function<int()> helpContext) {
  form.keyPreview = true;
  // The flag is held by reference, so it has to live as long as the form's handlers.
  form.QueryUnload = [&form, &cancelled](int mode, bool& cancel) {
    if (mode != ui::FromControlMenu) return;
    cancel = true;
    cancelled = true;
    form.hide();
  };
  form.KeyDown = [&form, help = std::move(helpContext)](int& key, int shift) {
    if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    } else if (key == ui::Key::F1 && help && help() > 0) {
      key = 0;
      form.backend().services().showHelp(help());
    }
  };
}

}  // namespace PrintDialogs
