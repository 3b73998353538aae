#pragma once
// DIALOG: writers of the preference sections that model files, the settings file and
// preference files share.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace DIALOG {

// The lines of "[PARAMETER PREFERENCES]" (without the heading) from COMPDATA::InputPrefs, CR LF
// ended: integers in print form, reals with a point whatever the region, texts as they are.
void WriteParameterPreferences(std::ostream& file);

// The unit preference block (without the heading): the custom-unit lines, "Unit System= ",
// "Preferred Units= " with the 40 preferred units, then the units-used lines.
void WriteUnitPreferences(std::ostream& file);

// A whole number as list output prints it: a blank (or the minus sign) before the digits and
// one blank after them.
std::string PrintFormInteger(std::int32_t value);

}  // namespace DIALOG

// ---- help ----
namespace DIALOG {

// Opens the program's help at a context id (0 or less: the help's first page).
void ShowHelpContext(std::int32_t contextId);

}  // namespace DIALOG
