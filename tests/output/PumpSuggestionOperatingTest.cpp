// The operating point the pump suggestion reads for its basis pump, on a solved pump line against
// the hand solution of the pump curve and the system curve.
#include "tests/output/OutputValuesFixture.h"

#include "model/curves/PumpSuggestion.h"

namespace {

using PumpSuggestionOperatingTest = OutputValuesFixture;

TEST_F(PumpSuggestionOperatingTest, BasisPumpOperatingPointFromTheSolution) {
  const std::int16_t pump = SolvedPumpLine();
  const double m = std::sqrt(80.0 / (0.01 + HandResistance(0.02, 0.5, 1000.0)));  // lbm/s
  const double headFeet = (100.0 - 0.01 * m * m) * 144.0 / kRho;
  const PumpSuggestion::OperatingPoint op = PumpSuggestion::ReadOperatingPoint(pump);
  EXPECT_NEAR(op.HeadFeet, headFeet, headFeet * 1e-4);
  EXPECT_NEAR(op.FlowCFS, m / kRho, m / kRho * 1e-5);
  EXPECT_NEAR(op.Density, kRho, 1e-4);
  // No vapor pressure data: no NPSHA, which the suggestion treats as missing.
  EXPECT_FALSE(COMMON::IsValuePresent(op.NPSHAFeet));

  // No basis pump, or an index outside the model: head -1 and zeros.
  for (std::int16_t index : {std::int16_t{0}, std::int16_t{99}}) {
    const PumpSuggestion::OperatingPoint none = PumpSuggestion::ReadOperatingPoint(index);
    EXPECT_EQ(none.HeadFeet, -1.0f);
    EXPECT_EQ(none.FlowCFS, 0.0f);
    EXPECT_EQ(none.Density, 0.0f);
  }
}

}  // namespace
