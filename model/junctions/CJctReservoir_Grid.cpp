// CJctReservoir: its rows of the global junction edit grid with their copy, its pop-up lines and
// its listing columns.
#include <functional>

#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JctGridRows.h"
#include "model/junctions/JctWindowNames.h"
#include "platform/ui/Grid.h"

namespace {

// The same id set serves the grid fill and the copy back, so a transient row written under one id
// is recognised again under it. Ids 122 and 123 are also spelled out in the copy's switch, and 122
// is given to TransientKind by the listing functions; a change here has to be made there too.
constexpr JctGridRows::TransientIds kReservoirTransientIds{128, 129, 127, 122, 123, 126, 125};

// Returns null for a code outside 0 to 2. Callers must test for it: the grid then leaves the row
// out, while the pop-up prints its caption with nothing behind it.
const char* ReservoirKnownText(std::int16_t known) {
  switch (known) {
    case 0: return "Liquid Level and Surface Pressure";
    case 1: return "Surface Pressure Known, Liquid Level To Be Calculated";
    case 2: return "Liquid Level Known, Surface Pressure To Be Calculated";
    default: return nullptr;
  }
}

// The units text doubles as the "was a value entered" mark: a number such as 0 is a valid entry,
// so the number alone can't tell.
bool ReservoirSpecified(const std::string& units) { return CommonStrings::IsTextSpecified(units); }

}  // namespace

// Builds the rows by section. The number given with each row is the id CopyJctTypeDataFromGrid
// switches on, so a new row needs a case there before ticking it has any effect. Which rows appear
// depends on the tank type, on the initially known parameters and on whether units were entered.
bool CJctReservoir::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  using JctGridRows::ValueUnitsOrUnspecified;
  // A reservoir has no elevation of its own.
  const int inlet = JctGridRows::FindLabelRow(grid, "Inlet Elevation");
  // The lower row goes first because removing a row moves up those beneath it: with the label in
  // row 5, row 6 is removed and then row 5, and both indices are still right. The inner test
  // covers a label in the last row.
  if (inlet >= 0) {
    if (inlet + 1 < grid.rows()) grid.removeItem(inlet + 1);
    grid.removeItem(inlet);
  }
  const std::int16_t known = KnownParametersInitially();
  JctGridRows::Section(grid, "Model");
  Row(grid, 114, "Reservoir Type", JctWindowNames::GetReservoirTypeName(ReservoirType));
  // The known-parameters choice applies to finite tanks only, so an infinite reservoir shows no
  // such row, whatever code it still holds.
  if (ReservoirType != 0) {
    if (const char* text = ReservoirKnownText(known)) Row(grid, 116, "Known Parameters Initially", text);
  }
  // An infinite reservoir shows both level and pressure. A finite tank hides the one that is to be
  // calculated: type 1 with code 1 has no row 115 but has row 103, with code 2 it is the other way
  // round, and with code 0 both appear.
  if (known != 1 || ReservoirType == 0) {
    Row(grid, 115, LiquidSurfaceType != 0 ? "Liquid Height" : "Liquid Surface Elevation",
        ValueUnitsOrUnspecified(LiquidElevation, LiquidElevationUnits));
  }
  if (known != 2 || ReservoirType == 0) {
    Row(grid, 103, "Surface Pressure", ValueUnitsOrUnspecified(SurfacePressure, SurfacePressureUnits));
  }
  // The row is shown for an entered value even if the model doesn't vary its properties, and
  // without a value as soon as the model does.
  if (ReservoirSpecified(DensityUnits) || COMPDATA::SysProps.PropertyVariation > 0) {
    Row(grid, 104, "Density", ValueUnitsOrUnspecified(Density, DensityUnits));
  }
  const bool heat = JctGridRows::HeatTransferModel();
  if (ReservoirSpecified(TemperatureUnits) || heat) {
    Row(grid, 105, "Temperature", ValueUnitsOrUnspecified(Temperature, TemperatureUnits));
  }
  // The units test keeps an entered tank value visible on a reservoir of type 0; a finite tank
  // shows the row even while it is unspecified. Tank height and the uniform area follow the same
  // pattern.
  if (ReservoirSpecified(TankElevationBottomUnits) || ReservoirType > 0) {
    Row(grid, 117, "Tank Bottom Elevation", ValueUnitsOrUnspecified(TankElevationBottom, TankElevationBottomUnits));
  }
  if (ReservoirSpecified(TankHeightUnits) || ReservoirType > 0) {
    Row(grid, 118, "Tank Height", ValueUnitsOrUnspecified(TankHeight, TankHeightUnits));
  }
  // Both branches write id 119, so ticking either form copies the flag, the uniform area and the
  // table together. A volume table counts only for a finite tank; type 0 falls through to the
  // uniform area even with the flag set.
  if (UseTankVolumeData >= 1 && ReservoirType > 0) {
    const CRawDataSet* table = TankVolumeData();
    Row(grid, 119, "Non-Uniform Tank Area",
        table == nullptr || table->NumDataPoints() == 0 ? "Tank Area Data Does Not Exist" : "Apply New Tank Area Data");
  } else if (ReservoirSpecified(TankAreaUnits) || ReservoirType > 0) {
    Row(grid, 119, "Tank Area", ValueUnitsOrUnspecified(TankArea, TankAreaUnits));
  }
  if (ReservoirType == 2) Row(grid, 120, "Polytropic Constant", JctGridRows::Num(PolytropicConstant));
  if (ReservoirSpecified(PressureMaxUnits) || ReservoirType == 2) {
    Row(grid, 130, "Maximum Pressure", ValueUnitsOrUnspecified(PressureMax, PressureMaxUnits));
  }
  if (ReservoirSpecified(PressureMinUnits) || ReservoirType == 2) {
    Row(grid, 131, "Minimum Pressure", ValueUnitsOrUnspecified(PressureMin, PressureMinUnits));
  }
  if (heat) Row(grid, 106, "Energy Balance", BalanceEnergy != 0 ? "On" : "Off");
  JctGridRows::Section(grid, "Pipe Depth & Loss Coefficients");
  Row(grid, 109, "Pipe Depth Data", "Apply New Pipe Depth Data");
  Row(grid, 108, "K Factor Data", "Apply New K Factor Data");
  JctGridRows::Section(grid, "Transient Data");
  static const char* const models[] = {"None", "Liquid Elevation", "Surface Pressure", "Relief Pressure"};
  // The range test guards the array index as well: a model code outside 0 to 3 gets no row.
  if (TransientModel >= 0 && TransientModel <= 3) Row(grid, 121, "Transient Model", models[TransientModel]);
  JctGridRows::TransientRows(grid, *this, TransientSpecialCondition, kReservoirTransientIds);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 112, "Optimization Level", JctGridRows::OptimizationLevelName(optimizeFlag_));
  return false;
}

