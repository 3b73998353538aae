/*
 * Binds each control to its parent as the window is built and declares the handlers that act on
 * the tree's selection. A selection is reduced to a Position of material, size and type numbers,
 * and SelectedHolder reaches the library object behind it. New, edit, delete and set-default share
 * one handler for friction and insulation, told apart by a bool, while filling and clicking the
 * two lists have methods of their own. SelectTreeNode only moves the selection, so code that uses
 * it needs RefreshSelectedNode to bring the rest of the window in line.
 */
#pragma once
// MaterialEditForm ("Pipe Material Database"): the pipe material library as a tree of materials,
// sizes and types from every connected database. Items of the local user database are added,
// renamed, edited and deleted in the library in memory, with their friction and insulation data
// sets; OK writes the local user database's pipe material section, Cancel reads the library
// again from the database files.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

// Both types appear here only by pointer or reference, so a declaration is enough and the header
// needs none of their includes.
class CPipeMSTLevel;
class MatNameForm;

class MaterialEditForm : public ui::Form {
 public:
  explicit MaterialEditForm(ui::Backend& backend);
  ~MaterialEditForm() override;

  ui::Label LBL_MSTHeader{*this, "LBL_MSTHeader", "&Pipe Materials, Sizes and Types:"};
  ui::TreeView TVW_Materials{*this, "TVW_Materials"};
  ui::CommandButton BTN_ExpandNode{*this, "BTN_ExpandNode", "Expand Branch"};
  ui::CommandButton BTN_CollapseTree{*this, "BTN_CollapseTree", "Collapse All"};
  ui::CommandButton BTN_ExpandTree{*this, "BTN_ExpandTree", "Expand All"};
  ui::ListBox LST_Summary{*this, "LST_Summary"};
  ui::CommandButton BTN_New{*this, "BTN_New", "&New Material..."};
  ui::CommandButton BTN_Edit{*this, "BTN_Edit", "&Edit Material..."};
  ui::CommandButton BTN_Delete{*this, "BTN_Delete", "&Delete Material..."};
  ui::CommandButton BTN_ImportFile{*this, "BTN_ImportFile", "Import From &File..."};
  // Must stay above the three page frames: members are built in declaration order, and each frame
  // asks this control for its page while it is being built. The order of the captions fixes the
  // page numbers 0 to 2 used below.
  ui::TabbedDialog TAB_Specs{*this, "TAB_Specs",
                             {"  Friction Data &Sets  ", "  Insulation Data &Sets  ",
                              "  Pipe &Thermophysical Properties  "}};
  ui::Frame FRM_Friction{TAB_Specs.page(0), "FRM_TabFolder", {}, 0};
  ui::ListView LVW_FrictionDataSets{FRM_Friction, "LVW_FrictionDataSets"};
  ui::CommandButton BTN_NewFrictionDataSet{FRM_Friction, "BTN_NewFrictionDataSet", "Ne&w Data Set..."};
  ui::CommandButton BTN_EditFrictionDataSet{FRM_Friction, "BTN_EditFrictionDataSet", "Ed&it Data Set..."};
  ui::CommandButton BTN_DeleteFrictionDataSet{FRM_Friction, "BTN_DeleteFrictionDataSet", "Dele&te Data Set..."};
  ui::CommandButton BTN_SetAsDefaultFrictionDataSet{FRM_Friction, "BTN_SetAsDefaultFrictionDataSet",
                                                    "Set as Defau&lt"};
  ui::CommandButton BTN_SetAsDefaultFrictionAll{FRM_Friction, "BTN_SetAsDefaultFrictionAll",
                                                "Set as Default for &All"};
  // The page frames share the control name FRM_TabFolder and differ by the last argument, which
  // equals the page number. The buttons on this page carry the same access keys as those on the
  // friction page.
  ui::Frame FRM_Insulation{TAB_Specs.page(1), "FRM_TabFolder", {}, 1};
  ui::ListView LVW_InsulationDataSets{FRM_Insulation, "LVW_InsulationDataSets"};
  ui::CommandButton BTN_NewInsulationDataSet{FRM_Insulation, "BTN_NewInsulationDataSet", "Ne&w Data Set..."};
  ui::CommandButton BTN_EditInsulationDataSet{FRM_Insulation, "BTN_EditInsulationDataSet", "Ed&it Data Set..."};
  ui::CommandButton BTN_DeleteInsulationDataSet{FRM_Insulation, "BTN_DeleteInsulationDataSet",
                                                "Dele&te Data Set..."};
  ui::CommandButton BTN_SetAsDefaultInsulationDataSet{FRM_Insulation, "BTN_SetAsDefaultInsulationDataSet",
                                                      "Set as Defau&lt"};
  ui::CommandButton BTN_SetAsDefaultInsulationAll{FRM_Insulation, "BTN_SetAsDefaultInsulationAll",
                                                  "Set as Default for &All"};
  ui::Frame FRM_Properties{TAB_Specs.page(2), "FRM_TabFolder", {}, 2};
  ui::FlexGrid GRD_PhysicalProperties{FRM_Properties, "GRD_PhysicalProperties"};
  ui::CommandButton BTN_SpecifyPhysicalProperties{FRM_Properties, "BTN_SpecifyPhysicalProperties",
                                                  "Specif&y Properties..."};
  ui::Frame FRM_Graph{FRM_Properties, "FRM_Graph", "&Review Graph"};
  ui::ComboBox CMB_GraphPropertyTypes{FRM_Graph, "CMB_GraphPropertyTypes"};
  ui::CommandButton BTN_Graph{FRM_Graph, "BTN_Graph", "Show &Graph..."};
  ui::Label LBL_DBLocalUserColor{*this, "LBL_DBLocalUserColor", "Local User Database"};
  ui::Label LBL_DBExternalColor{*this, "LBL_DBExternalColor", "External Database"};
  ui::Label LBL_DBInternalColor{*this, "LBL_DBInternalColor", "VUD Internal Database (Read-Only)"};
  ui::Image IMG_DBLocalUserColor{*this, "IMG_DBLocalUserColor"};
  ui::Image IMG_DBExternalColor{*this, "IMG_DBExternalColor"};
  ui::Image IMG_DBInternalColor{*this, "IMG_DBInternalColor"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  bool DataChanged() const { return dataChanged_; }
  // Fills the tree from the library and selects the root.
  void FillMaterialTree();
  // Selects the deepest node found by names (size and type may be empty); no refresh runs.
  void SelectTreeNode(const std::string& material, const std::string& size, const std::string& type);
  // The refresh a click on the selected node runs.
  void RefreshSelectedNode();

 private:
  // A number above 0 is a choice at that depth and 0 means none. For example {3, 2, 0} is size 2
  // of material 3, with no type chosen.
  struct Position {
    std::int16_t material = 0, size = 0, type = 0;
    // Tested from the deepest number up, because a type node has its material and size set as
    // well. {3, 2, 5} gives 2, {3, 2, 0} gives 1, {3, 0, 0} gives 0 and all zeros give -1.
    int level() const { return type > 0 ? 2 : size > 0 ? 1 : material > 0 ? 0 : -1; }
  };
  void Arrange();
  Position SelectedPosition() const;
  // Const covers the form alone: the pointer returned is not const, so a caller can change the
  // library object in place.
  CPipeMSTLevel* SelectedHolder() const;
  bool IsEditable(std::int16_t sourceDBIndex) const;
  void FillFrictionList(const CPipeMSTLevel& holder);
  void FillInsulationList(const CPipeMSTLevel& holder);
  void FillPhysicalPropertiesGrid(std::int16_t material);
  void OnFrictionItemClick();
  void OnInsulationItemClick();
  // Takes the list as an argument so that it can serve the friction list and the insulation list
  // alike.
  int SelectedListItem(const ui::ListView& list) const;
  void OnNew();
  void OnEdit();
  void OnDelete();
  // In this and the next three handlers, friction true selects the friction data sets and false
  // the insulation data sets.
  void OnNewDataSet(bool friction);
  void OnDeleteDataSet(bool friction);
  void OnEditDataSet(bool friction);
  void OnSetDefault(bool friction, bool forAll);
  void OnOK();
  bool ConfirmCancel();
  void OnShowGraph();
  // The node comes from the argument, and const keeps the form's own members unchanged while f is
  // being filled.
  void PrepareNameForm(MatNameForm& f, const Position& at) const;

  bool dataChanged_ = false;
  // Starts at 0, the number that Position uses for no material.
  std::int16_t shownPropertiesMaterial_ = 0;
};
