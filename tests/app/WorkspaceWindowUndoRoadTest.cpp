// The Workspace's selection, its one-level undo, its printed annotations and the Edit entries of
// the Model Data window, on saved models opened with File > Open and driven with the mouse, the
// keys and the menu commands.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/PrinterMod.h"
#include "output/windows/InputForm.h"
#include "output/windows/PrintSpecialForm.h"
#include "platform/ui/Drawing.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/AnnotationForm.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/ZoomForm.h"

namespace fs = std::filesystem;

namespace {

class SelectionUndoRoadTest : public WorkspaceFixture {
 protected:
  void TearDown() override {
    PrinterMod::ResetJob();
    PrinterMod::Engine() = PrinterMod::EngineSettings();
    WorkspaceFixture::TearDown();
  }
  // A copy of a saved model under the fixtures folder, opened with File > Open, its Workspace in
  // front.
  void Open(const fs::path& relative) {
    const fs::path copy = fs::path(std::getenv("RUREVUV_HOME")) / relative.filename();
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / relative, copy, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_GT(GLOBAL::NumPipes, 0);
    main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
    ws = main->WorkspaceWindow();
  }
  void OpenAnnotatedNetwork() {
    ASSERT_NO_FATAL_FAILURE(Open(fs::path("windows") / "Annotated Network.qrl"));
    ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 2);
  }
  void Click(float x, float y, int shift = 0) {
    h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, x, y, shift);
    h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, x, y, shift);
    h.advance(std::chrono::seconds(1));
  }
  void Drag(float x1, float y1, float x2, float y2) {
    h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, x1, y1);
    h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, (x1 + x2) / 2, (y1 + y2) / 2);
    h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, x2, y2);
    h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, x2, y2);
    h.advance(std::chrono::seconds(1));
  }
  // The annotation tool, the annotation window with the text typed and OK, then a box drawn.
  void DrawAnnotation(const std::string& text, float x1, float y1, float x2, float y2) {
    ws->SetToolboxAnnotationButtonState(1);
    h.onModal<AnnotationForm>([text](AnnotationForm& f, ui::test::User& u) {
      u.type(f.TXT_Text, text);
      u.click(f.BTN_OK);
    });
    h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, x1, y1);
    h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, x2, y2);
    h.advance(std::chrono::seconds(1));
  }
  static CAnnotation& Note(std::int16_t i) { return *COMPDATA::AnnotateMgr.Annotation(i); }
};

// "Supply from the hill" locked with Arrange > Lock Object, then chosen again with a click: the
// Lock Object tool is down for it, and Lock Object unlocks it.
TEST_F(SelectionUndoRoadTest, ClickingALockedAnnotationPutsTheLockToolDownAndTheToolUnlocksIt) {
  ASSERT_NO_FATAL_FAILURE(OpenAnnotatedNetwork());
  Click(1600, 3700);
  ASSERT_TRUE(Note(1).Selected);
  main->Dispatch(1608);
  ASSERT_TRUE(Note(1).Locked);
  Click(9000, 9000);  // the empty Workspace
  ASSERT_FALSE(Note(1).Selected);
  EXPECT_FALSE(PRIMARY::IsToolChecked(1608));
  Click(1600, 3700);
  ASSERT_TRUE(Note(1).Selected);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1608)) << "the Lock Object tool does not show the chosen annotation's lock";
  main->Dispatch(1608);
  EXPECT_FALSE(Note(1).Locked) << "Lock Object left the locked annotation locked";
  h.verifyAllConsumed();
}

