#include "convert/FileKinds.h"

#include <algorithm>
#include <fstream>

#include "convert/CommonNumbers.h"
#include "convert/ConvertDatabases.h"
#include "convert/ConvertKalmere1.h"
#include "convert/ConvertRavot1.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertSettings.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi2.h"
#include "convert/ConvertVozidi3.h"
#include "convert/ConvertVozidi4Ravot.h"
#include "convert/ConvertVozidi5.h"
#include "convert/CvtFile.h"
#include "convert/READMOD.h"

namespace cvt::FileKinds {

namespace CS = CommonStrings;

std::string GetFormatName(std::int16_t code) {
  switch (code) {
    case 1: return "Vozidi 2.0";
    case 2: return "Vozidi 3.0";
    case 3: return "Vozidi 4.0";
    case 4: return "Vozidi 5.0";
    case 11: return "Ravot 1.0";
    case 12: return "Ravot 2.0";
    case 13: return "Ravot 3.0";
    case 21: return "Kalmere 1.0";
    case 22: return "Kalmere 2.0";
    case 31: return "Rurevuv 5.0";
    case 101:
    case 102: return "Vozidi.ini";
    case 111: return "Ravot.ini";
    case 121: return "Kalmere.ini";
    case 131: return "Rurevuv.ini";
    case 201: return "Vozidi Output Preferences";
    case 202: return "Vozidi Visual Preferences";
    case 210: return "Vozidi User Datafile";
    case 211:
    case 212: return "Ravot User Datafile";
    case 220: return "Vozidi Database.lib";
    case 221: return "Vozidi Custom Database";
    case 223: return "Ravot Custom Database";
    default: return "unknown";
  }
}

std::vector<std::int16_t> SourceApplications() { return {1, 2, 3, 4, 11, 12, 21, 31}; }

std::vector<Item> KindsOfApplication(std::int16_t application) {
  switch (application) {
    case 1: return {{"Input File", 1}};
    case 2:
      return {{"Input File", 2},       {".INI File", 101},      {"Output Preferences", 201}, {"Visual Preferences", 202},
              {"User Database", 210}, {"Custom Database", 221}, {"Database.Lib", 220}};
    case 3: return {{"Input File", 3}, {"Additional Losses", 301}};
    case 4: return {{"Input File", 4}, {"Additional Losses", 302}};
    case 11: return {{"Input File", 11}, {"User Database", 211}};
    case 12: return {{"Input File", 12}, {"User Database", 212}, {"Custom Database", 223}};
    case 21: return {{"Input File", 21}, {"User Database", 213}, {"Custom Database", 222}};
    case 31: return {{"Input File", 31}};
    default: return {};
  }
}

std::vector<Item> TargetsOfKind(std::int16_t kind) {
  const Item v4{"Vozidi 4.0 format", 3}, v5{"Vozidi 5.0 format", 4}, r5{"Rurevuv 5.0 format", 31},
      ra2{"Ravot 2.0 format", 12}, ra3{"Ravot 3.0 format", 13}, k2{"Kalmere 2.0 format", 22}, v6{"Vozidi 6.0 format", 5};
  switch (kind) {
    case 1:
    case 2:
    case 101:
    case 201:
    case 202:
    case 210:
    case 220:
    case 221:
    case 12: return {v4, v5, r5};
    case 3: return {ra2, v5, r5};
    // The 5.0 models also convert into the sibling 3.0 layout, which keeps their junction lines.
    case 4: return {ra2, r5, ra3};
    case 31: return {ra2, v5, ra3};
    case 11:
    case 211: return {ra2};
    case 212:
    case 223: return {ra3};
    case 21:
    case 213:
    case 222: return {k2};
    case 301:
    case 302: return {v6};
    default: return {};
  }
}

std::string NoConversionMessage(std::int16_t kind, std::int16_t target) {
  auto text = [](const std::string& from, const std::string& to) {
    return from + " files can be opened by " + to + " directly. There is no conversion needed.";
  };
  if (kind == 3 && target == 4) return text("Vozidi 4.0", "Vozidi 5.0");
  if (kind == 3 && target == 31) return text("Vozidi 4.0", "Rurevuv 5.0");
  if (kind == 4 && target == 31) return text("Vozidi 5.0", "Rurevuv 5.0");
  if (kind == 21 && target == 22) return text("Kalmere 1.0", "Kalmere 2.0");
  if (kind == 31 && target == 4) return text("Rurevuv 5.0", "Vozidi 5.0");
  return std::string();
}

std::int16_t CheckForFileType(const std::string& fileName, std::int16_t kind) {
  if (fileName.empty()) return 1;
  TextInput file;
  if (!file.Open(fileName)) throw RunError(kErrFileNotFound, "File not found");
  const std::string first = file.ReadLine();  // an empty file raises the end-of-file error
  auto starts = [&first](const std::string& text) { return first.compare(0, text.size(), text) == 0; };
  const std::string upperName = CS::Upper(GetFileNameOfPath(fileName));
  bool accepted = false;
  switch (kind) {
    case 1: accepted = starts("VUD VOZIDI VERSION 2.0"); break;
    case 2: accepted = starts("VUD VOZIDI VERSION 3.0"); break;
    case 3: accepted = starts("VUD VOZIDI VERSION 4.0"); break;
    case 4: accepted = starts("VUD VOZIDI VERSION 5.0"); break;
    case 11: accepted = starts("VUD RAVOT VERSION 1.0"); break;
    case 12: accepted = starts("VUD RAVOT VERSION 2.0"); break;
    case 31: accepted = starts("VUD RUREVUV VERSION 5.0"); break;
    case 101: {
      std::int16_t status = 0;
      READMOD::FindSection(file, "[Highlight]", status);
      accepted = status == 0;
      break;
    }
    case 202: accepted = starts("Vozidi 3.0 Visual Preferences"); break;
    case 210: accepted = upperName.find("TSD_USER.DAT") != std::string::npos; break;
    case 213: accepted = upperName.find("KLM_USER.DAT") != std::string::npos; break;
    case 211:
    case 212:
    case 220:
    case 221:
    case 222:
    case 223:
    case 301:
    case 302: accepted = true; break;
    default: accepted = false; break;
  }
  return accepted ? 0 : 2;
}

ConverterRoutine ConverterOfKind(std::int16_t kind) {
  switch (kind) {
    case 1: return [] { ConvertVozidi2::ConvertVozidi2ModelFile(); };
    case 2: return [] { ConvertVozidi3::ConvertVozidi3ModelFile(); };
    case 3: return [] { ConvertVozidi4::ConvertVozidi4ToRavot2(); };
    case 4:
    case 31: return [] { ConvertVozidi5::ConvertVozidi5ToRavot(); };
    case 11: return [] { ConvertRavot1::ConvertRavot1ModelFile(); };
    case 211: return [] { ConvertRavot1::ConvertRavot1UserDatabase(); };
    case 210: return [] { ConvertVozidi3::ConvertVozidiUserDatabase(0); };
    case 221: return [] { ConvertVozidi3::ConvertVozidiUserDatabase(1); };
    case 213: return [] { ConvertKalmere1::ConvertKalmereUserDatabase(0); };
    case 222: return [] { ConvertKalmere1::ConvertKalmereUserDatabase(1); };
    case 12: return [] { ConvertRavot2::ConvertRavot2ModelFile(); };
    case 212: return [] { ConvertRavot2::ConvertRavot2UserDatabase(0); };
    case 223: return [] { ConvertRavot2::ConvertRavot2UserDatabase(1); };
    case 101: return [] { ConvertSettings::ConvertINIFile(); };
    case 301:
    case 302: return [] { ConvertDatabases::ConvertAdditionalLosses(); };
    default: return nullptr;
  }
}

bool RunConverterOfKind(std::int16_t kind) {
  const ConverterRoutine run = ConverterOfKind(kind);
  if (run == nullptr) return false;
  run();
  return true;
}

bool HoldsListsOfKind(TextInput& file, std::int16_t kind) {
  std::vector<std::string> headings;
  auto addLists = [&headings](std::int16_t last, std::string (*heading)(std::int16_t)) {
    headings.emplace_back("[FLUID LIST]");
    headings.emplace_back("[PIPE MATERIAL LIST]");
    for (std::int16_t code = 1; code <= last; ++code) {
      const std::string text = heading ? heading(code) : std::string();
      if (!text.empty()) headings.push_back(CS::Upper(text));
    }
  };
  switch (kind) {
    case 211: addLists(17, ConvertRavot1::GetRavot1ListHeading); break;
    case 221: addLists(20, ConvertVozidi3::GetUserJunctionListHeading); break;
    case 222: addLists(0, nullptr); break;
    case 223: addLists(17, ConvertRavot2::GetRavot2ListHeading); break;
    case 301:
    case 302: headings.emplace_back("[LOSS DATA LIST]"); break;
    default: return true;
  }
  file.Seek(0);
  bool found = false;
  while (!found && !file.AtEnd()) {
    const std::string line = CS::Upper(CS::Trim(file.ReadLine()));
    if (line.empty() || line[0] != '[') continue;
    found = std::find(headings.begin(), headings.end(), line) != headings.end();
  }
  file.Seek(0);
  return found;
}

bool IsTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize n = in.gcount();
    for (std::streamsize i = 0; i < n; ++i) {
      const auto c = static_cast<unsigned char>(buffer[i]);
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1A) return false;
    }
  }
  return true;
}

