#include "common/READMOD_Fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace READMOD {

void ParseFieldArray(const std::string& data, int firstIndex, int& count,
                     std::vector<std::string>& array, int& status, std::string& message) {
  status = 0;
  const int upper = static_cast<int>(array.size()) - 1;
  const int wanted = count > 0 ? count : upper - firstIndex + 1;
  std::int32_t position = 1;
  int read = 0;
  std::string field;  // one buffer for every field
  for (int i = firstIndex; read < wanted && i <= upper; ++i) {
    int fieldStatus = 0;
    ReadNextTextField(data, position, 0, field, fieldStatus, false);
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

namespace {

// One field cut at the delimiter text; the text reader passes only its first character. The
// field is empty (status -1) only where the delimiter stands at the position itself: a field of
// blanks is a field, which the trim flag makes an empty text.
void ReadFieldAt(const std::string& line, std::int32_t& position, std::string_view delimiter, std::string& field,
                 int& status, bool trim) {
  const std::int32_t length = static_cast<std::int32_t>(line.size());
  const std::int32_t start = position == 0 ? 1 : position;
  if (start < 0 || start > length) {
    status = 1;
    return;
  }
  // Found and cut without making texts: this runs for every field of every record line.
  const std::string_view text(line);
  std::size_t from = static_cast<std::size_t>(start - 1);
  const std::size_t hit = delimiter.size() == 1 ? text.find(delimiter[0], from) : text.find(delimiter, from);
  std::size_t to = hit == std::string::npos ? text.size() : hit;
  status = to == from ? -1 : 0;
  // Past the delimiter's first character: a two-blank delimiter leaves its second blank at the
  // start of the next field, which the number readers trim away.
  position = hit == std::string::npos ? length + 1 : static_cast<std::int32_t>(hit) + 2;
  if (trim) {
    // Blanks at both ends go (CommonStrings::TrimBlanks).
    while (from < to && text[from] == ' ') ++from;
    while (to > from && text[to - 1] == ' ') --to;
  }
  field.assign(text.substr(from, to - from));
}

// The number readers split at the whole delimiter (two blanks for code 4).
void ReadNumberText(const std::string& line, std::int32_t& position, int delimiterCode, std::string& field,
                    int& status) {
  ReadFieldAt(line, position, CommonStrings::DelimiterOf(delimiterCode), field, status, true);
}

}  // namespace

void ReadNextTextField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::string& field, int& status, bool trim) {
  // The text reader keeps the delimiter's first character only: code 4 splits at one blank.
  ReadFieldAt(line, position, CommonStrings::DelimiterOf(delimiterCode).substr(0, 1), field, status, trim);
}

namespace {

// A field that is a plain number ("-12", "1.5", "2.5E-3") read directly; anything else goes
// through the general number parsers, which give the same value for these texts.
template <class T>
bool ReadPlainNumber(const std::string& field, T& value) {
  const char* first = field.data();
  const char* last = first + field.size();
  const char* digits = (first != last && *first == '-') ? first + 1 : first;
  if (digits == last || *digits < '0' || *digits > '9') return false;
  T result{};
  std::from_chars_result read{};
  if constexpr (std::is_floating_point_v<T>) {
    read = std::from_chars(first, last, result, std::chars_format::general);
  } else {
    read = std::from_chars(first, last, result);
  }
  if (read.ec != std::errc() || read.ptr != last) return false;
  value = result;
  return true;
}

// True when a trimmed field begins with a number: a sign, then a digit or a decimal character
// followed by a digit (in the file's "." or the regional form).
bool StartsWithNumber(const std::string& field) {
  std::size_t i = 0;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
  const auto digit = [&](std::size_t k) { return k < field.size() && field[k] >= '0' && field[k] <= '9'; };
  if (digit(i)) return true;
  const char regional = GLOBAL::DecimalChar.empty() ? '.' : GLOBAL::DecimalChar[0];
  return i < field.size() && (field[i] == '.' || field[i] == regional) && digit(i + 1);
}

// The number a trimmed, non-empty field gives as a T: its value when the field is a number,
// else its leading number, read with the file's decimal point or the regional one. False when
// the field holds no number at all or one beyond the range of T (whole numbers rounded, halves
// to the even neighbour); value is then what the general rule gives such a field, 0.
template <class T>
bool FieldNumber(const std::string& field, T& value) {
  if (ReadPlainNumber(field, value)) return true;
  value = 0;
  const bool hasNumber = StartsWithNumber(field);
  double number = CommonNumbers::ParseDoubleValue(field, true);
  if (!hasNumber || CommonNumbers::ParseErrorPending() || !std::isfinite(number)) return false;
  if constexpr (std::is_floating_point_v<T>) {
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    value = static_cast<T>(number);
  } else {
    number = std::nearbyint(number);
    if (number < static_cast<double>(std::numeric_limits<T>::min()) ||
        number > static_cast<double>(std::numeric_limits<T>::max())) {
      return false;
    }
    value = static_cast<T>(number);
  }
  return true;
}

// A number field by the file rule: a field that holds no clean number gives its leading
// number, 0 for a field without one, a field of blanks or a number beyond the target's range.
template <class T>
void ReadNumber(const std::string& line, std::int32_t& position, int delimiterCode, T& value, int& status) {
  std::string field;
  ReadNumberText(line, position, delimiterCode, field, status);
  if (status != 0) return;
  FieldNumber(field, value);
}

// A number field read with a check: a field of blanks counts as empty (status -1) and a field
// that holds no number, or one beyond the target's range, is refused (status 2); either leaves
// the value as it was.
template <class T>
void ReadCheckedNumber(const std::string& line, std::int32_t& position, int delimiterCode, T& value,
                       int& status) {
  std::string field;
  ReadNumberText(line, position, delimiterCode, field, status);
  if (status != 0) return;
  if (field.empty()) {
    status = -1;
    return;
  }
  T read{};
  if (FieldNumber(field, read)) {
    value = read;
  } else {
    status = 2;
  }
}

}  // namespace

void ReadNextIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status) {
  ReadNumber(line, position, delimiterCode, value, status);
  // An integer the line no longer reaches (a shorter, older record) reads as 0.
  if (status == 1) value = 0;
}

void ReadNextSingleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         float& value, int& status) {
  ReadNumber(line, position, delimiterCode, value, status);
}

void ReadNextDoubleField(const std::string& line, std::int32_t& position, int delimiterCode,
                         double& value, int& status) {
  ReadNumber(line, position, delimiterCode, value, status);
}

void ReadCheckedIntegerField(const std::string& line, std::int32_t& position, int delimiterCode,
                             std::int16_t& value, int& status) {
  ReadCheckedNumber(line, position, delimiterCode, value, status);
}

void ReadCheckedSingleField(const std::string& line, std::int32_t& position, int delimiterCode, float& value,
                            int& status) {
  ReadCheckedNumber(line, position, delimiterCode, value, status);
}

void ReadCheckedDoubleField(const std::string& line, std::int32_t& position, int delimiterCode, double& value,
                            int& status) {
  ReadCheckedNumber(line, position, delimiterCode, value, status);
}

bool ReadNextMeasureField(const std::string& line, std::int32_t& position, int delimiterCode, float& value,
                          bool notNegative, int& status, std::string& why) {
  std::string text;
  ReadNumberText(line, position, delimiterCode, text, status);
  if (status != 0) return true;
  if (text.empty()) {
    status = -1;
    return true;
  }
  float read = value;
  if (!StartsWithNumber(text)) {
    why = "\"" + text + "\" is not a number";
    status = 2;
    return false;
  }
  FieldNumber(text, read);
  // The general reader takes a number beyond the range of a single as 0: the text is read again.
  std::string plain = CommonNumbers::NormalizeDecimalPoint(text);
  for (char& c : plain) {
    if (c == 'd' || c == 'D') c = 'E';
  }
  const char* first = plain.data() + (plain.size() > 1 && plain[0] == '+' ? 1 : 0);
  double exact = 0.0;
  const auto parsed = std::from_chars(first, plain.data() + plain.size(), exact, std::chars_format::general);
  if (parsed.ec == std::errc::result_out_of_range ||
      (parsed.ec == std::errc() && !(std::fabs(exact) <= static_cast<double>(std::numeric_limits<float>::max()))) ||
      !std::isfinite(read)) {
    why = "\"" + text + "\" is out of range";
    status = 2;
    return false;
  }
  if (notNegative && read < 0.0f) {
    why = "\"" + text + "\" is negative";
    return false;
  }
  value = read;
  return true;
}

void ReadValueAndUnits(const std::string& record, float& value, std::string& units,
                       std::string& label) {
  std::int32_t position = 1;
  int status = 0;
  float number = value;
  // The value takes the field's leading number (none reads as 0); only a value that is missing or
  // empty, or units that are missing, cannot be read.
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

void ReadNextBooleanField(const std::string& line, std::int32_t& position, int delimiterCode,
                          std::int16_t& value, int& status) {
  std::string field;
  ReadNumberText(line, position, delimiterCode, field, status);
  if (status != 0) return;
  value = CommonNumbers::ParseBooleanText(field) ? -1 : 0;
}

void ReadNextLongField(const std::string& line, std::int32_t& position, int delimiterCode,
                       std::int32_t& value, int& status) {
  std::string field;
  ReadNumberText(line, position, delimiterCode, field, status);
  if (status != 0) return;
  // A field that converts to no whole number, a field of blanks included, is an error; the
  // position has moved past it already, so a reader that reads on takes the next field.
  char* end = nullptr;
  const double number = field.empty() ? 0.0 : std::strtod(field.c_str(), &end);
  if (field.empty() || end == nullptr || *end != '\0' || !std::isfinite(number) || number > 2147483647.0 ||
      number < -2147483648.0) {
    status = 2;
    return;
  }
  value = CommonNumbers::ParseLongValue(field);
}

std::int32_t SkipFields(const std::string& line, int delimiterCode, std::int32_t n, int& status,
                        std::int32_t& position) {
  status = 0;
  std::string field;
  for (std::int32_t i = 1; i < n; ++i) {
    ReadNextTextField(line, position, delimiterCode, field, status, false);
    if (status > 0) break;
  }
  return position;
}

}  // namespace READMOD
