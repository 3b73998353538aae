/*
 * Looks up keys in the loaded section and turns their text into typed fields. The typed readers
 * all go through Get and write their field only once the lookup, and for numbers the number test,
 * has succeeded. A failed strict lookup sets stopped_, after which Get refuses every further key,
 * so callers may read key after key and ask for the outcome once, in Finish.
 */
#include "files/READMOD_SectionKeys.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "files/READMOD.h"

namespace READMOD {

namespace {
bool IsFileNumber(const std::string& value) {
  return CommonNumbers::IsNumericRegional(CommonNumbers::ToRegionalDecimal(value));
}
}  // namespace

bool SectionKeys::Get(const std::string& key, std::string& value) {
  if (stopped_) return false;
  int position = 0;
  if (strictness_ == 0) {
    if (!FindSectionValue(key, position, value)) return false;
  } else {
    // A missing key stops a strict reading with the lookup's message.
    GetSectionValue(key, position, value, text_);
    // A position below 1 means the key was not found. The message stays in text_, because Finish
    // returns early on a stopped read without emptying it.
    if (position < 1) {
      stopped_ = true;
      return false;
    }
  }
  CommonStrings::TrimBlanksInPlace(value);
  return true;
}

bool SectionKeys::Whole(const std::string& key, std::int16_t& field) {
  std::string value;
  if (!Get(key, value) || !IsFileNumber(value)) return false;
  field = CommonNumbers::ParseIntegerValue(value);
  return true;
}

bool SectionKeys::Whole(const std::string& key, std::int32_t& field) {
  std::string value;
  if (!Get(key, value) || !IsFileNumber(value)) return false;
  field = CommonNumbers::ParseLongValue(value);
  return true;
}

bool SectionKeys::Real(const std::string& key, float& field) {
  std::string value;
  if (!Get(key, value) || !IsFileNumber(value)) return false;
  field = CommonNumbers::ParseSingleValue(value, true);
  return true;
}

bool SectionKeys::Text(const std::string& key, std::string& field) {
  std::string value;
  if (!Get(key, value)) return false;
  field = value;
  return true;
}

bool SectionKeys::Truth(const std::string& key, std::int16_t& field) {
  std::string value;
  if (!Get(key, value)) return false;
  field = CommonNumbers::ParseBooleanText(value) ? -1 : 0;
  return true;
}

bool SectionKeys::Finish() {
  if (stopped_) return false;
  // Strictness -1 keeps whatever the lookups left in text_.
  if (strictness_ != -1) text_.clear();
  return true;
}

}  // namespace READMOD
