// The suggested pumps window on a model with pump junctions and the shipped database connected:
// a duty point gives the matching database pump, applying it gives pump junctions its curves, and
// "Add to Database" writes the pump into a connected database from which it reads back whole.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/CommonMessages.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/CSettingsFileHost.h"
#include "model/curves/ApplySuggestedPumpDataForm.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/PumpCatalogueSearchForm.h"
#include "model/curves/PumpSuggestForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CCustomJct.h"
#include "platform/ui/Harness.h"
#include "tests/model/junctions/PumpTestSupport.h"

namespace {

const char* const kShippedPump = "Example Pump 200 gpm 100 ft 1750 rpm";

class PumpSuggestWindow : public PumpFixture {
 protected:
  void SetUp() override {
    PumpFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "feet";
    COMPDATA::InputPrefs.PreferredUnits[Units::kVolFlow] = "gal/min";
    // One folder per test: ctest runs the tests of this suite side by side.
    folder_ = std::filesystem::path(RUREVUV_TEST_OUTPUT_DIR) / "pump-suggest" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // A copy of the shipped database, so that adding to it leaves the shipped file alone.
    database_ = folder_ / "pumps.dat";
    std::filesystem::copy_file(
        std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "Rurevuv7.dat", database_);
    COMPDATA::DatabaseConnections.resize(1);
    COMPDATA::NumDatabaseConnections = 0;
    COMPDATA::CustomJcts.resize(1);
    auto connection = std::make_unique<CDatabaseObject>();
    connection->ParseDBInfo("6,1,1,2,1,3,1,16,1,19,1,20,1," + CUSTOM::GetDatabaseTitle(database_.string(), false) +
                                ",1,4,None," + database_.filename().string() + ",None",
                            database_.string());
    connection_ = COMPDATA::AddDatabaseConnection(std::move(connection));
  }
  void TearDown() override {
    COMPDATA::DatabaseConnections.resize(1);
    COMPDATA::NumDatabaseConnections = 0;
    COMPDATA::CustomJcts.resize(1);
    COMMON::SetMessageBoxHandler(nullptr);
    PumpFixture::TearDown();
  }

  // The duty the shipped 200 gal/min pump meets: 200 gal/min at 100 ft with 20 ft NPSHA.
  static void SetDuty(PumpSuggestForm& f) {
    f.OperatingFlowCFS = 200.0f / 448.8312f;
    f.OperatingHeadFeet = 100.0f;
    f.OperatingNPSHAFeet = 20.0f;
    f.OperatingDensity = 62.3f;
  }

  ui::test::Harness h;
  std::filesystem::path folder_, database_;
  std::int16_t connection_ = 0;
};

}  // namespace

