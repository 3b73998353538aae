/*
 * Turns record values into comma-separated text and reads them back field by field through the
 * READMOD routines. The writer joins ready-made field texts; the reader moves one shared position
 * along the line, so fields must be read in the order they were written. The first damage found
 * stays recorded while reading goes on, so a caller asks for it after its reads.
 */
#include "model/fluids/FluidRecordFields.h"

#include <charconv>
#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"

namespace FluidRecord {

std::string SingleText(float value) {
  // The program's own text of a single, unless it does not read back to the same single; then
  // the shortest text that does.
  std::string text = CommonNumbers::NormalizeDecimalPoint(CommonNumbers::NumberToText(value));
  // NaN never equals itself, so it also takes the to_chars path below.
  if (std::strtof(text.c_str(), nullptr) == value) return text;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string IntegerText(std::int32_t value) { return CommonNumbers::NumberToText(value); }

// first_ rather than an empty line_ decides about the comma, so an empty first field still counts:
// "" then "5" gives ",5".
void Writer::Text(const std::string& text) {
  if (!first_) line_ += ',';
  line_ += text;
  first_ = false;
}

// Later problems are dropped, because a field misread early can make the following ones fail too.
void Reader::MarkDamaged(const std::string& problem) {
  if (damaged_) return;
  damaged_ = true;
  problem_ = problem;
}

int Reader::Text(std::string& value, bool decodeCommas) {
  std::string field;
  int status = 0;
  READMOD::ReadNextTextField(line_, position_, 0, field, status, true);
  if (status == 0) value = decodeCommas ? CommonStrings::DecodeCommas(field, true) : field;
  return status;
}

int Reader::Integer(std::int16_t& value, bool required) {
  const std::int32_t at = position_;
  int status = 0;
  READMOD::ReadCheckedIntegerField(line_, position_, 0, value, status);
  // Past the end the value becomes 0 even for an optional field; required only decides whether the
  // line is marked as damaged.
  if (status == 1) {
    value = 0;
    if (required) MarkDamaged("the line ends early (field at character " + std::to_string(at) + ")");
  } else if (status == 2) {
    MarkDamaged("a whole number was expected at character " + std::to_string(at));
  }
  return status;
}

int Reader::Long(std::int32_t& value, bool required) {
  std::int16_t v = 0;
  const int status = Integer(v, required);
  // An empty field (-1) or a bad number (2) must not copy v, which would replace the caller's
  // value with 0.
  if (status == 0 || status == 1) value = v;
  return status;
}

int Reader::Single(float& value, bool required) {
  const std::int32_t at = position_;
  int status = 0;
  READMOD::ReadCheckedSingleField(line_, position_, 0, value, status);
  if (status == 1 && required) MarkDamaged("the line ends early (field at character " + std::to_string(at) + ")");
  if (status == 2) MarkDamaged("a number was expected at character " + std::to_string(at));
  return status;
}

int Reader::Boolean(bool& value, bool required) {
  std::int16_t v = value ? -1 : 0;
  const int status = Integer(v, required);
  if (status == 0 || status == 1) value = v != 0;
  return status;
}

bool DataSetFieldsSound(const std::string& line, std::int32_t position, bool withKey) {
  int status = 0;
  std::string text;
  if (withKey) {
    READMOD::ReadNextTextField(line, position, 0, text, status, true);
    if (status != 0) return false;
  }
  std::int16_t groups = 0;
  std::int16_t points = 0;
  READMOD::ReadCheckedIntegerField(line, position, 0, groups, status);
  if (status != 0 || groups < 0) return false;
  READMOD::ReadCheckedIntegerField(line, position, 0, points, status);
  if (status != 0 || points < 0) return false;
  // An empty unit (-1) is accepted here, while the counts and data values need status 0.
  for (int i = 0; i <= groups; ++i) {  // the X unit and the group units
    READMOD::ReadNextTextField(line, position, 0, text, status, true);
    if (status == 1 || status == 2) return false;
  }
  // A set read with no groups still reads one value per point.
  const long values = static_cast<long>(points) * (1 + (groups > 0 ? groups : 1));
  for (long i = 0; i < values; ++i) {
    float value = 0.0f;
    READMOD::ReadCheckedSingleField(line, position, 0, value, status);
    if (status != 0) return false;
  }
  return true;
}

}  // namespace FluidRecord
