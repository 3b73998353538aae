/*
 * Shows the temperature-dependent properties of a pipe material or an insulation in the curve fit
 * form and checks the entries. The two Show methods build a fresh workingProperties_, label the
 * grid from it, copy stored values in when there are any, and then run the form modally. The
 * source object is const and is only read, so edits stay in the form and its working copies.
 * PropertyDataOK tests the controls and reports the first problem it meets.
 */
#include <algorithm>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CInsulation.h"
#include "model/database/CPhysicalProperties.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "platform/ui/Services.h"


// Prepares the unit lists and gives each polynomial property its own column, with the name in row
// 1 and the units in row 2. It must run before LoadPropertiesIntoForm, which selects from the
// density unit list filled here.
void CurveFitConfigurationForm::SetupPropertyDataGrid(const CPhysicalProperties& properties) {
  Units::FillTemperatureUnitsList(CMB_TemperatureUnits);
  CommonControls::SelectComboItemByText(CMB_TemperatureUnits, properties.TemperatureUnits);
  Units::FillDensityUnitsList(CMB_MaterialDensityUnits);
  GRD_Data.setCell(ui::CellProp::BackColor, 1, 1, 2, 1, static_cast<std::int32_t>(ui::kButtonFace));
  for (int p = 0; p < NumPropertiesOfMode(); ++p) {
    if (!PropertyIsPolynomial(p)) continue;
    const int c = GetDataGridColumnForParameter(static_cast<std::int16_t>(p));
    GRD_Data.setTextMatrix(1, c, PropertyName(p));
    const int family = CPhysicalProperties::PhysicalPropertyUnitFamily(p);
    if (CommonStrings::IsTextSpecified(properties.PropertyUnits(p))) {
      GRD_Data.setTextMatrix(2, c, properties.PropertyUnits(p));
    } else if (family > 0 && family < 40) {
      // The preferred unit comes before the unit system's default. Family 0 and families from 40
      // up do not get here, so their unit cell is left as it was.
      const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
      GRD_Data.setTextMatrix(2, c, CommonStrings::IsTextSpecified(preferred)
                                       ? preferred
                                       : Units::GetDefaultUnit(family, COMPDATA::InputPrefs.UnitSystem));
    }
    // Stores the property index in the column's top cell, so the property can be found again from
    // the column.
    GRD_Data.setCell(ui::CellProp::Data, 0, c, std::int32_t{p});
  }
}

// Copies temperature limits, constants and units into the controls and the per-curve arrays. A
// property whose slot is 0, negative or beyond paramFitType_ is skipped, which keeps the array
// accesses below in range.
void CurveFitConfigurationForm::LoadPropertiesIntoForm(const CPhysicalProperties& properties) {
  CommonControls::SelectComboItemByText(CMB_TemperatureUnits, properties.TemperatureUnits);
  TXT_MaxTemp.setText(CommonNumbers::NumberToText(properties.MaxTemp));
  TXT_MinTemp.setText(CommonNumbers::NumberToText(properties.MinTemp));
  for (int p = 0; p < NumPropertiesOfMode(); ++p) {
    if (!CPhysicalProperties::PhysicalPropertyIsUsed(p)) continue;
    const std::int16_t slot = GetConstantsIndexForParameter(static_cast<std::int16_t>(p));
    if (slot <= 0 || slot >= static_cast<std::int16_t>(paramFitType_.size())) continue;
    // A slot with no fit type yet gets type 1; a type already chosen is kept.
    if (paramFitType_[static_cast<std::size_t>(slot)] == 0) paramFitType_[static_cast<std::size_t>(slot)] = 1;
    const std::int16_t n = std::min<std::int16_t>(properties.NumCurveFitConsts(p), 5);
    paramNumConstants_[static_cast<std::size_t>(slot)] = std::max<std::int16_t>(0, n);
    for (std::int16_t k = 0; k < n; ++k)
      paramFitConstants_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)] = properties.CurveFitConstant(p, k);
  }
  for (int p = 0; p < NumPropertiesOfMode(); ++p)
    if (PropertyIsPolynomial(p) && CommonStrings::IsTextSpecified(properties.PropertyUnits(p)))
      GRD_Data.setTextMatrix(2, GetDataGridColumnForParameter(static_cast<std::int16_t>(p)), properties.PropertyUnits(p));
  // The order of the tests matters, because the last one also selects the unit in the list. A
  // density of zero or one without units leaves the list untouched, and the density is shown only
  // when its unit could be selected.
  if (properties.CurveFitConstant(0, 0) > 0 && CommonStrings::IsTextSpecified(properties.PropertyUnits(0)) &&
      CommonControls::SelectComboItemByText(CMB_MaterialDensityUnits, properties.PropertyUnits(0)))
    TXT_MaterialDensity.setText(CommonNumbers::NumberToText(properties.CurveFitConstant(0, 0)));
}