TEST_F(PumpSuggestWindow, DutyPointFindsTheDatabasePumpAndApplyingGivesJunctionsItsCurve) {
  AddPump(7);
  CJctPump& target = AddPump(3);
  const std::int16_t targetIndex = GLOBAL::NumJcts;
  GLOBAL::JctList[2]->SetName("Booster");

  PumpSuggestForm f(h);
  f.load();
  f.show();
  // The open pump junctions by number; the connected database's pumps are the candidates.
  ASSERT_EQ(f.CMB_BasisPump.listCount(), 2);
  EXPECT_EQ(f.CMB_BasisPump.list(0), "J3   (Booster)");
  EXPECT_TRUE(f.OPT_SourceDBType[1].value());
  EXPECT_EQ(f.NumCandidates(), 3u);

  ui::test::User& u = h.user();
  SetDuty(f);
  u.click(f.BTN_Default);
  u.click(f.BTN_Search);
  ASSERT_EQ(f.NumValidDBPumps, 1);
  ASSERT_EQ(f.GRD_Pumps.rows(), 2);
  EXPECT_EQ(f.RowPumpName(1), kShippedPump);
  EXPECT_EQ(f.GRD_Pumps.textMatrix(0, 4), "Head\r\n(feet)");
  EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.GRD_Pumps.textMatrix(1, 6)), 12.0f, 1e-3);  // NPSH margin
  EXPECT_EQ(f.LBL_DatabaseFile.caption().rfind("Database Filename: ", 0), 0u);
  EXPECT_NE(f.LBL_DatabaseFile.caption().find("pumps.dat"), std::string::npos);
  EXPECT_FALSE(f.BTN_Search.enabled());
  EXPECT_TRUE(f.BTN_Apply.enabled());
  // The report carries the row with its database.
  const std::string report = f.ListReport(",");
  EXPECT_NE(report.find(std::string(",") + kShippedPump + ",1750,"), std::string::npos) << report;

  // A criterion change empties the list until the next search.
  u.type(f.TXT_HeadHigh, "101");
  EXPECT_EQ(f.GRD_Pumps.rows(), 1);
  EXPECT_TRUE(f.BTN_Search.enabled());
  u.click(f.BTN_Search);
  ASSERT_EQ(f.GRD_Pumps.rows(), 2);

  h.onModal<ApplySuggestedPumpDataForm>([&](ApplySuggestedPumpDataForm& w, ui::test::User& user) {
    ASSERT_EQ(w.LST_SuggestedPumps.listCount(), 1);
    ASSERT_EQ(w.LST_PumpsInModel.listCount(), 2);
    EXPECT_FALSE(w.BTN_Apply.enabled());
    user.click(w.CHK_Model);
    // No junction chosen: a warning, and nothing changes.
    h.expectMessage(ui::test::StartsWith("The selected junction(s) on the Workspace"), ui::MsgOK);
    h.expectMessage("No pump in the model was selected. Please select at least one pump junction.", ui::MsgOK);
    user.click(w.BTN_Apply);
    EXPECT_EQ(target.NumConfigs(), 0);
    user.select(w.LST_PumpsInModel, 0);  // J3
    h.expectMessage(ui::test::StartsWith("The selected junction(s) on the Workspace"), ui::MsgOK);
    h.expectMessage("Workspace pump changes complete.", ui::MsgOK);
    user.click(w.BTN_OK);
  });
  u.click(f.BTN_Apply);
  h.verifyAllConsumed();

  // The pump takes the database pump's curve: 125 + 0.03125 Q - 0.00078125 Q^2 ft is 100 ft at
  // 200 gal/min; not tied to a component, since the model's component list does not hold it.
  ASSERT_EQ(target.NumConfigs(), 1);
  const float flow = 200.0f * Units::GetUnitConversionFactor(Units::kVolFlow, "gal/min", target.FlowUnits);
  const float head = target.CalcHeadRise(1, flow, 62.3f, 1.0f) *
                     Units::GetUnitConversionFactor(Units::kLength, target.PressureUnits, "feet");
  EXPECT_NEAR(head, 100.0f, 1e-2);
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(targetIndex)]->CustomName, "None");
  EXPECT_EQ(GLOBAL::JctList[1]->TypedSlot<CJctPump>(17)->NumConfigs(), 0);  // J7 was not chosen
}

TEST_F(PumpSuggestWindow, AddToDatabaseWritesThePumpWholeAndOnlyOnce) {
  AddPump(1);
  PumpSuggestForm f(h);
  f.load();
  f.show();
  SetDuty(f);
  h.user().click(f.BTN_Default);
  h.user().click(f.BTN_Search);
  ASSERT_EQ(f.NumValidDBPumps, 1);
  // Renamed in the list, so that the database does not hold it yet.
  f.GRD_Pumps.setTextMatrix(1, 1, "Suggested 200 gpm");

  auto addSelected = [&](std::vector<const char*> messages) {
    h.onModal<ApplySuggestedPumpDataForm>([&](ApplySuggestedPumpDataForm& w, ui::test::User& user) {
      user.click(w.CHK_Database);
      ASSERT_GE(w.CMB_Database.listCount(), 1);
      EXPECT_EQ(w.CMB_Database.itemData(w.CMB_Database.listIndex()), connection_);
      user.select(w.LST_SuggestedPumpsForDatabase, 0);
      for (const char* m : messages) h.expectMessage(m, ui::MsgOK);
      user.click(w.BTN_OK);
    });
    h.user().click(f.BTN_Apply);
    h.verifyAllConsumed();
  };
  // No question is asked when only the database part is chosen; the model is not touched.
  addSelected({"1 pump(s) were added to the database."});
  EXPECT_EQ(GLOBAL::JctList[1]->TypedSlot<CJctPump>(17)->NumConfigs(), 0);
  addSelected({"The pump (Suggested 200 gpm) is already in the database."});

  // Read back from the file: the same curve, rated at the same duty.
  PumpSuggestion::PumpItems items;
  ASSERT_EQ(PumpSuggestion::LoadPumpItems(database_.string(), connection_, items), 4);
  EXPECT_EQ(items.Items.back()->CustomName, "Suggested 200 gpm");
  PumpSuggestion::OperatingPoint op;
  op.FlowCFS = 200.0f / 448.8312f;
  op.HeadFeet = 100.0f;
  op.NPSHAFeet = 20.0f;
  op.Density = 62.3f;
  const std::vector<PumpSuggestion::CandidateValues> values = PumpSuggestion::EvaluateCandidates(items, op);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_NEAR(values.back().HeadFeet, 100.0f, 1e-3);
  EXPECT_NEAR(values.back().NPSHRFeet, 8.0f, 1e-3);
  EXPECT_NEAR(values.back().BEPFlowCFS, op.FlowCFS, 1e-3);
}

