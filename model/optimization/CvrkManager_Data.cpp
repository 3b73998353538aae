// The goal-seek-and-control data of the model: goals, transient goal tables, permanent ids and
// the model file's "[VRK DATA]" section.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/curves/CRawDataSet.h"
#include "model/optimization/CvrkManager.h"

namespace {

std::string VrkNum(float value) { return CommonNumbers::FileNumberText(value); }

// Narrowed to float because the bounds are floats; SetupBoundsSolver narrows the same special
// value before it compares bounds with it.
float VrkNotGiven() { return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable)); }

// The loaded section's value of a key; false when the key is missing (errLocation then names it).
bool VrkLookup(const std::string& key, std::string& value, std::string& errLocation) {
  // A position below 1 after the call means the key was not found. On success errLocation is left
  // alone, so the message of an earlier miss survives until a later problem replaces it.
  int position = 0;
  std::string message;
  READMOD::GetSectionValue(key, position, value, message);
  if (position >= 1) return true;
  errLocation = message;
  return false;
}

// A count line: 0 when missing; never more than the section's lines can hold, nor the list's limit.
std::int32_t VrkCount(const std::string& key, std::string& errLocation) {
  std::string value;
  if (!VrkLookup(key, value, errLocation)) return 0;
  const std::int32_t count = CommonNumbers::ParseLongValue(value);
  return count < 0 ? 0 : count;
}

// An empty table gives -1, and the reading loops, which run while i <= lines, then read nothing.
std::int32_t VrkLoadedLines() { return static_cast<std::int32_t>(READMOD::SectionNames.size()) - 1; }

// Removal costs no shifting but changes the order: taking index 2 out of five entries destroys the
// second, puts the fifth at index 2 and leaves four. An index kept for the last entry is then
// stale, so lasting references go by the permanent id. Pointers to the remaining entries stay
// valid, because only the owning unique_ptr moves.
template <typename T>
void VrkRemoveAt(std::vector<std::unique_ptr<T>>& list, std::int16_t index) {
  if (index < 1 || index > static_cast<std::int32_t>(list.size())) return;
  const std::size_t slot = static_cast<std::size_t>(index - 1);
  list[slot] = std::move(list.back());
  list.pop_back();
}

}  // namespace

// ---- variable record --------------------------------------------------------------------------

std::string CvrkVariable::BuildData() const {
  // Fields are told apart by position alone, so their order must match ParseData. Apply and
  // ObjectIndex are not written: the first comes from a scenario's id list, the second from a
  // look-up in the working model.
  return std::to_string(VariableID) + "," + std::to_string(ObjectType) + "," + std::to_string(ObjectTag) + "," +
         std::to_string(ParameterType) + "," + std::to_string(LinkTag) + "," + VrkNum(BoundLower) + "," +
         VrkNum(BoundUpper);
}

void CvrkVariable::ParseData(const std::string& data) {
  // Reset first, so that a record ending before its bounds does not leave those of an earlier read
  // in place. The other members have no such reset.
  BoundLower = BoundUpper = VrkNotGiven();
  // The text position starts at 1 and is handed from call to call, so the reads must stay in
  // BuildData's order; swapping two would put values into the wrong members.
  std::int32_t position = 1;
  int status = 0;
  READMOD::ReadNextLongField(data, position, 0, VariableID, status);
  READMOD::ReadCheckedIntegerField(data, position, 0, ObjectType, status);
  READMOD::ReadCheckedIntegerField(data, position, 0, ObjectTag, status);
  READMOD::ReadCheckedIntegerField(data, position, 0, ParameterType, status);
  READMOD::ReadCheckedIntegerField(data, position, 0, LinkTag, status);
  READMOD::ReadCheckedSingleField(data, position, 0, BoundLower, status);
  READMOD::ReadCheckedSingleField(data, position, 0, BoundUpper, status);
}

// ---- goal record ------------------------------------------------------------------------------

bool CvrkGoal::GoalSteady() const {
  const std::string name = CommonStrings::ToUpper(CommonStrings::TrimBlanks(TransientTableName));
  return name.empty() || name == "NONE" || name == "(NONE)" || name == "NA";
}

