#pragma once
// DatabaseVerificationForm ("Database Verification"): the junctions tied to a library component
// whose component is missing from the connected databases or holds other data. Per junction, or
// for all at once, the user chooses to update the junction from the database, add its data to
// the database, keep its name, or untie it; Perform Action carries the choices out, Cancel Load
// cancels the loading of the scenario.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class DatabaseVerificationForm : public ui::Form {
 public:
  explicit DatabaseVerificationForm(ui::Backend& backend);

  bool Cancelled = false;

  ui::Label LBL_Header{*this, "LBL_Header",
                       "The Following Items Were Not Found In or Were Different Than the Database:"};
  ui::FlexGrid GRD_Objects{*this, "GRD_Objects"};
  ui::Frame FRM_Changed{*this, "FRM_Changed", "Items Different Than Database"};
  ui::Label LBL_SetAllChanged{FRM_Changed, "LBL_SetAllChanged", "Set All Items To:"};
  ui::ComboBox CMB_SetAllChanged{FRM_Changed, "CMB_SetAllChanged"};
  ui::CommandButton BTN_SetAllChanged{FRM_Changed, "BTN_SetAllChanged", "Apply"};
  ui::Frame FRM_NotFound{*this, "FRM_NotFound", "Items Not Found In Database"};
  ui::Label LBL_SetAllNotFound{FRM_NotFound, "LBL_SetAllNotFound", "Set All Items To:"};
  ui::ComboBox CMB_SetAllNotFound{FRM_NotFound, "CMB_SetAllNotFound"};
  ui::CommandButton BTN_SetAllNotFound{FRM_NotFound, "BTN_SetAllNotFound", "Apply"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "Perform Action"};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel Load"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The check a scenario load makes: sets every junction's CustomJctStatusFlag (0 matches or
  // has no component, 1 data changed, 2 not in the databases) and, when a junction is counted,
  // shows this window modally. True when the user chose Cancel Load.
  static bool CheckCustomJunctions(ui::Backend& backend, ui::Form* owner);
  // The action code of an action text (a text that is none of them counts as 0, "Disconnect").
  static std::int16_t ActionCode(const std::string& text);

 private:
  void FillGrid();
  void ApplyToAll(std::int16_t status, const std::string& action);
  void PerformAction();
  std::int16_t RowJunction(int row) const;
};
