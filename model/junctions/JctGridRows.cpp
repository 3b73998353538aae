/*
 * Turns junction data into text for three displays: the rows of the global edit grid, the pop-up
 * lines and the listing cells. Junction types call these helpers with their own row ids, and
 * TickedRows later reads the ids and list actions back so that the copy helpers can move the
 * chosen data. The listing half works by column: a types's headers and cells must agree in number,
 * which the two CJctType members at the end enforce. The helpers share no state of their own, but
 * decimal formatting and data references go through program-wide objects.
 */
#include "model/junctions/JctGridRows.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctTransientData.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JctConstraintList.h"
#include "model/junctions/JctWindowNames.h"
#include "platform/ui/Grid.h"

namespace JctGridRows {

// ---- value texts ----------------------------------------------------------------------------------

std::string Num(double value) { return CommonNumbers::NumberToText(static_cast<float>(value)); }

// Rounds to three decimals and drops trailing zeros: 2.5 goes through "2.500" to "2.5". The
// stripping stops at the point, so 100 becomes "100." and then "100", keeping its own zeros. A
// small negative such as -0.0001 ends as "-0" and is shown as "0".
std::string ThreeDecimalText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string result = text;
  while (!result.empty() && result.back() == '0') result.pop_back();
  if (!result.empty() && result.back() == '.') result.pop_back();
  if (result.empty() || result == "-" || result == "-0") result = "0";
  const std::string::size_type point = result.find('.');
  // The user's decimal character goes in last, because the steps above look for a point.
  if (point != std::string::npos) result.replace(point, 1, GLOBAL::DecimalChar.empty() ? "." : GLOBAL::DecimalChar);
  return result;
}

std::string ValueUnits(double value, const std::string& units) {
  return Num(value) + " " + CommonStrings::TrimBlanks(units);
}

std::string ValueUnitsOrUnspecified(double value, const std::string& units) {
  return CommonStrings::IsTextSpecified(units) ? ValueUnits(value, units) : std::string(kUnspecified);
}

std::string JoinConstants(const std::vector<double>& constants) {
  // A decimal comma selects another delimiter, since the list separator must stay distinct from
  // the commas inside the numbers.
  const std::string separator = CommonStrings::GetDelimiterText(GLOBAL::DecimalChar == "," ? 6 : 0);
  std::string text;
  for (std::size_t i = 0; i < constants.size(); ++i) {
    if (i > 0) text += separator;
    text += Num(constants[i]);
  }
  return text;
}

std::string OptimizationLevelName(std::int32_t level) { return JctConstraintList::OptimizationLevelName(level); }

std::string InitiationName(std::int32_t absoluteTime) {
  switch (absoluteTime) {
    case 0: return "Start Time";
    case 1: return "Single Event";
    case 2: return "Cyclic Dual Events";
    case 3: return "Sequential Dual Events";
    default: return std::string();
  }
}

bool HeatTransferModel() { return JunctionModel::Host().IsHeatTransferModel() || OUTPUT::IsHeatTransferModel(); }

// A table that exists but whose values do not vary counts as no transient, so the grid, the pop-up
// and the listing all report it as none.
bool TableVaries(const CJctTransientData& transient, std::int16_t k) {
  const CRawDataSet* table = transient.TransientData(k);
  return table != nullptr && table->YDataVaries(1);
}

// ---- grid rows ----------------------------------------------------------------------------------------

void Section(ui::FlexGrid& grid, const std::string& title) { CommonControls::AddGridSectionRow(grid, title, 0, 0); }

void Row(ui::FlexGrid& grid, std::int16_t id, const std::string& label, const std::string& value,
         std::int16_t dataKind, const std::string& actionText) {
  CommonControls::AddGridDataRow(grid, label, value, static_cast<std::int32_t>(dataKind), static_cast<std::int32_t>(id),
                                 actionText);
}

// The action text starts as the name of list action 0, which replaces the names. TickedRows turns
// the text found in the grid back into its code.
void ConstraintsRow(ui::FlexGrid& grid, std::int16_t id, const JctConstraintList& constraints) {
  Row(grid, id, "# Constraints", constraints.CountText(), 3, CommonStrings::GetListActionName(0));
}

