/*
 * Implements two small junction types: a dead end with one pipe, and a volume balance point
 * between two. Both check their pipe connections, reset their capability flags and fill the edit
 * grid, sharing the rows they have in common. The dead end also writes its optimization flag and
 * cost description to a record, and parsing must read them back in that same order. Its listing
 * cells travel through a tab-separated row that is split again at the end. The volume balance type
 * writes no scenario data and has an empty pop-up.
 */
#include "model/junctions/CJctDeadEnd.h"

#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctScenarioMerge.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// Flags without a case, 0 and -1 among them, read "None", so both types' starting values show the
// same text.
std::string OptimizationLevelText(std::int32_t flag) {
  switch (flag) {
    case 2: return "Cost Report Only";
    case 3: return "Cost in Objective";
    case 5: return "Optimized";
    default: return "None";
  }
}

}  // namespace

// ---- dead end ---------------------------------------------------------------------------------------

CJctDeadEnd::CJctDeadEnd() {
  JctTypeName = "Dead End";
  // This number is also handed out as the data version by BuildJctTypeScenarioData when the
  // scenario has no application number of its own (a negative one).
  JctTypeVerNum = 2;
}

// Resets the type's data and capability flags and reports name, pipe limit and special condition
// through the references. Existing optimization and cost settings are lost, so it must run before
// a record is parsed.
void CJctDeadEnd::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  name = JctTypeName;
  maxNumPipes = 1;
  specialCondition = -1;
  optimizeFlag_ = 0;
  JctCostDBDesc = "NA";
  TransientSpecialCondition = -1;
  JctHasPipeValues = JctHasRestrictedArea = JctHasConstraints = JctSupportsSpecialCondition = false;
  JctHasEvents = JctSupportsTransientData = JctDirectionalType = JctSupportsReferencePressure = false;
  JctHasCostData = true;
}

// Brings the stored pipe count up to date before judging it, and records the outcome under "Pipe
// Connections" as well as returning it. Zero pipes fail just as two do.
bool CJctDeadEnd::JctConnectionsOK(CJctCommon& jct) {
  if (NumJctTypePipes != jct.NumberOfPipes()) NumJctTypePipes = jct.NumberOfPipes();
  const bool ok = jct.NumberOfPipes() == 1;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

// Only parameter 5, the optimization flag, can be changed here. Other parameters return 2 and
// leave the junction untouched.
std::int32_t CJctDeadEnd::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float /*newSingle*/,
                                                  std::int16_t newInt, const std::string& /*newText*/) {
  return parameter == 5 ? ChangeOptimizeFlag(changeCode, newInt) : 2;
}

std::vector<std::string> CJctDeadEnd::FillJctTypePopUp() {
  // The vector has eleven slots with the text at index 1, so index 0 stays blank and the line
  // count is 1, not the vector's size.
  std::vector<std::string> lines(11);
  lines[1] = "Optimization Level= " + OptimizationLevelText(optimizeFlag_);
  NumJctTypePopUpLines = 1;
  return lines;
}

// The record part starts with a comma because it is appended to earlier fields: flag 5 gives ",5,"
// and then the cost description. Commas inside the description are encoded, as they would
// otherwise split the field. Neither field is custom data, so a custom-only request yields an
// empty string.
std::string CJctDeadEnd::BuildJctTypeData(bool customJctDataOnly) const {
  if (customJctDataOnly) return std::string();
  return "," + std::to_string(optimizeFlag_) + "," + CommonStrings::EncodeCommas(JctCostDBDesc, "", true);
}

void CJctDeadEnd::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                   bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                   std::int16_t /*fromVersion*/) {
  // Matches the empty string written for custom data; reading on would consume fields that belong
  // to something else.
  if (customJctDataOnly) return;
  int status = 0;
  // The read below moves position forward, so the start is kept to report a faulty integer where
  // it began.
  const std::int32_t start = position;
  READMOD::ReadCheckedIntegerField(line, position, separatorCode, optimizeFlag_, status);
  if (status == 2) JctRecordFields::NoteTypeFault(errFlag, start, std::string());
  READMOD::ReadNextTextField(line, position, separatorCode, JctCostDBDesc, status, true);
  // Undoes the comma encoding from BuildJctTypeData, and must come after the field has been cut
  // out of the line.
  JctCostDBDesc = CommonStrings::DecodeCommas(JctCostDBDesc, true);
}

