#pragma once
// ScenarioRawData: the curve-data sets of a scenario's record lines merged with its parent's.
#include <cstdint>
#include <string>

namespace ScenarioRawData {

// Merges the curve-data set that stands at ownPosition in ownLine and at parentPosition in
// parentLine (each as written by CRawDataSet::BuildDataSetData with its key) and returns the
// merged text, starting with a comma; both positions move past their set. Actions 1 and 4
// take the scenario's own set when it has one, else the parent's; actions 2 and 3 write the
// own set when it differs from the parent's, else one empty field (the set of the parent).
// origin becomes 1 when the scenario's own set was written, else 2; dataSource becomes 1
// then. The counts of a set are trusted no further than the fields its line holds.
std::string BuildRawDataScenarioData(int actionType, std::int32_t& ownPosition, const std::string& ownLine,
                                     std::int32_t& parentPosition, const std::string& parentLine, int delimiterCode,
                                     int& origin, std::int32_t& dataSource, const std::string& scenarioName);

}  // namespace ScenarioRawData
