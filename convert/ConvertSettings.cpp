#include "convert/ConvertSettings.h"

#include <string>

#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt::ConvertSettings {

namespace CS = CommonStrings;

void ConvertINIFile() {
  std::string first;
  switch (TargetFormat) {
    case 3: first = "VUD VOZIDI VERSION 4.0 INI FILE"; break;
    case 4: first = "VUD VOZIDI VERSION 5.0 INI FILE"; break;
    case 31: first = "VUD RUREVUV VERSION 5.0 INI FILE"; break;
    default:
      Host().ShowMessage("Error converting Vozidi 3.0 ini file to type " + std::to_string(TargetFormat), 16, AppTitle);
      Host().HideProgress();
      return;
  }
  OutFile.PrintLine(first);
  Host().ShowProgress("Now converting: INI file data");
  bool pending = false;  // a heading that ended a dropped section waits to be treated
  bool parameters = false;  // the file holds parameter preferences
  std::string line;
  while (pending || !InFile.AtEnd()) {
    if (!pending) line = InFile.ReadLine();
    pending = false;
    const std::size_t after = InFile.Position();
    // Only a heading line starts a section's conversion; a line that merely mentions a heading
    // is copied as it is.
    const std::string trimmed = CS::Trim(line);
    const bool heading = !trimmed.empty() && trimmed[0] == '[';
    if (heading && CS::Upper(trimmed) == "[PARAMETER PREFERENCES]") parameters = true;
    if (heading && (line.find("[Output Preferences]") != std::string::npos ||
        line.find("[OUTPUT PREFERENCES]") != std::string::npos)) {
      // Both spellings of the heading start the output-preference conversion, which finds the
      // section without regard to case.
      Convert::ConvertOutputPreferences(false);
      OutFile.PrintLine();
    } else if (heading && line.find("[Database Connections]") != std::string::npos) {
      ConvertDatabaseConnections();
      OutFile.PrintLine();
    } else if (heading && (line.find("[Palette Preferences]") != std::string::npos ||
               line.find("[Model Data Preferences]") != std::string::npos)) {
      while (!InFile.AtEnd()) {
        line = InFile.ReadLine();
        if (CS::Trim(line).empty()) break;
        if (line[0] == '[') {
          pending = true;
          break;
        }
      }
    } else if (heading && line.find("[UNIT PREFERENCES]") != std::string::npos) {
      Convert::ConvertUnitPreferences();
      OutFile.PrintLine();
    } else if (heading && line.find("[VISUAL PREFERENCES]") != std::string::npos) {
      Convert::ConvertVisualPreferences();
      OutFile.PrintLine();
    } else {
      OutFile.PrintLine(line);
    }
    // A section converter finds its heading by itself and may go back to an earlier copy of it
    // (for a heading line that holds more than the heading): the file never goes back behind the
    // line that started it, so that every line is treated once and the conversion ends.
    if (InFile.Position() < after) InFile.Seek(after);
  }
  // The program takes a settings file without parameter preferences for a damaged one and sets
  // all its input preferences back to their defaults, the units read from this file included: a
  // file that has none gets the section with the design factors of a converted model, the other
  // parameters keeping the program's defaults.
  if (!parameters) {
    OutFile.PrintLine();
    OutFile.PrintLine("[PARAMETER PREFERENCES]");
    for (const char* key : {"PipeDesign= 1", "PipeDesignLosses= 1", "PipeDesignHeatTransfer= 1", "JctDesign= 1", "PumpDesign= 1"})
      OutFile.PrintLine(key);
  }
}

std::int16_t ConvertDatabaseConnections() {
  try {
    std::int16_t status = 0;
    READMOD::FindSection(InFile, "[Database Connections]", status);
    if (status != 0) return -1;
    OutFile.PrintLine();
    OutFile.PrintLine("[DATABASE CONNECTIONS]");
    OutFile.PrintLine(InFile.ReadLine());
    for (;;) {
      const std::string line = InFile.ReadLine();
      if (CS::Trim(line).empty()) break;
      const auto eq = line.find('=');
      if (eq == std::string::npos) {
        OutFile.PrintLine(line);
        continue;
      }
      const std::string head = line.substr(0, eq + 1);
      const std::string rest = CS::Trim(line.substr(eq + 1));
      if (rest.size() < 15) throw RunError(kErrTypeMismatch, "Type mismatch");
      std::string used;
      int count = 0;
      for (int j = 1; j <= 15; ++j) {
        const char c = rest[static_cast<std::size_t>(j - 1)];
        if (c < '0' || c > '9') throw RunError(kErrTypeMismatch, "Type mismatch");
        if (c == '1') {
          ++count;
          used += ListSeparator + std::to_string(j) + ListSeparator + "1";
        }
      }
      OutFile.PrintLine(head + std::to_string(count) + used + "," + CS::Trim(rest.substr(15)) + ",1,2,None");
    }
    return 0;
  } catch (const RunError&) {
    return -1;
  }
}

}  // namespace cvt::ConvertSettings
