#pragma once
// IOFILES: the program's own files: search paths, the control file and the settings file.
#include <string>

namespace READMOD {
class KeywordFile;
}

namespace IOFILES {

// Builds GLOBAL::SearchPaths (entries 0 to 15; entries 1 to 6, 9, 11 and 12 hold path objects
// with their control-file key, file name and default folder), then reads the control file
// "Control.vud" (in the user data folder, else in the program folder): "GeneralDebugFlag" of
// "[CONTROL FLAGS]" sets GLOBAL::DebugLevel, and each key of "[SEARCH PATHS]" gives its entry's
// folder list, from which the entry's current folder is chosen.
void SetupGlobalPaths();

// The "[Language Preferences]" step of reading the settings file: creates GLOBAL::Language (in
// English), then takes its output language from "Output Language" and the user language file
// from "User Language File" (trimmed; "" when the key is missing). The caller applies the
// language with CLanguage::UpdateLanguage.
void ReadLanguagePreferences(READMOD::KeywordFile& settingsFile);

// The lines of the "[Language Preferences]" section (without the heading), CR LF ended.
std::string WriteLanguagePreferences();

}  // namespace IOFILES
