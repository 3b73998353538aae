// The Workspace's mouse gestures on the road a user takes: the information pop-ups of the right
// button, dragging labels, dragging the vertex handles of a selected pipe (free and orthogonal
// drawing) with their undo, the zoom box, and annotations in a selection box.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/JctWindow.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/ToolbarForm.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceAnnotations.h"
#include "workspace/WorkspaceForm.h"

namespace {

constexpr int kLeftPress = ui::LeftButton;
constexpr int kRightPress = ui::RightButton;
using Vertices = std::vector<std::pair<float, float>>;

class WorkspaceGesturesTest : public WorkspaceFixture {
 protected:
  void TearDown() override {
    COMPDATA::AnnotateMgr.ClearAllAnnotations();
    GLOBAL::HideAllAnnotations = false;
    WorkspaceFixture::TearDown();
  }
  void Press(int button, float x, float y, int shift = 0) { h.user().mouseDown(ws->PIC_Workspace, button, x, y, shift); }
  void Release(int button, float x, float y, int shift = 0) { h.user().mouseUp(ws->PIC_Workspace, button, x, y, shift); }
  // A press, two moves and a release of the left button; the next gesture comes later.
  void Drag(float x1, float y1, float x2, float y2, int shift = 0) {
    Press(kLeftPress, x1, y1, shift);
    h.user().mouseMove(ws->PIC_Workspace, kLeftPress, (x1 + x2) / 2, (y1 + y2) / 2, shift);
    h.user().mouseMove(ws->PIC_Workspace, kLeftPress, x2, y2, shift);
    Release(kLeftPress, x2, y2, shift);
    h.advance(std::chrono::seconds(1));
  }
  void Click(float x, float y, int shift = 0) { Drag(x, y, x, y, shift); }
  static CPipe& Pipe(std::int16_t index) { return *GLOBAL::PipeList[static_cast<std::size_t>(index)]; }
  static CJctCommon& Jct(std::int16_t index) { return *GLOBAL::JctList[static_cast<std::size_t>(index)]; }
  static Vertices Path(const CPipe& p) {
    Vertices v;
    for (std::int16_t i = 1; i <= p.NumVerticies(); ++i) v.emplace_back(p.Xwksp(i), p.Ywksp(i));
    return v;
  }
  // Two reservoirs joined by a pipe along y = 960.
  void BuildPair() {
    Drop(2, 960, 960);
    Drop(2, 5760, 960);
    DrawPipe(960, 960, 5760, 960);
    ASSERT_EQ(GLOBAL::NumPipes, 1);
  }
  // A free pipe (no junctions) through the given vertices, selected alone by a click on its
  // first segment so that its vertex handles show.
  void FreePipe(const Vertices& v) {
    if (GLOBAL::NumPipes == 0) DrawPipe(v.front().first, v.front().second, v.back().first, v.back().second);
    ASSERT_EQ(GLOBAL::NumPipes, 1);
    WORKMOD::ClearSelection();
    CPipe& p = Pipe(1);
    p.SetNumVerticies(static_cast<std::int16_t>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) {
      p.SetXwksp(static_cast<std::int16_t>(i + 1), v[i].first);
      p.SetYwksp(static_cast<std::int16_t>(i + 1), v[i].second);
    }
    Click((v[0].first + v[1].first) / 2, (v[0].second + v[1].second) / 2);
    ASSERT_EQ(GLOBAL::NumSelectedPipes, 1);
    ASSERT_EQ(WORKMOD::HandlesPipe(), 1);
  }
};

// A pressed drawing tool shows on the picture as a cross-hair (the four-way pointer for the
// annotation tool); pressing another releases the first, and a released tool leaves the
// standard pointer.
TEST_F(WorkspaceGesturesTest, PressedDrawingToolSetsThePicturePointer) {
  struct Case {
    const char* what;
    ui::Image* released;
    ui::MousePointer pointer;
  };
  const Case cases[] = {
      {"pipe", &ws->IMG_Toolbox_PipeTool[0], ui::MousePointer::Cross},
      {"selection", &ws->IMG_Toolbox_SelectionTool[0], ui::MousePointer::Cross},
      {"zoom select", &ws->IMG_Toolbox_ZoomSelect[0], ui::MousePointer::Cross},
      {"annotation", &ws->IMG_Toolbox_Annotation[0], ui::MousePointer::SizeAll},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.user().click(*c.released);
    EXPECT_FALSE(c.released->visible());
    EXPECT_EQ(ws->PIC_Workspace.pointer(), c.pointer);
  }
  // The annotation tool pressed again is released.
  h.user().click(ws->IMG_Toolbox_Annotation[1]);
  EXPECT_EQ(ws->WorkspaceMode, 0);
  EXPECT_EQ(ws->PIC_Workspace.pointer(), ui::MousePointer::Default);
}

// The pop-up stands beside the point it describes: above it where there is room, below it near
// the top of the screen, and above it against the right screen edge near the bottom-right corner.
TEST_F(WorkspaceGesturesTest, PopupStandsBesideItsAnchor) {
  BuildPair();
  Press(kRightPress, 3360, 960);
  PopupDisplayForm* popup = ws->PopupWindow();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->visible());
  const double sw = ws->backend().services().screenWidth(), sh = ws->backend().services().screenHeight();
  const double w = popup->width(), hgt = popup->height();
  ASSERT_LT(w, sw / 2);
  ASSERT_LT(hgt, sh / 2);
  // The owner's client area on the screen.
  const double border = (ws->width() - ws->scaleWidth()) / 2;
  const double clientLeft = ws->left() + border, clientTop = ws->top() + ws->height() - ws->scaleHeight() - border;
  struct Case {
    const char* what;
    double x, y;        // the anchor on the screen
    double left, top;   // where the pop-up goes
  };
  const Case cases[] = {
      {"mid-screen: above", sw / 2, sh / 2, sw / 2 - w / 2, sh / 2 - hgt},
      {"near the top: below", sw / 2, hgt / 2, sw / 2 - w / 2, hgt / 2},
      {"bottom-right corner: above, at the right edge", sw - 15, sh - 15, sw - w, sh - 15 - hgt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WORKMOD::PositionFormNearObject(*popup, *ws, c.x - clientLeft, c.y - clientTop);
    EXPECT_NEAR(popup->left(), c.left, 1.0);
    EXPECT_NEAR(popup->top(), c.top, 1.0);
  }
  Release(kRightPress, 3360, 960);
}

TEST_F(WorkspaceGesturesTest, RightButtonShowsTheObjectsPopupByTheKeysHeldUntilItIsReleased) {
  BuildPair();
  // A plain right press on the pipe: its summary under " Pipe 1", up while the button is down.
  Press(kRightPress, 3360, 960);
  PopupDisplayForm* popup = ws->PopupWindow();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->visible());
  EXPECT_TRUE(ws->PopupFlag);
  EXPECT_EQ(popup->Title(), " Pipe 1");
  EXPECT_FALSE(popup->Lines().empty());
  Release(kRightPress, 3360, 960);
  EXPECT_FALSE(popup->visible());
  EXPECT_FALSE(ws->PopupFlag);

