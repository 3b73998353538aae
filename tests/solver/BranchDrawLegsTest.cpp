// A branch with its own flow next to a volume balance or a jet pump, solved as a run solves it
// after its set-up (initialization, then the known flows, then the steady solution): the pipes
// must carry what the branch takes, and the branch's pressure must follow the pipes' losses,
// whether the branch's other pipes are closed, lead on to a pressure, or loop back to it; a loop
// back to the branch carries only what a pump in it drives round.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/CJctPump.h"
#include "tests/support/QuadraticPump.h"

#include <cmath>
#include <string>

namespace {

class BranchDrawLegsTest : public SteadyNetworkFixture {
 protected:
  // A branch drawing `draw` lbm/sec (its own mass flow out).
  CJctCommon& Drawing(std::int16_t number, double draw) {
    CJctCommon& jct = Jct(kBranch, number);
    CJctBranch& branch = *jct.TypedSlot<CJctBranch>(kBranch);
    branch.BoundaryFlowType = 1;
    branch.BoundaryFlowUnits = "lbm/sec";
    branch.SetBoundaryFlow(static_cast<float>(-draw));
    branch.BoundaryFlowSolver = -draw;
    jct.FlowJct = -draw;
    return jct;
  }
  void SolveAsRun() {
    // As the run driver starts a run.
    SOLVMOD::RunStage = 0;
    SOLVMOD::LoweredFlowRelaxation = -1.0f;
    SOLVMOD::LoweredFlowRelTolerance = -1.0f;
    Solve(20000, true);  // the jet pump's relaxation may be lowered on the way
  }
  static double R500() { return HandResistance(0.5, 500.0); }
};

// Volume balance 2 feeds branch 3 (4 lbm/sec out), which passes on to the assigned pressure of
// 14.7 psia: the branch has two open pipes and its own pressure to solve for. By hand,
// 10 psi = R (2 q|q| + (q - 4)|q - 4|).
TEST_F(BranchDrawLegsTest, AVolumeBalanceFeedingABranchThatPassesOnSplitsByTheLosses) {
  Pressure(1, 24.7);
  Jct(kVolumeBalance, 2);
  CJctCommon& branch = Drawing(3, 4.0);
  Pressure(4, 14.7);
  Line(1, 1, 2, 0.5, 500.0);
  Line(2, 2, 3, 0.5, 500.0);
  Line(3, 3, 4, 0.5, 500.0);
  SolveAsRun();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double r = R500();
  double lo = 0.0, hi = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double q = 0.5 * (lo + hi);
    const double down = q - 4.0;
    (r * (2.0 * q * std::fabs(q) + down * std::fabs(down)) > 10.0 ? hi : lo) = q;
  }
  const double q = 0.5 * (lo + hi);
  EXPECT_NEAR(PipeFlow(1), q, 1e-3 * q);
  EXPECT_NEAR(PipeFlow(2), q, 1e-3 * q);
  EXPECT_NEAR(PipeFlow(3), q - 4.0, 1e-3 * q);
  EXPECT_NEAR(branch.OutputPressureStag, 24.7 - 2.0 * r * q * q, 1e-3);
}

// Volume balance 2 joined to branch 3 (4 lbm/sec out) by two equal pipes, the branch's third pipe
// closed: each of the two carries half the draw, pipe 1 all of it.
TEST_F(BranchDrawLegsTest, TwoPipesFromAVolumeBalanceShareTheDrawOfABranchClosedBeyond) {
  Pressure(1, 24.7);
  Jct(kVolumeBalance, 2);
  CJctCommon& branch = Drawing(3, 4.0);
  Pressure(4, 14.7);
  Line(1, 1, 2, 0.5, 500.0);
  Line(2, 2, 3, 0.5, 500.0);
  Line(3, 2, 3, 0.5, 500.0);
  Line(4, 3, 4, 0.5, 500.0).SpecialConditionSolver = 1;
  SolveAsRun();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double r = R500();
  EXPECT_NEAR(PipeFlow(1), 4.0, 1e-4);
  EXPECT_NEAR(PipeFlow(2), 2.0, 1e-4);
  EXPECT_NEAR(PipeFlow(3), 2.0, 1e-4);
  EXPECT_NEAR(PipeFlow(4), 0.0, 1e-9);
  EXPECT_NEAR(branch.OutputPressureStag, 24.7 - r * 16.0 - r * 4.0, 1e-4);
}

