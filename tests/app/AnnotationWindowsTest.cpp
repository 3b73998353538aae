// Annotations as the user makes them: the Workspace's annotation tool drags a box and the
// annotation window gives it its text; it is drawn, kept in the model file, shown on the Visual
// Report, and the Annotation Manager hides and deletes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/ScenarioSteps.h"
#include "tests/support/StartupSettings.h"
#include "windows/pipe/PipeSameAsForm.h"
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

  // Right of everything the network draws, where the mouse meets no pipe or junction.
  static float RightOfNetwork() {
    float right = 0;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) right = std::max(right, GLOBAL::JctList[j]->ImageLeft() + 1000);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
      for (std::int16_t v = 1; v <= GLOBAL::PipeList[p]->NumVerticies(); ++v) right = std::max(right, GLOBAL::PipeList[p]->Xwksp(v));
    return std::round(right + 1500);
  }
  // A drag of the mouse on the Workspace picture.
  void Drag(float x1, float y1, float x2, float y2, int shift = 0) {
    WorkspaceForm& ws = *main->WorkspaceWindow();
    h.user().mouseDown(ws.PIC_Workspace, ui::LeftButton, x1, y1, shift);
    h.user().mouseMove(ws.PIC_Workspace, ui::LeftButton, (x1 + x2) / 2, (y1 + y2) / 2, shift);
    h.user().mouseMove(ws.PIC_Workspace, ui::LeftButton, x2, y2, shift);
    h.user().mouseUp(ws.PIC_Workspace, ui::LeftButton, x2, y2, shift);
  }
  // Draws an annotation with the annotation tool: a text in a box with its line, anchored to the
  // first junction of the anchor list when asked.
  void DrawNote(float x1, float y1, float x2, float y2, const std::string& text, bool anchorToJunction = false) {
    main->WorkspaceWindow()->SetToolboxAnnotationButtonState(1);
    h.onModal<AnnotationForm>([&](AnnotationForm& f, ui::test::User& u) {
      u.type(f.TXT_Text, text);
      u.selectTab(f.TAB_Specs, 1);
      u.click(f.CHK_ShowTextBox);
      u.selectTab(f.TAB_Specs, 2);
      u.click(f.CHK_ShowLine);
      if (anchorToJunction) {
        u.selectTab(f.TAB_Specs, 3);
        u.click(f.OPT_AnchorTo[1]);
        u.select(f.CMB_AnchorJct, 0);
      }
      u.click(f.BTN_OK);
    });
    Drag(x1, y1, x2, y2);
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path model;
};

TEST_F(AnnotationWindowsTest, ClosingTheWindowByItsFrameKeepsTheAnnotationAsOKDoes) {
  WorkspaceForm& ws = *main->WorkspaceWindow();
  const auto drawNew = [&] {
    ws.SetToolboxAnnotationButtonState(1);
    Drag(3000, 2000, 4500, 2600);
  };
  // The text has the focus; F1 opens the window's help topic; the close box keeps the text.
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) {
    EXPECT_EQ(f.activeControl(), &f.TXT_Text);
    u.pressKey(f, ui::Key::F1);
    u.pressKey(ui::Key::Letter('K'), ui::CtrlMask);
    u.type(f.TXT_Text, "Drain");
    u.close(f);
  });
  drawNew();
  h.verifyAllConsumed();
  EXPECT_EQ(h.logOf("help"), std::vector<std::string>{"502"});
  EXPECT_EQ(h.logOf("program").size(), 1u);
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  EXPECT_EQ(COMPDATA::AnnotateMgr.Annotation(1)->Text, "Drain");
  // With nothing to show, OK's refusal is given and the window closes without a new annotation.
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) {
    u.click(f.CHK_ShowText);
    u.close(f);
  });
  h.expectMessage("Please select a text box, text or a line to show.", ui::MsgOK);
  drawNew();
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
}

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

