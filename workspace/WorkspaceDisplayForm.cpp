/*
 * Lets the user choose how pipes and junctions are drawn, working on list rows and changing the
 * model only on OK. Load fills both lists and turns each object's ShowOnWorkspace value into an
 * "x" in a column of its row. The shift buttons rewrite the selected rows, so the row text itself
 * holds the pending choice. OnOk reads the marks back, updates the objects that differ with their
 * labels and icon images, and redraws once. Cancel just unloads, leaving the objects as they were.
 */
#include "workspace/WorkspaceDisplayForm.h"

#include <cstdint>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/WindowKeys.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/JunctionLists.h"
#include "model/pipes/PIPEMod.h"
#include "output/windows/SelectSpecialForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace {

constexpr int kHelpTopic = 559;

// The text of a row after its marks.
std::string RestOf(const std::string& row) { return row.size() >= 5 ? row.substr(5) : row; }

}  // namespace

// Shift and OnOk pass over rows where this is negative, so an object whose ShowOnWorkspace value
// has no column keeps that value.
int WorkspaceDisplayForm::MarkOf(const std::string& row) { return COMMON::GetMarkedPosition(row); }

// The tabs before and after the mark add up to four, so the prefix is five characters in each
// column and RestOf can cut it off with substr(5). Column 1 gives one tab, "x", three tabs, then
// the rest. The column must lie in 0 to 4, since a negative count would turn into a huge size_t.
std::string WorkspaceDisplayForm::MarkedRow(int column, const std::string& rest) {
  return std::string(static_cast<std::size_t>(column), '\t') + "x" + std::string(static_cast<std::size_t>(4 - column), '\t') +
         rest;
}

WorkspaceDisplayForm::WorkspaceDisplayForm(ui::Backend& backend)
    : Form(backend, "WorkspaceDisplayForm", "Display Pipes and Junctions") {
  keyPreview = true;
  helpContextId = kHelpTopic;
  Arrange();
  Load = [this] {
    ui::HourglassGuard wait(this->backend().services());
    for (ui::ListBox* list : {&LST_ShowPipes, &LST_ShowJcts}) {
      list->multiSelect = ui::MultiSelect::Extended;
      // Mark columns 0 to 3 start at 0, 9, 18 and 27; the fourth tab brings the number to 36, and
      // the tab inside the rest brings the name to 56.
      list->tabStops = {9, 18, 27, 36, 56};
    }
    PIPEMod::FillPipeList(LST_ShowPipes, false, false);
    // Marking treats the whole row text as the unmarked rest, so it must follow a fresh fill; a
    // second pass would put a second prefix on the rows.
    MarkPipeRows();
    Junction::FillJctListBox(LST_ShowJcts, 0);
    MarkJctRows();
    LBL_TotalNum0.setCaption(std::to_string(GLOBAL::NumJcts));
    LBL_TotalNum1.setCaption(std::to_string(GLOBAL::NumPipes));
    LBL_ShownNum0.setCaption(std::to_string(shownJcts_));
    LBL_ShownNum1.setCaption(std::to_string(shownPipes_));
    CommonControls::CenterFormInMainWindow(*this);
  };
  BTN_PShiftLeft.Click = [this] { Shift(LST_ShowPipes, false, 2, shownPipes_, LBL_ShownNum1); };
  BTN_PShiftRight.Click = [this] { Shift(LST_ShowPipes, true, 2, shownPipes_, LBL_ShownNum1); };
  BTN_JShiftLeft.Click = [this] { Shift(LST_ShowJcts, false, 4, shownJcts_, LBL_ShownNum0); };
  BTN_JShiftRight.Click = [this] { Shift(LST_ShowJcts, true, 4, shownJcts_, LBL_ShownNum0); };
  BTN_SelectPipes.Click = [this](int how) { SelectRows(LST_ShowPipes, how, true); };
  BTN_SelectJcts.Click = [this](int how) { SelectRows(LST_ShowJcts, how, false); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = WindowKeys::CalculatorAndHelp(kHelpTopic);
}

// The show is modal, so the lines after it run once the window has been closed. ClearUndo runs
// after Cancel as well as after OK.
void WorkspaceDisplayForm::ShowDisplayOptions(ui::Backend& backend, ui::Form* owner) {
  WorkspaceDisplayForm window(backend);
  window.load();
  window.show(ui::Modal, owner);
  window.unload();
  window.release();
  WORKMOD::ClearUndo();
}

// A pipe with a value other than 5 or 0 gets no mark and is not counted as shown.
void WorkspaceDisplayForm::MarkPipeRows() {
  shownPipes_ = 0;
  for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
    const CPipe* pipe = WORKMOD::PipeAt(LST_ShowPipes.itemData(i));
    if (!pipe) continue;
    if (pipe->ShowOnWorkspace == 5) {
      LST_ShowPipes.setList(i, MarkedRow(0, LST_ShowPipes.list(i)));
      ++shownPipes_;
    } else if (pipe->ShowOnWorkspace == 0) {
      LST_ShowPipes.setList(i, MarkedRow(1, LST_ShowPipes.list(i)));
    }
  }
}

