// Edit > Renumber > Wizard on the Workspace: the toolbox turns into the wizard's panel, each
// click on a pipe or junction gives it the next number (or the next free one), and the wizard
// closes back to the toolbox.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/CBookmark.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/RenumberLineFixture.h"
#include "workspace/WORKMOD_Renumber.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

constexpr int kWizardTool = 1191;

class RenumberWizardTest : public RenumberLineFixture {
 public:
  const CPipe& PipeOnLine(int k) const { return *GLOBAL::PipeList[static_cast<std::size_t>(pipes[static_cast<std::size_t>(k)])]; }

  // A point of the drawing that passes the test and lies under no label, searched on a fine grid
  // around (x, y).
  std::pair<float, float> FreePointNear(float x, float y, const std::function<bool(float, float)>& fits) const {
    for (float dx = 0; dx <= 900; dx += 15)
      for (float sx : {1.0f, -1.0f})
        for (float dy : {0.0f, 30.0f, -30.0f}) {
          const float px = x + sx * dx, py = y + dy;
          std::int16_t tag = 0;
          if (!ws->FindLabelAtPoint(px, py, tag) && fits(px, py)) return {px, py};
        }
    ADD_FAILURE() << "no free point near " << x << ", " << y;
    return {x, y};
  }
  // A click as the user makes it: press and release at one point of the picture.
  void ClickAt(std::pair<float, float> p) {
    h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, p.first, p.second);
    h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, p.first, p.second);
    h.advance(std::chrono::seconds(1));
  }
  // A click on the line of pipe k (0 first along the flow), away from its label and the icons.
  void ClickPipe(int k) {
    const std::int16_t index = pipes[static_cast<std::size_t>(k)];
    const CPipe& p = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
    const float x = (p.Xwksp(1) + p.Xwksp(2)) / 2, y = (p.Ywksp(1) + p.Ywksp(2)) / 2;
    ClickAt(FreePointNear(x, y, [&](float px, float py) {
      std::int16_t hits = 0;
      return ws->FindPipeAtPoint(px, py, hits) == index && ws->FindJunctionIconAtPoint(px, py) == 0;
    }));
  }
  // A click on the icon of junction k (0 first along the flow).
  void ClickJct(int k) {
    const std::int16_t index = jcts[static_cast<std::size_t>(k)];
    const CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    const float s = WORKMOD::GetJctIconSize(index, 1, false);
    ClickAt(FreePointNear(j.ImageLeft() + s / 2, j.ImageTop() + s / 2,
                          [&](float px, float py) { return ws->FindJunctionIconAtPoint(px, py) == index; }));
  }
  // The wizard on, with its choices: the objects (0 to 3), the conflicts (0 swap, 1 next
  // available), the next number and the increment.
  void StartWizard(int objects, int conflicts, const std::string& next, const std::string& increment) {
    main->Dispatch(kWizardTool);
    ASSERT_EQ(ws->WorkspaceMode, 9);
    h.user().click(ws->OPT_ObjectRenumber[objects]);
    h.user().click(ws->OPT_RenumberConflict[conflicts]);
    h.user().type(ws->TXT_RenumberIncrement, increment);
    h.user().type(ws->TXT_NextNumber, next);
  }
  int Beeps() const {
    int n = 0;
    for (const ui::test::LogEntry& e : h.log()) n += e.kind == "beep" ? 1 : 0;
    return n;
  }

};

