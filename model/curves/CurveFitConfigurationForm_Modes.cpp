/*
 * Opens the curve fit form on a junction's loss curve, Cv curve or heat rate curve, and writes the
 * result back. CurveFitJctMembers gives the Show and Xfer methods one way to reach fields that
 * differ between junction types. The Show methods copy the type's fields and the owner's raw data
 * set into form state, fill the controls and run the form modally. The Xfer methods carry that
 * state back to the owner's set and the type object. RawDataObj is the form's own working copy, so
 * point edits stay apart from the owner's set until a transfer.
 */
#include <functional>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctVenturi.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Services.h"

namespace {

// The curve members of a junction's type object: its loss or Cv curve (the members the loss
// types share by name), or a heat exchanger's heat-rate curve.
struct CurveFitJctMembers {
  // Test this first: when it is false the pointers below are null and the callbacks empty, and
  // calling an empty std::function throws.
  bool found = false;
  std::int16_t* flowType = nullptr;
  std::string* flowUnits = nullptr;
  // Stays null for a heat rate curve, so only the loss and Cv paths may dereference it.
  std::int16_t* pressureType = nullptr;
  std::string* pressureUnits = nullptr;
  float* maxGraphX = nullptr;
  std::int16_t* curveFitType = nullptr;
  // These are callbacks because the constants sit behind getters and setters, and the count is a
  // field in some types and an accessor pair in others.
  std::function<std::int16_t()> numConsts;
  std::function<void(std::int16_t)> setNumConsts;
  std::function<float(std::int16_t)> constant;
  std::function<void(std::int16_t, float)> setConstant;
};

// Binds the view to one concrete type object. The pointers and lambdas refer to t itself, so the
// result must not outlive it, and a write through the view changes the junction's type at once.
template <class T>
CurveFitJctMembers CurveFitLossMembersOf(T& t) {
  CurveFitJctMembers m;
  m.found = true;
  m.flowType = &t.FlowType;
  m.flowUnits = &t.FlowUnits;
  m.pressureType = &t.PressureType;
  m.pressureUnits = &t.PressureUnits;
  m.maxGraphX = &t.MaxGraphX;
  m.curveFitType = &t.CurveFitType;
  // Settled at compile time for each T: a type with SetNumCurveFitConsts goes through its
  // accessors, another through its NumCurveFitConsts field. The branch not taken is never
  // instantiated, so it need not compile for that type.
  if constexpr (requires { t.SetNumCurveFitConsts(std::int16_t{0}); }) {
    m.numConsts = [&t] { return t.NumCurveFitConsts(); };
    m.setNumConsts = [&t](std::int16_t n) { t.SetNumCurveFitConsts(n); };
  } else {
    m.numConsts = [&t] { return t.NumCurveFitConsts; };
    m.setNumConsts = [&t](std::int16_t n) { t.NumCurveFitConsts = n; };
  }
  m.constant = [&t](std::int16_t i) { return t.CurveFitConstant(i); };
  m.setConstant = [&t](std::int16_t i, float v) { t.SetCurveFitConstant(i, v); };
  return m;
}

// Returns the view of the first type that matches. dynamic_cast of a null pointer gives null, so a
// null type, like an unsupported one, ends in an empty result with found false.
CurveFitJctMembers CurveFitLossMembers(CJctType* type) {
  if (auto* t = dynamic_cast<CJctLossValve*>(type)) return CurveFitLossMembersOf(*t);
  if (auto* t = dynamic_cast<CJctSpray*>(type)) return CurveFitLossMembersOf(*t);
  if (auto* t = dynamic_cast<CJctHeatExch*>(type)) return CurveFitLossMembersOf(*t);
  if (auto* t = dynamic_cast<CJctOrifice*>(type)) return CurveFitLossMembersOf(*t);
  if (auto* t = dynamic_cast<CJctScreen*>(type)) return CurveFitLossMembersOf(*t);
  if (auto* t = dynamic_cast<CJctVenturi*>(type)) return CurveFitLossMembersOf(*t);
  if (auto* t = dynamic_cast<CJctGenComp*>(type)) return CurveFitLossMembersOf(*t);
  return {};
}

// Maps the heat exchanger's separate HeatRate fields onto the same view, leaving its loss curve
// fields out. Another type, or null, returns with found false.
CurveFitJctMembers CurveFitHeatRateMembers(CJctType* type) {
  CurveFitJctMembers m;
  auto* t = dynamic_cast<CJctHeatExch*>(type);
  if (t == nullptr) return m;
  m.found = true;
  m.flowType = &t->HeatRateFlowType;
  m.flowUnits = &t->HeatRateFlowUnits;
  m.pressureUnits = &t->HeatRateCurveUnits;
  m.maxGraphX = &t->HeatRateMaxGraphX;
  m.curveFitType = &t->HeatRateCurveFitType;
  m.numConsts = [t] { return t->NumHeatRateCurveFitConsts; };
  m.setNumConsts = [t](std::int16_t n) { t->NumHeatRateCurveFitConsts = n; };
  m.constant = [t](std::int16_t i) { return t->HeatRateCurveFitConstant(i); };
  m.setConstant = [t](std::int16_t i, float v) { t->SetHeatRateCurveFitConstant(i, v); };
  return m;
}

// Takes the user's preferred unit for the family, or else the default of the current unit system.
// The range test keeps the index into PreferredUnits between 0 and 39; a family outside it gives
// an empty string.
std::string CurveFitFamilyDefault(int family) {
  if (family < 0 || family >= 40) return "";
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
  if (CommonStrings::IsTextSpecified(preferred)) return preferred;
  return Units::GetDefaultUnit(family, COMPDATA::InputPrefs.UnitSystem);
}

// Turns a flow type into a unit family: 0 gives 4, 1 gives 5, 2 gives 3. Type 3 gives 255, for
// which CurveFitFamilyDefault returns blank units, and other values give family 0.
int CurveFitFlowUnitFamily(std::int16_t type) { return type == 0 ? 4 : type == 1 ? 5 : type == 2 ? 3 : type == 3 ? 255 : 0; }

// The owner's data set: made when the owner has none, filled from the register's set of that
// name (the junction becomes one of its users).
void CurveFitPrepareOwnerSet(std::shared_ptr<CRawDataSet>& ownerSet, const std::string& storedName, CJctCommon& jct) {
  // A set the owner already holds is left alone, so its points are not replaced by the stored ones
  // and no second reference is added.
  if (ownerSet) return;
  ownerSet = std::make_shared<CRawDataSet>();
  if (!CommonStrings::IsTextSpecified(storedName)) return;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t index = manager.GetDataSetIndex(storedName);
  if (index <= 0 || manager.RawDataSet(index) == nullptr) return;
  ownerSet->CopyMeFrom(*manager.RawDataSet(index));
  ownerSet->TempObjIndex = index;
  const std::int16_t scenario = COMPDATA::ScenarioHost().HasScenarioManager() ? COMPDATA::ScenarioHost().CurrentNumber() : 0;
  ownerSet->AddRefObj(jct.Number(), scenario, 1);
}

}  // namespace