TEST_F(PumpSuggestWindow, ItemDataSetsTravelWithTheComponentLine) {
  // An interpolated pump (a catalogue import) keeps its points in the component line.
  PumpSuggestion::TransferPump transfer;
  transfer.Name = "Imported";
  transfer.Head = {{0.0f, 40.0f}, {100.0f, 30.0f}};
  auto item = PumpSuggestion::MakeTransferPumpItem(transfer, 1);
  ASSERT_NE(item, nullptr);
  std::string name = "Imported";
  std::int16_t err = 1;
  CUSTOM::AddCustomComponentToDatabase(connection_, 17, name, ApplySuggestedPumpDataForm::ItemComponentData(*item),
                                       false, err);
  ASSERT_EQ(err, 0);
  PumpSuggestion::PumpItems items;
  ASSERT_EQ(PumpSuggestion::LoadPumpItems(database_.string(), connection_, items), 4);
  const CRawDataSet* set = items.Items.back()->RawDataSet(1);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->NumDataPoints(), 2);
  const auto* pump = dynamic_cast<const CJctPump*>(items.Items.back()->InternalJctObj());
  ASSERT_NE(pump, nullptr);
  EXPECT_EQ(pump->PumpConfig(1)->CurveFitType, 2);
}

// A logon saved in one session keeps its password while the program runs: the window opened
// again searches at once. In a later session it comes back without its password (none is
// stored); Go asks for it again in the logon window, which says so, and the catalogue opens with
// the password typed.
TEST_F(PumpSuggestWindow, ASavedCatalogueLogonAsksForItsPasswordInALaterSession) {
  PumpCatalogueSearchForm::ForgetSessionPasswords();
  const std::string savedSettings = GLOBAL::SettingsFilePath;
  GLOBAL::SettingsFilePath = (folder_ / "settings.ini").string();
  AddPump(1);
  PumpSuggestForm f(h);
  f.load();
  f.show();
  SetDuty(f);
  ui::test::User& u = h.user();
  u.click(f.OPT_SourceDBType[5]);
  h.onModal<PumpCatalogueSearchForm>([&](PumpCatalogueSearchForm& w, ui::test::User& user) {
    h.onModal<PumpCatalogueLogonForm>([&](PumpCatalogueLogonForm& m, ui::test::User& mu) {
      mu.type(m.TXT_LoginDescription, "Plant logon");
      mu.type(m.TXT_LoginID, "plant");
      mu.type(m.TXT_LoginPassword, "s3cret");
      mu.click(m.BTN_OK);
    });
    user.click(w.BTN_Add);
    user.click(w.BTN_Cancel);
  });
  u.click(f.BTN_Search);
  h.verifyAllConsumed();

  h.onModal<PumpCatalogueSearchForm>([&](PumpCatalogueSearchForm& w, ui::test::User& user) {
    user.click(w.BTN_Search);
    user.click(w.BTN_Cancel);
  });
  u.click(f.BTN_Search);
  h.verifyAllConsumed();
  ASSERT_EQ(h.logOf("open").size(), 1u);
  EXPECT_NE(h.logOf("open").front().find("&ieq_pw=s3cret&"), std::string::npos);

  PumpCatalogueSearchForm::ForgetSessionPasswords();
  h.onModal<PumpCatalogueSearchForm>([&](PumpCatalogueSearchForm& w, ui::test::User& user) {
    ASSERT_GE(w.LST_IQLoginDescription.listIndex(), 0);
    EXPECT_EQ(w.LST_IQLoginDescription.list(w.LST_IQLoginDescription.listIndex()), "Plant logon");
    h.expectMessage("The password of this login is not saved between sessions. Please enter it again.", ui::MsgOK);
    h.onModal<PumpCatalogueLogonForm>([&](PumpCatalogueLogonForm& m, ui::test::User& mu) {
      EXPECT_TRUE(m.TXT_LoginPassword.text().empty());
      EXPECT_EQ(m.TXT_LoginID.text(), "plant");
      EXPECT_EQ(m.LBL_PasswordNote.caption(),
                "The password is not saved: a saved login asks for it again in a later session.");
      EXPECT_TRUE(m.LBL_PasswordNote.visible());
      mu.type(m.TXT_LoginPassword, "s3cret");
      mu.click(m.BTN_OK);
    });
    user.click(w.BTN_Search);
    user.click(w.BTN_Cancel);
  });
  u.click(f.BTN_Search);
  h.verifyAllConsumed();
  const std::vector<std::string> opened = h.logOf("open");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_NE(opened.back().find("&ieq_pw=s3cret&"), std::string::npos) << opened.back();
  PumpCatalogueSearchForm::ForgetSessionPasswords();
  GLOBAL::SettingsFilePath = savedSettings;
}

