// The solid of a slurry: constants and units by property, particle sizes and their overrides,
// property values from the fits, mesh data, data sets and copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "tests/model/fluids/DataSetPoints.h"

#include "tests/support/MessageCapture.h"

namespace {

using testsupport::Quiet;

class Solids : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    COMMON::SetMessageBoxHandler(&Quiet);
  }
  void TearDown() override { COMMON::SetMessageBoxHandler(nullptr); }
};

TEST_F(Solids, ConstantsAndUnitsByProperty) {
  CSolids solid;
  solid.SetNumDensityCurveFitConstants(3);
  solid.SetDensityConstant(0, 2650.0f);
  solid.SetDensityConstant(2, 0.5f);
  solid.SetDensityConstant(3, 9.0f);  // outside: ignored
  EXPECT_EQ(solid.NumCurveFitConsts(0), 3);
  EXPECT_EQ(solid.CurveFitConstant(0, 2), 0.5f);
  EXPECT_EQ(solid.DensityConstant(3), 0.0f);
  EXPECT_EQ(solid.DensityConstant(-1), 0.0f);
  // A resize keeps the constants; n <= 0 gives no constants.
  solid.SetNumDensityCurveFitConstants(5);
  EXPECT_EQ(solid.DensityConstant(0), 2650.0f);
  solid.SetNumDensityCurveFitConstants(-2);
  EXPECT_EQ(solid.NumDensityCurveFitConstants(), 0);

  solid.SetNumThermalConductivityCurveFitConstants(1);
  solid.SetThermalConductivityConstant(0, 3.1f);
  EXPECT_EQ(solid.CurveFitConstant(2, 0), 3.1f);
  solid.SetCurveFitConstant(1, 0, 7.0f);  // no specific-heat constants: ignored
  EXPECT_EQ(solid.SpecificHeatConstant(0), 0.0f);

  solid.SetCurveFitType(1, 4);
  solid.SetPropertyUnits(2, "W/m-K");
  solid.SetPropertyUnits(3, "kg/m3");  // another type: ignored
  EXPECT_EQ(solid.SpecificHeatCurveFitType, 4);
  EXPECT_EQ(solid.CurveFitType(1), 4);
  EXPECT_EQ(solid.ThermalConductivityUnits, "W/m-K");
  EXPECT_EQ(solid.PropertyUnits(0), "None");
  EXPECT_EQ(solid.CurveFitType(3), 0);
  EXPECT_EQ(solid.PropertyUnits(-1), "");
  EXPECT_EQ(solid.NumCurveFitConsts(3), 0);
  EXPECT_EQ(solid.CurveFitConstant(5, 0), 0.0f);
}

TEST_F(Solids, PropertyIndices) {
  const int columns[7] = {1, 2, 3, 0, 0, 0, 0};
  const int families[7] = {8, 16, 15, 0, 0, -1, 0};
  for (int p = 0; p < 7; ++p) {
    EXPECT_EQ(CSolids::InterpolatedColumn(p), columns[p]) << p;
    EXPECT_EQ(CSolids::PhysicalPropertyIsUsed(p), p <= 5) << p;
    EXPECT_EQ(CSolids::PhysicalPropertyIsPolynomial(p), p <= 2) << p;
    EXPECT_EQ(CSolids::PhysicalPropertyUnitFamily(p), families[p]) << p;
  }
  EXPECT_EQ(CSolids::InterpolatedColumn(-1), 0);
  EXPECT_FALSE(CSolids::PhysicalPropertyIsUsed(-1));
}

