// Drawing pipes with the pipe tool, and dropping junctions from the toolbox (splitting the pipe
// under a junction dropped with SHIFT).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"
#include "workspace/WorkspaceForm.h"

using WORKMOD::CtrlHeld;
using WORKMOD::JctAt;
using WORKMOD::OrthogonalDrawing;
using WORKMOD::PipeAt;
using WORKMOD::ShiftHeld;

namespace {


}  // namespace

// Replaces x and y by a point that gives the drawn line a right angle. Without a second anchor the
// larger distance from the press point decides: pressed at (100, 100) with the pointer at (130,
// 180), 80 beats 30, so x becomes 100 and the line is vertical. Equal distances give a horizontal
// line. With two anchors the result is one of the two other corners of the rectangle they span.
void WorkspaceForm::ConstrainToRightAngle(float& x, float& y, std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe || SecondAnchorVertex == 0) {
    if (std::fabs(PressY - y) > std::fabs(PressX - x)) x = PressX;
    else y = PressY;
    return;
  }
  const float xa = pipe->Xwksp(AnchorVertex), ya = pipe->Ywksp(AnchorVertex);
  const float xb = pipe->Xwksp(SecondAnchorVertex), yb = pipe->Ywksp(SecondAnchorVertex);
  // Anchors on one vertical have no slope; returning here avoids a division by zero and leaves x
  // and y as they came.
  if (xa == xb) return;
  const float m = (ya - yb) / (xa - xb);
  // The side is judged by the canvas's current point, which ShowPipeDrawing sets to the end of the
  // band it drew last, and not by the x and y passed in.
  const auto xp = static_cast<float>(PIC_Workspace.canvas.currentX), yp = static_cast<float>(PIC_Workspace.canvas.currentY);
  const bool above = ya - m * xa + m * xp > yp;
  // y grows downward, so "above" means that the line's y at xp is the larger. With anchors (0, 0)
  // and (10, 10) and the point (8, 2), 8 > 2 and ya <= yb both hold, which gives the corner (10,
  // 0) on the point's own side; the point (2, 8) gives (0, 10).
  if (above == (ya <= yb)) {
    x = xb;
    y = ya;
  } else {
    x = xa;
    y = yb;
  }
}

// Only a leg in which exactly one coordinate changes can match; a slanted leg or one of no length
// gives false. Coordinates are compared for exact equality, so a pipe counts only if its end lies
// precisely on the leg's start point.
bool WorkspaceForm::RunsAlongJunctionPipe(std::int16_t jct, float x1, float y1, float x2, float y2) const {
  const CJctCommon* j = JctAt(jct);
  if (!j) return false;
  int dx = 0, dy = 0;
  if (y1 == y2 && x2 > x1) dx = 1;
  else if (y1 == y2 && x1 > x2) dx = -1;
  else if (x1 == x2 && y2 > y1) dy = 1;
  else if (x1 == x2 && y1 > y2) dy = -1;
  else return false;
  // Direction matters here, length does not: for a leg from (5, 5) to (7, 5) and a pipe segment
  // from (5, 5) to (9, 5), dx is 1 and (9 - 5) * 1 is positive, so they run together.
  const auto runs = [&](float ax, float ay, float bx, float by) {
    if (ax != x1 || ay != y1) return false;
    if (dx != 0) return by == ay && (bx - ax) * static_cast<float>(dx) > 0;
    return bx == ax && (by - ay) * static_cast<float>(dy) > 0;
  };
  for (std::int16_t k = 1; k <= j->NumberOfPipes(); ++k) {
    // The sign of the stored index is dropped for the lookup; which end of the pipe is at the
    // junction is read from UpstreamJctIndex instead.
    const CPipe* p = PipeAt(std::abs(j->PipeIndex(k)));
    if (!p || p->NumVerticies() < 2) continue;
    const std::int16_t n = p->NumVerticies();
    if (p->UpstreamJctIndex == jct) {
      if (runs(p->Xwksp(1), p->Ywksp(1), p->Xwksp(2), p->Ywksp(2))) return true;
    } else {
      // The last segment arrives at the start point travelling the way the leg would go on.
      const float ex = p->Xwksp(n), ey = p->Ywksp(n), px = p->Xwksp(static_cast<std::int16_t>(n - 1)),
                  py = p->Ywksp(static_cast<std::int16_t>(n - 1));
      if (ex == x1 && ey == y1 &&
          ((dx != 0 && py == ey && (ex - px) * static_cast<float>(dx) > 0) || (dy != 0 && px == ex && (ey - py) * static_cast<float>(dy) > 0)))
        return true;
    }
  }
  return false;
}

