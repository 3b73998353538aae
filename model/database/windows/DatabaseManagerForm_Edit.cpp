// The Edit Database tab of the database manager: copying, moving and deleting items and whole
// sections of database files, and creating and deleting database files.
#include <filesystem>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "common/windows/NameForm.h"
#include "model/CModelFileHost.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/junctions/JctTypes.h"
#include "platform/ui/Services.h"

namespace {

// Works on two sides, a source and a target, each with a file name, a database object, a section
// combo and an item list. Choosing a section reads its items into parallel vectors of lines and
// names, and each list row stores its index into them, so rows and vectors must be filled and
// cleared together. Copy, move and delete all end in RewriteDBSection, which rebuilds the file's
// lines in memory, replaces the file and reopens the target. While busy_ is set, the section
// handlers return at once, which lets the combos be refilled quietly.
constexpr const char* kEditNotValid = "This is not a valid engineering database. It does not contain any database sections.";

// These sections hold separate items under a count line and can be edited item by item. Other
// sections are handled as one block of text.
bool EditIsItemSection(std::int32_t section) {
  return section == 1 || section == 2 || section == 3 || section == 19 || section == 20;
}

// The category is fixed at 1, as this tab deals with engineering databases: "Pipes" at level 4
// gives "0,Pipes,1,4,None".
std::string EditConnectionString(const std::string& description, std::int16_t level) {
  return "0," + description + ",1," + std::to_string(level) + ",None";
}

}  // namespace

// An empty sourceFile_ marks the side as closed, and sourceIndex_ 0 makes OpenSourceDB do nothing.
// busy_ keeps OnSourceSection from acting on the combo while it is emptied.
void DatabaseManagerForm::ClearSourceDB() {
  LBL_SourceDBTitle.setCaption("");
  LBL_SourceDBFileName.setCaption("");
  sourceFile_.clear();
  busy_ = true;
  CMB_SourceSection.clear();
  LST_SourceDBItems.clear();
  busy_ = false;
  sourceLines_.clear();
  sourceNames_.clear();
  sourceIndex_ = 0;
}

void DatabaseManagerForm::ClearTargetDB() {
  LBL_TargetDBTitle.setCaption("");
  LBL_TargetDBFileName.setCaption("");
  targetFile_.clear();
  busy_ = true;
  CMB_TargetSection.clear();
  LST_TargetDBItems.clear();
  busy_ = false;
  targetLines_.clear();
  targetNames_.clear();
  BTN_DeleteDB.setEnabled(false);
  BTN_DeleteSection.setEnabled(false);
  BTN_DeleteTargetItem.setEnabled(false);
  // This comes after targetFile_ was emptied, so both transfer buttons go off.
  EnableTransferButtons();
}

// A transfer needs both files and at least one selected source row. Move is also barred while the
// source is the current model, because it would take sections out of the model file.
void DatabaseManagerForm::EnableTransferButtons() {
  const bool ready = !sourceFile_.empty() && !targetFile_.empty() && LST_SourceDBItems.selCount() > 0;
  BTN_TransferItems[0].setEnabled(ready);
  BTN_TransferItems[1].setEnabled(ready && !OPT_SourceDBType[1].value());
}

// Returns a 1-based position, so the third entry gives 3, and 0 when no title matches. The
// comparison respects case.
std::int32_t DatabaseManagerForm::GetSourceIndex(const std::string& title) const {
  for (std::size_t i = 0; i < engineering_.size(); ++i)
    if (engineering_[i].Title == title) return static_cast<std::int32_t>(i + 1);
  return 0;
}

void DatabaseManagerForm::FillSectionCombo(ui::ComboBox& combo,
                                           const std::vector<std::pair<std::string, std::int32_t>>& sections) {
  busy_ = true;
  combo.clear();
  for (const auto& [text, section] : sections) {
    combo.addItem(text);
    // The section code goes to the row just added, which relies on addItem appending at the end.
    combo.setItemData(combo.listCount() - 1, section);
  }
  busy_ = false;
}

