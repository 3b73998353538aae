// Slurry pipe values against hand calculations: the Hazen-Williams coefficient against the
// metric Hazen-Williams head-loss formula, the V50-model velocities at a constant friction factor,
// and the settling velocity of the concentration rule.
#include "tests/output/ResultsFixture.h"

#include "model/fluids/CFluid.h"
#include "output/values/SOLVMOD_Results.h"

#include <memory>

namespace {

class SlurryResultsTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    COMPDATA::SysProps.SlurryMethod = 1;
    COMPDATA::SysProps.Fluids.clear();
    COMPDATA::SysProps.Fluids.push_back(nullptr);
    COMPDATA::SysProps.Fluids.push_back(std::make_unique<CFluid>());
    COMPDATA::SysProps.Fluids[1]->SolidVolFraction = 0.15f;
    COMPDATA::SysProps.NumFluids = 1;
    Jct(4, 1);
    Jct(4, 2);
    // 1 ft (0.3048 m) pipe of 1000 ft, friction factor 0.02 whatever the flow.
    CPipe& pipe = Line(1, 1, 2, 1.0, 1000.0);
    pipe.EditSlurry().IDMeters = 0.3048f;
    pipe.FluidIndex = 1;
    pipe.OutputFlowPipe = kRho * Area(1.0) * 5.0;  // 5 ft/s
    pipe.EditSlurry().SLROutput_V50 = 2.0f;
    pipe.EditSlurry().SLROutput_M = 1.7f;
    pipe.EditSlurry().SLROutput_Sm = 1.2f;
    pipe.EditSlurry().SLROutput_Sf = 1.0f;
    pipe.EditSlurry().SolidsDensityRatioFunction = 0.2f;
  }
};

TEST_F(SlurryResultsTest, HazenWilliamsCoefficientOfAHeadLoss) {
  // hf = 10.67 L Q^1.852 / (C^1.852 D^4.87) with C = 120, L = 304.8 m, D = 0.3048 m, V = 1.524 m/s
  // gives 8.38984 ft; the coefficient comes back within the rounding of the two constants.
  const double flow = PipeAt(1).OutputFlowPipe;
  EXPECT_NEAR(SOLVMOD::GetPipeHazenWilliamsC(1, 8.389845, flow), 120.0, 1.2);
  EXPECT_EQ(SOLVMOD::GetPipeHazenWilliamsC(1, 8.389845, 0.0), 0.0f);
  EXPECT_EQ(SOLVMOD::GetPipeHazenWilliamsC(1, 0.0, flow), Special(COMMON::kSpecialNoSolution));
}

TEST_F(SlurryResultsTest, V50ModelVelocities) {
  // V = (0.22 V50^M 2 g D / f)^(1/(M+2)) = 4.262764 m/s; Jm = f V^2 / (2 g D).
  EXPECT_NEAR(SOLVMOD::GetSlurryStandardVelocity(1), 4.262764 * 3.28084, 1e-3);
  EXPECT_NEAR(PipeAt(1).Slurry().SLROutput_JmStandard, 0.0607713, 1e-6);
  // V = (f H)^(-1/(M+2)), H = V50^-M / (g D M 0.22 (Sm - Sf)) = 2.640611 m/s.
  EXPECT_NEAR(SOLVMOD::GetSlurryVelocityAtMinimumIm(1), 2.640611 * 3.28084, 1e-3);
  EXPECT_NEAR(PipeAt(1).Slurry().SLROutput_ImMin, 0.0507549, 1e-6);
  // The method without the V50 model, and a pipe without flow, give 0.
  COMPDATA::SysProps.SlurryMethod = 0;
  EXPECT_EQ(SOLVMOD::GetSlurryStandardVelocity(1), 0.0f);
  COMPDATA::SysProps.SlurryMethod = 1;
  PipeAt(1).OutputFlowPipe = 0.0;
  EXPECT_EQ(SOLVMOD::GetSlurryVelocityAtMinimumIm(1), 0.0f);
}

TEST_F(SlurryResultsTest, SettlingVelocityAtTheConcentration) {
  CPipe& pipe = PipeAt(1);
  pipe.EditSlurry().IDMeters = 0.1f;
  pipe.EditSlurry().SLROutput_Ss = 2.65f;
  pipe.EditSlurry().SLROutput_Vsm50 = 2.0f;
  struct Case {
    float d50mm;
    double expected;  // bed concentration 0 -> 0.6, c = 0.25
  };
  // F = 0.16 D^0.4 d50^-0.84 ((Ss-1)/1.65)^-0.17 = 0.114021; a coarse d50 holds F at 0.05.
  for (const Case& c : {Case{0.5f, 1.7023045}, Case{20.0f, 1.2908778}}) {
    pipe.EditSlurry().SLROutput_d50 = c.d50mm;
    EXPECT_NEAR(SOLVMOD::GetSlurrySettlingVelocity(1), c.expected, 1e-4) << c.d50mm;
  }
  pipe.EditSlurry().SLROutput_Vsm50 = 0.0f;
  EXPECT_EQ(SOLVMOD::GetSlurrySettlingVelocity(1), Special(COMMON::kSpecialNotApplicable));
}

}  // namespace
