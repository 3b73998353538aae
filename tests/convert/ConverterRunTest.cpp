// The converter as the user drives it: pick the application, the file kind and the target, list
// a file, convert the list; the converted files are then opened with the design program's own
// readers. Damaged, unknown and unreadable sources are reported in the message window and leave
// every file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "convert/CPipe.h"
#include "convert/ConvJunctions.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi5.h"
#include "convert/MessageForm.h"
#include "convert/PathNameForm.h"
#include "convert/RecordFields.h"
#include "convert/frmVUDConverter.h"
#include "app/StartForm.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CCustomJct.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "platform/ui/Harness.h"
#include "tests/model/DatabaseFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ConverterRun : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    cvt_test::ClearJunctionStore();
    work_ = root_ / "work";
    fs::create_directories(work_);
    cvt::CurrentFolder = work_.string();
    window_ = std::make_unique<cvt::frmVUDConverter>(h);
    window_->show();
  }
  void TearDown() override {
    window_.reset();
    cvt::CurrentFolder.clear();
    h.verifyAllConsumed();
    DatabaseFixture::TearDown();
  }
  // A fixture copied into the test's own folder.
  fs::path Copy(const std::string& fixture, const std::string& as = {}) {
    const fs::path to = work_ / (as.empty() ? fixture : as);
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "convert" / fixture, to, fs::copy_options::overwrite_existing);
    return to;
  }
  void Choose(const std::string& application, const std::string& kind, const std::string& target) {
    u.select(w().cboConvertFromApp, application);
    u.select(w().cboConvertFrom, kind);
    u.select(w().cboConvertTo, target);
  }
  void List(const fs::path& file) {
    h.onFileDialog(ui::Open).returns(file.string());
    u.click(w().cmdPickInputFile);
  }
  cvt::frmVUDConverter& w() { return *window_; }
  // Changes one text of the source file; the damaged text.
  std::string Damage(const fs::path& source, const std::string& change, const std::string& by) {
    std::string text = ReadText(source);
    text.replace(text.find(change), change.size(), by);
    std::ofstream(source, std::ios::binary) << text;
    return text;
  }
  // Converts the listed files; the lines of the message window when it opens.
  std::vector<std::string> ConvertListed() {
    std::vector<std::string> shown;
    h.onModal<cvt::MessageForm>([&](cvt::MessageForm& f, ui::test::User& user) {
      for (int i = 0; i < f.lstMessages.listCount(); ++i) shown.push_back(f.lstMessages.list(i));
      user.click(f.cmdClose);
    });
    u.click(w().cmdSaveFile);
    return shown;
  }

  ui::test::Harness h;
  ui::test::User& u = h.user();
  fs::path work_;
  std::unique_ptr<cvt::frmVUDConverter> window_;
};

TEST_F(ConverterRun, WindowOffersKindsAndTargetsAndRefusesPairsThatNeedNoConversion) {
  // The window opens on the second application with its first kind and first target.
  EXPECT_EQ(w().cboConvertFromApp.text(), "Vozidi 3.0");
  EXPECT_EQ(w().cboConvertFrom.text(), "Input File");
  EXPECT_EQ(w().cboConvertTo.text(), "Vozidi 4.0 format");
  EXPECT_EQ(cvt::BackupMode, 1);
  EXPECT_FALSE(w().cmdSaveFile.enabled());
  u.select(w().cboConvertFromApp, "Vozidi 4.0");
  u.select(w().cboConvertTo, "Vozidi 5.0 format");
  EXPECT_FALSE(w().FRM_SelectFile.enabled());
  EXPECT_EQ(w().lblInputFileInfo.caption(),
            "Vozidi 4.0 files can be opened by Vozidi 5.0 directly. There is no conversion needed.");
  EXPECT_EQ(w().lblInputFileInfo.foreColor(), 0x0000FFu);
  u.select(w().cboConvertFromApp, "Kalmere 1.0");
  EXPECT_FALSE(w().FRM_SelectFile.enabled());
  u.select(w().cboConvertFromApp, "Vozidi 4.0");
  u.select(w().cboConvertFrom, "Additional Losses");
  EXPECT_TRUE(w().FRM_SelectFile.enabled());
  EXPECT_EQ(w().cboConvertTo.text(), "Vozidi 6.0 format");
  u.click(w().optFileDir[1]);
  EXPECT_EQ(w().cmdPickInputFile.caption(), "&Browse to Directory...");
}

TEST_F(ConverterRun, FileChoiceRefusesFilesOfAnotherKind) {
  const fs::path ini = Copy("vozidi3.ini");
  Choose("Vozidi 3.0", "Input File", "Vozidi 4.0 format");
  h.expectMessage("The file you chose is not the right file type or cannot be converted.", ui::MsgOK);
  List(ini);
  EXPECT_EQ(w().lstFileList.listCount(), 0);
  // A cancelled dialog adds nothing and says nothing.
  h.onFileDialog(ui::Open).cancel();
  u.click(w().cmdPickInputFile);
  // An unreadable file is refused the same way.
  h.expectMessage("The file you chose is not the right file type or cannot be converted.", ui::MsgOK);
  List(work_ / "missing.tsd");
  EXPECT_EQ(w().lstFileList.listCount(), 0);
  u.select(w().cboConvertFrom, ".INI File");
  List(ini);
  ASSERT_EQ(w().lstFileList.listCount(), 1);
  EXPECT_TRUE(w().cmdSaveFile.enabled());
  h.expectMessage("Are you sure you want to clear all files from the list?", ui::MsgYes);
  u.click(w().cmdClearList);
  EXPECT_EQ(w().lstFileList.listCount(), 0);
}

TEST_F(ConverterRun, FolderChoiceListsTheMatchingFilesOfTheKind) {
  Copy("vozidi3.ini", "a.ini");
  Copy("vozidi3.ini", "b.INI");
  Copy("losses4.dat", "c.ini");  // no "[Highlight]": not a settings file
  Copy("vozidi3.ini", "d.txt");
  Choose("Vozidi 3.0", ".INI File", "Rurevuv 5.0 format");
  u.click(w().optFileDir[1]);
  h.onModal<cvt::PathNameForm>([&](cvt::PathNameForm& f, ui::test::User& user) {
    EXPECT_EQ(f.caption(), "File Conversion Directory");
    EXPECT_EQ(f.LBL_Heading.caption(), "Directory containing files to be converted");
    f.SetFolder(work_.string());
    user.click(f.BTN_OK);
  });
  u.click(w().cmdPickInputFile);
  ASSERT_EQ(w().lstFileList.listCount(), 2);
  EXPECT_EQ(w().lstFileList.list(0), (work_ / "a.ini").string());
  EXPECT_EQ(w().lstFileList.list(1), (work_ / "b.INI").string());
  EXPECT_EQ(w().lstFileList.itemData(0), 101);
}

TEST_F(ConverterRun, SettingsFileConvertsIntoTheNewLayoutThatTheProgramReads) {
  const fs::path ini = Copy("vozidi3.ini");
  const std::string original = ReadText(ini);
  Choose("Vozidi 3.0", ".INI File", "Rurevuv 5.0 format");
  List(ini);
  u.click(w().cmdSaveFile);
  const fs::path out = work_ / "Rurevuv5.ini";
  ASSERT_TRUE(fs::exists(out));
  EXPECT_EQ(ReadText(ini), original);  // the source is never touched
  EXPECT_EQ(ReadText(work_ / "vozidi3.bak"), original);
  EXPECT_EQ(w().lblInputFileInfo.caption(), "File converted.\r\nSaved As: " + out.string());
  EXPECT_EQ(w().lstFileList.listCount(), 0);
  const std::string text = ReadText(out);
  EXPECT_EQ(text.rfind("VUD RUREVUV VERSION 5.0 INI FILE\r\n[Highlight]\r\nHighlightOn= 1\r\nReservoir= 0\r\n\r\n\r\n"
                       "[OUTPUT PREFERENCES]\r\n",
                       0),
            0u)
      << text;
  for (const char* expected :
       {"Pipe Data Order=  3 , 7 , 31 \r\nPipe Data Units= gal/min,feet/sec,psid\r\n",
        "Junction Data Order=  1 , 9 \r\nJunction Data Units= feet,psia\r\nDigits= 5\r\nAnalysis Title= Cooling Loop\r\n",
        "\r\n[DATABASE CONNECTIONS]\r\nNumber= 1\r\nDB1=2,1,1,3,1,/home/data/plant.dat,1,2,None\r\n",
        "[UNIT PREFERENCES]\r\nUnit System= 2\r\nPreferred Units= mm,meters2,meters3,meters/sec,m3/sec,kg/sec,MPa,",
        // The source hides its preferred "mm": it is shown, as a preferred unit always is.
        "Length Units=cm,feet,inches,km,meters,microinches,miles,mm \r\nArea Units=cm2,*feet2,*inches2,meters2,mm2 \r\n",
        "[VISUAL PREFERENCES]\r\nVRShowOptions= -1,-1,0\r\nVROutputFilter = 0\r\nVRPipeOutput=2,3,7\r\n"
        "VRJctOutput=1,9\r\nVRNumColorMaps0=0\r\n\r\n[Other]\r\nKey= 7\r\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  EXPECT_EQ(text.find("Palette"), std::string::npos);
  EXPECT_EQ(text.find("Model Data"), std::string::npos);
  // The source has no parameter preferences, without which the program would set the units back
  // to its defaults: the section of a converted model's design factors ends the file.
  const std::string parameters = "\r\n[PARAMETER PREFERENCES]\r\nPipeDesign= 1\r\nPipeDesignLosses= 1\r\n"
                                 "PipeDesignHeatTransfer= 1\r\nJctDesign= 1\r\nPumpDesign= 1\r\n";
  EXPECT_EQ(text.substr(text.size() - parameters.size()), parameters) << text;

  // The design program reads the converted preferences without a word.
  GLOBAL::SettingsFilePath = out.string();
  OUTPUT::InitOutputParams();
  WORKMOD::SlurryModulesAccess = 0;
  OutputControlData record;
  IOFILES::ReadOutputPreferences(0, record);
  const auto& pipes = record.Tables[OutputControlData::Pipes];
  ASSERT_EQ(pipes.Count(), 3);
  EXPECT_EQ(pipes.Params[1], 3);
  EXPECT_EQ(pipes.Units[1], "gal/min");
  EXPECT_EQ(pipes.Params[3], 31);
  EXPECT_EQ(record.Digits, 5);
  EXPECT_EQ(record.AnalysisTitle, "Cooling Loop");
  IOFILES::LoadUserUnitPreferences(0);
  EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, 2);
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits[0], "mm");
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  GLOBAL::SettingsFilePath.clear();
}

