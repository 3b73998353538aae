/*
 * Holds the nodes in dense slots 1..numTagsUsed_ and links them by slot number into a list that
 * rises by tag number, so slot order and number order are independent. Deleting usually takes two
 * steps: DeleteTag marks an entry and sets deletedTagsPending_, and CleanUpDeletedTags later
 * purges, working from the active scenario; IsTagOKToUse and FindNextTag start that purge
 * themselves when they need it. Removing a node can move another one to a new slot, so a slot
 * number must not be kept across a removal. The map from number to object index is separate:
 * AddTag does not fill it, while ResetTagIndexMap, UpdateTagIndexMap, UnDeleteTag and ChangeTag
 * do.
 */
#include "common/CTagRegister.h"

#include <algorithm>
#include <fstream>
#include <ostream>

#include "common/AppFolders.h"

namespace {

// Guards the index into tagIndexMap_. The parameter is 32 bits wide so that a number too large for
// 16 bits is refused instead of being cut down to a valid one.
bool InMapRange(std::int32_t number) {
  return number >= 1 && number <= CTagRegister::kMaxTagNumber;
}

// Writes to the given stream, or to a file of that name in the program folder.
template <typename Writer>
void WriteDump(std::ostream* out, const char* fileName, bool append, Writer write) {
  if (out) {
    write(*out);
    return;
  }
  std::ofstream file(AppFolders::JoinPath(AppFolders::ProgramFolder(), fileName),
                     append ? std::ios::app : std::ios::trunc);
  // A file that cannot be opened is passed over silently; the dump is then simply not written.
  if (file) write(file);
}

}  // namespace

CTagRegister::CTagRegister(CTagRegisterHost* host) : host_(host) {
  // Slot 0 is unused and slot 1 is null while the register is empty. firstTagIndex_ already says 1
  // then, so a walk must test slot <= numTagsUsed_ before it touches a node.
  tagNodes_.resize(2);
}

CTagRegister::~CTagRegister() {
  for (std::size_t slot = tagNodes_.size(); slot-- > 0;) tagNodes_[slot].reset();
}

void CTagRegister::ClearTagIndexMap() {
  // Only the numbers up to the highest one given an index since the last clearing can hold one.
  std::fill(tagIndexMap_.begin(), tagIndexMap_.begin() + mapHighestSet_ + 1, std::int16_t{0});
  mapHighestSet_ = 0;
}

// The caller must have checked the range. mapHighestSet_ rises here but does not fall when an
// entry is set to 0, so it is an upper bound and not always the highest number in use.
void CTagRegister::SetMapIndex(std::int32_t tagNumber, std::int16_t objIndex) {
  tagIndexMap_[static_cast<std::size_t>(tagNumber)] = objIndex;
  if (objIndex != 0 && tagNumber > mapHighestSet_) mapHighestSet_ = tagNumber;
}

void CTagRegister::Clear() {
  // The nodes are released first because resize(2) keeps the first two slots, and a node in slot 1
  // would otherwise survive.
  for (std::size_t slot = tagNodes_.size(); slot-- > 0;) tagNodes_[slot].reset();
  tagNodes_.resize(2);
  numTagsUsed_ = 0;
  firstTagIndex_ = 1;
  lastTagIndex_ = 0;
  deletedTagsPending_ = false;
  ClearTagIndexMap();
}

void CTagRegister::DuplicateScenarioTags(const std::string& originalPathScenario,
                                         const std::string& newPathScenario) {
  for (std::int16_t slot = 1; slot <= numTagsUsed_; ++slot) {
    tagNodes_[static_cast<std::size_t>(slot)]->DuplicateScenarioTags(originalPathScenario,
                                                                     newPathScenario);
  }
}

// Walks the list in number order, so the cost grows with the register. A node whose entries are
// all marked, or that has none left, is still found until it is purged.
std::int16_t CTagRegister::GetTagRegIndex(std::int32_t tagNumber) const {
  if (numTagsUsed_ == 0 || tagNumber == 0) return 0;
  // Follows the list; the number of steps is bounded so that a damaged link cannot loop.
  std::int16_t slot = firstTagIndex_;
  for (int steps = 0; slot >= 1 && slot <= numTagsUsed_ && steps < numTagsUsed_; ++steps) {
    const CTagNode& node = *tagNodes_[static_cast<std::size_t>(slot)];
    if (node.TagNumber == tagNumber) return slot;
    slot = node.NextTagIndex;
  }
  return 0;
}

