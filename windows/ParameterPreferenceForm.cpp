// The parameter and unit preferences window: loading, the two tabs, storing, OK, Cancel, the
// default buttons and the preference files.
#include "windows/ParameterPreferenceForm.h"

#include <algorithm>
#include <cstdlib>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "common/windows/CustomUnitForm.h"
#include "files/IOFILES.h"
#include "model/GRAPHICS_Clear.h"
#include "model/OUTPUT_Model.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/windows/OutputForm.h"
#include "output/windows/OutputPreferenceForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/PIPEMod.h"
#include "model/windows/ApplyUnitsForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

// Shared by the form's help context, the Help button and F1, so that they open the same topic.
constexpr int kHelpTopic = 532;
// Names the popup band when it is built in the constructor and again when OnCustomUnitButton opens
// it; both must use the same text.
constexpr const char* kCustomUnitBand = "CustomUnits";

void Warn(const std::string& text) { COMMON::ShowMessage(text, COMMON::kMsgExclamation); }

// Returns the index of the first option that is set, which is also the number stored in the
// preferences record, or -1 when no option is set.
std::int16_t SelectedOption(ui::ControlArray<ui::OptionButton>& options) {
  for (int i : options.indices()) {
    if (options[i].value()) return static_cast<std::int16_t>(i);
  }
  return -1;
}

}  // namespace

// Sets up the controls, builds the custom unit menu, lays out the window and then attaches the
// handlers. No preference is read here; that waits for OnLoad, because the handlers and the lists
// must be in place first.
ParameterPreferenceForm::ParameterPreferenceForm(ui::Backend& backend)
    : Form(backend, "ParameterPreferenceForm", "Parameter and Unit Preferences") {
  keyPreview = true;
  helpContextId = kHelpTopic;
  LST_UnitFamily.sorted = true;
  LST_UnitsUsed.style = ui::ListStyle::CheckBoxes;
  LST_UnitsUsed.multiSelect = ui::MultiSelect::Simple;
  LBL_UnitDescription.setForeColor(ui::kBlue);
  CMB_DefaultElevationUnits.style = ui::ComboStyle::DropDownList;
  for (ui::TextBox* t : {&TXT_DesignFactorPipe, &TXT_DesignFactorPipeLosses, &TXT_DesignFactorJct,
                         &TXT_DesignFactorPump, &TXT_DesignFactorHeatTransfer}) {
    // The starting text is set before Change is attached, so filling the box here does not count
    // as a user edit and does not reach UncheckDBParam.
    t->setText("1");
    t->Change = [this] { UncheckDBParam(); };
    // The pointer t is captured by value because the loop variable ends with the loop, while the
    // text box it points to is a member and lasts as long as the form.
    t->LostFocus = [this, t] { OnDesignFactorLostFocus(*t); };
  }
  ABR_Local.addTool(1, "&Edit...");
  // The tool ids 1, 2 and 3 are what the ABR_Local.Click handler below tests, so a changed id must
  // be changed in the band and in that handler too.
  ABR_Local.addTool(2, "&New...");
  ABR_Local.addTool(3, "&Delete");
  ABR_Local.addBand(kCustomUnitBand, ui::BandType::Popup).tools = {1, 2, 3};
  ABR_Local.setVisible(false);
  Arrange();

  Load = [this] { OnLoad(); };
  TAB_ParamPreferences.Click = [this](int previous) { OnTabClick(previous); };
  OPT_HGL.Click = [this] { UncheckDBParam(); };
  OPT_Pressure.Click = [this] { UncheckDBParam(); };
  OPT_VolumetricFlowRate.Click = [this] { UncheckDBParam(); };
  OPT_MassFlowRate.Click = [this] { UncheckDBParam(); };
  CMB_RoughnessType.Click = [this] { UncheckDBParam(); };
  CHK_UseLastPipeData.Click = [this] { UncheckDBParam(); };
  OPT_ElevationSpecified.Click = [this](int kind) {
    UncheckDBParam();
    OnElevationKind(kind);
  };
  TXT_DefaultElevation.Change = [this] { UncheckDBParam(); };
  CMB_DefaultElevationUnits.Click = [this] { UncheckDBParam(); };
  OPT_UnitSystem.Click = [this](int system) {
    UncheckDBParam();
    // System 0 makes both English and SI units available, and this check box then decides which of
    // the two supplies the preferred units. With system 1 or 2 there is nothing to decide, so it
    // is disabled.
    CHK_ApplySI.setEnabled(system == 0);
  };
  // Remembers that a database box was clicked, so that StorePreferences reads the database file
  // again even if that database was already in use.
  CHK_DBParam.Click = [this] { databaseChoice_ = true; };
  CHK_DBUnits.Click = [this] { databaseChoice_ = true; };

  LST_UnitFamily.Click = [this] { OnFamilyClick(); };
  LST_UnitsUsed.Click = [this] { OnUnitClick(); };
  BTN_SetPreferred.Click = [this] { OnSetPreferred(); };
  BTN_AddSI.Click = [this] { OnSelectUnits(2); };
  BTN_AddEnglish.Click = [this] { OnSelectUnits(1); };
  BTN_RemoveAll.Click = [this] { OnSelectUnits(0); };
  BTN_SetCustomUnits.Click = [this] { OnApplyDefaultUnits(); };
  BTN_CustomUnit.Click = [this] { OnCustomUnitButton(); };
  PIC_ButtonImageRange.Click = [this] { OnCustomUnitButton(); };
  ABR_Local.Click = [this](ui::Tool& tool) {
    if (tool.id == 1) EditCustomUnit(false);
    if (tool.id == 2) EditCustomUnit(true);
    if (tool.id == 3) DeleteCustomUnit();
  };

  BTN_RecallPreferences.Click = [this] { OnLoadPreferences(); };
  BTN_SavePreferences.Click = [this] { OnSavePreferences(); };
  BTN_UserDefaults.Click = [this] { OnUserDefault(); };
  BTN_SetAsDefault.Click = [this] { OnSetAsDefault(); };
  BTN_AppDefaults.Click = [this] { OnAppDefaults(); };
  BTN_Help.Click = [this] {
    DIALOG::ShowHelpContext(kHelpTopic);
    FocusOk();
  };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  // A close from the title bar does what Cancel does.
  QueryUnload = [this](int unloadMode, bool&) {
    // OnOk and OnCancel empty savedFamilies_ before they unload, so the copies are put back here
    // just for a close from the title bar while the window still holds them.
    if (unloadMode == ui::FromControlMenu && !savedFamilies_.empty()) {
      for (std::size_t f = 0; f < savedFamilies_.size() && f < Units::UnitFamilies.size(); ++f) {
        Units::UnitFamilies[f].CopyMeFrom(savedFamilies_[f]);
      }
      savedFamilies_.clear();
      COMPDATA::InputPrefs = savedPrefs_;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [this](int& key, int shift) {
    // The shift state is compared for equality, so Ctrl+K matches but Ctrl+Shift+K does not.
    // Setting key to 0 marks the keystroke as used.
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      DIALOG::ShowHelpContext(kHelpTopic);
      FocusOk();
      key = 0;
    }
  };
}

// ---- loading and showing ----

void ParameterPreferenceForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  LST_UnitFamily.tabStops = {100};
  BTN_AppDefaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " &Default");
  // Ticking units, deleting a custom unit and the default buttons change Units::UnitFamilies at
  // once, not on OK. The copies taken here are what Cancel puts back, so they must be made before
  // the user can touch a control.
  savedFamilies_.clear();
  savedFamilies_.resize(Units::UnitFamilies.size());
  for (std::size_t f = 0; f < savedFamilies_.size(); ++f) savedFamilies_[f].CopyMeFrom(Units::UnitFamilies[f]);
  // Taken before the values are shown, because ShowParameterPreferences may itself change the
  // record: an ElevationSpecified of -1 becomes 1 there, and Cancel brings the -1 back.
  savedPrefs_ = COMPDATA::InputPrefs;
  // The units must be shown first: ShowUnitPreferences fills the default material list, and
  // ShowParameterPreferences then selects the stored material in it.
  ShowUnitPreferences();
  ShowParameterPreferences(true);
  ShowUnitDescription(true);
  TAB_ParamPreferences.setTab(0);
  // The frames are set directly so that they agree with page 0 whether or not setTab raised a
  // Click.
  FRM_Parameters.setEnabled(true);
  FRM_Units.setEnabled(false);
  backend().services().setMousePointer(ui::MousePointer::Default);
}