TEST_F(PumpSuggestWindow, CatalogueLogonsKeepPasswordsOutOfTheSettingsAndImportsListThePump) {
  const std::string savedSettings = GLOBAL::SettingsFilePath;
  GLOBAL::SettingsFilePath = (folder_ / "settings.ini").string();
  AddPump(1);
  PumpSuggestForm f(h);
  f.load();
  f.show();
  SetDuty(f);
  ui::test::User& u = h.user();
  u.click(f.OPT_SourceDBType[5]);
  ASSERT_EQ(f.CMB_InternetDatabase.listCount(), 1);

  // A transfer file saved from the catalogue, pretty-printed.
  const std::filesystem::path transfer = folder_ / "pump.iqx";
  {
    std::ofstream out(transfer, std::ios::binary);
    out << "<productSize>3x2.5-10</productSize>\r\n<speedRated>1750</speedRated>\r\n"
           "<performanceCurve type=\"headCurveWater\">\r\n<points>\r\n"
           "<point>\r\n<flow>0</flow>\r\n<value>40</value>\r\n</point>\r\n"
           "<point>\r\n<flow>100</flow>\r\n<value>30</value>\r\n</point>\r\n</points>\r\n</performanceCurve>\r\n";
  }
  h.onModal<PumpCatalogueSearchForm>([&](PumpCatalogueSearchForm& w, ui::test::User& user) {
    // The frequency frame opens disabled; only a later choice of the website enables it.
    EXPECT_FALSE(w.FRM_Frequency.enabled());
    // A new logon: the settings file keeps it without its password.
    h.onModal<PumpCatalogueLogonForm>([&](PumpCatalogueLogonForm& m, ui::test::User& mu) {
      EXPECT_NE(m.TXT_LoginPassword.passwordChar, 0);  // the password is not shown
      mu.type(m.TXT_LoginDescription, "Plant logon");
      mu.type(m.TXT_LoginID, "plant");
      h.expectMessage("You must enter a login password, or cancel...", ui::MsgOK);
      mu.click(m.BTN_OK);
      mu.type(m.TXT_LoginPassword, "s3cret");
      mu.click(m.BTN_OK);
    });
    user.click(w.BTN_Add);
    ASSERT_EQ(w.LST_IQLoginDescription.listCount(), 1);
    const std::vector<std::string> lines = [&] {
      std::ifstream in(GLOBAL::SettingsFilePath);
      std::vector<std::string> all;
      for (std::string line; std::getline(in, line);) all.push_back(line);
      return all;
    }();
    bool logonLine = false;
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
      if (line.rfind("1=Plant logon,plant,", 0) == 0) logonLine = true;
    }
    EXPECT_TRUE(logonLine);
    // The request carries the password typed this session, encoded, and no NPSHA when there is none.
    f.OperatingNPSHAFeet = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
    std::string message;
    const std::string address = PumpCatalogue::BuildRequestAddress(w.BuildRequest(), message);
    EXPECT_NE(address.find("&ieq_pw=s3cret&"), std::string::npos) << address;
    EXPECT_EQ(address.find("npshaRated"), std::string::npos) << address;
    f.OperatingNPSHAFeet = 20.0f;

    user.click(w.OPT_IQDataSource[1]);
    EXPECT_EQ(w.BTN_Search.caption(), "&Browse...");
    h.onFileDialog(ui::FileDialogKind::Open).returns(transfer.string());
    user.click(w.BTN_Search);
  });
  u.click(f.BTN_Search);
  h.verifyAllConsumed();
  ASSERT_EQ(f.NumValidDBPumps, 1);
  EXPECT_EQ(f.RowPumpName(1), "3x2.5-10");
  EXPECT_EQ(f.LBL_Database.caption(), "Database: Internet");

  // Leaving the catalogue source with its pumps listed asks first; Cancel keeps them.
  h.expectMessage(ui::test::StartsWith("All displayed Internet pumps will be erased"), ui::MsgCancel);
  u.click(f.OPT_SourceDBType[2]);
  EXPECT_TRUE(f.OPT_SourceDBType[5].value());
  EXPECT_EQ(f.NumValidDBPumps, 1);
  h.verifyAllConsumed();
  GLOBAL::SettingsFilePath = savedSettings;
}

