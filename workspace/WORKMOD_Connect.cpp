// Pipe ends and junctions on the Workspace: the grid switches, keeping icons inside and apart,
// pushing pipe vertices apart, connecting pipe ends to the junction icons they lie in and
// centring them there, and the next free numbers of new objects.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctIconIndex.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {

// Gate of the centring functions: CenterPipeEnds, ConnectAllPipes and CenterPipeEndsOnJunction do
// nothing while it is false. MovePipeEndsWithJunctions does not ask it, so pipe ends can follow
// moved junctions with the preference off.
bool AutoAdjust() { return COMPDATA::WorkspacePrefs.AutoAdjust != 0; }

// The edges count as inside, so an end lying exactly on the border of an icon still belongs to it,
// and a point on the common edge of two touching icons is in both.
bool InSquare(float left, float top, float s, float x, float y) {
  return left <= x && x <= left + s && top <= y && y <= top + s;
}

}  // namespace

// ---- the grid switches ----

void SetSnapToGrid(bool on) {
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  // Switching on needs a grid to snap to, so a size of 0 becomes 2. Switching off leaves the size
  // as it is.
  if (on && w.GridSize == 0) w.GridSize = 2;
  w.SnapToGrid = on;
  PRIMARY::SetToolCheck(1615, on);
}

// With redraw false the preferences and the tool check change but the picture does not, so the
// caller has to redraw. Switching on also replaces a negative line style and a size below 1 with
// usable values.
void SetShowGrid(bool on, bool redraw) {
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  w.ShowGrid = on;
  PRIMARY::SetToolCheck(1619, on);
  if (on) {
    if (w.GridLineStyle < 0) w.GridLineStyle = 0;
    if (w.GridSize < 1) w.GridSize = 2;
  }
  if (redraw) RedrawWorkspace();
}

// One way only: the tool checks are set from the preferences, and no preference is changed and
// nothing is redrawn.
void ShowGridStateOfPreferences() {
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  PRIMARY::SetToolCheck(1615, w.SnapToGrid);
  PRIMARY::SetToolCheck(1616, w.OrthogonalGridOnly != 0);
  PRIMARY::SetToolCheck(1619, w.ShowGrid);
}

// The mode is stored and its tool checked before any advice appears. Cancelling the advice
// therefore keeps the new mode and only leaves the other settings alone.
void ConfirmOrthogonalMode(bool on, bool silent) {
  WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  prefs.OrthogonalGridOnly = on ? -1 : 0;
  PRIMARY::SetToolCheck(1616, on);
  // The advice, when the settings are not the ones orthogonal drawing works best with.
  const bool recommended = prefs.SnapToGrid && prefs.GridSize == 1 && prefs.AutoAdjust == 0;
  ui::Backend* backend = ui::CurrentBackend();
  if (!on || silent || COMPDATA::GeneralPrefs.ShowOrthoTips == 0 || recommended || !backend) return;
  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption("Suggested Settings For Orthogonal Drawing");
  box.LBL_GeneralOptions.setCaption(
      "The orthogonal feature will work best using a snap to fine grid setting and disabling the feature to "
      "automatically adjust pipe endpoints to junction centers. These features are available in the Workspace "
      "Preferences window. What you would like to do?");
  box.NumOptions = 4;
  const char* options[] = {"Use Snap to Fine Grid and No Pipe Centering (Recommended)", "Use Snap to Fine Grid",
                           "Disable Pipe Centering", "Use Current Settings"};
  for (int i = 0; i < 4; ++i) box.OPT_GeneralOptions[i].setCaption(options[i]);
  box.OPT_GeneralOptions[0].setValue(true);
  box.SetHelpID(606);
  box.ArrangeForm(true);
  box.show(ui::Modal);
  // The answers are copied out of the form before it is unloaded, and the decisions below use only
  // these copies.
  const bool cancelled = box.CancelProp != 0;
  const std::int16_t chosen = box.OptChosen;
  const bool remember = box.RememberChecked != 0;
  box.unload();
  if (cancelled) return;
  // Reached only when the form was not cancelled, so a ticked "remember" on a cancelled form does
  // not silence the advice.
  if (remember) COMPDATA::GeneralPrefs.ShowOrthoTips = 0;
  // The options overlap: 0 stands for both changes, 1 for the fine grid alone, 2 for no centring
  // alone, and 3 passes both tests untouched.
  if (chosen == 0 || chosen == 2) prefs.AutoAdjust = 0;
  if ((chosen == 0 || chosen == 1) && prefs.GridSize != 1) {
    prefs.GridSize = 1;
    prefs.SnapToGrid = true;
    PRIMARY::SetToolCheck(1615, true);
    RedrawWorkspace();
  }
}

