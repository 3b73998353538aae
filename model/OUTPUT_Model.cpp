#include "model/OUTPUT_Model.h"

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

}  // namespace OUTPUT
