// The Arrange commands that move the selection as a whole: aligning on a side or centre line of
// its extent, recorded as a move for undo.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {

// The selection lists keep their entries from slot 1, so slot 0 is left out and the result counts
// from 0. A count larger than the list stops at the list's end.
std::vector<std::int16_t> SelectionListOf(const std::vector<std::int16_t>& list, std::int16_t count) {
  std::vector<std::int16_t> out;
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) out.push_back(list[static_cast<std::size_t>(i)]);
  return out;
}

// Places each unlocked junction on the line that code picks from the extent: 0 to 2 set the left
// edge, 3 to 5 the top edge. A locked junction stays where it is and only raises the flag that
// brings up the message at the end.
void AlignJunctions(const std::vector<std::int16_t>& jcts, bool& locked, std::int16_t code, float left, float right, float top,
                    float bottom) {
  for (std::int16_t j : jcts) {
    CJctCommon& jct = *JctAt(j);
    if (jct.Locked) {
      locked = true;
      continue;
    }
    const float s = GetJctIconSize(j, 1, false);
    switch (code) {
      case 0: jct.SetImageLeft(left); break;
      // Icons are placed by their corner, so the icon size comes off before halving. With left
      // 100, right 500 and size 40 the corner goes to 280, and the icon's middle lies at 300.
      case 1: jct.SetImageLeft((left + right - s) / 2); break;
      case 2: jct.SetImageLeft(right - s); break;
      case 3: jct.SetImageTop(top); break;
      case 4: jct.SetImageTop((top + bottom - s) / 2); break;
      case 5: jct.SetImageTop(bottom - s); break;
      default: break;
    }
    // Both coordinates are snapped whichever one the code changed. Half the icon size goes along
    // because the stored place is the corner, where a pipe point passes 0.
    jct.SetImageLeft(SnapXToGrid(jct.ImageLeft(), s / 2));
    jct.SetImageTop(SnapYToGrid(jct.ImageTop(), s / 2));
    KeepJunctionInWorkspace(j);
    jct.UpdateJctLabel(true);
  }
}

// Moves only the first and last point of a pipe and keeps the distance between them, so its slope
// and length from end to end stay the same. Inner points are not touched.
void AlignPipes(const std::vector<std::int16_t>& pipes, bool& locked, std::int16_t code, float left, float right, float top,
                float bottom) {
  // With a grid in use the lines are drawn in by 0.1 before the ends are snapped: an extent of 100
  // to 500 is used as 100.1 to 499.9.
  if (GetGridSpacing() > 0 && (COMPDATA::WorkspacePrefs.SnapToGrid || OrthogonalDrawing())) {
    left += 0.1f;
    right -= 0.1f;
    top += 0.1f;
    bottom -= 0.1f;
  }
  for (std::int16_t p : pipes) {
    CPipe& pipe = *PipeAt(p);
    if (pipe.Locked) {
      locked = true;
      continue;
    }
    const std::int16_t n = pipe.NumVerticies();
    if (n < 2) continue;
    float x1 = pipe.Xwksp(1), xn = pipe.Xwksp(n), y1 = pipe.Ywksp(1), yn = pipe.Ywksp(n);
    const float dx = xn - x1, dy = yn - y1;
    switch (code) {
      case 0:
        // The end that already lies on that side goes to the line, and the other follows by dx.
        // With x1 300, xn 200 and left 50, dx is -100, so xn becomes 50 and x1 becomes 150.
        if (dx > 0) x1 = left, xn = left + dx;
        else xn = left, x1 = left - dx;
        break;
      // Both ends lie half of dx from the centre line. Left 100, right 500 and dx 200 give 200 and
      // 400; a negative dx just swaps the two sides.
      case 1: x1 = (left + right - dx) / 2, xn = (left + right + dx) / 2; break;
      case 2:
        if (dx > 0) xn = right, x1 = right - dx;
        else x1 = right, xn = right + dx;
        break;
      case 3:
        if (dy > 0) y1 = top, yn = top + dy;
        else yn = top, y1 = top - dy;
        break;
      case 4: y1 = (top + bottom - dy) / 2, yn = (top + bottom + dy) / 2; break;
      case 5:
        if (dy > 0) yn = bottom, y1 = bottom - dy;
        else y1 = bottom, yn = bottom + dy;
        break;
      default: break;
    }
    pipe.SetXwksp(1, SnapXToGrid(x1, 0));
    pipe.SetXwksp(n, SnapXToGrid(xn, 0));
    pipe.SetYwksp(1, SnapYToGrid(y1, 0));
    pipe.SetYwksp(n, SnapYToGrid(yn, 0));
    pipe.UpdateLabel(true);
  }
}

}  // namespace

