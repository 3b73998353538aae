#pragma once
// PipeSizeSelectionForm ("Select Pipe Sizes"): chooses the sizes and types that make up one pipe
// size range set of the optimization (the candidate sizes the optimizer may give a pipe). The
// material's sizes and types stand in a tree; the user moves entries into the range set's list,
// which is kept in order of inner diameter. For rectangular-duct materials it adds every library
// duct size that falls on a grid of widths and heights.
//
// The caller sets MaterialName, RangeSetName and CallerSizes (its list of "size, type" entries)
// before loading the window and shows it modally; OK writes the list back into CallerSizes.
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class PipeSizeSelectionForm : public ui::Form {
 public:
  explicit PipeSizeSelectionForm(ui::Backend& backend);
  ~PipeSizeSelectionForm() override;

  std::string MaterialName;
  std::string RangeSetName;
  ui::ListControl* CallerSizes = nullptr;

  ui::Label LBL_ConstraintHeader{*this, "LBL_ConstraintHeader", "Pipe Size Range Set Name:"};
  ui::Label LBL_ConstraintName{*this, "LBL_ConstraintName"};
  ui::Label LBL_Material{*this, "LBL_Material", "Material:"};
  ui::Label LBL_MaterialName{*this, "LBL_MaterialName"};
  ui::Label LBL_AvailableHeader{*this, "LBL_AvailableHeader", "Available &Material Sizes and Types"};
  ui::TreeView TVW_MaterialSizes{*this, "TVW_MaterialSizes"};
  ui::Frame FRM_Sort{*this, "FRM_Sort", "So&rt"};
  ui::ControlArray<ui::OptionButton> OPT_Sort{FRM_Sort, "OPT_Sort", {"&Standard", "&Type, Schedule, Class"}};
  ui::CommandButton BTN_ExpandTree{*this, "BTN_ExpandTree", "Expand All"};
  ui::CommandButton BTN_CollapseTree{*this, "BTN_CollapseTree", "Collapse All"};
  ui::CommandButton BTN_ExpandNode{*this, "BTN_ExpandNode", "Expand Branch"};
  ui::CommandButton BTN_Add{*this, "BTN_Add", "&Add >>"};
  ui::CommandButton BTN_AddDuct{*this, "BTN_AddDuct", "Add Du&ct Sizes... >>"};
  ui::Label LBL_ConstraintListHeader{*this, "LBL_ConstraintListHeader", "Use These Si&zes and Types in Range Set"};
  ui::ListBox LST_PipeDataSet{*this, "LST_PipeDataSet"};
  ui::CommandButton BTN_Delete{*this, "BTN_Delete", "&Delete"};
  ui::ControlArray<ui::CommandButton> BTN_Select{*this, "BTN_Select", {"A&ll", "Non&e", "In&vert"}};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Builds the tree in the chosen order (0 standard, 1 by type).
  void BuildTree(int order);
  void AddSelected();
  void DeleteSelected();
  // Sorts the list by inner diameter and drops repeated entries.
  void SortAndClean();
  // Adds every library size and type of the material on a duct grid (feet; an increment of 0
  // counts as 1 foot).
  void AddDuctGrid(const std::string& type, double minWidth, double maxWidth, double widthStep, double minHeight,
                   double maxHeight, double heightStep);

 private:
  void OnLoad();
  void OnAddDuct();
  void AddEntry(const std::string& size, const std::string& type);
  std::int16_t materialIndex_ = 0;
};
