#pragma once
// KbaseBuildForm ("Aspen Kbase Build"): the wizard that makes components of the cost-estimating
// program's project from the model's costed pipes, pumps, heat exchangers and tanks. One grid per
// tab lists the candidates, ticked; page 2 chooses each one's component model, page 3 completes
// the data the components need, page 4 builds the project from the ticked rows.
#include <cstdint>

#include "links/KbaseBuild.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class KbaseBuildForm : public ui::Form {
 public:
  explicit KbaseBuildForm(ui::Backend& backend);

  // Shows the window modally over the main window, on the page of component models.
  static void ShowBuildForm(ui::Backend& backend, ui::Form* owner);

  ui::TabbedDialog TAB_Components{
      *this, "TAB_Components", {"  &Pipes  ", "  Pu&mps  ", "  Heat E&xchangers  ", "  Tanks and &Vessels  "}};
  ui::FlexGrid GRD_Pipes{TAB_Components.page(0), "GRD_Pipes"};
  ui::FlexGrid GRD_Pumps{TAB_Components.page(1), "GRD_Pumps"};
  ui::FlexGrid GRD_HeatExchangers{TAB_Components.page(2), "GRD_HeatExchangers"};
  ui::FlexGrid GRD_Tanks{TAB_Components.page(3), "GRD_Tanks"};
  ui::Label LBL_BuildInfo{*this, "LBL_BuildInfo", ""};
  ui::ControlArray<ui::CommandButton> BTN_SelectApply{*this, "BTN_SelectApply", {"All", "None", "Invert", "Workspace"}};
  ui::CommandButton BTN_PipeFillDown{*this, "BTN_PipeFillDown", "Fill Down With Same As"};
  ui::CommandButton BTN_Back{*this, "BTN_Back", "<<  &Back"};
  ui::CommandButton BTN_Next{*this, "BTN_Next", "&Next  >>", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  std::int16_t CurrentPage() const { return currentPage_; }
  bool BuildSucceeded() const { return buildSucceeded_; }
  // The grid of a tab (0 pipes, 1 pumps, 2 heat exchangers, 3 tanks).
  ui::FlexGrid& Grid(int tab);
  // What the ticked rows of the grids ask the build for.
  Kbase::BuildPlan Plan();

 private:
  void SetBuildPage(std::int16_t page);
  void FillPipeGrid();
  void FillPumpGrid();
  void FillExchangerGrid();
  void FillTankGrid();
  void SetupPipeDataColumns();
  void SetupPumpDataColumns();
  void MarkModelColumns();
  void FinishGrid(int tab);
  void OnFillDown();
  void OnSelect(int index);
  void OnNext();
  std::string CellList(int tab, int row, int col) const;

  std::int16_t currentPage_ = 0;
  bool buildSucceeded_ = false;
};
