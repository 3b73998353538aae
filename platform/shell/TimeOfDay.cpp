#include "platform/shell/TimeOfDay.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace TimeOfDay {

double SecondsSinceMidnight() {
  using namespace std::chrono;
  // The offset read last and the minute it holds for (the offset changes on the minute at most).
  thread_local std::time_t minute = -1;
  thread_local long offset = 0;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  if (t / 60 != minute) {
    std::tm parts{};
    localtime_r(&t, &parts);
    offset = static_cast<long>(parts.tm_hour) * 3600 + parts.tm_min * 60 + parts.tm_sec - static_cast<long>(t % 86400);
    minute = t / 60;
  }
  double fraction = duration<double>(now.time_since_epoch()).count();
  fraction -= std::floor(fraction);
  long seconds = static_cast<long>(t % 86400) + offset;
  seconds %= 86400;
  if (seconds < 0) seconds += 86400;
  return static_cast<double>(seconds) + fraction;
}

}  // namespace TimeOfDay
