/*
 * Fills the lists, checks the entries, moves grid data and sets the tab markers that junction
 * windows share. The functions work on controls handed in by the caller and read the junction
 * list, preferences and databases from global state. Most list fillers store a code as item data,
 * and selections are then found by that code and not by row. Grid functions that take in outside
 * text end by clearing cells that are not numbers. Apart from the marker pictures, which are drawn
 * once, nothing is remembered between calls.
 */
#include "model/junctions/JunctionWindowCommon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <limits>
#include <span>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/DataFormatForm.h"
#include "common/windows/NameForm.h"
#include "common/units/Units.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctWindowNames.h"
#include "model/junctions/JunctionWindows.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"
#include "platform/ui/Sketch.h"
#include "platform/ui/TextCompare.h"

namespace Junction {

namespace {

// Junction indices start at 1. Both the count and the list size are checked, so a count that runs
// ahead of the list gives null and not a read past its end. The pointer stays owned by the list.
CJctCommon* JctAt(std::int16_t i) {
  return i >= 1 && i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size()
             ? GLOBAL::JctList[static_cast<std::size_t>(i)].get()
             : nullptr;
}

// Removes the access-key marks and the blanks that MarkTab puts around a caption, so "  &Notes  "
// compares as "Notes".
std::string TrimmedBare(const std::string& caption) {
  std::string s;
  for (char c : caption)
    if (c != '&') s += c;
  return CommonStrings::TrimBlanks(s);
}

int FindPage(const ui::TabbedDialog& tabs, const std::string& name) {
  for (int i = 0; i < tabs.tabs(); ++i)
    if (ui::EqualNoCase(TrimmedBare(tabs.tabCaption(i)), name)) return i;
  return -1;
}

// The page markers: a clip, a star, a cost coin and a checked box, drawn once.
const std::string& MarkerPicture(int kind) {
  static const std::string names[] = {"jctwin-clip", "jctwin-optimize", "jctwin-constraint", "jctwin-cost",
                                      "jctwin-cost-constraint", "jctwin-optimize-constraint", "jctwin-marker",
                                      "jctwin-optional", "jctwin-transient"};
  // Drawing and registering happen on the first call only; later calls just return a name. Each
  // case number of the switch must match the position of its name in the array.
  static bool drawn = false;
  if (!drawn) {
    drawn = true;
    const ui::Color blue = ui::Rgb(0, 0, 160), gold = ui::Rgb(220, 170, 0), green = ui::Rgb(0, 140, 0);
    for (int k = 0; k < 9; ++k) {
      ui::Sketch s(240, 240);
      switch (k) {
        case 0:
          s.line(80, 40, 80, 200, ui::kBlack, 2);
          s.line(80, 200, 160, 200, ui::kBlack, 2);
          s.line(160, 200, 160, 70, ui::kBlack, 2);
          s.line(120, 70, 120, 170, ui::kBlack, 2);
          break;
        case 1: s.polygon({{120, 20}, {150, 100}, {230, 100}, {165, 150}, {190, 230}, {120, 180}, {50, 230}, {75, 150}, {10, 100}, {90, 100}}, blue, blue); break;
        case 2:
          s.box(30, 30, 210, 210, ui::kBlack, ui::kWhite);
          s.line(60, 120, 110, 170, green, 2);
          s.line(110, 170, 190, 60, green, 2);
          break;
        case 3: s.ellipse(30, 30, 210, 210, ui::kBlack, gold); break;
        case 4:
          s.ellipse(10, 10, 150, 150, ui::kBlack, gold);
          s.box(110, 110, 230, 230, ui::kBlack, ui::kWhite);
          break;
        case 5:
          s.polygon({{80, 10}, {100, 70}, {160, 70}, {110, 105}, {130, 160}, {80, 125}, {30, 160}, {50, 105}, {0, 70}, {60, 70}}, blue, blue);
          s.box(120, 120, 230, 230, ui::kBlack, ui::kWhite);
          break;
        case 6: s.polygon({{40, 40}, {200, 120}, {40, 200}}, blue, blue); break;
        case 7: s.box(40, 40, 200, 200, blue, ui::Rgb(180, 200, 255)); break;
        default:
          s.line(20, 200, 90, 60, green, 2);
          s.line(90, 60, 150, 160, green, 2);
          s.line(150, 160, 220, 40, green, 2);
          break;
      }
      s.registerAs(names[k]);
    }
  }
  // The clamp keeps an unknown kind from indexing outside the array.
  return names[std::clamp(kind, 0, 8)];
}

}  // namespace

ui::Color GetHighlightColor() { return 0xFFFF00; }

// The preference is stored inverted: 0 means that highlighting is on.
bool GetHighlightState() { return COMPDATA::InputPrefs.Highlight == 0; }

// The sign of the index gives the direction, positive for next and otherwise previous, and its
// magnitude is the current junction. Neighbours are found by junction number and not by list
// position, wrapping round at the ends. With numbers 10, 20 and 30, next from 30 finds nothing
// higher and goes to 10. If there is no other candidate, the current index is returned.
std::int16_t GetAdjacentJctIndex(std::int16_t signedIndex, bool sameType) {
  const std::int16_t current = static_cast<std::int16_t>(std::abs(signedIndex));
  // The test for a negative value is needed because the magnitude of -32768 does not fit in 16
  // bits and turns negative again.
  const CJctCommon* here = current >= 0 && static_cast<std::size_t>(current) < GLOBAL::JctList.size()
                               ? GLOBAL::JctList[static_cast<std::size_t>(current)].get()
                               : nullptr;
  if (!here) return current;
  const int number = here->Number();
  const bool next = signedIndex > 0;
  // Zero means nothing found yet, which works because real indices start at 1.
  std::int16_t best = 0, wrap = 0;
  int bestNumber = 0, wrapNumber = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = JctAt(i);
    if (!j || i == current || (sameType && j->JctType != here->JctType)) continue;
    const int n = j->Number();
    if (next) {
      // best is the nearest number beyond the current one, wrap the farthest on the other side.
      // Strict comparisons keep the earlier index on a tie and pass over junctions that share the
      // current number.
      if (n > number && (!best || n < bestNumber)) best = i, bestNumber = n;
      if (n < number && (!wrap || n < wrapNumber)) wrap = i, wrapNumber = n;
    } else {
      if (n < number && (!best || n > bestNumber)) best = i, bestNumber = n;
      if (n > number && (!wrap || n > wrapNumber)) wrap = i, wrapNumber = n;
    }
  }
  return best ? best : wrap ? wrap : current;
}

