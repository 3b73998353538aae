/*
 * Applies workspace preferences to pipes and junctions already drawn, and carries out shape,
 * direction and link colour commands on pipes. AlignAllObjects compares an earlier copy of the
 * preferences with the ones now in COMPDATA::WorkspacePrefs, updates icons and labels, and then
 * offers the snapping and orthogonal passes, which can also be called directly. Those passes work
 * on the shared object lists in GLOBAL, numbered from 1, and move junctions before pipes because
 * pipe ends take their place from the icons. The selection commands read GLOBAL::SelectedPipes,
 * whose entries also start at 1.
 */
#include "workspace/WORKMOD_Preferences.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctHost.h"
#include "platform/ui/Values.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {

bool Ask(const std::string& question) {
  return COMMON::ShowMessageBox(question, COMMON::kMsgQuestion | ui::MbYesNo) == ui::MsgYes;
}

}  // namespace

// Does nothing while SnapToGrid is off. Locked objects stay put unless includeLocked is set, and a
// single beep at the end tells that at least one was passed over.
void SnapObjectsToGrid(bool includeLocked) {
  if (!COMPDATA::WorkspacePrefs.SnapToGrid) return;
  bool locked = false;
  for (std::int32_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon* jct = JctAt(j);
    if (!jct) continue;
    if (jct->Locked && !includeLocked) {
      locked = true;
      continue;
    }
    const float s = GetJctIconSize(static_cast<std::int16_t>(j), 1, false);
    jct->SetImageLeft(SnapXToGrid(jct->ImageLeft(), s / 2));
    jct->SetImageTop(SnapYToGrid(jct->ImageTop(), s / 2));
    // Two icons snapped onto one place are moved apart.
    SeparateOverlappingJunction(static_cast<std::int16_t>(j), true, false);
    // The label is updated last because both the snap and the separation can move the icon.
    jct->UpdateJctLabel(true);
  }
  // Pipes come second: their ends are set from icon positions that the junction loop has already
  // settled.
  for (std::int32_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe* pipe = PipeAt(p);
    if (!pipe) continue;
    if (pipe->Locked && !includeLocked) {
      locked = true;
      continue;
    }
    const std::int16_t n = pipe->NumVerticies();
    for (std::int16_t v = 1; v <= n; ++v) {
      // An end at a junction goes to the centre of its icon; every other point to the grid.
      const std::int16_t endJct = v == 1 ? pipe->UpstreamJctIndex : v == n ? pipe->DownstreamJctIndex : 0;
      if (const CJctCommon* jct = endJct > 0 ? JctAt(endJct) : nullptr) {
        const float s = GetJctIconSize(endJct, 1, false);
        pipe->SetXwksp(v, jct->ImageLeft() + s / 2);
        pipe->SetYwksp(v, jct->ImageTop() + s / 2);
      } else {
        pipe->SetXwksp(v, SnapXToGrid(pipe->Xwksp(v), 0));
        pipe->SetYwksp(v, SnapYToGrid(pipe->Ywksp(v), 0));
      }
    }
    // Neighbouring points can land on one grid point, so duplicates are removed only after the
    // whole vertex loop, which relies on the count n taken before it.
    RemoveCoincidentVertices(static_cast<std::int16_t>(p), true);
    if (COMPDATA::WorkspacePrefs.OrthogonalGridOnly != 0) pipe->MakeOrthogonal();
    pipe->UpdateLabel(true);
  }
  ConnectAllPipes();
  if (locked) COMMON::Beep();
}

namespace {

// The pipes of the selection, or all of them.
std::vector<std::int16_t> PipesOf(bool selectedOnly) {
  std::vector<std::int16_t> list;
  // Both the count and the list start at 1, so entry 0 is skipped below; the result is an ordinary
  // list from 0, empty when the model has no pipes.
  const std::int16_t count = GLOBAL::NumPipes > 0 ? GetSortedPipeList(selectedOnly ? 1 : 0, list, false) : 0;
  std::vector<std::int16_t> out;
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) out.push_back(list[static_cast<std::size_t>(i)]);
  return out;
}

}  // namespace

void MakePipesOrthogonal(bool selectedOnly) {
  for (std::int16_t p : PipesOf(selectedOnly))
    if (CPipe* pipe = PipeAt(p)) {
      pipe->MakeOrthogonal();
      pipe->UpdateLabel(true);
    }
}

