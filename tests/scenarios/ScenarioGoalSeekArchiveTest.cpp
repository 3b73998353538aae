// The goal-seek results a scenario keeps: a goal-seek run from the main window stores the final
// value of each applied variable and goal with the scenario's results; the model saved and
// opened again keeps those lines (and saves to the same bytes again) and which variables and
// goals are applied, and the stored value goes back into the variable and its pump. Which
// variables and goals a scenario applies follows the scenario.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/CvrkManager.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

class ScenarioGoalSeekArchiveTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    COMPDATA::SolutionControl = SolutionControlData{};
    model = folder / "Loop.qrl";
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                      "Pumped Loop With Valves.qrl",
                  model);
    Open();
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    GLOBAL::VrkManager.ClearAllData();
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }
  void Open() {
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_GT(GLOBAL::NumJcts, 0);
  }
  void Run() {
    h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
  }
  static CJctCommon& Jct(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::JctList[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no junction " << number;
    return *GLOBAL::JctList[1];
  }
  // Every junction complete, as its property window leaves it: stored results are shown only for
  // a model defined throughout.
  static void MarkDefined() {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) GLOBAL::JctList[static_cast<std::size_t>(j)]->Defined = true;
  }
  static std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder, model;
};

TEST_F(ScenarioGoalSeekArchiveTest, FinalValuesAreStoredSavedAndGivenBackToTheVariable) {
  MarkDefined();
  // An ordinary run gives the throttle valve's pressure; the goal asks for 5 psi less of it,
  // reached by the pump's speed.
  Run();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double target = Jct(3).OutputPressureStag - 5.0;
  main->vrkAccess = 1;
  CvrkManager& vrk = GLOBAL::VrkManager;
  const std::int16_t v = vrk.AddVariable(2, 0);
  ASSERT_GT(v, 0);
  vrk.VariableObj(v)->ObjectType = 17;
  const std::int32_t variableId = vrk.VariableObj(v)->VariableID;
  CvrkGoal& goal = *vrk.GoalObj(vrk.AddGoal());
  goal.GoalID = vrk.GetNextGoalIDToUse();
  goal.ObjectType = 8;
  goal.Object1Tag = "3";
  goal.ParameterType = 2;  // stagnation pressure at the inlet
  goal.Object1Location = 1;
  goal.GoalValue = static_cast<float>(target);
  goal.GoalValueUnits = "psia";
  goal.Apply = true;
  // File > Open below clears the goals: only the number is kept.
  const std::int32_t goalId = goal.GoalID;
  Run();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_NEAR(Jct(3).OutputPressureStag, target, 0.01 * target);
  const float speed = Jct(2).TypedSlot<CJctPump>(17)->SpeedSolver;
  EXPECT_LT(speed, 1.0f);

  // The scenario stores the variable's final speed and the goal with its results.
  CScenario& base = *COMPDATA::ScenarioManager->ActiveScenario();
  ASSERT_EQ(base.VRKVariableArchiveLines.size(), 2u);
  ASSERT_EQ(base.VRKGoalArchiveLines.size(), 2u);
  EXPECT_EQ(base.VRKVariableArchiveLines[1].rfind(std::to_string(variableId) + ",", 0), 0u);
  EXPECT_NEAR(vrk.VariableObj(v)->VariableValueSolver(), speed, 1e-4);
  const std::vector<std::string> variableLines = base.VRKVariableArchiveLines, goalLines = base.VRKGoalArchiveLines;

  main->Dispatch(1004);  // File Save
  h.verifyAllConsumed();
  const std::string saved = FileText(model);
  EXPECT_NE(saved.find("[VRK VARIABLE ARCHIVE DATA -- SCENARIO #1"), std::string::npos);

  Open();
  EXPECT_EQ(COMPDATA::ScenarioManager->ActiveScenario()->VRKVariableArchiveLines, variableLines);
  EXPECT_EQ(COMPDATA::ScenarioManager->ActiveScenario()->VRKGoalArchiveLines, goalLines);
  // Saved again, and again after opening that file, the model is the same bytes.
  MarkDefined();
  main->Dispatch(1004);
  h.verifyAllConsumed();
  const std::string again = FileText(model);
  const std::size_t archives = saved.find("[VRK VARIABLE ARCHIVE DATA");
  ASSERT_NE(archives, std::string::npos);
  EXPECT_EQ(again.substr(again.find("[VRK VARIABLE ARCHIVE DATA")), saved.substr(archives));
  Open();
  MarkDefined();
  main->Dispatch(1004);
  h.verifyAllConsumed();
  EXPECT_EQ(FileText(model), again);
  CScenario& reopened = *COMPDATA::ScenarioManager->ActiveScenario();

  // Which variables and goals the scenario applies is kept in the file: the reopened variable
  // and its pump take the stored speed back.
  ASSERT_EQ(vrk.NumVariables(), 1);
  ASSERT_EQ(vrk.NumGoals(), 1);
  EXPECT_TRUE(vrk.VariableObj(1)->Apply);
  EXPECT_TRUE(vrk.GoalObj(1)->Apply);
  EXPECT_EQ(reopened.VRKVaraiblesApplied, std::vector<std::int32_t>{variableId});
  EXPECT_EQ(reopened.VRKGoalsApplied, std::vector<std::int32_t>{goalId});
  reopened.UnarchiveVRKData(1);
  EXPECT_NEAR(vrk.VariableObj(1)->VariableValueSolver(), speed, 1e-4);
  EXPECT_NEAR(Jct(2).TypedSlot<CJctPump>(17)->SpeedSolver, speed, 1e-4);
}

// A child scenario applies its own variables; switching back and forth keeps each scenario's.
TEST_F(ScenarioGoalSeekArchiveTest, EachScenarioKeepsItsAppliedVariablesWhileTheModelIsOpen) {
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  const std::string base = m.Scenario(1)->FullPath(), child = base + "/Seek";
  CvrkManager& vrk = GLOBAL::VrkManager;
  const std::int16_t v = vrk.AddVariable(2, 0);
  const std::int32_t id = vrk.VariableObj(v)->VariableID;
  vrk.VariableObj(v)->Apply = false;
  ASSERT_TRUE(m.AddScenario("Seek", base, "", 0, 0));
  ASSERT_EQ(m.LoadNewScenario(child), "");
  EXPECT_FALSE(vrk.VariableObj(v)->Apply);
  vrk.VariableObj(v)->Apply = true;
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(m.LoadNewScenario(base), "");
    EXPECT_FALSE(vrk.VariableObj(v)->Apply);
    ASSERT_EQ(m.LoadNewScenario(child), "");
    EXPECT_TRUE(vrk.VariableObj(v)->Apply);
  }
  EXPECT_EQ(m.Scenario(m.GetScenarioIndex(child))->VRKVaraiblesApplied, std::vector<std::int32_t>{id});
  // Taken back from the parent, the child applies nothing again.
  m.ActiveScenario()->SetVRKSameAsParent(1);
  EXPECT_FALSE(vrk.VariableObj(v)->Apply);
}

}  // namespace
