// A valve's or check valve's loss factor row refers its K to the inlet pipe: as given for a base
// area of the inlet pipe (kinds 0 and 4), over the square of the outlet-to-inlet area ratio for a
// base area of the outlet pipe.
#include "tests/solver/NetworkFixture.h"
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctValve.h"

#include <cstdint>

namespace {

using ValveLossRowTest = SteadyNetworkFixture;

TEST_F(ValveLossRowTest, KRowIsReferredToTheInletPipeForEveryBaseKind) {
  Pressure(1, 114.7);
  CJctValve& valve = *Jct(kValve, 2).TypedSlot<CJctValve>(kValve);
  CJctCheckValve& check = *Jct(kCheckValve, 3).TypedSlot<CJctCheckValve>(kCheckValve);
  Pressure(4, 14.7);
  Line(1, 1, 2, 0.25, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  Line(3, 3, 4, 0.25, 100.0);
  valve.LossType = 1;
  valve.SetLossValueUser(3.0f);
  check.LossType = 1;
  check.SetLossValueUser(3.0f);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SizeJctSolverArrays();
  const struct {
    std::int32_t kind;
    double valveShare;  // the row over that of kind 0: (inlet area / outlet area)^2
    double checkShare;
  } cases[] = {{0, 1.0, 1.0}, {4, 1.0, 1.0}, {1, 1.0 / 16.0, 16.0}, {5, 1.0 / 16.0, 16.0}};
  double valveK = 0.0;
  double checkK = 0.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    valve.SetBaseAreaType(c.kind);
    check.SetBaseAreaType(c.kind);
    SOLVMOD::SetJctLossData(0, true);
    if (c.kind == 0) {
      valveK = SOLVMOD::JctLossData[0][2];
      checkK = SOLVMOD::JctLossData[0][3];
      ASSERT_GT(valveK, 0.0);
      ASSERT_GT(checkK, 0.0);
    }
    EXPECT_NEAR(SOLVMOD::JctLossData[0][2], valveK * c.valveShare, 1e-5 * valveK * c.valveShare);
    EXPECT_NEAR(SOLVMOD::JctLossData[0][3], checkK * c.checkShare, 1e-5 * checkK * c.checkShare);
  }
}

}  // namespace
