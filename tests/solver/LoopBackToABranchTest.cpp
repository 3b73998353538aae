// A loop of pipes that leaves a branch and comes back to it: with a pump in it the loop
// circulates by the pump's own rise against its own losses and leaves the rest of the line as it
// is, with every matrix method; without a pump it carries nothing, with every matrix method.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctPump.h"
#include "tests/support/QuadraticPump.h"

#include <cmath>
#include <string>

namespace {

class LoopBackToABranchTest : public SteadyNetworkFixture {
 protected:
  CJctCommon& Drawing(std::int16_t number, double draw) {
    CJctCommon& jct = Jct(kBranch, number);
    if (draw == 0.0) return jct;
    CJctBranch& branch = *jct.TypedSlot<CJctBranch>(kBranch);
    branch.BoundaryFlowType = 1;
    branch.BoundaryFlowUnits = "lbm/sec";
    branch.SetBoundaryFlow(static_cast<float>(-draw));
    branch.BoundaryFlowSolver = -draw;
    jct.FlowJct = -draw;
    return jct;
  }
  void SolveAsRun() {
    SOLVMOD::RunStage = 0;
    SOLVMOD::LoweredFlowRelaxation = -1.0f;
    SOLVMOD::LoweredFlowRelTolerance = -1.0f;
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::MaxIterations = 20000;
    SOLVMOD::RunStatus = 0;
    SOLVMOD::InitializeModel(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    SOLVMOD::ResolveKnownFlowLegs();
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(0, flag, text, 0);
  }
  // 10 psi from 24.7 to 14.7 psia through pipes 1 and 2 with the branch 2 drawing d between:
  // 10 = R (q|q| + (q - d)|q - d|).
  static double LineFlow(double r, double d) {
    double lo = 0.0, hi = 100.0;
    for (int i = 0; i < 200; ++i) {
      const double q = 0.5 * (lo + hi);
      const double on = q - d;
      (r * (q * std::fabs(q) + on * std::fabs(on)) > 10.0 ? hi : lo) = q;
    }
    return 0.5 * (lo + hi);
  }
};

// 24.7 psia (1) - pipe 1 - branch 2 - pipe 2 - 14.7 psia (3); pipe 3 from branch 2 to pump 4 (20
// psid at no flow, 0.01 psi per (lbm/sec)^2 less) and pipe 4 back to branch 2. By hand the loop
// carries m with 20 - 0.01 m^2 = R (pipes 3 and 4) m^2; the line as without the loop.
TEST_F(LoopBackToABranchTest, APumpedLoopCirculatesByItsOwnRiseAndLeavesTheLineAsItIs) {
  struct Case {
    int method;
    double draw;
  };
  for (const Case c : {Case{0, 0.0}, Case{1, 0.0}, Case{2, 0.0}, Case{0, 4.0}, Case{2, 4.0}}) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << ", draw " << c.draw);
    NetworkFixture::TearDown();
    SetUp();
    COMPDATA::SolutionControl.MatrixMethod = static_cast<std::int16_t>(c.method);
    Pressure(1, 24.7);
    CJctCommon& branch = Drawing(2, c.draw);
    Pressure(3, 14.7);
    CJctCommon& pumpJct = Jct(kPump, 4);
    CJctPump& pump = *pumpJct.TypedSlot<CJctPump>(kPump);
    test_support::SetQuadraticPumpCurve(pump, 20.0f, 0.01f);
    pump.PowerUnits = "Percent";  // as the pump window leaves it
    pump.SpeedSolver = 1.0f;
    pump.SetupSolverCurves();
    Line(1, 1, 2, 0.5, 500.0);
    Line(2, 2, 3, 0.5, 500.0);
    Line(3, 2, 4, 0.5, 500.0);
    Line(4, 4, 2, 0.5, 500.0);
    SolveAsRun();
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    for (const std::string& text : Messages()) ADD_FAILURE() << text;
    const double r = HandResistance(0.5, 500.0);
    const double q = LineFlow(r, c.draw);
    const double m = std::sqrt(20.0 / (2.0 * r + 0.01));
    EXPECT_NEAR(PipeFlow(1), q, 1e-4 * (1.0 + q));
    EXPECT_NEAR(PipeFlow(2), q - c.draw, 1e-4 * (1.0 + q));
    EXPECT_NEAR(PipeFlow(3), m, 1e-4 * m);
    EXPECT_NEAR(PipeFlow(4), m, 1e-4 * m);
    EXPECT_NEAR(branch.OutputPressureStag, 24.7 - r * q * q, 1e-4);
  }
}

// The same loop through a bend instead of the pump carries nothing, whichever matrix method
// solves the line, and the bend stands at the branch's pressure.
TEST_F(LoopBackToABranchTest, ALoopThroughABendCarriesNothingWithEveryMatrixMethod) {
  for (const int method : {0, 1, 2}) {
    for (const double draw : {0.0, 4.0}) {
      SCOPED_TRACE(testing::Message() << "method " << method << ", draw " << draw);
      NetworkFixture::TearDown();
      SetUp();
      COMPDATA::SolutionControl.MatrixMethod = static_cast<std::int16_t>(method);
      Pressure(1, 24.7);
      CJctCommon& branch = Drawing(2, draw);
      Pressure(3, 14.7);
      CJctCommon& bend = Jct(kElbow, 4);
      Line(1, 1, 2, 0.5, 500.0);
      Line(2, 2, 3, 0.5, 500.0);
      Line(3, 2, 4, 0.5, 500.0);
      Line(4, 4, 2, 0.5, 500.0);
      SolveAsRun();
      EXPECT_EQ(SOLVMOD::RunStatus, 0);
      for (const std::string& text : Messages()) ADD_FAILURE() << text;
      const double r = HandResistance(0.5, 500.0);
      const double q = LineFlow(r, draw);
      EXPECT_NEAR(PipeFlow(1), q, 1e-4 * (1.0 + q));
      EXPECT_NEAR(PipeFlow(2), q - draw, 1e-4 * (1.0 + q));
      EXPECT_NEAR(PipeFlow(3), 0.0, 1e-9);
      EXPECT_NEAR(PipeFlow(4), 0.0, 1e-9);
      EXPECT_NEAR(branch.OutputPressureStag, 24.7 - r * q * q, 1e-4);
      EXPECT_NEAR(bend.OutputPressureStag, branch.OutputPressureStag, 1e-9);
    }
  }
}

}  // namespace
