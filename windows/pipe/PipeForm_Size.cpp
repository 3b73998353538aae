// The pipe window's "Pipe Model" tab: material, size and type from the pipe material library,
// the cross-section and its diameter, and the friction model or friction data set.
#include <cmath>
#include <cstddef>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/windows/AddLossPipeForm.h"
#include "platform/ui/Services.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeFormFields.h"

using PipeFormFields::Number;
using PipeFormFields::IsBlank;
using PipeFormFields::NumberText;
using PipeFormFields::SameText;

namespace {

// Entry 0 counts as no material, so with five entries the indexes 1 to 4 are accepted and anything
// else gives null. The caller gets a plain pointer while the collection keeps ownership, so it
// must not be deleted or held after the library changes.
const CPipeMaterial* MaterialAt(std::int32_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= COMPDATA::PipeMaterials.size()) return nullptr;
  return COMPDATA::PipeMaterials[static_cast<std::size_t>(index)].get();
}

// The unit set in the input preferences wins; the fallback, here the unit the library entry is
// stored in, is returned when no diameter preference is set.
std::string PreferredDiameterUnit(const std::string& fallback) {
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter];
  return CommonStrings::IsTextSpecified(preferred) ? preferred : fallback;
}

// Selects a unit in its list, adding it first when the list lacks it.
void SelectOrAddUnit(ui::ComboBox& combo, const std::string& unit) {
  // An unspecified unit leaves both the selection and the tag as they were, so no blank entry is
  // added to the list.
  if (!CommonStrings::IsTextSpecified(unit)) return;
  if (!CommonControls::SelectComboItemByText(combo, unit)) combo.setListIndex(combo.addItem(unit));
  // The tag records the unit that the number in the matching box is expressed in. The unit click
  // handlers convert from the tag to the newly chosen text, so a selection made without updating
  // it would make the next conversion start from the wrong unit.
  combo.tag = unit;
}

}  // namespace

// The code comes from the item data and not from the row, because a chosen material cuts the list
// to one row that may carry a nonzero code. As used below: 0 has a diameter alone, 1 is a pipe
// inside a pipe, 2 is flow area with wetted perimeter, 3 is a coil, 4 is a duct. No selection
// reads as 0.
std::int16_t PipeForm::GetGeometryCode() const {
  const int i = CMB_Geometry.listIndex();
  return i < 0 ? 0 : static_cast<std::int16_t>(CMB_Geometry.itemData(i));
}

// Judged by the text of the list, so an empty box and the "(Unspecified)" entry both count as no
// material.
bool PipeForm::IsMaterialSpecified() const {
  const std::string text = CommonStrings::TrimBlanks(CMB_Material.text());
  return !text.empty() && !SameText(text, "(Unspecified)");
}

// Walks from material to size to type through the item data of the three lists, which hold library
// indexes and not row numbers. A range set may leave size 7 alone in row 0, and it is still looked
// up as 7. The result is null as soon as one level is not found, so callers test it.
const CPipeType* PipeForm::SelectedType() const {
  const CPipeMaterial* material = MaterialAt(CommonControls::GetComboSelectedItemData(CMB_Material));
  if (!material) return nullptr;
  const CPipeSize* size = material->PipeSize(static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_Size)));
  if (!size) return nullptr;
  return size->PipeType(static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_Type)));
}

// Uses the unit now selected in the list, not the one in its tag. Having both operands in feet is
// what lets the callers compare or combine dimensions typed in different units.
float PipeForm::DiameterFeet(ui::TextBox& box, ui::ComboBox& units) const {
  return CommonNumbers::ParseSingleValue(box.text()) * Units::LengthToFeetFactor(units.text());
}

// First step of a chain: the material fills the size list, OnSizeClick fills the type list, and
// OnTypeClick shows the dimensions. Without a material the chain stops here, and the cross-section
// and dimensions are left to the user.
void PipeForm::OnMaterialClick() {
  const std::int32_t index = CommonControls::GetComboSelectedItemData(CMB_Material);
  const CPipeMaterial* material = MaterialAt(index);
  if (!material) {
    for (ui::ComboBox* c : {&CMB_Size, &CMB_Type}) {
      c->clear();
      c->setEnabled(false);
    }
    LBL_Size.setEnabled(false);
    LBL_Type.setEnabled(false);
    // Friction data sets belong to a library type, so without a material the frame goes back to
    // the friction model before the data set choice is disabled.
    OPT_FrictionDatabase[0].setValue(true);
    OPT_FrictionDatabase[1].setEnabled(false);
    CMB_FrictionDatabase.setEnabled(false);
    for (ui::TextBox* box : {&TXT_Friction, &TXT_InnerDiameter, &TXT_NonCylinder1, &TXT_NonCylinder2})
      CommonControls::SetTextBoxReadOnly(true, *box);
    CMB_FrictionUnits.setEnabled(true);
    // Read before the list is refilled, because the refill replaces the selection. This keeps the
    // cross-section the user had when a material is taken away.
    const std::int16_t geometry = GetGeometryCode();
    PIPEMod::FillPipeGeometryCombo(CMB_Geometry);
    // Dropping the selection first makes the next assignment a real change even when it lands on
    // the same row, so the geometry handler can set up labels and boxes again. A code that the new
    // list lacks falls back to row 0.
    CMB_Geometry.setListIndex(-1);
    CMB_Geometry.setListIndex(CommonControls::FindComboIndexByItemData(CMB_Geometry, geometry) < 0
                                  ? 0
                                  : CommonControls::FindComboIndexByItemData(CMB_Geometry, geometry));
    TXT_InnerDiameter.setText("");
    // The number belonged to the previous material and is dropped, but the unit is remembered by
    // name across the refill so the user's choice stays. The friction unit below is treated the
    // same way.
    const std::string unit = CMB_InnerDiameterUnits.text();
    Units::FillUnitsList(CMB_InnerDiameterUnits, Units::kDiameter);
    CommonControls::SelectComboItemByText(CMB_InnerDiameterUnits, unit);
    TXT_Friction.setText("");
    const std::string frictionUnit = CMB_FrictionUnits.text();
    Units::FillUnitsList(CMB_FrictionUnits, Units::kDiameter);
    CommonControls::SelectComboItemByText(CMB_FrictionUnits, frictionUnit);
    PIPEMod::FillFrictionModelCombo(CMB_FrictionType);
    if (HighlightOn) PaintHighlight();
    return;
  }
  OPT_FrictionDatabase[1].setEnabled(true);
  CMB_FrictionDatabase.setEnabled(true);
  // The material dictates the cross-section, so the list is reduced to that one entry and the user
  // cannot pick another while the material is selected.
  CMB_Geometry.clear();
  CMB_Geometry.setItemData(CMB_Geometry.addItem(PIPEMod::GetPipeGeometryName(material->Geometry)), material->Geometry);
  CMB_Geometry.setListIndex(0);
  CMB_Size.setEnabled(true);
  LBL_Size.setEnabled(true);
  // The type list stays disabled until a size is chosen; OnSizeClick enables and fills it. The
  // diameter units are emptied here too, and OnTypeClick fills them again.
  CMB_Type.setEnabled(false);
  LBL_Type.setEnabled(false);
  CMB_Size.clear();
  CMB_Type.clear();
  TXT_InnerDiameter.setText("");
  CMB_InnerDiameterUnits.clear();
  // An optimized pipe with a range set takes only the set's sizes, in the set's order.
  if (const Optimization::PipeSizeRangeSet* set = SelectedRangeSet()) {
    for (const Optimization::PipeSizeEntry& entry : set->Sizes) {
      // The set holds pairs of size and type, so one size may occur several times: entries "2
      // inch" with type A and "2 inch" with type B give one row. Sizes that this material does not
      // have are skipped, which can leave the list empty.
      const std::int16_t s = material->GetSizeIndex(entry.SizeName);
      if (s > 0 && CMB_Size.findItem(entry.SizeName) < 0) CMB_Size.setItemData(CMB_Size.addItem(entry.SizeName), s);
    }
  } else {
    for (std::int16_t s = 1; s <= material->NumSizes(); ++s)
      if (const CPipeSize* size = material->PipeSize(s)) CMB_Size.setItemData(CMB_Size.addItem(size->Name), s);
  }
  // Choosing the first size leads on to OnSizeClick, so the type list must already have had its
  // chance to fill when the test below counts its rows.
  if (CMB_Size.listCount() > 0) CMB_Size.setListIndex(0);
  if (HighlightOn) PaintHighlight();
  const CPipe& pipe = *FormPipeObj;
  // An empty size or type list is reported when the pipe being edited names a material, size and
  // type; a pipe without them gets no message. Going back to row 0 then returns the frame to its
  // unspecified state.
  if ((CMB_Size.listCount() == 0 || CMB_Type.listCount() == 0) && CommonStrings::IsTextSpecified(pipe.Material) &&
      CommonStrings::IsTextSpecified(pipe.Size) && CommonStrings::IsTextSpecified(pipe.MaterialType)) {
    COMMON::ShowMessageBox("Could not find pipe material in user database:\n    " + pipe.Material + ", " + pipe.Size + ", " +
                               pipe.MaterialType,
                           COMMON::kMsgInformation);
    CMB_Material.setListIndex(0);
  }
}

