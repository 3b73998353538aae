// A change of the system properties carried through the model: the preferences and tolerances
// of a heat-transfer model, and the reservoirs and pipes of a variable-property model.
#include <gtest/gtest.h>

#include <memory>

#include "common/COMPDATA_Prefs.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Runs COMPDATA::ApplySystemPropertiesChange against global state and checks what it writes back.
// Each test sets the system properties first, then preferences or model objects, then makes the
// call, since the call works on whatever the globals hold at that moment. Tank and Pipe append to
// the global lists and return references into them, so the tests read results straight from the
// objects. Preferences and solution control outlive a test, hence the restore in TearDown.
class SysPropsChange : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    savedPrefs = COMPDATA::InputPrefs;
    COMPDATA::SolutionControl = SolutionControlData{};
    // Slot 0 stays as a placeholder, so the first object lands at index 1 and the counts below are
    // list size minus one.
    GLOBAL::JctList.resize(1);
    GLOBAL::PipeList.resize(1);
  }
  void TearDown() override {
    COMPDATA::InputPrefs = savedPrefs;
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }
  static CJctReservoir& Tank(std::int16_t number) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->UpdateTagOnly(number);
    // Type 2 must be set before the typed slot is fetched below with the same number; the built-in
    // types were registered in SetUp.
    jct->InitializeJctType(2);
    jct->SetLoadFlagForObj(0);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    return *GLOBAL::JctList.back()->TypedSlot<CJctReservoir>(2);
  }
  static CPipe& Pipe() {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    // The reference is to the pipe object, not to its list slot, so it stays valid when a later
    // Pipe() call makes the list grow.
    return *GLOBAL::PipeList.back();
  }
  InputPrefsData savedPrefs;
};

TEST_F(SysPropsChange, HeatTransferWorksInMassFlowAndPressureWithAUsableTemperatureTolerance) {
  COMPDATA::SysProps.PropertyVariation = 2;
  COMPDATA::InputPrefs.FlowRateType = 0;
  COMPDATA::InputPrefs.HGLPressure = 0;
  COMPDATA::SolutionControl.TempTolType = 1;
  // A zero relative tolerance is the case under test: the call replaces it with 0.0001 and keeps
  // tolerance type 1.
  COMPDATA::SolutionControl.TempRelTol = 0.0f;
  COMPDATA::ApplySystemPropertiesChange();
  EXPECT_EQ(COMPDATA::InputPrefs.FlowRateType, 1);
  EXPECT_EQ(COMPDATA::InputPrefs.HGLPressure, 1);
  EXPECT_EQ(COMPDATA::SolutionControl.TempTolType, 1);
  EXPECT_FLOAT_EQ(COMPDATA::SolutionControl.TempRelTol, 0.0001f);

  // Constant properties leave the preferences alone.
  COMPDATA::SysProps.PropertyVariation = 0;
  // Back to 0, because the first call left it at 1 and the check below could not tell the two
  // cases apart.
  COMPDATA::InputPrefs.FlowRateType = 0;
  COMPDATA::ApplySystemPropertiesChange();
  EXPECT_EQ(COMPDATA::InputPrefs.FlowRateType, 0);
}

TEST_F(SysPropsChange, VariablePropertiesGiveReservoirsAndBarePipesTheSystemValues) {
  SysPropsData& sp = COMPDATA::SysProps;
  sp.PropertyVariation = 1;
  sp.FluidDensity = 1000.0f;
  sp.FluidDensityUnits = "kg/m3";
  sp.FluidViscosity = 1.2f;
  sp.FluidViscosityUnits = "centipoise";
  CJctReservoir& tank = Tank(1);
  CPipe& bare = Pipe();
  CPipe& own = Pipe();
  own.FluidDensity = 55.0f;
  own.FluidDensityUnits = "lbm/ft3";
  // Index 2 differs from the 1 that the bare pipe receives, so an overwrite would show.
  own.FluidIndex = 2;
  COMPDATA::ApplySystemPropertiesChange();
  EXPECT_FLOAT_EQ(tank.Density, 1000.0f);
  EXPECT_EQ(tank.DensityUnits, "kg/m3");
  EXPECT_FLOAT_EQ(bare.FluidDensity, 1000.0f);
  EXPECT_EQ(bare.FluidDensityUnits, "kg/m3");
  EXPECT_EQ(bare.FluidViscosityUnits, "centipoise");
  EXPECT_EQ(bare.FluidIndex, 1);
  EXPECT_FLOAT_EQ(own.FluidDensity, 55.0f);  // its own value stays
  EXPECT_EQ(own.FluidIndex, 2);

  // Without a system density the reservoirs are not defined.
  sp.FluidDensityUnits = "None";
  // Set to true first so that the false below can come only from the call; the density number is
  // still 1000, and just its unit has changed.
  GLOBAL::JctList[1]->Defined = true;
  COMPDATA::ApplySystemPropertiesChange();
  EXPECT_FALSE(GLOBAL::JctList[1]->Defined);
}

}  // namespace
