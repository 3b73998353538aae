#pragma once
// Graph files of the Graph Results window: the graph as a picture, its data as text, and text
// data imported as further curves. A graph's data are curves by samples: every curve has one X
// and one Y value at each sample index.
#include <string>

namespace ui {
class Graph;
class GraphModel;
}  // namespace ui

namespace DIALOG {

// File menu commands on the graph they are given.
void SaveGraphAs(ui::Graph& graph);
void SaveGraphDataAs(ui::Graph& graph);
void ImportGraphData(ui::Graph& graph);

// The data text: one line per sample, "X, Y" of every curve joined by ", ", CR LF ended; numbers
// with "." as the decimal point whatever the region.
std::string GraphDataText(const ui::GraphModel& graph);
// Adds the curves of a data file ("Import Set 1", ...) to the graph. False when the file cannot be
// read as graph data; the graph is then as it was.
bool ImportGraphDataFile(const std::string& path, ui::GraphModel& graph);

}  // namespace DIALOG
