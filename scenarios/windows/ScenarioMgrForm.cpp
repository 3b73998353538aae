/*
 * Connects the window's controls to commands that change the scenario list through the scenario
 * manager. The selected and current scenarios are held as full paths, not as pointers or numbers,
 * and are looked up again for each command. A command that succeeds brings these paths up to date
 * and then calls FillScenarioTree, which restores the selection and ends in OnNodeClick to refresh
 * the notes and the enabled state of the buttons. Loading a scenario goes through
 * LoadScenarioAsCurrent, whose behaviour depends on FormUsage, so that has to be set before the
 * window loads.
 */
#include "scenarios/windows/ScenarioMgrForm.h"

#include <filesystem>
#include <fstream>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/NameForm.h"
#include "model/CAnnotateMgr.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WorkspaceForm.h"

namespace {

constexpr int kHelpTopic = 543;
constexpr const char* kBand = "Scenario";
// The one message box answer that lets a delete or a promotion go ahead; with any other result the
// command returns with nothing changed.
constexpr int kYes = 6;

// Borrowed pointer, null while there is no manager; callers test it before use.
CScenarioManager* Manager() { return COMPDATA::ScenarioManager.get(); }

// Run just before another scenario is loaded into the model; does nothing when there is no
// workspace window.
void ForgetWorkspaceView() {
  if (WorkspaceForm* workspace = WorkspaceForm::Instance()) workspace->ClearLastView();
}

// Builds the path a child will have: "Base" and "Trip" give "Base/Trip", and an empty parent gives
// the name alone. The separator has to match the tree's pathSeparator.
std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

}  // namespace

