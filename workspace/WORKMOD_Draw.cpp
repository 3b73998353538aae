// Drawing the network on the Workspace: background, grid, pipes with their flow arrows, junction
// icons and squares with their outlines, labels and symbols, and the vertex handles of a single
// selected pipe. Only what lies in the visible part of the picture is drawn.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/VisualReportSettings.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "output/PrinterMod.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Drawing.h"
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_RunDriver.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"
#include "workspace/WorkspaceForm.h"

namespace WORKMOD {

namespace {

constexpr float kPixel = static_cast<float>(ui::kTwipsPerPixel);


ui::Color ColorOf(std::int32_t windowsColor) { return static_cast<ui::Color>(windowsColor) & 0xFFFFFFu; }

bool ClosedStatus(std::int16_t status) { return status == 1 || status == 3 || status == 4; }

// The visible part of the picture in workspace coordinates, widened by a margin so that what
// reaches in from outside (arrows, labels, outlines) is drawn too.
struct View {
  float left, top, right, bottom;
  bool Holds(float l, float t, float r, float b) const { return r >= left && l <= right && b >= top && t <= bottom; }
};

View VisibleArea(const ui::Canvas& c, float margin) {
  const auto l = static_cast<float>(c.scaleLeft()), t = static_cast<float>(c.scaleTop());
  return {l - margin, t - margin, l + static_cast<float>(c.scaleWidth()) + margin, t + static_cast<float>(c.scaleHeight()) + margin};
}

// The pipe's line width in pixels at a zoom: its own thickness, or the preference's, varied by its
// diameter when the preference says so.
int PipeDrawWidth(std::int16_t pipeIndex, float zoom) { return std::max<int>(1, PIPEMod::GetPipeDrawThickness(pipeIndex, zoom)); }


std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

float ZoomOf() {
  const WorkspaceForm* w = WorkspaceForm::Instance();
  return w && w->Zoom > 0 ? w->Zoom : 1.0f;
}

// The pipe whose vertex handles stand on the picture, and whether they take the mouse.
std::int16_t handlePipe = 0;
bool handlesShown = false;

}  // namespace

// ---- helpers ----

std::int32_t GetScenarioWorkspaceColor() {
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (!manager || manager->CurrentNumber() < 1 || manager->CurrentNumber() > manager->NumScenarios()) return w.WorkspaceColor;
  const CScenario* scenario = manager->Scenario(manager->CurrentNumber());
  if (!scenario) return w.WorkspaceColor;
  if (scenario->DisconnectedFlag != 0) return w.WorkspaceOptimizedColor;
  const std::string path = scenario->FullPath();
  const auto generation = std::count(path.begin(), path.end(), '/');
  return generation == 0 ? w.WorkspaceColor : generation == 1 ? w.WorkspaceChildColor : w.WorkspaceGrandChildColor;
}

float GetJctIconSize(std::int16_t jctIndex, std::int16_t window, bool zoomed) {
  const float base = std::round(JunctionModel::Host().ToolboxImageWidth());
  float size = base;
  if (const CJctCommon* j = JctAt(jctIndex)) size = j->JctIconSize();
  else if (jctIndex > 0) size = base * 0.01f * static_cast<float>(COMPDATA::WorkspacePrefs.JunctionSize);
  if (!zoomed) return size;
  if (window == 5) {
    const VisualForm* report = VisualForm::Instance();
    return size * (report ? report->Zoom : 1.0f);
  }
  return size * ZoomOf();
}

void GetJctIconRect(const CJctCommon& jct, float outer, float inner, float size, float& x1, float& y1, float& x2, float& y2) {
  x1 = jct.ImageLeft() - outer * kPixel;
  y1 = jct.ImageTop() - outer * kPixel;
  x2 = jct.ImageLeft() + size + inner * kPixel;
  y2 = jct.ImageTop() + size + inner * kPixel;
}

float HandleHalfSize() { return 2 * kPixel / ZoomOf(); }

void ShowPipeHandles(std::int16_t pipeIndex) {
  const CPipe* p = PipeAt(pipeIndex);
  handlePipe = p ? pipeIndex : 0;
  handlesShown = p != nullptr;
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!p || !w) return;
  ui::Canvas& c = w->PIC_Workspace.canvas;
  const int mode = c.drawMode, style = c.drawStyle, width = c.drawWidth;
  c.drawMode = ui::DrawCopyPen;
  c.drawStyle = ui::StyleSolid;
  c.drawWidth = 1;
  const float h = HandleHalfSize();
  for (std::int16_t v = 1; v <= p->NumVerticies(); ++v)
    c.box(p->Xwksp(v) - h, p->Ywksp(v) - h, p->Xwksp(v) + h, p->Ywksp(v) + h, ui::kBlack, true);
  c.drawMode = mode;
  c.drawStyle = style;
  c.drawWidth = width;
}

