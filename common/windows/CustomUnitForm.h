#pragma once
// CustomUnitForm ("Custom Unit Edit"): creates a custom unit in a unit family, or edits one: its
// name, description, unit system and the factor that turns a value in it into the family's
// base unit. Works on the live unit family table.
#include <cstdint>

#include "platform/ui/Form.h"

class CustomUnitForm : public ui::Form {
 public:
  explicit CustomUnitForm(ui::Backend& backend);

  std::int16_t FamilyType = 0;  // unit family 0 to 39
  std::int16_t UnitIndex = 0;   // 1-based unit to edit; 0 for a new unit
  std::int16_t Cancelled = 0;

  ui::Label LBL_UnitTypeHeader{*this, "LBL_UnitTypeHeader", "Unit Type:"};
  ui::Label LBL_UnitType{*this, "LBL_UnitType"};
  ui::Label LBL_BaseUnitHeader{*this, "LBL_BaseUnitHeader", "Base Unit:"};
  ui::Label LBL_BaseUnit{*this, "LBL_BaseUnit"};
  ui::ControlArray<ui::LineControl> Line1{*this, "Line1", 2};
  ui::Label LBL_CustomUnit{*this, "LBL_CustomUnit", "Custom Unit Name:"};
  ui::TextBox TXT_UnitName{*this, "TXT_UnitName"};
  ui::Label LBL_Description{*this, "LBL_Description", "Description:"};
  ui::TextBox TXT_Description{*this, "TXT_Description"};
  ui::Label LBL_UnitSystem{*this, "LBL_UnitSystem", "Unit System:"};
  ui::ControlArray<ui::OptionButton> OPT_UnitSystem{*this, "OPT_UnitSystem", {"Both", "English", "SI"}};
  ui::Label LBL_ConvertHeader{*this, "LBL_ConvertHeader", "To Convert Custom Units To Base Units:"};
  ui::Label LBL_ConvertMultiply{*this, "LBL_ConvertMultiply", "Multiply By:"};
  ui::TextBox TXT_ConvertMultiply{*this, "TXT_ConvertMultiply"};
  ui::Label LBL_ConvertAdd{*this, "LBL_ConvertAdd", "Add:"};
  ui::TextBox TXT_ConvertAdd{*this, "TXT_ConvertAdd"};
  ui::Label LBL_Example{*this, "LBL_Example", "Example: "};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The example label: "Example: name x multiplier --> base unit".
  void ShowExample();
  // Checks and stores the unit; returns its index, or 0 (after a warning) when nothing was stored.
  std::int16_t StoreCustomUnit();

 private:
  // The window's arrangement: every label beside its own box.
  void Arrange();
  void ShowUnit();
};