ScenarioMgrForm::ScenarioMgrForm(ui::Backend& backend) : ui::Form(backend, "ScenarioMgrForm", "Scenario Manager") {
  using ui::lay::Buttons;
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  helpContextId = kHelpTopic;
  // fullPath joins node texts with this separator and the result is looked up as a scenario path,
  // so another character here would break each lookup below the root.
  TVW_Scenarios.pathSeparator = "/";
  // Labels can be edited in place; such an edit ends in AfterLabelEdit, which does the real
  // rename.
  TVW_Scenarios.labelEdit = true;
  TXT_Notes.multiLine = true;
  BTN_MoveScenario[0].toolTip = "Move Scenario Up the Tree";
  BTN_MoveScenario[1].toolTip = "Move Scenario Down the Tree";
  BTN_ExpandTree.toolTip = "Expand Entire Tree";
  BTN_CollapseTree.toolTip = "Collapse Tree and All Branches";
  BTN_ExpandNode.toolTip = "Expand Entire Branch";
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  TVW_Scenarios.move(0, 0, 4800, 3600);
  TXT_Notes.move(0, 0, 4800, 900);

  // The ids given here come back through ABR_Local.Click to RunTool. The order in the menu is that
  // of the band's list below, not of the id values: kCreateChild is 8 but stands first.
  ABR_Local.addTool(kCreateChild, "Create Child...");
  ABR_Local.addTool(kRename, "Rename...");
  ABR_Local.addTool(kDelete, "Delete");
  ABR_Local.addTool(kCloneWithoutChildren, "Clone Without Children");
  ABR_Local.addTool(kCloneWithChildren, "Clone With Children");
  ABR_Local.addTool(kPromote, "Promote");
  ABR_Local.addTool(kSaveWithoutChildren, "Save Scenario to File Without Children...");
  ABR_Local.addTool(kSaveWithChildren, "Save Scenario to File With Children...");
  ABR_Local.addBand(kBand, ui::BandType::Popup).tools = {kCreateChild, kRename, kDelete, kCloneWithoutChildren,
                                                         kCloneWithChildren, kPromote, kSaveWithoutChildren,
                                                         kSaveWithChildren};
  // The bar itself stays hidden; its band is shown only as a pop-up, by PopUpMenu.
  ABR_Local.setVisible(false);

  setLayout(Column({
      Row({Column({LBL_AllScenarios, ui::Layout(TVW_Scenarios).minWidth(4800).grow(),
                   Row({BTN_ExpandTree, BTN_ExpandNode, BTN_CollapseTree, Stretch()})})
               .grow(),
           Column({LBL_CurrentHeader, ui::Layout(LBL_CurrentScenario).minWidth(3600), BTN_NewScenario,
                   BTN_SwitchToScenario, Row({ui::Layout(BTN_Other).grow(), PIC_ButtonImage}), LBL_Reorder,
                   Row({BTN_MoveScenario[0], BTN_MoveScenario[1]}), Stretch()})})
          .grow(),
      LBL_Notes,
      ui::Layout(TXT_Notes).grow(),
      Row({BTN_ClearNotes, Stretch()}),
      Buttons({BTN_Close, BTN_Help}),
  }));

  // The form sees keys before the focused control does, so F1 and Ctrl+K also work from the tree
  // and the notes box.
  keyPreview = true;
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::F1) {
      // Zero marks the key as handled, so the focused control does not act on it as well.
      key = 0;
      this->backend().services().showHelp(kHelpTopic);
    } else if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    CScenarioManager* manager = Manager();
    if (!manager) return;
    if (FormUsage == 0) {
      // Stores the working model in its scenario first, so that children, clones and files made
      // from here start from its present data.
      manager->UpdateCurrentScenario();
      currentPath_ = manager->CurrentPathName();
    } else {
      // While a model is read there is no working model to store. The start scenario comes from
      // its number in the model, and a number without a scenario falls back to the manager's
      // current path.
      const CScenario* start = manager->Scenario(manager->InitialScenarioNum);
      currentPath_ = start ? start->FullPath() : manager->CurrentPathName();
      BTN_Close.setEnabled(false);
    }
    LBL_CurrentScenario.setCaption(currentPath_);
    // Has to be set before the tree is filled, because FillScenarioTree selects and opens the node
    // at this path.
    selectedPath_ = currentPath_;
    FillScenarioTree();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // A close by the user is cancelled and passed to the command that fits the usage. Both commands
  // call unload themselves, and that second request arrives as FromCode and is let through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    if (FormUsage == 1) SwitchToSelected();
    else OnClose();
  };

  TVW_Scenarios.NodeClick = [this](ui::TreeView::Node&) { OnNodeClick(); };
  TVW_Scenarios.AfterLabelEdit = [this](bool& cancel, std::string& text) {
    const std::int16_t index = SelectedIndex();
    CScenarioManager* manager = Manager();
    // RenameScenario returns true when it did not rename; the edit is then cancelled and the label
    // keeps its old text. Index 0 means that the selection names no scenario.
    if (!manager || index == 0 || manager->RenameScenario(index, CommonStrings::TrimBlanks(text), false)) {
      cancel = true;
      return;
    }
    // The number still finds the scenario after the rename, but the old path does not. The current
    // path is read again too, since the current scenario may be the renamed one or lie below it.
    selectedPath_ = manager->Scenario(index)->FullPath();
    currentPath_ = manager->CurrentPathName();
    LBL_CurrentScenario.setCaption(currentPath_);
    GLOBAL::DataSaved = false;
    FillScenarioTree();
  };
  // Ctrl+C copies the path of the selected node, such as "Base/Trip"; with Shift the model file
  // name goes in front, as in "plant.qrl :: Base/Trip".
  TVW_Scenarios.KeyDown = [this](int& key, int shift) {
    if (key != ui::Key::Letter('C') || !(shift & ui::CtrlMask)) return;
    const ui::TreeView::Node* node = TVW_Scenarios.selected();
    if (!node) return;
    const std::string path = TVW_Scenarios.fullPath(*node);
    this->backend().services().setClipboardText((shift & ui::ShiftMask) ? GLOBAL::ModelFileName + " :: " + path : path);
  };
  TVW_Scenarios.MouseUp = [this](int button, int, ui::Twips x, ui::Twips y) {
    if (button != ui::RightButton) return;
    const ui::Point at = this->backend().services().clientToScreen(TVW_Scenarios, {x, y});
    PopUpMenu(true, at.x, at.y);
  };
  // Shared by the button and the arrow picture beside it; the point (0, height) puts the menu at
  // the button's lower left corner.
  const auto otherActions = [this] {
    const ui::Point below = this->backend().services().clientToScreen(BTN_Other, {0, BTN_Other.height()});
    PopUpMenu(false, below.x, below.y);
  };
  BTN_Other.Click = otherActions;
  PIC_ButtonImage.Click = otherActions;
  ABR_Local.Click = [this](ui::Tool& tool) { RunTool(tool.id); };
  BTN_NewScenario.Click = [this] { CreateChild(); };
  BTN_SwitchToScenario.Click = [this] { SwitchToSelected(); };
  BTN_Close.Click = [this] { OnClose(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kHelpTopic); };
  BTN_MoveScenario.Click = [this](int index) { MoveScenario(index); };
  // Expanding is followed by selecting the node of selectedPath_ again, and OnNodeClick is called
  // directly so that the notes and buttons agree with it.
  BTN_ExpandTree.Click = [this] {
    CommonControls::SetAllTreeNodesExpanded(true, TVW_Scenarios);
    CommonControls::SelectTreeNodeByKey(TVW_Scenarios, selectedPath_);
    OnNodeClick();
  };
  BTN_ExpandNode.Click = [this] {
    if (ui::TreeView::Node* node = TVW_Scenarios.selected())
      CommonControls::SetTreeNodeExpandedRecursive(true, TVW_Scenarios, node->index);
    CommonControls::SelectTreeNodeByKey(TVW_Scenarios, selectedPath_);
    OnNodeClick();
  };
  BTN_CollapseTree.Click = [this] { CommonControls::SetAllTreeNodesExpanded(false, TVW_Scenarios); };
  TXT_Notes.LostFocus = [this] { SaveNotes(); };
  // Saves at once, since a text change made by code does not by itself raise LostFocus.
  BTN_ClearNotes.Click = [this] {
    TXT_Notes.setText(std::string());
    SaveNotes();
  };
}

