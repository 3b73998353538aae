// A pressure-reducing valve as the engineer meets it: "Reducing Valve Line.qrl" (saved by the
// program) opened with File > Open and run; the junction table shows the loss factor the valve
// takes to hold its set pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputRouter.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "solver/SolutionControlForm.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/junctions/ControlValveForm.h"
#include "workspace/WorkspaceForm.h"


namespace {

class ReducingValveRunTest : public RunningProgramFixture {
 protected:
  ReducingValveRunTest() : RunningProgramFixture("reducing-valve") {}
};

// Supply vessel at 50 psia -> 200 ft of 4 inch pipe -> valve reducing to 30 psia (static) ->
// 300 ft of 4 inch pipe -> tank at 14.7 psia, water, Darcy factor 0.02. With c the dynamic
// pressure per unit of flow squared, the pipes lose 12c and 18c: the outlet pipe carries
// (30 + c m2) - 14.7 = 18c m2, so c m2 = 15.3/17 = 0.9 psi, and the valve drops
// (50 - 12c m2) - (30 + c m2) = 20 - 13 x 0.9 = 8.3 psi, which is K = 8.3/0.9 = 9.222 times the
// dynamic pressure of its pipes.
TEST_F(ReducingValveRunTest, JunctionTableShowsTheValvesLossFactor) {
  OpenFixtureModel("output", "Reducing Valve Line.qrl");
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  RunToOutput();

  const OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Junctions];
  int column = 0;
  for (std::int16_t i = 1; i <= list.Count(); ++i)
    if (list.Params[static_cast<std::size_t>(i)] == 38) column = list.Columns[static_cast<std::size_t>(i)];
  ASSERT_GT(column, 0);
  ASSERT_NE(main->OutputWindow(), nullptr);
  const ui::FlexGrid& grid = main->OutputWindow()->GRD_JunctionOutput[0];
  int valveRow = 0;
  for (int r = 1; r < grid.rows(); ++r)
    if (CommonStrings::TrimBlanks(grid.textMatrix(r, 0)) == "2") valveRow = r;
  ASSERT_GT(valveRow, 0);
  EXPECT_NEAR(CommonNumbers::ParseDoubleValue(grid.textMatrix(valveRow, column)), 83.0 / 9.0, 0.01)
      << grid.textMatrix(valveRow, column);
  // The control valves' own table names its type over its row labels, on two lines.
  const ui::FlexGrid& valves = main->OutputWindow()->GRD_JunctionOutput[9];
  EXPECT_EQ(valves.textMatrix(0, 0), "Control\nValve");
  ASSERT_EQ(valves.rows(), 2);
  EXPECT_EQ(valves.textMatrix(1, column), grid.textMatrix(valveRow, column));
}

