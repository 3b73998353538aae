#include "files/VERSION.h"

#include <random>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace VERSION {

namespace {

const char* const kVersionText = "Version 7.0";
const char* const kPreRelease1 = "";
const char* const kPreRelease2 = "";

}  // namespace

// The order matters, as later texts are built from earlier ones: the name "Rurevuv" gives "Rurevuv
// 7.0", then the title "VUD Rurevuv" and the key name "VUD Rurevuv 7.0".
void SetVersionInfo() {
  GLOBAL::ProductName = "Rurevuv";
  GLOBAL::ProductNameVersion = GLOBAL::ProductName + " 7.0";
  GLOBAL::VersionCode = "11070008";
  GLOBAL::AppTitle = "VUD " + GLOBAL::ProductName;
  GLOBAL::ProductKeyName = "VUD " + GLOBAL::ProductNameVersion;
}

std::string GetVersionText(std::int16_t code) {
  switch (code) {
    case 0:
      return GLOBAL::AppTitle + " " + kVersionText;
    case 1:
      return kVersionText;
    case 2:
      return kPreRelease1;
    case 3: {
      std::string text = kVersionText;
      // The blank is added only together with a pre-release text, so the version text never ends
      // in a stray blank.
      if (*kPreRelease1 != '\0') text += std::string(" ") + kPreRelease1;
      return text;
    }
    case 4:
      // Trimming removes the joining blank when either text is empty.
      return CommonStrings::TrimBlanks(std::string(kPreRelease1) + " " + kPreRelease2);
    case 5:
      return "VUD " + GLOBAL::ProductName;
    case 6:
      return "VUD " + GLOBAL::ProductNameVersion;
    default:
      return std::string();
  }
}

std::string GetCopyrightText() {
  return "Copyright (c) VUD. All rights reserved.\n"
         "Flow-solving technology by VUD.\n"
         "Portions use software of the operating system's maker.\n"
         "Chempak data are the property of their maker.\n"
         "The optimizer library is the property of its maker.\n"
         "All rights reserved.";
}

std::int32_t GetHelpContextForIndex(std::int32_t index) {
  return (index >= 0 && index <= 3) ? 111 + index : 0;
}

// Writes each group as a heading, its items and a blank line that separates it from the next
// group. The caller's vector is replaced entirely.
void BuildKeyboardHelpLines(std::vector<std::string>& lines, std::int16_t& count) {
  struct Group {
    const char* heading;
    std::vector<const char*> items;
  };
  static const Group kGroups[] = {
      {"Selection Drawing Tool",
       {"Double-clicking tool - Tool remains active", "CTRL key - Tool remains active",
        "SHIFT key - Deselects pipes and junctions", "ALT key - Toggles pipe and junction selection",
        "Drag Left to Right - Selects all objects completely inside the box",
        "Drag Right to Left - Selects all objects completely or partially inside the box",
        "  (when enabled in Workspace Preferences)"}},
      {"Pipe Drawing Tool",
       {"Double-clicking tool - Tool remains active", "CTRL key - Tool remains active",
        "SHIFT key - Draws horizontal or vertical pipes"}},
      {"Zoom Select Tool", {"SHIFT key - Zoom state will always be 100%."}},
      {"Dragging junctions from Toolbox", {"CTRL key - Morphs junction", "SHIFT key - Splits pipe"}},
      {"Inspecting pipes and junctions",
       {"SHIFT key - Shows undefined items", "CTRL key - Shows Output data",
        "ALT key - Shows optimized data", "CTRL and ALT key - Shows Output and Optimized data"}},
      {"Panning on the Workspace", {"CTRL key - Click on Workspace and drag"}},
      {"Moving junctions with connected pipes", {"CTRL key - Move junctions but pipes do not snap"}},
      {"Pipe and junction specifications window",
       {"F2 function key - Highlight feature toggle", "F5 function key - Jump to next higher pipe or junction",
        "CTRL-F5 function key - Jump to next lower pipe or junction"}},
  };
  // There is room for 100 lines after slot 0, and the writes below do not check it, so a longer
  // table needs a larger number here. The present groups take 37 lines: 8 headings, 22 items and 7
  // separators.
  lines.assign(101, std::string());
  count = 0;
  const std::size_t groups = sizeof kGroups / sizeof kGroups[0];
  for (std::size_t g = 0; g < groups; ++g) {
    lines[static_cast<std::size_t>(++count)] = kGroups[g].heading;
    // Items end in a tab and headings do not, which tells the two apart in the flat list.
    for (const char* item : kGroups[g].items) lines[static_cast<std::size_t>(++count)] = std::string(item) + "\t";
    if (g + 1 < groups) lines[static_cast<std::size_t>(++count)] = std::string();
  }
  // Cuts the list to the lines used plus slot 0, so its size is count + 1.
  lines.resize(static_cast<std::size_t>(count) + 1);
}

// The engine is seeded on the first call and kept, so later calls continue one sequence.
std::int16_t RandomInteger(std::int16_t n) {
  static std::mt19937 engine{std::random_device{}()};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The factor is below 1, so truncation gives 0 to n - 1 before 1 is added: n = 6 and 0.99 give
  // 5.94, then 5, then 6.
  return static_cast<std::int16_t>(static_cast<int>(n * unit(engine)) + 1);
}

}  // namespace VERSION
