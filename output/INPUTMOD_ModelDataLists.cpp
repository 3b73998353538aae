// INPUTMOD: the text lists of the Model Data window: the notes of the scenario, the pipes and the
// junctions, and the time tables of the junctions.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

namespace {

// A note's lines: cut at every field marker (the stored line break); the rest after the last one
// is the last line.
void MDListNoteLines(ui::ListBox& list, const std::string& note) {
  // start marks the first character not yet written. With / standing for the marker, "a/b" gives
  // the lines a and b, and "a/" gives a and a blank line. An empty note would also add a blank
  // line, so the callers test for that first.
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
  // Empty text means nothing to list; ListJctTransientData then skips the junction without adding
  // a separator.
  if (!type || !type->JctSupportsTransientData) return {};
  // The three valve classes are tried first because their call takes no junction; every other type
  // gets the junction passed in.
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
  // The three section headings are written even when no note follows them.
  list.addItem("=============== SCENARIO ===============");
  if (COMPDATA::ScenarioManager) {
    if (const CScenario* scenario = COMPDATA::ScenarioManager->ActiveScenario(); scenario && !scenario->Notes.empty())
      MDListNoteLines(list, scenario->Notes);
  }
  list.addItem("");
  list.addItem("");
  list.addItem("=============== PIPES ===============");
  for (const CPipe* p : SortedModelDataPipes()) {
    // Skipping here, before the heading line, keeps an object without notes from leaving a bare
    // heading. The junction loop does the same.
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
  // A model without junctions leaves the list empty; the placeholder at the end is for a model
  // that has junctions but no time tables to show.
  if (GLOBAL::NumJcts == 0) return;
  for (const CJctCommon* j : jcts) {
    const std::string text = MDTransientText(*j);
    if (text.empty()) continue;
    // The blank line goes between junctions, so the first block starts at the top of the list.
    if (list.listCount() > 0) list.addItem("");
    CommonControls::FillListWithLines(list, text, true);
  }
  if (list.listCount() == 0) list.addItem("No transient data");
}

}  // namespace INPUTMOD

namespace INPUTMOD {

namespace {
// The function-local static is built on first use, and the reference lets the setter and the copy
// command share one callback.
std::function<void()>& CopyNotice() {
  static std::function<void()> notice;
  return notice;
}
}  // namespace

void SetCopyNotice(std::function<void()> notice) { CopyNotice() = std::move(notice); }

void CopyModelDataToClipboard() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  std::string text;
  ui::Control* active = f->activeControl();
  if (auto* grid = dynamic_cast<ui::FlexGrid*>(active)) {
    ui::HourglassGuard hourglass(f->backend().services());
    // The selection may run upwards or to the left, so the current cell can lie after the other
    // end; min and max put the corners in order.
    int r1 = std::min(grid->row(), grid->rowSel()), r2 = std::max(grid->row(), grid->rowSel());
    int c1 = std::min(grid->col(), grid->colSel()), c2 = std::max(grid->col(), grid->colSel());
    // A selection of every data row (or column) takes the header row (or column) along.
    if (r1 == 1 && r2 == grid->rows() - 1) r1 = 0;
    // In a grid of 5 columns, a selection of columns 1 to 4 becomes 0 to 4. With a single data
    // column, selecting that column already counts as all of them; rows work the same way.
    if (c1 == 1 && c2 == grid->cols() - 1) c1 = 0;
    for (int r = std::max(r1, 0); r <= r2 && r < grid->rows(); ++r) {
      // Hidden rows are left out of the copied text even when the selection spans them.
      if (grid->rowHidden(r)) continue;
      for (int c = std::max(c1, 0); c <= c2 && c < grid->cols(); ++c) {
        std::string cell = grid->textMatrix(r, c);
        // A heading of several lines is joined with spaces so that it stays in one row of the
        // pasted text. The search resumes just past the space that replaced the two characters.
        if (r == 0) {
          for (std::size_t at = cell.find("\r\n"); at != std::string::npos; at = cell.find("\r\n", at + 1))
            cell.replace(at, 2, " ");
        }
        // A tab separates cells, and a carriage return ends the row at the last selected column.
        text += cell + (c == c2 ? "\r" : "\t");
      }
    }
  } else if (auto* list = dynamic_cast<ui::ListBox*>(active)) {
    for (int i = 0; i < list->listCount(); ++i)
      if (list->selected(i)) text += list->list(i) + "\r";
  }
  f->backend().services().setClipboardText(text);
  // Calling an empty std::function throws, so the notice runs only if one has been set, and after
  // the text is handed over.
  if (CopyNotice()) CopyNotice()();
}

}  // namespace INPUTMOD