// Deleting an annotation moves the last one into its place; the model file keeps that order.
TEST_F(AnnotationWindowsTest, DeletedAnnotationLeavesItsPlaceToTheLastOne) {
  const float left = RightOfNetwork();
  DrawNote(left, 1500, left + 1500, 2100, "Spare tank");
  DrawNote(left, 3500, left + 1500, 4100, "Old pump");
  DrawNote(left, 5500, left + 1500, 6100, "New valve");
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 3);
  // A click inside the first note's box selects it alone; Delete removes it.
  Drag(left + 700, 1800, left + 700, 1800);
  ASSERT_TRUE(COMPDATA::AnnotateMgr.Annotation(1)->Selected);
  main->Dispatch(1105);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 2);
  EXPECT_EQ(COMPDATA::AnnotateMgr.Annotation(1)->Text, "New valve");
  EXPECT_EQ(COMPDATA::AnnotateMgr.Annotation(2)->Text, "Old pump");
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 2);
  EXPECT_EQ(COMPDATA::AnnotateMgr.Annotation(1)->Text, "New valve");
  EXPECT_EQ(COMPDATA::AnnotateMgr.Annotation(2)->Text, "Old pump");
}

// Editing several annotations at once from the manager: the Same As window lists the global
// edit's settings, and only the ticked ones reach the annotations; a cancelled choice changes
// nothing.
TEST_F(AnnotationWindowsTest, GlobalEditGivesTheTickedPropertiesToEveryChosenAnnotation) {
  const float left = RightOfNetwork();
  DrawNote(left, 1500, left + 1500, 2100, "Spare tank");
  DrawNote(left, 3500, left + 1500, 4100, "Old pump");
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 2);
  const auto rowOf = [](const ui::FlexGrid& grid, const std::string& label) {
    for (int r = 0; r < grid.rows(); ++r)
      if (grid.textMatrix(r, 3) == label) return r;
    return -1;
  };
  const auto globalEdit = [&](bool take) {
    h.onModal<AnnotationManagerForm>([&](AnnotationManagerForm& f, ui::test::User& u) {
      u.click(f.BTN_Select[0]);
      h.onModal<AnnotationForm>([&](AnnotationForm& a, ui::test::User& au) {
        EXPECT_EQ(a.caption(), "Global Annotation Edit");
        au.type(a.TXT_Text, "Shared note");
        h.onModal<PipeSameAsForm>([&](PipeSameAsForm& s, ui::test::User& su) {
          EXPECT_EQ(s.caption(), "Select Annotation Properties to Apply");
          ui::FlexGrid& grid = s.GRD_SpecificPipeChanges;
          EXPECT_EQ(grid.textMatrix(rowOf(grid, "Text"), 4), "Shared note");
          EXPECT_EQ(grid.textMatrix(rowOf(grid, "Anchor"), 4), "Workspace/Visual Report");
          EXPECT_TRUE(su.toggleCell(grid, rowOf(grid, "Text"), 1));
          su.click(take ? s.BTN_OK : s.BTN_Cancel);
        });
        au.click(a.BTN_OK);
      });
      u.click(f.BTN_Edit);
      u.click(f.BTN_OK);
    });
    main->Dispatch(1224);
  };
  globalEdit(false);
  EXPECT_EQ(COMPDATA::AnnotateMgr.Annotation(1)->Text, "Spare tank");
  globalEdit(true);
  h.verifyAllConsumed();
  for (std::int16_t i = 1; i <= 2; ++i) {
    const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(i);
    EXPECT_EQ(a.Text, "Shared note");
    EXPECT_TRUE(a.ShowTextBox);  // not ticked: kept, though the edit window had no box
    EXPECT_TRUE(a.ShowLine);
  }
  EXPECT_FLOAT_EQ(COMPDATA::AnnotateMgr.Annotation(2)->Y1, 3500);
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