bool AnyPipeNotOrthogonal(bool selectedOnly) {
  for (std::int16_t p : PipesOf(selectedOnly))
    if (const CPipe* pipe = PipeAt(p); pipe && !pipe->IsPipeOrthogonal()) return true;
  return false;
}

void ReverseSelectedPipes() {
  std::vector<std::int16_t> pipes;
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i)
    pipes.push_back(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)]);
  if (pipes.empty()) {
    COMMON::Beep();
    return;
  }
  // All pipes are reversed before any junction is updated, since a junction may join two selected
  // pipes and must see both new directions.
  for (std::int16_t p : pipes)
    if (CPipe* pipe = PipeAt(p)) pipe->ReverseFlow();
  // The end junctions take their loss areas from the pipes' new directions.
  for (std::int16_t p : pipes)
    if (const CPipe* pipe = PipeAt(p))
      for (std::int16_t end : {pipe->UpstreamJctIndex, pipe->DownstreamJctIndex})
        if (CJctCommon* jct = JctAt(static_cast<std::int16_t>(std::abs(end))); jct && end != 0) jct->UpdatePipeAreaForLoss(3);
  for (std::int16_t p : pipes)
    if (CPipe* pipe = PipeAt(p)) pipe->UpdateLabel(true);
  ClearUndo();
  RefreshAfterEdit(true);
}

// Mode 0 removes the inner vertices, mode 2 adds one to every selected pipe, and any other mode
// switches: a pipe with 2 points gets a vertex, one with more loses its inner ones. Refused with a
// beep during orthogonal drawing.
void SetSelectedPipeSegments(std::int16_t mode) {
  if (OrthogonalDrawing()) {
    COMMON::Beep();
    return;
  }
  bool changed = false;
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i) {
    CPipe* pipe = PipeAt(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)]);
    if (!pipe) continue;
    const std::int16_t before = pipe->NumVerticies();
    if (before == 2) {
      if (mode == 0) continue;
      pipe->AddVertex(1, 0.0f, 0.0f, 0.0f);
    } else if (mode == 2) {
      pipe->AddVertex(1, 0.0f, 0.0f, 0.0f);
    } else {
      pipe->RemoveAllVertices();
    }
    // An unchanged vertex count means that nothing happened to this pipe; if that holds for all of
    // them, the undo state and the saved flag are left alone.
    if (pipe->NumVerticies() == before) continue;
    pipe->UpdateLabel(true);
    changed = true;
  }
  if (!changed) return;
  ClearUndo();
  if (GLOBAL::NumSelectedPipes == 1 && GLOBAL::SelectedPipes.size() > 1) ShowPipeHandles(GLOBAL::SelectedPipes[1]);
  RedrawWorkspace();
  GLOBAL::DataSaved = false;
}

// The new preferences must already be in COMPDATA::WorkspacePrefs when this is called; old holds
// the values from before the change.
void AlignAllObjects(const WorkspacePrefsData& old) {
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  const bool fontChanged = CommonStrings::ToUpper(old.LabelFontName) != CommonStrings::ToUpper(w.LabelFontName) ||
                           old.LabelFontSize != w.LabelFontSize || old.LabelFontBold != w.LabelFontBold ||
                           old.LabelFontItalic != w.LabelFontItalic;
  if (w.JunctionSize != old.JunctionSize) {
    // Icons whose size follows the preference keep their centres.
    const float toolWidth = JunctionModel::Host().ToolboxImageWidth();
    // Half the change in icon width, applied to left and top. With sizes 100 to 150 and a tool
    // width of 32, the shift is -50 * 0.01 * 32 / 2 = -8, so an icon growing by 16 moves 8 left
    // and up.
    const float shift = static_cast<float>(old.JunctionSize - w.JunctionSize) * 0.01f * toolWidth / 2.0f;
    for (std::int32_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      CJctCommon* jct = JctAt(j);
      // An icon with a size of its own does not change with the preference, so shifting it would
      // move its centre.
      if (!jct || jct->ImageSize() != -1.0f) continue;
      jct->SetImageLeft(jct->ImageLeft() + shift);
      jct->SetImageTop(jct->ImageTop() + shift);
    }
  }
  const bool pipeLabels = w.PipeThickness != old.PipeThickness || w.PipeArrow != old.PipeArrow || fontChanged;
  const bool jctLabels = w.JunctionSize != old.JunctionSize || fontChanged ||
                         w.JunctionLabelLocation != old.JunctionLabelLocation;
  if (pipeLabels)
    for (std::int32_t p = 1; p <= GLOBAL::NumPipes; ++p)
      if (CPipe* pipe = PipeAt(p)) pipe->UpdateLabel(true);
  if (jctLabels)
    for (std::int32_t j = 1; j <= GLOBAL::NumJcts; ++j)
      if (CJctCommon* jct = JctAt(j)) jct->UpdateJctLabel(true);
  if (pipeLabels || jctLabels || w.LabelColor != old.LabelColor || w.JctLabelColor != old.JctLabelColor)
    UpdateAllObjectLabels(0, 0);
  if (old.AutoAdjust == 0 && w.AutoAdjust != 0 && GLOBAL::NumPipes > 0 && GLOBAL::NumJcts > 0 &&
      Ask("Adjust all current pipes to junction centers now?"))
    ConnectAllPipes();
  // Also asked when only the grid size changes while snapping stays on.
  if ((w.GridSize != old.GridSize || w.SnapToGrid != old.SnapToGrid) && w.GridSize > 0 && w.SnapToGrid &&
      GLOBAL::NumPipes + GLOBAL::NumJcts > 0 && Ask("Snap all current pipes and junctions to the grid?"))
    SnapObjectsToGrid();
  // Tested after the snap, which may already have made pipes orthogonal; the question is dropped
  // when none is left to change.
  if (old.OrthogonalGridOnly == 0 && w.OrthogonalGridOnly != 0 && GLOBAL::NumPipes > 0 && AnyPipeNotOrthogonal(false) &&
      Ask("Make all pipes orthogonal?"))
    MakePipesOrthogonal(false);
  RedrawWorkspace();
}

