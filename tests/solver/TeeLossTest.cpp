// Tee and wye losses: the correlation tables read at hand-picked points, and the K of each pipe
// of a tee for dividing, combining and stem flows worked out by hand from the correlations.
#include "tests/solver/NetworkFixture.h"

#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTeeWye.h"
#include "solver/TEEMod.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

struct TableCase {
  const char* name;
  std::function<float()> value;
  double expected;
};

TEST(TeeCorrelationTables, ReadAtHandPickedPoints) {
  const TableCase cases[] = {
      {"flow table 1 at 1", [] { return TEEMod::GetTeeCoefficientTable(1, 1.0); }, 1.2},
      {"flow table 1 beyond 1", [] { return TEEMod::GetTeeCoefficientTable(1, 1.7); }, 1.2},
      {"flow table 3 between points", [] { return TEEMod::GetTeeCoefficientTable(3, 0.25); }, 0.63},
      {"flow table 2 at its odd 0.1 point", [] { return TEEMod::GetTeeCoefficientTable(2, 0.05); }, 0.8},
      {"flow table 4 below 0", [] { return TEEMod::GetTeeCoefficientTable(4, -0.3); }, 0.525},
      {"no table 5", [] { return TEEMod::GetTeeCoefficientTable(5, 0.5); }, 0.0},
      {"angle 15", [] { return TEEMod::GetTeeAngleFactor(15.0f); }, 0.04},
      {"angle 37.5", [] { return TEEMod::GetTeeAngleFactor(37.5f); }, 0.26},
      {"angle 75", [] { return TEEMod::GetTeeAngleFactor(75.0f); }, 0.82},
      {"angle 90", [] { return TEEMod::GetTeeAngleFactor(90.0f); }, 1.0},
      {"angle 0 extends the first segment", [] { return TEEMod::GetTeeAngleFactor(0.0f); }, -0.08},
      {"dividing run at half", [] { return TEEMod::GetTeeDividingRunFactor(0.5f, 0.5f); }, 0.0},
      {"dividing run below half", [] { return TEEMod::GetTeeDividingRunFactor(0.3f, 0.5f); }, -0.8},
      {"dividing run above half", [] { return TEEMod::GetTeeDividingRunFactor(0.7f, 0.5f); }, 0.12},
      {"dividing run small branch", [] { return TEEMod::GetTeeDividingRunFactor(0.3f, 0.4f); }, 0.4},
      {"dividing branch small area", [] { return TEEMod::GetTeeDividingBranchFactor(0.2f, 0.3f); }, 0.96},
      {"dividing branch small area, large flow", [] { return TEEMod::GetTeeDividingBranchFactor(0.5f, 0.3f); }, 0.85},
      {"dividing branch", [] { return TEEMod::GetTeeDividingBranchFactor(0.5f, 0.5f); }, 0.7},
      {"dividing branch, large flow", [] { return TEEMod::GetTeeDividingBranchFactor(0.8f, 0.5f); }, 0.6},
      {"combining branch small area", [] { return TEEMod::GetTeeCombiningBranchFactor(0.2f, 0.3f); }, 1.0},
      {"combining branch", [] { return TEEMod::GetTeeCombiningBranchFactor(0.2f, 0.5f); }, 0.72},
      {"combining branch, large flow", [] { return TEEMod::GetTeeCombiningBranchFactor(0.6f, 0.5f); }, 0.55},
      {"area term below 0.2", [] { return TEEMod::GetTeeCombiningBranchAreaTerm(0.1f, 90.0f); }, 0.0},
      {"area term middle cell", [] { return TEEMod::GetTeeCombiningBranchAreaTerm(0.265f, 75.0f); }, 0.075},
      {"area term low angle cell", [] { return TEEMod::GetTeeCombiningBranchAreaTerm(0.4f, 50.0f); },
       0.1 * (0.07 / 0.17) / 3.0},
      {"area term extended above 0.5", [] { return TEEMod::GetTeeCombiningBranchAreaTerm(0.6f, 90.0f); },
       0.25 + 0.05 * 0.1 / 0.17},
      {"run term small r and angle", [] { return TEEMod::GetTeeFactorByAngle(0.1f, 20.0f); }, 0.0},
      {"run term on a point", [] { return TEEMod::GetTeeFactorByAngle(0.33f, 45.0f); }, 0.14},
      {"run term in a cell", [] { return TEEMod::GetTeeFactorByAngle(0.4f, 75.0f); }, 0.15 + 0.1 * 0.07 / 0.17},
      {"run term first row", [] { return TEEMod::GetTeeFactorByAngle(0.15f, 45.0f); }, 0.095},
      {"ratio table at 45 deg, r 0.4", [] { return TEEMod::GetTeeFactorByRatio(0.2f, 0.4f, 45.0f); }, 0.25},
      {"ratio table at 45 deg, r 0.5", [] { return TEEMod::GetTeeFactorByRatio(0.25f, 0.5f, 45.0f); }, 0.25},
      {"ratio table at 90 deg", [] { return TEEMod::GetTeeFactorByRatio(0.25f, 0.5f, 90.0f); }, 0.3},
      {"ratio table at 75 deg", [] { return TEEMod::GetTeeFactorByRatio(0.25f, 0.5f, 75.0f); }, 0.275},
      {"ratio table r 0.6", [] { return TEEMod::GetTeeFactorByRatio(0.3f, 0.6f, 90.0f); }, 0.28},
      {"ratio table r 0.8 between rows", [] { return TEEMod::GetTeeFactorByRatio(0.56f, 0.8f, 90.0f); }, 0.1},
      {"ratio table beyond its last row", [] { return TEEMod::GetTeeFactorByRatio(1.0f, 0.4f, 60.0f); }, 6.75},
      {"rounded run 90 deg small r", [] { return TEEMod::GetTeeLossByAngle(0.45f, 0.2f, 90.0f); }, 0.325},
      {"rounded run 90 deg large r", [] { return TEEMod::GetTeeLossByAngle(0.45f, 0.7f, 90.0f); }, 0.325},
      {"rounded run at 50 deg", [] { return TEEMod::GetTeeLossByAngle(0.1f, 1.0f, 50.0f); }, 0.14 - 0.01 / 3.0},
      {"rounded run below 45 deg", [] { return TEEMod::GetTeeLossByAngle(0.1f, 1.0f, 30.0f); }, 0.15},
      {"rounded dividing branch point", [] { return TEEMod::GetTeeDividingBranchLossByAngle(0.6f, 0.34f, 60.0f); },
       1.1},
      {"rounded dividing branch cell", [] { return TEEMod::TeeDividingBranchLoss90(0.2f, 0.67f); }, 1.0475},
      {"rounded combining branch corner", [] { return TEEMod::GetTeeCombiningBranchLossByAngle(1.0f, 0.122f, 90.0f); },
       29.0},
      {"velocity factor", [] { return TEEMod::GetTeeVelocityRatioFactor(0.5f); }, 1.08},
      {"velocity factor below 0", [] { return TEEMod::GetTeeVelocityRatioFactor(-1.0f); }, 1.0},
      {"velocity factor at 2", [] { return TEEMod::GetTeeVelocityRatioFactor(2.0f); }, 2.2},
  };
  for (const TableCase& c : cases) EXPECT_NEAR(c.value(), c.expected, 1e-5) << c.name;
}


