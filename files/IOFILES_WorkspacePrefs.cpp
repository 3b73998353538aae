// How the workspace draws the network: "[WORKSPACE PREFERENCES]" (workspace lines, then symbol
// lines), its defaults, writers and readers.
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "files/READMOD_SectionKeys.h"
#include "model/COMPDATA.h"

namespace {

// The Arrange menu's grid and orthogonal checks show the settings the workspace now has.
void CheckGridTools(const WorkspacePrefsData& w) {
  // The defaults loader and the workspace reader call this once the grid fields have settled.
  // Called earlier, it would show superseded values, such as the SnapToGrid that stood before
  // "GridOn" was read.
  PRIMARY::SetToolCheck(1615, w.SnapToGrid);
  PRIMARY::SetToolCheck(1619, w.ShowGrid);
  PRIMARY::SetToolCheck(1616, w.OrthogonalGridOnly != 0);
}

// Writes to the debug log at debug level 4 exactly; at other levels, higher ones included, the
// text is dropped.
void TraceDefaults(const std::string& text) {
  if (GLOBAL::DebugLevel == 4) CommonFiles::WriteDebugLog(text);
}

}  // namespace

namespace COMPDATA {

// Resets the shared COMPDATA::WorkspacePrefs in place. LoadUserWorkspacePreferences runs it before
// reading, so that keys absent from the settings keep these values, and again after a failed read,
// to wipe out what was stored before the failure.
void LoadWorkspacePrefDefaults() {
  WorkspacePrefsData& w = WorkspacePrefs;
  // A freshly constructed record supplies the four font fields further down, so their defaults are
  // set in the type and not repeated here.
  const WorkspacePrefsData defaults;
  TraceDefaults("In LoadWorkspacePrefDefaults");
  // Colours.
  w.JctLabelColor = 0;
  w.LabelColor = 0;
  w.PipeColor = 8421504;
  w.SelectColor = 255;
  w.WorkspaceColor = w.WorkspaceChildColor = w.WorkspaceGrandChildColor = w.WorkspaceOptimizedColor = 16777215;
  w.WorkspaceGridColor = 16777088;
  w.UndefinedColor = 255;
  w.ClosedJctColor = 255;
  TraceDefaults("Done setting colors");
  // Grid: not shown.
  w.GridSize = 2;
  // A negative style goes with a hidden grid: the reader derives ShowGrid from GridLineStyle >= 0,
  // so these two lines must agree or the grid would change state after a save and reload.
  w.GridLineStyle = -1;
  w.ShowGrid = false;
  w.SnapToGrid = true;
  TraceDefaults("Done showing the grid");
  // Lines and labels; the thickness values and their units are kept.
  w.PipeThickness = 3;
  w.VaryThickness = 0;
  w.ClosedPipeStyle = 2;
  w.JunctionSize = 100;
  w.LabelFontName = defaults.LabelFontName;
  w.LabelFontSize = defaults.LabelFontSize;
  w.LabelFontBold = defaults.LabelFontBold;
  w.LabelFontItalic = defaults.LabelFontItalic;
  TraceDefaults("Font Name = " + w.LabelFontName);
  TraceDefaults("Done setting fonts");
  // Symbols.
  w.UseFlowSymbols = -1;
  w.FlowSymbols[0] = 'v';
  w.FlowSymbols[1] = '^';
  w.UseClosedSymbols = -1;
  w.ShowClosedJctBorder = -1;
  // The position of each character is its index in ClosedSymbols, which the symbol writer and
  // reader tie to a key: index 2 ('#') is "Transient Special Con" and index 3 ('T') is "Transient
  // Data".
  const char closed[6] = {'X', 'X', '#', 'T', 'V', 'G'};
  for (int i = 0; i < 6; ++i) w.ClosedSymbols[i] = closed[i];
  TraceDefaults("Done setting symbols");
  // Other defaults.
  w.ReverseCtrl = -1;
  w.UseShiftForLabels = 0;
  w.ShowNameNum = 1;
  w.JunctionLabelLocation = 0;
  w.IconSource = 0;
  w.AutoIncPipe = 1;
  w.AutoIncJct = 1;
  w.PipeArrow = 5;
  w.ReverseSelectBehavior = -1;
  w.Popup = -1;
  w.AutoAdjust = -1;
  w.BackgroundPictureScaling = 1.0f;
  w.OrthogonalGridOnly = 0;
  TraceDefaults("Done setting other defaults");
  CheckGridTools(w);
  TraceDefaults("Back from SetOrthogonalState");
}

}  // namespace COMPDATA

