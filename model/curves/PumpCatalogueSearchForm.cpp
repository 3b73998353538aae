/*
 * Runs the dialog that searches the online pump catalogue, and the small modal form that adds or
 * edits a logon. The search form loads the stored logons and unit lists, then either opens the
 * catalogue in the desktop at the operating point held by the suggestion form, or reads a transfer
 * file into a hidden text box whose change handler closes the dialog. Logons and the rows of the
 * list box run in parallel and must be changed together. Passwords live in a map shared by all
 * instances of the search form, and WriteSettings refills it before it rewrites the settings file.
 */
#include "model/curves/PumpCatalogueSearchForm.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/CSettingsFileHost.h"
#include "model/PUMPMod_Model.h"
#include "model/curves/PumpSuggestForm.h"
#include "model/curves/PumpSuggestion.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

// Passwords entered in this session, by login: never written to a file.
std::map<std::string, std::string>& SessionPasswords() {
  // A function-local static lasts until the program ends, so passwords outlive the form that took
  // them.
  static std::map<std::string, std::string> passwords;
  return passwords;
}

// The line feeds keep neighbouring fields apart: "ab" with "c" and "a" with "bc" would otherwise
// give the same key. Since all three fields take part, a changed description, login ID or host
// makes a new key.
std::string SessionKey(const PumpCatalogue::Logon& logon) {
  return logon.Description + '\n' + logon.LoginID + '\n' + logon.HostName;
}


const char* const kCatalogueCancelQuestion = "Are you sure you want to cancel adding this information?";
// The largest transfer file read; a bigger one is refused before it is read.
constexpr std::uintmax_t kCatalogueMaxFileBytes = PumpSuggestion::kMaxTransferTextBytes;

}  // namespace

// ---- the logon manager ----

PumpCatalogueLogonForm::PumpCatalogueLogonForm(ui::Backend& backend)
    : Form(backend, "PumpCatalogueLogonForm", "Add Intelliquip Login") {
  TXT_LoginPassword.passwordChar = '*';
  using ui::lay::Buttons;
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Skip;
  setLayout(Column({Grid({{LBL_LoginDescription, ui::Layout(TXT_LoginDescription).minWidth(3600), Skip()},
                          {LBL_LoginID, ui::Layout(TXT_LoginID).minWidth(3600), Skip()},
                          {LBL_LoginPassword, ui::Layout(TXT_LoginPassword).minWidth(3600), Skip()},
                          {LBL_LoginHostname, ui::Layout(TXT_LoginHostname).minWidth(3600), BTN_DefaultHostname}}),
                    LBL_PasswordNote, Buttons({BTN_OK, BTN_Cancel})}));
  Load = [this] { TXT_LoginDescription.setFocus(); };
  BTN_DefaultHostname.Click = [this] {
    // Only the answer 1 replaces the typed host name; any other answer leaves it alone.
    if (COMMON::ShowMessageBox(std::string("Reset the Intelliquip Hostname to ") +
                                   PumpCatalogueSearchForm::DefaultIQHostname + "?",
                               1 + COMMON::kMsgQuestion) == 1)
      TXT_LoginHostname.setText(PumpCatalogueSearchForm::DefaultIQHostname);
  };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] {
    if (ConfirmCancel()) hide();
  };
  // An unload from code goes through. Any other way of closing is refused, and the form is at most
  // hidden, so that the caller can still read Cancelled and the text boxes after the modal show
  // returns.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    if (ConfirmCancel()) hide();
  };
}

// Cancelled is set only on the answer 6. With any other answer the form stays open and its entries
// are kept.
bool PumpCatalogueLogonForm::ConfirmCancel() {
  if (COMMON::ShowMessageBox(kCatalogueCancelQuestion, 4 + COMMON::kMsgQuestion) != 6) return false;
  Cancelled = true;
  return true;
}

