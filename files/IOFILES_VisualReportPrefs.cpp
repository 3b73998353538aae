// The keyword lines of the visual report settings: written for options files, read for the
// scenario's visual section, recalled options and database transfers.
#include <array>
#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "files/READMOD_SectionKeys.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/VisualReportSettings.h"

namespace {

// Turns the visual report settings into "key= value" lines and reads such lines back. Writing
// takes the shared GRAPHICS::VisualReportPrefs, while reading fills the record the caller passes
// and, at a value it rejects, stops with a message. In the parameter arrays index 1 is output and
// index 0 is input. Bands, ids and units are stored from element 1, so their containers need one
// element more than the count. The title and legend locations are read here but not written.
constexpr int kVrShowFields = 15;
// The most bands a colour map may announce.
constexpr std::int32_t kVrMaxColorBands = 1000;

// The 1-based show-option positions 5..15 of the record.
std::array<std::int16_t*, 11> VrShowFlags(VisualReportPrefsData& r) {
  return {&r.ShowTitle,      &r.ShowFileName,      &r.ReservedOption1, &r.ShowLegendUnits,
          &r.ReservedOption2, &r.ShowClosedSymbols, &r.UseClosedStyle,  &r.ShowBackground,
          &r.ShowGrid,       &r.ShowScenarioName,  &r.ShowTime};
}

// Keeps empty fields, so "1,,3" gives three with the middle one empty, and an empty text gives one
// empty field. Anything after the 15th field is dropped.
std::vector<std::string> VrSplitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() < static_cast<std::size_t>(kVrShowFields)) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

std::string VrTrim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // Text of only blanks must return here, because substr throws when it starts at npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void VrWriteFontStyle(std::ostream& file, const char* key, float size, std::int16_t bold, std::int16_t italic) {
  file << key << "= " << CommonNumbers::FileNumberText(size) << "," << bold << "," << italic << "\r\n";
}

void VrReadFontStyle(READMOD::SectionKeys& keys, const char* key, float& size, std::int16_t& bold,
                     std::int16_t& italic) {
  std::string value;
  if (!keys.Get(key, value)) return;
  // The three reads share one position and one status. After a bad field the later ones are not
  // read and keep their values, and the caller is not told.
  std::int32_t position = 1;
  int status = 0;
  READMOD::ReadNextSingleField(value, position, 0, size, status);
  if (status == 0) READMOD::ReadNextIntegerField(value, position, 0, bold, status);
  if (status == 0) READMOD::ReadNextIntegerField(value, position, 0, italic, status);
}

// One parameter list: "count,id,id..." with the ids kept that the catalogue offers (1..limit,
// display status not negative), packed in order; with units, the units line's fields matched
// to the ids field by field ("None" for every kept id when that line is missing or short).
bool VrReadParamList(READMOD::SectionKeys& keys, const std::string& key, const std::string& unitsKey,
                     std::int16_t limit, const std::vector<COutputParam>& catalogue, const std::string& step,
                     std::int16_t& count, std::vector<std::int16_t>& ids, std::vector<std::string>* units,
                     std::string& message) {
  std::string value;
  // A missing list is not an error: the count, ids and units stay as they were.
  if (!keys.Get(key, value)) return true;
  // Field 1 the count, then at most one id per catalogue entry.
  std::vector<std::int16_t> fields(static_cast<std::size_t>(limit) + 2);
  // Element 0 of fields is not used, so the count is in element 1 and the ids are in elements 2 to
  // limit + 1. After the call, read is used as the number of fields found.
  int read = -1;
  int status = 0;
  std::string label = step;
  READMOD::ParseTextArray(value, 1, read, fields, status, label);
  if (status != 0 || read < 1) {
    message = status != 0 ? label : "Not enough data for " + step;
    return false;
  }
  // The count is checked against the limit before it sizes or indexes anything. Since it can be at
  // most limit, ids and units need room for limit + 1 elements.
  const std::int16_t announced = fields[1];
  if (announced < 0 || announced > limit) {
    message = "Parsing " + step;
    return false;
  }
  // The count is itself a field, so one is taken off: "3,5,8,9" has four fields and covers its
  // three ids. Fields beyond the announced ones are ignored.
  if (read - 1 < announced) {
    message = "Not enough data for " + step;
    return false;
  }
  std::vector<std::string> unitFields;
  bool unitsRead = false;
  if (units != nullptr) {
    std::string unitsValue;
    if (keys.Get(unitsKey, unitsValue)) {
      // Laid out like the id line, with the count in field 1 and the unit of id i in field i + 1.
      std::vector<std::string> all(static_cast<std::size_t>(announced) + 2);
      std::int32_t position = 1;
      int fieldStatus = 0;
      unitsRead = true;
      for (std::size_t i = 1; i <= static_cast<std::size_t>(announced) + 1 && unitsRead; ++i) {
        READMOD::ReadNextTextField(unitsValue, position, 0, all[i], fieldStatus, true);
        // One unreadable field ends the loop and discards the whole units line, so units are never
        // taken from only part of it.
        if (fieldStatus != 0) unitsRead = false;
      }
      unitFields = all;
    }
  }
  std::int16_t kept = 0;
  // All checks that can fail come before this loop, so a rejected list leaves the record's old ids
  // untouched.
  for (std::int16_t i = 1; i <= announced; ++i) {
    const std::int16_t id = fields[static_cast<std::size_t>(i) + 1];
    // The id is compared with the catalogue's size before it is used as an index, as the catalogue
    // may be shorter than limit.
    const bool offered = id >= 1 && id <= limit && static_cast<std::size_t>(id) < catalogue.size() &&
                         catalogue[static_cast<std::size_t>(id)].DisplayStatus >= 0;
    if (!offered) continue;
    ++kept;
    // Ids are stored by kept and units looked up by i, so dropped ids do not shift the units. From
    // "3,5,0,8" the ids 5 and 8 go to elements 1 and 2, and 8 takes its unit from field 4.
    ids[static_cast<std::size_t>(kept)] = id;
    if (units != nullptr) {
      (*units)[static_cast<std::size_t>(kept)] = unitsRead ? unitFields[static_cast<std::size_t>(i) + 1] : "None";
    }
  }
  count = kept;
  return true;
}

