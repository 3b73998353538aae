// Design limits, constraint sets, cost databases, cost multipliers, cost results and the
// optimization and cost archive lines of a pipe.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/database/CPipeMaterial.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeText.h"

using namespace PipeText;

// ---- lists held by few pipes ----

const CPipe::PipeLists& CPipe::Lists() const {
  // A pipe without lists reads from one shared empty object, so looking something up costs no
  // memory. Code that wants to write must go through EditLists.
  static const PipeLists none;
  return lists_ ? *lists_ : none;
}

CPipe::PipeLists& CPipe::EditLists() {
  // The lists are created on the first write. Calling this just to read would give the pipe an
  // empty part that Lists avoids.
  if (!lists_) lists_ = std::make_unique<PipeLists>();
  return *lists_;
}

void CPipe::DropEmptyLists() {
  // The part is released only when all four of its members are empty or unset. Releasing it makes
  // references obtained earlier from Lists or EditLists invalid.
  if (lists_ && lists_->designLimits.empty() && lists_->mdParams.empty() && !lists_->tempMDParams &&
      lists_->dataOrigins.empty())
    lists_.reset();
}

// ---- design limits ----

CDesignLimit* CPipe::DesignLimit(std::int16_t index) {
  // Indexes run from 1 to NumDesignLimits, and anything else gives null. The range test also
  // protects the use of lists_, which may not exist. The limit is owned by the pipe, and the
  // pointer is valid until that limit is removed.
  if (index < 1 || index > NumDesignLimits()) return nullptr;
  return lists_->designLimits[static_cast<std::size_t>(index - 1)].get();
}

// The limit is added at the end with no test for one on the same parameter. If there are several,
// FindDesignLimit and DesignAlertExists use the first that fits.
void CPipe::AddDesignLimit(std::int16_t parameter, std::int16_t minMax, float value,
                           const std::string& units) {
  auto limit = std::make_unique<CDesignLimit>();
  limit->Parameter = parameter;
  limit->MinMax = minMax;
  limit->Value = value;
  limit->Units = units;
  EditLists().designLimits.push_back(std::move(limit));
}

void CPipe::UpdateDesignLimit(std::int16_t parameter, std::int16_t minMax, float value,
                              const std::string& units, std::int16_t index) {
  CDesignLimit* limit = DesignLimit(index);
  if (!limit) return;
  limit->Parameter = parameter;
  limit->MinMax = minMax;
  limit->Value = value;
  limit->Units = units;
}

// Gives the position counted from 1, as DesignLimit expects it. When nothing is found, index is
// left as the caller passed it, so the return value has to be tested first.
bool CPipe::FindDesignLimit(std::int16_t parameter, std::int16_t& index) const {
  const auto& limits = Lists().designLimits;
  for (std::size_t i = 0; i < limits.size(); ++i) {
    if (limits[i]->Parameter == parameter) {
      index = static_cast<std::int16_t>(i + 1);
      return true;
    }
  }
  return false;
}

// The limit is picked by index alone, and those behind it move down by one. The result is false
// whether or not a limit was removed, so it tells the caller nothing about success.
bool CPipe::RemoveDesignLimit(std::int16_t /*parameter*/, std::int16_t index) {
  if (index >= 1 && index <= NumDesignLimits()) {
    lists_->designLimits.erase(lists_->designLimits.begin() + (index - 1));
    DropEmptyLists();
  }
  return false;
}

// Looks for a limit that belongs to a graphed parameter and gives its value in the fixed unit used
// for that graph. An unknown graph parameter or a missing limit gives false with value 0.
bool CPipe::DesignAlertExists(std::int16_t graphParameter, std::int16_t maxMin, float& value) const {
  value = 0.0f;
  std::int16_t parameter = 0;
  switch (graphParameter) {
    case 0: parameter = 140; break;
    case 3: parameter = 141; break;
    case 4: parameter = 4; break;
    case 5: parameter = 13; break;
    case 6: parameter = 10; break;
    case 9: parameter = 34; break;
    case 10: parameter = 7; break;
    case 11: parameter = 3; break;
    default: return false;
  }
  for (const auto& limit : Lists().designLimits) {
    // A limit's MinMax is one higher than the caller's maxMin: 1 matches 0 and 2 matches 1.
    if (limit->MinMax - 1 != maxMin || limit->Parameter != parameter) continue;
    switch (graphParameter) {
      // Each kind is brought to its own fixed unit: feet, lbm per second, psia, degrees Rankine,
      // feet per second or cubic feet per second. A velocity limit of 3 m/s comes back as about
      // 9.84.
      case 0: case 3: value = limit->Value * Units::LengthToFeetFactor(limit->Units); break;
      case 4: value = limit->Value * Units::MassFlowToLbmPerSecFactor(limit->Units); break;
      case 5: case 6: value = Units::ConvertPressure(limit->Value, limit->Units, "psia"); break;
      case 9: value = Units::ConvertTemperature(limit->Value, limit->Units, "deg. R"); break;
      case 10: value = limit->Value * Units::VelocityToFpsFactor(limit->Units); break;
      case 11: value = limit->Value * Units::VolFlowToCfsFactor(limit->Units); break;
      default: break;
    }
    return true;
  }
  return false;
}

