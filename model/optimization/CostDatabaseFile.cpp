/*
 * Reads cost, energy cost and imported cost databases into a header and a new cost manager, and
 * writes the first two kinds back as text. Read and Check share one path: it verifies the database
 * type, takes the header from [GENERAL], lets the manager read its cost sections and scale tables,
 * and gathers the damage found. Read passes results on only when that path succeeds, while Check
 * returns just the problems. The key lookups use whichever section was loaded last, so the header
 * and the multipliers are taken before the cost sections are read.
 */
#include "model/optimization/CostDatabaseFile.h"

#include <fstream>
#include <sstream>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_KeywordFile.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/optimization/CCostItem.h"

namespace CostDatabaseFile {

namespace {

// The description line: trimmed, each CR, LF and comma a blank.
std::string DescriptionLine(const std::string& description) {
  // The description is the first line of the file, so a line break inside it would push text into
  // the lines that follow. Each character is replaced singly, so a CR LF pair becomes two blanks.
  std::string line = CommonStrings::TrimBlanks(description);
  for (char& c : line) {
    if (c == '\r' || c == '\n' || c == ',') c = ' ';
  }
  return line;
}

std::string EncodeNotes(const std::string& notes) {
  const std::string marker(1, CommonStrings::kFieldMarker);
  std::string text = CommonStrings::TrimBlanks(notes);
  // The pair goes first: replacing CR and LF singly would turn one line break into two markers and
  // double it on reading. The notes must fit on one line because they are the value of one key.
  text = CommonStrings::ReplaceChars(text, "\r\n", marker, false);
  text = CommonStrings::ReplaceChars(text, "\r", marker, false);
  return CommonStrings::ReplaceChars(text, "\n", marker, false);
}

// Every marker becomes CR LF, so a break that was a lone LF before saving comes back as CR LF.
std::string DecodeNotes(const std::string& notes) {
  return CommonStrings::ReplaceChars(notes, std::string(1, CommonStrings::kFieldMarker), "\r\n", false);
}

std::string Value(const std::string& key, bool& present) {
  int position = 0;
  std::string value;
  std::string message;
  READMOD::GetSectionValue(CommonStrings::ToUpper(key), position, value, message);
  present = position > 0;
  return value;
}

// The faults of a manager's items that name scale tables it does not hold.
void CheckTables(const CCostManager& costs, const std::string& fileName, std::vector<std::string>& problems) {
  // Needs the scale tables to be read already, and compares them under the same file name they
  // were stored with. A cost whose two table names are both missing gives two problems.
  for (std::int16_t i = 1; i <= costs.NumberOfCostItems(); ++i) {
    const auto item = costs.CostItem(i);
    for (const std::string* table : {&item->SizeScaleTable, &item->TimeScaleTable}) {
      if (CommonStrings::IsTextSpecified(*table) && costs.GetScaleTableIndex(fileName, *table) == 0) {
        problems.push_back("The cost \"" + item->Name + "\" of " + item->RefersToName + " names the scale table \"" +
                           *table + "\", which the database does not hold.");
      }
    }
  }
}

// Reads the whole file into a new manager; problems lists what is damaged.
bool ReadInto(const std::string& path, Kind kind, bool enciphered, Header& header, std::unique_ptr<CCostManager>& costs,
              std::vector<std::string>& problems, std::string& message) {
  READMOD::KeywordFile file;
  if (!file.Open(path)) {
    message = "The file " + path + " cannot be opened.";
    return false;
  }
  std::string first;
  int status = 0;
  // The description has to be read first, as it stands ahead of all sections. A failed read only
  // leaves it empty; the type check below decides whether the file is accepted.
  if (enciphered) {
    first = READMOD::ReadEncipheredLine(file, 1, status);
  } else if (!file.ReadLine(first)) {
    status = 2;
  }
  header.Description = CommonStrings::TrimBlanks(first);
  bool present = false;
  // The stored type must fit both the kind and the way of reading: a cost database is 2 when plain
  // and 3 when enciphered, an imported one 4, an energy one 5. The present flag is tested last
  // because the lookup before it sets it.
  if (READMOD::LoadSection(file, "[GENERAL]", false, enciphered) == 0 ||
      CommonStrings::TrimBlanks(Value("DatabaseType", present)) != (kind == Kind::Cost     ? (enciphered ? "3" : "2")
                                                                    : kind == Kind::KBase ? "4"
                                                                                          : "5") ||
      !present) {
    message = NotValidMessage(kind);
    return false;
  }
  const std::string costType = Value("CostType", present);
  // A missing cost type counts as 10, as it does for the ordinary cost sections.
  header.CostType = present ? CommonNumbers::ParseIntegerValue(costType) : std::int16_t{10};
  header.Association = Value("Association", present);
  header.EngDataFileName = Value("EngDataFileName", present);
  header.EngDataDescription = Value("EngDataDescription", present);
  header.MonetaryUnits = Value("MonetaryUnits", present);
  header.Notes = DecodeNotes(Value("Notes", present));
  costs = std::make_unique<CCostManager>();
  if (kind == Kind::KBase) {
    // The imported items as they are; those priced by a table of their own get a scale table.
    costs->ReadDBGlobalMultipliers(path, nullptr);
    for (std::int16_t m = 1; m <= CCostManager::NumGlobalMultipliers; ++m) {
      const float value = costs->GetGlobalMultiplierValue(m, 1);
      // Number 7 has no key and stays 1. Zero, a negative number and the 0 returned when no row
      // was read also become 1.
      header.Multipliers[static_cast<std::size_t>(m)] = m == 7 || !(value > 0.0f) ? 1.0f : value;
    }
    costs->ReadAllPipeMaterialCosts(COMPDATA::PipeMaterials, COMPDATA::NumPipeMaterials, path, file, false, 4);
    costs->ReadAllJctCosts(path, file, false, 4);
    // Comes after both readers, because it goes through the items they added.
    costs->ConvertKBaseToScaleTables(path);
    problems = costs->ReadProblems();
    return true;
  }
  if (kind == Kind::Cost) {
    costs->ReadDBGlobalMultipliers(path, nullptr);
    for (std::int16_t m = 1; m <= CCostManager::NumGlobalMultipliers; ++m) {
      header.Multipliers[static_cast<std::size_t>(m)] = m == 7 ? 1.0f : costs->GetGlobalMultiplierValue(m, 1);
    }
    const std::int16_t category = enciphered ? 3 : 2;
    costs->ReadAllJctCosts(path, file, false, category);
    // Conversion is off in all the reads here: the costs stay in the file's own monetary unit,
    // which Text writes back next to them.
    costs->ReadAllPipeMaterialCosts(COMPDATA::PipeMaterials, COMPDATA::NumPipeMaterials, path, file, false, category);
    costs->ReadAllAddLossCosts(path, file, false, enciphered);
  } else {
    costs->ReadAllEnergyCosts(path, file, false, enciphered);
  }
  costs->ReadAllScaleTables(path, file, enciphered, 0);
  // The assignment replaces the whole list, so it must come before CheckTables adds its own
  // entries.
  problems = costs->ReadProblems();
  CheckTables(*costs, path, problems);
  return true;
}

}  // namespace

const char* NotValidMessage(Kind kind) {
  return kind == Kind::Energy ? "This is not a valid energy cost database." : "This is not a valid cost database.";
}

// Builds the complete file in memory. The multipliers are written before the cost sections because
// they belong to [GENERAL], where they are looked up on reading. The type is always a plain one,
// so costs that were read from an enciphered database come out as plain text.
std::string Text(Kind kind, const Header& header, const CCostManager& costs) {
  std::ostringstream out;
  out << DescriptionLine(header.Description) << "\r\n\r\n[GENERAL]\r\n";
  if (kind == Kind::Cost) {
    // Only cost type 12 is kept; every other value is written as 10.
    out << "DatabaseType=2\r\nCostType=" << (header.CostType == 12 ? 12 : 10) << "\r\n";
    out << "Association=" << header.Association << "\r\n";
    out << "EngDataFileName=" << header.EngDataFileName << "\r\n";
    out << "EngDataDescription=" << header.EngDataDescription << "\r\n";
  } else {
    out << "DatabaseType=5\r\nCostType=10\r\n";
    out << "Association=" << header.Association << "\r\n";
  }
  out << "MonetaryUnits=" << header.MonetaryUnits << "\r\n";
  out << "Notes=" << EncodeNotes(header.Notes) << "\r\n";
  if (kind == Kind::Cost) {
    for (std::int16_t m = 1; m <= CCostManager::NumGlobalMultipliers; ++m) {
      // Number 7 has no key, so writing it would give a line that starts with "=".
      if (m == 7) continue;
      const float value = header.Multipliers[static_cast<std::size_t>(m)];
      // A multiplier that is not above zero is written as 1, so 0 or -2 does not reach the file.
      out << CCostManager::GetGlobalMultiplierHeader(m, false) << "="
          << (value > 0.0f ? CommonNumbers::FileNumberText(value) : std::string("1")) << "\r\n";
    }
  }
  costs.PrintAllCosts(out);
  costs.PrintAllScaleTables(out);
  return out.str();
}

bool Write(const std::string& path, Kind kind, const Header& header, const CCostManager& costs,
           std::string& message) {
  // Imported databases can be read but not written; they are refused before any file is touched.
  if (kind == Kind::KBase) {
    message = "The file " + path + " is read-only.";
    return false;
  }
  // The text is complete before the file is opened, because opening empties it: if building the
  // text fails, the old content is still there.
  const std::string text = Text(kind, header, costs);
  // Binary mode keeps the CR LF pairs as they are; on Windows, text mode would add a second CR to
  // each.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Buffered data may reach the disk only on closing, so the file is closed before the last test,
  // which then also catches a full disk.
  if (out) out.close();
  if (!out) {
    message = "The file " + path + " could not be written.";
    return false;
  }
  return true;
}

// Returns true even when lines were left out and then describes them in message, so callers should
// look at the message in both cases. On false, header and costs keep their old contents.
bool Read(const std::string& path, Kind kind, bool enciphered, Header& header, std::unique_ptr<CCostManager>& costs,
          std::string& message) {
  message.clear();
  // Everything is read into local objects first, so a file that fails halfway cannot leave the
  // caller with a mixed state.
  Header read;
  std::unique_ptr<CCostManager> filled;
  std::vector<std::string> problems;
  if (!ReadInto(path, kind, enciphered, read, filled, problems, message)) return false;
  if (!problems.empty()) {
    message = "The following database holds damaged lines; it was read without the lines left out:\r\n" + path;
    for (const std::string& problem : problems) message += "\r\n" + problem;
    message += "\r\nSaving the database writes it without the lines left out.";
  }
  header = read;
  costs = std::move(filled);
  return true;
}

std::vector<std::string> Check(const std::string& path, Kind kind, bool enciphered) {
  Header read;
  std::unique_ptr<CCostManager> filled;
  std::vector<std::string> problems;
  std::string message;
  // A file that cannot be opened or is of another kind gives an empty list, the same as one
  // without damage, so an empty result does not prove that the file can be read.
  if (!ReadInto(path, kind, enciphered, read, filled, problems, message)) problems.clear();
  return problems;
}

}  // namespace CostDatabaseFile