// Works through the type object's own constraint interface, for types that are not handed over as
// a JctConstraintList.
void OptimizationRows(ui::FlexGrid& grid, std::int16_t levelId, std::int16_t constraintsId, const CJctType& type) {
  Section(grid, "Optimization");
  Row(grid, levelId, "Optimization Level", OptimizationLevelName(type.OptimizeFlag()));
  Row(grid, constraintsId, "# Constraints", ConstraintCountText(type), 3, CommonStrings::GetListActionName(0));
}

// Labels are held in column 3, so a grid with fewer than four columns has none to find. The first
// match wins, and -1 means there is no such row.
int FindLabelRow(const ui::FlexGrid& grid, const std::string& label) {
  if (grid.cols() < 4) return -1;
  for (int r = 0; r < grid.rows(); ++r) {
    if (grid.textMatrix(r, 3) == label) return r;
  }
  return -1;
}

void SingleElevationRows(ui::FlexGrid& grid) {
  if (grid.cols() < 4) return;
  // Runs from the last row up, because removing a row shifts the ones below it; a forward loop
  // would skip the row that moves into the gap.
  for (int r = grid.rows() - 1; r >= 0; --r) {
    if (grid.textMatrix(r, 3) == "Inlet Elevation") grid.setTextMatrix(r, 3, "Elevation");
    if (grid.textMatrix(r, 3) == "Outlet Elevation") grid.removeItem(r);
  }
}

// Pairs pipes one to one when both junctions have the same number, and otherwise falls back to the
// source's first pipe. With three own pipes and a source of two, slots 1, 2 and 3 all read slot 1.
std::int16_t SourcePipeSlot(const CJctCommon& source, std::int16_t ownCount, std::int16_t i) {
  return source.NumberOfPipes() == ownCount ? i : static_cast<std::int16_t>(1);
}

namespace {

std::string EventName(std::int16_t parameter) {
  return parameter >= 0 ? JctWindowNames::GetTransientParameterName(parameter) : std::string("Undefined");
}

}  // namespace

// Lists the event, initiation, table and repeat rows under the ids of the calling type. The same
// ids must be passed to CopyTransientRow for the rows to be recognised again.
void TransientRows(ui::FlexGrid& grid, const CJctTransientData& transient, std::int16_t transientSpecialCondition,
                   const TransientIds& ids) {
  Row(grid, ids.firstEvent, "First Event", EventName(transient.Events().EventParameter[0]));
  Row(grid, ids.secondEvent, "Second Event", EventName(transient.Events().EventParameter[1]));
  const std::string initiation = InitiationName(transient.Events().AbsoluteTime);
  // An initiation code outside 0 to 3 has no name, and its row is left out instead of being shown
  // empty.
  if (!initiation.empty()) Row(grid, ids.initiation, "Transient Initiation", initiation);
  Row(grid, ids.firstTable, "First Transient Data", TableVaries(transient, 0) ? "Apply New Transient Data" : "None");
  Row(grid, ids.secondTable, "Second Transient Data", TableVaries(transient, 1) ? "Apply New Transient Data" : "None");
  Row(grid, ids.repeat, "Repeat Transient",
      transient.RepeatTransient(0) || transient.RepeatTransient(1) ? "Yes" : "No");
  // Other codes, such as a negative one, give no row.
  if (transientSpecialCondition == 0 || transientSpecialCondition == 1) {
    Row(grid, ids.specialCondition, "Transient Special Condition",
        transientSpecialCondition == 1 ? "Ignore Transient Data" : "None");
  }
}