namespace {

// The corner of an orthogonal pipe from the anchor to (x, y): vertical first by default,
// horizontal first with SHIFT, the other way when the first leg would run along a pipe of the
// start junction.
void OrthogonalCorner(const WorkspaceForm& w, int shift, std::int16_t startJunction, float ax, float ay, float x, float y,
                      float& cx, float& cy) {
  // From the anchor (2, 2) to (8, 6) the corner is (2, 6) vertical first and (8, 2) horizontal
  // first.
  bool horizontalFirst = ShiftHeld(shift);
  cx = horizontalFirst ? x : ax;
  cy = horizontalFirst ? ay : y;
  // The swapped corner is not tested again, so where pipes leave both ways the swap stands, even
  // against SHIFT. A start junction of 0 skips the test.
  if (startJunction > 0 && w.RunsAlongJunctionPipe(startJunction, ax, ay, cx, cy)) {
    horizontalFirst = !horizontalFirst;
    cx = horizontalFirst ? x : ax;
    cy = horizontalFirst ? ay : y;
  }
}

}  // namespace

// Moves the rubber band from the anchor vertex to the pointer: the last band is erased, the new
// one drawn and then remembered for the next call. The pipe itself gains no vertex until
// CompletePipeEdit.
void WorkspaceForm::ShowPipeDrawing(int shift, float x, float y, std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe || pipe->NumVerticies() < 1) return;
  if (WorkspaceMode == 2) {
    showVertexDrag(shift, x, y, pipeIndex);
    return;
  }
  x = WORKMOD::SnapXToGrid(x);
  y = WORKMOD::SnapYToGrid(y);
  ui::Canvas& c = PIC_Workspace.canvas;
  const bool persistent = c.autoRedraw;
  c.autoRedraw = false;
  c.drawMode = ui::DrawXorPen;
  c.drawWidth = 1;
  c.drawStyle = WorkspaceMode == 2 ? ui::StyleDot : ui::StyleSolid;
  // Exclusive-or with black changes nothing, so a black background needs a white pen. On any other
  // background its own colour turns it black, since a value combined with itself gives 0.
  const ui::Color pen = c.backColor == ui::kBlack ? ui::kWhite : c.backColor;
  const float ax = pipe->Xwksp(AnchorVertex), ay = pipe->Ywksp(AnchorVertex);
  std::array<float, 5> pathX{}, pathY{};
  // -1000 marks an unused corner slot; band stops at the first one, so a path without corners is a
  // single straight line.
  pathX.fill(-1000.0f);
  pathY.fill(-1000.0f);
  if (!OrthogonalDrawing()) {
    if (ShiftHeld(shift)) ConstrainToRightAngle(x, y, pipeIndex);
  } else if (x != ax && y != ay) {
    OrthogonalCorner(*this, shift, StartJunction, ax, ay, x, y, pathX[0], pathY[0]);
  }
  const auto band = [&](float ex, float ey, const std::array<float, 5>& px, const std::array<float, 5>& py) {
    float fromX = ax, fromY = ay;
    for (std::size_t i = 0; i < px.size() && px[i] > -1000.0f; ++i) {
      c.line(fromX, fromY, px[i], py[i], pen);
      fromX = px[i];
      fromY = py[i];
    }
    c.line(fromX, fromY, ex, ey, pen);
  };
  // Drawing the last band again in exclusive-or takes it away.
  if (RubberBandShown && (bandX_ != ax || bandY_ != ay || PreviousPathX[0] > -1000.0f)) band(bandX_, bandY_, PreviousPathX, PreviousPathY);
  band(x, y, pathX, pathY);
  // The next call must redraw exactly this band to erase it, so its end and corners are kept. The
  // anchor is read from the pipe again, and must therefore stay put while a band is shown.
  bandX_ = x;
  bandY_ = y;
  // ConstrainToRightAngle reads this point on its next call, so it is set after the band has been
  // drawn.
  c.currentX = x;
  c.currentY = y;
  RubberBandShown = true;
  PreviousPathX = pathX;
  PreviousPathY = pathY;
  c.drawMode = ui::DrawCopyPen;
  c.drawStyle = ui::StyleSolid;
  c.autoRedraw = persistent;
}

