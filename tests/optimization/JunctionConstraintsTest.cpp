// Constraints of a pump: the value a constraint type reads from the solution, its status against
// the limit, and the pump constraint table of the Output window with its critical warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/junctions/CJctPump.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/OptimizationOutputTables.h"
#include "optimization/OptimizerEngine.h"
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

}  // namespace
