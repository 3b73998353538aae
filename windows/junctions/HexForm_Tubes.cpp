// HexForm: the tube bundle of the loss kind "Tube Configuration": the tubes' material, size and
// type from the pipe material library (or an entered inner diameter), their length per pass,
// count, passes, blocked share, scale factor and additional loss, and their friction model taken
// from a friction data set of the tube type or entered.
#include <cmath>
#include <cstddef>
#include <string>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/JunctionLosses.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/JctFormFields.h"

namespace {

// List text that stands for "no library tube". IsTubeMaterialChosen compares against it, and
// selecting it in the material list switches the tube bundle to an entered diameter and friction.
// The junction stores "None" in its place.
constexpr const char* kUnspecified = "(Unspecified)";

std::string Trimmed(const ui::TextBox& c) { return CommonStrings::TrimBlanks(c.text()); }
std::string Trimmed(const ui::ComboBox& c) { return CommonStrings::TrimBlanks(c.text()); }

// Gives 0 when no row is selected. The material, size, type and data set lists number their rows
// from 1, so 0 means no choice there. In the friction model list 0 is also a real model, so an
// empty selection reads as model 0.
std::int32_t SelectedData(const ui::ComboBox& combo) {
  const int at = combo.listIndex();
  return at >= 0 ? combo.itemData(at) : 0;
}

// Selects a unit in a list, adding it first when the list lacks it.
void SelectOrAddUnit(ui::ComboBox& combo, const std::string& unit) {
  if (!JctForm::SelectListedUnit(combo, unit)) combo.setListIndex(combo.addItem(unit));
}

// Models with a value: 0 and 10 with a unit, 1, 3 and 4 without.
bool ModelHasValue(std::int32_t model) { return model == 0 || model == 1 || model == 3 || model == 4 || model == 10; }

}  // namespace

// Lays out the two tube frames and returns them as one column for the caller to place. Rows with
// only two controls end in Skip so that each row of the grid still has three cells.
ui::Layout HexForm::TubeColumn() {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Skip;
  FRM_TubeMaterial.setLayout(Grid({{LBL_Material, ui::Layout(CMB_Material).grow(), Skip()},
                                   {LBL_Size, ui::Layout(CMB_Size).grow(), Skip()},
                                   {LBL_Type, ui::Layout(CMB_Type).grow(), Skip()},
                                   {LBL_InnerDiameter, TXT_InnerDiameter, CMB_InnerDiameterUnits},
                                   {LBL_Length, TXT_Length, Row({CMB_LengthUnits, LBL_PerPass})},
                                   {LBL_NumTubes, TXT_NumTubes, Skip()},
                                   {LBL_NumPasses, TXT_NumPasses, Skip()},
                                   {LBL_PctBlocked, TXT_PctBlocked, LBL_PctBlockedUnits},
                                   {LBL_ScaleFactor, TXT_ScaleFactor, LBL_ScaleFactorUnits},
                                   {LBL_AddLoss, TXT_AddLoss, Skip()}}));
  FRM_FrictionDatabase.setLayout(Column({OPT_FrictionDatabase[0], Row({OPT_FrictionDatabase[1], ui::Layout(CMB_FrictionDatabase).grow()})}));
  FRM_Friction.setLayout(Column({FRM_FrictionDatabase, ui::Layout(CMB_FrictionType).grow(), Row({TXT_Friction, CMB_FrictionUnits}),
                                 Row({BTN_LoadDefaultFrictionDataSet})}));
  return Column({FRM_TubeMaterial, FRM_Friction});
}

// Hides both tube frames at the start and connects the handlers. The lists form a chain: a
// material click fills the sizes, a size click fills the types, and a type click sets the diameter
// and the friction. Code that selects a row relies on this chain having run before its next line.
void HexForm::WireTubeControls() {
  FRM_TubeMaterial.setVisible(false);
  FRM_Friction.setVisible(false);
  CMB_Material.Click = [this] { OnTubeMaterialClick(); };
  CMB_Size.Click = [this] { OnTubeSizeClick(); };
  CMB_Type.Click = [this] { OnTubeTypeClick(); };
  OPT_FrictionDatabase.Click = [this](int i) { OnFrictionSourceClick(i); };
  CMB_FrictionDatabase.Click = [this] { OnFrictionDataSetClick(); };
  CMB_FrictionType.Click = [this] { OnFrictionTypeClick(); };
  TXT_InnerDiameter.Change = [this] { OnInnerDiameterChange(); };
  TXT_Friction.LostFocus = [this] { OnFrictionLostFocus(); };
}

