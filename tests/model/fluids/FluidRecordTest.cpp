// Record lines of fluids: every kind and version written and read back, damaged lines, copies,
// and the library fluids of the shipped database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "tests/model/fluids/DataSetPoints.h"
#include "tests/support/ProjectFixture.h"

#include "tests/support/MessageCapture.h"

namespace {

using testsupport::Silent;
using testsupport::Quiet;

// Fixture for the record tests. The base set-up runs before the two handlers are installed, so the
// quiet handlers are the ones in force when a test body starts, and a message raised while a
// damaged line is read cannot hold up the run.
class FluidRecord : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COMMON::SetMessageBoxHandler(&Quiet);
    COMMON::SetBeepHandler(&Silent);
  }

  // Reads a line into a new fluid and writes it again.
  static std::string RoundTrip(const std::string& line) {
    CFluid fluid;
    std::string problem;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a refused line the caller still gets the text of a new fluid, so its
    // own comparison fails as well.
    EXPECT_TRUE(fluid.ParseData(line, &problem)) << problem;
    return fluid.BuildData(false, false);
  }
};

// A solid with fits, sizes, a mesh table and both data sets.
std::unique_ptr<CSolids> MakeSolid() {
  auto solid = std::make_unique<CSolids>();
  solid->SolidName = "Sand (Fine)";
  solid->CurveFitTemperatureUnits = "deg. C";
  solid->DensityUnits = "kg/m3";
  // Property 0 is the density. Its two constants form a straight line in deg. C, 2650 - 0.01 T,
  // which gives 2649.8 kg/m3 at 20 deg. C.
  solid->SetNumCurveFitConsts(0, 2);
  solid->SetCurveFitConstant(0, 0, 2650.0f);
  solid->SetCurveFitConstant(0, 1, -0.01f);
  // A new solid writes fit type 1, so 0 here shows that the type itself is carried by the record
  // and not just left at its starting value.
  solid->SpecificHeatCurveFitType = 0;
  solid->Setd50d85Units("mm");
  solid->Setd50(0.18f);
  solid->Setd85(0.3f);
  // The sign selects the meaning: a positive value is the velocity ratio itself, a negative one is
  // a shape factor from which the ratio is looked up. This is shape factor 0.4.
  solid->VoVs = -0.4f;
  solid->MeshType = 1;
  // The table is sized before it is filled. Entries count from 1, and the three percentages add up
  // to 10 + 60.5 + 29.5 = 100.
  solid->SetupMeshData(3);
  solid->SetMeshPct(1, 10.0f);
  solid->SetMeshPct(2, 60.5f);
  solid->SetMeshPct(3, 29.5f);
  solid->MRawDataUsed = 1;
  CRawDataSet m;
  // One Y group, so the point below brings exactly one Y value.
  m.ResetNumYGroups(1);
  AddPoint(m, 1.0f, {0.3f});
  solid->CreateRawDataSet(m);
  return solid;
}

// Gives a fluid one solid and sets overrides for viscosity, solid density, d50 and the M exponent.
// The override values differ from the solid's own data, so a mix-up of the two shows in the tests.
void AddSolids(CFluid& fluid) {
  fluid.NumSolidsAdded = 1;
  fluid.FluidSolidSource = 2;
  // The fluid takes ownership of the solid. This has to come before the pointer to the solid is
  // fetched further down.
  fluid.SetFluidSolid(MakeSolid());
  // Type 1 is a concentration by volume, so 20 Percent stands for a volume fraction of 0.2.
  fluid.SolidConcentrationType = 1;
  fluid.SolidConcentration = 20.0f;
  fluid.SolidConcentrationUnits = "Percent";
  fluid.OverrideViscosity = true;
  fluid.NewViscosity = 3.5f;
  fluid.NewViscosityUnits = "centipoise";
  fluid.OverrideSolidDensity = true;
  fluid.NewSolidDensityValue = 2600.0f;
  fluid.NewSolidDensityUnits = "kg/m3";
  fluid.OverrideD50 = true;
  fluid.NewD50Value = 0.2f;
  fluid.NewD50Units = "mm";
  fluid.OverrideMExponent = true;
  fluid.NewMExponentValue = 1.7f;
  fluid.VsmValue = 2.5f;
  fluid.VsmUnits = "feet/sec";
  fluid.Mu_s = 0.44f;
  fluid.BedCb = 0.6f;
  fluid.BedCbUnits = "Decimal";
  // The overrides reach the solid as reading a line passes them on.
  CSolids* solid = fluid.FluidSolid();
  solid->OverrideDensityFlag = 1;
  solid->OverrideDensityValue = 2600.0f;
  solid->OverrideDensityUnits = "kg/m3";
  solid->OverrideD50Units = "mm";
  solid->OverrideD50 = 1;
  // Replaces the 0.18 mm from MakeSolid by the override value. With 0.18 left in place the first
  // written line would hold 0.18 and the line written after reading 0.2, and the round trip would
  // not compare equal.
  solid->Setd50(0.2f);
  solid->OverrideMExponent = 1;
  solid->MExponent = 1.7f;
}

