#pragma once
// ImportMaterialForm ("Import Material Data File"): reads a text file of pipe sizes and types, one
// per line, into the material library as items of the local user database. The geometry, the
// units, the delimiter and the friction data set of the file's material are chosen once for the
// whole file; the caller saves the library.
#include <string>

#include "platform/ui/Form.h"

class ImportMaterialForm : public ui::Form {
 public:
  explicit ImportMaterialForm(ui::Backend& backend);

  bool Cancelled = false;

  ui::Label LBL_Geometry{*this, "LBL_Geometry", "&Geometry:"};
  ui::ComboBox CMB_Geometry{*this, "CMB_Geometry"};
  ui::Label LBL_Instructions{*this, "LBL_Instructions",
                             "Material must be in the following order, with all elements in the same row:"};
  ui::Label LBL_DiameterUnits{*this, "LBL_DiameterUnits", "&Pipe Diameter Units:"};
  ui::ComboBox CMB_DiameterUnits{*this, "CMB_DiameterUnits"};
  ui::Label LBL_WallThicknessUnits{*this, "LBL_WallThicknessUnits", "W&all Thickness Units (Optional):"};
  ui::ComboBox CMB_WallThicknessUnits{*this, "CMB_WallThicknessUnits"};
  ui::Label LBL_NonCylinder1{*this, "LBL_NonCylinder1", "Flow Area &Units:"};
  ui::ComboBox CMB_NonCylinder1Units{*this, "CMB_NonCylinder1Units"};
  ui::Label LBL_Description{*this, "LBL_Description", "Friction Data &Set Description:"};
  ui::TextBox TXT_Description{*this, "TXT_Description"};
  ui::Label LBL_FrictionModel{*this, "LBL_FrictionModel", "Friction &Model:"};
  ui::ComboBox CMB_FrictionModel{*this, "CMB_FrictionModel"};
  ui::Label LBL_Roughness{*this, "LBL_Roughness", "Fr&iction Value:"};
  ui::TextBox TXT_Roughness{*this, "TXT_Roughness"};
  ui::ComboBox CMB_RoughnessUnits{*this, "CMB_RoughnessUnits"};
  ui::Label LBL_SeparationType{*this, "LBL_SeparationType", "&Delimiter:"};
  ui::ComboBox CMB_SeparationType{*this, "CMB_SeparationType"};
  ui::CommandButton BTN_Import{*this, "BTN_Import", "Import &File..."};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};

  // Reads the file into the library; false when the user stopped reading.
  bool ImportFile(const std::string& path);

 private:
  void Arrange();
  void OnGeometryChosen();
  void OnImport();
  bool CanClose();
};