// Falls back to the first row when the section is no longer there, for instance after its last
// item was deleted. An empty combo stays without a choice.
void DatabaseManagerForm::ChooseSection(ui::ComboBox& combo, std::int32_t section) {
  int found = -1;
  for (int i = 0; i < combo.listCount(); ++i)
    if (combo.itemData(i) == section) found = i;
  if (found < 0) found = combo.listCount() > 0 ? 0 : -1;
  // Going through -1 makes the next assignment a real change of index even if that row was already
  // current.
  combo.setListIndex(-1);
  if (found >= 0) combo.setListIndex(found);
}

// Kinds 0 and 3 only empty the side and wait for the select button. Kind 1 opens the model's own
// file and kind 2 the second entry of the engineering list, both at once.
void DatabaseManagerForm::OnSourceKind(int kind) {
  ui::HourglassGuard hourglass(backend().services());
  BTN_SelectSourceDB.setEnabled(false);
  if (kind == 0 || kind == 3) {
    BTN_SelectSourceDB.setEnabled(true);
    BTN_TransferItems[0].setEnabled(false);
    BTN_TransferItems[1].setEnabled(false);
    ClearSourceDB();
    if (!busy_ && BTN_SelectSourceDB.effectivelyVisible()) BTN_SelectSourceDB.setFocus();
  } else if (kind == 1) {
    ClearSourceDB();
    const bool untitled = GLOBAL::ModelFilePath.empty() || GLOBAL::ModelFilePath == "Untitled";
    // Sections are read from the model's file on disk, so unsaved changes would not be seen, and
    // an untitled model has no file to read.
    if (!GLOBAL::DataSaved || untitled) {
      COMMON::Beep();
      bool saved = false;
      if (COMMON::ShowMessageBox("The current model has changes that have not been saved. Only saved model sections "
                                 "can be added. Do you want to save your model now?",
                                 COMMON::kMsgQuestion + 4) == ui::MsgYes) {
        std::int16_t result = 0;
        ModelFile::Host().SaveModel(result);
        saved = true;
      }
      // If the user declines, or the model still has no name after saving, the choice goes back to
      // option 0.
      if (!saved || GLOBAL::ModelFilePath.empty() || GLOBAL::ModelFilePath == "Untitled") {
        OPT_SourceDBType[0].setValue(true);
        return;
      }
    }
    sourceFile_ = GLOBAL::ModelFilePath;
    LBL_SourceDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(sourceFile_, 80));
    LBL_SourceDBTitle.setCaption("Current " + GLOBAL::ProductName + " Model");
    sourceIndex_ = -2;
    OpenSourceDB();
  } else if (kind == 2) {
    ClearSourceDB();
    // The local user database is expected as the second entry, hence index 1 here and the 1-based
    // sourceIndex_ 2. With a shorter list the source side stays empty.
    if (engineering_.size() >= 2) {
      sourceFile_ = engineering_[1].FileName;
      LBL_SourceDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(sourceFile_, 80));
      LBL_SourceDBTitle.setCaption(engineering_[1].Title);
      sourceIndex_ = 2;
      OpenSourceDB();
    }
  }
  EnableTransferButtons();
}

// sourceIndex_ decides what is opened: -2 is the current model and a positive value a 1-based
// position in engineering_, so 2 opens engineering_[1]. With 0, or with -1 for an external file
// that OnSelectSourceDB opens itself, nothing happens.
void DatabaseManagerForm::OpenSourceDB() {
  if (sourceIndex_ == -2) {
    source_ = std::make_unique<CDatabaseObject>();
    source_->ParseDBInfo(EditConnectionString("Current Model", 5), sourceFile_);
    FillSectionCombo(CMB_SourceSection, source_->FillDBSections(-1, sourceFile_, false));
  } else if (sourceIndex_ > 0 && static_cast<std::size_t>(sourceIndex_) <= engineering_.size()) {
    const AvailableEntry& e = engineering_[static_cast<std::size_t>(sourceIndex_ - 1)];
    source_ = std::make_unique<CDatabaseObject>();
    source_->ParseDBInfo(EditConnectionString(e.Title, e.Level), e.FileName);
    FillSectionCombo(CMB_SourceSection, source_->FillDBSections(-1, e.FileName, true));
  } else {
    return;
  }
  // The combo was filled under busy_; the first row is chosen after that, so OnSourceSection is
  // free to load its items.
  if (CMB_SourceSection.listCount() > 0) CMB_SourceSection.setListIndex(0);
}