// Common start of the loss and Cv views. It makes sure the owner has a set and copies it into a
// new RawDataObj, so callers must run it before they load points or ask how many there are.
void CurveFitConfigurationForm::BeginJctCurve(CurveFitOwner& owner, const std::string& captionSuffix) {
  CJctCommon* jct = owner.FormJctObj;
  setCaption((jct && jct->SpecificJunctionType() ? jct->SpecificJunctionType()->JctTypeName.str() : std::string()) +
             captionSuffix);
  if (jct) {
    formJctName_ = jct->Name();
    formJctType_ = jct->JctType;
  }
  // TempRawDataObj points to the owner's shared_ptr: null means the owner has no place for a set,
  // while a null shared_ptr behind it means the set has yet to be made.
  if (owner.TempRawDataObj && jct) CurveFitPrepareOwnerSet(*owner.TempRawDataObj, jct->RawDataFileName, *jct);
  RawDataObj = std::make_shared<CRawDataSet>();
  RawDataObj->ResetNumYGroups(1);
  if (owner.TempRawDataObj && *owner.TempRawDataObj) RawDataObj->CopyMeFrom(**owner.TempRawDataObj);
}

// Opens the loss curve with flow in the first grid column. LossOption 3 puts pressure or head in
// the second and keeps the stored fit type; other options switch to variable K, which shades the
// second column's heading cells and forces fit type -2.
void CurveFitConfigurationForm::ShowJctData(CurveFitOwner& owner) {
  ui::HourglassGuard hourglass(backend().services());
  formLoading_ = true;
  StartMode(2, 563);
  CJctCommon* jct = owner.FormJctObj;
  CurveFitJctMembers m = CurveFitLossMembers(jct ? jct->SpecificJunctionType() : nullptr);
  BeginJctCurve(owner, " Loss Curve Fit");

  // Column kinds and units.
  if (m.found) formFlowType_ = *m.flowType;
  GRD_Data.setTextMatrix(1, 1, Junction::GetFlowParameterName(formFlowType_, 2));
  GRD_Data.setTextMatrix(2, 1, m.found && CommonStrings::IsTextSpecified(*m.flowUnits)
                                   ? *m.flowUnits
                                   : (CurveFitFlowUnitFamily(formFlowType_) == 255 ? std::string()
                                                                                   : CurveFitFamilyDefault(CurveFitFlowUnitFamily(formFlowType_))));
  if (owner.LossOption == 3) {
    if (m.found) formPressureType_ = *m.pressureType;
    GRD_Data.setTextMatrix(1, 2, Junction::GetHeadParameterName(formPressureType_, 2, 2, false));
    GRD_Data.setTextMatrix(2, 2, m.found && CommonStrings::IsTextSpecified(*m.pressureUnits)
                                     ? *m.pressureUnits
                                     : CurveFitFamilyDefault(formPressureType_ == 1 ? 11 : 0));
  } else {
    variableKMode_ = true;
    GRD_Data.setCell(ui::CellProp::BackColor, 1, 2, 2, 2, static_cast<std::int32_t>(ui::kButtonFace));
  }
  // Fit type and constants.
  if (m.found) paramFitType_[1] = *m.curveFitType;
  if (variableKMode_) {
    Junction::FillCurveFitTypeList(LST_CurveFitType, -2, true);
    // Overrides the type read from the junction, so the search below looks for the list item whose
    // data is -2. The list must be filled before that search.
    paramFitType_[1] = -2;
  }
  LST_CurveFitType.setListIndex(CommonControls::FindListIndexByItemData(LST_CurveFitType, paramFitType_[1]));
  if (m.found) {
    // At most five constants are taken over. A stored count of 7 is cut to 5; a count of -1 is
    // kept as 0 and the copy loop does not run.
    const std::int16_t n = std::min<std::int16_t>(m.numConsts(), 5);
    paramNumConstants_[1] = std::max<std::int16_t>(0, n);
    for (std::int16_t i = 0; i < n; ++i) paramFitConstants_[1][static_cast<std::size_t>(i)] = m.constant(i);
    formMaxGraphX_ = *m.maxGraphX;
  }
  flowChoicesLimited_ = !jct || jct->JctType == 16;
  FillConstantsGrid();
  BuildDataGridHeaders();
  ShowOptionalDataKey();
  BTN_CreateQuadratic.setVisible(true);
  LoadPointsIntoGrid(*RawDataObj);
  FillConstantsGrid();
  Graphs[1]->TXT_MaxAxisValue.setText(formMaxGraphX_ > 0 ? CommonNumbers::NumberToText(formMaxGraphX_) : std::string());
  TAB_Data.setTabVisible(0, true);
  TAB_Data.setTabVisible(1, false);
  for (int t = 4; t <= 6; ++t) TAB_Data.setTabVisible(t, false);
  TAB_Data.setTabCaption(0, "  Junction &Data  ");
  TAB_Data.setTabCaption(3, "  Junction &Graph  ");
  for (int i = 0; i < 3; ++i) BTN_Select[i].setVisible(false);
  FillCurveFitComponentList();
  SetParameterSelected(1, true);
  formLoading_ = false;
  std::int16_t one = 1;
  UpdateCurveGraphs(one);
  ShowEquationPicture();
  show(ui::Modal, owner.window);
}

