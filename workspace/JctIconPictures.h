#pragma once
// The pictures of the junction types, drawn by the program itself and kept in the picture
// registry under their icon numbers (Junction::GetJctIconKey): each type has a few drawings, each
// in ten colourings (the variants, ten to a row of the icon chooser), in the quarter turns the
// drawing needs, and each also in black and white for printing. The workspace, the visual report,
// the toolbox and the junction windows draw junction icons with them; the loader falls back to
// another rotation or variant where a type has no picture for the one asked.
#include <cstdint>
#include <string>

class CJctCommon;

namespace WORKMOD {

// The side of the drawn icon pictures in twips (they are scaled to the icon size when drawn).
constexpr double kJctIconPictureSize = 480.0;

// The number of icon variants of a type (numbered from 1 without gaps); 0 for a type code
// without pictures of its own.
std::int16_t JctIconVariantCount(std::int16_t jctType);
// Whether the program has a picture under the icon number (small set rotation digits 0 to 3,
// black-and-white set 4 to 7).
bool JctIconExists(std::int32_t key);
// The registry name of the picture under the icon number, drawn on first use; empty when the
// program has no such picture.
std::string JctIconPicture(std::int32_t key);

// The junction icon loader: the picture of a type's variant at a rotation from the icon source
// (0 the program's pictures, 1 the type's toolbox picture, 2 the shared pictures, which are the
// program's). A missing picture falls back: rotation 3 to 1, 2 and 1 to 0, then variant 1 at
// rotation 0, last the toolbox picture; variant and rotation become the ones used (the
// toolbox picture leaves them as they are).
std::string LoadJctIcon(std::int16_t iconSource, std::int16_t jctType, std::int16_t& variant, std::int16_t& rotation);
// The picture of a type's toolbox tool: its tool icon at its tool rotation
// (COMPDATA::JctIconSettings); a type without pictures gets the general component's.
std::string JctToolPicture(std::int16_t jctType);
// The picture a junction shows on the workspace and the visual report with the current icon
// source; blackAndWhite (printing) takes the black-and-white picture of its type, variant and
// rotation, else of the lower variants at that rotation, and the screen picture only when the
// type has none at all.
std::string JctIconPictureOf(const CJctCommon& jct, bool blackAndWhite = false);
// Makes the icon loader the workspace's: a turned icon follows the rotation actually drawn.
void InstallJctIconLoader();

// Registers the toolbox tools' pictures once (later calls do nothing); the junction pictures are
// drawn when first asked for.
void RegisterJctIconPictures();
// The picture names of the toolbox's drawing tools: 0 selection, 1 pipe, 2 zoom select,
// 3 annotation, 4 the keyboard-shortcut button; pressed gives the pressed look.
std::string ToolPictureName(int tool, bool pressed);

}  // namespace WORKMOD