void HideHandles(bool moveAway) {
  handlesShown = false;
  if (moveAway) handlePipe = 0;
}

std::int16_t HandlesPipe() { return handlesShown ? handlePipe : 0; }

void GetJctPairBand(std::int16_t a, std::int16_t b, float band[8]) {
  const CJctCommon* ja = JctAt(a);
  const CJctCommon* jb = JctAt(b);
  std::fill(band, band + 8, 0.0f);
  if (!ja || !jb) return;
  const float xa = ja->ImageCenterX(), ya = ja->ImageCenterY(), xb = jb->ImageCenterX(), yb = jb->ImageCenterY();
  const float dx = 2 * kPixel, dy = 2 * kPixel;
  float s1x = 0, s1y = 0, s2x = 0, s2y = 0;
  if (xa == xb) {
    s1x = -dx;
    s2x = dx;
  } else if (ya == yb) {
    s1y = -dy;
    s2y = dy;
  } else if ((xa < xb && ya < yb) || (xa > xb && ya > yb)) {
    s1x = -dx;
    s1y = dy;
    s2x = dx;
    s2y = -dy;
  } else {
    s1x = -dx;
    s1y = -dy;
    s2x = dx;
    s2y = dy;
  }
  const float values[8] = {xa + s1x, ya + s1y, xb + s1x, yb + s1y, xa + s2x, ya + s2y, xb + s2x, yb + s2y};
  std::copy(values, values + 8, band);
}

void DrawGrid(ui::Canvas& canvas) {
  const std::int32_t spacing = GetGridSpacing();
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  if (spacing <= 0 || !w.ShowGrid) return;
  const int style = canvas.drawStyle, width = canvas.drawWidth, mode = canvas.drawMode;
  canvas.drawMode = ui::DrawCopyPen;
  canvas.drawStyle = std::max<int>(0, w.GridLineStyle);
  canvas.drawWidth = 1;
  const double left = canvas.scaleLeft(), top = canvas.scaleTop();
  const double right = left + canvas.scaleWidth(), bottom = top + canvas.scaleHeight();
  const auto s = static_cast<double>(spacing);
  for (double x = s * std::max(1.0, std::ceil(left / s)); x <= right; x += s) canvas.line(x, top, x, bottom, ColorOf(w.WorkspaceGridColor));
  for (double y = s * std::max(1.0, std::ceil(top / s)); y <= bottom; y += s) canvas.line(left, y, right, y, ColorOf(w.WorkspaceGridColor));
  canvas.drawStyle = style;
  canvas.drawWidth = width;
  canvas.drawMode = mode;
}

void ComputeArrowGeometry(ui::Canvas& canvas, float x1, float y1, float x2, float y2, std::int16_t target,
                          std::int16_t style, float scale, float /*zoom*/) {
  const std::int16_t kind = target == -1 ? style : COMPDATA::WorkspacePrefs.PipeArrow;
  if (kind <= 0) return;
  scale = std::max(1.0f, scale);
  double a = 0;
  if (y1 != y2) {
    if (x1 != x2) a = std::atan((y1 - y2) / static_cast<double>(x1 - x2));
    else a = y1 < y2 ? 3.14159265358979 / 2 : -3.14159265358979 / 2;
  }
  double base = 120;
  switch (kind) {
    case 1: base = 90; break;
    case 2: case 4: base = 120; break;
    case 3: case 5: base = 150; break;
    case 6: base = 180; break;
    default: break;
  }
  // Lengths in workspace units: the picture's scale turns them into the pixels of the zoom.
  double length = base * scale;
  if (x1 > x2) length = -length;
  const double width = kind <= 3 ? length : length * 2.0 / 3.0;
  const double h = (x1 + x2) / 2.0, v = (y1 + y2) / 2.0;
  const double c = std::cos(a), s = std::sin(a);
  canvas.polygon({{h + length / 2 * c, v + length / 2 * s},
                  {h - length / 2 * c + width / 2 * s, v - length / 2 * s - width / 2 * c},
                  {h - length / 2 * c - width / 2 * s, v - length / 2 * s + width / 2 * c}},
                 canvas.foreColor);
}

