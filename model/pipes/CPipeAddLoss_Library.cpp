// The fittings list's view of the fittings and losses library. Items are found by identifier;
// an identifier the library lacks stays in the list with index 0 and K 0.
#include "model/pipes/CPipeAddLoss.h"

std::int32_t CPipeAddLoss::LibraryIndexOfID(std::int32_t /*id*/) { return 0; }

bool CPipeAddLoss::LibraryItemIsDynamic(std::int32_t /*lossIndex*/) { return false; }

float CPipeAddLoss::LibraryItemK(std::int32_t /*lossIndex*/, double /*diameterFeet*/,
                                 double /*flow*/) {
  return 0.0f;
}
