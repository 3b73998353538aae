// The visual report's settings services and the text blocks beside pipes and junctions: their
// lines (number, name, values of the chosen parameters) and their first place.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/VisualReportSettings.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/VisualReport.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "platform/ui/Values.h"

namespace GRAPHICS {

namespace {

// Marks a text block that has no place yet. PlaceJctBlock and PlacePipeBlock take any VRLabelX
// above -999990 as placed, so the marker must stay below that limit. The gap between the two
// spares an exact float comparison.
constexpr float kNotPlaced = -999999.0f;

// Pipe numbers start at 1, so 0 gives null, as does a number past the count or the end of the
// list. An entry inside the range can be empty too, so callers test the result. The list keeps
// ownership of the pipe.
CPipe* PipeOf(std::int32_t i) {
  return i >= 1 && i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size()
             ? GLOBAL::PipeList[static_cast<std::size_t>(i)].get()
             : nullptr;
}
CJctCommon* JctOf(std::int32_t i) {
  return i >= 1 && i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size()
             ? GLOBAL::JctList[static_cast<std::size_t>(i)].get()
             : nullptr;
}

// The parameter id is itself the position in the catalogue, and position 0 is never returned. The
// pointer goes into the vector, so it holds only as long as the catalogue is not resized.
const COutputParam* CatalogueEntry(const std::vector<COutputParam>& catalogue, std::int32_t id) {
  return id >= 1 && static_cast<std::size_t>(id) < catalogue.size() ? &catalogue[static_cast<std::size_t>(id)] : nullptr;
}

// The preferred unit of the parameter's family; the family's default unit where no preference is
// set, so that a value is never converted to "None".
std::string PreferredUnit(const COutputParam& p) {
  if (p.UnitType < 0 || static_cast<std::size_t>(p.UnitType) >= COMPDATA::InputPrefs.PreferredUnits.size()) return "None";
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(p.UnitType)];
  if (CommonStrings::IsTextSpecified(CommonStrings::TrimBlanks(preferred))) return preferred;
  return Units::GetDefaultUnit(p.UnitType, COMPDATA::InputPrefs.UnitSystem);
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// The special markers are told from numbers by size: whatever is not above the missing marker is
// written as text by AppendValue.
bool IsRealValue(double v) { return v > COMMON::GetSpecialValue(COMMON::kSpecialMissing, true); }

// Any stored mode other than 1 reads as 0, so the result can index the two-mode parameter lists
// without a further check.
std::int16_t Mode() {
  const std::int16_t m = VisualReportPrefs.DisplayMode;
  return m == 1 ? 1 : 0;
}

// Drops the positions of one output-mode list that the output control no longer chooses.
void SyncList(std::vector<std::int16_t>& ids, std::vector<std::string>& units, std::int16_t& count,
              const OutputControlData::ChosenParams& table, const std::vector<COutputParam>& catalogue) {
  // Position 0 of both lists is unused, so lists of 21 entries have room for 20 parameters. The
  // shorter list sets the limit, since ids and units are read and written in pairs.
  const std::int32_t room = static_cast<std::int32_t>(std::min(ids.size(), units.size())) - 1;
  const std::int32_t n = std::clamp<std::int32_t>(count, 0, room);
  std::vector<std::int16_t> keptIds;
  std::vector<std::string> keptUnits;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int16_t id = ids[static_cast<std::size_t>(i)];
    std::string u = units[static_cast<std::size_t>(i)];
    // The output control may choose one parameter more than once in different units. The variable
    // first keeps the earliest row with this id, and match tells whether some row also has the
    // same unit, ignoring case. A parameter without units, or one not in the catalogue, matches by
    // id alone.
    std::int32_t first = 0;
    bool match = false;
    for (std::int32_t e = 1; e <= table.Count(); ++e) {
      if (table.Params[static_cast<std::size_t>(e)] != id) continue;
      if (first == 0) first = e;
      const COutputParam* p = CatalogueEntry(catalogue, id);
      if (!p || !p->UsesUnits || CommonStrings::ToUpper(table.Units[static_cast<std::size_t>(e)]) == CommonStrings::ToUpper(u))
        match = true;
    }
    // A parameter that is no longer chosen is dropped. One still chosen, but not in this unit,
    // stays and takes the unit of its first row: an id listed here in "bar" while the table has it
    // in "psia" and then "kPa" becomes "psia".
    if (first == 0) continue;
    if (!match) u = table.Units[static_cast<std::size_t>(first)];
    keptIds.push_back(id);
    keptUnits.push_back(u);
  }
  // The kept pairs move up without gaps, in their old order, and the rest of the lists is cleared.
  // If positions 1 and 3 of 3 are kept, they become 1 and 2, and position 3 becomes 0 with an
  // empty unit.
  for (std::int32_t i = 1; i <= room; ++i) {
    const bool kept = static_cast<std::size_t>(i) <= keptIds.size();
    ids[static_cast<std::size_t>(i)] = kept ? keptIds[static_cast<std::size_t>(i) - 1] : 0;
    units[static_cast<std::size_t>(i)] = kept ? keptUnits[static_cast<std::size_t>(i) - 1] : std::string();
  }
  count = static_cast<std::int16_t>(keptIds.size());
}

// The units a value line of the current mode is shown in (with results loaded).
std::string ResultUnits(const COutputParam& p, bool pipes, std::int32_t position) {
  if (!p.UsesUnits) return "None";
  const VisualReportPrefsData& r = VisualReportPrefs;
  std::string u;
  // In mode 1 with this filter at 0, each list position carries its own unit, so the same
  // parameter can appear twice in two units. That is why the position is passed and not just the
  // id. Otherwise the output control's unit for the id applies.
  if (Mode() == 1 && r.ParamFilter[1] == 0) {
    const auto& list = pipes ? r.PipeParamUnits[1] : r.JctParamUnits[1];
    if (position >= 1 && static_cast<std::size_t>(position) < list.size()) u = list[static_cast<std::size_t>(position)];
  } else {
    u = OUTPUT::GetOutputParamUnits(pipes ? 2 : 1, p.ID);
  }
  // Covers both branches: a position outside the unit list or a blank entry falls back to the
  // preferred unit.
  if (!CommonStrings::IsTextSpecified(u)) u = PreferredUnit(p);
  return u;
}

// Appends a value to a line as the report writes it.
void AppendValue(std::string& line, double value, const std::string& units, bool usesUnits, const std::string& special) {
  // A special marker is replaced by the caller's text and gets no unit after it.
  if (!IsRealValue(value)) {
    line += special;
    return;
  }
  line += COMPDATA::FormatNumberForOutput(value, value, value, VisualReportPrefs.NumDigits);
  // The unit follows the number only while ShowLegendUnits is 0. With it set, GetPipeVRInputUnits
  // brings the pipes to a common unit instead.
  if (usesUnits && VisualReportPrefs.ShowLegendUnits == 0 && CommonStrings::IsTextSpecified(units)) line += " " + units;
}

// Index 0 is used for pipes and 1 for junctions. A null character becomes a blank, which is then
// trimmed away, so an unset symbol adds nothing to the line.
std::string ClosedSymbol(int which) {
  const char ch = COMPDATA::WorkspacePrefs.ClosedSymbols[which];
  return CommonStrings::TrimBlanks(std::string(1, ch == '\0' ? ' ' : ch));
}

std::string ReynoldsText(double value) {
  // The precision in the format counts digits after the point, so one is taken off: with NumDigits
  // at 3, 12345 gives "1.23E+04". The lower limit of 1 keeps the precision from going negative.
  const int digits = std::max<int>(1, VisualReportPrefs.NumDigits);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*E", digits - 1, value);
  // Two exponent digits, as "0.0E+00" writes them.
  std::string text = buffer;
  const auto e = text.find('E');
  if (e != std::string::npos && text.size() > e + 2) {
    // Skips the E and the sign after it. Leading zeros go only while more than two digits remain,
    // so "1.23E+004" becomes "1.23E+04" and "1.23E+100" stays as it is.
    std::string exponent = text.substr(e + 2);
    while (exponent.size() > 2 && exponent.front() == '0') exponent.erase(0, 1);
    text = text.substr(0, e + 2) + exponent;
  }
  return text;
}

// Without a canvas to measure on, the text height is taken as 200 and, in WidestLine, each
// character as 100 wide, so that places can still be worked out.
float TextHeight(ui::Canvas* c) { return c ? static_cast<float>(c->textHeight("A")) : 200.0f; }
float WidestLine(ui::Canvas* c, const std::vector<std::string>& lines) {
  double w = 0;
  for (const std::string& l : lines) w = std::max(w, c ? c->textWidth(l) : 100.0 * static_cast<double>(l.size()));
  return static_cast<float>(w);
}

// Junction label widths and line counts by what the label shows: lw and e.
void JctLabelSize(const CJctCommon& j, ui::Canvas* c, float& lw, float& e) {
  // Any ShowNameNum without a case of its own leaves both at 0. JctBlockOnLabel then aligns the
  // block on the bare label point.
  lw = 0;
  e = 0;
  switch (j.ShowNameNum) {
    case 1: lw = c ? static_cast<float>(c->textWidth(j.JctLabelText())) : 0; e = 1; break;
    case 2: lw = WidestLine(c, {j.FirstNameLine, j.SecondNameLine}); e = 1; break;
    case 3:
      lw = WidestLine(c, {j.JctLabelText(), j.FirstNameLine, j.SecondNameLine});
      e = j.SecondNameLine.empty() ? 2.0f : 3.0f;
      break;
    default: break;
  }
}

// A junction block of width w and height h aligned on its label at (lx, ly) of width lw and e
// lines as the label location setting aligns it.
ui::Point JctBlockOnLabel(float lx, float ly, float lw, float e, float th, float w, float h, int setting) {
  // The side of the label facing the icon stays fixed, and extra lines or width grow away from it.
  // Settings 0, 1 and 7 share the bottom edge, 3, 4 and 5 the top edge, and 2 and 6 the vertical
  // middle. For setting 0 with lw 300, w 500, one label line of 200 and h 600, the block starts at
  // lx - 100 and ly - 400.
  float x = lx, y = ly;
  switch (setting) {
    case 0: x = lx + lw / 2 - w / 2; y = ly + e * th - h; break;
    case 1: y = ly + e * th - h; break;
    case 2: y = ly + e * th / 2 - h / 2; break;
    case 3: break;
    case 4: x = lx + lw / 2 - w / 2; break;
    case 5: x = lx + lw - w; break;
    case 6: x = lx + lw - w; y = ly + e * th / 2 - h / 2; break;
    case 7: x = lx + lw - w; y = ly + e * th - h; break;
    default: break;
  }
  return {x, y};
}

// Where the Workspace puts a junction's label at its default location for a label location
// setting, relative to the icon: above, above right, right, below right, below, below left, left
// and above left of it.
ui::Point JctLabelAtSetting(float iconSize, float lw, float lh, int setting) {
  // The icon's top left corner is the origin and y grows downwards. The gap is 4 pixels above the
  // icon and 3 on the other sides. Corner labels overlap the icon's width by a quarter: with an
  // icon of 480 and a label 300 wide, setting 1 starts at x = 360, and setting 5 starts at -180
  // and ends at 120.
  const float a = iconSize, p = static_cast<float>(ui::kTwipsPerPixel);
  switch (setting) {
    case 0: return {a / 2 - lw / 2, -lh - 4 * p};
    case 1: return {0.75f * a, -lh - 4 * p};
    case 2: return {a + 3 * p, a / 2 - lh / 2};
    case 3: return {0.75f * a, a + 3 * p};
    case 4: return {a / 2 - lw / 2, a + 3 * p};
    case 5: return {0.25f * a - lw, a + 3 * p};
    case 6: return {-lw - 3 * p, a / 2 - lh / 2};
    case 7: return {0.25f * a - lw, -lh - 4 * p};
    default: return {0, 0};
  }
}

ui::Point JctBlockDefaultPlace(const CJctCommon& j, const std::vector<std::string>& lines, ui::Canvas* c) {
  // A label that is not at its default location gives its exact place to the block, with no
  // alignment by size.
  if (!j.WSLabelDefaultLocation) return {j.LabelX, j.LabelY};
  const float th = TextHeight(c);
  float lw = 0, e = 0;
  JctLabelSize(j, c, lw, e);
  return JctBlockOnLabel(j.LabelX, j.LabelY, lw, e, th, WidestLine(c, lines), static_cast<float>(lines.size()) * th,
                         COMPDATA::WorkspacePrefs.JunctionLabelLocation);
}

void PlaceJctBlock(CJctCommon& j, const std::vector<std::string>& lines, ui::Canvas* c) {
  // A block that has a place keeps it, so building the text again does not move it.
  // ResetVRTextLocations has to clear the place before a new default is taken.
  if (j.VRLabelX > -999990.0f) return;
  const ui::Point at = JctBlockDefaultPlace(j, lines, c);
  j.VRLabelX = static_cast<float>(at.x);
  j.VRLabelY = static_cast<float>(at.y);
}

// Works in absolute drawing coordinates and returns the place relative to the pipe's center, which
// is the form VRLabelX and VRLabelY are stored in.
ui::Point PipeBlockDefaultPlace(const CPipe& p, const std::vector<std::string>& lines, ui::Canvas* c, float scale) {
  const float h = static_cast<float>(lines.size()) * TextHeight(c) * scale;
  const float w = WidestLine(c, lines) * scale;
  // A pipe with bends has no single slope to work from, so the block goes to the workspace label's
  // place, held at 0 or above before the center is taken off.
  if (p.NumVerticies() >= 3)
    return {std::max(0.0f, p.AbsoluteLabelX()) - p.XCenter(), std::max(0.0f, p.AbsoluteLabelY()) - p.YCenter()};
  const float x1 = p.Xwksp(1), y1 = p.Ywksp(1), x2 = p.XEnd(), y2 = p.Ywksp(p.NumVerticies());
  const float dx = x2 - x1, dy = y2 - y1;
  // A level pipe gives 0, tested first so that two coinciding ends do not divide by zero. An
  // upright pipe gets 45 degrees in place of the division by dx, which is enough to count as steep
  // below.
  const float theta = dy == 0 ? 0.0f : dx == 0 ? 0.7853982f : std::atan(std::fabs(dy / dx));
  // The limit is 15 degrees. A shallower pipe would run under the width of the block, so the block
  // is raised by lift and kept roughly centered. At 10 degrees, 1.41 * sin is about 0.245: a block
  // 600 high rises by 147, and one 1000 wide is shifted left by about 378.
  const bool shallow = theta <= 0.2617994f;
  const float lift = shallow ? 1.41f * std::sin(theta) * h : 0.0f;
  float offsetX = 0;
  bool rightAbove = false;
  if (dy == 0) offsetX = -w / 2;
  else if (dx == 0) offsetX = 0;
  else if ((dx > 0 && dy > 0) || (dx < 0 && dy < 0)) offsetX = shallow ? -(1 - 1.41f * std::sin(theta)) * w / 2 : 0;
  else {
    // Right and above, or left and below: the block ends at the label's middle.
    rightAbove = true;
    // A steep pipe of this direction has the block wholly to the left of the anchor, so the offset
    // is the full width. A shallow one uses the same shift as the opposite direction.
    offsetX = shallow ? -(1 - 1.41f * std::sin(theta)) * w / 2 : -w;
  }
  // The offsets are taken from the workspace label: its bottom, and its left (or middle).
  const float labelLines = std::max<float>(1.0f, static_cast<float>(p.ShowNameNum == 3 ? 2 : p.ShowNameNum == 0 ? 0 : 1));
  // At least one label line is counted even when the label shows nothing, and two when ShowNameNum
  // is 3. A label at y = 1000 with text 200 high at scale 1 then has its bottom at 1400.
  const float labelBottom = (p.AbsoluteLabelY() + labelLines * TextHeight(c)) * scale;
  float labelLeft = p.AbsoluteLabelX() * scale;
  if (rightAbove && c) labelLeft += static_cast<float>(c->textWidth(p.LabelText)) * scale / 2;
  // The limits at 0 keep the block from starting off the left or top edge of the drawing. They
  // must come before the center is taken off, since a relative place is often rightly negative.
  const float left = std::max(0.0f, labelLeft + offsetX);
  const float top = std::max(0.0f, labelBottom - h - lift);
  return {left - p.XCenter(), top - p.YCenter()};
}

void PlacePipeBlock(CPipe& p, const std::vector<std::string>& lines, ui::Canvas* c, float scale) {
  // A pipe with fewer than two vertices has no line to sit beside. It keeps the marker, so a later
  // build can still place it.
  if (p.VRLabelX > -999990.0f || p.NumVerticies() < 2) return;
  const ui::Point at = PipeBlockDefaultPlace(p, lines, c, scale);
  p.VRLabelX = static_cast<float>(at.x);
  p.VRLabelY = static_cast<float>(at.y);
}

}  // namespace

