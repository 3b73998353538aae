// Goal seek and control on the goals of pipes and groups, the checks before a run and its
// iteration report, as an engineer meets them: the pumped loop example is opened with a goal-seek
// section written beside its own data, the goals are applied, the run starts from the main window
// and the Output window's goal table shows what was reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/CGroup.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "optimization/GoalSeekSetup.h"
#include "optimization/OptimizationRunHost.h"
#include "solver/COptimizerHost.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// Drives the program through its main window: a test writes its own goal-seek text into the
// example, opens it, ticks the entries and starts a run, or calls the setup and check functions
// directly on goals it builds. Model, goal manager, search control and solution control are
// program-wide state, so the fixture resets them between tests. Dialog handlers have to be
// registered before the command that raises the dialog. Opening a file replaces the model, so
// objects are looked up again afterwards by number.
std::string FileText(const fs::path& path) {
  // Binary mode keeps the "\r\n" pairs, which the section search in OpenWithGoalSeek depends on.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class GoalSeekGoalsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // A folder named after the running test keeps the model and the report files of different
    // tests apart. RUREVUV_HOME must be set, as its value goes straight into the path.
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Messages are routed and the settings written before the program starts, so that both are in
    // force during startup.
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    COMPDATA::SolutionControl = SolutionControlData{};
    example = FileText(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                       "Pumped Loop With Valves.qrl");
    ASSERT_NE(example.find("[VRK DATA]"), std::string::npos);
  }
  void TearDown() override {
    // The window is destroyed first, while the model it works on still exists; model and goal data
    // are emptied after it.
    main.reset();
    WORKMOD::ClearModel();
    GLOBAL::VrkManager.ClearAllData();
    Optimization::VrkSearchControl = Optimization::OptControlData{};
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }

  // The example with its goal-seek section replaced by the lines given, opened as File > Open
  // opens it; every junction complete and goal seek switched on for runs.
  void OpenWithGoalSeek(const std::string& vrkLines) {
    // With a model already loaded, opening another asks about saving. The answer is queued just
    // for that case, because verifyAllConsumed below would reject an expectation nobody used.
    if (GLOBAL::NumJcts > 0) h.expectMessage(ui::test::StartsWith("Save changes"), ui::MsgNo);
    std::string text = example;
    const std::size_t at = text.find("[VRK DATA]");
    // The section ends at a line holding a single space. Searching from its heading skips earlier
    // separators, and the separator itself stays in the text, so the lines passed in must not end
    // with a line break.
    const std::size_t end = text.find("\r\n \r\n", at);
    ASSERT_NE(end, std::string::npos);
    text.replace(at, end - at, "[VRK DATA]\r\n" + vrkLines);
    model = folder / "Loop.qrl";
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the open command reads it.
    std::ofstream(model, std::ios::binary) << text;
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_GT(GLOBAL::NumJcts, 0);
    // Slot 0 of the list is not a model junction, hence the count from 1.
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) GLOBAL::JctList[static_cast<std::size_t>(j)]->Defined = true;
    // This sets the search control anew at each opening, so a test that changes a control value
    // has to do it after this call.
    Optimization::InitOptimizationControl(Optimization::VrkSearchControl, false, true);
  }
  // The goals and variables ticked as applied in the Goal Seek and Control Manager.
  static void ApplyAll() {
    // Ticks what the manager holds at the moment of the call, so it has to follow OpenWithGoalSeek
    // and precede the run.
    CvrkManager& vrk = GLOBAL::VrkManager;
    for (std::int16_t k = 1; k <= vrk.NumVariables(); ++k) vrk.VariableObj(k)->Apply = true;
    for (std::int16_t k = 1; k <= vrk.NumGoals(); ++k) vrk.GoalObj(k)->Apply = true;
  }
  void Run(bool goalSeek) {
    // 1 starts the run with goal seek, 2 without it, which gives the tests their undisturbed flow
    // to set targets from.
    main->vrkAccess = goalSeek ? 1 : 2;
    // The handler leaves through the output button, so this helper suits runs that finish. Tests
    // whose run is stopped register a handler that clicks Cancel and dispatch the command
    // themselves.
    h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
  }
  static CPipe& Pipe(std::int16_t number) {
    // A pipe's number is not its place in the list: the number is what the user sees, and the
    // index has to be looked up.
    return *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(number))];
  }
  static CJctCommon& Jct(std::int16_t number) {
    return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))];
  }
  // Volumetric flow of a pipe in gal/min as the pipe output table gives it.
  static double PipeGpm(std::int16_t number) {
    const std::int16_t index = WORKMOD::GetPipeIndex(number);
    // The result is written at the pipe's own index, so the vector needs index + 1 entries; for
    // index 2 that is three, of which the last is returned.
    std::vector<double> values(static_cast<std::size_t>(index) + 1, 0.0);
    SOLVMOD::GetPipeOutputValues(values, 3, "gal/min", index, false, true, -1, false, SOLVMOD::kRequesterOutput);
    return values[static_cast<std::size_t>(index)];
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder, model;
  std::string example;
};

