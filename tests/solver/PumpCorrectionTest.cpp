// Pump corrections and checks against hand calculations of the published relations: the
// B-parameter viscosity correction, the slurry head deratings and efficiency factor, the
// curve-fit test, curve comparisons and the reliability charts.
#include "tests/solver/NetworkFixture.h"

#include "common/COMMON.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/junctions/CJctPump.h"
#include "solver/PUMPMod.h"
#include "workspace/WORKMOD.h"

#include <cmath>

namespace {

// Dynamic viscosity (lbm/ft-s) of a kinematic viscosity in centistokes at kRho.
double ViscosityOf(double centistokes) { return centistokes * 1.0e-6 * 3.28084 * 3.28084 * kRho; }

std::vector<std::string>& PumpMessages() {
  static std::vector<std::string> messages;
  return messages;
}

class PumpCorrectionTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    PumpMessages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      PumpMessages().push_back(text);
      return 1;
    });
    WORKMOD::SlurryModulesAccess = 0;
  }
  void TearDown() override {
    WORKMOD::SlurryModulesAccess = 0;
    NetworkFixture::TearDown();
  }

  // A curve pump between two junctions; head rise dP = c0 + c1 m + c2 m^2 (psid, lbm/s).
  CJctPump& CurvePump(std::int16_t number, std::vector<float> constants) {
    CJctCommon& jct = Jct(17, number);
    CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
    pump.FlowType = 1;
    pump.FlowUnits = "lbm/sec";
    pump.PressureType = 1;
    pump.PressureUnits = "psid";
    pump.AddPumpConfig();
    CPumpConfiguration& config = *pump.PumpConfig(pump.NumConfigs());
    config.RPM = 1750.0f;
    config.ImpellerDia = 10.0f;
    config.ImpellerDiaUnits = "inches";
    config.NumCurveFitConsts = static_cast<std::int16_t>(constants.size());
    for (std::size_t i = 0; i < constants.size(); ++i) config.SetCurveFitConstant(static_cast<std::int16_t>(i), constants[i]);
    config.UpdateCheckForDataExist();
    pump.CurrentConfig = 1;
    pump.SpeedSolver = 1.0f;
    pump.SetupSolverCurves();
    return pump;
  }
};