void PumpCatalogueLogonForm::OnOK() {
  const std::pair<ui::TextBox*, const char*> checks[] = {
      {&TXT_LoginDescription, "You must enter a login description, or cancel..."},
      {&TXT_LoginHostname, "You must enter a login hostname, or cancel..."},
      {&TXT_LoginID, "You must enter a login ID, or cancel..."},
      {&TXT_LoginPassword, "You must enter a login password, or cancel..."},
  };
  // Stops at the first empty box in the order of the table, so the user sees one message at a time
  // with the focus on the box it is about.
  for (const auto& [box, message] : checks) {
    if (!box->text().empty()) continue;
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    box->setFocus();
    return;
  }
  // Applies the same rule as BuildRequestAddress, so a bad host name is caught while it can still
  // be edited here and not later at the search.
  if (!PumpCatalogue::IsValidHostName(TXT_LoginHostname.text())) {
    COMMON::ShowMessageBox("The hostname '" + TXT_LoginHostname.text() +
                               "' is not a plain host name (letters, digits, '-' and '.', with an optional ':port').",
                           COMMON::kMsgExclamation);
    TXT_LoginHostname.setFocus();
    return;
  }
  // Must be set before the hide, because the caller tests Cancelled as soon as the modal show
  // returns. It also clears the flag for a successful entry.
  Cancelled = false;
  hide();
}

// ---- the catalogue search ----

const char* const PumpCatalogueSearchForm::DefaultIQHostname = "pumps.example.com";

