// Common services: the timer, waiting, elapsed-time texts, shift state, and the grid, group and
// clipboard helpers.
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "platform/shell/TimeOfDay.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"

namespace COMMON {

// ---- time -------------------------------------------------------------------------------------

double Timer() {
  if (ui::Backend* b = ui::CurrentBackend()) return b->services().timer();
  return TimeOfDay::SecondsSinceMidnight();
}

void WaitSeconds(double seconds) {
  if (!(seconds > 0)) return;
  if (ui::Backend* b = ui::CurrentBackend()) {
    // The window layer's wait yields to the message loop all the while.
    b->services().wait(seconds);
    return;
  }
  double start = Timer();
  while (GetElapsedSeconds(start) <= seconds) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

float GetElapsedSeconds(double startTimer) {
  double elapsed = Timer() - startTimer;
  if (elapsed < 0) elapsed += 86400.0;  // midnight has passed
  return static_cast<float>(elapsed);
}

std::string GetTimeFormat(int level) {
  switch (level) {
    case 3: return "y d hh:mm:ss";
    case 2: return "d hh:mm:ss";
    case 1: return "hh:mm:ss";
    default: return {};
  }
}

std::string FormatElapsedTime(double seconds, bool showDays, bool showYears, int decimals,
                              double reference) {
  constexpr double kYear = 31536000.0, kDay = 86400.0, kHour = 3600.0;
  if (!showDays) showYears = false;
  if (!std::isfinite(seconds)) return {};

  double refYears = 0, refDays = 0, refHours = 0, refMinutes = 0, refSeconds = 0;
  bool withReference = reference > 0;
  if (withReference) {
    double rest = reference;
    if (showYears) {
      refYears = std::floor(rest / kYear);
      rest -= refYears * kYear;
    }
    if (showDays) {
      refDays = std::floor(rest / kDay);
      rest -= refDays * kDay;
    }
    refHours = std::floor(rest / kHour);
    rest -= refHours * kHour;
    refMinutes = std::floor(rest / 60.0);
    rest -= refMinutes * 60.0;
    refSeconds = std::round(rest);
  }

  double rest = seconds, years = 0, days = 0;
  if (showYears) {
    years = std::floor(rest / kYear);
    rest -= years * kYear;
  }
  if (showDays) {
    days = std::floor(rest / kDay);
    rest -= days * kDay;
  }
  double hours = std::floor(rest / kHour);
  rest -= hours * kHour;

  auto whole = [](double v) { return CommonNumbers::FormatPattern(v, "0"); };
  std::string out;
  if (showYears) {
    if (years > 0) out += whole(years) + "y ";
    else if (refYears > 0) out += "0y ";
  }
  if (showDays) {
    if (days > 0) out += CommonNumbers::FormatPattern(days, "##0") + "d ";
    else if (refDays > 0) out += "0d ";
  }
  if (withReference) {
    if (showDays) out += CommonNumbers::FormatPattern(hours, "00") + ":";
    else if (refHours > 0) out += whole(hours) + ":";
  } else if (years + days + hours > 0) {
    out += (showDays ? CommonNumbers::FormatPattern(hours, "00") : whole(hours)) + ":";
  }

  double minutes = std::floor(rest / 60.0);
  double secs = rest - minutes * 60.0;
  if (withReference) {
    if (refHours > 0 || showDays) out += CommonNumbers::FormatPattern(minutes, "00") + ":";
    else if (refMinutes > 0) out += whole(minutes) + ":";
  } else if (days + hours + minutes > 0) {
    out += CommonNumbers::FormatPattern(minutes, (years + days + hours > 0 || showDays) ? "00" : "##") +
           ":";
  }

  std::string decimalPart;
  if (decimals != 0 && decimals < 2) decimalPart = "." + std::string(static_cast<std::size_t>(std::min(std::abs(decimals), 30)), '#');
  else if (decimals >= 2) decimalPart = "." + std::string(static_cast<std::size_t>(std::min(decimals, 30)), '0');

  std::string wholePart;
  bool writeSeconds = true;
  if (!withReference) wholePart = days + hours + minutes > 0 ? "00" : "##";
  else if (refHours > 0 || refMinutes > 0 || showDays) wholePart = "00";
  else if (refSeconds == 0) writeSeconds = false;
  else wholePart = "#0";

  if (writeSeconds) out += CommonNumbers::FormatPattern(secs, wholePart + decimalPart);
  if (decimals <= 0) CommonStrings::TrimTrailingZeros(out, true);
  return out;
}

// ---- shift state ------------------------------------------------------------------------------

bool IsCtrlDown(int shift) { return shift == 2 || shift == 3 || shift == 6 || shift == 7; }
bool IsAltDown(int shift) { return shift >= 4 && shift <= 7; }
bool ApplyShiftToggle(int shift, bool setting) {
  bool shiftDown = shift == 1 || shift == 3 || shift == 5 || shift == 7;
  return shiftDown ? !setting : setting;
}

// ---- window, grid and model helpers -----------------------------------------------------------

void MoveCursorToControl(ui::Control& control, bool centreX, bool centreY, double x, double y) {
  ui::Backend* b = ui::CurrentBackend();
  if (!b) return;
  ui::Point p{centreX ? control.width() / 2 : x, centreY ? control.height() / 2 : y};
  b->services().setPointerPosition(b->services().clientToScreen(control, p));
}

void SetGridRowCount(ui::FlexGrid& grid, int fixedRows) {
  int points = COMPDATA::GeneralPrefs.MaxDataPointsInTables;
  grid.setRows(points > 0 ? points + fixedRows : fixedRows + 50);
}

void EnsureGridRowHeightForCombo(ui::FlexGrid& grid, int row) {
  ui::Twips least = CommonControls::ComboPictureHeight() + 2 * ui::kTwipsPerPixel;
  int first = row < 0 ? 0 : row, last = row < 0 ? grid.rows() - 1 : row;
  for (int r = first; r <= last && r < grid.rows(); ++r)
    if (grid.rowHeight(r) < least) grid.setRowHeight(r, least);
}

std::int32_t GetNextGroupColor(std::int32_t colour, std::int32_t steps) {
  if (steps != 0) {
    if (colour < 0) return 68;
    std::int64_t next = static_cast<std::int64_t>(colour) + 16777215 / steps;
    return next >= 16777216 ? 0 : static_cast<std::int32_t>(next);
  }
  static const std::int32_t kSequence[] = {255, 65280, 65535, 16711680, 16711935, 16776960, 16777215};
  for (std::int32_t c : kSequence)
    if (c > colour) return c;
  return 0;
}

std::string GetYesNoText(bool flag) { return flag ? "Yes" : "No"; }

std::int16_t GetMarkedPosition(const std::string& code) {
  if (code.size() <= 2) return -1;
  std::size_t at = code.substr(0, 4).find('x');
  return at == std::string::npos ? -1 : static_cast<std::int16_t>(at);
}

void ReverseIntegers(std::vector<std::int16_t>& array, int n) {
  if (array.empty()) return;
  n = std::min(n, static_cast<int>(array.size()) - 1);
  for (int i = 1, j = n; i < j; ++i, --j) std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(j)]);
}

void CopyColumnsToClipboard(int columns, int n, const std::vector<std::string>& first,
                            const std::vector<std::string>& second,
                            const std::vector<std::string>& third,
                            const std::vector<std::string>& fourth) {
  auto element = [](const std::vector<std::string>& a, int i) {
    return i >= 0 && i < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(i)] : std::string();
  };
  std::string text;
  for (int i = 1; i <= n; ++i) {
    text += element(first, i);
    if (columns >= 2) text += "\t" + element(second, i);
    if (columns >= 3) text += "\t" + element(third, i);
    if (columns >= 4) text += "\t" + element(fourth, i);
    text += "\r\n";
  }
  if (ui::Backend* b = ui::CurrentBackend()) b->services().setClipboardText(text);
}

}  // namespace COMMON
