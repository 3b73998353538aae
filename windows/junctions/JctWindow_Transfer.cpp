// The common fields of a junction window: shown from and moved into the window's junction, their
// checks, the OK path, the function keys, Jump and the input highlighting.
#include <cmath>
#include <cstddef>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/CScenarioHost.h"
#include "model/GRAPHICS_Clear.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "output/OUTPUT.h"
#include "platform/ui/TextCompare.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/JctWindow.h"
#include "workspace/FindForm.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

bool InGroup(std::int16_t type, std::initializer_list<std::int16_t> group) {
  for (std::int16_t t : group)
    if (t == type) return true;
  return false;
}
bool HasInitialPressure(std::int16_t type) { return !InGroup(type, {2, 4}); }
bool HasInitialTemperature(std::int16_t type) { return !InGroup(type, {2, 3, 4}); }
bool HasOutletElevation(std::int16_t type) { return !InGroup(type, {1, 2, 3, 4, 7, 11, 16, 19, 27}); }
bool HasDesignFactor(std::int16_t type) { return !InGroup(type, {11, 19}); }

CJctCommon* TransferJct(std::int16_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < GLOBAL::JctList.size() ? GLOBAL::JctList[static_cast<std::size_t>(i)].get()
                                                                       : nullptr;
}

int ChosenIndex(ui::ControlArray<ui::OptionButton>& options) {
  for (int i : options.indices())
    if (options[i].value()) return i;
  return -1;
}

std::string BoxText(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()); }

void Warn(const std::string& text) {
  COMMON::Beep();
  COMMON::ShowMessageBox(text, COMMON::kMsgExclamation);
}

void FocusAndSelect(ui::TextBox& box) {
  if (box.visible() && box.enabled()) {
    box.setFocus();
    box.selectAll();
  }
}

}  // namespace

