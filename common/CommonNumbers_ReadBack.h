#pragma once
// What a number written into a file reads back as: FileNumberText(value) read by
// ParseSingleValue(text, true), and std::to_string(value) read by ParseIntegerValue, with
// ParseErrorPending() as that read leaves it. The values met last are remembered with the
// regional characters they were read under, so that a value passed down to many levels of a
// record is written and read once.
#include <cstdint>
#include <string>

namespace CommonNumbers {

float FileNumberReadBack(float value);
std::int16_t FileNumberReadBack(std::int16_t value);

// ParseIntegerValue(text, false), with ParseErrorPending() as it leaves it: the short texts read
// last are remembered with the regional characters they were read under, so that the counts and
// places of a record line read at every level it passes are read once.
std::int16_t RememberedIntegerValue(const std::string& text);

}  // namespace CommonNumbers
