/*
 * Edits the model's groups directly while the window is open, with saved_ as the copy that Cancel
 * restores. Choosing a defined group sets current_ and refills the pipe, junction and subgroup
 * lists, and each click in those lists goes through MemberClicked and ApplyMember to the current
 * group. busy_ is raised while code fills a list, so that the resulting clicks are not taken for
 * the user's. OK has nothing left to store and only marks the data as unsaved.
 */
#include "model/windows/GroupManagerForm.h"

#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/NameForm.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLists.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Layout.h"

namespace {

// These numbers pick the list in every method with a list parameter. They differ from the object
// types passed to GetObjIndexInGroup and SpecialSelection, where 2 means a pipe and 1 a junction.
constexpr int kPipes = 0, kJcts = 1, kGroups = 2;

// This is the live object, not a copy, so changes made through it take effect at once.
CGroupManager& Groups() { return COMPDATA::GroupManager; }

// Takes a position in PipeList, counted from 1, and not a pipe number. With 5 pipes, 0 and 6 both
// give null, so callers test the result. The size check also covers a list shorter than NumPipes.
const CPipe* PipeOf(std::int32_t i) {
  return i >= 1 && i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size()
             ? GLOBAL::PipeList[static_cast<std::size_t>(i)].get()
             : nullptr;
}
const CJctCommon* JctOf(std::int32_t i) {
  return i >= 1 && i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size()
             ? GLOBAL::JctList[static_cast<std::size_t>(i)].get()
             : nullptr;
}

// The name dialog: false when cancelled.
bool AskName(ui::Backend& backend, const std::string& caption, const std::string& current, std::string& name) {
  // The name is written even when the answer is a cancel, so callers may use it only after a true
  // result. A name of blanks alone is trimmed to nothing and counts as a cancel.
  NameForm box(backend);
  box.load();
  box.setCaption(caption);
  box.LBL_Header.setCaption("New Group Name");
  box.TXT_Name.setText(current);
  // Only OK answers: a window closed any other way is a cancel, and OK takes no empty name.
  box.Cancelled = true;
  box.show(ui::Modal);
  // The text has to be read before the box is unloaded.
  name = CommonStrings::TrimBlanks(box.TXT_Name.text());
  const bool ok = !box.Cancelled && !name.empty();
  box.unload();
  return ok;
}

}  // namespace