// A settings file with parameter preferences of its own keeps them as they are, and no other
// parameter section is added, whatever letter case its heading has.
TEST_F(ConverterRun, SettingsFileWithItsOwnParameterPreferencesKeepsThem) {
  for (const char* heading : {"[Parameter Preferences]", "[PARAMETER PREFERENCES]"}) {
    SCOPED_TRACE(heading);
    const fs::path ini = Copy("vozidi3.ini");
    std::string source = ReadText(ini);
    source.insert(source.find("[Other]"), std::string(heading) + "\r\nLoss Model= 0\r\nPipeDesign= 1.1\r\n\r\n");
    std::ofstream(ini, std::ios::binary) << source;
    Choose("Vozidi 3.0", ".INI File", "Rurevuv 5.0 format");
    List(ini);
    const fs::path out = work_ / "Rurevuv5.ini";
    fs::remove(out);
    u.click(w().cmdSaveFile);
    const std::string text = ReadText(out);
    EXPECT_NE(text.find(std::string("\r\n") + heading + "\r\nLoss Model= 0\r\nPipeDesign= 1.1\r\n\r\n[Other]\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("PipeDesign= 1\r\n"), std::string::npos) << text;
  }
}

// The converter names a converted settings file "Rurevuv5.ini" and a converted user database
// "Qrl_user5.dat". The user puts the two files in the program's data folder as they are named:
// the program's start-up makes its settings file from the first when it has none yet, and its
// local user database from the second while that holds no entries.
TEST_F(ConverterRun, ConvertedSettingsAndUserDatabaseReachTheProgramUnderItsNames) {
  const fs::path ini = Copy("vozidi3.ini");
  Choose("Vozidi 3.0", ".INI File", "Rurevuv 5.0 format");
  List(ini);
  u.click(w().cmdSaveFile);
  const fs::path database = Copy("tsd_user.dat");
  Choose("Vozidi 3.0", "User Database", "Rurevuv 5.0 format");
  List(database);
  ASSERT_EQ(ConvertListed().size(), 1u);  // the design-point pump's NPSH curve, as above
  ASSERT_TRUE(fs::exists(work_ / "Rurevuv5.ini"));
  ASSERT_TRUE(fs::exists(work_ / "Qrl_user5.dat"));

  fs::copy_file(work_ / "Rurevuv5.ini", user_ / "Rurevuv5.ini");
  fs::copy_file(work_ / "Qrl_user5.dat", user_ / "Qrl_user5.dat");
  fs::remove(user_ / "Rurevuv7.ini");
  // The local user database as a first start leaves it: its title line only.
  std::ofstream(user_ / "Qrl_User7.DAT", std::ios::binary) << "VUD RUREVUV LOCAL USER DATABASE\r\n";
  IOFILES::SetupGlobalPaths();
  StartForm::SetInitialFileNames();
  ASSERT_EQ(fs::path(GLOBAL::SettingsFilePath), user_ / "Rurevuv7.ini");
  const std::string settings = ReadText(GLOBAL::SettingsFilePath);
  // The program's own title line, then the converted file from its second line on.
  const std::string title = CommonStrings::ToUpper(GLOBAL::ProductKeyName) + " INI FILE";
  EXPECT_EQ(settings.rfind(title + "\r\n[Highlight]\r\n", 0), 0u) << settings;
  OUTPUT::InitOutputParams();
  WORKMOD::SlurryModulesAccess = 0;
  OutputControlData record;
  IOFILES::ReadOutputPreferences(0, record);
  EXPECT_EQ(record.Digits, 5);
  EXPECT_EQ(record.AnalysisTitle, "Cooling Loop");

  ASSERT_EQ(fs::path(GLOBAL::UserDataFilePath), user_ / "Qrl_User7.DAT");
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  std::vector<std::string> pumps;
  for (const auto& jct : COMPDATA::CustomJcts) {
    if (jct && jct->JctType == 17) pumps.push_back(jct->CustomName);
  }
  EXPECT_EQ(pumps, (std::vector<std::string>{"Pump A", "Pump B"}));
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  GLOBAL::SettingsFilePath.clear();
}

TEST_F(ConverterRun, AdditionalLossesReplaceTheirFileAndTheProgramReadsTheItems) {
  const fs::path losses = Copy("losses4.dat");
  const std::string original = ReadText(losses);
  Choose("Vozidi 4.0", "Additional Losses", "Vozidi 6.0 format");
  List(losses);
  u.click(w().cmdSaveFile);
  EXPECT_EQ(ReadText(work_ / "losses4.bak"), original);
  EXPECT_FALSE(fs::exists(work_ / "VUDCvt.tmp"));
  EXPECT_EQ(w().lblInputFileInfo.caption(), "File converted.\r\nSaved As: " + losses.string());
  const std::string text = ReadText(losses);
  EXPECT_EQ(text,
            "VOZIDI ADDITIONAL LOSS DATABASE\r\n[ADDITIONAL LOSSES]\r\nNumber= 3\r\n"
            "1,102034,0,1,Gate Valve\x15 full bore,25mm,0,0,Gate Valve\x15 full bore,Crane TP-410,1,0.15\r\n"
            "1,200005,0,2,Elbow,None,2,3,Elbow,,1,0.3\r\n"
            "1,501001,0,5,Screen,None,3,1.5,Screen,Vendor,1,2.5\r\n"
            "\r\n[OTHER]\r\nKey= 1\r\n");

  Connect(losses, 4, "1,20,1");
  CUSTOM::ReadUserDataFile();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(COMPDATA::AddLossMgr->count(), 3);
  const CAddLoss& gate = *COMPDATA::AddLossMgr->AddLossItem(1);
  EXPECT_EQ(gate.ID, 102034);
  EXPECT_EQ(gate.Category, 1);
  EXPECT_EQ(gate.AddLossType, "Gate Valve, full bore");
  EXPECT_EQ(gate.AddLossSubType, "25mm");
  EXPECT_EQ(gate.Name, "Gate Valve, full bore");
  EXPECT_EQ(gate.Reference, "Crane TP-410");
  EXPECT_EQ(gate.LossModelType, 1);
  EXPECT_FLOAT_EQ(gate.LossValue, 0.15f);
  const CAddLoss& screen = *COMPDATA::AddLossMgr->AddLossItem(3);
  EXPECT_EQ(screen.AddLossGeometry, 3);
  EXPECT_FLOAT_EQ(screen.AddLossGeometryValue, 1.5f);
}

TEST_F(ConverterRun, LaterAdditionalLossesKeepTheirIds) {
  const fs::path losses = Copy("losses4.dat", "losses5.dat");
  Choose("Vozidi 5.0", "Additional Losses", "Vozidi 6.0 format");
  List(losses);
  u.click(w().cmdSaveFile);
  EXPECT_NE(ReadText(losses).find("\r\n1,1234,0,1,Gate"), std::string::npos) << ReadText(losses);
}

TEST_F(ConverterRun, DamagedAndUnconvertibleSourcesAreReportedAndLeftAsTheyWere) {
  struct Case {
    const char* fixture;
    const char* listedAs;
    const char* application;
    const char* kind;
    const char* message;  // of the message window
    const char* box;      // a message box first, when the kind has no converter
  };
  const Case cases[] = {
      {"damaged_losses.dat", "damaged.dat", "Vozidi 4.0", "Additional Losses", "damaged.dat\tThe file is damaged", nullptr},
      {"losses4.dat", "count.dat", "Vozidi 5.0", "Additional Losses", nullptr, nullptr},
      {"vozidi3.ini", "picture.tvs", "Vozidi 3.0", "Database.Lib", nullptr,
       "There was an error processing the input file type Vozidi Database.lib."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listedAs);
    const fs::path source = Copy(c.fixture, c.listedAs);
    if (c.message == nullptr && c.box == nullptr) {
      // A count line that is not a number: the section cannot be sized.
      std::string text = ReadText(source);
      text.replace(text.find("Number= 3"), 9, "Number= x");
      std::ofstream(source, std::ios::binary) << text;
    }
    const std::string original = ReadText(source);
    Choose(c.application, c.kind, c.kind == std::string("Database.Lib") ? "Rurevuv 5.0 format" : "Vozidi 6.0 format");
    List(source);
    if (c.box) h.expectMessage(c.box, ui::MsgOK);
    std::vector<std::string> shown;
    // A kind without a converter is said by its box alone: no converter added a message, so the
    // message window does not open.
    if (c.box == nullptr) {
      h.onModal<cvt::MessageForm>([&](cvt::MessageForm& f, ui::test::User& user) {
        for (int i = 0; i < f.lstMessages.listCount(); ++i) shown.push_back(f.lstMessages.list(i));
        ASSERT_GE(f.lstNotes.listCount(), 2);
        EXPECT_EQ(f.lstNotes.list(0), "*** Note 1:");
        user.click(f.cmdClose);
      });
    }
    u.click(w().cmdSaveFile);
    h.verifyAllConsumed();
    if (c.box == nullptr) {
      ASSERT_EQ(shown.size(), 1u);
      if (c.message) {
        EXPECT_EQ(shown[0].rfind(c.message, 0), 0u) << shown[0];
      }
      EXPECT_NE(shown[0].find("(note 1)"), std::string::npos);
    }
    EXPECT_EQ(ReadText(source), original);
    EXPECT_EQ(w().lblInputFileInfo.caption().rfind("Error durring file conversion. Err = ", 0), 0u);
    EXPECT_FALSE(fs::exists(work_ / "VUDCvt.tmp"));
    EXPECT_FALSE(fs::exists(work_ / "Database.lib"));
  }
}

// The kinds that replace their source and are taken whatever their first line: a file of
// another kind or random bytes chosen by mistake is refused before anything is written, and a
// read-only source keeps its bytes while the converted copy is kept beside it. Backups are off, so
// nothing else would save the source.
TEST_F(ConverterRun, SourcesThatAreReplacedAreCheckedFirstAndNeverLost) {
  u.click(w().chkCreateBackup);
  ASSERT_EQ(cvt::BackupMode, 0);
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  struct Case {
    const char* application;
    const char* kind;
    const char* target;
    const char* name;  // of the message in the window
  };
  const Case cases[] = {
      {"Vozidi 3.0", "Custom Database", "Rurevuv 5.0 format", "Vozidi Custom Database"},
      {"Ravot 2.0", "Custom Database", "Ravot 3.0 format", "Ravot Custom Database"},
      {"Kalmere 1.0", "Custom Database", "Kalmere 2.0 format", "Kalmere 1.0 Custom Database"},
      {"Ravot 1.0", "User Database", "Ravot 2.0 format", "Ravot User Datafile"},
      {"Vozidi 4.0", "Additional Losses", "Vozidi 6.0 format", "Vozidi 4.0 Additional Losses"},
      {"Vozidi 5.0", "Additional Losses", "Vozidi 6.0 format", "Vozidi 5.0 Additional Losses"},
  };
  for (const Case& c : cases) {
    // A model file, random bytes, and the headings of every list followed by random bytes.
    for (const char* content : {"model", "garbage", "headings"}) {
      SCOPED_TRACE(std::string(c.application) + " " + c.kind + " " + content);
      const fs::path source = content == std::string("model") ? Copy("model3.tsd", "chosen.dat") : work_ / "chosen.dat";
      if (content == std::string("garbage")) std::ofstream(source, std::ios::binary) << garbage;
      if (content == std::string("headings")) {
        std::ofstream(source, std::ios::binary) << "[FLUID LIST]\r\n[PIPE MATERIAL LIST]\r\n[LOSS DATA LIST]\r\n" << garbage;
      }
      const std::string original = ReadText(source);
      Choose(c.application, c.kind, c.target);
      List(source);
      ASSERT_EQ(w().lstFileList.listCount(), 1);
      const std::vector<std::string> shown = ConvertListed();
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].rfind(std::string("chosen.dat\tThe file is not a ") + c.name + " file", 0), 0u) << shown[0];
      EXPECT_EQ(ReadText(source), original);
      EXPECT_EQ(w().lblInputFileInfo.caption().rfind("Error durring file conversion. Err = ", 0), 0u);
      EXPECT_FALSE(fs::exists(work_ / "VUDCvt.tmp"));
      fs::remove(source);
    }
  }

  // A read-only custom database is not replaced; the converted copy is kept beside it.
  const fs::path database = Copy("custom.dat");
  const std::string original = ReadText(database);
  fs::permissions(database, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  Choose("Vozidi 3.0", "Custom Database", "Rurevuv 5.0 format");
  List(database);
  std::vector<std::string> shown, notes;
  h.onModal<cvt::MessageForm>([&](cvt::MessageForm& f, ui::test::User& user) {
    for (int i = 0; i < f.lstMessages.listCount(); ++i) shown.push_back(f.lstMessages.list(i));
    for (int i = 0; i < f.lstNotes.listCount(); ++i) notes.push_back(f.lstNotes.list(i));
    user.click(f.cmdClose);
  });
  u.click(w().cmdSaveFile);
  ASSERT_EQ(shown.size(), 1u);
  // The note speaks of the converted file that was kept, not of a file never written.
  ASSERT_GE(notes.size(), 2u);
  EXPECT_EQ(notes[1].rfind("The file was converted, but the converted file could not take the place", 0), 0u) << notes[1];
  const fs::path kept = work_ / "custom.dat.converted";
  EXPECT_EQ(shown[0].rfind("custom.dat\tThe converted file could not replace the original (it is read-only). The original "
                           "is unchanged; the converted file was kept as " +
                               kept.string() + ".",
                           0),
            0u)
      << shown[0];
  EXPECT_EQ(ReadText(database), original);
  EXPECT_EQ(w().lblInputFileInfo.caption().rfind("Error durring file conversion. Err = ", 0), 0u);
  EXPECT_EQ(ReadText(kept).rfind("My Pumps\r\n\r\n[Fluid List]\r\n", 0), 0u);
  EXPECT_FALSE(fs::exists(work_ / "VUDCvt.tmp"));
  fs::permissions(database, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ConverterRun, AnExistingOutputIsReplacedOnlyWhenTheUserSaysSo) {
  const fs::path ini = Copy("vozidi3.ini");
  const fs::path out = work_ / "Vozidi4.ini";
  std::ofstream(out, std::ios::binary) << "kept\r\n";
  Choose("Vozidi 3.0", ".INI File", "Vozidi 4.0 format");
  List(ini);
  h.expectMessage("The file " + out.string() + " exists. Do you want to overwrite it?", ui::MsgNo);
  u.click(w().cmdSaveFile);
  EXPECT_EQ(ReadText(out), "kept\r\n");
  EXPECT_EQ(w().lstFileList.listCount(), 1);  // the run ended at once
  // Nothing was converted, so nothing was backed up.
  EXPECT_FALSE(fs::exists(work_ / "vozidi3.bak"));

  // An output the user made read-only stays as it is, read-only, even after "Yes".
  fs::permissions(out, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
  h.expectMessage("The file " + out.string() + " exists. Do you want to overwrite it?", ui::MsgYes);
  const std::vector<std::string> shown = ConvertListed();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("vozidi3.ini\tThe output file " + out.string() + " is read-only. It was not replaced.", 0), 0u)
      << shown[0];
  EXPECT_EQ(ReadText(out), "kept\r\n");
  EXPECT_EQ(fs::status(out).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(w().lblInputFileInfo.caption().rfind("Error durring file conversion. Err = ", 0), 0u);
  // The source was not converted: no backup of it is left behind.
  EXPECT_FALSE(fs::exists(work_ / "vozidi3.bak"));
  fs::permissions(out, fs::perms::owner_write, fs::perm_options::add);

  List(ini);
  h.expectMessage("The file " + out.string() + " exists. Do you want to overwrite it?", ui::MsgYes);
  u.click(w().cmdSaveFile);
  EXPECT_EQ(ReadText(out).rfind("VUD VOZIDI VERSION 4.0 INI FILE\r\n", 0), 0u);
  EXPECT_EQ(ReadText(work_ / "vozidi3.bak"), ReadText(ini));
  // A second conversion puts its backup beside the first.
  List(ini);
  h.expectMessage("The file " + out.string() + " exists. Do you want to overwrite it?", ui::MsgYes);
  u.click(w().cmdSaveFile);
  EXPECT_TRUE(fs::exists(work_ / "vozidi3.bak"));
  EXPECT_EQ(ReadText(work_ / "vozidi3_1.bak"), ReadText(ini));
}

// A list whose count line cannot be read is a damaged file: it is reported, nothing is written and
// the source (replaced in place by these kinds) stays as it was.
TEST_F(ConverterRun, AListCountThatCannotBeReadLeavesTheSource) {
  struct Case {
    const char* fixture;
    const char* application;
    const char* kind;
    const char* target;
    const char* count;  // the count line made unreadable
  };
  const Case cases[] = {
      {"custom.dat", "Vozidi 3.0", "Custom Database", "Rurevuv 5.0 format", "[Fluid List]\r\nNumber = 0"},
      {"custom.dat", "Vozidi 3.0", "Custom Database", "Rurevuv 5.0 format", "[Pump List]\r\nNumber = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const fs::path source = Copy(c.fixture, "damaged.dat");
    const std::string count = c.count;
    const std::string original = Damage(source, count, count.substr(0, count.size() - 1) + "x");
    Choose(c.application, c.kind, c.target);
    List(source);
    const std::vector<std::string> shown = ConvertListed();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("damaged.dat\tThe file is damaged or not of the type chosen: the count line of a list "
                             "(\"Number =\") cannot be read.",
                             0),
              0u)
        << shown[0];
    EXPECT_EQ(ReadText(source), original);
    EXPECT_EQ(w().lblInputFileInfo.caption().rfind("Error durring file conversion. Err = ", 0), 0u);
    EXPECT_FALSE(fs::exists(work_ / "VUDCvt.tmp"));
    // Backups are on (as the window starts): the untouched source has no backup beside it.
    EXPECT_EQ(cvt::BackupMode, 1);
    EXPECT_FALSE(fs::exists(work_ / "damaged.bak"));
  }
}

TEST_F(ConverterRun, MessageWindowNumbersNotesAndSavesThem) {
  cvt::Messages = {{"a.rvt", "3 tee/wyes were converted.", 1}, {"b.rvt", "x", 0}, {"c.rvt", "y", 1}};
  cvt::MessageForm f(h);
  f.show();
  ASSERT_EQ(f.lstMessages.listCount(), 3);
  EXPECT_EQ(f.lstMessages.list(0), "a.rvt\t3 tee/wyes were converted. (note 1)");
  EXPECT_EQ(f.lstMessages.list(1), "b.rvt\tx (note 2)");
  EXPECT_EQ(f.lstMessages.list(2), "c.rvt\ty (note 1)");
  EXPECT_EQ(f.lstNotes.list(0), "*** Note 1:");
  EXPECT_EQ(f.lstNotes.list(1).rfind("Ravot 1.0 provided a detailed steam", 0), 0u);
  EXPECT_EQ(f.lstNotes.list(6), "");
  EXPECT_EQ(f.lstNotes.list(7), "*** Note 2:");
  u.select(f.lstMessages, 1);
  EXPECT_EQ(f.lstNotes.topIndex, 7);
  h.onFileDialog(ui::Save).returns((work_ / "notes.txt").string());
  u.click(f.cmdSaveToFile);
  const std::string saved = ReadText(work_ / "notes.txt");
  EXPECT_EQ(saved.rfind("a.rvt\t3 tee/wyes were converted. (note 1)\r\nb.rvt\tx (note 2)\r\nc.rvt\ty (note 1)\r\n\r\n\r\n"
                        "*** Note 1:\r\n",
                        0),
            0u);
  cvt::Messages.clear();
}

}  // namespace

TEST_F(ConverterRun, Vozidi3ModelBecomesAnInputFileOfTheNewLayout) {
  const fs::path model = Copy("model3.tsd");
  const std::string original = ReadText(model);
  Choose("Vozidi 3.0", "Input File", "Rurevuv 5.0 format");
  List(model);
  u.click(w().cmdSaveFile);
  const fs::path out = work_ / "model3.qrl";
  ASSERT_TRUE(fs::exists(out)) << w().lblInputFileInfo.caption();
  EXPECT_EQ(ReadText(model), original);
  EXPECT_FALSE(w().lblNowConverting.visible());
  const std::string text = ReadText(out);
  EXPECT_EQ(text.rfind("VUD RUREVUV VERSION 5.0 INPUT FILE\r\n\r\n[APPLICATION]\r\nAppName= VUD Rurevuv\r\n"
                       "Version= 1105000\r\n\r\n[TOOLBOX PREFERENCES]\r\nNumberOfToolsUsed = 20\r\n",
                       0),
            0u)
      << text;
  for (const char* expected : {
           "\r\n[WORKSPACE PREFERENCES]\r\nGridOn= -1\r\nZoom= 100\r\n\r\n",
           "\r\n[PARAMETER PREFERENCES]\r\nLoss Model= 5\r\nFriction Model= 3\r\nPipeDesign= 1\r\n",
           "Junction Parameters(20) = 10, 2, 9, 5, 6, 3, 101, 102, 103, 104, 105\r\n",
           "\r\n[FONT PREFERENCES]\r\nFontName= Arial\r\nFontSize= 8\r\n",
           "\r\n[PUMP OPTIMIZATION PARAMETERS]\r\nNumber Pump Lists= 0\r\nNumber Constraints= 0\r\n\r\n"
           "[SCENARIO MANAGER]\r\nNumber of Scenarios= 1\r\nScenario #1= Base Scenario,, 0,\r\n",
           // The fluid description becomes a fluid record: density by its first two constants.
           "\r\n[FLUID DATA]\r\nNumber of Fluids= 1\r\nFluid 1 =Water,1,Water,0,deg. F,212,32,,,,,,,,,,0,lbm/ft3,2,62.4,-0.01,"
           "0,centipoise,1,1.5,0,psia,0,0,Btu/lbm-F,1,1,0,Btu/hr-ft-F,1,0.35,0,None,None,0,0,water.dat,60,28.1,"
           "Btu/lbm\r\nFraction Units Type= 1\r\nInterpolation Type= 2\r\nTemperature= 60, deg. F\r\n"
           "Density= 62.4, lbm/ft3\r\nGravity= 1, g\r\nProperties = 0\r\nViscosity Model = 0\r\nReTransLam= 2300\r\n",
           "\r\n[SETTINGS]\r\nChecklistFlags= -1, -1, -1, -1, -1\r\nPresTolType= 0\r\nPresAbsTolType= 1\r\n"
           "PresAbsTol= 0.5, psia\r\nPresRelTol=0.0001\r\nFlowTolType= 1\r\nFlowAbsTol=0.0001, None\r\nFlowRelTol= 0.0001\r\n"
           "TempTolType= 1\r\nTempAbsTol=0.0001, None\r\nTempRelTol= 0.001\r\nRelaxationType= 1\r\nFlowRelaxation= 0.5\r\n"
           "PresRelaxation= 0.5\r\nMaxIterations= 50000\r\nTempLimitUpper= -10000, None\r\n",
           // Junction ids 2 and 3 are 9 and 1 now; 40 has no counterpart.
           "\r\n[OUTPUT -- SCENARIO #1 -- Base Scenario]\r\nJct Delta Type=  9 , 1 \r\nJct Delta Units= psid\r\n"
           "ScenarioTitle=\r\nScenarioReference=\r\n",
           "\r\n[JUNCTIONS -- SCENARIO #1 -- Base Scenario]\r\nNumberOfJunctions= 0\r\n\r\n"
           "[PIPES -- SCENARIO #1 -- Base Scenario]\r\nNumberOfPipes =2\r\n1,Supply,",
           "\r\n \r\n[Reference]\r\nCooling loop, drawn 1998\r\n"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  }
  EXPECT_EQ(text.find("Scroll"), std::string::npos);
  EXPECT_EQ(text.find("HGLType"), std::string::npos);

  // The design program opens the converted model.
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  GLOBAL::ModelFilePath = out.string();
  GLOBAL::ModelFileName = out.filename().string();
  std::int16_t result = 0;
  Messages().clear();
  // The older pipe materials are not in the databases the test connects: the load reports them.
  // The pipes' ends name junctions the converted file does not hold (it has none): the load names
  // those ends too.
  std::vector<std::string> ends;
  h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    EXPECT_EQ(f.LBL_Header.caption(), "The material was not found in the databases for the following pipes.");
    u.click(f.BTN_Close);
  });
  h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    EXPECT_EQ(f.LBL_Header.caption().rfind("These pipe ends are not connected to the junction the model file records", 0), 0u);
    for (int i = 0; i < f.LST_Info.listCount(); ++i) ends.push_back(f.LST_Info.list(i));
    u.click(f.BTN_Close.visible() ? f.BTN_Close : f.BTN_OK);
  });
  DIALOG::ReadModelFile(result);
  EXPECT_EQ(ends, (std::vector<std::string>{
                      "Pipe 1, inlet end: recorded at junction 1, which is not in the model, left unconnected",
                      "Pipe 1, outlet end: recorded at junction 2, which is not in the model, left unconnected",
                      "Pipe 2, inlet end: recorded at junction 2, which is not in the model, left unconnected",
                      "Pipe 2, outlet end: recorded at junction 3, which is not in the model, left unconnected"}));
  h.dropUnusedModals();
  for (const auto& m : Messages()) ADD_FAILURE() << m;
  ASSERT_EQ(result, 0);
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  struct PipeCheck {
    std::int16_t number;
    const char* name;
    float length;
    const char* lengthUnits;
    float id;
    const char* idUnits;
    const char* roughnessUnits;
    std::int16_t roughnessType, vertices;
    const char* notes;
  };
  const PipeCheck pipes[] = {{1, "Supply", 250.5f, "feet", 6.065f, "inches", "inches", 0, 2, "Main line, east wall"},
                             {2, "Return", 80.0f, "meters", 150.0f, "mm", "None", 6, 3, ""}};
  for (const PipeCheck& c : pipes) {
    SCOPED_TRACE(c.name);
    const CPipe& p = *GLOBAL::PipeList[static_cast<std::size_t>(c.number)];
    EXPECT_EQ(p.Number(), c.number);
    EXPECT_EQ(p.Name(), c.name);
    EXPECT_FLOAT_EQ(p.LengthSegmentLength(1), c.length);
    EXPECT_EQ(p.LengthUnits(), c.lengthUnits);
    EXPECT_FLOAT_EQ(p.ID(), c.id);
    EXPECT_EQ(p.IDUnits(), c.idUnits);
    EXPECT_EQ(p.RoughnessUnits(), c.roughnessUnits);
    EXPECT_EQ(p.RoughnessType(), c.roughnessType);
    EXPECT_EQ(p.NumVerticies(), c.vertices);
    EXPECT_EQ(p.Notes, c.notes);
  }
}

