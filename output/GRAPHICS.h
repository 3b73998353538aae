#pragma once
// GRAPHICS: graph preferences shared by the graph windows.
#include <array>
#include <cstdint>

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

}  // namespace GRAPHICS

// ---- clearing results ----
namespace GRAPHICS {

// Asks before results are cleared (when results are shown or force is set, and the general
// preference "ConfirmClear" is on). True when the user cancelled: the action must not go on.
bool ConfirmClearResults(bool force);
// Clears the current scenario's results: mode 0 ordinary, -1 at the start of a run (a positive
// mode keeps the junction states); the archive too with clearArchive; asks first with ask.
void ClearScenarioResults(std::int16_t mode, bool clearArchive, bool ask, bool& cancelled, bool redraw);
// Empties the result windows.
void ResetOutputDisplays();

}  // namespace GRAPHICS

// ---- graph curve labels ----
#include <string>
#include <vector>
namespace GRAPHICS {

// The label text of each curve of the Graph Results graph, 1-based (slot 0 unused).
extern std::vector<std::string> GraphSeriesList;

}  // namespace GRAPHICS