PumpCatalogueSearchForm::PumpCatalogueSearchForm(ui::Backend& backend, PumpSuggestForm& suggestions)
    : Form(backend, "PumpCatalogueSearchForm", "Intelliquip Search"), suggestions_(suggestions) {
  using ui::lay::Buttons;
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  FRM_Hostname.setLayout(Column({Row({ui::Layout(LST_IQLoginDescription).minWidth(3600).grow(),
                                      Column({BTN_Add, BTN_Modify, BTN_Delete})}),
                                 Row({LBL_IQHostname, ui::Layout(LBL_IQHostnameDisplay).minWidth(3000)})}));
  FRM_Units.setLayout(Grid({{LBL_Head, ui::Layout(CMB_Head).minWidth(1800)},
                            {LBL_VolumetricFlow, ui::Layout(CMB_VolumetricFlow).minWidth(1800)},
                            {LBL_Density, ui::Layout(CMB_Density).minWidth(1800)},
                            {LBL_Pressure, ui::Layout(CMB_Pressure).minWidth(1800)},
                            {LBL_Temperature, ui::Layout(CMB_Temperature).minWidth(1800)},
                            {LBL_Viscosity, ui::Layout(CMB_Viscosity).minWidth(1800)}}));
  FRM_Frequency.setLayout(Row({LBL_Frequency, ui::Layout(CMB_Frequency).minWidth(1200)}));
  FRM_DataSource.setLayout(Column({OPT_IQDataSource[0], OPT_IQDataSource[1]}));
  setLayout(Column({Row({FRM_Hostname, Column({FRM_Units, FRM_Frequency, FRM_DataSource})}),
                    Buttons({BTN_Search, BTN_Cancel})}));
  // This box is never shown. It carries the imported text out of the form: OnBrowse sets it, and
  // the Change handler below marks the dialog as not cancelled and hides it.
  TXT_SearchText.setVisible(false);
  TXT_SearchText.multiLine = true;

  Load = [this] { OnLoad(); };
  LST_IQLoginDescription.Click = [this] { ShowSelectedHost(); };
  OPT_IQDataSource.Click = [this](int option) { OnDataSource(option); };
  TXT_SearchText.Change = [this] {
    Cancelled = false;
    hide();
  };
  BTN_Search.Click = [this] {
    // One button serves both data sources; OnDataSource changes its caption to match the option
    // tested here.
    if (OPT_IQDataSource[1].value())
      OnBrowse();
    else
      OnGo();
  };
  BTN_Add.Click = [this] { OnAdd(); };
  BTN_Modify.Click = [this] { OnModify(); };
  BTN_Delete.Click = [this] { OnDelete(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    OnCancel();
  };
}

// Stores the catalogue's unit code as item data beside each unit name, which is where BuildRequest
// later reads it. The family picks the user's preferred unit; the two defaults apply when the list
// does not hold that unit.
void PumpCatalogueSearchForm::FillUnitList(ui::ComboBox& box, const std::vector<PumpCatalogue::UnitCode>& units,
                                           int family, const std::string& english, const std::string& si) {
  box.clear();
  for (const PumpCatalogue::UnitCode& u : units) box.setItemData(box.addItem(u.Unit), u.Code);
  const std::string chosen = PumpCatalogue::ChooseUnit(units, COMPDATA::InputPrefs.PreferredUnits[family],
                                                       COMPDATA::InputPrefs.UnitSystem, english, si);
  const int index = box.findItem(chosen);
  // A unit that is not among the items falls back to the first one, so a filled list has a
  // selection.
  box.setListIndex(index >= 0 ? index : 0);
}

// The order matters: the logons are read first, then given their session passwords, then listed,
// and only then can the last login be looked up among the rows.
void PumpCatalogueSearchForm::OnLoad() {
  FillUnitList(CMB_Head, PumpCatalogue::HeadUnits(), Units::kLength, "feet", "meters");
  FillUnitList(CMB_VolumetricFlow, PumpCatalogue::VolumetricFlowUnits(), Units::kVolFlow, "ft3/sec", "m3/sec");
  FillUnitList(CMB_Density, PumpCatalogue::DensityUnits(), Units::kDensity, "lbm/ft3", "kg/m3");
  FillUnitList(CMB_Pressure, PumpCatalogue::PressureUnits(), Units::kPressure, "psig", "kPa (g)");
  FillUnitList(CMB_Temperature, PumpCatalogue::TemperatureUnits(), Units::kTemperature, "deg. F", "deg. C");
  FillUnitList(CMB_Viscosity, PumpCatalogue::ViscosityUnits(), Units::kViscosity, "centipoise", "centistokes");
  PumpCatalogue::ReadLogons(GLOBAL::SettingsFilePath, Logons, LastLogin);
  // The settings file holds no password; one entered earlier in this session is kept in memory.
  for (PumpCatalogue::Logon& logon : Logons)
    if (logon.Password.empty()) logon.Password = SessionPasswords()[SessionKey(logon)];
  ListLogons();
  // The last login is stored as a description, so it is found by that text. When it is empty or no
  // longer listed, the first row is selected instead.
  const int last = LastLogin.empty() ? -1 : LST_IQLoginDescription.findItem(LastLogin);
  if (LST_IQLoginDescription.listCount() > 0) LST_IQLoginDescription.setListIndex(last >= 0 ? last : 0);
  if (LST_IQLoginDescription.listCount() == 0) LBL_IQHostnameDisplay.setCaption(DefaultIQHostname);
  // Set before the frequency frame is disabled below, because OnDataSource, the click handler of
  // these options, enables that frame for option 0.
  OPT_IQDataSource[0].setValue(true);
  // The frequency takes no part in the request: its frame opens disabled and empty, and only a
  // later choice of the website option enables it.
  FRM_Frequency.setEnabled(false);
  CMB_Frequency.clear();
  // Comes last because it depends on both the loaded logons and the chosen data source.
  EnableLogonButtons();
}

// Adds one row per logon in the order of Logons. SelectedLogon relies on this, as it uses the row
// number as the index into Logons.
void PumpCatalogueSearchForm::ListLogons() {
  LST_IQLoginDescription.clear();
  for (const PumpCatalogue::Logon& logon : Logons) LST_IQLoginDescription.addItem(logon.Description);
}

// Gives -1 both when nothing is selected and when the row has no matching logon, so callers need
// just one test before they index Logons.
std::int32_t PumpCatalogueSearchForm::SelectedLogon() const {
  const int i = LST_IQLoginDescription.listIndex();
  return i >= 0 && static_cast<std::size_t>(i) < Logons.size() ? i : -1;
}

// Besides showing the host, this records the choice in LastLogin, which WriteSettings saves so
// that the next OnLoad can select the same row.
void PumpCatalogueSearchForm::ShowSelectedHost() {
  const std::int32_t i = SelectedLogon();
  if (i < 0) return;
  LBL_IQHostnameDisplay.setCaption(Logons[static_cast<std::size_t>(i)].HostName);
  LastLogin = Logons[static_cast<std::size_t>(i)].Description;
}

void PumpCatalogueSearchForm::EnableLogonButtons() {
  const bool any = !Logons.empty();
  BTN_Delete.setEnabled(any);
  BTN_Modify.setEnabled(any);
  // Importing a file needs no logon, so with that option the button works even when the list is
  // empty.
  BTN_Search.setEnabled(any || OPT_IQDataSource[1].value());
}

// Option 0 is the website and option 1 the file import. The import uses neither units nor logons,
// so their frames are disabled for it. The buttons are then set again because the Search button
// depends on the option.
void PumpCatalogueSearchForm::OnDataSource(int option) {
  const bool website = option == 0;
  for (ui::Frame* frame : {&FRM_Units, &FRM_Frequency, &FRM_Hostname}) frame->setEnabled(website);
  BTN_Search.setCaption(website ? "&Go..." : "&Browse...");
  EnableLogonButtons();
}

// Empties the shared map only. A form that is already loaded keeps the passwords in its own
// Logons, and its next WriteSettings puts them back into the map.
void PumpCatalogueSearchForm::ForgetSessionPasswords() { SessionPasswords().clear(); }

// The passwords go to the session map before the file is written, so they are kept even when the
// write fails. Built-in logons and empty passwords are left out; an empty one would otherwise
// overwrite a password entered earlier.
void PumpCatalogueSearchForm::WriteSettings() {
  for (const PumpCatalogue::Logon& logon : Logons)
    if (!logon.BuiltIn && !logon.Password.empty()) SessionPasswords()[SessionKey(logon)] = logon.Password;
  std::string message;
  if (!PumpCatalogue::WriteLogons(GLOBAL::SettingsFilePath, Logons, LastLogin, message))
    COMMON::ShowMessageBox(message, COMMON::kMsgInformation);
  else
    SettingsFile::Host().CheckBackupLocations(5);  // the rewritten settings go to the backup folders
}

// Collects the request from the selected logon, the unit lists and the model. The operating values
// are held in ft3/sec, feet and lbm/ft3 and are multiplied by the factor of the chosen unit: a
// head of 100 feet with "meters" selected is sent as about 30.48.
PumpCatalogue::Request PumpCatalogueSearchForm::BuildRequest() const {
  PumpCatalogue::Request r;
  const std::int32_t selected = SelectedLogon();
  // Without a selection the logon stays blank, and BuildRequestAddress then refuses its empty host
  // name.
  if (selected >= 0) r.logon = Logons[static_cast<std::size_t>(selected)];
  const auto unit = [](const ui::ComboBox& box) {
    return box.listIndex() >= 0 ? box.list(box.listIndex()) : std::string();
  };
  const auto code = [](const ui::ComboBox& box) { return box.listIndex() >= 0 ? box.itemData(box.listIndex()) : 0; };
  const std::string flowUnit = unit(CMB_VolumetricFlow), headUnit = unit(CMB_Head), densityUnit = unit(CMB_Density);
  r.Flow = suggestions_.OperatingFlowCFS * Units::CfsToVolFlowFactor(flowUnit);
  r.FlowCode = code(CMB_VolumetricFlow);
  r.Head = suggestions_.OperatingHeadFeet * Units::FeetToLengthFactor(headUnit);
  r.HeadCode = code(CMB_Head);
  // NPSHA is converted whether or not it is present; this flag decides if it becomes part of the
  // address.
  r.HasNPSHA = COMMON::IsValuePresent(suggestions_.OperatingNPSHAFeet);
  r.NPSHA = suggestions_.OperatingNPSHAFeet * Units::FeetToLengthFactor(headUnit);
  r.Density = suggestions_.OperatingDensity * Units::LbmPerFt3ToDensityFactor(densityUnit);
  r.DensityCode = code(CMB_Density);

  const std::int16_t jct = suggestions_.BasisPumpJctIndex();
  // A junction index of 0 or less means no basis pump. The slot is then 0, and the jct > 0 test
  // keeps the list from being read. Without a junction, pipe stays 0 and the viscosity keeps its
  // default of 0.
  const std::size_t slot = static_cast<std::size_t>(jct > 0 ? jct : 0);
  std::int16_t pipe = 0;
  if (jct > 0 && slot < GLOBAL::JctList.size() && GLOBAL::JctList[slot]) pipe = GLOBAL::JctList[slot]->PipeIndex(1);
  const SysPropsData& props = COMPDATA::SysProps;
  // The temperature is sent only when the system properties hold a positive value with units.
  r.HasTemperature = props.FluidTemperature > 0.0f && CommonStrings::IsTextSpecified(props.FluidTemperatureUnits);
  r.TemperatureCode = code(CMB_Temperature);
  if (r.HasTemperature && jct > 0) {
    r.Temperature = static_cast<float>(PumpSuggestion::JunctionResult(14, unit(CMB_Temperature), jct));
  }
  const std::string viscosityUnit = unit(CMB_Viscosity);
  r.ViscosityCode = code(CMB_Viscosity);
  // The pipe index is checked against the pipe count, the size of the list and an empty slot
  // before the pipe is used.
  if (pipe >= 1 && pipe <= GLOBAL::NumPipes && static_cast<std::size_t>(pipe) < GLOBAL::PipeList.size() &&
      GLOBAL::PipeList[static_cast<std::size_t>(pipe)]) {
    const CPipe& p = *GLOBAL::PipeList[static_cast<std::size_t>(pipe)];
    // Centistokes measure kinematic viscosity, which depends on density as well, so the value is
    // worked out from the pipe's mu and rho. Centipoise is a dynamic viscosity and comes from the
    // pipe result in that unit.
    if (viscosityUnit == "centistokes") {
      r.Viscosity = PUMPMod::GetViscosityCorrectionViscosity(p.mu, p.rho());
    } else {
      r.Viscosity = static_cast<float>(PumpSuggestion::PipeResult(61, viscosityUnit, pipe));
    }
  }
  r.PressureCode = code(CMB_Pressure);
  if (jct > 0) {
    r.SuctionPressure = static_cast<float>(PumpSuggestion::JunctionResult(1, unit(CMB_Pressure), jct));
  }
  return r;
}

// Asks for a missing password, builds the address, opens it and then saves the logons and the last
// login. The form is not hidden, so the user can return to it and import a transfer file.
void PumpCatalogueSearchForm::OnGo() {
  const std::int32_t selected = SelectedLogon();
  if (selected < 0) return;
  // A saved login comes back without its password (none is stored): it is asked for again.
  if (Logons[static_cast<std::size_t>(selected)].Password.empty()) {
    COMMON::ShowMessageBox("The password of this login is not saved between sessions. Please enter it again.",
                           COMMON::kMsgInformation);
    // OnModify edits the same entry in place and neither adds nor removes one, so the index stays
    // valid. If the user cancels, the password is still empty and the search stops.
    OnModify();
    if (Logons[static_cast<std::size_t>(selected)].Password.empty()) return;
  }
  std::string message;
  const std::string address = PumpCatalogue::BuildRequestAddress(BuildRequest(), message);
  if (address.empty()) {
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    return;
  }
  // Without error trapping (the developer's switch) the address is shown before it is opened.
  if (!GLOBAL::ExeMode) COMMON::ShowMessageBox(address, COMMON::kMsgOkOnly);
  if (!GLOBAL::ModelFilePath.empty()) {
    // The error code overload keeps a failed change of folder from throwing; the address is opened
    // either way.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(GLOBAL::ModelFilePath).parent_path();
    if (!folder.empty()) std::filesystem::current_path(folder, ec);
  }
  backend().services().openDocument(address);
  WriteSettings();
}

void PumpCatalogueSearchForm::OnBrowse() {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Open;
  request.title = "Import Intelliquip Data File";
  request.filter = "Intelliquip Transfer (*.iqx)|*.iqx|XML (*.xml)|*.xml|All (*.*)|*.*";
  request.filterIndex = 1;
  request.fileName = "*.iqx";
  request.fileMustExist = true;
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  std::string text;
  {
    ui::HourglassGuard hourglass(backend().services());
    std::error_code ec;
    // The size is checked before any content is read. If it cannot be determined, ec is set, and
    // the message then reports an unreadable file and not one that is too large.
    const std::uintmax_t size = std::filesystem::file_size(chosen.fileName, ec);
    std::ifstream in(chosen.fileName, std::ios::binary);
    if (ec || !in || size > kCatalogueMaxFileBytes) {
      COMMON::Beep();
      COMMON::ShowMessageBox("The following error occurred while opening file:\r\n\r\n      " +
                                 std::string(ec || !in ? "The file cannot be read." : "The file is too large."),
                             COMMON::kMsgExclamation);
      return;
    }
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
      // Brings both kinds of line end to "\r\n" and leaves none after the last line: "a\nb\n"
      // becomes "a\r\nb".
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!first) text += "\r\n";
      text += line;
      first = false;
    }
  }
  // An empty file leaves the window open; any other text goes to the suggestion window.
  TXT_SearchText.setText(text);
}