std::string DatabaseManagerForm::ChooseEngineeringDB(std::int16_t staticLevel) {
  DatabaseSelectionForm select(backend());
  select.load();
  select.DBLoadType = 1;
  select.ShowStaticDBLevel = staticLevel;
  // The three vectors run in parallel, one element per entry of engineering_, and must stay in the
  // same order.
  std::vector<std::string> files, titles;
  std::vector<std::int16_t> levels;
  for (const auto& e : engineering_) {
    files.push_back(e.FileName);
    titles.push_back(e.Title);
    levels.push_back(e.Level);
  }
  select.LoadBDListFromExisting(static_cast<std::int16_t>(files.size()), files, titles, levels);
  select.show(ui::Modal, this);
  const bool cancelled = select.Cancelled;
  std::string file = select.SelectedDBFilename;
  select.unload();
  // Cancelling and the form's "None" both become an empty string, which callers take as no choice.
  if (cancelled || file == "None") file.clear();
  return file;
}

void DatabaseManagerForm::OnSelectSourceDB() {
  if (OPT_SourceDBType[0].value()) {
    const std::string file = ChooseEngineeringDB(3);
    if (file.empty()) return;
    sourceFile_ = file;
    LBL_SourceDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(file, 80));
    LBL_SourceDBTitle.setCaption(CUSTOM::GetDatabaseTitle(file, false));
    // The position is looked up by the title read from the file, not by the file name, so that
    // title has to match a listed one.
    sourceIndex_ = GetSourceIndex(LBL_SourceDBTitle.caption());
    OpenSourceDB();
  } else if (OPT_SourceDBType[3].value()) {
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogKind::Open;
    request.title = "Select External Database";
    request.filter = "Database (*.dat)|*.dat|All (*.*)|*.*";
    request.defaultExt = "dat";
    request.fileName = "*.dat";
    const ui::FileDialogResult chosen = backend().services().fileDialog(request);
    if (chosen.cancelled || chosen.fileName.empty()) return;
    sourceFile_ = chosen.fileName;
    LBL_SourceDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(sourceFile_, 80));
    LBL_SourceDBTitle.setCaption(CUSTOM::GetDatabaseTitle(sourceFile_, false));
    // An external file has no place in engineering_, so it gets the marker -1 and is opened here
    // instead of through OpenSourceDB.
    sourceIndex_ = -1;
    source_ = std::make_unique<CDatabaseObject>();
    source_->ParseDBInfo(EditConnectionString(LBL_SourceDBTitle.caption(), 1), sourceFile_);
    // A file without valid sections is dropped again: the side is emptied and the object released,
    // so the transfer buttons stay off.
    if (!source_->IsValidDBFile()) {
      COMMON::ShowMessageBox(kEditNotValid, COMMON::kMsgExclamation);
      ClearSourceDB();
      EnableTransferButtons();
      source_.reset();
      return;
    }
    FillSectionCombo(CMB_SourceSection, source_->FillDBSections(-1, sourceFile_, true));
    if (CMB_SourceSection.listCount() > 0) CMB_SourceSection.setListIndex(0);
  }
}