// Takes over from the source just the values whose rows are ticked. Returns true when a transient
// model or a time table was refused, with the reason added to the owner's error list; the other
// ticked rows are still copied.
bool CJctReservoir::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctReservoir* s = source.TypedSlot<CJctReservoir>(2);
  // Null means the source has no reservoir data under type code 2. The test against this matters
  // for row 119, which clears its own volume table before reading the source's: copying a
  // reservoir onto itself would lose the points.
  if (s == nullptr || s == this) return false;
  bool problem = false;
  bool modelRefused = false;
  // Maps a pipe number of this reservoir to the slot to read in the source, since the two
  // junctions need not have the same number of pipes.
  auto from = [&](std::int16_t i) { return JctGridRows::SourcePipeSlot(source, NumJctTypePipes, i); };
  // Later rows are checked against values that earlier rows may just have set. The fill writes
  // tank type, level and pressures ahead of the transient model, and the model ahead of the
  // transient rows; in another order a model would be tested against the old tank type and a table
  // against the old units.
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // Taken before the general transient copy so that the value passes through the setter, which
    // turns a negative condition into 0.
    if (row.id == kReservoirTransientIds.specialCondition) {
      SetTransientSpecialCondition(s->TransientSpecialCondition);
      continue;
    }
    if (JctGridRows::CopyTransientRow(row.id, kReservoirTransientIds, *this, TransientSpecialCondition, *s,
                                      s->TransientSpecialCondition)) {
      continue;
    }
    // Reached only by rows the transient copy above did not take, the time tables among them.
    switch (row.id) {
      case 103:
        SurfacePressure = s->SurfacePressure;
        SurfacePressureUnits = s->SurfacePressureUnits;
        break;
      case 104:
        Density = s->Density;
        DensityUnits = CommonStrings::TrimBlanks(s->DensityUnits);
        break;
      case 105:
        Temperature = s->Temperature;
        TemperatureUnits = CommonStrings::TrimBlanks(s->TemperatureUnits);
        break;
      case 106: BalanceEnergy = s->BalanceEnergy; break;
      case 107: BalanceConcentration = s->BalanceConcentration; break;
      case 108:
        // Runs over this reservoir's own pipes, counted from 1, so slots without a pipe here are
        // left alone and a reservoir without pipes takes nothing.
        for (std::int16_t i = 1; i <= NumJctTypePipes; ++i) {
          SetK_In(i, s->K_In(from(i)));
          SetK_Out(i, s->K_Out(from(i)));
          SetLossType(i, s->LossType(from(i)));
          SetR_D(i, s->R_D(from(i)));
        }
        break;
      case 109:
        // The flag and the units must travel with the numbers: a value of 12 is an elevation when
        // the flag is -1 and a depth when it is 0.
        UsePipeElevation = s->UsePipeElevation;
        DepthUnits = s->DepthUnits;
        for (std::int16_t i = 1; i <= NumJctTypePipes; ++i) SetPipeDepthElev(i, s->PipeDepthElev(from(i)));
        break;
      case 112: optimizeFlag_ = s->optimizeFlag_; break;
      case 114: ReservoirType = s->ReservoirType; break;
      case 115:
        LiquidSurfaceType = s->LiquidSurfaceType;
        LiquidElevation = s->LiquidElevation;
        LiquidElevationUnits = s->LiquidElevationUnits;
        break;
      case 116: SetKnownParametersInitially(s->KnownParametersInitially()); break;
      case 117:
        TankElevationBottom = s->TankElevationBottom;
        TankElevationBottomUnits = s->TankElevationBottomUnits;
        break;
      case 118:
        TankHeight = s->TankHeight;
        TankHeightUnits = s->TankHeightUnits;
        break;
      case 119:
        UseTankVolumeData = s->UseTankVolumeData;
        TankArea = s->TankArea;
        TankAreaUnits = s->TankAreaUnits;
        // The old points go first, whether or not the source has a table, so that they can't stay
        // behind next to the source's flag and area. CopyMeFrom fills an existing table object,
        // hence the null test on both sides.
        ClearAllTankVolumeData(false);
        if (s->TankVolumeData() != nullptr && TankVolumeData() != nullptr) TankVolumeData()->CopyMeFrom(*s->TankVolumeData());
        break;
      case 120: PolytropicConstant = s->PolytropicConstant; break;
      case 121: {
        const std::int16_t model = s->TransientModel;
        // Tested against the tank type this reservoir has now, not the source's. Type 0 accepts
        // models 0, 1 and 2, type 1 accepts 0 and 2, type 2 accepts 0 and 3. A relief pressure (3)
        // is thus taken by a closed tank but refused by an open one, which keeps its present
        // model.
        const bool fits = !((ReservoirType == 0 && model == 3) || (ReservoirType == 1 && (model == 1 || model == 3)) ||
                            (ReservoirType == 2 && (model == 1 || model == 2)));
        if (fits) {
          TransientModel = model;
        } else {
          owner.AddStringToErrorArray("Junction J" + std::to_string(owner.Number()) +
                                      " - Invalid Transient Type for currently applied Tank Model");
          problem = true;
          // Makes the table rows that follow skip themselves: they hold values for the refused
          // model and would be read as values of the one kept.
          modelRefused = true;
        }
        break;
      }
      case 122:
      case 123: {
        // Leaves only the switch; the remaining ticked rows are still handled.
        if (modelRefused) break;
        const std::int16_t k = row.id == 122 ? 0 : 1;
        // The table's value column has to be in the units of the quantity the model drives: level
        // for 1, surface pressure for 2, maximum pressure for 3. Model 0 expects nothing in
        // particular.
        std::string expected = "None";
        if (TransientModel == 1) expected = LiquidElevationUnits;
        if (TransientModel == 2) expected = SurfacePressureUnits;
        if (TransientModel == 3) expected = PressureMaxUnits;
        // The reservoir's own TransientData is not const and hides the one of the base class, so a
        // const source has to be read through the base.
        const CRawDataSet* table = static_cast<const CJctTransientData&>(*s).TransientData(k);
        const std::string units = table != nullptr ? table->YUnits(1) : std::string("None");
        // The units are compared as text, without conversion. A table in "feet" is refused where
        // "meters" is expected, while a "Percent" table fits any model because it is relative. If
        // the model's own value has no units yet, there is nothing to compare and the table is
        // taken.
        if (units == expected || !CommonStrings::IsTextSpecified(expected) || units == "Percent") {
          JctGridRows::CopyTable(*this, *s, k);
        } else {
          JctGridRows::AddTableUnitsMessages(owner, units, expected, "Tank Model/Transient Type",
                                             "Model/Transient tabs", "Reservoir Model and Transient Type");
          problem = true;
        }
        break;
      }
      case 130:
        PressureMax = s->PressureMax;
        PressureMaxUnits = s->PressureMaxUnits;
        break;
      case 131:
        PressureMin = s->PressureMin;
        PressureMinUnits = s->PressureMinUnits;
        break;
      default: break;
    }
  }
  return problem;
}