TEST_F(PumpCorrectionTest, ViscosityCorrectionFollowsTheBParameterMethod) {
  struct Case {
    const char* name;
    double q, qb, head, centistokes, rpm, efficiency;
    double b, ch, cq, ce;
  };
  const Case cases[] = {
      // B = 26.6 nu^0.5 H^0.0625 / (Qb^0.375 N^0.25) = 5.5696.
      {"at the best-efficiency flow", 500.0, 500.0, 200.0, 100.0, 1750.0, 0.75, 5.569584, 0.936780, 0.936780, 0.735485},
      {"below it the head factor is nearer 1", 300.0, 500.0, 200.0, 100.0, 1750.0, 0.75, 5.569584, 0.956901, 0.936780,
       0.735485},
      {"water-like, B below 1", 1000.0, 1000.0, 100.0, 4.0, 3550.0, 0.75, 0.689215, 1.0, 1.0, 0.724524},
      {"far beyond the range: the head factor floors at 0.001", 5000.0, 200.0, 100.0, 3000.0, 1750.0, 0.75, 41.190447,
       0.001, 0.475083, 0.070960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float ch = 0.0f, cq = 0.0f, ce = 0.0f;
    double b = 0.0;
    PUMPMod::CalcViscosityCorrectionFactors(c.q, c.qb, c.head, static_cast<float>(ViscosityOf(c.centistokes)),
                                            static_cast<float>(kRho), c.rpm, c.efficiency, ch, cq, ce, b);
    EXPECT_NEAR(b, c.b, c.b * 1e-4);
    EXPECT_NEAR(ch, c.ch, 2e-5);
    EXPECT_NEAR(cq, c.cq, 2e-5);
    EXPECT_NEAR(ce, c.ce, 2e-5);
    // Inputs that do not change settle on the same factors.
    float ch2 = 0.0f, cq2 = 0.0f, ce2 = 0.0f;
    PUMPMod::SolveViscosityCorrectionFactors(c.q, c.qb, c.head, static_cast<float>(ViscosityOf(c.centistokes)),
                                             static_cast<float>(kRho), c.rpm, c.efficiency, ch2, cq2, ce2, b);
    EXPECT_FLOAT_EQ(ch2, ch);
    EXPECT_FLOAT_EQ(cq2, cq);
  }
  // No flow or no head: no correction, B untouched.
  float ch = 0.0f, cq = 0.0f, ce = 0.0f;
  double b = 7.0;
  PUMPMod::CalcViscosityCorrectionFactors(0.0, 500.0, 200.0, 0.06f, 62.4f, 1750.0, 0.75, ch, cq, ce, b);
  EXPECT_EQ(ch, 1.0f);
  EXPECT_EQ(cq, 1.0f);
  EXPECT_EQ(ce, 1.0f);
  EXPECT_EQ(b, 7.0);
  EXPECT_NEAR(PUMPMod::GetViscosityCorrectionViscosity(static_cast<float>(ViscosityOf(100.0)), 62.4f), 100.0, 1e-3);
}

TEST_F(PumpCorrectionTest, SlurryHeadDeratingAndEfficiencyFactor) {
  struct Derate {
    double ss, cv, impellerFt, fines, d50Microns, expected;
  };
  const Derate derates[] = {
      {2.65, 0.15, 20.0 / 12.0, 0.0, 500.0, 0.941232},  // K 4.04 below 28 inches
      {2.65, 0.10, 30.0 / 12.0, 0.2, 300.0, 0.979683},  // K 6.5 above, 20 % fines
      {2.65, 5.0, 20.0 / 12.0, 0.0, 500.0, 1.0},        // a loss above 100 % is no loss
      {2.65, 0.15, 20.0 / 12.0, 0.0, 0.0, 1.0},         // no particle size
  };
  for (const Derate& d : derates) {
    SCOPED_TRACE(d.expected);
    EXPECT_NEAR(PUMPMod::GetSlurryPumpDerateFactor(d.ss, d.cv, d.impellerFt, d.fines, d.d50Microns), d.expected, 2e-6);
  }
  struct Efficiency {
    float cv, expected;
  };
  // With the head factor 0.9: the lines give 0.9, 0.880952, 0.870130 and 0.859155.
  const Efficiency efficiencies[] = {{10.0f, 0.9f}, {20.0f, 0.9f}, {25.0f, 0.890476f}, {30.0f, 0.880952f},
                                     {35.0f, 0.875541f}, {45.0f, 0.864642f}, {50.0f, 0.859155f}, {60.0f, 0.859155f}};
  for (const Efficiency& e : efficiencies) {
    SCOPED_TRACE(e.cv);
    EXPECT_NEAR(PUMPMod::GetSlurryPumpEfficiencyFactor(0.9f, e.cv), e.expected, 2e-6);
  }
}

TEST_F(PumpCorrectionTest, PumpsGetTheirFactorsByMethodAndFlow) {
  // Fluid 1 carries 30 % solids by mass (15 % by volume), 2650 kg/m3 in water of 1000 kg/m3.
  auto fluid = std::make_unique<CFluid>();
  fluid->FluidType = 1;
  fluid->NumSolidsAdded = 1;
  fluid->SolidMassFraction = 0.3f;
  fluid->SolidVolFraction = 0.15f;
  fluid->DensitySolids = 2650.0f;
  fluid->DensityPureFluid = 1000.0f;
  auto solid = std::make_unique<CSolids>();
  solid->Setd50d85Units("mm");
  solid->Setd50(0.2f);
  fluid->SetFluidSolid(std::move(solid));
  CFluid& slurry = *fluid;
  COMPDATA::SysProps.AddFluid(std::move(fluid));
  WORKMOD::SlurryModulesAccess = 2;

  Jct(4, 1);
  CJctPump& pump = CurvePump(2, {100.0f, 0.0f, -0.01f});
  Jct(4, 3);
  Pipe(1, 1, 2).Setrho(static_cast<float>(kRho));
  Pipe(2, 2, 3).Setrho(static_cast<float>(kRho));
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetupSolverLegObjects(true);
  pump.SlurryDerateImpellerLink = 1;
  pump.SlurryDerateImpellerSizeSolver = 1.5f;

  // Warman: 1 - (Ss - Sl)/Sl 3.85e-4 (1 + 4/Ss) Cw ln(d50/0.0227), then scaled by impeller size.
  const double k = 0.06242796548856326 / 62.375, ss = 2650.0 * k, sl = 1000.0 * k;
  const double first = 1.0 - (ss - sl) / sl * 3.85e-4 * (1.0 + 4.0 / ss) * 30.0 * std::log(0.2 / 0.0227);
  const double warman = 1.0 - 120.0 / std::pow(1.5 / 0.00328084, 0.8) * (1.0 - first);
  pump.SlurryDerateMethod = 2;
  SOLVMOD::ApplyPumpCorrections(false, 0, -1.0, false, 0.0f, false);
  EXPECT_NEAR(pump.PumpCH, warman, 1e-5);
  EXPECT_FLOAT_EQ(pump.PumpCE, pump.PumpCH);  // 15 % by volume: the efficiency follows the head
  EXPECT_EQ(pump.PumpCQ, 1.0f);

  // Particles of 0.0227 mm give no Warman derating at all.
  slurry.FluidSolid()->Setd50(0.0227f);
  SOLVMOD::ApplyPumpCorrections(false, 0, -1.0, false, 0.0f, false);
  EXPECT_NEAR(pump.PumpCH, 1.0, 1e-6);

  // Outside the settling-slurry mode the derating does not apply; viscosity correction on a leg
  // with reverse flow leaves every factor at 1.
  WORKMOD::SlurryModulesAccess = 0;
  EXPECT_EQ(PUMPMod::GetSlurryDerateMethodName(1), "");
  pump.SlurryDerateMethod = 0;
  pump.ViscosityCorrection = true;
  pump.PumpCH = pump.PumpCQ = pump.PumpCE = 0.5f;
  for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) SOLVMOD::Leg(l)->FlowLeg = -3.0;
  SOLVMOD::ApplyPumpCorrections(false, 0, -1.0, false, 0.0f, false);
  EXPECT_EQ(pump.PumpCH, 1.0f);
  EXPECT_EQ(pump.PumpCQ, 1.0f);
  EXPECT_EQ(pump.PumpCE, 1.0f);
  WORKMOD::SlurryModulesAccess = 2;
  EXPECT_EQ(PUMPMod::GetSlurryDerateMethodName(1), "ANSI/HI 12.1-12.6-2005");
}