// Returns true when the id was one of the transient rows and has been dealt with, so a caller can
// try its own ids on false. The two table rows are not handled here; they also return false and
// need CopyTable.
bool CopyTransientRow(std::int16_t id, const TransientIds& ids, CJctTransientData& own,
                      std::int16_t& ownSpecialCondition, const CJctTransientData& source,
                      std::int16_t sourceSpecialCondition) {
  // Keeps a row id of 0 from matching a member of ids that is itself 0.
  if (id == 0) return false;
  if (id == ids.specialCondition) {
    // A negative source code is stored as 0, which is the state without a special condition.
    ownSpecialCondition = sourceSpecialCondition < 0 ? static_cast<std::int16_t>(0) : sourceSpecialCondition;
  } else if (id == ids.repeat) {
    // Repeat is written as -1 for on and 0 for off, for each of the two tables separately,
    // although the grid shows one combined row.
    own.SetRepeatTransient(0, source.RepeatTransient(0) ? -1 : 0);
    own.SetRepeatTransient(1, source.RepeatTransient(1) ? -1 : 0);
  } else if (id == ids.initiation) {
    own.EditEvents().AbsoluteTime = source.Events().AbsoluteTime;
  } else if (id == ids.firstEvent || id == ids.secondEvent) {
    // All parts of the event move together, since a value means little without its parameter,
    // units and the objects it refers to. The other event is left untouched.
    const std::size_t k = id == ids.firstEvent ? 0 : 1;
    own.EditEvents().EventParameter[k] = source.Events().EventParameter[k];
    own.EditEvents().EventOperator[k] = source.Events().EventOperator[k];
    own.EditEvents().EventValue[k] = source.Events().EventValue[k];
    own.EditEvents().EventValueUnits[k] = source.Events().EventValueUnits[k];
    own.EditEvents().EventFirstLocation[k] = source.Events().EventFirstLocation[k];
    own.EditEvents().EventFirstObject[k] = source.Events().EventFirstObject[k];
    own.EditEvents().EventSecondLocation[k] = source.Events().EventSecondLocation[k];
    own.EditEvents().EventSecondObject[k] = source.Events().EventSecondObject[k];
  } else {
    return false;
  }
  return true;
}

void CopyTable(CJctTransientData& own, const CJctTransientData& source, std::int16_t k) {
  // The old table is cleared first, so a source without a table leaves no old points behind.
  own.ClearAllTransientData(k, false);
  if (const CRawDataSet* from = source.TransientData(k)) own.TransientData(k)->CopyMeFrom(*from);
  // One setting serves both tables: copying either one also takes over the source's choice between
  // percent and absolute values for the other.
  own.EditEvents().PctDependentValues = source.Events().PctDependentValues;
}

void CopyBaseArea(CJctType& own, const CJctType& source) {
  own.SetBaseAreaType(source.BaseAreaType());
  own.SetBaseAreaValue(source.BaseAreaValue());
  own.SetBaseAreaUnits(source.BaseAreaUnits());
}

void FollowCurveDataReference(CJctCommon& owner, const CJctCommon& source) {
  std::string key = owner.RawDataFileName;
  FollowDataReference(key, source.RawDataFileName, owner.Number());
  owner.RawDataFileName = key;
}

// Moves a junction from one shared data set to another and keeps the manager's user list in step.
// The old reference is released while its key is still known, then the new key is stored and
// registered. Equal keys return at once and leave the registration as it is.
void FollowDataReference(std::string& ownKey, const std::string& sourceKey, std::int16_t ownerNumber) {
  if (sourceKey == ownKey) return;
  // A scratch junction (number 0, the Same As copy) only carries the key: the window's OK
  // registers the model junction as the set's user.
  if (ownerNumber == 0) {
    ownKey = sourceKey;
    return;
  }
  CRawDataManager& data = COMPDATA::RawDataManager();
  const std::int16_t scenario = JunctionModel::Host().CurrentNumber();
  if (CommonStrings::IsTextSpecified(ownKey)) data.RemoveRawDataReference(ownKey, ownerNumber, scenario);
  ownKey = sourceKey;
  // A result of zero or less means the set did not take the reference. The key then becomes
  // "None", so the junction does not name a set that does not list it as a user.
  if (CommonStrings::IsTextSpecified(ownKey) && data.AddRawDataReference(ownKey, ownerNumber, scenario, 1) <= 0) {
    ownKey = "None";
  }
}