void DatabaseManagerForm::OnSourceSection() {
  if (busy_) return;
  LST_SourceDBItems.clear();
  sourceLines_.clear();
  sourceNames_.clear();
  const int row = CMB_SourceSection.listIndex();
  if (row < 0) return;
  std::int32_t section = CMB_SourceSection.itemData(row);
  // Codes above 200 carry a junction type: 203 becomes section 2 with junction type 3.
  const auto jctType = static_cast<std::int16_t>(section > 200 ? section - 200 : 0);
  if (section > 200) section = 2;
  if (EditIsItemSection(section)) {
    std::int16_t count = 0, err = 0;
    CUSTOM::ListDatabaseSectionItems(sourceFile_, static_cast<std::int16_t>(section), jctType, count, sourceLines_,
                                     sourceNames_, err);
    for (std::size_t i = 0; i < sourceNames_.size(); ++i) {
      LST_SourceDBItems.addItem(sourceNames_[i]);
      LST_SourceDBItems.setItemData(LST_SourceDBItems.listCount() - 1, static_cast<std::int32_t>(i));
    }
  } else {
    // The single row stands for the whole section. It is selected at once so that
    // EnableTransferButtons finds a selection, and its -1 points to no entry in the vectors.
    LST_SourceDBItems.addItem("All Data");
    LST_SourceDBItems.setItemData(0, -1);
    LST_SourceDBItems.setSelected(0, true);
  }
}

void DatabaseManagerForm::OnSelectTargetDB() {
  const std::string file = ChooseEngineeringDB(2);
  if (file.empty()) return;
  // Entries from the network list may serve as a source but not as a target. The test comes before
  // targetFile_ is set, so a refusal keeps the present target.
  for (const auto& e : engineering_)
    if (e.Level == 3 && DBText::EqualNoCase(e.FileName, file)) {
      COMMON::Beep();
      COMMON::ShowMessageBox("You cannot edit an external database listed in the network shared Database.lib file.",
                             COMMON::kMsgExclamation);
      return;
    }
  targetFile_ = file;
  LBL_TargetDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(file, 80));
  LBL_TargetDBTitle.setCaption(CUSTOM::GetDatabaseTitle(file, false));
  OpenTargetDB(true);
  EnableTransferButtons();
}

// With check false, the test for sections and the filling of the combo are skipped. OnCreateNewDB
// needs this, because a fresh file holds only its description and no section yet.
void DatabaseManagerForm::OpenTargetDB(bool check) {
  target_ = std::make_unique<CDatabaseObject>();
  target_->ParseDBInfo(EditConnectionString(DBText::Trim(LBL_TargetDBTitle.caption()), 1), targetFile_);
  if (check) {
    if (!target_->IsValidDBFile()) {
      COMMON::ShowMessageBox(kEditNotValid, COMMON::kMsgExclamation);
      ClearTargetDB();
      EnableTransferButtons();
      target_.reset();
      return;
    }
    FillSectionCombo(CMB_TargetSection, target_->FillDBSections(-1, targetFile_, true));
    if (CMB_TargetSection.listCount() > 0) CMB_TargetSection.setListIndex(0);
  }
  BTN_DeleteDB.setEnabled(true);
}

void DatabaseManagerForm::OnTargetSection() {
  if (busy_) return;
  LST_TargetDBItems.clear();
  targetLines_.clear();
  targetNames_.clear();
  const int row = CMB_TargetSection.listIndex();
  if (row < 0) return;
  BTN_DeleteSection.setEnabled(true);
  std::int32_t section = CMB_TargetSection.itemData(row);
  const auto jctType = static_cast<std::int16_t>(section > 200 ? section - 200 : 0);
  if (section > 200) section = 2;
  if (EditIsItemSection(section)) {
    std::int16_t count = 0, err = 0;
    CUSTOM::ListDatabaseSectionItems(targetFile_, static_cast<std::int16_t>(section), jctType, count, targetLines_,
                                     targetNames_, err);
    busy_ = true;
    for (std::size_t i = 0; i < targetNames_.size(); ++i) {
      LST_TargetDBItems.addItem(targetNames_[i]);
      LST_TargetDBItems.setItemData(LST_TargetDBItems.listCount() - 1, static_cast<std::int32_t>(i));
    }
    busy_ = false;
    // Deleting single items makes sense only where there are items; an "All Data" section can go
    // only as a whole, through Delete Section.
    BTN_DeleteTargetItem.setEnabled(!targetNames_.empty());
  } else {
    busy_ = true;
    LST_TargetDBItems.addItem("All Data");
    LST_TargetDBItems.setItemData(0, -1);
    LST_TargetDBItems.setSelected(0, true);
    busy_ = false;
    BTN_DeleteTargetItem.setEnabled(false);
  }
}

