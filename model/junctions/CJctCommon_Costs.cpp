// CJctCommon: cost databases, cost items, multipliers, maximum cost groups, cost amounts by
// cost type and the cost archive text.
#include "model/junctions/CJctCommon.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordText.h"
#include "model/optimization/CCostItem.h"

#include <cmath>

namespace {

// The marker stands for every connected database, and it counts as such only while it is the sole
// entry of a list. The database lists are 1-based: slot 0 is a placeholder, so size 1 means an
// empty list and size 2 means one entry.
const char* const kAllDatabases = "%ALL%";

// Runs f on the cost database list (isEnergyCost 0) or, for any other value (True), the energy
// cost database list, which energyDBs gives.
template <class E, class F>
decltype(auto) WithCostList(InlineList<SharedText, 2>& costDBs, E&& energyDBs, std::int16_t isEnergyCost, F&& f) {
  // energyDBs is called in this branch alone, so cost list storage isn't created when the ordinary
  // database list is wanted.
  return isEnergyCost != 0 ? f(energyDBs()) : f(costDBs);
}

// Returns at least one part, because empty text gives one empty string. Adjacent tabs give empty
// parts: "a\t\tb" splits into "a", "" and "b".
std::vector<std::string> SplitTabs(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = text.find('\t', start);
    parts.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return parts;
}

// The archive writer and reader share this test, so they agree on whether cost fields follow the
// three leading ones.
bool LevelCarriesCosts(std::int32_t level) { return level == 1 || level == 2 || level == 5; }

}  // namespace

// ---- cost databases ------------------------------------------------------------------------------

// ---- the cost lists made on first use ---------------------------------------------------------------

const CJctCommon::CostLists& CJctCommon::Costs() const {
  // Readers get this shared empty set while the junction has no lists of its own, so asking for a
  // cost doesn't allocate anything.
  static const CostLists kNone;
  return costLists_ ? *costLists_ : kNone;
}

CJctCommon::CostLists& CJctCommon::EditCosts() {
  // The caller receives a writable reference, so the amounts can no longer be assumed to be as the
  // last reset left them. Even a change to an unrelated list makes the next ResetCostTypeAmounts
  // do its full work.
  costTypesAsReset_ = false;
  if (!costLists_) {
    costLists_ = std::make_unique<CostLists>();
    // While there are no lists, this flag stands in for a total of "not applicable". It is carried
    // into slot 0 here, so CostTypeAmount(0) gives the same answer before and after the lists are
    // made.
    if ((partDefaults_ & kCostTotalNotApplicable) != 0) {
      costLists_->typeAmounts.assign(1, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
    }
  }
  return *costLists_;
}

// A description already in the list is ignored, which lets RemoveCostDB stop at its first match.
void CJctCommon::AddCostDB(const std::string& dbDesc, std::int16_t isEnergyCost) {
  auto energyDBs = [this]() -> SlotList<SharedText>& { return EditCosts().energyDBs; };
  WithCostList(costDBs_, energyDBs, isEnergyCost, [&dbDesc](auto& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (list[i] == dbDesc) return;
    }
    list.push_back(dbDesc);
  });
}

void CJctCommon::RemoveCostDB(const std::string& dbDesc, std::int16_t isEnergyCost) {
  // A copy: the text may be the list's own entry.
  const SharedText removed = dbDesc;
  auto energyDBs = [this]() -> SlotList<SharedText>& { return EditCosts().energyDBs; };
  WithCostList(costDBs_, energyDBs, isEnergyCost, [&removed](auto& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (list[i] != removed) continue;
      // The last entry fills the gap, so order isn't kept: removing A from A, B, C leaves C, B.
      // Code that removes while scanning must look at this position again.
      list[i] = list.back();
      list.resize(list.size() - 1);
      return;
    }
  });
}

