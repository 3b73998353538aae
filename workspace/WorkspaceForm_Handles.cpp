// The vertex handles of the single selected pipe: dragging a handle moves its vertex. In
// orthogonal drawing the drag keeps every segment horizontal or vertical: an end drag turns the
// next vertex into the corner, SHIFT at the press copies the end (the pipe gains one turn), an
// inner drag slides the segments beside it, and SHIFT on the middle vertex of a three-vertex pipe
// flips its corner.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/WORKMOD_Model.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Drawing.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

using WORKMOD::OrthogonalDrawing;
using WORKMOD::PipeAt;
using WORKMOD::ShiftHeld;

namespace {

using Path = std::vector<std::pair<float, float>>;

// The single selected pipe (nothing else selected), 0 for none.
std::int16_t SingleSelectedPipe() {
  if (GLOBAL::NumSelectedPipes != 1 || GLOBAL::NumSelectedJcts != 0 || GLOBAL::SelectedPipes.size() < 2) return 0;
  if (!WORKMOD::SelectedAnnotationList().empty()) return 0;
  return PipeAt(GLOBAL::SelectedPipes[1]) ? GLOBAL::SelectedPipes[1] : 0;
}

// Three vertices on one vertical or one horizontal line.
bool Collinear(const CPipe& p, std::int16_t a, std::int16_t b, std::int16_t c) {
  if (a < 1 || c > p.NumVerticies() || b < 1 || b > p.NumVerticies() || c < 1) return false;
  return (p.Xwksp(a) == p.Xwksp(b) && p.Xwksp(b) == p.Xwksp(c)) || (p.Ywksp(a) == p.Ywksp(b) && p.Ywksp(b) == p.Ywksp(c));
}

Path VerticesOf(const CPipe& p) {
  Path v(static_cast<std::size_t>(p.NumVerticies()) + 1);
  for (std::int16_t i = 1; i <= p.NumVerticies(); ++i) v[static_cast<std::size_t>(i)] = {p.Xwksp(i), p.Ywksp(i)};
  return v;
}

}  // namespace

std::int16_t WorkspaceForm::FindPipeHandleAtPoint(float x, float y) const {
  const std::int16_t p = WORKMOD::HandlesPipe();
  if (p == 0 || p != SingleSelectedPipe()) return -1;
  const CPipe& pipe = *PipeAt(p);
  // A pixel more than the handle itself, so that a handle is easy to catch.
  const float h = WORKMOD::HandleHalfSize() + static_cast<float>(ui::kTwipsPerPixel) / std::max(Zoom, 0.05f);
  for (std::int16_t v = pipe.NumVerticies(); v >= 1; --v)
    if (std::fabs(x - pipe.Xwksp(v)) <= h && std::fabs(y - pipe.Ywksp(v)) <= h) return static_cast<std::int16_t>(v - 1);
  return -1;
}

