// Least-cost pipe sizes of the two-loop network (Alperovits and Shamir, 1977): the network drawn
// with the program's pipes and junctions, the fourteen catalogue diameters as a size range set,
// their prices in a cost database file read by the program, and the run started as the Run
// command starts it. The published least cost is $419,000 (up to $420,000 for this program's
// Hazen-Williams constant), with every demand node at a pressure head of at least 30 m.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "common/windows/InfoForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "optimization/CostData.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationRunHost.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "platform/ui/Harness.h"
#include "tests/optimization/TwoLoopNetwork.h"

namespace {

namespace fs = std::filesystem;

using namespace two_loop;

// The lines of a report file the run wrote in the model's folder.
std::vector<std::string> ReportLines(const std::string& name) {
  std::ifstream file(CommonFiles::BuildFilePath(name, CommonFiles::kModelFolder));
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The n-th comma-separated field of a report line (from 0).
std::string ReportField(const std::string& line, int n) {
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) start = line.find(',', start) + 1;
  return line.substr(start, line.find(',', start) - start);
}

// Records what the run does after each solution; cancels once it has seen enough. The design
// numbered spoilDesign is solved with pipe 1 far below any real size, so that its solution fails.
class CountingHost : public Optimization::OptimizationRunHost {
 public:
  std::int32_t cancelAfter = -1;
  std::int32_t solutions = 0;
  std::int32_t spoilDesign = -1;
  std::int32_t designs = 0;
  void AfterSolution() override {
    ++solutions;
    if (solutions == cancelAfter) SOLVMOD::RunCancelled = true;
  }
  void ApplyDesign() override {
    OptimizationRunHost::ApplyDesign();
    if (++designs == spoilDesign) GLOBAL::PipeList[1]->IDFeetSet(1e-7, 1);
  }
};

class TwoLoopOptimizationTest : public TwoLoopFixture {
 protected:
  void SetUp() override {
    TwoLoopFixture::SetUp();
    Messages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Messages().push_back(text);
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    SOLVMOD::SetOptimizerHost(&host_);
    Build();
    Costs();
    Control(5, 1);
  }
  void TearDown() override {
    // A message box no test step expected is a fault.
    if (!messagesExpected_) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
    }
    messagesExpected_ = false;
    SOLVMOD::RunCancelled = false;
    TwoLoopFixture::TearDown();
  }

  // The network with its constraint set and size range set.
  void Build() {
    BuildNetwork();
    Optimization::PipeConstraints.ClearAllSets();
    const std::int16_t set = Optimization::PipeConstraints.CreateConstraintSet("Service head");
    // A static pressure of 30 m of water at both ends of every pipe.
    Optimization::PipeConstraints.ConstraintSet(set)->AddConstraintParam(
        4, "", static_cast<float>(30.0 * kMetre * kRhoWater / 144.0), "psig");
    Optimization::PipeSizeRangeSet sizes;
    sizes.Name = "Catalogue";
    sizes.Kind = 0;
    sizes.MaterialName = "Two-Loop Pipe";
    for (int i = 0; i < kSizes; ++i)
      sizes.Sizes.push_back({SizeName(i), "Class A", static_cast<float>(kInches[i] / 12.0), 0.0f, 0.0f});
    Optimization::ClearPipeSizeSets();
    Optimization::AddPipeSizeSet(sizes);
  }

  // The material in the pipe material list and a cost database file of the catalogue prices,
  // connected to the model and loaded as the database lists are read.
  void Costs(int unpriced = -1) { ConnectCatalogue(false, unpriced); }

  void Control(std::int16_t level, std::int16_t method) {
    Optimization::OptControlData& c = Optimization::OptControl;
    Optimization::InitOptimizationControl(c, false, false);
    c.OptimizationLevel = level;
    c.Method = method;
    c.NumberOfObjectiveCostTypes = 1;
    c.ObjectiveCostTypes[1] = CostKinds::GetCostKindFromCostID(kPipePurchase);
    c.GradientInfo[6].Value = 0.0;  // no violation is tolerated: every node keeps its 30 m
    c.GeneticInfo[8].Value = 0.0;
    Optimization::Objective.MaxInitialCost = -1.0f;
  }

