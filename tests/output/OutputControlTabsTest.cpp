// The Output Control window's tabs besides the parameter lists: general sections, formats and
// actions, shown pipes and junctions, junction deltas, the multiple-scenario list, and the
// default and format-file buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/CTagRegister.h"
#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "optimization/OptimizationOutput.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputPreferenceForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/SelectScenarioForm.h"
#include "tests/support/ProjectFixture.h"

namespace fs = std::filesystem;

namespace {

// Each test writes known values into the global record in COMPDATA and GLOBAL, opens the window on
// them with Open(), acts as the user through the harness h, and compares the record after OK or
// Cancel. Since that record outlives a test, SetUp brings it to a blank state and TearDown clears
// most of it again. Replies to messages, file dialogs and modal windows are queued on h before the
// click that raises them.
class OutputControlTabsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    // Deltas are counted from 1, so the list holds one blank entry at index 0 while the count is
    // 0. A test that pushes one delta puts it at index 1 and must raise NumJctDeltas to 1 itself.
    COMPDATA::JctDeltas.assign(1, JctDeltaData{});
    COMPDATA::NumJctDeltas = 0;
    COMPDATA::PipeTagRegister.reset();
    COMPDATA::JctTagRegister.reset();
    // Pipes and junctions are counted from 1 as well; slot 0 stays empty, so the first pipe added
    // lands at index 1.
    GLOBAL::PipeList.resize(1);
    GLOBAL::JctList.resize(1);
    savedDataSaved = GLOBAL::DataSaved;
    // The running test's name is part of the folder name, so tests of this program do not find
    // each other's files.
    folder = fs::temp_directory_path() / ("outctl-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The window goes first, while the record it was opened on is still whole.
    window.reset();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::JctDeltas.assign(1, JctDeltaData{});
    COMPDATA::NumJctDeltas = 0;
    COMPDATA::ScenarioManager.reset();
    GLOBAL::DataSaved = savedDataSaved;
    // With an error code, remove_all reports a failure instead of throwing, so a file still held
    // open does not end the teardown early.
    std::error_code ec;
    fs::remove_all(folder, ec);
    ProjectFixture::TearDown();
  }
  // The number is what the user sees and is independent of the index: AddPipe(12, ...) as the
  // first call gives pipe 12 at index 1. NumPipes is the list size less the empty slot 0.
  void AddPipe(std::int16_t number, const std::string& name) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    GLOBAL::PipeList.back()->SetNumber(number);
    GLOBAL::PipeList.back()->SetName(name);
  }
  // The junction is created by COMPDATA at the next free index, with NumJcts already raised to it.
  // The entry at that index is then dereferenced, so the creation must have filled it before
  // number and name are set.
  void AddJct(std::int16_t number, const std::string& name) {
    const std::int16_t index = static_cast<std::int16_t>(GLOBAL::NumJcts + 1);
    GLOBAL::NumJcts = index;
    std::int16_t code = 1, status = 0;
    COMPDATA::CreateJctFromDataString("", index, code, 0, status);
    CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    j.SetNumber(number);
    j.SetName(name);
  }
  // Opens a fresh window on the present record and keeps it in the fixture. A second call destroys
  // the earlier window, so references from the earlier call must not be used afterwards.
  OutputPreferenceForm& Open() {
    window = std::make_unique<OutputPreferenceForm>(h, nullptr);
    window->load();
    window->show();
    return *window;
  }
  // Gives the first row whose text begins with start, or -1. Callers pass the number with its tab,
  // as in "5\t", so that junction 5 is not mistaken for 50.
  static int ItemOf(const ui::ListControl& list, const std::string& start) {
    for (int i = 0; i < list.listCount(); ++i)
      if (list.list(i).rfind(start, 0) == 0) return i;
    return -1;
  }
  // Declared before window, because members are destroyed in reverse order and the window is built
  // on this harness.
  ui::test::Harness h;
  std::unique_ptr<OutputPreferenceForm> window;
  bool savedDataSaved = true;
  fs::path folder;
};

