// The calculator and the check before user defaults are recalled.
#include <filesystem>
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

void RunWindowsCalculator() {
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr) return;
  // The window layer's calculator first, then others a desktop may carry.
  const std::vector<std::string> calculators = {ui::CalculatorProgram, "kcalc", "galculator", "xcalc"};
  for (const std::string& program : calculators) {
    if (backend->services().startProgram(program, {})) return;
  }
  COMMON::ShowMessage("Could not find the Windows calculator executable in your path.",
                      COMMON::kMsgInformation);
}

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
