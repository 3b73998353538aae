#pragma once
// PRIMARY: the tools of the main window's menu and tool bars by id, and its bands by name. With
// a main window the states are those of the bar's master entry of the tool; setters write only a
// value that differs. Without a main window, or for a tool the bar does not hold, the last value
// set is read back (enabled and visible true, checked false for a tool never set).
#include <cstdint>
#include <string>

namespace ui {
class ToolBar;
}  // namespace ui

namespace PRIMARY {

void SetToolEnabled(int toolId, bool enabled);
void SetToolCheck(int toolId, bool checked);
// The caption of the tool; with a band name only when that band holds the tool.
void SetToolCaption(int toolId, const std::string& caption);
void SetToolCaption(int toolId, const std::string& caption, const std::string& bandName);

bool IsToolEnabled(int toolId);
bool IsToolChecked(int toolId);
std::string GetToolCaption(int toolId);
// Inverts the check mark.
void ToggleToolChecked(int toolId);
// The numeric tag and the second text of a tool of the main bar.
void SetToolTag(int toolId, std::int32_t tag);
void SetToolText(int toolId, const std::string& text);
// Selects an entry of a list tool (the view lists 416 and 417); a change raises the bar's
// ComboSelChange.
void SetToolValue(int toolId, int index);
// The same for the bar of another window.
void SetLocalToolVisible(ui::ToolBar& bar, int toolId, bool visible);
void SetLocalToolEnabled(ui::ToolBar& bar, int toolId, bool enabled);

}  // namespace PRIMARY

// ---- tool visibility ----
namespace PRIMARY {
void SetToolVisible(int toolId, bool visible);
bool IsToolVisible(int toolId);
}  // namespace PRIMARY

// ---- bands ----
namespace PRIMARY {
// True for the names of the main menu (980) and of the drop-down menus (1000 to 2000).
bool IsMenuBandName(const std::string& name);
// The position (from 0) of the band with that name among the bar's bands, compared with case;
// -1 when there is none.
int FindBandIndex(const std::string& name);
// The selected entry of a list tool inside the band of that index (GetBandName); 0, with ok
// false, when the band, the tool or the tool in the band is missing.
int GetBandToolState(int toolId, int bandIndex, bool* ok = nullptr);
// The numeric tag of the tool in the named band, or of the master entry for an empty name; 0
// when missing or not a number.
std::int32_t GetBandToolTag(int toolId, const std::string& bandName);
std::int32_t GetBandToolTag(ui::ToolBar& bar, int toolId, const std::string& bandName);
// A separator in front of the tool inside the named band (nothing for an empty name).
void SetBandToolSeparator(const std::string& bandName, int toolId, bool separator);
// Replaces the last entry of a list tool by the text.
void ReplaceLastListItem(int toolId, const std::string& text);
// In the global junction edit sub-menu the first visible entry (1149 and 1150 apart) carries the
// separator, every other entry none.
void UpdateGlobalJctMenuSeparators();
// Hides the active window's band when shown and returns that window's code, else 0.
std::int16_t HideActiveWindowBand();
// Shows the band of the window again when it is the active window.
void RestoreWindowBand(int window);
// Enables or disables every tool outside the Help, main and developer menus; disabling keeps
// the File menu's Save, Save As and Exit, the zoom and the bookmark tools usable.
void SetToolbarToolsEnabled(bool enabled);
// Development use (error trapping off): shows and enables every tool of the bands 0 to 6.
void ShowAllWindowTools();
// Makes a window (1 to 5) the active primary window: the tool states and the bands follow it.
// Nothing when it is active already; the window is not brought to the front.
void ActivatePrimaryWindow(std::int16_t window);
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
// setting 0) and recalculates the bar. Nothing while tool updates are suspended.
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