void WorkspaceForm::HandleMouseDown(std::int16_t k, int button, int shift, float x, float y) {
  if (button != ui::LeftButton) return;
  WorkspaceMode = 0;
  EscapePressed = false;
  const std::int16_t p = SingleSelectedPipe();
  CPipe* pipe = PipeAt(p);
  if (!pipe) return;
  if (pipe->Locked) {
    COMMON::Beep();
    return;
  }
  FirstMove = true;
  WORKMOD::HideHandles(false);
  HandlePressX = x;
  HandlePressY = y;
  handleStrayed_ = false;
  std::int16_t n = pipe->NumVerticies();
  std::int16_t m = static_cast<std::int16_t>(k + 1);
  if (m < 1 || m > n) return;
  DraggedEnd = m == 1 ? 1 : m == n ? 2 : 0;
  std::int16_t a = 0, b = 0;
  const auto straighten = [&] {
    // A pipe drawn freely becomes orthogonal before its first orthogonal drag.
    if (pipe->IsPipeOrthogonal()) return;
    pipe->MakeOrthogonal();
    pipe->UpdateLabel(true);
    WORKMOD::RedrawWorkspace();
    n = pipe->NumVerticies();
  };
  if (!OrthogonalDrawing()) {
    if (DraggedEnd == 1) a = 2;
    else if (DraggedEnd == 2) a = static_cast<std::int16_t>(n - 1);
    else {
      a = static_cast<std::int16_t>(m - 1);
      b = static_cast<std::int16_t>(m + 1);
    }
  } else if (DraggedEnd != 0) {
    // SHIFT copies the dragged end: the old end becomes the corner of a new last turn.
    if (ShiftHeld(shift)) {
      if (DraggedEnd == 2) pipe->AddVertex(n, pipe->Xwksp(n), pipe->Ywksp(n), 0.0f);
      else pipe->AddVertex(1, pipe->Xwksp(1), pipe->Ywksp(1), 0.0f);
      n = pipe->NumVerticies();
    }
    straighten();
    a = DraggedEnd == 1 ? n : 1;
    m = DraggedEnd == 1 ? 1 : n;
  } else {
    straighten();
    a = static_cast<std::int16_t>(m - 1);
    b = static_cast<std::int16_t>(m + 1);
    if (n <= 3) {
      // The middle corner of a three-vertex pipe cannot be dragged; SHIFT flips it.
      if (ShiftHeld(shift)) {
        bool cancelled = false;
        const std::string before = WORKMOD::PositionRecordText({}, {p});
        COMPDATA::MarkModelChanged(true, true, cancelled);
        if (!cancelled) {
          WORKMOD::UndoText() = before;
          WORKMOD::UndoFlag() = WORKMOD::kUndoMove;
          WORKMOD::RedoFlag() = 0;
          pipe->FlipVertex(m);
          pipe->UpdateLabel(true);
          WORKMOD::UpdatePipeConnections(p);
          WORKMOD::UpdateEditMenus();
        }
        WORKMOD::RedrawWorkspace();
      } else {
        COMMON::Beep();
      }
      AnchorVertex = 1;
      SecondAnchorVertex = 0;
      WORKMOD::ShowPipeHandles(p);
      return;
    }
    // A vertex in line with both neighbours, or a handle next to an end whose run is straight,
    // has no corner to slide.
    if (Collinear(*pipe, static_cast<std::int16_t>(m - 1), m, static_cast<std::int16_t>(m + 1)) ||
        (m == 2 && Collinear(*pipe, 2, 3, 4)) ||
        (m == n - 1 && Collinear(*pipe, static_cast<std::int16_t>(n - 3), static_cast<std::int16_t>(n - 2),
                                 static_cast<std::int16_t>(n - 1)))) {
      COMMON::Beep();
      AnchorVertex = 1;
      SecondAnchorVertex = 0;
      WORKMOD::ShowPipeHandles(p);
      return;
    }
    InnerPathMode = true;
  }
  DraggedVertex = m;
  AnchorVertex = a;
  SecondAnchorVertex = b;
  VertexPressX = pipe->Xwksp(m);
  VertexPressY = pipe->Ywksp(m);
  PIC_Workspace.canvas.currentX = VertexPressX;
  PIC_Workspace.canvas.currentY = VertexPressY;
  PressX = pipe->Xwksp(a);
  PressY = pipe->Ywksp(a);
  WorkspaceMode = 2;
  PressActive = true;
  RubberBandShown = false;
  vertexBand_.clear();
}

void WorkspaceForm::HandleMouseMove(std::int16_t /*k*/, int button, int shift, float x, float y) {
  if (WorkspaceMode <= 0 || (button & ui::LeftButton) == 0) return;
  const std::int16_t p = SingleSelectedPipe();
  if (p == 0) return;
  if (!WithinAPixelOfThePress(x, y)) handleStrayed_ = true;
  // The vertex follows the pointer from where it stood at the press.
  ShowPipeDrawing(shift, VertexPressX + (x - HandlePressX), VertexPressY + (y - HandlePressY), p);
  FirstMove = false;
}

bool WorkspaceForm::WithinAPixelOfThePress(float x, float y) const {
  const float pixel = static_cast<float>(ui::kTwipsPerPixel) / std::max(Zoom, 0.05f);
  return std::fabs(x - HandlePressX) <= pixel && std::fabs(y - HandlePressY) <= pixel;
}

void WorkspaceForm::HandleMouseUp(std::int16_t /*k*/, int button, int shift, float x, float y) {
  if (WorkspaceMode <= 0 || button != ui::LeftButton) return;
  // A handle pressed and let go without the pointer leaving it (by more than a pixel) is a click,
  // not a drag: it changes nothing, so it neither asks to clear the results nor makes an undo
  // step. A SHIFT press has already copied the end vertex, and its release completes as a drag.
  if (!ShiftHeld(shift) && !handleStrayed_ && WithinAPixelOfThePress(x, y)) {
    DoubleClicked = false;
    PIC_Workspace.canvas.clearOverlay();
    RubberBandShown = false;
    vertexBand_.clear();
    EndRunCollinear = false;
    InnerPathMode = false;
    DraggedEnd = 0;
    gestureEnd(false, false);
    if (const std::int16_t p = SingleSelectedPipe(); p > 0) WORKMOD::ShowPipeHandles(p);
    return;
  }
  pictureUp(button, shift, VertexPressX + (x - HandlePressX), VertexPressY + (y - HandlePressY));
  if (const std::int16_t p = SingleSelectedPipe(); p > 0) WORKMOD::ShowPipeHandles(p);
}

