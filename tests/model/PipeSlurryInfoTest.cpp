// Slurry values of pipes from the model's fluid and its solid.
#include <cmath>
#include <memory>

#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/FLUID.h"
#include "tests/model/PipeFixture.h"
#include "workspace/WORKMOD.h"

namespace {

class PipeSlurryInfoTest : public PipeTest {
 protected:
  void SetUp() override {
    PipeTest::SetUp();
    savedAccess_ = WORKMOD::SlurryModulesAccess;
    WORKMOD::SlurryModulesAccess = 2;
    auto fluid = std::make_unique<CFluid>();
    auto solid = std::make_unique<CSolids>();
    solid->Setd50d85Units("mm");
    solid->Setd50(0.1f);
    solid->Setd85(0.3f);
    solid->MExponent = -1.0f;
    fluid->SetFluidSolid(std::move(solid));
    fluid->NumSolidsAdded = 1;
    fluid->w50 = 0.01f;
    fluid->w85 = 0.05f;
    fluid->DensityMixture = 1200.0f;
    fluid->DensityPureFluid = 1000.0f;
    fluid->DensitySolids = 2650.0f;
    fluid->SolidVolFraction = 0.12f;
    fluid->Vt50 = 0.02f;
    COMPDATA::SysProps.Fluids.clear();
    COMPDATA::SysProps.Fluids.push_back(nullptr);
    COMPDATA::SysProps.Fluids.push_back(std::move(fluid));
    COMPDATA::SysProps.NumFluids = 1;
    COMPDATA::SysProps.SlurryMethod = 2;
  }
  void TearDown() override {
    CPipe::ForgetFluidSlurryValues();
    WORKMOD::SlurryModulesAccess = savedAccess_;
    COMPDATA::SysProps = SysPropsData{};
    PipeTest::TearDown();
  }
  CSolids& Solid() { return *COMPDATA::SysProps.Fluids[1]->FluidSolid(); }

