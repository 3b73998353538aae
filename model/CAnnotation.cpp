#include "model/CAnnotation.h"

#include <algorithm>
#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/COMPDATA.h"

CAnnotation::CAnnotation() {
  FontName = COMPDATA::WorkspacePrefs.LabelFontName;
  FontSize = static_cast<std::int16_t>(std::lround(COMPDATA::WorkspacePrefs.LabelFontSize));
  FontBold = COMPDATA::WorkspacePrefs.LabelFontBold != 0;
  FontItalic = COMPDATA::WorkspacePrefs.LabelFontItalic != 0;
  FillColor = COMPDATA::WorkspacePrefs.WorkspaceColor;
}

std::string CAnnotation::ScenarioPathName(int position) const {
  if (position < 1 || position > NumScenariosShown()) return std::string();
  return scenarios_[static_cast<std::size_t>(position) - 1];
}

void CAnnotation::RenameScenario(const std::string& oldPath, const std::string& newPath) {
  for (std::string& path : scenarios_) {
    if (path == oldPath) path = newPath;
  }
}

void CAnnotation::RemoveScenario(const std::string& path) {
  scenarios_.erase(std::remove(scenarios_.begin(), scenarios_.end(), path), scenarios_.end());
}

bool CAnnotation::IsAnnotationInScenario(std::int16_t window, const std::string& path) const {
  if (Hidden) return false;
  if (!ShowInAllScenarios) {
    bool listed = false;
    for (const std::string& s : scenarios_) listed = listed || s == path;
    if (!listed) return false;
  }
  if (window == OwnerForm) return true;
  return window == 2 && OwnerForm == 1 && ShowOnVR;
}

std::string CAnnotation::BuildData() const {
  std::string line = "1.0";
  const auto integer = [&](long long v) { line += "," + std::to_string(v); };
  const auto flag = [&](bool b) { line += b ? ",-1" : ",0"; };
  const auto real = [&](float v) { line += "," + CommonNumbers::FileNumberText(v); };
  integer(OwnerForm);
  integer(AnchorType);
  integer(AnchorObjTag);
  flag(ShowOnVR);
  flag(ShowInAllScenarios);
  integer(NumScenariosShown());
  for (const std::string& s : scenarios_) line += "," + CommonStrings::EncodeCommas(s, "\x15", true);
  flag(Locked);
  flag(Hidden);
  for (const float v : {X1, X2, Y1, Y2}) real(v);
  integer(2);
  for (const float v : {LineX1, LineX2, LineY1, LineY2}) real(v);
  flag(ShowText);
  integer(TextColor);
  line += "," + CommonStrings::TrimBlanks(FontName);
  integer(FontSize);
  flag(FontBold);
  flag(FontItalic);
  line += "," + CommonStrings::EncodeCommas(Text, "\x15", false);
  flag(ShowTextBox);
  for (const std::int16_t v : {Shape, BorderStyle, BorderThickness, CornerRadius}) integer(v);
  integer(BorderColor);
  integer(FillColor);
  flag(ShowLine);
  integer(LineStyle);
  integer(LineThickness);
  integer(LineColor);
  flag(ShowStartArrow);
  flag(ShowEndArrow);
  integer(ArrowSize);
  integer(ArrowStyle);
  real(ArrowAngle);
  return line;
}

void CAnnotation::ParseData(const std::string& line) {
  std::int32_t position = 1;
  int status = 0;
  std::string text;
  const auto integer = [&](std::int16_t& v) { READMOD::ReadNextIntegerField(line, position, 0, v, status); };
  const auto longValue = [&](std::int32_t& v) { READMOD::ReadNextLongField(line, position, 0, v, status); };
  const auto flag = [&](bool& v) { READMOD::ReadNextBooleanField(line, position, 0, v, status); };
  const auto real = [&](float& v) { READMOD::ReadNextSingleField(line, position, 0, v, status); };
  READMOD::ReadNextTextField(line, position, 0, text, status, true);  // the record's version
  integer(OwnerForm);
  integer(AnchorType);
  integer(AnchorObjTag);
  flag(ShowOnVR);
  flag(ShowInAllScenarios);
  std::int16_t count = 0;
  integer(count);
  scenarios_.clear();
  for (std::int32_t i = 1; i <= count; ++i) {
    READMOD::ReadNextTextField(line, position, 0, text, status, true);
    if (status == 1) break;  // no more fields on the line
    scenarios_.push_back(CommonStrings::DecodeCommas(text, true));
  }
  flag(Locked);
  flag(Hidden);
  for (float* v : {&X1, &X2, &Y1, &Y2}) real(*v);
  READMOD::ReadNextTextField(line, position, 0, text, status, true);  // always 2
  for (float* v : {&LineX1, &LineX2, &LineY1, &LineY2}) real(*v);
  flag(ShowText);
  longValue(TextColor);
  READMOD::ReadNextTextField(line, position, 0, FontName, status, true);
  integer(FontSize);
  flag(FontBold);
  flag(FontItalic);
  READMOD::ReadNextTextField(line, position, 0, text, status, false);
  if (status == 0) Text = CommonStrings::DecodeCommas(text, false);
  if (status == -1) Text.clear();
  flag(ShowTextBox);
  for (std::int16_t* v : {&Shape, &BorderStyle, &BorderThickness, &CornerRadius}) integer(*v);
  longValue(BorderColor);
  longValue(FillColor);
  flag(ShowLine);
  integer(LineStyle);
  integer(LineThickness);
  longValue(LineColor);
  flag(ShowStartArrow);
  flag(ShowEndArrow);
  integer(ArrowSize);
  integer(ArrowStyle);
  real(ArrowAngle);
}