// A tee 10 with pipe A (1 ft) from pressure 1, pipe B (1 ft) to pressure 2 and the branch C
// (0.5 ft, a quarter of A's area) to pressure 3; water of 62.4 lbm/ft3 throughout.
class TeeLossTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    GLOBAL::UserMinFlowSplitTee = -1.0;
    SOLVMOD::Gravity = 32.17404f;
    SOLVMOD::SizeJctSolverArrays();
    for (std::int16_t n = 1; n <= 3; ++n) Jct(kAssignedPressure, n);
    tee_ = &Jct(kTeeWye, 10);
    Line(1, 1, 10, 1.0);
    Line(2, 10, 2, 1.0);
    Line(3, 10, 3, 0.5);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
  }
  void TearDown() override {
    GLOBAL::UserMinFlowSplitTee = -1.0;
    NetworkFixture::TearDown();
  }

  CPipe& Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(100.0f, 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(0.02f);
    pipe.SetRoughnessType(4);
    pipe.Setrho(62.4f);
    pipe.mu = 0.000672f;
    return pipe;
  }

  CJctTeeWye& Tee() { return *tee_->TypedSlot<CJctTeeWye>(kTeeWye); }

  // Flows of pipes A, B and C, each positive in the pipe's own direction (A into the tee, B and C
  // out of it).
  void SetFlows(double a, double b, double c) {
    const double flows[] = {a, b, c};
    for (std::int16_t p = 1; p <= 3; ++p) {
      CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(p).PipeInWhichLeg)));
      leg.FlowLeg = flows[p - 1] * leg.GetPipeDirectionSign(p);
    }
  }

  std::int16_t TeeIndex() const { return tee_->JctIndex(); }
  float K(std::int16_t pipe) { return SOLVMOD::GetTeeLossFactor(TeeIndex(), pipe, -1); }

  CJctCommon* tee_ = nullptr;
};