TEST_F(OutputControlTabsTest, GeneralSectionsKeepTheValveRuleAndTheirPlaces) {
  OutputControlData& oc = COMPDATA::OutputControl;
  // The two sections get opposite values, so that a mix-up of rows 12 and 13 would show.
  oc.ShowReservoirSection = false;
  oc.ShowBalanceSection = true;
  OutputPreferenceForm& f = Open();
  h.user().selectTab(f.TAB_Output, 1);
  ui::FlexGrid& g = f.GRD_GeneralOutput;
  ASSERT_EQ(g.rows(), 15);
  EXPECT_EQ(g.textMatrix(12, 1), "Detailed Reservoir Information");
  EXPECT_EQ(g.textMatrix(7, 1), "\tRelief Valve");
  EXPECT_TRUE(g.rowHidden(7));
  EXPECT_EQ(g.cellChecked(12, 0), ui::CheckUnchecked);
  EXPECT_EQ(g.cellChecked(13, 0), ui::CheckChecked);
  EXPECT_FALSE(h.user().pickCell(g, 3, 1, "x"));  // captions are not edited

  // Unchecking the valve section unchecks its kinds; checking one kind checks it again.
  ASSERT_TRUE(h.user().toggleCell(g, 5, 0));
  // Rows 6 to 10 are the kinds of valve under the section in row 5, and they follow it when it is
  // switched off.
  for (int row = 6; row <= 10; ++row) EXPECT_EQ(g.cellChecked(row, 0), ui::CheckUnchecked) << row;
  // The row is unhidden by hand, so that the user's click below has a visible row to act on.
  g.setRowHidden(8, false);
  ASSERT_TRUE(h.user().toggleCell(g, 8, 0));
  EXPECT_EQ(g.cellChecked(5, 0), ui::CheckChecked);
  ASSERT_TRUE(h.user().toggleCell(g, 8, 0));  // the section alone, no kind: stored off
  ASSERT_TRUE(h.user().toggleCell(g, 12, 0));
  ASSERT_TRUE(h.user().toggleCell(g, 0, 0));
  h.user().click(f.BTN_OK);
  // Row 5 was still checked at OK, but with rows 6 to 10 all unchecked the section is stored as
  // off.
  EXPECT_FALSE(oc.ShowValveSection);
  EXPECT_FALSE(oc.ShowCheckValveDetail);
  EXPECT_TRUE(oc.ShowReservoirSection);
  // The balance row was never clicked, so its stored value has to come through OK unchanged.
  EXPECT_TRUE(oc.ShowBalanceSection);
  EXPECT_FALSE(oc.ShowTitleSection);
}

TEST_F(OutputControlTabsTest, TitleIsCutToOneHundredCharactersWhereItWasTyped) {
  OutputPreferenceForm& f = Open();
  h.user().selectTab(f.TAB_Output, 1);
  const std::string hundred(100, 'a');
  // Exactly 100 characters are within the limit: no message is queued yet, and one is expected
  // only for the 101st character below.
  f.TXT_Title.setText(hundred);
  // A character typed at position 50 is dropped and the caret stays before its place.
  h.expectMessage("Titles are allowed a maximum of 100 characters.", ui::MsgOK);
  f.TXT_Title.selStart = 50;
  f.TXT_Title.selLength = 0;
  f.TXT_Title.replaceSelection("Z");
  EXPECT_EQ(f.TXT_Title.text(), hundred);
  EXPECT_EQ(f.TXT_Title.selStart, 50);
  // Text pasted beyond the limit keeps the first 100 characters.
  h.expectMessage("Titles are allowed a maximum of 100 characters.", ui::MsgOK);
  // 99 characters and the four pasted ones make 103; the cut to 100 leaves room for the "c" alone.
  f.TXT_Title.setText(std::string(99, 'b'));
  f.TXT_Title.selStart = 99;
  f.TXT_Title.replaceSelection("cdef");
  EXPECT_EQ(f.TXT_Title.text(), std::string(99, 'b') + "c");
  // Fails the test if a queued message was never shown, which the text comparisons alone would not
  // reveal.
  h.verifyAllConsumed();
}

TEST_F(OutputControlTabsTest, DefaultTitleFollowsAtActivationButATypedTitleStays) {
  const std::string defaultTitle = OUTPUT::GetModelTitleText();
  // The default title in capitals stands for a stored title that differs from the default only in
  // case. It counts as the default and is shown in the default's own spelling.
  std::string upper = defaultTitle;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& [stored, shown] : {std::pair<std::string, std::string>{"", defaultTitle},
                                      {upper, defaultTitle},
                                      {"Cooling loop", "Cooling loop"}}) {
    COMPDATA::OutputControl.AnalysisTitle = stored;
    OutputPreferenceForm& f = Open();
    EXPECT_EQ(f.TXT_Title.text(), shown) << stored;
    // Cancel leaves the record alone, so each pass starts only from the title stored at its top.
    h.user().click(f.BTN_Cancel);
  }
}