// The time is shown only with analysis type 0, in display mode 1 and with ShowTime set. Without a
// main window the answer is false.
bool ShowsVRTimeInTitle() {
  const CMainWindow* main = CMainWindow::Current();
  return main && main->AnalysisType() == 0 && VisualReportPrefs.DisplayMode == 1 && VisualReportPrefs.ShowTime != 0;
}

// The sign picks the kind of object: 5 is junction 5 and -5 is pipe 5. An index with no object
// behind it counts as not shown.
bool IsShownOnVisualReport(std::int16_t index) {
  std::int16_t flags = 0;
  if (index >= 0) {
    if (static_cast<std::size_t>(index) >= GLOBAL::JctList.size() || !GLOBAL::JctList[static_cast<std::size_t>(index)])
      return false;
    flags = GLOBAL::JctList[static_cast<std::size_t>(index)]->ShowOnVR;
  } else {
    const CPipe* p = PipeOf(-static_cast<std::int32_t>(index));
    if (!p) return false;
    flags = p->ShowOnVR;
  }
  // Bit 1 shows the number, 2 the name and 8 the parameter values. The test for a positive value
  // is needed because a negative number such as -1 has all of these bits set, yet means hidden.
  return flags > 0 && (flags & (1 | 2 | 8)) != 0;
}

