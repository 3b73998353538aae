// Opening the property window of a pipe or junction: the pipe-count checks of each junction
// type, the placement of a junction's window beside its icon, and the loop that follows the
// jumps from one window to the next. The windows themselves are installed by the windows layer;
// a type whose window is not part of this build says so.
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonFiles_Paths.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace WORKMOD {

namespace {

// Runs the property windows of pipes and junctions through openers kept in one map by type code,
// where code 0 stands for pipes. OpenSpecWindow loops as long as the Workspace form holds a
// junction or pipe index; it calls the pipe opener itself and leaves junctions to ShowJctSpecForm,
// which checks the pipe count, picks a place beside the icon and calls the opener. Those two index
// fields carry the request in and the jump target out, so both at zero ends the loop.
std::map<std::int16_t, SpecWindowOpener>& Openers() {
  static std::map<std::int16_t, SpecWindowOpener> openers;
  return openers;
}

// Index 0 is let through, so the object in slot 0 can be sized and checked like a junction. Null
// comes back for an index out of range or an empty slot, and callers have to allow for it.
CJctCommon* JctOrScratch(std::int32_t i) {
  return i >= 0 && i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size()
             ? GLOBAL::JctList[static_cast<std::size_t>(i)].get()
             : nullptr;
}

// ShowJctSpecForm fills this just before it calls an opener and resets it right after, so the
// request belongs to the window being shown.
CustomEditRequest& PendingCustomEdit() {
  static CustomEditRequest request;
  return request;
}

// The window-opening trace of the debug log.
void Trace(const std::string& text) {
  if (GLOBAL::DebugLevel == 1) CommonFiles::WriteDebugLog(text);
}

// Without a Workspace form there is no backend to ask, and the call does nothing.
void SetPointer(ui::MousePointer pointer) {
  if (WorkspaceForm* ws = WorkspaceForm::Instance()) ws->backend().services().setMousePointer(pointer);
}

// The pointer goes back first, because OpenSpecWindow has already put up the hourglass and the
// message box would otherwise appear under it.
void NotBuilt() {
  SetPointer(ui::MousePointer::Default);
  COMMON::ShowMessageBox(CMainWindow::kNotBuiltText, COMMON::kMsgInformation);
}

// A null tail marks a type that has no property window; an empty one marks a type whose messages
// are written out in JctSpecFormRefusal.
struct TypeRule {
  float width, height;
  const char* tail;  // the text after the maximum in the standard message
};

// Window sizes and the standard messages by type code.
TypeRule RuleOf(std::int16_t type) {
  switch (type) {
    case 1: return {9720, 8075, " pipes may be connected to a Branch junction. Move unwanted pipes off of junction."};
    case 2: return {10680, 8595, " pipes may be connected to a Reservoir junction. Move unwanted pipes off of junction."};
    case 3: return {9750, 8055, " pipe may be connected to an Assigned Flow junction. Please move extra pipes off of junction."};
    case 4: return {9750, 8055, " pipes may be connected to an Assigned Pressure junction. Move unwanted pipes off of junction."};
    case 5: return {9900, 7365, " pipes may be connected to an Area Change junction. Move unwanted pipes off of junction."};
    case 6: return {11010, 7665, " pipes may be connected to a 90 Degree Bend junction. Move unwanted pipes off of junction."};
    // The tail is empty but not null, so the type passes the test for a known window and gets its
    // own messages; type 27 does the same.
    case 7: return {9570, 7170, ""};
    case 8: return {12000, 8595, " pipes may be connected to a Valve junction. Move extra pipes off of junction."};
    case 9: return {11055, 8220, " pipes may be connected to a Control Valve junction. Move unwanted pipes off of junction."};
    case 10: return {12000, 7665, " pipes may be connected to a Check Valve junction. Please move extra pipes off of junction."};
    case 11: return {9570, 7170, " pipe may be connected to a Dead End junction. Move unwanted pipes off of junction."};
    case 12: return {12000, 8550, " pipes may be connected to an Orifice junction. Move unwanted pipes off of junction."};
    case 13: return {12000, 7620, " pipes may be connected to a Venturi junction. Move unwanted pipes off of junction."};
    case 14: return {12000, 7680, " pipes may be connected to a Screen junction. Move unwanted pipes off of junction."};
    case 15: return {12000, 7680, " pipes may be connected to a Heat Exchanger junction. Move unwanted pipes off of junction."};
    case 16: return {12000, 8055, " pipes may be connected to a Spray Discharge junction. Move unwanted pipes off of junction."};
    case 17: return {12000, 8580, " pipes may be connected to a Pump junction. Please move extra pipes off of junction."};
    case 18: return {9900, 7365, " pipes may be connected to a Jet Pump junction. Move unwanted pipes off of junction."};
    case 19: return {9570, 7170, " pipes may be connected to a Volume Balance junction. Move unwanted pipes off of junction."};
    case 20: return {12000, 7575, " pipes may be connected to a General Component junction. Move unwanted pipes off of junction."};
    case 21: return {12000, 8595, " pipes may be connected to a Relief Valve junction. Please move extra pipes off of junction."};
    case 27: return {12000, 8595, ""};
    // Takes in type 0, which also stands for a missing junction, and the codes without a case,
    // such as 22. The null tail makes JctSpecFormRefusal turn them down.
    default: return {9600, 7200, nullptr};
  }
}

}  // namespace

// A later call for the same type replaces the earlier opener, and an empty opener removes the
// entry, so HasSpecWindowOpener goes back to false.
void SetSpecWindowOpener(std::int16_t jctType, SpecWindowOpener opener) {
  if (opener) Openers()[jctType] = std::move(opener);
  else Openers().erase(jctType);
}

bool HasSpecWindowOpener(std::int16_t jctType) { return Openers().count(jctType) != 0; }

// A missing junction is sized as type 0, which gives 9600 by 7200.
void GetJctSpecFormSize(std::int16_t jctIndex, float& width, float& height) {
  const CJctCommon* j = JctOrScratch(jctIndex);
  const TypeRule rule = RuleOf(j ? j->JctType : 0);
  width = rule.width;
  height = rule.height;
}

// An empty string means the window may open; other results are the message to show. The general
// limit is tested before the tighter ones for exit valves, so with too many pipes the general
// message wins.
std::string JctSpecFormRefusal(std::int16_t jctIndex) {
  const CJctCommon* j = JctOrScratch(jctIndex);
  if (!j) return "Junction type not available yet.";
  const std::int16_t type = j->JctType;
  const TypeRule rule = RuleOf(type);
  // This return has to come before the standard message is put together, since adding a null
  // pointer to a std::string is undefined.
  if (!rule.tail) return "Junction type not available yet.";
  // Slot 0 counts as having no pipes. The tests for three connected pipes also ask for an index
  // above 0, so they do not refuse it.
  const std::int16_t n = jctIndex == 0 ? 0 : j->NumberOfPipes();
  const std::int16_t max = j->MaxNumPipes();
  const std::string standard = "A maximum of " + std::to_string(max) + rule.tail;
  switch (type) {
    case 3:
      // The limit here depends on the position in the specific type, not on MaxNumPipes: two pipes
      // are refused at position 1 and accepted at position 2. Without a specific type the count is
      // not tested.
      if (n > 1 && j->SpecificJunctionType() && j->SpecificJunctionType()->Position() <= 1) return standard;
      return {};
    case 7:
      if (n > max) return "A maximum of 3 pipes may be connected to Tee/Wye junction. Move unwanted pipes off of junction.";
      if (n < 3 && jctIndex > 0) return "Tees and Wyes require three connecting pipes before specifications can be performed.";
      return {};
    case 27:
      if (n > max) return "A maximum of 3 pipes may be connected to Three Way Valve junction. Move unwanted pipes off of junction.";
      if (n < 3 && jctIndex > 0) return "Three Way Valves require three connecting pipes before specifications can be performed.";
      return {};
    default: break;
  }
  if (n > max) return standard;
  // Exit valves take one pipe even where the type allows more: if the maximum is 2, a second pipe
  // passes the test above and is refused here.
  if (type == 8 && n > 1) {
    const auto* valve = j->TypedSlot<CJctValve>(8);
    if (valve && valve->ExitType) return "A maximum of 1 pipe may be connected to an exit type Valve junction. Move extra pipes off of junction.";
  }
  if (type == 21 && n > 1) {
    const auto* relief = j->TypedSlot<CJctReliefValve>(21);
    if (relief && relief->ValveType == 2) return "A maximum of one pipe may be connected to an exit Relief Valve. Please move extra pipes off of junction.";
  }
  return {};
}

// Finds a window place around a point (cx, cy), keeping gap between them. The first candidate that
// fits wins, and when none does, left and top stay untouched. With the point at (5000, 5000), gap
// 300, a window of 9000 by 4000 and a screen of 20000 by 15000, the place above fits: top is 5000
// - 300 - 4000 = 700 and left is 5000 - 4500 = 500.
bool FirstPlaceBeside(double cx, double cy, double gap, double w, double h, double sw, double sh, double belowLimit,
                      double& left, double& top) {
  struct Candidate {
    bool fits;
    double top, left;
  };
  // The order is the preference: centred above, centred below, right, left, then above or below
  // pushed flat against the screen side that the centred window would cross.
  const std::array<Candidate, 8> candidates{{
      {cy - gap - h > 0 && cx - w / 2 > 0 && cx + w / 2 < sw, cy - gap - h, cx - w / 2},
      {cy + gap + h < belowLimit && cx - w / 2 > 0 && cx + w / 2 < sw, cy + gap, cx - w / 2},
      {cx + gap + w < sw && cy - h / 2 > 0 && cy + h / 2 < sh, cy - h / 2, cx + gap},
      {cx - gap - w > 0 && cy - h / 2 > 0 && cy + h / 2 < sh, cy - h / 2, cx - gap - w},
      {cy - gap - h > 0 && cx - w / 2 < 0, cy - gap - h, 0},
      {cy - gap - h > 0 && cx + w / 2 > sw, cy - gap - h, sw - w},
      {cy + gap + h < sh && cx - w / 2 < 0, cy + gap, 0},
      {cy + gap + h < sh && cx + w / 2 > sw, cy + gap, sw - w},
  }};
  for (const Candidate& c : candidates) {
    if (!c.fits) continue;
    top = c.top;
    left = c.left;
    return true;
  }
  return false;
}

// On entry left and top hold the fallback place, which is kept when no candidate fits and is then
// corrected like the others.
void PlaceBesideIcon(float cx, float cy, float s, float w, float h, float sw, float sh, float& left, float& top) {
  // Below the icon only down to 95 % of the screen, where the taskbar may lie.
  double l = left, t = top;
  if (FirstPlaceBeside(cx, cy, s, w, h, sw, sh, 0.95 * sh, l, t)) {
    left = static_cast<float>(l);
    top = static_cast<float>(t);
  }
  if (top < 0) top = 0;
  // A window that crosses a screen side is centred across the screen, not pushed to the edge: with
  // sw 20000, w 12000 and left -500, left becomes 4000.
  if (left < 0) left = sw / 2 - w / 2;
  if (top + h > sh) top = sh - h;
  if (left + w > sw) left = sw / 2 - w / 2;
}

// Returns a copy, so a window can keep the request after ShowJctSpecForm has reset the pending
// one.
CustomEditRequest CurrentCustomEdit() { return PendingCustomEdit(); }

// The junction comes from WorkspaceJctIndex on the form, not from a parameter, and on return the
// form's index fields hold the jump target or zero. cancelled is set for a refusal, a type without
// an opener and a cancelled window, but stays false when there is no Workspace form.
void ShowJctSpecForm(std::int16_t centreOnMain, bool& cancelled, std::int32_t usage, std::int16_t customIndex,
                     ui::Form* owner) {
  cancelled = false;
  WorkspaceForm* ws = WorkspaceForm::Instance();
  if (!ws) return;
  const std::int16_t j = ws->WorkspaceJctIndex;
  const std::string refusal = JctSpecFormRefusal(j);
  if (!refusal.empty()) {
    ws->backend().services().setMousePointer(ui::MousePointer::Default);
    COMMON::Beep();
    COMMON::ShowMessageBox(refusal, COMMON::kMsgInformation);
    cancelled = true;
    ws->WorkspaceJctIndex = 0;
    return;
  }
  const CJctCommon* jct = JctOrScratch(j);
  const std::int16_t type = jct ? jct->JctType : 0;
  // Tested before Openers()[type] below, because that lookup would add an empty entry for an
  // unregistered type and HasSpecWindowOpener would then report it as present.
  if (!HasSpecWindowOpener(type)) {
    NotBuilt();
    cancelled = true;
    ws->WorkspaceJctIndex = 0;
    ws->WorkspacePipeIndex = 0;
    return;
  }
  float w = 0, h = 0;
  GetJctSpecFormSize(j, w, h);
  // Both stay -1 and reach the opener that way when centring is asked for by the caller or by
  // AlwaysCenterOwner.
  float left = -1, top = -1;
  if (centreOnMain != 1 && !GLOBAL::AlwaysCenterOwner && jct) {
    ui::Services& services = ws->backend().services();
    const float s = GetJctIconSize(j, 1, false);
    const ui::Canvas& c = ws->PIC_Workspace.canvas;
    // Centre of the icon on screen scale, offset by the picture's own place, which is taken off
    // again for clientToScreen. With Zoom 2, ImageLeft 1000, an icon of 300 and scaleLeft 400, the
    // picture-relative x is 300 + 2000 - 800 = 1500.
    const float x = ws->Zoom * s / 2 + jct->ImageLeft() * ws->Zoom + static_cast<float>(ws->PIC_Workspace.left() - c.scaleLeft() * ws->Zoom);
    const float y = ws->Zoom * s / 2 + jct->ImageTop() * ws->Zoom + static_cast<float>(ws->PIC_Workspace.top() - c.scaleTop() * ws->Zoom);
    const ui::Point anchor = services.clientToScreen(ws->PIC_Workspace, {x - ws->PIC_Workspace.left(), y - ws->PIC_Workspace.top()});
    left = top = 0;
    if (CMainWindow* main = CMainWindow::Current()) {
      // Centred on the main window as the fallback for PlaceBesideIcon.
      left = static_cast<float>(main->left() + main->width() / 2 - w / 2);
      top = static_cast<float>(main->top() + main->height() / 2 - h / 2);
    }
    PlaceBesideIcon(static_cast<float>(anchor.x), static_cast<float>(anchor.y), s, w, h,
                    static_cast<float>(services.screenWidth()), static_cast<float>(services.screenHeight()), left, top);
  }
  ws->OpeningSpecWindow = false;
  PendingCustomEdit() = usage == 2 ? CustomEditRequest{customIndex, owner} : CustomEditRequest{};
  Trace("  Loading property window");
  Trace("  Ready to show property window -- " + std::to_string(usage));
  const SpecWindowResult result = Openers()[type](j, usage, left, top);
  Trace("  Done showing property window");
  PendingCustomEdit() = CustomEditRequest{};
  // Both indices are cleared before a jump is stored, so no more than one is above zero and
  // OpenSpecWindow can tell which kind of window comes next. A cancelled window leaves both at
  // zero.
  ws->WorkspaceJctIndex = 0;
  ws->WorkspacePipeIndex = 0;
  if (result.Cancelled) {
    cancelled = true;
  } else {
    Trace("  Setting workspace pipe/jct for jump");
    // If a result names both a pipe and a junction, the pipe is taken.
    if (result.JumpToPipeIndex > 0) ws->WorkspacePipeIndex = result.JumpToPipeIndex;
    else if (result.JumpToJctIndex > 0) ws->WorkspaceJctIndex = result.JumpToJctIndex;
  }
  Trace("  Unloading property window");
  Trace("  Setting JctForm = nothing");
  Trace("  Setting specific form = nothing");
  Trace("  Leaving ShowJctSpecForm");
  // After a junction window, cancelled or not, the model counts as changed.
  GLOBAL::DataSaved = false;
}

void GetPipeFormSize(float& width, float& height) {
  width = 11985;
  height = 8595;
}

// Starts from the centre of the main window and keeps that place when there is no Workspace form,
// no such pipe or no vertex. Otherwise the window is centred across the midpoint of the pipe's
// ends and put above or below it.
void PlacePipeForm(std::int16_t pipeIndex, float& left, float& top) {
  float w = 0, h = 0;
  GetPipeFormSize(w, h);
  left = top = 0;
  if (CMainWindow* main = CMainWindow::Current()) {
    left = static_cast<float>(main->left() + main->width() / 2 - w / 2);
    top = static_cast<float>(main->top() + main->height() / 2 - h / 2);
  }
  WorkspaceForm* ws = WorkspaceForm::Instance();
  const CPipe* pipe = pipeIndex >= 1 && pipeIndex <= GLOBAL::NumPipes && static_cast<std::size_t>(pipeIndex) < GLOBAL::PipeList.size()
                          ? GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)].get()
                          : nullptr;
  if (!ws || !pipe || pipe->NumVerticies() < 1) return;
  ui::Services& services = ws->backend().services();
  const ui::Canvas& c = ws->PIC_Workspace.canvas;
  const std::int16_t last = pipe->NumVerticies();
  // The midpoint of the pipe's ends, in whole pixels of the picture, then on the screen.
  const double px = ui::kTwipsPerPixel;
  // Just the first and last vertex count; bends in between do not shift the midpoint.
  const double mx = ((pipe->Xwksp(1) + pipe->Xwksp(last)) / 2.0 - c.scaleLeft()) * ws->Zoom;
  const double my = ((pipe->Ywksp(1) + pipe->Ywksp(last)) / 2.0 - c.scaleTop()) * ws->Zoom;
  const ui::Point anchor = services.clientToScreen(
      ws->PIC_Workspace, {static_cast<ui::Twips>(std::nearbyint(mx / px) * px), static_cast<ui::Twips>(std::nearbyint(my / px) * px)});
  const float screenW = static_cast<float>(services.screenWidth()), screenH = static_cast<float>(services.screenHeight());
  const float icon = GetJctIconSize(0, 1, true);
  const auto x = static_cast<float>(anchor.x), y = static_cast<float>(anchor.y);
  left = x - w / 2;
  // The window goes to the side with more room. With a screen height of 12000, y 7000, h 5000 and
  // icon 300, the point lies in the lower half and top is 7000 - 5000 - 300 = 1700.
  top = y > screenH / 2 ? y - h - icon : y + icon;
  if (left + w > screenW) left = screenW - w;
  if (left < 0) left = 0;
  // The lower limit is applied before the test for 0, so a window too tall for the screen keeps
  // its top edge visible: with h 8595 and a screen height of 9000, top becomes 8550 - 8595 = -45
  // and then 0. The two tests on left follow the same order.
  if (top + h > 0.95f * screenH) top = 0.95f * screenH - h;
  if (top < 0) top = 0;
}