// The manager form is loaded before its boxes are filled, shown modally, read, and unloaded last,
// since its text must still be there when it is copied into the new logon.
void PumpCatalogueSearchForm::OnAdd() {
  PumpCatalogueLogonForm manager(backend());
  manager.load();
  manager.setCaption("Add Intelliquip Login");
  manager.TXT_LoginHostname.setText(DefaultIQHostname);
  manager.show(ui::Modal, this);
  if (manager.Cancelled) {
    manager.unload();
    return;
  }
  {
    ui::HourglassGuard hourglass(backend().services());
    PumpCatalogue::Logon logon;
    logon.Description = manager.TXT_LoginDescription.text();
    logon.LoginID = manager.TXT_LoginID.text();
    logon.Password = manager.TXT_LoginPassword.text();
    logon.HostName = manager.TXT_LoginHostname.text();
    // The logon goes to the end of both Logons and the list box, which keeps row and index equal.
    // LastLogin must be set before WriteSettings, which writes it to the file.
    Logons.push_back(logon);
    LST_IQLoginDescription.addItem(logon.Description);
    LST_IQLoginDescription.setListIndex(LST_IQLoginDescription.listCount() - 1);
    LastLogin = logon.Description;
    LBL_IQHostnameDisplay.setCaption(logon.HostName);
    WriteSettings();
  }
  manager.unload();
  // The first logon added to an empty list makes Modify, Delete and Search available.
  EnableLogonButtons();
}