void JctWindow::InitJctWindowCommon() {
  CJctCommon& j = *FormJctObj;
  Junction::ShowElevationValue(TXT_Elevation, CMB_ElevationUnits, j.Elevation(), j.ElevationUnits());
  const bool outlet = HasOutletElevation(jctType_);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_ElevationIn, &CHK_ElevationSame, &TXT_ElevationOut, &LBL_ElevationOut})
    c->setVisible(outlet);
  if (outlet) {
    if (j.SecondElevationUsed) {
      CHK_ElevationSame.setValue(0);
      TXT_ElevationOut.setText(CommonNumbers::NumberToText(j.ElevationOut()));
    } else {
      CHK_ElevationSame.setValue(1);
    }
    OnElevationSameClickForLoad();
  }
  Junction::FillIconSizeCombo(CMB_IconSize);
  if (HasInitialPressure(jctType_)) {
    TXT_InitialHead.setText("");
    if (CommonStrings::IsTextSpecified(j.InitialPressureUnits) && j.InitialPressureType >= 0 && j.InitialPressureType <= 1) {
      CommonControls::ClearOptionButtons(OPT_InitialHead);
      OPT_InitialHead[j.InitialPressureType].setValue(true);
      if (JctForm::SelectListedUnit(CMB_InitialHeadUnits, j.InitialPressureUnits))
        TXT_InitialHead.setText(CommonNumbers::NumberToText(j.InitialPressure));
    } else {
      CommonControls::ClearOptionButtons(OPT_InitialHead);
      OPT_InitialHead[COMPDATA::InputPrefs.HGLPressure == 1 ? 1 : 0].setValue(true);
    }
  }
  if (HasInitialTemperature(jctType_)) {
    Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
    if (OUTPUT::IsHeatTransferModel()) {
      CommonControls::SetTextBoxEnabled(TXT_InitialTemperature, true);
      CMB_InitialTemperatureUnits.setEnabled(true);
      LBL_InitialTemperature.setEnabled(true);
      TXT_InitialTemperature.setText("");
      if (CommonStrings::IsTextSpecified(j.InitialTemperatureUnits) &&
          JctForm::SelectListedUnit(CMB_InitialTemperatureUnits, j.InitialTemperatureUnits))
        TXT_InitialTemperature.setText(CommonNumbers::NumberToText(j.InitialTemperature));
    } else {
      CommonControls::SetTextBoxEnabled(TXT_InitialTemperature, false, false, true);
      CMB_InitialTemperatureUnits.setEnabled(false);
      LBL_InitialTemperature.setEnabled(false);
    }
  }
  if (jctType_ != 27 && OPT_SpecialCondition.exists(0)) {
    if (j.SpecialCondition() == 0) OPT_SpecialCondition[0].setValue(true);
    else if (j.SpecialCondition() != -1 && OPT_SpecialCondition.exists(1)) OPT_SpecialCondition[1].setValue(true);
  }
  if (const CJctType* type = j.SpecificJunctionType(); type && type->TransientSpecialCondition >= 0 && TransientOptions() &&
                                                       TransientOptions()->exists(type->TransientSpecialCondition))
    (*TransientOptions())[type->TransientSpecialCondition].setValue(true);
  // 0 clears both boxes, so a junction shown after a Jump does not keep the previous one's.
  CHK_DisplayNumber.setValue((j.ShowNameNum & 1) ? 1 : 0);
  CHK_DisplayName.setValue((j.ShowNameNum & 2) ? 1 : 0);
  std::int16_t iconVariant = j.IconIndex, iconRotation = j.IconRotation;
  IMG_Icon.setPicture(WORKMOD::LoadJctIcon(0, jctType_, iconVariant, iconRotation));
  IMG_Icon.tag = std::to_string(Junction::GetJctIconKey(jctType_, j.IconIndex, 0, "s"));
  if (COMPDATA::WorkspacePrefs.IconSource == 1) CommonControls::EnableContainerControls(*this, FRM_Icon, false);
  if (j.ImageSize() < 0) {
    CHK_DefaultIconSize.setValue(1);
    OnDefaultIconSizeClick();
  } else {
    CHK_DefaultIconSize.setValue(0);
    LBL_IconSize.setEnabled(true);
    CMB_IconSize.setEnabled(true);
    CMB_IconSize.setListIndex(CommonControls::FindComboIndexByItemData(CMB_IconSize, static_cast<std::int32_t>(j.ImageSize())));
  }
  if (HasDesignFactor(jctType_)) TXT_DesignFactorJct.setText(CommonNumbers::NumberToText(j.DesignFactor));
  std::string marker;
  TXT_Notes.setText(CommonStrings::DecodeLineBreaks(j.Notes(), marker, false));
  Junction::SetNotesTabIcon(TAB_Specs, TXT_Notes.text());
  ShowCustomLink();
  if (!keepSpecTab_) TAB_Specs.setTab(0);
}

void JctWindow::OnElevationSameClickForLoad() {
  const bool same = CHK_ElevationSame.value() == 1;
  if (same) TXT_ElevationOut.setText("");
  CommonControls::SetTextBoxEnabled(TXT_ElevationOut, !same);
}