TEST_F(AnnotationWindowsTest, WorkspaceAnnotationIsSelectedMovedStretchedAndEditedWithTheMouse) {
  WorkspaceForm& ws = *main->WorkspaceWindow();
  ui::test::User& u = h.user();
  const float left = RightOfNetwork(), top = 1500;
  DrawNote(left, top, left + 1500, top + 600, "Spare tank");
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(1);
  ASSERT_FLOAT_EQ(a.X1, left);
  ASSERT_FLOAT_EQ(a.LineX1, left + 750);  // hangs from the middle of the box's bottom edge
  EXPECT_FALSE(a.Selected);

  // A press inside the box selects it, a drag moves box and line together.
  Drag(left + 300, top + 300, left + 900, top + 700);
  EXPECT_TRUE(a.Selected);
  EXPECT_FLOAT_EQ(a.X1, left + 600);
  EXPECT_FLOAT_EQ(a.Y2, top + 1000);
  EXPECT_FLOAT_EQ(a.LineX1, left + 1350);
  EXPECT_FALSE(GLOBAL::DataSaved);

  // A drag that starts on the line moves the line alone.
  const float lx = (a.LineX1 + a.LineX2) / 2, ly = (a.LineY1 + a.LineY2) / 2;
  Drag(lx, ly, lx + 450, ly);
  EXPECT_FLOAT_EQ(a.X1, left + 600);
  EXPECT_FLOAT_EQ(a.LineX1, left + 1800);
  EXPECT_FLOAT_EQ(a.LineY1, top + 1000);

  // The bottom-right handle dragged up and left past the top-left corner: the box turns over and
  // stays ordered.
  const float x1 = a.X1, y1 = a.Y1;
  Drag(a.X2 + 7, a.Y2 + 7, x1 - 300, y1 - 400);
  EXPECT_LT(a.X1, a.X2);
  EXPECT_LT(a.Y1, a.Y2);
  EXPECT_FLOAT_EQ(a.X2, x1);
  EXPECT_FLOAT_EQ(a.Y2, y1);

  // A press on empty workspace takes the selection away.
  Drag(left + 6000, top + 5000, left + 6000, top + 5000);
  EXPECT_FALSE(a.Selected);

  // A double click on the box opens its window; OK keeps the new text.
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& user) {
    EXPECT_EQ(f.caption(), "Workspace Annotation");
    EXPECT_EQ(f.TXT_Text.text(), "Spare tank");
    user.type(f.TXT_Text, "Spare tank (removed)");
    user.click(f.BTN_OK);
  });
  const float cx = (a.X1 + a.X2) / 2, cy = (a.Y1 + a.Y2) / 2;
  h.router().dblClick(ws.PIC_Workspace, cx, cy);
  u.mouseUp(ws.PIC_Workspace, ui::LeftButton, cx, cy);
  EXPECT_EQ(a.Text, "Spare tank (removed)");
  EXPECT_TRUE(NoteDrawn(ws.PIC_Workspace.canvas, "Spare tank (removed)"));
  h.verifyAllConsumed();
}

TEST_F(AnnotationWindowsTest, AnnotationAnchoredToAJunctionMovesWithItAndKeepsItsPlaceWhenUnanchored) {
  const CJctCommon& jct = *GLOBAL::JctList[1];
  const float left = RightOfNetwork(), top = 1500;
  DrawNote(left, top, left + 1200, top + 500, "Inlet", true);
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(1);
  ASSERT_EQ(a.AnchorType, 1);
  // Made where it was drawn: the stored corner is an offset from the junction's icon.
  EXPECT_FLOAT_EQ(a.TrueX1(), left);
  EXPECT_FLOAT_EQ(a.X1, left - jct.ImageLeft());
  // The junction dragged away by its icon carries the annotation along.
  const float iconX = jct.ImageLeft() + 60, iconY = jct.ImageTop() + 60;
  const float beforeLeft = jct.ImageLeft();
  Drag(iconX, iconY, iconX + 1200, iconY + 900);
  ASSERT_NE(jct.ImageLeft(), beforeLeft);
  EXPECT_FLOAT_EQ(a.TrueX1() - jct.ImageLeft(), left - beforeLeft);

  // Unanchored in its window, it stays where it stands now.
  const float standsAt = a.TrueX1();
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Specs, 3);
    EXPECT_TRUE(f.OPT_AnchorTo[1].value());
    u.click(f.OPT_AnchorTo[0]);
    u.click(f.BTN_OK);
  });
  WorkspaceForm& ws = *main->WorkspaceWindow();
  const float cx = a.TrueX1() + 100, cy = a.TrueY1() + 100;
  h.router().dblClick(ws.PIC_Workspace, cx, cy);
  EXPECT_EQ(a.AnchorType, 0);
  EXPECT_FLOAT_EQ(a.X1, standsAt);
  h.verifyAllConsumed();
}

