#include <cstdio>

#include "app/GLOBAL.h"
#include "common/COMMON.h"
#include "solver/SOLVMOD.h"

namespace COMMON {

namespace {

int WriteToStandardError(const std::string& text, int /*buttons*/, const std::string& title,
                         int /*helpTopic*/) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  return 1;
}

MessageBoxHandler g_messageBox = &WriteToStandardError;

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) {
  g_messageBox = handler ? handler : &WriteToStandardError;
}

int ShowMessageBox(const std::string& text, int buttons, int helpTopic) {
  if (helpTopic != -1) buttons |= kMsgHelpButton;
  return g_messageBox(text, buttons, GLOBAL::AppTitle, helpTopic);
}

void ShowMessage(const std::string& text, int buttons, int helpTopic) {
  if (GLOBAL::BatchMode) {
    SOLVMOD::AddMessageLine("  - " + text);
    return;
  }
  ShowMessageBox(text, buttons, helpTopic);
}

}  // namespace COMMON
