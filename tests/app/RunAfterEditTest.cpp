// A run after an edit through a pipe's or a junction's window, on the road a user takes: a model
// opened from its file and run as it stands, a pipe's or a junction's data changed in its window,
// run again. The second run must give what the saved model, opened afresh and run, gives: nothing
// the solver keeps from one run to the next may stand for the data before the edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "solver/CLegObject.h"
#include "solver/SOLVMOD.h"
#include "solver/SolutionControlForm.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/junctions/FlowJctForm.h"
#include "windows/junctions/PumpForm.h"
#include "windows/junctions/ValveForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WorkspaceForm.h"

namespace {

namespace fs = std::filesystem;

class RunAfterEditTest : public RunningProgramFixture {
 protected:
  RunAfterEditTest() : RunningProgramFixture("run-after-edit") {}

  // Its databases join the user's list, with a note the user closes.
  void OpenTrunkMain() {
    h.onModal<InfoForm>([](InfoForm& f, ui::test::User& u) { u.click(f.BTN_Close); });
    OpenFixtureModel("optimization", "Trunk Main.qrl", {"TrunkMainPipe.dat", "TrunkMainPrices.cst"});
    ASSERT_EQ(GLOBAL::NumPipes, 34);
  }
  // A copy of a shipped example, opened with File > Open.
  void OpenExample(const char* name) {
    const fs::path copy = scratch / name;
    fs::copy_file(DIALOG::ExampleModelsFolder() / copy.filename(), copy, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
  }
  void OpenGravityExample() {
    OpenExample("Gravity Fed Network.qrl");
    ASSERT_EQ(GLOBAL::NumPipes, 3);
  }
  void OpenPumpedExample() { OpenExample("Pumped Loop With Valves.qrl"); }
  // The saved model sizes its pipes: Analysis > Optimization Control set to solve the model as
  // it stands.
  void DoNotOptimize() {
    h.onModal<OptimizationControlForm>([](OptimizationControlForm& f, ui::test::User& u) {
      u.click(f.OPT_Optimize[0]);
      u.click(f.BTN_OK);
    });
    main->Dispatch(1304);
    h.verifyAllConsumed();
  }
  // The window of the model's pipe or junction at (x, y) on the Workspace, handled by edit, whose
  // OK clears the run's results.
  template <class Window>
  void EditAt(float x, float y, std::function<void(Window&, ui::test::User&)> edit) {
    int opened = 0;
    h.onModal<Window>([&](Window& f, ui::test::User& u) {
      ++opened;
      edit(f, u);
      h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, ui::test::User& v) {
        EXPECT_EQ(box.caption(), "Confirmation");  // the results will be cleared
        v.click(box.BTN_OK);
      });
      u.click(f.BTN_OK);
    });
    h.router().dblClick(main->WorkspaceWindow()->PIC_Workspace, x, y);
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
    ASSERT_EQ(opened, 1);
  }
  static CJctCommon& JctNumbered(std::int16_t number) {
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
      if (GLOBAL::JctList[j] && GLOBAL::JctList[j]->Number() == number) return *GLOBAL::JctList[j];
    }
    ADD_FAILURE() << "no junction " << number;
    return *GLOBAL::JctList[1];
  }
  // Every junction's pressure and every pipe's flow of the last run, by list order.
  static std::vector<double> Results() {
    std::vector<double> values;
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) values.push_back(GLOBAL::JctList[j]->OutputPressureStag);
    for (std::size_t p = 1; p < GLOBAL::PipeList.size(); ++p) values.push_back(GLOBAL::PipeList[p]->OutputFlowPipe);
    return values;
  }
  // The run after the edit (edited) against the run before it and against the run of the saved
  // model opened afresh: the edit moves value at by more than moved, and the fresh run gives
  // what the run after the edit gave.
  void ExpectTheFreshRun(const std::vector<double>& before, const std::vector<double>& edited, const std::string& file,
                         std::size_t at, double moved) {
    main->Dispatch(1004);
    h.verifyAllConsumed();
    h.onFileDialog(ui::OpenDialog).returns((scratch / file).string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    RunToOutput();
    const std::vector<double> reopened = Results();
    ASSERT_EQ(edited.size(), reopened.size());
    ASSERT_EQ(before.size(), reopened.size());
    ASSERT_LT(at, reopened.size());
    EXPECT_GT(std::fabs(reopened[at] - before[at]), moved) << "the edit changed nothing";
    for (std::size_t i = 0; i < reopened.size(); ++i) {
      EXPECT_NEAR(edited[i], reopened[i], 1e-9 * std::fabs(reopened[i]) + 1e-12) << "value " << i;
    }
  }
};

