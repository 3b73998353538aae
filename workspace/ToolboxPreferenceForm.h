#pragma once
// ToolboxPreferenceForm ("Toolbox Preferences"): which junction tools the Workspace's toolbox
// shows and in which order, each tool's icon rotation, and the toolbox's shortcut button and key
// legend (COMPDATA::JctIconSettings). Tools are dragged between the current toolbox and the list
// of unused tools; a pressed tool's icon variant is changed in the icon chooser and its icon
// turned; OK lays the toolbox out again, Cancel puts every record back.
#include <array>
#include <cstdint>

#include "model/COMPDATA.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class ToolboxPreferenceForm : public ui::Form {
 public:
  explicit ToolboxPreferenceForm(ui::Backend& backend);

  // The Options menu's Toolbox Preferences command.
  static void ShowToolboxPreferences(ui::Backend& backend, ui::Form* owner);

  ui::Label LBL_CurrentToolbox{*this, "LBL_CurrentToolbox", "Curre&nt Toolbox"};
  ui::PictureBox PIC_CurrentToolbox{*this, "PIC_CurrentToolbox"};
  ui::Label LBL_UnusedTools{*this, "LBL_UnusedTools", "Unused &Tools"};
  ui::PictureBox PIC_UnusedTools{*this, "PIC_UnusedTools"};
  // One image per junction type code in each list (element 0 unused).
  ui::ControlArray<ui::Image> IMG_Current{PIC_CurrentToolbox, "IMG_Current", 28};
  ui::ControlArray<ui::Image> IMG_Unused{PIC_UnusedTools, "IMG_Unused", 28};
  ui::Frame FRM_Icon{*this, "FRM_Icon", "Toolbox Icon"};
  ui::Image IMG_Icon{FRM_Icon, "IMG_Icon"};
  ui::CommandButton BTN_ChangeIcon{FRM_Icon, "BTN_ChangeIcon", "Change &Icon..."};
  ui::CommandButton BTN_Rotate{FRM_Icon, "BTN_Rotate", "<< &Rotate"};
  ui::CheckBox CHK_Shortcutbutton{*this, "CHK_Shortcutbutton", "Sho&w Shortcut Button"};
  ui::CheckBox CHK_Shortcutlabel{*this, "CHK_Shortcutlabel", "Show Shortcut Te&xt"};
  ui::CheckBox CHK_JunctionsSame{*this, "CHK_JunctionsSame", "&Apply Changes to Current Workspace Icons"};
  ui::CheckBox CHK_DB{*this, "CHK_DB", "Data&base"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_AppDefaults{*this, "BTN_AppDefaults"};
  ui::ControlArray<ui::CommandButton> BTN_UserDefault{*this, "BTN_UserDefault", {"&User Default"}};
  ui::CommandButton BTN_SetDefaults{*this, "BTN_SetDefaults", "&Set As Default"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The place of a type's tool on the toolbox (0: not there) and in the unused list.
  int ToolboxPlace(int type) const { return current_[static_cast<std::size_t>(type)]; }
  int UnusedPlace(int type) const { return unused_[static_cast<std::size_t>(type)]; }
  int CurrentType() const { return currentType_; }

 private:
  void Arrange();
  void LoadTools(bool database);
  // The window's places into the records; then the Workspace's toolbox is laid out again.
  void StoreTools(bool ok);
  void ArrangeList(ui::ControlArray<ui::Image>& images, const std::array<int, 28>& places);
  void ArrangeLists();
  void ApplyToolIconsToWorkspace();
  void PressTool(int type);
  // Both images of a type (and the icon image when the type is the pressed one) show its tool
  // icon at its rotation.
  void ShowToolPicture(int type);
  void ChangeIcon();
  // A drop of the dragged tool: target 0 the unused list, -1 the toolbox's empty part, above 0
  // the toolbox tool at that place.
  void DropOn(int target);
  int CountToolsUsed() const;
  int CountUnused() const;

  std::array<JctIconSetting, 28> saved_{};
  std::array<int, 28> current_{}, unused_{};
  int currentType_ = 0;
  int dragType_ = 0;
  bool dragFromToolbox_ = false;
  int rotateTag_ = 0;
};
