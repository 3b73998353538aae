#pragma once
// The pieces that the junction types share when they show their input: rows of the global
// junction edit grid (sections, data rows, the constraint-list row, the time-table and event
// rows), the reading of ticked rows back, the pop-up lines of time tables and events and the
// texts of values with their units.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/junctions/CJctType.h"

class CJctCommon;
class CRawDataSet;
class CJctTransientData;
class CJctType;
class JctConstraintList;
namespace ui {
class FlexGrid;
}

namespace JctGridRows {

inline constexpr const char* kUnspecified = "Unspecified";

// ---- value texts ----------------------------------------------------------------------------------
// The standard text of a number (regional decimal character).
std::string Num(double value);
// A number with at most three decimals ("##0.###"), regional decimal character.
std::string ThreeDecimalText(double value);
// The value, one blank and the trimmed units.
std::string ValueUnits(double value, const std::string& units);
// ValueUnits when the units are specified, else "Unspecified".
std::string ValueUnitsOrUnspecified(double value, const std::string& units);
// Curve constants joined by "," (by ":" when the regional decimal character is ",").
std::string JoinConstants(const std::vector<double>& constants);
// "None", "Cost Report Only" (2), "Cost in Objective" (3), "Optimized" (5).
std::string OptimizationLevelName(std::int32_t level);
// 0 "Start Time", 1 "Single Event", 2 "Cyclic Dual Events", 3 "Sequential Dual Events"; "" else.
std::string InitiationName(std::int32_t absoluteTime);
// Whether the model computes heat transfer (an energy balance).
bool HeatTransferModel();
// Whether the values of time table k (0, 1) vary.
bool TableVaries(const CJctTransientData& transient, std::int16_t k);

// ---- grid rows ------------------------------------------------------------------------------------------
void Section(ui::FlexGrid& grid, const std::string& title);
void Row(ui::FlexGrid& grid, std::int16_t id, const std::string& label, const std::string& value,
         std::int16_t dataKind = 0, const std::string& actionText = std::string());
// "# Constraints" with the count (and the name when there is one), data kind 3 and the list
// action "Replace With".
void ConstraintsRow(ui::FlexGrid& grid, std::int16_t id, const JctConstraintList& constraints);
// The section "Optimization" with the rows "Optimization Level" and "# Constraints" (data kind 3,
// "Replace With") of a type that keeps its own list of names.
void OptimizationRows(ui::FlexGrid& grid, std::int16_t levelId, std::int16_t constraintsId, const CJctType& type);
// The first row whose label (column 3) reads label, -1 when none.
int FindLabelRow(const ui::FlexGrid& grid, const std::string& label);
// The common rows of a junction with one elevation: "Inlet Elevation" becomes "Elevation" and
// the "Outlet Elevation" row goes.
void SingleElevationRows(ui::FlexGrid& grid);
// The source's connection whose per-pipe values connection i takes: its own when the source
// junction has ownCount pipes, else its first.
std::int16_t SourcePipeSlot(const CJctCommon& source, std::int16_t ownCount, std::int16_t i);

// The item ids of the time-table and event rows of a type.
struct TransientIds {
  std::int16_t firstEvent = 0;
  std::int16_t secondEvent = 0;
  std::int16_t initiation = 0;
  std::int16_t firstTable = 0;
  std::int16_t secondTable = 0;
  std::int16_t repeat = 0;
  std::int16_t specialCondition = 0;
};
// The rows "First Event", "Second Event", "Transient Initiation", "First Transient Data",
// "Second Transient Data", "Repeat Transient" and "Transient Special Condition".
void TransientRows(ui::FlexGrid& grid, const CJctTransientData& transient, std::int16_t transientSpecialCondition,
                   const TransientIds& ids);
// Copies a ticked event, initiation, repeat or transient special condition row; false for any
// other id (the tables are the type's own, their units being checked by the type).
bool CopyTransientRow(std::int16_t id, const TransientIds& ids, CJctTransientData& own,
                      std::int16_t& ownSpecialCondition, const CJctTransientData& source,
                      std::int16_t sourceSpecialCondition);
// Empties own table k in place and copies the source's table and percent flag into it.
void CopyTable(CJctTransientData& own, const CJctTransientData& source, std::int16_t k);
// The owner's curve data reference follows the source junction's: the old one is dropped, the
// source's registered for the owner (its key "None" when the register refuses it).
void FollowCurveDataReference(CJctCommon& owner, const CJctCommon& source);
// The same for any curve data key of junction ownerNumber.
void FollowDataReference(std::string& ownKey, const std::string& sourceKey, std::int16_t ownerNumber);
// The three messages of a table whose units do not fit, added to the owner's error list.
void AddTableUnitsMessages(CJctCommon& owner, const std::string& sourceUnits, const std::string& expectedUnits,
                           const std::string& modelText, const std::string& tabsText, const std::string& applyText);

// ---- loss curves and base areas of the loss-model types -----------------------------------------------
// What the rows, lines and cells of a loss curve show.
struct LossCurveView {
  std::int16_t lossType = 0;
  std::int16_t pressureType = 0;
  std::int16_t flowType = 0;
  std::string pressureUnits;
  std::string flowUnits;
  std::int16_t curveFitType = 1;
  std::vector<double> constants;
};
// The constants joined, or "Unspecified" when there are none.
std::string ConstantsText(const std::vector<double>& constants);
// The variable-loss row (lossId) with its "Constants" or "Values" row (constantsId); loss type 5
// is a variable Cv, always by values.
void VariableLossRows(ui::FlexGrid& grid, std::int16_t lossId, std::int16_t constantsId, const LossCurveView& curve);
// The variable-loss title line and its constants line.
void VariableLossPopUp(std::vector<std::string>& lines, const LossCurveView& curve);
// Listing cells of the curve variables (four) and of the constants a to e (five).
std::vector<std::string> CurveVariableCells(const LossCurveView& curve);
std::vector<std::string> ConstantCells(const LossCurveView& curve);
// Base area by kind: 0, 1, 4, 5 the pipes, 2 an area, 3 a diameter.
void BaseAreaRow(ui::FlexGrid& grid, std::int16_t id, std::int32_t kind, double value, const std::string& units);
void BaseAreaPopUp(std::vector<std::string>& lines, bool full, std::int32_t kind, double value, const std::string& units);
std::vector<std::string> BaseAreaCells(std::int32_t kind, double value, const std::string& units);
// "Losses Change with Diameter" belongs to a loss-multiplier table with points.
bool HasPoints(const CRawDataSet* set);

// ---- reading the grid back ----------------------------------------------------------------------------
struct TickedRow {
  int row = 0;
  std::int16_t id = 0;
  std::int16_t action = 0;  // list action code of the row's action cell (0 "Replace With" when empty)
};
// The data rows whose tick box is ticked, in grid order.
std::vector<TickedRow> TickedRows(const ui::FlexGrid& grid);

// ---- pop-up lines ------------------------------------------------------------------------------------------
// The event lines and the time-table lines of the pop-up (full: the full listing). The short
// listing shows an undefined event as an empty line, or leaves it out when blankUndefined is false
// (for the second event alone when blankUndefinedSecond is false).
void TransientPopUp(std::vector<std::string>& lines, const CJctTransientData& transient,
                    std::int16_t transientSpecialCondition, bool full, bool blankUndefined = true,
                    bool blankUndefinedSecond = true);
// "Special Condition: Closed" for a closed junction (special condition 1), "Special Condition:
// None" in the full listing of one without (0).
void ClosedConditionPopUp(std::vector<std::string>& lines, std::int16_t specialCondition, bool full);
// "Optimization Level= ..." and "# Constraints= ..." lines.
void OptimizationPopUp(std::vector<std::string>& lines, std::int32_t level, const JctConstraintList* constraints);

// ---- listing cells ---------------------------------------------------------------------------------------------
// Value and units cells: two empty cells when the units are not specified.
std::vector<std::string> ValueUnitsCells(double value, const std::string& units);
// Per-pipe listing cells of columns connections: "(P" + pipe number without sign + ") " and the
// connection's value text for each connected pipe, empty cells for the rest.
std::vector<std::string> PerPipeCells(const CJctCommon& parent, std::int16_t columns,
                                      const std::function<std::string(std::int16_t)>& valueOf);
// The cells of a row text in which every cell follows a tab.
std::vector<std::string> SplitTabbedCells(const std::string& row);
// The junction's cost databases for the listing's cost-database column: "All Connected",
// "None" or the descriptions joined by ", ".
std::string CostDatabaseCell(const CJctCommon& jct);
// The constraint names joined by ", ", or "None".
std::string ConstraintNamesText(const JctConstraintList& constraints);
// The same for a type object that keeps its own list of names.
std::string ConstraintNamesText(const CJctType& type);
// The count of a type's constraint names, with the name in parentheses when there is one.
std::string ConstraintCountText(const CJctType& type);
// The cell of a time-table or event parameter (kinds: 0 first table, 1 second table, 2 absolute
// values, 3 special condition, 4 repeat, 5 start, 6 first event, 7 second event).
std::string TransientCell(const CJctTransientData& transient, std::int16_t transientSpecialCondition, int kind);

// ---- listing columns that many types share ---------------------------------------------------------------
// A type lists its eight time-table and event parameters under consecutive numbers from first
// on, in TransientCell's order: the kind of param, -1 when it is none of them.
int TransientKind(std::int16_t param, std::int16_t first);
// The column of a time-table or event kind; the two tables show dataWord ("Data Exists" or
// "Data") under their title.
std::vector<CJctType::MDColumn> TransientColumns(int kind, const std::string& dataWord);
// The four columns of a curve's variables and their units, and the five of its constants a to e
// under title.
std::vector<CJctType::MDColumn> CurveVariableColumns();
std::vector<CJctType::MDColumn> ConstantColumns(const std::string& title);
// One column per connection, "(Pipe #i)" over caption, then a units column titled unitsTitle
// over "Units" when unitsTitle is not empty.
std::vector<CJctType::MDColumn> PerPipeColumns(int connections, const std::string& caption, int alignment,
                                               const std::string& unitsTitle);

// ---- the loss-curve fields that the loss-model types name alike -----------------------------------------
// What a type's rows, lines and cells show of its loss curve.
template <class T>
LossCurveView CurveViewOf(const T& type) {
  LossCurveView view;
  view.lossType = type.LossType();
  view.pressureType = type.PressureType;
  view.flowType = type.FlowType;
  view.pressureUnits = type.PressureUnits;
  view.flowUnits = type.FlowUnits;
  view.curveFitType = type.CurveFitType;
  for (std::int16_t i = 0; i < type.NumCurveFitConsts && i < 5; ++i) view.constants.push_back(type.CurveFitConstant(i));
  return view;
}
// Copies the source's loss curve (all but the loss kind, which each type sets its own way) with
// its loss value, and lets the owner follow the source's curve data reference.
template <class T>
void CopyLossCurve(T& own, const T& source, CJctCommon& owner, const CJctCommon& sourceJct) {
  own.PressureType = source.PressureType;
  own.FlowType = source.FlowType;
  own.PressureUnits = source.PressureUnits;
  own.FlowUnits = source.FlowUnits;
  own.MaxGraphX = source.MaxGraphX;
  own.CurveFitType = source.CurveFitType;
  own.NumCurveFitConsts = source.NumCurveFitConsts;
  for (std::int16_t i = 0; i < own.NumCurveFitConsts && i < 5; ++i) own.SetCurveFitConstant(i, source.CurveFitConstant(i));
  own.SetLossValueUser(source.LossValueUser());
  FollowCurveDataReference(owner, sourceJct);
}
// Base area kind, value and units.
void CopyBaseArea(CJctType& own, const CJctType& source);

// ---- per-pipe values of the boundary and branching types ----------------------------------------------
// Each connection takes the loss factors (K In and K Out) of the source's connection that
// SourcePipeSlot names.
template <class T>
void CopyPipeLossFactors(T& own, const T& source, const CJctCommon& sourceJct) {
  for (std::int16_t i = 1; i <= own.NumJctTypePipes; ++i) {
    const std::int16_t from = SourcePipeSlot(sourceJct, own.NumJctTypePipes, i);
    own.SetK_In(i, source.K_In(from));
    own.SetK_Out(i, source.K_Out(from));
  }
}
// The same for the connection elevation deltas, which then take the source's units.
template <class T>
void CopyElevationDeltas(T& own, const T& source, const CJctCommon& sourceJct) {
  for (std::int16_t i = 1; i <= own.NumJctTypePipes; ++i) {
    own.SetElevationDelta(i, source.ElevationDelta(SourcePipeSlot(sourceJct, own.NumJctTypePipes, i)));
  }
  own.SetElevationDeltaUnits(source.ElevationDeltaUnits());
}

}  // namespace JctGridRows