// Flag 2 asks for the full listing, where most values that don't apply still get a line reading
// "Unspecified"; with any other flag such lines are left out. The number of lines returned is also
// kept in NumJctTypePopUpLines.
std::vector<std::string> CJctReservoir::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& /*parent*/) {
  using JctGridRows::ValueUnits;
  const bool full = typeFlag == 2;
  const bool heat = JctGridRows::HeatTransferModel();
  std::vector<std::string> lines;
  // A value line: shown when `show`, else "Unspecified" in the full listing.
  auto value = [&](const std::string& caption, float v, const std::string& units, bool show) {
    if (show) {
      lines.push_back(caption + ValueUnits(v, units));
    } else if (full) {
      lines.push_back(caption + JctGridRows::kUnspecified);
    }
  };
  lines.push_back("Reservoir Type: " + JctWindowNames::GetReservoirTypeName(ReservoirType));
  const char* known = ReservoirKnownText(KnownParametersInitially());
  lines.push_back(std::string("Known Parameters Initially: ") + (known != nullptr ? known : ""));
  value(LiquidSurfaceType != 0 ? "Liquid Height= " : "Liquid Surface Elevation= ", LiquidElevation,
        LiquidElevationUnits, ReservoirSpecified(LiquidElevationUnits));
  value("Surface Pressure= ", SurfacePressure, SurfacePressureUnits, ReservoirSpecified(SurfacePressureUnits));
  value("Density= ", Density, DensityUnits, heat && ReservoirSpecified(DensityUnits));
  // Not done through the value helper, which would add an "Unspecified" line to every full
  // listing; here that line appears only in a heat transfer model.
  if (ReservoirSpecified(TemperatureUnits)) {
    lines.push_back("Temperature= " + ValueUnits(Temperature, TemperatureUnits));
  } else if (full && heat) {
    lines.push_back("Temperature= Unspecified");
  }
  const bool tank = ReservoirType > 0;
  value("Tank Bottom Elevation= ", TankElevationBottom, TankElevationBottomUnits,
        tank && ReservoirSpecified(TankElevationBottomUnits));
  value("Tank Height= ", TankHeight, TankHeightUnits, tank && ReservoirSpecified(TankHeightUnits));
  // The exact opposite of the grid's test for a volume table, so an infinite reservoir lands here
  // even with the flag set, and shows "None" in a full listing.
  if (UseTankVolumeData < 1 || ReservoirType < 1) {
    if (tank && ReservoirSpecified(TankAreaUnits)) {
      lines.push_back("Tank Area= " + ValueUnits(TankArea, TankAreaUnits));
    } else if (full) {
      lines.push_back("Tank Area = None");
    }
  } else {
    const CRawDataSet* table = TankVolumeData();
    lines.push_back("Non-Uniform Tank Area");
    lines.push_back(table == nullptr || table->NumDataPoints() == 0 ? "Tank Area Data Does Not Exist"
                                                                    : "Tank Area Data Exists");
  }
  if (ReservoirType == 2) {
    lines.push_back("Polytropic Constant= " + JctGridRows::Num(PolytropicConstant));
  } else if (full) {
    lines.push_back("Polytropic Constant= Unspecified");
  }
  value("Maximum Pressure= ", PressureMax, PressureMaxUnits, ReservoirType == 2 && ReservoirSpecified(PressureMaxUnits));
  value("Minimum Pressure= ", PressureMin, PressureMinUnits, ReservoirType == 2 && ReservoirSpecified(PressureMinUnits));
  if (heat || full) lines.push_back(BalanceEnergy != 0 ? "Energy balance ON" : "Energy balance OFF");
  if (full) {
    lines.push_back("Pipe Depth Data");
    lines.push_back("K Factor Data");
  }
  // The event lines, then the model line ahead of the time-table lines.
  std::vector<std::string> transient;
  JctGridRows::TransientPopUp(transient, *this, TransientSpecialCondition, full);
  const bool tables = full || JctGridRows::TableVaries(*this, 0) || JctGridRows::TableVaries(*this, 1);
  // Starts at the end, so the model line goes last if no initiation line is found.
  std::size_t tableStart = transient.size();
  if (tables) {
    for (std::size_t i = 0; i < transient.size(); ++i) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (transient[i].rfind("Transient Initiation: ", 0) == 0) {
        tableStart = i;
        break;
      }
    }
    static const char* const models[] = {"None", "Liquid Surface Elevation", "Surface Pressure", "Relief Pressure"};
    const std::string model = TransientModel >= 0 && TransientModel <= 3 ? models[TransientModel] : "";
    // The insertion pushes the line found one place down: if initiation was at 4, the model line
    // is now at 4 and initiation at 5.
    transient.insert(transient.begin() + static_cast<std::ptrdiff_t>(tableStart), "Transient Model: " + model);
    if (JctGridRows::InitiationName(Events().AbsoluteTime).empty()) transient[tableStart + 1].clear();
  }
  lines.insert(lines.end(), transient.begin(), transient.end());
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(optimizeFlag_));
  // Caps the pop-up at 40 lines, keeping the first 39 and the last, which is the optimization
  // level. Of 45 lines, those at indices 39 to 43 go and the one at 44 stays.
  if (lines.size() > 40) lines.erase(lines.begin() + 39, lines.end() - 1);
  // Set after the cap, so that it matches the list returned.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// Built once on the first call and shared by all reservoirs, so the reference stays valid. Each id
