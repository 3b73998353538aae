#pragma once
// Field writer and reader for the type parts of the loss-component junction records. Every
// field is written after a comma; reals as the shortest text of the single value with "." as
// the decimal character, unit texts trimmed, free texts trimmed with their commas encoded.
// The reader goes on past a bad field and reports it in the error flag; counts read from a
// line are checked against their limit and against the fields the line still holds before
// any loop runs on them.
#include <cstdint>
#include <string>

namespace LossCompRecord {

class Writer {
 public:
  void Int(std::int32_t value);
  void Single(float value);
  void Text(const std::string& value);      // trimmed
  void Encoded(const std::string& value);   // trimmed, commas encoded
  void Raw(const std::string& fields);      // text that already starts with its comma
  const std::string& Result() const { return text_; }

 private:
  std::string text_;
};

class Reader {
 public:
  Reader(const std::string& line, std::int32_t& position, int separatorCode, int& errFlag)
      : line_(line), position_(position), separatorCode_(separatorCode), errFlag_(errFlag) {}

  // Each returns the field status (0 read, -1 empty, 1 past the end, 2 error); a field past
  // the end leaves singles and texts unchanged and sets integers to 0.
  int Int(std::int16_t& value);
  int Long(std::int32_t& value);
  int Single(float& value);
  int Text(std::string& value);     // trimmed
  int Decoded(std::string& value);  // trimmed, commas decoded
  // A count field: read into count, then limited to 0..limit and to the number of fields
  // left on the line; a count outside those bounds sets the error flag.
  int Count(std::int16_t& count, std::int16_t limit);
  std::int32_t& Position() { return position_; }
  const std::string& Line() const { return line_; }
  // Fields left from the position to the end of the line.
  std::int32_t FieldsLeft() const { return FieldsLeft(line_, position_, separatorCode_); }
  static std::int32_t FieldsLeft(const std::string& line, std::int32_t position, int separatorCode);

 private:
  void Note(int status, std::int32_t start);
  const std::string& line_;
  std::int32_t& position_;
  int separatorCode_;
  int& errFlag_;
};

}  // namespace LossCompRecord