// Keeps just the frame of the page in view enabled, so the controls of the other page cannot be
// reached. The range tests protect the two-element array from a tab number such as -1.
void ParameterPreferenceForm::OnTabClick(int previousTab) {
  ui::Frame* frames[] = {&FRM_Parameters, &FRM_Units};
  if (previousTab >= 0 && previousTab < 2) frames[previousTab]->setEnabled(false);
  const int tab = TAB_ParamPreferences.tab();
  if (tab >= 0 && tab < 2) frames[tab]->setEnabled(true);
}

// Shows the unit system and the preferred unit of each listed family from COMPDATA::InputPrefs. A
// caller that wants other values shown must put them in that record first. A system outside 0 to 2
// leaves the options as they are.
void ParameterPreferenceForm::ShowUnitPreferences() {
  const std::int16_t system = COMPDATA::InputPrefs.UnitSystem;
  if (system >= 0 && system <= 2) OPT_UnitSystem[system].setValue(true);
  CHK_ApplySI.setEnabled(OPT_UnitSystem[0].value());
  Units::FillUnitFamilyList(LST_UnitFamily, 1);
  // The material list belongs to the parameters page but is refilled here, which resets it to the
  // first entry. Callers follow with ShowParameterPreferences when the stored material has to be
  // selected again.
  PIPEMod::FillMaterialCombo(CMB_DefaultMaterial, true, false);
  if (CMB_DefaultMaterial.listCount() > 0) CMB_DefaultMaterial.setListIndex(0);
}

// Copies the parameter values of COMPDATA::InputPrefs into the controls. With initial true it also
// sets up the two database boxes; callers that show other values later pass false, so the boxes'
// captions, tags and the databaseChoice_ flag are not set up again.
void ParameterPreferenceForm::ShowParameterPreferences(bool initial) {
  InputPrefsData& p = COMPDATA::InputPrefs;
  (p.HGLPressure == 0 ? OPT_HGL : OPT_Pressure).setValue(true);
  (p.FlowRateType == 0 ? OPT_VolumetricFlowRate : OPT_MassFlowRate).setValue(true);
  PIPEMod::FillFrictionModelCombo(CMB_RoughnessType);
  // The entry is found by its item data, not its position, so the order of the list does not
  // matter. A model number that is not listed leaves the selection as the fill left it.
  for (int i = 0; i < CMB_RoughnessType.listCount(); ++i) {
    if (CMB_RoughnessType.itemData(i) == p.LossModel) CMB_RoughnessType.setListIndex(i);
  }
  CHK_UseLastPipeData.setValue(p.UseLastPipe != 0 ? 1 : 0);
  if (CommonStrings::IsTextSpecified(p.DefaultMaterial)) {
    CommonControls::SelectComboItemByText(CMB_DefaultMaterial, p.DefaultMaterial);
  }

  // -1 is what SelectedOption returns when no option is set. It is turned into 1, a specified
  // elevation, in the record itself, so later reads see 1 as well.
  if (p.ElevationSpecified == -1) p.ElevationSpecified = 1;
  const int kind = p.ElevationSpecified;
  if (kind >= 0 && kind <= 2) {
    // OnElevationKind has to run in either case, because it fills or clears the elevation units.
    // If the option is already set it is called directly; otherwise it is reached through the
    // option's Click handler.
    if (OPT_ElevationSpecified[kind].value()) {
      OnElevationKind(kind);
    } else {
      OPT_ElevationSpecified[kind].setValue(true);
    }
  }
  // Must follow the step above, since the stored unit can be selected only once the units list is
  // filled. If the unit is not in the list the number is blanked, so that a value is not shown
  // beside a unit it was not given in.
  if (kind == 1) {
    TXT_DefaultElevation.setText(CommonNumbers::NumberToText(p.DefaultElevation));
    if (!CommonControls::SelectComboItemByText(CMB_DefaultElevationUnits, p.DefaultElevationUnits)) {
      TXT_DefaultElevation.setText("");
    }
  }

  TXT_DesignFactorPipe.setText(CommonNumbers::NumberToText(p.PipeDesign));
  TXT_DesignFactorPipeLosses.setText(CommonNumbers::NumberToText(p.PipeDesignLosses));
  TXT_DesignFactorJct.setText(CommonNumbers::NumberToText(p.JctDesign));
  TXT_DesignFactorPump.setText(CommonNumbers::NumberToText(p.PumpDesign));
  TXT_DesignFactorHeatTransfer.setText(CommonNumbers::NumberToText(p.PipeDesignHeatTransfer));

  if (initial) {
    // The database that carries each kind of preferences (item 7 parameters, 8 units).
    const struct {
      ui::CheckBox* box;
      std::int16_t item;
      const char* caption;
    } boxes[] = {{&CHK_DBParam, 7, "Database Parameters: "}, {&CHK_DBUnits, 8, "Database Units: "}};
    for (const auto& b : boxes) {
      std::int16_t value = 0, index = 0;
      // A value of 0 means that no database carries this kind of preference and disables the box.
      // 1 ticks the box, and 2 leaves it unticked but available.
      OUTPUT::FindDatabaseForField(b.item, value, index);
      if (value == 0) {
        b.box->setValue(0);
        b.box->setEnabled(false);
      } else if (value == 1 || value == 2) {
        b.box->setEnabled(true);
        b.box->setValue(value == 1 ? 1 : 0);
        b.box->setCaption(b.caption + COMPDATA::Connection(index)->Description);
        // The connection index is kept as text in the tag, and StorePreferences turns it back into
        // a number to find the database. An empty tag there means no database.
        b.box->tag = std::to_string(index);
      }
    }
    // Reset last, so that setting the boxes above is not taken for a choice by the user.
    databaseChoice_ = false;
  }
}

