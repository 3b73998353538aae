#pragma once
// Junction type names by type code (1 to 21 and 27 are junction types).
#include <cstdint>
#include <string>

namespace COMPDATA {

// The display name of a junction type code; "" for a code that is no junction type.
std::string GetJctTypeName(std::int16_t typeCode);
// The first code 1..27 whose name equals the text without regard to case, else 0.
std::int16_t GetJctTypeFromName(const std::string& name);

}  // namespace COMPDATA

// ---- per-type junction lists, junction creation and scenario record lines ----
#include <array>
#include <vector>
class CJctCommon;

namespace GLOBAL {
// One list per junction type code 1..27 of the junctions of that type, entries 1..count (entry
// 0 unused; an empty list holds nothing). Entry k of list t is the junction whose JctType is t
// and whose JctTypeIndex is k.
extern std::array<std::vector<CJctCommon*>, 28> JctTypeLists;
}  // namespace GLOBAL

namespace COMPDATA {

// The number of junctions of each type code 1..27 (entry 0 unused).
extern std::array<std::int16_t, 28> JctTypeCounts;

// Empties every per-type list and count, releases every junction of GLOBAL::JctList and leaves
// it as the two empty slots 0 and 1 with GLOBAL::NumJcts 0.
void ClearJctTypeArrays();
// Takes the junction at a list place out of its type list and, unless typeListsOnly, out of
// the junction list (the last junction moves into its place and its pipes follow it).
void RemoveJctFromTypeArrays(std::int16_t place, bool typeListsOnly);

// Makes the junction at index for a record line (its first field the type code; an empty line
// takes the caller's type code), types it and registers it in its type list (index 0, the
// scratch junction, is typed only). GLOBAL::NumJcts must already count the index. reuse -1
// retypes the object already there. status: 0, or the status of the type field (-1 empty).
void CreateJctFromDataString(const std::string& line, std::int16_t index, std::int16_t& typeCode,
                             std::int16_t reuse, std::int16_t& status);
// The type code when the program offers it, else 1 (a branch).
std::int16_t GetFileVersionValue(std::int32_t productCode, float fileVersion, std::int16_t typeCode);

// The first field of a record line as a number (after "DELETED," for a deletion line); 0 when
// it is no number.
std::int16_t FindScenarioLineItem(const std::string& line);
// The object number of a record line: kind 1 (a junction line) its second field, any other kind
// (2, a pipe line) its first field.
std::int16_t FindScenarioLineField(std::int16_t kind, const std::string& line);
// The text of that field, as the line holds it (trimmed).
std::string ScenarioLineNumberText(std::int16_t kind, const std::string& line);
// The name field of a record line: kind 1 field 5 (field 3 of a deletion line), else field 2.
std::string GetScenarioLineItem(std::int16_t kind, const std::string& line);

// True when the model has a pipe and two junctions and every one of them is defined.
bool AllObjectsDefined();

}  // namespace COMPDATA

namespace COMPDATA {
// Every junction recomputes its connected pipes, then every pipe its connected junctions; then
// each refreshes its defined state.
void UpdateAllConnections(bool fastCheck);
// A pipe end belongs to the junction its record names wherever the model file draws it: every
// pipe end that names a junction of the model whose icon does not hold it is moved onto the
// centre of that icon (and the pipe's label with it), so that the connections made from the
// drawing keep it there. A locked pipe, and one whose two ends name one junction, are left as
// drawn. The number of pipes moved.
std::int32_t PlacePipeEndsOnRecordedJcts();
// The start of the series of pipes holding pipe place pipe (walking upstream through junctions
// of exactly two pipes that are not reservoirs): the first pipe's place and the junction's list
// place where the walk stopped (0 at an open end; in a closed ring the pipe itself and its
// downstream junction number).
void GetPipeEndJctLabels(std::int16_t pipe, std::int16_t& firstPipe, std::int16_t& jct);
}  // namespace COMPDATA
