// Shared output procedures: column headers, the lists of the output control record and the
// catalogue's marks, time texts, junction deltas, and the row map of an output table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CDynArray.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/VisualReportSettings.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Checks procedures of OUTPUT that mostly take no record as an argument: a test fills the static
// COMPDATA records, calls a procedure, then reads its result or the changed record. Because those
// records outlive a test, the fixture gives each one a blank output control, transient control and
// delta list, and blanks them again afterwards. Lists, catalogues, tabs and row maps count from 1,
// so an index of 0 stands for "not found" and slot 0 is a placeholder. The window procedures also
// need a live form, and the row map at the end is tested without the fixture since it keeps its
// rows in itself.
class OutputListsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::TransientControl = TransientControlData{};
    // One blank element fills slot 0, so the first delta a test pushes gets index 1. The count is
    // kept apart from the vector's size and must be set by hand after pushing.
    COMPDATA::JctDeltas.assign(1, JctDeltaData{});
    COMPDATA::NumJctDeltas = 0;
  }
  void TearDown() override {
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::TransientControl = TransientControlData{};
    COMPDATA::JctDeltas.assign(1, JctDeltaData{});
    COMPDATA::NumJctDeltas = 0;
    ProjectFixture::TearDown();
  }
};

TEST_F(OutputListsTest, HeadersWithAndWithoutUnits) {
  COutputParam p;
  p.SetHeaderText("P Static In");
  // "None", an empty text and "NA" all mean no units, and the header then gets no bracketed line
  // at all.
  EXPECT_EQ(p.HeaderText("None"), "P Static In");
  EXPECT_EQ(p.HeaderText(""), "P Static In");
  EXPECT_EQ(p.HeaderText("psia"), "P Static In\r\n(psia)");
  EXPECT_EQ(p.HeaderText2LineFeeds("psia"), "P Static In\r\n\r\n(psia)");
  EXPECT_EQ(p.HeaderText2LineFeeds("NA"), "P Static In");
  p.SetHeaderText("Velocity");
  // rfind with position 0 is a starts-with test; only the name and its line break are checked, not
  // what follows them.
  EXPECT_EQ(p.HeaderText3Lines("(None)").rfind("Velocity\r\n", 0), 0u);
  p.SetHeaderText("dH/dx");
  // A name without a space is split after its slash, so the name takes two lines and the units the
  // third.
  EXPECT_EQ(p.HeaderText3Lines("ft/ft"), "dH/\r\ndx\r\n(ft/ft)");
}

TEST_F(OutputListsTest, ListLookupsByKindAndColumn) {
  OutputControlData::ChosenParams& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  pipes.Add(3, "gal/min");
  pipes.Add(8, "psia");
  // The column an entry is shown in is independent of its place in the list: entry 2 stands in
  // column 4, so a search for column 4 gives 2, and column 5, which no entry has, gives 0.
  pipes.Columns[2] = 4;
  EXPECT_EQ(OUTPUT::OutputListOfKind(2), &pipes);
  EXPECT_EQ(OUTPUT::FindOutputParamIndex(2, 8), 2);
  EXPECT_EQ(OUTPUT::FindOutputParamIndex(2, 9), 0);
  EXPECT_EQ(OUTPUT::GetOutputParamUnits(2, 8), "psia");
  // A parameter missing from the list reads as "None", the same text as one without units, so the
  // units alone do not tell whether it is listed.
  EXPECT_EQ(OUTPUT::GetOutputParamUnits(2, 9), "None");
  EXPECT_EQ(OUTPUT::FindParamEntryByColumn(pipes.Count(), pipes, 4), 2);
  EXPECT_EQ(OUTPUT::FindParamEntryByColumn(pipes.Count(), pipes, 5), 0);
  // The slurry lists have no case in the lookups.
  COMPDATA::OutputControl.Tables[OutputControlData::SlurryPipes].Add(2, "percent");
  EXPECT_EQ(OUTPUT::FindOutputParamIndex(27, 2), 0);
  EXPECT_EQ(OUTPUT::OutputListOfKind(37), nullptr);
  EXPECT_EQ(OUTPUT::GetParamCategoryName(3), "Temperature");
  EXPECT_EQ(OUTPUT::GetParamCategoryName(13), "");
  EXPECT_EQ(OUTPUT::GetPipeParamName(4), "Mass Flow Rate");
}

