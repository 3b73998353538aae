// LossComponentWindow: the loss data shown from and moved into the window's junction, the input
// checks of OK, the basis area, the loss multiplier table, the curve display and the storing of
// the curve data the user entered.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctLossComp.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/junctions/JunctionWindows.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/LossComponentWindow.h"
#include "windows/junctions/LossModelPage.h"

namespace {

// Runs f on the loss part of a type object: the loss components and the loss valves keep the
// same loss fields under the same names.
template <class F>
bool ForLoss(CJctType* type, F&& f) {
  if (auto* c = dynamic_cast<CJctLossComp*>(type)) {
    f(*c);
    return true;
  }
  if (auto* v = dynamic_cast<CJctLossValve*>(type)) {
    f(*v);
    return true;
  }
  return false;
}

template <class T>
std::int16_t NumConsts(const T& t) {
  if constexpr (std::is_same_v<T, CJctLossValve>) return t.NumCurveFitConsts();
  else return t.NumCurveFitConsts;
}

std::string Text(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()); }

std::string ValueText(float value) { return value < 0.0f ? std::string() : CommonNumbers::NumberToText(value); }

}  // namespace

float LossComponentWindow::BoxValue(const ui::TextBox& box) {
  const std::string text = Text(box);
  return text.empty() ? -1.0f : CommonNumbers::ParseSingleValue(text);
}

float LossComponentWindow::AreaSqFt(const ui::TextBox& box, const ui::ComboBox& units, bool diameter) {
  const float value = BoxValue(box);
  const std::string unit = units.text();
  if (value <= 0.0f || !CommonStrings::IsTextSpecified(unit)) return 0.0f;
  if (diameter) {
    const double feet = value / Units::FeetToLengthFactor(unit);
    return static_cast<float>(3.14159265358979 * feet * feet / 4.0);
  }
  return value / Units::SqFeetToAreaFactor(unit);
}

float LossComponentWindow::UpstreamPipeAreaSqFt() const {
  const std::int16_t pipe = FormJctObj ? FormJctObj->GetUpstreamPipeIndex() : 0;
  const CPipe* p = pipe > 0 && static_cast<std::size_t>(pipe) < GLOBAL::PipeList.size() ? GLOBAL::PipeList[static_cast<std::size_t>(pipe)].get()
                                                                                    : nullptr;
  return p ? static_cast<float>(p->Area(0)) : 0.0f;
}

void LossComponentWindow::ShowAreaRatio(ui::Label& label, float areaSqFt) {
  const float pipeArea = UpstreamPipeAreaSqFt();
  if (pipeArea > 0.0f && areaSqFt > 0.0f) label.setCaption(CommonNumbers::FormatPattern(areaSqFt / pipeArea, "0.00000"));
  else label.setCaption("Undefined");
}

bool LossComponentWindow::CheckFlowAreaEntry(ui::TextBox& box, const ui::ComboBox& units, bool diameter, const std::string& component,
                                             bool compareToPipe, ui::Label& ratio) {
  const std::string text = Text(box);
  if (text.empty()) return true;
  std::string message;
  std::string kept;
  if (!CommonNumbers::IsNumericRegional(text)) {
    message = "Only real numbers are allowed for " + component + " flow areas. Please enter a new flow area.";
  } else {
    const float value = CommonNumbers::ParseSingleValue(text);
    box.setText(CommonNumbers::NumberToText(value));
    if (value <= 0.0f) {
      message = "Negative or zero " + component + " flow areas are not physically meaningful. Please enter a flow area that has a positive value.";
      if (value < 0.0f) kept = CommonNumbers::NumberToText(-value);
    } else if (compareToPipe) {
      const float pipeArea = UpstreamPipeAreaSqFt();
      if (pipeArea > 0.0f && AreaSqFt(box, units, diameter) > pipeArea) {
        std::string name = component;
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        message = name + " area cannot be larger than the upstream pipe area.";
        ratio.setCaption("0.00000");
      }
    }
  }
  if (message.empty()) return true;
  COMMON::Beep();
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  box.setText(kept);
  if (box.visible() && box.enabled()) {
    box.setFocus();
    box.selectAll();
  }
  return false;
}

