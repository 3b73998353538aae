// The output control record's default selections and its stored form: the lines written, the
// reading rules for lists, switches and scalars, and what a reader refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "optimization/OptimizationOutput.h"
#include "output/OUTPUT.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/WORKMOD.h"

namespace {

// Checks default selections, parsing and written text in memory, without a settings file. This
// helper puts the section heading before the given lines and loads them into READMOD's shared
// section table, which IOFILES::OutputPreferencesData then reads into a record, so a load has to
// come before each read that expects values. A failed assertion here ends only the helper, and the
// calling test goes on. The fixture resets the live record and the slurry access around each test,
// because both are global state.
void OutprefLoad(const std::string& lines) {
  READMOD::KeywordFile file;
  file.LoadText("[OUTPUT PREFERENCES]\r\n" + lines);
  ASSERT_GT(READMOD::LoadSection(file, "[OUTPUT PREFERENCES]"), 0);
}

class OutputPreferencesTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    WORKMOD::SlurryModulesAccess = 0;
  }
  void TearDown() override {
    COMPDATA::OutputControl = OutputControlData{};
    WORKMOD::SlurryModulesAccess = 0;
    ProjectFixture::TearDown();
  }
  // Lists count from 1 and slot 0 of Params is not an entry, so the copy starts at the second
  // element; the vector must hold at least slot 0 for that to be valid.
  static std::vector<int> Ids(const OutputControlData& r, OutputControlData::Table t) {
    const OutputControlData::ChosenParams& list = r.Tables[static_cast<std::size_t>(t)];
    return std::vector<int>(list.Params.begin() + 1, list.Params.end());
  }
  std::string message_;
};

TEST_F(OutputPreferencesTest, DefaultsTakeTheCataloguePlacesAndFamilyUnits) {
  OutputControlData r;
  // These three start away from their defaults, so the checks show that the call overwrites old
  // values: 7 digits become 4, for example.
  r.Digits = 7;
  r.HighlightOptimized = false;
  r.ItemsNumDecimal = 3;
  COMPDATA::InputPrefs.UnitSystem = 2;
  COMPDATA::SetOutputPrefDefaults(r, 0, true);
  // The cost report too: its default columns and its report options.
  EXPECT_GT(r.Tables[OutputControlData::CostReport].Count(), 0);
  EXPECT_TRUE(r.HighlightOptimized);
  EXPECT_EQ(r.ItemsNumDecimal, 0);
  EXPECT_EQ(Ids(r, OutputControlData::Junctions), (std::vector<int>{40, 1, 2, 3, 4, 30, 29, 38}));
  EXPECT_EQ(Ids(r, OutputControlData::SlurryPipes), (std::vector<int>{1, 8, 9, 23, 14, 38, 20, 22, 24, 27, 36}));
  const OutputControlData::ChosenParams& jct = r.Tables[OutputControlData::Junctions];
  // Units run parallel to the ids: slot 1 belongs to id 40, which has no unit, and slot 2 to id 1,
  // a pressure in unit system 2.
  EXPECT_EQ(jct.Units[1], "None");
  EXPECT_EQ(jct.Units[2], Units::GetDefaultUnit(Units::kPressure, 2));
  EXPECT_EQ(COMPDATA::JctOutputParams[38].DisplayStatus, 1);
  EXPECT_EQ(r.Digits, 4);
  EXPECT_FALSE(r.ShowBalanceSection);
  EXPECT_TRUE(r.ShowReservoirSection);
  // The time-series lists are not defaulted.
  EXPECT_EQ(r.Tables[OutputControlData::PipeTransient].Count(), 0);
  COMPDATA::InputPrefs.UnitSystem = 0;
}

TEST_F(OutputPreferencesTest, TimeDisplayFollowsTheRunThenThePreferenceThenTheUnitSystem) {
  // The preference is shared by the whole program, so it is put back after the cases.
  const std::string saved = COMPDATA::InputPrefs.PreferredUnits[Units::kTime];
  // Each row gives the run's unit, the preferred unit and the expected result. The run's unit
  // outranks the preference, so hours with minutes gives hours.
  struct Case {
    const char* run;
    const char* preferred;
    std::string expected;
  } cases[] = {{"hours", "minutes", "hours"},
               {"", "minutes", "minutes"},
               // Before any preference is read (start-up): never an empty unit.
               {"", "", Units::GetDefaultUnit(Units::kTime, COMPDATA::InputPrefs.UnitSystem)}};
  for (const Case& c : cases) {
    COMPDATA::TransientControl.TimeUnits = c.run;
    COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = c.preferred;
    OutputControlData r;
    COMPDATA::SetOutputPrefDefaults(r, 0, true);
    EXPECT_EQ(r.TimeUnits, c.expected) << c.run << "/" << c.preferred;
  }
  EXPECT_FALSE(Units::GetDefaultUnit(Units::kTime, COMPDATA::InputPrefs.UnitSystem).empty());
  COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = saved;
}

