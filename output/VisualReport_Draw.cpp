// Drawing the visual report: pipes in their colours or by the colour map, junction icons, the
// closed styles, the text blocks, the title, the legend and the report's annotations.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/VisualReportSettings.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "output/OUTPUT.h"
#include "output/VisualReport.h"
#include "output/values/SOLVMOD_Output.h"
#include "platform/ui/SegmentClip.h"
#include "platform/ui/Values.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace GRAPHICS {

namespace {

// Keeps the low 24 bits, where Windows holds blue, green and red, and drops the flag byte above
// them; -1 becomes 0xFFFFFF, white.
ui::Color ColorOf(std::int32_t windowsColor) { return static_cast<ui::Color>(windowsColor) & 0xFFFFFFu; }
bool ClosedStatus(std::int16_t status) { return status == 1 || status == 3 || status == 4; }
// The pipe's line is shown on the report (its display switch of the line, 16).
bool PipeLineShownOnVR(const CPipe& p) { return p.ShowOnVR > 0 && (p.ShowOnVR & 16) != 0; }

// Index of the current mode in the settings kept per mode: 1 for output, 0 for input and for any
// other stored value.
std::size_t ModeAt() { return VisualReportPrefs.DisplayMode == 1 ? 1 : 0; }

// Number of usable colour bands. Bands count from 1, so arrays of 4 entries hold 3 bands, and a
// stored count of 5 is cut to 3. The shortest of the three arrays decides, so a loop from 1 to
// this count can index all of them; empty arrays give 0.
std::int32_t BandCount() {
  const VisualReportPrefsData& r = VisualReportPrefs;
  const std::size_t m = ModeAt();
  const std::int32_t rows = static_cast<std::int32_t>(std::min({r.ColorMapValue[m].size(), r.ColorMapOperation[m].size(),
                                                                 r.ColorMapColor[m].size()})) - 1;
  return std::clamp<std::int32_t>(r.NumColorMaps[m], 0, std::max(0, rows));
}

// ColorMapOptions is a set of bits: 1 colours the pipe lines, 2 their labels, 4 lists the bands in
// the legend, and 8 keeps the map's colours off printed pictures. The bits are tested separately,
// so the legend can list bands that colour no pipe.
bool LegendShowsBands() { return BandCount() > 0 && (VisualReportPrefs.ColorMapOptions & 4) != 0; }

std::string PlainNumber(float v) {
  std::string text = CommonNumbers::FileNumberText(v);
  return text;
}

// The units of a legend line, "" when they are not specified.
std::string LegendUnits(bool pipes, std::int16_t id, std::int32_t position) {
  const VisualReportPrefsData& r = VisualReportPrefs;
  const auto& catalogue = pipes ? COMPDATA::PipeOutputParams : COMPDATA::JctOutputParams;
  // Parameter ids count from 1. An id outside the catalogue gives an empty text, which makes
  // UnitLines leave the line out.
  if (id < 1 || static_cast<std::size_t>(id) >= catalogue.size()) return {};
  const COutputParam& p = catalogue[static_cast<std::size_t>(id)];
  std::string u;
  if (ModeAt() == 1) {
    if (!p.UsesUnits) return {};
    // With the filter at 1 the output control decides the units; otherwise they come from the
    // report's own list, where position must be the parameter's place in the matching id list.
    if (r.ParamFilter[1] == 1) {
      u = OUTPUT::GetOutputParamUnits(pipes ? 2 : 1, id);
    } else {
      const auto& list = pipes ? r.PipeParamUnits[1] : r.JctParamUnits[1];
      if (position >= 1 && static_cast<std::size_t>(position) < list.size()) u = list[static_cast<std::size_t>(position)];
    }
    // Neither source had units, so the preferred unit of the parameter's type stands in, if that
    // type has an entry.
    if (!CommonStrings::IsTextSpecified(u) && p.UnitType >= 0 &&
        static_cast<std::size_t>(p.UnitType) < COMPDATA::InputPrefs.PreferredUnits.size())
      u = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(p.UnitType)];
  } else {
    u = pipes ? GetPipeVRInputUnits(0, id) : GetOutputParamUnitsText(id);
  }
  return CommonStrings::IsTextSpecified(u) ? u : std::string();
}

