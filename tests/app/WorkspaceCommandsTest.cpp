// The Workspace commands of the View, Arrange and toolbar menus driven from the main window, and
// what the mouse and the keys do with a multiple selection, locked objects and annotations: zoom
// in and out, the zoom lists, the Workspace size, the extended model check, nudging, label
// places, bends, the align sub-menus and the window of the one selected object.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/NameForm.h"
#include "model/CGroupManager.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/UndefinedObjectsForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/JctWindow.h"
#include "workspace/AnnotationForm.h"
#include "workspace/SizeForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/ZoomForm.h"

namespace {

class WorkspaceCommandsTest : public WorkspaceFixture {
 public:
  // Reservoir 1 and reservoir 2 joined by pipe 1, and a branch 3 below them.
  void BuildPair() {
    Drop(2, 960, 960);
    Drop(2, 3840, 960);
    Drop(1, 960, 2880);
    DrawPipe(960, 960, 3840, 960);
    ASSERT_EQ(GLOBAL::NumJcts, 3);
    ASSERT_EQ(GLOBAL::NumPipes, 1);
  }
  static CJctCommon& Jct(std::int16_t number) { return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))]; }
  static CPipe& Pipe(std::int16_t number) { return *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(number))]; }
  static void Select(const std::vector<std::int16_t>& jcts, const std::vector<std::int16_t>& pipes) {
    WORKMOD::ClearSelection(false);
    for (std::int16_t n : jcts) WORKMOD::AddJctToSelection(WORKMOD::GetJctIndex(n));
    for (std::int16_t n : pipes) WORKMOD::AddPipeToSelection(WORKMOD::GetPipeIndex(n));
  }
  int Beeps() const { return static_cast<int>(h.logOf("beep").size()); }
  int ZoomPercent() const { return static_cast<int>(ws->Zoom * 100.0f + 0.5f); }
  // The zoom entry with the check mark, -1 for none.
  static int CheckedZoomEntry() {
    for (int i = 0; i <= 5; ++i)
      if (PRIMARY::IsToolChecked(1230 + i)) return i;
    return -1;
  }
  void Command(int id) {
    main->Dispatch(id);
    h.verifyAllConsumed();
  }
};

// A new model has no last view: View > Last View does not bring back the previous model's.
TEST_F(WorkspaceCommandsTest, NewModelForgetsTheLastView) {
  BuildPair();
  Command(1232);
  Command(1219);
  ASSERT_EQ(ZoomPercent(), 75);
  GLOBAL::DataSaved = true;
  Command(1001);
  const int fresh = ZoomPercent();
  Command(1218);
  EXPECT_EQ(ZoomPercent(), fresh);
}

