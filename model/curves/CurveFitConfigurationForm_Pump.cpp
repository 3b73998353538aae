/*
 * Runs the pump side of the curve fit form: it loads a pump's configurations into working copies,
 * lets the user show, create, fit and delete them, and hands them back to the pump. Three parallel
 * vectors hold the copies, their raw data sets and their source numbers; currentConfigIndex_ is a
 * 1-based position in them, with 0 for none. Edits stay in the controls and fit arrays until
 * AcceptPumpConfiguration stores them in a copy; XferPumpDataFromForm then passes the copies on.
 * configStatus_ tracks the work: 1 not yet fitted, 2 fitted but not accepted, 3 identity changed,
 * 4 stored configuration shown.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Services.h"

namespace {

// The user's preferred unit for the family wins; the default of the active unit system is the
// fallback. The range check comes first because the family number is used directly as an array
// index, so a number outside 0 to 39 gives empty text.
std::string CurveFitPumpDefaultUnit(int family) {
  if (family < 0 || family >= 40) return "";
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
  if (CommonStrings::IsTextSpecified(preferred)) return preferred;
  return Units::GetDefaultUnit(family, COMPDATA::InputPrefs.UnitSystem);
}

}  // namespace

// Maps a position in the form to the number the configuration had in the pump when the form was
// loaded. The result is 0 for a position out of range and also for a configuration created in the
// form, which is stored with source number 0.
std::int16_t CurveFitConfigurationForm::OrigainalConfigIndex(std::int16_t index) const {
  if (index < 1 || index > NumConfigs()) return 0;
  return configSourceIndexes_[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<CRawDataSet> CurveFitConfigurationForm::ConfigRawData(std::int16_t index) const {
  if (index < 1 || index > NumConfigs()) return nullptr;
  return formConfigRawData_[static_cast<std::size_t>(index - 1)];
}

// The reverse lookup of OrigainalConfigIndex. If configuration 2 of 3 was deleted, the source
// numbers are {1, 3}: number 3 is now at position 2, while number 2 is not found and gives 0.
std::int16_t CurveFitConfigurationForm::NewConfigNumber(std::int16_t number) const {
  for (std::int16_t i = 1; i <= NumConfigs(); ++i)
    if (configSourceIndexes_[static_cast<std::size_t>(i - 1)] == number) return i;
  return 0;
}

// Fills the form from the owner's junction and then shows it modally. A missing junction or one
// that is not a pump is tolerated: the form then starts with no configurations and default units.
void CurveFitConfigurationForm::ShowPumpData(CurveFitOwner& owner) {
  ui::HourglassGuard hourglass(backend().services());
  // While this is set, OnIdentityEdit and the flash timer ignore events, so filling the controls
  // does not count as a user edit.
  formLoading_ = true;
  CJctCommon* jct = owner.FormJctObj;
  auto* pump = jct ? dynamic_cast<CJctPump*>(jct->SpecificJunctionType()) : nullptr;
  helpContextId = 509;
  ClearAllGraphs();
  dataMode_ = 1;
  configMethod_ = 0;
  if (jct) {
    formJctName_ = jct->Name();
    formJctType_ = jct->JctType;
  }
  SizeFitStore(3);
  SetConfigStatus(0);
  ArrangeControlsForMode();
  setCaption("Pump Configuration");
  TAB_Data.setTabCaption(0, "  Pump &Data  ");
  // Column kinds and units.
  if (pump) {
    formFlowType_ = pump->FlowType;
    formPressureType_ = pump->PressureType;
    formPowerType_ = pump->PowerType;
  }
  GRD_Data.setTextMatrix(1, 1, Junction::GetFlowParameterName(formFlowType_, 2));
  GRD_Data.setTextMatrix(2, 1, pump && CommonStrings::IsTextSpecified(pump->FlowUnits)
                                   ? pump->FlowUnits
                                   : CurveFitPumpDefaultUnit(formFlowType_ == 1 ? 5 : formFlowType_ == 2 ? 3 : 4));
  LBL_RunOutUnits.setCaption(UnitsOfColumn(1));
  LBL_BEPUnits.setCaption(UnitsOfColumn(1));
  GRD_Data.setTextMatrix(1, 2, Junction::GetHeadParameterName(formPressureType_, 2, 2, false));
  GRD_Data.setTextMatrix(2, 2, pump && CommonStrings::IsTextSpecified(pump->PressureUnits)
                                   ? pump->PressureUnits
                                   : CurveFitPumpDefaultUnit(formPressureType_ == 1 ? 11 : 0));
  GRD_Data.setCell(ui::CellProp::BackColor, 1, 3, 2, 3, static_cast<std::int32_t>(ui::kButtonFace));
  GRD_Data.setCell(ui::CellProp::Data, 1, 3, 2, 3, std::int32_t{0});
  GRD_Data.setTextMatrix(1, 4, Junction::GetPowerParameterName(formPowerType_, 0));
  GRD_Data.setTextMatrix(2, 4, pump && CommonStrings::IsTextSpecified(pump->PowerUnits)
                                   ? pump->PowerUnits
                                   : CurveFitPumpDefaultUnit(formPowerType_ == 1 ? 9 : 22));
  OPT_BEP[0].setValue(true);
  TXT_BEP.setEnabled(false);
  const std::int16_t existing = pump ? pump->NumConfigs() : 0;
  // A single configuration with a positive RPM also counts as multiple, since the simple method
  // hides the controls for managing configurations. One configuration without an RPM opens in the
  // simple method.
  const bool multiple = existing >= 2 || (existing == 1 && pump->PumpConfig(1) && pump->PumpConfig(1)->RPM > 0);
  // Working copies of every configuration; the one shown is the pump's current one (or the only one).
  const std::int16_t n = pump ? pump->NumConfigs() : 0;
  for (std::int16_t i = 1; i <= n; ++i) {
    const CPumpConfiguration* source = pump->PumpConfig(i);
    // The source is copied by value, so edits in the form do not reach the pump before
    // XferPumpDataFromForm. A null entry becomes a default configuration, which keeps the
    // positions in step with the pump's numbering.
    formConfigObjs_.push_back(std::make_unique<CPumpConfiguration>(source ? *source : CPumpConfiguration{}));
    auto set = std::make_shared<CRawDataSet>();
    set->ResetNumYGroups(3);
    // ConfigDataSets is indexed from 1 here, so its size must exceed i: configuration 3 needs at
    // least 4 entries. A configuration without a data set keeps the empty one made above.
    if (owner.ConfigDataSets && static_cast<std::size_t>(i) < owner.ConfigDataSets->size() &&
        (*owner.ConfigDataSets)[static_cast<std::size_t>(i)]) {
      set->CopyMeFrom(*(*owner.ConfigDataSets)[static_cast<std::size_t>(i)]);
      // The form addresses Y groups 1 to 3 (head, NPSH, and efficiency or power), so a copied set
      // with another group count has to be brought to three.
      if (set->NumYGroups() != 3) set->ResetNumYGroups(3);
      const std::int16_t scenario = COMPDATA::ScenarioHost().HasScenarioManager() ? COMPDATA::ScenarioHost().CurrentNumber() : 0;
      if (jct) set->AddRefObj(jct->JctIndex(), scenario, 1);
    }
    formConfigRawData_.push_back(set);
    configSourceIndexes_.push_back(i);
  }
  if (multiple) {
    // A pump index outside 0 to n falls back to 0, meaning that no configuration is shown.
    currentConfigIndex_ = pump->CurrentConfig >= 0 && pump->CurrentConfig <= n ? pump->CurrentConfig : 0;
    OPT_ConfigurationMethod[1].setValue(true);
    // Assigned a second time because OnConfigurationMethod, the handler for this option, changes
    // currentConfigIndex_ itself: to 1 for a single configuration and to 0 otherwise. Without this
    // the pump's current configuration would be lost.
    currentConfigIndex_ = pump->CurrentConfig >= 0 && pump->CurrentConfig <= n ? pump->CurrentConfig : 0;
    FillConfigTree();
    OPT_ConfigurationMethod[0].setEnabled(false);
  } else {
    OPT_ConfigurationMethod[0].setValue(true);
    currentConfigIndex_ = n == 0 ? 0 : 1;
  }
  if (currentConfigIndex_ == 0) {
    // With no configuration to show, the form still needs a data set to work on. The maximum of -1
    // marks the graph range as unknown, and DrawPumpGraph works out a new one for a value of 0 or
    // less.
    RawDataObj = std::make_shared<CRawDataSet>();
    RawDataObj->ResetNumYGroups(3);
    formMaxGraphX_ = -1;
  }
  TXT_NPSHVarSpeed.setText("2");
  if (currentConfigIndex_ < 1) {
    FillConstantsGrid();
    BuildDataGridHeaders();
    SizeDataGridColumns(true);
    SetConfigStatus(0);
  } else {
    ShowCurrentConfig();
    // Has to follow ShowCurrentConfig, which sets the status to 0 by way of ClearConfigFields.
    SetConfigStatus(multiple ? std::int16_t{4} : std::int16_t{0});
  }
  if (multiple && currentConfigIndex_ < 1) EnableConfigEditing(false);
  ShowOptionalDataKey();
  BTN_CreateQuadratic.setVisible(false);
  TAB_Data.setTabVisible(6, false);
  FillCurveFitComponentList();
  SetParameterSelected(1, true);
  // Must be cleared before the modal show, which does not return until the form closes; otherwise
  // the user's edits would be ignored for the whole session.
  formLoading_ = false;
  ShowEquationPicture();
  show(ui::Modal, owner.window);
}

// Loads the working copy at currentConfigIndex_ into the controls, the fit arrays and RawDataObj.
// Callers set the index first; one out of range leaves the form as it is. The status ends up
// reset, so callers set the one they want afterwards.
void CurveFitConfigurationForm::ShowCurrentConfig() {
  if (currentConfigIndex_ < 1 || currentConfigIndex_ > NumConfigs()) return;
  const CPumpConfiguration& c = *formConfigObjs_[static_cast<std::size_t>(currentConfigIndex_ - 1)];
  EnableConfigEditing(true);
  ClearConfigFields();
  // The lists are filled before the texts are set, because filling selects the first entry and
  // would overwrite the values of this configuration.
  FillImpellerDiaList();
  FillRPMList();
  TXT_ConfigName.setText(c.ConfigName);
  // A negative RPM stands for no value. AcceptPumpConfiguration turns the word "Unspecified", or
  // an empty box, back into -1, so the two places must use the same word.
  CMB_RPM.setText(c.RPM < 0 ? "Unspecified" : CommonNumbers::NumberToText(c.RPM));
  // Selecting the unit is part of the condition: when the unit is not in the list, the diameter is
  // shown as unspecified rather than next to a different unit.
  if (c.ImpellerDia >= 0 && CommonStrings::IsTextSpecified(c.ImpellerDiaUnits) &&
      CommonControls::SelectComboItemByText(CMB_ImpellerDiaUnits, c.ImpellerDiaUnits))
    CMB_ImpellerDia.setText(CommonNumbers::NumberToText(c.ImpellerDia));
  else
    CMB_ImpellerDia.setText("Unspecified");
  TXT_RunoutFlowRate.setText(c.RunoutFlow > 0 ? CommonNumbers::NumberToText(c.RunoutFlow) : std::string());
  TXT_NPSHVarSpeed.setText(CommonNumbers::NumberToText(c.NPSHAffinityExponent >= 0 ? c.NPSHAffinityExponent : 2.0f));
  // The units text, not the number, tells whether a user value for the BEP exists;
  // StorePumpOptionalData writes "None" there when it does not.
  if (CommonStrings::IsTextSpecified(c.BEPUserUnits)) {
    OPT_BEP[1].setValue(true);
    TXT_BEP.setEnabled(true);
    TXT_BEP.setText(CommonNumbers::NumberToText(c.BEPUser));
  } else {
    OPT_BEP[0].setValue(true);
  }
  // This shares the stored set rather than copying it, so when AcceptPumpConfiguration rebuilds
  // RawDataObj the entry in formConfigRawData_ changes with it.
  RawDataObj = formConfigRawData_[static_cast<std::size_t>(currentConfigIndex_ - 1)];
  // A data set with more points than the table has rows widens the table.
  if (RawDataObj->NumDataPoints() > GRD_Data.rows() - 3) {
    const int old = GRD_Data.rows();
    GRD_Data.setRows(RawDataObj->NumDataPoints() + 3);
    for (int r = old; r < GRD_Data.rows(); ++r) GRD_Data.setRowHeight(r, 255);
  }
  LoadPointsIntoGrid(*RawDataObj);
  const std::int16_t types[] = {c.CurveFitType, c.NPSHCurveFitType, c.EffCurveFitType};
  const std::int16_t counts[] = {c.NumCurveFitConsts, c.NumNPSHCurveFitConsts, c.NumEffCurveFitConsts};
  for (std::size_t p = 1; p <= 3; ++p) {
    paramFitType_[p] = types[p - 1];
    // The count is limited to 0 to 5 because AcceptPumpConfiguration and the loop below work with
    // five constants per parameter; a stored count of 7 would be read as 5.
    paramNumConstants_[p] = std::clamp<std::int16_t>(counts[p - 1], 0, 5);
    for (std::int16_t k = 0; k < paramNumConstants_[p]; ++k)
      paramFitConstants_[p][static_cast<std::size_t>(k)] = p == 1 ? c.CurveFitConstant(k)
                                                            : p == 2 ? c.NPSHCurveFitConstant(k)
                                                                     : c.EffCurveFitConstant(k);
  }
  LST_CurveFitType.setListIndex(CommonControls::FindListIndexByItemData(LST_CurveFitType, c.CurveFitType));
  FillConstantsGrid();
  BuildDataGridHeaders();
  formMaxGraphX_ = c.MaxGraphX;
  // A negative stored maximum means that none was saved. It is worked out only when the head curve
  // has constants; otherwise it stays negative until a graph is drawn.
  if (formMaxGraphX_ < 0 && NumConstants(1) > 0) {
    formMaxGraphX_ = 0;
    formMaxGraphX_ = GetGraphMaxX();
    formMinGraphX_ = GetGraphMinX();
  }
  Graphs[1]->TXT_MaxAxisValue.setText(formMaxGraphX_ > 0 ? CommonNumbers::NumberToText(formMaxGraphX_) : std::string());
  // Comes after the axis text is set, because a positive runout flow replaces that text and locks
  // the box.
  OnRunoutLostFocus();
}

// A positive runout flow becomes the axis maximum of all four graphs, and their boxes are disabled
// so the two values cannot differ. An empty, zero or negative runout keeps the present texts and
// makes the boxes editable again. The graph is refreshed in both cases.
void CurveFitConfigurationForm::OnRunoutLostFocus() {
  const float runout = CommonNumbers::ParseSingleValue(TXT_RunoutFlowRate.text());
  for (int i = 0; i <= 3; ++i) {
    ui::TextBox& box = Graphs[static_cast<std::size_t>(i)]->TXT_MaxAxisValue;
    if (runout > 0) box.setText(TXT_RunoutFlowRate.text());
    box.setEnabled(!(runout > 0));
  }
  OnGraphButton(0);
}

// Draws graph k: 0 combines head, NPSH and the third parameter, while 1 to 3 show one parameter
// with its data points marked. A parameter without data is left out, and so is one without
// constants unless the fit type is a table.
void CurveFitConfigurationForm::DrawPumpGraph(std::int16_t k, std::int16_t numPoints, float runout) {
  GraphTab& tab = *Graphs[static_cast<std::size_t>(k)];
  ui::Graph& graph = tab.GRA_Curve;
  graph.clearGraph();
  graph.model.reset(1);
  if (formMaxGraphX_ <= 0) {
    formMaxGraphX_ = GetGraphMaxX();
    Graphs[1]->TXT_MaxAxisValue.setText(CommonNumbers::NumberToText(formMaxGraphX_));
  }
  formMinGraphX_ = 0;
  // Counts the series on the main axis and advances only for those drawn there. With all three
  // curves, head is series 0, NPSH is 1 and the third goes to the overlay; if head is skipped,
  // NPSH becomes series 0 and no gap is left.
  int set = 0;
  const std::vector<std::int16_t> curves = k == 0 ? std::vector<std::int16_t>{1, 2, 3} : std::vector<std::int16_t>{k};
  for (std::int16_t i : curves) {
    // Fit type 2 draws the raw data itself, which is why it needs no constants.
    const bool table = SelectedCurveFitType() == 2;
    if (NumConstants(i) == 0 && !table) continue;
    if (!DataExists(i)) continue;
    // The efficiency or power curve of the combined graph goes on the second axis.
    const bool overlay = k == 0 && i == 3;
    if (table) {
      GRAPHICS::PlotRawDataSet(graph, set, RawDataObj.get(), i, overlay);
    } else {
      std::vector<float> c(static_cast<std::size_t>(NumConstants(i)));
      for (std::int16_t j = 0; j < NumConstants(i); ++j) c[static_cast<std::size_t>(j)] = Constants(j, i);
      float lower = formMinGraphX_;
      // The series is sized to numPoints before the curve is plotted into it.
      GRAPHICS::GraphSet(graph, set, overlay).points.assign(static_cast<std::size_t>(numPoints), ui::GraphPoint{});
      GRAPHICS::PlotCurveFit(graph, set, 1, NumConstants(i), c, formMaxGraphX_, lower, numPoints, overlay, runout);
    }
    if (!overlay) {
      ui::GraphSeries& s = GRAPHICS::GraphSet(graph, set, false);
      s.colorIndex = i == 1 ? 9 : i == 2 ? 12 : 10;
      s.legend = k == 0 ? (i == 1 ? Junction::GetHeadParameterName(formPressureType_, 2, 1, false)
                                  : Junction::GetHeadParameterName(formPressureType_, 2, 1, true))
                        : std::string();
      ++set;
    } else {
      graph.model.overlayCurve.colorIndex = 10;
    }
    if (k != 0) {
      std::vector<float> x, y;
      int count = 0;
      // Grid column 1 holds the flow, so the Y values of parameter i are in column i + 1: head in
      // 2, NPSH in 3, efficiency or power in 4.
      ReadFitData(i + 1, 1, x, y, count);
      if (count > 0) GRAPHICS::SetGraphPointMarks(graph, static_cast<std::int16_t>(count), x, y, static_cast<std::int16_t>(count));
    }
  }
  graph.model.xLabelFormat = GRAPHICS::AxisLabelPrintfFormat(GRAPHICS::GetAxisNumberFormat(formMaxGraphX_));
  graph.model.bottomTitle = Junction::GetFlowParameterName(formFlowType_, 0) +
                            (UnitsOfColumn(1).empty() ? std::string() : " (" + UnitsOfColumn(1) + ")");
  SetGraphAxisTitle(k, false);
  // Default line formats are applied only while the user has not customized the graph, so a redraw
  // keeps the user's own settings.
  if (!graphCustomized_) Junction::ApplyGraphLineFormats(graph, 1);
  graph.drawGraph();
  tab.BTN_PrintGraph.setEnabled(true);
}

// Checks the largest efficiency entered and returns true when work may go on. It applies only to
// pump data whose fourth column holds efficiency and is selected for fitting. With ask false, a
// doubtful value gives false at once; with ask true, the user decides.
bool CurveFitConfigurationForm::CheckPumpEfficiencyData(bool ask) {
  if (dataMode_ != 1 || formPowerType_ != 0 || !IsCurveFitComponentSelected(3)) return true;
  std::vector<float> x, y;
  int n = 0;
  ReadFitData(4, 1, x, y, n);
  if (n == 0) return true;
  // ReadFitData fills the values from index 1, so element 0 is skipped; the check for n == 0 above
  // ensures there is a value to find.
  const float largest = *std::max_element(y.begin() + 1, y.end());
  // Brings the value to percent whatever the unit: a fraction of 0.85 with a factor of 1 gives 85.
  const double e = largest * Units::PercentToDecimalFactor(UnitsOfColumn(4)) * 100.0;
  if (e > 100) {
    if (!ask) return false;
    // More decimals are used the closer the value is to 100. Two decimals would show 100.004 as
    // 100.00, and the message would then seem to reject a permitted value.
    const std::string number = CommonNumbers::FormatPattern(e, e >= 101 ? "##########000" : e >= 100.01 ? "000.00" : "000.00###");
    return COMMON::ShowMessageBox("The maximum pump efficiency entered is " + number + "%." +
                                      " The largest possible value is 100%. Do you want to continue?",
                                  1 + COMMON::kMsgQuestion) == ui::MsgOK;
  }
  // Catches values probably typed as fractions in a percent column, such as 0.85 meaning 85%.
  // Exactly 1% is questioned too.
  if (e <= 1) {
    if (!ask) return false;
    return COMMON::ShowMessageBox("The maximum pump efficiency entered is " + CommonNumbers::NumberToText(e) + "%." +
                                      " Typical pump efficiencies are much larger than this. Do you want to continue?",
                                  1 + COMMON::kMsgQuestion) == ui::MsgOK;
  }
  return true;
}

// Copies the optional fields into the current working copy. Input that is empty or unusable is
// replaced by a marker or default that ShowCurrentConfig recognizes: -1 for runout, 2 for the NPSH
// exponent, and "None" as the BEP units.
void CurveFitConfigurationForm::StorePumpOptionalData() {
  if (currentConfigIndex_ < 1 || currentConfigIndex_ > NumConfigs()) return;
  CPumpConfiguration& c = *formConfigObjs_[static_cast<std::size_t>(currentConfigIndex_ - 1)];
  c.RunoutFlowType = formFlowType_;
  const float runout = CommonNumbers::ParseSingleValue(TXT_RunoutFlowRate.text());
  if (!TXT_RunoutFlowRate.text().empty() && runout > 0) {
    c.RunoutFlow = runout;
    c.RunoutFlowUnits = UnitsOfColumn(1);
  } else {
    c.RunoutFlow = -1;
    c.RunoutFlowUnits = "None";
  }
  const float exponent = CommonNumbers::ParseSingleValue(TXT_NPSHVarSpeed.text());
  // Zero is a valid exponent and is kept; only an empty box or a negative number falls back to 2.
  c.NPSHAffinityExponent = !TXT_NPSHVarSpeed.text().empty() && exponent >= 0 ? exponent : 2.0f;
  const float bep = CommonNumbers::ParseSingleValue(TXT_BEP.text());
  if (OPT_BEP[1].value() && bep > 0) {
    c.BEPUser = bep;
    c.BEPUserUnits = UnitsOfColumn(1);
  } else {
    c.BEPUser = 0;
    c.BEPUserUnits = "None";
  }
}

// Stores the form's contents in a working copy, appending a new one when currentConfigIndex_ is 0.
// It may return early, when the user declines, the identity is a duplicate or the fit fails; the
// working copies are then not updated here, and callers can tell from configStatus_ not being 0.
void CurveFitConfigurationForm::AcceptPumpConfiguration() {
  std::string rpmText = CommonStrings::TrimBlanks(CMB_RPM.text());
  const float rpm = rpmText.empty() || rpmText == "Unspecified" ? -1.0f : CommonNumbers::ParseSingleValue(rpmText);
  const std::string diaText = CommonStrings::TrimBlanks(CMB_ImpellerDia.text());
  const bool noDia = diaText.empty() || diaText == "Unspecified";
  const float dia = noDia ? -1.0f : CommonNumbers::ParseSingleValue(diaText);
  const std::string diaUnits = noDia ? std::string("None") : CMB_ImpellerDiaUnits.text();
  if (configMethod_ == 1 && (rpm == -1.0f || diaUnits == "None")) {
    const std::string what = rpm == -1.0f && diaUnits == "None" ? "No RPM or Impeller Diameter were specified."
                             : rpm == -1.0f                     ? "No RPM was specified."
                                                                : "No Impeller Diameter was specified.";
    if (COMMON::ShowMessageBox(what + " Do you want to accept this configuration?", 4 + COMMON::kMsgQuestion) != ui::MsgYes)
      return;
  }
  // Two configurations may not share RPM and impeller diameter, but only when both are specified,
  // so several unspecified ones can coexist. Values and units are compared as entered, without
  // conversion: 10 inches and 254 mm count as different.
  for (std::int16_t i = 1; i <= NumConfigs(); ++i) {
    if (i == currentConfigIndex_) continue;
    const CPumpConfiguration& other = *formConfigObjs_[static_cast<std::size_t>(i - 1)];
    if (other.RPM == rpm && other.ImpellerDia == dia && other.ImpellerDiaUnits == diaUnits && rpm != -1.0f &&
        diaUnits != "None") {
      COMMON::ShowMessage("The RPM and Impeller Diameter specified is already configured", COMMON::kMsgExclamation);
      return;
    }
  }
  if (configStatus_ == 1) {
    // The flag is saved and restored rather than cleared, because AskAcceptBeforeOk may already
    // have set it around this call.
    const bool wasAccepting = acceptInProgress_;
    acceptInProgress_ = true;
    BTN_PerformCurveFit_Click();
    acceptInProgress_ = wasAccepting;
    // A status still at 1 means that the fit did not succeed, so nothing is stored.
    if (configStatus_ == 1) return;
  }
  if (currentConfigIndex_ == 0) {
    // All three vectors grow together, since one position addresses them all. Source number 0
    // marks a configuration that did not come from the pump.
    formConfigObjs_.push_back(std::make_unique<CPumpConfiguration>());
    formConfigRawData_.push_back(RawDataObj ? RawDataObj : std::make_shared<CRawDataSet>());
    configSourceIndexes_.push_back(0);
    currentConfigIndex_ = NumConfigs();
  }
  CPumpConfiguration& c = *formConfigObjs_[static_cast<std::size_t>(currentConfigIndex_ - 1)];
  c.ConfigName = CommonStrings::TrimBlanks(TXT_ConfigName.text());
  c.RPM = rpm;
  c.ImpellerDia = dia;
  c.ImpellerDiaUnits = diaUnits;
  c.MaxGraphX = formMaxGraphX_;
  // Relies on currentConfigIndex_, so it must come after a new configuration has been appended.
  StorePumpOptionalData();
  c.CurveFitType = paramFitType_[1];
  c.NPSHCurveFitType = paramFitType_[2];
  c.EffCurveFitType = paramFitType_[3];
  c.NumCurveFitConsts = paramNumConstants_[1];
  c.NumNPSHCurveFitConsts = paramNumConstants_[2];
  c.NumEffCurveFitConsts = paramNumConstants_[3];
  // All five constants are written whatever the count, so none from an earlier fit with more terms
  // remain in the copy.
  for (std::int16_t k = 0; k < 5; ++k) {
    c.SetCurveFitConstant(k, Constants(k, 1));
    c.SetNPSHCurveFitConstant(k, Constants(k, 2));
    c.SetEffCurveFitConstant(k, Constants(k, 3));
  }
  // The data set is rebuilt from the table in X order.
  if (RawDataObj) {
    // An empty Y cell is stored as this special value, which keeps a gap in the data distinct from
    // a measured zero.
    const float missing = static_cast<float>(COMMON::GetSpecialValue(3));
    RawDataObj->ClearAllXYData();
    RawDataObj->ResetNumYGroups(3);
    TransferDataUnits();
    for (int r = 3; r < GRD_Data.rows(); ++r) {
      const std::string xText = GRD_Data.textMatrix(r, 1);
      // Rows without an X value are skipped, even if they have Y values.
      if (xText.empty()) continue;
      const float x = CommonNumbers::ParseSingleValue(xText);
      auto cell = [&](int col) {
        const std::string t = GRD_Data.textMatrix(r, col);
        return t.empty() ? missing : CommonNumbers::ParseSingleValue(t);
      };
      // The first call returns the number of the point it added, and the other two use it to
      // attach their Y values to the same point. With repeated X values this keeps each row's
      // three values together.
      const std::int16_t point = RawDataObj->AddXYData(x, cell(2), 1, -2);
      RawDataObj->AddXYData(x, cell(3), 2, point);
      RawDataObj->AddXYData(x, cell(4), 3, point);
    }
  }
  c.UpdateCheckForDataExist();
  if (configMethod_ == 1) {
    // The tree is rebuilt before the index is reset, and the selection is removed at the end, so
    // the form waits for the user to pick or create the next configuration.
    FillConfigTree();
    ClearConfigFields();
    currentConfigIndex_ = 0;
    EnableConfigEditing(false);
    if (NumConfigs() > 1) OPT_ConfigurationMethod[0].setEnabled(false);
    TVW_PumpConfigs.select(nullptr);
  } else {
    currentConfigIndex_ = 1;
  }
  SetConfigStatus(0);
}

// Replaces the pump's configurations with the working copies and carries over types and units. A
// junction that is not a pump is left without these changes.
void CurveFitConfigurationForm::XferPumpDataFromForm(CJctCommon& jct) {
  ui::HourglassGuard hourglass(backend().services());
  TransferDataUnits();
  auto* pump = dynamic_cast<CJctPump*>(jct.SpecificJunctionType());
  if (!pump) return;
  pump->FlowType = formFlowType_;
  pump->FlowUnits = UnitsOfColumn(1);
  pump->PressureType = formPressureType_;
  pump->PressureUnits = UnitsOfColumn(2);
  pump->PowerType = formPowerType_;
  pump->PowerUnits = UnitsOfColumn(4);
  // Read before the configurations are cleared, because it is needed to find the current
  // configuration's new position.
  const std::int16_t remembered = pump->CurrentConfig;
  pump->ClearConfigs();
  if (configMethod_ == 1 && remembered > 0 && NewConfigNumber(remembered) == 0) {
    COMMON::Beep();
    COMMON::ShowMessage("The current configuration has been deleted. Please choose another pump configuration.",
                        COMMON::kMsgExclamation);
  }
  // Every working configuration goes back, in order: one edited here and the others kept as
  // they came.
  for (std::int16_t i = 1; i <= NumConfigs(); ++i) {
    pump->AddPumpConfig();
    // The pump receives its own copy, so the form's working copies remain valid and can be
    // transferred again.
    pump->SetPumpConfig(i, std::make_unique<CPumpConfiguration>(*formConfigObjs_[static_cast<std::size_t>(i - 1)]));
  }
  if (configMethod_ == 1) {
    // Deletions may have moved the current configuration: with number 1 of 3 deleted, a remembered
    // 3 becomes 2.
    pump->CurrentConfig = NewConfigNumber(remembered);
  } else {
    pump->CurrentConfig = NumConfigs() == 0 ? 0 : 1;
  }
}

// ---- configuration method, tree and identity -----------------------------------------------------

void CurveFitConfigurationForm::OnConfigurationMethod(int index) {
  if (dataMode_ != 1) return;
  if (index == 1) {
    // Pending work is accepted before the switch. If the status is still not 0 afterwards, the
    // accept did not go through, and the option is set back so that the data stays on screen.
    if (configStatus_ != 0) {
      BTN_Accept_Click();
      if (configStatus_ != 0) {
        OPT_ConfigurationMethod[0].setValue(true);
        return;
      }
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_PumpConfigurations, &TVW_PumpConfigs, &BTN_Create,
                                                             &BTN_Delete, &FRM_Optional, &LBL_ConfigurationStatus,
                                                             &BTN_Accept})
      c->setVisible(true);
    configMethod_ = 1;
    if (NumConfigs() == 1) {
      currentConfigIndex_ = 1;
      EnableConfigEditing(true);
    } else {
      currentConfigIndex_ = 0;
      EnableConfigEditing(false);
    }
    FillConfigTree();
    // Passing true also loads the highlighted configuration; when there is not exactly one, the
    // index is 0 and this does nothing.
    HighlightCurrentConfig(true);
    SetConfigStatus(configStatus_);
    if (!formLoading_) FlashCreateButton(true);
  } else {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_PumpConfigurations, &TVW_PumpConfigs, &BTN_Create,
                                                             &BTN_Delete, &FRM_Optional, &LBL_ConfigurationStatus,
                                                             &BTN_Accept})
      c->setVisible(false);
    EnableConfigEditing(true);
    if (configMethod_ != 2) configMethod_ = 0;
    // The one configuration left is the one edited: Simple hands configuration 1 to the pump.
    if (!formLoading_ && NumConfigs() >= 1 && currentConfigIndex_ == 0) {
      currentConfigIndex_ = 1;
      ShowCurrentConfig();
    }
  }
}

void CurveFitConfigurationForm::EnableConfigEditing(bool enabled) {
  TAB_Data.setTab(0);
  FRM_Optional.setEnabled(enabled);
  FRM_CurveFitTo.setEnabled(enabled);
  if (enabled) SetParameterSelected(1, true);
  GRD_Data.setEnabled(enabled);
  LBL_CurveOrder.setEnabled(enabled);
  CMB_CurveOrder.setEnabled(enabled);
  BTN_PerformCurveFit.setEnabled(enabled);
  // Accept is available only with a fit or a changed identity waiting to be stored, so enabling
  // the editor alone does not enable this button.
  BTN_Accept.setEnabled(enabled && (configStatus_ == 2 || configStatus_ == 3));
  ABR_Local.setEnabled(4, enabled);
  TAB_Data.setEnabled(enabled);
}

// Empties the identity, fit results and raw data, and resets the status to 0. It does not change
// currentConfigIndex_, so callers adjust that themselves.
void CurveFitConfigurationForm::ClearConfigFields() {
  TXT_ConfigName.setText("");
  CMB_RPM.setText("");
  CMB_ImpellerDia.setText("");
  CommonControls::SelectComboItemByText(CMB_ImpellerDiaUnits, CurveFitPumpDefaultUnit(10));
  if (CMB_CurveOrder.listCount() >= 3) CMB_CurveOrder.setListIndex(2);
  for (std::size_t p = 1; p <= 3 && p < paramFitType_.size(); ++p) {
    paramFitType_[p] = 1;
    paramNumConstants_[p] = 0;
  }
  ClearRawData();
  SetConfigStatus(0);
}

// A text is compared only with the last item added: 1750, 1750, 3500 gives two items, but 1750,
// 3500, 1750 gives three. Unspecified and zero speeds are left out.
void CurveFitConfigurationForm::FillRPMList() {
  CMB_RPM.clear();
  for (const auto& c : formConfigObjs_) {
    if (!(c->RPM > 0)) continue;
    const std::string text = CommonNumbers::NumberToText(c->RPM);
    if (CMB_RPM.listCount() == 0 || CMB_RPM.list(CMB_RPM.listCount() - 1) != text) CMB_RPM.addItem(text);
  }
  if (CMB_RPM.listCount() > 0) CMB_RPM.setListIndex(0);
}

void CurveFitConfigurationForm::FillImpellerDiaList() {
  CMB_ImpellerDia.clear();
  for (const auto& c : formConfigObjs_) {
    if (!(c->ImpellerDia > 0)) continue;
    const std::string text = CommonNumbers::NumberToText(c->ImpellerDia);
    if (CMB_ImpellerDia.listCount() == 0 || CMB_ImpellerDia.list(CMB_ImpellerDia.listCount() - 1) != text)
      CMB_ImpellerDia.addItem(text);
  }
  if (CMB_ImpellerDia.listCount() > 0) CMB_ImpellerDia.setListIndex(0);
}

// Builds three levels: the junction, one node per RPM, and the configurations. Each leaf's tag
// holds its 1-based position, which the click and delete handlers read back, so the tree must be
// rebuilt whenever positions change.
void CurveFitConfigurationForm::FillConfigTree() {
  ui::HourglassGuard hourglass(backend().services());
  TVW_PumpConfigs.clear();
  ui::TreeView::Node* root = TVW_PumpConfigs.add("", ui::NodeRelation::Last, formJctName_, formJctName_);
  if (!root) return;
  root->tag = "0";
  std::vector<bool> placed(static_cast<std::size_t>(NumConfigs()) + 1, false);
  auto rpmText = [](float rpm) { return rpm < 0 ? std::string("Unspecified RPM") : CommonNumbers::NumberToText(rpm) + " RPM"; };
  for (std::int16_t i = 1; i <= NumConfigs(); ++i) {
    if (placed[static_cast<std::size_t>(i)]) continue;
    const float rpm = formConfigObjs_[static_cast<std::size_t>(i - 1)]->RPM;
    const std::string group = rpmText(rpm);
    if (ui::TreeView::Node* g = TVW_PumpConfigs.add(formJctName_, ui::NodeRelation::Child, group, group)) g->tag = "0";
    int unspecified = 0;
    bool first = true;
    // Gathers later configurations with the same RPM under this group. For speeds 1750, 3500,
    // 1750, the first pass places 1 and 3, the second places 2, and the third finds its
    // configuration already placed.
    for (std::int16_t j = i; j <= NumConfigs(); ++j) {
      const CPumpConfiguration& c = *formConfigObjs_[static_cast<std::size_t>(j - 1)];
      if (placed[static_cast<std::size_t>(j)] || c.RPM != rpm) continue;
      placed[static_cast<std::size_t>(j)] = true;
      std::string dia;
      if (c.ImpellerDia < 0 || c.ImpellerDiaUnits == "None") {
        ++unspecified;
        // Numbering keeps node keys distinct within a group: two unspecified diameters become
        // "Unspecified Dia" and "Unspecified Dia. 2".
        dia = first ? std::string("Unspecified Dia")
                    : "Unspecified Dia. " + std::to_string(unspecified);
      } else {
        dia = CommonNumbers::NumberToText(c.ImpellerDia) + " " + CommonStrings::TrimBlanks(c.ImpellerDiaUnits);
      }
      first = false;
      if (ui::TreeView::Node* node = TVW_PumpConfigs.add(group, ui::NodeRelation::Child, group + " " + dia, dia))
        node->tag = std::to_string(j);
    }
  }
  for (int n = 1; n <= TVW_PumpConfigs.count(); ++n) TVW_PumpConfigs.setExpanded(*TVW_PumpConfigs.node(n), true);
  HighlightCurrentConfig(false);
}

void CurveFitConfigurationForm::HighlightCurrentConfig(bool select) {
  if (currentConfigIndex_ == 0) return;
  for (int n = 1; n <= TVW_PumpConfigs.count(); ++n) {
    ui::TreeView::Node* node = TVW_PumpConfigs.node(n);
    // Only third-level nodes stand for configurations, hence the test for a grandparent.
    if (node->tag != std::to_string(currentConfigIndex_) || !node->parent || !node->parent->parent) continue;
    TVW_PumpConfigs.select(node);
    if (select) OnConfigNodeClick();
    break;
  }
}

void CurveFitConfigurationForm::OnConfigNodeClick() {
  ui::TreeView::Node* node = TVW_PumpConfigs.selected();
  // The root and the RPM groups are not configurations, so clicking one clears the fields and
  // disables editing.
  if (!node || !node->children.empty() || !node->parent) {
    ClearConfigFields();
    currentConfigIndex_ = 0;
    EnableConfigEditing(false);
    return;
  }
  currentConfigIndex_ = static_cast<std::int16_t>(CommonNumbers::ParseIntegerValue(node->tag));
  ShowCurrentConfig();
  // Set last, because ShowCurrentConfig resets the status and filling the controls can raise edit
  // events.
  SetConfigStatus(4);
}

// Prepares an empty configuration for editing. It joins the vectors only when accepted, which
// index 0 tells AcceptPumpConfiguration to do.
void CurveFitConfigurationForm::OnCreate() {
  FlashCreateButton(false);
  EnableConfigEditing(true);
  ClearConfigFields();
  // A new set is needed because RawDataObj may still share the set of the configuration shown
  // before, and accepting would rebuild that one.
  RawDataObj = std::make_shared<CRawDataSet>();
  RawDataObj->ResetNumYGroups(3);
  SetConfigStatus(1);
  currentConfigIndex_ = 0;
  formMaxGraphX_ = -1;
  FillImpellerDiaList();
  FillRPMList();
}

void CurveFitConfigurationForm::OnDelete() {
  ui::TreeView::Node* node = TVW_PumpConfigs.selected();
  if (!node || !node->children.empty() || !node->parent || TVW_PumpConfigs.count() <= 1) return;
  currentConfigIndex_ = static_cast<std::int16_t>(CommonNumbers::ParseIntegerValue(node->tag));
  if (currentConfigIndex_ < 1 || currentConfigIndex_ > NumConfigs()) return;
  const CPumpConfiguration& c = *formConfigObjs_[static_cast<std::size_t>(currentConfigIndex_ - 1)];
  const std::string rpm = c.RPM < 0 ? std::string("Unspecified RPM") : CommonNumbers::NumberToText(c.RPM) + " RPM";
  const std::string dia = c.ImpellerDia < 0 || c.ImpellerDiaUnits == "None"
                              ? std::string("Unspecified Dia.")
                              : CommonNumbers::NumberToText(c.ImpellerDia) + " " + CommonStrings::TrimBlanks(c.ImpellerDiaUnits);
  const int answer = COMMON::ShowMessageBox(
      "Are you sure you want to delete the following configuration?\r\n   " + rpm + "\r\n   " + dia,
      4 + COMMON::kMsgQuestion + 256);
  if (answer == ui::MsgYes) {
    // The same position is removed from all three vectors; otherwise later configurations would be
    // paired with the wrong data or source number.
    const std::size_t at = static_cast<std::size_t>(currentConfigIndex_ - 1);
    formConfigObjs_.erase(formConfigObjs_.begin() + static_cast<std::ptrdiff_t>(at));
    formConfigRawData_.erase(formConfigRawData_.begin() + static_cast<std::ptrdiff_t>(at));
    configSourceIndexes_.erase(configSourceIndexes_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  if (configMethod_ == 1) FillConfigTree();
  if (NumConfigs() <= 1) OPT_ConfigurationMethod[0].setEnabled(true);
  // Done for either answer, so declining the deletion also leaves no configuration selected.
  ClearConfigFields();
  currentConfigIndex_ = 0;
  EnableConfigEditing(false);
}

// Records a change of name, RPM or diameter. Without a fit the status becomes 1, which makes
// accepting run one first; with fitted or stored data it becomes 3, so the change can be accepted
// without fitting again.
void CurveFitConfigurationForm::OnIdentityEdit() {
  if (formLoading_ || dataMode_ != 1) return;
  if (configStatus_ == 0 || configStatus_ == 1) SetConfigStatus(1);
  else if (configStatus_ == 2 || configStatus_ == 4) SetConfigStatus(3);
}

void CurveFitConfigurationForm::FlashCreateButton(bool start) {
  flashCount_ = 0;
  if (start && !TIM_ButtonFlash.enabled() && COMPDATA::GeneralPrefs.NumFlashes > 0) {
    TIM_ButtonFlash.setInterval(250);
    TIM_ButtonFlash.setEnabled(true);
  } else {
    TIM_ButtonFlash.setEnabled(false);
    BTN_Create.setBackColor(ui::kButtonFace);
  }
}

// Each tick toggles the button color, and a flash is counted when the highlight goes on. With
// NumFlashes at 3, the sixth tick stops the timer and restores the color, 1.5 seconds after the
// start. Ticks while the button is hidden or disabled are not counted.
void CurveFitConfigurationForm::OnFlashTick() {
  if (formLoading_ || !BTN_Create.effectivelyVisible() || !BTN_Create.effectivelyEnabled()) return;
  if (flashCount_ >= COMPDATA::GeneralPrefs.NumFlashes) {
    flashCount_ = 0;
    TIM_ButtonFlash.setEnabled(false);
    BTN_Create.setBackColor(ui::kButtonFace);
  } else if (BTN_Create.backColor() == ui::kButtonFace) {
    ++flashCount_;
    BTN_Create.setBackColor(0xC0FFFF);
  } else {
    BTN_Create.setBackColor(ui::kButtonFace);
  }
}

// Deals with unfinished work before the form closes and returns false when it should stay open.
// Declining keeps the form open when data is not fitted, but lets it close when the data is fitted
// and not accepted; there, only Cancel stops it.
bool CurveFitConfigurationForm::AskAcceptBeforeOk() {
  if (configStatus_ == 1) {
    if (COMMON::ShowMessageBox("The current data has not been curve fit yet. Do you want to curve fit and accept the "
                               "data before continuing?",
                               4 + COMMON::kMsgQuestion) != ui::MsgYes)
      return false;
    acceptInProgress_ = true;
    BTN_PerformCurveFit_Click();
    // The fit leaves the status at 1 when it fails, and the accept is then skipped.
    const bool fitted = configStatus_ != 1;
    if (fitted) BTN_Accept_Click();
    acceptInProgress_ = false;
    return fitted;
  }
  if (configStatus_ == 2) {
    const int answer = COMMON::ShowMessageBox(
        "The current data has not been accepted yet. Do you want to accept the data before continuing?",
        3 + COMMON::kMsgQuestion);
    if (answer == ui::MsgCancel) return false;
    if (answer == ui::MsgYes) BTN_Accept_Click();
  }
  return true;
}
