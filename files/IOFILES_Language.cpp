#include <memory>

#include "common/CLanguage.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"

namespace IOFILES {

void ReadLanguagePreferences(READMOD::KeywordFile& settingsFile) {
  GLOBAL::Language = std::make_unique<CLanguage>();
  if (READMOD::LoadSection(settingsFile, "[Language Preferences]") == 0) return;
  int position = 0;
  std::string value;
  std::string message;
  READMOD::GetSectionValue("Output Language", position, value, message);
  if (position > 0) {
    std::int16_t code = CommonNumbers::ParseIntegerValue(value);
    GLOBAL::Language->OutputLanguage = code > 6 ? CLanguage::kUserLanguage : code;
  }
  position = 0;
  value.clear();
  READMOD::GetSectionValue("User Language File", position, value, message);
  GLOBAL::Language->UserFileName = position > 0 ? CommonStrings::TrimBlanks(value) : std::string();
}

std::string WriteLanguagePreferences() {
  std::int16_t code = GLOBAL::Language ? GLOBAL::Language->OutputLanguage : CLanguage::kEnglish;
  std::string file = GLOBAL::Language ? GLOBAL::Language->UserFileName : std::string();
  return "Output Language= " + std::to_string(code) + "\r\nUser Language File = " + file + "\r\n";
}

}  // namespace IOFILES