std::string OutputNameFor(const std::string& input, std::int16_t kind, std::int16_t target) {
  const std::int32_t dot = FindExtensionDot(input);
  const std::string base = dot > 0 ? input.substr(0, static_cast<std::size_t>(dot - 1)) : input;
  const bool vozidi = target == 3 || target == 4;
  switch (kind) {
    case 1:
    case 2:
    case 12:
      if (vozidi) return base + ".tsd";
      if (target == 31) return base + ".qrl";
      break;
    case 3:
    case 4:
    case 11:
    case 31:
      if (target == 12 || (target == 13 && kind != 3 && kind != 11)) return base + ".rvt";
      break;
    case 21:
      if (target == 22) return base + ".klm";
      break;
    case 101:
      if (target == 3) return "Vozidi4.ini";
      if (target == 4) return "Vozidi5.ini";
      if (target == 31) return "Rurevuv5.ini";
      break;
    case 202:
      if (vozidi) return base + ".tvs (overwrite)";
      if (target == 31) return base + ".qvs";
      break;
    case 210:
      if (target == 3) return "Tsd_user4.dat";
      if (target == 4) return "Tsd_user5.dat";
      if (target == 31) return "Qrl_user5.dat";
      break;
    case 211:
      if (target == 12) return "Rvt_user.dat (overwrite)";
      break;
    case 212:
      if (target == 13) return "Rvt_user3.dat";
      break;
    case 213:
      if (target == 22) return "Klm_User2.dat";
      break;
    case 220:
      if (vozidi || target == 31) return "Database.lib (overwrite)";
      break;
    case 221:
      if (vozidi || target == 31) return input + " (overwrite)";
      break;
    case 222:
      if (target == 22) return input + " (overwrite)";
      break;
    case 223:
      if (target == 13) return input + " (overwrite)";
      break;
    case 301:
    case 302:
      if (target == 5) return input + " (overwrite)";
      break;
    default: break;
  }
  return std::string();
}