TEST_F(WorkspaceCommandsTest, ZoomCommandsFollowTheCheckedEntry) {
  BuildPair();
  struct Step {
    int command;      // a tool id, or the entry (412 list index + 10000) chosen in the zoom list
    int customTyped;  // the percentage typed into the custom zoom window (0: none opens)
    int percent;      // the zoom afterwards
    bool beep;
  };
  const Step steps[] = {
      {1232, 0, 50, false},   // 50 %
      {1232, 0, 50, false},   // 50 % again: nothing
      {1219, 0, 75, false},   // zoom in: the next larger preset
      {1219, 0, 100, false},  //
      {1219, 0, 125, false},  // beyond the presets by 25 %
      {1235, 190, 190, false},
      {1219, 0, 200, false},  // at most 200 %
      {1219, 0, 200, true},   // at 200 %: a beep
      {1235, 110, 110, false},
      {1220, 0, 100, false},  // zoom out from 110 %: the 100 % preset
      {1220, 0, 75, false},
      {10003, 0, 25, false},  // 25 % from the toolbar's list
      {1220, 0, 20, false},   // below the presets by 5 %
      {700, 0, 100, false},   // Zoom 100
      {412, 60, 60, false},   // a click on the list: the custom zoom
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.command);
    if (s.customTyped > 0)
      h.onModal<ZoomForm>([&](ZoomForm& f, ui::test::User& u) {
        u.type(f.CMB_Zoom, std::to_string(s.customTyped));
        u.click(f.BTN_OK);
      });
    const int beeps = Beeps();
    if (s.command >= 10000) main->ABR_Main.setListIndex(412, s.command - 10000);
    else Command(s.command);
    h.verifyAllConsumed();
    EXPECT_EQ(ZoomPercent(), s.percent);
    EXPECT_EQ(Beeps() > beeps, s.beep);
    // The entry of a preset carries the check mark, any other zoom the custom entry.
    const int expected = s.percent == 100 ? 0 : s.percent == 75 ? 1 : s.percent == 50 ? 2 : s.percent == 25 ? 3 : 5;
    EXPECT_EQ(CheckedZoomEntry(), expected);
    EXPECT_EQ(main->ABR_Main.tool(412)->listIndex, expected);
    // The list shows the percentage: a custom one in place of its last entry.
    const std::string percent = std::to_string(s.percent) + "%";
    const ui::Tool& box = *main->ABR_Main.tool(412);
    EXPECT_EQ(box.text2, expected == 5 ? "(" + percent + ") Custom..." : percent);
    EXPECT_EQ(box.list.back(), expected == 5 ? "(" + percent + ") Custom..." : std::string("Custom..."));
    EXPECT_EQ(main->ABR_Main.tool(1235)->caption, expected == 5 ? "Zoom Custom (" + percent + ")..." : std::string("Zoom Custom..."));
  }
  // The custom zoom window cancelled leaves the zoom as it was.
  h.onModal<ZoomForm>([](ZoomForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  Command(1235);
  EXPECT_EQ(ZoomPercent(), 60);
}

// Zoomed out until the drawing is smaller than the window, the window shows grey around it; at
// 100 % the picture fills it and the window takes the picture's colour again.
TEST_F(WorkspaceCommandsTest, WindowAroundASmallDrawingIsGrey) {
  BuildPair();
  Command(1232);  // 50 %
  EXPECT_EQ(ws->backColor(), ui::Color{0x808080});
  EXPECT_NE(ws->PIC_Workspace.backColor(), ui::Color{0x808080});
  Command(700);  // Zoom 100
  EXPECT_EQ(ws->backColor(), ws->PIC_Workspace.backColor());
}

// Arrange > Rotate Right on two junctions standing one above the other at the right edge of the
// drawing: turned, they lie side by side and the right one would leave the drawing, so both come
// back inside by the overflow and one twip.
TEST_F(WorkspaceCommandsTest, RotationKeepsTheSelectionOnTheDrawingsRightSide) {
  Command(1615);  // Snap to Grid off
  ASSERT_FALSE(PRIMARY::IsToolChecked(1615));
  const float right = static_cast<float>(ws->PIC_Workspace.canvas.scaleWidth());
  ASSERT_FALSE(ws->HSC_Workspace.visible());
  Drop(2, right - 600, 960);
  Drop(2, right - 600, 3840);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  Select({1, 2}, {});
  Command(1613);
  const float size = Jct(1).JctIconSize();
  EXPECT_FLOAT_EQ(Jct(1).ImageTop(), Jct(2).ImageTop());
  const float rightEdge = std::max(Jct(1).ImageLeft(), Jct(2).ImageLeft()) + size;
  EXPECT_LE(rightEdge, right);
  EXPECT_GE(rightEdge, right - 2);
}

// The grid commands' checks follow the preferences a model brings: File New takes the grid away
// and its check with it, and opening a model saved with the grid shown checks the command again.
TEST_F(WorkspaceCommandsTest, GridCheckFollowsTheModelsPreferences) {
  BuildPair();
  Command(1619);  // Show Grid
  ASSERT_TRUE(PRIMARY::IsToolChecked(1619));
  ASSERT_TRUE(COMPDATA::WorkspacePrefs.ShowGrid);
  const std::filesystem::path file = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "grid shown.qrl";
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  Command(1005);
  ASSERT_TRUE(std::filesystem::exists(file));
  Command(1001);
  EXPECT_FALSE(COMPDATA::WorkspacePrefs.ShowGrid);
  EXPECT_FALSE(PRIMARY::IsToolChecked(1619));
  EXPECT_TRUE(PRIMARY::IsToolChecked(1615));
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  Command(1002);
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  EXPECT_TRUE(COMPDATA::WorkspacePrefs.ShowGrid);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1619));
}

