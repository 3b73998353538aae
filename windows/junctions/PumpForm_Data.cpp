// PumpForm: showing the pump junction, moving the window into it, the input checks, the curve
// configurations with their working copies of curve data and the curve page.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/junctions/JunctionWindows.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/LinkedPipeGroups.h"
#include "platform/ui/TextCompare.h"
#include "scenarios/CScenarioManager.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/PumpForm.h"

namespace {

// Returns the index of the first chosen option button, or -1 when the group has none. Callers
// treat the -1 differently: some keep the stored value, some turn it into 0 with std::max, and
// some store it as it is, so check each use before changing the answer.
int PumpChosen(ui::ControlArray<ui::OptionButton>& options) {
  for (int i : options.indices())
    if (options[i].value()) return i;
  return -1;
}

// Clears the group first, so an index without a button leaves it with no choice instead of the
// previous one. A stored value the window has no button for therefore reads back as -1 from
// PumpChosen.
void PumpChoose(ui::ControlArray<ui::OptionButton>& options, int index) {
  CommonControls::ClearOptionButtons(options);
  if (options.exists(index)) options[index].setValue(true);
}

std::string PumpText(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()); }
float PumpNumber(const ui::TextBox& box) { return CommonNumbers::ParseSingleValue(PumpText(box)); }
std::string PumpShown(float value) { return CommonNumbers::NumberToText(value); }

// A negative RPM stands for a speed that is not given. The text is more than a label:
// FillConfigCombo groups configurations by it and ShowConfigSelection finds the speed item with
// it, so two configurations with the same text count as the same speed.
std::string PumpSpeedText(const CPumpConfiguration& c) { return c.RPM < 0 ? "Unspecified RPM" : PumpShown(c.RPM) + " RPM"; }
// The diameter needs both a value of 0 or more and a unit; if either is missing the configuration
// is listed as unspecified.
std::string PumpImpellerText(const CPumpConfiguration& c) {
  return c.ImpellerDia < 0 || !CommonStrings::IsTextSpecified(c.ImpellerDiaUnits)
             ? "Unspecified Dia."
             : PumpShown(c.ImpellerDia) + " " + CommonStrings::TrimBlanks(c.ImpellerDiaUnits);
}

}  // namespace

// Fills the window from the pump held in FormJctObj; XferDataFromForm is the way back. Boxes are
// emptied first because many of them are written further down only when their unit can be
// selected, and would otherwise keep the text of the junction shown before.
void PumpForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctPump& p = Pump();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  if (CurrentJctIndex > 0) {
    const auto texts = Junction::ConnectedPipeTexts(j);
    LBL_ConnectedPipe[0].setCaption(texts.first);
    LBL_ConnectedPipe[1].setCaption(texts.second);
  }
  for (ui::TextBox* box : {&TXT_AssignedFlowHead, &TXT_NominalEfficiency, &TXT_NominalNPSH, &TXT_Speed, &TXT_ImpellerRatio,
                           &TXT_ControlSetpoint, &TXT_ThermalPercentage, &TXT_MaxEffFlowRate, &TXT_RatedPumpSpeedRPM})
    box->setText("");
  OPT_ControlExceed[0].setValue(true);
  OPT_HeatAddedType[0].setValue(true);
  CHK_CheckValve.setValue(0);
  // The snapshot stays empty unless a database component was loaded. XferDataFromForm compares the
  // pump with it to decide whether the component's name still holds, and skips that comparison
  // when it is empty.
  customTypeDataAtShow_.clear();
  if (LoadCustomComponentIntoWindow()) customTypeDataAtShow_ = p.BuildJctTypeData(false);
  ShowConfigSelection();
  CommonControls::ClearOptionButtons(OPT_Type);
  // The stored type is clamped to 0 to 4, so the index matches one of the five type buttons.
  OPT_Type[std::clamp<int>(p.PumpType(), 0, 4)].setValue(true);
  TXT_ControlSetpoint.setText("");
  PumpChoose(OPT_Stagnation, p.ControlPressureStagnation == 0 ? 0 : 1);
  const std::int16_t model = p.PumpType();
  // Types 1 to 4 work from an assigned flow or head instead of a curve, so they have no speed
  // control and speed option 0 is chosen for them. The assigned value is shown even when its unit
  // is not in the list, while nominal efficiency and NPSH appear only with a unit that could be
  // selected.
  if (model >= 1 && model <= 4) {
    PumpChoose(OPT_Speed, 0);
    if (CommonStrings::IsTextSpecified(p.DesignFlowHeadUnits)) {
      if (!JctForm::SelectListedUnit(CMB_FlowHeadUnits, p.DesignFlowHeadUnits)) {
        CommonControls::ClearOptionButtons(OPT_Type);
        OPT_Type[model].setValue(true);
      }
      TXT_AssignedFlowHead.setText(PumpShown(p.DesignFlowHead));
      if (model <= 2 && WORKMOD::GetSlurryModelMode() == 2) CMB_FlowTypeSlurry.setListIndex(p.SlurryFlowType);
    }
    if (JctForm::SelectListedUnit(CMB_NominalEfficiencyUnits, p.NominalEfficiencyUnits))
      TXT_NominalEfficiency.setText(PumpShown(p.NominalEfficiency));
    if (JctForm::SelectListedUnit(CMB_NominalNPSHUnits, p.NominalNPSHUnits)) TXT_NominalNPSH.setText(PumpShown(p.NominalNPSH));
  } else if (p.ControlType() == 0) {
    PumpChoose(OPT_Speed, 0);
    // Speed is stored as a fraction and shown in percent: 0.85 appears as 85. Zero or a negative
    // value, such as the -1 stored for the assigned flow or head types, leaves the box empty, and
    // an empty box is read back as full speed.
    TXT_Speed.setText(p.Speed > 0 ? PumpShown(p.Speed * 100.0f) : std::string());
  } else {
    PumpChoose(OPT_Speed, 1);
    PumpChoose(OPT_ControlType, p.ControlType());
    if (JctForm::SelectListedUnit(CMB_ControlSetpointUnits, p.ControlUnits))
      TXT_ControlSetpoint.setText(PumpShown(p.ControlValue));
    PumpChoose(OPT_ControlExceed, p.ControlIfExceeded());
    if (WORKMOD::GetSlurryModelMode() == 2) CMB_ControlFlowTypeSlurry.setListIndex(p.SlurryFlowType);
  }
  if (WORKMOD::GetSlurryModelMode() == 2) {
    PumpChoose(OPT_DeratingMethod, p.SlurryDerateMethod);
    // The derating details are shown only with a method above 0. The impeller size belongs to link
    // 1 and the percent of fines to method 1, the same pairing CheckFormData and ApplyHighlight
    // use for the fines.
    if (p.SlurryDerateMethod > 0) {
      PumpChoose(OPT_DeratingImpellerLink, p.SlurryDerateImpellerLink);
      if (p.SlurryDerateImpellerLink == 1 && JctForm::SelectListedUnit(CMB_DerateImpellerSizeUnits, p.SlurryDerateImpellerSizeUnits))
        TXT_DerateImpellerSize.setText(PumpShown(p.SlurryDerateImpellerSize));
      PumpChoose(OPT_EffDerating, p.SlurryEffDeratingType);
      if (OPT_EffDerating[1].value()) TXT_EffDerating.setText(PumpShown(p.SlurryEffDeratingValue));
      if (p.SlurryDerateMethod == 1) TXT_DeratePercentFines.setText(PumpShown(p.SlurryDeratePercentFines));
    }
  }
  // Impeller changes apply to curve pumps alone. Variation type 1 is a ratio shown in percent (0.9
  // as 90), type 2 an actual impeller size. A type 2 pump without a positive size ends with the
  // box unchecked, since there is nothing to show.
  if (model != 0) {
    CHK_ImpellerRatio.setValue(0);
  } else if (p.ImpellerVariationType() == 1) {
    CHK_ImpellerRatio.setValue(1);
    PumpChoose(OPT_ImpellerRatio, 1);
    TXT_ImpellerRatio.setText(PumpShown(p.ImpellerRatio() * 100.0f));
  } else if (p.ImpellerVariationType() == 2) {
    CommonControls::ClearOptionButtons(OPT_ImpellerRatio);
    CHK_ImpellerRatio.setValue(1);
    if (p.ImpellerSize() > 0) {
      PumpChoose(OPT_ImpellerRatio, 2);
      TXT_ImpellerTrim.setText(PumpShown(p.ImpellerSize()));
    } else {
      CHK_ImpellerRatio.setValue(0);
    }
  } else {
    CHK_ImpellerRatio.setValue(0);
  }
  CHK_CheckValve.setValue(p.IntegralCheckValve ? 1 : 0);
  viscosityFirstShow_ = true;
  if (p.ViscosityCorrection) {
    CHK_ViscosityCorrection.setValue(1);
  } else {
    // Going through 1 makes the final 0 a change of value whatever the box held before, so
    // whatever reacts to the change runs even if the box was already clear.
    CHK_ViscosityCorrection.setValue(1);
    CHK_ViscosityCorrection.setValue(0);
  }
  SetupEfficiencyGrid();
  if (OUTPUT::IsHeatTransferModel()) {
    PumpChoose(OPT_HeatAddedType, p.ThermalEffType);
    if (CommonStrings::IsTextSpecified(p.ThermalPercentageUnits) && p.ThermalPercentage >= 0) {
      TXT_ThermalPercentage.setText(PumpShown(p.ThermalPercentage));
      if (!JctForm::SelectListedUnit(CMB_ThermalPercentageUnits, p.ThermalPercentageUnits)) TXT_ThermalPercentage.setText("");
    }
  }
  CommonControls::ClearOptionButtons(OPT_MultiplePumps);
  // The sign of NumPumps carries the arrangement: 3 means three pumps in parallel, -3 three in
  // series, and 0 a single pump. XferDataFromForm builds the same code from the option and the
  // list.
  if (p.NumPumps > 0) {
    OPT_MultiplePumps[1].setValue(true);
    CommonControls::SelectComboItemByText(CMB_NumPumps, std::to_string(p.NumberParallelPumps()));
  } else if (p.NumPumps < 0) {
    OPT_MultiplePumps[2].setValue(true);
    CommonControls::SelectComboItemByText(CMB_NumPumps, std::to_string(p.NumberSeriesPumps()));
  } else {
    OPT_MultiplePumps[0].setValue(true);
  }
  TXT_MaxImpellerDia.setText("");
  TXT_MinImpellerDia.setText("");
  if (JctForm::SelectListedUnit(CMB_ImpellerDiaUnits, p.MaxMinImpellerDiaUnits)) {
    TXT_MaxImpellerDia.setText(PumpShown(p.MaxImpellerDia));
    TXT_MinImpellerDia.setText(PumpShown(p.MinImpellerDia));
  }
  TXT_ShaftSize.setText(JctForm::SelectListedUnit(CMB_ShaftSizeUnits, p.ShaftSizeUnits) ? PumpShown(p.ShaftSize) : std::string());
  SetupTransientGridHeadings();
  Transient.Show(p, p);
  LST_Constraints.clear();
  Optimization::PumpConstraints.LoadConstraintList(LST_Constraints, -2);
  // Constraint names are selected by looking them up in the freshly loaded list. A name the list
  // does not have stays unselected, and since XferTypeDataFromForm rebuilds the pump's constraints
  // from the selection, such a name is dropped when the window is read.
  for (std::int16_t k = 1; k <= p.NumConstraints(); ++k) {
    const int at = LST_Constraints.findItem(p.ConstraintName(k));
    if (at >= 0) LST_Constraints.setSelected(at, true);
  }
  if (!KeepSpecTab()) FillPumpLists(p.PumpListName());
  Optimization::FillLinkToPumpList(CMB_LinkToPump);
  for (int i = 0; i < 3; ++i) BTN_SelectConstraint[i].setEnabled(LST_Constraints.listCount() > 0);
  // A component taken from the chosen pump list keeps the window optimizing from that list.
  const bool optimizing = KeepSpecTab() && OPT_Optimize[1].value();
  CommonControls::ClearOptionButtons(OPT_IncludeCost);
  if (!optimizing) CommonControls::ClearOptionButtons(OPT_Optimize);
  // A flag this window never writes (an older file's 1) leaves both choices open.
  if (p.OptimizeFlag() == 0 || p.OptimizeFlag() == 2 || p.OptimizeFlag() == 3) {
    if (!optimizing) OPT_Optimize[0].setValue(true);
    // Flags 0, 2 and 3 map to choices 0, 1 and 2; XferTypeDataFromForm holds the reverse mapping,
    // so the two have to change together.
    OPT_IncludeCost[p.OptimizeFlag() == 0 ? 0 : p.OptimizeFlag() == 2 ? 1 : 2].setValue(true);
  }
  // The pump's link: none, a link basis, or linked to the basis pump of that number.
  CommonControls::ClearOptionButtons(OPT_Linking);
  OPT_Linking[p.LinkDataValue == 0 ? 0 : p.LinkDataValue < 0 ? 1 : 2].setValue(true);
  for (int i = 0; i < CMB_LinkToPump.listCount(); ++i)
    if (p.LinkDataValue > 0 && CMB_LinkToPump.itemData(i) == p.LinkDataValue) CMB_LinkToPump.setListIndex(i);
  Junction::BuildCostSettingsText(LST_CostsInfo, j);
  // Points are numbered from 1 and grid row 0 holds the headings, so point k goes to row k. The
  // loop ends at the last grid row or data point, whichever comes first, and does nothing without
  // a data set. A missing efficiency leaves its cell blank; XferDataFromForm skips a pair with a
  // blank cell.
  for (std::int16_t k = 1; p.MotorEfficiency() && k <= p.MotorEfficiency()->NumDataPoints() && k < GRD_EfficiencyData.rows(); ++k) {
    GRD_EfficiencyData.setTextMatrix(k, 1, PumpShown(p.MotorEfficiency()->XValue(k)));
    const float e = p.MotorEfficiency()->YValue(k, 1);
    GRD_EfficiencyData.setTextMatrix(k, 2, COMMON::IsValuePresent(e) ? PumpShown(e) : std::string());
  }
  for (std::int16_t k = 1; p.VFDEfficiency() && k <= p.VFDEfficiency()->NumDataPoints() && k < GRD_EfficiencyData.rows(); ++k) {
    GRD_EfficiencyData.setTextMatrix(k, 3, PumpShown(p.VFDEfficiency()->XValue(k)));
    const float e = p.VFDEfficiency()->YValue(k, 1);
    GRD_EfficiencyData.setTextMatrix(k, 4, COMMON::IsValuePresent(e) ? PumpShown(e) : std::string());
  }
  if (p.MotorEfficiency()) JctForm::SelectListedUnit(CMB_EffPowerUnits, p.MotorEfficiency()->XUnits);
  InitJctWindowCommon();
  if (!KeepSpecTab()) ApplyOptimizationList();
  if (j.SpecialCondition() == 2) OPT_SpecialCondition[2].setValue(true);
  TXT_NPSHRefElevation.setText(j.SecondElevationUsed ? PumpShown(p.NPSHRefElevation()) : std::string());
  if (model == 0) {
    // ShowCurvePage returns at once while Loading is set, so the calls made through
    // ShowConfigSelection during loading draw nothing. The flag is lowered for this one call and
    // put back to the value it had, not simply to true, because the method may also run outside
    // loading.
    const bool loading = Loading;
    Loading = false;
    ShowCurvePage();
    Loading = loading;
  }
  UpdateTabPictures();
}

