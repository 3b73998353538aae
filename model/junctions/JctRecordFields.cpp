/*
 * Walks a record line field by field through the READMOD readers, using a 1-based position that
 * moves past each field. Reader owns its position and its list of bad fields, while FieldReader
 * advances the caller's position and reports into the caller's error flag. Faults of a type part
 * also go to TypeFaults::Add, which stores them in the innermost TypeFaults object alive on the
 * thread and drops them when there is none.
 */
#include "model/junctions/JctRecordFields.h"

#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctTransientData.h"

#include <limits>

namespace JctRecordFields {

namespace {

char SeparatorChar(int code) {
  const std::string text = CommonStrings::GetDelimiterText(code);
  return text.empty() ? ',' : text[0];
}

}  // namespace

// Counts separators from the present position and adds one, so in "a,b,c" position 3 leaves 2
// fields. Nothing is consumed.
std::int32_t Reader::FieldsLeft() const {
  if (AtEnd()) return 0;
  const char sep = SeparatorChar(separator_);
  std::int32_t count = 1;
  for (std::size_t i = static_cast<std::size_t>(position_) - 1; i < line_.size(); ++i) {
    if (line_[i] == sep) ++count;
  }
  return count;
}

// Counts the separators before the position: in "10,20,30" position 4 has one before it and gives
// field 2. Position 1 or less than the first separator gives 1.
std::int32_t Reader::FieldNumberAt(std::int32_t position) const {
  const char sep = SeparatorChar(separator_);
  std::int32_t count = 1;
  for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(position) && i < line_.size(); ++i) {
    if (line_[i] == sep) ++count;
  }
  return count;
}

// Needs the field's start, because the failed number read may have moved the position. It rereads
// the field as text to record what it held, and must run before the caller clears name_. The first
// bad field is kept apart from the list, which stops growing at kMaxBadFields while badCount_ goes
// on.
void Reader::Note(std::int32_t start) {
  // The field is passed over whatever the field reader did with the position.
  position_ = start;
  std::string text;
  int status = 0;
  READMOD::ReadNextTextField(line_, position_, separator_, text, status, true);
  status_ = 2;
  ++badCount_;
  if (bad_.size() < kMaxBadFields) bad_.push_back(BadEntry{FieldNumberAt(start), text, name_ ? name_ : ""});
  if (badField_ != 0) return;
  badField_ = FieldNumberAt(start);
  badText_ = text;
}

// The number is read into a copy, so a failed read cannot disturb value. name_ is cleared whether
// or not the read succeeded, so a name given through As serves one number read. Long, Single and
// Double follow the same pattern.
void Reader::Int(std::int16_t& value) {
  const std::int32_t start = position_;
  std::int16_t read = value;
  READMOD::ReadCheckedIntegerField(line_, position_, separator_, read, status_);
  if (status_ == 0) value = read;
  if (status_ == 2) Note(start);
  name_ = nullptr;
}

void Reader::Long(std::int32_t& value) {
  const std::int32_t start = position_;
  std::int32_t read = value;
  READMOD::ReadNextLongField(line_, position_, separator_, read, status_);
  if (status_ == 0) value = read;
  if (status_ == 2) Note(start);
  name_ = nullptr;
}

void Reader::Single(float& value) {
  const std::int32_t start = position_;
  float read = value;
  READMOD::ReadCheckedSingleField(line_, position_, separator_, read, status_);
  if (status_ == 0) value = read;
  if (status_ == 2) Note(start);
  name_ = nullptr;
}

void Reader::Double(double& value) {
  const std::int32_t start = position_;
  double read = value;
  READMOD::ReadCheckedDoubleField(line_, position_, separator_, read, status_);
  if (status_ == 0) value = read;
  if (status_ == 2) Note(start);
  name_ = nullptr;
}

// A bad measure is reported through the result and why alone; it does not enter the list of bad
// fields.
bool Reader::Measure(float& value, bool notNegative, std::string& why) {
  return READMOD::ReadNextMeasureField(line_, position_, separator_, value, notNegative, status_, why);
}

// Going through Int means a flag that holds no number is noted like any other number field, and
// value then stays as it was.
void Reader::Flag(bool& value) {
  std::int16_t read = value ? -1 : 0;
  Int(read);
  if (status_ == 0) value = read != 0;
}

// An empty field (status -1) clears the text here, unlike the number reads, which keep their
// target. Past the end of the line the text is kept.
void Reader::Text(std::string& value, bool trim) {
  std::string read;
  READMOD::ReadNextTextField(line_, position_, separator_, read, status_, trim);
  if (status_ == 0) value = read;
  if (status_ == -1) value.clear();
}

void Reader::Encoded(std::string& value) {
  Text(value);
  // Decoding waits for a successful read, so text kept from before is not decoded a second time.
  if (status_ == 0) value = CommonStrings::DecodeCommas(value, true);
}

