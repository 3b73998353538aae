// The graph routines that put fitted curves, data sets and measured points on graph controls.
#include <gtest/gtest.h>

#include "common/COMMON.h"
#include "model/curves/CRawDataSet.h"
#include "output/GRAPHICS.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"

namespace {

class CurveGraphs : public ::testing::Test {
 protected:
  ui::test::Harness h;
  ui::Form form{h, "GraphHost"};
  ui::Graph graph{form, "GRA_Curve"};
};

}  // namespace

TEST(CurveGraphFormats, AxisNumberFormatByMagnitude) {
  const struct {
    double value;
    const char* pattern;
  } cases[] = {{10, "###,###,##0"}, {9.99, "#0.0"}, {0.1, "#0.00"}, {0.05, "0.00E-00"}, {0, "0"}, {-3, "0"}};
  for (const auto& c : cases) EXPECT_EQ(GRAPHICS::GetAxisNumberFormat(c.value), c.pattern) << c.value;
  EXPECT_EQ(GRAPHICS::AxisLabelPrintfFormat("#0.00"), "%.2f");
}

TEST_F(CurveGraphs, FittedCurveStepsClampsAndOverwritesTheLastPoint) {
  // d = 10 over 0..90 on a control of 10 points: evaluations at 0, 10, ... 90 and 90 again, the
  // eleventh writing over point 10. y = 1 + 2x.
  GRAPHICS::GraphSet(graph, 0, false).points.assign(10, ui::GraphPoint{});
  float lower = 0;
  GRAPHICS::PlotCurveFit(graph, 0, 1, 2, {1.0f, 2.0f}, 90.0f, lower, 10, false, 0.0f);
  const auto& pts = graph.model.series[0].points;
  ASSERT_EQ(pts.size(), 10u);
  EXPECT_FLOAT_EQ(pts[0].x, 0);
  EXPECT_FLOAT_EQ(pts[1].x, 10);
  EXPECT_FLOAT_EQ(pts[9].x, 90);
  EXPECT_FLOAT_EQ(pts[9].y, 181);

  // A lower X above the upper one starts at 0; a limit X stops the curve there.
  float high = 100;
  GRAPHICS::PlotCurveFit(graph, 1, 1, 1, {5.0f}, 40.0f, high, 4, false, 30.0f);
  EXPECT_FLOAT_EQ(high, 0.0f);
  EXPECT_FLOAT_EQ(graph.model.series[1].points.front().x, 0);
  EXPECT_FLOAT_EQ(graph.model.series[1].points.back().x, 30);

  // A non-positive upper X starts 50 below it and is not clamped.
  float start = 0;
  GRAPHICS::PlotCurveFit(graph, 2, 1, 1, {5.0f}, -10.0f, start, 5, false, 0.0f);
  EXPECT_FLOAT_EQ(start, -60.0f);
  EXPECT_FLOAT_EQ(graph.model.series[2].points.back().x, -10.0f + 12.5f);
}

TEST_F(CurveGraphs, VariableLossFactorForms) {
  // K = a + bQ + cQ^2 with a fourth constant times Q, or a fourth constant times Q^e.
  float lower = 0;
  GRAPHICS::PlotCurveFit(graph, 0, -2, 4, {1, 2, 3, 4}, 2.0f, lower, 2, false, 0.0f);
  EXPECT_FLOAT_EQ(graph.model.series[0].points[1].y, 1 + 4 + 12 + 8);
  GRAPHICS::PlotCurveFit(graph, 1, -2, 5, {1, 0, 0, 2, 0.5f}, 4.0f, lower, 2, false, 0.0f);
  EXPECT_FLOAT_EQ(graph.model.series[1].points[1].y, 1 + 2 * 2);
}

TEST_F(CurveGraphs, DataSetKeepsUsablePointsInOrderAndClearsWithoutAny) {
  CRawDataSet set;
  set.ResetNumYGroups(1);
  set.AddXYData(1, 10, 1, 0);
  set.AddXYData(2, static_cast<float>(COMMON::GetSpecialValue(3)), 1, 0);
  set.AddXYData(3, 30, 1, 0);
  GRAPHICS::PlotRawDataSet(graph, 0, &set, 1, false);
  const auto& pts = graph.model.series[0].points;
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_FLOAT_EQ(pts[0].x, 1);
  EXPECT_FLOAT_EQ(pts[1].x, 3);
  EXPECT_FLOAT_EQ(pts[1].y, 30);
  EXPECT_TRUE(pts[2].notDrawn);

  CRawDataSet empty;
  GRAPHICS::PlotRawDataSet(graph, 0, &empty, 1, false);
  EXPECT_TRUE(graph.model.series.empty());
  GRAPHICS::PlotRawDataSet(graph, 0, &set, 1, true);
  EXPECT_EQ(graph.model.overlayCurve.points.size(), 3u);
  GRAPHICS::PlotRawDataSet(graph, 0, nullptr, 1, false);
  EXPECT_TRUE(graph.model.overlayCurve.points.empty());
}

TEST_F(CurveGraphs, PointMarksAreDrawnAsBoxesOverTheCurve) {
  float lower = 0;
  GRAPHICS::PlotCurveFit(graph, 0, 1, 1, {2.0f}, 10.0f, lower, 5, false, 0.0f);
  GRAPHICS::SetGraphPointMarks(graph, 2, {0, 1, 5}, {0, 2, 7}, 4);
  ASSERT_EQ(graph.model.marks.points.size(), 4u);
  EXPECT_FALSE(graph.model.marks.points[1].notDrawn);
  EXPECT_TRUE(graph.model.marks.points[2].notDrawn);
  graph.move(0, 0, 6000, 4000);
  graph.drawGraph();
  // The frame of the plot plus one box per drawn mark; the mark at y = 7 widens the Y range.
  EXPECT_EQ(graph.picture().count(ui::DrawOp::Box), 3u);
  EXPECT_GE(graph.model.yRange().second, 7.0);
}