bool CTagRegister::IsTagOKToUse(std::int32_t checkTag) {
  if (!InMapRange(checkTag)) return false;
  if (GetTagRegIndex(checkTag) == 0) return true;
  // The number may be held only by a pending deletion. If 12 is marked in the active scenario and
  // held nowhere else, the purge removes its node and the second lookup returns 0, so 12 is free.
  CleanUpDeletedTags(true);
  return GetTagRegIndex(checkTag) == 0;
}

void CTagRegister::DeleteTag(std::int16_t tagNumber, const std::string& scenarioPath,
                             bool markOnly) {
  const std::int16_t slot = GetTagRegIndex(tagNumber);
  if (slot == 0) return;
  CTagNode& node = *tagNodes_[static_cast<std::size_t>(slot)];
  if (markOnly) {
    node.SetAsDeleted(scenarioPath);
    // SetAsDeleted leaves at least one entry, so a marked node is not unlinked below; the flag
    // tells the fast clean-up that there is work.
    deletedTagsPending_ = true;
  } else {
    // Does nothing when the scenario has no entry. A node that was already empty still reaches the
    // unlinking below, which is how the clean-up gets rid of it.
    node.RemoveScenario(scenarioPath);
  }

  if (node.NumScenarios() == 0) {
    // Unlink the node from the list.
    const std::int16_t previous = node.PreviousTagIndex;
    const std::int16_t next = node.NextTagIndex;
    // Joins the two neighbours to each other. At an end of the list the first or last index moves
    // instead; with no successor the first index falls back to 1, its value in an empty register.
    if (previous > 0) {
      tagNodes_[static_cast<std::size_t>(previous)]->NextTagIndex = next;
    } else if (firstTagIndex_ == slot) {
      firstTagIndex_ = next > 0 ? next : 1;
    }
    if (next > 0) {
      tagNodes_[static_cast<std::size_t>(next)]->PreviousTagIndex = previous;
    } else if (lastTagIndex_ == slot) {
      lastTagIndex_ = previous;
    }

    // Keep the slots dense: the node of the last slot moves into the freed one.
    const std::int16_t last = numTagsUsed_;
    // Must follow the unlinking, so that the moved node's own links no longer name the freed slot.
    // Example: with four nodes and slot 2 freed, the node of slot 4 moves to 2, and the neighbour
    // links or end indices that said 4 now say 2.
    if (slot != last) {
      CTagNode& moved = *tagNodes_[static_cast<std::size_t>(last)];
      if (moved.PreviousTagIndex > 0) {
        tagNodes_[static_cast<std::size_t>(moved.PreviousTagIndex)]->NextTagIndex = slot;
      } else if (firstTagIndex_ == last) {
        firstTagIndex_ = slot;
      }
      if (moved.NextTagIndex > 0) {
        tagNodes_[static_cast<std::size_t>(moved.NextTagIndex)]->PreviousTagIndex = slot;
      } else if (lastTagIndex_ == last) {
        lastTagIndex_ = slot;
      }
      // This assignment destroys the removed node, so the reference "node" must not be used from
      // here on.
      tagNodes_[static_cast<std::size_t>(slot)] = std::move(tagNodes_[static_cast<std::size_t>(last)]);
    } else {
      tagNodes_[static_cast<std::size_t>(last)].reset();
    }
    --numTagsUsed_;
    if (numTagsUsed_ == 0) {
      firstTagIndex_ = 1;
      lastTagIndex_ = 0;
    } else {
      // Drops the slot just vacated. An empty register keeps its two slots, as after construction.
      tagNodes_.resize(static_cast<std::size_t>(numTagsUsed_) + 1);
    }
  }
  // Cleared even when other scenarios still hold the number. Writing 0 directly is enough, since
  // mapHighestSet_ needs raising only for an index other than 0.
  if (InMapRange(tagNumber)) tagIndexMap_[static_cast<std::size_t>(tagNumber)] = 0;
}

