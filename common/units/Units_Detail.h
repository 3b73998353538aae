#pragma once
// Helpers shared by the Units_*.cpp files; not part of the module's interface.
#include <string>
#include <string_view>

class CUnitFamily;

namespace Units::detail {

bool EqualsNoCase(std::string_view a, std::string_view b);
std::string Trim(std::string_view text);
// The text without its leading and trailing blanks, as a view of it.
std::string_view TrimView(std::string_view text);
// Beep, then the warning that a conversion routine was handed a unit it does not know.
void WarnUnknownUnits(std::string_view routineWord, std::string_view unitName);
// The family at an index, or nullptr outside 0 to 39 or before the table is built.
CUnitFamily* FamilyAt(int family);

}  // namespace Units::detail
