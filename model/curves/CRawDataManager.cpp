/*
 * Keeps the register of shared data sets and, per set, which objects in which scenarios refer to
 * it. Sets are numbered from 1, and index 0 means none, so a failed key lookup can go straight
 * into RawDataSet and gives null. Removing a set moves the later ones down, so an index holds only
 * until the next removal, while keys stay good. Reading needs the sets before their references,
 * since each reference line is matched to a set already held.
 */
#include "model/curves/CRawDataManager.h"

#include "common/CommonStrings.h"
#include "common/READMOD_KeywordFile.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctHost.h"

#include <ostream>
#include <unordered_map>

namespace {

constexpr std::int16_t kJunctionKind = 1;
constexpr std::int16_t kPumpType = 17;
// These junction type numbers also serve as the slot numbers given to TypedSlot.
constexpr std::int16_t kHeatExchangerType = 15;

// A line without a comma is taken whole.
std::string FirstFieldTrimmed(const std::string& line) {
  return CommonStrings::TrimBlanks(line.substr(0, line.find(',')));
}

// Whether the junction's data names the set: a pump through one of its configurations, another
// junction through its curve, a heat exchanger also through its heat-rate curve.
bool NamesDataSet(const CJctCommon& jct, const std::string& key) {
  // Without this test a key of "None" would match each junction that has no data set.
  if (!CommonStrings::IsTextSpecified(key)) return false;
  // For a pump only its configurations count; the junction's own RawDataFileName is not looked at.
  if (jct.JctType == kPumpType) return jct.GetRawDataConfigIndex(key) > 0;
  if (jct.RawDataFileName == key) return true;
  const CJctHeatExch* exchanger = jct.JctType == kHeatExchangerType ? jct.TypedSlot<CJctHeatExch>(kHeatExchangerType) : nullptr;
  return exchanger && exchanger->HeatRateRawDataFileName == key;
}

}  // namespace

// Fills place 0 with an empty entry so that set numbers equal vector places.
CRawDataManager::CRawDataManager() { sets_.emplace_back(); }
CRawDataManager::~CRawDataManager() = default;

// The set stays owned by the register; the pointer is good until that set is destroyed.
CRawDataSet* CRawDataManager::RawDataSet(std::int16_t index) const {
  return index >= 1 && index <= NumRawDataSets() ? sets_[static_cast<std::size_t>(index)].get() : nullptr;
}

// Compares keys exactly and gives the first match, or 0.
std::int16_t CRawDataManager::GetDataSetIndex(const std::string& key) const {
  for (std::int16_t i = 1; i <= NumRawDataSets(); ++i) {
    if (sets_[static_cast<std::size_t>(i)]->RefKey == key) return i;
  }
  return 0;
}

// Returns 0 for a key already held, not the existing set's number; use GetDataSetIndex for that.
std::int16_t CRawDataManager::CreateRawDataSet(const std::string& key) {
  if (GetDataSetIndex(key) > 0) return 0;
  // The last set allowed is number 32766. A 16-bit loop over the sets then ends at 32767, which
  // still fits.
  if (sets_.size() > 32766) return 0;  // sets are numbered in 16 bits
  auto set = std::make_unique<CRawDataSet>();
  set->RefKey = key;
  sets_.push_back(std::move(set));
  return NumRawDataSets();
}

// Searches from 1 each time and so fills gaps: with RDS1 and RDS3 held it gives RDS2. The key is
// not reserved, and a second call gives the same one until a set is created with it.
std::string CRawDataManager::GetNextRawDataRef() const {
  for (int n = 1;; ++n) {
    std::string key = "RDS" + std::to_string(n);
    if (GetDataSetIndex(key) == 0) return key;
  }
}

void CRawDataManager::DestroyRawDataSet(std::int16_t index) {
  if (index < 1 || index > NumRawDataSets()) return;
  sets_.erase(sets_.begin() + index);
}

// Leaves the empty entry at place 0, on which the numbering rests.
void CRawDataManager::ClearAllRawDataSets() { sets_.resize(1); }

void CRawDataManager::ClearUnusedDataSets() {
  // Runs backwards because a removal moves the later sets down; going forwards, the set after a
  // removed one would be skipped.
  for (std::int16_t i = NumRawDataSets(); i >= 1; --i) {
    if (sets_[static_cast<std::size_t>(i)]->NumRefObjects() == 0) DestroyRawDataSet(i);
  }
}

std::int16_t CRawDataManager::AddRawDataReference(const std::string& key, std::int16_t object,
                                                  std::int16_t scenario, std::int16_t kind) {
  // -1 tells a missing object from an unknown key, which gives 0.
  if (object == 0) return -1;
  CRawDataSet* set = RawDataSet(GetDataSetIndex(key));
  return set ? set->AddRefObj(object, scenario, kind) : 0;
}

void CRawDataManager::RemoveRawDataReference(const std::string& key, std::int16_t object,
                                             std::int16_t scenario) {
  if (CRawDataSet* set = RawDataSet(GetDataSetIndex(key))) set->RemoveRefObj(object, scenario);
}

