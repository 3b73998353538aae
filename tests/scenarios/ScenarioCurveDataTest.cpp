// Curve data in scenarios: a junction that uses a curve-data set in one scenario registers that
// scenario's reference, a copy of the scenario registers its own, a renumbered junction carries
// its own lines and its descendants' along, and a scenario saved with its children as a model of
// its own writes the references under the numbers the scenarios have in that file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctType.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

class ScenarioCurveDataTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path copy = folder / "Loop.qrl";
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                      "Pumped Loop With Valves.qrl",
                  copy);
    ASSERT_EQ(Open(copy), 0);
    base = Manager().Scenario(1)->FullPath();
  }
  void TearDown() override {
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  static std::int16_t Open(const fs::path& path) {
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    return result;
  }
  static CScenarioManager& Manager() { return *COMPDATA::ScenarioManager; }
  static std::int16_t Index(const std::string& path) { return Manager().GetScenarioIndex(path); }
  static CJctCommon& Jct(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::JctList[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no junction " << number;
    return *GLOBAL::JctList[1];
  }
  // The scenarios (by number) in which the set references the junction.
  static std::vector<std::int16_t> ReferencingScenarios(const std::string& key, std::int16_t number) {
    std::vector<std::int16_t> found;
    const CRawDataSet* set = COMPDATA::RawDataManager().RawDataSet(COMPDATA::RawDataManager().GetDataSetIndex(key));
    for (std::int16_t r = 1; set && r <= set->NumRefObjects(); ++r) {
      if (set->RefObject(r) == number) found.push_back(set->RefObjectScenarioNum(r));
    }
    return found;
  }
  // The references line of a set in a model text.
  static std::string ReferenceLine(const std::string& text, const std::string& key) {
    const std::size_t section = text.find("[RAW DATA REFERENCES]");
    if (section == std::string::npos) return std::string();
    const std::size_t at = text.find("\r\n" + key + ",", section);
    if (at == std::string::npos) return std::string();
    return text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
  }

  fs::path folder;
  std::string base;
};

TEST_F(ScenarioCurveDataTest, ReferencesFollowTheScenariosThatUseTheCurveAndASavedSubTree) {
  CRawDataManager& curves = COMPDATA::RawDataManager();
  ASSERT_GT(curves.CreateRawDataSet("RDS1"), 0);
  curves.RawDataSet(curves.GetDataSetIndex("RDS1"))->AddXYData(1.0f, 2.0f, 1, 0);
  // Only the child "Curve" has valve 3 on the curve; its child "Deeper" inherits it; the
  // sibling "Plain" does not.
  const std::string curve = base + "/Curve", deeper = curve + "/Deeper", plain = base + "/Plain";
  ASSERT_TRUE(Manager().AddScenario("Plain", base, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("Curve", base, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("Deeper", curve, "", 0, 0));
  ASSERT_EQ(Manager().LoadNewScenario(curve), "");
  Jct(3).RawDataFileName = "RDS1";
  ASSERT_EQ(Manager().LoadNewScenario(deeper), "");
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_EQ(Jct(3).RawDataFileName, "None");

  // Registered from the scenarios' own data through the junctions' host, as the model reader
  // does for a file without a references section.
  curves.ClearAllReferences(0);
  JunctionModel::Host().SetRawDataRefForScenarios(0);
  EXPECT_EQ(ReferencingScenarios("RDS1", 3), (std::vector<std::int16_t>{Index(curve), Index(deeper)}));

  // A clone of the curve's scenario uses the curve too.
  const std::int16_t clone = Manager().CloneScenario(Index(curve), base, false, "");
  ASSERT_GT(clone, 0);
  EXPECT_EQ(ReferencingScenarios("RDS1", 3), (std::vector<std::int16_t>{Index(curve), Index(deeper), clone}));

  // Saved with its child as a model of its own, "Curve" is scenario 1 and "Deeper" scenario 2
  // of the new file; the other scenarios' references are left out.
  const std::string text = DIALOG::BuildModelText(Index(curve), true);
  EXPECT_EQ(ReferenceLine(text, "RDS1"), "RDS1,1,2,1,1,3,2,1,3");
  // The whole model keeps every reference under its own numbers.
  const std::string whole = DIALOG::BuildModelText(0, false);
  EXPECT_EQ(ReferenceLine(whole, "RDS1"), "RDS1,1,3," + std::to_string(Index(curve)) + ",1,3," +
                                              std::to_string(Index(deeper)) + ",1,3," + std::to_string(clone) +
                                              ",1,3");

  // The sub-tree file opens with its references on its own scenarios.
  const fs::path sub = folder / "Curve.qrl";
  std::ofstream(sub, std::ios::binary) << text;
  ASSERT_EQ(Open(sub), 0);
  EXPECT_EQ(Manager().NumScenarios(), 2);
  EXPECT_EQ(ReferencingScenarios("RDS1", 3), (std::vector<std::int16_t>{1, 2}));
  ASSERT_EQ(Manager().LoadNewScenario("Curve/Deeper"), "");
  EXPECT_EQ(Jct(3).RawDataFileName, "RDS1");
}

// A junction renumbered in a scenario carries its own line and its descendants' lines to the new
// number, and the number register knows the new number.
TEST_F(ScenarioCurveDataTest, RenumberedJunctionCarriesItsScenarioLinesAlong) {
  const std::string child = base + "/Child", grandchild = child + "/Grandchild";
  ASSERT_TRUE(Manager().AddScenario("Child", base, "", 0, 0));
  ASSERT_TRUE(Manager().AddScenario("Grandchild", child, "", 0, 0));
  ASSERT_EQ(Manager().LoadNewScenario(grandchild), "");
  Jct(3).SetName("Throttle in the grandchild");
  ASSERT_EQ(Manager().LoadNewScenario(child), "");
  Jct(3).SetNumber(30);
  ASSERT_EQ(Manager().LoadNewScenario(grandchild), "");
  EXPECT_EQ(Jct(30).Name(), "Throttle in the grandchild");
  EXPECT_EQ(Manager().Scenario(Index(grandchild))->FindScenarioArrayIndex(1, 3), 0);
  EXPECT_GT(Manager().Scenario(Index(grandchild))->FindScenarioArrayIndex(1, 30), 0);
  ASSERT_NE(COMPDATA::JctTagRegister, nullptr);
  EXPECT_FALSE(COMPDATA::JctTagRegister->IsTagOKToUse(30));
  // The base scenario keeps its junction 3.
  ASSERT_EQ(Manager().LoadNewScenario(base), "");
  EXPECT_EQ(Jct(3).Number(), 3);
}

}  // namespace
