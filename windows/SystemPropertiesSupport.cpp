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

namespace {

// A limit with at most two decimals; a whole number without its decimal point.
std::string RangeLimit(float value) {
  std::string text = CommonStrings::TrimBlanks(CommonNumbers::FormatPattern(value, "#####.##"));
  if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
  return text;
}

}  // namespace

std::string RangeText(float low, float high, const std::string& unit) {
  const std::string lowText = std::fabs(low) < 0.05f ? "0.0" : RangeLimit(low);
  const std::string highText = RangeLimit(high);
  return "Range: " + lowText + " to " + highText + " " + unit;
}

}  // namespace sysprops
