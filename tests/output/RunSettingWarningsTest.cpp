// The jet pump lines and the warnings about the run's settings: added pressure and head against
// hand values, the drop-off warning at its flow ratio, the system life against the run's length
// in hours, the maximum initial cost, and goal-seek goals that were not met.
#include "tests/output/ResultsFixture.h"

#include "app/MDI_Form.h"
#include "common/CommonStrings.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctJetPump.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"

#include <cstdlib>
#include <memory>

namespace {

// Reports analysis type 0, which the tested functions take as an extended-time run. With it
// installed, the system life is compared with the run length and the jet pump lines are left out.
class RunSettingsExtendedHost : public CJctHost {
 public:
  std::int16_t AnalysisType() const override { return 0; }
};

// Each test sets the global run data by hand, calls one SOLVMOD function and reads what it
// appended to the list boxes of the output form. The functions take their input from globals, so
// SetUp and TearDown both put those back; a value left behind would change the next test.
class RunSettingWarningsTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    // Entries 0 and 6 are the fallback units: the jet pump cases without a pipe table entry expect
    // "feet" for the head and "psia" for the pressure.
    COMPDATA::InputPrefs.PreferredUnits[0] = "feet";
    COMPDATA::InputPrefs.PreferredUnits[6] = "psia";
    main = std::make_unique<MDI_Form>(h);
    form = std::make_unique<OutputForm>(h);
    form->load();
    GLOBAL::VrkManager.Clear();
  }
  void TearDown() override {
    // The installed host is a member of this fixture, so the global pointer has to be dropped
    // before the fixture is destroyed or it would dangle.
    JunctionModel::SetHost(nullptr);
    GLOBAL::VrkManager.Clear();
    Optimization::Objective = Optimization::ObjectiveData{};
    Optimization::SetInitialObjective(0.0);
    // The category is the one field of OptControl that these tests write, so it is put back alone.
    Optimization::OptControl.ObjectiveCategory = 10;
    COMPDATA::TransientControl = TransientControlData{};
    // The forms go in the reverse order of their creation.
    form.reset();
    main.reset();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::InputPrefs = InputPrefsData{};
    ResultsFixture::TearDown();
  }

  // Junction 2 a jet pump at 20 psia between two pipes, supply 50 psia and 10 lbm/s, pressure
  // ratios 2 at no suction flow and 4 at the largest flow ratio 1.5, 6 lbm/s through its suction:
  // 35 psia at ratio 0, 27.5 psia at 1.5, so 32 psia at 0.6, a rise of 12 psi.
  CJctCommon& JetPumpLine() {
    // The end pressures satisfy ratio = (supply - suction) / (discharge - suction): 20 + 30/2 = 35
    // psia and 20 + 30/4 = 27.5 psia. The pressure, not the ratio, is then taken linearly between
    // them: 35 - 7.5 x 0.6/1.5 = 32 psia.
    Pressure(1, 20.0);
    CJctCommon& jct = Jct(18, 2);
    Pressure(3, 14.7);
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 3, 0.5, 100.0);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    // The slot number has to match the type 18 that the junction was created with.
    CJctJetPump& jet = *jct.TypedSlot<CJctJetPump>(18);
    jet.PRatioZeroFlowRatio = 2.0f;
    jet.PRatioMaxFlowRatio = 4.0f;
    jet.MaxFlowRatio = 1.5f;
    jet.JetPumpSupplyPressure = 50.0f;
    // This is the supply flow, the divisor of the flow ratio: 6 / 10 = 0.6.
    jct.FlowJct = 10.0;
    jct.OutputPressureStag = 20.0;
    // The leg number can carry a sign, so its absolute value is used as the index. Leg and pipe
    // get the same flow to keep the model consistent.
    SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(1).PipeInWhichLeg)))->FlowLeg = 6.0;
    PipeAt(1).OutputFlowPipe = 6.0;
    return jct;
  }

  // Copies the rows in list order, so comparing the result with a whole vector also checks their
  // number and sequence.
  static std::vector<std::string> Items(const ui::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
    return lines;
  }
  // The number after "= " in a line.
  static double ValueAfterEquals(const std::string& line) {
    // For "... = 12 psia" the number starts two characters after the match, and atof stops at the
    // blank before the unit. A line without "= " gives -1, which no case can expect since all
    // expected values are positive.
    const std::size_t at = line.find("= ");
    return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + 2);
  }

  // Declared ahead of the forms because both are built on it; members are destroyed in reverse
  // order, so it outlives them.
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  std::unique_ptr<OutputForm> form;
  RunSettingsExtendedHost extendedHost;
};

