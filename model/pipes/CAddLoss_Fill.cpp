// Filling windows with a category of the fittings library: the tree of the library editor and
// the cost windows, the outline grid of the pipe fittings window, and the combo boxes and item
// arrays of the windows that pick fittings.
#include <string>
#include <vector>

#include "common/CommonStrings.h"
#include "model/pipes/CAddLoss.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace {

constexpr ui::Color kLossGridTypeColor = 0x0000FFFFu;     // yellow (BGR)
constexpr ui::Color kLossGridFixedColor = 0x00E0E0E0u;    // light grey
constexpr ui::Color kLossGridSubtypeColor = ui::kButtonFace;

// Decides whether a subtype gets a heading of its own. When the name fails this test, the tree and
// the grid put the subtype's items straight under the type, and the subtype combo leaves the entry
// out.
bool LossSubtypeSpecified(const std::string& name) { return CommonStrings::IsTextSpecified(name); }

}  // namespace

// Each node key extends its parent's key, so list index 45 in category 2, type 1, subtype 3
// becomes "C2T1S3I45", or "C2T1I45" when the subtype has no heading. The tree is not cleared here,
// so several categories can be added to one tree; the category number at the start keeps their
// keys apart.
void CAddLossCategory::FillLossTree(ui::TreeView& tree) {
  if (count() == 0) return;
  // Types are built only when there are none yet; a grouping that already exists is used as it
  // stands.
  if (NumTypes() == 0) SetTypeInfo();
  const std::string rootKey = "C" + std::to_string(CategoryType);
  if (!tree.add("", ui::NodeRelation::Last, rootKey, CategoryName)) return;
  tree.node(rootKey)->tag = "0";
  for (std::int32_t t = 1; t <= NumTypes(); ++t) {
    const std::string typeKey = rootKey + "T" + std::to_string(t);
    // List indexes start at 1, so the tag "0" marks a heading and cannot be mistaken for an item.
    if (ui::TreeView::Node* n = tree.add(rootKey, ui::NodeRelation::Child, typeKey, TypeName(t))) n->tag = "0";
    for (std::int32_t s = 1; s <= NumSubTypes(t); ++s) {
      std::string parentKey = typeKey;
      if (LossSubtypeSpecified(SubTypeName(t, s))) {
        parentKey = typeKey + "S" + std::to_string(s);
        if (ui::TreeView::Node* n = tree.add(typeKey, ui::NodeRelation::Child, parentKey, SubTypeName(t, s))) {
          n->tag = "0";
        }
      }
      for (std::int32_t listIndex : PairItems(t, s)) {
        // Without a manager, or for an index it cannot resolve, the item is skipped while its
        // headings stay.
        const CAddLoss* item = manager_ ? manager_->AddLossItem(listIndex) : nullptr;
        if (!item) continue;
        const std::string key = parentKey + "I" + std::to_string(listIndex);
        if (ui::TreeView::Node* n =
                tree.add(parentKey, ui::NodeRelation::Child, key, item->GetDisplayName(3, true))) {
          n->tag = std::to_string(listIndex);
        }
      }
    }
  }
}

