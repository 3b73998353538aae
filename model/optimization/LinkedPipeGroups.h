#pragma once
// The link-basis pipes of the model: the pipes that other pipes are linked to.
#include <cstdint>
#include <vector>

namespace Optimization {

// Collects, when count is below 0 (not yet known), the index of every link-basis pipe into
// pipes (1-based, slot 0 unused), ordered by pipe number, and sets count (0 when there is
// none). A count of 0 or more means the list is already known: nothing changes.
void GetLinkedPipeGroups(std::int16_t& count, std::vector<std::int16_t>& pipes);

}  // namespace Optimization
