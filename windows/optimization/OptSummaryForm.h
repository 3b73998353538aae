#pragma once
// OptSummaryForm ("Optimization Summary"): how the optimization input of the model is used, as
// four trees: which pipes and junctions use each constraint set, which pipes use each pipe size
// range set, how pipes are linked, and which objects take costs from each connected cost
// database (with "**no data**" where the database holds no cost for them). The trees are built
// when the window loads; the window only reads the model. Copy and Save write the shown tree as
// text; FillList gives the text of a tree to printing and the text report.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class OptSummaryForm : public ui::Form {
 public:
  explicit OptSummaryForm(ui::Backend& backend);
  ~OptSummaryForm() override;

  static void ShowSummary(ui::Backend& backend, ui::Form* owner);

  static constexpr int kConstraintTab = 0, kRangeSetTab = 1, kLinkTab = 2, kCostTab = 3;

  ui::TabbedDialog SSTab{*this, "SSTab", {"  &Constraint Sets  ", "   &Range Sets  ", "  &Linking  ", "  Cost &Databases  "}};
  ui::Frame FRM_TabFolder0{SSTab.page(0), "FRM_TabFolder0"};
  ui::Label LBL_Constraints{FRM_TabFolder0, "LBL_Constraints", "Constraint Set Usage:"};
  ui::TreeView TVW_Constraints{FRM_TabFolder0, "TVW_Constraints"};
  ui::Frame FRM_TabFolder1{SSTab.page(1), "FRM_TabFolder1"};
  ui::Label LBL_RangeSets{FRM_TabFolder1, "LBL_RangeSets", "Range Set Usage:"};
  ui::TreeView TVW_RangeSets{FRM_TabFolder1, "TVW_RangeSets"};
  ui::Frame FRM_TabFolder2{SSTab.page(2), "FRM_TabFolder2"};
  ui::Label LBL_LinkHeader{FRM_TabFolder2, "LBL_LinkHeader", "Link Relationships:"};
  ui::TreeView TVW_Links{FRM_TabFolder2, "TVW_Links"};
  ui::Label LBL_DVHeader{FRM_TabFolder2, "LBL_DVHeader", "Number of Optimized Pipes (Link Basis and Nonlinked):"};
  ui::Label LBL_NumberOfDesignVariables{FRM_TabFolder2, "LBL_NumberOfDesignVariables", "0"};
  ui::Label LBL_NumberOfLinkedPipesHdr{FRM_TabFolder2, "LBL_NumberOfLinkedPipesHdr", "Number of Linked Pipes:"};
  ui::Label LBL_NumberOfLinkedPipes{FRM_TabFolder2, "LBL_NumberOfLinkedPipes", "0"};
  ui::Label LBL_NumberUnoptimizedPipesHdr{FRM_TabFolder2, "LBL_NumberUnoptimizedPipesHdr", "Number of Pipes Not Optimized:"};
  ui::Label LBL_NumberUnoptimizedPipes{FRM_TabFolder2, "LBL_NumberUnoptimizedPipes", "0"};
  ui::Frame FRM_TabFolder3{SSTab.page(3), "FRM_TabFolder3"};
  ui::Label LBL_CostDB{FRM_TabFolder3, "LBL_CostDB", "Cost Database Usage:"};
  ui::TreeView TVW_CostDBs{FRM_TabFolder3, "TVW_CostDBs"};
  ui::ListBox LST_Summary{*this, "LST_Summary"};
  ui::CommandButton BTN_ExpandNode{*this, "BTN_ExpandNode", "Expand Branch"};
  ui::CommandButton BTN_ExpandTree{*this, "BTN_ExpandTree", "Expand All"};
  ui::CommandButton BTN_CollapseTree{*this, "BTN_CollapseTree", "Collapse All"};
  ui::CommandButton BTN_Copy{*this, "BTN_Copy", "Cop&y"};
  ui::CommandButton BTN_File{*this, "BTN_File", "&Save..."};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The text of a tree (0 constraint sets, 1 range sets, 2 links, 3 cost databases) into
  // LST_Summary; any other index does nothing.
  void FillList(int tab);
  // The tree of a tab; null for any other index.
  ui::TreeView* Tree(int tab);

  // The number of pipes that name the range set; of pipes that name the constraint set (each
  // counted once); of junctions of the type (every type for 0) whose type carries constraints
  // and names the set.
  static std::int16_t CountPipesUsingRangeSet(const std::string& name);
  static std::int16_t CountPipesUsingConstraintSet(const std::string& name);
  static std::int16_t CountJctsUsingConstraintSet(const std::string& name, std::int16_t jctType);

 private:
  void OnLoad();
  void BuildConstraintTree();
  void BuildRangeSetTree();
  void BuildLinkTree();
  void BuildCostTree();
  void OnCopy();
  void OnSave();
  std::vector<std::int16_t> pipesByNumber_;
  std::vector<std::int16_t> jctsByNumber_;
};
