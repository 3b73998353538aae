#pragma once
// What the cost reports share: the unit of their figures, a figure in the chosen magnitude and
// decimals, and the column headers of the cost kinds.
#include <cstdint>
#include <string>

namespace SOLVMOD {

// The objective's display unit, U.S. Dollars when none is set.
std::string CostReportUnit();
// A figure divided by the output's magnitude ("Unit Style") with that many decimals.
std::string CostReportNumber(double value, std::int16_t decimals);
// The name of a cost kind as a column header, on two lines when headers wrap.
std::string CostReportKindHeader(std::int32_t kind);
// Two words of a header, on two lines when headers wrap.
std::string CostReportTwoWords(const char* first, const char* second);

}  // namespace SOLVMOD
