// The slurry pipe getter on a pipe whose slurry results are set by hand: which values need a
// solution, solids or a slurry method, the units of the slurry calculation without conversion,
// and the conversions into display units.
#include "tests/output/OutputValuesFixture.h"

#include <memory>

#include "model/fluids/CFluid.h"
#include "output/values/SOLVMOD_Output.h"

namespace {

class SlurryOutputValuesTest : public OutputValuesFixture {
 protected:
  void SetUp() override {
    OutputValuesFixture::SetUp();
    auto fluid = std::make_unique<CFluid>();
    fluid->NumSolidsAdded = 1;
    fluid->SolidVolFraction = 0.2f;
    fluid->SolidMassFraction = 0.4f;
    fluid->DensitySolids = 2650.0f;
    COMPDATA::SysProps.AddFluid(std::move(fluid));
    Pressure(1, 24.7);
    Pressure(2, 14.7);
    CPipe& pipe = Line(1, 1, 2, 1.0, 1000.0);
    pipe.FluidIndex = 1;
    pipe.OutputFlowPipe = 50.0;
    pipe.EditSlurry().SLROutput_Sm = 1.33f;
    pipe.EditSlurry().SLROutput_if = 0.01f;
    pipe.EditSlurry().SLROutput_im = 0.015f;
    pipe.EditSlurry().SLROutput_jm = 0.02f;
    pipe.EditSlurry().SLROutput_V50 = 2.0f;
    pipe.EditSlurry().SLROutput_Vt50 = 0.1f;
    pipe.EditSlurry().SLROutput_Vsm50 = 3.0f;
    pipe.EditSlurry().SLROutput_M = 1.7f;
    pipe.EditSlurry().SLROutput_d50 = 0.5f;
    pipe.EditSlurry().SLROutput_d85 = 1.2f;
    COMPDATA::SysProps.SlurryMethod = 2;
  }

  static double Value(std::int32_t id, const std::string& units, bool convert = true) {
    std::vector<double> values = Marked(1);
    SOLVMOD::GetPipeSlurryOutputValues(1, {0, 1}, values, id, units, 1, convert, -1, false);
    return values[1];
  }
};

TEST_F(SlurryOutputValuesTest, ValuesInSlurryAndDisplayUnits) {
  // Without conversion: specific gravity, m/s, mm, decimal fractions.
  EXPECT_NEAR(Value(4, "lbm/ft3", false), 1.33, 1e-6);
  EXPECT_NEAR(Value(12, "feet/sec", false), 2.0, 1e-6);
  EXPECT_NEAR(Value(16, "inches", false), 0.5, 1e-6);
  EXPECT_NEAR(Value(2, "Percent", false), 0.2, 1e-6);
  // Converted.
  EXPECT_NEAR(Value(4, "lbm/ft3"), 1.33 * 62.4, 0.1);  // water at about 62.4 lbm/ft3
  EXPECT_NEAR(Value(12, "feet/sec"), 2.0 / 0.3048, 1e-4);
  EXPECT_NEAR(Value(16, "inches"), 0.5 / 25.4, 1e-6);
  EXPECT_NEAR(Value(2, "Percent"), 20.0, 1e-4);
  // Flows split by the solids fractions.
  EXPECT_NEAR(Value(25, "lbm/sec"), 50.0 * 0.4, 1e-4);
  EXPECT_NEAR(Value(26, "lbm/sec"), 50.0 * 0.6, 1e-4);
  EXPECT_NEAR(Value(28, "ft3/sec"), 50.0 / kRho * 0.2, 1e-6);
  // Head losses over the length, and the ratio of velocity to deposition velocity.
  EXPECT_NEAR(Value(19, "feet"), 0.015 * 1000.0, 1e-3);
  EXPECT_NEAR(Value(20, "feet"), 0.02 * 1000.0, 1e-3);
  EXPECT_NEAR(Value(38, ""), 50.0 / (kPi / 4.0 * kRho) / 3.0 / 3.28084, 1e-6);
}

TEST_F(SlurryOutputValuesTest, TestsOfEachValueDecideItsElement) {
  struct Case {
    const char* what;
    std::int32_t id;
    std::string shown;  // "" for a number
  };
  auto check = [](const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(Shown(Value(c.id, "")), c.shown) << c.what << " id " << c.id;
  };

  // An unsolved pipe still shows velocity, flows and its diameter.
  PipeAt(1).SolutionStatus = 8;
  check({{"unsolved", 4, "No Solution"}, {"unsolved", 12, "No Solution"}, {"velocity", 23, ""},
         {"flow", 24, ""}, {"diameter", 18, "" }});
  PipeAt(1).SolutionStatus = 0;

  // Minimal method: no V50, M, d50; simplified: no terminal velocity and d85.
  COMPDATA::SysProps.SlurryMethod = 0;
  check({{"minimal", 12, "N/A"}, {"minimal", 15, "N/A"}, {"minimal", 16, "N/A"}, {"minimal", 14, ""}});
  COMPDATA::SysProps.SlurryMethod = 1;
  check({{"simplified", 13, "N/A"}, {"simplified", 17, "N/A"}, {"simplified", 12, ""}});
  COMPDATA::SysProps.SlurryMethod = 2;

  // A fluid without solids.
  COMPDATA::SysProps.Fluid(1)->NumSolidsAdded = 0;
  check({{"no solids", 5, "N/A"}, {"no solids", 8, "N/A"}, {"no solids", 25, "N/A"}, {"no solids", 38, "N/A"}});
  EXPECT_NEAR(Value(19, "feet"), 0.01 * 1000.0, 1e-3);  // clear-water gradient times the length

  // Two length segments: no single pipe angle.
  PipeAt(1).AddLengthSegment(10.0f, 0.0f);
  check({{"angle", 31, "No Solution"}, {"no such id", 21, "N/A"}});
}

}  // namespace
