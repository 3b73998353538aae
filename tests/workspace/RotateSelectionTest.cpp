// Turning the Workspace selection a quarter turn: pipes, junction icons and annotations about
// the centre of their bounding rectangle, kept inside the workspace, icons turning along.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "workspace/WORKMOD.h"

namespace {

class RotateSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GLOBAL::PipeList.clear();
    GLOBAL::PipeList.resize(1);
    GLOBAL::JctList.clear();
    GLOBAL::JctList.resize(1);
    GLOBAL::NumPipes = 0;
    GLOBAL::NumJcts = 0;
    ClearSelection();
    COMPDATA::WorkspacePrefs.SnapToGrid = false;
    COMPDATA::WorkspacePrefs.IconSource = 0;
    WORKMOD::WorkspaceWidth = 0.0f;
    WORKMOD::WorkspaceHeight = 0.0f;
    GLOBAL::DataSaved = true;
  }
  void TearDown() override {
    GLOBAL::PipeList.resize(1);
    GLOBAL::JctList.resize(1);
    GLOBAL::NumPipes = 0;
    GLOBAL::NumJcts = 0;
    ClearSelection();
    COMPDATA::AnnotateMgr.ClearAllAnnotations();
    COMPDATA::WorkspacePrefs.SnapToGrid = false;
    COMPDATA::WorkspacePrefs.GridSize = 0;
    GLOBAL::DataSaved = true;
  }
  static void ClearSelection() {
    GLOBAL::SelectedPipes.assign(1, 0);
    GLOBAL::NumSelectedPipes = 0;
    GLOBAL::SelectedJcts.assign(1, 0);
    GLOBAL::NumSelectedJcts = 0;
  }
  // A selected pipe from (x1, y1) to (x2, y2).
  CPipe& AddPipe(float x1, float y1, float x2, float y2) {
    auto pipe = std::make_unique<CPipe>();
    pipe->SetNumVerticies(2);
    pipe->SetXwksp(1, x1);
    pipe->SetYwksp(1, y1);
    pipe->SetXwksp(2, x2);
    pipe->SetYwksp(2, y2);
    GLOBAL::PipeList.push_back(std::move(pipe));
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    GLOBAL::SelectedPipes.push_back(GLOBAL::NumPipes);
    GLOBAL::NumSelectedPipes = static_cast<std::int16_t>(GLOBAL::SelectedPipes.size() - 1);
    return *GLOBAL::PipeList.back();
  }
  // A selected junction shown as an icon image whose top-left corner is at (left, top).
  CJctCommon& AddJct(float left, float top) {
    auto jct = std::make_unique<CJctCommon>();
    jct->JctType = 8;
    jct->ImageIndex = 1;
    jct->SetImageLeft(left);
    jct->SetImageTop(top);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::SelectedJcts.push_back(GLOBAL::NumJcts);
    GLOBAL::NumSelectedJcts = static_cast<std::int16_t>(GLOBAL::SelectedJcts.size() - 1);
    return *GLOBAL::JctList.back();
  }
};

TEST_F(RotateSelectionTest, PipesTurnAboutTheCentreAndBackAgain) {
  // Bounding rectangle 1000..3000 x 1000..2000: centre (2000, 1500).
  CPipe& p = AddPipe(1000, 1000, 3000, 2000);
  WORKMOD::RotateSelection(1);
  // Clockwise on the screen: (x, y) -> (cx - (y - cy), cy + (x - cx)).
  EXPECT_FLOAT_EQ(p.Xwksp(1), 2500);
  EXPECT_FLOAT_EQ(p.Ywksp(1), 500);
  EXPECT_FLOAT_EQ(p.Xwksp(2), 1500);
  EXPECT_FLOAT_EQ(p.Ywksp(2), 2500);
  EXPECT_TRUE(GLOBAL::DataSaved);  // pipes alone leave the model saved
  WORKMOD::RotateSelection(-1);
  EXPECT_FLOAT_EQ(p.Xwksp(1), 1000);
  EXPECT_FLOAT_EQ(p.Ywksp(1), 1000);
  EXPECT_FLOAT_EQ(p.Xwksp(2), 3000);
  EXPECT_FLOAT_EQ(p.Ywksp(2), 2000);
  WORKMOD::RotateSelection(2);  // no direction: nothing
  EXPECT_FLOAT_EQ(p.Xwksp(1), 1000);
}