void UnitLines(std::vector<LegendLine>& out, bool pipes) {
  const VisualReportPrefsData& r = VisualReportPrefs;
  const std::size_t m = ModeAt();
  const auto& ids = pipes ? r.PipeParams[m] : r.JctParams[m];
  const auto& catalogue = pipes ? COMPDATA::PipeOutputParams : COMPDATA::JctOutputParams;
  const std::int32_t n = std::clamp<std::int32_t>(pipes ? r.NumPipeParams[m] : r.NumJctParams[m], 0,
                                                  static_cast<std::int32_t>(ids.size()) - 1);
  // Lines are gathered apart from the result so that a group without any units adds no heading
  // either.
  std::vector<LegendLine> lines;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int16_t id = ids[static_cast<std::size_t>(i)];
    const std::string u = LegendUnits(pipes, id, i);
    // An empty text also covers ids outside the catalogue, so this test must stay ahead of the
    // lookup on the next line.
    if (u.empty()) continue;
    lines.push_back({catalogue[static_cast<std::size_t>(id)].VRText + " " + u, 0, 0});
  }
  if (lines.empty()) return;
  // The headings are the output language's texts in capitals.
  out.push_back({CommonStrings::ToUpper(COMMON::OutputLanguageText(pipes ? "Pipe Units" : "Junction Units")), 1, 0});
  out.insert(out.end(), lines.begin(), lines.end());
}

}  // namespace

std::string ColorMapOperatorText(std::int16_t operation) {
  static const char* const kTexts[] = {"<", "<=", "=", ">=", ">"};
  return operation >= 0 && operation <= 4 ? kTexts[operation] : "";
}

// Bands are tried in their stored order, so overlapping bands depend on it: with "< 5" before "<
// 10", a value of 3 takes the first colour, 7 the second, and 12 the workspace pipe colour. In the
// reverse order 3 would take the colour of "< 10".
std::int32_t GetPipeColorMapColor(std::int16_t pipeIndex, std::int32_t step) {
  const VisualReportPrefsData& r = VisualReportPrefs;
  const std::int32_t bands = BandCount();
  const std::size_t m = ModeAt();
  if (bands <= 0 || pipeIndex < 1 || pipeIndex > GLOBAL::NumPipes) return COMPDATA::WorkspacePrefs.PipeColor;
  // The getter works on an array indexed by pipe. Filling it with "not applicable" makes a slot it
  // leaves alone fall back to the workspace colour below.
  std::vector<double> values(static_cast<std::size_t>(GLOBAL::NumPipes) + 1, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  SOLVMOD::GetPipeOutputValues(values, r.ColorMapParam[m], r.ColorMapUnits[m], pipeIndex, m == 0, true, step, false,
                               SOLVMOD::kRequesterVisualReport);
  double v = values[static_cast<std::size_t>(pipeIndex)];
  // Special values lie at or below this mark and must be caught before the absolute value is
  // taken: -0.15e30 would turn into 0.15e30 and match any ">" band.
  if (v <= COMMON::GetSpecialValue(COMMON::kSpecialMissing, true)) return COMPDATA::WorkspacePrefs.PipeColor;
  if (r.ColorMapAbsolute[m] != 0) v = std::fabs(v);
  for (std::int32_t b = 1; b <= bands; ++b) {
    const double limit = r.ColorMapValue[m][static_cast<std::size_t>(b)];
    bool holds = false;
    switch (r.ColorMapOperation[m][static_cast<std::size_t>(b)]) {
      case 0: holds = v < limit; break;
      case 1: holds = v <= limit; break;
      case 2: holds = v == limit; break;
      case 3: holds = v >= limit; break;
      case 4: holds = v > limit; break;
      // An unknown operation matches nothing, and the search goes on with the next band.
      default: break;
    }
    if (holds) return r.ColorMapColor[m][static_cast<std::size_t>(b)];
  }
  return COMPDATA::WorkspacePrefs.PipeColor;
}

// The lines stand on the picture in the order they are added here. When nothing is switched on or
// available the result is empty, and DrawVisualReportPicture then draws no title and reports no
// title piece to drag.
std::vector<std::string> VisualReportTitleLines(const std::string& timeText) {
  const VisualReportPrefsData& r = VisualReportPrefs;
  std::vector<std::string> lines;
  if (r.ShowTitle != 0 && !COMPDATA::OutputControl.AnalysisTitle.empty()) lines.push_back(COMPDATA::OutputControl.AnalysisTitle);
  if (r.ShowFileName != 0 && !GLOBAL::ModelFilePath.empty()) lines.push_back(GLOBAL::ModelFilePath);
  if (r.ShowScenarioName != 0 && COMPDATA::ScenarioManager) lines.push_back(COMPDATA::ScenarioManager->CurrentPathName());
  if (ShowsVRTimeInTitle() && !timeText.empty()) lines.push_back(timeText);
  return lines;
}

std::vector<LegendLine> VisualReportLegendLines() {
  const VisualReportPrefsData& r = VisualReportPrefs;
  std::vector<LegendLine> out;
  if (r.ShowLegendUnits != 0) {
    UnitLines(out, true);
    UnitLines(out, false);
  }
  // The bands come from the same arrays and the same BandCount that GetPipeColorMapColor uses, so
  // the legend lists them in the order in which they are tried.
  if (LegendShowsBands()) {
    const std::size_t m = ModeAt();
    out.push_back({CommonStrings::ToUpper(COMMON::OutputLanguageText("Colors")), 1, 0});
    const std::int16_t id = r.ColorMapParam[m];
    if (id >= 1 && static_cast<std::size_t>(id) < COMPDATA::PipeOutputParams.size())
      out.push_back({COMPDATA::PipeOutputParams[static_cast<std::size_t>(id)].OutputCtrlName, 2, 0});
    if (CommonStrings::IsTextSpecified(r.ColorMapUnits[m])) out.push_back({"(" + r.ColorMapUnits[m] + ")", 2, 0});
    for (std::int32_t b = 1; b <= BandCount(); ++b) {
      const auto at = static_cast<std::size_t>(b);
      out.push_back({ColorMapOperatorText(r.ColorMapOperation[m][at]) + " " + PlainNumber(r.ColorMapValue[m][at]), 3,
                     r.ColorMapColor[m][at]});
    }
  }
  return out;
}

// Every pipe point and junction icon counts, whether or not the report shows it. The maxima start
// at 0, so an empty model gives 0 for both, and points at negative coordinates do not lower them.
void VisualReportExtent(float& maxRight, float& maxBottom) {
  maxRight = maxBottom = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* p = WORKMOD::PipeAt(i);
    if (!p) continue;
    for (std::int16_t v = 1; v <= p->NumVerticies(); ++v) {
      maxRight = std::max(maxRight, p->Xwksp(v));
      maxBottom = std::max(maxBottom, p->Ywksp(v));
    }
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = WORKMOD::JctAt(i);
    if (!j) continue;
    maxRight = std::max(maxRight, j->ImageLeft() + j->JctIconSize());
    maxBottom = std::max(maxBottom, j->ImageTop() + j->JctIconSize());
  }
}