TEST_F(OutputListsTest, MarksFollowTheListAndDefaultPlacesCloseUp) {
  std::vector<COutputParam> catalogue(7);
  catalogue[6].DisplayStatus = -1;
  catalogue[5].DisplayStatus = 2;
  OutputControlData::ChosenParams list;
  for (const std::int16_t id : {2, 4, 2, 6}) list.Add(id, "None");
  OUTPUT::MarkSelectedParams(catalogue, 6, list, list.Count());
  // The mark is the number of times an id is listed: id 2 stands twice, id 4 once. Id 5 started at
  // 2 and drops to 0, because old marks are cleared before counting. Id 6 is listed too but keeps
  // its -1, which marking must not overwrite.
  const int expected[] = {0, 0, 2, 0, 1, 0, -1};
  for (int id = 1; id <= 6; ++id) EXPECT_EQ(catalogue[static_cast<std::size_t>(id)].DisplayStatus, expected[id]) << id;

  std::vector<COutputParam> places(5);
  places[1].AppDefault = 1;
  places[2].AppDefault = 3;
  places[4].AppDefault = 7;
  // Places 1, 3 and 7 become 1, 2 and 3 in the same order. A place of 0 means the parameter has
  // none, so id 3 is passed over and takes no number.
  OUTPUT::CompactAppDefaultOrder(4, places);
  EXPECT_EQ(places[1].AppDefault, 1);
  EXPECT_EQ(places[2].AppDefault, 2);
  EXPECT_EQ(places[3].AppDefault, 0);
  EXPECT_EQ(places[4].AppDefault, 3);
}

TEST_F(OutputListsTest, UnitsOutsideTheFamilyBecomeThePreferredUnit) {
  // The preferred units are indexed by unit family, so this one entry supplies the replacement for
  // every pressure below.
  COMPDATA::InputPrefs.PreferredUnits[Units::kPressure] = "psig";
  OutputControlData::ChosenParams& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  pipes.Add(8, "feet");   // a length for a pressure
  pipes.Add(9, "None");   // no units for a pressure
  pipes.Add(11, "bar");   // kept
  pipes.Add(114, "None");  // the name has no units
  OUTPUT::ValidateOutputControlUnits();
  EXPECT_EQ(pipes.Units[1], "psig");
  EXPECT_EQ(pipes.Units[2], "psig");
  EXPECT_EQ(pipes.Units[3], "bar");
  EXPECT_EQ(pipes.Units[4], "None");
}

TEST_F(OutputListsTest, TimeFormatsAndTimeTexts) {
  OutputControlData& oc = COMPDATA::OutputControl;
  TransientControlData& tc = COMPDATA::TransientControl;
  // The time units field holds either a format code written as digits or a unit name. "2" gives
  // code 2, while a name gives code 0, plain time in that unit.
  oc.TimeUnits = "2";
  OUTPUT::SetTimeDisplayFormat();
  EXPECT_EQ(oc.TimeFormatCode, 2);
  oc.TimeUnits = "seconds";
  OUTPUT::SetTimeDisplayFormat();
  EXPECT_EQ(oc.TimeFormatCode, 0);

  tc.TimeStepUnits = "seconds";
  tc.TimeStep = 0.25f;
  OUTPUT::SetTimeFormatString();
  // The # places print only digits that are there, so a time shows at most three decimals here,
  // while the 0 keeps a digit before the point.
  EXPECT_EQ(tc.TimeNumberFormat, "###########0.###");
  tc.TimeStep = 10.0f;
  OUTPUT::SetTimeFormatString();
  EXPECT_EQ(tc.TimeNumberFormat, "###########0");
  // A step of 10 s shown in minutes: log10(60 / 1) rounds to 2 more places.
  oc.TimeUnits = "minutes";
  OUTPUT::SetTimeFormatString();
  EXPECT_EQ(tc.TimeNumberFormat, "###########0.##");

  // 1 day is 86400 s, 2 hours 7200, 3 minutes 180, plus 4 s: 93784.
  EXPECT_FLOAT_EQ(OUTPUT::ParseTimeText(2, "1d 02:03:04", "seconds"), 93784.0f);
  // A year counts as 365 days: 365 x 86400 = 31536000 s, plus the one second.
  EXPECT_FLOAT_EQ(OUTPUT::ParseTimeText(3, "1y 0d 00:00:01", "seconds"), 31536001.0f);
  // Two fields are read as minutes and seconds, so this is 60 + 30 s; three fields start with
  // hours. The result comes in the units passed last, hence 2 for two hours below.
  EXPECT_FLOAT_EQ(OUTPUT::ParseTimeText(1, "01:30", "seconds"), 90.0f);
  EXPECT_FLOAT_EQ(OUTPUT::ParseTimeText(1, "02:00:00", "hours"), 2.0f);
}

