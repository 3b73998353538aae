// The event message lists of an extended-time run: messages by junction number and by time,
// their times rewritten into the output's time unit or clock form, and the lists' size limit.
#include "tests/output/ResultsFixture.h"

#include "common/COMMON.h"
#include "common/clsString.h"
#include "model/OUTPUT_Model.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerRun.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "solver/SOLVMOD.h"

#include <memory>

namespace {

class EventMessagesTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::OutputControl.TimeUnits = "seconds";
    SOLVMOD::ClearTransientMessageList();
    form = std::make_unique<OutputForm>(h);
    form->load();
    Jct(1, 7);
    Jct(1, 3);
  }
  void TearDown() override {
    form.reset();
    SOLVMOD::ClearTransientMessageList();
    COMPDATA::OutputControl = OutputControlData{};
    ResultsFixture::TearDown();
  }
  static std::vector<std::string> Lines(const ui::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
    return lines;
  }
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(EventMessagesTest, NoMessagesNoTabs) {
  SOLVMOD::FillEventMessageLists();
  EXPECT_EQ(form->LST_EventMessagesByJct.tag, "0");
  EXPECT_EQ(form->LST_EventMessagesByTime.tag, "0");
  EXPECT_EQ(form->LST_EventMessagesByJct.listCount(), 0);
  EXPECT_EQ(form->TBS_OutputGeneral.indexOf("Event Messages By Jct"), 0);
}

