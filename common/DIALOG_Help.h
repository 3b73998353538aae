#pragma once
// DIALOG: the program's help.
#include <cstdint>

namespace DIALOG {

// Opens the program's help at a context id (0 or less: the help's first page).
void ShowHelpContext(std::int32_t contextId);

}  // namespace DIALOG
