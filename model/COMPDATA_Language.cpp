// The output parameter catalogues in the output language: their sections of the language file.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/CLanguage.h"
#include "common/CommonStrings.h"
#include "common/READMOD_KeywordFile.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "common/WORKMOD_Common.h"

namespace {

struct OutputSection {
  const char* heading;
  std::vector<std::vector<COutputParam>*> catalogues;
};

std::vector<OutputSection> OutputSections() {
  return {
      {"[Junction Output]", {&COMPDATA::JctOutputParams, &COMPDATA::JctTransientParams}},
      {"[Pump Summary]", {&COMPDATA::PumpSummaryParams}},
      {"[HEX Summary]", {&COMPDATA::HeatExchangerSummaryParams}},
      {"[Valve Summary]", {&COMPDATA::ValveSummaryParams}},
      {"[Reservoir Summary]", {&COMPDATA::ReservoirSummaryParams}},
      {"[Pipe Optimization]", {&COMPDATA::OptPipeOutputParams}},
      {"[Cost Report]", {&COMPDATA::CostReportParams}},
      {"[HT Output]", {&COMPDATA::PipeHeatTransferParams}},
      {"[Pipe Output]", {&COMPDATA::PipeOutputParams}},
      {"[Slurry Output]", {&COMPDATA::SlurryParams}},
  };
}

void ResetCatalogue(std::vector<COutputParam>& catalogue) {
  for (size_t i = 1; i < catalogue.size(); ++i) catalogue[i].ResetToEnglish();
}

void ResetAllCatalogues() {
  for (const auto& section : OutputSections()) {
    for (auto* catalogue : section.catalogues) ResetCatalogue(*catalogue);
  }
}

// Splits a catalogue line's value into its four texts; false unless all four are there and
// none is empty.
bool SplitFourTexts(const std::string& value, std::array<std::string, 4>& texts) {
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    size_t comma = value.find(',', start);
    if (comma == std::string::npos && i < 3) return false;
    texts[static_cast<size_t>(i)] = CommonStrings::TrimBlanks(
        value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (texts[static_cast<size_t>(i)].empty()) return false;
    start = comma == std::string::npos ? value.size() : comma + 1;
  }
  return true;
}

bool LoadTranslations(READMOD::KeywordFile& file, const CLanguage& language, bool slurry,
                      std::string& missingHeading) {
  const std::string in = language.GetLangString(2, "In");
  const std::string out = language.GetLangString(2, "Out");
  const std::string up = language.GetLangString(2, "Up");
  const std::string down = language.GetLangString(2, "Down");
  for (const auto& section : OutputSections()) {
    std::string heading = section.heading;
    if (heading == "[Slurry Output]" && !slurry) continue;
    // A section without lines is no fault; a missing heading is.
    int status = 0;
    READMOD::FindSectionHeading(file, heading, status);
    if (status == 0) READMOD::LoadSection(file, heading);
    if (status != 0) {
      missingHeading = heading;
      return false;
    }
    for (auto* catalogue : section.catalogues) {
      bool junctions = catalogue == &COMPDATA::JctOutputParams || catalogue == &COMPDATA::JctTransientParams;
      bool pipes = catalogue == &COMPDATA::PipeOutputParams;
      for (size_t i = 1; i < catalogue->size(); ++i) {
        COutputParam& param = (*catalogue)[i];
        int position = 0;
        std::string value;
        std::string message;
        READMOD::GetSectionValue(param.OutputCtrlNameENGLISH, position, value, message);
        std::array<std::string, 4> texts;
        if (position == 0 || !SplitFourTexts(value, texts)) {
          param.ResetToEnglish();
          continue;
        }
        std::string header = texts[1];
        if (junctions && i == 39) header += "\r\n(+ = " + in + ", - = " + out + ")";
        if (pipes && i == 110) header += "\r\n(" + up + ", " + down + ")";
        param.OutputCtrlName = texts[0];
        param.SetHeaderText(header);
        param.VRText = texts[2];
        param.Description = texts[3];
      }
    }
  }
  return true;
}

}  // namespace

namespace COMPDATA {

void InstallLanguageCatalogues() {
  CLanguageCatalogues catalogues;
  catalogues.ResetToEnglish = ResetAllCatalogues;
  catalogues.UsesSlurryTexts = [] { return WORKMOD::GetSlurryModelMode() == 2; };
  catalogues.LoadTranslations = LoadTranslations;
  CLanguage::SetCatalogues(std::move(catalogues));
}

}  // namespace COMPDATA