// An empty goal-seek section, for runs that measure the plain model and for tests that build their
// goals in code. It has no closing line break, as OpenWithGoalSeek requires.
const char* const kNoVrk = "Number of Variables=0\r\nNext Variable ID=1\r\nNumber of Goals=0\r\nNext Goal ID=1\r\n"
                           "Number of Transient Tables=0";

// Pump 2's speed is the variable; goal lines are added after it.
std::string PumpSpeedAnd(const std::vector<std::string>& goals) {
  // One goal gives a count of 1, a line "Goal #1=" and next id 2. The number in "Goal #1" is the
  // position; the goal's own id is the first field of the text passed in.
  std::string lines = "Number of Variables=1\r\nVariable #1=1,17,2,0,0\r\nNext Variable ID=2\r\nNumber of Goals=" +
                      std::to_string(goals.size()) + "\r\n";
  for (std::size_t i = 0; i < goals.size(); ++i) lines += "Goal #" + std::to_string(i + 1) + "=" + goals[i] + "\r\n";
  return lines + "Next Goal ID=" + std::to_string(goals.size() + 1) + "\r\nNumber of Transient Tables=0";
}

TEST_F(GoalSeekGoalsTest, PipeFlowGoalIsReachedByThePumpSpeedAndShownInTheOutput) {
  OpenWithGoalSeek(kNoVrk);
  Run(false);
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  const double before = PipeGpm(2);
  ASSERT_GT(before, 1.0);
  // The target goes into the file as an integer, so it is rounded first: a flow of 187.3 gives
  // 149.84 and thus 150. A fifth less flow is within reach of a slower pump.
  const double target = std::round(before * 0.8);

  // Goal 1: pipe 2's volumetric flow rate "=" target gal/min, no location, weighting 1.
  OpenWithGoalSeek(PumpSpeedAnd({"1,0,0,2,None,0,0,0,2," + std::to_string(static_cast<int>(target)) +
                                 ",gal/min,None,1"}));
  ASSERT_EQ(GLOBAL::VrkManager.NumGoals(), 1);
  ApplyAll();
  Run(true);
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  // Half a percent is the same margin CheckGoalResult grants a target of this size.
  EXPECT_NEAR(PipeGpm(2), target, target * 0.005);
  // Solver speed is a fraction of full speed, so a reduced flow has to show as a value below 1.
  EXPECT_LT(Jct(2).TypedSlot<CJctPump>(17)->SpeedSolver, 1.0f);

  OutputForm* output = OutputForm::Instance();
  ASSERT_NE(output, nullptr);
  const ui::FlexGrid& goals = output->GRD_VRKGoals;
  // One heading row and one row for the single goal.
  ASSERT_EQ(goals.rows(), 2);
  // Columns are found by their heading, so their order may change. -1 marks a heading not found,
  // and the assertions after the loop stop the test before it is used as a column.
  int actualCol = -1, parameterCol = -1;
  for (int c = 0; c < goals.cols(); ++c) {
    if (goals.textMatrix(0, c) == "Actual Goal\r\nValue") actualCol = c;
    if (goals.textMatrix(0, c) == "Parameter") parameterCol = c;
  }
  ASSERT_GE(actualCol, 0);
  ASSERT_GE(parameterCol, 0);
  EXPECT_EQ(goals.textMatrix(1, parameterCol), "Volumetric Flow Rate");
  EXPECT_NEAR(std::stod(goals.textMatrix(1, actualCol)), target, target * 0.005);
}

