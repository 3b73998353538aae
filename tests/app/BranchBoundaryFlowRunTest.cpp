// A branch's own flow (the flow in or out set in its Branch window) as the engineer meets it:
// "Branch Draws.qrl" (saved by the program) opened with File > Open and run, and the Output
// window's pipe and junction tables read. Whatever the legs around the branch are, the pipes must
// carry the flow the branch takes or gives, the pressures must follow the pipes' losses (also
// next to closed pipes), and a network whose draw has no source must not be reported solved.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/CheckListForm.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputRouter.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/junctions/BranchForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

namespace {

// 4 lbm/sec of water at 62.4 lbm/ft3, in gal/min.
constexpr double kFourLbmPerSecInGpm = 4.0 / 62.4 * 448.831;
// Each 500 ft of 0.5 ft pipe (Darcy factor 0.02) carrying 4 lbm/sec loses
// f (L/D) rho V^2 / (2 gc) = 0.02 x 1000 x 62.4 x 0.3265^2 / 64.35 / 144 = 0.0144 psi.
constexpr double kPipeLossPsi = 0.0144;
constexpr double kRho = 62.4;
constexpr double kGc = 32.17404;
// lbm/sec of water to gal/min.
constexpr double kGpmPerLbmPerSec = 448.831 / kRho;
// Resistance of 500 ft of 0.5 ft pipe with a Darcy factor of 0.02, psi per (lbm/sec)^2.
const double kR = [] {
  const double area = 3.14159265358979 * 0.25 / 4.0;
  return 0.02 * 500.0 / 0.5 / (2.0 * kGc * kRho * area * area) / 144.0;
}();

class BranchBoundaryFlowRunTest : public RunningProgramFixture {
 protected:
  BranchBoundaryFlowRunTest() : RunningProgramFixture("branch-boundary-flow") {}

  // The value a table of the Output window shows for an object (number) under the first heading
  // that starts with head and holds unit.
  static double Shown(const ui::FlexGrid& grid, std::int16_t number, const std::string& head, const std::string& unit) {
    int column = 0;
    for (int c = 1; c < grid.cols() && column == 0; ++c) {
      const std::string text = grid.textMatrix(0, c);
      if (text.rfind(head, 0) == 0 && text.find(unit) != std::string::npos) column = c;
    }
    for (int r = 1; r < grid.rows() && column > 0; ++r) {
      if (CommonStrings::TrimBlanks(grid.textMatrix(r, 0)) == std::to_string(number))
        return CommonNumbers::ParseDoubleValue(grid.textMatrix(r, column));
    }
    ADD_FAILURE() << "no " << head << " " << unit << " for " << number;
    return 0.0;
  }
  double PipeFlowGpm(std::int16_t pipe) const {
    return Shown(main->OutputWindow()->GRD_PipeOutput, pipe, "Vol.", "(gal/min)");
  }
  // The stagnation pressure at a junction's inlet (the first of its two columns).
  double StagnationPsia(std::int16_t jct) const {
    return Shown(main->OutputWindow()->GRD_JunctionOutput[0], jct, "P Stag.", "(psia)");
  }

