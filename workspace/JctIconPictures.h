#pragma once
// The pictures of the junction types: one vector drawing per type in each of the four quarter
// turns, drawn by the program itself and kept in the picture registry. The workspace draws its
// junction icons with them and the toolbox shows them on its junction tools.
#include <cstdint>
#include <string>

namespace WORKMOD {

// The side of the drawn icon pictures in twips (they are scaled to the icon size when drawn).
constexpr double kJctIconPictureSize = 480.0;
// The registry name of a type's picture at a rotation (quarter turns clockwise, taken modulo 4).
// A type code without a picture of its own gets the general picture.
std::string JctIconPictureName(std::int16_t jctType, std::int16_t rotation);
// Registers every picture once (later calls do nothing).
void RegisterJctIconPictures();
// The picture names of the toolbox's drawing tools: 0 selection, 1 pipe, 2 zoom select,
// 3 annotation, 4 the keyboard-shortcut button; pressed gives the pressed look.
std::string ToolPictureName(int tool, bool pressed);

}  // namespace WORKMOD