// The table name is free text inside a comma-separated record, so its commas are encoded here and
// decoded again in ParseData; a bare comma would shift the weighting that follows it.
std::string CvrkGoal::BuildData() const {
  return std::to_string(GoalID) + "," + std::to_string(Differential) + "," + std::to_string(ObjectType) + "," +
         Object1Tag + "," + Object2Tag + "," + std::to_string(Object1Location) + "," +
         std::to_string(Object2Location) + "," + std::to_string(ParameterType) + "," + std::to_string(GoalOperator) +
         "," + VrkNum(GoalValue) + "," + GoalValueUnits + "," +
         CommonStrings::EncodeCommas(TransientTableName, std::string(), false) + "," + VrkNum(GoalWeighting);
}

void CvrkGoal::ParseData(const std::string& data) {
  std::int32_t position = 1;
  int status = 0;
  READMOD::ReadNextLongField(data, position, 0, GoalID, status);
  READMOD::ReadCheckedIntegerField(data, position, 0, Differential, status);
  READMOD::ReadCheckedIntegerField(data, position, 0, ObjectType, status);
  READMOD::ReadNextTextField(data, position, 0, Object1Tag, status, true);
  READMOD::ReadNextTextField(data, position, 0, Object2Tag, status, true);
  READMOD::ReadCheckedIntegerField(data, position, 0, Object1Location, status);
  READMOD::ReadCheckedIntegerField(data, position, 0, Object2Location, status);
  READMOD::ReadCheckedIntegerField(data, position, 0, ParameterType, status);
  READMOD::ReadCheckedIntegerField(data, position, 0, GoalOperator, status);
  READMOD::ReadCheckedSingleField(data, position, 0, GoalValue, status);
  READMOD::ReadNextTextField(data, position, 0, GoalValueUnits, status, true);
  // Read into a local because the stored form still has its commas encoded. The goal keeps its
  // present table name when status reports a problem.
  std::string table;
  READMOD::ReadNextTextField(data, position, 0, table, status, true);
  if (status == 0) TransientTableName = CommonStrings::DecodeCommas(table, true);
  READMOD::ReadCheckedSingleField(data, position, 0, GoalWeighting, status);
}

// ---- manager ----------------------------------------------------------------------------------

CvrkManager::CvrkManager() = default;
// Defined here and not in the header, where CRawDataSet is only declared: destroying the
// unique_ptr list of tables needs the complete type.
CvrkManager::~CvrkManager() = default;

// The limit of 32000 lies below the 16-bit maximum of 32767, so the count, which is also the new
// entry's index, never wraps. The entry has VariableID 0 until the caller or ParseData gives it
// one.
std::int16_t CvrkManager::AddVariable() {
  if (NumVariables() >= kMaxEntries) return 0;
  variables_.push_back(std::make_unique<CvrkVariable>());
  return NumVariables();
}

std::int16_t CvrkManager::AddGoal() {
  if (NumGoals() >= kMaxEntries) return 0;
  goals_.push_back(std::make_unique<CvrkGoal>());
  return NumGoals();
}

std::int16_t CvrkManager::AddTransientTable() {
  if (NumTransientTables() >= kMaxEntries) return 0;
  tables_.push_back(std::make_unique<CRawDataSet>());
  return NumTransientTables();
}

void CvrkManager::RemoveVariable(std::int16_t index) { VrkRemoveAt(variables_, index); }
void CvrkManager::RemoveGoal(std::int16_t index) { VrkRemoveAt(goals_, index); }
void CvrkManager::RemoveTransientTable(std::int16_t index) { VrkRemoveAt(tables_, index); }

CvrkGoal* CvrkManager::GoalObj(std::int16_t index) const {
  if (index < 1 || index > NumGoals()) return nullptr;
  return goals_[static_cast<std::size_t>(index - 1)].get();
}

CRawDataSet* CvrkManager::TransientTable(std::int16_t index) const {
  if (index < 1 || index > NumTransientTables()) return nullptr;
  return tables_[static_cast<std::size_t>(index - 1)].get();
}

