// Model files of the sibling products: a hand-made file of each product's layout is read after
// the user agrees, opened on its base scenario, and may take this program's extension.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/CBookmark.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/VERSION.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/OptimizationLists.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/DIALOG_OtherProducts.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::pair<std::string, int>>& OtherAnswers() {
  static std::vector<std::pair<std::string, int>> answers;
  return answers;
}
constexpr int kFailsAtRunTime = -99;
std::vector<std::string>& OtherShown() {
  static std::vector<std::string> shown;
  return shown;
}

class OtherProducts : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    VERSION::SetVersionInfo();
    OtherShown().clear();
    OtherAnswers().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      OtherShown().push_back(text);
      for (const auto& [part, answer] : OtherAnswers()) {
        if (text.find(part) == std::string::npos) continue;
        // A run-time error while the reader waits for the answer.
        if (answer == kFailsAtRunTime) throw std::runtime_error("The box could not be shown");
        return answer;
      }
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "other";
    fs::create_directories(folder_);
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    // One pipe and one junction record in this program's own line form.
    CPipe pipe;
    pipe.PipeIndex = 1;
    pipe.UpdateTagOnly(7);
    pipe.SetName("Suction");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(40.0f, 1.0f);
    pipeLine_ = pipe.BuildData();
    GLOBAL::NumJcts = 1;
    std::int16_t type = 2, status = 0;
    COMPDATA::CreateJctFromDataString("", 1, type, 0, status);
    GLOBAL::JctList[1]->SetLoadFlagForObj(true);
    GLOBAL::JctList[1]->SetNumber(3);
    GLOBAL::JctList[1]->SetLoadFlagForObj(false);
    jctLine_ = GLOBAL::JctList[1]->BuildData(false);
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    COMPDATA::OutputControl.ConvertedModel = false;
  }
  void TearDown() override {
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }

  // A sibling product's file: the shared preference sections, two scenarios (the second saved
  // as the starting one) of full record lines, and the reference heading.
  // Extra sections go between the preferences and the scenario manager.
  fs::path WriteSample(const std::string& name, const std::string& firstLine, bool withPipes = true,
                       const std::string& extra = std::string()) {
    std::string text = firstLine + "\r\n\r\n[WORKSPACE PREFERENCES]\r\n\r\n[PARAMETER PREFERENCES]\r\n\r\n"
                       "[UNIT PREFERENCES]\r\n\r\n[Font Preferences]\r\n" + extra + "\r\n[SCENARIO MANAGER]\r\n"
                       "Number of Scenarios= 2\r\nScenario #1= Base Scenario,,0,,0,0\r\n"
                       "Scenario #2= Wet,Base Scenario,0,,0,0\r\nStarting Scenario = 2\r\n";
    for (int i = 1; i <= 2; ++i) {
      const std::string scenario = i == 1 ? "Base Scenario" : "Wet";
      text += "\r\n[JUNCTIONS -- SCENARIO #" + std::to_string(i) + " -- " + scenario +
              "]\r\nNumberOfJunctions= 1\r\n" + jctLine_ + "\r\n";
      if (withPipes) {
        text += "\r\n[PIPES -- SCENARIO #" + std::to_string(i) + " -- " + scenario + "]\r\nNumberOfPipes= 1\r\n" +
                pipeLine_ + "\r\n";
      }
    }
    text += " \r\n[REFERENCE]\r\n";
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return folder_ / name;
  }

  std::int16_t Read(const fs::path& path) {
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    GLOBAL::DataSaved = true;
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    return result;
  }

  fs::path folder_;
  std::string pipeLine_, jctLine_;
};

TEST_F(OtherProducts, QuestionNamesTheProductAndVersion) {
  EXPECT_EQ(DIALOG::OtherProductQuestion(6, 2.0f),
            "You are trying to open an Ravot 2.0 file in Rurevuv. Some data may not be able to be converted. "
            "Do you want to continue?");
  EXPECT_EQ(DIALOG::OtherProductQuestion(9, 1.5f).substr(0, 36), "You are trying to open an Kalmere 1.");
  EXPECT_EQ(DIALOG::OtherProductQuestion(16, 12.0f).substr(0, 40), "You are trying to open a Morvo 12.0 file");
}

TEST_F(OtherProducts, EachProductsFileOpensOnItsBaseScenario) {
  const struct {
    const char* name;
    const char* firstLine;
  } products[] = {{"Plant.rvt", "VUD RAVOT VERSION 2.0 INPUT FILE"},
                  {"Plant.klm", "VUD KALMERE VERSION 1.0 INPUT FILE"},
                  {"Plant.mrv", "VUD MORVO VERSION 3.0 INPUT FILE"}};
  for (const auto& p : products) {
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    OtherShown().clear();
    OtherAnswers() = {{"Do you want to continue?", 6}, {"rename the file with .QRL", 6}};
    ASSERT_EQ(Read(WriteSample(p.name, p.firstLine)), 0) << p.name;
    ASSERT_EQ(GLOBAL::NumPipes, 1) << p.name;
    EXPECT_EQ(GLOBAL::PipeList[1]->Name(), "Suction");
    ASSERT_TRUE(COMPDATA::ScenarioManager);
    EXPECT_EQ(COMPDATA::ScenarioManager->ActiveScenario(), COMPDATA::ScenarioManager->Scenario(1));
    EXPECT_TRUE(COMPDATA::OutputControl.ConvertedModel);
    // Renamed in memory only: nothing is written, and the model counts as changed.
    EXPECT_EQ(GLOBAL::ModelFileName, "Plant.qrl");
    EXPECT_EQ(fs::path(GLOBAL::ModelFilePath), folder_ / "Plant.qrl");
    EXPECT_FALSE(fs::exists(folder_ / "Plant.qrl"));
    EXPECT_FALSE(GLOBAL::DataSaved);
    // The two questions only: no start-scenario choice, no defaults notice.
    EXPECT_EQ(OtherShown().size(), 2u) << p.name;
  }
}