void AddScaleUp(CFluid& fluid) {
  fluid.RJBScaleDataUsed = true;
  fluid.RJBScaleMaterial = "Steel";
  fluid.RJBScaleSize = "2 inch";
  fluid.RJBScaleMaterialType = "STD";
  // 2.067 inches is 0.17225 ft; the tests check the diameter in feet, so they cover the value and
  // its unit together.
  fluid.SetRJBScaleID(2.067f);
  fluid.SetRJBScaleIDUnits("inches");
  AddPoint(fluid.RJBScaleData(), 1.5f, {2.0f, 3.0f});
  AddPoint(fluid.RJBScaleData(), 3.0f, {4.0f, 5.0f});
}

// Fixes the exact text of a new fluid's record, field by field. A change of a default, of the
// field order or of the number format shows up here first.
TEST_F(FluidRecord, NewCurveFittedFluid) {
  CFluid fluid;
  // A count followed by that many constants: five, each of them zero.
  const std::string zeros5 = "5,0,0,0,0,0";
  std::string expected = "None,1,None,0,None,0,0,0,0,0,None,0,None,0,3,1";
  // A property block is the fit type, the unit, the number of constants and then the constants.
  for (int p = 0; p < 5; ++p) expected += ",0,None," + zeros5;
  expected += ",0,None,None,0,0";      // enthalpy by pressure: no curves
  expected += ",,-99999,0,None";       // file name, reference state
  expected += ",0";                    // no data set
  for (int p = 0; p < 3; ++p) expected += ",0,None," + zeros5;
  expected += ",0,,,0,0";              // density table
  expected += ",5,0,0";                // version, no solids, no scale-up data
  EXPECT_EQ(fluid.BuildData(false, false), expected);
  // The last four characters are \",0,0\", the solids count and the scale-up flag. With both
  // arguments true the line stops at the version number, 5.
  EXPECT_EQ(fluid.BuildData(true, true), expected.substr(0, expected.size() - 4));

  CFluid back;
  ASSERT_TRUE(back.ParseData(expected));
  // The new fluid wrote type 0 and gets -3 back. Its second line would therefore differ from the
  // first, which is why this test checks fields instead of writing the fluid again.
  EXPECT_EQ(back.DensityTableCurveFitType(), -3);
  EXPECT_EQ(back.NumRigidityCoefCurveFitConstants(), 5);
}

TEST_F(FluidRecord, AnEnthalpyTypeOtherThanPressureCurvesReadsBackUnchanged) {
  // The reader always reads the pressure-curve block after the enthalpy units; a fluid read
  // with another enthalpy type must write that block too, or its line cannot be read again.
  CFluid fluid;
  fluid.FluidName = "Brine";
  // The file name and the reference state follow the enthalpy block directly. If writer and reader
  // disagree about that block, these are the first fields to come back wrong.
  fluid.FileName = "brine.dat";
  // Type 0, the pressure curves, is left out here because a new fluid already has it.
  for (std::int16_t type : {1, 2, -1}) {
    SCOPED_TRACE(type);
    fluid.SetEnthalpyCurveFitType(type);
    const std::string line = fluid.BuildData(false, false);
    CFluid back;
    std::string problem;
    ASSERT_TRUE(back.ParseData(line, &problem)) << problem;
    EXPECT_EQ(back.EnthalpyCurveFitType(), type);
    EXPECT_EQ(back.FileName, "brine.dat");
    EXPECT_EQ(back.RefTemp, fluid.RefTemp);
  }
}

