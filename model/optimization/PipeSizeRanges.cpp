/*
 * Keeps the table of pipe size range sets, finds sets by name or index and maintains the cost
 * database names stored with them. Slot 0 is a placeholder, which leaves index 0 free to mean "no
 * such set". The count NumPipeSizeSets is kept apart from the vector and both are open to other
 * code, so lookups check an index against the two. Functions that take a set index go through
 * RangeSetAt and do nothing, or answer false, when it finds no set.
 */
#include "model/optimization/PipeSizeRanges.h"

#include <algorithm>
#include <utility>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"

namespace Optimization {

// Starts with the placeholder slot, so the first set added gets index 1.
std::vector<PipeSizeRangeSet> PipeSizeSets(1);
std::int16_t NumPipeSizeSets = 0;

void ClearPipeSizeSets() {
  PipeSizeSets.assign(1, PipeSizeRangeSet{});
  NumPipeSizeSets = 0;
}

std::int16_t AddPipeSizeSet(PipeSizeRangeSet set) {
  if (PipeSizeSets.empty()) PipeSizeSets.resize(1);
  // The limit keeps the index within 16 bits (at most 32767) and lets 16-bit loop counters pass
  // the count without overflow. The result 0 tells the caller that nothing was added.
  if (NumPipeSizeSets >= 32000) return 0;
  // Brings the vector to the count plus the placeholder, so that the new set's slot equals the new
  // count: with 3 sets it is cut or padded to 4 slots and the new set lands in slot 4.
  PipeSizeSets.resize(static_cast<std::size_t>(NumPipeSizeSets) + 1);
  PipeSizeSets.push_back(std::move(set));
  ++NumPipeSizeSets;
  return NumPipeSizeSets;
}

std::int16_t GetPipeSizeRangeIndex(const std::string& name) {
  // For an empty vector this is -1 and the loop does not run.
  const std::int32_t last = std::min<std::int32_t>(NumPipeSizeSets, static_cast<std::int32_t>(PipeSizeSets.size()) - 1);
  for (std::int32_t i = last; i >= 1; --i)
    if (PipeSizeSets[static_cast<std::size_t>(i)].Name == name) return static_cast<std::int16_t>(i);
  return 0;
}

bool RangeSetContainsSize(const std::string& material, const std::string& size,
                          const std::string& type, const std::string& rangeSetName) {
  const std::int16_t index = GetPipeSizeRangeIndex(rangeSetName);
  if (index < 1) return false;
  const PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(index)];
  // A set has one material, so a mismatch rules out all its sizes. When two sets share the name,
  // just the later one is examined.
  if (set.MaterialName != material) return false;
  for (const PipeSizeEntry& entry : set.Sizes)
    if (entry.SizeName == size && entry.TypeName == type) return true;
  return false;
}

namespace {

// Stands in the list in place of database names and is compared exactly, case included.
constexpr const char* kAllCostDBs = "%ALL%";
// The database section that prices pipes.
constexpr std::int16_t kPipeCostSection = 12;

// The pointer goes into the vector and holds only until the table next grows or is cleared.
PipeSizeRangeSet* RangeSetAt(std::int16_t setIndex) {
  if (setIndex < 1 || setIndex > NumPipeSizeSets || static_cast<std::size_t>(setIndex) >= PipeSizeSets.size())
    return nullptr;
  return &PipeSizeSets[static_cast<std::size_t>(setIndex)];
}

// Whether a cost database of that description (any case) is connected with its pipe costs.
bool RangeSetDBAvailable(const std::string& description) {
  const std::string wanted = CommonStrings::ToUpper(description);
  for (const auto& db : COMPDATA::DatabaseConnections) {
    // The first connection with the description decides, even if a later one of the same
    // description has its pipe costs connected.
    if (db && CommonStrings::ToUpper(db->Description) == wanted) return db->IsDBFieldConnected(kPipeCostSection);
  }
  return false;
}

}  // namespace

std::int16_t GetNumPipeSizeRanges() { return NumPipeSizeSets; }

void FillPipeSizeRangeList(ui::ListControl& list) {
  list.clear();
  for (std::int16_t i = 1; i <= NumPipeSizeSets; ++i) {
    const PipeSizeRangeSet* set = RangeSetAt(i);
    if (!set) break;
    const int item = list.addItem(set->Name);
    // Carries the set's index, so a choice leads back to its set without relying on the row.
    list.setItemData(item, i);
  }
  list.setListIndex(-1);
}

bool RangeSetInUse(std::int16_t setIndex) {
  const PipeSizeRangeSet* set = RangeSetAt(setIndex);
  if (!set) return false;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (pipe && pipe->IsPipeDiscreteOrDependent() && pipe->PipeSizeRangeName() == set->Name) return true;
  }
  return false;
}

// Leaves the list empty, not "%ALL%"; CheckRangeSetCostDBs puts that name in when it meets an
// empty list.
void ClearRangeSetCostDBs(std::int16_t setIndex) {
  if (PipeSizeRangeSet* set = RangeSetAt(setIndex)) set->CostDBs.clear();
}

void AddCostDBToRangeSet(std::int16_t setIndex, const std::string& name) {
  PipeSizeRangeSet* set = RangeSetAt(setIndex);
  if (set && std::find(set->CostDBs.begin(), set->CostDBs.end(), name) == set->CostDBs.end()) set->CostDBs.push_back(name);
}

void RemoveCostDBFromRangeSet(std::int16_t setIndex, const std::string& name) {
  PipeSizeRangeSet* set = RangeSetAt(setIndex);
  if (!set) return;
  const auto at = std::find(set->CostDBs.begin(), set->CostDBs.end(), name);
  if (at == set->CostDBs.end()) return;
  *at = set->CostDBs.back();
  // Filling the gap with the last name saves shifting the rest: A, B, C without A becomes C, B.
  set->CostDBs.pop_back();
}

bool RangeSetUsesAllCostDBs(std::int16_t setIndex) {
  const PipeSizeRangeSet* set = RangeSetAt(setIndex);
  // The name has to stand alone; a list that holds it beside another name does not count as all.
  return set && set->CostDBs.size() == 1 && set->CostDBs[0] == kAllCostDBs;
}

bool RangeSetUsesCostDB(std::int16_t setIndex, const std::string& name) {
  const PipeSizeRangeSet* set = RangeSetAt(setIndex);
  if (!set) return false;
  return RangeSetUsesAllCostDBs(setIndex) || std::find(set->CostDBs.begin(), set->CostDBs.end(), name) != set->CostDBs.end();
}

bool CheckRangeSetCostDBs(std::int16_t setIndex, bool checkOnly) {
  PipeSizeRangeSet* set = RangeSetAt(setIndex);
  if (!set) return false;
  bool problem = false;
  for (std::size_t i = 0; i < set->CostDBs.size();) {
    // A copy, so that the name stays intact while the removal overwrites or drops its element.
    const std::string name = set->CostDBs[i];
    // From this name on nothing is checked, since it refers to no single database.
    if (name == kAllCostDBs) break;
    if (RangeSetDBAvailable(name)) {
      ++i;
      continue;
    }
    problem = true;
    if (checkOnly) return true;
    RemoveCostDBFromRangeSet(setIndex, name);
    i = 0;  // the list changed order: look again from the first
  }
  // A list that was empty from the start also comes here and gets the name without counting as a
  // problem.
  if (set->CostDBs.empty()) set->CostDBs.push_back(kAllCostDBs);
  return problem;
}

}  // namespace Optimization
