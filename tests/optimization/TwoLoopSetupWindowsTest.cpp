// The two-loop model from its saved file, through the optimization windows: the constraint-set
// page of the pump, control valve and junction windows when no set is chosen, the progress
// window's optimization heading, and the cost report's units after the Output Control window.
// Every message box that a step does not expect fails the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/NameForm.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "output/windows/OutputPreferenceForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "platform/ui/Values.h"
#include "solver/IterateForm.h"
#include "tests/optimization/SavedModelRun.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "windows/optimization/PipeOptimizationForm.h"
#include "windows/optimization/VRKForm.h"

namespace two_loop_setup {

class TwoLoopSetupWindowsTest : public SavedModelRun {
 protected:
  TwoLoopSetupWindowsTest() : SavedModelRun({"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"}, 8) {}

  // The next name dialog gets the name and OK.
  void NameNext(const std::string& name) {
    h_.onModal<NameForm>([name](NameForm& n, ui::test::User& u) {
      u.type(n.TXT_Name, name);
      u.click(n.BTN_OK);
    });
  }
  // The cost report's corner: "Table Units:" and the units, above its labels.
  std::string TableUnits() {
    const ui::FlexGrid& g = Output().GRD_CostReport;
    for (int c = 0; c < g.cols(); ++c)
      if (g.rows() > 0 && g.textMatrix(0, c).rfind("Table Units:", 0) == 0) return g.textMatrix(0, c);
    return std::string();
  }
  // A press of the mouse on the middle of the page's grid, which no set has enabled: the frame
  // beneath it takes the press.
  static void PressOnGrid(OptimizationSetupForm& f, ui::test::User& u) {
    const ui::FlexGrid& g = f.GRD_ConstraintParams;
    ASSERT_FALSE(g.enabled());
    ASSERT_GT(g.width(), 0);
    u.mouseDown(f.FRM_TabFolder1, ui::LeftButton, g.left() + g.width() / 2, g.top() + g.height() / 2);
  }
};

// A press on the grid of a window whose model has no set of its kind asks whether to create one:
// Yes names and chooses a new set (the grid then takes edits), No leaves the page as it was. A
// press beside the grid asks nothing. In the pipe window, whose model has a set, the press
// chooses that set.
TEST_F(TwoLoopSetupWindowsTest, APressOnTheGridWithoutAChosenSetOffersToCreateOne) {
  Open("Two Loop.qrl", true);
  struct Case {
    const char* name;
    const char* form;
    int tool;
    bool yes;
    const CConstraintManager* manager;
  };
  const Case cases[] = {
      {"pump", "PumpOptimizationForm", 1402, true, &Optimization::PumpConstraints},
      {"control valve", "ControlValveOptimizationForm", 1403, false, &Optimization::ControlValveConstraints},
      {"junction", "GeneralJunctionOptimizationForm", 1404, true, &Optimization::GeneralJctConstraints},
  };
  const std::string question = "You must first create a constraint set. Do you want to create one now?";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.manager->NumConstraintSets(), 0);
    h_.onModalNamed(c.form, [&](ui::Form& form, ui::test::User& u) {
      auto& f = dynamic_cast<OptimizationSetupForm&>(form);
      const ui::FlexGrid& g = f.GRD_ConstraintParams;
      u.mouseDown(f.FRM_TabFolder1, ui::LeftButton, g.left() + g.width() + 30, g.top());
      h_.expectMessage(question, c.yes ? ui::MsgYes : ui::MsgNo);
      if (c.yes) NameNext("Duty");
      PressOnGrid(f, u);
      h_.verifyAllConsumed();
      EXPECT_EQ(f.GRD_ConstraintParams.enabled(), c.yes);
      EXPECT_EQ(f.LST_ConstraintDataSets.listCount(), c.yes ? 1 : 0);
      u.click(f.BTN_Cancel);
    });
    main_->Dispatch(c.tool);
    h_.verifyAllConsumed();
    EXPECT_EQ(c.manager->NumConstraintSets(), 0);  // Cancel
  }

  h_.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, ui::test::User& u) {
    u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
    PressOnGrid(f, u);
    EXPECT_TRUE(f.GRD_ConstraintParams.enabled());
    EXPECT_EQ(f.LST_ConstraintDataSets.listIndex(), 0);
    EXPECT_EQ(f.LST_ConstraintDataSets.list(0), "Service head");
    u.click(f.BTN_Cancel);
  });
  main_->Dispatch(1401);
  h_.verifyAllConsumed();
}

