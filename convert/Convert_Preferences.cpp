// The preference sections of older model and settings files rewritten in the target's layout.
#include <string>
#include <vector>

#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"
#include "convert/Units.h"

namespace cvt::Convert {

namespace CN = CommonNumbers;
namespace CS = CommonStrings;

namespace {

// The section lookup index of the routine running now (lookups in file order find their keys
// without scanning from the top).
std::int32_t keyIndex = 0;

// The shared keyIndex serves as both starting point and result: 0 afterwards means that the key
// was not found. Routines that load a new section must set it to 0 first, or the search would
// start from a place in the previous one.
bool LookUp(const std::string& key, std::string& value) {
  std::string message;
  READMOD::FindKeyValue(key, keyIndex, value, message);
  return keyIndex != 0;
}

// Separators go between items and not after the last, and an empty list gives an empty text.
std::string Join(const std::vector<std::string>& items, const std::string& separator) {
  std::string r;
  for (std::size_t i = 0; i < items.size(); ++i) r += (i ? separator : "") + items[i];
  return r;
}

// Steps 5 of the unit conversion: every family shows the units of the unit system.
void ShowUnitsOfSystem(std::int16_t unitSystem) {
  // Hiding comes first because the show calls add to what is visible. A unit system other than 1
  // or 2 ends up with both English and SI units shown.
  for (int family = 0; family < Units::kNumFamilies; ++family) {
    Units::HideAllUnits(family);
    if (unitSystem == 1) {
      Units::ShowEnglishUnits(family);
    } else if (unitSystem == 2) {
      Units::ShowSIUnits(family);
    } else {
      Units::ShowEnglishUnits(family);
      Units::ShowSIUnits(family);
    }
  }
}

}  // namespace

// Loads the old section, then writes the unit system, one preferred unit per family and the units
// in use. Returns 0 when done and -1 when the section is missing or cannot be read.
std::int16_t ConvertUnitPreferences() {
  try {
    std::int16_t count = 0;
    READMOD::ReadSectionLines(InFile, "[UNIT PREFERENCES]", count);
    // Up to here nothing has been written. Later failures return the same -1 but come after the
    // heading has gone out, so the result alone does not tell the caller whether the output is
    // untouched.
    if (count == 0) return -1;
    keyIndex = 0;
    OutFile.PrintLine();
    OutFile.PrintLine("[UNIT PREFERENCES]");
    std::string value;
    if (!LookUp("Unit System", value)) return -1;
    OutFile.PrintLine("Unit System= " + value);
    const std::int16_t unitSystem = CN::ParseIntegerValue(value);
    if (!LookUp("Preferred Units", value)) return -1;
    std::vector<std::string> preferred;
    std::int32_t listed = -1;
    std::int16_t status = 0;
    std::string message = "Preferred Units";
    READMOD::ReadTextArrayFields(value, 0, listed, preferred, status, message);
    if (status != 0) return -1;
    // This sets the starting state for ReadUnitsInUse below. Called after it, it would wipe out
    // the choices read from the file.
    ShowUnitsOfSystem(unitSystem);
    // The old list may cover fewer families than the target has. The list counts from 0 and listed
    // is its last index, so with listed = 9 families 0 to 9 take the file's unit and later ones
    // the default of the unit system.
    std::vector<std::string> units;
    for (int family = 0; family < Units::kNumFamilies; ++family)
      units.push_back(family <= listed && family < static_cast<int>(preferred.size())
                          ? preferred[static_cast<std::size_t>(family)]
                          : Units::GetFamilyDefaultUnits(family, unitSystem));
    OutFile.PrintLine("Preferred Units= " + Join(units, ","));
    Units::ReadUnitsInUse(message);
    // A family's preferred unit is one the user works in: it stays shown, whatever the older
    // section's line says of it, or every list of the family would offer its default instead.
    for (int family = 0; family < Units::kNumFamilies; ++family) {
      // A name without a positive index in the family cannot be shown and is passed over; it still
      // stands in the preferred list written above.
      const std::int16_t unit = Units::GetUnitIndex(family, units[static_cast<std::size_t>(family)]);
      if (unit > 0) Units::ShowUnit(family, unit);
    }
    // Written last, so that the line includes the preferred units just switched on.
    Units::WriteUnitsInUse(OutFile);
    return 0;
  } catch (const RunError&) {
    return -1;
  }
}

// Writes a complete section with its heading from fixed text; nothing is read from the input.
void WriteDefaultModelDataPreferences() {
  OutFile.PrintLine();
  OutFile.PrintLine("[MODEL DATA PREFERENCES]");
  // The first number of a line is the count of ids behind it: "= 6, 2, 9, 5, 6, 3, 101" announces
  // six ids. Anyone adding or removing an id has to change the count with it.
  static const char* const kModelData[] = {
      "Pipe Parameters = 13, 1, 10, 7, 9, 11, 14, 25, 40, 8, 4, 5, 6, 3",
      "Junction Parameters(1) = 8, 2, 9, 5, 6, 3, 101, 102, 104",
      "Junction Parameters(2) = 12, 2, 9, 5, 6, 3, 101, 103, 102, 106, 107, 108, 109",
      "Junction Parameters(3) = 9, 2, 9, 5, 6, 3, 101, 102, 103, 105",
      "Junction Parameters(4) = 10, 2, 9, 5, 6, 3, 101, 102, 104, 105, 106",
      "Junction Parameters(5) = 10, 2, 9, 5, 6, 3, 101, 102, 105, 103, 104",
      "Junction Parameters(6) = 10, 2, 9, 5, 6, 3, 101, 102, 104, 103, 105",
      "Junction Parameters(7) = 10, 2, 9, 5, 6, 3, 101, 102, 105, 103, 104",
      "Junction Parameters(8) = 13, 2, 9, 5, 6, 3, 101, 106, 107, 109, 102, 103, 104, 105",
      "Junction Parameters(9) = 13, 2, 9, 5, 6, 3, 101, 102, 103, 104, 105, 106, 107, 108",
      "Junction Parameters(10) = 14, 2, 9, 5, 6, 3, 101, 106, 107, 108, 109, 102, 103, 104, 105",
      "Junction Parameters(11) = 6, 2, 9, 5, 6, 3, 101",
      "Junction Parameters(12) = 14, 2, 9, 5, 6, 3, 101, 106, 108, 107, 109, 102, 103, 104, 105",
      "Junction Parameters(13) = 11, 2, 9, 5, 6, 3, 101, 106, 102, 103, 104, 105",
      "Junction Parameters(14) = 14, 2, 9, 5, 6, 3, 101, 106, 108, 107, 109, 102, 103, 104, 105",
      "Junction Parameters(15) = 11, 2, 9, 5, 6, 3, 101, 106, 102, 103, 104, 105",
      "Junction Parameters(16) = 15, 2, 9, 5, 6, 3, 101, 102, 109, 107, 103, 104, 105, 106, 112, 113",
      "Junction Parameters(17) = 18, 2, 9, 5, 6, 3, 101, 102, 105, 103, 118, 119, 123, 106, 107, 110, 115, 116, 117",
      "Junction Parameters(18) = 11, 2, 9, 5, 6, 3, 101, 102, 103, 104, 105, 106",
      "Junction Parameters(19) = 6, 2, 9, 5, 6, 3, 101",
      "Junction Parameters(20) = 10, 2, 9, 5, 6, 3, 101, 102, 103, 104, 105",
  };
  for (const char* line : kModelData) OutFile.PrintLine(line);
}

// Writes the same three kinds of line as ConvertUnitPreferences, but from the defaults of the unit
// system alone. It prints no section heading, so that must already be in the output.
void WriteUnitPreferencesF2(std::int16_t unitSystem) {
  OutFile.PrintLine("Unit System= " + std::to_string(unitSystem));
  // The units in use written below are the state set here, so this call has to come first.
  ShowUnitsOfSystem(unitSystem);
  std::vector<std::string> units;
  for (int family = 0; family < Units::kNumFamilies; ++family)
    units.push_back(Units::GetFamilyDefaultUnits(family, unitSystem));
  OutFile.PrintLine("Preferred Units= " + Join(units, ","));
  Units::WriteUnitsInUse(OutFile);
}

// On entry units is indexed by the old parameter id; on return it is indexed by place in the list,
// parallel to ids. With ids 3, 1 and units ft, psi, gpm the result is gpm, ft. It needs the old
// ids and so must run before RenumberParameterIds.
void OrderUnitsByParameterList(std::int32_t& n, const std::vector<std::int16_t>& ids, std::int32_t m,
                               std::vector<std::string>& units) {
  std::vector<std::string> ordered(1);
  std::int32_t kept = 0;
  for (std::int32_t k = 1; k <= n && k < static_cast<std::int32_t>(ids.size()); ++k) {
    const std::int16_t id = ids[static_cast<std::size_t>(k)];
    // A negative id ends the list, and n is shortened to the ids before it.
    if (id < 0) break;
    ++kept;
    // An id without an entry in the unit list still keeps its place, with None as its unit, so
    // that the two lists do not shift against each other.
    const bool known = id >= 1 && id <= m && id < static_cast<std::int32_t>(units.size());
    ordered.push_back(known ? units[static_cast<std::size_t>(id)] : std::string("None"));
  }
  n = kept;
  units = std::move(ordered);
}

// Replaces ids 1 to n in place through the target's map; slot 0 is not touched. listKind is 2 for
// pipes and 1 for junctions.
void RenumberParameterIds(std::int16_t listKind, std::int32_t n, std::vector<std::int16_t>& ids) {
  // Starts as all zeros. A target that has no map below therefore turns every id into 0, which
  // ConvertParameterList reads as "leave out".
  std::vector<std::int16_t> map(101, 0);
  switch (TargetFormat) {
    case 3:
    case 4:
    case 31:
    case 102:
    case 131: ConvertVozidi3::FillVozidi3ParameterIdMap(listKind, map); break;
    case 12:
    case 111: ConvertRavot1::FillRavotParameterIdMap(listKind, map); break;
    default: break;
  }
  for (std::int32_t k = 1; k <= n && k < static_cast<std::int32_t>(ids.size()); ++k) {
    const std::int16_t id = ids[static_cast<std::size_t>(k)];
    // The map ends at index 100. The ids before the bad one are already replaced when this throws,
    // so the list must not be used afterwards; the callers here give up the section and return -1.
    if (id < 0 || id > 100) throw RunError(kErrSubscript, "Subscript out of range");
    ids[static_cast<std::size_t>(k)] = map[static_cast<std::size_t>(id)];
  }
}

namespace {

// One parameter list of the output preferences: the ids in print form, then their units.
bool ConvertParameterList(const std::string& orderKey, const std::string& unitsKey, std::int16_t listKind) {
  std::string orderText, unitsText;
  // Both lines are fetched and parsed before anything is printed, so a false result leaves the
  // output without half a pair.
  if (!LookUp(orderKey, orderText) || !LookUp(unitsKey, unitsText)) return false;
  std::vector<std::int16_t> ids;
  std::vector<std::string> units;
  std::int32_t n = -1, m = -1;
  std::int16_t status = 0;
  std::string message = orderKey;
  READMOD::ReadIntegerArrayFields(orderText, 1, n, ids, status, message);
  if (status != 0) return false;
  message = unitsKey;
  READMOD::ReadTextArrayFields(unitsText, 1, m, units, status, message);
  if (status != 0) return false;
  // The order of these two calls matters: units are matched by old id, and the second call
  // overwrites those ids.
  OrderUnitsByParameterList(n, ids, m, units);
  RenumberParameterIds(listKind, n, ids);
  // The ids are already the new ones here. In target 12 the pipe parameters 102, 103 and 104 may
  // have no unit in the source, and they then take the default of family 0, 10 or 1 in the model's
  // unit system. A unit that was given is kept.
  if (TargetFormat == 12 && listKind == 2) {
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::int16_t id = ids[static_cast<std::size_t>(k)];
      std::string& unit = units[static_cast<std::size_t>(k)];
      if (unit != "None") continue;
      if (id == 102) unit = Units::GetFamilyDefaultUnits(0, ModelUnitSystem);
      if (id == 103) unit = Units::GetFamilyDefaultUnits(10, ModelUnitSystem);
      if (id == 104) unit = Units::GetFamilyDefaultUnits(1, ModelUnitSystem);
    }
  }
  std::vector<std::string> idTexts, unitTexts;
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int16_t id = ids[static_cast<std::size_t>(k)];
    // A parameter without a counterpart has become 0. Its id and its unit are skipped together, so
    // that the two output lines stay parallel.
    if (id <= 0) continue;
    idTexts.push_back(CN::PrintForm(id));
    unitTexts.push_back(units[static_cast<std::size_t>(k)]);
  }
  OutFile.PrintLine(orderKey + "= " + Join(idTexts, ListSeparator));
  OutFile.PrintLine(unitsKey + "= " + Join(unitTexts, ListSeparator));
  return true;
}

}  // namespace