// Kind 1 is the one that has a value and units. The other kinds disable both controls and empty
// the units list, so a caller must select a unit after this has run, not before.
void ParameterPreferenceForm::OnElevationKind(int kind) {
  if (kind == 1) {
    CommonControls::SetTextBoxEnabled(TXT_DefaultElevation, true);
    CMB_DefaultElevationUnits.setEnabled(true);
    Units::FillLengthUnitsList(CMB_DefaultElevationUnits);
  } else {
    CommonControls::SetTextBoxEnabled(TXT_DefaultElevation, false, false, true);
    CMB_DefaultElevationUnits.setEnabled(false);
    CMB_DefaultElevationUnits.clear();
  }
}

// Asks for a number above 0 with no upper limit: 0.5 is accepted, 0 is not. A blank box is dealt
// with in StorePreferences, which reads it as 1.
void ParameterPreferenceForm::OnDesignFactorLostFocus(ui::TextBox& box) {
  bool failed = false;
  CommonControls::ValidateNumericEntry(box, "Design Factor", 0, CommonControls::kLimitExcluded, 0,
                                       CommonControls::kNoMaximum, failed, false);
}

// ---- unit tab ----

int ParameterPreferenceForm::CurrentFamily() const {
  // The family list is sorted, so a row number is not a family number; the item data carries the
  // family. With no row selected the result is -1, which callers must test before they index
  // UnitFamilies.
  const int item = LST_UnitFamily.listIndex();
  return item >= 0 ? LST_UnitFamily.itemData(item) : -1;
}

// Finds the row by its item data and selects it, which brings up that family's units through
// OnFamilyClick. If no row carries the family, the selection stays as it was.
void ParameterPreferenceForm::SelectFamily(int family) {
  for (int i = 0; i < LST_UnitFamily.listCount(); ++i) {
    if (LST_UnitFamily.itemData(i) == family) {
      LST_UnitFamily.setListIndex(-1);  // clear-then-set: the family's list is refreshed
      LST_UnitFamily.setListIndex(i);
      return;
    }
  }
}

// Until StorePreferences runs, a newly chosen preferred unit exists only in the text of the
// family's row, as name, tab, unit. For "Length\tfeet" the tab is at 6 and the text from 7 on,
// "feet", is the unit. The result is empty if the family is not listed, the row has no tab or the
// unit is not in the family.
std::string ParameterPreferenceForm::GetListedPreferredUnit(int family) const {
  for (int i = 0; i < LST_UnitFamily.listCount(); ++i) {
    if (LST_UnitFamily.itemData(i) != family) continue;
    const std::string text = LST_UnitFamily.list(i);
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos) return std::string();
    const std::string unit = text.substr(tab + 1);
    return Units::IsUnitInFamily(family, unit) ? unit : std::string();
  }
  return std::string();
}

// Works on a freshly filled list, because the row is compared with the plain unit name and would
// not match once it bears the mark. Since the mark becomes part of the row's text, other methods
// take the unit from the item data instead.
void ParameterPreferenceForm::MarkPreferredUnit(int family) {
  const std::string preferred = GetListedPreferredUnit(family);
  for (int i = 0; i < LST_UnitsUsed.listCount(); ++i) {
    if (!preferred.empty() && LST_UnitsUsed.list(i) == preferred) {
      LST_UnitsUsed.setList(i, preferred + " (*)");
      break;
    }
  }
  // Taking the selection away may raise a Click. The flag makes OnUnitClick return at once, so the
  // database box stays ticked and no unit changes its status.
  LoadingForm = true;
  LST_UnitsUsed.setListIndex(-1);
  LoadingForm = false;
}