Path WorkspaceForm::vertexDragPath(const CPipe& pipe, int shift, float x, float y) {
  Path v = VerticesOf(pipe);
  const auto at = [&v](std::int32_t i) -> std::pair<float, float>& { return v[static_cast<std::size_t>(i)]; };
  auto n = static_cast<std::int32_t>(pipe.NumVerticies());
  const std::int32_t m = DraggedVertex, a = AnchorVertex, b = SecondAnchorVertex;
  if (m < 1 || m > n) return v;
  if (!OrthogonalDrawing()) {
    if (ShiftHeld(shift)) ConstrainToRightAngle(x, y, pipe.PipeIndex);
    at(m) = {x, y};
    return v;
  }
  if (DraggedEnd != 0 && n <= 3 && a >= 1 && a <= n && (x == at(a).first || y == at(a).second)) {
    // Level with the other end: the pipe becomes straight.
    Path straight(3);
    straight[1] = DraggedEnd == 2 ? at(1) : std::make_pair(x, y);
    straight[2] = DraggedEnd == 2 ? std::make_pair(x, y) : at(n);
    return straight;
  }
  if (DraggedEnd == 0) {
    const auto vertical = [&](std::int32_t i, std::int32_t j) { return at(i).first == at(j).first; };
    const auto onVertical = [&](std::int32_t i, std::int32_t j, std::int32_t k) {
      return at(i).first == at(j).first && at(j).first == at(k).first;
    };
    const auto onHorizontal = [&](std::int32_t i, std::int32_t j, std::int32_t k) {
      return at(i).second == at(j).second && at(j).second == at(k).second;
    };
    if (m == 2) {
      if (vertical(1, 2)) at(2).second = at(3).second = y;
      else at(2).first = at(3).first = x;
    } else if (m == n - 1) {
      if (vertical(n - 1, n)) at(n - 2).second = at(n - 1).second = y;
      else at(n - 2).first = at(n - 1).first = x;
    } else if (onVertical(a - 1, a, m)) {
      at(m).second = at(b).second = y;
    } else if (onHorizontal(a - 1, a, m)) {
      at(m).first = at(b).first = x;
    } else if (onVertical(m, b, b + 1)) {
      at(a).second = at(m).second = y;
    } else if (onHorizontal(m, b, b + 1)) {
      at(a).first = at(m).first = x;
    } else {
      const bool aHorizontal = at(a).second == at(m).second, bHorizontal = at(m).second == at(b).second;
      if (aHorizontal) at(a).second = y;
      else at(a).first = x;
      if (bHorizontal) at(b).second = y;
      else at(b).first = x;
      at(m) = {x, y};
    }
    return v;
  }
  // An end: with two vertices the other end is copied to make the corner.
  const bool endRun = n > 3 && (DraggedEnd == 1 ? Collinear(pipe, 1, 2, 3) : Collinear(pipe, static_cast<std::int16_t>(n),
                                                                                         static_cast<std::int16_t>(n - 1),
                                                                                         static_cast<std::int16_t>(n - 2)));
  const bool hadTwo = n == 2;
  if (hadTwo) {
    v.push_back(at(2));
    n = 3;
  }
  const bool shiftHeld = ShiftHeld(shift);
  if (DraggedEnd == 1) {
    if (endRun && at(1).first == at(3).first) {
      at(1) = {x, y};
      at(2).second = y;
    } else if (endRun && at(1).second == at(3).second) {
      at(1).first = at(2).first = x;
      at(1).second = y;
    } else {
      const bool horizontal = at(1).second == at(2).second;
      std::pair<float, float> corner = horizontal != shiftHeld ? std::make_pair(at(3).first, y) : std::make_pair(x, at(3).second);
      at(1) = {x, y};
      at(2) = corner;
    }
  } else {
    if (endRun && at(n).second == at(n - 2).second) {
      at(n - 1).first = at(n).first = x;
      at(n).second = y;
    } else if (endRun && at(n).first == at(n - 2).first) {
      at(n) = {x, y};
      at(n - 1).second = y;
    } else {
      // A last segment of no length (a copied end) counts as horizontal.
      const bool zero = at(n - 1) == at(n);
      const bool vertical = !zero && at(n - 1).first == at(n).first;
      const std::pair<float, float> corner =
          vertical != shiftHeld ? std::make_pair(x, at(n - 2).second) : std::make_pair(at(n - 2).first, y);
      at(n) = {x, y};
      at(n - 1) = corner;
    }
  }
  return v;
}

