#include "model/OUTPUT_Model.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"

namespace OUTPUT {

bool IsHeatTransferModel() { return COMPDATA::SysProps.PropertyVariation >= 2; }

void FindDatabaseForField(std::int16_t field, std::int16_t& value, std::int16_t& databaseIndex) {
  value = 0;
  databaseIndex = 0;
  for (std::int16_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i) {
    const CDatabaseObject* db = COMPDATA::Connection(i);
    if (db == nullptr || db->DBField(field) <= 0) continue;
    value = db->DBField(field);
    databaseIndex = i;
    return;
  }
}

// ---- times ----

void SetTimeDisplayFormat() {
  OutputControlData& oc = COMPDATA::OutputControl;
  const std::string format = CommonStrings::TrimBlanks(oc.TimeUnits);
  oc.TimeFormatCode = 0;
  for (std::int16_t i = 1; i <= 3; ++i) {
    if (format == std::to_string(i)) oc.TimeFormatCode = i;
  }
}

void SetTimeFormatString() {
  const OutputControlData& oc = COMPDATA::OutputControl;
  TransientControlData& tc = COMPDATA::TransientControl;
  if (oc.TimeFormatCode != 0) return;
  const std::string step = CommonStrings::VariantToText(tc.TimeStep);
  const std::string decimal = GLOBAL::DecimalChar.empty() ? std::string(".") : GLOBAL::DecimalChar;
  const std::size_t at = step.find(decimal);
  long d = at == std::string::npos ? 0 : static_cast<long>(step.size() - at);
  const std::string outputUnit = CommonStrings::TrimBlanks(oc.TimeUnits);
  const std::string stepUnit = CommonStrings::TrimBlanks(tc.TimeStepUnits);
  if (CommonStrings::ToUpper(outputUnit) != CommonStrings::ToUpper(stepUnit)) {
    const double perOutput = Units::TimeToSecondsFactor(outputUnit);
    const double perStep = Units::TimeToSecondsFactor(stepUnit);
    if (perOutput > 0.0 && perStep > 0.0) d += std::lround(std::log10(perOutput / perStep));
  }
  tc.TimeNumberFormat = "###########0";
  if (d > 0) tc.TimeNumberFormat += "." + std::string(static_cast<std::size_t>(std::min(d, 30L)), '#');
}

}  // namespace OUTPUT
