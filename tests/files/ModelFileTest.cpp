// Model files: writing, reading back, safe saving with numbered backups, and the refusal of
// damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/DIALOG.h"
#include "files/READMOD.h"
#include "files/VERSION.h"
#include "model/CAnnotateMgr.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/files/OutputControlSample.h"
#include "tests/support/DrawnModel.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// Texts of the message boxes in the order shown, filled by the handler that SetUp installs. A
// static inside a function can be reached from that handler, which captures nothing. Tests clear
// the list just before the step whose messages they check.
std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}
// What each message box returns to its caller. SetUp puts it back to 1, and a test that answers a
// question sets another value first.
int g_answer = 1;

// Reads the bytes unchanged, so that two files can be compared exactly, line ends included.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content. The stream is a temporary and closes at the end of the statement, so
// the text is on disk before the next call reads it.
void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Fixture for tests that save a model and open it again. Save and Open work through the global
// model path, and the message handler records what the user would have seen, so a test can check
// the file, the live model and the notices together.
class ModelFileTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // RUREVUV_HOME must be set by this point, since a path cannot be built from a null pointer.
    // The test's name keeps the folders of different tests apart.
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run would change results: an old "Pump.001", for example, would
    // count as a backup already present.
    fs::remove_all(folder);
    fs::create_directories(folder);
    Messages().clear();
    g_answer = 1;
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Messages().push_back(text);
      return g_answer;
    });
    COMMON::SetBeepHandler([] {});
    VERSION::SetVersionInfo();
    // Preferences are global, so each test starts from fresh records and does not see what the one
    // before it changed.
    COMPDATA::InputPrefs = InputPrefsData{};
    COMPDATA::ResetDefaultUnits();
    COMPDATA::GeneralPrefs = GeneralPrefsData{};
    // The register is in place before the project calls below run; TearDown lets it go only after
    // the model has been cleared.
    COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::PipeTagRegister->RegisterType = 2;
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
  }
  void TearDown() override {
    // The steps of SetUp are undone in reverse: first the model, then the register, then the base
    // fixture.
    WORKMOD::ClearModel();
    COMPDATA::PipeTagRegister.reset();
    ProjectFixture::TearDown();
  }

  // A model of three pipes, two junction lines and one curve data set.
  void BuildModel() {
    // Slot 0 stays unused and earlier pipes are dropped, so a test may call this again to start
    // over with three pipes.
    GLOBAL::PipeList.resize(1);
    for (std::int16_t n = 1; n <= 3; ++n) {
      GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
      GLOBAL::NumPipes = n;
      CPipe& pipe = *GLOBAL::PipeList.back();
      pipe.PipeIndex = n;
      // Pipes 1, 2 and 3 get the numbers 10, 20 and 30, so a reader that took the place for the
      // number would be noticed.
      pipe.UpdateTagOnly(static_cast<std::int16_t>(10 * n));
      pipe.SetName("Line " + std::to_string(n));
      pipe.SetLengthUnits("feet");
      // Lengths are 100.25, 200.25 and 300.25. Quarters are exact in a float, so going through
      // decimal text does not change them.
      pipe.AddLengthSegment(100.0f * n + 0.25f, 1.5f);
      pipe.SetID(6.065f);
      pipe.SetIDUnits("inches");
      pipe.UpstreamJctLabel = 1;
      pipe.DownstreamJctLabel = 2;
      pipe.Defined = true;
    }
    const std::int16_t types[] = {2, 17};
    const char* names[] = {"Supply", "Booster"};
    for (std::int16_t i = 1; i <= 2; ++i) {
      GLOBAL::NumJcts = i;
      std::int16_t type = types[i - 1], status = 0;
      // The create call fills the place named by i, which the following line then dereferences;
      // the count has already been raised to include it.
      COMPDATA::CreateJctFromDataString("", i, type, 0, status);
      CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(i)];
      jct.SetLoadFlagForObj(true);
      jct.SetNumber(i);
      jct.SetLoadFlagForObj(false);
      jct.SetName(names[i - 1]);
    }
    // The supply's curve data: the junction names its set, which holds its reference.
    GLOBAL::JctList[1]->RawDataFileName = "RDS1";
    CRawDataManager& curves = COMPDATA::RawDataManager();
    curves.CreateRawDataSet("RDS1");
    std::int32_t position = 1;
    // The last two fields are the data set's one point, x = 1.5 and y = 2.25; the round trip test
    // looks for that 1.5.
    curves.RawDataSet(1)->ParseDataSetData("RDS1,1,1,,,1.5,2.25", position, true);
    // Registers junction 1 as a user of the set, to match the name given to the junction above.
    curves.AddRawDataReference("RDS1", 1, 1, 1);
    COMPDATA::InputPrefs.FlowRateType = 1;
    COMPDATA::InputPrefs.PipeDesign = 1.25f;
    test_support::DrawOnWorkspace();
  }

  // After the junctions there are, one junction of every type the program offers, named
  // "Type" and its type code and numbered 100 plus the code; returns the last junction's place.
  std::int16_t AddEveryJunctionType() {
    // Starts from the junctions already there: after BuildModel, which makes two, the first new
    // one takes place 3.
    std::int16_t place = GLOBAL::NumJcts;
    for (std::int16_t type = 1; type <= 27; ++type) {
      // A type that is not offered uses up no place, so places run without gaps although type
      // codes may skip. Callers need the returned place for that reason.
      if (!VERSION::IsJctTypeAvailable(type)) continue;
      GLOBAL::NumJcts = ++place;
      std::int16_t code = type, status = 0;
      COMPDATA::CreateJctFromDataString("", place, code, 0, status);
      EXPECT_EQ(status, 0);
      CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(place)];
      jct.SetLoadFlagForObj(true);
      // Type 17, for example, becomes junction number 117 named "Type 17", so name, number and
      // type can be checked against one another after reading.
      jct.SetNumber(static_cast<std::int16_t>(100 + type));
      jct.SetLoadFlagForObj(false);
      jct.SetName("Type " + std::to_string(type));
    }
    test_support::DrawOnWorkspace();
    return place;
  }

  // Writes the live model to the path. The writer gets no path from here, so both the full path
  // and the bare file name have to be set in the globals first.
  bool Save(const fs::path& path) {
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    return DIALOG::WriteModelFile(nullptr, 0, true);
  }

  // Clears the live model and reads the file in its place. Returns 0 when the model was opened and
  // -1 when it was refused. Pointers and references to pipes or junctions taken before the call
  // must not be used after it.
  std::int16_t Open(const fs::path& path) {
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    // A refused file may have been read in part, so a new project is set up and the test goes on
    // with a usable, empty model.
    if (result == -1) {
      WORKMOD::InitializeProjectObjects();
      WORKMOD::SetupNewProject();
    }
    return result;
  }

  fs::path folder;
};

