// The checks a scenario's pipes and junctions go through when the scenario is loaded: pipe
// materials missing from the connected databases, junctions tied to library components that are
// missing or differ, pipe fittings and losses and handbook valves whose library item is gone.
// Each check may let the user stop the loading. Last, the pipe ends that the drawing did not
// let keep the junction their records name are reported.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/CMainWindow.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/WORKMOD_Model.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/windows/DatabaseVerificationForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/RecordedConnections.h"
#include "scenarios/UndefinedItemsReport.h"
#include "solver/SOLVMOD.h"

namespace {

const std::vector<std::string> kUndefinedLossReport = {
    "These pipes have user-specified, custom fittings and losses which are not defined.",
    " ",
    "This can occur for one of two reasons:",
    "1) An Additional Loss was defined and used in Vozidi 5.0 or earlier which has not",
    "   been redefined. These losses are no longer supported in this format and need",
    "   to be reentered using the Fittings & Losses Database.",
    "2) A custom Fitting & Loss Database item is no longer available. This may be because",
    "   the database is no longer connected. Use the Database Manager to reconnect the",
    "   database.",
    " ",
    "Recommendation:",
    "1) If these losses are from a model which was originally Vozidi 5.0 or earlier then",
    "   choose 'Yes' to remove the old IDs from the model. Then reenter the loss",
    "   definition in the Fittings & Losses Database and reapply them to the pipes. If",
    "   you click 'No' the IDs will be kept but they will not have any effect on the model",
    "   when it is run and you will get this message each time you open the scenario.",
    "2) If these losses are from a Vozidi 6.0 or later Fittings & Losses Database that is",
    "   not connected to the model then choose 'No' to keep the IDs in the model. Then",
    "   reconnect the database using the Database Manager. If you click 'Yes' the IDs will",
    "   be erased and the losses will have to be reapplied to the pipes.",
    "3) If you are not sure then click 'No' to keep the IDs. Then examine the model to",
    "   confirm the situation.",
    " ",
    "Do you want to remove the Fitting & Loss IDs?",
    " ",
};

const std::vector<std::string> kUndefinedValveReport = {
    "These valve are user-specified handbook valves which are not defined.",
    " ",
    "This can occur for one of two reasons:",
    "1) The valve was defined and used in Vozidi 5.0 or earlier which has not been",
    "   redefined. These valves are no longer supported in this format and need to",
    "   be reentered using the Fittings & Losses Database.",
    "2) A custom Fitting & Loss Database item for this valve is no longer available.",
    "   This may be because the database is no longer connected. Use the Database",
    "   Manager to reconnect the database.",
    " ",
    "Recommendation:",
    "1) If handbook valves are from a model which was originally Vozidi 5.0 or earlier",
    "   then choose 'Yes' to remove the old IDs from the model. Then reenter the loss",
    "   definition in the Fittings & Losses Database and reapply them to the valves. If",
    "   you click 'No' the IDs will be kept and you will get this message each time you",
    "   open the scenario. If possible, the loss value will be maintained when the model",
    "   is run.",
    "2) If these valves are from a Vozidi 6.0 or later Fittings & Losses Database that is",
    "   not connected to the model then choose 'No' to keep the IDs in the model. Then",
    "   reconnect the database using the Database Manager. If you click 'Yes' the IDs will",
    "   be erased and the handbook valves will have to be reapplied for each junction.",
    "3) If you are not sure then click 'No' to keep the IDs. Then examine the model to",
    "   confirm the situation.",
    " ",
    "Note: If the Valve Specification Window is opened when the valve ID is undefined the",
    "      ID will be erased but the loss value will be maintained, if possible.",
    "",
    "Do you want to remove the valve IDs?",
    " ",
};

// A loss entry the library no longer defines: no library item, and not one of the built-in
// entries (category 0 with ID 1 to 4 or 800).
bool IsUndefinedLoss(const CPipeAddLoss& losses, std::int16_t n) {
  if (losses.LossIndex(n) != 0) return false;
  const std::int32_t id = losses.LossID(n);
  return !(losses.LossCategory(n) == 0 && ((id >= 1 && id <= 4) || id == 800));
}

// Shows the report with the found lines and asks Yes, No or Cancel: 6 Yes, 7 No, 0 Cancel. A
// batch run logs the lines and keeps the IDs (No): it never stops on a question.
std::int16_t AskAboutUndefinedItems(bool valves, const std::vector<std::string>& found) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return 7;
  ui::Services& services = backend->services();
  const ui::MousePointer saved = services.mousePointer();
  services.setMousePointer(ui::MousePointer::Default);
  InfoForm form(*backend);
  form.load();
  UndefinedItemsReport::Prepare(form, valves, found);
  const bool batch = GLOBAL::BatchMode;
  form.ShowYesNoCancel();
  const std::int16_t answer = batch ? std::int16_t{7} : form.ResponseYesorNo;
  if (form.loaded()) form.unload();
  services.setMousePointer(saved);
  return answer;
}

}  // namespace

