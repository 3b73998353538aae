/*
 * Walks along one comma-separated line, each read starting at the shared position_ and leaving its
 * outcome in the shared status_. Calls must therefore follow the order of the fields in the
 * record, and a status must be looked at before the next read replaces it. Before a run of
 * entries, CountFits compares the promised count with the commas still ahead.
 */
#include "links/KalmereFields.h"

#include <algorithm>

#include "common/READMOD_Fields.h"

namespace KalmereFields {

namespace {
constexpr int kComma = 0;  // delimiter code of the comma
}  // namespace

std::int32_t FieldsFrom(const std::string& line, std::int32_t position) {
  if (position < 1 || position > static_cast<std::int32_t>(line.size())) return 0;
  // Fields are one more than the commas ahead: "a,b,c" from position 3 holds one comma and gives
  // 2.
  return 1 + static_cast<std::int32_t>(std::count(line.begin() + (position - 1), line.end(), ','));
}

std::int16_t Reader::Int() {
  READMOD::ReadCheckedIntegerField(line_, position_, kComma, int_, status_);
  if (status_ == 1) int_ = 0;
  return int_;
}

std::int16_t Reader::IntFrom(std::int16_t start) {
  int_ = start;
  // Unlike Int, this does not set the value to 0 when the line has ended.
  READMOD::ReadCheckedIntegerField(line_, position_, kComma, int_, status_);
  return int_;
}

std::int32_t Reader::Long() {
  READMOD::ReadNextLongField(line_, position_, kComma, long_, status_);
  return long_;
}

float Reader::Single() {
  READMOD::ReadCheckedSingleField(line_, position_, kComma, single_, status_);
  return single_;
}

double Reader::Double() {
  READMOD::ReadCheckedDoubleField(line_, position_, kComma, double_, status_);
  return double_;
}

bool Reader::Flag() {
  READMOD::ReadNextBooleanField(line_, position_, kComma, flag_, status_);
  return flag_;
}

std::string Reader::Text() {
  READMOD::ReadNextTextField(line_, position_, kComma, text_, status_, true);
  if (status_ == -1) text_.clear();
  return text_;
}

std::string Reader::TextNoneEmpty() {
  const std::string text = Text();
  // Only the exact spelling "None" is replaced.
  return text == "None" ? std::string() : text;
}

std::string Reader::Notes(bool& present) {
  const std::int16_t length = Int();
  present = false;
  if (position_ < 1) position_ = 1;
  const auto from = static_cast<std::size_t>(position_ - 1);
  // A length below 1 is caught first, since a negative one would turn into a huge number in the
  // cast.
  if (length < 1 || from + static_cast<std::size_t>(length) > line_.size()) {
    position_ += 1;
    return std::string();
  }
  present = true;
  // Steps over the text and its delimiter. In "5,a,b,c,7" the notes start at position 3, take the
  // 5 characters "a,b,c" and leave position 9, the "7".
  position_ += length + 1;
  return line_.substr(from, static_cast<std::size_t>(length));
}

void Reader::Skip(int count) {
  std::string field;
  for (int i = 0; i < count; ++i) READMOD::ReadNextTextField(line_, position_, kComma, field, status_, true);
}

std::int32_t Reader::FieldsLeft() const { return FieldsFrom(line_, position_); }

bool Reader::CountFits(std::int32_t count, std::int32_t width, const std::string& what) {
  if (count <= 0) return true;
  // The product is formed in 64 bits because a damaged count can be huge: 2000000000 entries of
  // width 4 would overflow 32 bits. Each entry is taken to need at least one field.
  const std::int64_t needed = static_cast<std::int64_t>(count) * std::max<std::int32_t>(width, 1);
  if (needed <= FieldsLeft()) return true;
  SetError("the " + what + " count " + std::to_string(count) + " is more than the rest of the line holds");
  return false;
}

}  // namespace KalmereFields
