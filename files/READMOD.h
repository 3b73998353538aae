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

// ---- field readers of record texts ---------------------------------------------------------
// Each reads the field at position (1-based; 0 counts as 1) up to the next delimiter of the
// code (1 blank, 2 tab, 3 "\", 4 two blanks, 5 "/", 6 ":", any other ","), moves position past
// the delimiter and sets status: 0 read, -1 empty field (the text reader returns ""), 1 position
// beyond the end (value unchanged; the integer reader sets 0), 2 error (text longer than 32767
// characters, or a long field that is no number).
namespace READMOD {

void ReadNextTextField(const std::string& record, std::int32_t& position, std::int16_t delimiter,
                       std::string& value, std::int16_t& status, bool trim = true);
void ReadNextIntegerField(const std::string& record, std::int32_t& position,
                          std::int16_t delimiter, std::int16_t& value, std::int16_t& status);
void ReadNextLongField(const std::string& record, std::int32_t& position, std::int16_t delimiter,
                       std::int32_t& value, std::int16_t& status);
void ReadNextSingleField(const std::string& record, std::int32_t& position,
                         std::int16_t delimiter, float& value, std::int16_t& status);
void ReadNextDoubleField(const std::string& record, std::int32_t& position,
                         std::int16_t delimiter, double& value, std::int16_t& status);

// Reads n - 1 fields from position and returns the new position (also left in position), so
// that the next read returns field n counted from where it started.
std::int32_t SkipFields(const std::string& record, std::int16_t delimiter, std::int32_t n,
                        std::int16_t& status, std::int32_t& position);

// Reads exactly the next line: when the trimmed text left of its first "=" equals name (case
// counts), value is the trimmed text right of it as an integer and status 0; any other line, a
// failed conversion or the end of the file gives status 1.
void ReadNamedInteger(std::istream& file, const std::string& name, std::int16_t& value,
                      std::int16_t& status);

// Reads one line, accepting CR LF and LF line ends; false at the end of the file.
bool ReadLine(std::istream& file, std::string& line);

}  // namespace READMOD
