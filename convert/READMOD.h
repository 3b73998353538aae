#pragma once
// Readers of the older products' keyword files: finding a section heading in the open input,
// loading a section's "name = value" lines into the section table, looking names up there, and
// splitting record texts into typed fields. Field readers report through a status: 0 read, -1
// the field was empty (the output keeps its value), 1 the position lies outside the text, 2 the
// text could not be converted.
#include <cstdint>
#include <string>
#include <vector>

#include "convert/CvtFile.h"

namespace cvt::READMOD {

constexpr std::int16_t kFieldRead = 0, kFieldEmpty = -1, kFieldPastEnd = 1, kFieldNotConvertible = 2;
// Delimiter codes of the field readers.
constexpr std::int16_t kDelimList = 0, kDelimBlank = 1, kDelimTab = 2;

// Status 0 found (the file stands on the line after the heading), 1 not found, 3 empty heading.
void FindSection(TextInput& file, const std::string& heading, std::int16_t& status);
// Loads the section into the section table; count = entries loaded (0 without the heading).
void ReadSectionLines(TextInput& file, const std::string& heading, std::int16_t& count);
void ClearSectionTable();
void SizeSectionTable(std::int32_t n);
// Number of entries of the section table.
std::int32_t SectionEntryCount();
// The value of the key (index: in the last hit, out this hit or 0 with a message).
void FindKeyValue(const std::string& key, std::int32_t& index, std::string& value, std::string& message);
// The count line of a list ("Number = n"): a line that is not one, or a count below 0, is a
// damaged file (RunError), never a list without entries.
std::int16_t ReadListCount(TextInput& file, const std::string& key);
void ReadKeyInteger(TextInput& file, const std::string& key, std::int16_t& value, std::int16_t& status);

// Positions are 1-based; 0 is taken as 1.
void ReadTextField(const std::string& text, std::int32_t& position, std::int16_t delimiter, std::string& field,
                   std::int16_t& status);
void ReadSingleField(const std::string& text, std::int32_t& position, std::int16_t delimiter, float& field,
                     std::int16_t& status);
void ReadIntegerField(const std::string& text, std::int32_t& position, std::int16_t delimiter, std::int16_t& field,
                      std::int16_t& status);
void ReadLongField(const std::string& text, std::int32_t& position, std::int16_t delimiter, std::int32_t& field,
                   std::int16_t& status);
void ReadDoubleField(const std::string& text, std::int32_t& position, std::int16_t delimiter, double& field,
                     std::int16_t& status);
void ReadBooleanField(const std::string& text, std::int32_t& position, std::int16_t delimiter, bool& field,
                      std::int16_t& status);

// Fills slots firstSlot.. of the list (grown as needed) from the separated text; count n in and
// out (n < 0: as many as the text holds, n becomes the last slot filled). The list may hold at
// most kMaxArrayFields slots.
constexpr std::int32_t kMaxArrayFields = 4096;
void ReadIntegerArrayFields(const std::string& text, std::int32_t firstSlot, std::int32_t& count,
                            std::vector<std::int16_t>& list, std::int16_t& status, std::string& message);
void ReadTextArrayFields(const std::string& text, std::int32_t firstSlot, std::int32_t& count,
                         std::vector<std::string>& list, std::int16_t& status, std::string& message);
void ReadValueAndUnitsF2(const std::string& text, float& value, std::string& units, std::string& message);

}  // namespace cvt::READMOD