void LossComponentWindow::ShowDataOnForm() {
  const bool wasLoading = Loading;
  Loading = true;
  CJctCommon& j = *FormJctObj;
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  if (CurrentJctIndex > 0) {
    const auto texts = Junction::ConnectedPipeTexts(j);
    LBL_ConnectedPipe[0].setCaption(texts.first);
    LBL_ConnectedPipe[1].setCaption(texts.second);
  }
  if (CommonStrings::IsTextSpecified(j.CustomName) && !CommonControls::SelectComboItemByText(CMB_CustomList, j.CustomName)) j.CustomName = "None";
  ShowKindData();
  if (OPT_Loss.count() > 0) {
    CommonControls::ClearOptionButtons(OPT_Loss);
    const int kind = StoredLossKind();
    if (OPT_Loss.exists(kind)) OPT_Loss[kind].setValue(true);
    // A Cv or Cd of 0 is none given: the box stays empty.
    if (kind == 0 || kind == 1)
      ForLoss(Type(), [&](auto& t) { TXT_Loss.setText(kind == 0 && t.LossValueUser() <= 0.0f ? std::string() : ValueText(t.LossValueUser())); });
    else TXT_Loss.setText("");
  } else {
    ForLoss(Type(), [&](auto& t) { TXT_Loss.setText(ValueText(t.LossValueUser())); });
  }
  ShowBaseArea();
  ForLoss(Type(), [&](auto& t) {
    // The area is shown only in its own unit: beside another unit it would read as another area.
    const bool found = JctForm::SelectListedUnit(CMB_RestrictedAreaUnits, t.RestrictedAreaUnits);
    TXT_RestrictedArea.setText(found && t.RestrictedArea > 0.0f ? CommonNumbers::NumberToText(t.RestrictedArea) : std::string());
    if (!found && CMB_RestrictedAreaUnits.listIndex() < 0 && CMB_RestrictedAreaUnits.listCount() > 0) CMB_RestrictedAreaUnits.setListIndex(0);
  });
  ShowMultipliers();
  FillCurveFitConstantsGrid(0);
  Cost.Show(*FormJctObj);
  RawDataFileName = CommonStrings::IsTextSpecified(FormJctObj->RawDataFileName) ? FormJctObj->RawDataFileName : "None";
  AfterShowData();
  InitJctWindowCommon();
  // The common part shows any special condition but none as the first; a third option (the
  // check valve's "Open") stands for condition 2.
  if (OPT_SpecialCondition.exists(2) && FormJctObj->SpecialCondition() == 2) OPT_SpecialCondition[2].setValue(true);
  SetOptionalTabIcon();
  Loading = wasLoading;
}

void LossComponentWindow::ShowBaseArea() {
  CJctType* type = Type();
  if (!type) return;
  const std::int32_t kind = type->BaseAreaType() < 0 ? 0 : type->BaseAreaType();
  Junction::FillBaseAreaTypeCombo(CMB_BaseAreaType, static_cast<std::int16_t>(kind), ReducedBaseAreaAllowed());
  OnBaseAreaTypeClick();
  // A stored unit no longer in use leaves the box as the kind's choice left it.
  const int unit = CommonStrings::IsTextSpecified(type->BaseAreaUnits()) ? CommonControls::FindComboItem(CMB_UserBaseAreaUnits, type->BaseAreaUnits()) : -1;
  if ((kind == 2 || kind == 3) && unit >= 0) {
    CMB_UserBaseAreaUnits.setListIndex(unit);
    TXT_UserBaseArea.setText(type->BaseAreaValue() > 0.0f ? CommonNumbers::NumberToText(type->BaseAreaValue()) : std::string());
  } else if (kind != 2 && kind != 3) {
    TXT_UserBaseArea.setText("");
  }
}

void LossComponentWindow::XferBaseArea() {
  CJctType* type = Type();
  if (!type) return;
  const int at = CMB_BaseAreaType.listIndex();
  const std::int32_t data = at >= 0 ? CMB_BaseAreaType.itemData(at) : 0;
  const std::int32_t kind = data < 0 ? 0 : data;
  // The kind goes in before the value and its unit: a junction still of a pipe kind takes its
  // area from the pipe and would put a user's value back to none.
  type->SetBaseAreaUnits("None");
  type->SetBaseAreaType(kind);
  if (kind == 2 || kind == 3) {
    type->SetBaseAreaValue(Text(TXT_UserBaseArea).empty() ? 0.0f : BoxValue(TXT_UserBaseArea));
    type->SetBaseAreaUnits(Text(TXT_UserBaseArea).empty() ? "None" : CMB_UserBaseAreaUnits.text());
  } else {
    type->SetBaseAreaValue(0.0f);
    type->SetBaseAreaUnits("None");
  }
}

