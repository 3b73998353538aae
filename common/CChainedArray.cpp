/*
 * Threads the items of all keys through one pool as doubly linked chains. Links are slot numbers,
 * not pointers, so they stay valid when the pool reallocates. Element 0 of keys_ and pool_ is a
 * placeholder, which lets 0 mean no key, no item or end of chain. firstFree_ holds the lowest free
 * slot, or capacity_ + 1 when none is free: AddItem takes that slot and looks for the next one,
 * and FreeSlot lowers it. A key has to exist through AddKey before AddItem accepts items for it.
 */
#include "common/CChainedArray.h"

namespace {
const DynValue kFreeValue = std::string();
}

CChainedArray::CChainedArray() : keys_(1), pool_(1) {}

// A linear search using DynValueEqual, so the integer 1 and the double 1.0 name the same key.
std::int32_t CChainedArray::GetKeyIndex(const DynValue& keyName) const {
  for (std::int32_t k = 1; k <= numKeys_; ++k) {
    if (DynValueEqual(keys_[static_cast<std::size_t>(k)].name, keyName)) return k;
  }
  return 0;
}

bool CChainedArray::AddKey(const DynValue& keyName) {
  if (GetKeyIndex(keyName) != 0) return false;
  Key key;
  key.name = keyName;
  keys_.push_back(key);
  ++numKeys_;
  return true;
}

std::int32_t CChainedArray::AddItem(const DynValue& keyName, const DynValue& value,
                                    bool allowDuplicates) {
  const std::int32_t k = GetKeyIndex(keyName);
  if (k == 0) return 0;
  Key& key = keys_[static_cast<std::size_t>(k)];
  std::int32_t last = 0;
  bool hasEqual = false;
  // The walk goes on after a match because last must end up as the tail, where the new item is
  // linked.
  for (std::int32_t s = key.first; s > 0; s = pool_[static_cast<std::size_t>(s)].next) {
    if (DynValueEqual(pool_[static_cast<std::size_t>(s)].value, value)) hasEqual = true;
    last = s;
  }
  if (!allowDuplicates && hasEqual) return 0;

  const std::int32_t slot = firstFree_;
  // With no free slot, firstFree_ is exactly one past the pool, so the pool grows by one. This has
  // to come before the reference below is taken, since resizing can move the slots.
  if (slot > capacity_) {
    pool_.resize(static_cast<std::size_t>(slot) + 1);
    capacity_ = slot;
  }
  Slot& item = pool_[static_cast<std::size_t>(slot)];
  item.value = value;
  item.next = 0;
  item.previous = last;
  if (last > 0) {
    pool_[static_cast<std::size_t>(last)].next = slot;
  } else {
    key.first = slot;
  }
  ++key.count;

  // The next free slot: the lowest slot marked free, else one past the pool.
  firstFree_ = capacity_ + 1;
  // Taking the last slot means no lower one was free, so only a reused slot needs the scan. With
  // capacity 5 and slots 2 and 4 free, taking 2 makes the scan stop at 4.
  if (slot != capacity_) {
    for (std::int32_t s = 1; s <= capacity_; ++s) {
      if (pool_[static_cast<std::size_t>(s)].next == -1) {
        firstFree_ = s;
        break;
      }
    }
  }
  return slot;
}

DynValue CChainedArray::ArrayItem(std::int32_t slot) const {
  if (slot < 1 || slot > capacity_) return DynValue{};
  return pool_[static_cast<std::size_t>(slot)].value;
}

std::string CChainedArray::BuildKeyData(const DynValue& keyName) const {
  const std::int32_t k = GetKeyIndex(keyName);
  if (k == 0) return std::string();
  const Key& key = keys_[static_cast<std::size_t>(k)];
  std::string text = DynValueText(key.name) + "," + std::to_string(key.count);
  for (std::int32_t s = key.first; s > 0; s = pool_[static_cast<std::size_t>(s)].next) {
    text += "," + DynValueText(pool_[static_cast<std::size_t>(s)].value);
  }
  return text;
}

