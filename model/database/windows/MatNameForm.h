#pragma once
// MatNameForm ("Add Pipe Material Data"): the entry window of the pipe material editor. The user
// names a new material, size or type with its geometry and dimensions, edits a type, or enters
// one friction or insulation data set. The caller prepares the fields, shows the window with
// ShowMSTEdit, reads Cancelled and then the fields or the finished item line.
#include <cstdint>
#include <string>

#include "platform/ui/Form.h"

class MatNameForm : public ui::Form {
 public:
  explicit MatNameForm(ui::Backend& backend);

  bool Cancelled = false;
  std::int16_t Geometry = -1;

  ui::Label LBL_Material{*this, "LBL_Material", "Material &Name:"};
  ui::TextBox TXT_Material{*this, "TXT_Material"};
  ui::Label LBL_Size{*this, "LBL_Size", "Nominal &Size:"};
  ui::TextBox TXT_Size{*this, "TXT_Size"};
  ui::Label LBL_Type{*this, "LBL_Type", "Material &Type:"};
  ui::TextBox TXT_Type{*this, "TXT_Type"};
  ui::Label LBL_Geometry{*this, "LBL_Geometry", "&Geometry:"};
  ui::ComboBox CMB_Geometry{*this, "CMB_Geometry"};
  ui::Label LBL_InnerDiameter{*this, "LBL_InnerDiameter", "Pipe &Diameter:"};
  ui::TextBox TXT_InnerDiameter{*this, "TXT_InnerDiameter"};
  ui::ComboBox CMB_InnerDiameterUnits{*this, "CMB_InnerDiameterUnits"};
  ui::Label LBL_NonCylinder1{*this, "LBL_NonCylinder1", "Duct &Width:"};
  ui::TextBox TXT_NonCylinder1{*this, "TXT_NonCylinder1"};
  ui::ComboBox CMB_NonCylinder1Units{*this, "CMB_NonCylinder1Units"};
  ui::Label LBL_NonCylinder2{*this, "LBL_NonCylinder2", "Duct &Height:"};
  ui::TextBox TXT_NonCylinder2{*this, "TXT_NonCylinder2"};
  ui::ComboBox CMB_NonCylinder2Units{*this, "CMB_NonCylinder2Units"};
  ui::Label LBL_WallThickness{*this, "LBL_WallThickness", "W&all Thickness (Optional):"};
  ui::TextBox TXT_WallThickness{*this, "TXT_WallThickness"};
  ui::ComboBox CMB_WallThicknessUnits{*this, "CMB_WallThicknessUnits"};
  ui::Label LBL_RoughnessModel{*this, "LBL_RoughnessModel", "Friction &Model:"};
  ui::ComboBox CMB_RoughnessType{*this, "CMB_RoughnessType"};
  ui::Label LBL_Roughness{*this, "LBL_Roughness", "Friction &Value:"};
  ui::TextBox TXT_Roughness{*this, "TXT_Roughness"};
  ui::ComboBox CMB_RoughnessUnits{*this, "CMB_RoughnessUnits"};
  ui::Label LBL_FrictionDescription{*this, "LBL_FrictionDescription", "&Friction Data Set Description:"};
  ui::TextBox TXT_FrictionDescription{*this, "TXT_FrictionDescription"};
  ui::Label LBL_InsulationDatabase{*this, "LBL_InsulationDatabase", "Insulation Data&base:"};
  ui::ComboBox CMB_InsulationDatabase{*this, "CMB_InsulationDatabase"};
  ui::Label LBL_InsulationThickness{*this, "LBL_InsulationThickness", "Insulation Thic&kness:"};
  ui::TextBox TXT_InsulationThickness{*this, "TXT_InsulationThickness"};
  ui::ComboBox CMB_InsulationThicknessUnits{*this, "CMB_InsulationThicknessUnits"};
  ui::Label LBL_InsulationDescription{*this, "LBL_InsulationDescription", "&Insulation Data Set Description:"};
  ui::TextBox TXT_InsulationDescription{*this, "TXT_InsulationDescription"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

  // Edit modes: 2 edit a type, 4 friction data set, 5 insulation data set, 7 new material,
  // 8 new size, 9 new type. Arranges the window for the mode and shows it modally.
  void ShowMSTEdit(std::int16_t editMode);
  // Selects the geometry entry of a code (running the geometry choice).
  void SelectGeometry(std::int16_t code);
  // Selects a unit text in a unit list, adding it when the list lacks it.
  static void SelectUnit(ui::ComboBox& combo, const std::string& units);
  // The pipe material item line of the fields. Level 0 material, 1 material and size, 2 or -1
  // material, size and type.
  std::string BuildMSTDataString(std::int16_t level, bool withDimensions, bool withFriction,
                                 bool withInsulation) const;
  // The hydraulic diameter of an annulus, noncylindrical pipe or duct from its two dimensions.
  void ComputeHydraulicDiameter();

 private:
  void Arrange();
  void ArrangeForEditMode();
  void OnGeometryChosen();
  void OnDiameterUnitsChosen();
  void OnFrictionModelChosen();
  void OnOK();
  void SetFieldEnabled(ui::Label& label, ui::TextBox& box, ui::ComboBox* units, bool enabled);
  std::int16_t SelectedGeometry() const;
  std::int16_t SelectedFrictionModel() const;

  std::int16_t editMode_ = 7;
  std::string lastDiameterUnits_;
};