TEST_F(OutputPreferencesTest, ListsAreReadByTheRules) {
  OutputControlData r;
  // The text below has no junction keys, so this entry must survive a read that does not ask for
  // defaults.
  r.Tables[OutputControlData::Junctions].Add(40, "None");
  // Ids and units pair by position. In the valve line, 0 and 22 are refused, 5 takes feet, and the
  // blank fourth id ends the list before 4 is reached. In the hex line, x counts as 0 and is
  // refused, but the list goes on, so 2 still pairs with lbm/sec.
  OutprefLoad(
      "Pipe Data Order= 3,8,3\r\nPipe Data Units= gal/min,psia,gal/min\r\n"
      "Pump Summary Order= 1,2,7\r\nPump Summary Units= gal/min,lbm/sec\r\n"
      "Valve Summary Order= 0,22,5, ,4\r\nValve Summary Units= None,None,feet,,psid\r\n"
      "Hex Summary Order= 1,x,2\r\nHex Summary Units= gal/min,,lbm/sec\r\n"
      "Reservoir Summary Order= 3,4\r\nReservoir Summary Units= feet,\r\n"
      "Cost Report Order= 10,10,11\r\nCost Report Units= dollars,dollars,dollars\r\n"
      "Pipe Transient Data Order= 3\r\nPipe Transient Data Units= gal/min\r\n"
      "Slurry Output Order= 2\r\nSlurry Output Units= percent\r\n"
      "Pipe HT Data Order= 2\r\n");
  IOFILES::OutputPreferencesData(false, r, message_);
  EXPECT_EQ(Ids(r, OutputControlData::Pipes), (std::vector<int>{3, 8, 3}));
  // The count lives in the shared parameter catalogue, not in the record; id 3 stands twice in
  // 3,8,3, which gives 2.
  EXPECT_EQ(COMPDATA::PipeOutputParams[3].DisplayStatus, 2) << "listed twice";
  EXPECT_EQ(Ids(r, OutputControlData::PumpSummary), (std::vector<int>{1, 2})) << "units shorter than ids";
  EXPECT_EQ(Ids(r, OutputControlData::ValveSummary), (std::vector<int>{5})) << "ids outside the table; empty id ends";
  EXPECT_EQ(Ids(r, OutputControlData::HeatExchangerSummary), (std::vector<int>{1, 2}))
      << "a field not a number reads as 0 and uses up its units";
  EXPECT_EQ(Ids(r, OutputControlData::ReservoirSummary), (std::vector<int>{3})) << "empty units skip";
  EXPECT_EQ(Ids(r, OutputControlData::CostReport), (std::vector<int>{10, 11})) << "a cost column once";
  EXPECT_EQ(r.Tables[OutputControlData::PipeTransient].Count(), 0) << "never read";
  EXPECT_EQ(r.Tables[OutputControlData::SlurryPipes].Count(), 0) << "no slurry model";
  EXPECT_EQ(Ids(r, OutputControlData::Junctions), (std::vector<int>{40})) << "missing keys: unchanged";
  EXPECT_EQ(r.Tables[OutputControlData::PipeHeatTransfer].Count(), 0) << "an order key alone is not read";

  // Undefined and hidden parameters are refused; an order line without its units line gives an
  // empty table even where defaults are asked for, and a missing cost report takes its defaults.
  OutprefLoad("Pipe Data Order= 1,10,12\r\nPipe Data Units= None,psia,psia\r\nPipe HT Data Order= 2\r\n");
  // The record is reused from the first half, so the pipe list 3,8,3 must be replaced, not
  // extended: of 1,10,12 only 12 is accepted.
  IOFILES::OutputPreferencesData(true, r, message_);
  EXPECT_EQ(Ids(r, OutputControlData::Pipes), (std::vector<int>{12}));
  EXPECT_EQ(Ids(r, OutputControlData::Junctions), (std::vector<int>{40, 1, 2, 3, 4, 30, 29, 38})) << "defaults asked for";
  EXPECT_EQ(r.Tables[OutputControlData::PipeHeatTransfer].Count(), 0) << "order without units: empty, not defaults";
  OutputControlData costDefaults;
  Optimization::SetOptimizationOutputDefaults(costDefaults, -1, 0);
  // Without this check, two empty cost lists would compare equal and the next line would prove
  // nothing.
  ASSERT_GT(costDefaults.Tables[OutputControlData::CostReport].Count(), 0);
  EXPECT_EQ(Ids(r, OutputControlData::CostReport), Ids(costDefaults, OutputControlData::CostReport));
}