namespace IOFILES {

namespace {

// One heading covers both the workspace lines and the symbol lines, so one loaded section serves
// both readers.
constexpr const char* kWorkspaceHeading = "[WORKSPACE PREFERENCES]";

std::string Print(std::int32_t value) { return DIALOG::PrintFormInteger(value); }
std::string Real(float value) { return CommonNumbers::FileNumberText(value); }

// One-character symbol fields: an empty value stores a blank, a longer one its first character.
void ReadSymbol(READMOD::SectionKeys& keys, const std::string& key, char& field) {
  std::string value;
  if (keys.Get(key, value)) field = value.empty() ? ' ' : value[0];
}

// A whole number that must lie in [low, high]; a value outside keeps the field as it was, like a value that is not a number.
template <class T>
bool Ranged(READMOD::SectionKeys& keys, const std::string& key, T& field, std::int32_t low, std::int32_t high) {
  // The number is read at 32 bits and checked before it is narrowed. Read straight into a 16-bit
  // field, 70000 could turn into 4464 and pass a range it should fail. The caller must give limits
  // that fit T.
  std::int32_t value = 0;
  if (!keys.Whole(key, value) || value < low || value > high) return false;
  field = static_cast<T>(value);
  return true;
}

// Numbering steps offered: 1 to 10, then 20 to 100 by 10.
void ReadNumberingStep(READMOD::SectionKeys& keys, const std::string& key, std::int16_t& field) {
  // The value goes through a local copy because passing the 1 to 100 range is not enough: 30 is
  // stored, while 15 is in range but neither up to 10 nor a multiple of 10, so the field keeps its
  // old step.
  std::int16_t value = field;
  if (Ranged(keys, key, value, 1, 100) && (value <= 10 || value % 10 == 0)) field = value;
}

// The largest value of 24 bits, 256 * 256 * 256 - 1. Negative colours and larger ones are refused
// by the reader.
constexpr std::int32_t kMaxColor = 16777215;

}  // namespace

// Writes the lines without their heading, which the callers supply. Each key text must stay the
// same as the one ReadWorkspacePreferences asks for, since a renamed key would be treated there as
// missing.
void WriteWorkspacePreferences(std::ostream& f) {
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  f << "JunctionLabelColor=" << Print(w.JctLabelColor) << "\r\n";
  f << "PipeLabelColor=" << Print(w.LabelColor) << "\r\n";
  f << "PipeColor=" << Print(w.PipeColor) << "\r\n";
  f << "SelectColor=" << Print(w.SelectColor) << "\r\n";
  f << "WorkspaceColor=" << Print(w.WorkspaceColor) << "\r\n";
  f << "WorkspaceChildColor=" << Print(w.WorkspaceChildColor) << "\r\n";
  f << "WorkspaceGrandChildColor=" << Print(w.WorkspaceGrandChildColor) << "\r\n";
  f << "WorkspaceOptimizedColor=" << Print(w.WorkspaceOptimizedColor) << "\r\n";
  f << "WorkspaceGridColor=" << Print(w.WorkspaceGridColor) << "\r\n";
  f << "UndefinedColor=" << Print(w.UndefinedColor) << "\r\n";
  f << "ClosedJctColor=" << Print(w.ClosedJctColor) << "\r\n";
  f << "GridSize=" << Print(w.GridSize) << "\r\n";
  f << "GridLineStyle=" << Print(w.GridLineStyle) << "\r\n";
  // This key carries SnapToGrid, not ShowGrid. The grid's visibility has no line of its own; it
  // travels in "GridLineStyle", where a negative number means hidden.
  f << "GridOn=" << Print(w.SnapToGrid ? -1 : 0) << "\r\n";
  f << "Pipe Thickness=" << Print(w.PipeThickness) << "\r\n";
  f << "Vary Thickness=" << Print(w.VaryThickness) << "\r\n";
  // The four numbers are told apart by position alone, so the order here must match values[0] to
  // values[3] in the reader. The comma separates fields and therefore cannot also serve as a
  // decimal mark inside a number.
  f << "Thickness Parameters=" << Real(w.ThicknessMinDia) << "," << Real(w.ThicknessMaxDia) << ","
    << Real(w.ThicknessMin) << "," << Real(w.ThicknessMax) << "\r\n";
  f << "Thick Units=" << w.ThickUnits << "\r\n";
  f << "Closed Pipe Style=" << Print(w.ClosedPipeStyle) << "\r\n";
  f << "Junction Size=" << Print(w.JunctionSize) << "\r\n";
  f << "Workspace Font Name=" << w.LabelFontName << "\r\n";
  f << "Workspace Font Size=" << Real(w.LabelFontSize) << "\r\n";
  f << "Workspace Font Bold=" << Print(w.LabelFontBold) << "\r\n";
  f << "Workspace Font Italic=" << Print(w.LabelFontItalic) << "\r\n";
  f << "Reverse CTRL=" << Print(w.ReverseCtrl) << "\r\n";
  f << "Use Shift For Labels=" << Print(w.UseShiftForLabels) << "\r\n";
  f << "ShowNameNumber=" << Print(w.ShowNameNum) << "\r\n";
  // The reader looks for this exact spelling, and files already saved carry it, so a change on one
  // side would lose the stored location.
  f << "JunctionLableLocation=" << Print(w.JunctionLabelLocation) << "\r\n";
  f << "IconSource=" << Print(w.IconSource) << "\r\n";
  f << "AutoIncPipe=" << Print(w.AutoIncPipe) << "\r\n";
  f << "AutoIncJct=" << Print(w.AutoIncJct) << "\r\n";
  f << "PipeArrow=" << Print(w.PipeArrow) << "\r\n";
  f << "ReverseSelectBehavior=" << Print(w.ReverseSelectBehavior) << "\r\n";
  f << "Popup=" << Print(w.Popup) << "\r\n";
  f << "AutoAdjust=" << Print(w.AutoAdjust) << "\r\n";
  f << "BackgroundPictureScaling=" << Real(w.BackgroundPictureScaling) << "\r\n";
  f << "OrthogonalGridOnly=" << Print(w.OrthogonalGridOnly) << "\r\n";
}

void WriteSymbolPreferences(std::ostream& f) {
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  f << "Use Flow Symbols=" << Print(w.UseFlowSymbols) << "\r\n";
  // A blank symbol is written as a blank after the equals sign. Loading the section trims it to an
  // empty value, and ReadSymbol turns that back into a blank, so it survives the round trip.
  f << "Inflow=" << w.FlowSymbols[0] << "\r\n";
  f << "Outflow=" << w.FlowSymbols[1] << "\r\n";
  f << "Use Closed Symbols=" << Print(w.UseClosedSymbols) << "\r\n";
  f << "Show Closed Jct Border=" << Print(w.ShowClosedJctBorder) << "\r\n";
  f << "Pipes=" << w.ClosedSymbols[0] << "\r\n";
  f << "Junctions=" << w.ClosedSymbols[1] << "\r\n";
  // Index 3 is written before index 2. The reader finds lines by key, so their order is free, but
  // the pairing of key and index must match the reader's.
  f << "Transient Data=" << w.ClosedSymbols[3] << "\r\n";
  f << "Transient Special Con=" << w.ClosedSymbols[2] << "\r\n";
  f << "VRK Variable=" << w.ClosedSymbols[4] << "\r\n";
  f << "VRK Goal=" << w.ClosedSymbols[5] << "\r\n";
}

// Works on the section table that the caller has already loaded, and stores each accepted value at
// once. On a false return the fields read up to then stay changed and text holds the reason;
// undoing them is left to the caller.
bool ReadWorkspacePreferences(std::int16_t strictness, std::string& text) {
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  READMOD::SectionKeys keys(strictness, text);
  Ranged(keys, "JunctionLabelColor", w.JctLabelColor, 0, kMaxColor);
  Ranged(keys, "PipeLabelColor", w.LabelColor, 0, kMaxColor);
  Ranged(keys, "PipeColor", w.PipeColor, 0, kMaxColor);
  Ranged(keys, "SelectColor", w.SelectColor, 0, kMaxColor);
  if (Ranged(keys, "WorkspaceColor", w.WorkspaceColor, 0, kMaxColor)) {
    // Older files carry one background; the child, grandchild and optimized ones follow it.
    w.WorkspaceChildColor = w.WorkspaceGrandChildColor = w.WorkspaceOptimizedColor = w.WorkspaceColor;
  }
  // These three must come after "WorkspaceColor", which overwrites them. With WorkspaceColor=0 and
  // WorkspaceChildColor=255, the child background ends as 255 and the other two as 0.
  std::int32_t color = 0;
  if (Ranged(keys, "WorkspaceChildColor", color, 0, kMaxColor)) w.WorkspaceChildColor = color;
  if (Ranged(keys, "WorkspaceGrandChildColor", color, 0, kMaxColor)) w.WorkspaceGrandChildColor = color;
  if (Ranged(keys, "WorkspaceOptimizedColor", color, 0, kMaxColor)) w.WorkspaceOptimizedColor = color;
  Ranged(keys, "WorkspaceGridColor", w.WorkspaceGridColor, 0, kMaxColor);
  Ranged(keys, "UndefinedColor", w.UndefinedColor, 0, kMaxColor);
  Ranged(keys, "ClosedJctColor", w.ClosedJctColor, 0, kMaxColor);
  keys.Whole("GridSize", w.GridSize);
  Ranged(keys, "GridLineStyle", w.GridLineStyle, -1, 4);
  // Derived even when the key is missing or refused, from the style the field then holds: -1 hides
  // the grid, 0 to 4 show it.
  w.ShowGrid = w.GridLineStyle >= 0;
  std::int16_t gridOn = 0;
  if (keys.Whole("GridOn", gridOn)) w.SnapToGrid = gridOn != 0;
  Ranged(keys, "Pipe Thickness", w.PipeThickness, 1, 10);
  Ranged(keys, "Vary Thickness", w.VaryThickness, 0, 2);
  std::string value;
  if (keys.Get("Thickness Parameters", value)) {
    // A count of 4 demands four non-empty fields, so "1,2,3" and "1,,3,4" both fail with "Not
    // enough data for Thickness Parameters". Fields after the fourth are ignored.
    std::vector<std::string> fields(4);
    int count = 4;
    int status = 0;
    std::string message = "Thickness Parameters";
    READMOD::ParseFieldArray(value, 0, count, fields, status, message);
    if (status != 0) {
      text = message;
      return false;
    }
    // The numbers are collected here first, so a bad third field cannot leave the preferences with
    // two new limits and two old ones.
    float values[4] = {};
    for (int i = 0; i < 4; ++i) {
      // ParseFieldArray does not trim its fields, so blanks after the commas are removed here
      // before the numeric test.
      const std::string field = CommonStrings::TrimBlanks(fields[static_cast<std::size_t>(i)]);
      if (!CommonNumbers::IsNumericRegional(CommonNumbers::ToRegionalDecimal(field))) {
        text = "Thickness Parameters";
        return false;
      }
      values[i] = CommonNumbers::ParseSingleValue(field, true);
    }
    w.ThicknessMinDia = values[0];
    w.ThicknessMaxDia = values[1];
    w.ThicknessMin = values[2];
    w.ThicknessMax = values[3];
  }
  // Mode 2 needs a maximum thickness above the minimum; with both at 3 it falls back to 0. The
  // test stands outside the block above because mode 2 can also arrive without a parameters line,
  // to be used with the limits already held.
  if (w.ThicknessMax - w.ThicknessMin <= 0.0f && w.VaryThickness == 2) w.VaryThickness = 0;
  keys.Text("Thick Units", w.ThickUnits);
  Ranged(keys, "Closed Pipe Style", w.ClosedPipeStyle, 0, 4);
  // Icons of no size cannot be drawn or hit.
  Ranged(keys, "Junction Size", w.JunctionSize, 1, 1000);
  keys.Text("Workspace Font Name", w.LabelFontName);
  float fontSize = 0.0f;
  // Label fonts are chosen from 6 to 42 points; a size that cannot be drawn is refused.
  if (keys.Real("Workspace Font Size", fontSize) && fontSize >= 1.0f && fontSize <= 100.0f) w.LabelFontSize = fontSize;
  keys.Whole("Workspace Font Bold", w.LabelFontBold);
  keys.Whole("Workspace Font Italic", w.LabelFontItalic);
  keys.Whole("Reverse CTRL", w.ReverseCtrl);
  keys.Whole("Use Shift For Labels", w.UseShiftForLabels);
  Ranged(keys, "ShowNameNumber", w.ShowNameNum, 1, 3);
  Ranged(keys, "JunctionLableLocation", w.JunctionLabelLocation, 0, 7);
  Ranged(keys, "IconSource", w.IconSource, 0, 2);
  ReadNumberingStep(keys, "AutoIncPipe", w.AutoIncPipe);
  ReadNumberingStep(keys, "AutoIncJct", w.AutoIncJct);
  std::string arrow;
  // Unlike the other keys, a missing "PipeArrow" resets the field to its default of 5. A value
  // that is present but outside 0 to 6 keeps the current one.
  if (!keys.Get("PipeArrow", arrow)) w.PipeArrow = 5;
  else Ranged(keys, "PipeArrow", w.PipeArrow, 0, 6);
  keys.Whole("ReverseSelectBehavior", w.ReverseSelectBehavior);
  keys.Truth("Popup", w.Popup);
  keys.Truth("AutoAdjust", w.AutoAdjust);
  keys.Real("BackgroundPictureScaling", w.BackgroundPictureScaling);
  // Checks the field and not just a newly read number, so a zero or negative scale already held is
  // replaced too.
  if (w.BackgroundPictureScaling <= 0.0f) w.BackgroundPictureScaling = 1.0f;
  keys.Truth("OrthogonalGridOnly", w.OrthogonalGridOnly);
  // Snapping needs a spacing other than zero, so a size of 0 becomes the default 2. This has to
  // follow both "GridSize" and "GridOn", as it depends on the final value of each.
  if (w.SnapToGrid && w.GridSize == 0) w.GridSize = 2;
  CheckGridTools(w);
  return keys.Finish();
}

bool ReadSymbolPreferences(std::int16_t /*strictness*/, std::string& text) {
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  // Missing keys keep their fields: this reader never stops early.
  READMOD::SectionKeys keys(0, text);
  keys.Whole("Use Flow Symbols", w.UseFlowSymbols);
  ReadSymbol(keys, "Inflow", w.FlowSymbols[0]);
  ReadSymbol(keys, "Outflow", w.FlowSymbols[1]);
  keys.Whole("Use Closed Symbols", w.UseClosedSymbols);
  ReadSymbol(keys, "Pipes", w.ClosedSymbols[0]);
  ReadSymbol(keys, "Junctions", w.ClosedSymbols[1]);
  ReadSymbol(keys, "Transient Special Con", w.ClosedSymbols[2]);
  ReadSymbol(keys, "Transient Data", w.ClosedSymbols[3]);
  ReadSymbol(keys, "VRK Variable", w.ClosedSymbols[4]);
  ReadSymbol(keys, "VRK Goal", w.ClosedSymbols[5]);
  return keys.Finish();
}

bool UpdateIniWorkspacePreferences() {
  // Both groups are joined into one text because they belong under the same heading; passing them
  // separately would make two updates of one section.
  std::ostringstream lines;
  WriteWorkspacePreferences(lines);
  WriteSymbolPreferences(lines);
  return UpdateIniSection(kWorkspaceHeading, lines.str(),
                          "Error updating initialization file workspace preferences. User updates not made. Error #");
}

void LoadUserWorkspacePreferences(std::int16_t source) {
  COMPDATA::LoadWorkspacePrefDefaults();
  std::string detail;
  // The && skips the symbols once the workspace lines have failed, which also keeps the reason in
  // text from being overwritten. Results other than kFailed leave the preferences as they are: the
  // defaults plus whatever was read.
  const SectionLoad result = LoadSettingsSection(source, 5, kWorkspaceHeading,
      [](std::string& text) { return ReadWorkspacePreferences(0, text) && ReadSymbolPreferences(0, text); }, detail);
  if (result == SectionLoad::kFailed) {
    WarnDefaultsUsed("workspace", detail);
    COMPDATA::LoadWorkspacePrefDefaults();
  }
}

bool WriteWorkspacePreferenceFile(const std::string& path) {
  // Binary mode keeps each "\r\n" as written; text mode on Windows would expand the "\n" again and
  // give "\r\r\n".
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  // This title stands before the heading and does not disturb reading, because the heading search
  // compares whole lines, brackets included.
  file << CommonStrings::TrimBlanks(GLOBAL::ProductNameVersion) << " Workspace Preferences\r\n";
  file << kWorkspaceHeading << "\r\n";
  WriteWorkspacePreferences(file);
  WriteSymbolPreferences(file);
  // Output is buffered, so a full disk may not show until the data is flushed. Testing the stream
  // before this could report success for a file that was not written.
  file.flush();
  return static_cast<bool>(file);
}

PreferenceFileRead ReadWorkspacePreferenceFile(const std::string& path) {
  READMOD::KeywordFile file;
  if (!file.Open(path)) return PreferenceFileRead::kUnreadable;
  if (file.Lines().empty()) return PreferenceFileRead::kNoSection;
  int status = 0;
  // The heading is looked up separately because LoadSection returns 0 both for a missing section
  // and for one without entries, and the caller is told of the first as kNoSection.
  READMOD::FindSectionHeading(file, kWorkspaceHeading, status);
  if (status != 0) return PreferenceFileRead::kNoSection;
  // The search above left the file just past the heading. Without going back to the top,
  // LoadSection would look further down first and could take a second section of the same name.
  file.SetNextLine(0);
  READMOD::LoadSection(file, kWorkspaceHeading);
  // A damaged "Thickness Parameters" line ends the workspace lines there; the symbols are still
  // read.
  std::string text;
  // No defaults are loaded beforehand, so most keys absent from the file leave the current
  // settings in force. Both results are ignored, and the answer is kRead once the section exists.
  ReadWorkspacePreferences(0, text);
  ReadSymbolPreferences(0, text);
  return PreferenceFileRead::kRead;
}

}  // namespace IOFILES
