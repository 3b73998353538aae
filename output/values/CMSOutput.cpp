/*
 * Keeps the rows in a vector whose slot 0 is filler, so row n of the table is rows_[n] and
 * numItems_ is the highest valid row. AddGridItem puts the label in a separate text store and only
 * its number in the row, which lets ReOrderGridInfo move rows without touching texts. The value
 * getters go through RowAt for the range check. A reorder or ClearAll changes what a row number
 * means, so numbers found earlier with GetRowFromTag no longer hold.
 */
#include "output/values/CMSOutput.h"


void CMSOutput::AddGridItem(std::int16_t LocalObjIndex, std::int16_t LocalCurrentScenarioObjIndex,
                            std::int16_t LocalTag, std::int16_t LocalScenIndex, std::int16_t LocalMSOutScenIndex,
                            const std::string& LocalDispText, std::int32_t LocalObjTypeIndex) {
  Row row;
  row.objIndex = LocalObjIndex;
  row.currentScenarioObjIndex = LocalCurrentScenarioObjIndex;
  row.objTag = LocalTag;
  row.scenIndex = LocalScenIndex;
  row.msOutScenIndex = LocalMSOutScenIndex;
  // Read before the Add below, the size is the number the new text is about to get.
  row.text = static_cast<std::uint32_t>(texts_.size());
  texts_.Add(LocalDispText);
  row.objTypeIndex = LocalObjTypeIndex;
  rows_.push_back(std::move(row));
  ++numItems_;
}

const CMSOutput::Row* CMSOutput::RowAt(std::int32_t row) const {
  // Row 0 is refused although rows_ has that slot, because it is filler.
  if (row < 1 || row > numItems_) return nullptr;
  return &rows_[static_cast<std::size_t>(row)];
}

std::int16_t CMSOutput::ObjIndex(std::int32_t row) const {
  const Row* r = RowAt(row);
  return r ? r->objIndex : std::int16_t{0};
}

std::int16_t CMSOutput::CurrentScenarioObjIndex(std::int32_t row) const {
  const Row* r = RowAt(row);
  return r ? r->currentScenarioObjIndex : std::int16_t{0};
}

std::int16_t CMSOutput::ObjTag(std::int32_t row) const {
  const Row* r = RowAt(row);
  return r ? r->objTag : std::int16_t{0};
}

std::int16_t CMSOutput::ScenIndex(std::int32_t row) const {
  const Row* r = RowAt(row);
  return r ? r->scenIndex : std::int16_t{0};
}

std::int16_t CMSOutput::MSOutScenIndex(std::int32_t row) const {
  const Row* r = RowAt(row);
  return r ? r->msOutScenIndex : std::int16_t{0};
}

std::string CMSOutput::DispText(std::int32_t row) const {
  const Row* r = RowAt(row);
  return r ? texts_[r->text] : std::string();
}

std::int32_t CMSOutput::ObjTypeIndex(std::int32_t row) const {
  const Row* r = RowAt(row);
  return r ? r->objTypeIndex : 0;
}

std::int32_t CMSOutput::GetRowFromTag(std::int16_t FindTag, std::int16_t InScenario) const {
  for (std::int32_t i = 1; i <= numItems_; ++i) {
    const Row& r = rows_[static_cast<std::size_t>(i)];
    // Both must match, since one object number can occur in several scenarios.
    if (r.objTag == FindTag && r.scenIndex == InScenario) return i;
  }
  return 0;
}

void CMSOutput::ReOrderGridInfo(const std::vector<std::int16_t>& RefRowIndex) {
  if (numItems_ <= 1) return;
  // The order comes from the sort of the table's grid; one that does not cover every row would
  // read outside the map, so it changes nothing.
  if (static_cast<std::int64_t>(RefRowIndex.size()) < static_cast<std::int64_t>(numItems_) + 1) return;
  for (std::int32_t i = 1; i <= numItems_; ++i) {
    const std::int16_t from = RefRowIndex[static_cast<std::size_t>(i)];
    if (from < 1 || from > numItems_) return;
  }
  // Reading from a copy keeps rows from being overwritten before they are moved: order 3, 1, 2
  // turns A, B, C into C, A, B.
  const std::vector<Row> copy = rows_;
  for (std::int32_t i = 1; i <= numItems_; ++i) {
    rows_[static_cast<std::size_t>(i)] = copy[static_cast<std::size_t>(RefRowIndex[static_cast<std::size_t>(i)])];
  }
}

void CMSOutput::ClearAll() {
  // The swap frees the memory, which clear() would keep, and restores the filler slot.
  std::vector<Row>(1).swap(rows_);
  texts_.Clear();
  numItems_ = 0;
}