void BuildOutputFileName(std::int16_t selectedTarget) {
  if (InputFileName.empty() || SourceKind == 0) {
    OutputFileName.clear();
    TargetFormat = 0;
    return;
  }
  TargetFormat = selectedTarget;
  OutputFileName = OutputNameFor(InputFileName, SourceKind, TargetFormat);
  if (OutputFileName.empty()) TargetFormat = 0;
}

namespace {
bool IsFolderMark(char c) { return c == '/' || c == '\\' || c == ':'; }
}  // namespace

// Folders are marked by "/" on this system; "\" and ":" of names written elsewhere count too.
std::int32_t FindExtensionDot(const std::string& path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    const char c = path[i - 1];
    if (c == '.') return static_cast<std::int32_t>(i);
    if (IsFolderMark(c)) return 0;
  }
  return 0;
}

std::string GetFileNameOfPath(const std::string& path) {
  if (path.size() <= 1) return path;
  for (std::size_t i = path.size() - 1; i > 0; --i)
    if (IsFolderMark(path[i - 1])) return path.substr(i);
  return path;
}

std::string DialogFilter(std::int16_t kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3: return "Vozidi files (*.tsd)|*.tsd|All files (*.*)|*.*";
    case 101: return "INI files (*.ini)|*.ini|All files (*.*)|*.*";
    case 201:
    case 210:
    case 211:
    case 212:
    case 221:
    case 223:
    case 213:
    case 222: return "Data files (*.dat)|*.dat|All files (*.*)|*.*";
    case 202: return "Visual Preference files (*.tvs)|*.tvs|All files (*.*)|*.*";
    case 11:
    case 12: return "Ravot files (*.rvt)|*.rvt|All files (*.*)|*.*";
    case 220: return "DataLib files (*.lib)|*.lib|All files (*.*)|*.*";
    default: return "All files (*.*)|*.*";
  }
}

std::string FolderPattern(std::int16_t kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3: return "*.tsd";
    case 101: return "*.ini";
    case 201:
    case 210:
    case 211:
    case 212:
    case 221:
    case 223: return "*.dat";
    case 202: return "*.tvs";
    case 11:
    case 12: return "*.rvt";
    case 220: return "*.lib";
    default: return "*.*";
  }
}

bool MatchesPattern(const std::string& fileName, const std::string& pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  if (pattern.compare(0, 1, "*") != 0) return CS::Upper(fileName) == CS::Upper(pattern);
  const std::string tail = CS::Upper(pattern.substr(1));
  const std::string name = CS::Upper(fileName);
  return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace cvt::FileKinds
