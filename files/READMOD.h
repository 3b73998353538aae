#pragma once
// READMOD: reading of keyword files (settings, language, preference, model and database files):
// sections of "name = value" lines under "[HEADING]" lines, and delimited fields of data lines.
#include <cstdint>
#include <string>
#include <vector>

#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"

// ---- the section table in memory, record lines and array parsers ----------------------------
namespace READMOD {

// Copies the table's pairs 1..n into names and values (1-based; enlarged when too small).
void CopySectionEntries(std::vector<std::string>& names, std::vector<std::string>& values);
// Builds the table from pairs 1..count of the arrays (names upper-cased, values as given), so a
// section reader can run on lines kept in memory.
void LoadSectionEntries(std::int32_t count, const std::vector<std::string>& names,
                        const std::vector<std::string>& values);
void ClearSectionTable();
// The number of pairs in the table.
std::int16_t ReadFirstFieldInteger();

// ReadNamedInteger for a 32-bit value.
void ReadNamedLong(KeywordFile& file, const std::string& name, std::int32_t& value, int& status);
// The next line trimmed; "*$*EOF" at the end of the file, "*$*[" for a line beginning with "[".
std::string ReadSectionLine(KeywordFile& file);
// The trimmed text after the first "=" of a line; "" when it has none.
std::string GetLineValue(const std::string& line);
// The number of the field that holds character n: 1 plus the delimiters among the first n - 1
// characters (n first cut to the text's length).
std::int32_t FieldNumberAtPosition(const std::string& text, std::int32_t n, char delimiter);
// Fields 1 and 2 of a comma record as singles, by the checked reader: a location that is not two
// numbers ("a,b") is refused. Both read: label emptied; else label becomes
// "Can't determine x and y values for " followed by its former text.
void ReadXYValues(const std::string& record, float& x, float& y, std::string& label);

// Array parsers with the count protocol of ParseFieldArray: a positive count demands that many
// fields, 0 demands fields up to the array's upper bound, a negative count takes what the text
// holds and returns the number read. A missing field sets status 1 and the label to "Not enough
// data for " + label; a field that does not convert sets status 1 and "Parsing " + label.
void ParseLongArray(const std::string& data, int firstIndex, int& count,
                    std::vector<std::int32_t>& array, int& status, std::string& label);
// Reals go through the number parser: a field gives its leading number ("12 ft" gives 12) or 0,
// and only a number beyond the range of a single does not convert.
void ParseSingleArray(const std::string& data, int firstIndex, int& count,
                      std::vector<float>& array, int& status, std::string& label);
// 16-bit integers; with allowEmpty an empty field leaves its element unchanged.
void ParseTextArray(const std::string& data, int firstIndex, int& count,
                    std::vector<std::int16_t>& array, int& status, std::string& label,
                    bool allowEmpty = false);

}  // namespace READMOD