  struct Case {
    const char* what;
    float x, y;
    int shift;
    std::string title, first;
  };
  const Case cases[] = {
      {"results before any run", 3360, 960, 2, " Pipe 1", "No Output"},
      {"optimization results before any run", 3360, 960, 4, " Pipe 1", "No Output"},
      {"a junction's results", 960, 900, 2, " Junction 1", "No Output"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.advance(std::chrono::seconds(1));
    Press(kRightPress, c.x, c.y, c.shift);
    ASSERT_TRUE(popup->visible());
    EXPECT_EQ(popup->Title(), c.title);
    ASSERT_FALSE(popup->Lines().empty());
    EXPECT_EQ(popup->Lines()[0], c.first);
    Release(kRightPress, c.x, c.y, c.shift);
    EXPECT_FALSE(popup->visible());
  }
  // SHIFT: the undefined items, each after a degree sign, under their heading.
  Press(kRightPress, 5760, 900, 1);
  EXPECT_EQ(popup->Title(), " Junction 2");
  ASSERT_FALSE(popup->Lines().empty());
  if (Jct(2).IsJctDefined(false, true) != 0) {
    EXPECT_EQ(popup->Lines(), std::vector<std::string>{"   All Items Defined"});
  } else {
    EXPECT_EQ(popup->Lines()[0], "   (Undefined Items)");
    ASSERT_GE(popup->Lines().size(), 2u);
    EXPECT_EQ(popup->Lines()[1].substr(0, 3), " \xB0 ");
  }
  // A click on the pop-up takes it away too.
  h.user().click(popup->PIC_Text);
  EXPECT_FALSE(popup->visible());
  EXPECT_FALSE(ws->PopupFlag);
  Release(kRightPress, 5760, 900, 1);

  // A right press on a pipe's label shows the pipe's pop-up.
  float l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(ws->LabelRect(-1, l, t, r, b));
  Press(kRightPress, (l + r) / 2, (t + b) / 2);
  EXPECT_TRUE(popup->visible());
  EXPECT_EQ(popup->Title(), " Pipe 1");
  Release(kRightPress, (l + r) / 2, (t + b) / 2);
  EXPECT_FALSE(popup->visible());
}

TEST_F(WorkspaceGesturesTest, DraggedLabelKeepsItsPlaceByItsObject) {
  BuildPair();
  CJctCommon& jct = Jct(1);
  float l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(ws->LabelRect(1, l, t, r, b));
  const float oldX = jct.LabelX;
  ASSERT_TRUE(jct.WSLabelDefaultLocation);

  // Taken and released where it was: nothing is stored, but the selection goes.
  Click(l + 20, t + 20);
  EXPECT_FLOAT_EQ(jct.LabelX, oldX);
  EXPECT_TRUE(jct.WSLabelDefaultLocation);
  EXPECT_EQ(ws->NumSelectedObjects(), 0);

  // Dragged 1000 right and 2000 down: stored from the icon's corner; nothing stays selected.
  Press(kLeftPress, l + 20, t + 20);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 1);  // the label's junction alone, while the label moves
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, l + 520, t + 1020);
  EXPECT_EQ(ws->PIC_Workspace.canvas.overlay().count(ui::DrawOp::Box), 1u);
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, l + 1020, t + 2020);
  EXPECT_EQ(ws->PIC_Workspace.canvas.overlay().count(ui::DrawOp::Box), 1u);  // the old outline erased
  Release(kLeftPress, l + 1020, t + 2020);
  h.advance(std::chrono::seconds(1));
  EXPECT_FLOAT_EQ(jct.LabelX, l + 1000 - jct.ImageLeft());
  EXPECT_FLOAT_EQ(jct.LabelY, t + 2000 - jct.ImageTop());
  EXPECT_FALSE(jct.WSLabelDefaultLocation);
  EXPECT_EQ(ws->NumSelectedObjects(), 0);
  EXPECT_FALSE(GLOBAL::DataSaved);
  // The label now follows its junction: it is found at its new place.
  std::int16_t tag = 0;
  ASSERT_TRUE(ws->FindLabelAtPoint(l + 1020, t + 2020, tag));
  EXPECT_EQ(tag, 1);

  // A label's place is not an edit of the Undo entry: Undo leaves the label where it was put.
  EXPECT_EQ(PRIMARY::GetToolCaption(1101).find("Label"), std::string::npos);
  main->Dispatch(1101);
  EXPECT_FLOAT_EQ(jct.LabelX, l + 1000 - jct.ImageLeft());
  EXPECT_FALSE(jct.WSLabelDefaultLocation);

  // A label dropped on an annotation is refused and stays where it was.
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.ShowText = true;
  note.ShowTextBox = true;
  note.Text = "Tank farm";
  note.X1 = 3000;
  note.Y1 = 4000;
  note.X2 = 4500;
  note.Y2 = 5000;
  ASSERT_TRUE(ws->LabelRect(-1, l, t, r, b));
  const float pipeLabelX = Pipe(1).LabelX;
  h.expectMessage("You cannot drag a label on top of an annotation.", ui::MsgOK);
  Drag(l + 10, t + 10, 3500, 4500);
  EXPECT_FLOAT_EQ(Pipe(1).LabelX, pipeLabelX);
  EXPECT_TRUE(Pipe(1).WSLabelDefaultLocation);
  // A junction tool dropped there is refused too: no junction is made.
  const std::int16_t jcts = GLOBAL::NumJcts;
  h.expectMessage("You cannot drag a new junction on top of an annotation.", ui::MsgOK);
  Drop(2, 3500, 4500);
  EXPECT_EQ(GLOBAL::NumJcts, jcts);

  // With SHIFT chosen for labels a plain press reaches what lies under the label (here nothing:
  // the selection goes) and SHIFT alone drags it.
  COMPDATA::WorkspacePrefs.UseShiftForLabels = -1;
  Click(3360, 960);
  ASSERT_EQ(GLOBAL::NumSelectedPipes, 1);
  Drag(l + 10, t + 10, l + 10, t + 1510);
  EXPECT_FLOAT_EQ(Pipe(1).LabelX, pipeLabelX);
  EXPECT_EQ(ws->NumSelectedObjects(), 0);
  Drag(l + 10, t + 10, l + 10, t + 1510, 1);
  EXPECT_FLOAT_EQ(Pipe(1).LabelY, t + 1500 - Pipe(1).YCenter());
  EXPECT_FALSE(Pipe(1).WSLabelDefaultLocation);
  h.verifyAllConsumed();
}