// Fills as many optional parts of a curve-fitted record as possible at once, since a part that is
// written or read with the wrong length shifts whatever follows it.
TEST_F(FluidRecord, CurveFittedFluidWithEverythingReadsBackUnchanged) {
  CFluid fluid;
  fluid.FluidName = "Brine";
  fluid.FluidNameAlias = "Brine, 20 %";
  fluid.TemperatureUnits = "deg. F";
  fluid.MaxTemp = 200.0f;
  fluid.MinTemp = 0.1f;
  fluid.MolecularWeight = 18.015f;
  fluid.TC = 705.1f;
  fluid.TcUnits = "deg. F";
  fluid.SetDensityConstant(0, 67.89607f);
  fluid.SetDensityConstant(1, -0.008758374f);
  fluid.SetDensityConstant(2, -4.684394e-05f);
  fluid.DensityUnits = "lbm/ft3";
  // Type 1 takes the property from the equation text instead of from constants.
  fluid.SetViscosityCurveFitType(1);
  fluid.ViscosityEquation = "exp(2.1-0.01*T)";
  fluid.ViscosityUnits = "centipoise";
  // Type 2 takes the property from the raw data set created below, where vapor pressure is the
  // third Y group.
  fluid.SetVaporPressureCurveFitType(2);
  fluid.VaporPressureUnits = "psia";
  // The counts are constants per curve, then curves, while the accessors take the curve first and
  // count from 0. Constant (1, 2) is thus the last of three constants on the last of two curves.
  fluid.SetEnthalpyCounts(3, 2);
  fluid.EnthalpyUnits = "Btu/lbm";
  fluid.Pressure_EnthalpyUnits = "psia";
  fluid.SetEnthalpyConstant(1, 2, 0.125f);
  fluid.SetEnthalpyPressurePoint(1, 100.0f);
  fluid.FileName = "brine.dat";
  fluid.RefTemp = 32.0f;
  fluid.RefEnthalpyUnits = "Btu/lbm";
  CRawDataSet set;
  // Five groups, one for each property the data set can supply; each point below has to bring five
  // Y values.
  set.ResetNumYGroups(5);
  set.XUnits = "deg. F";
  AddPoint(set, 0.0f, {67.9f, 22.0f, 0.014f, 0.77f, 0.21f});
  AddPoint(set, 40.0f, {67.5f, 6.5f, 0.092f, 0.79f, 0.22f});
  fluid.CreateRawDataSet(set);
  fluid.SetBulkModulusConstant(0, 316000.0f);
  fluid.BulkModulusUnits = "psia";
  fluid.SetYieldStressCurveFitType(2);
  // Any explicit type will do except the starting 0, which is read back as -3 and would make the
  // two lines differ.
  fluid.SetDensityTableCurveFitType(1);
  // Two constants on one curve, the same argument order as for the enthalpy.
  fluid.SetDensityTableCounts(2, 1);
  fluid.DensityTableUnits = "lbm/ft3";
  fluid.Pressure_DensityUnits = "psia";
  fluid.SetDensityTableConstant(0, 1, 0.001f);
  fluid.SetDensityTablePressurePoint(0, 500.0f);
  AddSolids(fluid);
  AddScaleUp(fluid);

  const std::string line = fluid.BuildData(false, false);
  // The escape \\x15 ends at the blank. A hex escape takes in as many hex digits as follow it, so
  // a letter from a to f or a digit straight after it would change the character searched for.
  EXPECT_NE(line.find("Brine\x15 20 %"), std::string::npos);  // the alias's comma is encoded
  CFluid back;
  std::string problem;
  ASSERT_TRUE(back.ParseData(line, &problem)) << problem;
  // Equal text proves that writer and reader agree, but not that a field is in the record: one
  // that both leave out would pass. The single fields are checked below for that reason.
  EXPECT_EQ(back.BuildData(false, false), line);
  EXPECT_EQ(back.FluidNameAlias, "Brine, 20 %");
  EXPECT_EQ(back.ViscosityEquation, "exp(2.1-0.01*T)");
  // Compared exactly, so the line has to hold enough digits for the same float to come back, even
  // for a value of this size.
  EXPECT_EQ(back.DensityConstant(2), -4.684394e-05f);
  EXPECT_EQ(back.EnthalpyConstant(1, 2), 0.125f);
  EXPECT_EQ(back.EnthalpyPressurePoint(1), 100.0f);
  EXPECT_EQ(back.DensityTableConstant(0, 1), 0.001f);
  EXPECT_EQ(back.DensityTablePressurePoint(0), 500.0f);
  // Linear interpolation between the data points: 20 lies midway between 0 and 40, and (0.014 +
  // 0.092) / 2 = 0.053.
  EXPECT_FLOAT_EQ(back.GetVaporPressureValue(20.0f), 0.053f);
  ASSERT_NE(back.FluidSolid(), nullptr);
  EXPECT_EQ(back.FluidSolid()->SolidName, "Sand (Fine)");
  EXPECT_EQ(back.FluidSolid()->OverrideD50, 1);
  EXPECT_FLOAT_EQ(back.FluidSolid()->d50(), 0.2f);
  EXPECT_EQ(back.FluidSolid()->MExponent, 1.7f);
  EXPECT_EQ(back.BedCbUnits, "Decimal");
  EXPECT_NEAR(back.RJBScaleIDFeet(), 2.067f / 12.0f, 1e-6);
  EXPECT_EQ(back.RJBScaleData().NumDataPoints(), 2);

  // Comparing a model fluid with its database fluid leaves out solids and scale-up data.
  const std::string bare = fluid.BuildData(true, true);
  // The line ends at the version, so solids and scale-up data are left out altogether rather than
  // written as zeros.
  EXPECT_EQ(bare.substr(bare.size() - 2), ",5");
}

