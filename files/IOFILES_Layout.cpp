// The settings file's "[Layout]" and "[Primary]" sections: where the main window and the primary
// windows sit, the bands of the main bar and the windows' print options.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "platform/ui/BarModel.h"

namespace {

constexpr const char* kLayoutHeading = "[Layout]";
constexpr const char* kLayoutPrimaryHeading = "[Primary]";
// More bands than any bar holds: a larger count is not a count of this file.
constexpr std::int32_t kLayoutMaxBands = 64;
// Indexed by window number, 0 for the main window and 1 to 5 for the primary windows; the order
// must stay in step with kLayoutPrintKeys.
constexpr const char* kLayoutKeys[6] = {"MDI LAYOUT", "WS LAYOUT", "MD LAYOUT", "OP LAYOUT", "GR LAYOUT", "VR LAYOUT"};
// The main window has no print line, so its entry is empty and the loops over this table start at
// 1.
constexpr const char* kLayoutPrintKeys[6] = {"", "WS PRINT", "MD PRINT", "OP PRINT", "GR PRINT", "VR PRINT"};

// Looks the key up in the section loaded last, so LayoutLoad must have succeeded before. A
// position below 1 means the key is absent.
bool LayoutValue(const std::string& key, std::string& value) {
  int position = 0;
  std::string message;
  READMOD::GetSectionValue(key, position, value, message);
  return position >= 1;
}

std::string LayoutBool(bool flag) { return flag ? "True" : "False"; }

// Windows whose print options hold the picture options too.
bool LayoutPictureWindow(int window) { return window == 1 || window == 5; }

std::string LayoutSettingsFile() { return GLOBAL::SettingsFilePath; }

bool LayoutLoad(READMOD::KeywordFile& file, const char* heading) {
  return file.Open(LayoutSettingsFile()) && READMOD::LoadSection(file, heading) > 0;
}

// The next field of a line as a long integer; false when it does not read.
bool LayoutLongField(const std::string& line, std::int32_t& position, long& value) {
  // Reads into a local so that the caller's value changes only when the field reads. The position
  // is the caller's and moves along the line, starting at 1 for the first field.
  std::int32_t read = 0;
  int status = 0;
  // A field that is not a number has been passed over: the next field reads next.
  READMOD::ReadNextLongField(line, position, 0, read, status);
  if (status != 0) return false;
  value = read;
  return true;
}

bool LayoutIntField(const std::string& line, std::int32_t& position, std::int16_t& value) {
  int status = 0;
  std::int16_t read = 0;
  READMOD::ReadNextIntegerField(line, position, 0, read, status);
  if (status != 0) return false;
  value = read;
  return true;
}

bool LayoutBoolField(const std::string& line, std::int32_t& position, bool& value) {
  int status = 0;
  std::int16_t read = 0;
  READMOD::ReadNextBooleanField(line, position, 0, read, status);
  if (status != 0) return false;
  value = read != 0;
  return true;
}

// Fields are known only by their place, so the order here must match LayoutPrintFields exactly:
// thirteen fields for windows 1 and 5, six for the others. The current settings are fetched first,
// which is what lets an unreadable or missing field keep its value.
void LayoutReadPrint(int window, const std::string& line) {
  PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(window);
  std::int32_t position = 1;
  // A field that does not read leaves its property; the reading goes on with the next field.
  auto flag = [&](bool& field) { LayoutBoolField(line, position, field); };
  auto whole = [&](std::int16_t& field) { LayoutIntField(line, position, field); };
  auto margin = [&](std::int32_t& field) {
    long value = 0;
    // The detour through a long loses nothing, because LayoutLongField fills it from a 32-bit
    // value.
    if (LayoutLongField(line, position, value)) field = static_cast<std::int32_t>(value);
  };
  if (LayoutPictureWindow(window)) {
    flag(s.AllBW);
    flag(s.PrintBWIcons);
    whole(s.FitToPage);
    flag(s.HCenter);
    flag(s.VCenter);
  }
  margin(s.MarginLeft);
  margin(s.MarginRight);
  margin(s.MarginTop);
  margin(s.MarginBottom);
  whole(s.Orientation);
  whole(s.PaperSize);
  if (LayoutPictureWindow(window)) {
    flag(s.PrintBackgroundPicture);
    flag(s.PrintGrid);
  }
  PRIMARY::SetPrintSettings(window, s);
}

std::string LayoutPrintFields(int window) {
  const PRIMARY::PrintSettings s = PRIMARY::GetPrintSettings(window);
  std::ostringstream out;
  // The leading picture fields each end with a comma and the trailing ones each begin with one, so
  // the line has no stray comma whether or not they are present.
  if (LayoutPictureWindow(window)) {
    out << LayoutBool(s.AllBW) << ',' << LayoutBool(s.PrintBWIcons) << ',' << s.FitToPage << ','
        << LayoutBool(s.HCenter) << ',' << LayoutBool(s.VCenter) << ',';
  }
  out << s.MarginLeft << ',' << s.MarginRight << ',' << s.MarginTop << ',' << s.MarginBottom << ','
      << s.Orientation << ',' << s.PaperSize;
  if (LayoutPictureWindow(window)) {
    out << ',' << LayoutBool(s.PrintBackgroundPicture) << ',' << LayoutBool(s.PrintGrid);
  }
  return out.str();
}

// One band line: name, kind, docking code, further placement value, floating left and top and
// the position value.
void LayoutReadBand(ui::ToolBar& bar, const std::string& line, bool currentFormat) {
  std::int32_t position = 1;
  std::string name;
  int status = 0;
  READMOD::ReadNextTextField(line, position, 0, name, status, true);
  if (status != 0) return;
  ui::Band* band = bar.band(name);
  // Only bands the bar already has are placed; a line for an unknown name is dropped.
  if (!band) return;
  std::int16_t kind = 0;
  // A kind outside 0 to 3 is not cast to the enumeration, and the band keeps its type.
  if (LayoutIntField(line, position, kind) && kind >= 0 && kind <= 3) band->type = static_cast<ui::BandType>(kind);
  // A band of kind 1 takes its content from the custom toolbar file, when there is one. The band
  // is looked up again afterwards, as the old pointer need not outlive the load, and the rest of
  // the line is then applied to the loaded band.
  if (static_cast<int>(band->type) == 1 && CommonFiles::FileExists(GLOBAL::CustomToolbarFilePath)) {
    bar.loadBand(GLOBAL::CustomToolbarFilePath, name);
    band = bar.band(name);
    if (!band) return;
  }
  std::int16_t dock = 0;
  if (!LayoutIntField(line, position, dock)) dock = 0;
  if (!currentFormat) {
    // The older files kept a docking index 0 to 5.
    dock = dock >= 0 && dock <= 5 ? static_cast<std::int16_t>(1 << dock) : 0;
  }
  band->dockCode = dock;
  std::int16_t placement = 0;
  if (LayoutIntField(line, position, placement)) band->placement = placement;
  long value = 0;
  // Both floating fields are read for every band so that the position reaches the last field, but
  // they are stored only for docking code 16.
  if (LayoutLongField(line, position, value) && band->dockCode == 16) band->floatLeft = value;
  if (LayoutLongField(line, position, value) && band->dockCode == 16) band->floatTop = value;
  if (LayoutLongField(line, position, value)) {
    // The older files held twips.
    band->position = currentFormat ? value : std::lround(static_cast<double>(value) / 15.0);
  }
}

bool LayoutSkippedBand(const std::string& name) {
  const std::string upper = CommonStrings::ToUpper(name);
  return upper == "ALIGN" || upper == "PRIMARY" || upper == "NUDGE";
}

}  // namespace