// Goes from path to number to scenario; callers must expect null, when there is no manager or the
// path names no scenario.
CScenario* ScenarioMgrForm::SelectedScenario() const {
  CScenarioManager* manager = Manager();
  return manager ? manager->Scenario(manager->GetScenarioIndex(selectedPath_)) : nullptr;
}

// Scenario numbers start at 1, which is the base scenario; 0 means no manager or no scenario at
// selectedPath_.
std::int16_t ScenarioMgrForm::SelectedIndex() const {
  const CScenarioManager* manager = Manager();
  return manager ? manager->GetScenarioIndex(selectedPath_) : std::int16_t{0};
}

// Rebuilds the whole tree from the manager's list. Nodes are keyed by full path, so a node key,
// selectedPath_ and a scenario's FullPath can stand for one another in lookups.
void ScenarioMgrForm::FillScenarioTree() {
  TVW_Scenarios.clear();
  CScenarioManager* manager = Manager();
  if (!manager || manager->NumScenarios() < 1) return;
  const std::int16_t n = manager->NumScenarios();
  // One slot more than there are scenarios, so that the numbers from 1 index it directly; slot 0
  // is not used.
  std::vector<bool> done(static_cast<std::size_t>(n) + 1, false);
  const CScenario& base = *manager->Scenario(1);
  ui::TreeView::Node* root = TVW_Scenarios.add("", ui::NodeRelation::Last, base.FullPath(), base.Name);
  done[1] = true;
  // Passes in list order: a scenario joins the tree once its parent is in it; one whose parent
  // never appears stays out.
  for (bool added = true; added;) {
    // With the list Base, Base/A/B, Base/A, the first pass skips number 2 because its parent,
    // number 3, is not in yet, and adds number 3. The second pass adds number 2, and the third
    // adds nothing and ends the loop.
    added = false;
    for (std::int16_t i = 2; i <= n; ++i) {
      if (done[static_cast<std::size_t>(i)]) continue;
      const CScenario& s = *manager->Scenario(i);
      const std::int16_t parent = manager->GetScenarioIndex(s.Parent);
      if (parent == 0 || !done[static_cast<std::size_t>(parent)]) continue;
      // A node the tree refuses is still marked done but does not set added, so it cannot keep the
      // passes going for ever.
      if (TVW_Scenarios.add(s.Parent, ui::NodeRelation::Child, s.FullPath(), s.Name)) added = true;
      done[static_cast<std::size_t>(i)] = true;
    }
  }
  if (root) TVW_Scenarios.setExpanded(*root, true);
  // The selection falls back to the base scenario when its path is gone from the manager, or when
  // its scenario found no place in the tree.
  if (manager->GetScenarioIndex(selectedPath_) == 0 || !TVW_Scenarios.node(selectedPath_))
    selectedPath_ = base.FullPath();
  if (ui::TreeView::Node* node = TVW_Scenarios.node(selectedPath_)) {
    // The tree was cleared, so each ancestor is opened again to bring the selected node into view.
    for (ui::TreeView::Node* up = node->parent; up; up = up->parent) TVW_Scenarios.setExpanded(*up, true);
    TVW_Scenarios.select(node);
  }
  OnNodeClick();
}

