/*
 * Runs a modal dialog that collects pipe data (names, cross-section, wall, friction, insulation)
 * and turns the entries into one comma-separated record. The constructor wires the handlers and
 * the Load handler fills the lists. A caller then sets Geometry and the fields and calls
 * ShowMSTEdit, which enables only what the edit mode allows. While the user types, the choice
 * handlers relabel fields and recompute the hydraulic diameter. OK validates and hides the form,
 * Cancelled carries the outcome, and BuildMSTDataString reads the controls. The enabled state of
 * the labels is shared state: OnOK uses it to decide which fields must be checked.
 */
#include "model/database/windows/MatNameForm.h"

#include <initializer_list>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/database/CInsulation.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Layout.h"

namespace {

constexpr ui::Twips kMatNameBoxWidth = 2400;
constexpr ui::Twips kMatNameUnitWidth = 1500;

// A refused entry: beep, the message, and the focus to the box when it can take it.
void MatNameRefuse(const std::string& message, ui::TextBox& box) {
  COMMON::Beep();
  COMMON::ShowMessage(message, COMMON::kMsgInformation);
  // A disabled or hidden box is skipped, so a refusal can concern a field the user cannot type in,
  // such as a computed diameter.
  if (box.effectivelyVisible() && box.effectivelyEnabled()) box.setFocus();
}

}  // namespace

MatNameForm::MatNameForm(ui::Backend& backend) : Form(backend, "MatNameForm", "Add Pipe Material Data") {
  keyPreview = true;
  Arrange();
  // The insulation rows start hidden; only edit mode 5 shows them, in place of the friction rows.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_InsulationDatabase, &CMB_InsulationDatabase,
                                                            &LBL_InsulationThickness, &TXT_InsulationThickness,
                                                            &CMB_InsulationThicknessUnits, &LBL_InsulationDescription,
                                                            &TXT_InsulationDescription}) {
    c->setVisible(false);
  }
  CMB_Geometry.Click = [this] { OnGeometryChosen(); };
  CMB_InnerDiameterUnits.Click = [this] { OnDiameterUnitsChosen(); };
  CMB_RoughnessType.Click = [this] { OnFrictionModelChosen(); };
  // Either dimension or either of their units can change the result, so all four events lead to
  // the same calculation. It returns at once for geometries 0 and 3, where the diameter is typed
  // and must not be overwritten.
  TXT_NonCylinder1.LostFocus = [this] { ComputeHydraulicDiameter(); };
  TXT_NonCylinder2.LostFocus = [this] { ComputeHydraulicDiameter(); };
  CMB_NonCylinder1Units.Click = [this] { ComputeHydraulicDiameter(); };
  CMB_NonCylinder2Units.Click = [this] { ComputeHydraulicDiameter(); };
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    Units::FillDiameterUnitsList(CMB_InnerDiameterUnits);
    PIPEMod::FillPipeGeometryCombo(CMB_Geometry);
    CMB_InsulationDatabase.clear();
    // Slot 0 is passed over and empty slots are skipped, so list position and database index can
    // differ. The item data keeps the index: with slots 1 and 3 filled and 2 empty, the entry for
    // slot 3 still carries 3.
    for (std::size_t i = 1; i < COMPDATA::InsulationNames.size(); ++i) {
      if (!COMPDATA::InsulationNames[i]) continue;
      CMB_InsulationDatabase.setItemData(CMB_InsulationDatabase.addItem(COMPDATA::InsulationNames[i]->Name),
                                         static_cast<std::int32_t>(i));
    }
    if (CMB_InsulationDatabase.listCount() > 0) CMB_InsulationDatabase.setListIndex(0);
    Units::FillDiameterUnitsList(CMB_RoughnessUnits);
    Units::FillDiameterUnitsList(CMB_WallThicknessUnits);
    Units::FillDiameterUnitsList(CMB_InsulationThicknessUnits);
    PIPEMod::FillFrictionModelCombo(CMB_RoughnessType);
  };
  // Puts the cursor in the first field the edit mode leaves open. The other modes keep the focus
  // where it is, and the visibility test matters for mode 4, because some friction models hide the
  // roughness box.
  Activate = [this] {
    ui::TextBox* first = nullptr;
    switch (editMode_) {
      case 7: first = &TXT_Material; break;
      case 8: first = &TXT_Size; break;
      case 2:
      case 9: first = &TXT_Type; break;
      case 4: first = &TXT_Roughness; break;
      default: break;
    }
    if (first != nullptr && first->effectivelyVisible() && first->effectivelyEnabled()) first->setFocus();
  };
  BTN_OK.Click = [this] { OnOK(); };
  // Hides the form rather than unloading it, so the caller can still read Cancelled after the
  // modal call returns.
  BTN_Cancel.Click = [this] {
    for (ui::TextBox* box : {&TXT_Material, &TXT_Size, &TXT_Type, &TXT_InnerDiameter, &TXT_Roughness}) box->setText("");
    Cancelled = true;
    hide();
  };
  // Closing the window by any means other than code is turned into Cancel: the unload is refused
  // and the Cancel handler runs, so the caller sees the same state in both cases. An unload from
  // code passes through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    BTN_Cancel.Click();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    // The comparison is exact, so Ctrl+Shift+K does not match. Setting the key to 0 marks the
    // keystroke as used.
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
}