// View > Goal Seek and Control Manager on a drawing of two dead ends joined by a pipe: goal
// seek can vary nothing of them, and says so instead of opening.
TEST_F(WorkspaceCommandsTest, GoalSeekManagerNeedsAJunctionItCanVary) {
  Drop(11, 960, 960);
  Drop(11, 3840, 960);
  DrawPipe(960, 960, 3840, 960);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  h.expectMessage("No valid junction types. Cannot use goal seek and control with current model.", ui::MsgOK);
  Command(1226);
}

// The developer command that turns every tee or wye into a branch, then checks the model.
TEST_F(WorkspaceCommandsTest, DeveloperCommandTurnsEveryTeeIntoABranch) {
  Drop(7, 960, 960);
  Drop(2, 3840, 960);
  DrawPipe(960, 960, 3840, 960);
  ASSERT_EQ(Jct(1).JctType, 7);
  h.expectMessage("Extended Model Check Completed.", ui::MsgOK);
  Command(2010);
  EXPECT_EQ(Jct(1).JctType, 1);
  EXPECT_EQ(Jct(1).NumberOfPipes(), 1);
  EXPECT_EQ(COMPDATA::JctTypeCounts[7], 0);
  EXPECT_EQ(COMPDATA::JctTypeCounts[1], 1);
  EXPECT_EQ(Jct(2).JctType, 2);
}

TEST_F(WorkspaceCommandsTest, WorkspaceSizeWindowSetsThePageCounts) {
  BuildPair();
  const float oldH = ws->HPages, oldV = ws->VPages;
  // Cancel keeps the counts; a click in the chart's third column and second row, then OK, sets
  // three pages across and two down.
  h.onModal<SizeForm>([](SizeForm& f, ui::test::User& u) {
    // The chart has the screen's shape, and the window shows it whole above its buttons.
    const double screen = static_cast<double>(f.backend().services().screenHeight()) / f.backend().services().screenWidth();
    EXPECT_NEAR(f.PIC_Size.height(), f.PIC_Size.width() * screen, 2.0);
    EXPECT_LT(f.PIC_Size.top() + f.PIC_Size.height(), f.BTN_OK.top());
    EXPECT_GT(f.scaleHeight(), f.PIC_Size.height() + f.BTN_OK.height());
    u.mouseUp(f.PIC_Size, ui::LeftButton, f.PIC_Size.width() - 10, f.PIC_Size.height() - 10);
    u.click(f.BTN_Cancel);
  });
  Command(1205);
  EXPECT_EQ(ws->HPages, oldH);
  EXPECT_EQ(ws->VPages, oldV);
  h.onModal<SizeForm>([&](SizeForm& f, ui::test::User& u) {
    const double cellW = f.PIC_Size.width() / ws->HPageMax, cellH = f.PIC_Size.height() / ws->VPageMax;
    u.mouseUp(f.PIC_Size, ui::LeftButton, static_cast<ui::Twips>(2.5 * cellW), static_cast<ui::Twips>(1.5 * cellH));
    EXPECT_EQ(f.ChosenHPages, 3.0f);
    EXPECT_EQ(f.ChosenVPages, 2.0f);
    u.click(f.BTN_OK);
  });
  Command(1205);
  EXPECT_GE(ws->HPages, 3.0f);
  EXPECT_GE(ws->VPages, 2.0f);
  EXPECT_TRUE(ws->HSC_Workspace.visible());
}

