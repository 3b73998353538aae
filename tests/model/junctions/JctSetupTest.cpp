// The common run set-up of a junction: fluid properties, elevations, events and time tables.
#include "tests/model/junctions/JctTestSupport.h"
#include "tests/model/junctions/PumpTestSupport.h"

#include "model/curves/CRawDataSet.h"

namespace {

class JctSetupTest : public PumpFixture {
 protected:
  void SetUp() override {
    PumpFixture::SetUp();
    savedProps.PropertyVariation = COMPDATA::SysProps.PropertyVariation;
    savedProps.FluidDensity = COMPDATA::SysProps.FluidDensity;
    savedProps.FluidDensityUnits = COMPDATA::SysProps.FluidDensityUnits;
    savedProps.FluidVaporPressure = COMPDATA::SysProps.FluidVaporPressure;
    savedProps.FluidVaporPressureUnits = COMPDATA::SysProps.FluidVaporPressureUnits;
  }
  void TearDown() override {
    COMPDATA::SysProps.PropertyVariation = savedProps.PropertyVariation;
    COMPDATA::SysProps.FluidDensity = savedProps.FluidDensity;
    COMPDATA::SysProps.FluidDensityUnits = savedProps.FluidDensityUnits;
    COMPDATA::SysProps.FluidVaporPressure = savedProps.FluidVaporPressure;
    COMPDATA::SysProps.FluidVaporPressureUnits = savedProps.FluidVaporPressureUnits;
    PumpFixture::TearDown();
  }
  struct {
    std::int16_t PropertyVariation = 0;
    float FluidDensity = 0.0f;
    std::string FluidDensityUnits;
    float FluidVaporPressure = 0.0f;
    std::string FluidVaporPressureUnits;
  } savedProps;
};

TEST_F(JctSetupTest, FluidPropertiesAndElevations) {
  CJctCommon& jct = AddTyped(17, 1);
  jct.SetElevationUnits("meters");
  jct.SetElevation(10.0f);
  jct.SetSpecialCondition(2);
  COMPDATA::SysProps.PropertyVariation = 0;
  COMPDATA::SysProps.FluidDensity = 1000.0f;
  COMPDATA::SysProps.FluidDensityUnits = "kg/m3";
  jct.SetupInitialSolverData(1, false);
  EXPECT_EQ(jct.SpecialConditionSolver, 2);
  EXPECT_EQ(jct.SpecialConditionForTimeStep, 2);
  EXPECT_NEAR(jct.FluidDensity(), 62.428, 1e-3);  // 1000 kg/m3 in lbm/ft3
  EXPECT_NEAR(jct.JctElevation(1), 32.8084f, 1e-3f);
  EXPECT_NEAR(jct.JctElevation(2), 32.8084f, 1e-3f);
  EXPECT_EQ(jct.VaporPressure, -1.0f);

  // A system vapour pressure with units is handed over in psia (100 kPa = 14.50377 psia);
  // the per-pipe model below ignores it.
  COMPDATA::SysProps.FluidVaporPressure = 100.0f;
  COMPDATA::SysProps.FluidVaporPressureUnits = "kPa";
  jct.SetupInitialSolverData(1, false);
  EXPECT_NEAR(jct.VaporPressure, 14.50377f, 1e-4f);

  // Properties per pipe: the largest vapour pressure and the mean density of the pipes that
  // have them; pipes without units leave the values alone.
  COMPDATA::SysProps.PropertyVariation = 1;
  jct.SetImageLeft(0.0f);
  CPipe& a = DrawPipe(1, -900.0f, 100.0f, 100.0f, 100.0f);
  CPipe& b = DrawPipe(2, 100.0f, 100.0f, 900.0f, 100.0f);
  // New pipes start on the system's fluid properties: these two have none of their own.
  for (CPipe* pipe : {&a, &b}) pipe->FluidVaporPressureUnits = pipe->FluidDensityUnits = "None";
  jct.SetConnectedPipes(false);
  ASSERT_EQ(jct.NumberOfPipes(), 2);
  jct.SetupInitialSolverData(1, false);
  EXPECT_EQ(jct.VaporPressure, -1.0f);
  EXPECT_NEAR(jct.FluidDensity(), 62.428, 1e-3);
  a.FluidVaporPressure = 2.0f;
  a.FluidVaporPressureUnits = "psia";
  a.FluidDensity = 60.0f;
  a.FluidDensityUnits = "lbm/ft3";
  b.FluidVaporPressure = 3.0f;
  b.FluidVaporPressureUnits = "psia";
  b.FluidDensity = 64.0f;
  b.FluidDensityUnits = "lbm/ft3";
  jct.SetupInitialSolverData(1, false);
  EXPECT_FLOAT_EQ(jct.VaporPressure, 3.0f);
  EXPECT_NEAR(jct.FluidDensity(), 62.0, 1e-4);
}

int beeps = 0;
void CountBeep() { ++beeps; }
int IgnoreMessage(const std::string&, int, const std::string&, int) { return 1; }

// The junctions of one set-up take the system fluid's values as each junction on its own works
// them out, a unit the tables do not know is still reported at every junction, and the next
// set-up follows a changed system fluid.
TEST_F(JctSetupTest, JunctionsOfOneSetUpTakeTheSystemFluidAlike) {
  CJctCommon* jcts[] = {&AddTyped(17, 1), &AddTyped(17, 2), &AddTyped(17, 3)};
  COMPDATA::SysProps.PropertyVariation = 0;
  COMMON::SetBeepHandler(&CountBeep);
  COMMON::SetMessageBoxHandler(&IgnoreMessage);
  const struct {
    float density;
    const char* densityUnits;
    float vapor;
    const char* vaporUnits;
  } cases[] = {
      {1000.0f, "kg/m3", 100.0f, "kPa"},      {62.0f, "lbm/ft3", 2.0f, "psig"},      {950.0f, "kg/m3", 3.0f, "psig"},
      {950.0f, "stones/ft3", 100.0f, "kPa"},  {950.0f, "kg/m3", 100.0f, "lbf-miles"}, {950.0f, "", 100.0f, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.densityUnits << " " << c.vaporUnits);
    COMPDATA::SysProps.FluidDensity = c.density;
    COMPDATA::SysProps.FluidDensityUnits = c.densityUnits;
    COMPDATA::SysProps.FluidVaporPressure = c.vapor;
    COMPDATA::SysProps.FluidVaporPressureUnits = c.vaporUnits;
    float alone[3][2] = {};
    beeps = 0;
    for (int i = 0; i < 3; ++i) {
      jcts[i]->SetupInitialSolverData(1, false);
      alone[i][0] = jcts[i]->FluidDensity();
      alone[i][1] = jcts[i]->VaporPressure;
    }
    const int reported = beeps;
    beeps = 0;
    CJctCommon::SystemFluidHeld fluid;
    for (CJctCommon* jct : jcts) jct->SetupInitialSolverData(1, false, fluid);
    EXPECT_EQ(beeps, reported);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(jcts[i]->FluidDensity(), alone[i][0]);
      EXPECT_EQ(jcts[i]->VaporPressure, alone[i][1]);
    }
  }
  COMMON::SetBeepHandler(nullptr);
  COMMON::SetMessageBoxHandler(nullptr);
}

