// The section table in memory, record helpers and the numeric array parsers.
#include <charconv>
#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "files/READMOD.h"

namespace READMOD {

// Slot 0 of the table is not an entry, so the number of entries is one less than the size. The
// copies keep the same 1-based numbering.
void CopySectionEntries(std::vector<std::string>& names, std::vector<std::string>& values) {
  const std::size_t count = SectionNames.empty() ? 0 : SectionNames.size() - 1;
  // A target that is too short is replaced by blank slots. One that is long enough keeps its size
  // and whatever stands beyond the last entry, so its size does not tell the number of entries.
  if (names.size() < count + 1) names.assign(count + 1, std::string());
  if (values.size() < count + 1) values.assign(count + 1, std::string());
  // The second bound covers a value list shorter than the name list.
  for (std::size_t i = 1; i <= count && i < SectionValues.size(); ++i) {
    names[i] = SectionNames[i];
    values[i] = SectionValues[i];
  }
}

// Replaces the whole table with entries 1 to count. Loading ends at the first index that either
// list lacks: a count of 5 with lists of 4 slots (0 to 3) loads 3 entries.
void LoadSectionEntries(std::int32_t count, const std::vector<std::string>& names,
                        const std::vector<std::string>& values) {
  EmptySectionTable();
  if (count < 0) count = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (k >= names.size() || k >= values.size()) break;
    AddSectionPair(names[k], values[k]);
  }
  // Slot 0 carries the number of entries as text, so it is written after the pairs are in. The
  // change notice comes last, when the table is complete.
  SectionNames[0] = std::to_string(SectionNames.size() - 1);
  SectionTableChanged();
}

void ClearSectionTable() { EmptySectionTable(); }

// Returns the number of entries in the table and reads no field. The number is capped before the
// cast, so 40000 entries give 32767 and not a negative number.
std::int16_t ReadFirstFieldInteger() {
  const std::size_t count = SectionNames.empty() ? 0 : SectionNames.size() - 1;
  return static_cast<std::int16_t>(count > 32767 ? 32767 : count);
}

// Status starts as 1 so that every early return reports failure with value unchanged. The line is
// read from the file even when its name turns out not to match. For the name "Count", the line "
// Count = 12 " gives 12.
void ReadNamedLong(KeywordFile& file, const std::string& name, std::int32_t& value, int& status) {
  status = 1;
  std::string line;
  if (!file.ReadLine(line)) return;
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  if (CommonStrings::TrimBlanks(line.substr(0, equals)) != name) return;
  const std::string text = CommonStrings::TrimBlanks(line.substr(equals + 1));
  std::int32_t number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up by the conversion, so "12.5", "12 ft" and "+12" are refused, as
  // is a number beyond 32 bits.
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return;
  value = number;
  status = 0;
}

// The end of the file and a section header come back as marker texts, which callers must test
// before using the line as data. Only a "[" in the first column counts as a header; with a blank
// before it the line is returned as ordinary trimmed text.
std::string ReadSectionLine(KeywordFile& file) {
  std::string line;
  if (!file.ReadLine(line)) return "*$*EOF";
  if (!line.empty() && line[0] == '[') return "*$*[";
  return CommonStrings::TrimBlanks(line);
}

// Splits at the first "=", so "a=b=c" gives "b=c". A line without "=" and a line with nothing
// after it both give the empty text.
std::string GetLineValue(const std::string& line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return std::string();
  return CommonStrings::TrimBlanks(line.substr(equals + 1));
}

// Counts the delimiters before the 1-based position n. In "a,b,c", n = 3 passes one comma and
// gives field 2, while n = 2, the comma itself, still belongs to field 1. Any n below 2 gives 1.
std::int32_t FieldNumberAtPosition(const std::string& text, std::int32_t n, char delimiter) {
  const std::int32_t length = static_cast<std::int32_t>(text.size());
  if (n > length) n = length;
  std::int32_t field = 1;
  for (std::int32_t i = 0; i < n - 1; ++i) {
    if (text[static_cast<std::size_t>(i)] == delimiter) ++field;
  }
  return field;
}

// On entry label names the item; on return it is empty or holds the error message. The values are
// read into first and second so that x and y change together or not at all.
void ReadXYValues(const std::string& record, float& x, float& y, std::string& label) {
  std::int32_t position = 1;
  int status = 0;
  float first = x;
  float second = y;
  // Each value takes its field's leading number (none reads as 0); a missing or empty one cannot be
  // read.
  ReadNextSingleField(record, position, 0, first, status);
  if (status == 0) ReadNextSingleField(record, position, 0, second, status);
  if (status == 0) {
    x = first;
    y = second;
    label.clear();
    return;
  }
  label = "Can't determine x and y values for " + label;
}

