#pragma once
// NumberText: the plain number-to-text conversion used by record writers: the shortest text
// (at most seven significant digits for a single, fifteen for a double) that reads back as the
// same value, with "." as decimal character; exponent form ("-9E+29", "1.5E-05") below 1E-4 and
// from 1E+7 (single) or 1E+15 (double) on in magnitude.
#include <string>

namespace NumberText {

std::string SingleToText(float value);
std::string DoubleToText(double value);

}  // namespace NumberText
