#pragma once
// IOFILES: the settings file and other program files.
#include <string>

namespace READMOD {
class KeywordFile;
}

namespace IOFILES {

// The "[Language Preferences]" step of reading the settings file: creates GLOBAL::Language (in
// English), then takes its output language from "Output Language" and the user language file
// from "User Language File" (trimmed; "" when the key is missing). The caller applies the
// language with CLanguage::UpdateLanguage.
void ReadLanguagePreferences(READMOD::KeywordFile& settingsFile);

// The lines of the "[Language Preferences]" section (without the heading), CR LF ended.
std::string WriteLanguagePreferences();

}  // namespace IOFILES
