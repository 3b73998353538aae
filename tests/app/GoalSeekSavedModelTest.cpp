// A goal-seek model saved by the program with its results: the shipped pumped loop with the
// pump's speed as the variable and a flow in pipe 1 of 90 % of the plain run's as the goal, set
// in the Goal Seek and Control Manager and run. Opened again, it applies the same variable and
// goal and shows the values the search reached without a run; run again, saved and reopened, it
// shows them once more.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/CvrkManager.h"
#include "output/windows/InputForm.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/optimization/VRKForm.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class GoalSeekSavedModelTest : public RunningProgramFixture {
 protected:
  GoalSeekSavedModelTest() : RunningProgramFixture("goal-seek-saved") {}
  void TearDown() override {
    RunningProgramFixture::TearDown();
    GLOBAL::VrkManager.ClearAllData();
  }
  void Open(const fs::path& path) {
    h.onFileDialog(ui::OpenDialog).returns(path.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_GT(GLOBAL::NumPipes, 0);
  }
  // A grid's cells, row by row.
  static std::vector<std::vector<std::string>> Cells(const ui::FlexGrid& g) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < g.rows(); ++r) {
      rows.emplace_back();
      for (int c = 0; c < g.cols(); ++c) rows.back().push_back(g.textMatrix(r, c));
    }
    return rows;
  }
  // The goal-seek tables of the Output window, row by row.
  std::vector<std::vector<std::string>> SearchResults() const {
    EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
    const OutputForm* out = main->OutputWindow();
    if (out == nullptr) {
      ADD_FAILURE() << "no Output window";
      return {};
    }
    std::vector<std::vector<std::string>> rows = Cells(out->GRD_VRKVariables);
    for (auto& row : Cells(out->GRD_VRKGoals)) rows.push_back(std::move(row));
    return rows;
  }
  // View > Goal Seek and Control Manager: the variable and the goal are ticked as applied.
  void ExpectAppliedInTheManager() {
    h.onModal<VRKForm>([](VRKForm& f, User& u) {
      ASSERT_EQ(f.GRD_Variables.rows(), 2);
      EXPECT_EQ(f.GRD_Variables.cellChecked(1, VRKForm::kVApply), ui::CheckChecked);
      EXPECT_EQ(f.GRD_Variables.textMatrix(1, VRKForm::kVParameter), "Speed");
      ASSERT_EQ(f.GRD_Goals.rows(), 2);
      EXPECT_EQ(f.GRD_Goals.cellChecked(1, VRKForm::kGApply), ui::CheckChecked);
      EXPECT_EQ(f.GRD_Goals.textMatrix(1, VRKForm::kGValue), "346");
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(1226);
    h.verifyAllConsumed();
  }
};

// The table columns: the variable's junction, parameter and value; the goal's parameter, the
// value asked for and the value reached.
constexpr int kVariableParameter = 3, kVariableValue = 4, kGoalParameter = 5, kGoalAsked = 6, kGoalReached = 7;

TEST_F(GoalSeekSavedModelTest, AppliedVariablesGoalsAndTheirValuesComeBackFromTheFile) {
  const fs::path model = scratch / "Goal Seek Loop.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Goal Seek Loop.qrl", model,
                fs::copy_options::overwrite_existing);
  Open(model);
  EXPECT_EQ(main->vrkAccess, 1);
  ExpectAppliedInTheManager();
  // Shown without a run: the pump's speed the search found and the flow it reached.
  const std::vector<std::vector<std::string>> stored = SearchResults();
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(stored[1][kVariableParameter], "Speed");
  EXPECT_EQ(stored[1][kVariableValue], "89.77");
  EXPECT_EQ(stored[3][kGoalParameter], "Volumetric Flow Rate");
  EXPECT_EQ(stored[3][kGoalAsked], "346");
  EXPECT_EQ(stored[3][kGoalReached], "346.0");

  // Run again, the search lands where it did; saved and opened again, the same.
  // The search's values are the objective it lowers, not a cost, in boxes marked as in use.
  h.onModal<IterateForm>([](IterateForm& f, User& u) {
    EXPECT_EQ(f.LBL_BestCostHeader.caption(), "Best (Lowest)");
    EXPECT_EQ(f.LBL_CostHeader.caption(), "Current");
    for (const ui::TextBox* box : {&f.TXT_Opt_Iter, &f.TXT_Cost, &f.TXT_BestCost}) {
      EXPECT_EQ(box->backColor(), ui::Rgb(0, 255, 255)) << box->name();
      EXPECT_FALSE(box->text().empty()) << box->name();
    }
    u.click(f.BTN_ViewOutput);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  // The search reaches the goal again; the speed it lands on is the stored one within a tenth of
  // a percent, as the solutions it compares are settled to their own tolerances.
  std::vector<std::vector<std::string>> rerun = SearchResults();
  ASSERT_EQ(rerun.size(), 4u);
  ASSERT_EQ(rerun[1].size(), stored[1].size());
  EXPECT_NEAR(std::stod(rerun[1][kVariableValue]), std::stod(stored[1][kVariableValue]), 0.1);
  rerun[1][kVariableValue] = stored[1][kVariableValue];
  EXPECT_EQ(rerun, stored);
  main->Dispatch(1004);
  h.verifyAllConsumed();
  Open(model);
  EXPECT_EQ(main->vrkAccess, 1);
  const std::vector<std::vector<std::string>> reopened = SearchResults();
  ASSERT_EQ(reopened.size(), 4u);
  EXPECT_NEAR(std::stod(reopened[1][kVariableValue]), std::stod(stored[1][kVariableValue]), 0.1);
  EXPECT_EQ(reopened[3], stored[3]);
  ExpectAppliedInTheManager();
}

// The pump speed the search found, read back with the stored results, is taken into the pump's
// solver data at once: no junction is left marked for an update by a design.
TEST_F(GoalSeekSavedModelTest, AStoredVariableValueReadBackIsTakenIntoItsJunction) {
  const fs::path model = scratch / "Goal Seek Loop.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Goal Seek Loop.qrl", model,
                fs::copy_options::overwrite_existing);
  Open(model);
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  int pumps = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (jct.JctType != 17) continue;
    ++pumps;
    EXPECT_FALSE(jct.VRKDesignVariableDirty) << jct.Name();
  }
  EXPECT_EQ(pumps, 1);
}

