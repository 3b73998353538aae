/*
 * Declares the controls as members that attach themselves to their parent on construction. Members
 * are built in the order they are declared, so the tab control comes before its frames and each
 * frame before the controls inside it; moving a child above its parent would pass on an object
 * that is not yet built. The working values live in COMPDATA::GeneralPrefs, and the form itself
 * holds only the copy for Cancel and two check states from load.
 */
#pragma once
// GeneralPreferenceForm ("General Preferences"): edits the program's general preferences
// (COMPDATA::GeneralPrefs): autosave and backups, scenario opening, confirmations, tip of the
// day, table size, status bar, button flashing, orthogonal drawing advice and three folder lists.
// OK stores the controls; Cancel (or a close from the title bar) puts the record back.
#include <cstdint>

#include "common/COMPDATA_Prefs.h"
#include "platform/ui/Form.h"

class GeneralPreferenceForm : public ui::Form {
 public:
  explicit GeneralPreferenceForm(ui::Backend& backend);

  // Tells the caller how the window ended: true after Cancel or a close from the title bar, still
  // false after OK.
  bool Cancelled = false;

  // The pages are numbered from 0 in the order of these captions. The page numbers in the code,
  // such as setTab(1) for a missing default folder, depend on it.
  ui::TabbedDialog TAB_Main{*this, "TAB_Main",
                            {"  Us&er Environment  ", "  Default &Model File Location  ",
                             "  Database Sea&rch Locations  ", "  Bac&kup User Files  "}};
  // ---- user environment ----
  ui::Frame FRM_AutoSave{TAB_Main.page(0), "FRM_AutoSave", "Auto Save and Backups"};
  ui::CheckBox CHK_AutoSave{FRM_AutoSave, "CHK_AutoSave", "Automatically Sa&ve Model Every"};
  // Holds 1 to 9 and then every fifth minute up to 60, filled at load. Enabled only while autosave
  // is ticked.
  ui::ComboBox CMB_AutoSaveTime{FRM_AutoSave, "CMB_AutoSaveTime"};
  ui::Label LBL_Mins{FRM_AutoSave, "LBL_Mins", "Minutes"};
  ui::Label LBL_NumBackups{FRM_AutoSave, "LBL_NumBackups", "&Number of Backup Files Created:"};
  // Offers 0 to 10.
  ui::ComboBox CMB_NumBackups{FRM_AutoSave, "CMB_NumBackups"};
  ui::Frame FRM_Scenarios{TAB_Main.page(0), "FRM_Scenarios", "Opening Models With Scenarios"};
  ui::CheckBox CHK_SaveLastScenario{FRM_Scenarios, "CHK_SaveLastScenario",
                                    "&Load Most Recent Scenario When Opening Model"};
  // Enabled only while CHK_SaveLastScenario is ticked; its own tick is stored either way.
  ui::CheckBox CHK_ShowOpenPrompt{FRM_Scenarios, "CHK_ShowOpenPrompt",
                                  "Prompt Before Loading Most Re&cent Scenario"};
  ui::Frame FRM_Confirm{TAB_Main.page(0), "FRM_Confirm", "Confirmations"};
  ui::CheckBox CHK_Confirm{FRM_Confirm, "CHK_Confirm", "Confirm Before Clearin&g Results"};
  ui::Frame FRM_Transient{TAB_Main.page(0), "FRM_Transient", "Insufficient Transient Data Behavior"};
  // The index carries the meaning: 0 stores Extrapolate as 0 and 1 stores it as -1.
  ui::ControlArray<ui::OptionButton> OPT_TransientData{
      FRM_Transient, "OPT_TransientData",
      {"Use Last Data &Point", "Extrapolate Us&ing Last Two Data Points"}};
  ui::Frame FRM_Tips{TAB_Main.page(0), "FRM_Tips", "Tip of the Day"};
  ui::CheckBox CHK_ShowTips{FRM_Tips, "CHK_ShowTips", "Sho&w Tip of the Day at Startup"};
  ui::Frame FRM_DataPoints{TAB_Main.page(0), "FRM_DataPoints", "Number of Data Points"};
  ui::Label LBL_MaxTablePoints{FRM_DataPoints, "LBL_MaxTablePoints", "Ma&ximum Number in Tables:"};
  // Accepts 50 to 5000, checked when the field loses the focus.
  ui::TextBox TXT_MaxTablePoints{FRM_DataPoints, "TXT_MaxTablePoints"};
  ui::CheckBox CHK_StatusBarShow{TAB_Main.page(0), "CHK_StatusBarShow", "Show Status Bar"};
  // Has no caption or border. It groups the two detail boxes so that CHK_StatusBarShow can enable
  // or disable them together.
  ui::Frame FRM_StatusBar{TAB_Main.page(0), "FRM_StatusBar"};
  ui::CheckBox CHK_StatusBarShowObjectInfo{FRM_StatusBar, "CHK_StatusBarShowObjectInfo",
                                           "Show Pipe And &Junction Information"};
  ui::CheckBox CHK_StatusBarShowChecklist{FRM_StatusBar, "CHK_StatusBarShowChecklist",
                                          "Show Checklist Information"};
  ui::CheckBox CHK_Flash{TAB_Main.page(0), "CHK_Flash", "&Flash Curve Fit Button"};
  // Groups the number field for CHK_Flash in the same way.
  ui::Frame FRM_Flash{TAB_Main.page(0), "FRM_Flash"};
  ui::Label LBL_Flash{FRM_Flash, "LBL_Flash", "Number of Fl&ashes:"};
  ui::TextBox TXT_Flash{FRM_Flash, "TXT_Flash"};
  ui::Frame FRM_OrthoTips{TAB_Main.page(0), "FRM_OrthoTips", "Orthogonal Drawing Tips"};
  ui::CheckBox CHK_OrthogonalDrawingTips{FRM_OrthoTips, "CHK_OrthogonalDrawingTips",
                                         "Show Or&thogonal Drawing Tips When Toggling On"};
  // ---- folder lists ----
  ui::ListBox LST_DefaultFileLocations{TAB_Main.page(1), "LST_DefaultFileLocations"};
  ui::CommandButton BTN_BrowseFileLocations{TAB_Main.page(1), "BTN_BrowseFileLocations", "&Add..."};
  ui::CommandButton BTN_DeleteFileLocations{TAB_Main.page(1), "BTN_DeleteFileLocations", "De&lete"};
  ui::ListBox LST_DatabaseLocations{TAB_Main.page(2), "LST_DatabaseLocations"};
  ui::CommandButton BTN_BrowseDatabase{TAB_Main.page(2), "BTN_BrowseDatabase", "&Add..."};
  ui::CommandButton BTN_DeleteDatabase{TAB_Main.page(2), "BTN_DeleteDatabase", "De&lete"};
  // Gets its text at load, because it names the actual settings and user database files.
  ui::Label LBL_BackupInfo{TAB_Main.page(3), "LBL_BackupInfo"};
  ui::ListBox LST_BackUpLocations{TAB_Main.page(3), "LST_BackUpLocations"};
  ui::CommandButton BTN_BrowseBackupLocations{TAB_Main.page(3), "BTN_BrowseBackupLocations", "&Add..."};
  ui::CommandButton BTN_DeleteBackupLocations{TAB_Main.page(3), "BTN_DeleteBackupLocations", "De&lete"};
  // ---- buttons ----
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_SetAsDefault{*this, "BTN_SetAsDefault", "&Set as Default"};
  ui::CommandButton BTN_UserDefault{*this, "BTN_UserDefault", "&User Default"};
  // The caption is set at load from the product name.
  ui::CommandButton BTN_AppDefaults{*this, "BTN_AppDefaults"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The working record into the controls.
  void ShowPreferences();
  // The controls into the working record (and the autosave started or stopped).
  void StorePreferences();
  // The current default folder must exist; false (after a warning, on the second tab) when not.
  bool ValidateDefaultFolder();

 private:
  // The window's arrangement.
  void Arrange();
  // Also called directly from ShowPreferences when the box already has the right value, so it must
  // work without a click.
  void OnAutoSaveClick();
  void OnStatusBarShowClick();
  void OnFlashClick();
  // Replaces an entry outside the limits with the limit it passed.
  void OnMaxTablePointsLostFocus();
  // Adds the folder the user picks unless it is already listed; keepCurrent also selects the first
  // entry when nothing is selected.
  void AddFolder(ui::ListBox& list, const char* title, bool keepCurrent);
  void OnOk();
  void OnCancel();
  void OnSetAsDefault();
  void OnUserDefault();
  void OnAppDefaults();
  // Called after the defaults have been saved, so that Enter then accepts the window.
  void FocusOk();

  // The whole record as it was at load. It is not updated by Set as Default or by the default
  // buttons, so Cancel goes back to the opening state after any of them.
  GeneralPrefsData saved_;
  // Check box values (0 or 1) once the record has been shown. OnOk writes a setting through to the
  // file only if its box now differs.
  int tipsAtLoad_ = 0, orthoTipsAtLoad_ = 0;
};