void JctWindow::TransferCommonJctWindowData() {
  TraceStep(1, "  Calling common data transfer");
  Trace(1, "  Starting common transfer");
  // The labels-changed flag is not cleared here: a transfer made earlier in the visit (for the
  // Status page, Same As or a component) compared against the window's junction and may have
  // been the only one to see the change, which OK must still draw.
  CJctCommon& j = *FormJctObj;
  if (accepting_ && CurrentJctIndex > 0 && !BoxText(TXT_JctNumber).empty()) {
    const std::int16_t number = CommonNumbers::ParseIntegerValue(BoxText(TXT_JctNumber));
    if (number != j.Number() && number > 0) {
      Trace(1, "  Number changed checks");
      OUTPUT::ChangeJunctionDeltaTags(j.Number(), number);
      j.SetLoadFlagForObj(1);
      j.UpdateTagOnly(number);
      j.SetLoadFlagForObj(0);
      GLOBAL::LabelsChanged = true;
    }
  }
  const std::string name = CMB_Name.text();
  if (name != j.Name()) {
    Trace(1, "  Name changed checks");
    if ((formUsage_ == 0 || asksNameDisplayAlways_) && CHK_DisplayName.value() == 0 && j.Name() == COMPDATA::GetJctTypeName(jctType_) &&
        COMMON::ShowMessageBox("Do you want to display the " + COMPDATA::GetJctTypeName(jctType_) + " junction name on the Workspace?",
                               COMMON::kMsgQuestion + 4) == 6)
      CHK_DisplayName.setValue(1);
    j.SetName(name);
    GLOBAL::LabelsChanged = true;
  }
  Trace(1, "  Second elevation checks");
  if (HasOutletElevation(jctType_)) {
    if (CHK_ElevationSame.value() == 1 || BoxText(TXT_ElevationOut).empty()) {
      j.SecondElevationUsed = false;
    } else {
      j.SecondElevationUsed = true;
      j.SetElevationOut(CommonNumbers::ParseSingleValue(BoxText(TXT_ElevationOut)));
    }
  }
  Trace(1, "  Regular elevation checks");
  if (!BoxText(TXT_Elevation).empty()) {
    j.SetElevationUnits(CMB_ElevationUnits.text());
    j.SetElevation(CommonNumbers::ParseSingleValue(BoxText(TXT_Elevation)));
  } else {
    j.SetElevationUnits("None");
    j.SetElevation(0.0f);
  }
  if (HasInitialPressure(jctType_)) {
    Trace(1, "  Initial pressure transfer");
    j.InitialPressureType = static_cast<std::int16_t>(ChosenIndex(OPT_InitialHead));
    if (!BoxText(TXT_InitialHead).empty()) {
      j.InitialPressure = CommonNumbers::ParseDoubleValue(BoxText(TXT_InitialHead));
      j.InitialPressureUnits = CMB_InitialHeadUnits.text();
    } else {
      j.InitialPressure = 0.0;
      j.InitialPressureUnits = "None";
    }
  }
  if (HasInitialTemperature(jctType_)) {
    Trace(1, "  Initial temperature transfer");
    if (!BoxText(TXT_InitialTemperature).empty()) {
      j.InitialTemperature = CommonNumbers::ParseDoubleValue(BoxText(TXT_InitialTemperature));
      j.InitialTemperatureUnits = CMB_InitialTemperatureUnits.text();
    } else {
      j.InitialTemperature = 0.0;
      j.InitialTemperatureUnits = "None";
    }
  }
  bool conditionsChanged = false;
  // The conditions as the model holds them (an earlier transfer of this visit may have changed
  // the window's copy already).
  const CJctCommon* stored = CurrentJctIndex > 0 ? TransferJct(CurrentJctIndex) : nullptr;
  if (!stored) stored = &j;
  if (j.JctSupportsSpecialConditions() && OPT_SpecialCondition.exists(0)) {
    Trace(1, "  Special condition transfer");
    const std::int16_t old = j.SpecialCondition();
    const int chosen = ChosenIndex(OPT_SpecialCondition);
    std::int16_t value = old;
    if (jctType_ == 27) value = old;
    else if (chosen == 0) value = 0;
    else if (jctType_ == 9 || jctType_ == 17 || jctType_ == 10) value = chosen == 1 || chosen == 2 ? static_cast<std::int16_t>(chosen) : old;
    else if (jctType_ == 15) value = 2;
    else if (jctType_ == 21 && chosen == 1) value = 2;
    else if (chosen == 1) value = 1;
    conditionsChanged = value != stored->SpecialCondition();
    j.SetSpecialCondition(value);
  }
  if (CJctType* type = j.SpecificJunctionType(); type && type->TransientSpecialCondition >= 0 && TransientOptions()) {
    const int chosen = ChosenIndex(*TransientOptions());
    const std::int16_t value = static_cast<std::int16_t>(chosen < 0 ? 0 : chosen);
    const CJctType* storedType = stored->SpecificJunctionType();
    if (value != (storedType ? storedType->TransientSpecialCondition : type->TransientSpecialCondition)) conditionsChanged = true;
    type->TransientSpecialCondition = value;
  }
  Trace(1, "  Workspace display transfer");
  const std::int16_t showNameNum = static_cast<std::int16_t>((CHK_DisplayNumber.value() == 1 ? 1 : 0) + (CHK_DisplayName.value() == 1 ? 2 : 0));
  if (showNameNum != j.ShowNameNum) GLOBAL::LabelsChanged = true;
  j.ShowNameNum = showNameNum;
  Trace(1, "  Icon size transfer");
  const float size = CHK_DefaultIconSize.value() == 1 || CMB_IconSize.listIndex() < 0
                         ? -1.0f
                         : static_cast<float>(CMB_IconSize.itemData(CMB_IconSize.listIndex()));
  if (size != j.ImageSize()) GLOBAL::LabelsChanged = true;
  j.SetImageSize(size);
  Trace(1, "  Notes transfer");
  std::string marker;
  j.SetNotes(CommonStrings::EncodeLineBreaks(TXT_Notes.text(), marker, false));
  Trace(1, "  Icon image transfer");
  if (!IMG_Icon.tag.empty()) {
    j.IconIndex = Junction::GetIconIndexFromChoice(IMG_Icon.tag);
    // A new icon: the model junction's picture leaves the shared pictures, and the workspace is
    // drawn again once the junction has taken the window's data.
    const CJctCommon* model = CurrentJctIndex > 0 ? TransferJct(CurrentJctIndex) : nullptr;
    if (model && model->IconIndex != j.IconIndex) {
      if (COMPDATA::WorkspacePrefs.IconSource == 2)
        COMPDATA::IconManager.RemoveJctIcon(model->Number(), model->JctType, model->IconIndex, model->IconRotation, false);
      GLOBAL::LabelsChanged = true;
    }
  }
  if (HasDesignFactor(jctType_)) {
    Trace(1, "  Design factor transfer");
    j.DesignFactor = BoxText(TXT_DesignFactorJct).empty() ? 1.0f : CommonNumbers::ParseSingleValue(BoxText(TXT_DesignFactorJct));
  }
  const bool rawData = CommonStrings::IsTextSpecified(RawDataFileName);
  Trace(1, rawData ? "  Raw Data transfer" : "  Raw Data empty");
  j.RawDataFileName = rawData ? RawDataFileName : "None";
  const std::string custom = CMB_CustomList.text();
  const bool customNamed = !(custom.empty() || custom == "(None)");
  Trace(1, customNamed ? "  Custom name transfer" : "  Custom name empty");
  j.CustomName = customNamed ? CommonStrings::TrimBlanks(CommonStrings::RemoveLineBreaks(custom)) : "None";
  // Only the accepted change clears the results: a look at the Status page or a copy from
  // another junction, which Cancel may still undo, keeps them.
  if (conditionsChanged && accepting_ && conditionsClearResults_) {
    Trace(1, "  Conditions changed, clearing output");
    bool cancelled = false;
    GRAPHICS::ClearScenarioResults(0, true, false, cancelled, false);
    GLOBAL::LabelsChanged = true;
  }
  Trace(1, "  Done with common transfer");
}