// ---- the optimization and cost part ----

const CPipe::OptimizationRunData& CPipe::OptRun() const {
  // As with the lists, a pipe that holds no run data reads a shared object with default values,
  // and EditOptRun creates its own on the first write.
  static const OptimizationRunData none;
  return optRun_ ? *optRun_ : none;
}

CPipe::OptimizationRunData& CPipe::EditOptRun() {
  if (!optRun_) optRun_ = std::make_unique<OptimizationRunData>();
  return *optRun_;
}

const CPipe::CostParts& CPipe::Cost() const {
  // A pipe without a cost part of its own reads one of two shared ones that differ only in their
  // multipliers: 100 when the default multiplier is 100, otherwise 1. Reading therefore depends on
  // the pipe's current multiplier units.
  if (cost_) return *cost_;
  static const CostParts percent = [] {
    CostParts parts;
    parts.costMultValues.assign(parts.costMultKinds.size(), 100.0f);
    return parts;
  }();
  static const CostParts fraction = [] {
    CostParts parts;
    parts.costMultValues.assign(parts.costMultKinds.size(), 1.0f);
    return parts;
  }();
  return DefaultCostMult() == 100.0f ? percent : fraction;
}

CPipe::CostParts& CPipe::EditCost() {
  // A new part is filled with the default multiplier, so that each value reads the same just after
  // creation as it did from the shared part before.
  if (!cost_) {
    cost_ = std::make_unique<CostParts>();
    cost_->costMultValues.assign(cost_->costMultKinds.size(), DefaultCostMult());
  }
  return *cost_;
}

void CPipe::TakeCostMultUnits(const std::string& units) {
  // The defaults follow the units; values already given must not.
  if (!cost_ && (units == "Percent") != (costMultUnits_ == "Percent")) EditCost();
  // The units change only after EditCost has filled the part with the old default. A pipe reading
  // 100 in percent thus keeps 100 as a held value when the units change; without its own part it
  // would suddenly read 1.
  costMultUnits_ = units;
}

// Writes only when the value differs from the one already read, so setting a default on a pipe
// without a cost part does not create one. A kind that is not in the list is added with append and
// otherwise ignored.
void CPipe::PutCostMult(std::int32_t kind, float value, bool append) {
  const CostParts& held = Cost();
  for (std::size_t i = 0; i < held.costMultKinds.size(); ++i) {
    if (held.costMultKinds[i] != kind) continue;
    // The index found in the shared part is also right for a newly made one, because both start
    // with the same list of kinds.
    if (held.costMultValues[i] != value) EditCost().costMultValues[i] = value;
    return;
  }
  if (!append) return;
  CostParts& parts = EditCost();
  parts.costMultKinds.push_back(kind);
  parts.costMultValues.push_back(value);
}

void CPipe::PutCostDBs(std::vector<std::string> list) {
  // A list equal to the default is not stored if the pipe has no cost part yet. A pipe that has
  // one takes the new list in any case.
  if (!cost_ && list == Cost().costDBs) return;
  EditCost().costDBs = std::move(list);
}

// ---- constraint sets ----

void CPipe::AddConstraint(const std::string& name) {
  if (name.empty()) return;
  // The name is stored trimmed, while GetConstraintIndexForPipe compares the text exactly, so a
  // search has to use the trimmed name. A name that is already present is added again.
  EditCost().constraints.push_back(Trim(name));
}

std::string CPipe::ConstraintName(std::int16_t index) const {
  return index >= 1 && index <= NumConstraints() ? Cost().constraints[static_cast<std::size_t>(index - 1)] : "";
}

void CPipe::RenameConstraint(std::int16_t index, const std::string& newName) {
  // The new name is stored as given, without the trimming that AddConstraint does. An index out of
  // range is ignored.
  if (index >= 1 && index <= NumConstraints()) EditCost().constraints[static_cast<std::size_t>(index - 1)] = newName;
}

bool CPipe::FindConstraint(const std::string& name, std::int16_t& index) const {
  // Here index becomes 0 when the name is not found, unlike FindDesignLimit, which leaves it
  // alone.
  index = GetConstraintIndexForPipe(name);
  return index > 0;
}

std::int16_t CPipe::GetConstraintIndexForPipe(const std::string& name) const {
  const std::vector<std::string>& constraints = Cost().constraints;
  for (std::size_t i = 0; i < constraints.size(); ++i)
    if (constraints[i] == name) return static_cast<std::int16_t>(i + 1);
  return 0;
}

// The name is not looked at: the index alone picks the entry. The order of the others is kept, so
// A, B, C, D without entry 2 becomes A, C, D. The result is false in either case.
bool CPipe::RemoveConstraint(const std::string& /*name*/, std::int16_t index) {
  if (index >= 1 && index <= NumConstraints()) {
    std::vector<std::string>& constraints = EditCost().constraints;
    constraints.erase(constraints.begin() + (index - 1));
  }
  return false;
}