void HexForm::SelectDefaultTubeMaterial() {
  // Loading is put back at the end, so the caller's state holds whatever the calls in between do
  // to it.
  const bool wasLoading = Loading;
  PIPEMod::FillMaterialCombo(CMB_Material, true, true);
  Units::FillLengthUnitsList(CMB_LengthUnits);
  const std::string& preferred = COMPDATA::InputPrefs.DefaultMaterial;
  // A preferred material that is not set or not in the list falls back to the unspecified row, so
  // the window starts with an entered diameter.
  if (!CommonStrings::IsTextSpecified(preferred) || !CommonControls::SelectComboItemByText(CMB_Material, preferred))
    CommonControls::SelectComboItemByText(CMB_Material, kUnspecified);
  Loading = wasLoading;
}

// Looks at the material text alone. A chosen material does not yet mean a complete tube:
// ChosenTubeType also needs a size and a type that the library holds.
bool HexForm::IsTubeMaterialChosen() const {
  const std::string text = Trimmed(CMB_Material);
  return !text.empty() && text != kUnspecified;
}

// Looks the three row numbers up in the library. Materials are checked against size() with "less
// than" and sizes and types against their counts with "at most", because all three are used as
// numbers from 1: with a PipeMaterials size of 5, materials 1 to 4 are accepted. The result points
// into the library and is not owned by the caller.
const CPipeType* HexForm::ChosenTubeType() const {
  const std::int32_t m = SelectedData(CMB_Material), s = SelectedData(CMB_Size), t = SelectedData(CMB_Type);
  if (m <= 0 || s <= 0 || t <= 0 || static_cast<std::size_t>(m) >= COMPDATA::PipeMaterials.size()) return nullptr;
  const CPipeMaterial* material = COMPDATA::PipeMaterials[static_cast<std::size_t>(m)].get();
  const CPipeSize* size = material && s <= material->NumSizes() ? material->PipeSize(static_cast<std::int16_t>(s)) : nullptr;
  return size && t <= size->NumTypes() ? size->PipeType(static_cast<std::int16_t>(t)) : nullptr;
}

// Empties the type list as well, since the types shown belong to the size that is being replaced.
void HexForm::FillTubeSizeList() {
  CMB_Size.clear();
  CMB_Type.clear();
  const std::int32_t m = SelectedData(CMB_Material);
  if (m <= 0 || static_cast<std::size_t>(m) >= COMPDATA::PipeMaterials.size()) return;
  const CPipeMaterial* material = COMPDATA::PipeMaterials[static_cast<std::size_t>(m)].get();
  // The row carries the library number, not its place in the list. If size 2 is absent, the second
  // row shows size 3 and carries 3, so later lookups still find the right one.
  for (std::int16_t i = 1; material && i <= material->NumSizes(); ++i)
    if (const CPipeSize* size = material->PipeSize(i)) CMB_Size.setItemData(CMB_Size.addItem(size->Name), i);
}

void HexForm::FillTubeTypeList() {
  CMB_Type.clear();
  const std::int32_t m = SelectedData(CMB_Material), s = SelectedData(CMB_Size);
  // Without a material and a size the list just stays empty. The message below is kept for a
  // chosen size that yields no types.
  if (m <= 0 || s <= 0 || static_cast<std::size_t>(m) >= COMPDATA::PipeMaterials.size()) return;
  const CPipeMaterial* material = COMPDATA::PipeMaterials[static_cast<std::size_t>(m)].get();
  const CPipeSize* size = material && s <= material->NumSizes() ? material->PipeSize(static_cast<std::int16_t>(s)) : nullptr;
  for (std::int16_t i = 1; size && i <= size->NumTypes(); ++i)
    if (const CPipeType* type = size->PipeType(i)) CMB_Type.setItemData(CMB_Type.addItem(type->Name), i);
  if (CMB_Type.listCount() == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Could not find specified custom pipe material size and type in user data file.", COMMON::kMsgInformation);
  }
}