void Reader::Skip(std::int32_t count) {
  for (std::int32_t i = 0; i < count && !AtEnd(); ++i) {
    std::string ignored;
    // A local status leaves Status() describing the last real read.
    int status = 0;
    READMOD::ReadNextTextField(line_, position_, separator_, ignored, status, false);
  }
}

bool Reader::Literal(std::int32_t count, std::string& value) {
  if (count < 0 || AtEnd()) return false;
  const std::size_t start = static_cast<std::size_t>(position_) - 1;
  if (line_.size() - start < static_cast<std::size_t>(count)) return false;
  value = line_.substr(start, static_cast<std::size_t>(count));
  // The extra 1 passes the separator: 3 characters taken at position 5 lead to position 9. At the
  // end of the line this lands beyond it, which AtEnd accepts.
  position_ += count + 1;
  return true;
}

namespace {
// Top of a per-thread chain of collectors, linked through outer_.
thread_local TypeFaults* g_typeFaults = nullptr;
}  // namespace

// Collectors nest: the new one receives all faults until its destructor restores the outer one.
// They must therefore be destroyed in reverse order of construction, on the same thread, as local
// objects are.
TypeFaults::TypeFaults() : outer_(g_typeFaults) { g_typeFaults = this; }

TypeFaults::~TypeFaults() { g_typeFaults = outer_; }

void TypeFaults::Add(std::int32_t start, const std::string& what) {
  TypeFaults* faults = g_typeFaults;
  if (faults == nullptr) return;
  // The count stops at the largest value instead of overflowing.
  if (faults->count_ < std::numeric_limits<std::int32_t>::max()) ++faults->count_;
  if (faults->entries_.size() < kMaxEntries) faults->entries_.push_back(Entry{start, what});
}

void NoteBadTypeField(int& errFlag, std::int32_t start) {
  // The first fault wins. A start below 1 becomes 1, because 0 would read as no error.
  if (errFlag == 0) errFlag = start > 1 ? start : 1;
  TypeFaults::Add(start, std::string());
}

// No error flag is passed in, so the caller must act on a false result. A refused set is noted at
// the start of the whole set, a bad point at its own field.
bool ReadTypeDataSet(CRawDataSet& set, const std::string& line, std::int32_t& position, const std::string& what) {
  const std::int32_t start = position;
  if (!set.ParseDataSetData(line, position, true)) {
    std::string why = set.ReadError();
    const std::size_t at = why.find("refused: ");
    // Skips the 9 characters of "refused: " and then drops a final period, so that the reason fits
    // inside the parentheses of the message.
    if (at != std::string::npos) why = why.substr(at + 9);
    if (!why.empty() && why.back() == '.') why.pop_back();
    TypeFaults::Add(start, "the " + what + " is refused (" + why + "); the rest of the record kept its defaults");
    return false;
  }
  if (set.BadFieldStart() == 0) return true;
  TypeFaults::Add(set.BadFieldStart(), std::string());
  return false;
}

void NoteTypeFault(int& errFlag, std::int32_t start, const std::string& what) {
  if (errFlag == 0) errFlag = 1;
  TypeFaults::Add(start, what);
}

void FieldReader::Int(std::int16_t& value) {
  const std::int32_t start = position_;
  READMOD::ReadCheckedIntegerField(line_, position_, separatorCode_, value, status);
  // An integer the line no longer reaches (an older, shorter record) reads as 0.
  if (status == 1 && ZeroPastEnd) value = 0;
  if (status == 2) NoteBadTypeField(errFlag_, start);
}

void FieldReader::Long(std::int32_t& value) {
  const std::int32_t start = position_;
  READMOD::ReadNextLongField(line_, position_, separatorCode_, value, status);
  if (status == 2) NoteBadTypeField(errFlag_, start);
}

void FieldReader::Single(float& value) {
  const std::int32_t start = position_;
  READMOD::ReadCheckedSingleField(line_, position_, separatorCode_, value, status);
  if (status == 2) NoteBadTypeField(errFlag_, start);
}

void FieldReader::Text(std::string& value) {
  READMOD::ReadNextTextField(line_, position_, separatorCode_, value, status, true);
}

void FieldReader::Decoded(std::string& value) {
  Text(value);
  value = CommonStrings::DecodeCommas(value, true);
}

// A field that holds no number gives -1 without setting the error flag or noting a fault.
std::int16_t FieldReader::KbaseKind() {
  std::int16_t kind = 0;
  READMOD::ReadCheckedIntegerField(line_, position_, separatorCode_, kind, status);
  return status == 0 ? kind : std::int16_t{-1};
}

void FieldReader::TransientBlock(CJctTransientData& transient, std::int16_t& transientSpecialCondition) {
  const std::int32_t start = position_;
  int transientStatus = 0;
  transient.ParseTransientBlock(line_, position_, separatorCode_, transientSpecialCondition, transientStatus,
                                ZeroPastEnd);
  // The block's reader notes each of its fields that held no number.
  if (transientStatus == 2 && errFlag_ == 0) errFlag_ = start > 1 ? start : 1;
}

}  // namespace JctRecordFields
