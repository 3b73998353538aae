// The offer, before a run that prices the model, to drop cost databases that the range sets,
// pipes and junctions name but that are no longer connected (or whose cost field is off).
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/SOLVMOD_Messages.h"
#include "common/windows/InfoForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "optimization/CostData.h"
#include "platform/ui/Form.h"

namespace Optimization {

namespace {

// The removal question: 6 Yes, 7 No, 0 Cancel. A batch run logs the list; it, and a run without
// a window to ask in, removes nothing and goes on (the cost checks that follow list what is then
// missing).
std::int16_t AskToRemoveUnavailable(const std::string& caption, const std::string& header,
                                    const std::vector<std::string>& lines) {
  // The backend is looked up on every call, and a null one means there is no window to ask in.
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr || GLOBAL::BatchMode) {
    if (GLOBAL::BatchMode) {
      SOLVMOD::AddMessageLine(header);
      for (const std::string& line : lines) SOLVMOD::AddMessageLine(line);
    }
    // The answer is 7 rather than 0 because the callers treat 0 as a cancel and return a negative
    // code, which would stop an unattended run.
    return 7;
  }
  InfoForm form(*backend);
  form.load();
  form.setCaption(caption);
  form.LBL_Header.setCaption(header);
  form.LBL_Question.setCaption("Do you want to remove the unavailable databases for these items?");
  // A help topic already set after load() is kept; 2517 fills in only when there is none.
  if (form.HelpTopic == 0) form.HelpTopic = 2517;
  // The form gets a 1-based array and a separate count: two lines make an array of three with an
  // empty element 0, and a count of 2.
  std::vector<std::string> numbered(1);
  numbered.insert(numbered.end(), lines.begin(), lines.end());
  form.ShowYesNoCancelWithArray(numbered, static_cast<std::int16_t>(lines.size()), true);
  // The cancel flag goes before the response, and both are read before the form is unloaded.
  const std::int16_t answer = form.Cancelled != 0 ? std::int16_t{0} : form.ResponseYesorNo;
  form.unload();
  return answer;
}

}  // namespace

// Works in three passes: range sets, pipes, junctions. Each pass first collects the affected
// objects by calling their check with true, asks once for the whole list, and on Yes calls the
// same check with false to do the removal. Nothing is rolled back: Yes for the range sets followed
// by Cancel for the pipes returns -30 with the range sets already changed.
std::int16_t CheckRangeSetCostDatabases() {
  if (OptControl.ObjectiveCategory == 11) return 0;

  std::vector<std::int16_t> sets;
  for (std::int16_t s = 1; s <= NumPipeSizeSets; ++s) {
    // The use test comes first, so a set that is not in use is neither checked nor listed.
    if (RangeSetInUse(s) && CheckRangeSetCostDBs(s, true)) sets.push_back(s);
  }
  if (!sets.empty()) {
    std::vector<std::string> lines{"These pipe size range sets have one or more specific cost databases ",
                                   "specified that are no longer connected or have the Pipe Cost field",
                                   "unselected. Do you want to remove them from the pipes before proceeding?", " "};
    for (std::int16_t s : sets) lines.push_back(PipeSizeSets[static_cast<std::size_t>(s)].Name);
    const std::int16_t answer = AskToRemoveUnavailable(
        "Range Set Cost Data Not Available", "The following range sets have unavailable cost databases:", lines);
    if (answer == 0) return -30;
    if (answer == 6) {
      for (std::int16_t s : sets) CheckRangeSetCostDBs(s, false);
    }
  }

  std::vector<CPipe*> pipes;
  for (std::int32_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe* pipe = PipeOfIndex(p);
    // The test is for exactly 2, so pipes with a flag of 3 or more, which the cost report counts
    // as in the objective, are not asked about here.
    if (pipe != nullptr && pipe->OptimizeFlag == 2 && pipe->RemoveDisconnectedDBs(true)) pipes.push_back(pipe);
  }
  if (!pipes.empty()) {
    std::vector<std::string> lines{"These pipes have one or more specific cost databases specified that",
                                   "are no longer connected or have the Pipe Cost field unselected. Do",
                                   "you want to remove them from the pipes before proceeding?", " "};
    for (const CPipe* pipe : pipes) lines.push_back(pipe->NumberAndName(true, 3, true));
    const std::int16_t answer = AskToRemoveUnavailable(
        "Pipe Cost Data Not Available", "The following pipes have unavailable cost databases:", lines);
    if (answer == 0) return -30;
    if (answer == 6) {
      for (CPipe* pipe : pipes) pipe->RemoveDisconnectedDBs(false);
    }
  }

  std::vector<CJctCommon*> jcts;
  for (std::int32_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon* jct = JctOfIndex(j);
    // Unlike the pipes, junctions qualify from level 1 upwards, so those in the objective (3 or
    // more) are included.
    if (jct != nullptr && jct->JctOptimizationLevel() >= 1 && jct->RemoveDisconnectedDBs(true)) jcts.push_back(jct);
  }
  if (!jcts.empty()) {
    std::vector<std::string> lines{"These junctions have one or more specific cost databases specified that",
                                   "are no longer connected or have the Junction Cost field unselected. Do",
                                   "you want to remove them from the junctions before proceeding?", " "};
    for (const CJctCommon* jct : jcts) lines.push_back(jct->NumberAndName(true, 3, true));
    const std::int16_t answer = AskToRemoveUnavailable(
        "Junction Cost Data Not Available", "The following junctions have unavailable cost databases:", lines);
    // A code of its own lets the caller tell this cancel from one at the two earlier questions.
    if (answer == 0) return -31;
    if (answer == 6) {
      for (CJctCommon* jct : jcts) jct->RemoveDisconnectedDBs(false);
    }
  }
  return 0;
}

}  // namespace Optimization
