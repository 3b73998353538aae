/*
 * Builds and reads the comma-led fields of a junction record one at a time. The writer collects
 * text in a single string; the reader moves a position that belongs to its caller, so several
 * readers can work along one line in turn. Nothing names a field, so reads must follow the order
 * and kinds of the writes.
 */
#include "model/junctions/LossCompRecord.h"

#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"

namespace LossCompRecord {

void Writer::Int(std::int32_t value) { text_ += "," + std::to_string(value); }

void Writer::Single(float value) { text_ += "," + JctRecordText::Number(value); }

void Writer::Text(const std::string& value) { text_ += "," + CommonStrings::TrimBlanks(value); }

void Writer::Encoded(const std::string& value) { text_ += "," + CommonStrings::EncodeCommas(value, "", true); }

void Writer::Raw(const std::string& fields) { text_ += fields; }

void Reader::Note(int status, std::int32_t start) {
  if (status == 2) JctRecordFields::NoteBadTypeField(errFlag_, start);
}

int Reader::Int(std::int16_t& value) {
  // Kept before the read, which moves the position, so that an error is reported at the start of
  // the field.
  const std::int32_t start = position_;
  int status = 0;
  READMOD::ReadCheckedIntegerField(line_, position_, separatorCode_, value, status);
  if (status == 1) value = 0;
  Note(status, start);
  return status;
}

int Reader::Long(std::int32_t& value) {
  const std::int32_t start = position_;
  int status = 0;
  READMOD::ReadNextLongField(line_, position_, separatorCode_, value, status);
  if (status == 1) value = 0;
  Note(status, start);
  return status;
}

int Reader::Single(float& value) {
  const std::int32_t start = position_;
  int status = 0;
  READMOD::ReadCheckedSingleField(line_, position_, separatorCode_, value, status);
  Note(status, start);
  return status;
}

int Reader::Text(std::string& value) {
  const std::int32_t start = position_;
  int status = 0;
  std::string field;
  READMOD::ReadNextTextField(line_, position_, separatorCode_, field, status, true);
  // An empty field (-1) does replace the old value, whereas a missing or bad one leaves it.
  if (status == 0 || status == -1) value = field;
  Note(status, start);
  return status;
}

int Reader::Decoded(std::string& value) {
  const int status = Text(value);
  // Decoding only after a replacement keeps the caller's old text from being decoded.
  if (status == 0 || status == -1) value = CommonStrings::DecodeCommas(value, true);
  return status;
}

std::int32_t Reader::FieldsLeft(const std::string& line, std::int32_t position, int separatorCode) {
  // Positions count from 1: in "a,5,7" position 3 is the 5, and two fields are left.
  if (position < 1 || static_cast<std::size_t>(position) > line.size()) return 0;
  const std::string separator = CommonStrings::GetDelimiterText(separatorCode);
  // An empty separator would be found at the same place forever, so the rest counts as one field.
  if (separator.empty()) return 1;
  std::int32_t fields = 1;
  for (std::size_t at = line.find(separator, static_cast<std::size_t>(position - 1)); at != std::string::npos;
       at = line.find(separator, at + separator.size())) {
    ++fields;
  }
  return fields;
}

int Reader::Count(std::int16_t& count, std::int16_t limit) {
  const std::int32_t start = position_;
  const int status = Int(count);
  // Taken after the count itself is read, so it covers only what follows. A count of 500 with a
  // limit of 100 and 12 fields left becomes 12 and is reported.
  const std::int32_t left = FieldsLeft();
  std::int32_t bounded = count;
  if (bounded < 0) bounded = 0;
  if (bounded > limit) bounded = limit;
  if (bounded > left) bounded = left;
  if (bounded != count) {
    JctRecordFields::NoteTypeFault(errFlag_, start,
                                   "the count " + std::to_string(count) + " is out of range; read as " +
                                       std::to_string(bounded));
  }
  count = static_cast<std::int16_t>(bounded);
  return status;
}

}  // namespace LossCompRecord