// The counterpart of WriteDefaultModelDataPreferences for another target: here the junction lists
// stop at 17 and leave out ids 5 and 6. The first number of a line is again the count of ids after
// it.
void WriteRavotModelDataPreferences() {
  OutFile.PrintLine();
  OutFile.PrintLine("[MODEL DATA PREFERENCES]");
  for (const char* line : {"Pipe Parameters = 13, 1, 10, 7, 9, 11, 14, 28, 40, 8, 4, 5, 6, 3",
                           "Junction Parameters(1) = 10, 2, 9, 3, 101, 110, 103, 105, 106, 107, 108",
                           "Junction Parameters(2) = 9, 2, 9, 3, 101, 106, 102, 103, 104, 105",
                           "Junction Parameters(3) = 8, 2, 9, 3, 101, 105, 102, 103, 104",
                           "Junction Parameters(4) = 8, 2, 9, 3, 101, 107, 102, 103, 106",
                           "Junction Parameters(5) = 8, 2, 9, 3, 101, 102, 105, 103, 104",
                           "Junction Parameters(6) = 8, 2, 9, 3, 101, 102, 104, 103, 105",
                           "Junction Parameters(7) = 8, 2, 9, 3, 101, 102, 105, 103, 104",
                           "Junction Parameters(8) = 12, 2, 9, 3, 101, 106, 107, 108, 109, 102, 103, 104, 105",
                           "Junction Parameters(9) = 8, 2, 9, 3, 101, 102, 103, 104, 105",
                           "Junction Parameters(10) = 12, 2, 9, 3, 101, 106, 107, 108, 109, 102, 103, 104, 105",
                           "Junction Parameters(11) = 4, 2, 9, 3, 101",
                           "Junction Parameters(12) = 12, 2, 9, 3, 101, 106, 108, 107, 109, 102, 103, 104, 105",
                           "Junction Parameters(13) = 10, 2, 9, 3, 101, 106, 107, 102, 103, 104, 105",
                           "Junction Parameters(14) = 12, 2, 9, 3, 101, 106, 108, 107, 109, 102, 103, 104, 105",
                           "Junction Parameters(15) = 9, 2, 9, 3, 101, 106, 102, 103, 104, 105",
                           "Junction Parameters(16) = 11, 2, 9, 3, 101, 102, 105, 118, 119, 106, 107, 124",
                           "Junction Parameters(17) = 8, 2, 9, 3, 101, 102, 103, 104, 105"})
    OutFile.PrintLine(line);
}