// Adds one message as three consecutive entries; the second and third begin with dashes as
// continuations, so their order matters.
void AddTableUnitsMessages(CJctCommon& owner, const std::string& sourceUnits, const std::string& expectedUnits,
                           const std::string& modelText, const std::string& tabsText, const std::string& applyText) {
  const std::string n = std::to_string(owner.Number());
  owner.AddStringToErrorArray("Junction J" + n + " - New transient data units (" + sourceUnits +
                              ") do not match original " + modelText + " units (" + expectedUnits + ").");
  owner.AddStringToErrorArray("  -- Set the transient data units for J" + n + " by selecting the correct " +
                              modelText + " units");
  owner.AddStringToErrorArray("  -- on the " + tabsText + ", or by applying changes to the J" + n + " " + applyText +
                              ".");
}

// ---- loss curves and base areas ---------------------------------------------------------------------------

std::string ConstantsText(const std::vector<double>& constants) {
  return constants.empty() ? std::string(kUnspecified) : JoinConstants(constants);
}

// Writes the curve title and, when the fit is known, a second row. Loss type 5 counts as
// interpolated whatever its fit type says, and any other unknown fit leaves the title row alone.
void VariableLossRows(ui::FlexGrid& grid, std::int16_t lossId, std::int16_t constantsId, const LossCurveView& curve) {
  Row(grid, lossId, curve.lossType == 5 ? "Variable Cv Loss Type" : "Variable Loss Type",
      JctWindowNames::GetLossCurveTitle(curve.lossType, curve.pressureType, curve.flowType, curve.pressureUnits,
                                        curve.flowUnits));
  if (curve.lossType == 5 || curve.curveFitType == 2) {
    Row(grid, constantsId, "Values", "X-Y Interpolated");
  } else if (curve.curveFitType == 1 || curve.curveFitType == -2) {
    Row(grid, constantsId, "Constants", ConstantsText(curve.constants));
  }
}

// Adds two lines in every case, the second being blank when the fit type is not 1, -2 or 2, so the
// number of lines does not depend on the curve.
void VariableLossPopUp(std::vector<std::string>& lines, const LossCurveView& curve) {
  lines.push_back(JctWindowNames::GetVariableLossCurveTitle(curve.lossType, curve.pressureType, curve.flowType,
                                                            curve.pressureUnits, curve.flowUnits));
  if (curve.curveFitType == 1 || curve.curveFitType == -2) {
    lines.push_back("Constants= " + ConstantsText(curve.constants));
  } else if (curve.curveFitType == 2) {
    lines.push_back("Loss Data: X-Y Interpolated");
  } else {
    lines.emplace_back();
  }
}

// Returns four cells on every path, in the order of CurveVariableColumns: independent variable,
// its units, dependent variable, its units.
std::vector<std::string> CurveVariableCells(const LossCurveView& curve) {
  const std::string pressure = curve.pressureType != 0 ? "Pressure Loss" : "Head Loss";
  if (curve.lossType == 5) {
    // The Cv units come from the units table; the bound check gives a blank cell if the table does
    // not reach that family.
    const std::string cvUnits = static_cast<std::size_t>(Units::kValveCv) < Units::UnitFamilies.size()
                                    ? Units::UnitFamilies[static_cast<std::size_t>(Units::kValveCv)].BaseUnit
                                    : std::string();
    return {pressure, CommonStrings::TrimBlanks(curve.pressureUnits), "Cv", cvUnits};
  }
  // Loss types without a curve leave all four cells blank.
  if (curve.lossType != 2 && curve.lossType != 3) return {"", "", "", ""};
  std::vector<std::string> cells;
  switch (curve.flowType) {
    case 0: cells = {"Vol. Flow Rate", CommonStrings::TrimBlanks(curve.flowUnits)}; break;
    case 1: cells = {"Mass Flow Rate", CommonStrings::TrimBlanks(curve.flowUnits)}; break;
    case 2: cells = {"Velocity", CommonStrings::TrimBlanks(curve.flowUnits)}; break;
    // Any flow type other than 0, 1 or 2 is treated as a Reynolds number, which has no units.
    default: cells = {"Reynolds No.", "None"}; break;
  }
  if (curve.lossType == 2) {
    cells.insert(cells.end(), {"K", "None"});
  } else {
    cells.insert(cells.end(), {pressure, CommonStrings::TrimBlanks(curve.pressureUnits)});
  }
  return cells;
}