std::int32_t GetJctLabelColor() { return COMPDATA::WorkspacePrefs.JctLabelColor; }

void SyncVisualReportParams() {
  VisualReportPrefsData& r = VisualReportPrefs;
  // With the filter at 1 the lists stand on their own and must not lose parameters the output
  // control does not choose. The lists of mode 0 are never touched here.
  if (r.ParamFilter[1] == 1) return;
  SyncList(r.PipeParams[1], r.PipeParamUnits[1], r.NumPipeParams[1],
           COMPDATA::OutputControl.Tables[OutputControlData::Pipes], COMPDATA::PipeOutputParams);
  SyncList(r.JctParams[1], r.JctParamUnits[1], r.NumJctParams[1],
           COMPDATA::OutputControl.Tables[OutputControlData::Junctions], COMPDATA::JctOutputParams);
}

std::string GetOutputParamUnitsText(std::int16_t jctParamId) {
  const COutputParam* p = CatalogueEntry(COMPDATA::JctOutputParams, jctParamId);
  if (!p || !p->UsesUnits) return "None";
  // The output control's unit is asked for only when the parameter is chosen there. Otherwise the
  // preferred unit stands in.
  if (OUTPUT::FindOutputParamIndex(1, jctParamId) > 0) return OUTPUT::GetOutputParamUnits(1, jctParamId);
  return PreferredUnit(*p);
}

