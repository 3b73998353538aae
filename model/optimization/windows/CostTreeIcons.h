#pragma once
// The small pictures of the cost database window's trees besides the material, size and type
// icons of the database windows: the roots of pipe, junction and fitting costs, a junction type, a
// component, a pump speed, a fitting category, a fitting and a cost item.
#include <string>

namespace CostTreeIcons {

enum class Icon { PipeRoot, JunctionRoot, FittingRoot, JunctionType, Component, Speed, Category, Fitting, CostItem };

// The registered picture's name (drawn the first time it is asked for).
std::string Name(Icon icon);

}  // namespace CostTreeIcons
