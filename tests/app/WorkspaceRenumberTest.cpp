// Edit > Renumber > Automatic on the Workspace: the Renumber window numbers the selection along
// the flow, passes over or swaps numbers held by other objects, and refuses bad input with the
// window still open.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/VisualOptionsForm.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/RenumberLineFixture.h"
#include "workspace/RenumberForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

constexpr int kRenumber = 1190;

class WorkspaceRenumberTest : public RenumberLineFixture {
 public:
  void SelectLine(bool withPipes, bool withJcts) {
    WORKMOD::ClearSelection(false);
    if (withPipes)
      for (std::int16_t i : pipes) WORKMOD::AddPipeToSelection(i);
    if (withJcts)
      for (std::int16_t i : jcts) WORKMOD::AddJctToSelection(i);
  }
  // The window driven as a user does: the kind of objects, the start (empty: the lowest number
  // in the selection), the increment, Force; OK answered Yes to the irreversible question.
  void Renumber(int objects, const std::string& start, const std::string& increment, bool force) {
    h.onModal<RenumberForm>([&](RenumberForm& f, ui::test::User& u) {
      u.click(f.OPT_Objects[objects]);
      if (!start.empty()) {
        u.click(f.OPT_StartWith[1]);
        u.type(f.TXT_StartNum, start);
      }
      u.type(f.CMB_Increment, increment);
      if (force) u.click(f.CHK_Force);
      h.expectMessage(ui::test::Contains("irreversible"), ui::MsgYes);
      u.click(f.BTN_OK);
    });
    main->Dispatch(kRenumber);
    h.verifyAllConsumed();
  }

};

// After a renumbering the Visual Report Control window lists the pipes by their new numbers.
TEST_F(WorkspaceRenumberTest, VisualReportControlListsPipesByNumber) {
  BuildLine();
  WORKMOD::ClearSelection(false);
  WORKMOD::AddPipeToSelection(pipes[0]);  // pipe 3
  Renumber(0, "50", "1", false);
  ASSERT_EQ(PipeNumbers(), (std::vector<std::int16_t>{50, 7, 12}));
  std::vector<std::int16_t> listed;
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    for (int i = 0; i < f.LST_ShowPipes.listCount(); ++i)
      listed.push_back(GLOBAL::PipeList[static_cast<std::size_t>(f.LST_ShowPipes.itemData(i))]->Number());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  EXPECT_EQ(listed, (std::vector<std::int16_t>{7, 12, 50}));
}

TEST_F(WorkspaceRenumberTest, NumbersFollowTheFlowFromTheStartNumber) {
  BuildLine();
  SelectLine(true, true);
  Renumber(2, "1", "1", false);
  EXPECT_EQ(PipeNumbers(), (std::vector<std::int16_t>{1, 2, 3}));
  EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{1, 2, 3, 4}));
  // The pipes name their new end junctions, and the model counts as changed.
  const CPipe& middle = *GLOBAL::PipeList[static_cast<std::size_t>(pipes[1])];
  EXPECT_EQ(middle.UpstreamJctLabel, 2);
  EXPECT_EQ(middle.DownstreamJctLabel, 3);
  EXPECT_FALSE(GLOBAL::DataSaved);
  // A finished renumbering cannot be undone.
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
  GLOBAL::DataSaved = true;

  // From the lowest numbers of the selection by 5: pipes from 1, junctions from 1.
  SelectLine(true, true);
  Renumber(2, "", "5", false);
  EXPECT_EQ(PipeNumbers(), (std::vector<std::int16_t>{1, 6, 11}));
  EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{1, 6, 11, 16}));
}

TEST_F(WorkspaceRenumberTest, ANumberHeldByAnotherPipeIsPassedOverUnlessForced) {
  struct Case {
    bool force;
    std::vector<std::int16_t> pipes;
  };
  for (const Case& c : {Case{false, {3, 4, 5}}, Case{true, {7, 3, 4}}}) {
    SCOPED_TRACE(c.force);
    BuildLine();
    // Pipes 7 and 12 only, from 3: pipe 3 upstream of them is not selected.
    WORKMOD::ClearSelection(false);
    WORKMOD::AddPipeToSelection(pipes[1]);
    WORKMOD::AddPipeToSelection(pipes[2]);
    Renumber(0, "3", "1", c.force);
    EXPECT_EQ(PipeNumbers(), c.pipes);
    EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{10, 20, 30, 40}));
    GLOBAL::DataSaved = true;
    main->Dispatch(1001);
    pipes.clear();
    jcts.clear();
  }
}

