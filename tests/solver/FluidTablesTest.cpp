// The tables by fluid a set-up fills afresh: the temperature codes and the reference states.
#include "tests/solver/NetworkFixture.h"

#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

class FluidTablesTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    saved_ = std::move(COMPDATA::SysProps);
    COMPDATA::SysProps = SysPropsData();
  }
  void TearDown() override {
    COMPDATA::SysProps = std::move(saved_);
    NetworkFixture::TearDown();
  }
  SysPropsData saved_;
};

// One fluid given in degrees C (code 1 of the temperature units) or none: every table holds the
// entry of the fluid and the unused one at index 0, whatever the tables held before, of the same
// size, of another or none.
TEST_F(FluidTablesTest, EveryTableOfOneFluidIsFilledAfresh) {
  Jct(kAssignedPressure, 1);
  Jct(kAssignedPressure, 2);
  Pipe(1, 1, 2);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SysPropsData& sys = COMPDATA::SysProps;
  sys.PropertyVariation = 0;
  for (const bool withFluid : {false, true}) {
    if (withFluid) {
      auto fluid = std::make_unique<CFluid>();
      fluid->FluidType = 0;
      fluid->TemperatureUnits = "deg. C";
      sys.AddFluid(std::move(fluid));
    }
    const std::int16_t code = withFluid ? SOLVMOD::GetTemperatureUnitCode("deg. C") : std::int16_t{4};
    for (const std::size_t stale : {std::size_t{2}, std::size_t{3}, std::size_t{0}}) {
      SCOPED_TRACE(testing::Message() << withFluid << " " << stale);
      SOLVMOD::FluidTempUnitCodes.assign(stale, 7);
      SOLVMOD::FluidRefTemperatures.assign(stale, 5.0f);
      SOLVMOD::FluidRefEnthalpies.assign(stale, -3.0f);
      SOLVMOD::RunStatus = 0;
      SOLVMOD::SetupSolverInput(false);
      ASSERT_EQ(SOLVMOD::RunStatus, 0);
      EXPECT_EQ(SOLVMOD::FluidTempUnitCodes, (std::vector<std::int16_t>{4, code}));
      EXPECT_EQ(SOLVMOD::FluidRefTemperatures, (std::vector<float>{0.0f, 0.0f}));
      EXPECT_EQ(SOLVMOD::FluidRefEnthalpies, (std::vector<float>{0.0f, 0.0f}));
    }
  }
}

}  // namespace