// Switches the bundle between its two modes. Without a library material, the diameter and friction
// are open for entry and the size, type and data set lists are disabled. With one, the sizes are
// filled and the first is selected, which leads on to a type, its diameter and its friction data.
void HexForm::OnTubeMaterialClick() {
  if (!IsTubeMaterialChosen()) {
    CMB_Size.clear();
    CMB_Type.clear();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&CMB_Size, &CMB_Type, &LBL_Size, &LBL_Type}) c->setEnabled(false);
    CommonControls::ClearOptionButtons(OPT_FrictionDatabase);
    OPT_FrictionDatabase[0].setValue(true);
    OPT_FrictionDatabase[1].setEnabled(false);
    CMB_FrictionDatabase.setEnabled(false);
    CommonControls::SetTextBoxEnabled(TXT_Friction, true, false, false);
    CommonControls::SetTextBoxEnabled(TXT_InnerDiameter, true, false, false);
    CMB_FrictionUnits.setEnabled(true);
    TXT_InnerDiameter.setText("");
    // The unit is read before the list is refilled and then selected again, so only the diameter
    // is lost, not the user's unit.
    const std::string diameterUnit = CMB_InnerDiameterUnits.text();
    Units::FillDiameterUnitsList(CMB_InnerDiameterUnits);
    CommonControls::SelectComboItemByText(CMB_InnerDiameterUnits, diameterUnit);
    TXT_Friction.setText("");
    // The model list picks its first model, whose unit list is refilled; the unit chosen before
    // stays chosen.
    const std::string frictionUnit = CMB_FrictionUnits.text();
    PIPEMod::FillFrictionModelCombo(CMB_FrictionType);
    // If the model list left no units behind, the diameter units are offered so that the unit list
    // is not empty.
    if (CMB_FrictionUnits.listCount() == 0) Units::FillDiameterUnitsList(CMB_FrictionUnits);
    if (CommonStrings::IsTextSpecified(frictionUnit)) CommonControls::SelectComboItemByText(CMB_FrictionUnits, frictionUnit);
    if (highlightOn_) RefreshHighlight();
    return;
  }
  OPT_FrictionDatabase[1].setEnabled(true);
  CMB_FrictionDatabase.setEnabled(true);
  LBL_Size.setEnabled(true);
  CMB_Size.setEnabled(true);
  // The type controls are disabled until a size is selected; OnTubeSizeClick enables them again.
  LBL_Type.setEnabled(false);
  CMB_Type.setEnabled(false);
  // The diameter units stay empty until OnTubeTypeClick fills them together with the library
  // diameter.
  CMB_InnerDiameterUnits.clear();
  TXT_InnerDiameter.setText("");
  FillTubeSizeList();
  // Selecting the first size runs OnTubeSizeClick, which fills the types. The test of the type
  // count below depends on that having happened.
  if (CMB_Size.listCount() > 0) CMB_Size.setListIndex(0);
  if (highlightOn_) RefreshHighlight();
  if (CMB_Size.listCount() == 0 || CMB_Type.listCount() == 0) {
    const CJctHeatExch& x = Exchanger();
    COMMON::ShowMessageBox("Could not find tube material in user database:\r\n    " + x.TubeMaterial + ", " + x.TubeSize + ", " + x.TubeType,
                           COMMON::kMsgInformation);
    // Selecting the unspecified row runs this handler again through its first branch, which leaves
    // the window in a usable state with an entered diameter.
    CommonControls::SelectComboItemByText(CMB_Material, kUnspecified);
  }
}

// Refills the types for the new size and tries to keep the user's choice: first the type of the
// same name, then "STD" when the material is steel, then the first row. Each step acts only while
// no row is selected.
void HexForm::OnTubeSizeClick() {
  CMB_Type.setEnabled(true);
  LBL_Type.setEnabled(true);
  // Must be read before FillTubeTypeList, which clears the list and its text.
  const std::string previous = CMB_Type.text();
  FillTubeTypeList();
  if (!previous.empty()) CommonControls::SelectComboItemByText(CMB_Type, previous);
  if (CMB_Type.listIndex() < 0 && ui::EqualNoCase(Trimmed(CMB_Material), "Steel")) CommonControls::SelectComboItemByText(CMB_Type, "STD", true);
  if (CMB_Type.listIndex() < 0 && CMB_Type.listCount() > 0) CMB_Type.setListIndex(0);
}