namespace {

// The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and one
// starting at 10 are clear of each other.
bool Overlap(double l1, double t1, double w1, double h1, double l2, double t2, double w2, double h2) {
  return l1 < l2 + w2 && l2 < l1 + w1 && t1 < t2 + h2 && t2 < t1 + h1;
}

// Whether the segment from (x1, y1) to (x2, y2) runs through the box.
bool SegmentCrossesBox(double x1, double y1, double x2, double y2, double left, double top, double width, double height) {
  ui::Point a{x1, y1}, b{x2, y2};
  return ui::ClipSegment(ui::Rect{left, top, width, height}, a, b);
}

// What a new text block should keep clear of: pipe segments, junction icons and the blocks
// placed so far, kept in square cells so that a block is tried only against its neighbours.
class ReportObstacles {
 public:
  explicit ReportObstacles(double cell) : cell_(cell) {}
  void AddSegment(double x1, double y1, double x2, double y2, double halfWidth) {
    Add({x1, y1, x2, y2, halfWidth, true});
  }
  void AddBox(double left, double top, double width, double height) { Add({left, top, width, height, 0, false}); }
  // How many obstacles the box crosses.
  int Crossings(double left, double top, double width, double height) {
    // A new stamp for each query makes all earlier marks stale without clearing them. An obstacle
    // lying in three of the visited cells is then counted once. Obstacles start with mark 0 and
    // the first query uses 1, so none is taken as seen too early.
    ++stamp_;
    int n = 0;
    ForCells(left, top, left + width, top + height, [&](std::vector<std::size_t>& cell) {
      for (const std::size_t i : cell) {
        if (seen_[i] == stamp_) continue;
        seen_[i] = stamp_;
        const Item& o = items_[i];
        // A segment's thickness is allowed for by growing the box by the half width on every side,
        // which leaves the segment itself a plain line to clip.
        if (o.segment ? SegmentCrossesBox(o.a, o.b, o.c, o.d, left - o.half, top - o.half, width + 2 * o.half,
                                          height + 2 * o.half)
                      : Overlap(left, top, width, height, o.a, o.b, o.c, o.d))
          ++n;
      }
    });
    return n;
  }