// Gives five cells to match ConstantColumns. Missing constants are filled with "0": a curve with
// two constants shows those two and then three zeros.
std::vector<std::string> ConstantCells(const LossCurveView& curve) {
  if (curve.lossType != 2 && curve.lossType != 3 && curve.lossType != 5) return {"", "", "", "", ""};
  if (curve.curveFitType == 2) return std::vector<std::string>(5, "XY-Data");
  // An unknown fit returns no cells; FillJctTypeMDGrid pads them to five blanks.
  if (curve.curveFitType != 1 && curve.curveFitType != -2) return {};
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < 5; ++i) cells.push_back(i < curve.constants.size() ? Num(curve.constants[i]) : "0");
  return cells;
}

namespace {

// Null means the area does not come from a pipe. Kinds 2 and 3 are then an entered area or
// diameter, and further kinds are unknown to the callers.
const char* BasePipeText(std::int32_t kind) {
  switch (kind) {
    case 0: return "Upstream Pipe Area";
    case 1: return "Downstream Pipe Area";
    case 4: return "Upstream Pipe Area Reduced";
    case 5: return "Downstream Pipe Area Reduced";
    default: return nullptr;
  }
}

}  // namespace

// A pipe kind shows where the area comes from, while kinds 2 and 3 show the entered number. Any
// other kind adds no row, so there is nothing to tick for it.
void BaseAreaRow(ui::FlexGrid& grid, std::int16_t id, std::int32_t kind, double value, const std::string& units) {
  if (const char* pipe = BasePipeText(kind)) {
    Row(grid, id, "Base Area", pipe);
  } else if (kind == 2 || kind == 3) {
    Row(grid, id, kind == 2 ? "Base Area" : "Base Diameter", ValueUnits(value, units));
  }
}

// An entered area or diameter is listed in both forms, but an area taken from a pipe appears only
// in the full text.
void BaseAreaPopUp(std::vector<std::string>& lines, bool full, std::int32_t kind, double value, const std::string& units) {
  if (kind == 2 || kind == 3) {
    lines.push_back(std::string(kind == 2 ? "Base Area= " : "Base Diameter= ") + ValueUnits(value, units));
  } else if (const char* pipe = BasePipeText(kind); pipe != nullptr && full) {
    lines.push_back(std::string("Base Area= ") + pipe);
  }
}

// Two cells on every path; pipe areas leave the units cell blank because no number is shown.
std::vector<std::string> BaseAreaCells(std::int32_t kind, double value, const std::string& units) {
  switch (kind) {
    case 0: return {"Upstream Pipe", ""};
    case 1: return {"Downstream Pipe", ""};
    case 4: return {"Upstream Pipe Reduced", ""};
    case 5: return {"Downstream Pipe Reduced", ""};
    case 2:
    case 3: return {Num(value), CommonStrings::TrimBlanks(units)};
    default: return {"", ""};
  }
}

bool HasPoints(const CRawDataSet* set) { return set != nullptr && set->NumDataPoints() > 0; }

// ---- reading the grid back -------------------------------------------------------------------------------

