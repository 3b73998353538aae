// Scenario data of curve-data sets: the set a scenario's record line holds merged with its
// parent's.
#include "model/ScenarioRawData.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"

namespace ScenarioRawData {

namespace {

struct SetText {
  std::string text;  // the set's fields, each after a comma
  bool present = false;
};

// The fields left on the line from the position on.
std::int64_t FieldsLeft(const std::string& line, std::int32_t position, int delimiterCode) {
  if (position < 1 || static_cast<std::size_t>(position) > line.size()) return 0;
  const std::string separator = CommonStrings::GetDelimiterText(delimiterCode);
  std::int64_t fields = 1;
  for (std::size_t at = line.find(separator, static_cast<std::size_t>(position - 1)); at != std::string::npos;
       at = line.find(separator, at + separator.size())) {
    ++fields;
  }
  return fields;
}

// Reads one data set as text: its key, the counts of Y groups and points, the X and Y units
// and the points. A set whose key field is empty or missing is one field long.
SetText ReadSet(const std::string& line, std::int32_t& position, int delimiterCode) {
  SetText set;
  int status = 0;
  std::string field;
  READMOD::ReadNextTextField(line, position, delimiterCode, field, status, true);
  if (status != 0) return set;
  set.present = true;
  set.text = "," + field;
  std::int64_t counts[2] = {0, 0};
  for (std::int64_t& count : counts) {
    READMOD::ReadNextTextField(line, position, delimiterCode, field, status, true);
    if (status != 0) return set;
    set.text += "," + field;
    count = CommonNumbers::ParseIntegerValue(field);
    if (count < 0) count = 0;
  }
  std::int64_t fields = 1 + counts[0] + counts[1] * (1 + counts[0]);
  const std::int64_t left = FieldsLeft(line, position, delimiterCode);
  if (fields > left) fields = left;
  for (std::int64_t i = 0; i < fields; ++i) {
    READMOD::ReadNextTextField(line, position, delimiterCode, field, status, true);
    set.text += "," + field;
  }
  return set;
}

}  // namespace

std::string BuildRawDataScenarioData(int actionType, std::int32_t& ownPosition, const std::string& ownLine,
                                     std::int32_t& parentPosition, const std::string& parentLine, int delimiterCode,
                                     int& origin, std::int32_t& dataSource, const std::string& /*scenarioName*/) {
  const SetText own = ReadSet(ownLine, ownPosition, delimiterCode);
  const SetText parent = ReadSet(parentLine, parentPosition, delimiterCode);
  origin = 2;
  std::string merged;
  if (actionType == 2 || actionType == 3) {
    if (own.present && own.text != parent.text) {
      merged = own.text;
      origin = 1;
    } else {
      merged = ",";
    }
  } else {
    if (own.present) {
      merged = own.text;
      origin = 1;
    } else {
      merged = parent.present ? parent.text : ",";
    }
  }
  if (origin == 1) dataSource = 1;
  return merged;
}

}  // namespace ScenarioRawData