// Rebuilds the units list from the family's present state and puts the mark on the preferred unit.
// Call it after a change to the family or to the preferred unit in its row.
void ParameterPreferenceForm::RefillUnits(int family) {
  const int top = LST_UnitsUsed.topIndex;
  // OnUnitClick changes a unit's status only while this list is visible, so ticks set during the
  // fill are not taken for ticks by the user.
  LST_UnitsUsed.setVisible(false);
  Units::FillUnitsUsedList(LoadingForm, LST_UnitsUsed, family);
  MarkPreferredUnit(family);
  // Keeps the scroll position but not past the last row. With an old top of 12 and 5 rows it
  // becomes 4; with an empty list the inner maximum makes it 0 instead of -1.
  LST_UnitsUsed.topIndex = std::min(top, std::max(0, LST_UnitsUsed.listCount() - 1));
  LST_UnitsUsed.setVisible(true);
  ShowUnitDescription(false);
}

void ParameterPreferenceForm::ShowUnitDescription(bool clear) {
  if (LoadingForm) return;
  const int family = CurrentFamily();
  const int item = LST_UnitsUsed.listIndex();
  if (clear || family < 0 || item < 0) {
    LBL_UnitDescription.setCaption("");
    return;
  }
  // The item data holds the unit's index in the family. If the family has no such unit the pointer
  // is null and the caption is left blank.
  const CUnitType* unit = Units::UnitFamilies[static_cast<std::size_t>(family)].UnitType(LST_UnitsUsed.itemData(item));
  LBL_UnitDescription.setCaption(unit != nullptr ? unit->Description : std::string());
  LBL_UnitDescription.setForeColor(ui::kBlue);
}

void ParameterPreferenceForm::OnFamilyClick() {
  const int family = CurrentFamily();
  // Custom units are offered for the monetary family alone, so the button and its arrow follow the
  // selected family.
  const bool monetary = family == Units::kMonetary;
  BTN_CustomUnit.setEnabled(monetary);
  PIC_ButtonImageRange.setVisible(monetary);
  // With no family selected there is nothing to list, and -1 must not reach RefillUnits.
  // SelectFamily passes through this state when it clears the selection before setting it.
  if (family < 0) {
    LST_UnitsUsed.clear();
    return;
  }
  RefillUnits(family);
}

void ParameterPreferenceForm::OnUnitClick() {
  if (LoadingForm) return;
  UncheckDBUnits();
  const int family = CurrentFamily();
  const int item = LST_UnitsUsed.listIndex();
  if (family >= 0 && item >= 0 && LST_UnitsUsed.visible()) {
    const int unit = LST_UnitsUsed.itemData(item);
    // The tick after the click is the wanted state, so it is copied to the family straight away.
    // Cancel undoes it from the copies made in OnLoad.
    if (LST_UnitsUsed.selected(item)) {
      Units::ShowUnit(family, unit);
    } else {
      Units::HideUnit(family, unit);
    }
  }
  BTN_SetPreferred.setEnabled(true);
  ShowUnitDescription(false);
}

// Makes the selected unit the preferred one by rewriting the text of the family's row. The record
// is not touched until StorePreferences reads that text back, and the unit need not be ticked
// here, because OnOk refuses a preferred unit that is not available.
void ParameterPreferenceForm::OnSetPreferred() {
  UncheckDBUnits();
  const int family = CurrentFamily();
  if (family < 0) return;
  const int item = LST_UnitsUsed.listIndex();
  if (item < 0) {
    COMMON::Beep();
    COMMON::ShowMessage(
        "Please choose one of the units in the \"Units to be Used\" list (on the right) to set as the preferred unit.",
        COMMON::kMsgInformation);
    return;
  }
  // The name is taken from the family rather than from the list, where it may end in " (*)" and
  // would then no longer match a unit.
  const std::string unit = Units::GetUnitName(family, LST_UnitsUsed.itemData(item));
  LST_UnitFamily.setList(LST_UnitFamily.listIndex(), Units::GetUnitFamilyName(family) + "\t" + unit);
  RefillUnits(family);
}

// Codes 2 and 1 add the SI or the English units to those already ticked, so using both buttons
// gives both sets. Code 0 unticks all, and OnOk will not accept the family until a unit is ticked
// again.
void ParameterPreferenceForm::OnSelectUnits(int how) {
  UncheckDBUnits();
  const int family = CurrentFamily();
  if (family < 0) return;
  if (how == 2) Units::ShowSIUnits(family);
  if (how == 1) Units::ShowEnglishUnits(family);
  if (how == 0) Units::HideAllUnits(family);
  RefillUnits(family);
}

void ParameterPreferenceForm::OnApplyDefaultUnits() {
  UncheckDBUnits();
  const std::int16_t system = SelectedOption(OPT_UnitSystem);
  for (int f = 0; f < Units::kNumFamilies; ++f) {
    // System 0 adds both sets without hiding anything first, while 1 and 2 hide all units so that
    // just the one set remains. If no system is selected, the families stay as they are.
    if (system == 0) {
      Units::ShowEnglishUnits(f);
      Units::ShowSIUnits(f);
    } else if (system == 1) {
      Units::HideAllUnits(f);
      Units::ShowEnglishUnits(f);
    } else if (system == 2) {
      Units::HideAllUnits(f);
      Units::ShowSIUnits(f);
    }
  }
  // Read before the family list is refilled, because the refill loses the selected row. Selecting
  // the family again afterwards also refreshes its units and the preferred mark.
  const int current = CurrentFamily();
  ShowDefaultPreferredUnits();
  if (current >= 0) SelectFamily(current);
}

void ParameterPreferenceForm::ShowDefaultPreferredUnits() {
  std::int16_t system = SelectedOption(OPT_UnitSystem);
  // With both sets available the ticked box asks for SI defaults, so system 0 is looked up as 2.
  // Without the tick it is looked up as 0.
  if (system == 0 && CHK_ApplySI.value() == 1) system = 2;
  InputPrefsData& p = COMPDATA::InputPrefs;
  // The family list takes its preferred units from the record, so the defaults are lent to it for
  // the fill and the old units are put back after. Only the rows then hold the defaults, and OK is
  // what stores them.
  const auto aside = p.PreferredUnits;
  for (int f = 0; f < Units::kNumFamilies; ++f) {
    p.PreferredUnits[static_cast<std::size_t>(f)] = Units::GetDefaultUnit(f, system);
  }
  Units::FillUnitFamilyList(LST_UnitFamily, 1);
  p.PreferredUnits = aside;
}