// ---- labels ----

std::int16_t WorkspaceLabelCount = 0;

std::vector<std::string> ObjectLabelLines(std::int16_t signedIndex) {
  std::vector<std::string> lines;
  if (signedIndex < 0) {
    const CPipe* p = PipeAt(-signedIndex);
    if (!p || p->ShowNameNum == 0 || p->ShowOnWorkspace == 0) return lines;
    if (p->IsTextShownOnWksp(1)) lines.push_back(Trimmed(p->LabelText));
    if (p->IsTextShownOnWksp(2)) lines.push_back(Trimmed(p->Name()));
    const bool size = p->IsTextShownOnWksp(4), sched = p->IsTextShownOnWksp(8);
    if (size || sched) lines.push_back(p->GetSizeSchedText(true, size, sched));
  } else {
    const CJctCommon* j = JctAt(signedIndex);
    if (!j || j->ShowNameNum == 0 || j->ShowOnWorkspace == 0) return lines;
    if (j->ShowNameNum == 1 || j->ShowNameNum == 3) lines.push_back(Trimmed(j->LabelText));
    if (j->ShowNameNum == 2 || j->ShowNameNum == 3) {
      lines.push_back(j->FirstNameLine);
      if (!j->SecondNameLine.empty()) lines.push_back(j->SecondNameLine);
    }
  }
  return lines;
}

std::vector<std::string> PrintLabelLines(std::int16_t signedIndex, const PrintPass& pass) {
  std::vector<std::string> lines = ObjectLabelLines(signedIndex);
  if (lines.empty()) return lines;
  if (signedIndex < 0) {
    const std::int16_t index = static_cast<std::int16_t>(-signedIndex);
    const CPipe* p = PipeAt(index);
    if (!p || !p->IsTextShownOnWksp(1)) return lines;
    if (pass.labelIndex) lines[0] += "(" + std::to_string(index) + ")";
    if (pass.labelWSIndex) lines[0] += " WS" + std::to_string(p->WSLabelIndex);
    if (pass.labelLeg) lines[0] += " L" + std::to_string(SOLVMOD::GetPipeLegIndex(index));
    if (pass.labelLegType)
      lines.insert(lines.begin() + 1, SOLVMOD::GetLegTypeName(SOLVMOD::GetPipeLegIndex(index)));
  } else {
    const CJctCommon* j = JctAt(signedIndex);
    if (!j || (j->ShowNameNum != 1 && j->ShowNameNum != 3)) return lines;
    if (pass.labelIndex) lines[0] += "(" + std::to_string(signedIndex) + ")";
    if (pass.labelWSIndex) lines[0] += " WS" + std::to_string(j->WSLabelIndex);
  }
  return lines;
}

void UpdateAllObjectLabels(std::int16_t index, std::int16_t mode) {
  // Label texts and positions are kept by the objects; a label is drawn from them with the
  // picture, so a refresh only rebuilds the texts that the objects hold.
  std::vector<std::int16_t> pipes, jcts;
  if (mode == 1) {
    if (index < 0) pipes.push_back(static_cast<std::int16_t>(-index));
    else if (index > 0) jcts.push_back(index);
  } else if (mode == 0 || mode == 2) {
    if (index < 1) {
      if (mode == 0)
        for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) pipes.push_back(p);
      else
        for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i)
          pipes.push_back(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)]);
    }
    if (index >= 0) {
      if (mode == 0)
        for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) jcts.push_back(j);
      else
        for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i)
          jcts.push_back(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)]);
    }
  } else {
    return;
  }
  // A label never placed (as models made elsewhere may leave it) gets its default place.
  for (std::int16_t p : pipes)
    if (CPipe* pipe = PipeAt(p)) pipe->UpdateLabel(false);
  for (std::int16_t j : jcts)
    if (CJctCommon* jct = JctAt(j)) jct->UpdateJctLabel(jct->LabelX < -999990.0f);
  GLOBAL::LabelsChanged = true;
}