std::string GetBaseAreaTypeName(std::int16_t code) {
  static const char* const kNames[] = {"Upstream Pipe",           "Downstream Pipe",       "User Specified Area",
                                       "User Specified Diameter", "Upstream Pipe Reduced", "Downstream Pipe Reduced"};
  return code >= 0 && code <= 5 ? kNames[code] : std::string();
}

// Without the reduced areas the list ends at code 3, so a selected code of 4 or 5 is not found and
// the first row is chosen instead.
void FillBaseAreaTypeCombo(ui::ComboBox& combo, std::int16_t selected, bool reducedAllowed) {
  combo.clear();
  for (std::int16_t k = 0; k <= (reducedAllowed ? 5 : 3); ++k) combo.setItemData(combo.addItem(GetBaseAreaTypeName(k)), k);
  const int at = CommonControls::FindComboIndexByItemData(combo, selected);
  combo.setListIndex(at >= 0 ? at : 0);
}

void FillEventOperatorCombo(ui::ComboBox& combo) {
  // The chosen code has to be read before the list is cleared. With no selection -1 is looked up,
  // which matches no row, and the first row is selected.
  const std::int32_t kept = combo.listIndex() >= 0 ? combo.itemData(combo.listIndex()) : -1;
  combo.clear();
  for (std::int16_t k = 0; k <= 4; ++k) combo.setItemData(combo.addItem(JctWindowNames::GetEventOperatorName(k)), k);
  const int at = CommonControls::FindComboIndexByItemData(combo, kept);
  combo.setListIndex(at >= 0 ? at : 0);
}

// Nothing is selected here, so the caller has to choose a row afterwards. The row number is not
// the state code: in the control valve list code 4 sits in row 3, because code 3 is left out.
void FillValveStateCombo(ui::ComboBox& combo, bool controlValve) {
  combo.clear();
  // The lists' arrays outlive the loop (a list built inside a conditional would not).
  static constexpr std::int16_t kControlValveStates[] = {0, 1, 2, 4, 5, 6};
  static constexpr std::int16_t kValveStates[] = {0, 1};
  const std::span<const std::int16_t> codes = controlValve ? std::span<const std::int16_t>(kControlValveStates)
                                                           : std::span<const std::int16_t>(kValveStates);
  for (std::int16_t k : codes) combo.setItemData(combo.addItem(JctWindowNames::GetValveStateName(k, controlValve)), k);
}

