#pragma once
// PRIMARY: state of the tools of the main window's menu and tool bars, by tool id.
// The window layer shows what is kept here.
#include <string>

namespace PRIMARY {

void SetToolEnabled(int toolId, bool enabled);
void SetToolCheck(int toolId, bool checked);
void SetToolCaption(int toolId, const std::string& caption);

bool IsToolEnabled(int toolId);   // true for a tool never set
bool IsToolChecked(int toolId);   // false for a tool never set
std::string GetToolCaption(int toolId);

}  // namespace PRIMARY

// ---- tool visibility ----
namespace PRIMARY {
void SetToolVisible(int toolId, bool visible);
bool IsToolVisible(int toolId);  // true for a tool never set
}  // namespace PRIMARY

// ---- primary windows: bands, placement and print settings ----
#include <cstdint>
namespace ui {
class Form;
class ToolBar;
}  // namespace ui
namespace PRIMARY {
// Band names of the main bar by index: 0 "Common", 1 to 5 the primary windows' bands, 6
// "Optimization", 980 "MainMenu", 982 to 986 the pop-up and arrange bands, 1000 to 2000 by
// hundreds the drop-down menus, 1114 "SMEditGlobalJct"; "" for any other index.
std::string GetBandName(int index);
// The main window's bar; null without a main window.
ui::ToolBar* MainBar();
// Hides the bands of the windows other than the active one (flag bits 0x20 and 0x40 cleared,
// setting 1), then shows the active window's band, "Common" and "Optimization" (bits set,
// setting 0) and recalculates the bar.
void ShowPrimaryWindowBands();
// The form of a window code: 0 the main window, 1 to 5 the primary windows; null for a window
// this build does not make.
ui::Form* GetPrimaryForm(int window);

// State (0 normal, 1 minimized, 2 maximized), position and size in twips of a window. Windows
// this build does not make keep what was last set, so the settings file keeps their values.
struct WindowPlacement {
  std::int16_t State = 0;
  float Left = 0, Top = 0, Width = 0, Height = 0;
};
WindowPlacement GetWindowPlacement(int window);
// Sets the state; the position and size only when the state is then normal.
void SetWindowPlacement(int window, const WindowPlacement& placement);

// The printer settings and picture options of a primary window (1 to 5). The picture options
// (black and white, icons, fit to page, centring, background picture, grid) belong to the
// Workspace and the Visual Report; margins of -1 were never set.
struct PrintSettings {
  bool AllBW = false, PrintBWIcons = false;
  std::int16_t FitToPage = 0;
  bool HCenter = false, VCenter = false;
  std::int32_t MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
  std::int16_t Orientation = 0, PaperSize = 0, PaperBin = 0;
  std::string DeviceName;
  bool PrintBackgroundPicture = false, PrintGrid = false;
};
PrintSettings GetPrintSettings(int window);
void SetPrintSettings(int window, const PrintSettings& settings);
// The window names "Workspace", "Model Data", "Output", "Graph Results", "Visual Report".
std::string GetPrimaryWindowName(int window);

// The main window's tool-tip, toolbar text and main menu options.
struct MainBarOptions {
  bool ShowJctTooltips = true, ShowToolbarTooltips = true, ShowToolboxTooltips = true;
  std::int16_t ToolbarsTextStyle = 0;
  bool DockableMainMenu = true;
};
MainBarOptions GetMainBarOptions();
void SetMainBarOptions(const MainBarOptions& options);
// The main window's active primary window (0 without a main window); the setter changes the
// property alone, without a tool-state update.
std::int16_t ActivePrimaryWindow();
void SetActivePrimaryWindow(std::int16_t window);
// Set when the user customized the bar; the bar layout is then saved with "[Primary]".
extern bool ToolbarLayoutChanged;
}  // namespace PRIMARY
