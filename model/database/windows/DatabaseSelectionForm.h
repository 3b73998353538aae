#pragma once
// DatabaseSelectionForm ("Select Database"): picks one database file from a list of available
// engineering, cost or energy cost databases, or through the file dialog. The caller sets
// DBLoadType and ShowStaticDBLevel, fills the list (LoadDBList or LoadBDListFromExisting), shows
// the window modally and reads Cancelled and SelectedDBFilename.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class DatabaseSelectionForm : public ui::Form {
 public:
  explicit DatabaseSelectionForm(ui::Backend& backend);

  std::int16_t DBLoadType = 0;         // 1 engineering, 2 cost, 5 energy cost
  std::int32_t ShowStaticDBLevel = 1;  // lowest level listed
  bool Cancelled = false;
  std::string SelectedDBFilename = "None";

  ui::Label LBL_Information{*this, "LBL_Information"};
  ui::Label LBL_Heading{*this, "LBL_Heading", "&Available Databases:"};
  ui::ListBox LST_Databases{*this, "LST_Databases"};
  ui::Label LBL_Filename{*this, "LBL_Filename", "Filename: "};
  ui::CommandButton BTN_Select{*this, "BTN_Select", "&Select", ui::IsDefault};
  ui::CommandButton BTN_Browse{*this, "BTN_Browse", "&Browse..."};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Fills the list from the lists of available databases by DBLoadType.
  void LoadDBList();
  // Fills the list from lists the caller holds (entries 0 to count - 1), keeping entries of level
  // ShowStaticDBLevel or more.
  void LoadBDListFromExisting(std::int16_t count, const std::vector<std::string>& fileNames,
                              const std::vector<std::string>& descriptions,
                              const std::vector<std::int16_t>& levels);
  // An explanation above the list; the window grows to show it and shrinks when it is emptied.
  void SetInformation(const std::string& text);
  // The listed entries' files, in list order.
  const std::vector<std::string>& ListedFiles() const { return files_; }

 private:
  void AddEntry(const std::string& file, const std::string& title);
  void OnChoose();
  void OnSelect();
  void OnBrowse();
  void OnCancel();

  std::vector<std::string> files_;
};