// Covers types 0 and 2 to 5; type 1, the curve-fitted kind, has its own tests. Each fluid is
// written, read into a new fluid and written again, and the two lines must match.
TEST_F(FluidRecord, EveryOtherKindReadsBackUnchanged) {
  CFluid unspecified;
  unspecified.FluidType = 0;
  unspecified.FluidName = "Unspecified";

  CFluid single;
  single.FluidType = 2;
  single.FluidName = "WATER";
  single.FluidNameAlias = "Water, pure";
  single.CPFluid_IR = 62;
  single.CPMixtureNumber = 0;

  CFluid mixture;
  mixture.FluidType = 3;
  mixture.FluidName = "Air, dry";
  mixture.CPMixtureNumber = 2;
  mixture.TemperatureUnits = "deg. K";
  mixture.MaxTemp = 500.0f;
  for (const auto& [name, ir, fraction] : {std::tuple{"NITROGEN", 46, 0.79f}, std::tuple{"OXYGEN", 47, 0.21f}}) {
    mixture.AddMixtureItem();
    // The new item goes to the end of a list that counts from 1, so the current count is also the
    // number of the item just added.
    CCPMixture* item = mixture.CPMixture(mixture.CPNumFluidsInMixture());
    item->FluidName = name;
    item->FluidNameAlias = std::string(name) + ", gas";
    item->Fluid_IR = static_cast<std::int16_t>(ir);
    item->MixtureFraction = fraction;
  }
  AddSolids(mixture);

  CFluid steam;
  steam.FluidType = 4;
  steam.FluidName = "Water (Steam Tables)";
  AddSolids(steam);
  AddScaleUp(steam);

  CFluid bayer;
  bayer.FluidType = 5;
  bayer.FluidName = "Liquor, spent";
  bayer.FluidNameAlias = "Spent liquor";
  bayer.BayerTA = 250.0f;
  bayer.BayerTC = 230.0f;
  bayer.BayerA = 95.5f;
  bayer.BayerTOC = 20.0f;
  AddSolids(bayer);
  // A d85 override has to be set in both places, on the fluid and on its solid, as AddSolids does
  // for d50. AddSolids must have run before, because it supplies the solid changed here.
  bayer.OverrideD85 = true;
  bayer.NewD85Value = 0.4f;
  bayer.FluidSolid()->OverrideD85 = 1;
  bayer.FluidSolid()->Setd85(0.4f);

  const CFluid* fluids[] = {&unspecified, &single, &mixture, &steam, &bayer};
  for (const CFluid* f : fluids) {
    const std::string line = f->BuildData(false, false);
    EXPECT_EQ(RoundTrip(line), line) << line;
  }
  // A single Chempak fluid writes its own item; read back with mixture number 0 it is single.
  EXPECT_EQ(single.BuildData(false, false), "WATER,2,0,0,None,0,1,WATER,Water\x15 pure,62,1,5,0,0");
  CFluid back;
  ASSERT_TRUE(back.ParseData(single.BuildData(false, false)));
  // With mixture number 0 the item in the line goes into the fluid's own alias and component
  // number, and the mixture list stays empty.
  EXPECT_EQ(back.CPNumFluidsInMixture(), 0);
  EXPECT_EQ(back.FluidNameAlias, "Water, pure");
  EXPECT_EQ(back.CPFluid_IR, 62);
  // The same fluid with mixture number 1 is a mixture of one: the item now stays in the list as
  // number 1.
  single.CPMixtureNumber = 1;
  // The same target is read into again and again, so a read also has to replace what the previous
  // one left behind.
  ASSERT_TRUE(back.ParseData(single.BuildData(false, false)));
  ASSERT_EQ(back.CPNumFluidsInMixture(), 1);
  EXPECT_EQ(back.CPMixture(1)->Fluid_IR, 62);
  // The mixture's components.
  ASSERT_TRUE(back.ParseData(mixture.BuildData(false, false)));
  ASSERT_EQ(back.CPNumFluidsInMixture(), 2);
  EXPECT_EQ(back.CPMixture(2)->FluidNameAlias, "OXYGEN, gas");
  EXPECT_EQ(back.CPMixture(2)->MixtureFraction, 0.21f);
}

