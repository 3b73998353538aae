// The junction tools of the workspace toolbox: their record, defaults and "[TOOLBOX PREFERENCES]".
#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "files/READMOD_SectionKeys.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"

namespace COMPDATA {

// Keeps one table of the toolbox's junction tools, indexed by type code 1 to 27, and moves it
// between defaults, settings text and memory. The sign of Position carries the state: above 0 is a
// place in the toolbox, below 0 a place in the list of unused tools, and 0 a code that has no
// tool. The defaults must be loaded before the settings are read, because the reader uses
// DefaultPosition to tell which codes are tools. The writer turns the table back into lists
// ordered by place. The two shortcut flags apply to the whole toolbox and are kept in entry 1.
std::array<JctIconSetting, 28> JctIconSettings;

// The places in the table run from 1 to 22 without gaps but do not follow the codes: code 21 has
// place 11, while code 11 has place 13. Codes 22 to 26 are not listed, so they keep place 0 and
// icon 1.
void LoadToolboxPrefDefaults() {
  struct Tool {
    std::int16_t code, place, icon;
  };
  static constexpr Tool kTools[] = {
      {1, 1, 8},   {2, 2, 5},   {3, 3, 24},  {4, 4, 13},  {5, 5, 3},   {6, 6, 3},   {7, 7, 3},   {8, 8, 3},
      {9, 9, 6},   {10, 10, 3}, {21, 11, 3}, {27, 12, 3}, {11, 13, 3}, {12, 14, 3}, {13, 15, 3}, {14, 16, 3},
      {15, 17, 4}, {16, 18, 5}, {17, 19, 14}, {18, 20, 2}, {19, 21, 2}, {20, 22, 3}};
  for (JctIconSetting& s : JctIconSettings) s = JctIconSetting{};
  for (std::size_t code = 1; code < JctIconSettings.size(); ++code) {
    JctIconSetting& s = JctIconSettings[code];
    s.DefaultPosition = 0;
    s.DefaultIcon = 1;
  }
  for (const Tool& t : kTools) {
    JctIconSetting& s = JctIconSettings[static_cast<std::size_t>(t.code)];
    s.DefaultPosition = t.place;
    s.DefaultIcon = t.icon;
  }
  // The current values are copied only after the table has been applied; copied earlier, every
  // tool would get place 0.
  for (std::size_t code = 1; code < JctIconSettings.size(); ++code) {
    JctIconSetting& s = JctIconSettings[code];
    s.DefaultIconRotation = 0;
    s.Position = s.DefaultPosition;
    s.Icon = s.DefaultIcon;
    s.IconRotation = 0;
  }
  JctIconSettings[1].ShowShortcutButton = -1;
  JctIconSettings[1].ShowShortcutLabel = -1;
}

}  // namespace COMPDATA

namespace {

constexpr const char* kToolboxHeading = "[TOOLBOX PREFERENCES]";
// Marks a tool that neither list has placed yet while the settings are read. Real places stay
// within -27 to 27, so the marker cannot be mistaken for one.
constexpr std::int16_t kNotPlaced = -999;
constexpr std::size_t kLastCode = 27;

std::string JoinList(const std::vector<std::int16_t>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(values[i]);
  }
  return text;
}

// The comma fields of a list value as whole numbers; a field that is not a number gives 0.
std::vector<std::int16_t> ParseList(const std::string& value) {
  std::vector<std::int16_t> fields;
  std::size_t start = 0;
  // The comparison includes the end of the text, so a trailing comma still gives a last, empty
  // field: "1,2," has three fields.
  while (start <= value.size()) {
    std::size_t end = value.find(',', start);
    if (end == std::string::npos) end = value.size();
    const std::string field = value.substr(start, end - start);
    fields.push_back(CommonNumbers::IsNumericRegional(field) ? CommonNumbers::ParseIntegerValue(field) : 0);
    start = end + 1;
    if (fields.size() > kLastCode) break;  // never more tools than junction types
  }
  return fields;
}

// The index k counts from 1. A list that is too short gives 0, which ReadIcons ignores.
std::int16_t FieldAt(const std::vector<std::int16_t>& fields, std::int32_t k) {
  return k >= 1 && static_cast<std::size_t>(k) <= fields.size() ? fields[static_cast<std::size_t>(k - 1)] : 0;
}

// Gives null for a code outside 1 to 27, including the 0 that pads short lists, so callers must
// test the result.
JctIconSetting* ToolOf(std::int16_t code) {
  if (code < 1 || static_cast<std::size_t>(code) > kLastCode) return nullptr;
  return &COMPDATA::JctIconSettings[static_cast<std::size_t>(code)];
}

