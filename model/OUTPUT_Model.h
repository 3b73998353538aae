#pragma once
// OUTPUT: questions about the model that the output control record and the object windows ask,
// and the display form of times that a run sets up in the output control record.
#include <cstdint>

namespace OUTPUT {

// True when the model's system properties use a heat-transfer model.
bool IsHeatTransferModel();

// The status of a section (DBField) in the first connected database, in connection order, whose
// status for it is above 0, and that database's connection number; value 0 (index 0) when none.
void FindDatabaseForField(std::int16_t field, std::int16_t& value, std::int16_t& databaseIndex);

// ---- times ----
// TimeFormatCode from TimeFormat (OutputControlData::TimeUnits): 1 to 3 for "1" to "3", else 0.
void SetTimeDisplayFormat();
// TransientControl.TimeNumberFormat, the number format of displayed times, from the decimals
// of the run control's time step.
void SetTimeFormatString();

}  // namespace OUTPUT