void PipeForm::OnSizeClick() {
  if (CMB_Size.listIndex() < 0) return;
  CMB_Type.setEnabled(true);
  LBL_Type.setEnabled(true);
  // Taken before the list is cleared, so that a change of size can keep the type the user had.
  const std::string previous = CMB_Type.text();
  CMB_Type.clear();
  // Steel types are carried over by family, because the full type name may differ from one size to
  // the next. Searching with rfind at position 0 is a test for a prefix: "xs 80" becomes "XS 80"
  // and gives the family XS.
  const bool steel = SameText(CommonStrings::TrimBlanks(CMB_Material.text()), "Steel");
  std::string family;
  if (steel) {
    const std::string upper = CommonStrings::ToUpper(previous);
    if (upper.rfind("STD", 0) == 0) family = "STD";
    else if (upper.rfind("XXS", 0) == 0) family = "XXS";
    else if (upper.rfind("XS", 0) == 0) family = "XS";
  }
  const CPipeMaterial* material = MaterialAt(CommonControls::GetComboSelectedItemData(CMB_Material));
  const CPipeSize* size = material ? material->PipeSize(static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_Size)))
                                   : nullptr;
  const Optimization::PipeSizeRangeSet* set = SelectedRangeSet();
  // With a range set, a type is offered when the set pairs it with this very size and the size
  // knows it; repeated entries give one row. Size names are compared exactly here.
  if (size && set) {
    for (const Optimization::PipeSizeEntry& entry : set->Sizes) {
      if (entry.SizeName != size->Name) continue;
      const std::int16_t t = size->GetTypeIndex(entry.TypeName);
      if (t > 0 && CMB_Type.findItem(entry.TypeName) < 0) CMB_Type.setItemData(CMB_Type.addItem(entry.TypeName), t);
    }
    // The set has no usable type for this size. The list stays empty after the message, and the
    // fallback to row 0 at the end is skipped, so no type is selected.
    if (CMB_Type.listCount() == 0) {
      COMMON::Beep();
      COMMON::ShowMessageBox("Could not find specified custom pipe material size and type in user data file.",
                             COMMON::kMsgInformation);
    }
  } else if (size) {
    for (std::int16_t t = 1; t <= size->NumTypes(); ++t)
      if (const CPipeType* type = size->PipeType(t)) CMB_Type.setItemData(CMB_Type.addItem(type->Name), t);
  }
  // The choices are tried in order: the steel family or else the previous name, then "STD" for
  // steel, then the first row. Once a family is known the full previous name is not tried, so a
  // steel pipe of family XXS in a size without such a type goes on to "STD".
  bool chosen = false;
  if (!family.empty()) chosen = CommonControls::SelectComboItemByText(CMB_Type, family, true, false, true);
  else if (!previous.empty()) chosen = CommonControls::SelectComboItemByText(CMB_Type, previous);
  if (!chosen && steel) chosen = CommonControls::SelectComboItemByText(CMB_Type, "STD", true, false, true);
  if (!chosen && CMB_Type.listCount() > 0) CMB_Type.setListIndex(0);
}

