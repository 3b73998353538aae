// The converter's unit table (families, their order and defaults, the units in use for the
// target, the units-in-use lines), the preference section converters, and the records of its
// additional-loss items and data sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "convert/CAddLoss.h"
#include "convert/CFluid.h"
#include "convert/CHTResistance.h"
#include "convert/CPumpConfiguration.h"
#include "convert/CRawDataSet.h"
#include "convert/CUnitFamily.h"
#include "convert/CViscosityModel.h"
#include "convert/Convert.h"
#include "convert/ConvertSettings.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"
#include "convert/Units.h"

namespace fs = std::filesystem;

namespace {

// Unit positions run from 1 to NumUnits(). The pointer is used without a test, so the loop must
// keep to that range: UnitType gives null for 0 and for a position past the end.
std::vector<std::string> Names(const cvt::CUnitFamily& f) {
  std::vector<std::string> names;
  for (int i = 1; i <= f.NumUnits(); ++i) names.push_back(f.UnitType(i)->Name);
  return names;
}

TEST(ConverterUnitFamily, UnitsStayInNameOrderAndDefaultsFollowTheirUnit) {
  cvt::CUnitFamily f;
  EXPECT_EQ(f.DefaultUnits(1), "None");
  // The names go in out of order on purpose. The family sorts them as they arrive, to cm, feet,
  // inches, km, meters, so a position is not a lasting handle on a unit.
  for (const char* n : {"feet", "cm", "inches", "km", "meters"}) f.AddUnitType(n, 1, 1, n, 0);
  f.SetDefaultUnitType("km", 2);
  // The default set under -1 is read back through DefaultUnits(0) below.
  f.SetDefaultUnitType("feet", -1);
  // Names that differ in case are different units here. "FEET" lands at position 3, right after
  // "feet", and pushes km from position 4 to 5; default slot 2 must move with km or it would name
  // inches.
  f.AddUnitType("FEET", 1, 1, "", 0);
  EXPECT_EQ(Names(f), (std::vector<std::string>{"cm", "feet", "FEET", "inches", "km", "meters"}));
  EXPECT_EQ(f.NewUnitTypeIndex(), 3);
  EXPECT_EQ(f.DefaultUnits(2), "km");
  EXPECT_EQ(f.DefaultUnits(0), "feet");
  f.AddUnitType("feet", 2, 0, "", 0);  // the same name: nothing changes
  EXPECT_EQ(f.NewUnitTypeIndex(), 3);
  EXPECT_EQ(f.NumUnits(), 6);
  // An unknown name is ignored, so slot 2 keeps the default it had.
  f.SetDefaultUnitType("yards", 2);
  EXPECT_EQ(f.DefaultUnits(2), "km");
  // With km at position 5 removed, meters moves from 6 to 5, and slot 2, still holding 5, now
  // names meters.
  f.DeleteUnitType("km");  // the slot keeps its number and names the next unit
  EXPECT_EQ(f.DefaultUnits(2), "meters");
  EXPECT_EQ(f.UnitType(0), nullptr);
  EXPECT_EQ(f.UnitType(7), nullptr);
}

// The converters take their input, output and target from globals, not from arguments. Tests of
// this fixture therefore set TargetFormat where it matters, rebuild the unit table from it, and
// run a converter through Convert, which swaps real files in and out of InFile and OutFile.
class ConverterUnits : public ::testing::Test {
 protected:
  // TargetFormat and the two files are global, so they are put back even after a failed test. The
  // unit table is not reset here; a test that needs it has to call InitUnitFamilies itself, after
  // setting the target.
  void TearDown() override {
    cvt::TargetFormat = 0;
    cvt::InFile.Close();
    cvt::OutFile.Close();
  }
  // Runs a preference converter over the text and returns what it wrote.
  template <class F>
  std::string Convert(const std::string& text, F convert, std::int16_t& result) {
    // RUREVUV_HOME must be set to an existing writable directory before the tests run, since both
    // files are made there. Each call overwrites the files of the call before.
    const fs::path dir = fs::path(std::getenv("RUREVUV_HOME"));
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before InFile opens it. Binary mode keeps the \r\n pairs exactly as the test spells
    // them.
    std::ofstream(dir / "in.txt", std::ios::binary) << text;
    EXPECT_TRUE(cvt::InFile.Open((dir / "in.txt").string()));
    EXPECT_TRUE(cvt::OutFile.Open((dir / "out.txt").string()));
    result = convert();
    cvt::InFile.Close();
    // The output has to be closed before it is read back, or text still held in its buffer could
    // be missing from the result.
    cvt::OutFile.Close();
    std::ifstream in(dir / "out.txt", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

TEST_F(ConverterUnits, TheTableDependsOnTheTargetProduct) {
  // The target must be set before InitUnitFamilies, because the defaults and the units in use are
  // chosen from it while the table is built.
  cvt::TargetFormat = 12;  // a Ravot target
  cvt::Units::InitUnitFamilies();
  EXPECT_EQ(cvt::Units::GetFamilyDefaultUnits(4, 1), "ft3/sec");
  EXPECT_TRUE(cvt::Units::IsUsedUnitInFamily(5, "scfm"));
  EXPECT_EQ(cvt::Units::GetUnitIndex(4, "barrels/day"), 0);
  cvt::TargetFormat = 31;
  // A second call replaces the table built for the first target: the default of family 4 changes
  // from ft3/sec to gal/min, and scfm drops out of use in family 5.
  cvt::Units::InitUnitFamilies();
  EXPECT_EQ(cvt::Units::GetFamilyDefaultUnits(4, 1), "gal/min");
  EXPECT_FALSE(cvt::Units::IsUsedUnitInFamily(5, "scfm"));
  EXPECT_EQ(cvt::Units::UnitFamilies[5].NumUnits(), 46);
  // A lookup by name ignores case, unlike AddUnitType, which keeps "feet" and "FEET" apart. A name
  // the family lacks gives -1.
  EXPECT_GT(cvt::Units::GetUnitIndex(0, "FEET"), 0);
  EXPECT_EQ(cvt::Units::GetUnitIndex(0, "yards"), -1);
  cvt::Units::HideAllUnits(0);
  EXPECT_FALSE(cvt::Units::IsUsedUnitInFamily(0, "feet"));  // hidden is not in use for a lookup
  // The conversion factors do not depend on the units in use: family 0 has just been hidden, and
  // its factors are still found.
  EXPECT_FLOAT_EQ(cvt::Units::FeetToLengthFactor("inches"), 12.000001f);
  // Case and surrounding spaces are ignored. The area factor below is the square of this one,
  // 3.28084 * 3.28084 = 10.7639.
  EXPECT_FLOAT_EQ(cvt::Units::LengthToFeetFactor(" Meters "), 3.28084f);
  EXPECT_FLOAT_EQ(cvt::Units::AreaToSqFeetFactor("meters2"), 10.763911f);
  // An unknown unit gives a factor of 1, so the value passes through unchanged and no error is
  // raised.
  EXPECT_FLOAT_EQ(cvt::Units::LengthToFeetFactor("furlongs"), 1.0f);
}

TEST_F(ConverterUnits, UnitSectionsListTheUnitsOfTheSystemAndTheSourceLines) {
  cvt::TargetFormat = 31;
  cvt::Units::InitUnitFamilies();
  std::int16_t result = 0;
  const std::string out = Convert(
      "[UNIT PREFERENCES]\r\nUnit System= 1\r\nPreferred Units= inches\r\nVolumetric Flow Rate Units=,gal/min\r\n"
      "Length Units=*cm,FEET,bogus,meters\r\n",
      [] { return cvt::Convert::ConvertUnitPreferences(); }, result);
  EXPECT_EQ(result, 0);
  // rfind with start 0 tests for a prefix. The input names one preferred unit, inches, and the
  // output goes on with feet2, feet3 and so on: the families without an entry take the unit of the
  // chosen system.
  EXPECT_EQ(out.rfind("\r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\nPreferred Units= inches,feet2,feet3,feet/sec,gal/min,", 0),
            0u)
      << out;
  // "meters" is shown by its line; an unknown entry is dropped; a list that begins with the
  // separator leaves its family as the unit system set it.
  EXPECT_NE(out.find("Length Units=*cm,feet,inches,*km,meters,microinches,miles,*mm \r\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Volumetric Flow Rate Units=acre-ft/day,"), std::string::npos);
  // Without its section the converter returns -1 and writes nothing, not even the header, so the
  // header may go out only after the section has been found.
  EXPECT_EQ(Convert("[OTHER]\r\n", [] { return cvt::Convert::ConvertUnitPreferences(); }, result), "");
  EXPECT_EQ(result, -1);
}

TEST_F(ConverterUnits, OutputAndVisualPreferencesRenumberTheirParameters) {
  cvt::TargetFormat = 4;
  std::int16_t result = 0;
  std::string out = Convert(
      "[OUTPUT PREFERENCES]\r\nPipe Data Order= 2,12,70\r\nPipe Data Units= a,b\r\nJunction Data Order= 1\r\n"
      "Junction Data Units= psia\r\n",
      [] { return cvt::Convert::ConvertOutputPreferences(false); }, result);
  EXPECT_EQ(result, 0);
  // Old 2 -> 4 with unit "b"; old 12 -> 74 beyond the units: "None"; old 70 has no new id.
  EXPECT_EQ(out, "\r\n[OUTPUT PREFERENCES]\r\nPipe Data Order=  4 , 74 \r\nPipe Data Units= b,None\r\n"
                 "Junction Data Order=  7 \r\nJunction Data Units= psia\r\n");
  out = Convert("[OUTPUT PREFERENCES]\r\nPipe Data Order= 101\r\nPipe Data Units= a\r\n",
                [] { return cvt::Convert::ConvertOutputPreferences(false); }, result);
  EXPECT_EQ(result, -1);  // an id beyond the map

  out = Convert(
      "[VISUAL PREFERENCES]\r\nVRPipeInput=0,1\r\nVRColorMapParam1=1,feet\r\nVRColorMapAbsolute1=0\r\n"
      "VRColorMapValue1=1,2,3,4\r\nVRColorMapOperation1=0,0,0,0\r\nVRColorMapColor1=255,65280,-1,0\r\n\r\nAfter\r\n",
      [] { return cvt::Convert::ConvertVisualPreferences(); }, result);
  EXPECT_EQ(result, 0);
  // The colour list ends at -1, so two of its four entries count, and the values and operations
  // are cut to the same two. That count, VRNumColorMaps1, stands before the lines it is derived
  // from, so the block has to be read through before it is written. The empty line ends the
  // section, and "After" is not copied.
  EXPECT_EQ(out,
            "\r\n[VISUAL PREFERENCES]\r\nVRInputFilter = 1\r\nVRPipeInput=1,4\r\nVRNumColorMaps1=2\r\n"
            "VRColorMapParam1=3, feet\r\nVRColorMapAbsolute1=0\r\nVRColorMapValue1=1,2\r\nVRColorMapOperation1=0,0\r\n"
            "VRColorMapColor1=255,65280\r\n");
  Convert("[VISUAL PREFERENCES]\r\nVRNumDigits=2", [] { return cvt::Convert::ConvertVisualPreferences(); }, result);
  EXPECT_EQ(result, -1);  // the input ends before the section's empty line
}

TEST_F(ConverterUnits, DatabaseConnectionsListTheSectionsInUse) {
  std::int16_t result = 0;
  std::string out = Convert("[Database Connections]\r\nNumber= 2\r\nDB1= 000000000000000  /data/a.dat \r\nplain line\r\n\r\nafter\r\n",
                            [] { return cvt::ConvertSettings::ConvertDatabaseConnections(); }, result);
  EXPECT_EQ(result, 0);
  // The text after DB1= begins with 15 one-digit flags, and the rest, trimmed, is the file name.
  // With no flag set, the count 0 is followed directly by the name. Lines that are not entries are
  // copied as they are.
  EXPECT_EQ(out, "\r\n[DATABASE CONNECTIONS]\r\nNumber= 2\r\nDB1=0,/data/a.dat,1,2,None\r\nplain line\r\n");
  // Entries that run to the end of the file are written, and the section counts as failed.
  out = Convert("[Database Connections]\r\nNumber= 1\r\nDB1= 000000000000001x.dat\r\n",
                [] { return cvt::ConvertSettings::ConvertDatabaseConnections(); }, result);
  EXPECT_EQ(result, -1);
  // The one set flag is the fifteenth, so the entry gives the count 1, then the pair 15,1, then
  // the name that followed the flags without a space.
  EXPECT_NE(out.find("DB1=1,15,1,x.dat,1,2,None\r\n"), std::string::npos) << out;
  Convert("[Database Connections]\r\nNumber= 1\r\nDB1= 0a0\r\n\r\n",
          [] { return cvt::ConvertSettings::ConvertDatabaseConnections(); }, result);
  EXPECT_EQ(result, -1);  // a flag that is not a digit
}

TEST(ConverterRecords, AdditionalLossItemsWriteAndReadTheirRecords) {
  cvt::CAddLoss fresh;
  // With loss model 0 the record stops at the model type. With model 1, as below, the loss value
  // follows it.
  EXPECT_EQ(fresh.BuildData(), "1,-1,0,0,,,0,0,,,0");
  cvt::CAddLoss item;
  item.ID = 102034;
  item.Category = 1;
  item.AddLossType = "Bend";
  item.AddLossSubType = "r/D=2";
  item.Name = "Bend, long";
  item.LossModelType = 1;
  item.LossValue = 0.5f;
  const std::string line = item.BuildData();
  // A comma inside a text would split the record, so it is written as the character \x15 and
  // turned back into a comma by ParseData.
  EXPECT_EQ(line, "1,102034,0,1,Bend,r/D=2,0,0,Bend\x15 long,,1,0.5");
  cvt::CAddLoss back;
  // Positions count characters from 1. The variable is set back to 1 before each new line is
  // parsed.
  std::int32_t position = 1;
  back.ParseData(line, position);
  EXPECT_EQ(back.Name, "Bend, long");
  // The record has no field for R_D; the reader takes the 2 out of the subtype text "r/D=2".
  EXPECT_FLOAT_EQ(back.R_D, 2.0f);
  EXPECT_FLOAT_EQ(back.LossValue, 0.5f);
  EXPECT_EQ(back.CompareLossData(item), 0);
  back.Reference = "other";
  // The comparison gives 0 for equal and 1 for different, and it leaves the reference text out.
  EXPECT_EQ(back.CompareLossData(item), 0);
  back.LossValue = 0.6f;
  EXPECT_EQ(back.CompareLossData(item), 1);

  cvt::CAddLoss dynamic;
  position = 1;
  dynamic.ParseData("1,5,0,2,Elbow,,0,0,n,,3", position);
  EXPECT_TRUE(dynamic.IsDynamicK);
  EXPECT_EQ(dynamic.AddLossSubType, "Elbow");  // an empty text field repeats the one before

  cvt::CAddLoss curve;
  curve.LossModelType = -4;
  // Loss model -4 keeps its curve in a separate data set, which has to be created before units or
  // points are given to it.
  curve.AddLossRawData = std::make_shared<cvt::CRawDataSet>();
  curve.AddLossRawData->XUnits = "gal/min";
  curve.AddLossRawData->SetYUnits(1, "feet");
  curve.AddLossRawData->AddXYData(0, 100, 1, 0);
  curve.AddLossRawData->AddXYData(50, 80, 1, 0);
  const std::string curveLine = curve.BuildData();
  // After the model type come the number of Y groups, the number of points, the X units, the Y
  // units, and then X and Y point by point: 0,100 and 50,80.
  EXPECT_EQ(curveLine, "1,-1,0,0,,,0,0,,,-4,1,2,gal/min,feet,0,100,50,80");
  cvt::CAddLoss curveBack;
  position = 1;
  curveBack.ParseData(curveLine, position);
  ASSERT_TRUE(curveBack.AddLossRawData);
  EXPECT_FALSE(curveBack.AddLossRawData->HasDataChanged(*curve.AddLossRawData));
}

TEST(ConverterRecords, DataSetsKeepWhatAShortTextHolds) {
  cvt::CRawDataSet set;
  std::int32_t position = 1;
  // The text states 2 Y groups and 3 points. Point 1 takes 1,2,3 and point 2 takes 4,5, with its
  // missing second group left at 0. Nothing remains for point 3, so it is not made.
  set.ParseDataSetData("Key,2,3,gal/min,feet,percent,1,2,3,4,5", position, true);
  EXPECT_EQ(set.RefKey, "Key");
  ASSERT_EQ(set.NumDataPoints(), 2);  // the second point lost its second group only
  EXPECT_FLOAT_EQ(set.YValue(2, 1), 5.0f);
  EXPECT_FLOAT_EQ(set.YValue(2, 2), 0.0f);
  // YValue takes the point first and then the group; a group past the last one reads as 0.
  EXPECT_FLOAT_EQ(set.YValue(1, 3), 0.0f);
  EXPECT_EQ(set.AddRefObj(4, 1), 1);
  EXPECT_EQ(set.AddRefObj(5, 2), 0);
  EXPECT_EQ(set.AddRefObj(4, 1), 1);
  set.MarkYDataEmpty(1);
  // An emptied value is held as the marker -9e29, so code that uses Y values must test for it
  // before calculating.
  EXPECT_FLOAT_EQ(set.YValue(1, 1), -9e29f);
  cvt::CRawDataSet keyed;
  keyed.RefKey = "Mine";
  position = 1;
  // A key that is already set wins over the one in the text, but the text's key field is still
  // passed over, so the counts after it are read from the right place.
  keyed.ParseDataSetData("Other,1,0,x,y", position, true);
  EXPECT_EQ(keyed.RefKey, "Mine");
  EXPECT_EQ(keyed.BuildDataSetData(true), "Mine,1,0,x,y");
  // A count beyond the text cannot make the set allocate what the text does not hold.
  cvt::CRawDataSet hostile;
  position = 1;
  hostile.ParseDataSetData("K,30000,30000,x", position, true);
  EXPECT_EQ(hostile.NumDataPoints(), 0);
}

TEST(ConverterRecords, PumpViscosityAndResistanceRecordsReadBackWhatTheyWrite) {
  cvt::CPumpConfiguration pump;
  EXPECT_EQ(pump.BuildData(), ",Default,-1,-1,None,-1,1,5,0,0,0,0,0,None,1,5,0,0,0,0,0,1.7,-9999,1,5,0,0,0,0,0,0,0,None");
  EXPECT_FALSE(pump.NPSHDataExists());
  pump.ConfigName = "Day, night";
  pump.SetNPSHCurveFitConstant(2, 4.5f);
  pump.SetCurveFitConstant(5, 9.0f);  // beyond the five constants: ignored
  EXPECT_FLOAT_EQ(pump.CurveFitConstant(5), 0.0f);
  // Whether NPSH data exist follows from the constants: setting one of them is enough.
  EXPECT_TRUE(pump.NPSHDataExists());
  const std::string text = pump.BuildData();
  cvt::CPumpConfiguration back;
  std::int32_t position = 2;  // after the leading separator
  std::int16_t status = 0;
  back.ParseData(text, position, cvt::READMOD::kDelimList, status);
  EXPECT_EQ(back.ConfigName, "Day, night");
  EXPECT_FLOAT_EQ(back.NPSHCurveFitConstant(2), 4.5f);
  // Comparing the rewritten record covers every field it writes, including those not checked one
  // by one.
  EXPECT_EQ(back.BuildData(), text);

  cvt::CViscosityModel viscosity;
  EXPECT_EQ(viscosity.BuildData(), "0");
  viscosity.SetViscosityModel(1);
  viscosity.SetViscosityConstant(1, 2.5f);
  // Changing the model resizes the constants and clears them, so the 2.5 set for model 1 is gone.
  // Reading past the last constant throws, whereas CPumpConfiguration gives 0 for the same
  // mistake.
  viscosity.SetViscosityModel(2);
  EXPECT_EQ(viscosity.NumViscosityConstants(), 1);
  EXPECT_FLOAT_EQ(viscosity.ViscosityConstant(1), 0.0f);
  EXPECT_THROW(viscosity.ViscosityConstant(2), cvt::RunError);
  viscosity.PulpType = 3;
  viscosity.SetViscosityConstantUnits(1, "lbm/ft3");
  cvt::CViscosityModel viscosityBack;
  position = 1;
  viscosityBack.ParseData("2,3,7,1.5,lbm/ft3", position);  // a stated count other than the model's
  EXPECT_EQ(viscosityBack.NumViscosityConstants(), 1);
  EXPECT_EQ(viscosityBack.PulpType, 3);
  EXPECT_EQ(viscosityBack.BuildData(), "2,3,1,1.5,lbm/ft3");
  EXPECT_EQ(viscosityBack.GetViscText(-1), "Paper Stock - Brecht & Heller");
  EXPECT_EQ(viscosityBack.GetViscText(5), "");

  // ThicknessFeet converts through the unit table, and this test has no fixture to build it.
  cvt::Units::InitUnitFamilies();
  cvt::CHTResistance resistance;
  resistance.ResistanceType = 7;
  EXPECT_EQ(resistance.BuildData(), "7,1,0");
  EXPECT_TRUE(resistance.IsHTResistanceDefined());
  cvt::CHTResistance insulation;
  position = 1;
  insulation.SetThicknessUnits("inches");
  insulation.ParseData("3,1,-1,2,1,1,Foam Glass", position);
  EXPECT_FLOAT_EQ(insulation.Conductivity, 0.0f);
  EXPECT_EQ(insulation.ConductivitySourceName(), "Foam Glass");
  EXPECT_NEAR(insulation.ThicknessFeet(), 2.0f / 12.0f, 1e-6);
  EXPECT_EQ(insulation.BuildData(), "3,1,-1,2,1,1,Foam Glass");
  // "None" does not replace the units already set: the thickness of 2 inches still gives 0.1667
  // feet.
  insulation.SetThicknessUnits("None");
  EXPECT_NEAR(insulation.ThicknessFeet(), 2.0f / 12.0f, 1e-6);
  // The conductivity is still 0 here, and with source type 0 the material name does not make up
  // for it.
  insulation.ConductivitySourceType = 0;
  EXPECT_FALSE(insulation.IsHTResistanceDefined());
}

TEST(ConverterRecords, FluidsWriteTheLibraryRecordOfTheNewerLayout) {
  cvt::CFluid fresh;
  EXPECT_EQ(fresh.BuildData(),
            "None,1,None,0,None,0,0,0,0,0,None,0,None,0,0,0,0,None,5,0,0,0,0,0,0,None,5,0,0,0,0,0,0,None,5,0,0,0,0,0,0,None,"
            "5,0,0,0,0,0,0,None,5,0,0,0,0,0,0,None,None,0,0,,-99999,0,None,0,0,None,5,0,0,0,0,0,0,None,5,0,0,0,0,0,0,None,5,"
            "0,0,0,0,0");
  // Constants are numbered 0 to 4, so index 5 is past the end: the write is ignored and the read
  // gives 0.
  fresh.SetConstant(cvt::CFluid::Density, 5, 1.0f);
  EXPECT_FLOAT_EQ(fresh.Constant(cvt::CFluid::Density, 5), 0.0f);
  cvt::CFluid plain;
  // A fluid of type 0 is written as a short record of three fields, with none of the property
  // blocks.
  plain.FluidType = 0;
  plain.FluidName = "Brine";
  EXPECT_EQ(plain.BuildData(), "Brine,0,None");

  // An old line: name and critical data, three dropped integers, viscosity, conductivity and
  // specific heat blocks, a dropped block, enthalpy units and reference, ten enthalpy curves of
  // which only the fourth has constants.
  std::string line = "Oil,deg. F,300,32,120,0.9,700,deg. R,400,psia,0.3,1,2,3";
  for (const char* units : {"centipoise", "Btu/hr-ft-R", "Btu/lbm-R"}) line += std::string(",") + units + ",1,2,3,4,5,x";
  line += ",y,0,0,0,0,0,z,Btu/lbm,psia,10,60";
  // Each curve takes seven fields: five constants, its pressure and a text. All ten must be
  // present for the line to have its full layout, even though nine hold zeros.
  for (int c = 0; c < 10; ++c) line += c == 3 ? ",1,2,3,4,5,100,t" : ",0,0,0,0,0,50,t";
  cvt::CFluid oil;
  oil.ReadInRavot2FluidString(line);
  EXPECT_EQ(oil.FluidName, "Oil");
  EXPECT_FLOAT_EQ(oil.TC, 700.0f);
  EXPECT_EQ(oil.ViscosityUnits, "centipoise");
  // The constant index starts at 0, so index 4 is the last of the values 1,2,3,4,5 in the block.
  EXPECT_FLOAT_EQ(oil.Constant(cvt::CFluid::SpecificHeat, 4), 5.0f);
  EXPECT_EQ(oil.RefEnthalpyUnits, "Btu/lbm");
  EXPECT_EQ(oil.NumPressure_EnthalpyCurves(), 1);
  // The one counted curve is written as curve 0: its zero constants and its pressure point.
  EXPECT_NE(oil.BuildData().find(",0,Btu/lbm,psia,5,1,0,0,0,0,0,50,,60,10,Btu/lbm,0,"), std::string::npos)
      << oil.BuildData();
  cvt::CFluid copy;
  copy.CopyMeFromFluidData(oil);
  EXPECT_EQ(copy.BuildData(), oil.BuildData());
}

}  // namespace