  // The Branch window of a junction, opened from its icon, given a mass flow in lbm/sec.
  void SetBranchFlow(std::int16_t number, const std::string& flow) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))];
    int opened = 0;
    h.onModal<BranchForm>([&](BranchForm& f, ui::test::User& u) {
      ++opened;
      u.selectTab(f.TAB_Specs, 2);
      EXPECT_EQ(f.CHK_ImposedFlow.value(), 1);
      EXPECT_TRUE(f.OPT_Flow[1].value());
      u.type(f.TXT_Flow, flow);
      EXPECT_EQ(f.CMB_FlowUnits.text(), "lbm/sec");
      u.click(f.BTN_OK);
    });
    h.router().dblClick(main->WorkspaceWindow()->PIC_Workspace, jct.ImageCenterX(), jct.ImageCenterY());
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
    ASSERT_EQ(opened, 1);
  }
  static void ClosePipe(std::int16_t number) {
    GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(number))]->SetSpecialCondition(1);
  }
  // Analysis > Extended Time, 0 to 20 s in steps of 10 s. The model file keeps no simulation
  // times: they are given as the time simulation settings would give them.
  void ExtendedTime() {
    main->Dispatch(1340);
    ASSERT_EQ(main->AnalysisType(), 0);
    TransientControlData& times = COMPDATA::TransientControl;
    times = TransientControlData{};
    times.TimeUnits = times.TimeStepUnits = "seconds";
    times.StartTime = times.StartTimeSec = 0.0f;
    times.StopTime = times.StopTimeSec = 20.0f;
    times.TimeStep = times.TimeStepSec = 10.0f;
    main->SetCheckList_Status(5, true);
  }
  void Open() {
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    OpenFixtureModel("output", "Branch Draws.qrl");
    ASSERT_EQ(GLOBAL::NumJcts, 7);
  }
};

// The model holds two lines, each from an assigned pressure of 24.7 psia through 500 ft pipes of
// 0.5 ft: pipes 1 and 2 through a volume balance (junction 2) to branch 3, whose only other pipe
// (3) ends at a dead end (4), so that the branch's flow has no way but pipes 1 and 2; and pipe 4
// to branch 6, through which pipe 5 goes on to an assigned pressure of 14.7 psia. Both branches
// draw 4 lbm/sec as saved; the second case gives them 4 lbm/sec in their windows instead.
TEST_F(BranchBoundaryFlowRunTest, PipesCarryTheBranchesOwnFlow) {
  struct Case {
    const char* name;
    const char* flow;   // typed in both Branch windows; nullptr keeps the saved draw
    double sign;        // +1 where the branches draw, -1 where they give
    bool extendedTime;  // Analysis > Extended Time, 0 to 20 s in steps of 10 s
  };
  for (const Case& c : {Case{"saved draw", nullptr, 1.0, false}, Case{"inflow", "4", -1.0, false},
                        Case{"extended time", nullptr, 1.0, true}}) {
    SCOPED_TRACE(c.name);
    Open();
    if (c.flow) {
      SetBranchFlow(3, c.flow);
      SetBranchFlow(6, c.flow);
    }
    if (c.extendedTime) ExtendedTime();
    RunToOutput();
    ASSERT_NE(main->OutputWindow(), nullptr);
    // The line closed beyond the branch: pipes 1 and 2 carry the branch's flow, the dead end's
    // pipe nothing, and the pressures fall (or rise) by the pipes' losses.
    EXPECT_NEAR(PipeFlowGpm(1), c.sign * kFourLbmPerSecInGpm, 0.05);
    EXPECT_NEAR(PipeFlowGpm(2), c.sign * kFourLbmPerSecInGpm, 0.05);
    EXPECT_NEAR(PipeFlowGpm(3), 0.0, 0.05);
    EXPECT_NEAR(StagnationPsia(2), 24.7 - c.sign * kPipeLossPsi, 0.006);
    EXPECT_NEAR(StagnationPsia(3), 24.7 - c.sign * 2.0 * kPipeLossPsi, 0.006);
    // The branch passed through: what comes in by pipe 4 leaves by pipe 5 and the branch.
    EXPECT_NEAR(PipeFlowGpm(4) - PipeFlowGpm(5), c.sign * kFourLbmPerSecInGpm, 0.2);
  }
}

