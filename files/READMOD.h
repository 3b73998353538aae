#pragma once
// READMOD: readers of keyword files (sections of "name= value" lines under "[HEADING]" lines).
#include <cstdint>
#include <iosfwd>
#include <string>

namespace READMOD {

// Positions the file after the line that holds the heading (a trimmed line, compared without
// regard to case), searching from the current line and then once from the start. status: 0
// found, 1 not found, 2 error, 3 empty heading.
void FindSectionHeading(std::istream& file, const std::string& heading, std::int16_t& status);

// Finds the heading and loads the following lines that hold "=" after their first character,
// up to the next line beginning with "[" or the end of the file, into the shared name/value
// table (names trimmed and upper-cased, values trimmed). Returns the number of such lines, 0
// when the heading is missing. The file is left at the line that ended the section.
std::int32_t LoadSection(std::istream& file, const std::string& heading);

// Looks the name up (upper-cased, exactly) among the names of the section loaded last, starting
// after position and continuing once from the first pair. Found: position is the pair's 1-based
// index and value its value. Otherwise position is 0 and message becomes "Can't find variable
// name " followed by the name.
void GetSectionValue(const std::string& name, std::int32_t& position, std::string& value,
                     std::string& message);

}  // namespace READMOD