void WorkspaceDisplayForm::MarkJctRows() {
  shownJcts_ = 0;
  for (int i = 0; i < LST_ShowJcts.listCount(); ++i) {
    const CJctCommon* jct = WORKMOD::JctAt(LST_ShowJcts.itemData(i));
    if (!jct) continue;
    std::string rest = LST_ShowJcts.list(i);
    const std::string type = COMPDATA::GetJctTypeName(jct->JctType);
    // The type is appended only when the name differs from it, so a junction still called by its
    // type name does not show it twice.
    if (jct->Name() != type) rest += " (" + type + ")";
    // Stays -1 for a value outside the four cases; the row then gets its text without a mark.
    int column = -1;
    switch (jct->ShowOnWorkspace) {
      case 5: column = 0; ++shownJcts_; break;
      case 9: column = 1; break;
      case 8: column = 2; break;
      case 0: column = 3; break;
      default: break;
    }
    LST_ShowJcts.setList(i, column >= 0 ? MarkedRow(column, rest) : rest);
  }
}

// A mark at the edge stays there: with four columns, a mark in column 3 does not move right. The
// count changes only when a mark leaves or enters column 0, so moving from 1 to 2 leaves it alone.
void WorkspaceDisplayForm::Shift(ui::ListBox& list, bool right, int columns, int& shown, ui::Label& counter) {
  ui::HourglassGuard wait(backend().services());
  for (int i = 0; i < list.listCount(); ++i) {
    if (!list.selected(i)) continue;
    const std::string row = list.list(i);
    const int at = MarkOf(row);
    if (at < 0) continue;
    if (right) {
      if (at >= columns - 1) continue;
      list.setList(i, MarkedRow(at + 1, RestOf(row)));
      if (at == 0) --shown;
    } else {
      if (at == 0) continue;
      list.setList(i, MarkedRow(at - 1, RestOf(row)));
      if (at == 1) ++shown;
    }
  }
  counter.setCaption(std::to_string(shown));
}

void WorkspaceDisplayForm::SelectRows(ui::ListBox& list, int how, bool pipes) {
  // The other window starts with this list's selection and hands its own back unless it was
  // cancelled. Rows are matched by itemData, not by position, so the two lists may be ordered
  // differently.
  if (how == 4) {
    SelectSpecialForm special(backend());
    special.load();
    special.SetAllowOnlyObjType(pipes ? 2 : 1);
    ui::ListBox& theirs = pipes ? special.LST_ShowPipes : special.LST_ShowJcts;
    const auto selectedHere = [&list](std::int32_t index) {
      for (int i = 0; i < list.listCount(); ++i)
        if (list.itemData(i) == index) return list.selected(i);
      return false;
    };
    for (int i = 0; i < theirs.listCount(); ++i) theirs.setSelected(i, selectedHere(theirs.itemData(i)));
    special.show(ui::Modal, this);
    if (!special.Cancelled) {
      for (int i = 0; i < list.listCount(); ++i) {
        // A row with no counterpart in the other list ends up unselected.
        bool on = false;
        for (int k = 0; k < theirs.listCount(); ++k)
          if (theirs.itemData(k) == list.itemData(i)) on = theirs.selected(k);
        list.setSelected(i, on);
      }
      list.setListIndex(-1);
    }
    // The other window's list is read above, before its window is unloaded and released.
    special.unload();
    special.release();
    return;
  }
  for (int i = 0; i < list.listCount(); ++i) {
    bool on = false;
    switch (how) {
      case 0: on = true; break;
      case 1: on = false; break;
      case 2: on = !list.selected(i); break;
      // Takes over what is selected on the Workspace; an index without an object leaves its row
      // unselected.
      default: {
        const std::int32_t index = list.itemData(i);
        if (pipes) {
          const CPipe* pipe = WORKMOD::PipeAt(index);
          on = pipe && pipe->Selected;
        } else {
          const CJctCommon* jct = WORKMOD::JctAt(index);
          on = jct && jct->Selected;
        }
        break;
      }
    }
    list.setSelected(i, on);
  }
}

