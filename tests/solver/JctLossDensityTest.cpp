// The density a junction's loss factor is divided by: the pipe's own where the model carries no
// heat transfer, the junction's by its fluid state where it does, even where that differs from
// what the pipe holds.
#include "tests/solver/NetworkFixture.h"

#include "model/COMPDATA.h"
#include "model/junctions/CJctValve.h"

#include <string>

namespace {

// Pressure 1 - pipe 1 (1 ft) - valve 2 (K 2 on pipe 1) - pipe 2 (0.5 ft) - pressure 3; the pipes
// hold water's density.
class JctLossDensityTest : public NetworkFixture {
 protected:
  static constexpr float kK = 2.0f;

  void SetUp() override {
    NetworkFixture::SetUp();
    const SysPropsData& sys = COMPDATA::SysProps;
    saved_ = {sys.PropertyVariation, sys.AlwaysUseConstantDensity, sys.FluidDensity, sys.FluidDensityUnits};
  }
  void TearDown() override {
    SysPropsData& sys = COMPDATA::SysProps;
    sys.PropertyVariation = saved_.variation;
    sys.AlwaysUseConstantDensity = saved_.constantDensity;
    sys.FluidDensity = saved_.density;
    sys.FluidDensityUnits = saved_.units;
    NetworkFixture::TearDown();
  }

  std::int16_t Valve() {
    Jct(kAssignedPressure, 1);
    CJctCommon& jct = Jct(kValve, 2);
    Jct(kAssignedPressure, 3);
    Line(1, 1, 2, 1.0);
    Line(2, 2, 3, 0.5);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::JctLossData[0][2] = kK;
    jct.DesignFactor = 1.0f;
    jct.TypedSlot<CJctValve>(kValve)->LossType = 1;
    return jct.JctIndex();
  }

  void Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(100.0f, 0.0f);
    pipe.Setrho(static_cast<float>(kRho));
    pipe.mu = 0.000672f;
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
    const std::int16_t valve = Valve();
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
