// ValveForm: showing the valve junction, moving the window into it and the input checks.
#include <algorithm>
#include <string>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/CAddLoss.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/LossModelPage.h"
#include "windows/junctions/ValveForm.h"


// Carries a valve junction between its model object and the window's controls, and checks the
// entries. ShowDataOnForm fills the controls from the object behind FormJctObj and Valve();
// XferDataFromForm writes them back to that same object, handing the percent-open rows to
// XferOpenPctData and the cost and transient pages to XferTypeDataFromForm. The two directions
// share customTypeDataAtShow_, a snapshot taken at the end of showing, which the transfer compares
// to decide whether the junction still matches its database component. CheckFormData judges the
// controls themselves, not the model, and curve data waits in TempRawDataObj until AfterStore
// passes it on.
void ValveForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctValve& v = Valve();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  // An empty snapshot switches off the component comparison in XferDataFromForm. Clearing it first
  // keeps data of a previously shown junction from being compared with this one.
  customTypeDataAtShow_.clear();
  bool component = false;
  if (CommonStrings::IsTextSpecified(j.CustomName)) {
    ValveWindows::Choose(OPT_ValveSource, 1);
    // SelectUnit serves here to look up a component name. When the list lacks the name it returns
    // false, and no snapshot is taken below.
    component = ValveWindows::SelectUnit(CMB_CustomList, j.CustomName);
  }
  // Any nonzero ExitType counts as an exit valve; the transfer stores -1 for a ticked box, which
  // comes back here as 1.
  CHK_ExitValve.setValue(v.ExitType != 0 ? 1 : 0);
  OnExitValveClick();
  if (CurrentJctIndex > 0) {
    const auto texts = Junction::ConnectedPipeTexts(j);
    LBL_ConnectedPipe[0].setCaption(texts.first);
    LBL_ConnectedPipe[1].setCaption(v.ExitType != 0 ? "None" : texts.second);
  }
  // The branches below skip a box when its value or unit is missing, so without this the box would
  // keep the text of an earlier showing.
  for (ui::TextBox* box : {&TXT_Loss, &TXT_RestrictedArea, &TXT_BackPressure, &TXT_BackTemperature}) box->setText("");
  CMB_GenericValves.setListIndex(-1);
  if (v.ExitType != 0) {
    // Clamping keeps a stored type within the two options: 3 selects option 1 and -1 selects
    // option 0.
    ValveWindows::Choose(OPT_BackPressureType, std::clamp<int>(v.BackPressureType, 0, 1));
    // The number appears only once its unit is selected. If the unit is not listed the box stays
    // blank, and the transfer reads a blank box as no pressure given.
    if (ValveWindows::SelectUnit(CMB_BackPressureUnits, v.BackPressureUnits)) TXT_BackPressure.setText(ValveWindows::Shown(v.BackPressure));
    if (OUTPUT::IsHeatTransferModel()) {
      if (ValveWindows::SelectUnit(CMB_BackTemperatureUnits, v.BackTemperatureUnits)) TXT_BackTemperature.setText(ValveWindows::Shown(v.BackTemperature));
    } else {
      CommonControls::SetTextBoxEnabled(TXT_BackTemperature, false, true);
      CMB_BackTemperatureUnits.setEnabled(false);
      LBL_BackTemperature.setEnabled(false);
    }
  }
  // The window offers the four plain kinds; a reduced kind a valve already holds stays listed,
  // so that showing and OK keep it.
  Junction::FillBaseAreaTypeCombo(CMB_BaseAreaType, static_cast<std::int16_t>(v.BaseAreaType()), v.BaseAreaType() >= 4);
  ValveWindows::Choose(OPT_ValveSource, v.ValveSource == 0 ? 0 : 1);
  if (v.ValveSource == 0) {
    // AddLossIndex is matched against the item data, not the list position, so the order of the
    // list does not matter.
    const int at = CommonControls::FindComboIndexByItemData(CMB_GenericValves, v.AddLossIndex);
    if (at >= 0) {
      CMB_GenericValves.setListIndex(at);
    } else if (v.LossValueUser() > 0) {
      // Showing changes the junction itself here. If its generic loss is not listed but it holds a
      // value of its own, say 2.5, it becomes source 1 with loss type 1 and 2.5 goes in the box.
      v.ValveSource = 1;
      ValveWindows::Choose(OPT_ValveSource, 1);
      v.LossType = 1;
      ValveWindows::Choose(OPT_Loss, 1);
      TXT_Loss.setText(ValveWindows::Shown(v.LossValueUser()));
    } else if (CMB_GenericValves.listCount() > 0) {
      CMB_GenericValves.setListIndex(0);
    }
  } else {
    ValveWindows::Choose(OPT_Loss, v.LossType);
    // For a Cv (type 0) zero is left blank, while for a loss factor (type 1) zero is shown. This
    // follows CheckFormData, which refuses a Cv of 0 but accepts a factor of 0.
    if (v.LossType == 0 && v.LossValueUser() > 0) TXT_Loss.setText(ValveWindows::Shown(v.LossValueUser()));
    else if (v.LossType == 1) TXT_Loss.setText(ValveWindows::Shown(v.LossValueUser()));
  }
  if (CommonStrings::IsTextSpecified(v.RestrictedAreaUnits) && ValveWindows::SelectUnit(CMB_RestrictedAreaUnits, v.RestrictedAreaUnits))
    TXT_RestrictedArea.setText(ValveWindows::Shown(v.RestrictedArea));
  // The grid must be laid out before it is filled, because the loop below takes its row limit and
  // the test for a second multiplier column from the grid's size.
  SetupLossMultiplierGrid();
  if (const CRawDataSet* m = v.LossMultipliers()) {
    for (std::int16_t k = 1; k <= m->NumDataPoints() && k < GRD_LossMultiplier.rows(); ++k) {
      GRD_LossMultiplier.setTextMatrix(k, 1, ValveWindows::Shown(m->XValue(k)));
      GRD_LossMultiplier.setTextMatrix(k, 2, ValveWindows::Shown(m->YValue(k, 1)));
      if (m->NumYGroups() >= 2 && GRD_LossMultiplier.cols() >= 4) GRD_LossMultiplier.setTextMatrix(k, 3, ValveWindows::Shown(m->YValue(k, 2)));
    }
    ValveWindows::SelectUnit(CMB_MultiplierDiameterUnits, m->XUnits);
  }
  // An empty multiplier table takes the unit its list shows, as OK writes it, so that showing a
  // database component does not read as a change of it.
  if (CRawDataSet* m = v.LossMultipliers(); m && m->NumDataPoints() == 0) m->XUnits = CMB_MultiplierDiameterUnits.text();
  const int baseAt = CommonControls::FindComboIndexByItemData(CMB_BaseAreaType, v.BaseAreaType());
  if (baseAt >= 0) CMB_BaseAreaType.setListIndex(baseAt);
  // Base area kinds 0 and 1 carry no value of their own; the transfer stores 0 and units of "None"
  // for them.
  if (v.BaseAreaType() > 1 && CommonStrings::IsTextSpecified(v.BaseAreaUnits())) {
    if (ValveWindows::SelectUnit(CMB_UserBaseAreaUnits, v.BaseAreaUnits())) TXT_UserBaseArea.setText(ValveWindows::Shown(v.BaseAreaValue()));
    ShowGenericValveLoss();
  }
  ValveWindows::Choose(OPT_CvType, v.CvType == 1 ? 1 : 0);
  TXT_PctOpen.setText(v.CvType == 1 && v.PctOpen > 0 ? ValveWindows::Shown(v.PctOpen) : std::string());
  PctOpen.Show(v.OpenPctInfo());
  SetupTransientGridHeadings();
  Transient.Show(v, v);
  Cost.Show(j, v, v.Constraints, TAB_Specs);
  InitJctWindowCommon();
  RawDataFileName = j.RawDataFileName;
  if (CommonStrings::IsTextSpecified(v.IDUnits())) LBL_BaseArea.setCaption("");
  UpdateTabPictures();
  // The component's data as shown, after the curve display gave missing curve units their
  // defaults, so that showing alone never reads as a change.
  if (component) customTypeDataAtShow_ = v.BuildJctTypeData(true);
}

