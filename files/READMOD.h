#pragma once
// READMOD: reading of keyword files: sections of "name = value" lines and delimited fields.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace READMOD {

// The name and value pairs of the section loaded last, 1-based (slot 0 unused): names trimmed
// and upper-cased, values trimmed.
extern std::vector<std::string> SectionNames;
extern std::vector<std::string> SectionValues;

// Positions the file after the line holding the heading (trimmed, compared without regard to
// case), searching from the current line and then once from the start.
// Status: 0 found, 1 not found, 2 error, 3 empty heading.
int FindSectionHeading(std::istream& file, const std::string& heading);

// Finds the heading and loads the following lines holding "=" after their first character, up
// to the next line beginning with "[" or the end of the file. Returns the number of pairs
// loaded, 0 when the heading is missing.
int LoadSection(std::istream& file, const std::string& heading);

// Looks a name up (upper-cased, exact) among the loaded pairs, starting after position and
// continuing once from the first pair. Found: position is the pair's 1-based index and value
// its text. Not found: position 0 and message "Can't find variable name " + name.
void GetSectionValue(const std::string& name, int& position, std::string& value,
                     std::string& message);

// Reads comma-separated fields of data into array (its last index the upper bound) from
// firstIndex on. count <= 0 reads up to the upper bound; a negative count stops without error
// at the first missing or empty field and returns the number read. A positive count that runs
// out of fields sets status 1 and the message "Not enough data for " + its former text.
void ParseFieldArray(const std::string& data, int firstIndex, int& count,
                     std::vector<std::string>& array, int& status, std::string& message);

// Reads the field that starts at the 1-based position of a delimited line (delimiter code 0 the
// comma, 1 the tab, 2 the blank) and moves position past its delimiter. Status 0 read, -1 empty
// field, 1 position outside the line (nothing changed), 2 error.
void ReadNextTextField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::string& field, int& status, bool trim);
void ReadNextIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status);
void ReadNextSingleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         float& value, int& status);

}  // namespace READMOD

// ---- further field readers (pipe records and archive lines) ----
namespace READMOD {
// The same protocol as the readers above: status 0 read, -1 empty field (value unchanged),
// 1 position outside the line (value unchanged), 2 not a number (value unchanged).
void ReadNextDoubleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         double& value, int& status);
void ReadNextLongField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::int32_t& value, int& status);
// A number is true when it is not 0; another text is true unless it contains "FALSE".
void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          bool& value, int& status);
}  // namespace READMOD
