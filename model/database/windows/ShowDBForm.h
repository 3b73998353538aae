#pragma once
// ShowDBForm ("Browse Database Content"): the lines of chosen sections of a database file, which
// can be printed. Opened for any available engineering database (Select Database...) or for one
// given file (ShowPredefinedFile).
#include <string>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class ShowDBForm : public ui::Form {
 public:
  explicit ShowDBForm(ui::Backend& backend);

  ui::Label LBL_DBName{*this, "LBL_DBName"};
  ui::Label LBL_DBFileName{*this, "LBL_DBFileName"};
  ui::Label LBL_Sections{*this, "LBL_Sections", "Database Sections:"};
  ui::ListBox LST_DBSections{*this, "LST_DBSections"};
  ui::ControlArray<ui::CommandButton> BTN_SelectDB{*this, "BTN_SelectDB", {"Select &All", "Select &None"}};
  ui::CommandButton BTN_Show{*this, "BTN_Show", "v Sho&w Selections in List v"};
  ui::ListBox LST_DBItems{*this, "LST_DBItems"};
  ui::CommandButton BTN_Print{*this, "BTN_Print", "&Print"};
  ui::CommandButton BTN_Select{*this, "BTN_Select", "&Select Database..."};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Shows the given file, without offering another, modally owned by owner.
  void ShowPredefinedFile(ui::Form* owner, const std::string& fileName, const std::string& description);
  // The file shown.
  const std::string& FileName() const { return file_; }
  // The lines of the line list as the Print button prints them, a new page once 85 % of the
  // printable height is used.
  ui::PrintDocument BuildPrintout() const;

 private:
  void ShowFile(const std::string& fileName, const std::string& description);
  void OnSelectDatabase();
  void OnShow();
  void OnPrint();

  std::string file_;
};