TEST_F(OutputControlTabsTest, FormatAndActionControlsRoundTripThroughTheRecord) {
  OutputControlData& oc = COMPDATA::OutputControl;
  oc.Digits = 6;
  oc.MagnitudeLimit = 8;
  oc.ColumnAlignment = 1;
  // The unit style is stored as a number but shown as a word: 6 appears as "Millions" here, and
  // choosing "Thousands" below stores 3.
  oc.UnitStyle = 6;
  oc.ItemsNumDecimal = 2;
  oc.OutputToFile = 1;
  oc.HighlightOptimized = false;
  OutputPreferenceForm& f = Open();
  h.user().selectTab(f.TAB_Output, 2);
  EXPECT_EQ(f.CMB_Digits.text(), "6");
  EXPECT_EQ(f.CMB_Limit.text(), "8");
  EXPECT_EQ(f.CMB_UnitStyle.text(), "Millions");
  EXPECT_EQ(f.CMB_NumDecPlaces[1].text(), "2");
  EXPECT_EQ(f.CHK_OutputToFile.value(), 1);
  EXPECT_EQ(f.CHK_HighlightOpt.value(), 0);
  // The limit is used only by the last two alignment options.
  EXPECT_FALSE(f.CMB_Limit.enabled());
  // The alignment has to be changed first: under the stored option 1 the limit is disabled, and
  // under option 3 the user can choose it.
  h.user().select(f.CMB_AlignmentOptions, 3);
  EXPECT_TRUE(f.CMB_Limit.enabled());
  h.user().select(f.CMB_Limit, "10");
  h.user().select(f.CMB_Digits, "3");
  h.user().click(f.CHK_OutputToPrinter);
  h.user().select(f.CMB_UnitStyle, "Thousands");
  h.user().click(f.BTN_OK);
  EXPECT_EQ(oc.Digits, 3);
  EXPECT_EQ(oc.ColumnAlignment, 3);
  EXPECT_EQ(oc.MagnitudeLimit, 10);
  EXPECT_EQ(oc.OutputToPrinter, 1);
  EXPECT_EQ(oc.UnitStyle, 3);
  // The decimals and the highlight setting were not touched in the window and must come back from
  // the controls as they went in.
  EXPECT_EQ(oc.ItemsNumDecimal, 2);
  EXPECT_FALSE(oc.HighlightOptimized);
}

TEST_F(OutputControlTabsTest, ShownPipesAndJunctionsAreMarkedOnlyByOK) {
  // The numbers are added out of order on purpose of the sort: indexes 1, 2 and 3 hold pipes 12, 3
  // and 7, while the list shows 3, 7 and 12. List rows and PipeList indexes therefore do not
  // match.
  AddPipe(12, "Supply");
  AddPipe(3, "Return");
  AddPipe(7, "Bypass");
  AddJct(5, "Tank");
  AddJct(2, "Branch");
  GLOBAL::PipeList[2]->ShowInOutput = false;  // pipe 3
  OutputPreferenceForm& f = Open();
  h.user().selectTab(f.TAB_Output, 3);
  ui::ListBox& pipes = f.LST_ShowPipes;
  ASSERT_EQ(pipes.listCount(), 3);
  EXPECT_EQ(pipes.list(0), "3\tReturn");  // by number
  EXPECT_FALSE(pipes.selected(0));
  EXPECT_TRUE(pipes.selected(1));
  EXPECT_EQ(f.LBL_PipeCount.caption(), "Selected: 2 of 3");
  EXPECT_EQ(f.LST_ShowJcts.list(0), "2\tBranch");

  // Only the selected pipes, then all again with the same selection.
  h.user().click(f.BTN_SelectPipes[2]);  // invert: pipe 3 only
  // Before the inversion pipes 7 and 12 were selected; after it only pipe 3 is, in row 0.
  EXPECT_EQ(f.LBL_PipeCount.caption(), "Selected: 1 of 3");
  h.user().click(f.OPT_DisplayPipes[1]);
  ASSERT_EQ(pipes.listCount(), 1);
  // The count covers the rows now in the list, and the two pipes left out are told in brackets.
  EXPECT_EQ(f.LBL_PipeCount.caption(), "Selected: 1 of 1 (2 not shown)");
  h.user().click(f.OPT_DisplayPipes[0]);
  ASSERT_EQ(pipes.listCount(), 3);
  // The full list is rebuilt with the selection it had: pipe 3 in row 0 selected, pipe 12 in row 2
  // not.
  EXPECT_TRUE(pipes.selected(0));
  EXPECT_FALSE(pipes.selected(2));
  h.user().click(f.BTN_SelectJcts[1]);  // none

  // Cancel changes no mark; OK sets them from the lists.
  h.user().click(f.BTN_Cancel);
  EXPECT_FALSE(GLOBAL::PipeList[2]->ShowInOutput);
  EXPECT_TRUE(GLOBAL::JctList[1]->ShowInOutput);
  // The new window takes its selection from the marks, which Cancel left alone. Pipes 7 and 12 are
  // selected again, so the same inversion once more leaves only pipe 3.
  OutputPreferenceForm& again = Open();
  h.user().selectTab(again.TAB_Output, 3);
  h.user().click(again.BTN_SelectPipes[2]);
  h.user().click(again.BTN_SelectJcts[1]);
  h.user().click(again.BTN_OK);
  EXPECT_TRUE(GLOBAL::PipeList[2]->ShowInOutput);
  EXPECT_FALSE(GLOBAL::PipeList[1]->ShowInOutput);
  EXPECT_FALSE(GLOBAL::JctList[1]->ShowInOutput);
  EXPECT_FALSE(GLOBAL::JctList[2]->ShowInOutput);
}