// Branch 3 (4 lbm/sec out) fed from junction 2 (a volume balance, or a bend), whose way on to
// 14.7 psia is shut by closed valve 5: pipes 1 and 2 carry the draw, nothing passes the valve, and
// the branch stands the two pipes' losses below 24.7 psia.
TEST_F(BranchDrawLegsTest, ABranchShutBeyondByAClosedValveTakesItsDrawFromTheFeed) {
  for (const std::int16_t feeder : {kVolumeBalance, kElbow}) {
    SCOPED_TRACE(feeder);
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 24.7);
    Jct(feeder, 2);
    CJctCommon& branch = Drawing(3, 4.0);
    Pressure(4, 14.7);
    Jct(kValve, 5).SpecialConditionSolver = 1;
    Line(1, 1, 2, 0.5, 500.0);
    Line(2, 2, 3, 0.5, 500.0);
    Line(3, 3, 5, 0.5, 500.0);
    Line(4, 5, 4, 0.5, 500.0);
    SolveAsRun();
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    EXPECT_NEAR(PipeFlow(1), 4.0, 1e-4);
    EXPECT_NEAR(PipeFlow(2), 4.0, 1e-4);
    EXPECT_NEAR(PipeFlow(3), 0.0, 1e-9);
    EXPECT_NEAR(PipeFlow(4), 0.0, 1e-9);
    EXPECT_NEAR(branch.OutputPressureStag, 24.7 - 2.0 * R500() * 16.0, 1e-4);
  }
}

// Branch 3 fed from the assigned pressure of 24.7 psia through junction 2 (a volume balance, or a
// bend), with a loop of pipes 3 and 4 that leaves the branch and comes back to it through bend 5,
// and pipe 5 on to 14.7 psia: the loop carries nothing, whatever the branch draws and whether
// pipe 5 is closed, and the rest flows as without it. By hand, with q in pipes 1 and 2 and the
// branch drawing d: q = d with pipe 5 closed, else 10 psi = R (2 q|q| + (q - d)|q - d|); the branch
// stands 2 R q|q| below 24.7 psia.
TEST_F(BranchDrawLegsTest, ALoopFromABranchBackToItThroughABendCarriesNothing) {
  struct Case {
    std::int16_t feeder;
    double draw;
    bool pipe5Closed;
  };
  for (const Case c : {Case{kVolumeBalance, 4.0, true}, Case{kElbow, 4.0, true}, Case{kVolumeBalance, 4.0, false},
                       Case{kElbow, 4.0, false}, Case{kElbow, 0.0, false}}) {
    SCOPED_TRACE(testing::Message() << "feeder " << c.feeder << ", draw " << c.draw << ", pipe 5 closed "
                                    << c.pipe5Closed);
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 24.7);
    Jct(c.feeder, 2);
    CJctCommon& branch = c.draw != 0.0 ? Drawing(3, c.draw) : Jct(kBranch, 3);
    Pressure(4, 14.7);
    CJctCommon& bend = Jct(kElbow, 5);
    Line(1, 1, 2, 0.5, 500.0);
    Line(2, 2, 3, 0.5, 500.0);
    Line(3, 3, 5, 0.5, 500.0);
    Line(4, 5, 3, 0.5, 500.0);
    Line(5, 3, 4, 0.5, 500.0).SpecialConditionSolver = c.pipe5Closed ? 1 : 0;
    SolveAsRun();
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    const double r = R500();
    double q = c.draw;
    if (!c.pipe5Closed) {
      double lo = 0.0, hi = 100.0;
      for (int i = 0; i < 200; ++i) {
        q = 0.5 * (lo + hi);
        const double on = q - c.draw;
        (r * (2.0 * q * std::fabs(q) + on * std::fabs(on)) > 10.0 ? hi : lo) = q;
      }
    }
    EXPECT_NEAR(PipeFlow(1), q, 1e-4 * (1.0 + q));
    EXPECT_NEAR(PipeFlow(2), q, 1e-4 * (1.0 + q));
    EXPECT_NEAR(PipeFlow(3), 0.0, 1e-9);
    EXPECT_NEAR(PipeFlow(4), 0.0, 1e-9);
    EXPECT_NEAR(PipeFlow(5), q - c.draw, 1e-4 * (1.0 + q));
    EXPECT_NEAR(branch.OutputPressureStag, 24.7 - 2.0 * r * q * q, 1e-4);
    EXPECT_NEAR(bend.OutputPressureStag, branch.OutputPressureStag, 1e-9);
  }
}

