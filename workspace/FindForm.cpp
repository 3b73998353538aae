/*
 * The number box and the two type buttons hold the current choice, and OnFind and OnAddBookmark
 * read nothing else to learn which object is meant. Clicking a line in the pipe, junction or
 * bookmark list copies its number and type into them and clears the other lists, while typing a
 * number clears all three. How the window ends depends on variant_: Find selects the object, zooms
 * to it and unloads, whereas Jump stores the index and only hides, so the caller can still read
 * the results.
 */
#include "workspace/FindForm.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/CBookmark.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/WindowKeys.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLists.h"
#include "model/junctions/JunctionWindows.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

namespace {

constexpr int kFindHelp = 515;

// Filter 1 takes objects not yet defined, and filter 2 those whose special condition is 1 or more.
// A value outside 0 to 2 takes nothing.
bool ObjectChosenByFilter(std::int16_t filter, bool defined, std::int16_t specialCondition) {
  return filter == 0 || (filter == 1 && !defined) || (filter == 2 && specialCondition >= 1);
}

}  // namespace

FindForm::FindForm(ui::Backend& backend) : ui::Form(backend, "FindForm", "Find") {
  LST_Pipes.horizontalExtent = LST_Junctions.horizontalExtent = 500;
  FRM_Search.setLayout(ui::lay::Column({
      ui::lay::Row({ui::lay::Column({LBL_Pipe, ui::Layout(LST_Pipes).minWidth(2800).grow()}).grow(),
                    ui::lay::Column({LBL_Junction, ui::Layout(CMB_JunctionTypes).minWidth(2800),
                                     ui::Layout(LST_Junctions).minWidth(2800).grow()})
                        .grow()})
          .grow(),
      ui::lay::Row({OPT_Filter[0], OPT_Filter[1], OPT_Filter[2]}),
  }));
  FRM_Bookmarks.setLayout(ui::lay::Row({ui::Layout(LST_Bookmarks).minWidth(4200).grow(),
                                        ui::lay::Column({BTN_AddBookmark, BTN_DelBookmark, BTN_ClearBookmarks,
                                                         ui::lay::Stretch()})}));
  setLayout(ui::lay::Column({
      ui::lay::Row({LBL_Number, ui::Layout(TXT_Number).minWidth(1200), OPT_Type[0], OPT_Type[1], ui::lay::Stretch()}),
      ui::Layout(FRM_Search).grow(),
      FRM_Bookmarks,
      ui::lay::Buttons({BTN_Find, BTN_Cancel, BTN_Help}),
  }));
  keyPreview = true;
  Load = [this] { OnLoad(); };
  Activate = [this] {
    // With a number already present, it is selected and given the focus, so that typing replaces
    // it.
    if (TXT_Number.text().empty()) return;
    TXT_Number.selectAll();
    if (TXT_Number.effectivelyVisible() && TXT_Number.effectivelyEnabled()) TXT_Number.setFocus();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Closing by the user is turned into a cancel, so that Cancelled is set and a Jump window is
  // hidden instead of destroyed. An unload from code must pass, or OnCancel's own unload would be
  // stopped here.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    OnCancel();
  };
  KeyDown = WindowKeys::CalculatorAndHelp(kFindHelp);
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kFindHelp); };
  BTN_Find.Click = [this] { OnFind(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  OPT_Filter.Click = [this](int index) { OnFilter(index); };
  CMB_JunctionTypes.Click = [this] { OnJunctionType(); };
  LST_Pipes.Click = [this] { OnObjectLineClick(true); };
  LST_Junctions.Click = [this] { OnObjectLineClick(false); };
  // A double click can go straight to OnFind because the click before it has already put the
  // line's number and type in place.
  LST_Pipes.DblClick = LST_Junctions.DblClick = [this] { OnFind(); };
  LST_Bookmarks.Click = [this] { OnBookmarkLineClick(); };
  // Switching the type drops the line chosen in the other list, which would no longer match. The
  // number stays, so pipe 12 becomes junction 12.
  OPT_Type.Click = [this](int index) {
    if (index == 0) LST_Junctions.setListIndex(-1);
    else LST_Pipes.setListIndex(-1);
  };
  // A typed number belongs to no list line, so the lines are cleared and the number can be
  // bookmarked.
  TXT_Number.KeyPress = [this](int&) {
    LST_Pipes.setListIndex(-1);
    LST_Junctions.setListIndex(-1);
    LST_Bookmarks.setListIndex(-1);
    SetBookmarkButtons(true);
  };
  TXT_Number.LostFocus = [this] { OnNumberLostFocus(); };
  BTN_AddBookmark.Click = [this] { OnAddBookmark(); };
  BTN_DelBookmark.Click = [this] { OnDeleteBookmark(); };
  BTN_ClearBookmarks.Click = [this] { OnClearBookmarks(); };
}

void FindForm::ShowFindWindow(ui::Backend& backend, ui::Form* owner) {
  FindForm window(backend);
  // Loading first runs OnLoad, so the lists are filled before the window appears.
  window.load();
  window.ShowFind(owner);
  window.unload();
}

void FindForm::ShowFind(ui::Form* owner) {
  // The variant has to be set before the modal show, as OnFind and OnCancel choose between
  // unloading and hiding by it.
  variant_ = 1;
  setCaption("Find");
  BTN_Find.setCaption("&Find");
  show(ui::Modal, owner);
}

void FindForm::ShowJump(ui::Form* owner) {
  variant_ = 2;
  setCaption("Jump");
  BTN_Find.setCaption("&Jump");
  show(ui::Modal, owner);
}

void FindForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  // The flag keeps OnJunctionType from refilling the junction list while the type box is still
  // being filled.
  filling_ = true;
  Junction::FillJctTypeCombo(CMB_JunctionTypes, true);
  filling_ = false;
  filter_ = 0;
  OPT_Filter[0].setValue(true);
  FillLists();
  // The first pipe is the starting choice, or the first junction in a model without pipes.
  if (LST_Pipes.listCount() > 0) LST_Pipes.setListIndex(0);
  else if (LST_Junctions.listCount() > 0) LST_Junctions.setListIndex(0);
  COMPDATA::Bookmarks.FillBookmarkList(LST_Bookmarks);
  if (LST_Pipes.listCount() == 0 && LST_Junctions.listCount() == 0) {
    // An empty model: nothing is chosen, so nothing can be bookmarked or deleted yet.
    BTN_AddBookmark.setEnabled(false);
    BTN_DelBookmark.setEnabled(false);
    BTN_ClearBookmarks.setEnabled(LST_Bookmarks.listCount() > 0);
  }
  backend().services().setMousePointer(ui::MousePointer::Default);
}