void WorkspaceForm::showVertexDrag(int shift, float x, float y, std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return;
  x = WORKMOD::SnapXToGrid(x);
  y = WORKMOD::SnapYToGrid(y);
  ui::Canvas& c = PIC_Workspace.canvas;
  const bool persistent = c.autoRedraw;
  c.autoRedraw = false;
  c.drawMode = ui::DrawXorPen;
  c.drawWidth = 1;
  c.drawStyle = ui::StyleDot;
  const ui::Color pen = c.backColor == ui::kBlack ? ui::kWhite : c.backColor;
  const auto draw = [&](const Path& band) {
    for (std::size_t i = 1; i < band.size(); ++i)
      c.line(band[i - 1].first, band[i - 1].second, band[i].first, band[i].second, pen);
  };
  // The last band drawn again in exclusive-or goes away.
  if (RubberBandShown) draw(vertexBand_);
  vertexBand_.clear();
  RubberBandShown = false;
  if (!EscapePressed) {
    const Path path = vertexDragPath(*pipe, shift, x, y);
    const Path old = VerticesOf(*pipe);
    if (!OrthogonalDrawing()) {
      // From the anchor (and the second anchor) to the vertex's new place.
      const auto moved = path[static_cast<std::size_t>(DraggedVertex)];
      vertexBand_.push_back(old[static_cast<std::size_t>(AnchorVertex)]);
      vertexBand_.push_back(moved);
      if (SecondAnchorVertex > 0) vertexBand_.push_back(old[static_cast<std::size_t>(SecondAnchorVertex)]);
    } else {
      // The part of the path that the release will change, with the vertices either side.
      std::size_t first = path.size(), last = 0;
      for (std::size_t i = 1; i < path.size(); ++i)
        if (i >= old.size() || path[i] != old[i]) {
          first = std::min(first, i);
          last = i;
        }
      if (path.size() != old.size()) first = 1;
      if (last >= first) {
        const std::size_t from = first > 1 ? first - 1 : 1, to = std::min(path.size() - 1, last + 1);
        vertexBand_.assign(path.begin() + static_cast<std::ptrdiff_t>(from), path.begin() + static_cast<std::ptrdiff_t>(to) + 1);
      }
    }
    draw(vertexBand_);
    RubberBandShown = true;
    c.currentX = x;
    c.currentY = y;
  }
  c.drawMode = ui::DrawCopyPen;
  c.drawStyle = ui::StyleSolid;
  c.autoRedraw = persistent;
  if (EscapePressed) WORKMOD::RedrawWorkspace();
}

void WorkspaceForm::completeVertexDrag(int shift, float x, float y, std::int16_t pipeIndex) {
  CPipe* pipe = PipeAt(pipeIndex);
  PIC_Workspace.canvas.clearOverlay();
  RubberBandShown = false;
  vertexBand_.clear();
  const auto finish = [this] {
    EndRunCollinear = false;
    InnerPathMode = false;
    DraggedEnd = 0;
  };
  if (!pipe || GRAPHICS::ConfirmClearResults(false)) {
    finish();
    WORKMOD::RedrawWorkspace();
    return;
  }
  x = std::clamp(WORKMOD::SnapXToGrid(x), 0.0f, MaxWorkspaceWidth);
  y = std::clamp(WORKMOD::SnapYToGrid(y), 0.0f, MaxWorkspaceHeight);
  // The pipe as it stands before the release changes it (a copy made by the press included).
  WORKMOD::UndoText() = WORKMOD::PositionRecordText({}, {pipeIndex});
  WORKMOD::UndoFlag() = WORKMOD::kUndoMove;
  WORKMOD::RedoFlag() = 0;
  WORKMOD::UpdateEditMenus();
  const Path path = vertexDragPath(*pipe, shift, x, y);
  const auto count = static_cast<std::int16_t>(std::min<std::size_t>(path.size() - 1, CPipe::kMaxVertices));
  pipe->SetNumVerticies(count);
  for (std::int16_t i = 1; i <= count; ++i) {
    pipe->SetXwksp(i, path[static_cast<std::size_t>(i)].first);
    pipe->SetYwksp(i, path[static_cast<std::size_t>(i)].second);
  }
  if (OrthogonalDrawing()) pipe->RemoveRedundantVertices();
  finish();
  WORKMOD::SeparateCloseVertices(pipeIndex, std::min(DraggedVertex, pipe->NumVerticies()), true);
  pipe->Selected = true;
  WORKMOD::UpdatePipeConnections(pipeIndex);
  WORKMOD::CenterPipeEnds(pipeIndex);
  if (PRIMARY::IsToolChecked(1211)) COMPDATA::UpdateAllConnections(true);
  bool cancelled = false;
  COMPDATA::MarkModelChanged(true, false, cancelled);
  SOLVMOD::SetModelStatus(false, false, true);
  pipe->UpdateLabel(true);
  WORKMOD::AddObjectLabel(static_cast<std::int16_t>(-pipeIndex));
  WORKMOD::ArrangeWorkspace();
  WORKMOD::RedrawWorkspace();
  ResetClickTimes();
}