TEST_F(OutputListsTest, TimesToStoredSteps) {
  TransientControlData& tc = COMPDATA::TransientControl;
  tc.StartTimeSec = 10.0f;
  tc.TimeStepSec = 2.0f;
  tc.TotalSteps = 20;
  // Only every fifth step is stored: 0, 5, 10, 15 and 20. Without the exact flag a time goes to
  // the nearest of these; with it, to the nearest step of any number. For 41 s, (41 - 10) / 2 =
  // 15.5, which gives 15 or 16. Times before the start give 0 and times after the end give the
  // last step, 20.
  tc.Frequency = 5;
  const struct {
    float time;
    bool exact;
    std::int32_t step;
  } cases[] = {
      {10.0f, false, 0}, {41.0f, false, 15}, {41.0f, true, 16},  // 15.5 rounds to 16
      {49.0f, false, 20}, {59.0f, false, 20},                    // nearest stored step 25 is past the end
      {5.0f, false, 0}, {500.0f, true, 20},
  };
  for (const auto& c : cases) EXPECT_EQ(OUTPUT::TimeToOutputStep(c.time, c.exact), c.step) << c.time;
}

TEST_F(OutputListsTest, JunctionDeltaTextsAndNumbers) {
  // The sign of a junction number tells its side: positive is the inlet, negative the outlet. The
  // blanks around the units are trimmed before they go into the text.
  COMPDATA::JctDeltas.push_back({1, " psid ", -2, 5});
  COMPDATA::JctDeltas.push_back({14, "deg. F", 3, -2});
  COMPDATA::NumJctDeltas = 2;
  EXPECT_EQ(OUTPUT::GetJunctionDeltaText(1), "dP (psid) J2(out)->J5(in)");
  EXPECT_EQ(OUTPUT::GetJunctionDeltaParamName(12), "");
  EXPECT_EQ(OUTPUT::GetJunctionDeltaParamName(36), "dEl");
  // Renumbering compares numbers without their sign and keeps the sign: -2 becomes -7, still an
  // outlet, in whichever of the two places it stands.
  OUTPUT::ChangeJunctionDeltaTags(2, 7);
  EXPECT_EQ(COMPDATA::JctDeltas[1].Jct1, -7);
  EXPECT_EQ(COMPDATA::JctDeltas[2].Jct2, -7);
  EXPECT_EQ(OUTPUT::GetJunctionDeltaText(2), "dT (deg. F) J3(in)->J7(out)");
  // An index beyond the count gives an empty text.
  EXPECT_EQ(OUTPUT::GetJunctionDeltaText(3), "");

  // The scenarios' own deltas follow the new number too; their inherited ones stay.
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  m.ClearAllScenarios();
  m.AddScenario("Base Scenario", "", "", 0, 0);
  m.AddScenario("Winter", "Base Scenario", "", 0, 0);
  CScenario& winter = *m.Scenario(2);
  // Unlike the project's own list, a scenario's lists have no placeholder: their first delta is
  // element 0 and must be renumbered as well.
  winter.ScenarioJctDeltas = {{1, "psid", 4, -9}, {7, "feet", -9, 4}};
  winter.ParentJctDeltas = {{1, "psid", 4, -9}};
  OUTPUT::ChangeJunctionDeltaTags(4, 12);
  EXPECT_EQ(winter.ScenarioJctDeltas[0].Jct1, 12);
  EXPECT_EQ(winter.ScenarioJctDeltas[0].Jct2, -9);
  EXPECT_EQ(winter.ScenarioJctDeltas[1].Jct2, 12);
  EXPECT_EQ(winter.ParentJctDeltas[0].Jct1, 4);
  // The manager is a global that this fixture's TearDown does not release, so the test does it
  // itself.
  COMPDATA::ScenarioManager.reset();
}