TEST_F(RotateSelectionTest, OneJunctionAloneStaysTwoTurnWithTheirIcons) {
  CJctCommon& a = AddJct(1000, 1000);
  const float size = a.JctIconSize();
  WORKMOD::RotateSelection(1);
  EXPECT_FLOAT_EQ(a.ImageLeft(), 1000);
  EXPECT_EQ(a.IconRotation, 0);
  EXPECT_TRUE(GLOBAL::DataSaved);

  CJctCommon& b = AddJct(3000, 1000);
  CJctCommon& first = *GLOBAL::JctList[1];
  WORKMOD::RotateSelection(1);
  // Centres (1000 + s/2, 1000 + s/2) and (3000 + s/2, ...) about the middle between them.
  const float cx = 2000 + size / 2, cy = 1000 + size / 2;
  EXPECT_FLOAT_EQ(first.ImageCenterX(), cx);
  EXPECT_FLOAT_EQ(first.ImageCenterY(), cy - 1000);
  EXPECT_FLOAT_EQ(b.ImageCenterX(), cx);
  EXPECT_FLOAT_EQ(b.ImageCenterY(), cy + 1000);
  EXPECT_EQ(first.IconRotation, 1);
  EXPECT_EQ(b.IconRotation, 1);
  EXPECT_FALSE(GLOBAL::DataSaved);
  // Four turns bring the icons back to where they started.
  for (int i = 0; i < 3; ++i) WORKMOD::RotateSelection(1);
  EXPECT_EQ(first.IconRotation, 0);
  EXPECT_NEAR(first.ImageLeft(), 1000, 0.01);
  EXPECT_NEAR(b.ImageLeft(), 3000, 0.01);
}

TEST_F(RotateSelectionTest, WhatCrossesAnEdgeComesBackByItsLargestOverflowAndOneTwip) {
  // Centre (500, 1000); turned, the pipe spans x from -500 to 1500 and y 1000.
  CPipe& p = AddPipe(500, 0, 500, 2000);
  WORKMOD::RotateSelection(1);
  EXPECT_FLOAT_EQ(p.Xwksp(1), 1500 + 501);
  EXPECT_FLOAT_EQ(p.Xwksp(2), -500 + 501);
  EXPECT_FLOAT_EQ(p.Ywksp(1), 1000);
  // A known right edge holds it back the other way: 1000 twips past 3000 at most.
  WORKMOD::WorkspaceWidth = 3000;
  CPipe& q = AddPipe(3000, 0, 3000, 2000);
  GLOBAL::SelectedPipes = {0, 2};
  GLOBAL::NumSelectedPipes = 1;
  WORKMOD::RotateSelection(-1);
  // Turned left about (3000, 1000): x from 2000 to 4000; back by 1000 and one twip.
  EXPECT_FLOAT_EQ(q.Xwksp(1), 2000 - 1001);
  EXPECT_FLOAT_EQ(q.Xwksp(2), 4000 - 1001);
}

TEST_F(RotateSelectionTest, WithTheGridOnEveryObjectLockedOrNotEndsOnAGridPoint) {
  COMPDATA::WorkspacePrefs.GridSize = 2;  // 480 twips
  COMPDATA::WorkspacePrefs.SnapToGrid = true;
  CJctCommon& a = AddJct(1000, 1000);
  CJctCommon& b = AddJct(3000, 1700);
  // A locked junction off the grid and outside the selection.
  CJctCommon& c = AddJct(5100, 700);
  c.Locked = true;
  GLOBAL::SelectedJcts.pop_back();
  GLOBAL::NumSelectedJcts = 2;
  WORKMOD::RotateSelection(1);
  EXPECT_TRUE(COMPDATA::WorkspacePrefs.SnapToGrid);
  for (const CJctCommon* j : {&a, &b, &c}) {
    EXPECT_FLOAT_EQ(std::fmod(j->ImageCenterX(), 480.0f), 0.0f) << j->ImageCenterX();
    EXPECT_FLOAT_EQ(std::fmod(j->ImageCenterY(), 480.0f), 0.0f) << j->ImageCenterY();
  }
  EXPECT_EQ(c.IconRotation, 0);
}

TEST_F(RotateSelectionTest, UnanchoredAnnotationsTurnAboutTheirMidpointAnchoredOnesStay) {
  CAnnotation& free = COMPDATA::AnnotateMgr.CreateNew();
  free.X1 = 1000, free.X2 = 1400, free.Y1 = 1000, free.Y2 = 1200;
  free.LineX1 = 1400, free.LineX2 = 1600, free.LineY1 = 1100, free.LineY2 = 1100;
  free.Selected = true;
  CAnnotation& anchored = COMPDATA::AnnotateMgr.CreateNew();
  anchored.AnchorType = 1;
  anchored.X1 = 50, anchored.X2 = 90, anchored.Y1 = 50, anchored.Y2 = 70;
  anchored.Selected = true;
  AddJct(3000, 1000);
  WORKMOD::RotateSelection(1);
  // The note's midpoint (1200, 1100) turns; its box keeps its size and its line moves with it.
  EXPECT_FLOAT_EQ(free.X2 - free.X1, 400);
  EXPECT_FLOAT_EQ(free.LineX1 - free.X2, 0);
  EXPECT_NE(free.X1, 1000);
  EXPECT_FLOAT_EQ(anchored.X1, 50);
}

}  // namespace
