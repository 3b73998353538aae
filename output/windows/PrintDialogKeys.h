#pragma once
// What the print dialogs share: closing from the control menu cancels and hides the dialog, F1
// opens its help topic and Ctrl+K the calculator.
#include <functional>

#include "platform/ui/Form.h"

namespace PrintDialogs {

// `cancelled` is set on a close from the control menu; `helpContext` gives the topic for F1 (0:
// no help).
void InstallDialogKeys(ui::Form& form, bool& cancelled, std::function<int()> helpContext);

}  // namespace PrintDialogs