TEST_F(OutputListsTest, SystemLinesOfTheGeneralOutput) {
  ui::test::Harness harness;
  ui::Form form(harness, "OutputListsForm");
  ui::ListBox list(form, "LST_General");
  COMPDATA::SysProps.AtmPressure = 1.0f;
  COMPDATA::SysProps.AtmPressureUnits = "atm";
  COMPDATA::SysProps.Gravity = 1.0f;
  OUTPUT::WriteGeneralSystemOutput(list);
  COMPDATA::SysProps.Gravity = 0.5f;
  OUTPUT::WriteGeneralSystemOutput(list);
  // Each call appends five lines and clears nothing, so the second call's gravity line is item 5 +
  // 2 = 7. Exactly 1 is written "g", another value "g's".
  ASSERT_EQ(list.listCount(), 10);
  EXPECT_EQ(list.list(1), "Atmospheric Pressure= 1 atm");
  EXPECT_EQ(list.list(2), "Gravitational Acceleration= 1 g");
  EXPECT_EQ(list.list(3), "Turbulent Flow Above Reynolds Number= 4000");
  EXPECT_EQ(list.list(4), "Laminar Flow Below Reynolds Number= 2300");
  EXPECT_EQ(list.list(7), "Gravitational Acceleration= 0.5 g's");
}

TEST_F(OutputListsTest, CellColoursFollowTheirRowAndTabsAreFoundByKeyOrTag) {
  ui::test::Harness harness;
  ui::Form form(harness, "OutputListsForm");
  ui::FlexGrid grid(form, "GRD_Sorted");
  grid.setRows(4);
  grid.setCols(3);
  grid.setCell(ui::CellProp::BackColor, 2, 2, ui::Value(std::int32_t{255}));
  grid.setCell(ui::CellProp::BackColor, 3, 1, ui::Value(std::int32_t{65280}));
  std::vector<CDynArray> colours;
  OUTPUT::RecordCellColours(grid, colours);
  // There is one record per grid row, the header row included, and it holds only the cells that
  // were given a colour: none for row 1, one for row 2.
  ASSERT_EQ(colours.size(), 4u);
  EXPECT_EQ(colours[1].NumElements(), 0);
  EXPECT_EQ(colours[2].NumElements(), 1);
  // Row 2 moved to row 1 by a sort: its colour goes with it.
  OUTPUT::RestoreRowCellColours(grid, colours[2], 1);
  EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::BackColor, 1, 2)), 255);
  EXPECT_NE(ui::ToInt(grid.cell(ui::CellProp::BackColor, 1, 1)), 65280);

  ui::TabStrip tabs(form, "TBS_Output");
  tabs.add("Pipes", "Pipes");
  tabs.add("Junctions", "Junctions");
  tabs.tab(2).tag = "7";
  // Keys are compared without regard to case.
  EXPECT_EQ(OUTPUT::FindTabByKeyOrTag(tabs, 0, "JUNCTIONS"), 2);
  EXPECT_EQ(OUTPUT::FindTabByKeyOrTag(tabs, 7, ""), 2);
  EXPECT_EQ(OUTPUT::FindTabByKeyOrTag(tabs, -9999, ""), 0);
  // Tag 0 together with an unknown key finds nothing, although the first tab was never given a
  // tag.
  EXPECT_EQ(OUTPUT::FindTabByKeyOrTag(tabs, 0, "Missing"), 0);
}