// ---- keeping objects inside and apart ----

void KeepJunctionInWorkspace(std::int16_t jctIndex) {
  CJctCommon* j = JctAt(jctIndex);
  if (!j) return;
  const float s = GetJctIconSize(jctIndex, 1, false), extent = MaxWorkspaceExtent();
  if (j->ImageLeft() < 0) j->SetImageLeft(0);
  if (j->ImageTop() < 0) j->SetImageTop(0);
  // The position is the icon's top left corner, so the far limit is the extent less the icon size:
  // an icon of size 40 at left 980 in an extent of 1000 goes back to 960.
  if (j->ImageLeft() + s > extent) j->SetImageLeft(extent - s);
  if (j->ImageTop() + s > extent) j->SetImageTop(extent - s);
}

// Only icons with exactly the same left and top count as overlapping. The result tells that an
// overlap was found, not that it was resolved: it is also true when there was no room left to
// shift. With act false nothing moves. With skipSelected the other selected junctions are ignored
// as obstacles.
bool SeparateOverlappingJunction(std::int16_t jctIndex, bool act, bool skipSelected) {
  CJctCommon* j = JctAt(jctIndex);
  if (!j) return false;
  const float step = std::max(GetJctIconSize(0, 1, false), static_cast<float>(GetGridSpacing()));
  const float extent = MaxWorkspaceExtent();
  bool found = false;
  // Each shift can land on another junction: scan again until the place is free, at most once
  // per junction.
  for (std::int32_t pass = 0; pass <= GLOBAL::NumJcts; ++pass) {
    bool match = false;
    for (std::int16_t i = GLOBAL::NumJcts; i >= 1; --i) {
      const CJctCommon* other = JctAt(i);
      if (i == jctIndex || !other || (skipSelected && other->Selected)) continue;
      if (other->ImageLeft() == j->ImageLeft() && other->ImageTop() == j->ImageTop()) {
        match = true;
        break;
      }
    }
    if (!match) break;
    found = true;
    if (!act) return true;
    // Shifts go to the right, and down only when the right edge is too near. With a step of 40 and
    // other icons at left 100 and 140 on the same height, a junction at 100 goes to 140, then to
    // 180, and the third scan finds it free.
    if (j->ImageLeft() + step < extent) j->SetImageLeft(j->ImageLeft() + step);
    else if (j->ImageTop() + step < extent) j->SetImageTop(j->ImageTop() + step);
    else break;
  }
  return found;
}

float GetQuarterIconSize() { return GetJctIconSize(0, 1, false) / 4.0f; }

// Returns true when no checked vertex was close to another, and also for a missing pipe. Once a
// close pair is met the result is false, even if the pushes then part it. Vertex 0 means all
// vertices, from the last to the first, the pipe's ends included.
bool SeparateCloseVertices(std::int16_t pipeIndex, std::int16_t vertex, bool act) {
  CPipe* p = PipeAt(pipeIndex);
  if (!p) return true;
  const float q = GetQuarterIconSize();
  const float step = std::max(static_cast<float>(GetGridSpacing()), q);
  const float extent = MaxWorkspaceExtent();
  const std::int16_t n = p->NumVerticies();
  bool clear = true;
  const auto close = [&](std::int16_t a, std::int16_t b) {
    // Both distances must be under a quarter icon: vertices far apart in one direction only are
    // not close.
    return std::fabs(p->Xwksp(a) - p->Xwksp(b)) < q && std::fabs(p->Ywksp(a) - p->Ywksp(b)) < q;
  };
  for (std::int16_t v = vertex == 0 ? n : vertex; v >= 1 && (vertex == 0 || v == vertex); --v) {
    // A vertex hemmed in near an edge could be pushed back and forth: the pushes are bounded.
    for (std::int32_t push = 0; push <= 2 * n; ++push) {
      std::int16_t other = 0;
      for (std::int16_t i = 1; i <= n && other == 0; ++i)
        if (i != v && close(v, i)) other = i;
      if (other == 0) break;
      clear = false;
      if (!act) return false;
      const float x = p->Xwksp(v), y = p->Ywksp(v);
      // One push may not be enough. With a quarter icon and step of 10, a vertex at x 100 beside
      // one at 108 goes to 110, still only 2 away, and the next push to 120 clears it. In
      // orthogonal drawing only x changes.
      p->SetXwksp(v, x + step < extent ? x + step : x - step);
      if (!OrthogonalDrawing()) p->SetYwksp(v, y + step < extent ? y + step : y - step);
    }
  }
  return clear;
}

