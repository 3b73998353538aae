#pragma once
// Lookups in a valve's open-percentage table (X opening in percent, Y columns Cv and flow area):
// the opening or the area at which the table gives a Cv.
#include <cstdint>

class CRawDataSet;

namespace ValveOpenPct {

// valueColumn 0 returns the opening (X), otherwise that Y column. The not-applicable special
// value when there is no answer (fewer than two valid points, an undefined Cv, no segment).
float LookupFromCv(const CRawDataSet* table, float localCv, std::int16_t cvColumn, std::int16_t valueColumn);

}  // namespace ValveOpenPct
