/*
 * Merges a scenario's record with its parent's by taking a field from each line and handing the
 * pair to the CommonStrings merge functions, which work on one output text. Both positions belong
 * to the caller and advance as fields are read, so the calls must follow the record's field order;
 * SkipOwn and SkipParent move one side alone where the layouts differ. A merge result of 1 leads
 * to Used, which sets the data source and may report the slot. Curve data sets take their own path
 * through BuildRawDataScenarioData, which compares the two shapes before merging the points.
 */
#include "model/junctions/JctScenarioMerge.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "model/COMMON_Model.h"

namespace {

// Largest number of Y columns and points of a data set read from a record.
constexpr int kMaxGroups = 100;
constexpr int kMaxPoints = 32767;

// Past the end of the line (status 1) the text is empty, as for an empty field; only the status
// tells the two apart.
std::string Next(const std::string& line, std::int32_t& position, int separator, int& status) {
  std::string field;
  READMOD::ReadNextTextField(line, position, separator, field, status, true);
  if (status == 1) field.clear();
  return field;
}

// A count outside 0..limit becomes 0 rather than the limit: with a limit of 100, 101 gives 0. This
// bounds the field loops that rely on it.
int Bounded(const std::string& text, int limit) {
  if (text.empty()) return 0;
  const int value = CommonNumbers::ParseIntegerValue(text);
  return value < 0 || value > limit ? 0 : value;
}

}  // namespace

// The two lines, both positions and dataSource are held by reference and must outlive this object.
// The scenario name and the callback are held by value.
JctScenarioMerge::JctScenarioMerge(int action, std::int32_t& position, const std::string& ownLine,
                                   std::int32_t& parentPosition, const std::string& parentLine, int separatorCode,
                                   int& dataSource, const std::string& scenarioName, OriginFn origin)
    : action_(action),
      position_(position),
      own_(ownLine),
      parentPosition_(parentPosition),
      parent_(parentLine),
      separator_(separatorCode),
      dataSource_(dataSource),
      scenarioName_(scenarioName),
      origin_(std::move(origin)) {}

// The data source only moves to 1 here and is never set back, so its starting value is the
// caller's to choose.
void JctScenarioMerge::Used(std::int16_t slot) {
  dataSource_ = 1;
  if (action_ == 4 && origin_) origin_(slot);
}

void JctScenarioMerge::Plain(std::int16_t slot) {
  int ownStatus = 0, parentStatus = 0;
  const std::string own = Next(own_, position_, separator_, ownStatus);
  const std::string parent = Next(parent_, parentPosition_, separator_, parentStatus);
  int result = 0, changed = 0;
  CommonStrings::MergeScenarioFieldValue(action_, output_, own, parent, result, changed, ownStatus, parentStatus, 0);
  if (result == 1) Used(slot);
}

// The order of calls matters: both count fields are read first, so the positions stand at the runs
// when MergeScenarioField is called, and its counts and mode are then passed on to the later
// merges.
void JctScenarioMerge::CountAndRun(std::int16_t countSlot, std::int16_t runSlot, int /*originCode*/) {
  int ownStatus = 0, parentStatus = 0;
  const std::string own = Next(own_, position_, separator_, ownStatus);
  const std::string parent = Next(parent_, parentPosition_, separator_, parentStatus);
  int ownCount = 0, parentCount = 0, mode = 0;
  CommonStrings::MergeScenarioField(action_, 1, ownCount, position_, own_, parentCount, parentPosition_, parent_,
                                    separator_, own, parent, ownStatus, mode, 0);
  int result = 0, changed = 0;
  CommonStrings::MergeScenarioFieldValue(action_, output_, own, parent, result, changed, ownStatus, parentStatus, mode);
  if (result == 1) Used(countSlot);
  // Cleared so that a change in the count field is not credited to the run.
  changed = 0;
  const std::size_t before = output_.size();
  CommonStrings::MergeScenarioFieldArray(action_, 1, runSlot, 1, output_, ownCount, position_, own_, parentCount,
                                         parentPosition_, parent_, separator_, changed, scenarioName_, mode, 0, -1);
  if (changed != 0 && output_.size() >= before) Used(runSlot);
}