void UndefinedItemsReport::Prepare(InfoForm& form, bool valves, const std::vector<std::string>& found) {
  form.setCaption(valves ? "Undefined Handbook Valves" : "Undefined Custom Fittings & Losses");
  form.LBL_Header.setCaption(valves ? "The following valves have undefinded handbook IDs."
                                    : "The following pipes have undefinded custom fittings and losses:");
  form.LBL_Question.setCaption(std::string(valves ? "Do you want to remove the valve IDs?"
                                                  : "Do you want to remove the Fitting && Loss IDs?") +
                               "\n(Yes=remove, No=keep, Cancel=stop loading model/scenario)");
  form.LST_Info.clear();
  for (const std::string& line : valves ? kUndefinedValveReport : kUndefinedLossReport) form.LST_Info.addItem(line);
  for (const std::string& line : found) form.LST_Info.addItem(line);
}

bool CScenario::CheckUndefinedLosses() {
  // Pipes with fittings and losses whose library item is gone.
  std::vector<std::string> found;
  for (std::int32_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (!pipe) continue;
    const CPipeAddLoss& losses = pipe->AddLossObj();
    for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
      if (!IsUndefinedLoss(losses, n)) continue;
      found.push_back("Pipe " + pipe->NumberAndName(true, 1, true) + " - Loss Type= " +
                      CAddLossMgr::GetAddLossCatText(losses.LossCategory(n), 0) +
                      ", ID=" + std::to_string(losses.LossID(n)) + ", Quantity=" + std::to_string(losses.Quantity(n)));
    }
  }
  if (!found.empty()) {
    const std::int16_t answer = AskAboutUndefinedItems(false, found);
    if (answer == 0) return true;
    if (answer == 6) {
      for (std::int32_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
        CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
        if (!pipe) continue;
        CPipeAddLoss& losses = pipe->AddLossObj();
        bool removed = false;
        for (std::int16_t n = 1; n <= losses.NumAddLosses();) {
          // The built-in entries (category 0) stay even when they are reported.
          if (losses.LossIndex(n) == 0 && losses.LossCategory(n) != 0) {
            losses.RemoveLoss(n);
            removed = true;
          } else {
            ++n;
          }
        }
        if (removed) pipe->SetPipeLossString(losses.BuildLossString());
      }
    }
  }
  // Valves that name a handbook item the library does not hold.
  found.clear();
  std::vector<CJctValve*> valves;
  for (std::int32_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (!jct || jct->JctType != 8) continue;
    auto* valve = dynamic_cast<CJctValve*>(jct->SpecificJunctionType());
    if (!valve || valve->ValveSource != 0) continue;
    if (COMPDATA::AddLossMgr && COMPDATA::AddLossMgr->GetAddLossIndex(valve->AddLossID) != 0) continue;
    found.push_back("Junction " + jct->NumberAndName(true, 1, true) + " - ID=" + std::to_string(valve->AddLossID));
    valves.push_back(valve);
  }
  if (!found.empty()) {
    const std::int16_t answer = AskAboutUndefinedItems(true, found);
    if (answer == 0) return true;
    if (answer == 6) {
      for (CJctValve* valve : valves) {
        valve->ValveSource = 1;
        valve->LossType = 1;
      }
    }
  }
  return false;
}

