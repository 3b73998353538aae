// The Output window: its life as a child of the main window, the directions shown without
// results, the time-step bar, the warning level, the tab strips and the pane layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MDI_Form.h"
#include "model/COMPDATA.h"
#include "model/GRAPHICS_Clear.h"
#include "output/INPUTMOD.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Layout figures below are given in pixels and multiplied by this, because the windows measure in
// twips.
constexpr ui::Twips kPx = ui::kTwipsPerPixel;

// Runs against a real main window, loaded and shown. The Output window is reached through it, so
// out is a borrowed pointer that must not be used once main has been reset.
class OutputWindowTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // COMPDATA is shared by all tests, so both records go back to their defaults before the main
    // window loads. TearDown repeats this so that nothing set here leaks into later tests.
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::TransientControl = TransientControlData{};
    main = std::make_unique<MDI_Form>(h);
    main->load();
    main->show();
    // A fatal failure in SetUp makes the framework skip the test body, which would otherwise use a
    // null out.
    ASSERT_NE(main->OutputWindow(), nullptr);
    out = main->OutputWindow();
  }
  void TearDown() override {
    // The windows go first, while the shared data and the base fixture they were built on are
    // still in place.
    main.reset();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::TransientControl = TransientControlData{};
    ProjectFixture::TearDown();
  }
  // A run of `total` steps keeping every `frequency`-th.
  void Run(std::int32_t total, std::int32_t frequency) {
    COMPDATA::TransientControl.TotalSteps = total;
    COMPDATA::TransientControl.Frequency = frequency;
  }
  // Declared before main because members are destroyed in reverse order: the harness handed to the
  // main window has to outlive it.
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  OutputForm* out = nullptr;
};

TEST_F(OutputWindowTest, IsAPermanentChildThatTheCloseBoxOnlyMinimizes) {
  EXPECT_EQ(OutputForm::Instance(), out);
  EXPECT_TRUE(out->loaded());
  EXPECT_EQ(out->tag, "3");
  EXPECT_EQ(out->left(), 120);
  // With 120 twips free on the left, taking 240 off the width leaves the same 120 on the right.
  EXPECT_EQ(out->width(), main->scaleWidth() - 240);
  EXPECT_EQ(out->height(), main->scaleHeight() - 1200);

  main->Dispatch(1803);
  EXPECT_TRUE(out->visible());
  EXPECT_EQ(main->PrimaryWindowActive, MDI_Form::kOutputWindow);
  // Closing as the user does must not unload the window: it stays loaded and ends up minimized.
  h.user().close(*out);
  EXPECT_TRUE(out->loaded());
  EXPECT_EQ(out->windowState(), ui::WindowState::Minimized);
  // The Window menu brings it back at its normal size.
  main->Dispatch(1803);
  EXPECT_EQ(out->windowState(), ui::WindowState::Normal);

  // Unloading the main window does take the child with it, so the minimizing must not block this
  // path. The form object still exists afterwards, which is why loaded() can be asked.
  EXPECT_TRUE(main->unload());
  EXPECT_FALSE(out->loaded());
  h.verifyAllConsumed();
}