  // Pressure head (m) of a junction above the reservoir's pressure reference.
  static double Head(std::int16_t number) {
    const double gauge = JctByNumber(number)->OutputPressureStag - JctByNumber(1)->OutputPressureStag +
                         40.0 * kMetre * kRhoWater / 144.0;
    return gauge * 144.0 / kRhoWater / kMetre;
  }

  // Pipe 1's diameter (feet) and cost of the least-cost feasible design met by a sweep of 1/1000
  // inch steps from 12 to 24 inches, each solved as the run solves a design; 0 when none is.
  double SweepPipe1(double& bestCost) {
    double bestDiameter = 0.0;
    bestCost = 1e30;
    for (int k = 0; k <= 12000; k += 1) {
      const double d = (12.0 + k / 1000.0) / 12.0;
      double cost = 0.0;
      if (!FeasibleCostOfPipe1(d, cost)) continue;
      if (cost < bestCost) {
        bestCost = cost;
        bestDiameter = d;
      }
      if (k > 0 && bestDiameter > 0.0 && d > bestDiameter + 1.0 / 12.0) break;  // cost only rises beyond
    }
    return bestDiameter;
  }
  // Solves the model with pipe 1 at a diameter (feet); its cost when the design is feasible.
  static bool FeasibleCostOfPipe1(double diameterFeet, double& cost) {
    PipeAt(1).IDFeetSet(diameterFeet, 1);
    SOLVMOD::RefreshPipeThermalAndLossData();
    SOLVMOD::RunStatus = 0;
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, -1);
    if (SOLVMOD::RunStatus != 0) return false;
    Optimization::EvaluateConstraintStatus();
    double largest = 0.0;
    if (Optimization::IsDesignInfeasible(largest)) return false;
    cost = Optimization::ComputeObjective();
    return true;
  }

  // Pipe 1 alone is sized, between 12 and 24 inches of its range set; the other pipes keep the
  // published sizes.
  void SizeOnlyPipe1() {
    for (std::int16_t p = 2; p <= 8; ++p) {
      PipeAt(p).SetID(static_cast<float>(kPublished[p - 1] / 12.0));
      PipeAt(p).OptimizeFlag = 0;
    }
    Optimization::PipeSizeSets[1].Sizes.erase(Optimization::PipeSizeSets[1].Sizes.begin(),
                                              Optimization::PipeSizeSets[1].Sizes.begin() + 7);
  }

  std::string Sizes() const {
    std::string text;
    for (std::int16_t p = 1; p <= 8; ++p) text += std::to_string(PipeAt(p).IDFeet(1) * 12.0) + " ";
    return text;
  }

  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }

  CountingHost host_;
  bool messagesExpected_ = false;
};

