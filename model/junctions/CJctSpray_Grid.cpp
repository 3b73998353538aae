// CJctSpray: the spray discharge's rows of the global junction edit grid with their copy, its
// pop-up lines and its listing columns.
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// The entries named firstTable and secondTable are compared by field in CopyJctTypeDataFromGrid,
// while its switch uses the plain numbers 118 and 119. Renumbering here therefore means changing
// those case labels as well.
constexpr JctGridRows::TransientIds kSprayTransientIds{124, 125, 123, 118, 119, 122, 121};

}  // namespace

// Gathers the loss settings into one value, so the grid, the pop-up and the listing pass the same
// data to the shared curve helpers.
JctGridRows::LossCurveView CJctSpray::CurveView() const {
  JctGridRows::LossCurveView view;
  view.lossType = LossType;
  view.pressureType = PressureType;
  view.flowType = FlowType;
  view.pressureUnits = PressureUnits;
  view.flowUnits = FlowUnits;
  view.curveFitType = CurveFitType;
  // Both limits are needed: the stored count says how many constants are in use, and
  // kMaxCurveFitConsts stops a larger count from reading past the last slot. A count of 0 or less
  // gives an empty list.
  for (std::int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i) view.constants.push_back(CurveFitConstant(i));
  return view;
}

// The number given with a row is its contract with CopyJctTypeDataFromGrid, whose switch uses it
// to choose the fields to copy. Rows that share a number are copied alike: ticking either the area
// row or the hole row (both 109) brings the area, its units, the hole count and the spray type.
bool CJctSpray::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::SingleElevationRows(grid);
  JctGridRows::Section(grid, "Loss Model");
  // The units are part of the text because K depends on them: flow units "gpm" and pressure units
  // "psi" end the line with "(gpm per square root psi)".
  const std::string sprinklerK = "K Sprinkler = " + JctGridRows::Num(LossValue) + " (" + FlowUnits + " per square root " +
                                 PressureUnits + ")";
  if (LossType == 0) {
    Row(grid, 103, "Constant Loss Type", "Cd = " + JctGridRows::Num(LossValue));
  } else if (LossType == 1) {
    Row(grid, 111, "Constant Loss Type", sprinklerK);
  } else if (LossType == 3) {
    // The helper gets two ids, 103 and 106. The copy switch handles both in the same case, so
    // whichever is ticked, the complete loss model is copied.
    JctGridRows::VariableLossRows(grid, 103, 106, CurveView());
  }
  Row(grid, 107, "Exit Pressure/HGL", JctGridRows::ValueUnitsOrUnspecified(ExitPressure, ExitPressureUnits));
  // A temperature that was entered is shown whatever the model; a missing one is reported as
  // unspecified just for a heat transfer model and otherwise gets no row.
  if (CommonStrings::IsTextSpecified(ExitTemperatureUnits)) {
    Row(grid, 108, "Exit Temperature", JctGridRows::ValueUnits(ExitTemperature, ExitTemperatureUnits));
  } else if (JctGridRows::HeatTransferModel()) {
    Row(grid, 108, "Exit Temperature", JctGridRows::kUnspecified);
  }
  // The units text, not the number, tells whether an area was entered, so an area of 0 with units
  // still counts as given.
  const bool areaGiven = CommonStrings::IsTextSpecified(FlowAreaUnits);
  // This test must come before the plain SprayType 1 branch, which would otherwise catch it. Both
  // branches show SpargerHoles, but here the row has id 111, so the sprinkler count is copied
  // together with the loss model.
  if (SprayType == 1 && LossType == 1) {
    Row(grid, 111, "Number of Sprinklers", std::to_string(SpargerHoles));
  } else if (SprayType == 1) {
    if (areaGiven) {
      Row(grid, 109, "Flow Area Per Hole", JctGridRows::ValueUnits(FlowArea, FlowAreaUnits));
    } else {
      Row(grid, 109, "Flow Area", JctGridRows::kUnspecified);
    }
    Row(grid, 109, "Number of Sparger Holes", std::to_string(SpargerHoles));
  } else if (SprayType == 0) {
    if (areaGiven) {
      Row(grid, 109, "Flow Area", JctGridRows::ValueUnits(FlowArea, FlowAreaUnits));
    } else if (LossType != 3) {
      // With loss type 3 a missing area gets no row, while an area that was entered is still shown
      // by the branch above.
      Row(grid, 109, "Flow Area", JctGridRows::kUnspecified);
    }
  }
  JctGridRows::Section(grid, "Pipe Losses");
  Row(grid, 110, "K Factor Data", "Apply New K Factor Data");
  Row(grid, 114, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas");
  JctGridRows::Section(grid, "Transient Data");
  JctGridRows::TransientRows(grid, *this, TransientSpecialCondition, kSprayTransientIds);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  // The condition is read from the parent junction, and the copy switch of this class has no case
  // for 101. Values other than 0 and 1 add no row.
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 1) {
    Row(grid, 101, "Special Condition", parent.SpecialCondition() == 1 ? "Closed" : "None");
  }
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 115, "Optimization Level", JctGridRows::OptimizationLevelName(OptimizeFlag()));
  JctGridRows::ConstraintsRow(grid, 116, constraints_);
  return false;
}

