#include "workspace/ToolboxPreferenceForm.h"

#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/VERSION_JctTypes.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/WindowKeys.h"
#include "files/IOFILES.h"
#include "model/CIconManager.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/OUTPUT_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/IconForm.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace {

constexpr int kHelpTopic = 553;
constexpr double kPixel = 15.0;

// The junction types that carry a toolbox tool: 1 to 21 and 27.
bool Offered(int type) { return (type >= 1 && type <= 21) || type == 27; }

}  // namespace

ToolboxPreferenceForm::ToolboxPreferenceForm(ui::Backend& backend)
    : Form(backend, "ToolboxPreferenceForm", "Toolbox Preferences") {
  keyPreview = true;
  helpContextId = kHelpTopic;
  Arrange();
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    BTN_AppDefaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " Default");
    WORKMOD::RegisterJctIconPictures();
    saved_ = COMPDATA::JctIconSettings;
    for (int type = 1; type <= 27; ++type) {
      for (ui::Image* image : {&IMG_Current[type], &IMG_Unused[type]}) {
        image->stretch = true;
        image->toolTip = Offered(type) ? COMPDATA::GetJctTypeName(static_cast<std::int16_t>(type)) : std::string();
        image->setVisible(false);
      }
    }
    IMG_Current[0].setVisible(false);
    IMG_Unused[0].setVisible(false);
    BTN_Rotate.setEnabled(false);
    BTN_ChangeIcon.setEnabled(false);
    IMG_Icon.setVisible(false);
    IMG_Icon.stretch = true;
    LoadTools(true);
  };
  IMG_Current.MouseDown = [this](int type, int button, int, ui::Twips, ui::Twips) {
    PressTool(type);
    if (button == ui::LeftButton) {
      dragType_ = type;
      dragFromToolbox_ = true;
    }
  };
  IMG_Unused.MouseDown = [this](int type, int button, int, ui::Twips, ui::Twips) {
    if (button != ui::LeftButton) return;
    dragType_ = type;
    dragFromToolbox_ = false;
  };
  for (int type = 1; type <= 27; ++type) {
    IMG_Current[type].DragDrop = [this, type](ui::Control&, ui::Twips, ui::Twips) { DropOn(current_[static_cast<std::size_t>(type)]); };
    IMG_Unused[type].DragDrop = [this](ui::Control&, ui::Twips, ui::Twips) { DropOn(0); };
  }
  PIC_UnusedTools.DragDrop = [this](ui::Control&, ui::Twips, ui::Twips) { DropOn(0); };
  PIC_CurrentToolbox.DragDrop = [this](ui::Control&, ui::Twips, ui::Twips) { DropOn(-1); };
  BTN_Rotate.Click = [this] {
    if (currentType_ < 1) return;
    rotateTag_ = rotateTag_ >= 3 ? 0 : rotateTag_ + 1;
    JctIconSetting& s = COMPDATA::JctIconSettings[static_cast<std::size_t>(currentType_)];
    s.IconRotation = static_cast<std::int16_t>(rotateTag_);
    ShowToolPicture(currentType_);
  };
  BTN_ChangeIcon.Click = [this] { ChangeIcon(); };
  BTN_OK.Click = [this] {
    hide();
    StoreTools(true);
    if (CHK_JunctionsSame.value() == 1) ApplyToolIconsToWorkspace();
    unload();
  };
  // Cancel puts the records back; the toolbox follows them again (the icon chooser's "Set As
  // Default" may have laid it out with the window's choice).
  BTN_Cancel.Click = [this] {
    COMPDATA::JctIconSettings = saved_;
    IOFILES::ArrangeWorkspaceToolbox();
    unload();
  };
  QueryUnload = [this](int mode, bool&) {
    if (mode != ui::FromControlMenu) return;
    COMPDATA::JctIconSettings = saved_;
    IOFILES::ArrangeWorkspaceToolbox();
  };
  BTN_AppDefaults.Click = [this] {
    ui::HourglassGuard wait(this->backend().services());
    for (int type = 1; type <= 27; ++type) {
      JctIconSetting& s = COMPDATA::JctIconSettings[static_cast<std::size_t>(type)];
      s.Position = Offered(type) ? s.DefaultPosition : 0;
      s.Icon = s.DefaultIcon;
      s.IconRotation = s.DefaultIconRotation;
    }
    COMPDATA::JctIconSettings[1].ShowShortcutButton = -1;
    COMPDATA::JctIconSettings[1].ShowShortcutLabel = -1;
    LoadTools(false);
    if (visible()) BTN_OK.setFocus();
  };
  BTN_UserDefault.Click = [this](int) {
    ui::HourglassGuard wait(this->backend().services());
    CHK_DB.setValue(0);
    IOFILES::LoadUserToolboxPreferences(0);
    LoadTools(false);
  };
  BTN_SetDefaults.Click = [this] {
    const int answer = COMMON::ShowMessageBox(
        "Setting current window Toolbox preferences as the default will erase all previous user default settings. Are "
        "you sure you want to change the user defaults?",
        COMMON::kMsgQuestion | ui::MbYesNo);
    if (answer != ui::MsgYes) return;
    ui::HourglassGuard wait(this->backend().services());
    StoreTools(false);
    IOFILES::UpdateIniToolboxPreferences();
    if (visible()) BTN_OK.setFocus();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = WindowKeys::CalculatorAndHelp(kHelpTopic);
}