// Opens the Cv curve, which has pressure instead of flow in the first grid column. For LossOption
// 5 or a negative option the fit type is fixed at 2.
void CurveFitConfigurationForm::ShowReliefValveData(CurveFitOwner& owner) {
  ui::HourglassGuard hourglass(backend().services());
  formLoading_ = true;
  cvCurveMode_ = owner.LossOption == 5 || owner.LossOption < 0;
  StartMode(8, 592);
  CJctCommon* jct = owner.FormJctObj;
  CurveFitJctMembers m = CurveFitLossMembers(jct ? jct->SpecificJunctionType() : nullptr);
  BeginJctCurve(owner, " Cv Curve Fit");
  if (m.found) formPressureType_ = *m.pressureType;
  std::string units = m.found && CommonStrings::IsTextSpecified(*m.pressureUnits) ? *m.pressureUnits
                                                                                  : CurveFitFamilyDefault(formPressureType_ == 1 ? 11 : 0);
  GRD_Data.setCell(ui::CellProp::BackColor, 1, 2, 2, 2, static_cast<std::int32_t>(ui::kButtonFace));
  yColumnFixed_ = owner.LossOption == 5 || owner.LossOption < 0;
  // With no points yet, a pressure type of 0 or 1 from the owner replaces the type object's,
  // together with its units. Once points exist the stored heading stays, so their numbers are not
  // relabelled. BeginJctCurve must have filled RawDataObj by now.
  if (RawDataObj->NumDataPoints() == 0 && yColumnFixed_ &&
      (owner.PressureControlType == 0 || owner.PressureControlType == 1)) {
    formPressureType_ = owner.PressureControlType;
    units = owner.PressureUnitsText;
  }
  GRD_Data.setTextMatrix(1, 1, Junction::GetHeadParameterName(formPressureType_, 2, 2, false));
  GRD_Data.setTextMatrix(2, 1, units);
  if (m.found) {
    paramFitType_[1] = *m.curveFitType;
    if (cvCurveMode_) *m.curveFitType = 2;
  }
  // Stands outside the m.found test so that the form uses fit type 2 even when the junction has no
  // supported type.
  if (cvCurveMode_) paramFitType_[1] = 2;
  Junction::FillCurveFitTypeList(LST_CurveFitType, 2, true);
  if (m.found) {
    const std::int16_t n = std::min<std::int16_t>(m.numConsts(), 5);
    paramNumConstants_[1] = std::max<std::int16_t>(0, n);
    for (std::int16_t i = 0; i < n; ++i) paramFitConstants_[1][static_cast<std::size_t>(i)] = m.constant(i);
    formMaxGraphX_ = *m.maxGraphX;
  }
  FillConstantsGrid();
  BuildDataGridHeaders();
  ShowOptionalDataKey();
  BTN_CreateQuadratic.setVisible(false);
  LoadPointsIntoGrid(*RawDataObj);
  Graphs[1]->TXT_MaxAxisValue.setText(formMaxGraphX_ > 0 ? CommonNumbers::NumberToText(formMaxGraphX_) : std::string());
  TAB_Data.setTabVisible(1, false);
  for (int t = 4; t <= 6; ++t) TAB_Data.setTabVisible(t, false);
  TAB_Data.setTabCaption(3, "  Cv &Graph  ");
  for (int i = 0; i < 3; ++i) BTN_Select[i].setVisible(false);
  FillCurveFitComponentList();
  SetParameterSelected(1, true);
  formLoading_ = false;
  OnCurveFitTypeClick();
  SetConfigStatus(0);
  std::int16_t one = 1;
  UpdateCurveGraphs(one);
  show(ui::Modal, owner.window);
}