void CJctCommon::ClearAllCostDBs(std::int16_t isEnergyCost) {
  auto energyDBs = [this]() -> SlotList<SharedText>& { return EditCosts().energyDBs; };
  // Shrinks to the placeholder in slot 0. The other loops start at 1 and rely on that slot being
  // there.
  WithCostList(costDBs_, energyDBs, isEnergyCost, [](auto& list) { list.resize(1); });
}

bool CJctCommon::IsAllCostDBsSelected(std::int16_t isEnergyCost) const {
  auto all = [](const auto& list) { return list.size() == 2 && list[1] == kAllDatabases; };
  return isEnergyCost != 0 ? all(Costs().energyDBs) : all(costDBs_);
}

bool CJctCommon::IsCostDBUsed(const std::string& dbDesc, std::int16_t isEnergyCost) const {
  // With the marker in place the list holds no real names, so every description counts as used.
  if (IsAllCostDBsSelected(isEnergyCost)) return true;
  auto used = [&dbDesc](const auto& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (list[i] == dbDesc) return true;
    }
    return false;
  };
  return isEnergyCost != 0 ? used(Costs().energyDBs) : used(costDBs_);
}

std::string CJctCommon::CostDBDesc(std::int16_t i) const {
  if (i < 1 || i > NumCostDBsUsed()) return std::string();
  return costDBs_[static_cast<std::size_t>(i)];
}

std::string CJctCommon::EnergyCostDBDesc(std::int16_t i) const {
  if (i < 1 || i > NumEnergyCostDBsUsed()) return std::string();
  return Costs().energyDBs[static_cast<std::size_t>(i)];
}

// Returns whether an entry was found that the host doesn't know or that isn't connected for the
// section. With checkOnly the bad entry stays and the scan ends at the first one; otherwise each
// is removed. A list that ends up empty becomes "all databases".
bool CJctCommon::RemoveDisconnectedDBs(bool checkOnly) {
  const CJctHost& host = JunctionModel::Host();
  bool found = false;
  auto energyDBs = [this]() -> SlotList<SharedText>& { return EditCosts().energyDBs; };
  auto checkList = [&](std::int16_t isEnergyCost, std::int16_t section) {
    WithCostList(costDBs_, energyDBs, isEnergyCost, [&](auto& list) {
      std::size_t i = 1;
      // The scan stops at the marker because it isn't a database name and the host couldn't look
      // it up.
      while (i < list.size() && list[i] != kAllDatabases) {
        const std::int16_t index = host.FindCostDBIndex(list[i]);
        const bool bad = index == 0 || !host.IsDBFieldConnected(index, section);
        if (!bad) {
          ++i;
          continue;
        }
        found = true;
        if (checkOnly) return;
        RemoveCostDB(list[i], isEnergyCost);
        // The removal has moved the last entry into the gap, so the scan starts again rather than
        // step over it.
        i = 1;
      }
      if (list.size() == 1) list.push_back(kAllDatabases);
    });
  };
  checkList(0, 11);
  // Only pumps (type 17) have energy databases to examine. A check that has already found a bad
  // entry has its answer and skips this list.
  if (JctType == 17 && !(checkOnly && found)) checkList(-1, 15);
  return found;
}

// ---- cost items ------------------------------------------------------------------------------------

void CJctCommon::AddCost(const std::shared_ptr<CCostItem>& item, bool allowOnlyUniqueCosts) {
  if (allowOnlyUniqueCosts && item) {
    auto& items = EditCosts().items;
    for (std::size_t i = 1; i < items.size(); ++i) {
      if (items[i] && items[i]->CostID == item->CostID) {
        items[i] = item;
        return;
      }
    }
  }
  EditCosts().items.push_back(item);
}

std::shared_ptr<CCostItem> CJctCommon::CostItem(std::int16_t i) const {
  return i >= 1 && i <= NumCostItems() ? Costs().items[static_cast<std::size_t>(i)] : nullptr;
}

void CJctCommon::SetCostItem(std::int16_t i, const std::shared_ptr<CCostItem>& item) {
  if (i >= 1 && i <= NumCostItems()) EditCosts().items[static_cast<std::size_t>(i)] = item;
}

