/*
 * Reads a time text from its largest unit down, cutting off years and days before the clock part
 * is split at its colons. The parts are summed in seconds as doubles, then scaled to the wanted
 * unit and narrowed to float once.
 */
#include "common/OUTPUT_Time.h"

#include <cmath>

#include "common/CommonNumbers.h"
#include "common/units/Units.h"

namespace OUTPUT {

float ParseTimeText(std::int16_t formatCode, const std::string& timeText, const std::string& timeUnits) {
  std::string rest = timeText;
  double years = 0.0;
  double days = 0.0;
  if (formatCode == 3) {
    const std::size_t y = rest.find('y');
    if (y != std::string::npos) {
      years = std::nearbyint(CommonNumbers::ParseSingleValue(rest.substr(0, y)));
      rest = rest.substr(y + 1);
    }
  }
  if (formatCode == 2 || formatCode == 3) {
    const std::size_t dpos = rest.find('d');
    if (dpos != std::string::npos) {
      days = std::nearbyint(CommonNumbers::ParseSingleValue(rest.substr(0, dpos)));
      rest = rest.substr(dpos + 1);
    }
  }
  double seconds = 0.0;
  double minutes = 0.0;
  double hours = 0.0;
  // Split from the right, so the last part is the seconds: "5:30" is 5 minutes 30 seconds, and
  // hours need a second colon.
  std::size_t colon = rest.rfind(':');
  if (colon == std::string::npos) {
    seconds = CommonNumbers::ParseSingleValue(rest);
  } else {
    seconds = CommonNumbers::ParseSingleValue(rest.substr(colon + 1));
    rest = rest.substr(0, colon);
    colon = rest.rfind(':');
    if (colon == std::string::npos) {
      minutes = std::nearbyint(CommonNumbers::ParseSingleValue(rest));
    } else {
      minutes = std::nearbyint(CommonNumbers::ParseSingleValue(rest.substr(colon + 1)));
      hours = std::nearbyint(CommonNumbers::ParseSingleValue(rest.substr(0, colon)));
    }
  }
  // A year counts as 365 days. With code 2, "1d2:30:00" gives 86400 + 7200 + 1800 = 95400 seconds.
  const double total = seconds + 60.0 * minutes + 3600.0 * hours + 86400.0 * days + 31536000.0 * years;
  return static_cast<float>(total * Units::SecondsToTimeFactor(timeUnits));
}

}  // namespace OUTPUT
