#include <algorithm>
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/Units.h"
#include "files/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "output/GRAPHICS.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "windows/JunctionWindows.h"

namespace {

std::string CurveFitPumpDefaultUnit(int family) {
  if (family < 0 || family >= 40) return "";
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
  if (CommonStrings::IsTextSpecified(preferred)) return preferred;
  return Units::GetDefaultUnit(family, COMPDATA::InputPrefs.UnitSystem);
}

}  // namespace

std::int16_t CurveFitConfigurationForm::OrigainalConfigIndex(std::int16_t index) const {
  if (index < 1 || index > NumConfigs()) return 0;
  return configSourceIndexes_[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<CRawDataSet> CurveFitConfigurationForm::ConfigRawData(std::int16_t index) const {
  if (index < 1 || index > NumConfigs()) return nullptr;
  return formConfigRawData_[static_cast<std::size_t>(index - 1)];
}

std::int16_t CurveFitConfigurationForm::NewConfigNumber(std::int16_t number) const {
  for (std::int16_t i = 1; i <= NumConfigs(); ++i)
    if (configSourceIndexes_[static_cast<std::size_t>(i - 1)] == number) return i;
  return 0;
}

void CurveFitConfigurationForm::ShowPumpData(CurveFitOwner& owner) {
  ui::HourglassGuard hourglass(backend().services());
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
  // Working copies of every configuration; the one shown is the pump's current one (or the only one).
  const std::int16_t n = pump ? pump->NumConfigs() : 0;
  for (std::int16_t i = 1; i <= n; ++i) {
    const CPumpConfiguration* source = pump->PumpConfig(i);
    formConfigObjs_.push_back(std::make_unique<CPumpConfiguration>(source ? *source : CPumpConfiguration{}));
    auto set = std::make_shared<CRawDataSet>();
    set->ResetNumYGroups(3);
    if (owner.ConfigDataSets && static_cast<std::size_t>(i) < owner.ConfigDataSets->size() &&
        (*owner.ConfigDataSets)[static_cast<std::size_t>(i)]) {
      set->CopyMeFrom(*(*owner.ConfigDataSets)[static_cast<std::size_t>(i)]);
      if (set->NumYGroups() != 3) set->ResetNumYGroups(3);
      const std::int16_t scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentNumber() : 0;
      if (jct) set->AddRefObj(jct->JctIndex(), scenario, 1);
    }
    formConfigRawData_.push_back(set);
    configSourceIndexes_.push_back(i);
  }
  currentConfigIndex_ = n == 0 ? 0 : (pump->CurrentConfig >= 1 && pump->CurrentConfig <= n ? pump->CurrentConfig : 1);
  if (currentConfigIndex_ == 0) {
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
    SetConfigStatus(0);
  }
  ShowOptionalDataKey();
  BTN_CreateQuadratic.setVisible(false);
  TAB_Data.setTabVisible(6, false);
  FillCurveFitComponentList();
  SetParameterSelected(1, true);
  formLoading_ = false;
  ShowEquationPicture();
  show(ui::Modal, owner.window);
}

void CurveFitConfigurationForm::ShowCurrentConfig() {
  if (currentConfigIndex_ < 1 || currentConfigIndex_ > NumConfigs()) return;
  const CPumpConfiguration& c = *formConfigObjs_[static_cast<std::size_t>(currentConfigIndex_ - 1)];
  TXT_RunoutFlowRate.setText(c.RunoutFlow > 0 ? CommonNumbers::NumberToText(c.RunoutFlow) : std::string());
  TXT_NPSHVarSpeed.setText(CommonNumbers::NumberToText(c.NPSHAffinityExponent >= 0 ? c.NPSHAffinityExponent : 2.0f));
  if (CommonStrings::IsTextSpecified(c.BEPUserUnits)) {
    OPT_BEP[1].setValue(true);
    TXT_BEP.setEnabled(true);
    TXT_BEP.setText(CommonNumbers::NumberToText(c.BEPUser));
  } else {
    OPT_BEP[0].setValue(true);
  }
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
  if (formMaxGraphX_ < 0 && NumConstants(1) > 0) {
    formMaxGraphX_ = 0;
    formMaxGraphX_ = GetGraphMaxX();
    formMinGraphX_ = GetGraphMinX();
  }
  Graphs[1]->TXT_MaxAxisValue.setText(formMaxGraphX_ > 0 ? CommonNumbers::NumberToText(formMaxGraphX_) : std::string());
  OnRunoutLostFocus();
}

void CurveFitConfigurationForm::OnRunoutLostFocus() {
  const float runout = CommonNumbers::ParseSingleValue(TXT_RunoutFlowRate.text());
  for (int i = 0; i <= 3; ++i) {
    ui::TextBox& box = Graphs[static_cast<std::size_t>(i)]->TXT_MaxAxisValue;
    if (runout > 0) box.setText(TXT_RunoutFlowRate.text());
    box.setEnabled(!(runout > 0));
  }
  OnGraphButton(0);
}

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
  int set = 0;
  const std::vector<std::int16_t> curves = k == 0 ? std::vector<std::int16_t>{1, 2, 3} : std::vector<std::int16_t>{k};
  for (std::int16_t i : curves) {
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
      ReadFitData(i + 1, 1, x, y, count);
      if (count > 0) GRAPHICS::SetGraphPointMarks(graph, static_cast<std::int16_t>(count), x, y, static_cast<std::int16_t>(count));
    }
  }
  graph.model.xLabelFormat = GRAPHICS::AxisLabelPrintfFormat(GRAPHICS::GetAxisNumberFormat(formMaxGraphX_));
  graph.model.bottomTitle = Junction::GetFlowParameterName(formFlowType_, 0) +
                            (UnitsOfColumn(1).empty() ? std::string() : " (" + UnitsOfColumn(1) + ")");
  SetGraphAxisTitle(k, false);
  if (!graphCustomized_) Junction::ApplyGraphLineFormats(graph, 1);
  graph.drawGraph();
  tab.BTN_PrintGraph.setEnabled(true);
}

