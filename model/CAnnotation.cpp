/*
 * Turns an annotation's stored coordinates into absolute ones, decides where it is shown, and
 * writes and reads its record line. Stored coordinates act as offsets once the anchor is found, so
 * the box, line and arrow getters go through AnchorPoint, which looks the junction or pipe up on
 * each call and keeps nothing. BuildData and ParseData walk the same fields in the same order, and
 * CopyMeFrom feeds one into the other. The scenario list decides visibility only while
 * ShowInAllScenarios is false, but it is stored either way.
 */
#include "model/CAnnotation.h"

#include <algorithm>
#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

// The label preferences are copied once, over the header's defaults for font and fill, so a later
// change of preferences leaves existing annotations as they are. ParseData then overwrites these
// values with those of the record.
CAnnotation::CAnnotation() {
  FontName = COMPDATA::WorkspacePrefs.LabelFontName;
  FontSize = static_cast<std::int16_t>(std::lround(COMPDATA::WorkspacePrefs.LabelFontSize));
  FontBold = COMPDATA::WorkspacePrefs.LabelFontBold != 0;
  FontItalic = COMPDATA::WorkspacePrefs.LabelFontItalic != 0;
  // A new box is filled with the background of the scenario it is drawn in.
  FillColor = COMPDATA::ScenarioHost().CurrentWorkspaceColor(COMPDATA::WorkspacePrefs.WorkspaceColor);
}

// Positions count from 1; one outside the list gives an empty string.
std::string CAnnotation::ScenarioPathName(int position) const {
  if (position < 1 || position > NumScenariosShown()) return std::string();
  return scenarios_[static_cast<std::size_t>(position) - 1];
}

void CAnnotation::ChangeScenarioName(const std::string& oldPath, const std::string& newPath) {
  // An annotation shown in every scenario keeps the list it holds as it is.
  if (ShowInAllScenarios) return;
  const auto it = std::find(scenarios_.begin(), scenarios_.end(), oldPath);
  if (it != scenarios_.end()) *it = newPath;
}

// Unlike ChangeScenarioName, this compares without regard to case. Only the first match goes, and
// a path that is not listed changes nothing, the flag included. An annotation whose last entry
// goes is then shown in no scenario.
void CAnnotation::RemoveScenario(const std::string& path) {
  const std::string wanted = CommonStrings::ToUpper(path);
  const auto same = [&](const std::string& s) { return CommonStrings::ToUpper(s) == wanted; };
  const auto it = std::find_if(scenarios_.begin(), scenarios_.end(), same);
  if (it == scenarios_.end()) return;
  scenarios_.erase(it);
  ShowInAllScenarios = false;
}

void CAnnotation::DupShowInScenario(const std::string& fromPath, const std::string& toPath) {
  if (ShowInAllScenarios) return;
  // A scenario listed already is not listed twice.
  if (std::find(scenarios_.begin(), scenarios_.end(), fromPath) != scenarios_.end() &&
      std::find(scenarios_.begin(), scenarios_.end(), toPath) == scenarios_.end())
    AddScenario(toPath);
}

void CAnnotation::CopyMeFrom(const CAnnotation& other) {
  // Hidden is part of the record, so parsing would overwrite it. Selected and LineClicked are not
  // in the record and keep their values by themselves. A new property is copied only once both
  // BuildData and ParseData handle it.
  const bool hidden = Hidden;
  ParseData(other.BuildData());
  Hidden = hidden;
}

bool CAnnotation::AnchorPoint(float& x, float& y) const {
  // Zeroed before any test, because TrueCoordinate and CheckLocationProblems ignore the result:
  // with no anchor found, the stored values then count as absolute.
  x = y = 0;
  if (AnchorType == 1) {
    const std::int16_t j = WORKMOD::GetJctIndex(AnchorObjTag);
    // Index 0 is refused as well as one past the end, and a slot within the list may be null.
    if (j < 1 || static_cast<std::size_t>(j) >= GLOBAL::JctList.size() || !GLOBAL::JctList[static_cast<std::size_t>(j)]) return false;
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    x = jct.ImageLeft();
    y = jct.ImageTop();
    return true;
  }
  if (AnchorType == 2) {
    const std::int16_t p = WORKMOD::GetPipeIndex(AnchorObjTag);
    if (p < 1 || static_cast<std::size_t>(p) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[static_cast<std::size_t>(p)]) return false;
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    if (pipe.NumVerticies() < 1) return false;
    x = pipe.Xwksp(1);
    y = pipe.Ywksp(1);
    return true;
  }
  return false;
}

bool CAnnotation::HasBox() const {
  // Unplaced coordinates hold -9999; the test against -9990 recognises them without an exact float
  // comparison.
  if (!(ShowText || ShowTextBox) || X1 <= -9990.0f) return false;
  float x = 0, y = 0;
  return AnchorType == 0 || AnchorPoint(x, y);
}

bool CAnnotation::ShowsBox() const { return !GLOBAL::HideAllAnnotations && HasBox(); }

namespace {

// One absolute coordinate: the stored value (plus the anchor), with the fallback of a negative
// result. `first` tells the smaller-end value of the pair (v1, v2) from the larger-end one.
float TrueValue(float stored, float anchor, float v1, float v2, bool first, bool box) {
  float value = stored + anchor;
  // The sum is rounded, not its parts, and before the sign test: -0.4 becomes zero and needs no
  // fallback.
  if (box) value = std::nearbyint(value);
  if (value >= 0) return value;
  // With both ends negative the shape moves to the edge at its old extent: the pair -100 and -40
  // gives 0 and 60. A pair stored in reverse, -40 and -100, gives 60 and 0, so a line keeps its
  // direction.
  float fallback = first ? (v2 > v1 ? 0.0f : v1 - v2) : (v2 > v1 ? v2 - v1 : 0.0f);
  if (box) fallback = std::nearbyint(fallback);
  return fallback;
}

}  // namespace