// Junction 12 named "V-1" of type "Valve" gives "12", a tab and "V-1 (Valve)"; named "VALVE" it
// gets no addition, as the comparison ignores case. A missing junction gives an empty line.
std::string FindForm::JunctionLine(std::int16_t index) {
  const CJctCommon* jct = WORKMOD::JctAt(index);
  if (!jct) return {};
  std::string line = std::to_string(jct->Number()) + "\t" + jct->Name();
  const std::string typeName = COMPDATA::GetJctTypeName(jct->JctType);
  if (CommonStrings::ToUpper(jct->Name()) != CommonStrings::ToUpper(typeName))
    line += " " + CommonStrings::Parenthesize(typeName, false);
  return line;
}

// Numbers are sorted as integers, so 9 comes before 10, and then looked up again to get each
// object's index. That index goes into the item data, while the line's text starts with the
// number. The type chosen in CMB_JunctionTypes plays no part here.
void FindForm::FillLists() {
  std::vector<std::int16_t> pipeNumbers, jctNumbers;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (const CPipe* p = WORKMOD::PipeAt(i)) pipeNumbers.push_back(p->Number());
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* j = WORKMOD::JctAt(i)) jctNumbers.push_back(j->Number());
  std::sort(pipeNumbers.begin(), pipeNumbers.end());
  std::sort(jctNumbers.begin(), jctNumbers.end());
  LST_Pipes.clear();
  LST_Junctions.clear();
  for (const std::int16_t number : pipeNumbers) {
    const std::int16_t index = WORKMOD::GetPipeIndex(number);
    const CPipe* p = WORKMOD::PipeAt(index);
    if (!p || !ObjectChosenByFilter(filter_, p->Defined, p->SpecialCondition())) continue;
    LST_Pipes.setItemData(LST_Pipes.addItem(std::to_string(number) + "\t" + p->Name()), index);
  }
  for (const std::int16_t number : jctNumbers) {
    const std::int16_t index = WORKMOD::GetJctIndex(number);
    const CJctCommon* j = WORKMOD::JctAt(index);
    if (!j || !ObjectChosenByFilter(filter_, j->Defined, j->SpecialCondition())) continue;
    LST_Junctions.setItemData(LST_Junctions.addItem(JunctionLine(index)), index);
  }
  LST_Pipes.setListIndex(-1);
  LST_Junctions.setListIndex(-1);
}

