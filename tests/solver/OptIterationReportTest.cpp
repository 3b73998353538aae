// The iteration report of optimization and goal-seek runs: its header and call lines, worked
// out by hand from the report's layout, and the file it writes beside the model.
#include <gtest/gtest.h>

#include "common/GLOBAL.h"
#include "solver/SOLVMOD_OptIterationReport.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using SOLVMOD::OptReportCall;
using SOLVMOD::OptReportPipe;

// Pipe 4, round, design variable 1, sizes 0.5 and 0.75 ft; pipe 9, a duct with only its height
// optimized (design variable 3), heights 1 ft only, now 2 ft wide and 1 ft high.
std::vector<OptReportPipe> ReportPipes() {
  OptReportPipe round;
  round.Number = 4;
  round.DesignVariable = 1;
  round.SizesFeet = {0.5, 0.75};
  round.DiameterFeet = 0.5;
  OptReportPipe duct;
  duct.Number = 9;
  duct.Duct = true;
  duct.HeightOptimized = true;
  // Number 2 belongs to the width, which is not optimized; the expected titles name the duct by
  // its height's number 3 instead. The width also gets no size list, so its cells in the size rows
  // stay empty.
  duct.DesignVariable = 2;
  duct.HeightDesignVariable = 3;
  duct.HeightSizesFeet = {1.0};
  duct.DiameterFeet = 2.0;
  duct.HeightFeet = 1.0;
  return {round, duct};
}

// The switch is a floating value, not a flag: 0.4 still counts as off and gives an empty
// delimiter, 3.0 selects the tab, and 1.0 and 2.0 both give a comma.
TEST(OptIterationReportTest, DelimiterFollowsTheReportSwitch) {
  EXPECT_EQ(SOLVMOD::OptReportDelimiter(0.0), "");
  EXPECT_EQ(SOLVMOD::OptReportDelimiter(0.4), "");
  EXPECT_EQ(SOLVMOD::OptReportDelimiter(1.0), ",");
  EXPECT_EQ(SOLVMOD::OptReportDelimiter(3.0), "\t");
  EXPECT_EQ(SOLVMOD::OptReportDelimiter(2.0), ",");
}

TEST(OptIterationReportTest, OptimizationHeadersListTheValidSizesOnlyForADiscreteRun) {
  // Inches: 12 per foot.
  const std::vector<std::string> discrete =
      SOLVMOD::OptReportHeaderLines(ReportPipes(), true, "inches", 12.0, "Dollars", ",");
  // Five delimiters skip the five fixed columns of the title line. Sizes are feet times the factor
  // 12: 0.5 gives 6.0000, 0.75 gives 9.0000 and the duct's 1.0 gives 12.0000. The duct takes a
  // width cell and then a height cell, and having a single height it leaves both empty in the
  // second row.
  const std::vector<std::string> expected = {
      "Valid Discrete Sizes - Diameter Units (inches),,,,,4 (DV #1),9 (DV #3)",
      ",,,,,6.0000,,12.0000",
      ",,,,,9.0000,,",
      "",
      "Solver Call,Cost (Dollars),Objective,Constraints,Discrete?,4 (DV #1),9 (DV #3)",
  };
  EXPECT_EQ(discrete, expected);
  const std::vector<std::string> continuous =
      SOLVMOD::OptReportHeaderLines(ReportPipes(), false, "inches", 12.0, "Dollars", "\t");
  // A continuous run has no size block and no blank line, just the title line.
  ASSERT_EQ(continuous.size(), 1u);
  EXPECT_EQ(continuous[0], "Solver Call\tCost (Dollars)\tObjective\tConstraints\tDiscrete?\t4 (DV #1)\t9 (DV #3)");
}

TEST(OptIterationReportTest, CallLinesCarryStageCostConstraintsAndEverySize) {
  OptReportCall call;
  call.Stage = 2;
  // Solver calls count from zero and print one higher, so 6 shows as 7, while the iteration prints
  // as given.
  call.SolverCall = 6;
  call.Iteration = 3;
  call.NewIteration = true;
  call.Discrete = true;
  call.Cost = 1250.5;
  call.Objective = 0.25;
  call.Infeasible = true;
  call.LargestConstraint = 0.125;
  // The duct shows both sides although only one is a design variable.
  EXPECT_EQ(SOLVMOD::OptReportCallLine(call, ReportPipes(), 12.0, ","),
            "Discrete 7 - 3 (**),1250.5,0.25,Violated (0.125),Yes,6.0000,24.0000,12.0000");
  // The stage stays 2, yet these flags turn the label to Continuous with one star and empty the
  // Discrete? cell. The largest constraint is printed whether violated or not, and the factor 1.0
  // leaves the sizes in feet.
  call.DiscreteInContinuousPart = true;
  call.Discrete = false;
  call.Infeasible = false;
  EXPECT_EQ(SOLVMOD::OptReportCallLine(call, ReportPipes(), 1.0, "\t"),
            "Continuous 7 - 3 (*)\t1250.5\t0.25\tOK (0.125)\t\t0.5000\t2.0000\t1.0000");
  call.Stage = 0;
  call.NewIteration = false;
  EXPECT_EQ(SOLVMOD::OptReportCallLine(call, {}, 1.0, ",").substr(0, 12), "Normal 7 - 3");
}

TEST(OptIterationReportTest, GoalSeekLinesShowScaledAndUnscaledValuesAndGoals) {
  // The scaled value 5 divided by the scale 2 gives the unscaled 2.5 looked for below.
  const std::vector<SOLVMOD::VrkReportVariable> variables = {{12, 1, 5.0, 2.0}};
  const std::vector<SOLVMOD::VrkReportGoal> goals = {{3, 40.0}};
  const std::vector<std::string> headers = SOLVMOD::VrkReportHeaderLines(variables, goals, ",");
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0], "Solver Call,Objective,12 (DV #1),12 (DV #1),Goal #3");
  EXPECT_EQ(headers[1], ",,Scaled,Unscaled");
  const std::string line = SOLVMOD::VrkReportCallLine(0, 1, true, 0.5, variables, goals, ",");
  // The 22 characters end at the first digit of the objective 0.5.
  EXPECT_EQ(line.substr(0, 22), "Continuous 1 - 1 (*),0");
  EXPECT_NE(line.find(",5"), std::string::npos);
  EXPECT_NE(line.find(",2.5"), std::string::npos);
  EXPECT_NE(line.find(",40"), std::string::npos);
}

TEST(OptIterationReportTest, FirstCallReplacesTheFileAndLaterCallsAppend) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "opt_report_test";
  std::filesystem::create_directories(folder);
  // The path is global state shared with other tests, so it is put back at the end. The report's
  // folder comes from it; no model file has to exist there.
  const std::string heldPath = GLOBAL::ModelFilePath;
  GLOBAL::ModelFilePath = (folder / "model.qrl").string();
  ASSERT_TRUE(SOLVMOD::WriteOptIterationReportLines({"old"}, true));
  ASSERT_TRUE(SOLVMOD::WriteOptIterationReportLines({"a", "b"}, true));
  ASSERT_TRUE(SOLVMOD::WriteOptIterationReportLines({"c"}, false));
  std::ifstream file(folder / "vad_aza.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
  GLOBAL::ModelFilePath = heldPath;
  std::filesystem::remove_all(folder);
}

}  // namespace