namespace IOFILES {

// The result tells whether a line was found for at least one of the windows 1 to 5; a line for the
// main window alone is applied but still gives false.
bool Read_INI_Layout() {
  READMOD::KeywordFile file;
  if (!LayoutLoad(file, kLayoutHeading)) return false;
  bool layoutRead = false;
  for (int window = 0; window <= 5; ++window) {
    std::string line;
    if (!LayoutValue(kLayoutKeys[window], line)) continue;
    if (window > 0) layoutRead = true;
    PRIMARY::WindowPlacement p = PRIMARY::GetWindowPlacement(window);
    std::int32_t position = 1;
    std::int16_t state = 0;
    if (LayoutIntField(line, position, state) && state >= 0 && state <= 2) {
      p.State = state;
      PRIMARY::SetWindowPlacement(window, p);
      // The placement is fetched again after the state is set, so that a field that does not read
      // below keeps the window's measure in its new state, not the earlier one.
      p = PRIMARY::GetWindowPlacement(window);
    }
    // The rectangle is applied only in state 0. When the state field did not read, the window's
    // present state decides.
    if (p.State != 0) continue;
    for (float* field : {&p.Left, &p.Top, &p.Width, &p.Height}) {
      int status = 0;
      float value = 0;
      READMOD::ReadNextSingleField(line, position, 0, value, status);
      // Infinite and not-a-number values are refused, leaving the current measure.
      if (status == 0 && std::isfinite(value)) *field = value;
    }
    PRIMARY::SetWindowPlacement(window, p);
  }
  return layoutRead;
}

// Each line holds state, left, top, width and height, in the order Read_INI_Layout takes them. The
// rectangle is written for every state, though it is used on reading only for state 0.
std::string LayoutPreferenceLines() {
  std::string lines;
  for (int window = 0; window <= 5; ++window) {
    const PRIMARY::WindowPlacement p = PRIMARY::GetWindowPlacement(window);
    lines += std::string(kLayoutKeys[window]) + "=" + std::to_string(p.State) + "," +
             CommonNumbers::FileNumberText(p.Left) + "," + CommonNumbers::FileNumberText(p.Top) + "," +
             CommonNumbers::FileNumberText(p.Width) + "," + CommonNumbers::FileNumberText(p.Height) + "\r\n";
  }
  return lines;
}

bool WriteLayoutPreferences() {
  std::string errorText;
  return RewriteIniSection(kLayoutHeading, LayoutPreferenceLines(), errorText, false) == 0;
}

// Applies the section in steps: bands, bar options, print lines, then the save-on-exit check. A
// missing section changes nothing, while a missing key mostly leaves the current setting.
void ReadPrimarySettings() {
  READMOD::KeywordFile file;
  if (!LayoutLoad(file, kLayoutPrimaryHeading)) return;
  std::string value;
  // Only the presence of the key counts, not its value. It selects the band key names and tells
  // LayoutReadBand how to take the docking and position fields.
  const bool currentFormat = LayoutValue("ABVersion", value);
  std::int32_t count = 0;
  if (LayoutValue("0.NumToolbars", value)) count = CommonNumbers::ParseLongValue(value);
  // A count out of range means no band is read at all, instead of the first 64.
  if (count < 0 || count > kLayoutMaxBands) count = 0;
  if (ui::ToolBar* bar = PRIMARY::MainBar()) {
    for (std::int32_t n = 1; n <= count; ++n) {
      // Band 3 is "0.Band3AB1" in the current format and "0.Band3" in the older one.
      const std::string key = "0.Band" + std::to_string(n) + (currentFormat ? "AB1" : "");
      if (LayoutValue(key, value)) LayoutReadBand(*bar, value, currentFormat);
    }
  }

  // Starting from the options in force keeps those whose keys are missing; they are set once,
  // after all have been read.
  PRIMARY::MainBarOptions options = PRIMARY::GetMainBarOptions();
  if (LayoutValue("ShowJctTooltips", value)) options.ShowJctTooltips = CommonNumbers::ParseBooleanText(value);
  if (LayoutValue("ShowToolbarTooltips", value)) options.ShowToolbarTooltips = CommonNumbers::ParseBooleanText(value);
  if (LayoutValue("ShowToolboxTooltips", value)) options.ShowToolboxTooltips = CommonNumbers::ParseBooleanText(value);
  if (LayoutValue("ToolbarsTextStyle", value)) options.ToolbarsTextStyle = CommonNumbers::ParseIntegerValue(value);
  if (LayoutValue("DockableMainMenu", value)) options.DockableMainMenu = CommonNumbers::ParseBooleanText(value);
  PRIMARY::SetMainBarOptions(options);

  for (int window = 1; window <= 5; ++window) {
    if (LayoutValue(kLayoutPrintKeys[window], value)) LayoutReadPrint(window, value);
  }
  // Unlike the options above, a missing key here counts as false and clears the check.
  const bool saveOnExit =
      LayoutValue("PrimarySave", value) && CommonStrings::TrimBlanks(CommonStrings::ToUpper(value)) == "TRUE";
  PRIMARY::SetToolCheck(1635, saveOnExit);
  if (ui::ToolBar* bar = PRIMARY::MainBar()) {
    if (bar->tool(1635)) bar->setChecked(1635, saveOnExit);
    // The bar is laid out once, after the bands, their docking and the options have all been
    // changed.
    bar->recalcLayout();
  }
}

std::string PrimarySettingLines() {
  std::ostringstream out;
  out << "ABVersion= 1\r\n";
  // Bands are gathered first because their count is written ahead of them, and because skipped
  // bands must leave no gap in the numbering: the reader asks for 1 up to the count.
  std::vector<const ui::Band*> bands;
  if (ui::ToolBar* bar = PRIMARY::MainBar()) {
    for (std::size_t index = 0; index < bar->bands().size(); ++index) {
      const std::string name = PRIMARY::GetBandName(static_cast<int>(index));
      if (name.empty() || LayoutSkippedBand(name)) continue;
      const ui::Band* band = bar->band(name);
      // Only bands whose setting is 0 are written, which is why UpdateIniPrimarySettings resets it
      // for the window bands beforehand.
      if (band && band->setting == 0) bands.push_back(band);
    }
  }
  out << "0.NumToolbars= " << DIALOG::PrintFormInteger(static_cast<std::int32_t>(bands.size())) << "\r\n";
  for (std::size_t n = 0; n < bands.size(); ++n) {
    const ui::Band& b = *bands[n];
    // The field order is the one LayoutReadBand expects, and the "AB1" in the key goes with the
    // "ABVersion" line written at the top.
    out << "0.Band" << n + 1 << "AB1= " << b.name << ',' << static_cast<int>(b.type) << ',' << b.dockCode << ','
        << b.placement << ',' << b.floatLeft << ',' << b.floatTop << ',' << b.position << "\r\n";
  }
  const PRIMARY::MainBarOptions o = PRIMARY::GetMainBarOptions();
  out << "ShowJctTooltips= " << LayoutBool(o.ShowJctTooltips) << "\r\n";
  out << "ShowToolbarTooltips= " << LayoutBool(o.ShowToolbarTooltips) << "\r\n";
  out << "ShowToolboxTooltips= " << LayoutBool(o.ShowToolboxTooltips) << "\r\n";
  out << "ToolbarsTextStyle= " << DIALOG::PrintFormInteger(o.ToolbarsTextStyle) << "\r\n";
  out << "DockableMainMenu= " << LayoutBool(o.DockableMainMenu) << "\r\n";
  // Keep this in step with LayoutReadPrint, which reads these lines back by position.
  for (int window = 1; window <= 5; ++window) out << kLayoutPrintKeys[window] << '=' << LayoutPrintFields(window) << "\r\n";
  out << "PrimarySave=" << LayoutBool(PRIMARY::IsToolChecked(1635)) << "\r\n";
  return out.str();
}

bool UpdateIniPrimarySettings() {
  if (ui::ToolBar* bar = PRIMARY::MainBar()) {
    // Every window band is written, shown or not.
    for (int window = 1; window <= 5; ++window) {
      if (ui::Band* band = bar->band(PRIMARY::GetBandName(window))) band->setting = 0;
    }
    // The custom toolbar file is written only when the layout has changed and a path is set;
    // clearing the flag avoids writing it again on the next call.
    if (PRIMARY::ToolbarLayoutChanged && !GLOBAL::CustomToolbarFilePath.empty()) {
      bar->saveLayout(GLOBAL::CustomToolbarFilePath);
      PRIMARY::ToolbarLayoutChanged = false;
    }
  }
  // The lines are built before ShowPrimaryWindowBands runs, while the settings reset above still
  // hold.
  const std::string lines = PrimarySettingLines();
  PRIMARY::ShowPrimaryWindowBands();
  std::string errorText;
  return RewriteIniSection(kLayoutPrimaryHeading, lines, errorText, false) == 0;
}

}  // namespace IOFILES
