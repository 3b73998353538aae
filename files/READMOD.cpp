/*
 * Splits keyword files into lines, loads the "name = value" lines under a "[HEADING]" into a table
 * in memory, and cuts delimited data lines into typed fields. FindSectionHeading moves the file
 * past a heading, LoadSection fills the table from there, and GetSectionValue searches it. The
 * table is shared by its callers, so a section must be loaded before it is queried, and the next
 * load replaces it. The field readers use a 1-based position that they move forward, so repeated
 * calls walk along a line. Their status is 0 for a field read, 1 past the end, 2 for text that
 * does not convert and -1 for an empty field.
 */
#include "files/READMOD.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <exception>
#include <fstream>
#include <istream>
#include <iterator>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"

namespace READMOD {

// Pairs occupy 1 to n at equal indexes in both vectors, and element 0 is reserved; LoadSection
// puts the count there as text. Both keep at least that one element, so size() - 1 cannot wrap
// below zero.
std::vector<std::string> SectionNames(1);
std::vector<std::string> SectionValues(1);

namespace {

// The common form for comparing names and headings: " Pipe Color " and "PIPE COLOR" become the
// same key.
std::string Key(const std::string& text) {
  return CommonStrings::ToUpper(CommonStrings::TrimBlanks(text));
}

}  // namespace

// ---- KeywordFile ----------------------------------------------------------------------------------

void KeywordFile::SplitLines(const std::string& content) {
  // Appends to lines_ and offsets_, so callers clear them first. Offsets count bytes of the
  // original text, line ends included, with the total length as an extra last entry: "A\r\nB"
  // gives lines "A" and "B" and offsets 0, 3, 4. A final line end adds no empty line.
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    offsets_.push_back(start);
    start = end + 1;
  }
  offsets_.push_back(content.size());
}

bool KeywordFile::Open(const std::string& path) {
  Close();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  if (!Load(in)) return false;
  // Set after Load, because Load calls Close, which clears the path. When either step fails, the
  // object stays closed with no path.
  path_ = path;
  return true;
}

bool KeywordFile::Load(std::istream& in) {
  Close();
  std::string content;
  try {
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return false;  // a read error (a folder, a device) is an unreadable file, not a crash
  }
  if (in.bad()) return false;
  SplitLines(content);
  // Empty content still counts as open, with no lines, so callers can tell an empty file from an
  // unreadable one.
  open_ = true;
  return true;
}

void KeywordFile::LoadText(const std::string& content) {
  Close();
  SplitLines(content);
  open_ = true;
}

void KeywordFile::Close() {
  lines_.clear();
  offsets_.clear();
  next_ = 0;
  open_ = false;
  path_.clear();
}

bool KeywordFile::ReadLine(std::string& line) {
  // At the end the caller's line is left as it was, so the return value must be checked.
  if (!open_ || next_ >= lines_.size()) return false;
  line = lines_[next_++];
  return true;
}

std::size_t KeywordFile::LineOffset(std::size_t index) const {
  if (offsets_.empty()) return 0;
  // An index past the last line gives the length of the content, held in the extra last entry.
  return offsets_[std::min(index, offsets_.size() - 1)];
}

// ---- sections -----------------------------------------------------------------------------------

void FindSectionHeading(KeywordFile& file, const std::string& heading, int& status,
                        bool contains) {
  const std::string wanted = contains ? CommonStrings::ToUpper(heading) : Key(heading);
  // A blank heading is refused because it would match the first blank line or, with contains,
  // could match whatever line came first.
  if (CommonStrings::TrimBlanks(heading).empty()) {
    status = 3;
    return;
  }
  if (!file.IsOpen()) {
    status = 2;
    return;
  }
  const auto& lines = file.Lines();
  auto search = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const bool match = contains ? CommonStrings::ToUpper(lines[i]).find(wanted) != std::string::npos
                                  : Key(lines[i]) == wanted;
      if (match) {
        file.SetNextLine(i + 1);
        return true;
      }
    }
    return false;
  };
  const std::size_t current = std::min(file.NextLine(), lines.size());
  status = (search(current, lines.size()) || search(0, current)) ? 0 : 1;
}