float CAnnotation::TrueCoordinate(float stored, float v1, float v2, bool first, bool box, bool horizontal) const {
  float x = 0, y = 0;
  AnchorPoint(x, y);
  return TrueValue(stored, horizontal ? x : y, v1, v2, first, box);
}

namespace {

void ArrowPoint(const CAnnotation& a, int endPoint, int side, float dx, float dy, float& x, float& y) {
  float x1 = a.TrueLineX1(), y1 = a.TrueLineY1(), x2 = a.TrueLineX2(), y2 = a.TrueLineY2();
  // The drag offset is applied before the angle is taken, so the arrow head turns with the line
  // while an end is dragged.
  if (endPoint == 1) {
    x1 += dx;
    y1 += dy;
  } else {
    x2 += dx;
    y2 += dy;
  }
  double angle = 0;
  // The arctangent covers only directions to the right, so half a turn is added when the line runs
  // left. A vertical line is handled apart, as its slope would divide by zero.
  if (x1 != x2) {
    angle = std::atan((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1));
    if (x1 > x2) angle += 3.1415927;
  } else {
    angle = y2 > y1 ? 1.57079635 : 4.71238905;
  }
  // The start's strokes run forward along the line and the end's run back, hence the plus and
  // minus below. For a line from (0, 0) to (1000, 0) with size 3 and angle 0.349, the length is
  // 300: side 1 gives about (282, 103) at the start and (718, -103) at the end.
  const double b = side == 1 ? angle + a.ArrowAngle : angle - a.ArrowAngle;
  const double length = static_cast<double>(a.ArrowSize) * 100.0;
  if (endPoint == 1) {
    x = static_cast<float>(x1 + length * std::cos(b));
    y = static_cast<float>(y1 + length * std::sin(b));
  } else {
    x = static_cast<float>(x2 - length * std::cos(b));
    y = static_cast<float>(y2 - length * std::sin(b));
  }
}

}  // namespace

float CAnnotation::ArrowX(int endPoint, int side, float dx, float dy) const {
  float x = 0, y = 0;
  ArrowPoint(*this, endPoint, side, dx, dy, x, y);
  return x;
}

float CAnnotation::ArrowY(int endPoint, int side, float dx, float dy) const {
  float x = 0, y = 0;
  ArrowPoint(*this, endPoint, side, dx, dy, x, y);
  return y;
}

void CAnnotation::CheckLocationProblems(int which) {
  float ax = 0, ay = 0;
  AnchorPoint(ax, ay);
  // Both values shift by the same amount, which keeps the extent, and the test is on absolute
  // positions while the stored offsets change. With anchor 20, the pair -50 and 100 has its low
  // end at -30, so it becomes -20 and 130, absolute 0 and 150.
  const auto keep = [](float& v1, float& v2, float anchor) {
    const float low = std::min(v1 + anchor, v2 + anchor);
    if (low < 0) {
      v1 -= low;
      v2 -= low;
    }
  };
  if (which == 0 || which == 1) {
    keep(X1, X2, ax);
    keep(Y1, Y2, ay);
  }
  if (which == 0 || which == 2) {
    keep(LineX1, LineX2, ax);
    keep(LineY1, LineY2, ay);
  }
}

// Hidden wins over everything else, and paths are compared exactly. The Visual Report also takes
// Workspace annotations marked ShowOnVR, but the Workspace never takes those of the Visual Report.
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

// Fields have no names, so their order is the format: a change here needs the same change in
// ParseData. Flags are written as -1 and 0. A record with the header's default flags, no anchor
// and no scenarios starts "1.0,1,0,0,-1,-1,0,0,0".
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
  // The count must come before the paths, since it tells ParseData how many fields belong to the
  // list.
  integer(NumScenariosShown());
  for (const std::string& s : scenarios_) line += "," + CommonStrings::EncodeCommas(s, "\x15", true);
  flag(Locked);
  flag(Hidden);
  // Both X values come before both Y values, here and for the line below.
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
  // The old list goes first, so that parsing into an annotation in use, as CopyMeFrom does,
  // replaces its scenarios and does not add to them.
  scenarios_.clear();
  // The counter is wider than the count, so it can pass 32767 and end the loop. A zero or negative
  // count reads no path.
  for (std::int32_t i = 1; i <= count; ++i) {
    READMOD::ReadNextTextField(line, position, 0, text, status, true);
    if (status == 1) break;  // no more fields on the line
    scenarios_.push_back(CommonStrings::DecodeCommas(text, true));
  }
  flag(Locked);
  flag(Hidden);
  for (float* v : {&X1, &X2, &Y1, &Y2}) real(*v);
  // Read only to step over the field; without it the line's coordinates would each be taken one
  // field too early.
  READMOD::ReadNextTextField(line, position, 0, text, status, true);  // always 2
  for (float* v : {&LineX1, &LineX2, &LineY1, &LineY2}) real(*v);
  flag(ShowText);
  longValue(TextColor);
  READMOD::ReadNextTextField(line, position, 0, FontName, status, true);
  integer(FontSize);
  flag(FontBold);
  flag(FontItalic);
  READMOD::ReadNextTextField(line, position, 0, text, status, false);
  // Decoded only after a successful read. Status -1 empties the text, and with any other status
  // the annotation keeps the text it had.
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