TEST_F(ConverterRun, DamagedVozidi3ModelsAreReportedAndLeftAsTheyWere) {
  struct Case {
    const char* change;       // text of the fixture replaced ...
    const char* by;           // ... by this
    const char* box;          // the warning box, nullptr none
    const char* message;      // what the message window says after the file name
    const char* fixture = "model3.tsd";
    const char* target = "Rurevuv 5.0 format";
  };
  const Case cases[] = {
      {"[SETTINGS]", "[SETUP]", "Error converting the file\r\n", "The file is damaged"},
      {"[FONT PREFERENCES]", "[FONTS]", "Error converting the file\r\n", "The file is damaged"},
      {"NumberOfJunctions= 0", "Junctions= 0", "Error converting the file\r\nReading Junction Data", "The file is damaged"},
      {"NumberOfLosses= 1", "Losses= 1", "Error converting the file\r\nReading Pipe Losses", "The file is damaged"},
      {"0001   1 1:5", "0001   9 1:5", nullptr, "The file is damaged"},   // a loss of a pipe the model lacks
      {"Properties= 0", "Properties= many", nullptr, "The file is damaged"},
      {"Loss Model= 7", "Loss Model= 99999", nullptr, "The file is damaged"},
      {"NumberOfJunctions= 0", "NumberOfJunctions= 2", nullptr, "The file is damaged"},
      // A junction of a type the layout does not have.
      {"3,End,11,", "3,End,30,", nullptr, "The file is damaged", "model3j.tsd", "Vozidi 4.0 format"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.by);
    const fs::path source = Copy(c.fixture, "damaged.tsd");
    const std::string text = Damage(source, c.change, c.by);
    Choose("Vozidi 3.0", "Input File", c.target);
    List(source);
    if (c.box) h.expectMessage(ui::test::StartsWith(c.box), ui::MsgOK);
    const std::vector<std::string> shown = ConvertListed();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind(std::string("damaged.tsd\t") + c.message, 0), 0u) << shown[0];
    EXPECT_EQ(ReadText(source), text);
    EXPECT_FALSE(fs::exists(work_ / "damaged.qrl"));
    EXPECT_FALSE(w().lblNowConverting.visible());
  }
}