void ValveForm::XferOpenPctData() {
  CJctValve& v = Valve();
  // The stored table is rebuilt from the grid, not merged with it, so a row deleted in the window
  // must not survive from the old data.
  v.ClearAllOpenPctData(false);
  // values[0] is the Cv and values[1] the flow area; one left blank arrives as the special
  // not-given value, not as 0.
  for (const ValveWindows::PctOpenRow& row : PctOpen.Rows()) v.AddOpenPct(row.pct, row.values[0], row.values[1]);
  if (CRawDataSet* set = v.OpenPctInfo(); set && set->NumDataPoints() > 0) set->SetYUnits(2, PctOpen.CMB_FlowAreaUnits.text());
}

void ValveForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctCommon& j = *FormJctObj;
  CJctValve& v = Valve();
  if (CHK_ExitValve.value() == 1 && LBL_ConnectedPipe[0].caption() != "None") j.SetConnectedPipes(true);
  // With no option chosen this stores -1, which ShowDataOnForm later shows as option 1, since it
  // tests only for 0.
  v.ValveSource = static_cast<std::int16_t>(std::max(-1, ValveWindows::Chosen(OPT_ValveSource)));
  if (v.ValveSource == 0) {
    v.AddLossIndex = CMB_GenericValves.listIndex() >= 0 ? CommonControls::GetComboSelectedItemData(CMB_GenericValves) : 0;
    const CAddLoss* item = v.AddLossIndex >= 1 && COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossItem(v.AddLossIndex) : nullptr;
    if (item) {
      v.AddLossID = item->ID;
    } else {
      // Source 0 leaves this block only with an item that was found. No selection, no loss manager
      // or an unknown index all fall back to source 1 with the ID and index cleared.
      v.ValveSource = 1;
      v.AddLossID = 0;
      v.AddLossIndex = 0;
    }
  }
  if (CHK_ExitValve.value() == 1) {
    v.ExitType = -1;
    v.BackPressureType = static_cast<std::int16_t>(std::max(0, ValveWindows::Chosen(OPT_BackPressureType)));
    const bool pressure = !ValveWindows::BoxText(TXT_BackPressure).empty();
    if (pressure) v.BackPressure = ValveWindows::BoxNumber(TXT_BackPressure);
    // Units of "None" are what mark the pressure as not given; with a blank box the number already
    // in BackPressure is left alone.
    v.BackPressureUnits = pressure ? CMB_BackPressureUnits.text() : "None";
    const bool temperature = !ValveWindows::BoxText(TXT_BackTemperature).empty();
    if (temperature) v.BackTemperature = ValveWindows::BoxNumber(TXT_BackTemperature);
    v.BackTemperatureUnits = temperature ? CMB_BackTemperatureUnits.text() : "None";
  } else {
    v.ExitType = 0;
    // A valve that is no exit takes its pressure type from the user's preference, so a choice made
    // while the box was ticked is not kept.
    v.BackPressureType = COMPDATA::InputPrefs.HGLPressure != 0 ? 1 : 0;
    v.BackPressure = 0.0f;
    v.BackPressureUnits = "None";
    v.BackTemperature = 0.0f;
    v.BackTemperatureUnits = "None";
  }
  v.SetBaseAreaUnits("None");
  const std::int32_t base = CMB_BaseAreaType.listIndex() >= 0 ? CommonControls::GetComboSelectedItemData(CMB_BaseAreaType) : 0;
  v.SetBaseAreaType(std::max(0, base));
  if (v.BaseAreaType() <= 1) {
    v.SetBaseAreaValue(0.0f);
  } else {
    v.SetBaseAreaValue(ValveWindows::BoxNumber(TXT_UserBaseArea));
    v.SetBaseAreaUnits(CMB_UserBaseAreaUnits.text());
  }
  const bool restricted = !ValveWindows::BoxText(TXT_RestrictedArea).empty();
  v.RestrictedArea = restricted ? ValveWindows::BoxNumber(TXT_RestrictedArea) : 0.0f;
  v.RestrictedAreaUnits = restricted ? CMB_RestrictedAreaUnits.text() : "None";
  v.ClearAllLossMultipliers(false);
  const float notGiven = static_cast<float>(COMMON::GetSpecialValue(3));
  for (int r = 1; r < GRD_LossMultiplier.rows(); ++r) {
    const auto cell = [&](int c) { return CommonStrings::TrimBlanks(GRD_LossMultiplier.textMatrix(r, c)); };
    // The column count is tested first because the grid may have no column 3, and the cell is then
    // never read.
    const auto numeric = [&](int c) { return c < GRD_LossMultiplier.cols() && !cell(c).empty() && CommonNumbers::IsNumericRegional(cell(c)); };
    // A row needs a numeric first column and at least one numeric multiplier. With 50, blank and
    // 0.8 it is stored as 50, not given, 0.8; with 50 alone it is dropped.
    if (!numeric(1) || (!numeric(2) && !numeric(3))) continue;
    v.AddLossMultiplier(CommonNumbers::ParseSingleValue(cell(1)), numeric(2) ? CommonNumbers::ParseSingleValue(cell(2)) : notGiven,
                        numeric(3) ? CommonNumbers::ParseSingleValue(cell(3)) : notGiven);
  }
  if (CRawDataSet* m = v.LossMultipliers()) m->XUnits = CMB_MultiplierDiameterUnits.text();
  v.SetLossMultDiamUnitFactor();
  // A percent-open setting belongs to a Cv loss alone; for other loss types it is reset so that no
  // old percentage stays in the junction.
  if (OPT_Loss[0].value() && FRM_CvType.enabled()) {
    v.CvType = static_cast<std::int16_t>(std::max(0, ValveWindows::Chosen(OPT_CvType)));
    v.PctOpen = v.CvType == 1 ? ValveWindows::BoxNumber(TXT_PctOpen) : 0.0f;
  } else {
    v.CvType = 0;
    v.PctOpen = 0.0f;
  }
  // The order from here matters: the table is stored first, the Cv at the entered percentage is
  // then interpolated from it into TXT_Loss, and SetLossValueUser finally reads that box.
  XferOpenPctData();
  if (OPT_CvType[1].value() && v.CvType == 1) {
    if (CRawDataSet* table = v.OpenPctInfo(); table && table->NumDataPoints() > 0)
      TXT_Loss.setText(CommonNumbers::NumberToText(table->GetInterpolatedValue(ValveWindows::BoxNumber(TXT_PctOpen), 1, true, false)));
  }
  v.LossType = static_cast<std::int16_t>(std::max(0, ValveWindows::Chosen(OPT_Loss)));
  v.SetLossValueUser(v.LossType >= 2 ? 0.0f : ValveWindows::BoxNumber(TXT_Loss));
  XferTypeDataFromForm();
  LossModelPage::NoteCurveDataReference(*this, TempRawDataObj.get());
  if (CommonStrings::IsTextSpecified(j.CustomName) && !customTypeDataAtShow_.empty() && v.BuildJctTypeData(true) != customTypeDataAtShow_) {
    // A difference from the snapshot alone does not detach the component. Both texts are compared
    // again without their non-component data, except under usage 2, where any difference sets the
    // name to "None".
    const std::string now = v.RemoveNonCustomData(v.BuildJctTypeData(true));
    if (FormUsage() == 2 || now != v.RemoveNonCustomData(customTypeDataAtShow_)) j.CustomName = "None";
  }
}

