#pragma once
// COMPDATA's helpers for windows: the model's preferred units put into unit lists.
#include <string>

namespace ui {
class ComboBox;
}  // namespace ui

namespace COMPDATA {

// Selects the unit in a units combo box; when the combo lacks it, the preferred unit of the
// length family, else that of the pressure family.
void SetPreferredUnitsInCombo(ui::ComboBox& combo, const std::string& unit);

}  // namespace COMPDATA