TEST_F(ConverterRun, Vozidi3JunctionsPassThroughTheStoreIntoVozidi4Records) {
  const fs::path model = Copy("model3j.tsd");
  Choose("Vozidi 3.0", "Input File", "Vozidi 4.0 format");
  List(model);
  u.click(w().cmdSaveFile);
  const fs::path out = work_ / "model3j.tsd";
  const std::string text = ReadText(out);
  ASSERT_EQ(text.rfind("VUD VOZIDI VERSION 4.0 INPUT FILE\r\n", 0), 0u) << w().lblInputFileInfo.caption() << text;
  EXPECT_EQ(ReadText(work_ / "model3j.bak"), ReadText(fs::path(RUREVUV_FIXTURES_DIR) / "convert" / "model3j.tsd"));
  const std::string label = ",1,True,None,8,0,0,-1,-999";
  for (const std::string& expected : std::vector<std::string>{
           // The reservoir: labels rescaled, its one pipe with loss kind, K in, K out, R/D and depth.
           "\r\n[JUNCTIONS -- SCENARIO #1 -- Base Scenario]\r\nNumberOfJunctions= 3\r\n"
           "2,1,Tank,1,1,1000,2000,-1,0,5,-1,0,100,0,feet,0,0,0,0,None,1,0,0,psia,60,deg. F,0,None,None,-1,0,,1,"
           "-999999,-999999,-150,-9999,1,5,-1,-1,-1,11,Supply tank" + label +
               ",0.5,1,0,0.1,10,10,feet,14.7,psia,62.4,lbm/ft3,60,deg. F,0,0\r\n",
           // The branch: pipes in order of their numbers' size, each with its own loss factors.
           "1,2,Tee,2,-1,2,3000,2000,-1,0,8,-1,0,50,0,feet,0,0,0,0,None,1,0,0,psia,60,deg. F,0,None,None,0,0,,1,"
           "-999999,-999999,-9999,-9999,1,5,-1,-1,-1,0," + label + ",0.4,0.5,0,0.2,0.3,0,1,0,gal/min,0,60,deg. F\r\n",
           "11,3,End,1,2,5000,4000,-1,0,3,-1,0,20,0,meters,0,0,0,0,None,1,0,0,psia,60,deg. F,0,None,None,-1,0,,1,"
           "-999999,-999999,-9999,-9999,1,5,-1,-1,-1,10,Closed end" + label + "\r\n",
           // Pipe 1 starts at the reservoir's liquid surface (100 - 10 feet) and ends at the branch;
           // pipe 2 ends at the dead end, 20 meters in the pipe's feet.
           std::string("\r\n1,Supply,feet,feet,90,1,250.5,50,"),
           std::string("\r\n2,Return,meters,feet,50,1,80,65.6168,")}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  }
}