void AddObjectLabel(std::int16_t signedIndex) {
  if (signedIndex < 0) {
    CPipe* p = PipeAt(-signedIndex);
    if (!p) return;
    if (p->ShowNameNum == 0 || p->ShowOnWorkspace == 0) {
      p->WSLabelIndex = 0;
      return;
    }
    if (p->WSLabelIndex == 0) p->WSLabelIndex = ++WorkspaceLabelCount;
  } else {
    CJctCommon* j = JctAt(signedIndex);
    if (!j) return;
    if (j->ShowNameNum == 0 || j->ShowOnWorkspace == 0) {
      j->WSLabelIndex = 0;
      return;
    }
    if (j->WSLabelIndex == 0) j->WSLabelIndex = ++WorkspaceLabelCount;
  }
  UpdateAllObjectLabels(signedIndex, 1);
}

// ---- the redraw ----

namespace {

// The network onto a canvas whose scale the caller has set: the window's picture at its zoom, or
// with a print pass the objects of a printed picture at zoom 1 without the marks of a selection.
void DrawNetwork(ui::Canvas& c, float zoom, const PrintPass* pass) {
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  DrawGrid(c);
  const auto pipeDrawn = [pass](const CPipe& p, std::int16_t i) {
    return pass ? pass->HasPipe(i) : p.ShowOnWorkspace == 5;
  };
  const auto jctDrawn = [pass](const CJctCommon& j, std::int16_t i) { return pass ? pass->HasJct(i) : j.ShowOnWorkspace != 0; };

  const float iconBase = GetJctIconSize(0, 1, false);
  const View view = VisibleArea(c, 2 * iconBase + 2000);

  // Thermal links between heat exchangers.
  if (COMPDATA::SysProps.PropertyVariation >= 2 && COMPDATA::JctTypeCounts[15] >= 2) {
    c.drawWidth = 1;
    c.drawStyle = ui::StyleDash;
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      const CJctCommon* j = JctAt(i);
      if (!j || j->JctType != 15 || !j->SpecificJunctionType()) continue;
      const std::int16_t linked = j->SpecificJunctionType()->LinkThermalToHexNumber();
      if (linked < 1) continue;
      const std::int16_t other = GetJctIndex(linked);
      if (other <= i) continue;
      float band[8];
      GetJctPairBand(i, other, band);
      c.line(band[0], band[1], band[2], band[3], ui::Rgb(255, 0, 0));
      c.line(band[4], band[5], band[6], band[7], ui::Rgb(0, 0, 255));
    }
    c.drawStyle = ui::StyleSolid;
  }

