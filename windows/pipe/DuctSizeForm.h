#pragma once
// DuctSizeForm ("Duct Sizes"): the grid of rectangular duct sizes the pipe size selection window
// adds to a size range set: a type, the range and increment of the width and of the height, and
// the units of all six numbers. It checks the entries and hands them back; the selection window
// does the matching.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class DuctSizeForm : public ui::Form {
 public:
  explicit DuctSizeForm(ui::Backend& backend);
  ~DuctSizeForm() override;

  bool Cancelled = false;

  ui::Label LBL_Schedule{*this, "LBL_Schedule", "&Type, Schedule, Class:"};
  ui::ComboBox CMB_Schedule{*this, "CMB_Schedule"};
  ui::Frame FRM_Width{*this, "FRM_Width", "Wi&dth"};
  ui::Label LBL_MaxWidth{FRM_Width, "LBL_MaxWidth", "Ma&ximum:"};
  ui::TextBox TXT_MaxWidth{FRM_Width, "TXT_MaxWidth"};
  ui::Label LBL_MinWidth{FRM_Width, "LBL_MinWidth", "Mi&nimum:"};
  ui::TextBox TXT_MinWidth{FRM_Width, "TXT_MinWidth"};
  ui::Label LBL_IncrWidth{FRM_Width, "LBL_IncrWidth", "In&crement:"};
  ui::TextBox TXT_IncrWidth{FRM_Width, "TXT_IncrWidth"};
  ui::Frame FRM_Height{*this, "FRM_Height", "H&eight"};
  ui::Label LBL_MaxHeight{FRM_Height, "LBL_MaxHeight", "Maxim&um:"};
  ui::TextBox TXT_MaxHeight{FRM_Height, "TXT_MaxHeight"};
  ui::Label LBL_MinHeight{FRM_Height, "LBL_MinHeight", "&Minimum:"};
  ui::TextBox TXT_MinHeight{FRM_Height, "TXT_MinHeight"};
  ui::Label LBL_IncrHeight{FRM_Height, "LBL_IncrHeight", "Inc&rement:"};
  ui::TextBox TXT_IncrHeight{FRM_Height, "TXT_IncrHeight"};
  ui::Label LBL_Units{*this, "LBL_Units", "&Width and Height Units:"};
  ui::ComboBox CMB_Units{*this, "CMB_Units"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // True when the entries pass every check (the box at fault has the focus otherwise).
  bool CheckEntries();
};
