#pragma once
// What the cost windows do alike: the keys they answer and the file a list is saved to.
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

// F1 presses the window's Help button, Ctrl+K starts the calculator.
void InstallCostWindowKeys(ui::Form& form, ui::CommandButton& help);
// The save dialog for a list written as a text file ("*.txt", or a data file), asking before an
// existing file is replaced.
ui::FileDialogResult AskTextFileToSave(ui::Services& services, const std::string& title);
