// The steps of the optimizer loop that this program does itself: the tolerances and the test of
// a design's feasibility, the convergence parameter scaled by the objective, and the genetic
// search's loop over its population.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/windows/InfoForm.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerRun.h"
#include "platform/ui/Harness.h"

namespace {

using Optimization::OptControlData;

// The tests set the global control records and run values, call one step of the optimizer and read
// the globals it leaves. Since that state outlives a test, SetUp and TearDown both reset the
// controls, the run values and the two hooks of the genetic search. The hooks let a scripted
// algorithm and a scripted pipe update stand in for the real ones, so no model is solved. Design
// variables, constraints and parameters count from 1, with slot 0 left unused.
class OptimizerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
    Optimization::InitOptimizationControl(Optimization::VrkSearchControl, true, true);
    Optimization::ResetRunValues(0, 0);
    Optimization::ContinuousOptimumObjective = 0.0;
    Optimization::ObjectiveValue = 1e30;
    Optimization::SetGeneticAlgorithmStep(nullptr);
    Optimization::SetApplyMemberToPipes(nullptr);
  }
  void TearDown() override {
    Optimization::OptControl = OptControlData{};
    Optimization::VrkSearchControl = OptControlData{};
    Optimization::ResetRunValues(0, 0);
    Optimization::SetGeneticAlgorithmStep(nullptr);
    Optimization::SetApplyMemberToPipes(nullptr);
  }
  // Puts the given values into slots 1 onward. The reset has to come first, as it sets the run up
  // for this number of constraints; the number of design variables is passed through unchanged.
  static void Constraints(const std::vector<double>& values) {
    Optimization::ResetRunValues(Optimization::NumDesignVariables, static_cast<std::int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) Optimization::ConstraintValues[i + 1] = values[i];
  }
};

TEST_F(OptimizerRun, ToleranceAndFeasibilityOfADesign) {
  // Starts at -1 so that the 0 expected below proves the call wrote it.
  double largest = -1.0;
  EXPECT_FALSE(Optimization::IsDesignInfeasible(largest));  // no constraints
  EXPECT_EQ(largest, 0.0);

  struct Case {
    std::vector<double> values;
    std::int16_t method;
    double continuousOptimum;
    double scale;
    bool infeasible;
    double largest;
  };
  // The default tolerance is 0.003 with 1 % of slack, so 0.00302 passes under 0.00303. With a
  // scale of 2 the limit is 0.006, which lets 0.0031 pass and stops 0.0065; a scale of 0 leaves
  // the tolerance as it is. Method 6 chooses its tolerance by whether a continuous optimum has
  // been stored.
  const Case cases[] = {
      {{-0.5, 0.001, 0.2}, 1, 0.0, 0.0, true, 0.2},
      {{-0.5, -0.2}, 1, 0.0, 0.0, false, -0.2},
      {{0.003}, 1, 0.0, 0.0, false, 0.003},
      {{0.00302}, 1, 0.0, 0.0, false, 0.00302},  // within 1 % of the tolerance
      {{0.0031}, 1, 0.0, 2.0, false, 0.0031},    // tolerance scaled to 0.006
      {{0.0065}, 1, 0.0, 2.0, true, 0.0065},
      {{0.004}, 5, 0.0, 0.0, false, 0.004},      // genetic tolerance of 0.005 below
      {{0.004}, 6, 0.0, 0.0, true, 0.004},       // continuous start: the gradient tolerance first
      {{0.004}, 6, 10.0, 0.0, false, 0.004},     // ... the genetic one once the discrete phase began
  };
  for (const Case& c : cases) {
    // Starts from the defaults again, since the case before changed the method and the tables.
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
    Optimization::OptControl.Method = c.method;
    Optimization::OptControl.GeneticInfo[8].Value = 0.005;
    Optimization::OptControl.GradientInfo[16].Value = c.scale;
    Optimization::ContinuousOptimumObjective = c.continuousOptimum;
    Constraints(c.values);
    EXPECT_EQ(Optimization::IsDesignInfeasible(largest), c.infeasible) << c.values[0] << " method " << c.method;
    // The largest value keeps its sign: -0.5 and -0.2 report -0.2, not 0.
    EXPECT_EQ(largest, c.largest);
  }
  Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
  Optimization::OptControl.GradientInfo[16].Value = 2.0;
  EXPECT_DOUBLE_EQ(Optimization::GetViolatedConstraintTolerance(), 0.006);
  // The scale of 2 is still set here, yet the active tolerance comes back as -0.05, so the scale
  // does not touch it.
  Optimization::OptControl.GradientInfo[5].Value = -0.05;
  EXPECT_DOUBLE_EQ(Optimization::GetActiveConstraintTolerance(), -0.05);
  // Method 7 gives the default -0.03 although the table still holds -0.05.
  Optimization::OptControl.Method = 7;
  EXPECT_DOUBLE_EQ(Optimization::GetActiveConstraintTolerance(), -0.03);
  // A record without tables reads the defaults.
  Optimization::OptControl = OptControlData{};
  EXPECT_DOUBLE_EQ(Optimization::GetViolatedConstraintTolerance(), 0.003);
  EXPECT_DOUBLE_EQ(Optimization::GetActiveConstraintTolerance(), -0.03);
}