struct TeeCase {
  const char* name;
  std::int16_t tyType, angle, lossType;
  double a, b, c;  // pipe flows, lbm/s, positive A into the tee, B and C out of it
  double kA, kB, kC;
};

// Hand values: with areas AA = AB = 4 AC and equal densities the velocity ratios are flow ratios
// times the area ratios, so (VA/VC)^2 = (fA/(4 fC))^2 and so on.
TEST_F(TeeLossTest, EachPipeGetsItsKByPatternGeometryAndLossType) {
  const double cos30 = std::cos(3.14159265358979 / 6.0);
  const TeeCase cases[] = {
      // Pattern 1, A divides into B and C, sharp tee at 90 degrees: x = 0.4, r = 0.25.
      {"sharp dividing", 0, 90, 0, 10.0, 6.0, 4.0, 0.0, 0.4 * 0.16 * (10.0 / 6.0) * (10.0 / 6.0),
       0.82 * (1.0 + 1.6 * 1.6) * 0.390625},
      // Pattern 2, A and C combine into B: Kb = 2.84, Kr = 1.55 x - x^2 = 0.46 (t = 90 >= 75).
      {"sharp combining, detailed", 0, 90, 1, 6.0, 10.0, -4.0, 0.46 * (10.0 / 6.0) * (10.0 / 6.0), 0.0,
       2.84 * 0.390625},
      {"sharp combining, post-loss", 0, 90, 0, 6.0, 10.0, -4.0, 0.0,
       0.4 * 2.84 * 0.390625 + 0.6 * 0.46 * (10.0 / 6.0) * (10.0 / 6.0), 0.0},
      // Pattern 2 at 45 degrees: t = 45, Kr = 1 - 0.36 - 2 cos45 0.16 / 0.25.
      {"sharp combining at 45 deg", 0, 45, 1, 6.0, 10.0, -4.0,
       (1.0 - 0.36 - 2.0 * std::cos(3.14159265358979 / 4.0) * 0.16 / 0.25) * (10.0 / 6.0) * (10.0 / 6.0), 0.0,
       (1.0 + 2.56 - 0.72 - 2.0 * std::cos(3.14159265358979 / 4.0) * 0.64) * 0.390625},
      // Pattern 5, C divides into A (1) and B (3): T1(0.25) = 0.75, T1(0.75) = 1.15.
      {"sharp stem dividing", 0, 90, 0, -1.0, 3.0, -4.0, 0.75 * 256.0, 1.15 * 256.0 / 9.0, 0.0},
      // Pattern 6, A (1) and B (3) combine into C: detailed T3(0.25) = 0.63; post-loss T3(1) (fC/fB)^2.
      {"sharp stem combining, detailed", 0, 90, 1, 1.0, -3.0, 4.0, 0.63 * 256.0, 0.865 * 256.0 / 9.0, 0.0},
      {"sharp stem combining, post-loss", 0, 90, 0, 1.0, -3.0, 4.0, 0.0, 0.0, 1.2 * 16.0 / 9.0},
      {"no loss", 0, 90, 2, 10.0, 6.0, 4.0, 0.0, 0.0, 0.0},
      // Rounded tee, pattern 2 at 90 degrees, detailed: Kb and Kr read from the 90 degree tables.
      {"rounded combining", 1, 90, 1, 6.0, 10.0, -4.0, (0.29 + 0.07 / 3.0) * (10.0 / 6.0) * (10.0 / 6.0), 0.0,
       5.2379205 * 0.390625},
      // Rounded tee, pattern 1: the run keeps the sharp tee's K.
      {"rounded dividing run", 1, 90, 0, 10.0, 6.0, 4.0, 0.0, 0.4 * 0.16 * (10.0 / 6.0) * (10.0 / 6.0),
       (4.0 + (17.8 - 4.0) / 3.0 + (0.128 / 0.218) * (1.42 + (2.65 - 1.42) / 3.0 - 4.0 - (17.8 - 4.0) / 3.0)) *
           0.390625},
      // Area-change tee, pattern 1 at 90 degrees: D = 1 gives K = 1 for C; the run reads z = 0.4
      // in the 0.8 column of the ratio table, 0.36.
      {"area change dividing", 2, 90, 0, 10.0, 6.0, 4.0, 0.0, 0.36 * (10.0 / 6.0) * (10.0 / 6.0), 0.390625},
      // Symmetrical wye at 60 degrees: half angle 30; patterns of the run give nothing.
      {"wye run flow", 3, 60, 0, 10.0, 6.0, 4.0, 0.0, 0.0, 0.0},
      {"wye dividing", 3, 60, 0, -1.0, 3.0, -4.0,
       (1.0 + 0.84 * 0.0625 * 0.0625 - 2.0 * 0.0625 * cos30) * 256.0,
       (1.0 + 0.84 * 0.1875 * 0.1875 - 2.0 * 0.1875 * cos30) * 256.0 / 9.0, 0.0},
      // Pattern 6 at half angle 30: a 6.6, c 0.25, d 3.0, e 2.3; KA = -0.7574219, KB = 1.0425781.
      {"wye combining, post-loss", 3, 60, 0, 1.0, -3.0, 4.0, 0.0, 0.0, 0.5925781},
      {"wye combining, detailed", 3, 60, 1, 1.0, -3.0, 4.0, -0.7574219 * 256.0, 1.0425781 * 256.0 / 9.0, 0.0},
  };
  for (const TeeCase& c : cases) {
    Tee().TYType = c.tyType;
    Tee().Angle = c.angle;
    Tee().LossType = c.lossType;
    SetFlows(c.a, c.b, c.c);
    const double expected[] = {c.kA, c.kB, c.kC};
    for (std::int16_t p = 1; p <= 3; ++p) {
      EXPECT_NEAR(K(p), expected[p - 1], 1e-4 * std::max(1.0, std::fabs(expected[p - 1])))
          << c.name << ", pipe " << p;
    }
  }
}

