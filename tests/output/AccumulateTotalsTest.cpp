// Running totals of an extended-time step on a solved pump line: pipe mass (a negative flow takes
// mass away), junction net and through flows, pump flows and energy in kilowatt hours.
#include "tests/output/OutputValuesFixture.h"

#include "model/junctions/CJctPump.h"
#include "output/values/SOLVMOD_Output.h"

namespace {

class AccumulateTotalsTest : public OutputValuesFixture {
 protected:
  void TearDown() override {
    COMPDATA::TransientControl = TransientControlData{};
    OutputValuesFixture::TearDown();
  }
};

TEST_F(AccumulateTotalsTest, OneTimeStepAddsRateTimesStep) {
  const std::int16_t pumpJct = SolvedPumpLine();
  COMPDATA::TransientControl.TimeStepSec = 10.0f;
  const double m = PipeAt(1).OutputFlowPipe;
  PipeAt(2).OutputFlowPipe = -m;  // as if the flow had reversed in the second pipe

  SOLVMOD::AccumulateTimeStepTotals();
  SOLVMOD::AccumulateTimeStepTotals();

  EXPECT_NEAR(PipeAt(1).OutputFlowAccPipe, 20.0 * m, 1e-6 * m);
  EXPECT_NEAR(PipeAt(2).OutputFlowAccPipe, -20.0 * m, 1e-6 * m);
  // The pump passes pipe 1's flow; its ideal power (Btu/s) becomes kilowatt hours.
  const CJctPump& pump = *JctAt(pumpJct).TypedSlot<CJctPump>(17);
  EXPECT_NEAR(pump.OutputMassFlowAcc, 20.0 * m, 1e-6 * m);
  EXPECT_NEAR(pump.OutputVolFlowAcc, 20.0 * m / kRho, 1e-6 * m);
  const double head = (100.0 - 0.01 * m * m) * 144.0 / kRho;
  const double idealBtuPerSec = head * m / 778.16925;
  EXPECT_NEAR(pump.OutputIdealPowerAcc, idealBtuPerSec * 0.00029307106 * 20.0, idealBtuPerSec * 0.00029307106 * 0.02);
  // The pump junction passes its flow through; the boundaries have no through flow of two pipes.
  EXPECT_NEAR(JctAt(pumpJct).OutputMassFlowThruAcc, 20.0 * m, 1e-6 * m);
}

}  // namespace