void CPipe::DeleteConstraint(std::int16_t index) {
  if (index < 1 || index > NumConstraints()) return;
  std::vector<std::string>& constraints = EditCost().constraints;
  // The last name fills the gap, which is quick but changes the order: A, B, C, D without entry 2
  // becomes A, D, C. Indexes a caller has kept for the last entry are no longer right afterwards.
  constraints[static_cast<std::size_t>(index - 1)] = constraints.back();
  constraints.pop_back();
}

void CPipe::ResetContinousConstraintStatus(std::int16_t parameterCount) {
  if (NumConstraints() > 0 && parameterCount != 0) {
    CostParts& parts = EditCost();
    // The table has a row per parameter and a column per constraint, each with an unused place 0
    // so that both can be counted from 1. Three parameters and two constraints give 4 rows of 3
    // zeros.
    parts.constraintStatus.assign(static_cast<std::size_t>(parameterCount) + 1,
                                  std::vector<std::int16_t>(static_cast<std::size_t>(NumConstraints()) + 1, 0));
    parts.constraintParamCount = parameterCount;
  } else if (cost_) {
    // Without constraints no status is read: a pipe that holds none keeps its part unmade.
    cost_->constraintStatus.assign(2, std::vector<std::int16_t>(2, 0));
    cost_->constraintParamCount = 0;
  }
}

std::int16_t CPipe::ContinousConstraintStatus(std::int16_t constraint, std::int16_t parameter) const {
  if (constraint < 1 || constraint > NumConstraints() || parameter < 1 ||
      parameter > Cost().constraintParamCount)
    return 0;
  // The table is indexed by parameter first and constraint second, the reverse of the order of the
  // arguments. The range test above relies on constraintParamCount matching the rows made by the
  // last reset.
  return Cost().constraintStatus[parameter][constraint];
}

void CPipe::SetContinousConstraintStatus(std::int16_t constraint, std::int16_t parameter,
                                         std::int16_t value) {
  if (constraint < 1 || constraint > NumConstraints() || parameter < 1 ||
      parameter > Cost().constraintParamCount)
    return;
  EditCost().constraintStatus[parameter][constraint] = value;
}

// ---- cost databases and multipliers ----

void CPipe::AddCostDB(const std::string& description) {
  const std::vector<std::string>& held = Cost().costDBs;
  // A name already in the list is left alone, and the pipe's own cost part is made only if there
  // is something to add.
  if (std::find(held.begin(), held.end(), description) == held.end())
    EditCost().costDBs.push_back(description);
}

void CPipe::RemoveCostDB(const std::string& description) {
  // The first search only reads, so asking for a name the pipe does not use does not create a cost
  // part. The search is repeated below on the list from EditCost, as that may be a different
  // object from the one read here.
  const std::vector<std::string>& held = Cost().costDBs;
  if (std::find(held.begin(), held.end(), description) == held.end()) return;
  std::vector<std::string>& dbs = EditCost().costDBs;
  const auto it = std::find(dbs.begin(), dbs.end(), description);
  *it = dbs.back();
  // The last name has been moved into the gap, so the order is not kept. A list emptied this way
  // stays empty; it does not fall back to "%ALL%".
  dbs.pop_back();
}

std::string CPipe::CostDBDesc(std::int16_t index) const {
  return index >= 1 && index <= NumCostDBsUsed() ? Cost().costDBs[static_cast<std::size_t>(index - 1)] : "";
}

bool CPipe::IsAllCostDBsSelected() const {
  const std::vector<std::string>& dbs = Cost().costDBs;
  // All databases count as selected only when "%ALL%" is the sole entry. Next to other names it
  // has no such effect.
  return dbs.size() == 1 && dbs[0] == "%ALL%";
}

bool CPipe::IsCostDBUsed(const std::string& description) const {
  const std::vector<std::string>& dbs = Cost().costDBs;
  return IsAllCostDBsSelected() || std::find(dbs.begin(), dbs.end(), description) != dbs.end();
}

