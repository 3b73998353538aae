#pragma once
// RefreshJctPressureCurve of a junction at hand, for the passes over the junctions that hold it
// already (the list entry at jctIndex is jct): the junction is not looked up again by its index.
#include <cstdint>

class CJctCommon;

namespace SOLVMOD {

bool RefreshJctPressureCurve(std::int16_t jctIndex, const CJctCommon& jct);

}  // namespace SOLVMOD
