#include "windows/optimization/OptimizationWindowSupport.h"

#include <cstddef>
#include <vector>

#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/InfoForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"

namespace OptimizationWindows {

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
  InfoForm form(backend);
  form.load();
  form.setCaption(caption);
  form.LBL_Header.setCaption(header);
  form.LBL_Question.setCaption(question);
  form.HelpTopic = helpTopic;
  std::vector<std::string> numbered(1);
  numbered.insert(numbered.end(), lines.begin(), lines.end());
  form.ShowOKCancelWithArray(numbered, static_cast<std::int16_t>(lines.size()), true);
  const bool go = form.Cancelled == 0;
  form.unload();
  return go;
}

void EnableShownPage(std::initializer_list<ui::Frame*> frames, int previous, int shown) {
  const std::vector<ui::Frame*> all(frames);
  const int count = static_cast<int>(all.size());
  if (previous >= 0 && previous < count) all[static_cast<std::size_t>(previous)]->setEnabled(false);
  if (shown >= 0 && shown < count) all[static_cast<std::size_t>(shown)]->setEnabled(true);
}

CPipe* PipeAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

CJctCommon* JctAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

}  // namespace OptimizationWindows