// With alreadyLoaded the caller has read the section's lines beforehand, and just the two
// parameter lists are written. Otherwise the section is read here and the remaining options are
// copied as well. Returns -1 on a missing section, a missing list or a list that cannot be read.
std::int16_t ConvertOutputPreferences(bool alreadyLoaded) {
  try {
    if (!alreadyLoaded) {
      std::int16_t count = 0;
      READMOD::ReadSectionLines(InFile, "[OUTPUT PREFERENCES]", count);
      if (count == 0) return -1;
    }
    // Needed in both cases: the index may still point into the section of an earlier routine.
    keyIndex = 0;
    OutFile.PrintLine();
    OutFile.PrintLine("[OUTPUT PREFERENCES]");
    if (!ConvertParameterList("Pipe Data Order", "Pipe Data Units", 2)) return -1;
    if (!ConvertParameterList("Junction Data Order", "Junction Data Units", 1)) return -1;
    if (!alreadyLoaded) {
      // These options keep their names and values in the target. One that the source lacks is left
      // out without an error.
      for (const char* key : {"General Section Options", "Digits", "Use Exponential", "Column Alignment",
                              "Magnitude Limit", "Output To Printer", "Output To File", "Auto Transfer Results",
                              "Transfer Valve State", "Save Model After Transfer", "Analysis Title"})
        CopyKeyValueLine(key);
    }
    return 0;
  } catch (const RunError&) {
    return -1;
  }
}

