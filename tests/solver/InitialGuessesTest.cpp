// Results transferred to the initial guesses, in the units the input preferences choose.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/optimization/OptControl.h"

namespace {

class InitialGuessesTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    saved_ = COMPDATA::InputPrefs;
    SOLVMOD::AtmPressure = 14.7f;
  }
  void TearDown() override {
    COMPDATA::InputPrefs = saved_;
    GLOBAL::DataSaved = true;
    SteadyNetworkFixture::TearDown();
  }
  InputPrefsData saved_;
};

TEST_F(InitialGuessesTest, SolvedValuesBecomeGuessesInThePreferredKindsAndUnits) {
  CJctCommon& top = Pressure(1, 24.7);
  top.SetElevationFeet(10.0);
  Pressure(2, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  GLOBAL::DataSaved = true;
  PipeAt(1).OutputFlowPipe = 62.4;  // 1 ft3/s of water
  top.OutputPressureStag = 24.7;
  top.OutputTemperatureStag = 527.67;  // 68 deg. F
  COMPDATA::InputPrefs.PreferredUnits[Units::kVolFlow] = "gal/min";
  COMPDATA::InputPrefs.PreferredUnits[Units::kMassFlow] = "lbm/sec";
  COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "feet";
  COMPDATA::InputPrefs.PreferredUnits[Units::kPressure] = "psia";
  COMPDATA::InputPrefs.PreferredUnits[Units::kTemperature] = "deg. F";

  // Volumetric flow and head: 1 ft3/s is 448.83 gal/min; 10 psi of water over 10 ft of
  // elevation is 10 x 144 / 62.4 + 10 ft.
  COMPDATA::InputPrefs.FlowRateType = 0;
  COMPDATA::InputPrefs.HGLPressure = 0;
  SOLVMOD::SetInitialGuessesFromResults(true);
  EXPECT_EQ(PipeAt(1).InitialFlowType, 0);
  EXPECT_EQ(PipeAt(1).InitialFlowUnits, "gal/min");
  EXPECT_NEAR(PipeAt(1).InitialFlow, 448.831, 0.01);
  EXPECT_EQ(top.InitialPressureType, 0);
  EXPECT_EQ(top.InitialPressureUnits, "feet");
  EXPECT_NEAR(top.InitialPressure, 10.0 * 144.0 / kRho + 10.0, 1e-3);
  EXPECT_EQ(top.InitialTemperatureUnits, "deg. F");
  EXPECT_NEAR(top.InitialTemperature, 68.0, 1e-3);
  EXPECT_TRUE(GLOBAL::DataSaved);  // forced: the model is not marked

  // Mass flow and pressure; unforced, the model is marked as changed.
  COMPDATA::InputPrefs.FlowRateType = 1;
  COMPDATA::InputPrefs.HGLPressure = 1;
  COMPDATA::OutputControl.SaveModelAfterTransfer = 0;
  SOLVMOD::SetInitialGuessesFromResults(false);
  EXPECT_EQ(PipeAt(1).InitialFlowType, 1);
  EXPECT_NEAR(PipeAt(1).InitialFlow, 62.4, 1e-4);
  EXPECT_NE(top.InitialPressureType, 0);
  EXPECT_NEAR(top.InitialPressure, 24.7, 1e-4);
  EXPECT_FALSE(GLOBAL::DataSaved);

  // After an optimization the transfer when done leaves the guesses alone; asked for by itself
  // it still takes place.
  PipeAt(1).OutputFlowPipe = 31.2;
  GLOBAL::DataSaved = true;
  Optimization::OptControl.OptimizationLevel = 4;
  SOLVMOD::SetInitialGuessesFromResults(false);
  EXPECT_NEAR(PipeAt(1).InitialFlow, 62.4, 1e-4);
  EXPECT_TRUE(GLOBAL::DataSaved);
  SOLVMOD::SetInitialGuessesFromResults(true);
  EXPECT_NEAR(PipeAt(1).InitialFlow, 31.2, 1e-4);
  Optimization::OptControl.OptimizationLevel = 0;
}

}  // namespace