void JctScenarioMerge::DataSet(std::int16_t slot) {
  int origin = 2;
  output_ += JctScenarioData::BuildRawDataScenarioData(action_, position_, own_, parentPosition_, parent_, separator_,
                                                       origin);
  if (origin == 1) Used(slot);
}

// Only the position moves; nothing is added to the output.
void JctScenarioMerge::SkipOwn(int count) {
  int status = 0;
  for (int i = 0; i < count; ++i) Next(own_, position_, separator_, status);
}

void JctScenarioMerge::SkipParent(int count) {
  int status = 0;
  for (int i = 0; i < count; ++i) Next(parent_, parentPosition_, separator_, status);
}

namespace JctScenarioData {

std::string BuildRawDataScenarioData(int action, std::int32_t& position, const std::string& ownLine,
                                     std::int32_t& parentPosition, const std::string& parentLine,
                                     int separatorCode, int& origin) {
  std::string out;
  origin = 2;
  int changed = 0;
  auto pair = [&](std::string& own, std::string& parent, int& ownStatus, int& parentStatus) {
    own = Next(ownLine, position, separatorCode, ownStatus);
    parent = Next(parentLine, parentPosition, separatorCode, parentStatus);
    int result = 0;
    CommonStrings::MergeScenarioFieldValue(action, out, own, parent, result, changed, ownStatus, parentStatus, 0);
    // Once set to 1 the origin stays, so a single field from the scenario is enough to mark the
    // whole set.
    if (result == 1) origin = 1;
  };
  std::string own, parent;
  int os = 0, ps = 0;
  pair(own, parent, os, ps);  // key
  pair(own, parent, os, ps);  // number of Y columns
  const int parentGroups = Bounded(parent, kMaxGroups);
  // An empty count in the scenario's record means the parent's count applies: empty against 3
  // gives 3, so the shapes can still match.
  const int ownGroups = own.empty() ? parentGroups : Bounded(own, kMaxGroups);
  pair(own, parent, os, ps);  // number of points
  const int parentPoints = Bounded(parent, kMaxPoints);
  const int ownPoints = own.empty() ? parentPoints : Bounded(own, kMaxPoints);
  // One leading row and one row per point, each with a field more than there are Y columns: 2
  // columns and 10 points make 3 + 30 = 33 fields. At the limits this is 3,309,568, which fits a
  // 32-bit long.
  const long ownFields = (ownGroups + 1) + static_cast<long>(ownPoints) * (ownGroups + 1);
  const long parentFields = (parentGroups + 1) + static_cast<long>(parentPoints) * (parentGroups + 1);
  const bool sameShape = ownGroups == parentGroups && ownPoints == parentPoints;
  // Fields can be paired by position only when both counts agree; otherwise the same index would
  // mean different points.
  if (sameShape) {
    for (long i = 0; i < ownFields; ++i) pair(own, parent, os, ps);
    return out;
  }
  // A set of another shape is the scenario's own, whole.
  origin = 1;
  for (long i = 0; i < ownFields; ++i) {
    std::string field = Next(ownLine, position, separatorCode, os);
    // Stops at the end of a short line, so a count larger than the data does not append a long
    // tail of commas. Empty fields inside the line are kept.
    if (os == 1) break;
    out += "," + field;
  }
  // The parent's fields are read and dropped so that its position also stands behind the set for
  // the next merge step.
  for (long i = 0; i < parentFields; ++i) {
    Next(parentLine, parentPosition, separatorCode, ps);
    if (ps == 1) break;
  }
  return out;
}

}  // namespace JctScenarioData