TEST_F(AnnotationWindowsTest, SetAsDefaultIsWhatUserDefaultShowsLater) {
  ui::test::User& u = h.user();
  {
    AnnotationForm f(main->backend());
    f.load();
    f.Prepare(1);
    f.show();
    u.selectTab(f.TAB_Specs, 2);
    u.click(f.CHK_ShowLine);
    u.select(f.CMB_LineThick, "5");
    u.click(f.CHK_StartArrow);
    h.expectMessage(ui::test::StartsWith("Setting current annotation style as the default"), ui::MsgYes);
    u.click(f.CMD_SetAsDefault);
    u.click(f.BTN_Cancel);
    f.unload();
  }
  std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("[Annotation Defaults]"), std::string::npos);
  EXPECT_NE(text.str().find("AnnotDef= 1.0,"), std::string::npos);

  AnnotationForm f(main->backend());
  f.load();
  f.Prepare(1);
  f.show();
  EXPECT_EQ(f.CHK_ShowLine.value(), 0);
  u.click(f.CMD_UseDefault);
  EXPECT_EQ(f.CHK_ShowLine.value(), 1);
  EXPECT_EQ(f.CMB_LineThick.text(), "5");
  EXPECT_EQ(f.CHK_StartArrow.value(), 1);
  EXPECT_EQ(f.CHK_ShowText.value(), 1);
  EXPECT_TRUE(f.OPT_ShowOnlyIn[0].value());
  u.click(f.BTN_Cancel);
  f.unload();
  EXPECT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 0);
  h.verifyAllConsumed();
}


// An annotation the user takes out of the scenario shown, while it is selected, leaves the
// selection: nothing can delete or move it unseen.
TEST_F(AnnotationWindowsTest, AnnotationTakenOutOfTheScenarioShownLeavesTheSelection) {
  WorkspaceForm& ws = *main->WorkspaceWindow();
  const float left = RightOfNetwork(), top = 1500;
  DrawNote(left, top, left + 1500, top + 600, "Spare tank");
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(1);
  Drag(left + 300, top + 300, left + 300, top + 300);
  ASSERT_TRUE(a.Selected);
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& user) {
    user.selectTab(f.TAB_Specs, 4);
    user.click(f.OPT_ShowOnlyIn[2]);
    user.click(f.BTN_None);
    user.click(f.BTN_OK);
  });
  const float cx = (a.X1 + a.X2) / 2, cy = (a.Y1 + a.Y2) / 2;
  h.router().dblClick(ws.PIC_Workspace, cx, cy);
  h.user().mouseUp(ws.PIC_Workspace, ui::LeftButton, cx, cy);
  h.verifyAllConsumed();
  EXPECT_FALSE(a.ShowInAllScenarios);
  EXPECT_FALSE(a.Selected);
}

// The text of a box is a tenth larger than its size and keeps its place in the box as the user
// zooms in: its inset from the box's corner grows with the zoom, as the box does and once more.
TEST_F(AnnotationWindowsTest, BoxTextIsATenthLargerAndItsInsetGrowsWithTheZoom) {
  WorkspaceForm& ws = *main->WorkspaceWindow();
  const float left = RightOfNetwork(), top = 1500;
  DrawNote(left, top, left + 2500, top + 900, "Drain");
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(1);
  struct Drawn {
    float size = 0;
    double insetX = 0, insetY = 0;
  };
  const auto drawn = [&] {
    Drawn d;
    const ui::DrawOp* box = nullptr;
    const ui::DrawOp* text = nullptr;
    for (const ui::DrawOp& op : ws.PIC_Workspace.canvas.persistent().ops()) {
      if (op.kind == ui::DrawOp::Text && op.text == "Drain") text = &op;
      if ((op.kind == ui::DrawOp::FilledBox || (op.kind == ui::DrawOp::Box && op.filled)) &&
          op.fillColor == static_cast<ui::Color>(a.FillColor))
        box = &op;
    }
    EXPECT_NE(text, nullptr);
    EXPECT_NE(box, nullptr);
    if (!text || !box) return d;
    d.size = text->font.size;
    const ui::Twips boxLeft = std::min(box->points[0].x, box->points[1].x);
    const ui::Twips boxTop = std::min(box->points[0].y, box->points[1].y);
    d.insetX = static_cast<double>(text->points[0].x - boxLeft);
    d.insetY = static_cast<double>(text->points[0].y - boxTop);
    return d;
  };
  ASSERT_FLOAT_EQ(ws.Zoom, 1.0f);
  const Drawn one = drawn();
  EXPECT_NEAR(one.size, a.FontSize * 1.1f, 0.01f);
  main->Dispatch(1219);  // View > Zoom In
  ASSERT_GT(ws.Zoom, 1.0f);
  const Drawn zoomed = drawn();
  EXPECT_NEAR(zoomed.size, a.FontSize * 1.1f * ws.Zoom, 0.01f);
  // Half the border's pen and five pixels times the zoom, both in pixels of the unzoomed picture,
  // which the zoom then enlarges with the box.
  const double pen = a.ShowTextBox ? a.BorderThickness * ui::kTwipsPerPixel : 0.0;
  EXPECT_NEAR(one.insetX, pen / 2 + 5.0 * ui::kTwipsPerPixel, 2.0);
  EXPECT_NEAR(one.insetY, pen / 2 + 5.0 * ui::kTwipsPerPixel, 2.0);
  EXPECT_NEAR(zoomed.insetX, ws.Zoom * (pen / 2 + 5.0 * ui::kTwipsPerPixel * ws.Zoom), 2.0);
  EXPECT_NEAR(zoomed.insetY, ws.Zoom * (pen / 2 + 5.0 * ui::kTwipsPerPixel * ws.Zoom), 2.0);
}