// Finds the neighbours in number order, then appends the node in a new last slot. Example: with 3
// in slot 1 and 8 in slot 2, adding 5 gives predecessor 1 and successor 2; the node goes to slot 3
// and the list runs 1, 3, 2. Existing nodes keep their slots.
std::int16_t CTagRegister::AddTag(std::int16_t addTagNumber, const std::string& scenarioPath,
                                  std::int16_t objJctType) {
  std::int16_t predecessor = 0;
  std::int16_t successor = 0;
  std::int16_t slot = numTagsUsed_ > 0 ? firstTagIndex_ : 0;
  // Numbers mostly arrive in rising order (a model file, a new object): one above the highest
  // goes straight to the end instead of walking the whole list.
  if (lastTagIndex_ >= 1 && lastTagIndex_ <= numTagsUsed_) {
    CTagNode& last = *tagNodes_[static_cast<std::size_t>(lastTagIndex_)];
    if (last.TagNumber == addTagNumber) {
      last.AddScenario(scenarioPath);
      return lastTagIndex_;
    }
    if (last.TagNumber < addTagNumber) {
      predecessor = lastTagIndex_;
      // Slot 0 skips the walk below, and successor stays 0, so the new node becomes the last one.
      slot = 0;
    }
  }
  for (int steps = 0; slot >= 1 && slot <= numTagsUsed_ && steps < numTagsUsed_; ++steps) {
    CTagNode& node = *tagNodes_[static_cast<std::size_t>(slot)];
    if (node.TagNumber == addTagNumber) {
      node.AddScenario(scenarioPath);
      return slot;
    }
    if (node.TagNumber > addTagNumber) {
      successor = slot;
      break;
    }
    predecessor = slot;
    slot = node.NextTagIndex;
  }

  const std::int16_t newSlot = static_cast<std::int16_t>(numTagsUsed_ + 1);
  // Growing the vector may move the pointers but not the nodes, so references to nodes stay valid.
  tagNodes_.resize(static_cast<std::size_t>(newSlot) + 1);
  auto node = std::make_unique<CTagNode>(this);
  node->TagNumber = addTagNumber;
  node->ObjJctType = objJctType;
  node->AddScenario(scenarioPath);
  node->PreviousTagIndex = predecessor;
  node->NextTagIndex = successor;
  tagNodes_[static_cast<std::size_t>(newSlot)] = std::move(node);
  numTagsUsed_ = newSlot;

  if (predecessor > 0) {
    tagNodes_[static_cast<std::size_t>(predecessor)]->NextTagIndex = newSlot;
  } else {
    firstTagIndex_ = newSlot;
  }
  if (successor > 0) {
    tagNodes_[static_cast<std::size_t>(successor)]->PreviousTagIndex = newSlot;
  } else {
    lastTagIndex_ = newSlot;
  }
  return newSlot;
}

std::int16_t CTagRegister::FindNextTag(std::int32_t suggestedTag) {
  // Purging first makes deleted numbers available again and lets the highest number be that of a
  // node still registered.
  CleanUpDeletedTags(true);
  // An empty register proposes 1, whatever was suggested.
  if (lastTagIndex_ <= 0) return 1;

  std::int32_t candidate = suggestedTag;
  // A suggestion that is taken or above 30000 is dropped, and the number is then derived from the
  // highest one: with 40 as the highest and an increment of 10 the result is 50.
  if (candidate > 0 && !IsTagOKToUse(candidate)) candidate = 0;
  if (candidate <= 0) {
    const std::int16_t increment = host_ ? host_->AutoIncrement(RegisterType) : 1;
    candidate = static_cast<std::int32_t>(tagNodes_[static_cast<std::size_t>(lastTagIndex_)]->TagNumber) +
                increment;
  }
  if (candidate > kMaxTagNumber) {
    // The lowest gap in the registered numbers.
    std::int32_t counter = 1;
    bool gap = false;
    std::int16_t slot = firstTagIndex_;
    for (int steps = 0; slot >= 1 && slot <= numTagsUsed_ && steps < numTagsUsed_; ++steps) {
      const CTagNode& node = *tagNodes_[static_cast<std::size_t>(slot)];
      // Counts up along the rising list. With 1, 2 and 4 registered, counter reaches 3 when the
      // walk meets 4, so 3 is the gap. An unbroken run from 1 to the highest number leaves gap
      // false and gives 0.
      if (node.TagNumber == counter) {
        ++counter;
      } else if (node.TagNumber > counter) {
        gap = true;
        break;
      }
      slot = node.NextTagIndex;
    }
    if (!gap) return 0;
    candidate = counter;
  }
  return candidate > kMaxTagNumber ? 0 : static_cast<std::int16_t>(candidate);
}

bool CTagRegister::IsTagInCurrentScenario(std::int32_t checkTag) const {
  const std::int16_t slot = GetTagRegIndex(checkTag);
  return slot != 0 && tagNodes_[static_cast<std::size_t>(slot)]->IsTagInCurrentScenario();
}

