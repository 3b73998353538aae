#pragma once
// KbaseReadForm ("Aspen Kbase Read"): the wizard that brings evaluated costs back from the
// cost-estimating program. One table per tab lists the linked pipes, pumps, heat exchangers and
// tanks with the project area and component that hold each row's costs; the read page fills
// their material and installation costs, the write page turns the tables into the scenario's
// Kbase cost database file.
#include <cstdint>

#include "links/KbaseRead.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class KbaseReadForm : public ui::Form {
 public:
  explicit KbaseReadForm(ui::Backend& backend);

  // Shows the window modally over the main window.
  static void ShowKbaseRead(ui::Backend& backend, ui::Form* owner);

  ui::Label LBL_BuildInfo{*this, "LBL_BuildInfo", ""};
  ui::TabbedDialog TAB_Components{
      *this, "TAB_Components", {"  &Pipes  ", "  Pu&mps  ", "  Heat E&xchangers  ", "  Tanks and &Vessels  "}};
  ui::FlexGrid GRD_Pipes{TAB_Components.page(0), "GRD_Pipes"};
  ui::FlexGrid GRD_Pumps{TAB_Components.page(1), "GRD_Pumps"};
  ui::FlexGrid GRD_HeatExchangers{TAB_Components.page(2), "GRD_HeatExchangers"};
  ui::FlexGrid GRD_Tanks{TAB_Components.page(3), "GRD_Tanks"};
  ui::CommandButton BTN_CopyGrid{*this, "BTN_CopyGrid", "&Copy Table"};
  ui::CommandButton BTN_Back{*this, "BTN_Back", "<<  &Back"};
  ui::CommandButton BTN_Next{*this, "BTN_Next", "&Next  >>", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // 2 read page, 3 write page, 4 close page.
  std::int16_t CurrentStep() const { return currentStep_; }
  const Kbase::ReadTables& Tables() const { return tables_; }
  // The file written on the close page ("" before).
  const std::string& CostFile() const { return costFile_; }
  ui::FlexGrid& Grid(int tab);

 private:
  void SetStep(std::int16_t step);
  void FillTables();
  void ShowCosts();
  // Cancel; false when the user keeps the window.
  bool ConfirmCancel();

  std::int16_t currentStep_ = 0;
  bool readSucceeded_ = false;
  Kbase::ReadTables tables_;
  std::string costFile_;
};