TEST_F(OutputListsTest, OutputWindowTimeLabelAndColumnWidths) {
  ui::test::Harness harness;
  // The form is not passed to the OUTPUT procedures below, yet they write to its label, so it must
  // exist before they are called.
  OutputForm form(harness);
  OutputControlData& oc = COMPDATA::OutputControl;
  oc.TimeUnits = "minutes";
  oc.TimeFormatCode = 0;
  OUTPUT::SetTimeStepToolTip(3);
  EXPECT_EQ(form.LBL_TimeStep.toolTip, "Time (in minutes) of Currently Displayed Output");
  oc.TimeFormatCode = 2;
  OUTPUT::SetTimeStepToolTip(3);
  EXPECT_EQ(form.LBL_TimeStep.toolTip, "Time (in d hh:mm:ss) of Currently Displayed Output");

  // The label fits the time text of the last stored step, which is the widest.
  TransientControlData& tc = COMPDATA::TransientControl;
  tc.TimeStepSec = 1.0f;
  tc.TotalSteps = 100000;
  tc.Frequency = 25000;
  oc.TimeFormatCode = 0;
  oc.TimeUnits = "seconds";
  OUTPUT::ShowCurrentTimeLabel(3);
  const ui::Twips last = form.textWidth("Time: " + form.CurrentTimeText(100000, true));
  EXPECT_GE(form.LBL_TimeStep.width(), last + 150);

  ui::FlexGrid grid(form, "GRD_Measured");
  grid.setRows(3);
  grid.setCols(2);
  grid.setTextMatrix(0, 1, "Vol. Flow\r\n(gallons/minute)");
  grid.setTextMatrix(1, 1, "1");
  // The last argument limits the measuring to the header; with false the data cells count too and
  // the widest text wins.
  const float header = OUTPUT::MeasureGridColumnWidth(grid, 1, true);
  grid.setTextMatrix(0, 1, "Vol. Flow");
  EXPECT_GT(header, OUTPUT::MeasureGridColumnWidth(grid, 1, true)) << "the longer of the two lines";
  grid.setTextMatrix(0, 1, "(gallons/minute)");
  EXPECT_EQ(header, OUTPUT::MeasureGridColumnWidth(grid, 1, true)) << "each line alone, not both together";
  grid.setTextMatrix(0, 1, "Vol. Flow\r\n(gallons/minute)");
  EXPECT_EQ(OUTPUT::MeasureGridColumnWidth(grid, 1, false), header) << "cells narrower than the header";
  grid.setTextMatrix(2, 1, "123456789012345678901234567890");
  EXPECT_GT(OUTPUT::MeasureGridColumnWidth(grid, 1, false), header);
  EXPECT_EQ(OUTPUT::MeasureGridColumnWidth(grid, 1, true), header);
  // A column outside the grid, here 5 of 2, measures 0.
  EXPECT_EQ(OUTPUT::MeasureGridColumnWidth(grid, 5, false), 0.0f);
}

TEST(CMSOutputTest, RowsByIndexTagAndOrder) {
  CMSOutput map;
  map.GridType = 2;
  // The third argument is the object's tag, the fourth its scenario, the fifth the scenario's
  // index in the multi-scenario output, then the text and the type index.
  map.AddGridItem(1, 1, 10, 1, 1, "A", 0);
  map.AddGridItem(2, 2, 20, 1, 1, "B", 0);
  map.AddGridItem(1, 1, 10, 3, 2, "C (12)", 7);
  ASSERT_EQ(map.NumItems(), 3);
  // Rows outside 1 to 3 read as 0 or an empty text, so callers may ask for the header row.
  EXPECT_EQ(map.ObjIndex(0), 0);
  EXPECT_EQ(map.ObjIndex(4), 0);
  EXPECT_EQ(map.DispText(0), "");
  EXPECT_EQ(map.ObjTypeIndex(3), 7);
  // Number 10 stands in scenarios 1 and 3: the row of the scenario asked for.
  EXPECT_EQ(map.GetRowFromTag(10, 3), 3);
  EXPECT_EQ(map.GetRowFromTag(10, 1), 1);
  EXPECT_EQ(map.GetRowFromTag(30, 1), 0);

  // Element i names the old row that moves to row i, and element 0 is ignored. Row 1 takes old row
  // 3, row 2 old row 1 and row 3 old row 2, with all fields of a row moving together.
  map.ReOrderGridInfo({0, 3, 1, 2});
  EXPECT_EQ(map.DispText(1), "C (12)");
  EXPECT_EQ(map.DispText(2), "A");
  EXPECT_EQ(map.DispText(3), "B");
  EXPECT_EQ(map.MSOutScenIndex(1), 2);
  EXPECT_EQ(map.ScenIndex(1), 3);
  // An order that names a row outside the map, or too few rows, changes nothing.
  map.ReOrderGridInfo({0, 4, 1, 2});
  map.ReOrderGridInfo({0, 2});
  EXPECT_EQ(map.DispText(1), "C (12)");

  CMSOutput one;
  one.AddGridItem(5, 5, 50, 1, 1, "only", 0);
  one.ReOrderGridInfo({0, 1});
  EXPECT_EQ(one.ObjTag(1), 50);
  map.ClearAll();
  EXPECT_EQ(map.NumItems(), 0);
  EXPECT_EQ(map.ObjTag(1), 0);
  // A map filled again after clearing reads its new texts, an empty one among them.
  map.AddGridItem(3, 3, 30, 1, 1, "", 0);
  map.AddGridItem(4, 4, 40, 1, 1, "D", 0);
  EXPECT_EQ(map.DispText(1), "");
  EXPECT_EQ(map.DispText(2), "D");
}