// The loss factor of the dead end's assigned flow (junction 13, K 0 in the file) set to 40 in its
// window: the pipe into it loses the more.
TEST_F(RunAfterEditTest, ALossFactorSetInAJunctionsWindowIsTheOneTheNextRunSolvesWith) {
  OpenTrunkMain();
  DoNotOptimize();
  RunToOutput();
  const std::vector<double> before = Results();
  const CJctCommon& deadEnd = JctNumbered(13);
  ASSERT_EQ(deadEnd.JctType, 3);
  EditAt<FlowJctForm>(deadEnd.ImageCenterX(), deadEnd.ImageCenterY(), [](FlowJctForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Specs, 2);
    u.type(f.TXT_Loss, "40");
  });
  RunToOutput();
  const std::vector<double> edited = Results();
  // The dead end's pressure, in its list place.
  ExpectTheFreshRun(before, edited, "Trunk Main.qrl", static_cast<std::size_t>(JctNumbered(13).JctIndex() - 1), 0.1);
}

// The dead end's drawn flow (junction 13) doubled in its window between two runs: the legs whose
// flows follow from the known flows take them again, from the new one, and the pipe into the dead
// end carries it.
TEST_F(RunAfterEditTest, AFlowDrawnAtADeadEndSetInItsWindowIsTheOneTheNextRunSolvesWith) {
  // Each leg's type, which tells the legs that took their flows from the known ones: a solution
  // from legs left variable comes near the same flows.
  const auto legTypes = [] {
    std::vector<std::int16_t> types;
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) types.push_back(SOLVMOD::Leg(l)->LegType);
    return types;
  };
  OpenTrunkMain();
  DoNotOptimize();
  RunToOutput();
  const std::vector<double> before = Results();
  const std::vector<std::int16_t> typesBefore = legTypes();
  ASSERT_NE(std::count(typesBefore.begin(), typesBefore.end(), 2), 0);
  const CJctCommon& deadEnd = JctNumbered(13);
  ASSERT_EQ(deadEnd.JctType, 3);
  EditAt<FlowJctForm>(deadEnd.ImageCenterX(), deadEnd.ImageCenterY(), [](FlowJctForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Specs, 0);
    u.type(f.TXT_Flow, std::to_string(2.0 * std::stod(f.TXT_Flow.text())));
  });
  RunToOutput();
  const std::vector<double> edited = Results();
  EXPECT_EQ(legTypes(), typesBefore);
  const std::int32_t iterations[] = {SOLVMOD::TotalFlowIterations, SOLVMOD::TotalPressureIterations};
  std::size_t into = 1;
  const std::int16_t at = JctNumbered(13).JctIndex();
  while (into < GLOBAL::PipeList.size() && GLOBAL::PipeList[into]->DownstreamJctIndex != at &&
         GLOBAL::PipeList[into]->UpstreamJctIndex != at) {
    ++into;
  }
  ASSERT_LT(into, GLOBAL::PipeList.size());
  // The flow of the pipe into the dead end, after the junctions' pressures.
  ExpectTheFreshRun(before, edited, "Trunk Main.qrl", GLOBAL::JctList.size() - 1 + into - 1, 1.0);
  EXPECT_EQ(SOLVMOD::TotalFlowIterations, iterations[0]);
  EXPECT_EQ(SOLVMOD::TotalPressureIterations, iterations[1]);
}

// The explicit friction factor of the gravity-fed example's main (pipe 1, 0.02 in the file) set
// to 0.03 in its window: the town and the farm get less water.
TEST_F(RunAfterEditTest, AFrictionFactorSetInAPipesWindowIsTheOneTheNextRunSolvesWith) {
  OpenGravityExample();
  RunToOutput();
  const std::vector<double> before = Results();
  std::size_t main = 1;
  while (main < GLOBAL::PipeList.size() && GLOBAL::PipeList[main]->Number() != 1) ++main;
  ASSERT_LT(main, GLOBAL::PipeList.size());
  const CPipe& pipe = *GLOBAL::PipeList[main];
  ASSERT_EQ(pipe.RoughnessTypeSelect(1), 4);
  EditAt<PipeForm>((pipe.Xwksp(1) + pipe.Xwksp(2)) / 2, (pipe.Ywksp(1) + pipe.Ywksp(2)) / 2,
                   [](PipeForm& f, ui::test::User& u) { u.type(f.TXT_Friction, "0.03"); });
  RunToOutput();
  const std::vector<double> edited = Results();
  // The main's flow (lbm/s), after the junctions' pressures.
  ExpectTheFreshRun(before, edited, "Gravity Fed Network.qrl", GLOBAL::JctList.size() - 1 + main - 1, 0.5);
}