void ParameterPreferenceForm::OnCustomUnitButton() {
  ui::Services& s = backend().services();
  // The point at the button's lower left corner is turned into screen coordinates, so the menu
  // opens directly under the button.
  const ui::Point below = s.clientToScreen(BTN_CustomUnit, {0, BTN_CustomUnit.height()});
  ABR_Local.popupMenu(kCustomUnitBand, below.x, below.y);
}

void ParameterPreferenceForm::EditCustomUnit(bool newUnit) {
  const int family = CurrentFamily();
  if (family < 0) {
    Warn("No unit type/family selected.");
    return;
  }
  const int item = LST_UnitsUsed.listIndex();
  // A new unit needs no selected row and goes to the edit window with index 0. An existing unit
  // must be selected and have Source 1; built-in units are refused.
  int unitIndex = 0;
  if (!newUnit) {
    if (item < 0) {
      Warn("No unit selected.");
      return;
    }
    unitIndex = LST_UnitsUsed.itemData(item);
    const CUnitType* unit = Units::UnitFamilies[static_cast<std::size_t>(family)].UnitType(unitIndex);
    if (unit == nullptr || unit->Source != 1) {
      Warn("Cannot edit an internal, read-only unit.");
      return;
    }
  }
  CustomUnitForm edit(backend());
  // The order matters: the window is loaded, then given its family and unit, then shown. Because
  // it is modal, show returns after the user has finished, and Cancelled must be read before
  // unload.
  edit.load();
  edit.FamilyType = static_cast<std::int16_t>(family);
  edit.UnitIndex = static_cast<std::int16_t>(unitIndex);
  edit.show(ui::Modal, this);
  if (edit.Cancelled == 0) RefillUnits(family);
  edit.unload();
}

void ParameterPreferenceForm::DeleteCustomUnit() {
  const int family = CurrentFamily();
  if (family < 0) {
    Warn("No unit type/family selected.");
    return;
  }
  const int item = LST_UnitsUsed.listIndex();
  if (item < 0) {
    Warn("No unit selected.");
    return;
  }
  CUnitFamily& uf = Units::UnitFamilies[static_cast<std::size_t>(family)];
  const CUnitType* unit = uf.UnitType(LST_UnitsUsed.itemData(item));
  if (unit == nullptr || unit->Source != 1) {
    Warn("Cannot delete an internal, read-only unit.");
    return;
  }
  // The name is copied because the unit object belongs to the family and must not be used once
  // DeleteUnitType has run.
  const std::string name = unit->Name;
  const int answer = COMMON::ShowMessageBox(
      "If you delete this custom unit from the model and it is used in this or other scenarios, error "
      "messages will be generated and the results may not be correct. Do you want to delete '" + name + "'?",
      COMMON::kMsgQuestion | ui::MbYesNo);
  if (answer != ui::MsgYes) return;
  // Takes effect in the shared families at once, not on OK. Cancel brings the unit back from the
  // copies.
  uf.DeleteUnitType(name);
  RefillUnits(family);
}

// ---- storing ----

void ParameterPreferenceForm::StorePreferences(bool withDatabase) {
  // OnOk passes true. OnSetAsDefault and OnSavePreferences pass false, since writing the window's
  // values elsewhere must neither load a database file nor change which databases are in use.
  if (withDatabase) {
    // Both choices are taken before either kind is loaded, so loading one kind cannot change
    // the choice made for the other.
    const bool useParam = CHK_DBParam.enabled() && CHK_DBParam.value() == 1;
    const bool useUnits = CHK_DBUnits.enabled() && CHK_DBUnits.value() == 1;
    const struct {
      ui::CheckBox* box;
      std::int16_t item;
      bool use;
      int source;
    } boxes[] = {{&CHK_DBParam, 7, useParam, 2}, {&CHK_DBUnits, 8, useUnits, 3}};
    for (const auto& b : boxes) {
      CDatabaseObject* db = b.box->tag.empty() ? nullptr : COMPDATA::Connection(std::atoi(b.box->tag.c_str()));
      if (db == nullptr) continue;
      // A ticked database is read if it was not in use before (2) or if a database box was
      // clicked. If it was already in use and no box was touched, its file is not read again.
      if (b.use && (db->DBField(b.item) == 2 || databaseChoice_)) {
        InputPrefsData loaded;
        // The loaded preferences stay in the record and are shown, so storing the controls
        // below keeps them.
        if (IOFILES::LoadPreferenceFile(db->CheckDBFileName(), b.source, loaded) == 0) {
          if (b.source == 2) ShowParameterPreferences(false);
          if (b.source == 3) ShowUnitPreferences();
        }
      }
      // Records 1 for in use and 2 for available but not in use, the state the next store compares
      // with.
      db->SetDBField(b.item, b.use ? 1 : 2);
    }
  }
  InputPrefsData& p = COMPDATA::InputPrefs;
  p.HGLPressure = OPT_HGL.value() ? 0 : 1;
  p.FlowRateType = OPT_VolumetricFlowRate.value() ? 0 : 1;
  const int friction = CMB_RoughnessType.listIndex();
  p.LossModel = static_cast<std::int16_t>(friction >= 0 ? CMB_RoughnessType.itemData(friction) : 0);
  // True is kept as -1 in the record. ShowParameterPreferences accepts any value other than 0 as
  // ticked.
  p.UseLastPipe = CHK_UseLastPipeData.value() == 1 ? -1 : 0;
  const std::string material = CMB_DefaultMaterial.text();
  p.DefaultMaterial = (material == "(Unspecified)" || material.empty()) ? std::string("None") : material;

  p.ElevationSpecified = SelectedOption(OPT_ElevationSpecified);
  // An elevation is kept for kind 1 alone. For the others the units and value are reset, so that
  // an old number does not linger in the record.
  if (p.ElevationSpecified == 1) {
    p.DefaultElevationUnits = CMB_DefaultElevationUnits.text();
    p.DefaultElevation = CommonNumbers::ParseSingleValue(TXT_DefaultElevation.text());
  } else {
    p.DefaultElevationUnits = "None";
    p.DefaultElevation = 0.0f;
  }

  // A blank box counts as a factor of 1, which leaves results unscaled, instead of being parsed as
  // a number. Text such as " 1.1 " is trimmed and read as 1.1.
  const auto factor = [](const ui::TextBox& box) {
    const std::string text = CommonStrings::TrimBlanks(box.text());
    return text.empty() ? 1.0f : CommonNumbers::ParseSingleValue(text);
  };
  p.PipeDesign = factor(TXT_DesignFactorPipe);
  p.PipeDesignLosses = factor(TXT_DesignFactorPipeLosses);
  p.JctDesign = factor(TXT_DesignFactorJct);
  p.PumpDesign = factor(TXT_DesignFactorPump);
  p.PipeDesignHeatTransfer = factor(TXT_DesignFactorHeatTransfer);

  p.UnitSystem = SelectedOption(OPT_UnitSystem);
  for (int f = 0; f < Units::kNumFamilies; ++f) {
    // Families whose status is not 1 are passed over and keep the preferred unit already in the
    // record.
    if (Units::GetFamilyStatus(f) != 1) continue;
    const std::string unit = GetListedPreferredUnit(f);
    p.PreferredUnits[static_cast<std::size_t>(f)] = unit;
    Units::UnitFamilies[static_cast<std::size_t>(f)].MakePreferredUnitAvailable(unit);
  }
}

