#pragma once
// The results that goal seek and control may aim at, per object kind (0 pipes, -1 group sums,
// a junction type code for junctions; a group maximum or minimum uses its members' kind): their
// display names, unit families, whether the user picks an inlet or outlet, and the output
// parameter the goal reads.
#include <cstdint>
#include <string>

namespace Optimization {

// The name of goal parameter `parameter` (from 0); empty for a pair that has none.
std::string GetGoalParameterName(std::int16_t kind, std::int16_t parameter);
// The unit family of the goal's value (a differential goal may measure a difference: pressure
// and temperature differences have families of their own); -1 for none.
std::int16_t GetGoalParameterUnitType(std::int16_t kind, std::int16_t parameter, bool differential);
// True when the user chooses "Inlet" or "Outlet" for the goal's object.
bool GoalParameterHasLocation(std::int16_t kind, std::int16_t parameter);
// The result the goal reads: above 0 an output parameter of the pipe table (kind 0) or of the
// common junction table; -n parameter n of the junction type's own table (pumps, valves, heat
// exchangers). Location 1 picks the inlet value where there are two. 0 for a pair that has none.
std::int16_t GetGoalOutputParameterID(std::int16_t kind, std::int16_t parameter, std::int16_t location);
// The result each member of a group sum contributes: a pipe's, or a junction's; 0 for none.
std::int16_t GetGroupSumOutputParameterID(std::int16_t parameter, bool pipeMember);
// The highest goal parameter number the goal window offers for an object kind; -1 for none.
std::int16_t GetNumGoalParameters(std::int16_t kind);
// The first goal parameter (from 0 to the kind's highest) of exactly that name; -1 when none.
std::int16_t GetGoalParameterIndex(std::int16_t kind, const std::string& name);

}  // namespace Optimization
