// The sparse assembly takes the variable legs between two rows in its loop without calls, once for
// both their ends, and the legs it leaves as their rows have them, with a pump in the model or a
// leg of known flow off a row: its equations are the dense rows' to the last bit in every case.
#include "tests/solver/DenseRowsCheck.h"
#include "tests/solver/SteadyNetworkFixture.h"
#include "tests/support/QuadraticPump.h"

#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPump.h"

namespace {

class AssemblyLanesTest : public SteadyNetworkFixture {};

// Tank 1 feeds branches 2, 3 and 4, which drain to tank 6: legs 1, 5 and 6 have a tank at one end
// and go by their rows, and the legs among the branches (three, or four with a second pipe from 3
// to 4) lie between two rows. With a pump, the leg from 2 to 3 runs through it; with an
// outflow, a leg of known flow runs from 3 to outflow 9, which takes no equation.
TEST_F(AssemblyLanesTest, SparseRowsEqualTheDenseRowsForEveryRunOfLegs) {
  struct Case {
    const char* what;
    bool secondPipe;
    bool pump;
    bool outflow = false;
  };
  const Case cases[] = {
      {"three legs between rows", false, false},
      {"four legs between rows", true, false},
      {"a pump in one of three legs", false, true},
      {"a pump in one of four legs", true, true},
      {"an outflow off a row", false, false, true},
      {"an outflow off a row with four legs", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 50.0);
    Pressure(6, 14.7);
    for (const std::int16_t n : {2, 3, 4}) Jct(kBranch, n);
    Line(1, 1, 2, 0.5, 300.0);
    if (c.pump) {
      CJctPump& pump = *Jct(17, 7).TypedSlot<CJctPump>(17);
      test_support::SetQuadraticPumpCurve(pump, 20.0f, 0.01f);
      pump.SpeedSolver = 1.0f;
      pump.SetupSolverCurves();
      Line(2, 2, 7, 0.3, 100.0);
      Line(7, 7, 3, 0.3, 100.0);
    } else {
      Line(2, 2, 3, 0.3, 200.0);
    }
    Line(3, 2, 4, 0.4, 250.0);
    Line(4, 3, 4, 0.35, 120.0);
    if (c.secondPipe) Line(8, 3, 4, 0.3, 180.0);
    Line(5, 3, 6, 0.5, 150.0);
    Line(6, 4, 6, 0.45, 200.0);
    if (c.outflow) {
      CJctFlowKnown& outflow = *Jct(kAssignedFlow, 9).TypedSlot<CJctFlowKnown>(kAssignedFlow);
      outflow.SetPosition(1);
      Line(9, 3, 9, 0.3, 100.0);
    }
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    ASSERT_EQ(SOLVMOD::MatrixSize, 3);
    // The outflow's leg is of known flow; its flow is set here, so that the rows take one.
    bool knownFlow = false;
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
      CLegObject& leg = *SOLVMOD::Leg(l);
      if (leg.LegType == 0) continue;
      knownFlow = true;
      leg.FlowLeg = 3.0;
    }
    ASSERT_EQ(knownFlow, c.outflow);
    SOLVMOD::StartPressureLoop();
    ASSERT_TRUE(SOLVMOD::AnalyseJacobianPattern(SOLVMOD::MatrixLib));
    ExpectAssemblyEqualsDenseRows();
  }
}

}  // namespace