// Brings the window in line with the tree's selection. selectedPath_ has to be set first, because
// SelectedScenario and SelectedIndex read it and not the tree.
void ScenarioMgrForm::OnNodeClick() {
  const ui::TreeView::Node* node = TVW_Scenarios.selected();
  if (node) selectedPath_ = TVW_Scenarios.fullPath(*node);
  CScenarioManager* manager = Manager();
  const CScenario* scenario = SelectedScenario();
  if (!node || !scenario || !manager) return;
  std::string marker;
  // Notes are stored with encoded line breaks; SaveNotes does the reverse before it compares and
  // stores them.
  TXT_Notes.setText(CommonStrings::DecodeLineBreaks(scenario->Notes, marker, false));
  // Moves go only between siblings: the first child cannot go up, the last cannot go down, and the
  // root can do neither.
  BTN_MoveScenario[0].setEnabled(node->parent && node->previous() != nullptr);
  BTN_MoveScenario[1].setEnabled(node->parent && node->next() != nullptr);
  const ui::TreeView::Node* root = TVW_Scenarios.roots().empty() ? nullptr : TVW_Scenarios.roots().front();
  // With the base scenario alone there is nothing to open or close.
  if (!root || root->children.empty()) {
    BTN_ExpandTree.setEnabled(false);
    BTN_ExpandNode.setEnabled(false);
    BTN_CollapseTree.setEnabled(false);
  } else {
    BTN_ExpandTree.setEnabled(true);
    BTN_CollapseTree.setEnabled(true);
    BTN_ExpandNode.setEnabled(!node->children.empty());
  }
  const std::int16_t index = SelectedIndex();
  std::string ancestorPath;
  std::int16_t grandparent = 0;
  // Looks two levels up: Base/A/B has Base there and can be promoted, while Base/A has nothing
  // there, which leaves grandparent at 0 and Promote off.
  manager->GetScenarioAncestor(index, 2, ancestorPath, grandparent);
  const bool hasParent = !scenario->Parent.empty();
  // The base scenario, number 1, cannot be deleted. Cloning and saving to a file need a scenario
  // with a parent.
  ABR_Local.setEnabled(kDelete, index != 1);
  ABR_Local.setEnabled(kPromote, grandparent != 0);
  for (int tool : {kCloneWithoutChildren, kCloneWithChildren, kSaveWithoutChildren, kSaveWithChildren})
    ABR_Local.setEnabled(tool, hasParent);
}

// Create Child is offered on a right click in the tree; the Other Actions menu leaves it out
// because the window has a button for it.
void ScenarioMgrForm::PopUpMenu(bool withCreateChild, ui::Twips x, ui::Twips y) {
  ABR_Local.setToolVisible(kCreateChild, withCreateChild);
  ABR_Local.popupMenu(kBand, x, y);
}

void ScenarioMgrForm::RunTool(int id) {
  switch (id) {
    case kCreateChild: CreateChild(); break;
    case kRename: RenameSelectedScenario(); break;
    case kDelete: DeleteSelectedScenario(); break;
    case kCloneWithoutChildren: CloneSelectedScenario(false); break;
    case kCloneWithChildren: CloneSelectedScenario(true); break;
    case kPromote: PromoteSelectedScenario(); break;
    case kSaveWithoutChildren: SaveScenarioToFile(false); break;
    case kSaveWithChildren: SaveScenarioToFile(true); break;
    default: break;
  }
}

