/*
 * Lets the user pick a pipe diameter from the material library or work one out from the dimensions
 * of a non-circular passage. The lists form a chain: a material fills the geometry and size lists,
 * a size fills the types, and a type fills the dimensions. Each step selects an item in the next
 * list and relies on that selection raising its Click handler. Lengths and areas are converted to
 * feet for the calculation, then to the unit shown beside the diameter. The unit list's tag
 * remembers which unit the displayed number is in, so that a change of unit can convert it.
 */
#include "windows/pipe/DiameterForm.h"

#include <cstddef>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Layout.h"
#include "windows/pipe/PipeFormFields.h"

namespace {

constexpr int kDiameterHelp = 2511;

// Library indices start at 1, so with a table of size 5 the valid ones are 1 to 4. Other indices
// give null, and so does an empty slot, so callers must test the result. The library keeps
// ownership.
const CPipeMaterial* LibraryMaterial(std::int32_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= COMPDATA::PipeMaterials.size()) return nullptr;
  return COMPDATA::PipeMaterials[static_cast<std::size_t>(index)].get();
}

// Selects a unit in its list, adding it first when the list lacks it.
void ChooseUnit(ui::ComboBox& combo, const std::string& unit) {
  if (!CommonControls::SelectComboItemByText(combo, unit)) combo.setListIndex(combo.addItem(unit));
  // The tag is set after the selection, so a Click handler raised by the selection still sees the
  // previous unit.
  combo.tag = unit;
}

}  // namespace

DiameterForm::DiameterForm(ui::Backend& backend) : Form(backend, "DiameterForm", "Nominal Diameter") {
  keyPreview = true;
  using namespace ui::lay;
  const auto box = [](ui::Control& c) { return ui::Layout(c).minWidth(1300); };
  const auto units = [](ui::Control& c) { return ui::Layout(c).minWidth(1500); };
  setLayout(Column({Grid({{LBL_Material, ui::Layout(CMB_Material).minWidth(2800).span(2)},
                          {LBL_Size, ui::Layout(CMB_Size).minWidth(2800).span(2)},
                          {LBL_Type, ui::Layout(CMB_Type).minWidth(2800).span(2)},
                          {LBL_Geometry, ui::Layout(CMB_Geometry).minWidth(2800).span(2)},
                          {LBL_InnerDiameter, box(TXT_InnerDiameter), units(CMB_InnerDiameterUnits)},
                          {LBL_NonCylinder1, box(TXT_NonCylinder1), units(CMB_NonCylinder1Units)},
                          {LBL_NonCylinder2, box(TXT_NonCylinder2), units(CMB_NonCylinder2Units)},
                          {LBL_FlangeName, ui::Layout(TXT_FlangeName).span(2)}}),
                    Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    PIPEMod::FillMaterialCombo(CMB_Material, false, false);
  };
  CMB_Material.Click = [this] { OnMaterialClick(); };
  CMB_Size.Click = [this] { OnSizeClick(); };
  CMB_Type.Click = [this] { OnTypeClick(); };
  CMB_Geometry.Click = [this] { OnGeometryClick(); };
  CMB_InnerDiameterUnits.Click = [this] { OnDiameterUnitsClick(); };
  // The diameter is recalculated when the user leaves either dimension box, not at each keystroke.
  TXT_NonCylinder1.LostFocus = [this] { UpdateHydraulicDiameter(); };
  TXT_NonCylinder2.LostFocus = [this] { UpdateHydraulicDiameter(); };
  // OK makes no checks of its own; it hides the window without unloading it, so the controls keep
  // their contents.
  BTN_OK.Click = [this] { hide(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [this] { OnHelp(); };
  KeyDown = [this](int& key, int shift) {
    if (key == 112) {
      OnHelp();
      key = 0;
    } else if (key == 'K' && shift == 2) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
  // Closing a visible window by hand is turned into Cancel: the unload is stopped and the form
  // only hidden. An unload from code, or of a hidden form, goes ahead.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && visible()) {
      Cancelled = true;
      hide();
      cancel = true;
    }
  };
}

DiameterForm::~DiameterForm() = default;

void DiameterForm::ShowDiameter() {
  LBL_FlangeName.setVisible(false);
  TXT_FlangeName.setVisible(false);
  setCaption("Nominal Diameter");
  show(ui::Modal);
}

void DiameterForm::OnHelp() {
  DIALOG::ShowHelpContext(kDiameterHelp);
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

// Follows the three selections from material to size to type by their library numbers. A missing
// link at any level gives null instead of going on to the next.
const CPipeType* DiameterForm::SelectedType() const {
  const CPipeMaterial* material = LibraryMaterial(CommonControls::GetComboSelectedItemData(CMB_Material));
  const CPipeSize* size =
      material ? material->PipeSize(static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_Size))) : nullptr;
  return size ? size->PipeType(static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_Type))) : nullptr;
}

