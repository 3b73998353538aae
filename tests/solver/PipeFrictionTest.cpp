// Pipe friction factors against hand values: the laminar law under every model that has one,
// Colebrook values, Hazen-Williams, transition and the non-Newtonian loss multiplier; and a held
// pipe given a fitting between two solutions.
#include "tests/solver/NetworkFixture.h"

#include "common/WORKMOD_Common.h"
#include "model/fluids/CViscosityModel.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {


class PipeFrictionTest : public NetworkFixture {
 protected:
  // One pipe of 1 ft inside diameter and 1000 ft length carrying water-like fluid.
  CPipe& OnePipe(std::int16_t frictionModel, float roughness = 0.0f) {
    CPipe& pipe = Pipe(1, 0, 0);
    pipe.SetID(1.0f);
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(1000.0f, 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(roughness);
    pipe.SetRoughnessType(frictionModel);
    pipe.Setrho(62.4f);
    pipe.mu = 0.000672f;  // 1 cP
    return pipe;
  }
  // The mass flow that gives a Reynolds number in the pipe.
  static double FlowForRe(const CPipe& pipe, double re) { return re * pipe.Area(3) * pipe.mu / pipe.IDFeet(3); }

  // A friction law and the Reynolds number a case costs the pipe at.
  struct LawCase {
    const char* name;
    std::int16_t friction;
    float roughness;
    double re;
  };
  static void SetLaw(CPipe& pipe, const LawCase& c) {
    pipe.SetRoughnessUnits(c.friction == 3 ? "None" : "feet");
    pipe.SetRoughness(c.roughness);
    pipe.SetRoughnessType(c.friction);
  }
};

TEST_F(PipeFrictionTest, LaminarFlowGivesTheLaminarLawUnderEveryModel) {
  struct Case {
    const char* name;
    std::int16_t friction;
    float value;
    double tolerance;  // relative
  };
  // The crude-oil equation works in field units (barrels per hour, Saybolt seconds) whose
  // constants agree with the laminar law to a few tenths of a percent.
  const Case cases[] = {{"absolute roughness", 0, 0.001f, 2e-3}, {"relative roughness", 1, 0.01f, 2e-3},
                        {"smooth", 2, 0.0f, 2e-3},               {"crude oil (MIT)", 5, 0.0f, 1e-2},
                        {"Weymouth", 8, 0.0f, 2e-3},             {"Panhandle", 9, 0.0f, 2e-3}};
  CPipe& pipe = OnePipe(0);
  ASSERT_NEAR(pipe.IDFeet(3), 1.0, 1e-9);
  ASSERT_NEAR(pipe.Area(3), std::numbers::pi / 4.0, 1e-6);
  for (const double re : {200.0, 1500.0}) {
    for (const Case& c : cases) {
      pipe.SetRoughness(c.value);
      pipe.SetRoughnessType(c.friction);
      const double f = SOLVMOD::GetPipeFrictionFactor(1, FlowForRe(pipe, re), 0, -1.0f);
      EXPECT_NEAR(f, 64.0 / re, 64.0 / re * c.tolerance) << c.name << " at Re " << re;
    }
  }
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
}

TEST_F(PipeFrictionTest, NonNewtonianModelsReduceToTheLaminarLaw) {
  CPipe& pipe = OnePipe(0);
  auto model = std::make_unique<CViscosityModel>();
  model->SetViscosityModel(3);  // power law with n = 1 and K = mu is Newtonian
  model->KPowerLawSolver = pipe.mu;
  model->nPowerLawSolver = 1.0f;
  COMPDATA::SysProps.ViscosityModel = std::move(model);
  const double re = 800.0;
  EXPECT_NEAR(SOLVMOD::GetPipeFrictionFactor(1, FlowForRe(pipe, re), 0, -1.0f), 64.0 / re, 1e-5);

  auto bingham = std::make_unique<CViscosityModel>();
  bingham->SetViscosityModel(4);  // Bingham plastic without yield stress
  bingham->RcBinghamSolver = pipe.mu;
  COMPDATA::SysProps.ViscosityModel = std::move(bingham);
  EXPECT_NEAR(SOLVMOD::GetPipeFrictionFactor(1, FlowForRe(pipe, re), 0, -1.0f), 64.0 / re, 64.0 / re * 1e-3);
}

TEST_F(PipeFrictionTest, TurbulentValuesMatchTheMoodyChart) {
  CPipe& pipe = OnePipe(2);
  // Smooth pipe at Re 1e5: Colebrook 0.01799.
  EXPECT_NEAR(SOLVMOD::GetPipeFrictionFactor(1, FlowForRe(pipe, 1.0e5), 0, -1.0f), 0.01799, 0.01799 * 0.01);
  // Relative roughness 0.001 at Re 1e6: 0.01992.
  pipe.SetRoughness(0.001f);
  pipe.SetRoughnessType(0);
  EXPECT_NEAR(SOLVMOD::GetPipeFrictionFactor(1, FlowForRe(pipe, 1.0e6), 0, -1.0f), 0.01992, 0.01992 * 0.01);
  // A given Reynolds number is used as it is; a design factor scales the result.
  pipe.DesignFactor = 1.5f;
  EXPECT_NEAR(SOLVMOD::GetPipeFrictionFactor(1, 1.0, 0, 1.0e6f), 1.5 * 0.01992, 1.5 * 0.01992 * 0.01);
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
}

TEST_F(PipeFrictionTest, TransitionInterpolatesBetweenTheLimits) {
  CPipe& pipe = OnePipe(2);
  const double atLimit = SOLVMOD::GetPipeFrictionFactor(1, FlowForRe(pipe, 2300.0), 0, -1.0f);
  EXPECT_NEAR(atLimit, 64.0 / 2300.0, 1e-6);
  const double turbulent = SOLVMOD::GetPipeFrictionFactor(1, FlowForRe(pipe, 4000.0), 0, -1.0f);
  EXPECT_NEAR(turbulent, 0.0399, 0.0399 * 0.02);  // smooth pipe at Re 4000
  const double middle = SOLVMOD::GetPipeFrictionFactor(1, FlowForRe(pipe, 3150.0), 0, -1.0f);
  EXPECT_NEAR(middle, 0.5 * (64.0 / 2300.0 + turbulent), 1e-5);
}

TEST_F(PipeFrictionTest, FixedAndSpecialModels) {
  CPipe& pipe = OnePipe(3);
  // Hazen-Williams C = 100 at 5 ft/s in a 1 ft pipe: S = (5 / 55)^(1/0.54) = 0.011786 ft/ft, so
  // f = 2 g D S / V^2 = 0.030335.
  pipe.SetRoughness(100.0f);
  pipe.SetRoughnessType(3);
  const double flow = 5.0 * 62.4 * pipe.Area(3);
  EXPECT_NEAR(SOLVMOD::GetPipeFrictionFactor(1, flow, 0, -1.0f), 0.030335, 0.030335 * 1e-3);
  pipe.SetRoughness(0.02f);
  pipe.SetRoughnessType(4);  // explicit factor, whatever the flow
  EXPECT_NEAR(SOLVMOD::GetPipeFrictionFactor(1, 0.001, 0, -1.0f), 0.02, 1e-7);
  pipe.SetRoughnessType(7);
  EXPECT_EQ(SOLVMOD::GetPipeFrictionFactor(1, FlowForRe(pipe, 1.0e6), 0, -1.0f), 0.0f);
  EXPECT_EQ(SOLVMOD::GetPipeFrictionFactor(1, 1e-14, 0, -1.0f), 1.0f);  // no flow
}

// The factor's coefficient and diameter powers are taken once for a run of pipes that share them:
// each change of either, alone or together, and each return to an earlier value gives the
// factor of the law, f = 2 g D S / V^2 with S = (V / (0.55 C D^0.63))^(1/0.54).
TEST_F(PipeFrictionTest, HazenWilliamsFactorFollowsEachChangeOfCoefficientAndDiameter) {
  struct Case {
    float c;
    float idFeet;
  };
  const Case cases[] = {{100.0f, 1.0f}, {130.0f, 1.0f}, {130.0f, 0.5f}, {100.0f, 0.5f},
                        {100.0f, 1.0f}, {80.0f, 2.0f},  {130.0f, 0.5f}};
  CPipe& pipe = OnePipe(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "C " << c.c << ", D " << c.idFeet);
    pipe.SetID(c.idFeet);
    pipe.SetRoughness(c.c);
    pipe.SetRoughnessType(3);
    const double d = pipe.IDFeet(3);
    ASSERT_NEAR(d, c.idFeet, 1e-6);
    const double v = 5.0;
    const double s = std::pow(v / (0.55 * c.c * std::pow(d, 0.63)), 1.0 / 0.54);
    const double expected = 2.0 * 32.174 * d * s / (v * v);
    EXPECT_NEAR(SOLVMOD::GetPipeFrictionFactor(1, v * 62.4 * pipe.Area(3), 0, -1.0f), expected, expected * 1e-3);
  }
}