TEST_F(WorkspaceCommandsTest, SavingFindingAndPrintSetupEndTheUndoOfTheLastEdit) {
  BuildPair();
  const std::filesystem::path file = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "UndoReset.qrl";
  const auto nudge = [&] {
    Select({3}, {});
    Command(1663);
    ASSERT_TRUE(PRIMARY::IsToolEnabled(1101));
  };
  nudge();
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  Command(1005);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
  EXPECT_EQ(WORKMOD::UndoFlag(), 0);
  EXPECT_EQ(WORKMOD::RedoFlag(), 0);
  nudge();
  Command(1004);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
  nudge();
  h.onModalNamed("FindForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
  Command(1215);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
  EXPECT_EQ(WORKMOD::UndoFlag(), 0);
  // Opening a model (here the one just saved) leaves nothing of the old one to undo.
  nudge();
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  h.expectMessage("Save changes to 'UndoReset.qrl'?", ui::MsgNo);
  Command(1002);
  EXPECT_EQ(WORKMOD::UndoFlag(), 0);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
}

TEST_F(WorkspaceCommandsTest, UndefinedObjectsFindSelectsTheObjectAndShowsItOnTheWorkspace) {
  BuildPair();
  Select({1, 2}, {1});
  const float zoom = ws->Zoom;
  const std::int16_t branch = WORKMOD::GetJctIndex(3);
  h.onModal<UndefinedObjectsForm>([&](UndefinedObjectsForm& f, ui::test::User& u) {
    int line = -1;
    for (int i = 0; i < f.LST_UndefinedJunctions.listCount(); ++i)
      if (f.LST_UndefinedJunctions.itemData(i) == branch) line = i;
    ASSERT_GE(line, 0);
    u.select(f.LST_UndefinedJunctions, line);
    EXPECT_EQ(f.BTN_Find.caption(), "&Find Junction");
    u.click(f.BTN_Find);
  });
  Command(1225);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 0);
  ASSERT_EQ(GLOBAL::NumSelectedJcts, 1);
  EXPECT_EQ(GLOBAL::SelectedJcts[1], branch);
  // The Workspace shows the junction, at the zoom it had.
  const ui::Canvas& c = ws->PIC_Workspace.canvas;
  EXPECT_EQ(ws->Zoom, zoom);
  EXPECT_GE(Jct(3).ImageCenterX(), c.scaleLeft());
  EXPECT_LE(Jct(3).ImageCenterX(), c.scaleLeft() + c.scaleWidth());
  EXPECT_GE(Jct(3).ImageCenterY(), c.scaleTop());
  EXPECT_LE(Jct(3).ImageCenterY(), c.scaleTop() + c.scaleHeight());
}

TEST_F(WorkspaceCommandsTest, NudgeMovesTheSelectionUnlessALockedObjectIsInIt) {
  BuildPair();
  Select({3}, {});
  const float left = Jct(3).ImageLeft(), top = Jct(3).ImageTop();
  // Nudge Right and Down: one grid step (480 twips, snapping is on) each.
  Command(1663);
  Command(1661);
  EXPECT_EQ(Jct(3).ImageLeft(), left + 480);
  EXPECT_EQ(Jct(3).ImageTop(), top + 480);
  // Locked, the junction stays, whether nudged from the menu, by the arrow keys or dragged.
  Command(1608);
  ASSERT_TRUE(Jct(3).Locked);
  const int beeps = Beeps();
  Command(1660);
  h.user().pressKey(*ws, 37);
  const float x = Jct(3).ImageLeft() + 100, y = Jct(3).ImageTop() + 100;
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, x, y);
  h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, x + 960, y + 960);
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, x + 960, y + 960);
  EXPECT_EQ(Jct(3).ImageLeft(), left + 480);
  EXPECT_EQ(Jct(3).ImageTop(), top + 480);
  EXPECT_GE(Beeps(), beeps + 2);
}

// Arrange > Lock ends the undo: after it the Edit menu offers neither Undo nor Redo of the nudge.
TEST_F(WorkspaceCommandsTest, LockingTheSelectionClearsUndo) {
  BuildPair();
  Select({3}, {});
  Command(1663);
  ASSERT_EQ(PRIMARY::GetToolCaption(1101), "&Undo Move");
  Command(1608);
  ASSERT_TRUE(Jct(3).Locked);
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
  Command(1608);
  EXPECT_FALSE(Jct(3).Locked);
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");
}