void MatNameForm::Arrange() {
  auto box = [](ui::TextBox& b) { return ui::Layout(b).minWidth(kMatNameBoxWidth); };
  auto units = [](ui::ComboBox& c) { return ui::Layout(c).minWidth(kMatNameUnitWidth); };
  // Rows without a unit list span both right-hand columns, so their boxes end level with the unit
  // lists of the other rows.
  setLayout(ui::lay::Column({
      ui::lay::Grid({
          {LBL_Material, box(TXT_Material).span(2)},
          {LBL_Size, box(TXT_Size).span(2)},
          {LBL_Type, box(TXT_Type).span(2)},
          {LBL_Geometry, ui::Layout(CMB_Geometry).minWidth(kMatNameBoxWidth).span(2)},
          {LBL_InnerDiameter, box(TXT_InnerDiameter), units(CMB_InnerDiameterUnits)},
          {LBL_NonCylinder1, box(TXT_NonCylinder1), units(CMB_NonCylinder1Units)},
          {LBL_NonCylinder2, box(TXT_NonCylinder2), units(CMB_NonCylinder2Units)},
          {LBL_WallThickness, box(TXT_WallThickness), units(CMB_WallThicknessUnits)},
          {LBL_RoughnessModel, ui::Layout(CMB_RoughnessType).minWidth(kMatNameBoxWidth).span(2)},
          {LBL_Roughness, box(TXT_Roughness), units(CMB_RoughnessUnits)},
          {LBL_FrictionDescription, box(TXT_FrictionDescription).span(2)},
          {LBL_InsulationDatabase, ui::Layout(CMB_InsulationDatabase).minWidth(kMatNameBoxWidth).span(2)},
          {LBL_InsulationThickness, box(TXT_InsulationThickness), units(CMB_InsulationThicknessUnits)},
          {LBL_InsulationDescription, box(TXT_InsulationDescription).span(2)},
      }),
      ui::lay::Buttons({BTN_OK, BTN_Cancel}),
  }));
}

// Returns the code in the item data, not the list position, because ArrangeForEditMode removes
// entries: position 0 may then hold code 3. No selection gives 0, the same as the plain pipe that
// needs only an inner diameter.
std::int16_t MatNameForm::SelectedGeometry() const {
  const int i = CMB_Geometry.listIndex();
  return i >= 0 ? static_cast<std::int16_t>(CMB_Geometry.itemData(i)) : 0;
}