TEST_F(TwoLoopOptimizationTest, DiscreteAndGeneticSearchesReachThePublishedLeastCost) {
  struct Case {
    const char* name;
    std::int16_t method;
  };
  const Case cases[] = {{"discrete search from the continuous optimum", 1}, {"genetic search", 5}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Control(5, c.method);
    SOLVMOD::ProgressMessages.assign(1, std::string());
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << c.name << ": " << SOLVMOD::GetRunStatusText();
    // A search from the continuous optimum names that optimum's cost first.
    const std::string prefix = "Continuous cost was... ";
    const auto costLine = std::find_if(SOLVMOD::ProgressMessages.begin(), SOLVMOD::ProgressMessages.end(),
                                       [&prefix](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    if (c.method == 1) {
      ASSERT_NE(costLine, SOLVMOD::ProgressMessages.end());
      EXPECT_TRUE(costLine->size() > prefix.size() && costLine->at(prefix.size()) >= '1' && costLine->at(prefix.size()) <= '9')
          << *costLine;
    }
    const double cost = CatalogueCost();
    EXPECT_GE(cost, 419000.0) << c.name << ": " << Sizes();
    EXPECT_LE(cost, 420000.0) << c.name << ": " << Sizes();
    EXPECT_NEAR(Optimization::ComputeObjective(), cost, 1.0) << c.name;
    for (const Node& node : kNodes) EXPECT_GE(Head(node.number), 30.0) << c.name << " node " << node.number;
    // At print level 0 the optimizer's output is not kept.
    EXPECT_FALSE(fs::exists(CommonFiles::BuildFilePath("opt_vrd.txt", CommonFiles::kModelFolder))) << c.name;
  }
}

}  // namespace

namespace {

// Pipe 1 alone is sized, continuously between 12 and 24 inches; the other pipes keep the
// published sizes. The continuous search ends at the least cost that a fine sweep of pipe 1's
// diameter finds through the same solutions.
TEST_F(TwoLoopOptimizationTest, ContinuousSearchMeetsTheSweptOptimumOfOneDiameter) {
  SizeOnlyPipe1();
  Optimization::PipeSizeSets[1].Kind = 1;  // sized continuously, priced between catalogue sizes
  Control(4, 3);
  Optimization::OptControl.GradientInfo[19].Value = 1.0;  // the iteration report, comma separated
  Optimization::OptControl.GradientInfo[18].Value = 1.0;  // the optimizer's output, a line per solution
  SOLVMOD::StartSolver();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  const double found = PipeAt(1).IDFeet(1);
  // The report beside the model: its column header, the initial design and one line per solution.
  std::ifstream report(CommonFiles::BuildFilePath("vad_aza.txt", CommonFiles::kModelFolder));
  std::vector<std::string> lines;
  for (std::string line; std::getline(report, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(SOLVMOD::OptimizationCalls) + 2);
  // The cost column is headed with the scale the first evaluation gave the objective.
  const std::string head = "Solver Call,Cost (";
  ASSERT_EQ(lines[0].rfind(head, 0), 0u) << lines[0];
  EXPECT_NEAR(std::stod(lines[0].substr(head.size())), Optimization::OptControl.ObjectiveScale,
              1e-6 * Optimization::OptControl.ObjectiveScale)
      << lines[0];
  EXPECT_NE(lines[0].find("),Objective,Constraints,Discrete?,1 (DV #1)"), std::string::npos) << lines[0];
  // The optimizer's output beside the model: its set-up, one line per solution and the outcome.
  std::ifstream output(CommonFiles::BuildFilePath("opt_vrd.txt", CommonFiles::kModelFolder));
  std::vector<std::string> outputLines;
  for (std::string line; std::getline(output, line);) outputLines.push_back(line);
  const auto has = [&outputLines](const std::string& start) {
    return std::count_if(outputLines.begin(), outputLines.end(),
                         [&start](const std::string& l) { return l.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(has("Method: 3"), 1);
  EXPECT_EQ(has("Design variables: 1"), 1);
  EXPECT_EQ(has("Constraints: 8"), 1);
  EXPECT_EQ(has("Solution\tObjective\tLargest Constraint\tDesign Variables"), 1);
  EXPECT_EQ(has("Solutions: " + std::to_string(SOLVMOD::OptimizationCalls + 1)), 1);
  const double foundCost = Optimization::ComputeObjective();
  EXPECT_NEAR(PipeAt(1).OptRun().ContinuousDiaFt, found, 1e-6);  // the run's end kept the optimum
  EXPECT_GT(found * 12.0, 12.5);                          // an optimum within the bounds
  EXPECT_LT(found * 12.0, 23.5);

  double best = 1e30;
  const double bestDiameter = SweepPipe1(best);
  ASSERT_GT(bestDiameter, 0.0);
  EXPECT_NEAR(found * 12.0, bestDiameter * 12.0, 0.01);
  EXPECT_NEAR(foundCost, best, 0.001 * best);
}

// The penalty method in a discrete run searches continuously first: it ends there at the swept
// continuous optimum of pipe 1 (its cost shown when it passes on), then takes the allowed sizes
// around it and ends on the cheapest catalogue size that keeps every node at 30 m, the first
// size above the continuous optimum.
TEST_F(TwoLoopOptimizationTest, PenaltyMethodPassesFromTheContinuousOptimumToTheCheapestCatalogueSize) {
  SizeOnlyPipe1();
  Control(5, 4);
  Optimization::OptControl.GradientInfo[19].Value = 1.0;  // the iteration report, comma separated
  SOLVMOD::ProgressMessages.assign(1, std::string());
  SOLVMOD::StartSolver();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  const double continuous = PipeAt(1).OptRun().ContinuousDiaFt;
  const double found = PipeAt(1).IDFeet(1);
  const double foundCost = Optimization::ComputeObjective();
  // The progress messages: the continuous part, its cost, then the discrete part.
  const std::vector<std::string>& m = SOLVMOD::ProgressMessages;
  const auto at = [&m](const std::string& start) {
    return std::find_if(m.begin(), m.end(), [&start](const std::string& l) { return l.rfind(start, 0) == 0; });
  };
  ASSERT_NE(at("Performing continuous optimization..."), m.end());
  ASSERT_NE(at("Continuous cost was... "), m.end());
  ASSERT_NE(at("Performing discrete optimization..."), m.end());
  EXPECT_LT(at("Performing continuous optimization..."), at("Continuous cost was... "));
  EXPECT_LT(at("Continuous cost was... "), at("Performing discrete optimization..."));
  // It names the cost reached, then the solver calls.
  const std::string costLine = *at("Continuous cost was... ");
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(costLine[std::string("Continuous cost was... ").size()])))
      << costLine;
  EXPECT_NE(costLine.find("  (Solver Calls = "), std::string::npos) << costLine;
  // The iteration report labels the solutions of the continuous part as continuous, then the
  // rest as discrete.
  std::ifstream report(CommonFiles::BuildFilePath("vad_aza.txt", CommonFiles::kModelFolder));
  std::vector<std::string> labels;
  for (std::string line; std::getline(report, line);) {
    if (line.rfind("Continuous ", 0) == 0) labels.push_back("C");
    if (line.rfind("Discrete ", 0) == 0) labels.push_back("D");
  }
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "C");
  EXPECT_EQ(labels.back(), "D");
  EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end())) << "a continuous solution after a discrete one";

  // The brute-force answers: the swept continuous optimum, and the cheapest feasible size.
  double sweptCost = 0.0;
  const double swept = SweepPipe1(sweptCost);
  ASSERT_GT(swept, 0.0);
  EXPECT_NEAR(continuous * 12.0, swept * 12.0, 0.02);
  double cheapest = 1e30, cheapestSize = 0.0;
  for (const Optimization::PipeSizeEntry& size : Optimization::PipeSizeSets[1].Sizes) {
    double cost = 0.0;
    if (FeasibleCostOfPipe1(size.IDFeet, cost) && cost < cheapest) {
      cheapest = cost;
      cheapestSize = size.IDFeet;
    }
  }
  ASSERT_GT(cheapestSize, 0.0);
  EXPECT_NEAR(found * 12.0, cheapestSize * 12.0, 1e-4) << Sizes();
  EXPECT_NEAR(foundCost, cheapest, 1.0);
  EXPECT_GT(found, continuous);
  EXPECT_EQ(PipeAt(1).OptRun().DiaNumDiscreteFromCont, 1);
}

// The cost debug file of the solver calls the settings name: each covered call writes the
// objective and the amount of every pipe that takes part, the same cost the iteration report
// gives that call and the catalogue price between the sizes around its diameter; a second run
// starts the file anew.
TEST_F(TwoLoopOptimizationTest, CostDebugFileHoldsTheAmountsOfTheSolverCallsItIsAskedFor) {
  SizeOnlyPipe1();
  Optimization::PipeSizeSets[1].Kind = 1;
  Control(4, 3);
  Optimization::OptControl.GradientInfo[19].Value = 1.0;  // the iteration report, comma separated
  GLOBAL::CostDebugStartIter = 2;
  GLOBAL::CostDebugEndIter = 3;
  for (int run = 1; run <= 2; ++run) {
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    const std::vector<std::string> debug = ReportLines("CostDebug.csv");
    const std::vector<std::string> report = ReportLines("vad_aza.txt");
    ASSERT_EQ(debug.size(), 4u) << "run " << run;  // two calls, each its total and pipe 1
    for (int call = 2; call <= 3; ++call) {
      const std::string& total = debug[static_cast<std::size_t>(2 * (call - 2))];
      const std::string& pipe = debug[static_cast<std::size_t>(2 * (call - 2) + 1)];
      ASSERT_EQ(total.rfind("Total Objective = ,", 0), 0u) << total;
      ASSERT_EQ(pipe.rfind("1,P1,0,", 0), 0u) << pipe;
      const double amount = std::stod(ReportField(pipe, 3));
      EXPECT_NEAR(std::stod(ReportField(total, 1)), amount, 1e-6 * amount);
      const auto line = std::find_if(report.begin(), report.end(), [call](const std::string& l) {
        return l.rfind("Continuous " + std::to_string(call) + " - ", 0) == 0;
      });
      ASSERT_NE(line, report.end()) << "call " << call;
      EXPECT_NEAR(std::stod(ReportField(*line, 1)), amount, 1e-4 * amount);
      // The price per metre between the catalogue sizes around the diameter, over 1000 m; a size
      // below the catalogue takes the smallest size's price.
      // The report gives the diameter in the preferred diameter unit.
      std::string unit = COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter];
      if (!CommonStrings::IsTextSpecified(unit)) unit = "inches";
      const double inches =
          std::stod(ReportField(*line, 5)) * Units::GetUnitConversionFactor(Units::kDiameter, unit, "inches");
      int k = 0;
      while (k + 2 < kSizes && kInches[k + 1] < inches) ++k;
      const double w = std::max(0.0, (inches - kInches[k]) / (kInches[k + 1] - kInches[k]));
      EXPECT_NEAR(amount, 1000.0 * (kPrice[k] + w * (kPrice[k + 1] - kPrice[k])), 20.0) << inches << " inch";
    }
  }
  GLOBAL::CostDebugStartIter = -1;
  GLOBAL::CostDebugEndIter = -1;
}