// A label dragged away offers, on a double click, its object's window or the return to its
// default place; at its default place it opens the object's window at once.
TEST_F(WorkspaceGesturesTest, DoubleClickedLabelOpensItsObjectOrGoesBackToItsDefaultPlace) {
  BuildPair();
  CJctCommon& jct = Jct(1);
  float l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(ws->LabelRect(1, l, t, r, b));
  const float homeX = jct.LabelX, homeY = jct.LabelY;
  int opened = 0;
  const auto expectWindow = [&] {
    h.onModalNamed("ReservoirForm", [&](ui::Form& f, ui::test::User& u) {
      ++opened;
      u.click(static_cast<JctWindow&>(f).BTN_Cancel);
    });
  };
  const auto dblClick = [&](float x, float y) {
    h.router().dblClick(ws->PIC_Workspace, static_cast<ui::Twips>(x), static_cast<ui::Twips>(y));
    h.advance(std::chrono::seconds(1));
  };
  expectWindow();
  dblClick(l + 20, t + 20);
  h.verifyAllConsumed();
  EXPECT_EQ(opened, 1);

  // Dragged away, the label offers the choice; each answer in turn.
  const float awayX = l + 1000, awayY = t + 2000;
  struct Case {
    const char* what;
    int option;  // -1 Cancel
    bool home, selected, window;
  };
  const Case cases[] = {
      {"cancelled", -1, false, true, false},
      {"the window", 0, false, false, true},
      {"back to the default place", 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (jct.WSLabelDefaultLocation) Drag(l + 20, t + 20, awayX + 20, awayY + 20);
    ASSERT_FALSE(jct.WSLabelDefaultLocation);
    h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), "Action");
      EXPECT_EQ(f.OPT_GeneralOptions[0].caption(), "Open Junction Specifications Window");
      EXPECT_EQ(f.OPT_GeneralOptions[1].caption(), "Move Junction Label to Default Location");
      EXPECT_TRUE(f.OPT_GeneralOptions[0].value());
      EXPECT_FALSE(f.OPT_GeneralOptions[2].visible());
      EXPECT_FALSE(f.CHK_RememberSelection.visible());
      if (c.option < 0) {
        u.click(f.BTN_Cancel);
        return;
      }
      u.click(f.OPT_GeneralOptions[c.option]);
      u.click(f.BTN_OK);
    });
    if (c.window) expectWindow();
    opened = 0;
    dblClick(awayX + 20, awayY + 20);
    h.verifyAllConsumed();
    EXPECT_EQ(opened, c.window ? 1 : 0);
    EXPECT_EQ(jct.WSLabelDefaultLocation, c.home);
    EXPECT_EQ(jct.Selected, c.selected);
    if (c.home) {
      EXPECT_FLOAT_EQ(jct.LabelX, homeX);
      EXPECT_FLOAT_EQ(jct.LabelY, homeY);
      std::int16_t tag = 0;
      ASSERT_TRUE(ws->FindLabelAtPoint(l + 20, t + 20, tag));
      EXPECT_EQ(tag, 1);
      EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");  // the return is not undone
      EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
    }
  }
}

