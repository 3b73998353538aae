#pragma once
// The quick graph of a curve-fitted physical property of a pipe material or an insulation against
// temperature, shared by the material editor and the insulation editor.
#include <string>

class CPhysicalProperties;
class QuickGraphForm;

namespace PropertyGraph {

// Writes the name, the fit's description (and for a polynomial its equation and constants) into
// the window's lines and its curve over the temperature range: N + 1 points, N the table size of
// the general preferences, polynomial values or values interpolated in the property's column.
// False when a value below -9999 ended the curve: there is then no graph to show.
bool Fill(QuickGraphForm& graph, const std::string& name, const CPhysicalProperties& props, int property,
          const std::string& symbol);

}  // namespace PropertyGraph
