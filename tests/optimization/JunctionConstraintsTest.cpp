// Constraints of a pump: the value a constraint type reads from the solution, its status against
// the limit, and the pump constraint table of the Output window with its critical warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/CJctPump.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationLists.h"
#include "model/optimization/PipeSizeRanges.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationRunHost.h"
#include "optimization/OptimizationOutputTables.h"
#include "optimization/OptimizerEngine.h"
#include "optimization/OptimizerRun.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "tests/solver/SteadyNetworkFixture.h"
#include "tests/support/QuadraticPump.h"

namespace {

class JunctionConstraintsTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kRho);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
    Optimization::OptControl = Optimization::OptControlData{};
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
    // 14.7 psia - pipe 1 - pump 2 - pipe 2 - 14.7 psia; the pump names the set "Pump limits".
    for (std::int16_t number : {1, 3}) Pressure(number, 14.7);
    CJctPump& pump = *Jct(kPump, 2).TypedSlot<CJctPump>(kPump);
    test_support::SetQuadraticPumpCurve(pump, 150.0f, 0.05f);
    pump.SpeedSolver = 1.0f;
    pump.AddConstraint("Pump limits");
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 3, 0.5, 300.0);
    Optimization::PumpConstraints.ClearAllSets();
    Optimization::PumpConstraints.CreateConstraintSet("Pump limits");
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    // The pump's rise from its curve at the flow of the solution.
    const double m = PipeFlow(1);
    rise_ = 150.0 - 0.05 * m * m;
  }
  void TearDown() override {
    SOLVMOD::SetOptimizerHost(&Optimization::InstalledOptimizationRunHost());
    Optimization::ResetOptimizer();
    Optimization::ClearOptimizationLists();
    Optimization::Objective = Optimization::ObjectiveData{};
    Optimization::PumpConstraints.ClearAllSets();
    Optimization::OptControl = Optimization::OptControlData{};
    SteadyNetworkFixture::TearDown();
  }
  static CConstraintSet& Limits() { return *Optimization::PumpConstraints.ConstraintSet(1); }

  double rise_ = 0.0;
};

TEST_F(JunctionConstraintsTest, PressureRiseMaximumReadsThePumpAndComparesWithItsLimit) {
  ASSERT_GT(rise_, 1.0);
  const std::int16_t pump = JctByNumber(2)->JctIndex();
  struct Case {
    double limitOverRise;
    std::int16_t status;
  };
  // g = rise / limit - 1: above 0.003 violated, above -0.03 active, else satisfied.
  for (const Case& c : {Case{0.95, 2}, Case{1.01, 1}, Case{1.5, 0}}) {
    double value = 0.0;
    std::int16_t status = -1;
    Optimization::EvaluateConstraint(205, pump, c.limitOverRise * rise_, "psid", false, value, status);
    EXPECT_NEAR(value, rise_, 1e-3 * rise_) << c.limitOverRise;
    EXPECT_EQ(status, c.status) << c.limitOverRise;
  }
  // A minimum reads the same value the other way round.
  double value = 0.0;
  std::int16_t status = -1;
  Optimization::EvaluateConstraint(206, pump, 1.5 * rise_, "psid", false, value, status);
  EXPECT_EQ(status, 2);
}

TEST_F(JunctionConstraintsTest, ThePumpConstraintTableShowsAViolatedLimitInRed) {
  Limits().AddConstraintParam(205, "", static_cast<float>(0.9 * rise_), "psid");
  Limits().AddConstraintParam(206, "", static_cast<float>(0.5 * rise_), "psid");
  OUTPUT::InitOutputParams();
  ui::test::Harness h;
  OutputForm form(h);
  form.load();
  std::vector<std::int16_t> order{0};
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) order.push_back(j);
  Optimization::WriteJunctionConstraintStatus(17, order);
  const ui::FlexGrid& grid = form.GRD_JctConstraints[17];
  ASSERT_EQ(grid.rows(), 2);  // the pump alone
  ASSERT_EQ(grid.cols(), 3);
  EXPECT_EQ(grid.textMatrix(0, 0), "Jct");
  EXPECT_EQ(grid.textMatrix(1, 0), "2");
  EXPECT_EQ(grid.textMatrix(0, 1).rfind("Pressure Rise Maximum\r\n< ", 0), 0u) << grid.textMatrix(0, 1);
  EXPECT_NEAR(std::stod(grid.textMatrix(1, 1)), rise_, 0.01 * rise_);
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::BackColor, 1, 1)), 255);
  EXPECT_NE(ui::ToInt(grid.cell(ui::CellProp::BackColor, 1, 2)), 255);
  ASSERT_GE(form.LST_GeneralWarnings.listCount(), 1);
  EXPECT_EQ(form.LST_GeneralWarnings.list(0).rfind(
                "***CRITICAL WARNING*** Constraint Violated: Junction J2 (Pump) -- Pressure Rise Maximum = ", 0),
            0u)
      << form.LST_GeneralWarnings.list(0);
  // No control valve and no other junction takes constraints: their tables stay empty.
  Optimization::WriteJunctionConstraintStatus(9, order);
  EXPECT_EQ(form.GRD_JctConstraints[9].rows(), 1);
}