void DiameterForm::OnMaterialClick() {
  const CPipeMaterial* material = LibraryMaterial(CommonControls::GetComboSelectedItemData(CMB_Material));
  // An unspecified material leaves the other lists and boxes as they are.
  if (!material || CMB_Material.text() == "(Unspecified)") return;
  CMB_Geometry.clear();
  CMB_Geometry.setItemData(CMB_Geometry.addItem(PIPEMod::GetPipeGeometryName(material->Geometry)), material->Geometry);
  // The geometry must be selected before the sizes: its handler blanks the dimension boxes and
  // sets their labels, and the size selection further down leads to a type that fills those boxes
  // again.
  CMB_Geometry.setListIndex(0);
  LBL_Size.setEnabled(true);
  CMB_Size.setEnabled(true);
  LBL_Type.setEnabled(false);
  CMB_Type.setEnabled(false);
  CMB_Size.clear();
  CMB_Type.clear();
  TXT_InnerDiameter.setText("");
  CMB_InnerDiameterUnits.clear();
  // The item data holds the library number, so a skipped null entry does not shift the numbers of
  // the sizes after it.
  for (std::int16_t s = 1; s <= material->NumSizes(); ++s)
    if (const CPipeSize* size = material->PipeSize(s)) CMB_Size.setItemData(CMB_Size.addItem(size->Name), s);
  if (CMB_Size.listCount() > 0) CMB_Size.setListIndex(0);
  // Selecting the first size has already run OnSizeClick, so an empty type list here means that
  // the material has no usable size and type.
  if (CMB_Size.listCount() == 0 || CMB_Type.listCount() == 0)
    COMMON::ShowMessageBox("Could not find pipe material in user database:\n", COMMON::kMsgInformation);
}

void DiameterForm::OnSizeClick() {
  LBL_Type.setEnabled(true);
  CMB_Type.setEnabled(true);
  // The type's name is kept before the list is cleared, so that changing only the size can keep
  // the same type. After a change of material the list is already empty and there is nothing to
  // keep.
  const std::string previous = CMB_Type.text();
  CMB_Type.clear();
  const CPipeMaterial* material = LibraryMaterial(CommonControls::GetComboSelectedItemData(CMB_Material));
  const CPipeSize* size =
      material ? material->PipeSize(static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_Size))) : nullptr;
  if (!size || size->NumTypes() == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Could not find specified custom pipe material size and type in user data file.",
                           COMMON::kMsgInformation);
    return;
  }
  for (std::int16_t t = 1; t <= size->NumTypes(); ++t)
    if (const CPipeType* type = size->PipeType(t)) CMB_Type.setItemData(CMB_Type.addItem(type->Name), t);
  bool chosen = !previous.empty() && CommonControls::SelectComboItemByText(CMB_Type, previous, false, false, true);
  // Steel falls back to STD and other materials to their first type. The material cannot be null
  // here, because a size was found through it.
  if (!chosen && PipeFormFields::SameText(material->Name(), "Steel"))
    chosen = CommonControls::SelectComboItemByText(CMB_Type, "STD");
  if (!chosen && CMB_Type.listCount() > 0) CMB_Type.setListIndex(0);
}

