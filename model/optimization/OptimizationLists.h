#pragma once
// The optimization's named candidate lists (pump, control valve and junction lists of database
// components) and the model file sections of the lists and the pipe size range sets.
#include <cstdint>
#include <string>
#include <vector>

namespace READMOD {
class KeywordFile;
}

namespace Optimization {

struct OptListData {
  std::string ListName;
  std::vector<std::string> ListItemNames;        // component names
  std::vector<std::int32_t> ListItemComponents;  // index in the custom components, 0 when not loaded
  std::vector<std::int16_t> ListItemSources;     // database source number, 0 when not loaded
  std::vector<std::string> ListItemValues;       // pump lists: one value text per member
  std::int16_t NumListItems() const { return static_cast<std::int16_t>(ListItemNames.size()); }
};
using PumpListData = OptListData;

// The lists, 1-based (slot 0 unused); the counts are the lists' sizes less one.
extern std::vector<PumpListData> PumpLists;
extern std::vector<OptListData> ControlValveLists;
extern std::vector<OptListData> JctLists;
std::int32_t NumPumpLists();
std::int32_t NumControlValveLists();
std::int32_t NumJctLists();
// Empties the three list families and the pipe size range sets.
void ClearOptimizationLists();

// 0 for "None"; otherwise the last list with exactly that name; 0 when none.
std::int32_t GetPumpListIndex(const std::string& name);
std::int32_t GetControlValveListIndex(const std::string& name);

// ---- model file sections --------------------------------------------------------------------
// Range sets first..last under "[PIPE SIZE RANGES]" (both above 0), then the pipe constraint
// sets firstConstraint..lastConstraint (both above 0), each numbered from 1.
void WritePipeSizeRangesAndConstraintSets(std::string& out, std::int32_t firstSet, std::int32_t lastSet,
                                          std::int32_t firstConstraintSet, std::int32_t lastConstraintSet);
void WriteControlValveListsAndConstraintSets(std::string& out);
void WritePumpListsAndConstraintSets(std::string& out);
void WriteJunctionListsAndConstraintSets(std::string& out);
// Each reads one section from the line after its heading and appends to its table; a duplicate
// name is reported and skipped with its member lines. A set or list whose member lines run into
// the next header keeps the members read and the next one is read in turn; one whose member lines
// are out of step keeps none. The first such mismatch is returned ("" when the counts matched).
std::string ReadPipeSizeRanges(READMOD::KeywordFile& file);
std::string ReadControlValveLists(READMOD::KeywordFile& file);
std::string ReadPumpLists(READMOD::KeywordFile& file);
std::string ReadJunctionLists(READMOD::KeywordFile& file);
// Rebuilds the width and height tables of a rectangular-duct range set.
void SortRangeSetSizes(const std::string& rangeSetName);

}  // namespace Optimization