void PumpCatalogueSearchForm::OnModify() {
  if (Logons.empty()) return;
  const std::int32_t i = SelectedLogon();
  if (i < 0) {
    COMMON::ShowMessageBox("Nothing is selected in list. Cannot modify.", COMMON::kMsgInformation);
    return;
  }
  // The reference points into Logons, so nothing may add or remove entries until the edit is
  // finished. The logon is changed only after the form is accepted, so cancelling leaves it as it
  // was. BuiltIn is not touched.
  PumpCatalogue::Logon& logon = Logons[static_cast<std::size_t>(i)];
  PumpCatalogueLogonForm manager(backend());
  manager.load();
  manager.setCaption("Modify Intelliquip Login");
  manager.TXT_LoginDescription.setText(logon.Description);
  manager.TXT_LoginID.setText(logon.LoginID);
  manager.TXT_LoginPassword.setText(logon.Password);
  manager.TXT_LoginHostname.setText(logon.HostName);
  manager.show(ui::Modal, this);
  if (!manager.Cancelled) {
    logon.Description = manager.TXT_LoginDescription.text();
    logon.LoginID = manager.TXT_LoginID.text();
    logon.Password = manager.TXT_LoginPassword.text();
    logon.HostName = manager.TXT_LoginHostname.text();
    LST_IQLoginDescription.setList(i, logon.Description);
    LST_IQLoginDescription.setListIndex(i);
    LastLogin = logon.Description;
    LBL_IQHostnameDisplay.setCaption(logon.HostName);
    WriteSettings();
  }
  manager.unload();
}