void WorkspaceForm::CompletePipeEdit(int shift, float x, float y, std::int16_t pipeIndex) {
  CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe || !PressActive) return;
  if (WorkspaceMode == 2) {
    completeVertexDrag(shift, x, y, pipeIndex);
    return;
  }
  PIC_Workspace.canvas.clearOverlay();
  // The overlay was just cleared; with the flag left set, the next drawing would try to erase a
  // band that is gone and so draw it.
  RubberBandShown = false;
  // Snapping comes before the limits, so a point beyond the edge ends on the edge itself, whether
  // or not a grid line runs there.
  x = std::clamp(WORKMOD::SnapXToGrid(x), 0.0f, MaxWorkspaceWidth);
  y = std::clamp(WORKMOD::SnapYToGrid(y), 0.0f, MaxWorkspaceHeight);
  if (!OrthogonalDrawing() && ShiftHeld(shift)) ConstrainToRightAngle(x, y, pipeIndex);
  // A new pipe: the corner of an orthogonal pipe, then its end.
  const float ax = pipe->Xwksp(AnchorVertex), ay = pipe->Ywksp(AnchorVertex);
  if (OrthogonalDrawing() && x != ax && y != ay) {
    float cx = x, cy = y;
    OrthogonalCorner(*this, shift, StartJunction, ax, ay, x, y, cx, cy);
    if (cx != x || cy != y) pipe->AddVertex(0, cx, cy, 0.0f);
  }
  // Cleared only after OrthogonalCorner has used it, so that the finished corner follows the same
  // choice as the band shown.
  StartJunction = 0;
  pipe->AddVertex(0, x, y, 0.0f);
  if (OrthogonalDrawing()) pipe->RemoveRedundantVertices();
  bool cancelled = false;
  COMPDATA::MarkModelChanged(true, true, cancelled);
  // A click without a drag, or a pipe shorter than a quarter icon, is no pipe.
  if (cancelled || !WORKMOD::SeparateCloseVertices(pipeIndex, 0, false)) {
    // The number is given back while the pipe still exists; after the reset below, the pipe
    // pointer must not be used.
    if (CTagRegister* reg = COMPDATA::PipeTagRegister.get())
      reg->DeleteTag(pipe->Number(), reg->Host() ? reg->Host()->CurrentPathName() : std::string(), false);
    // The list counts from 1 and the resize cuts off its last slot, so this holds only while the
    // pipe being drawn is the last in the list.
    GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)].reset();
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::NumPipes - 1);
    if (GLOBAL::NumPipes >= 1) GLOBAL::PipeList.resize(static_cast<std::size_t>(GLOBAL::NumPipes) + 1);
    FirstMove = false;
    WORKMOD::RedrawWorkspace();
    if (!(pipeTool_ == 2 || (pipeTool_ == 1 && (shift & 2) != 0))) SetToolboxPipeButtonState(0);
    return;
  }
  pipe->Selected = false;
  WORKMOD::UpdatePipeConnections(pipeIndex);
  WORKMOD::CenterPipeEnds(pipeIndex);
  if (PRIMARY::IsToolChecked(1211)) COMPDATA::UpdateAllConnections(true);
  COMPDATA::MarkModelChanged(true, false, cancelled);
  SOLVMOD::SetModelStatus(false, false, true);
  pipe->UpdateLabel(true);
  // Labels take a signed index: negative for a pipe, positive for a junction.
  WORKMOD::AddObjectLabel(static_cast<std::int16_t>(-pipeIndex));
  WORKMOD::ArrangeWorkspace();
  WORKMOD::RedrawWorkspace();
  ResetClickTimes();
  if (pipeTool_ == 1 && (shift & 2) == 0) SetToolboxPipeButtonState(0);
}

// ---- dropping junctions ----