void LossComponentWindow::ShowMultipliers() {
  const int kind = ChosenLossKind();
  const CRawDataSet* set = nullptr;
  ForLoss(Type(), [&](auto& t) { set = t.LossMultipliers(); });
  const int points = set ? set->NumDataPoints() : 0;
  // As many rows as the preferred number of table points, and room for every stored point.
  COMMON::SetGridRowCount(GRD_LossMultiplier, 3);
  if (GRD_LossMultiplier.rows() < points + 1) GRD_LossMultiplier.setRows(points + 1);
  const int rows = GRD_LossMultiplier.rows();
  Junction::SetupLossMultiplierGrid(GRD_LossMultiplier, LBL_OptionalColor, kind < 0 || kind == 0 || kind == 1, ValueColumn(kind < 0 ? 1 : kind));
  for (int r = 1; r < rows; ++r)
    for (int c = 1; c <= 3; ++c) GRD_LossMultiplier.setTextMatrix(r, c, "");
  // A value left empty was kept as the not-given special value and shows empty again.
  const auto shown = [](float value) { return COMMON::IsValuePresent(value) ? CommonNumbers::NumberToText(value) : std::string(); };
  for (int i = 1; i <= points; ++i) {
    const auto p = static_cast<std::int16_t>(i);
    GRD_LossMultiplier.setTextMatrix(i, 1, CommonNumbers::NumberToText(set->XValue(p)));
    GRD_LossMultiplier.setTextMatrix(i, 2, shown(set->YValue(p, 1)));
    if (set->NumYGroups() >= 2) GRD_LossMultiplier.setTextMatrix(i, 3, shown(set->YValue(p, 2)));
  }
  const std::string units = set && CommonStrings::IsTextSpecified(set->XUnits) ? set->XUnits : std::string();
  if (units.empty() || !CommonControls::SelectComboItemByText(CMB_MultiplierDiameterUnits, units))
    if (CMB_MultiplierDiameterUnits.listCount() > 0 && CMB_MultiplierDiameterUnits.listIndex() < 0) CMB_MultiplierDiameterUnits.setListIndex(0);
  // An empty table takes the unit its list shows, as OK writes it, so that showing a database
  // component does not read as a change of it.
  if (points == 0)
    ForLoss(Type(), [&](auto& t) {
      if (CRawDataSet* own = t.LossMultipliers()) own->XUnits = CMB_MultiplierDiameterUnits.text();
    });
}

void LossComponentWindow::XferMultipliers() {
  ForLoss(Type(), [&](auto& t) {
    // The table is emptied in place, so that its diameter unit is kept even when no row is typed.
    t.ClearAllLossMultipliers(false);
    // A row needs a diameter and a multiplier or a loss value; the one left empty is kept as the
    // not-given special value.
    const auto notGiven = static_cast<float>(COMMON::GetSpecialValue(3));
    for (int r = 1; r < GRD_LossMultiplier.rows(); ++r) {
      const auto numeric = [&](int c) {
        const std::string text = CommonStrings::TrimBlanks(GRD_LossMultiplier.textMatrix(r, c));
        return !text.empty() && CommonNumbers::IsNumericRegional(text);
      };
      const auto value = [&](int c) { return CommonNumbers::ParseSingleValue(CommonStrings::TrimBlanks(GRD_LossMultiplier.textMatrix(r, c))); };
      if (!numeric(1) || (!numeric(2) && !numeric(3))) continue;
      t.AddLossMultiplier(value(1), numeric(2) ? value(2) : notGiven, numeric(3) ? value(3) : notGiven);
    }
    if (CRawDataSet* set = t.LossMultipliers()) set->XUnits = CMB_MultiplierDiameterUnits.text();
    t.SetLossMultDiamUnitFactor();
  });
}

void LossComponentWindow::OnMultiplierValidate(int row, int col, bool& cancel) {
  (void)row;
  const std::string text = CommonStrings::TrimBlanks(GRD_LossMultiplier.editText());
  if (!Junction::CheckLossMultiplierEntry(text, MultiplierCheckLabel(col))) {
    cancel = true;
    return;
  }
  if (!text.empty() && !Loading) Junction::MatchCustomListText(CMB_CustomList);
}