TEST_F(JunctionConstraintsTest, AnNpspMarginMinimumIsALowerLimitInThePumpConstraintTable) {
  // The pump has no NPSHR data: its margin is not known, which the evaluation counts as keeping a
  // minimum. The table shows the limit as a minimum and does not mark the cell violated.
  Limits().AddConstraintParam(208, "", 1.0f, "psid");
  OUTPUT::InitOutputParams();
  ui::test::Harness h;
  OutputForm form(h);
  form.load();
  std::vector<std::int16_t> order{0};
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) order.push_back(j);
  Optimization::WriteJunctionConstraintStatus(17, order);
  const ui::FlexGrid& grid = form.GRD_JctConstraints[17];
  ASSERT_EQ(grid.rows(), 2);
  ASSERT_EQ(grid.cols(), 2);
  EXPECT_EQ(grid.textMatrix(0, 1).rfind("NPSP Margin Minimum\r\n> ", 0), 0u) << grid.textMatrix(0, 1);
  EXPECT_NE(ui::ToInt(grid.cell(ui::CellProp::BackColor, 1, 1)), 255) << grid.textMatrix(1, 1);
  EXPECT_EQ(form.LST_GeneralWarnings.listCount(), 0);
}

// A pump set to be optimized, naming a pump list, takes part in an optimization run through its
// constraint set only: the run sizes the pipes, the pump is no design variable and keeps its own
// data. Pipe 2 is chosen from five diameters for the least flow volume while the pump's pressure
// rise stays below a limit; a narrower pipe passes less flow and the pump rises more, so the
// answer is the narrowest diameter whose own solution keeps the rise within the limit.
TEST_F(JunctionConstraintsTest, AnOptimizedPumpConstrainsThePipeSizesButIsNoDesignVariable) {
  const std::vector<double> sizes{0.25, 0.3, 0.4, 0.5, 0.6};
  CPipe& sized = PipeAt(2);
  ASSERT_EQ(sized.Number(), 2);
  std::vector<double> rises;
  for (double d : sizes) {
    sized.SetID(static_cast<float>(d));
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    const double m = PipeFlow(1);
    rises.push_back(150.0 - 0.05 * m * m);
  }
  for (std::size_t i = 1; i < rises.size(); ++i) ASSERT_LT(rises[i], rises[i - 1]) << i;
  const double limit = 0.5 * (rises[1] + rises[2]);  // 0.25 and 0.3 ft break it, 0.4 ft holds
  std::size_t expected = 0;
  while (rises[expected] > limit) ++expected;
  ASSERT_EQ(expected, 2u);

  sized.SetID(0.5f);
  sized.OptimizeFlag = 5;
  sized.SetPipeSizeRangeName("Sizes");
  Optimization::PipeSizeRangeSet set;
  set.Name = "Sizes";
  set.Kind = 0;
  for (double d : sizes) set.Sizes.push_back({std::to_string(d) + " ft", "Plain", static_cast<float>(d), 0.0f, 0.0f});
  Optimization::ClearPipeSizeSets();
  Optimization::AddPipeSizeSet(set);

  CJctPump& pump = *JctByNumber(2)->TypedSlot<CJctPump>(kPump);
  pump.SetOptimizeFlag(5);
  pump.SetPumpListName("Candidates");
  Optimization::PumpListData list;
  list.ListName = "Candidates";
  list.ListItemNames = {"Pump A", "Pump B"};
  Optimization::PumpLists.assign(1, Optimization::PumpListData{});
  Optimization::PumpLists.push_back(list);
  Limits().AddConstraintParam(205, "", static_cast<float>(limit), "psid");

  Optimization::OptControlData& c = Optimization::OptControl;
  c.OptimizationLevel = 5;
  c.Method = 1;
  c.ObjectiveCategory = 11;  // an engineering objective: the pipes' flow volume
  c.NumberOfObjectiveCostTypes = 1;
  c.ObjectiveCostTypes[1] = 11;
  c.GradientInfo[6].Value = 0.0;  // no violation is tolerated
  SOLVMOD::SetOptimizerHost(&Optimization::InstalledOptimizationRunHost());
  SOLVMOD::StartSolver();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();

  // One design variable, the pipe; the pump's limit is a constraint row of the pump class.
  EXPECT_EQ(Optimization::NumDesignVariables, 1);
  ASSERT_GE(Optimization::DesignVariablePipes.size(), 2u);
  EXPECT_EQ(Optimization::DesignVariablePipes[1], 2);
  const std::int16_t pumpIndex = JctByNumber(2)->JctIndex();
  const auto& rows = Optimization::ConstraintList;
  EXPECT_TRUE(std::any_of(rows.begin() + 1, rows.end(), [pumpIndex](const Optimization::ConstraintRow& r) {
    return r.ObjectClass == 17 && r.Object == pumpIndex && r.Type == 205;
  }));
  EXPECT_NEAR(sized.IDFeet(1), sizes[expected], 1e-5);
  EXPECT_LE(150.0 - 0.05 * PipeFlow(1) * PipeFlow(1), limit * 1.0001);
  // The pump keeps its speed and its list.
  EXPECT_FLOAT_EQ(pump.SpeedSolver, 1.0f);
  EXPECT_EQ(pump.PumpListName(), "Candidates");
  EXPECT_EQ(pump.OptimizeFlag(), 5);

  // Without a pipe to size there is nothing to optimize, whatever the pump is set to.
  sized.OptimizeFlag = 0;
  Messages().clear();
  SOLVMOD::StartSolver();
  EXPECT_EQ(SOLVMOD::RunStatus, -32);
  EXPECT_NE(std::find(Messages().begin(), Messages().end(), "Cannot optimize. There are no pipes selected to optimize."),
            Messages().end());
}

}  // namespace
