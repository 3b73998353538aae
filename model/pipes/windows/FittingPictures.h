#pragma once
// The pictures of the fittings window: one small drawing per kind of item in each category (bends,
// valves, check valves, orifices, entrances and exits, other components) and per kind of area
// change, and the literature reference a double click on a picture shows.
#include <cstdint>
#include <string>

namespace FittingPictures {

// Categories as the fittings window numbers its tabs.
enum Category { kBends = 1, kValves = 2, kCheckValves = 3, kOrifices = 4, kEntrances = 5, kOthers = 6 };

// The picture number (from 1) of an item of a category by its ID; 0 for a category without
// pictures. The third digit of the ID chooses among bends (1 to 3) and the valves, check valves,
// orifices and entrances (1 to 10), an ID of fewer than three digits taking the first; other
// components go by ID range (1 to 8).
int PictureNumber(int category, std::int32_t id);
// The registered name of picture `number` of a category (drawn on first use); "" when none.
std::string PictureName(int category, int number);
// The picture of an area change kind: 1 contraction to a smaller area, 2 expansion to the pipe
// area, 3 contraction to the pipe area, 4 expansion to a larger area.
std::string AreaChangePictureName(int kind);

// The reference text of an item's source (1 Crane, 2 Idelchik, 3 Miller, 0 the user's own data)
// with its page or reference; "" for any other source.
std::string ReferenceText(std::int32_t source, const std::string& reference);

}  // namespace FittingPictures