void PipeForm::OnTypeClick() {
  if (CMB_Type.listIndex() < 0) return;
  if (!Loading) {
    // The layers typed so far are kept while the page is shown again for the new type.
    XferSizeData(*FormPipeObj, false);
    if (heatTransferModel_) SaveHeatTransferPage();
    else SaveInsulationFrame();
  }
  const CPipeType* type = SelectedType();
  if (type) {
    const std::string unit = PreferredDiameterUnit(type->IDUnits);
    // Converts through feet: 2.067 inches is 0.17225 feet, which shows as about 52.5 when
    // millimeters are preferred. The number is written last, after the unit is selected, so
    // whatever the unit change does to the old text is overwritten.
    const auto show = [&](ui::TextBox& box, ui::ComboBox& units, float value, const std::string& from) {
      Units::FillUnitsList(units, Units::kDiameter);
      SelectOrAddUnit(units, unit);
      box.setText(NumberText(value * Units::LengthToFeetFactor(from) * Units::FeetToLengthFactor(unit)));
    };
    show(TXT_InnerDiameter, CMB_InnerDiameterUnits, type->ID, type->IDUnits);
    const std::int16_t geometry = type->MaterialGeometry;
    if (geometry == 1 || geometry == 4) {
      show(TXT_NonCylinder1, CMB_NonCylinder1Units, type->NonCylinder1, type->NonCylinder1Units);
      show(TXT_NonCylinder2, CMB_NonCylinder2Units, type->NonCylinder2, type->NonCylinder2Units);
      // The diameter is computed from both dimensions, so both boxes must be filled first. The
      // result replaces the library's inner diameter shown a few steps above.
      UpdateHydraulicDiameter();
    } else if (geometry == 2) {
      // The first dimension of this shape is an area, so it needs the area units and area factors
      // and cannot go through the length conversion in show. The wetted perimeter is a length and
      // can.
      Units::FillUnitsList(CMB_NonCylinder1Units, Units::kArea);
      const std::string& area = COMPDATA::InputPrefs.PreferredUnits[Units::kArea];
      const std::string areaUnit = CommonStrings::IsTextSpecified(area) ? area : type->NonCylinder1Units;
      SelectOrAddUnit(CMB_NonCylinder1Units, areaUnit);
      TXT_NonCylinder1.setText(NumberText(type->NonCylinder1 * Units::AreaToSqFeetFactor(type->NonCylinder1Units) *
                                    Units::SqFeetToAreaFactor(areaUnit)));
      show(TXT_NonCylinder2, CMB_NonCylinder2Units, type->NonCylinder2, type->NonCylinder2Units);
      UpdateHydraulicDiameter();
    } else if (geometry == 3) {
      show(TXT_NonCylinder1, CMB_NonCylinder1Units, type->NonCylinder1, type->NonCylinder1Units);
    }
  }
  if (!Loading) {
    // Redraws the friction frame without touching the dimensions just shown; mode 2 asks for the
    // default friction data set of the new type instead of the one stored in the pipe.
    ShowSizeData(*FormPipeObj, false, 2);
    if (heatTransferModel_) {
      // Filling the page changes controls whose handlers would otherwise take this for user input.
      // Lowering the flag afterwards is correct because this branch is entered only with Loading
      // false.
      Loading = true;
      ShowHeatTransferPage();
      Loading = false;
      // The pipe wall of the new type.
      if (CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel) == 2) {
        LoadLayerThickness(kRowWall);
        RefreshHeatGrid();
      }
    }
  }
  for (ui::TextBox* box : {&TXT_InnerDiameter, &TXT_NonCylinder1, &TXT_NonCylinder2})
    CommonControls::SetTextBoxReadOnly(false, *box);
}

void PipeForm::OnGeometryClick() {
  // A number typed for one shape has another meaning in the next, such as a duct width against a
  // flow area, so both boxes start empty. Code that restores a pipe must select the geometry
  // before it writes the dimensions.
  TXT_NonCylinder1.setText("");
  TXT_NonCylinder2.setText("");
  const std::int16_t geometry = GetGeometryCode();
  // Code 0 uses neither extra dimension, and a coil (3) uses the first alone; the other shapes use
  // both.
  const bool first = geometry != 0;
  const bool second = geometry != 0 && geometry != 3;
  for (ui::Control* c : {static_cast<ui::Control*>(&LBL_NonCylinder1), static_cast<ui::Control*>(&TXT_NonCylinder1),
                         static_cast<ui::Control*>(&CMB_NonCylinder1Units)})
    c->setEnabled(first);
  for (ui::Control* c : {static_cast<ui::Control*>(&LBL_NonCylinder2), static_cast<ui::Control*>(&TXT_NonCylinder2),
                         static_cast<ui::Control*>(&CMB_NonCylinder2Units)})
    c->setEnabled(second);
  // The rows are in order of geometry code, so a new code needs a row here and a wider range check
  // below. Captions for dimensions that a shape does not use still have to be present; their
  // labels are disabled.
  const struct {
    const char* first;
    const char* second;
    const char* diameter;
  } labels[] = {{"&Outer Pipe ID:", "Inn&er Pipe OD:", "Inner &Diameter:"},
                {"&Outer Pipe ID:", "Inn&er Pipe OD:", "Hydraulic &Diameter:"},
                {"Flo&w Area:", "W&etted Perimeter:", "Hydraulic &Diameter:"},
                {"Coil Diameter:", "Inn&er Pipe OD:", "Hydraulic &Diameter:"},
                {"Duct Width:", "Duct Height:", "Hydraulic &Diameter:"}};
  // A code outside 0 to 4 takes the labels of row 0 instead of reading past the table.
  const auto& l = labels[geometry >= 0 && geometry <= 4 ? geometry : 0];
  LBL_NonCylinder1.setCaption(l.first);
  LBL_NonCylinder2.setCaption(l.second);
  LBL_InnerDiameter.setCaption(l.diameter);
  // With a material selected, units and numbers come from OnTypeClick and must not be reset here.
  if (!IsMaterialSpecified()) {
    Units::FillUnitsList(CMB_NonCylinder1Units, geometry == 2 ? Units::kArea : Units::kDiameter);
    Units::FillUnitsList(CMB_NonCylinder2Units, Units::kDiameter);
    // For these two shapes the user enters the diameter; for the others UpdateHydraulicDiameter
    // derives it from the two dimensions.
    const bool typed = geometry == 0 || geometry == 3;
    CommonControls::SetTextBoxReadOnly(typed, TXT_InnerDiameter);
    if (geometry == 0) {
      const std::string unit = CMB_InnerDiameterUnits.text();
      Units::FillUnitsList(CMB_InnerDiameterUnits, Units::kDiameter);
      CommonControls::SelectComboItemByText(CMB_InnerDiameterUnits, unit);
    }
  }
  // The convective model's page depends on the cross-section: choosing another geometry rebuilds it.
  const std::string selected = std::to_string(CMB_Geometry.listIndex());
  // The tag holds the row seen last time, so choosing the same row again does not rebuild the
  // page. Stepping to row 0 and back makes the convective entry a fresh selection. While loading,
  // the tag is still updated but the page is left alone.
  if (selected != CMB_Geometry.tag && !Loading && heatTransferModel_ &&
      CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel) == 2 && CMB_HeatTransferModel.listCount() > 0) {
    const int convective = CMB_HeatTransferModel.listIndex();
    CMB_HeatTransferModel.setListIndex(0);
    CMB_HeatTransferModel.setListIndex(convective);
  }
  CMB_Geometry.tag = selected;
  if (HighlightOn) PaintHighlight();
}