TEST_F(PipeFrictionTest, NonNewtonianLossMultiplier) {
  CPipe& pipe = OnePipe(2);
  SOLVMOD::ClearLegObjects();
  SOLVMOD::Legs.push_back(std::make_unique<CLegObject>());
  SOLVMOD::NumLegs = 1;
  pipe.PipeInWhichLeg = 1;
  SOLVMOD::Leg(1)->FlowLeg = FlowForRe(pipe, 500.0);
  auto bingham = std::make_unique<CViscosityModel>();
  bingham->SetViscosityModel(4);
  bingham->RcBinghamSolver = pipe.mu;
  bingham->SyBinghamSolver = 0.5f;
  COMPDATA::SysProps.ViscosityModel = std::move(bingham);

  // No box ticked: 1 for every kind.
  for (std::int16_t kind : {-1, 0, 1, 2, 3, 5}) EXPECT_EQ(SOLVMOD::GetNonNewtonianLossMultiplier(1, kind, -1), 1.0f);
  COMPDATA::SysProps.NonnewtonianCorrect = 15;  // all four boxes
  const float m = SOLVMOD::GetNonNewtonianLossMultiplier(1, 1, -1);
  EXPECT_GT(m, 1.0f);  // a yield stress raises the laminar friction above the Newtonian value
  EXPECT_EQ(SOLVMOD::GetNonNewtonianLossMultiplier(1, 4, -1), 1.0f);
  EXPECT_EQ(SOLVMOD::GetNonNewtonianLossMultiplier(1, 6, -1), 1.0f);
  // An earlier time step of an extended-time run takes that step's stored flow, not the present.
  const double storedFlow = FlowForRe(pipe, 500.0);
  auto previous = SOLVMOD::SetStoredPipeFlowReader([storedFlow](std::int16_t p, std::int32_t step, double& flow) {
    if (p != 1 || step != 3) return false;
    flow = storedFlow;
    return true;
  });
  pipe.OutputFlowPipe = FlowForRe(pipe, 5.0e4);
  EXPECT_FLOAT_EQ(SOLVMOD::GetNonNewtonianLossMultiplier(1, 1, 3), m);
  EXPECT_LT(SOLVMOD::GetNonNewtonianLossMultiplier(1, 1, 4), m);  // no stored value: the present flow
  SOLVMOD::SetStoredPipeFlowReader(std::move(previous));
  SOLVMOD::Leg(1)->FlowLeg = 0.0;
  EXPECT_EQ(SOLVMOD::GetNonNewtonianLossMultiplier(1, -1, -1), 1.0f);

  // A Newtonian fluid against its own Newtonian reference.
  COMPDATA::SysProps.ViscosityModel->SetViscosityModel(0);
  SOLVMOD::Leg(1)->FlowLeg = FlowForRe(pipe, 5.0e4);
  EXPECT_NEAR(SOLVMOD::GetNonNewtonianLossMultiplier(1, 3, -1), 1.0, 1e-6);
}

}  // namespace