void WorkspaceForm::DropNewJunction(std::int16_t typeCode, float x, float y) {
  if (!WORKMOD::CanAddJct()) return;
  const std::int16_t number = WORKMOD::GetNextJctNumber(-1);
  const auto index = static_cast<std::int16_t>(GLOBAL::NumJcts + 1);
  if (GLOBAL::JctList.size() <= static_cast<std::size_t>(index)) GLOBAL::JctList.resize(static_cast<std::size_t>(index) + 1);
  // The count is raised before the junction is created and taken back if none appears.
  // DropOnJunctionIcon compares the count before and after to learn whether one was added, and
  // expects it at the last index.
  GLOBAL::NumJcts = index;
  std::int16_t type = typeCode, status = 0;
  COMPDATA::CreateJctFromDataString("", index, type, 0, status);
  CJctCommon* jct = JctAt(index);
  if (!jct) {
    GLOBAL::NumJcts = static_cast<std::int16_t>(index - 1);
    return;
  }
  jct->UpdateTagOnly(number);
  // The type code is limited to 0 to 27 before it is used as an index, so 30 would read entry 27.
  const JctIconSetting& icon = COMPDATA::JctIconSettings[static_cast<std::size_t>(std::clamp<int>(typeCode, 0, 27))];
  jct->IconIndex = icon.Icon;
  jct->IconRotation = icon.IconRotation;
  jct->ShowNameNum = COMPDATA::WorkspacePrefs.ShowNameNum;
  x = WORKMOD::SnapXToGrid(x);
  y = WORKMOD::SnapYToGrid(y);
  const float s = jct->JctIconSize();
  // The icon is centred on the snapped point: at x = 1000 with a size of 400, its left edge is
  // 800.
  jct->SetImageLeft(x - s / 2);
  jct->SetImageTop(y - s / 2);
  // From here on the position is read from the junction and not from x and y, so the split and the
  // connections follow any shift these two calls make.
  WORKMOD::SeparateOverlappingJunction(index, true, false);
  WORKMOD::KeepJunctionInWorkspace(index);
  WORKMOD::ShowJctAsIcon(*jct, true);
  jct->UpdateJctLabel(true);
  WORKMOD::AddObjectLabel(index);
  bool split = false;
  if (SplitOnDrop) {
    std::int16_t pipe = 0, segment = 0, vertexFlag = 0;
    if (FindPipeUnderJunction(index, pipe, segment, vertexFlag) && WORKMOD::CanAddPipe()) {
      SplitPipeAtJunction(pipe, segment, vertexFlag, index);
      split = true;
    }
  }
  // The request holds for one drop, whether or not a pipe was found to split.
  SplitOnDrop = false;
  bool cancelled = false;
  COMPDATA::MarkModelChanged(true, false, cancelled);
  WORKMOD::CenterPipeEndsOnJunction(index);
  // The pipe ends that lie in the new icon are connected to it (the junction's own refresh
  // reads the connections the pipes hold).
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    CPipe* p = PipeAt(i);
    if (!p || p->NumVerticies() < 2) continue;
    const auto inIcon = [&](std::int16_t v) {
      return p->Xwksp(v) >= jct->ImageLeft() && p->Xwksp(v) <= jct->ImageLeft() + s && p->Ywksp(v) >= jct->ImageTop() &&
             p->Ywksp(v) <= jct->ImageTop() + s;
    };
    // Only the two end vertices are tested, borders included; a pipe that merely passes under the
    // icon is not connected here.
    if (inIcon(1) || inIcon(p->NumVerticies())) p->SetConnectedJcts(true);
  }
  WORKMOD::ArrangeWorkspace();
  // A split leaves the new pipe with its junction links at 0, so the connections are updated even
  // when the tool is unchecked.
  if (PRIMARY::IsToolChecked(1211) || split) COMPDATA::UpdateAllConnections(true);
  WORKMOD::UpdateJctStatus(index);
  SOLVMOD::SetModelStatus(false, false, true);
  WORKMOD::RedrawWorkspace();
}

// The first pipe in list order that meets the icon's square wins. The three results are written
// only when true is returned.
bool WorkspaceForm::FindPipeUnderJunction(std::int16_t jctIndex, std::int16_t& pipe, std::int16_t& segment,
                                          std::int16_t& vertexFlag) const {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return false;
  const float l = jct->ImageLeft(), t = jct->ImageTop(), s = jct->JctIconSize();
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    int seg = 0, code = 0;
    if (PipeAt(i) && CommonNumbers::PipeIntersectsRect(l, l + s, t, t + s, i, true, seg, code)) {
      pipe = i;
      segment = static_cast<std::int16_t>(seg);
      vertexFlag = static_cast<std::int16_t>(code);
      return true;
    }
  }
  return false;
}

