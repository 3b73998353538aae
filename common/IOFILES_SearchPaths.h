#pragma once
// IOFILES: the program's search paths and its control file.

namespace IOFILES {

// Builds GLOBAL::SearchPaths (entries 0 to 15; entries 1 to 6, 9, 11 and 12 hold path objects
// with their control-file key, file name and default folder), then reads the control file
// "Control.vud" (in the user data folder, else in the program folder): "GeneralDebugFlag" of
// "[CONTROL FLAGS]" sets GLOBAL::DebugLevel, and each key of "[SEARCH PATHS]" gives its entry's
// folder list, from which the entry's current folder is chosen.
void SetupGlobalPaths();

}  // namespace IOFILES
