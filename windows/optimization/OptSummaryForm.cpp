/*
 * Shows in a modal window which pipes and junctions use the constraint sets, pipe range sets, pipe
 * links and cost databases, one tree to a tab. Loading first collects the indices of the existing
 * pipes and junctions sorted by number; the tree builders walk these lists, so the lists must be
 * filled before them. Nodes are tied together by key text, so a parent has to be added before its
 * children and both sides must form the key the same way. Copying and saving flatten the tree of
 * the front tab into a hidden list and take their lines from there.
 */
#include "windows/optimization/OptSummaryForm.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/LinkedPipeGroups.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "windows/optimization/OptimizationWindowSupport.h"

namespace {

constexpr int kHelpTopic = 2501;

using OptimizationWindows::JctAt;
using OptimizationWindows::PipeAt;

// " (1 pipe)", " (3 pipes)", nothing for none.
std::string CountText(std::int16_t n, const std::string& one, const std::string& many) {
  if (n <= 0) return {};
  if (n == 1) return " (1 " + one + ")";
  return " (" + std::to_string(n) + " " + many + ")";
}
// The leading blank belongs to the text, so a pipe without links gets no trailing gap.
std::string LinkCountText(std::int16_t n) {
  if (n <= 0) return {};
  return n == 1 ? " [1 link]" : " [" + std::to_string(n) + " links]";
}

std::string PipeText(const CPipe& pipe) { return pipe.NumberAndName(true, 3, false); }
std::string JctText(const CJctCommon& jct) { return jct.NumberAndName(true, 3, false); }

// A junction without a specific type object counts as having no constraints. BuildConstraintTree
// relies on this test before it uses the type pointer.
bool JctHasConstraintList(const CJctCommon& jct) {
  const CJctType* type = jct.SpecificJunctionType();
  return type && type->JctHasConstraints;
}
// Stops at the first match, so a junction counts once however often it names the set.
bool JctNamesConstraintSet(const CJctCommon& jct, const std::string& name) {
  const CJctType* type = jct.SpecificJunctionType();
  if (!type || !type->JctHasConstraints) return false;
  for (std::int16_t i = 1; i <= type->NumConstraints(); ++i)
    if (type->ConstraintName(i) == name) return true;
  return false;
}

// Besides being shown, this text is the key under which pipe material costs are looked up. A
// change of order or separator would make the lookups miss and mark pipes as having no data.
std::string MaterialText(const CPipe& pipe) { return pipe.Material + ", " + pipe.Size + ", " + pipe.MaterialType; }

}  // namespace

