// The group commands on an example model: Create Group takes the workspace selection, the Group
// Manager's Cancel gives the groups back, and Select Group selects a group's objects (those of
// its sub-groups too) on the Workspace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/windows/NameForm.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/pipes/CPipe.h"
#include "model/windows/GroupManagerForm.h"
#include "output/windows/SelectSpecialForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/GroupSelectForm.h"
#include "workspace/WORKMOD.h"

namespace {

namespace fs = std::filesystem;

// Runs the group commands through the main window while a harness answers the windows, dialogs and
// messages they raise. Each test sets up pipe flags or groups straight in the global model, queues
// its answers on h and then dispatches a command number, because the modal windows run inside
// Dispatch. The outcome is read back from COMPDATA::GroupManager or the pipes' Selected flags. The
// model is shared by the whole process, so TearDown clears it after each test.
class GroupWindowsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Routing and the settings file come before Run, so that start-up already reports to h and
    // reads the settings without the tip.
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    const fs::path examples = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
    const fs::path copy = fs::path(std::getenv("RUREVUV_HOME")) / "loop.qrl";
    // The model is opened from a copy, which keeps the shipped example out of reach of the tests.
    fs::copy_file(examples / "Pumped Loop With Valves.qrl", copy, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    // The tests index pipes 1 to 3 without further checks.
    ASSERT_GE(GLOBAL::NumPipes, 3);
  }
  void TearDown() override {
    // The window goes before the model it shows. gtest calls TearDown even after a failed
    // assertion in SetUp, and reset on an empty main does nothing.
    main.reset();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  // Takes a list index counted from 1, not a pipe number; groups store the value of Number().
  CPipe& Pipe(int i) { return *GLOBAL::PipeList[static_cast<std::size_t>(i)]; }
  void NameIt(const std::string& name) {
    // Only queues the answer. The name is captured by value because the handler runs after NameIt
    // has returned.
    h.onModal<NameForm>([name](NameForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), "New Group");
      u.type(f.TXT_Name, name);
      u.click(f.BTN_OK);
    });
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(GroupWindowsTest, CreateGroupTakesTheWorkspaceSelectionAndRefusesAUsedName) {
  Pipe(1).Selected = true;
  Pipe(3).Selected = true;
  NameIt("Suction side");
  h.onModal<GroupManagerForm>([&](GroupManagerForm& f, ui::test::User& u) {
    EXPECT_EQ(f.LST_ShowPipes.selCount(), 2);
    // A second group of the same name is refused and asked for again.
    NameIt("Suction side");
    h.expectMessage("That group name already exists. Please enter a new name.", ui::MsgOK);
    NameIt("Discharge");
    // This one click uses up all three queued answers: the used name, the refusal and the new
    // name.
    u.click(f.BTN_CreateGroup);
    EXPECT_EQ(f.LST_DefinedGroups.listCount(), 2);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1141);
  h.verifyAllConsumed();
  CGroupManager& groups = COMPDATA::GroupManager;
  ASSERT_EQ(groups.NumGroups(), 2);
  const CGroup& suction = *groups.Group(1);
  ASSERT_EQ(suction.NumPipes(), 2);
  // Tags are expected in ascending pipe number, whichever index holds the lower one.
  EXPECT_EQ(suction.PipeTag(1), std::min(Pipe(1).Number(), Pipe(3).Number()));
  EXPECT_FALSE(GLOBAL::DataSaved);
}

TEST_F(GroupWindowsTest, CancelGivesBackTheGroupsAsTheyWere) {
  COMPDATA::GroupManager.AddGroup("Keep").AddPipe(Pipe(2).Number());
  h.onModal<GroupManagerForm>([&](GroupManagerForm& f, ui::test::User& u) {
    EXPECT_EQ(f.CurrentGroup(), 1);
    EXPECT_EQ(f.LST_ShowPipes.selCount(), 1);
    h.expectMessage("Are you sure you want to delete the group 'Keep'", ui::MsgYes);
    u.click(f.BTN_DeleteGroup);
    // The deletion reaches the global manager before the window closes, so Cancel has to restore
    // the group.
    EXPECT_EQ(COMPDATA::GroupManager.NumGroups(), 0);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1142);
  ASSERT_EQ(COMPDATA::GroupManager.NumGroups(), 1);
  EXPECT_EQ(COMPDATA::GroupManager.Group(1)->PipeTag(1), Pipe(2).Number());
}

// Special... in the Group Manager: the group takes the pipes the Select Special window chooses
// and loses those it leaves out; a cancelled window changes nothing.
TEST_F(GroupWindowsTest, SpecialSelectionSetsTheGroupsPipes) {
  COMPDATA::GroupManager.AddGroup("Loop").AddPipe(Pipe(1).Number());
  // The selection shares no pipe with the group, so a result of pipes 2 and 3 shows replacement,
  // not addition.
  Pipe(2).Selected = true;
  Pipe(3).Selected = true;
  h.onModal<GroupManagerForm>([&](GroupManagerForm& f, ui::test::User& u) {
    h.onModal<SelectSpecialForm>([](SelectSpecialForm& s, ui::test::User& su) {
      su.click(s.BTN_SelectPipes[0]);
      su.click(s.BTN_Cancel);
    });
    u.click(f.BTN_SelectSpecialPipes);
    EXPECT_EQ(COMPDATA::GroupManager.Group(1)->NumPipes(), 1);
    h.onModal<SelectSpecialForm>([](SelectSpecialForm& s, ui::test::User& su) {
      EXPECT_EQ(s.LST_ShowPipes.selCount(), 1);  // preset from the group's list
      // Pipe 1 is preset here; the final count of 2 shows it was dropped before pipes 2 and 3 came
      // in.
      su.click(s.BTN_SelectPipes[1]);
      su.click(s.BTN_Select[2]);  // the pipes selected on the workspace
      su.click(s.BTN_OK);
    });
    u.click(f.BTN_SelectSpecialPipes);
    EXPECT_EQ(f.LST_ShowPipes.selCount(), 2);
    EXPECT_EQ(f.LBL_PipeCount.caption().find("Selected: 2"), 0u) << f.LBL_PipeCount.caption();
    u.click(f.BTN_OK);
  });
  main->Dispatch(1142);
  h.verifyAllConsumed();
  const CGroup& loop = *COMPDATA::GroupManager.Group(1);
  ASSERT_EQ(loop.NumPipes(), 2);
  EXPECT_EQ(loop.PipeTag(1), std::min(Pipe(2).Number(), Pipe(3).Number()));
  EXPECT_EQ(loop.PipeTag(2), std::max(Pipe(2).Number(), Pipe(3).Number()));
}

TEST_F(GroupWindowsTest, SelectGroupSelectsSubGroupMembersByTheChosenOption) {
  CGroupManager& groups = COMPDATA::GroupManager;
  groups.AddGroup("Inner").AddPipe(Pipe(2).Number());
  CGroup& outer = groups.AddGroup("Outer");
  outer.AddPipe(Pipe(1).Number());
  // Pipe 2 belongs only to group 1, so selecting Outer reaches it only through this link.
  outer.AddSubGroup(1);
  groups.Group(1)->AddSubGroup(2);  // groups that name each other end the search
  // With pipes 1 and 2 in the groups and pipe 3 outside, option 1 replaces the selection (3 is
  // dropped), option 0 adds to it (3 stays) and option 2 takes the members out (only 3 stays).
  struct Case {
    int option;
    bool before3, after1, after2, after3;
  } cases[] = {{1, true, true, true, false}, {0, true, true, true, true}, {2, true, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // Resets every pipe so no case inherits the last one's result; option 2 starts with pipes 1
    // and 2 selected to have something to remove. Pipe 3 is set afterwards, since this loop clears
    // it.
    for (int i = 1; i <= GLOBAL::NumPipes; ++i) Pipe(i).Selected = c.option == 2 && i <= 2;
    Pipe(3).Selected = c.before3;
    h.onModal<GroupSelectForm>([&](GroupSelectForm& f, ui::test::User& u) {
      // A pipe node stands for its whole group.
      u.clickNode(f.TVW_CurrentGroups, "g2p1");
      u.click(f.OPT_SelectionOptions[c.option]);
      u.click(f.BTN_Select);
    });
    main->Dispatch(1140);
    EXPECT_EQ(Pipe(1).Selected, c.after1);
    EXPECT_EQ(Pipe(2).Selected, c.after2);
    EXPECT_EQ(Pipe(3).Selected, c.after3);
  }
  h.verifyAllConsumed();
}

}  // namespace