// Removes inner vertices that lie exactly on any other vertex of the pipe, neighbour or not. The
// first and last vertex are never removed, so the pipe keeps its ends. With remove false it only
// reports whether there are such vertices.
bool RemoveCoincidentVertices(std::int16_t pipeIndex, bool remove) {
  CPipe* p = PipeAt(pipeIndex);
  if (!p) return false;
  bool found = false;
  // Going down from the last inner vertex keeps the numbers of the vertices still to be visited
  // valid after a removal.
  for (std::int16_t v = static_cast<std::int16_t>(p->NumVerticies() - 1); v >= 2; --v) {
    for (std::int16_t i = 1; i <= p->NumVerticies(); ++i) {
      if (i == v || p->Xwksp(i) != p->Xwksp(v) || p->Ywksp(i) != p->Ywksp(v)) continue;
      found = true;
      if (remove) p->RemoveVertex(v);
      // After a removal v names a different vertex, so the inner scan must stop here.
      break;
    }
  }
  return found;
}

// ---- pipe ends and junctions ----

void CenterPipeEnds(std::int16_t pipeIndex) {
  // The junctions are found through the labels held by the pipe, so these must be up to date
  // before the call. An end moves only if it already lies inside the icon of its labelled
  // junction.
  CPipe* p = PipeAt(pipeIndex);
  if (!p || !AutoAdjust() || p->Locked || p->NumVerticies() < 2) return;
  for (int end = 0; end < 2; ++end) {
    const bool upstream = end == 0;
    const std::int16_t label = upstream ? p->UpstreamJctLabel : p->DownstreamJctLabel;
    if (label < 1) continue;
    const std::int16_t ji = GetJctIndex(label);
    const CJctCommon* j = JctAt(ji);
    if (!j) continue;
    const float s = std::round(GetJctIconSize(ji, 1, false));
    const std::int16_t n = p->NumVerticies();
    const std::int16_t v = upstream ? 1 : n, next = upstream ? 2 : static_cast<std::int16_t>(n - 1);
    // The old position is kept because the orthogonal step below needs it to tell which way the
    // end leg ran.
    const float x = p->Xwksp(v), y = p->Ywksp(v);
    if (!InSquare(j->ImageLeft(), j->ImageTop(), s, x, y)) continue;
    const float cx = j->ImageLeft() + s / 2, cy = j->ImageTop() + s / 2;
    p->SetXwksp(v, cx);
    p->SetYwksp(v, cy);
    if (OrthogonalDrawing() && !p->IsPipeOrthogonal()) {
      // The neighbour follows in the one coordinate it shared with the end. An end at (100, 50)
      // with its neighbour at (100, 200) and a centre at (104, 52) gives a neighbour at (104,
      // 200), and the leg stays vertical.
      if (p->Xwksp(next) == x) p->SetXwksp(next, cx);
      else if (p->Ywksp(next) == y) p->SetYwksp(next, cy);
    }
    p->UpdateLabel(true);
  }
}

void ConnectAllPipes() {
  if (!AutoAdjust() || GLOBAL::NumPipes < 1 || GLOBAL::NumJcts < 1) return;
  // The pipe ends move to the icons' centres here; the icons stay where they are.
  const JctIconIndex::Scope nearIcons;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    CPipe* p = PipeAt(i);
    if (!p) continue;
    // The connections are renewed before the centring, which relies on the pipe's junction labels.
    p->SetConnectedJcts(true);
    p->IsPipeDefined(true);
    CenterPipeEnds(i);
  }
}