void FillTransientParameterCombo(ui::ComboBox& combo) {
  combo.clear();
  for (std::int16_t k = 0; k <= 25; ++k) {
    // The name asked for with true decides whether a code is offered, while the name asked for
    // with false is the one shown. Rows and codes can therefore drift apart, and the default below
    // is searched by code 1.
    if (JctWindowNames::GetTransientParameterName(k, true).empty()) continue;
    combo.setItemData(combo.addItem(JctWindowNames::GetTransientParameterName(k, false)), k);
  }
  const int at = CommonControls::FindComboIndexByItemData(combo, 1);
  if (at >= 0) combo.setListIndex(at);
}

void FillEventLocationCombo(ui::ComboBox& combo) {
  combo.setVisible(true);
  combo.clear();
  combo.setItemData(combo.addItem("Inlet"), 1);
  combo.setItemData(combo.addItem("Outlet"), 2);
  combo.setListIndex(0);
}

// These rows carry no item data, so a component can be identified only by its name. The list is
// left without a selection, not on "(None)".
void FillCustomComponentCombo(ui::ComboBox& combo, std::int16_t jctType) {
  combo.clear();
  combo.addItem("(None)");
  for (const auto& c : COMPDATA::CustomJcts)
    if (c && c->JctType == jctType) combo.addItem(c->CustomName);
  combo.setListIndex(-1);
}

// An empty text or "(None)" is accepted; anything else is set back to "(None)" with a beep. The
// text itself is not looked up in the list.
void MatchCustomListText(ui::ComboBox& combo) {
  const std::string text = combo.text();
  if (text.empty() || text == "(None)") return;
  const int at = combo.findItem("(None)");
  if (at >= 0) combo.setListIndex(at);
  COMMON::Beep();
}

void FillJctNameCombo(ui::ComboBox& combo, const std::string& currentName) {
  std::vector<std::string> names;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* j = JctAt(i)) names.push_back(j->Name());
  // Sorting without regard to case puts equal names side by side, which the loop below relies on
  // when it compares each name only with the one before. "PUMP" and "Pump" become one row, and
  // which spelling survives is not fixed.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return CommonStrings::ToUpper(a) < CommonStrings::ToUpper(b);
  });
  combo.clear();
  for (std::size_t k = 0; k < names.size(); ++k)
    if (k == 0 || !ui::EqualNoCase(names[k], names[k - 1])) combo.addItem(names[k]);
  // Set last, after the list has been cleared and filled, so that the current name is what the box
  // shows.
  combo.setText(currentName);
}

void FillBranchUnitsCombo(std::int16_t mode, ui::ComboBox& combo) {
  if (mode == 0) Units::FillVolFlowUnitsList(combo);
  else if (mode == 1) Units::FillMassFlowUnitsList(combo);
}

// Mode 0 lists lengths and mode 1 pressures, the latter with the preferred unit selected. Any
// other mode leaves the list as it was.
void FillInitialConditionUnits(std::int16_t mode, ui::ComboBox& combo, bool absoluteOnly) {
  if (mode == 0) {
    Units::FillLengthUnitsList(combo);
  } else if (mode == 1) {
    if (absoluteOnly) Units::FillPressureAbsUnitsList(combo);
    else Units::FillPressureUnitsList(combo);
    CommonControls::SelectComboItemByText(combo, COMPDATA::InputPrefs.PreferredUnits[6]);
  }
}

namespace {

// Selects the unit only when the list holds it; a value is never shown beside another unit.
bool SelectFoundUnit(ui::ComboBox& units, const std::string& unit) {
  const int at = CommonStrings::IsTextSpecified(unit) ? CommonControls::FindComboItem(units, unit) : -1;
  if (at >= 0) units.setListIndex(at);
  return at >= 0;
}

}  // namespace

void ShowElevationValue(ui::TextBox& box, ui::ComboBox& units, float value, const std::string& unitText) {
  // Emptied first, so that a unit missing from the list leaves a blank box and not the value of
  // the junction shown before.
  box.setText("");
  Units::FillLengthUnitsList(units);
  if (SelectFoundUnit(units, unitText)) box.setText(CommonNumbers::NumberToText(value));
}