TEST_F(OutputWindowTest, WithoutResultsShowsOnlyTheDirections) {
  // The multi-scenario setting decides both how the text ends and where the label stands: 120
  // twips from the top, or a quarter of the way down.
  struct Case {
    std::int16_t multiScenario;
    bool quarterDown;
    const char* ending;
  };
  const Case cases[] = {
      {0, false, "Analysis Menu or toolbar."},
      {1, true, "scenarios for which output is available."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiScenario);
    COMPDATA::OutputControl.MultiScenOutput = c.multiScenario;
    // The grid is switched on and the window hidden first, so that the next command really has
    // something to hide. Otherwise the check on the grid could pass without any work done.
    out->GRD_PipeOutput.setVisible(true);
    out->hide();
    main->Dispatch(1803);
    EXPECT_TRUE(out->LBL_Directions.visible());
    EXPECT_FALSE(out->GRD_PipeOutput.visible());
    EXPECT_FALSE(out->TBS_OutputGeneral.visible());
    const std::string caption = out->LBL_Directions.caption();
    // A find from the back limited to position 0 matches only at the start, so this tests the
    // beginning of the caption. The next line compares its tail.
    EXPECT_EQ(caption.rfind("To see output first complete the Checklist", 0), 0u);
    EXPECT_EQ(caption.substr(caption.size() - std::string(c.ending).size()), c.ending);
    EXPECT_EQ(out->LBL_Directions.top(), c.quarterDown ? out->scaleHeight() / 4 : 120);
    EXPECT_DOUBLE_EQ(out->LBL_Directions.width(), 0.8 * out->scaleWidth());
  }
  out->ShowLabelDirections(false);
  EXPECT_FALSE(out->LBL_Directions.visible());
  // The hidden label is also parked above the window's upper edge.
  EXPECT_EQ(out->LBL_Directions.top(), -500);
}

TEST_F(OutputWindowTest, SliderRangeFollowsTheStoredSteps) {
  struct Case {
    std::int32_t total, frequency;
    int tick, max;
  };
  // In these rows max is total / frequency but at least 1: 10 / 5 gives 2, and 0 / 1 gives 1. The
  // tick is the smallest whole number that divides max into no more than 50 parts: 100 / 2 = 50
  // and 500 / 10 = 50.
  const Case cases[] = {
      {100, 1, 2, 100},
      {10, 5, 1, 2},
      {0, 1, 1, 1},
      {5000, 10, 10, 500},
      {151, 1, 4, 151},   // 151 / 3 is still above 50
      {10, 0, 1, 10},     // a frequency of 0 counts as 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " / " + std::to_string(c.frequency));
    Run(c.total, c.frequency);
    out->SetupSlider(0);
    EXPECT_EQ(out->SLD_TimeStep.tickFrequency, c.tick);
    EXPECT_EQ(out->SLD_TimeStep.min, 0);
    EXPECT_EQ(out->SLD_TimeStep.max, c.max);
  }
}

TEST_F(OutputWindowTest, SliderAndButtonsChooseTheShownStep) {
  // Twenty steps keeping every fifth give positions 0 to 4. The slider counts positions while
  // CurrentStep counts steps, so the two differ by a factor of 5.
  Run(20, 5);
  COMPDATA::TransientControl.TimeStepSec = 2;
  // 12 / 5 is cut to position 2, which is step 10. At 2 seconds a step the label reads 20 seconds.
  out->SetupSlider(12);  // whole stored positions: step 12 lies in position 2
  EXPECT_EQ(out->SLD_TimeStep.value(), 2);
  EXPECT_EQ(out->CurrentStep, 10);
  EXPECT_EQ(out->LBL_TimeStep.caption(), "Time: 20 seconds");

  out->SetupSlider(-1);  // the current step again
  EXPECT_EQ(out->SLD_TimeStep.value(), 2);

  struct Press {
    int button;
    int value;
  };
  // The rows form a chain, each starting from the value the one before left, so their order
  // matters. Button 0 goes to the first position, 1 one back, 2 one forward and 3 to the last.
  // From 2 the slider goes to 4, stays at 4 because that is the end, then 3, 0, 0 again at the
  // lower end, and 1.
  const Press presses[] = {{3, 4}, {2, 4}, {1, 3}, {0, 0}, {1, 0}, {2, 1}};
  for (const Press& p : presses) {
    SCOPED_TRACE(p.button);
    out->BTN_TimeStep.Click(p.button);
    EXPECT_EQ(out->SLD_TimeStep.value(), p.value);
    EXPECT_EQ(out->CurrentStep, p.value * 5);
    EXPECT_EQ(out->LBL_TimeStep.caption(), "Time: " + out->CurrentTimeText(p.value * 5, true));
  }
  // The buttons stand in a row right of the label, the slider takes the rest of the bar.
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(out->BTN_TimeStep[i].left(), out->BTN_TimeStep[i - 1].left() + out->BTN_TimeStep[i - 1].width());
  // The buttons touch one another; gaps of 4 pixels stand only before the first and after the
  // last.
  EXPECT_EQ(out->BTN_TimeStep[0].left(), out->LBL_TimeStep.left() + out->LBL_TimeStep.width() + 4 * kPx);
  EXPECT_EQ(out->SLD_TimeStep.left(), out->BTN_TimeStep[3].left() + out->BTN_TimeStep[3].width() + 4 * kPx);
  // Showing a step without results to read asks nothing of the user.
  EXPECT_TRUE(h.failures().empty());
}

