// A branch's own flow next to closed pipes, as the engineer meets it: "Branch Draws.qrl" opened
// with File > Open, its branches' flows typed in their Branch windows, pipes closed, and the run's
// Output window read. The pipes must carry what the branches take or give, the pressures must
// follow the pipes' losses, and a network whose draw has no source must not be reported solved.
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

constexpr double kRho = 62.4;
constexpr double kGc = 32.17404;
// lbm/sec of water to gal/min.
constexpr double kGpmPerLbmPerSec = 448.831 / kRho;
// Resistance of 500 ft of 0.5 ft pipe with a Darcy factor of 0.02, psi per (lbm/sec)^2.
const double kR = [] {
  const double area = 3.14159265358979 * 0.25 / 4.0;
  return 0.02 * 500.0 / 0.5 / (2.0 * kGc * kRho * area * area) / 144.0;
}();

class BranchDrawNeighboursRunTest : public RunningProgramFixture {
 protected:
  BranchDrawNeighboursRunTest() : RunningProgramFixture("branch-draw-neighbours") {}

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
  double StagnationPsia(std::int16_t jct) const {
    return Shown(main->OutputWindow()->GRD_JunctionOutput[0], jct, "P Stag.", "(psia)");
  }

  void SetBranchFlow(std::int16_t number, const std::string& flow) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))];
    int opened = 0;
    h.onModal<BranchForm>([&](BranchForm& f, ui::test::User& u) {
      ++opened;
      u.selectTab(f.TAB_Specs, 2);
      u.type(f.TXT_Flow, flow);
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
  void ExtendedTime() {
    main->Dispatch(1340);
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

// Line 1 (assigned pressure 1, volume balance 2, branch 3, dead end 4) with no draw at the branch
// stands still at 24.7 psia. Line 2 (assigned pressure 5 at 24.7, branch 6, assigned pressure 7 at
// 14.7): with pipe 5 closed, pipe 4 carries the branch's draw and the branch stands 4^2 R below
// 24.7 psia, steady and in an extended-time run; with both branches at no draw, line 2 carries
// the flow of 10 psi over 1000 ft.
TEST_F(BranchDrawNeighboursRunTest, LinesNextToClosedPipesCarryWhatTheBranchTakes) {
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
TEST_F(BranchDrawNeighboursRunTest, ADrawCutOffFromEveryPressureIsClosedOffWithItsLine) {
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

}  // namespace