void FindForm::OnFilter(int index) {
  static const char* const kPipeLabels[] = {"&Pipes:", "Undefined &Pipes:", "&Pipes With Special Condition:"};
  static const char* const kJctLabels[] = {"&Junctions:", "Undefined &Junctions:", "&Junctions With Special Condition:"};
  // The index also picks the captions, so anything outside 0 to 2 is turned away before the arrays
  // are read.
  if (index < 0 || index > 2) return;
  // Must be set before FillLists, which filters by it.
  filter_ = static_cast<std::int16_t>(index);
  LBL_Pipe.setCaption(kPipeLabels[index]);
  LBL_Junction.setCaption(kJctLabels[index]);
  FillLists();
}

void FindForm::OnJunctionType() {
  if (filling_) return;
  // Remembered before the refill, so that a chosen pipe remains the choice when only the junction
  // list changes.
  const int pipeLine = LST_Pipes.listIndex();
  const int at = CMB_JunctionTypes.listIndex();
  const std::int16_t type = at >= 0 ? static_cast<std::int16_t>(CMB_JunctionTypes.itemData(at)) : 0;
  Junction::FillJctListBox(LST_Junctions, type);
  if (type == 0) {
    // Every type listed: each line says its type where the name does not.
    for (int i = 0; i < LST_Junctions.listCount(); ++i)
      LST_Junctions.setList(i, JunctionLine(static_cast<std::int16_t>(LST_Junctions.itemData(i))));
  }
  if (pipeLine >= 0) {
    // Going through -1 makes the same line a new choice, so that its number and type are the ones
    // in force again.
    LST_Pipes.setListIndex(-1);
    LST_Pipes.setListIndex(pipeLine);
  } else if (LST_Junctions.listCount() > 0) {
    LST_Junctions.setListIndex(0);
  }
}

void FindForm::SetBookmarkButtons(bool objectChosen) {
  BTN_AddBookmark.setEnabled(objectChosen);
  BTN_DelBookmark.setEnabled(!objectChosen);
  BTN_ClearBookmarks.setEnabled(!objectChosen);
}

void FindForm::OnObjectLineClick(bool pipes) {
  ui::ListBox& list = pipes ? LST_Pipes : LST_Junctions;
  const int line = list.listIndex();
  // A cleared list reports line -1. Leaving here lets the other handlers clear a list without
  // losing the number just entered.
  if (line < 0) return;
  (pipes ? LST_Junctions : LST_Pipes).setListIndex(-1);
  LST_Bookmarks.setListIndex(-1);
  SetBookmarkButtons(true);
  OPT_Type[pipes ? 0 : 1].setValue(true);
  // The line "12", tab, "Inlet" yields "12".
  TXT_Number.setText(Junction::GetTextBeforeTab(list.list(line)));
}

void FindForm::OnBookmarkLineClick() {
  const int line = LST_Bookmarks.listIndex();
  if (line < 0) return;
  LST_Pipes.setListIndex(-1);
  LST_Junctions.setListIndex(-1);
  SetBookmarkButtons(false);
  // Item data in this list is the bookmark's position, not an object index; type and number are
  // both read from the bookmark at that position.
  const auto position = static_cast<std::int16_t>(LST_Bookmarks.itemData(line));
  OPT_Type[COMPDATA::Bookmarks.BookmarkObjType(position) == CBookmark::kJunction ? 1 : 0].setValue(true);
  TXT_Number.setText(std::to_string(COMPDATA::Bookmarks.BookmarkTag(position)));
}

void FindForm::OnNumberLostFocus() {
  // The text is replaced by the parsed number first, so the check that follows sees a plain
  // integer. Zero is excluded as the lower limit.
  TXT_Number.setText(std::to_string(CommonNumbers::ParseIntegerValue(TXT_Number.text())));
  bool failed = false;
  CommonControls::ValidateNumericEntry(TXT_Number, "Object Number", 0.0f, CommonControls::kLimitExcluded, 0.0f,
                                       CommonControls::kNoMaximum, failed);
}