TEST_F(PumpCorrectionTest, CurveFitMustCloseOffTheFirstQuadrant) {
  struct Case {
    const char* name;
    std::vector<float> constants;
    bool ok;
  };
  const Case cases[] = {
      {"falling line with shut-off head", {100.0f, -2.0f}, true},
      {"rising line", {100.0f, 2.0f}, false},
      {"flat line", {100.0f, 0.0f}, true},
      {"parabola reaching zero head", {100.0f, 0.0f, -0.01f}, true},
      {"parabola without a real root", {100.0f, 0.0f, 0.01f}, false},
      {"parabola with only negative roots", {100.0f, 30.0f, 2.0f}, false},
      {"parabola whose larger root falls", {-10.0f, 10.0f, -1.0f}, true},
      {"falling cubic", {100.0f, 0.0f, 0.0f, -0.001f}, true},
      {"rising cubic", {100.0f, 0.0f, 0.0f, 0.001f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PUMPMod::CheckPumpCurveFit(0, c.constants, static_cast<std::int16_t>(c.constants.size() - 1), false), c.ok);
  }
  EXPECT_TRUE(PumpMessages().empty());
  EXPECT_FALSE(PUMPMod::CheckPumpCurveFit(0, {100.0f, 2.0f}, 1, true));
  ASSERT_EQ(PumpMessages().size(), 1u);
  EXPECT_EQ(PumpMessages()[0], "This pump appears to have an invalid curve fit. The curve fit constants do not close off "
                               "the first quandrant. Please consult the User Guide or Help System for more information.");

  // A pump whose constants are all zero passes; its rising curve fails with its number.
  CJctPump& zero = CurvePump(7, {0.0f, 0.0f, 0.0f});
  PumpMessages().clear();
  EXPECT_TRUE(PUMPMod::CheckPumpCurveFit(1, {}, 0, true));
  zero.PumpConfig(1)->SetCurveFitConstant(1, 3.0f);
  EXPECT_FALSE(PUMPMod::CheckPumpCurveFit(1, {}, 0, true));
  ASSERT_EQ(PumpMessages().size(), 1u);
  EXPECT_EQ(PumpMessages()[0].rfind("Junction 7", 0), 0u);
  EXPECT_EQ(PUMPMod::GetJunctionLabel(1), "J7");
}

TEST_F(PumpCorrectionTest, TwoPumpsShareACurveOnlyWithinATenthOfAPercent) {
  Jct(4, 1);
  CurvePump(2, {100.0f, 0.0f, -0.01f});
  CurvePump(3, {100.04f, 0.0f, -0.01f});
  CurvePump(4, {100.0f, 0.0f, -0.0104f});
  Jct(4, 5);
  for (std::int16_t n = 1; n <= 4; ++n) Pipe(n, n, static_cast<std::int16_t>(n + 1)).Setrho(static_cast<float>(kRho));
  SOLVMOD::SetConnectionIndexes(0, 0);
  ASSERT_NEAR(SOLVMOD::GetPumpHeadRise(4, 60.0, false, false, 0.0f, false), 62.56, 1e-3);
  // At 1.2 x 50 lbm/s the third pump gives 62.56 psid against 64: 2.3 % less.
  EXPECT_TRUE(PUMPMod::PumpsShareHeadCurve(2, 3, 50.0, 12));
  EXPECT_FALSE(PUMPMod::PumpsShareHeadCurve(2, 4, 50.0, 12));
  // Compared only up to 1.2 x 10 lbm/s the third pump is within 0.06 %.
  EXPECT_TRUE(PUMPMod::PumpsShareHeadCurve(2, 4, 10.0, 12));
}

TEST_F(PumpCorrectionTest, ReliabilityFactorsFollowTheirCharts) {
  struct Speed {
    float ratio, expected;
  };
  for (const Speed& s : {Speed{0.0f, 1.0f}, Speed{0.5f, 0.6f}, Speed{1.25f, 0.0f}, Speed{2.0f, 0.0f}}) {
    EXPECT_NEAR(PUMPMod::GetSpeedReliabilityFactor(s.ratio), s.expected, 1e-6) << s.ratio;
  }
  struct Chart {
    double a, b, expected;
  };
  // Best-efficiency point: flow ratio, pump flow in gal/min.
  const Chart bep[] = {{1.0, 50.0, 1.0},    {1.0, 500.0, 1.0},    {1.0, 5000.0, 1.0},  {1.125, 20.0, 0.78},
                       {1.125, 2500.0, 0.78}, {0.0, 10.0, 0.5},   {0.5, 1500.0, 0.7825}, {0.75, 3000.0, 0.915},
                       {1.25, 1000.0, 0.0}};
  for (const Chart& c : bep) {
    EXPECT_NEAR(PUMPMod::GetBEPReliabilityFactor(c.a, c.b), c.expected, 2e-3) << c.a << " " << c.b;
  }
  // Impeller: speed ratio, diameter ratio.
  const Chart impeller[] = {{1.0, 0.75, 1.0}, {0.33, 1.0, 0.68}, {0.2, 0.0, 0.84}, {0.5, 0.9, 0.7},
                            {1.0, 1.0, 0.0},  {0.75, 0.4, 0.834242}, {0.67, 0.3, 0.795}};
  for (const Chart& c : impeller) {
    EXPECT_NEAR(PUMPMod::GetImpellerReliabilityFactor(c.a, c.b), c.expected, 2e-3) << c.a << " " << c.b;
  }
}

}  // namespace

