#include "common/CommonSort.h"

#include <cstdlib>
#include <utility>

#include "common/CTagRegister.h"

namespace CommonSort {

namespace {

template <typename T>
bool Fits(const std::vector<T>& v, int n) {
  return static_cast<int>(v.size()) > n;
}

// The exchange sort: each pass runs from the end towards the front, exchanging neighbours that
// are out of order (outOfOrder(later, earlier) true) and applying the same exchange through
// swapCompanions; it stops after a pass without exchanges.
template <typename T, typename OutOfOrder, typename SwapCompanions>
void ExchangeSort(std::vector<T>& keys, int n, OutOfOrder outOfOrder, SwapCompanions swapCompanions) {
  if (n < 2 || !Fits(keys, n)) return;
  for (int pass = 1; pass <= n; ++pass) {
    bool exchanged = false;
    for (int i = n; i >= pass + 1; --i) {
      const auto a = static_cast<std::size_t>(i);
      const auto b = static_cast<std::size_t>(i - 1);
      if (outOfOrder(keys[a], keys[b])) {
        std::swap(keys[a], keys[b]);
        swapCompanions(a, b);
        exchanged = true;
      }
    }
    if (!exchanged) return;
  }
}

template <typename T>
bool Below(const T& later, const T& earlier) { return later < earlier; }
template <typename T>
bool Above(const T& later, const T& earlier) { return later > earlier; }

void NoCompanion(std::size_t, std::size_t) {}

template <typename K, typename C>
void SortWith(std::vector<K>& keys, std::vector<C>& companion, int n, bool ascending) {
  if (!Fits(companion, n)) return;
  auto swapCompanion = [&](std::size_t a, std::size_t b) { std::swap(companion[a], companion[b]); };
  if (ascending) {
    ExchangeSort(keys, n, Below<K>, swapCompanion);
  } else {
    ExchangeSort(keys, n, Above<K>, swapCompanion);
  }
}

}  // namespace

void SortIntegers(std::vector<std::int16_t>& keys, int n) {
  ExchangeSort(keys, n, Below<std::int16_t>, NoCompanion);
}

void SortIntegersByMagnitude(std::vector<std::int16_t>& keys, int n) {
  ExchangeSort(keys, n,
               [](std::int16_t later, std::int16_t earlier) {
                 return std::abs(static_cast<int>(later)) < std::abs(static_cast<int>(earlier));
               },
               NoCompanion);
}

void SortIntegersWithCompanion(std::vector<std::int16_t>& keys,
                               std::vector<std::int16_t>& companion, int n) {
  SortWith(keys, companion, n, true);
}

void SortIntegersWithStrings(std::vector<std::int16_t>& keys, std::vector<std::string>& companion,
                             int n) {
  SortWith(keys, companion, n, true);
}

void SortLongsWithStrings(std::vector<std::int32_t>& keys, std::vector<std::string>& companion,
                          int n) {
  SortWith(keys, companion, n, true);
}

void SortSinglesWithCompanion(std::vector<float>& keys, std::vector<std::int16_t>& companion, int n) {
  SortWith(keys, companion, n, true);
}

void SortSinglesWithCompanion2(std::vector<float>& keys, std::vector<std::int16_t>& companion,
                               int n) {
  SortWith(keys, companion, n, false);
}

void SortSinglesWithStrings(std::vector<float>& keys, std::vector<std::string>& companion, int n) {
  SortWith(keys, companion, n, true);
}

void SortSinglesDescendingWithCompanions(std::vector<float>& keys, std::vector<std::string>& texts,
                                         std::vector<std::int16_t>& integers, int n) {
  if (!Fits(texts, n) || !Fits(integers, n)) return;
  ExchangeSort(keys, n, Above<float>, [&](std::size_t a, std::size_t b) {
    std::swap(texts[a], texts[b]);
    std::swap(integers[a], integers[b]);
  });
}

void SortSinglesByOrder(std::vector<float>& keys, int n, int order) {
  if (order == 0) ExchangeSort(keys, n, Below<float>, NoCompanion);
  if (order == 1) ExchangeSort(keys, n, Above<float>, NoCompanion);
}

void SortDoubles(std::vector<double>& keys, int n, int order) {
  if (order == 0) ExchangeSort(keys, n, Below<double>, NoCompanion);
  if (order == 1) ExchangeSort(keys, n, Above<double>, NoCompanion);
}

void SortStrings(std::vector<std::string>& keys, int n) {
  ExchangeSort(keys, n, Below<std::string>, NoCompanion);
}

void SortStringsWithCompanion(std::vector<std::string>& keys, std::vector<std::int32_t>& companion,
                              int n) {
  SortWith(keys, companion, n, true);
}

void SortStringsWithCompanion2(std::vector<std::string>& keys,
                               std::vector<std::int16_t>& companion, int n) {
  SortWith(keys, companion, n, true);
}

void SortStringsWithIntegers(std::vector<std::string>& keys, std::vector<std::int16_t>& companion,
                             int n) {
  SortWith(keys, companion, n, true);
}

void SortStringsDescendingWithIntegers(std::vector<std::string>& keys,
                                       std::vector<std::int16_t>& companion, int n) {
  SortWith(keys, companion, n, false);
}

void SortVariantsWithCompanion(std::vector<DynValue>& keys, std::vector<DynValue>& companion,
                               int n, bool ascending) {
  if (!Fits(companion, n)) return;
  auto swapCompanion = [&](std::size_t a, std::size_t b) { std::swap(companion[a], companion[b]); };
  if (ascending) {
    ExchangeSort(keys, n, [](const DynValue& l, const DynValue& e) { return DynValueLess(l, e); },
                 swapCompanion);
  } else {
    ExchangeSort(keys, n, [](const DynValue& l, const DynValue& e) { return DynValueLess(e, l); },
                 swapCompanion);
  }
}

void GetObjectIndicesSortedByNumber(const ModelObjectSource& model, std::int16_t objectKind,
                                    std::int16_t source, std::int16_t& count,
                                    std::vector<std::int16_t>& indices, std::int16_t junctionType) {
  const std::int16_t kind = objectKind == 2 ? 2 : 1;
  std::vector<std::int16_t> numbers(1, 0);
  std::vector<std::int16_t> found(1, 0);
  auto add = [&](std::int16_t index, std::int32_t number) {
    found.push_back(index);
    numbers.push_back(static_cast<std::int16_t>(number));
  };

  switch (source) {
    case 0: {
      count = model.NumObjects(kind);
      if (count <= 0) return;
      for (std::int16_t i = 1; i <= count; ++i) add(i, model.ObjectNumber(kind, i));
      break;
    }
    case 1: {
      count = model.NumSelected(kind);
      for (std::int16_t i = 1; i <= count; ++i) {
        const std::int16_t index = model.SelectedIndex(kind, i);
        add(index, model.ObjectNumber(kind, index));
      }
      break;
    }
    case 2: {
      if (count < 0) count = 0;
      if (static_cast<int>(indices.size()) <= count) indices.resize(static_cast<std::size_t>(count) + 1, 0);
      for (std::int16_t i = 1; i <= count; ++i) {
        const std::int16_t index = indices[static_cast<std::size_t>(i)];
        add(index, model.ObjectNumber(kind, index));
      }
      break;
    }
    case 3: {
      if (kind != 1 || junctionType < 1 || junctionType > 27) return;
      const std::int16_t wanted = model.JctTypeCount(junctionType);
      if (wanted <= 0) {
        count = 0;
        indices.assign(1, 0);
        return;
      }
      {
        const std::int16_t total = model.NumObjects(1);
        for (std::int16_t i = 1; i <= total && static_cast<int>(found.size()) <= wanted; ++i) {
          if (model.JunctionType(i) == junctionType) add(i, model.ObjectNumber(1, i));
        }
      }
      count = static_cast<std::int16_t>(found.size() - 1);
      break;
    }
    case 4: {
      const CTagRegister* reg = model.TagRegister(kind);
      count = reg ? reg->NumTagsUsed() : 0;
      for (std::int16_t slot = 1; slot <= count; ++slot) {
        const std::int16_t number = reg->TagNode(slot)->TagNumber;
        const std::int16_t index = model.ObjectIndexFromNumber(kind, number);
        add(index > 0 ? index : static_cast<std::int16_t>(-slot), number);
      }
      break;
    }
    default:
      return;
  }

  SortIntegersWithCompanion(numbers, found, count);
  if (static_cast<int>(indices.size()) <= count) indices.resize(static_cast<std::size_t>(count) + 1, 0);
  for (std::int16_t i = 1; i <= count; ++i) {
    indices[static_cast<std::size_t>(i)] = found[static_cast<std::size_t>(i)];
  }
}

}  // namespace CommonSort
