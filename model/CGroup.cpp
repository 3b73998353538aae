/*
 * Turns a group into one comma-separated record line and back. Both directions follow the same
 * field order, with a count before each run of pipes, junctions and sub-group names, so a change
 * to one needs the same change in the other. Sub-groups pass through as names, because their
 * numbers belong to the caller.
 */
#include "model/CGroup.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"

#include <unordered_set>

// A group "A" with pipes 3 and 7, junction 2, no sub-groups and no fluid gives "A,2,3,7,1,2,0,-1".
std::string CGroup::BuildData(const std::vector<std::string>& subGroupNames) const {
  std::string line = CommonStrings::EncodeCommas(GroupName, "\x15", true);
  line += "," + std::to_string(NumPipes());
  for (std::int16_t i = 1; i <= NumPipes(); ++i) line += "," + std::to_string(PipeTag(i));
  line += "," + std::to_string(NumJcts());
  for (std::int16_t i = 1; i <= NumJcts(); ++i) line += "," + std::to_string(JctTag(i));
  line += "," + std::to_string(subGroupNames.size());
  for (const std::string& name : subGroupNames) line += "," + CommonStrings::EncodeCommas(name, "\x15", true);
  if (FluidType <= 0) return line + ",-1";
  return line + "," + std::to_string(FluidType) + "," + FluidName + "," + CommonNumbers::FileNumberText(Pressure) +
         "," + PressureUnits + "," + CommonNumbers::FileNumberText(Temperature) + "," + TemperatureUnits;
}

// Members are added to those already in the group, so pass a new one. On false the group keeps
// what was read up to the damage.
bool CGroup::ParseData(const std::string& line, std::vector<std::string>& subGroupNames) {
  subGroupNames.clear();
  std::int32_t position = 1;
  int status = 0;
  std::string text;
  READMOD::ReadNextTextField(line, position, 0, text, status, true);
  GroupName = CommonStrings::DecodeCommas(text, true);
  // A count is trusted no further than the fields the line holds.
  const auto count = [&](std::int16_t& n) {
    READMOD::ReadNextIntegerField(line, position, 0, n, status);
    // Fields take up characters, so a count above the line's length cannot be true: 5000 in a line
    // of 80 characters is refused before its loop starts.
    return status == 0 && n >= 0 && static_cast<std::size_t>(n) <= line.size();
  };
  std::int16_t n = 0;
  if (!count(n)) return false;
  for (std::int16_t i = 1; i <= n; ++i) {
    std::int16_t number = 0;
    READMOD::ReadNextIntegerField(line, position, 0, number, status);
    if (status != 0) return false;
    AddPipe(number);
  }
  if (!count(n)) return false;
  for (std::int16_t i = 1; i <= n; ++i) {
    std::int16_t number = 0;
    READMOD::ReadNextIntegerField(line, position, 0, number, status);
    if (status != 0) return false;
    AddJct(number);
  }
  if (!count(n)) return false;
  std::unordered_set<std::string> named;
  for (std::int16_t i = 1; i <= n; ++i) {
    READMOD::ReadNextTextField(line, position, 0, text, status, true);
    if (status != 0 && status != -1) return false;
    text = CommonStrings::DecodeCommas(text, true);
    // A repeated name is dropped and the first order kept: A, B, A gives A, B.
    if (named.insert(text).second) subGroupNames.push_back(text);
  }
  std::int16_t type = 0;
  READMOD::ReadNextIntegerField(line, position, 0, type, status);
  // A fluid type that cannot be read counts as no fluid, not as damage.
  if (status != 0 || type <= 0) {
    FluidType = -1;
    return true;
  }
  FluidType = type;
  READMOD::ReadNextTextField(line, position, 0, FluidName, status, true);
  READMOD::ReadNextSingleField(line, position, 0, Pressure, status);
  READMOD::ReadNextTextField(line, position, 0, PressureUnits, status, true);
  READMOD::ReadNextSingleField(line, position, 0, Temperature, status);
  READMOD::ReadNextTextField(line, position, 0, TemperatureUnits, status, true);
  return true;
}