// Applies the last elevation only when the preference is 2 and a unit was stored. The unit list
// must already be filled, since this function only searches it; if the unit is missing, the box
// keeps its text.
void SetDefaultElevationUnits(ui::ComboBox& units, ui::TextBox& box) {
  const auto& prefs = COMPDATA::InputPrefs;
  if (prefs.ElevationSpecified != 2 || !CommonStrings::IsTextSpecified(prefs.LastElevationUnits)) return;
  if (SelectFoundUnit(units, prefs.LastElevationUnits)) box.setText(CommonNumbers::NumberToText(prefs.LastElevation));
}

// The row order runs from large to small, while the item data holds the size code: 75% is row 3
// with code 1. The order of rows must match the array in GetIconSizeIndex.
void FillIconSizeCombo(ui::ComboBox& combo) {
  combo.clear();
  const std::pair<const char*, std::int16_t> sizes[] = {{"200%", 4}, {"150%", 5}, {"100%", 0}, {"75%", 1}, {"50%", 2}, {"25%", 3}};
  for (const auto& s : sizes) combo.setItemData(combo.addItem(s.first), s.second);
}

// An empty entry passes. An entry that is not a number is refused with a message, and the limits
// are checked only when a label is given to name the value.
bool CheckLossMultiplierEntry(const std::string& text, const std::string& label) {
  if (text.empty()) return true;
  if (!CommonNumbers::IsNumericRegional(text)) {
    COMMON::ShowMessageBox("Only real numbers are allowed. Please enter a new value.", COMMON::kMsgExclamation);
    return false;
  }
  if (label.empty()) return true;
  std::string message;
  bool failed = false;
  CommonControls::CheckValueLimits(text, label, 0.0f, CommonControls::kLimitAllowed, 0.0f, CommonControls::kNoMaximum, true,
                                   message, failed);
  return !failed;
}

// Turns a vertical position into the row's stored data, not its row number. The heights are added
// up from the heading row and then from the top visible row until they cover y. With rows 300
// high, top row 5 and y = 700, the sum goes 300, 600, 900 and stops at row 6. A position below the
// last row gives 0.
std::int32_t GetGridRowAtPosition(const ui::FlexGrid& grid, ui::Twips y) {
  std::int64_t height = grid.rowHeight(0);
  std::int64_t row = static_cast<std::int64_t>(grid.topRow) - 1;
  const std::int64_t last = static_cast<std::int64_t>(grid.rows()) - 1;
  while (y > height) {
    ++row;
    if (row > last) break;
    // Hidden rows take up no space on screen, so they are stepped over without adding height.
    if (!grid.rowHidden(static_cast<int>(row))) height += grid.rowHeight(static_cast<int>(row));
  }
  if (row < 1 || row > last) return 0;
  // The sign of the stored number is dropped, so callers receive its magnitude only.
  return std::abs(ui::ToInt(grid.rowData(static_cast<int>(row))));
}

// The result is a row of the icon size list, not a size code. An unlisted percentage gives row 0,
// the 200% entry.
int GetIconSizeIndex(int percent) {
  const int sizes[] = {200, 150, 100, 75, 50, 25};
  for (int i = 0; i < 6; ++i)
    if (sizes[i] == percent) return i;
  return 0;
}

namespace {

// The common tail of the initial guess checks: a refused entry keeps its magnitude.
void CheckInitialBox(ui::TextBox& box, const std::string& improper, const std::string& negative,
                     const std::function<bool(float)>& belowAbsoluteZero, bool& failed) {
  const std::string text = CommonStrings::TrimBlanks(box.text());
  if (text.empty()) return;
  const float value = CommonNumbers::ParseSingleValue(text);
  std::string message;
  if (!CommonNumbers::IsNumericRegional(text)) message = improper;
  else if (value < 0 && belowAbsoluteZero(value)) message = negative;
  if (message.empty()) {
    box.setText(CommonNumbers::NumberToText(value));
    return;
  }
  COMMON::Beep();
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  if (value < 0) box.setText(CommonNumbers::NumberToText(-value));
  // The focus is requested only when the box is visible and enabled, since a hidden or disabled
  // control is no place to send the user.
  if (box.visible() && box.enabled()) {
    box.setFocus();
    box.selectAll();
  }
  failed = true;
}

}  // namespace