bool CTagRegister::IsTagUsedInAParentScenario(std::int32_t checkTag) const {
  const std::int16_t slot = GetTagRegIndex(checkTag);
  if (slot == 0 || !host_) return false;
  return tagNodes_[static_cast<std::size_t>(slot)]->IsTagUsedInAParentScenario(
      host_->CurrentPathName());
}

void CTagRegister::RemoveAllTagsForScenario(const std::string& scenarioPath) {
  for (std::int16_t slot = 1; slot <= numTagsUsed_; ++slot) {
    // Emptied nodes are not unlinked, so slots stay put during the loop. The pending flag is not
    // set either, so CleanUpDeletedTags(false) is the call that purges them without waiting for a
    // mark.
    tagNodes_[static_cast<std::size_t>(slot)]->RemoveScenario(scenarioPath);
  }
}

void CTagRegister::ResetTagIndexMap() {
  // Clearing comes first so that numbers of the previously mapped objects do not linger; without a
  // host the map stays empty.
  ClearTagIndexMap();
  if (!host_) return;
  const std::int16_t count = host_->NumObjects(RegisterType);
  for (std::int16_t index = 1; index <= count; ++index) {
    const std::int32_t number = host_->ObjectNumber(RegisterType, index);
    // If object 3 has number 120, entry 120 becomes 3. Should two objects share a number, the
    // later index stands.
    if (InMapRange(number)) SetMapIndex(number, index);
  }
}

void CTagRegister::UpdateTagIndexMap(std::int32_t tagNumber, std::int16_t newObjIndex) {
  if (InMapRange(tagNumber)) SetMapIndex(tagNumber, newObjIndex);
}

CTagNode* CTagRegister::TagNode(std::int16_t slot) const {
  // The register keeps ownership. The pointer is valid until the node is removed, even if the node
  // changes slots meanwhile.
  if (slot < 1 || slot > numTagsUsed_) return nullptr;
  return tagNodes_[static_cast<std::size_t>(slot)].get();
}

void CTagRegister::UnDeleteTag(std::int16_t tagNumber, const std::string& scenarioPath,
                               std::int16_t objIndex) {
  const std::int16_t slot = GetTagRegIndex(tagNumber);
  if (slot == 0) return;
  // The pending flag is left as it is, so the next fast clean-up still walks the list and passes
  // over this node if no mark remains on it.
  tagNodes_[static_cast<std::size_t>(slot)]->UnmarkTagDeletion(scenarioPath);
  if (objIndex > 0) UpdateTagIndexMap(tagNumber, objIndex);
}

void CTagRegister::CleanUpDeletedTags(bool fastCleanUp) {
  if (fastCleanUp && !deletedTagsPending_) return;
  std::int16_t slot = numTagsUsed_ > 0 ? firstTagIndex_ : 0;
  // Each step either moves on or removes a node, so the walk is bounded.
  for (int guard = 0; slot >= 1 && slot <= numTagsUsed_ && guard <= 2 * 32767; ++guard) {
    CTagNode& node = *tagNodes_[static_cast<std::size_t>(slot)];
    // A node is left alone when it has no mark and at least one scenario; a marked node and an
    // emptied one are both handled below.
    if (node.NumDeleted() <= 0 && node.NumScenarios() >= 1) {
      slot = node.NextTagIndex;
      continue;
    }
    // The next node is remembered by number because DeleteTag can change its slot. Example: 10, 20
    // and 30 in slots 1 to 3; purging 20 moves 30 from slot 3 to slot 2, and the lookup by number
    // still finds it.
    const std::int16_t nextNumber =
        node.NextTagIndex > 0 ? tagNodes_[static_cast<std::size_t>(node.NextTagIndex)]->TagNumber : 0;
    const std::string activePath = host_ ? host_->CurrentPathName() : std::string();
    const std::int16_t activeNumber = host_ ? host_->CurrentNumber() : 0;
    // Copied because the node may be gone once DeleteTag has run.
    const std::int16_t number = node.TagNumber;
    // Descendants go before the active scenario: the node must still exist for this call, and
    // DeleteTag can unlink it only when no entry is left.
    node.ClearDeletedChildren(RegisterType, activePath);
    // ClearDeletedChildren covers strict descendants, so the active scenario's references are
    // removed separately.
    if (host_) host_->RemoveAllReferencesOfTag(number, RegisterType, activeNumber);
    // If scenarios outside this branch still hold the number, the node stays with their entries.
    DeleteTag(number, activePath, false);
    slot = nextNumber != 0 ? GetTagRegIndex(nextNumber) : 0;
  }
  deletedTagsPending_ = false;
}