TEST_F(ModelFileTest, WrittenModelReadsBackAndWritesTheSameBytes) {
  BuildModel();
  const fs::path first = folder / "Plant.qrl";
  ASSERT_TRUE(Save(first));
  EXPECT_TRUE(GLOBAL::DataSaved);
  const std::string text = ReadAll(first);
  // The search from position 0 ties this text to the very start of the file, heading and version
  // lines included.
  EXPECT_EQ(text.rfind("VUD RUREVUV VERSION 7.0 INPUT FILE\r\n\r\n[APPLICATION]\r\nAppName= Rurevuv\r\n"
                       "Version= 11070008\r\nOriginal Version= 11070008\r\n",
                       0),
            0u);
  EXPECT_NE(text.find("Number of Scenarios= 1\r\nScenario #1= Base Scenario,,0,,0,0\r\nStarting Scenario = 1\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n[JUNCTIONS -- SCENARIO #1 -- Base Scenario]\r\nNumberOfJunctions= 2\r\n"), std::string::npos);
  // The last 16 characters are the blank line, " \r\n", and the heading "[REFERENCE]" with its
  // line end. A file cut short lacks them, and the damaged file test relies on that.
  EXPECT_EQ(text.substr(text.size() - 16), " \r\n[REFERENCE]\r\n");

  // Taken as text before the file is opened, because opening replaces the objects that these lines
  // describe.
  const std::string jctLine = GLOBAL::JctList[2]->BuildData(false);
  const std::vector<std::string> pipeLines = {GLOBAL::PipeList[1]->BuildData(), GLOBAL::PipeList[2]->BuildData(),
                                              GLOBAL::PipeList[3]->BuildData()};
  GLOBAL::OriginalVersion = "11060001";  // must come from the file, not from the program
  // 26 is the length of "Original Version= 11070008". The new version has as many digits, so the
  // rest of the file stays where it was.
  WriteAll(first, ReadAll(first).replace(text.find("Original Version= 11070008"), 26, "Original Version= 11060001"));
  // Read after the edit, so the second save has to reproduce the edited version too.
  const std::string original = ReadAll(first);

  Messages().clear();
  ASSERT_EQ(Open(first), 0);
  // A model the program saved opens without a notice.
  EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages()[0]);
  EXPECT_EQ(GLOBAL::OriginalVersion, "11060001");
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  for (std::int16_t i = 1; i <= 3; ++i) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    EXPECT_EQ(pipe.Number(), 10 * i);
    EXPECT_EQ(pipe.Name(), "Line " + std::to_string(i));
    EXPECT_EQ(pipe.BuildData(), pipeLines[static_cast<std::size_t>(i - 1)]);
  }
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  EXPECT_EQ(GLOBAL::JctList[2]->JctType, 17);
  EXPECT_EQ(GLOBAL::JctList[2]->Name(), "Booster");
  EXPECT_EQ(GLOBAL::JctList[2]->BuildData(false), jctLine);
  EXPECT_EQ(COMPDATA::JctTypeCounts[17], 1);
  // The list by type holds the same object as the main list and not a copy: the first junction of
  // type 2 is junction 1.
  EXPECT_EQ(GLOBAL::JctTypeLists[2][1], GLOBAL::JctList[1].get());
  ASSERT_EQ(COMPDATA::RawDataManager().NumRawDataSets(), 1);
  EXPECT_EQ(COMPDATA::RawDataManager().RawDataSet(1)->XValue(1), 1.5f);
  // The reference to the curve set has to come back as well, not only the points of the curve.
  EXPECT_TRUE(COMPDATA::RawDataManager().IsObjectReferenced("RDS1", 1));
  EXPECT_EQ(COMPDATA::InputPrefs.FlowRateType, 1);
  EXPECT_EQ(COMPDATA::InputPrefs.PipeDesign, 1.25f);

  const fs::path second = folder / "Again.qrl";
  ASSERT_TRUE(Save(second));
  // Saved under another name the file has the same bytes, so nothing was lost or reordered on the
  // way and the text does not depend on its own file name.
  EXPECT_EQ(ReadAll(second), original);
}