std::string CJctDeadEnd::BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                                  std::int16_t /*numScenarioPipes*/, std::int32_t& parentPosition,
                                                  const std::string& parentLine, std::int16_t /*numParentPipes*/,
                                                  int separatorCode, std::int32_t dataSource, const std::string& scenarioName,
                                                  std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                                  std::int16_t /*parentAppNumber*/, std::int16_t& parentDataVersion) {
  // A negative application number means that both data versions are set to this type's current
  // one; otherwise the caller's values stand.
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  int source = dataSource;
  std::string pipes;
  // The merge works on position and parentPosition, and reports the origin of a slot through the
  // callback, which ends in SetDataOrigin with this scenario's name.
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, source, scenarioName,
                     [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  // Slots 1 and 2 are the ones SetDataOrigin accepts. Action 3 skips the run.
  if (action != 3) PlainRun(m, 1, 2);
  return pipes + m.Output();
}

void CJctDeadEnd::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  if (slot == 1 || slot == 2) SetOriginGroup(slot, scenarioName);
}

// Copies the optimization flag only; the cost description keeps its value. A source of another
// type, or this same object, changes nothing.
void CJctDeadEnd::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyGroup*/) {
  if (source.JctType != 11) return;
  const CJctDeadEnd* other = source.TypedSlot<CJctDeadEnd>(11);
  if (other != nullptr && other != this) CopyOptimizationData(*other);
}

// The same ids select the headers in MDHeaderColumns and the cells in FillJctTypeMDGrid, so the
// three must be changed together.
const CJctBasicType::MDItems& CJctDeadEnd::MDSelectionItems() const {
  static const MDItems items = {{102, "Optimization Level"}, {103, "Cost Database"}};
  return items;
}

std::vector<std::pair<std::string, std::string>> CJctDeadEnd::MDHeaderColumns(std::int16_t item) {
  switch (item) {
    case 102: return {{"Optimization", "Level"}};
    case 103: return {{"Jct. Cost", "Database"}};
    default: return {};
  }
}

// Each cell is preceded by a tab, so several items can be appended to one row. An unknown item
// adds nothing, just as it has no header.
void CJctDeadEnd::FillJctTypeMDGrid(std::int16_t item, std::string& row) const {
  // One cell per header column: the cost item fills the cost database column.
  if (item == 102) row += "\t" + OptimizationLevelText(optimizeFlag_);
  if (item == 103) row += "\t" + JctCostDBDesc;
}

// ---- volume balance ---------------------------------------------------------------------------------

CJctVolBal::CJctVolBal() {
  JctTypeName = "Volume Balance";
  JctTypeVerNum = 2;
  optimizeFlag_ = -1;
}

// Differs from the dead end in allowing two pipes, carrying no cost data, being directional and
// starting the optimization flag at -1.
void CJctVolBal::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  name = JctTypeName;
  maxNumPipes = 2;
  specialCondition = -1;
  optimizeFlag_ = -1;
  TransientSpecialCondition = -1;
  JctHasPipeValues = JctHasRestrictedArea = JctHasCostData = JctHasConstraints = false;
  JctSupportsSpecialCondition = JctHasEvents = JctSupportsTransientData = JctSupportsReferencePressure = false;
  JctDirectionalType = true;
}

