/*
 * Sets up the output language from its settings section at start and turns it back into text for
 * saving. Reading creates the shared GLOBAL::Language object and fills it from the two keys; when
 * the language key is absent, the writer's text for that fresh object goes straight back into the
 * file.
 */
#include <memory>

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"

namespace IOFILES {

// On the path where "Output Language" is missing, settingsFile is closed here and not reopened, so
// a caller must not go on reading from it.
void ReadLanguagePreferences(READMOD::KeywordFile& settingsFile) {
  GLOBAL::Language = std::make_unique<CLanguage>();
  CLanguage& language = *GLOBAL::Language;
  // Without the section the built-in language stays, silently.
  if (READMOD::LoadSection(settingsFile, "[Language Preferences]") == 0) return;
  int position = 0;
  std::string value;
  std::string message;
  READMOD::GetSectionValue("Output Language", position, value, message);
  if (position <= 0) {
    // The section is written anew with the language in use.
    settingsFile.Close();
    std::string errorText;
    RewriteIniSection("[Language Preferences]", WriteLanguagePreferences(), errorText, false);
    return;
  }
  std::string detail;
  const std::string code = CommonStrings::TrimBlanks(value);
  // The number is parsed before the test below because ParseErrorPending reports on that parse;
  // text that is not numeric skips it and gives 0.
  const std::int16_t number = CommonNumbers::IsNumericRegional(code) ? CommonNumbers::ParseIntegerValue(code) : 0;
  if (code.empty() || !CommonNumbers::IsNumericRegional(code) || CommonNumbers::ParseErrorPending()) {
    detail = "Output Language= " + code;
  } else {
    language.OutputLanguage = number;
    position = 0;
    value.clear();
    READMOD::GetSectionValue("User Language File", position, value, message);
    if (position > 0) {
      language.UserFileName = CommonStrings::TrimBlanks(value);
    } else {
      language.UserFileName.clear();
      // A user language cannot be used without its file.
      if (language.OutputLanguage == CLanguage::kUserLanguage) detail = "Can't find variable name User Language File";
    }
  }
  if (detail.empty()) return;
  COMMON::Beep();
  COMMON::ShowMessage("Error reading " + GLOBAL::SettingsFilePath + " language preferences. " + GLOBAL::ProductName +
                          " default language preferences were used.\r\n" + detail,
                      COMMON::kMsgExclamation);
  // Both kinds of error end here, after the message, so a bad code or a user language without its
  // file leaves English in force.
  language.OutputLanguage = CLanguage::kEnglish;
}

// Without a language object this gives English and an empty file name. With language 3 and file
// a.txt the lines are "Output Language= 3" and "User Language File = a.txt".
std::string WriteLanguagePreferences() {
  std::int16_t code = GLOBAL::Language ? GLOBAL::Language->OutputLanguage : CLanguage::kEnglish;
  std::string file = GLOBAL::Language ? GLOBAL::Language->UserFileName : std::string();
  return "Output Language= " + std::to_string(code) + "\r\nUser Language File = " + file + "\r\n";
}

}  // namespace IOFILES