// The system properties, solution control and output control of the base scenario are kept in
// the model file and come back into the live records.
TEST_F(ModelFileTest, SystemPropertiesAndSettingsTravelWithTheModel) {
  BuildModel();
  // A reference to the live record. It stays valid when the record is assigned anew below and
  // shows what the file put there.
  SysPropsData& sp = COMPDATA::SysProps;
  auto fluid = std::make_unique<CFluid>();
  fluid->FluidName = "Test Oil";
  fluid->FluidNameAlias = "Test Oil";
  fluid->FluidType = 1;
  // As a fluid taken from a file or database is: its record read once (a fluid made here has not
  // yet got every curve the record reader gives it).
  fluid->ParseData(fluid->BuildData(false, false));
  // A new model's system fluid is the unspecified fluid; the oil takes its place.
  ASSERT_EQ(sp.NumFluids, 1);
  EXPECT_EQ(sp.Fluid(1)->FluidName, "Unspecified");
  // The pointer is empty after this line; from here on the oil is reached through the record.
  sp.Fluids[1] = std::move(fluid);
  sp.FluidDensity = 55.5f;
  sp.FluidDensityUnits = "lbm/ft3";
  sp.FluidViscosity = 3.25f;
  sp.FluidViscosityUnits = "centipoise";
  sp.FluidTemperature = 80.0f;
  sp.FluidTemperatureUnits = "deg. F";
  sp.AtmPressure = 1.0f;
  sp.AtmPressureUnits = "atm";
  sp.Gravity = 0.5f;
  sp.ReTransLam = 2100.0f;
  sp.NonnewtonianCorrectMethod = 1;
  sp.ViscosityModel->SetViscosityModel(1);
  COMPDATA::SolutionControl.FlowRelTol = 1e-5f;
  COMPDATA::SolutionControl.MaxIterations = 500;
  COMPDATA::SolutionControl.PresAbsTol = 0.5f;
  COMPDATA::SolutionControl.PresAbsTolUnits = "feet";
  COMPDATA::SolutionControl.VsmMultiplier = 2.5f;
  COMPDATA::SolutionControl.EnergyBalance = false;
  COMPDATA::OutputControl.Digits = 6;
  COMPDATA::OutputControl.AnalysisTitle = "Cooling loop";
  COMPDATA::OutputControl.AnalysisReference = "Line one\r\nLine two";
  // Both lines are built now, since the records they come from are wiped before the file is read.
  const std::string fluidLine = sp.Fluid(1)->BuildData(false, false);
  const std::string viscosityLine = sp.ViscosityModel->BuildData();
  const fs::path first = folder / "Oil.qrl";
  ASSERT_TRUE(Save(first));
  const std::string original = ReadAll(first);
  // Each piece checks a heading or a value as written. The line break in the analysis reference is
  // stored as the character 0x15, so the value stays on one line of the file; reading turns it
  // back into "\r\n".
  for (const char* line : {"\r\n[SETTINGS]\r\nChecklistFlags= -1, -1, 0, 0, -1, 0, -1\r\n", "\r\nVsmMultiplier= 2.5\r\n",
                           "\r\n[FLUID DATA]\r\nNumber of Fluids= 1\r\nFluid 1= ", "\r\nDensity= 55.5,lbm/ft3\r\n",
                           "\r\nAtmospheric Pressure= 1,atm\r\n", "\r\nFluidGroupsApplied= 0,\r\n",
                           "\r\n[OUTPUT PREFERENCES]\r\n", "\r\nAnalysis Reference= Line one\x15Line two\r\n"}) {
    EXPECT_NE(original.find(line), std::string::npos) << line;
  }
  // The groups stand before the scenario's junctions.
  EXPECT_LT(original.find("[FLUID DATA]"), original.find("[JUNCTIONS -- SCENARIO #1 -- Base Scenario]"));

  // The live records are wiped after saving, so the values found later can only have come from the
  // file.
  COMPDATA::SysProps = SysPropsData();
  COMPDATA::SolutionControl = SolutionControlData{};
  COMPDATA::OutputControl = OutputControlData{};
  Messages().clear();
  ASSERT_EQ(Open(first), 0);
  EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages()[0]);
  ASSERT_EQ(sp.NumFluids, 1);
  EXPECT_EQ(sp.Fluid(1)->FluidName, "Test Oil");
  EXPECT_EQ(sp.Fluid(1)->BuildData(false, false), fluidLine);
  EXPECT_EQ(sp.ViscosityModel->BuildData(), viscosityLine);
  EXPECT_EQ(sp.FluidDensity, 55.5f);
  EXPECT_EQ(sp.FluidDensityUnits, "lbm/ft3");
  EXPECT_EQ(sp.FluidViscosity, 3.25f);
  EXPECT_EQ(sp.FluidTemperature, 80.0f);
  EXPECT_EQ(sp.FluidTemperatureUnits, "deg. F");
  EXPECT_EQ(sp.AtmPressureUnits, "atm");
  // The test never sets this field. It has to follow from "1,atm" on reading, hence the tolerance
  // instead of an exact comparison.
  EXPECT_NEAR(sp.AtmPressurePsia, 14.69595f, 1e-3f);  // one atmosphere in psia
  EXPECT_EQ(sp.Gravity, 0.5f);
  EXPECT_EQ(sp.ReTransLam, 2100.0f);
  EXPECT_EQ(sp.NonnewtonianCorrectMethod, 1);
  const SolutionControlData& sc = COMPDATA::SolutionControl;
  EXPECT_EQ(sc.FlowRelTol, 1e-5f);
  EXPECT_EQ(sc.MaxIterations, 500);
  EXPECT_EQ(sc.PresAbsTol, 0.5f);
  EXPECT_EQ(sc.PresAbsTolType, 0);  // a tolerance in feet is a head
  EXPECT_EQ(sc.VsmMultiplier, 2.5f);
  EXPECT_FALSE(sc.EnergyBalance);
  EXPECT_EQ(COMPDATA::OutputControl.Digits, 6);
  EXPECT_EQ(COMPDATA::OutputControl.AnalysisTitle, "Cooling loop");
  EXPECT_EQ(COMPDATA::OutputControl.AnalysisReference, "Line one\r\nLine two");

  const fs::path second = folder / "Oil2.qrl";
  ASSERT_TRUE(Save(second));
  EXPECT_EQ(ReadAll(second), original);
}

// A model file of an earlier build, without the settings groups, opens with the defaults and a note.
// Every field of the output control record that the model keeps comes back when the model is
// opened, and the reopened model writes the same file.
TEST_F(ModelFileTest, OutputControlRecordTravelsWithTheModel) {
  // Runs the round trip twice because the record is compared with the slurry access both off and
  // on.
  for (const std::int16_t slurry : {0, 2}) {
    SCOPED_TRACE(slurry);
    WORKMOD::SlurryModulesAccess = slurry;
    BuildModel();
    test_support::FillSampleOutputControl();
    // A copy, not a reference: the live record is wiped before the file is opened.
    OutputControlData expected = COMPDATA::OutputControl;
    const fs::path first = folder / ("Output" + std::to_string(slurry) + ".qrl");
    ASSERT_TRUE(Save(first));
    COMPDATA::OutputControl = OutputControlData{};
    ASSERT_EQ(Open(first), 0);
    test_support::ExpectSameOutputControl(expected, COMPDATA::OutputControl, {true, false});
    const fs::path second = folder / ("Output" + std::to_string(slurry) + "b.qrl");
    ASSERT_TRUE(Save(second));
    EXPECT_EQ(ReadAll(second), ReadAll(first));
  }
  // SetUp of this class does not touch this global, so the last value of the loop would stay for
  // later tests.
  WORKMOD::SlurryModulesAccess = 0;
}

TEST_F(ModelFileTest, AModelWithoutSettingsGroupsOpensWithDefaultsAndANote) {
  BuildModel();
  COMPDATA::SysProps.FluidDensity = 50.0f;
  const fs::path file = folder / "Older.qrl";
  ASSERT_TRUE(Save(file));
  std::string text = ReadAll(file);
  // The cut runs from the line end before "[SETTINGS]" up to the scenario's junctions, so the
  // groups in between, the fluid data among them, go with it.
  const std::size_t from = text.find("\r\n[SETTINGS]");
  const std::size_t to = text.find("\r\n[JUNCTIONS -- SCENARIO #1");
  // Also stops the test when "[SETTINGS]" is not found: the position is then the largest possible
  // value and cannot be the smaller one.
  ASSERT_LT(from, to);
  WriteAll(file, text.erase(from, to - from));
  COMPDATA::SysProps = SysPropsData();
  Messages().clear();
  // Absent groups are no reason to refuse the file; the model opens and a single note tells the
  // user.
  ASSERT_EQ(Open(file), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("keeps no system properties"), std::string::npos);
  EXPECT_EQ(GLOBAL::NumPipes, 3);
  // The 50 was in the part cut out, so the density is back at the default of the fresh record.
  EXPECT_EQ(COMPDATA::SysProps.FluidDensity, 0.0f);
}