// Negative LinkData marks a basis pipe, a positive value is the number of the pipe linked to, and
// zero means no link. Switching off only clears the flag and redraws; the stored colours are
// worked out afresh at the next switch on.
void ApplyPipeLinks(bool on) {
  const std::int16_t wanted = on ? 1 : 0;
  if (GLOBAL::ShowLinkedPipeColors == wanted) return;
  GLOBAL::ShowLinkedPipeColors = wanted;
  if (on) {
    std::int32_t bases = 0;
    for (std::int32_t p = 1; p <= GLOBAL::NumPipes; ++p)
      if (const CPipe* pipe = PipeAt(p); pipe && pipe->LinkData() < 0) ++bases;
    // Up to 6 bases pass 0 as the step count; from 7 on, the number of bases itself is passed.
    const std::int32_t steps = bases >= 7 ? bases : 0;
    const std::int32_t pipeColor = COMPDATA::WorkspacePrefs.PipeColor;
    const std::int32_t background = GetScenarioWorkspaceColor();
    // The next colour of the sequence other than the pipe colour.
    const auto next = [&](std::int32_t colour) {
      colour = COMMON::GetNextGroupColor(colour, steps);
      if (colour == pipeColor) colour = COMMON::GetNextGroupColor(colour, steps);
      return colour;
    };
    std::int32_t colour = -1;
    for (std::int32_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      CPipe* pipe = PipeAt(p);
      if (!pipe) continue;
      pipe->WkspLinkPipeColor = -1;
      if (pipe->LinkData() >= 0) continue;
      colour = next(colour);
      if (colour == background) colour = next(colour);
      pipe->WkspLinkPipeColor = colour;
    }
    // A second pass is needed because a basis may stand later in the list than the pipes linked to
    // it.
    for (std::int32_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      CPipe* pipe = PipeAt(p);
      if (!pipe || pipe->LinkData() <= 0) continue;
      // Follow the chain of links to its basis (a chain never runs longer than the pipe list).
      const CPipe* basis = pipe;
      // The step limit ends a circular chain: with 3 pipes linked in a ring the loop stops after 4
      // steps.
      for (std::int32_t step = 0; basis && basis->LinkData() > 0 && step <= GLOBAL::NumPipes; ++step)
        basis = PipeAt(GetPipeIndex(basis->LinkData()));
      // A chain that breaks off or runs in a circle reaches no basis, and its pipe keeps -1. If
      // pipe 5 links to 3 and 3 to basis 1, pipe 5 takes the colour of 1.
      pipe->WkspLinkPipeColor = basis && basis->LinkData() < 0 ? basis->WkspLinkPipeColor : -1;
    }
  }
  RedrawWorkspace();
}

}  // namespace WORKMOD
