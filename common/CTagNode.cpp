/*
 * Keeps, for one number, the list of scenario paths that hold it; a path with the deleted mark in
 * front says the number is deleted in that scenario. Entries count from 1, the first inside the
 * node and the rest in a vector made on demand, and the methods that add, mark or remove entries
 * keep numScenarios_ and numDeleted_ in step with them. Questions about the scenario tree go
 * through the owner's host, and without an owner or host those methods return false or do nothing.
 * A node that loses its last entry is not unlinked here; that is the register's work.
 */
#include "common/CTagNode.h"

#include "common/CTagRegister.h"

#include <utility>

namespace {

bool IsMarked(const std::string& entry) { return entry.rfind(CTagNode::kDeletedMark, 0) == 0; }

std::string Unmarked(const std::string& entry) {
  // The 2 is the length of kDeletedMark, so the two must change together.
  return IsMarked(entry) ? entry.substr(2) : entry;
}

}  // namespace

std::string CTagNode::TagScenario(std::int16_t index) const {
  if (index < 1 || index > numScenarios_) return std::string();
  return Entry(index);
}

void CTagNode::DuplicateScenarioTags(const std::string& originalPath, const std::string& newPath) {
  for (std::int16_t i = 1; i <= numScenarios_; ++i) {
    // The comparison is exact: a marked entry does not match, so a number deleted in the original
    // is not registered for the copy.
    if (Entry(i) == originalPath) {
      AddScenario(newPath);
      return;
    }
  }
}

bool CTagNode::IsTagInCurrentScenario() const {
  if (!owner_ || !owner_->Host()) return false;
  const std::string current = owner_->Host()->CurrentPathName();
  for (std::int16_t i = 1; i <= numScenarios_; ++i) {
    if (Entry(i) == current) return true;
  }
  return false;
}

bool CTagNode::IsTagUsedInAParentScenario(const std::string& scenarioPath) const {
  if (!owner_ || !owner_->Host()) return false;
  for (std::int16_t i = 1; i <= numScenarios_; ++i) {
    if (owner_->Host()->IsScenarioADescendantOf(scenarioPath,
                                                Entry(i)))
      return true;
  }
  return false;
}

void CTagNode::SetAsDeleted(const std::string& scenarioPath) {
  for (std::int16_t i = 1; i <= numScenarios_; ++i) {
    SharedText& entry = Entry(i);
    // A marked entry fails this exact match. Deleting twice in A therefore gives "*!A" and a count
    // of 1 the first time; the second time AddScenario finds "*!A" already there and the count
    // stays 1.
    if (entry == scenarioPath && !IsMarked(entry)) {
      entry = kDeletedMark + entry;
      ++numDeleted_;
      return;
    }
  }
  // An inherited object: record the deletion as a marked entry of this scenario. The count
  // only rises when the mark is new, so that it never exceeds the marked entries.
  const std::int16_t before = numScenarios_;
  AddScenario(kDeletedMark + scenarioPath);
  if (numScenarios_ > before) ++numDeleted_;
}

void CTagNode::UnmarkTagDeletion(const std::string& scenarioPath) {
  const std::string marked = kDeletedMark + scenarioPath;
  for (std::int16_t i = 1; i <= numScenarios_; ++i) {
    SharedText& entry = Entry(i);
    if (entry == marked) {
      entry = scenarioPath;
      --numDeleted_;
      return;
    }
  }
}

void CTagNode::RemoveScenario(const std::string& scenarioPath) {
  for (std::int16_t i = numScenarios_; i >= 1; --i) {
    // A copy, because the slot is overwritten or cleared before the mark is tested again below.
    const std::string entry = Entry(i);
    if (Unmarked(entry) != scenarioPath) continue;
    // The last entry fills the gap, so the order of entries is not kept: removing A from A, B, C
    // leaves C, B.
    if (i != numScenarios_) Entry(i) = std::move(Entry(numScenarios_));
    if (numScenarios_ > 1) {
      moreNames_->pop_back();
      // Dropping the empty vector keeps the rule that moreNames_ is null when there is at most one
      // entry.
      if (moreNames_->empty()) moreNames_.reset();
    } else {
      firstName_.clear();
    }
    --numScenarios_;
    if (IsMarked(entry) && numDeleted_ > 0) --numDeleted_;
    return;
  }
}

void CTagNode::AddScenario(const std::string& scenarioPath) {
  for (std::int16_t i = 1; i <= numScenarios_; ++i) {
    // "A" and "*!A" are different texts here, so a plain path does not match a marked one.
    if (Entry(i) == scenarioPath) return;
  }
  if (numScenarios_ == 0) {
    firstName_ = scenarioPath;
  } else {
    if (!moreNames_) moreNames_ = std::make_unique<std::vector<SharedText>>();
    moreNames_->push_back(scenarioPath);
  }
  ++numScenarios_;
}

void CTagNode::ClearDeletedChildren(std::int16_t objectKind, const std::string& scenarioPath) {
  if (!owner_ || !owner_->Host()) return;
  CTagRegisterHost& host = *owner_->Host();
  const std::int16_t count = host.NumScenarios();
  for (std::int16_t position = 1; position <= count; ++position) {
    const std::string path = host.ScenarioFullPath(position);
    // The scenario itself is not its own descendant, so its entry stays; CleanUpDeletedTags
    // removes that one afterwards through DeleteTag.
    if (!host.IsScenarioADescendantOf(path, scenarioPath)) continue;
    host.RemoveScenarioJctPipe(position, objectKind, TagNumber);
    RemoveScenario(path);
    host.RemoveAllReferencesOfTag(TagNumber, objectKind, position);
  }
}

void CTagNode::ChangeChildren(std::int16_t objectKind, const std::string& scenarioPath,
                              std::int16_t newNumber, std::int16_t newSlot) {
  (void)objectKind;  // the owning register is the register of that kind
  (void)newNumber;
  if (!owner_ || !owner_->Host()) return;
  CTagNode* target = owner_->TagNode(newSlot);
  // With the same node as target, AddScenario would add nothing and RemoveScenario would then drop
  // the entries for good.
  if (!target || target == this) return;
  // Runs downwards because RemoveScenario moves the last entry into the gap; that entry has
  // already been looked at.
  for (std::int16_t i = numScenarios_; i >= 1; --i) {
    if (i > numScenarios_) continue;
    const std::string entry = Entry(i);
    if (!owner_->Host()->IsScenarioADescendantOf(entry, scenarioPath)) continue;
    target->AddScenario(entry);
    RemoveScenario(entry);
  }
}

void CTagNode::AddChildren(std::int16_t objectKind, const std::string& scenarioPath) {
  (void)objectKind;
  if (!owner_ || !owner_->Host()) return;
  CTagRegisterHost& host = *owner_->Host();
  const std::int16_t count = host.NumScenarios();
  for (std::int16_t position = 1; position <= count; ++position) {
    const std::string path = host.ScenarioFullPath(position);
    // AddScenario skips paths already listed, so repeating the call adds nothing.
    if (host.IsScenarioADescendantOf(path, scenarioPath)) AddScenario(path);
  }
}

void CTagNode::ChangeScenarioName(const std::string& oldName, const std::string& newName) {
  for (std::int16_t i = 1; i <= numScenarios_; ++i) {
    if (Entry(i) == oldName) {
      Entry(i) = newName;
      return;
    }
  }
}
