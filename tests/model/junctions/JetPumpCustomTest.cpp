// The jet pump junction type and custom database components, with the example pumps of the
// standard database.
#include "tests/model/junctions/PumpTestSupport.h"

#include <filesystem>

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CCustomJct.h"

namespace {

using JetPumpTest = PumpFixture;
using CustomComponentTest = PumpFixture;

// Runs a jet pump through its comma-separated type part, and a custom component through its data
// line or a database file, then compares the text, flags and curve values that come out. A bare
// jet pump needs InitializeJctType first, which gives it its defaults. BuildJctTypeData then
// writes the fields in a fixed order, ParseJctTypeData reads them back, and
// BuildJctTypeScenarioData compares or merges two such lines. A component needs its type, name and
// source before SetUpCustomData builds the internal junction that the tests query. Its error flag
// is 0 on success, 1 when the name is not found and 2 when the file is absent.
CJctJetPump& NewJetPump(CJctJetPump& jp) {
  std::string name;
  std::int16_t maxPipes = 0, condition = 0;
  jp.InitializeJctType(name, maxPipes, condition);
  return jp;
}

TEST_F(JetPumpTest, NewTypePartInFullAndComponentForm) {
  CJctJetPump jp;
  NewJetPump(jp);
  // The leading comma lets the type part be appended directly to the fields before it. The full
  // form has 13 fields; the component form drops the last two, the optimization level and the cost
  // description.
  EXPECT_EQ(jp.BuildJctTypeData(false), ",-1,-1,-1,0,0,None,0,0,None,0,None,0,NA");
  EXPECT_EQ(jp.BuildJctTypeData(true), ",-1,-1,-1,0,0,None,0,0,None,0,None");
  EXPECT_EQ(jp.GetCustomHeader(), "[Jet Pump List]");
  EXPECT_EQ(jp.TransientSpecialCondition, -1);
}

TEST_F(JetPumpTest, RecordRoundTripsWithAnEncodedCostDescription) {
  CJctJetPump a;
  NewJetPump(a);
  a.PRatioZeroFlowRatio = 0.35f;
  a.PRatioMaxFlowRatio = 0.05f;
  a.MaxFlowRatio = 1.8f;
  a.SupplyFlowType = 1;
  a.SupplyFlow = 12.5f;
  a.SupplyFlowUnits = "lbm/sec";
  a.SupplyPressure = 150.0f;
  a.SupplyPressureUnits = "psia";
  a.SetOptimizeFlag(2);
  // The comma in this text would split the field in two if it were written as it stands, so the
  // round trip works only because the writer encodes it and the reader decodes it.
  a.JctCostDBDesc = "Costs, 2026";
  const std::string text = a.BuildJctTypeData(false);
  CJctJetPump b;
  NewJetPump(b);
  // Positions count from 1, so 2 is the first character after the leading comma.
  std::int32_t position = 2;
  int errFlag = 0;
  b.ParseJctTypeData(text, position, 0, false, 2, errFlag);
  EXPECT_EQ(errFlag, 0);
  EXPECT_EQ(b.BuildJctTypeData(false), text);
  EXPECT_EQ(b.JctCostDBDesc, "Costs, 2026");
  EXPECT_EQ(b.OptimizeFlag(), 2);
  // The component form stops before the optimization level.
  CJctJetPump c;
  NewJetPump(c);
  position = 2;
  c.ParseJctTypeData(a.BuildJctTypeData(true), position, 0, true, 2, errFlag);
  EXPECT_EQ(c.MaxFlowRatio, 1.8f);
  // The source had level 2 and a cost description, but neither is in the component form, so the
  // defaults from initialization remain.
  EXPECT_EQ(c.OptimizeFlag(), 0);
  EXPECT_EQ(c.JctCostDBDesc, "NA");
}

TEST_F(JetPumpTest, ScenarioMergeWritesOnlyDifferencesAndFillsFromTheParent) {
  CJctJetPump parent;
  NewJetPump(parent);
  CJctJetPump own;
  NewJetPump(own);
  own.MaxFlowRatio = 2.0f;
  // Dropping the leading comma puts the first field at position 1, where p1 and p2 start.
  const std::string parentLine = parent.BuildJctTypeData(false).substr(1);
  const std::string ownLine = own.BuildJctTypeData(false).substr(1);
  std::int32_t p1 = 1, p2 = 1;
  int source = 0;
  std::int16_t v1 = 0, v2 = 0;
  const std::string difference = own.BuildJctTypeScenarioData(2, p1, ownLine, p2, parentLine, 0, source, "Child", 11, v1, v2);
  // The result keeps all 13 fields and leaves the equal ones empty. MaxFlowRatio is the third
  // field, so the 2 stands after three commas and ten more follow it.
  EXPECT_EQ(difference, ",,,2,,,,,,,,,,");
  EXPECT_EQ(source, 1);

  // Both positions and the source flag go back to their starting values, because the next call
  // reads new lines from the beginning.
  p1 = p2 = 1;
  source = 0;
  const std::string merged = own.BuildJctTypeScenarioData(4, p1, difference.substr(1), p2, parentLine, 0, source,
                                                          "Child", 11, v1, v2);
  // Action 4 fills the empty fields from the parent. The child's 2 wins in the third field, and
  // the other twelve come from the parent's line.
  EXPECT_EQ(merged, "," + ownLine);
  // The merge also records which scenario gave a data group. The changed ratio lies in group 4,
  // while group 2 came from the parent and keeps an empty origin.
  EXPECT_EQ(own.DataOrigin(4), "Child");
  EXPECT_EQ(own.DataOrigin(2), "");

  // The scenario lines reach the jet pump through its junction type, as they do every type.
  CJctType& asType = own;
  p1 = p2 = 1;
  EXPECT_EQ(asType.BuildJctTypeScenarioData(2, p1, ownLine, 1, p2, parentLine, 1, 0, 0, "Child", 11, v1, 11, v2),
            difference);
  parent.SetOptimizeFlag(3);
  asType.CopyOptimizationData(parent);
  EXPECT_EQ(own.OptimizeFlag(), 3);
}

TEST_F(JetPumpTest, ChecksPopUpAndListingOfANewJetPump) {
  CJctCommon& jct = AddTyped(18, 4);
  CJctJetPump& jp = *jct.TypedSlot<CJctJetPump>(18);
  EXPECT_FALSE(jp.JctPropertiesOK(jct, false));
  // A line of -1 asks for the number of property lines, which comes back in the same variable; an
  // index from 0 asks for that line's text.
  std::int16_t line = -1;
  std::string text;
  jp.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(line, 5);
  line = 0;
  jp.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(text, "P Ratio @ Zero Flow");

  EXPECT_EQ(jp.FillJctTypePopUp(1, jct), std::vector<std::string>{"Optimization Level= None"});
  EXPECT_EQ(jp.NumJctTypePopUpLines, 1);
  const auto every = jp.FillJctTypePopUp(2, jct);
  ASSERT_EQ(every.size(), 7u);  // no heat transfer model: no temperature line
  EXPECT_EQ(every[0], "Special Condition: None");
  EXPECT_EQ(every[4], "Supply Flow = Unspecified");

  std::string row = "J4";
  jp.FillJctTypeMDGrid(105, row);
  jp.FillJctTypeMDGrid(102, row);
  jp.FillJctTypeMDGrid(108, row);
  // Three calls add four tabs, so one of these parameters fills two columns. Unset values leave
  // their cells blank but keep the tabs, which holds later columns in place.
  EXPECT_EQ(row, "J4\t\t\t\tNone");
  EXPECT_EQ(CJctJetPump::MDHeaderColumns(106).size(), 2u);
  EXPECT_EQ(jp.ChangeJctSpecificParams(1700, 1, 1.0f, 0, ""), 2);
}

// ---- custom database components -----------------------------------------------------------------------

TEST_F(CustomComponentTest, ComponentLineWithoutDataSetsFromItsDataLine) {
  CJctPump source;
  std::string name;
  std::int16_t maxPipes = 0, condition = 0;
  source.InitializeJctType(name, maxPipes, condition);
  CCustomJct component;
  component.JctType = 17;
  component.CustomName = "Little pump";
  // Source 0 makes the component read its own DataLine; the database example further down uses
  // source 1 with a file name.
  component.DBSourceNum = 0;
  component.DataLine = "Little pump,11070008,3,1,None" + source.BuildJctTypeData(true);
  // The odd starting value shows that a successful set-up writes 0 itself.
  std::int16_t errFlag = -5;
  component.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 0);
  // The slot for a data set is counted even when the line says "None", so a count of 1 does not
  // mean there is data. Slots are numbered from 1, and 0 or 2 gives a null pointer.
  EXPECT_EQ(component.NumRawDataSets(), 1);
  EXPECT_FALSE(component.IsThereRawData(1));
  EXPECT_EQ(component.RawDataSet(0), nullptr);
  EXPECT_EQ(component.RawDataSet(2), nullptr);
  ASSERT_NE(component.InternalJctObj(), nullptr);
  EXPECT_EQ(component.BuildJctTypeOnlyData(), source.BuildJctTypeData(true));
  component.UnloadCustomData();
  EXPECT_EQ(component.BuildJctTypeOnlyData(), "");
  EXPECT_EQ(component.NumRawDataSets(), 0);