void CJctCommon::RemoveAllCostItems() {
  // Does nothing without lists, instead of creating them just to empty them.
  if (costLists_) costLists_->items.resize(1);
}

// ---- multipliers and groups ------------------------------------------------------------------------

void CJctCommon::SetCostMult(std::int32_t costMultType, float costMultValue) {
  for (std::size_t i = 1; i < costMults_.size(); ++i) {
    if (costMults_[i].type == costMultType) {
      costMults_[i].value = costMultValue;
      return;
    }
  }
}

float CJctCommon::GetCostMult(std::int32_t costMultType) const {
  for (std::size_t i = 1; i < costMults_.size(); ++i) {
    if (costMults_[i].type == costMultType) return costMults_[i].value;
  }
  // A missing type gets the neutral multiplier in the current units: 100 for percent, 1 otherwise.
  return costMultUnits_ == "Percent" ? 100.0f : 1.0f;
}

// Text outside the percent family leaves the units as they were. Stored multipliers aren't
// rescaled here, so a caller that changes units must convert them itself.
void CJctCommon::SetCostMultUnits(const std::string& text) {
  if (Units::IsUnitInFamily(Units::kPercent, text)) costMultUnits_ = text;
}

std::string CJctCommon::GetMaxCostGroup(std::int32_t maxCostGrpType) const {
  const auto& groups = Costs().maxGroups;
  for (std::size_t i = 1; i < groups.size(); ++i) {
    if (groups[i].type == maxCostGrpType) return groups[i].name;
  }
  return "None";
}

void CJctCommon::SetMaxCostGroup(std::int32_t maxCostGrpType, const std::string& groupName) {
  const bool specified = CommonStrings::IsTextSpecified(groupName);
  // Clearing a group when none are stored would change nothing, so it returns before EditCosts
  // creates the lists.
  if (!specified && Costs().maxGroups.size() <= 1) return;
  auto& groups = EditCosts().maxGroups;
  for (std::size_t i = 1; i < groups.size(); ++i) {
    if (groups[i].type != maxCostGrpType) continue;
    if (specified) {
      groups[i].name = groupName;
    } else {
      // Erasing shifts the later entries and invalidates references to them; the return below ends
      // the loop before it can use them.
      groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return;
  }
  if (specified) groups.push_back(MaxCostGroup{maxCostGrpType, groupName});
}

// ---- cost type amounts -----------------------------------------------------------------------------

void CJctCommon::ResetCostTypeAmounts(std::int16_t numCostTypes) {
  if (numCostTypes < 0) numCostTypes = 0;
  // A search prices every junction at each design, most of them never written: lists left as
  // the last reset made them, for as many types, need no work.
  if (costTypesAsReset_ && numCostTypes == numCostTypeAmounts_ && NumDiscreteCostInfo <= 0) return;
  numCostTypeAmounts_ = numCostTypes;
  // Slot 0 holds the total and slots 1 to numCostTypes the amounts, so 3 types need 4 slots.
  const auto size = static_cast<std::size_t>(numCostTypes) + 1;
  if (size == 1 && !costLists_) {
    // With no types and no lists, the "not applicable" total fits in one flag bit and nothing is
    // allocated.
    partDefaults_ = static_cast<std::uint8_t>(partDefaults_ | kCostTotalNotApplicable);
  } else {
    CostLists& lists = EditCosts();
    lists.types.assign(size, 0);
    lists.typeAmounts.assign(size, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
    if (lists.typeDBDescs.size() == size) {
      for (std::string& db : lists.typeDBDescs) db.clear();
    } else {
      lists.typeDBDescs.assign(size, std::string());
    }
  }
  ClearDiscreteCostInfo();
  // Must come last, because EditCosts above turns the flag off.
  costTypesAsReset_ = true;
}

std::int16_t CJctCommon::CostType(std::int16_t i) const {
  return i >= 0 && i <= numCostTypeAmounts_ ? Costs().types[static_cast<std::size_t>(i)] : 0;
}

void CJctCommon::SetCostType(std::int16_t i, std::int16_t value) {
  if (i >= 1 && i <= numCostTypeAmounts_) EditCosts().types[static_cast<std::size_t>(i)] = value;
}

// Index 0 is the total. Without lists it is answered from the flag: the "not applicable" value if
// set, otherwise 0.
double CJctCommon::CostTypeAmount(std::int16_t i) const {
  if (i < 0 || i > numCostTypeAmounts_) return 0.0;
  if (!costLists_) {
    const bool notApplicable = i == 0 && (partDefaults_ & kCostTotalNotApplicable) != 0;
    return notApplicable ? COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable) : 0.0;
  }
  return costLists_->typeAmounts[static_cast<std::size_t>(i)];
}

void CJctCommon::SetCostTypeAmount(std::int16_t i, double value) {
  // Cleared here as well as in EditCosts, since the path without lists below changes the total's
  // flag and returns without calling it.
  costTypesAsReset_ = false;
  if (i >= 1 && i <= numCostTypeAmounts_) EditCosts().typeAmounts[static_cast<std::size_t>(i)] = value;
  const double threshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);
  double total = 0.0;
  for (std::int16_t k = 1; k <= numCostTypeAmounts_; ++k) {
    const double amount = CostTypeAmount(k);
    // Amounts at or below the threshold mark absent costs and stay out of the total: 100, an
    // absent one and 50 give 150.
    if (amount > threshold) total += amount;
  }
  // A total of 0 over no amounts reads as such without the lists.
  if (!costLists_ && total == 0.0 && !std::signbit(total)) {
    partDefaults_ = static_cast<std::uint8_t>(partDefaults_ & ~kCostTotalNotApplicable);
    return;
  }
  EditCosts().typeAmounts[0] = total;
}