// Opens the heat rate curve from its own raw data set and its own fields. The caption and working
// set are built here because BeginJctCurve works on the loss curve's set.
void CurveFitConfigurationForm::ShowHexHeatRateData(CurveFitOwner& owner) {
  ui::HourglassGuard hourglass(backend().services());
  formLoading_ = true;
  StartMode(7, 524);
  CJctCommon* jct = owner.FormJctObj;
  CurveFitJctMembers m = CurveFitHeatRateMembers(jct ? jct->SpecificJunctionType() : nullptr);
  setCaption((jct && jct->SpecificJunctionType() ? jct->SpecificJunctionType()->JctTypeName.str() : std::string()) +
             " Heat Rate Curve Fit");
  if (jct) {
    formJctName_ = jct->Name();
    formJctType_ = jct->JctType;
  }
  auto* hex = jct ? dynamic_cast<CJctHeatExch*>(jct->SpecificJunctionType()) : nullptr;
  if (owner.TempHeatRawDataObj && jct)
    CurveFitPrepareOwnerSet(*owner.TempHeatRawDataObj, hex ? hex->HeatRateRawDataFileName : std::string("None"), *jct);
  RawDataObj = std::make_shared<CRawDataSet>();
  RawDataObj->ResetNumYGroups(1);
  if (owner.TempHeatRawDataObj && *owner.TempHeatRawDataObj) RawDataObj->CopyMeFrom(**owner.TempHeatRawDataObj);
  if (m.found) formHeatRateFlowType_ = *m.flowType;
  GRD_Data.setTextMatrix(1, 1, Junction::GetFlowParameterName(formHeatRateFlowType_, 2));
  GRD_Data.setTextMatrix(2, 1, m.found && CommonStrings::IsTextSpecified(*m.flowUnits)
                                   ? *m.flowUnits
                                   : CurveFitFamilyDefault(CurveFitFlowUnitFamily(formHeatRateFlowType_)));
  GRD_Data.setTextMatrix(1, 2, "Heat Rate");
  GRD_Data.setTextMatrix(2, 2, m.found && CommonStrings::IsTextSpecified(*m.pressureUnits) ? *m.pressureUnits
                                                                                           : CurveFitFamilyDefault(25));
  if (m.found) {
    paramFitType_[1] = *m.curveFitType;
    const std::int16_t n = std::min<std::int16_t>(m.numConsts(), 5);
    paramNumConstants_[1] = std::max<std::int16_t>(0, n);
    for (std::int16_t i = 0; i < n; ++i) paramFitConstants_[1][static_cast<std::size_t>(i)] = m.constant(i);
    formMaxGraphX_ = *m.maxGraphX;
  }
  LST_CurveFitType.setListIndex(CommonControls::FindListIndexByItemData(LST_CurveFitType, paramFitType_[1]));
  FillConstantsGrid();
  BuildDataGridHeaders();
  ShowOptionalDataKey();
  BTN_CreateQuadratic.setVisible(false);
  LoadPointsIntoGrid(*RawDataObj);
  Graphs[1]->TXT_MaxAxisValue.setText(formMaxGraphX_ > 0 ? CommonNumbers::NumberToText(formMaxGraphX_) : std::string());
  TAB_Data.setTabVisible(1, false);
  for (int t = 4; t <= 6; ++t) TAB_Data.setTabVisible(t, false);
  TAB_Data.setTabCaption(3, "  Heat Rate &Graph  ");
  for (int i = 0; i < 3; ++i) BTN_Select[i].setVisible(false);
  FillCurveFitComponentList();
  SetParameterSelected(1, true);
  formLoading_ = false;
  std::int16_t one = 1;
  UpdateCurveGraphs(one);
  ShowEquationPicture();
  show(ui::Modal, owner.window);
}