// Takes over the library diameter of the chosen type and shows its friction data. ShowTubeFriction
// redraws from the junction, so the friction on the form is first stored there; without that, a
// data set or value chosen a moment ago would be replaced by the older stored one. While the
// window loads, both steps are left out and the stored data stays untouched.
void HexForm::OnTubeTypeClick() {
  if (!Loading) XferTubeFrictionFromForm(false);
  const CPipeType* type = ChosenTubeType();
  if (!type) return;
  TXT_InnerDiameter.setText("");
  Units::FillDiameterUnitsList(CMB_InnerDiameterUnits);
  const std::string unit = CMB_InnerDiameterUnits.text();
  // Converts through feet: a type of 6 inches is 6 * 0.0833333 = 0.5 ft, shown in millimeters as
  // 0.5 * 304.8 = 152.4. If the product of the factors is not positive, 0 is shown.
  const float factor = Units::LengthToFeetFactor(type->IDUnits) * Units::FeetToLengthFactor(unit);
  TXT_InnerDiameter.setText(CommonNumbers::NumberToText(factor > 0.0f ? type->ID * factor : 0.0f));
  if (!Loading) ShowTubeFriction(false, true);
  // The diameter of a library tube is fixed by its type, so the box is closed to entry. The
  // unspecified material opens it again.
  CommonControls::SetTextBoxEnabled(TXT_InnerDiameter, false, false, false);
}

// Estimates the additional loss from the diameter as 1.5 + 14 times the turbulent friction factor;
// a factor of 0.02 gives 1.5 + 0.28 = 1.78. It replaces whatever the additional loss box held.
// Nothing happens while loading, so a stored loss is not replaced by the estimate, nor for text
// that is not a positive number.
void HexForm::OnInnerDiameterChange() {
  if (Loading) return;
  const std::string text = Trimmed(TXT_InnerDiameter);
  if (!CommonNumbers::IsNumericRegional(text) || CommonNumbers::ParseSingleValue(text) <= 0.0f) return;
  // The friction factor is looked up by inches: the entry goes to feet, and dividing by 0.08333333
  // turns feet into inches, so 0.5 ft becomes 6.
  const float inches = Units::LengthToFeetFactor(Trimmed(CMB_InnerDiameterUnits)) * CommonNumbers::ParseSingleValue(text) / 0.08333333f;
  TXT_AddLoss.setText(CommonNumbers::FormatPattern(1.5f + 14.0f * Junction::GetTurbulentFrictionFactor(inches), "0.00"));
}

// Index 0 is an entered friction, index 1 a data set of the tube type. Going back to entry
// rebuilds the model list, because OnFrictionDataSetClick had cut it down to the one model of its
// set.
void HexForm::OnFrictionSourceClick(int index) {
  if (index == 0) {
    CommonControls::SetTextBoxEnabled(TXT_Friction, true, false, false);
    // Rebuilding the model list also refills the units, so the unit is saved first and selected
    // again afterwards.
    const std::string unit = CMB_FrictionUnits.text();
    PIPEMod::FillFrictionModelCombo(CMB_FrictionType);
    if (CommonStrings::IsTextSpecified(unit)) CommonControls::SelectComboItemByText(CMB_FrictionUnits, unit);
    CMB_FrictionDatabase.setEnabled(false);
  } else if (index == 1) {
    CMB_FrictionDatabase.setEnabled(true);
    FillFrictionDataSetList();
  }
}

// Lists the data sets of the chosen type, with their numbers from 1 as item data, and selects the
// type's default. That selection leads to OnFrictionDataSetClick, which loads the values. With an
// incomplete tube choice the list is left as it is.
void HexForm::FillFrictionDataSetList() {
  const CPipeType* type = ChosenTubeType();
  if (!type) return;
  CMB_FrictionDatabase.clear();
  for (std::int16_t i = 1; i <= type->NumFrictionDataSets(); ++i) CMB_FrictionDatabase.setItemData(CMB_FrictionDatabase.addItem(type->FrictionDescription(i)), i);
  CommonControls::SelectComboItemByText(CMB_FrictionDatabase, type->FrictionDataSetDefault());
}