// Looks in the section loaded last and shares keyIndex with the running routine. A missing key
// writes nothing; an empty outputName keeps the old key.
void CopyKeyValueLine(const std::string& key, const std::string& outputName) {
  std::string value;
  if (!LookUp(key, value)) return;
  OutFile.PrintLine((outputName.empty() ? key : outputName) + "= " + value);
}

namespace {

// Gives the trimmed text before the equals sign, or the whole line when there is none.
std::string KeyOf(const std::string& line) {
  const auto eq = line.find('=');
  return CS::Trim(eq == std::string::npos ? line : line.substr(0, eq));
}

// A flag list: one flag per old output parameter; the kept ones renumbered.
void ConvertFlagLine(const std::string& line, std::int16_t listKind) {
  const auto eq = line.find('=');
  const std::string trimmed = CS::Trim(line);
  // Slot 0 is a placeholder, which is why the count written below is the size less one.
  std::vector<std::int16_t> kept(1);
  if (eq != std::string::npos) {
    // Converts the 0-based index of the equals sign to the 1-based position behind it: in
    // "VRPipeOutput=0,1" the sign is at index 12 and the first flag at position 14.
    std::int32_t position = static_cast<std::int32_t>(eq) + 2;
    const auto length = static_cast<std::int32_t>(line.size());
    for (std::int32_t k = 1; k <= 32767 && position <= length; ++k) {
      std::int16_t flag = 0, status = 0;
      READMOD::ReadIntegerField(line, position, READMOD::kDelimList, flag, status);
      // The list ends at -9999, at a field that cannot be read or at the end of the line. The
      // flags read so far are kept.
      if (status != 0 || flag == -9999) break;
      // The place of the flag is the old id. With the Vozidi3 pipe map "=0,1,0,1" sets old ids 2
      // and 4, which become 4 and 22.
      if (flag != 0) {
        if (k > 100) throw RunError(kErrSubscript, "Subscript out of range");
        // RenumberParameterIds counts from 1, so a single id is passed in slot 1 behind a dummy.
        std::vector<std::int16_t> one = {0, static_cast<std::int16_t>(k)};
        RenumberParameterIds(listKind, 1, one);
        kept.push_back(one[1]);
      }
    }
  }
  // The target wants a count and the ids instead of flags: the example above is written as
  // "VRPipeOutput=2,4,22". With no flag set the line ends in "=0".
  std::string out = KeyOf(trimmed) + "=" + std::to_string(kept.size() - 1);
  for (std::size_t i = 1; i < kept.size(); ++i) out += "," + std::to_string(kept[i]);
  OutFile.PrintLine(out);
}

// Handles a whole colour map, which is the given line and the four after it, and reads those four
// from InFile itself. The caller then goes on behind the block.
void ConvertColorMap(const std::string& line) {
  const std::string key = KeyOf(line);
  // The last character of the key is the number of the map, 0 or 1 for the lines the caller passes
  // in.
  const std::string n = key.substr(key.size() - 1);
  const auto eq = line.find('=');
  std::int32_t position = static_cast<std::int32_t>(eq) + 2;
  std::int16_t id = 0, status = 0;
  READMOD::ReadIntegerField(line, position, READMOD::kDelimList, id, status);
  // An id of -1 marks a map that is not in use. Its other lines are read and dropped up to the
  // VRColorMapColor line, so that the caller does not copy them as ordinary settings.
  if (id == -1) {
    OutFile.PrintLine("VRNumColorMaps" + n + "=0");
    for (int i = 0; i < 4 && !InFile.AtEnd(); ++i)
      if (InFile.ReadLine().find("VRColorMapColor") != std::string::npos) break;
    return;
  }
  std::vector<std::int16_t> one = {0, id};
  // The parameter of a colour map is looked up as a pipe parameter.
  RenumberParameterIds(2, 1, one);
  std::string units;
  READMOD::ReadTextField(line, position, READMOD::kDelimList, units, status);
  std::string lines[4];
  for (auto& l : lines) l = InFile.ReadLine();
  // The colours: up to 16 numbers on the fourth line, ended by -1.
  std::int32_t count = 0;
  // The start comes from the equals sign of the first line. VRColorMapParam0 and VRColorMapColor0
  // are equally long, so the values of the colour line begin in the same column.
  std::int32_t colourPosition = static_cast<std::int32_t>(eq) + 2;
  std::int32_t colour = 0;
  for (int i = 0; i < 16; ++i) {
    READMOD::ReadLongField(lines[3], colourPosition, READMOD::kDelimList, colour, status);
    if (status == READMOD::kFieldPastEnd || colour == -1) break;
    ++count;
  }
  OutFile.PrintLine("VRNumColorMaps" + n + "=" + std::to_string(count));
  // A map without colours is reduced to its zero count; its parameter and value lines are not
  // written.
  if (count == 0) return;
  OutFile.PrintLine("VRColorMapParam" + n + "=" + std::to_string(one[1]) + ", " + units);
  OutFile.PrintLine(lines[0]);
  // Cuts the lists to the colours counted, which also drops the closing -1: with count 2,
  // "=5,9,-1" becomes "=5,9". A line with fewer commas than count throws, and
  // ConvertVisualPreferences then returns -1.
  for (int i = 1; i < 4; ++i) OutFile.PrintLine(LeftOfNthComma(lines[i], count));
}

}  // namespace