OptSummaryForm::OptSummaryForm(ui::Backend& backend) : Form(backend, "OptSummaryForm", "Optimization Summary") {
  keyPreview = true;
  using namespace ui::lay;
  for (ui::Frame* f : {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3}) f->border = false;
  // The list is never shown; it only holds the lines for copying and saving.
  LST_Summary.setVisible(false);
  BTN_ExpandNode.toolTip = "Expand Entire Branch";
  BTN_ExpandTree.toolTip = "Expand Entire Tree";
  BTN_CollapseTree.toolTip = "Collapse Tree and All Branches";
  BTN_Copy.toolTip = "Copies list to Clipboard";
  BTN_File.toolTip = "Saves list to file";
  FRM_TabFolder0.setLayout(Column({LBL_Constraints, ui::Layout(TVW_Constraints).minWidth(7000).grow()}));
  FRM_TabFolder1.setLayout(Column({LBL_RangeSets, ui::Layout(TVW_RangeSets).minWidth(7000).grow()}));
  FRM_TabFolder2.setLayout(Column({LBL_LinkHeader, ui::Layout(TVW_Links).minWidth(7000).grow(),
                                   Grid({{LBL_DVHeader, LBL_NumberOfDesignVariables},
                                         {LBL_NumberOfLinkedPipesHdr, LBL_NumberOfLinkedPipes},
                                         {LBL_NumberUnoptimizedPipesHdr, LBL_NumberUnoptimizedPipes}})}));
  FRM_TabFolder3.setLayout(Column({LBL_CostDB, ui::Layout(TVW_CostDBs).minWidth(7000).grow()}));
  ui::Frame* frames[] = {&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3};
  for (int t = 0; t < 4; ++t) SSTab.page(t).setLayout(Column({ui::Layout(*frames[t]).grow()}));
  setLayout(Column({ui::Layout(SSTab).grow(),
                    Row({BTN_ExpandNode, BTN_ExpandTree, BTN_CollapseTree, BTN_Copy, BTN_File, Stretch()}),
                    Buttons({BTN_Close, BTN_Help})}));

  Load = [this] { OnLoad(); };
  SSTab.Click = [this](int previous) {
    OptimizationWindows::EnableShownPage({&FRM_TabFolder0, &FRM_TabFolder1, &FRM_TabFolder2, &FRM_TabFolder3}, previous,
                                         SSTab.tab());
  };
  // The tree is looked up at the click, so the buttons act on whichever tab is in front. The
  // handlers below each keep a copy of this lambda.
  const auto expand = [this](bool all) {
    ui::TreeView* tree = Tree(SSTab.tab());
    if (!tree) return;
    if (all) CommonControls::SetAllTreeNodesExpanded(true, *tree);
    else CommonControls::SetSelectedTreeNodeExpanded(true, *tree);
    // Focus goes back to the tree only when the tree can take it.
    if (tree->enabled() && tree->visible()) tree->setFocus();
  };
  BTN_ExpandNode.Click = [expand] { expand(false); };
  BTN_ExpandTree.Click = [expand] { expand(true); };
  BTN_CollapseTree.Click = [this] {
    if (ui::TreeView* tree = Tree(SSTab.tab())) CommonControls::SetAllTreeNodesExpanded(false, *tree);
  };
  BTN_Copy.Click = [this] { OnCopy(); };
  BTN_File.Click = [this] { OnSave(); };
  BTN_Close.Click = [this] { unload(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  KeyDown = [](int& key, int shift) { OptimizationWindows::HandleWindowKeys(key, shift, kHelpTopic); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

OptSummaryForm::~OptSummaryForm() = default;

// A new form is made for each call, so the trees reflect the model as it is at that moment. The
// Close button already unloads the form, hence the test before unloading it here.
void OptSummaryForm::ShowSummary(ui::Backend& backend, ui::Form* owner) {
  auto f = std::make_unique<OptSummaryForm>(backend);
  f->show(ui::Modal, owner);
  if (f->loaded()) f->unload();
}

// Gives nullptr for a tab number outside the four, which the callers test for.
ui::TreeView* OptSummaryForm::Tree(int tab) {
  switch (tab) {
    case kConstraintTab: return &TVW_Constraints;
    case kRangeSetTab: return &TVW_RangeSets;
    case kLinkTab: return &TVW_Links;
    case kCostTab: return &TVW_CostDBs;
    default: return nullptr;
  }
}

void OptSummaryForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  pipesByNumber_.clear();
  jctsByNumber_.clear();
  // Model tables count from 1 and may have gaps. Only indices with an object enter the lists,
  // which is why the sorting and the tree builders can dereference PipeAt and JctAt without a
  // test.
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
    if (PipeAt(p)) pipesByNumber_.push_back(p);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
    if (JctAt(j)) jctsByNumber_.push_back(j);
  // The lists hold table indices but are ordered by the user's numbers: indices 1, 2, 3 with
  // numbers 30, 10, 20 become 2, 3, 1. Equal numbers keep their table order.
  std::stable_sort(pipesByNumber_.begin(), pipesByNumber_.end(),
                   [](std::int16_t a, std::int16_t b) { return PipeAt(a)->Number() < PipeAt(b)->Number(); });
  std::stable_sort(jctsByNumber_.begin(), jctsByNumber_.end(),
                   [](std::int16_t a, std::int16_t b) { return JctAt(a)->Number() < JctAt(b)->Number(); });
  BuildConstraintTree();
  BuildRangeSetTree();
  BuildLinkTree();
  BuildCostTree();
  // Only the page of the tab selected below starts enabled; the tab's Click handler switches the
  // pages afterwards.
  FRM_TabFolder0.setEnabled(true);
  FRM_TabFolder1.setEnabled(false);
  FRM_TabFolder2.setEnabled(false);
  FRM_TabFolder3.setEnabled(false);
  SSTab.setTab(kConstraintTab);
}

// ---- counters ----

std::int16_t OptSummaryForm::CountPipesUsingRangeSet(const std::string& name) {
  // Every pipe that names the set is counted, whatever its OptimizeFlag.
  std::int16_t n = 0;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
    if (const CPipe* pipe = PipeAt(p); pipe && pipe->PipeSizeRangeName() == name) ++n;
  return n;
}

std::int16_t OptSummaryForm::CountPipesUsingConstraintSet(const std::string& name) {
  std::int16_t n = 0;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
    if (const CPipe* pipe = PipeAt(p); pipe && pipe->GetConstraintIndexForPipe(name) > 0) ++n;
  return n;
}

std::int16_t OptSummaryForm::CountJctsUsingConstraintSet(const std::string& name, std::int16_t jctType) {
  std::int16_t n = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = JctAt(j);
    // A jctType of 0 switches the type filter off.
    if (jct && (jctType == 0 || jct->JctType == jctType) && JctNamesConstraintSet(*jct, name)) ++n;
  }
  return n;
}

// ---- trees ----

void OptSummaryForm::BuildConstraintTree() {
  ui::TreeView& t = TVW_Constraints;
  t.clear();
  // One row describes one branch of the tree, so the loop below serves all four kinds. The keys
  // must differ, since the keys of all nodes below start with them.
  struct Kind {
    const char* key;
    const char* text;
    CConstraintManager* manager;
    std::int16_t jctType;  // -1 pipes, 0 every junction with constraints
    const char* one;
    const char* many;
  };
  const Kind kinds[] = {
      {"AP1", "Pipe Constraint Sets", &Optimization::PipeConstraints, -1, "pipe", "pipes"},
      {"AM1", "Pump Constraint Sets", &Optimization::PumpConstraints, 17, "pump", "pumps"},
      {"AC1", "Control Valve Constraint Sets", &Optimization::ControlValveConstraints, 9, "control valve",
       "control valves"},
      {"AJ1", "General Junction Constraint Sets", &Optimization::GeneralJctConstraints, 0, "junction", "junctions"},
  };
  for (const Kind& k : kinds) {
    const CConstraintManager& m = *k.manager;
    // A kind without sets gets no heading.
    if (m.NumConstraintSets() == 0) continue;
    t.add("", ui::NodeRelation::Last, k.key, k.text);
    for (std::int16_t s = 1; s <= m.NumConstraintSets(); ++s) {
      const std::string& name = m.ConstraintSet(s)->SetName;
      // Counts are taken from the model and not from the nodes, because the set nodes are added
      // before any user is known.
      const std::int16_t users =
          k.jctType == -1 ? CountPipesUsingConstraintSet(name) : CountJctsUsingConstraintSet(name, k.jctType);
      // Set 2 of the pipes gets the key "AP1C2", which addUser rebuilds to find its parent.
      t.add(k.key, ui::NodeRelation::Child, std::string(k.key) + "C" + std::to_string(s), name + CountText(users, k.one, k.many));
    }
    // Hangs an object below the set it names. The name is turned into the set's index to form the
    // parent key, so pipe index 7 in set 2 becomes "AP1C2-7". A name that matches no set adds
    // nothing.
    const auto addUser = [&](const std::string& setName, const std::string& objectKey, const std::string& text) {
      const std::int16_t s = m.GetConstraintSetIndex(setName);
      if (s <= 0) return;
      const std::string parent = std::string(k.key) + "C" + std::to_string(s);
      t.add(parent, ui::NodeRelation::Child, parent + "-" + objectKey, text);
    };
    if (k.jctType == -1) {
      for (std::int16_t p : pipesByNumber_) {
        const CPipe& pipe = *PipeAt(p);
        // One node is added for each named set, so a pipe with two sets appears in two places.
        for (std::int16_t i = 1; i <= pipe.NumConstraints(); ++i) addUser(pipe.ConstraintName(i), std::to_string(p), PipeText(pipe));
      }
    } else {
      for (std::int16_t j : jctsByNumber_) {
        const CJctCommon& jct = *JctAt(j);
        if (!JctHasConstraintList(jct) || (k.jctType != 0 && jct.JctType != k.jctType)) continue;
        // Pumps (17) and control valves (9) have branches of their own and are kept out of the
        // general one.
        if (k.jctType == 0 && (jct.JctType == 17 || jct.JctType == 9)) continue;
        // Not null here, because JctHasConstraintList has already checked it.
        const CJctType* type = jct.SpecificJunctionType();
        for (std::int16_t i = 1; i <= type->NumConstraints(); ++i) addUser(type->ConstraintName(i), std::to_string(j), JctText(jct));
      }
    }
  }
}

void OptSummaryForm::BuildRangeSetTree() {
  ui::TreeView& t = TVW_RangeSets;
  t.clear();
  if (Optimization::NumPipeSizeSets <= 0) return;
  t.add("", ui::NodeRelation::Last, "AP1", "Pipe Range Sets");
  for (std::int16_t s = 1; s <= Optimization::NumPipeSizeSets; ++s) {
    const std::string& name = Optimization::PipeSizeSets[static_cast<std::size_t>(s)].Name;
    t.add("AP1", ui::NodeRelation::Child, "AP1R" + std::to_string(s), name + CountText(CountPipesUsingRangeSet(name), "pipe", "pipes"));
  }
  std::int16_t invalid = 0;
  for (std::int16_t p : pipesByNumber_) {
    const CPipe& pipe = *PipeAt(p);
    // Only pipes with OptimizeFlag 1 or 5 and a range set name are listed.
    if ((pipe.OptimizeFlag != 1 && pipe.OptimizeFlag != 5) || !CommonStrings::IsTextSpecified(pipe.PipeSizeRangeName())) continue;
    const std::int16_t s = Optimization::GetPipeSizeRangeIndex(pipe.PipeSizeRangeName());
    // Must give the same key as the set nodes above, such as "AP1R3" for set 3.
    std::string parent = "AP1R" + std::to_string(s);
    if (s <= 0) {
      // Set indices start at 1, so key 0 is free to collect pipes whose range set name is not
      // found. The node is added with the first such pipe, which is why the counter is tested
      // before it is raised.
      parent = "AP1R0";
      if (invalid++ == 0) t.add("AP1", ui::NodeRelation::Child, parent, "Pipes With An Invalid Range Set");
    }
    t.add(parent, ui::NodeRelation::Child, parent + "-" + std::to_string(p), PipeText(pipe));
  }
  // The number of pipes is known only after the loop, so the node's text is completed here.
  if (invalid > 0)
    if (ui::TreeView::Node* node = t.node("AP1R0"))
      node->text = "Pipes With An Invalid Range Set" + CountText(invalid, "pipe", "pipes");
}

// Three passes over the pipes: the unlinked pipes and link bases, then the pipes with flag 4 or 5
// linked to another, then the linked pipes with flag 1. The order matters because a pipe finds its
// parent by looking for an existing node. Keys use the pipe number and not the table index, since
// LinkData holds the number of the pipe linked to.
void OptSummaryForm::BuildLinkTree() {
  ui::TreeView& t = TVW_Links;
  t.clear();
  t.add("", ui::NodeRelation::Last, "AP1", "Pipe Links");
  // Adds the root for broken links on first use only, so a model without them does not show it.
  const auto brokenLinks = [&t]() {
    if (!t.node("Z")) t.add("", ui::NodeRelation::Last, "Z", "Broken Links");
    return std::string("Z");
  };
  std::int16_t designVariables = 0, linked = 0;
  for (std::int16_t p : pipesByNumber_) {
    const CPipe& pipe = *PipeAt(p);
    // LinkData of 1 or more names another pipe; -1 marks a link basis, and other values below 1
    // mean not linked. Each pipe passing this test counts as one design variable.
    if (pipe.LinkData() >= 1 || pipe.OptimizeFlag != 5) continue;
    const std::string count = LinkCountText(Optimization::CountPipesLinkedTo(pipe.Number(), false));
    if (pipe.LinkData() == -1)
      t.add("AP1", ui::NodeRelation::Child, "B" + std::to_string(pipe.Number()), PipeText(pipe) + " -- Link Basis" + count);
    else
      t.add("AP1", ui::NodeRelation::Child, "C" + std::to_string(pipe.Number()), PipeText(pipe) + " -- Not Linked" + count);
    ++designVariables;
  }
  for (std::int16_t p : pipesByNumber_) {
    const CPipe& pipe = *PipeAt(p);
    if (pipe.LinkData() < 1 || (pipe.OptimizeFlag != 4 && pipe.OptimizeFlag != 5)) continue;
    std::string parent = "B" + std::to_string(pipe.LinkData());
    // The pipe linked to was not added as a basis in the first pass, so the link leads nowhere in
    // this tree.
    if (!t.node(parent)) parent = brokenLinks();
    t.add(parent, ui::NodeRelation::Child, "D" + std::to_string(pipe.Number()),
          PipeText(pipe) + LinkCountText(Optimization::CountPipesLinkedTo(pipe.Number(), false)));
    ++linked;
  }
  for (std::int16_t p : pipesByNumber_) {
    const CPipe& pipe = *PipeAt(p);
    if (pipe.LinkData() < 1 || pipe.OptimizeFlag != 1) continue;
    ++linked;
    // The pipe already counts as linked, but no final pipe was found for its chain, so it is shown
    // directly below the heading and gets no parent search.
    if (pipe.GetUltimateLinkPipeIndex(false) <= 0) {
      // The empty key means no other pipe can be hung below this node.
      t.add("AP1", ui::NodeRelation::Child, "", PipeText(pipe) + " -- Linking Error");
      continue;
    }
    std::string parent;
    // A flag 1 pipe may hang below a basis, a linked pipe or an unlinked one. For LinkData 12 the
    // keys "B12", "D12" and "C12" are tried in that order and the first existing node wins.
    for (const char* prefix : {"B", "D", "C"}) {
      const std::string key = prefix + std::to_string(pipe.LinkData());
      if (t.node(key)) {
        parent = key;
        break;
      }
    }
    if (parent.empty()) parent = brokenLinks();
    t.add(parent, ui::NodeRelation::Child, "",
          PipeText(pipe) + " -- Dependent Design Link" + LinkCountText(Optimization::CountPipesLinkedTo(pipe.Number(), false)));
  }
  LBL_NumberOfDesignVariables.setCaption(std::to_string(designVariables));
  LBL_NumberOfLinkedPipes.setCaption(std::to_string(linked));
  // The three passes exclude each other by LinkData and OptimizeFlag, so no pipe is counted twice.
  // With 20 pipes, 4 design variables and 6 linked pipes, 10 is shown.
  LBL_NumberUnoptimizedPipes.setCaption(std::to_string(GLOBAL::NumPipes - linked - designVariables));
}

namespace {

// Whether the costs of a database hold a cost for an object's key.
bool HasCost(const std::unique_ptr<CCostManager>& costs, const std::string& key, const std::string& db) {
  // Costs that are not loaded count as holding no cost.
  return costs && costs->DoesCostForObjectExist(key, db);
}

// Whether a knowledge-base item of the costs, from the connection, belongs to the object of a
// number.
bool HasKBaseItem(const std::unique_ptr<CCostManager>& costs, std::int16_t connection, std::int32_t objectNumber) {
  if (!costs) return false;
  for (std::int32_t i = 1; i <= costs->NumberOfCostItems(); ++i) {
    const std::shared_ptr<CCostItem> item = costs->CostItem(i);
    // All three must match: the same object number may occur under another connection, or in an
    // item that is not a knowledge-base cost.
    if (item && item->IsKBaseCost && item->CostDBIndex == connection && item->ObjTag == objectNumber) return true;
  }
  return false;
}

// Whether the component costs hold a cost for a junction from the database; a pump of several
// speed configurations is looked up once more with its current configuration.
bool JctHasCost(const CJctCommon& jct, const std::string& db) {
  const std::string key = COMPDATA::GetJctTypeName(jct.JctType) + ", " + jct.CustomName;
  // The key without a configuration is tried first, so a cost stored for the pump as a whole is
  // enough.
  if (HasCost(COMPDATA::ComponentCosts, key, db)) return true;
  const auto* pump = dynamic_cast<const CJctPump*>(jct.SpecificJunctionType());
  // Only a pump with PumpType 0 and at least two configurations gets the second lookup.
  if (jct.JctType != 17 || !pump || pump->NumConfigs() <= 1 || pump->PumpType() != 0) return false;
  const CPumpConfiguration* config = pump->PumpConfig(pump->CurrentConfig);
  if (!config) return false;
  return HasCost(COMPDATA::ComponentCosts, key + " " + CommonStrings::GetPumpConfigDescription(*config), db);
}

}  // namespace

void OptSummaryForm::BuildCostTree() {
  ui::TreeView& t = TVW_CostDBs;
  t.clear();
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    const CDatabaseObject* db = COMPDATA::Connection(c);
    // Connections outside categories 2 to 5 get no branch.
    if (!db || db->DBCategory < 2 || db->DBCategory > 5) continue;
    const std::string root = "d" + std::to_string(c);
    t.add("", ui::NodeRelation::Last, root, db->Description);
    // Categories 2 and 3 are checked for stored costs and marked when there are none; category 4
    // lists only objects that have a knowledge-base item. Category 5 gets neither treatment.
    const bool priced = db->DBCategory == 2 || db->DBCategory == 3;
    const bool kbase = db->DBCategory == 4;
    for (std::int16_t field = 1; field <= CDatabaseObject::NumberOfFields; ++field) {
      if (!db->IsDBFieldConnected(field)) continue;
      // Fields other than 11, 12, 13 and 15 leave the suffix null and are skipped below, so the
      // last choice of the text is used for field 15 alone.
      const char* suffix = field == 11 ? "-jc" : field == 12 ? "-pc" : field == 13 ? "-alc" : field == 15 ? "-ec" : nullptr;
      const char* text = field == 11   ? "Junction Costs"
                         : field == 12 ? "Pipe Costs"
                         : field == 13 ? "Additional Loss Costs"
                                       : "Pump Energy Costs";
      if (!suffix) continue;
      // For connection 3 the pipe costs get "d3-pc". The keys below extend this one, which keeps a
      // pipe listed under several databases or fields apart.
      const std::string key = root + suffix;
      t.add(root, ui::NodeRelation::Child, key, text);
      if (field == 11 || field == 15) {
        for (std::int16_t j : jctsByNumber_) {
          const CJctCommon& jct = *JctAt(j);
          // Junctions with an optimization level below 2 are left out.
          if (jct.JctOptimizationLevel() < 2) continue;
          if (!jct.IsCostDBUsed(db->Description, db->DBCategory == 5 ? 1 : 0)) continue;
          if (kbase && !HasKBaseItem(COMPDATA::ComponentCosts, c, jct.Number())) continue;
          std::string label = jct.NumberAndName(true, 1, false);
          // The junction stays listed when its database holds no cost for it, so that the gap can
          // be seen.
          if (priced && !JctHasCost(jct, db->Description)) label += "  **no data**";
          t.add(key, ui::NodeRelation::Child, key + "-j" + std::to_string(j), label);
        }
        continue;
      }
      const bool fittings = field == 13;
      if (kbase) {
        // Pipes priced from the cost-estimating link's local costs.
        const std::unique_ptr<CCostManager>& costs = fittings ? COMPDATA::AddLossCosts : COMPDATA::PipeMaterialCosts;
        for (std::int16_t p : pipesByNumber_) {
          const CPipe& pipe = *PipeAt(p);
          if (!pipe.IsCostDBUsed(db->Description) || !HasKBaseItem(costs, c, pipe.Number())) continue;
          std::string label = pipe.NumberAndName(true, 1, false);
          // Flag 2 shows the pipe's own material and size; flag 3 and above show the range set,
          // when its name is found.
          if (pipe.OptimizeFlag == 2) {
            label += " - " + MaterialText(pipe);
          } else if (pipe.OptimizeFlag >= 3) {
            const std::int16_t s = Optimization::GetPipeSizeRangeIndex(pipe.PipeSizeRangeName());
            if (s > 0) label += " - Range Set: " + Optimization::PipeSizeSets[static_cast<std::size_t>(s)].Name;
          }
          t.add(key, ui::NodeRelation::Child, key + "-p" + std::to_string(p), label);
        }
        continue;
      }
      // Categories 2 and 3 alone go on to the pipe branches; category 4 has been handled above and
      // category 5 lists no pipes.
      if (!priced) continue;
      // A pipe's node (pipe costs) or one node per fitting of the pipe (fitting costs).
      const auto addPipe = [&](const std::string& parent, const CPipe& pipe, std::int16_t p, const std::string& label) {
        // Below range set 2 of connection 3, pipe index 7 gets "d3-pc-rs2-p7".
        const std::string pipeKey = parent + "-p" + std::to_string(p);
        if (!fittings) {
          std::string shown = label;
          if (!HasCost(COMPDATA::PipeMaterialCosts, MaterialText(pipe), db->Description)) shown += "  **no data**";
          t.add(parent, ui::NodeRelation::Child, pipeKey, shown);
          return;
        }
        const CPipeAddLoss& losses = pipe.AddLossObj();
        for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
          if (losses.LossCategory(n) == 0) continue;
          const std::int32_t id = losses.LossID(n);
          // Without a loss manager or a matching item the name stays empty, but the node is still
          // added, because the cost lookup needs only the ID.
          const CAddLoss* loss = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossItem(losses.LossIndex(n)) : nullptr;
          std::string shown = pipe.NumberAndName(true, 1, false) + " - " + (loss ? loss->GetDisplayName(2, false) : "");
          // Fitting costs are keyed by the loss ID as text, unlike pipe costs, which are keyed by
          // the material text.
          if (!HasCost(COMPDATA::AddLossCosts, std::to_string(id), db->Description)) shown += "  **no data**";
          t.add(parent, ui::NodeRelation::Child, pipeKey + "-ali" + std::to_string(id), shown);
        }
      };
      for (std::int16_t s = 1; s <= Optimization::NumPipeSizeSets; ++s) {
        // A range set that does not use this database gets no heading, and its pipes are not
        // listed under it.
        if (!Optimization::RangeSetUsesCostDB(s, db->Description)) continue;
        const std::string& setName = Optimization::PipeSizeSets[static_cast<std::size_t>(s)].Name;
        const std::string setKey = key + "-rs" + std::to_string(s);
        t.add(key, ui::NodeRelation::Child, setKey, "Range Set: " + setName);
        for (std::int16_t p : pipesByNumber_) {
          const CPipe& pipe = *PipeAt(p);
          if ((pipe.OptimizeFlag != 1 && pipe.OptimizeFlag != 5) || pipe.PipeSizeRangeName() != setName) continue;
          addPipe(setKey, pipe, p, pipe.NumberAndName(true, 1, false));
        }
      }
      // Pipes with flag 2 do not go through a range set, so they sit directly below the field's
      // node with their material shown.
      for (std::int16_t p : pipesByNumber_) {
        const CPipe& pipe = *PipeAt(p);
        if (pipe.OptimizeFlag != 2 || !pipe.IsCostDBUsed(db->Description)) continue;
        addPipe(key, pipe, p, pipe.NumberAndName(true, 1, false) + " - " + MaterialText(pipe));
      }
    }
  }
}