// Removes the names of databases that cannot be found or are not connected for pipe costs, and
// returns whether there were any. With checkOnly it stops at the first one and leaves the list
// unchanged.
bool CPipe::RemoveDisconnectedDBs(bool checkOnly) {
  constexpr std::int16_t kPipeCostSection = 12;
  if (!cost_) return false;  // the default list names no database
  std::vector<std::string>& dbs = cost_->costDBs;
  bool found = false;
  std::size_t i = 0;
  while (i < dbs.size()) {
    if (dbs[i] == "%ALL%") {
      ++i;
      continue;
    }
    const std::int16_t index = CUSTOM::FindCostDBIndex(dbs[i]);
    const CDatabaseObject* db = COMPDATA::Connection(index);
    if (index != 0 && db && db->IsDBFieldConnected(kPipeCostSection)) {
      ++i;
      continue;
    }
    found = true;
    if (checkOnly) return true;
    // The position is not advanced after erasing, because the next name has moved into it. The
    // loop still ends, since the list gets shorter.
    dbs.erase(dbs.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // If the removal took the last name, the pipe returns to "%ALL%". A list that was empty to begin
  // with is not changed, as nothing was found.
  if (found && dbs.empty()) dbs.push_back("%ALL%");
  return found;
}

void CPipe::SetCostMultUnits(const std::string& units) {
  // Units outside the percent family are ignored and the old ones stay. The change goes through
  // TakeCostMultUnits so that values already read as defaults are held.
  if (Units::IsUnitInFamily(Units::kPercent, units)) TakeCostMultUnits(units);
}

void CPipe::SetCostMult(std::int32_t kind, float value) { PutCostMult(kind, value, false); }

float CPipe::GetCostMult(std::int32_t kind) const {
  const CostParts& held = Cost();
  for (std::size_t i = 0; i < held.costMultKinds.size(); ++i)
    if (held.costMultKinds[i] == kind) return held.costMultValues[i];
  // A kind that is not in the list has the default multiplier, so the caller gets a usable factor
  // and no sign that the kind is missing.
  return DefaultCostMult();
}

std::int32_t CPipe::CostMultKind(std::int16_t index) const {
  return index >= 1 && index <= NumCostMults() ? Cost().costMultKinds[static_cast<std::size_t>(index - 1)] : 0;
}

// ---- cost results ----

CPipe::CostEntries& CPipe::CostList(std::int16_t partKind) {
  // Every design of a search resets each pipe's lists: made once, they are handed out at once.
  if (cost_) {
    // Part kind 5 means the loss costs, and any other value leads to the pipe costs. The public
    // methods exclude kinds other than 2 and 5 before they come here.
    CostEntries* made = (partKind == 5 ? cost_->lossCosts : cost_->pipeCosts).get();
    if (made) return *made;
  }
  CostParts& parts = EditCost();
  std::unique_ptr<CostEntries>& list = partKind == 5 ? parts.lossCosts : parts.pipeCosts;
  if (!list) list = std::make_unique<CostEntries>();
  return *list;
}

// The reading counterpart of CostList: it creates nothing, gives a shared empty list when the pipe
// has none, and returns null for part kinds other than 2 and 5.
const CPipe::CostEntries* CPipe::CostListIf(std::int16_t partKind) const {
  static const CostEntries empty;
  const CostEntries* pipeCosts = cost_ ? cost_->pipeCosts.get() : nullptr;
  const CostEntries* lossCosts = cost_ ? cost_->lossCosts.get() : nullptr;
  if (partKind == 2) return pipeCosts ? pipeCosts : &empty;
  if (partKind == 5) return lossCosts ? lossCosts : &empty;
  return nullptr;
}

void CPipe::ClearCostTypeAmounts(std::int16_t count, std::int16_t partKind) {
  if (partKind != 2 && partKind != 5) return;
  CostEntries& list = CostList(partKind);
  // One place more than count is needed because entry 0 is kept for the total: a count of 3 gives
  // 4 entries, and a negative count is treated as 0 and gives 1.
  const std::size_t n = static_cast<std::size_t>(std::max<std::int16_t>(count, 0)) + 1;
  list.unset = true;
  static const double notApplicable = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  // Lists that already have the right length are reset in place, without allocating again. This
  // pays off because a search clears them for each design.
  if (list.kinds.size() == n && list.amounts.size() == n && list.dbs.size() == n) {
    for (std::size_t i = 0; i < n; ++i) {
      list.kinds[i] = 0;
      list.amounts[i] = notApplicable;
      list.dbs[i].clear();
    }
  } else {
    list.kinds.assign(n, 0);
    list.amounts.assign(n, notApplicable);
    list.dbs.assign(n, "");
  }
  // The total starts at 0, while the single amounts start as not applicable, so that an entry
  // never set can be told from a cost of zero.
  list.amounts[0] = 0.0;
}

std::int16_t CPipe::NumCostTypeAmounts(std::int16_t partKind) const {
  const CostEntries* list = CostListIf(partKind);
  // Entry 0 is not counted. The subtraction relies on the list having at least that entry, as
  // ClearCostTypeAmounts ensures.
  return list ? static_cast<std::int16_t>(list->kinds.size() - 1) : 0;
}

std::int16_t CPipe::CostType(std::int16_t index, std::int16_t partKind) const {
  const CostEntries* list = CostListIf(partKind);
  return list && index >= 1 && index <= NumCostTypeAmounts(partKind) ? list->kinds[index] : 0;
}

void CPipe::SetCostType(std::int16_t index, std::int16_t kind, std::int16_t partKind) {
  // The index must lie within the size set by the last clearing; entries are not added here. For a
  // part kind other than 2 or 5 the count is 0, so the call has no effect.
  if (index < 1 || index > NumCostTypeAmounts(partKind)) return;
  CostEntries& list = CostList(partKind);
  list.kinds[index] = kind;
  list.unset = false;
}

double CPipe::CostTypeAmount(std::int16_t index, std::int16_t partKind) const {
  const CostEntries* list = CostListIf(partKind);
  // Entry 0 holds the total of the known amounts.
  return list && index >= 0 && index <= NumCostTypeAmounts(partKind) ? list->amounts[index] : 0.0;
}

void CPipe::SetCostTypeAmount(std::int16_t index, double amount, std::int16_t partKind) {
  if (index < 1 || index > NumCostTypeAmounts(partKind)) return;
  CostEntries& list = CostList(partKind);
  list.amounts[index] = amount;
  list.unset = false;
  // Entry 0 keeps the total of the known amounts.
  const double threshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);
  // The total is summed afresh each time, so an amount can be replaced without subtracting the old
  // one. Amounts not above the threshold are left out: 100, not applicable and 250 give 350.
  double total = 0.0;
  for (std::size_t i = 1; i < list.amounts.size(); ++i)
    if (list.amounts[i] > threshold) total += list.amounts[i];
  list.amounts[0] = total;
}

std::string CPipe::CostTypeDBDesc(std::int16_t index, std::int16_t partKind) const {
  const CostEntries* list = CostListIf(partKind);
  if (!list || index < 1 || index > NumCostTypeAmounts(partKind)) return "";
  std::string text = list->dbs[index];
  // The names are stored with tabs between them and shown with a comma and a blank. As the
  // replacement is one character longer, the search goes on two places further.
  for (std::size_t at = text.find('\t'); at != std::string::npos; at = text.find('\t', at + 2))
    text.replace(at, 1, ", ");
  return text;
}

// Adds a database name to the entry instead of replacing what is there. The first name is stored
// as it is, and later ones follow after a tab.
void CPipe::SetCostTypeDBDesc(std::int16_t index, const std::string& description,
                              std::int16_t partKind) {
  if (index < 1 || index > NumCostTypeAmounts(partKind)) return;
  CostEntries& list = CostList(partKind);
  list.unset = false;
  std::string& stored = list.dbs[index];
  std::size_t start = 0;
  while (start <= stored.size()) {
    const std::size_t end = std::min(stored.find('\t', start), stored.size());
    // Whole names between tabs are compared, so a name that is only part of a longer stored one is
    // not taken for a duplicate.
    if (!stored.empty() && stored.substr(start, end - start) == description) return;
    start = end + 1;
  }
  stored = stored.empty() ? description : stored + "\t" + description;
}

float CPipe::GetCostForType(std::int16_t costKind, std::int16_t partKind) const {
  const CostEntries* list = CostListIf(partKind);
  if (!list) return 0.0f;
  // The search starts at 1 because entry 0 is the total. The first entry of the kind is used, and
  // a kind that is missing gives 0.
  for (std::size_t i = 1; i < list->kinds.size(); ++i)
    if (list->kinds[i] == costKind) return static_cast<float>(list->amounts[i]);
  return 0.0f;
}

// ---- optimization results ----

void CPipe::SetPipeSizeToOptimum(bool resetFlag) {
  // Called with false, this saves the present names and gives the pipe the optimum's size; called
  // with true, it returns to the saved names. The names are saved even for a pipe the next test
  // sends back. A second call with false saves the names set by the first, so the two calls should
  // alternate.
  if (!resetFlag) {
    CostParts& parts = EditCost();
    parts.savedMaterial = Material;
    parts.savedSize = Size;
    parts.savedType = MaterialType;
  }
  if (!IsPipeDiscreteOrDependent()) return;
  if (resetFlag) {
    Material = Cost().savedMaterial;
    Size = Cost().savedSize;
    MaterialType = Cost().savedType;
  } else {
    if (IsSpecified(SolverSize)) Size = SolverSize;
    if (IsSpecified(SolverMaterialType)) MaterialType = SolverMaterialType;
    // The optimum's names are those of a size of the pipe's range set: the pipe takes the range
    // set's material with them (a pipe sized by its range set alone names none of its own).
    const std::int16_t setIndex = Optimization::GetPipeSizeRangeIndex(pipeSizeRangeName_);
    // The sets are counted from 1, so an index of 0 means that the range name was not found.
    if (setIndex >= 1 && static_cast<std::size_t>(setIndex) < Optimization::PipeSizeSets.size()) {
      const std::string& setMaterial = Optimization::PipeSizeSets[static_cast<std::size_t>(setIndex)].MaterialName;
      // The set's material is taken only if the library lists the chosen size and type under it.
      // Otherwise the pipe keeps its material, so the three names are not turned into a
      // combination the library lacks.
      if (IsSpecified(setMaterial) && PIPEMod::FindLibraryType(setMaterial, Size, MaterialType) != nullptr)
        Material = setMaterial;
    }
  }
  // The names' library entry gives the geometry and the input dimensions, in the pipe's own
  // units (the library's where the pipe has none), so that the names and the bore agree when
  // the model is saved and opened again. Setting the input dimensions derives the solver's from
  // them: the solver's, the optimum's own, are kept.
  const float solverID = solverIDFeet_, solverArea = solverArea_;
  const float solverWidth = solverDuctWidth_, solverHeight = solverDuctHeight_;
  if (const CPipeType* type = PIPEMod::FindLibraryType(Material, Size, MaterialType)) {
    // A library value of 4 inches for a pipe in millimetres becomes 101.6 and keeps millimetres.
    // If the library gives no unit or no positive value, the number and the unit stay as they
    // were. The test of toFeet avoids a division by zero.
    const auto take = [](float value, const std::string& from, const std::string& to, float& into,
                         std::string& unitsInto) {
      if (!IsSpecified(from) || !(value > 0.0f)) return;
      const std::string units = IsSpecified(to) ? to : from;
      const double toFeet = Units::LengthToFeetFactor(units);
      if (!(toFeet > 0.0)) return;
      into = static_cast<float>(static_cast<double>(value) * Units::LengthToFeetFactor(from) / toFeet);
      unitsInto = units;
    };
    SetGeometry(type->MaterialGeometry);
    // Work is done on local copies, so a value the library lacks is simply set again unchanged.
    float id = id_, dim1 = dim1_, dim2 = dim2_;
    std::string idUnits = idUnits_, dim1Units = dim1Units_, dim2Units = dim2Units_;
    take(type->ID, type->IDUnits, idUnits, id, idUnits);
    SetIDUnits(idUnits);
    SetID(id);
    if (geometry_ == 4) {
      take(type->NonCylinder1, type->NonCylinder1Units, dim1Units, dim1, dim1Units);
      take(type->NonCylinder2, type->NonCylinder2Units, dim2Units, dim2, dim2Units);
      SetNonCylinderDimension1Units(dim1Units);
      SetNonCylinderDimension1(dim1);
      SetNonCylinderDimension2Units(dim2Units);
      SetNonCylinderDimension2(dim2);
    }
    solverIDFeet_ = solverID;
    solverArea_ = solverArea;
    solverDuctWidth_ = solverWidth;
    solverDuctHeight_ = solverHeight;
  }
  if (resetFlag) {
    // On the way back, the dimensions in feet come from the restored input values, such as 6
    // inches giving 0.5.
    if (IsSpecified(idUnits_)) idFeet_ = id_ * Units::LengthToFeetFactor(idUnits_);
    if (geometry_ == 4) {
      if (IsSpecified(dim1Units_)) ductWidthFeet_ = dim1_ * Units::LengthToFeetFactor(dim1Units_);
      if (IsSpecified(dim2Units_)) ductHeightFeet_ = dim2_ * Units::LengthToFeetFactor(dim2Units_);
    }
  } else {
    // On the way to the optimum, the solver's own dimensions are used where they are positive. A
    // value of 0 leaves the one derived from the library in place.
    if (solverIDFeet_ > 0.0f) idFeet_ = solverIDFeet_;
    if (solverArea_ > 0.0f) area_ = solverArea_;
    if (geometry_ == 4) {
      if (solverDuctWidth_ > 0.0f) ductWidthFeet_ = solverDuctWidth_;
      if (solverDuctHeight_ > 0.0f) ductHeightFeet_ = solverDuctHeight_;
    }
  }
  UpdateDerivedSizes(0);
  UpdateEps();
  UpdateWallLayerThickness(0);
}

void CPipe::UpdateOptimizedParams() {
  if (!IsPipeDiscreteOrDependent()) {
    // A pipe that is not sized from a discrete set was not changed by the run, so the solver's
    // dimensions simply repeat its own and the solver's names become not applicable.
    solverIDFeet_ = static_cast<float>(idFeet_);
    solverArea_ = area_;
    solverDuctWidth_ = static_cast<float>(ductWidthFeet_);
    solverDuctHeight_ = static_cast<float>(ductHeightFeet_);
    SolverSize = SolverMaterialType = COMMON::GetNotApplicableText();
    return;
  }
  // A discrete range set names the size whose diameter (a duct's width and height) matches the
  // solver's; without one the size is unavailable.
  const std::int16_t setIndex = Optimization::GetPipeSizeRangeIndex(pipeSizeRangeName_);
  const Optimization::PipeSizeRangeSet* set =
      setIndex >= 1 && static_cast<std::size_t>(setIndex) < Optimization::PipeSizeSets.size()
          ? &Optimization::PipeSizeSets[static_cast<std::size_t>(setIndex)]
          : nullptr;
  if (set != nullptr && set->Kind == 0) {
    const bool duct = set->Geometry == 4;
    // For ducts the larger side is taken as the width before the comparison with the set's sizes.
    // The run data are exchanged along with it, so that they still describe the same sides.
    if (duct && solverDuctHeight_ > solverDuctWidth_) {
      std::swap(solverDuctWidth_, solverDuctHeight_);
      if (optRun_) {
        std::swap(optRun_->WidthNumDiscreteFromCont, optRun_->HeightNumDiscreteFromCont);
        std::swap(optRun_->ContinuousWidthFt, optRun_->ContinuousHeightFt);
      }
    }
    const float low = GLOBAL::EnableTevrinConstraints ? 1.0f : 0.999f;
    const float high = GLOBAL::EnableTevrinConstraints ? 1.0f : 1.001f;
    // A size matches within 0.1 percent either way: for 0.5 ft, values from 0.4995 to 0.5005 are
    // accepted. With EnableTevrinConstraints both factors are 1 and the value has to be equal.
    const auto within = [low, high](float value, float size) { return low * size <= value && value <= high * size; };
    for (const Optimization::PipeSizeEntry& size : set->Sizes) {
      const bool match = duct ? within(solverDuctWidth_, size.WidthFeet) && within(solverDuctHeight_, size.HeightFeet)
                              : within(solverIDFeet_, size.IDFeet);
      if (!match) continue;
      // The first matching size in the order of the set is used. The sizes are then updated with
      // argument 1, where the input side of the pipe uses 0.
      SolverSize = size.SizeName;
      SolverMaterialType = size.TypeName;
      UpdateDerivedSizes(1);
      if (!duct) {
        UpdateRoughnessFromMaterial(1);
        UpdateWallLayerThickness(1);
      }
      return;
    }
  }
  // Reached when the set is missing, is not of kind 0 or has no matching size. Without a loaded
  // language the English text is used.
  const std::string unavailable =
      GLOBAL::Language ? GLOBAL::Language->GetLangString(6, "Unavailable") : "Unavailable";
  SolverSize = SolverMaterialType = unavailable;
}

void CPipe::UpdateRangeSetForLinkedPipes() {
  // Only a pipe with linkData_ of -1 and a range set passes its size on. Followers carry this
  // pipe's number in their linkData_, which CopyMeFromMST leaves alone, so the link persists. A
  // pipe linked to one of the followers is not reached.
  if (linkData_ != -1 || pipeSizeRangeName_ == "None") return;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes && i < static_cast<std::int16_t>(GLOBAL::PipeList.size()); ++i) {
    CPipe* other = GLOBAL::PipeList[i].get();
    // A pipe whose size is not a member of this pipe's range set follows this pipe.
    if (other && other != this && other->linkData_ == number_) other->CopyMeFromMST(*this, true);
  }
}