// "Farm branch" chosen, then "Supply from the hill" chosen and dragged to the right; Select Last
// Selection (F12) gives back "Farm branch", then Undo Move: the dragged annotation goes back to
// its place and "Farm branch" keeps its own text and place.
TEST_F(SelectionUndoRoadTest, UndoMoveAfterSelectLastSelectionLeavesTheOtherAnnotationAsItWas) {
  ASSERT_NO_FATAL_FAILURE(OpenAnnotatedNetwork());
  const float x1Before = Note(1).X1, farmX1 = Note(2).X1, farmY1 = Note(2).Y1;
  Click(5800, 3700);
  ASSERT_TRUE(Note(2).Selected);
  Click(1600, 3700);
  ASSERT_TRUE(Note(1).Selected);
  ASSERT_FALSE(Note(2).Selected);
  Drag(1600, 3700, 1600 + 960, 3700 + 960);
  ASSERT_NE(Note(1).X1, x1Before) << "the drag did not move the annotation";
  ASSERT_EQ(WORKMOD::UndoFlag(), 7);
  h.user().pressKey(*ws, 123);
  ASSERT_TRUE(Note(2).Selected);
  ASSERT_FALSE(Note(1).Selected);
  ASSERT_EQ(WORKMOD::UndoFlag(), 7);
  main->Dispatch(1101);
  h.verifyAllConsumed();
  EXPECT_EQ(Note(2).Text, "Farm branch");
  EXPECT_EQ(Note(1).Text, "Supply from the hill");
  EXPECT_FLOAT_EQ(Note(2).X1, farmX1);
  EXPECT_FLOAT_EQ(Note(2).Y1, farmY1);
  EXPECT_FLOAT_EQ(Note(1).X1, x1Before) << "Undo Move did not take the dragged annotation back";
}

// The same road on to Redo Move: "Supply from the hill" comes again to where the drag left it,
// and "Farm branch" still keeps its own text and place.
TEST_F(SelectionUndoRoadTest, RedoMoveAfterSelectLastSelectionMovesTheDraggedAnnotationAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenAnnotatedNetwork());
  const float farmX1 = Note(2).X1, farmY1 = Note(2).Y1;
  Click(5800, 3700);
  Click(1600, 3700);
  Drag(1600, 3700, 1600 + 960, 3700 + 960);
  const float movedX1 = Note(1).X1, movedY1 = Note(1).Y1;
  h.user().pressKey(*ws, 123);
  ASSERT_TRUE(Note(2).Selected);
  main->Dispatch(1101);
  main->Dispatch(1101);
  h.verifyAllConsumed();
  EXPECT_EQ(Note(1).Text, "Supply from the hill");
  EXPECT_EQ(Note(2).Text, "Farm branch");
  EXPECT_FLOAT_EQ(Note(1).X1, movedX1) << "Redo Move";
  EXPECT_FLOAT_EQ(Note(1).Y1, movedY1) << "Redo Move";
  EXPECT_FLOAT_EQ(Note(2).X1, farmX1);
  EXPECT_FLOAT_EQ(Note(2).Y1, farmY1);
}

// Junction 2 chosen, then junction 1 chosen and dragged down; Select Last Selection (F12) gives
// back junction 2, then Undo Move and Redo Move: junction 1 goes back and comes again to where
// the drag left it, and junction 2 stays where it stands.
TEST_F(SelectionUndoRoadTest, UndoAndRedoMoveAfterSelectLastSelectionMoveTheDraggedJunction) {
  ASSERT_NO_FATAL_FAILURE(OpenAnnotatedNetwork());
  CJctCommon& one = *GLOBAL::JctList[1];
  CJctCommon& two = *GLOBAL::JctList[2];
  const float half = one.JctIconSize() / 2;
  const float oneX = one.ImageLeft(), oneY = one.ImageTop(), twoX = two.ImageLeft(), twoY = two.ImageTop();
  Click(twoX + half, twoY + half);
  ASSERT_TRUE(two.Selected);
  Click(oneX + half, oneY + half);
  ASSERT_TRUE(one.Selected);
  Drag(oneX + half, oneY + half, oneX + half, oneY + half + 960);
  const float movedY = one.ImageTop();
  ASSERT_NE(movedY, oneY) << "the drag did not move the junction";
  h.user().pressKey(*ws, 123);
  ASSERT_TRUE(two.Selected);
  ASSERT_FALSE(one.Selected);
  main->Dispatch(1101);
  EXPECT_FLOAT_EQ(one.ImageTop(), oneY) << "Undo Move";
  EXPECT_FLOAT_EQ(two.ImageLeft(), twoX);
  EXPECT_FLOAT_EQ(two.ImageTop(), twoY);
  main->Dispatch(1101);
  h.verifyAllConsumed();
  EXPECT_FLOAT_EQ(one.ImageTop(), movedY) << "Redo Move";
  EXPECT_FLOAT_EQ(one.ImageLeft(), oneX);
  EXPECT_FLOAT_EQ(two.ImageLeft(), twoX);
  EXPECT_FLOAT_EQ(two.ImageTop(), twoY);
}