// Deleted on the Workspace down to its one pipe, a branch with its own flow no longer makes a
// model: Run shows the checklist with the note instead of solving.
TEST_F(BranchBoundaryFlowRunTest, ABranchLeftWithOnePipeIsNotRun) {
  OpenFixtureModel("output", "Branch Draws.qrl");
  ASSERT_TRUE(main->ModelReady());
  WORKMOD::ClearSelection(false);
  WORKMOD::AddJctToSelection(WORKMOD::GetJctIndex(4));
  WORKMOD::AddPipeToSelection(WORKMOD::GetPipeIndex(3));
  main->Dispatch(1105);
  ASSERT_EQ(GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(3))]->NumberOfPipes(), 1);
  EXPECT_FALSE(main->ModelReady());
  int shown = 0;
  h.onModal<CheckListForm>([&](CheckListForm& f, ui::test::User& u) {
    ++shown;
    EXPECT_TRUE(f.LBL_NotDefined.visible());
    u.click(f.BTN_Close);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_EQ(shown, 1);
}

// Line 1 (assigned pressure 1, volume balance 2, branch 3, dead end 4) with no draw at the branch
// stands still at 24.7 psia. Line 2 (assigned pressure 5 at 24.7, branch 6, assigned pressure 7 at
// 14.7): with pipe 5 closed, pipe 4 carries the branch's draw and the branch stands 4^2 R below
// 24.7 psia, steady and in an extended-time run; with both branches at no draw, line 2 carries
// the flow of 10 psi over 1000 ft.
TEST_F(BranchBoundaryFlowRunTest, LinesNextToClosedPipesCarryWhatTheBranchTakes) {
  struct Case {
    const char* name;
    const char* flow;  // typed in both Branch windows; nullptr keeps the saved draw of 4 lbm/sec
    bool closePipe5;
    bool extendedTime;
  };
  for (const Case& c : {Case{"no draw", "0", false, false}, Case{"no draw, extended time", "0", false, true},
                        Case{"pipe 5 closed", nullptr, true, false},
                        Case{"pipe 5 closed, extended time", nullptr, true, true}}) {
    SCOPED_TRACE(c.name);
    Open();
    if (c.flow) {
      SetBranchFlow(3, c.flow);
      SetBranchFlow(6, c.flow);
    }
    if (c.closePipe5) ClosePipe(5);
    if (c.extendedTime) ExtendedTime();
    RunToOutput();
    ASSERT_NE(main->OutputWindow(), nullptr);
    const double draw = c.flow ? 0.0 : 4.0;
    EXPECT_NEAR(PipeFlowGpm(1), draw * kGpmPerLbmPerSec, 0.05);
    EXPECT_NEAR(PipeFlowGpm(2), draw * kGpmPerLbmPerSec, 0.05);
    EXPECT_NEAR(PipeFlowGpm(3), 0.0, 0.05);
    EXPECT_NEAR(StagnationPsia(3), 24.7 - 2.0 * kR * draw * draw, 0.006);
    if (c.closePipe5) {
      EXPECT_NEAR(PipeFlowGpm(4), 4.0 * kGpmPerLbmPerSec, 0.05);
      EXPECT_NEAR(StagnationPsia(6), 24.7 - kR * 16.0, 0.006);
    } else {
      const double through = std::sqrt(10.0 / (2.0 * kR));
      EXPECT_NEAR(PipeFlowGpm(4), through * kGpmPerLbmPerSec, 0.5);
      EXPECT_NEAR(PipeFlowGpm(5), through * kGpmPerLbmPerSec, 0.5);
      EXPECT_NEAR(StagnationPsia(6), 19.7, 0.006);
    }
  }
}

// With pipe 1 closed, the draw of branch 3 has no source: the volume balance and the branch stand
// between closed pipes and a dead end, and the run closes them off with the pipes around them.
// Nothing flows there, and the branch takes no draw of its own.
TEST_F(BranchBoundaryFlowRunTest, ADrawCutOffFromEveryPressureIsClosedOffWithItsLine) {
  for (const bool extendedTime : {false, true}) {
    SCOPED_TRACE(extendedTime ? "extended time" : "steady");
    Open();
    ClosePipe(1);
    if (extendedTime) ExtendedTime();
    RunToOutput();
    ASSERT_NE(main->OutputWindow(), nullptr);
    const CJctCommon& branch = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(3))];
    EXPECT_NE(branch.ModelStatus, 0);
    EXPECT_EQ(branch.FlowJct, 0.0);
    EXPECT_NEAR(PipeFlowGpm(2), 0.0, 1e-9);
    EXPECT_NEAR(PipeFlowGpm(3), 0.0, 1e-9);
    // Line 2 is solved as without the cut: 4 lbm/sec drawn between 24.7 and 14.7 psia.
    EXPECT_NEAR(PipeFlowGpm(4) - PipeFlowGpm(5), 4.0 * kGpmPerLbmPerSec, 0.2);
  }
}