// ---- archive lines ----

std::string CPipe::ArchiveOptimizationOutput(bool sizedByRun) const {
  // The line starts with the pipe number, the format version 2 and the optimize flag: pipe 12 with
  // flag 1 begins with 12,2,1. A flag other than 0, 1, 2 or 5 ends the line there.
  std::string s = IntText(number_) + ",2," + IntText(OptimizeFlag);
  const auto statusBlock = [this]() {
    // Without status data two zeros stand in for the counts. Otherwise the counts are followed by
    // the values constraint by constraint: 2 constraints and 3 parameters give 6 values, the first
    // three for constraint 1.
    if (Cost().constraintParamCount < 1) return std::string(",0,0");
    std::string b = "," + IntText(NumConstraints()) + "," + IntText(Cost().constraintParamCount);
    for (std::int16_t c = 1; c <= NumConstraints(); ++c)
      for (std::int16_t p = 1; p <= Cost().constraintParamCount; ++p)
        b += "," + IntText(ContinousConstraintStatus(c, p));
    return b;
  };
  if (OptimizeFlag == 0 || OptimizeFlag == 2) {
    s += statusBlock();
  } else if (OptimizeFlag == 1 || OptimizeFlag == 5) {
    const std::string na = COMMON::GetNotApplicableText();
    // UnarchiveOptimizationOutput reads these fields by position, so a change in order or number
    // must be made there too. If the run did not size the pipe, the solver's names are written as
    // not applicable.
    s += "," + SingleText(solverIDFeet_) + "," + SingleText(solverArea_) + "," +
         IntText(geometry_) + "," + Trim(Material) + "," + (sizedByRun ? Trim(SolverSize) : na) + "," +
         (sizedByRun ? Trim(SolverMaterialType) : na) + "," + IntText(linkData_) + "," + SingleText(OptRun().ContinuousDiaFt) +
         "," + SingleText(OptRun().ContinuousWidthFt) + "," + SingleText(OptRun().ContinuousHeightFt) + "," +
         IntText(OptRun().DiaNumDiscreteFromCont) + "," + IntText(OptRun().WidthNumDiscreteFromCont) + "," +
         IntText(OptRun().HeightNumDiscreteFromCont);
    s += statusBlock();
  }
  return s;
}