// Each continuous method searches its own way: feasible directions (moving asymptotes), linear
// approximations and SQP take different designs, yet each ends on a feasible design. The
// iteration report marks a new iteration only where a feasible design improves on the best one
// met, and numbers the iterations so.
TEST_F(TwoLoopOptimizationTest, EachContinuousMethodTakesItsOwnPathAndTheReportMarksItsImprovements) {
  std::vector<std::vector<std::string>> histories;
  for (const std::int16_t method : {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}}) {
    TearDown();
    SetUp();
    Control(4, method);
    Optimization::OptControl.GradientInfo[19].Value = 1.0;  // the iteration report, comma separated
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << "method " << method << ": " << SOLVMOD::GetRunStatusText();
    double largest = 0.0;
    EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << "method " << method;
    std::vector<std::string> history;
    int calls = 0, marked = 0;
    double best = 1e300;
    for (const std::string& line : ReportLines("vad_aza.txt")) {
      const bool initial = line.rfind("Normal ", 0) == 0;
      if (!initial && line.rfind("Continuous ", 0) != 0) continue;
      const std::string label = ReportField(line, 0);
      const double cost = std::stod(ReportField(line, 1));
      const bool feasible = ReportField(line, 3).rfind("OK (", 0) == 0;
      if (initial) {  // the initial design starts no iteration; a feasible one is the best so far
        EXPECT_EQ(label.find(" (*)"), std::string::npos) << line;
        if (feasible) best = cost;
        continue;
      }
      ++calls;
      if (label.find(" (*)") != std::string::npos) {
        EXPECT_TRUE(feasible) << "method " << method << ": " << line;
        EXPECT_LE(cost, best) << "method " << method << ": " << line;
        ++marked;
        best = cost;
      } else {
        EXPECT_FALSE(feasible && cost < best * (1.0 - 1e-6)) << "method " << method << ": " << line;
      }
      EXPECT_NE(label.find(" - " + std::to_string(marked)), std::string::npos) << "method " << method << ": " << line;
      history.push_back(ReportField(line, 5));  // pipe 1's diameter
    }
    EXPECT_GT(marked, 0) << "method " << method;
    EXPECT_LT(marked, calls) << "method " << method;
    histories.push_back(history);
  }
  EXPECT_NE(histories[0], histories[1]);
  EXPECT_NE(histories[0], histories[2]);
  EXPECT_NE(histories[1], histories[2]);
}