// Makes a child of the selected scenario that starts as a copy of its parent. The scenario must be
// in the manager's list before it can be filled, as the later steps find it by its number there.
void ScenarioMgrForm::CreateChild() {
  CScenarioManager* manager = Manager();
  const std::int16_t parentIndex = SelectedIndex();
  if (!manager || parentIndex == 0) return;
  NameForm dialog(backend());
  dialog.load();
  dialog.setCaption("New Child Scenario");
  dialog.LBL_Header.setCaption("New Child Scenario Name");
  // A slash in the name would read as one more level in the path.
  dialog.CharsNotAllowed = "/";
  dialog.show(ui::Modal, this);
  // The answer and the text are read before unload, while the dialog still holds them.
  const bool cancelled = dialog.Cancelled;
  const std::string name = CommonStrings::TrimBlanks(dialog.TXT_Name.text());
  dialog.unload();
  if (cancelled) return;
  if (name.empty()) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("You must specify a name for the scenario.", COMMON::kMsgExclamation,
                                 GLOBAL::ProductName);
    return;
  }
  ui::HourglassGuard hourglass(backend().services());
  const std::string parentPath = selectedPath_;
  const std::string path = JoinPath(parentPath, name);
  // A refused add ends the command before the tree, the selection or the saved flag is touched.
  if (!manager->AddScenario(name, parentPath, std::string(), 0, 0)) return;
  GRAPHICS::ClearVisualReport();
  // Parent and child are both looked up after the add, so their numbers are those of the list as
  // it now stands.
  const std::int16_t added = manager->GetScenarioIndex(path);
  CScenario& child = *manager->Scenario(added);
  const CScenario& parent = *manager->Scenario(manager->GetScenarioIndex(parentPath));
  child.CopyMeFrom(parent, false);
  child.CopyArchiveDataFrom(parent);
  child.BuildScenarioUDTs(*manager, true);
  std::vector<std::string> pipes, jcts;
  manager->GetFullLines(added, pipes, jcts);
  child.SetObjectList(pipes, jcts);
  // The child's junctions use the parent's curve data, and it shows the parent's annotations.
  manager->SetRawDataRefForScenarios(added);
  COMPDATA::AnnotateMgr.SetShownAnnotSameAsScenario(parentPath, path);
  // The cost-link output of the parent goes with the child under a name of its own.
  child.KBaseOutputFileName = "None";
  // "None" stays when the parent names no output file or that file does not exist.
  if (!CommonStrings::IsTextUnspecified(parent.KBaseOutputFileName)) {
    const std::string parentFile = parent.KBaseOutputFileNameFullPath();
    std::error_code ec;
    if (!parentFile.empty() && std::filesystem::exists(parentFile, ec)) {
      // The new name has to be given before the copy, because the target path is read from the
      // child, whose name was just set to "None". A failed copy only sets ec, and the child is
      // kept.
      manager->GetNextKBaseFileName(added);
      std::filesystem::copy_file(parentFile, child.KBaseOutputFileNameFullPath(),
                                 std::filesystem::copy_options::overwrite_existing, ec);
    }
  }
  // Set before the refill so that the new child comes up selected.
  selectedPath_ = path;
  FillScenarioTree();
  GLOBAL::DataSaved = false;
}

void ScenarioMgrForm::RenameSelectedScenario() {
  CScenarioManager* manager = Manager();
  CScenario* scenario = SelectedScenario();
  if (!manager || !scenario) return;
  const std::int16_t index = SelectedIndex();
  NameForm dialog(backend());
  dialog.load();
  dialog.setCaption("Rename Scenario");
  dialog.LBL_Header.setCaption("New Scenario Name");
  dialog.CharsNotAllowed = "/";
  // The base scenario may not have a name of digits only; SaveScenarioToFile holds the future base
  // scenario of a new file to the same rule.
  dialog.DontAllowOnlyNumeric = index == 1;
  dialog.TXT_Name.setText(scenario->Name);
  dialog.show(ui::Modal, this);
  const bool cancelled = dialog.Cancelled;
  const std::string name = CommonStrings::TrimBlanks(dialog.TXT_Name.text());
  dialog.unload();
  if (cancelled) return;
  // True means that the scenario was not renamed, so paths, tree and saved flag stay as they are.
  if (manager->RenameScenario(index, name, false)) return;
  selectedPath_ = manager->Scenario(index)->FullPath();
  currentPath_ = manager->CurrentPathName();
  LBL_CurrentScenario.setCaption(currentPath_);
  FillScenarioTree();
  GLOBAL::DataSaved = false;
}