// Writes the window's entries into the pump in FormJctObj. The control and flow or head units must
// be in place before XferTypeDataFromForm runs, because the transient data it stores take their
// units from them, and the comparison with the component snapshot comes last, when the pump holds
// its final values.
void PumpForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctCommon& j = *FormJctObj;
  CJctPump& p = Pump();
  const int model = PumpChosen(OPT_Type);
  // With no type button chosen the pump keeps its type, and the entries are then read as those of
  // a curve pump, because -1 also takes the branch below.
  if (model >= 0) p.SetPumpType(static_cast<std::int16_t>(model));
  if (model <= 0) {
    const int speed = PumpChosen(OPT_Speed);
    if (speed == 0) {
      // An empty speed box means 100 percent and stores 1.0; an entry of 85 stores 0.85.
      p.Speed = PumpText(TXT_Speed).empty() ? 1.0f : PumpNumber(TXT_Speed) / 100.0f;
      p.ControlValue = 0.0f;
      p.ControlUnits = "None";
      p.SetControlType(0);
    } else if (speed == 1) {
      p.Speed = 1.0f;
      p.ControlPressureStagnation = static_cast<std::int16_t>(PumpChosen(OPT_Stagnation));
      // Without a setpoint the value becomes 0 and the unit "None", the way this window marks a
      // quantity as not given. The control type is stored regardless. A slurry flow type list with
      // nothing chosen leaves the pump's flow type alone.
      if (!PumpText(TXT_ControlSetpoint).empty()) {
        p.ControlValue = PumpNumber(TXT_ControlSetpoint);
        p.ControlUnits = CMB_ControlSetpointUnits.text();
        if (WORKMOD::GetSlurryModelMode() == 2 && CMB_ControlFlowTypeSlurry.listIndex() >= 0)
          p.SlurryFlowType = static_cast<std::int16_t>(CMB_ControlFlowTypeSlurry.listIndex());
      } else {
        p.ControlValue = 0.0f;
        p.ControlUnits = "None";
      }
      p.SetControlType(static_cast<std::int16_t>(PumpChosen(OPT_ControlType)));
    }
    // One number carries three cases to SetImpellerData. A ratio is passed as a positive fraction
    // (90 gives 0.9), an actual trim as the negated size (8.5 gives -8.5), and 1001 when the box
    // is unchecked or the chosen entry is not above zero.
    float impeller = 1001.0f;
    if (CHK_ImpellerRatio.value() == 1) {
      if (OPT_ImpellerRatio[1].value() && PumpNumber(TXT_ImpellerRatio) > 0) impeller = PumpNumber(TXT_ImpellerRatio) / 100.0f;
      else if (OPT_ImpellerRatio[2].value() && PumpNumber(TXT_ImpellerTrim) > 0) impeller = -PumpNumber(TXT_ImpellerTrim);
    }
    p.SetImpellerData(impeller);
    p.SetControlIfExceeded(static_cast<std::int16_t>(PumpChosen(OPT_ControlExceed)));
    p.DesignFlowHeadUnits = "None";
    p.DesignFlowHead = 0.0f;
    p.NominalEfficiencyUnits = "None";
    p.NominalNPSHUnits = "None";
    for (std::int16_t k = 1; k <= p.NumConfigs(); ++k) {
      // Both variables are set afresh for each configuration, so nothing from one UpdateBEP call
      // can carry over into the next.
      float density = 62.375f, maxEfficiency = 0.0f;
      p.UpdateBEP(k, 0.0f, density, maxEfficiency);
    }
  } else {
    // The assigned flow or head types give up control, speed and current configuration. The
    // configurations themselves stay in place here; AfterStore clears them from the stored
    // junction once their data sets have been dealt with.
    p.SetControlType(0);
    p.ControlValue = 0.0f;
    p.ControlUnits = "None";
    p.Speed = -1.0f;
    p.CurrentConfig = 0;
    const bool given = !PumpText(TXT_AssignedFlowHead).empty();
    p.DesignFlowHeadUnits = given ? CMB_FlowHeadUnits.text() : "None";
    p.DesignFlowHead = given ? PumpNumber(TXT_AssignedFlowHead) : 0.0f;
    // A list with nothing chosen keeps the flow type the pump has.
    if (given && model <= 2 && WORKMOD::GetSlurryModelMode() == 2 && CMB_FlowTypeSlurry.listIndex() >= 0)
      p.SlurryFlowType = static_cast<std::int16_t>(CMB_FlowTypeSlurry.listIndex());
    const bool eff = !PumpText(TXT_NominalEfficiency).empty();
    p.NominalEfficiency = eff ? PumpNumber(TXT_NominalEfficiency) : 0.0f;
    p.NominalEfficiencyUnits = eff ? CMB_NominalEfficiencyUnits.text() : "None";
    const bool npsh = !PumpText(TXT_NominalNPSH).empty();
    p.NominalNPSH = npsh ? PumpNumber(TXT_NominalNPSH) : 0.0f;
    p.NominalNPSHUnits = npsh ? CMB_NominalNPSHUnits.text() : "None";
  }
  // No chosen method counts as 0, no derating. The other derating fields are written only for
  // methods 1 and 2, so with method 0 they keep their earlier values. An empty efficiency derating
  // box likewise leaves the previous factor.
  p.SlurryDerateMethod = static_cast<std::int16_t>(std::max(0, PumpChosen(OPT_DeratingMethod)));
  if (p.SlurryDerateMethod == 1 || p.SlurryDerateMethod == 2) {
    p.SlurryDerateImpellerLink = static_cast<std::int16_t>(PumpChosen(OPT_DeratingImpellerLink));
    const bool size = !PumpText(TXT_DerateImpellerSize).empty();
    p.SlurryDerateImpellerSize = size ? PumpNumber(TXT_DerateImpellerSize) : 0.0f;
    p.SlurryDerateImpellerSizeUnits = size ? CMB_DerateImpellerSizeUnits.text() : "None";
    p.SlurryEffDeratingType = static_cast<std::int16_t>(PumpChosen(OPT_EffDerating));
    if (p.SlurryEffDeratingType == 1 && !PumpText(TXT_EffDerating).empty()) p.SlurryEffDeratingValue = PumpNumber(TXT_EffDerating);
    if (p.SlurryDerateMethod == 1) p.SlurryDeratePercentFines = PumpNumber(TXT_DeratePercentFines);
  }
  p.BaseFanDensityUnits = "None";
  // Heat defaults are written first and replaced only in a heat transfer model with an entry of 0
  // or more, so turning heat transfer off or emptying the box resets the pump to type 0 with 0
  // percent.
  p.ThermalEffType = 0;
  p.ThermalPercentage = 0.0f;
  p.ThermalPercentageUnits = "Percent";
  if (OUTPUT::IsHeatTransferModel() && !PumpText(TXT_ThermalPercentage).empty() && PumpNumber(TXT_ThermalPercentage) >= 0) {
    p.ThermalEffType = static_cast<std::int16_t>(PumpChosen(OPT_HeatAddedType));
    p.ThermalPercentage = PumpNumber(TXT_ThermalPercentage);
    p.ThermalPercentageUnits = CMB_ThermalPercentageUnits.text();
  }
  if (CHK_ViscosityCorrection.value() == 1) {
    p.ViscosityCorrection = true;
    const int correction = PumpChosen(OPT_HeadCorrection);
    // Button 9 lies outside the regular numbering: it becomes -1 when the feature switch is on and
    // 0 otherwise. Either value leads to the branch below that drops the best efficiency flow.
    if (correction == 9) {
      p.MaxEfficiencyType = WORKMOD::EnableZavuzFeatures ? std::int16_t{-1} : std::int16_t{0};
    } else {
      p.MaxEfficiencyType = static_cast<std::int16_t>(std::max(0, correction));
    }
    // Above 0 the correction and the flow option are added into one code. Correction 1 with flow
    // option 0 stays 1, with option 1 it becomes 2, and with neither chosen the -1 brings it to 0.
    if (p.MaxEfficiencyType <= 0) {
      p.MaxEfficiencyFlow = 0.0f;
      p.MaxEfficiencyFlowUnits = "None";
    } else {
      // With neither best-efficiency flow option chosen the correction falls back to 0.
      p.MaxEfficiencyType = static_cast<std::int16_t>(p.MaxEfficiencyType + PumpChosen(OPT_BEPFlow));
      p.MaxEfficiencyFlow = PumpNumber(TXT_MaxEffFlowRate);
      p.MaxEfficiencyFlowUnits = CMB_MaxEffFlowRateUnits.text();
    }
    p.RatedPumpSpeedRPM = PumpNumber(TXT_RatedPumpSpeedRPM) > 0 ? PumpNumber(TXT_RatedPumpSpeedRPM) : 0.0f;
  } else {
    p.ViscosityCorrection = false;
    p.MaxEfficiencyType = 0;
    p.MaxEfficiencyFlow = 0.0f;
    p.MaxEfficiencyFlowUnits = "None";
    p.RatedPumpSpeedRPM = 0.0f;
  }
  const std::int16_t count = CommonNumbers::ParseIntegerValue(CMB_NumPumps.text());
  // If none of the three buttons is chosen, NumPumps keeps the value it had.
  if (OPT_MultiplePumps[0].value()) p.NumPumps = 0;
  else if (OPT_MultiplePumps[1].value()) p.NumPumps = count;
  else if (OPT_MultiplePumps[2].value()) p.NumPumps = static_cast<std::int16_t>(-count);
  p.IntegralCheckValve = CHK_CheckValve.value() == 1;
  p.MaxImpellerDia = PumpNumber(TXT_MaxImpellerDia);
  p.MinImpellerDia = PumpNumber(TXT_MinImpellerDia);
  // The diameter unit is kept only for a usable range, meaning a maximum other than 0 and a
  // minimum not above it. Limits of 8 and 10 keep their unit; 10 and 8 are stored with "None".
  p.MaxMinImpellerDiaUnits = p.MinImpellerDia <= p.MaxImpellerDia && p.MaxImpellerDia != 0 ? CMB_ImpellerDiaUnits.text() : "None";
  p.ShaftSize = PumpNumber(TXT_ShaftSize);
  p.ShaftSizeUnits = p.ShaftSize != 0 ? CMB_ShaftSizeUnits.text() : "None";
  // The reference elevation is written only when it differs from the junction's; with the "same"
  // box checked the value in the text box is ignored.
  if (CHK_ElevationSame.value() == 0) p.SetNPSHRefElevation(PumpNumber(TXT_NPSHRefElevation));
  // The efficiency tables are rebuilt from the grid, so the old points go first or they would be
  // doubled. Motor data sit in columns 1 and 2, VFD data in 3 and 4. Each pair is taken by itself
  // and only when both cells are numeric, so a row may supply one table and not the other.
  p.ClearAllMotorAndVFDEffData(false);
  bool anyEfficiency = false;
  for (int r = 1; r < GRD_EfficiencyData.rows(); ++r) {
    const auto cell = [&](int c) { return CommonStrings::TrimBlanks(GRD_EfficiencyData.textMatrix(r, c)); };
    const auto numeric = [&](int c) { return !cell(c).empty() && CommonNumbers::IsNumericRegional(cell(c)); };
    if (numeric(1) && numeric(2)) {
      p.AddMotorEff(CommonNumbers::ParseSingleValue(cell(1)), CommonNumbers::ParseSingleValue(cell(2)));
      anyEfficiency = true;
    }
    if (numeric(3) && numeric(4)) {
      p.AddVFDEff(CommonNumbers::ParseSingleValue(cell(3)), CommonNumbers::ParseSingleValue(cell(4)));
      anyEfficiency = true;
    }
  }
  XferTypeDataFromForm();
  // Either data set can be absent. One point in either table gives both sets their units, because
  // the two share a single power unit list and have efficiency in percent.
  for (CRawDataSet* set : {p.MotorEfficiency(), p.VFDEfficiency()}) {
    if (!set) continue;
    set->XUnits = anyEfficiency ? CMB_EffPowerUnits.text() : "None";
    set->SetYUnits(1, anyEfficiency ? "Percent" : "None");
  }
  // A component's name survives changes that touch only data outside the component, because the
  // second comparison is made with those data removed. With form usage 2 any difference from the
  // snapshot is enough to drop the name.
  if (CommonStrings::IsTextSpecified(j.CustomName) && !customTypeDataAtShow_.empty() && p.BuildJctTypeData(false) != customTypeDataAtShow_) {
    const std::string now = p.RemoveNonCustomData(p.BuildJctTypeData(false));
    if (FormUsage() == 2 || now != p.RemoveNonCustomData(customTypeDataAtShow_)) j.CustomName = "None";
  }
}

