#pragma once
// KalmereFields: reading the comma-separated record lines of the sibling product's models.
// Each field is read into a working value of its kind that the next field of the same kind
// starts from: an empty field (or one past the end of the line) passes the previous value on,
// except that a 16-bit integer past the end of the line reads 0 and an empty text reads empty.
// A count that promises more entries than the rest of the line holds marks the line damaged,
// where its reader asks (CountFits); a loss curve's constant count reads on past the end.
#include <cstdint>
#include <string>

namespace KalmereFields {

class Reader {
 public:
  explicit Reader(const std::string& line, std::int32_t position = 1) : line_(line), position_(position) {}

  std::int32_t& Position() { return position_; }
  const std::string& Line() const { return line_; }
  // Status of the last field read (0 read, -1 empty, 1 past the end, 2 not a number).
  int Status() const { return status_; }
  void ClearStatus() { status_ = 0; }

  std::int16_t Int();
  // An integer whose working value starts from the given value, so that an empty field keeps it.
  std::int16_t IntFrom(std::int16_t start);
  std::int32_t Long();
  float Single();
  double Double();
  bool Flag();
  std::string Text();
  // The text with "None" read as the empty text.
  std::string TextNoneEmpty();
  // A notes block: the length field L and then exactly L characters (commas included) and one
  // delimiter. present is false (and the position moves one character on) when L is below 1 or
  // the line holds fewer than L characters from the position on.
  std::string Notes(bool& present);
  // Passes over one field of any kind.
  void Skip(int count = 1);

  // Fields from the position to the end of the line (0 past the end).
  std::int32_t FieldsLeft() const;
  // A count of entries of the given width: false, with the reason in Error(), when the rest of
  // the line cannot hold them (a damaged or cut-short line).
  bool CountFits(std::int32_t count, std::int32_t width, const std::string& what);
  const std::string& Error() const { return error_; }
  bool Damaged() const { return !error_.empty(); }
  void SetError(const std::string& error) {
    if (error_.empty()) error_ = error;
  }

 private:
  const std::string& line_;
  std::int32_t position_ = 1;
  int status_ = 0;
  std::int16_t int_ = 0;
  std::int32_t long_ = 0;
  float single_ = 0.0f;
  double double_ = 0.0;
  bool flag_ = false;
  std::string text_;
  std::string error_;
};

// Fields of a line from a 1-based position on (0 when the position is past the end).
std::int32_t FieldsFrom(const std::string& line, std::int32_t position);

}  // namespace KalmereFields
