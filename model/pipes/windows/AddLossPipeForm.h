/*
 * Edits the fittings of one pipe through fixed controls for the summary and area-change tabs and
 * through seven category tabs held as CategoryTab objects. Those tabs are reached by accessors
 * that take a category number, not a page number. PipeDiameter and LossDataString have to be set
 * before SetInitialInfo runs, because that call loads the window from them. Grid edits go through
 * a before, a validate and an after handler, and BuildLossDataString turns the contents back into
 * a string.
 */
#pragma once
// AddLossPipeForm ("Pipe Fittings & Losses"): the fittings of one pipe. It starts from the pipe's
// loss string and diameter, shows the whole fittings library by category with the quantity the
// pipe has of each item, area changes and an additional K, every K at the pipe's diameter, and
// hands back a new loss string and the total K text on OK.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

// The controls are members and are constructed in the order they are declared, so a parent must
// stand above its children: TAB_Losses before the frames on its pages, a frame before its labels.
// Moving a child higher would hand it a parent that does not exist yet.
class AddLossPipeForm : public ui::Form {
 public:
  explicit AddLossPipeForm(ui::Backend& backend);
  // Defined out of line because CategoryTab is only declared in this header, and the unique_ptr
  // elements of tabs_ need the complete type to delete it.
  ~AddLossPipeForm() override;

  // An input that starts at 0, so it must be given the pipe's real diameter before the window is
  // filled.
  float PipeDiameter = 0.0f;  // feet
  bool Cancelled = false;
  // Read by SetInitialInfo. BuildLossDataString is const and returns its string by value, so
  // calling it does not change this field.
  std::string LossDataString;

  // Pages count from 0, and area changes take page 5. Categories 1 to 4 therefore match their page
  // numbers, while the later ones lie one page further on: entrances and exits are category 5 on
  // page 6, other components category 6 on page 7. The two fixed tab frames share one control name
  // and carry their page number as index.
  ui::TabbedDialog TAB_Losses{*this, "TAB_Losses",
                              {"  &Summary  ", "  &Bends  ", "  &Valves  ", "  Ch&eck Valves  ", "  Ori&fices  ",
                               "  Area Cha&nges  ", "  Entrance/E&xits  ", "  O&thers  ", "  Flan&ges    "}};

  // ---- summary tab ----
  ui::Frame FRM_Summary{TAB_Losses.page(0), "FRM_TabFolder", {}, 0};
  ui::Frame FRM_PipeInfo{FRM_Summary, "FRM_PipeInfo", "Pipe Information"};
  ui::Label LBL_PipeNumberHeader{FRM_PipeInfo, "LBL_PipeNumberHeader", "Pipe:"};
  ui::Label LBL_PipeNumber{FRM_PipeInfo, "LBL_PipeNumber"};
  ui::Label LBL_PipeName{FRM_PipeInfo, "LBL_PipeName"};
  ui::Label LBL_PipeSpecHeader{FRM_PipeInfo, "LBL_PipeSpecHeader", "Specs:"};
  ui::Label LBL_PipeSpec{FRM_PipeInfo, "LBL_PipeSpec"};
  ui::Label LBL_PipeDiameterHeader{FRM_PipeInfo, "LBL_PipeDiameterHeader", "Diameter:"};
  ui::Label LBL_PipeDiameter{FRM_PipeInfo, "LBL_PipeDiameter"};
  ui::Label LBL_Diameter_Feet{FRM_PipeInfo, "LBL_Diameter_Feet"};
  ui::Label LBL_BaseAreaHeader{FRM_PipeInfo, "LBL_BaseAreaHeader", "Base Area:"};
  ui::Label LBL_BaseArea{FRM_PipeInfo, "LBL_BaseArea"};
  // The doubled ampersand shows as a single one; a lone ampersand would mark the next letter as
  // the access key.
  ui::Label LBL_SummaryHeader{FRM_Summary, "LBL_SummaryHeader", "All Fittings && Losses in Pipe:"};
  ui::Label LBL_SummaryK{FRM_Summary, "LBL_SummaryK", "K"};
  ui::Label LBL_SummaryQuantity{FRM_Summary, "LBL_SummaryQuantity", "Quantity"};
  ui::ListBox LST_Summary{FRM_Summary, "LST_Summary"};
  ui::CommandButton BTN_DeleteSummary{FRM_Summary, "BTN_DeleteSummary", "&Delete"};
  ui::CommandButton BTN_Clear{FRM_Summary, "BTN_Clear", "Clear &All Losses"};
  ui::CommandButton BTN_Editor{FRM_Summary, "BTN_Editor", "&Loss Editor..."};
  ui::Label LBL_AdditionalLoss{FRM_Summary, "LBL_AdditionalLoss", "Additional &K Factor:"};
  ui::TextBox TXT_AdditionalLoss{FRM_Summary, "TXT_AdditionalLoss"};
  ui::Label LBL_TotalLossFactorHeader{FRM_Summary, "LBL_TotalLossFactorHeader", "Total K Factor:"};
  ui::Label LBL_TotalLossFactor{FRM_Summary, "LBL_TotalLossFactor", "0.0"};

