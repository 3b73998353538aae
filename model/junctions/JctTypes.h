#pragma once
// The junction type codes: names, library-component sections and the fixed settings every type
// object carries (largest pipe count, record layout version, which data families it has).
#include <cstddef>
#include <cstdint>
#include <string>

class CJctType;

namespace JctTypes {

// The pump's type code.
inline constexpr std::int16_t kPumpType = 17;

// True for the junction type codes the program offers (1 to 21 and 27).
bool IsJctTypeAvailable(std::int16_t typeCode);
// The heading of the type's library-component section ("[Branch List]" ... "[Three Way Valve
// List]"); "None" for volume balances (19), "" for a code that is no junction type.
std::string GetCustomHeader(std::int16_t typeCode);
// The junction type codes in ascending order: 1 to 21, then 27.
const std::int16_t* AllTypeCodes(std::size_t& count);

// The fixed settings of one junction type, as its type object holds them after
// InitializeJctType.
struct Descriptor {
  std::int16_t code = 0;
  std::int16_t maxNumPipes = 0;
  std::int16_t verNum = 0;         // layout version of the type part of the record
  bool pipeValues = false;
  bool restrictedArea = false;
  bool costData = false;
  bool constraints = false;
  bool specialCondition = false;
  bool events = false;
  bool transientData = false;
  bool directional = false;
  std::int16_t initialSpecialCondition = -1;   // 0 none, -1 not applicable
  std::int16_t initialTransientCondition = -1;
  std::int16_t initialOptimizeFlag = 0;        // -1: takes no part in optimization
};

// The settings of a type code; null for a code that is no junction type.
const Descriptor* Find(std::int16_t typeCode);
// The display name of a type code, also the default junction name ("" for any other code).
std::string DisplayName(std::int16_t typeCode);
// Sets the descriptor fields of a type object (name, version, the Jct... flags, the initial
// optimization level, transient condition and cost item) to those of its type code.
void ApplyDescriptor(CJctType& type, std::int16_t typeCode);

}  // namespace JctTypes