TEST_F(Solids, ParticleSizesInTheirUnitAndInMeters) {
  CSolids solid;
  solid.Setd50(0.3f);  // no unit: meters are the value itself
  EXPECT_EQ(solid.d50Meters(), 0.3f);
  solid.Setd50d85Units("mm");
  EXPECT_NEAR(solid.d50Meters(), 0.0003f, 1e-9f);
  solid.Setd85(2.0f);
  EXPECT_NEAR(solid.d85Meters(), 0.002f, 1e-8f);
  solid.Setd50d85Units("inches");
  EXPECT_NEAR(solid.d85Meters(), 0.0508f, 1e-7f);

  // An override unit converts a written size into the size unit.
  CSolids over;
  over.Setd50d85Units("mm");
  over.OverrideD50 = 1;
  over.OverrideD50Units = "inches";
  over.Setd50(0.1f);
  EXPECT_NEAR(over.d50(), 2.54f, 1e-5f);
  EXPECT_NEAR(over.d50Meters(), 0.00254f, 1e-8f);
  // Without a size unit the override unit is not applied.
  CSolids bare;
  bare.OverrideD85 = 1;
  bare.OverrideD85Units = "inches";
  bare.Setd85(0.1f);
  EXPECT_EQ(bare.d85(), 0.1f);
}

TEST_F(Solids, PropertyValuesFromTheFits) {
  CSolids solid;
  solid.DensityUnits = "kg/m3";
  solid.SetNumDensityCurveFitConstants(2);
  solid.SetDensityConstant(0, 2700.0f);
  solid.SetDensityConstant(1, -1.0f);
  solid.SetNumSpecificHeatCurveFitConstants(3);
  solid.SetSpecificHeatConstant(0, 0.7f);
  solid.SetSpecificHeatConstant(1, 0.001f);
  solid.SetSpecificHeatConstant(2, 1e-6f);
  // With no fit temperature unit every value is the first constant.
  EXPECT_EQ(solid.GetDensityValue(100.0f), 2700.0f);
  EXPECT_EQ(solid.GetSpecificHeatValue(100.0f), 0.7f);
  // A density fit in deg. F takes a temperature in deg. C: 100 deg. C is 212 deg. F.
  solid.CurveFitTemperatureUnits = "deg. F";
  EXPECT_NEAR(solid.GetDensityValue(100.0f), 2488.0f, 1e-2f);
  // Specific heat and conductivity take the temperature in the fit unit itself.
  EXPECT_NEAR(solid.GetSpecificHeatValue(100.0f), 0.7f + 0.1f + 0.01f, 1e-6f);
  EXPECT_EQ(solid.GetThermalConductivityValue(100.0f), 0.0f);  // no constants
  // A fit type other than 1 gives 0.
  solid.DensityCurveFitType = 2;
  EXPECT_EQ(solid.GetDensityValue(100.0f), 0.0f);
  // The fixed density replaces the fit, converted to the density unit.
  solid.OverrideDensityFlag = 1;
  solid.OverrideDensityValue = 2.5f;
  solid.OverrideDensityUnits = "gram/cm3";
  EXPECT_NEAR(solid.GetDensityValue(100.0f), 2500.0f, 0.05f);
  solid.OverrideDensityUnits = "None";
  EXPECT_EQ(solid.GetDensityValue(100.0f), 0.0f);
}

TEST_F(Solids, MeshAndDataSets) {
  CSolids solid;
  solid.SetupMeshData(2);
  solid.SetMeshPct(1, 40.0f);
  solid.SetMeshPct(2, 60.0f);
  solid.SetMeshPct(3, 1.0f);
  EXPECT_EQ(solid.NumMeshPoints, 2);
  EXPECT_EQ(solid.MeshPct(2), 60.0f);
  EXPECT_EQ(solid.MeshPct(0), 0.0f);
  EXPECT_EQ(solid.MeshPct(3), 0.0f);
  solid.SetupMeshData(0);
  EXPECT_EQ(solid.MeshPct(1), 0.0f);

  EXPECT_FALSE(solid.HasMRawData());
  EXPECT_EQ(solid.MRawData().NumDataPoints(), 0);  // created empty on reading
  EXPECT_TRUE(solid.HasMRawData());
  solid.MRawDataUsed = 1;
  solid.ClearMRawData();
  EXPECT_EQ(solid.MRawDataUsed, 0);
  EXPECT_FALSE(solid.HasMRawData());

  CRawDataSet set;
  AddPoint(set, 20.0f, {2650.0f});
  solid.CreateRawDataSet(set);
  ASSERT_EQ(solid.NumRawDataSets(), 1);
  EXPECT_NE(solid.RawDataSet(), &set);
  EXPECT_EQ(solid.RawDataSet()->NumDataPoints(), 1);
  solid.DestroyRawDataSet();
  EXPECT_EQ(solid.NumRawDataSets(), 0);
  solid.SetRawDataSet(std::make_unique<CRawDataSet>());
  EXPECT_EQ(solid.NumRawDataSets(), 1);
}