bool CScenario::CheckLoadedObjects() {
  ShowScenarioStatus("Loading Scenario -- Checking Pipe Material");
  // The pipes whose material is missing are listed for the user to see; the run check stops a
  // run of them, and the scenario still loads so that they can be mended.
  SOLVMOD::CheckPipeMaterialsInDatabases();
  ShowScenarioStatus("Loading Scenario -- Checking Custom Junctions");
  if (ui::Backend* backend = ui::CurrentBackend()) {
    if (DatabaseVerificationForm::CheckCustomJunctions(*backend, CMainWindow::Current())) return true;
  }
  ShowScenarioStatus("Loading Scenario -- Checking Custom Fittings & Losses");
  if (CheckUndefinedLosses()) return true;
  ShowScenarioStatus("Loading Scenario -- Checking Database Fluids");
  return CheckScenarioFluids() == -1;
}

// ---- pipe ends that did not keep their recorded junction ----

RecordedConnections RecordedConnections::Take() {
  RecordedConnections taken;
  // The model's junction numbers, found once.
  std::unordered_set<std::int16_t> numbers;
  for (std::int32_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j)
    if (const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get()) numbers.insert(jct->Number());
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
    if (!pipe) continue;
    Ends ends{static_cast<std::int16_t>(pipe->Number()), pipe->UpstreamJctLabel, pipe->DownstreamJctLabel};
    ends.upstreamMissing = ends.upstream != 0 && !numbers.contains(ends.upstream);
    ends.downstreamMissing = ends.downstream != 0 && !numbers.contains(ends.downstream);
    taken.ends_.push_back(ends);
  }
  return taken;
}

std::vector<std::string> RecordedConnections::Lost() const {
  std::vector<std::string> lines;
  auto describe = [&lines](std::int16_t pipe, const char* end, std::int16_t recorded, bool missing, std::int16_t now) {
    if (recorded == 0 || (recorded == now && !missing)) return;
    lines.push_back("Pipe " + std::to_string(pipe) + ", " + end + " end: recorded at junction " + std::to_string(recorded) +
                    (missing ? ", which is not in the model" : "") +
                    (now == 0 ? ", left unconnected" : ", joined to junction " + std::to_string(now) + " instead"));
  };
  // The pipes by number, found once: a search per recorded end made opening a model of many
  // thousand pipes take time in the square of its size. The first pipe of a number is the one
  // kept, as the search found it.
  std::unordered_map<std::int16_t, const CPipe*> byNumber;
  byNumber.reserve(ends_.size());
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
    if (const CPipe* p = GLOBAL::PipeList[static_cast<std::size_t>(i)].get())
      byNumber.emplace(static_cast<std::int16_t>(p->Number()), p);
  }
  for (const Ends& e : ends_) {
    const auto found = byNumber.find(e.pipe);
    if (found == byNumber.end()) continue;
    const CPipe* pipe = found->second;
    describe(e.pipe, "inlet", e.upstream, e.upstreamMissing, pipe->UpstreamJctLabel);
    describe(e.pipe, "outlet", e.downstream, e.downstreamMissing, pipe->DownstreamJctLabel);
  }
  return lines;
}

void RecordedConnections::Report(const std::vector<std::string>& lines) {
  if (lines.empty() || GLOBAL::BatchMode) return;
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  InfoForm form(*backend);
  form.load();
  form.LBL_Header.setCaption(
      "These pipe ends are not connected to the junction the model file records for them: the model has no "
      "junction of that number, the junction has no room for it, or the end does not lie on that junction's icon. "
      "Check the connections before running.");
  for (const std::string& line : lines) CommonControls::FillListWithLines(form.LST_Info, line, true);
  form.ShowData();
  form.unload();
}
