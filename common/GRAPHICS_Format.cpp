/*
 * Holds the one shared graph preferences record, starting with its header defaults.
 */
#include "common/GRAPHICS_Format.h"

namespace GRAPHICS {

GraphFormatData GraphFormat;

}  // namespace GRAPHICS