TEST_F(FluidRecord, CommasInNamesEquationsAndUnitsKeepTheLineWhole) {
  CFluid fluid;
  fluid.FluidName = "Oil, light";
  fluid.SetViscosityCurveFitType(1);
  // The comma inside max() would split the equation into two fields if it were written as it
  // stands.
  fluid.ViscosityEquation = "max(2-0.01*T,0.5)";
  fluid.TemperatureUnits = "deg. F";
  fluid.SetDensityTableCurveFitType(-3);  // a new fluid's 0 is read back as -3
  CFluid steam;
  steam.FluidType = 4;
  steam.FluidName = "Steam, dry";
  steam.FluidNameAlias = "Steam, dry (alias)";
  for (const CFluid* f : {&fluid, &steam}) {
    const std::string line = f->BuildData(false, false);
    CFluid back;
    ASSERT_TRUE(back.ParseData(line)) << line;
    EXPECT_EQ(back.FluidName, f->FluidName);
    EXPECT_EQ(back.FluidNameAlias, f->FluidNameAlias);
    EXPECT_EQ(back.BuildData(false, false), line);
  }
  CFluid back;
  ASSERT_TRUE(back.ParseData(fluid.BuildData(false, false)));
  EXPECT_EQ(back.ViscosityEquation, "max(2-0.01*T,0.5)");
  // Shows that the decoded equation can still be evaluated: 2 - 0.01 x 100 = 1, which is above the
  // lower limit 0.5.
  EXPECT_FLOAT_EQ(back.GetViscosityValue(100.0f, false), 1.0f);
  EXPECT_EQ(back.TemperatureUnits, "deg. F");
}

TEST_F(FluidRecord, LinesOfOlderVersions) {
  // A curve-fitted line that ends after the data-set count.
  CFluid fluid;
  const std::string full = fluid.BuildData(false, false);
  // 17 is the length of the text searched for, so the cut falls right behind the data-set count.
  // The bulk modulus and what follows it are gone. Change the text and the number together.
  const std::string older = full.substr(0, full.find(",,-99999,0,None,0") + 17);
  CFluid back;
  // A value a new fluid does not have, so the check at the end can tell a field left alone from
  // one reset to 0.
  back.NumSolidsAdded = 3;
  ASSERT_TRUE(back.ParseData(older));
  EXPECT_EQ(back.BulkModulusUnits, "None");
  // The blocks missing from the line leave no constants at all, not the five zeros that a new
  // fluid writes.
  EXPECT_EQ(back.NumBulkModulusCurveFitConstants(), 0);
  EXPECT_EQ(back.NumRigidityCoefCurveFitConstants(), 0);
  EXPECT_EQ(back.NumYieldStressCurveFitConstants(), 0);
  EXPECT_EQ(back.DensityTableCurveFitType(), -3);
  EXPECT_EQ(back.NumSolidsAdded, 3);  // no solids part read

  // Bayer liquor: version 1 has no solids; version 2 has them up to the viscosity override;
  // version 3 without its last field has the solid source 2.
  const std::string head = "Liquor,5,Liquor,";
  // The version digit goes between head and tail. The 250 is the first liquor value and the 20 at
  // the end is BayerTOC.
  const std::string tail = ",gram/liter,250,230,95,1,2,20";
  CSolids solid;
  solid.SolidName = "Hydrate";
  // The solid's text carries a version of its own, the field after its name. It stays the same in
  // the lines below while the version of the fluid changes.
  const std::string solidText = solid.BuildSolidsString();
  CFluid bayer;
  ASSERT_TRUE(bayer.ParseData(head + "1" + tail + ",0"));
  EXPECT_EQ(bayer.BayerTOC, 20.0f);
  EXPECT_EQ(bayer.NumSolidsAdded, 0);
  // After the solid come concentration type 2, 10 Percent, and the viscosity override: -1 reads as
  // true and is followed by the value 3 and its unit.
  ASSERT_TRUE(bayer.ParseData(head + "2" + tail + ",1," + solidText + ",2,10,Percent,-1,3,centipoise,0"));
  EXPECT_EQ(bayer.NumSolidsAdded, 1);
  EXPECT_EQ(bayer.FluidSolid()->SolidName, "Hydrate");
  EXPECT_EQ(bayer.NewViscosity, 3.0f);
  EXPECT_FALSE(bayer.OverrideD50);
  // Here the viscosity flag is 0, so no value or unit follows it. The next flag, -1, switches on
  // the d50 override with 0.1, which must reach the solid too.
  ASSERT_TRUE(bayer.ParseData(head + "3" + tail + ",1," + solidText + ",2,10,Percent,0,-1,0.1,0,0"));
  EXPECT_TRUE(bayer.OverrideD50);
  EXPECT_FLOAT_EQ(bayer.FluidSolid()->d50(), 0.1f);
  EXPECT_EQ(bayer.FluidSolidSource, 2);
}

