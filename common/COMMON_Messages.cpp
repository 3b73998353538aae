#include <cstdio>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/SOLVMOD_Messages.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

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
  CountNotice();
  if (helpTopic != -1) buttons |= kMsgHelpButton;
  return g_messageBox(text, buttons, GLOBAL::AppTitle, helpTopic);
}

void ShowMessage(const std::string& text, int buttons, int helpTopic) {
  if (GLOBAL::BatchMode) {
    CountNotice();
    SOLVMOD::AddMessageLine("  - " + text);
    return;
  }
  // A message ends any hourglass: the pointer is back to the default while the box shows.
  if (ui::Backend* b = ui::CurrentBackend()) b->services().setMousePointer(ui::MousePointer::Default);
  ShowMessageBox(text, buttons, helpTopic);
}

}  // namespace COMMON

namespace COMMON {

int ShowMessageBoxTitled(const std::string& text, int buttons, const std::string& title) {
  CountNotice();
  return g_messageBox(text, buttons, title, -1);
}

}  // namespace COMMON
