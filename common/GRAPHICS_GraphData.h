#pragma once
// GRAPHICS: the numbers behind a graph, as text and on the clipboard.
#include <functional>
#include <string>

#include "platform/ui/Values.h"

namespace ui {
class Graph;
class PrintDocument;
}  // namespace ui

namespace GRAPHICS {

// The numbers behind a graph as text, one row per point: X and Y of the first curve, then the Y
// of each further curve (with its own X before it unless every curve shares the first one's X).
// The overlay counts as a further curve when any of its X values is not zero.
std::string GraphDataText(const ui::Graph& graph);
// GraphDataText on the clipboard.
void CopyGraphDataToClipboard(ui::Graph& graph);
// The graph's picture, as the control draws it at its size, on the clipboard.
void CopyGraphToClipboard(ui::Graph& graph);

// Where a graph goes on a printed page: centred at the top margin in its size on screen; a graph
// wider (or taller) than the page less the left (top) margin on both sides is stretched to that.
ui::Rect GraphPageRect(const ui::PrintDocument& page, ui::Twips width, ui::Twips height);
// Prints a window's graph on one page straight to the printer. The print engine installs the
// routine that uses its printer, paper and margins; until then the page has the default paper.
void PrintGraph(ui::Graph& graph);
void SetGraphPrinter(std::function<void(const ui::Graph&)> printer);

}  // namespace GRAPHICS