TEST_F(PumpCorrectionTest, RiseAtAGivenDensityIsTheRiseAtThePumpsOwnDensity) {
  Jct(4, 1);
  CJctPump& pump = CurvePump(2, {100.0f, 0.0f, -0.01f});
  Jct(4, 3);
  Jct(4, 4);
  CJctPump& other = CurvePump(5, {80.0f, -0.5f, 0.0f});
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(3, 4, 5);
  Pipe(4, 5, 3);
  // Curves of head in feet against volume flow: their rise in psi at a mass flow follows the
  // density.
  for (CJctPump* p : {&pump, &other}) {
    p->PressureType = 0;
    p->PressureUnits = "feet";
    p->FlowType = 0;
    p->FlowUnits = "gal/min";
    p->SetupSolverCurves();
  }
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetupSolverLegObjects(true);
  EXPECT_EQ(SOLVMOD::PumpJunctions(), (std::vector<std::int16_t>{2, 5}));

  // The density moves between the rises: the curve follows the density it is given as it follows
  // the one it reads.
  const struct {
    float rho;
    double flow;
  } cases[] = {{static_cast<float>(kRho), 10.0}, {1.3f * static_cast<float>(kRho), 10.0},
               {0.8f * static_cast<float>(kRho), 60.0}, {static_cast<float>(kRho), 0.0}};
  for (const auto& c : cases) {
    for (std::int16_t p = 1; p <= 4; ++p) PipeAt(p).Setrho(c.rho);
    for (const std::int16_t j : {std::int16_t{2}, std::int16_t{5}}) {
      CJctPump& at = j == 2 ? pump : other;
      const double density = at.GetDensity();
      const float given = SOLVMOD::GetPumpHeadRiseAtDensity(j, c.flow, &density);
      const float read = SOLVMOD::GetPumpHeadRise(j, c.flow, false, false, 0.0f, false);
      EXPECT_EQ(given, read) << c.rho << " " << c.flow << " J" << j;
      EXPECT_EQ(SOLVMOD::GetPumpHeadRiseAtDensity(j, c.flow, nullptr), read) << c.rho << " " << c.flow << " J" << j;
    }
  }
}