 private:
  struct Item {
    // For a segment, (a, b) and (c, d) are its two ends and half is half its thickness. For a box,
    // (a, b) is the top left corner, c the width, d the height, and half is 0.
    double a, b, c, d, half;
    bool segment;
  };
  void Add(const Item& item) {
    // items_ and seen_ grow together and share one index. The cells store that index and not an
    // address, because the vector may move its items when it grows.
    items_.push_back(item);
    seen_.push_back(0);
    const std::size_t index = items_.size() - 1;
    // A segment is entered in every cell of the rectangle around it, so a diagonal one also sits
    // in cells it does not touch. That costs some extra tests but no wrong counts, since Crossings
    // checks the real line.
    if (item.segment)
      ForCells(std::min(item.a, item.c) - item.half, std::min(item.b, item.d) - item.half, std::max(item.a, item.c) + item.half,
               std::max(item.b, item.d) + item.half, [&](std::vector<std::size_t>& cell) { cell.push_back(index); });
    else
      ForCells(item.a, item.b, item.a + item.c, item.b + item.d, [&](std::vector<std::size_t>& cell) { cell.push_back(index); });
  }
  template <class F>
  void ForCells(double x1, double y1, double x2, double y2, F&& f) {
    // Drawings reach a few hundred thousand units at most; the clamp keeps a stray coordinate
    // from asking for billions of cells.
    const auto index = [&](double v) { return static_cast<long long>(std::floor(std::clamp(v, -1e7, 1e7) / cell_)); };
    // Rounding down keeps negative coordinates in cells of their own: with a cell of 100, -50
    // falls in cell -1 and 50 in cell 0. Both end cells are visited, so a box from 90 to 210
    // covers cells 0, 1 and 2. Visiting a cell creates it, empty, when it is not there yet.
    const long long cx1 = index(x1), cx2 = index(x2), cy1 = index(y1), cy2 = index(y2);
    for (long long cx = cx1; cx <= cx2; ++cx)
      for (long long cy = cy1; cy <= cy2; ++cy) f(cells_[{cx, cy}]);
  }
  // Side of a cell in canvas units. Coordinates are divided by it, so it must be above 0;
  // PlaceNewTextBlocks passes at least 1.
  double cell_;
  std::vector<Item> items_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
  std::map<std::pair<long long, long long>, std::vector<std::size_t>> cells_;
};

// The width is that of the longest line and the height the sum of all lines, in the font the
// canvas has at the moment, so the text font must be set beforehand. No lines give 0 by 0.
void MeasureBlock(const ui::Canvas& c, const std::vector<std::string>& lines, double& width, double& height) {
  width = height = 0;
  for (const std::string& line : lines) {
    width = std::max(width, c.textWidth(line));
    height += c.textHeight(line);
  }
}

// Gives every text block that has no place yet the first of its allowed places that crosses no
// pipe, junction icon or other text block; where every place crosses something, the one that
// crosses least. Blocks that have a place (dragged, or placed before) keep it and are kept clear of.
template <class PipeDrawn, class PipeText, class JctText>
void PlaceNewTextBlocks(ui::Canvas& c, const VisualReportView& view, int pipeWidth, PipeDrawn pipeDrawn, PipeText pipeText,
                        JctText jctText) {
  // Both lists hold junction indexes as they are and pipe indexes negated, so one number names
  // either kind. Pipes are entered first and therefore get their places before the junctions.
  std::vector<std::int16_t> objects, unplaced;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (const CPipe* p = WORKMOD::PipeAt(i); p && pipeText(*p)) {
      objects.push_back(static_cast<std::int16_t>(-i));
      // An offset this low marks a block without a place. The mark has to be read now, because
      // building the block's text further down already gives it a first place.
      if (p->VRLabelX <= -999990.0f) unplaced.push_back(static_cast<std::int16_t>(-i));
    }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* j = WORKMOD::JctAt(i); j && jctText(*j)) {
      objects.push_back(i);
      if (j->VRLabelX <= -999990.0f) unplaced.push_back(i);
    }
  // Once all blocks have places, a redraw stops here and builds no obstacles.
  if (unplaced.empty()) return;
  // One pixel in canvas units. Subtracting two converted points cancels the canvas origin, and the
  // absolute value covers an axis that runs backwards.
  const double pixel = std::fabs(c.fromTwips(ui::kTwipsPerPixel, 0).x - c.fromTwips(0, 0).x);
  // Cells are sixteen text lines wide. The least size of 1 keeps ForCells from dividing by 0 when
  // the text height comes out as 0.
  ReportObstacles obstacles(std::max(1.0, 16 * c.textHeight("A")));
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* p = WORKMOD::PipeAt(i);
    if (!p || !pipeDrawn(*p)) continue;
    // Each point is joined to the next, so the last one starts no segment. The clearance is half
    // the line plus one pixel: a pipe 4 pixels wide is kept 3 pixels clear on either side.
    for (std::int16_t v = 1; v < p->NumVerticies(); ++v)
      obstacles.AddSegment(p->Xwksp(v), p->Ywksp(v), p->Xwksp(static_cast<std::int16_t>(v + 1)),
                           p->Ywksp(static_cast<std::int16_t>(v + 1)), pixel * (pipeWidth / 2.0 + 1));
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = WORKMOD::JctAt(i);
    // The same test decides in DrawVisualReportPicture which icons are drawn. The two must agree,
    // or blocks would dodge icons that are not there or cover ones that are.
    if (!j || j->ShowOnVR <= 0 || (j->ShowOnVR & 16) == 0 || (view.selectedOnly && !j->Selected)) continue;
    obstacles.AddBox(j->ImageLeft(), j->ImageTop(), j->JctIconSize(), j->JctIconSize());
  }
  const auto linesOf = [&](std::int16_t object) {
    return object < 0 ? BuildPipeVRText(static_cast<std::int16_t>(-object), view.step, &c) : BuildJctVRText(object, view.step, &c);
  };
  // The pointers lead into the live pipe or junction, so writing through them stores the block's
  // place in the model. Only indexes whose object was found above may be passed, as nothing is
  // checked for null here.
  const auto offsetsOf = [](std::int16_t object) -> std::pair<float*, float*> {
    if (object < 0) {
      CPipe* p = WORKMOD::PipeAt(static_cast<std::int16_t>(-object));
      return {&p->VRLabelX, &p->VRLabelY};
    }
    CJctCommon* j = WORKMOD::JctAt(object);
    return {&j->VRLabelX, &j->VRLabelY};
  };
  // Offsets are kept relative to the pipe's centre or to the top left corner of the junction's
  // icon. Adding this point turns them into a position on the canvas.
  const auto anchorOf = [](std::int16_t object) -> ui::Point {
    if (object < 0) {
      const CPipe* p = WORKMOD::PipeAt(static_cast<std::int16_t>(-object));
      return {p->XCenter(), p->YCenter()};
    }
    const CJctCommon* j = WORKMOD::JctAt(object);
    return {j->ImageLeft(), j->ImageTop()};
  };
  double width = 0, height = 0;
  // All blocks with a place are entered before any new one is tried; otherwise an early newcomer
  // could land on a block that has not been entered yet.
  for (const std::int16_t object : objects) {
    if (std::find(unplaced.begin(), unplaced.end(), object) != unplaced.end()) continue;
    MeasureBlock(c, linesOf(object), width, height);
    const ui::Point at = anchorOf(object);
    const auto [dx, dy] = offsetsOf(object);
    if (width > 0) obstacles.AddBox(at.x + *dx, at.y + *dy, width, height);
  }
  for (const std::int16_t object : unplaced) {
    const std::vector<std::string> lines = linesOf(object);  // places the block by the label rules
    if (lines.empty()) continue;
    MeasureBlock(c, lines, width, height);
    const ui::Point at = anchorOf(object);
    const std::vector<ui::Point> places = VRTextBlockPlaces(object, lines, &c);
    std::size_t best = 0;
    // -1 means that no place has been tried. Reaching 0 ends the search, since no later place
    // could do better.
    int fewest = -1;
    for (std::size_t k = 0; k < places.size() && fewest != 0; ++k) {
      const double left = at.x + places[k].x, top = at.y + places[k].y;
      // The first place is tried even when it lies off the picture, so there is always a result
      // when the list is not empty.
      if (k > 0 && (left < 0 || top < 0)) continue;  // off the picture's top or left
      const int n = obstacles.Crossings(left, top, width, height);
      // Only a strictly lower count replaces the best, so the earlier place wins a tie: counts of
      // 2, 1 and 1 choose the second place.
      if (fewest < 0 || n < fewest) fewest = n, best = k;
    }
    // Without any candidate the block keeps the place it got while its text was built.
    if (best < places.size()) {
      const auto [x, y] = offsetsOf(object);
      *x = static_cast<float>(places[best].x);
      *y = static_cast<float>(places[best].y);
      // The block becomes an obstacle for those still to come, so the outcome depends on the order
      // of the list.
      obstacles.AddBox(at.x + *x, at.y + *y, width, height);
    }
  }
}

}  // namespace