// The saved model in the Model Data window, nothing chosen on the Workspace: a click on a line of
// the general list, then CTRL+C, copies that line; Edit > Copy stays on for the list.
TEST_F(SelectionUndoRoadTest, CopyingALineOfTheModelDataGeneralListAfterAClick) {
  ASSERT_NO_FATAL_FAILURE(OpenAnnotatedNetwork());
  h.user().clickTool(main->ABR_Main, 1802);
  InputForm& md = *main->ModelDataWindow();
  ASSERT_EQ(main->PrimaryWindowActive, MDI_Form::kModelDataWindow);
  ASSERT_GT(md.LST_GeneralInput.listCount(), 1);
  ASSERT_FALSE(WORKMOD::IsAnythingSelected());
  h.user().focus(md.LST_GeneralInput);
  ASSERT_TRUE(main->ABR_Main.tool(1103)->enabled);
  h.user().select(md.LST_GeneralInput, 1);
  h.user().click(md.LST_GeneralInput);
  EXPECT_TRUE(main->ABR_Main.tool(1103)->enabled) << "Edit > Copy is off after a click in the general list";
  h.user().pressKey(md, 'C', ui::CtrlMask);
  EXPECT_EQ(h.clipboardText(), md.LST_GeneralInput.list(1) + "\r");
  h.verifyAllConsumed();
}

// An annotation drawn on the saved scenario tree and chosen, then another scenario loaded from the
// Scenario Manager: nothing is selected in the scenario loaded, the annotation neither.
TEST_F(SelectionUndoRoadTest, ALoadedScenarioKeepsNoAnnotationSelected) {
  ASSERT_NO_FATAL_FAILURE(Open(fs::path("scenarios") / "Scenario Tree.qrl"));
  DrawAnnotation("Valve pit", 600, 9000, 3000, 9600);
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  Click(9000, 12000);
  Click(1800, 9300);
  ASSERT_TRUE(Note(1).Selected);
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, ui::test::User& u) {
    u.clickNode(f.TVW_Scenarios, "Base Scenario/Slow Pump");
    u.click(f.BTN_SwitchToScenario);
  });
  main->Dispatch(1201);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::ScenarioManager->CurrentPathName(), "Base Scenario/Slow Pump");
  EXPECT_FALSE(Note(1).Selected) << "the annotation is still selected in the scenario loaded";
  EXPECT_FALSE(WORKMOD::IsAnythingSelected());
}