// Cancel during the genetic search: the search stops after the solution in hand and the model
// holds the best feasible design met so far, solved.
// A solution that fails inside the search counts that design as the worst and leaves the
// solutions after it whole: each search still ends on a feasible design, and the results the run
// leaves are the solution of that design, the same as solving it again on its own.
TEST_F(TwoLoopOptimizationTest, AFailedSolutionInsideTheSearchLeavesTheSolutionsAfterItWhole) {
  struct Case {
    const char* name;
    std::int16_t level, method;
  };
  const Case cases[] = {{"continuous, feasible directions", 4, 1},
                        {"continuous, sequential linear", 4, 2},
                        {"continuous, sequential quadratic", 4, 3},
                        {"genetic search", 5, 5}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Control(c.level, c.method);
    host_.spoilDesign = 5;
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << c.name << ": " << SOLVMOD::GetRunStatusText();
    EXPECT_GT(host_.designs, 5) << c.name;
    double largest = 0.0;
    EXPECT_FALSE(Optimization::IsDesignInfeasible(largest)) << c.name << ": " << largest;
    std::vector<double> heads;
    for (const Node& node : kNodes) heads.push_back(Head(node.number));
    SOLVMOD::RunStage = 0;
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::RunStatus = 0;
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, -1);
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << c.name;
    for (std::size_t k = 0; k < heads.size(); ++k) {
      EXPECT_NEAR(Head(kNodes[k].number), heads[k], 0.01) << c.name << " node " << kNodes[k].number;
      EXPECT_GE(Head(kNodes[k].number), 30.0 - 0.01) << c.name << " node " << kNodes[k].number;
    }
  }
}