// Works from positions, not from labels: every unlocked pipe with an end inside this icon is drawn
// to its centre. At most one end of a pipe is taken, the first vertex before the last.
void CenterPipeEndsOnJunction(std::int16_t jctIndex) {
  const CJctCommon* j = JctAt(jctIndex);
  if (!j || !AutoAdjust() || GLOBAL::NumPipes < 1) return;
  const float s = GetJctIconSize(jctIndex, 1, false);
  const float cx = j->ImageLeft() + s / 2, cy = j->ImageTop() + s / 2;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    CPipe* p = PipeAt(i);
    if (!p || p->Locked || p->NumVerticies() < 2) continue;
    const std::int16_t n = p->NumVerticies();
    bool locked = false, moved = false;
    if (InSquare(j->ImageLeft(), j->ImageTop(), s, p->Xwksp(1), p->Ywksp(1))) {
      p->SetXwksp(1, cx);
      p->SetYwksp(1, cy);
      // The end is already at the centre; this call brings the adjoining vertices into line. The 0
      // for the other junction makes that end depend on its labelled junction, which moves it only
      // if selected.
      if (OrthogonalDrawing()) MovePipeEndsWithJunctions(i, locked, false, jctIndex, 0, 0);
      moved = true;
    } else if (InSquare(j->ImageLeft(), j->ImageTop(), s, p->Xwksp(n), p->Ywksp(n))) {
      p->SetXwksp(n, cx);
      p->SetYwksp(n, cy);
      if (OrthogonalDrawing()) MovePipeEndsWithJunctions(i, locked, false, 0, jctIndex, 0);
      moved = true;
    }
    if (moved) p->UpdateLabel(true);
  }
}

namespace {

// Junction index to its icon's left and top before the move under way.
std::map<std::int16_t, std::pair<float, float>>& JunctionPlacesBeforeMove() {
  // One map shared by all callers and keyed by list index, so its entries hold only while no
  // junction is added or deleted between remembering and forgetting.
  static std::map<std::int16_t, std::pair<float, float>> places;
  return places;
}

}  // namespace

// Call this before the icons move; MovePipeEndsWithJunctions then measures each junction's shift
// from these places. Earlier entries are dropped, and indexes without a junction get none.
void RememberJunctionPlaces(const std::vector<std::int16_t>& jcts) {
  auto& places = JunctionPlacesBeforeMove();
  places.clear();
  for (std::int16_t j : jcts)
    if (const CJctCommon* jct = JctAt(j)) places[j] = {jct->ImageLeft(), jct->ImageTop()};
}

// From here on a relative move finds no old place and puts the pipe ends on the icon centres.
void ForgetJunctionPlaces() { JunctionPlacesBeforeMove().clear(); }

// A junction index below 1 means the pipe's own labelled junction, which then counts only if it is
// selected. An onlyJct above 0 limits the move to ends at that junction. The flag locked is only
// ever set, never cleared, so a caller can pass one flag through many pipes.
void MovePipeEndsWithJunctions(std::int16_t pipeIndex, bool& locked, bool relative, std::int16_t upJct,
                               std::int16_t downJct, std::int16_t onlyJct) {
  CPipe* p = PipeAt(pipeIndex);
  if (!p || p->NumVerticies() < 2) return;
  if (p->Locked) {
    locked = true;
    return;
  }
  for (int end = 0; end < 2; ++end) {
    const bool upstream = end == 0;
    std::int16_t ji = upstream ? upJct : downJct;
    bool own = false;
    if (ji < 1) {
      ji = GetJctIndex(upstream ? p->UpstreamJctLabel : p->DownstreamJctLabel);
      own = true;
    }
    const CJctCommon* j = JctAt(ji);
    if (!j || (onlyJct > 0 && ji != onlyJct) || (own && !j->Selected)) continue;
    const std::int16_t n = p->NumVerticies();
    const std::int16_t v = upstream ? 1 : n;
    // Relative: the end moves as far as its junction did; otherwise (or with no place from before
    // the move) it goes to the icon's centre.
    const float s = GetJctIconSize(ji, 1, false);
    float nx = j->ImageLeft() + s / 2, ny = j->ImageTop() + s / 2;
    const auto& before = JunctionPlacesBeforeMove();
    if (const auto old = before.find(ji); relative && old != before.end()) {
      // The end keeps its offset within the icon: if the icon's left went from 100 to 130, an end
      // at x 110 goes to 140.
      nx = p->Xwksp(v) + (j->ImageLeft() - old->second.first);
      ny = p->Ywksp(v) + (j->ImageTop() - old->second.second);
    }
    if (OrthogonalDrawing()) {
      if (n == 2) {
        const std::int16_t other = upstream ? 2 : 1;
        // A straight pipe whose ends no longer share a coordinate needs a corner. For a pipe from
        // (0, 0) to (100, 0) with the upstream end going to (10, 40), the corner is (10, 0): one
        // vertical and one horizontal leg.
        if (nx != p->Xwksp(other) && ny != p->Ywksp(other)) {
          if (upstream) p->AddVertex(1, nx, p->Ywksp(2), 0.0f);
          else p->AddVertex(1, p->Xwksp(1), ny, 0.0f);
        }
      } else {
        const std::int16_t a = upstream ? 2 : static_cast<std::int16_t>(n - 1);
        const std::int16_t b = upstream ? 3 : static_cast<std::int16_t>(n - 2);
        // The neighbour slides along its next leg, which keeps its direction while the end leg
        // stays square to it. With the end at (0, 0), then (0, 50) and (80, 50), moving the end to
        // (10, 5) takes the neighbour to (10, 50).
        if (p->Ywksp(a) == p->Ywksp(b)) p->SetXwksp(a, nx);
        else if (p->Xwksp(a) == p->Xwksp(b)) p->SetYwksp(a, ny);
      }
    }
    // The count is read again because a corner may just have been added; the earlier v would then
    // miss the downstream end.
    const std::int16_t last = upstream ? 1 : p->NumVerticies();
    p->SetXwksp(last, nx);
    p->SetYwksp(last, ny);
  }
  if (OrthogonalDrawing()) p->RemoveRedundantVertices();
  // Moving ends and neighbours can put an inner vertex exactly on another, in either drawing mode.
  RemoveCoincidentVertices(pipeIndex, true);
  p->UpdateLabel(true);
}

