// The event messages of an extended-time run in two lists of the Output window: by junction
// number and in the order they arose, with their times in the output's time unit or clock form.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "output/values/ResultsAccess.h"
#include "output/windows/OutputForm.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <numeric>

namespace SOLVMOD {

namespace {

constexpr int kEventListLimit = 32767;

// The output's time format: 0 a plain number in the time unit, 1 to 3 the clock forms.
int EventTimeFormat() {
  const std::string& unit = COMPDATA::OutputControl.TimeUnits;
  return unit == "1" || unit == "2" || unit == "3" ? unit[0] - '0' : 0;
}

// Adds a message line unless the list is full; the line that says so takes the last place.
void EventAddLine(ui::ListBox& list, const std::string& text, std::int32_t jctNumber) {
  const int count = list.listCount();
  if (count > kEventListLimit - 2) {
    if (count == kEventListLimit - 1) {
      list.addItem("*** " + OutputText(2, "More messages exist but cannot be displayed due to size limitations") +
                   " ***");
      list.setItemData(list.listCount() - 1, 0);
    }
    return;
  }
  list.addItem(text);
  list.setItemData(list.listCount() - 1, jctNumber);
}

// The message text with its time rewritten for the output (step 5 of the list rules), and the
// time text of the by-time list.
void EventRewrite(const std::string& message, double seconds, std::string& text, std::string& timeText) {
  const int format = EventTimeFormat();
  const std::string& unit = COMPDATA::OutputControl.TimeUnits;
  const double factor = format == 0 ? Units::SecondsToTimeFactor(unit) : 1.0;
  const std::size_t colon = message.find(':');
  const std::string head = colon == std::string::npos ? std::string() : message.substr(0, colon + 1);
  if (format != 0) {
    timeText = COMMON::FormatElapsedTime(seconds, format >= 2, format == 3, -10, COMPDATA::TransientControl.StopTimeSec);
    text = head + " " + timeText;
  } else if (factor != 1.0) {
    // The number format of the run's times, which holds as many decimals as its time step needs.
    const std::string& pattern = COMPDATA::TransientControl.TimeNumberFormat;
    timeText = CommonNumbers::FormatPattern(seconds * factor, pattern.empty() ? "###########0.######" : pattern);
    CommonStrings::TrimTrailingZeros(timeText, true);
    text = head + " " + timeText + " " + unit;
  } else {
    timeText = CommonNumbers::NumberToText(static_cast<float>(seconds));
    text = message;
  }
}

}  // namespace

void FillEventMessageLists() {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  ui::ListBox& byJct = form->LST_EventMessagesByJct;
  ui::ListBox& byTime = form->LST_EventMessagesByTime;
  byJct.clear();
  byTime.clear();
  bool any = false;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && !any; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    any = jct && jct->NumTransientMessages > 0;
  }
  if (!any) {
    byJct.tag = "0";
    byTime.tag = "0";
    return;
  }
  byJct.tag = "1";
  byTime.tag = "1";
  ui::TabStrip& strip = form->TBS_OutputGeneral;
  strip.tab(strip.add("Event Messages By Jct", OutputText(2, "Event Messages By Jct"))).tag = "-16";
  strip.tab(strip.add("Event Messages By Time", OutputText(2, "Event Messages By Time"))).tag = "-17";

  const int format = EventTimeFormat();
  const std::string pattern = format != 0 ? COMMON::GetTimeFormat(format) : std::string();
  byJct.addItem("*** " + OutputText(2, "Events Sorted By Jct Number") + (format != 0 ? "(" + pattern + ")" : "") +
                " ***");
  byJct.addItem(" ");
  byTime.addItem("*** " + OutputText(2, "Events Sorted By Time") + " (" +
                 (format != 0 ? pattern : COMPDATA::OutputControl.TimeUnits) + ") ***");
  byTime.addItem(" ");

  std::vector<std::int16_t> order(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)));
  std::iota(order.begin(), order.end(), std::int16_t{1});
  std::stable_sort(order.begin(), order.end(), [](std::int16_t a, std::int16_t b) {
    return ResultsAccess::JctOf(a)->Number() < ResultsAccess::JctOf(b)->Number();
  });
  std::string text;
  std::string timeText;
  for (std::int16_t j : order) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    for (std::int32_t i = 1; i <= jct->NumTransientMessages; ++i) {
      EventRewrite(jct->TransientMessages(i), jct->TransientMessageTime(i), text, timeText);
      EventAddLine(byJct, text, jct->Number());
    }
  }
  const TransientMessageList& messages = TransientMessages;
  for (std::int32_t i = 1; i <= messages.Count && static_cast<std::size_t>(i) < messages.Text.size() &&
                           static_cast<std::size_t>(i) < messages.Time.size() &&
                           static_cast<std::size_t>(i) < messages.JctNumber.size();
       ++i) {
    const auto at = static_cast<std::size_t>(i);
    EventRewrite(messages.Text[at], messages.Time[at], text, timeText);
    EventAddLine(byTime, timeText + "\t" + text, messages.JctNumber[at]);
  }
}

}  // namespace SOLVMOD
