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

#include "convert/ConvertState.h"
#include "convert/MessageForm.h"
#include "convert/PathNameForm.h"
#include "convert/frmVUDConverter.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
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
        "Length Units=cm,feet,inches,km,meters,microinches,miles,*mm \r\nArea Units=cm2,*feet2,*inches2,meters2,mm2 \r\n",
        "[VISUAL PREFERENCES]\r\nVRShowOptions= -1,-1,0\r\nVROutputFilter = 0\r\nVRPipeOutput=2,3,7\r\n"
        "VRJctOutput=1,9\r\nVRNumColorMaps0=0\r\n\r\n[Other]\r\nKey= 7\r\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;
  EXPECT_EQ(text.find("Palette"), std::string::npos);
  EXPECT_EQ(text.find("Model Data"), std::string::npos);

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
      {"vozidi3.ini", "picture.tvs", "Vozidi 3.0", "Database.Lib", "picture.tvs\tFiles of the type Vozidi Database.lib",
       "There was an error processing the input file type Vozidi Database.lib."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listedAs);
    const fs::path source = Copy(c.fixture, c.listedAs);
    if (c.message == nullptr) {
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
    h.onModal<cvt::MessageForm>([&](cvt::MessageForm& f, ui::test::User& user) {
      for (int i = 0; i < f.lstMessages.listCount(); ++i) shown.push_back(f.lstMessages.list(i));
      ASSERT_GE(f.lstNotes.listCount(), 2);
      EXPECT_EQ(f.lstNotes.list(0), "*** Note 1:");
      user.click(f.cmdClose);
    });
    u.click(w().cmdSaveFile);
    ASSERT_EQ(shown.size(), 1u);
    if (c.message) {
      EXPECT_EQ(shown[0].rfind(c.message, 0), 0u) << shown[0];
    }
    EXPECT_NE(shown[0].find("(note 1)"), std::string::npos);
    EXPECT_EQ(ReadText(source), original);
    EXPECT_EQ(w().lblInputFileInfo.caption().rfind("Error durring file conversion. Err = ", 0), 0u);
    EXPECT_FALSE(fs::exists(work_ / "VUDCvt.tmp"));
    EXPECT_FALSE(fs::exists(work_ / "Database.lib"));
  }
}

TEST_F(ConverterRun, AnExistingOutputIsReplacedOnlyWhenTheUserSaysSo) {
  const fs::path ini = Copy("vozidi3.ini");
  const fs::path out = work_ / "Vozidi4.ini";
  std::ofstream(out, std::ios::binary) << "kept\r\n";
  Choose("Vozidi 3.0", ".INI File", "Vozidi 4.0 format");
  List(ini);
  h.expectMessage("The file " + out.string() + " exits. Do you want to overwrite it?", ui::MsgNo);
  u.click(w().cmdSaveFile);
  EXPECT_EQ(ReadText(out), "kept\r\n");
  EXPECT_EQ(w().lstFileList.listCount(), 1);  // the run ended at once
  h.expectMessage("The file " + out.string() + " exits. Do you want to overwrite it?", ui::MsgYes);
  u.click(w().cmdSaveFile);
  EXPECT_EQ(ReadText(out).rfind("VUD VOZIDI VERSION 4.0 INI FILE\r\n", 0), 0u);
  // The second run made the second backup beside the first.
  EXPECT_TRUE(fs::exists(work_ / "vozidi3.bak"));
  EXPECT_TRUE(fs::exists(work_ / "vozidi3_1.bak"));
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
           "0,cP,1,1.5,0,psia,0,0,Btu/lbm-F,1,1,0,Btu/hr-ft-F,1,0.35,0,None,None,0,0,water.dat,60,28.1,"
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
  DIALOG::ReadModelFile(result);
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
      // A control valve: a junction type whose records are not converted.
      {"3,End,11,", "3,End,9,", nullptr, "The file is damaged", "model3j.tsd", "Vozidi 4.0 format"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.by);
    const fs::path source = Copy(c.fixture, "damaged.tsd");
    std::string text = ReadText(source);
    text.replace(text.find(c.change), std::string(c.change).size(), c.by);
    std::ofstream(source, std::ios::binary) << text;
    Choose("Vozidi 3.0", "Input File", c.target);
    List(source);
    if (c.box) h.expectMessage(ui::test::StartsWith(c.box), ui::MsgOK);
    std::vector<std::string> shown;
    h.onModal<cvt::MessageForm>([&](cvt::MessageForm& f, ui::test::User& user) {
      for (int i = 0; i < f.lstMessages.listCount(); ++i) shown.push_back(f.lstMessages.list(i));
      user.click(f.cmdClose);
    });
    u.click(w().cmdSaveFile);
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
           "2,1,Tank,1,1,100,200,-1,0,5,-1,0,100,0,feet,0,0,0,0,None,1,0,0,psia,60,deg. F,0,None,None,-1,0,,1,"
           "-999999,-999999,-150,-9999,1,5,-1,-1,-1,11,Supply tank" + label +
               ",0.5,1,0,0.1,10,10,feet,14.7,psia,62.4,lbm/ft3,60,deg. F,0,0\r\n",
           // The branch: pipes in order of their numbers' size, each with its own loss factors.
           "1,2,Tee,2,-1,2,300,200,-1,0,8,-1,0,50,0,feet,0,0,0,0,None,1,0,0,psia,60,deg. F,0,None,None,0,0,,1,"
           "-999999,-999999,-9999,-9999,1,5,-1,-1,-1,0," + label + ",0.4,0.5,0,0.2,0.3,0,1,0,gal/min,0,60,deg. F\r\n",
           "11,3,End,1,2,500,400,-1,0,3,-1,0,20,0,meters,0,0,0,0,None,1,0,0,psia,60,deg. F,0,None,None,-1,0,,1,"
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
  std::vector<std::string> shown;
  h.onModal<cvt::MessageForm>([&](cvt::MessageForm& f, ui::test::User& user) {
    for (int i = 0; i < f.lstMessages.listCount(); ++i) shown.push_back(f.lstMessages.list(i));
    user.click(f.cmdClose);
  });
  u.click(w().cmdSaveFile);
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
  EXPECT_NE(junctions[1].find(",0.5,0.6,0,0,0,0.7,0.8,0,0,0,0,None,25,psia,"), std::string::npos) << junctions[1];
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
    std::string text = ReadText(source);
    text.replace(text.find(c.change), std::string(c.change).size(), c.by);
    std::ofstream(source, std::ios::binary) << text;
    Choose("Ravot 2.0", "Input File", "Vozidi 5.0 format");
    List(source);
    if (c.box) h.expectMessage(ui::test::StartsWith(c.box), ui::MsgOK);
    std::vector<std::string> shown;
    h.onModal<cvt::MessageForm>([&](cvt::MessageForm& f, ui::test::User& user) {
      for (int i = 0; i < f.lstMessages.listCount(); ++i) shown.push_back(f.lstMessages.list(i));
      user.click(f.cmdClose);
    });
    u.click(w().cmdSaveFile);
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
            (std::vector<std::string>{"0.5", "0.6", "0", "0", "0", "0.7", "0.8", "0", "0", "0", "0", "None"}));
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