void JctWindow::ValidateJctNumberEntry(bool& failed) {
  TraceStep(1, "  Checking Jct Number");
  const std::string text = BoxText(TXT_JctNumber);
  if (text.empty()) return;
  const CJctCommon* model = TransferJct(CurrentJctIndex);
  const auto refuse = [&](const std::string& message) {
    if (!message.empty()) Warn(message);
    TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    FocusAndSelect(TXT_JctNumber);
    failed = true;
  };
  // Text that is no number reads as 0 and so falls outside the range; a number too large for a
  // junction number cannot be read at all.
  const std::int16_t number = CommonNumbers::ParseIntegerValue(text);
  if (CommonNumbers::ParseErrorPending()) {
    refuse("Only integers are allowed for junction label numbers. Please select a new junction label.");
    return;
  }
  if (number < 1 || number > 30000) {
    refuse("All junction numbers must be integers between 0 and 30000. Please select a new junction number.");
    return;
  }
  TXT_JctNumber.setText(std::to_string(number));
  if (model && number == model->Number()) return;
  if (COMPDATA::JctTagRegister && !COMPDATA::JctTagRegister->IsTagOKToUse(number)) {
    refuse("A junction has already been assigned '" + text + "' as a label number in one or more scenarios.\r\n"
           "Please select one that is not currently being used.");
    return;
  }
  if (model && COMPDATA::JctTagRegister && COMPDATA::JctTagRegister->IsTagUsedInAParentScenario(model->Number())) {
    const int answer = COMMON::ShowMessageBox(
        "This junction exists in one or more parent scenarios. If you change the junction number all junction data will "
        "become permanently disconnected from the parent scenario.\r\n\r\nDo you want to change the junction number here?",
        COMMON::kMsgQuestion + 1 + 256);
    if (answer != 1) refuse("");
  }
}