// The default of 1e-4 times an objective of 1000 gives 0.1, and the 1e-6 of goal seek gives 0.001.
TEST_F(OptimizerRun, ConvergenceParameterScaledByTheObjective) {
  Optimization::ObjectiveValue = 1000.0;
  Optimization::ApplyControlParameters(false);
  EXPECT_DOUBLE_EQ(Optimization::RealParams[3], 0.1);
  EXPECT_DOUBLE_EQ(Optimization::RealParams[12], 0.1);
  // Goal seek uses its own search control (1e-6 by default).
  Optimization::ApplyControlParameters(true);
  EXPECT_DOUBLE_EQ(Optimization::RealParams[3], 0.001);
  Optimization::OptControl.GradientInfo[7].Value = 0.0;
  // A parameter of 0 writes nothing, so the 0.001 left by the goal seek call stays. The order of
  // the three calls therefore matters.
  Optimization::ApplyControlParameters(false);
  EXPECT_DOUBLE_EQ(Optimization::RealParams[12], 0.001);  // unchanged
}

// A genetic search over a population of 3, two design variables and one constraint.
struct GeneticScript {
  // The script keeps its records in function statics because Step and Apply are static and have no
  // object to hold them. They last from case to case, so each case must set them again.
  static std::vector<std::int32_t>& Applied() {
    static std::vector<std::int32_t> applied;
    return applied;
  }
  static int& Calls() {
    static int calls = 0;
    return calls;
  }
  static std::int32_t& EndAfter() {
    static std::int32_t end = 99;
    return end;
  }
  // Plays the algorithm: state 1 asks for the population to be evaluated, and state 2 reports the
  // end from call number EndAfter on. It lifts a negative generation to 0 and never advances it
  // further.
  static void Step(std::int32_t& state, std::int32_t, std::int32_t, std::vector<std::int32_t>&, std::vector<double>&,
                   Optimization::GeneticPopulationData& population) {
    ++Calls();
    if (population.Generation < 0) population.Generation = 0;
    state = Calls() >= EndAfter() ? 2 : 1;
  }
  // Gives each member its own objective, 102 for member 2, and makes member 1 the only one that
  // breaks the constraint.
  static void Apply(std::int32_t member) {
    Applied().push_back(member);
    Optimization::ObjectiveValue = 100.0 + member;
    Optimization::ConstraintValues[1] = member == 1 ? 0.5 : -0.5;
  }
};