// A right press where nothing lies opens the main window's workspace menu; its entries run their
// commands. Turned off in the preferences, nothing opens.
TEST_F(WorkspaceGesturesTest, RightPressOnEmptyPictureOpensTheWorkspaceMenu) {
  BuildPair();
  const ui::Band* band = main->ABR_Main.band("PopupBand");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->tools, (std::vector<int>{1101, 1104, 1107, 1108, 1123, 1218, 1207, 1206, 1211, 1702}));
  ASSERT_FALSE(PRIMARY::IsToolChecked(1211));
  h.onPopup("PopupBand").choose(1211);  // Show Object Status
  Press(kRightPress, 3000, 6000);
  Release(kRightPress, 3000, 6000);
  h.verifyAllConsumed();
  EXPECT_TRUE(PRIMARY::IsToolChecked(1211));
  EXPECT_FALSE(ws->PopupFlag);

  COMPDATA::WorkspacePrefs.Popup = 0;
  Press(kRightPress, 3000, 6000);
  Release(kRightPress, 3000, 6000);
  h.verifyAllConsumed();
  EXPECT_EQ(h.logOf("popup").size(), 1u);
}

// A right press on the window around the picture opens the same menu, under the same rule; the
// left button there opens nothing.
TEST_F(WorkspaceGesturesTest, RightPressBesideThePictureOpensTheWorkspaceMenu) {
  BuildPair();
  // Past the picture's bottom right corner.
  const ui::PictureBox& pic = ws->PIC_Workspace;
  const ui::Twips x = pic.left() + pic.width() + 15, y = pic.top() + pic.height() + 15;
  h.user().mouseDown(*ws, kLeftPress, x, y);
  h.user().mouseUp(*ws, kLeftPress, x, y);
  EXPECT_TRUE(h.logOf("popup").empty());

  h.onPopup("PopupBand").choose(1211);
  h.user().mouseDown(*ws, kRightPress, x, y);
  h.user().mouseUp(*ws, kRightPress, x, y);
  h.verifyAllConsumed();
  EXPECT_TRUE(PRIMARY::IsToolChecked(1211));

  COMPDATA::WorkspacePrefs.Popup = 0;
  h.user().mouseDown(*ws, kRightPress, x, y);
  h.verifyAllConsumed();
  EXPECT_EQ(h.logOf("popup").size(), 1u);
}