// In a child scenario whose workspace has its own colour, a new box is filled with that colour,
// as the window's Auto button gives it.
TEST_F(AnnotationWindowsTest, NewAnnotationIsFilledWithTheWorkspaceColourOfTheScenarioShown) {
  const std::int32_t childColor = 12648447;
  {
    std::ifstream in(model, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string file = text.str();
    const std::string key = "WorkspaceChildColor= 16777215";
    ASSERT_NE(file.find(key), std::string::npos);
    file.replace(file.find(key), key.size(), "WorkspaceChildColor= " + std::to_string(childColor));
    in.close();
    std::ofstream(model, std::ios::binary | std::ios::trunc) << file;
  }
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  test_support::CreateAndLoadChildScenario(h, *main, "Night");
  const float left = RightOfNetwork(), top = 1500;
  DrawNote(left, top, left + 1500, top + 600, "Night valve");
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  EXPECT_EQ(COMPDATA::AnnotateMgr.Annotation(1)->FillColor, childColor);
}

TEST_F(AnnotationWindowsTest, VisualReportAnnotationIsNotMarkedForTheVisualReportAgain) {
  AnnotationForm f(h);
  f.load();
  f.AnchorX = f.StretchX = 2000;
  f.AnchorY = f.StretchY = 1500;
  h.onModal<AnnotationForm>([](AnnotationForm& form, ui::test::User& u) {
    EXPECT_EQ(form.caption(), "Visual Report Annotation");
    EXPECT_FALSE(form.CHK_ShowOnVR.visible());
    u.type(form.TXT_Text, "Report note");
    u.click(form.BTN_OK);
  });
  f.ShowVisualReportAnnotation();
  h.verifyAllConsumed();
  EXPECT_FALSE(f.Cancelled);
  const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(f.ObjIndex);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Text, "Report note");
  EXPECT_EQ(note->OwnerForm, 2);
  EXPECT_FALSE(note->ShowOnVR);
  f.unload();
}

TEST_F(AnnotationWindowsTest, DoubleClickOnAnAnnotationOpensNothingWhileAPipeIsAlsoSelected) {
  WorkspaceForm& ws = *main->WorkspaceWindow();
  const float left = RightOfNetwork(), top = 1500;
  DrawNote(left, top, left + 1200, top + 500, "Pump house");
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  const CAnnotation& a = *COMPDATA::AnnotateMgr.Annotation(1);
  const CPipe& pipe = *GLOBAL::PipeList[1];
  const float px = (pipe.Xwksp(1) + pipe.Xwksp(pipe.NumVerticies())) / 2;
  const float py = (pipe.Ywksp(1) + pipe.Ywksp(pipe.NumVerticies())) / 2;
  Drag(px, py, px, py);
  ASSERT_EQ(GLOBAL::NumSelectedPipes, 1);
  // SHIFT held through a double click on the annotation: its first click adds the annotation to
  // the selection, which keeps the pipe, and the double click then opens no window.
  const float cx = (a.X1 + a.X2) / 2, cy = (a.Y1 + a.Y2) / 2;
  Drag(cx, cy, cx, cy, ui::ShiftMask);
  ASSERT_TRUE(a.Selected);
  ws.PIC_Workspace.DblClick();
  h.user().mouseUp(ws.PIC_Workspace, ui::LeftButton, cx, cy, ui::ShiftMask);
  h.verifyAllConsumed();
  EXPECT_EQ(a.Text, "Pump house");
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 1);
}

}  // namespace