void CRawDataManager::RemoveAllReferencesOfTag(std::int16_t object, std::int16_t kind,
                                               std::int16_t scenario) {
  for (std::int16_t i = 1; i <= NumRawDataSets(); ++i) {
    CRawDataSet& set = *sets_[static_cast<std::size_t>(i)];
    // Object numbers are only unique within a kind, so sets used by another kind are left alone.
    if (set.RefObjType == kind) set.RemoveRefObj(object, scenario);
  }
}

// True for a reference from any scenario, not just the current one.
bool CRawDataManager::IsObjectReferenced(const std::string& key, std::int16_t object) const {
  const CRawDataSet* set = RawDataSet(GetDataSetIndex(key));
  if (!set) return false;
  for (std::int16_t r = 1; r <= set->NumRefObjects(); ++r) {
    if (set->RefObject(r) == object) return true;
  }
  return false;
}

void CRawDataManager::ClearAllReferences(std::int16_t scenario) {
  for (std::int16_t i = 1; i <= NumRawDataSets(); ++i) sets_[static_cast<std::size_t>(i)]->ClearAllReferences(scenario);
}

void CRawDataManager::DeleteAndShiftScenarioReferences(std::int16_t scenario) {
  for (std::int16_t i = 1; i <= NumRawDataSets(); ++i) {
    sets_[static_cast<std::size_t>(i)]->DeleteAndShiftScenarioReferences(scenario);
  }
}

// Brings the scenarios below the current one into line after an object there changed its key. The
// current scenario is skipped, so its own references are left to the caller.
void CRawDataManager::ChangeRawDataRefsOnDataSetChange(std::int16_t object, std::int16_t kind,
                                                       const std::string& previousKey,
                                                       const std::string& newKey) {
  CJctHost& host = JunctionModel::Host();
  const std::int16_t current = host.CurrentNumber();
  const std::string currentPath = host.CurrentPathName();
  for (std::int16_t s = 1; s <= host.NumScenarios(); ++s) {
    if (s == current) continue;
    if (!host.IsScenarioADescendantOf(host.ScenarioFullPath(s), currentPath)) continue;
    if (host.FindScenarioArrayIndex(s, kind, object) <= 0) continue;
    // Here the previous entry is only dropped; no entry for the new key is added.
    if (kind != kJunctionKind || newKey == "None") {
      RemoveRawDataReference(previousKey, object, s);
      continue;
    }
    const CJctCommon* jct = host.SetJctDataOrigin(s, object);
    // A scenario whose own data still names the previous set keeps its entry there.
    if (!jct || !NamesDataSet(*jct, previousKey)) RemoveRawDataReference(previousKey, object, s);
    // Tested apart from the previous key, since a pump may name both sets through different
    // configurations and then belongs in both.
    if (jct && NamesDataSet(*jct, newKey)) AddRawDataReference(newKey, object, s, kJunctionKind);
  }
}

// Moves references from the old set to the new one in the current scenario and those below it, and
// copies the current junction's curve data to the other junctions of the current scenario that
// used the old set. With equal keys nothing moves and only the data is copied.
void CRawDataManager::UpdateDataForAllReferences(std::int16_t currentJctIndex, std::int16_t kind,
                                                 const std::string& oldKey, const std::string& newKey,
                                                 std::int16_t dataKind) {
  CRawDataSet* newSet = RawDataSet(GetDataSetIndex(newKey));
  CRawDataSet* oldSet = RawDataSet(GetDataSetIndex(oldKey));
  if (!newSet || kind != kJunctionKind || !oldSet) return;
  CJctHost& host = JunctionModel::Host();
  const std::int16_t current = host.CurrentNumber();
  const std::string currentPath = host.CurrentPathName();
  CJctCommon* currentJct = host.Jct(currentJctIndex);
  const bool keysDiffer = oldKey != newKey;
  std::int16_t r = 1;
  while (r <= oldSet->NumRefObjects()) {
    // Object and scenario are taken out first, because RemoveRefObj drops the entry they come
    // from.
    const std::int16_t object = oldSet->RefObject(r);
    const std::int16_t scenario = oldSet->RefObjectScenarioNum(r);
    bool moved = false;
    if (scenario == current) {
      if (keysDiffer) {
        oldSet->RemoveRefObj(object, scenario);
        newSet->AddRefObj(object, scenario, kJunctionKind);
        moved = true;
      }
      const std::int16_t index = object > 0 ? host.GetJctIndex(object) : 0;
      // The current junction is the source of the copy, so it is not copied onto itself.
      CJctCommon* jct = index > 0 && index != currentJctIndex ? host.Jct(index) : nullptr;
      if (jct && currentJct) {
        if (dataKind == 0) {
          jct->CopyMeFrom(*currentJct, 6);
          // Set after the copy, so the junction ends with newKey whatever the copy brought along.
          jct->RawDataFileName = newKey;
        } else if (dataKind == 7 && jct->JctType == kPumpType && jct->SpecificJunctionType()) {
          // Has to be looked up by the old key before SetConfigRawDataFileName replaces it.
          const std::int16_t config = jct->GetRawDataConfigIndex(oldKey);
          if (config > 0) {
            jct->SpecificJunctionType()->CopyJctTypeFrom(*currentJct, static_cast<std::int16_t>(-config));
            jct->SpecificJunctionType()->SetConfigRawDataFileName(config, newKey);
          }
        }
      }
    } else if (keysDiffer && host.IsScenarioADescendantOf(host.ScenarioFullPath(scenario), currentPath)) {
      // For scenarios below the current one only the references move; their junction data is not
      // touched here.
      oldSet->RemoveRefObj(object, scenario);
      newSet->AddRefObj(object, scenario, kJunctionKind);
      moved = true;
    }
    // After a move the next entry takes place r, so stepping on would skip it.
    if (!moved) ++r;
  }
}