  // ---- area-change tab ----
  ui::Frame FRM_AreaChanges{TAB_Losses.page(5), "FRM_TabFolder", {}, 5};
  ui::Frame FRM_AreaChangeType{FRM_AreaChanges, "FRM_AreaChangeType", "Area Change"};
  // The last argument is the kind of area change, 1 to 4, and
  // FittingPictures::AreaChangePictureName uses the same four numbers. Keep both in step when
  // adding or reordering kinds.
  ui::OptionButton OPT_AreaChangeType1{FRM_AreaChangeType, "OPT_AreaChangeType", "Contraction to S&maller Area", 1};
  ui::OptionButton OPT_AreaChangeType2{FRM_AreaChangeType, "OPT_AreaChangeType", "Expansion to &Pipe Area", 2};
  ui::OptionButton OPT_AreaChangeType3{FRM_AreaChangeType, "OPT_AreaChangeType", "&Contraction to Pipe Area", 3};
  ui::OptionButton OPT_AreaChangeType4{FRM_AreaChangeType, "OPT_AreaChangeType", "Expansion to &Larger Area", 4};
  // The ratio is relative to the pipe's own area. Kinds 1 and 2 have a smaller area on the other
  // side, so their ratio is below 1; kinds 3 and 4 have a larger one and a ratio above 1. With a
  // pipe area of 2 square feet, a ratio of 0.5 stands for 1 square foot.
  ui::Label LBL_AreaChangeAreaRatio{FRM_AreaChanges, "LBL_AreaChangeAreaRatio", "Area &Ratio  A/A(pipe):"};
  ui::ComboBox CMB_AreaChangeAreaRatio{FRM_AreaChanges, "CMB_AreaChangeAreaRatio"};
  ui::Frame FRM_Shape{FRM_AreaChanges, "FRM_Shape", "Shape"};
  ui::OptionButton OPT_Shape0{FRM_Shape, "OPT_Shape", "Abr&upt", 0};
  ui::OptionButton OPT_Shape1{FRM_Shape, "OPT_Shape", "Con&ical", 1};
  ui::Label LBL_AreaChangeAngle{FRM_AreaChanges, "LBL_AreaChangeAngle", "&Angle:"};
  ui::ComboBox CMB_AreaChangeAngle{FRM_AreaChanges, "CMB_AreaChangeAngle"};
  ui::Label LBL_AreaChangeSource{FRM_AreaChanges, "LBL_AreaChangeSource", "Source: Idelchik"};
  ui::Label LBL_AreaChangeKHeader{FRM_AreaChanges, "LBL_AreaChangeKHeader", "K:"};
  ui::Label LBL_LossK0{FRM_AreaChanges, "LBL_LossK", "0.00", 0};
  ui::CommandButton BTN_AddLoss{FRM_AreaChanges, "BTN_AddLoss", "v  &Add to Pipe  v"};
  ui::Label LBL_PipeLosses{FRM_AreaChanges, "LBL_PipeLosses", "Area Change Components in Pipe"};
  ui::ListBox LST_PipeLosses{FRM_AreaChanges, "LST_PipeLosses", 0};
  ui::CommandButton BTN_DeleteLoss{FRM_AreaChanges, "BTN_DeleteLoss", "&Delete"};
  ui::Label LBL_EditQuant{FRM_AreaChanges, "LBL_EditQuant", "Edit Quantit&y:"};
  ui::TextBox TXT_EditQuant{FRM_AreaChanges, "TXT_EditQuant"};
  ui::Label LBL_AreaTotalKHeader{FRM_AreaChanges, "LBL_AreaTotalKHeader", "Total K for Area Changes:"};
  // Index 0 of the LBL_TotalK name belongs to area changes; the totals of categories 1 to 7 are
  // reached through LBL_TotalK(category).
  ui::Label LBL_TotalK0{FRM_AreaChanges, "LBL_TotalK", "0.0", 0};
  ui::Image IMG_AreaChange{FRM_AreaChanges, "IMG_AreaChange"};