int LoadSection(KeywordFile& file, const std::string& heading, bool contains) {
  // Emptied before the search, so a missing heading leaves an empty table and not the entries of
  // the section loaded before.
  SectionNames.assign(1, std::string());
  SectionValues.assign(1, std::string());
  int status = 0;
  FindSectionHeading(file, heading, status, contains);
  if (status != 0) return 0;
  const auto& lines = file.Lines();
  std::size_t i = file.NextLine();
  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // A bracket in the first column ends the section; one after leading blanks does not.
    if (!line.empty() && line[0] == '[') break;
    // The first equals sign divides the line, so "A=B=C" gives name "A" and value "B=C". Lines
    // without one, or starting with one, are skipped. Repeated names are kept as separate entries.
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    SectionNames.push_back(Key(line.substr(0, eq)));
    SectionValues.push_back(CommonStrings::TrimBlanks(line.substr(eq + 1)));
  }
  file.SetNextLine(i);
  SectionNames[0] = std::to_string(SectionNames.size() - 1);
  return static_cast<int>(SectionNames.size()) - 1;
}

void GetSectionValue(const std::string& name, int& position, std::string& value,
                     std::string& message) {
  const std::string wanted = CommonStrings::ToUpper(name);
  const int count = static_cast<int>(SectionNames.size()) - 1;
  // The search starts just after the entry found last and wraps: with 5 entries and position 3, it
  // tries 4, 5, 1, 2, 3. Reading keys in file order is therefore quick, and passing position back
  // reaches a repeated name's next entry. On failure value is untouched and position becomes 0.
  const int start = (position >= 0 && position < count) ? position : 0;
  for (int k = 0; k < count; ++k) {
    const int i = (start + k) % count + 1;
    if (SectionNames[static_cast<std::size_t>(i)] == wanted) {
      position = i;
      value = SectionValues[static_cast<std::size_t>(i)];
      return;
    }
  }
  position = 0;
  message = "Can't find variable name " + name;
}

// ---- fields ----------------------------------------------------------------------------------------

void ParseFieldArray(const std::string& data, int firstIndex, int& count,
                     std::vector<std::string>& array, int& status, std::string& message) {
  status = 0;
  const int upper = static_cast<int>(array.size()) - 1;
  // A zero or negative count aims at the elements from firstIndex to the array's end: 3 for an
  // array of 4 starting at 1.
  const int wanted = count > 0 ? count : upper - firstIndex + 1;
  std::int32_t position = 1;
  int read = 0;
  for (int i = firstIndex; read < wanted && i <= upper; ++i) {
    std::string field;
    int fieldStatus = 0;
    ReadNextTextField(data, position, 0, field, fieldStatus, false);
    // Empty fields land here too. For "a,,c", a positive count of 3 fails, a negative count stops
    // after "a" and returns 1, and count 0 stores the empty field and goes on.
    if (fieldStatus != 0) {
      if (count < 0) break;
      if (count > 0) {
        status = 1;
        message = "Not enough data for " + message;
        return;
      }
      if (fieldStatus == 1) break;  // count 0: stop at the end of the data
    }
    array[static_cast<std::size_t>(i)] = field;
    ++read;
  }
  if (count < 0) {
    count = read;
    message.clear();
  }
}