TEST_F(TwoLoopOptimizationTest, CancelKeepsTheBestFeasibleDesignSolved) {
  Control(5, 5);
  host_.cancelAfter = 700;
  SOLVMOD::StartSolver();
  EXPECT_EQ(SOLVMOD::RunStatus, -3);
  EXPECT_TRUE(SOLVMOD::UserStoppedOptimization);
  EXPECT_EQ(host_.solutions, 700);
  const double cost = CatalogueCost();
  ASSERT_GT(cost, 0.0) << Sizes();
  EXPECT_GE(cost, 419000.0);
  EXPECT_NEAR(Optimization::ComputeObjective(), cost, 1.0);
  // The results in the model are those of the design kept.
  for (const Node& node : kNodes) EXPECT_GE(Head(node.number), 30.0) << "node " << node.number;
  double largest = 0.0;
  EXPECT_FALSE(Optimization::IsDesignInfeasible(largest));
}

// No catalogue size meets 120 m at the nodes: the run ends with its status, never an optimum,
// and the constraint status table shows which constraints are violated.
TEST_F(TwoLoopOptimizationTest, AnInfeasibleProblemEndsWithItsStatusAndTheConstraintTable) {
  Optimization::PipeConstraints.ConstraintSet(1)->SetConstraintValue(
      1, static_cast<float>(120.0 * kMetre * kRhoWater / 144.0));
  struct Case {
    std::int16_t level, method, status;
  };
  for (const Case& c : {Case{5, 5, -205}, Case{4, 3, -105}}) {
    Control(c.level, c.method);
    if (c.level == 4) Optimization::PipeSizeSets[1].Kind = 1;
    SOLVMOD::StartSolver();
    EXPECT_EQ(SOLVMOD::RunStatus, c.status);
    const std::vector<Optimization::ConstraintStatusRow> table = Optimization::ConstraintStatusTable();
    ASSERT_EQ(table.size(), 8u);
    for (const auto& row : table) {
      EXPECT_EQ(row.Status, 2) << "pipe " << row.PipeNumber;
      EXPECT_EQ(row.Name, "Pressure Static Overall Minimum");
      EXPECT_LT(row.Value, row.Limit);
    }
  }
}

}  // namespace

namespace {

// A catalogue size without a price would cost nothing to the search: the run stops before it
// starts and names the size.
TEST_F(TwoLoopOptimizationTest, ASizeWithoutAPriceStopsTheRunBeforeTheSearch) {
  CostLoading::ClearAllCosts();
  CUSTOM::ClearDatabaseLists();
  Costs(5);  // no price for 8 inch
  messagesExpected_ = true;
  SOLVMOD::StartSolver();
  EXPECT_EQ(SOLVMOD::RunStatus, -30);
  EXPECT_EQ(SOLVMOD::OptimizationCalls, 0);
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages().front().find("Range Set: Catalogue\n     Two-Loop Pipe, 8 inch, Class A - Material"),
            std::string::npos)
      << Messages().front();
}

}  // namespace