void JctWindow::ValidateInitialPressureEntry(bool& failed) {
  TraceStep(1, "  Checking Initial Pressure");
  Junction::ValidateInitialPressureBox(TXT_InitialHead, CMB_InitialHeadUnits, OPT_InitialHead[1].value(), failed);
}

void JctWindow::ValidateInitialTemperatureEntry(bool& failed) {
  TraceStep(1, "  Checking Initial Temperature");
  Junction::ValidateTemperatureEntry(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
}

bool JctWindow::DataOK() {
  EndTableEdits();
  const bool valid = CheckFormData();
  TraceStep(1, "  Setting flags");
  if (!valid) return false;
  if (formUsage_ == 0 && GRAPHICS::ConfirmClearResults(false)) {
    TempRawDataOverwrite = 0;
    return false;
  }
  TraceStep(1, "  Calling Data Transfer");
  accepting_ = true;
  XferDataFromForm();
  accepting_ = false;
  CheckCustomLink();
  if (formUsage_ == 0) {
    std::string message;
    if (CJctType* type = FormJctObj->SpecificJunctionType(); type && !type->SteadyTransientConsistent(*FormJctObj, message)) {
      COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
      return false;
    }
  }
  CJctCommon* model = TransferJct(CurrentJctIndex);
  if (!model) return false;
  // The junction stops using its former curve data set in the current scenario when it names
  // another one or none.
  const std::string oldRawData = model->RawDataFileName;
  const bool oldRawDataNamed = CommonStrings::IsTextSpecified(oldRawData);
  if (CurrentJctIndex > 0 && oldRawDataNamed && !ui::EqualNoCase(FormJctObj->RawDataFileName, oldRawData))
    COMPDATA::RawDataManager().RemoveRawDataReference(oldRawData, model->Number(), COMPDATA::ScenarioHost().CurrentNumber());
  // The workspace marks junctions whose transient values vary: a change of that redraws the labels.
  if (CJctType* edited = FormJctObj->SpecificJunctionType(); edited && edited->JctSupportsTransientData) {
    CJctType* stored = model->SpecificJunctionType();
    const CRawDataSet* before = stored ? stored->TransientData(0) : nullptr;
    const CRawDataSet* after = edited->TransientData(0);
    if (!before || !after || before->YDataVaries(1) != after->YDataVaries(1)) GLOBAL::LabelsChanged = true;
  }
  // A new number is registered with the model junction before the rest is copied.
  if (CurrentJctIndex > 0 && model->Number() != FormJctObj->Number()) model->SetNumber(FormJctObj->Number());
  TraceStep(1, "  Copying TempObj to JctObj");
  model->CopyMeFrom(*FormJctObj, 2);
  AfterStore(*model);
  TraceStep(1, "  Calling Final Xfer");
  if (formUsage_ == 0) UpdateJctAfterEdit();
  if (COMPDATA::InputPrefs.ElevationSpecified == 2 && jctType_ != 2) {
    COMPDATA::InputPrefs.LastElevation = model->Elevation();
    COMPDATA::InputPrefs.LastElevationUnits = model->ElevationUnits();
  }
  // The scenarios below the current one follow the junction from its old set to its new one.
  if (CurrentJctIndex > 0) {
    if (!CommonStrings::IsTextSpecified(model->RawDataFileName) && oldRawDataNamed) TempRawDataOverwrite = 4;
    if (TempRawDataOverwrite == 1 || TempRawDataOverwrite == 4) {
      // The descendants read the junction through the current scenario's record lines: these
      // take the junction's new set first.
      if (CScenarioManager* manager = COMPDATA::ScenarioManager.get()) manager->UpdateCurrentScenario();
      COMPDATA::RawDataManager().ChangeRawDataRefsOnDataSetChange(model->Number(), 1, oldRawData, model->RawDataFileName);
    }
  }
  TempRawDataOverwrite = 0;
  return true;
}

void JctWindow::UpdateJctAfterEdit() {
  CJctCommon* jct = TransferJct(CurrentJctIndex);
  if (!jct || CurrentJctIndex <= 0) return;
  if (jct->SpecialCondition() != -1 && jct->JctType != 11) WORKMOD::UpdateJctStatus(CurrentJctIndex);
  WORKMOD::InvalidateJctIcon(*jct);
  if (CommonStrings::IsTextSpecified(jct->RawDataFileName)) jct->UpdateRawDataRefs();
  const bool defined = jct->IsJctDefined(false, true) != 0;
  bool cancelled = false;
  COMPDATA::MarkModelChanged(false, false, cancelled);
  CMainWindow* main = CMainWindow::Current();
  if (!defined && main) main->SetCheckList_Status(3, false);
  if (GLOBAL::LabelsChanged) {
    jct->UpdateJctLabel(true);
    WORKMOD::UpdateAllObjectLabels(0, 0);
    SOLVMOD::SetModelStatus(false, false, true);
    if (main && defined && !main->CheckList_Status(3)) main->SetCheckList_Status(3, COMPDATA::AllObjectsDefined());
    WORKMOD::RedrawWorkspace();
  }
  WORKMOD::RefreshObjectStatusColors();
}

void JctWindow::HandleKey(int& key, int shift) {
  if (key == ui::Key::F1) {
    key = 0;
    ShowHelp();
  } else if (key == ui::Key::F2) {
    highlightOn_ = !highlightOn_;
    const bool option = COMPDATA::InputPrefs.Highlight != 0;
    if (highlightOn_ != option) {
      if (CMainWindow* main = CMainWindow::Current()) main->Dispatch(1711);
      else COMPDATA::InputPrefs.Highlight = highlightOn_ ? -1 : 0;
    }
    if (HasCommonHighlightRows()) ApplyCommonHighlight(highlightOn_);
    ApplyHighlight(highlightOn_);
  } else if (key == ui::Key::F5) {
    // A read-only window (its Jump disabled) stores nothing, so it cannot go on either.
    if (GLOBAL::NumJcts <= 1 || formUsage_ == 5 || !BTN_Jump.enabled()) return;
    std::int16_t target = 0;
    if (shift == ui::CtrlMask) target = Junction::GetAdjacentJctIndex(static_cast<std::int16_t>(-CurrentJctIndex), false);
    else if (shift == (ui::CtrlMask | ui::ShiftMask) && !NextOfAnyTypeOnShift())
      target = Junction::GetAdjacentJctIndex(static_cast<std::int16_t>(-CurrentJctIndex), true);
    else if (shift == ui::ShiftMask && !NextOfAnyTypeOnShift()) target = Junction::GetAdjacentJctIndex(CurrentJctIndex, true);
    else target = Junction::GetAdjacentJctIndex(CurrentJctIndex, false);
    key = 0;
    JumpToJctIndex = target;
    BTN_Jump_Click();
  } else if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
    // Taken here: passed on, the key would start the window layer's calculator a second time.
    key = 0;
    WORKMOD::RunWindowsCalculator();
  }
}

