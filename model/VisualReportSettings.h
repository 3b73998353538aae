#pragma once
// The visual report settings: which texts the report shows, its fonts, colour maps and the
// parameters written beside pipes and junctions in input (mode 0) and output (mode 1) mode.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct VisualReportPrefsData {
  static constexpr std::int16_t kMaxPipeParams = 155;
  static constexpr std::int16_t kMaxJctParams = 63;

  std::int16_t ShowTitle = -1;
  std::int16_t ShowFileName = -1;
  std::int16_t ShowScenarioName = -1;
  std::int16_t ReservedOption1 = 0;
  std::int16_t ShowTime = 0;
  std::string TextFontName = "Arial";
  float TextFontSize = 8.0f;
  std::int16_t TextFontBold = 0;
  std::int16_t TextFontItalic = 0;
  std::string TitleFontName = "Arial";
  float TitleFontSize = 11.2f;
  std::int16_t TitleFontBold = 0;
  std::int16_t TitleFontItalic = 0;
  std::string LegendFontName = "Arial";
  float LegendFontSize = 9.6f;
  std::int16_t LegendFontBold = 0;
  std::int16_t LegendFontItalic = 0;
  float TitleX = -1.0f;
  float TitleY = -1.0f;
  float LegendX = -1.0f;
  float LegendY = -1.0f;
  std::int16_t ShowLegendUnits = 0;
  std::int16_t ReservedOption2 = 0;
  std::int16_t ShowClosedSymbols = -1;
  std::int16_t UseClosedStyle = -1;
  std::int16_t NumDigits = 2;
  std::int16_t ShowBackground = 0;
  std::int16_t ShowGrid = 0;
  std::int16_t ColorMapOptions = 5;  // bits 1 colour pipes, 2 colour labels, 3 legend, 4 black and white
  // Per mode.
  std::array<std::int16_t, 2> NumColorMaps{0, 0};
  std::array<std::int16_t, 2> ColorMapParam{-1, -1};
  std::array<std::string, 2> ColorMapUnits{"None", "None"};
  std::array<std::int16_t, 2> ColorMapAbsolute{0, 0};
  // Bands 1..n per mode (slot 0 unused); all six share n, the larger count, at least 1.
  std::array<std::vector<float>, 2> ColorMapValue{std::vector<float>(2), std::vector<float>(2)};
  std::array<std::vector<std::int16_t>, 2> ColorMapOperation{std::vector<std::int16_t>(2),
                                                             std::vector<std::int16_t>(2)};
  std::array<std::vector<std::int32_t>, 2> ColorMapColor{std::vector<std::int32_t>(2),
                                                         std::vector<std::int32_t>(2)};
  std::array<std::int16_t, 2> ParamFilter{1, 0};  // 0 output control's parameters, 1 all
  std::array<std::int16_t, 2> NumPipeParams{0, 0};
  std::array<std::int16_t, 2> NumJctParams{0, 0};
  // Positions 1..155 (pipes) and 1..63 (junctions) per mode, slot 0 unused, no gaps.
  std::array<std::vector<std::int16_t>, 2> PipeParams{std::vector<std::int16_t>(kMaxPipeParams + 1),
                                                      std::vector<std::int16_t>(kMaxPipeParams + 1)};
  std::array<std::vector<std::string>, 2> PipeParamUnits{std::vector<std::string>(kMaxPipeParams + 1),
                                                         std::vector<std::string>(kMaxPipeParams + 1)};
  std::array<std::vector<std::int16_t>, 2> JctParams{std::vector<std::int16_t>(kMaxJctParams + 1),
                                                     std::vector<std::int16_t>(kMaxJctParams + 1)};
  std::array<std::vector<std::string>, 2> JctParamUnits{std::vector<std::string>(kMaxJctParams + 1),
                                                        std::vector<std::string>(kMaxJctParams + 1)};
  std::int16_t MaxVRImages = 9999;
  std::int16_t NumObjectTexts = 0;
  std::int16_t DisplayMode = -1;  // -1 no content, 0 input, 1 output
  std::int16_t AutoRefresh = -1;

  // Resizes the band arrays of both modes, keeping their contents, to the larger of the two
  // counts (at least 1 band).
  void SizeColorMaps();
};

namespace GRAPHICS {

// The current scenario's visual report settings.
extern VisualReportPrefsData VisualReportPrefs;

// The application defaults: fonts from the workspace label font (title 1.4 and legend 1.2 times
// its size), closed symbols as the workspace preference; font styles, the second reserved flag,
// the higher colour-map option bits, the object text count and the display mode are kept.
void InitVisualReportSettings(VisualReportPrefsData& record);

}  // namespace GRAPHICS