void CTagRegister::ChangeTag(std::int16_t oldTag, std::int16_t newTag,
                             const std::string& scenarioPath, std::int16_t objIndex,
                             std::int16_t objJctType) {
  if (oldTag != 0) {
    const std::int16_t oldSlot = GetTagRegIndex(oldTag);
    // oldSlot remains valid because AddTag moves no node. DeleteTag may move some, so it runs last
    // and neither slot is used after it.
    const std::int16_t newSlot = AddTag(newTag, scenarioPath, objJctType);
    if (oldSlot != 0 && oldSlot != newSlot) {
      // Renumbering 5 to 9 in A with a child B that holds 5: node 9 gets A and then B, node 5
      // loses B here and A in DeleteTag, and node 5 is removed if nobody else holds it.
      tagNodes_[static_cast<std::size_t>(oldSlot)]->ChangeChildren(RegisterType, scenarioPath,
                                                                   newTag, newSlot);
    }
    if (oldTag != newTag) DeleteTag(oldTag, scenarioPath, false);
  } else {
    const std::int16_t newSlot = AddTag(newTag, scenarioPath, objJctType);
    // A new object is inherited, so its number is registered in each scenario below this one too.
    tagNodes_[static_cast<std::size_t>(newSlot)]->AddChildren(RegisterType, scenarioPath);
  }
  UpdateTagIndexMap(newTag, objIndex);
}

void CTagRegister::ChangeScenarioName(const std::string& oldName, const std::string& newName) {
  for (std::int16_t slot = 1; slot <= numTagsUsed_; ++slot) {
    tagNodes_[static_cast<std::size_t>(slot)]->ChangeScenarioName(oldName, newName);
  }
}

void CTagRegister::dbgPrintTagsInCurrentScenario(std::ostream* out) const {
  WriteDump(out, "TagRegister.txt", false, [&](std::ostream& os) {
    os << "Numbers in the current scenario\r\n";
    std::int16_t slot = numTagsUsed_ > 0 ? firstTagIndex_ : 0;
    // Follows the links, so the numbers come out in rising order.
    for (int steps = 0; slot >= 1 && slot <= numTagsUsed_ && steps < numTagsUsed_; ++steps) {
      const CTagNode& node = *tagNodes_[static_cast<std::size_t>(slot)];
      if (node.IsTagInCurrentScenario()) os << node.TagNumber << "\r\n";
      slot = node.NextTagIndex;
    }
  });
}

void CTagRegister::dbgPrintTagIndexMap(std::ostream* out, bool appendFile) const {
  WriteDump(out, "TagIndexMap.txt", appendFile, [&](std::ostream& os) {
    os << "Number, Index, Number of the object, Check\r\n";
    const std::int16_t count = host_ ? host_->NumObjects(RegisterType) : 0;
    for (std::int32_t number = 1; number <= kMaxTagNumber; ++number) {
      const std::int16_t index = tagIndexMap_[static_cast<std::size_t>(number)];
      if (index == 0) continue;
      const bool listed = host_ && index >= 1 && index <= count;
      // An index outside the object list is not passed to the host. It yields 0, which matches no
      // number from 1 up, so the line reads WRONG; entry 120 holding index 3 is also WRONG when
      // object 3 has number 125.
      const std::int32_t objectNumber = listed ? host_->ObjectNumber(RegisterType, index) : 0;
      os << number << ", " << index << ", " << objectNumber << ", "
         << (objectNumber == number ? "OK" : "WRONG") << "\r\n";
    }
  });
}

void CTagRegister::dbgPrintTagRegister(std::ostream* out) const {
  WriteDump(out, "TagRegister.txt", false, [&](std::ostream& os) {
    os << "Register type " << RegisterType << ", " << numTagsUsed_ << " numbers, first slot "
       << firstTagIndex_ << ", last slot " << lastTagIndex_ << "\r\n";
    // Goes by slot and not by link, so nodes that a broken link would hide from a walk are still
    // printed.
    for (std::int16_t slot = 1; slot <= numTagsUsed_; ++slot) {
      const CTagNode& node = *tagNodes_[static_cast<std::size_t>(slot)];
      os << "Slot " << slot << ": number " << node.TagNumber << ", type " << node.ObjJctType
         << ", previous " << node.PreviousTagIndex << ", next " << node.NextTagIndex
         << ", deleted " << node.NumDeleted() << "\r\n";
      for (std::int16_t i = 1; i <= node.NumScenarios(); ++i) {
        os << "    " << node.TagScenario(i) << "\r\n";
      }
    }
  });
}