  // The data line still begins with "Little pump", so the new name does not match it and the
  // set-up reports 1.
  component.CustomName = "Other pump";
  component.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 1);
}

TEST_F(CustomComponentTest, PumpComponentWithItsCurveDataSet) {
  CCustomJct component;
  component.JctType = 17;
  component.CustomName = "Table pump";
  CJctPump source;
  std::string name;
  std::int16_t maxPipes = 0, condition = 0;
  source.InitializeJctType(name, maxPipes, condition);
  // After the key RDS1 come 3 Y groups and 2 points, then four units (flow first) and two rows of
  // a flow with its three values: 0 with 100, 5, 0 and 200 with 80, 8, 70. YValue(2, 3) is
  // therefore 70.
  component.DataLine = "Table pump,11070008,3,1,RDS1,3,2,gal/min,feet,feet,Percent,0,100,5,0,200,80,8,70" +
                       source.BuildJctTypeData(true);
  std::int16_t errFlag = 0;
  component.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 0);
  ASSERT_TRUE(component.IsThereRawData(1));
  EXPECT_EQ(component.RawDataSet(1)->NumYGroups(), 3);
  EXPECT_EQ(component.RawDataSet(1)->NumDataPoints(), 2);
  EXPECT_EQ(component.RawDataSet(1)->YValue(2, 3), 70.0f);
  EXPECT_EQ(component.JctDataVersion(), 3);
  // A type without a class leaves no internal object.
  component.JctType = 26;
  // The component still holds the pump built above, so this set-up must also drop the old object.
  component.SetUpCustomData(errFlag);
  EXPECT_EQ(component.InternalJctObj(), nullptr);
}

