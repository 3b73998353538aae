#include "output/GRAPHICS.h"

namespace GRAPHICS {

GraphFormatData GraphFormat;

}  // namespace GRAPHICS