void JctWindow::RefreshHighlight() {
  if (Loading) return;
  for (int i = 0; i < 2; ++i) {
    int key = ui::Key::F2;
    HandleKey(key, 0);
  }
}

void JctWindow::Paint(ui::Control& field, bool on, bool required, bool applicable) {
  if (!applicable || !field.enabled()) {
    field.setBackColor(ui::kButtonFace);
    return;
  }
  // A required field stays marked while highlighting is on, whether or not it holds a value.
  field.setBackColor(on && required ? Junction::GetHighlightColor() : ui::kWindowBackground);
}

void JctWindow::PaintLabel(ui::Label& label, bool highlight) {
  label.setBackColor(highlight ? Junction::GetHighlightColor() : ui::kButtonFace);
}

void JctWindow::PaintEventValues(JctTransientPage& transient, bool on) {
  int start = -1;
  for (int i : transient.OPT_StartTransient.indices())
    if (transient.OPT_StartTransient[i].value()) start = i;
  for (int i = 0; i < 2; ++i)
    if (transient.Events[static_cast<std::size_t>(i)]) Paint(transient.Events[static_cast<std::size_t>(i)]->TXT_EventValue, on, start >= i + 1);
}

void JctWindow::ApplyCommonHighlight(bool on) {
  Paint(TXT_Elevation, on, true);
  Paint(TXT_ElevationOut, on, true, CHK_ElevationSame.value() != 1);
  for (int i = 0; i <= 1; ++i) LBL_ConnectedPipe[i].setBackColor(on ? Junction::GetHighlightColor() : ui::kButtonFace);
}

