#pragma once
// ZoomForm: the "Custom Zoom" window, in which the user types or picks a zoom percentage for
// the Workspace. The caller shows it modally, reads Cancelled and, after OK, the Workspace's zoom.
#include <cstdint>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class ZoomForm : public ui::Form {
 public:
  explicit ZoomForm(ui::Backend& backend);

  bool Cancelled = false;
  // The window whose zoom is edited: 1 the Workspace.
  std::int16_t SourceFormFlag = 1;
  // The zoom shown when the window opens and, after OK, the one chosen (1 = 100 %, 0.05 to 2).
  float Zoom = 1.0f;

  ui::ComboBox CMB_Zoom{*this, "CMB_Zoom", ui::ComboStyle::DropDown};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

 private:
  void OnOK();
  void OnCancel();
};