// Three ids 5, 8 and 9 are written as "3,5,8,9", the layout VrReadParamList expects.
void VrWriteList(std::ostream& file, const char* key, std::int16_t count, const std::vector<std::int16_t>& ids) {
  file << key << "= " << count;
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < ids.size(); ++i) file << "," << ids[static_cast<std::size_t>(i)];
  file << " \r\n";
}

// Uses the same layout as the id list, so a unit has the same field number as its id.
void VrWriteUnits(std::ostream& file, const char* key, std::int16_t count, const std::vector<std::string>& units) {
  file << key << "= " << count;
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < units.size(); ++i) file << "," << units[static_cast<std::size_t>(i)];
  file << " \r\n";
}

}  // namespace

namespace DIALOG {

void WriteVisualReportPreferences(std::ostream& file) {
  VisualReportPrefsData& r = GRAPHICS::VisualReportPrefs;
  // The four zeros fill positions 1 to 4, which have no setting in the record, so that ShowTitle
  // falls on position 5, where the reader looks for it.
  file << "VRShowOptions= 0,0,0,0";
  for (const std::int16_t* flag : VrShowFlags(r)) file << "," << *flag;
  file << "\r\n";
  file << "AutoRefresh= " << r.AutoRefresh << "\r\n";
  file << "VRNumDigits= " << r.NumDigits << "\r\n";
  file << "VRFont= " << r.TextFontName << "\r\n";
  VrWriteFontStyle(file, "VRFontStyle", r.TextFontSize, r.TextFontBold, r.TextFontItalic);
  file << "VRTitleFont= " << r.TitleFontName << "\r\n";
  VrWriteFontStyle(file, "VRTitleFontStyle", r.TitleFontSize, r.TitleFontBold, r.TitleFontItalic);
  file << "VRLegendFont= " << r.LegendFontName << "\r\n";
  VrWriteFontStyle(file, "VRLegendFontStyle", r.LegendFontSize, r.LegendFontBold, r.LegendFontItalic);
  file << "VRColorMapOptions= " << r.ColorMapOptions << "\r\n";
  for (std::size_t j = 0; j < 2; ++j) {
    const std::int16_t count = r.NumColorMaps[j];
    file << "VRNumColorMaps" << j << "= " << count << "\r\n";
    // A map without bands writes only its count. The reader skips the rest of the map on the same
    // condition.
    if (count <= 0) continue;
    file << "VRColorMapParam" << j << "= " << r.ColorMapParam[j] << ", " << r.ColorMapUnits[j] << "\r\n";
    file << "VRColorMapAbsolute" << j << "= " << r.ColorMapAbsolute[j] << "\r\n";
    // One past the last band, limited by the size of the value list. The operation and colour
    // loops use the same bound, so those lists must be at least as long as the value list
    // requires.
    const std::size_t rows = std::min<std::size_t>(static_cast<std::size_t>(count) + 1, r.ColorMapValue[j].size());
    file << "VRColorMapValue" << j << "= ";
    for (std::size_t i = 1; i < rows; ++i) file << (i > 1 ? "," : "") << CommonNumbers::FileNumberText(r.ColorMapValue[j][i]);
    file << "\r\nVRColorMapOperation" << j << "= ";
    for (std::size_t i = 1; i < rows; ++i) file << (i > 1 ? "," : "") << r.ColorMapOperation[j][i];
    file << "\r\nVRColorMapColor" << j << "= ";
    for (std::size_t i = 1; i < rows; ++i) file << (i > 1 ? "," : "") << r.ColorMapColor[j][i];
    file << "\r\n";
  }
  file << "VROutputFilter= " << r.ParamFilter[1] << "\r\n";
  VrWriteList(file, "VRPipeOutput", r.NumPipeParams[1], r.PipeParams[1]);
  VrWriteUnits(file, "VRPipeOutputUnits", r.NumPipeParams[1], r.PipeParamUnits[1]);
  VrWriteList(file, "VRJctOutput", r.NumJctParams[1], r.JctParams[1]);
  VrWriteUnits(file, "VRJctOutputUnits", r.NumJctParams[1], r.JctParamUnits[1]);
  file << "VRInputFilter= " << r.ParamFilter[0] << "\r\n";
  // Input lists are written without units lines, which matches the null units the reader passes
  // for them.
  VrWriteList(file, "VRPipeInput", r.NumPipeParams[0], r.PipeParams[0]);
  VrWriteList(file, "VRJctInput", r.NumJctParams[0], r.JctParams[0]);
}

}  // namespace DIALOG