std::vector<TickedRow> TickedRows(const ui::FlexGrid& grid) {
  std::vector<TickedRow> rows;
  // The loop reads columns 1 and 2, the tick and the action, so a narrower grid yields no rows.
  if (grid.cols() < 3) return rows;
  for (int r = 0; r < grid.rows(); ++r) {
    if (grid.cellChecked(r, 1) != ui::CheckChecked) continue;
    TickedRow t;
    t.row = r;
    const double id = ui::ToDouble(grid.rowData(r));
    // Accepts ids from 1 to 32767, the largest value that fits the 16-bit id, before the cast
    // below. The negated test also rejects a value that is not a number.
    if (!(id >= 1.0 && id <= 32767.0)) continue;
    t.id = static_cast<std::int16_t>(id);
    const std::string action = grid.textMatrix(r, 2);
    // A row without an action text gets code 0, the same as replace.
    t.action = static_cast<std::int16_t>(action.empty() ? 0 : CommonStrings::GetListActionCode(action));
    rows.push_back(t);
  }
  return rows;
}

// ---- pop-up lines -------------------------------------------------------------------------------------------

void TransientPopUp(std::vector<std::string>& lines, const CJctTransientData& transient,
                    std::int16_t transientSpecialCondition, bool full, bool blankUndefined,
                    bool blankUndefinedSecond) {
  const bool anyEvent =
      transient.Events().EventParameter[0] >= 0 || transient.Events().EventParameter[1] >= 0;
  // The short text mentions events only when the transient starts from an event and at least one
  // event has a parameter; the full text goes in regardless.
  if (full || (transient.Events().AbsoluteTime >= 1 && anyEvent)) {
    auto eventLine = [&](std::size_t k, const std::string& which) {
      const std::int16_t parameter = transient.Events().EventParameter[k];
      if (parameter >= 0) {
        lines.push_back(which + " Event Defined " +
                        CommonStrings::Parenthesize(JctWindowNames::GetTransientParameterName(parameter), false));
      } else if (full) {
        lines.push_back(which + " Event Undefined");
      } else if (blankUndefined && (k == 0 || blankUndefinedSecond)) {
        lines.push_back(std::string());
      }
    };
    eventLine(0, "First");
    // Initiation code 1 is a single event, so the short text then stops after the first one.
    if (full || transient.Events().AbsoluteTime > 1) eventLine(1, "Second");
  }
  const bool first = TableVaries(transient, 0);
  const bool second = TableVaries(transient, 1);
  // The short text ends here when neither table varies, which also leaves out the special
  // condition line below.
  if (!full && !first && !second) return;
  lines.push_back("Transient Initiation: " + InitiationName(transient.Events().AbsoluteTime));
  // A table that varies is shown by its bare name; " = None" is added only when it does not.
  lines.push_back(std::string("First Transient Data") + (first ? "" : " = None"));
  if (full || transient.Events().AbsoluteTime > 1)
    lines.push_back(std::string("Second Transient Data") + (second ? "" : " = None"));
  if (full) {
    lines.push_back(std::string("Repeat Transient= ") +
                    (transient.RepeatTransient(0) || transient.RepeatTransient(1) ? "Yes" : "No"));
  }
  if (transientSpecialCondition == 1) {
    lines.push_back("Ignore Transient Data");
  } else if (transientSpecialCondition == 0 && full) {
    lines.push_back("No Transient Special Condition");
  }
}

void ClosedConditionPopUp(std::vector<std::string>& lines, std::int16_t specialCondition, bool full) {
  if (specialCondition == 1) {
    lines.push_back("Special Condition: Closed");
  } else if (specialCondition == 0 && full) {
    lines.push_back("Special Condition: None");
  }
}

// A null constraint list drops the count line and leaves the level alone.
void OptimizationPopUp(std::vector<std::string>& lines, std::int32_t level, const JctConstraintList* constraints) {
  lines.push_back("Optimization Level= " + OptimizationLevelName(level));
  if (constraints != nullptr) lines.push_back("# Constraints= " + constraints->CountText());
}

// ---- listing cells ----------------------------------------------------------------------------------------------

std::vector<std::string> ValueUnitsCells(double value, const std::string& units) {
  // Without units the number counts as unset, so both cells are blank, not just the units.
  if (!CommonStrings::IsTextSpecified(units)) return {std::string(), std::string()};
  return {Num(value), CommonStrings::TrimBlanks(units)};
}