void DatabaseManagerForm::OnCreateNewDB() {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = "Create New Database";
  request.filter = "Database (*.dat)|*.dat";
  request.defaultExt = "dat";
  request.fileName = "*.dat";
  request.overwritePrompt = true;
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  NameForm name(backend());
  name.load();
  name.setCaption("Database Description");
  name.LBL_Header.setCaption("Description:");
  name.TXT_Name.setText("");
  name.show(ui::Modal, this);
  ui::HourglassGuard hourglass(backend().services());
  std::string description = name.TXT_Name.text();
  const bool cancelled = name.Cancelled;
  name.unload();
  if (cancelled || description.empty()) return;
  // The description becomes one line of the file, so line breaks are taken out. If only blanks
  // were entered, nothing is left and the creation stops.
  description = DBText::Trim(CommonStrings::RemoveLineBreaks(description));
  if (description.empty()) return;
  // The old target is closed only now, after the last point at which the user can back out.
  ClearTargetDB();
  targetFile_ = chosen.fileName;
  LBL_TargetDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(targetFile_, 80));
  LBL_TargetDBTitle.setCaption(description);
  if (!DBText::FileExists(targetFile_) && !DBText::WriteFileLines(targetFile_, {description})) {
    COMMON::ShowMessageBox("The database file cannot be created:\n\n" + targetFile_, COMMON::kMsgExclamation);
    ClearTargetDB();
    return;
  }
  OpenTargetDB(false);
  EnableTransferButtons();
}

void DatabaseManagerForm::OnDeleteDB() {
  if (targetFile_.empty()) return;
  if (COMMON::ShowMessageBox("Are you sure you want to delete the selected database?\n\n" + LBL_TargetDBTitle.caption() +
                                 "\n" + targetFile_,
                             COMMON::kMsgQuestion + 4) != ui::MsgYes)
    return;
  std::error_code ignored;
  // The overload with an error_code reports failure through that argument instead of throwing.
  std::filesystem::remove(targetFile_, ignored);
  ClearTargetDB();
  modelChanged_ = true;
}

void DatabaseManagerForm::OnDeleteSection() {
  const int row = CMB_TargetSection.listIndex();
  if (row < 0) return;
  if (COMMON::ShowMessageBox("Are you sure you want to delete the following section?\n\n" + CMB_TargetSection.list(row),
                             COMMON::kMsgQuestion + 4) != ui::MsgYes)
    return;
  // The combo's code is passed on undecoded; RewriteDBSection splits values above 200 itself.
  RewriteDBSection(3, targetFile_, CMB_TargetSection.itemData(row));
  modelChanged_ = true;
}

void DatabaseManagerForm::OnDeleteItems() {
  if (LST_TargetDBItems.selCount() == 0 || CMB_TargetSection.listIndex() < 0) return;
  InfoForm info(backend());
  info.load();
  info.HelpTopic = 511;
  info.setCaption("Delete Items");
  info.LBL_Question.setCaption("Are you sure you want to delete these items?");
  // The selected names are shown for confirmation. The list itself is not touched, as mode 2 reads
  // the selection from it afterwards.
  for (int i = 0; i < LST_TargetDBItems.listCount(); ++i)
    if (LST_TargetDBItems.selected(i)) info.LST_Info.addItem(LST_TargetDBItems.list(i));
  info.ShowOKCancel();
  const bool cancelled = info.Cancelled != 0;
  info.unload();
  if (cancelled) return;
  RewriteDBSection(2, targetFile_, CMB_TargetSection.itemData(CMB_TargetSection.listIndex()));
  modelChanged_ = true;
}

