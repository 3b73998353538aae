// The Edit and Arrange tools of the Workspace and Model Data windows that follow the selection
// and the clipboard, and the lock state of the selection.
#include <cctype>
#include <cstddef>
#include <string>

#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "platform/ui/Values.h"
#include "workspace/WORKMOD.h"

namespace WORKMOD {

namespace {

// Enables the edit and arrange tools from three things: the selection counts, the clipboard text
// and whether the window is minimized. It also answers whether something is selected and whether a
// selected object is locked. Pipes and junctions are looked up through the global selection lists,
// which start at slot 1, while annotations carry their own Selected flag.
bool IsMinimized(int window) {
  return PRIMARY::GetWindowPlacement(window).State == static_cast<std::int16_t>(ui::WindowState::Minimized);
}

std::string ClipboardText() {
  ui::Backend* backend = ui::CurrentBackend();
  return backend ? backend->services().clipboardText() : std::string();
}

bool StartsWithNoCase(const std::string& text, const std::string& start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(start[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

}  // namespace

void UpdateWindowToolStates(int window) {
  if (window == 1) {
    const bool shown = !IsMinimized(1);
    // A negative count is taken as 0, so it cannot cancel out other selected objects in the sum
    // below.
    const int pipes = GLOBAL::NumSelectedPipes > 0 ? GLOBAL::NumSelectedPipes : 0;
    const int jcts = GLOBAL::NumSelectedJcts > 0 ? GLOBAL::NumSelectedJcts : 0;
    const int annotations = COMPDATA::AnnotateMgr.NumSelectedAnnotations();
    const bool anything = pipes + jcts + annotations > 0;
    // Copied network pieces start with their junction count.
    PRIMARY::SetToolEnabled(1104, shown && StartsWithNoCase(ClipboardText(), "NumberOfJunctions"));
    // These tools need a selection of some kind and a window that is not minimized.
    for (int id : {1102, 1103, 1105, 1106, 1118}) PRIMARY::SetToolEnabled(id, anything && shown);
    PRIMARY::SetToolEnabled(1610, pipes > 0 && shown);
    PRIMARY::SetToolEnabled(1608, anything && shown);
    PRIMARY::SetToolEnabled(1110, anything && shown);
    // Needs a selection made up of pipes alone; one selected junction or annotation turns the tool
    // off.
    PRIMARY::SetToolEnabled(1609, pipes > 0 && jcts == 0 && annotations == 0);
  } else if (window == 2) {
    PRIMARY::SetToolEnabled(1103, !IsMinimized(2));
  }
}

// Stops at the first locked object. List entries are slots into PipeList and JctList, so each is
// checked for range and for an empty slot before it is used.
bool IsAnySelectedLocked() {
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i) {
    const std::int16_t slot = GLOBAL::SelectedPipes[static_cast<std::size_t>(i)];
    if (slot >= 1 && static_cast<std::size_t>(slot) < GLOBAL::PipeList.size() && GLOBAL::PipeList[static_cast<std::size_t>(slot)] &&
        GLOBAL::PipeList[static_cast<std::size_t>(slot)]->Locked)
      return true;
  }
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    const std::int16_t slot = GLOBAL::SelectedJcts[static_cast<std::size_t>(i)];
    if (slot >= 1 && static_cast<std::size_t>(slot) < GLOBAL::JctList.size() && GLOBAL::JctList[static_cast<std::size_t>(slot)] &&
        GLOBAL::JctList[static_cast<std::size_t>(slot)]->Locked)
      return true;
  }
  for (std::int16_t i = 1; i <= COMPDATA::AnnotateMgr.NumAnnotations(); ++i)
    if (const CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(i); a && a->Selected && a->Locked) return true;
  return false;
}

// Relies on the counts, not on the Selected flags, so the counts must be up to date before the
// call.
bool IsAnythingSelected() {
  return GLOBAL::NumSelectedPipes > 0 || GLOBAL::NumSelectedJcts > 0 || COMPDATA::AnnotateMgr.NumSelectedAnnotations() > 0;
}

}  // namespace WORKMOD
