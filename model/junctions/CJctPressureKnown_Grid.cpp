// CJctPressureKnown: its rows of the global junction edit grid with their copy, its pop-up lines
// and its listing columns.
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// Shared by the fill and the copy, so a ticked transient row is recognised by the id it was shown
// under. Ids 113 and 114 are the two tables whose units the copy checks in its own switch.
constexpr JctGridRows::TransientIds kPressureTransientIds{119, 120, 118, 113, 114, 117, 116};

}  // namespace

// Each row gets the id that CopyJctTypeDataFromGrid later switches on, so a changed id here has to
// be changed there too. The result is false on every path.
bool CJctPressureKnown::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::SingleElevationRows(grid);
  JctGridRows::Section(grid, "Pressure Model");
  if (CommonStrings::IsTextSpecified(PressureUnits)) {
    Row(grid, 102, "Pressure",
        JctGridRows::ValueUnits(Pressure, PressureUnits) + (Stagnation != 0 ? " (static)" : " (stagnation)"));
  } else {
    Row(grid, 102, "Pressure", JctGridRows::kUnspecified);
  }
  const bool heat = JctGridRows::HeatTransferModel();
  // An entered temperature is shown whether or not heat transfer is modelled; a missing one is
  // reported only when the model needs it.
  if (CommonStrings::IsTextSpecified(TemperatureUnits)) {
    Row(grid, 103, "Temperature", JctGridRows::ValueUnits(Temperature, TemperatureUnits));
  } else if (heat) {
    Row(grid, 103, "Temperature", JctGridRows::kUnspecified);
  }
  if (heat) Row(grid, 104, "Energy balance", BalanceEnergy == -1 ? "On" : "Off");
  JctGridRows::Section(grid, "Loss Coefficients");
  // This row and the next show a fixed prompt instead of values, because one tick copies the data
  // of the pipes as a whole.
  Row(grid, 106, "K Factor Data", "Apply New K Factor Data");
  Row(grid, 110, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas");
  JctGridRows::Section(grid, "Transient Data");
  JctGridRows::TransientRows(grid, *this, TransientSpecialCondition, kPressureTransientIds);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 111, "Optimization Level", JctGridRows::OptimizationLevelName(optimizeFlag_));
  return false;
}

// Copies only the ticked rows, from the source junction's pressure data into this object. A source
// without that type, or this very object as source, changes nothing and returns false, meaning no
// units conflict.
bool CJctPressureKnown::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctPressureKnown* s = source.TypedSlot<CJctPressureKnown>(4);
  if (s == nullptr || s == this) return false;
  bool mismatch = false;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // The shared helper gets the first try at a row. True means it has dealt with the row;
    // otherwise the row goes on to the switch.
    if (JctGridRows::CopyTransientRow(row.id, kPressureTransientIds, *this, TransientSpecialCondition, *s,
                                      s->TransientSpecialCondition)) {
      continue;
    }
    switch (row.id) {
      // Value, units and kind move together, since the number has no meaning without the other
      // two.
      case 102:
        Stagnation = s->Stagnation;
        Pressure = s->Pressure;
        PressureUnits = s->PressureUnits;
        break;
      case 103:
        Temperature = s->Temperature;
        TemperatureUnits = s->TemperatureUnits;
        break;
      case 104: BalanceEnergy = s->BalanceEnergy; break;
      case 105: BalanceConcentration = s->BalanceConcentration; break;
      case 108:
        RestrictedArea = s->RestrictedArea;
        RestrictedAreaUnits = s->RestrictedAreaUnits;
        break;
      case 109:
        JctGridRows::CopyBaseArea(*this, *s);
        break;
      case 111: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      case 106: JctGridRows::CopyPipeLossFactors(*this, *s, source); break;
      case 110: JctGridRows::CopyElevationDeltas(*this, *s, source); break;
      case 113:
      case 114: {
        // Row ids become zero-based table indexes: 113 gives 0 and 114 gives 1.
        const std::int16_t k = row.id == 113 ? 0 : 1;
        // The override in this class is not const and hides the inherited name, so the cast is
        // what makes the const lookup reachable from the const source.
        const CRawDataSet* table = static_cast<const CJctTransientData&>(*s).TransientData(k);
        // A table that does not exist is treated as having units "None" in the test that follows.
        const std::string units = table != nullptr ? table->YUnits(1) : std::string("None");
        // Percent tables are relative and fit any pressure units; others must match the units of
        // this junction. With "psia" here and a table in "bar" the copy is refused. PressureUnits
        // is read at this moment, so a row 102 handled earlier in the loop has already replaced
        // it.
        if (units == PressureUnits || units == "Percent") {
          JctGridRows::CopyTable(*this, *s, k);
        } else {
          JctGridRows::AddTableUnitsMessages(owner, units, PressureUnits, "Pressure", "Pressure Model tab", "Pressure");
          // Remembered instead of returned at once, so the remaining ticked rows are still copied.
          mismatch = true;
        }
        break;
      }
      // Ids without a case here are passed over silently.
      default: break;
    }
  }
  return mismatch;
}