TEST_F(RenumberWizardTest, ThePanelTakesTheToolboxUntilTheWizardCloses) {
  BuildLine();
  // A pipe selected and an edit to undo, both of which the wizard drops.
  WORKMOD::SelectSingleObject(static_cast<std::int16_t>(-pipes[0]));
  ws->UndoFlag = 7;
  WORKMOD::UpdateEditMenus();
  ASSERT_TRUE(PRIMARY::IsToolEnabled(1101));
  const double narrow = ws->PIC_ToolboxBckgrnd.width();

  main->Dispatch(kWizardTool);
  EXPECT_EQ(ws->WorkspaceMode, 9);
  EXPECT_TRUE(PRIMARY::IsToolChecked(kWizardTool));
  EXPECT_TRUE(ws->FRM_RenumberTools.effectivelyVisible());
  EXPECT_FALSE(ws->IMG_Toolbox_PipeTool[0].visible());
  EXPECT_FALSE(ws->IMG_Toolbox[2].visible());
  EXPECT_EQ(ws->TXT_NextNumber.text(), "1");
  EXPECT_EQ(ws->TXT_RenumberIncrement.text(), "1");
  EXPECT_EQ(ws->PointerPicture, "IMG_FingerPipe");
  // The pointer is put on the wizard's close button.
  const ui::Point onClose = h.clientToScreen(ws->BTN_CloseWizard, ui::Point{500, 1000});
  EXPECT_EQ(h.pointerPosition().x, onClose.x);
  EXPECT_EQ(h.pointerPosition().y, onClose.y);
  // The selection and the undo data are gone, the model counts as changed, and only a few tools,
  // the status bar and no other primary window take input.
  EXPECT_EQ(GLOBAL::NumSelectedPipes + GLOBAL::NumSelectedJcts, 0);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
  EXPECT_FALSE(GLOBAL::DataSaved);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1105));
  EXPECT_TRUE(PRIMARY::IsToolEnabled(1004));
  EXPECT_FALSE(main->SBR_StatusBar.enabled());
  ui::Form* modelData = main->PrimaryForm(MDI_Form::kModelDataWindow);
  ASSERT_NE(modelData, nullptr);
  EXPECT_FALSE(modelData->enabled());

  // The toolbox is wide while the mouse is on it and narrow while it is on the drawing.
  EXPECT_GT(ws->PIC_ToolboxBckgrnd.width(), narrow);
  EXPECT_EQ(ws->PIC_Workspace.left(), ws->PIC_ToolboxBckgrnd.width());
  h.user().mouseMove(ws->PIC_Workspace, 0, 2000, 3000);
  EXPECT_EQ(ws->ToolboxState(), 0);
  EXPECT_EQ(ws->PIC_ToolboxBckgrnd.width(), narrow);
  EXPECT_FALSE(ws->LBL_RenumberInstructions.visible());
  h.user().mouseMove(ws->TXT_NextNumber, 0, 10, 10);
  EXPECT_EQ(ws->ToolboxState(), 1);
  EXPECT_GT(ws->PIC_ToolboxBckgrnd.width(), narrow);
  // Choosing junctions changes the pointer at once.
  h.user().click(ws->OPT_ObjectRenumber[0]);
  EXPECT_EQ(ws->PointerPicture, "IMG_FingerJct");

  h.user().click(ws->BTN_CloseWizard);
  EXPECT_EQ(ws->WorkspaceMode, 0);
  EXPECT_FALSE(PRIMARY::IsToolChecked(kWizardTool));
  EXPECT_FALSE(ws->FRM_RenumberTools.visible());
  EXPECT_TRUE(ws->IMG_Toolbox_PipeTool[0].visible());
  EXPECT_TRUE(ws->IMG_Toolbox[2].visible());
  EXPECT_EQ(ws->PIC_ToolboxBckgrnd.width(), narrow);
  EXPECT_EQ(ws->PointerPicture, "IMG_HandPan");
  EXPECT_TRUE(main->SBR_StatusBar.enabled());
  EXPECT_TRUE(modelData->enabled());
  EXPECT_TRUE(PRIMARY::IsToolEnabled(1107));  // Select All: the model has objects
  // The Workspace's gestures work again: a press on a pipe selects it.
  ClickPipe(1);
  EXPECT_TRUE(PipeOnLine(1).Selected);
  h.verifyAllConsumed();
}

