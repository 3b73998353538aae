#pragma once
// The common helpers that read the model's pipes, junctions, groups and pump configurations, in
// the namespaces of the common modules they belong with.
#include <cstdint>
#include <string>

class CPumpConfiguration;
namespace ui {
class ListBox;
}  // namespace ui

namespace COMMON {

// Whether group groupIndex of the model can be the object of a goal or variable of goal seek
// and control: -5 it has subgroups, -4 no pipes or junctions (or no such group), -3 (with
// checkScenario) a member missing from the active scenario, -2 pipes and junctions, 0 pipes only,
// the junction type code for junctions all of one type, -1 other junctions.
std::int16_t ValidateGroupForGoal(std::int16_t groupIndex, bool checkScenario);

}  // namespace COMMON

namespace CommonControls {

// Modes: 0 none selected, -1 all, 1 invert, 2 the pipes selected on the workspace, 3 the
// junctions selected there (item values are list indices, or numbers when valuesAreIndices is
// false); other modes change nothing.
void SetListSelection(int mode, ui::ListBox& list, bool valuesAreIndices);

}  // namespace CommonControls

namespace CommonNumbers {

// True when the pipe of that index in GLOBAL::PipeList crosses the rectangle. segment is the
// first segment that does (1 when none); endCode -1 when that segment's start vertex lies inside
// the rectangle, 1 when its end vertex does, else 0. With skipEnds, the end segments do not
// count when the pipe's end vertex lies inside (those ends belong to the junctions).
bool PipeIntersectsRect(float xa, float xb, float ya, float yb, int pipeIndex, bool skipEnds,
                        int& segment, int& endCode);

}  // namespace CommonNumbers

namespace CommonStrings {

std::string GetPumpConfigDescription(const CPumpConfiguration& configuration);

// ---- scenario data-line field merging ----
// Actions: 1 merge, 4 merge and record data origins, 2 difference, 3 difference with an
// unchanged group's count written empty. Field result 1 own value used, 2 parent's value.
void MergeScenarioFieldValue(int action, std::string& output, const std::string& ownValue,
                             const std::string& parentValue, int& fieldResult, int& changed,
                             int ownStatus, int parentStatus, int mode);
void MergeScenarioField(int action, int fieldsPerItem, int& ownCount, std::int32_t ownPosition,
                        const std::string& ownLine, int& parentCount, std::int32_t parentPosition,
                        const std::string& parentLine, int delimiterCode,
                        const std::string& ownField, const std::string& parentField,
                        int ownFieldStatus, int& mode, int countOffset);
bool AreFieldRunsDifferent(int fieldsPerItem, int ownCount, std::int32_t ownPosition,
                           const std::string& ownLine, int parentCount,
                           std::int32_t parentPosition, const std::string& parentLine,
                           int delimiterCode);
void MergeScenarioFieldArray(int action, int objectKind, int slotNumber, int fieldsPerItem,
                             std::string& output, int ownCount, std::int32_t& ownPosition,
                             const std::string& ownLine, int parentCount,
                             std::int32_t& parentPosition, const std::string& parentLine,
                             int delimiterCode, int& changed, const std::string& scenarioName,
                             int mode, int suppressOutput, int fieldsToRead);
void MergeScenarioFieldTable(int action, int kind, bool deleteMarkers, bool hasName, int columns,
                             std::string& output, std::int32_t& ownPosition,
                             const std::string& ownLine, std::int32_t& parentPosition,
                             const std::string& parentLine, int delimiterCode, int& changed,
                             const std::string& scenarioName, int ownPresent, int parentPresent);

}  // namespace CommonStrings