// Copies the ticked rows from the source spray into this one and returns true if a transient table
// was refused. A refusal does not stop the loop, so the other ticked rows are still copied. A
// source without a spray, or this same object, changes nothing.
bool CJctSpray::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctSpray* s = source.TypedSlot<CJctSpray>(16);
  if (s == nullptr || s == this) return false;
  bool refused = false;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // The two tables are kept away from the shared helper so that they reach the switch, where the
    // first one has its units checked. A row the helper does not recognise falls through to the
    // switch too.
    if (row.id != kSprayTransientIds.firstTable && row.id != kSprayTransientIds.secondTable &&
        JctGridRows::CopyTransientRow(row.id, kSprayTransientIds, *this, TransientSpecialCondition, *s,
                                      s->TransientSpecialCondition)) {
      continue;
    }
    switch (row.id) {
      case 103:
      case 106:
      // The loss model is copied as a whole, since a value without its type and units would be
      // read wrongly. SprayType goes along because it decides, together with LossType, whether the
      // holes count as sprinklers.
      case 111: {
        SprayType = s->SprayType;
        // This must be worked out before LossType is overwritten. Going from type 0 to 3, the
        // first ticked loss row finds a change and resets the area units; a second one finds 3
        // against 3 and leaves them alone, so area data copied in between survives.
        const bool changed = LossType != s->LossType;
        LossType = s->LossType;
        LossValue = s->LossValue;
        PressureType = s->PressureType;
        FlowType = s->FlowType;
        PressureUnits = s->PressureUnits;
        FlowUnits = s->FlowUnits;
        MaxGraphX = s->MaxGraphX;
        if (changed) FlowAreaUnits = "None";
        // Row 111 also stands for the sprinkler count. For 103 and 106 the hole count belongs to
        // row 109 and stays as it is.
        if (row.id == 111) SpargerHoles = s->SpargerHoles;
        CurveFitType = s->CurveFitType;
        NumCurveFitConsts = s->NumCurveFitConsts;
        // Constants beyond the new count keep their old values in this object; NumCurveFitConsts
        // keeps CurveView from reading them.
        for (std::int16_t i = 0; i < NumCurveFitConsts && i < kMaxCurveFitConsts; ++i) {
          SetCurveFitConstant(i, s->CurveFitConstant(i));
        }
        JctGridRows::FollowCurveDataReference(owner, source);
        break;
      }
      case 107:
        ExitPressureType = s->ExitPressureType;
        ExitPressure = s->ExitPressure;
        ExitPressureUnits = s->ExitPressureUnits;
        break;
      case 108:
        ExitTemperature = s->ExitTemperature;
        ExitTemperatureUnits = s->ExitTemperatureUnits;
        break;
      case 109:
        SprayType = s->SprayType;
        FlowArea = s->FlowArea;
        FlowAreaUnits = s->FlowAreaUnits;
        SpargerHoles = s->SpargerHoles;
        break;
      case 110: JctGridRows::CopyPipeLossFactors(*this, *s, source); break;
      case 114: JctGridRows::CopyElevationDeltas(*this, *s, source); break;
      case 115: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      // The constraints are merged according to the action chosen for the row, unlike the plain
      // assignments of the other cases.
      case 116: constraints_.MergeFrom(s->constraints_, row.action); break;
      case 118: {
        // The table is accepted if its units equal this junction's area units, or if it is in
        // percent, which fits whatever area unit is used. The comparison is on text without
        // conversion, so a table in "inches2" is refused for an area in "feet2". It uses the units
        // as they stand now, so a 109 row handled earlier in the loop has already brought in the
        // source's units.
        const CRawDataSet* table = static_cast<const CJctTransientData&>(*s).TransientData(0);
        const std::string units = table != nullptr ? table->YUnits(1) : std::string("None");
        if (units == FlowAreaUnits || units == "Percent") {
          JctGridRows::CopyTable(*this, *s, 0);
        } else {
          JctGridRows::AddTableUnitsMessages(owner, units, FlowAreaUnits, "Flow Area", "Loss Model tab", "Flow Area");
          refused = true;
        }
        break;
      }
      case 119: JctGridRows::CopyTable(*this, *s, 1); break;
      default: break;
    }
  }
  return refused;
}

