/*
 * Translates short English texts with word tables read from a language file, and keeps the
 * language menu in step with the language in force. UpdateLanguage first settles on a usable code,
 * then LoadLanguageFile empties the tables and refills them section by section; GetLangString
 * later searches these tables in memory. A file that cannot be opened, or a failed catalogue load,
 * puts OutputLanguage back to English, so the code must be read again after a load. The catalogue
 * callbacks are shared by all CLanguage objects, while the tables belong to each object.
 */
#include "common/CLanguage.h"

#include <filesystem>
#include <utility>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonStrings.h"
#include "common/PRIMARY.h"
#include "common/READMOD_KeywordFile.h"
#include "common/WORKMOD_Common.h"

namespace {


// Word-table sections in the order they are read, with the group each serves.
const std::pair<const char*, int> kWordSections[] = {
    {"[Constraints]", 0},         {"[Cost Info]", 1},       {"[General]", 2},
    {"[Graph Info]", 3},          {"[HEX Info]", 4},        {"[Junction Status]", 6},
    {"[Junction Type]", 7},       {"[Optimization]", 8},    {"[Overall Values]", 9},
    {"[Pipe Specs]", 10},         {"[Pump Info]", 11},      {"[Solution Info]", 12},
    {"[Special Valve Info]", 13}, {"[System Checks]", 14},  {"[System Properties]", 15},
    {"[Valve Info]", 16},         {"[Reservoir Info]", 5},
};

CLanguageCatalogues& Catalogues() {
  static CLanguageCatalogues catalogues;
  return catalogues;
}

// The callback is tested because calling an empty std::function throws, and a CLanguage may be
// constructed before SetCatalogues has run.
void ResetAllCatalogues() {
  if (Catalogues().ResetToEnglish) Catalogues().ResetToEnglish();
}

// Indexed by language code, so the order must follow the codes: 3 gives GERMAN.DAT.
const char* const kLanguageFiles[] = {"",           "FRENCH.DAT",   "SPANISH.DAT", "GERMAN.DAT",
                                      "ITALIAN.DAT", "JAPANESE.DAT", "CHINESE.DAT"};

}  // namespace

CLanguage::CLanguage() { LoadLanguageFile(); }

// Replaces the whole set of callbacks but calls none of them; they take effect at the next load.
void CLanguage::SetCatalogues(CLanguageCatalogues catalogues) { Catalogues() = std::move(catalogues); }

std::string CLanguage::LanguageFilePath(std::int16_t code) const {
  std::string name;
  if (code >= 1 && code <= 6) {
    name = kLanguageFiles[code];
  } else if (code == kUserLanguage) {
    name = CommonStrings::TrimBlanks(UserFileName);
  }
  // Without this test a blank name would be joined to the folder and give a path that names no
  // file.
  if (name.empty()) return std::string();
  return AppFolders::JoinPath(AppFolders::ProgramFolder(), name);
}

std::string CLanguage::GetLangString(int LangGroup, const std::string& EngString,
                                     const std::string& XXReplace, const std::string& YYReplace,
                                     const std::string& ZZReplace,
                                     const std::string& AAReplace) const {
  // The code is read at each call but the tables change only on a load: setting 0 stops
  // translation at once, while going from 1 to 2 still finds the French words until UpdateLanguage
  // runs.
  std::string text = OutputLanguage <= kEnglish ? CommonStrings::TrimBlanks(EngString)
                                                : TranslateWord(LangGroup, EngString);
  const std::pair<const char*, const std::string*> replacements[] = {
      {"xxxx", &XXReplace}, {"yyyy", &YYReplace}, {"zzzz", &ZZReplace}, {"aaaa", &AAReplace}};
  // Each pass works on the result of the one before, so a "yyyy" inside the xxxx text is replaced
  // too. With "3" and "8", "xxxx of yyyy" becomes "3 of 8"; an empty replacement leaves its
  // placeholder standing.
  for (const auto& [placeholder, with] : replacements) {
    if (!with->empty()) text = CommonStrings::ReplaceAll(text, placeholder, *with, false);
  }
  return text;
}

// Searches from entry 1 with an exact comparison, so the first of two equal English texts wins. A
// text that is not found comes back in English, not as an error.
std::string CLanguage::TranslateWord(int group, const std::string& english) const {
  if (group < 0 || group >= kNumGroups) return CommonStrings::TrimBlanks(english);
  const WordTable& table = tables_[static_cast<size_t>(group)];
  for (int i = 1; i <= table.count; ++i) {
    if (table.english[static_cast<size_t>(i)] == english) return table.translation[static_cast<size_t>(i)];
  }
  return CommonStrings::TrimBlanks(english);
}

void CLanguage::ClearTables() {
  for (auto& table : tables_) table = WordTable();
}

void CLanguage::ShowLoadWarning(const std::string& step) const {
  COMMON::Beep();
  COMMON::ShowMessage("The following error occurred reading the file '" + filePath_ + "'\n" + step +
                          "\nEnglish will be used.",
                      COMMON::kMsgExclamation);
}

// On failure the warning has been shown and English set before the return, so the caller has only
// the catalogues to restore. English itself returns false without a warning.
bool CLanguage::OpenLanguageFile(READMOD::KeywordFile& file, std::string& step) {
  step = "Opening user language file";
  if (OutputLanguage <= kEnglish) return false;
  filePath_ = LanguageFilePath(OutputLanguage);
  if (CommonFiles::FileExists(filePath_) && file.Open(filePath_)) {
    step.clear();
    return true;
  }
  ShowLoadWarning(step);
  OutputLanguage = kEnglish;
  return false;
}

