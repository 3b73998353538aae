#pragma once
// The solution control and fluid model sections of the general output: the tolerances,
// relaxations and balance switches a run used, and the property model with every fluid, the
// reference values and the non-Newtonian viscosity model.
namespace ui {
class ListBox;
}

namespace OUTPUT {

// Appends a blank line and the solution control lines. The lowered flow relaxation and relative
// flow tolerance are the values the solver lowered them to (0 or below: not lowered).
void WriteSolutionControlOutput(ui::ListBox& list, float loweredFlowRelaxation, float loweredFlowTolerance);
// Appends a blank line and the fluid model lines.
void WriteFluidModelOutput(ui::ListBox& list);

}  // namespace OUTPUT