GroupManagerForm::GroupManagerForm(ui::Backend& backend) : ui::Form(backend, "GroupManagerForm", "Group Manager") {
  for (ui::ListBox* list : {&LST_ShowPipes, &LST_ShowJcts, &LST_ShowGroups}) list->multiSelect = ui::MultiSelect::Simple;
  // The display options' full meaning stands in their tool tips.
  const char* tips[3][2] = {{"Show All Pipes", "Only Show Pipes Currently Selected"},
                            {"Show All Junctions", "Only Show Junctions Currently Selected"},
                            {"Show All Subgroups", "Only Show Subgroups Currently Selected"}};
  for (int i = 0; i < 2; ++i) {
    OPT_DisplayPipes[i].toolTip = tips[0][i];
    OPT_DisplayJcts[i].toolTip = tips[1][i];
    OPT_DisplaySubgroups[i].toolTip = tips[2][i];
  }
  // These defaults are set before the Click handlers are attached further down, so they do not
  // start DisplayOption during construction.
  OPT_Filters[0].setValue(true);
  OPT_DisplayPipes[0].setValue(true);
  OPT_DisplayJcts[0].setValue(true);
  OPT_DisplaySubgroups[0].setValue(true);
  FRM_Filters.setLayout(ui::lay::Column({OPT_Filters[0], OPT_Filters[1]}));
  FRA_ShowPipes.setLayout(ui::lay::Column({
      ui::Layout(LST_ShowPipes).minWidth(2000).grow(),
      ui::lay::Grid({{BTN_SelectPipes[0], BTN_SelectPipes[1]}, {BTN_SelectPipes[2], BTN_SelectPipes[3]}}), BTN_SelectSpecialPipes,
      LBL_PipeCount, ui::lay::Row({OPT_DisplayPipes[0], OPT_DisplayPipes[1]})}));
  FRA_ShowJcts.setLayout(ui::lay::Column({
      ui::Layout(LST_ShowJcts).minWidth(2000).grow(),
      ui::lay::Grid({{BTN_SelectJcts[0], BTN_SelectJcts[1]}, {BTN_SelectJcts[2], BTN_SelectJcts[3]}}), BTN_SelectSpecialJcts,
      LBL_JctCount, ui::lay::Row({OPT_DisplayJcts[0], OPT_DisplayJcts[1]})}));
  FRM_ShowGroups.setLayout(ui::lay::Column({
      ui::Layout(LST_ShowGroups).minWidth(2000).grow(),
      ui::lay::Row({BTN_SelectGroups[0], BTN_SelectGroups[1], BTN_SelectGroups[2]}),
      LBL_SubgroupCount, ui::lay::Row({OPT_DisplaySubgroups[0], OPT_DisplaySubgroups[1]})}));
  setLayout(ui::lay::Column({
      ui::lay::Row({
          ui::lay::Column({LBL_DefinedGroups, ui::Layout(LST_DefinedGroups).minWidth(2000).grow(), BTN_CreateGroup,
                           BTN_RenameGroup, BTN_DeleteGroup, FRM_Filters}),
          ui::Layout(FRA_ShowPipes).grow(),
          ui::Layout(FRA_ShowJcts).grow(),
          ui::Layout(FRM_ShowGroups).grow(),
      }).grow(),
      ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
  keyPreview = true;
  Load = [this] { OnLoad(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // A close by the user is refused and turned into Cancel, which restores the groups and hides the
  // form but leaves it loaded. An unload from code passes through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    BTN_Cancel.Click();
  };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::F1) {
      key = 0;
      DIALOG::ShowHelpContext(523);
    } else if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(523); };
  BTN_OK.Click = [this] {
    GLOBAL::DataSaved = false;
    hide();
  };
  // Undoes everything since OnLoad, including groups created, renamed or deleted in the meantime.
  BTN_Cancel.Click = [this] {
    Groups().CopyMeFrom(saved_);
    hide();
  };
  LST_DefinedGroups.Click = [this] {
    if (!busy_) ShowGroup();
  };
  LST_ShowPipes.Click = [this] { MemberClicked(kPipes); };
  LST_ShowJcts.Click = [this] { MemberClicked(kJcts); };
  LST_ShowGroups.Click = [this] { MemberClicked(kGroups); };
  BTN_SelectPipes.Click = [this](int how) { SelectionButton(kPipes, how); };
  BTN_SelectJcts.Click = [this](int how) { SelectionButton(kJcts, how); };
  BTN_SelectGroups.Click = [this](int how) { SelectionButton(kGroups, how); };
  BTN_SelectSpecialPipes.Click = [this] { SelectSpecial(kPipes); };
  BTN_SelectSpecialJcts.Click = [this] { SelectSpecial(kJcts); };
  OPT_DisplayPipes.Click = [this](int index) { DisplayOption(kPipes, index, true); };
  OPT_DisplayJcts.Click = [this](int index) { DisplayOption(kJcts, index, true); };
  OPT_DisplaySubgroups.Click = [this](int index) { DisplayOption(kGroups, index, true); };
  BTN_CreateGroup.Click = [this] { CreateGroup(); };
  BTN_RenameGroup.Click = [this] { RenameGroup(); };
  BTN_DeleteGroup.Click = [this] { DeleteGroup(); };
}

ui::ListBox& GroupManagerForm::ListOf(int list) {
  return list == kPipes ? LST_ShowPipes : list == kJcts ? LST_ShowJcts : LST_ShowGroups;
}

void GroupManagerForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  CancelledFlag = false;
  // The copy must be taken before anything can be edited, since it is all that Cancel has to go
  // back to.
  saved_.CopyMeFrom(Groups());
  FillMembers(kPipes);
  FillMembers(kJcts);
  FillGroups();
  current_ = 0;
  // Selecting the first row raises the Click that runs ShowGroup, so this must follow FillGroups
  // and the reset of current_.
  if (LST_DefinedGroups.listCount() > 0) LST_DefinedGroups.setListIndex(0);
  RefreshCounts();
}

void GroupManagerForm::FillGroups() {
  busy_ = true;
  Groups().FillGroupNameList(LST_DefinedGroups, 0);
  busy_ = false;
}

void GroupManagerForm::SelectGroupNamed(const std::string& name) {
  // Cleared first, so that a name missing from the list leaves no group current instead of the
  // previous one.
  current_ = 0;
  const int at = LST_DefinedGroups.findItem(name);
  if (at >= 0) LST_DefinedGroups.setListIndex(at);
}

// Rebuilds one list from the model, marks the members of the current group, and then drops the
// unmarked rows if only selected items are to be shown. The marks must come first, because they
// decide which rows stay.
void GroupManagerForm::FillMembers(int list) {
  ui::ListBox& box = ListOf(list);
  busy_ = true;
  if (list == kGroups) {
    if (current_ > 0) Groups().FillGroupNameList(box, current_);
    else box.clear();
  } else {
    if (list == kPipes) PIPEMod::FillPipeList(box, false, false);
    else Junction::FillJctListBox(box, 0);
    const CGroup* group = Groups().Group(current_);
    // Without a current group the list is still filled, but nothing is marked.
    for (int i = 0; i < box.listCount() && group; ++i) {
      if (list == kPipes) {
        const CPipe* p = PipeOf(box.itemData(i));
        // The item data is a position in the pipe list, while groups store pipe numbers, hence the
        // step through PipeOf. A result above 0 means the pipe is a member.
        box.setSelected(i, p && Groups().GetObjIndexInGroup(current_, 2, p->Number(), false) > 0);
      } else {
        const CJctCommon* j = JctOf(box.itemData(i));
        box.setSelected(i, j && Groups().GetObjIndexInGroup(current_, 1, j->Number(), false) > 0);
      }
    }
  }
  box.setListIndex(-1);
  const bool onlySelected = list == kPipes ? OPT_DisplayPipes[1].value()
                            : list == kJcts ? OPT_DisplayJcts[1].value()
                                            : OPT_DisplaySubgroups[1].value();
  // Runs from the last row to the first because a removal moves the later rows up. Going forward,
  // removing row 2 would put the old row 3 in its place and the loop would skip it.
  if (onlySelected)
    for (int i = box.listCount() - 1; i >= 0; --i)
      if (!box.selected(i)) box.removeItem(i);
  busy_ = false;
}

// A hook shared by all instances of the form. It gets 2 for pipes or 1 for junctions, changes the
// selection in the list box, and returns whether the choice was taken; while it is empty, the
// special selection buttons do nothing.
std::function<bool(ui::Form&, std::int16_t, ui::ListBox&)> GroupManagerForm::SpecialSelection;

void GroupManagerForm::ShowGroup() {
  const int at = LST_DefinedGroups.listIndex();
  // Must be set before the lists are filled, since FillMembers reads it. The item data holds the
  // group's number.
  current_ = at >= 0 ? static_cast<std::int16_t>(LST_DefinedGroups.itemData(at)) : 0;
  FillMembers(kPipes);
  FillMembers(kJcts);
  FillMembers(kGroups);
  RefreshCounts();
}

void GroupManagerForm::MemberClicked(int list) {
  if (busy_) return;
  ApplyMember(list, ListOf(list).listIndex());
}

void GroupManagerForm::SelectSpecial(int list) {
  if (!SpecialSelection) return;
  ui::ListBox& box = ListOf(list);
  // Clicks are ignored while the hook changes the box. The loop below then passes every row to the
  // group in one go, and a refused choice never reaches it.
  busy_ = true;
  const bool taken = SpecialSelection(*this, list == kPipes ? 2 : 1, box);
  busy_ = false;
  if (!taken) return;
  for (int i = 0; i < box.listCount(); ++i) ApplyMember(list, i);
  box.setListIndex(-1);
  RefreshCounts();
}

// The group follows the selection of one item of a member list.
void GroupManagerForm::ApplyMember(int list, int at) {
  ui::ListBox& box = ListOf(list);
  CGroup* group = Groups().Group(current_);
  // Clearing the current row gives -1, which ends here without touching the group.
  if (!group || at < 0 || at >= box.listCount()) return;
  const bool on = box.selected(at);
  if (list == kPipes) {
    if (const CPipe* p = PipeOf(box.itemData(at))) on ? group->AddPipe(p->Number()) : group->RemovePipe(p->Number());
  } else if (list == kJcts) {
    if (const CJctCommon* j = JctOf(box.itemData(at))) on ? group->AddJct(j->Number()) : group->RemoveJct(j->Number());
  } else {
    const auto number = static_cast<std::int16_t>(box.itemData(at));
    // Removing first means a selected subgroup that was already listed is not added a second time.
    group->RemoveSubGroup(number);
    if (on) group->AddSubGroup(number);
  }
  RefreshCounts();
}

// The values of how are 0 for all, 1 for none, 2 for invert and 3 for the workspace selection.
// Value 3 fits only pipes and junctions, because anything other than pipes is looked up as a
// junction.
void GroupManagerForm::SelectionButton(int list, int how) {
  ui::ListBox& box = ListOf(list);
  for (int i = 0; i < box.listCount(); ++i) {
    bool on = how == 0 ? true : how == 1 ? false : !box.selected(i);
    if (how == 3) {
      if (list == kPipes) {
        const CPipe* p = PipeOf(box.itemData(i));
        on = p && p->Selected;
      } else {
        const CJctCommon* j = JctOf(box.itemData(i));
        on = j && j->Selected;
      }
    }
    if (box.selected(i) == on) continue;
    // The group is not edited here; the change reaches it through the list's Click, and
    // MemberClicked reads listIndex. The row must therefore be made current before its selection
    // changes.
    box.setListIndex(i);
    box.setSelected(i, on);
  }
  box.setListIndex(-1);
  RefreshCounts();
}

// Index 0 shows all items and 1 only the selected ones. The selection buttons are off in the
// second case, since the list then lacks the items they would add.
void GroupManagerForm::DisplayOption(int list, int index, bool together) {
  if (current_ == 0) return;
  FillMembers(list);
  const bool all = index == 0;
  for (int i = 0; i < 4; ++i) {
    if (list == kPipes) BTN_SelectPipes[i].setEnabled(all);
    if (list == kJcts) BTN_SelectJcts[i].setEnabled(all);
    if (list == kGroups && i < 3) BTN_SelectGroups[i].setEnabled(all);
  }
  if (list == kPipes) BTN_SelectSpecialPipes.setEnabled(all);
  if (list == kJcts) BTN_SelectSpecialJcts.setEnabled(all);
  // With the first filter option on, the other two lists follow. If pipes switch to 1, junctions
  // and subgroups are called with 1 and together false, so they do not pass the change on again.
  if (together && OPT_Filters[0].value()) {
    for (int other = 0; other < 3; ++other) {
      if (other == list) continue;
      ui::ControlArray<ui::OptionButton>& options = other == kPipes ? OPT_DisplayPipes : other == kJcts ? OPT_DisplayJcts : OPT_DisplaySubgroups;
      if (options[index].value()) continue;
      // Setting the option would raise Click and start another linked round, so the handler is
      // taken off and put back. It has to be a copy, because the next line empties the original.
      const auto keep = options.Click;
      options.Click = nullptr;
      options[index].setValue(true);
      options.Click = keep;
      DisplayOption(other, index, false);
    }
  }
  RefreshCounts();
}

void GroupManagerForm::RefreshCounts() {
  const auto caption = [](const ui::ListBox& box, std::int32_t total) {
    return WORKMOD::GetListCountCaption(box.selCount(), box.listCount(), total, "Selected:");
  };
  LBL_PipeCount.setCaption(caption(LST_ShowPipes, GLOBAL::NumPipes));
  LBL_JctCount.setCaption(caption(LST_ShowJcts, GLOBAL::NumJcts));
  // A group cannot be its own subgroup, so 4 groups leave 3 candidates. The lower limit keeps the
  // total at 0 when there are no groups.
  LBL_SubgroupCount.setCaption(caption(LST_ShowGroups, std::max<std::int32_t>(0, Groups().NumGroups() - 1)));
}

bool GroupManagerForm::CreateGroup() {
  std::string name;
  while (true) {
    if (!AskName(backend(), "New Group", "", name)) return false;
    // Tests the name and adds the group in one call; a name in use asks again, and only a
    // cancelled dialog returns false.
    if (Groups().AddUniqueGroup(name)) break;
    COMMON::Beep();
    COMMON::ShowMessageBox("That group name already exists. Please enter a new name.", COMMON::kMsgExclamation);
  }
  FillGroups();
  // Makes the new group current, which the SelectionButton calls below depend on, as they change
  // whichever group is current.
  SelectGroupNamed(name);
  // A new group starts with the workspace selection.
  SelectionButton(kPipes, 3);
  SelectionButton(kJcts, 3);
  return true;
}

void GroupManagerForm::DoCreateFromMenu() { CancelledFlag = !CreateGroup(); }

void GroupManagerForm::RenameGroup() {
  const CGroup* group = Groups().Group(current_);
  if (!group) return;
  const std::string old = group->GroupName;
  std::string name;
  while (true) {
    if (!AskName(backend(), "Rename Group", old, name)) return;
    // A result of 0 is success, 2 gives up with an error, and any other value is treated as a name
    // in use and asks again.
    const std::int16_t result = Groups().RenameGroup(old, name);
    if (result == 0) break;
    COMMON::Beep();
    if (result == 2) {
      COMMON::ShowMessageBox("Error renaming group.", COMMON::kMsgExclamation);
      return;
    }
    COMMON::ShowMessageBox("That group name already exists. Please enter a new name.", COMMON::kMsgExclamation);
  }
  FillGroups();
  SelectGroupNamed(name);
}

void GroupManagerForm::DeleteGroup() {
  const CGroup* group = Groups().Group(current_);
  if (!group) return;
  // Copied before the deletion, after which the group pointer must no longer be used.
  const std::string name = group->GroupName;
  // The 4 asks for Yes and No buttons, and 6 is the answer Yes.
  if (COMMON::ShowMessageBox("Are you sure you want to delete the group '" + name + "'", 4 + COMMON::kMsgQuestion) != 6) return;
  Groups().DeleteGroup(name);
  FillGroups();
  // The number could now stand for another group or none, so it is cleared before the lists are
  // refilled without marks.
  current_ = 0;
  FillMembers(kPipes);
  FillMembers(kJcts);
  LST_ShowGroups.clear();
  RefreshCounts();
}