// Unlike the tree, the grid is emptied first and gets its header row even for a category without
// items. Row data tells the rows apart: "t1" is a type, "t1s2" a subtype and "i45" the item with
// list index 45.
void CAddLossCategory::FillLossGrid(ui::FlexGrid& grid) {
  if (NumTypes() == 0) SetTypeInfo();
  // Flanges have no "Total K" column, so lastCol is 1 instead of 2 and each write to column 2 has
  // to be guarded by this flag.
  const bool flanges = CategoryType == 7;
  grid.clear();
  grid.setCols(flanges ? 2 : 3);
  grid.setRows(1);
  grid.setFixedRows(1);
  grid.setFixedCols(0);
  grid.setTextMatrix(0, 0, "Type");
  grid.setTextMatrix(0, 1, "Quantity");
  if (!flanges) grid.setTextMatrix(0, 2, "Total K");
  const int lastCol = grid.cols() - 1;
  // The row is appended, so its index is the last one; it is returned for the formatting that
  // follows. Rows must be added in display order, because the outline nests a row under the
  // nearest lower level above it.
  auto addRow = [&grid](const std::string& text, int level, bool subtotal) {
    grid.addItem(text);
    const int r = grid.rows() - 1;
    grid.setIsSubtotal(r, subtotal);
    grid.setRowOutlineLevel(r, level);
    return r;
  };
  for (std::int32_t t = 1; t <= NumTypes(); ++t) {
    const int typeRow = addRow(TypeName(t), 1, true);
    grid.setRowData(typeRow, "t" + std::to_string(t));
    grid.setCell(ui::CellProp::Data, typeRow, 0, std::string("N"));
    grid.setCell(ui::CellProp::FontBold, typeRow, 0, typeRow, lastCol, 1);
    grid.setCell(ui::CellProp::BackColor, typeRow, 0, typeRow, lastCol, static_cast<std::int32_t>(kLossGridTypeColor));
    for (std::int32_t s = 1; s <= NumSubTypes(t); ++s) {
      // Items sit at level 2 directly under the type, or at level 3 once a subtype row has been
      // added. The level starts again at 2 for each subtype.
      int level = 2;
      if (LossSubtypeSpecified(SubTypeName(t, s))) {
        const int subRow = addRow(SubTypeName(t, s), 2, true);
        grid.setRowData(subRow, "t" + std::to_string(t) + "s" + std::to_string(s));
        grid.setCell(ui::CellProp::Data, subRow, 0, std::string("N"));
        grid.setCell(ui::CellProp::BackColor, subRow, 0, subRow, lastCol,
                     static_cast<std::int32_t>(kLossGridSubtypeColor));
        level = 3;
      }
      for (std::int32_t listIndex : PairItems(t, s)) {
        const CAddLoss* item = manager_ ? manager_->AddLossItem(listIndex) : nullptr;
        if (!item) continue;
        const int r = addRow(item->GetDisplayName(3, true), level, false);
        grid.setRowData(r, "i" + std::to_string(listIndex));
        grid.setCell(ui::CellProp::Data, r, 0, CAddLossMgr::GetSourceLetterFromNumber(item->Source));
        grid.setCell(ui::CellProp::BackColor, r, 0, static_cast<std::int32_t>(kLossGridFixedColor));
        // Name and total K are greyed, which leaves the quantity in column 1 as the only cell of
        // an item row without the fixed colour.
        if (!flanges) grid.setCell(ui::CellProp::BackColor, r, 2, static_cast<std::int32_t>(kLossGridFixedColor));
      }
    }
  }
  // Sizing comes after the rows are filled, since the widths follow from the cell texts.
  grid.autoSize(0, lastCol);
  // The quantity and K columns keep room for their headings and for a typed quantity.
  for (int c = 1; c <= lastCol; ++c) {
    if (grid.colWidth(c) < 1100) grid.setColWidth(c, 1100);
  }
}

// Item data holds the 1-based type number, with 0 for an entry that stands for no particular type.
void CAddLossCategory::FillLossTypeCombo(ui::ListControl& combo, bool addAllText) {
  if (NumTypes() == 0) SetTypeInfo();
  combo.clear();
  if (addAllText) combo.setItemData(combo.addItem("All Types"), 0);
  for (std::int32_t t = 1; t <= NumTypes(); ++t) combo.setItemData(combo.addItem(TypeName(t)), t);
  // Reached with an empty list only when there are no types and no "All Types" entry was
  // requested; it guarantees that row 0 exists for the selection below.
  if (combo.listCount() == 0) combo.setItemData(combo.addItem("User Type"), 0);
  combo.setListIndex(0);
}

