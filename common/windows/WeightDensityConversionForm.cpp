/*
 * Works out a pipe material's density from two diameters and a weight per length, each in a unit
 * the user picks. Button states carry the progress: valid inputs enable BTN_Convert, Calculate
 * fills the density box, and that box's Change handler enables BTN_OK. Editing an input or its
 * unit empties the density again, so a result never stays beside inputs it was not computed from.
 * Both buttons hide the form, which leaves its values readable for the caller.
 */
#include "common/windows/WeightDensityConversionForm.h"

#include <initializer_list>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "platform/ui/Layout.h"

WeightDensityConversionForm::WeightDensityConversionForm(ui::Backend& backend)
    : Form(backend, "WeightDensityConversionForm", "Unit Weight/Density Conversion") {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  LBL_Info.wordWrap = true;
  BTN_Convert.setEnabled(false);
  BTN_OK.setEnabled(false);
  setLayout(Column({
      Grid({{LBL_ID, ui::Layout(TXT_ID).minWidth(1500), ui::Layout(CMB_DiameterUnits).minWidth(1500)},
            {LBL_OD, ui::Layout(TXT_OD).minWidth(1500), Skip()},
            {LBL_UnitWeight, ui::Layout(TXT_UnitWeight).minWidth(1500), ui::Layout(CMB_UnitWeightUnits).minWidth(1500)}}),
      Row({BTN_Convert, Stretch()}),
      Grid({{LBL_Density, ui::Layout(TXT_MaterialDensity).minWidth(1500), ui::Layout(CMB_DensityUnits).minWidth(1500)}}),
      ui::Layout(LBL_Info).minWidth(6000),
      Buttons({BTN_OK, BTN_Cancel}),
  }));

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    Units::FillUnitsList(CMB_DiameterUnits, Units::kDiameter);
    Units::FillUnitsList(CMB_UnitWeightUnits, Units::kWeightPerLength);
    Units::FillUnitsList(CMB_DensityUnits, Units::kDensity);
    // The density is not typed by the user; Calculate fills it in.
    CommonControls::SetTextBoxEnabled(TXT_MaterialDensity, false);
  };
  for (ui::TextBox* box : {&TXT_ID, &TXT_OD, &TXT_UnitWeight}) box->Change = [this] { InputChanged(); };
  CMB_DiameterUnits.Click = [this] { TXT_MaterialDensity.setText(""); };
  CMB_UnitWeightUnits.Click = [this] { TXT_MaterialDensity.setText(""); };
  // A new density unit does not invalidate the inputs, so a density already shown is recomputed in
  // that unit instead of being cleared.
  CMB_DensityUnits.Click = [this] {
    if (!TXT_MaterialDensity.text().empty() && BTN_Convert.enabled()) Calculate();
  };
  TXT_MaterialDensity.Change = [this] { BTN_OK.setEnabled(!TXT_MaterialDensity.text().empty()); };
  BTN_Convert.Click = [this] { Calculate(); };
  BTN_OK.Click = [this] { hide(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  // A close from the title bar counts as Cancel.
  QueryUnload = [this](int mode, bool&) {
    if (mode == ui::FromControlMenu) Cancelled = true;
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

void WeightDensityConversionForm::InputChanged() {
  TXT_MaterialDensity.setText("");
  bool ready = true;
  // Written as a negated "greater than" so that zero, negative values and NaN all count as not
  // ready.
  for (const ui::TextBox* box : {&TXT_ID, &TXT_OD, &TXT_UnitWeight})
    if (!(CommonNumbers::ParseSingleValue(box->text()) > 0.0f)) ready = false;
  BTN_Convert.setEnabled(ready);
}

void WeightDensityConversionForm::Calculate() {
  // One unit list serves both diameters, and both are brought to feet before they are compared.
  const float id = CommonNumbers::ParseSingleValue(TXT_ID.text()) * Units::LengthToFeetFactor(CMB_DiameterUnits.text());
  const float od = CommonNumbers::ParseSingleValue(TXT_OD.text()) * Units::LengthToFeetFactor(CMB_DiameterUnits.text());
  // Equal diameters would make the area below zero and the division meaningless, and a larger
  // inside diameter would give a negative density.
  if (id >= od) {
    COMMON::ShowMessage("Pipe Outside Diameter must be greater than the Inside Diameter.", COMMON::kMsgInformation);
    return;
  }
  const float weight =
      CommonNumbers::ParseSingleValue(TXT_UnitWeight.text()) * Units::WeightPerLengthToBaseFactor(CMB_UnitWeightUnits.text());
  // 0.785398175 is pi/4 in single precision. With OD 0.5 ft, ID 0.4 ft and 10 lbm/ft the area is
  // 0.7854 * 0.09 = 0.0707 ft2, giving about 141.5 lbm/ft3 before the last factor converts to the
  // chosen unit.
  const float density = weight / (0.785398175f * (od * od - id * id)) * Units::LbmPerFt3ToDensityFactor(CMB_DensityUnits.text());
  TXT_MaterialDensity.setText(CommonNumbers::NumberToText(density));
}