TEST_F(OutputControlTabsTest, JunctionDeltasAreEditedInACopyThatOKWritesBack) {
  AddJct(5, "Tank");
  AddJct(2, "Branch");
  AddJct(9, "Outlet");
  // Parameter 7 between junction 2 and the outlet of junction 5; the minus sign marks the outlet
  // value. It goes in at index 1, behind the blank entry.
  COMPDATA::JctDeltas.push_back(JctDeltaData{7, "feet", 2, -5});
  COMPDATA::NumJctDeltas = 1;
  OutputPreferenceForm& f = Open();
  h.user().selectTab(f.TAB_Output, 4);
  ASSERT_EQ(f.LST_Deltas.listCount(), 1);
  EXPECT_EQ(f.CMB_Parameters.text(), "Static Pressure");
  EXPECT_FALSE(f.CMB_Units.text().empty());

  // The same junction twice, or a side without a junction, adds nothing.
  h.user().select(f.LST_JctListUp, ItemOf(f.LST_JctListUp, "5\t"));
  // Only the upstream side is chosen at this click; at the next one both sides are junction 5. The
  // count stays at 1 after both.
  h.user().click(f.BTN_AddDelta);
  h.user().select(f.LST_JctListDown, ItemOf(f.LST_JctListDown, "5\t"));
  h.user().click(f.BTN_AddDelta);
  EXPECT_EQ(f.DeltaCount(), 1);

  // An outlet value is stored as the negative junction number.
  h.user().select(f.CMB_Parameters, "Elevation");
  h.user().select(f.LST_JctListDown, ItemOf(f.LST_JctListDown, "9\t"));
  h.user().click(f.OPT_DownstreamValue[1]);
  h.user().click(f.BTN_AddDelta);
  // Only the parameter and the upstream junction change here. The downstream list still stands on
  // junction 9 with its outlet value, so the new delta is parameter 7 from 2 to -9.
  h.user().select(f.CMB_Parameters, "HGL");
  h.user().select(f.LST_JctListUp, ItemOf(f.LST_JctListUp, "2\t"));
  h.user().click(f.BTN_AddDelta);
  ASSERT_EQ(f.DeltaCount(), 3);
  EXPECT_EQ(f.WorkingDeltas()[2].ParamId, 36);
  EXPECT_EQ(f.WorkingDeltas()[2].Jct1, 5);
  EXPECT_EQ(f.WorkingDeltas()[2].Jct2, -9);
  EXPECT_EQ(COMPDATA::NumJctDeltas, 1);  // nothing written before OK

  // Moving a line by two places keeps lines and entries in the same order.
  h.user().select(f.LST_Deltas, 2);
  // The last line goes to the top and the others move down one. The working entries become 7: 2 to
  // -9, then 7: 2 to -5, then 36: 5 to -9.
  h.user().slide(f.VSC_DeltaList, 0);
  EXPECT_EQ(f.LST_Deltas.listIndex(), 0);
  EXPECT_EQ(f.WorkingDeltas()[1].Jct1, 2);
  EXPECT_EQ(f.WorkingDeltas()[1].ParamId, 7);
  EXPECT_EQ(f.WorkingDeltas()[1].Jct2, -9);
  for (int i = 0; i < 3; ++i) {
    // GetJunctionDeltaText reads the global list, so each working entry is copied into the spare
    // slot 0 to get its text. List row i belongs to working entry i + 1.
    COMPDATA::JctDeltas[0] = f.WorkingDeltas()[static_cast<std::size_t>(i + 1)];
    EXPECT_EQ(f.LST_Deltas.list(i), OUTPUT::GetJunctionDeltaText(0)) << i;
  }

  // Remove needs a chosen line.
  h.user().click(f.LST_Deltas);
  f.LST_Deltas.setListIndex(-1);
  h.expectMessage("No deltas are selected for removing.", ui::MsgOK);
  h.user().click(f.BTN_RemoveDelta);
  // Row 1 is working entry 2, the delta the test began with. Removing it moves the Elevation entry
  // from place 3 to place 2.
  h.user().select(f.LST_Deltas, 1);
  h.user().click(f.BTN_RemoveDelta);
  ASSERT_EQ(f.DeltaCount(), 2);
  EXPECT_EQ(f.WorkingDeltas()[2].ParamId, 36);
  h.user().click(f.BTN_OK);
  ASSERT_EQ(COMPDATA::NumJctDeltas, 2);
  EXPECT_EQ(COMPDATA::JctDeltas[1].Jct1, 2);
  EXPECT_EQ(COMPDATA::JctDeltas[2].Jct2, -9);
  h.verifyAllConsumed();
}

