#pragma once
// FluidEditListForm ("Fluid Database"): the fluids of the connected engineering databases. The
// selected fluid's data are listed, one of its properties can be graphed against its
// independent variable, and a fluid of a writable database can be renamed or deleted in its
// database file at once (there is no Cancel).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class CFluid;
class QuickGraphForm;

class FluidEditListForm : public ui::Form {
 public:
  explicit FluidEditListForm(ui::Backend& backend);
  ~FluidEditListForm() override;

  ui::Label LBL_Fluid{*this, "LBL_Fluid", "&Fluid:"};
  ui::ListBox LST_Fluid{*this, "LST_Fluid"};
  ui::CheckBox CHK_Include{*this, "CHK_Include", "Show Fluids Provided by"};
  ui::Label LBL_Properties{*this, "LBL_Properties", "Proper&ties:"};
  ui::ListBox LST_Properties{*this, "LST_Properties"};
  ui::Frame FRA_Graph{*this, "FRA_Graph", "Re&view Graph"};
  ui::ComboBox CMB_GraphPropertyTypes{FRA_Graph, "CMB_GraphPropertyTypes"};
  ui::CommandButton BTN_Graph{FRA_Graph, "BTN_Graph", "Show &Graph..."};
  ui::CommandButton BTN_ChangeFluidName{*this, "BTN_ChangeFluidName", "&Change Fluid Name..."};
  ui::CommandButton BTN_DeleteFluid{*this, "BTN_DeleteFluid", "&Delete Selected Fluid"};
  ui::Label LBL_ReadOnly{*this, "LBL_ReadOnly", "Read Only"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "C&lose", ui::IsDefault | ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The lines of the listing of a fluid (what LST_Properties shows).
  static std::vector<std::string> ListingLines(CFluid& fluid);
  // Fills the quick graph window with property `property` of the fluid against its independent
  // variable; false (nothing to show) when a value could not be computed.
  static bool FillGraph(CFluid& fluid, int property, QuickGraphForm& graph);

 private:
  void OnLoad();
  void FillFluidList();
  void FillGraphPropertyList();
  void OnFluidClick();
  void OnRename();
  void OnDelete();
  void OnGraph();
  void OnHelp();
  // The database list index of the selected item, 0 when none.
  std::int16_t SelectedEntry() const;
  std::unique_ptr<CFluid> working_;
};
