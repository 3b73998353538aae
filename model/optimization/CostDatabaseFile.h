#pragma once
// Cost database files (".cst", database type 2) and energy cost database files (".ecd", type 5):
// a description line, the "[GENERAL]" section, then the cost sections and the scale tables of a
// cost manager. Reading hands over a manager filled with the sound lines and names the others.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/optimization/CCostManager.h"

namespace CostDatabaseFile {

// KBase: the local cost file of the link to the cost-estimating program (".kbc", type 4): its pipe
// and junction items priced as imported, read only.
enum class Kind { Cost, Energy, KBase };

struct Header {
  std::string Description;
  std::int16_t CostType = 10;  // 10 monetary, 12 non-monetary
  std::string Association;
  std::string EngDataFileName;     // cost databases only
  std::string EngDataDescription;  // cost databases only
  std::string MonetaryUnits = "U.S. Dollars";
  std::string Notes;  // line breaks as CR LF
  // Multipliers 1 to 10 of a cost database (7 unused); one not greater than 0 is written as 1.
  std::array<float, CCostManager::NumGlobalMultipliers + 1> Multipliers{};
  Header() { Multipliers.fill(1.0f); }
};

// "This is not a valid cost database." or "This is not a valid energy cost database."
const char* NotValidMessage(Kind kind);

// The text of the whole file, CR LF line ends.
std::string Text(Kind kind, const Header& header, const CCostManager& costs);
// Writes the file whole; false with a message when it cannot be written (a KBase file is never
// written here).
bool Write(const std::string& path, Kind kind, const Header& header, const CCostManager& costs,
           std::string& message);

// Reads a file without converting its costs: pipe costs are resolved against the model's pipe
// material list. A cost database's "DatabaseType" is 2, or 3 for an enciphered one (bought from
// outside, ".mcd"). A file that is not of the kind is refused with NotValidMessage(kind), one that
// cannot be opened with a message naming it; refused files leave header and costs unchanged and
// give false. A file with damaged lines (a section shorter than its count, a cost identifier or
// value that is no number, a cost kind without a name, a scale table named by an item but not
// held) is read with its sound lines: true, and message names the file and each fault (empty for
// a sound file).
bool Read(const std::string& path, Kind kind, bool enciphered, Header& header, std::unique_ptr<CCostManager>& costs,
          std::string& message);

// The faults of the cost lines and scale tables of a file as Read finds them; empty for a sound
// file, one that cannot be opened and one whose "[GENERAL]" section does not name the kind.
std::vector<std::string> Check(const std::string& path, Kind kind, bool enciphered);

}  // namespace CostDatabaseFile
