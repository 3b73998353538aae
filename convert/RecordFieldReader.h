#pragma once
// Reads the fields of a junction record line one after another with the field readers of READMOD:
// a field that is empty or past the end of the line leaves its target as it was.
#include <array>
#include <cstdint>
#include <string>

#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/READMOD.h"

namespace cvt::ConvertVozidi4 {

class FieldReader {
 public:
  FieldReader(const std::string& text, std::int32_t& position) : text_(text), pos_(position) {}
  void Int(std::int16_t& v) { READMOD::ReadIntegerField(text_, pos_, 0, v, status_); }
  void Single(float& v) { READMOD::ReadSingleField(text_, pos_, 0, v, status_); }
  void Text(std::string& v) {
    std::string field = v;
    READMOD::ReadTextField(text_, pos_, 0, field, status_);
    v = CommonStrings::Trim(field);
  }
  // A truth value stored as -1 or 0.
  void Flag(std::int16_t& v) {
    bool b = v != 0;
    READMOD::ReadBooleanField(text_, pos_, 0, b, status_);
    v = b ? -1 : 0;
  }
  // A double that the layouts write with single precision.
  void SingleAsDouble(double& v) {
    float f = static_cast<float>(v);
    Single(f);
    v = f;
  }
  // Notes given by their length: that many characters as they stand, separators included; a
  // length that does not fit the line skips one character and keeps the notes.
  void Notes(std::string& notes) {
    std::int16_t length = 0;
    Int(length);
    if (length >= 1 && pos_ >= 1 && static_cast<std::size_t>(pos_) - 1 + static_cast<std::size_t>(length) <= text_.size()) {
      notes = text_.substr(static_cast<std::size_t>(pos_) - 1, static_cast<std::size_t>(length));
      pos_ += length + 1;
    } else {
      pos_ += 1;
    }
  }
  void Skip(int count = 1) {
    for (int k = 0; k < count; ++k) {
      std::string ignored;
      READMOD::ReadTextField(text_, pos_, 0, ignored, status_);
    }
  }
  // A count followed by that many constants; constants beyond the five held are read and dropped.
  void Constants(std::int16_t& count, std::array<float, 5>& list) {
    Int(count);
    for (int k = 0; k < count; ++k) {
      float v = k < 5 ? list[static_cast<std::size_t>(k)] : 0.0f;
      Single(v);
      if (k < 5) list[static_cast<std::size_t>(k)] = v;
    }
  }
  void BaseArea(FittingAreas& a) { Int(a.BaseAreaType), Single(a.BaseAreaValue), Text(a.BaseAreaUnits); }
  void Curve(LossCurve& c) {
    Int(c.LossType), Int(c.PressureType), Text(c.PressureUnits), Int(c.FlowType), Text(c.FlowUnits);
    Single(c.MaxGraphX), Int(c.CurveFitType), Constants(c.NumCurveFitConsts, c.CurveFitConstant);
  }
 private:
  const std::string& text_;
  std::int32_t& pos_;
  std::int16_t status_ = 0;
};

}  // namespace cvt::ConvertVozidi4