// An empty box or an unknown number gives a beep and leaves the window open. Otherwise the number
// is turned into an index, which is what both the selection and the Jump results use.
void FindForm::OnFind() {
  if (TXT_Number.text().empty()) {
    COMMON::Beep();
    return;
  }
  const std::int16_t number = CommonNumbers::ParseIntegerValue(TXT_Number.text());
  const bool junction = OPT_Type[1].value(), pipe = OPT_Type[0].value();
  if (junction || pipe) {
    const std::int16_t index = junction ? WORKMOD::GetJctIndex(number) : WORKMOD::GetPipeIndex(number);
    if (index == 0) {
      COMMON::Beep();
      COMMON::ShowMessageBox((junction ? "Junction " : "Pipe ") + std::to_string(number) + " not found.",
                             COMMON::kMsgExclamation);
      return;
    }
    if (variant_ == 1) {
      // The sign carries the type: junction index 4 is passed as 4, pipe index 4 as -4.
      WORKMOD::SelectSingleObject(junction ? index : static_cast<std::int16_t>(-index));
    } else {
      // Both results are written each time, so the one not chosen is 0 and no earlier choice
      // remains.
      JumpToJctIndex = junction ? index : 0;
      JumpToPipeIndex = junction ? 0 : index;
      if (WorkspaceForm* ws = WorkspaceForm::Instance()) {
        ws->WorkspaceJctIndex = JumpToJctIndex;
        ws->WorkspacePipeIndex = JumpToPipeIndex;
      }
    }
  }
  if (variant_ == 1) {
    if (WorkspaceForm* ws = WorkspaceForm::Instance()) {
      // The view is saved once, before it changes. SaveLastViewFlag is off only while the zoom
      // runs and must be turned on again afterwards.
      ws->SaveLastWorkspaceView(false);
      ws->SaveLastViewFlag = false;
      WORKMOD::ZoomToObjects(1);
      ws->SaveLastViewFlag = true;
    }
    WORKMOD::RedrawWorkspace();
    unload();
  } else {
    // Hiding ends the modal show but keeps the object and its results for the caller, who unloads
    // it. Pending events are handled before control goes back.
    hide();
    backend().doEvents();
  }
}

void FindForm::OnCancel() {
  // Set before the window goes, since a Jump caller needs it to tell a cancel from a choice.
  Cancelled = true;
  if (variant_ == 1) unload();
  else hide();
}

void FindForm::OnAddBookmark() {
  if (TXT_Number.text().empty()) return;
  const std::int16_t number = CommonNumbers::ParseIntegerValue(TXT_Number.text());
  if (OPT_Type[1].value() || OPT_Type[0].value()) {
    const bool junction = OPT_Type[1].value();
    const std::int16_t index = junction ? WORKMOD::GetJctIndex(number) : WORKMOD::GetPipeIndex(number);
    // Only objects that exist can be bookmarked. The bookmark stores the number and not the index.
    if (index <= 0) {
      COMMON::Beep();
      COMMON::ShowMessageBox((junction ? "Junction " : "Pipe ") + std::to_string(number) + " not found.",
                             COMMON::kMsgExclamation);
      return;
    }
    COMPDATA::Bookmarks.AddBookmark(number, junction ? CBookmark::kJunction : CBookmark::kPipe);
  }
  COMPDATA::Bookmarks.FillBookmarkList(LST_Bookmarks);
  if (LST_Bookmarks.listCount() > 0) LST_Bookmarks.setListIndex(LST_Bookmarks.listCount() - 1);
  // Turned off last, so that the same object is not added again by a second press; a new choice or
  // a typed number turns it back on.
  BTN_AddBookmark.setEnabled(false);
}

void FindForm::OnDeleteBookmark() {
  const int line = LST_Bookmarks.listIndex();
  if (line < 0) return;
  COMPDATA::Bookmarks.RemoveBookmark(static_cast<std::int16_t>(LST_Bookmarks.itemData(line)), 0);
  // The list is rebuilt from the bookmarks, as its item data holds positions and a removal can
  // make them out of date.
  COMPDATA::Bookmarks.FillBookmarkList(LST_Bookmarks);
  // No line is chosen after the refill, so there is nothing to delete until another bookmark is
  // clicked.
  BTN_DelBookmark.setEnabled(false);
  if (LST_Bookmarks.listCount() == 0) BTN_ClearBookmarks.setEnabled(false);
}

void FindForm::OnClearBookmarks() {
  // Answer 2 leaves the bookmarks as they are.
  if (COMMON::ShowMessageBox("Do you want to clear all bookmarks?", COMMON::kMsgQuestion + 1) == 2) return;
  COMPDATA::Bookmarks.ClearAllBookmarks();
  LST_Bookmarks.clear();
  BTN_ClearBookmarks.setEnabled(false);
  BTN_DelBookmark.setEnabled(false);
}