TEST_F(OtherProducts, DeclinedOrDamagedFilesLeaveNoModel) {
  OtherAnswers() = {{"Do you want to continue?", 7}};
  EXPECT_EQ(Read(WriteSample("Plant.rvt", "VUD RAVOT VERSION 2.0 INPUT FILE")), 1);
  EXPECT_EQ(GLOBAL::NumPipes, 0);
  ASSERT_EQ(OtherShown().size(), 1u);

  // A scenario without its pipe section fails the read and clears the model.
  OtherShown().clear();
  OtherAnswers() = {{"Do you want to continue?", 6}};
  EXPECT_EQ(Read(WriteSample("Cut.mrv", "VUD MORVO VERSION 3.0 INPUT FILE", false)), -1);
  EXPECT_EQ(GLOBAL::NumPipes, 0);
  ASSERT_EQ(OtherShown().size(), 2u);
  EXPECT_EQ(OtherShown()[1], "An error occurred reading file into VUD Rurevuv.\nReading Scenario Parameters");

  // A run-time error is reported with its description and the step, and clears the model.
  OtherShown().clear();
  OtherAnswers() = {{"Do you want to continue?", 6}, {"rename the file with .QRL", kFailsAtRunTime}};
  EXPECT_EQ(Read(WriteSample("Plant.rvt", "VUD RAVOT VERSION 2.0 INPUT FILE")), -1);
  EXPECT_EQ(GLOBAL::NumPipes, 0);
  ASSERT_EQ(OtherShown().size(), 3u);
  EXPECT_EQ(OtherShown()[2],
            "An error occurred reading file into VUD Rurevuv.\n\nThe box could not be shown\n\nReference Data");
}

// A junction line written by another product keeps its icon in that product's numbering: the
// opened junction shows the icon this program's settings give its type.
TEST_F(OtherProducts, ForeignJunctionIconsBecomeThisProgramsIconForTheType) {
  const auto withField = [](const std::string& line, std::size_t field, const std::string& value) {
    std::size_t from = 0;
    for (std::size_t k = 1; k < field; ++k) from = line.find(',', from) + 1;
    const std::size_t to = line.find(',', from);
    return line.substr(0, from) + value + line.substr(to);
  };
  const std::int16_t icon = COMPDATA::JctIconSettings[2].Icon;
  const std::string otherIcon = std::to_string(icon + 3);
  // Field 11 of a junction without pipes is its icon index; field 3 names the product.
  ASSERT_EQ(withField(jctLine_, 11, std::to_string(icon)), jctLine_);
  jctLine_ = withField(withField(jctLine_, 11, otherIcon), 3, "6");
  OtherAnswers() = {{"Do you want to continue?", 6}, {"rename the file with .QRL", 7}};
  ASSERT_EQ(Read(WriteSample("Plant.rvt", "VUD RAVOT VERSION 2.0 INPUT FILE")), 0);
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  EXPECT_EQ(GLOBAL::JctList[1]->IconIndex, icon);
}

// The sections the products share with this program's files come along; pump lists do not.
TEST_F(OtherProducts, SharedModelWideSectionsAreReadButNotPumpLists) {
  CAnnotation note;
  note.Text = "Tank farm";
  const std::string extra =
      " \r\n[BOOKMARKS]\r\nNumberOfBookmarks =1\r\nBookmark 1 =7,2\r\n"
      " \r\n[GROUPS]\r\nNumberOfGroups =1\r\nGroup 1 =Suction side,1,7,0,0,0,0,0\r\n"
      " \r\n[ANNOTATIONS]\r\nNumberOfAnnotations =1\r\nAnnotation 1 =1.0,1,0,0,-1,0,0,0,0,10,10,10,10,0,\r\n"
      " \r\n[CONTROL VALVE LISTS]\r\nNumber Control Valve Lists =1\r\nCV List 1= Trim,1\r\n   1,CV 2, 0\r\n"
      " \r\n[PUMP LISTS]\r\nNumber Pump Lists =1\r\nPump List 1= Boost,0\r\n"
      " \r\n[JUNCTION LISTS]\r\nNumber Junction Lists =1\r\nJct List 1= Misc,0\r\n";
  OtherAnswers() = {{"Do you want to continue?", 6}, {"rename the file with .QRL", 7}};
  ASSERT_EQ(Read(WriteSample("Plant.rvt", "VUD RAVOT VERSION 2.0 INPUT FILE", true, extra)), 0);
  EXPECT_EQ(OtherShown().size(), 2u) << OtherShown().back();
  ASSERT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 1);
  EXPECT_EQ(COMPDATA::Bookmarks.BookmarkTag(1), 7);
  ASSERT_EQ(COMPDATA::GroupManager.NumGroups(), 1);
  EXPECT_EQ(COMPDATA::GroupManager.Group(1)->GroupName, "Suction side");
  EXPECT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  ASSERT_EQ(Optimization::NumControlValveLists(), 1);
  EXPECT_EQ(Optimization::ControlValveLists[1].ListItemNames, (std::vector<std::string>{"CV 2"}));
  EXPECT_EQ(Optimization::NumJctLists(), 1);
  EXPECT_EQ(Optimization::NumPumpLists(), 0);
}

}  // namespace
