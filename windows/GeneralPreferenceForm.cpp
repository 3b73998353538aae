/*
 * Moves the general preferences between the record COMPDATA::GeneralPrefs and the controls. Load
 * copies the record to saved_ and calls ShowPreferences; OnOk and OnSetAsDefault bring the
 * controls back through StorePreferences. The two default buttons overwrite the record first and
 * then show it again, so until OK the record may already differ from its state at load, and
 * OnCancel puts saved_ back. The Click handlers keep dependent controls in step and also run while
 * the record is being shown, so the order of the steps in ShowPreferences matters.
 */
#include "windows/GeneralPreferenceForm.h"

#include "common/CMainWindow.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/Browser.h"
#include "common/windows/WindowKeys.h"
#include "files/IOFILES.h"
#include "model/CAutoSave.h"
#include "model/COMPDATA.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kHelpTopic = 519;

// The record keeps its flags as 0 or -1 and the check boxes use 0 or 1. Checked takes any nonzero
// flag as ticked, and Flag writes -1 for a tick, so a flag survives the round trip.
int Checked(std::int16_t flag) { return flag != 0 ? 1 : 0; }
std::int16_t Flag(const ui::CheckBox& box) { return box.value() == 1 ? -1 : 0; }

// The stored lists count from 1 and leave element 0 unused. The second limit protects against a
// count larger than the vector: count 3 with a vector of size 3 adds only items 1 and 2.
void FillList(ui::ListBox& list, const std::vector<std::string>& items, int count) {
  list.clear();
  for (int n = 1; n <= count && n < static_cast<int>(items.size()); ++n) {
    list.addItem(items[static_cast<std::size_t>(n)]);
  }
}

// Writes the same layout that FillList reads: two list entries give count 2 and a vector of three,
// with an empty string in element 0.
void StoreList(const ui::ListBox& list, std::int16_t& count, std::vector<std::string>& items) {
  count = static_cast<std::int16_t>(list.listCount());
  items.assign(1, std::string());
  for (int i = 0; i < list.listCount(); ++i) items.push_back(list.list(i));
}

// The file name of a search-path entry ("" when the entry does not exist).
std::string SearchPathFileName(int entry) {
  if (entry < static_cast<int>(GLOBAL::SearchPaths.size()) && GLOBAL::SearchPaths[static_cast<std::size_t>(entry)]) {
    return GLOBAL::SearchPaths[static_cast<std::size_t>(entry)]->FileName;
  }
  // Reached when the table has no object for the entry. Only entries 5 and 1 have a path to fall
  // back on, and just its last part is kept, so "a/b/prefs.ini" would give "prefs.ini".
  const std::string& path = entry == 5 ? GLOBAL::SettingsFilePath : entry == 1 ? GLOBAL::UserDataFilePath : std::string();
  const std::string name = std::filesystem::path(path).filename().string();
  // Before the search paths are set up the files go by what they hold: no sentence loses words.
  if (!name.empty()) return name;
  return entry == 5 ? "settings" : entry == 1 ? "user database" : std::string();
}

}  // namespace

