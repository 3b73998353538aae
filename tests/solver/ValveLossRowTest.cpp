// A valve's, check valve's or relief valve's loss factor row refers its K to the inlet pipe: as
// given for a base area of the inlet pipe (kinds 0 and 4), over the square of the outlet-to-inlet
// area ratio for a base area of the outlet pipe.
#include "tests/solver/NetworkFixture.h"
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctValve.h"

#include <cstddef>
#include <cstdint>

namespace {

using ValveLossRowTest = SteadyNetworkFixture;

TEST_F(ValveLossRowTest, KRowIsReferredToTheInletPipeForEveryBaseKind) {
  // Each kind of valve once into a larger pipe and once into a smaller one.
  Pressure(1, 114.7);
  CJctValve& valve = *Jct(kValve, 2).TypedSlot<CJctValve>(kValve);
  CJctCheckValve& check = *Jct(kCheckValve, 3).TypedSlot<CJctCheckValve>(kCheckValve);
  CJctReliefValve& wideningRelief = *Jct(kReliefValve, 4).TypedSlot<CJctReliefValve>(kReliefValve);
  CJctReliefValve& narrowingRelief = *Jct(kReliefValve, 5).TypedSlot<CJctReliefValve>(kReliefValve);
  Pressure(6, 14.7);
  Line(1, 1, 2, 0.25, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  Line(3, 3, 4, 0.25, 100.0);
  Line(4, 4, 5, 0.5, 100.0);
  Line(5, 5, 6, 0.25, 100.0);
  CJctLossValve* const valves[] = {&valve, &check, &wideningRelief, &narrowingRelief};
  for (CJctLossValve* v : valves) {
    v->LossType = 1;
    v->SetLossValueUser(3.0f);
  }
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SizeJctSolverArrays();
  // The row over that of kind 0, (inlet area / outlet area)^2, for junctions 2 to 5.
  const struct {
    std::int32_t kind;
    double share[4];
  } cases[] = {{0, {1.0, 1.0, 1.0, 1.0}},
               {4, {1.0, 1.0, 1.0, 1.0}},
               {1, {1.0 / 16.0, 16.0, 1.0 / 16.0, 16.0}},
               {5, {1.0 / 16.0, 16.0, 1.0 / 16.0, 16.0}}};
  double kind0[4] = {};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    for (CJctLossValve* v : valves) v->SetBaseAreaType(c.kind);
    SOLVMOD::SetJctLossData(0, true);
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "junction " << i + 2);
      const double k = SOLVMOD::JctLossData[0][i + 2];
      if (c.kind == 0) {
        kind0[i] = k;
        ASSERT_GT(k, 0.0);
      }
      EXPECT_NEAR(k, kind0[i] * c.share[i], 1e-5 * kind0[i] * c.share[i]);
    }
  }
}

}  // namespace