// Deletes a scenario and everything below it by calling itself for each child. For Base/A with the
// child Base/A/B, B goes first, a new scan finds no more children, and then A goes.
void ScenarioMgrForm::DeleteScenarioBranch(const std::string& path) {
  CScenarioManager* manager = Manager();
  if (!manager) return;
  // Children first, each with its whole branch; then the scenario itself with its output file.
  for (bool found = true; found;) {
    found = false;
    for (std::int16_t i = 1; i <= manager->NumScenarios(); ++i) {
      if (manager->Scenario(i)->Parent != path) continue;
      DeleteScenarioBranch(manager->Scenario(i)->FullPath());
      found = true;
      // The delete has changed the list being walked, so the scan starts again from number 1
      // instead of going on with an old position.
      break;
    }
  }
  if (const CScenario* s = manager->Scenario(manager->GetScenarioIndex(path))) {
    // The path of the output file is read while the scenario still exists. A file that is missing
    // or cannot be removed does not stop the delete.
    const std::string file = s->TransientOutputFileNameFullPath();
    std::error_code ec;
    if (!file.empty()) std::filesystem::remove(file, ec);
  }
  manager->DeleteScenario(path);
}

void ScenarioMgrForm::DeleteSelectedScenario() {
  CScenarioManager* manager = Manager();
  const ui::TreeView::Node* node = TVW_Scenarios.selected();
  const std::int16_t index = SelectedIndex();
  if (!manager || !node || index == 0) return;
  if (index == 1) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("Can't delete the Base Scenario", COMMON::kMsgExclamation, "Scenario Manager");
    return;
  }
  const std::string question =
      "This will delete the selected scenario and all its children. Do you want to delete " + node->text + "?";
  // No is the default button, so pressing Enter without reading deletes nothing.
  if (COMMON::ShowMessageBox(question, COMMON::kMsgQuestion + ui::MbYesNo + ui::MbDefaultButton2) != kYes) return;
  const std::string current = manager->CurrentPathName();
  // Worked out before the delete, while the tree of scenarios is still whole. With Base/A/B
  // current, deleting Base/A makes it true.
  const bool currentGoes = current == selectedPath_ || manager->IsScenarioADescendantOf(current, selectedPath_);
  // The path is passed by reference, so selectedPath_ must not change until the whole branch is
  // gone.
  DeleteScenarioBranch(selectedPath_);
  selectedPath_ = currentPath_;
  if (currentGoes || manager->GetScenarioIndex(currentPath_) == 0) {
    // The working model belonged to a scenario that is gone (it was stored when the window
    // opened): the base scenario is loaded without storing it anywhere.
    const std::string base = manager->Scenario(1)->FullPath();
    ForgetWorkspaceView();
    manager->SetScenario(base);
    // The previous path could still name a scenario that was just deleted.
    manager->PreviousPathName.clear();
    currentPath_ = manager->CurrentPathName();
    selectedPath_ = currentPath_;
    LBL_CurrentScenario.setCaption(currentPath_);
  }
  // Makes OnClose load the selected scenario before the window goes.
  deleted_ = true;
  FillScenarioTree();
  GLOBAL::DataSaved = false;
}

void ScenarioMgrForm::CloneSelectedScenario(bool withChildren) {
  CScenarioManager* manager = Manager();
  const CScenario* scenario = SelectedScenario();
  // A clone is placed beside its original under the same parent, which the base scenario does not
  // have.
  if (!manager || !scenario || scenario->Parent.empty()) return;
  ui::HourglassGuard hourglass(backend().services());
  const std::int16_t clone = manager->CloneScenario(SelectedIndex(), scenario->Parent, withChildren, std::string());
  // Zero means that no clone was made; the selection and the tree stay as they were.
  if (clone == 0) return;
  selectedPath_ = manager->Scenario(clone)->FullPath();
  FillScenarioTree();
  GLOBAL::DataSaved = false;
}

