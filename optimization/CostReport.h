#pragma once
// The cost report of a run that calculates costs: every pipe, every pipe's fittings and losses and
// every junction with its cost per cost type, section subtotals by kind of object, the totals in
// and not in the objective, the costs of types without a column and the total of all model
// costs; with the objective totals and group cost notes in the general output.
#include <cstdint>
#include <vector>

namespace ui {
class FlexGrid;
class ListBox;
}  // namespace ui

namespace Optimization {

// Fills the report grid and appends to the general output list. pipeOrder and jctOrder hold the
// pipe and junction indexes in ascending number (1-based, slot 0 unused). With costs not
// calculated, or nothing to list, the grid keeps only its header row.
void WriteCostReport(ui::FlexGrid& grid, ui::ListBox& general, const std::vector<std::int16_t>& pipeOrder,
                     const std::vector<std::int16_t>& jctOrder);

}  // namespace Optimization