TEST_F(TeeLossTest, NoBranchFlowIsRaisedToTheMinimumSplit) {
  // Pattern 1 with nothing in C: the branch ratio becomes the minimum split s and the branch
  // flow s fA, so C gets A'(s, 0.25) (1 + (4 s)^2) (1 / (4 s))^2 and B gets 0.4 s^2.
  Tee().TYType = 0;
  Tee().Angle = 90;
  Tee().LossType = 0;
  struct Split {
    double setting;
    double used;
  };
  for (const Split& s : {Split{-1.0, 0.001}, Split{0.05, 0.05}, Split{0.2, 0.001}, Split{0.0, 0.0}}) {
    GLOBAL::UserMinFlowSplitTee = s.setting;
    SetFlows(10.0, 10.0, 0.0);
    const double x = s.used;
    const double kc = x > 0.0 ? (1.1 - 0.7 * x) * (1.0 + 16.0 * x * x) / (16.0 * x * x) : 0.0;
    EXPECT_NEAR(K(3), kc, 1e-4 * std::max(1.0, kc)) << "setting " << s.setting;
    EXPECT_NEAR(K(2), 0.4 * x * x, 1e-7) << "setting " << s.setting;
    EXPECT_EQ(K(1), 0.0f);
  }
}

TEST_F(TeeLossTest, NegativeKSurvivesOnlyWhileAllThreePipesFlow) {
  // A wye's combining leg with a small share gains pressure (negative K); with all three pipes
  // flowing it stays, with one of them still it becomes 0. All flows zero, or all entering, is no
  // pattern at all.
  Tee().TYType = 3;
  Tee().Angle = 60;
  Tee().LossType = 1;
  SetFlows(1.0, -3.0, 4.0);
  EXPECT_LT(K(1), 0.0f);
  // Pattern 2 of a sharp tee with no flow in A: the run K would be moved to a still pipe.
  Tee().TYType = 0;
  Tee().LossType = 1;
  SetFlows(0.0, 10.0, -10.0);
  for (std::int16_t p = 1; p <= 3; ++p) EXPECT_GE(K(p), 0.0f) << p;
  SetFlows(0.0, 0.0, 0.0);
  for (std::int16_t p = 1; p <= 3; ++p) EXPECT_EQ(K(p), 0.0f) << p;
  SetFlows(5.0, -5.0, -5.0);
  for (std::int16_t p = 1; p <= 3; ++p) EXPECT_EQ(K(p), 0.0f) << p;
}

