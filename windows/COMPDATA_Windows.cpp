/*
 * Selects a unit by trying three texts in turn and stopping at the first the combo accepts; if the
 * last fails too, the caller is not told.
 */
#include "windows/COMPDATA_Windows.h"

#include "common/CommonControls.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"

namespace COMPDATA {

void SetPreferredUnitsInCombo(ui::ComboBox& combo, const std::string& unit) {
  if (CommonControls::SelectComboItemByText(combo, unit, false, true)) return;
  if (CommonControls::SelectComboItemByText(combo, InputPrefs.PreferredUnits[Units::kLength], false, true)) return;
  CommonControls::SelectComboItemByText(combo, InputPrefs.PreferredUnits[Units::kPressure], false, true);
}

}  // namespace COMPDATA