// The discrete sizing run from the saved model: the progress window's heading of the optimizer's
// calls names the unit of the monetary objective.
TEST_F(TwoLoopSetupWindowsTest, TheProgressWindowNamesTheObjectiveCostUnits) {
  Open("Two Loop.qrl", true);
  ASSERT_EQ(Optimization::OptControl.ObjectiveCategory, 10);
  std::string heading;
  h_.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Discrete Optimum Obtained");
    heading = f.LBL_Optimization.caption();
    u.click(f.BTN_ViewOutput);
  });
  main_->Dispatch(1305);
  h_.verifyAllConsumed();
  EXPECT_EQ(heading, "Optimizer Calls To Solver: (Objective Cost Units - U.S. Dollars)");
}

// The objective made the pipes' flow volume in the Optimization Control window and the model run;
// then the cost report's volume column is given another unit on the Output Control window's
// Cost Report tab: the report shown after OK names that unit as its table units.
TEST_F(TwoLoopSetupWindowsTest, ACostReportUnitChosenInOutputControlBecomesTheTableUnits) {
  Open("Two Loop.qrl", true);
  h_.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
    u.select(f.CMB_ObjectiveType, "Engineering Parameter");
    u.select(f.LST_ObjectivesExclusive, "Flow Volume");
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1304);
  h_.verifyAllConsumed();
  ASSERT_EQ(Optimization::OptControl.ObjectiveCategory, 11);
  h_.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main_->Dispatch(1305);
  h_.verifyAllConsumed();
  const std::string before = TableUnits();
  ASSERT_EQ(before, "Table Units:\r\nfeet3") << testing::PrintToString(Cells(Output().GRD_CostReport));
  const std::string chosen = "meters3";

  h_.onModal<OutputPreferenceForm>([&](OutputPreferenceForm& f, ui::test::User& u) {
    const int tab = f.TBS_OutputType.indexOf("ot24");
    ASSERT_EQ(f.TBS_OutputType.tab(tab).caption, "Cost Report");
    u.selectTab(f.TBS_OutputType, tab);
    ui::FlexGrid& g = f.GRD_OutputTypeParamsShown;
    int row = -1;
    for (int r = 1; r < g.rows(); ++r)
      if (g.textMatrix(r, 0) == "Total Flow Volume") row = r;
    ASSERT_GT(row, 0);
    EXPECT_TRUE(u.pickCell(g, row, 1, chosen));
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1302);
  h_.verifyAllConsumed();
  EXPECT_EQ(Optimization::Objective.ObjectiveUnits, chosen);
  EXPECT_EQ(TableUnits(), "Table Units:\r\n" + chosen);
}

// The goal-seek loop from its saved file (a pump speed sought for a flow), with Print Optimizer
// Debug File checked on the Goal Seek and Control Manager's Numerical Control page and run: the
// search leaves its optimizer output beside the model.
class GoalSeekDebugFileTest : public SavedModelRun {
 protected:
  GoalSeekDebugFileTest() : SavedModelRun({}, 4) {}
};

TEST_F(GoalSeekDebugFileTest, PrintOptimizerDebugFileLeavesTheSearchOutputBesideTheModel) {
  std::filesystem::copy_file(std::filesystem::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Goal Seek Loop.qrl",
                             folder_ / "Goal Seek Loop.qrl");
  Open("Goal Seek Loop.qrl");
  h_.onModal<VRKForm>([this](VRKForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Specs, 3);
    u.click(f.Debug.CHK_IPRINT);
    // The results of the file are shown: OK first confirms that they will be cleared.
    h_.onModal<GeneralOptionsForm>([](GeneralOptionsForm& c, ui::test::User& cu) {
      EXPECT_EQ(c.caption(), "Confirmation");
      cu.click(c.BTN_OK);
    });
    u.click(f.BTN_OK);
  });
  main_->Dispatch(1226);
  h_.verifyAllConsumed();
  h_.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main_->Dispatch(1305);
  h_.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  std::ifstream file(folder_ / "opt_vrd.txt", std::ios::binary);
  ASSERT_TRUE(file) << "no optimizer output beside the model";
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("Method: 1\r\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("Solution\tObjective"), std::string::npos) << text.str();
}

}  // namespace two_loop_setup