TEST_F(TeeLossTest, JunctionLossResistanceCarriesTheTeeK) {
  // The loss resistance of the tee for pipe C is K dP_dyn / m^2, and a negative K passes through
  // as a negative resistance; the design factor scales R but not K.
  Tee().TYType = 0;
  Tee().Angle = 90;
  Tee().LossType = 0;
  tee_->DesignFactor = 2.0f;
  SetFlows(10.0, 6.0, 4.0);
  float k = 0.0f;
  const double r = SOLVMOD::GetJctLossFactor(TeeIndex(), 3, 4.0, 0.0, -1, k);
  const double kc = 0.82 * (1.0 + 1.6 * 1.6) * 0.390625;
  EXPECT_NEAR(k, kc, 1e-4);
  const double area = 3.14159265358979 * 0.25 / 4.0;
  const double dynamicPerFlow2 = 0.5 / 144.0 / (32.17404 * 62.4 * area * area);
  EXPECT_NEAR(r, 2.0 * kc * dynamicPerFlow2, 1e-6 * r);
}

TEST_F(TeeLossTest, ALegIsCostedAlikeWhenOnlyTheLegsItsCostingReadsAreRaised) {
  // How a leg's resistance follows its flow is found by costing it with the flows raised a little:
  // raising only the legs gathered for its costing must give what raising every leg gives, and
  // the tee's losses do follow the other legs' flows.
  Tee().TYType = 0;
  Tee().Angle = 90;
  Tee().LossType = 0;
  SetFlows(10.0, 6.0, 4.0);
  const std::int16_t legs = SOLVMOD::NumLegs;
  ASSERT_EQ(legs, 3);
  std::vector<double> own(static_cast<std::size_t>(legs) + 1);
  for (std::int16_t l = 1; l <= legs; ++l) own[static_cast<std::size_t>(l)] = SOLVMOD::Leg(l)->FlowLeg;
  auto costRaised = [&](std::int16_t l, const std::function<bool(std::int16_t)>& raised) {
    for (std::int16_t k = 1; k <= legs; ++k) {
      SOLVMOD::Leg(k)->FlowLeg = own[static_cast<std::size_t>(k)] * (raised(k) ? 1.001 : 1.0);
    }
    std::vector<double> r;
    SOLVMOD::CostLegsAtTheirFlows({l}, r);
    for (std::int16_t k = 1; k <= legs; ++k) SOLVMOD::Leg(k)->FlowLeg = own[static_cast<std::size_t>(k)];
    return r.at(0);
  };
  bool neighboursCount = false;
  for (std::int16_t l = 1; l <= legs; ++l) {
    std::vector<std::int16_t> read;
    SOLVMOD::LegsReadByCostingOf({l}, read);
    auto gathered = [&read](std::int16_t k) { return std::find(read.begin(), read.end(), k) != read.end(); };
    EXPECT_TRUE(gathered(l)) << "leg " << l;
    const double all = costRaised(l, [](std::int16_t) { return true; });
    EXPECT_EQ(costRaised(l, gathered), all) << "leg " << l;
    neighboursCount = neighboursCount || costRaised(l, [l](std::int16_t k) { return k == l; }) != all;
  }
  EXPECT_TRUE(neighboursCount);
}

}  // namespace