void ToolboxPreferenceForm::ShowToolboxPreferences(ui::Backend& backend, ui::Form* owner) {
  ToolboxPreferenceForm window(backend);
  {
    ui::HourglassGuard wait(backend.services());
    window.load();
  }
  window.show(ui::Modal, owner);
  window.unload();
  window.release();
  WORKMOD::ClearUndo();
}

void ToolboxPreferenceForm::LoadTools(bool database) {
  const double s = WORKMOD::GetJctIconSize(0, 1, false);
  const double rows = 22 / 2 + 1;
  const double width = 2 * s + 7 * kPixel, height = rows * (s + kPixel) + 8 * kPixel;
  PIC_CurrentToolbox.move(PIC_CurrentToolbox.left(), PIC_CurrentToolbox.top(), width, height);
  PIC_UnusedTools.move(PIC_UnusedTools.left(), PIC_UnusedTools.top(), width, height);
  for (int type = 1; type <= 27; ++type) {
    const std::size_t t = static_cast<std::size_t>(type);
    const JctIconSetting& setting = COMPDATA::JctIconSettings[t];
    current_[t] = unused_[t] = 0;
    if (!Offered(type)) continue;
    ShowToolPicture(type);
    if (setting.Position > 0) current_[t] = setting.Position;
    else if (setting.Position < 0) unused_[t] = -setting.Position;
    else unused_[t] = 99;  // an offered type without a place goes to the end of the unused list
  }
  // Unused places without gaps, in their order.
  int next = 1;
  for (int place = 1; place <= 99; ++place)
    for (int type = 1; type <= 27; ++type)
      if (unused_[static_cast<std::size_t>(type)] == place) {
        unused_[static_cast<std::size_t>(type)] = -next;
        ++next;
      }
  for (int& u : unused_) u = u < 0 ? -u : 0;
  CHK_Shortcutbutton.setValue(COMPDATA::JctIconSettings[1].ShowShortcutButton != 0 ? 1 : 0);
  CHK_Shortcutlabel.setValue(COMPDATA::JctIconSettings[1].ShowShortcutLabel != 0 ? 1 : 0);
  ArrangeLists();
  if (database) {
    std::int16_t state = 0, connection = 0;
    OUTPUT::FindDatabaseForField(6, state, connection);
    const CDatabaseObject* db = state == 1 || state == 2 ? COMPDATA::Connection(connection) : nullptr;
    if (!db) {
      CHK_DB.setValue(0);
      CHK_DB.setEnabled(false);
    } else {
      CHK_DB.setEnabled(true);
      CHK_DB.setValue(state == 1 ? 1 : 0);
      CHK_DB.setCaption("&Database: " + db->Description);
      CHK_DB.tag = std::to_string(connection);
    }
  }
}

