/*
 * Copies the window's entries into the property set in two passes over the properties, units first
 * and then fits. The second pass reads back the units written by the first to decide which
 * properties have data, so the two cannot be swapped. The raw data table comes last and is
 * replaced or removed as a whole.
 */
#include "model/database/windows/PropertiesFromCurveFit.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CPhysicalProperties.h"

namespace PropertiesFromCurveFit {

void Read(const CurveFitConfigurationForm& window, CPhysicalProperties& properties) {
  properties.MaxTemp = CommonNumbers::ParseSingleValue(window.TXT_MaxTemp.text());
  properties.MinTemp = CommonNumbers::ParseSingleValue(window.TXT_MinTemp.text());
  properties.TemperatureUnits = window.CMB_TemperatureUnits.text();
  const int count = properties.NumProperties();
  for (int p = 0; p < count; ++p) {
    if (CPhysicalProperties::PhysicalPropertyIsPolynomial(p)) {
      const auto parameter = static_cast<std::int16_t>(p);
      // Units come from row 2 of the property's grid column; a property without data is marked
      // "None".
      properties.SetPropertyUnits(p, window.DataExists(parameter)
                                         ? window.GRD_Data.textMatrix(2, window.GetDataGridColumnForParameter(parameter))
                                         : std::string("None"));
    } else if (p == 0) {
      properties.SetPropertyUnits(0, window.CMB_MaterialDensityUnits.text());
    }
  }
  // With no row selected the fit type is 0, and no polynomial constants are copied.
  const int selected = window.LST_CurveFitType.listIndex();
  const auto fitType = static_cast<std::int16_t>(selected >= 0 ? window.LST_CurveFitType.itemData(selected) : 0);
  for (int p = 0; p < count; ++p) {
    if (CPhysicalProperties::PhysicalPropertyIsPolynomial(p)) {
      if (!CommonStrings::IsTextSpecified(properties.PropertyUnits(p))) continue;
      properties.SetCurveFitType(p, fitType);
      if (fitType != 1) continue;
      const std::int16_t slot = window.GetConstantsIndexForParameter(static_cast<std::int16_t>(p));
      const std::int16_t n = window.NumConstants(slot);
      properties.SetNumCurveFitConsts(p, n);
      // The window's constants are indexed by constant first and slot second, and at most five are
      // taken.
      for (std::int16_t i = 0; i < n && i < 5; ++i) properties.SetCurveFitConstant(p, i, window.Constants(i, slot));
    } else if (p == 0) {
      // Density is kept as a polynomial of one constant, the same at every temperature: an entry
      // of 7850 becomes type 1, count 1, constant 7850.
      properties.SetCurveFitType(0, 1);
      properties.SetNumCurveFitConsts(0, 1);
      properties.SetCurveFitConstant(0, 0, CommonNumbers::ParseSingleValue(window.TXT_MaterialDensity.text()));
    }
  }
  // Without a table in the window the set's former one is dropped, so old points cannot outlive
  // the new entries.
  if (window.RawDataObj) properties.CreateRawDataSet(*window.RawDataObj);
  else properties.DestroyRawDataSet();
}

}  // namespace PropertiesFromCurveFit
