#pragma once
// OUTPUT: questions about the model that the output control record and the object windows ask.
#include <cstdint>

namespace OUTPUT {

// True when the model's system properties use a heat-transfer model.
bool IsHeatTransferModel();

// The status of a section (DBField) in the first connected database, in connection order, whose
// status for it is above 0, and that database's connection number; value 0 (index 0) when none.
void FindDatabaseForField(std::int16_t field, std::int16_t& value, std::int16_t& databaseIndex);

}  // namespace OUTPUT
