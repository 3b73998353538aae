// Edit > Select All on the Workspace.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "common/GLOBAL.h"
#include "app/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/AnnotationManagerForm.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

class WorkspaceSelectAllTest : public WorkspaceFixture {
 protected:
  // The saved model with its two annotations below the network, opened with File > Open, its
  // Workspace in front.
  void OpenAnnotatedNetwork() {
    const std::filesystem::path copy = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "Annotated Network.qrl";
    std::filesystem::copy_file(std::filesystem::path(RUREVUV_FIXTURES_DIR) / "windows" / "Annotated Network.qrl", copy,
                               std::filesystem::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_EQ(GLOBAL::NumPipes, 3);
    ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 2);
    main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
    ws = main->WorkspaceWindow();
  }
  void Click(float x, float y, int shift) {
    h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, x, y, shift);
    h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, x, y, shift);
    h.advance(std::chrono::seconds(1));
  }
};

TEST_F(WorkspaceSelectAllTest, SelectsTheNetworkAndTheWorkspaceNotesOfTheScenario) {
  Drop(2, 1000, 1000);
  Drop(8, 3000, 1000);
  DrawPipe(1000, 1000, 3000, 1000);
  DrawPipe(3000, 1000, 5000, 3000);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  GLOBAL::JctList[2]->Locked = true;
  CAnnotation& onWorkspace = COMPDATA::AnnotateMgr.CreateNew();
  onWorkspace.X1 = 6000, onWorkspace.X2 = 7000, onWorkspace.Y1 = 1000, onWorkspace.Y2 = 1500;
  CAnnotation& onReport = COMPDATA::AnnotateMgr.CreateNew();
  onReport.OwnerForm = 2;
  onReport.X1 = 6000, onReport.X2 = 7000, onReport.Y1 = 2000, onReport.Y2 = 2500;

  main->Dispatch(1107);
  h.verifyAllConsumed();

  EXPECT_EQ(GLOBAL::NumSelectedJcts, 2);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 2);
  EXPECT_TRUE(COMPDATA::AnnotateMgr.Annotation(1)->Selected);
  EXPECT_FALSE(COMPDATA::AnnotateMgr.Annotation(2)->Selected);
  // A locked junction among the selection puts the Arrange Lock tool down; two pipes show no handles.
  EXPECT_EQ(PRIMARY::GetArrangeLockState(), 1);
  EXPECT_EQ(WORKMOD::HandlesPipe(), 0);
  EXPECT_EQ(WORKMOD::UndoFlag(), 0);
}

TEST_F(WorkspaceSelectAllTest, ALonePipeShowsItsHandles) {
  DrawPipe(1000, 1000, 4000, 1000);
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  ASSERT_EQ(GLOBAL::NumJcts, 0);
  main->Dispatch(1107);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 1);
  EXPECT_EQ(WORKMOD::HandlesPipe(), 1);
  EXPECT_EQ(PRIMARY::GetArrangeLockState(), 0);
}

// Select Flow Path grows the selection from one pipe of a line between two tanks through a bend
// and shows it at once: the picture after each command is the one a full redraw of the grown
// selection gives, not the one before.
TEST_F(WorkspaceSelectAllTest, SelectFlowPathShowsTheGrownSelection) {
  Drop(2, 1000, 1000);
  Drop(6, 3000, 1000);
  Drop(2, 5000, 1000);
  DrawPipe(1000, 1000, 3000, 1000);
  DrawPipe(3000, 1000, 5000, 1000);
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  struct Case {
    std::int32_t command;
    std::int16_t pipes, jcts;
  };
  for (const Case c : {Case{1130, 2, 0}, Case{1131, 0, 1}, Case{1132, 2, 1}, Case{1133, 2, 3}}) {
    SCOPED_TRACE(c.command);
    WORKMOD::ClearSelection(false);
    WORKMOD::AddPipeToSelection(1);
    WORKMOD::RedrawWorkspace();
    const std::vector<ui::DrawOp> before = ws->PIC_Workspace.canvas.allOps();
    main->Dispatch(c.command);
    h.verifyAllConsumed();
    EXPECT_EQ(GLOBAL::NumSelectedPipes, c.pipes);
    EXPECT_EQ(GLOBAL::NumSelectedJcts, c.jcts);
    const std::vector<ui::DrawOp> shown = ws->PIC_Workspace.canvas.allOps();
    EXPECT_TRUE(shown != before) << "the picture still shows the selection before the command";
    WORKMOD::RedrawWorkspace();
    EXPECT_TRUE(shown == ws->PIC_Workspace.canvas.allOps()) << "the picture is not that of the grown selection";
  }
}


