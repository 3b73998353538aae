// Small preference sections: the model's printer font, the user's printer font, graph lines and
// the default annotation.
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_Format.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "files/READMOD_SectionKeys.h"
#include "model/COMPDATA.h"

namespace COMPDATA {

void SetGraphDefaults() {
  GraphFormatData& g = GRAPHICS::GraphFormat;
  static constexpr std::int16_t kColors[10] = {1, 12, 10, 13, 6, 9, 14, 2, 5, 0};
  g.Palette = 5;
  g.BackgroundColor = 15;
  for (std::size_t i = 1; i <= 10; ++i) {
    g.LineThickness[i] = 1;
    g.LineColor[i] = kColors[i - 1];
  }
}

}  // namespace COMPDATA

namespace {

constexpr const char* kGraphHeading = "[GRAPH PREFERENCES]";
constexpr const char* kPrinterFontHeading = "[Printer Font]";
constexpr const char* kAnnotationHeading = "[Annotation Defaults]";

// The next line of a settings file without its line end (files are written with CR LF).
bool NextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// The line without its leading and trailing blanks is the heading, compared upper-cased; every
// line of the file is compared, so no text is made for it.
bool SameHeading(const std::string& line, const std::string& heading) {
  return CommonStrings::SameTextNoCase(CommonStrings::TrimBlanksView(line), heading);
}

// The printer takes the size; the report font keeps what the printer holds.
void SetPrinterSize(float size) {
  GLOBAL::PrinterFont.Size = size;
  // Copied back from the printer font rather than from the argument, so both hold the same size
  // even if the font adjusts what it is given.
  GLOBAL::PrintFontSize = GLOBAL::PrinterFont.Size;
}

void SetPrinterName(const std::string& name) {
  // An empty name leaves the printer's font in place, and the report font then takes that one.
  if (!name.empty()) GLOBAL::PrinterFont.Name = name;
  GLOBAL::PrintFontName = GLOBAL::PrinterFont.Name;
}

// Writes ten values, each followed by a comma, the last one included: ten lines of thickness 1
// give "1,1,1,1,1,1,1,1,1,1,".
std::string GraphLineList(const std::array<std::int16_t, 51>& values) {
  std::string text;
  for (std::size_t i = 1; i <= 10; ++i) text += std::to_string(values[i]) + ",";
  return text;
}

// Overwrites only the slots for which a field was read. The rest keep what they held, so defaults
// set beforehand survive a short list.
void ReadGraphLineList(const std::string& value, std::array<std::int16_t, 51>& values) {
  std::int32_t position = 1;
  for (std::size_t i = 1; i <= 10; ++i) {
    std::int16_t field = 0;
    int status = 0;
    // Moves position on to the next field, which is why it is declared outside the loop.
    READMOD::ReadNextIntegerField(value, position, 0, field, status);
    // Status 1 ends the list, status 0 stores the field, and other values skip this slot and go on
    // with the next.
    if (status == 1) break;
    if (status == 0) values[i] = field;
  }
}

}  // namespace

namespace DIALOG {

// Writes the report font values, not the PrinterFont object. The key names must stay the same as
// those in ReadFontPreferences.
void WriteFontPreferences(std::ostream& file) {
  file << "Font Name= " << GLOBAL::PrintFontName << "\r\n";
  file << "Font Size= " << CommonNumbers::FileNumberText(GLOBAL::PrintFontSize) << "\r\n";
  file << "Font Bold= " << PrintFormInteger(GLOBAL::PrintFontBold) << "\r\n";
  file << "Font Italic= " << PrintFormInteger(GLOBAL::PrintFontItalic) << "\r\n";
}

}  // namespace DIALOG

