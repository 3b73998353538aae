/*
 * Handles the shared shortcut keys at form level; the Help button is held by reference and must
 * outlive the handler.
 */
#include "model/optimization/windows/CostWindowKeys.h"

#include "common/WORKMOD_Common.h"

void InstallCostWindowKeys(ui::Form& form, ui::CommandButton& help) {
  form.keyPreview = true;
  form.KeyDown = [&help](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      help.Click();
      key = 0;
    }
  };
}