TEST_F(EventMessagesTest, ByJunctionNumberAndByTimeInTheOutputTimeUnit) {
  // Junction 7 (index 1) reports first, junction 3 (index 2) later.
  JctAt(1).AddTransientMessage("Valve closed at time: 90", 90.0f);
  JctAt(2).AddTransientMessage("Pump started at time: 120", 120.0f);
  struct Case {
    const char* unit;
    std::vector<std::string> byJct, byTime;
  };
  const Case cases[] = {
      {"seconds",
       {"*** Events Sorted By Jct Number ***", " ", "Pump started at time: 120", "Valve closed at time: 90"},
       {"*** Events Sorted By Time (seconds) ***", " ", "90\tValve closed at time: 90",
        "120\tPump started at time: 120"}},
      {"minutes",
       {"*** Events Sorted By Jct Number ***", " ", "Pump started at time: 2 minutes",
        "Valve closed at time: 1.5 minutes"},
       {"*** Events Sorted By Time (minutes) ***", " ", "1.5\tValve closed at time: 1.5 minutes",
        "2\tPump started at time: 2 minutes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    COMPDATA::OutputControl.TimeUnits = c.unit;
    form->TBS_OutputGeneral.clear();
    SOLVMOD::FillEventMessageLists();
    EXPECT_EQ(Lines(form->LST_EventMessagesByJct), c.byJct);
    EXPECT_EQ(Lines(form->LST_EventMessagesByTime), c.byTime);
    EXPECT_EQ(form->LST_EventMessagesByJct.itemData(2), 3);  // the junction number
    EXPECT_EQ(form->LST_EventMessagesByTime.itemData(2), 7);
    EXPECT_EQ(form->LST_EventMessagesByJct.tag, "1");
    const int tab = form->TBS_OutputGeneral.indexOf("Event Messages By Time");
    ASSERT_GT(tab, 0);
    EXPECT_EQ(form->TBS_OutputGeneral.tab(tab).tag, "-17");
  }
}

// A time in another unit than the time step's is written with the decimals the run's times have:
// a one-second step shown in minutes keeps two.
TEST_F(EventMessagesTest, TimesInAnotherUnitKeepTheDecimalsOfTheRunsTimes) {
  JctAt(1).AddTransientMessage("Valve closed at time: 100", 100.0f);
  COMPDATA::OutputControl.TimeUnits = "minutes";
  const TransientControlData control = COMPDATA::TransientControl;
  COMPDATA::TransientControl.TimeStep = 1.0f;
  COMPDATA::TransientControl.TimeStepUnits = "seconds";
  OUTPUT::SetTimeFormatString();
  SOLVMOD::FillEventMessageLists();
  COMPDATA::TransientControl = control;
  EXPECT_EQ(Lines(form->LST_EventMessagesByJct).back(), "Valve closed at time: 1.67 minutes");
  EXPECT_EQ(Lines(form->LST_EventMessagesByTime).back(), "1.67\tValve closed at time: 1.67 minutes");
}

TEST_F(EventMessagesTest, ClockFormatReplacesWhatFollowsTheColon) {
  JctAt(1).AddTransientMessage("No colon here", 3725.0f);
  COMPDATA::OutputControl.TimeUnits = "1";  // hh:mm:ss
  SOLVMOD::FillEventMessageLists();
  const std::string clock = COMMON::FormatElapsedTime(3725.0, false, false, -10, COMPDATA::TransientControl.StopTimeSec);
  EXPECT_EQ(form->LST_EventMessagesByJct.list(0), "*** Events Sorted By Jct Number(hh:mm:ss) ***");
  EXPECT_EQ(form->LST_EventMessagesByJct.list(2), " " + clock);
  EXPECT_EQ(form->LST_EventMessagesByTime.list(2), clock + "\t " + clock);
}

TEST_F(EventMessagesTest, ListsStopAtTheirSizeLimit) {
  for (int i = 0; i < 32770; ++i) JctAt(1).AddTransientMessage("m: 1", 1.0f);
  SOLVMOD::FillEventMessageLists();
  for (const ui::ListBox* list : {&form->LST_EventMessagesByJct, &form->LST_EventMessagesByTime}) {
    ASSERT_EQ(list->listCount(), 32767);
    EXPECT_EQ(list->list(32766), "*** More messages exist but cannot be displayed due to size limitations ***");
    EXPECT_EQ(list->itemData(32766), 0);
  }
}

}  // namespace

namespace {

TEST_F(EventMessagesTest, ArchivedEventsAndExtrapolationFlagsComeBack) {
  clsString events;
  events.AddArray("Valve closed at 12.5 seconds", 7);
  events.AddArray("Pump tripped", 3);
  events.AddArray("Gone junction at 4 seconds", 99);  // no such junction: dropped
  events.AddArray("", 7);
  SOLVMOD::UnarchiveTransientMessages(4, events);
  ASSERT_EQ(JctAt(1).NumTransientMessages, 1);
  EXPECT_EQ(JctAt(1).TransientMessages(1), "Valve closed at 12.5 seconds");
  EXPECT_FLOAT_EQ(JctAt(1).TransientMessageTime(1), 12.5f);
  ASSERT_EQ(JctAt(2).NumTransientMessages, 1);
  EXPECT_EQ(JctAt(2).TransientMessageTime(1), 0.0f);
  EXPECT_EQ(SOLVMOD::TransientMessages.Count, 2);

  clsString flags;
  flags.Add("3,x,0,99,-7");
  SOLVMOD::UnarchiveTransientMessages(5, flags);
  EXPECT_FALSE(JctAt(1).TransientDataExtrapolated);
  EXPECT_TRUE(JctAt(2).TransientDataExtrapolated);
}

}  // namespace

namespace {

// The run summary round trip: -1 stands for a relaxation that was not lowered, the warning level
// comes back as archived, and a field that cannot be read leaves its value alone.
TEST_F(EventMessagesTest, RunSummaryTextRoundTripsItsValues) {
  SOLVMOD::RunDateTime = "12/14/2026 10:30:05 AM";
  SOLVMOD::ExecutionSeconds = 12.5f;
  SOLVMOD::TotalPressureIterations = 40;
  SOLVMOD::TotalEnergyIterations = 0;
  SOLVMOD::TotalFlowIterations = 12;
  SOLVMOD::OptimizationCalls = 0;
  SOLVMOD::LoweredFlowRelaxation = 0.0f;
  SOLVMOD::LoweredFlowRelTolerance = 0.0f;
  form->SetWarningLevel(3);
  clsString text;
  SOLVMOD::ArchiveRunSummary(1, text);
  EXPECT_EQ(text.Data(), "12/14/2026 10:30:05 AM,12.5,3,40,0,12,0,-1,-1");
  SOLVMOD::ArchiveRunSummary(3, text);
  EXPECT_EQ(text.Data(), "");  // no optimization: no optimizer state

  // Another run's values, then the archive of a run that lowered its relaxation and ended at
  // warning level 2.
  form->SetWarningLevel(4);
  SOLVMOD::LoweredFlowRelaxation = 0.1f;
  clsString archived;
  archived.Add("01/02/2027 08:00:00 AM,3.25,2,7,1,5,0,0.25,5E-05");
  SOLVMOD::UnarchiveTransientMessages(1, archived);
  EXPECT_EQ(SOLVMOD::RunDateTime, "01/02/2027 08:00:00 AM");
  EXPECT_FLOAT_EQ(SOLVMOD::ExecutionSeconds, 3.25f);
  EXPECT_EQ(form->WarningLevel(), 2);
  EXPECT_EQ(SOLVMOD::TotalPressureIterations, 7);
  EXPECT_EQ(SOLVMOD::TotalEnergyIterations, 1);
  EXPECT_EQ(SOLVMOD::TotalFlowIterations, 5);
  EXPECT_FLOAT_EQ(SOLVMOD::LoweredFlowRelaxation, 0.25f);
  EXPECT_FLOAT_EQ(SOLVMOD::LoweredFlowRelTolerance, 5e-5f);

  // -1 restores "not lowered"; a count that is no number keeps the value it had.
  archived.Clear();
  archived.Add("01/02/2027 08:00:00 AM,3.25,2,x,1,5,0,-1,-1");
  SOLVMOD::UnarchiveTransientMessages(1, archived);
  EXPECT_EQ(SOLVMOD::TotalPressureIterations, 7);
  EXPECT_EQ(SOLVMOD::LoweredFlowRelaxation, 0.0f);
  EXPECT_EQ(SOLVMOD::LoweredFlowRelTolerance, 0.0f);
  SOLVMOD::RunDateTime.clear();
  SOLVMOD::ExecutionSeconds = 0.0f;
}

// The run's message lines and the optimizer's state go with the results: a line holding commas
// and an empty line come back as they were, and the optimizer's counts, objective, scale and
// initial design come back for a scenario that optimizes.
TEST_F(EventMessagesTest, RunMessagesAndOptimizerStateRoundTrip) {
  SOLVMOD::ClearRunWarnings();
  SOLVMOD::AddRunWarning("***WARNING*** Relief valve at Junction 4, pressure 51.2, closed");
  SOLVMOD::AddRunWarning("");
  SOLVMOD::AddRunWarning("   Pressure = 51.2 psia");
  clsString messages;
  SOLVMOD::ArchiveRunSummary(2, messages);
  EXPECT_EQ(messages.Data(),
            "3,63,***WARNING*** Relief valve at Junction 4, pressure 51.2, closed,0,,23,   Pressure = 51.2 psia");
  const std::vector<std::string> lines = SOLVMOD::RunWarnings;
  SOLVMOD::ClearRunWarnings();
  SOLVMOD::AddRunWarning("a later run's line");
  SOLVMOD::UnarchiveTransientMessages(2, messages);
  EXPECT_EQ(SOLVMOD::NumRunWarnings, 3);
  EXPECT_EQ(SOLVMOD::RunWarnings, lines);
  // A damaged text: a length past the end leaves its line empty.
  clsString damaged;
  damaged.Add("2,5,abc");
  SOLVMOD::UnarchiveTransientMessages(2, damaged);
  EXPECT_EQ(SOLVMOD::NumRunWarnings, 2);
  EXPECT_EQ(SOLVMOD::RunWarnings[1], "");
  SOLVMOD::ClearRunWarnings();

  const Optimization::OptControlData control = Optimization::OptControl;
  Optimization::OptControl.OptimizationLevel = 5;
  Optimization::OptControl.ObjectiveScale = 250.0f;
  clsString state;
  state.Add("8,9,1234.5,250,-1,98765.25");
  Optimization::OptControl.ObjectiveScale = 1.0f;
  Optimization::InitialDesignFeasible = false;
  SOLVMOD::UnarchiveTransientMessages(3, state);
  EXPECT_EQ(Optimization::GetNumDesignVariables(), 8);
  EXPECT_EQ(Optimization::GetNumConstraints(), 9);
  EXPECT_DOUBLE_EQ(Optimization::ContinuousOptimumObjective, 1234.5);
  EXPECT_FLOAT_EQ(Optimization::OptControl.ObjectiveScale, 250.0f);
  EXPECT_TRUE(Optimization::InitialDesignFeasible);
  EXPECT_DOUBLE_EQ(Optimization::InitialCost, 98765.25);
  clsString again;
  SOLVMOD::ArchiveRunSummary(3, again);
  EXPECT_EQ(again.Data().substr(0, 4), "8,9,");
  EXPECT_NE(again.Data().find(",250,-1,98765.25"), std::string::npos) << again.Data();
  Optimization::OptControl = control;
  Optimization::ResetRunValues(0, 0);
}

}  // namespace
