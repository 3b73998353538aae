#pragma once
// Library-component sections of the junction types.
#include <cstdint>
#include <string>

namespace JctTypes {

// True for the junction type codes the program offers (1 to 21 and 27).
bool IsJctTypeAvailable(std::int16_t typeCode);
// The heading of the type's library-component section ("[Branch List]" ... "[Three Way Valve
// List]"); "None" for volume balances (19), "" for a code that is no junction type.
std::string GetCustomHeader(std::int16_t typeCode);
// The junction type codes in ascending order: 1 to 21, then 27.
const std::int16_t* AllTypeCodes(std::size_t& count);

}  // namespace JctTypes
