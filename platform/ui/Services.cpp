#include "platform/ui/Services.h"

#include "platform/shell/Shell.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputRouter.h"

namespace ui {

namespace {
std::string g_appTitle = "Rurevuv";
}

void SetApplicationTitle(const std::string& title) { g_appTitle = title; }
const std::string& ApplicationTitle() { return g_appTitle; }

// The opener and the help pages live in the shell library; the window layer hands them on.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
  return Shell::SpawnDetached(program, args);
}

bool OpenWithDesktop(const std::string& target) { return Shell::OpenWithDesktop(target); }

std::string HelpPageFor(const std::string& helpDir, int contextId) {
  return Shell::HelpPageFor(helpDir, contextId);
}

int CommonMessageBoxHandler(const std::string& text, int buttons, const std::string& title, int helpTopic) {
  Backend* b = CurrentBackend();
  if (!b) return MessageBoxDefaultAnswer(buttons);
  return b->services().messageBox(text, buttons, title, helpTopic);
}

}  // namespace ui
