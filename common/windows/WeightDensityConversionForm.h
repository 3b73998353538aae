#pragma once
// WeightDensityConversionForm ("Unit Weight/Density Conversion"): the density of a pipe material
// from a pipe's inside and outside diameters and its weight per unit length. The caller shows it
// modally and, unless Cancelled, reads TXT_MaterialDensity and the text of CMB_DensityUnits.
#include "platform/ui/Form.h"

class WeightDensityConversionForm : public ui::Form {
 public:
  explicit WeightDensityConversionForm(ui::Backend& backend);

  bool Cancelled = false;

  ui::Label LBL_ID{*this, "LBL_ID", "&Inside Diameter:"};
  ui::TextBox TXT_ID{*this, "TXT_ID"};
  ui::Label LBL_OD{*this, "LBL_OD", "Outside &Diameter:"};
  ui::TextBox TXT_OD{*this, "TXT_OD"};
  ui::ComboBox CMB_DiameterUnits{*this, "CMB_DiameterUnits"};
  ui::Label LBL_UnitWeight{*this, "LBL_UnitWeight", "&Weight Per Unit Length:"};
  ui::TextBox TXT_UnitWeight{*this, "TXT_UnitWeight"};
  ui::ComboBox CMB_UnitWeightUnits{*this, "CMB_UnitWeightUnits"};
  ui::CommandButton BTN_Convert{*this, "BTN_Convert", "Calculate Densit&y"};
  ui::Label LBL_Density{*this, "LBL_Density", "De&nsity (Calculated):"};
  ui::TextBox TXT_MaterialDensity{*this, "TXT_MaterialDensity"};
  ui::ComboBox CMB_DensityUnits{*this, "CMB_DensityUnits"};
  ui::Label LBL_Info{*this, "LBL_Info",
                     "A pipe material density can be obtained for any pipe if the pipe ID and OD are specified, "
                     "along with the weight per unit length for that ID and OD. Any nominal size and schedule can "
                     "be used. The formula is rho = weight / length / (pi/4 * (OD^2 - ID^2))."};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

  // Computes the density into TXT_MaterialDensity (the Calculate button).
  void Calculate();

 private:
  void InputChanged();
};