bool CJctVolBal::JctConnectionsOK(CJctCommon& jct) {
  if (NumJctTypePipes != jct.NumberOfPipes()) NumJctTypePipes = jct.NumberOfPipes();
  const std::int32_t first = jct.PipeNumber(1);
  const std::int32_t second = jct.PipeNumber(2);
  // The two pipe numbers must have opposite signs, which marks one pipe as entering and the other
  // as leaving. Pipes 5 and -7 give -35 and pass; 5 and 7 give 35 and fail, as does a zero in
  // either place.
  const bool ok = jct.NumberOfPipes() == 2 && first != 0 && first * second < 0;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

std::int32_t CJctVolBal::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float /*newSingle*/,
                                                 std::int16_t newInt, const std::string& /*newText*/) {
  return parameter == 5 ? ChangeOptimizeFlag(changeCode, newInt) : 2;
}

std::vector<std::string> CJctVolBal::FillJctTypePopUp() {
  NumJctTypePopUpLines = 0;
  // Keeps the eleven-slot shape of the dead end's version, but with every line blank and a count
  // of 0.
  return std::vector<std::string>(11);
}

std::string CJctVolBal::BuildJctTypeScenarioData(std::int16_t /*action*/, std::int32_t& /*position*/,
                                                 const std::string& /*scenarioLine*/, std::int16_t /*numScenarioPipes*/,
                                                 std::int32_t& /*parentPosition*/, const std::string& /*parentLine*/,
                                                 std::int16_t /*numParentPipes*/, int /*separatorCode*/,
                                                 std::int32_t /*dataSource*/, const std::string& /*scenarioName*/,
                                                 std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                                 std::int16_t /*parentAppNumber*/, std::int16_t& parentDataVersion) {
  // Only the version numbers are set; both read positions stay where they are, because this type
  // has no fields to consume.
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  return std::string();
}

// ---- pop-up and listing through the type members ------------------------------------------------------

std::vector<std::string> CJctDeadEnd::FillJctTypePopUp(std::int16_t /*typeFlag*/, const CJctCommon& /*parent*/) {
  // Here the vector holds just the one line, so its size and the count agree, unlike in the
  // overload without arguments.
  NumJctTypePopUpLines = 1;
  return {"Optimization Level= " + OptimizationLevelText(optimizeFlag_)};
}

std::vector<CJctType::MDColumn> CJctDeadEnd::JctTypeMDColumns(std::int16_t param) const {
  std::vector<MDColumn> columns;
  for (const auto& [line1, line2] : MDHeaderColumns(param)) {
    // The optimization level is centred and the cost database name is set to the left.
    columns.push_back({line1, line2, param == 102 ? ui::AlignCenterBottom : ui::AlignLeftBottom});
  }
  return columns;
}

std::vector<std::string> CJctDeadEnd::JctTypeMDCells(const CJctCommon& /*parent*/, std::int16_t param) const {
  std::string row;
  // For item 102 and flag 5 the row becomes a tab followed by "Optimized", which the split turns
  // back into cells.
  FillJctTypeMDGrid(param, row);
  return JctGridRows::SplitTabbedCells(row);
}

// ---- global edit grid: one elevation, the common rows and (dead end) the optimization level ----

namespace {
void DeadEndCommonRows(ui::FlexGrid& grid, const CJctCommon& parent) {
  JctGridRows::SingleElevationRows(grid);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
}
}  // namespace

bool CJctDeadEnd::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  DeadEndCommonRows(grid, parent);
  JctGridRows::Section(grid, "Optimization");
  JctGridRows::Row(grid, 102, "Optimization Level", OptimizationLevelText(optimizeFlag_));
  return false;
}

// Only row 102 carries data of this type. Nothing can be refused here, so the result is false in
// every case.
bool CJctDeadEnd::CopyJctTypeDataFromGrid(CJctCommon& /*owner*/, const CJctCommon& source, const ui::FlexGrid& grid) {
  const auto* s = dynamic_cast<const CJctDeadEnd*>(source.SpecificJunctionType());
  if (s == nullptr || s == this) return false;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    if (row.id == 102) optimizeFlag_ = s->optimizeFlag_;
  }
  return false;
}

bool CJctVolBal::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  DeadEndCommonRows(grid, parent);
  return false;
}
