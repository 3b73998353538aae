// A reservoir's pipe elevations as the set-up's readers take them: each pipe its own
// connection's, found by the pipe's number among the entries.
#include <cstdint>

#include "tests/model/junctions/BoundaryTestSupport.h"

namespace {

class ReservoirPipeEntriesTest : public BoundaryFixture {
 protected:
  void SetUp() override {
    BoundaryFixture::SetUp();
    COMPDATA::SysProps.PropertyVariation = 0;
    COMPDATA::SysProps.FluidDensity = 62.4f;
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.Gravity = 1.0f;
  }
};

// Whichever entry holds a pipe and whichever way it points, it reads the elevation of its own
// connection (the level less its depth); a pipe the reservoir does not hold, and no pipe, read
// the junction's own elevation. The inline reading of a known reservoir agrees with the general one.
TEST_F(ReservoirPipeEntriesTest, EachPipeReadsItsOwnConnection) {
  CJctCommon& jct = AddTyped(2, 10, {-1, 3, -7});
  jct.SetElevationUnits("feet");
  jct.SetElevation(5.0f);
  CJctReservoir& r = Type<CJctReservoir>(jct);
  r.LiquidElevation = 100.0f;
  r.LiquidElevationUnits = "feet";
  r.DepthUnits = "feet";
  r.SetPipeDepthElev(1, 10.0f);
  r.SetPipeDepthElev(2, 20.0f);
  r.SetPipeDepthElev(3, 30.0f);
  jct.SetupInitialSolverData(1, false);
  struct Case {
    std::int16_t tag;
    float feet;
  };
  for (const Case c : {Case{1, 90.0f}, Case{-1, 90.0f}, Case{3, 80.0f}, Case{-3, 80.0f}, Case{7, 70.0f},
                       Case{-7, 70.0f}, Case{4, 5.0f}, Case{0, 5.0f}}) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(jct.PipeElevationFeet(c.tag), c.feet);
    EXPECT_EQ(jct.ReservoirPipeElevationFeet(c.tag), c.feet);
  }
}

}  // namespace
