/*
 * Moves quantities and their units between form controls and plain values, settles a default
 * temperature unit, words range hints and runs a fluid search over a list view. The functions hold
 * no state of their own; the temperature default is read from the global COMPDATA::InputPrefs. The
 * search shows two modal dialogs in turn, one for the text and one for choosing among the matches,
 * and returns a 1-based list position, or 0 when nothing was chosen.
 */
#include "windows/SystemPropertiesSupport.h"

#include <cmath>

#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/COMMON.h"
#include "common/units/Units.h"
#include "common/windows/NameForm.h"
#include "workspace/SearchResultsForm.h"

namespace sysprops {

std::string UnitText(const ui::ComboBox& combo) { return CommonStrings::TrimBlanks(combo.text()); }

// A blank box sets the unit to "None" but leaves value as it was, so callers must check the unit
// before relying on the number.
void TakeField(const ui::TextBox& box, const ui::ComboBox& units, float& value, std::string& unit) {
  if (IsBlank(box)) {
    unit = "None";
    return;
  }
  value = Number(box);
  unit = UnitText(units);
}

bool SelectUnit(ui::ComboBox& combo, const std::string& unit) {
  const std::string trimmed = CommonStrings::TrimBlanks(unit);
  // A blank unit returns false before the combo is touched, so its selection stays.
  if (!CommonStrings::IsTextSpecified(trimmed)) return false;
  return CommonControls::SelectComboItemByText(combo, trimmed);
}

void FocusIfUsable(ui::Control& control) {
  if (control.effectivelyVisible() && control.effectivelyEnabled()) control.setFocus();
}

std::string PreferredTemperatureUnit() {
  // Falls back in order: stored preference, default of the current unit system, then a fixed text,
  // so the result is never blank.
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
    // Cancel is tested before the blank check; otherwise cancelling with an empty box would prompt
    // again instead of ending the search.
    if (cancelled) return 0;
    if (!text.empty()) break;
    COMMON::ShowMessageBox("Please enter a search text.", COMMON::kMsgInformation);
  }
  // Every match is offered: a fluid whose name holds the text (as typed), else each of its
  // columns that holds it (in any case) as "name (column)".
  SearchResultsForm results(owner.backend());
  results.load();
  results.LST_Results.clear();
  const std::string wanted = CommonStrings::ToUpper(text);
  for (int i = 1; i <= list.count(); ++i) {
    const ui::ListView::Item& item = list.item(i);
    if (item.text.find(text) != std::string::npos) {
      // The item data carries the position in the searched list, since row numbers in the results
      // differ from it. A fluid matching in two columns gets two rows with the same position.
      results.LST_Results.setItemData(results.LST_Results.addItem(item.text), i);
      continue;
    }
    for (const std::string& sub : item.subItems) {
      if (CommonStrings::ToUpper(sub).find(wanted) != std::string::npos) {
        results.LST_Results.setItemData(results.LST_Results.addItem(item.text + " (" + sub + ")"), i);
      }
    }
  }
  if (results.LST_Results.listCount() == 0) {
    results.unload();
    COMMON::ShowMessageBox("Could not find any matches to: " + text + ".", COMMON::kMsgInformation);
    return 0;
  }
  results.LST_Results.setListIndex(0);
  results.show(ui::Modal, &owner);
  const std::int32_t chosen = results.Cancelled ? 0 : results.ChosenData();
  results.unload();
  // Covers the 0 from a cancelled dialog and keeps select() within 1 to count().
  if (chosen < 1 || chosen > list.count()) return 0;
  list.select(chosen);
  return chosen;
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
  // A lower limit within 0.05 of zero, on either side, is shown as zero: 0.04 gives "0.0", while
  // 0.06 is formatted normally.
  const std::string lowText = std::fabs(low) <= 0.05f ? "0.0" : RangeLimit(low);
  const std::string highText = RangeLimit(high);
  return "Range: " + lowText + " to " + highText + " " + unit;
}

}  // namespace sysprops