// Resting the pointer on a junction icon shows its type's name while the Toolbar Style window's
// junction tips are on; nothing beside the icons, and nothing anywhere once they are off.
TEST_F(WorkspaceGesturesTest, JunctionIconTipsNameTheTypeWhileTheSettingAsks) {
  Drop(2, 960, 960);
  Drop(3, 5760, 960);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  ASSERT_EQ(Jct(2).ShowOnWorkspace, 5);
  auto tipOver = [&](std::int16_t j) { return h.user().hover(ws->PIC_Workspace, Jct(j).ImageCenterX(), Jct(j).ImageCenterY()); };
  EXPECT_EQ(tipOver(1), COMPDATA::GetJctTypeName(2));
  EXPECT_EQ(tipOver(2), COMPDATA::GetJctTypeName(3));
  EXPECT_NE(COMPDATA::GetJctTypeName(2), COMPDATA::GetJctTypeName(3));
  EXPECT_EQ(h.user().hover(ws->PIC_Workspace, 3300, 4000), "");

  h.onModal<ToolbarForm>([](ToolbarForm& f, ui::test::User& u) {
    ASSERT_EQ(f.CHK_TooltipsJunctions.value(), 1);
    u.click(f.CHK_TooltipsJunctions);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1710);
  h.verifyAllConsumed();
  EXPECT_EQ(tipOver(1), "");
  EXPECT_EQ(tipOver(2), "");
}

TEST_F(WorkspaceGesturesTest, VertexHandleDragsFollowTheDrawingRules) {
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  struct Case {
    const char* what;
    bool orthogonal;
    Vertices before;
    int vertex;  // dragged, 1-based
    float toX, toY;
    int shift;  // at the press and the release
    Vertices after;
    Vertices undone = {};  // what Undo gives back when not the pipe before the press
    bool click = false;    // released where it was taken: no edit, so no undo step either
  };
  const Case cases[] = {
      {"free: an inner vertex alone", false, {{1000, 1000}, {3000, 1000}, {3000, 3000}, {5000, 3000}}, 3, 3600, 3400, 0,
       {{1000, 1000}, {3000, 1000}, {3600, 3400}, {5000, 3000}}},
      {"free with SHIFT: the nearer of horizontal and vertical", false, {{1000, 1000}, {5000, 1000}}, 2, 4000, 1800, 1,
       {{1000, 1000}, {4000, 1000}}},
      // Orthogonal drawing keeps to the grid (480 twips here).
      {"orthogonal: the last vertex turns the pipe down first", true, {{960, 960}, {4800, 960}}, 2, 5760, 2880, 0,
       {{960, 960}, {960, 2880}, {5760, 2880}}},
      {"orthogonal: the first vertex keeps the first run horizontal", true, {{960, 960}, {4800, 960}}, 1, 1920, 2880, 0,
       {{1920, 2880}, {4800, 2880}, {4800, 960}}},
      {"orthogonal: an end level with the other end straightens the pipe", true, {{960, 960}, {960, 2880}, {4800, 2880}},
       3, 4800, 960, 0, {{960, 960}, {4800, 960}}},
      {"orthogonal: an inner vertex slides its segments", true,
       {{960, 960}, {2880, 960}, {2880, 2880}, {4800, 2880}, {4800, 4800}, {6720, 4800}}, 3, 3840, 3840, 0,
       {{960, 960}, {3840, 960}, {3840, 3840}, {4800, 3840}, {4800, 4800}, {6720, 4800}}},
      {"orthogonal: an inner handle released where it was taken", true,
       {{960, 960}, {2880, 960}, {2880, 2880}, {4800, 2880}, {4800, 4800}}, 2, 2880, 960, 0,
       {{960, 960}, {2880, 960}, {2880, 2880}, {4800, 2880}, {4800, 4800}}, {}, true},
      // SHIFT copies the end at the press: the old end slides to the pointer's column and the
      // pipe gains a turn; Undo keeps the copy.
      {"orthogonal with SHIFT: the last end extends the pipe by one turn", true, {{960, 960}, {960, 2880}, {4800, 2880}},
       3, 5760, 3840, 1, {{960, 960}, {960, 2880}, {5760, 2880}, {5760, 3840}},
       {{960, 960}, {960, 2880}, {4800, 2880}, {4800, 2880}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    COMPDATA::WorkspacePrefs.OrthogonalGridOnly = c.orthogonal ? -1 : 0;
    FreePipe(c.before);
    const auto& [vx, vy] = c.before[static_cast<std::size_t>(c.vertex - 1)];
    const std::string undoBefore = WORKMOD::UndoText();
    Press(kLeftPress, vx + 15, vy - 15, c.shift);
    EXPECT_EQ(ws->WorkspaceMode, 2);
    h.user().mouseMove(ws->PIC_Workspace, kLeftPress, (vx + c.toX) / 2 + 15, (vy + c.toY) / 2 - 15, c.shift);
    if (c.after != c.before) {
      EXPECT_GT(ws->PIC_Workspace.canvas.overlay().count(ui::DrawOp::Line), 0u);  // the dotted band
    }
    h.user().mouseMove(ws->PIC_Workspace, kLeftPress, c.toX + 15, c.toY - 15, c.shift);
    Release(kLeftPress, c.toX + 15, c.toY - 15, c.shift);
    h.advance(std::chrono::seconds(1));
    EXPECT_EQ(Path(Pipe(1)), c.after);
    EXPECT_TRUE(Pipe(1).Selected);
    EXPECT_EQ(ws->WorkspaceMode, 0);
    EXPECT_TRUE(ws->PIC_Workspace.canvas.overlay().empty());
    if (c.click) {
      EXPECT_EQ(WORKMOD::UndoText(), undoBefore);
      continue;
    }
    // Undo gives the pipe back as it was, Redo the drag again.
    main->Dispatch(1101);
    EXPECT_EQ(Path(Pipe(1)), c.undone.empty() ? c.before : c.undone);
    main->Dispatch(1101);
    EXPECT_EQ(Path(Pipe(1)), c.after);
  }
}

TEST_F(WorkspaceGesturesTest, RefusedHandlePressesOnlyBeepAndShiftFlipsAMiddleCorner) {
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  COMPDATA::WorkspacePrefs.OrthogonalGridOnly = -1;
  const Vertices corner{{1000, 1000}, {1000, 3000}, {5000, 3000}};
  FreePipe(corner);
  // The middle corner of a three-vertex pipe does not drag; SHIFT flips it.
  Drag(1000, 3000, 2000, 2000);
  EXPECT_EQ(Path(Pipe(1)), corner);
  EXPECT_EQ(h.logOf("beep").size(), 1u);
  Click(1000, 3000, 1);
  EXPECT_EQ(Path(Pipe(1)), (Vertices{{1000, 1000}, {5000, 1000}, {5000, 3000}}));
  main->Dispatch(1101);
  EXPECT_EQ(Path(Pipe(1)), corner);
  // A locked pipe's handles do not move.
  Click(1000, 2000);
  Pipe(1).Locked = true;
  Drag(5000, 3000, 6000, 4000);
  EXPECT_EQ(Path(Pipe(1)), corner);
  EXPECT_EQ(h.logOf("beep").size(), 2u);
  // Escape during a drag takes the band away and leaves the pipe as it was.
  Pipe(1).Locked = false;
  Press(kLeftPress, 5000, 3000);
  ASSERT_EQ(ws->WorkspaceMode, 2);
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, 6000, 4000);
  h.user().pressKey(*ws, 27);
  Release(kLeftPress, 6000, 4000);
  EXPECT_EQ(Path(Pipe(1)), corner);
  EXPECT_TRUE(ws->PIC_Workspace.canvas.overlay().empty());
}

// A press that changes nothing (SHIFT alone on the empty picture) leaves the selected pipe's
// handles working: a drag of its end handle still moves the end.
TEST_F(WorkspaceGesturesTest, SelectedPipeKeepsItsHandlesAfterAShiftPressOnNothing) {
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  COMPDATA::WorkspacePrefs.OrthogonalGridOnly = 0;
  FreePipe({{1000, 1000}, {5000, 1000}});
  Click(3000, 6000, 1);
  EXPECT_TRUE(Pipe(1).Selected);
  EXPECT_EQ(WORKMOD::HandlesPipe(), 1);
  Drag(5000, 1000, 6000, 2000);
  EXPECT_EQ(Path(Pipe(1)), (Vertices{{1000, 1000}, {6000, 2000}}));
}

// A click on a locked pipe or junction selects it without a sound; only a drag is refused.
TEST_F(WorkspaceGesturesTest, LockedObjectsAreSelectedByAClickWithoutABeep) {
  BuildPair();
  Pipe(1).Locked = true;
  Jct(1).Locked = true;
  const float left = Jct(1).ImageLeft(), top = Jct(1).ImageTop();
  const auto click = [this](float x, float y) {
    Press(kLeftPress, x, y);
    Release(kLeftPress, x, y);
    h.advance(std::chrono::seconds(1));
  };
  click(3360, 960);
  EXPECT_TRUE(Pipe(1).Selected);
  click(3000, 6000);  // the pipe's end handle would lie over the junction
  click(960, 960);
  EXPECT_TRUE(Jct(1).Selected);
  EXPECT_FALSE(Pipe(1).Selected);
  EXPECT_TRUE(h.logOf("beep").empty());
  Drag(960, 960, 2400, 2400);
  EXPECT_EQ(Jct(1).ImageLeft(), left);
  EXPECT_EQ(Jct(1).ImageTop(), top);
  EXPECT_EQ(h.logOf("beep").size(), 1u);
}

// A selection dragged by one of its annotations moves as a whole: the outline shows the pipe
// with the annotation's line, Escape ends the drag with nothing moved, a locked pipe in the
// selection refuses it with a beep, and a plain drag moves both.
TEST_F(WorkspaceGesturesTest, SelectionDraggedByAnAnnotationMovesAsAWhole) {
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  COMPDATA::WorkspacePrefs.OrthogonalGridOnly = 0;
  FreePipe({{1000, 1000}, {5000, 1000}});
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.ShowText = note.ShowTextBox = true;
  note.ShowLine = true;
  note.ShowStartArrow = note.ShowEndArrow = false;
  note.Text = "Inlet";
  note.X1 = 2000, note.Y1 = 3000, note.X2 = 3000, note.Y2 = 3500;
  note.LineX1 = 2500, note.LineY1 = 3500, note.LineX2 = 2500, note.LineY2 = 1100;
  WORKMOD::RedrawWorkspace();
  Click(2500, 3200, 1);  // SHIFT: the annotation joins the pipe in the selection
  ASSERT_TRUE(note.Selected);
  ASSERT_TRUE(Pipe(1).Selected);
  const Vertices pipeBefore = Path(Pipe(1));

  Press(kLeftPress, 2500, 3200);
  EXPECT_EQ(ws->WorkspaceMode, 3);
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, 2600, 3300);
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, 2700, 3400);
  // The pipe's segment and the annotation's line, each 200 twips on.
  bool pipeShown = false, lineShown = false;
  for (const ui::DrawOp& op : ws->PIC_Workspace.canvas.overlay().ops()) {
    if (op.kind != ui::DrawOp::Line || op.points.size() != 2) continue;
    if (op.points[0].x == 1200 && op.points[0].y == 1200 && op.points[1].x == 5200) pipeShown = true;
    if (op.points[0].x == 2700 && op.points[1].x == 2700 && op.points[1].y == 1300) lineShown = true;
  }
  EXPECT_TRUE(pipeShown);
  EXPECT_TRUE(lineShown);
  h.user().pressKey(*ws, 27);
  Release(kLeftPress, 2700, 3400);
  h.advance(std::chrono::seconds(1));
  EXPECT_EQ(Path(Pipe(1)), pipeBefore);
  EXPECT_FLOAT_EQ(note.X1, 2000.0f);
  EXPECT_TRUE(ws->PIC_Workspace.canvas.overlay().empty());
  EXPECT_EQ(ws->WorkspaceMode, 0);

  Pipe(1).Locked = true;
  const std::size_t beeps = h.logOf("beep").size();
  Drag(2500, 3200, 2700, 3400);
  EXPECT_EQ(Path(Pipe(1)), pipeBefore);
  EXPECT_FLOAT_EQ(note.X1, 2000.0f);
  EXPECT_GT(h.logOf("beep").size(), beeps);

  Pipe(1).Locked = false;
  Drag(2500, 3200, 2700, 3400);
  EXPECT_EQ(Path(Pipe(1)), (Vertices{{1200, 1200}, {5200, 1200}}));
  EXPECT_FLOAT_EQ(note.X1, 2200.0f);
  EXPECT_FLOAT_EQ(note.LineY2, 1300.0f);
  EXPECT_EQ(ws->WorkspaceMode, 0);
  // One undo step puts both back.
  main->Dispatch(1101);
  EXPECT_EQ(Path(Pipe(1)), pipeBefore);
  EXPECT_FLOAT_EQ(note.X1, 2000.0f);
}