// Icons and rotations of a listed set of tools; only values above 0 are taken.
void ReadIcons(READMOD::SectionKeys& keys, const std::string& iconKey, const std::string& rotationKey,
               const std::vector<std::int16_t>& codes) {
  std::string value;
  if (keys.Get(iconKey, value)) {
    const std::vector<std::int16_t> icons = ParseList(value);
    // The lists are matched by index: codes "3,1" with icons "24,8" give tool 3 icon 24 and tool 1
    // icon 8. A missing or zero icon leaves the tool's present one.
    for (std::size_t k = 0; k < codes.size(); ++k) {
      JctIconSetting* tool = ToolOf(codes[k]);
      const std::int16_t icon = FieldAt(icons, static_cast<std::int32_t>(k + 1));
      if (tool && icon > 0) tool->Icon = icon;
    }
  }
  if (keys.Get(rotationKey, value)) {
    const std::vector<std::int16_t> rotations = ParseList(value);
    for (std::size_t k = 0; k < codes.size(); ++k) {
      JctIconSetting* tool = ToolOf(codes[k]);
      const std::int16_t rotation = FieldAt(rotations, static_cast<std::int32_t>(k + 1));
      if (tool && rotation > 0) tool->IconRotation = rotation;
    }
  }
}

}  // namespace

namespace DIALOG {

// Sorts the tools by place without a sort: each code is put in the slot numbered by its place, so
// code 21 at place 11 goes to used[11]. Two tools with the same place would overwrite each other,
// so places must be unique.
void WriteToolboxPreferences(std::ostream& file) {
  std::array<std::int16_t, kLastCode + 1> used{}, usedIcons{}, usedRotations{};
  std::array<std::int16_t, kLastCode + 1> notUsed{}, notUsedIcons{}, notUsedRotations{};
  std::int32_t numUsed = 0;
  std::int32_t numNotUsed = 0;
  for (std::int16_t code = 1; code <= static_cast<std::int16_t>(kLastCode); ++code) {
    const JctIconSetting& tool = COMPDATA::JctIconSettings[static_cast<std::size_t>(code)];
    // A tool with Position 0 matches neither branch and is left out of both lists.
    if (tool.Position >= 1 && static_cast<std::size_t>(tool.Position) <= kLastCode) {
      const auto slot = static_cast<std::size_t>(tool.Position);
      used[slot] = code;
      usedIcons[slot] = tool.Icon;
      usedRotations[slot] = tool.IconRotation;
      ++numUsed;
    } else if (tool.Position < 0 && -tool.Position <= static_cast<std::int32_t>(kLastCode) &&
               VERSION::IsJctTypeAvailable(code)) {
      const auto slot = static_cast<std::size_t>(-tool.Position);
      notUsed[slot] = code;
      notUsedIcons[slot] = tool.Icon;
      notUsedRotations[slot] = tool.IconRotation;
      ++numNotUsed;
    }
  }
  // Slot 0 is never filled, so the list starts at slot 1 and takes n slots. For the used tools
  // this needs places 1 to n without a gap, which ReadToolboxPreferences sets up.
  auto slots = [](const std::array<std::int16_t, kLastCode + 1>& values, std::int32_t n) {
    return JoinList(std::vector<std::int16_t>(values.begin() + 1, values.begin() + 1 + n));
  };
  file << "NumberOfToolsUsed=" << PrintFormInteger(numUsed) << "\r\n";
  file << "ToolsUsed=" << slots(used, numUsed) << "\r\n";
  file << "ToolIcons=" << slots(usedIcons, numUsed) << "\r\n";
  file << "ToolIconRotation=" << slots(usedRotations, numUsed) << "\r\n";
  file << "NumberOfToolsNotUsed=" << PrintFormInteger(numNotUsed) << "\r\n";
  // The reader asks for these three lists only when the count is above 0, so they can be left out
  // otherwise.
  if (numNotUsed > 0) {
    file << "ToolsNotUsed=" << slots(notUsed, numNotUsed) << "\r\n";
    file << "ToolsNotUsedIcons=" << slots(notUsedIcons, numNotUsed) << "\r\n";
    file << "ToolsNotUsedIconRotation=" << slots(notUsedRotations, numNotUsed) << "\r\n";
  }
  file << "ShowShortcutButton=" << PrintFormInteger(COMPDATA::JctIconSettings[1].ShowShortcutButton) << "\r\n";
  file << "ShowShortcutLabel=" << PrintFormInteger(COMPDATA::JctIconSettings[1].ShowShortcutLabel) << "\r\n";
}

}  // namespace DIALOG