// Groups are kept in "[GROUPS]" with their members, sub-groups and fluid; which groups give their
// fluid is kept with the scenario.
TEST_F(ModelFileTest, GroupsTravelWithTheModelAndTheScenarioKeepsTheirFluid) {
  BuildModel();
  CGroupManager& groups = COMPDATA::GroupManager;
  CGroup& pumps = groups.AddGroup("Pumps, east");
  // Pipe 30 is added twice and out of order. The group keeps each number once in rising order,
  // which gives two pipes, 10 and 30.
  for (const std::int16_t n : {30, 10, 30}) pumps.AddPipe(n);
  pumps.AddJct(2);
  CGroup& all = groups.AddGroup("All");
  all.AddSubGroup(1);
  all.FluidType = 1;
  all.FluidName = "Brine";
  all.Temperature = 40.5f;
  all.TemperatureUnits = "deg. F";
  all.Apply = true;
  const fs::path file = folder / "Groups.qrl";
  ASSERT_TRUE(Save(file));
  const std::string text = ReadAll(file);
  // Each list is a count followed by its members: "2,10,30" are the pipes, "1,2" the junction and
  // "0" the absent sub-groups. The comma in a name is stored as 0x15 because a comma separates
  // fields. Group 2 names its sub-group although it was added by number.
  EXPECT_NE(text.find(" \r\n[GROUPS]\r\nNumberOfGroups =2\r\nGroup 1 =Pumps\x15 east,2,10,30,1,2,0,-1\r\n"
                      "Group 2 =All,0,0,1,Pumps\x15 east,1,Brine,0,None,40.5,deg. F\r\n"),
            std::string::npos);
  // The Apply flag of a group is not in its own line; the scenario lists the number of applied
  // groups and then their names.
  EXPECT_NE(text.find("FluidGroupsApplied= 1,All\r\n"), std::string::npos);

  ASSERT_EQ(Open(file), 0);
  ASSERT_EQ(groups.NumGroups(), 2);
  const CGroup& first = *groups.Group(1);
  EXPECT_EQ(first.GroupName, "Pumps, east");
  EXPECT_EQ(first.NumPipes(), 2);
  EXPECT_EQ(first.PipeTag(1), 10);
  EXPECT_EQ(first.JctTag(1), 2);
  EXPECT_FALSE(first.Apply);
  const CGroup& second = *groups.Group(2);
  ASSERT_EQ(second.NumSubGroups(), 1);
  EXPECT_EQ(second.SubGroupNumbers[1], 1);
  EXPECT_EQ(second.FluidName, "Brine");
  EXPECT_EQ(second.Temperature, 40.5f);
  EXPECT_TRUE(second.Apply);

  // A group line with more members than it holds is reported; the other groups are read.
  const std::string damaged = "Group 1 =Pumps\x15 east,2,";
  // The copy is edited, so the original text stays whole for the next case. The count now claims 9
  // pipes where the line holds 2.
  WriteAll(file, std::string(text).replace(text.find(damaged), damaged.size(), "Group 1 =Pumps\x15 east,9,"));
  Messages().clear();
  // One bad group does not refuse the model: the result is 0 and group 2 is complete.
  ASSERT_EQ(Open(file), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("Reading Group 1"), std::string::npos);
  EXPECT_EQ(groups.Group(2)->FluidName, "Brine");

  // A sub-group named in the file that no group answers to is kept: saved again, the line names it.
  const std::string named = "Group 2 =All,0,0,1,Pumps\x15 east,";
  WriteAll(file, std::string(text).replace(text.find(named), named.size(), "Group 2 =All,0,0,2,Pumps\x15 east,Spares,"));
  ASSERT_EQ(Open(file), 0);
  // Only the sub-group that exists is counted. "Spares" is held aside as a name, and the save
  // below puts both back with the count 2.
  EXPECT_EQ(groups.Group(2)->NumSubGroups(), 1);
  const fs::path again = folder / "Groups again.qrl";
  ASSERT_TRUE(Save(again));
  EXPECT_NE(ReadAll(again).find("Group 2 =All,0,0,2,Pumps\x15 east,Spares,1,Brine,0,None,40.5,deg. F\r\n"),
            std::string::npos);
}

// The readers look names up through maps built while reading: a name given twice still finds
// the first holder, and the drawing range of diameters covers every pipe read, whatever range
// the model open before had.
TEST_F(ModelFileTest, RepeatedNamesFindTheFirstHolderAndTheDiameterRangeCoversEveryPipe) {
  BuildModel();
  // Diameters are then 2 feet, 6.065 inches and 3 inches, or 2, about 0.505 and 0.25 feet. The
  // largest comes first and the smallest last, so the range has to look at every pipe.
  GLOBAL::PipeList[1]->SetID(2.0f);
  GLOBAL::PipeList[1]->SetIDUnits("feet");
  GLOBAL::PipeList[3]->SetID(3.0f);
  CGroupManager& groups = COMPDATA::GroupManager;
  groups.AddGroup("Loop");
  groups.AddGroup("Branch").AddSubGroup(3);  // the second "Loop": written by name
  groups.AddGroup("Loop");
  const int lengths = Units::FindFamilyByName("Length Units");
  // A family that is not found gives a negative index, which would become a huge one in the cast
  // below.
  ASSERT_GE(lengths, 0);
  CUnitFamily& family = Units::UnitFamilies[static_cast<std::size_t>(lengths)];
  family.AddUnitType("rods", 0, 1, "surveyor", 1);
  family.UnitType(family.NewUnitTypeIndex())->ConvertMultiply = 16.5f;
  const fs::path file = folder / "Repeated.qrl";
  ASSERT_TRUE(Save(file));
  std::string text = ReadAll(file);
  // A failed ASSERT inside the lambda leaves only the lambda; the test itself runs on with the
  // text unchanged.
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  // A second set of the same name, with the point (7, 8), goes in front of the existing one, and
  // the count rises to match.
  replace("Number Raw Data Sets= 1\r\nRDS1,", "Number Raw Data Sets= 2\r\nRDS1,1,1,,,7,8\r\nRDS1,");
  // The entry added under number 2 repeats the name "rods" with 99 among its values; the check for
  // 16.5 shows that the first entry stays.
  replace("NumberCustomUnits=1\r\n",
          "NumberCustomUnits=2\r\nCustomUnit2 = " + std::to_string(lengths) + ",rods,again,0,99,0\r\n");
  WriteAll(file, text);
  // Both limits lie outside the diameters of the model. A read that only widened the old range
  // would leave 50 and 0.001 in place.
  COMPDATA::WorkspacePrefs.MaxPipeDiameter = 50.0f;
  COMPDATA::WorkspacePrefs.MinPipeDiameter = 0.001f;

  ASSERT_EQ(Open(file), 0);
  const CRawDataManager& curves = COMPDATA::RawDataManager();
  // Two sets of one name end up as one: x is 7, from the set that stands first, and the junction's
  // reference is attached to it.
  ASSERT_EQ(curves.NumRawDataSets(), 1);
  EXPECT_FLOAT_EQ(curves.RawDataSet(1)->XValue(1), 7.0f);
  EXPECT_EQ(curves.RawDataSet(1)->NumRefObjects(), 1);
  ASSERT_EQ(groups.NumGroups(), 3);
  ASSERT_EQ(groups.Group(2)->NumSubGroups(), 1);
  // Saved as a link to group 3, read back as group 1: the file holds only the name "Loop", and
  // group 1 is the first to carry it.
  EXPECT_EQ(groups.Group(2)->SubGroupNumbers[1], 1);
  const CUnitFamily& length = Units::UnitFamilies[static_cast<std::size_t>(lengths)];
  const CUnitType* rods = length.UnitType(length.GetCustomIndex("rods"));
  ASSERT_NE(rods, nullptr);
  EXPECT_FLOAT_EQ(rods->ConvertMultiply, 16.5f);
  // The range is in feet: 2 from pipe 1 and 3 / 12 = 0.25 from pipe 3.
  EXPECT_FLOAT_EQ(COMPDATA::WorkspacePrefs.MaxPipeDiameter, 2.0f);
  EXPECT_FLOAT_EQ(COMPDATA::WorkspacePrefs.MinPipeDiameter, 0.25f);
}

