/*
 * Passes help requests to the current backend, with negative ids as 0, if one exists.
 */
#include "common/DIALOG_Help.h"

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace DIALOG {

void ShowHelpContext(std::int32_t contextId) {
  if (ui::Backend* backend = ui::CurrentBackend()) backend->services().showHelp(contextId > 0 ? contextId : 0);
}

}  // namespace DIALOG