// Code picks the line: 0 left, 1 centre, 2 right, 3 top, 4 middle, 5 bottom. Kind picks what is
// aligned: 0 pipes and junctions, 1 junctions alone, 2 pipes alone. Values outside these ranges do
// nothing.
void ArrangeSelectedObjects(std::int16_t code, std::int16_t kind) {
  if (code < 0 || code > 5 || kind < 0 || kind > 2) return;
  const std::vector<std::int16_t> jcts = kind == 2 ? std::vector<std::int16_t>() : SelectionListOf(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts);
  const std::vector<std::int16_t> selectedPipes = SelectionListOf(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  const std::vector<std::int16_t> pipes = kind == 1 ? std::vector<std::int16_t>() : selectedPipes;
  if (jcts.empty() && pipes.empty()) return;
  // The pipes whose ends follow the junctions are recorded with the selected ones.
  std::vector<std::int16_t> recorded = selectedPipes;
  if (kind != 2) {
    for (std::int16_t j : jcts) {
      CJctCommon& jct = *JctAt(j);
      // The junction's pipe list is brought up to date before its pipe numbers are read below.
      jct.SetConnectedPipes(true);
      for (std::int16_t k = 1; k <= jct.NumberOfPipes(); ++k) {
        const std::int16_t p = GetPipeIndex(jct.PipeNumber(k));
        // A pipe that joins two aligned junctions, or is selected itself, is met more than once
        // but must be recorded once.
        if (p > 0 && std::find(recorded.begin(), recorded.end(), p) == recorded.end()) recorded.push_back(p);
      }
    }
  }
  // The record has to be built before anything moves, because it holds the places that Undo goes
  // back to. Its headers count the lines that follow them.
  std::string text = "NumberOfJunctions= " + std::to_string(jcts.size()) + "\r\n";
  for (std::int16_t j : jcts) text += BuildJctPositionRecord(j) + "\r\n";
  text += "NumberOfPipes= " + std::to_string(recorded.size()) + "\r\n";
  for (std::int16_t p : recorded) text += BuildPipePositionRecord(p) + "\r\n";
  text += "NumberOfAnnotations= 0";
  // The extent routine takes lists that start at slot 1 with the count given apart, hence the
  // filler 0 in front.
  std::vector<std::int16_t> extentPipes{0}, extentJcts{0};
  extentPipes.insert(extentPipes.end(), pipes.begin(), pipes.end());
  extentJcts.insert(extentJcts.end(), jcts.begin(), jcts.end());
  float left = 0, right = 0, top = 0, bottom = 0;
  GetObjectsExtent(extentPipes, static_cast<std::int16_t>(pipes.size()), extentJcts, static_cast<std::int16_t>(jcts.size()), kind,
                   left, right, top, bottom, 0, true);
  bool locked = false;
  // The old places must be taken before the junctions are aligned and kept until the pipe ends
  // have followed them; only then are they forgotten.
  RememberJunctionPlaces(jcts);
  if (kind != 2) AlignJunctions(jcts, locked, code, left, right, top, bottom);
  // Pipes are aligned by themselves when they are the only kind asked for, or together with
  // junctions when automatic adjusting is off. Otherwise they move only through the junctions they
  // are joined to.
  if (kind == 2 || (kind == 0 && COMPDATA::WorkspacePrefs.AutoAdjust == 0)) AlignPipes(pipes, locked, code, left, right, top, bottom);
  if (kind != 2) {
    for (std::int16_t j : jcts)
      for (std::int16_t p : recorded) {
        bool pipeLocked = false;
        MovePipeEndsWithJunctions(p, pipeLocked, true, 0, 0, j);
      }
  }
  ForgetJunctionPlaces();
  UndoText() = text;
  UndoFlag() = kUndoMove;
  RedoFlag() = 0;
  RefreshAfterEdit(true);
  if (locked) {
    // The messages are in the order of kind, which indexes them directly, so the two must stay in
    // step.
    static const char* const kMessages[] = {"Some pipes or junctions were not moved because they are locked.",
                                            "Some junctions were not moved because they are locked.",
                                            "Some pipes were not moved because they are locked."};
    COMMON::ShowMessageBox(kMessages[kind], COMMON::kMsgInformation);
  }
}

void ToggleSelectionClosed() {
  const std::vector<std::int16_t> jcts = SelectionListOf(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts);
  const std::vector<std::int16_t> pipes = SelectionListOf(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  if (jcts.empty() && pipes.empty()) return;
  // The tool's check gives one new state for the whole selection, so a mixed selection ends up
  // alike instead of each object being inverted.
  const bool on = !PRIMARY::IsToolChecked(1110);
  SetSpecialConditionsTool(on);
  for (std::int16_t j : jcts) {
    CJctCommon& jct = *JctAt(j);
    if (jct.SpecialCondition() == -1 || jct.JctType == 27) continue;
    // Switching on writes 2 for types 15 and 21 and 1 for the others; switching off writes 0 for
    // every junction that got past the test above.
    jct.SetSpecialCondition(on ? (jct.JctType == 15 || jct.JctType == 21 ? 2 : 1) : 0);
    jct.UpdateJctLabel(true);
  }
  for (std::int16_t p : pipes) PipeAt(p)->SetSpecialCondition(on ? 1 : 0);
  RefreshAfterEdit(true);
}

void ApplyArrangeLock(bool lock) {
  const std::vector<std::int16_t> jcts = SelectionListOf(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts);
  const std::vector<std::int16_t> pipes = SelectionListOf(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  if (!IsAnythingSelected()) {
    UpdateLockToolState(false);
    return;
  }
  for (std::int16_t j : jcts) JctAt(j)->Locked = lock;
  for (std::int16_t p : pipes) PipeAt(p)->Locked = lock;
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i)
    if (CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(i); a && a->Selected) a->Locked = lock;
  UpdateLockToolState(lock);
  // The lock is kept with the model, but it moves nothing and leaves the results as they are.
  GLOBAL::DataSaved = false;
  RedrawWorkspace();
  // A lock is not an edit that Undo takes back: it ends what Undo and Redo held.
  ClearUndo();
}

// Action 0 multiplies coordinates by factor, measured from the workspace origin; any other action
// mirrors them about the centre of the objects' extent. Returns false only when growth is refused,
// and that happens before any object has moved.
bool ScaleFlipObjects(std::int16_t action, bool horizontal, bool vertical, const std::vector<std::int16_t>& pipes,
                      const std::vector<std::int16_t>& jcts, const std::vector<std::int16_t>& annotations, float factor,
                      bool skipCheck) {
  std::vector<std::int16_t> extentPipes{0}, extentJcts{0};
  extentPipes.insert(extentPipes.end(), pipes.begin(), pipes.end());
  extentJcts.insert(extentJcts.end(), jcts.begin(), jcts.end());
  float left = 0, right = 0, top = 0, bottom = 0;
  GetObjectsExtent(extentPipes, static_cast<std::int16_t>(pipes.size()), extentJcts, static_cast<std::int16_t>(jcts.size()), 0, left,
                   right, top, bottom, 0, true);
  // Widens the extent by one point, so that annotations count in the size test and in the mirror
  // centre along with the pipes and junctions.
  const auto take = [&](float x, float y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  };
  for (std::int16_t a : annotations) {
    const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(a);
    if (!note || note->OwnerForm != 1) continue;
    if (note->ShowText || note->ShowTextBox) {
      take(note->TrueX1(), note->TrueY1());
      take(note->TrueX2(), note->TrueY2());
    }
    if (note->ShowLine) {
      take(note->TrueLineX1(), note->TrueLineY1());
      take(note->TrueLineX2(), note->TrueLineY2());
    }
  }
  // Only growing can carry objects off the workspace; both edges are tested whichever
  // directions were chosen.
  if (action == 0 && factor > 1 && !skipCheck) {
    const char* refusal = nullptr;
    // The origin stays fixed while scaling, so only the right and bottom edges can pass the limit.
    // A right edge at 9000 and a factor of 1.5 is tested as 13500.
    if (right * factor > MaxWorkspaceExtent())
      refusal = "Cannot scale in horizontal direction because some pipes or junctions will locate off the Workspace.";
    else if (bottom * factor > MaxWorkspaceExtent())
      refusal = "Cannot scale in vertical direction because some pipes or junctions will locate off the Workspace.";
    if (refusal) {
      COMMON::Beep();
      COMMON::ShowMessageBox(refusal, COMMON::kMsgExclamation);
      return false;
    }
  }
  const float hc = left + (right - left) / 2, vc = top + (bottom - top) / 2;
  // Mirroring keeps the distance to the centre: with hc at 300, x 100 goes to 500, and a second
  // flip would bring 500 back to 100 before snapping.
  const auto mapX = [&](float x) { return action == 0 ? x * factor : 2 * hc - x; };
  const auto mapY = [&](float y) { return action == 0 ? y * factor : 2 * vc - y; };
  for (std::int16_t p : pipes) {
    CPipe* pipe = PipeAt(p);
    if (!pipe) continue;
    for (std::int16_t v = 1; v <= pipe->NumVerticies(); ++v) {
      if (vertical) pipe->SetYwksp(v, SnapYToGrid(mapY(pipe->Ywksp(v))));
      if (horizontal) pipe->SetXwksp(v, SnapXToGrid(mapX(pipe->Xwksp(v))));
    }
    pipe->UpdateLabel(true);
  }
  for (std::int16_t j : jcts) {
    CJctCommon* jct = JctAt(j);
    if (!jct) continue;
    // An icon is mapped by its middle and then set back to its corner. With h 20 and hc 300, an
    // icon at 100 to 140 has its middle at 120, which goes to 480, so it lands at 460 to 500;
    // mapping the corner itself would be off by the icon's width.
    const float h = GetJctIconSize(j, 1, false) / 2;
    if (vertical) jct->SetImageTop(SnapYToGrid(mapY(jct->ImageTop() + h)) - h);
    if (horizontal) jct->SetImageLeft(SnapXToGrid(mapX(jct->ImageLeft() + h)) - h);
    jct->UpdateJctLabel(true);
  }
  for (std::int16_t a : annotations) {
    const CAnnotation* note = COMPDATA::AnnotateMgr.Annotation(a);
    if (!note) continue;
    // An anchored annotation keeps its place beside its anchor: its stored coordinates are
    // offsets from the anchor, which scale with it and are mirrored about the anchor.
    const bool anchored = note->AnchorType != 0;
    if (action == 0) COMPDATA::AnnotateMgr.ScaleFlipAnotation(1, a, 0, horizontal, vertical, factor, factor, 0, 0);
    else COMPDATA::AnnotateMgr.ScaleFlipAnotation(1, a, 1, horizontal, vertical, anchored ? 0 : hc, anchored ? 0 : vc, 0, 0);
  }
  RefreshAfterEdit(true);
  // Scaling and flipping cannot be undone: what Undo and Redo held is forgotten.
  ClearUndo();
  return true;
}

}  // namespace WORKMOD
