#pragma once
// PIPEMod: names and list fillers of the pipe data.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class ComboBox;
}

namespace PIPEMod {

// The name of a friction model code ("" for an unknown code).
std::string GetFrictionModelName(std::int16_t code);
// The friction models in the order 0, 1, 2, 3, 4, 10, 7, 5, 6 with their codes as item data;
// the preferred model of the input preferences is selected, else the first.
void FillFrictionModelCombo(ui::ComboBox& combo);
// "(Unspecified)" first (with withUnspecified), then every material of COMPDATA::PipeMaterials in library
// order (only cylindrical ones with cylindricalOnly); item data the library index.
void FillMaterialCombo(ui::ComboBox& combo, bool withUnspecified, bool cylindricalOnly);

}  // namespace PIPEMod
