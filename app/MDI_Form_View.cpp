// The View menu's commands on bookmarks and the guards of the windows that need pipes,
// junctions or annotations to show.
#include "app/GLOBAL.h"
#include "app/MDI_Form.h"
#include "common/CBookmark.h"
#include "common/COMMON.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "workspace/CAnnotateMgr.h"

namespace {

// The selected junctions' and pipes' numbers with their bookmark kinds, junctions first.
template <class F>
void ViewEachSelectedObject(F&& f) {
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    const std::int16_t index = GLOBAL::SelectedJcts[static_cast<std::size_t>(i)];
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
    if (const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(index)].get())
      f(jct->Number(), CBookmark::kJunction);
  }
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size();
       ++i) {
    const std::int16_t index = GLOBAL::SelectedPipes[static_cast<std::size_t>(i)];
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) continue;
    if (const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(index)].get()) f(pipe->Number(), CBookmark::kPipe);
  }
}

}  // namespace

void MDI_Form::MNU_ViewSetBookmark() {
  ViewEachSelectedObject([](std::int16_t number, std::int16_t kind) { COMPDATA::Bookmarks.AddBookmark(number, kind); });
}

void MDI_Form::MNU_ViewDeleteBookmark() {
  ViewEachSelectedObject(
      [](std::int16_t number, std::int16_t kind) { COMPDATA::Bookmarks.RemoveBookmark(number, kind); });
}

void MDI_Form::MNU_ViewDeleteAllBookmarks() {
  if (COMMON::ShowMessageBox("Delete all bookmarks?", COMMON::kMsgQuestion + 1) == 2) return;
  COMPDATA::Bookmarks.ClearAllBookmarks();
}

void MDI_Form::MNU_ViewVisualReport() {
  if (GLOBAL::NumPipes == 0 && GLOBAL::NumJcts == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("There are no pipes or junctions to show.", COMMON::kMsgExclamation);
    return;
  }
  ShowNotBuilt();  // the visual report control window
}

void MDI_Form::MNU_ViewAnnotationManager() {
  if (COMPDATA::AnnotateMgr.NumAnnotations() == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("There are no annotations defined.", COMMON::kMsgExclamation);
    return;
  }
  ShowNotBuilt();  // the annotation manager window
}

void MDI_Form::MNU_ViewGoalSeekManager() {
  if (GLOBAL::NumJcts == 0 || GLOBAL::NumPipes == 0) {
    COMMON::ShowMessageBox("Must have at least one pipe and one junction to open Goal Seek & Control Manager ",
                           COMMON::kMsgInformation);
    return;
  }
  ShowNotBuilt();  // the goal seek and control manager window
}