namespace {

void ReadCostBlocks(CPipe& pipe, const std::string& line, std::int32_t& at) {
  int status = 0;
  // The pipe costs come first and the loss costs second, in the order in which ArchiveCostOutput
  // writes them. The position is passed by reference, so the caller continues after both blocks.
  for (std::int16_t partKind : {std::int16_t{2}, std::int16_t{5}}) {
    std::int16_t count = 0;
    READMOD::ReadNextIntegerField(line, at, 0, count, status);
    // An unreadable or negative count is taken as 0, which clears the list and reads no entries.
    if (status != 0 || count < 0) count = 0;
    pipe.ResetCostTypeAmounts(count, partKind);
    for (std::int16_t i = 1; i <= count; ++i) {
      std::int16_t kind = 0;
      float amount = 0.0f;
      std::string db;
      READMOD::ReadNextIntegerField(line, at, 0, kind, status);
      pipe.SetCostType(i, kind, partKind);
      // All three fields of an entry are read even if one of them fails, which keeps the position
      // in step with the entries. An amount that cannot be read is not stored, so it does not
      // enter the total.
      READMOD::ReadCheckedSingleField(line, at, 0, amount, status);
      if (status == 0) pipe.SetCostTypeAmount(i, amount, partKind);
      READMOD::ReadNextTextField(line, at, 0, db, status, true);
      if (status == 0) pipe.SetCostTypeDBDesc(i, db, partKind);
    }
  }
}

}  // namespace