void ValveForm::AfterStore(CJctCommon& modelJct) { LossModelPage::StoreCurveData(*this, TempRawDataObj.get(), modelJct); }

bool ValveForm::CheckFormData() {
  bool failed = false;
  bool entriesValid = true;
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  if (CurrentJctIndex > 0) {
    // A blank junction number is not refused; the junction's present number is put back.
    if (ValveWindows::BoxText(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  // Every check runs and says its own refusal, in the order of the window's fields.
  CommonControls::ValidateNumericEntry(TXT_RestrictedArea, "Restricted Flow Area", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  Junction::ValidateTemperatureEntry(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
  // The exit pressure is checked only under option 1; with option 0 the entry does not go through
  // the pressure check.
  if (TXT_BackPressure.enabled() && OPT_BackPressureType[1].value())
    Junction::ValidatePressureEntry(TXT_BackPressure, CMB_BackPressureUnits, "Exit Pressure", failed);
  Junction::ValidateTemperatureEntry(TXT_BackTemperature, CMB_BackTemperatureUnits, failed);
  const int loss = ValveWindows::Chosen(OPT_Loss);
  if (loss == 1) {
    CommonControls::ValidateNumericEntry(TXT_Loss, "Loss Factor", 0, kLimitAllowed, 0, kNoMaximum, failed, false);
  } else if (loss == 0 && OPT_CvType[1].value()) {
    CommonControls::ValidateNumericEntry(TXT_PctOpen, "Percent Open", 0, kLimitExcluded, 100, kLimitAllowed, failed, false);
    // A negative result means that no 100% row holds a Cv above zero. This sets its own flag, and
    // the tab with the table is brought forward.
    if (PctOpen.FullOpenCv() < 0) {
      entriesValid = false;
      COMMON::ShowMessageBoxTitled("You selected to use the control valve loss from the optional Percent Open table, but no 100% open data point exists.",
                                   COMMON::kMsgExclamation, GLOBAL::AppTitle);
      TAB_Specs.setTab(2);
    }
  } else if (loss == 0) {
    CommonControls::ValidateNumericEntry(TXT_Loss, "Valve Cv", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  }
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  ValidateInitialPressureEntry(failed);
  if (TXT_UserBaseArea.enabled())
    CommonControls::ValidateNumericEntry(TXT_UserBaseArea, "Base Area/Diameter", 0, kLimitExcluded, 0, kNoMaximum, failed, false);
  // How the curve data the user entered is to be stored; not asked while an entry is refused.
  if (failed || !entriesValid) return false;
  return LossModelPage::AskCurveDataScope(*this, TempRawDataObj.get(), loss == 2 || loss == 3, "variable loss raw data set");
}

// The transfer reads the stored cell text, so a cell still open for editing has to be committed
// before its entry can count.
void ValveForm::EndTableEdits() {
  Transient.EndEdits();
  for (ui::FlexGrid* grid : {&GRD_LossMultiplier, &PctOpen.GRD_PctOpen})
    if (grid->editing()) grid->commitEdit();
}

void ValveForm::ApplyHighlight(bool on) {
  const int loss = ValveWindows::Chosen(OPT_Loss);
  // When the Cv comes from the percent-open table, the percentage is the entry wanted, so the
  // condition moves from TXT_Loss to TXT_PctOpen.
  const bool table = loss == 0 && OPT_CvType[1].value();
  const bool exit = CHK_ExitValve.value() == 1;
  // A constant Cv is typed or read from the table; a constant K is typed when user specified.
  Paint(TXT_Loss, on, true, (loss == 0 && !table) || (loss == 1 && OPT_ValveSource[1].value()));
  Paint(TXT_PctOpen, on, true, table);
  Paint(TXT_UserBaseArea, on, true, CommonControls::GetComboSelectedItemData(CMB_BaseAreaType) >= 2);
  Paint(TXT_BackPressure, on, true, exit);
  Paint(TXT_BackTemperature, on, true, exit && OUTPUT::IsHeatTransferModel());
  // An exit valve has no downstream pipe.
  PaintLabel(LBL_ConnectedPipe[1], on && !exit);
  PaintEventValues(Transient, on);
  Paint(TXT_DesignFactorJct, on, false);
}

// XferDataFromForm calls this before it compares with the snapshot, so cost and transient changes
// are already in the valve by then.
void ValveForm::XferTypeDataFromForm() {
  CJctValve& v = Valve();
  Cost.Xfer(v, v.Constraints);
  Transient.Store(v, v, FormUsage() == 1, Transient.Relative() ? "Percent" : "None");
}

void ValveForm::TakeComponentRawData(const CCustomJct& component) {
  // Replaces the window's curve data even when the component has none: the result is then null and
  // an earlier set is let go.
  TempRawDataObj = ValveWindows::ComponentCurveData(component, *FormJctObj);
}
