#pragma once
// GRAPHICS: graph preferences shared by the graph windows.
#include <cstdint>

// The graph preferences record.
struct GraphFormatData {
  std::int16_t BackgroundColor = 15;  // palette index of the graph background ("BackgroundColor")
};

namespace GRAPHICS {

extern GraphFormatData GraphFormat;

}  // namespace GRAPHICS
