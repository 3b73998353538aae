// CommonControls: the check of numbers typed into text boxes and of values against limits.
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "platform/ui/Services.h"

namespace CommonControls {

namespace {

// The limit message for a value, or "" when it lies within the limits. With zeroWordings the
// minimum messages always take their wording for a minimum of zero.
std::string LimitMessage(float value, const std::string& name, float minimum, int minimumMode,
                         float maximum, int maximumMode, bool zeroWordings) {
  // The minimum is tested before the maximum, so a value failing both gets the minimum message. A
  // mode other than kLimitAllowed or kLimitExcluded switches its limit off. With a minimum of 5,
  // the value 5 passes under kLimitAllowed and is refused under kLimitExcluded.
  const std::string again = " Please enter a new " + name + ".";
  if (minimumMode == kLimitAllowed && value < minimum) {
    if (minimum == 0 || zeroWordings)
      return "A negative " + name + " is not allowed." + " Please enter a new " + name +
             " that is non-negative.";
    return "A " + name + " less than " + CommonNumbers::NumberToText(minimum) + " is not allowed." + again;
  }
  if (minimumMode == kLimitExcluded && value <= minimum) {
    if (minimum == 0 || zeroWordings) return "The " + name + " must be greater than zero." + again;
    return "A " + name + " less or equal to " + CommonNumbers::NumberToText(minimum) +
           " is not allowed." + again;
  }
  if (maximumMode == kLimitAllowed && value > maximum)
    return "A " + name + " greater than " + CommonNumbers::NumberToText(maximum) + " is not allowed." + again;
  if (maximumMode == kLimitExcluded && value >= maximum)
    return "A " + name + " greater or equal to " + CommonNumbers::NumberToText(maximum) +
           " is not allowed." + again;
  return {};
}

void ShowWarning(const std::string& message) {
  COMMON::Beep();
  // Without a current backend the pointer step is skipped, while the beep and the message are
  // still requested.
  if (ui::Backend* b = ui::CurrentBackend()) b->services().setMousePointer(ui::MousePointer::Default);
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation | COMMON::kMsgOkOnly);
}

}  // namespace

void ValidateNumericEntry(ui::TextBox& box, const std::string& name, float minimum, int minimumMode,
                          float maximum, int maximumMode, bool& errorFlag, bool valueRequired) {
  // Every conversion is checked, so nothing in here fails: the error flag is the only result.
  std::string text = box.text();
  std::string message;
  float value = 0.0f;
  if (text.empty()) {
    // An optional empty box is accepted as it is: its text stays empty and the flag is untouched.
    if (!valueRequired) return;
    message = "A value must be entered for " + name + ".";
  } else {
    value = CommonNumbers::ParseSingleValue(text);
    // The error state is read directly after the parse it belongs to. The finite test also refuses
    // infinity and NaN, which would slip through comparisons with the limits.
    if (CommonNumbers::ParseErrorPending() || !std::isfinite(value)) {
      // Resetting to zero keeps the negative-value step further down from overwriting an improper
      // entry, so the user still sees what was typed.
      value = 0.0f;
      message = "Improper entry for " + name + ".";
    } else {
      message = LimitMessage(value, name, minimum, minimumMode, maximum, maximumMode, false);
    }
  }
  if (message.empty()) {
    // An accepted entry is rewritten in the standard number format, so the box text can change
    // even when the value is valid.
    box.setText(CommonNumbers::NumberToText(value));
    return;
  }
  ShowWarning(message);
  // A refused negative number is replaced by its absolute value after the warning: -3 becomes 3,
  // ready to be confirmed or overtyped.
  if (value < 0) box.setText(CommonNumbers::NumberToText(std::fabs(value)));
  if (box.effectivelyVisible() && box.effectivelyEnabled()) {
    box.setFocus();
    box.selectAll();
  }
  // The flag is only ever raised here, never cleared, so one flag can gather the results of
  // several boxes; the caller must reset it beforehand.
  errorFlag = true;
}

void CheckValueLimits(const std::string& value, const std::string& name, float minimum,
                      int minimumMode, float maximum, int maximumMode, bool showMessage,
                      std::string& messageText, bool& errorFlag) {
  float number = CommonNumbers::ParseSingleValue(value);
  // Text that is not a finite number is no limit violation: it returns without a message and
  // without raising the flag.
  if (CommonNumbers::ParseErrorPending() || !std::isfinite(number)) return;
  std::string message = LimitMessage(number, name, minimum, minimumMode, maximum, maximumMode, true);
  if (message.empty()) return;
  errorFlag = true;
  // The message goes either to the screen or to messageText. When it is shown, or when the value
  // passes, messageText keeps its former content.
  if (showMessage) ShowWarning(message);
  else messageText = message;
}

}  // namespace CommonControls