TEST_F(ModelFileTest, ModelDataDisplaySettingsTravelWithTheModel) {
  BuildModel();
  // Refers to the live record, so it also shows the values after the record is assigned anew in
  // the loop.
  ModelDataPrefsData& prefs = COMPDATA::ModelDataPrefs;
  prefs.MDChangeType = 2;
  prefs.MDScenarioColors = {255, 65280};
  prefs.PipeElevStyle = 1;
  const fs::path file = folder / "Display.qrl";
  ASSERT_TRUE(Save(file));
  const std::string text = ReadAll(file);
  // The colour list is one line: the count 2, then the two colours.
  EXPECT_NE(text.find(" \r\n[MODEL DATA PREFERENCES]\r\nMDDisplayType= 0\r\nMDScenario Colors= 2,255,65280\r\n"
                      "MDChangeType= 2\r\n"),
            std::string::npos);
  struct Case {
    const char* colours;
    std::vector<std::int32_t> read;
  };
  const Case cases[] = {
      {"2,255,65280", {255, 65280}},
      {"3,5,x,7", {5, 7}},  // an unreadable colour is skipped, the good ones packed
      {"40000,5", {5}},     // a count beyond the fields ends with the fields
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colours);
    // Each case starts from a copy of the saved text; 11 is the length of "2,255,65280".
    WriteAll(file, std::string(text).replace(text.find("2,255,65280"), 11, c.colours));
    COMPDATA::ModelDataPrefs = ModelDataPrefsData{};
    Messages().clear();
    ASSERT_EQ(Open(file), 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(prefs.MDScenarioColors, c.read);
    // The keys after the altered line are still read, so a bad colour list costs nothing but its
    // own bad entries.
    EXPECT_EQ(prefs.MDChangeType, 2);
    EXPECT_EQ(prefs.PipeElevStyle, 1);
  }
}

TEST_F(ModelFileTest, AnnotationsTravelWithTheModel) {
  BuildModel();
  CAnnotateMgr& notes = COMPDATA::AnnotateMgr;
  CAnnotation& first = notes.CreateNew();
  first.Text = "Pump house, north\x14side";
  first.ShowText = true;
  first.X1 = 10.5f;
  first.FontName = "Arial";
  first.FontSize = 10;
  // Limits the note to the scenarios it lists, here one; the line below therefore has the count 1
  // in front of "Base Scenario".
  first.ShowInAllScenarios = false;
  first.AddScenario("Base Scenario");
  CAnnotation& second = notes.CreateNew();
  second.OwnerForm = 2;
  second.AnchorType = 1;
  second.AnchorObjTag = 2;
  second.ArrowAngle = 0.5f;
  // Built before the file is opened, as the two references belong to the annotations made here and
  // not to those read later.
  const std::string firstLine = first.BuildData();
  const std::string secondLine = second.BuildData();
  // The three coordinates that the test does not set are written as -9999.
  EXPECT_EQ(firstLine.rfind("1.0,1,0,0,-1,0,1,Base Scenario,0,0,10.5,-9999,-9999,-9999,2,", 0), 0u);
  // The comma of the text becomes 0x15 so that it does not split the field, while the 0x14 is
  // written as it is.
  EXPECT_NE(firstLine.find(",Arial,10,0,0,Pump house\x15 north\x14side,"), std::string::npos);
  const fs::path file = folder / "Notes.qrl";
  ASSERT_TRUE(Save(file));
  const std::string text = ReadAll(file);
  EXPECT_NE(text.find(" \r\n[ANNOTATIONS]\r\nNumberOfAnnotations =2\r\nAnnotation 1 =" + firstLine + "\r\n"),
            std::string::npos);

  ASSERT_EQ(Open(file), 0);
  ASSERT_EQ(notes.NumAnnotations(), 2);
  EXPECT_EQ(notes.Annotation(1)->Text, "Pump house, north\x14side");
  EXPECT_TRUE(notes.Annotation(1)->IsAnnotationInScenario(1, "Base Scenario"));
  // The whole scenario path counts: a child of the listed scenario does not show the note.
  EXPECT_FALSE(notes.Annotation(1)->IsAnnotationInScenario(1, "Base Scenario/Other"));
  EXPECT_FALSE(notes.Annotation(2)->IsAnnotationInScenario(1, "Base Scenario"));  // a Visual Report note
  EXPECT_EQ(notes.Annotation(1)->BuildData(), firstLine);
  EXPECT_EQ(notes.Annotation(2)->BuildData(), secondLine);

  // A count beyond the lines, and a scenario count beyond the fields of a line, read what there is.
  std::string damaged = text;
  // The first edit claims 900 annotations where two lines stand; the second claims 30000 scenarios
  // in a line that names one.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"NumberOfAnnotations =2", "NumberOfAnnotations =900"},
                                 {"Annotation 1 =1.0,1,0,0,-1,0,1,", "Annotation 1 =1.0,1,0,0,-1,0,30000,"}}) {
    damaged.replace(damaged.find(from), from.size(), to);
  }
  WriteAll(file, damaged);
  Messages().clear();
  ASSERT_EQ(Open(file), 0);
  EXPECT_EQ(notes.NumAnnotations(), 2);
  // However large the count in the file, the number of scenarios read stays within 60.
  EXPECT_LE(notes.Annotation(1)->NumScenariosShown(), 60);

  // Missing entries are skipped, the ones after them still read, and the message names the key
  // as the file spells it.
  std::string gaps = text;
  // After these edits the count is 3 but only entry 3 exists, holding what was the first note. The
  // reader has to go on past the missing entries 1 and 2 to reach it.
  const std::string secondEntry = "Annotation 2 =" + secondLine + "\r\n";
  gaps.erase(gaps.find(secondEntry), secondEntry.size());
  gaps.replace(gaps.find("NumberOfAnnotations =2"), 22, "NumberOfAnnotations =3");
  gaps.replace(gaps.find("Annotation 1 ="), 14, "Annotation 3 =");
  WriteAll(file, gaps);
  Messages().clear();
  ASSERT_EQ(Open(file), 0);
  ASSERT_EQ(notes.NumAnnotations(), 1);
  EXPECT_EQ(notes.Annotation(1)->Text, "Pump house, north\x14side");
  // Two entries are missing, yet one message box is shown, and it names entry 2.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("Can't find variable name Annotation 2"), std::string::npos);
}