// Shows the model and value of the selected data set and closes the value box to entry. The order
// matters: selecting the model runs OnFrictionTypeClick, which clears and refills the units, so
// the unit and the value can only be set after it.
void HexForm::OnFrictionDataSetClick() {
  const CPipeType* type = ChosenTubeType();
  const std::int32_t set = SelectedData(CMB_FrictionDatabase);
  if (!type || set <= 0 || set > type->NumFrictionDataSets()) return;
  const auto i = static_cast<std::int16_t>(set);
  const std::int16_t model = type->FrictionModel(i);
  TXT_Friction.setText("");
  CMB_FrictionType.clear();
  CMB_FrictionType.setItemData(CMB_FrictionType.addItem(PIPEMod::GetFrictionModelName(model)), model);
  CMB_FrictionType.setListIndex(0);
  CommonControls::SetTextBoxEnabled(TXT_Friction, false, false, false);
  const float value = type->FrictionValue(i);
  const std::string from = type->FrictionValueUnits(i);
  // Only models 0 and 10 carry a unit, a diameter unit and a resistance unit respectively. Their
  // value is converted from the data set's unit to the preferred one by way of the base unit, and
  // the preferred unit is added to the list if it is not there.
  if (model == 0 || model == 10) {
    const std::string to = COMPDATA::InputPrefs.PreferredUnits[model == 0 ? Units::kDiameter : Units::kResistance];
    const float factor = model == 0 ? Units::LengthToFeetFactor(from) * Units::FeetToLengthFactor(to)
                                    : Units::ResistanceToBaseFactor(from) * Units::BaseToResistanceFactor(to);
    SelectOrAddUnit(CMB_FrictionUnits, to);
    TXT_Friction.setText(CommonNumbers::NumberToText(value * factor));
  } else if (value > 0.0f) {
    TXT_Friction.setText(CommonNumbers::NumberToText(value));
  }
  // The focus moves only on a user's click, not while the window loads.
  if (CMB_FrictionDatabase.enabled() && CMB_FrictionDatabase.visible() && !Loading) CMB_FrictionDatabase.setFocus();
}

// Fits the value box and the units to the model. The unit list is always cleared, since model 0
// and model 10 use different kinds of units; callers that want to keep a unit save its text before
// they change the model.
void HexForm::OnFrictionTypeClick() {
  CMB_FrictionUnits.clear();
  const std::int32_t model = SelectedData(CMB_FrictionType);
  const bool value = ModelHasValue(model);
  TXT_Friction.setVisible(value);
  // A model without a value empties the hidden box, so XferTubeFrictionFromForm stores 0 for it. A
  // bare "0" is blanked too, so that the user enters a value for the new model.
  if (!value) TXT_Friction.setText("");
  else if (Trimmed(TXT_Friction) == "0") TXT_Friction.setText("");
  CMB_FrictionUnits.setVisible(model == 0 || model == 10);
  if (model == 0) Units::FillDiameterUnitsList(CMB_FrictionUnits);
  else if (model == 10) Units::FillResistanceUnitsList(CMB_FrictionUnits);
  if (highlightOn_) RefreshHighlight();
  if (model != 2 && !Loading && TXT_Friction.enabled() && TXT_Friction.visible()) TXT_Friction.setFocus();
}

// Checks the entry when the user leaves the box. An empty box is accepted here. Models 3 and 4
// need a value above zero, while the other models refuse only negative values, so a roughness of 0
// passes.
void HexForm::OnFrictionLostFocus() {
  const std::string text = Trimmed(TXT_Friction);
  if (text.empty()) return;
  std::string message;
  float value = 0.0f;
  if (!CommonNumbers::IsNumericRegional(text)) {
    message = "Only real numbers are allowed for pipe roughness values. Please enter a new roughness.";
  } else {
    value = CommonNumbers::ParseSingleValue(text);
    // The text is rewritten in the program's own number format even when the value is refused
    // below.
    TXT_Friction.setText(CommonNumbers::NumberToText(value));
    const std::int32_t model = SelectedData(CMB_FrictionType);
    if (model == 4 && value <= 0.0f)
      message = "Negative or zero friction factor values are not accepted. Please enter a new friction factor that has a positive value.";
    else if (model == 3 && value <= 0.0f)
      message = "Negative or zero Hazen-Williams factors factor values are not accepted. Please enter a new Hazen-Williams factor that has a "
                "positive value.";
    else if (value < 0.0f)
      message = "Negative roughness values are not physically meaningful. Please select a new roughness value.";
  }
  if (message.empty()) return;
  COMMON::Beep();
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  // A negative entry is offered again without its sign, so -0.002 becomes 0.002. Zero and text
  // that is not a number leave the box empty.
  TXT_Friction.setText(value < 0.0f ? CommonNumbers::NumberToText(-value) : std::string());
  if (TXT_Friction.enabled() && TXT_Friction.visible()) {
    TXT_Friction.setFocus();
    TXT_Friction.selectAll();
  }
  // Records that an entry was refused, even though the box may already hold a corrected text.
  tubeEntriesValid_ = false;
}

