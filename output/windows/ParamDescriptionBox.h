#pragma once
// The parameter description box of the Output Control and Visual Report Control windows: three
// captions in the box's colour, each followed by its value in blue; a description wider than the
// box goes on to a second line. The abbreviation is shown without the "=" it ends with on the report.
#include <string>

#include "platform/ui/Drawing.h"

namespace ParamDescriptionBox {

void Print(ui::PictureBox& box, const std::string& header, const std::string& vrText,
           const std::string& description);

}  // namespace ParamDescriptionBox