namespace {

// The shared loop of the array parsers: convert returns false when a field does not convert.
template <class T, class Convert>
void ParseArray(const std::string& data, int firstIndex, int& count, std::vector<T>& array,
                int& status, std::string& label, bool allowEmpty, Convert convert) {
  status = 0;
  const std::string itemLabel = label;
  // This is -1 for an empty array, so no index passes the range test below.
  const long upper = static_cast<long>(array.size()) - 1;
  // A positive count fixes the range: first index 1 and count 3 end at 3. Zero or a negative count
  // runs to the end of the array, and a negative one also asks for the count to be returned.
  const long last = count > 0 ? static_cast<long>(firstIndex) + count - 1 : upper;
  std::int32_t position = 1;
  long read = 0;
  std::string field;  // one buffer for every field
  for (long i = firstIndex; i <= last; ++i) {
    int fieldStatus = 0;
    ReadNextTextField(data, position, 0, field, fieldStatus, true);
    // A permitted empty field uses up its index but leaves the element as it was, and it is not
    // added to read.
    if (fieldStatus == -1 && allowEmpty) continue;
    if (fieldStatus != 0) {
      // With a negative count, running out of fields is the normal end: "5,6,7" read into a longer
      // array returns a count of 3. With a positive count the same event is an error.
      if (count < 0) {
        count = static_cast<int>(read);
        label.clear();
        return;
      }
      status = 1;
      label = "Not enough data for " + itemLabel;
      return;
    }
    // The bounds are tested first, so the element is not touched when its index lies outside the
    // array.
    if (i < 0 || i > upper || !convert(field, array[static_cast<std::size_t>(i)])) {
      status = 1;
      label = "Parsing " + itemLabel;
      return;
    }
    ++read;
  }
  if (count < 0) count = static_cast<int>(last);
  label.clear();
}

// Accepts a text that is a number from end to end and rounds halves away from zero: "2.5" gives 3,
// "-2.5" gives -3 and "1e3" gives 1000.
bool ToLong(const std::string& text, long long low, long long high, long long& out) {
  const std::string plain = CommonStrings::TrimBlanks(text);
  char* end = nullptr;
  const double number = std::strtod(plain.c_str(), &end);
  if (plain.empty() || end == nullptr || *end != '\0') return false;
  // The test is negated so that a NaN fails too, and it comes before the cast, which is undefined
  // for a double too large for the integer type.
  if (!(number >= static_cast<double>(low) - 0.5 && number < static_cast<double>(high) + 0.5)) return false;
  out = static_cast<long long>(number < 0 ? number - 0.5 : number + 0.5);
  // The lower bound lets an exact half through: with low = -32768, -32768.5 passes above, rounds
  // to -32769 and is refused here.
  return out >= low && out <= high;
}

}  // namespace

void ParseLongArray(const std::string& data, int firstIndex, int& count,
                    std::vector<std::int32_t>& array, int& status, std::string& label) {
  ParseArray(data, firstIndex, count, array, status, label, false,
             [](const std::string& field, std::int32_t& element) {
               long long value = 0;
               if (!ToLong(field, -2147483648LL, 2147483647LL, value)) return false;
               element = static_cast<std::int32_t>(value);
               return true;
             });
}

void ParseSingleArray(const std::string& data, int firstIndex, int& count,
                      std::vector<float>& array, int& status, std::string& label) {
  ParseArray(data, firstIndex, count, array, status, label, false,
             [](const std::string& field, float& element) {
               // A field is read by the number parser: "12 ft" gives 12 and a field without a
               // number 0; only a number beyond the range of a single fails.
               const float value = CommonNumbers::ParseSingleValue(field, true);
               if (CommonNumbers::ParseErrorPending()) return false;
               element = value;
               return true;
             });
}

// Fills 16-bit integers, not texts. Here the caller decides whether empty fields are skipped; the
// other two parsers treat them as missing data.
void ParseTextArray(const std::string& data, int firstIndex, int& count,
                    std::vector<std::int16_t>& array, int& status, std::string& label,
                    bool allowEmpty) {
  ParseArray(data, firstIndex, count, array, status, label, allowEmpty,
             [](const std::string& field, std::int16_t& element) {
               long long value = 0;
               if (!ToLong(field, -32768, 32767, value)) return false;
               element = static_cast<std::int16_t>(value);
               return true;
             });
}

}  // namespace READMOD