// Constraints are cleared and added again from the list, so the selection in the window is the
// whole truth. If no cost choice is made, SetOptimizeFlag is not called and a flag such as the
// older 1, for which ShowDataOnForm left the group open, stays as it was.
void PumpForm::XferTypeDataFromForm() {
  CJctPump& p = Pump();
  p.ClearConstraints();
  for (int k = 0; k < LST_Constraints.listCount(); ++k)
    if (LST_Constraints.selected(k)) p.AddConstraint(LST_Constraints.list(k));
  // The pump keeps no list or link of its own; the flag follows the cost inclusion alone, so a
  // pump's cost stays in the report whether or not the page shows "Optimize".
  p.SetPumpListName("None");
  p.LinkDataValue = 0;
  const int cost = PumpChosen(OPT_IncludeCost);
  if (cost == 0) p.SetOptimizeFlag(0);
  else if (cost == 1) p.SetOptimizeFlag(2);
  else if (cost == 2) p.SetOptimizeFlag(3);
  XferTransientDataFromForm();
}

// Starts taking a database component; TakeComponentRawData ends it. While takingComponent_ is set,
// XferTransientDataFromForm reads the type and control from the pump instead of from the buttons,
// which may still show the previous pump.
void PumpForm::BeforeComponentTaken() {
  takingComponent_ = true;
  // The configurations the component replaces give up their data sets on OK.
  BuildTempCurveData();
  // The value -1 marks a slot whose configuration is gone. CheckFormData turns it into status -2,
  // and AfterStore releases the data set named by the slot's original key. That is why the copies
  // had to be built first, even if the curves were never opened.
  for (std::size_t i = 1; i < tempConfigIndex_.size(); ++i) tempConfigIndex_[i] = -1;
}