TEST_F(ModelFileTest, AMissingPreferenceHeadingIsReportedOnce) {
  BuildModel();
  const fs::path file = folder / "NoToolbox.qrl";
  ASSERT_TRUE(Save(file));
  std::string text = ReadAll(file);
  const std::string heading = "[TOOLBOX PREFERENCES]\r\n";
  ASSERT_NE(text.find(heading), std::string::npos);
  // Only the heading goes; the lines that stood below it stay in the file.
  WriteAll(file, text.erase(text.find(heading), heading.size()));
  Messages().clear();
  // The missing heading is reported but the model still opens with all of its pipes.
  ASSERT_EQ(Open(file), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("Can't find [TOOLBOX PREFERENCES] heading."), std::string::npos);
  EXPECT_EQ(GLOBAL::NumPipes, 3);
}

TEST_F(ModelFileTest, EveryJunctionTypeTravelsThroughTheFile) {
  BuildModel();
  // Types that are not offered are left out, so the number of junctions is taken from the call and
  // not assumed.
  const std::int16_t place = AddEveryJunctionType();
  const fs::path first = folder / "Types.qrl";
  ASSERT_TRUE(Save(first));
  const std::string original = ReadAll(first);
  ASSERT_EQ(Open(first), 0);
  ASSERT_EQ(GLOBAL::NumJcts, place);
  // Places 1 and 2 are "Supply" and "Booster" from BuildModel, which do not follow the "Type"
  // naming.
  for (std::int16_t i = 3; i <= place; ++i) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(i)];
    EXPECT_EQ(jct.Name(), "Type " + std::to_string(jct.JctType));
    EXPECT_EQ(jct.Number(), 100 + jct.JctType);
    // A junction's type and its index within that type must lead back to the same object, for
    // these lists are rebuilt on opening.
    EXPECT_EQ(GLOBAL::JctTypeLists[static_cast<std::size_t>(jct.JctType)][static_cast<std::size_t>(jct.JctTypeIndex)],
              &jct);
  }
  const fs::path second = folder / "Types2.qrl";
  ASSERT_TRUE(Save(second));
  EXPECT_EQ(ReadAll(second), original);
}

// The icon size of a junction line is a code (-1 to 5) read as a number: a value that is no code
// (huge, negative, fractional) gives the icon the preference size and an empty
// size in the junction's details, for every junction type opened from a file.
TEST_F(ModelFileTest, JunctionIconSizesThatAreNoCodeTakeThePreferenceSize) {
  // The values test different limits: 3E+9 is too large for 32 bits, 32768 is the first value too
  // large for 16 signed bits, 2.5 is between two codes, and 6 and -2 are just outside the range -1
  // to 5.
  const std::vector<std::string> hostile = {"3E+9", "-3E+9", "1E+38", "-1E+38", "2.5", "6", "-2", "32768"};
  const std::int16_t place = AddEveryJunctionType();
  const fs::path file = folder / "Icons.qrl";
  ASSERT_TRUE(Save(file));
  std::string text = ReadAll(file);
  std::size_t at = text.find("NumberOfJunctions=");
  ASSERT_NE(at, std::string::npos);
  // Steps over the line end, so that the position is at the start of the first junction line.
  at = text.find("\r\n", at) + 2;
  for (std::int16_t n = 0; n < place; ++n) {
    const std::size_t end = text.find("\r\n", at);
    std::vector<std::string> fields;
    // Splits the line at its commas. The last field has no comma behind it and ends at the line
    // end. The condition includes the end itself, so a line closing with a comma still yields its
    // empty last field.
    for (std::size_t from = at; from <= end;) {
      const std::size_t comma = std::min(text.find(',', from), end);
      fields.push_back(text.substr(from, comma - from));
      from = comma + 1;
    }
    // Field 5 holds a number by which the size field is moved along: with 0 there it is field 8,
    // with 2 it is field 10. A line with too few fields throws here, so no other field is
    // overwritten.
    const std::size_t size = 8 + static_cast<std::size_t>(std::stoi(fields.at(5)));
    // The eight values are used in turn: the ninth junction line gets the first one again, and the
    // check below computes the same index from i - 1.
    fields.at(size) = hostile[static_cast<std::size_t>(n) % hostile.size()];
    std::string line = fields[0];
    for (std::size_t f = 1; f < fields.size(); ++f) line += "," + fields[f];
    text.replace(at, end - at, line);
    // The new value may be longer or shorter than the old one, so the step uses the length of the
    // new line plus its line end.
    at += line.size() + 2;
  }
  WriteAll(file, text);

  ASSERT_EQ(Open(file), 0);
  ASSERT_EQ(GLOBAL::NumJcts, place);
  // The preference is a percentage of the toolbox image's rounded width: a width of 32 with a size
  // of 50 would give 16.
  const float preference = std::round(JunctionModel::Host().ToolboxImageWidth()) * 0.01f *
                           static_cast<float>(COMPDATA::WorkspacePrefs.JunctionSize);
  for (std::int16_t i = 1; i <= place; ++i) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(i)];
    const std::string value = hostile[static_cast<std::size_t>(i - 1) % hostile.size()];
    EXPECT_EQ(jct.JctIconSize(), preference) << value << " in a line of type " << jct.JctType;
    // The centre is derived from the icon, so a value such as 1E+38 must not turn it into infinity
    // or a non-number.
    EXPECT_TRUE(std::isfinite(jct.ImageCenterX()) && std::isfinite(jct.ImageCenterY())) << value;
    const std::vector<std::string> details = jct.FillPopUp(2);
    // The whole entry has to match, so nothing may follow the equals sign.
    EXPECT_NE(std::find(details.begin(), details.end(), "Junction Size = "), details.end()) << value;
  }
}

TEST_F(ModelFileTest, AFailedWriteLeavesThePreviousFileAsItWas) {
  BuildModel();
  const fs::path path = folder / "Pump.qrl";
  ASSERT_TRUE(Save(path));
  const std::string before = ReadAll(path);
  GLOBAL::PipeList[1]->SetName("Changed");
  // Set to false so that the check after the save shows that a failed write does not mark the
  // model as saved.
  GLOBAL::DataSaved = false;
  // Without backups the temporary file is the only obstacle in this save.
  COMPDATA::GeneralPrefs.NumberOfBackups = 0;
  fs::create_directory(folder / "Pump.qrl.saving");  // the temporary file cannot be made
  Messages().clear();
  EXPECT_FALSE(Save(path));
  // The new content is built in the ".saving" file, so the model file itself is not touched when
  // that step fails.
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_FALSE(GLOBAL::DataSaved);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("The following error has occurred during file save to disk:", 0), 0u);
}

