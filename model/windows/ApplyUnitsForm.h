#pragma once
// ApplyUnitsForm ("Use Preferred Units"): asks which unit families pass their preferred units
// on (to the output control tables). Fill it with LoadPreferredUnits, show it modally, and read
// the selected items' family indexes (item data) unless it was cancelled.
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"

class ApplyUnitsForm : public ui::Form {
 public:
  explicit ApplyUnitsForm(ui::Backend& backend);

  std::int16_t Cancelled = 0;

  ui::Label LBL_Header{*this, "LBL_Header", "&Units to Apply:"};
  ui::ListBox LST_Units{*this, "LST_Units"};
  ui::ControlArray<ui::CommandButton> BTN_Select{*this, "BTN_Select", {"&All", "&None", "&Invert"}};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel"};

  // Every active family in order of name, as "Name (preferred unit) ", all selected.
  void LoadPreferredUnits();
  // The family indexes of the selected items, in list order.
  std::vector<int> SelectedFamilies() const;
};