// Moves the scenario from its parent to its grandparent: Base/A/B becomes Base/B. A scenario
// directly below the base has no grandparent and is left alone.
void ScenarioMgrForm::PromoteSelectedScenario() {
  CScenarioManager* manager = Manager();
  const std::int16_t index = SelectedIndex();
  if (!manager || index == 0) return;
  std::string grandparentPath;
  std::int16_t grandparent = 0;
  manager->GetScenarioAncestor(index, 2, grandparentPath, grandparent);
  if (grandparent == 0) return;
  if (COMMON::ShowMessageBox("This will move the selected child scenario up one level (i.e. to be a sibling of its "
                             "current parent scenario). Do you want to move the child up?",
                             COMMON::kMsgQuestion + ui::MbYesNo + ui::MbDefaultButton2) != kYes)
    return;
  // The scenario keeps its place in the list; its path changes with its parent.
  CScenario* moved = manager->Scenario(index);
  manager->PromoteChild(index);
  // The current scenario may be the promoted one or lie below it, so its parent data is built
  // again for the new place.
  if (const std::int16_t current = manager->CurrentNumber(); manager->Scenario(current))
    manager->BuildParentData(current, false);
  selectedPath_ = moved->FullPath();
  currentPath_ = manager->CurrentPathName();
  LBL_CurrentScenario.setCaption(currentPath_);
  FillScenarioTree();
  GLOBAL::DataSaved = false;
}

// The direction is the index of the button: 0 goes up, 1 goes down. The neighbour is the next
// sibling in the tree, not in the list: with 2 Base/A, 3 Base/A/X and 4 Base/B, moving B up pairs
// numbers 4 and 2. FillScenarioTree adds siblings in list order, so the refilled tree shows the
// new order. Paths do not change, so the selection holds.
void ScenarioMgrForm::MoveScenario(int direction) {
  CScenarioManager* manager = Manager();
  const std::int16_t index = SelectedIndex();
  ui::TreeView::Node* node = TVW_Scenarios.node(selectedPath_);
  if (manager && index > 1 && node) {
    const ui::TreeView::Node* other = direction == 1 ? node->next() : node->previous();
    const std::int16_t otherIndex = other ? manager->GetScenarioIndex(other->key) : std::int16_t{0};
    if (otherIndex != 0) {
      manager->SwitchScenarioOrder(index, otherIndex);
      FillScenarioTree();
    }
  }
  GLOBAL::DataSaved = false;
}

void ScenarioMgrForm::SaveScenarioToFile(bool withChildren) {
  CScenarioManager* manager = Manager();
  CScenario* scenario = SelectedScenario();
  if (!manager || !scenario) return;
  ui::FileDialogRequest request =
      FileDialogRequests::SaveAs("Save Scenarios As", "VUD Rurevuv (*.qrl)|*.qrl", "qrl");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  // The saved scenario becomes the base scenario of the new file, where a name of digits only is
  // not allowed.
  if (CommonNumbers::IsNumericRegional(CommonStrings::TrimBlanks(scenario->Name))) {
    COMMON::ShowMessageBox(
        "The name of the new base scenario cannot be only numeric. Please rename the scenario first and then save it "
        "to a file. You can change its name back in THIS model once the scneario has been saved to the other file.",
        COMMON::kMsgExclamation);
    return;
  }
  const std::int16_t index = SelectedIndex();
  // The new model's base scenario holds all its data itself, not as differences.
  scenario->BuildScenarioUDTs(*manager, true);
  // Each call with true from here on has its partner with false after the file is written. The two
  // runs must be kept in step, or the scenario would go on holding full data in this model.
  scenario->UpdateCurrentScenarioSysProps(true);
  scenario->UpdateCurrentScenarioSettings(true);
  scenario->UpdateCurrentScenarioOutputData(true);
  scenario->UpdateCurrentScenarioVRControl(true);
  scenario->UpdateCurrentScenarioTransientControl(true);
  scenario->UpdateCurrentScenarioOptCtrl(true);
  scenario->UpdateCurrentScenarioCostSettings(true);
  scenario->UpdateCurrentScenarioVRKCtrl(true);
  scenario->BuildScenarioDBLines(true);
  ui::HourglassGuard hourglass(backend().services());
  // Has to run while the scenario holds its full data, between the two runs of updates.
  const std::string text = DIALOG::BuildModelText(index, withChildren);
  // Binary mode writes the line ends just as the text has them; an existing file is replaced.
  std::ofstream out(chosen.fileName, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closed before the test, so that a failure in writing out the last buffered data is seen too. A
  // failure is told without returning, because the scenario still has to be put back below.
  out.close();
  if (!out) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      The file " +
                               chosen.fileName + " could not be written.",
                           COMMON::kMsgExclamation);
  }
  // In this model the scenario keeps only what differs from its parent again.
  scenario->UpdateCurrentScenarioSysProps(false);
  scenario->UpdateCurrentScenarioSettings(false);
  scenario->UpdateCurrentScenarioOutputData(false);
  scenario->UpdateCurrentScenarioVRControl(false);
  scenario->UpdateCurrentScenarioTransientControl(false);
  scenario->UpdateCurrentScenarioOptCtrl(false);
  scenario->UpdateCurrentScenarioCostSettings(false);
  scenario->UpdateCurrentScenarioVRKCtrl(false);
  scenario->BuildScenarioDBLines(false);
  manager->BuildParentData(index, false);
}