TEST_F(OutputListsTest, VisualReportSelectionMatchesByEntryWithUnitsOrById) {
  VisualReportPrefsData& vr = GRAPHICS::VisualReportPrefs;
  const VisualReportPrefsData saved = vr;
  ASSERT_TRUE(COMPDATA::PipeOutputParams[7].UsesUnits);
  // Entries with a negative display status are passed over. An id of 0 means that none was found,
  // which the assertion below refuses.
  const std::int16_t textId = [] {
    for (std::size_t id = 1; id < COMPDATA::PipeOutputParams.size(); ++id)
      if (!COMPDATA::PipeOutputParams[id].UsesUnits && COMPDATA::PipeOutputParams[id].DisplayStatus >= 0)
        return static_cast<std::int16_t>(id);
    return std::int16_t{0};
  }();
  ASSERT_GT(textId, 0);
  auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  pipes.Add(7, "feet/sec");
  pipes.Add(7, "meters/sec");
  pipes.Add(textId, "None");
  // The first index is the set, 0 for input and 1 for output; the second is the position, counted
  // from 1. The output set holds the three parameters in another order than the output list, so
  // that an entry and its position cannot be mixed up.
  vr.NumPipeParams = {1, 3};
  vr.PipeParams[0][1] = 7;
  vr.PipeParams[1][1] = textId;
  vr.PipeParamUnits[1][1] = "";
  vr.PipeParams[1][2] = 7;
  vr.PipeParamUnits[1][2] = "METERS/SEC";
  vr.PipeParams[1][3] = 7;
  vr.PipeParamUnits[1][3] = "feet/sec";
  struct Case {
    std::int16_t set;
    bool anyUnits;
    std::int32_t item;
    std::int16_t position;
  };
  // Without the any-units flag, an item of the output set is an entry number in the output list,
  // matched by id and units. With the flag, or in the input set, the item is the parameter id
  // itself.
  for (const Case& c : {Case{1, false, 1, 3},   // entry 1: velocity in feet/sec
                        Case{1, false, 2, 2},   // entry 2: units compared without case
                        Case{1, false, 3, 1},   // a parameter without units: the id alone
                        Case{1, false, 4, 0},   // no such entry
                        Case{1, true, 7, 2},    // by id: the first velocity
                        Case{0, false, 7, 1},   // the input set, by id
                        Case{0, false, 3, 0}}) {
    EXPECT_EQ(OUTPUT::IsVisualReportParamSelected(2, c.set, c.anyUnits, c.item), c.position)
        << c.set << " " << c.anyUnits << " " << c.item;
  }
  // The two velocity entries count; the text parameter does not.
  EXPECT_EQ(OUTPUT::CountVisualReportParamsWithUnits(2, 1), 2);
  vr.NumPipeParams[1] = 30000;  // a count beyond the list is held to it
  EXPECT_EQ(OUTPUT::CountVisualReportParamsWithUnits(2, 1), 2);
  EXPECT_EQ(OUTPUT::IsVisualReportParamSelected(1, 1, true, 7), 0);  // junction sets are empty
  vr = saved;
}

}  // namespace