GeneralPreferenceForm::GeneralPreferenceForm(ui::Backend& backend)
    : Form(backend, "GeneralPreferenceForm", "General Preferences") {
  keyPreview = true;
  helpContextId = kHelpTopic;
  Arrange();
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    // The snapshot comes before ShowPreferences, because setting the check boxes there can raise
    // Click, and the handler of CHK_ShowTips writes to the record.
    saved_ = COMPDATA::GeneralPrefs;
    BTN_AppDefaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " &Default");
    TAB_Main.setTab(0);
    // The combos must be filled before ShowPreferences selects entries by their text. The times
    // run 1 to 9 and then 10, 15, 20 up to 60.
    for (int m = 1; m <= 9; ++m) CMB_AutoSaveTime.addItem(std::to_string(m));
    for (int m = 10; m <= 60; m += 5) CMB_AutoSaveTime.addItem(std::to_string(m));
    for (int b = 0; b <= 10; ++b) CMB_NumBackups.addItem(std::to_string(b));
    ShowPreferences();
    // Taken after the record is shown, so OnOk can tell whether the user changed these two boxes.
    tipsAtLoad_ = CHK_ShowTips.value();
    orthoTipsAtLoad_ = CHK_OrthogonalDrawingTips.value();
    // The frame is hidden, but its option buttons still carry Extrapolate from ShowPreferences to
    // StorePreferences, so the stored choice is kept.
    FRM_Transient.setVisible(false);
    for (ui::ListBox* list : {&LST_DefaultFileLocations, &LST_DatabaseLocations, &LST_BackUpLocations}) {
      list->horizontalExtent = 1000;
    }
    LBL_BackupInfo.setCaption("Backup locations for " + SearchPathFileName(5) + " and " +
                              SearchPathFileName(1) + " files.");
  };

  CHK_AutoSave.Click = [this] { OnAutoSaveClick(); };
  CHK_SaveLastScenario.Click = [this] {
    CHK_ShowOpenPrompt.setEnabled(CHK_SaveLastScenario.value() == 1);
  };
  // Goes into the record on the click itself, without waiting for OK; Cancel takes it back through
  // saved_.
  CHK_ShowTips.Click = [this] { COMPDATA::GeneralPrefs.TipAtStartUp = Flag(CHK_ShowTips); };
  CHK_StatusBarShow.Click = [this] { OnStatusBarShowClick(); };
  CHK_Flash.Click = [this] { OnFlashClick(); };
  TXT_MaxTablePoints.LostFocus = [this] { OnMaxTablePointsLostFocus(); };

  // Wires a folder list to its Delete button. The selection is read again after the removal, so
  // the button stays enabled only if an entry is still selected. The captured references point to
  // members of this form.
  const auto deleteEnabling = [](ui::ListBox& list, ui::CommandButton& button) {
    list.Click = [&list, &button] { button.setEnabled(list.listIndex() >= 0); };
    button.Click = [&list, &button] {
      if (list.listIndex() >= 0) list.removeItem(list.listIndex());
      button.setEnabled(list.listIndex() >= 0);
    };
  };
  deleteEnabling(LST_DefaultFileLocations, BTN_DeleteFileLocations);
  deleteEnabling(LST_DatabaseLocations, BTN_DeleteDatabase);
  deleteEnabling(LST_BackUpLocations, BTN_DeleteBackupLocations);
  // Only this list keeps a selection, because its current entry is the default folder that
  // StorePreferences saves.
  BTN_BrowseFileLocations.Click = [this] {
    AddFolder(LST_DefaultFileLocations, "Default Model File Location", true);
  };
  BTN_BrowseDatabase.Click = [this] {
    AddFolder(LST_DatabaseLocations, "Default Database Search Location", false);
  };
  BTN_BrowseBackupLocations.Click = [this] {
    AddFolder(LST_BackUpLocations, "File Backup Location", false);
  };

  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_SetAsDefault.Click = [this] { OnSetAsDefault(); };
  BTN_UserDefault.Click = [this] { OnUserDefault(); };
  BTN_AppDefaults.Click = [this] { OnAppDefaults(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  // A close from the title bar is a Cancel: the record goes back as it was.
  QueryUnload = [this](int unloadMode, bool&) {
    // The close is allowed to go on. Unloads started by OnOk or OnCancel arrive with another mode,
    // so an accepted record is not reset here.
    if (unloadMode == ui::FromControlMenu) {
      COMPDATA::GeneralPrefs = saved_;
      Cancelled = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = WindowKeys::CalculatorAndHelp(kHelpTopic);
}

// Shows the record, with dependent values set after the check boxes that govern them. Where a
// Click handler must run in any case, it is called directly if the box already has the right
// value, and setValue is left to raise it otherwise.
void GeneralPreferenceForm::ShowPreferences() {
  const GeneralPrefsData& g = COMPDATA::GeneralPrefs;
  if (CHK_AutoSave.value() == Checked(g.AutoSave)) {
    OnAutoSaveClick();
  } else {
    CHK_AutoSave.setValue(Checked(g.AutoSave));
  }
  // Has to follow the autosave box, whose handler selects "10": with 25 stored, the combo goes to
  // 10 and then to 25.
  CommonControls::SelectComboItemByText(CMB_AutoSaveTime, std::to_string(g.AutoSaveTime));
  CommonControls::SelectComboItemByText(CMB_NumBackups, std::to_string(g.NumberOfBackups));

  FillList(LST_DefaultFileLocations, g.DefaultFolders, g.NumDefaultFolders);
  if (LST_DefaultFileLocations.listCount() > 0) {
    CommonControls::SelectListItem(LST_DefaultFileLocations, g.DefaultFolder);
  } else if (CommonStrings::IsTextSpecified(g.DefaultFolder)) {
    // A default folder without a list becomes the sole entry. It is not selected here, but
    // StorePreferences takes a sole entry as the default.
    LST_DefaultFileLocations.addItem(g.DefaultFolder);
  }

  CHK_SaveLastScenario.setValue(Checked(g.SaveLastScenario));
  // Set directly as well, since the box raises no Click when its value does not change.
  CHK_ShowOpenPrompt.setEnabled(CHK_SaveLastScenario.value() == 1);
  CHK_ShowOpenPrompt.setValue(Checked(g.PromptForScenario));
  FillList(LST_DatabaseLocations, g.Databases, g.NumDatabases);
  FillList(LST_BackUpLocations, g.BackupLocations, g.NumBackupLocations);
  CHK_ShowTips.setValue(Checked(g.TipAtStartUp));
  CHK_Confirm.setValue(Checked(g.ConfirmClear));
  if (CHK_StatusBarShow.value() == Checked(g.ShowStatusBar)) {
    OnStatusBarShowClick();
  } else {
    CHK_StatusBarShow.setValue(Checked(g.ShowStatusBar));
  }
  // With the status bar off, both details show as unticked whatever the record holds, just as
  // OnStatusBarShowClick leaves them.
  if (!CHK_StatusBarShow.value()) {
    CHK_StatusBarShowObjectInfo.setValue(0);
    CHK_StatusBarShowChecklist.setValue(0);
  } else {
    CHK_StatusBarShowObjectInfo.setValue(Checked(g.ShowStatusBarObjectInfo));
    CHK_StatusBarShowChecklist.setValue(Checked(g.ShowStatusBarChecklistInfo));
  }

  // A stored count below the field's lower limit of 50 shows as 100: 0 becomes "100", while 50
  // stays "50".
  TXT_MaxTablePoints.setText(g.MaxDataPointsInTables < 50 ? std::string("100")
                                                           : std::to_string(g.MaxDataPointsInTables));
  OPT_TransientData[g.Extrapolate != 0 ? 1 : 0].setValue(true);
  // Zero flashes means the option is off. Otherwise the handler runs first, as it may fill in
  // "20", and the stored number then replaces that.
  if (g.NumFlashes != 0) {
    if (CHK_Flash.value() == 1) {
      OnFlashClick();
    } else {
      CHK_Flash.setValue(1);
    }
    TXT_Flash.setText(std::to_string(g.NumFlashes));
  } else if (CHK_Flash.value() == 0) {
    OnFlashClick();
  } else {
    CHK_Flash.setValue(0);
  }
  CHK_OrthogonalDrawingTips.setValue(Checked(g.ShowOrthoTips));
}

// Each time autosave is turned on, the interval starts from 10 minutes; ShowPreferences selects
// the stored time afterwards.
void GeneralPreferenceForm::OnAutoSaveClick() {
  const bool on = CHK_AutoSave.value() == 1;
  CMB_AutoSaveTime.setEnabled(on);
  LBL_Mins.setEnabled(on);
  if (on) CommonControls::SelectComboItemByText(CMB_AutoSaveTime, "10");
}

void GeneralPreferenceForm::OnStatusBarShowClick() {
  const bool on = CHK_StatusBarShow.value() == 1;
  CommonControls::EnableContainerControls(*this, FRM_StatusBar, on);
  if (!on) {
    CHK_StatusBarShowObjectInfo.setValue(0);
    CHK_StatusBarShowChecklist.setValue(0);
  }
}

// Turning the option off empties the number, so turning it on again offers 20. A number already
// present is kept.
void GeneralPreferenceForm::OnFlashClick() {
  const bool on = CHK_Flash.value() == 1;
  CommonControls::EnableContainerControls(*this, FRM_Flash, on);
  if (on) {
    if (TXT_Flash.text().empty()) TXT_Flash.setText("20");
    // The handler also runs during Load, before the window is shown, when the focus must not be
    // moved.
    if (visible()) TXT_Flash.setFocus();
  } else {
    TXT_Flash.setText("");
  }
}

void GeneralPreferenceForm::OnMaxTablePointsLostFocus() {
  bool failed = false;
  CommonControls::ValidateNumericEntry(TXT_MaxTablePoints, "Maximum Table Data Points", 50,
                                       CommonControls::kLimitAllowed, 5000,
                                       CommonControls::kLimitAllowed, failed, false);
  // A rejected entry moves to the nearer limit: 12 becomes 50 and 9000 becomes 5000.
  if (failed) {
    const float value = CommonNumbers::ParseSingleValue(TXT_MaxTablePoints.text());
    TXT_MaxTablePoints.setText(value < 50.0f ? "50" : "5000");
  }
}

void GeneralPreferenceForm::AddFolder(ui::ListBox& list, const char* title, bool keepCurrent) {
  const std::string chosen = Browser::BrowseForFolder(1, title);
  if (chosen.rfind("*/*", 0) == 0) return;
  const std::string folder = CommonStrings::TrimBlanks(chosen);
  if (CommonControls::ListContainsText(list, folder)) return;
  list.addItem(folder);
  if (keepCurrent && list.listIndex() < 0) list.setListIndex(0);
}

// Tests the folder by making it the current directory, so after a success the process works in
// that folder. The error code overload reports a failure without throwing. No selection counts as
// valid.
bool GeneralPreferenceForm::ValidateDefaultFolder() {
  const int current = LST_DefaultFileLocations.listIndex();
  if (current < 0) return true;
  const std::string folder = CommonStrings::TrimBlanks(LST_DefaultFileLocations.list(current));
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  if (!ec) return true;
  // OnOk has set the hourglass and returns at once on false, so the pointer is reset here, before
  // the message.
  backend().services().setMousePointer(ui::MousePointer::Default);
  COMMON::ShowMessage("The default model file location folder does not exist.", COMMON::kMsgExclamation);
  // The page has to be in front before its list can take the focus.
  TAB_Main.setTab(1);
  LST_DefaultFileLocations.setFocus();
  return false;
}

// Only the record and the running autosave change here; writing the settings file is left to the
// callers.
void GeneralPreferenceForm::StorePreferences() {
  GeneralPrefsData& g = COMPDATA::GeneralPrefs;
  g.AutoSave = Flag(CHK_AutoSave);
  const std::string minutes = CMB_AutoSaveTime.text();
  // Text that is not a number gives 10 minutes, and anything below 1 is raised to 1.
  g.AutoSaveTime = CommonNumbers::IsNumericRegional(minutes) ? CommonNumbers::ParseIntegerValue(minutes) : 10;
  if (g.AutoSaveTime < 1) g.AutoSaveTime = 1;
  if (GLOBAL::AutoSave) {
    if (g.AutoSave != 0) {
      // The interval is set before the start, so autosave starts with the new time.
      GLOBAL::AutoSave->SetNumMinuesToAutoSave(g.AutoSaveTime);
      GLOBAL::AutoSave->StartAutoSave();
    } else {
      GLOBAL::AutoSave->StopAutoSave();
    }
  }
  const std::string backups = CMB_NumBackups.text();
  g.NumberOfBackups = CommonNumbers::IsNumericRegional(backups) ? CommonNumbers::ParseIntegerValue(backups) : 1;
  // Zero backups is a valid choice; only a negative number is replaced.
  if (g.NumberOfBackups < 0) g.NumberOfBackups = 1;

  StoreList(LST_DefaultFileLocations, g.NumDefaultFolders, g.DefaultFolders);
  // The selected entry is the default folder. Without a selection a sole entry is taken, and with
  // none or several the record says "None".
  const int current = LST_DefaultFileLocations.listIndex();
  if (current >= 0) {
    g.DefaultFolder = LST_DefaultFileLocations.list(current);
  } else if (LST_DefaultFileLocations.listCount() == 1) {
    g.DefaultFolder = LST_DefaultFileLocations.list(0);
  } else {
    g.DefaultFolder = "None";
  }

  g.SaveLastScenario = Flag(CHK_SaveLastScenario);
  g.PromptForScenario = Flag(CHK_ShowOpenPrompt);
  g.TipAtStartUp = Flag(CHK_ShowTips);
  g.ShowOrthoTips = Flag(CHK_OrthogonalDrawingTips);
  g.ConfirmClear = Flag(CHK_Confirm);
  g.ShowStatusBar = Flag(CHK_StatusBarShow);
  g.ShowStatusBarObjectInfo = Flag(CHK_StatusBarShowObjectInfo);
  g.ShowStatusBarChecklistInfo = Flag(CHK_StatusBarShowChecklist);
  StoreList(LST_DatabaseLocations, g.NumDatabases, g.Databases);
  StoreList(LST_BackUpLocations, g.NumBackupLocations, g.BackupLocations);

  g.MaxDataPointsInTables = CommonNumbers::ParseIntegerValue(TXT_MaxTablePoints.text());
  // If neither option is chosen, Extrapolate keeps its value.
  if (OPT_TransientData[0].value()) {
    g.Extrapolate = 0;
  } else if (OPT_TransientData[1].value()) {
    g.Extrapolate = -1;
  }
  // Zero stands for the option being off, which is how ShowPreferences reads it back.
  g.NumFlashes = CHK_Flash.value() == 1 ? CommonNumbers::ParseIntegerValue(TXT_Flash.text()) : 0;
}

// The order matters: the folder is checked before anything is stored, and the write-through comes
// before StorePreferences because it reloads the record from the settings.
void GeneralPreferenceForm::OnOk() {
  ui::Services& s = backend().services();
  s.setMousePointer(ui::MousePointer::Hourglass);
  if (!ValidateDefaultFolder()) return;

  // The tip of the day and the orthogonal drawing advice reach the settings file at once.
  const auto writeThrough = [](std::int16_t GeneralPrefsData::*field, std::int16_t value) {
    // Reading first means that just this one field changes in the file; the other edits in the
    // window are not saved with it. StorePreferences below then refills the record from the
    // controls.
    IOFILES::ReadGeneralPreferences(0);
    COMPDATA::GeneralPrefs.*field = value;
    IOFILES::WriteGeneralPreferences();
  };
  if (CHK_ShowTips.value() != tipsAtLoad_) {
    writeThrough(&GeneralPrefsData::TipAtStartUp, Flag(CHK_ShowTips));
  }
  if (CHK_OrthogonalDrawingTips.value() != orthoTipsAtLoad_) {
    writeThrough(&GeneralPrefsData::ShowOrthoTips, Flag(CHK_OrthogonalDrawingTips));
  }
  StorePreferences();
  // The main window's status bar shows what the window now says.
  if (CMainWindow* main = CMainWindow::Current()) main->UpdateStatusBarObjectInfo();
  s.setMousePointer(ui::MousePointer::Default);
  unload();
}

void GeneralPreferenceForm::OnCancel() {
  COMPDATA::GeneralPrefs = saved_;
  Cancelled = true;
  unload();
}

// Saves the current controls as the user's defaults and leaves the window open. A later Cancel
// restores the record in memory but does not rewrite the file.
void GeneralPreferenceForm::OnSetAsDefault() {
  const int answer = COMMON::ShowMessageBox(
      "Setting current settings as the default will erase all previous user default settings."
      " Are you sure you want to change the General Preference user defaults?",
      COMMON::kMsgQuestion | ui::MbYesNo);
  if (answer != ui::MsgYes) return;
  {
    ui::HourglassGuard wait(backend().services());
    StorePreferences();
    IOFILES::WriteGeneralPreferences();
  }
  FocusOk();
}

// Replaces the record with the saved user defaults and shows it. As saved_ is untouched, Cancel
// still returns to the state at load.
void GeneralPreferenceForm::OnUserDefault() {
  IOFILES::ReadGeneralPreferences(0);
  ShowPreferences();
}

void GeneralPreferenceForm::OnAppDefaults() {
  COMPDATA::SetAutoSaveDefaults(0);
  ShowPreferences();
}

// The focus moves only if the button can take it.
void GeneralPreferenceForm::FocusOk() {
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

// Runs once from the constructor, before Load fills the controls.
void GeneralPreferenceForm::Arrange() {
  using namespace ui::lay;
  // The frames that only enable a group of controls draw nothing of their own.
  FRM_StatusBar.border = false;
  FRM_Flash.border = false;
  FRM_AutoSave.setLayout(Grid({{CHK_AutoSave, CMB_AutoSaveTime, LBL_Mins},
                               {LBL_NumBackups, ui::Layout(CMB_NumBackups).span(2)}}));
  FRM_Scenarios.setLayout(Column({CHK_SaveLastScenario, CHK_ShowOpenPrompt}));
  FRM_Confirm.setLayout(Column({CHK_Confirm}));
  FRM_Transient.setLayout(Column({OPT_TransientData[0], OPT_TransientData[1]}));
  FRM_Tips.setLayout(Column({CHK_ShowTips}));
  FRM_DataPoints.setLayout(Row({LBL_MaxTablePoints, ui::Layout(TXT_MaxTablePoints).minWidth(900), Stretch()}));
  FRM_StatusBar.setLayout(Column({CHK_StatusBarShowObjectInfo, CHK_StatusBarShowChecklist}));
  FRM_Flash.setLayout(Row({LBL_Flash, ui::Layout(TXT_Flash).minWidth(900), Stretch()}));
  FRM_OrthoTips.setLayout(Column({CHK_OrthogonalDrawingTips}));
  // The first page has two columns of equal weight. The 300 wide spaces indent the status bar and
  // flash groups below the check boxes that enable them.
  TAB_Main.page(0).setLayout(Row({
      Column({FRM_AutoSave, FRM_Scenarios, FRM_Confirm, FRM_Transient, FRM_DataPoints, Stretch()}).grow(),
      Column({FRM_Tips, CHK_StatusBarShow, Row({Space(300), FRM_StatusBar}), CHK_Flash,
              Row({Space(300), FRM_Flash}), FRM_OrthoTips, Stretch()}).grow(),
  }));
  // The three folder pages share this shape: the list takes the free width, with its two buttons
  // stacked beside it.
  const auto folders = [](ui::ListBox& list, ui::CommandButton& add, ui::CommandButton& remove) {
    return Row({ui::Layout(list).grow(), Column({add, remove, Stretch()})});
  };
  TAB_Main.page(1).setLayout(folders(LST_DefaultFileLocations, BTN_BrowseFileLocations, BTN_DeleteFileLocations));
  TAB_Main.page(2).setLayout(folders(LST_DatabaseLocations, BTN_BrowseDatabase, BTN_DeleteDatabase));
  TAB_Main.page(3).setLayout(Column({LBL_BackupInfo, folders(LST_BackUpLocations, BTN_BrowseBackupLocations,
                                                             BTN_DeleteBackupLocations).grow()}));
  setLayout(Column({ui::Layout(TAB_Main).grow(),
                    Buttons({BTN_OK, BTN_Cancel, BTN_SetAsDefault, BTN_UserDefault, BTN_AppDefaults, BTN_Help})}));
}