TEST_F(OutputControlTabsTest, ControlFormatFileRoundTripsAndAFileWithoutTheSectionChangesNothing) {
  OutputControlData& oc = COMPDATA::OutputControl;
  COMPDATA::SetOutputPrefDefaults(oc, 0, true);
  oc.Digits = 7;
  oc.ShowPumpSection = false;
  const fs::path saved = folder / "format.dat";
  {
    OutputPreferenceForm& f = Open();
    h.onFileDialog(ui::SaveDialog).returns(saved.string());
    h.user().click(f.BTN_SaveAsDefaults[1]);
    h.user().click(f.BTN_Cancel);
  }
  std::ifstream in(saved, std::ios::binary);
  std::string first, second;
  // The file is read in binary and getline splits at the line feed only, so the carriage return
  // stays at the end and proves the line ending.
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, GLOBAL::ProductNameVersion + " Output Preferences\r");
  EXPECT_EQ(second, "[OUTPUT PREFERENCES]\r");

  const fs::path old = folder / "old.dat";
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before the window reads it. It has a value but no section heading, which makes it count as old
  // format.
  std::ofstream(old, std::ios::binary) << "Digits= 2\r\n";
  // Both values are moved away from those saved, so that loading the file can be told from leaving
  // the window as it was.
  oc.Digits = 5;
  oc.ShowPumpSection = true;
  OutputPreferenceForm& f = Open();
  h.onFileDialog(ui::OpenDialog).returns(old.string());
  h.expectMessage("Cannot open old format output preferences", ui::MsgOK);
  h.user().click(f.BTN_UserDefault[1]);
  EXPECT_EQ(f.CMB_Digits.text(), "5");

  // A valid file: its values, with the title and reference typed in the window.
  h.user().selectTab(f.TAB_Output, 1);
  h.user().type(f.TXT_Title, "Typed title");
  h.onFileDialog(ui::OpenDialog).returns(saved.string());
  h.user().click(f.BTN_UserDefault[1]);
  EXPECT_EQ(f.CMB_Digits.text(), "7");
  // Row 4 is the pump section, which was saved as off and had been switched on again since.
  EXPECT_EQ(f.GRD_GeneralOutput.cellChecked(4, 0), ui::CheckUnchecked);
  EXPECT_EQ(f.TXT_Title.text(), "Typed title");
  h.user().click(f.BTN_OK);
  EXPECT_EQ(oc.Digits, 7);
  EXPECT_FALSE(oc.ShowPumpSection);
  EXPECT_EQ(oc.AnalysisTitle, "Typed title");
  h.verifyAllConsumed();
}

TEST_F(OutputControlTabsTest, ApplicationDefaultsResetFormatsButKeepValveStateTitleAndDeltas) {
  OutputControlData& oc = COMPDATA::OutputControl;
  // The values differ from the defaults, so that each one either visibly resets or visibly stays.
  // The pipe table is emptied for the same reason.
  oc.Digits = 7;
  oc.TransferValveState = 1;
  oc.WrapHeaders = 0;
  oc.MultiScenOutput = 1;
  oc.AnalysisTitle = "Plant water";
  oc.Tables[OutputControlData::Pipes].Clear();
  COMPDATA::JctDeltas.push_back(JctDeltaData{7, "feet", 2, -5});
  COMPDATA::NumJctDeltas = 1;
  OutputPreferenceForm& f = Open();
  EXPECT_EQ(f.BTN_AppDefaults.caption(), GLOBAL::ProductName + " &Default");
  EXPECT_TRUE(f.OPT_DisplayType[1].value());
  h.user().click(f.BTN_AppDefaults);
  EXPECT_GT(f.GRD_OutputTypeParamsShown.rows(), 1);  // the pipe table's default list
  EXPECT_EQ(f.CMB_Digits.text(), "4");
  EXPECT_EQ(f.CMB_Limit.text(), "6");
  EXPECT_EQ(f.CHK_WrapHeaders.value(), 1);
  EXPECT_EQ(f.CHK_XferVlvState.value(), 1);
  EXPECT_TRUE(f.OPT_DisplayType[0].value());
  EXPECT_FALSE(f.GRD_ScenarioColors.enabled() && f.BTN_ChangeColor.enabled());
  // By default the first twelve sections are on and the last three, rows 12 to 14, are off.
  for (int row = 0; row < 15; ++row)
    EXPECT_EQ(f.GRD_GeneralOutput.cellChecked(row, 0), row >= 12 ? ui::CheckUnchecked : ui::CheckChecked) << row;
  h.user().click(f.BTN_OK);
  EXPECT_EQ(oc.Digits, 4);
  EXPECT_EQ(oc.MultiScenOutput, 0);
  EXPECT_EQ(oc.AnalysisTitle, "Plant water");
  EXPECT_FALSE(oc.ShowReservoirSection);
  EXPECT_EQ(COMPDATA::NumJctDeltas, 1);
}

