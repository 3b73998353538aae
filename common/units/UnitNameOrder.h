#pragma once
// The order of the units of a family: names compared after conversion to upper case, byte by
// byte.
#include <string>

namespace Units {

// Below zero when a sorts before b, zero when they sort together, above zero after.
int CompareUnitNames(const std::string& a, const std::string& b);

}  // namespace Units
