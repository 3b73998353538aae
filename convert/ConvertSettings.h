#pragma once
// Conversion of an older settings file (recognised by its "[Highlight]" section) into the
// settings file of the target: copied line by line, two sections dropped, the preference
// sections and the database connections rewritten in the target's layout.
#include <cstdint>

namespace cvt::ConvertSettings {

// Reads the run's open input and writes its open output for the run's target.
void ConvertINIFile();
// Finds "[Database Connections]" in the open input and writes the converted section; 0 done,
// -1 failed (what was written stays).
std::int16_t ConvertDatabaseConnections();

}  // namespace cvt::ConvertSettings