bool CurveFitConfigurationForm::CheckPumpEfficiencyData(bool ask) {
  if (dataMode_ != 1 || formPowerType_ != 0 || !IsCurveFitComponentSelected(3)) return true;
  std::vector<float> x, y;
  int n = 0;
  ReadFitData(4, 1, x, y, n);
  if (n == 0) return true;
  const float largest = *std::max_element(y.begin() + 1, y.end());
  const double e = largest * Units::PercentToDecimalFactor(UnitsOfColumn(4)) * 100.0;
  if (e > 100) {
    if (!ask) return false;
    const std::string number = CommonNumbers::FormatPattern(e, e >= 101 ? "##########000" : e >= 100.01 ? "000.00" : "000.00###");
    return COMMON::ShowMessageBox("The maximum pump efficiency entered is " + number + "%." +
                                      " The largest possible value is 100%. Do you want to continue?",
                                  1 + COMMON::kMsgQuestion) == ui::MsgOK;
  }
  if (e <= 1) {
    if (!ask) return false;
    return COMMON::ShowMessageBox("The maximum pump efficiency entered is " + CommonNumbers::NumberToText(e) + "%." +
                                      " Typical pump efficiencies are much larger than this. Do you want to continue?",
                                  1 + COMMON::kMsgQuestion) == ui::MsgOK;
  }
  return true;
}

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

void CurveFitConfigurationForm::AcceptPumpConfiguration() {
  if (configStatus_ == 1) {
    const bool wasAccepting = acceptInProgress_;
    acceptInProgress_ = true;
    BTN_PerformCurveFit_Click();
    acceptInProgress_ = wasAccepting;
    if (configStatus_ == 1) return;
  }
  if (currentConfigIndex_ == 0) {
    formConfigObjs_.push_back(std::make_unique<CPumpConfiguration>());
    formConfigRawData_.push_back(RawDataObj ? RawDataObj : std::make_shared<CRawDataSet>());
    configSourceIndexes_.push_back(0);
    currentConfigIndex_ = NumConfigs();
  }
  CPumpConfiguration& c = *formConfigObjs_[static_cast<std::size_t>(currentConfigIndex_ - 1)];
  c.MaxGraphX = formMaxGraphX_;
  StorePumpOptionalData();
  c.CurveFitType = paramFitType_[1];
  c.NPSHCurveFitType = paramFitType_[2];
  c.EffCurveFitType = paramFitType_[3];
  c.NumCurveFitConsts = paramNumConstants_[1];
  c.NumNPSHCurveFitConsts = paramNumConstants_[2];
  c.NumEffCurveFitConsts = paramNumConstants_[3];
  for (std::int16_t k = 0; k < 5; ++k) {
    c.SetCurveFitConstant(k, Constants(k, 1));
    c.SetNPSHCurveFitConstant(k, Constants(k, 2));
    c.SetEffCurveFitConstant(k, Constants(k, 3));
  }
  // The data set is rebuilt from the table in X order.
  if (RawDataObj) {
    const float missing = static_cast<float>(COMMON::GetSpecialValue(3));
    RawDataObj->ClearAllXYData();
    RawDataObj->ResetNumYGroups(3);
    TransferDataUnits();
    for (int r = 3; r < GRD_Data.rows(); ++r) {
      const std::string xText = GRD_Data.textMatrix(r, 1);
      if (xText.empty()) continue;
      const float x = CommonNumbers::ParseSingleValue(xText);
      auto cell = [&](int col) {
        const std::string t = GRD_Data.textMatrix(r, col);
        return t.empty() ? missing : CommonNumbers::ParseSingleValue(t);
      };
      const std::int16_t point = RawDataObj->AddXYData(x, cell(2), 1, -2);
      RawDataObj->AddXYData(x, cell(3), 2, point);
      RawDataObj->AddXYData(x, cell(4), 3, point);
    }
  }
  c.UpdateCheckForDataExist();
  currentConfigIndex_ = 1;
  SetConfigStatus(0);
}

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
  const std::int16_t remembered = pump->CurrentConfig;
  pump->ClearConfigs();
  // Every working configuration goes back, in order: one edited here and the others kept as
  // they came.
  for (std::int16_t i = 1; i <= NumConfigs(); ++i) {
    pump->AddPumpConfig();
    pump->SetPumpConfig(i, std::make_unique<CPumpConfiguration>(*formConfigObjs_[static_cast<std::size_t>(i - 1)]));
  }
  pump->CurrentConfig = NumConfigs() == 0 ? 0 : remembered > 0 ? NewConfigNumber(remembered) : 1;
  if (pump->CurrentConfig == 0 && NumConfigs() > 0) pump->CurrentConfig = 1;
}
