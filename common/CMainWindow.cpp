/*
 * Keeps the process-wide pointer to the main window in use, set through MakeCurrent and cleared on
 * destruction, and shows the failed-save mark.
 */
#include "common/CMainWindow.h"

namespace {
CMainWindow* g_mainWindowCurrent = nullptr;
}  // namespace

CMainWindow::CMainWindow(ui::Backend& backend, const std::string& name, const std::string& caption)
    : ui::MdiFrame(backend, name, caption) {}

CMainWindow::~CMainWindow() { ReleaseCurrent(); }

CMainWindow* CMainWindow::Current() { return g_mainWindowCurrent; }

void CMainWindow::ShowSaveFailedMark(bool shown) {
  saveFailedMark_ = shown;
  // The flag is already stored, so SaveFailedMarkShown answers correctly even while the bar has
  // fewer than 10 panels.
  if (SBR_StatusBar.panelCount() < kSaveFailedPanel) return;
  SBR_StatusBar.panel(kSaveFailedPanel).visible = shown;
  SBR_StatusBar.setPanelText(kSaveFailedPanel, shown ? kSaveFailedText : "");
}

void CMainWindow::MakeCurrent() { g_mainWindowCurrent = this; }

void CMainWindow::ReleaseCurrent() {
  // A window that has been replaced must not clear its successor's pointer.
  if (g_mainWindowCurrent == this) g_mainWindowCurrent = nullptr;
}