// Read the subtype from the item data, not from the row: if subtype 1 is unnamed and 2 and 3 are
// named, the rows after "None" carry 2 and 3.
void CAddLossCategory::FillLossSubTypeCombo(ui::ListControl& combo, std::int32_t type, bool addNoneText) {
  if (NumTypes() == 0) SetTypeInfo();
  combo.clear();
  if (addNoneText) combo.setItemData(combo.addItem("None"), 0);
  for (std::int32_t s = 1; s <= NumSubTypes(type); ++s) {
    if (LossSubtypeSpecified(SubTypeName(type, s))) combo.setItemData(combo.addItem(SubTypeName(type, s)), s);
  }
  // Without "None" and without named subtypes the list stays empty, so there is nothing to select.
  if (combo.listCount() > 0) combo.setListIndex(0);
}

// Code 0 is offered in both modes, so the final selection always has a row. Codes can have gaps:
// for category 2 the rows 0 to 3 carry 0, 1, 2 and 4.
void CAddLossCategory::FillGeometryComboForCategory(ui::ListControl& combo, bool showAll) const {
  combo.clear();
  auto add = [&combo](std::int32_t code) {
    combo.setItemData(combo.addItem(CAddLossMgr::GetGeometryTextFromNumber(code)), code);
  };
  if (showAll) {
    for (std::int32_t code = 0; code <= 6; ++code) add(code);
  } else {
    add(0);
    switch (CategoryType) {
      case 1: add(1); break;
      case 2: add(1); add(2); add(4); break;
      case 3: add(1); break;
      case 4: add(3); break;
      case 5: add(5); break;
      case 6: add(3); break;
      // Flanges (7) end up here and offer code 0 alone.
      default: break;
    }
  }
  combo.setListIndex(0);
}

// Item data is the library list index, not the item's ID. No row is selected here; that is left to
// the caller.
void CAddLossCategory::FillLossCombo(ui::ListControl& combo, bool showSourceLetter) {
  if (NumTypes() == 0) SetTypeInfo();
  combo.clear();
  for (std::int32_t t = 1; t <= NumTypes(); ++t) {
    for (std::int32_t s = 1; s <= NumSubTypes(t); ++s) {
      for (std::int32_t listIndex : PairItems(t, s)) {
        const CAddLoss* item = manager_ ? manager_->AddLossItem(listIndex) : nullptr;
        if (item) combo.setItemData(combo.addItem(item->GetDisplayName(2, showSourceLetter)), listIndex);
      }
    }
  }
}

// Both arrays are 0-based, run in parallel and are sized to count(). Skipped items leave no gaps
// but shorten the filled part: with 5 items of which one cannot be resolved, 4 is returned and the
// last slots stay "" and 0. Callers should therefore go by the return value, not by the array
// size.
std::int32_t CAddLossCategory::BuildLossItemArrays(std::vector<std::string>& texts, std::vector<std::int32_t>& ids,
                                                   bool showSourceLetter) {
  if (NumTypes() == 0) SetTypeInfo();
  texts.assign(static_cast<std::size_t>(count()), std::string());
  ids.assign(static_cast<std::size_t>(count()), 0);
  std::int32_t filled = 0;
  for (std::int32_t t = 1; t <= NumTypes(); ++t) {
    for (std::int32_t s = 1; s <= NumSubTypes(t); ++s) {
      for (std::int32_t listIndex : PairItems(t, s)) {
        const CAddLoss* item = manager_ ? manager_->AddLossItem(listIndex) : nullptr;
        // The type and subtype groups are stored apart from the item list that count() measures,
        // so this bound prevents writing past the arrays if the groups hold more entries.
        if (!item || filled >= count()) continue;
        texts[static_cast<std::size_t>(filled)] = item->GetDisplayName(2, showSourceLetter);
        ids[static_cast<std::size_t>(filled)] = item->ID;
        ++filled;
      }
    }
  }
  return filled;
}