// Copies the section line by line and converts the flag lists and colour maps on the way; other
// settings pass through unchanged. Returns 0 when done and -1 when the section is missing or a
// line cannot be converted.
std::int16_t ConvertVisualPreferences() {
  try {
    std::int16_t status = 0;
    READMOD::FindSection(InFile, "[VISUAL PREFERENCES]", status);
    if (status != 0) return -1;
    OutFile.PrintLine();
    // The search has already consumed the heading, so it is put in as the first line and printed
    // by the copying branch below.
    std::string line = "[VISUAL PREFERENCES]";
    for (;;) {
      if (line.find("VRPipeOutput") != std::string::npos) {
        // The filter setting is added in front of the flag list, since the list line holds nothing
        // but the ids.
        OutFile.PrintLine("VROutputFilter = 0");
        ConvertFlagLine(line, 2);
      } else if (line.find("VRPipeInput") != std::string::npos) {
        OutFile.PrintLine("VRInputFilter = 1");
        ConvertFlagLine(line, 2);
      } else if (line.find("VRJctOutput") != std::string::npos || line.find("VRJctInput") != std::string::npos) {
        // Junction flags use list kind 1 for both input and output and get no filter line, as the
        // two pipe branches have written them.
        ConvertFlagLine(line, 1);
      } else if (line.find("VRColorMapParam0") != std::string::npos ||
                 line.find("VRColorMapParam1") != std::string::npos) {
        ConvertColorMap(line);
      } else {
        OutFile.PrintLine(line);
      }
      line = InFile.ReadLine();
      // The section ends at its first blank line, which is not copied.
      if (CS::Trim(line).empty()) break;
    }
    return 0;
  } catch (const RunError&) {
    return -1;
  }
}

