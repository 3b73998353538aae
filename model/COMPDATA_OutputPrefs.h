#pragma once
// The stored form of the output control record: its key lines in model, settings and output
// control format files.
#include <iosfwd>
#include <string>
#include <vector>

struct OutputControlData;

namespace DIALOG {
// The stored form of COMPDATA::OutputControl: its key lines (the slurry lists only when the
// model's slurry mode is 2), CR LF ended.
void WriteOutputPreferences(std::ostream& file);
}  // namespace DIALOG

namespace IOFILES {
// Reads the output control keys of the section last loaded (READMOD::LoadSection) into record:
// a list only when both its keys are present, ids outside its catalogue or of parameters never
// offered dropped; with defaults a table whose keys are missing gets its default list. The
// time-series lists are never read; a missing scalar key leaves its field unchanged.
void OutputPreferencesData(bool defaults, OutputControlData& record, std::string& message);
// The fifteen general-output switches of a record in the field order of "General Section Options".
std::vector<bool*> OutputGeneralSwitches(OutputControlData& record);
}  // namespace IOFILES
