/*
 * Starts the shared curve labels with slot 0 filled, so appending begins at 1.
 */
#include "common/GRAPHICS_Format.h"

namespace GRAPHICS {

std::vector<std::string> GraphSeriesList{std::string()};

}  // namespace GRAPHICS