// The order of drawing is the order of stacking: background and grid, pipes, icons, text blocks,
// title, legend, then annotations. Later parts cover earlier ones. Drawing is not read-only:
// PlaceNewTextBlocks stores the offsets it finds in the pipes and junctions, so later drawings and
// printouts use the same places.
std::vector<VisualReportPiece> DrawVisualReportPicture(ui::Canvas& c, const VisualReportView& view) {
  std::vector<VisualReportPiece> pieces;
  const VisualReportPrefsData& r = VisualReportPrefs;
  const WorkspacePrefsData& ws = COMPDATA::WorkspacePrefs;
  const float zoom = view.zoom > 0 ? view.zoom : 1.0f;
  // On output of an analysis of type 0, pipes keep their ordinary line even when their ModelStatus
  // says closed.
  const bool extendedOutput = r.DisplayMode != 0 && CMainWindow::Current() && CMainWindow::Current()->AnalysisType() == 0;
  c.drawMode = ui::DrawCopyPen;
  if (r.ShowBackground != 0 && (!view.printing || view.printBackground)) WORKMOD::DrawBackgroundPicture(c);
  if (r.ShowGrid != 0 && (!view.printing || view.printGrid)) WORKMOD::DrawGrid(c);

  // Pipes.
  // The whole part of the preferred thickness at this zoom: at 0 or less every pipe is a hairline.
  const int thickness = static_cast<int>(static_cast<float>(ws.PipeThickness) * zoom);
  const bool thick = thickness > 0;
  const bool mapColours = !view.printing || (r.ColorMapOptions & 8) == 0;
  // PlaceNewTextBlocks receives this same test, so text blocks avoid exactly the pipes that are
  // drawn. A pipe with fewer than two points has no segment and is left out.
  const auto pipeDrawn = [&](const CPipe& p) {
    return p.NumVerticies() >= 2 && (PipeLineShownOnVR(p) || (view.printing && view.printHidden)) &&
           (!view.selectedOnly || p.Selected);
  };
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* p = WORKMOD::PipeAt(i);
    if (!p || !pipeDrawn(*p)) continue;
    // The colour map comes first, then the pipe's own colour; a negative PipeColor means that it
    // has none and takes the workspace's.
    std::int32_t colour = mapColours && (r.ColorMapOptions & 1) != 0 ? GetPipeColorMapColor(i, view.step)
                          : p->PipeColor >= 0                         ? p->PipeColor
                                                                      : ws.PipeColor;
    // A pipe already in the selection colour is switched to the ordinary pipe colour, so the
    // highlighted pipe still changes. An activeObject of 0 matches nothing, as i starts at 1.
    if (view.activeObject == -i && !view.printing) colour = colour == ws.SelectColor ? ws.PipeColor : ws.SelectColor;
    // Each pipe at its own drawing thickness, as on the Workspace.
    const int lineWidth = view.printing && view.pipeZoom > 0 ? PIPEMod::GetPipeDrawThickness(i, view.pipeZoom)
                          : thick                         ? std::max<int>(1, PIPEMod::GetPipeDrawThickness(i, zoom))
                                                          : 1;
    const bool closed = r.UseClosedStyle != 0 && ClosedStatus(p->ModelStatus) && !extendedOutput;
    if (closed) {
      c.drawStyle = ws.ClosedPipeStyle;
      // A closed style other than 0 is drawn one wide whatever the pipe's thickness, since classic
      // Windows pens show broken lines only at that width. Style 0 keeps the full width.
      c.drawWidth = ws.ClosedPipeStyle != 0 ? 1 : lineWidth;
    } else {
      c.drawStyle = ui::StyleSolid;
      c.drawWidth = lineWidth;
    }
    for (std::int16_t v = 1; v < p->NumVerticies(); ++v) {
      const float x1 = p->Xwksp(v), y1 = p->Ywksp(v);
      const float x2 = p->Xwksp(static_cast<std::int16_t>(v + 1)), y2 = p->Ywksp(static_cast<std::int16_t>(v + 1));
      c.line(x1, y1, x2, y2, ColorOf(colour));
      if (ws.PipeArrow > 0) {
        // The arrow needs a thin solid pen. Width and style are put back afterwards, or the
        // remaining segments of a thick or broken pipe would be drawn thin and solid.
        const int keepWidth = c.drawWidth, keepStyle = c.drawStyle;
        c.drawWidth = 1;
        c.drawStyle = ui::StyleSolid;
        c.foreColor = ColorOf(colour);
        // On paper every pipe's arrow has the same length: the page's scale alone sizes it.
        WORKMOD::ComputeArrowGeometry(c, x1, y1, x2, y2, 1, 0,
                                      view.printing ? 1.0f : static_cast<float>(lineWidth) / 4.0f, zoom);
        c.drawWidth = keepWidth;
        c.drawStyle = keepStyle;
      }
    }
  }
  // The last pipe's width and style are still set on the canvas and would carry over to the
  // junction outlines.
  c.drawStyle = ui::StyleSolid;
  c.drawWidth = 1;

  // Junction icons and their outlines.
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = WORKMOD::JctAt(i);
    if (!j || j->ShowOnVR <= 0 || (j->ShowOnVR & 16) == 0 || (view.selectedOnly && !j->Selected)) continue;
    const float size = j->JctIconSize();
    // On paper a white square goes under the icon first, so that pipe lines running beneath it do
    // not show through.
    if (view.printing) c.box(j->ImageLeft(), j->ImageTop(), j->ImageLeft() + size, j->ImageTop() + size, ui::kWhite, true);
    c.paintPicture(WORKMOD::JctIconPictureOf(*j, view.printing && view.blackAndWhiteIcons), j->ImageLeft(), j->ImageTop(),
                   size, size);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The highlight wins over the closed outline: a closed junction that is active on screen shows
    // only the selection box.
    if (view.activeObject == i && !view.printing) {
      WORKMOD::GetJctIconRect(*j, 2, 1, size, x1, y1, x2, y2);
      c.drawWidth = 2;
      c.box(x1, y1, x2, y2, ColorOf(ws.SelectColor), false);
    } else if (r.UseClosedStyle != 0 && ClosedStatus(j->ModelStatus) && (!view.printing || ws.ShowClosedJctBorder != 0)) {
      // Unlike a closed pipe, a closed junction keeps its outline on the results of a time
      // simulation. On paper the border is drawn in the pipe colour, where the workspace
      // settings show the border at all.
      WORKMOD::GetJctIconRect(*j, 1, 1, size, x1, y1, x2, y2);
      c.drawWidth = 1;
      c.drawStyle = ws.ClosedPipeStyle;
      c.box(x1, y1, x2, y2, ColorOf(view.printing ? ws.PipeColor : ws.ClosedJctColor), false);
    }
    c.drawWidth = 1;
    c.drawStyle = ui::StyleSolid;
  }

  // Text blocks: pipes, then junctions.
  c.font = ui::Font{r.TextFontName.empty() ? ws.LabelFontName : r.TextFontName, r.TextFontSize * zoom, r.TextFontBold != 0,
                    r.TextFontItalic != 0};
  // Each print moves currentY down a line, so only currentX is set again for every line, and the
  // block's height is the distance travelled. A block without lines leaves no piece to drag.
  const auto printBlock = [&](const std::vector<std::string>& lines, float x, float y, std::int32_t colour, std::int16_t object) {
    if (lines.empty()) return;
    c.foreColor = ColorOf(colour);
    c.currentY = y;
    double width = 0;
    for (const std::string& line : lines) {
      width = std::max(width, c.textWidth(line));
      c.currentX = x;
      c.print(line);
    }
    pieces.push_back({4, object, x, y, width, c.currentY - y});
  };
  // On screen a pipe whose line is hidden still shows its text; on paper the text goes with the
  // line unless printHidden is set.
  const auto pipeText = [&](const CPipe& p) {
    return p.VRIndex >= 1 && (!view.printing || view.printHidden || PipeLineShownOnVR(p)) && (!view.selectedOnly || p.Selected);
  };
  const auto jctText = [&](const CJctCommon& j) { return j.VRIndex >= 1 && (!view.selectedOnly || j.Selected); };
  // Must run before the printing loops, because the absolute label positions they read depend on
  // the offsets stored here.
  PlaceNewTextBlocks(c, view, std::max(1, thickness), pipeDrawn, pipeText, jctText);
  const bool colourLabels = mapColours && (r.ColorMapOptions & 2) != 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    CPipe* p = WORKMOD::PipeAt(i);
    if (!p || !pipeText(*p)) continue;
    // The text is built before the label position is read, as building it can give the block its
    // first place.
    const std::vector<std::string> lines = BuildPipeVRText(i, view.step, &c);
    printBlock(lines, p->AbsoluteLabelX_VR(), p->AbsoluteLabelY_VR(),
               colourLabels ? GetPipeColorMapColor(i, view.step) : ws.LabelColor, static_cast<std::int16_t>(-i));
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    CJctCommon* j = WORKMOD::JctAt(i);
    if (!j || !jctText(*j)) continue;
    const std::vector<std::string> lines = BuildJctVRText(i, view.step, &c);
    printBlock(lines, j->AbsoluteLabelX_VR(), j->AbsoluteLabelY_VR(), ws.JctLabelColor, i);
  }

  // Title.
  const std::vector<std::string> title = VisualReportTitleLines(view.timeText);
  if (!title.empty()) {
    c.font = ui::Font{r.TitleFontName.empty() ? ws.LabelFontName : r.TitleFontName, r.TitleFontSize, r.TitleFontBold != 0,
                      r.TitleFontItalic != 0};
    // Without a place of its own the title stands at the picture's corner.
    const bool stored = r.TitleX >= 0 && r.TitleY >= 0;
    const double x = stored ? r.TitleX : c.scaleLeft();
    const double y = stored ? r.TitleY : c.scaleTop();
    c.foreColor = ColorOf(GetJctLabelColor());
    c.currentY = y;
    double width = 0;
    for (const std::string& line : title) {
      width = std::max(width, c.textWidth(line));
      c.currentX = x;
      c.print(line);
    }
    pieces.push_back({1, 0, x, y, width, c.currentY - y});
  }

  // Legend: measured first, then drawn with a frame.
  const std::vector<LegendLine> legend = VisualReportLegendLines();
  if (!legend.empty()) {
    const ui::Font text{r.LegendFontName.empty() ? ws.LabelFontName : r.LegendFontName, r.LegendFontSize * zoom,
                        r.LegendFontBold != 0, r.LegendFontItalic != 0};
    ui::Font heading = text;
    heading.size = text.size * 1.2f;
    heading.bold = true;
    // Margin and swatch in picture units (100 and 250 twips of the legend at zoom 1).
    const double m = 100.0, s = 250.0;
    // The frame is drawn before the texts, so its size has to be known in advance. This loop and
    // the drawing loop below work through the same lines and must be changed together.
    double width = 0, height = 0;
    for (const LegendLine& line : legend) {
      c.font = line.kind == 1 ? heading : text;
      const double tw = c.textWidth(line.text), th = c.textHeight(line.text);
      if (line.kind == 3) {
        // A band line holds margin, swatch, margin, text and margin: a text 1000 wide needs 1000 +
        // 3 * 100 + 250 = 1550.
        width = std::max(width, tw + 3 * m + s);
        height += std::max(th, s + m);
      } else {
        width = std::max(width, tw + 2 * m);
        height += th + (line.kind == 1 ? m : 0);
      }
    }
    // Adds the margin under the last line.
    height += m;
    // Without a place of its own the legend stands at the picture's corner too, as the title does;
    // the user drags either away, and the place is kept.
    const bool stored = r.LegendX >= 0 && r.LegendY >= 0;
    const double left = stored ? r.LegendX : c.scaleLeft();
    const double top = stored ? r.LegendY : c.scaleTop();
    // The white fill comes first; drawn after the frame or the texts it would wipe them out.
    c.box(left, top, left + width, top + height, ui::kWhite, true);
    // On paper the frame takes the junction label colour, as the legend's texts do.
    c.box(left, top, left + width, top + height, view.printing ? ColorOf(GetJctLabelColor()) : ui::kBlack, false);
    double y = top;
    for (const LegendLine& line : legend) {
      c.font = line.kind == 1 ? heading : text;
      c.foreColor = ColorOf(GetJctLabelColor());
      const double tw = c.textWidth(line.text), th = c.textHeight(line.text);
      if (line.kind == 1) y += m;
      if (line.kind == 3) {
        y += m;
        c.box(left + m, y, left + m + s, y + s, ColorOf(line.color), true);
        c.currentX = left + 2 * m + s;
        // The text's lower edge is set level with the swatch's: a text 200 high beside the 250
        // swatch starts 50 below the swatch's top.
        c.currentY = y + s - th;
        c.print(line.text);
        y += std::max(th, s);
      } else {
        // Unit lines start at the left margin, while headings and the map's parameter and units
        // are centred: a text 750 wide in a legend of 1550 starts 400 from the left edge.
        c.currentX = line.kind == 0 ? left + m : left + (width - tw) / 2;
        c.currentY = y;
        c.print(line.text);
        y += th;
      }
    }
    pieces.push_back({3, 0, left, top, width, height});
  }

  // Annotations of the report (its own and the Workspace's shown on it).
  const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  // Annotations count from 1 and are drawn last, over everything else. They add no entry to
  // pieces, so the caller gets only text blocks, title and legend to drag.
  for (int a = 1; a <= COMPDATA::AnnotateMgr.NumAnnotations(); ++a) {
    const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(a);
    // With selectedOnly an empty list means that no annotation is drawn at all.
    if (view.selectedOnly && std::find(view.selectedAnnotations.begin(), view.selectedAnnotations.end(), a) ==
                                 view.selectedAnnotations.end())
      continue;
    if (note && note->IsAnnotationInScenario(2, path))
      DrawAnnotation(c, *note, zoom, true, view.printing ? 0 : 2, view.printing && view.monochrome,
                     view.printing ? view.pipeZoom : 0.0f);
  }
  return pieces;
}

}  // namespace GRAPHICS
