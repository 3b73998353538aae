#pragma once
// ScaleWSForm: the "Scale/Flip Workspace" window. The user stretches or shrinks the drawing by a
// percentage, or mirrors it, horizontally and/or vertically, for the whole model or only the
// selected objects. OK checks the choice, does the work and closes the window; a refusal keeps it
// open with the user's choices. The caller shows it modally and reads Cancelled.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class ScaleWSForm : public ui::Form {
 public:
  explicit ScaleWSForm(ui::Backend& backend);

  // True after Cancel (or the close box, or a refused question about clearing results).
  bool Cancelled = false;

  ui::Frame FRM_Action{*this, "FRM_Action", "Action"};
  ui::ControlArray<ui::OptionButton> OPT_Action{FRM_Action, "OPT_Action", {"&Scale Workspace", "&Flip Workspace"}};
  ui::CheckBox CHK_Horiz{*this, "CHK_Horiz", "Scale Hori&zontal"};
  ui::CheckBox CHK_Vert{*this, "CHK_Vert", "Scale &Vertical"};
  ui::CheckBox CHK_Select{*this, "CHK_Select", "Scale/Flip Selected O&bjects Only "};
  ui::Label LBL_Scale{*this, "LBL_Scale", "Scale Facto&r (%):"};
  ui::ComboBox CMB_Scale{*this, "CMB_Scale", ui::ComboStyle::DropDown};
  ui::Image IMG_ScaleHorizontal{*this, "IMG_ScaleHorizontal"};
  ui::Image IMG_ScaleVertical{*this, "IMG_ScaleVertical"};
  ui::Image IMG_FlipHorizontal{*this, "IMG_FlipHorizontal"};
  ui::Image IMG_FlipVertical{*this, "IMG_FlipVertical"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The Arrange menu's Scale/Flip command: the window, then, when it did the work, the model
  // marked changed and the undo data forgotten (a scale or flip cannot be undone).
  static void ShowScaleFlip(ui::Backend& backend, ui::Form* owner);

 private:
  void OnAction(int index);
  void OnOK();
  void OnCancel();
};