TEST_F(WorkspaceCommandsTest, DraggingTheSelectionDrawsItsOutlineAndMovesPipeEndsByTheJunctionsMove) {
  BuildPair();
  // Pipe ends not centred on their junctions: an end that comes along keeps its place on the icon.
  COMPDATA::WorkspacePrefs.AutoAdjust = 0;
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  CPipe& pipe = Pipe(1);
  pipe.SetXwksp(2, pipe.Xwksp(2) + 60);
  const float endX = pipe.Xwksp(2), endY = pipe.Ywksp(2);
  Select({2}, {});
  h.advance(std::chrono::seconds(1));
  const float x = Jct(2).ImageLeft() + 50, y = Jct(2).ImageTop() + 50;
  const int shift = COMPDATA::WorkspacePrefs.ReverseCtrl != 0 ? 0 : ui::CtrlMask;
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, x, y, shift);
  h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, x + 500, y + 700, shift);
  // The outline of the dragged junction is drawn while the pointer moves.
  EXPECT_FALSE(ws->PIC_Workspace.canvas.overlay().ops().empty());
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, x + 500, y + 700, shift);
  EXPECT_TRUE(ws->PIC_Workspace.canvas.overlay().ops().empty());
  EXPECT_EQ(pipe.Xwksp(2), endX + 500);
  EXPECT_EQ(pipe.Ywksp(2), endY + 700);
}

TEST_F(WorkspaceCommandsTest, DoubleClickAndOpenCommandOpenOnlyTheWholeSelection) {
  BuildPair();
  const float cx = Jct(1).ImageCenterX(), cy = Jct(1).ImageCenterY();
  // Two junctions selected: the double click on one of them opens nothing, and neither does the
  // toolbar's Open Pipe/Jct Window, which beeps.
  Select({1, 2}, {});
  h.router().dblClick(ws->PIC_Workspace, cx, cy);
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  const int beeps = Beeps();
  Command(301);
  EXPECT_EQ(Beeps(), beeps + 1);
  // One junction selected: the toolbar command opens its window.
  Select({1}, {});
  h.onModalNamed("ReservoirForm", [](ui::Form& f, ui::test::User& u) { u.click(static_cast<JctWindow&>(f).BTN_Cancel); });
  Command(301);
  // One annotation selected: Enter and the toolbar command open the annotation window.
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.X1 = 6000, note.X2 = 7000, note.Y1 = 3000, note.Y2 = 3500;
  note.ShowText = true;
  note.Text = "Note";
  WORKMOD::ClearSelection(false);
  note.Selected = true;
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) { u.close(f); });
    if (way == 0) h.user().pressKey(*ws, ui::Key::Return);
    else Command(301);
    h.verifyAllConsumed();
  }
}

TEST_F(WorkspaceCommandsTest, ArrangeCommandsOnLabelsBendsAndAlignment) {
  BuildPair();
  // A label moved away goes back to its default place with Reset Label Locations.
  CJctCommon& branch = Jct(3);
  branch.LabelX += 1500;
  branch.WSLabelDefaultLocation = false;
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
  Command(1607);
  EXPECT_TRUE(branch.WSLabelDefaultLocation);

  // Align Junctions (reached through its sub-menu): the bottoms of the reservoirs and the branch
  // line up; the pipe is left to follow its ends.
  Select({1, 3}, {1});
  main->ABR_Main.enterMenuItem(1651);
  EXPECT_EQ(main->AlignTarget, 1651);
  Command(1640);  // lefts
  EXPECT_EQ(Jct(1).ImageLeft(), Jct(3).ImageLeft());

  // Flip Vertex: an orthogonal L-shaped pipe turns its bend to the other corner.
  COMPDATA::WorkspacePrefs.OrthogonalGridOnly = -1;
  CPipe& pipe = Pipe(1);
  pipe.SetNumVerticies(3);
  const float points[3][2] = {{960, 960}, {3840, 960}, {3840, 2880}};
  for (std::int16_t v = 1; v <= 3; ++v) {
    pipe.SetXwksp(v, points[v - 1][0]);
    pipe.SetYwksp(v, points[v - 1][1]);
  }
  ASSERT_TRUE(pipe.IsPipeOrthogonal());
  const float bendX = pipe.Xwksp(2), bendY = pipe.Ywksp(2);
  Select({}, {1});
  Command(1618);
  EXPECT_TRUE(pipe.IsPipeOrthogonal());
  EXPECT_FALSE(pipe.Xwksp(2) == bendX && pipe.Ywksp(2) == bendY);
}