// The trunk main's longest pipe edited in its window between two runs, one value at a time: its
// length, its friction, its friction design factor and the number of its parallel pipes. Each
// edit starts from the model its last check saved and opened afresh, whose pipes may take the
// place of the ones closed with it. The run after the edit must solve with the value set, for the
// pipe edited and for the pipes left as they were, as the saved model opened afresh does.
TEST_F(RunAfterEditTest, APipeEditedInItsWindowBetweenTwoRunsSolvesAsTheSavedModelOpenedAfresh) {
  // Each edit scales the value the window shows.
  auto scaled = [](const ui::TextBox& box, double by) {
    const double value = std::stod(box.text());
    return std::to_string(value * by);
  };
  struct Edit {
    const char* name;
    std::function<void(PipeForm&, ui::test::User&)> apply;
  };
  const Edit edits[] = {
      {"length", [&](PipeForm& f, ui::test::User& u) { u.type(f.TXT_Length, scaled(f.TXT_Length, 3.0)); }},
      {"friction", [&](PipeForm& f, ui::test::User& u) { u.type(f.TXT_Friction, scaled(f.TXT_Friction, 0.7)); }},
      {"friction design factor",
       [](PipeForm& f, ui::test::User& u) {
         u.selectTab(f.TAB_Specs, 5);
         u.type(f.TXT_DesignFactorPipe, "1.6");
       }},
      {"parallel pipes",
       [](PipeForm& f, ui::test::User& u) {
         u.selectTab(f.TAB_Specs, 5);
         u.type(f.TXT_ParallelPipes, "2");
       }},
  };
  OpenTrunkMain();
  DoNotOptimize();
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    RunToOutput();
    const std::vector<double> before = Results();
    // The pipe drawn longest, whose middle lies clear of its junctions.
    std::size_t longest = 1;
    auto drawnLength = [](const CPipe& p) { return std::hypot(p.Xwksp(2) - p.Xwksp(1), p.Ywksp(2) - p.Ywksp(1)); };
    for (std::size_t p = 2; p < GLOBAL::PipeList.size(); ++p) {
      if (drawnLength(*GLOBAL::PipeList[p]) > drawnLength(*GLOBAL::PipeList[longest])) longest = p;
    }
    const CPipe& pipe = *GLOBAL::PipeList[longest];
    const std::int16_t downstream = pipe.DownstreamJctIndex;
    EditAt<PipeForm>((pipe.Xwksp(1) + pipe.Xwksp(2)) / 2, (pipe.Ywksp(1) + pipe.Ywksp(2)) / 2, edit.apply);
    RunToOutput();
    const std::vector<double> edited = Results();
    // The pressure at the pipe's downstream end.
    ExpectTheFreshRun(before, edited, "Trunk Main.qrl", static_cast<std::size_t>(downstream - 1), 0.01);
  }
}

// The pumped example's pump set to a fixed speed of 90 % in its window between two runs: the
// second run must not stand on the pump curves the first one worked out for its old speed.
TEST_F(RunAfterEditTest, APumpSpeedSetInItsWindowIsTheOneTheNextRunSolvesWith) {
  OpenPumpedExample();
  RunToOutput();
  const std::vector<double> before = Results();
  std::size_t pump = 1;
  while (pump < GLOBAL::JctList.size() && GLOBAL::JctList[pump]->JctType != 17) ++pump;
  ASSERT_LT(pump, GLOBAL::JctList.size());
  const CJctCommon& jct = *GLOBAL::JctList[pump];
  EditAt<PumpForm>(jct.ImageCenterX(), jct.ImageCenterY(), [](PumpForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.OPT_Speed[0]);
    u.type(f.TXT_Speed, "90");
    u.selectTab(f.TAB_Specs, 0);
  });
  RunToOutput();
  const std::vector<double> edited = Results();
  // The pump's own pressure, in its list place.
  ExpectTheFreshRun(before, edited, "Pumped Loop With Valves.qrl", pump - 1, 0.1);
}

}  // namespace