// No selection gives 0, which is also the code of a model that needs a value with a length unit.
// OnOK therefore asks for a roughness when no model is chosen.
std::int16_t MatNameForm::SelectedFrictionModel() const {
  const int i = CMB_RoughnessType.listIndex();
  return i >= 0 ? static_cast<std::int16_t>(CMB_RoughnessType.itemData(i)) : 0;
}

// A code that is not in the list leaves the current selection alone.
void MatNameForm::SelectGeometry(std::int16_t code) {
  const int i = CommonControls::FindComboIndexByItemData(CMB_Geometry, code);
  if (i >= 0) CMB_Geometry.setListIndex(i);
}

// A unit missing from the list is added first, so a unit text supplied by the caller can always be
// shown and selected.
void MatNameForm::SelectUnit(ui::ComboBox& combo, const std::string& units) {
  int i = CommonControls::FindComboItem(combo, units);
  if (i < 0) i = combo.addItem(units);
  combo.setListIndex(i);
}

// Label, box and unit list change together because OnOK reads the label to decide whether the box
// is checked. Pass a null unit list for fields that have none.
void MatNameForm::SetFieldEnabled(ui::Label& label, ui::TextBox& box, ui::ComboBox* units, bool enabled) {
  label.setEnabled(enabled);
  CommonControls::SetTextBoxEnabled(box, enabled);
  if (units != nullptr) units->setEnabled(enabled);
}

// The mode is stored first because both ArrangeForEditMode and the Activate handler read it.
// Geometry and the field texts must be set before this call, and Cancelled is meaningful once it
// returns.
void MatNameForm::ShowMSTEdit(std::int16_t editMode) {
  editMode_ = editMode;
  ArrangeForEditMode();
  show(ui::Modal);
}