namespace {

TEST_F(TeeLossTest, DividingTeeInASteadySolutionChargesEachOutletItsK) {
  // Pressure 30 psia at A, 14.7 at B and C. At the solution the drop from A to each outlet is the
  // friction of the two pipes plus the outlet's tee K times its dynamic pressure.
  const double boundaries[] = {30.0, 14.7, 14.7};
  for (std::int16_t n = 1; n <= 3; ++n) {
    JctAt(n).TypedSlot<CJctPressureKnown>(kAssignedPressure)->PressureSolver = static_cast<float>(boundaries[n - 1]);
  }
  Tee().TYType = 0;
  Tee().Angle = 90;
  Tee().LossType = 0;
  COMPDATA::SolutionControl = SolutionControlData{};
  COMPDATA::SolutionControl.FlowRelTol = 1e-7f;
  COMPDATA::SolutionControl.PresRelTol = 1e-7f;
  SOLVMOD::SetupTolerances();
  SOLVMOD::SetupRelaxation(false);
  SOLVMOD::MaxIterations = 500;
  SOLVMOD::InitializeModel(false);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  std::int16_t flag = 0;
  std::string text;
  SOLVMOD::SolveSteadyState(1, flag, text, 0);
  SOLVMOD::MaxIterations = 1000000;
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double fa = PipeAt(1).OutputFlowPipe;
  const double fb = PipeAt(2).OutputFlowPipe;
  const double fc = PipeAt(3).OutputFlowPipe;
  ASSERT_GT(fb, 0.0);
  ASSERT_GT(fc, 0.0);
  EXPECT_NEAR(fa, fb + fc, 1e-6 * fa);
  auto friction = [](double id, double m) {
    const double area = 3.14159265358979 * id * id / 4.0;
    return 0.02 * 100.0 / id * m * m / (2.0 * 32.17404 * 62.4 * area * area) / 144.0;
  };
  auto dynamic = [](double id, double m) {
    const double area = 3.14159265358979 * id * id / 4.0;
    return m * m / (2.0 * 32.17404 * 62.4 * area * area) / 144.0;
  };
  const double x = fc / fa;
  const double r = 0.25;
  ASSERT_LT(x, 0.4);  // the branch factor's first range; the run factor is 0.4 for r = 0.25
  const double kb = 0.4 * x * x * (fa / fb) * (fa / fb);
  const double kc = (1.1 - 0.7 * x) * (1.0 + (x / r) * (x / r)) * (fa / (4.0 * fc)) * (fa / (4.0 * fc));
  EXPECT_NEAR(30.0 - 14.7, friction(1.0, fa) + friction(1.0, fb) + kb * dynamic(1.0, fb), 1e-3);
  EXPECT_NEAR(30.0 - 14.7, friction(1.0, fa) + friction(0.5, fc) + kc * dynamic(0.5, fc), 1e-3);
}

}  // namespace