// Type flag 2 asks for the full text, which also names data that is unspecified; other flags leave
// most of those lines out. The method is not const because it stores the final line count in the
// object.
std::vector<std::string> CJctSpray::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  if (parent.SpecialCondition() == 1) {
    lines.push_back("Special Condition: Closed");
  } else if (parent.SpecialCondition() == 0 && full) {
    lines.push_back("Special Condition: None");
  }
  if (LossType == 0) {
    lines.push_back("Cd= " + JctGridRows::Num(LossValue));
  } else if (LossType == 1) {
    lines.push_back("K Sprinkler= " + JctGridRows::Num(LossValue) + " (" + FlowUnits + " per square root " +
                    PressureUnits + ")");
  } else if (LossType == 3) {
    JctGridRows::VariableLossPopUp(lines, CurveView());
  }
  if (CommonStrings::IsTextSpecified(ExitPressureUnits)) {
    lines.push_back("Exit Pressure/HGL= " + JctGridRows::ValueUnits(ExitPressure, ExitPressureUnits));
  } else if (full) {
    lines.push_back("Exit Pressure/HGL== Unspecified");
  }
  if (CommonStrings::IsTextSpecified(ExitTemperatureUnits)) {
    lines.push_back("Exit Temperature= " + JctGridRows::ValueUnits(ExitTemperature, ExitTemperatureUnits));
  } else if (full && JctGridRows::HeatTransferModel()) {
    lines.push_back("Exit Temperature= Unspecified");
  }
  const bool areaGiven = CommonStrings::IsTextSpecified(FlowAreaUnits);
  if (SprayType == 1 && LossType == 1) {
    lines.push_back("Number of Sprinklers= " + std::to_string(SpargerHoles));
  } else if (SprayType == 1) {
    if (areaGiven) {
      lines.push_back("Flow Area Per Hole= " + JctGridRows::ValueUnits(FlowArea, FlowAreaUnits));
    } else if (full) {
      lines.push_back("Flow Area= Unspecified");
    }
    lines.push_back("Number of Sparger Holes= " + std::to_string(SpargerHoles));
  } else if (SprayType == 0) {
    if (areaGiven) {
      lines.push_back("Flow Area= " + JctGridRows::ValueUnits(FlowArea, FlowAreaUnits));
    } else if (full) {
      lines.push_back("Flow Area= Unspecified");
    }
  }
  if (full) {
    lines.push_back("K Factor Data");
    lines.push_back("Pipe Elevation Deltas");
  }
  JctGridRows::TransientPopUp(lines, *this, TransientSpecialCondition, full);
  JctGridRows::OptimizationPopUp(lines, OptimizeFlag(), &constraints_);
  // More than 20 lines are cut to 20 by keeping the first 18 and the last 2. With 25 lines,
  // indexes 18 to 22 go and the two lines added last survive. The count below must be taken after
  // this step.
  if (lines.size() > 20) lines.erase(lines.begin() + 18, lines.end() - 2);
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// The columns returned for a parameter must agree in number and order with the cells that
// JctTypeMDCells returns for it. An unknown parameter gives no columns and no cells.
std::vector<CJctType::MDColumn> CJctSpray::JctTypeMDColumns(std::int16_t param) const {
  // Transient parameters are recognised first, by their place relative to 118; a negative kind
  // means the parameter belongs to the switch.
  if (const int kind = JctGridRows::TransientKind(param, 118); kind >= 0) {
    return JctGridRows::TransientColumns(kind, "Data");
  }
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  // These ids are not the grid's row ids throughout: the K factors are 113 here but row 110 in the
  // grid, and the hole count has its own id 112.
  switch (param) {
    case 102: return {{"Spray", "Type", left}};
    case 103: return {{"Loss", "Model", left}};
    case 104: return {{"Loss", "Value", right}};
    case 105: return JctGridRows::CurveVariableColumns();
    case 106: return JctGridRows::ConstantColumns("Loss");
    case 107: return {{"Exit Pressure", "", right}, {"Exit Pressure", "Units", left}};
    case 108: return {{"Exit Temperature", "", right}, {"Exit Temperature", "Units", left}};
    case 109: return {{"Flow Area", "", right}, {"Flow Area", "Units", left}};
    case 112: return {{"Number", "of Holes", right}};
    case 113: return JctGridRows::PerPipeColumns(kMaxPipes, "K In, K Out", left, "");
    case 114: return JctGridRows::PerPipeColumns(kMaxPipes, "Elev. Delta", left, "Elev. Delta");
    case 115: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 116: return {{"Constraints", "", left}};
    case 117: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

std::vector<std::string> CJctSpray::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  if (const int kind = JctGridRows::TransientKind(param, 118); kind >= 0) {
    return {JctGridRows::TransientCell(*this, TransientSpecialCondition, kind)};
  }
  using JctGridRows::Num;
  switch (param) {
    case 102: return {SprayType != 0 ? "Sparger" : "Nozzle"};
    case 103:
      switch (LossType) {
        // A Cd of 0 or less counts as not entered and leaves the cell blank. The value cell of
        // parameter 104 applies the same test, so 0.6 fills both cells and 0 leaves both empty. A
        // K of 0 is still printed.
        case 0: return {LossValue > 0.0f ? "Cd Constant" : ""};
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        default: return {};
      }
    case 104:
      if (LossType == 2 || LossType == 3) return {"Variable"};
      if (LossType == 1 || (LossType == 0 && LossValue > 0.0f)) return {Num(LossValue)};
      return {""};
    case 105: return JctGridRows::CurveVariableCells(CurveView());
    case 106: return JctGridRows::ConstantCells(CurveView());
    case 107: return JctGridRows::ValueUnitsCells(ExitPressure, ExitPressureUnits);
    case 108: return JctGridRows::ValueUnitsCells(ExitTemperature, ExitTemperatureUnits);
    case 109: return JctGridRows::ValueUnitsCells(FlowArea, FlowAreaUnits);
    case 112: return {SprayType != 0 ? std::to_string(SpargerHoles) : std::string()};
    case 113:
      return JctGridRows::PerPipeCells(parent, kMaxPipes,
                                       [this](std::int16_t i) { return Num(K_In(i)) + ", " + Num(K_Out(i)); });
    case 114: {
      std::vector<std::string> cells =
          JctGridRows::PerPipeCells(parent, kMaxPipes, [this](std::int16_t i) { return Num(ElevationDelta(i)); });
      // The units follow the pipe cells. Without units an empty cell is still added, so the row
      // keeps its length.
      cells.push_back(CommonStrings::IsTextSpecified(ElevationDeltaUnits()) ? CommonStrings::TrimBlanks(ElevationDeltaUnits())
                                                                             : std::string());
      return cells;
    }
    case 115: return {JctGridRows::OptimizationLevelName(OptimizeFlag())};
    case 116: return {JctGridRows::ConstraintNamesText(constraints_)};
    case 117: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