namespace {

std::vector<std::string> CommaFields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

// The lines of a section of a converted file, from the line after its heading to the blank line.
std::vector<std::string> SectionLines(const std::string& text, const std::string& heading) {
  std::vector<std::string> lines;
  auto at = text.find(heading + "\r\n");
  if (at == std::string::npos) return lines;
  at += heading.size() + 2;
  for (auto end = text.find("\r\n", at); end != std::string::npos && end != at; end = text.find("\r\n", at)) {
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

}  // namespace

// A sibling 2.0 model with a junction of every kind and one damaged junction line: the kinds
// become the 5.0 kinds, the damaged line is reported with its line number and written as a
// general component, and the scenario keeps its name.
TEST_F(ConverterRun, Ravot2ModelBecomesAnInputFileOfThe50Layout) {
  const fs::path model = Copy("model2.rvt");
  const std::string original = ReadText(model);
  Choose("Ravot 2.0", "Input File", "Rurevuv 5.0 format");
  List(model);
  const std::vector<std::string> shown = ConvertListed();
  const fs::path out = work_ / "model2.qrl";
  ASSERT_TRUE(fs::exists(out)) << w().lblInputFileInfo.caption() << (shown.empty() ? "" : shown.back());
  EXPECT_EQ(ReadText(model), original);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("model2.rvt\tThe junction record on line 53 has no junction type that can be read", 0), 0u)
      << shown[0];
  const std::string text = ReadText(out);
  for (const char* expected :
       {"VUD RUREVUV VERSION 5.0 INPUT FILE\r\n\r\n[APPLICATION]\r\nAppName= VUD Rurevuv\r\n",
        "\r\n[PARAMETER PREFERENCES]\r\nLoss Model= 0\r\nPumpDesign= 1\r\nJctDesign= 1\r\n\r\n",
        "\r\n[OUTPUT PREFERENCES]\r\nDigits= 4\r\nUse Exponential= 0\r\n\r\n",
        "\r\n[SCENARIO MANAGER]\r\nNumber of Scenarios= 1\r\nScenario #1= Design Case,, 0,\r\n\r\n",
        "\r\n[FLUID DATA -- SCENARIO #1 -- Design Case]\r\nNumber of Fluids=  1\r\n",
        "\r\n[PIPES -- SCENARIO #1 -- Design Case]\r\nNumberOfPipes =2\r\n1,Supply,1,2,a\r\n2,Return,2,3,x\r\n",
        "\r\n \r\n\r\n[Reference]\r\nCompressor station, 1999\r\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  EXPECT_EQ(text.find("Scenario #2"), std::string::npos);

  const auto junctions = SectionLines(text, "[JUNCTIONS -- SCENARIO #1 -- Design Case]");
  ASSERT_EQ(junctions.size(), 19u);
  EXPECT_EQ(junctions[0], "NumberOfJunctions= 18");
  // Sibling code, common code, the name the file gave and the type's first field after the common
  // part.
  struct Expect {
    int ravot, common;
    const char* name;
    const char* firstTypeField;
  };
  const Expect expect[] = {{1, 2, "Tank", "0.5"},     {2, 3, "Assigned Flow", "1"},  {3, 1, "Branch", "0.1"},
                           {4, 4, "Assigned Pressure", "0"}, {5, 5, "Area Change", "1"}, {6, 6, "Bend", "1"},
                           {7, 7, "Tee/Wye", "1"},    {8, 8, "Valve", "1"},          {9, 9, "Control Valve", "0"},
                           {10, 10, "One-Way Valve", "3"}, {11, 11, "Dead End", "0"}, {12, 12, "Orifice", "2"},
                           {13, 13, "Venturi", "0"},  {14, 14, "Screen", "1"},       {15, 15, "Heat Exchanger", "1"},
                           {16, 17, "Compressor", "0"}, {17, 20, "General Component", "3"}};
  for (const Expect& e : expect) {
    SCOPED_TRACE(e.ravot);
    const auto f = CommaFields(junctions[static_cast<std::size_t>(e.ravot)]);
    ASSERT_GT(f.size(), 4 + std::stoul(f[3]) + 48);
    EXPECT_EQ(f[0], std::to_string(e.common));
    EXPECT_EQ(f[1], std::to_string(e.ravot));
    EXPECT_EQ(f[2], e.name);
    const std::size_t pipes = std::stoul(f[3]);
    // The note "note, N" keeps its comma, so the common part has one field more.
    EXPECT_EQ(f[4 + pipes + 38] + "," + f[4 + pipes + 39], "note, " + std::to_string(e.ravot));
    EXPECT_EQ(f[4 + pipes + 47], "-999");
    EXPECT_EQ(f[4 + pipes + 48], e.firstTypeField);
  }
  // The compressor is a pump with one configuration carrying its curve; the loss components take
  // the first curve constant as their loss factor; the tank is a reservoir at 25 psia.
  const std::string& pump = junctions[16];
  EXPECT_NE(pump.find(",1,1,Curve A,1750,10,inches,-1,1,3,120,-0.5,-0.01,pump.dat,"), std::string::npos) << pump;
  const auto valve = CommaFields(junctions[8]);
  EXPECT_EQ(valve[4 + 2 + 48 + 21], "2.5");  // the loss factor after the curve and the back pressure
  EXPECT_NE(junctions[1].find(",0.5,0.6,0,0,0,0.7,0.8,0,0,0,0,feet,25,psia,"), std::string::npos) << junctions[1];
  const auto damaged = CommaFields(junctions[18]);
  EXPECT_EQ(damaged[0], "20");
  EXPECT_EQ(damaged[2], "General Component");
}

TEST_F(ConverterRun, DamagedRavot2ModelsAreReportedAndLeftAsTheyWere) {
  struct Case {
    const char* change;
    const char* by;
    const char* box;
  };
  const Case cases[] = {
      {"[FONT PREFERENCES]", "[FONTS]", "Error converting the file\r\n"},
      {"[SCENARIO MANAGER]", "[SCENARIOS]", "Error converting the file\r\n"},
      {"NumberOfJunctions= 18", "Junctions= 18", "Error converting the file\r\nReading Junction Data"},
      {"NumberOfPipes= 2", "NumberOfPipes= two", "Error converting the file\r\nReading Pipe Data"},
      {"1,Supply,1,2,a,b,c", "1", nullptr},  // a pipe record without its last two fields
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.by);
    const fs::path source = Copy("model2.rvt", "damaged.rvt");
    const std::string text = Damage(source, c.change, c.by);
    Choose("Ravot 2.0", "Input File", "Vozidi 5.0 format");
    List(source);
    if (c.box) h.expectMessage(ui::test::StartsWith(c.box), ui::MsgOK);
    const std::vector<std::string> shown = ConvertListed();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("The file is damaged"), std::string::npos) << shown.back();
    EXPECT_EQ(ReadText(source), text);
    EXPECT_FALSE(fs::exists(work_ / "damaged.tsd"));
    EXPECT_FALSE(w().lblNowConverting.visible());
  }
}

// The same model into the 4.0 layout: the records of that layout, the tank a reservoir there too.
TEST_F(ConverterRun, Ravot2ModelBecomesAVozidi4InputFile) {
  const fs::path model = Copy("model2.rvt");
  Choose("Ravot 2.0", "Input File", "Vozidi 4.0 format");
  List(model);
  h.onModal<cvt::MessageForm>([&](cvt::MessageForm& f, ui::test::User& user) { user.click(f.cmdClose); });
  u.click(w().cmdSaveFile);
  const fs::path out = work_ / "model2.tsd";
  ASSERT_TRUE(fs::exists(out)) << w().lblInputFileInfo.caption();
  const std::string text = ReadText(out);
  EXPECT_EQ(text.rfind("VUD VOZIDI VERSION 4.0 INPUT FILE\r\n\r\n[APPLICATION]\r\nAppName= VUD Vozidi\r\n"
                       "Version= 0104000\r\n",
                       0),
            0u);
  const auto junctions = SectionLines(text, "[JUNCTIONS -- SCENARIO #1 -- Design Case]");
  ASSERT_EQ(junctions.size(), 19u);
  const auto tank = CommaFields(junctions[1]);
  EXPECT_EQ(tank[0], "2");
  // The 4.0 reservoir: per pipe K in, K out, loss kind, r/D and depth, then the liquid elevation.
  EXPECT_EQ(std::vector<std::string>(tank.end() - 20, tank.end() - 8),
            (std::vector<std::string>{"0.5", "0.6", "0", "0", "0", "0.7", "0.8", "0", "0", "0", "0", "feet"}));
  // The other kinds write their own fields too: the orifice its kind and loss curve after the
  // common part.
  const auto orifice = CommaFields(junctions[12]);
  ASSERT_GT(orifice.size(), 4u + 2u + 48u + 13u);
  EXPECT_EQ(orifice[0], "12");
  EXPECT_EQ(orifice[4 + 2 + 47], "-999");
  EXPECT_EQ(orifice[4 + 2 + 48], "2");  // the orifice kind
}

// The same junctions into the 5.0 layout: the records of that layout, with the cost fields.
TEST_F(ConverterRun, Vozidi3JunctionsPassThroughTheStoreIntoVozidi5Records) {
  const fs::path model = Copy("model3j.tsd");
  Choose("Vozidi 3.0", "Input File", "Rurevuv 5.0 format");
  List(model);
  u.click(w().cmdSaveFile);
  const std::string text = ReadText(work_ / "model3j.qrl");
  ASSERT_EQ(text.rfind("VUD RUREVUV VERSION 5.0 INPUT FILE\r\n", 0), 0u) << w().lblInputFileInfo.caption() << text;
  const auto junctions = SectionLines(text, "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]");
  ASSERT_EQ(junctions.size(), 4u);
  const std::string label = ",1,True,None,8,0,0,-1,-999";
  EXPECT_NE(junctions[1].find("Supply tank" + label + ",0.5,1,0,0.1,10,10,feet,14.7,psia,62.4,lbm/ft3,60,deg. F,0,0,0,0,"
                              "All Cost Databases"),
            std::string::npos)
      << junctions[1];
  EXPECT_EQ(junctions[3].substr(junctions[3].size() - 21), ",0,All Cost Databases");
}

// A sibling 1.0 model with a junction of every kind becomes a 2.0 input file: the settings pairs
// are spread over the sections of the newer layout, the steam of the older library becomes the
// simplified steam, and every junction line reads back with the 2.0 reader to the values the 1.0
// line gave. Flow-coefficient valves become loss-factor valves, each with its box.
TEST_F(ConverterRun, Ravot1ModelBecomesARavot2InputFile) {
  const fs::path model = Copy("model1.rvt");
  const std::string original = ReadText(model);
  Choose("Ravot 1.0", "Input File", "Ravot 2.0 format");
  List(model);
  h.expectMessage("Changed Cv to K factor for Valve 8", ui::MsgOK);
  h.expectMessage("Changed Cv to K factor for One-way Valve 10", ui::MsgOK);
  const std::vector<std::string> shown = ConvertListed();
  const fs::path out = work_ / "model1.rvt";
  ASSERT_TRUE(fs::exists(out));
  const std::string text = ReadText(out);
  ASSERT_NE(text, original) << (shown.empty() ? "" : shown.back());
  EXPECT_EQ(shown, (std::vector<std::string>{"model1.rvt\tSteam Libary fluid converted to Steam (Simplified) (note 1)",
                                             "model1.rvt\t1 tee/wyes were converted. (note 2)"}));
  for (const char* expected :
       {"VUD RAVOT VERSION 2.0 INPUT FILE\r\n\r\n[APPLICATION]\r\nAppName= VUD Ravot\r\nVersion= 0602000\r\n",
        "\r\n[WORKSPACE PREFERENCES]\r\nJunctionLabelColor= 0\r\nPipeColor= 255\r\nClosedJctColor= 255\r\n"
        "Pipe Thickness= 3\r\nVary Thickness= 0\r\n",
        "\r\nClosed Pipe Style= 2\r\nJunction Size= 12\r\nReverse CTRL= 0\r\n",
        "\r\n[UNIT PREFERENCES]\r\nUnit System= 0\r\n",
        "\r\nJunction Parameters(17) = 8, 2, 9, 3, 101, 102, 103, 104, 105\r\n",
        "\r\nGeneral Section Options= -1,-1,-1,-1,-1,-1,-1\r\nDigits= 4\r\nUse Exponential= 0\r\n",
        "\r\nSave Model After Transfer= 0\r\nAnalysis Title= Cooling loop\r\n\r\n[VISUAL PREFERENCES]\r\n",
        "\r\n[FONT PREFERENCES]\r\nFont Name= Arial\r\nFont Size= 8\r\n\r\n",
        "\r\n[DATABASE CONNECTIONS]\r\nNumber of Databases= 0\r\n\r\n[SCENARIO MANAGER]\r\nNumber of Scenarios= 1\r\n"
        "Scenario #1= Base Scenario,, 0,\r\n",
        // The tolerance groups, the method, the relaxation and the two iteration limits.
        "\r\n[SETTINGS -- SCENARIO #1 -- Base Scenario]\r\nChecklistFlags= 0, 0, 0, 0\r\nHPages= 1\r\nVPages= 1\r\n"
        "PresTolType= 1\r\nPresAbsTol=0.0001, None\r\nPresRelTol=0.001\r\n"
        "EnthTolType= 0\r\nEnthAbsTol=0.0001, Btu/lbm\r\nEnthRelTol=0.0001\r\n"
        "FlowTolType= 1\r\nFlowAbsTol=0.0001, None\r\nFlowRelTol=0.0005\r\n"
        "ConsTolType= 1\r\nConsAbsTol= 0.0001, None\r\nConsRelTol= 0.0001\r\n"
        "Method= 2\r\nSegment Units= None\r\nSegments= 2\r\nMach Size= 0.02\r\n"
        "RelaxationType= 0\r\nFlowRelaxation= 0.5\r\nPressureRelaxation= 0.5\r\n",
        "\r\nEnergyBalance= -1\r\nMaximum Iterations= 500\r\nMaximum Local Iterations= 50\r\n"
        "Keep Iteration History= 0\r\nOutputFile= None\r\n\r\n",
        "\r\n[FLUID DATA -- SCENARIO #1 -- Base Scenario]\r\nNumber of Fluids= 1\r\nFluid Database Source= 1\r\n"
        "Fluid 1 =Steam (Simplified), deg. F, 1500, 200, 18.016,",
        "\r\n[PIPES -- SCENARIO #1 -- Base Scenario]\r\nNumberOfPipes= 3\r\n1,Supply,",
        ",std elbow,2,",
        "\r\n \r\n[Reference]\r\nCooling water study\r\n\r\nRev A\r\n"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  }
  EXPECT_EQ(text.substr(text.size() - 7), "Rev A\r\n");

  // Every junction line read back with the 2.0 reader.
  const auto junctions = SectionLines(text, "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]");
  ASSERT_EQ(junctions.size(), 19u);
  EXPECT_EQ(junctions[0], "NumberOfJunctions= 18");
  namespace v4 = cvt::ConvertVozidi4;
  auto readBack = [&](std::size_t i) -> v4::JunctionRecord& {
    const std::string& line = junctions[i];
    const auto type = static_cast<std::int16_t>(std::stoi(line.substr(0, line.find(','))));
    cvt::ConvertRavot2::CreateDefaultRavotJunction(1, type, 0, 0, 0, 0);
    std::int32_t position = 0;
    cvt::ConvertRavot2::ReadRavot2JunctionData(1, line, 0, position);
    return v4::ConvJunctions[1];
  };
  struct Common {
    int type, number;
    const char* name;
    std::vector<int> pipes;
  };
  const Common common[] = {{1, 1, "Supply Tank", {1, 2}}, {2, 2, "Inflow", {4}},          {3, 3, "Header", {1, 2, 3}},
                           {4, 4, "Outlet", {5}},           {5, 5, "Reducer", {5, 6}},    {6, 6, "Elbow", {6, 7}},
                           {7, 7, "Splitter", {7, 8, 9}},   {8, 8, "Gate", {9, 10}},      {9, 9, "PRV", {10, 11}},
                           {10, 10, "Check", {11, 12}},     {11, 11, "Cap", {12}},        {12, 12, "Orifice", {12, 13}},
                           {13, 13, "Meter", {13, 14}},     {14, 14, "Strainer Screen", {14, 15}},
                           {15, 15, "Cooler", {15, 16}},    {16, 16, "Pump", {16, 17}},   {17, 17, "Filter", {17, 18}},
                           {17, 18, "Nozzle", {18, 19}}};
  for (std::size_t i = 1; i <= 18; ++i) {
    SCOPED_TRACE(i);
    const Common& c = common[i - 1];
    const v4::JunctionRecord& j = readBack(i);
    EXPECT_EQ(j.JctType, c.type);
    EXPECT_EQ(j.Number, c.number);
    EXPECT_EQ(j.Name, c.name);
    EXPECT_FLOAT_EQ(j.XPosition, 90.0f + 10.0f * static_cast<float>(i));
    ASSERT_EQ(j.NumberOfPipes, static_cast<std::int16_t>(c.pipes.size()));
    for (std::size_t k = 0; k < c.pipes.size(); ++k) EXPECT_EQ(j.PipeNumber[k + 1], c.pipes[k]);
  }
  const v4::TankRecord tank = (readBack(1), v4::TankRecords[1]);
  EXPECT_EQ(tank.FluidName, "Steam Line");
  EXPECT_FLOAT_EQ(tank.Pressure, 25);
  EXPECT_EQ(std::vector<float>(tank.K_In.begin() + 1, tank.K_In.begin() + 3), (std::vector<float>{0.5f, 0.7f}));
  EXPECT_EQ(std::vector<float>(tank.K_Out.begin() + 1, tank.K_Out.begin() + 3), (std::vector<float>{0.6f, 0.8f}));
  EXPECT_EQ(tank.BalanceEnergy, -1);
  const v4::AssignedFlowRecord flow = (readBack(2), v4::AssignedFlowRecords[1]);
  EXPECT_FLOAT_EQ(flow.Flow, 100);
  EXPECT_EQ(flow.FlowUnits, "gpm");
  EXPECT_EQ(flow.Position, 1);
  EXPECT_FLOAT_EQ(flow.LossValue, 0.5f);
  const v4::BranchRecord branch = (readBack(3), v4::BranchRecords[1]);
  EXPECT_FLOAT_EQ(branch.BoundaryFlow, 5);
  EXPECT_EQ(branch.BoundaryTempEnthFlag, 0);  // degrees are not an enthalpy
  EXPECT_FLOAT_EQ(branch.K_Out[3], 0.6f);
  const v4::AssignedPressureRecord pressure = (readBack(4), v4::AssignedPressureRecords[1]);
  EXPECT_EQ(pressure.Stagnation, 1);  // 0 in the file: not static
  EXPECT_FLOAT_EQ(pressure.Pressure, 14.7f);
  EXPECT_EQ(pressure.RestrictedAreaUnits, "in2");
  const v4::AreaChangeRecord area = (readBack(5), v4::AreaChangeRecords[1]);
  EXPECT_EQ(area.Transition, 2);
  EXPECT_FLOAT_EQ(area.Angle, 30);
  EXPECT_FLOAT_EQ(area.Areas.RestrictedArea, 0.5f);
  const v4::BendRecord bend = (readBack(6), v4::BendRecords[1]);
  EXPECT_FLOAT_EQ(bend.R_D, 1.5f);
  EXPECT_FLOAT_EQ(bend.LossValueUser, 0.3f);
  const v4::TeeWyeRecord tee = (readBack(7), v4::TeeWyeRecords[1]);
  EXPECT_EQ(tee.Angle, 45);
  // The flow-coefficient valve is a loss-factor valve, left undefined, with its exit's back
  // temperature at 68 deg. F.
  const v4::JunctionRecord gate = readBack(8);
  const v4::ValveRecord valve = v4::ValveRecords[1];
  EXPECT_EQ(gate.Defined, 0);
  EXPECT_EQ(valve.Curve.LossType, 1);
  EXPECT_EQ(valve.ExitType, -1);
  EXPECT_FLOAT_EQ(valve.BackPressure, 10);
  EXPECT_FLOAT_EQ(valve.BackTemperature, 68);
  EXPECT_EQ(valve.BackTemperatureUnits, "deg. F");
  EXPECT_FLOAT_EQ(valve.Curve.CurveFitConstant[0], 2.5f);
  const v4::ControlValveRecord control = (readBack(9), v4::ControlValveRecords[1]);
  EXPECT_EQ(control.Stagnation, 0);  // -1 in the file
  EXPECT_FLOAT_EQ(control.ControlValue, 50);
  EXPECT_EQ(control.ClosedType, 2);
  const v4::CheckValveRecord check = (readBack(10), v4::CheckValveRecords[1]);
  EXPECT_EQ(check.Curve.LossType, 1);
  EXPECT_EQ(check.CheckValveType, 3);
  EXPECT_FLOAT_EQ(check.DeltaPressure, 1.5f);
  EXPECT_FLOAT_EQ(check.SecondPressure, 2);
  const v4::LossComponentRecord orifice = (readBack(12), v4::OrificeRecords[1]);
  EXPECT_EQ(orifice.ComponentType, 2);
  EXPECT_FLOAT_EQ(orifice.FlowArea, 2);
  EXPECT_FLOAT_EQ(orifice.RadiusRatio, 0.5f);
  const v4::LossComponentRecord venturi = (readBack(13), v4::VenturiRecords[1]);
  EXPECT_FLOAT_EQ(venturi.FlowArea, 0.5f);
  const v4::LossComponentRecord screen = (readBack(14), v4::ScreenRecords[1]);
  EXPECT_EQ(screen.ComponentType, 1);
  const v4::HeatExchangerRecord hex = (readBack(15), v4::HeatExchangerRecords[1]);
  EXPECT_EQ(hex.HexType, 2);
  EXPECT_FLOAT_EQ(hex.HeatRate, 1000);
  EXPECT_EQ(hex.SecondConvCoefficientUnits, "Btu/hr-ft2-F");
  // The compressor's first constant is its design flow, and its curve file moves to its record.
  const v4::JunctionRecord pumpJunction = readBack(16);
  const v4::CompressorRecord pump = v4::CompressorRecords[1];
  EXPECT_EQ(pumpJunction.RawDataFileName, "None");
  EXPECT_EQ(pump.PumpSubType, 1);
  EXPECT_FLOAT_EQ(pump.DesignFlowHead, 4.5f);
  EXPECT_EQ(pump.DesignFlowHeadUnits, "gpm");
  EXPECT_FLOAT_EQ(pump.ThermalPercentage, 90);
  const v4::LossComponentRecord nozzle = (readBack(18), v4::GenCompRecords[1]);
  EXPECT_FLOAT_EQ(nozzle.Curve.CurveFitConstant[0], 1.5f);

  // The pipes: roughness type 3 is type 4 now, the workspace's colour and thickness reach every
  // pipe, and the end elevations come from the junctions.
  const auto pipes = SectionLines(text, "[PIPES -- SCENARIO #1 -- Base Scenario]");
  // The reference lines follow the pipe records after a line holding one blank.
  ASSERT_EQ(pipes.size(), 7u);
  EXPECT_EQ(pipes[4], " ");
  cvt::CPipe first;
  first.ParseData(pipes[1]);
  EXPECT_EQ(first.Name(), "Supply");
  EXPECT_TRUE(first.Defined);
  EXPECT_EQ(first.UpstreamJctLabel, 1);
  EXPECT_EQ(first.DownstreamJctLabel, 2);
  EXPECT_FLOAT_EQ(first.ID(), 6.065f);
  EXPECT_EQ(first.RoughnessType(), 4);
  // The loss text and the colour, style and thickness, as the record holds them.
  EXPECT_NE(pipes[1].find(",std elbow,2,"), std::string::npos) << pipes[1];
  EXPECT_NE(pipes[1].find(",255,-1,3,"), std::string::npos) << pipes[1];
  EXPECT_NE(pipes[3].find(",255,-1,3,"), std::string::npos) << pipes[3];
  EXPECT_EQ(first.NumVerticies(), 2);
  EXPECT_FLOAT_EQ(first.XEnd(), 110);
  cvt::CPipe second;
  second.ParseData(pipes[2]);
  EXPECT_TRUE(second.Locked);
  EXPECT_EQ(second.HeatTransferModel, 1);
  EXPECT_DOUBLE_EQ(second.InitialFlow, 12.5);
  EXPECT_EQ(second.InitialFlowUnits, "lbm/sec");
}

TEST_F(ConverterRun, DamagedRavot1ModelsAreReportedAndLeftAsTheyWere) {
  struct Case {
    const char* change;
    const char* by;
    const char* box;  // the warning box, or none for a failure the driver reports alone
    bool junctionsRead;  // the two flow-coefficient valves have been told before the failure
  };
  const Case cases[] = {
      {"[SETTINGS]", "[OPTIONS]", "Error converting the file\r\n", false},
      {"[JUNCTIONS]", "[NODES]", "Error converting the file\r\nReading Junction Data", false},
      {"NumberOfJunctions= 18", "Junctions= 18", "Error converting the file\r\nReading Junction Data", false},
      {"NumberOfPipes= 3", "Pipes= 3", "Error converting the file\r\nReading Pipe Data", true},
      {"[LOSSES]", "[FITTINGS]", "Error converting the file\r\nReading Pipe Losses", true},
      {"0001   1std elbow,2", "0001   9std elbow,2", nullptr, true},  // a loss of a pipe the model lacks
      {"Maximum Iterations=500, 50", "Maximum Iterations=500", nullptr, false},
      {"Method=2", "Method=two", nullptr, false},
      {"NumberOfJunctions= 18", "NumberOfJunctions= 99", nullptr, true},  // more junctions than lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.by);
    const fs::path source = Copy("model1.rvt", "damaged.rvt");
    const std::string text = Damage(source, c.change, c.by);
    Choose("Ravot 1.0", "Input File", "Ravot 2.0 format");
    List(source);
    if (c.junctionsRead) {
      h.expectMessage("Changed Cv to K factor for Valve 8", ui::MsgOK);
      h.expectMessage("Changed Cv to K factor for One-way Valve 10", ui::MsgOK);
    }
    if (c.box) h.expectMessage(ui::test::StartsWith(c.box), ui::MsgOK);
    const std::vector<std::string> shown = ConvertListed();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("The file is damaged"), std::string::npos) << shown.back();
    EXPECT_EQ(ReadText(source), text);
    EXPECT_FALSE(w().lblNowConverting.visible());
  }
}

// The sibling product's local user database: fluids rebuilt as custom-fluid records (an equation
// where the fluid gives one, else its constants up to the last that is not zero), pipe-material
// entries read across line ends, a material line before each new material. A custom database
// keeps its title and has only the sections it holds.
TEST_F(ConverterRun, KalmereDatabasesBecomeDatabasesOfThe20Layout) {
  const fs::path user = Copy("klm_user.dat");
  Choose("Kalmere 1.0", "User Database", "Kalmere 2.0 format");
  List(user);
  u.click(w().cmdSaveFile);
  const std::string steel =
      "0,Steel,,,,,,,10,Standard,1,Standard,7,0,None,1,,0,1,deg. F,1200,-300,5,0,lbm/ft3,1,0,1,None,1,5,0,0,0,0,0,"
      "2,None,1,5,0,0,0,0,0,3,inches,1,1,0.0018,4,None,1,1,490,0";
  const std::string pvc =
      "0,PVC,,,,,,,10,Standard,1,Standard,7,0,None,1,,0,1,deg. F,1200,-300,5,0,lbm/ft3,1,0,1,None,1,5,0,0,0,0,0,"
      "2,None,1,5,0,0,0,0,0,3,inches,1,1,6E-05,4,None,1,1,88,0";
  EXPECT_EQ(ReadText(work_ / "Klm_User2.dat"),
            "VUD KALMERE LOCAL USER DATABASE\r\n\r\n[Fluid List]\r\nNumber = 2 \r\n"
            "Glycol Mix,1,Glycol Mix,0,deg. F,250,-20,,,,,,,,,,0,lbm/ft3,2,65,-0.01,0,None,0,0,psia,2,1,0.01,0,None,0,"
            "0,None,0,0,None,None,0,0,glycol.txt,-99999,0,None,0,0,psi,1,300000,0,None,0,0,None,0\r\n"
            "Brine,1,Brine,0,deg. C,100,0,,,,,,,,,,1,kg/m3,rho = 1200,0,None,0,0,kPa,0,0,None,0,0,None,0,0,None,None,"
            "0,0,brine.txt,-99999,0,None,0,0,bar,0,0,None,0,0,None,0\r\n"
            "\r\n[Pipe Material List]\r\nNumber= 5\r\n" +
                steel + "\r\n0,Steel,Sch 40,1 inch,1.049,inches,10,,0\r\n0,Steel,Sch 80,1 inch,0.957,inches,10,,0\r\n" +
                pvc + "\r\n0,PVC,Sch 40,2 inch,2.067,inches,10,,0\r\n");

  const fs::path custom = Copy("klm_custom.dat");
  const std::string title = ReadText(custom);
  Choose("Kalmere 1.0", "Custom Database", "Kalmere 2.0 format");
  List(custom);
  u.click(w().cmdSaveFile);
  const std::string converted = ReadText(custom);
  EXPECT_EQ(converted.rfind("My materials\r\n\r\n[Pipe Material List]\r\nNumber= 2\r\n0,Copper,", 0), 0u) << converted;
  EXPECT_EQ(converted.find("[Fluid List]"), std::string::npos);
}

TEST_F(ConverterRun, DamagedKalmereDatabasesAreReportedAndLeftAsTheyWere) {
  const std::pair<const char*, const char*> cases[] = {
      {"Number = 3", "Number = three"},
      {"Number = 3", "Number = 4"},  // more entries than the file holds
      {"0.0018,inches,490,Steel", "0.0018,inches,lots,Steel"},
      {"[Pipe Material List]", "[Materials]"},
  };
  for (const auto& [change, by] : cases) {
    SCOPED_TRACE(by);
    const fs::path source = Copy("klm_user.dat");
    const std::string text = Damage(source, change, by);
    Choose("Kalmere 1.0", "User Database", "Kalmere 2.0 format");
    List(source);
    const std::vector<std::string> shown = ConvertListed();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("The file is damaged"), std::string::npos) << shown.back();
    EXPECT_EQ(ReadText(source), text);
    EXPECT_FALSE(fs::exists(work_ / "Klm_User2.dat"));
  }
}