TEST_F(WorkspaceCommandsTest, ExtendedModelCheckDeletesZeroLengthPipesAndStatusBarCountsFollowTheDrawing) {
  BuildPair();
  // The status bar counts the pipes and junctions as they are drawn.
  WORKMOD::ClearSelection(false);
  WORKMOD::RedrawWorkspace();
  EXPECT_EQ(main->SBR_StatusBar.panel(11).text, "1  ");
  EXPECT_EQ(main->SBR_StatusBar.panel(12).text, "3  ");
  // A pipe whose ends meet is deleted by the check.
  DrawPipe(960, 4800, 2880, 4800);
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  EXPECT_EQ(main->SBR_StatusBar.panel(11).text, "2  ");
  CPipe& zero = *GLOBAL::PipeList[2];
  zero.SetXwksp(zero.NumVerticies(), zero.Xwksp(1));
  zero.SetYwksp(zero.NumVerticies(), zero.Ywksp(1));
  h.expectMessage("Extended Model Check Completed.", ui::MsgOK);
  Command(1212);
  EXPECT_EQ(GLOBAL::NumPipes, 1);
  EXPECT_EQ(main->SBR_StatusBar.panel(11).text, "1  ");
}

}  // namespace

namespace {

TEST_F(WorkspaceCommandsTest, OrthogonalDrawingOffersItsAdviceOnce) {
  BuildPair();
  COMPDATA::GeneralPrefs.ShowOrthoTips = -1;
  // Switched on with the medium grid and centred pipe ends: the advice, whose first choice takes
  // the fine grid and stops the centring; "Don't show again" ends the advice.
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Suggested Settings For Orthogonal Drawing");
    EXPECT_TRUE(f.OPT_GeneralOptions[0].value());
    u.click(f.CHK_RememberSelection);
    u.click(f.BTN_OK);
  });
  Command(1616);
  EXPECT_NE(COMPDATA::WorkspacePrefs.OrthogonalGridOnly, 0);
  EXPECT_EQ(COMPDATA::WorkspacePrefs.GridSize, 1);
  EXPECT_TRUE(COMPDATA::WorkspacePrefs.SnapToGrid);
  EXPECT_EQ(COMPDATA::WorkspacePrefs.AutoAdjust, 0);
  EXPECT_EQ(COMPDATA::GeneralPrefs.ShowOrthoTips, 0);
  // Off and on again: no advice.
  Command(1616);
  COMPDATA::WorkspacePrefs.GridSize = 2;
  Command(1616);
  EXPECT_NE(COMPDATA::WorkspacePrefs.OrthogonalGridOnly, 0);
  COMPDATA::GeneralPrefs.ShowOrthoTips = -1;
}

TEST_F(WorkspaceCommandsTest, GroupNameWindowClosedWithoutAnAnswerCreatesNothing) {
  BuildPair();
  Select({1}, {1});
  const std::int16_t groups = COMPDATA::GroupManager.NumGroups();
  // The name window goes away without OK or Cancel: no group, no question about the name.
  h.onModal<NameForm>([](NameForm& f, ui::test::User&) { f.hide(); });
  Command(1141);
  EXPECT_EQ(COMPDATA::GroupManager.NumGroups(), groups);
}

}  // namespace
