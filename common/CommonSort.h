#pragma once
// CommonSort: the exchange sort of 1-based arrays (elements 1..n, slot 0 untouched), often run
// on a key array while the same exchanges are applied to companion arrays so that parallel
// arrays stay aligned. Equal keys are never exchanged: the sort is stable. Texts compare by
// character codes ("B" before "a"). n of 0 or 1, or arrays shorter than n + 1, change nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "common/CDynArray.h"

class CTagRegister;

namespace CommonSort {

void SortIntegers(std::vector<std::int16_t>& keys, int n);
void SortIntegersByMagnitude(std::vector<std::int16_t>& keys, int n);
void SortIntegersWithCompanion(std::vector<std::int16_t>& keys,
                               std::vector<std::int16_t>& companion, int n);
void SortIntegersWithStrings(std::vector<std::int16_t>& keys, std::vector<std::string>& companion,
                             int n);
void SortLongsWithStrings(std::vector<std::int32_t>& keys, std::vector<std::string>& companion,
                          int n);
void SortSinglesWithCompanion(std::vector<float>& keys, std::vector<std::int16_t>& companion, int n);
// Descending.
void SortSinglesWithCompanion2(std::vector<float>& keys, std::vector<std::int16_t>& companion,
                               int n);
void SortSinglesWithStrings(std::vector<float>& keys, std::vector<std::string>& companion, int n);
// Descending, with two companions.
void SortSinglesDescendingWithCompanions(std::vector<float>& keys, std::vector<std::string>& texts,
                                         std::vector<std::int16_t>& integers, int n);
// order 0 ascending, 1 descending; any other order leaves the array unchanged.
void SortSinglesByOrder(std::vector<float>& keys, int n, int order);
void SortDoubles(std::vector<double>& keys, int n, int order);
void SortStrings(std::vector<std::string>& keys, int n);
void SortStringsWithCompanion(std::vector<std::string>& keys, std::vector<std::int32_t>& companion,
                              int n);
void SortStringsWithCompanion2(std::vector<std::string>& keys,
                               std::vector<std::int16_t>& companion, int n);
void SortStringsWithIntegers(std::vector<std::string>& keys, std::vector<std::int16_t>& companion,
                             int n);
// Descending.
void SortStringsDescendingWithIntegers(std::vector<std::string>& keys,
                                       std::vector<std::int16_t>& companion, int n);
void SortVariantsWithCompanion(std::vector<DynValue>& keys, std::vector<DynValue>& companion,
                               int n, bool ascending);

// What GetObjectIndicesSortedByNumber reads of the model: the pipe and junction lists of the
// active scenario, the workspace selection, the junction type counts and the number registers.
// Object kind 1 junctions, 2 pipes.
class ModelObjectSource {
 public:
  virtual ~ModelObjectSource() = default;
  // GLOBAL.NumPipes or GLOBAL.NumJcts.
  virtual std::int16_t NumObjects(std::int16_t kind) const = 0;
  // CPipe.Number or CJctCommon.Number of the object at that list index.
  virtual std::int32_t ObjectNumber(std::int16_t kind, std::int16_t index) const = 0;
  // CJctCommon.JctType of the junction at that list index.
  virtual std::int16_t JunctionType(std::int16_t index) const = 0;
  // The workspace selection: its size and its i-th object index (1-based).
  virtual std::int16_t NumSelected(std::int16_t kind) const = 0;
  virtual std::int16_t SelectedIndex(std::int16_t kind, std::int16_t i) const = 0;
  // COMPDATA.JctTypeCounts of a junction type code.
  virtual std::int16_t JctTypeCount(std::int16_t junctionType) const = 0;
  // COMPDATA.PipeTagRegister or COMPDATA.JctTagRegister; may be null.
  virtual const CTagRegister* TagRegister(std::int16_t kind) const = 0;
  // WORKMOD.GetPipeIndex or WORKMOD.GetJctIndex: the object index of a number in the active
  // scenario, 0 when no object carries it.
  virtual std::int16_t ObjectIndexFromNumber(std::int16_t kind, std::int32_t number) const = 0;
};

// Fills indices (1..count) with object indices ordered by the objects' numbers. objectKind 2
// pipes, 1 junctions. source 0 every object of the model, 1 the workspace selection, 2 the
// indices already given (count as given), 3 every junction of junctionType (1 to 27), 4 every
// number of the kind's number register (a number absent from the active scenario gets the
// negative of its register position).
void GetObjectIndicesSortedByNumber(const ModelObjectSource& model, std::int16_t objectKind,
                                    std::int16_t source, std::int16_t& count,
                                    std::vector<std::int16_t>& indices, std::int16_t junctionType);

}  // namespace CommonSort
