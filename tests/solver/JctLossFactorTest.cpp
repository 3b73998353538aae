// The loss of a junction at each of its pipe ends, by the flow's direction there: which ends of
// a valve, check valve and area change take its K, and that the K is on the junction's reference
// pipe whichever pipe is asked for; and the density the loss is over.
#include "tests/solver/NetworkFixture.h"

#include "model/COMPDATA.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctValve.h"

#include <cmath>
#include <string>

namespace {

// Pressure 1 - pipe 1 (1 ft) - junction 2 - pipe 2 (0.5 ft) - pressure 3, water throughout. The
// junction's K is 2 on pipe 1, its reference pipe (its second entry leaves it).
class JctLossFactorTest : public NetworkFixture {
 protected:
  static constexpr float kK = 2.0f;

  CJctCommon& Network(std::int16_t type) {
    Jct(kAssignedPressure, 1);
    CJctCommon& jct = Jct(type, 2);
    Jct(kAssignedPressure, 3);
    Line(1, 1, 2, 1.0);
    Line(2, 2, 3, 0.5);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::JctLossData[0][2] = kK;
    jct.DesignFactor = 1.0f;
    if (auto* valve = jct.TypedSlot<CJctValve>(kValve)) valve->LossType = 1;
    if (auto* check = jct.TypedSlot<CJctCheckValve>(kCheckValve)) check->LossType = 1;
    return jct;
  }

  CPipe& Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(100.0f, 0.0f);
    pipe.Setrho(static_cast<float>(kRho));
    pipe.mu = 0.000672f;
    return pipe;
  }
};

struct EndCase {
  const char* name;
  std::int16_t type;
  std::int16_t pipe;
  double flow;  // lbm/s, positive in the pipe's own direction
  bool lossy;
};

TEST_F(JctLossFactorTest, EachEndTakesTheKOnTheReferencePipeOnlyForItsDirections) {
  // Pipe 1 ends at the junction and pipe 2 starts there: a positive flow enters from pipe 1 and
  // leaves into pipe 2.
  const EndCase cases[] = {
      {"valve, leaving into pipe 2", kValve, 2, 5.0, true},
      {"valve, leaving into pipe 1", kValve, 1, -5.0, true},
      {"valve, entering from pipe 1", kValve, 1, 5.0, false},
      {"valve, entering from pipe 2", kValve, 2, -5.0, false},
      {"valve, no flow", kValve, 2, 0.0, false},
      {"check valve, forward out of its upstream end", kCheckValve, 2, 5.0, true},
      {"check valve, leaving into pipe 1", kCheckValve, 1, -5.0, true},
      {"check valve, entering from pipe 1", kCheckValve, 1, 5.0, false},
      {"check valve, entering from pipe 2", kCheckValve, 2, -5.0, false},
      {"area change, leaving into pipe 2", kAreaChange, 2, 5.0, true},
      {"area change, entering from pipe 1", kAreaChange, 1, 5.0, false},
      {"pump", kPump, 2, 5.0, false},
  };
  const double area = 3.14159265358979 / 4.0;  // pipe 1's
  const double expected = kK * 0.5 / 144.0 / (kGc * kRho * area * area);
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const CJctCommon& jct = Network(c.type);
    float k = -1.0f;
    const double r = SOLVMOD::GetJctLossFactor(jct.JctIndex(), c.pipe, c.flow, 0.0, -1, k);
    EXPECT_EQ(k, c.lossy ? kK : 0.0f);
    if (c.lossy) {
      EXPECT_NEAR(r, expected, 1e-6 * expected);
    } else {
      EXPECT_EQ(r, 0.0);
    }
  }
}

// The density a junction's loss factor is divided by: the pipe's own where the model carries no
// heat transfer, the junction's by its fluid state where it does, even where that differs from
// what the pipe holds.
class JctLossDensityTest : public JctLossFactorTest {
 protected:
  void SetUp() override {
    JctLossFactorTest::SetUp();
    const SysPropsData& sys = COMPDATA::SysProps;
    saved_ = {sys.PropertyVariation, sys.AlwaysUseConstantDensity, sys.FluidDensity, sys.FluidDensityUnits};
  }
  void TearDown() override {
    SysPropsData& sys = COMPDATA::SysProps;
    sys.PropertyVariation = saved_.variation;
    sys.AlwaysUseConstantDensity = saved_.constantDensity;
    sys.FluidDensity = saved_.density;
    sys.FluidDensityUnits = saved_.units;
    JctLossFactorTest::TearDown();
  }

 private:
  struct Saved {
    std::int16_t variation;
    bool constantDensity;
    float density;
    std::string units;
  } saved_;
};

TEST_F(JctLossDensityTest, TheLossIsOverThePipeDensityOnlyWithoutHeatTransfer) {
  // A constant system density unlike the pipes' tells which one the loss took.
  struct Case {
    const char* name;
    std::int16_t variation;
    double rho;
  } const cases[] = {
      {"constant properties", 0, kRho},
      {"heat transfer", 2, 50.0},
      {"heat transfer with property tables", 3, 50.0},
  };
  const double area = 3.14159265358979 / 4.0;  // pipe 1's, the valve's reference pipe
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::int16_t valve = Network(kValve).JctIndex();
    COMPDATA::SysProps.PropertyVariation = c.variation;
    COMPDATA::SysProps.AlwaysUseConstantDensity = true;
    COMPDATA::SysProps.FluidDensity = 50.0f;
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    float k = -1.0f;
    const double r = SOLVMOD::GetJctLossFactor(valve, 2, 5.0, 0.0, -1, k);
    EXPECT_EQ(k, kK);
    const double expected = kK * 0.5 / 144.0 / (kGc * c.rho * area * area);
    EXPECT_NEAR(r, expected, 1e-6 * expected);
  }
}

}  // namespace