// CTRL and a drag pan the view: the outline of the whole drawing, annotations included, follows
// the pointer, and the release scrolls by the distance dragged, never before the scroll bars'
// start.
TEST_F(WorkspaceGesturesTest, CtrlDragPansTheViewWithAnOutlineOfTheDrawing) {
  BuildPair();
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.ShowLine = true;
  note.ShowStartArrow = note.ShowEndArrow = false;
  note.LineX1 = 2000, note.LineY1 = 4000, note.LineX2 = 4000, note.LineY2 = 4000;
  WORKMOD::RedrawWorkspace();
  ws->HSC_Workspace.setVisible(true);
  ws->VSC_Workspace.setVisible(true);
  ws->HSC_Workspace.setValue(ws->HSC_Workspace.min);
  ws->VSC_Workspace.setValue(ws->VSC_Workspace.min);
  Press(kLeftPress, 3000, 3000, 2);
  EXPECT_EQ(ws->WorkspaceMode, 10);
  // Dragged towards the top left: the view moves on to the right and down.
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, 2500, 2600, 2);
  bool lineShown = false;
  for (const ui::DrawOp& op : ws->PIC_Workspace.canvas.overlay().ops())
    if (op.kind == ui::DrawOp::Line && op.points.size() == 2 && op.points[0].x == 1500 && op.points[0].y == 3600 &&
        op.points[1].x == 3500)
      lineShown = true;
  EXPECT_TRUE(lineShown);
  Release(kLeftPress, 2500, 2600, 2);
  EXPECT_EQ(ws->WorkspaceMode, 0);
  EXPECT_TRUE(ws->PIC_Workspace.canvas.overlay().empty());
  EXPECT_GT(ws->HSC_Workspace.value(), ws->HSC_Workspace.min);
  EXPECT_GT(ws->VSC_Workspace.value(), ws->VSC_Workspace.min);
  // Dragged back much further than it came, the view stops at the start.
  h.advance(std::chrono::seconds(1));
  Press(kLeftPress, 1000, 1000, 2);
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, 9000, 9000, 2);
  Release(kLeftPress, 9000, 9000, 2);
  EXPECT_EQ(ws->HSC_Workspace.value(), ws->HSC_Workspace.min);
  EXPECT_EQ(ws->VSC_Workspace.value(), ws->VSC_Workspace.min);
}