// Jet pump 2 (10 lbm/sec of supply) between the assigned pressure of 20 psia and branch 3, which
// draws 4 lbm/sec with its other pipe closed: 4 lbm/sec leave by pipe 2 and the other 6 go back
// to the assigned pressure by pipe 1.
TEST_F(BranchDrawLegsTest, AJetPumpFeedingABranchClosedBeyondGivesItTheDraw) {
  Pressure(1, 20.0);
  CJctCommon& jp = Jct(kJetPump, 2);
  Drawing(3, 4.0);
  Pressure(4, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  Line(3, 3, 4, 0.5, 100.0).SpecialConditionSolver = 1;
  CJctJetPump& jet = *jp.TypedSlot<CJctJetPump>(kJetPump);
  jet.PRatioZeroFlowRatio = 2.0f;
  jet.PRatioMaxFlowRatio = 4.0f;
  jet.MaxFlowRatio = 1.5f;
  jet.JetPumpSupplyPressure = 50.0f;
  jp.FlowJct = 10.0;
  SolveAsRun();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_NEAR(PipeFlow(2), 4.0, 1e-4);
  EXPECT_NEAR(PipeFlow(1), -6.0, 1e-3);
  EXPECT_NEAR(PipeFlow(3), 0.0, 1e-9);
}

// The same branch with no draw of its own behind the volume balance, its other pipe closed:
// nothing flows and it stands at 24.7 psia.
TEST_F(BranchDrawLegsTest, ABranchClosedBeyondWithoutADrawStandsStill) {
  Pressure(1, 24.7);
  Jct(kVolumeBalance, 2);
  CJctCommon& branch = Jct(kBranch, 3);
  Pressure(4, 14.7);
  Line(1, 1, 2, 0.5, 500.0);
  Line(2, 2, 3, 0.5, 500.0);
  Line(3, 3, 4, 0.5, 500.0).SpecialConditionSolver = 1;
  SolveAsRun();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_NEAR(PipeFlow(1), 0.0, 1e-6);
  EXPECT_NEAR(PipeFlow(2), 0.0, 1e-6);
  EXPECT_NEAR(branch.OutputPressureStag, 24.7, 1e-4);
}

// A loop of pipes that leaves a branch and comes back to it: with a pump in it the loop
// circulates by the pump's own rise against its own losses and leaves the rest of the line as it
// is, with every matrix method; without a pump it carries nothing, with every matrix method.
class LoopBackToABranchTest : public BranchDrawLegsTest {
 protected:
  // A branch drawing `draw` lbm/sec, or a plain branch with no flow of its own.
  CJctCommon& Drawing(std::int16_t number, double draw) {
    return draw == 0.0 ? Jct(kBranch, number) : BranchDrawLegsTest::Drawing(number, draw);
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