// The diameter is handed back in feet, but the returned area is in the preferred area unit,
// "feet2" without a preference, or the typed unit for geometry 2. Callers that need the area's
// unit must allow for this. The fittings window may be null, and then its labels are skipped.
float PipeForm::GetDiameterAndArea(float& diameterFeet, AddLossPipeForm* fittings) const {
  const std::int16_t geometry = GetGeometryCode();
  std::string areaUnit = COMPDATA::InputPrefs.PreferredUnits[Units::kArea];
  if (!CommonStrings::IsTextSpecified(areaUnit)) areaUnit = "feet2";
  float shown = IsBlank(TXT_InnerDiameter) ? 0.0f : CommonNumbers::ParseSingleValue(TXT_InnerDiameter.text());
  diameterFeet = shown * Units::LengthToFeetFactor(CMB_InnerDiameterUnits.text());
  const auto feet = [](const ui::TextBox& box, const ui::ComboBox& units) {
    return CommonNumbers::ParseSingleValue(box.text()) * Units::LengthToFeetFactor(units.text());
  };
  double areaSqFeet = 0;
  float area = 0;
  switch (geometry) {
    case 1: {
      const double outer = feet(TXT_NonCylinder1, CMB_NonCylinder1Units);
      const double inner = feet(TXT_NonCylinder2, CMB_NonCylinder2Units);
      // Area between the two circles, with pi/4 as the factor: a 4 inch outer and 2 inch inner
      // diameter give 0.7854 * (16 - 4) = 9.42 square inches, or 0.0654 square feet.
      areaSqFeet = 0.785398175 * (outer * outer - inner * inner);
      break;
    }
    case 2:
      // The flow area as typed, in its own unit.
      area = CommonNumbers::ParseSingleValue(TXT_NonCylinder1.text());
      areaUnit = CMB_NonCylinder1Units.text();
      break;
    case 4:
      areaSqFeet = static_cast<double>(feet(TXT_NonCylinder1, CMB_NonCylinder1Units)) * feet(TXT_NonCylinder2, CMB_NonCylinder2Units);
      break;
    default:
      // Scaling is a percentage taken off the diameter, for shapes 0 and 3 here. A 4 inch pipe at
      // 10 percent counts as 3.6 inches or 0.3 feet, and its area falls from 0.0873 to 0.0707
      // square feet. The shown value is reduced too, so the fittings window displays the narrowed
      // diameter.
      if (CHK_Scaling.value() == 1 && !IsBlank(TXT_ScalingFactor)) {
        shown *= (100.0f - CommonNumbers::ParseSingleValue(TXT_ScalingFactor.text())) / 100.0f;
        diameterFeet = shown * Units::LengthToFeetFactor(CMB_InnerDiameterUnits.text());
      }
      areaSqFeet = 0.785398175 * static_cast<double>(diameterFeet) * diameterFeet;
      break;
  }
  // Geometry 2 is left out because its area is already in the unit returned with it; converting
  // would overwrite it with the unset square feet value of 0.
  if (geometry != 2) area = static_cast<float>(areaSqFeet * Units::SqFeetToAreaFactor(areaUnit));
  if (fittings) {
    const auto format = [](double value) { return COMPDATA::FormatNumberForOutput(value, value, value, -1); };
    fittings->LBL_PipeDiameter.setCaption(format(shown) + " " + CMB_InnerDiameterUnits.text());
    fittings->LBL_BaseArea.setCaption(format(area) + " " + areaUnit);
    fittings->LBL_Diameter_Feet.setCaption(format(diameterFeet) + " feet");
    fittings->PipeDiameter = diameterFeet;
  }
  return area;
}

void PipeForm::RefreshSummaryIfDiameterChanged() {
  // DiameterChanged is not tested here; callers decide when a refresh is due. The summary is
  // refilled when there are fittings to list and no load is running, and the flag is cleared in
  // either case.
  if (!Loading && !FormLossString.empty()) {
    ui::HourglassGuard hourglass(backend().services());
    FillSummaryList();
  }
  DiameterChanged = false;
}

void PipeForm::OnDimensionUnitsClick(ui::TextBox& box, ui::ComboBox& units, bool area) {
  // During a load SelectOrAddUnit sets the tag itself and the loading code writes the number, so
  // converting here would change it a second time.
  if (Loading) return;
  const std::string unit = units.text();
  // Numbers from the library keep their physical size: 10 inches becomes 0.8333 on a change to
  // feet. A number typed without a material is left as it is, so 10 inches becomes 10 feet. When
  // the old or new unit is unknown, a library number cannot be converted and is removed.
  if (!IsBlank(box) && IsMaterialSpecified()) {
    if (CommonStrings::IsTextSpecified(units.tag) && CommonStrings::IsTextSpecified(unit)) {
      const float factor = area ? Units::AreaToSqFeetFactor(units.tag) * Units::SqFeetToAreaFactor(unit)
                                : Units::LengthToFeetFactor(units.tag) * Units::FeetToLengthFactor(unit);
      box.setText(NumberText(CommonNumbers::ParseSingleValue(box.text()) * factor));
    } else {
      box.setText("");
    }
  }
  // Updated after the conversion, which still needs the old unit from the tag. The hydraulic
  // diameter follows last because it reads the new number and unit.
  units.tag = unit;
  UpdateHydraulicDiameter();
}

void PipeForm::UpdateHydraulicDiameter() {
  const std::int16_t geometry = GetGeometryCode();
  if (geometry == 0 || geometry == 3) return;
  // Emptied before the checks, so that leaving early on a missing or rejected dimension shows no
  // diameter instead of one that belongs to older input.
  TXT_InnerDiameter.setText("");
  if (IsBlank(TXT_NonCylinder1) || IsBlank(TXT_NonCylinder2)) return;
  const char* names[5][2] = {{"", ""}, {"Outer Pipe ID", "Inner Pipe OD"}, {"Flow Area", "Wetted Perimeter"}, {"", ""},
                             {"Duct Width", "Duct Height"}};
  bool error = false;
  // Zero is an excluded lower limit, so both dimensions must be greater than 0 before the formulas
  // below divide by them.
  CommonControls::ValidateNumericEntry(TXT_NonCylinder1, names[geometry][0], 0, CommonControls::kLimitExcluded, 0,
                                       CommonControls::kNoMaximum, error, false);
  if (error) return;
  CommonControls::ValidateNumericEntry(TXT_NonCylinder2, names[geometry][1], 0, CommonControls::kLimitExcluded, 0,
                                       CommonControls::kNoMaximum, error, false);
  if (error) return;
  double feet = 0;
  const float second = DiameterFeet(TXT_NonCylinder2, CMB_NonCylinder2Units);
  if (geometry == 1) {
    const float first = DiameterFeet(TXT_NonCylinder1, CMB_NonCylinder1Units);
    // Compared in feet, so different units in the two boxes do not matter. Equal diameters are
    // refused as well, since they leave no flow gap.
    if (second >= first) {
      COMMON::ShowMessageBox("Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.",
                             COMMON::kMsgExclamation);
      return;
    }
    // The hydraulic diameter is four times the area over the wetted perimeter, which for this ring
    // reduces to the difference of the diameters. The duct formula below is the same rule: 12 by 6
    // inches gives 2 * 1 * 0.5 / 1.5 = 0.667 feet, or 8 inches.
    feet = first - second;
  } else if (geometry == 2) {
    const double area = CommonNumbers::ParseSingleValue(TXT_NonCylinder1.text()) * Units::AreaToSqFeetFactor(CMB_NonCylinder1Units.text());
    if (second > 0) feet = 4.0 * area / second;
  } else if (geometry == 4) {
    const double w = DiameterFeet(TXT_NonCylinder1, CMB_NonCylinder1Units);
    if (w + second > 0) feet = 2.0 * w * second / (w + second);
  }
  // The result needs a selected unit to be converted into. When there is none, the unit of the
  // second dimension is used, which is a length for each shape that gets here, while the first may
  // be an area.
  if (CMB_InnerDiameterUnits.listIndex() < 0) {
    Units::FillUnitsList(CMB_InnerDiameterUnits, Units::kDiameter);
    SelectOrAddUnit(CMB_InnerDiameterUnits, CMB_NonCylinder2Units.text());
  }
  const double value = feet * Units::FeetToLengthFactor(CMB_InnerDiameterUnits.text());
  // Five decimals would cut small results short: 0.0001234 would show as 0.00012, so values below
  // 0.001 are written as 1.234E-04.
  TXT_InnerDiameter.setText(value < 0.001 ? CommonNumbers::FormatPattern(value, "0.000E+00")
                                          : CommonNumbers::FormatPattern(value, "0.#####"));
}

