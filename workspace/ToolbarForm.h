#pragma once
// ToolbarForm ("Toolbar Style and Tooltips"): how the main window's tool bars show their tools,
// where tool-tips appear (tool bars, the Workspace's toolbox, junction icons) and whether the main
// menu may be undocked. OK writes the main window's settings that changed; Set as Default writes
// the window's settings to the settings file and leaves the main window as it was.
#include "platform/ui/Form.h"

class CMainWindow;

class ToolbarForm : public ui::Form {
 public:
  explicit ToolbarForm(ui::Backend& backend);

  // The Options menu's Toolbar Style command.
  static void ShowToolbarStyle(ui::Backend& backend, ui::Form* owner);

  ui::Frame FRM_Style{*this, "FRM_Style", "Toolbar Style"};
  ui::ControlArray<ui::OptionButton> OPT_IconDisplayType{
      FRM_Style,
      "OPT_IconDisplayType",
      {"&Default (Icons or Text)", "Icons and Text (&Below)", "Icons and Text (&Right)", "Te&xt Only"}};
  ui::Frame FRM_Tooltips{*this, "FRM_Tooltips", "Tooltips"};
  ui::CheckBox CHK_TooltipsToolbar{FRM_Tooltips, "CHK_TooltipsToolbar", "Show &Tooltips on Toolbar"};
  ui::CheckBox CHK_TooltipsToolbox{FRM_Tooltips, "CHK_TooltipsToolbox", "Sho&w Tooltips on Toolbox"};
  ui::CheckBox CHK_TooltipsJunctions{FRM_Tooltips, "CHK_TooltipsJunctions", "Show Tooltips on &Junction Icons"};
  ui::Frame FRM_MainMenu{*this, "FRM_MainMenu", "Main Menu"};
  ui::CheckBox CHK_DockableMainMenu{FRM_MainMenu, "CHK_DockableMainMenu", "Dockable &Main Menu"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_SetDefault{*this, "BTN_SetDefault", "&Set as Default"};

 private:
  // The window's settings into the main window's, each only when it differs.
  void StoreSettings();
  void OnSetDefault();
};

// Carrying the main window's toolbar settings to the bars, the toolbox and the junction icons.
namespace ToolbarMod {

void ApplyToolbarTextStyle();
void ApplyToolbarTooltips();
void ApplyToolboxTooltips();
void ApplyJctTooltips();

}  // namespace ToolbarMod