void CLanguage::LoadWordTable(READMOD::KeywordFile& file, const std::string& heading,
                              WordTable& table) {
  table = WordTable();
  int count = READMOD::LoadSection(file, heading);
  // A missing section costs only its own group, whose texts stay English; the load goes on with
  // the next heading.
  if (count == 0) {
    ShowLoadWarning("Can't find " + heading + " language file heading");
    return;
  }
  int status = 0;
  READMOD::FindSectionHeading(file, heading, status);
  if (status != 0) return;
  // One slot more than count, because entries run from 1 and slot 0 stays blank.
  table.english.assign(static_cast<size_t>(count) + 1, std::string());
  table.translation.assign(static_cast<size_t>(count) + 1, std::string());
  table.count = count;
  // The section's lines follow the heading directly: a blank line among them takes the place
  // of an entry, and the last entries are then not read.
  for (int i = 1; i <= count; ++i) {
    std::string line;
    if (!file.ReadLine(line)) break;
    // Only the first "=" splits: "Pipe = Tuyau" gives "Pipe" and "Tuyau", and "A=B=C" gives "A"
    // and "B=C". A line without "=", or starting with it, leaves its slot blank but still uses up
    // one of the count.
    size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    table.english[static_cast<size_t>(i)] = CommonStrings::TrimBlanks(line.substr(0, eq));
    table.translation[static_cast<size_t>(i)] = CommonStrings::TrimBlanks(line.substr(eq + 1));
  }
}

void CLanguage::LoadLanguageFile() {
  ClearTables();
  if (OutputLanguage <= kEnglish) {
    ResetAllCatalogues();
    return;
  }
  READMOD::KeywordFile file;
  std::string step;
  if (!OpenLanguageFile(file, step)) {
    // English is now in force: its texts go back into the catalogues as well.
    ResetAllCatalogues();
    return;
  }
  for (const auto& [heading, group] : kWordSections) {
    LoadWordTable(file, heading, tables_[static_cast<size_t>(group)]);
  }
  const CLanguageCatalogues& catalogues = Catalogues();
  bool slurry = catalogues.UsesSlurryTexts && catalogues.UsesSlurryTexts();
  // The slurry words go in the extra last slot, index 17; otherwise that table stays empty from
  // ClearTables.
  if (slurry) LoadWordTable(file, "[Slurry Info]", tables_[kNumGroups]);

  std::string heading;
  // Runs after the word tables are filled, because the callback translates through this object.
  // With no callback installed the load counts as successful.
  if (catalogues.LoadTranslations && !catalogues.LoadTranslations(file, *this, slurry, heading)) {
    ShowLoadWarning("Can't find " + heading + " language file heading");
    // English is in force after a failed load; catalogue entries translated before the missing
    // section keep their texts until the tables are next loaded.
    OutputLanguage = kEnglish;
    ClearTables();
    file.Close();
    return;
  }
  file.Close();
}

void CLanguage::UpdateLanguage() {
  PRIMARY::SetToolEnabled(kToolEnglish, true);
  PRIMARY::SetToolCheck(kToolEnglish, false);
  for (std::int16_t code = 1; code <= 6; ++code) {
    PRIMARY::SetToolEnabled(kToolEnglish + code, CommonFiles::FileExists(LanguageFilePath(code)));
    PRIMARY::SetToolCheck(kToolEnglish + code, false);
  }
  PRIMARY::SetToolEnabled(kToolUserLanguage, false);
  PRIMARY::SetToolCheck(kToolUserLanguage, false);
  if (!CommonStrings::TrimBlanks(UserFileName).empty()) {
    if (CommonFiles::FileExists(LanguageFilePath(kUserLanguage))) {
      PRIMARY::SetToolEnabled(kToolUserLanguage, true);
      PRIMARY::SetToolCaption(kToolUserLanguage, GetUserLanguage());
    } else {
      OutputLanguage = kEnglish;
    }
  } else if (OutputLanguage == kUserLanguage) {
    OutputLanguage = kEnglish;
  }
  // A code without a language of its own is English.
  if (!(OutputLanguage >= kEnglish && OutputLanguage <= 6) && OutputLanguage != kUserLanguage) {
    OutputLanguage = kEnglish;
  }
  // Codes 0 to 6 map to consecutive ids, so 3 gives 1733; 99 would give 1829 and therefore needs
  // its own id, 1749.
  auto toolOf = [](std::int16_t code) {
    return code == kUserLanguage ? kToolUserLanguage : kToolEnglish + code;
  };
  PRIMARY::SetToolCheck(toolOf(OutputLanguage), true);
  // Remembered because the load may fall back to English; the tick set above must then move to the
  // English tool.
  std::int16_t chosen = OutputLanguage;
  LoadLanguageFile();
  if (OutputLanguage != chosen) {
    PRIMARY::SetToolCheck(toolOf(chosen), false);
    PRIMARY::SetToolCheck(kToolEnglish, true);
  }
}

std::string CLanguage::GetUserLanguage() const {
  std::string path = LanguageFilePath(kUserLanguage);
  READMOD::KeywordFile file;
  if (!CommonFiles::FileExists(path) || !file.Open(path)) return "User";
  // The section must be loaded before GetSectionValue, which is not given the file. A position
  // still 0 afterwards means the key was not found.
  if (READMOD::LoadSection(file, "[Language Info]") == 0) return "User";
  int position = 0;
  std::string value;
  std::string message;
  READMOD::GetSectionValue("Language", position, value, message);
  if (position == 0) return "User";
  std::string name = CommonStrings::StripQuotes(value);
  return name.empty() ? "User" : name;
}
