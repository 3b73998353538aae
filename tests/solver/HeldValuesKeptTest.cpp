// The held costing values a solution keeps from the one before it: a pipe whose inputs changed
// between them is costed as it is now.
#include "tests/solver/NetworkFixture.h"

#include "solver/SOLVMOD.h"

namespace {

class HeldValuesKeptTest : public NetworkFixture {
 protected:
  // One pipe of 1 ft inside diameter and 1000 ft length carrying water-like fluid, by Colebrook.
  CPipe& OnePipe() {
    CPipe& pipe = Pipe(1, 0, 0);
    pipe.SetID(1.0f);
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(1000.0f, 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(0.0001f);
    pipe.SetRoughnessType(0);
    pipe.Setrho(62.4f);
    pipe.mu = 0.000672f;  // 1 cP
    return pipe;
  }
};

}  // namespace

// A pipe held without fittings and given one before the next solution takes the fitting's loss
// in that solution's costing (the full costing's resistance, to the rounding of its own repeats),
// not the resistance held without it.
TEST_F(HeldValuesKeptTest, PipeGivenAFittingAfterASolutionIsCostedWithIt) {
  CPipe& pipe = OnePipe();
  constexpr double kFlow = 50.0;
  SOLVMOD::HoldPipeCostingValues(true);
  double before = 0.0;
  ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, kFlow, before));
  SOLVMOD::HoldPipeCostingValues(false);
  pipe.AddLossObj().AddNewLoss(0, 800, 1, 1.2f, -1.0f, 0);
  const double full = SOLVMOD::CalcPipeResistance(1, kFlow);
  ASSERT_GT(full, before * 1.01);
  SOLVMOD::HoldPipeCostingValues(true);
  double after = 0.0;
  if (SOLVMOD::HeldPipeResistance(1, kFlow, after)) {
    EXPECT_NEAR(after, full, 1e-9 * full);
  }
  EXPECT_NEAR(SOLVMOD::CalcPipeResistance(1, kFlow), full, 1e-9 * full);
  SOLVMOD::HoldPipeCostingValues(false);
}