void CPipe::UnarchiveOptimizationOutput(const std::string& line) {
  std::int32_t at = 1;
  int status = 0;
  std::int16_t ignored = 0, version = 0;
  READMOD::ReadNextIntegerField(line, at, 0, ignored, status);
  READMOD::ReadNextIntegerField(line, at, 0, version, status);
  // The flag in the line is skipped, and the branches below follow the pipe's own OptimizeFlag.
  // The pipe must therefore already be loaded with the flag it had when the line was written.
  READMOD::ReadNextIntegerField(line, at, 0, ignored, status);
  const auto readStatusBlock = [&]() {
    std::int16_t constraints = 0, parameters = 0;
    READMOD::ReadNextIntegerField(line, at, 0, constraints, status);
    READMOD::ReadNextIntegerField(line, at, 0, parameters, status);
    // The values are accepted only if the line has as many constraints as the pipe has now.
    // Otherwise the statuses are cleared and the values are left unread, which does no harm
    // because this block is the last on the line.
    if (parameters > 0 && constraints == NumConstraints()) {
      ResetContinousConstraintStatus(parameters);
      for (std::int16_t c = 1; c <= constraints; ++c)
        for (std::int16_t p = 1; p <= parameters; ++p) {
          std::int16_t value = 0;
          READMOD::ReadNextIntegerField(line, at, 0, value, status);
          SetContinousConstraintStatus(c, p, value);
        }
    } else {
      ResetContinousConstraintStatus(0);
    }
  };
  if (OptimizeFlag == 0) {
    readStatusBlock();
  } else if (OptimizeFlag == 1 || OptimizeFlag == 5) {
    READMOD::ReadNextSingleField(line, at, 0, solverIDFeet_, status);
    READMOD::ReadNextSingleField(line, at, 0, solverArea_, status);
    // The geometry in the line is passed over, as is the link further down; the pipe's own values
    // stay in force.
    READMOD::ReadNextIntegerField(line, at, 0, ignored, status);
    READMOD::ReadNextTextField(line, at, 0, Material, status, true);
    READMOD::ReadNextTextField(line, at, 0, SolverSize, status, true);
    READMOD::ReadNextTextField(line, at, 0, SolverMaterialType, status, true);
    UpdateDerivedSizes(1);
    READMOD::ReadNextIntegerField(line, at, 0, ignored, status);
    OptimizationRunData& run = EditOptRun();
    READMOD::ReadNextSingleField(line, at, 0, run.ContinuousDiaFt, status);
    READMOD::ReadNextSingleField(line, at, 0, run.ContinuousWidthFt, status);
    READMOD::ReadNextSingleField(line, at, 0, run.ContinuousHeightFt, status);
    READMOD::ReadNextIntegerField(line, at, 0, run.DiaNumDiscreteFromCont, status);
    READMOD::ReadNextIntegerField(line, at, 0, run.WidthNumDiscreteFromCont, status);
    READMOD::ReadNextIntegerField(line, at, 0, run.HeightNumDiscreteFromCont, status);
    // Lines of version 1 carry the costs between the run data and the statuses. Version 2, which
    // ArchiveOptimizationOutput writes, leaves them to the separate line of ArchiveCostOutput.
    if (version == 1) ReadCostBlocks(*this, line, at);
    readStatusBlock();
  } else if (OptimizeFlag == 2) {
    if (version == 1) ReadCostBlocks(*this, line, at);
    readStatusBlock();
  }
}