// A goal left naming a pipe the model no longer has is dropped when a run starts.
TEST_F(GoalSeekSavedModelTest, ARunDropsGoalsOnPipesTheModelNoLongerHas) {
  std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Goal Seek Loop.qrl", std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  const std::string goals = "Number of Goals=1\r\nGoal #1= 1,0,0,1,None,0,0,0,2,346,gal/min,None,1\r\nNext Goal ID=2\r\n";
  ASSERT_NE(text.find(goals), std::string::npos);
  text.replace(text.find(goals), goals.size(),
               "Number of Goals=2\r\nGoal #1= 1,0,0,1,None,0,0,0,2,346,gal/min,None,1\r\n"
               "Goal #2= 2,0,0,99,None,0,0,0,2,100,gal/min,None,0\r\nNext Goal ID=3\r\n");
  const fs::path model = scratch / "Goal Seek Loop.qrl";
  std::ofstream(model, std::ios::binary) << text;
  Open(model);
  ASSERT_EQ(GLOBAL::VrkManager.NumGoals(), 2);
  h.onModal<IterateForm>([](IterateForm& f, User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  ASSERT_EQ(GLOBAL::VrkManager.NumGoals(), 1);
  EXPECT_EQ(GLOBAL::VrkManager.GoalObj(1)->Object1Tag, "1");
}

// Stored search results whose variable is a valve's elevation, read back when the model opens:
// the valve stands at the stored elevation in feet for the solver, and the elevation the user
// entered (in meters) stays as entered.
TEST_F(GoalSeekSavedModelTest, StoredValveElevationLeavesTheEnteredElevationAlone) {
  std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Goal Seek Loop.qrl", std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  // The throttle valve (junction 3) entered at 0 meters, its elevation the variable, 50 ft stored.
  replace("8,3,11,2,Throttle Valve,2,2,-3,5040,720,-1,0,1,-1,0,0,1E+31,feet,",
          "8,3,11,2,Throttle Valve,2,2,-3,5040,720,-1,0,1,-1,0,0,1E+31,meters,");
  replace("Variable #1= 1,17,2,0,0,0,-9E+29", "Variable #1= 1,8,3,1,0,0,-9E+29");
  replace("NumberOfArchiveVariables= 1\r\n1,0.8977311\r\n", "NumberOfArchiveVariables= 1\r\n1,50\r\n");
  const fs::path model = scratch / "Goal Seek Loop.qrl";
  std::ofstream(model, std::ios::binary) << text;
  Open(model);
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  const CJctCommon* valve = nullptr;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
    if (GLOBAL::JctList[static_cast<std::size_t>(j)]->Number() == 3) valve = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
  ASSERT_NE(valve, nullptr);
  EXPECT_EQ(valve->ElevationUnits(), "meters");
  EXPECT_EQ(valve->Elevation(), 0.0f);
  EXPECT_NEAR(valve->JctElevation(1), 50.0f, 1e-4f);
}

// Edit > Transfer Results to Initial Guesses after a run: "VRK Variable Data Only" clears the
// results and makes the speed the search found the pump's own speed, which the file keeps.
TEST_F(GoalSeekSavedModelTest, TransferredVariableDataBecomesThePumpsSpeed) {
  const fs::path model = scratch / "Goal Seek Loop.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Goal Seek Loop.qrl", model,
                fs::copy_options::overwrite_existing);
  Open(model);
  const auto pumpSpeed = [] {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      if (const CJctPump* pump = GLOBAL::JctList[static_cast<std::size_t>(j)]->TypedSlot<CJctPump>(17)) return pump->Speed;
    }
    ADD_FAILURE() << "no pump";
    return 0.0f;
  };
  ASSERT_NEAR(pumpSpeed(), 1.0f, 1e-6f);
  h.onModal<IterateForm>([](IterateForm& f, User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Transfer Results Options");
    EXPECT_EQ(f.OPT_GeneralOptions[1].caption(), "&VRK Variable Data Only");
    u.click(f.OPT_GeneralOptions[1]);
    u.click(f.BTN_OK);
  });
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Confirmation");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1115);
  h.verifyAllConsumed();
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  // The speed the search found, within a tenth of a percent (see above).
  EXPECT_NEAR(pumpSpeed(), 0.8977f, 1e-3f);
  const float transferred = pumpSpeed();
  main->Dispatch(1004);
  h.verifyAllConsumed();
  Open(model);
  EXPECT_EQ(pumpSpeed(), transferred);
}