void ToolboxPreferenceForm::ArrangeList(ui::ControlArray<ui::Image>& images, const std::array<int, 28>& places) {
  const double s = WORKMOD::GetJctIconSize(0, 1, false);
  for (int type = 1; type <= 27; ++type) {
    const int place = places[static_cast<std::size_t>(type)];
    if (place <= 0) {
      images[type].setVisible(false);
      continue;
    }
    // Two columns of tools, a pixel apart so that no two pictures overlap.
    const double x = place % 2 == 1 ? 2 * kPixel : 3 * kPixel + s;
    const double y = 2 * kPixel + ((place - 1) / 2) * (s + kPixel);
    images[type].move(x, y, s, s);
    images[type].setVisible(true);
  }
}

void ToolboxPreferenceForm::ArrangeLists() {
  ArrangeList(IMG_Current, current_);
  ArrangeList(IMG_Unused, unused_);
}

int ToolboxPreferenceForm::CountToolsUsed() const {
  int n = 0;
  for (int place : current_) n += place > 0 ? 1 : 0;
  return n;
}

int ToolboxPreferenceForm::CountUnused() const {
  int n = 0;
  for (int place : unused_) n += place > 0 ? 1 : 0;
  return n;
}

void ToolboxPreferenceForm::PressTool(int type) {
  if (!Offered(type)) return;
  currentType_ = type;
  const JctIconSetting& s = COMPDATA::JctIconSettings[static_cast<std::size_t>(type)];
  rotateTag_ = s.IconRotation;
  BTN_Rotate.setEnabled(true);
  BTN_ChangeIcon.setEnabled(true);
  // The scratch junction carries the pressed tool's type, icon and rotation.
  if (!GLOBAL::JctList.empty() && GLOBAL::JctList[0]) {
    CJctCommon& scratch = *GLOBAL::JctList[0];
    scratch.JctType = static_cast<std::int16_t>(type);
    scratch.IconIndex = s.Icon;
    scratch.IconRotation = s.IconRotation;
  }
  ShowToolPicture(type);
  IMG_Icon.setVisible(true);
}

void ToolboxPreferenceForm::ShowToolPicture(int type) {
  const JctIconSetting& s = COMPDATA::JctIconSettings[static_cast<std::size_t>(type)];
  const std::string picture = WORKMOD::JctToolPicture(static_cast<std::int16_t>(type));
  IMG_Current[type].setPicture(picture);
  IMG_Unused[type].setPicture(picture);
  if (type == currentType_) {
    IMG_Icon.setPicture(picture);
    IMG_Icon.tag = std::to_string(Junction::GetJctIconKey(static_cast<std::int16_t>(type), s.Icon, s.IconRotation, "s"));
  }
}

void ToolboxPreferenceForm::ChangeIcon() {
  if (!Offered(currentType_)) return;
  JctIconSetting& s = COMPDATA::JctIconSettings[static_cast<std::size_t>(currentType_)];
  CJctCommon chosen;
  chosen.JctType = static_cast<std::int16_t>(currentType_);
  chosen.IconIndex = s.Icon;
  chosen.IconRotation = s.IconRotation;
  if (!GLOBAL::JctList.empty() && GLOBAL::JctList[0] && GLOBAL::JctList[0]->JctType == currentType_) {
    chosen.IconIndex = GLOBAL::JctList[0]->IconIndex;
    chosen.IconRotation = GLOBAL::JctList[0]->IconRotation;
  }
  if (!Junction::ChooseJctIcon(*this, IMG_Icon, chosen)) return;
  // The choice is an icon at rotation 0: the tool takes its icon and rotation.
  const char rotationDigit = IMG_Icon.tag.empty() ? '0' : IMG_Icon.tag.back();
  const std::int16_t icon = Junction::GetIconIndexFromChoice(IMG_Icon.tag);
  if (icon == s.Icon) {
    ShowToolPicture(currentType_);
    return;
  }
  s.Icon = icon;
  s.IconRotation = static_cast<std::int16_t>(rotationDigit >= '0' && rotationDigit <= '9' ? (rotationDigit - '0') % 4 : 0);
  rotateTag_ = s.IconRotation;
  if (!GLOBAL::JctList.empty() && GLOBAL::JctList[0] && GLOBAL::JctList[0]->JctType == currentType_) {
    GLOBAL::JctList[0]->IconIndex = s.Icon;
    GLOBAL::JctList[0]->IconRotation = s.IconRotation;
  }
  ShowToolPicture(currentType_);
}

