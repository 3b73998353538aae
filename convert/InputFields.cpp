#include "convert/InputFields.h"

#include <cmath>

#include "convert/CommonNumbers.h"
#include "convert/ConvertState.h"

namespace cvt {

namespace CN = CommonNumbers;
namespace CS = CommonStrings;

std::string InputFieldReader::Next() {
  if (afterComma_ && at_ >= line_.size()) {
    // A comma that ends a line stands before an empty field.
    afterComma_ = false;
    return std::string();
  }
  afterComma_ = false;
  for (;;) {
    while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t')) ++at_;
    if (at_ < line_.size()) break;
    if (InFile.AtEnd()) throw RunError(kErrInputPastEnd, "Input past end of file");
    line_ = InFile.ReadLine();
    at_ = 0;
    if (CS::Trim(line_).empty()) return std::string();  // an empty line is one empty field
  }
  std::string field;
  if (line_[at_] == '"') {
    const auto close = line_.find('"', at_ + 1);
    field = line_.substr(at_ + 1, close == std::string::npos ? std::string::npos : close - at_ - 1);
    at_ = close == std::string::npos ? line_.size() : close + 1;
    while (at_ < line_.size() && line_[at_] != ',') ++at_;
  } else {
    const auto comma = line_.find(',', at_);
    field = CS::Trim(line_.substr(at_, comma == std::string::npos ? std::string::npos : comma - at_));
    at_ = comma == std::string::npos ? line_.size() : comma;
  }
  if (at_ < line_.size() && line_[at_] == ',') {
    ++at_;
    afterComma_ = true;
  }
  return field;
}

void InputFieldReader::FinishLine() {
  at_ = line_.size();
  afterComma_ = false;
}

double InputNumber(const std::string& field) {
  if (CS::Trim(field).empty()) return 0.0;
  const auto v = CN::ToDouble(field);
  if (!v) throw RunError(kErrTypeMismatch, "Type mismatch");
  return *v;
}

std::int32_t InputLong(const std::string& f) {
  const auto v = CN::RoundToLong(InputNumber(f));
  if (!v) throw RunError(kErrOverflow, "Overflow");
  return *v;
}

std::int16_t InputInteger(const std::string& f) {
  const auto v = CN::RoundToInteger(InputNumber(f));
  if (!v) throw RunError(kErrOverflow, "Overflow");
  return *v;
}

float InputSingle(const std::string& f) {
  const double v = InputNumber(f);
  if (std::fabs(v) > 3.402823e38) throw RunError(kErrOverflow, "Overflow");
  return static_cast<float>(v);
}

}  // namespace cvt