// With the Model Data window in front, OK in the manager lists the goal seek data as it now stands.
TEST_F(GoalSeekSavedModelTest, ManagerOkRelistsTheGoalSeekDataOfTheModelDataWindow) {
  const fs::path model = scratch / "Goal Seek Loop.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Goal Seek Loop.qrl", model,
                fs::copy_options::overwrite_existing);
  Open(model);
  main->Dispatch(1802);
  h.verifyAllConsumed();
  ASSERT_EQ(main->PrimaryWindowActive, MDI_Form::kModelDataWindow);
  const InputForm* md = main->ModelDataWindow();
  ASSERT_NE(md, nullptr);
  auto listed = [md](const std::string& line) {
    for (int i = 0; i < md->LST_GeneralVRK.listCount(); ++i)
      if (md->LST_GeneralVRK.list(i) == line) return true;
    return false;
  };
  ASSERT_TRUE(listed("Total Number of Applied Goals In This Scenario = 1"));
  h.onModal<VRKForm>([this](VRKForm& f, User& u) {
    // The results of the file are shown: OK first confirms that they will be cleared.
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& c, User& cu) {
      EXPECT_EQ(c.caption(), "Confirmation");
      cu.click(c.BTN_OK);
    });
    u.click(f.BTN_SelectGridVariable[1]);
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.BTN_SelectGridGoal[1]);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1226);
  h.verifyAllConsumed();
  EXPECT_TRUE(listed("Total Number of Applied Goals In This Scenario = 0"));
}

}  // namespace