// Mode 7 leaves every field as it is. The other modes fix the geometry, disable all fields and
// then open only those that belong to the mode. The order matters: choosing the geometry runs
// OnGeometryChosen, which enables fields, so the general disabling has to follow it.
void MatNameForm::ArrangeForEditMode() {
  if (editMode_ == 7) return;
  if (Geometry < 0) Geometry = 0;
  // Runs backwards because removing an entry moves the later ones down. With codes 0 to 4 listed
  // and Geometry 3, entries 4, 2, 1 and 0 go and only 3 stays.
  for (int i = CMB_Geometry.listCount() - 1; i >= 0; --i) {
    if (CMB_Geometry.itemData(i) != Geometry) CMB_Geometry.removeItem(i);
  }
  if (CMB_Geometry.listCount() > 0 && CMB_Geometry.listIndex() < 0) {
    // The one geometry left becomes the choice without emptying what the caller filled in.
    const std::string d1 = TXT_NonCylinder1.text(), d2 = TXT_NonCylinder2.text();
    // Selecting the entry runs OnGeometryChosen, which sets the captions and unit lists but also
    // blanks both dimension boxes; hence the saved texts are written back afterwards.
    CMB_Geometry.setListIndex(0);
    TXT_NonCylinder1.setText(d1);
    TXT_NonCylinder2.setText(d2);
  }
  struct Field {
    ui::Label* label;
    ui::TextBox* box;
  };
  const Field fields[] = {{&LBL_Material, &TXT_Material},         {&LBL_Size, &TXT_Size},
                          {&LBL_Type, &TXT_Type},                 {&LBL_InnerDiameter, &TXT_InnerDiameter},
                          {&LBL_NonCylinder1, &TXT_NonCylinder1}, {&LBL_NonCylinder2, &TXT_NonCylinder2},
                          {&LBL_WallThickness, &TXT_WallThickness}, {&LBL_Roughness, &TXT_Roughness},
                          {&LBL_FrictionDescription, &TXT_FrictionDescription}};
  for (const Field& f : fields) {
    CommonControls::SetTextBoxEnabled(*f.box, false);
    f.label->setEnabled(false);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &CMB_Geometry, &LBL_Geometry, &CMB_InnerDiameterUnits, &CMB_NonCylinder1Units, &CMB_NonCylinder2Units,
           &CMB_WallThicknessUnits, &CMB_RoughnessUnits, &CMB_RoughnessType, &LBL_RoughnessModel}) {
    c->setEnabled(false);
  }
  switch (editMode_) {
    // Only the friction data is open: model, value with unit, and description.
    case 4:
      SetFieldEnabled(LBL_Roughness, TXT_Roughness, &CMB_RoughnessUnits, true);
      SetFieldEnabled(LBL_FrictionDescription, TXT_FrictionDescription, nullptr, true);
      CMB_RoughnessType.setEnabled(true);
      LBL_RoughnessModel.setEnabled(true);
      break;
    // Friction and insulation rows trade places here; the pipe fields stay visible but locked.
    case 5:
      for (ui::Control* c : std::initializer_list<ui::Control*>{
               &TXT_Roughness, &CMB_RoughnessUnits, &LBL_Roughness, &CMB_RoughnessType, &LBL_RoughnessModel,
               &TXT_FrictionDescription, &LBL_FrictionDescription}) {
        c->setVisible(false);
      }
      for (ui::Control* c : std::initializer_list<ui::Control*>{
               &CMB_InsulationDatabase, &TXT_InsulationThickness, &CMB_InsulationThicknessUnits,
               &TXT_InsulationDescription, &LBL_InsulationDatabase, &LBL_InsulationThickness,
               &LBL_InsulationDescription}) {
        c->setVisible(true);
      }
      break;
    case 8:
    case 9:
    case 2: {
      // The size name is open only in mode 8; modes 9 and 2 start at the type name. The material
      // name stays locked in all three.
      if (editMode_ == 8) SetFieldEnabled(LBL_Size, TXT_Size, nullptr, true);
      SetFieldEnabled(LBL_Type, TXT_Type, nullptr, true);
      const std::int16_t geometry = SelectedGeometry();
      if (geometry == 0) {
        SetFieldEnabled(LBL_InnerDiameter, TXT_InnerDiameter, &CMB_InnerDiameterUnits, true);
      } else if (geometry == 3) {
        SetFieldEnabled(LBL_InnerDiameter, TXT_InnerDiameter, &CMB_InnerDiameterUnits, true);
        SetFieldEnabled(LBL_NonCylinder1, TXT_NonCylinder1, &CMB_NonCylinder1Units, true);
      } else {
        SetFieldEnabled(LBL_NonCylinder1, TXT_NonCylinder1, &CMB_NonCylinder1Units, true);
        SetFieldEnabled(LBL_NonCylinder2, TXT_NonCylinder2, &CMB_NonCylinder2Units, true);
        // The diameter is computed: its label stays enabled, its box read-only.
        LBL_InnerDiameter.setEnabled(true);
        CMB_InnerDiameterUnits.setEnabled(true);
      }
      SetFieldEnabled(LBL_WallThickness, TXT_WallThickness, &CMB_WallThicknessUnits, true);
      break;
    }
    default:
      break;
  }
}

