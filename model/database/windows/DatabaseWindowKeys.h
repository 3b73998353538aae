#pragma once
// Keys and small helpers shared by the database windows: F1 opens the window's help topic,
// Ctrl+K starts the calculator, and closing from the title bar runs the window's Cancel or
// Close command.
#include <functional>

#include "common/WORKMOD_Common.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace DatabaseWindowKeys {

inline void Install(ui::Form& form, int helpTopic) {
  form.keyPreview = true;
  form.helpContextId = helpTopic;
  form.KeyDown = [&form, helpTopic](int& key, int shift) {
    if (key == ui::Key::F1) {
      key = 0;
      form.backend().services().showHelp(helpTopic);
    } else if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
}

// Closing from the title bar runs `command` instead (which hides or unloads the window).
inline void CloseBoxRuns(ui::Form& form, std::function<void()> command) {
  form.QueryUnload = [command = std::move(command)](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    command();
  };
}

}  // namespace DatabaseWindowKeys