TEST_F(WorkspaceRenumberTest, BadInputIsRefusedWithTheWindowOpen) {
  BuildLine();
  SelectLine(true, true);
  for (const char* start : {"0", "30001", "abc"}) {
    SCOPED_TRACE(start);
    h.onModal<RenumberForm>([&](RenumberForm& f, ui::test::User& u) {
      u.click(f.OPT_StartWith[1]);
      u.type(f.TXT_StartNum, start);
      h.expectMessage(ui::test::Contains("irreversible"), ui::MsgYes);
      h.expectMessage(ui::test::Contains("Invalid starting number. Please enter a number between 1 and 30000."), ui::MsgOK);
      u.click(f.BTN_OK);
      EXPECT_TRUE(f.visible());
      // A negative increment turns positive, a large one stops at 1000, and 0 is refused.
      u.type(f.CMB_Increment, "-5");
      EXPECT_EQ(f.CMB_Increment.text(), "5");
      u.type(f.CMB_Increment, "5000");
      EXPECT_EQ(f.CMB_Increment.text(), "1000");
      u.type(f.CMB_Increment, "0");
      h.expectMessage(ui::test::Contains("irreversible"), ui::MsgYes);
      h.expectMessage(ui::test::Contains("Invalid increment"), ui::MsgOK);
      u.click(f.BTN_OK);
      // Declining the irreversible question changes nothing either.
      h.expectMessage(ui::test::Contains("irreversible"), ui::MsgNo);
      h.expectMessage(ui::test::Contains("No changes were made."), ui::MsgOK);
      u.click(f.BTN_OK);
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(kRenumber);
    h.verifyAllConsumed();
    EXPECT_EQ(PipeNumbers(), (std::vector<std::int16_t>{3, 7, 12}));
    EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{10, 20, 30, 40}));
  }
  // Pipes chosen with only junctions selected: nothing to renumber is an error.
  SelectLine(false, true);
  h.onModal<RenumberForm>([&](RenumberForm& f, ui::test::User& u) {
    u.click(f.OPT_Objects[0]);
    h.expectMessage(ui::test::Contains("irreversible"), ui::MsgYes);
    h.expectMessage(ui::test::Contains("Error occurred while renumbering workspace objects."), ui::MsgOK);
    u.click(f.BTN_OK);
  });
  main->Dispatch(kRenumber);
  h.verifyAllConsumed();
  EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{10, 20, 30, 40}));
  // Nothing selected: the command says so and opens no window.
  WORKMOD::ClearSelection(false);
  h.expectMessage(ui::test::Contains("No pipes or junctions are selected. Cannot renumber."), ui::MsgOK);
  main->Dispatch(kRenumber);
  h.verifyAllConsumed();
}

// In a child scenario the command first asks how to go on: Cancel stops, Continue opens the
// window in the child, and Switch loads the base scenario, says so and opens the window there.
TEST_F(WorkspaceRenumberTest, AChildScenarioAsksFirst) {
  BuildLine();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  const std::string base = manager.CurrentPathName(), child = base + "/Child";
  ASSERT_TRUE(manager.AddScenario("Child", base, "", 0, 0));
  for (int option : {0, 2, 1}) {
    SCOPED_TRACE(option);
    ASSERT_EQ(manager.LoadNewScenario(child), "");
    SelectLine(true, true);
    h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), "Renumber Options");
      EXPECT_EQ(f.OPT_GeneralOptions[1].caption(), "Switch to Base Scenario");
      u.click(f.OPT_GeneralOptions[option]);
      u.click(f.BTN_OK);
    });
    if (option == 1) h.expectMessage("The Base Scenario is now shown on the Workspace.", ui::MsgOK);
    bool opened = false;
    if (option != 0)
      h.onModal<RenumberForm>([&](RenumberForm& f, ui::test::User& u) {
        opened = true;
        u.click(f.BTN_Cancel);
      });
    main->Dispatch(kRenumber);
    h.verifyAllConsumed();
    EXPECT_EQ(opened, option != 0);
    EXPECT_EQ(manager.CurrentPathName(), option == 1 ? base : child);
  }
}

}  // namespace
