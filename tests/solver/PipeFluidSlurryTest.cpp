// The pipes' slurry values from the set-up of their fluid properties: with constant properties the
// pass that gives the pipes their density takes the pipes' slurry part too, which must leave every
// pipe of the list as the slurry set-up on its own does.
#include "tests/solver/NetworkFixture.h"

#include "common/GLOBAL.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "workspace/WORKMOD.h"

#include <memory>
#include <vector>

namespace {

class PipeFluidSlurryTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    savedAccess_ = WORKMOD::SlurryModulesAccess;
  }
  // Constant properties of a system fluid of 1000 kg/m3, whose record (fluid 1) has no solids.
  static void SystemFluid() {
    SysPropsData& sys = COMPDATA::SysProps;
    auto fluid = std::make_unique<CFluid>();
    fluid->DensityMixture = 1200.0f;
    fluid->DensityPureFluid = 1000.0f;
    sys.AddFluid(std::move(fluid));
    sys.PropertyVariation = 0;
    sys.FluidDensity = 1000.0f;
    sys.FluidDensityUnits = "kg/m3";
    sys.FluidViscosity = 1.0f;
    sys.FluidViscosityUnits = "centipoise";
  }
  void TearDown() override {
    CPipe::ForgetFluidSlurryValues();
    WORKMOD::SlurryModulesAccess = savedAccess_;
    COMPDATA::SysProps = SysPropsData();
    NetworkFixture::TearDown();
  }
  std::int16_t savedAccess_ = 0;
};

// Two pipes of the model and one in the list past the pipe count, each of no fluid, one holding
// values of its own from an earlier set-up: without solids every pipe of the list gives its own
// values up and takes fluid 1, with solids every one takes values of its own, and without a
// slurry model none is touched. The same with and without a system vapor pressure (which the
// set-up takes in a pass of its own).
TEST_F(PipeFluidSlurryTest, EveryPipeOfTheListTakesItsSlurryPart) {
  struct Case {
    std::int16_t access;
    bool solids;
    const char* vaporUnits;
    bool ownValues;  // every pipe holds values of its own afterwards
    std::int16_t fluidIndex;
  };
  const Case cases[] = {
      {2, false, "", false, 1},    {2, false, "psia", false, 1}, {3, true, "", true, 1},
      {3, true, "psia", true, 1},  {0, false, "", false, 0},
  };
  for (const Case& c : cases) {
    NetworkFixture::TearDown();
    NetworkFixture::SetUp();
    SystemFluid();
    WORKMOD::SlurryModulesAccess = c.access;
    SysPropsData& sys = COMPDATA::SysProps;
    CFluid& fluid = *sys.Fluid(1);
    fluid.NumSolidsAdded = c.solids ? 1 : 0;
    fluid.SolidVolFraction = c.solids ? 0.1f : 0.0f;
    sys.FluidVaporPressure = 1.0f;
    sys.FluidVaporPressureUnits = c.vaporUnits;
    Jct(kAssignedPressure, 1);
    Jct(kAssignedPressure, 2);
    std::vector<CPipe*> pipes{&Pipe(1, 1, 2), &Pipe(2, 1, 2), &Pipe(3, 1, 2)};
    GLOBAL::NumPipes = 2;
    pipes[1]->EditSlurry();
    const bool heldBefore = pipes[1]->HoldsSlurryValues();
    SOLVMOD::SetPipeFluidProperties();
    for (std::size_t i = 0; i < pipes.size(); ++i) {
      const CPipe& pipe = *pipes[i];
      const bool own = c.access == 0 ? i == 1 && heldBefore : c.ownValues;
      EXPECT_EQ(pipe.HoldsSlurryValues(), own) << c.access << " " << c.vaporUnits << " pipe " << i + 1;
      EXPECT_EQ(pipe.FluidIndex, c.fluidIndex) << c.access << " " << c.vaporUnits << " pipe " << i + 1;
    }
    EXPECT_NEAR(pipes[0]->rho(), 62.428, 1e-3) << c.access << " " << c.vaporUnits;
    if (c.access != 0 && !c.solids) {
      EXPECT_FALSE(CPipe::PipesHoldSlurryValues());
      EXPECT_NEAR(pipes[2]->Slurry().SLROutput_Sm, 1.2010190, 1e-5) << c.vaporUnits;
    }
    GLOBAL::NumPipes = 3;
    CPipe::ForgetFluidSlurryValues();
  }
}

}  // namespace