std::string LossComponentWindow::MultiplierCheckLabel(int col) {
  if (col == 1) return "Diameter";
  if (col == 2) return "Multiplier";
  // The optional column is checked only for the constant loss kinds.
  const int kind = ChosenLossKind();
  if (col == 3 && (kind == 0 || kind == 1)) return GRD_LossMultiplier.textMatrix(0, 3);
  return {};
}

Junction::LossCurvePage LossComponentWindow::CurvePage() {
  return Junction::LossCurvePage{IMG_Equation, TXT_MaxAxisValue, GRA_Curve, BTN_UpdateGraph, GRD_Constants, ChosenLossKind() == 5,
                                 TempRawDataObj.get()};
}

void LossComponentWindow::FillCurveFitConstantsGrid(int part) {
  if (!FormJctObj) return;
  Junction::LossCurvePage page = CurvePage();
  // The graph's right end typed but not yet applied is the curve's.
  if (part == 2 && !Text(TXT_MaxAxisValue).empty())
    ForLoss(Type(), [&](auto& t) { t.MaxGraphX = BoxValue(TXT_MaxAxisValue); });
  Junction::FillCurveFitConstantsGrid(page, *FormJctObj, part);
}

void LossComponentWindow::TakeMaxAxisValue() {
  if (!FormJctObj) return;
  const std::string text = Text(TXT_MaxAxisValue);
  ForLoss(Type(), [&](auto& t) { t.MaxGraphX = text.empty() ? 0.0f : CommonNumbers::ParseSingleValue(text); });
}

void LossComponentWindow::XferDataFromForm() {
  TransferCommonJctWindowData();
  XferKindData();
  XferTypeDataFromForm();
  const int kind = ChosenLossKind();
  if (kind >= 0) StoreLossKind(kind);
  if (OPT_Loss.count() == 0 || kind == 0 || kind == 1) ForLoss(Type(), [&](auto& t) {
      t.SetLossValueUser(Text(TXT_Loss).empty() ? EmptyLossValue() : BoxValue(TXT_Loss));
    });
  // A curve carries the loss: no constant value is kept beside it.
  else if (kind >= 2) ForLoss(Type(), [&](auto& t) { t.SetLossValueUser(0.0f); });
  XferBaseArea();
  XferMultipliers();
  ForLoss(Type(), [&](auto& t) {
    const bool given = !Text(TXT_RestrictedArea).empty();
    t.RestrictedArea = given ? BoxValue(TXT_RestrictedArea) : 0.0f;
    t.RestrictedAreaUnits = given ? CMB_RestrictedAreaUnits.text() : std::string("None");
  });
  // The junction's curve reference changed by a copy from another junction or a database
  // component; the curve data edited here are saved once OK has stored the junction.
  LossModelPage::NoteCurveDataReference(*this, TempRawDataObj.get());
  SaveExtraRawData();
}

void LossComponentWindow::AfterStore(CJctCommon& modelJct) {
  LossModelPage::StoreCurveData(*this, TempRawDataObj.get(), modelJct);
}

void LossComponentWindow::SetCurveFitTypeForKind(int kind) {
  // A constant or the tube bundle keeps the polynomial default, a variable K fits K, a
  // resistance curve keeps a polynomial or X-Y curve, the relief valve's variable Cv is an X-Y
  // curve.
  ForLoss(Type(), [kind](auto& t) {
    if (kind == 0 || kind == 1 || kind == 4) t.CurveFitType = 1;
    else if (kind == 2) t.CurveFitType = -2;
    else if (kind == 3 && (t.CurveFitType < 1 || t.CurveFitType > 2)) t.CurveFitType = 1;
    else if (kind == 5) t.CurveFitType = 2;
  });
}

void LossComponentWindow::XferTypeDataFromForm() {
  if (FormJctObj) Cost.Store(*FormJctObj);
}

void LossComponentWindow::CheckNumber(ui::TextBox& box, const std::string& label, float minimum, int minimumMode, float maximum,
                                      int maximumMode, bool& failed) {
  const std::string text = Text(box);
  if (text.empty()) return;
  box.setText(text);
  CommonControls::ValidateNumericEntry(box, label, minimum, minimumMode, maximum, maximumMode, failed, false);
}