void ToolboxPreferenceForm::DropOn(int target) {
  const int type = dragType_;
  dragType_ = 0;
  if (!Offered(type)) return;
  const std::size_t t = static_cast<std::size_t>(type);
  const int from = dragFromToolbox_ ? current_[t] : unused_[t];
  if (from <= 0) return;
  CHK_DB.setValue(0);
  if (target == 0) {
    if (!dragFromToolbox_) return;
    if (CountToolsUsed() <= 1) {
      COMMON::ShowMessageBox("You must have at least one item on the Toolbox.", COMMON::kMsgInformation);
      return;
    }
    unused_[t] = CountUnused() + 1;
    for (int& place : current_)
      if (place > from) --place;
    current_[t] = 0;
    LBL_CurrentToolbox.setCaption("Modified Toolbox");
  } else if (target < 0) {
    if (dragFromToolbox_) {
      for (int& place : current_)
        if (place > from) --place;
      current_[t] = CountToolsUsed() + 1;
    } else {
      for (int& place : unused_)
        if (place > from) --place;
      unused_[t] = 0;
      current_[t] = CountToolsUsed() + 1;
    }
  } else if (!dragFromToolbox_) {
    for (int& place : current_)
      if (place >= target) ++place;
    current_[t] = target;
    for (int& place : unused_)
      if (place > from) --place;
    unused_[t] = 0;
  } else {
    if (from == target) return;
    for (int& place : current_) {
      if (place == from) continue;
      if (target < from && place >= target && place < from) ++place;
      else if (target > from && place <= target && place > from) --place;
    }
    current_[t] = target;
  }
  ArrangeLists();
}

void ToolboxPreferenceForm::StoreTools(bool /*ok*/) {
  for (int type = 1; type <= 27; ++type) {
    const std::size_t t = static_cast<std::size_t>(type);
    JctIconSetting& s = COMPDATA::JctIconSettings[t];
    if (!Offered(type)) s.Position = 0;
    else if (current_[t] > 0) s.Position = static_cast<std::int16_t>(current_[t]);
    else s.Position = static_cast<std::int16_t>(-unused_[t]);
  }
  COMPDATA::JctIconSettings[1].ShowShortcutButton = CHK_Shortcutbutton.value() == 1 ? -1 : 0;
  COMPDATA::JctIconSettings[1].ShowShortcutLabel = CHK_Shortcutlabel.value() == 1 ? -1 : 0;
  IOFILES::ArrangeWorkspaceToolbox();
}

void ToolboxPreferenceForm::ApplyToolIconsToWorkspace() {
  for (std::int32_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon* jct = WORKMOD::JctAt(j);
    if (!jct || jct->ShowOnWorkspace != 5 || jct->JctType < 1 || jct->JctType > 27) continue;
    jct->IconIndex = COMPDATA::JctIconSettings[static_cast<std::size_t>(jct->JctType)].Icon;
  }
  WORKMOD::RedrawWorkspace();
}

void ToolboxPreferenceForm::Arrange() {
  using namespace ui::lay;
  IMG_Icon.move(0, 0, 480, 480);
  PIC_CurrentToolbox.move(0, 0, 1065, 5700);
  PIC_UnusedTools.move(0, 0, 1065, 5700);
  FRM_Icon.setLayout(Column({IMG_Icon, BTN_ChangeIcon, BTN_Rotate, Stretch()}));
  setLayout(Column({
      // The two tool lists are as tall as eleven rows of tools.
      Row({Column({LBL_CurrentToolbox, ui::Layout(PIC_CurrentToolbox).minWidth(1400).grow()}),
           Column({LBL_UnusedTools, ui::Layout(PIC_UnusedTools).minWidth(1400).grow()}),
           Column({FRM_Icon, CHK_Shortcutbutton, CHK_Shortcutlabel, CHK_JunctionsSame, CHK_DB, Stretch()}),
           Column({Space(6000)})}),
      Row({BTN_AppDefaults, BTN_UserDefault[0], BTN_SetDefaults, Stretch()}),
      Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
}
