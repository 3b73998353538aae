#pragma once
// DataFormatForm: asks how a text data file is laid out before its X-Y data are imported:
// the separator and whether the first line is a header. Shows the file's first lines and the
// columns the table expects.
#include <cstdint>
#include <string>

#include "platform/ui/Form.h"

class DataFormatForm : public ui::Form {
 public:
  explicit DataFormatForm(ui::Backend& backend);

  std::int16_t Cancelled = 0;
  std::int16_t Separator = 0;  // 0 comma, 1 space, 2 tab
  std::int16_t IgnoreFirstLine = 0;

  ui::Label Label1{*this, "Label1", "&File Contents:"};
  ui::ListBox LST_FileContents{*this, "LST_FileContents"};
  ui::Label LBL_Contents{*this, "LBL_Contents", "Co&ntents:"};
  ui::Frame FRM_Separator{*this, "FRM_Separator", "Se&parator"};
  ui::ControlArray<ui::OptionButton> OPT_Separator{FRM_Separator, "OPT_Separator",
                                                   {"Co&mma", "&Space", "&Tab"}};
  ui::CheckBox CHK_IgnoreFirstLine{*this, "CHK_IgnoreFirstLine", "&Ignore First Line (Header)"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

  // Shows the file's first lines and the column description, then the window (modal); returns
  // when it is hidden.
  void ShowPumpFormat(const std::string& filePath, const std::string& columns);
  void ShowResistanceFormat(const std::string& filePath, const std::string& columns);
  // Fills the list with the file's first lines (the table size of the general preferences
  // plus two at most).
  void ShowFileContents(const std::string& filePath);
};
