#pragma once
// The bar's own customisation dialog ("Customize Toolbars"): for each tool bar, which of its tools
// it shows, and the tool bar put back as the program first laid it out (the bar's Reset event).
// OK takes the unticked tools off their bars; Cancel leaves the bars as they were (a reset is
// done at once).
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"

namespace ui {

class BarCustomizeForm : public Form {
 public:
  BarCustomizeForm(Backend& backend, ToolBar& bar);

  bool Cancelled = true;

  Label LBL_Bands{*this, "LBL_Bands", "Tool&bar:"};
  ComboBox CMB_Bands{*this, "CMB_Bands"};
  Label LBL_Tools{*this, "LBL_Tools", "&Tools shown:"};
  ListBox LST_Tools{*this, "LST_Tools"};
  CommandButton BTN_Reset{*this, "BTN_Reset", "&Reset"};
  CommandButton BTN_OK{*this, "BTN_OK", "&OK", IsDefault};
  CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", IsCancel};

 private:
  struct EditedBand {
    std::string name;
    // The bar's entries in order (0 a separator), each with whether it stays.
    std::vector<std::pair<int, bool>> tools;
  };
  void Fill();
  void ShowBand(int index);
  void KeepBand(int index);

  ToolBar& bar_;
  std::vector<EditedBand> edited_;
  int shownBand_ = -1;
  // The entry of the shown band behind each list item.
  std::vector<std::size_t> items_;
};

// Opens the dialog modally over `owner` for `bar`; true when OK changed a tool bar.
bool CustomizeBar(Backend& backend, ToolBar& bar, Form* owner);

}  // namespace ui
