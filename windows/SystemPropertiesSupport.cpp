#include "windows/SystemPropertiesSupport.h"

#include <cmath>

#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"

namespace sysprops {

bool SameText(const std::string& a, const std::string& b) {
  return CommonStrings::ToUpper(a) == CommonStrings::ToUpper(b);
}

bool IsBlank(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()).empty(); }

float Number(const ui::TextBox& box) { return CommonNumbers::ParseSingleValue(box.text()); }

std::string UnitText(const ui::ComboBox& combo) { return CommonStrings::TrimBlanks(combo.text()); }

bool SelectUnit(ui::ComboBox& combo, const std::string& unit) {
  const std::string trimmed = CommonStrings::TrimBlanks(unit);
  if (!CommonStrings::IsTextSpecified(trimmed)) return false;
  return CommonControls::SelectComboItemByText(combo, trimmed);
}

void FocusIfUsable(ui::Control& control) {
  if (control.effectivelyVisible() && control.effectivelyEnabled()) control.setFocus();
}

std::string PreferredTemperatureUnit() {
  std::string unit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[Units::kTemperature]);
  if (!CommonStrings::IsTextSpecified(unit)) unit = Units::GetDefaultUnit(Units::kTemperature, COMPDATA::InputPrefs.UnitSystem);
  if (!CommonStrings::IsTextSpecified(unit)) unit = "deg. F";
  return unit;
}

std::string RangeText(float low, float high, const std::string& unit) {
  std::string lowText = CommonStrings::TrimBlanks(CommonNumbers::FormatPattern(low, "#####.##"));
  if (std::fabs(low) < 0.05f) lowText = "0.0";
  const std::string highText = CommonStrings::TrimBlanks(CommonNumbers::FormatPattern(high, "#####.##"));
  return "Range: " + lowText + " to " + highText + " " + unit;
}

}  // namespace sysprops
