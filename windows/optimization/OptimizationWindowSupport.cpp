/*
 * Helper functions for the optimization windows: key handling, a list-backed confirmation, page
 * switching and lookups in the global pipe and junction lists. They keep no state of their own.
 * The lookups answer null for a bad index, so callers must test the result.
 */
#include "windows/optimization/OptimizationWindowSupport.h"

#include <cstddef>
#include <vector>

#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "optimization/OptimizationRunHost.h"
#include "platform/ui/Controls.h"

namespace OptimizationWindows {

// Zeroing key by reference tells the caller that the key was used; other keys pass through
// unchanged.
void HandleWindowKeys(int& key, int shift, int helpTopic) {
  if (key == 112) {  // F1; a window without a help topic ignores it
    if (helpTopic > 0) DIALOG::ShowHelpContext(helpTopic);
    key = 0;
  } else if (key == 'K' && shift == 2) {
    WORKMOD::RunWindowsCalculator();
    key = 0;
  }
}

bool AskToDeleteUsedSet(ui::Backend& backend, const std::string& caption, const std::string& header,
                        const std::string& question, const std::vector<std::string>& lines, int helpTopic) {
  return Optimization::AskOkCancelWithList(backend, caption, header, question, helpTopic, lines);
}

// Disabling comes before enabling, so a page that is both previous and shown ends enabled. An
// index outside the frames, such as -1, is skipped.
void EnableShownPage(std::initializer_list<ui::Frame*> frames, int previous, int shown) {
  const std::vector<ui::Frame*> all(frames);
  const int count = static_cast<int>(all.size());
  if (previous >= 0 && previous < count) all[static_cast<std::size_t>(previous)]->setEnabled(false);
  if (shown >= 0 && shown < count) all[static_cast<std::size_t>(shown)]->setEnabled(true);
}

// Indexes start at 1: with NumPipes 5 and six slots, 1 to 5 are accepted and 0 gives null. The
// list keeps ownership.
CPipe* PipeAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

CJctCommon* JctAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

}  // namespace OptimizationWindows