// offered here has a case in both JctTypeMDColumns and JctTypeMDCells.
const CJctBasicType::MDItems& CJctReservoir::MDSelectionItems() const {
  static const MDItems items = {
      {114, "Reservoir Model"},       {116, "Known Parameters Initially"}, {115, "Liquid Elevation"},
      {103, "Surface Pressure"},      {104, "Density"},                    {105, "Temperature"},
      {117, "Tank Bottom Elevation"}, {118, "Tank Height"},                {119, "Tank Area"},
      {120, "Tank Polytropic Constant"}, {130, "Maximum Pressure"},        {131, "Minimum Pressure"},
      {106, "Balance Energy"},        {108, "Pipe K Factors"},             {109, "Pipe Depth"},
      {111, "Pipe Depth As Elevation"}, {112, "Optimization Level"},       {113, "Cost Database"}};
  return items;
}

// Gives the headings for one listing parameter. JctTypeMDCells has to deliver its cells in the
// same order and number, or the values move under the wrong headings; change the two together. An
// unknown id gives no columns and no cells.
std::vector<CJctType::MDColumn> CJctReservoir::JctTypeMDColumns(std::int16_t param) const {
  // Transient parameters are recognised from the first table id, 122, and a negative kind means
  // the parameter is an ordinary one for the switch.
  if (const int kind = JctGridRows::TransientKind(param, 122); kind >= 0) {
    return JctGridRows::TransientColumns(kind, "Data Exists");
  }
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  const int centre = ui::AlignCenterBottom;
  // The number is set to the right and its units to the left, so the two stand side by side across
  // the column border.
  auto valueUnits = [&](const char* line1, const char* line2, const char* unitsLine2) -> std::vector<MDColumn> {
    return {{line1, line2, right}, {line1, unitsLine2, left}};
  };
  switch (param) {
    case 103: return valueUnits("Surface", "Pressure", "Pressure Units");
    case 104: return valueUnits("Density", "", "Units");
    case 105: return valueUnits("Temperature", "", "Units");
    case 106: return {{"Balance", "Energy", centre}};
    case 107: return {{"Balance", "Concentration", centre}};
    case 108: return JctGridRows::PerPipeColumns(kMaxPipes, "K In, K Out", left, "");
    // The caption at the end belongs to the units of the depths, for which the cells add one entry
    // after the pipes. The K factors have no units and pass an empty caption.
    case 109: return JctGridRows::PerPipeColumns(kMaxPipes, "Depth", right, "Pipe Depth");
    case 111: return {{"Depth As", "Elevation", centre}};
    case 112: return {{"Optimization", "Level", centre}};
    case 113: return {{"Jct. Cost", "Database", left}};
    case 114: return {{"Reservoir Model", "", right}};
    case 115: return valueUnits("Liquid Elev.", "", "Units");
    case 116: return {{"Known Parameters", "Initially", right}};
    case 117: return valueUnits("Tank Bottom", "Elev.", "Elev. Units");
    case 118: return valueUnits("Tank Height", "", "Units");
    case 119: return valueUnits("Tank Area", "", "Units");
    case 120: return {{"Polytropic", "Constant", right}};
    case 121: return {{"Transient", "Model", right}};
    case 130: return valueUnits("Max Pressure", "", "Units");
    case 131: return valueUnits("Min Pressure", "", "Units");
    default: return {};
  }
}