namespace {
// Holds the jumps of the latest OpenSpecWindow run; the flags add up until the next run resets
// them.
SpecWindowJumps& Jumps() {
  static SpecWindowJumps jumps;
  return jumps;
}
}  // namespace

const SpecWindowJumps& LastSpecWindowJumps() { return Jumps(); }

void NoteSpecWindowJump(bool toPipe) {
  if (toPipe) Jumps().toPipe = true;
  else Jumps().toJct = true;
}

// left and top go to the pipe opener alone; junction windows work out their own place in
// ShowJctSpecForm.
void OpenSpecWindow(float left, float top, std::int32_t usage) {
  Jumps() = SpecWindowJumps{};
  WorkspaceForm* ws = WorkspaceForm::Instance();
  if (!ws) return;
  CMainWindow* main = CMainWindow::Current();
  // Without a main window the Workspace counts as active. The answer is taken once, before the
  // first window opens, and holds for the whole chain of jumps.
  const bool workspaceActive = !main || main->PrimaryWindowActive == CMainWindow::kWorkspaceWindow;
  bool first = true;
  while (ws->WorkspaceJctIndex + ws->WorkspacePipeIndex > 0) {
    if (!first) {
      // A window closed on a jump to another object.
      if (ws->WorkspaceJctIndex <= 0 && ws->WorkspacePipeIndex > 0) Jumps().toPipe = true;
      else Jumps().toJct = true;
    }
    first = false;
    // The hourglass while the next window loads; the window puts the pointer back once loaded.
    SetPointer(ui::MousePointer::Hourglass);
    if (ws->WorkspaceJctIndex <= 0 && ws->WorkspacePipeIndex > 0) {
      const std::int16_t p = ws->WorkspacePipeIndex;
      // A negative number tells SelectSingleObject that a pipe is meant; junctions are passed as
      // positive numbers further down.
      if (workspaceActive) SelectSingleObject(static_cast<std::int16_t>(-p));
      if (!HasSpecWindowOpener(0)) {
        NotBuilt();
        ws->WorkspacePipeIndex = 0;
        ws->WorkspaceJctIndex = 0;
        break;
      }
      ws->OpeningSpecWindow = false;
      Trace("  Loading property window");
      Trace("  Ready to show property window -- " + std::to_string(usage));
      const SpecWindowResult result = Openers()[0](p, usage, left, top);
      Trace("  Done showing property window");
      if (result.Cancelled) {
        ws->WorkspacePipeIndex = 0;
        ws->WorkspaceJctIndex = 0;
      } else {
        Trace("  Setting workspace pipe/jct for jump");
        // From a pipe window just a junction jump is followed. The junction index was not above
        // zero on entry to this branch, so without such a jump the loop ends.
        ws->WorkspacePipeIndex = 0;
        if (result.JumpToJctIndex > 0) ws->WorkspaceJctIndex = result.JumpToJctIndex;
      }
      Trace("  Unloading property window");
      Trace("  Setting specific form = nothing");
    } else {
      bool cancelled = false;
      if (workspaceActive) {
        SelectSingleObject(ws->WorkspaceJctIndex);
        Trace("  Calling ShowJctSpecForm");
        ShowJctSpecForm(0, cancelled, usage, 0);
        Trace("  Back from ShowJctSpecForm");
      } else {
        // With another window in front the selection is left alone and the property window is
        // centred, not placed beside an icon.
        ShowJctSpecForm(1, cancelled, usage, 0);
      }
    }
    Trace("  Checking loop -- J" + std::to_string(ws->WorkspaceJctIndex) + " -- P" + std::to_string(ws->WorkspacePipeIndex));
  }
  SetPointer(ui::MousePointer::Default);
}

}  // namespace WORKMOD
