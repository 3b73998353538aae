#pragma once
// GRAPHICS: the numbers behind a graph, as text and on the clipboard.
#include <string>

namespace ui {
class Graph;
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

}  // namespace GRAPHICS
