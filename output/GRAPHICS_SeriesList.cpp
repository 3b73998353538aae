/*
 * Defines the graph series list, which starts with one empty string.
 */
#include "output/GRAPHICS.h"

namespace GRAPHICS {

std::vector<std::string> GraphSeriesList{std::string()};

}  // namespace GRAPHICS
