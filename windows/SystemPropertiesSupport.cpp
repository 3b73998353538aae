#include "windows/SystemPropertiesSupport.h"

#include <cmath>

#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/COMMON.h"
#include "common/units/Units.h"
#include "common/windows/NameForm.h"

namespace sysprops {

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

int SearchFluidList(ui::Form& owner, ui::ListView& list) {
  std::string text;
  while (true) {
    NameForm ask(owner.backend());
    ask.load();
    ask.setCaption("Search for Fluid");
    ask.LBL_Header.setCaption("&Search Text:");
    ask.show(ui::Modal, &owner);
    const bool cancelled = ask.Cancelled;
    text = CommonStrings::TrimBlanks(ask.TXT_Name.text());
    ask.unload();
    if (cancelled) return 0;
    if (!text.empty()) break;
    COMMON::ShowMessageBox("Please enter a search text.", COMMON::kMsgInformation);
  }
  const std::string wanted = CommonStrings::ToUpper(text);
  for (int i = 1; i <= list.count(); ++i) {
    const ui::ListView::Item& item = list.item(i);
    bool found = CommonStrings::ToUpper(item.text).find(wanted) != std::string::npos;
    for (const std::string& sub : item.subItems) found = found || CommonStrings::ToUpper(sub).find(wanted) != std::string::npos;
    if (found) {
      list.select(i);
      return i;
    }
  }
  COMMON::ShowMessageBox("Could not find any matches to: " + text + ".", COMMON::kMsgInformation);
  return 0;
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