void CChainedArray::dbgPrintChain(const DynValue& keyName) const {
  const std::int32_t k = GetKeyIndex(keyName);
  if (k == 0) return;
  for (std::int32_t s = keys_[static_cast<std::size_t>(k)].first; s > 0;
       s = pool_[static_cast<std::size_t>(s)].next) {
  }
}

std::int32_t CChainedArray::GetKeyCount(const DynValue& keyName) const {
  const std::int32_t k = GetKeyIndex(keyName);
  return k == 0 ? -1 : keys_[static_cast<std::size_t>(k)].count;
}

DynValue CChainedArray::GetNthItemForKey(const DynValue& keyName, std::int32_t n,
                                         std::int32_t keyIndex) const {
  const std::int32_t k = keyIndex >= 1 ? keyIndex : GetKeyIndex(keyName);
  // A keyIndex given by the caller bypasses GetKeyIndex, so its upper bound is checked here.
  if (k < 1 || k > numKeys_ || n < 1) return kFreeValue;
  std::int32_t position = 0;
  for (std::int32_t s = keys_[static_cast<std::size_t>(k)].first; s > 0;
       s = pool_[static_cast<std::size_t>(s)].next) {
    if (++position == n) return pool_[static_cast<std::size_t>(s)].value;
  }
  return kFreeValue;
}

// The slot must belong to this key's chain, or the wrong count and first slot change. The
// neighbours are joined before FreeSlot overwrites the links.
void CChainedArray::Unlink(Key& key, std::int32_t slot) {
  Slot& item = pool_[static_cast<std::size_t>(slot)];
  if (item.previous > 0) {
    pool_[static_cast<std::size_t>(item.previous)].next = item.next;
  } else {
    key.first = item.next;
  }
  if (item.next > 0) pool_[static_cast<std::size_t>(item.next)].previous = item.previous;
  --key.count;
  FreeSlot(slot);
}

void CChainedArray::FreeSlot(std::int32_t slot) {
  Slot& item = pool_[static_cast<std::size_t>(slot)];
  item.value = kFreeValue;
  item.next = -1;
  item.previous = 0;
  if (slot < firstFree_) firstFree_ = slot;
}

bool CChainedArray::RemoveItem(const DynValue& keyName, const DynValue& value,
                               std::int16_t removeType) {
  const std::int32_t k = GetKeyIndex(keyName);
  if (k == 0) return false;
  Key& key = keys_[static_cast<std::size_t>(k)];
  bool found = false;
  std::int32_t s = key.first;
  while (s > 0) {
    std::int32_t match = 0;
    // For removeType 1 the scan runs to the end, leaving match on the last equal item; otherwise
    // it stops at the first.
    for (; s > 0; s = pool_[static_cast<std::size_t>(s)].next) {
      if (DynValueEqual(pool_[static_cast<std::size_t>(s)].value, value)) {
        match = s;
        if (removeType != 1) break;
      }
    }
    if (match == 0) break;
    found = true;
    // Read before Unlink, which sets the slot's next to -1 and would end the loop after one
    // removal.
    const std::int32_t after = pool_[static_cast<std::size_t>(match)].next;
    Unlink(key, match);
    if (removeType != 2) break;
    s = after;
  }
  return found;
}

bool CChainedArray::RemoveKey(const DynValue& keyName) {
  const std::int32_t k = GetKeyIndex(keyName);
  if (k == 0) return false;
  // The whole chain goes, so no neighbours are relinked; next is saved before FreeSlot overwrites
  // it.
  std::int32_t s = keys_[static_cast<std::size_t>(k)].first;
  while (s > 0) {
    const std::int32_t next = pool_[static_cast<std::size_t>(s)].next;
    FreeSlot(s);
    s = next;
  }
  // Later keys move down by one, so key indexes obtained earlier may now name another key. Slots
  // of other keys' items do not move.
  keys_.erase(keys_.begin() + k);
  --numKeys_;
  return true;
}