// Gives the unit for a pipe's value while no results are loaded. Index 0 stands for no particular
// pipe and asks for the common unit.
std::string GetPipeVRInputUnits(std::int16_t pipeIndex, std::int16_t paramId) {
  const COutputParam* p = CatalogueEntry(COMPDATA::PipeOutputParams, paramId);
  if (!p || !p->UsesUnits) return "None";
  std::string u = "None";
  if (const CPipe* pipe = PipeOf(pipeIndex)) {
    switch (paramId) {
      case 102: u = pipe->LengthUnits(); break;
      case 103: u = pipe->IDUnits(); break;
      case 104: u = pipe->Geometry() == 2 ? pipe->NonCylinderDimension1Units() : PreferredUnit(*p); break;
      case 107: u = pipe->AmbientTemperatureUnits(); break;
      case 130: case 131: u = PreferredUnit(*p); break;
      // The other parameters are not input data of a pipe, so they leave here before a common unit
      // could be found for them.
      default: return "None";
    }
  }
  // When the legend names the units, the pipes must share one, so the pipe's own unit gives way to
  // the output control's, or failing that to the preferred one. A length entered in feet is then
  // shown in meters if the output uses meters.
  if (pipeIndex == 0 || (VisualReportPrefs.ShowLegendUnits != 0 && CommonStrings::IsTextSpecified(u))) {
    u = OUTPUT::FindOutputParamIndex(2, paramId) > 0 ? OUTPUT::GetOutputParamUnits(2, paramId) : std::string();
    if (!CommonStrings::IsTextSpecified(u)) {
      switch (paramId) {
        case 102: case 103: case 104: case 107: case 130: case 131: u = PreferredUnit(*p); break;
        default: u = "None";
      }
    }
  }
  return u;
}

