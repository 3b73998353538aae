#pragma once
// Small readers of the pipe windows' fields shared by their source files.
#include <string>

#include "common/CommonNumbers.h"
#include "common/windows/FieldText.h"

namespace PipeFormFields {

using FieldText::IsBlank;
using FieldText::Number;
using FieldText::SameText;
// A stored single as the window shows it.
inline std::string NumberText(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace PipeFormFields
