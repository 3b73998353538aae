// Field-level steps of merging a scenario's record line with its parent's line, and of
// building a scenario's stored line as the difference from its parent's.
#include <cstdlib>
#include <memory>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "model/COMMON_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace CommonStrings {

namespace {

// Merging (1, 4) fills a scenario's gaps from its parent; 4 also records which scenario supplied
// the data.
bool IsMerge(int action) { return action == 1 || action == 4; }
// Differencing (2, 3) keeps what departs from the parent. The two differ in how MergeScenarioField
// marks an unchanged group: 2 by a negated count, 3 by a blank one.
bool IsDifference(int action) { return action == 2 || action == 3; }

// Reads the next field; an unreadable field comes back empty.
std::string NextField(const std::string& line, std::int32_t& position, int delimiterCode, int& status,
                      bool trim = false) {
  std::string field;
  READMOD::ReadNextTextField(line, position, delimiterCode, field, status, trim);
  if (status != 0) field.clear();
  return field;
}

// Records on the scratch object of the kind (1 junction, 2 pipe) that the slot's data come
// from the scenario.
void RecordDataOrigin(int objectKind, int slotNumber, const std::string& scenarioName) {
  auto slot = static_cast<std::int16_t>(slotNumber);
  if (objectKind == 2 && !GLOBAL::PipeList.empty() && GLOBAL::PipeList[0]) {
    GLOBAL::PipeList[0]->SetDataOrigin(slot, scenarioName);
  } else if (objectKind == 1 && GLOBAL::TemplateJct) {
    GLOBAL::TemplateJct->SetDataOrigin(slot, scenarioName);
  }
}

using Row = std::vector<std::string>;

// The initial values stand for a table that is not on the line; the nonzero name status lets a
// merge fall back on the parent's name.
struct Table {
  std::string name = "None";
  int nameStatus = 1;
  bool countEmpty = true;
  std::vector<Row> rows;
};

Table ReadTable(int present, bool hasName, int columns, std::int32_t& position,
                const std::string& line, int delimiterCode) {
  Table table;
  // Nothing is read here, so the position stays where it was.
  if (present < 2) return table;
  int status = 0;
  std::string countText = NextField(line, position, delimiterCode, status, true);
  table.countEmpty = status != 0;
  int count = CommonNumbers::ParseIntegerValue(countText);
  if (hasName) table.name = NextField(line, position, delimiterCode, table.nameStatus, true);
  // Past this test a row has at least one cell, which is why the code below may use row[0]
  // unchecked.
  if (count < 0 || columns < 1) return table;
  for (int r = 0; r < count; ++r) {
    Row row;
    // An unreadable cell is stored as empty text, so each row keeps its full number of columns.
    for (int c = 0; c < columns; ++c) row.push_back(NextField(line, position, delimiterCode, status, true));
    table.rows.push_back(std::move(row));
  }
  return table;
}

// The first cell is the key. With duplicate keys the first row wins, and the pointer is valid only
// while the list is unchanged.
const Row* FindRow(const std::vector<Row>& rows, const std::string& key) {
  for (const Row& row : rows) {
    if (!row.empty() && row[0] == key) return &row;
  }
  return nullptr;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsSingleAllRow(const Table& table) {
  return table.rows.size() == 1 && !table.rows[0].empty() && table.rows[0][0] == "%ALL%";
}

}  // namespace

// Appends one field with its leading comma. fieldResult becomes 1 when the scenario's own value
// was written, 2 when the parent's value holds.
void MergeScenarioFieldValue(int action, std::string& output, const std::string& ownValue,
                             const std::string& parentValue, int& fieldResult, int& changed,
                             int ownStatus, int parentStatus, int mode) {
  if (IsDifference(action)) {
    if (ownValue != parentValue) {
      output += "," + ownValue;
      fieldResult = 1;
    } else if (mode == 1) {
      // The minus sign marks a value equal to the parent's: own 3 and parent 3 give "-3", and a
      // merge in mode 1 turns "-3" back into the parent's 3.
      output += ",-" + ownValue;
      fieldResult = 2;
    } else if (mode == 2) {
      output += "," + ownValue;
      fieldResult = 1;
    } else {
      output += ",";
      fieldResult = 2;
    }
  } else if (IsMerge(action)) {
    // The read status decides, not the text: an empty own value with status 0 is still written as
    // the scenario's own.
    if (ownStatus == 0) {
      if (mode == 1 && StartsWith(ownValue, "-")) {
        output += "," + parentValue;
        fieldResult = 2;
      } else {
        output += "," + ownValue;
        fieldResult = 1;
      }
    } else if (ownStatus == -1 || parentStatus <= 0) {
      // When both statuses are positive nothing is appended, not even a comma, and fieldResult
      // keeps the caller's value.
      output += "," + parentValue;
      fieldResult = 2;
    }
  } else {
    return;
  }
  // The flag is only set, never cleared, so it gathers over a whole line; the caller must zero it
  // first.
  if (fieldResult == 1) changed = 1;
}

// Compares the fields that follow two counts. The positions are copies, so looking ahead does not
// move the caller's place in either line.
bool AreFieldRunsDifferent(int fieldsPerItem, int ownCount, std::int32_t ownPosition,
                           const std::string& ownLine, int parentCount,
                           std::int32_t parentPosition, const std::string& parentLine,
                           int delimiterCode) {
  if (ownCount != parentCount || parentLine.empty()) return true;
  long fields = static_cast<long>(parentCount) * fieldsPerItem;
  int status = 0;
  for (long i = 0; i < fields; ++i) {
    std::string own = NextField(ownLine, ownPosition, delimiterCode, status);
    std::string parent = NextField(parentLine, parentPosition, delimiterCode, status);
    if (own != parent) return true;
  }
  return false;
}

// Reads a group's counts and looks ahead to choose the mode in which MergeScenarioFieldValue
// writes the count. Take a difference with 3 items on both sides: if any field differs the mode is
// 2 and "3" is written; if none does, action 2 gives mode 1 and "-3", action 3 gives mode 0 and a
// blank.
void MergeScenarioField(int action, int fieldsPerItem, int& ownCount, std::int32_t ownPosition,
                        const std::string& ownLine, int& parentCount, std::int32_t parentPosition,
                        const std::string& parentLine, int delimiterCode,
                        const std::string& ownField, const std::string& parentField,
                        int ownFieldStatus, int& mode, int countOffset) {
  // An unreadable own count takes the parent's, so the two sides are then paired field by field.
  ownCount = CommonNumbers::ParseIntegerValue(ownFieldStatus != 0 ? parentField : ownField);
  parentCount = CommonNumbers::ParseIntegerValue(parentField);
  mode = 1;
  if (IsDifference(action)) {
    if (AreFieldRunsDifferent(fieldsPerItem, ownCount + countOffset, ownPosition, ownLine,
                              parentCount + countOffset, parentPosition, parentLine, delimiterCode)) {
      mode = 2;
    } else if (action == 3) {
      mode = 0;
    }
  } else if (IsMerge(action)) {
    // The integer 0 cannot carry the sign, so "-0" would look like an own empty group and wipe out
    // items the parent has gained. -9999 keeps it negative.
    if (!ownField.empty() && StartsWith(ownField, "-0")) ownCount = -9999;
  }
}

// Writes the fields of a counted group and leaves both positions just behind it, whichever side is
// used; the next field of the line depends on that. fieldsToRead is the number of fields per item
// on the parent's side, and a negative value means the same as fieldsPerItem.
void MergeScenarioFieldArray(int action, int objectKind, int slotNumber, int fieldsPerItem,
                             std::string& output, int ownCount, std::int32_t& ownPosition,
                             const std::string& ownLine, int parentCount,
                             std::int32_t& parentPosition, const std::string& parentLine,
                             int delimiterCode, int& changed, const std::string& scenarioName,
                             int mode, int suppressOutput, int fieldsToRead) {
  if (fieldsToRead < 0) fieldsToRead = fieldsPerItem;
  // Items that differ in number or size cannot be paired, so the group is then taken whole from
  // one side.
  bool partial = fieldsToRead != fieldsPerItem || ownCount != parentCount;
  // A whole group taken from one side is held back only for -1; field by field, for any flag.
  const bool suppressGroup = suppressOutput == -1;
  bool suppress = suppressOutput != 0;
  int status = 0;
  if (ownCount >= 0 && partial) {
    // The scenario's own group replaces the parent's.
    long ownFields = static_cast<long>(ownCount) * fieldsPerItem;
    for (long i = 0; i < ownFields; ++i) {
      std::string field = NextField(ownLine, ownPosition, delimiterCode, status);
      if (!suppressGroup) output += "," + field;
    }
    // Skips the parent's group: with 2 own items, 3 parent items and 4 fields each, 8 fields are
    // copied and 12 passed over.
    long parentFields = static_cast<long>(parentCount) * fieldsToRead;
    for (long i = 0; i < parentFields; ++i) NextField(parentLine, parentPosition, delimiterCode, status);
    if (action == 4) RecordDataOrigin(objectKind, slotNumber, scenarioName);
    changed = 1;
    return;
  }
  if (ownCount < 0 && partial) {
    // The group is taken whole from the parent.
    long parentFields = static_cast<long>(parentCount) * fieldsToRead;
    for (long i = 0; i < parentFields; ++i) {
      int parentStatus = 0;
      std::string parent = NextField(parentLine, parentPosition, delimiterCode, parentStatus);
      int result = 0;
      // The own status of -1 makes a merge append the parent's value.
      if (!suppressGroup) MergeScenarioFieldValue(action, output, "", parent, result, changed, -1, parentStatus, 0);
    }
    // A count of -3 is followed by the blank fields of 3 items, which must be passed over. The
    // marker -9999 lies below the limit, as "-0" has no fields behind it.
    if (ownCount >= -9989) {
      long ownFields = static_cast<long>(-ownCount) * fieldsPerItem;
      for (long i = 0; i < ownFields; ++i) NextField(ownLine, ownPosition, delimiterCode, status);
    }
    return;
  }
  // Equal counts of whole items: field by field.
  long fields = static_cast<long>(parentCount) * fieldsPerItem;
  for (long i = 0; i < fields; ++i) {
    int ownStatus = 0;
    int parentStatus = 0;
    std::string own = NextField(ownLine, ownPosition, delimiterCode, ownStatus);
    std::string parent = NextField(parentLine, parentPosition, delimiterCode, parentStatus);
    // The test comes after both reads, so suppressed fields still move the positions.
    if (suppress) continue;
    int result = 0;
    // Mode 2 writes equal fields too, so that a changed group is stored complete; otherwise a
    // difference leaves them blank.
    MergeScenarioFieldValue(action, output, own, parent, result, changed, ownStatus, parentStatus,
                            mode == 2 ? 2 : 0);
    if (action == 4 && result == 1) RecordDataOrigin(objectKind, slotNumber, scenarioName);
  }
}

// Combines two tables by the key in the first column. With deletion markers, own rows A and %DEL%B
// merged with parent rows A, B and C give the own A and the parent's C. The difference of own A
// from parent A and B gives the row %DEL%B.
void MergeScenarioFieldTable(int action, int /*kind*/, bool deleteMarkers, bool hasName, int columns,
                             std::string& output, std::int32_t& ownPosition,
                             const std::string& ownLine, std::int32_t& parentPosition,
                             const std::string& parentLine, int delimiterCode, int& changed,
                             const std::string& /*scenarioName*/, int ownPresent, int parentPresent) {
  Table own = ReadTable(ownPresent, hasName, columns, ownPosition, ownLine, delimiterCode);
  Table parent = ReadTable(parentPresent, hasName, columns, parentPosition, parentLine, delimiterCode);
  // Both tables are read before this test, so the positions have moved on even when nothing is
  // written.
  if (own.countEmpty && parent.countEmpty) return;
  if (!IsMerge(action) && !IsDifference(action)) return;

  std::string nameField;
  if (hasName) {
    std::string named;
    int result = 0;
    MergeScenarioFieldValue(action, named, own.name, parent.name, result, changed, own.nameStatus,
                            parent.nameStatus, 0);
    // The name is worked out early but written after the row count, so its leading comma is taken
    // off here. It is empty when neither side supplied one.
    nameField = named.empty() ? std::string() : named.substr(1);
  }

  std::vector<Row> result;
  const std::string kDelete = "%DEL%";
  if (IsMerge(action)) {
    for (const Row& row : own.rows) {
      if (deleteMarkers && StartsWith(row[0], kDelete)) continue;
      result.push_back(row);
    }
    for (const Row& row : parent.rows) {
      // A parent row gives way to an own row of its key, and with deletion markers to its marker.
      const bool overridden = FindRow(own.rows, row[0]) != nullptr ||
                              (deleteMarkers && FindRow(own.rows, kDelete + row[0]) != nullptr);
      if (!overridden) result.push_back(row);
    }
    // A lone %ALL% row stands for the whole table, so no parent row is added to it.
    if (IsSingleAllRow(own)) result = own.rows;
  } else {
    for (const Row& row : own.rows) {
      const Row* match = FindRow(parent.rows, row[0]);
      if (match == nullptr) {
        result.push_back(row);
        changed = 1;
      } else if (!deleteMarkers) {
        bool differs = false;
        for (size_t c = 1; c < row.size(); ++c) differs = differs || row[c] != (*match)[c];
        if (differs) {
          result.push_back(row);
          changed = 1;
        }
      }
    }
    if (deleteMarkers) {
      for (const Row& row : parent.rows) {
        if (FindRow(own.rows, row[0]) != nullptr) continue;
        // Copying the parent's row keeps the column count, so ReadTable can read the marker row
        // back like any other.
        Row deletion = row;
        deletion[0] = kDelete + row[0];
        result.push_back(deletion);
        changed = 1;
      }
    }
    // Own %ALL% replaces the deletion rows gathered above, since a merge then ignores the parent's
    // rows. If the parent has the identical single row, nothing needs storing.
    if (IsSingleAllRow(own) && !(IsSingleAllRow(parent) && parent.rows[0] == own.rows[0])) {
      result = own.rows;
      changed = 1;
    }
  }

  // Count, name and rows go out in the order ReadTable expects, and the count is that of the
  // resulting rows, not of either input.
  output += "," + std::to_string(result.size());
  if (hasName) output += "," + nameField;
  for (const Row& row : result) {
    for (const std::string& cell : row) output += "," + cell;
  }
}

}  // namespace CommonStrings