// Segment k joins vertices k and k + 1, so a pipe of n vertices accepts 1 to n - 1; anything else
// leaves the model as it was.
void WorkspaceForm::SplitPipeAtJunction(std::int16_t pipeIndex, std::int16_t segment, std::int16_t vertexFlag,
                                        std::int16_t jctIndex) {
  CPipe* p = PipeAt(pipeIndex);
  const CJctCommon* jct = JctAt(jctIndex);
  if (!p || !jct || segment < 1 || segment >= p->NumVerticies()) return;
  const float cx = WORKMOD::SnapXToGrid(jct->ImageCenterX()), cy = WORKMOD::SnapYToGrid(jct->ImageCenterY());
  const std::int16_t number = WORKMOD::GetNextPipeNumber(-1);
  // Each half keeps half of the first length segment.
  const float half = p->LengthSegmentLength(1) / 2.0f;
  // The length is halved before CopyMeFrom, so that the new pipe takes over the halved value.
  p->ClearAllLengthSegments();
  p->AddLengthSegment(half, 0.0f);
  const auto index = static_cast<std::int16_t>(GLOBAL::NumPipes + 1);
  if (GLOBAL::PipeList.size() <= static_cast<std::size_t>(index)) GLOBAL::PipeList.resize(static_cast<std::size_t>(index) + 1);
  GLOBAL::PipeList[static_cast<std::size_t>(index)] = std::make_unique<CPipe>();
  GLOBAL::NumPipes = index;
  p = PipeAt(pipeIndex);
  CPipe& q = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
  q.PipeIndex = index;
  q.ScenarioName = JunctionModel::Host().CurrentPathName();
  q.CopyMeFrom(*p, 3);
  // These follow the copy, which could otherwise overwrite them. The losses stay with the first
  // pipe alone, and the new one gets its own number.
  q.Locked = false;
  q.Losses = 0.0f;
  q.SetPipeLossString("");
  q.UpdateTagOnly(number);
  // P ends at the junction's centre; Q starts there and follows the rest of P's route.
  const std::int16_t n = p->NumVerticies();
  // The whole route is saved first, because shortening P and writing the centre into it destroys
  // vertices Q still needs.
  std::vector<float> xs, ys;
  for (std::int16_t v = 1; v <= n; ++v) {
    xs.push_back(p->Xwksp(v));
    ys.push_back(p->Ywksp(v));
  }
  p->SetNumVerticies(static_cast<std::int16_t>(segment + 1));
  p->SetXwksp(static_cast<std::int16_t>(segment + 1), cx);
  p->SetYwksp(static_cast<std::int16_t>(segment + 1), cy);
  // With 4 vertices and segment 2, P becomes 1, 2, centre. A flag of 0 keeps vertex 3, so Q is
  // centre, 3, 4, and the count is 1 + 4 - 3 + 1 = 3. Any other flag leaves vertex 3 out, and Q is
  // centre, 4.
  const std::int16_t firstKept = vertexFlag == 0 ? static_cast<std::int16_t>(segment + 1) : static_cast<std::int16_t>(segment + 2);
  q.SetNumVerticies(static_cast<std::int16_t>(1 + n - firstKept + 1));
  q.SetXwksp(1, cx);
  q.SetYwksp(1, cy);
  std::int16_t at = 2;
  for (std::int16_t v = firstKept; v <= n; ++v, ++at) {
    q.SetXwksp(at, xs[static_cast<std::size_t>(v - 1)]);
    q.SetYwksp(at, ys[static_cast<std::size_t>(v - 1)]);
  }
  // Links copied from P would name P's junctions, so they are cleared; DropNewJunction has the
  // connections updated after a split.
  q.UpstreamJctLabel = q.DownstreamJctLabel = 0;
  q.UpstreamJctIndex = q.DownstreamJctIndex = 0;
  WORKMOD::SeparateCloseVertices(index, 0, true);
  WORKMOD::RemoveCoincidentVertices(index, true);
  p->UpdateLabel(true);
  q.UpdateLabel(true);
  WORKMOD::AddObjectLabel(static_cast<std::int16_t>(-index));
}
