/*
 * Rebuilds a tree of the group manager's groups on load and turns the user's pick into Selected
 * flags on the model's pipes and junctions. OnLoad gives each node a key that starts with its
 * group's number; OnSelect climbs to the root node through SelectTopParent and reads the number
 * back from that key. The key format is therefore shared by both methods and has to change in
 * both. Once the flags are set, the workspace is redrawn and the window hides.
 */
#include "workspace/GroupSelectForm.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "platform/ui/Layout.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

GroupSelectForm::GroupSelectForm(ui::Backend& backend) : ui::Form(backend, "GroupSelectForm", "Select Group") {
  BTN_ExpandTree.toolTip = "Expand Entire Tree";
  BTN_ExpandNode.toolTip = "Expand Entire Branch";
  BTN_CollapseTree.toolTip = "Collapse Tree and All Branches";
  OPT_SelectionOptions[1].setValue(true);
  FRM_SelectionOptions.setLayout(
      ui::lay::Column({OPT_SelectionOptions[0], OPT_SelectionOptions[1], OPT_SelectionOptions[2]}));
  setLayout(ui::lay::Column({
      LBL_CurrentGroups,
      ui::lay::Row({ui::Layout(TVW_CurrentGroups).minWidth(4200).grow(),
                    ui::lay::Column({BTN_ExpandTree, BTN_ExpandNode, BTN_CollapseTree, ui::lay::Stretch()})})
          .grow(),
      FRM_SelectionOptions,
      ui::lay::Buttons({BTN_Select, BTN_Cancel, BTN_Help}),
  }));
  keyPreview = true;
  Load = [this] { OnLoad(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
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
  BTN_Cancel.Click = [this] { hide(); };
  BTN_Select.Click = [this] { OnSelect(); };
  TVW_CurrentGroups.NodeClick = [this](ui::TreeView::Node& node) {
    BTN_ExpandTree.setEnabled(true);
    BTN_CollapseTree.setEnabled(true);
    // Leaves have nothing to expand, so the branch button follows the clicked node.
    BTN_ExpandNode.setEnabled(!node.children.empty());
  };
  BTN_ExpandTree.Click = [this] { CommonControls::SetAllTreeNodesExpanded(true, TVW_CurrentGroups); };
  BTN_CollapseTree.Click = [this] { CommonControls::SetAllTreeNodesExpanded(false, TVW_CurrentGroups); };
  BTN_ExpandNode.Click = [this] {
    // Walks the branch with its own stack instead of recursion; with no node selected the stack
    // starts empty and nothing happens.
    std::vector<ui::TreeView::Node*> pending;
    if (TVW_CurrentGroups.selected()) pending.push_back(TVW_CurrentGroups.selected());
    while (!pending.empty()) {
      ui::TreeView::Node* n = pending.back();
      pending.pop_back();
      TVW_CurrentGroups.setExpanded(*n, true);
      for (ui::TreeView::Node* c : n->children) pending.push_back(c);
    }
  };
  OPT_SelectionOptions.Click = [this](int index) { BTN_Select.setCaption(index == 2 ? "De&select" : "&Select"); };
}

void GroupSelectForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  ui::TreeView& tree = TVW_CurrentGroups;
  tree.clear();
  CGroupManager& groups = COMPDATA::GroupManager;
  for (std::int16_t g = 1; g <= groups.NumGroups(); ++g) {
    const CGroup* group = groups.Group(g);
    // Group 3 gets the root key "g3", its pipe heading "g3p0" and its first pipe "g3p1". Members
    // count from 1, which leaves 0 free for the headings.
    const std::string key = "g" + std::to_string(g);
    tree.add("", ui::NodeRelation::Last, key, group->GroupName);
    if (group->NumPipes() > 0) {
      tree.add(key, ui::NodeRelation::Child, key + "p0", "Pipes (" + std::to_string(group->NumPipes()) + ")");
      for (std::int16_t i = 1; i <= group->NumPipes(); ++i) {
        const std::int16_t number = group->PipeTag(i);
        const CPipe* p = WORKMOD::PipeAt(WORKMOD::GetPipeIndex(number));
        // A tag that leads to no pipe still gets a node, showing the bare number.
        tree.add(key + "p0", ui::NodeRelation::Child, key + "p" + std::to_string(i),
                 p ? p->NumberAndName(false, 3, false) : std::to_string(number));
      }
    }
    if (group->NumJcts() > 0) {
      tree.add(key, ui::NodeRelation::Child, key + "j0", "Junctions (" + std::to_string(group->NumJcts()) + ")");
      for (std::int16_t i = 1; i <= group->NumJcts(); ++i) {
        const std::int16_t number = group->JctTag(i);
        const CJctCommon* j = WORKMOD::JctAt(WORKMOD::GetJctIndex(number));
        tree.add(key + "j0", ui::NodeRelation::Child, key + "j" + std::to_string(i),
                 j ? j->NumberAndName(false, 3, false) : std::to_string(number));
      }
    }
    if (group->NumSubGroups() > 0) {
      tree.add(key, ui::NodeRelation::Child, key + "s0", "Subgroups (" + std::to_string(group->NumSubGroups()) + ")");
      for (std::int16_t i = 1; i <= group->NumSubGroups(); ++i) {
        // Subgroups are listed by name only, one level deep; their own members appear under their
        // own root nodes.
        const CGroup* sub = groups.Group(group->SubGroupNumbers[static_cast<std::size_t>(i)]);
        tree.add(key + "s0", ui::NodeRelation::Child, key + "s" + std::to_string(i), sub ? sub->GroupName : std::string());
      }
    }
  }
  // Preselecting the first group lets Select work without a prior click. With no groups nothing is
  // selected, and OnSelect then just hides the window.
  if (!tree.roots().empty()) tree.select(tree.roots().front());
}

void GroupSelectForm::SelectTopParent() {
  ui::TreeView::Node* node = TVW_CurrentGroups.selected();
  while (node && node->parent) node = node->parent;
  if (node) TVW_CurrentGroups.select(node);
}

void GroupSelectForm::OnSelect() {
  if (TVW_CurrentGroups.count() == 0 || !TVW_CurrentGroups.selected()) {
    hide();
    return;
  }
  // Any node of a group may be selected, even a single pipe, so the selection first moves to the
  // root, whose key is read next.
  SelectTopParent();
  const std::string& key = TVW_CurrentGroups.selected()->key;
  // Dropping the leading letter leaves the number: "g12" gives 12.
  const auto group = static_cast<std::int16_t>(std::atoi(key.substr(1).c_str()));
  const int option = OPT_SelectionOptions[0].value() ? 0 : OPT_SelectionOptions[2].value() ? 2 : 1;
  // Only option 1 starts from an empty selection. With pipes 1 and 2 selected and a group of 2 and
  // 3, option 0 ends with 1, 2 and 3, option 1 with 2 and 3, and option 2 with 1.
  if (option == 1) WORKMOD::ClearSelection();
  const CGroupManager& groups = COMPDATA::GroupManager;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    CPipe* p = WORKMOD::PipeAt(i);
    // The loop runs over model positions, but groups store object numbers, so membership is looked
    // up by Number(). The kind is 2 for pipes and 1 for junctions, and a result of 0 means not a
    // member.
    if (p && groups.GetObjIndexInGroup(group, 2, p->Number(), true) != 0) p->Selected = option != 2;
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    CJctCommon* j = WORKMOD::JctAt(i);
    if (j && groups.GetObjIndexInGroup(group, 1, j->Number(), true) != 0) j->Selected = option != 2;
  }
  WORKMOD::SelectAllShownObjects();
  WORKMOD::RedrawWorkspace();
  hide();
}
