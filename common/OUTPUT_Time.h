#pragma once
// OUTPUT: reading the times of the output tables back as numbers.
#include <cstdint>
#include <string>

namespace OUTPUT {

// A time text in an elapsed-time format (code 1 to 3) or a plain number, in timeUnits.
float ParseTimeText(std::int16_t formatCode, const std::string& timeText, const std::string& timeUnits);

}  // namespace OUTPUT