// Appends one slot for each configuration of the component behind the slots BeforeComponentTaken
// marked. Replacing a pump of two configurations by one of a single configuration leaves slots 1
// and 2 at -1 and puts configuration 1 in slot 3, so a slot number must not be taken for a
// configuration number.
void PumpForm::TakeComponentRawData(const CCustomJct& component) {
  takingComponent_ = false;
  CJctPump& p = Pump();
  for (std::int16_t k = 1; k <= p.NumConfigs(); ++k) {
    std::shared_ptr<CRawDataSet> set;
    if (component.IsThereRawData(k)) {
      set = std::make_shared<CRawDataSet>();
      set->CopyMeFrom(*component.RawDataSet(k));
      // The copy begins without key or index and receives them only if the save answers a key.
      // AfterStore uses these two fields to tell a copy of a model set from data that have not
      // been stored yet.
      set->RefKey = "None";
      set->TempObjIndex = 0;
      // The component's curve data become a set of the model at once; the copy works on that
      // set, so that OK keeps the component when its data are left as they came.
      const std::string key = COMPDATA::SaveRawDataFromWindow(*set, 1);
      if (CommonStrings::IsTextSpecified(key)) {
        set->RefKey = key;
        set->TempObjIndex = COMPDATA::RawDataManager().GetDataSetIndex(key);
      }
    }
    // The configuration takes its set on OK.
    p.SetConfigRawDataFileName(k, "None");
    // The four vectors form one table and must grow together. A configuration without raw data
    // still gets its slot, holding a null pointer. The original key is "None" because this pump
    // held no data set here before, so AfterStore has nothing to release for it.
    tempRawData_.push_back(set);
    tempConfigIndex_.push_back(k);
    tempOriginalKey_.push_back("None");
    tempSaveStatus_.push_back(0);
  }
}

// Chooses the unit in which the transient values are stored. Relative data and curve pumps without
// control use percent, a controlled pump the unit of its setpoint, or the listed unit when the
// setpoint has none, and the other types the unit of the assigned flow or head.
void PumpForm::XferTransientDataFromForm() {
  CJctPump& p = Pump();
  std::string units = "Percent";
  if (!Transient.Relative()) {
    // The values kept over a database component are values of the component's model, as OK
    // will store them, so that taking the component alone never reads as a change of it.
    const int model = takingComponent_ ? p.PumpType() : PumpChosen(OPT_Type);
    const bool controlled = takingComponent_ ? p.ControlType() != 0 : PumpChosen(OPT_Speed) == 1;
    if (model <= 0 && !controlled) units = "Percent";
    else if (model <= 0) units = CommonStrings::IsTextSpecified(p.ControlUnits) ? p.ControlUnits : CMB_ControlSetpointUnits.text();
    else units = p.DesignFlowHeadUnits;
  }
  Transient.Store(p, p, FormUsage() == 1, units);
}

// Checks one box against its limits. An empty box passes, so a required entry has to be enforced
// elsewhere. The flag is only ever raised here, which lets a caller run several checks in a row on
// the same variable; focus goes to a refused box only if it can take it, and a later refusal moves
// it on.
void PumpForm::CheckNumber(ui::TextBox& box, const std::string& label, float minimum, int minimumMode, float maximum,
                           int maximumMode, bool& failed) {
  const std::string text = PumpText(box);
  if (text.empty()) return;
  std::string message;
  bool refused = false;
  CommonControls::CheckValueLimits(text, label, minimum, minimumMode, maximum, maximumMode, true, message, refused);
  if (!refused) return;
  failed = true;
  if (box.visible() && box.enabled()) {
    box.setFocus();
    box.selectAll();
  }
}