// Returns exactly one cell per requested column, so junctions with fewer pipes line up with wider
// ones. For a junction with two pipes and four columns, the last two cells are empty.
// PerPipeColumns makes the matching headers.
std::vector<std::string> PerPipeCells(const CJctCommon& parent, std::int16_t columns,
                                      const std::function<std::string(std::int16_t)>& valueOf) {
  std::vector<std::string> cells;
  for (std::int16_t i = 1; i <= columns; ++i) {
    if (i > parent.NumberOfPipes()) {
      cells.emplace_back();
      continue;
    }
    const int number = parent.PipeNumber(i);
    // A pipe number may carry a minus sign, which is dropped for display: -12 is shown as (P12).
    cells.push_back("(P" + std::to_string(number < 0 ? -number : number) + ") " + valueOf(i));
  }
  return cells;
}

// Reads a row in which each cell is preceded by a tab, the form FillJctTypeMDGrid appends. A tab,
// A, two tabs and B give the cells A, blank and B. Text that does not begin with a tab gives no
// cells.
std::vector<std::string> SplitTabbedCells(const std::string& row) {
  std::vector<std::string> cells;
  if (row.empty() || row[0] != '\t') return cells;
  std::size_t start = 1;
  while (true) {
    const std::size_t tab = row.find('\t', start);
    cells.push_back(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

std::string CostDatabaseCell(const CJctCommon& jct) {
  // The check for all databases comes first, so a junction using every one shows this short
  // wording and not the list of names.
  if (jct.IsAllCostDBsSelected(0)) return "All Connected";
  if (jct.NumCostDBsUsed() == 0) return "None";
  std::string text;
  for (std::int16_t i = 1; i <= jct.NumCostDBsUsed(); ++i) {
    if (i > 1) text += ", ";
    text += jct.CostDBDesc(i);
  }
  return text;
}

std::string ConstraintNamesText(const JctConstraintList& constraints) {
  if (constraints.NumConstraints() == 0) return "None";
  std::string text;
  for (std::int16_t i = 1; i <= constraints.NumConstraints(); ++i) {
    if (i > 1) text += ", ";
    text += constraints.ConstraintName(i);
  }
  return text;
}

// Serves the listing of types that expose constraints through CJctType, with the same wording as
// the overload for a bare list.
std::string ConstraintNamesText(const CJctType& type) {
  if (type.NumConstraints() == 0) return "None";
  std::string text;
  for (std::int16_t i = 1; i <= type.NumConstraints(); ++i) {
    if (i > 1) text += ", ";
    text += type.ConstraintName(i);
  }
  return text;
}

// Must stay in step with JctConstraintList::CountText, which gives the same text for a bare list:
// "3", or "1 (name)" for one.
std::string ConstraintCountText(const CJctType& type) {
  std::string text = std::to_string(type.NumConstraints());
  if (type.NumConstraints() == 1) text += " (" + type.ConstraintName(1) + ")";
  return text;
}

// The kinds 0 to 7 follow the order used by TransientKind and TransientColumns; all three have to
// change together when one is added.
std::string TransientCell(const CJctTransientData& transient, std::int16_t transientSpecialCondition, int kind) {
  switch (kind) {
    case 0: return TableVaries(transient, 0) ? "Yes" : "No";
    case 1: return TableVaries(transient, 1) ? "Yes" : "No";
    case 2:
      // The answer is inverted because the column asks whether the data is absolute: a nonzero
      // percent setting gives No.
      return transient.Events().PctDependentValues != 0 ? "No" : "Yes";
    case 3:
      if (transientSpecialCondition == 0) return "None";
      if (transientSpecialCondition == 1) return "Ignore Transient";
      return std::string();
    // Reads the repeat setting of the first table only, unlike the grid row and the pop-up, which
    // say Yes for either table.
    case 4: return transient.RepeatTransient(0) ? "Yes" : "No";
    case 5:
      return transient.Events().AbsoluteTime != 0 ? "Event" : "Start Time";
    case 6:
      return transient.Events().EventParameter[0] >= 0 ? "Exists" : "Does Not Exist";
    case 7:
      return transient.Events().EventParameter[1] >= 0 ? "Exists" : "Does Not Exist";
    default: return std::string();
  }
}

// Maps a type's own parameter code to a kind by its distance from the first transient code. With
// first 112, code 115 gives 3, while 120 gives 8 and so -1, as does any code below 112.
int TransientKind(std::int16_t param, std::int16_t first) {
  const int kind = param - first;
  return kind >= 0 && kind <= 7 ? kind : -1;
}

std::vector<CJctType::MDColumn> TransientColumns(int kind, const std::string& dataWord) {
  const int right = ui::AlignRightBottom;
  switch (kind) {
    case 0: return {{"First Transient", dataWord, right}};
    case 1: return {{"Second Transient", dataWord, right}};
    case 2: return {{"Absolute", "Transient Data", right}};
    case 3: return {{"Transient", "Special Condition", right}};
    case 4: return {{"Repeat", "Transient", right}};
    case 5: return {{"Transient", "Start", right}};
    case 6: return {{"First", "Event", right}};
    case 7: return {{"Second", "Event", right}};
    default: return {};
  }
}

std::vector<CJctType::MDColumn> CurveVariableColumns() {
  const int right = ui::AlignRightBottom;
  return {{"Independent", "Variable", right}, {"Ind. Variable", "Units", right}, {"Dependent", "Variable", right},
          {"Dep. Variable", "Units", right}};
}

// Five headers, one for each cell of ConstantCells; the title becomes the upper line of each.
std::vector<CJctType::MDColumn> ConstantColumns(const std::string& title) {
  std::vector<CJctType::MDColumn> columns;
  for (const char* letter : {"a", "b", "c", "d", "e"}) {
    columns.push_back({title, std::string("Constant ") + letter, ui::AlignRightBottom});
  }
  return columns;
}

// A units title adds one more column after the pipes. PerPipeCells does not fill it, so the caller
// has to append that cell itself.
std::vector<CJctType::MDColumn> PerPipeColumns(int connections, const std::string& caption, int alignment,
                                               const std::string& unitsTitle) {
  std::vector<CJctType::MDColumn> columns;
  for (int i = 1; i <= connections; ++i) columns.push_back({"(Pipe #" + std::to_string(i) + ")", caption, alignment});
  if (!unitsTitle.empty()) columns.push_back({unitsTitle, "Units", ui::AlignLeftBottom});
  return columns;
}

}  // namespace JctGridRows

// ---- the listing members of every type: one cell per header column ------------------------------------------

void CJctType::LoadJctTypeMDHeader(ui::FlexGrid& grid, int& gridCol, std::int16_t param) const {
  for (const MDColumn& column : JctTypeMDColumns(param)) {
    // Advanced before use: the caller passes the last column already filled and gets back the last
    // one written here. Starting from 2, two headers land in columns 3 and 4.
    ++gridCol;
    // Columns are counted from 0, so writing column 4 needs a grid of at least 5.
    if (gridCol >= grid.cols()) grid.setCols(gridCol + 1);
    // A header without a second line is written without a line break, so no empty line appears
    // under it.
    grid.setTextMatrix(0, gridCol, column.line2.empty() ? column.line1 : column.line1 + "\n" + column.line2);
    grid.setColAlignment(gridCol, column.alignment);
    grid.setCell(ui::CellProp::Alignment, 0, gridCol, ui::AlignCenterTop);
  }
}

void CJctType::FillJctTypeMDGrid(const CJctCommon& parent, std::int16_t param, std::string& clip) const {
  const std::size_t columns = JctTypeMDColumns(param).size();
  // A parameter the type does not list adds nothing to the text, not even a tab, just as its
  // header adds no column.
  if (columns == 0) return;
  std::vector<std::string> cells = JctTypeMDCells(parent, param);
  // Cuts or pads the cells to the number of headers. Without it a type returning too few cells
  // would shift the later parameters of that row to the left.
  cells.resize(columns);
  for (const std::string& cell : cells) clip += "\t" + cell;
}
