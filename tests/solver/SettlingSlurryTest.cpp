// Settling slurry friction against hand calculations of the carrier gradient, the deposition
// velocities, V50 and the excess gradient by orientation, and the solids data check.
#include "tests/solver/NetworkFixture.h"

#include "common/COMMON.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctPump.h"
#include "solver/CLegObject.h"
#include "workspace/WORKMOD.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;
// A 0.5 ft (0.1524 m) pipe 200 ft long; slurry of specific gravity 1.2 from solids of 2.65 in
// water (999 kg/m3, 0.001 Pa s) at 3 m/s; carrier friction factor 0.015 (explicit).
constexpr double kD = 0.1524, kV = 3.0, kFw = 0.015, kSm = 1.2, kLengthFt = 200.0;
constexpr double kCv = 0.2 / 1.65;

std::vector<std::string>& SlurryMessages() {
  static std::vector<std::string> messages;
  return messages;
}

class SettlingSlurryTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    SlurryMessages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      SlurryMessages().push_back(text);
      return 1;
    });
    WORKMOD::SlurryModulesAccess = 2;
    COMPDATA::SysProps.SlurryMethod = 1;
  }
  void TearDown() override {
    WORKMOD::SlurryModulesAccess = 0;
    WORKMOD::EnableZavuzFeatures = false;
    NetworkFixture::TearDown();
  }

  CFluid& Slurry(float d50mm = 0.3f) {
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidType = 1;
    fluid->NumSolidsAdded = 1;
    fluid->SolidVolFraction = static_cast<float>(kCv);
    fluid->SolidMassFraction = 0.27f;
    fluid->DensityPureFluid = 999.0f;
    fluid->DensitySolids = 2650.0f;
    fluid->ViscosityPureFluid = 0.001f;
    fluid->Mu_s = 0.4f;
    auto solid = std::make_unique<CSolids>();
    solid->Setd50d85Units("mm");
    solid->Setd50(d50mm);
    solid->Setd85(0.5f);
    fluid->SetFluidSolid(std::move(solid));
    CFluid& ref = *fluid;
    COMPDATA::SysProps.AddFluid(std::move(fluid));
    return ref;
  }

  CPipe& SlurryPipe(float d50mm = 0.3f, std::int16_t up = 0, std::int16_t down = 0) {
    CPipe& pipe = Pipe(1, up, down);
    pipe.SetID(0.5f);
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(static_cast<float>(kLengthFt), 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(static_cast<float>(kFw));
    pipe.SetRoughnessType(4);
    pipe.Setrho(static_cast<float>(kSm * 62.375));
    pipe.FluidIndex = 1;
    pipe.EditSlurry().IDMeters = static_cast<float>(kD);
    pipe.EditSlurry().LengthTotalMeters = static_cast<float>(kLengthFt * 0.3048);
    pipe.EditSlurry().Mwac = 1.0f;
    pipe.EditSlurry().SLROutput_Sm = static_cast<float>(kSm);
    pipe.EditSlurry().SLROutput_Sf = 1.0f;
    pipe.EditSlurry().SLROutput_Ss = 2.65f;
    pipe.EditSlurry().SLROutput_d50 = d50mm;
    pipe.EditSlurry().SLROutput_d85 = 0.08f;
    pipe.EditSlurry().SLROutput_Cd50 = 1.0f;
    pipe.EditSlurry().SLROutput_Cd85 = 2.0f;
    pipe.PipeOrientation = 0;
    return pipe;
  }

  static double MassFlowAt(const CPipe& pipe, double metresPerSecond) {
    return pipe.rho() * kPi / 4.0 * 0.25 * metresPerSecond * 3.28084;
  }
  // Darcy factor of a gradient (Pa/m) on the slurry's density: f = 2 dP g D / (L rho V^2).
  static double FactorOf(double gradient) {
    const double dpPsi = gradient * kLengthFt * 0.3048 * 0.0001450377;
    return 2.0 * dpPsi * 144.0 * 32.17404 * 0.5 / (kLengthFt * kSm * 62.375 * std::pow(3.28084 * kV, 2.0));
  }
};

