/*
 * Finds headings in keyword files, loads a section's lines into one table shared by the whole
 * module, and cuts record texts into typed fields. ReadSectionLines goes through FindSection and
 * fills the table that FindKeyValue searches, so a section must be loaded before its keys are
 * looked up, and each load replaces the one before. The field readers share NextField, which moves
 * a 1-based position along the text; the array readers repeat ReadTextField over it.
 */
#include "convert/READMOD.h"

#include <algorithm>

#include "convert/CommonNumbers.h"
#include "convert/ConvertState.h"

namespace cvt::READMOD {

namespace CS = CommonStrings;
namespace CN = CommonNumbers;

namespace {
// Entry 0 of the names holds the number of entries as text.
std::vector<std::string> tableNames;
std::vector<std::string> tableValues;

bool SearchFrom(TextInput& file, const std::string& wanted) {
  while (!file.AtEnd()) {
    if (CS::Upper(CS::Trim(file.ReadLine())) == wanted) return true;
  }
  return false;
}
}  // namespace

// Searches from the current position to the end and then once more from the start, so sections may
// come in any order. A heading must fill its whole line; case and outer blanks do not count. When
// nothing matches, the file is left at its end, not where it stood.
void FindSection(TextInput& file, const std::string& heading, std::int16_t& status) {
  const std::string wanted = CS::Upper(CS::Trim(heading));
  if (wanted.empty()) {
    status = 3;
    return;
  }
  const std::size_t start = file.Position();
  if (SearchFrom(file, wanted)) {
    status = 0;
    return;
  }
  if (start != 0) {
    file.Seek(0);
    if (SearchFrom(file, wanted)) {
      status = 0;
      return;
    }
  }
  status = 1;
}

void ClearSectionTable() {
  tableNames.clear();
  tableValues.clear();
}

// An n of 0 or less empties the table and leaves 26 slots with a count of "0"; a larger n keeps
// the entries that fit. With 26 slots, entry 25 reaches the last one, so ReadSectionLines calls
// this with 25: 25 + 26 = 51, raised to 2 * 26 = 52.
void SizeSectionTable(std::int32_t n) {
  if (n <= 0) ClearSectionTable();
  std::size_t size = static_cast<std::size_t>(n > 0 ? n : 0) + 26;
  // A table that must grow at least doubles: a long section is not copied once per 26 lines.
  if (size > tableNames.size()) size = std::max(size, 2 * tableNames.size());
  tableNames.resize(size);
  tableValues.resize(size);
  if (tableNames[0].empty()) tableNames[0] = "0";
}

// A count below 0 or larger than the slots held is taken as 0, so FindKeyValue stays inside the
// table.
std::int32_t SectionEntryCount() {
  if (tableNames.empty()) return 0;
  const std::int32_t n = CN::ParseLongValue(tableNames[0]);
  return n < 0 ? 0 : (n > static_cast<std::int32_t>(tableNames.size()) - 1 ? 0 : n);
}

void ReadSectionLines(TextInput& file, const std::string& heading, std::int16_t& count) {
  count = 0;
  SizeSectionTable(0);
  std::int16_t status = 0;
  FindSection(file, heading, status);
  if (status != 0) return;
  std::int32_t n = 0;
  while (!file.AtEnd()) {
    const std::size_t at = file.Position();
    const std::string line = file.ReadLine();
    // The next heading ends the section; seeking back leaves it unread, so a following FindSection
    // can still meet it.
    if (!line.empty() && line[0] == '[') {
      file.Seek(at);
      break;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    if (n >= 32767) break;  // the count is a 16-bit number
    ++n;
    if (n >= static_cast<std::int32_t>(tableNames.size()) - 1) SizeSectionTable(n);
    tableNames[static_cast<std::size_t>(n)] = CS::Upper(CS::Trim(line.substr(0, eq)));
    tableValues[static_cast<std::size_t>(n)] = CS::Trim(line.substr(eq + 1));
  }
  tableNames[0] = std::to_string(n);
  count = static_cast<std::int16_t>(n);
}

// Searches in a circle from the entry after index: with 5 entries and index 3 it tries 4, 5, then
// 1, 2, 3. Keys asked for in file order are thus hit early, and repeated names can be stepped
// through. The key is put in upper case but not trimmed. A miss leaves value alone; a hit leaves
// message alone.
void FindKeyValue(const std::string& key, std::int32_t& index, std::string& value, std::string& message) {
  const std::int32_t n = SectionEntryCount();
  const std::string wanted = CS::Upper(key);
  std::int32_t start = index + 1;
  if (start > n || start < 1) start = 1;
  for (int pass = 0; pass < 2; ++pass) {
    const std::int32_t from = pass == 0 ? start : 1;
    const std::int32_t to = pass == 0 ? n : start - 1;
    for (std::int32_t i = from; i <= to; ++i) {
      if (tableNames[static_cast<std::size_t>(i)] == wanted) {
        index = i;
        value = CS::Trim(tableValues[static_cast<std::size_t>(i)]);
        return;
      }
    }
    if (start == 1) break;
  }
  index = 0;
  message = "Can't find variable name " + key;
}

// Uses up one line whether or not it fits, unless the file is at its end. Unlike in FindKeyValue,
// the key must match in case too. value changes only with status 0.
void ReadKeyInteger(TextInput& file, const std::string& key, std::int16_t& value, std::int16_t& status) {
  status = 1;
  if (file.AtEnd()) return;
  const std::string line = file.ReadLine();
  const auto eq = line.find('=');
  if (eq == std::string::npos) return;
  if (CS::Trim(line.substr(0, eq)) != key) return;
  const auto v = CN::ToInteger(CS::Trim(line.substr(eq + 1)));
  if (!v) return;
  value = *v;
  status = 0;
}

std::int16_t ReadListCount(TextInput& file, const std::string& key) {
  std::int16_t count = 0, status = 0;
  ReadKeyInteger(file, key, count, status);
  if (status != 0 || count < 0) throw RunError(kErrTypeMismatch, "the count line of a list (\"" + key + " =\") cannot be read");
  return count;
}

namespace {

std::string DelimiterText(std::int16_t code) {
  switch (code) {
    case kDelimBlank: return " ";
    case kDelimTab: return "\t";
    default: return ListSeparator.empty() ? "," : ListSeparator;
  }
}

// Cuts the next field; false when nothing was cut (status set).
bool NextField(const std::string& text, std::int32_t& position, std::int16_t delimiter, std::string& field,
               std::int16_t& status) {
  // In "a,,b" the first call cuts "a" and moves to 3; the second finds a separator right there,
  // reports an empty field and moves to 4; the third cuts "b" and leaves 5, past the end, where a
  // further call gives kFieldPastEnd. With blanks as delimiter, two in a row therefore enclose an
  // empty field.
  status = kFieldRead;
  if (position == 0) position = 1;
  const auto length = static_cast<std::int32_t>(text.size());
  if (position < 0 || position > length) {
    status = kFieldPastEnd;
    return false;
  }
  const std::string delim = DelimiterText(delimiter);
  const auto start = static_cast<std::size_t>(position - 1);
  const auto at = text.find(delim, start);
  if (at == std::string::npos) {
    field = text.substr(start);
    position = length + 1;
    return true;
  }
  if (at == start) {
    status = kFieldEmpty;
    position += static_cast<std::int32_t>(delim.size());
    return false;
  }
  field = text.substr(start, at - start);
  position = static_cast<std::int32_t>(at + delim.size()) + 1;
  return true;
}

}  // namespace

void ReadTextField(const std::string& text, std::int32_t& position, std::int16_t delimiter, std::string& field,
                   std::int16_t& status) {
  std::string raw;
  if (!NextField(text, position, delimiter, raw, status)) return;
  field = CS::Trim(raw);
}

void ReadSingleField(const std::string& text, std::int32_t& position, std::int16_t delimiter, float& field,
                     std::int16_t& status) {
  std::string raw;
  if (!NextField(text, position, delimiter, raw, status)) return;
  field = CN::ParseSingleValue(raw, false, false);
}

void ReadIntegerField(const std::string& text, std::int32_t& position, std::int16_t delimiter, std::int16_t& field,
                      std::int16_t& status) {
  std::string raw;
  if (!NextField(text, position, delimiter, raw, status)) return;
  field = CN::ParseIntegerValue(raw, false);
}

void ReadLongField(const std::string& text, std::int32_t& position, std::int16_t delimiter, std::int32_t& field,
                   std::int16_t& status) {
  std::string raw;
  if (!NextField(text, position, delimiter, raw, status)) return;
  // The position has already moved past the field when the conversion fails, so the caller can go
  // on with the next one.
  const auto v = CN::ToLong(raw);
  if (!v) {
    status = kFieldNotConvertible;
    return;
  }
  field = *v;
}

void ReadDoubleField(const std::string& text, std::int32_t& position, std::int16_t delimiter, double& field,
                     std::int16_t& status) {
  std::string raw;
  if (!NextField(text, position, delimiter, raw, status)) return;
  const auto v = CN::ToDouble(raw);
  if (!v) {
    status = kFieldNotConvertible;
    return;
  }
  field = *v;
}

void ReadBooleanField(const std::string& text, std::int32_t& position, std::int16_t delimiter, bool& field,
                      std::int16_t& status) {
  std::string raw;
  if (!NextField(text, position, delimiter, raw, status)) return;
  const auto v = CN::ToBoolean(raw);
  if (!v) {
    status = kFieldNotConvertible;
    return;
  }
  field = *v;
}

namespace {

template <class T, class Store>
void ReadArray(const std::string& text, std::int32_t firstSlot, std::int32_t& count, std::vector<T>& list,
               std::int16_t& status, std::string& message, const Store& store) {
  status = 0;
  if (firstSlot < 0 || firstSlot >= kMaxArrayFields) {
    status = 1;
    message = "Parsing " + message;
    return;
  }
  const std::string itemName = message;
  // A count of 0 fills the slots the list already has; a count of 3 from slot 1 ends at slot 3.
  std::int32_t last = count > 0 ? firstSlot + count - 1 : static_cast<std::int32_t>(list.size()) - 1;
  if (count < 0) last = kMaxArrayFields - 1;  // as many as the text holds
  if (last >= kMaxArrayFields) {
    status = 1;
    message = "Parsing " + itemName;
    return;
  }
  std::int32_t position = 1;
  for (std::int32_t slot = firstSlot; slot <= last; ++slot) {
    std::string field;
    std::int16_t fieldStatus = 0;
    ReadTextField(text, position, kDelimList, field, fieldStatus);
    if (fieldStatus != 0) {
      // With an open count the first empty or missing field is the normal end: "a,b" from slot 1
      // fills slots 1 and 2, fails at 3 and returns 2. A text without fields gives firstSlot - 1.
      if (count < 0) {
        count = slot - 1;
        message.clear();
        status = 0;
        return;
      }
      status = 1;
      message = "Not enough data for " + itemName;
      return;
    }
    if (static_cast<std::int32_t>(list.size()) <= slot) list.resize(static_cast<std::size_t>(slot) + 1);
    if (!store(field, list[static_cast<std::size_t>(slot)])) {
      status = 1;
      message = "Parsing " + itemName;
      return;
    }
  }
  if (count < 0) count = last;
  message.clear();
}

}  // namespace

void ReadIntegerArrayFields(const std::string& text, std::int32_t firstSlot, std::int32_t& count,
                            std::vector<std::int16_t>& list, std::int16_t& status, std::string& message) {
  ReadArray(text, firstSlot, count, list, status, message, [](const std::string& f, std::int16_t& out) {
    const auto v = CN::ToInteger(f);
    if (!v) return false;
    out = *v;
    return true;
  });
}

void ReadTextArrayFields(const std::string& text, std::int32_t firstSlot, std::int32_t& count,
                         std::vector<std::string>& list, std::int16_t& status, std::string& message) {
  ReadArray(text, firstSlot, count, list, status, message, [](const std::string& f, std::string& out) {
    out = f;
    return true;
  });
}

// Expects the value first, then the units, as in "12,feet". message brings the item's name and
// returns empty or as an error text; value may have been set even when the units are missing.
void ReadValueAndUnitsF2(const std::string& text, float& value, std::string& units, std::string& message) {
  std::int32_t position = 1;
  std::int16_t s1 = 0, s2 = 0;
  ReadSingleField(text, position, kDelimList, value, s1);
  ReadTextField(text, position, kDelimList, units, s2);
  if (s1 == 0 && s2 == 0)
    message.clear();
  else
    message = "Can't determine value and units for " + message;
}

}  // namespace cvt::READMOD