// Escape during the stretch of an annotation by its handle leaves the annotation as it was.
TEST_F(WorkspaceGesturesTest, EscapeEndsAnAnnotationStretchWithNothingChanged) {
  CAnnotation& a = COMPDATA::AnnotateMgr.CreateNew();
  a.ShowLine = true;
  a.ShowStartArrow = a.ShowEndArrow = false;
  a.LineX1 = 2000, a.LineY1 = 6000, a.LineX2 = 4000, a.LineY2 = 6000;
  Click(3000, 6000);
  ASSERT_TRUE(a.Selected);
  Press(kLeftPress, 4000, 6000);  // its end's handle
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, 5000, 6600);
  h.user().pressKey(*ws, 27);
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, 5500, 6300);
  EXPECT_TRUE(ws->PIC_Workspace.canvas.overlay().empty());
  Release(kLeftPress, 5500, 6300);
  EXPECT_FLOAT_EQ(a.LineX2, 4000.0f);
  EXPECT_FLOAT_EQ(a.LineY2, 6000.0f);
  // The next stretch works again.
  h.advance(std::chrono::seconds(1));
  Drag(4000, 6000, 4500, 6000);
  EXPECT_FLOAT_EQ(a.LineX2, 4500.0f);
}

TEST_F(WorkspaceGesturesTest, ZoomBoxFillsTheViewWithTheBox) {
  BuildPair();
  ws->SetToolboxZoomSelectButtonState(1);
  ASSERT_EQ(ws->WorkspaceMode, 8);
  const float width = static_cast<float>(ws->PIC_Workspace.width());
  // A box a quarter of the picture wide (and less high) zooms to 400 %, held at 200 %.
  Drag(1000, 1000, 1000 + width / 4, 1500);
  EXPECT_FLOAT_EQ(ws->Zoom, 2.0f);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1235));
  // The zoom tools follow the zoom the box gave: no further Zoom In, and Zoom 100 offered.
  main->UpdateToolStates(MDI_Form::kWorkspaceWindow);
  EXPECT_FALSE(main->ABR_Main.tool(1219)->enabled);
  EXPECT_TRUE(main->ABR_Main.tool(1220)->enabled);
  EXPECT_TRUE(main->ABR_Main.tool(700)->enabled);
  EXPECT_EQ(ws->ToolboxZoomSelectButtonState(), 0);
  EXPECT_TRUE(ws->PIC_Workspace.canvas.overlay().empty());
  // SHIFT gives 100 %; a box twice the picture's size gives 50 %.
  ws->SetToolboxZoomSelectButtonState(1);
  Drag(1000, 1000, 3000, 3000, 1);
  EXPECT_FLOAT_EQ(ws->Zoom, 1.0f);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1230));
  ws->SetToolboxZoomSelectButtonState(1);
  const float height = static_cast<float>(ws->PIC_Workspace.height());
  Drag(0, 0, 2 * width, 2 * height);
  EXPECT_FLOAT_EQ(ws->Zoom, 0.5f);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1232));
  // Last View goes back to the view before that box, its zoom through the zoom command, so that
  // the zoom menu follows it.
  main->Dispatch(1218);
  EXPECT_FLOAT_EQ(ws->Zoom, 1.0f);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1230));
  EXPECT_FALSE(PRIMARY::IsToolChecked(1232));
}

