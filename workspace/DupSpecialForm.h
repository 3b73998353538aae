#pragma once
// DupSpecialForm: "Duplicate Special" copies the Workspace selection with each copy numbered as
// its source plus an increment and applies its options to the copies (a group of them, hidden in
// the output, dependent design cases, a common link basis, no constraints); "Increment Pipe and
// Junction Numbers" adds the increment to the numbers of the selected pipes and junctions. The
// window does the work on OK and unloads itself.
#include <cstdint>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class DupSpecialForm : public ui::Form {
 public:
  explicit DupSpecialForm(ui::Backend& backend);

  // The two uses; each shows the window modally over the owner.
  void ShowDupSpecial(ui::Form* owner);
  void ShowIncrPipeJct(ui::Form* owner);

  // The smallest multiple of the increment that gives every selected pipe and junction a number
  // that is free: the increment itself when it works; 0 when every multiple leaves 1 to 30000
  // before a free one is found.
  static std::int16_t FindFreeIncrement(std::int16_t increment);

  ui::CheckBox CHK_Increment{*this, "CHK_Increment", "&Increment All Pipe and Junction Numbers By:"};
  ui::Label LBL_Increment{*this, "LBL_Increment", "&Increment All Pipe and Junction Numbers By:"};
  ui::ComboBox CMB_Increment{*this, "CMB_Increment", ui::ComboStyle::DropDown};
  ui::CheckBox CHK_CreateGroup{*this, "CHK_CreateGroup", "Create &Group"};
  ui::CheckBox CHK_HideOutput{*this, "CHK_HideOutput", "Hi&de in Output"};
  ui::CheckBox CHK_MakeDependentDesignCase{*this, "CHK_MakeDependentDesignCase", "&Make Dependent Design Case"};
  ui::CheckBox CHK_KeepLinkBasis{*this, "CHK_KeepLinkBasis", "&Keep Common Link Basis"};
  ui::CheckBox CHK_ClearConstraints{*this, "CHK_ClearConstraints", "&Clear Constraints"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

 private:
  void FillIncrements(bool withOne, const char* shown);
  void OnIncrementClick();
  void OnOK();
  // False when the window stays open (the increment was changed or refused).
  bool RunDuplicate(std::int16_t increment);
  bool RunIncrement(std::int16_t increment);
  void ApplyOptions();
  // Shows the proposal of a larger increment that works in the box.
  void ProposeIncrement(std::int16_t increment);

  std::int16_t mode_ = 0;  // 0 Duplicate Special, 1 Increment Pipe and Junction Numbers
};