TEST_F(GoalSeekGoalsTest, AnUpperSpeedBoundHoldsTheSearchBelowAGoalItCannotReach) {
  OpenWithGoalSeek(kNoVrk);
  Run(false);
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  // 30 % more flow than at full speed cannot come from a pump held to 90 % of it, so the bound and
  // the goal are certain to conflict.
  const double target = std::round(PipeGpm(2) * 1.3);
  // The speed may not pass 90 %; no lower bound is given.
  OpenWithGoalSeek("Number of Variables=1\r\nVariable #1=1,17,2,0,0,,90\r\nNext Variable ID=2\r\nNumber of "
                   "Goals=1\r\nGoal #1=1,0,0,2,None,0,0,0,2," +
                   std::to_string(static_cast<int>(target)) +
                   ",gal/min,None,1\r\nNext Goal ID=2\r\nNumber of Transient Tables=0");
  ApplyAll();
  Run(true);
  // Missing the goal because of a bound is still a completed run; the shortfall shows in the goal
  // check, not in the status.
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  const CvrkVariable& speed = *GLOBAL::VrkManager.VariableObj(1);
  // Percent in the file becomes a fraction for the solver: 90 turns into 0.9.
  EXPECT_NEAR(speed.BoundUpperSolver, 0.9f, 1e-6f);
  // A blank bound must arrive as the special "not given" value. Read as 0, it would be a real
  // limit.
  EXPECT_TRUE(COMMON::IsSpecialValue(speed.BoundLowerSolver));
  EXPECT_LE(Jct(2).TypedSlot<CJctPump>(17)->SpeedSolver, 0.9f + 1e-4f);
  // 0.995 of the target is the lower edge of the goal's margin, so a flow under it agrees with the
  // failed check below.
  EXPECT_LT(PipeGpm(2), target * 0.995);
  std::string message;
  EXPECT_FALSE(GLOBAL::VrkManager.GoalObj(1)->CheckGoalResult(message));
}

TEST_F(GoalSeekGoalsTest, GroupGoalsSumTheirMembersAndTakeTheFirstOfEqualExtremes) {
  OpenWithGoalSeek(kNoVrk);
  // Groups are added after the opening, which replaces the model. Each one is filled before the
  // next is added, so no reference is used across AddGroup.
  CGroup& pipes = COMPDATA::GroupManager.AddGroup("Loop Pipes");
  for (std::int16_t n : {1, 2, 3, 4}) pipes.AddPipe(n);
  CGroup& valves = COMPDATA::GroupManager.AddGroup("Valves");
  for (std::int16_t n : {3, 4}) valves.AddJct(n);
  Run(false);
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  // One loop: every pipe carries the same volumetric flow (ft3/s).
  const double q = PipeGpm(2) / 448.831;

  // The goal lives outside the manager: setup and evaluation work on the object they are given.
  CvrkGoal sum;
  sum.ObjectType = -1;
  sum.Object1Tag = "Loop Pipes";
  sum.ParameterType = 0;
  sum.Apply = true;
  std::string report;
  ASSERT_TRUE(Optimization::SetupGoalSolver(sum, report)) << report;
  // Four members with flow q add up to 4q, and the margin is one part in ten thousand of that sum.
  EXPECT_NEAR(Optimization::GoalCurrentSolverValue(sum), 4.0 * q, 4e-4 * q);

  // Group Max/Min over pipes of equal flow: the first member of the group gives the maximum.
  CvrkGoal largest = sum;
  largest.ObjectType = -2;
  largest.GoalOperator = 1;
  ASSERT_TRUE(Optimization::SetupGoalSolver(largest, report)) << report;
  EXPECT_EQ(largest.GroupMaxMinJctType, 0);
  EXPECT_NEAR(Optimization::GoalCurrentSolverValue(largest), q, 1e-4 * q);
  // On a tie the earlier member stays, so pipe 1 is reported. Letting an equal value replace it
  // would move the result to a later pipe.
  EXPECT_EQ(largest.MaxMinObjIndex(), WORKMOD::GetPipeIndex(1));

  // Over valve junctions the members' type gives the parameter: 3 "Pressure Static" at the
  // inlet; the smallest of the two.
  CvrkGoal lowest;
  lowest.ObjectType = -2;
  lowest.Object1Tag = "Valves";
  lowest.ParameterType = 3;
  lowest.Object1Location = 1;
  lowest.GoalOperator = 3;
  lowest.Apply = true;
  ASSERT_TRUE(Optimization::SetupGoalSolver(lowest, report)) << report;
  // The valves' own type, 8, is taken from the group's members, where a group of pipes gave 0.
  EXPECT_EQ(lowest.GroupMaxMinJctType, 8);
  const double value = Optimization::GoalCurrentSolverValue(lowest);
  const std::int16_t member = lowest.MaxMinObjIndex();
  // Either valve may have the lower pressure, so the test accepts both and then measures the one
  // not chosen.
  ASSERT_TRUE(member == WORKMOD::GetJctIndex(3) || member == WORKMOD::GetJctIndex(4));
  const std::int16_t other = member == WORKMOD::GetJctIndex(3) ? WORKMOD::GetJctIndex(4) : WORKMOD::GetJctIndex(3);
  CvrkGoal single;
  single.ObjectType = 8;
  single.ParameterType = 3;
  single.Object1Location = 1;
  // The index is assigned by hand in place of running setup, which is enough to evaluate a goal on
  // one junction.
  single.ObjectIndex1 = other;
  // Equality is allowed, since both valves could have the same inlet pressure.
  EXPECT_LE(value, Optimization::GoalCurrentSolverValue(single));
  EXPECT_GT(value, 0.0);
}

