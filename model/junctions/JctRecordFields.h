#pragma once
// Reading the positional fields of a junction record line: every read starts at the present
// position and moves past the field. A field past the end of the line or an empty field leaves
// the target as it was; a number field that holds no number also leaves it and is remembered
// (the first one, and every one with the name given to its read), so a caller can tell the user.
#include <cstdint>
#include <string>
#include <vector>

#include "common/SharedText.h"

class CJctTransientData;
class CRawDataSet;

namespace JctRecordFields {

class Reader {
 public:
  Reader(const std::string& line, std::int32_t position = 1, int separatorCode = 0)
      : line_(line), position_(position), separator_(separatorCode) {}

  std::int32_t& Position() { return position_; }
  std::int32_t Position() const { return position_; }
  const std::string& Line() const { return line_; }
  // Status of the last read: 0 read, -1 empty, 1 past the end of the line, 2 not a number.
  int Status() const { return status_; }
  bool AtEnd() const { return position_ > static_cast<std::int32_t>(line_.size()); }
  // Number of fields from the present position to the end of the line (0 at the end).
  std::int32_t FieldsLeft() const;

  void Int(std::int16_t& value);
  void Long(std::int32_t& value);
  void Single(float& value);
  void Double(double& value);
  // A length or elevation (READMOD::ReadNextMeasureField): false with why when the field holds
  // no number, one beyond the range of a single or, with notNegative, one below 0.
  bool Measure(float& value, bool notNegative, std::string& why);
  // A flag field: a number other than 0 is True.
  void Flag(bool& value);
  void Text(std::string& value, bool trim = true);
  // A text field whose commas were stored as the character with code 21.
  void Encoded(std::string& value);
  void Skip(std::int32_t count = 1);
  // Takes count characters literally from the present position and moves past them and the
  // separator that follows; false (nothing taken) when fewer characters are left.
  bool Literal(std::int32_t count, std::string& value);

  // The first number field that held no number: its 1-based field position in the line and
  // what it held; 0 when there was none.
  std::int32_t BadField() const { return badField_; }
  const std::string& BadText() const { return badText_; }
  // The 1-based number of the field that starts at a position.
  std::int32_t FieldNumberAt(std::int32_t position) const;

  // Names the field of the next number read, for the list of bad fields.
  Reader& As(const char* name) {
    name_ = name;
    return *this;
  }
  // The number fields that held no number, in line order (at most kMaxBadFields of them; BadCount
  // counts them all).
  struct BadEntry {
    std::int32_t field = 0;
    std::string text;
    std::string name;
  };
  static constexpr std::size_t kMaxBadFields = 20;
  const std::vector<BadEntry>& BadFields() const { return bad_; }
  std::int32_t BadCount() const { return badCount_; }

 private:
  void Note(std::int32_t start);
  const char* name_ = nullptr;
  std::vector<BadEntry> bad_;
  std::int32_t badCount_ = 0;
  const std::string& line_;
  std::int32_t position_;
  int separator_;
  int status_ = 0;
  std::int32_t badField_ = 0;
  std::string badText_;
};

// The error flag of a record's type part: 0 while every field is read; otherwise the position in
// the line where the first number field that held no number starts, or 1 where the fault is not
// one field (a count beyond its limit). Position 1 is the record's first field, never in a type
// part. NoteBadTypeField sets it for a field starting at start, unless it is set already.
void NoteBadTypeField(int& errFlag, std::int32_t start);
// A fault of a type part that is not a number field holding no number (a count beyond its limit,
// a list that cannot be followed): sets the error flag to 1 unless it is set already. start is
// where the field concerned begins in the line, 0 when it is not in the type part.
void NoteTypeFault(int& errFlag, std::int32_t start, const std::string& what);

// Reads a data set of a type part (what names it) at the position; false, with the fault noted,
// when the set was refused for its counts (the rest of the line is then not read) or stopped at a
// point field that holds no number.
bool ReadTypeDataSet(CRawDataSet& set, const std::string& line, std::int32_t& position, const std::string& what);

// Every fault a type reader notes while one of these is in force on the thread (the junction
// reader puts one around the type part, to name each field it read on past): where its field
// starts and, for a fault other than a number field holding no number, what is wrong. At most
// kMaxEntries are kept; Count counts them all.
class TypeFaults {
 public:
  struct Entry {
    std::int32_t start = 0;
    std::string what;  // empty: the field holds no number
  };
  static constexpr std::size_t kMaxEntries = 20;
  TypeFaults();
  ~TypeFaults();
  TypeFaults(const TypeFaults&) = delete;
  TypeFaults& operator=(const TypeFaults&) = delete;
  const std::vector<Entry>& Entries() const { return entries_; }
  std::int32_t Count() const { return count_; }
  static void Add(std::int32_t start, const std::string& what);

 private:
  std::vector<Entry> entries_;
  std::int32_t count_ = 0;
  TypeFaults* outer_ = nullptr;
};

// The fields of a record's type part read one after another: a bad integer or real sets the
// error flag; status holds the last field's status (0 read, -1 empty, 1 past the end, 2 error).
// With ZeroPastEnd set, an integer past the end of the line reads as 0 (other fields keep
// their value there); otherwise every field keeps its value.
class FieldReader {
 public:
  FieldReader(const std::string& line, std::int32_t& position, int separatorCode, int& errFlag)
      : line_(line), position_(position), separatorCode_(separatorCode), errFlag_(errFlag) {}
  void Int(std::int16_t& value);
  void Long(std::int32_t& value);
  void Single(float& value);
  void Text(std::string& value);     // trimmed
  void Decoded(std::string& value);  // trimmed, commas decoded
  void Text(SharedText& value) { value = Taken(value, &FieldReader::Text); }
  void Decoded(SharedText& value) { value = Taken(value, &FieldReader::Decoded); }
  // The component kind of version 0 type parts: the field read, -1 when it was not read.
  std::int16_t KbaseKind();
  // The time-table block of a type with transient data.
  void TransientBlock(CJctTransientData& transient, std::int16_t& transientSpecialCondition);
  int status = 0;
  bool ZeroPastEnd = false;

 private:
  std::string Taken(const SharedText& value, void (FieldReader::*read)(std::string&)) {
    std::string text = value;
    (this->*read)(text);
    return text;
  }
  const std::string& line_;
  std::int32_t& position_;
  int separatorCode_;
  int& errFlag_;
};

}  // namespace JctRecordFields
