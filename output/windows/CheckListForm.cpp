#include "output/windows/CheckListForm.h"

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/PRIMARY.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD.h"

namespace {

constexpr int kChecklistHelp = 506;
// The main window's command of each item: solution control, output control, system properties,
// the list of undefined objects, optimization control.
constexpr int kChecklistCommands[] = {1301, 1302, 1303, 1225, 1304};

}  // namespace

CheckListForm::CheckListForm(ui::Backend& backend, CMainWindow& main)
    : ui::Form(backend, "CheckListForm", "Checklist"), main_(main) {
  const char* const tips[] = {"Open Solution Control Window", "Open Output Control Window",
                              "Open System Properties Window", "Open List Undefined Objects Window",
                              "Open Optimization Control Window", "Open Transient Control  Window",
                              "Open Cost Settings Window"};
  for (int i = 0; i < 7; ++i) {
    BTN_Open[i].toolTip = tips[i];
    IMG_Check[i].move(0, 0, 240, 240);
    IMG_Check[i].picture = "check-off";
  }
  for (int i : {5, 6}) {
    IMG_Check[i].setVisible(false);
    LBL_Check[i].setVisible(false);
    BTN_Open[i].setVisible(false);
  }
  LBL_NotDefined.wordWrap = true;
  LBL_NotDefined.setVisible(false);
  // Item 3 stands last, where item 6 would stand, with the note below it.
  setLayout(ui::lay::Column({
      ui::lay::Grid({{IMG_Check[0], LBL_Check[0], BTN_Open[0]},
                     {IMG_Check[1], LBL_Check[1], BTN_Open[1]},
                     {IMG_Check[2], LBL_Check[2], BTN_Open[2]},
                     {IMG_Check[4], LBL_Check[4], BTN_Open[4]},
                     {IMG_Check[3], LBL_Check[3], BTN_Open[3]}}),
      ui::Layout(LBL_NotDefined).minWidth(4800),
      ui::lay::Buttons({BTN_Close, BTN_Help}),
  }));
  keyPreview = true;
  Load = [this] {
    this->backend().services().setMousePointer(ui::MousePointer::Default);
    CommonControls::CenterFormInMainWindow(*this);
    ShowChecks();
  };
  Activate = [this] {
    if (BTN_Close.visible() && BTN_Close.enabled()) BTN_Close.setFocus();
  };
  BTN_Open.Click = [this](int i) { OpenItem(i); };
  LBL_Check.DblClick = [this](int i) { OpenItem(i); };
  IMG_Check.DblClick = [this](int i) { OpenItem(i); };
  BTN_Close.Click = [this] { unload(); };
  BTN_Help.Click = [this] {
    this->backend().services().showHelp(kChecklistHelp);
    BTN_Close.setFocus();
  };
  QueryUnload = [](int, bool&) {};
  // The main window comes forward again when the window goes.
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    } else if (key == ui::Key::F1) {
      key = 0;
      BTN_Help.Click();
    }
  };
}

void CheckListForm::ModelNotReadyHeight() {
  notReadyNote_ = true;
  LBL_NotDefined.setVisible(true);
  ui::ArrangeForm(*this, true);
  ShowChecks();
}

void CheckListForm::ShowChecks() {
  for (int i = 0; i < 7; ++i) {
    ui::Image& mark = IMG_Check[i];
    const bool done = main_.CheckList_Status(i);
    mark.tag = !mark.enabled() ? "IMG_CheckDisabled" : done ? "IMG_CheckOn" : "IMG_CheckOff";
    mark.setPicture(done ? "check-on" : "check-off");
  }
  // The note of the Run command holds only while an item is still open: once the items opened
  // from here have completed the list, it would say what is no longer so.
  if (notReadyNote_) LBL_NotDefined.setVisible(!main_.ModelReady());
}

void CheckListForm::OpenItem(int index) {
  if (index < 0 || index > 4) return;
  {
    ui::HourglassGuard hourglass(backend().services());
    // The undefined objects are listed with the object-status view on.
    if (index == 3 && !PRIMARY::IsToolChecked(WORKMOD::kShowObjectStatusTool)) WORKMOD::ToggleShowObjectStatus();
    main_.Dispatch(kChecklistCommands[index]);
  }
  ShowChecks();
}
