#pragma once
// CDynArray: a 1-based list of values, each with an optional companion value, that inserts in
// place or in ascending order and writes itself as a comma-separated record field.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A value of any of the kinds the containers hold; std::monostate is the empty value.
using DynValue = std::variant<std::monostate, bool, std::int32_t, float, double, std::string>;

// The value's standard text: "" for empty, "-1"/"0" for Booleans, numbers as
// CommonNumbers::NumberToText writes them (7 significant digits for a single, 15 for a double,
// the regional decimal character).
std::string DynValueText(const DynValue& value);
// Equality and order as values compare: numbers (Booleans as -1 and 0) by value, texts by
// character codes, an empty value as 0 against a number and "" against a text, and any number
// before any text.
bool DynValueEqual(const DynValue& a, const DynValue& b);
bool DynValueLess(const DynValue& a, const DynValue& b);

class CDynArray {
 public:
  CDynArray();

  std::string Tag;              // free for the owner; never read here
  std::int16_t Reference = 0;   // free for the owner; never read here

  std::int16_t NumElements() const { return numElements_; }

  // Adds value at position (a list position; -1 appends; -2 inserts in ascending order and
  // refuses a value already present). A position beyond count + 1 appends, another negative one
  // inserts at 1, 0 adds nothing. Returns the position used, 0 when nothing was added. The new
  // element's companion is empty.
  std::int16_t AddElement(const DynValue& value, std::int16_t position);

  // The elements joined with ",": elementType 1 as encoded text (commas stored as the code-21
  // character, trimmed), 2 as plain text, 3 as text with "." as decimal character; any other
  // type repeats the previous element's text. With includeCount the count and "," come first.
  std::string BuildDataString(std::int16_t elementType, bool includeCount) const;

  void ChangeAllOccurrences(const DynValue& oldValue, const DynValue& newValue, bool firstOnly);
  void ClearAllElements();
  void CopyArrayFrom(const CDynArray& other);

  // Element and companion at 1..count; reading outside gives an empty value, writing outside
  // does nothing.
  DynValue Element(std::int16_t index) const;
  void SetElement(std::int16_t index, const DynValue& value);
  DynValue SecondElement(std::int16_t index) const;
  void SetSecondElement(std::int16_t index, const DynValue& value);

  // Index of the first element equal to value, 0 when none.
  std::int16_t GetElementIndex(const DynValue& value) const;

  // Removes the element at 1..count with its companion; outside that range nothing happens.
  void RemoveElement(std::int16_t index);

 private:
  bool InRange(std::int16_t index) const { return index >= 1 && index <= numElements_; }
  std::int16_t numElements_ = 0;
  std::vector<DynValue> elements_;    // slot 0 unused
  std::vector<DynValue> companions_;  // slot 0 unused
};