void HexForm::ShowTubeData() {
  const CJctHeatExch& x = Exchanger();
  // Comes first because selecting the tube runs the click handlers. The additional loss is written
  // last, so the stored value stands over any estimate made for the diameter.
  ShowTubeFriction(true, false);
  const auto positive = [](float v) { return v > 0.0f ? CommonNumbers::NumberToText(v) : std::string("0"); };
  TXT_ScaleFactor.setText(positive(x.ScaleFactor));
  TXT_Length.setText("");
  // The length is shown only if its stored unit can be selected; otherwise the box stays empty
  // rather than showing the number beside another unit.
  if (JctForm::SelectListedUnit(CMB_LengthUnits, x.TubeLengthUnits)) TXT_Length.setText(CommonNumbers::NumberToText(x.TubeLengthPerPass));
  TXT_NumTubes.setText(x.TotalNumTubes > 0 ? std::to_string(x.TotalNumTubes) : std::string("0"));
  TXT_NumPasses.setText(x.NumPasses > 0 ? std::to_string(x.NumPasses) : std::string("0"));
  TXT_PctBlocked.setText(positive(x.PctBlockedTubes));
  TXT_AddLoss.setText(positive(x.AdditionalLossFactor));
}

// Fills the friction controls from the junction, and with withIdentity the tube itself too.
// useDataSet asks for a data set even when the junction names none, as after a new type was
// clicked; otherwise a data set is tried only if the junction names one. When no data set can be
// selected, the stored friction is shown as entered.
void HexForm::ShowTubeFriction(bool withIdentity, bool useDataSet) {
  const CJctHeatExch& x = Exchanger();
  TXT_Friction.setText("");
  if (withIdentity) {
    TXT_InnerDiameter.setText("");
    // A tube the databases no longer hold is said and falls back to an entered diameter, rather
    // than to another size or type of its material.
    const auto pick = [](ui::ComboBox& combo, const std::string& text) {
      const int at = CommonControls::FindComboItem(combo, text);
      if (at >= 0) combo.setListIndex(at);
      return at >= 0;
    };
    bool missing = false;
    if (!CommonStrings::IsTextSpecified(x.TubeMaterial)) CommonControls::SelectComboItemByText(CMB_Material, kUnspecified);
    else if (!pick(CMB_Material, x.TubeMaterial)) missing = true;
    else if (IsTubeMaterialChosen()) missing = !pick(CMB_Size, x.TubeSize) || !pick(CMB_Type, x.TubeType);
    if (missing) {
      COMMON::ShowMessageBox("Could not find tube material in user database:\r\n    " + x.TubeMaterial + ", " + x.TubeSize + ", " + x.TubeType,
                             COMMON::kMsgInformation);
      CommonControls::SelectComboItemByText(CMB_Material, kUnspecified);
    }
    // Without a library tube the stored diameter is shown, and its unit is added to the list if
    // needed. If no unit ends up selected, the number is dropped and the list is filled for a new
    // entry.
    if (!ChosenTubeType()) {
      if (CommonStrings::IsTextSpecified(x.TubeIDUnits)) {
        SelectOrAddUnit(CMB_InnerDiameterUnits, x.TubeIDUnits);
        TXT_InnerDiameter.setText(CommonNumbers::NumberToText(x.TubeID));
      }
      if (CMB_InnerDiameterUnits.listIndex() < 0) {
        TXT_InnerDiameter.setText("");
        Units::FillDiameterUnitsList(CMB_InnerDiameterUnits);
      }
    } else {
      CommonControls::SelectComboItemByText(CMB_InnerDiameterUnits, x.TubeIDUnits);
    }
  }
  CommonControls::ClearOptionButtons(OPT_FrictionDatabase);
  OPT_FrictionDatabase[1].setEnabled(true);
  bool entered = true;
  if (useDataSet || CommonStrings::IsTextSpecified(x.RoughnessDB)) {
    // Setting this option runs OnFrictionSourceClick, which fills the data set list. The searches
    // below need that list.
    OPT_FrictionDatabase[1].setValue(true);
    const CPipeType* type = ChosenTubeType();
    // The data set named by the junction comes first, then the default of the tube type. If
    // neither can be selected, entered stays true and the stored values are used.
    if (CommonStrings::IsTextSpecified(x.RoughnessDB) && CommonControls::SelectComboItemByText(CMB_FrictionDatabase, x.RoughnessDB)) {
      CommonControls::SelectComboItemByText(CMB_FrictionUnits, x.RoughnessUnits);
      entered = false;
    } else if (type && CommonControls::SelectComboItemByText(CMB_FrictionDatabase, type->FrictionDataSetDefault())) {
      if (CommonStrings::IsTextSpecified(x.RoughnessUnits)) CommonControls::SelectComboItemByText(CMB_FrictionUnits, x.RoughnessUnits);
      entered = false;
    }
    // The data set option stays available only when the type has data sets, so the user can still
    // change to one after this falls back to entry.
    if (entered || !type || type->NumFrictionDataSets() == 0) {
      CommonControls::ClearOptionButtons(OPT_FrictionDatabase);
      OPT_FrictionDatabase[1].setEnabled(type && type->NumFrictionDataSets() > 0);
      entered = true;
    }
  }
  // With a data set selected, OnFrictionDataSetClick has already shown the model and the value.
  if (!entered) return;
  // Must come before the search for the stored model: it rebuilds the full model list, which may
  // still hold only the model of a data set.
  OPT_FrictionDatabase[0].setValue(true);
  const int at = CommonControls::FindComboIndexByItemData(CMB_FrictionType, x.RoughnessType);
  if (at >= 0) CMB_FrictionType.setListIndex(at);
  TXT_Friction.setText("");
  if (x.RoughnessType == 0 || x.RoughnessType == 10) {
    // As with the length, the value appears only beside its own unit. If no unit is selected, the
    // list is refilled for the model and the box is left empty.
    if (JctForm::SelectListedUnit(CMB_FrictionUnits, x.RoughnessUnits))
      TXT_Friction.setText(CommonNumbers::NumberToText(x.Roughness));
    if (CMB_FrictionUnits.listIndex() < 0) {
      if (x.RoughnessType == 0) Units::FillDiameterUnitsList(CMB_FrictionUnits);
      else Units::FillResistanceUnitsList(CMB_FrictionUnits);
      TXT_Friction.setText("");
    }
  } else if ((x.RoughnessType == 1 && x.Roughness >= 0.0f) || ((x.RoughnessType == 3 || x.RoughnessType == 4) && x.Roughness > 0.0f)) {
    TXT_Friction.setText(CommonNumbers::NumberToText(x.Roughness));
  }
}

