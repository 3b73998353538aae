#pragma once
// PipeOptimizationForm ("Pipe Optimization Parameters"): the optimization set-up window of pipes.
// Its first page edits the pipe size range sets (Optimization::PipeSizeSets): named lists of sizes
// of one pipe material from which the optimizer chooses a pipe's size, discretely or between the
// smallest and largest, each with the cost databases that price it. Its second page is the
// constraint-set page of the pipe constraint sets (OptimizationSetupForm). The window keeps a copy
// of the range-set table for Cancel besides the copy of the constraint sets.
#include <cstdint>
#include <string>
#include <vector>

#include "model/optimization/PipeSizeRanges.h"
#include "windows/optimization/OptimizationSetupForm.h"

class PipeOptimizationForm : public OptimizationSetupForm {
 public:
  explicit PipeOptimizationForm(ui::Backend& backend);
  ~PipeOptimizationForm() override;

  // Opens the window modally over the owner (the main window or a pipe window); with a range set
  // name, that set is chosen on the first page.
  static void ShowPipeOptimization(ui::Backend& backend, ui::Form* owner, const std::string& rangeSet = {});

  ui::Label LBL_SizeRanges{FRM_TabFolder0, "LBL_SizeRanges", "Size Ranges In This &Model:"};
  ui::ListBox LST_PipeSizeRangeDataSets{FRM_TabFolder0, "LST_PipeSizeRangeDataSets"};
  ui::CommandButton BTN_CreatePipeSizeRangeDataSet{FRM_TabFolder0, "BTN_CreatePipeSizeRangeDataSet", "Cr&eate Set..."};
  ui::CommandButton BTN_EditRangeSet{FRM_TabFolder0, "BTN_EditRangeSet", "Other &Actions"};
  ui::Frame FRM_DiscreteDiameter{FRM_TabFolder0, "FRM_DiscreteDiameter", "Range Set Definition"};
  ui::Label LBL_Material{FRM_DiscreteDiameter, "LBL_Material", "Pipe Material:"};
  ui::ComboBox CMB_PipeMaterials{FRM_DiscreteDiameter, "CMB_PipeMaterials"};
  ui::ControlArray<ui::OptionButton> OPT_Continuous{
      FRM_DiscreteDiameter, "OPT_Continuous", {"&Discrete", "Co&ntinuous (Select both a max and a min pipe)"}};
  ui::CommandButton BTN_SelectPipes{FRM_DiscreteDiameter, "BTN_SelectPipes", "Select &Pipe Sizes..."};
  ui::ListBox LST_PipeSizes{FRM_DiscreteDiameter, "LST_PipeSizes"};
  ui::Label LBL_CostDBDesc{FRM_DiscreteDiameter, "LBL_CostDBDesc", "Cost Data&base Source:"};
  ui::ListBox LST_CostsInfo{FRM_DiscreteDiameter, "LST_CostsInfo"};
  ui::CommandButton BTN_SetPipeCost{FRM_DiscreteDiameter, "BTN_SetPipeCost", "Cost Application..."};

  // The index of the range set shown (the list's Tag); 0 or less when none.
  std::int16_t ShownRangeSet() const;
  // Fills a list with the cost databases of a range set.
  static void ShowRangeSetCosts(ui::ListControl& list, std::int16_t setIndex);
  // Cost Application...: the cost databases and settings of the shown range set.
  void OnSetRangeSetCosts();
  // Whether the window's material, sizing choice or sizes differ from the range set's.
  bool ShownRangeSetChanged(std::int16_t setIndex);
  // Stores the range set shown when the window differs from it.
  void StoreRangeSet();
  // Rectangular ducts: removes the entries that are another entry's duct turned on its side (the
  // taller of the two goes), and lists the width and height pairs (width at least the height) of
  // the set's widths and heights that no entry has.
  void RemoveDuplicateDuctSizes(const std::string& material);
  void CheckDuctSizeCombinations(const std::string& material, const std::string& setName);
  void CreateRangeSet();
  void DeleteRangeSet();
  void RenameRangeSet();
  void SaveRangeSetsToFile(bool allSets);
  void LoadRangeSetsFromFile();
  void RunAction(int tool) override;
  void SetActionToolStates() override;

 protected:
  void LoadListsPage() override;
  bool StoreListsPage() override;
  void RestoreListsPage() override;
  void LeavingPage(int page) override;

 private:
  void OnRangeSetClick();
  void OnSelectPipes();
  void SetShownRangeSet(std::int16_t index);
  void SetDefinitionEnabled(bool enabled);
  std::int16_t savedRangeSetCount_ = 0;
  std::vector<Optimization::PipeSizeRangeSet> savedRangeSets_;
};