// An annotation selected alone counts as a selection: taking up the pipe tool clears it, as it
// clears selected pipes and junctions.
TEST_F(WorkspaceGesturesTest, TakingUpThePipeToolClearsASelectedAnnotation) {
  BuildPair();
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.ShowText = note.ShowTextBox = true;
  note.Text = "Inlet";
  note.X1 = 2000, note.Y1 = 2000, note.X2 = 3000, note.Y2 = 2500;
  WORKMOD::RedrawWorkspace();
  Click(2500, 2200);
  ASSERT_TRUE(note.Selected);
  ASSERT_EQ(ws->NumSelectedObjects(), 1);
  h.user().mouseDown(ws->IMG_Toolbox_PipeTool[0], kLeftPress, 0, 0);
  EXPECT_EQ(ws->WorkspaceMode, 1);
  EXPECT_FALSE(note.Selected);
  EXPECT_EQ(ws->NumSelectedObjects(), 0);
}

TEST_F(WorkspaceGesturesTest, SelectionBoxTakesInTheAnnotationsInsideIt) {
  BuildPair();
  CAnnotateMgr& notes = COMPDATA::AnnotateMgr;
  CAnnotation& inside = notes.CreateNew();
  inside.ShowText = inside.ShowTextBox = true;
  inside.Text = "Inlet";
  inside.X1 = 2000, inside.Y1 = 2000, inside.X2 = 3000, inside.Y2 = 2500;
  // A line drawn right to left, its box inside too.
  CAnnotation& line = notes.CreateNew();
  line.ShowLine = true;
  line.X1 = 4000, line.Y1 = 2000, line.X2 = 4500, line.Y2 = 2500;
  line.LineX1 = 4500, line.LineY1 = 2600, line.LineX2 = 3500, line.LineY2 = 2200;
  CAnnotation& outside = notes.CreateNew();
  outside.ShowText = true;
  outside.Text = "Far";
  outside.X1 = 9000, outside.Y1 = 2000, outside.X2 = 9600, outside.Y2 = 2400;
  ws->SetToolboxSelectionButtonState(1);
  Drag(1500, 1800, 6000, 3000);
  EXPECT_TRUE(inside.Selected);
  EXPECT_TRUE(line.Selected);
  EXPECT_FALSE(outside.Selected);
  // With every annotation's box hidden by the settings the box is not drawn and takes no press,
  // while a line still is drawn.
  GLOBAL::HideAllAnnotations = true;
  WORKMOD::RedrawWorkspace();
  const std::vector<std::string> texts = ws->PIC_Workspace.canvas.persistent().texts();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Inlet"), texts.end());
  EXPECT_EQ(notes.FindAnnotationBoxAt(1, COMPDATA::ScenarioManager->CurrentPathName(), 2500, 2200), 0);
}

// SHIFT on a dragged line end keeps the line's outline level while the pointer moves, and the
// release stores what the outline showed.
TEST_F(WorkspaceGesturesTest, ShiftKeepsADraggedLineEndLevelWhileItMoves) {
  CAnnotation& a = COMPDATA::AnnotateMgr.CreateNew();
  a.ShowLine = true;
  a.ShowStartArrow = a.ShowEndArrow = false;
  a.LineX1 = 2000, a.LineY1 = 6000, a.LineX2 = 4000, a.LineY2 = 6000;
  Click(3000, 6000);  // the line: selected
  ASSERT_TRUE(a.Selected);
  Press(kLeftPress, 4000, 6000);  // its end's handle
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, 5000, 6600, 1);
  h.user().mouseMove(ws->PIC_Workspace, kLeftPress, 5500, 6300, 1);
  std::vector<ui::DrawOp> lines;
  for (const ui::DrawOp& op : ws->PIC_Workspace.canvas.overlay().ops())
    if (op.kind == ui::DrawOp::Line) lines.push_back(op);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].points.size(), 2u);
  EXPECT_EQ(lines[0].points[1].x, 5500);
  EXPECT_EQ(lines[0].points[1].y, 6000);
  Release(kLeftPress, 5500, 6300, 1);
  EXPECT_FLOAT_EQ(a.LineX2, 5500.0f);
  EXPECT_FLOAT_EQ(a.LineY2, 6000.0f);
}

TEST_F(WorkspaceGesturesTest, AnnotationsKeepHalfAnIconAfterAStretchToAlmostNothing) {
  CAnnotation& a = COMPDATA::AnnotateMgr.CreateNew();
  a.ShowText = a.ShowTextBox = a.ShowLine = true;
  a.X1 = 2000, a.Y1 = 2000, a.X2 = 2010, a.Y2 = 2005;
  a.LineX1 = 2000, a.LineY1 = 2100, a.LineX2 = 2020, a.LineY2 = 2110;
  WORKMOD::ClampAnnotationToWorkspace(1);
  const float m = 2 * WORKMOD::GetQuarterIconSize();
  EXPECT_FLOAT_EQ(a.X2 - a.X1, m);
  EXPECT_FLOAT_EQ(a.Y2 - a.Y1, m);
  EXPECT_FLOAT_EQ(a.LineX2, 2020 + m);
  EXPECT_FLOAT_EQ(a.LineY2, 2110 + m);
  // SHIFT on a line end: nearer across than down gives a vertical line.
  float dx = 300, dy = 2000;
  WORKMOD::GetAnnotationLineEnd(1, dx, dy, 5, 1);
  EXPECT_FLOAT_EQ(a.LineX2 + dx, a.LineX1);
  EXPECT_FLOAT_EQ(dy, 2000);
}

}  // namespace