// Drops unreferenced sets first, so the count matches the lines that follow. This changes the
// register: indexes obtained before the call may no longer fit.
void CRawDataManager::WriteAllRawDataSets(std::ostream& file) {
  ClearUnusedDataSets();
  file << "\r\n[RAW DATA SETS]\r\n";
  file << "Number Raw Data Sets= " << NumRawDataSets() << "\r\n";
  for (std::int16_t i = 1; i <= NumRawDataSets(); ++i) {
    file << sets_[static_cast<std::size_t>(i)]->BuildDataSetData(true) << "\r\n";
  }
}

// Writes one line per set held and drops none, so it belongs after WriteAllRawDataSets for both
// sections to cover the same sets.
void CRawDataManager::WriteAllRawDataReferences(std::ostream& file, bool includedScenariosOnly) const {
  file << "\r\n[RAW DATA REFERENCES]\r\n";
  for (std::int16_t i = 1; i <= NumRawDataSets(); ++i) {
    file << sets_[static_cast<std::size_t>(i)]->BuildDataSetReference(includedScenariosOnly) << "\r\n";
  }
}

void CRawDataManager::ReadAllRawDataSets(READMOD::KeywordFile& file) {
  readErrors_.clear();
  int status = 0;
  READMOD::FindSectionHeading(file, "[RAW DATA SETS]", status);
  if (status != 0) return;
  std::int16_t count = 0;
  READMOD::ReadNamedInteger(file, "Number Raw Data Sets", count, status);
  if (status != 0) return;
  // The keys held so far, so that each line is checked against them at once.
  std::unordered_map<std::string, std::int16_t> keys = KeyIndexes();
  std::string line;
  // The 32-bit counter keeps the loop from overflowing when the count is 32767.
  for (std::int32_t n = 1; n <= count; ++n) {
    // If the file ends early, the sets read so far are kept.
    if (!file.ReadLine(line)) return;
    CommonStrings::TrimBlanksInPlace(line);
    const std::string key = FirstFieldTrimmed(line);
    // On a repeated key the first line wins and the later one is skipped.
    if (keys.count(key) != 0 || sets_.size() > 32766) continue;  // as CreateRawDataSet
    auto created = std::make_unique<CRawDataSet>();
    created->RefKey = key;
    sets_.push_back(std::move(created));
    const std::int16_t index = NumRawDataSets();
    std::int32_t position = 1;
    if (!RawDataSet(index)->ParseDataSetData(line, position, true)) {
      // The error text is taken before the set that holds it is destroyed. The failed set is the
      // last one, so removing it shifts no other and the indexes in keys stay right.
      readErrors_.push_back(RawDataSet(index)->ReadError());
      DestroyRawDataSet(index);
      continue;
    }
    keys.emplace(RawDataSet(index)->RefKey, index);
  }
}

// emplace keeps the first index for a repeated key, the same answer GetDataSetIndex gives. The map
// is a snapshot and has to be built again after sets are removed.
std::unordered_map<std::string, std::int16_t> CRawDataManager::KeyIndexes() const {
  std::unordered_map<std::string, std::int16_t> keys;
  for (std::int16_t i = 1; i <= NumRawDataSets(); ++i) keys.emplace(sets_[static_cast<std::size_t>(i)]->RefKey, i);
  return keys;
}

void CRawDataManager::ReadRawDataReferences(READMOD::KeywordFile& file) {
  int status = 0;
  READMOD::FindSectionHeading(file, "[RAW DATA REFERENCES]", status);
  if (status != 0) {
    // Without the section the host is asked to set up the references instead of reading them.
    JunctionModel::Host().SetRawDataRefForScenarios(0);
    return;
  }
  std::string line;
  const std::int16_t count = NumRawDataSets();
  const std::unordered_map<std::string, std::int16_t> keys = KeyIndexes();
  for (std::int32_t n = 1; n <= count; ++n) {
    if (!file.ReadLine(line)) return;
    CommonStrings::TrimBlanksInPlace(line);
    // Lines are matched by key and not by their order; a line whose key is not held is skipped.
    const auto found = keys.find(FirstFieldTrimmed(line));
    CRawDataSet* set = found == keys.end() ? nullptr : RawDataSet(found->second);
    if (!set) continue;
    std::int32_t position = 1;
    set->ParseDataSetReferences(line, position);
  }
}