// Stores the friction controls in the junction, and with withIdentity the tube's material, size,
// type and diameter. OnTubeTypeClick passes false, so clicking through types does not change the
// stored tube. Empty or non-numeric boxes are stored as 0, and empty lists as "None".
void HexForm::XferTubeFrictionFromForm(bool withIdentity) {
  CJctHeatExch& x = Exchanger();
  const auto number = [](const ui::TextBox& box) {
    const std::string text = Trimmed(box);
    return text.empty() || !CommonNumbers::IsNumericRegional(text) ? 0.0f : CommonNumbers::ParseSingleValue(text);
  };
  const auto named = [](const ui::ComboBox& c) {
    const std::string text = Trimmed(c);
    return text.empty() ? std::string("None") : text;
  };
  if (withIdentity) {
    x.TubeID = number(TXT_InnerDiameter);
    x.TubeIDUnits = named(CMB_InnerDiameterUnits);
    x.TubeMaterial = IsTubeMaterialChosen() ? Trimmed(CMB_Material) : std::string("None");
    x.TubeSize = named(CMB_Size);
    x.TubeType = named(CMB_Type);
  }
  x.RoughnessType = static_cast<std::int16_t>(SelectedData(CMB_FrictionType));
  x.Roughness = number(TXT_Friction);
  x.RoughnessUnits = named(CMB_FrictionUnits);
  // A unit is kept only where it has a meaning: with model 0 or 10 and a filled value box.
  // Otherwise "None" replaces the text stored just above.
  if ((x.RoughnessType != 0 && x.RoughnessType != 10) || Trimmed(TXT_Friction).empty()) x.RoughnessUnits = "None";
  // The data set is named only when it is the chosen source and a library material is selected.
  // ShowTubeFriction uses this name to decide between a data set and entered values.
  x.RoughnessDB = OPT_FrictionDatabase[1].value() && IsTubeMaterialChosen() ? CMB_FrictionDatabase.text() : std::string("None");
}