// Writes the form back. The points go to the owner's set first, so they are kept even when the
// junction has no supported type; the type's fields follow the m.found test.
void CurveFitConfigurationForm::XferJctDataFromForm(CurveFitOwner& owner) {
  ui::HourglassGuard hourglass(backend().services());
  TransferDataUnits();
  if (owner.TempRawDataObj && RawDataObj) {
    if (!*owner.TempRawDataObj) *owner.TempRawDataObj = std::make_shared<CRawDataSet>();
    (*owner.TempRawDataObj)->CopyMeFrom(*RawDataObj);
  }
  CJctCommon* jct = owner.FormJctObj;
  CurveFitJctMembers m = CurveFitLossMembers(jct ? jct->SpecificJunctionType() : nullptr);
  if (!m.found) return;
  const std::int16_t k = owner.LossOption;
  // The fields written follow the grid layout. Option 5 has pressure in column 1 and leaves the
  // flow fields alone; option 3 has flow in column 1 and pressure in column 2; other options write
  // flow and leave the stored pressure type and units unchanged.
  if (k != 5) {
    *m.flowType = formFlowType_;
    *m.flowUnits = UnitsOfColumn(1);
  }
  if (k == 3) {
    *m.pressureType = formPressureType_;
    *m.pressureUnits = UnitsOfColumn(2);
  } else if (k == 5) {
    *m.pressureType = formPressureType_;
    *m.pressureUnits = UnitsOfColumn(1);
  }
  *m.curveFitType = paramFitType_[1];
  // Fit types 1 and -2 store their count and constants, and type 2 sets the count to 0. Another
  // type changes neither.
  if (paramFitType_[1] == 1 || paramFitType_[1] == -2) {
    m.setNumConsts(paramNumConstants_[1]);
    for (std::int16_t i = 0; i < paramNumConstants_[1]; ++i) m.setConstant(i, Constants(i, 1));
  } else if (paramFitType_[1] == 2) {
    m.setNumConsts(0);
  }
  *m.maxGraphX = formMaxGraphX_;
}