namespace IOFILES {

// Reads the settings key by key into r. A false return leaves the reason in message, but whatever
// was read before the failure has already been stored, so the caller may be left with a partly
// updated record.
bool VisualReportSettingsData(int /*unused*/, VisualReportPrefsData& r, const std::string& fallbackShowOptions,
                              std::string& message) {
  std::string text;
  READMOD::SectionKeys keys(0, text);
  message = "Building Visual Report Control Data";
  std::string value;

  if (keys.Get("VRShowOptions", value)) {
    // Blank or missing fields are filled from the fallback line, and the merged line has 15
    // fields. If the stored line is "0,0,0,0,1,,1" and the fallback's sixth field is -1, the sixth
    // becomes -1 and fields 8 to 15 come from the fallback. Without a stored line the fallback is
    // not used.
    if (!fallbackShowOptions.empty()) {
      const std::vector<std::string> stored = VrSplitFields(value);
      const std::vector<std::string> fallback = VrSplitFields(fallbackShowOptions);
      std::string merged;
      for (std::size_t i = 0; i < static_cast<std::size_t>(kVrShowFields); ++i) {
        std::string field = i < stored.size() ? VrTrim(stored[i]) : std::string();
        if (field.empty() && i < fallback.size()) field = VrTrim(fallback[i]);
        merged += (i > 0 ? "," : "") + field;
      }
      value = merged;
    }
    std::vector<std::int16_t> flags(static_cast<std::size_t>(kVrShowFields) + 1);
    int read = -1;
    int status = 0;
    std::string label = "Visual Report Show Options";
    READMOD::ParseTextArray(value, 1, read, flags, status, label);
    if (status != 0) {
      message = label;
      return false;
    }
    const auto targets = VrShowFlags(r);
    for (int position = 5; position <= kVrShowFields; ++position) {
      // A line of 11 fields or fewer leaves positions 12 to 15, from ShowBackground to ShowTime,
      // as they are. Otherwise a missing field counts as 0: a 9-field line clears positions 10 and
      // 11, and a 13-field line clears 14 and 15.
      if (position > 11 && read <= 11) break;
      *targets[static_cast<std::size_t>(position - 5)] = position <= read ? flags[static_cast<std::size_t>(position)] : 0;
    }
  }

  keys.Whole("AutoRefresh", r.AutoRefresh);
  keys.Whole("VRNumDigits", r.NumDigits);
  keys.Text("VRFont", r.TextFontName);
  VrReadFontStyle(keys, "VRFontStyle", r.TextFontSize, r.TextFontBold, r.TextFontItalic);
  keys.Text("VRTitleFont", r.TitleFontName);
  VrReadFontStyle(keys, "VRTitleFontStyle", r.TitleFontSize, r.TitleFontBold, r.TitleFontItalic);
  keys.Text("VRLegendFont", r.LegendFontName);
  VrReadFontStyle(keys, "VRLegendFontStyle", r.LegendFontSize, r.LegendFontBold, r.LegendFontItalic);
  keys.Whole("VRColorMapOptions", r.ColorMapOptions);

  for (std::size_t j = 0; j < 2; ++j) {
    const std::string digit = std::to_string(j);
    std::int32_t count = r.NumColorMaps[j];
    if (keys.Whole("VRNumColorMaps" + digit, count)) {
      // The count sizes the band arrays: one outside its range is a damaged value.
      if (count < 0 || count > kVrMaxColorBands) {
        message = "Parsing Visual Report Color Map Values " + digit;
        return false;
      }
      // The range check above also keeps the count within 16 bits, so the cast loses nothing.
      r.NumColorMaps[j] = static_cast<std::int16_t>(count);
    }
    // Must run after the new count is stored and before the band lists are parsed, because they
    // are read straight into these arrays.
    r.SizeColorMaps();
    if (r.NumColorMaps[j] <= 0) continue;
    if (keys.Get("VRColorMapParam" + digit, value)) {
      float id = 0.0f;
      std::string units = r.ColorMapUnits[j];
      std::string label = "VRColorMapParam" + digit;
      READMOD::ReadValueAndUnits(value, id, units, label);
      // The range is tested in negated form so that a NaN is refused too. Converting a value
      // outside the 16-bit range in the cast below would be undefined.
      if (!label.empty() || !(id >= -32768.0f && id <= 32767.0f)) {
        message = label.empty() ? "Can't determine value and units for VRColorMapParam" + digit : label;
        return false;
      }
      r.ColorMapParam[j] = static_cast<std::int16_t>(id);
      r.ColorMapUnits[j] = units;
    }
    // Cleared first so that a map whose lines lack this key does not keep the setting of the
    // previous map.
    r.ColorMapAbsolute[j] = 0;
    keys.Whole("VRColorMapAbsolute" + digit, r.ColorMapAbsolute[j]);
    // The three band lists are parallel: element i of value, operation and colour belongs to band
    // i. Each has its own key and may be absent, but one that fails to parse ends the reading.
    int bands = r.NumColorMaps[j];
    int status = 0;
    if (keys.Get("VRColorMapValue" + digit, value)) {
      std::string label = "Visual Report Color Map Values " + digit;
      READMOD::ParseSingleArray(value, 1, bands, r.ColorMapValue[j], status, label);
      if (status != 0) {
        message = label;
        return false;
      }
    }
    if (keys.Get("VRColorMapOperation" + digit, value)) {
      std::string label = "Visual Report Color Map Operators" + digit;
      READMOD::ParseTextArray(value, 1, bands, r.ColorMapOperation[j], status, label);
      if (status != 0) {
        message = label;
        return false;
      }
    }
    if (keys.Get("VRColorMapColor" + digit, value)) {
      std::string label = "Visual Report Color Map Colors " + digit;
      READMOD::ParseLongArray(value, 1, bands, r.ColorMapColor[j], status, label);
      if (status != 0) {
        message = label;
        return false;
      }
    }
  }

  keys.Whole("VROutputFilter", r.ParamFilter[1]);
  keys.Whole("VRInputFilter", r.ParamFilter[0]);
  const std::string pipeStep = "Visual Report Pipe Output Data Order";
  const std::string jctStep = "Visual Report Junction Output Data Order";
  constexpr std::int16_t kPipes = VisualReportPrefsData::kMaxPipeParams;
  constexpr std::int16_t kJcts = VisualReportPrefsData::kMaxJctParams;
  // The lists are read in this order and the first failure skips the rest, so message describes
  // that one. Lists read before it are already in the record.
  if (!VrReadParamList(keys, "VRPipeOutput", "VRPipeOutputUnits", kPipes, COMPDATA::PipeOutputParams, pipeStep,
                       r.NumPipeParams[1], r.PipeParams[1], &r.PipeParamUnits[1], message) ||
      !VrReadParamList(keys, "VRJctOutput", "VRJctOutputUnits", kJcts, COMPDATA::JctOutputParams, jctStep,
                       r.NumJctParams[1], r.JctParams[1], &r.JctParamUnits[1], message) ||
      !VrReadParamList(keys, "VRPipeInput", "", kPipes, COMPDATA::PipeOutputParams, pipeStep, r.NumPipeParams[0],
                       r.PipeParams[0], nullptr, message) ||
      !VrReadParamList(keys, "VRJctInput", "", kJcts, COMPDATA::JctOutputParams, jctStep, r.NumJctParams[0],
                       r.JctParams[0], nullptr, message)) {
    return false;
  }

  if (keys.Get("VRTitleLocation", value)) {
    std::string label = "Visual Report Title Location";
    READMOD::ReadXYValues(value, r.TitleX, r.TitleY, label);
    // A label that is not empty means failure here, unlike the array parsers above, which report
    // through status and use the label only for the text.
    if (!label.empty()) {
      message = label;
      return false;
    }
  }
  if (keys.Get("VRLegendLocation", value)) {
    std::string label = "Visual Report Legend Location";
    READMOD::ReadXYValues(value, r.LegendX, r.LegendY, label);
    if (!label.empty()) {
      message = label;
      return false;
    }
  }
  // Message has held a step text since the start, so it is emptied to go with the true result.
  message.clear();
  return true;
}

}  // namespace IOFILES