// A typeFlag of 2 asks for the full text, which also names the items that were not entered; other
// values list mostly what is set.
std::vector<std::string> CJctPressureKnown::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& /*parent*/) {
  const bool full = typeFlag == 2;
  const bool heat = JctGridRows::HeatTransferModel();
  std::vector<std::string> lines;
  if (CommonStrings::IsTextSpecified(PressureUnits)) {
    lines.push_back("Pressure= " + JctGridRows::ValueUnits(Pressure, PressureUnits) +
                    (Stagnation != 0 ? " (static)" : " (stagnation)"));
  } else if (full) {
    lines.push_back("Pressure= Unspecified");
  }
  if (CommonStrings::IsTextSpecified(TemperatureUnits)) {
    lines.push_back("Temperature= " + JctGridRows::ValueUnits(Temperature, TemperatureUnits));
  } else if (full && heat) {
    lines.push_back("Temperature= Unspecified");
  }
  if (heat || full) lines.push_back(BalanceEnergy == -1 ? "Energy balance ON" : "Energy balance OFF");
  if (full) {
    lines.push_back("K Factor Data");
    lines.push_back("Pipe Elevation Deltas");
  }
  // Runs before the optimization line is added, because the trimming below relies on that line
  // being last.
  JctGridRows::TransientPopUp(lines, *this, TransientSpecialCondition, full);
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(optimizeFlag_));
  // Limits the text to 20 lines while keeping the final one. With 25 lines, indexes 19 to 23 are
  // erased, leaving the first 19 and the optimization level.
  if (lines.size() > 20) lines.erase(lines.begin() + 19, lines.end() - 1);
  // Counted after the trimming, so it matches the vector that is returned.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// The list is built once, on the first call, and the returned reference stays valid for the rest
// of the run.
const CJctBasicType::MDItems& CJctPressureKnown::MDSelectionItems() const {
  static const MDItems items = {{102, "Pressure"},        {103, "Temperature"},           {104, "Balance Energy"},
                                {105, "Balance Concentration"}, {106, "Loss Factors"},     {110, "Pipe Elevation Deltas"},
                                {108, "Restricted Area"}, {109, "Base Area"},             {111, "Optimization Level"},
                                {112, "Cost Database"}};
  return items;
}

// The number of columns given for an id must equal the number of cells JctTypeMDCells returns for
// it, or the listing would shift.
std::vector<CJctType::MDColumn> CJctPressureKnown::JctTypeMDColumns(std::int16_t param) const {
  // Transient ids are counted from 113; a negative kind means param is not one of them and belongs
  // to the switch.
  if (const int kind = JctGridRows::TransientKind(param, 113); kind >= 0) {
    return JctGridRows::TransientColumns(kind, "Data Exists");
  }
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  const int centre = ui::AlignCenterBottom;
  switch (param) {
    case 102: return {{"Pressure", "", right}, {"Pressure", "Units", left}, {"Pressure", "Type", centre}};
    case 103: return {{"Temperature", "", right}, {"Temperature", "Units", left}};
    case 104: return {{"Balance", "Energy", centre}};
    case 105: return {{"Balance", "Concentration", centre}};
    case 106: return JctGridRows::PerPipeColumns(kMaxPipes, "K In, K Out", left, "");
    case 110: return JctGridRows::PerPipeColumns(kMaxPipes, "Elev. Delta", left, "Elev. Delta");
    case 108: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 109: return {{"Base", "Area", right}, {"Base Area", "Units", left}};
    case 111: return {{"Optimization", "Level", centre}};
    case 112: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

std::vector<std::string> CJctPressureKnown::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  // Tested in the same way and with the same base id as in JctTypeMDColumns, so both agree on
  // which ids are transient.
  if (const int kind = JctGridRows::TransientKind(param, 113); kind >= 0) {
    return {JctGridRows::TransientCell(*this, TransientSpecialCondition, kind)};
  }
  using JctGridRows::Num;
  switch (param) {
    case 102:
      // Three blanks, not an empty vector, fill the three pressure columns.
      if (!CommonStrings::IsTextSpecified(PressureUnits)) return {"", "", ""};
      return {Num(Pressure), CommonStrings::TrimBlanks(PressureUnits), Stagnation != 0 ? "Static" : "Stagnation"};
    case 103: return JctGridRows::ValueUnitsCells(Temperature, TemperatureUnits);
    case 104: return {BalanceEnergy == -1 ? "Yes" : "No"};
    case 105: return {BalanceConcentration == -1 ? "Yes" : "No"};
    case 106:
      // The lambda reads this object's factors for a pipe index, while the helper walks the pipes
      // up to kMaxPipes.
      return JctGridRows::PerPipeCells(parent, kMaxPipes,
                                       [this](std::int16_t i) { return Num(K_In(i)) + ", " + Num(K_Out(i)); });
    case 110: {
      std::vector<std::string> cells =
          JctGridRows::PerPipeCells(parent, kMaxPipes, [this](std::int16_t i) { return Num(ElevationDelta(i)); });
      // One cell after the pipe values holds the units they share; it is added blank when none are
      // set, so the cell count does not vary.
      cells.push_back(CommonStrings::IsTextSpecified(ElevationDeltaUnits()) ? CommonStrings::TrimBlanks(ElevationDeltaUnits())
                                                                             : std::string());
      return cells;
    }
    case 108: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 109:
      // Types 0 and 1 name a pipe and leave the units column blank; an unknown type gives two
      // blanks.
      switch (BaseAreaType()) {
        case 0: return {"Upstream Pipe", ""};
        case 1: return {"Downstream Pipe", ""};
        case 2:
        case 3: return JctGridRows::ValueUnitsCells(BaseAreaValue(), BaseAreaUnits());
        default: return {"", ""};
      }
    case 111: return {JctGridRows::OptimizationLevelName(optimizeFlag_)};
    case 112: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