// Does the same for the heat rate curve, with points first and type fields only for a heat
// exchanger. No pressure type is written, because that pointer is null in this view.
void CurveFitConfigurationForm::XferHexHeatRateDataFromForm(CurveFitOwner& owner) {
  ui::HourglassGuard hourglass(backend().services());
  TransferDataUnits();
  if (owner.TempHeatRawDataObj && RawDataObj) {
    if (!*owner.TempHeatRawDataObj) *owner.TempHeatRawDataObj = std::make_shared<CRawDataSet>();
    (*owner.TempHeatRawDataObj)->CopyMeFrom(*RawDataObj);
  }
  CJctCommon* jct = owner.FormJctObj;
  CurveFitJctMembers m = CurveFitHeatRateMembers(jct ? jct->SpecificJunctionType() : nullptr);
  if (!m.found) return;
  *m.curveFitType = paramFitType_[1];
  *m.flowType = formHeatRateFlowType_;
  *m.flowUnits = UnitsOfColumn(1);
  *m.pressureUnits = UnitsOfColumn(2);
  if (paramFitType_[1] == 1) {
    m.setNumConsts(paramNumConstants_[1]);
    for (std::int16_t i = 0; i < paramNumConstants_[1]; ++i) m.setConstant(i, Constants(i, 1));
  } else if (paramFitType_[1] == 2) {
    m.setNumConsts(0);
  }
  *m.maxGraphX = formMaxGraphX_;
}
