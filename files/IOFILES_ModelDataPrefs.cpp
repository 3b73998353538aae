// "[MODEL DATA PREFERENCES]": which junction parameters the Model Data window shows and how it
// marks scenario differences.
#include <ostream>
#include <sstream>

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "files/READMOD_SectionKeys.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace COMPDATA {

// Puts back the member defaults and then those kept by the pipe and junction templates. A template
// that does not exist yet is passed over.
void LoadMDDefaults() {
  ModelDataPrefs = ModelDataPrefsData{};
  if (GLOBAL::TemplatePipe) GLOBAL::TemplatePipe->SetMDDefaults();
  if (GLOBAL::TemplateJct) GLOBAL::TemplateJct->SetMDDefaults();
}

}  // namespace COMPDATA

namespace DIALOG {

void WriteModelDataDisplayParams(std::ostream& file) {
  if (GLOBAL::TemplatePipe) file << "Pipe Parameters= " << GLOBAL::TemplatePipe->BuildMDParams() << "\r\n";
  if (GLOBAL::TemplateJct) {
    for (std::int16_t type = 1; type <= 27; ++type) {
      // Types not available are left out here and skipped in the same way by
      // ReadModelDataPreferences.
      if (!VERSION::IsJctTypeAvailable(type)) continue;
      file << "Junction Parameters(" << type << ")= " << GLOBAL::TemplateJct->BuildMDParams(type) << "\r\n";
    }
  }
  const ModelDataPrefsData& p = COMPDATA::ModelDataPrefs;
  file << "MDDisplayType= " << p.MDDisplayType << "\r\n";
  // The count comes first, then the colours: 255 and 0 are written as "2,255,0", and an empty list
  // as "0".
  file << "MDScenario Colors= " << p.MDScenarioColors.size();
  for (const std::int32_t colour : p.MDScenarioColors) file << "," << colour;
  file << "\r\n";
  file << "MDChangeType= " << p.MDChangeType << "\r\n";
  file << "MDChangeColor= " << p.MDChangeColor << "\r\n";
  file << "PipeElevStyle= " << p.PipeElevStyle << "\r\n";
  file << "ShowJctCurveData= " << p.ShowJctCurveData << "\r\n";
}

}  // namespace DIALOG

namespace IOFILES {

// Reads back what WriteModelDataDisplayParams writes, so key names and field order must agree.
// Values go straight into the templates and COMPDATA::ModelDataPrefs as they are read, which means
// a failure part way leaves the earlier ones changed; LoadUserModelDataPreferences deals with that
// by loading the defaults again.
bool ReadModelDataPreferences(std::int16_t strictness, std::string& text) {
  READMOD::SectionKeys keys(strictness, text);
  std::string value;
  if (GLOBAL::TemplatePipe && keys.Get("Pipe Parameters", value)) {
    std::int32_t position = 1;
    int status = 0;
    std::int32_t count = 0;
    READMOD::ReadNextLongField(value, position, 0, count, status);
    if (status == 0 && count >= 0) {
      // The old selection is cleared only once the count has read well, so a bad or negative count
      // keeps it, while a count of 0 switches all parameters off.
      GLOBAL::TemplatePipe->ClearAllMDParams();
      for (std::int32_t i = 1; i <= count; ++i) {
        std::int16_t param = 0;
        READMOD::ReadNextIntegerField(value, position, 0, param, status);
        // The first field that does not read ends the list as well: "3,5,x,9" sets only parameter
        // 5.
        if (status != 0) break;  // a count beyond the fields ends the list
        GLOBAL::TemplatePipe->SetMDParam(param, true);
      }
    }
  }
  if (GLOBAL::TemplateJct && !keys.Stopped()) {
    for (std::int16_t type = 1; type <= 27 && !keys.Stopped(); ++type) {
      if (!VERSION::IsJctTypeAvailable(type)) continue;
      // The type number is part of the key, as in "Junction Parameters(3)"; a type without its key
      // keeps its present selection.
      if (!keys.Get("Junction Parameters(" + std::to_string(type) + ")", value)) continue;
      std::int32_t position = 1;
      int status = 0;
      std::int32_t count = 0;
      READMOD::ReadNextLongField(value, position, 0, count, status);
      // A bad count gives up this type only, and the next one is still read.
      if (status != 0 || count < 0) continue;
      GLOBAL::TemplateJct->ClearAllMDParams(type);
      for (std::int32_t i = 1; i <= count; ++i) {
        std::int16_t param = 0;
        READMOD::ReadNextIntegerField(value, position, 0, param, status);
        if (status != 0) break;  // a count beyond the fields ends the list
        GLOBAL::TemplateJct->SetMDParam(type, param, true);
      }
    }
  }
  ModelDataPrefsData& p = COMPDATA::ModelDataPrefs;
  keys.Whole("MDDisplayType", p.MDDisplayType);
  if (keys.Get("MDScenario Colors", value)) {
    std::int32_t position = 1;
    int status = 0;
    std::int32_t count = 0;
    READMOD::ReadNextLongField(value, position, 0, count, status);
    if (status == 0 && count >= 0) {
      // Unreadable colours are skipped and the good ones packed; the count can be no larger
      // than the fields the value holds.
      std::vector<std::int32_t> colours;
      // Status 1 ends the loop, while other failures only lose their own field: "3,255,x,128"
      // gives 255 and 128. This differs from the parameter lists above, which stop at the first
      // bad field.
      for (std::int32_t i = 1; i <= count && status != 1; ++i) {
        std::int32_t colour = 0;
        READMOD::ReadNextLongField(value, position, 0, colour, status);
        // A colour that is no whole number has been passed over already.
        if (status == 0) colours.push_back(colour);
      }
      // The list is replaced as a whole, so a count of 0 empties it.
      p.MDScenarioColors = colours;
    }
  }
  keys.Whole("MDChangeType", p.MDChangeType);
  keys.Whole("MDChangeColor", p.MDChangeColor);
  keys.Whole("PipeElevStyle", p.PipeElevStyle);
  keys.Whole("ShowJctCurveData", p.ShowJctCurveData);
  return keys.Finish();
}

}  // namespace IOFILES

namespace IOFILES {

namespace {
const std::string kModelDataHeading = "[MODEL DATA PREFERENCES]";
}  // namespace

bool UpdateIniModelDataPreferences() {
  std::ostringstream lines;
  DIALOG::WriteModelDataDisplayParams(lines);
  // The message ends in "Error #" because it is only the beginning of the text, to be completed
  // with the error.
  return UpdateIniSection(kModelDataHeading, lines.str(),
                          "Error updating initialization file model data preferences. User updates not made. Error #");
}

void LoadUserModelDataPreferences(std::int16_t source) {
  // Defaults are loaded before reading so that keys absent from the section keep their default
  // values.
  COMPDATA::LoadMDDefaults();
  std::string detail;
  const SectionLoad load = LoadSettingsSection(
      source, 9, kModelDataHeading, [](std::string& text) { return ReadModelDataPreferences(0, text); }, detail);
  if (load == SectionLoad::kRead) return;
  // A missing heading leaves the defaults quietly; this warning names no detail.
  if (load == SectionLoad::kFailed) WarnDefaultsUsed("model data", "");
  // Reached when the section was missing or failed. A failed read may have changed some values
  // already, so the defaults are loaded a second time rather than leaving a mixture.
  COMPDATA::LoadMDDefaults();
}

}  // namespace IOFILES