std::string CJctCommon::CostTypeDBDesc(std::int16_t i) const {
  if (i < 0 || i > numCostTypeAmounts_) return std::string();
  // Sources are stored separated by tabs and shown separated by commas, so "A\tB" reads "A, B".
  return CommonStrings::ReplaceAll(Costs().typeDBDescs[static_cast<std::size_t>(i)], "\t", ", ", false);
}

void CJctCommon::SetCostTypeDBDesc(std::int16_t i, const std::string& text) {
  if (i < 1 || i > numCostTypeAmounts_) return;
  std::string& stored = EditCosts().typeDBDescs[static_cast<std::size_t>(i)];
  if (stored.empty()) {
    // The first text is stored whole. That lets UnarchiveCostOutput put back a tab-separated list
    // in one call after a reset.
    stored = text;
    return;
  }
  for (const std::string& part : SplitTabs(stored)) {
    if (part == text) return;
  }
  stored += "\t" + text;
}

// The first slot with the type wins, narrowed to float. A result of 0 can mean either a zero cost
// or a type that isn't listed.
float CJctCommon::GetCostForType(std::int16_t localCostType) const {
  for (std::int16_t i = 1; i <= numCostTypeAmounts_; ++i) {
    if (CostType(i) == localCostType) {
      return static_cast<float>(CostTypeAmount(i));
    }
  }
  return 0.0f;
}

void CJctCommon::AddDiscreteCostInfo(std::int16_t dcType, double dcAmount, double dcSize,
                                     const std::string& dcDBDesc, const std::string& dcTable) {
  EditCosts().discrete.push_back(DiscreteCost{dcType, dcAmount, dcSize, dcDBDesc, dcTable});
  // The count is kept beside the list and must move with it: ClearDiscreteCostInfo returns early
  // when it is 0.
  ++NumDiscreteCostInfo;
}

void CJctCommon::ClearDiscreteCostInfo() {
  if (NumDiscreteCostInfo <= 0) return;
  if (costLists_) costLists_->discrete.resize(1);
  NumDiscreteCostInfo = 0;
}

void CJctCommon::AddKBaseCostIndex(std::int16_t value) { EditCosts().kBase.push_back(value); }
void CJctCommon::ClearAllKBaseCostIndexes() {
  if (costLists_) costLists_->kBase.resize(1);
}