void WorkspaceDisplayForm::OnOk() {
  for (int i = 0; i < LST_ShowPipes.listCount(); ++i) {
    const std::int16_t index = static_cast<std::int16_t>(LST_ShowPipes.itemData(i));
    CPipe* pipe = WORKMOD::PipeAt(index);
    if (!pipe) continue;
    const int mark = MarkOf(LST_ShowPipes.list(i));
    if (mark == 0 && pipe->ShowOnWorkspace != 5) {
      pipe->ShowOnWorkspace = 5;
      // Labels are addressed by signed index: negative for a pipe, positive for a junction. Pipe
      // 12 is passed as -12.
      if (pipe->ShowNameNum != 0) WORKMOD::AddObjectLabel(static_cast<std::int16_t>(-index));
    } else if (mark == 1 && pipe->ShowOnWorkspace != 0) {
      pipe->ShowOnWorkspace = 0;
      WORKMOD::RemoveObjectLabel(static_cast<std::int16_t>(-index));
    }
  }
  for (int i = 0; i < LST_ShowJcts.listCount(); ++i) {
    const std::int16_t index = static_cast<std::int16_t>(LST_ShowJcts.itemData(i));
    CJctCommon* jct = WORKMOD::JctAt(index);
    if (!jct) continue;
    const int mark = MarkOf(LST_ShowJcts.list(i));
    if (mark < 0) continue;
    const std::int16_t old = jct->ShowOnWorkspace;
    // Indexed by mark column, the reverse of the switch in MarkJctRows; the two must change
    // together. The check for a negative mark above keeps the index in range.
    static constexpr std::int16_t kValues[] = {5, 9, 8, 0};
    const std::int16_t now = kValues[mark];
    if (now == old) continue;
    jct->ShowOnWorkspace = now;
    // Above the icon limit a junction to be shown as an icon becomes an open square.
    if (now == 5) WORKMOD::ShowJctAsIcon(*jct, false);
    // The image goes when an icon becomes anything else, while the label changes only on the way
    // into or out of hidden. From 5 to 8 the image is removed and the label stays; from 9 to 8
    // neither is touched.
    if (old == 5 && now != 5) WORKMOD::RemoveJctImage(index);
    if (old == 0 && now != 0) WORKMOD::AddObjectLabel(index);
    if (old != 0 && now == 0) WORKMOD::RemoveObjectLabel(index);
  }
  WORKMOD::RedrawWorkspace();
  unload();
}

void WorkspaceDisplayForm::Arrange() {
  using namespace ui::lay;
  // Builds one frame's layout for both object kinds: the column heading, the list beside its
  // buttons, and the counts below. It indexes select up to 4, so each button array needs five
  // elements.
  const auto frame = [](ui::Label& columns, ui::ListBox& list, ui::CommandButton& left, ui::CommandButton& right,
                        ui::ControlArray<ui::CommandButton>& select, ui::Label& shown, ui::Label& shownNum, ui::Label& total,
                        ui::Label& totalNum) {
    return Column({columns,
                   Row({ui::Layout(list).minWidth(4800).grow(),
                        Column({left, right, select[0], select[1], select[2], select[3], select[4], Stretch()})})
                       .grow(),
                   Row({shown, ui::Layout(shownNum).minWidth(600), total, ui::Layout(totalNum).minWidth(600), Stretch()})});
  };
  FRM_Pipes.setLayout(frame(LBL_PipeColumns, LST_ShowPipes, BTN_PShiftLeft, BTN_PShiftRight, BTN_SelectPipes, LBL_Shown1,
                            LBL_ShownNum1, LBL_Total1, LBL_TotalNum1));
  FRM_Jcts.setLayout(frame(LBL_JctColumns, LST_ShowJcts, BTN_JShiftLeft, BTN_JShiftRight, BTN_SelectJcts, LBL_Shown0,
                           LBL_ShownNum0, LBL_Total0, LBL_TotalNum0));
  LST_ShowPipes.move(0, 0, 4800, 3000);
  LST_ShowJcts.move(0, 0, 4800, 3000);
  setLayout(Column({Row({ui::Layout(FRM_Pipes).grow(), ui::Layout(FRM_Jcts).grow()}).grow(),
                    Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
}