// Gives the two dimension rows the meaning they have for the chosen geometry. The old numbers are
// cleared first because they would mean something else under the new captions: a width is not a
// flow area.
void MatNameForm::OnGeometryChosen() {
  TXT_NonCylinder1.setText("");
  TXT_NonCylinder2.setText("");
  const std::int16_t geometry = SelectedGeometry();
  auto dimension = [this](ui::Label& label, ui::TextBox& box, ui::ComboBox& units, const char* caption, bool area) {
    label.setCaption(caption);
    if (area) Units::FillAreaUnitsList(units);
    else Units::FillDiameterUnitsList(units);
    SetFieldEnabled(label, box, &units, true);
  };
  auto disable = [](ui::Label& label, ui::TextBox& box, ui::ComboBox& units) {
    CommonControls::SetTextBoxEnabled(box, false, true);
    label.setEnabled(false);
    units.setEnabled(false);
  };
  LBL_InnerDiameter.setEnabled(true);
  switch (geometry) {
    case 1:
      dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, "&Outer Pipe ID:", false);
      dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, "Inn&er Pipe OD:", false);
      break;
    // The first dimension is an area here, so its list holds area units. ComputeHydraulicDiameter
    // converts it with the area factor for this same code, and the two places must agree.
    case 2:
      dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, "Flo&w Area:", true);
      dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, "W&etted Perimeter:", false);
      break;
    case 3:
      dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, "Coil Diameter:", false);
      disable(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units);
      break;
    case 4:
      dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, "Duct &Width:", false);
      dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, "Duct &Height:", false);
      break;
    default:
      disable(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units);
      disable(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units);
      break;
  }
  // The diameter can be typed for the plain pipe and the coil only; for the other geometries it is
  // the result of ComputeHydraulicDiameter and its box is closed.
  if (geometry == 0) {
    LBL_InnerDiameter.setCaption("Inner &Diameter:");
    Units::FillDiameterUnitsList(CMB_InnerDiameterUnits);
    CommonControls::SetTextBoxEnabled(TXT_InnerDiameter, true);
  } else {
    LBL_InnerDiameter.setCaption("Hydraulic &Diameter:");
    CommonControls::SetTextBoxEnabled(TXT_InnerDiameter, geometry == 3);
  }
}

// Converts both dimensions to feet, works out the hydraulic diameter for the geometry and shows it
// in the selected diameter unit. The result box is emptied before any check, so a failed or
// incomplete entry never leaves an old result behind.
void MatNameForm::ComputeHydraulicDiameter() {
  const std::int16_t geometry = SelectedGeometry();
  if (geometry == 0 || geometry == 3) return;
  TXT_InnerDiameter.setText("");
  // One empty box is normal while the user is still typing, so this ends without a message.
  if (TXT_NonCylinder1.text().empty() || TXT_NonCylinder2.text().empty()) return;
  const char* names[3][2] = {{"Outer Pipe ID", "Inner Pipe OD"}, {"Flow Area", "Wetted Perimeter"},
                             {"Duct Width", "Duct Height"}};
  const int which = geometry == 1 ? 0 : geometry == 2 ? 1 : 2;
  bool error = false;
  // Zero is excluded as the lower limit for both entries, which keeps the divisors below above
  // zero.
  CommonControls::ValidateNumericEntry(TXT_NonCylinder1, names[which][0], 0.0f, CommonControls::kLimitExcluded, 0.0f,
                                       CommonControls::kNoMaximum, error);
  if (error) return;
  CommonControls::ValidateNumericEntry(TXT_NonCylinder2, names[which][1], 0.0f, CommonControls::kLimitExcluded, 0.0f,
                                       CommonControls::kNoMaximum, error);
  if (error) return;
  const double first = CommonNumbers::ParseSingleValue(TXT_NonCylinder1.text());
  const double second = CommonNumbers::ParseSingleValue(TXT_NonCylinder2.text());
  // The second dimension is a length in all three geometries, so it is converted once; the first
  // may be an area and is converted in each branch.
  const double secondFeet = second * Units::LengthToFeetFactor(CMB_NonCylinder2Units.text());
  double dh = 0.0;
  if (geometry == 1) {
    const double firstFeet = first * Units::LengthToFeetFactor(CMB_NonCylinder1Units.text());
    // Equal diameters are refused too, since no gap would remain. An outer pipe of 6 in and an
    // inner pipe of 4 in give 0.5 - 0.3333 = 0.1667 ft, or 2 in.
    if (secondFeet >= firstFeet) {
      COMMON::ShowMessage("Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.",
                          COMMON::kMsgExclamation);
      return;
    }
    dh = firstFeet - secondFeet;
  } else if (geometry == 2) {
    // Four times the area over the wetted perimeter: 1 sq ft with a perimeter of 4 ft gives 1 ft.
    dh = 4.0 * first * Units::AreaToSqFeetFactor(CMB_NonCylinder1Units.text()) / secondFeet;
  } else {
    const double w = first * Units::LengthToFeetFactor(CMB_NonCylinder1Units.text());
    // The same rule for a rectangle, 4wh / 2(w + h), shortened. A duct of 2 ft by 1 ft gives 4 / 3
    // = 1.333 ft, or 16 in.
    dh = 2.0 * w * secondFeet / (w + secondFeet);
  }
  const double shown = dh * Units::FeetToLengthFactor(CMB_InnerDiameterUnits.text());
  // Five decimals would show a very small result as 0, so values below 0.001 switch to exponent
  // form: 0.0000042 appears as 4.200E-06.
  std::string text = CommonNumbers::FormatPattern(shown, shown < 0.001 ? "0.000E+00" : "0.#####");
  // A whole number shows without a dangling decimal point ("1", not "1.").
  if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
  TXT_InnerDiameter.setText(text);
}