void DiameterForm::OnTypeClick() {
  const CPipeType* type = SelectedType();
  if (!type) return;
  Units::FillUnitsList(CMB_InnerDiameterUnits, Units::kDiameter);
  // The unit is chosen before the number is written, since choosing it can convert whatever number
  // the box still holds.
  ChooseUnit(CMB_InnerDiameterUnits, type->IDUnits);
  TXT_InnerDiameter.setText(CommonNumbers::NumberToText(type->ID));
  const std::int16_t geometry = type->MaterialGeometry;
  if (geometry == 1 || geometry == 2 || geometry == 4) {
    Units::FillUnitsList(CMB_NonCylinder1Units, geometry == 2 ? Units::kArea : Units::kDiameter);
    Units::FillUnitsList(CMB_NonCylinder2Units, Units::kDiameter);
    ChooseUnit(CMB_NonCylinder1Units, type->NonCylinder1Units);
    ChooseUnit(CMB_NonCylinder2Units, type->NonCylinder2Units);
    TXT_NonCylinder1.setText(CommonNumbers::NumberToText(type->NonCylinder1));
    TXT_NonCylinder2.setText(CommonNumbers::NumberToText(type->NonCylinder2));
    // The library diameter written above is replaced by one calculated from the two dimensions.
    UpdateHydraulicDiameter();
  } else if (geometry == 3) {
    // Geometry 3 uses one dimension, the coil diameter, and keeps the library's inner diameter.
    Units::FillUnitsList(CMB_NonCylinder1Units, Units::kDiameter);
    ChooseUnit(CMB_NonCylinder1Units, type->NonCylinder1Units);
    TXT_NonCylinder1.setText(CommonNumbers::NumberToText(type->NonCylinder1));
  }
  for (ui::TextBox* box : {&TXT_InnerDiameter, &TXT_NonCylinder1, &TXT_NonCylinder2}) CommonControls::SetTextBoxReadOnly(false, *box);
}

void DiameterForm::OnGeometryClick() {
  TXT_NonCylinder1.setText("");
  TXT_NonCylinder2.setText("");
  const std::int16_t geometry =
      CMB_Geometry.listIndex() < 0 ? 0 : static_cast<std::int16_t>(CMB_Geometry.itemData(CMB_Geometry.listIndex()));
  // Geometry 0 needs neither dimension, 3 needs only the first, and the others need both.
  const bool first = geometry != 0, second = geometry != 0 && geometry != 3;
  LBL_NonCylinder1.setEnabled(first);
  TXT_NonCylinder1.setEnabled(first);
  CMB_NonCylinder1Units.setEnabled(first);
  LBL_NonCylinder2.setEnabled(second);
  TXT_NonCylinder2.setEnabled(second);
  CMB_NonCylinder2Units.setEnabled(second);
  static const char* const labels[5][3] = {{"&Outer Pipe ID:", "Inn&er Pipe OD:", "Inner &Diameter:"},
                                          {"&Outer Pipe ID:", "Inn&er Pipe OD:", "Hydraulic &Diameter:"},
                                          {"Flo&w Area:", "W&etted Perimeter:", "Hydraulic &Diameter:"},
                                          {"Coil Diameter:", "Inn&er Pipe OD:", "Hydraulic &Diameter:"},
                                          {"Duct Width:", "Duct Height:", "Hydraulic &Diameter:"}};
  // An unknown geometry number uses the labels of geometry 0, which keeps the index inside the
  // table.
  const auto& l = labels[geometry >= 0 && geometry <= 4 ? geometry : 0];
  LBL_NonCylinder1.setCaption(l[0]);
  LBL_NonCylinder2.setCaption(l[1]);
  LBL_InnerDiameter.setCaption(l[2]);
  CommonControls::SetTextBoxReadOnly(geometry == 0 || geometry == 3, TXT_InnerDiameter);
}