// The one way by which this window's buttons load a scenario; in usage 1 the result is left in
// loadError_ for the caller.
void ScenarioMgrForm::LoadScenarioAsCurrent(const std::string& path) {
  CScenarioManager* manager = Manager();
  if (!manager) return;
  ForgetWorkspaceView();
  // While a model is read no scenario is in the working model yet: nothing is stored first.
  if (FormUsage == 1) {
    // A scenario that does not load is told, and the model starts in the base scenario; a base
    // scenario that does not load either leaves no model to start with, and the read fails.
    loadError_.clear();
    // SetScenario returns the error text, empty when the scenario loaded.
    const std::string error = manager->SetScenario(path);
    if (!error.empty()) {
      COMMON::Beep();
      COMMON::ShowMessage("An error occurred loading scenario into " + GLOBAL::AppTitle + ".\r\n" + error,
                          COMMON::kMsgExclamation);
      COMMON::ShowMessage("There has been an error loading a scenario. The Base Scenario will now be loaded.",
                          COMMON::kMsgExclamation);
      const std::string base = manager->Scenario(1)->FullPath();
      // If the path that failed was the base scenario itself, it is not tried a second time and
      // its first error is kept. Otherwise loadError_ is empty once the base scenario has loaded.
      loadError_ = base != path ? manager->SetScenario(base) : error;
    }
  } else {
    manager->LoadNewScenario(path);
  }
  // Set after a failed load in usage 1 as well; loadError_ tells the two cases apart.
  loaded_ = true;
}

void ScenarioMgrForm::SwitchToSelected() {
  // Takes the selection from the tree once more, in case it moved without a node click.
  if (const ui::TreeView::Node* node = TVW_Scenarios.selected()) selectedPath_ = TVW_Scenarios.fullPath(*node);
  LoadScenarioAsCurrent(selectedPath_);
  unload();
}

// Leaves the working model alone unless a scenario was deleted; then the scenario selected at that
// moment is loaded. The inner block ends the hourglass before the window unloads.
void ScenarioMgrForm::OnClose() {
  {
    ui::HourglassGuard hourglass(backend().services());
    if (deleted_) LoadScenarioAsCurrent(selectedPath_);
  }
  unload();
}

// Stores the notes in the scenario at selectedPath_, so it has to run before OnNodeClick moves
// that path to another node.
void ScenarioMgrForm::SaveNotes() {
  CScenario* scenario = SelectedScenario();
  if (!scenario) return;
  std::string marker;
  const std::string notes = CommonStrings::EncodeLineBreaks(TXT_Notes.text(), marker, false);
  // Compared in encoded form, as stored. Leaving the box without a change therefore does not mark
  // the model as unsaved.
  if (notes == scenario->Notes) return;
  scenario->Notes = notes;
  GLOBAL::DataSaved = false;
}
