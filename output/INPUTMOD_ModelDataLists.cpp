// INPUTMOD: the text lists of the Model Data window: the notes of the scenario, the pipes and the
// junctions, and the time tables of the junctions.
#include <string>
#include <vector>

#include "app/GLOBAL.h"
#include "app/InputForm.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "output/INPUTMOD.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

namespace {

// A note's lines: cut at every field marker (the stored line break); the rest after the last one
// is the last line.
void MDListNoteLines(ui::ListBox& list, const std::string& note) {
  std::size_t start = 0;
  for (std::size_t at = note.find(CommonStrings::kFieldMarker); at != std::string::npos;
       at = note.find(CommonStrings::kFieldMarker, start)) {
    list.addItem(note.substr(start, at - start));
    start = at + 1;
  }
  list.addItem(note.substr(start));
}

// The time tables of one junction as text; the valve kinds find their junction themselves.
std::string MDTransientText(const CJctCommon& jct) {
  const CJctType* type = jct.SpecificJunctionType();
  if (!type || !type->JctSupportsTransientData) return {};
  if (const auto* valve = dynamic_cast<const CJctValve*>(type)) return valve->GetTransientTextData();
  if (const auto* control = dynamic_cast<const CJctControlValve*>(type)) return control->GetTransientTextData();
  if (const auto* threeWay = dynamic_cast<const CJctThreeWayValve*>(type)) return threeWay->GetTransientTextData();
  return type->GetTransientTextData(jct);
}

}  // namespace

namespace INPUTMOD {

void ListGeneralNotes() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::ListBox& list = f->LST_GeneralNotes;
  list.clear();
  list.addItem("=============== SCENARIO ===============");
  if (COMPDATA::ScenarioManager) {
    if (const CScenario* scenario = COMPDATA::ScenarioManager->ActiveScenario(); scenario && !scenario->Notes.empty())
      MDListNoteLines(list, scenario->Notes);
  }
  list.addItem("");
  list.addItem("");
  list.addItem("=============== PIPES ===============");
  for (const CPipe* p : SortedModelDataPipes()) {
    if (p->Notes.empty()) continue;
    list.addItem("");
    list.addItem(">>>>> Pipe " + p->NumberAndName(false, 2, false) + " <<<<<");
    MDListNoteLines(list, p->Notes);
  }
  list.addItem("");
  list.addItem("");
  list.addItem("================ JUNCTIONS ===============");
  for (const CJctCommon* j : SortedModelDataJcts(0)) {
    if (j->Notes().empty()) continue;
    list.addItem("");
    list.addItem(">>>>> Junction " + j->NumberAndName(false, 2, false) + " <<<<<");
    MDListNoteLines(list, j->Notes());
  }
}

void ListJctTransientData() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::ListBox& list = f->LST_JunctionTransientInput;
  list.clear();
  const std::vector<CJctCommon*> jcts = SortedModelDataJcts(0);
  if (GLOBAL::NumJcts == 0) return;
  for (const CJctCommon* j : jcts) {
    const std::string text = MDTransientText(*j);
    if (text.empty()) continue;
    if (list.listCount() > 0) list.addItem("");
    CommonControls::FillListWithLines(list, text, true);
  }
  if (list.listCount() == 0) list.addItem("No transient data");
}

}  // namespace INPUTMOD