void PipeForm::OnDiameterLostFocus() {
  if (IsBlank(TXT_InnerDiameter)) return;
  bool error = false;
  CommonControls::ValidateNumericEntry(TXT_InnerDiameter, "Diameter", 0, CommonControls::kLimitExcluded, 0,
                                       CommonControls::kNoMaximum, error, false);
  // The coil check runs when both numbers are present, and compares them in feet: a 2 foot tube in
  // a 20 inch coil is 2 against 1.667 and is refused. Equal diameters are refused too.
  if (!error && GetGeometryCode() == 3 && !IsBlank(TXT_NonCylinder1) &&
      DiameterFeet(TXT_InnerDiameter, CMB_InnerDiameterUnits) >= DiameterFeet(TXT_NonCylinder1, CMB_NonCylinder1Units)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("A tube diameter greater than a coil diameter is not physically meaningful. Please select a tube "
                           "diameter that is smaller than the coil diameter.",
                           COMMON::kMsgExclamation);
    error = true;
  }
  if (error) {
    TXT_InnerDiameter.setText("");
    // Focus is requested only when the box can take it, as its tab or frame may be hidden or
    // disabled.
    if (TXT_InnerDiameter.effectivelyVisible() && TXT_InnerDiameter.effectivelyEnabled()) TXT_InnerDiameter.setFocus();
    DataCheckOK = false;
    return;
  }
  if (DiameterChanged) RefreshSummaryIfDiameterChanged();
}

void PipeForm::OnDiameterUnitsClick() {
  const std::string unit = CMB_InnerDiameterUnits.text();
  // A list being emptied or refilled has no unit for a moment. Leaving here keeps the last real
  // unit in the tag for the next conversion.
  if (!CommonStrings::IsTextSpecified(unit)) return;
  const std::int16_t geometry = GetGeometryCode();
  if (!Loading) {
    if (geometry == 3 && !IsBlank(TXT_InnerDiameter) && !IsBlank(TXT_NonCylinder1) &&
        DiameterFeet(TXT_InnerDiameter, CMB_InnerDiameterUnits) >= DiameterFeet(TXT_NonCylinder1, CMB_NonCylinder1Units)) {
      COMMON::Beep();
      COMMON::ShowMessageBox("A tube diameter greater than a coil diameter is not physically meaningful. Please select a "
                             "tube diameter that is smaller than the coil diameter.",
                             COMMON::kMsgExclamation);
      TXT_InnerDiameter.setText("");
      if (TXT_InnerDiameter.effectivelyVisible() && TXT_InnerDiameter.effectivelyEnabled()) TXT_InnerDiameter.setFocus();
    } else {
      DiameterChanged = true;
      RefreshSummaryIfDiameterChanged();
    }
  }
  // A diameter that comes from the library or from the dimensions must keep its length, so 6
  // inches turns into 0.5 feet. One typed for a round pipe or a coil without a material keeps its
  // number, and 6 inches becomes 6 feet.
  const bool computed = IsMaterialSpecified() || geometry == 1 || geometry == 2 || geometry == 4;
  if (!IsBlank(TXT_InnerDiameter) && computed && !Loading) {
    if (CommonStrings::IsTextSpecified(CMB_InnerDiameterUnits.tag)) {
      const float value = CommonNumbers::ParseSingleValue(TXT_InnerDiameter.text()) *
                          Units::LengthToFeetFactor(CMB_InnerDiameterUnits.tag) * Units::FeetToLengthFactor(unit);
      TXT_InnerDiameter.setText(NumberText(value));
    } else {
      TXT_InnerDiameter.setText("");
    }
  }
  CMB_InnerDiameterUnits.tag = unit;
}

// ---- friction ----

void PipeForm::OnFrictionTypeClick() {
  const std::int32_t model = CommonControls::GetComboSelectedItemData(CMB_FrictionType);
  CMB_FrictionUnits.clear();
  // These models take a number; of them, 0 carries a length unit and 10 a resistance unit. For the
  // rest the unit list stays empty, which XferSizeData stores as "None".
  const bool value = model == 0 || model == 1 || model == 3 || model == 4 || model == 10;
  TXT_Friction.setVisible(value);
  CMB_FrictionUnits.setVisible(model == 0 || model == 10);
  if (value) {
    // A bare "0" left over from another model is removed, so the user has to enter a value for the
    // new one.
    if (SameText(CommonStrings::TrimBlanks(TXT_Friction.text()), "0")) TXT_Friction.setText("");
  } else {
    TXT_Friction.setText("");
  }
  if (model == 0) Units::FillUnitsList(CMB_FrictionUnits, Units::kDiameter);
  if (model == 10) Units::FillUnitsList(CMB_FrictionUnits, Units::kResistance);
  if (HighlightOn) PaintHighlight();
  // Focus moves to the value after a user's choice, but not during a load, when it would pull the
  // cursor away from where the user is.
  if (!Loading && model != 2 && TXT_Friction.effectivelyEnabled() && TXT_Friction.effectivelyVisible()) TXT_Friction.setFocus();
}

// Index 0 is the friction model the user fills in, the other option a data set from the library.
// The value box is enabled again here because OnFrictionDatabaseClick disables it.
void PipeForm::OnFrictionDatabaseOption(int index) {
  if (index == 0) {
    CommonControls::SetTextBoxEnabled(TXT_Friction, true);
    // Refilling the model list can empty the unit list through OnFrictionTypeClick, so the unit is
    // saved by name first and selected again afterwards.
    const std::string units = CMB_FrictionUnits.text();
    PIPEMod::FillFrictionModelCombo(CMB_FrictionType);
    if (CommonStrings::IsTextSpecified(units)) CommonControls::SelectComboItemByText(CMB_FrictionUnits, units);
    CMB_FrictionDatabase.setEnabled(false);
  } else {
    CMB_FrictionDatabase.setEnabled(true);
    FillFrictionDataSets();
  }
}

