/*
 * Checks a typed temperature or pressure in three steps: an empty box passes untouched, the text
 * must read as a finite number, and the value must be possible on the absolute scale of its unit.
 * Refusals go through RefuseEntry, which warns the user and sets failed. Nothing here clears
 * failed, so the caller sets it to false first and can run several checks on one flag.
 */
#include "model/junctions/JunctionEntryChecks.h"

#include <cmath>
#include <cstddef>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace Junction {

namespace {

// With empty set the text is removed; otherwise it stays, selected, so that the user can correct
// it or type over it.
void RefuseEntry(ui::TextBox& box, const std::string& message, bool empty, bool& failed) {
  COMMON::Beep();
  if (ui::Backend* b = ui::CurrentBackend()) b->services().setMousePointer(ui::MousePointer::Default);
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation | COMMON::kMsgOkOnly);
  if (empty) box.setText("");
  // Focus goes only to a box that can take it, for instance not to one on a hidden page.
  if (box.effectivelyVisible() && box.effectivelyEnabled()) {
    box.setFocus();
    box.selectAll();
  }
  failed = true;
}

// True when the text starts with a number (after blanks and a sign): text without one would
// read as 0 and must not pass as that value.
bool HasLeadingNumber(const std::string& text) {
  const std::string t = CommonStrings::TrimBlanks(text);
  const std::string dec = GLOBAL::DecimalChar.empty() ? "." : GLOBAL::DecimalChar;
  std::size_t i = t.size() > 0 && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  // Steps over a decimal separator so that "-.5" counts as a number: the sign moves i to 1, the
  // separator to 2, where the 5 is found. A lone "." has no digit after it and fails.
  if (t.compare(i, dec.size(), dec) == 0) i += dec.size();
  return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

// The number in the box, or false (with the improper-entry warning) when it cannot be read.
bool ReadEntry(ui::TextBox& box, const std::string& what, float& value, bool& failed) {
  value = CommonNumbers::ParseSingleValue(box.text());
  // The parse error state belongs to the parse just above, so no other parse may come between
  // them.
  if (CommonNumbers::ParseErrorPending() || !std::isfinite(value) || !HasLeadingNumber(box.text())) {
    RefuseEntry(box, "Improper entry for " + what + ".", false, failed);
    return false;
  }
  return true;
}

}  // namespace

void ValidateTemperatureEntry(ui::TextBox& box, const ui::ComboBox& units, bool& failed) {
  if (CommonStrings::TrimBlanks(box.text()).empty()) return;
  float value = 0.0f;
  if (!ReadEntry(box, "temperature", value, failed)) return;
  const std::string unit = CommonStrings::TrimBlanks(units.text());
  // Zero on the Rankine scale is absolute zero, so -460 deg. F (about -0.3 deg. R) is refused and
  // -459 passes. Without a chosen unit the limit cannot be tested and any readable number is
  // accepted.
  if (CommonStrings::IsTextSpecified(unit) && Units::ConvertTemperature(value, unit, "deg. R") < 0.0f) {
    RefuseEntry(box, "Negative absolute temperatures are not physically possible. Please enter a new temperature.", true,
                failed);
    return;
  }
  box.setText(CommonNumbers::NumberToText(value));
}

void ValidatePressureEntry(ui::TextBox& box, const ui::ComboBox& units, const std::string& label, bool& failed,
                           bool refuseZeroAbsolute) {
  if (CommonStrings::TrimBlanks(box.text()).empty()) return;
  float value = 0.0f;
  if (!ReadEntry(box, "pressure", value, failed)) return;
  const std::string unit = CommonStrings::TrimBlanks(units.text());
  // Without a chosen unit the number itself is taken as absolute, so a negative one is refused.
  const float psia = CommonStrings::IsTextSpecified(unit) ? Units::ConvertPressure(value, unit, "psia") : value;
  // A negative gauge pressure can be valid: -5 psig is about 9.7 psia at a standard atmosphere.
  if (value < 0.0f && psia < 0.0f) {
    RefuseEntry(box,
                "Negative absolute pressures are not physically possible.\r\n Please enter a new pressure for the " +
                    label + ".",
                true, failed);
    return;
  }
  // Written as a negated comparison so that a NaN from the conversion is refused too.
  if (refuseZeroAbsolute && !(psia > 0.0f)) {
    RefuseEntry(box,
                "An absolute pressure of zero is not physically possible.\r\n Please enter a new pressure for the " +
                    label + ".",
                true, failed);
    return;
  }
  box.setText(CommonNumbers::NumberToText(value));
}

}  // namespace Junction