void PumpCatalogueSearchForm::OnDelete() {
  if (Logons.empty()) return;
  const std::int32_t i = SelectedLogon();
  if (i < 0) {
    COMMON::ShowMessageBox("Nothing is selected in list. Cannot delete.", COMMON::kMsgInformation);
    return;
  }
  if (COMMON::ShowMessageBox("Delete " + Logons[static_cast<std::size_t>(i)].Description + "?",
                             1 + COMMON::kMsgQuestion) != 1)
    return;
  // Both removals use the same index so that the rows still match Logons.
  Logons.erase(Logons.begin() + i);
  LST_IQLoginDescription.removeItem(i);
  const int count = LST_IQLoginDescription.listCount();
  // Selects the row that moved into the gap, or the new last row: deleting row 2 of rows 0 to 2
  // leaves two rows and selects row 1, while deleting row 0 selects row 0 again. With no rows
  // left, nothing is selected.
  if (count > 0) LST_IQLoginDescription.setListIndex(i < count ? i : count - 1);
  WriteSettings();
  EnableLogonButtons();
}

// Cancelling discards the search but not changes to the logons: they and the last chosen login are
// still written before the form is hidden.
void PumpCatalogueSearchForm::OnCancel() {
  Cancelled = true;
  WriteSettings();
  hide();
}
