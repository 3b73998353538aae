// The primary windows as the settings file and printing see them: their forms by window code,
// the bands of their toolbars, their placement and their printer settings.
#include <array>
#include <optional>
#include <string>

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"

namespace PRIMARY {

namespace {

// What is kept for the windows this build does not make (index: window code 0 to 5).
std::array<WindowPlacement, 6> g_heldPlacement{};
// Entry 0 stays untouched, as both print functions accept only codes 1 to 5; placements use entry
// 0 as well.
std::array<PrintSettings, 6> g_heldPrint{};

bool PrimaryWindowCode(int window) { return window >= 1 && window <= 5; }

// Keeps the three marks of a shown band in step; setting visible alone would leave flags and
// setting telling the opposite. Other flag bits survive: 0x61 becomes 0x01 when hidden and 0x61
// again when shown.
void PrimaryBandShown(ui::Band& band, bool shown) {
  band.visible = shown;
  if (shown) band.flags |= 0x60;
  else band.flags &= ~0x60;
  band.setting = shown ? 0 : 1;
}

}  // namespace

// The bands are looked up by these exact names. SetToolbarToolsEnabled spells "MenuHelp",
// "MainMenu" and "MenuDeveloper" itself, so a new name for one of them must be changed there too.
std::string GetBandName(int index) {
  switch (index) {
    case 0: return "Common";
    case 1: return "Workspace";
    case 2: return "ModelData";
    case 3: return "Output";
    case 4: return "GraphResults";
    case 5: return "VisualReport";
    case 6: return "Optimization";
    case 980: return "MainMenu";
    case 982: return "PopupBand";
    case 983: return "Primary";
    case 984: return "Align";
    case 985: return "Nudge";
    case 986: return "PopupOutput";
    case 1000: return "MenuFile";
    case 1100: return "MenuEdit";
    case 1114: return "SMEditGlobalJct";
    case 1200: return "MenuView";
    case 1300: return "MenuAnalysis";
    case 1400: return "MenuOptimization";
    case 1500: return "MenuDatabase";
    case 1600: return "MenuArrange";
    case 1700: return "MenuOptions";
    case 1800: return "MenuWindow";
    case 1900: return "MenuHelp";
    case 2000: return "MenuDeveloper";
    default: return {};
  }
}

// Not interchangeable with the band names: window 2 is "Model Data" here but its band is
// "ModelData".
std::string GetPrimaryWindowName(int window) {
  switch (window) {
    case 1: return "Workspace";
    case 2: return "Model Data";
    case 3: return "Output";
    case 4: return "Graph Results";
    case 5: return "Visual Report";
    default: return {};
  }
}

ui::ToolBar* MainBar() {
  CMainWindow* main = CMainWindow::Current();
  // Points at the main window's own bar, so fetch it anew for each use and do not keep it beyond
  // that window's life.
  return main ? &main->ABR_Main : nullptr;
}

void ShowPrimaryWindowBands() {
  CMainWindow* main = CMainWindow::Current();
  if (!main || GLOBAL::SuspendToolUpdates) return;
  ui::ToolBar& bar = main->ABR_Main;
  const int active = main->PrimaryWindowActive;
  // With window 2 active, bands 1, 3, 4 and 5 are hidden and then 2, 0 and 6 shown. With no active
  // window (0) the five window bands are hidden and "Common" is simply shown twice.
  for (int w = 1; w <= 5; ++w) {
    if (w == active) continue;
    if (ui::Band* band = bar.band(GetBandName(w))) PrimaryBandShown(*band, false);
  }
  for (int index : {active, 0, 6}) {
    if (ui::Band* band = bar.band(GetBandName(index))) PrimaryBandShown(*band, true);
  }
  bar.recalcLayout();
}

ui::Form* GetPrimaryForm(int window) {
  CMainWindow* main = CMainWindow::Current();
  return main ? main->PrimaryForm(window) : nullptr;
}

WindowPlacement GetWindowPlacement(int window) {
  // A code outside 0 to 5 gives a placement of zeros, and the check also guards the array index
  // below.
  if (window < 0 || window > 5) return {};
  const ui::Form* form = GetPrimaryForm(window);
  if (!form) return g_heldPlacement[static_cast<std::size_t>(window)];
  WindowPlacement p;
  p.State = static_cast<std::int16_t>(form->windowState());
  p.Left = static_cast<float>(form->left());
  p.Top = static_cast<float>(form->top());
  p.Width = static_cast<float>(form->width());
  p.Height = static_cast<float>(form->height());
  return p;
}

void SetWindowPlacement(int window, const WindowPlacement& placement) {
  if (window < 0 || window > 5) return;
  ui::Form* form = GetPrimaryForm(window);
  if (!form) {
    g_heldPlacement[static_cast<std::size_t>(window)] = placement;
    return;
  }
  // The state goes first because it decides whether the move happens: with State 2 the window is
  // maximized and the stored size is not applied. A State outside 0 to 2 leaves the form as it is,
  // and a normal window is then still moved.
  if (placement.State >= 0 && placement.State <= 2) form->setWindowState(static_cast<ui::WindowState>(placement.State));
  if (form->windowState() == ui::WindowState::Normal) {
    form->move(placement.Left, placement.Top, placement.Width, placement.Height);
  }
}

PrintSettings GetPrintSettings(int window) {
  if (!PrimaryWindowCode(window)) return {};
  if (const CMainWindow* main = CMainWindow::Current()) {
    // An empty result means the main window has no settings for this code, and the held ones
    // answer instead.
    if (std::optional<PrintSettings> settings = main->PrimaryPrintSettings(window)) return *settings;
  }
  return g_heldPrint[static_cast<std::size_t>(window)];
}

void SetPrintSettings(int window, const PrintSettings& settings) {
  if (!PrimaryWindowCode(window)) return;
  CMainWindow* main = CMainWindow::Current();
  // A false result sends the settings to the held copy, which is where GetPrintSettings looks when
  // the main window gives none.
  if (main && main->SetPrimaryPrintSettings(window, settings)) return;
  g_heldPrint[static_cast<std::size_t>(window)] = settings;
}

bool ToolbarLayoutChanged = false;

std::int16_t ActivePrimaryWindow() {
  const CMainWindow* main = CMainWindow::Current();
  return main ? main->PrimaryWindowActive : 0;
}

void SetActivePrimaryWindow(std::int16_t window) {
  // Without a main window the value is dropped, and ActivePrimaryWindow goes on returning 0.
  if (CMainWindow* main = CMainWindow::Current()) main->PrimaryWindowActive = window;
}

namespace {
// Serves only while there is no main window; once there is one, both functions below use its
// properties and leave this copy alone.
MainBarOptions g_heldBarOptions;
}  // namespace

MainBarOptions GetMainBarOptions() {
  const CMainWindow* main = CMainWindow::Current();
  if (!main) return g_heldBarOptions;
  MainBarOptions o;
  o.ShowJctTooltips = main->ShowTooltipsOnJunctions;
  o.ShowToolbarTooltips = main->ShowTooltipsOnToolbars;
  o.ShowToolboxTooltips = main->ShowTooltipsOnToolbox;
  o.ToolbarsTextStyle = main->ToolbarsTextStyle;
  o.DockableMainMenu = main->DockableMainMenu();
  return o;
}

void SetMainBarOptions(const MainBarOptions& options) {
  CMainWindow* main = CMainWindow::Current();
  if (!main) {
    g_heldBarOptions = options;
    return;
  }
  main->ShowTooltipsOnJunctions = options.ShowJctTooltips;
  main->ShowTooltipsOnToolbars = options.ShowToolbarTooltips;
  main->ShowTooltipsOnToolbox = options.ShowToolboxTooltips;
  main->ToolbarsTextStyle = options.ToolbarsTextStyle;
  // The other options are plain assignments; this one goes through a method, called only for a
  // real change.
  if (main->DockableMainMenu() != options.DockableMainMenu) main->SetDockableMainMenu(options.DockableMainMenu);
}

}  // namespace PRIMARY