// The line has the number, a 1 and the flag, followed by the pipe costs and the loss costs, each
// with its count. For flags other than 1, 2 and 5 it ends after the flag.
std::string CPipe::ArchiveCostOutput() const {
  std::string s = IntText(number_) + ",1," + IntText(OptimizeFlag);
  if (OptimizeFlag != 1 && OptimizeFlag != 2 && OptimizeFlag != 5) return s;
  for (const CostEntries* list : {CostListIf(2), CostListIf(5)}) {
    // Entry 0 is not written. On reading, SetCostTypeAmount forms the total again from the
    // amounts.
    const std::size_t n = list->kinds.size() - 1;
    s += "," + IntText(static_cast<std::int32_t>(n));
    for (std::size_t i = 1; i <= n; ++i)
      s += "," + IntText(list->kinds[i]) + "," + DoubleText(list->amounts[i]) + "," + Trim(list->dbs[i]);
  }
  return s;
}

void CPipe::UnarchiveCostOutput(const std::string& line) {
  std::int32_t at = 1;
  int status = 0;
  std::int16_t ignored = 0;
  // The three leading fields are skipped, and the pipe's own flag decides whether cost blocks are
  // read, just as it decided when they were written.
  for (int i = 0; i < 3; ++i) READMOD::ReadNextIntegerField(line, at, 0, ignored, status);
  if (OptimizeFlag == 1 || OptimizeFlag == 2 || OptimizeFlag == 5) ReadCostBlocks(*this, line, at);
}