// Writes default settings without a section heading, so the caller has to have printed that. The
// font comes from the host, and the lists and both colour maps are written as empty with a count
// of 0.
void WriteVisualPreferences() {
  OutFile.PrintLine("VRShowOptions= 0,0,0,0,-1,-1,0,0,0,-1,-1");
  OutFile.PrintLine("VRNumDigits= 2");
  OutFile.PrintLine("VRFont= " + Host().DefaultFontName());
  OutFile.PrintLine("VRFontStyle= " + CN::SingleText(Host().DefaultFontSize()) + ",0,0");
  OutFile.PrintLine("VRColorMapOptions= " + CN::PrintForm(5));
  for (int map = 0; map < 2; ++map) OutFile.PrintLine("VRNumColorMaps" + std::to_string(map) + "= " + CN::PrintForm(0));
  OutFile.PrintLine("VROutputFilter= 0");
  OutFile.PrintLine("VRPipeOutput= 0");
  OutFile.PrintLine("VRJctOutput= 0");
  OutFile.PrintLine("VRInputFilter=1");
  OutFile.PrintLine("VRPipeInput= 0");
  OutFile.PrintLine("VRJctInput= 0");
  OutFile.PrintLine("VRTitleLocation= -1,-1");
  OutFile.PrintLine("VRLegendLocation= -1,-1");
  OutFile.PrintLine("VRCommentLocation= -1,-1");
  OutFile.PrintLine("VRComment= ");
}

}  // namespace cvt::Convert