// Offers the families in a window of their own and gives the output tables the preferred units of
// those chosen. It reads the units from COMPDATA::InputPrefs, so StorePreferences must have run.
// Returns false, with Output Control unchanged, if the user cancels.
bool ParameterPreferenceForm::ApplyPreferredUnitsToOutput() {
  ApplyUnitsForm apply(backend());
  apply.load();
  apply.LoadPreferredUnits();
  apply.show(ui::Modal, this);
  if (apply.Cancelled != 0) {
    apply.unload();
    return false;
  }
  const std::vector<int> chosen = apply.SelectedFamilies();
  const auto isChosen = [&chosen](int family) {
    return std::find(chosen.begin(), chosen.end(), family) != chosen.end();
  };
  const InputPrefsData& p = COMPDATA::InputPrefs;
  // The ten tables of a run's results; the time-series lists keep their own units.
  for (int t = OutputControlData::Pipes; t <= OutputControlData::SlurryPipes; ++t) {
    OutputControlData::ChosenParams& table = COMPDATA::OutputControl.Tables[static_cast<std::size_t>(t)];
    const std::vector<COutputParam>& catalogue = COMPDATA::OutputParamsOfTable(t);
    // The parameters of a table are counted from 1 up to and including Count(); element 0 is not
    // used here.
    for (int i = 1; i <= table.Count(); ++i) {
      const int param = table.Params[static_cast<std::size_t>(i)];
      // A parameter number of 0 or less, or past the end of the catalogue, has no entry to look
      // up, so its units are left alone.
      if (param <= 0 || param >= static_cast<int>(catalogue.size())) continue;
      const COutputParam& entry = catalogue[static_cast<std::size_t>(param)];
      if (!entry.UsesUnits || !isChosen(entry.UnitType)) continue;
      // The unit type is an index into PreferredUnits, so it must lie within the number of
      // families.
      if (entry.UnitType < 0 || entry.UnitType >= Units::kNumFamilies) continue;
      table.Units[static_cast<std::size_t>(i)] = p.PreferredUnits[static_cast<std::size_t>(entry.UnitType)];
    }
  }
  COMPDATA::OutputControl.TimeUnits = p.PreferredUnits[Units::kTime];
  apply.unload();
  return true;
}

// ---- buttons ----

void ParameterPreferenceForm::OnOk() {
  // The checks come before anything is stored. A failed one leaves the window open on the units
  // page with the family at fault selected, so the user can correct it and press OK again.
  const int empty = Units::FindFamilyWithoutUsedUnits(-1);
  if (empty >= 0) {
    COMMON::Beep();
    Warn("There must be at least one unit selected for:\r\n" + Units::GetUnitFamilyName(empty));
    TAB_ParamPreferences.setTab(1);
    SelectFamily(empty);
    return;
  }
  for (int f = 0; f < Units::kNumFamilies; ++f) {
    if (Units::GetFamilyStatus(f) != 1) continue;
    const std::string unit = GetListedPreferredUnit(f);
    const std::int16_t index = CommonStrings::IsTextSpecified(unit) ? Units::GetUnitIndex(f, unit) : -1;
    // A blank or unknown unit gives an index of 0 or less, and a known unit that is not ticked has
    // a status other than 1. Both are refused, as the model would be left with a preferred unit it
    // cannot use.
    if (index <= 0 || Units::GetUnitStatus(f, index) != 1) {
      COMMON::Beep();
      Warn("The preferred unit for " + Units::GetUnitFamilyName(f) +
           " is not currently available.\r\nPlease choose another preferred unit.");
      TAB_ParamPreferences.setTab(1);
      SelectFamily(f);
      return;
    }
  }

  // Runs after the checks, so that an OK that was refused adds no units. An empty result means
  // there is nothing to report.
  const std::string restored = RestoreUnitsUsedByModel();
  if (!restored.empty()) {
    COMMON::Beep();
    COMMON::ShowMessage(
        "The following components had units which were not in your Unit Configuration.\r\n"
        "The units found were added to your configuration.\r\n" + restored,
        COMMON::kMsgInformation);
  }

  StorePreferences(true);

  // Compares the record just stored with the copy from OnLoad, so a unit that was changed and then
  // changed back raises no question.
  if (COMPDATA::InputPrefs.PreferredUnits != savedPrefs_.PreferredUnits) {
    const int answer = COMMON::ShowMessageBox(
        "Do you want Output Control parameters to use the preferred units?",
        COMMON::kMsgQuestion | ui::MbYesNo);
    // The tests run from left to right: the units window opens only after Yes, and the second
    // question is asked only if that window was not cancelled and results are loaded.
    if (answer == ui::MsgYes && ApplyPreferredUnitsToOutput() && COMPDATA::OutputControl.ResultsLoaded) {
      if (COMMON::ShowMessageBox("Do you want to update the current output to use new Output Control parameters?",
                                 COMMON::kMsgQuestion | ui::MbYesNo) == ui::MsgYes) {
        ui::HourglassGuard hourglass(backend().services());
        OutputPreferenceForm::ShowResultsUnderNewPreferences();
      }
    }
  }

  // The changes are now accepted, so the copies are dropped before unload and cannot be put back
  // by QueryUnload.
  savedFamilies_.clear();
  GLOBAL::DataSaved = false;
  unload();
}