// Opens the pipe material view. The grid is set up with default units first, and the material's
// own values then overwrite them if it has any.
void CurveFitConfigurationForm::ShowPipeMaterialData(ui::Form* owner, const CPipeMaterial& material) {
  ui::HourglassGuard hourglass(backend().services());
  formLoading_ = true;
  workingProperties_ = std::make_unique<CPhysicalProperties>(5);
  StartMode(4, 529);
  setCaption("Pipe Physical Properties");
  SetupPropertyDataGrid(*workingProperties_);
  BTN_DensityConversion.setEnabled(material.Geometry == 0);
  // Specified temperature units serve as the sign that the material holds property data. Without
  // them the form keeps the fresh property set.
  if (CommonStrings::IsTextSpecified(material.Properties.TemperatureUnits)) {
    workingProperties_->CopyMeFromPhysicalProperties(material.Properties);
    workingProperties_->TemperatureUnits = material.Properties.TemperatureUnits;
    workingProperties_->MaxTemp = material.Properties.MaxTemp;
    workingProperties_->MinTemp = material.Properties.MinTemp;
    LoadPropertiesIntoForm(*workingProperties_);
  }
  BuildDataGridHeaders();
  SizeDataGridColumns(true);
  ShowOptionalDataKey();
  BTN_CreateQuadratic.setVisible(false);
  RawDataObj = std::make_shared<CRawDataSet>();
  RawDataObj->ResetNumYGroups(1);
  // Both the set and a positive count are needed. Otherwise RawDataObj stays the new set with one
  // Y group made above.
  if (material.Properties.RawDataSet() != nullptr && material.Properties.NumRawDataSets() > 0) {
    LoadPointsIntoGrid(*material.Properties.RawDataSet());
    RawDataObj->CopyMeFrom(*material.Properties.RawDataSet());
  }
  const std::int16_t type = material.Properties.CurveFitType(1);
  // Only fit types 1 and 2 are selected from the stored data; another value leaves the list's
  // current choice.
  if (type == 1 || type == 2) LST_CurveFitType.setListIndex(CommonControls::FindListIndexByItemData(LST_CurveFitType, type));
  FillConstantsGrid();
  std::int16_t all = -1;
  UpdateCurveGraphs(all);
  TAB_Data.setTabCaption(1, "  Density &Data  ");
  TAB_Data.setTabCaption(2, "  Thermal Conductivity  ");
  for (int i = 0; i < 3; ++i) BTN_Select[i].setVisible(true);
  FillCurveFitComponentList();
  SetParameterSelected(1, true);
  formLoading_ = false;
  ShowEquationPicture();
  show(ui::Modal, owner);
}