TEST_F(OutputWindowTest, TimeTextInAUnitOrAsElapsedTime) {
  // A reference, so the times set here are the ones CurrentTimeText reads.
  TransientControlData& run = COMPDATA::TransientControl;
  run.StartTimeSec = 60;
  run.TimeStepSec = 30;
  // This is the time of step 238: 60 + 238 x 30 = 7200 s.
  run.StopTimeSec = 7200;
  struct Case {
    const char* format;
    std::int32_t step;
    bool withUnits;
    const char* text;
  };
  const Case cases[] = {
      {"minutes", 4, true, "3 minutes"},     // 60 + 4 x 30 = 180 s
      {"minutes", 4, false, "3"},
      {"seconds", 1, true, "90 seconds"},
      {"hours", 238, true, "2 hours"},       // 7200 s
      {"1", 122, true, "1:02:00"},           // 3720 s; no unit whatever is asked
      {"1", 122, false, "1:02:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.step));
    COMPDATA::OutputControl.TimeUnits = c.format;
    EXPECT_EQ(out->CurrentTimeText(c.step, c.withUnits), c.text);
  }
}

TEST_F(OutputWindowTest, WarningLevelOnlyRisesUntilCleared) {
  out->SetWarningLevel(3);
  // A lower level after a higher one is ignored, so the worst warning stays on record. After
  // clearing, even level 1 is taken again.
  out->SetWarningLevel(2);
  EXPECT_EQ(out->WarningLevel(), 3);
  out->SetWarningLevel(4);
  EXPECT_EQ(out->WarningLevel(), 4);
  out->ClearWarningLevel();
  EXPECT_EQ(out->WarningLevel(), 0);
  out->SetWarningLevel(1);
  EXPECT_EQ(out->WarningLevel(), 1);
}

TEST_F(OutputWindowTest, NamesAndPrintSectionsOfTheTables) {
  EXPECT_EQ(out->GridTagJctAll(8), "Valve Output");
  EXPECT_EQ(out->GridTagJctAll(27), "Three Way Valve Output");
  for (int i : {0, 22, 26, 28}) EXPECT_EQ(out->GridTagJctAll(i), "") << i;
  EXPECT_EQ(out->GridTagSummary(6), "Heat Exchanger Transient");
  for (int i : {0, 9, 11, 12}) EXPECT_EQ(out->GridTagSummary(i), "") << i;

  // Every offered junction type has its own table; the others have none.
  EXPECT_TRUE(out->GRD_JunctionOutput.exists(21));
  // The control arrays have holes, so a caller has to ask exists() before using an index. Type 22
  // is such a hole between 21 and 27.
  EXPECT_TRUE(out->GRD_JunctionOutput.exists(27));
  EXPECT_FALSE(out->GRD_JunctionOutput.exists(22));
  EXPECT_EQ(out->PrintFormatJunctionName(15), "Valve Table");
  // The word Table is appended even when the type has no name, which leaves the leading blank. An
  // index past the end gives an empty string instead.
  EXPECT_EQ(out->PrintFormatJunctionName(29), " Table");
  EXPECT_EQ(out->PrintFormatJunctionName(35), "");  // past the end
  EXPECT_FALSE(out->PrintFormatGeneralUse(3));
  out->SetPrintFormatGeneralUse(3, true);
  EXPECT_TRUE(out->PrintFormatGeneralUse(3));
  EXPECT_EQ(out->MarginTop, -1);

  struct Case {
    int section, index;
    ui::Control* expected;
    bool special;
  };
  // Sections 0, 1 and 2 lead to the general, pipe and junction controls. For the junction output
  // tables here the print index is the type plus 7: 12 gives table 5, and 29 gives type 22. Entry
  // 0/0 has no control but sets the special flag, which tells it apart from an entry that simply
  // has no table, such as 1/7.
  const Case cases[] = {
      {2, 12, &out->GRD_JunctionOutput[5], false}, {0, 9, &out->GRD_Summary[6], false},
      {1, 7, nullptr, false},                      {0, 0, nullptr, true},
      {0, 3, nullptr, false},                      {2, 3, &out->GRD_JctConstraints[17], false},
      {0, 17, &out->LST_EventMessagesByTime, false}, {1, 3, &out->GRD_TransientPipeOutput, false},
      {2, 29, nullptr, false},  // code 22 has no table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.section) + "/" + std::to_string(c.index));
    // GetOutputControl answers through these reference arguments. They are set afresh for each row
    // so that a pointer from the previous row cannot be taken for an answer.
    ui::ListBox* list = nullptr;
    ui::FlexGrid* grid = nullptr;
    ui::TabStrip* strip = nullptr;
    bool special = false;
    out->GetOutputControl(c.section, c.index, list, grid, strip, special);
    // The cast gives both branches the common base type; a ListBox pointer and a FlexGrid pointer
    // would not combine in one conditional expression.
    ui::Control* got = list ? static_cast<ui::Control*>(list) : grid;
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(special, c.special);
  }
}

TEST_F(OutputWindowTest, ClearingAnAreaLeavesTheOthers) {
  out->TBS_OutputPipes.add("Pipes", "Pipes");
  out->TBS_OutputPipes.setVisible(true);
  out->GRD_PipeOutput.setRows(8);
  out->GRD_PipeOutput.setVisible(true);
  out->LST_GeneralOutput.addItem("General line");
  out->GRD_JunctionOutput[0].setRows(5);
  out->PIC_TimeStep.setVisible(true);

  // Area 2 is the pipe side. Its tabs go, its grid shrinks to a single row and the time-step bar
  // is hidden too, while the general list and the junction table keep their contents.
  out->ClearOutputFormCtrls(2);
  EXPECT_EQ(out->TBS_OutputPipes.count(), 0);
  EXPECT_FALSE(out->TBS_OutputPipes.visible());
  EXPECT_EQ(out->GRD_PipeOutput.rows(), 1);
  EXPECT_FALSE(out->GRD_PipeOutput.visible());
  EXPECT_FALSE(out->PIC_TimeStep.visible());
  EXPECT_EQ(out->LST_GeneralOutput.listCount(), 1);
  EXPECT_EQ(out->GRD_JunctionOutput[0].rows(), 5);

  // Area 0 stands for all areas, and with everything cleared the directions come back.
  out->ClearOutputFormCtrls(0);
  EXPECT_EQ(out->LST_GeneralOutput.listCount(), 0);
  EXPECT_EQ(out->GRD_JunctionOutput[0].rows(), 1);
  EXPECT_TRUE(out->LBL_Directions.visible());
}

// Clearing the results reaches the loaded Output window: with results its tables go, without
// results only the directions show again.
TEST_F(OutputWindowTest, ClearingResultsReachesTheWindow) {
  for (const bool results : {true, false}) {
    SCOPED_TRACE(results ? "results" : "no results");
    COMPDATA::OutputControl.ResultsLoaded = results;
    // Without results the list is not emptied by the call, so each pass starts from exactly one
    // line of its own.
    out->LST_GeneralOutput.clear();
    out->LST_GeneralOutput.addItem("General line");
    out->GRD_JunctionOutput[0].setRows(5);
    // Hidden beforehand, so that finding the directions visible shows that the call brought them
    // back.
    out->ShowLabelDirections(false);
    // Starts as true so that the false expected below must have been written by the call.
    bool cancelled = true;
    GRAPHICS::ClearScenarioResults(0, true, false, cancelled, false);
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
    EXPECT_TRUE(out->LBL_Directions.visible());
    EXPECT_EQ(out->LST_GeneralOutput.listCount(), results ? 0 : 1);
    EXPECT_EQ(out->GRD_JunctionOutput[0].rows(), results ? 1 : 5);
  }
}

// Output as the filling leaves it: a general, a pipe and a junction strip with tabs.
class OutputPanesTest : public OutputWindowTest {
 protected:
  void SetUp() override {
    OutputWindowTest::SetUp();
    COMPDATA::OutputControl.ResultsShown = true;
    out->TBS_OutputGeneral.add("General", "General");
    out->TBS_OutputGeneral.add("Warnings", "Warnings");
    out->TBS_OutputPipes.add("Pipes", "Pipes");
    // Tabs are numbered from 1, and the tag is the code that picks the table. Here 0 leads to the
    // main pipe table and -7 to the transient one; among the junctions 8 leads to
    // GRD_JunctionOutput[8] and -317 to GRD_JctConstraints[17].
    out->TBS_OutputPipes.tab(1).tag = "0";
    out->TBS_OutputPipes.add("Transient", "Pipe Transient");
    out->TBS_OutputPipes.tab(2).tag = "-7";
    out->TBS_OutputJunctions.add("All", "All Junctions");
    out->TBS_OutputJunctions.tab(1).tag = "0";
    out->TBS_OutputJunctions.add("Valves", "Valves");
    out->TBS_OutputJunctions.tab(2).tag = "8";
    out->TBS_OutputJunctions.add("Pump Constraints", "Pump Constraints");
    out->TBS_OutputJunctions.tab(3).tag = "-317";
    out->TBS_OutputGeneral.select(1);
    out->TBS_OutputPipes.select(1);
    out->TBS_OutputJunctions.select(1);
    out->move(0, 0, 12000, 9000);
    out->show();
  }
};

TEST_F(OutputPanesTest, PanesShareTheHeightAboveTheTimeStepBar) {
  main->SetAnalysisType(0);  // extended time: the bar along the bottom
  const ui::Twips inner = out->scaleHeight(), bar = 300 + 2 * kPx, gap = 2 * kPx;
  // bottomShift: where the junction pane ends against the top of the bar, in pixels.
  struct Case {
    bool general, pipes, junctions;
    int bottomShift;
  };
  // The shift follows from the gaps. With general and junctions the junction pane starts 2 pixels
  // lower and keeps its full share, so it ends at +2. With pipes and junctions it also gives up 4
  // pixels and ends at -2. With all three, two gaps of 2 pixels cancel those 4, giving 0.
  const Case cases[] = {{true, true, true, 0}, {false, false, true, 0}, {true, false, true, 2},
                        {false, true, true, -2}, {true, true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.general) + std::to_string(c.pipes) + std::to_string(c.junctions));
    OUTPUT::LayoutOutputPanes(c.general, c.pipes, c.junctions);
    const int n = c.general + c.pipes + c.junctions;
    // The height left after the top gap and the bar is split evenly. Each row shows at least one
    // pane, so n is never 0.
    const ui::Twips pane = (inner - gap - bar) / n;
    EXPECT_EQ(out->TBS_OutputGeneral.visible(), c.general);
    EXPECT_EQ(out->TBS_OutputPipes.visible(), c.pipes);
    EXPECT_EQ(out->TBS_OutputJunctions.visible(), c.junctions);
    ui::Twips top = gap;
    // The rectangles are copied here, after the layout call. A hidden pane is skipped without
    // moving top, because it takes no room.
    for (const auto& [shown, rect] : {std::pair{c.general, out->GeneralPane}, std::pair{c.pipes, out->PipePane}}) {
      if (!shown) continue;
      EXPECT_DOUBLE_EQ(rect.top, top);
      EXPECT_DOUBLE_EQ(rect.height, pane);
      EXPECT_EQ(rect.left, 3 * kPx);
      EXPECT_EQ(rect.width, out->scaleWidth() - 6 * kPx);
      top += pane + 2 * kPx;
    }
    if (c.junctions) {
      EXPECT_DOUBLE_EQ(out->JunctionPane.top, top);
      // Below the pipe pane the junctions take the rest less 4 pixels; otherwise a pane's share.
      EXPECT_DOUBLE_EQ(out->JunctionPane.height, c.pipes ? pane - 4 * kPx : pane);
      EXPECT_DOUBLE_EQ(out->JunctionPane.top + out->JunctionPane.height, inner - bar + c.bottomShift * kPx);
    }
    EXPECT_TRUE(out->PIC_TimeStep.visible());
    EXPECT_EQ(out->TimeStepBar.top, inner - bar);
    EXPECT_EQ(out->TimeStepBar.height, bar);
  }
}

