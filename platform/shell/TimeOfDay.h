#pragma once
// The local time of day, as the program's timer reads it.

namespace TimeOfDay {

// Seconds since local midnight, with the fraction of the second. The local time's offset from
// universal time is read from the time zone once a minute at most: the conversion to local time
// costs far more than the clock, and the solvers read the timer at every iteration.
double SecondsSinceMidnight();

}  // namespace TimeOfDay