TEST_F(Solids, RecordWithMeshAndMDataRoundTrips) {
  CSolids solid;
  solid.SolidName = "Coal";
  solid.Setd50d85Units("microns");
  solid.Setd50(150.0f);
  solid.Setd85(400.0f);
  solid.BETA = 0.25f;
  solid.MeshType = 1;
  solid.SetupMeshData(2);
  solid.SetMeshPct(1, 35.0f);
  solid.SetMeshPct(2, 65.0f);
  solid.MExponent = 1.7f;
  solid.MRawDataUsed = 1;
  AddPoint(solid.MRawData(), 1.0f, {0.5f});
  AddPoint(solid.MRawData(), 2.0f, {0.8f});
  solid.Param5 = 3.0f;
  const std::string text = solid.BuildSolidsString();
  CSolids back;
  std::int32_t position = 1;
  ASSERT_TRUE(back.ParseSolidsString(text + ",next", position));
  EXPECT_EQ(position, static_cast<std::int32_t>(text.size()) + 2);
  EXPECT_EQ(back.BuildSolidsString(), text);
  EXPECT_EQ(back.MRawDataUsed, 1);
  EXPECT_EQ(back.MRawData().NumDataPoints(), 2);
  EXPECT_EQ(back.BETA, 0.25f);
  EXPECT_EQ(back.Param5, 3.0f);
  EXPECT_NEAR(back.d85Meters(), 0.0004f, 1e-9f);
}

TEST_F(Solids, DamagedRecordsAreReported) {
  const std::string bad[] = {
      "",                                               // nothing
      "Sand,2,1,None,1,kg/m3,x,None",                   // a count that is no number
      "Sand,2,1,None,1,kg/m3,3,2650",                   // constants missing
      "Sand,2,1,None,1,kg/m3,1,abc,1,None,0,1,None,0",  // a constant that is no number
  };
  for (const std::string& text : bad) {
    CSolids solid;
    std::int32_t position = 1;
    std::string problem;
    EXPECT_FALSE(solid.ParseSolidsString(text, position, &problem)) << text;
    EXPECT_FALSE(problem.empty()) << text;
  }
  // A fluid line with a damaged solid names the reason.
  CFluid fluid;
  std::string problem;
  EXPECT_FALSE(fluid.ParseData("Water,4,Water,5,1,1,Sand,2,1,None,1,kg/m3,1,abc", &problem));
  EXPECT_NE(problem.find("the solid of the fluid cannot be read (a number was expected"), std::string::npos)
      << problem;
}

TEST_F(Solids, CopiesCarryTheRecordButNotTheOverrides) {
  CSolids source;
  source.SolidName = "Ore";
  source.Setd50d85Units("mm");
  source.Setd50(1.5f);
  source.VoVs = -0.3f;
  source.Param4 = 9.0f;
  source.OverrideD50 = 1;
  source.OverrideDensityFlag = 1;
  CSolids copy;
  copy.CopyMeFrom(source);
  EXPECT_EQ(copy.BuildSolidsString(), source.BuildSolidsString());
  EXPECT_EQ(copy.d50(), 1.5f);
  EXPECT_EQ(copy.Param4, -1.0f);
  EXPECT_EQ(copy.OverrideD50, 0);
  EXPECT_EQ(copy.OverrideDensityFlag, 0);
}

}  // namespace