// The cost report's columns come back with the product defaults and with user defaults that do
// not list them.
TEST_F(OutputControlTabsTest, DefaultButtonsRestoreTheCostReportColumns) {
  OutputControlData& oc = COMPDATA::OutputControl;
  OutputControlData expected;
  Optimization::SetOptimizationOutputDefaults(expected, -1, 0);
  const OutputControlData::ChosenParams& want = expected.Tables[OutputControlData::CostReport];
  // Parameters are counted from 1, so more than one column means that entry 2, used below, exists,
  // and that a list cut to one column differs from the default.
  ASSERT_GT(want.Count(), 1);
  // Returns a copy of the list as it stands at the call, so it is called anew after each OK.
  const auto costColumns = [&] { return oc.Tables[OutputControlData::CostReport].Params; };
  const auto keepOneColumn = [&] {
    OutputControlData::ChosenParams& list = oc.Tables[OutputControlData::CostReport];
    list.Clear();
    list.Add(want.Params[2], want.Units[2]);
  };

  keepOneColumn();
  {
    OutputPreferenceForm& f = Open();
    h.user().click(f.BTN_AppDefaults);
    h.user().click(f.BTN_OK);
  }
  EXPECT_EQ(costColumns(), want.Params) << "product defaults";

  const std::string savedPath = GLOBAL::SettingsFilePath;
  // The settings path is pointed into the test's own folder, so the real settings file is neither
  // read nor changed; the old path is put back at the end.
  GLOBAL::SettingsFilePath = (folder / "settings.ini").string();
  std::ofstream(GLOBAL::SettingsFilePath, std::ios::binary) << "[OUTPUT PREFERENCES]\r\nDigits= 6\r\n";
  // The first OK brought all columns back, so the list is cut again before the user defaults are
  // tried.
  keepOneColumn();
  {
    OutputPreferenceForm& f = Open();
    h.user().click(f.BTN_UserDefault[0]);
    // Shows that the file was really read, so the columns compared below come from a recall and
    // not from a click without effect.
    EXPECT_EQ(f.CMB_Digits.text(), "6");
    h.user().click(f.BTN_OK);
  }
  EXPECT_EQ(costColumns(), want.Params) << "user defaults without cost report lines";
  GLOBAL::SettingsFilePath = savedPath;
  h.verifyAllConsumed();
}

// Adds four scenarios to the blank record. They get indexes 1 to 4 in the order added: base,
// Summer, Winter, Peak. A parent is named by its full path and is added before its child. The base
// fixture's TearDown drops the manager.
class OutputControlScenariosTest : public OutputControlTabsTest {
 protected:
  void SetUp() override {
    OutputControlTabsTest::SetUp();
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    CScenarioManager& m = *COMPDATA::ScenarioManager;
    m.ClearAllScenarios();
    m.AddScenario("Base Scenario", "", "", 0, 0);
    m.AddScenario("Summer", "Base Scenario", "", 0, 0);
    m.AddScenario("Winter", "Base Scenario", "", 0, 0);
    m.AddScenario("Peak", "Base Scenario/Summer", "", 0, 0);
  }
};

TEST_F(OutputControlScenariosTest, SelectedScenariosKeepTheirRowsAndColoursAndNewOnesComeLast) {
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  // The output list has an order of its own: Winter, index 3, comes first and the base scenario
  // second.
  m.AddOutputScenario(3, 0x0000FF);  // Winter, red
  m.AddOutputScenario(1, 0);         // base, no colour
  COMPDATA::OutputControl.MultiScenOutput = 1;
  OutputPreferenceForm& f = Open();
  EXPECT_FALSE(f.BTN_SameAsParent.enabled());  // scenario 1 has no parent
  h.user().selectTab(f.TAB_Output, 5);
  ui::FlexGrid& g = f.GRD_ScenarioColors;
  ASSERT_EQ(g.rows(), 3);
  EXPECT_EQ(g.textMatrix(1, 0), "Base Scenario/Winter");
  EXPECT_GE(g.colWidth(0), 4800);

  // The chooser is seeded with the rows; Peak added and base dropped.
  h.onModal<SelectScenarioForm>([](SelectScenarioForm& s, ui::test::User& u) {
    ui::FlexGrid& sg = s.GRD_SelectScenarios;
    // Row 0 is the heading. Depth first order differs from the indexes: Peak, index 4, stands in
    // row 3, and Winter, index 3, in row 4.
    ASSERT_EQ(sg.rows(), 5);  // depth first: base, Summer, Peak, Winter
    EXPECT_EQ(sg.textMatrix(3, 1), "Peak");
    EXPECT_EQ(sg.rowOutlineLevel(3), 3);
    EXPECT_EQ(sg.cellChecked(1, 0), ui::CheckChecked);
    EXPECT_EQ(sg.cellChecked(4, 0), ui::CheckChecked);
    // Showing the checked scenarios only hides Summer's branch, which has none.
    u.click(s.OPT_GridShowSelected);
    EXPECT_FALSE(sg.rowShown(3));
    EXPECT_FALSE(s.BTN_ExpandTree.enabled());
    u.click(s.OPT_GridShowAll);
    EXPECT_TRUE(sg.rowShown(3));
    EXPECT_TRUE(u.toggleCell(sg, 1, 0));
    EXPECT_TRUE(u.toggleCell(sg, 3, 0));
    u.click(s.BTN_OK);
  });
  h.user().click(f.BTN_SelectScenarios);
  // Still a heading and two rows: Winter keeps its place and its red, the base scenario is gone,
  // and Peak follows. The row data holds the scenario index.
  ASSERT_EQ(g.rows(), 3);
  EXPECT_EQ(ui::ToInt(g.rowData(1)), 3);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Data, 1, 1)), 0x0000FF);
  EXPECT_EQ(ui::ToInt(g.rowData(2)), 4);

  // Cancelled, nothing changes.
  h.onModal<SelectScenarioForm>([](SelectScenarioForm& s, ui::test::User& u) { u.click(s.BTN_Cancel); });
  h.user().click(f.BTN_SelectScenarios);
  EXPECT_EQ(g.rows(), 3);

  // Black is kept as 1, so that 0 still means no colour; a row never coloured is stored white.
  h.user().clickCell(g, 1, 1);
  h.onColorDialog().returns(ui::kBlack);
  h.user().click(f.BTN_ChangeColor);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Data, 1, 1)), 1);
  // Moves Winter below Peak. It is then the last row, so the button for moving down is disabled.
  h.user().click(f.BTN_MoveScenario[1]);
  EXPECT_EQ(ui::ToInt(g.rowData(2)), 3);
  EXPECT_FALSE(f.BTN_MoveScenario[1].enabled());
  h.user().click(f.BTN_OK);
  ASSERT_EQ(m.NumMSOutputScenarios(), 2);
  EXPECT_EQ(m.MSOutputScenarioIndex(1), 4);
  EXPECT_EQ(m.MSOutputScenarioColor(1), 0xFFFFFF);
  EXPECT_EQ(m.MSOutputScenarioIndex(2), 3);
  EXPECT_EQ(m.MSOutputScenarioColor(2), 1);
  EXPECT_EQ(COMPDATA::OutputControl.MultiScenOutput, 1);
  h.verifyAllConsumed();
}