// What a new unit does depends on the geometry. A computed diameter is converted so that it keeps
// its physical size; a typed one keeps its number and takes on the new unit, and for a coil it is
// then checked again.
void MatNameForm::OnDiameterUnitsChosen() {
  const std::string newUnits = CMB_InnerDiameterUnits.text();
  const std::int16_t geometry = SelectedGeometry();
  if (geometry == 3 && !TXT_NonCylinder1.text().empty() && !TXT_InnerDiameter.text().empty()) {
    const double tube = CommonNumbers::ParseSingleValue(TXT_InnerDiameter.text()) * Units::LengthToFeetFactor(newUnits);
    const double coil = CommonNumbers::ParseSingleValue(TXT_NonCylinder1.text()) *
                        Units::LengthToFeetFactor(CMB_NonCylinder1Units.text());
    // Both sides are in feet. A tube of 3 in inside a coil of 24 in passes, but switching the tube
    // unit to ft makes it 3 ft against 2 ft, and the entry is cleared.
    if (tube >= coil) {
      COMMON::Beep();
      COMMON::ShowMessage(std::string("A tube diameter greater than a coil diameter is not physically meaningful. Please") +
                              " select a tube diameter that is smaller than the coil diameter.",
                          COMMON::kMsgExclamation);
      TXT_InnerDiameter.setText("");
      TXT_InnerDiameter.setFocus();
    }
  } else if ((geometry == 1 || geometry == 2 || geometry == 4) && !TXT_InnerDiameter.text().empty()) {
    // Without both the old and the new unit there is no conversion factor, so the number is
    // dropped instead of being shown under the wrong unit.
    if (newUnits.empty() || lastDiameterUnits_.empty()) {
      TXT_InnerDiameter.setText("");
    } else {
      // Goes from the old unit through feet to the new one: 6 in becomes 0.5 ft and then 0.5 in a
      // list set to feet.
      const double value = CommonNumbers::ParseSingleValue(TXT_InnerDiameter.text()) *
                           Units::LengthToFeetFactor(lastDiameterUnits_) * Units::FeetToLengthFactor(newUnits);
      TXT_InnerDiameter.setText(CommonNumbers::NumberToText(static_cast<float>(value)));
    }
  }
  // The list already shows the new unit when this handler runs, so the unit of the displayed
  // number has to be remembered here, after the conversion has used the previous one.
  lastDiameterUnits_ = newUnits;
}