// The sibling product's 2.0 user database: fluids rebuilt, pipe materials given the newer fields
// (a line without five fields left out), and the junction lists converted in the order of their
// type codes, each entry in the entry form of the 3.0 layout with its curve file as a data set.
TEST_F(ConverterRun, Ravot2UserDatabaseBecomesADatabaseOfThe30Layout) {
  const fs::path database = Copy("rvt_user.dat");
  Copy("gate.crv");
  Choose("Ravot 2.0", "User Database", "Ravot 3.0 format");
  List(database);
  u.click(w().cmdSaveFile);
  const std::string text = ReadText(work_ / "Rvt_user3.dat");
  ASSERT_EQ(text.rfind("VUD RAVOT LOCAL USER DATABASE\r\n\r\n[Fluid List]\r\nNumber = 1 \r\nOil,1,", 0), 0u) << text;
  const std::size_t tanks = text.find("\r\n[Tank List]\r\n"), valves = text.find("\r\n[Valve List]\r\n"),
                    orifices = text.find("\r\n[Orifice List]\r\n");
  ASSERT_NE(orifices, std::string::npos) << text;
  EXPECT_LT(tanks, valves);
  EXPECT_LT(valves, orifices);
  for (const char* expected :
       {"\r\n[Pipe Material List]\r\nNumber = 2\r\n0,Steel,A53,B,Sch 40,2 in,,,10,Standard,1,Standard,e1,e2,None\r\n"
        "\r\n[Tank List]\r\nNumber = 1 \r\nFeed Tank,0603000, 0 ,0,None,25,psia,0,None,80,deg. F,-1,0,0,Sea Water\r\n",
        // The curve file named by the entry (its first three characters are not part of the path);
        // the loss-factor valve takes its first constant as its loss factor.
        "\r\nGate,0603000,1,CustomDataSet,", ",100,2.5,200,10,-1,1,1,psid,1,gpm,0,0,5,0,0,0,0,0,1,10,psia,60,deg. F,",
        // The entry's restricted area is kept where the 3.0 layout writes it.
        ",60,deg. F,0.5,in2,2.5,",
        // An entry's own version field stands for the following ones too; a flow-coefficient valve
        // is a loss-factor valve.
        "\r\nGlobe,2.0, 0 ,0,1,0,psid,1,gpm,0,0,0,0,0,None,60,deg. F,",
        // Each list starts again with the target's version; an orifice without constants keeps five.
        "\r\n[Orifice List]\r\nNumber = 1 \r\nPlate,0603000, 0 ,2,1,1,psid,1,gpm,0,1,5,0,0,0,0,0,"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  }
  EXPECT_EQ(text.find("Copper"), std::string::npos);
}

// The older local user database: the fluid rebuilt, pipe materials given the newer fields, and
// each user junction list converted entry by entry into the type fields of the 4.0 layout, a
// loss-factor valve taking its first constant as its loss, a curve file becoming a data set and
// a pump's first constant its design head.
TEST_F(ConverterRun, VozidiUserDatabaseBecomesAUserDatabaseOfTheNewerLayout) {
  const fs::path database = Copy("tsd_user.dat");
  Copy("gate.crv");
  Copy("pump.crv");
  for (int curve = 0; curve < 3; ++curve) Damage(database, "CURVES", work_.string());
  Choose("Vozidi 3.0", "User Database", "Vozidi 4.0 format");
  List(database);
  // A pump of a design point has no configuration to keep its NPSH curve in: the user is told.
  EXPECT_EQ(ConvertListed(), (std::vector<std::string>{"tsd_user.dat\tThe NPSH curve of pump \"Pump A\" was not converted (a "
                                                       "pump of a design point keeps no NPSH curve). Please enter it "
                                                       "again. (note 1)"}));
  const std::string text = ReadText(work_ / "Tsd_user4.dat");
  ASSERT_EQ(text.rfind("VUD VOZIDI LOCAL USER DATABASE\r\n\r\n[Fluid List]\r\nNumber = 1 \r\nWater,1,Water,0,deg. F,212,32,",
                       0),
            0u)
      << text;
  const std::size_t valves = text.find("\r\n[Valve List]\r\n"), pumps = text.find("\r\n[Pump List]\r\n");
  ASSERT_NE(pumps, std::string::npos) << text;
  EXPECT_LT(valves, pumps);  // lists in the order of their type codes
  for (const char* expected :
       {"\r\n[Pipe Material List]\r\nNumber = 2\r\n0,Steel,A53,B,Sch 40,2 in,,,10,Standard,1,Standard,e1,e2,None\r\n\r\n",
        // The gate valve: its curve file as a data set, then the valve's 4.0 fields with the loss
        // factor 2.5 taken from the first constant.
        "\r\n[Valve List]\r\nNumber = 2 \r\nGate valve,0104000,1,CustomDataSet,",
        ",0,1,0,psid,1,gpm,-1,1,5,0,0,0,0,0,0,0,None,0,None,0.5,in2,2.5,0,0,None,0\r\n",
        // A curve of kind 2 keeps its constants.
        "\r\nGlobe,0104000, 0 ,0,2,0,psid,1,gpm,-1,1,5,1,2,3,0,0,",
        // The heat exchanger's marker does not qualify: its block keeps the defaults.
        "\r\n[Heat Exchanger List]\r\nNumber = 1 \r\nCooler,0104000, 0 ,0,1,0,psid,1,gpm,-1,1,5,0,0,0,0,0,0,None,",
        // The pump: design head 150 in gal/min, control and thermal values of its block.
        "\r\n[Pump List]\r\nNumber = 2 \r\nPump A,0104000,1,CustomDataSet,", ",2,1,150,gal/min,-1,1,feet,1,gal/min,0,None,0,0,"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  }
  EXPECT_NE(text.find(",1,1,50,psig,0,0,1,0,0,0,None,0,90,0,0,None\r\n"), std::string::npos) << text;
  // A curve pump keeps its head curve as its configuration.
  const auto pumpB = text.find("\r\nPump B,");
  ASSERT_NE(pumpB, std::string::npos) << text;
  EXPECT_NE(text.find(",180,0,-0.0001,", pumpB), std::string::npos) << text.substr(pumpB);
  // ... and its NPSH curve, given in the curve's flow units.
  EXPECT_NE(text.find(",5,1,2,3,4,5,", pumpB), std::string::npos) << text.substr(pumpB);
  EXPECT_EQ(text.find("Copper"), std::string::npos);
  EXPECT_EQ(text.find("Extra line"), std::string::npos);
}

// The sibling product's 1.0 user database: its fluid and pipe-material lists copied, its compressor
// and tank lists converted as the pump and reservoir entries of the older user databases.
TEST_F(ConverterRun, Ravot1UserDatabaseBecomesADatabaseOfThe20Layout) {
  const fs::path database = Copy("rvt1_user.dat");
  Choose("Ravot 1.0", "User Database", "Ravot 2.0 format");
  List(database);
  // The blower's NPSH curve is in other units than its flow: it is not converted, and the user is
  // told.
  EXPECT_EQ(ConvertListed(), (std::vector<std::string>{"rvt1_user.dat\tThe NPSH curve of pump \"Blower\" was not converted "
                                                       "(its NPSH curve is in x, not in the pump curve's flow units "
                                                       "scfm). Please enter it again. (note 1)"}));
  const std::string text = ReadText(database);
  ASSERT_EQ(text.rfind("VUD RAVOT LOCAL USER DATABASE\r\n\r\n[Fluid List]\r\nNumber = 1\r\nWater, 1, 2\r\n\r\n"
                       "\r\n[Pipe Material List]\r\nNumber = 1\r\nSteel,1,2,3,4,5,6\r\n\r\n",
                       0),
            0u)
      << text;
  const std::size_t tanks = text.find("\r\n[Tank List]\r\nNumber = 1 \r\nSump,, 0 ,10,feet,14.7,psia,62.4,lbm/ft3,60,deg. F,");
  const std::size_t compressors = text.find("\r\n[Compressor List]\r\nNumber = 1 \r\nBlower,, 0 ,0,0,");
  EXPECT_NE(tanks, std::string::npos) << text;
  EXPECT_NE(compressors, std::string::npos) << text;
  EXPECT_LT(tanks, compressors);
}

// A Ravot 2.0 custom database is converted in place: its title stays, its lists are those of the
// 3.0 layout, and the backup keeps the source.
TEST_F(ConverterRun, Ravot2CustomDatabaseIsReplacedByThe30Layout) {
  const fs::path database = Copy("rvt_user.dat", "plant.dat");
  Copy("gate.crv");
  const std::string original = ReadText(database);
  Choose("Ravot 2.0", "Custom Database", "Ravot 3.0 format");
  List(database);
  u.click(w().cmdSaveFile);
  EXPECT_EQ(w().lblInputFileInfo.caption(), "File converted.\r\nSaved As: " + database.string());
  EXPECT_EQ(ReadText(work_ / "plant.bak"), original);
  const std::string text = ReadText(database);
  EXPECT_EQ(text.rfind("VUD RAVOT LOCAL USER DATABASE\r\n\r\n[Fluid List]\r\nNumber = 1 \r\nOil,1,", 0), 0u) << text;
  for (const char* expected : {"\r\n[Pipe Material List]\r\nNumber = 2\r\n0,Steel,A53,B,Sch 40,2 in,",
                               "\r\n[Valve List]\r\nNumber = 2 \r\nGate,0603000,1,CustomDataSet,",
                               "\r\n[Orifice List]\r\nNumber = 1 \r\nPlate,0603000, 0 ,"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  }
  EXPECT_FALSE(fs::exists(work_ / "VUDCvt.tmp"));
}

// A database the user keeps through a symbolic link, under a mode of its own: the converted
// text replaces the file the link names, the link stays and so does the mode.
TEST_F(ConverterRun, AReplacedSourceKeepsItsLinkAndItsMode) {
  fs::create_directories(work_ / "kept");
  const fs::path database = Copy("rvt_user.dat", "kept/plant.dat");
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(database, mode);
  const fs::path link = work_ / "plant.dat";
  fs::create_symlink(fs::path("kept") / "plant.dat", link);
  Copy("gate.crv");
  Choose("Ravot 2.0", "Custom Database", "Ravot 3.0 format");
  List(link);
  u.click(w().cmdSaveFile);
  EXPECT_EQ(w().lblInputFileInfo.caption(), "File converted.\r\nSaved As: " + link.string());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadText(database).rfind("VUD RAVOT LOCAL USER DATABASE\r\n", 0), 0u);
  EXPECT_EQ(fs::status(database).permissions(), mode);
  EXPECT_FALSE(fs::exists(work_ / "kept" / "plant.dat.converting"));
}

// A custom database keeps its title, has only the lists it holds, and carries its preference
// sections, the older loss models renumbered.
TEST_F(ConverterRun, VozidiCustomDatabaseKeepsItsTitleAndPreferences) {
  const fs::path database = Copy("custom.dat");
  Choose("Vozidi 3.0", "Custom Database", "Rurevuv 5.0 format");
  List(database);
  u.click(w().cmdSaveFile);
  const std::string text = ReadText(database);
  EXPECT_EQ(text.rfind("My Pumps\r\n\r\n[Fluid List]\r\nNumber = 0 \r\n\r\n[Pump List]\r\nNumber = 0 \r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\n[WORKSPACE PREFERENCES]\r\nGridOn= -1\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n[PARAMETER PREFERENCES]\r\nLoss Model= 6\r\nOther= 3\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("[Pipe Material List]"), std::string::npos);
}

// A Vozidi 4.0 model becomes a sibling 2.0 input file: its junctions pass through the store into
// the 2.0 kinds (a reservoir a tank, a spray discharge a valve with an open exit), and they read
// back with the 2.0 reader; the pipes are copied.
TEST_F(ConverterRun, Vozidi4ModelBecomesARavot2InputFile) {
  const fs::path model = Copy("model4.tsd");
  Choose("Vozidi 4.0", "Input File", "Ravot 2.0 format");
  List(model);
  u.click(w().cmdSaveFile);
  const std::string text = ReadText(work_ / "model4.rvt");
  for (const char* expected :
       {"VUD RAVOT VERSION 2.0 INPUT FILE\r\n\r\n[APPLICATION]\r\nAppName= VUD Ravot\r\nVersion= 0602000\r\n",
        "\r\n[PARAMETER PREFERENCES]\r\nLoss Model= 0\r\nCompressorDesign= 2\r\nJctDesign= 1\r\n",
        "\r\n[OUTPUT PREFERENCES]\r\nDigits= 4\r\n\r\n", "\r\nScenario #1= Plant A,, 0,\r\n",
        "\r\n[PIPES -- SCENARIO #1 -- Plant A]\r\nNumberOfPipes =1\r\n1,Supply,feet,feet,0,1,100,0,0,2,",
        "\r\n \r\n\r\n[Reference]\r\nPlant A piping, 2004\r\n"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  }
  const auto junctions = SectionLines(text, "[JUNCTIONS -- SCENARIO #1 -- Plant A]");
  ASSERT_EQ(junctions.size(), 6u) << text;
  namespace v4 = cvt::ConvertVozidi4;
  auto readBack = [&](std::size_t i) {
    const std::string& line = junctions[i];
    const auto type = static_cast<std::int16_t>(std::stoi(line.substr(0, line.find(','))));
    cvt::ConvertRavot2::CreateDefaultRavotJunction(1, type, 0, 0, 0, 0);
    std::int32_t position = 0;
    cvt::ConvertRavot2::ReadRavot2JunctionData(1, line, 0, position);
    return type;
  };
  EXPECT_EQ(readBack(1), 1);  // a tank
  EXPECT_FLOAT_EQ(v4::TankRecords[1].Pressure, 25);
  EXPECT_FLOAT_EQ(v4::TankRecords[1].K_In[1], 0.5f);
  EXPECT_EQ(readBack(2), 8);
  EXPECT_FLOAT_EQ(v4::ValveRecords[1].Curve.CurveFitConstant[0], 3.5f);  // the loss factor
  EXPECT_FLOAT_EQ(v4::ValveRecords[1].Curve.CurveFitConstant[1], 0.1f);
  EXPECT_EQ(readBack(3), 8);  // the spray discharge
  EXPECT_EQ(v4::ValveRecords[1].ExitType, -1);
  EXPECT_FLOAT_EQ(v4::ValveRecords[1].Curve.CurveFitConstant[0], 1.2f);
  EXPECT_FLOAT_EQ(v4::ValveRecords[1].BackPressure, 14.7f);
  EXPECT_EQ(readBack(4), 11);
  EXPECT_EQ(v4::ConvJunctions[1].Name, "Cap");
  // The pump becomes a compressor; its seal drag is read past, so its shaft and control stay
  // its own.
  EXPECT_EQ(readBack(5), 16);
  const v4::CompressorRecord& booster = v4::CompressorRecords[1];
  EXPECT_FLOAT_EQ(booster.ShaftSize, 2);
  EXPECT_EQ(booster.ShaftSizeUnits, "in");
  EXPECT_FLOAT_EQ(booster.ControlValue, 55);
  EXPECT_EQ(booster.ControlUnits, "psig");
  EXPECT_EQ(booster.NumCurveFitConsts, 3);
  EXPECT_FLOAT_EQ(booster.CurveFitConstant[0], 180);
}

// The junction count stands after the count item's first 18 characters: "NumberOfJunctions="
// alone and a blank before the "=" give no junctions and the rest of the model converts; a quoted
// item is read without its quotes; the item without its "=" cannot be cut there and the file is
// reported.
TEST_F(ConverterRun, Vozidi4JunctionCountIsReadAfterTheItemsFirst18Characters) {
  struct Case {
    const char* item;
    bool converted;
    const char* written;  // the item the target holds
    std::size_t junctions;
  };
  const Case cases[] = {{"NumberOfJunctions= 5", true, "NumberOfJunctions= 5", 5},
                        {"\"NumberOfJunctions= 5\"", true, "NumberOfJunctions= 5", 5},
                        {"NumberOfJunctions=", true, "NumberOfJunctions=", 0},
                        {"NumberOfJunctions = 5", true, "NumberOfJunctions = 5", 0},
                        {"NumberOfJunctions", false, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const fs::path model = Copy("model4.tsd");
    fs::remove(work_ / "model4.rvt");
    Damage(model, "NumberOfJunctions= 5", c.item);
    Choose("Vozidi 4.0", "Input File", "Ravot 2.0 format");
    List(model);
    if (!c.converted) {
      const std::vector<std::string> shown = ConvertListed();
      ASSERT_FALSE(shown.empty());
      EXPECT_NE(shown.back().find("The file is damaged"), std::string::npos) << shown.back();
      continue;
    }
    u.click(w().cmdSaveFile);
    const std::string text = ReadText(work_ / "model4.rvt");
    const auto junctions = SectionLines(text, "[JUNCTIONS -- SCENARIO #1 -- Plant A]");
    ASSERT_FALSE(junctions.empty()) << text;
    EXPECT_EQ(junctions[0], c.written);
    EXPECT_EQ(junctions.size(), c.junctions + 1) << text;
    EXPECT_NE(text.find("\r\n[PIPES -- SCENARIO #1 -- Plant A]\r\nNumberOfPipes =1\r\n1,Supply,"), std::string::npos)
        << text;
  }
}

// A Vozidi 2.0 model: its one settings section is spread over the sections of the newer layout,
// its pipes take their end elevations from their junctions, and its junctions pass through the
// store into 5.0 records, which read back to the 2.0 line's values.
TEST_F(ConverterRun, Vozidi2ModelBecomesARurevuv5InputFile) {
  const fs::path model = Copy("model2.tsd");
  const std::string original = ReadText(model);
  Choose("Vozidi 2.0", "Input File", "Rurevuv 5.0 format");
  List(model);
  u.click(w().cmdSaveFile);
  const fs::path out = work_ / "model2.qrl";
  ASSERT_TRUE(fs::exists(out)) << w().lblInputFileInfo.caption();
  EXPECT_EQ(ReadText(model), original);
  const std::string text = ReadText(out);
  for (const char* expected : {
           "VUD RUREVUV VERSION 5.0 INPUT FILE\r\n\r\n[APPLICATION]\r\nAppName= VUD Rurevuv\r\nVersion= 1105000\r\n",
           "\r\n[WORKSPACE PREFERENCES]\r\nJunctionLabelColor= 0\r\nPipeColor= 16711680\r\nClosedJctColor= 255\r\n"
           "Pipe Thickness= 2\r\nVary Thickness= 0\r\n",
           "Closed Pipe Style= 2\r\nJunction Size= 8\r\nReverse CTRL= 0\r\n",
           "\r\n[PARAMETER PREFERENCES]\r\nHGL/Pressure= 1\r\nFlow Rate= 1\r\nLoss Model= 0\r\nPipeDesign= 1\r\n",
           "Digits= 5\r\nUse Exponential = 0\r\n", "Save Model After Transfer=  0\r\nAnalysis Title= Pump station\r\n",
           "\r\n[FONT PREFERENCES]\r\nFont Name= Arial\r\nFont Size= 8\r\n\r\n[DATABASE CONNECTIONS]\r\n"
           "Number of Databases= 0\r\n\r\n[PIPE OPTIMIZATION PARAMETERS]\r\n",
           // Pipe 3 uses a fluid of its own.
           "\r\n[FLUID DATA]\r\nNumber of Fluids= 2\r\nFluid 1 =Water,1,Water,",
           "\r\nFluid 2 = Oil,-1,Oil\r\nFraction Units Type= 1\r\n",
           "Gravity= 1, g\r\nProperties = 1\r\nViscosity Model = 0\r\n",
           "\r\n[SETTINGS]\r\nChecklistFlags = -1, 0, 0, 0, -1\r\nHPages= 1\r\nVPages= 2\r\nPresTolType=0\r\n"
           "PresAbsTolType= 1\r\nPresAbsTol=0.01, psia\r\nPresRelTol=0.0001\r\nTempTolType= 1\r\n",
           "FlowTolType=1\r\nFlowAbsTol=0.0001, None\r\nFlowRelTol=0.0001\r\nRelaxationType=1\r\nFlowRelaxation=0.5\r\n"
           "PresRelaxation= 0.5\r\nMaximum Iterations= 50000\r\nTempLimitUpper= -10000, None\r\n",
           "\r\n[JUNCTIONS -- SCENARIO #1 -- Base Scenario]\r\nNumberOfJunctions=4\r\n",
           // Pipe 1 starts at the liquid surface, 100 - 10 feet; pipe 2 carries its loss line.
           "\r\n[PIPES -- SCENARIO #1 -- Base Scenario]\r\nNumberOfPipes =3\r\n1,Suction,feet,feet,90,1,50,",
           ",STD,0,1:5,", "\r\n \r\n[Reference]\r\nPump station, 1995"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  }
  EXPECT_NE(text.find("[UNIT PREFERENCES]\r\nUnit System= 1\r\n"), std::string::npos);  // "english"

  namespace v4 = cvt::ConvertVozidi4;
  namespace v5 = cvt::ConvertVozidi5;
  const auto junctions = SectionLines(text, "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]");
  ASSERT_EQ(junctions.size(), 5u) << text;
  auto readBack = [&](std::size_t i, std::int16_t type) {
    v5::CreateDefaultVozidi5Junction(1, type, 0, 0, 0);
    v5::ParseVozidi5JunctionData(1, junctions[i]);
    return v4::ConvJunctions[1];
  };
  const v4::JunctionRecord tank = readBack(1, 2);
  EXPECT_EQ(tank.Name, "Supply tank");
  EXPECT_FLOAT_EQ(tank.Elevation, 100);
  EXPECT_FLOAT_EQ(v4::ReservoirRecords[1].PipeDepth[1], 10);
  EXPECT_FLOAT_EQ(v4::ReservoirRecords[1].K_In[1], 0.5f);
  const v4::JunctionRecord pump = readBack(2, 17);
  EXPECT_EQ(pump.PipeNumber[2], 2);
  ASSERT_EQ(v4::PumpRecords[1].NumConfigs, 1);
  EXPECT_FLOAT_EQ(v4::PumpRecords[1].PumpConfig[1]->CurveFitConstant(0), 180);
  EXPECT_FLOAT_EQ(v4::PumpRecords[1].PumpConfig[1]->CurveFitConstant(2), -0.0001f);
  readBack(3, 8);
  EXPECT_FLOAT_EQ(v4::ValveRecords[1].LossValueUser, 1.5f);
  EXPECT_EQ(v4::ValveRecords[1].Curve.PressureUnits, "psid");
  EXPECT_EQ(readBack(4, 11).PipeNumber[1], 3);
}

// A 5.0 model converted into the sibling product's layouts: the 3.0 layout keeps the junction
// lines as they stand and takes the model's groups and graph sets, the 2.0 layout rebuilds each
// junction. A Vozidi 5.0 and a Rurevuv 5.0 source of the same content give the same file.
TEST_F(ConverterRun, Later50ModelsBecomeSiblingInputFiles) {
  // The 5.0 model is the 2.0 model converted, with the sections a 5.0 program writes besides.
  const fs::path model = Copy("model2.tsd");
  Choose("Vozidi 2.0", "Input File", "Rurevuv 5.0 format");
  List(model);
  u.click(w().cmdSaveFile);
  std::string text = ReadText(work_ / "model2.qrl");
  const std::string extra = "\r\n\r\n[GROUPS]\r\nNumber of Groups= 0\r\n\r\n"
                            "[GRAPH SETS]\r\nNumber of Graph Sets= 0\r\n\r\n[RAW DATA SETS]\r\nNumber= 0\r\n";
  text.replace(text.find("\r\n \r\n[Reference]"), std::string::npos, extra);
  std::ofstream(work_ / "model5.qrl", std::ios::binary) << text;
  std::string vozidi = text;
  vozidi.replace(0, vozidi.find("\r\n"), "VUD VOZIDI VERSION 5.0 INPUT FILE");
  std::ofstream(work_ / "model5v.tsd", std::ios::binary) << vozidi;
  const auto source = SectionLines(text, "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]");

  Choose("Rurevuv 5.0", "Input File", "Ravot 3.0 format");
  List(work_ / "model5.qrl");
  u.click(w().cmdSaveFile);
  const std::string ravot3 = ReadText(work_ / "model5.rvt");
  fs::remove(work_ / "model5.rvt");
  for (const char* expected : {"VUD RAVOT VERSION 3.0 INPUT FILE\r\n\r\n[APPLICATION]\r\nAppName= VUD Ravot\r\nVersion= 0603000\r\n",
                               "ToolsUsed=11,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,26,20\r\n",
                               "\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\n",
                               "Junction Parameters(26) = 8, 2, 9, 5, 6, 3, 102, 104, 103\r\n",
                               "\r\n[ANNOTATIONS]\r\n\r\n[BOOKMARKS]\r\n\r\n[GROUPS]\r\nNumber of Groups= 0\r\n",
                               "\r\n[GRAPH SETS]\r\nNumber of Graph Sets= 0\r\n",
                               "\r\n[SETTINGS -- SCENARIO #1 -- Base Scenario]\r\nChecklistFlags= 0, 0, 0, 0, 0\r\n",
                               "AutoRelax = 0\r\n", "StateModel = 5\r\n",
                               "\r\n[RAW DATA SETS]\r\nNumber= 0\r\n\r\n[RAW DATA REFERENCES]\r\n"}) {
    EXPECT_NE(ravot3.find(expected), std::string::npos) << expected << "\n---\n" << ravot3;
  }
  EXPECT_EQ(SectionLines(ravot3, "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]"), source);
  EXPECT_EQ(SectionLines(ravot3, "[PIPES -- SCENARIO #1 -- Base Scenario]"),
            SectionLines(text, "[PIPES -- SCENARIO #1 -- Base Scenario]"));
  // The Vozidi 5.0 source of the same content gives the same 3.0 file.
  Choose("Vozidi 5.0", "Input File", "Ravot 3.0 format");
  List(work_ / "model5v.tsd");
  u.click(w().cmdSaveFile);
  EXPECT_EQ(ReadText(work_ / "model5v.rvt"), ravot3);
  fs::remove(work_ / "model5v.rvt");

  Choose("Rurevuv 5.0", "Input File", "Ravot 2.0 format");
  List(work_ / "model5.qrl");
  u.click(w().cmdSaveFile);
  const std::string ravot2 = ReadText(work_ / "model5.rvt");
  EXPECT_EQ(ravot2.rfind("VUD RAVOT VERSION 2.0 INPUT FILE\r\n", 0), 0u) << ravot2;
  EXPECT_EQ(ravot2.find("[GROUPS]"), std::string::npos);
  EXPECT_NE(ravot2.find("STP Temperature = 60, deg. F\r\n"), std::string::npos);
  const auto junctions = SectionLines(ravot2, "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]");
  ASSERT_EQ(junctions.size(), 5u) << ravot2;
  namespace v4 = cvt::ConvertVozidi4;
  auto readBack = [&](std::size_t i) {
    const std::string& line = junctions[i];
    const auto type = static_cast<std::int16_t>(std::stoi(line.substr(0, line.find(','))));
    cvt::ConvertRavot2::CreateDefaultRavotJunction(1, type, 0, 0, 0, 0);
    std::int32_t position = 0;
    cvt::ConvertRavot2::ReadRavot2JunctionData(1, line, 0, position);
    return type;
  };
  EXPECT_EQ(readBack(1), 1);  // the reservoir is a tank
  EXPECT_FLOAT_EQ(v4::TankRecords[1].K_In[1], 0.5f);
  EXPECT_EQ(readBack(2), 16);  // the pump is a compressor with its curve
  EXPECT_FLOAT_EQ(v4::CompressorRecords[1].CurveFitConstant[0], 180);
  // The sibling reader takes the valve's loss kind 0 as a flow coefficient and says so.
  h.expectMessage(ui::test::StartsWith("Changed Cv to K factor for Valve 3"), ui::MsgOK);
  EXPECT_EQ(readBack(3), 8);
  EXPECT_FLOAT_EQ(v4::ValveRecords[1].LossValueUser, 1.5f);
  EXPECT_EQ(readBack(4), 11);

  Choose("Vozidi 5.0", "Input File", "Ravot 2.0 format");
  List(work_ / "model5v.tsd");
  u.click(w().cmdSaveFile);
  EXPECT_EQ(ReadText(work_ / "model5v.rvt"), ravot2);
}

// A 5.0 spray discharge becomes a valve of the sibling 2.0 layout that keeps the curve the 5.0
// line holds (its first constant is not the discharge's own loss value) and exits as 1.
TEST_F(ConverterRun, Later50SprayDischargeKeepsItsCurveInTheSiblingValve) {
  const fs::path model = Copy("model2.tsd");
  Choose("Vozidi 2.0", "Input File", "Rurevuv 5.0 format");
  List(model);
  u.click(w().cmdSaveFile);
  std::string text = ReadText(work_ / "model2.qrl");
  text.replace(text.find("\r\n \r\n[Reference]"), std::string::npos, "\r\n\r\n[RAW DATA SETS]\r\nNumber= 0\r\n");
  // The dead end at pipe 3 becomes a spray discharge whose curve differs from its loss value.
  const auto junctions = SectionLines(text, "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]");
  ASSERT_EQ(junctions.size(), 5u) << text;
  namespace v4 = cvt::ConvertVozidi4;
  namespace v5 = cvt::ConvertVozidi5;
  v5::CreateDefaultVozidi5Junction(1, 16, 4, 0, 0);
  v4::ConvJunctions[1].NumberOfPipes = 1;
  v4::ConvJunctions[1].PipeNumber[1] = 3;
  v4::SprayRecords[1].LossValue = 2.5f;
  v4::SprayRecords[1].Curve.LossType = 1;
  v4::SprayRecords[1].Curve.NumCurveFitConsts = 2;
  v4::SprayRecords[1].Curve.CurveFitConstant = {7.0f, 0.5f, 0.0f, 0.0f, 0.0f};
  const std::string spray = v5::BuildVozidi5JunctionData(1, 0);
  text.replace(text.find(junctions[4]), junctions[4].size(), spray);
  std::ofstream(work_ / "spray.qrl", std::ios::binary) << text;

  Choose("Rurevuv 5.0", "Input File", "Ravot 2.0 format");
  List(work_ / "spray.qrl");
  u.click(w().cmdSaveFile);
  const std::string ravot2 = ReadText(work_ / "spray.rvt");
  const auto converted = SectionLines(ravot2, "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]");
  ASSERT_EQ(converted.size(), 5u) << ravot2;
  const std::string& line = converted[4];
  ASSERT_EQ(line.substr(0, line.find(',')), "8") << line;  // a valve of the sibling layout
  cvt::ConvertRavot2::CreateDefaultRavotJunction(1, 8, 0, 0, 0, 0);
  std::int32_t position = 0;
  cvt::ConvertRavot2::ReadRavot2JunctionData(1, line, 0, position);
  EXPECT_EQ(v4::ConvJunctions[1].Number, 4);
  EXPECT_FLOAT_EQ(v4::ValveRecords[1].Curve.CurveFitConstant[0], 7.0f);
  EXPECT_FLOAT_EQ(v4::ValveRecords[1].Curve.CurveFitConstant[1], 0.5f);
  EXPECT_EQ(v4::ValveRecords[1].ExitType, 1);
}

// Damaged 2.0 and 5.0 models are reported and leave every file as it was.
TEST_F(ConverterRun, DamagedVozidi2And50ModelsAreReportedAndLeftAsTheyWere) {
  struct Case {
    const char* change;
    const char* by;
    const char* box;
    const char* application = "Vozidi 2.0";
    const char* target = "Vozidi 4.0 format";
  };
  const Case cases[] = {
      {"[SETTINGS]", "[SETUP]", "Error converting the file\r\n"},
      {"NumberOfJunctions=4", "Junctions=4", "Error converting the file\r\nReading Junction Data"},
      {"NumberOfJunctions=4", "NumberOfJunctions=9", nullptr},  // fewer junction lines than counted
      {"NumberOfPipes=3", "NumberOfPipes=9", nullptr},          // fewer pipe lines than counted
      {"NumberOfLosses= 1", "Losses= 1", "Error converting the file\r\nReading Pipe Losses"},
      {"0001   2 1:5", "0001   8 1:5", nullptr},  // a loss of a pipe the model lacks
      {"Properties= 1", "Properties= many", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.by);
    const fs::path source = Copy("model2.tsd", "damaged.tsd");
    const std::string text = Damage(source, c.change, c.by);
    Choose(c.application, "Input File", c.target);
    List(source);
    if (c.box) h.expectMessage(ui::test::StartsWith(c.box), ui::MsgOK);
    const std::vector<std::string> shown = ConvertListed();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("damaged.tsd\tThe file is damaged", 0), 0u) << shown[0];
    EXPECT_EQ(ReadText(source), text);
    EXPECT_FALSE(w().lblNowConverting.visible());
  }
}

// Damaged sources found by fuzzing the converter: each run ends, converting the source or
// reporting it, and the source is left as it was.
TEST_F(ConverterRun, DamagedSourcesFoundByFuzzingEndTheirRun) {
  struct Case {
    const char* what;
    const char* fixture;
    const char* change;
    const char* by;
    const char* application;
    const char* kind;
    const char* target;
    const char* output;                 // the converted file; nullptr when the source is reported
    std::vector<const char*> once;      // texts the converted file holds exactly once
  };
  const Case cases[] = {
      // The heading's conversion went back to the section above and came to the line again.
      {"a line that mentions a heading", "vozidi3.ini", "[Other]\r\n", "[Other]\r\nNote= see [Output Preferences]\r\n",
       "Vozidi 3.0", ".INI File", "Rurevuv 5.0 format", "Rurevuv5.ini",
       {"\r\n[Other]\r\nNote= see [Output Preferences]\r\nKey= 7\r\n", "[OUTPUT PREFERENCES]"}},
      {"a heading line that holds more than the heading", "vozidi3.ini", "[Other]\r\n",
       "[Other] [Output Preferences]\r\n", "Vozidi 3.0", ".INI File", "Rurevuv 5.0 format", "Rurevuv5.ini",
       {"Key= 7\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path source = Copy(c.fixture);
    const std::string text = Damage(source, c.change, c.by);
    Choose(c.application, c.kind, c.target);
    List(source);
    if (c.output) {
      u.click(w().cmdSaveFile);
      const std::string converted = ReadText(work_ / c.output);
      for (const char* once : c.once) {
        const std::size_t at = converted.find(once);
        ASSERT_NE(at, std::string::npos) << once << "\n---\n" << converted;
        EXPECT_EQ(converted.find(once, at + 1), std::string::npos) << once << "\n---\n" << converted;
      }
      fs::remove(work_ / c.output);
    } else {
      const std::vector<std::string> shown = ConvertListed();
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NE(shown[0].find("The file is damaged"), std::string::npos) << shown[0];
    }
    EXPECT_EQ(ReadText(source), text);
    EXPECT_FALSE(w().lblNowConverting.visible());
  }
}