TEST_F(OutputControlScenariosTest, ResetAllColorsAsksAndMakesEveryRowWhite) {
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  // Two rows with different colours, so that a reset of the first row alone would be noticed.
  m.AddOutputScenario(2, 0x00FF00);
  m.AddOutputScenario(3, 0x0000FF);
  COMPDATA::OutputControl.MultiScenOutput = 1;
  OutputPreferenceForm& f = Open();
  h.user().selectTab(f.TAB_Output, 5);
  h.expectMessage("Are you sure you want to reset all scenario colors?", ui::MsgNo);
  h.user().click(f.BTN_ResetColors);
  EXPECT_EQ(ui::ToInt(f.GRD_ScenarioColors.cell(ui::CellProp::Data, 1, 1)), 0x00FF00);
  h.expectMessage("Are you sure you want to reset all scenario colors?", ui::MsgYes);
  h.user().click(f.BTN_ResetColors);
  for (int row = 1; row <= 2; ++row) EXPECT_EQ(ui::ToInt(f.GRD_ScenarioColors.cell(ui::CellProp::Data, row, 1)), 0xFFFFFF);
  h.verifyAllConsumed();
}

TEST_F(OutputControlScenariosTest, SameAsParentCopiesOneGroupOrAllAndKeepsOtherEdits) {
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  // Winter has to be the current scenario, since the button copies from the current scenario's
  // parent and is disabled for the base.
  ASSERT_EQ(m.SetScenario("Base Scenario/Winter"), "");
  CScenario& winter = *m.Scenario(3);
  winter.ParentOutputControl.Digits = 7;
  winter.ParentOutputControl.WrapHeaders = 0;
  winter.ParentOutputControl.MultiScenOutput = 1;
  winter.ParentOutputControl.AnalysisTitle = "Parent title";
  // This list has no blank first entry, unlike COMPDATA::JctDeltas: its entry 0 turns up as
  // working delta 1 below.
  winter.ParentJctDeltas = {JctDeltaData{36, "feet", 4, 5}};
  OutputControlData& oc = COMPDATA::OutputControl;
  oc.Digits = 3;
  OutputPreferenceForm& f = Open();
  ASSERT_TRUE(f.BTN_SameAsParent.enabled());
  h.user().selectTab(f.TAB_Output, 1);
  h.user().type(f.TXT_Title, "Typed here");

  // Format and Action: the digits and wrap follow the parent; the typed title stays.
  h.onPopup("Same As Parent").choose(12);
  h.user().click(f.BTN_SameAsParent);
  EXPECT_EQ(f.CMB_Digits.text(), "7");
  EXPECT_EQ(f.CHK_WrapHeaders.value(), 0);
  EXPECT_EQ(f.TXT_Title.text(), "Typed here");
  // The parent's delta and its multiple-scenario display belong to other groups, so neither may
  // come across with this choice.
  EXPECT_EQ(f.DeltaCount(), 0);
  EXPECT_TRUE(f.OPT_DisplayType[0].value());

  // All Parameters: deltas, title and the display type as well.
  h.onPopup("Same As Parent").choose(14);
  h.user().click(f.BTN_SameAsParent);
  EXPECT_EQ(f.TXT_Title.text(), "Parent title");
  ASSERT_EQ(f.DeltaCount(), 1);
  EXPECT_EQ(f.WorkingDeltas()[1].ParamId, 36);
  EXPECT_TRUE(f.OPT_DisplayType[1].value());
  EXPECT_EQ(COMPDATA::NumJctDeltas, 0);  // written only by OK
  h.user().click(f.BTN_Cancel);
  // Both copies changed the window only; after Cancel the record still has its own 3 digits.
  EXPECT_EQ(oc.Digits, 3);
  h.verifyAllConsumed();
}