  // A pipe of 1 ft inner diameter, 100 ft long, in the model.
  CPipe& OneFootPipe(std::int16_t number) {
    CPipe& pipe = AddPipe(number);
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(100.0f, 0.0f);
    pipe.SetID(1.0f);
    pipe.SetIDUnits("feet");
    return pipe;
  }
  std::int16_t savedAccess_ = 0;
};

TEST_F(PipeSlurryInfoTest, MetricSizesAndOutputsFromTheFluid) {
  CPipe& pipe = OneFootPipe(1);
  pipe.SetSolidInformation();
  EXPECT_EQ(pipe.FluidIndex, 1);
  EXPECT_NEAR(pipe.Slurry().LengthTotalMeters, 30.48, 1e-3);
  EXPECT_NEAR(pipe.Slurry().IDMeters, 0.3048, 1e-5);
  // cosh(60 d / D) with d 0.1 mm and 0.3 mm in a 0.3048 m pipe.
  EXPECT_NEAR(pipe.Slurry().cosh60d50D, 1.00019376, 1e-6);
  EXPECT_NEAR(pipe.Slurry().cosh60d85D, 1.00174426, 1e-6);
  // sigma = log10(0.05 x 1.00174426 / (0.01 x 1.00019376)); Mwac = 1 / sqrt(0.25 + 13 sigma^2).
  EXPECT_NEAR(pipe.Slurry().sigma, 0.6996427, 1e-5);
  EXPECT_NEAR(pipe.Slurry().Mwac, 0.3888520, 1e-5);
  EXPECT_NEAR(pipe.Slurry().SLROutput_M, 0.3888520, 1e-5);
  EXPECT_NEAR(pipe.Slurry().SolidsDensityRatioFunction, 0.2, 1e-6);
  EXPECT_NEAR(pipe.Slurry().SLROutput_d50, 0.1, 1e-5);
  EXPECT_NEAR(pipe.Slurry().SLROutput_d85, 0.3, 1e-5);
  EXPECT_NEAR(pipe.Slurry().SLROutput_Sm, 1.2010190, 1e-5);
  EXPECT_NEAR(pipe.Slurry().SLROutput_Sf, 1.0008491, 1e-5);
  EXPECT_NEAR(pipe.Slurry().SLROutput_Cvd, 0.12, 1e-7);
  EXPECT_NEAR(pipe.Slurry().SLROutput_Vt50, 0.02, 1e-7);
}

TEST_F(PipeSlurryInfoTest, SettlingExponentByMethodAndMExponent) {
  struct Case {
    std::int16_t method;
    float m;
    float w85;
    double mwac;
  };
  const Case cases[] = {
      {0, 0.8f, 0.05f, 1.7},
      {1, 0.8f, 0.05f, 0.8},
      {2, 0.8f, 0.05f, 0.8},
      {2, -2.0f, 0.05f, std::log(3.0)},   // ln(d85 / d50)
      {2, -1.0e30f, 0.05f, 1.0},          // not set
      {2, -1.0f, 1.0e4f, 0.25},           // a very wide spread is held at 0.25
      {2, -1.0f, 0.01f, 1.7},             // hardly any spread is held at 1.7
  };
  CPipe& pipe = OneFootPipe(1);
  for (const Case& c : cases) {
    COMPDATA::SysProps.SlurryMethod = c.method;
    Solid().MExponent = c.m;
    COMPDATA::SysProps.Fluids[1]->w85 = c.w85;
    pipe.SetSolidInformation();
    EXPECT_NEAR(pipe.Slurry().Mwac, c.mwac, 1e-5) << c.method << " " << c.m << " " << c.w85;
  }
}

TEST_F(PipeSlurryInfoTest, AllPipesOnlyWithASlurryModel) {
  CPipe& first = OneFootPipe(1);
  CPipe& second = OneFootPipe(2);
  WORKMOD::SlurryModulesAccess = 0;
  FLUID::SetSolidInformationAllPipes();
  EXPECT_EQ(first.FluidIndex, 0);
  EXPECT_FALSE(second.HoldsSlurryValues());
  EXPECT_EQ(second.Slurry().LengthTotalMeters, 0.0f);

  WORKMOD::SlurryModulesAccess = 3;
  FLUID::SetSolidInformationAllPipes();
  for (CPipe* pipe : {&first, &second}) {
    EXPECT_EQ(pipe->FluidIndex, 1);
    EXPECT_TRUE(pipe->HoldsSlurryValues());
    EXPECT_NEAR(pipe->Slurry().LengthTotalMeters, 30.48, 1e-3);
    EXPECT_NEAR(pipe->Slurry().Mwac, 0.3888520, 1e-5);
  }
}

// A model whose fluids carry no solids: the pipes hold no slurry values of their own and read
// their fluid's (its specific gravities, as the slurry graphs and a settling column use them);
// the settling values are 0 and the solver keeps no slurry results. Solids added again give
// every pipe its own values at the next set-up.
TEST_F(PipeSlurryInfoTest, WithoutSolidsThePipesReadTheirFluidsValues) {
  CPipe& first = OneFootPipe(1);
  CPipe& second = OneFootPipe(2);
  second.FluidIndex = 1;
  CFluid& fluid = *COMPDATA::SysProps.Fluids[1];
  FLUID::SetSolidInformationAllPipes();
  ASSERT_TRUE(first.HoldsSlurryValues());
  ASSERT_TRUE(CPipe::PipesHoldSlurryValues());

  // A fraction of solids alone still counts as solids.
  fluid.NumSolidsAdded = 0;
  FLUID::SetSolidInformationAllPipes();
  EXPECT_TRUE(first.HoldsSlurryValues());

  fluid.SolidVolFraction = 0.0f;
  FLUID::SetSolidInformationAllPipes();
  EXPECT_FALSE(CPipe::PipesHoldSlurryValues());
  for (CPipe* pipe : {&first, &second}) {
    EXPECT_FALSE(pipe->HoldsSlurryValues());
    EXPECT_EQ(pipe->FluidIndex, 1);
    EXPECT_NEAR(pipe->Slurry().SLROutput_Sm, 1.2010190, 1e-5);
    EXPECT_NEAR(pipe->Slurry().SLROutput_Sf, 1.0008491, 1e-5);
    EXPECT_NEAR(pipe->Slurry().SLROutput_Vt50, 0.02, 1e-7);
    EXPECT_EQ(pipe->Slurry().Mwac, 0.0f);
    EXPECT_EQ(pipe->Slurry().SolidsDensityRatioFunction, 0.0f);
  }
  // The fluid's own values follow its changes at the next set-up.
  fluid.DensityMixture = 1000.0f;
  FLUID::SetSolidInformationAllPipes();
  EXPECT_NEAR(first.Slurry().SLROutput_Sm, 1.0008491, 1e-5);

  fluid.NumSolidsAdded = 1;
  fluid.SolidVolFraction = 0.12f;
  FLUID::SetSolidInformationAllPipes();
  EXPECT_TRUE(CPipe::PipesHoldSlurryValues());
  for (CPipe* pipe : {&first, &second}) {
    EXPECT_TRUE(pipe->HoldsSlurryValues());
    EXPECT_NEAR(pipe->Slurry().IDMeters, 0.3048, 1e-5);
  }
}

// The fluids' values a set-up makes afresh: a fluid gone since the last set-up (its entry empty,
// the list of the same size) leaves its pipes nothing of the values it had.
TEST_F(PipeSlurryInfoTest, AFluidGoneSinceTheLastSetUpLeavesNoValues) {
  CPipe& pipe = OneFootPipe(1);
  pipe.FluidIndex = 1;
  CFluid& fluid = *COMPDATA::SysProps.Fluids[1];
  fluid.NumSolidsAdded = 0;
  fluid.SolidVolFraction = 0.0f;
  FLUID::SetSolidInformationAllPipes();
  ASSERT_FALSE(CPipe::PipesHoldSlurryValues());
  ASSERT_NEAR(pipe.Slurry().SLROutput_Vt50, 0.02, 1e-7);

  COMPDATA::SysProps.Fluids[1].reset();
  FLUID::SetSolidInformationAllPipes();
  ASSERT_FALSE(CPipe::PipesHoldSlurryValues());
  const CPipe::SlurryValues& values = pipe.Slurry();
  EXPECT_EQ(values.SLROutput_Vt50, 0.0f);
  EXPECT_EQ(values.SLROutput_Sm, 0.0f);
  EXPECT_EQ(values.SLROutput_Sf, 0.0f);
  EXPECT_EQ(values.SLROutput_Cvd, 0.0f);
}

}  // namespace