namespace IOFILES {

bool ReadFontPreferences(std::int16_t strictness, std::string& text) {
  READMOD::SectionKeys keys(strictness, text);
  std::string name;
  if (keys.Text("Font Name", name)) SetPrinterName(name);
  float size = 0.0f;
  if (keys.Real("Font Size", size)) {
    // Sizes are held to about 8 to 14 points: 20 becomes 14 and 6 becomes 8, while 14.2 lies
    // within the tolerance and is kept.
    if (size > 14.5f) size = 14.0f;
    if (size < 7.5f) size = 8.0f;
    SetPrinterSize(size);
  }
  std::int16_t flag = 0;
  if (keys.Whole("Font Bold", flag)) {
    // The same setting is held twice, as -1 or 0 for the report font and as a bool for the
    // printer, so both must be set together. Any nonzero number in the file counts as on.
    GLOBAL::PrintFontBold = flag != 0 ? -1 : 0;
    GLOBAL::PrinterFont.Bold = flag != 0;
  }
  if (keys.Whole("Font Italic", flag)) {
    GLOBAL::PrintFontItalic = flag != 0 ? -1 : 0;
    GLOBAL::PrinterFont.Italic = flag != 0;
  }
  return keys.Finish();
}

// The lines must be written in the order Name, Size, Italic, Bold, because ReadPrinterFont expects
// exactly that sequence directly below the heading.
bool UpdateIniPrinterFont() {
  const GLOBAL::PrinterFontData& p = GLOBAL::PrinterFont;
  std::ostringstream lines;
  lines << "Name= " << p.Name << "\r\n";
  lines << "Size= " << CommonNumbers::FileNumberText(p.Size) << "\r\n";
  lines << "Italic= " << (p.Italic ? -1 : 0) << "\r\n";
  lines << "Bold= " << (p.Bold ? -1 : 0) << "\r\n";
  std::string errorText;
  return RewriteIniSection(kPrinterFontHeading, lines.str(), errorText) == 0;  // failures show nothing
}

void ReadPrinterFont() {
  std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
  if (!in) return;
  std::string line;
  bool found = false;
  while (NextLine(in, line)) {
    if (SameHeading(line, kPrinterFontHeading)) {
      found = true;
      break;
    }
  }
  // Without the section, the current font stays untouched, size included. The fallback to size 10
  // applies only once the heading has been found.
  if (!found) return;
  // The four lines follow in this order; anything else falls back to size 10.
  static const char* const kKeys[] = {"Name", "Size", "Italic", "Bold"};
  for (const char* key : kKeys) {
    std::string text;
    if (!NextLine(in, text)) break;
    text = CommonStrings::TrimBlanks(text);
    const std::string k(key);
    // The key is compared with its case and must start the trimmed line. A missing, misplaced or
    // malformed line leaves the loop for the fallback.
    if (text.compare(0, k.size(), k) != 0 || text.find('=') == std::string::npos) break;
    const std::string value = CommonStrings::TrimBlanks(text.substr(text.find('=') + 1));
    if (k == "Name") {
      SetPrinterName(value);
    } else if (k == "Size") {
      if (!CommonNumbers::IsNumericRegional(CommonNumbers::ToRegionalDecimal(value))) break;
      SetPrinterSize(CommonNumbers::ParseSingleValue(value, true));
    } else {
      if (!CommonNumbers::IsNumericRegional(value)) break;
      const bool on = CommonNumbers::ParseIntegerValue(value) != 0;
      (k == "Italic" ? GLOBAL::PrintFontItalic : GLOBAL::PrintFontBold) = on ? -1 : 0;
      (k == "Italic" ? GLOBAL::PrinterFont.Italic : GLOBAL::PrinterFont.Bold) = on;
      // The one exit that counts as success: all four lines were read. A bad Bold line therefore
      // still resets a valid size to 10, while the name and italic setting already read are kept.
      if (k == "Bold") return;
    }
  }
  SetPrinterSize(10.0f);
  GLOBAL::PrintFontName = GLOBAL::PrinterFont.Name;
}

void WriteGraphPreferences(std::ostream& file) {
  const GraphFormatData& g = GRAPHICS::GraphFormat;
  file << "Palette=" << DIALOG::PrintFormInteger(g.Palette) << "\r\n";
  file << "BackgroundColor=" << DIALOG::PrintFormInteger(g.BackgroundColor) << "\r\n";
  file << "GraphLineThickness=" << GraphLineList(g.LineThickness) << "\r\n";
  file << "GraphLineColor=" << GraphLineList(g.LineColor) << "\r\n";
}

// Reads straight into the current graph format, so keys that are absent keep their present values
// and a failed reading may leave part of the section applied.
bool ReadGraphPreferences(std::int16_t strictness, std::string& text) {
  GraphFormatData& g = GRAPHICS::GraphFormat;
  READMOD::SectionKeys keys(strictness, text);
  keys.Whole("Palette", g.Palette);
  keys.Whole("BackgroundColor", g.BackgroundColor);
  std::string value;
  if (keys.Get("GraphLineThickness", value)) ReadGraphLineList(value, g.LineThickness);
  if (keys.Get("GraphLineColor", value)) ReadGraphLineList(value, g.LineColor);
  return keys.Finish();
}

bool UpdateIniGraphPreferences() {
  std::ostringstream lines;
  WriteGraphPreferences(lines);
  return UpdateIniSection(kGraphHeading, lines.str(),
                          "Error updating initialization file graph preferences. User updates not made. Error #");
}

void LoadUserGraphPreferences(std::int16_t source) {
  // Set before reading, because keys missing from the section are not filled in by the reader.
  COMPDATA::SetGraphDefaults();
  std::string detail;
  if (LoadSettingsSection(source, 21, kGraphHeading,
                          [](std::string& text) { return ReadGraphPreferences(0, text); }, detail) ==
      SectionLoad::kFailed) {
    WarnDefaultsUsed("graph", detail);
    // Set once more, since the failed reading may already have changed some of the values.
    COMPDATA::SetGraphDefaults();
  }
}

bool UpdateIniAnnotationDefaults(const std::string& dataLine) {
  return UpdateIniSection(kAnnotationHeading, "AnnotDef= " + dataLine + "\r\n",
                          "Error updating initialization file annotation defaults. User updates not made. Error #");
}

// Returns the stored data line, or an empty string when the file, the heading or the entry is
// missing. The entry must be the line directly below the heading; nothing further down is
// searched.
std::string ReadAnnotationDefaults() {
  std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
  std::string line;
  while (NextLine(in, line)) {
    if (!SameHeading(line, kAnnotationHeading)) continue;
    if (!NextLine(in, line)) return {};
    line = CommonStrings::TrimBlanks(line);
    if (line.compare(0, 8, "AnnotDef") != 0) return {};
    const std::size_t at = line.find('=');
    // Cut at the first "=", so further equals signs within the data are kept.
    return at == std::string::npos ? std::string() : CommonStrings::TrimBlanks(line.substr(at + 1));
  }
  return {};
}

}  // namespace IOFILES
