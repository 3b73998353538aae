#pragma once
// The keys every cost window answers: F1 presses its Help button, Ctrl+K starts the calculator.
#include "platform/ui/Form.h"

void InstallCostWindowKeys(ui::Form& form, ui::CommandButton& help);