namespace {

// The question before a run about cost databases that are no longer connected, for the pipes
// priced in the cost report only and for the junctions that report costs: Yes drops them (a list
// left empty takes every database), No keeps them and goes on, Cancel stops the run with the
// pipes' or the junctions' status.
TEST_F(TwoLoopOptimizationTest, UnconnectedDatabasesOfPipesAndJunctionsAreOfferedForRemoval) {
  for (std::int16_t p : {7, 8}) {
    PipeAt(p).OptimizeFlag = 2;
    PipeAt(p).ClearAllCostDBs();
  }
  PipeAt(7).AddCostDB("Two-loop prices");
  PipeAt(7).AddCostDB("Retired prices");
  PipeAt(8).AddCostDB("Retired prices");
  CJctCommon& demand = *JctByNumber(7);
  demand.TypedSlot<CJctBranch>(kBranch)->SetOptimizeFlag(2);
  demand.ClearAllCostDBs(0);
  demand.AddCostDB("Two-loop prices", 0);
  demand.AddCostDB("Retired prices", 0);
  GLOBAL::BatchMode = false;
  ui::test::Harness harness;
  std::vector<std::string> asked;  // caption, header and list of each question
  const auto answer = [&](ui::CommandButton InfoForm::*button) {
    harness.onModal<InfoForm>([&asked, button](InfoForm& form, ui::test::User& user) {
      asked.push_back(form.caption());
      asked.push_back(form.LBL_Header.caption());
      for (int i = 0; i < form.LST_Info.listCount(); ++i) asked.push_back(form.LST_Info.list(i));
      user.click(form.*button);
    });
  };
  const auto has = [&asked](const std::string& text) { return std::find(asked.begin(), asked.end(), text) != asked.end(); };
  const auto pipeList = [](std::int16_t p) {
    std::vector<std::string> list;
    for (std::int16_t i = 1; i <= PipeAt(p).NumCostDBsUsed(); ++i) list.push_back(PipeAt(p).CostDBDesc(i));
    return list;
  };
  const std::vector<std::string> both{"Two-loop prices", "Retired prices"};

  // Pipes: Yes; junctions: Cancel.
  answer(&InfoForm::BTN_Yes);
  answer(&InfoForm::BTN_Cancel);
  EXPECT_EQ(Optimization::CheckRangeSetCostDatabases(), -31);
  harness.verifyAllConsumed();
  EXPECT_TRUE(has("Pipe Cost Data Not Available"));
  EXPECT_TRUE(has("The following pipes have unavailable cost databases:"));
  EXPECT_TRUE(has("P7") && has("P8"));
  EXPECT_TRUE(has("Junction Cost Data Not Available"));
  EXPECT_TRUE(has("The following junctions have unavailable cost databases:"));
  EXPECT_TRUE(has("J7"));
  EXPECT_EQ(pipeList(7), std::vector<std::string>{"Two-loop prices"});
  EXPECT_EQ(pipeList(8), std::vector<std::string>{"%ALL%"});
  EXPECT_EQ(demand.CostDBDesc(2), "Retired prices");

  // Only the junction is left to ask about: No keeps its list and the run goes on.
  asked.clear();
  answer(&InfoForm::BTN_No);
  EXPECT_EQ(Optimization::CheckRangeSetCostDatabases(), 0);
  harness.verifyAllConsumed();
  EXPECT_FALSE(has("Pipe Cost Data Not Available"));
  EXPECT_EQ(demand.NumCostDBsUsed(), 2);

  // A pipe's Cancel stops the run before the junctions are asked about.
  PipeAt(7).AddCostDB("Retired prices");
  asked.clear();
  answer(&InfoForm::BTN_Cancel);
  EXPECT_EQ(Optimization::CheckRangeSetCostDatabases(), -30);
  harness.verifyAllConsumed();
  EXPECT_FALSE(has("Junction Cost Data Not Available"));
  EXPECT_EQ(pipeList(7), both);
}

}  // namespace