TEST_F(ModelFileTest, NumberedBackupsKeepTheNewestUnderTheHighestNumber) {
  struct Case {
    const char* name;
    std::vector<int> present;       // backups there before the save
    std::vector<std::string> after; // contents of backups 1..3 after it ("" missing)
  };
  // In "Gap" number 2 is free and takes the old file. In "Full" there is no free number: the
  // oldest, b1, is dropped, b2 and b3 move down by one and the old file becomes number 3. In
  // "None" the numbering starts at 1.
  const Case cases[] = {
      {"Gap", {1, 3}, {"b1", "old", "b3"}},
      {"Full", {1, 2, 3}, {"b2", "b3", "old"}},
      {"None", {}, {"old", "", ""}},
  };
  COMPDATA::GeneralPrefs.NumberOfBackups = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = folder / c.name;
    fs::create_directories(dir);
    // The extension in capitals is taken off as well; the backups are "Pump.001" and so on.
    const fs::path model = dir / "Pump.QRL";
    // This is the file that the save replaces, so its content is what must turn up in the new
    // backup.
    WriteAll(model, "old");
    for (int n : c.present) WriteAll(dir / ("Pump." + std::string("00") + std::to_string(n)), "b" + std::to_string(n));
    ASSERT_TRUE(Save(model));
    for (int n = 1; n <= 3; ++n) {
      const fs::path backup = dir / ("Pump.00" + std::to_string(n));
      // A backup that does not exist reads as an empty string, which is how the table marks it.
      EXPECT_EQ(fs::exists(backup) ? ReadAll(backup) : std::string(), c.after[static_cast<std::size_t>(n - 1)]) << n;
    }
  }
  // Only the model extension is dropped, so ".tsd" stays in the name. Numbers are padded to three
  // digits, and a longer one such as 1000 is written in full.
  EXPECT_EQ(IOFILES::ModelBackupName("/m/Model.tsd", 1), "/m/Model.tsd.001");
  EXPECT_EQ(IOFILES::ModelBackupName("/m/Model.qrl", 1000), "/m/Model.1000");
}

TEST_F(ModelFileTest, DamagedFilesAreRefusedAndLeaveANewUntitledModel) {
  BuildModel();
  const fs::path good = folder / "Good.qrl";
  ASSERT_TRUE(Save(good));
  const std::string text = ReadAll(good);
  const std::size_t pipes = text.find("[PIPES -- SCENARIO #1");
  // 18 is the length of the count line with its line end, so this is the start of the first pipe's
  // line.
  const std::size_t firstPipe = text.find("NumberOfPipes= 3\r\n", pipes) + 18;
  struct Case {
    const char* name;
    std::string content;
    const char* step;
  };
  std::string nonNumeric = text;
  // The line begins with the pipe's number, 10, which becomes "x0".
  nonNumeric.replace(firstPipe, 2, "x0");
  std::string badCount = text;
  badCount.replace(text.find("NumberOfPipes= 3"), 16, "NumberOfPipes= three");
  std::string missing = text;
  // Replacing five characters by six turns the heading into "[PIPEZS -- ", which the search for
  // the section no longer matches.
  missing.replace(pipes, 5, "[PIPEZ");
  // A file cut short is refused at its missing "[REFERENCE]" heading, before the pipes matter. The
  // second case adds that heading again, so the reader gets as far as the broken pipe line. The
  // binary text is given its length because it contains zero bytes, which would otherwise end the
  // string.
  const Case cases[] = {
      {"Truncated", text.substr(0, firstPipe + 40), "Reference Data"},
      {"Truncated in the pipes", text.substr(0, firstPipe + 40) + "\r\n[REFERENCE]\r\n", "Pipe Data"},
      {"Missing section", missing, "Reading Scenario #1 -- Can't find [PIPES -- SCENARIO #1 -- "},
      {"Non-numeric number", nonNumeric, "Pipe Data"},
      {"Non-numeric count", badCount, "Pipe Data"},
      {"Wrong first line", "MY NOTES\r\n" + text, "Input file is not an VUD Rurevuv input file."},
      {"Binary", std::string("\x7f\x45\x4c\x46\x02\x01\x01\0\0\xff\xfe", 11), "Input file is not an"},
      {"Empty", "", "Input file is not an"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path bad = folder / "Bad.qrl";
    WriteAll(bad, c.content);
    // A full model is live before each attempt, so the zero counts below show that it was really
    // cleared.
    BuildModel();
    Messages().clear();
    EXPECT_EQ(Open(bad), -1);
    ASSERT_FALSE(Messages().empty());
    // The last message is the one that names the step at which reading stopped.
    EXPECT_NE(Messages().back().find(c.step), std::string::npos) << Messages().back();
    EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
    EXPECT_EQ(GLOBAL::NumPipes, 0);
    EXPECT_EQ(GLOBAL::NumJcts, 0);
    EXPECT_EQ(COMPDATA::RawDataManager().NumRawDataSets(), 0);
    // Refusing a file must not change it on disk.
    EXPECT_EQ(ReadAll(bad), c.content);
  }
  Messages().clear();
  EXPECT_EQ(Open(folder / "Missing.qrl"), -1);
  // Trying to open a file that does not exist must not leave an empty one behind.
  EXPECT_FALSE(fs::exists(folder / "Missing.qrl"));
}

TEST_F(ModelFileTest, FirstLineIdentifiesProductAndVersion) {
  struct Case {
    const char* line;
    int answer;         // to a question
    bool accepted;
    const char* message;  // start of the message shown, "" none
  };
  // The first line is compared without regard to capitals. A later version asks a question, and
  // there 6 (yes) opens the file and 7 (no) refuses it; the other messages are notices whose
  // answer does not matter.
  const Case cases[] = {
      {"vud rurevuv version 7.0 input file", 1, true, ""},
      {"VUD RUREVUV VERSION 3.0 INPUT FILE", 1, false, "VUD Rurevuv Version 3.0 input files must be converted"},
      {"VUD RUREVUV VERSION 2.5 INPUT FILE", 1, false, "Cannot open VUD Rurevuv Version 2.5 input file."},
      {"VUD RUREVUV VERSION 8.0 INPUT FILE", 7, false, "Input file is from a later version of VUD Rurevuv than 7.0"},
      {"VUD RUREVUV VERSION 8.0 INPUT FILE", 6, true, "Input file is from a later version"},
      {"VUD RUREVUV SUPERFILE VERSION 7.0", 1, false, "Input file is a Superfile."},
      {"VUD VOZIDI VERSION 2.0 INPUT FILE", 1, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    READMOD::KeywordFile file;
    file.LoadText(std::string(c.line) + "\r\n\r\n[APPLICATION]\r\n");
    Messages().clear();
    g_answer = c.answer;
    bool foreign = false;
    std::int32_t product = 0;
    float version = 0;
    std::int16_t result = 0;
    EXPECT_EQ(DIALOG::IdentifyModelFile(file, foreign, product, version, result), c.accepted);
    // The return value and the result code have to agree: accepted goes with 0, refused with -1.
    EXPECT_EQ(result, c.accepted ? 0 : -1);
    if (*c.message == '\0') {
      EXPECT_TRUE(Messages().empty());
    } else {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0].rfind(c.message, 0), 0u) << Messages()[0];
    }
  }
}