// The costing gives how a pipe's resistance follows its flow from the friction law's own slope;
// it must be what costing the pipe again a tenth of a percent above its flow shows, in
// every flow regime of both laws.
TEST_F(PipeFrictionTest, ResistanceFlowExponentFollowsTheFrictionLaw) {
  const LawCase cases[] = {{"laminar", 0, 0.0001f, 800.0},
                        {"transition", 0, 0.0001f, 3100.0},
                        {"smooth pipe, turbulent", 2, 0.0f, 2.0e4},
                        {"rough pipe, turbulent", 0, 0.0001f, 1.0e5},
                        {"rough pipe, fully rough", 0, 0.01f, 1.0e7},
                        {"Hazen-Williams", 3, 130.0f, 1.0e5}};
  CPipe& pipe = OnePipe(0);
  for (const LawCase& c : cases) {
    SetLaw(pipe, c);
    SOLVMOD::HoldPipeCostingValues(true);
    ASSERT_TRUE(SOLVMOD::PipeCostingValuesHeld()) << c.name;
    for (const double sign : {1.0, -1.0}) {
      const double q = sign * FlowForRe(pipe, c.re);
      double r = 0.0, above = 0.0, exponent = 99.0;
      ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, q, r, &exponent)) << c.name;
      ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, q * 1.001, above));
      EXPECT_EQ(r, SOLVMOD::CalcPipeResistance(1, q)) << c.name;
      EXPECT_NEAR(exponent, std::log(above / r) / std::log(1.001), 5e-4) << c.name << " flow " << q;
    }
    double r = 0.0, exponent = 99.0;
    ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, 0.0, r, &exponent));
    EXPECT_EQ(exponent, 0.0) << c.name << " without flow";
  }
  SOLVMOD::HoldPipeCostingValues(false);
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
}