namespace {

// A pipe's price in the search and the catalogue sizes it was bracketed by.
struct PipePrice {
  double objective = 0.0;
  std::int16_t index1 = 0, index2 = 0;
  float scale1 = 0.0f, scale2 = 0.0f;
};

PipePrice PriceNow(double objective) {
  const CPipe::OptimizationRunData& run = GLOBAL::PipeList[1]->OptRun();
  return PipePrice{objective, run.UPipeIndex1, run.UPipeIndex2, run.UPipeScale1, run.UPipeScale2};
}

}  // namespace

// While the search holds its cost data, a design is priced from the prices kept for the sizes each
// pipe had before: pipe 1 walked back and forth among more sizes than are kept, on the catalogue
// and between its sizes, is priced at every step as the pricing worked out afresh prices it.
TEST_F(TwoLoopOptimizationTest, HeldPricesAreThePricesWorkedOutAfresh) {
  std::vector<double> diameters;  // feet: the catalogue, then two sizes between its entries
  for (int i = 0; i < kSizes; ++i) diameters.push_back(kInches[i] / 12.0);
  diameters.push_back((kInches[3] + 0.4) / 12.0);
  diameters.push_back((kInches[10] + 1.3) / 12.0);
  std::vector<PipePrice> afresh;
  for (const double d : diameters) {
    GLOBAL::PipeList[1]->IDFeetSet(d, 1);
    afresh.push_back(PriceNow(Optimization::ComputeObjective()));
  }
  const std::size_t walk[] = {3, 4, 3, 14, 5, 4, 13, 12, 11, 10, 9, 8, 7, 6, 15, 3, 4, 14, 0, 15, 13, 3, 1, 2, 1};
  Optimization::HoldRunCostData(true);
  for (const std::size_t k : walk) {
    GLOBAL::PipeList[1]->IDFeetSet(diameters[k], 1);
    const PipePrice held = PriceNow(Optimization::ComputeRunObjective());
    EXPECT_EQ(held.objective, afresh[k].objective) << "size " << k;
    EXPECT_EQ(held.index1, afresh[k].index1) << "size " << k;
    EXPECT_EQ(held.index2, afresh[k].index2) << "size " << k;
    EXPECT_EQ(held.scale1, afresh[k].scale1) << "size " << k;
    EXPECT_EQ(held.scale2, afresh[k].scale2) << "size " << k;
  }
  Optimization::HoldRunCostData(false);
  EXPECT_NE(afresh[3].objective, afresh[4].objective);
}

// A discrete search writes each constraint's status onto its pipe where the status changes; the
// constraint rows built again for the next run reset the pipes' statuses, and the statuses of the
// design judged next are all written again, the same ones included.
TEST_F(TwoLoopOptimizationTest, ConstraintStatusesAreShownAgainOnceTheRowsAreBuiltAgain) {
  host_.cancelAfter = 1;
  SOLVMOD::StartSolver();
  ASSERT_EQ(SOLVMOD::RunStatus, -3);
  // Every pipe at the smallest size: the far nodes fall below their 30 m.
  for (std::int16_t p = 1; p <= 8; ++p) PipeAt(p).IDFeetSet(kInches[0] / 12.0, 1);
  SOLVMOD::RefreshPipeThermalAndLossData();
  SOLVMOD::RunStatus = 0;
  std::int16_t flag = 0;
  std::string text;
  SOLVMOD::SolveSteadyState(1, flag, text, -1);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const auto shownAsJudged = [](const char* when) {
    std::int32_t violated = 0;
    for (std::size_t i = 1; i < Optimization::ConstraintList.size(); ++i) {
      const Optimization::ConstraintRow& row = Optimization::ConstraintList[i];
      double value = 0.0;
      std::int16_t status = 0;
      Optimization::EvaluateConstraint(row.Type, row.Object, row.Limit, row.Units, true, value, status);
      EXPECT_EQ(PipeAt(row.Object).ContinousConstraintStatus(row.SetNumber, row.ParamNumber), status)
          << when << ": pipe " << row.Object;
      if (status == 2) ++violated;
    }
    return violated;
  };
  for (const char* when : {"rows built", "rows built again"}) {
    Optimization::SetupOptimization();
    ASSERT_EQ(Optimization::ConstraintList.size(), 9u) << when;
    Optimization::EvaluateConstraintStatus();
    EXPECT_GT(shownAsJudged(when), 0) << when;
  }
}