TEST_F(OutputPanesTest, SteadyStateGivesTheBarsRoomToThePanes) {
  main->SetAnalysisType(1);
  OUTPUT::LayoutOutputPanes(false, false, true);
  EXPECT_FALSE(out->PIC_TimeStep.visible());
  EXPECT_EQ(out->JunctionPane.top, 2 * kPx);
  // With no bar, the single pane gets the whole height except the 2 pixel gap at the top.
  EXPECT_EQ(out->JunctionPane.height, out->scaleHeight() - 2 * kPx);

  // A minimized main window leaves the panes as they were.
  main->setWindowState(ui::WindowState::Minimized);
  OUTPUT::LayoutOutputPanes(true, true, true);
  // Laying out all three panes would have shown the general strip and pushed the junctions down;
  // neither happened.
  EXPECT_FALSE(out->TBS_OutputGeneral.visible());
  EXPECT_EQ(out->JunctionPane.top, 2 * kPx);
}

TEST_F(OutputPanesTest, EachPaneShowsTheTableOfItsSelectedTab) {
  main->SetAnalysisType(1);
  OUTPUT::LayoutOutputPanes(true, true, true);
  EXPECT_TRUE(out->LST_GeneralOutput.visible());
  EXPECT_FALSE(out->LST_GeneralWarnings.visible());
  // An event list that was never filled stays out of the pane.
  EXPECT_FALSE(out->LST_EventMessagesByJct.visible());
  EXPECT_TRUE(out->GRD_PipeOutput.visible());
  EXPECT_FALSE(out->GRD_TransientPipeOutput.visible());
  EXPECT_TRUE(out->GRD_JunctionOutput[0].visible());
  EXPECT_FALSE(out->GRD_JunctionOutput[8].visible());
  // The tables lie below their strip's tabs, inside the pane.
  const ui::Rect pipes = out->PipePane;
  EXPECT_GT(out->GRD_PipeOutput.top(), pipes.top);
  EXPECT_LE(out->GRD_PipeOutput.top() + out->GRD_PipeOutput.height(), pipes.top + pipes.height);
  EXPECT_LE(out->TBS_OutputPipes.top() + out->TBS_OutputPipes.height(), out->GRD_PipeOutput.top());

  struct Click {
    ui::TabStrip* strip;
    int tab;
    ui::Control* shown;
    std::vector<ui::Control*> hidden;
  };
  // The clicks build on one another: the third expects table 8 to disappear, which the second one
  // brought up.
  const Click clicks[] = {
      {&out->TBS_OutputPipes, 2, &out->GRD_TransientPipeOutput, {&out->GRD_PipeOutput}},
      {&out->TBS_OutputJunctions, 2, &out->GRD_JunctionOutput[8], {&out->GRD_JunctionOutput[0]}},
      {&out->TBS_OutputJunctions, 3, &out->GRD_JctConstraints[17], {&out->GRD_JunctionOutput[8]}},
      {&out->TBS_OutputGeneral, 2, &out->LST_GeneralWarnings, {&out->LST_GeneralOutput}},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.shown->displayName());
    h.user().selectTab(*c.strip, c.tab);
    EXPECT_TRUE(c.shown->visible());
    for (ui::Control* other : c.hidden) EXPECT_FALSE(other->visible()) << other->displayName();
  }
  // The constraint table of a tab is placed with the junction pane.
  EXPECT_EQ(out->GRD_JctConstraints[17].top(), out->GRD_JunctionOutput[0].top());

  // Tabs whose codes name no table show nothing.
  out->TBS_OutputPipes.add("None", "None");
  // The transient table is still showing from the first click above, so this code must actively
  // hide it.
  out->TBS_OutputPipes.tab(3).tag = "-2";
  h.user().selectTab(out->TBS_OutputPipes, 3);
  EXPECT_FALSE(out->GRD_PipeOutput.visible());
  EXPECT_FALSE(out->GRD_TransientPipeOutput.visible());
}

}  // namespace