void ReadNextTextField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::string& field, int& status, bool trim) {
  const std::int32_t length = static_cast<std::int32_t>(line.size());
  // Position 0 is taken as 1. From "AB,C", position 1 gives "AB" and moves to 4, then "C" and 5,
  // and the next call returns status 1 with field and position unchanged. A delimiter at the very
  // end therefore adds no empty field.
  const std::int32_t start = position == 0 ? 1 : position;
  if (start < 0 || start > length) {
    status = 1;
    return;
  }
  const std::string delimiter = CommonStrings::GetDelimiterText(delimiterCode);
  const std::size_t from = static_cast<std::size_t>(start - 1);
  const std::size_t hit = line.find(delimiter, from);
  if (hit == std::string::npos) {
    field = line.substr(from);
    position = length + 1;
  } else {
    field = line.substr(from, hit - from);
    position = static_cast<std::int32_t>(hit + delimiter.size()) + 1;
  }
  // Trimmed before the emptiness test, so a field of blanks counts as empty with trim and as text
  // without it.
  if (trim) field = CommonStrings::TrimBlanks(field);
  status = field.empty() ? -1 : 0;
}

namespace {

// A field that is a plain number ("-12", "1.5", "2.5E-3") read directly; anything else goes
// through the general number parsers, which give the same value for these texts.
template <class T>
bool ReadPlainNumber(const std::string& field, T& value) {
  const char* first = field.data();
  const char* last = first + field.size();
  const char* digits = (first != last && *first == '-') ? first + 1 : first;
  // Demanding a digit here keeps out words such as "inf" and "nan", which from_chars accepts for
  // floating-point types.
  if (digits == last || *digits < '0' || *digits > '9') return false;
  T result{};
  std::from_chars_result read{};
  if constexpr (std::is_floating_point_v<T>) {
    read = std::from_chars(first, last, result, std::chars_format::general);
  } else {
    read = std::from_chars(first, last, result);
  }
  // The whole field must be used up and fit T, so "12 ft", or 40000 for a 16-bit value, goes on to
  // the general path with value unchanged.
  if (read.ec != std::errc() || read.ptr != last) return false;
  value = result;
  return true;
}

}  // namespace

void ReadNextIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  if (ReadPlainNumber(field, value)) return;
  const std::string plain = CommonNumbers::NormalizeDecimalPoint(field);
  if (!CommonNumbers::IsNumericRegional(CommonNumbers::ToRegionalDecimal(plain))) {
    status = 2;
    return;
  }
  const double number = CommonNumbers::ParseDoubleValue(plain, true);
  // "12.0" is accepted as 12, while "1.5" and 40000 give status 2. The range is tested first so
  // that the conversion to long is made on a number that fits.
  if (number < -32768.0 || number > 32767.0 || number != static_cast<double>(static_cast<long>(number))) {
    status = 2;
    return;
  }
  value = static_cast<std::int16_t>(number);
}

void ReadNextSingleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         float& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  if (ReadPlainNumber(field, value)) return;
  // Refused text leaves value unchanged, but position has already moved past the field.
  if (!CommonNumbers::IsNumericRegional(CommonNumbers::ToRegionalDecimal(field))) {
    status = 2;
    return;
  }
  value = CommonNumbers::ParseSingleValue(field, true);
}

void ReadValueAndUnits(const std::string& record, float& value, std::string& units,
                       std::string& label) {
  std::int32_t position = 1;
  int status = 0;
  // Read into a local so that value and units change together or not at all. "2.5,ft" stores both
  // and empties label, while "2.5" alone changes neither and puts the error text in label; an
  // empty label is the sign of success.
  float number = value;
  ReadNextSingleField(record, position, 0, number, status);
  if (status == 0) {
    std::string text;
    ReadNextTextField(record, position, 0, text, status, true);
    if (status == 0) {
      value = number;
      units = text;
      label.clear();
      return;
    }
  }
  label = "Can't determine value and units for " + label;
}

void ReadNextDoubleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         double& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  if (ReadPlainNumber(field, value)) return;
  if (!CommonNumbers::IsNumericRegional(CommonNumbers::ToRegionalDecimal(field))) {
    status = 2;
    return;
  }
  value = CommonNumbers::ParseDoubleValue(field, true);
}

void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status) {
  std::string field;
  ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return;
  // True is stored as -1. An empty field has returned above and keeps the old value.
  value = CommonNumbers::ParseBooleanText(field) ? -1 : 0;
}

}  // namespace READMOD
