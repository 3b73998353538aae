#include "workspace/ToolbarForm.h"

#include <cstdint>
#include <utility>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/PRIMARY.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace ToolbarMod {

void ApplyToolbarTextStyle() {
  CMainWindow* main = CMainWindow::Current();
  if (!main) return;
  const std::int16_t style = main->ToolbarsTextStyle;
  main->ABR_Main.textStyle = style >= 1 && style <= 3 ? style : 0;
  main->ABR_Main.recalcLayout();
}

void ApplyToolbarTooltips() {
  CMainWindow* main = CMainWindow::Current();
  if (!main) return;
  main->ABR_Main.showTooltips = main->ShowTooltipsOnToolbars;
  main->ABR_Main.recalcLayout();
}

void ApplyToolboxTooltips() {
  const CMainWindow* main = CMainWindow::Current();
  WorkspaceForm* ws = WorkspaceForm::Instance();
  if (!main || !ws) return;
  const bool on = main->ShowTooltipsOnToolbox;
  for (std::int16_t code = 1; code <= 27; ++code)
    ws->IMG_Toolbox[code].toolTip = on ? COMPDATA::GetJctTypeName(code) : std::string();
  ws->IMG_Shortcuts.toolTip = on ? "Shows Workspace Keyboard Shortcuts" : "";
  const std::pair<ui::ControlArray<ui::Image>*, const char*> tools[] = {
      {&ws->IMG_Toolbox_SelectionTool, "Selection Drawing Tool"},
      {&ws->IMG_Toolbox_PipeTool, "Pipe Drawing Tool"},
      {&ws->IMG_Toolbox_ZoomSelect, "Zoom Select Tool"},
      {&ws->IMG_Toolbox_Annotation, "Annotation Tool"}};
  for (const auto& [tool, tip] : tools)
    for (int e = 0; e < 2; ++e) (*tool)[e].toolTip = on ? tip : "";
}

void ApplyJctTooltips() {
  // The Workspace draws its junction icons on its picture and asks the main window's setting
  // when it shows an icon's tip; a redraw is all it takes.
  if (WorkspaceForm::Instance()) WORKMOD::RedrawWorkspace();
}

}  // namespace ToolbarMod

ToolbarForm::ToolbarForm(ui::Backend& backend) : Form(backend, "ToolbarForm", "Toolbar Style and Tooltips") {
  using namespace ui::lay;
  FRM_Style.setLayout(Column({OPT_IconDisplayType[0], OPT_IconDisplayType[1], OPT_IconDisplayType[2], OPT_IconDisplayType[3]}));
  FRM_Tooltips.setLayout(Column({CHK_TooltipsToolbar, CHK_TooltipsToolbox, CHK_TooltipsJunctions}));
  FRM_MainMenu.setLayout(Column({CHK_DockableMainMenu}));
  setLayout(Column({Row({FRM_Style, Column({FRM_Tooltips, FRM_MainMenu}).grow()}),
                    Buttons({BTN_OK, BTN_Cancel, BTN_SetDefault})}));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    const CMainWindow* main = CMainWindow::Current();
    if (!main) return;
    const std::int16_t style = main->ToolbarsTextStyle;
    OPT_IconDisplayType[style >= 0 && style <= 3 ? style : 0].setValue(true);
    CHK_TooltipsToolbar.setValue(main->ShowTooltipsOnToolbars ? 1 : 0);
    CHK_TooltipsToolbox.setValue(main->ShowTooltipsOnToolbox ? 1 : 0);
    CHK_TooltipsJunctions.setValue(main->ShowTooltipsOnJunctions ? 1 : 0);
    CHK_DockableMainMenu.setValue(main->DockableMainMenu() ? 1 : 0);
  };
  BTN_OK.Click = [this] {
    StoreSettings();
    unload();
  };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_SetDefault.Click = [this] { OnSetDefault(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

void ToolbarForm::ShowToolbarStyle(ui::Backend& backend, ui::Form* owner) {
  ToolbarForm window(backend);
  window.load();
  window.show(ui::Modal, owner);
  window.unload();
  window.release();
}

void ToolbarForm::StoreSettings() {
  CMainWindow* main = CMainWindow::Current();
  if (!main) return;
  std::int16_t style = 0;
  for (int i = 0; i < 4; ++i)
    if (OPT_IconDisplayType[i].value()) style = static_cast<std::int16_t>(i);
  if (style != main->ToolbarsTextStyle) {
    main->ToolbarsTextStyle = style;
    ToolbarMod::ApplyToolbarTextStyle();
  }
  if ((CHK_TooltipsToolbar.value() == 1) != main->ShowTooltipsOnToolbars) {
    main->ShowTooltipsOnToolbars = CHK_TooltipsToolbar.value() == 1;
    ToolbarMod::ApplyToolbarTooltips();
  }
  if ((CHK_TooltipsToolbox.value() == 1) != main->ShowTooltipsOnToolbox) {
    main->ShowTooltipsOnToolbox = CHK_TooltipsToolbox.value() == 1;
    ToolbarMod::ApplyToolboxTooltips();
  }
  if ((CHK_TooltipsJunctions.value() == 1) != main->ShowTooltipsOnJunctions) {
    main->ShowTooltipsOnJunctions = CHK_TooltipsJunctions.value() == 1;
    ToolbarMod::ApplyJctTooltips();
  }
  if ((CHK_DockableMainMenu.value() == 1) != main->DockableMainMenu())
    main->SetDockableMainMenu(CHK_DockableMainMenu.value() == 1);
}

void ToolbarForm::OnSetDefault() {
  const int answer = COMMON::ShowMessageBox(
      "Setting current toolbar preferences as the default will erase all previous user default settings. Are you sure "
      "you want to change the user defaults?",
      COMMON::kMsgQuestion | ui::MbYesNo);
  if (answer != ui::MsgYes) return;
  CMainWindow* main = CMainWindow::Current();
  if (!main) return;
  ui::HourglassGuard wait(backend().services());
  const std::int16_t style = main->ToolbarsTextStyle;
  const bool toolbars = main->ShowTooltipsOnToolbars, toolbox = main->ShowTooltipsOnToolbox;
  const bool junctions = main->ShowTooltipsOnJunctions, dockable = main->DockableMainMenu();
  StoreSettings();
  IOFILES::UpdateIniPrimarySettings();
  // The main window goes back to what it showed; the file keeps the window's settings.
  main->ToolbarsTextStyle = style;
  main->ShowTooltipsOnToolbars = toolbars;
  main->ShowTooltipsOnToolbox = toolbox;
  main->ShowTooltipsOnJunctions = junctions;
  if (main->DockableMainMenu() != dockable) main->SetDockableMainMenu(dockable);
  ToolbarMod::ApplyToolbarTextStyle();
  ToolbarMod::ApplyToolbarTooltips();
  ToolbarMod::ApplyToolboxTooltips();
  ToolbarMod::ApplyJctTooltips();
}
