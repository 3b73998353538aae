#pragma once
// HeldLengthUnit: both length factors of the shared unit text met last, for a pass that converts
// every pipe's or junction's elevations, mostly in one unit. A shared text's one kept copy never
// changes, so the factors held for it stand for as long as the same copy comes back: a look-up
// costs one pointer comparison. A text the table does not know holds no factors: its conversion
// goes the ordinary way, which reports it every time.
#include <string>

#include "common/SharedText.h"
#include "common/units/Units.h"

namespace Units {

class HeldLengthUnit {
 public:
  // The factors of LengthToFeetFactor and FeetToLengthFactor for the text, the same bits.
  float ToFeet(const SharedText& units) { return Known(units) ? toFeet_ : SharedLengthToFeetFactor(units); }
  float FromFeet(const SharedText& units) {
    return Known(units) ? fromFeet_ : SharedFeetToLengthFactor(units);
  }

  // Whether the table knows the text's unit (a known unit is a specified text); ToFeet() and
  // FromFeet() are then its factors.
  bool Known(const SharedText& units) {
    const std::string* text = &units.str();
    if (text != text_) {
      text_ = text;
      known_ = SharedLengthFactors(units, toFeet_, fromFeet_);
      knownText_ = known_ ? text : nullptr;
    }
    return known_;
  }
  // Known(units) without looking the text up: true only where the factors held are the text's
  // and the table knows its unit.
  bool Holds(const SharedText& units) const { return &units.str() == knownText_; }
  float ToFeet() const { return toFeet_; }
  float FromFeet() const { return fromFeet_; }

 private:
  const std::string* text_ = nullptr;
  bool known_ = false;
  const std::string* knownText_ = nullptr;  // text_ where known_, else null: Holds in one compare
  float toFeet_ = 1.0f;
  float fromFeet_ = 1.0f;
};

}  // namespace Units