// The strip narrows and widens in steps of 120 twips with the windows answering between them; the
// wizard closed while the strip grows leaves the toolbox at its normal width.
TEST_F(RenumberWizardTest, TheToolboxNarrowsAndWidensInSteps) {
  BuildLine();
  const double narrow = ws->PIC_ToolboxBckgrnd.width();
  main->Dispatch(kWizardTool);
  ASSERT_EQ(ws->WorkspaceMode, 9);
  const double wide = ws->PIC_ToolboxBckgrnd.width();
  ASSERT_GT(wide - narrow, 3 * 120.0);
  // The widths seen each time the program lets the windows answer, and whether the instructions
  // showed then.
  std::vector<double> widths;
  std::vector<bool> instructions;
  std::function<void()> during;
  h.onDoEvents = [&] {
    widths.push_back(ws->PIC_ToolboxBckgrnd.width());
    instructions.push_back(ws->LBL_RenumberInstructions.visible());
    if (during) during();
  };
  const auto steps = [](double from, double to) {
    std::vector<double> out;
    for (double w = from; w != to;) out.push_back(w = from < to ? std::min(w + 120, to) : std::max(w - 120, to));
    return out;
  };

  h.user().mouseMove(ws->PIC_Workspace, 0, 2000, 3000);
  EXPECT_EQ(widths, steps(wide, narrow));
  EXPECT_EQ(std::count(instructions.begin(), instructions.end(), true), 0);
  EXPECT_EQ(ws->PIC_ToolboxBckgrnd.width(), narrow);
  EXPECT_EQ(ws->PIC_Workspace.left(), narrow);

  widths.clear();
  instructions.clear();
  h.user().mouseMove(ws->TXT_NextNumber, 0, 10, 10);
  EXPECT_EQ(widths, steps(narrow, wide));
  EXPECT_EQ(std::count(instructions.begin(), instructions.end(), true), 0);
  EXPECT_TRUE(ws->LBL_RenumberInstructions.visible());
  EXPECT_EQ(ws->PIC_ToolboxBckgrnd.width(), wide);
  EXPECT_EQ(ws->PIC_Workspace.left(), wide);
  EXPECT_EQ(ws->activeControl(), &ws->BTN_CloseWizard);

  // Back to narrow, then the wizard closed by its button two steps into the widening.
  h.user().mouseMove(ws->PIC_Workspace, 0, 2000, 3000);
  ASSERT_EQ(ws->PIC_ToolboxBckgrnd.width(), narrow);
  widths.clear();
  during = [&] {
    if (widths.size() != 2) return;
    h.user().click(ws->BTN_CloseWizard);
  };
  h.user().mouseMove(ws->TXT_NextNumber, 0, 10, 10);
  h.onDoEvents = nullptr;
  ASSERT_GE(widths.size(), 2u);
  EXPECT_EQ(widths[0], narrow + 120);
  EXPECT_EQ(widths[1], narrow + 240);
  EXPECT_EQ(ws->WorkspaceMode, 0);
  EXPECT_FALSE(ws->FRM_RenumberTools.visible());
  EXPECT_EQ(ws->PIC_ToolboxBckgrnd.width(), narrow);
  EXPECT_EQ(ws->PIC_Workspace.left(), narrow);
  EXPECT_TRUE(ws->IMG_Toolbox_PipeTool[0].visible());
  h.verifyAllConsumed();
}

TEST_F(RenumberWizardTest, TheWorkspaceShowsAPointingFingerWhileTheWizardIsOn) {
  BuildLine();
  const CPipe& pipe = PipeOnLine(1);
  const std::int16_t pipeIndex = pipes[1];
  const auto onPipe = FreePointNear((pipe.Xwksp(1) + pipe.Xwksp(2)) / 2, (pipe.Ywksp(1) + pipe.Ywksp(2)) / 2,
                                    [&](float px, float py) {
                                      std::int16_t hits = 0;
                                      return ws->FindPipeAtPoint(px, py, hits) == pipeIndex;
                                    });
  const auto pointerOver = [&](ui::Control& c, float x, float y) {
    h.user().mouseMove(c, 0, x, y);
    const ui::test::Harness::ShownPointer& shown = h.shownPointer();
    return shown.pointer == ui::MousePointer::Custom ? shown.picture : std::string(shown.pointer == ui::MousePointer::Default ? "standard" : "other");
  };
  EXPECT_EQ(pointerOver(ws->PIC_Workspace, onPipe.first, onPipe.second), "standard");

  main->Dispatch(kWizardTool);
  EXPECT_EQ(pointerOver(ws->PIC_Workspace, onPipe.first, onPipe.second), "IMG_FingerPipe");
  // The pointer is a picture the program drew, not a missing file.
  for (const char* name : {"IMG_FingerPipe", "IMG_FingerJct", "IMG_HandPan"}) {
    const ui::PictureInfo* picture = ui::PictureRegistry::instance().find(name);
    ASSERT_NE(picture, nullptr) << name;
    ASSERT_NE(picture->drawing, nullptr) << name;
    EXPECT_GT(picture->drawing->size(), 3U) << name;
  }
  // The wizard's panel keeps the standard pointer.
  EXPECT_EQ(pointerOver(ws->TXT_NextNumber, 10, 10), "standard");
  h.user().click(ws->OPT_ObjectRenumber[0]);
  EXPECT_EQ(pointerOver(ws->PIC_Workspace, onPipe.first, onPipe.second), "IMG_FingerJct");
  h.user().click(ws->OPT_ObjectRenumber[1]);
  EXPECT_EQ(pointerOver(ws->PIC_Workspace, onPipe.first, onPipe.second), "IMG_FingerPipe");

  // Renumbering a pipe shows the finger again afterwards.
  ClickPipe(1);
  EXPECT_EQ(pointerOver(ws->PIC_Workspace, onPipe.first, onPipe.second), "IMG_FingerPipe");

  h.user().click(ws->BTN_CloseWizard);
  EXPECT_EQ(pointerOver(ws->PIC_Workspace, onPipe.first, onPipe.second), "standard");
  // Opened from the menu again, it points at pipes at once.
  main->Dispatch(kWizardTool);
  EXPECT_EQ(pointerOver(ws->PIC_Workspace, onPipe.first, onPipe.second), "IMG_FingerPipe");
  main->Dispatch(kWizardTool);
  EXPECT_EQ(pointerOver(ws->PIC_Workspace, onPipe.first, onPipe.second), "standard");
  h.verifyAllConsumed();
}

