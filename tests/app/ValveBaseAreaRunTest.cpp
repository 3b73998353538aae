// A valve's K factor given on a base area of its own, run as the user runs the model: the loss
// the run gives across the valve is the K referred to that area, converted to the inlet pipe's
// velocity head. With the base area twice the inlet pipe's flow area the flow through it is half
// as fast, so the loss is a quarter of what the same K on the inlet pipe would give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "tests/support/RunningProgramFixture.h"

namespace {

class ValveBaseAreaRun : public RunningProgramFixture {
 protected:
  ValveBaseAreaRun() : RunningProgramFixture("valve-base-area") {}
  static CPipe& PipeNumbered(std::int16_t number) {
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    ADD_FAILURE() << "no pipe " << number;
    return *GLOBAL::PipeList[1];
  }
  static CJctCommon& JctNumbered(std::int16_t number) {
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
      if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::JctList[static_cast<std::size_t>(i)];
    ADD_FAILURE() << "no junction " << number;
    return *GLOBAL::JctList[1];
  }
};

// The hand valve (junction 4, between pipes 3 and 4) given K = 8. By hand, with Ai the inlet
// pipe's area, V = m / (rho Ai) its velocity and Ab the base area, the flow through the base area
// has the velocity V Ai / Ab, so the loss is K (Ai / Ab)^2 rho V^2 / 2: for Ab = 2 Ai, 2 rho V^2 / 2,
// an effective K of 2 on the inlet pipe. The run's loss is the drop of stagnation pressure from
// the end of pipe 3 to the start of pipe 4.
TEST_F(ValveBaseAreaRun, AKOnABaseAreaTwiceTheInletsGivesAQuarterOfTheLoss) {
  OpenShippedExample("Pumped Loop With Valves.qrl");
  CJctCommon& jct = JctNumbered(4);
  ASSERT_EQ(jct.JctType, 8);
  const double inletArea = PipeNumbered(3).Area(3);
  const double inletDiameterInches = std::sqrt(4.0 * inletArea / 3.14159265358979) * 12.0;
  const struct Case {
    const char* what;
    std::int32_t baseType;
    float value;
    const char* units;
    double effectiveK;
  } cases[] = {
      {"the inlet pipe's area", 0, 0.0f, "None", 8.0},
      {"an area twice the inlet's", 2, static_cast<float>(2.0 * inletArea * 144.0), "inches2", 2.0},
      {"a diameter sqrt(2) times the inlet's", 3, static_cast<float>(std::sqrt(2.0) * inletDiameterInches), "inches",
       2.0},
      {"an area half the inlet's", 2, static_cast<float>(0.5 * inletArea * 144.0), "inches2", 32.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CJctCommon& valveJct = JctNumbered(4);
    auto* valve = dynamic_cast<CJctValve*>(valveJct.SpecificJunctionType());
    ASSERT_NE(valve, nullptr);
    valve->LossType = 1;
    valve->SetLossValueUser(8.0f);
    // The three base-area fields together, as the valve's window gives them.
    valve->SetLoadFlagForObj(true);
    valve->SetBaseAreaType(c.baseType);
    valve->SetBaseAreaUnits(c.units);
    valve->SetBaseAreaValue(c.value);
    valve->SetLoadFlagForObj(false);
    valve->SetBaseAreaType(c.baseType);
    GLOBAL::DataSaved = false;
    RunToOutput();
    const CPipe& in = PipeNumbered(3);
    const CPipe& out = PipeNumbered(4);
    const double m = std::fabs(in.OutputFlowPipe);  // lbm/s
    ASSERT_GT(m, 0.0);
    const double rho = 62.4;                        // lbm/ft3, the model's water
    const double velocity = m / (rho * inletArea);  // ft/s
    const double dropPsi = in.OutputPressureStag(2) - out.OutputPressureStag(1);
    const double byHand = c.effectiveK * rho * velocity * velocity / 2.0 / 32.174 / 144.0;
    EXPECT_NEAR(dropPsi, byHand, 2e-3 * byHand) << "run K " << dropPsi / byHand * c.effectiveK;
  }
}

}  // namespace