void PipeForm::FillFrictionDataSets() {
  CMB_FrictionDatabase.clear();
  const CPipeType* type = SelectedType();
  // Without a library type there are no data sets, and the list is left empty.
  if (!type) return;
  for (std::int16_t i = 1; i <= type->NumFrictionDataSets(); ++i)
    CMB_FrictionDatabase.setItemData(CMB_FrictionDatabase.addItem(type->FrictionDescription(i)), i);
  // Prefers the type's default data set and otherwise takes the first one. The item data holds the
  // data set number, which starts at 1, while rows start at 0.
  if (!CommonControls::SelectComboItemByText(CMB_FrictionDatabase, type->FrictionDataSetDefault()) &&
      CMB_FrictionDatabase.listCount() > 0)
    CMB_FrictionDatabase.setListIndex(0);
}

void PipeForm::OnFrictionDatabaseClick() {
  const CPipeType* type = SelectedType();
  if (CMB_FrictionDatabase.listIndex() < 0 || !type) return;
  const std::int16_t set = static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_FrictionDatabase));
  TXT_Friction.setText("");
  const std::int16_t model = type->FrictionModel(set);
  // The data set fixes the model, so the list is cut to that one entry. Selecting it lets
  // OnFrictionTypeClick show the right boxes and fill the unit list, which must happen before the
  // value and unit are written below.
  CMB_FrictionType.clear();
  CMB_FrictionType.setItemData(CMB_FrictionType.addItem(PIPEMod::GetFrictionModelName(model)), model);
  CMB_FrictionType.setListIndex(0);
  // The data set's value is shown, not typed.
  CommonControls::SetTextBoxEnabled(TXT_Friction, false);
  const float value = type->FrictionValue(set);
  const std::string from = type->FrictionValueUnits(set);
  // These two models have units and are shown in the preferred one: 0.0018 inches becomes 0.04572
  // millimeters. The others have plain numbers, and a value of 0 or less leaves the box blank.
  if (model == 10 || model == 0) {
    const int family = model == 10 ? Units::kResistance : Units::kDiameter;
    const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
    const std::string unit = CommonStrings::IsTextSpecified(preferred) ? preferred : from;
    const float factor = model == 10 ? Units::ResistanceToBaseFactor(from) * Units::BaseToResistanceFactor(unit)
                                     : Units::LengthToFeetFactor(from) * Units::FeetToLengthFactor(unit);
    TXT_Friction.setText(NumberText(value * factor));
    SelectOrAddUnit(CMB_FrictionUnits, unit);
  } else if (value > 0) {
    TXT_Friction.setText(NumberText(value));
  }
  if (!Loading && CMB_FrictionDatabase.effectivelyEnabled() && CMB_FrictionDatabase.effectivelyVisible())
    CMB_FrictionDatabase.setFocus();
}

void PipeForm::OnFrictionUnitsClick() {
  const std::string unit = CMB_FrictionUnits.text();
  const std::string old = CMB_FrictionUnits.tag;
  const std::int32_t model = CommonControls::GetComboSelectedItemData(CMB_FrictionType);
  // Converts when the number comes from a data set. A roughness typed by the user keeps its number
  // and takes on the new unit.
  if (!Loading && OPT_FrictionDatabase[1].value() && IsMaterialSpecified() && !IsBlank(TXT_Friction) &&
      CommonStrings::IsTextSpecified(unit) && CommonStrings::IsTextSpecified(old)) {
    const float value = CommonNumbers::ParseSingleValue(TXT_Friction.text());
    const float factor = model == 10 ? Units::ResistanceToBaseFactor(old) * Units::BaseToResistanceFactor(unit)
                                     : Units::LengthToFeetFactor(old) * Units::FeetToLengthFactor(unit);
    TXT_Friction.setText(NumberText(value * factor));
  }
  // Clearing the list gives a blank unit; the old tag is then kept, so the next real unit can
  // still be converted from it.
  if (CommonStrings::IsTextSpecified(unit) || !CommonStrings::IsTextSpecified(old)) CMB_FrictionUnits.tag = unit;
}

bool PipeForm::CheckFrictionBox() {
  // A blank or hidden box passes; whether a value is required is not decided here.
  if (IsBlank(TXT_Friction) || !TXT_Friction.visible()) return true;
  bool overflow = false;
  // Reads the number at the start of the text. The box is then rewritten with that number, so
  // anything typed after it disappears.
  const double read = CommonNumbers::ReadLeadingNumber(CommonStrings::TrimBlanks(TXT_Friction.text()), &overflow);
  const std::int32_t model = CommonControls::GetComboSelectedItemData(CMB_FrictionType);
  std::string message;
  // The limit lies just below the largest value a float can hold, and the number is cast to float
  // further on.
  if (overflow || std::fabs(read) > 3.402823e38) {
    message = "Only real numbers are allowed for pipe roughness values. Please enter a new roughness.";
  } else {
    TXT_Friction.setText(NumberText(static_cast<float>(read)));
    // Models 3 and 4 need a value above zero; for the others zero is accepted and a negative
    // number is refused.
    if (model == 4 && read <= 0)
      message = "Negative or zero friction factor values are not accepted. Please enter a new friction factor that has a "
                "positive value.";
    else if (model == 3 && read <= 0)
      message = "Negative or zero Hazen-Williams factors factor values are not accepted. Please enter a new Hazen-Williams "
                "factor that has a positive value.";
    else if (model != 3 && model != 4 && read < 0)
      message = "Negative roughness values are not physically meaningful. Please select a new roughness value.";
  }
  if (message.empty()) return true;
  COMMON::Beep();
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  // A negative entry is offered back without its sign, so -0.002 becomes 0.002. A refused zero or
  // an overflow empties the box. The check still fails, so the user has to confirm the new value.
  TXT_Friction.setText(!overflow && read < 0 ? NumberText(static_cast<float>(-read)) : "");
  if (TXT_Friction.effectivelyEnabled() && TXT_Friction.effectivelyVisible()) TXT_Friction.setFocus();
  TXT_Friction.selectAll();
  DataCheckOK = false;
  return false;
}

// ---- showing and writing the frame ----

