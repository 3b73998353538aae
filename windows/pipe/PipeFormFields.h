#pragma once
// Small readers of the pipe windows' fields shared by their source files.
#include <string>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "platform/ui/Controls.h"

namespace PipeFormFields {

// True when the box holds nothing but blanks.
inline bool IsBlank(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()).empty(); }
// The box read as a number (0 when it holds none).
inline float BoxValue(const ui::TextBox& box) { return CommonNumbers::ParseSingleValue(box.text()); }
// Two texts equal without regard to case.
inline bool SameText(const std::string& a, const std::string& b) {
  return CommonStrings::ToUpper(a) == CommonStrings::ToUpper(b);
}
// A stored single as the window shows it.
inline std::string NumberText(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace PipeFormFields