TEST_F(RenumberWizardTest, APipeClickCanNumberTheJunctionAtOneEndAlike) {
  BuildLine();
  COMPDATA::GroupManager.AddGroup("Line").AddPipe(7);
  COMPDATA::GroupManager.Group(1)->AddJct(20);
  COMPDATA::Bookmarks.AddBookmark(7, CBookmark::kPipe);
  COMPDATA::Bookmarks.AddBookmark(20, CBookmark::kJunction);
  StartWizard(3, 1, "31", "1");  // downstream junction alike; next available number

  ClickPipe(0);
  EXPECT_EQ(PipeNumbers(), (std::vector<std::int16_t>{31, 7, 12}));
  EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{10, 31, 30, 40}));
  EXPECT_EQ(ws->TXT_NextNumber.text(), "32");
  ClickPipe(1);
  EXPECT_EQ(PipeNumbers(), (std::vector<std::int16_t>{31, 32, 12}));
  EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{10, 31, 32, 40}));
  // The pipes name their new end junctions; the groups and bookmarks follow the new numbers.
  EXPECT_EQ(PipeOnLine(0).DownstreamJctLabel, 31);
  EXPECT_EQ(PipeOnLine(1).UpstreamJctLabel, 31);
  EXPECT_EQ(PipeOnLine(1).DownstreamJctLabel, 32);
  EXPECT_EQ(PipeOnLine(2).UpstreamJctLabel, 32);
  const CGroup& group = *COMPDATA::GroupManager.Group(1);
  EXPECT_EQ(group.PipeTags, (std::vector<std::int16_t>{0, 32}));
  EXPECT_EQ(group.JctTags, (std::vector<std::int16_t>{0, 31}));
  EXPECT_GT(COMPDATA::Bookmarks.GetBookmarkIndex(32, CBookmark::kPipe), 0);
  EXPECT_GT(COMPDATA::Bookmarks.GetBookmarkIndex(31, CBookmark::kJunction), 0);

  // The upstream choice, by a step of 5: pipe 12 and the junction upstream of it take 50.
  h.user().click(ws->OPT_ObjectRenumber[2]);
  h.user().type(ws->TXT_RenumberIncrement, "5");
  h.user().type(ws->TXT_NextNumber, "50");
  ClickPipe(2);
  EXPECT_EQ(PipeNumbers(), (std::vector<std::int16_t>{31, 32, 50}));
  EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{10, 31, 50, 40}));
  EXPECT_EQ(ws->TXT_NextNumber.text(), "55");
  EXPECT_FALSE(GLOBAL::DataSaved);
}

TEST_F(RenumberWizardTest, ATakenNumberIsSwappedOrPassedOver) {
  struct Case {
    int conflicts;
    std::vector<std::int16_t> pipes;
    const char* next;
  };
  // Next number 12 is pipe 12's: swapped, or the clicked pipe takes 13.
  for (const Case& c : {Case{0, {12, 7, 3}, "13"}, Case{1, {13, 7, 12}, "14"}}) {
    SCOPED_TRACE(c.conflicts);
    BuildLine();
    StartWizard(1, c.conflicts, "12", "1");
    ClickPipe(0);
    EXPECT_EQ(PipeNumbers(), c.pipes);
    EXPECT_EQ(ws->TXT_NextNumber.text(), c.next);
    EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{10, 20, 30, 40}));
    // A click on a pipe that already has the next number only advances it.
    h.user().type(ws->TXT_NextNumber, "7");
    ClickPipe(1);
    EXPECT_EQ(PipeNumbers(), c.pipes);
    EXPECT_EQ(ws->TXT_NextNumber.text(), "8");
    h.user().click(ws->BTN_CloseWizard);
    GLOBAL::DataSaved = true;
    main->Dispatch(1001);
  }
}