void PipeForm::ShowSizeData(const CPipe& pipe, bool full, int frictionMode) {
  // The previous state is put back at the end, so a call made during a larger load does not end
  // that load. With full false the dimensions are left alone. A frictionMode of 0 shows the stored
  // friction, other modes look for a data set, and 2 ignores the stored one.
  const bool wasLoading = Loading;
  Loading = true;
  TXT_Friction.setText("");
  if (full) {
    TXT_InnerDiameter.setText("");
    TXT_NonCylinder1.setText("");
    TXT_NonCylinder2.setText("");
    std::string missing;
    if (!CommonStrings::IsTextSpecified(pipe.Material)) {
      CMB_Material.setListIndex(-1);
      CMB_Material.setListIndex(0);
      // Looked up after the material is set, because selecting the material refills the geometry
      // list and rows found earlier might no longer match.
      const int at = CommonControls::FindComboIndexByItemData(CMB_Geometry, pipe.Geometry());
      CMB_Geometry.setListIndex(-1);
      CMB_Geometry.setListIndex(at < 0 ? 0 : at);
    } else {
      CMB_Material.setListIndex(-1);
      // The order matters, since each selection fills the list searched next. A level is tried
      // only when the one above was found, so the message names the first part that is missing.
      // The selection is dropped before each search so that finding the same row still counts as a
      // change.
      if (!CommonControls::SelectComboItemByText(CMB_Material, pipe.Material)) {
        missing = "Pipe material '" + pipe.Material + "' not found in pipe material database.";
      } else if (CMB_Size.setListIndex(-1), !CommonControls::SelectComboItemByText(CMB_Size, pipe.Size)) {
        missing = "Pipe size '" + pipe.Size + "' for material '" + pipe.Material + "' not found in pipe material database.";
      } else if (CMB_Type.setListIndex(-1),
                 !CommonControls::SelectComboItemByText(CMB_Type, pipe.MaterialType, false, true, true)) {
        missing = "Pipe type/schedule '" + pipe.MaterialType + "' for material size '" + pipe.Material + " " + pipe.Size +
                  "' not found in pipe material database.";
      }
      if (!missing.empty()) {
        // The pipe falls back to no material but keeps its stored cross-section, and since no type
        // is then in force, the block below restores its stored dimensions.
        CMB_Material.setListIndex(0);
        const int at = CommonControls::FindComboIndexByItemData(CMB_Geometry, pipe.Geometry());
        CMB_Geometry.setListIndex(-1);
        CMB_Geometry.setListIndex(at < 0 ? 0 : at);
        COMMON::ShowMessageBox(missing + " Pipe material set to 'Unspecified'.\n\n"
                                         "The cause is that the original pipe material database is no longer connected."
                                         " To reestablish the pipe material connection to the database, cancel the Pipe "
                                         "Specifications window and connnect to the original database in Database Manager.",
                               COMMON::kMsgInformation);
      }
    }
    const std::int16_t geometry = pipe.Geometry();
    // Without a library type the stored numbers are shown unchanged in their stored units. The
    // unit is selected first and the number written after it.
    if (CMB_Type.listIndex() < 0 || !IsMaterialSpecified()) {
      if (geometry == 0 || geometry == 3) {
        if (CommonStrings::IsTextSpecified(pipe.IDUnits())) {
          SelectOrAddUnit(CMB_InnerDiameterUnits, pipe.IDUnits());
          TXT_InnerDiameter.setText(NumberText(pipe.ID()));
        }
        if (geometry == 3 && CommonStrings::IsTextSpecified(pipe.NonCylinderDimension1Units())) {
          SelectOrAddUnit(CMB_NonCylinder1Units, pipe.NonCylinderDimension1Units());
          TXT_NonCylinder1.setText(NumberText(pipe.NonCylinderDimension1()));
        }
      } else {
        if (CommonStrings::IsTextSpecified(pipe.NonCylinderDimension1Units())) {
          SelectOrAddUnit(CMB_NonCylinder1Units, pipe.NonCylinderDimension1Units());
          TXT_NonCylinder1.setText(NumberText(pipe.NonCylinderDimension1()));
        }
        if (CommonStrings::IsTextSpecified(pipe.NonCylinderDimension2Units())) {
          SelectOrAddUnit(CMB_NonCylinder2Units, pipe.NonCylinderDimension2Units());
          TXT_NonCylinder2.setText(NumberText(pipe.NonCylinderDimension2()));
        }
        // The stored unit is selected before the calculation because the result is written in
        // whatever unit the list shows. The diameter itself is computed again and not taken from
        // the pipe.
        if (CommonStrings::IsTextSpecified(pipe.IDUnits())) SelectOrAddUnit(CMB_InnerDiameterUnits, pipe.IDUnits());
        UpdateHydraulicDiameter();
      }
    } else {
      // The type has shown its dimensions in the preferred units: the units the pipe was saved
      // with come back, the numbers converted into them.
      const auto reselect = [](ui::TextBox& box, ui::ComboBox& units, const std::string& stored, bool area) {
        if (!CommonStrings::IsTextSpecified(stored) || SameText(stored, units.text())) return;
        // The old unit and number are read before the switch, since both are needed for the
        // conversion: 52.5 millimeters with a stored unit of inches becomes 2.067. A blank box
        // just gets the stored unit.
        const std::string shown = units.text();
        const bool convert = !IsBlank(box) && CommonStrings::IsTextSpecified(shown);
        const float value = CommonNumbers::ParseSingleValue(box.text());
        SelectOrAddUnit(units, stored);
        if (!convert) return;
        const float factor = area ? Units::AreaToSqFeetFactor(shown) * Units::SqFeetToAreaFactor(stored)
                                  : Units::LengthToFeetFactor(shown) * Units::FeetToLengthFactor(stored);
        box.setText(NumberText(value * factor));
      };
      if (geometry != 0) {
        // The flag marks the first dimension of geometry 2 as an area; a coil has no second
        // dimension to restore.
        reselect(TXT_NonCylinder1, CMB_NonCylinder1Units, pipe.NonCylinderDimension1Units(), geometry == 2);
        if (geometry != 3) reselect(TXT_NonCylinder2, CMB_NonCylinder2Units, pipe.NonCylinderDimension2Units(), false);
      }
      reselect(TXT_InnerDiameter, CMB_InnerDiameterUnits, pipe.IDUnits(), false);
    }
    CMB_InnerDiameterUnits.tag = CMB_InnerDiameterUnits.text();
  }

  // The friction frame.
  OPT_FrictionDatabase[0].setValue(false);
  OPT_FrictionDatabase[1].setValue(false);
  OPT_FrictionDatabase[1].setEnabled(true);
  bool dataSetShown = false;
  const CPipeType* type = IsMaterialSpecified() ? SelectedType() : nullptr;
  if (frictionMode != 0 || CommonStrings::IsTextSpecified(pipe.RoughnessDB())) {
    if (type && type->NumFrictionDataSets() > 0) {
      // Turned on before pick runs, since OnFrictionDatabaseOption fills the list that pick
      // searches.
      OPT_FrictionDatabase[1].setValue(true);
      const auto pick = [this](const std::string& name) {
        const int at = CommonControls::FindComboItem(CMB_FrictionDatabase, name);
        if (at >= 0) CMB_FrictionDatabase.setListIndex(at);
        return at >= 0;
      };
      // Without the stored data set the type's default is taken; when that is gone too the
      // friction stays "Unspecified", so no other data set's friction is given unasked.
      bool found = frictionMode != 2 && pick(pipe.RoughnessDB());
      if (!found) found = pick(type->FrictionDataSetDefault());
      if (found) {
        OnFrictionDatabaseClick();
        if (frictionMode == 0 && CommonStrings::IsTextSpecified(pipe.RoughnessUnits())) {
          // OnFrictionUnitsClick converts from the tag, and not while Loading is set. So the tag
          // is brought up to date and the flag lowered for this one selection, which changes the
          // data set's value into the unit stored with the pipe.
          CMB_FrictionUnits.tag = CMB_FrictionUnits.text();
          Loading = false;
          CommonControls::SelectComboItemByText(CMB_FrictionUnits, pipe.RoughnessUnits());
          Loading = true;
        }
        dataSetShown = true;
      }
    }
  }
  if (!dataSetShown) {
    OPT_FrictionDatabase[0].setValue(true);
    if (!type || type->NumFrictionDataSets() == 0) OPT_FrictionDatabase[1].setEnabled(false);
    const int at = CommonControls::FindComboIndexByItemData(CMB_FrictionType, pipe.RoughnessType());
    CMB_FrictionType.setListIndex(-1);
    if (at >= 0) CMB_FrictionType.setListIndex(at);
    const std::int16_t model = pipe.RoughnessType();
    if ((model == 0 || model == 10) && CommonStrings::IsTextSpecified(pipe.RoughnessUnits())) {
      // The number is shown only when its unit is found, so a stored roughness does not appear
      // beside a different unit.
      if (CommonControls::SelectComboItemByText(CMB_FrictionUnits, pipe.RoughnessUnits()))
        TXT_Friction.setText(NumberText(pipe.Roughness()));
    } else if (model == 1 && pipe.Roughness() >= 0) {
      TXT_Friction.setText(NumberText(pipe.Roughness()));
    } else if ((model == 3 || model == 4) && pipe.Roughness() > 0) {
      TXT_Friction.setText(NumberText(pipe.Roughness()));
    }
    CMB_FrictionUnits.tag = CMB_FrictionUnits.text();
  }
  Loading = wasLoading;
}