// Reading is all or nothing: a refused line must leave the fluid unchanged and give a reason. The
// same fluid is used for each case, so a change that slips in stays visible in the later ones.
TEST_F(FluidRecord, DamagedLinesLeaveTheFluidAsItWas) {
  CFluid good;
  good.FluidName = "Oil";
  good.SetDensityConstant(0, 55.0f);
  AddSolids(good);
  const std::string line = good.BuildData(false, false);

  // Has the name and density of the good fluid but no solid, so a solid taken over from a
  // half-read line would appear in the comparison.
  CFluid damaged;
  damaged.FluidName = "Oil";
  damaged.SetDensityConstant(0, 55.0f);
  const std::string before = damaged.BuildData(false, false);

  std::string badCount = line;
  // \",5,55,\" is the count of the density constants and the first constant; the count is made
  // unreadable here.
  badCount.replace(badCount.find(",5,55,"), 6, ",x,55,");
  // Announces 900 constants and supplies two, so the reader has to notice the end of the line
  // before it has them.
  std::string longCount = line.substr(0, line.find(",5,55,")) + ",900,55,0";
  std::string badNumber = line;
  badNumber.replace(badNumber.find(",55,"), 4, ",q5,");  // "5q" would read as 5
  // Besides the damaged copies there are lines that are too short, kinds that are unknown or no
  // number, and counts larger than what follows: three constants announced and one given, three
  // mixture items announced and one given.
  const std::string cases[] = {
      "",
      "Oil",
      "Oil,9,Oil",
      "Oil,abc,Oil",
      badCount,
      longCount,
      badNumber,
      line.substr(0, line.find("Sand (Fine)") + 14),  // cut inside the solid's fits
      "Oil,1,Oil,0,deg. F,200,0,0,0,0,None,0,None,0,3,1,0,lbm/ft3,3,1",  // constants missing
      "Oil,2,0,0,None,0,3,A,A,1,0.5",  // mixture items missing
  };
  for (const std::string& bad : cases) {
    std::string problem;
    EXPECT_FALSE(damaged.ParseData(bad, &problem)) << bad;
    EXPECT_FALSE(problem.empty()) << bad;
    EXPECT_EQ(damaged.BuildData(false, false), before) << bad;
  }
}

