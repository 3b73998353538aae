#pragma once
// PrintRangeForm ("Print Range"): the first and last page of a range printed from the print
// preview. "From" never comes after "To": choosing one past the other moves the other along.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class PrintRangeForm : public ui::Form {
 public:
  explicit PrintRangeForm(ui::Backend& backend);

  bool Cancelled = false;
  ui::Label LBL_StartPage{*this, "LBL_StartPage", "&From Page:"};
  ui::ComboBox CMB_StartPage{*this, "CMB_StartPage"};
  ui::Label LBL_StopPage{*this, "LBL_StopPage", "&To Page:"};
  ui::ComboBox CMB_StopPage{*this, "CMB_StopPage"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

  // Both lists hold 1 to the page count; "From" on the first page, "To" on the last.
  void FillPages(int pageCount);
  int FromPage() const { return CMB_StartPage.listIndex() + 1; }
  int ToPage() const { return CMB_StopPage.listIndex() + 1; }
};