  // Pipes.
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* p = PipeAt(i);
    if (!p || !pipeDrawn(*p, i) || p->NumVerticies() < 2) continue;
    float l = p->Xwksp(1), r = l, t = p->Ywksp(1), b = t;
    for (std::int16_t v = 2; v <= p->NumVerticies(); ++v) {
      l = std::min(l, p->Xwksp(v));
      r = std::max(r, p->Xwksp(v));
      t = std::min(t, p->Ywksp(v));
      b = std::max(b, p->Ywksp(v));
    }
    if (!view.Holds(l, t, r, b)) continue;
    const int width = PipeDrawWidth(i, zoom);
    // A printed pipe is as wide as its own thickness at the print's scale.
    const int lineWidth = pass && pass->pipeZoom > 0 ? PIPEMod::GetPipeDrawThickness(i, pass->pipeZoom) : width;
    if (pass && ClosedStatus(p->ModelStatus) && prefs.UseClosedSymbols != 0) {
      // On paper a closed pipe is a thin line of the closed style.
      c.drawStyle = prefs.ClosedPipeStyle;
      c.drawWidth = 1;
    } else if (!pass && ClosedStatus(p->ModelStatus)) {
      c.drawStyle = prefs.ClosedPipeStyle;
      c.drawWidth = prefs.ClosedPipeStyle != 0 ? 1 : lineWidth;
    } else {
      c.drawStyle = ui::StyleSolid;
      c.drawWidth = lineWidth;
    }
    // While the linked groups are coloured, a pipe's own colour gives way: a pipe in no group
    // takes the preference's colour.
    std::int32_t colour = prefs.PipeColor;
    if (p->Selected && !pass) colour = prefs.SelectColor;
    else if (GLOBAL::ShowLinkedPipeColors == 1) colour = p->WkspLinkPipeColor >= 0 ? p->WkspLinkPipeColor : prefs.PipeColor;
    else if (p->PipeColor >= 0) colour = p->PipeColor;
    c.foreColor = ColorOf(colour);
    for (std::int16_t v = 1; v < p->NumVerticies(); ++v) {
      const float x1 = p->Xwksp(v), y1 = p->Ywksp(v);
      const float x2 = p->Xwksp(static_cast<std::int16_t>(v + 1)), y2 = p->Ywksp(static_cast<std::int16_t>(v + 1));
      c.line(x1, y1, x2, y2, c.foreColor);
      if (prefs.PipeArrow > 0) {
        const int keepWidth = c.drawWidth, keepStyle = c.drawStyle;
        c.drawWidth = 1;
        c.drawStyle = ui::StyleSolid;
        // On paper every pipe's arrow has the same length: the page's scale alone sizes it.
        ComputeArrowGeometry(c, x1, y1, x2, y2, 1, 0, pass ? 1.0f : static_cast<float>(width) / 4.0f, zoom);
        c.drawWidth = keepWidth;
        c.drawStyle = keepStyle;
      }
    }
  }
  c.drawStyle = ui::StyleSolid;
  c.drawWidth = 1;

  // Junction shapes, icons and outlines.
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = JctAt(i);
    if (!j || !jctDrawn(*j, i)) continue;
    const float size = j->JctIconSize();
    if (!view.Holds(j->ImageLeft(), j->ImageTop(), j->ImageLeft() + size, j->ImageTop() + size)) continue;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A hidden junction printed with the hidden objects shows its icon.
    if (j->ShowOnWorkspace == 5 || j->ShowOnWorkspace == 0) {
      // On paper the icon's square is blanked first, so that no pipe end shows through it.
      if (pass) c.box(j->ImageLeft(), j->ImageTop(), j->ImageLeft() + size, j->ImageTop() + size, ui::kWhite, true);
      c.paintPicture(JctIconPictureOf(*j, pass && pass->blackAndWhiteIcons), j->ImageLeft(), j->ImageTop(), size, size);
    } else if (j->ShowOnWorkspace == 8 || j->ShowOnWorkspace == 9) {
      GetJctIconRect(*j, 0, 0, size, x1, y1, x2, y2);
      c.drawWidth = prefs.PipeThickness;
      c.drawStyle = ui::StyleInsideSolid;
      c.box(x1, y1, x2, y2, j->ShowOnWorkspace == 9 ? ColorOf(prefs.PipeColor) : c.backColor, true);
      c.box(x1, y1, x2, y2, ColorOf(prefs.PipeColor), false);
    }
    if (j->Selected && !pass) {
      GetJctIconRect(*j, 2, 1, size, x1, y1, x2, y2);
      c.drawWidth = 2;
      c.drawStyle = ui::StyleInsideSolid;
      c.box(x1, y1, x2, y2, ColorOf(prefs.SelectColor), false);
    } else if (prefs.ShowClosedJctBorder != 0 && (ClosedStatus(j->ModelStatus) || (!pass && j->ModelStatus == 5))) {
      // On paper the border of a closed junction is drawn in the pipe colour.
      GetJctIconRect(*j, 1, 1, size, x1, y1, x2, y2);
      c.drawWidth = 1;
      c.drawStyle = prefs.ClosedPipeStyle;
      c.box(x1, y1, x2, y2, ColorOf(pass ? prefs.PipeColor : prefs.ClosedJctColor), false);
    }
    c.drawWidth = 1;
    c.drawStyle = ui::StyleSolid;
  }

  // Labels, with the special-condition and goal-seek symbols stacked to their left.
  ui::Font font{prefs.LabelFontName, prefs.LabelFontSize * zoom, prefs.LabelFontBold != 0, prefs.LabelFontItalic != 0};
  c.font = font;
  // The status view colours undefined objects' labels on the screen only; paper keeps the label colours.
  const bool statusView = PRIMARY::IsToolChecked(1211);
  const auto symbol = [](char ch) { return ch == ' ' || ch == '\0' ? std::string() : std::string(1, ch); };
  const std::string pipeSymbol = symbol(prefs.ClosedSymbols[0]), jctSymbol = symbol(prefs.ClosedSymbols[1]);
  const std::string transientSpecialSymbol = symbol(prefs.ClosedSymbols[2]), transientDataSymbol = symbol(prefs.ClosedSymbols[3]);
  const std::string variableSymbol = symbol(prefs.ClosedSymbols[4]), goalSymbol = symbol(prefs.ClosedSymbols[5]);
  // Time-varying junction data are marked in extended-time models only.
  const CMainWindow* mainWindow = CMainWindow::Current();
  const bool extendedTime = mainWindow && mainWindow->AnalysisType() == 0;
  // On paper the goal-seek marks are printed only while goal seek and control is in use.
  const bool goalSeekMarks = !pass || (mainWindow && mainWindow->vrkAccess == 1);
  const auto printLines = [&c](float x, float y, const std::vector<std::string>& lines, ui::Color colour) {
    c.foreColor = colour;
    c.currentY = y;
    for (const std::string& line : lines) {
      c.currentX = x;
      c.print(line);
    }
  };
  // On screen the marks take the closed-junction colour; on paper the colour of the labels they
  // stand beside.
  const auto printSymbols = [&](float x, float y, const std::vector<std::string>& symbols, std::int32_t labelColour) {
    c.foreColor = ColorOf(pass ? labelColour : prefs.ClosedJctColor);
    double at = x;
    for (const std::string& s : symbols) {
      at -= c.textWidth(s);
      c.currentX = at;
      c.currentY = y;
      c.print(s);
    }
  };
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* p = PipeAt(i);
    if (!p || p->ShowOnWorkspace != 5 || !pipeDrawn(*p, i) || p->NumVerticies() < 2) continue;
    const float x = p->AbsoluteLabelX(), y = p->AbsoluteLabelY();
    if (!view.Holds(x, y, x, y)) continue;
    const std::vector<std::string> lines =
        pass ? PrintLabelLines(static_cast<std::int16_t>(-i), *pass) : ObjectLabelLines(static_cast<std::int16_t>(-i));
    if (!lines.empty())
      printLines(x, y, lines, ColorOf(!pass && statusView && !p->Defined ? prefs.UndefinedColor : prefs.LabelColor));
    std::vector<std::string> symbols;
    if (!pipeSymbol.empty() && (p->SpecialCondition() == 1 || p->SpecialCondition() == 2)) symbols.push_back(pipeSymbol);
    if (goalSeekMarks && !goalSymbol.empty() && CPipe::IsVRKGoal(i)) symbols.push_back(goalSymbol);
    if (!symbols.empty()) printSymbols(x, y, symbols, prefs.LabelColor);
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* j = JctAt(i);
    if (!j || j->ShowOnWorkspace == 0 || !jctDrawn(*j, i)) continue;
    const float x = j->AbsoluteLabelX(), y = j->AbsoluteLabelY();
    if (!view.Holds(x, y, x, y)) continue;
    const std::vector<std::string> lines = pass ? PrintLabelLines(i, *pass) : ObjectLabelLines(i);
    if (!lines.empty())
      printLines(x, y, lines, ColorOf(!pass && statusView && !j->Defined ? prefs.UndefinedColor : prefs.JctLabelColor));
    std::vector<std::string> symbols;
    if (!jctSymbol.empty() && j->SpecialCondition() >= 1) symbols.push_back(jctSymbol);
    if (extendedTime && j->TransientDataExists()) {
      const CJctType* type = j->SpecificJunctionType();
      const std::string& mark = type && type->TransientSpecialCondition == 1 ? transientSpecialSymbol : transientDataSymbol;
      if (!mark.empty()) symbols.push_back(mark);
    }
    if (goalSeekMarks && j->IsVRKVariable && !variableSymbol.empty()) symbols.push_back(variableSymbol);
    if (goalSeekMarks && j->IsVRKGoal && !goalSymbol.empty()) symbols.push_back(goalSymbol);
    if (!symbols.empty()) printSymbols(x, y, symbols, prefs.JctLabelColor);
  }

  // The vertex handles of a single selected pipe (and nothing else selected); a printed picture
  // shows none and leaves the window's handles alone.
  if (!pass) {
    if (GLOBAL::NumSelectedPipes == 1 && GLOBAL::NumSelectedJcts == 0 && GLOBAL::SelectedPipes.size() > 1 &&
        SelectedAnnotationList().empty())
      ShowPipeHandles(GLOBAL::SelectedPipes[1]);
    else if (handlePipe != 0)
      HideHandles(true);
  }

  // The annotations of the Workspace in the current scenario, over the network.
  const std::string scenarioPath = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  for (int a = 1; a <= COMPDATA::AnnotateMgr.NumAnnotations(); ++a) {
    const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(a);
    if (note && note->IsAnnotationInScenario(1, scenarioPath) && (!pass || pass->HasAnnotation(a)))
      DrawAnnotation(c, *note, zoom, true, pass ? 0 : 1, pass && pass->monochrome, pass ? pass->pipeZoom : 0.0f);
  }
  c.foreColor = ui::kBlack;
}

}  // namespace