void ValidateInitialPressureBox(ui::TextBox& box, const ui::ComboBox& units, bool pressure, bool& failed) {
  const std::string unit = units.text();
  // The sign alone does not decide: a small negative gauge pressure is still positive in psia and
  // passes. With pressure false, for a head, negative values are accepted.
  const auto below = [&](float v) { return pressure && Units::ConvertPressure(v, unit, "psia") < 0; };
  CheckInitialBox(box, "Improper entry for initial HGL/Pressure.",
                  "Negative initial pressures are not physically possible. Please enter a new initial pressure.", below, failed);
}

void ValidateInitialTemperatureBox(ui::TextBox& box, const ui::ComboBox& units, bool& failed) {
  const std::string unit = units.text();
  CheckInitialBox(box, "Improper entry for initial temperature.",
                  "Negative initial temperatures are not physically possible. Please enter a new initial temperature.",
                  [&](float v) { return Units::ConvertTemperature(v, unit, "deg. R") < 0; }, failed);
}

// The sign of a pipe number tells its side: positive goes to the first text, negative to the
// second. Pipes 3 and -4 give "3" and "4"; pipes 7 and 8 give "7" and "None". Only the first two
// pipes are looked at, and 0 stands for no pipe.
std::pair<std::string, std::string> ConnectedPipeTexts(const CJctCommon& jct) {
  const std::int16_t a = jct.NumberOfPipes() >= 1 ? jct.PipeNumber(1) : 0;
  const std::int16_t b = jct.NumberOfPipes() >= 2 ? jct.PipeNumber(2) : 0;
  const std::string up = a > 0 ? std::to_string(a) : b > 0 ? std::to_string(b) : "None";
  const std::string down = a < 0 ? std::to_string(-a) : b < 0 ? std::to_string(-b) : "None";
  return {up, down};
}

void BuildCostSettingsText(ui::ListControl& list, const CJctCommon& jct) {
  list.clear();
  // Only objective category 10 works with cost databases; any other shows a single line in place
  // of the sections.
  if (Optimization::OptControl.ObjectiveCategory != 10) {
    list.addItem("***** Engineering Parameters Calculated Internally *****");
    return;
  }
  const bool pump = jct.JctType == 17;
  // The argument is both a switch and a value passed on: 0 lists the cost databases, 1 the energy
  // cost databases. When all are selected, one line stands for the whole list.
  const auto databases = [&](std::int16_t energy) {
    if (jct.IsAllCostDBsSelected(energy)) {
      list.addItem(energy ? "All connected energy cost databases" : "All connected cost databases");
      return;
    }
    const std::int16_t count = energy ? jct.NumEnergyCostDBsUsed() : jct.NumCostDBsUsed();
    for (std::int16_t i = 1; i <= count; ++i) {
      const std::string desc = energy ? jct.EnergyCostDBDesc(i) : jct.CostDBDesc(i);
      std::string line = "#" + std::to_string(i) + " - " + desc;
      // An index of zero or less means that the description was not found, so the database is
      // shown as disconnected. One that is found may still have its field unconnected, and the
      // field tested differs between the two kinds.
      const std::int16_t at = CUSTOM::FindCostDBIndex(desc);
      if (at <= 0) line += " (disconnected)";
      else if (const CDatabaseObject* db = COMPDATA::Connection(at); db && !db->IsDBFieldConnected(energy ? 15 : 11))
        line += " (field disconnected)";
      list.addItem(line);
    }
  };
  list.addItem("=== COST DATABASES USED ===");
  databases(0);
  if (pump) {
    list.addItem("");
    list.addItem("=== ENERGY COST DATABASES USED ===");
    databases(1);
  }
  list.addItem("");
  list.addItem("=== COST MULTIPLIERS APPLIED ===");
  const bool percent = ui::EqualNoCase(jct.CostMultUnits(), "Percent");
  // Kind 9 is listed for pumps only. The other three kinds apply to every junction, and the tab in
  // each line separates the name from its value.
  for (std::int32_t kind : {1, 2, 3, 9}) {
    if (kind == 9 && !pump) continue;
    const float mult = jct.GetCostMult(kind);
    list.addItem(CostKinds::GetCostKindName(kind) + "\t" +
                 (percent ? CommonNumbers::FormatPattern(mult, "##0.#") + " %" : CommonNumbers::FormatPattern(mult, "0.###")));
  }
  // Type 9 is registered as the control valve; it and the pump are the only types shown with
  // maximum cost groups.
  if (pump || jct.JctType == 9) {
    list.addItem("");
    list.addItem("=== MAXIMUM COST GROUPS ===");
    for (std::int32_t kind : {1, 2, 3}) list.addItem(CostKinds::GetCostKindName(kind) + "\t" + jct.GetMaxCostGroup(kind));
  }
  list.addItem("");
  list.addItem("=== SERVICE DURATION ===");
  // -9999 marks a time that was not set, and it is compared exactly, so the constant must be the
  // same wherever it is stored.
  const auto when = [&](float value) {
    return value == -9999.0f ? std::string("None") : CommonNumbers::NumberToText(value) + " " + jct.ServiceUnits;
  };
  list.addItem("Start\t" + when(jct.ServiceStart));
  list.addItem("End\t" + when(jct.ServiceEnd));
}

