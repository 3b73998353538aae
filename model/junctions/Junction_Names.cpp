/*
 * Translates the numeric codes of flow, head, power and curve fit types into display texts, and
 * flow and head texts back into codes. The two search functions have no tables of their own: they
 * run through the name functions, so a wording changed there also changes what is recognised. An
 * unknown code gives empty text and an unknown text gives -1. The rest fills a list with fit
 * types, tests for nonzero values and gives a graph the shared settings of GRAPHICS::GraphFormat.
 */
#include <algorithm>
#include <cctype>
#include <vector>

#include "common/CommonStrings.h"
#include "common/GRAPHICS_Format.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"

namespace Junction {

namespace {

bool NamesEqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // The sizes must be equal by now, because std::equal reads as many characters of b as a has. The
  // casts are needed since tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string GetFlowParameterName(std::int16_t kind, std::int16_t form) {
  static const char* const kLong[] = {"Volumetric Flow Rate", "Mass Flow Rate", "Velocity", "Reynolds Number",
                                      "8V/D - Shear Rate"};
  // The mass flow symbol ends in a blank, which is why FindFlowParameterByName trims the names
  // before comparing.
  static const char* const kSymbol[] = {"Q", "m' ", "V", "Re", "8V/D"};
  static const char* const kChoice[] = {"Volumetric", "Mass", "Velocity", "Reynolds", "8V/D - Shear Rate"};
  if (kind < 0 || kind > 4) return "";
  if (form == 1) return kSymbol[kind];
  if (form == 2) return kChoice[kind];
  if (form == 0) return kLong[kind];
  return "";
}

std::string GetHeadParameterName(std::int16_t kind, std::int16_t riseOrLoss, std::int16_t form, bool npsh) {
  const bool pressure = kind == 1;
  if (npsh) {
    // Only head and pressure have a required suction name, in the long and the symbol form.
    if ((kind != 0 && kind != 1) || (form != 0 && form != 1)) return "";
    if (form == 1) return pressure ? "NPSPR" : "NPSHR";
    return pressure ? "Net Positive Suction Pressure Required" : "Net Positive Suction Head Required";
  }
  // The empty entries keep the index equal to the code; codes 2 and 3 are refused below.
  static const char* const kNames[] = {"Head", "Pressure", "", "", "Jm", "Head Gradient", "Pressure Gradient",
                                       "Tau - Shear Stress"};
  static const char* const kShort[] = {"dH", "dP", "", "", "Jm", "dH/dx", "dP/dx", "Tau"};
  if (kind < 0 || kind > 7 || kind == 2 || kind == 3 || form < 0 || form > 2) return "";
  if (form == 1) return kShort[kind];
  std::string name = kNames[kind];
  // Only the long form takes a suffix: kind 1 gives "Pressure Loss" for 0 and "Pressure Rise" for
  // 1. Any other value leaves the bare name, which the search below uses to match "Pressure"
  // alone.
  if (form == 0) {
    if (riseOrLoss == 0) name += " Loss";
    if (riseOrLoss == 1) name += " Rise";
  }
  return name;
}

std::string GetPowerParameterName(std::int16_t kind, std::int16_t form) {
  if (form != 0 && form != 1) return "";
  if (kind == 1) return "Power";
  if (kind == 0) return form == 1 ? "Eff." : "Efficiency";
  return "";
}

std::int16_t FindFlowParameterByName(const std::string& text) {
  for (std::int16_t kind = 0; kind <= 4; ++kind)
    for (std::int16_t form = 0; form <= 2; ++form)
      if (NamesEqualNoCase(CommonStrings::TrimBlanks(GetFlowParameterName(kind, form)), CommonStrings::TrimBlanks(text)))
        return kind;
  return -1;
}

std::int16_t FindHeadParameterByName(const std::string& text) {
  for (std::int16_t kind = 0; kind <= 7; ++kind)
    for (std::int16_t riseOrLoss = 0; riseOrLoss <= 2; ++riseOrLoss)
      for (std::int16_t form = 0; form <= 2; ++form)
        for (bool npsh : {false, true}) {
          if (npsh && kind > 1) continue;
          const std::string name = GetHeadParameterName(kind, riseOrLoss, form, npsh);
          // Without the test for empty names, a blank text would match an unsupported combination
          // and come back as head. Unlike the flow search, this one does not trim the text.
          if (!name.empty() && NamesEqualNoCase(name, text)) return kind;
        }
  return -1;
}

std::string GetCurveFitTypeName(std::int16_t code) {
  switch (code) {
    case 1: return "Polynomial";
    case -2: return "Variable K";
    case 2: return "Interpolated X-Y Data";
    default: return "";
  }
}

void FillCurveFitTypeList(ui::ListControl& list, std::int16_t fitType, bool selectFirst) {
  list.clear();
  // Fit type 0 offers polynomial and interpolated data; any other code is the single entry. The
  // code is kept as item data, so a selection does not depend on its position.
  const std::vector<std::int16_t> codes = fitType == 0 ? std::vector<std::int16_t>{1, 2} : std::vector<std::int16_t>{fitType};
  for (std::int16_t code : codes) {
    const int at = list.addItem(GetCurveFitTypeName(code));
    list.setItemData(at, code);
  }
  if (selectFirst && list.listCount() > 0) list.setListIndex(0);
}

bool HasNonZeroEntry(std::int16_t count, const float* values) {
  if (count <= 0 || values == nullptr) return false;
  for (std::int16_t i = 0; i < count; ++i)
    if (values[i] != 0.0f) return true;
  return false;
}

void SetupCurveGraph(ui::Graph& graph) {
  graph.model.palette = GRAPHICS::GraphFormat.Palette;
  graph.model.background = ui::GraphPaletteColor(GRAPHICS::GraphFormat.BackgroundColor, graph.model.palette);
  graph.drawGraph();
}

// Sets are counted from 1, as in the format arrays, while the series start at 0: a firstSet of 2
// leaves series[0] alone. Series beyond the stored colours keep their look. LineThickness has to
// be as long as LineColor, as only the latter is checked.
void ApplyGraphLineFormats(ui::Graph& graph, int firstSet) {
  if (firstSet < 1) firstSet = 1;
  const auto& format = GRAPHICS::GraphFormat;
  for (std::size_t s = static_cast<std::size_t>(firstSet); s <= graph.model.series.size(); ++s) {
    if (s >= format.LineColor.size()) break;
    ui::GraphSeries& series = graph.model.series[s - 1];
    series.colorIndex = format.LineColor[s];
    series.thickness = std::max<int>(1, format.LineThickness[s]);
  }
}

}  // namespace Junction
