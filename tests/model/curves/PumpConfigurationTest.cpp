/*
 * Checks how a pump configuration holds its head, NPSH and efficiency curves and moves them
 * between memory, text records and solver units. Several tests fill one object, write it with
 * BuildData, read the text into a second object with ParseData and compare the two. Positions in a
 * record count from 1, and the parse moves the position it is given. Curves taken from data points
 * depend on the raw data manager, which is shared by the whole process, so the fixture resets it
 * before and after each test. The data flags are refreshed with UpdateCheckForDataExist once
 * constants and keys are in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctPump.h"

namespace {

class PumpConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    COMMON::SetRegionalSettings(".", ",");
    Units::InitUnitFamilies();
    COMPDATA::ResetRawDataManager();
  }
  void TearDown() override { COMPDATA::ResetRawDataManager(); }

  // A register set with points (x, head, npshr, efficiency); an empty value is left empty.
  static void AddSet(const std::string& key, bool withNPSH) {
    CRawDataManager& m = COMPDATA::RawDataManager();
    m.CreateRawDataSet(key);
    CRawDataSet& set = *m.RawDataSet(m.GetDataSetIndex(key));
    set.ResetNumYGroups(3);
    for (int i = 0; i < 3; ++i) {
      // Groups 1, 2 and 3 are head, NPSHR and efficiency. The heads run 100, 90, 80 at x = 0, 100,
      // 200 and the NPSHR values 5, 6, 7; the efficiency group gets its x values but no
      // efficiencies.
      set.AddXYData(100.0f * i, 100.0f - 10.0f * i, 1, 0);
      set.AddXYData(100.0f * i, withNPSH ? 5.0f + i : CRawDataSet::EmptyMark(), 2, -1);
      set.AddXYData(100.0f * i, CRawDataSet::EmptyMark(), 3, -1);
    }
  }
};

TEST_F(PumpConfigurationTest, NewConfigurationHasDefaultNameZeroConstantsAndNoData) {
  CPumpConfiguration c;
  EXPECT_EQ(c.ConfigName, "Default");
  EXPECT_EQ(c.NumCurveFitConsts, 5);
  for (std::int16_t i = 0; i < 5; ++i) {
    EXPECT_EQ(c.CurveFitConstant(i), 0.0f);
    EXPECT_EQ(c.EffCurveFitConstant(i), 0.0f);
  }
  EXPECT_FALSE(c.NPSHDataExists());
  EXPECT_FALSE(c.EfficiencyDataExists());
  // Reads outside the count give 0, writes there are ignored.
  c.SetCurveFitConstant(7, 3.0f);
  EXPECT_EQ(c.CurveFitConstant(7), 0.0f);
  EXPECT_EQ(c.CurveFitConstant(-1), 0.0f);
  // The leading comma is part of the record. Each curve has its fit type, its count and then that
  // many constants, so the place of every field after the first count depends on the counts before
  // it.
  EXPECT_EQ(c.BuildData(0), ",Default,-1,-1,None,-1,1,5,0,0,0,0,0,None,1,5,0,0,0,0,0,2,-9999,1,5,0,0,0,0,0,0,0,None");
}

TEST_F(PumpConfigurationTest, DataFlagsFollowPositiveConstantsOrUsableDataSetGroups) {
  AddSet("RDS1", true);
  AddSet("RDS2", false);
  struct Case {
    std::int16_t fitType;
    float constant;
    std::string key;
    bool expected;
  } cases[] = {
      {1, 0.0f, "None", false},  {1, -2.0f, "None", false}, {1, 3.0f, "None", true},
      {2, 0.0f, "RDS1", true},   {2, 0.0f, "RDS2", false},  {2, 0.0f, "RDS9", false},
      {2, 0.0f, "None", false},  {3, 5.0f, "RDS1", false},
  };
  // Fit type 1 looks at the constants and needs one above 0, so -2 does not count. Type 2 looks at
  // group 2 of the set named by the key: RDS1 has values there, RDS2 has empty marks, and RDS9 is
  // not registered. Type 3 gives no data even with a constant of 5 and a usable set.
  for (const Case& k : cases) {
    CPumpConfiguration c;
    c.NPSHCurveFitType = k.fitType;
    c.SetNPSHCurveFitConstant(2, k.constant);
    c.RawDataFileName = k.key;
    c.UpdateCheckForDataExist();
    EXPECT_EQ(c.NPSHDataExists(), k.expected) << k.fitType << " " << k.constant << " " << k.key;
  }
}

TEST_F(PumpConfigurationTest, RecordRoundTripsWithCommasInTheNameAndTheBestEfficiencyFlow) {
  CPumpConfiguration a;
  a.ConfigName = "Summer, high";
  a.RPM = 1750.0f;
  a.ImpellerDia = 10.5f;
  a.ImpellerDiaUnits = "inches";
  a.MaxGraphX = 300.0f;
  a.NumCurveFitConsts = 3;
  a.SetCurveFitConstant(0, 125.0f);
  a.SetCurveFitConstant(1, 0.03125f);
  a.SetCurveFitConstant(2, -0.00078125f);
  a.NumNPSHCurveFitConsts = 2;
  a.SetNPSHCurveFitConstant(0, 4.8f);
  a.NPSHAffinityExponent = 2.5f;
  a.NumEffCurveFitConsts = 3;
  a.SetEffCurveFitConstant(1, 0.75f);
  a.SetEffCurveFitConstant(2, -0.001875f);
  a.RunoutFlowType = 1;
  a.RunoutFlow = 280.0f;
  a.RunoutFlowUnits = "gal/min";
  a.BEPUser = 200.0f;
  a.BEPUserUnits = "gal/min";
  const std::string text = a.BuildData(1);
  // The comma in the name has to be written in another form, since a plain one would end the field
  // early and shift each later value by one place.
  EXPECT_EQ(text.find("Summer, high"), std::string::npos);

  CPumpConfiguration b;
  std::int32_t position = 2;
  int status = 0;
  b.ParseData(text, position, 0, 1, status);
  EXPECT_EQ(b.ConfigName, "Summer, high");
  EXPECT_EQ(b.RPM, 1750.0f);
  EXPECT_EQ(b.ImpellerDia, 10.5f);
  EXPECT_EQ(b.NumCurveFitConsts, 3);
  EXPECT_EQ(b.CurveFitConstant(2), -0.00078125f);
  EXPECT_EQ(b.NumNPSHCurveFitConsts, 2);
  EXPECT_EQ(b.NPSHCurveFitConstant(0), 4.8f);
  EXPECT_EQ(b.NPSHAffinityExponent, 2.5f);
  EXPECT_EQ(b.EffCurveFitConstant(1), 0.75f);
  EXPECT_EQ(b.RunoutFlowType, 1);
  EXPECT_EQ(b.RunoutFlow, 280.0f);
  EXPECT_EQ(b.BEPUser, 200.0f);
  EXPECT_EQ(b.BEPUserUnits, "gal/min");
  EXPECT_TRUE(b.NPSHDataExists());
  EXPECT_TRUE(b.EfficiencyDataExists());
  EXPECT_EQ(b.BuildData(1), text);
  // The parse ends one past the last character, counted from 1: a record of 100 characters leaves
  // 101. A caller with more text behind the record can go on from there.
  EXPECT_EQ(position, static_cast<std::int32_t>(text.size()) + 1);
}

TEST_F(PumpConfigurationTest, BestEfficiencyFieldsFollowTheFormatVersionAndTheUserUnits) {
  CPumpConfiguration a;
  a.BEPCalc = 150.0f;
  a.BEPUser = 99.0f;
  // Format 1 ends with one flow and its unit, shared by the two best-efficiency values. With the
  // unit "None" it is the calculated one, so 150 is written and the 99 in BEPUser is dropped; with
  // a unit, as in the round trip above, it is the entered one.
  const std::string withCalc = a.BuildData(1);
  EXPECT_EQ(withCalc.substr(withCalc.size() - 9), ",150,None");

  CPumpConfiguration b;
  b.BEPUser = 7.0f;
  std::int32_t position = 2;
  int status = 0;
  b.ParseData(withCalc, position, 0, 1, status);
  EXPECT_EQ(b.BEPCalc, 150.0f);
  EXPECT_EQ(b.BEPUser, 0.0f);

  // Version 0 ends with the runout unit and leaves both values alone.
  const std::string old = a.BuildData(0);
  EXPECT_EQ(old.substr(old.size() - 5), ",None");
  CPumpConfiguration c;
  c.BEPUser = 5.0f;
  c.BEPCalc = 6.0f;
  position = 2;
  c.ParseData(old, position, 0, 0, status);
  EXPECT_EQ(c.BEPUser, 5.0f);
  EXPECT_EQ(c.BEPCalc, 6.0f);
}

TEST_F(PumpConfigurationTest, AllZeroEfficiencyConstantsReadBackAsNoConstants) {
  CPumpConfiguration a;  // five efficiency constants, all 0
  const std::string text = a.BuildData(1);
  CPumpConfiguration b;
  std::int32_t position = 2;
  int status = 0;
  b.ParseData(text, position, 0, 1, status);
  // The record carries a count of 5, but the reader turns an efficiency curve of zeros into a
  // count of 0. Head constants do not get this treatment and keep their 5.
  EXPECT_EQ(b.NumEffCurveFitConsts, 0);
  EXPECT_EQ(b.NumCurveFitConsts, 5);
}

// A record holding more head constants than the five places keeps the first five and reads the
// fields after the constants in their places; a negative count marks the record as damaged.
TEST_F(PumpConfigurationTest, ConstantsBeyondTheFivePlacesAreDroppedAndTheRestStaysInStep) {
  const std::string text =
      ",Wide,1750,10,in,-1,1,7,100,-1,-2,-3,-4,-5,-6,None,1,2,4.5,0.1,2,-9999,1,1,80,1,300,gal/min";
  CPumpConfiguration b;
  std::int32_t position = 2;
  int status = 0;
  b.ParseData(text, position, 0, 0, status);
  EXPECT_NE(status, 2);
  EXPECT_EQ(b.NumCurveFitConsts, 5);
  // Seven constants follow the count: 100, then -1 down to -6. Index 4 holds -4, while -5 and -6
  // are read and discarded; if reading stopped after five, -5 would be taken for the data set key
  // and the later fields would be read two places off.
  EXPECT_EQ(b.CurveFitConstant(4), -4.0f);
  EXPECT_EQ(b.NPSHCurveFitConstant(1), 0.1f);
  EXPECT_EQ(b.NumEffCurveFitConsts, 1);
  EXPECT_EQ(b.EffCurveFitConstant(0), 80.0f);
  EXPECT_EQ(b.RunoutFlow, 300.0f);
  EXPECT_EQ(b.RunoutFlowUnits, "gal/min");

  CPumpConfiguration c;
  position = 2;
  c.ParseData(",Bad,1750,10,in,-1,1,-3,None", position, 0, 0, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(c.NumCurveFitConsts, 0);
}

// Solver constants of a pump outside the model: density 62.3 lbm/ft3, 0.43 psi per foot.
TEST_F(PumpConfigurationTest, SolverConstantsConvertToPsiFeetAndDecimalAgainstPoundsPerSecond) {
  const double gpmToCfs = 0.1336805556 / 60.0;  // one US gallon is 231 cubic inches
  const double massPerGpm = 62.3 * gpmToCfs;    // lbm/s per gal/min at 62.3 lbm/ft3
  CJctPump pump;
  std::string name;
  std::int16_t maxPipes = 0, condition = 0;
  pump.InitializeJctType(name, maxPipes, condition);
  pump.FlowType = 0;
  pump.FlowUnits = "gal/min";
  pump.PressureType = 0;
  pump.PressureUnits = "feet";
  pump.PowerType = 0;
  pump.PowerUnits = "Percent";
  CPumpConfiguration c;
  c.NumCurveFitConsts = 3;
  c.SetCurveFitConstant(0, 100.0f);
  c.SetCurveFitConstant(1, 0.5f);
  c.SetCurveFitConstant(2, -0.01f);
  c.NumNPSHCurveFitConsts = 3;
  c.SetNPSHCurveFitConstant(0, 6.0f);
  c.SetNPSHCurveFitConstant(2, 0.0002f);
  c.NumEffCurveFitConsts = 3;
  c.SetEffCurveFitConstant(1, 0.75f);
  c.SetEffCurveFitConstant(2, -0.001875f);
  c.SetupSolverConstants(pump);
  EXPECT_NEAR(c.CurveFitConstantSolver(0), 43.0, 1e-4);
  // A constant of Q^n is divided by the flow factor n times, because the solver's flow is in
  // lbm/s. One gal/min is 62.3 x 0.002228 = 0.1388 lbm/s, so 0.5 ft per gal/min becomes 0.43 x 0.5
  // / 0.1388 = 1.549 psi per lbm/s.
  EXPECT_NEAR(c.CurveFitConstantSolver(1), 0.43 * 0.5 / massPerGpm, 1e-4);
  EXPECT_NEAR(c.CurveFitConstantSolver(2), -0.0043 / (massPerGpm * massPerGpm), 1e-5);
  EXPECT_NEAR(c.NPSHCurveFitConstantSolver(0), 6.0, 1e-6);
  EXPECT_NEAR(c.NPSHCurveFitConstantSolver(2), 0.0002 / (massPerGpm * massPerGpm), 1e-6);
  EXPECT_NEAR(c.EffCurveFitConstantSolver(1), 0.0075 / massPerGpm, 1e-6);
  EXPECT_NEAR(c.EffCurveFitConstantSolver(2), -0.00001875 / (massPerGpm * massPerGpm), 1e-7);

  // A pressure curve against mass flow in the solver's units stays as it is.
  pump.FlowType = 1;
  pump.FlowUnits = "lbm/sec";
  pump.PressureType = 1;
  pump.PressureUnits = "psid";
  // The second call starts again from the entered constants, not from the solver values of the
  // first, so the head term goes from 43 back to 100. NPSH entered in psi is turned into feet: 6 /
  // 0.43 = 13.95.
  c.SetupSolverConstants(pump);
  EXPECT_NEAR(c.CurveFitConstantSolver(0), 100.0, 1e-4);
  EXPECT_NEAR(c.CurveFitConstantSolver(2), -0.01, 1e-7);
  EXPECT_NEAR(c.NPSHCurveFitConstantSolver(0), 6.0 / 0.43, 1e-4);
}

TEST_F(PumpConfigurationTest, ScenarioRecordKeepsDifferencesAndRebuildsFromTheParent) {
  CPumpConfiguration parent;
  parent.RPM = 1750.0f;
  parent.NumCurveFitConsts = 3;
  parent.SetCurveFitConstant(0, 125.0f);
  parent.RawDataFileName = "RDS2";
  CPumpConfiguration own = parent;
  own.RPM = 1180.0f;
  own.SetCurveFitConstant(0, 60.0f);
  const std::string parentLine = parent.BuildData(1).substr(1);
  const std::string ownLine = own.BuildData(1).substr(1);
  std::int32_t p1 = 1, p2 = 1;
  int source = 0;
  // Action 2 compares the scenario's record with the parent's: speed and first head constant
  // differ, and an empty field means "as in the parent". Action 1 below reverses this by filling
  // the empty places from the parent's line.
  const std::string difference = own.BuildConfigScenarioData(2, p1, ownLine, p2, parentLine, 0, source, "Child", 11, 1, 11, 1);
  EXPECT_EQ(source, 1);
  EXPECT_EQ(difference.substr(0, 17), ",,1180,,,,,,60,,,");  // equal fields are left empty

  p1 = p2 = 1;
  source = 0;
  const std::string merged =
      own.BuildConfigScenarioData(1, p1, difference.substr(1), p2, parentLine, 0, source, "Child", 11, 1, 11, 1);
  EXPECT_EQ(merged, "," + ownLine);

  // Under action 3 the data set key never goes into the scenario's own record.
  p1 = p2 = 1;
  // The configuration is a copy of its parent, so ownLine does hold RDS2 and the key has to be
  // taken out on the way.
  const std::string stored = own.BuildConfigScenarioData(3, p1, ownLine, p2, parentLine, 0, source, "Child", 11, 1, 11, 1);
  EXPECT_EQ(stored.find("RDS2"), std::string::npos);
}

TEST_F(PumpConfigurationTest, CopyTakesTheCurvesButKeepsNameSpeedAndKey) {
  CPumpConfiguration source;
  source.NumCurveFitConsts = 3;
  source.SetCurveFitConstant(0, 80.0f);
  source.NPSHCurveFitType = 2;
  source.RPM = 3550.0f;
  CPumpConfiguration target;
  target.ConfigName = "Mine";
  target.RPM = 1750.0f;
  target.RawDataFileName = "RDS4";
  // Fit type 2 comes across but the key does not, so the target's NPSH curve then refers to its
  // own set RDS4, not to the source's points. A caller that wants those must deal with the key as
  // well.
  target.CopyCurveConstantsFrom(source);
  EXPECT_EQ(target.NumCurveFitConsts, 3);
  EXPECT_EQ(target.CurveFitConstant(0), 80.0f);
  EXPECT_EQ(target.NPSHCurveFitType, 2);
  EXPECT_EQ(target.ConfigName, "Mine");
  EXPECT_EQ(target.RPM, 1750.0f);
  EXPECT_EQ(target.RawDataFileName, "RDS4");
}

}  // namespace

TEST_F(PumpConfigurationTest, SameEntriesTellsEveryEnteredChangeToTheBitButNotWhatARunWorksOut) {
  CPumpConfiguration base;
  base.ConfigName = "Impeller 12";  // past one word, with a tail of three bytes
  for (std::int16_t i = 0; i < 5; ++i) base.SetCurveFitConstant(i, 10.0f - i);
  base.SetNPSHCurveFitConstant(4, 0.0f);
  // NaN is unequal to itself and 0 equals -0 under ==, so plain comparison would give the wrong
  // answer for this constant and for the zero above; the bits have to be compared.
  base.SetEffCurveFitConstant(4, std::nanf(""));
  struct Case {
    const char* what;
    void (*change)(CPumpConfiguration&);
    bool same;
  };
  const Case cases[] = {
      {"nothing", [](CPumpConfiguration&) {}, true},
      {"a not-a-number constant is itself", [](CPumpConfiguration& c) { c.SetEffCurveFitConstant(4, std::nanf("")); }, true},
      {"solver constants", [](CPumpConfiguration& c) { c.SetCurveFitConstantSolver(4, 3.0f); }, true},
      {"calculated best-efficiency flow", [](CPumpConfiguration& c) { c.BEPCalc = 7.0f; }, true},
      {"solver diameter", [](CPumpConfiguration& c) { c.ImpellerDiaSolver = 1.0f; }, true},
      {"last head constant", [](CPumpConfiguration& c) { c.SetCurveFitConstant(4, 6.5f); }, false},
      {"first head constant", [](CPumpConfiguration& c) { c.SetCurveFitConstant(0, 10.5f); }, false},
      {"sign of a zero", [](CPumpConfiguration& c) { c.SetNPSHCurveFitConstant(4, -0.0f); }, false},
      {"last byte of the name", [](CPumpConfiguration& c) { c.ConfigName = "Impeller 13"; }, false},
      {"ninth byte of the name", [](CPumpConfiguration& c) { c.ConfigName = "Impeller_12"; }, false},
      {"a fifth byte on a unit", [](CPumpConfiguration& c) { c.RunoutFlowUnits = "None!"; }, false},
      {"last byte of a unit", [](CPumpConfiguration& c) { c.ImpellerDiaUnits = "Nonf"; }, false},
      {"first byte of a key", [](CPumpConfiguration& c) { c.RawDataFileName = "Mone"; }, false},
      {"best-efficiency units", [](CPumpConfiguration& c) { c.BEPUserUnits = "gal/min"; }, false},
      {"head constant count", [](CPumpConfiguration& c) { c.NumCurveFitConsts = 4; }, false},
      {"speed", [](CPumpConfiguration& c) { c.RPM = 1750.0f; }, false},
  };
  for (const Case& k : cases) {
    CPumpConfiguration other = base;
    k.change(other);
    // Asked both ways round, since a comparison that walks only one side could miss the longer
    // string.
    EXPECT_EQ(other.SameEntriesAs(base), k.same) << k.what;
    EXPECT_EQ(base.SameEntriesAs(other), k.same) << k.what;
  }
}