TEST_F(GoalSeekGoalsTest, SetupReportsMissingObjectsWrongTypesAndConvertsTargets) {
  OpenWithGoalSeek(kNoVrk);
  struct Case {
    const char* what;
    std::int16_t type;
    const char* tag;
    std::int16_t differential;
    const char* tag2;
    const char* expected;  // text of the report, "" for none
    bool staysApplied;
  };
  // An object that is not found fails setup but leaves the goal applied, while a junction of
  // another type also clears the mark. Success must therefore be read from the return value, not
  // from Apply.
  const Case cases[] = {
      {"deleted junction", 8, "99", 0, "None",
       "\r\nJunction 99 is used as a goal, but doesn't exists in the current scenario. Cannot use goal.", true},
      {"deleted second pipe", 0, "1", -1, "77",
       "\r\nPipe 77 is used as a goal, but doesn't exists in the current scenario. Cannot use goal.", true},
      {"junction of another type", 17, "3", 0, "None",
       "\r\nJunction 3 is a Valve but the Goal Seek & Control Manager has it as a Pump.\r\nRedefine goal in Goal "
       "Seek & Control Manager.",
       false},
      {"missing group", -1, "Nowhere", 0, "None",
       "\r\nGroup Nowhere is used as a goal, but it no longer exists. Cannot use goal.", true},
      {"valve as a valve", 8, "3", 0, "None", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CvrkGoal goal;
    goal.ObjectType = c.type;
    goal.Object1Tag = c.tag;
    goal.Differential = c.differential;
    goal.Object2Tag = c.tag2;
    goal.Apply = true;
    std::string report;
    // An empty expected text stands for success as well, so one column checks both the return
    // value and the report.
    EXPECT_EQ(Optimization::SetupGoalSolver(goal, report), std::string(c.expected).empty());
    EXPECT_EQ(report, c.expected);
    EXPECT_EQ(goal.Apply, c.staysApplied);
  }

  // Targets in base units: a temperature difference by its factor, a point temperature in deg. R,
  // a gauge pressure through the atmosphere, a flow into ft3/s.
  struct Target {
    std::int16_t differential;
    float value;
    const char* units;
    double base;
  };
  // 10 deg. F as a difference stays 10, because both scales have degrees of equal size; as a point
  // it is 10 + 459.67 = 469.67 deg. R. 10 psig adds 14.69598 of atmosphere, and 448.831 gal/min is
  // 1 ft3/s.
  for (const Target& t : {Target{-1, 10.0f, "deg. F", 10.0}, Target{0, 10.0f, "deg. F", 469.67},
                          Target{0, 10.0f, "psig", 24.69598}, Target{0, 448.831f, "gal/min", 1.0}}) {
    SCOPED_TRACE(t.units);
    CvrkGoal goal;
    goal.ObjectType = 0;
    goal.Object1Tag = "1";
    goal.Object2Tag = "2";
    goal.Differential = t.differential;
    goal.GoalValue = t.value;
    goal.GoalValueUnits = t.units;
    goal.Apply = true;
    std::string report;
    EXPECT_TRUE(Optimization::SetupGoalSolver(goal, report)) << report;
    EXPECT_NEAR(goal.GoalValueSolver, t.base, 1e-3 * t.base);
  }

  // Variables: a missing junction is no longer applied; a junction of another type neither.
  CvrkManager& vrk = GLOBAL::VrkManager;
  // AddVariable accepts a junction number the model does not have; the refusal comes at setup,
  // which also takes back the applied mark.
  CvrkVariable& missing = *vrk.VariableObj(vrk.AddVariable(55, 0));
  missing.ObjectType = 17;
  std::string report;
  EXPECT_FALSE(Optimization::SetupVariableSolver(missing, report));
  EXPECT_EQ(report,
            "\r\nJunction 55 is used as a Goal Seek & Control variable, but doesn't exist in the current scenario."
            "\r\n   Cannot use it as a Goal Seek & Control variable.");
  EXPECT_FALSE(missing.Apply);
  CvrkVariable& wrong = *vrk.VariableObj(vrk.AddVariable(3, 0));
  wrong.ObjectType = 17;
  // Emptied so that the comparison below sees the text of this call alone.
  report.clear();
  EXPECT_FALSE(Optimization::SetupVariableSolver(wrong, report));
  EXPECT_EQ(report,
            "\r\nJunction 3 is a Valve but the Goal Seek & Control Manager has it as a Pump.\r\n   Redefine variable in "
            "Goal Seek & Control Manager.");
  EXPECT_FALSE(wrong.Apply);
  // A variable linked to a junction this scenario lacks follows nothing: refused.
  CvrkVariable& linked = *vrk.VariableObj(vrk.AddVariable(3, 0));
  // Junction 3 really is a valve, so type and existence are in order and the link to 66 is the one
  // reason left to refuse.
  linked.ObjectType = 8;
  linked.LinkTag = 66;
  report.clear();
  EXPECT_FALSE(Optimization::SetupVariableSolver(linked, report));
  EXPECT_EQ(report,
            "\r\nJunction 3 is linked to Junction 66 as a Goal Seek & Control variable,\r\n   but doesn't exist in the "
            "current scenario. Cannot use it as a Goal Seek & Control variable.");
  EXPECT_FALSE(linked.Apply);
}

TEST_F(GoalSeekGoalsTest, ChecksRefuseGoalsAndVariablesTheirObjectsCannotCarry) {
  OpenWithGoalSeek(kNoVrk);
  CGroup& nested = COMPDATA::GroupManager.AddGroup("Nested");
  nested.AddPipe(1);
  nested.AddSubGroup(2);
  CGroup& mixed = COMPDATA::GroupManager.AddGroup("Mixed");
  mixed.AddPipe(1);
  mixed.AddJct(3);
  // The objects are changed in the loaded model, after opening, to give the checks a closed pipe
  // and a pump without a speed to vary.
  Pipe(4).SetSpecialCondition(1);
  Jct(2).TypedSlot<CJctPump>(17)->SetPumpType(1);  // a fixed flow pump

  struct Case {
    const char* what;
    std::int16_t type;
    const char* tag;
    std::int16_t parameter;
    const char* expected;
  };
  // The Mixed group appears twice on purpose: a sum may combine the flows of pipes and junctions,
  // but a maximum or minimum needs members of one kind.
  const Case cases[] = {
      {"closed pipe flow", 0, "4", 0,
       "Pipe 4 has a goal for Volumetric Flow Rate but it is closed and has no flow. Cannot use as a goal.\r\n"},
      {"pipe temperature without heat transfer", 0, "2", 13,
       "Pipe 2 has a goal for Temperature but heat transfer is not being modeled. Cannot use as a goal.\r\n"},
      {"flow of a fixed flow pump", 17, "2", 0,
       "Pump junction 2 has a goal for flow but is an assigned flow type pump. This type of goal only works on "
       "non-assigned flow pumps. Cannot use as a goal.\r\n"},
      {"group with subgroups", -1, "Nested", 0,
       "Group Nested has subgroups, which are not allowed in goal seek and control. Cannot use as a goal.\r\n"},
      {"max/min over pipes and junctions", -2, "Mixed", 0,
       "Group Mixed is based on a Group which has both pipes and junctions. This type of goal only works with "
       "Groups which have either all pipes or all junctions of the same type. Cannot use as a goal.\r\n"},
      {"sum over pipes and junctions", -1, "Mixed", 0, ""},
      {"open pipe flow", 0, "2", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CvrkGoal goal;
    goal.ObjectType = c.type;
    goal.Object1Tag = c.tag;
    goal.ParameterType = c.parameter;
    goal.Apply = true;
    std::string report;
    // Setup has to come first because CheckGoal is passed the index it resolves. Its own result
    // and text are dropped here, leaving just what the check writes.
    Optimization::SetupGoalSolver(goal, report);
    report.clear();
    EXPECT_EQ(Optimization::CheckGoal(goal, report, goal.ObjectIndex1, goal.Object1Tag), std::string(c.expected).empty());
    EXPECT_EQ(report, c.expected);
  }

  // Valve 3 with a loss curve cannot vary its loss value; a pump of fixed flow varies no speed.
  Jct(3).TypedSlot<CJctLossValve>(8)->LossType = 2;
  CvrkManager& vrk = GLOBAL::VrkManager;
  CvrkVariable& valve = *vrk.VariableObj(vrk.AddVariable(3, 0));
  valve.ObjectType = 8;
  CvrkVariable& pump = *vrk.VariableObj(vrk.AddVariable(2, 0));
  pump.ObjectType = 17;
  std::string report;
  // Setup accepts both variables, as the junctions exist and have the stated types. Whether their
  // present data can be varied is decided in CheckVariable.
  EXPECT_TRUE(Optimization::SetupVariableSolver(valve, report));
  EXPECT_TRUE(Optimization::SetupVariableSolver(pump, report));
  // Both checks add to the same report, so the messages of several refused variables build up in
  // call order.
  EXPECT_FALSE(Optimization::CheckVariable(valve, report));
  EXPECT_FALSE(Optimization::CheckVariable(pump, report));
  EXPECT_EQ(report,
            "Valve junction 3 does not use a constant Cv or K loss model. Cannot use as a variable.\r\n"
            "Pump junction 2 does not have a pump curve. Cannot use as a variable.\r\n");
}

TEST_F(GoalSeekGoalsTest, RunStopsOnInconsistenciesAndOnCancelledWarnings) {
  // A goal on a pipe's temperature without heat transfer: the checks list it and the run ends.
  OpenWithGoalSeek(PumpSpeedAnd({"1,0,0,2,None,1,0,13,2,100,deg. F,None,1"}));
  ApplyAll();
  std::vector<std::string> listed;
  // The handler gathers the lines in a vector outside itself, because the form is gone by the time
  // the size is asserted.
  h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Goal Seek and Control Inconsistencies");
    for (int i = 0; i < f.LST_Info.listCount(); ++i) listed.push_back(f.LST_Info.list(i));
    u.click(f.BTN_Close);
  });
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main->vrkAccess = 1;
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_EQ(SOLVMOD::RunStatus, -40);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0], "Pipe 2 has a goal for Temperature but heat transfer is not being modeled. Cannot use as a goal.");

  // Two goals for one variable: the warning may be declined, which ends the run too.
  OpenWithGoalSeek(PumpSpeedAnd({"1,0,0,2,None,0,0,0,2,100,gal/min,None,1", "2,0,0,3,None,0,0,0,2,100,gal/min,None,1"}));
  ApplyAll();
  // Drops the line gathered from the first run, which would otherwise make the count 2.
  listed.clear();
  h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Goal Seek and Control Initialization Problems");
    for (int i = 0; i < f.LST_Info.listCount(); ++i) listed.push_back(f.LST_Info.list(i));
    u.click(f.BTN_Cancel);
  });
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main->vrkAccess = 1;
  main->Dispatch(1305);
  h.verifyAllConsumed();
  // Declining the warning ends with the same status as the failed check, so -40 alone does not
  // tell the two apart.
  EXPECT_EQ(SOLVMOD::RunStatus, -40);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0],
            "The number of applied goals (2) and the number applied, unlinked variables (1) do not match. This may "
            "not yield a valid, unique result.");
}

