// Annotations as the user makes them: the Workspace's annotation tool drags a box and the
// annotation window gives it its text; it is drawn, kept in the model file, shown on the Visual
// Report, and the Annotation Manager hides and deletes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/AnnotationForm.h"
#include "workspace/AnnotationManagerForm.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

namespace {

namespace fs = std::filesystem;

bool NoteDrawn(const ui::Canvas& c, const std::string& text) {
  const std::vector<std::string> texts = c.persistent().texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class AnnotationWindowsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    const fs::path examples = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
    model = fs::path(std::getenv("RUREVUV_HOME")) / "annotated.qrl";
    fs::copy_file(examples / "Gravity Fed Network.qrl", model, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    main->Dispatch(1002);
    ASSERT_GT(GLOBAL::NumPipes, 0);
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path model;
};

TEST_F(AnnotationWindowsTest, AnnotationToolMakesAStoredAnnotationShownOnWorkspaceAndManaged) {
  WorkspaceForm& ws = *main->WorkspaceWindow();
  ui::test::User& user = h.user();
  ws.SetToolboxAnnotationButtonState(1);
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Workspace Annotation");
    EXPECT_EQ(f.CHK_ShowText.value(), 1);
    u.type(f.TXT_Text, "Check valve\r\nhere");
    u.selectTab(f.TAB_Specs, 1);
    u.click(f.CHK_ShowTextBox);
    u.click(f.BTN_OK);
  });
  user.mouseDown(ws.PIC_Workspace, ui::LeftButton, 3000, 2000);
  user.mouseMove(ws.PIC_Workspace, ui::LeftButton, 4500, 2600);
  user.mouseUp(ws.PIC_Workspace, ui::LeftButton, 4500, 2600);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(1);
  EXPECT_EQ(a.OwnerForm, 1);
  EXPECT_EQ(a.Text, std::string("Check valve\x14here"));
  EXPECT_TRUE(a.ShowTextBox);
  EXPECT_LT(a.X1, a.X2);
  EXPECT_LT(a.Y1, a.Y2);
  EXPECT_TRUE(NoteDrawn(ws.PIC_Workspace.canvas, "Check valve"));

  // Kept in the model file and read back.
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  EXPECT_EQ(COMPDATA::AnnotateMgr.Annotation(1)->Text, std::string("Check valve\x14here"));

  // The manager hides it (no longer drawn), then deletes it.
  h.onModal<AnnotationManagerForm>([&](AnnotationManagerForm& f, ui::test::User& u) {
    ASSERT_EQ(f.GRD_Annotations.rows(), 2);
    EXPECT_EQ(f.GRD_Annotations.textMatrix(1, 7), "Check valve here");
    u.click(f.BTN_Select[0]);
    u.click(f.BTN_Hide);
    EXPECT_EQ(f.GRD_Annotations.textMatrix(1, 6), "Hidden");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1224);
  EXPECT_FALSE(NoteDrawn(ws.PIC_Workspace.canvas, "Check valve"));
  h.onModal<AnnotationManagerForm>([&](AnnotationManagerForm& f, ui::test::User& u) {
    h.expectMessage("There are no annotations selected to delete.", ui::MsgOK);
    u.click(f.BTN_Delete);
    u.click(f.BTN_Select[2]);
    h.expectMessage("Are you sure you want to delete the selected annotation?", ui::MsgYes);
    u.click(f.BTN_Delete);
    EXPECT_EQ(f.GRD_Annotations.rows(), 1);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1224);
  EXPECT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 0);
  h.verifyAllConsumed();
}

TEST_F(AnnotationWindowsTest, AnnotationWithNothingToShowIsRefusedAndCancelMakesNone) {
  AnnotationForm f(main->backend());
  f.load();
  f.Prepare(1);
  f.show();
  ui::test::User& u = h.user();
  u.click(f.CHK_ShowText);
  h.expectMessage("Please select a text box, text or a line to show.", ui::MsgOK);
  u.click(f.BTN_OK);
  EXPECT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 0);
  u.click(f.BTN_Cancel);
  EXPECT_TRUE(f.Cancelled);
  EXPECT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 0);
  f.unload();
  h.verifyAllConsumed();
}

}  // namespace