// Works like the pipe view, but stored properties and the name are loaded only in edit mode.
// EditMode is therefore set before the caption and the load test that read it.
void CurveFitConfigurationForm::ShowInsulationPropertyData(ui::Form* owner, const CInsulation& insulation,
                                                           bool localEditMode) {
  ui::HourglassGuard hourglass(backend().services());
  EditMode = localEditMode;
  formLoading_ = true;
  workingProperties_ = std::make_unique<CPhysicalProperties>(3);
  StartMode(5, 526);
  setCaption(EditMode ? "Change Insulation Physical Properties" : "Insulation Physical Properties");
  SetupPropertyDataGrid(*workingProperties_);
  if (CommonStrings::IsTextSpecified(insulation.Properties.TemperatureUnits) && EditMode) {
    workingProperties_->CopyMeFromPhysicalProperties(insulation.Properties);
    workingProperties_->TemperatureUnits = insulation.Properties.TemperatureUnits;
    workingProperties_->MaxTemp = insulation.Properties.MaxTemp;
    workingProperties_->MinTemp = insulation.Properties.MinTemp;
    TXT_Name.setText(insulation.Name);
    LoadPropertiesIntoForm(*workingProperties_);
  }
  BuildDataGridHeaders();
  SizeDataGridColumns(true);
  ShowOptionalDataKey();
  BTN_CreateQuadratic.setVisible(false);
  RawDataObj = std::make_shared<CRawDataSet>();
  RawDataObj->ResetNumYGroups(1);
  if (insulation.Properties.RawDataSet() != nullptr && insulation.Properties.NumRawDataSets() > 0) {
    LoadPointsIntoGrid(*insulation.Properties.RawDataSet());
    RawDataObj->CopyMeFrom(*insulation.Properties.RawDataSet());
  }
  const std::int16_t type = insulation.Properties.CurveFitType(1);
  if (type == 1 || type == 2) LST_CurveFitType.setListIndex(CommonControls::FindListIndexByItemData(LST_CurveFitType, type));
  FillConstantsGrid();
  std::int16_t all = -1;
  UpdateCurveGraphs(all);
  TAB_Data.setTabCaption(1, "  Density &Data  ");
  TAB_Data.setTabCaption(2, "  Thermal Conductivity  ");
  for (int i = 0; i < 3; ++i) BTN_Select[i].setVisible(true);
  FillCurveFitComponentList();
  SetParameterSelected(1, true);
  formLoading_ = false;
  ShowEquationPicture();
  show(ui::Modal, owner);
}

// Checks in a fixed order and stops at the first failure. The fail helper accepts a null control,
// moves the focus only to one that is visible and enabled, shows the message and returns false.
bool CurveFitConfigurationForm::PropertyDataOK() {
  auto fail = [](ui::Control* focus, const std::string& message) {
    if (focus && focus->effectivelyVisible() && focus->effectivelyEnabled()) focus->setFocus();
    COMMON::ShowMessage(message, COMMON::kMsgExclamation);
    return false;
  };
  if (dataMode_ == 5) {
    if (TXT_Name.text().empty()) return fail(&TXT_Name, "No insulation name has been assigned yet.");
    // An index above 0 means the name is taken. Edit mode passes over this test, so an entry being
    // changed can keep its name.
    if (CUSTOM::FindInsulationIndex(TXT_Name.text()) > 0 && !EditMode)
      return fail(&TXT_Name, "That insulation name has already been assigned. Cannot accept duplicates.");
  }
  if (CMB_TemperatureUnits.text().empty()) return fail(&CMB_TemperatureUnits, "No temperature units have been selected yet.");
  if (TXT_MaxTemp.text().empty()) return fail(&TXT_MaxTemp, "A maximum temperature has not been specified.");
  if (TXT_MinTemp.text().empty()) return fail(&TXT_MinTemp, "A minimum temperature has not been specified.");
  // Equal limits pass: 100 and 100 are accepted, 101 and 100 are not.
  if (CommonNumbers::ParseSingleValue(TXT_MinTemp.text()) > CommonNumbers::ParseSingleValue(TXT_MaxTemp.text()))
    return fail(&TXT_MinTemp, "Minimum temperature is greater than the maximum.");
  if (dataMode_ == 5) {
    if (!DataExists(1)) return fail(nullptr, "All conductivity constants are zero.");
    if (CommonNumbers::ParseSingleValue(TXT_MaterialDensity.text()) == 0) {
      // The tab is switched before fail runs, since fail sets the focus only on a control that is
      // visible at that moment.
      TAB_Data.setTab(1);
      return fail(&TXT_MaterialDensity, "Density not entered.");
    }
  }
  return true;
}