// Stores the whole tube bundle in the junction; empty boxes become 0.
void HexForm::XferTubeDataFromForm() {
  CJctHeatExch& x = Exchanger();
  XferTubeFrictionFromForm(true);
  const auto number = [](const ui::TextBox& box) { return Trimmed(box).empty() ? 0.0f : CommonNumbers::ParseSingleValue(Trimmed(box)); };
  x.ScaleFactor = number(TXT_ScaleFactor);
  x.PctBlockedTubes = number(TXT_PctBlocked);
  x.AdditionalLossFactor = number(TXT_AddLoss);
  // Value and unit go together: without a length the junction gets 0 and "None", not a leftover
  // unit.
  const bool length = !Trimmed(TXT_Length).empty();
  x.TubeLengthPerPass = length ? number(TXT_Length) : 0.0f;
  x.TubeLengthUnits = length ? Trimmed(CMB_LengthUnits) : std::string("None");
  x.TotalNumTubes = Trimmed(TXT_NumTubes).empty() ? 0 : CommonNumbers::ParseLongValue(Trimmed(TXT_NumTubes));
  x.NumPasses = Trimmed(TXT_NumPasses).empty() ? static_cast<std::int16_t>(0) : CommonNumbers::ParseIntegerValue(Trimmed(TXT_NumPasses));
  // Stays last, so that it runs on the values just stored and not on those of the previous entry.
  x.SetupHexTubeObj();
}

// Checks the bundle's entries against their ranges. Length, tube count, passes and diameter must
// be above zero with no upper limit, so the 0 in the maximum's place has no effect there.
void HexForm::CheckTubeData(bool& failed) {
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  CheckNumber(TXT_Length, "Total Tube Length", 0, kLimitExcluded, 0, kNoMaximum, failed);
  CheckNumber(TXT_NumTubes, "Total # Tubes", 0, kLimitExcluded, 0, kNoMaximum, failed);
  CheckNumber(TXT_NumPasses, "Number of Passes", 0, kLimitExcluded, 0, kNoMaximum, failed);
  // Every pass has the same number of tubes.
  const std::string passesText = CommonStrings::TrimBlanks(TXT_NumPasses.text());
  const std::string tubesText = CommonStrings::TrimBlanks(TXT_NumTubes.text());
  if (CommonNumbers::IsNumericRegional(passesText) && CommonNumbers::IsNumericRegional(tubesText)) {
    const double passes = CommonNumbers::ParseDoubleValue(passesText);
    // The tube count is compared only when the passes are a whole number of at least 1. For 2.5
    // passes an even split has no meaning, and for 0 the remainder would divide by zero.
    if (passes >= 1 && passes == std::floor(passes)) {
      const std::int32_t wholePasses = CommonNumbers::ParseLongValue(passesText);
      const std::int32_t tubes = CommonNumbers::ParseLongValue(tubesText);
      // With 3 passes, 31 tubes leave a remainder of 1 and are refused, while 30 leave 0 and pass.
      // The passes are tested once more after the conversion to an integer, because that is the
      // number used as divisor.
      if (wholePasses >= 1 && tubes % wholePasses != 0) {
        COMMON::ShowMessage("There must be the same number of tubes for each pass. For example, if there are 3 passes each with 10 tubes then "
                            "the total number of tubes should be entered as 30.",
                            COMMON::kMsgExclamation);
        if (TXT_NumTubes.enabled() && TXT_NumTubes.visible()) {
          TXT_NumTubes.setFocus();
          TXT_NumTubes.selectAll();
        }
        // This refusal is reported through entriesValid_ and leaves failed unchanged.
        entriesValid_ = false;
      }
    }
  }
  // Zero is allowed and 100 is not, so 99.9 passes: with all tubes blocked there would be no flow
  // path left.
  CheckNumber(TXT_PctBlocked, "% Blocked Tubes", 0, kLimitAllowed, 100, kLimitExcluded, failed);
  // The tube's other sizes are held to their ranges too.
  CheckNumber(TXT_InnerDiameter, "Tube Inner Diameter", 0, kLimitExcluded, 0, kNoMaximum, failed);
  CheckNumber(TXT_ScaleFactor, "Scale Factor", 0, kLimitAllowed, 100, kLimitExcluded, failed);
  // Zero is allowed here, for a bundle without any loss beyond its tube friction.
  CheckNumber(TXT_AddLoss, "Additional Loss Factor", 0, kLimitAllowed, 0, kNoMaximum, failed);
}
