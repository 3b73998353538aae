#pragma once
// READMOD: the delimited fields of data and record lines (model, database and preference files).
#include <cstdint>
#include <string>
#include <vector>

#include "common/SharedText.h"

namespace READMOD {

// Reads comma-separated fields of data into array (its last index the upper bound) from
// firstIndex on. count <= 0 reads up to the upper bound; a negative count stops without error
// at the first missing or empty field and returns the number read. A positive count that runs
// out of fields sets status 1 and the message "Not enough data for " + its former text.
void ParseFieldArray(const std::string& data, int firstIndex, int& count,
                     std::vector<std::string>& array, int& status, std::string& message);

// Reads the field that starts at the 1-based position (0 counts as 1) of a delimited line
// (delimiter by code as in CommonStrings::GetDelimiterText, 0 the comma) and moves position past its delimiter
// (length + 1 after the last field). Status 0 read (a field of blanks too, which the trim flag
// makes an empty text), -1 empty field (the delimiter stands at the position), 1 position outside
// the line (nothing changed), 2 a long field that holds no whole number (value unchanged).
void ReadNextTextField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::string& field, int& status, bool trim);
// The same into a shared text field.
inline void ReadNextTextField(const std::string& line, std::int32_t& position, int delimiterCode,
                              SharedText& field, int& status, bool trim) {
  std::string text = field;
  ReadNextTextField(line, position, delimiterCode, text, status, trim);
  field = text;
}
// The number readers take what a field holds as the number parsers do: a field that is not a
// clean number gives its leading number ("12 ft" gives 12), a field without one, a field of
// blanks or a number beyond the target's range gives 0, all with status 0; an integer is
// rounded to the nearest whole number, halves to the even neighbour (1.5 gives 2). An empty
// field leaves the value as it was; so does a position outside the line, except that the
// integer reader then gives 0 (status 1).
void ReadNextIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status);
void ReadNextSingleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         float& value, int& status);

// The checked number readers, for records whose numbers go straight into the model, where a
// field read as 0 would be a wrong value used without a word: as the readers above, except that
// a field of blanks counts as empty (status -1) and a field that holds no number ("abc") or one
// beyond the target's range is refused (status 2); both leave the value as it was, and the
// position moves past the field.
void ReadCheckedIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                             std::int16_t& value, int& status);
void ReadCheckedSingleField(const std::string& line, std::int32_t& position, int delimiterCode, float& value,
                            int& status);
void ReadCheckedDoubleField(const std::string& line, std::int32_t& position, int delimiterCode, double& value,
                            int& status);

// A size or place of an object (a length, diameter or elevation) as a single. Status as for
// ReadCheckedSingleField; a field that holds no number (status 2), a number beyond the range of a
// single (status 2) or, with notNegative, one below 0 gives false
// with `why` saying so ("\"nan\" is not a number", "\"1e999\" is out of range", "\"-2\" is
// negative") and leaves the value. An empty field or one beyond the end of the line gives true
// and leaves the value too.
bool ReadNextMeasureField(const std::string& line, std::int32_t& position, int delimiterCode, float& value,
                          bool notNegative, int& status, std::string& why);

// Field 1 of a comma-delimited record as a single (a file number, by the checked reader: a value
// that holds no number is refused) and field 2 as trimmed text.
// Both read: label becomes empty. Otherwise value and units keep what could not be read and
// label becomes "Can't determine value and units for " followed by its former text.
void ReadValueAndUnits(const std::string& record, float& value, std::string& units,
                       std::string& label);

void ReadNextDoubleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         double& value, int& status);
// A flag field: -1 for a number other than 0 or a text that is no piece of "FALSE", else 0.
void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status);
// A flag field held as bool (see above).
void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          bool& value, int& status);

// The field protocol of ReadNextTextField for a 32-bit integer: a field that is no whole number
// ("abc", "12 ft", a field of blanks) gives status 2 with the value unchanged and the position
// past the field.
void ReadNextLongField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::int32_t& value, int& status);

// Reads n - 1 fields from position and returns the new position (also left in position), so
// that the next read returns field n counted from where it started.
std::int32_t SkipFields(const std::string& line, int delimiterCode, std::int32_t n, int& status,
                        std::int32_t& position);

}  // namespace READMOD
