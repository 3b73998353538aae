#include "model/pipes/PIPEMod.h"

#include "files/COMPDATA.h"
#include "platform/ui/Controls.h"

namespace PIPEMod {

std::string GetFrictionModelName(std::int16_t code) {
  static const char* const kNames[] = {"Absolute Roughness",       "Relative Roughness",
                                       "Hydraulically Smooth",     "Hazen-Williams Factor",
                                       "Explicit Friction Factor", "MIT Equation - Crude Oil",
                                       "Miller Turbulent",         "Frictionless",
                                       "Weymouth",                 "Panhandle",
                                       "Resistance"};
  if (code < 0 || code > 10) return std::string();
  return kNames[code];
}

void FillFrictionModelCombo(ui::ComboBox& combo) {
  combo.clear();
  for (std::int16_t code : {0, 1, 2, 3, 4, 10, 7, 5, 6}) {
    const int item = combo.addItem(GetFrictionModelName(code));
    combo.setItemData(item, code);
  }
  int chosen = 0;
  for (int i = 0; i < combo.listCount(); ++i) {
    if (combo.itemData(i) == COMPDATA::InputPrefs.LossModel) chosen = i;
  }
  combo.setListIndex(chosen);
}

void FillMaterialCombo(ui::ComboBox& combo, bool withUnspecified, bool cylindricalOnly) {
  combo.clear();
  if (withUnspecified) combo.setItemData(combo.addItem("(Unspecified)"), 0);
  for (std::size_t m = 1; m < COMPDATA::PipeMaterials.size(); ++m) {
    if (cylindricalOnly && COMPDATA::PipeMaterials[m].Geometry != 0) continue;
    combo.setItemData(combo.addItem(COMPDATA::PipeMaterials[m].Name), static_cast<std::int32_t>(m));
  }
}

}  // namespace PIPEMod
