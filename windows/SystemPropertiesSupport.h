#pragma once
// Small helpers the parts of the System Properties window share: reading and writing its boxes
// and unit lists, and the preferred temperature unit.
#include <string>

#include "common/windows/FieldText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace sysprops {

// The remembered-unit slots of the property unit lists.
constexpr int kDensityList = 0, kViscosityList = 1, kVaporPressureList = 2, kSpecificHeatList = 3,
              kConductivityList = 4;

// The background of required fields while highlighting is on: cyan.
constexpr ui::Color kHighlightColor = 0x00FFFF00;

using FieldText::IsBlank;
using FieldText::Number;
using FieldText::SameText;
// The unit list's text, trimmed.
std::string UnitText(const ui::ComboBox& combo);
// A value with its unit from a box and its list: an empty box leaves the value and gives "None".
void TakeField(const ui::TextBox& box, const ui::ComboBox& units, float& value, std::string& unit);
// Selects the item whose text is the unit (trimmed); false when the list does not hold it.
bool SelectUnit(ui::ComboBox& combo, const std::string& unit);
// Focus to the control when it is enabled and visible.
void FocusIfUsable(ui::Control& control);
// The preferred unit of the temperature family (input preferences), "deg. F" when none is set.
std::string PreferredTemperatureUnit();
// Asks for a search text (name window "Search for Fluid") and selects the first item of the list
// whose name or other columns hold it, without regard to case; tells when nothing matches.
// Returns the selected item, 0 when none.
int SearchFluidList(ui::Form& owner, ui::ListView& list);
// "Range: 32 to 212 deg. F" text of two limits.
std::string RangeText(float low, float high, const std::string& unit);

}  // namespace sysprops
