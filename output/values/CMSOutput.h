#pragma once
// CMSOutput: the row map of one output table. For every row, in display order, it holds which
// object of which scenario the row shows, where that object stands in the current scenario and
// in the scenario's time-series file, and the row's label. The output filling builds it; the
// result getters and table fillers read it row by row; the sort window reorders it with its grid.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "output/values/PackedTexts.h"

class CMSOutput {
 public:
  CMSOutput() = default;
  ~CMSOutput() { ClearAll(); }
  CMSOutput(const CMSOutput&) = default;
  CMSOutput& operator=(const CMSOutput&) = default;

  // Output table kind of the rows: 1 junctions, 2 pipes, 12 optimized pipes, 21 pumps, 22 heat
  // exchangers, 23 valves, 26 reservoirs, 27 slurry.
  std::int16_t GridType = 0;

  // Room for this many rows in all (no rows are added).
  void Reserve(std::size_t rows) { rows_.reserve(rows + 1); }
  // Appends one row.
  void AddGridItem(std::int16_t LocalObjIndex, std::int16_t LocalCurrentScenarioObjIndex, std::int16_t LocalTag,
                   std::int16_t LocalScenIndex, std::int16_t LocalMSOutScenIndex, const std::string& LocalDispText,
                   std::int32_t LocalObjTypeIndex);

  std::int32_t NumItems() const { return numItems_; }
  // Row values; a row outside 1 to NumItems gives 0 (DispText the empty text).
  std::int16_t ObjIndex(std::int32_t row) const;
  std::int16_t CurrentScenarioObjIndex(std::int32_t row) const;
  std::int16_t ObjTag(std::int32_t row) const;
  std::int16_t ScenIndex(std::int32_t row) const;
  std::int16_t MSOutScenIndex(std::int32_t row) const;
  std::string DispText(std::int32_t row) const;
  std::int32_t ObjTypeIndex(std::int32_t row) const;

  // The first row whose number is FindTag in scenario InScenario; 0 when none.
  std::int32_t GetRowFromTag(std::int16_t FindTag, std::int16_t InScenario) const;
  // New row i is old row RefRowIndex[i] (1-based, entries 1 to NumItems). An order that does not
  // name a row for every position, or names a row outside the map, leaves the map unchanged.
  void ReOrderGridInfo(const std::vector<std::int16_t>& RefRowIndex);
  // Removes every row.
  void ClearAll();

 private:
  struct Row {
    std::int16_t objIndex = 0;
    std::int16_t currentScenarioObjIndex = 0;
    std::int16_t objTag = 0;
    std::int16_t scenIndex = 0;
    std::int16_t msOutScenIndex = 0;
    std::int32_t objTypeIndex = 0;
    // The number of the row's text in texts_.
    std::uint32_t text = 0;
  };
  const Row* RowAt(std::int32_t row) const;
  std::vector<Row> rows_{Row{}};  // slot 0 unused
  // The rows' texts in the order they were added (a reorder moves the rows, not their texts).
  PackedTexts texts_;
  std::int32_t numItems_ = 0;
};
