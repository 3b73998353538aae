// The Edit entries and the one-level undo on saved models opened with File > Open: Copy of a
// Model Data window left minimized by its close box, the annotations chosen on the Workspace
// through an undone alignment, and Undo Move after the Annotation Manager deleted the moved
// annotation.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "output/windows/InputForm.h"
#include "workspace/AnnotationForm.h"
#include "workspace/AnnotationManagerForm.h"
#include "solver/SolutionControlForm.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/WORKMOD_Edit.h"

namespace fs = std::filesystem;

namespace {

class EditEntriesRoad : public WorkspaceFixture {
 protected:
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
  void Drag(float x1, float y1, float x2, float y2) {
    h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, x1, y1);
    h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, (x1 + x2) / 2, (y1 + y2) / 2);
    h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, x2, y2);
    h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, x2, y2);
    h.advance(std::chrono::seconds(1));
  }
  static CAnnotation& Note(std::int16_t i) { return *COMPDATA::AnnotateMgr.Annotation(i); }
};

// The Model Data window in front, a line of its pipe table clicked, then its close box: the
// window is minimized and Copy is off, and stays off after Analysis > Solution Control,
// cancelled, refreshes the Edit entries.
TEST_F(EditEntriesRoad, CopyStaysOffForAModelDataWindowMinimizedByItsCloseBox) {
  ASSERT_NO_FATAL_FAILURE(Open(fs::path("windows") / "Annotated Network.qrl"));
  main->Dispatch(1802);
  InputForm& md = *main->ModelDataWindow();
  md.setWindowState(ui::WindowState::Normal);
  ASSERT_EQ(main->PrimaryWindowActive, MDI_Form::kModelDataWindow);
  h.user().clickCell(md.GRD_PipeInput, 1, 0);
  ASSERT_NE(md.activeControl(), nullptr);
  h.user().close(md);
  ASSERT_EQ(md.windowState(), ui::WindowState::Minimized);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1103)) << "Copy is on for the Model Data window its close box minimized";
  h.onModal<SolutionControlForm>([](SolutionControlForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main->Dispatch(1301);
  h.verifyAllConsumed();
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1103) && main->PrimaryWindowActive == MDI_Form::kModelDataWindow)
      << "Copy came on again for the minimized Model Data window";
}

// Everything chosen with Select All, Arrange > Align, then Undo: the pipes and junctions go back
// and the two annotations, which the alignment did not move, stay chosen.
TEST_F(EditEntriesRoad, UndoAlignKeepsTheChosenAnnotationsChosen) {
  ASSERT_NO_FATAL_FAILURE(Open(fs::path("windows") / "Annotated Network.qrl"));
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 2);
  main->Dispatch(1107);
  ASSERT_TRUE(Note(1).Selected);
  ASSERT_TRUE(Note(2).Selected);
  main->Dispatch(1640);
  h.verifyAllConsumed();
  ASSERT_EQ(WORKMOD::UndoFlag(), 7) << "the alignment recorded no move";
  main->Dispatch(1101);
  h.verifyAllConsumed();
  EXPECT_TRUE(Note(1).Selected) << "Undo Move dropped an annotation it did not record from the selection";
  EXPECT_TRUE(Note(2).Selected) << "Undo Move dropped an annotation it did not record from the selection";
  EXPECT_EQ(COMPDATA::AnnotateMgr.NumSelectedAnnotations(), 2);
}

// A third annotation drawn, then "Farm branch" chosen and dragged; View > Annotation Manager,
// which offers the chosen annotation ticked, deletes it, and the last annotation takes its
// place. Undo Move then has no annotation of its record left: the drawn annotation keeps its
// own text and place.
TEST_F(EditEntriesRoad, UndoMoveAfterTheMovedAnnotationIsDeletedLeavesTheOthersAsTheyAre) {
  ASSERT_NO_FATAL_FAILURE(Open(fs::path("windows") / "Annotated Network.qrl"));
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 2);
  ASSERT_EQ(Note(2).Text, "Farm branch");
  ws->SetToolboxAnnotationButtonState(1);
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) {
    u.type(f.TXT_Text, "Valve pit");
    u.click(f.BTN_OK);
  });
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, 600, 5600);
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, 3600, 7200);
  h.advance(std::chrono::seconds(1));
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 3);
  ASSERT_EQ(Note(3).Text, "Valve pit");
  const float pitX1 = Note(3).X1, pitY1 = Note(3).Y1;
  h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, 5800, 3700);
  h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, 5800, 3700);
  h.advance(std::chrono::seconds(1));
  ASSERT_TRUE(Note(2).Selected);
  ASSERT_FALSE(Note(3).Selected);
  Drag(5800, 3700, 5800 + 960, 3700 + 960);
  ASSERT_EQ(WORKMOD::UndoFlag(), 7) << "the drag recorded no move";
  h.onModal<AnnotationManagerForm>([&](AnnotationManagerForm& f, ui::test::User& u) {
    ASSERT_EQ(f.GRD_Annotations.cellChecked(2, 0), ui::CheckChecked);
    ASSERT_NE(f.GRD_Annotations.cellChecked(3, 0), ui::CheckChecked);
    h.expectMessage("Are you sure you want to delete the selected annotation?", ui::MsgYes);
    u.click(f.BTN_Delete);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1224);
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 2);
  ASSERT_EQ(Note(2).Text, "Valve pit");
  main->Dispatch(1101);
  h.verifyAllConsumed();
  EXPECT_EQ(Note(2).Text, "Valve pit") << "Undo Move wrote the deleted annotation into the one that took its place";
  EXPECT_FLOAT_EQ(Note(2).X1, pitX1);
  EXPECT_FLOAT_EQ(Note(2).Y1, pitY1);
  EXPECT_EQ(Note(1).Text, "Supply from the hill");
}

}  // namespace
