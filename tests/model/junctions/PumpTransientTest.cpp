// Time tables and events of a pump: the record block, the listing text, the check lines and the
// steady-versus-transient check.
#include <functional>

#include "tests/model/junctions/JctTestSupport.h"
#include "tests/model/junctions/PumpTestSupport.h"

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctTransientData.h"

namespace {

using PumpTransientTest = PumpFixture;

// Reads a record block (its first field after the leading comma) into a family; the status.
int ReadBlock(CJctTransientData& family, const std::string& block, std::int16_t& condition) {
  std::int32_t position = 2;
  int status = 0;
  family.ParseTransientBlock(block, position, 0, condition, status);
  return status;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

TEST_F(PumpTransientTest, ListingOfTablesAndEvents) {
  COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = "seconds";
  CJctCommon& jct = AddTyped(17, 7);
  jct.SetName("Booster");
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  // Constant tables list nothing.
  pump.AddTransientData(0, 0.0f, 100.0f);
  pump.AddTransientData(0, 10.0f, 100.0f);
  EXPECT_EQ(pump.GetTransientTextData(jct), "");

  pump.AddTransientData(0, 20.0f, 80.0f);
  pump.AddTransientData(1, 0.0f, 80.0f);
  pump.AddTransientData(1, 5.0f, 100.0f);
  pump.EditEvents().AbsoluteTime = 1;
  pump.EditEvents().EventParameter = {22, 17};
  pump.EditEvents().EventOperator = {0, 4};
  pump.EditEvents().EventValue = {2.5f, 10.0f};
  pump.EditEvents().EventValueUnits = {"feet/sec", "feet"};
  pump.EditEvents().EventFirstObject = {3, 4};
  pump.EditEvents().EventFirstLocation = {1, 2};
  pump.EditEvents().EventSecondObject = {-1, 5};
  pump.EditEvents().EventSecondLocation = {-1, 1};
  pump.SetRepeatTransient(0, -1);
  // One event: only the first table.
  EXPECT_EQ(Lines(pump.GetTransientTextData(jct)),
            (std::vector<std::string>{"J7 (Booster) Transient Data:", "\tSingle Event Transient Data",
                                      "\tEvent Parameter: Velocity in Pipe", "\tEvent Location: Pipe 3 inlet",
                                      "\tEvent Criteria: Greater Than 2.5 feet/sec", "\tTime\tSpeed (%)",
                                      "\t0\t100", "\t10\t100", "\t20\t80", "\tRepeat data at end"}));
  // Two events in sequence, percent values: the second table follows its own heading.
  pump.EditEvents().AbsoluteTime = 3;
  pump.EditEvents().PctDependentValues = 1;
  pump.TransientSpecialCondition = 1;
  const std::vector<std::string> lines = Lines(pump.GetTransientTextData(jct));
  const std::vector<std::string> tail(lines.end() - 9, lines.end());
  EXPECT_EQ(lines[1], "\tTransient Special Condition set - transient data will be ignored");
  EXPECT_EQ(lines[2], "\tDependent values are a percent of steady-state values");
  EXPECT_EQ(lines[3], "\tFirst Event of Sequential Dual Event Transient Data");
  EXPECT_EQ(tail, (std::vector<std::string>{"\t", "\tSecond Event of Sequential Dual Event Transient Data",
                                            "\tEvent Parameter: HGL Diff. Between Pipes",
                                            "\tEvent First Location: Pipe 4 outlet",
                                            "\tEvent Second Location: Pipe 5 inlet",
                                            "\tEvent Criteria: Less Than 10 feet",
                                            "\tTime\tSpeed (Percent of Steady Value)", "\t0\t80", "\t5\t100"}));
}

TEST_F(PumpTransientTest, RecordBlockReadsBackAndKeepsWhatAnEmptyFieldLeaves) {
  CJctTransientData family;
  family.AddTransientData(0, 0.0f, 1.0f);
  family.AddTransientData(0, 3.0f, 2.0f);
  family.EditEvents().AbsoluteTime = 2;
  family.EditEvents().EventParameter[1] = 8;
  family.EditEvents().EventOperator[1] = 1;
  family.EditEvents().EventValueUnits[0] = "psia";
  family.SetRepeatTransient(1, -1);
  const std::string block = family.BuildTransientBlock(1);
  CJctTransientData copy;
  std::int16_t condition = 0;
  EXPECT_EQ(ReadBlock(copy, block, condition), 0);
  EXPECT_EQ(condition, 1);
  EXPECT_EQ(copy.BuildTransientBlock(1), block);
  EXPECT_EQ(copy.TransientData(0)->NumDataPoints(), 2);
  // ",0,1,0,-1,2,...": empty start kind and event units fields.
  std::string holes = block;
  holes.replace(holes.find(",0,1,0,-1,2,"), 12, ",0,1,0,-1,,");
  holes.replace(holes.find(",psia,"), 6, ",,");
  copy.EditEvents().AbsoluteTime = 3;
  ReadBlock(copy, holes, condition);
  EXPECT_EQ(copy.Events().AbsoluteTime, 3);
  EXPECT_EQ(copy.Events().EventValueUnits[0], "");
  // A run starts with the first table in force only when it varies and is not switched off.
  copy.StartTransientRun(0);
  EXPECT_TRUE(copy.Events().TransientExists);
  copy.StartTransientRun(1);
  EXPECT_FALSE(copy.Events().TransientExists);
}

// An emptied table is made only when something asks for it, and until then writes itself with
// the time unit that was preferred when it was emptied, as a made table would.
TEST_F(PumpTransientTest, EmptyTablesKeepTheirTimeUnitUntilTheyAreMade) {
  COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = "seconds";
  CJctTransientData family;
  const std::string block = family.BuildTransientBlock(0);
  EXPECT_NE(block.find(",seconds,"), std::string::npos);
  COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = "minutes";
  EXPECT_EQ(family.BuildTransientBlock(0), block);
  // Read where another unit is preferred, the tables keep what the block holds.
  CJctTransientData copy;
  std::int16_t condition = 0;
  EXPECT_EQ(ReadBlock(copy, block, condition), 0);
  EXPECT_EQ(copy.BuildTransientBlock(0), block);
  CRawDataSet* table = family.TransientData(1);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->XUnits, "seconds");
  EXPECT_EQ(table->NumDataPoints(), 0);
  EXPECT_EQ(family.TransientData(1), table);
  EXPECT_EQ(family.BuildTransientBlock(0), block);
  // Emptied again, a made table stays the same table; a released one is gone.
  family.AddTransientData(1, 0.0f, 5.0f);
  family.ClearAllTransientData(1, false);
  EXPECT_EQ(family.TransientData(1), table);
  EXPECT_EQ(table->NumDataPoints(), 0);
  family.ClearAllTransientData(0, true);
  EXPECT_EQ(family.TransientData(0), nullptr);
}

// Most junctions keep the defaults: reading their block, starting a run and setting the
// defaults again make nothing; any field that differs makes the block, and every block reads
// back as it was written.
TEST_F(PumpTransientTest, TheBlockIsMadeOnlyForWhatDiffersFromTheDefaults) {
  COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = "seconds";
  CJctTransientData plain;
  const std::string defaults = plain.BuildTransientBlock(0);
  {
    CJctTransientData read;
    std::int16_t condition = 0;
    EXPECT_EQ(ReadBlock(read, defaults, condition), 0);
    read.StartTransientRun(0);
    read.SetStartIndex(0);
    read.SetTransientExists(false);
    read.SetRepeatTransient(0, 0);
    read.ResetTransientData(0);
    read.ClearAllTransientData(1, false);
    EXPECT_FALSE(read.HoldsEvents());
    EXPECT_EQ(read.BuildTransientBlock(0), defaults);
  }
  struct Case {
    const char* what;
    std::function<void(CJctTransientData&)> change;
  };
  const Case cases[] = {
      {"percent flag", [](CJctTransientData& f) { f.ResetTransientData(1); }},
      {"start kind", [](CJctTransientData& f) { f.EditEvents().AbsoluteTime = 1; }},
      {"second event", [](CJctTransientData& f) { f.EditEvents().EventSecondObject[1] = 4; }},
      {"event units", [](CJctTransientData& f) { f.EditEvents().EventValueUnits[0] = "psia"; }},
      {"repeat flag", [](CJctTransientData& f) { f.SetRepeatTransient(1, -1); }},
      {"table point", [](CJctTransientData& f) { f.AddTransientData(1, 2.0f, 7.0f); }},
      {"released table", [](CJctTransientData& f) { f.ClearAllTransientData(0, true); }},
      {"emptied under another unit",
       [](CJctTransientData& f) {
         COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = "minutes";
         f.ClearAllTransientData(0, false);
         COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = "seconds";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CJctTransientData changed;
    c.change(changed);
    EXPECT_TRUE(changed.HoldsEvents());
    const std::string block = changed.BuildTransientBlock(0);
    EXPECT_NE(block, defaults);
    CJctTransientData read;
    std::int16_t condition = 0;
    EXPECT_EQ(ReadBlock(read, block, condition), 0);
    EXPECT_TRUE(read.HoldsEvents());
    EXPECT_EQ(read.BuildTransientBlock(0), block);
    // Set back to the defaults, a made block writes as an unmade one.
    read.ResetTransientData(0);
    read.ClearAllTransientData(0, false);
    EXPECT_EQ(read.BuildTransientBlock(0), defaults);
  }
}

TEST_F(PumpTransientTest, SteadyValueAgainstTheStartOfTheTable) {
  struct Case {
    float steady, start;
    bool consistent;
  };
  const Case cases[] = {{0.0f, 0.0005f, false}, {0.0f, 0.0f, true}, {100.0f, 99.95f, true}, {100.0f, 99.85f, false}};
  pumpHost.Analysis = 0;
  for (const Case& c : cases) {
    CJctTransientData family;
    family.AddTransientData(0, 0.0f, c.start);
    family.AddTransientData(0, 10.0f, 50.0f);
    std::string message = "untouched";
    const bool ok = family.SteadyTransientConsistentFrame(
        0, c.steady, [](float s, float v) { return "S " + std::to_string(s) + " V " + std::to_string(v); }, message);
    EXPECT_EQ(ok, c.consistent) << c.steady << " " << c.start;
    EXPECT_EQ(message.rfind("Inconsistent input.\r\n\r\nS ", 0) == 0, !c.consistent) << message;
  }
  // Both tables set to repeat: only the first is tested.
  CJctTransientData family;
  family.AddTransientData(0, 0.0f, 5.0f);
  family.AddTransientData(0, 1.0f, 5.0f);
  family.AddTransientData(1, 0.0f, 1.0f);
  family.AddTransientData(1, 1.0f, 9.0f);
  family.SetRepeatTransient(0, -1);
  family.SetRepeatTransient(1, -1);
  family.EditEvents().AbsoluteTime = 2;
  std::string message;
  EXPECT_TRUE(family.SteadyTransientConsistentFrame(0, 5.0f, nullptr, message));
  family.SetRepeatTransient(0, 0);
  EXPECT_FALSE(family.SteadyTransientConsistentFrame(0, 5.0f, nullptr, message));
  EXPECT_EQ(Lines(message)[0], "The second transient is specified to repeat, but the first and last data points are different.");
  // Steady-state analysis never reports.
  pumpHost.Analysis = 1;
  message = "untouched";
  EXPECT_TRUE(family.SteadyTransientConsistentFrame(0, 99.0f, nullptr, message));
  EXPECT_EQ(message, "untouched");
}

TEST_F(PumpTransientTest, PumpSteadyTransientMessages) {
  pumpHost.Analysis = 0;
  CJctCommon& jct = AddTyped(17, 1);
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  std::string message;
  // A curve pump at 90 % speed whose table starts at 100 %.
  pump.Speed = 0.9f;
  pump.AddTransientData(0, 0.0f, 100.0f);
  pump.AddTransientData(0, 10.0f, 90.0f);
  EXPECT_FALSE(pump.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state speed is 90.00%. Initial transient speed is 100.00%.");
  // Off with no flow does not suit a speed table.
  jct.SetSpecialCondition(1);
  EXPECT_FALSE(pump.SteadyTransientConsistent(jct, message));
  EXPECT_NE(message.find("'Off With Flow Through'"), std::string::npos);

  // A fixed flow pump off with no flow, relative values from 0: the start agrees, but a percent
  // of an undefined steady value is refused unless a table repeats.
  pump.SetPumpType(1);
  pump.DesignFlowHead = 100.0f;
  pump.DesignFlowHeadUnits = "gal/min";
  pump.EditEvents().PctDependentValues = 1;
  pump.ClearAllTransientData(0, false);
  pump.AddTransientData(0, 0.0f, 0.0f);
  pump.AddTransientData(0, 10.0f, 0.0f);
  EXPECT_FALSE(pump.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.rfind("The pump is closed (using a Special Condition) and the transient is specified as a", 0), 0u);
  pump.SetRepeatTransient(0, -1);
  EXPECT_TRUE(pump.SteadyTransientConsistent(jct, message));
  // Fixed head pumps take no special condition at all.
  pump.SetPumpType(3);
  EXPECT_FALSE(pump.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message, "Pumps which use fixed pressure or head rise cannot have a special condition.");
  // Steady-state analysis: always consistent.
  pumpHost.Analysis = 1;
  EXPECT_TRUE(pump.SteadyTransientConsistent(jct, message));
}

TEST_F(PumpTransientTest, CheckLinesOfThePump) {
  auto undefined = [](CJctCommon& jct) {
    jct.IsJctDefined(false, false);
    std::vector<std::string> names;
    for (std::int16_t n = 0;;) {
      std::string text;
      jct.GetPropertyDefinedString(n, 0, false, text);
      if (n == 0) break;
      names.push_back(text);
    }
    return names;
  };
  CJctCommon& jct = AddTyped(17, 1);
  jct.SetElevationUnits("feet");
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  AddConfig(pump, 1750.0f, 10.0f, {0.0f, 0.0f, 0.0f});
  AddConfig(pump, 1750.0f, 9.0f, {0.0f, 0.0f, 5.0f});
  pump.CurrentConfig = 3;  // no such configuration
  auto has = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  EXPECT_TRUE(has(undefined(jct), "Pump Curve = Undefined"));
  pump.CurrentConfig = 1;  // constants all zero
  EXPECT_TRUE(has(undefined(jct), "Pump Curve = Undefined"));
  pump.CurrentConfig = 2;
  EXPECT_FALSE(has(undefined(jct), "Pump Curve = Undefined"));

  pumpHost.HeatTransfer = true;
  pump.ThermalPercentage = -5.0f;
  pump.ThermalPercentageUnits = "Percent";
  EXPECT_TRUE(has(undefined(jct), "Heat Added to Fluid = Undefined"));
  pump.ThermalPercentageUnits = "None";
  EXPECT_FALSE(has(undefined(jct), "Heat Added to Fluid = Undefined"));

  pump.SlurryDerateMethod = 1;
  pump.SlurryDerateImpellerLink = 0;
  pump.ClearConfigs();
  pump.CurrentConfig = 0;
  EXPECT_TRUE(has(undefined(jct),
                  "Slurry De-Rating Impeller Size (Need to Use Add Pump Curve With Multiple Configurations Option) = "
                  "Undefined"));

  CJctCommon& fixed = AddTyped(17, 2);
  fixed.SetElevationUnits("feet");
  CJctPump& flow = *fixed.TypedSlot<CJctPump>(17);
  flow.SetPumpType(1);
  flow.DesignFlowHeadUnits = "gal/min";
  flow.EditEvents().AbsoluteTime = 2;
  flow.EditEvents().EventParameter = {3, 8};  // a flow with units, then a valve state
  EXPECT_EQ(undefined(fixed), (std::vector<std::string>{"Pipe Connections = Undefined", "Fixed Flow = Undefined",
                                      "First Event Value = Undefined"}));
}

}  // namespace