TEST_F(ModelFileTest, ScenarioBlockReadsNotesWithCommasAndSkipsMissingKeys) {
  READMOD::KeywordFile file;
  // The literal is split after 0x15 because the "f" of "flow" would otherwise be read as a further
  // hexadecimal digit.
  file.LoadText(
      "[SCENARIO MANAGER]\r\nNumber of Scenarios= 2\r\nScenario #1= Base Scenario,,0,,0,0\r\n"
      "Scenario #2= High\x15" "flow,Base Scenario,10,Trip, pump,0,-1\r\nStarting Scenario = 2\r\n");
  // The section has to be loaded first: the manager is given no file and reads the lines loaded
  // here.
  ASSERT_GT(READMOD::LoadSection(file, "[SCENARIO MANAGER]"), 0);
  CScenarioManager manager;
  // Starts with some text so that the empty message afterwards is known to be set by the read.
  std::string message = "x";
  manager.ScenarioManagerRead(11, 7.0f, false, message);
  EXPECT_EQ(message, "");
  ASSERT_EQ(manager.NumScenarios(), 2);
  EXPECT_EQ(manager.Scenario(2)->Name, "High,flow");
  // The notes contain a plain comma, so the line has one field more than usual. The two fields at
  // its end, 0 and -1, are still recognised, and what lies between belongs to the notes.
  EXPECT_EQ(manager.Scenario(2)->Notes, "Trip, pump");
  EXPECT_EQ(manager.Scenario(2)->IncludeInBatchFile, -1);
  EXPECT_EQ(manager.Scenario(2)->FullPath(), "Base Scenario/High,flow");
  // The text has no cost-link line at all; the scenario gets "None" and no message is given.
  EXPECT_EQ(manager.Scenario(1)->KBaseOutputFileName, "None");
  EXPECT_EQ(manager.InitialScenarioNum, 2);
}

// A model copied under a new name with its cost-link files renamed after it: the scenario lines
// still name the old model's files, and each scenario takes the file of its number under the new
// name when there is one, else none.
TEST_F(ModelFileTest, CostLinkFilesFollowAModelSavedUnderAnotherName) {
  // The paths are global and are put back at the end of the test.
  const std::string savedPath = GLOBAL::ModelFilePath, savedName = GLOBAL::ModelFileName;
  GLOBAL::ModelFilePath = (folder / "Copy.qrl").string();
  GLOBAL::ModelFileName = "Copy.qrl";
  // Only these two files exist. "Plant_3.kbc" leads to "Copy_3.kbc" by its number, while
  // "Plant_4.kbc" has no counterpart under the new name.
  WriteAll(folder / "Copy_3.kbc", "link");
  WriteAll(folder / "Kept_7.kbc", "link");
  READMOD::KeywordFile file;
  file.LoadText(
      "[SCENARIO MANAGER]\r\nNumber of Scenarios= 4\r\nScenario #1= Base Scenario,,0,,0,0\r\n"
      "Scenario #2= A,Base Scenario,0,,0,0\r\nScenario #3= B,Base Scenario,0,,0,0\r\n"
      "Scenario #4= C,Base Scenario,0,,0,0\r\nKBasefile #1= Plant_3.kbc\r\nKBasefile #2= Plant_4.kbc\r\n"
      "KBasefile #3= Kept_7.kbc\r\n");
  ASSERT_GT(READMOD::LoadSection(file, "[SCENARIO MANAGER]"), 0);
  CScenarioManager manager;
  std::string message;
  manager.ScenarioManagerRead(11, 7.0f, false, message);
  ASSERT_EQ(manager.NumScenarios(), 4);
  EXPECT_EQ(manager.Scenario(1)->KBaseOutputFileName, "Copy_3.kbc");  // renamed with the model
  EXPECT_EQ(manager.Scenario(2)->KBaseOutputFileName, "None");        // no file of either name
  EXPECT_EQ(manager.Scenario(3)->KBaseOutputFileName, "Kept_7.kbc");  // its file is there
  EXPECT_EQ(manager.Scenario(4)->KBaseOutputFileName, "None");        // no line
  GLOBAL::ModelFilePath = savedPath;
  GLOBAL::ModelFileName = savedName;
}

TEST_F(ModelFileTest, SaveAsNamesTheModelAfterTheChosenFileWithoutABackup) {
  BuildModel();
  const fs::path path = folder / "Chosen.qrl";
  WriteAll(path, "previous");
  // Backups are switched on, so the absence of "Chosen.001" below comes from Save As and not from
  // the preference.
  COMPDATA::GeneralPrefs.NumberOfBackups = 2;
  ui::test::Harness h;
  // The dialog's answer has to be queued before the call that opens it.
  h.onFileDialog(ui::FileDialogKind::Save).returns(path.string());
  std::int16_t result = 0;
  DIALOG::SaveModel(result);  // an untitled model goes through Save As
  h.verifyAllConsumed();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(GLOBAL::ModelFileName, "Chosen.qrl");
  EXPECT_EQ(WORKMOD::MainCaption(), "VUD Rurevuv - Chosen.qrl");
  EXPECT_FALSE(fs::exists(folder / "Chosen.001"));
  // The preference still has the user's value after the save, although no backup was made.
  EXPECT_EQ(COMPDATA::GeneralPrefs.NumberOfBackups, 2);
  EXPECT_EQ(ReadAll(path).rfind("VUD RUREVUV", 0), 0u);
}

}  // namespace

namespace {

TEST_F(ModelFileTest, OutputFilesFollowTheModelToItsNewName) {
  // Everything before the underscore is replaced by the new model's name without its extension.
  EXPECT_EQ(DIALOG::RenamedOutputFile("Plant_Base.dat", "NewName.qrl"), "NewName_Base.dat");
  // Without an underscore only the first character gives way to the new name, so the rest,
  // "lantBase.dat", stays.
  EXPECT_EQ(DIALOG::RenamedOutputFile("PlantBase.dat", "NewName.qrl"), "NewNamelantBase.dat");
  // Exactly five characters, "a.dat", follow the underscore, which is just enough for it to count
  // as the separator.
  EXPECT_EQ(DIALOG::RenamedOutputFile("P_a.dat", "New.qrl"), "New_a.dat");
  EXPECT_EQ(DIALOG::RenamedOutputFile("Pa_b.d", "New.qrl"), "Newa_b.d");  // "_" with fewer than five after
}

TEST_F(ModelFileTest, MaterialCorrectionNoticeOnceForAModelUsingIt) {
  // Two of the three lines name copper tubing, in different fields, and none names stainless
  // steel. The notice must therefore come once for the model, not once for each pipe, and the
  // second call must stay silent.
  COMPDATA::ScenarioManager->Scenario(1)->SetPipeLines({"1,Line,feet", "2,Line,copper tubing", "3,copper tubing"});
  Messages().clear();
  DIALOG::WarnCopperTubingCorrection();
  DIALOG::WarnStainlessSteelCorrection();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("This model is using Copper Tubing. The database has been updated", 0), 0u);
}

}  // namespace