// A friction law that does not follow the flow (an explicit factor, no friction, a resistance)
// gives its pipe one resistance at every flow: held through a solution, it is the full costing's
// to the last bit, and a pipe changed between solutions is costed as changed.
TEST_F(PipeFrictionTest, FlowFreeLawsHoldTheFullCostingsResistance) {
  const LawCase cases[] = {{"explicit factor", 4, 0.02f, 0.0}, {"frictionless", 7, 0.0f, 0.0}, {"resistance", 10, 0.5f, 0.0}};
  CPipe& pipe = OnePipe(0);
  const double flows[] = {1.0e-3, 5.0, -50.0};
  for (const LawCase& c : cases) {
    SetLaw(pipe, c);
    if (c.friction == 10) pipe.SetRoughnessUnits("ft/gpm2");
    for (const float designFactor : {1.0f, 1.5f}) {
      pipe.DesignFactor = designFactor;
      std::vector<double> full;
      for (const double q : flows) full.push_back(SOLVMOD::CalcPipeResistance(1, q));
      SOLVMOD::HoldPipeCostingValues(true);
      ASSERT_TRUE(SOLVMOD::PipeCostingValuesHeld());
      for (std::size_t i = 0; i < std::size(flows); ++i) {
        double r = -1.0, exponent = 0.0;
        ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, flows[i], r)) << c.name;
        EXPECT_EQ(r, full[i]) << c.name << " flow " << flows[i];
        EXPECT_EQ(SOLVMOD::CalcPipeResistance(1, flows[i]), full[i]) << c.name;
        // The law's slope and a pipe without flow are left to the full costing.
        EXPECT_FALSE(SOLVMOD::HeldPipeResistance(1, flows[i], r, &exponent)) << c.name;
      }
      double r = 0.0;
      EXPECT_FALSE(SOLVMOD::HeldPipeResistance(1, 0.0, r)) << c.name;
      SOLVMOD::HoldPipeCostingValues(false);
    }
    if (c.friction == 7) {
      EXPECT_EQ(SOLVMOD::CalcPipeResistance(1, 5.0), 0.0);
      continue;
    }
    // A rougher pipe, held afresh.
    SOLVMOD::HoldPipeCostingValues(true);
    double before = 0.0, after = 0.0;
    ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, 5.0, before));
    SOLVMOD::HoldPipeCostingValues(false);
    pipe.SetRoughness(2.0f * c.roughness);
    SOLVMOD::HoldPipeCostingValues(true);
    ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, 5.0, after));
    SOLVMOD::HoldPipeCostingValues(false);
    EXPECT_GT(after, before) << c.name;
    EXPECT_EQ(after, SOLVMOD::CalcPipeResistance(1, 5.0)) << c.name;
  }
  pipe.DesignFactor = 1.0f;
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
}