void DatabaseManagerForm::OnTransfer(bool move) {
  const int row = CMB_SourceSection.listIndex();
  if (row < 0 || sourceFile_.empty() || targetFile_.empty()) return;
  const std::int32_t section = CMB_SourceSection.itemData(row);
  if (DBText::EqualNoCase(sourceFile_, targetFile_)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The source and target databases are the same.", COMMON::kMsgExclamation);
    return;
  }
  // The copy comes first, and the items leave the source only if it succeeded. A failed write to
  // the target therefore loses nothing.
  if (!RewriteDBSection(0, targetFile_, section)) return;
  modelChanged_ = true;
  if (!move) return;
  // Mode 1 works from the selection and the lines of the source list, so the source combo may be
  // refilled only after this call.
  RewriteDBSection(1, sourceFile_, section);
  // The moved section may have vanished from the source, so its sections are read again and the
  // same one is chosen if it still exists.
  if (source_) FillSectionCombo(CMB_SourceSection, source_->FillDBSections(-1, sourceFile_, true));
  int found = -1;
  for (int i = 0; i < CMB_SourceSection.listCount(); ++i)
    if (CMB_SourceSection.itemData(i) == section) found = i;
  if (found < 0 && CMB_SourceSection.listCount() > 0) found = 0;
  CMB_SourceSection.setListIndex(-1);
  if (found >= 0) CMB_SourceSection.setListIndex(found);
  else LST_SourceDBItems.clear();
  EnableTransferButtons();
}