// Undoes both kinds of change: those made directly to the unit families and those made to the
// preferences record, including what the default buttons loaded into it.
void ParameterPreferenceForm::OnCancel() {
  for (std::size_t f = 0; f < savedFamilies_.size() && f < Units::UnitFamilies.size(); ++f) {
    Units::UnitFamilies[f].CopyMeFrom(savedFamilies_[f]);
  }
  savedFamilies_.clear();
  COMPDATA::InputPrefs = savedPrefs_;
  unload();
}

// Called when a parameter is edited, because the values then no longer come from the database.
// OnOk will mark that database as not in use unless the user ticks the box again.
void ParameterPreferenceForm::UncheckDBParam() {
  if (CHK_DBParam.value() != 0) CHK_DBParam.setValue(0);
}

void ParameterPreferenceForm::UncheckDBUnits() {
  if (CHK_DBUnits.value() != 0) CHK_DBUnits.setValue(0);
}

// Focus is set only if the button can take it, since this also runs from F1 and after the file and
// default buttons.
void ParameterPreferenceForm::FocusOk() {
  if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

void ParameterPreferenceForm::OnSetAsDefault() {
  const int answer = COMMON::ShowMessageBox(
      "Setting current window parameters preferences as the default will erase all previous user default"
      " settings. Are you sure you want to change the user defaults?",
      COMMON::kMsgQuestion | ui::MbYesNo);
  if (answer != ui::MsgYes) return;
  {
    ui::HourglassGuard wait(backend().services());
    InputPrefsData& p = COMPDATA::InputPrefs;
    // The three update calls take no values and work from the shared record, so the window's
    // values have to be stored there first. This copy serves to put fields back afterwards.
    const InputPrefsData aside = p;
    const int useLastPipe = CHK_UseLastPipeData.value();
    const std::string material = CMB_DefaultMaterial.text();
    StorePreferences(false);
    IOFILES::UpdateIniParameterPreferences();
    IOFILES::UpdateIniUnitPreferences();
    IOFILES::UpdateIniHighlightSettings();
    // The fields listed here return to their earlier values; the rest of the record, such as the
    // design factors, keeps what the window shows. Cancel still restores the whole record from
    // savedPrefs_.
    p.LossModel = aside.LossModel;
    p.ElevationSpecified = aside.ElevationSpecified;
    p.DefaultElevation = aside.DefaultElevation;
    p.DefaultElevationUnits = aside.DefaultElevationUnits;
    p.UnitSystem = aside.UnitSystem;
    p.Highlight = aside.Highlight;
    p.PreferredUnits = aside.PreferredUnits;
    CHK_UseLastPipeData.setValue(useLastPipe);
    CommonControls::SelectComboItemByText(CMB_DefaultMaterial, material);
  }
  FocusOk();
}

void ParameterPreferenceForm::OnUserDefault() {
  CHK_DBParam.setValue(0);
  CHK_DBUnits.setValue(0);
  InputPrefsData& p = COMPDATA::InputPrefs;
  // The loads below overwrite the record. These values are set aside so that the window can show
  // the user defaults while the record keeps its own units until OK.
  const std::int16_t unitSystem = p.UnitSystem, highlight = p.Highlight;
  const auto preferred = p.PreferredUnits;
  bool cancel = false;
  WORKMOD::RecallUserDefaults(cancel);
  if (cancel) return;
  {
    ui::HourglassGuard wait(backend().services());
    IOFILES::LoadUserUnitPreferences(0);
    IOFILES::LoadUserParameterPreferences(0);
    LST_UnitsUsed.clear();
    ShowUnitPreferences();
    ShowParameterPreferences(false);
  }
  // Must come after the two Show calls, which read the loaded values from the record.
  p.UnitSystem = unitSystem;
  p.Highlight = highlight;
  p.PreferredUnits = preferred;
  FocusOk();
}

void ParameterPreferenceForm::OnAppDefaults() {
  CHK_DBParam.setValue(0);
  CHK_DBUnits.setValue(0);
  // A heat transfer model starts from pressure and mass flow rate, other models from head and
  // volumetric flow rate.
  if (OUTPUT::IsHeatTransferModel()) {
    OPT_Pressure.setValue(true);
    OPT_MassFlowRate.setValue(true);
  } else {
    OPT_HGL.setValue(true);
    OPT_VolumetricFlowRate.setValue(true);
  }
  for (int i = 0; i < CMB_RoughnessType.listCount(); ++i) {
    if (CMB_RoughnessType.itemData(i) == 0) CMB_RoughnessType.setListIndex(i);
  }
  CHK_UseLastPipeData.setValue(1);
  OPT_ElevationSpecified[2].setValue(true);
  OPT_UnitSystem[0].setValue(true);
  // Resets the shared families at once; Cancel brings the earlier ones back. The unit system must
  // already be set to 0, because ShowDefaultPreferredUnits reads it from the option buttons.
  Units::InitUnitFamilies();
  LST_UnitsUsed.clear();
  ShowDefaultPreferredUnits();
  for (ui::TextBox* t : {&TXT_DesignFactorPipe, &TXT_DesignFactorPipeLosses, &TXT_DesignFactorJct,
                         &TXT_DesignFactorPump, &TXT_DesignFactorHeatTransfer}) {
    t->setText("1");
  }
  FocusOk();
}

void ParameterPreferenceForm::OnSavePreferences() {
  ui::Services& s = backend().services();
  const ui::FileDialogResult chosen = s.fileDialog(
      FileDialogRequests::SaveAs("Save Parameter Preferences As", "Data (*.dat)|*.dat", "dat"));
  if (chosen.cancelled) return;
  {
    ui::HourglassGuard wait(s);
    // The window's values are written; the working record stays as it was, and the window
    // keeps showing what the user entered.
    const InputPrefsData aside = COMPDATA::InputPrefs;
    StorePreferences(false);
    // StorePreferences writes to the shared record, so the result is copied out for the file and
    // the record is put back before the file is written.
    const InputPrefsData shown = COMPDATA::InputPrefs;
    COMPDATA::InputPrefs = aside;
    IOFILES::SavePreferenceFile(chosen.fileName, shown);
  }
  FocusOk();
}

void ParameterPreferenceForm::OnLoadPreferences() {
  ui::Services& s = backend().services();
  const ui::FileDialogResult chosen = s.fileDialog(FileDialogRequests::Open(
      "Recall Parameter Preferences", "Data (*.dat)|*.dat|All (*.*)|*.*", "dat"));
  if (chosen.cancelled) return;
  InputPrefsData loaded;
  int result = 0;
  {
    ui::HourglassGuard wait(s);
    result = IOFILES::LoadPreferenceFile(chosen.fileName, 1, loaded);
    // 0 means the file was read. On any other result the window and the database boxes stay as
    // they were.
    if (result == 0) {
      CHK_DBParam.setValue(0);
      CHK_DBUnits.setValue(0);
      // The window shows the loaded values; they reach the record on OK.
      const InputPrefsData aside = COMPDATA::InputPrefs;
      // The Show methods read the shared record, so the loaded values are lent to it while the
      // controls are filled. It must be put back afterwards, or the file's values would take
      // effect without OK.
      COMPDATA::InputPrefs = loaded;
      LST_UnitsUsed.clear();
      ShowUnitPreferences();
      ShowParameterPreferences(false);
      COMPDATA::InputPrefs = aside;
    }
  }
  FocusOk();
}

// Builds the layout from the inside out: controls into frames, frames into the two page frames,
// those into the tab pages, and the tab with the button row into the window.
void ParameterPreferenceForm::Arrange() {
  using namespace ui::lay;
  // The frames that hold each tab's page draw nothing of their own.
  FRM_Parameters.border = false;
  FRM_Units.border = false;
  PIC_ButtonImageRange.picture = "dropdown";
  PIC_ButtonImageRange.move(0, 0, 180, 180);
  // ---- parameters ----
  FRM_HeadPressure.setLayout(Column({OPT_HGL, OPT_Pressure}));
  FRM_FlowRate.setLayout(Column({OPT_VolumetricFlowRate, OPT_MassFlowRate}));
  // The check box has no label of its own, so it spans both columns; the combo boxes share the
  // second one, which takes the spare width.
  FRM_PipeData.setLayout(Grid({{LBL_RoughnessType, ui::Layout(CMB_RoughnessType).grow()},
                               {LBL_DefaultMaterial, CMB_DefaultMaterial},
                               {ui::Layout(CHK_UseLastPipeData).span(2)}}));
  // The elevation's value and units stand beside the option they belong to.
  FRM_Elevation.setLayout(Grid({{OPT_ElevationSpecified[0]},
                                {OPT_ElevationSpecified[1], ui::Layout(TXT_DefaultElevation).minWidth(900),
                                 CMB_DefaultElevationUnits},
                                {OPT_ElevationSpecified[2]}}));
  FRM_DesignFactors.setLayout(Grid({{LBL_DesignFactorPipe, ui::Layout(TXT_DesignFactorPipe).minWidth(900)},
                                    {LBL_DesignFactorPipeLosses, TXT_DesignFactorPipeLosses},
                                    {LBL_DesignFactorJct, TXT_DesignFactorJct},
                                    {LBL_DesignFactorPump, TXT_DesignFactorPump},
                                    {LBL_DesignFactorHeatTransfer, TXT_DesignFactorHeatTransfer}}));
  FRM_Parameters.setLayout(Column({Row({ui::Layout(FRM_HeadPressure).grow(), ui::Layout(FRM_FlowRate).grow()}),
                                   FRM_PipeData,
                                   Row({ui::Layout(FRM_Elevation).grow(), ui::Layout(FRM_DesignFactors).grow()}),
                                   CHK_DBParam, Stretch()}));
  // Page 0 holds the parameters and page 1 the units. OnTabClick and the setTab calls rely on
  // these numbers.
  TAB_ParamPreferences.page(0).setLayout(Column({ui::Layout(FRM_Parameters).grow()}));
  // ---- units: the families beside their units, the commands at the right ----
  FRM_UnitDescription.setLayout(Column({ui::Layout(LBL_UnitDescription).minWidth(3000)}));
  FRM_UnitSystem.setLayout(Column({OPT_UnitSystem[0], OPT_UnitSystem[1], OPT_UnitSystem[2], CHK_ApplySI,
                                   BTN_SetCustomUnits}));
  // The top row grows with the window, so extra height goes to the two lists, while the
  // description and the database box keep their own height below.
  FRM_Units.setLayout(Column({
      Row({Column({Row({ui::Layout(LBL_UnitFamily).minWidth(2100), LBL_PreferredHeader, Stretch()}),
                   ui::Layout(LST_UnitFamily).minWidth(3900).grow()})
               .grow(),
           Column({LBL_UnitsUsed, ui::Layout(LST_UnitsUsed).minWidth(2400).grow()}).grow(),
           Column({BTN_SetPreferred, BTN_AddSI, BTN_AddEnglish, BTN_RemoveAll,
                   Row({ui::Layout(BTN_CustomUnit).grow(), PIC_ButtonImageRange}), FRM_UnitSystem, Stretch()})})
          .grow(),
      FRM_UnitDescription,
      CHK_DBUnits,
  }));
  TAB_ParamPreferences.page(1).setLayout(Column({ui::Layout(FRM_Units).grow()}));
  setLayout(Column({ui::Layout(TAB_ParamPreferences).grow(),
                    Buttons({BTN_RecallPreferences, BTN_SavePreferences, BTN_UserDefaults, BTN_SetAsDefault,
                             BTN_AppDefaults, BTN_Help, BTN_Cancel, BTN_OK})}));
}