// The same line with the valve raised 150 feet above the supply vessel: the water column up to
// the valve takes about 65 psi of the supply's 50 psia, so the pipe into the valve ends below
// absolute zero. The solver still converges, as it treats the water as incompressible, and the
// fluid has no vapor pressure data; the warnings must say that such a pressure cannot stand.
TEST_F(ReducingValveRunTest, PressureBelowAbsoluteZeroIsWarned) {
  OpenFixtureModel("output", "Raised Reducing Valve.qrl");
  RunToOutput();
  ASSERT_NE(main->OutputWindow(), nullptr);
  const ui::ListBox& warnings = main->OutputWindow()->LST_GeneralWarnings;
  std::string text;
  int lines = 0;
  for (int i = 0; i < warnings.listCount(); ++i) {
    text += warnings.list(i) + "\n";
    if (warnings.list(i).find("below absolute zero") != std::string::npos) ++lines;
  }
  EXPECT_GE(lines, 1) << text;
  EXPECT_NE(text.find("***WARNING*** Static pressure below absolute zero at outlet of pipe 1 (local static pressure= -"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("psia). Results are not physically possible."), std::string::npos) << text;
}

// The valve, in its window, set to 60 psia (above the supply's 50 psia) and left free to fail:
// the run finds it cannot hold the pressure, changes its state and solves again, and the
// Workspace is drawn anew for the rebuilt model before the repeated solution.
TEST_F(ReducingValveRunTest, StateChangeRedrawsTheWorkspaceBeforeTheRerun) {
  OpenFixtureModel("output", "Reducing Valve Line.qrl");
  WorkspaceForm* workspace = WorkspaceForm::Instance();
  ASSERT_NE(workspace, nullptr);
  h.onModal<ControlValveForm>([](ControlValveForm& f, ui::test::User& u) {
    EXPECT_EQ(f.CHK_AlwaysControl.value(), 1);
    u.click(f.CHK_AlwaysControl);
    u.type(f.TXT_Control, "60");
    u.click(f.BTN_OK);
  });
  h.router().dblClick(workspace->PIC_Workspace, 3800, 1400);
  h.verifyAllConsumed();

  // Each redraw during the run notes the progress lines shown by then.
  ui::Canvas& canvas = workspace->PIC_Workspace.canvas;
  std::vector<std::vector<std::string>> linesAtRedraw;
  auto shown = canvas.onChanged;
  canvas.onChanged = [&] {
    std::vector<std::string> lines;
    if (const IterateForm* progress = SOLVMOD::ProgressForm)
      for (int i = 0; i < progress->LST_Message.listCount(); ++i) lines.push_back(progress->LST_Message.list(i));
    linesAtRedraw.push_back(lines);
    if (shown) shown();
  };
  const std::string checking = "Checking for special junction states...";
  const std::string rerun = "Re-running Solver because one or more special junction states changed...";
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    std::string messages;
    for (int i = 0; i < f.LST_Message.listCount(); ++i) messages += f.LST_Message.list(i) + "\n";
    EXPECT_NE(messages.find(rerun), std::string::npos) << messages;
    u.click(f.BTN_ViewOutput);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  canvas.onChanged = shown;
  // A redraw after the states were checked and before the solver ran again.
  const bool redrawnForTheRerun = std::any_of(linesAtRedraw.begin(), linesAtRedraw.end(), [&](const auto& lines) {
    return std::find(lines.begin(), lines.end(), checking) != lines.end() &&
           std::find(lines.begin(), lines.end(), rerun) == lines.end();
  });
  EXPECT_TRUE(redrawnForTheRerun) << linesAtRedraw.size() << " redraws";
}

// The run stops at an iteration limit of 1 set in Solution Control; in the progress window the
// engineer raises the limit and presses Continue. The run goes on from the solution it stopped
// at: the model is not set up and initialized a second time, and it converges.
TEST_F(ReducingValveRunTest, ContinueAfterTheIterationLimitGoesOnFromWhereTheRunStopped) {
  OpenFixtureModel("output", "Reducing Valve Line.qrl");
  h.onModal<SolutionControlForm>([](SolutionControlForm& f, ui::test::User& u) {
    u.selectTab(f.SSTab, 1);
    u.type(f.TXT_MaxIterations, "1");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1301);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::SolutionControl.MaxIterations, 1);

  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Convergence Failed");
    h.onModal<SolutionControlForm>([](SolutionControlForm& s, ui::test::User& su) {
      su.selectTab(s.SSTab, 1);
      su.type(s.TXT_MaxIterations, "1000");
      su.click(s.BTN_OK);
    });
    u.click(f.BTN_SolutionControl);
    u.click(f.BTN_Pause);
    EXPECT_EQ(f.caption(), "Converged");
    int setups = 0, initializations = 0;
    std::string messages;
    for (int i = 0; i < f.LST_Message.listCount(); ++i) {
      messages += f.LST_Message.list(i) + "\n";
      if (f.LST_Message.list(i) == "Setting up input...") ++setups;
      if (f.LST_Message.list(i) == "Initializing model...") ++initializations;
    }
    EXPECT_EQ(setups, 1) << messages;
    EXPECT_EQ(initializations, 1) << messages;
    u.click(f.BTN_ViewOutput);
  });
  h.expectMessage(ui::test::StartsWith("Did not converge"), ui::MsgOK);
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_EQ(COMPDATA::SolutionControl.MaxIterations, 1000);
}

}  // namespace
