// The quick graph window fed from an output table, and the numbers behind a graph copied as text.
#include <gtest/gtest.h>

#include "common/GRAPHICS_Format.h"
#include "model/COMPDATA.h"
#include "model/windows/QuickGraphForm.h"
#include "output/GRAPHICS.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

namespace {

using ui::test::Harness;
using ui::test::User;

class QuickGraph : public ::testing::Test {
 protected:
  void SetUp() override {
    savedOutput_ = COMPDATA::OutputControl;
    savedRun_ = COMPDATA::TransientControl;
    COMPDATA::OutputControl.TimeUnits = "seconds";
    COMPDATA::OutputControl.TimeFormatCode = 0;
  }
  void TearDown() override {
    COMPDATA::OutputControl = savedOutput_;
    COMPDATA::TransientControl = savedRun_;
    h.verifyAllConsumed();
  }
  Harness h;
  OutputControlData savedOutput_;
  TransientControlData savedRun_;
};

class TableHost : public ui::Form {
 public:
  explicit TableHost(ui::Backend& b) : Form(b, "OutputForm", "Output") {
    GRD_Table.setCols(3);
    GRD_Table.setRows(1);
    GRD_Table.setTextMatrix(0, 1, "Time");
    GRD_Table.setTextMatrix(0, 2, "Velocity, Avg\r\n(feet/sec)");
    for (const char* row : {"Pipe 5 (0)\t1.5", "Pipe 5 (2.5)\tN/A", "Pipe 5\t4", "Pipe 6 (1)\t9"})
      GRD_Table.addItem(std::string("\t") + row);
  }
  ui::FlexGrid GRD_Table{*this, "GRD_Table"};
};

TEST_F(QuickGraph, GridRowsBecomeTheCurveAgainstTime) {
  TableHost table(h);
  h.onModal<QuickGraphForm>([](QuickGraphForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Quick Graph");
    const ui::GraphModel& g = f.GRA_Curve.model;
    ASSERT_EQ(g.series.size(), 1u);
    ASSERT_EQ(g.series[0].points.size(), 3u);
    // A special value plots as 0, and so does a time without parentheses.
    EXPECT_EQ(g.series[0].points[0].x, 0.0);
    EXPECT_EQ(g.series[0].points[0].y, 1.5);
    EXPECT_EQ(g.series[0].points[1].x, 2.5);
    EXPECT_EQ(g.series[0].points[1].y, 0.0);
    EXPECT_EQ(g.series[0].points[2].x, 0.0);
    EXPECT_EQ(g.series[0].points[2].y, 4.0);
    EXPECT_EQ(g.series[0].thickness, 2);
    EXPECT_EQ(g.bottomTitle, "Time (seconds)");
    EXPECT_EQ(g.leftTitle, "Velocity\x15 Avg (feet/sec)");
    EXPECT_EQ(g.title, "Pipe 5");
    // The colours are those the graph preferences give the graph window.
    EXPECT_EQ(g.palette, GRAPHICS::GraphFormat.Palette);
    EXPECT_EQ(g.background, ui::GraphPaletteColor(GRAPHICS::GraphFormat.BackgroundColor, GRAPHICS::GraphFormat.Palette));
    u.click(f.BTN_Close);
  });
  QuickGraphForm f(h);
  f.load();
  f.ShowGridData(table.GRD_Table, 1, 3, 1, 2, "Pipe 5");
  // Rows out of order or outside the table show nothing.
  QuickGraphForm none(h);
  none.load();
  none.ShowGridData(table.GRD_Table, 3, 2, 1, 2, "");
  none.ShowGridData(table.GRD_Table, 1, 9, 1, 2, "");
  none.ShowGridData(table.GRD_Table, 1, 2, 1, 7, "");
  EXPECT_FALSE(none.visible());
  none.unload();
}

TEST_F(QuickGraph, TimeUnitsFollowTheOutputAndRunControl) {
  EXPECT_EQ(QuickGraphForm::GraphTimeUnits(), "seconds");
  COMPDATA::OutputControl.TimeFormatCode = 1;  // hh:mm:ss
  COMPDATA::TransientControl.TimeUnits = "hours";
  COMPDATA::TransientControl.TimeStepUnits = "hours";
  EXPECT_EQ(QuickGraphForm::GraphTimeUnits(), "hours");
  COMPDATA::TransientControl.TimeStepUnits = "seconds";
  COMPDATA::TransientControl.StartTime = 0;
  COMPDATA::TransientControl.StopTime = 2;
  COMPDATA::TransientControl.TimeStep = 30;
  EXPECT_EQ(QuickGraphForm::GraphTimeUnits(), "seconds");
  COMPDATA::TransientControl.StopTime = 3;
  EXPECT_EQ(QuickGraphForm::GraphTimeUnits(), "hours");
}

TEST_F(QuickGraph, GraphNumbersAreCopiedWithASharedOrOwnXColumn) {
  TableHost host(h);
  ui::Graph graph(host, "GRA_Curve");
  graph.model.series.push_back({{{0, 1}, {10, 2.5}}, "", 1, 1});
  graph.model.series.push_back({{{0, 7}, {10, 8}}, "", 2, 1});
  EXPECT_EQ(GRAPHICS::GraphDataText(graph), "0\t1\t7\r\n10\t2.5\t8");
  // An X that differs by more than the ratio 0.99999 gives the curve its own X column; an overlay
  // with any X not zero joins as a further curve.
  graph.model.series[1].points[1].x = 11;
  graph.model.overlayCurve.points = {{0, 3}, {5, 4}};
  EXPECT_EQ(GRAPHICS::GraphDataText(graph), "0\t1\t0\t7\t0\t3\r\n10\t2.5\t11\t8\t5\t4");
  graph.model.series[1].points[1].x = 10.00001;
  graph.model.overlayCurve.points.clear();
  EXPECT_EQ(GRAPHICS::GraphDataText(graph), "0\t1\t7\r\n10\t2.5\t8");
  GRAPHICS::CopyGraphDataToClipboard(graph);
  EXPECT_EQ(h.clipboardText(), "0\t1\t7\r\n10\t2.5\t8");
}

}  // namespace