TEST_F(JctSetupTest, EventsInSolverUnitsWithTheirObjects) {
  CJctCommon& pumpJct = AddTyped(17, 4);
  CJctPump& pump = *pumpJct.TypedSlot<CJctPump>(17);
  DrawPipe(6, 0.0f, 0.0f, 1.0f, 0.0f);
  pump.AddTransientData(0, 0.0f, 100.0f);
  pump.AddTransientData(0, 5.0f, 80.0f);
  pump.EditEvents().AbsoluteTime = 1;
  pump.EditEvents().EventParameter = {7, 1};
  pump.EditEvents().EventValue = {0.5f, 20.0f};
  pump.EditEvents().EventValueUnits = {"", "psia"};
  pump.EditEvents().EventFirstObject = {4, 6};
  pumpJct.SetupInitialSolverData(0, true);
  // Event 0: a pump speed with no units is taken as a fraction, its units stored back.
  EXPECT_EQ(pump.Events().EventValueUnits[0], "Decimal");
  EXPECT_FLOAT_EQ(pumpJct.EventValueSolver(0), 0.5f);
  EXPECT_EQ(pumpJct.EventFirstObjectIndex(0), 1);
  // With one event only event 0 is converted.
  EXPECT_EQ(pumpJct.EventFirstObjectIndex(1), 0);
  EXPECT_TRUE(pumpJct.JctHasEvents);
  EXPECT_FALSE(pumpJct.TransEventFlag);
  EXPECT_EQ(pumpJct.TransientData0, pump.TransientData(0));
  EXPECT_TRUE(pumpJct.TransientExists);

  pump.EditEvents().AbsoluteTime = 2;
  pump.EditEvents().EventValueUnits[0] = "Percent";
  pump.EditEvents().EventValue[0] = 50.0f;
  pump.EditEvents().EventParameter[1] = 17;  // HGL difference between pipes 6 and an unknown pipe 99
  pump.EditEvents().EventValue[1] = 3.0f;
  pump.EditEvents().EventValueUnits[1] = "meters";
  pump.EditEvents().EventSecondObject[1] = 99;
  pumpJct.SetupInitialSolverData(0, true);
  EXPECT_FLOAT_EQ(pumpJct.EventValueSolver(0), 0.5f);
  EXPECT_NEAR(pumpJct.EventValueSolver(1), 9.84252f, 1e-4f);
  EXPECT_EQ(pumpJct.EventFirstObjectIndex(1), 6);
  EXPECT_EQ(pumpJct.EventSecondObjectIndex(1), 99);  // the recording host maps every number

  // Other passes do not put time data in force.
  pumpJct.SetupInitialSolverData(3, false);
  EXPECT_FALSE(pumpJct.TransientExists);
}

}  // namespace
