#pragma once
// DiameterForm ("Nominal Diameter"): a small chooser that turns a material, nominal size and type
// of the pipe material library into an inner diameter with its units; for non-circular materials
// it shows the library's cross-section dimensions and the hydraulic diameter. Windows holding
// tables by diameter open it from their "Get Nominal Diameter..." button: load it, optionally
// preselect a material, size and type, call ShowDiameter, and unless Cancelled read
// TXT_InnerDiameter and CMB_InnerDiameterUnits.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class CPipeType;

class DiameterForm : public ui::Form {
 public:
  explicit DiameterForm(ui::Backend& backend);
  ~DiameterForm() override;

  bool Cancelled = false;
  void ShowDiameter();

  ui::Label LBL_Material{*this, "LBL_Material", "Pipe Mate&rial:"};
  ui::ComboBox CMB_Material{*this, "CMB_Material"};
  ui::Label LBL_Size{*this, "LBL_Size", "Si&ze:"};
  ui::ComboBox CMB_Size{*this, "CMB_Size"};
  ui::Label LBL_Type{*this, "LBL_Type", "T&ype:"};
  ui::ComboBox CMB_Type{*this, "CMB_Type"};
  ui::Label LBL_Geometry{*this, "LBL_Geometry", "Pipe G&eometry:"};
  ui::ComboBox CMB_Geometry{*this, "CMB_Geometry"};
  ui::Label LBL_InnerDiameter{*this, "LBL_InnerDiameter", "Inner &Diameter:"};
  ui::TextBox TXT_InnerDiameter{*this, "TXT_InnerDiameter"};
  ui::ComboBox CMB_InnerDiameterUnits{*this, "CMB_InnerDiameterUnits"};
  ui::Label LBL_NonCylinder1{*this, "LBL_NonCylinder1", "&Outer Pipe ID:"};
  ui::TextBox TXT_NonCylinder1{*this, "TXT_NonCylinder1"};
  ui::ComboBox CMB_NonCylinder1Units{*this, "CMB_NonCylinder1Units"};
  ui::Label LBL_NonCylinder2{*this, "LBL_NonCylinder2", "Inn&er Pipe OD:"};
  ui::TextBox TXT_NonCylinder2{*this, "TXT_NonCylinder2"};
  ui::ComboBox CMB_NonCylinder2Units{*this, "CMB_NonCylinder2Units"};
  ui::Label LBL_FlangeName{*this, "LBL_FlangeName", "&Flange Name:"};
  ui::TextBox TXT_FlangeName{*this, "TXT_FlangeName"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Recomputes the hydraulic diameter of an annulus, a non-circular pipe or a duct.
  void UpdateHydraulicDiameter();

 private:
  void OnMaterialClick();
  void OnSizeClick();
  void OnTypeClick();
  void OnGeometryClick();
  void OnDiameterUnitsClick();
  const CPipeType* SelectedType() const;
  void OnHelp();
};