std::int32_t CvrkManager::GetNextVaraibleIDToUse() {
  const std::int32_t id = nextVariableId_;
  // Tested before the increment because overflowing a signed integer is undefined behaviour.
  if (nextVariableId_ < std::numeric_limits<std::int32_t>::max()) ++nextVariableId_;
  return id;
}

std::int32_t CvrkManager::GetNextGoalIDToUse() {
  const std::int32_t id = nextGoalId_;
  if (nextGoalId_ < std::numeric_limits<std::int32_t>::max()) ++nextGoalId_;
  return id;
}

// With duplicate ids the first entry wins. The 0 returned for an unknown id can go straight into
// VariableObj, which answers null for it. Entries without an id all hold 0, so callers should look
// up positive ids only.
std::int16_t CvrkManager::GetVariableIndexFromID(std::int32_t id) const {
  for (std::size_t i = 0; i < variables_.size(); ++i)
    if (variables_[i]->VariableID == id) return static_cast<std::int16_t>(i + 1);
  return 0;
}

std::int16_t CvrkManager::GetGoalIndexFromID(std::int32_t id) const {
  for (std::size_t i = 0; i < goals_.size(); ++i)
    if (goals_[i]->GoalID == id) return static_cast<std::int16_t>(i + 1);
  return 0;
}

// Other object types change nothing. The caller's codes differ from a goal's own: pipe is 2 here
// but ObjectType 0 in the goal, and junctions are 1 here but any positive ObjectType there.
void CvrkManager::ChangeObjTag(std::int16_t objType, std::int16_t oldTag, std::int16_t newTag) {
  if (objType != 1 && objType != 2) return;
  const std::string newText = std::to_string(newTag);
  // Compares by number, so "12", " 12" and "12.0" all match tag 12, while "12a" fails because
  // strtod stops before the end. The empty test is needed since strtod gives 0 for empty text,
  // which would match tag 0.
  auto holds = [oldTag](const std::string& tag) {
    const std::string trimmed = CommonStrings::TrimBlanks(tag);
    char* end = nullptr;
    const double number = std::strtod(trimmed.c_str(), &end);
    return !trimmed.empty() && end != nullptr && *end == '\0' && number == static_cast<double>(oldTag);
  };
  for (const auto& goal : goals_) {
    // Group goals have a negative ObjectType and fit neither kind, so a group whose name happens
    // to be a number is not renamed.
    const bool onKind = objType == 2 ? goal->ObjectType == 0 : goal->ObjectType > 0;
    if (!onKind) continue;
    if (holds(goal->Object1Tag)) goal->Object1Tag = newText;
    // The second tag has a meaning only for a differential goal; otherwise its text is left as it
    // is.
    if (goal->Differential != 0 && holds(goal->Object2Tag)) goal->Object2Tag = newText;
  }
  // Variables are matched on junction numbers only, applied or not, so those of other scenarios
  // follow the renumbering too.
  if (objType == 1) {
    for (const auto& variable : variables_)
      if (variable->ObjectTag == oldTag) variable->ObjectTag = newTag;
  }
}

// Destroys the entries, so pointers obtained from VariableObj, GoalObj or TransientTable must not
// be used afterwards.
void CvrkManager::ClearAllData() {
  while (!variables_.empty()) variables_.pop_back();
  while (!goals_.empty()) goals_.pop_back();
  while (!tables_.empty()) tables_.pop_back();
  nextVariableId_ = 1;
  nextGoalId_ = 1;
}

// The keys are the ones ReadAllData looks up, and entries are numbered from 1 in list order. A
// change to a key's text has to be made in both methods.
void CvrkManager::SaveAllData(std::string& out) const {
  out += " \r\n[VRK DATA]\r\n";
  out += "Number of Variables=" + std::to_string(variables_.size()) + "\r\n";
  for (std::size_t i = 0; i < variables_.size(); ++i)
    out += "Variable #" + std::to_string(i + 1) + "= " + variables_[i]->BuildData() + "\r\n";
  out += "Next Variable ID=" + std::to_string(nextVariableId_) + "\r\n";
  out += "Number of Goals=" + std::to_string(goals_.size()) + "\r\n";
  for (std::size_t i = 0; i < goals_.size(); ++i)
    out += "Goal #" + std::to_string(i + 1) + "= " + goals_[i]->BuildData() + "\r\n";
  out += "Next Goal ID=" + std::to_string(nextGoalId_) + "\r\n";
  out += "Number of Transient Tables=" + std::to_string(tables_.size()) + "\r\n";
  for (std::size_t i = 0; i < tables_.size(); ++i)
    out += "Table #" + std::to_string(i + 1) + "= " + tables_[i]->BuildDataSetData(true) + "\r\n";
}

