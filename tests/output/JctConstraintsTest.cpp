// Junction design constraint values of solved lines: the pump's share of its shutoff head, the
// closed-valve pressure and head kinds, and what junctions a kind does not apply to receive.
#include "tests/output/OutputValuesFixture.h"

#include "model/junctions/CJctLossValve.h"
#include "output/values/SOLVMOD_Output.h"

namespace {

class JctConstraintsTest : public OutputValuesFixture {
 protected:
  std::vector<double> Values(std::int16_t id, const std::string& units) const {
    std::vector<double> values(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, 0.0);
    SOLVMOD::GetJctConstraintValues(values, id, units, 0);
    return values;
  }
};

// 100 psi at shutoff less 0.01 m^2: the head rise in feet over the 100 psi shutoff rise.
TEST_F(JctConstraintsTest, PumpHeadShareOfShutoff) {
  const std::int16_t pump = SolvedPumpLine();
  const double m = std::sqrt(80.0 / (0.01 + HandResistance(0.02, 0.5, 1000.0)));
  const double headFeet = (100.0 - 0.01 * m * m) * 144.0 / kRho;
  for (const std::int16_t id : {203, 204}) {
    const std::vector<double> values = Values(id, "feet");
    EXPECT_NEAR(values[static_cast<std::size_t>(pump)], 100.0 * headFeet / 100.0, headFeet * 1e-3) << id;
    EXPECT_EQ(Shown(values[1]), "N/A") << id;  // an assigned pressure
  }
  // A fixed-flow pump has no shutoff share.
  GLOBAL::JctList[static_cast<std::size_t>(pump)]->TypedSlot<CJctPump>(17)->SetPumpType(1);
  EXPECT_EQ(Shown(Values(203, "feet")[static_cast<std::size_t>(pump)]), "N/A");
}

// 30 psia -> pipe 1 -> valve 2 -> pipe 2 -> 14.7 psia.
TEST_F(JctConstraintsTest, ClosedValveKindsAndOpenValves) {
  Pressure(1, 30.0);
  CJctCommon& valve = Jct(8, 2);
  valve.TypedSlot<CJctLossValve>(8)->LossType = 1;
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 300.0);
  Line(2, 2, 3, 1.0, 300.0);
  SOLVMOD::SizeJctSolverArrays();
  SOLVMOD::JctLossData[0][2] = 2.0f;
  valve.SetSpecialCondition(1);
  Solve();
  // No flow: the whole difference stands across the closed valve.
  // The pipe below the closed valve stands at the outlet boundary's pressure, as the closed-leg
  // walk of a full run leaves it.
  PipeAt(2).SetOutputPressureStag(1, 14.7);
  PipeAt(2).SetOutputPressureStag(2, 14.7);
  std::vector<double> values = Values(302, "psid");
  EXPECT_NEAR(values[2], 30.0 - 14.7, 1e-3);
  EXPECT_EQ(values[1], -1e10);
  EXPECT_EQ(values[3], -1e10);
  values = Values(303, "feet");
  EXPECT_NEAR(values[2], (30.0 - 14.7) * 144.0 / kRho, 1e-2);

  valve.SetSpecialCondition(0);
  EXPECT_EQ(Values(302, "psid")[2], -1e10);
  // Kinds of other junction types and kinds the optimizer evaluates itself.
  for (const std::int16_t id : {103, 207, 304, 101, 999}) {
    const std::vector<double> none = Values(id, "psid");
    for (std::size_t j = 1; j < none.size(); ++j) EXPECT_EQ(Shown(none[j]), "N/A") << id << " " << j;
  }
}

}  // namespace
