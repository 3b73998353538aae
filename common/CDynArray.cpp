/*
 * Holds a 1-based list of variant values, each with a companion value at the same index of a
 * second vector. Both vectors keep an unused element at slot 0, so insertion, removal and clearing
 * have to change the two together. Lookup, replacement and sorted insertion rest on Compare, which
 * puts text, numbers and empty values into one order. DynValueText supplies the text that
 * BuildDataString joins.
 */
#include "common/CDynArray.h"

#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"

namespace {

// The count is a 16-bit number, so AddElement refuses at this size before ++numElements_ could
// wrap.
constexpr std::int16_t kMaxElements = 32767;

bool IsText(const DynValue& v) { return std::holds_alternative<std::string>(v); }
bool IsEmptyValue(const DynValue& v) { return std::holds_alternative<std::monostate>(v); }

double NumberOf(const DynValue& v) {
  // True counts as -1, in line with the "-1" from DynValueText, so it equals the integer -1 and
  // sorts before false.
  if (const auto* b = std::get_if<bool>(&v)) return *b ? -1.0 : 0.0;
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (const auto* f = std::get_if<float>(&v)) return *f;
  if (const auto* d = std::get_if<double>(&v)) return *d;
  return 0.0;
}

// Ordering: -1 less, 0 equal, 1 greater.
int Compare(const DynValue& a, const DynValue& b) {
  // An empty value follows its partner: it acts as text beside text and as 0 beside a number. Two
  // empty values take the numeric path and are equal.
  const bool aText = IsText(a) || (IsEmptyValue(a) && IsText(b));
  const bool bText = IsText(b) || (IsEmptyValue(b) && IsText(a));
  if (aText && bText) {
    const std::string sa = IsText(a) ? std::get<std::string>(a) : std::string();
    const std::string sb = IsText(b) ? std::get<std::string>(b) : std::string();
    const int c = sa.compare(sb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  // Text ranks above numbers whatever it contains, so the text "5" is greater than 10 and does not
  // equal the number 5.
  if (aText != bText) return aText ? 1 : -1;
  // Compared as doubles without a tolerance: integer 2 equals 2.0, but a float 0.1 differs from a
  // double 0.1.
  const double na = NumberOf(a);
  const double nb = NumberOf(b);
  return na < nb ? -1 : (na > nb ? 1 : 0);
}

}  // namespace

std::string DynValueText(const DynValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "-1" : "0";
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return CommonNumbers::NumberToText(*f);
  if (const auto* d = std::get_if<double>(&value)) return CommonNumbers::NumberToText(*d);
  return std::string();
}

bool DynValueEqual(const DynValue& a, const DynValue& b) { return Compare(a, b) == 0; }
bool DynValueLess(const DynValue& a, const DynValue& b) { return Compare(a, b) < 0; }

CDynArray::CDynArray() : elements_(1), companions_(1) {}

// Positions 1 to count + 1 insert there, -1 or anything larger appends, -2 inserts in sorted order
// without duplicates, and values below -2 insert at the front. Returns the index used, or 0 when
// nothing was added.
std::int16_t CDynArray::AddElement(const DynValue& value, std::int16_t position) {
  if (numElements_ >= kMaxElements) return 0;
  std::int16_t at = position;
  if (position == -2) {
    at = 1;
    // Relies on the list being in ascending order already. Adding 30 to 10, 20, 40 passes 40,
    // stops at 20 (index 2) and inserts at 3; if no element is smaller, at stays 1.
    for (std::int16_t i = numElements_; i >= 1; --i) {
      const int c = Compare(elements_[static_cast<std::size_t>(i)], value);
      if (c == 0) return 0;
      if (c < 0) {
        at = static_cast<std::int16_t>(i + 1);
        break;
      }
    }
  } else if (position == -1 || position > numElements_ + 1) {
    at = static_cast<std::int16_t>(numElements_ + 1);
  } else if (position < 0) {
    at = 1;
  } else if (position == 0) {
    return 0;
  }
  const auto slot = static_cast<std::ptrdiff_t>(at);
  elements_.insert(elements_.begin() + slot, value);
  companions_.insert(companions_.begin() + slot, DynValue{});
  ++numElements_;
  return at;
}

std::string CDynArray::BuildDataString(std::int16_t elementType, bool includeCount) const {
  std::string result;
  // The count leads even when the list is empty, giving "0,"; two elements a and b give "2,a,b".
  if (includeCount) result = std::to_string(numElements_) + ",";
  std::string text;
  for (std::int16_t i = 1; i <= numElements_; ++i) {
    const DynValue& value = elements_[static_cast<std::size_t>(i)];
    switch (elementType) {
      case 1:
        // Encoded text field: trimmed, every comma stored as the field marker.
        text = CommonStrings::EncodeCommas(DynValueText(value), "", true);
        break;
      case 2:
        text = DynValueText(value);  // regional decimal character
        break;
      case 3:
        text = CommonNumbers::NormalizeDecimalPoint(DynValueText(value));  // file form
        break;
      default:
        break;  // keeps the previous element's text
    }
    if (i > 1) result += ",";
    result += text;
  }
  return result;
}

void CDynArray::ChangeAllOccurrences(const DynValue& oldValue, const DynValue& newValue,
                                     bool firstOnly) {
  for (std::int16_t i = 1; i <= numElements_; ++i) {
    if (DynValueEqual(elements_[static_cast<std::size_t>(i)], oldValue)) {
      // Only the value changes: the companion and the position stay, so a sorted list can lose its
      // order.
      elements_[static_cast<std::size_t>(i)] = newValue;
      if (firstOnly) return;
    }
  }
}

void CDynArray::ClearAllElements() {
  numElements_ = 0;
  // Leaves one element in each vector, the unused slot 0 that 1-based indexing needs.
  elements_.assign(1, DynValue{});
  companions_.assign(1, DynValue{});
}

void CDynArray::CopyArrayFrom(const CDynArray& other) {
  // Copying an array onto itself would otherwise clear the source before it is read.
  if (&other == this) return;
  ClearAllElements();
  for (std::int16_t i = 1; i <= other.numElements_; ++i) {
    // The target starts empty, so at equals i. AddElement inserts an empty companion, which the
    // next call fills.
    const std::int16_t at = AddElement(other.Element(i), -1);
    SetSecondElement(at, other.SecondElement(i));
  }
}

DynValue CDynArray::Element(std::int16_t index) const {
  return InRange(index) ? elements_[static_cast<std::size_t>(index)] : DynValue{};
}

void CDynArray::SetElement(std::int16_t index, const DynValue& value) {
  if (InRange(index)) elements_[static_cast<std::size_t>(index)] = value;
}

DynValue CDynArray::SecondElement(std::int16_t index) const {
  return InRange(index) ? companions_[static_cast<std::size_t>(index)] : DynValue{};
}

void CDynArray::SetSecondElement(std::int16_t index, const DynValue& value) {
  if (InRange(index)) companions_[static_cast<std::size_t>(index)] = value;
}

std::int16_t CDynArray::GetElementIndex(const DynValue& value) const {
  for (std::int16_t i = 1; i <= numElements_; ++i) {
    if (DynValueEqual(elements_[static_cast<std::size_t>(i)], value)) return i;
  }
  return 0;
}

void CDynArray::RemoveElement(std::int16_t index) {
  if (!InRange(index)) return;
  // Thanks to slot 0 the index is the offset itself. Later elements move down by one, so indexes
  // held for them no longer match.
  elements_.erase(elements_.begin() + index);
  companions_.erase(companions_.begin() + index);
  --numElements_;
}