// Writes the frame into the pipe; with diameter false, friction alone, as OnTypeClick needs before
// it redraws. Blank boxes are stored as 0 and blank texts as "None".
void PipeForm::XferSizeData(CPipe& pipe, bool diameter) {
  const auto trimmedOrNone = [](const std::string& text) {
    const std::string t = CommonStrings::TrimBlanks(text);
    return t.empty() ? std::string("None") : t;
  };
  const auto dimension = [&](const ui::TextBox& box) { return IsBlank(box) ? 0.0f : CommonNumbers::ParseSingleValue(box.text()); };
  const auto dimensionUnits = [&](const ui::TextBox& box, const ui::ComboBox& units) {
    return IsBlank(box) ? std::string("None") : trimmedOrNone(units.text());
  };
  if (diameter) {
    pipe.SetID(dimension(TXT_InnerDiameter));
    pipe.SetIDUnits(trimmedOrNone(CMB_InnerDiameterUnits.text()));
    const std::int16_t geometry = GetGeometryCode();
    pipe.SetGeometry(geometry);
    pipe.Material = IsMaterialSpecified() ? CommonStrings::TrimBlanks(CMB_Material.text()) : "None";
    pipe.Size = IsMaterialSpecified() ? trimmedOrNone(CMB_Size.text()) : "None";
    pipe.MaterialType = IsMaterialSpecified() ? trimmedOrNone(CMB_Type.text()) : "None";
    if (geometry == 0) {
      // A round pipe stores -1 for both extra dimensions. A coil uses the first and stores 0 with
      // the unit "None" for the second.
      pipe.SetNonCylinderDimension1(-1);
      pipe.SetNonCylinderDimension1Units("None");
      pipe.SetNonCylinderDimension2(-1);
      pipe.SetNonCylinderDimension2Units("None");
    } else {
      pipe.SetNonCylinderDimension1(dimension(TXT_NonCylinder1));
      pipe.SetNonCylinderDimension1Units(dimensionUnits(TXT_NonCylinder1, CMB_NonCylinder1Units));
      pipe.SetNonCylinderDimension2(geometry == 3 ? 0.0f : dimension(TXT_NonCylinder2));
      pipe.SetNonCylinderDimension2Units(geometry == 3 ? "None" : dimensionUnits(TXT_NonCylinder2, CMB_NonCylinder2Units));
    }
  }
  const std::int16_t model = static_cast<std::int16_t>(CommonControls::GetComboSelectedItemData(CMB_FrictionType));
  pipe.SetRoughnessType(model);
  pipe.SetRoughness(dimension(TXT_Friction));
  std::string units = trimmedOrNone(CMB_FrictionUnits.text());
  // A unit is kept only for the two models that have one, and only with a number present.
  if ((model != 0 && model != 10) || IsBlank(TXT_Friction)) units = "None";
  pipe.SetRoughnessUnits(units);
  // The data set name is stored only while the data set option is on and a material is selected;
  // otherwise "None" replaces a name left from before.
  pipe.SetRoughnessDB(OPT_FrictionDatabase[1].value() && IsMaterialSpecified() ? trimmedOrNone(CMB_FrictionDatabase.text())
                                                                                : "None");
}

void PipeForm::SetNewPipeDefaults() {
  const bool wasLoading = Loading;
  const InputPrefsData& prefs = COMPDATA::InputPrefs;
  bool done = false;
  if (prefs.UseLastPipe != 0 && CommonStrings::IsTextSpecified(prefs.LastMaterial)) {
    // The flag keeps OnTypeClick from saving and redrawing for the types that are selected in
    // passing while material and size are set. It is lowered for the final type, so that one
    // choice updates the whole window.
    Loading = true;
    if (CommonControls::SelectComboItemByText(CMB_Material, prefs.LastMaterial) &&
        CommonControls::SelectComboItemByText(CMB_Size, prefs.LastSize)) {
      Loading = false;
      CMB_Type.setListIndex(-1);
      // If the last type no longer exists, done stays false and the default material below is used
      // instead.
      done = CommonControls::SelectComboItemByText(CMB_Type, prefs.LastType, false, false, true);
    }
  }
  if (!done) {
    Loading = false;
    if (!CommonStrings::IsTextSpecified(prefs.DefaultMaterial)) {
      // For steel the size "1 inch" is then chosen; other materials keep the first size, which
      // OnMaterialClick has selected.
      CMB_Material.setListIndex(0);
    } else if (CommonControls::SelectComboItemByText(CMB_Material, prefs.DefaultMaterial) &&
               SameText(prefs.DefaultMaterial, "Steel")) {
      CommonControls::SelectComboItemByText(CMB_Size, "1 inch");
    }
  }
  Loading = wasLoading;
}
