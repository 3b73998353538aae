#pragma once
// CLanguage: the output language of reports, output tables, warnings and graph texts.
//
// English is built in. A language file (FRENCH.DAT ... CHINESE.DAT, or a user language file)
// in the program folder holds word tables that translate short English texts, by group, and
// translated texts of the output parameter catalogues. A missing or damaged file leaves English
// in force after a warning.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace READMOD {
class KeywordFile;
}

class CLanguage;

// The output parameter catalogues, whose texts come from the language file as well: the model
// installs them (CLanguage::SetCatalogues). Without them only the word tables follow the language.
struct CLanguageCatalogues {
  // Puts the English texts back into every catalogue.
  std::function<void()> ResetToEnglish;
  // Whether the model uses the slurry texts: the "[Slurry Info]" word table and the
  // "[Slurry Output]" catalogue section are read only then.
  std::function<bool()> UsesSlurryTexts;
  // Reads the catalogue sections of the open file into the catalogues, translating with the
  // language's word tables; false when a section heading is missing, which is then named.
  std::function<bool(READMOD::KeywordFile& file, const CLanguage& language, bool slurry,
                     std::string& missingHeading)>
      LoadTranslations;
};

class CLanguage {
 public:
  static void SetCatalogues(CLanguageCatalogues catalogues);

  // Language codes.
  static constexpr std::int16_t kEnglish = 0;
  static constexpr std::int16_t kUserLanguage = 99;
  // Tool ids of the language menu: English, English + code for the six built-in languages,
  // and the user language.
  static constexpr int kToolEnglish = 1730;
  static constexpr int kToolUserLanguage = 1749;

  // Starts in English and puts the English texts into the catalogues.
  CLanguage();

  // 0 English, 1 French, 2 Spanish, 3 German, 4 Italian, 5 Japanese, 6 Chinese, 99 user file.
  // Writing it changes nothing else; UpdateLanguage applies it.
  std::int16_t OutputLanguage = kEnglish;
  // File name of the user language file in the program folder ("" when none is set).
  std::string UserFileName;

  // The translation of EngString in the word table of the group (0 to 16), or EngString
  // trimmed; then "xxxx", "yyyy", "zzzz" and "aaaa" are replaced by the non-empty replacement
  // texts, in that order.
  std::string GetLangString(int LangGroup, const std::string& EngString,
                            const std::string& XXReplace = std::string(),
                            const std::string& YYReplace = std::string(),
                            const std::string& ZZReplace = std::string(),
                            const std::string& AAReplace = std::string()) const;

  // Applies OutputLanguage: refreshes the language menu and reloads the tables.
  void UpdateLanguage();

  // The user language's name from its file's "[Language Info]" section, or "User".
  std::string GetUserLanguage() const;

  // The file of a language code in the program folder ("" for English or an unknown code).
  std::string LanguageFilePath(std::int16_t code) const;

 private:
  struct WordTable {
    std::vector<std::string> english{std::string()};      // 1-based
    std::vector<std::string> translation{std::string()};  // 1-based
    int count = 0;
  };
  static constexpr int kNumGroups = 17;  // groups 0 to 16; the slurry table follows them

  bool OpenLanguageFile(READMOD::KeywordFile& file, std::string& step);
  void LoadWordTable(READMOD::KeywordFile& file, const std::string& heading, WordTable& table);
  std::string TranslateWord(int group, const std::string& english) const;
  void LoadLanguageFile();
  void ClearTables();
  void ShowLoadWarning(const std::string& step) const;

  std::array<WordTable, kNumGroups + 1> tables_;
  std::string filePath_;
};
