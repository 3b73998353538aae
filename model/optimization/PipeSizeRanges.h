#pragma once
// The pipe size range sets of the optimization: each names one material and the sizes (size
// and type names) a discretely sized or dependent pipe may take.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class ListControl;
}

namespace Optimization {

struct PipeSizeEntry {
  std::string SizeName;
  std::string TypeName;
  float IDFeet = 0.0f;      // inner diameter; in a duct's width and height tables the value itself
  float WidthFeet = 0.0f;   // ducts only
  float HeightFeet = 0.0f;  // ducts only
  std::int16_t RunIndex = 0;  // the unique pipe of this size in the current run (0: none)
  // The size lacks a cost of the current run's monetary objective while other sizes of its set
  // have them all: the run's search leaves it out rather than take it as free.
  bool LeftOutUnpriced = false;
};

struct PipeSizeRangeSet {
  std::string Name;
  std::int16_t Kind = 0;  // 0 discrete, 1 continuous
  std::string MaterialName;
  std::vector<PipeSizeEntry> Sizes;  // in the set's order
  std::vector<std::string> CostDBs;  // cost databases pricing the sizes; "%ALL%" for every one
  std::int16_t Geometry = 0;         // 0 pipe, 3 helical tube, 4 rectangular duct
  std::vector<PipeSizeEntry> Widths;   // rectangular ducts: distinct widths, ascending
  std::vector<PipeSizeEntry> Heights;  // rectangular ducts: distinct heights, ascending
};

// The range sets, 1-based (slot 0 unused), with their count.
extern std::vector<PipeSizeRangeSet> PipeSizeSets;
extern std::int16_t NumPipeSizeSets;

// Empties the list.
void ClearPipeSizeSets();
// Appends a set and returns its index.
std::int16_t AddPipeSizeSet(PipeSizeRangeSet set);
// The index of the set with exactly that name, searched from the last; 0 when none.
std::int16_t GetPipeSizeRangeIndex(const std::string& name);
// True when the named set exists, its material is that material and one of its entries has
// that size and that type (exact texts).
bool RangeSetContainsSize(const std::string& material, const std::string& size,
                          const std::string& type, const std::string& rangeSetName);
std::int16_t GetNumPipeSizeRanges();
// Empties the list or combo box and adds every set's name, its index as item data; nothing is
// left selected.
void FillPipeSizeRangeList(ui::ListControl& list);
// True when a pipe optimized discretely or as a dependent design case names the set.
bool RangeSetInUse(std::int16_t setIndex);
// The set's cost database names ("%ALL%" alone: every connected cost database). Indexes outside
// the table do nothing (or answer false).
void ClearRangeSetCostDBs(std::int16_t setIndex);
void AddCostDBToRangeSet(std::int16_t setIndex, const std::string& name);
// The last name takes the removed one's place.
void RemoveCostDBFromRangeSet(std::int16_t setIndex, const std::string& name);
bool RangeSetUsesAllCostDBs(std::int16_t setIndex);
bool RangeSetUsesCostDB(std::int16_t setIndex, const std::string& name);
// True when the set names a cost database that is not connected to the model or whose pipe cost
// section is not connected. checkOnly stops at the first; otherwise every such name is removed,
// and a list left empty becomes "%ALL%".
bool CheckRangeSetCostDBs(std::int16_t setIndex, bool checkOnly);
// Junction and pipe costs take part in the cost model.
inline bool JunctionCostsEnabled() { return true; }

}  // namespace Optimization
