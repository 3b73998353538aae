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
#include "model/COMPDATA.h"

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

struct OutputSection {
  const char* heading;
  std::vector<std::vector<COutputParam>*> catalogues;
};

std::vector<OutputSection> OutputSections() {
  return {
      {"[Junction Output]", {&COMPDATA::JctOutputParams, &COMPDATA::JctTransientParams}},
      {"[Pump Summary]", {&COMPDATA::PumpSummaryParams}},
      {"[HEX Summary]", {&COMPDATA::HeatExchangerSummaryParams}},
      {"[Valve Summary]", {&COMPDATA::ValveSummaryParams}},
      {"[Reservoir Summary]", {&COMPDATA::ReservoirSummaryParams}},
      {"[Pipe Optimization]", {&COMPDATA::OptPipeOutputParams}},
      {"[Cost Report]", {&COMPDATA::CostReportParams}},
      {"[HT Output]", {&COMPDATA::PipeHeatTransferParams}},
      {"[Pipe Output]", {&COMPDATA::PipeOutputParams}},
      {"[Slurry Output]", {&COMPDATA::SlurryParams}},
  };
}

void ResetCatalogue(std::vector<COutputParam>& catalogue) {
  for (size_t i = 1; i < catalogue.size(); ++i) catalogue[i].ResetToEnglish();
}

void ResetAllCatalogues() {
  for (const auto& section : OutputSections()) {
    for (auto* catalogue : section.catalogues) ResetCatalogue(*catalogue);
  }
}

// Splits a catalogue line's value into its four texts; false unless all four are there and
// none is empty.
bool SplitFourTexts(const std::string& value, std::array<std::string, 4>& texts) {
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    size_t comma = value.find(',', start);
    if (comma == std::string::npos && i < 3) return false;
    texts[static_cast<size_t>(i)] = CommonStrings::TrimBlanks(
        value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (texts[static_cast<size_t>(i)].empty()) return false;
    start = comma == std::string::npos ? value.size() : comma + 1;
  }
  return true;
}

const char* const kLanguageFiles[] = {"",           "FRENCH.DAT",   "SPANISH.DAT", "GERMAN.DAT",
                                      "ITALIAN.DAT", "JAPANESE.DAT", "CHINESE.DAT"};

}  // namespace

CLanguage::CLanguage() { LoadLanguageFile(); }

std::string CLanguage::LanguageFilePath(std::int16_t code) const {
  std::string name;
  if (code >= 1 && code <= 6) {
    name = kLanguageFiles[code];
  } else if (code == kUserLanguage) {
    name = CommonStrings::TrimBlanks(UserFileName);
  }
  if (name.empty()) return std::string();
  return AppFolders::JoinPath(AppFolders::ProgramFolder(), name);
}

std::string CLanguage::GetLangString(int LangGroup, const std::string& EngString,
                                     const std::string& XXReplace, const std::string& YYReplace,
                                     const std::string& ZZReplace,
                                     const std::string& AAReplace) const {
  std::string text = OutputLanguage <= kEnglish ? CommonStrings::TrimBlanks(EngString)
                                                : TranslateWord(LangGroup, EngString);
  const std::pair<const char*, const std::string*> replacements[] = {
      {"xxxx", &XXReplace}, {"yyyy", &YYReplace}, {"zzzz", &ZZReplace}, {"aaaa", &AAReplace}};
  for (const auto& [placeholder, with] : replacements) {
    if (!with->empty()) text = CommonStrings::ReplaceAll(text, placeholder, *with, false);
  }
  return text;
}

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
  COMMON::ShowMessage("The following error occurred reading the file '" + filePath_ + "'\n" + step +
                          "\nEnglish will be used.",
                      COMMON::kMsgExclamation);
}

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
  if (count == 0) {
    ShowLoadWarning("Can't find " + heading + " language file heading");
    return;
  }
  int status = 0;
  READMOD::FindSectionHeading(file, heading, status);
  if (status != 0) return;
  table.english.assign(static_cast<size_t>(count) + 1, std::string());
  table.translation.assign(static_cast<size_t>(count) + 1, std::string());
  table.count = count;
  // The section's lines follow the heading directly: a blank line among them takes the place
  // of an entry, and the last entries are then not read.
  for (int i = 1; i <= count; ++i) {
    std::string line;
    if (!file.ReadLine(line)) break;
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
  bool slurry = WORKMOD::GetSlurryModelMode() == 2;
  if (slurry) LoadWordTable(file, "[Slurry Info]", tables_[kNumGroups]);

  const std::string in = GetLangString(2, "In");
  const std::string out = GetLangString(2, "Out");
  const std::string up = GetLangString(2, "Up");
  const std::string down = GetLangString(2, "Down");
  for (const auto& section : OutputSections()) {
    std::string heading = section.heading;
    if (heading == "[Slurry Output]" && !slurry) continue;
    // A section without lines is no fault; a missing heading is.
    int status = 0;
    READMOD::FindSectionHeading(file, heading, status);
    if (status == 0) READMOD::LoadSection(file, heading);
    if (status != 0) {
      ShowLoadWarning("Can't find " + heading + " language file heading");
      // English is in force after a failed load, in the catalogues as well.
      OutputLanguage = kEnglish;
      ClearTables();
      ResetAllCatalogues();
      file.Close();
      return;
    }
    for (auto* catalogue : section.catalogues) {
      bool junctions = catalogue == &COMPDATA::JctOutputParams || catalogue == &COMPDATA::JctTransientParams;
      bool pipes = catalogue == &COMPDATA::PipeOutputParams;
      for (size_t i = 1; i < catalogue->size(); ++i) {
        COutputParam& param = (*catalogue)[i];
        int position = 0;
        std::string value;
        std::string message;
        READMOD::GetSectionValue(param.OutputCtrlNameENGLISH, position, value, message);
        std::array<std::string, 4> texts;
        if (position == 0 || !SplitFourTexts(value, texts)) {
          param.ResetToEnglish();
          continue;
        }
        std::string header = texts[1];
        if (junctions && i == 39) header += "\r\n(+ = " + in + ", - = " + out + ")";
        if (pipes && i == 110) header += "\r\n(" + up + ", " + down + ")";
        param.OutputCtrlName = texts[0];
        param.SetHeaderText(header);
        param.VRText = texts[2];
        param.Description = texts[3];
      }
    }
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
  auto toolOf = [](std::int16_t code) {
    return code == kUserLanguage ? kToolUserLanguage : kToolEnglish + code;
  };
  PRIMARY::SetToolCheck(toolOf(OutputLanguage), true);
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
  if (READMOD::LoadSection(file, "[Language Info]") == 0) return "User";
  int position = 0;
  std::string value;
  std::string message;
  READMOD::GetSectionValue("Language", position, value, message);
  if (position == 0) return "User";
  std::string name = CommonStrings::StripQuotes(value);
  return name.empty() ? "User" : name;
}
