#pragma once
// ScaleTableForm ("New Scale Table"): asks for the name, type and format of a new cost scale
// table. The caller shows it modally, checks the name and shows it again until the name is
// accepted or the user cancels; the choices stay between showings. A time table is always a
// multiplier table.
#include <cstdint>

#include "platform/ui/Form.h"

class ScaleTableForm : public ui::Form {
 public:
  explicit ScaleTableForm(ui::Backend& backend);

  bool Cancelled = false;

  ui::Label LBL_Header{*this, "LBL_Header", "&Scale Table Name:"};
  ui::TextBox TXT_Name{*this, "TXT_Name"};
  ui::Frame FRM_TableType{*this, "FRM_TableType", "Table T&ype"};
  ui::ControlArray<ui::OptionButton> OPT_TableType{FRM_TableType, "OPT_TableType",
                                                   {"", "&Diameter", "T&ime", "&Power", "C&v"}};
  ui::Frame FRM_TableFormat{*this, "FRM_TableFormat", "T&able Format"};
  ui::ControlArray<ui::OptionButton> OPT_TableFormat{FRM_TableFormat, "OPT_TableFormat", {"", "&Multiplier", "Cos&t"}};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The chosen type (1 diameter, 2 time, 3 power, 4 Cv) and format (1 multiplier, 2 cost).
  std::int32_t TableType();
  std::int32_t TableFormat();
};