// The fixture lives in the unnamed namespace above, which is still visible here because it belongs
// to the same translation unit.
TEST_F(OutputPanesTest, ViewChoiceOfTheToolbarListAndTheShowEntriesChooseThePanes) {
  main->SetAnalysisType(1);
  ui::Tool* list = main->ABR_Main.tool(OUTPUT::kOutputViewChoiceTool);
  ASSERT_NE(list, nullptr);
  // The position in this list is the choice number, so the order of the texts has to match the
  // cases below.
  list->list = {"General, Pipes and Junctions", "Pipes and Junctions Only", "Pipes Only", "Junctions Only",
                "General Only"};
  struct Case {
    int choice;
    bool general, pipes, junctions;
  };
  // Ends with choice 0, so all three panes are showing when the menu entry is tried afterwards.
  const Case cases[] = {{2, false, true, false}, {1, false, true, true}, {3, false, false, true},
                        {4, true, false, false}, {0, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    main->ABR_Main.setListIndex(OUTPUT::kOutputViewChoiceTool, c.choice);
    EXPECT_EQ(out->TBS_OutputGeneral.visible(), c.general);
    EXPECT_EQ(out->TBS_OutputPipes.visible(), c.pipes);
    EXPECT_EQ(out->TBS_OutputJunctions.visible(), c.junctions);
    // Exactly one of the five Show entries is checked, the one at 1240 plus the choice.
    for (int id = 1240; id <= 1244; ++id) EXPECT_EQ(main->ABR_Main.tool(id)->checked, id == 1240 + c.choice) << id;
  }
  // The View menu's Show entries pick the list's entry for the Output window only.
  main->PrimaryWindowActive = MDI_Form::kOutputWindow;
  // 1243 is 1240 + 3, the Junctions Only entry, so the list index moves to 3 as well.
  main->Dispatch(1243);
  EXPECT_EQ(list->listIndex, 3);
  EXPECT_FALSE(out->TBS_OutputPipes.visible());
  EXPECT_TRUE(out->TBS_OutputJunctions.visible());
  // A minimized Output window is left alone.
  out->setWindowState(ui::WindowState::Minimized);
  main->ABR_Main.setListIndex(OUTPUT::kOutputViewChoiceTool, 0);
  // Entry 0 would show all three panes; the pipe strip staying hidden, as 1243 left it, shows that
  // the layout was not touched.
  EXPECT_FALSE(out->TBS_OutputPipes.visible());
}