std::int16_t CJctCommon::KBaseCostIndex(std::int16_t i) const {
  return i >= 1 && i <= NumKBaseCosts() ? Costs().kBase[static_cast<std::size_t>(i)] : 0;
}

// ---- copying and the cost archive --------------------------------------------------------------------

void CJctCommon::CopyCostDataFrom(const CJctCommon& other) {
  // The lists are cleared before the other junction's are read, so other must not be this same
  // object.
  ClearAllCostDBs(0);
  for (std::int16_t i = 1; i <= other.NumCostDBsUsed(); ++i) AddCostDB(other.CostDBDesc(i), 0);
  if (JctType == 17) {
    ClearAllCostDBs(-1);
    for (std::int16_t i = 1; i <= other.NumEnergyCostDBsUsed(); ++i) AddCostDB(other.EnergyCostDBDesc(i), -1);
  }
  costMultUnits_ = other.costMultUnits_;
  // Units were copied just above, so values go across unscaled. A type the other junction lacks
  // arrives as its neutral default.
  for (std::size_t i = 1; i < costMults_.size(); ++i) costMults_[i].value = other.GetCostMult(costMults_[i].type);
  if (costLists_) costLists_->maxGroups.resize(1);
  for (std::int32_t type = 1; type <= 3; ++type) SetMaxCostGroup(type, other.GetMaxCostGroup(type));
  ServiceUnits = other.ServiceUnits;
  ServiceStart = other.ServiceStart;
  ServiceEnd = other.ServiceEnd;
}

// Writes number, "1" and level, then for levels with costs a count and a type, amount and source
// for each slot. The total isn't written; SetCostTypeAmount rebuilds it on reading.
std::string CJctCommon::ArchiveCostOutput() const {
  const std::int32_t level = JctOptimizationLevel();
  std::string text = std::to_string(number_) + ",1," + std::to_string(level);
  if (!LevelCarriesCosts(level)) return text;
  text += "," + std::to_string(numCostTypeAmounts_);
  for (std::int16_t i = 1; i <= numCostTypeAmounts_; ++i) {
    // Uses the stored tab-separated text, not CostTypeDBDesc, whose ", " would split one source
    // list across several comma-separated fields.
    text += "," + std::to_string(CostType(i)) + "," + JctRecordText::Number(CostTypeAmount(i)) + "," +
            CommonStrings::TrimBlanks(Costs().typeDBDescs[static_cast<std::size_t>(i)]);
  }
  return text;
}

void CJctCommon::UnarchiveCostOutput(const std::string& archiveString) {
  std::int32_t position = 1;
  int status = 0;
  std::string skipped;
  for (int k = 0; k < 3; ++k) READMOD::ReadNextTextField(archiveString, position, 0, skipped, status, false);
  // The junction's present level decides, not the archived one, which was skipped above. It
  // therefore has to match the level at the time of writing for the fields to be read.
  if (!LevelCarriesCosts(JctOptimizationLevel())) return;
  std::int16_t count = 0;
  READMOD::ReadCheckedIntegerField(archiveString, position, 0, count, status);
  // An unreadable count leaves the present amounts untouched, as the reset comes after this test.
  if (status != 0) return;
  ResetCostTypeAmounts(count);
  for (std::int16_t i = 1; i <= count; ++i) {
    std::int16_t type = 0;
    float amount = 0.0f;
    std::string desc;
    READMOD::ReadCheckedIntegerField(archiveString, position, 0, type, status);
    if (status == 0) SetCostType(i, type);
    READMOD::ReadCheckedSingleField(archiveString, position, 0, amount, status);
    // Amounts pass through a float, so a double written with more digits comes back rounded. A
    // field that fails to read leaves its slot at the reset value.
    if (status == 0) SetCostTypeAmount(i, amount);
    READMOD::ReadNextTextField(archiveString, position, 0, desc, status, true);
    if (status == 0) SetCostTypeDBDesc(i, desc);
  }
}