// "Branch Loops.qrl" is "Branch Draws.qrl" with a loop on each branch: pipes 6 and 7 from branch 3
// to bend 8 and back, pipes 8 and 9 from branch 6 to bend 9 and back. A loop that leaves a branch
// and comes back to it carries nothing and changes nothing else, whether its branch's way on ends
// at a dead end (line 1) or goes on to 14.7 psia (line 2), also with that way closed, and whether
// the branch draws or not. By hand, line 2 with q in pipe 4 and the branch drawing d:
// 10 psi = R (q|q| + (q - d)|q - d|), and the branch stands R q|q| below 24.7 psia.
TEST_F(BranchBoundaryFlowRunTest, ALoopFromABranchBackToItCarriesNothing) {
  struct Case {
    const char* name;
    const char* flow;  // typed in both Branch windows; nullptr keeps the saved draw of 4 lbm/sec
    bool closePipe5;
  };
  for (const Case& c : {Case{"saved draws", nullptr, false}, Case{"pipe 5 closed", nullptr, true},
                        Case{"no draw", "0", false}}) {
    SCOPED_TRACE(c.name);
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    OpenFixtureModel("output", "Branch Loops.qrl");
    ASSERT_EQ(GLOBAL::NumJcts, 9);
    ASSERT_EQ(GLOBAL::NumPipes, 9);
    if (c.flow) {
      SetBranchFlow(3, c.flow);
      SetBranchFlow(6, c.flow);
    }
    if (c.closePipe5) ClosePipe(5);
    RunToOutput();
    ASSERT_NE(main->OutputWindow(), nullptr);
    const double draw = c.flow ? 0.0 : 4.0;
    for (const std::int16_t loopPipe : {6, 7, 8, 9}) EXPECT_NEAR(PipeFlowGpm(loopPipe), 0.0, 1e-6) << loopPipe;
    EXPECT_NEAR(PipeFlowGpm(1), draw * kGpmPerLbmPerSec, 0.05);
    EXPECT_NEAR(PipeFlowGpm(2), draw * kGpmPerLbmPerSec, 0.05);
    EXPECT_NEAR(PipeFlowGpm(3), 0.0, 0.05);
    EXPECT_NEAR(StagnationPsia(3), 24.7 - 2.0 * kR * draw * draw, 0.006);
    EXPECT_NEAR(StagnationPsia(8), StagnationPsia(3), 0.006);
    double q = draw;
    if (!c.closePipe5) {
      double lo = 0.0, hi = 100.0;
      for (int i = 0; i < 200; ++i) {
        q = 0.5 * (lo + hi);
        const double on = q - draw;
        (kR * (q * std::fabs(q) + on * std::fabs(on)) > 10.0 ? hi : lo) = q;
      }
    }
    EXPECT_NEAR(PipeFlowGpm(4), q * kGpmPerLbmPerSec, 0.5);
    if (!c.closePipe5) {
      EXPECT_NEAR(PipeFlowGpm(5), (q - draw) * kGpmPerLbmPerSec, 0.5);
    }
    EXPECT_NEAR(StagnationPsia(6), 24.7 - kR * q * q, 0.006);
    EXPECT_NEAR(StagnationPsia(9), StagnationPsia(6), 0.006);
  }
}

}  // namespace