// Puts the grid on the clipboard as tab-separated text, leaving out column 0 when firstColumn is
// false. The data cells come from the grid's own selection text, so the user's selection is
// replaced by the whole table.
void CopyGridToClipboard(ui::FlexGrid& grid, bool firstColumn, bool header) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  const int first = firstColumn ? 0 : 1;
  std::string text;
  if (header) {
    for (int c = first; c < grid.cols(); ++c) {
      if (c > first) text += "\t";
      // Line breaks inside a heading become spaces; otherwise a heading of two lines would be read
      // as two rows when pasted.
      text += CommonStrings::JoinLinesWithSpaces(grid.textMatrix(0, c));
    }
    text += "\r";
  }
  // A table with no rows below its headings copies the headings alone (or nothing).
  if (grid.rows() > 1) {
    grid.select(1, first);
    grid.selectRange(1, first, grid.rows() - 1, grid.cols() - 1);
    text += grid.clip();
  }
  backend->services().setClipboardText(text);
}

// Pastes from the current cell without adding rows: lines that do not fit below it are dropped.
// With three lines copied and the cursor in row 4 of a grid of 6 rows, only rows 4 and 5 are
// filled.
void PasteGridFromClipboard(ui::FlexGrid& grid) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  std::string text = backend->services().clipboardText();
  if (text.empty()) return;
  // The last line is given an ending when it has none, so that counting '\r' gives the number of
  // lines. Two lines with no final break would otherwise count as one.
  if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n";
  // Moves the start out of the headings when the cursor stands in a fixed row or column.
  const int row = std::max(grid.row(), grid.fixedRows());
  const int col = std::max(grid.col(), grid.fixedCols());
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\r'));
  const int rows = std::min(lines, grid.rows() - row);
  if (rows <= 0) return;
  const std::string firstLine = text.substr(0, text.find('\r'));
  // The width comes from the first line alone: two tabs mean three columns. It is then limited to
  // the grid's last column.
  const int extra = static_cast<int>(std::count(firstLine.begin(), firstLine.end(), '\t'));
  grid.select(row, col);
  grid.selectRange(row, col, row + rows - 1, std::min(grid.cols() - 1, col + extra));
  grid.setClip(text);
  // The clipboard can hold any text, so cells that are not numbers are cleared after the paste.
  CommonControls::ClearNonNumericGridCells(grid, -1, -1);
}

// Asks for a file, then for its format, and reads it into the grid. Cancelling either dialog
// returns before the grid is touched.
void ImportXYDataFile(ui::FlexGrid& grid, int helpContext) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Open;
  request.title = "Import File";
  request.filter = "All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
  request.fileName = "*.*";
  request.fileMustExist = true;
  (void)helpContext;  // the dialog has no help button here
  const ui::FileDialogResult file = backend->services().fileDialog(request);
  if (file.cancelled) return;
  std::string columns;
  // Lists the headings from column 1 on, separated by commas, so that the format dialog can show
  // which columns the file should supply.
  for (int c = 1; c < grid.cols(); ++c) columns += (c > 1 ? ", " : "") + CommonStrings::JoinLinesWithSpaces(grid.textMatrix(0, c));
  DataFormatForm format(*backend);
  format.load();
  format.ShowPumpFormat(file.fileName, columns);
  // The answers are copied out before the form is unloaded, and only the copies are used
  // afterwards.
  const bool cancelled = format.Cancelled != 0;
  const std::int16_t separator = format.Separator;
  const bool ignoreFirst = format.IgnoreFirstLine != 0;
  format.unload();
  if (cancelled) return;
  bool failed = true;
  int lastRow = -1;
  ReadXYImportFile(grid, file.fileName, separator, ignoreFirst, failed, grid.cols() - 1, lastRow, -1);
  CommonControls::ClearNonNumericGridCells(grid, -1, -1);
}

