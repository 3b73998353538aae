#pragma once
// UnitChangeForm ("Change Units"): converts one column of an Output window table to another unit
// of its unit family in place, and for most tables changes the unit of the parameter in the
// output control record too. For the junction output tables the user chooses the current table
// only or every junction table. A parameter without units shows its header and description
// alone ("Parameter Definition").
#include <cstdint>
#include <string>

#include "platform/ui/Form.h"

class COutputParam;
namespace ui {
class FlexGrid;
}

class UnitChangeForm : public ui::Form {
 public:
  explicit UnitChangeForm(ui::Backend& backend);

  ui::Label LBL_Grid{*this, "LBL_Grid", "Grid"};
  ui::Label LBL_Description{*this, "LBL_Description"};
  ui::ListBox LST_Units{*this, "LST_Units"};
  ui::Frame FRA_ApplyTo{*this, "FRA_ApplyTo", "Apply Unit Changes To:"};
  ui::ControlArray<ui::OptionButton> OPT_ApplyTo{
      FRA_ApplyTo, "OPT_ApplyTo",
      {"Current &Junction Table (Output Control settings not changed)",
       "&All Junction Tables (Output Control settings are changed)"}};
  ui::CommandButton BTN_UsePreferred{*this, "BTN_UsePreferred", "Use &Preferred"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

  // ---- set by the caller before the window is shown ----
  // Table kind (1, 2, 12, 25, 27, 31, 32, 38; 20 every summary table). Shows the apply-to
  // choice for the junction tables only.
  std::int16_t ObjType() const { return objType_; }
  void SetObjType(std::int16_t type);
  std::int16_t SummaryGridIndex = 0;   // GRD_Summary element 1 to 8 for type 20
  std::int16_t OutputParameter = 0;    // catalogue id
  std::int16_t DisplayOrderIndex = 0;  // position of the parameter's entry in the table's list
  std::int16_t ChangeColumn = 0;       // grid column
  std::int16_t TabIndex = 0;           // selected tab of the table's strip
  // 0 the current junction table, 1 every junction table.
  std::int16_t ApplyTo() const { return applyTo_; }
  void SetApplyTo(std::int16_t applyTo);
  bool UsesUnits() const { return usesUnits_; }
  // False leaves only Cancel and shows the parameter's definition.
  void SetUsesUnits(bool uses);

  // The table kind whose parameter list and catalogue the window works on (the summary kind of
  // the element for type 20); 0 when the type has none.
  std::int32_t ListKind() const;
  // Fills the labels and units from the parameter's entry (at activation).
  void FillUnitChangeWindow();

 private:
  void OnOK();
  void OnUsePreferred();
  // Converts the column of one grid from oldUnit to newUnit; keepAll: the four special texts
  // are kept (else "N/A" alone).
  void ConvertColumn(ui::FlexGrid& grid, const COutputParam& param, const std::string& oldUnit,
                     const std::string& newUnit, bool keepAll);
  void RunConverter();
  std::int16_t objType_ = 0;
  std::int16_t applyTo_ = 0;
  bool usesUnits_ = true;
};