// The costing repeated in every pressure iteration solves the Colebrook equation to its root,
// starting from the pipe's last factor: the factor must satisfy the equation and follow the flow
// alone, whatever flows the pipe was costed at before, and agree with what the pipe's other
// readers (the outputs) cost from the pipe itself.
TEST_F(PipeFrictionTest, HeldTurbulentCostingIsTheColebrookRootWhateverCameBefore) {
  CPipe& pipe = OnePipe(0, 0.0001f);
  const double e = 0.0001 / pipe.IDFeet(3);
  // The resistance is f L / D times (1/12)^2 / (2 g rho A^2), pressures in psi.
  const double toFactor = 2.0 * kGc * pipe.rho() * pipe.Area(3) * pipe.Area(3) /
                          (SOLVMOD::kFeetPerInch * SOLVMOD::kFeetPerInch) * pipe.IDFeet(3) / pipe.LengthTotalFeet();
  const double targets[] = {4.5e3, 3.0e4, 2.0e5, 5.0e6};
  const double before[] = {2.5e3, 6.0e3, 1.0e5, 8.0e7};
  for (const double re : targets) {
    const double q = FlowForRe(pipe, re);
    SOLVMOD::HoldPipeCostingValues(false);
    const double fromPipe = SOLVMOD::CalcPipeResistance(1, q);
    SOLVMOD::HoldPipeCostingValues(true);
    double first = 0.0;
    ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, q, first));
    const double f = first * toFactor;
    const double x = 1.0 / std::sqrt(f);
    EXPECT_NEAR(x, 1.14 - 2.0 * std::log10(e + 9.35 * x / re), 1e-6 * x) << "Re " << re;
    EXPECT_NEAR(first, fromPipe, 1e-9 * fromPipe) << "Re " << re;
    for (const double earlier : before) {
      double r = 0.0;
      ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, FlowForRe(pipe, earlier), r));
      ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, -q, r));
      EXPECT_NEAR(r, first, 1e-9 * first) << "Re " << re << " after Re " << earlier;
    }
    // After a costing at a flow close by, the first step takes its logarithm from that costing's
    // last one: the factor must still be the root at this flow, on either side and at the edge
    // of where the last logarithm is used.
    for (const double nearby : {1.0 + 1e-7, 1.0004, 0.9991, 1.0012, 0.997}) {
      double r = 0.0;
      ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, q * nearby, r));
      ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, q, r));
      EXPECT_NEAR(r, first, 1e-9 * first) << "Re " << re << " after " << nearby << " of its flow";
    }
  }
  SOLVMOD::HoldPipeCostingValues(false);
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
}

// With the slurry outputs on, the friction factor and Reynolds number of a pipe's last costing
// reach its slurry outputs by the end of the costing values' use, and a last costing without
// flow leaves them cleared, in whatever order the costings came.
TEST_F(PipeFrictionTest, SlurryOutputsFollowTheLastHeldCosting) {
  CPipe& pipe = OnePipe(0, 0.0001f);
  const bool enabled = WORKMOD::EnableZavuzFeatures;
  WORKMOD::EnableZavuzFeatures = true;
  const double q = FlowForRe(pipe, 1.0e5);
  const float f = SOLVMOD::GetPipeFrictionFactor(1, q, 0, -1.0f);
  struct Case {
    const char* name;
    std::vector<double> flows;
    bool cleared;
  };
  const Case cases[] = {{"flow", {q}, false},
                        {"flow, then none", {q, 0.0}, true},
                        {"none, then flow", {0.0, 2.0 * q, q}, false},
                        {"flow repeated after none", {q, 0.0, q}, false}};
  for (const Case& c : cases) {
    pipe.EditSlurry().SLROutput_fw = 0.5f;
    pipe.EditSlurry().SLROutput_Rew = 7.0f;
    SOLVMOD::HoldPipeCostingValues(true);
    for (const double flow : c.flows) {
      double r = 0.0;
      ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, flow, r)) << c.name;
    }
    SOLVMOD::HoldPipeCostingValues(false);
    if (c.cleared) {
      EXPECT_EQ(pipe.Slurry().SLROutput_fw, 1.0f) << c.name;
      EXPECT_EQ(pipe.Slurry().SLROutput_Rew, 0.0f) << c.name;
    } else {
      EXPECT_EQ(pipe.Slurry().SLROutput_fw, f) << c.name;
      EXPECT_NEAR(pipe.Slurry().SLROutput_Rew, 1.0e5, 1.0) << c.name;
    }
  }
  WORKMOD::EnableZavuzFeatures = enabled;
}

