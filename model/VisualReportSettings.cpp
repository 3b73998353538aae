#include "model/VisualReportSettings.h"

#include <algorithm>
#include <cstddef>

#include "model/COMPDATA.h"

void VisualReportPrefsData::SizeColorMaps() {
  const std::size_t rows =
      static_cast<std::size_t>(std::max<int>({1, NumColorMaps[0], NumColorMaps[1]})) + 1;
  for (std::size_t mode = 0; mode < 2; ++mode) {
    ColorMapValue[mode].resize(rows);
    ColorMapOperation[mode].resize(rows);
    ColorMapColor[mode].resize(rows);
  }
}

namespace GRAPHICS {

VisualReportPrefsData VisualReportPrefs;

void InitVisualReportSettings(VisualReportPrefsData& r) {
  const WorkspacePrefsData& ws = COMPDATA::WorkspacePrefs;
  r.TitleX = r.TitleY = r.LegendX = r.LegendY = -1.0f;
  r.ShowTitle = r.ShowFileName = r.ShowScenarioName = -1;
  r.ShowTime = r.ShowLegendUnits = r.ShowBackground = r.ShowGrid = r.ReservedOption1 = 0;
  r.UseClosedStyle = -1;
  r.ShowClosedSymbols = ws.UseClosedSymbols;
  r.AutoRefresh = -1;
  r.NumDigits = 2;
  r.TextFontName = r.TitleFontName = r.LegendFontName = ws.LabelFontName;
  r.TextFontSize = ws.LabelFontSize;
  r.TitleFontSize = ws.LabelFontSize * 1.4f;
  r.LegendFontSize = ws.LabelFontSize * 1.2f;
  r.ColorMapOptions = static_cast<std::int16_t>(r.ColorMapOptions | 5);
  for (std::size_t mode = 0; mode < 2; ++mode) {
    r.NumColorMaps[mode] = 0;
    r.ColorMapParam[mode] = -1;
    r.ColorMapUnits[mode] = "None";
    r.ColorMapAbsolute[mode] = 0;
    r.NumPipeParams[mode] = 0;
    r.NumJctParams[mode] = 0;
    r.PipeParams[mode].assign(VisualReportPrefsData::kMaxPipeParams + 1, 0);
    r.PipeParamUnits[mode].assign(VisualReportPrefsData::kMaxPipeParams + 1, "");
    r.JctParams[mode].assign(VisualReportPrefsData::kMaxJctParams + 1, 0);
    r.JctParamUnits[mode].assign(VisualReportPrefsData::kMaxJctParams + 1, "");
    r.ColorMapValue[mode].assign(2, 0.0f);
    r.ColorMapOperation[mode].assign(2, 0);
    r.ColorMapColor[mode].assign(2, 0);
  }
  r.ParamFilter = {1, 0};
  r.MaxVRImages = 9999;
}

}  // namespace GRAPHICS
