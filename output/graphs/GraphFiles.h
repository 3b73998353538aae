#pragma once
// Graph files of the Graph Results window: the graph as a picture, its data as text (one line per
// sample, each curve's X and Y separated by commas) and the import of such text as further curves.
#include <string>

#include "platform/ui/Drawing.h"

namespace ui {
class Backend;
}  // namespace ui

namespace GRAPHS {

// The graph's data as the data file holds it: for every sample 1 .. the largest point count, each
// curve's X and Y value, all separated by ", " (a curve without that sample repeats its last).
std::string GraphDataFileText(const ui::GraphModel& graph);
// Adds the curves of a data file's text to the graph: "Import Set 1", "Import Set 2", ... False
// (graph unchanged) when the text holds no whole pair of numbers per curve on its first line or
// a field is not a number.
bool ImportGraphDataText(ui::GraphModel& graph, const std::string& text);

// File > Save Graph As, Save Graph Data As and Import Graph Data of the Graph Results window: each
// asks for the file and reports a failure in a message box. Import returns true when curves were
// added.
void SaveGraphAs(ui::Backend& backend, const ui::GraphModel& graph, const ui::Rect& area);
void SaveGraphDataAs(ui::Backend& backend, const ui::GraphModel& graph);
bool ImportGraphData(ui::Backend& backend, ui::GraphModel& graph);

}  // namespace GRAPHS
