// The friction model and material lists of the windows.
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Controls.h"

namespace PIPEMod {

void FillFrictionModelCombo(ui::ComboBox& combo) {
  combo.clear();
  for (std::int16_t code : FrictionModelComboCodes()) {
    // The code travels as item data because the rows are not in code order: code 10, for example,
    // sits in row 5.
    combo.setItemData(combo.addItem(GetFrictionModelName(code)), code);
  }
  // If no row carries the preferred loss model, the first row is chosen.
  int chosen = 0;
  for (int i = 0; i < combo.listCount(); ++i) {
    if (combo.itemData(i) == COMPDATA::InputPrefs.LossModel) chosen = i;
  }
  if (combo.listCount() > 0) combo.setListIndex(chosen);
}

// Item data is the library index, with 0 for the unspecified row. Rows and indexes drift apart
// when materials are skipped, so read the item data, not the row. No row is selected here.
void FillMaterialCombo(ui::ComboBox& combo, bool withUnspecified, bool cylindricalOnly) {
  combo.clear();
  if (withUnspecified) combo.setItemData(combo.addItem("(Unspecified)"), 0);
  for (std::size_t m = 1; m < COMPDATA::PipeMaterials.size(); ++m) {
    const CPipeMaterial* material = COMPDATA::PipeMaterials[m].get();
    if (material == nullptr || (cylindricalOnly && material->Geometry != 0)) continue;
    combo.setItemData(combo.addItem(material->Name()), static_cast<std::int32_t>(m));
  }
}

}  // namespace PIPEMod