// In a child scenario every number of the line is also the base scenario's: the other pipe may
// not give its number up there, so the swap passes over to the next free number.
TEST_F(RenumberWizardTest, ANumberAnAncestorScenarioHoldsIsNotSwapped) {
  BuildLine();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  const std::string child = manager.CurrentPathName() + "/Child";
  ASSERT_TRUE(manager.AddScenario("Child", manager.CurrentPathName(), "", 0, 0));
  ASSERT_EQ(manager.LoadNewScenario(child), "");
  h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Renumber Options");
    u.click(f.OPT_GeneralOptions[2]);
    u.click(f.BTN_OK);
  });
  StartWizard(1, 0, "12", "1");
  h.verifyAllConsumed();
  ClickPipe(0);
  EXPECT_EQ(PipeNumbers(), (std::vector<std::int16_t>{13, 7, 12}));
  EXPECT_EQ(manager.CurrentPathName(), child);
}

TEST_F(RenumberWizardTest, AClickThatDoesNotFitTheChosenObjectsOnlyBeeps) {
  BuildLine();
  StartWizard(0, 1, "1", "1");  // junctions only
  ClickJct(1);
  EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{10, 1, 30, 40}));
  EXPECT_EQ(ws->TXT_NextNumber.text(), "2");
  struct Case {
    int objects;
    bool onPipe;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.objects);
    h.user().click(ws->OPT_ObjectRenumber[c.objects]);
    const int beeps = Beeps();
    if (c.onPipe) ClickPipe(0);
    else ClickJct(0);
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(PipeNumbers(), (std::vector<std::int16_t>{3, 7, 12}));
    EXPECT_EQ(JctNumbers(), (std::vector<std::int16_t>{10, 1, 30, 40}));
    EXPECT_EQ(ws->TXT_NextNumber.text(), "2");
  }
}

TEST_F(RenumberWizardTest, TheNumberBoxesKeepToTheirRange) {
  BuildLine();
  main->Dispatch(kWizardTool);
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{"12a3", "123"}, Case{"40000", "30000"}, Case{"0", "1"}, Case{"x", "1"}}) {
    SCOPED_TRACE(c.typed);
    const int beeps = Beeps();
    h.user().type(ws->TXT_NextNumber, c.typed);
    EXPECT_EQ(ws->TXT_NextNumber.text(), c.shown);
    EXPECT_GT(Beeps(), beeps);
  }
  // The increment may be negative; it is held so that one step stays within 1 to 30000.
  h.user().type(ws->TXT_NextNumber, "100");
  for (const Case& c : {Case{"-5", "-5"}, Case{"3a", "3"}, Case{"30000", "29900"}}) {
    SCOPED_TRACE(c.typed);
    h.user().type(ws->TXT_RenumberIncrement, c.typed);
    EXPECT_EQ(ws->TXT_RenumberIncrement.text(), c.shown);
  }
  // After 30000 the next number starts again at 1; below 1 it goes on from 30000.
  h.user().type(ws->TXT_RenumberIncrement, "1");
  h.user().type(ws->TXT_NextNumber, "30000");
  ClickPipe(0);
  EXPECT_EQ(PipeOnLine(0).Number(), 30000);
  EXPECT_EQ(ws->TXT_NextNumber.text(), "1");
  h.user().type(ws->TXT_RenumberIncrement, "-1");
  ClickPipe(1);
  EXPECT_EQ(PipeOnLine(1).Number(), 1);
  EXPECT_EQ(ws->TXT_NextNumber.text(), "30000");
}

TEST_F(RenumberWizardTest, AnEmptyWorkspaceHasNothingToRenumber) {
  main->Dispatch(kWizardTool);
  EXPECT_EQ(ws->WorkspaceMode, 0);
  EXPECT_FALSE(PRIMARY::IsToolChecked(kWizardTool));
  EXPECT_FALSE(ws->FRM_RenumberTools.visible());
  EXPECT_TRUE(GLOBAL::DataSaved);
}

}  // namespace