// Runs the entry checks one after another without stopping at the first refusal, then settles what
// is to happen to each copy of curve data. Besides the answer it leaves tempSaveStatus_ filled,
// and AfterStore depends on those values, so this must come before the junction is stored.
bool PumpForm::CheckFormData() {
  bool failed = false;
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  if (CurrentJctIndex > 0) {
    // An emptied number box is filled with the junction's present number instead of being refused.
    if (PumpText(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  ValidateInitialPressureEntry(failed);
  CheckNumber(TXT_AssignedFlowHead, "Pump Flow", 0, kLimitExcluded, 0, kNoMaximum, failed);
  CheckNumber(TXT_NominalEfficiency, "Nominal Efficiency", 0, kLimitExcluded, 100, kLimitAllowed, failed);
  Junction::ValidateTemperatureEntry(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
  if (OPT_Speed[1].value()) {
    // The control type decides what the setpoint is. Types 1 and 2 hold a flow that must be above
    // 0, types 4 and 6 a pressure checked together with its unit; for other types the setpoint is
    // not checked here.
    const int control = PumpChosen(OPT_ControlType);
    if (control == 1 || control == 2) CheckNumber(TXT_ControlSetpoint, "Flow", 0, kLimitExcluded, 0, kNoMaximum, failed);
    else if (control == 4 || control == 6)
      Junction::ValidatePressureEntry(TXT_ControlSetpoint, CMB_ControlSetpointUnits, "Control Pressure", failed);
  }
  CheckNumber(TXT_Speed, "Speed", 0, kLimitExcluded, 0, kNoMaximum, failed);
  CheckNumber(TXT_MaxEffFlowRate, "Best Efficiency Flow Rate", 0, kLimitExcluded, 0, kNoMaximum, failed);
  CheckNumber(TXT_RatedPumpSpeedRPM, "Rated Pump Speed", 0, kLimitExcluded, 0, kNoMaximum, failed);
  CheckNumber(TXT_DesignFactorJct, "Design Factor", 0, kLimitExcluded, 0, kNoMaximum, failed);
  if (!PumpText(TXT_ThermalPercentage).empty()) {
    // Heat types 0 and 2 accept values from 0 upwards. Type 1 is a share, so its upper limit
    // follows the unit: 100 when the unit is percent, otherwise 1, which makes 85 valid in percent
    // and 0.85 as a fraction.
    const int heat = PumpChosen(OPT_HeatAddedType);
    if (heat == 0 || heat == 2) CheckNumber(TXT_ThermalPercentage, "Heat Added to Fluid", 0, kLimitAllowed, 0, kNoMaximum, failed);
    else if (heat == 1)
      CheckNumber(TXT_ThermalPercentage, "Heat Added to Fluid", 0, kLimitAllowed,
                  ui::EqualNoCase(CMB_ThermalPercentageUnits.text(), "percent") ? 100.0f : 1.0f, kLimitAllowed, failed);
  }
  bool rawDataPassed = true;
  for (std::size_t i = 1; i < tempRawData_.size(); ++i) {
    // Statuses start at 0 each time, so answers from an earlier attempt do not linger. Afterwards
    // -2 means the configuration is gone, 0 that no save was asked for, and 1 or more is the scope
    // to save with.
    tempSaveStatus_[i] = 0;
    if (tempConfigIndex_[i] == -1) {
      tempSaveStatus_[i] = -2;
      continue;
    }
    const std::shared_ptr<CRawDataSet>& copy = tempRawData_[i];
    // A copy emptied in the curve-fit window is saved too (the manager answers 0 for an empty
    // copy of no set of its own).
    if (!copy) continue;
    std::int16_t mode = 0;
    COMPDATA::AskRawDataChangeScope(*copy, "pump curve raw data set", mode, FormJctObj->Number());
    // An answer of -1 calls the whole check off: the questions for the remaining copies are not
    // asked and the method returns false.
    if (mode == -1) {
      tempSaveStatus_[i] = 0;
      rawDataPassed = false;
      break;
    }
    tempSaveStatus_[i] = mode;
  }
  const int derating = PumpChosen(OPT_DeratingMethod);
  if (derating > 0) {
    if (derating == 1) CheckNumber(TXT_DeratePercentFines, "Slurry Percent Fines", 0, kLimitAllowed, 100, kLimitAllowed, failed);
    if (OPT_EffDerating[1].value())
      CheckNumber(TXT_EffDerating, "User-Specified Efficiency De-Rating Factor", 0, kLimitExcluded, 1, kLimitAllowed, failed);
  }
  return !failed && rawDataPassed;
}

// Finishes the work on curve data after the junction has been stored in the model. It first saves
// the copies and gives the configurations their keys, then brings scenarios and references into
// line, and last clears or sorts the configurations. The order matters, because the steps before
// the last still find configurations by the numbers kept in tempConfigIndex_.
void PumpForm::AfterStore(CJctCommon& modelJct) {
  CJctPump* p = modelJct.TypedSlot<CJctPump>(17);
  if (!p) return;
  for (std::size_t i = 1; i < tempRawData_.size(); ++i) {
    const std::shared_ptr<CRawDataSet>& copy = tempRawData_[i];
    const std::int16_t config = tempConfigIndex_[i];
    // Slots without a copy, slots of deleted configurations and numbers beyond the stored pump's
    // configurations have nothing to save; deleted ones are handled in the reference loop further
    // down.
    if (!copy || config < 1 || config > p->NumConfigs()) continue;
    std::int16_t& status = tempSaveStatus_[i];
    // Status 0 with an index above 0 is a copy of a model set for which no save was asked. It
    // needs no new set, but its key may have to be entered again. Setting the status to 1 then
    // makes the scenario update below take the junction.
    if (status == 0 && copy->TempObjIndex > 0) {
      // A set that nothing uses any more is the configuration's own again.
      const CRawDataSet* source = COMPDATA::RawDataManager().RawDataSet(copy->TempObjIndex);
      if (source && source->NumRefObjects() == 0 && CommonStrings::IsTextSpecified(copy->RefKey)) {
        p->SetConfigRawDataFileName(config, copy->RefKey);
        status = 1;
      }
      continue;
    }
    // Data without a key, such as those of a new configuration, have to be saved even though no
    // scope was given for them, so they go in with scope 1. They do not cost the junction its
    // component name, unlike a save that was asked for.
    const bool fresh = status == 0 && copy->NumDataPoints() > 0 && !CommonStrings::IsTextSpecified(copy->RefKey);
    if (fresh) status = 1;
    if (status < 1) continue;
    const std::string key = COMPDATA::SaveRawDataFromWindow(*copy, status);
    if (!CommonStrings::IsTextSpecified(key)) continue;
    // The key the slot had when the copies were made is needed only for scope 3, where the
    // references to the old set are also passed on to the new key. Slots added later carry "None"
    // and skip that step.
    const std::string original = i < tempOriginalKey_.size() ? tempOriginalKey_[i] : std::string();
    if (status == 3 && CommonStrings::IsTextSpecified(original))
      COMPDATA::RawDataManager().UpdateDataForAllReferences(CurrentJctIndex, 1, original, key, 7);
    p->SetConfigRawDataFileName(config, key);
    // New curve data are no longer the database component's.
    if (!fresh) modelJct.CustomName = "None";
  }
  // Form usage 2 skips the scenario and reference upkeep, though the saving above and the
  // clearing, sorting and updating below still take place.
  if (FormUsage() != 2) {
    // The current scenario takes the junction whose curve data sets were saved or dropped.
    bool scenarioChanged = false;
    // Only scope 1 and deleted configurations count as a change here; scopes 2 and 3 do not set
    // the flag.
    for (std::size_t i = 1; i < tempSaveStatus_.size(); ++i)
      if (tempSaveStatus_[i] == 1 || tempSaveStatus_[i] == -2) scenarioChanged = true;
    if (scenarioChanged)
      if (CScenarioManager* manager = COMPDATA::ScenarioManager.get()) manager->UpdateCurrentScenario();
    // References of the sets now in use are recorded first; the loop after this one then deals
    // with the sets the pump no longer uses.
    for (std::int16_t k = 1; k <= p->NumConfigs(); ++k)
      if (const CPumpConfiguration* c = p->PumpConfig(k); c && CommonStrings::IsTextSpecified(c->RawDataFileName)) {
        std::string key = c->RawDataFileName;
        p->UpdateRawDataRefs(key, modelJct.Number());
      }
    // A deleted configuration gives up its data set; a configuration now naming another set
    // moves the references under its old name to the new one.
    CRawDataManager& raw = COMPDATA::RawDataManager();
    const std::int16_t number = modelJct.Number();
    for (std::size_t i = 1; i < tempRawData_.size() && i < tempOriginalKey_.size(); ++i) {
      const std::string& original = tempOriginalKey_[i];
      if (!CommonStrings::IsTextSpecified(original)) continue;
      // Suppose a slot started with set A. If its configuration was deleted, this junction's
      // reference to A in the current scenario is removed and A is replaced by "None"; if the
      // configuration now names B, references move from A to B. Keys that differ only in letter
      // case count as the same set and change nothing.
      if (tempConfigIndex_[i] == -1) {
        raw.RemoveRawDataReference(original, number, COMPDATA::ScenarioHost().CurrentNumber());
        raw.ChangeRawDataRefsOnDataSetChange(number, 1, original, "None");
        continue;
      }
      const CPumpConfiguration* c = p->PumpConfig(tempConfigIndex_[i]);
      if (!c) continue;
      const std::string key = CommonStrings::IsTextSpecified(c->RawDataFileName) ? c->RawDataFileName : std::string("None");
      if (!ui::EqualNoCase(key, original)) raw.ChangeRawDataRefsOnDataSetChange(number, 1, original, key);
    }
  }
  // These come last on purpose. Clearing or sorting changes which configuration a number refers
  // to, so doing it sooner would send keys and references to the wrong curves.
  if (p->PumpType() != 0) p->ClearConfigs();
  if (p->NumConfigs() >= 2) p->SortConfigsByImpeller();
  p->UpdateDensityDependentValues();
}

// Returns the copies to their empty state. Slot 0 is a filler so that slots count from 1, and a
// size of 1 means no copies exist, which is what BuildTempCurveData tests before it builds them.
void PumpForm::DiscardTempData() {
  tempRawData_.assign(1, nullptr);
  tempConfigIndex_.assign(1, 0);
  tempOriginalKey_.assign(1, "");
  tempSaveStatus_.assign(1, 0);
}

// Closes cell edits still in progress, so that code reading the tables, such as XferDataFromForm,
// gets the text just typed.
void PumpForm::EndTableEdits() {
  Transient.EndEdits();
  if (GRD_EfficiencyData.editing()) GRD_EfficiencyData.commitEdit();
}

// Marks the fields the current choices call for, or with on false takes the marks away. Taking
// away does not depend on the pump type for the configuration lists, so a mark set while a curve
// pump was chosen also disappears after the type has changed.
void PumpForm::ApplyHighlight(bool on) {
  const int model = PumpChosen(OPT_Type);
  // A pump curve needs its configuration; an impeller trimmed to a size of its own needs no
  // impeller of the curves.
  const bool trimmed = CHK_ImpellerRatio.value() == 1 && PumpChosen(OPT_ImpellerRatio) == 2;
  if (!on) CMB_PumpConfig[0].setBackColor(ui::kWindowBackground);
  else if (model == 0) CMB_PumpConfig[0].setBackColor(Junction::GetHighlightColor());
  if (!on) CMB_PumpConfig[1].setBackColor(trimmed ? ui::kButtonFace : ui::kWindowBackground);
  else if (model == 0) CMB_PumpConfig[1].setBackColor(trimmed ? ui::kButtonFace : Junction::GetHighlightColor());
  // The conditions follow the choices under which each field applies. A new option that brings a
  // field into use needs its condition here as well as in XferDataFromForm.
  Paint(TXT_AssignedFlowHead, on, true, model >= 1);
  Paint(TXT_Speed, on, false, model == 0 && OPT_Speed[0].value());
  Paint(TXT_ControlSetpoint, on, true, model == 0 && OPT_Speed[1].value());
  Paint(TXT_ImpellerRatio, on, true, CHK_ImpellerRatio.value() == 1 && OPT_ImpellerRatio[1].value());
  Paint(TXT_ImpellerTrim, on, true, CHK_ImpellerRatio.value() == 1 && OPT_ImpellerRatio[2].value());
  Paint(TXT_MaxEffFlowRate, on, true, CHK_ViscosityCorrection.value() == 1 && OPT_BEPFlow[0].value());
  Paint(TXT_RatedPumpSpeedRPM, on, CHK_ViscosityCorrection.value() == 1);
  PaintEventValues(Transient, on);
  const int derating = PumpChosen(OPT_DeratingMethod);
  Paint(TXT_DeratePercentFines, on, true, derating == 1);
  Paint(TXT_DerateImpellerSize, on, true, derating >= 1 && OPT_DeratingImpellerLink[1].value());
  Paint(TXT_EffDerating, on, true, derating >= 1 && OPT_EffDerating[1].value());
  Paint(TXT_NPSHRefElevation, on, true, CHK_ElevationSame.value() != 1);
  Paint(TXT_DesignFactorJct, on, false);
  // The curve button is marked only when a curve pump has no valid current configuration, that is,
  // when curves still have to be entered or chosen.
  const CPumpConfiguration* config = Pump().PumpConfig(Pump().CurrentConfig);
  BTN_PumpConfig.setBackColor(on && model == 0 && !config ? Junction::GetHighlightColor() : ui::kButtonFace);
}

// Finds the working copy of a configuration. dataIndex receives the slot, with 0 for none, and
// tempObjIndex the number of the model set behind the copy. A slot without a copy still reports
// its number with empty data. After a component was taken, configuration 1 may well be in slot 3,
// hence the search.
void PumpForm::GetRawDataString(std::int16_t config, std::string& data, std::int16_t& tempObjIndex, std::int16_t& dataIndex) const {
  data.clear();
  tempObjIndex = 0;
  dataIndex = 0;
  for (std::size_t i = 1; i < tempRawData_.size(); ++i) {
    if (tempConfigIndex_[i] != config) continue;
    dataIndex = static_cast<std::int16_t>(i);
    if (tempRawData_[i]) {
      data = tempRawData_[i]->BuildDataSetData(false);
      tempObjIndex = tempRawData_[i]->TempObjIndex;
    }
    return;
  }
}

void PumpForm::BuildTempCurveData() {
  // Existing slots are kept, because they may hold edits and deletion marks that a second build
  // would lose. DiscardTempData has to run before copies can be built anew.
  if (tempRawData_.size() > 1) return;
  CJctPump& p = Pump();
  CRawDataManager& manager = COMPDATA::RawDataManager();
  for (std::int16_t k = 1; k <= p.NumConfigs(); ++k) {
    auto set = std::make_shared<CRawDataSet>();
    // Three Y groups match the three curves: ShowCurvePage plots group 1 as head, 2 as NPSH and 3
    // as power or efficiency.
    set->ResetNumYGroups(3);
    const std::string key = p.PumpConfig(k) ? p.PumpConfig(k)->RawDataFileName : "None";
    if (CommonStrings::IsTextSpecified(key)) {
      // A key the manager cannot resolve leaves an empty copy without index or key. The slot still
      // remembers the original key, so AfterStore can move the references away from it.
      const std::int16_t index = manager.GetDataSetIndex(key);
      if (index >= 1 && manager.RawDataSet(index)) {
        // The data record is read behind its key.
        std::int32_t position = 1;
        set->ParseDataSetData(key + manager.RawDataSet(index)->BuildDataSetData(false), position, true);
        set->TempObjIndex = index;
        set->RefKey = key;
      }
    }
    tempRawData_.push_back(set);
    tempConfigIndex_.push_back(k);
    tempOriginalKey_.push_back(CommonStrings::IsTextSpecified(key) ? key : "None");
    tempSaveStatus_.push_back(0);
  }
}

// Opens the curve-fit window on the working copies and takes its result back into the pump and the
// slots. Nothing reaches the model's data sets from here; that is left to CheckFormData and
// AfterStore.
void PumpForm::BTN_PumpConfig_Click() {
  FlashCurveButton(false);
  BuildTempCurveData();
  // The curve window looks sets up by configuration number, not by slot, so they are rearranged
  // into a vector with index 0 unused. Slots marked -1 are left out.
  std::vector<std::shared_ptr<CRawDataSet>> sets(static_cast<std::size_t>(Pump().NumConfigs()) + 1);
  for (std::size_t i = 1; i < tempRawData_.size(); ++i)
    if (tempConfigIndex_[i] >= 1 && static_cast<std::size_t>(tempConfigIndex_[i]) < sets.size())
      sets[static_cast<std::size_t>(tempConfigIndex_[i])] = tempRawData_[i];
  CurveFitOwner owner;
  owner.window = this;
  owner.FormJctObj = FormJctObj.get();
  owner.ConfigDataSets = &sets;
  CurveFitConfigurationForm curves(backend());
  curves.load();
  curves.ShowPumpData(owner);
  // Cancelling returns before the configurations are transferred and the slots rewritten.
  if (curves.Cancelled) {
    curves.unload();
    return;
  }
  curves.XferPumpDataFromForm(*FormJctObj);
  // A new number of 0 says the configuration was deleted in the curve window. Its slot stays,
  // marked -1, because the original key in it is still needed to release the data set.
  for (std::size_t i = 1; i < tempRawData_.size(); ++i)
    if (tempConfigIndex_[i] >= 1 && curves.NewConfigNumber(tempConfigIndex_[i]) == 0) tempConfigIndex_[i] = -1;
  for (std::int16_t i = 1; i <= curves.NumConfigs(); ++i) {
    const std::int16_t original = curves.OrigainalConfigIndex(i);
    std::size_t slot = 0;
    if (original >= 1) {
      for (std::size_t k = 1; k < tempRawData_.size() && !slot; ++k)
        if (tempConfigIndex_[k] == original) slot = k;
    }
    // A configuration without a slot gets a new one at the end. Its original key is "None", as
    // there is no earlier set to give up.
    if (!slot) {
      tempRawData_.push_back(nullptr);
      tempConfigIndex_.push_back(0);
      tempOriginalKey_.push_back("None");
      tempSaveStatus_.push_back(0);
      slot = tempRawData_.size() - 1;
    }
    tempRawData_[slot] = curves.ConfigRawData(i);
    tempConfigIndex_[slot] = i;
  }
  // With a single configuration there is nothing to choose, so it becomes the current one;
  // otherwise ShowConfigSelection falls back to configuration 1 if the current number is no longer
  // valid.
  if (Pump().NumConfigs() == 1) Pump().CurrentConfig = 1;
  ShowConfigSelection();
  curves.unload();
  // The chosen type is handed to the pump before it is asked whether an impeller trim can be used,
  // so the answer is given for the type shown in the window.
  if (const int model = PumpChosen(OPT_Type); model >= 0) Pump().SetPumpType(static_cast<std::int16_t>(model));
  // A pump whose new curves allow no trim gives up "Actual Impeller Trim".
  if (!Pump().ImpellerTrimOkToUse()) {
    if (OPT_ImpellerRatio[2].value()) CHK_ImpellerRatio.setValue(0);
  } else if (CHK_ImpellerRatio.value() == 1) {
    OPT_ImpellerRatio[2].setEnabled(true);
    if (!CommonStrings::IsTextSpecified(LBL_ImpellerTrimUnits.caption()))
      if (const CPumpConfiguration* c = Pump().PumpConfig(Pump().CurrentConfig)) LBL_ImpellerTrimUnits.setCaption(c->ImpellerDiaUnits);
  }
  if (CHK_ViscosityCorrection.value() == 1) OnViscosityCheck();
  RefreshHighlight();
}

// Fills the speed list (0) or the impeller list (1), with the configuration number as item data.
// For configurations of 1750 RPM, 1750 RPM and 3500 RPM, the speed list gets two items carrying 1
// and 3, and with 1750 RPM chosen the impeller list gets items 1 and 2. The second list reads the
// text of the first, so a speed must be selected beforehand.
void PumpForm::FillConfigCombo(int which) {
  ui::ComboBox& combo = CMB_PumpConfig[which];
  combo.clear();
  const CJctPump& p = Pump();
  if (p.NumConfigs() == 0) {
    // The placeholder carries -1, which OnConfigComboClick recognises and does not take for a
    // configuration.
    combo.setItemData(combo.addItem("Unspecified"), -1);
    combo.setListIndex(0);
    return;
  }
  if (which == 0) {
    for (std::int16_t k = 1; k <= p.NumConfigs(); ++k) {
      const std::string text = PumpSpeedText(*p.PumpConfig(k));
      if (combo.findItem(text) < 0) combo.setItemData(combo.addItem(text), k);
    }
    return;
  }
  const std::string speed = CMB_PumpConfig[0].text();
  for (std::int16_t k = 1; k <= p.NumConfigs(); ++k)
    if (ui::EqualNoCase(PumpSpeedText(*p.PumpConfig(k)), speed)) combo.setItemData(combo.addItem(PumpImpellerText(*p.PumpConfig(k))), k);
}

// A new speed refills the impeller list and picks its first entry; an impeller entry then sets the
// current configuration through its item data. Moving the index to -1 before 0 makes the selection
// a change even if the list already stood at its first entry.
void PumpForm::OnConfigComboClick(int which) {
  if (which == 0) {
    FillConfigCombo(1);
    if (CMB_PumpConfig[1].listCount() > 0) {
      CMB_PumpConfig[1].setListIndex(-1);
      CMB_PumpConfig[1].setListIndex(0);
    }
    return;
  }
  const int at = CMB_PumpConfig[1].listIndex();
  if (at < 0 || CMB_PumpConfig[1].itemData(at) <= 0) return;
  Pump().CurrentConfig = static_cast<std::int16_t>(CMB_PumpConfig[1].itemData(at));
  ShowCurrentConfig();
  const CPumpConfiguration* c = Pump().PumpConfig(Pump().CurrentConfig);
  const bool basedOnBEP = OPT_HeadCorrection[1].value();
  if (c && c->EfficiencyDataExists()) {
    // The configuration's efficiency data give the best efficiency flow.
    if (basedOnBEP) OPT_BEPFlow[1].setEnabled(true);
    // The option may already be chosen while the configuration has changed, so the flow at best
    // efficiency is worked out again for the new one.
    if (OPT_BEPFlow[1].value()) OnBEPFlowClick(1);
    return;
  }
  // Without efficiency data there is no inefficiency to heat the fluid nor a flow at the best
  // efficiency point to calculate.
  if (OPT_HeatAddedType[1].value()) OPT_HeatAddedType[0].setValue(true);
  if (basedOnBEP) {
    if (!OPT_BEPFlow[0].value()) OPT_BEPFlow[0].setValue(true);
    OPT_BEPFlow[1].setEnabled(false);
  }
}

void PumpForm::ShowConfigSelection() {
  CJctPump& p = Pump();
  // The lists and labels are shown when there is something to tell apart, or when a lone
  // configuration has a known speed. A single configuration with a negative RPM hides them.
  const bool several = p.NumConfigs() >= 2 || (p.NumConfigs() == 1 && p.PumpConfig(1)->RPM > 0);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CMB_PumpConfig[0], &CMB_PumpConfig[1], &LBL_RPM, &LBL_ImpellerDia,
                                                           &LBL_ConfigName, &LBL_ConfigNameHeader})
    c->setVisible(several);
  if (p.NumConfigs() == 0) {
    FillConfigCombo(0);
    FillConfigCombo(1);
    ShowCurvePage();
    return;
  }
  FillConfigCombo(0);
  const CPumpConfiguration* current = p.PumpConfig(p.CurrentConfig);
  // The number is kept in a local because selecting the speed makes OnConfigComboClick move
  // CurrentConfig to the first impeller of that speed. Selecting the impeller by this number
  // afterwards restores the wanted configuration.
  const std::int16_t keep = current ? p.CurrentConfig : 1;
  const int speedAt = CMB_PumpConfig[0].findItem(PumpSpeedText(*p.PumpConfig(keep)));
  CMB_PumpConfig[0].setListIndex(-1);
  CMB_PumpConfig[0].setListIndex(speedAt >= 0 ? speedAt : 0);
  // The search goes by item data instead of text, since two configurations of one speed may show
  // the same impeller text, for instance when neither has a diameter.
  const int impellerAt = CommonControls::FindComboIndexByItemData(CMB_PumpConfig[1], keep);
  if (impellerAt >= 0) {
    CMB_PumpConfig[1].setListIndex(-1);
    CMB_PumpConfig[1].setListIndex(impellerAt);
  }
}

void PumpForm::ShowCurrentConfig() {
  CJctPump& p = Pump();
  CPumpConfiguration* c = p.PumpConfig(p.CurrentConfig);
  if (!c) return;
  float density = 62.375f, maxEfficiency = 0.0f;
  p.UpdateBEP(p.CurrentConfig, 0.0f, density, maxEfficiency);
  const bool runout = CommonStrings::IsTextSpecified(c->RunoutFlowUnits);
  LBL_EndofCurve.setCaption("End of Curve:\r\n" + (runout ? PumpShown(c->RunoutFlow) + " " + c->RunoutFlowUnits : std::string("None")));
  for (auto& g : Graphs) {
    // An end of curve fixes the axis: its flow is written to the axis boxes, which are then
    // locked. Without one they are open to entry.
    CommonControls::SetTextBoxEnabled(g->TXT_MaxAxisValue, !runout);
    if (runout) g->TXT_MaxAxisValue.setText(PumpShown(c->RunoutFlow));
  }
  LBL_ConfigName.setCaption(c->ConfigName);
  ShowCurvePage();
  LBL_AffinityExponent.setCaption("Affinity Exponent:\r\n" + (c->NPSHAffinityExponent > 0 ? PumpShown(c->NPSHAffinityExponent) : std::string("None")));
}

// Redraws the three graphs and the table of constants from the current configuration. It copes
// with a pump that has none, using default units, empty axes and a table of zeros, and does
// nothing while the window is loading.
void PumpForm::ShowCurvePage() {
  if (Loading) return;
  CJctPump& p = Pump();
  const CPumpConfiguration* c = p.PumpConfig(p.CurrentConfig);
  float maxX = c ? c->MaxGraphX : 50.0f;
  // An axis maximum that is missing or not positive is replaced by 50, so the axes always have a
  // range to draw over.
  if (maxX <= 0) maxX = 50.0f;
  Graphs[0]->TXT_MaxAxisValue.setText(PumpShown(maxX));
  const std::string flowUnits = CommonStrings::IsTextSpecified(p.FlowUnits) ? p.FlowUnits : COMPDATA::GetDefaultFlowUnits(p.FlowType);
  const std::string pressureUnits = CommonStrings::IsTextSpecified(p.PressureUnits)
                                        ? p.PressureUnits
                                        : COMPDATA::InputPrefs.PreferredUnits[p.PressureType == 0 ? Units::kLength : Units::kPressureDiff];
  const std::string powerName = Junction::GetPowerParameterName(p.PowerType, 0);
  // Without units of its own the efficiency takes the preferred percent unit and the power the
  // preferred power unit, as the curve-fit window offers them.
  const std::string powerUnits = CommonStrings::IsTextSpecified(p.PowerUnits)
                                     ? p.PowerUnits
                                     : COMPDATA::InputPrefs.PreferredUnits[p.PowerType == 0 ? Units::kPercent : Units::kPower];
  const std::string head = Junction::GetHeadParameterName(p.PressureType, 2, 0, false);
  TAB_Curve.setTabCaption(0, "  " + head + " Rise  ");
  TAB_Curve.setTabCaption(1, "  " + Junction::GetHeadParameterName(p.PressureType, 2, 1, true) + "  ");
  TAB_Curve.setTabCaption(2, "  " + powerName + "  ");
  Junction::ShowCurveFitEquation(p.FlowType, p.PressureType, c ? c->CurveFitType : 1,
                                 c && c->NumCurveFitConsts > 0 ? c->NumCurveFitConsts : 4, false, IMG_Equation);
  const float runout = c && CommonStrings::IsTextSpecified(c->RunoutFlowUnits) ? c->RunoutFlow : 0.0f;
  // A configuration that uses its X-Y data directly plots the points of its working copy.
  const bool xyMode = c && c->CurveFitType == 2;
  const CRawDataSet* copy = nullptr;
  // Working copies are built here only if one of the three curves uses its X-Y data; fitted curves
  // are drawn from their constants. The pointer is borrowed from tempRawData_, so the slots must
  // not be changed while it is in use.
  if (c && (xyMode || c->NPSHCurveFitType == 2 || c->EffCurveFitType == 2)) {
    BuildTempCurveData();
    std::string data;
    std::int16_t objIndex = 0, dataIndex = 0;
    GetRawDataString(p.CurrentConfig, data, objIndex, dataIndex);
    if (dataIndex >= 1) copy = tempRawData_[static_cast<std::size_t>(dataIndex)].get();
  }
  const std::string flowTitle = Junction::GetFlowParameterName(p.FlowType, 1) + " (" + flowUnits + ")";
  const std::string leftTitles[] = {Junction::GetHeadParameterName(p.PressureType, 2, 1, false) + " (" + pressureUnits + ")",
                                    Junction::GetHeadParameterName(p.PressureType, 2, 1, true) + " (" + pressureUnits + ")",
                                    powerName + " (" + powerUnits + ")"};
  for (int i = 0; i < 3; ++i) {
    ui::Graph& g = Graphs[static_cast<std::size_t>(i)]->GRA_Curve;
    g.model.bottomTitle = flowTitle;
    g.model.leftTitle = leftTitles[i];
    std::vector<float> constants;
    std::int16_t count = 0;
    if (c) {
      count = i == 0 ? c->NumCurveFitConsts : i == 1 ? c->NumNPSHCurveFitConsts : c->NumEffCurveFitConsts;
      for (std::int16_t k = 0; k < count; ++k)
        constants.push_back(i == 0 ? c->CurveFitConstant(k) : i == 1 ? c->NPSHCurveFitConstant(k) : c->EffCurveFitConstant(k));
    }
    const std::int16_t fitType = !c ? 1 : i == 0 ? c->CurveFitType : i == 1 ? c->NPSHCurveFitType : c->EffCurveFitType;
    // The head curve is drawn whenever there is a configuration. The other two need something to
    // draw: at least two valid points for X-Y data, or one constant other than zero for a fit.
    // Otherwise their axes stay empty.
    bool drawn = c != nullptr;
    if (c && i > 0)
      drawn = fitType == 2 ? copy && copy->NumValidYDataPoints(static_cast<std::int16_t>(i + 1)) > 1
                           : Junction::HasNonZeroEntry(count, constants.data());
    g.model.xLabelFormat = GRAPHICS::AxisLabelPrintfFormat(GRAPHICS::GetAxisNumberFormat(maxX));
    // The head curve's mode governs the other graphs too: when it uses X-Y data, those with
    // something to draw are plotted from the same copy, graph i taking Y group i + 1.
    if (drawn && xyMode) {
      g.model.reset(1);
      g.model.xAutomatic = true;
      GRAPHICS::PlotRawDataSet(g, 0, copy, static_cast<std::int16_t>(i + 1), false);
      g.drawGraph();
      continue;
    }
    if (!drawn) {
      // No curve yet: empty axes over the flows the Max X-Axis Value names.
      g.model.reset(1);
      g.model.xAutomatic = false;
      g.model.xMin = 0.0;
      g.model.xMax = maxX;
      g.drawGraph();
      continue;
    }
    g.model.xAutomatic = true;
    float lowerX = 0.0f;
    GRAPHICS::PlotCurveFit(g, 0, 1, count, constants, maxX, lowerX, static_cast<std::int16_t>(COMPDATA::GeneralPrefs.MaxDataPointsInTables + 1),
                           false, runout);
    g.drawGraph();
  }
  ui::FlexGrid& grid = GRD_Constants;
  grid.setCols(2);
  grid.setFixedRows(0);
  // Each row keeps its code: 1 to 6 the parameters, 0 the headings, 100, 200 and 300 plus the
  // index for the three groups of constants.
  struct ConstantsRow {
    std::string label, value;
    int code;
  };
  std::vector<ConstantsRow> rows = {
      {"Flow Parameter", Junction::GetFlowParameterName(p.FlowType, 0), 1},
      {"Flow Units", flowUnits, 2},
      {"Pressure Parameter", head + " Rise", 3},
      {"Pressure Units", pressureUnits, 4},
      {"Power/Eff. Parameter", powerName, 5},
      {"Power/Eff. Units", powerUnits, 6}};
  // Adds a heading row with code 0 and one row per constant. The heading says "X-Y Data" when the
  // head curve uses points, "None" when there are no constants, and is otherwise blank. The third
  // NPSH constant, for example, gets the label c and the code 202.
  const auto group = [&](const std::string& title, std::int16_t count, int base, auto constant) {
    rows.push_back({title, xyMode ? std::string("X-Y Data") : count > 0 ? std::string() : std::string("None"), 0});
    for (std::int16_t k = 0; k < count; ++k) rows.push_back({std::string(1, static_cast<char>('a' + k)), PumpShown(constant(k)), base + k});
  };
  if (c) {
    group("PUMP CONSTANTS", c->NumCurveFitConsts, 100, [&](std::int16_t k) { return c->CurveFitConstant(k); });
    group(Junction::GetHeadParameterName(p.PressureType, 2, 1, true) + " CONSTANTS", c->NumNPSHCurveFitConsts, 200,
          [&](std::int16_t k) { return c->NPSHCurveFitConstant(k); });
    group(CommonStrings::ToUpper(Junction::GetPowerParameterName(p.PowerType, 1)) + " CONSTANTS", c->NumEffCurveFitConsts, 300,
          [&](std::int16_t k) { return c->EffCurveFitConstant(k); });
  } else {
    group("PUMP CONSTANTS", 5, 100, [](std::int16_t) { return 0.0f; });
  }
  // One row more than the entries makes room for the headings, so entry r is written to grid row r
  // + 1, and its code goes with it.
  grid.setRows(static_cast<int>(rows.size()) + 1);
  grid.setTextMatrix(0, 0, "Parameter");
  grid.setTextMatrix(0, 1, "Value");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    grid.setTextMatrix(static_cast<int>(r) + 1, 0, rows[r].label);
    grid.setTextMatrix(static_cast<int>(r) + 1, 1, rows[r].value);
    grid.setRowData(static_cast<int>(r) + 1, rows[r].code);
  }
  // Sized to its two columns, the values with room to spare.
  grid.autoSize(0, 1);
  grid.setColWidth(1, grid.colWidth(1) + 240);
  // The graphs now match the axis boxes, so there is nothing to update. Doing this at the end also
  // undoes any enabling by OnMaxAxisChange when the box was filled above.
  for (auto& g : Graphs) g->BTN_UpdateGraph.setEnabled(false);
}

// Reacts to typing in an axis box. Text that is not a positive number is ignored, which lets a
// half-typed entry stand. A valid one is stored in the configuration and copied to the other two
// boxes, but the graphs wait for the update button.
void PumpForm::OnMaxAxisChange(int index) {
  const std::string text = PumpText(Graphs[static_cast<std::size_t>(index)]->TXT_MaxAxisValue);
  if (!CommonNumbers::IsNumericRegional(text) || CommonNumbers::ParseSingleValue(text) <= 0) return;
  if (CPumpConfiguration* c = Pump().PumpConfig(Pump().CurrentConfig)) c->MaxGraphX = CommonNumbers::ParseSingleValue(text);
  for (int i = 0; i < 3; ++i) {
    // Writing only to boxes whose text differs ends the exchange: a box changed from here finds
    // the others already equal and writes nothing back.
    if (i != index && Graphs[static_cast<std::size_t>(i)]->TXT_MaxAxisValue.text() != text) Graphs[static_cast<std::size_t>(i)]->TXT_MaxAxisValue.setText(text);
    Graphs[static_cast<std::size_t>(i)]->BTN_UpdateGraph.setEnabled(true);
  }
}

// Takes the number from the box of the graph whose button was pressed and redraws the page.
// ShowCurvePage replaces a value of 0 or less by its default when drawing.
void PumpForm::OnUpdateGraph(int index) {
  if (CPumpConfiguration* c = Pump().PumpConfig(Pump().CurrentConfig))
    c->MaxGraphX = PumpNumber(Graphs[static_cast<std::size_t>(index)]->TXT_MaxAxisValue);
  ShowCurvePage();
}

void PumpForm::UpdateTabPictures() {
  const std::string speedText = PumpText(TXT_Speed);
  // The tab is marked for a controlled pump or a speed other than 100, the normal case. The
  // comparison is made on the text as typed. With neither speed option chosen the tab keeps the
  // picture it has.
  if (PumpChosen(OPT_Speed) >= 0)
    Junction::MarkTab(TAB_Specs, 1, OPT_Speed[1].value() || (!speedText.empty() && speedText != "100") ? "jctwin-marker" : "");
  Junction::MarkTab(TAB_Specs, 4, Transient.Marked() ? "jctwin-transient" : "");
  // Anything departing from a plain single pump marks this tab: a design factor other than 1,
  // several pumps, a special condition, viscosity correction or motor efficiency data. The first
  // power cell stands for the whole motor table. The special condition buttons are looked at only
  // if they exist.
  const bool optional = !ui::EqualNoCase(PumpText(TXT_DesignFactorJct), "1") || (!OPT_MultiplePumps[0].value() && CMB_NumPumps.text() != "1") ||
                        (OPT_SpecialCondition.exists(1) && (OPT_SpecialCondition[1].value() || OPT_SpecialCondition[2].value())) ||
                        CHK_ViscosityCorrection.value() == 1 || !GRD_EfficiencyData.textMatrix(1, 1).empty();
  Junction::MarkTab(TAB_Specs, 5, optional ? "jctwin-optional" : "");
  Junction::MarkTab(TAB_Specs, 3, PumpChosen(OPT_DeratingMethod) > 0 ? "jctwin-marker" : "");
}