TEST_F(OutputControlTabsTest, SetAsDefaultAndUserDefaultGoThroughTheSettingsFile) {
  const std::string savedPath = GLOBAL::SettingsFilePath;
  GLOBAL::SettingsFilePath = (folder / "settings.ini").string();
  OutputControlData& oc = COMPDATA::OutputControl;
  COMPDATA::SetOutputPrefDefaults(oc, 0, true);
  oc.Digits = 6;
  oc.AnalysisTitle = "Kept";
  {
    OutputPreferenceForm& f = Open();
    // Without a settings file there is nothing to recall.
    h.expectMessage(ui::test::StartsWith(GLOBAL::SettingsFilePath + " file not found."), ui::MsgOK);
    h.user().click(f.BTN_UserDefault[0]);
    h.expectMessage(ui::test::StartsWith("Setting current window output selections as the default"), ui::MsgNo);
    h.user().click(f.BTN_SaveAsDefaults[0]);
    // Answering No must stop before anything is written, so the file does not even exist yet.
    EXPECT_FALSE(fs::exists(GLOBAL::SettingsFilePath));
    h.expectMessage(ui::test::StartsWith("Setting current window output selections as the default"), ui::MsgYes);
    h.user().click(f.BTN_SaveAsDefaults[0]);
    h.user().click(f.BTN_Cancel);
  }
  std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("[OUTPUT PREFERENCES]"), std::string::npos);
  EXPECT_NE(text.str().find("Digits= 6"), std::string::npos);

  // The record now differs from the 6 saved in the file, so the recall shows in the window, and
  // the Cancel at the end shows that the record itself was not touched.
  oc.Digits = 2;
  OutputPreferenceForm& f = Open();
  h.user().selectTab(f.TAB_Output, 1);
  h.user().type(f.TXT_Title, "Window title");
  h.user().click(f.BTN_UserDefault[0]);
  EXPECT_EQ(f.CMB_Digits.text(), "6");
  EXPECT_EQ(f.TXT_Title.text(), "Window title");
  h.user().click(f.BTN_Cancel);
  EXPECT_EQ(oc.Digits, 2);
  GLOBAL::SettingsFilePath = savedPath;
  h.verifyAllConsumed();
}

}  // namespace

namespace {

// How the scenarios' names read and where the current one stands: OK keeps both choices and the
// window opens on them again.
TEST_F(OutputControlScenariosTest, NameFormatAndCurrentScenarioPlaceAreKeptByOK) {
  OutputPreferenceForm& f = Open();
  h.user().selectTab(f.TAB_Output, 5);
  // With no scenario listed yet, the choice of scenarios comes up: Winter.
  h.onModal<SelectScenarioForm>([](SelectScenarioForm& s, ui::test::User& u) {
    u.toggleCell(s.GRD_SelectScenarios, 4, 0);
    u.click(s.BTN_OK);
  });
  // Switching to the multiple-scenario display is what brings up the chooser, so its handler is
  // queued just before.
  h.user().click(f.OPT_DisplayType[1]);
  EXPECT_EQ(f.OPT_ScenarioNameFormat[0].caption(), "Show Only the Scenario Name");
  EXPECT_EQ(f.OPT_ScenarioNameFormat[1].caption(), "Show Scenario Ancestral Name");
  EXPECT_EQ(f.OPT_DisplayCurrentScenario[0].caption(), "First In the List");
  EXPECT_EQ(f.OPT_DisplayCurrentScenario[2].caption(), "Both First and In the Order Listed");
  h.user().click(f.OPT_ScenarioNameFormat[1]);
  h.user().click(f.OPT_DisplayCurrentScenario[2]);
  h.user().click(f.BTN_OK);
  const CScenarioManager& m = *COMPDATA::ScenarioManager;
  // The manager keeps the index of the chosen option button: 1 for the ancestral name, 2 for both
  // places.
  EXPECT_EQ(m.MSOutputNameFormat, 1);
  EXPECT_EQ(m.MSOutputDispCurrent, 2);
  // The first window is destroyed here, so the choices checked below can only come from what OK
  // stored.
  OutputPreferenceForm& again = Open();
  EXPECT_TRUE(again.OPT_ScenarioNameFormat[1].value());
  EXPECT_TRUE(again.OPT_DisplayCurrentScenario[2].value());
  h.verifyAllConsumed();
}

}  // namespace
