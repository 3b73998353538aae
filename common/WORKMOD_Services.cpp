// The calculator and the check before user defaults are recalled.
#include <filesystem>
#include <exception>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Services.h"

namespace WORKMOD {

namespace {

// The calculator this program started (the desktop's id of it; 0 none).
int g_calculator = 0;

}  // namespace

void RunWindowsCalculator() {
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr) return;
  ui::Services& services = backend->services();
  try {
    // The calculator started before and still open comes to the front instead of a second one.
    // Where the desktop does not let a program raise another's window, it stays where it is.
    if (g_calculator != 0 && services.programRunning(g_calculator)) {
      services.raiseProgram(g_calculator);
      return;
    }
    g_calculator = 0;
    // A calculator the user opened comes to the front as well.
    if (services.raiseWindowTitled("Calculator")) return;
    // The window layer's calculator first, then others a desktop may carry.
    const std::vector<std::string> calculators = {ui::CalculatorProgram, "kcalc", "galculator", "xcalc"};
    for (const std::string& program : calculators) {
      g_calculator = services.startWatchedProgram(program, {});
      if (g_calculator != 0) return;
    }
    COMMON::ShowMessage("Could not find the Windows calculator executable in your path.", COMMON::kMsgInformation);
  } catch (const std::exception&) {
    COMMON::Beep();
    COMMON::ShowMessage("Unknown error opening calculator.", COMMON::kMsgExclamation);
  }
}

namespace {

// Ctrl+K in any window starts the calculator the same way.
[[maybe_unused]] const bool g_calculatorKeyInstalled = [] {
  ui::StartCalculator = &RunWindowsCalculator;
  return true;
}();

}  // namespace

void RecallUserDefaults(bool& cancel) {
  cancel = false;
  const std::string& path = GLOBAL::SettingsFilePath;
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) {
    COMMON::Beep();
    COMMON::ShowMessage(path + " file not found. Defaults must first be Set" +
                            " before they can be recalled as User defaults.",
                        COMMON::kMsgExclamation);
    cancel = true;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const std::string reason = std::filesystem::is_directory(path, ec) ? "Path/File access error" : "Permission denied";
    COMMON::Beep();
    COMMON::ShowMessage("The following error occurred when opening file " + path + ":\r\n\r\n      " + reason +
                            "\r\n\r\nUser defaults not obtained.",
                        COMMON::kMsgExclamation);
    cancel = true;
  }
}

}  // namespace WORKMOD