bool PrintPass::HasPipe(std::int16_t i) const { return i >= 0 && static_cast<std::size_t>(i) < pipes.size() && pipes[static_cast<std::size_t>(i)]; }
bool PrintPass::HasJct(std::int16_t i) const { return i >= 0 && static_cast<std::size_t>(i) < jcts.size() && jcts[static_cast<std::size_t>(i)]; }
bool PrintPass::HasAnnotation(int i) const {
  return annotations.empty() || (i >= 0 && static_cast<std::size_t>(i) < annotations.size() && annotations[static_cast<std::size_t>(i)]);
}

bool BackgroundPictureSize(float& width, float& height) {
  const WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w || !w->BackgroundPictureExists) return false;
  width = w->BackgroundPictureWidth();
  height = w->BackgroundPictureHeight();
  return width > 0 && height > 0;
}

void DrawBackgroundPicture(ui::Canvas& canvas) {
  float width = 0, height = 0;
  if (BackgroundPictureSize(width, height)) canvas.paintPicture(WorkspaceForm::BackgroundPictureName(), 0, 0, width, height);
}

bool IncludeBackgroundInPrintExtents(std::int16_t window, float& left, float& right, float& top, float& bottom) {
  if (!PrinterMod::Job().PrintBackgroundPicture) return false;
  if (window == 5 && GRAPHICS::VisualReportPrefs.ShowBackground == 0) return false;
  if (window != 1 && window != 5) return false;
  float width = 0, height = 0;
  if (!BackgroundPictureSize(width, height)) return false;
  left = std::min(left, 0.0f);
  top = std::min(top, 0.0f);
  right = std::max(right, width);
  bottom = std::max(bottom, height);
  return true;
}

