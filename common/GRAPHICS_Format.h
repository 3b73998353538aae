#pragma once
// GRAPHICS: graph preferences shared by the graph windows, and the curve labels of the Graph
// Results graph.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The graph preferences record.
struct GraphFormatData {
  std::int16_t BackgroundColor = 15;  // palette index of the graph background ("BackgroundColor")
  std::int16_t Palette = 5;
  // Thickness and colour index of graph lines 1..50 (slot 0 unused); lines 1..10 are stored.
  std::array<std::int16_t, 51> LineThickness{};
  std::array<std::int16_t, 51> LineColor{};
};

namespace GRAPHICS {

extern GraphFormatData GraphFormat;

// The label text of each curve of the Graph Results graph, 1-based (slot 0 unused).
extern std::vector<std::string> GraphSeriesList;

}  // namespace GRAPHICS