TEST_F(RunSettingWarningsTest, JetPumpAddedPressureAndHeadInTheChosenUnits) {
  JetPumpLine();
  struct Case {
    // Goes into HGLPressure: 1 selects the added pressure line, 0 the added head line.
    std::int16_t pressurePreferred;
    std::int16_t tableParam;  // pipe table entry whose unit the line takes (0 none)
    const char* tableUnit;
    const char* text;
    double value;
    const char* unit;
  };
  // 12 psi; 12 psi x 144 / 62.4 lbm/ft3 = 27.6923 ft of water at standard gravity.
  const Case cases[] = {
      {1, 0, "", "Jet Pump Added Pressure at Junction 2= ", 12.0, "psia"},
      {1, 22, "kPa", "Jet Pump Added Pressure at Junction 2= ", 12.0 * 6.894757, "kPa"},
      {1, 18, "bar", "Jet Pump Added Pressure at Junction 2= ", 12.0 * 0.06894757, "bar"},
      {0, 0, "", "Jet Pump Added Head at Junction 2= ", 27.6923, "feet"},
      {0, 31, "meters", "Jet Pump Added Head at Junction 2= ", 27.6923 * 0.3048, "meters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(c.unit));
    // The writer appends, so rows of the previous case would break the count of two below.
    form->LST_GeneralOutput.clear();
    COMPDATA::InputPrefs.HGLPressure = c.pressurePreferred;
    auto& pipeTable = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
    // Drops the entry of the previous case. Otherwise the kPa entry would still be there when the
    // bar case adds its own, and the head case without an entry would not test the fallback unit.
    pipeTable.Clear();
    if (c.tableParam > 0) pipeTable.Add(c.tableParam, c.tableUnit);
    SOLVMOD::WriteJetPumpLines();
    const std::vector<std::string> lines = Items(form->LST_GeneralOutput);
    // Both rows are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " ");
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    EXPECT_EQ(lines[1].rfind(c.text, 0), 0u) << lines[1];
    // The tolerance is 0.1 percent of the expected value, 0.012 for 12 psia and about 0.0008 for
    // 0.827 bar, so it suits every unit and allows for the rounding of the printed number.
    EXPECT_NEAR(ValueAfterEquals(lines[1]), c.value, c.value * 1e-3) << lines[1];
    // One character more than the unit is cut off, so the blank in front is checked too: the last
    // five characters have to be " psia".
    EXPECT_EQ(lines[1].substr(lines[1].size() - std::string(c.unit).size() - 1), " " + std::string(c.unit));
  }
  EXPECT_TRUE(Items(form->LST_GeneralWarnings).empty());  // 0.6 is below the drop-off ratio 1.5
}

TEST_F(RunSettingWarningsTest, JetPumpDropOffWarningAtItsFlowRatio) {
  CJctCommon& jct = JetPumpLine();
  COMPDATA::OutputControl.ShowPumpSection = false;
  // Only the pipe's flow is changed, not the leg's, so the ratio 15 / 10 comes from the pipe.
  PipeAt(1).OutputFlowPipe = 15.0;  // ratio 1.5: reaches the drop-off point
  SOLVMOD::WriteJetPumpLines();
  // Without detailed pump information: the blank line, no added pressure, the warning all the same.
  EXPECT_EQ(Items(form->LST_GeneralOutput), std::vector<std::string>{" "});
  EXPECT_EQ(Items(form->LST_GeneralWarnings),
            std::vector<std::string>{"***WARNING*** Flow rate at drop off point at Junction 2"});
  // The form's level goes with the prefix of the message: 2 for CAUTION, 3 for WARNING and 4 for
  // CRITICAL WARNING in the tests here.
  EXPECT_EQ(form->WarningLevel(), 3);

  // A closed jet pump, or one without supply flow, is not judged; an extended-time run writes nothing.
  form->LST_GeneralOutput.clear();
  form->LST_GeneralWarnings.clear();
  // The suction pipe still carries 15 lbm/s, so it is the zero supply flow alone that keeps the
  // warning away.
  jct.FlowJct = 0.0;
  SOLVMOD::WriteJetPumpLines();
  EXPECT_TRUE(Items(form->LST_GeneralWarnings).empty());
  // With the supply flow back the ratio is 1.5 again and a steady run would warn, so the empty
  // lists below can come only from the extended-time host.
  jct.FlowJct = 10.0;
  form->LST_GeneralOutput.clear();
  JunctionModel::SetHost(&extendedHost);
  SOLVMOD::WriteJetPumpLines();
  EXPECT_TRUE(Items(form->LST_GeneralOutput).empty());
  EXPECT_TRUE(Items(form->LST_GeneralWarnings).empty());
}

TEST_F(RunSettingWarningsTest, SystemLifeComparedWithTheRunInHours) {
  Optimization::Objective.CostLevel = 2;
  Optimization::Objective.SystemLife = 1.0f;
  Optimization::Objective.SystemLifeUnits = "days";
  // 1440 steps of 1 minute are 24 hours, exactly the life of 1 day, although the two are entered
  // in different units.
  COMPDATA::TransientControl.TotalSteps = 1440;
  COMPDATA::TransientControl.TimeStep = 1.0f;
  COMPDATA::TransientControl.TimeStepUnits = "minutes";
  // Steady runs are never compared.
  SOLVMOD::WarnSystemLifeVsRunTime();
  // This says little about a mismatch, since life and run length agree here; the next calls check
  // the comparison itself.
  EXPECT_TRUE(Items(form->LST_GeneralWarnings).empty());
  JunctionModel::SetHost(&extendedHost);
  SOLVMOD::WarnSystemLifeVsRunTime();  // 1 day = 1440 x 1 minute
  EXPECT_TRUE(Items(form->LST_GeneralWarnings).empty());
  // 1000 minutes are about 16.7 hours against a life of 24, so the two now differ.
  COMPDATA::TransientControl.TotalSteps = 1000;
  SOLVMOD::WarnSystemLifeVsRunTime();
  EXPECT_EQ(Items(form->LST_GeneralWarnings),
            std::vector<std::string>{"***CAUTION*** System Life specified in Cost Settings is different from the PLD time."});
  EXPECT_EQ(form->WarningLevel(), 2);
  // Without costs there is nothing to compare.
  form->LST_GeneralWarnings.clear();
  // The host and the 1000 steps stay as they were, so the mismatch still exists and only the cost
  // level silences it.
  Optimization::Objective.CostLevel = 0;
  SOLVMOD::WarnSystemLifeVsRunTime();
  EXPECT_TRUE(Items(form->LST_GeneralWarnings).empty());
}

TEST_F(RunSettingWarningsTest, InitialCostAboveTheMaximum) {
  // Copies of the separators, taken because they are global and TearDown does not restore them.
  // The checks in this test are all EXPECTs, so a failed one does not skip the restoring call at
  // the end.
  const std::string decimal = GLOBAL::DecimalChar;
  const std::string thousands = GLOBAL::ThousandsChar;
  // Fixes the separators so that "1,234" is expected whatever the regional settings of the
  // machine.
  COMMON::SetRegionalSettings(".", ",");
  Optimization::SetInitialObjective(1234.0);
  struct Case {
    float limit;
    std::int32_t objectiveKind;
    bool reported;
  };
  // The cost is 1234 throughout. A limit of 0 is a real limit and is exceeded, while a negative
  // one means no limit. In the last case the cost is above 1000 as well, but objective category 11
  // is not judged.
  const Case cases[] = {{1000.0f, 10, true}, {0.0f, 10, true}, {2000.0f, 10, false}, {-1.0f, 10, false},
                        {1000.0f, 11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    form->LST_GeneralWarnings.clear();
    Optimization::Objective.MaxInitialCost = c.limit;
    Optimization::OptControl.ObjectiveCategory = c.objectiveKind;
    SOLVMOD::WarnMaxInitialCostViolated(form->LST_GeneralWarnings);
    EXPECT_EQ(form->LST_GeneralWarnings.listCount(), c.reported ? 1 : 0);
  }
  form->LST_GeneralWarnings.clear();
  Optimization::Objective.MaxInitialCost = 1000.0f;
  Optimization::OptControl.ObjectiveCategory = 10;
  SOLVMOD::WarnMaxInitialCostViolated(form->LST_GeneralWarnings);
  EXPECT_EQ(Items(form->LST_GeneralWarnings),
            std::vector<std::string>{"***CRITICAL WARNING*** Constraint Violated: Maximum Initial Cost -- Cost = 1,234 "
                                     "U.S. Dollars   (Constraint = 1,000 U.S. Dollars)"});
  EXPECT_EQ(form->WarningLevel(), 4);
  COMMON::SetRegionalSettings(decimal, thousands);
}

TEST(VrkGoalResultTest, AcceptedWithinTheBandOfItsSize) {
  struct Case {
    float goal, reached;
    bool met;
  };
  // The cases bracket the band: at 100 a miss of 0.4 passes and 0.6 fails, at 0 it lies between
  // 0.009 and 0.011. It is not one fixed fraction, since 0.5 percent of 0.05 is 0.00025 and would
  // accept 0.0501. The case of -100 against 99.8 shows that the sign counts, not just the
  // magnitude.
  const Case cases[] = {{100.0f, 99.6f, true},  {100.0f, 99.4f, false}, {100.0f, 100.4f, true},
                        {-100.0f, 99.8f, false}, {0.05f, 0.05004f, true}, {0.05f, 0.0501f, false},
                        {0.0f, 0.009f, true},    {0.0f, 0.011f, false}};
  for (const Case& c : cases) {
    CvrkGoal goal;
    goal.GoalValue = c.goal;
    goal.SetGoalActualSolver(c.reached);
    std::string message;
    EXPECT_EQ(goal.CheckGoalResult(message), c.met) << c.goal << " " << c.reached;
    // A message is produced exactly when the goal is missed.
    EXPECT_EQ(message.empty(), c.met);
  }
}

TEST(VrkGoalResultTest, ReachedValueInTheGoalsUnits) {
  // These tests have no fixture, so the unit tables needed for the conversions are set up here.
  Units::InitUnitFamilies();
  CvrkGoal goal;
  goal.GoalValueUnits = "meters";
  // The unit is set before each call because the call stores the converted value: 10 x 0.3048 =
  // 3.048 meters.
  goal.SetGoalActualSolver(10.0f);  // feet
  EXPECT_NEAR(goal.GoalActualUser, 3.048, 1e-4);
  goal.GoalValueUnits = "deg. F";
  // An absolute temperature loses the offset: 527.67 - 459.67 = 68.
  goal.SetGoalActualSolver(527.67f);  // deg. R
  EXPECT_NEAR(goal.GoalActualUser, 68.0, 1e-3);
  goal.Differential = -1;  // a difference of temperatures scales only
  goal.SetGoalActualSolver(9.0f);
  EXPECT_NEAR(goal.GoalActualUser, 9.0, 1e-4);
  goal.GoalValueUnits = "deg. C";
  // 9 / 1.8 = 5. With the offset of an absolute temperature the result would be about -268 deg. C.
  goal.SetGoalActualSolver(9.0f);
  EXPECT_NEAR(goal.GoalActualUser, 5.0, 1e-4);
}

TEST_F(RunSettingWarningsTest, GoalsNotMetAreListedWithTheRecommendation) {
  main->vrkAccess = 1;
  auto addGoal = [](float value, float reached, bool apply) {
    // The manager keeps the goal and the pointer only refers to it; clearing the manager in
    // TearDown removes all goals added here.
    CvrkGoal* goal = GLOBAL::VrkManager.GoalObj(GLOBAL::VrkManager.AddGoal());
    goal->GoalValue = value;
    goal->GoalValueUnits = "feet";
    // The solver's lengths are in feet, so with "feet" as the goal's unit the reached value is
    // listed unchanged.
    goal->SetGoalActualSolver(reached);
    goal->Apply = apply;
  };
  // A miss of 0.1 on 100 lies inside the accepted band.
  addGoal(100.0f, 99.9f, true);
  addGoal(100.0f, 90.0f, false);  // not applied: not judged
  SOLVMOD::WarnVrkGoalsNotMet();
  EXPECT_TRUE(Items(form->LST_GeneralWarnings).empty());
  EXPECT_FALSE(form->VRKWarning);

  // The first two goals are still in the manager, so the list below also shows that only this one
  // is reported.
  addGoal(50.0f, 40.0f, true);
  SOLVMOD::WarnVrkGoalsNotMet();
  EXPECT_EQ(Items(form->LST_GeneralWarnings),
            (std::vector<std::string>{
                "***WARNING*** VRK Goal may not be valid. User goal = 50 feet. Final goal result = 40 feet.",
                "***RECOMMENDATION*** It is recommended that Solution Control tolerances or Goal Seek and Control "
                "numerical parameters be adjusted. Press the F2 key to automatically adjust parameters."}));
  EXPECT_TRUE(form->VRKWarning);
  EXPECT_EQ(form->WarningLevel(), 3);

  // Outside goal-seek mode nothing is judged.
  form->LST_GeneralWarnings.clear();
  // The missed goal of 50 feet is still there, so the empty list is due to the mode alone.
  main->vrkAccess = 0;
  SOLVMOD::WarnVrkGoalsNotMet();
  EXPECT_TRUE(Items(form->LST_GeneralWarnings).empty());
}

}  // namespace
