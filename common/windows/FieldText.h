#pragma once
// Readers of a window's text fields that every property window uses.
#include <string>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "platform/ui/Controls.h"

namespace FieldText {

// True when the box holds nothing but blanks.
inline bool IsBlank(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()).empty(); }
// The number typed in the box (regional rules; 0 when there is none).
inline float Number(const ui::TextBox& box) { return CommonNumbers::ParseSingleValue(box.text()); }
// Two texts equal without regard to case.
inline bool SameText(const std::string& a, const std::string& b) {
  return CommonStrings::ToUpper(a) == CommonStrings::ToUpper(b);
}

}  // namespace FieldText