void CvrkManager::ReadAllData(std::string& errLocation) {
  // Reading replaces the current data and does not merge with it; even a section without any keys
  // leaves the lists empty.
  ClearAllData();
  // Each entry has a line of its own, so no count goes beyond the loaded lines.
  const std::int32_t lines = VrkLoadedLines();
  std::string value;
  const std::int32_t numVariables = VrkCount("Number of Variables", errLocation);
  // Besides the announced count, the loaded lines and kMaxEntries bound the loop. The last bound
  // also ensures that AddVariable has room, so the pointer used below is not null.
  for (std::int32_t i = 1; i <= numVariables && i <= lines && i <= kMaxEntries; ++i) {
    // A missing line is skipped without leaving a gap: if #2 of three is absent, #3 ends up at
    // index 2.
    if (!VrkLookup("Variable #" + std::to_string(i), value, errLocation)) continue;
    // The record has no apply flag, so a variable read here stays unapplied until
    // SetAppliedVariableIDs lists its id.
    VariableObj(AddVariable())->ParseData(value);
  }
  // Fallback for a file without the next-id line: three variables give 4, which the pass at the
  // end raises if an id in use is higher.
  nextVariableId_ = NumVariables() + 1;
  if (VrkLookup("Next Variable ID", value, errLocation)) nextVariableId_ = CommonNumbers::ParseLongValue(value);

  const std::int32_t numGoals = VrkCount("Number of Goals", errLocation);
  for (std::int32_t i = 1; i <= numGoals && i <= lines && i <= kMaxEntries; ++i) {
    if (!VrkLookup("Goal #" + std::to_string(i), value, errLocation)) continue;
    GoalObj(AddGoal())->ParseData(value);
  }
  nextGoalId_ = NumGoals() + 1;
  if (VrkLookup("Next Goal ID", value, errLocation)) nextGoalId_ = CommonNumbers::ParseLongValue(value);

  const std::int32_t numTables = VrkCount("Number of Transient Tables", errLocation);
  for (std::int32_t i = 1; i <= numTables && i <= lines && i <= kMaxEntries; ++i) {
    const std::string key = "Table #" + std::to_string(i);
    if (!VrkLookup(key, value, errLocation)) continue;
    CRawDataSet& table = *TransientTable(AddTransientTable());
    std::int32_t position = 1;
    // A table that cannot be read keeps its place in the list, so the tables after it keep their
    // indices; only the error text tells of it.
    if (!table.ParseDataSetData(value, position, true)) errLocation = "Can't read " + key + ": " + table.ReadError();
  }
  // Ids start at 1; an id given by the file below one already in use would hand it out again.
  if (nextVariableId_ < 1) nextVariableId_ = 1;
  if (nextGoalId_ < 1) nextGoalId_ = 1;
  // With ids 4 and 7 and a next id of 5 from the file, 4 changes nothing and 7 raises it to 8. The
  // largest 32-bit id is passed over, as adding one would overflow.
  for (const auto& variable : variables_) {
    if (variable->VariableID >= nextVariableId_ && variable->VariableID < std::numeric_limits<std::int32_t>::max())
      nextVariableId_ = variable->VariableID + 1;
  }
  for (const auto& goal : goals_) {
    if (goal->GoalID >= nextGoalId_ && goal->GoalID < std::numeric_limits<std::int32_t>::max())
      nextGoalId_ = goal->GoalID + 1;
  }
  // Checked last so that this message replaces any about single missing lines. The entries that
  // were found stay loaded.
  if (numVariables > lines || numGoals > lines || numTables > lines) {
    errLocation = "The goal seek and control data announce more entries than the file holds";
  }
}