TEST_F(FluidRecord, EveryCutOfALineReadsOrIsRefusedWithoutHarm) {
  CFluid rich;
  rich.FluidName = "Slurry";
  // Counts, curves, a data set, solids and scale-up data put many parts of variable length into
  // the line, so cuts fall inside each of them.
  rich.SetEnthalpyCounts(2, 2);
  CRawDataSet set;
  set.ResetNumYGroups(5);
  AddPoint(set, 0.0f, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
  rich.CreateRawDataSet(set);
  AddSolids(rich);
  AddScaleUp(rich);
  CFluid mixture;
  mixture.FluidType = 3;
  mixture.AddMixtureItem();
  AddSolids(mixture);
  for (const CFluid* source : {&rich, &mixture}) {
    const std::string line = source->BuildData(false, false);
    // Runs from the empty line to the line without its last character.
    for (std::size_t cut = 0; cut < line.size(); ++cut) {
      CFluid target;
      target.FluidName = "Kept";
      std::string problem;
      // A cut line may well be readable, because records of older versions end earlier. Success is
      // therefore accepted, and only a refusal is checked: name kept, reason given.
      if (!target.ParseData(line.substr(0, cut), &problem)) {
        EXPECT_EQ(target.FluidName, "Kept") << cut;
        EXPECT_FALSE(problem.empty()) << cut;
      }
    }
  }
}

TEST_F(FluidRecord, Copies) {
  CFluid source;
  source.FluidName = "Slurry";
  source.FluidNameAlias = "My slurry";
  source.SetDensityConstant(0, 70.0f);
  source.SetDensityTableCurveFitType(-3);  // a new fluid's 0 is read back as -3
  // The database number and the read-only flag are set to values a new fluid does not have, so the
  // two kinds of copy can be told apart.
  source.DBSourceNum = 2;
  source.ReadOnly = true;
  AddSolids(source);
  AddScaleUp(source);

  CFluid full;
  full.CopyMeFromFluidData(source);
  EXPECT_EQ(full.BuildData(false, false), source.BuildData(false, false));
  EXPECT_EQ(full.DBSourceNum, 0);  // not part of the record
  EXPECT_FALSE(full.ReadOnly);
  source.FluidSolid()->SolidName = "changed";  // the copy owns its own solid
  EXPECT_EQ(full.FluidSolid()->SolidName, "Sand (Fine)");

  CFluid identity;
  // CopyMeFrom works the other way round: it takes the name, the database number, the read-only
  // flag and the scale-up data, and leaves the alias and the density constants as a new fluid has
  // them.
  identity.CopyMeFrom(source);
  EXPECT_EQ(identity.FluidName, "Slurry");
  EXPECT_EQ(identity.FluidNameAlias, "None");
  EXPECT_EQ(identity.DBSourceNum, 2);
  EXPECT_TRUE(identity.ReadOnly);
  EXPECT_EQ(identity.DensityConstant(0), 0.0f);
  EXPECT_NEAR(identity.RJBScaleIDFeet(), 2.067f / 12.0f, 1e-6);
  EXPECT_EQ(identity.RJBScaleData().NumDataPoints(), 2);
}

TEST_F(FluidRecord, SolidsRecord) {
  CSolids fresh;
  // The text starts with a comma because the name is empty; the 2 after it is the version of the
  // solid's record.
  EXPECT_EQ(fresh.BuildSolidsString(), ",2,1,None,1,None,0,1,None,0,1,None,0,None,0,0,1,-1,-1,-1,0,0,-1");
  const auto solid = MakeSolid();
  const std::string text = solid->BuildSolidsString();
  CSolids back;
  // Positions count from 1. Reading moves the position past the record, so after a record that
  // fills the whole text it stands at the length plus 1.
  std::int32_t position = 1;
  ASSERT_TRUE(back.ParseSolidsString(text, position));
  EXPECT_EQ(position, static_cast<std::int32_t>(text.size()) + 1);
  EXPECT_EQ(back.BuildSolidsString(), text);
  // 0.18 mm in metres.
  EXPECT_NEAR(back.d50Meters(), 0.00018f, 1e-9);
  EXPECT_EQ(back.MeshPct(2), 60.5f);
  // A record of version 1 ends after the conductivity fit; the sizes keep their values.
  CSolids older;
  older.Setd50(5.0f);
  // The read above left the position behind its own text, so it has to go back to the first
  // character.
  position = 1;
  ASSERT_TRUE(older.ParseSolidsString("Old,1,1,None,1,kg/m3,1,2000,1,None,0,1,None,0", position));
  EXPECT_EQ(older.SolidName, "Old");
  EXPECT_EQ(older.d50(), 5.0f);
  EXPECT_EQ(older.GetDensityValue(20.0f), 2000.0f);  // one constant: c0 at any temperature
}

// The library fluids of the shipped database, evaluated against their sources.
TEST_F(FluidRecord, LibraryFluidsOfTheStandardDatabase) {
  const std::string path = AppFolders::JoinPath(AppFolders::ProgramFolder(), "Rurevuv7.dat");
  // The standard connections: number 1 is the shipped database in the program folder.
  CUSTOM::ReadDatabaseList();
  ASSERT_NE(COMPDATA::Connection(1), nullptr);
  ASSERT_NE(COMPDATA::Connection(1)->FileName.find("Rurevuv7.dat"), std::string::npos);
  // x is a temperature in the fluid's own unit, deg. F for the glycol and kelvin for the oil.
  // Expected values are in the units that fluid uses for the property.
  struct Check { float x; int property; float expected; float tolerance; };
  constexpr float kBtuPerKJ = 0.2388459f;     // kJ/kg-K -> Btu/lbm-R
  constexpr float kBtuHrFtPerW = 0.5777893f;  // W/m-K -> Btu/hr-ft-R
  const struct {
    const char* name;
    std::vector<Check> checks;
  } fluids[] = {
      {"Ethylene Glycol 50% (by volume)",
       {{40, CFluid::kDensity, 67.47f, 0.02f},                  // ASHRAE table, 50 % by volume
        {150, CFluid::kDensity, 65.53f, 0.02f},
        // Viscosity, centipoise: Melinder (2010), the tabulated values at 51 and 56 % by mass
        // interpolated in ln(mu) to 52.7 %, the mass fraction of 50 % by volume; within 2 %.
        {45, CFluid::kViscosity, 6.529f, 0.13f},                 // 7.2 deg. C
        {68, CFluid::kViscosity, 4.123f, 0.082f},                // 20 deg. C
        {86, CFluid::kViscosity, 3.037f, 0.061f},                // 30 deg. C
        {104, CFluid::kViscosity, 2.319f, 0.046f},               // 40 deg. C
        {40, CFluid::kVaporPressure, 0.756f * 0.12173f, 1e-5f},  // Raoult's law on IF97 water
        // Below freezing the solution is liquid: water's pressure over supercooled liquid
        // (Murphy & Koop 2005), not over ice, which lies 16 % lower at 0 F.
        {0, CFluid::kVaporPressure, 0.756f * 0.022004f, 2e-5f},
        {20, CFluid::kVaporPressure, 0.756f * 0.053868f, 3e-5f},
        {32, CFluid::kSpecificHeat, 3.28f * kBtuPerKJ, 0.01f},   // 0 deg. C
        {212, CFluid::kSpecificHeat, 3.67f * kBtuPerKJ, 0.01f},  // 100 deg. C
        {68, CFluid::kThermalConductivity, 0.389f * kBtuHrFtPerW, 0.003f}}},
      {"Engine Oil (unused)",
       {{300, CFluid::kDensity, 884.1f, 1.5f},                   // Incropera & DeWitt A.5
        {300, CFluid::kViscosity, 486.0f, 1e-3f},                // 0.486 Pa-s
        {305, CFluid::kViscosity, 369.5f, 1e-3f},
        {350, CFluid::kSpecificHeat, 2.118f, 0.01f},
        {400, CFluid::kThermalConductivity, 0.134f, 0.002f},
        {350, CFluid::kVaporPressure, 0.0f, 0.0f}}},
  };
  for (const auto& entry : fluids) {
    CFluid fluid;
    fluid.FluidName = entry.name;
    fluid.DBSourceNum = 1;
    // Starts at a value that means neither found (0) nor not found (1), so the check below proves
    // that the call has set it.
    std::int16_t errFlag = -1;
    fluid.SetUpCustomData(errFlag);
    ASSERT_EQ(errFlag, 0) << entry.name;
    EXPECT_EQ(fluid.FluidType, 1);
    EXPECT_EQ(fluid.FluidNameAlias, entry.name);
    for (const Check& c : entry.checks) {
      float value = 0.0f;
      switch (c.property) {
        case CFluid::kDensity: value = fluid.GetDensityValue(c.x, false); break;
        case CFluid::kViscosity: value = fluid.GetViscosityValue(c.x, false); break;
        case CFluid::kVaporPressure: value = fluid.GetVaporPressureValue(c.x); break;
        case CFluid::kSpecificHeat: value = fluid.GetSpecificHeatValue(c.x, false); break;
        // Thermal conductivity is the default branch. A check for a further property needs a case
        // of its own, or it would be compared with the conductivity.
        default: value = fluid.GetThermalConductivityValue(c.x, false); break;
      }
      EXPECT_NEAR(value, c.expected, c.tolerance) << entry.name << " property " << c.property << " at " << c.x;
    }
    // The line we write reads back unchanged.
    const std::string line = fluid.BuildData(false, false);
    EXPECT_EQ(RoundTrip(line), line);
  }
  // Names are matched exactly: another case is not found.
  CFluid other;
  // Differs from the library name only in the two capital letters.
  other.FluidName = "ethylene glycol 50% (by volume)";
  other.DBSourceNum = 1;
  std::int16_t errFlag = -1;
  other.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 1);
}

}  // namespace
