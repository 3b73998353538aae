#include "common/CMainWindow.h"

namespace {
CMainWindow* g_mainWindowCurrent = nullptr;
}  // namespace

CMainWindow::CMainWindow(ui::Backend& backend, const std::string& name, const std::string& caption)
    : ui::MdiFrame(backend, name, caption) {}

CMainWindow::~CMainWindow() { ReleaseCurrent(); }

CMainWindow* CMainWindow::Current() { return g_mainWindowCurrent; }

void CMainWindow::MakeCurrent() { g_mainWindowCurrent = this; }

void CMainWindow::ReleaseCurrent() {
  if (g_mainWindowCurrent == this) g_mainWindowCurrent = nullptr;
}