// A negative object is a pipe, as in IsShownOnVisualReport. Unlike GetPipeVRInputUnits, this gives
// the object's own unit whatever the legend shows.
std::string GetJctVRInputUnits(std::int16_t object, std::int16_t paramId) {
  if (object < 0) {
    const CPipe* pipe = PipeOf(-static_cast<std::int32_t>(object));
    if (!pipe) return "None";
    switch (paramId) {
      case 102: return pipe->LengthUnits();
      case 103: return pipe->IDUnits();
      case 104: {
        const COutputParam* p = CatalogueEntry(COMPDATA::PipeOutputParams, 104);
        return pipe->Geometry() == 2 ? pipe->NonCylinderDimension1Units() : p ? PreferredUnit(*p) : "None";
      }
      case 107: return pipe->AmbientTemperatureUnits();
      default: return "None";
    }
  }
  const CJctCommon* j = JctOf(object);
  // These two are the only junction parameters with an input unit. BuildJctVRText relies on "None"
  // for the rest to leave their values out while no results are loaded.
  if (j && (paramId == 36 || paramId == 51)) return j->ElevationUnits();
  return "None";
}

// Besides returning the lines, this gives the junction's block its first place if it has none. A
// missing or hidden junction returns no lines and is left unchanged.
std::vector<std::string> BuildJctVRText(std::int16_t jctIndex, std::int32_t step, ui::Canvas* measure) {
  std::vector<std::string> lines;
  CJctCommon* j = JctOf(jctIndex);
  if (!j) return lines;
  const VisualReportPrefsData& r = VisualReportPrefs;
  const std::int16_t flags = j->ShowOnVR;
  if (flags <= 0) return lines;
  if (flags & 1) lines.push_back(j->JctLabelText());
  if (flags & 2) {
    lines.push_back(j->FirstNameLine.empty() ? j->Name() : j->FirstNameLine);
    if (!j->SecondNameLine.empty()) lines.push_back(j->SecondNameLine);
  }
  // The symbol goes on the first line, whether number or name. This has to run before the values
  // are added: a block that shows only values has no line yet and so gets no symbol.
  if (r.ShowClosedSymbols != 0 && !lines.empty() && (j->SpecialCondition() == 1 || j->SpecialCondition() == 2))
    lines.front() += ClosedSymbol(1);
  if (flags & 8) {
    const std::int16_t mode = Mode();
    const bool results = COMPDATA::OutputControl.ResultsLoaded;
    const auto& ids = r.JctParams[static_cast<std::size_t>(mode)];
    // Position 0 is unused, so the count is held to one less than the list size in case the stored
    // number is larger.
    const std::int32_t n = std::clamp<std::int32_t>(r.NumJctParams[static_cast<std::size_t>(mode)], 0,
                                                    static_cast<std::int32_t>(ids.size()) - 1);
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::int16_t id = ids[static_cast<std::size_t>(i)];
      const COutputParam* p = CatalogueEntry(COMPDATA::JctOutputParams, id);
      if (!p) continue;
      std::string line = p->VRText;
      // Text parameters take this path with or without loaded results. The size check covers a
      // list that comes back too short for this junction.
      if (p->TextOnlyOutput) {
        std::vector<std::string> texts;
        SOLVMOD::GetJunctionTextOutput(texts, id, jctIndex, step);
        if (static_cast<std::size_t>(jctIndex) < texts.size()) line += texts[static_cast<std::size_t>(jctIndex)];
      } else if (results) {
        const std::string units = ResultUnits(*p, false, i);
        // The list is indexed by junction number, hence the extra entry for 0. Starting as not
        // applicable means an entry that the call leaves alone is not taken for a zero result.
        std::vector<double> values(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
        SOLVMOD::GetJunctionOutputValues(values, id, units, jctIndex, true, step, false, SOLVMOD::kRequesterVisualReport);
        const std::string special = Lower(j->SolutionStatus != 0 ? COMMON::GetNoSolutionText() : COMMON::GetNotApplicableText());
        AppendValue(line, values[static_cast<std::size_t>(jctIndex)], units, p->UsesUnits, special);
      } else {
        const std::string units = GetOutputParamUnitsText(id);
        // Without results only input data has a value to show. Other parameters keep their line
        // with just the VRText.
        if (CommonStrings::ToUpper(GetJctVRInputUnits(jctIndex, id)) != "NONE") {
          std::vector<double> values(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
          SOLVMOD::GetJunctionOutputValues(values, id, units, jctIndex, true, step, false, SOLVMOD::kRequesterVisualReport);
          AppendValue(line, values[static_cast<std::size_t>(jctIndex)], units, p->UsesUnits, Lower(COMMON::GetNotApplicableText()));
        }
      }
      lines.push_back(line);
    }
  }
  // Placing comes last because the block's width and height depend on the finished lines.
  if (!lines.empty()) PlaceJctBlock(*j, lines, measure);
  return lines;
}

// Follows the same order as BuildJctVRText: number, name, closed symbol, values, then placing. The
// scale affects only the first place, not the text.
std::vector<std::string> BuildPipeVRText(std::int16_t pipeIndex, std::int32_t step, ui::Canvas* measure, float scale) {
  std::vector<std::string> lines;
  CPipe* p = PipeOf(pipeIndex);
  if (!p) return lines;
  const VisualReportPrefsData& r = VisualReportPrefs;
  const std::int16_t flags = p->ShowOnVR;
  if (flags <= 0) return lines;
  if (flags & 1) lines.push_back(CommonStrings::TrimBlanks(p->LabelText));
  if (flags & 2) lines.push_back(p->Name());
  if (r.ShowClosedSymbols != 0 && !lines.empty() && p->SpecialCondition() == 1) lines.front() += ClosedSymbol(0);
  if (flags & 8) {
    const std::int16_t mode = Mode();
    const bool results = COMPDATA::OutputControl.ResultsLoaded;
    const auto& ids = r.PipeParams[static_cast<std::size_t>(mode)];
    const std::int32_t n = std::clamp<std::int32_t>(r.NumPipeParams[static_cast<std::size_t>(mode)], 0,
                                                    static_cast<std::int32_t>(ids.size()) - 1);
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::int16_t id = ids[static_cast<std::size_t>(i)];
      const COutputParam* param = CatalogueEntry(COMPDATA::PipeOutputParams, id);
      if (!param) continue;
      std::string line = param->VRText;
      // Fetches the current parameter's value for this one pipe. The list starts as not applicable
      // for the same reason as for junctions, and the display mode goes along with the request.
      const auto fetch = [&](const std::string& units) {
        std::vector<double> values(static_cast<std::size_t>(GLOBAL::NumPipes) + 1, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
        SOLVMOD::GetPipeOutputValues(values, id, units, pipeIndex, mode == 0, true, step, false, SOLVMOD::kRequesterVisualReport);
        return values[static_cast<std::size_t>(pipeIndex)];
      };
      // Parameter 89 is kept out of the text path even if marked as text only, because its line is
      // written from the number by ReynoldsText.
      if (param->TextOnlyOutput && id != 89) {
        std::vector<std::string> texts(static_cast<std::size_t>(GLOBAL::NumPipes) + 1);
        SOLVMOD::GetPipeTextOutput(texts, id, pipeIndex, mode == 0 ? 1 : 2);
        if (static_cast<std::size_t>(pipeIndex) < texts.size()) line += texts[static_cast<std::size_t>(pipeIndex)];
      } else if (results) {
        if (id == 89) {
          line += ReynoldsText(fetch("None"));
        } else {
          const std::string units = ResultUnits(*param, true, i);
          AppendValue(line, fetch(units), units, param->UsesUnits, Lower(COMMON::GetNotApplicableText()));
        }
      } else {
        const std::string units = GetPipeVRInputUnits(pipeIndex, id);
        if (CommonStrings::IsTextSpecified(units)) AppendValue(line, fetch(units), units, param->UsesUnits, Lower(COMMON::GetNotApplicableText()));
      }
      // The line is added even when no value was appended, so the name of each known parameter
      // still shows.
      lines.push_back(line);
    }
  }
  if (!lines.empty()) PlacePipeBlock(*p, lines, measure, scale);
  return lines;
}

// Lists possible places for a block, the default first, without storing any. Places are relative
// to the icon for junctions and to the pipe's center for pipes. Object 0 matches neither kind and
// gives an empty list.
std::vector<ui::Point> VRTextBlockPlaces(std::int16_t object, const std::vector<std::string>& lines, ui::Canvas* measure,
                                         float scale) {
  std::vector<ui::Point> places;
  if (lines.empty()) return places;
  if (object > 0) {
    const CJctCommon* j = JctOf(object);
    if (!j) return places;
    places.push_back(JctBlockDefaultPlace(*j, lines, measure));
    // A label the user moved keeps the block where the label is.
    if (!j->WSLabelDefaultLocation) return places;
    const float th = TextHeight(measure);
    float lw = 0, e = 0;
    JctLabelSize(*j, measure, lw, e);
    const float w = WidestLine(measure, lines), h = static_cast<float>(lines.size()) * th;
    for (int setting = 0; setting <= 7; ++setting) {
      // The default place already covers the current setting, so the other seven follow it, each
      // with the label moved there and the block aligned on it.
      if (setting == COMPDATA::WorkspacePrefs.JunctionLabelLocation) continue;
      const ui::Point label = JctLabelAtSetting(j->JctIconSize(), lw, e * th, setting);
      places.push_back(JctBlockOnLabel(static_cast<float>(label.x), static_cast<float>(label.y), lw, e, th, w, h, setting));
    }
    return places;
  }
  const CPipe* p = PipeOf(static_cast<std::int16_t>(-object));
  if (!p || p->NumVerticies() < 2) return places;
  places.push_back(PipeBlockDefaultPlace(*p, lines, measure, scale));
  // Then beside the pipe: above, below, right and left of the middle of each segment, the
  // middle segment first, and of its quarter points; then the corners.
  const double w = WidestLine(measure, lines) * scale, h = static_cast<double>(lines.size()) * TextHeight(measure) * scale;
  const double gap = 4 * ui::kTwipsPerPixel * scale;
  const std::int16_t segments = static_cast<std::int16_t>(p->NumVerticies() - 1);
  std::vector<std::int16_t> order;
  // Segments are taken outwards from the middle one, the later side first: 5 segments give the
  // order 3, 4, 2, 5, 1, and 4 segments give 2, 3, 1, 4.
  const std::int16_t middle = static_cast<std::int16_t>((segments + 1) / 2);
  order.push_back(middle);
  for (std::int16_t d = 1; d < segments; ++d) {
    if (middle + d <= segments) order.push_back(static_cast<std::int16_t>(middle + d));
    if (middle - d >= 1) order.push_back(static_cast<std::int16_t>(middle - d));
  }
  const double cx = p->XCenter(), cy = p->YCenter();
  // The position along the segment is the outer loop, so the midpoints of all segments come before
  // any quarter point.
  for (const double t : {0.5, 0.25, 0.75})
    for (const std::int16_t s : order) {
      const double x = p->Xwksp(s) + t * (p->Xwksp(static_cast<std::int16_t>(s + 1)) - p->Xwksp(s));
      const double y = p->Ywksp(s) + t * (p->Ywksp(static_cast<std::int16_t>(s + 1)) - p->Ywksp(s));
      // Each point gives its four sides and then its four corners before the next point is tried.
      // With 3 points on each segment, a pipe of 2 segments has 48 places besides the default.
      const ui::Point around[] = {{x - w / 2, y - gap - h}, {x - w / 2, y + gap},     {x + gap, y - h / 2},
                                  {x - gap - w, y - h / 2}, {x + gap, y - gap - h},   {x - gap - w, y - gap - h},
                                  {x + gap, y + gap},       {x - gap - w, y + gap}};
      for (const ui::Point& at : around) places.push_back({at.x - cx, at.y - cy});
    }
  return places;
}

// Numbers the shown objects in VRIndex: -1 is not shown, 0 is shown but beyond MaxVRImages, and 1
// upwards is numbered. The return value counts objects with a positive ShowOnVR, so it can exceed
// NumObjectTexts. With a limit of 100, 70 pipes and 50 junctions, the last 20 junctions get 0 and
// 120 is returned.
std::int32_t LoadVRObjectTexts() {
  VisualReportPrefsData& r = VisualReportPrefs;
  std::int32_t made = 0, shown = 0;
  const auto number = [&](std::int16_t& vrIndex, std::int16_t showOnVR, std::int16_t signedIndex) {
    // Counted before the bit test, so an object whose flags are positive but hold none of the
    // display bits still adds to the returned count while getting -1.
    if (showOnVR > 0) ++shown;
    if (!IsShownOnVisualReport(signedIndex)) {
      vrIndex = -1;
      return;
    }
    if (made < r.MaxVRImages) vrIndex = static_cast<std::int16_t>(++made);
    else vrIndex = 0;
  };
  // Pipes are numbered before junctions, so when the limit is reached it is the junctions that go
  // without first.
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (CPipe* p = PipeOf(i)) number(p->VRIndex, p->ShowOnVR, static_cast<std::int16_t>(-i));
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (CJctCommon* j = JctOf(i)) number(j->VRIndex, j->ShowOnVR, i);
  r.NumObjectTexts = static_cast<std::int16_t>(made);
  return shown;
}

// After this, the next BuildPipeVRText or BuildJctVRText call gives each shown block its default
// place again.
void ResetVRTextLocations() {
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (CPipe* p = PipeOf(i)) p->VRLabelX = p->VRLabelY = kNotPlaced;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (CJctCommon* j = JctOf(i)) j->VRLabelX = j->VRLabelY = kNotPlaced;
  // The title and the legend are marked with -1 rather than with kNotPlaced.
  VisualReportPrefs.TitleX = VisualReportPrefs.TitleY = VisualReportPrefs.LegendX = VisualReportPrefs.LegendY = -1.0f;
}

}  // namespace GRAPHICS
