// The geometry of an annotation: its arrow heads, the handle drags that put the box back in order,
// the moves that keep it on the workspace, the line hit test, and the scenario list's rules.
#include <gtest/gtest.h>

#include <cmath>

#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"

namespace {

class AnnotationGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { COMPDATA::AnnotateMgr.ClearAllAnnotations(); }
  void TearDown() override { COMPDATA::AnnotateMgr.ClearAllAnnotations(); }

  // A boxed annotation from (100, 200) to (300, 400) with a line from (200, 400) to (1200, 400).
  static CAnnotation& Boxed() {
    CAnnotation& a = COMPDATA::AnnotateMgr.CreateNew();
    a.ShowTextBox = true;
    a.ShowLine = true;
    a.X1 = 100;
    a.X2 = 300;
    a.Y1 = 200;
    a.Y2 = 400;
    a.LineX1 = 200;
    a.LineY1 = 400;
    a.LineX2 = 1200;
    a.LineY2 = 400;
    return a;
  }
};

TEST_F(AnnotationGeometryTest, ArrowStrokesLeanBackFromEachEndAtTheArrowAngle) {
  CAnnotation& a = Boxed();
  a.ArrowSize = 2;  // strokes 200 long
  const float c = 200 * std::cos(a.ArrowAngle), s = 200 * std::sin(a.ArrowAngle);
  // End point: strokes point back towards the start, one either side of the line.
  EXPECT_NEAR(a.ArrowX(2, 1), 1200 - c, 0.01);
  EXPECT_NEAR(a.ArrowY(2, 1), 400 - s, 0.01);
  EXPECT_NEAR(a.ArrowY(2, 2), 400 + s, 0.01);
  // Start point: strokes point along the line, towards the end.
  EXPECT_NEAR(a.ArrowX(1, 1), 200 + c, 0.01);
  // A vertical line upwards (x1 = x2, y2 < y1) and an end dragged by an offset.
  a.LineX2 = 200;
  a.LineY2 = 0;
  EXPECT_NEAR(a.ArrowX(2, 1), 200 - 200 * std::cos(4.71238905 + a.ArrowAngle), 0.01);
  EXPECT_NEAR(a.ArrowY(2, 1), 0 - 200 * std::sin(4.71238905 + a.ArrowAngle), 0.01);
  EXPECT_NEAR(a.ArrowX(2, 1, 1000, 400), 1200 - c, 0.01);
}