namespace IOFILES {

// Rebuilds the places from the two lists, then adds the tools that neither names. On success text
// is emptied; on failure it names the step and the whole table is back at its defaults.
bool ReadToolboxPreferences(std::int16_t strictness, std::string& text) {
  auto& tools = COMPDATA::JctIconSettings;
  for (std::size_t code = 1; code <= kLastCode; ++code) {
    // Codes without a default place get 0 instead of the marker. The loops below place only marked
    // tools, so such a code stays out even if a list names it.
    tools[code].Position = tools[code].DefaultPosition != 0 ? kNotPlaced : std::int16_t{0};
  }
  READMOD::SectionKeys keys(strictness, text);
  // The places have been overwritten by now, so each failure reloads the defaults rather than
  // leave a half-read table.
  auto fail = [&] {
    COMMON::ShowMessage("There was an error reading the Toolbox Preferences", COMMON::kMsgExclamation);
    COMPDATA::LoadToolboxPrefDefaults();
    text = "Reading Toolbox Preferences";
    return false;
  };

  std::int16_t n = 0;
  // At least one used tool is required, whereas the count of unused tools further down may be 0.
  if (!keys.Whole("NumberOfToolsUsed", n) || n <= 0) return fail();
  if (n > static_cast<std::int16_t>(kLastCode)) n = static_cast<std::int16_t>(kLastCode);
  std::string value;
  if (!keys.Get("ToolsUsed", value)) return fail();
  std::vector<std::int16_t> listed = ParseList(value);
  // Brings the list to exactly n codes: a count of 3 with "5,9" becomes 5, 9, 0, and the 0 places
  // nothing.
  listed.resize(static_cast<std::size_t>(n), 0);
  // Each listed tool takes the next place; a code without a tool, or one already placed, takes none,
  // so the places stay 1 to n without gaps.
  std::int16_t place = 0;
  // For example, the list 4, 4, 22, 7 gives code 4 place 1 and code 7 place 2.
  for (std::int16_t k = 1; k <= n; ++k) {
    JctIconSetting* tool = ToolOf(listed[static_cast<std::size_t>(k - 1)]);
    if (tool && tool->Position == kNotPlaced) tool->Position = ++place;
  }
  ReadIcons(keys, "ToolIcons", "ToolIconRotation", listed);
  // ReadIcons returns nothing, so a stop during its reading is noticed only here.
  if (keys.Stopped()) return fail();
  PlaceToolboxLabel();

  std::int16_t m = 0;
  keys.Whole("NumberOfToolsNotUsed", m);
  if (keys.Stopped()) return fail();
  if (m > 0) {
    if (m > static_cast<std::int16_t>(kLastCode)) m = static_cast<std::int16_t>(kLastCode);
    std::vector<std::int16_t> notUsed;
    if (keys.Get("ToolsNotUsed", value)) notUsed = ParseList(value);
    notUsed.resize(static_cast<std::size_t>(m), 0);
    std::int16_t unusedPlace = 0;
    for (std::int16_t l = 1; l <= m; ++l) {
      JctIconSetting* tool = ToolOf(notUsed[static_cast<std::size_t>(l - 1)]);
      // Unused tools count down from -1. A tool already placed by the used list no longer has the
      // marker, so it stays in the toolbox.
      if (tool && tool->Position == kNotPlaced) tool->Position = static_cast<std::int16_t>(-(++unusedPlace));
    }
    ReadIcons(keys, "ToolsNotUsedIcons", "ToolsNotUsedIconRotation", notUsed);
    if (keys.Stopped()) return fail();
  }
  for (auto [key, field] : {std::pair{"ShowShortcutButton", &tools[1].ShowShortcutButton},
                             std::pair{"ShowShortcutLabel", &tools[1].ShowShortcutLabel}}) {
    // A flag is stored as -1 or 0, whatever nonzero number the file holds.
    if (keys.Get(key, value)) *field = CommonNumbers::ParseIntegerValue(value, true) != 0 ? -1 : 0;
  }
  if (keys.Stopped()) return fail();
  // Tools left out of both lists join the end of the toolbox in code order.
  std::int16_t next = 0;
  // Finds the last used place. Starting from 0 keeps negative places and the marker out of it.
  // With places 1 to 5 taken, left-out codes 8 and 20 get 6 and 7.
  for (std::size_t code = 1; code <= kLastCode; ++code) next = std::max(next, tools[code].Position);
  for (std::size_t code = 1; code <= kLastCode; ++code) {
    if (tools[code].Position == kNotPlaced) tools[code].Position = ++next;
  }
  text.clear();
  return true;
}

bool UpdateIniToolboxPreferences() {
  std::ostringstream lines;
  DIALOG::WriteToolboxPreferences(lines);
  return UpdateIniSection(kToolboxHeading, lines.str(),
                          "Error updating initialization file toolbox preferences. User updates not made. Error #");
}

// Loads the defaults first, both as the values to fall back on and because the reader depends on
// DefaultPosition. When the section fails, the user is warned and an open toolbox window is laid
// out again.
void LoadUserToolboxPreferences(std::int16_t source) {
  COMPDATA::LoadToolboxPrefDefaults();
  std::string detail;
  if (LoadSettingsSection(source, 6, kToolboxHeading, [](std::string& text) { return ReadToolboxPreferences(0, text); },
                          detail) == SectionLoad::kFailed) {
    WarnDefaultsUsed("Toolbox", detail);
    ArrangeWorkspaceToolbox();
  }
}

}  // namespace IOFILES