TEST_F(SettlingSlurryTest, FrictionFollowsCarrierAndExcessGradientsByOrientation) {
  const double carrier = kFw * kV * kV / (19.62 * kD);  // i_f, m of carrier per m
  const double v50 = 3.93 * std::pow(0.3, 0.35) * std::pow(0.001 / 0.0010016, -0.25);
  const double excess = 0.22 * (kSm - 1.0) * v50 / kV;  // M = 1
  const double u = std::sqrt(19.62 * kD * (kSm - 1.0) / kCv);
  struct Case {
    const char* name;
    std::int32_t orientation;
    float d50;
    double gradient;  // Pa/m
    double vsm50;
  };
  const double rhoG = 9.81 * 999.0;
  const Case cases[] = {
      {"horizontal", 0, 0.3f, (carrier + excess) * rhoG, std::pow(0.018 / kFw, 0.13) * u},
      {"inclined 30 degrees", 2, 0.3f, (carrier + excess * std::cos(kPi / 6.0)) * rhoG,
       (std::pow(0.018 / kFw, 0.13) + 0.33) * u},
      {"vertical, coarse solids", 1, 0.3f, carrier * rhoG, std::pow(0.018 / kFw, 0.13) * u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Slurry(c.d50);
    CPipe& pipe = SlurryPipe(c.d50);
    pipe.PipeOrientation = c.orientation;
    pipe.PipeAngle = c.orientation == 2 ? 30.0f : 0.0f;
    pipe.PipeCosineValue = c.orientation == 2 ? static_cast<float>(std::cos(kPi / 6.0)) : 1.0f;
    const float f = SOLVMOD::CalcPipeSettlingSlurry(1, MassFlowAt(pipe, kV));
    EXPECT_NEAR(f, FactorOf(c.gradient), FactorOf(c.gradient) * 1e-5);
    EXPECT_NEAR(pipe.Slurry().SLROutput_fw, kFw, 1e-7);
    EXPECT_NEAR(pipe.Slurry().SLROutput_V50, v50, 1e-5);
    EXPECT_NEAR(pipe.Slurry().SLROutput_Vsm50, c.vsm50, 1e-5);
    EXPECT_NEAR(pipe.Slurry().SLROutput_Rew, kV * kD * 999.0 / 0.001, 1.0);
  }
  // Fine solids in a vertical pipe: no excess gradient, the carrier gradient scaled by 1 + Sm - Sf.
  TearDown();
  SetUp();
  Slurry(0.1f);
  CPipe& vertical = SlurryPipe(0.1f);
  vertical.PipeOrientation = 1;
  EXPECT_NEAR(SOLVMOD::CalcPipeSettlingSlurry(1, MassFlowAt(vertical, kV)), FactorOf(carrier * kSm * 9.81 * 999.0),
              1e-7);
  EXPECT_NEAR(vertical.Slurry().SLROutput_imif_SmSf, 0.0, 1e-9);
  // d50 below 0.15 mm and d85 take the logarithmic form.
  EXPECT_NEAR(vertical.Slurry().SLROutput_Vsm50, (2.0 + 0.3 * std::log10(0.1 / (1000.0 * kD * 1.0))) * u, 1e-5);
  EXPECT_NEAR(vertical.Slurry().SLROutput_Vsm85, (2.0 + 0.3 * std::log10(0.08 / (1000.0 * kD * 2.0))) * u, 1e-5);
}

// A pipe of 100 ft level, 20 ft straight up and 100 ft rising at 30 degrees: the sloped part's
// inclination factor is positive, so no inclination term; the excess gradient is the
// length-weighted mean over the level and sloped parts, and fine solids scale the carrier
// gradient of the vertical part by 1 + Sm - Sf.
TEST_F(SettlingSlurryTest, MixedOrientationWeighsItsSegments) {
  for (const float d50 : {0.3f, 0.1f}) {
    SCOPED_TRACE(d50);
    TearDown();
    SetUp();
    Slurry(d50);
    CJctCommon& low = Jct(6, 1);
    CJctCommon& high = Jct(6, 2);
    low.SetElevationUnits("feet");
    low.SetElevation(0.0f);
    high.SetElevationUnits("feet");
    high.SetElevation(70.0f);
    CPipe& pipe = Pipe(1, 1, 2);
    pipe.SetID(0.5f);
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.SetElevationUnits("feet");
    pipe.AddLengthSegment(100.0f, 0.0f);
    pipe.AddLengthSegment(20.0f, 20.0f);
    pipe.AddLengthSegment(100.0f, 70.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(static_cast<float>(kFw));
    pipe.SetRoughnessType(4);
    pipe.Setrho(static_cast<float>(kSm * 62.375));
    pipe.FluidIndex = 1;
    pipe.EditSlurry().IDMeters = static_cast<float>(kD);
    pipe.EditSlurry().LengthTotalMeters = static_cast<float>(220.0 * 0.3048);
    pipe.EditSlurry().Mwac = 1.0f;
    pipe.EditSlurry().SLROutput_Sm = static_cast<float>(kSm);
    pipe.EditSlurry().SLROutput_Sf = 1.0f;
    pipe.EditSlurry().SLROutput_Ss = 2.65f;
    pipe.EditSlurry().SLROutput_d50 = d50;
    pipe.EditSlurry().SLROutput_Cd50 = 1.0f;
    SOLVMOD::SetConnectionIndexes(0, 0);
    pipe.PipeOrientation = 3;
    ASSERT_NEAR(pipe.LengthTotalFeet(), 220.0, 1e-3);

    const double carrier = kFw * kV * kV / (19.62 * kD);
    const double v50 = 3.93 * std::pow(static_cast<double>(d50), 0.35) * std::pow(0.001 / 0.0010016, -0.25);
    const double h = 0.22 * (kSm - 1.0) * v50 / kV;
    const double excess = h * (100.0 + 100.0 * std::cos(kPi / 6.0)) / 220.0;
    const double scaledCarrier = d50 <= 0.15f ? carrier * (200.0 + 20.0 * (1.0 + kSm - 1.0)) / 220.0 : carrier;
    const double gradient = (scaledCarrier + excess) * 9.81 * 999.0;
    const double dpPsi = gradient * 220.0 * 0.3048 * 0.0001450377;
    const double expected = 2.0 * dpPsi * 144.0 * 32.17404 * 0.5 / (220.0 * kSm * 62.375 * std::pow(3.28084 * kV, 2.0));
    const double u = std::sqrt(19.62 * kD * (kSm - 1.0) / kCv);
    EXPECT_NEAR(SOLVMOD::CalcPipeSettlingSlurry(1, MassFlowAt(pipe, kV)), expected, expected * 1e-5);
    if (d50 > 0.15f) {
      EXPECT_NEAR(pipe.Slurry().SLROutput_Vsm50, std::pow(0.018 / kFw, 0.13) * u, 1e-5);
    }
  }
}

// The pipe's design factor scales the friction the solver takes for a settling slurry once: the
// carrier's gradient and the solids' excess gradient alike. The slurry's own values (carrier
// friction factor, V50, deposition velocity) do not change with it.
TEST_F(SettlingSlurryTest, DesignFactorScalesTheSlurryFrictionOnce) {
  COMPDATA::SysProps.ViscosityModel->SetViscosityModel(5);
  Slurry();
  CPipe& pipe = SlurryPipe();
  const double carrier = kFw * kV * kV / (19.62 * kD);
  const double v50 = 3.93 * std::pow(0.3, 0.35) * std::pow(0.001 / 0.0010016, -0.25);
  const double plain = FactorOf((carrier + 0.22 * (kSm - 1.0) * v50 / kV) * 9.81 * 999.0);
  for (const float factor : {1.0f, 1.2f}) {
    SCOPED_TRACE(factor);
    pipe.DesignFactor = factor;
    EXPECT_NEAR(SOLVMOD::GetPipeFrictionFactor(1, MassFlowAt(pipe, kV), 0, -1.0f), factor * plain, plain * 1e-5);
    EXPECT_NEAR(pipe.Slurry().SLROutput_fw, kFw, 1e-7);
    EXPECT_NEAR(pipe.Slurry().SLROutput_V50, v50, 1e-5);
  }
}

// A column of settling slurry weighs as its carrier with the solids' excess specific gravity:
// (1 + Sm - Sf) times the pure carrier's density, here a brine of 1099 kg/m3 (Sf 1.1) carrying
// solids to Sm 1.3, whose mixed density in the pipe (81.1 lbm/ft3) would give another head.
TEST_F(SettlingSlurryTest, SlurryColumnWeighsByTheCarrierAndTheSolidsExcess) {
  COMPDATA::SysProps.ViscosityModel->SetViscosityModel(5);
  CFluid& brine = Slurry();
  brine.DensityPureFluid = 1099.0f;
  Jct(4, 1).SetElevationFeet(100.0);
  Jct(4, 2);
  CPipe& pipe = SlurryPipe(0.3f, 1, 2);
  pipe.EditSlurry().SLROutput_Sm = 1.3f;
  pipe.EditSlurry().SLROutput_Sf = 1.1f;
  pipe.Setrho(1.3f * 62.428f);
  SOLVMOD::Gravity = 32.17404f;
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  ASSERT_EQ(SOLVMOD::NumLegs, 1);
  SOLVMOD::CalcLegHydrostaticPressures();
  const double weight = (1.0 + 1.3 - 1.1) * 1099.0 * 0.06242796548856326;  // lbm/ft3
  EXPECT_NEAR(SOLVMOD::Leg(1)->LegDP_Hydro, weight * 100.0 / 144.0, 1e-4);
  // Without the settling-slurry model the pipe's own density gives the head.
  COMPDATA::SysProps.ViscosityModel->SetViscosityModel(0);
  SOLVMOD::CalcLegHydrostaticPressures();
  EXPECT_NEAR(SOLVMOD::Leg(1)->LegDP_Hydro, 1.3 * 62.428 * 100.0 / 144.0, 1e-4);
}

TEST_F(SettlingSlurryTest, WithoutSettlingSolidsThePipeIsNewtonian) {
  CFluid& fluid = Slurry();
  CPipe& pipe = SlurryPipe();
  pipe.EditSlurry().SLROutput_Vsm50 = 7.0f;
  // A user deposition velocity sets both velocities, without an inclination term.
  fluid.VsmValue = 2.5f;
  pipe.PipeOrientation = 2;
  pipe.PipeAngle = 30.0f;
  SOLVMOD::CalcPipeSettlingSlurry(1, MassFlowAt(pipe, kV));
  EXPECT_FLOAT_EQ(pipe.Slurry().SLROutput_Vsm50, 2.5f);
  EXPECT_FLOAT_EQ(pipe.Slurry().SLROutput_Vsm85, 2.5f);

  pipe.EditSlurry().SLROutput_Vsm50 = 7.0f;
  WORKMOD::SlurryModulesAccess = 0;
  EXPECT_NEAR(SOLVMOD::CalcPipeSettlingSlurry(1, MassFlowAt(pipe, kV)), kFw, 1e-7);
  EXPECT_FLOAT_EQ(pipe.Slurry().SLROutput_Vsm50, 7.0f);
  WORKMOD::SlurryModulesAccess = 2;
  fluid.SolidVolFraction = 0.0f;
  EXPECT_NEAR(SOLVMOD::CalcPipeSettlingSlurry(1, MassFlowAt(pipe, kV)), kFw, 1e-7);
  fluid.SolidVolFraction = static_cast<float>(kCv);
  // No flow: the outputs are cleared and the factor is 1.
  EXPECT_EQ(SOLVMOD::CalcPipeSettlingSlurry(1, 0.0), 1.0f);
  EXPECT_EQ(pipe.Slurry().SLROutput_Vsm50, 0.0f);
  EXPECT_EQ(pipe.Slurry().SLROutput_fw, 1.0f);
}

TEST_F(SettlingSlurryTest, SolidsDataCheckNamesWhatIsMissing) {
  COMPDATA::SysProps.PropertyVariation = 0;
  COMPDATA::SysProps.ViscosityModel->SetViscosityModel(5);
  CFluid& fluid = Slurry();
  struct Case {
    const char* name;
    std::int16_t method;
    float massFraction, slidingFriction, d50, solidsDensity;
    const char* reason;  // empty: passes
  };
  const Case cases[] = {
      {"complete", 1, 0.27f, 0.4f, 0.3f, 2650.0f, ""},
      {"no mass fraction", 1, 0.0f, 0.4f, 0.3f, 2650.0f, "No solids were added to the fluid or the mass fraction is zero."},
      {"no d50", 1, 0.27f, 0.4f, 0.0f, 2650.0f, "The value for d50 is zero."},
      {"no sliding friction", 0, 0.27f, 0.0f, 0.3f, 2650.0f, "The value for the Sliding Friction Coefficient is zero."},
      {"solids lighter than the fluid", 1, 0.27f, 0.4f, 0.3f, 900.0f,
       "The density of the solids is less than the pure fluid density."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlurryMessages().clear();
    COMPDATA::SysProps.SlurryMethod = c.method;
    fluid.SolidMassFraction = c.massFraction;
    fluid.Mu_s = c.slidingFriction;
    fluid.FluidSolid()->Setd50(c.d50);
    fluid.DensitySolids = c.solidsDensity;
    const bool expectOk = std::string(c.reason).empty();
    EXPECT_EQ(SOLVMOD::CheckSlurryData(), expectOk);
    if (expectOk) {
      EXPECT_TRUE(SlurryMessages().empty());
    } else {
      ASSERT_EQ(SlurryMessages().size(), 1u);
      EXPECT_NE(SlurryMessages()[0].find(c.reason), std::string::npos) << SlurryMessages()[0];
    }
  }
  // Only pumps that derate for slurry are checked against the solids.
  COMPDATA::SysProps.ViscosityModel->SetViscosityModel(0);
  fluid.SolidMassFraction = 0.0f;
  CJctCommon& plain = Jct(17, 3);
  CJctCommon& derated = Jct(17, 4);
  SlurryMessages().clear();
  EXPECT_TRUE(SOLVMOD::CheckSlurryData());
  derated.TypedSlot<CJctPump>(17)->SlurryDerateMethod = 1;
  EXPECT_FALSE(SOLVMOD::CheckSlurryData());
  ASSERT_EQ(SlurryMessages().size(), 1u);
  EXPECT_NE(SlurryMessages()[0].find(derated.NumberAndName(false, 1, false) + " -- No solids in fluid"),
            std::string::npos);
  EXPECT_EQ(SlurryMessages()[0].find(plain.NumberAndName(false, 1, false) + " --"), std::string::npos);
  WORKMOD::SlurryModulesAccess = 0;
  EXPECT_TRUE(SOLVMOD::CheckSlurryData());
}

// The deposition velocity that starts the flow guesses: the fluid's own value, else
// R = sqrt(19.62 D (Sm - Sf) / C) = 2.22118 m/s times 2 + 0.3 log10(d50 / (1000 D Cd50)) for
// fine solids (d50 = 0.1, Cd50 = 0.5: 1.135415) or (0.018 / f)^0.13 (f = 0.015: 1.02398) for
// coarse ones.
TEST_F(SettlingSlurryTest, DepositionVelocityStartsTheFlowGuess) {
  CFluid& fluid = Slurry();
  CPipe& pipe = SlurryPipe();
  struct Case {
    const char* name;
    float d50, cd50, vsm;
    double expectedFtPerSec;
  } cases[] = {{"fine solids", 0.1f, 0.5f, -1.0f, 8.27414},
               {"coarse solids", 0.3f, 1.0f, -1.0f, 7.46213},
               {"given by the fluid", 0.3f, 1.0f, 2.0f, 2.0 * 3.28084}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pipe.EditSlurry().SLROutput_d50 = c.d50;
    pipe.EditSlurry().SLROutput_Cd50 = c.cd50;
    fluid.VsmValue = c.vsm;
    fluid.VsmUnits = "meters/sec";
    EXPECT_NEAR(SOLVMOD::GetSlurryDepositionVelocity(1), c.expectedFtPerSec, 1e-4);
  }
  fluid.NumSolidsAdded = 0;
  EXPECT_EQ(SOLVMOD::GetSlurryDepositionVelocity(1), 0.0f);
}

}  // namespace

namespace {

// A settling slurry pipe without a flow guess starts at the multiple of its deposition velocity
// the solution control asks for; once its fluid has no solids it starts at twice the 5 ft/s of
// any other unguessed pipe.
TEST_F(SettlingSlurryTest, UnguessedSlurryPipeStartsAtItsDepositionVelocityWhileItsFluidHasSolids) {
  CFluid& fluid = Slurry();
  Jct(kAssignedPressure, 1);
  Jct(kAssignedPressure, 2);
  CPipe& pipe = SlurryPipe(0.3f, 1, 2);
  COMPDATA::SolutionControl.VsmMultiplier = 1.5f;
  struct Case {
    const char* name;
    std::int16_t solids;
    bool atDeposition;
  } cases[] = {{"solids", 1, true}, {"no solids", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fluid.NumSolidsAdded = c.solids;
    SOLVMOD::RunStatus = 0;
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::InitializeModel(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    ASSERT_EQ(SOLVMOD::NumLegs, 1);
    ASSERT_GT(pipe.Area(3), 0.0);
    const double velocity = c.atDeposition ? 1.5 * SOLVMOD::GetSlurryDepositionVelocity(1) : 2.0 * 5.0;
    ASSERT_GT(velocity, 0.0);
    EXPECT_NEAR(SOLVMOD::Leg(1)->FlowLeg, pipe.rho() * velocity * pipe.Area(3), 1e-6 * pipe.rho() * velocity);
  }
}

}  // namespace
