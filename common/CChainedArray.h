#pragma once
// CChainedArray: named keys, each with a chain of items held in one shared pool of slots.
// Freed slots are reused before the pool grows.
#include <cstdint>
#include <string>
#include <vector>

#include "common/CDynArray.h"

class CChainedArray {
 public:
  CChainedArray();

  std::int32_t NumKeys() const { return numKeys_; }

  // Adds value to the key's chain: the new item's slot, 0 when the key does not exist or when
  // allowDuplicates is false and the key already holds an equal item.
  std::int32_t AddItem(const DynValue& keyName, const DynValue& value, bool allowDuplicates);
  // Appends a key with no items; false when it exists already.
  bool AddKey(const DynValue& keyName);
  // The value in a pool slot; empty outside 1..capacity ("" in a free slot).
  DynValue ArrayItem(std::int32_t slot) const;
  // "" for an unknown key; else the name, the item count and the items in chain order, joined
  // with ",".
  std::string BuildKeyData(const DynValue& keyName) const;
  // Developer aid: walks the key's chain and outputs nothing.
  void dbgPrintChain(const DynValue& keyName) const;
  // Item count, -1 for an unknown key.
  std::int32_t GetKeyCount(const DynValue& keyName) const;
  // Index of the key, 0 when unknown.
  std::int32_t GetKeyIndex(const DynValue& keyName) const;
  // The n-th item (1-based) in chain order; keyIndex of 1 or more is used instead of the name.
  // "" for an unknown key or a chain shorter than n.
  DynValue GetNthItemForKey(const DynValue& keyName, std::int32_t n, std::int32_t keyIndex) const;
  // Removes items equal to value: removeType 0 the first match, 1 the last, 2 every match. True
  // when at least one was found; false for an unknown key.
  bool RemoveItem(const DynValue& keyName, const DynValue& value, std::int16_t removeType);
  // Frees the key's items and removes the key; false for an unknown key.
  bool RemoveKey(const DynValue& keyName);

 private:
  struct Key {
    DynValue name;
    std::int32_t count = 0;
    std::int32_t first = 0;  // slot of the first item, 0 when none
  };
  struct Slot {
    DynValue value;
    std::int32_t next = 0;      // 0 at the end of a chain, -1 a free slot
    std::int32_t previous = 0;  // 0 at the start
  };
  void FreeSlot(std::int32_t slot);
  void Unlink(Key& key, std::int32_t slot);

  std::int32_t numKeys_ = 0;
  std::vector<Key> keys_;    // slot 0 unused
  std::vector<Slot> pool_;   // slot 0 unused
  std::int32_t capacity_ = 0;
  std::int32_t firstFree_ = 1;
};
