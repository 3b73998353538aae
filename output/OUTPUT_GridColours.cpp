// Shared output procedures on grids and tab strips: cell colours kept across a sort, and tabs
// found by key or tag.
#include "common/CDynArray.h"
#include "common/CommonStrings.h"
#include "output/OUTPUT.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace {

// Keeps cell background colours as pairs of column and colour, with one array for each grid row
// from row 1 down. RecordCellColours fills the arrays, and RestoreRowCellColours later puts one
// array back on whichever row the caller names, so a row's colours can follow it to a new place.
// Stored numbers are read back as whole numbers, or as -1 when an element holds neither an integer
// nor a double. The tab lookup stands apart and shares no state with them.
std::int32_t GridcolourWhole(const DynValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* d = std::get_if<double>(&value)) return static_cast<std::int32_t>(*d);
  return -1;
}

}  // namespace

namespace OUTPUT {

void RecordCellColours(const ui::FlexGrid& grid, std::vector<CDynArray>& rowColours) {
  const int lastRow = grid.rows() - 1;
  // Row numbers index the vector directly: a grid of 5 rows needs indexes 0 to 4, and entry 0 is
  // not filled here.
  if (static_cast<int>(rowColours.size()) < lastRow + 1) rowColours.resize(static_cast<std::size_t>(lastRow) + 1);
  const std::int32_t gridColour = static_cast<std::int32_t>(grid.backColor());
  for (int row = 1; row <= lastRow; ++row) {
    CDynArray& colours = rowColours[static_cast<std::size_t>(row)];
    colours.ClearAllElements();
    for (int col = 1; col < grid.cols(); ++col) {
      const std::int32_t colour = ui::ToInt(grid.cell(ui::CellProp::BackColor, row, col));
      // A cell without a colour of its own shows the grid's.
      if (colour == 0 || colour == gridColour) continue;
      const std::int16_t at = colours.AddElement(static_cast<std::int32_t>(col), -1);
      if (at > 0) colours.SetSecondElement(at, colour);
    }
  }
}

void RestoreRowCellColours(ui::FlexGrid& grid, const CDynArray& colours, std::int32_t row) {
  if (colours.NumElements() == 0 || row < 0 || row >= grid.rows()) return;
  for (std::int16_t i = 1; i <= colours.NumElements(); ++i) {
    const std::int32_t col = GridcolourWhole(colours.Element(i));
    // An element that read back as -1 is dropped here, and so is a column the grid no longer has.
    if (col < 0 || col >= grid.cols()) continue;
    grid.setCell(ui::CellProp::BackColor, row, col, ui::Value(GridcolourWhole(colours.SecondElement(i))));
  }
}

std::int32_t FindTabByKeyOrTag(ui::TabStrip& tabs, std::int32_t tag, const std::string& key) {
  // A key that is given decides alone, and the tag is then not compared.
  if (key.empty() && tag <= -9999) return 0;
  const std::string upperKey = CommonStrings::ToUpper(key);
  const std::string tagText = std::to_string(tag);
  for (int i = 1; i <= tabs.count(); ++i) {
    const ui::TabStrip::Tab& tab = tabs.tab(i);
    if (!key.empty() ? CommonStrings::ToUpper(tab.key) == upperKey : tab.tag == tagText) return i;
  }
  return 0;
}

}  // namespace OUTPUT