namespace {

// The settings host of the running program, seen from here: which files went to the backups.
class BackupRecorder : public CSettingsFileHost {
 public:
  void CheckBackupLocations(int searchPathEntry) override { backedUp.push_back(searchPathEntry); }
  std::vector<int> backedUp;
};

}  // namespace

TEST_F(PumpSuggestWindow, ALogonRewriteBacksUpTheSettingsAndAFailureSaysItsErrorNumber) {
  const std::string savedSettings = GLOBAL::SettingsFilePath;
  BackupRecorder recorder;
  CSettingsFileHost& installed = SettingsFile::Host();
  SettingsFile::SetHost(&recorder);
  AddPump(1);
  PumpSuggestForm f(h);
  f.load();
  f.show();
  SetDuty(f);
  ui::test::User& u = h.user();
  u.click(f.OPT_SourceDBType[5]);
  const auto addLogon = [&](const std::function<void()>& afterOK) {
    h.onModal<PumpCatalogueSearchForm>([&](PumpCatalogueSearchForm& w, ui::test::User& user) {
      h.onModal<PumpCatalogueLogonForm>([&](PumpCatalogueLogonForm& m, ui::test::User& mu) {
        mu.type(m.TXT_LoginDescription, "Plant logon");
        mu.type(m.TXT_LoginID, "plant");
        mu.type(m.TXT_LoginPassword, "s3cret");
        mu.click(m.BTN_OK);
      });
      afterOK();
      user.click(w.BTN_Add);
      user.click(w.BTN_Cancel);
    });
    u.click(f.BTN_Search);
    h.verifyAllConsumed();
  };
  GLOBAL::SettingsFilePath = (folder_ / "settings.ini").string();
  addLogon([] {});
  // Add and Cancel each rewrite the settings, and each rewrite is backed up.
  EXPECT_EQ(recorder.backedUp, (std::vector<int>{5, 5}));

  // Settings in a folder that is not there cannot be rewritten: nothing goes to the backups.
  recorder.backedUp.clear();
  GLOBAL::SettingsFilePath = (folder_ / "gone" / "settings.ini").string();
  addLogon([&] {
    for (int rewrite = 0; rewrite < 2; ++rewrite)
      h.expectMessage("Error updating initialization file IQ loging information. User updates not made. "
                      "Error #75: Path/File access error",
                      ui::MsgOK);
  });
  EXPECT_TRUE(recorder.backedUp.empty());
  SettingsFile::SetHost(&installed);
  GLOBAL::SettingsFilePath = savedSettings;
}