// An index above 0 updates that pipe alone, otherwise the selected pipes are taken.
void UpdatePipeConnections(std::int16_t pipeIndex) {
  std::vector<std::int16_t> pipes;
  if (pipeIndex > 0) pipes.push_back(pipeIndex);
  else
    for (std::int16_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i)
      pipes.push_back(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)]);
  bool recompute = false;
  for (std::int16_t i : pipes) {
    CPipe* p = PipeAt(i);
    if (!p) continue;
    if (p->SetConnectedJcts(true)) recompute = true;
    p->IsPipeDefined(true);
    // 0 clears the closed state, -1 leaves status and text alone, and any other value marks the
    // pipe as closed by itself, for example "P12" for pipe 12.
    const std::int16_t special = p->SpecialCondition();
    if (special == 0) {
      p->ModelStatus = 0;
      p->PipeClosedBy.clear();
    } else if (special != -1) {
      p->ModelStatus = 1;
      p->PipeClosedBy = "P" + std::to_string(p->Number());
      recompute = true;
    }
  }
  // The model status is worked out once after the loop, when all pipes have their new connections,
  // rather than for each pipe.
  if (recompute) SOLVMOD::SetModelStatus(false, false, true);
}

namespace {

// The register's next number, but never one a listed object already carries: the number after
// the highest in use by the numbering step (the junction register is not kept by every road
// that makes junctions).
template <class List>
std::int16_t NextNumber(CTagRegister* reg, const List& list, std::int16_t count, std::int16_t step, std::int16_t suggested) {
  // The suggestion is kept only if it is positive, no listed object has it and the register
  // returns the same number. Otherwise the larger candidate wins: with 7 from the register, 20 as
  // the highest in use and a step of 5, the result is 25.
  std::int32_t highest = 0;
  bool suggestedFree = suggested > 0;
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) {
    if (!list[static_cast<std::size_t>(i)]) continue;
    const std::int32_t n = list[static_cast<std::size_t>(i)]->Number();
    highest = std::max(highest, n);
    if (n == suggested) suggestedFree = false;
  }
  const std::int32_t fromRegister = reg ? reg->FindNextTag(suggested) : 0;
  if (suggestedFree && fromRegister == suggested) return suggested;
  // A step below 1 counts as 1, so this candidate is above every number in use. Without a register
  // it decides alone.
  const std::int32_t next = std::max<std::int32_t>(fromRegister, highest + std::max<std::int16_t>(1, step));
  // The sum is formed in 32 bits and capped before it is narrowed to the 16-bit result.
  return static_cast<std::int16_t>(std::min<std::int32_t>(next, 30000));
}

}  // namespace

std::int16_t GetNextPipeNumber(std::int16_t suggested) {
  return NextNumber(COMPDATA::PipeTagRegister.get(), GLOBAL::PipeList, GLOBAL::NumPipes, COMPDATA::WorkspacePrefs.AutoIncPipe,
                    suggested);
}

std::int16_t GetNextJctNumber(std::int16_t suggested) {
  return NextNumber(COMPDATA::JctTagRegister.get(), GLOBAL::JctList, GLOBAL::NumJcts, COMPDATA::WorkspacePrefs.AutoIncJct,
                    suggested);
}

}  // namespace WORKMOD