TEST_F(OutputPreferencesTest, AnEmptyTableChangesOnlyWhatTheDefaultsAskFor) {
  OutputControlData r;
  r.Tables[OutputControlData::Junctions].Add(40, "None");
  r.Digits = 5;
  r.ShowBalanceSection = true;
  // Loaded only to be emptied: if a pair survived, Digits would turn from 5 into 3 below.
  OutprefLoad("Digits= 3\r\n");
  READMOD::EmptySectionTable();
  // Old text shows that the reader clears the message itself when there is nothing to report.
  message_ = "left from before";
  IOFILES::OutputPreferencesData(false, r, message_);
  EXPECT_EQ(Ids(r, OutputControlData::Junctions), (std::vector<int>{40}));
  EXPECT_EQ(r.Digits, 5) << "the pairs of the table before are gone";
  EXPECT_TRUE(r.ShowBalanceSection);
  EXPECT_EQ(message_, "");
  IOFILES::OutputPreferencesData(true, r, message_);
  EXPECT_EQ(Ids(r, OutputControlData::Junctions), (std::vector<int>{40, 1, 2, 3, 4, 30, 29, 38}));
  // Asking for defaults here fills lists only; the scalar keeps 5 instead of going to the default
  // 4.
  EXPECT_EQ(r.Digits, 5);
}

TEST_F(OutputPreferencesTest, SwitchesAndScalars) {
  OutputControlData r;
  r.Digits = 5;
  r.ShowBalanceSection = true;
  // Switches are matched by place, with 0 for off and -1 for on. Seven values are given, so
  // switches after the seventh place keep their state. The blank after the 2 of the alignment must
  // not spoil the number.
  OutprefLoad("General Section Options= 0,-1,-1,-1,-1,-1,0\r\nColumn Alignment= 2 \r\nMagnitude Limit= x\r\n"
              "TimeFormat= 2\r\nAnalysis Title= Line One\r\n");
  IOFILES::OutputPreferencesData(false, r, message_);
  EXPECT_FALSE(r.ShowTitleSection);
  EXPECT_TRUE(r.ShowValveSection);
  EXPECT_FALSE(r.ShowHeatExchangerSection);  // seventh place
  EXPECT_TRUE(r.ShowBalanceSection) << "beyond the values given: unchanged";
  EXPECT_EQ(r.ColumnAlignment, 2);
  EXPECT_EQ(r.MagnitudeLimit, 0) << "not a number reads as 0";
  EXPECT_EQ(r.Digits, 5) << "missing key: unchanged";
  EXPECT_EQ(r.TimeUnits, "2");
  EXPECT_EQ(r.AnalysisTitle, "Line One");
}

TEST_F(OutputPreferencesTest, WrittenLinesReadBackToTheSameRecord) {
  // Slurry access 2 adds four lines to the text, 56 instead of 52, and brings the slurry list into
  // the comparison.
  for (const std::int16_t slurryAccess : {0, 2}) {
    WORKMOD::SlurryModulesAccess = slurryAccess;
    OutputControlData& live = COMPDATA::OutputControl;
    COMPDATA::SetOutputPrefDefaults(live, 0, true);
    live.Tables[OutputControlData::CostReport].Clear();
    live.Tables[OutputControlData::CostReport].Add(10, "dollars");
    live.ShowOptimizerSection = true;
    live.ShowThreeWayValveDetail = false;
    live.UnitStyle = 3;
    live.MultiScenOutput = 1;
    std::ostringstream out;
    DIALOG::WriteOutputPreferences(out);
    const std::string text = out.str();
    std::size_t lines = 0;
    for (const char c : text) lines += c == '\n';
    EXPECT_EQ(lines, slurryAccess == 2 ? 56u : 52u);
    // The pipe order line must open the text at position 0, which also shows that the writer puts
    // no section heading first; OutprefLoad supplies it.
    EXPECT_EQ(text.rfind("Pipe Data Order= 114,3,7,", 0), 0u);

    OutprefLoad(text);
    OutputControlData back;
    // Defaults are not asked for, so a list that was lost in writing stays missing and cannot be
    // hidden by a default selection.
    IOFILES::OutputPreferencesData(false, back, message_);
    for (const auto t : {OutputControlData::Pipes, OutputControlData::Junctions, OutputControlData::PumpSummary,
                         OutputControlData::CostReport, OutputControlData::SlurryPipes}) {
      // The defaults fill the live slurry list even at access 0, but the reader leaves it alone
      // then, so comparing the two would fail.
      if (t == OutputControlData::SlurryPipes && slurryAccess != 2) continue;
      EXPECT_EQ(Ids(back, t), Ids(live, t)) << t;
      EXPECT_EQ(back.Tables[t].Units, live.Tables[t].Units) << t;
    }
    EXPECT_TRUE(back.ShowOptimizerSection);
    EXPECT_FALSE(back.ShowThreeWayValveDetail);
    EXPECT_EQ(back.UnitStyle, 3);
    EXPECT_EQ(back.MultiScenOutput, 1);
    EXPECT_EQ(back.AnalysisTitle, live.AnalysisTitle);
  }
}

}  // namespace
