// Graph files: the data text of a graph, and text data imported as further curves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/COMMON.h"
#include "files/DIALOG_GraphFiles.h"
#include "output/GRAPHICS.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/ProjectFixture.h"

namespace fs = std::filesystem;

namespace {

// A graph of curves whose point k is (k + 1, 10 * curve + k + 1), curves counted from 1.
ui::GraphModel GraphOf(int curves, int samples) {
  ui::GraphModel graph;
  for (int c = 1; c <= curves; ++c) {
    ui::GraphSeries s;
    for (int k = 1; k <= samples; ++k) s.points.push_back({static_cast<double>(k), 10.0 * c + k, false});
    graph.series.push_back(s);
  }
  return graph;
}

class GraphFiles : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "graphs";
    fs::create_directories(folder_);
    GRAPHICS::GraphSeriesList.assign(1, std::string());
  }
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return folder_ / name;
  }
  fs::path folder_;
};

TEST_F(GraphFiles, DataTextHasOneLinePerSampleWithEveryCurvesPair) {
  ui::GraphModel graph = GraphOf(2, 3);
  graph.series[1].points[2].y = -0.125;
  EXPECT_EQ(DIALOG::GraphDataText(graph), "1, 11, 1, 21\r\n2, 12, 2, 22\r\n3, 13, 3, -0.125\r\n");
  // Written and imported again, the data come back as new curves.
  ui::GraphModel copy;
  ASSERT_TRUE(DIALOG::ImportGraphDataFile(Write("saved.txt", DIALOG::GraphDataText(graph)).string(), copy));
  ASSERT_EQ(copy.series.size(), 2u);
  EXPECT_DOUBLE_EQ(copy.series[1].points[2].y, -0.125);
  EXPECT_EQ(copy.series[0].legend, "Import Set 1");
}

TEST_F(GraphFiles, LongerFileEnlargesTheGraphShorterFileLeavesSamplesUndrawn) {
  // Five lines into three samples: five samples; the old curve repeats its third sample.
  ui::GraphModel graph = GraphOf(1, 3);
  ASSERT_TRUE(DIALOG::ImportGraphDataFile(
      Write("five.txt", "0,1\n1, 2\n2 ,3\n3,4\n4,5\n").string(), graph));
  ASSERT_EQ(graph.series.size(), 2u);
  ASSERT_EQ(graph.series[0].points.size(), 5u);
  for (int k : {3, 4}) {
    EXPECT_DOUBLE_EQ(graph.series[0].points[k].x, 3.0);
    EXPECT_DOUBLE_EQ(graph.series[0].points[k].y, 13.0);
  }
  EXPECT_DOUBLE_EQ(graph.series[1].points[4].y, 5.0);
  EXPECT_EQ(GRAPHICS::GraphSeriesList, (std::vector<std::string>{"", "", "Import Set 1"}));

  // Two lines of two curves (a pair continues on the next line) into four samples.
  graph = GraphOf(1, 4);
  GRAPHICS::GraphSeriesList.assign(2, std::string());
  ASSERT_TRUE(DIALOG::ImportGraphDataFile(Write("two.txt", "0, 1, 10\r\n20, 2, 3, 30, 40\r\n").string(), graph));
  ASSERT_EQ(graph.series.size(), 3u);
  const ui::GraphSeries& second = graph.series[2];
  ASSERT_EQ(second.points.size(), 4u);
  EXPECT_DOUBLE_EQ(second.points[0].x, 10.0);
  EXPECT_DOUBLE_EQ(second.points[0].y, 20.0);
  EXPECT_DOUBLE_EQ(second.points[1].x, 30.0);
  EXPECT_DOUBLE_EQ(second.points[1].y, 40.0);
  const bool expectedUndrawn[] = {false, false, true, true};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(second.points[static_cast<std::size_t>(k)].notDrawn, expectedUndrawn[k]) << k;
  EXPECT_EQ(second.legend, "Import Set 2");
}

TEST_F(GraphFiles, UnreadableFileLeavesTheGraphAsItWas) {
  for (const char* text : {"1, 2\n3, x\n", "1, 2\n3\n", "12\n13\n", ""}) {
    ui::GraphModel graph = GraphOf(2, 3);
    EXPECT_FALSE(DIALOG::ImportGraphDataFile(Write("bad.txt", text).string(), graph)) << text;
    EXPECT_EQ(graph.series.size(), 2u);
    EXPECT_EQ(graph.series[0].points.size(), 3u);
  }
  // Through the command: the warning, and the graph unchanged.
  ui::test::Harness h;
  ui::Form form(h, "GraphHost");
  ui::Graph graph(form, "GRF_Graph");
  graph.model = GraphOf(1, 2);
  h.onFileDialog(ui::FileDialogKind::Open).returns((folder_ / "missing.txt").string());
  testsupport::g_messages.clear();
  COMMON::SetMessageBoxHandler(testsupport::Record);
  COMMON::SetBeepHandler(testsupport::Silent);
  DIALOG::ImportGraphData(graph);
  h.verifyAllConsumed();
  EXPECT_EQ(testsupport::g_messages, std::vector<std::string>{"Could not open graph data file."});
  EXPECT_EQ(graph.model.series.size(), 1u);
}

}  // namespace
