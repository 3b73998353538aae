/*
 * Edits one custom unit of a family, or creates one when UnitIndex is not positive. The caller
 * sets FamilyType and UnitIndex before showing the window; activation loads the fields, and OK
 * passes them to StoreCustomUnit, which writes straight into the shared Units::UnitFamilies.
 * Cancelled tells the caller afterwards how the window was left.
 */
#include "common/windows/CustomUnitForm.h"

#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "common/windows/WindowKeys.h"
#include "platform/ui/Layout.h"

namespace {
constexpr int kHelpTopic = 2513;

CUnitFamily* Family(int index) {
  // The bounds test comes before the cast, since a negative index would turn into a huge unsigned
  // one. Callers treat null as "nothing to show or store".
  if (index < 0 || index >= static_cast<int>(Units::UnitFamilies.size())) return nullptr;
  return &Units::UnitFamilies[static_cast<std::size_t>(index)];
}
}  // namespace

CustomUnitForm::CustomUnitForm(ui::Backend& backend)
    : Form(backend, "CustomUnitForm", "Custom Unit Edit") {
  keyPreview = true;
  helpContextId = kHelpTopic;
  Arrange();
  Activate = [this] { ShowUnit(); };
  TXT_UnitName.Change = [this] { ShowExample(); };
  TXT_ConvertMultiply.Change = [this] { ShowExample(); };
  TXT_ConvertAdd.Change = [this] { ShowExample(); };
  BTN_OK.Click = [this] {
    // Zero means that nothing was stored, so the window stays open for a correction. Otherwise it
    // is only hidden, which leaves its fields readable to the caller.
    if (StoreCustomUnit() != 0) {
      Cancelled = 0;
      hide();
    }
  };
  BTN_Cancel.Click = [this] {
    Cancelled = -1;
    hide();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  QueryUnload = [this](int unloadMode, bool&) {
    // Closing from the title bar counts as Cancel. An unload from code is left out, as it would
    // otherwise turn the 0 set by OK into -1.
    if (unloadMode != ui::FromCode) BTN_Cancel.Click();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = WindowKeys::CalculatorAndHelp(kHelpTopic);
}

void CustomUnitForm::ShowUnit() {
  CUnitFamily* family = Family(FamilyType);
  if (family == nullptr) return;
  LBL_UnitType.setCaption(family->FamilyName);
  LBL_BaseUnit.setCaption(family->BaseUnit);
  // Both a UnitIndex of 0 and a position the family does not hold lead to the empty form for a new
  // unit.
  const CUnitType* unit = UnitIndex > 0 ? family->UnitType(UnitIndex) : nullptr;
  if (unit == nullptr) {
    TXT_UnitName.setText("");
    TXT_Description.setText("");
    TXT_ConvertMultiply.setText("");
    OPT_UnitSystem[0].setValue(true);
    TXT_UnitName.setFocus();
  } else {
    TXT_UnitName.setText(unit->Name);
    CommonControls::SetTextBoxEnabled(TXT_UnitName, false);
    TXT_Description.setText(unit->Description);
    // A system outside 0 to 2 has no option button and must not index the array.
    if (unit->System >= 0 && unit->System <= 2) OPT_UnitSystem[unit->System].setValue(true);
    TXT_ConvertMultiply.setText(CommonNumbers::NumberToText(unit->ConvertMultiply));
    BTN_Cancel.setFocus();
  }
  // Custom units have no additive term here: the box is emptied and locked, and StoreCustomUnit
  // writes 0 for it.
  TXT_ConvertAdd.setText("");
  TXT_ConvertAdd.setEnabled(false);
  LBL_ConvertAdd.setEnabled(false);
  ShowExample();
}

void CustomUnitForm::ShowExample() {
  const std::string name = CommonStrings::TrimBlanks(TXT_UnitName.text());
  const std::string multiply = CommonStrings::TrimBlanks(TXT_ConvertMultiply.text());
  // The change handlers also fire while ShowUnit is still filling the boxes, so half-filled input
  // has to be expected. With name A, factor 2.5 and base unit B the text becomes "Example: A x 2.5
  // --> B".
  if (name.empty() || multiply.empty()) {
    LBL_Example.setCaption("Example: ");
    return;
  }
  LBL_Example.setCaption("Example: " + name + " x " + multiply + " --> " + LBL_BaseUnit.caption());
}

std::int16_t CustomUnitForm::StoreCustomUnit() {
  CUnitFamily* family = Family(FamilyType);
  if (family == nullptr) return 0;
  const std::string name = CommonStrings::TrimBlanks(CommonStrings::RemoveLineBreaks(TXT_UnitName.text()));
  if (name.empty()) {
    COMMON::ShowMessage("Please enter a valid name for the custom units.", COMMON::kMsgExclamation);
    return 0;
  }
  const std::string description = CommonStrings::TrimBlanks(TXT_Description.text());
  std::int16_t system = 0;
  for (int i = 0; i < 3; ++i) {
    if (OPT_UnitSystem[i].value()) system = static_cast<std::int16_t>(i);
  }
  const std::string multiplyText = TXT_ConvertMultiply.text();
  // Text that is not a number in the regional format becomes 0 and is then refused by the same
  // test as a zero or negative factor.
  const float multiply = CommonNumbers::IsNumericRegional(multiplyText)
                             ? CommonNumbers::ParseSingleValue(multiplyText)
                             : 0.0f;
  // Written as a negation so that a NaN is refused as well.
  if (!(multiply > 0.0f)) {
    COMMON::ShowMessage("Please enter a valid 'multiply by' value.", COMMON::kMsgExclamation);
    return 0;
  }

  CUnitType* unit = UnitIndex > 0 ? family->UnitType(UnitIndex) : nullptr;
  if (unit != nullptr) {
    // The name box is read-only when editing: the unit keeps its name.
    unit->Description = description;
    unit->System = system;
    unit->ConvertAdd = 0.0f;
    unit->ConvertMultiply = multiply;
    unit->UsesOffset = false;
    return UnitIndex;
  }
  // Only a new unit gets this far, so an edited unit is never reported as a duplicate of itself.
  if (family->GetCustomIndex(name) > 0) {
    // The family keeps its units unchanged; the user chooses another name.
    COMMON::ShowMessage("The unit '" + name + "' already exists in " + family->FamilyName +
                            ". Please enter another name for the custom units.",
                        COMMON::kMsgExclamation);
    return 0;
  }
  family->AddUnitType(name, system, 1, description, 1);
  // The factors are not among AddUnitType's arguments, so the new unit is fetched and completed
  // here. Null means that there is no unit to complete, and 0 keeps the window open.
  CUnitType* added = family->UnitType(family->NewUnitTypeIndex());
  if (added == nullptr) return 0;
  added->ConvertAdd = 0.0f;
  added->ConvertMultiply = multiply;
  added->UsesOffset = false;
  return family->NewUnitTypeIndex();
}

void CustomUnitForm::Arrange() {
  using namespace ui::lay;
  // One sunken separator line stands for the pair of lines that drew it.
  Line1[1].setVisible(false);
  // The example takes the lines it needs in the width the window has.
  LBL_Example.wordWrap = true;
  // The Stretch between grid and buttons takes the spare height, which keeps the buttons at the
  // bottom edge; the one in the option row keeps the three options together.
  setLayout(Column({
      Grid({{LBL_UnitTypeHeader, ui::Layout(LBL_UnitType).minWidth(3000)},
            {LBL_BaseUnitHeader, LBL_BaseUnit},
            {ui::Layout(Line1[0]).span(2)},
            {LBL_CustomUnit, ui::Layout(TXT_UnitName).grow()},
            {LBL_Description, TXT_Description},
            {LBL_UnitSystem, Row({OPT_UnitSystem[0], OPT_UnitSystem[1], OPT_UnitSystem[2], Stretch()})},
            {ui::Layout(LBL_ConvertHeader).span(2)},
            {LBL_ConvertMultiply, TXT_ConvertMultiply},
            {LBL_ConvertAdd, TXT_ConvertAdd},
            {ui::Layout(LBL_Example).span(2)}}),
      Stretch(),
      Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
}