void LossComponentWindow::CheckRestrictedArea(bool& failed) {
  CheckNumber(TXT_RestrictedArea, "Restricted Flow Area", 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
}

void LossComponentWindow::CheckLossValue(bool& failed, const std::string& constantLabel, bool onlyEnabled) {
  if (onlyEnabled && !TXT_Loss.enabled()) return;
  const int kind = ChosenLossKind();
  if (constantLabel.empty() || kind == 1) CheckNumber(TXT_Loss, "Loss Factor", 0, CommonControls::kLimitAllowed, 0, CommonControls::kNoMaximum, failed);
  else if (kind == 0) CheckNumber(TXT_Loss, constantLabel, 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
}

void LossComponentWindow::CheckInitialTemperature(bool& failed) {
  Junction::ValidateTemperatureEntry(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
}

void LossComponentWindow::CheckDesignFactor(bool& failed) {
  CheckNumber(TXT_DesignFactorJct, "Design Factor", 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
}

void LossComponentWindow::CheckUserBaseArea(bool& failed) {
  if (TXT_UserBaseArea.enabled())
    CheckNumber(TXT_UserBaseArea, "Base Area/Diameter", 0, CommonControls::kLimitExcluded, 0, CommonControls::kNoMaximum, failed);
}

void LossComponentWindow::CheckFields(bool& failed) {
  ValidateInitialPressureEntry(failed);
  CheckInitialTemperature(failed);
  CheckLossValue(failed, LBL_Loss.caption().find('v') != std::string::npos ? "Valve Cv" : "Discharge Coefficent", false);
  CheckUserBaseArea(failed);
  CheckRestrictedArea(failed);
  CheckDesignFactor(failed);
}

bool LossComponentWindow::CheckFormData() {
  entriesValid_ = true;
  bool failed = false;
  if (CurrentJctIndex > 0) {
    if (Text(TXT_JctNumber).empty()) {
      if (const CJctCommon* model = GLOBAL::JctList.size() > static_cast<std::size_t>(CurrentJctIndex)
                                        ? GLOBAL::JctList[static_cast<std::size_t>(CurrentJctIndex)].get()
                                        : nullptr)
        TXT_JctNumber.setText(std::to_string(model->Number()));
    } else {
      ValidateJctNumberEntry(failed);
    }
  }
  CheckFields(failed);
  // How the curve data the user entered is to be stored; not asked while an entry is refused.
  if (!failed && entriesValid_) {
    const int kind = ChosenLossKind();
    if (!LossModelPage::AskCurveDataScope(*this, TempRawDataObj.get(), kind == 2 || kind == 3 || kind == 5, "variable loss raw data set")) entriesValid_ = false;
    else if (!AskExtraRawData()) entriesValid_ = false;
  }
  return !failed && entriesValid_;
}

void LossComponentWindow::ApplyHighlight(bool on) {
  const int kind = ChosenLossKind();
  Paint(TXT_Loss, on, true, OPT_Loss.count() == 0 || kind == 0 || kind == 1);
  const int at = CMB_BaseAreaType.listIndex();
  const std::int32_t baseKind = at >= 0 ? CMB_BaseAreaType.itemData(at) : 0;
  Paint(TXT_UserBaseArea, on, true, baseKind == 2 || baseKind == 3);
  Paint(TXT_DesignFactorJct, on, false);
  bool curveMissing = false;
  if (kind == 2 || kind == 3 || kind == 5) {
    std::int16_t fit = 1;
    std::int16_t count = 0;
    ForLoss(Type(), [&](auto& t) {
      fit = t.CurveFitType;
      count = NumConsts(t);
    });
    curveMissing = fit == 2 ? !TempRawDataObj && !CommonStrings::IsTextSpecified(FormJctObj->RawDataFileName) : count == 0;
  }
  BTN_Constants.setBackColor(on && curveMissing ? Junction::GetHighlightColor() : ui::kButtonFace);
}

void LossComponentWindow::EndTableEdits() {
  if (GRD_LossMultiplier.editing()) GRD_LossMultiplier.commitEdit();
  if (GRD_Constants.editing()) GRD_Constants.commitEdit();
}

void LossComponentWindow::DiscardTempData() {
  TempRawDataObj.reset();
  TempRawDataOverwrite = 0;
}
