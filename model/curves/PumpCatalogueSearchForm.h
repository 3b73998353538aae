#pragma once
// PumpCatalogueSearchForm: reaches the online pump catalogue for the suggestion window. It keeps
// the user's catalogue logons (stored in the settings file without their passwords), builds the
// catalogue's start address from the selected logon and the basis pump's rated conditions in the
// units the user picks and opens it in the browser, or reads a transfer file saved from the
// catalogue into TXT_SearchText for the suggestion window to import.
//
// PumpCatalogueLogonForm: enters or changes one catalogue logon.
#include <cstdint>
#include <string>
#include <vector>

#include "model/curves/PumpCatalogue.h"
#include "platform/ui/Form.h"

class PumpSuggestForm;

class PumpCatalogueLogonForm : public ui::Form {
 public:
  explicit PumpCatalogueLogonForm(ui::Backend& backend);

  bool Cancelled = false;

  ui::Label LBL_LoginDescription{*this, "LBL_LoginDescription", "Login &Description:"};
  ui::TextBox TXT_LoginDescription{*this, "TXT_LoginDescription"};
  ui::Label LBL_LoginID{*this, "LBL_LoginID", "&Login ID:"};
  ui::TextBox TXT_LoginID{*this, "TXT_LoginID"};
  ui::Label LBL_LoginPassword{*this, "LBL_LoginPassword", "Login &Password:"};
  ui::TextBox TXT_LoginPassword{*this, "TXT_LoginPassword"};
  ui::Label LBL_LoginHostname{*this, "LBL_LoginHostname", "&IQ Hostname:"};
  ui::TextBox TXT_LoginHostname{*this, "TXT_LoginHostname"};
  // Passwords are kept for the session only: the settings file holds none.
  ui::Label LBL_PasswordNote{*this, "LBL_PasswordNote",
                             "The password is not saved: a saved login asks for it again in a later session."};
  ui::CommandButton BTN_DefaultHostname{*this, "BTN_DefaultHostname", "..."};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};

 private:
  void OnOK();
  bool ConfirmCancel();
};

class PumpCatalogueSearchForm : public ui::Form {
 public:
  PumpCatalogueSearchForm(ui::Backend& backend, PumpSuggestForm& suggestions);

  // The host offered for new logons.
  static const char* const DefaultIQHostname;
  // Passwords entered are kept for the rest of the session (the program's run), never in a file;
  // this ends the session's memory of them, as leaving the program does.
  static void ForgetSessionPasswords();

  bool Cancelled = false;
  // The logons in list order: the stored ones (no built-in logons are supplied).
  std::vector<PumpCatalogue::Logon> Logons;
  std::string LastLogin;

  ui::Frame FRM_Hostname{*this, "FRM_Hostname", "&Intelliquip Hostname"};
  ui::ListBox LST_IQLoginDescription{FRM_Hostname, "LST_IQLoginDescription"};
  ui::Label LBL_IQHostname{FRM_Hostname, "LBL_IQHostname", "IQ Hostname:"};
  ui::Label LBL_IQHostnameDisplay{FRM_Hostname, "LBL_IQHostnameDisplay"};
  ui::CommandButton BTN_Add{FRM_Hostname, "BTN_Add", "&Add..."};
  ui::CommandButton BTN_Modify{FRM_Hostname, "BTN_Modify", "&Modify..."};
  ui::CommandButton BTN_Delete{FRM_Hostname, "BTN_Delete", "&Delete"};

  ui::Frame FRM_Units{*this, "FRM_Units", "Display Units"};
  ui::Label LBL_Head{FRM_Units, "LBL_Head", "H&ead:"};
  ui::ComboBox CMB_Head{FRM_Units, "CMB_Head"};
  ui::Label LBL_VolumetricFlow{FRM_Units, "LBL_VolumetricFlow", "Volumetric &Flow:"};
  ui::ComboBox CMB_VolumetricFlow{FRM_Units, "CMB_VolumetricFlow"};
  ui::Label LBL_Density{FRM_Units, "LBL_Density", "Densit&y:"};
  ui::ComboBox CMB_Density{FRM_Units, "CMB_Density"};
  ui::Label LBL_Pressure{FRM_Units, "LBL_Pressure", "Press&ure:"};
  ui::ComboBox CMB_Pressure{FRM_Units, "CMB_Pressure"};
  ui::Label LBL_Temperature{FRM_Units, "LBL_Temperature", "&Temperature:"};
  ui::ComboBox CMB_Temperature{FRM_Units, "CMB_Temperature"};
  ui::Label LBL_Viscosity{FRM_Units, "LBL_Viscosity", "&Viscosity:"};
  ui::ComboBox CMB_Viscosity{FRM_Units, "CMB_Viscosity"};

  ui::Frame FRM_Frequency{*this, "FRM_Frequency", "Frequency"};
  ui::Label LBL_Frequency{FRM_Frequency, "LBL_Frequency", "H&z."};
  ui::ComboBox CMB_Frequency{FRM_Frequency, "CMB_Frequency"};

  ui::Frame FRM_DataSource{*this, "FRM_DataSource", "Data Source Options"};
  ui::ControlArray<ui::OptionButton> OPT_IQDataSource{
      FRM_DataSource, "OPT_IQDataSource", {"Intelliquip &Website", "&Previously Downloaded File"}};

  ui::TextBox TXT_SearchText{*this, "TXT_SearchText"};
  ui::CommandButton BTN_Search{*this, "BTN_Search", "&Go..."};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};

  // The request of the selected logon at the basis pump's conditions in the chosen units.
  PumpCatalogue::Request BuildRequest() const;

 private:
  void OnLoad();
  void FillUnitList(ui::ComboBox& box, const std::vector<PumpCatalogue::UnitCode>& units, int family,
                    const std::string& english, const std::string& si);
  void ListLogons();
  void ShowSelectedHost();
  void EnableLogonButtons();
  void OnDataSource(int option);
  void OnGo();
  void OnBrowse();
  void OnAdd();
  void OnModify();
  void OnDelete();
  void OnCancel();
  void WriteSettings();
  std::int32_t SelectedLogon() const;

  PumpSuggestForm& suggestions_;
};
