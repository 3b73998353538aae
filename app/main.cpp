// Entry point of the pipe-flow design program.
#include <cstdio>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/AppFolders.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char** argv) {
  ui::qt::QtBackend backend;
  backend.helpFolder = AppFolders::JoinPath(AppFolders::ProgramFolder(), "help");
  StartForm::RouteMessagesTo(backend);
  auto main = StartForm::Run(backend, StartForm::CommandLineText(argc, argv));
  // A null result from Run ends the program with exit code 1. A window already unloaded skips the
  // message loop and still returns 0.
  if (!main) return 1;
  if (main->loaded()) backend.runUntilUnloaded(*main);
  return 0;
}