TEST_F(OptimizerRun, GeneticSearchEvaluatesEveryMemberAndEndsOnMemberOne) {
  struct Case {
    const char* what;
    std::int32_t endAfter;
    std::int32_t generationLimit;
    bool accept;
    int generationsRun;  // calls of the algorithm, the last one ending the search
  };
  // Ending at call 3 means two full populations, so the members applied are 1, 2, 3, 1, 2, 3 and
  // then 1. The other two cases end at call 2, after one population. The 99 lies beyond what they
  // reach, so the limit or the user's request must stop them.
  const Case cases[] = {
      {"the algorithm reports the end", 3, 50, false, 3},
      {"the generations run out", 99, 1, false, 2},
      {"the user accepts the optimum", 99, 50, true, 2},
  };
  for (const Case& c : cases) {
    Optimization::ResetRunValues(2, 1);
    Optimization::NumDiscreteVariables = 2;
    // The population size, which makes members 1 to 3.
    Optimization::IntParams[1] = 3;
    Optimization::Genetic.GenerationLimit = c.generationLimit;
    Optimization::Genetic.SavedDesign = {0.0, 4.0, 6.0};
    // Differs from the saved design, so that its return at the end can be seen.
    Optimization::DesignVariables = {0.0, 9.0, 9.0};
    GeneticScript::Applied().clear();
    GeneticScript::Calls() = 0;
    GeneticScript::EndAfter() = c.endAfter;
    Optimization::SetGeneticAlgorithmStep(&GeneticScript::Step);
    Optimization::SetApplyMemberToPipes(&GeneticScript::Apply);
    std::int32_t state = 0;
    std::int32_t member = 0;
    int steps = 0;
    do {
      Optimization::RunGeneticStep(state, member, 5);
      // The request is made after the algorithm's first call, before a member is up. The first
      // population is still evaluated in full and the search stops at the second call.
      if (c.accept && GeneticScript::Calls() == 1 && member == 0) Optimization::AcceptOptimumRequested = true;
    } while (state != 0 && ++steps < 100);
    EXPECT_EQ(GeneticScript::Calls(), c.generationsRun) << c.what;
    // Every generation puts members 1 to 3 into the pipes, and the end puts member 1 back.
    std::vector<std::int32_t> expected;
    // Starts at 1 because the last call ends the search and brings no population.
    for (int g = 1; g < c.generationsRun; ++g) expected.insert(expected.end(), {1, 2, 3});
    expected.push_back(1);
    EXPECT_EQ(GeneticScript::Applied(), expected) << c.what;
    // Each member's result was kept, and member 1 is infeasible: the saved design comes back.
    EXPECT_EQ(Optimization::Genetic.MemberObjectives[2], 102.0) << c.what;
    EXPECT_EQ(Optimization::Genetic.MemberConstraints[3], -0.5) << c.what;
    EXPECT_EQ(Optimization::DesignVariables, (std::vector<double>{0.0, 4.0, 6.0})) << c.what;
    EXPECT_EQ(Optimization::CurrentDesignVariable, 1);
  }
  // Not a discrete run: nothing happens.
  Optimization::ResetRunValues(2, 1);
  std::int32_t state = 0;
  std::int32_t member = 0;
  Optimization::RunGeneticStep(state, member, 4);
  EXPECT_EQ(member, 0);
  EXPECT_EQ(Optimization::CurrentDesignVariable, 0);
}

TEST_F(OptimizerRun, TheCloseOfARunAndTheListOfItsParameters) {
  // The output file goes unless a formatted print level was asked for; the user's method comes
  // back after the run replaced it.
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "rurevuv-optimizer-output.txt";
  for (const double printLevel : {0.0, 6.0}) {
    // The temporary stream closes at the end of the statement, so the file is no longer open when
    // the close may delete it.
    std::ofstream(path) << "iterations";
    Optimization::OptControl.GradientInfo[18].Value = printLevel;
    Optimization::OptControl.Method = 4;
    // The record holds the path, the redirected flag and the user's method, 1, which must replace
    // the 4 set above.
    Optimization::OptimizerOutput = {path.string(), true, 1};
    Optimization::CloseOptimizerOutput();
    EXPECT_EQ(std::filesystem::exists(path), printLevel != 0.0) << printLevel;
    EXPECT_FALSE(Optimization::OptimizerOutput.Redirected);
    EXPECT_EQ(Optimization::OptControl.Method, 1);
    Optimization::CloseOptimizerOutput();  // a second close changes nothing
    EXPECT_EQ(Optimization::OptControl.Method, 1);
  }
  // The pass with print level 6 leaves the file behind.
  std::filesystem::remove(path);

  ui::test::Harness harness;
  Optimization::IntParams[1] = 7;
  Optimization::RealParams[20] = 0.25;
  std::vector<std::string> lines;
  // The handler must be in place before the window is shown, and it copies the lines out while the
  // form exists.
  harness.onModal<InfoForm>([&](InfoForm& form, ui::test::User& user) {
    EXPECT_EQ(form.caption(), "Optimization Control Parameters");
    EXPECT_EQ(form.LBL_Header.caption(), "These are the parameters being used in this optimization run:");
    for (int i = 0; i < form.LST_Info.listCount(); ++i) lines.push_back(form.LST_Info.list(i));
    user.click(form.BTN_Close);
  });
  Optimization::ShowOptimizationParameters(true);
  harness.verifyAllConsumed();
  // Guards the lookups from the end below. The list closes with 40 lines from IPRM(1) to RPRM(20),
  // and the heading stands two lines before them.
  ASSERT_GE(lines.size(), 43u);
  EXPECT_EQ(lines[lines.size() - 42], "Current Parameters");
  EXPECT_EQ(lines[lines.size() - 40], "IPRM(1)=7");
  EXPECT_EQ(lines.back(), "RPRM(20)=0.25");
}

}  // namespace
