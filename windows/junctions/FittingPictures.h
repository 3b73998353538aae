#pragma once
// The pictures of fittings shown in the junction windows: the bends, the area change transitions,
// the tee and wye arrangements and the depth of a reservoir's pipe, drawn as vector shapes and
// kept in the picture registry.
#include <string>

namespace FittingPictures {

// Draws every fitting picture into the registry (once; later calls do nothing).
void Register();

// The picture of bend type 0 (smooth), 1 (standard elbow) or 2 (mitre) at 90 degrees or at
// another angle; empty for a user-specified bend or none.
std::string BendPictureName(int bendType, bool ninetyDegrees);

// The picture of a conical (kind 0) or abrupt transition (any other kind) in direction 1
// (expansion) or 2 (contraction); empty while the direction is not known.
std::string TransitionPictureName(int kind, int direction);

// The picture of tee or wye geometry 0 to 3 turned by a quarter-turn rotation 0 to 3; empty for
// a geometry or rotation outside those.
std::string TeeWyePictureName(int geometry, int rotation);

// The picture of a pipe joining a reservoir below its surface, with the depth marked.
std::string ReservoirDepthPictureName();

}  // namespace FittingPictures