namespace {

// The trace level 7 of the control file, read at start-up: every leg construction of a run
// names its error number after the legs are recorded on the junctions and again at its end.
TEST_F(RunAfterEditTest, LegConstructionTraceNamesItsErrorNumberTwice) {
  const fs::path home = std::getenv("RUREVUV_HOME");
  main.reset();
  std::ofstream(home / "Control.vud", std::ios::binary) << "[CONTROL FLAGS]\r\nGeneralDebugFlag= 7\r\n";
  fs::remove(home / "GeneralDebugFile.txt");
  main = StartForm::Run(h, "");
  fs::remove(home / "Control.vud");
  ASSERT_TRUE(main);
  OpenGravityExample();
  RunToOutput();
  main.reset();
  GLOBAL::DebugLevel = 0;
  std::ifstream log(home / "GeneralDebugFile.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) {
    if (line.find("SetupSolverLegObjects: ") != std::string::npos) lines.push_back(line);
  }
  const auto is = [](const std::string& line, const char* text) { return line.find(text) != std::string::npos; };
  int builds = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!is(lines[i], "SetupSolverLegObjects: Setting leg info:")) continue;
    ++builds;
    ASSERT_LT(i + 5, lines.size());
    EXPECT_TRUE(is(lines[i + 1], "SetupSolverLegObjects: Error = 0")) << lines[i + 1];
    EXPECT_TRUE(is(lines[i + 2], "SetupSolverLegObjects: Number of Pipes = 3")) << lines[i + 2];
    EXPECT_TRUE(is(lines[i + 3], "SetupSolverLegObjects: Number of Junctions = 4")) << lines[i + 3];
    EXPECT_TRUE(is(lines[i + 4], "SetupSolverLegObjects: Number of Legs =")) << lines[i + 4];
    EXPECT_TRUE(is(lines[i + 5], "SetupSolverLegObjects: Error = 0")) << lines[i + 5];
  }
  EXPECT_GT(builds, 0);
}

}  // namespace

namespace {

// An edit after a run clears the run's results: every junction's pressure and the flow of every
// pipe the edit did not touch go with them, so nothing of the old run is left to show or to
// start from.
TEST_F(RunAfterEditTest, AnEditAfterARunErasesTheSolversResults) {
  OpenGravityExample();
  RunToOutput();
  const std::vector<double> before = Results();
  ASSERT_TRUE(std::all_of(before.begin(), before.end(), [](double v) { return v != 0.0; }));
  const CPipe& pipe = *GLOBAL::PipeList[1];
  EditAt<PipeForm>((pipe.Xwksp(1) + pipe.Xwksp(2)) / 2, (pipe.Ywksp(1) + pipe.Ywksp(2)) / 2,
                   [](PipeForm& f, ui::test::User& u) { u.type(f.TXT_Length, "123"); });
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  std::vector<double> after = Results();
  // The edited pipe's own values come back from its window's copy.
  after.erase(after.begin() + static_cast<std::ptrdiff_t>(GLOBAL::JctList.size() - 1));
  EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](double v) { return v == 0.0; })) << testing::PrintToString(after);
}

// A valve closed in its window is drawn closed, with the pipes it closes off; a run and then the
// clearing of its results by Analysis > Solution Control's OK, which draws the Workspace anew,
// leave it drawn so, although the run's legs went with the results.
TEST_F(RunAfterEditTest, AClosedValveStaysDrawnClosedWhenItsRunsResultsAreCleared) {
  OpenPumpedExample();
  const CJctCommon& valve = JctNumbered(4);
  ASSERT_EQ(valve.Name(), "Hand Valve");
  int opened = 0;
  h.onModal<ValveForm>([&](ValveForm& f, ui::test::User& u) {
    ++opened;
    u.selectTab(f.TAB_Specs, 2);
    u.click(f.OPT_SpecialCondition[1]);
    u.click(f.BTN_OK);
  });
  h.router().dblClick(main->WorkspaceWindow()->PIC_Workspace, valve.ImageCenterX(), valve.ImageCenterY());
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  ASSERT_EQ(opened, 1);
  ASSERT_EQ(valve.SpecialCondition(), 1);
  // What the Workspace draws closed: junctions and pipes of a closed model status.
  const auto closedMarks = [] {
    std::vector<std::string> marks;
    const auto closed = [](std::int16_t status) { return status == 1 || status == 3 || status == 4; };
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j)
      if (closed(GLOBAL::JctList[j]->ModelStatus)) marks.push_back("J" + std::to_string(GLOBAL::JctList[j]->Number()));
    for (std::size_t p = 1; p < GLOBAL::PipeList.size(); ++p)
      if (closed(GLOBAL::PipeList[p]->ModelStatus)) marks.push_back("P" + std::to_string(GLOBAL::PipeList[p]->Number()));
    return marks;
  };
  const std::vector<std::string> drawn = closedMarks();
  ASSERT_NE(std::find(drawn.begin(), drawn.end(), "J4"), drawn.end()) << testing::PrintToString(drawn);
  RunToOutput();
  h.onModal<SolutionControlForm>([](SolutionControlForm& f, ui::test::User& u) {
    u.click(f.BTN_OK);
  });
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, ui::test::User& v) {
    EXPECT_EQ(box.caption(), "Confirmation");
    v.click(box.BTN_OK);
  });
  main->Dispatch(1301);
  h.verifyAllConsumed();
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_EQ(closedMarks(), drawn);
}

}  // namespace