// Sorts the models by what they need: codes 0 and 10 take a value with a unit, 1, 3 and 4 a bare
// number, and the rest no value at all.
void MatNameForm::OnFrictionModelChosen() {
  TXT_Roughness.setEnabled(true);
  CMB_RoughnessUnits.setEnabled(true);
  const std::int16_t model = SelectedFrictionModel();
  auto showValue = [this](bool withUnits) {
    TXT_Roughness.setVisible(true);
    LBL_Roughness.setVisible(true);
    CMB_RoughnessUnits.setVisible(withUnits);
    // A lone "0" is blanked so that the user has to enter a value; OnOK refuses an empty box for
    // these models.
    if (TXT_Roughness.text() == "0") TXT_Roughness.setText("");
  };
  switch (model) {
    case 0:
    case 10:
      showValue(true);
      // Code 0 is measured as a length and code 10 as a resistance, so the unit list is refilled
      // on each choice.
      if (model == 0) Units::FillDiameterUnitsList(CMB_RoughnessUnits);
      else Units::FillResistanceUnitsList(CMB_RoughnessUnits);
      // The handler can also run while the form is being filled and is not yet on screen, so the
      // focus moves only once the form itself is visible.
      if (TXT_Roughness.effectivelyVisible() && TXT_Roughness.effectivelyEnabled() && visible()) TXT_Roughness.setFocus();
      break;
    case 1:
    case 3:
    case 4:
      showValue(false);
      CMB_RoughnessUnits.clear();
      if (TXT_Roughness.effectivelyVisible() && TXT_Roughness.effectivelyEnabled() && visible()) TXT_Roughness.setFocus();
      break;
    default:
      // The text is cleared as well as hidden, because OnOK takes an empty value as the sign that
      // the model needs none.
      TXT_Roughness.setText("");
      TXT_Roughness.setVisible(false);
      CMB_RoughnessUnits.setVisible(false);
      LBL_Roughness.setVisible(false);
      CMB_RoughnessUnits.clear();
      break;
  }
}

// Checks the fields in order and stops at the first refusal, leaving the form open. Each check
// counts only while the field's label is enabled, so whatever the edit mode has locked is passed
// over.
void MatNameForm::OnOK() {
  if (TXT_Material.text().empty() && LBL_Material.enabled()) {
    MatNameRefuse("No Material name was entered.", TXT_Material);
    return;
  }
  if (TXT_Size.text().empty() && LBL_Size.enabled()) {
    MatNameRefuse("No Size name was entered.", TXT_Size);
    return;
  }
  if (TXT_Type.text().empty() && LBL_Type.enabled()) {
    MatNameRefuse("No Type name was entered.", TXT_Type);
    return;
  }
  // Written as "not greater than" so that zero, negative numbers and a NaN are all refused.
  if (!(CommonNumbers::ParseSingleValue(TXT_InnerDiameter.text()) > 0.0f) && LBL_InnerDiameter.enabled()) {
    TXT_InnerDiameter.setText("");
    MatNameRefuse("Valid Diameter was not entered.", TXT_InnerDiameter);
    return;
  }
  // The wall thickness is optional: an empty box passes, but a number that is entered must be
  // above zero.
  if (!(CommonNumbers::ParseSingleValue(TXT_WallThickness.text()) > 0.0f) && !TXT_WallThickness.text().empty() &&
      LBL_WallThickness.enabled()) {
    TXT_WallThickness.setText("");
    MatNameRefuse("Valid Wall Thickness was not entered.", TXT_WallThickness);
    return;
  }
  // Zero is accepted here, unlike for the diameter; only negative values are refused.
  if (CommonNumbers::ParseSingleValue(TXT_Roughness.text()) < 0.0f && LBL_Roughness.enabled()) {
    TXT_Roughness.setText("");
    MatNameRefuse("Valid Roughness was not entered.", TXT_Roughness);
    return;
  }
  if (TXT_FrictionDescription.text().empty() && LBL_FrictionDescription.enabled()) {
    MatNameRefuse("No Friction Data Set Description was entered.", TXT_FrictionDescription);
    return;
  }
  if (TXT_Roughness.text().empty() && LBL_Roughness.enabled()) {
    const std::int16_t model = SelectedFrictionModel();
    // These are the codes for which OnFrictionModelChosen shows the value box. A new model that
    // takes a value has to be added in both places. For the other codes an empty value is correct
    // and the form is accepted.
    if (model == 0 || model == 1 || model == 3 || model == 4 || model == 10) {
      MatNameRefuse("No Friction Value data was entered.", TXT_Roughness);
      return;
    }
    Cancelled = false;
    hide();
    return;
  }
  // Checked only while the material name can be edited; when it is locked, the name is expected to
  // exist already. An index above 0 counts as found.
  if (LBL_Material.enabled() && CUSTOM::FindPipeMaterialIndex(TXT_Material.text()) > 0) {
    const std::string name = TXT_Material.text();
    TXT_Material.selectAll();
    MatNameRefuse("'" + name + "' is already in use as a Pipe Material Name. Please specify a different Name.",
                  TXT_Material);
    // The refused name stays selected, so typing replaces it.
    TXT_Material.selectAll();
    return;
  }
  Cancelled = false;
  hide();
}