std::vector<std::string> CJctReservoir::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  if (const int kind = JctGridRows::TransientKind(param, 122); kind >= 0) {
    return {JctGridRows::TransientCell(*this, TransientSpecialCondition, kind)};
  }
  using JctGridRows::ValueUnitsCells;
  // Uses the same limit of 25 pipes as the headings, not this reservoir's own count, so that rows
  // of reservoirs with different numbers of pipes line up.
  auto perPipe = [&](const std::function<std::string(std::int16_t)>& cellOf) {
    return JctGridRows::PerPipeCells(parent, kMaxPipes, cellOf);
  };
  switch (param) {
    case 103: return ValueUnitsCells(SurfacePressure, SurfacePressureUnits);
    case 104:
      // Two blanks rather than none, because the density heading always takes a value and a units
      // column.
      if (COMPDATA::SysProps.PropertyVariation == 0) return {"", ""};
      return ValueUnitsCells(Density, DensityUnits);
    case 105: return ValueUnitsCells(Temperature, TemperatureUnits);
    case 106: return {BalanceEnergy != 0 ? "Yes" : "No"};
    case 107: return {BalanceConcentration != 0 ? "Yes" : "No"};
    case 108:
      // Both factors share one cell under the "K In, K Out" heading, entrance first.
      return perPipe([this](std::int16_t i) { return JctGridRows::Num(K_In(i)) + ", " + JctGridRows::Num(K_Out(i)); });
    case 109: {
      std::vector<std::string> cells = perPipe([this](std::int16_t i) { return JctGridRows::Num(PipeDepthElev(i)); });
      // Added even when the units are unspecified, as an empty cell, to fill the units column.
      cells.push_back(ReservoirSpecified(DepthUnits) ? DepthUnits.str() : std::string());
      return cells;
    }
    case 111: return {UsePipeElevation != 0 ? "Yes" : "No"};
    case 112: return {JctGridRows::OptimizationLevelName(optimizeFlag_)};
    case 113: return {JctGridRows::CostDatabaseCell(parent)};
    case 114: return {JctWindowNames::GetReservoirTypeName(ReservoirType)};
    case 115: return ValueUnitsCells(LiquidElevation, LiquidElevationUnits);
    case 116:
      switch (KnownParametersInitially()) {
        case 0: return {"Liquid Elevation & Surface Pressure"};
        case 1: return {"Surface Pressure Only"};
        case 2: return {"Liquid Elevation Only"};
        default: return {};
      }
    case 117: return ValueUnitsCells(TankElevationBottom, TankElevationBottomUnits);
    case 118: return ValueUnitsCells(TankHeight, TankHeightUnits);
    case 119:
      // With a volume table there is no single area to show; the second, empty cell stands in the
      // units column.
      if (UseTankVolumeData != 0) return {"Variable", ""};
      return ValueUnitsCells(TankArea, TankAreaUnits);
    // A constant of 0 or less is shown as a blank cell.
    case 120: return {PolytropicConstant > 0.0f ? JctGridRows::Num(PolytropicConstant) : std::string()};
    case 121: {
      static const char* const models[] = {"None", "Liq. Elev.", "Surf. Pressure", "Relief Pressure"};
      // A model code outside the table gives a blank cell and is never used as an index.
      return {TransientModel >= 0 && TransientModel <= 3 ? models[TransientModel] : ""};
    }
    case 130: return ValueUnitsCells(PressureMax, PressureMaxUnits);
    case 131: return ValueUnitsCells(PressureMin, PressureMinUnits);
    default: return {};
  }
}