// The new content is put together in memory from the lines before the section, the new block and
// the lines after it. The file is not touched before ReplaceFileLines, so the earlier false
// returns leave it unchanged.
bool DatabaseManagerForm::RewriteDBSection(std::int16_t mode, const std::string& fileName, std::int32_t section) {
  std::vector<std::string> lines;
  if (!DBText::ReadFileLines(fileName, lines)) return false;
  std::int16_t jctType = 0;
  std::string heading;
  if (section > 200) {
    jctType = static_cast<std::int16_t>(section - 200);
    heading = JctTypes::GetCustomHeader(jctType);
    section = 2;
  } else {
    heading = CDatabaseObject::GetDBSectionHeader(static_cast<std::int16_t>(section));
  }
  if (heading.empty()) return false;
  const std::string wanted = DBText::Upper(DBText::Trim(heading));
  // A heading must match the whole line, apart from case and outer blanks. When it is missing, h
  // equals lines.size(), so out starts as the complete file and a new block lands at its end.
  std::size_t h = 0;
  while (h < lines.size() && DBText::Upper(DBText::Trim(lines[h])) != wanted) ++h;
  const bool found = h < lines.size();
  std::vector<std::string> out(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(h));
  std::size_t rest = lines.size();  // first line copied after the section

  if (EditIsItemSection(section)) {
    std::vector<std::string> itemLines, names;
    if (found) {
      std::int16_t count = 0, err = 0;
      CUSTOM::ListDatabaseSectionItems(fileName, static_cast<std::int16_t>(section), jctType, count, itemLines, names, err);
      // Heading, count line (when there is one) and the item lines read.
      rest = h + 1 + (err == 0 ? 1 + itemLines.size() : 0);
      if (rest > lines.size()) rest = lines.size();
    }
    if (mode == 0) {
      for (int i = 0; i < LST_SourceDBItems.listCount(); ++i) {
        if (!LST_SourceDBItems.selected(i)) continue;
        const auto k = static_cast<std::size_t>(LST_SourceDBItems.itemData(i));
        if (k >= sourceLines_.size() || k >= sourceNames_.size()) continue;
        // An item whose name is already there is skipped, so the target's own version stays. Names
        // added in this loop count too, which also stops duplicates within the selection.
        bool present = false;
        for (const auto& n : names) present = present || n == sourceNames_[k];
        if (present) continue;
        itemLines.push_back(sourceLines_[k]);
        names.push_back(sourceNames_[k]);
      }
    } else if (mode == 1) {
      // What remains is rebuilt from the unselected rows of the source list, so that list must
      // show this very section of fileName.
      itemLines.clear();
      names.clear();
      for (int i = 0; i < LST_SourceDBItems.listCount(); ++i) {
        const auto k = static_cast<std::size_t>(LST_SourceDBItems.itemData(i));
        if (LST_SourceDBItems.selected(i) || k >= sourceLines_.size()) continue;
        itemLines.push_back(sourceLines_[k]);
        names.push_back(sourceNames_[k]);
      }
    } else if (mode == 2) {
      std::vector<std::string> keptLines, keptNames;
      // The row data are positions in the list as last read, matched here against a fresh reading
      // in the same order. With A, B and C and row 1 selected, A and C are kept.
      for (std::size_t k = 0; k < itemLines.size(); ++k) {
        bool selected = false;
        for (int i = 0; i < LST_TargetDBItems.listCount(); ++i)
          if (LST_TargetDBItems.itemData(i) == static_cast<std::int32_t>(k) && LST_TargetDBItems.selected(i)) selected = true;
        if (selected) continue;
        keptLines.push_back(itemLines[k]);
        keptNames.push_back(names[k]);
      }
      itemLines.swap(keptLines);
      names.swap(keptNames);
    } else {
      itemLines.clear();
      names.clear();
    }
    std::vector<std::string> block;
    // When no items remain, the heading is left out as well and the section disappears. Otherwise
    // the count line is written anew from the actual number of lines.
    if (!itemLines.empty()) {
      block.push_back(heading);
      block.push_back("Number = " + std::to_string(itemLines.size()));
      block.insert(block.end(), itemLines.begin(), itemLines.end());
    }
    if (found) {
      out.insert(out.end(), block.begin(), block.end());
      out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(rest), lines.end());
    } else {
      out.insert(out.end(), block.begin(), block.end());
    }
    targetLines_ = itemLines;
    targetNames_ = names;
  } else {
    // A settings-type section: a block of lines up to the first empty line or heading.
    auto skipOld = [&](std::size_t from) {
      // If settings stand at indexes 5 and 6 and index 7 is empty, the result is 8; if index 7 is
      // a heading, it is 7 and the heading is kept.
      std::size_t i = from;
      while (i < lines.size() && !DBText::Trim(lines[i]).empty() && DBText::Trim(lines[i])[0] != '[') ++i;
      if (i < lines.size() && DBText::Trim(lines[i]).empty()) ++i;  // the empty line ending it is dropped
      return i;
    };
    // Only mode 0 fills this block. In the other modes it stays empty, so the old section is
    // simply cut out.
    std::vector<std::string> block;
    if (mode == 0) {
      std::vector<std::string> source;
      if (!source_ || !DBText::ReadFileLines(sourceFile_, source)) return false;
      std::size_t s = 0;
      while (s < source.size() && DBText::Upper(source[s]).find(wanted) == std::string::npos) ++s;
      // If the source lacks the section, the method stops here, before the target's old block is
      // lost.
      if (s >= source.size()) return false;
      block.push_back(heading);
      for (std::size_t i = s + 1; i < source.size(); ++i) {
        const std::string t = DBText::Trim(source[i]);
        if (t.empty() || t[0] == '[') break;
        block.push_back(source[i]);
      }
      // The closing empty line replaces the one skipOld removes, so repeated copies do not pile up
      // blank lines.
      block.emplace_back();
    }
    if (found) {
      rest = skipOld(h + 1);
      out.insert(out.end(), block.begin(), block.end());
      out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(rest), lines.end());
    } else {
      out.insert(out.end(), block.begin(), block.end());
    }
  }
  if (!DBText::ReplaceFileLines(fileName, out)) {
    COMMON::ShowMessageBox("The database file could not be written; it is left as it was:\n\n" + fileName,
                           COMMON::kMsgExclamation);
    return false;
  }
  // The section code is noted before OpenTargetDB refills the combo. Row numbers can shift when a
  // section appears or disappears, so the choice is restored by code.
  const int row = CMB_TargetSection.listIndex();
  const std::int32_t chosen = row >= 0 ? CMB_TargetSection.itemData(row) : 0;
  if (!targetFile_.empty()) {
    OpenTargetDB(true);
    ChooseSection(CMB_TargetSection, chosen);
  }
  return true;
}