// Fields are found by position, so a part that is left out still writes its commas. Level 1
// includes the size, levels 2 and -1 the size and type, any other level the material alone.
// Geometry 0, "Steel", "2 in" at level 1 without the optional parts gives "0,Steel,2
// in,,,,,,N,,0,1,,0", where N is the property count.
std::string MatNameForm::BuildMSTDataString(std::int16_t level, bool withDimensions, bool withFriction,
                                            bool withInsulation) const {
  // A line break inside a text would split the record in two, and a decimal comma inside a number
  // would count as a field separator.
  auto text = [](const std::string& t) { return CommonStrings::RemoveLineBreaks(t); };
  auto number = [](const std::string& t) { return CommonNumbers::NormalizeDecimalPoint(t); };
  const std::int16_t geometry = CMB_Geometry.listIndex() >= 0 ? SelectedGeometry() : 0;
  const bool withSize = level == 1 || level == 2 || level == -1;
  const bool withType = level == 2 || level == -1;
  std::string line = std::to_string(geometry) + "," + text(TXT_Material.text()) + "," +
                     (withSize ? text(TXT_Size.text()) : std::string()) + "," +
                     (withType ? text(TXT_Type.text()) : std::string()) + ",";
  line += withDimensions ? number(TXT_InnerDiameter.text()) + "," + CMB_InnerDiameterUnits.text() : std::string(",");
  line += ",";
  // An empty thickness drops its unit too, so a unit never stands without a number.
  line += withDimensions && !TXT_WallThickness.text().empty()
              ? number(TXT_WallThickness.text()) + "," + CMB_WallThicknessUnits.text()
              : std::string(",");
  line += "," + std::to_string(PIPEMod::GetMaterialPropertyCount(geometry));
  // Geometries other than 0 add four fields, two dimensions each followed by its unit. Without
  // dimensions four commas keep those places empty; geometry 0 has no such places.
  if (geometry != 0) {
    line += withDimensions ? "," + number(TXT_NonCylinder1.text()) + "," + CMB_NonCylinder1Units.text() + "," +
                                 number(TXT_NonCylinder2.text()) + "," + CMB_NonCylinder2Units.text()
                           : std::string(",,,,");
  }
  line += ",";  // the friction default, empty
  // A 1 is followed by four fields: description, model code, value and unit. A 0 stands alone,
  // with nothing after it for friction.
  if (withFriction) {
    const int model = CMB_RoughnessType.listIndex();
    line += ",1," + text(TXT_FrictionDescription.text()) + "," +
            std::to_string(model >= 0 ? CMB_RoughnessType.itemData(model) : 0) + "," + number(TXT_Roughness.text()) +
            "," + CMB_RoughnessUnits.text();
  } else {
    line += ",0";
  }
  // The third field of this block tells whether data follows: 1 is followed by description,
  // insulation name, thickness and unit, while 0 ends the record.
  if (withInsulation) {
    line += "," + std::to_string(CInsulation::VERSION) + ",,1," + text(TXT_InsulationDescription.text()) + "," +
            CMB_InsulationDatabase.text() + "," + number(TXT_InsulationThickness.text()) + "," +
            CMB_InsulationThicknessUnits.text();
  } else {
    line += ",1,,0";
  }
  return line;
}