void JctWindow::BTN_Jump_Click() {
  // The entries are accepted and applied first, as OK would: a refused entry stops the jump.
  if (!DataOK()) {
    JumpToJctIndex = 0;
    JumpToPipeIndex = 0;
    return;
  }
  if (JumpToJctIndex <= 0 && JumpToPipeIndex <= 0) {
    // Without a target of its own the window asks for one in the Find window.
    FindForm find(backend());
    find.load();
    find.ShowJump(this);
    const bool cancelled = find.Cancelled;
    JumpToPipeIndex = cancelled ? std::int16_t{0} : find.JumpToPipeIndex;
    JumpToJctIndex = cancelled ? std::int16_t{0} : find.JumpToJctIndex;
    find.unload();
  }
  // Nothing to go to: the window stays on its junction, whose entries are in the model now and
  // can no longer be cancelled.
  if ((JumpToJctIndex <= 0 && JumpToPipeIndex <= 0) || (JumpToPipeIndex <= 0 && JumpToJctIndex == CurrentJctIndex)) {
    BTN_Cancel.setEnabled(false);
    JumpToJctIndex = 0;
    JumpToPipeIndex = 0;
    return;
  }
  const CJctCommon* target = JumpToPipeIndex > 0 ? nullptr : TransferJct(JumpToJctIndex);
  const CJctCommon* here = TransferJct(CurrentJctIndex);
  if (target && here && target->JctType == here->JctType) {
    InitFormJctObj();
    DiscardTempData();
    CurrentJctIndex = JumpToJctIndex;
    WORKMOD::NoteSpecWindowJump(false);
    WORKMOD::SelectSingleObject(CurrentJctIndex);
    JumpToJctIndex = 0;
    JumpToPipeIndex = 0;
    LoadFormFromJct();
    return;
  }
  if (JumpToPipeIndex > 0) JumpToJctIndex = 0;
  hide();
}