// ---- text, copy and save ----

void OptSummaryForm::FillList(int tab) {
  ui::TreeView* tree = Tree(tab);
  if (!tree) return;
  // Emptied first, so that lines of a tab copied or saved earlier do not get into this one.
  LST_Summary.clear();
  CommonControls::FillListFromTreeView(*tree, LST_Summary);
}

void OptSummaryForm::OnCopy() {
  ui::Services& s = backend().services();
  // Declared outside the block because the block ends the hourglass before the message box opens.
  bool taken = true;
  {
    ui::HourglassGuard hourglass(s);
    FillList(SSTab.tab());
    // An empty tree leaves the clipboard as it was.
    if (LST_Summary.listCount() == 0) return;
    std::string text;
    // The line break goes between lines only, so two lines "a" and "b" give "a", a break and "b"
    // with nothing after it. OnSave ends each line with a break instead.
    for (int i = 0; i < LST_Summary.listCount(); ++i) text += (i ? "\r\n" : "") + LST_Summary.list(i);
    s.setClipboardText(text);
    // Reading the text back is how a failed transfer is noticed.
    taken = s.clipboardText() == text;
  }
  // The clipboard may belong to another program for the moment: say so when it did not take the
  // summary.
  if (!taken)
    COMMON::ShowMessageBox("The following error occurred transferring summary data to the clipboard:\r\n\r\n"
                           "      The clipboard could not be opened.",
                           COMMON::kMsgInformation);
}

void OptSummaryForm::OnSave() {
  ui::FileDialogRequest request =
      FileDialogRequests::SaveAs("Save Summary Data As", "Text (*.txt)|*.txt|Data (*.dat)|*.dat", "txt");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  // Returns before the list is filled or a file is opened, so cancelling has no effect on an
  // existing file.
  if (chosen.cancelled) return;
  ui::HourglassGuard hourglass(backend().services());
  FillList(SSTab.tab());
  // Binary mode writes the line ends below as they stand; in text mode Windows would expand the
  // line feed again and add a second carriage return. An existing file is replaced.
  std::ofstream file(chosen.fileName, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < LST_Summary.listCount(); ++i) file << LST_Summary.list(i) << "\r\n";
}