TEST_F(AnnotationGeometryTest, HandleDragsChangeTheirCornerOrLineEndAndKeepTheBoxOrdered) {
  struct Case {
    int handle;
    float dx, dy;
    float x1, x2, y1, y2, lx1, ly1, lx2, ly2;
  };
  const Case cases[] = {
      {0, -50, -20, 50, 300, 180, 400, 200, 400, 1200, 400},
      {1, 40, 10, 100, 340, 210, 400, 200, 400, 1200, 400},
      {3, 10, 30, 110, 300, 200, 430, 200, 400, 1200, 400},
      // Bottom right dragged up and left past the top left: the corners change places.
      {2, -350, -260, -50, 100, 140, 200, 200, 400, 1200, 400},
      {4, 5, -5, 100, 300, 200, 400, 205, 395, 1200, 400},
      {5, -100, 100, 100, 300, 200, 400, 200, 400, 1100, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    COMPDATA::AnnotateMgr.ClearAllAnnotations();
    const CAnnotation& a = Boxed();
    COMPDATA::AnnotateMgr.Stretch(1, c.handle, c.dx, c.dy);
    EXPECT_FLOAT_EQ(a.X1, c.x1);
    EXPECT_FLOAT_EQ(a.X2, c.x2);
    EXPECT_FLOAT_EQ(a.Y1, c.y1);
    EXPECT_FLOAT_EQ(a.Y2, c.y2);
    EXPECT_FLOAT_EQ(a.LineX1, c.lx1);
    EXPECT_FLOAT_EQ(a.LineY1, c.ly1);
    EXPECT_FLOAT_EQ(a.LineX2, c.lx2);
    EXPECT_FLOAT_EQ(a.LineY2, c.ly2);
  }
}

TEST_F(AnnotationGeometryTest, MovesKeepBoxAndLineOnTheWorkspaceAndALineDragMovesTheLineOnly) {
  CAnnotation& a = Boxed();
  // The box's left edge would come to -30: the box is shifted back so that it starts at 0; the
  // line's left end stays right of 0 and moves the full distance.
  COMPDATA::AnnotateMgr.MoveAnnotation(1, -130, 0);
  EXPECT_FLOAT_EQ(a.X1, 0);
  EXPECT_FLOAT_EQ(a.X2, 200);
  EXPECT_FLOAT_EQ(a.LineX1, 70);
  EXPECT_FLOAT_EQ(a.LineX2, 1070);
  // Dragged by its line: the box stays.
  a.LineClicked = true;
  COMPDATA::AnnotateMgr.MoveAnnotation(1, 50, 60);
  EXPECT_FLOAT_EQ(a.X1, 0);
  EXPECT_FLOAT_EQ(a.Y1, 200);
  EXPECT_FLOAT_EQ(a.LineX1, 120);
  EXPECT_FLOAT_EQ(a.LineY1, 460);
  // A position pushed past the edge still reads inside it, with its size.
  a.X1 = -40;
  a.X2 = 160;
  EXPECT_FLOAT_EQ(a.TrueX1(), 0);
  EXPECT_FLOAT_EQ(a.TrueX2(), 160);
}

TEST_F(AnnotationGeometryTest, LineAndBoxHitTestsFindTheirAnnotation) {
  Boxed();
  CAnnotation& second = Boxed();
  second.OwnerForm = 2;
  // Near the line of the first (the second, a report annotation, is not on the workspace).
  EXPECT_EQ(COMPDATA::AnnotateMgr.FindAnnotationClick(1, 700, 403, 8), 1);
  EXPECT_EQ(COMPDATA::AnnotateMgr.FindAnnotationClick(1, 700, 405, 8), 0);
  EXPECT_EQ(COMPDATA::AnnotateMgr.FindAnnotationClick(2, 700, 403, 8), 2);
  // Boxes: the topmost of the window; a line-only annotation has none.
  EXPECT_EQ(COMPDATA::AnnotateMgr.FindAnnotationBoxAt(2, "Base Scenario", 150, 250), 2);
  EXPECT_EQ(COMPDATA::AnnotateMgr.FindAnnotationBoxAt(1, "Base Scenario", 150, 250), 1);
  // Without its box the report annotation is passed over for the workspace one shown on the
  // report beneath it, until that one is kept off the report.
  second.ShowTextBox = false;
  EXPECT_EQ(COMPDATA::AnnotateMgr.FindAnnotationBoxAt(2, "Base Scenario", 150, 250), 1);
  COMPDATA::AnnotateMgr.Annotation(1)->ShowOnVR = false;
  EXPECT_EQ(COMPDATA::AnnotateMgr.FindAnnotationBoxAt(2, "Base Scenario", 150, 250), 0);
}

TEST_F(AnnotationGeometryTest, ScenarioListRulesOfRemoveRenameAndDuplicate) {
  CAnnotation& a = Boxed();
  a.ShowInAllScenarios = false;
  a.AddScenario("Base");
  a.AddScenario("Base/Child");
  // Duplicating and renaming compare exactly; removing ignores case.
  a.DupShowInScenario("base", "Base/Other");
  EXPECT_EQ(a.NumScenariosShown(), 2);
  a.DupShowInScenario("Base", "Base/Other");
  EXPECT_EQ(a.ScenarioPathName(3), "Base/Other");
  a.RemoveScenario("BASE");
  EXPECT_EQ(a.NumScenariosShown(), 2);
  EXPECT_EQ(a.ScenarioPathName(1), "Base/Child");
  EXPECT_FALSE(a.IsAnnotationInScenario(1, "Base"));
  // Renaming compares exactly and changes the first entry of the name only.
  a.AddScenario("Base/Child");
  a.ChangeScenarioName("base/child", "Base/Renamed");
  a.ChangeScenarioName("Base/Child", "Base/Renamed");
  EXPECT_EQ(a.ScenarioPathName(1), "Base/Renamed");
  EXPECT_EQ(a.ScenarioPathName(2), "Base/Other");
  EXPECT_EQ(a.ScenarioPathName(3), "Base/Child");
  // Shown everywhere: removing a scenario it does not list changes nothing, and a rename
  // leaves the list it keeps as it is.
  CAnnotation& b = Boxed();
  b.RemoveScenario("Base");
  EXPECT_TRUE(b.ShowInAllScenarios);
  b.AddScenario("Base");
  b.ChangeScenarioName("Base", "Renamed");
  EXPECT_EQ(b.ScenarioPathName(1), "Base");
  b.ClearAllScenarios();
  // A copy takes everything but its own Hidden.
  b.Hidden = true;
  b.CopyMeFrom(a);
  EXPECT_TRUE(b.Hidden);
  EXPECT_FALSE(b.ShowInAllScenarios);
  EXPECT_EQ(b.ScenarioPathName(2), "Base/Other");
}

}  // namespace
