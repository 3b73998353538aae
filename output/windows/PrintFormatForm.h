#pragma once
// PrintFormatForm ("Print Format"): which sections of the Model Data or Output window go into the
// text report or the exported text file, whether each starts a new page, whether empty table
// columns are left out, the print font, and for an export the delimiter and the quoting.
#include <cstdint>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class PrintFormatForm : public ui::Form {
 public:
  explicit PrintFormatForm(ui::Backend& backend);

  bool Cancelled = false;
  // 0 print content, 1 export to a text file, 2 save the window text, 3 save it under a new name.
  std::int32_t FormatType() const { return formatType_; }
  void SetFormatType(std::int32_t type);
  // 0 the Model Data window's sections, 1 the Output window's.
  int ListSource = 0;

  ui::Label LBL_General{*this, "LBL_General", "&General Output:"};
  ui::ListBox LST_General{*this, "LST_General"};
  ui::ControlArray<ui::CommandButton> BTN_SelectGeneral{*this, "BTN_SelectGeneral", {"All", "None", "Invert"}};
  ui::Label LBL_Pipes{*this, "LBL_Pipes", "&Pipe Output:"};
  ui::ListBox LST_Pipes{*this, "LST_Pipes"};
  ui::ControlArray<ui::CommandButton> BTN_SelectPipe{*this, "BTN_SelectPipe", {"All", "None", "Invert"}};
  ui::Label LBL_Junctions{*this, "LBL_Junctions", "&Junction Output:"};
  ui::ListBox LST_Junctions{*this, "LST_Junctions"};
  ui::ControlArray<ui::CommandButton> BTN_SelectJct{*this, "BTN_SelectJct", {"All", "None", "Invert"}};
  ui::Label LBL_Special{*this, "LBL_Special", "Speci&al Output:"};
  ui::ListBox LST_Special{*this, "LST_Special"};
  ui::ControlArray<ui::CommandButton> BTN_SelectSpecial{*this, "BTN_SelectSpecial", {"All", "None", "Invert"}};
  ui::Frame FRA_General{*this, "FRA_General", "General Options"};
  ui::CheckBox CHK_ModelData{FRA_General, "CHK_ModelData", "Include Model Data With Output"};
  ui::Frame FRA_Formatting{*this, "FRA_Formatting", "Formatting Options"};
  ui::CheckBox CHK_NewPage{FRA_Formatting, "CHK_NewPage", "Start Each Sectio&n on New Page"};
  ui::CheckBox CHK_Empty{FRA_Formatting, "CHK_Empty", "&Ignore Empty Columns"};
  ui::Frame FRA_Font{*this, "FRA_Font", "Font"};
  ui::CommandButton BTN_Font{FRA_Font, "BTN_Font", "&Fonts..."};
  ui::Label LBL_Font{FRA_Font, "LBL_Font"};
  ui::Frame FRA_Format{*this, "FRA_Format", "Format"};
  ui::ControlArray<ui::OptionButton> OPT_Format{
      FRA_Format, "OPT_Format", {"&Comma Separated", "&Single Space Separated", "&Double Space Separated", "&Tab Separated"}};
  ui::CheckBox CHK_Quotes{FRA_Format, "CHK_Quotes", "&Enclose Text in Quotes"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The lists of the Model Data window's and of the Output window's sections.
  void LoadModelDataSections();
  void LoadOutputSections();
  // The font label: the print font's name, size, " pt." and its style.
  void ShowPrintFont();
  // The lists' and boxes' choices into the window whose sections they show.
  void StoreSelections();

 private:
  void Select(ui::ListBox& list, int how);
  // Each item selected as its section's use flag says, none highlighted.
  void SelectByUse(int window);
  void OnOk();
  bool OutputIsSource() const;
  std::int32_t formatType_ = 0;
};