std::string BackgroundPicturePath() {
  const WorkspaceForm* w = WorkspaceForm::Instance();
  return w ? w->BackgroundPicturePath() : std::string();
}

std::optional<std::string> ShownBackgroundPicturePath() {
  const WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w) return std::nullopt;
  return w->BackgroundPictureExists ? w->BackgroundPicturePath() : std::string();
}

void SetBackgroundPicturePath(const std::string& path) {
  if (WorkspaceForm* w = WorkspaceForm::Instance()) w->SetBackgroundPicturePath(path);
}

void DrawWorkspacePrintPicture(ui::Canvas& canvas, const PrintPass& pass) {
  canvas.drawMode = ui::DrawCopyPen;
  DrawNetwork(canvas, 1.0f, &pass);
}

void RedrawWorkspace(bool partial, std::int16_t kind, std::int16_t /*index*/, bool updateTools, bool /*erase*/) {
  WorkspaceForm* w = WorkspaceForm::Instance();
  if (!w) return;
  // One object's change repaints the whole visible picture: the drawing keeps no layers to
  // repaint one object over, and only the visible part is drawn.
  if (partial && (kind == 4 || kind == 8)) return;
  ui::Canvas& c = w->PIC_Workspace.canvas;
  const float zoom = w->Zoom > 0 ? w->Zoom : 1.0f;
  // The backend repaints once, when the drawing is complete.
  auto changed = std::move(c.onChanged);
  c.onChanged = nullptr;
  const bool persistent = c.autoRedraw;
  c.autoRedraw = true;
  c.drawMode = ui::DrawCopyPen;
  GLOBAL::LabelsChanged = false;
  c.backColor = ColorOf(GetScenarioWorkspaceColor());
  w->PIC_Workspace.setBackColor(c.backColor);
  c.cls();
  DrawBackgroundPicture(c);
  DrawNetwork(c, zoom, nullptr);
  c.autoRedraw = persistent;
  c.onChanged = std::move(changed);
  if (c.onChanged) c.onChanged();

  // The Special Conditions tool from a single selected object, as after a refresh of the selection.
  if (updateTools) RefreshSelectedObjects();
}

namespace {

// A steady run whose junction states changed shows the rebuilt model on the Workspace.
[[maybe_unused]] const bool g_runRedrawInstalled = [] {
  SOLVMOD::SetWorkspaceRedraw([] { RedrawWorkspace(false, 0, 0, true, false); });
  return true;
}();

}  // namespace

}  // namespace WORKMOD