void DiameterForm::UpdateHydraulicDiameter() {
  const std::int16_t geometry =
      CMB_Geometry.listIndex() < 0 ? 0 : static_cast<std::int16_t>(CMB_Geometry.itemData(CMB_Geometry.listIndex()));
  if (geometry == 0 || geometry == 3) return;
  // The old result is cleared first, so a blank or rejected dimension leaves the box empty, not
  // showing a diameter that no longer matches.
  TXT_InnerDiameter.setText("");
  if (PipeFormFields::IsBlank(TXT_NonCylinder1) || PipeFormFields::IsBlank(TXT_NonCylinder2)) return;
  static const char* const names[5][2] = {{"", ""}, {"Outer Pipe ID", "Inner Pipe OD"}, {"Flow Area", "Wetted Perimeter"},
                                          {"", ""}, {"Duct Width", "Duct Height"}};
  bool error = false;
  // The wetted perimeter is checked like the other dimensions: a zero would divide the area by 0.
  CommonControls::ValidateNumericEntry(TXT_NonCylinder1, names[geometry][0], 0, CommonControls::kLimitExcluded, 0,
                                       CommonControls::kNoMaximum, error, false);
  if (!error)
    CommonControls::ValidateNumericEntry(TXT_NonCylinder2, names[geometry][1], 0, CommonControls::kLimitExcluded, 0,
                                         CommonControls::kNoMaximum, error, false);
  if (error) return;
  const double second = PipeFormFields::Number(TXT_NonCylinder2) * Units::LengthToFeetFactor(CMB_NonCylinder2Units.text());
  double feet = 0;
  if (geometry == 4) {
    const double w = PipeFormFields::Number(TXT_NonCylinder1) * Units::LengthToFeetFactor(CMB_NonCylinder1Units.text());
    // A duct 2 ft by 1 ft gives 2 * 2 * 1 / 3 = 1.333 ft.
    if (w + second > 0) feet = 2.0 * w * second / (w + second);
  } else if (geometry == 1) {
    const double outer = PipeFormFields::Number(TXT_NonCylinder1) * Units::LengthToFeetFactor(CMB_NonCylinder1Units.text());
    if (second >= outer) {
      COMMON::ShowMessageBox("Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.",
                             COMMON::kMsgExclamation);
      return;
    }
    // For the ring between two pipes the hydraulic diameter is the difference of the diameters:
    // 0.5 ft outside and 0.3 ft inside give 0.2 ft. The check above keeps it positive.
    feet = outer - second;
  } else {
    const double area = PipeFormFields::Number(TXT_NonCylinder1) * Units::AreaToSqFeetFactor(CMB_NonCylinder1Units.text());
    // Four times the area over the wetted perimeter: 1 sq ft with a 4 ft perimeter gives 1 ft.
    feet = 4.0 * area / second;
  }
  const double value = feet * Units::FeetToLengthFactor(CMB_InnerDiameterUnits.text());
  // Small values use the exponent form because five decimals would drop digits: 0.00012345 would
  // show as 0.00012.
  TXT_InnerDiameter.setText(value < 0.001 ? CommonNumbers::FormatPattern(value, "0.000E+00")
                                          : CommonNumbers::FormatPattern(value, "0.#####"));
}

void DiameterForm::OnDiameterUnitsClick() {
  const std::string unit = CMB_InnerDiameterUnits.text();
  if (unit.empty()) return;
  const std::int16_t geometry =
      CMB_Geometry.listIndex() < 0 ? 0 : static_cast<std::int16_t>(CMB_Geometry.itemData(CMB_Geometry.listIndex()));
  const bool material = !CMB_Material.text().empty() && CMB_Material.text() != "(Unspecified)";
  // A diameter typed without a material for geometry 0 or 3 is not converted; the same number
  // simply takes the new unit.
  if (!PipeFormFields::IsBlank(TXT_InnerDiameter) && (material || geometry == 1 || geometry == 2 || geometry == 4)) {
    if (CMB_InnerDiameterUnits.tag.empty()) {
      TXT_InnerDiameter.setText("");
    } else {
      // Converts from the remembered unit through feet: 6 inches become 0.5 ft, then 152.4 mm.
      const double value = PipeFormFields::Number(TXT_InnerDiameter) * Units::LengthToFeetFactor(CMB_InnerDiameterUnits.tag) *
                           Units::FeetToLengthFactor(unit);
      TXT_InnerDiameter.setText(CommonNumbers::NumberToText(value));
    }
  }
  CMB_InnerDiameterUnits.tag = unit;
}
