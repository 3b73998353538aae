#pragma once
// The small pictures of the database windows: the tree icons of the database manager (engineering,
// cost and energy cost databases in the colour of their level, and the Kbase entry) and the
// material, size and type icons of the material editor, with the colours of their legends.
#include <cstdint>
#include <string>

#include "platform/ui/Values.h"

namespace DatabaseIcons {

// Colours of the three database levels as the legends show them.
ui::Color InternalColor();
ui::Color ExternalColor();
ui::Color LocalUserColor();
// The colour of a database level (1 internal, 2 local user, any other external).
ui::Color LevelColor(std::int16_t level);

// The registered picture of a connection or available database: category 1 engineering, 2 and 3
// cost, 4 Kbase, 5 energy cost; level 1 internal, 2 local user, any other external.
std::string DatabaseIcon(std::int16_t category, std::int16_t level);

// Picture `image` (1 to 10) of the material editor's image list: 1 to 3 materials, 4 to 6 sizes,
// 7 to 9 types, 10 the root; within each three, internal, external and local user.
std::string MaterialListIcon(int image);
// The material editor's icon of an item at `level` (0 material, 1 size, 2 type) defined by the
// database at position `dbPosition` (1 internal, 2 local user, any other external).
std::string MaterialLevelIcon(int level, std::int16_t dbPosition);

}  // namespace DatabaseIcons
