// The graph control's customisation dialog and the pictures the program draws itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/GraphCustomizeForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Sketch.h"

namespace {

using ui::test::Harness;
using ui::test::User;

// Runs the graph's customisation dialog through a scripted user and checks what reaches the
// graph's model and picture; a separate test draws a small sketch and reads it back as SVG. The
// fixture fills a graph with two curves. A test then registers a modal handler and calls
// CustomizeGraph, which runs that handler on the open dialog. OK puts the choices into the model
// and redraws, while Cancel leaves the model alone.
class GraphHostForm : public ui::Form {
 public:
  explicit GraphHostForm(ui::Backend& b) : Form(b, "GraphHostForm", "Graph") {}
  ui::Graph GRA_Curve{*this, "GRA_Curve"};
};

struct GraphCustomizeTest : ::testing::Test {
  Harness h;
  GraphHostForm host{h};
  void SetUp() override {
    GRA().move(0, 0, 6000, 4000);
    GRA().model.title = "Pump";
    GRA().model.series.push_back({{{0, 1}, {1, 2}, {2, 3}}, "Head", 1, 1});
    // The empty name makes the dialog list this curve by position, as "Curve 2"; its colour index
    // 2 is shown there as "Green".
    GRA().model.series.push_back({{{0, 5}, {1, 4}, {2, 3}}, "", 2, 1});
    GRA().drawGraph();
  }
  ui::Graph& GRA() { return host.GRA_Curve; }
};

TEST_F(GraphCustomizeTest, OkAppliesTitlesScaleAndLinesAndRedraws) {
  // The handler has to be registered before CustomizeGraph is called below, since the script runs
  // inside that call.
  h.onModal<ui::GraphCustomizeForm>([](ui::GraphCustomizeForm& f, User& u) {
    EXPECT_EQ(f.TXT_Title.text(), "Pump");
    ASSERT_EQ(f.CMB_Series.listCount(), 2);
    EXPECT_EQ(f.CMB_Series.list(0), "Head");
    EXPECT_EQ(f.CMB_Series.list(1), "Curve 2");
    EXPECT_FALSE(f.TXT_YMin.effectivelyEnabled());  // automatic scale at first
    u.type(f.TXT_Title, "Pump 7");
    u.type(f.TXT_LeftTitle, "Head (feet)");
    // Turning the automatic scale off comes first, as the limit boxes start disabled.
    u.click(f.CHK_YAutomatic);
    u.type(f.TXT_YMin, "0");
    u.type(f.TXT_YMax, "10");
    // Each curve keeps what was chosen for it when another one is shown.
    u.select(f.CMB_Color, "Red");
    u.select(f.CMB_Thickness, "3");
    // Moving to index 1 must keep Red and 3 for the first curve and load the second curve's own
    // colour, so the box goes from Red to Green.
    u.select(f.CMB_Series, 1);
    EXPECT_EQ(f.CMB_Color.text(), "Green");
    u.select(f.CMB_Thickness, "2");
    u.click(f.BTN_OK);
  });
  EXPECT_TRUE(ui::CustomizeGraph(h, GRA(), &host));
  const ui::GraphModel& m = GRA().model;
  EXPECT_EQ(m.title, "Pump 7");
  EXPECT_EQ(m.leftTitle, "Head (feet)");
  EXPECT_FALSE(m.yAutomatic);
  // The typed limits win over the data, whose y values run from 1 to 5.
  EXPECT_EQ(m.yRange(), (std::pair<double, double>{0, 10}));
  EXPECT_EQ(m.series[0].colorIndex, 12);
  EXPECT_EQ(m.series[0].thickness, 3);
  EXPECT_EQ(m.series[1].colorIndex, 2);
  EXPECT_EQ(m.series[1].thickness, 2);
  // The graph was drawn again with the new title.
  const auto texts = GRA().picture().texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Pump 7"), texts.end());
  h.verifyAllConsumed();
}

TEST_F(GraphCustomizeTest, BadScaleIsRefusedAndCancelChangesNothing) {
  h.onModal<ui::GraphCustomizeForm>([&](ui::GraphCustomizeForm& f, User& u) {
    u.click(f.CHK_YAutomatic);
    u.type(f.TXT_YMin, "5");
    // Equal limits are refused too: 5 is not greater than 5.
    u.type(f.TXT_YMax, "5");
    h.expectMessage("The maximum must be greater than the minimum.", ui::MsgOK);
    u.click(f.BTN_OK);
    u.type(f.TXT_YMax, "high");
    h.expectMessage("Only real numbers are allowed for the scale.", ui::MsgOK);
    u.click(f.BTN_OK);
    // Back to automatic: the leftover "high" no longer matters, so the next message is about the
    // divisions.
    u.click(f.CHK_YAutomatic);
    u.type(f.TXT_YTicks, "0");
    h.expectMessage("The number of divisions must be a whole number from 1 to 50.", ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    u.type(f.TXT_Title, "Changed");
    u.click(f.BTN_Cancel);
  });
  EXPECT_FALSE(ui::CustomizeGraph(h, GRA(), &host));
  EXPECT_EQ(GRA().model.title, "Pump");
  EXPECT_TRUE(GRA().model.yAutomatic);
  h.verifyAllConsumed();
}

// A drawn picture placed on a canvas keeps its name; written as SVG it nests its own drawing.
TEST(DrawnPicture, RegistersItsDrawingAndNestsInSvg) {
  ui::Sketch s(240, 240);
  s.box(0, 0, 240, 240, ui::kBlack, ui::kRed);
  EXPECT_EQ(s.text(120, 30, "K", ui::Font{"Sans", 8.0f, true}, ui::kWhite, ui::TextCenter),
            ui::DrawingTextWidth(ui::Font{"Sans", 8.0f, true}, "K"));
  s.registerAs("test-k");
  const ui::PictureInfo* info = ui::PictureRegistry::instance().find("test-k");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->drawing, nullptr);
  EXPECT_EQ(info->drawing->size(), 2u);
  EXPECT_EQ(info->width, 240);
  ui::DisplayList page;
  ui::DrawOp op;
  op.kind = ui::DrawOp::Picture;
  op.text = "test-k";
  // Opposite corners, at 15 units to an SVG pixel: 300 / 15 = 20 for the position, (780 - 300) /
  // 15 = 32 for the size. The sketch's 240 units give a view box of 16, so it is shown at twice
  // its size.
  op.points = {{300, 300}, {780, 780}};
  page.add(op);
  const std::string svg = ui::ToSvg(page, ui::Rect{0, 0, 1500, 1500});
  EXPECT_NE(svg.find("<svg x=\"20.00\" y=\"20.00\" width=\"32.00\" height=\"32.00\" viewBox=\"0 0 16.00 16.00\""),
            std::string::npos);
  EXPECT_NE(svg.find(">K</text>"), std::string::npos);
  EXPECT_EQ(svg.find("href=\"test-k\""), std::string::npos);
}

}  // namespace