// Adds one offset to the times in column 1 and stops at the first blank time, so rows below a gap
// stay unchanged. Cancelling or leaving the entry empty gives an offset of 0; the loop still runs
// and rewrites each time in standard format.
void AskTransientTimeOffset(ui::FlexGrid& grid, ui::Form& owner) {
  NameForm name(owner.backend());
  name.load();
  name.setCaption(" Time Offset ");
  name.LBL_Header.setCaption("Time Offset (" + COMPDATA::InputPrefs.PreferredUnits[24] + "):");
  name.show(ui::Modal, &owner);
  const std::string entry = CommonStrings::TrimBlanks(name.TXT_Name.text());
  const double offset = !name.Cancelled && !entry.empty() ? CommonNumbers::ParseDoubleValue(entry) : 0.0;
  name.unload();
  for (int r = 1; r < grid.rows(); ++r) {
    const std::string time = CommonStrings::TrimBlanks(grid.textMatrix(r, 1));
    if (time.empty()) break;
    const double shifted = CommonNumbers::ParseDoubleValue(time) + offset;
    // A time beyond single precision stops the shift there, as any failure on the way does.
    if (!std::isfinite(shifted) || std::fabs(shifted) > static_cast<double>(std::numeric_limits<float>::max())) {
      COMMON::ShowMessageBox("Overflow", COMMON::kMsgExclamation);
      return;
    }
    grid.setTextMatrix(r, 1, CommonNumbers::NumberToText(static_cast<float>(shifted)));
  }
}

// An empty picture removes the marker and pads the caption on both sides; with a picture only the
// right side is padded. Trimming first keeps repeated calls from adding more and more blanks.
void MarkTab(ui::TabbedDialog& tabs, int page, const std::string& picture) {
  if (page < 0 || page >= tabs.tabs()) return;
  const std::string trimmed = CommonStrings::TrimBlanks(tabs.tabCaption(page));
  tabs.setTabPicture(page, picture);
  tabs.setTabCaption(page, picture.empty() ? "  " + trimmed + "  " : trimmed + "  ");
}

void MarkTabLeading(ui::TabbedDialog& tabs, int page, const std::string& picture) {
  MarkTab(tabs, page, picture);
  // Runs after MarkTab because that call sets the caption its own way. The blanks move to the left
  // of the text, and without a picture MarkTab's caption stands.
  if (!picture.empty() && page >= 0 && page < tabs.tabs()) tabs.setTabCaption(page, "  " + CommonStrings::TrimBlanks(tabs.tabCaption(page)));
}

void SetNotesTabIcon(ui::TabbedDialog& tabs, const std::string& notes) {
  const int page = FindPage(tabs, "Notes");
  if (page >= 0) MarkTab(tabs, page, notes.empty() ? std::string() : MarkerPicture(0));
}

// The objective flag takes precedence over the cost option, and constraints select the combined
// picture. With flag 0, cost option 1 and two constraints the result is marker 4, the coin with a
// box; without cost, constraints alone give marker 2. When none applies, the empty name clears the
// tab. A window without an Optimization page is left alone.
void SetOptimizationTabIcon(ui::TabbedDialog& tabs, std::int16_t objectiveFlag, std::int16_t costOption,
                            std::int16_t constraintCount) {
  const int page = FindPage(tabs, "Optimization");
  if (page < 0) return;
  std::string picture;
  if (objectiveFlag == 1) picture = MarkerPicture(constraintCount != 0 ? 5 : 1);
  else if (costOption <= 0) picture = constraintCount > 0 ? MarkerPicture(2) : std::string();
  else picture = MarkerPicture(constraintCount != 0 ? 4 : 3);
  MarkTab(tabs, page, picture);
}

}  // namespace Junction
