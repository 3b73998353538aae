#pragma once
// The optimization's tables and lines in the Output window: the constraint status of every pipe
// and junction that names a constraint set (value and status per constraint, violated ones also
// as critical warnings), and the cautions about discrete pipes that end on the edge of their size
// range set. The output filling calls them with its pipe or junction order (indexes, 1-based).
#include <cstdint>
#include <vector>

namespace Optimization {

// The "Pipe Constraints" grid: one column per parameter of each pipe constraint set in use, one
// row per listed pipe; cells coloured by status (active yellow, violated red, satisfied but
// active or violated while a discrete search iterated cyan). The grid is left with one row and
// one column when there is nothing to show.
void WritePipeConstraintStatus(const std::vector<std::int16_t>& pipeOrder);
// The same table for one junction class: 17 pumps, 9 control valves, 0 other junctions.
void WriteJunctionConstraintStatus(std::int16_t jctClass, const std::vector<std::int16_t>& jctOrder);
// Cautions for discrete and dependent pipes sized at the smallest or largest size of a range set
// of more than two sizes (a duct's width and height each).
void WriteRangeSetEdgeWarnings(const std::vector<std::int16_t>& pipeOrder);

// The "Database Sources" tables of a monetary objective: per listed pipe the cost databases
// that priced each of its own cost kinds (all but energy) and, when any pipe has fitting costs,
// its fittings'; per listed junction, with its type, those of every stored cost kind. Without
// stored costs, or for another objective, the grid keeps only an empty header row.
void WritePipeCostSourceTable(const std::vector<std::int16_t>& pipeOrder);
void WriteJunctionCostSourceTable(const std::vector<std::int16_t>& jctOrder);

// Cell status values of the constraint tables.
enum ConstraintCellStatus : std::int16_t {
  kCellNotApplicable = -1,
  kCellSatisfied = 0,
  kCellActive = 1,
  kCellViolated = 2,
  kCellActiveWhileIterating = 3
};
// Back colours of the statuses (RGB as the grids take it): yellow, red, cyan; -1 keeps the grid's.
std::int32_t ConstraintCellColour(std::int16_t status);

}  // namespace Optimization
