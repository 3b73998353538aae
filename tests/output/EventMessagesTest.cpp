// The event message lists of an extended-time run: messages by junction number and by time,
// their times rewritten into the output's time unit or clock form, and the lists' size limit.
#include "tests/output/ResultsFixture.h"

#include "common/COMMON.h"
#include "common/clsString.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"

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