// The example pumps of the standard database. Their curves, with q = Q / Q_bep:
//   head H = H0 (1 + 0.05 q - 0.25 q^2), H0 = H_bep / 0.8; efficiency E_bep (2 q - q^2);
//   NPSHR N_bep (0.6 + 0.4 q^2).
TEST_F(CustomComponentTest, ExamplePumpsOfTheStandardDatabase) {
  // The source file name may be relative to the build folder; the tests may run in a folder
  // below it.
  std::string file;
  // The first folder that holds the data file wins, and later candidates are not tried.
  for (const std::filesystem::path& base :
       {std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "..", std::filesystem::path(".."),
        std::filesystem::path("..") / ".."}) {
    if (std::filesystem::exists(base / "data" / "Rurevuv7.dat")) {
      file = (base / "data" / "Rurevuv7.dat").string();
      break;
    }
  }
  // Stops here when no folder matched, since the set-ups below would otherwise get an empty file
  // name.
  ASSERT_FALSE(file.empty());
  struct Example {
    const char* name;
    double qBep, hBep, eBep, nBep, rpm, dia;
  } examples[] = {
      {"Example Pump 200 gpm 100 ft 1750 rpm", 200, 100, 75, 8, 1750, 10},
      {"Example Pump 500 gpm 150 ft 3550 rpm", 500, 150, 80, 18, 3550, 8},
      {"Example Pump 1500 gpm 60 ft 1180 rpm", 1500, 60, 84, 12, 1180, 14},
  };
  for (const Example& e : examples) {
    CCustomJct component;
    component.JctType = 17;
    component.CustomName = e.name;
    component.DBSourceNum = 1;
    std::int16_t errFlag = -1;
    component.SetUpCustomData(errFlag, file);
    ASSERT_EQ(errFlag, 0) << e.name;
    CJctPump* pump = dynamic_cast<CJctPump*>(component.InternalJctObj());
    ASSERT_NE(pump, nullptr);
    EXPECT_FALSE(component.IsThereRawData(1));
    // These two must hold before configuration 1 is dereferenced, so they end the test instead of
    // letting it continue.
    ASSERT_EQ(pump->NumConfigs(), 1);
    ASSERT_EQ(pump->CurrentConfig, 1);
    CPumpConfiguration& c = *pump->PumpConfig(1);
    EXPECT_EQ(c.RPM, static_cast<float>(e.rpm));
    EXPECT_EQ(c.ImpellerDia, static_cast<float>(e.dia));
    EXPECT_EQ(c.ImpellerDiaUnits, "inches");
    EXPECT_EQ(pump->FlowUnits, "gal/min");
    EXPECT_EQ(pump->PressureUnits, "feet");
    // At q = 1 the head factor is 1 + 0.05 - 0.25 = 0.8, so dividing by 0.8 makes the curve pass
    // through the design head: 100 ft gives H0 = 125 ft.
    const double h0 = e.hBep / 0.8;
    // The points run from shut-off to half again the design flow. For the first pump at 1.5 the
    // flow is 300 gpm, the head 125 * 0.5125 = 64.06 ft, the efficiency 75 * 0.75 = 56.25 and the
    // NPSHR 8 * 1.5 = 12 ft.
    for (double fraction : {0.0, 0.5, 1.0, 1.25, 1.5}) {
      const double q = fraction;
      const float flow = static_cast<float>(fraction * e.qBep);
      EXPECT_NEAR(pump->CalcHeadRise(1, flow, 62.3f, 1.0f), h0 * (1 + 0.05 * q - 0.25 * q * q), 1e-4 * h0)
          << e.name << " at " << flow;
      EXPECT_NEAR(pump->CalcEfficiency(1, flow, 62.3f), e.eBep * (2 * q - q * q), 1e-3) << e.name << " at " << flow;
      EXPECT_NEAR(pump->CalcNPSHR(1, flow, 62.3f, 1.0f), e.nBep * (0.6 + 0.4 * q * q), 1e-4 * e.nBep)
          << e.name << " at " << flow;
    }
    EXPECT_FLOAT_EQ(pump->BEP_Flow(), static_cast<float>(e.qBep));
    float density = 62.3f;
    float maxEff = 0.0f;
    c.BEPUserUnits = "None";
    pump->UpdateBEP(1, 0.0f, density, maxEff);  // searched from the curve instead
    // The efficiency curve is flat at its top, so the flow found there is less sharp than the
    // efficiency. A flow 0.1% off changes 75 by less than 0.0001, which is why the flow gets a
    // tolerance relative to its size.
    EXPECT_NEAR(pump->BEP_Flow(), e.qBep, 1e-3 * e.qBep) << e.name;
    EXPECT_NEAR(maxEff, e.eBep, 1e-3) << e.name;
  }
  CCustomJct missing;
  missing.JctType = 17;
  missing.CustomName = "Example Pump 9 gpm";
  missing.DBSourceNum = 1;
  std::int16_t errFlag = 0;
  missing.SetUpCustomData(errFlag, file);
  EXPECT_EQ(errFlag, 1);
  missing.SetUpCustomData(errFlag, file + ".absent");
  EXPECT_EQ(errFlag, 2);
}

}  // namespace
