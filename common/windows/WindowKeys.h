#pragma once
// The keys every property and preference window answers the same way: Ctrl+K starts the
// calculator and F1 opens the window's help topic.
#include <cstdint>
#include <functional>

#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "platform/ui/Form.h"

namespace WindowKeys {

inline std::function<void(int&, int)> CalculatorAndHelp(std::int32_t helpTopic) {
  return [helpTopic](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      DIALOG::ShowHelpContext(helpTopic);
      key = 0;
    }
  };
}

}  // namespace WindowKeys
