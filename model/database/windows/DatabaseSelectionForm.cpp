/*
 * Fills a list box with database titles while files_ holds the matching paths at the same
 * positions, so the list index alone links a title to its file. Both filling methods empty the two
 * together and then append through AddEntry. Select, Browse and Cancel hide the window rather than
 * unload it, leaving the outcome in public fields for the caller to read.
 */
#include "model/database/windows/DatabaseSelectionForm.h"

#include "common/CommonControls.h"
#include "common/COMMON.h"
#include "common/CommonFiles_Paths.h"
#include "model/CScenarioHost.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/DatabaseWindowKeys.h"
#include "platform/ui/Layout.h"

namespace {
constexpr int kSelectionHelp = 511;
}  // namespace

DatabaseSelectionForm::DatabaseSelectionForm(ui::Backend& backend)
    : ui::Form(backend, "DatabaseSelectionForm", "Select Database") {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  LBL_Information.wordWrap = true;
  LBL_Information.setVisible(false);
  setLayout(Column({ui::Layout(LBL_Information).minWidth(6000), LBL_Heading,
                    ui::Layout(LST_Databases).minWidth(6000).grow(), LBL_Filename,
                    Buttons({BTN_Select, BTN_Browse, BTN_Cancel, BTN_Help})}));
  DatabaseWindowKeys::Install(*this, kSelectionHelp);
  DatabaseWindowKeys::CloseBoxRuns(*this, [this] { OnCancel(); });
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    // No entry is chosen yet; OnChoose enables the button once a listed entry is picked.
    BTN_Select.setEnabled(false);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  LST_Databases.Click = [this] { OnChoose(); };
  LST_Databases.DblClick = [this] {
    if (LST_Databases.listIndex() >= 0) OnSelect();
  };
  BTN_Select.Click = [this] { OnSelect(); };
  BTN_Browse.Click = [this] { OnBrowse(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kSelectionHelp); };
}

// Appends to both lists in one step; adding to one alone would pair later titles with the wrong
// files.
void DatabaseSelectionForm::AddEntry(const std::string& file, const std::string& title) {
  files_.push_back(file);
  LST_Databases.addItem(title);
}

void DatabaseSelectionForm::LoadDBList() {
  ui::HourglassGuard busy(backend().services());
  LST_Databases.clear();
  files_.clear();
  std::int16_t count = 0;
  std::vector<std::string> paths, titles;
  std::vector<std::int16_t> levels;
  if (DBLoadType == 1) {
    // Clamps the level to the range 1 to 4: 0 becomes 1, 3 stays 3 and 6 becomes 4.
    const auto lowest = static_cast<std::int16_t>(ShowStaticDBLevel < 1 ? 1 : ShowStaticDBLevel > 4 ? 4 : ShowStaticDBLevel);
    CUSTOM::ListDatabaseFiles(lowest, count, paths, titles, levels);
    LBL_Heading.setCaption("Available Engineering Databases");
  } else if (DBLoadType == 5) {
    CUSTOM::ListEnergyCostDatabases(1, count, paths, titles, levels);
    LBL_Heading.setCaption("Available Energy Cost Databases");
  } else {
    std::vector<std::int16_t> kinds;
    std::vector<std::string> parentPaths, parentDescriptions;
    // The returned levels are not used to filter here; in this branch ShowStaticDBLevel matters
    // only when it is 6.
    CUSTOM::ListCostDatabases(count, paths, kinds, titles, parentPaths, parentDescriptions, levels);
    LBL_Heading.setCaption("Available Cost Databases");
    // Level 6 adds the current scenario's cost-link output file when it exists.
    const std::string kbase = COMPDATA::ScenarioHost().CurrentKBaseOutputFileNameFullPath();
    if (ShowStaticDBLevel == 6 && !kbase.empty() && DBText::FileExists(kbase)) {
      paths.push_back(kbase);
      titles.push_back(CUSTOM::GetDatabaseTitle(kbase, false));
      // The loop below stops at count, so the added file would be left out without this step.
      ++count;
    }
  }
  // A negative count lists nothing, and the shortest of count, paths and titles ends the loop, so
  // neither vector is read past its end.
  for (std::size_t i = 0; i < static_cast<std::size_t>(count < 0 ? 0 : count) && i < paths.size() && i < titles.size(); ++i)
    AddEntry(paths[i], titles[i]);
}

void DatabaseSelectionForm::LoadBDListFromExisting(std::int16_t count, const std::vector<std::string>& fileNames,
                                                   const std::vector<std::string>& descriptions,
                                                   const std::vector<std::int16_t>& levels) {
  LST_Databases.clear();
  files_.clear();
  for (std::size_t i = 0; i < static_cast<std::size_t>(count < 0 ? 0 : count); ++i) {
    if (i >= fileNames.size() || i >= descriptions.size() || i >= levels.size()) break;
    // With ShowStaticDBLevel 3, levels 1, 3 and 4 leave two entries, and list index 0 is then the
    // caller's entry 1. Positions in files_ follow the filtered list, not the caller's vectors.
    if (levels[i] >= ShowStaticDBLevel) AddEntry(fileNames[i], descriptions[i]);
  }
}

void DatabaseSelectionForm::SetInformation(const std::string& text) {
  LBL_Information.setCaption(text);
  LBL_Information.setVisible(!text.empty());
  if (loaded()) ui::ArrangeForm(*this, true);
}

void DatabaseSelectionForm::OnChoose() {
  const int i = LST_Databases.listIndex();
  if (i < 0 || i >= static_cast<int>(files_.size())) {
    BTN_Select.setEnabled(false);
    return;
  }
  // Only the caption is shortened; files_ keeps the path that OnSelect hands back.
  LBL_Filename.setCaption("Filename: " + CommonFiles::ShortenPathForDisplay(files_[static_cast<std::size_t>(i)], 80));
  BTN_Select.setEnabled(true);
}

void DatabaseSelectionForm::OnSelect() {
  const int i = LST_Databases.listIndex();
  if (i < 0 || i >= static_cast<int>(files_.size())) return;
  hide();
  backend().doEvents();
  Cancelled = false;
  SelectedDBFilename = files_[static_cast<std::size_t>(i)];
}

void DatabaseSelectionForm::OnBrowse() {
  // Types 1 and 5 pass through and any other value, such as the initial 0, is sent as 2.
  const std::string file = CUSTOM::SelectDatabaseFile(DBLoadType == 1 || DBLoadType == 5 ? DBLoadType : 2);
  // "None" means no file was picked: the window stays open and the result fields keep their
  // values.
  if (file == "None") return;
  Cancelled = false;
  SelectedDBFilename = file;
  hide();
}

// SelectedDBFilename keeps its earlier value, so the caller has to test Cancelled before using it.
void DatabaseSelectionForm::OnCancel() {
  Cancelled = true;
  hide();
}