// A Workspace annotation of twelve lines, its box drawn tall, printed at the window's 200 % zoom
// over pages down, its first line just above the top of the second row of pages: that row
// prints none of its text, as no page prints a text whose start lies above it.
TEST_F(SelectionUndoRoadTest, APrintedAnnotationTextIsLeftOffEveryPageItDoesNotStartOn) {
  ASSERT_NO_FATAL_FAILURE(OpenAnnotatedNetwork());
  std::string text = "Line 1";
  for (int i = 2; i <= 12; ++i) text += "\r\nLine " + std::to_string(i);
  DrawAnnotation(text, 600, 5600, 3600, 14000);
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 3);
  h.onModal<ZoomForm>([](ZoomForm& f, ui::test::User& u) {
    u.type(f.CMB_Zoom, "200");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1235);
  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) {
    u.click(f.OPT_Type[0]);
    u.click(f.BTN_Print);
  });
  main->Dispatch(1013);
  h.verifyAllConsumed();
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  ASSERT_NE(doc, nullptr);
  // Each page's lines of the text, by the page they are printed on.
  std::vector<int> firstLinePages, strayPages;
  for (int page = 1; page <= doc->pageCount(); ++page) {
    bool first = false, other = false;
    for (const ui::DrawOp& op : doc->page(page).ops()) {
      if (op.kind != ui::DrawOp::Text || op.text.rfind("Line ", 0) != 0) continue;
      (op.text == "Line 1" ? first : other) = true;
    }
    if (first) firstLinePages.push_back(page);
    else if (other) strayPages.push_back(page);
  }
  ASSERT_FALSE(firstLinePages.empty());
  EXPECT_TRUE(strayPages.empty()) << "page " << strayPages.front()
                                  << " prints lines of a text whose first line starts above it";
}

// A boxed annotation at the window's 200 % zoom: on the Workspace its text is set in from the
// box by half the box's pen and five pixels of the unzoomed picture times the zoom; on paper
// the pen and the inset are taken times the print's scale, and the page scales them again.
TEST_F(SelectionUndoRoadTest, ABoxedAnnotationTextIsSetInByUnzoomedPixelsOnTheWorkspaceAndOnPaper) {
  ASSERT_NO_FATAL_FAILURE(OpenAnnotatedNetwork());
  ws->SetToolboxAnnotationButtonState(1);
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) {
    u.type(f.TXT_Text, "Valve pit");
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.CHK_ShowTextBox);
    u.click(f.BTN_OK);
  });
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, 600, 5600);
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, 3600, 7200);
  h.advance(std::chrono::seconds(1));
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 3);
  const CAnnotation& note = Note(3);
  ASSERT_TRUE(note.ShowTextBox);
  h.onModal<ZoomForm>([](ZoomForm& f, ui::test::User& u) {
    u.type(f.CMB_Zoom, "200");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1235);
  ASSERT_FLOAT_EQ(ws->Zoom, 2.0f);
  const double pen = note.BorderThickness * 15.0, width = note.TrueX2() - note.TrueX1();
  // The filled box drawn last before the text, and the text; the scale of the list from the box.
  const auto inset = [width](const std::vector<ui::DrawOp>& ops, double& scale) {
    const ui::DrawOp* box = nullptr;
    for (const ui::DrawOp& op : ops) {
      if (op.kind == ui::DrawOp::FilledBox && op.points.size() == 2) box = &op;
      if (op.kind == ui::DrawOp::Text && op.text == "Valve pit" && box) {
        scale = (box->points[1].x - box->points[0].x) / width;
        return op.points[0].x - box->points[0].x;
      }
    }
    scale = 0;
    return -1.0;
  };
  double k = 0;
  const double onScreen = inset(ws->PIC_Workspace.canvas.persistent().ops(), k);
  ASSERT_GT(k, 0) << "the Workspace shows no boxed text";
  EXPECT_NEAR(onScreen, (pen / 2 + 5 * 15.0 * 2) * k, 1.0) << "on the Workspace";

  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) {
    u.click(f.OPT_Type[0]);
    u.click(f.BTN_Print);
  });
  main->Dispatch(1013);
  h.verifyAllConsumed();
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  ASSERT_NE(doc, nullptr);
  double s = 0, onPaper = -1;
  for (int page = 1; page <= doc->pageCount() && s <= 0; ++page) onPaper = inset(doc->page(page).ops(), s);
  ASSERT_GT(s, 0) << "no page prints the boxed text";
  EXPECT_NEAR(onPaper, (pen * s / 2 + 5 * 15.0 * s) * s, 1.0) << "on paper, at the print's scale " << s;
}

}  // namespace
