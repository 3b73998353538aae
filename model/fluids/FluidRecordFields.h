#pragma once
// Field writer and reader of the comma-separated record lines of fluids, solids and viscosity
// models. Numbers are written with "." as the decimal character; a single is written so that
// it reads back to the same single.
#include <cstdint>
#include <string>

#include "common/CommonStrings.h"

namespace FluidRecord {

// A text field of a fluid record, commas encoded.
inline std::string AsField(const std::string& text) { return CommonStrings::EncodeCommas(text, "", false); }

std::string SingleText(float value);
std::string IntegerText(std::int32_t value);

class Writer {
 public:
  void Text(const std::string& text);
  void Integer(std::int32_t value) { Text(IntegerText(value)); }
  void Single(float value) { Text(SingleText(value)); }
  void Boolean(bool value) { Text(value ? "-1" : "0"); }
  // Appends fields already joined by commas (a nested record).
  void Fields(const std::string& joined) { Text(joined); }
  const std::string& Line() const { return line_; }

 private:
  std::string line_;
  bool first_ = true;
};

// Reads fields in order with one running position. An empty field leaves the member as it was;
// past the end of the line an integer reads as 0 and a single or text is left as it was. A
// field that must be there (inside a counted block) but is past the end, or a number field that
// holds no number, marks the line as damaged.
class Reader {
 public:
  Reader(const std::string& line, std::int32_t position = 1) : line_(line), position_(position) {}

  // Each returns the field's status (0 read, -1 empty, 1 past the end, 2 not a number). A text
  // field is trimmed and its field markers become commas again.
  int Text(std::string& value, bool decodeCommas = true);
  int Integer(std::int16_t& value, bool required = false);
  int Long(std::int32_t& value, bool required = false);
  int Single(float& value, bool required = false);
  int Boolean(bool& value, bool required = false);

  std::int32_t& Position() { return position_; }
  const std::string& Line() const { return line_; }
  bool AtEnd() const { return position_ > static_cast<std::int32_t>(line_.size()); }
  bool Damaged() const { return damaged_; }
  const std::string& Problem() const { return problem_; }
  void MarkDamaged(const std::string& problem);

 private:
  const std::string& line_;
  std::int32_t position_;
  bool damaged_ = false;
  std::string problem_;
};

// True when the fields of an X-Y data set (as CRawDataSet writes them: [key,] groups, points,
// X unit, one unit per group, then each point's X and group values) are all present from the
// position on, with numbers where numbers belong. The data set's own reader stops silently at
// a bad field; this check lets the record readers refuse such a line.
bool DataSetFieldsSound(const std::string& line, std::int32_t position, bool withKey);

}  // namespace FluidRecord