  // ---- outside the tabs ----
  ui::Label LBL_Abbreviations{*this, "LBL_Abbreviations", "Abbreviations:"};
  ui::Label LBL_Abbrev1{*this, "LBL_Abbrev1", "D=  PO="};
  ui::Label LBL_Abbrev1Text{*this, "LBL_Abbrev1Text", "Diameter  Percent Open"};
  ui::Label LBL_Abbrev2{*this, "LBL_Abbrev2", "AR=  deg.="};
  ui::Label LBL_Abbrev2Text{*this, "LBL_Abbrev2Text", "Area Ratio  degrees"};
  ui::Label LBL_Abbrev3{*this, "LBL_Abbrev3", "(C)=  (I)=  (M)="};
  ui::Label LBL_Abbrev3Text{*this, "LBL_Abbrev3Text", "Crane  Idelchik  Miller"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // ---- the category tabs (category 1..7) ----
  struct CategoryTab;
  ui::FlexGrid& GRD_AddLoss(int category);
  // The item picture of a category tab (categories 1 to 6).
  ui::Image& IMG_Component(int category);
  ui::Label& LBL_TotalK(int category);
  // Returns a reference, so it has no way to report a missing box. Ask only for a source that the
  // category offers.
  ui::CheckBox& SourceCheck(int category, int source);  // nullptr-safe only for offered sources
  ui::OptionButton& OPT_GridCollapseToUsed(int category);
  ui::OptionButton& OPT_GridShowAll(int category);
  ui::OptionButton& OPT_GridCollapseAll(int category);
  // Both type boxes stay null until they are assigned, so code that can run earlier has to test
  // them first.
  ui::ComboBox* CMB_ValveTypes = nullptr;
  ui::ComboBox* CMB_OtherTypes = nullptr;

  // Clears everything, fills the grids and loads LossDataString.
  void SetInitialInfo();
  // The loss string of what the window shows.
  std::string BuildLossDataString() const;
  void RefreshSummary();

 private:
  void Arrange();
  void ClearAllLosses();
  void LoadLossDataString();
  void UpdateCategoryTotalLabel(int category);
  void RecountUsedRows(int category);
  void UpdateTotal();
  float AreaChangeTotal() const;
  // The handler refuses the edit of a cell by setting cancel, which is passed by reference for
  // that purpose.
  void OnBeforeEdit(int category, int row, int col, bool& cancel);
  // Setting cancel here rejects the text that was typed, before OnAfterEdit acts on the new value.
  void OnValidateEdit(int category, int row, int col, bool& cancel);
  void OnAfterEdit(int category, int row, int col);
  void SetRowQuantity(int category, int row, std::int32_t quantity);
  void ApplySourceFilter(int category);
  void ShowUsedOnly(int category);
  void OnTypeChosen(int category, ui::ComboBox& combo);
  void OnAreaChangeKind();
  void OnPictureDblClick(int category);
  void OnShapeChosen();
  void UpdateAreaChangeK();
  float ChosenAreaChangeK() const;
  int ChosenAreaChangeKind() const;
  void OnAddAreaChange();
  void OnPipeLossSelected();
  void OnEditQuantity();
  void OnDeleteAreaChange();
  void OnDeleteSummary();
  void OnClear();
  void OnOK();
  void OnCancel();

  // Each tab is held by pointer, so it keeps its address when the vector grows. Category 1 is
  // element 0 and category 7 is element 6.
  std::vector<std::unique_ptr<CategoryTab>> tabs_;  // index category - 1
  // Eight entries let a category number from 1 to 7 be used as the index directly, without the
  // shift that tabs_ needs.
  std::array<float, 8> totals_{};
  std::array<std::int32_t, 8> usedRows_{};
  bool filling_ = false;
};