// A held pipe's friction follows its Reynolds number (its velocity under Hazen-Williams) in single
// precision, so a costing at a flow that gives the same number repeats the last one: it must still
// give the flow exponent when the last costing was made without it, and a flow a little further
// off must be costed afresh.
TEST_F(PipeFrictionTest, HeldCostingRepeatsOnlyAtTheSameReynoldsNumber) {
  const LawCase cases[] = {{"laminar", 0, 0.0001f, 800.0},
                        {"transition", 0, 0.0001f, 3100.0},
                        {"turbulent", 0, 0.0001f, 1.0e5},
                        {"Hazen-Williams", 3, 130.0f, 1.0e5}};
  CPipe& pipe = OnePipe(0);
  for (const LawCase& c : cases) {
    SetLaw(pipe, c);
    const double q = FlowForRe(pipe, c.re);
    SOLVMOD::HoldPipeCostingValues(false);
    const double further = SOLVMOD::CalcPipeResistance(1, q * 1.0001);
    SOLVMOD::HoldPipeCostingValues(true);
    double expected = 0.0, expectedExponent = 0.0;
    ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, q, expected, &expectedExponent)) << c.name;
    ASSERT_NE(expectedExponent, 0.0) << c.name;
    SOLVMOD::HoldPipeCostingValues(true);
    double r = 0.0, exponent = 0.0;
    ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, q, r));
    for (const double nearby : {1.0 + 1e-12, -1.0}) {
      ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, q * nearby, r, &exponent));
      EXPECT_NEAR(r, expected, 1e-9 * expected) << c.name << " at " << nearby << " of its flow";
      EXPECT_NEAR(exponent, expectedExponent, 1e-9 * std::fabs(expectedExponent)) << c.name << " at " << nearby;
    }
    ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, q * 1.0001, r, &exponent));
    EXPECT_NEAR(r, further, 1e-9 * further) << c.name;
    EXPECT_NE(r, expected) << c.name;
  }
  SOLVMOD::HoldPipeCostingValues(false);
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
}

// A pipe held without fittings and given one before the next solution takes the fitting's loss
// in that solution's costing (the full costing's resistance, to the rounding of its own repeats),
// not the resistance held without it.
TEST_F(PipeFrictionTest, PipeGivenAFittingAfterASolutionIsCostedWithIt) {
  CPipe& pipe = OnePipe(0, 0.0001f);  // Colebrook
  constexpr double kFlow = 50.0;
  SOLVMOD::HoldPipeCostingValues(true);
  double before = 0.0;
  ASSERT_TRUE(SOLVMOD::HeldPipeResistance(1, kFlow, before));
  SOLVMOD::HoldPipeCostingValues(false);
  pipe.AddLossObj().AddNewLoss(0, 800, 1, 1.2f, -1.0f, 0);
  const double full = SOLVMOD::CalcPipeResistance(1, kFlow);
  ASSERT_GT(full, before * 1.01);
  SOLVMOD::HoldPipeCostingValues(true);
  double after = 0.0;
  if (SOLVMOD::HeldPipeResistance(1, kFlow, after)) {
    EXPECT_NEAR(after, full, 1e-9 * full);
  }
  EXPECT_NEAR(SOLVMOD::CalcPipeResistance(1, kFlow), full, 1e-9 * full);
  SOLVMOD::HoldPipeCostingValues(false);
}