TEST_F(GoalSeekGoalsTest, IterationReportListsEachSolutionWithVariablesAndGoals) {
  // The goal has id 7 but stands in position 1, so the heading "Goal #7" proves that the report
  // names goals by id.
  OpenWithGoalSeek(PumpSpeedAnd({"7,0,0,2,None,0,0,0,2,150,gal/min,None,1"}));
  ApplyAll();
  Optimization::OptControlData& control = Optimization::VrkSearchControl;
  // Entry 19 is read next, so the count must reach it. The value is set after the opening, which
  // resets the search control.
  ASSERT_GE(control.NumGradientInfo, 19);
  control.GradientInfo[19].Value = 1.0;  // comma-delimited report
  Run(true);
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  std::istringstream report(FileText(folder / "vad_aza.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(report, line);) lines.push_back(line);
  // Two heading lines and at least two solver calls; a single call would mean that nothing was
  // searched.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Solver Call,Objective,2 (DV #1),2 (DV #1),Goal #7");
  EXPECT_EQ(lines[1], ",,Scaled,Unscaled");
  EXPECT_EQ(lines[2].rfind("Continuous 1 - ", 0), 0u) << lines[2];
  // Each call line: label, objective, scaled and unscaled speed, the goal's flow in ft3/s.
  const std::string& last = lines.back();
  // Five fields make four commas, so an extra variable or goal column would be noticed.
  EXPECT_EQ(std::count(last.begin(), last.end(), ','), 4) << last;
  const double flow = std::stod(last.substr(last.rfind(',') + 1));
  // 150 gal/min is about 0.334 ft3/s, and the last call has to be within 1 % of it.
  EXPECT_NEAR(flow, 150.0 / 448.831, 0.01 * 150.0 / 448.831);
}

// The run's host with the solution of its second solver call failing, as a solution that does
// not converge fails.
class SecondCallFailsHost : public Optimization::OptimizationRunHost {
 public:
  // The second call is reported as failed whatever the solver said, and others keep their own
  // outcome. The base class still runs each time, so the search and its report continue as in a
  // real run.
  void Evaluate(bool first, bool failed) override {
    ++calls;
    OptimizationRunHost::Evaluate(first, failed || calls == 2);
  }
  // Public so that the test can confirm a second call took place; without one, the forced failure
  // would never have happened.
  int calls = 0;
};

// A solver call whose solution failed has no objective: its line reports 0, not the search's
// stand-in for the worst design.
TEST_F(GoalSeekGoalsTest, IterationReportGivesAFailedCallAnObjectiveOfZero) {
  OpenWithGoalSeek(PumpSpeedAnd({"7,0,0,2,None,0,0,0,2,150,gal/min,None,1"}));
  ApplyAll();
  Optimization::OptControlData& control = Optimization::VrkSearchControl;
  ASSERT_GE(control.NumGradientInfo, 19);
  control.GradientInfo[19].Value = 1.0;  // comma-delimited report
  SecondCallFailsHost host;
  // The solver keeps a pointer to this local object, so the installed host has to be put back
  // before the function can return.
  SOLVMOD::SetOptimizerHost(&host);
  main->vrkAccess = 1;
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main->Dispatch(1305);
  // Restored ahead of the checks below, since a failing ASSERT returns at once and would leave the
  // solver pointing at a destroyed host.
  SOLVMOD::SetOptimizerHost(&Optimization::InstalledOptimizationRunHost());
  h.verifyAllConsumed();
  ASSERT_GE(host.calls, 2);
  std::istringstream report(FileText(folder / "vad_aza.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(report, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 4u);
  // Cuts out the field between the first and second comma: in "A,0,1" these are at 1 and 3, the
  // length is 3 - 1 - 1 = 1, and the result is "0".
  const auto objective = [](const std::string& line) {
    const std::size_t comma = line.find(',');
    return line.substr(comma + 1, line.find(',', comma + 1) - comma - 1);
  };
  EXPECT_GT(std::stod(objective(lines[2])), 0.0) << lines[2];
  EXPECT_EQ(objective(lines[3]), "0") << lines[3];
}

}  // namespace