// A saved model with two annotations, opened with File > Open: the first annotation and pipe 1
// chosen with the mouse, then Edit > Select All; Select Last Selection gives back just what was
// chosen, and a second time the whole network again.
TEST_F(WorkspaceSelectAllTest, SelectLastSelectionAfterSelectAllGivesBackTheChosenAnnotation) {
  ASSERT_NO_FATAL_FAILURE(OpenAnnotatedNetwork());
  Click(1600, 3700, 0);  // inside the box of "Supply from the hill"
  Click(2400, 1440, 1);  // SHIFT and pipe 1
  const auto selection = [] {
    std::vector<bool> marks;
    for (std::int16_t a = 1; a <= COMPDATA::AnnotateMgr.NumAnnotations(); ++a) marks.push_back(COMPDATA::AnnotateMgr.Annotation(a)->Selected);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) marks.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->Selected);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) marks.push_back(GLOBAL::JctList[static_cast<std::size_t>(j)]->Selected);
    return marks;
  };
  // Annotations 1 and 2, pipes 1 to 3, junctions 1 to 4.
  const std::vector<bool> chosen{true, false, true, false, false, false, false, false, false};
  const std::vector<bool> all(9, true);
  ASSERT_EQ(selection(), chosen);
  main->Dispatch(1107);
  ASSERT_EQ(selection(), all);
  main->Dispatch(1123);
  EXPECT_EQ(selection(), chosen);
  EXPECT_EQ(GLOBAL::NumSelectedAnnotations, 1);
  main->Dispatch(1123);
  EXPECT_EQ(selection(), all);
  EXPECT_EQ(GLOBAL::NumSelectedAnnotations, 2);
  h.verifyAllConsumed();
}


// "Farm branch" selected, then the other annotation deleted in the Annotation Manager: the last
// annotation moves into the freed place and stays the selection there, so that Select Last
// Selection after Select All gives it back.
TEST_F(WorkspaceSelectAllTest, AnAnnotationMovedByADeletionStaysSelected) {
  ASSERT_NO_FATAL_FAILURE(OpenAnnotatedNetwork());
  Click(5800, 3700, 0);  // inside the box of "Farm branch"
  ASSERT_TRUE(COMPDATA::AnnotateMgr.Annotation(2)->Selected);
  h.onModal<AnnotationManagerForm>([&](AnnotationManagerForm& f, ui::test::User& u) {
    // The manager ticks the selected annotation; Invert ticks the other one alone.
    ASSERT_EQ(f.GRD_Annotations.cellChecked(2, 0), ui::CheckChecked);
    u.click(f.BTN_Select[2]);
    ASSERT_EQ(f.GRD_Annotations.cellChecked(1, 0), ui::CheckChecked);
    ASSERT_NE(f.GRD_Annotations.cellChecked(2, 0), ui::CheckChecked);
    h.expectMessage("Are you sure you want to delete the selected annotation?", ui::MsgYes);
    u.click(f.BTN_Delete);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1224);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  ASSERT_EQ(COMPDATA::AnnotateMgr.Annotation(1)->Text, "Farm branch");
  main->Dispatch(1107);
  main->Dispatch(1123);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 0);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 0);
  EXPECT_EQ(GLOBAL::NumSelectedAnnotations, 1);
  EXPECT_TRUE(COMPDATA::AnnotateMgr.Annotation(1)->Selected);
  h.verifyAllConsumed();
}

}  // namespace
