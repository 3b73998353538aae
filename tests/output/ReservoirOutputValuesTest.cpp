// The reservoir result getter: what an infinite reservoir has no value for, the closed tank's gas
// volume, the surface pressure in another unit, and the liquid mass from volume and density.
#include "tests/output/OutputValuesFixture.h"

#include "model/junctions/CJctReservoir.h"
#include "output/values/SOLVMOD_Output.h"

namespace {

class ReservoirOutputValuesTest : public OutputValuesFixture {
 protected:
  double Value(std::int16_t jct, std::int16_t id, const std::string& units) const {
    const std::vector<std::int16_t> list{0, jct};
    std::vector<double> values = Marked(1);
    SOLVMOD::GetReservoirOutputValues(1, list, values, id, units, 1, true, -1, false);
    return values[1];
  }
};

TEST_F(ReservoirOutputValuesTest, ValuesByReservoirKind) {
  CJctCommon& jct = Jct(2, 1);
  CJctReservoir& reservoir = *jct.TypedSlot<CJctReservoir>(2);
  reservoir.SurfacePressureSolver = 14.7f;
  reservoir.LastLiquidVolumeFt3 = 100.0f;
  reservoir.LastGasVolumeFt3 = 40.0f;
  reservoir.DensityReservoir = 62.4f;
  const std::int16_t j = jct.JctIndex();

  reservoir.ReservoirType = 0;  // infinite
  for (std::int16_t id : {3, 6, 7, 8}) EXPECT_EQ(Shown(Value(j, id, "feet3")), "N/A") << id;
  EXPECT_EQ(Shown(Value(j, 4, "feet")), "");
  EXPECT_NEAR(Value(j, 5, "kPa"), 14.7 * 6.894757, 1e-3);
  EXPECT_EQ(Shown(Value(j, 11, "feet3")), "N/A");  // no accumulated totals in steady state

  reservoir.ReservoirType = 1;  // open tank: no gas volume
  EXPECT_EQ(Shown(Value(j, 6, "feet3")), "N/A");
  EXPECT_NEAR(Value(j, 7, "feet3"), 100.0, 1e-4);
  EXPECT_NEAR(Value(j, 8, "lbm"), 6240.0, 1e-2);

  reservoir.ReservoirType = 2;  // closed tank
  EXPECT_NEAR(Value(j, 6, "feet3"), 40.0, 1e-4);
  EXPECT_EQ(Shown(Value(j, 2, "")), "N/A");  // the reservoir type is a text column
}

}  // namespace
