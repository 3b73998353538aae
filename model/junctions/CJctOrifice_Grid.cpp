// CJctOrifice: its rows of the global junction edit grid with their copy, its pop-up lines and
// its listing columns.
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// An unknown code gives a null pointer that callers have to test: the grid drops the row, and the
// pop-up shows an empty line.
const char* OrificeTypeText(std::int16_t orificeType) {
  switch (orificeType) {
    case 0: return "Sharp-Edged";
    case 1: return "Round-Edged";
    case 2: return "User Specified";
    default: return nullptr;
  }
}

}  // namespace

JctGridRows::LossCurveView CJctOrifice::CurveView() const {
  return JctGridRows::CurveViewOf(*this);
}

// Lists the orifice's data as grid rows. The row ids are the contract with
// CopyJctTypeDataFromGrid, which decides from the ids of the ticked rows what to copy, so an id
// changed here must change there as well.
bool CJctOrifice::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Num;
  using JctGridRows::Row;
  using JctGridRows::ValueUnitsOrUnspecified;
  JctGridRows::Section(grid, "Loss Model");
  if (const char* kind = OrificeTypeText(OrificeType)) Row(grid, 106, "Orifice Type", kind);
  if (OrificeType == 1 && R_D > 0.0f) Row(grid, 107, "r/D", Num(R_D));
  const std::int16_t lossType = LossType();
  // A negative loss value gets no row, while 0 is shown. Loss type 1 with a value of 0.6 reads "K
  // = 0.6", and type 0 reads "Cd = 0.6".
  if ((lossType == 0 || lossType == 1) && LossValueUser() >= 0.0f) {
    Row(grid, 102, "Constant Loss Type", (lossType == 0 ? "Cd = " : "K = ") + Num(LossValueUser()));
  } else if (lossType == 2 || lossType == 3) {
    JctGridRows::VariableLossRows(grid, 102, 105, CurveView());
  }
  if (JctGridRows::HasPoints(LossMultipliers())) Row(grid, 113, "Loss Multipliers", "Losses Change with Diameter");
  Row(grid, 116, "Exit Pressure/HGL", ValueUnitsOrUnspecified(BackPressure, BackPressureUnits));
  // The temperature row appears in a heat transfer model even when nothing is entered, and in
  // other models when a unit was given, so that stored data stays visible.
  if (CommonStrings::IsTextSpecified(BackTemperatureUnits) || JctGridRows::HeatTransferModel()) {
    Row(grid, 117, "Exit Temperature", ValueUnitsOrUnspecified(BackTemperature, BackTemperatureUnits));
  }
  Row(grid, 108, "Flow Dimension", ValueUnitsOrUnspecified(FlowArea(), FlowAreaUnits()));
  JctGridRows::BaseAreaRow(grid, 110, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  Row(grid, 109, "Restricted Area", ValueUnitsOrUnspecified(RestrictedArea, RestrictedAreaUnits));
  JctGridRows::OptimizationRows(grid, 111, 112, *this);
  return false;
}

// Copies the ticked rows from the source orifice into this one, then recomputes the derived values
// once. It does nothing if the source holds no orifice or is this object. The return value is
// false on all paths, so it tells the caller nothing about whether data was copied.
bool CJctOrifice::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctOrifice* s = source.TypedSlot<CJctOrifice>(12);
  if (s == nullptr || s == this) return false;
  const bool saved = RaiseLoadingFlag();
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // The base handles the rows it recognizes, given the ids used here for base area, multipliers,
    // optimization level and constraints. A true result means the row is done and must not reach
    // the switch.
    if (CopyLossCompRow(row.id, row.action, {110, 113, 111, 112}, *s)) continue;
    switch (row.id) {
      case 102:
      case 103:
      case 105: {
        // The loss type goes first and may turn this orifice into a user-specified one, so ticking
        // a loss row for a curve also changes OrificeType.
        SetLossType(s->LossType());
        JctGridRows::CopyLossCurve(*this, *s, owner, source);
        break;
      }
      case 106:
      case 107:
        OrificeType = s->OrificeType;
        R_D = s->R_D;
        // Sharp and round edges compute a K, so the loss type has to be 1. If this orifice had a
        // resistance curve, its loss type 3 would otherwise remain beside a sharp edge, a pair
        // that SetLossType does not allow.
        if (OrificeType == 0 || OrificeType == 1) SetLossType(1);
        break;
      case 108:
        // Clearing the units first holds the area at 0 while kind and value change. Without it,
        // copying 2 feet over an entry in inches would briefly calculate with 2 inches; now the
        // last call is the first to see a complete entry.
        SetFlowAreaUnits("None");
        SetFlowAreaType(s->FlowAreaType());
        SetFlowArea(s->FlowArea());
        SetFlowAreaUnits(s->FlowAreaUnits());
        break;
      case 109:
        RestrictedArea = s->RestrictedArea;
        RestrictedAreaUnits = CommonStrings::TrimBlanks(s->RestrictedAreaUnits);
        break;
      case 116:
        // The exit type travels with the pressure row as well as the temperature row, so ticking
        // either one can turn this junction into an exit orifice or back into one between two
        // pipes.
        SetExitType(s->ExitTypeCode());
        BackPressureType = s->BackPressureType;
        BackPressure = s->BackPressure;
        BackPressureUnits = CommonStrings::TrimBlanks(s->BackPressureUnits);
        break;
      case 117:
        SetExitType(s->ExitTypeCode());
        BackTemperature = s->BackTemperature;
        BackTemperatureUnits = CommonStrings::TrimBlanks(s->BackTemperatureUnits);
        break;
      default: break;
    }
  }
  // The derived values are recomputed with the loading flag down, and the caller's flag is put
  // back afterwards. The base area must come first, because UpdateLossFactor reads it and returns
  // at once if it is not positive.
  SetLoadingFlag(false);
  UpdateBaseArea();
  UpdateLossFactor(0);
  SetLoadingFlag(saved);
  return false;
}

// Builds the pop-up text. A typeFlag of 2 asks for the full form, which adds the multiplier line
// and shows missing entries as unspecified; the short form leaves them out.
std::vector<std::string> CJctOrifice::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& /*parent*/) {
  using JctGridRows::Num;
  using JctGridRows::ValueUnits;
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  const char* kind = OrificeTypeText(OrificeType);
  lines.push_back(kind != nullptr ? std::string("Orifice Type: ") + kind : std::string());
  if (OrificeType == 1 && R_D > 0.0f) lines.push_back("r/D= " + Num(R_D));
  const std::int16_t lossType = LossType();
  if ((lossType == 0 || lossType == 1) && LossValueUser() >= 0.0f) {
    lines.push_back((lossType == 0 ? "Cd= " : "K= ") + Num(LossValueUser()));
  } else if (lossType == 2 || lossType == 3) {
    JctGridRows::VariableLossPopUp(lines, CurveView());
  }
  if (full && JctGridRows::HasPoints(LossMultipliers())) lines.push_back("Losses Change with Diameter");
  // Adds one caption with value and units. Presence is judged by the unit text, so a value of 0
  // with a unit is printed, and one without a unit appears in the full form just as unspecified.
  auto valueLine = [&](const std::string& caption, float value, const std::string& units) {
    if (CommonStrings::IsTextSpecified(units)) {
      lines.push_back(caption + ValueUnits(value, units));
    } else if (full) {
      lines.push_back(caption + JctGridRows::kUnspecified);
    }
  };
  valueLine("Flow Dimension: ", FlowArea(), FlowAreaUnits());
  valueLine("Restricted Area= ", RestrictedArea, RestrictedAreaUnits);
  // The exit lines matter to an exit orifice, so the short form omits them for an orifice between
  // two pipes even if values are stored.
  if (ExitType() || full) {
    valueLine("Exit Pressure/HGL= ", BackPressure, BackPressureUnits);
    valueLine("Exit Temperature= ", BackTemperature, BackTemperatureUnits);
  }
  JctGridRows::BaseAreaPopUp(lines, full, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(OptimizeFlag()));
  lines.push_back("# Constraints= " + JctGridRows::ConstraintCountText(*this));
  // The count is taken after the last line is added; a line pushed later would be missing from it.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// Offers the listing columns by id. An id added here needs a case in both JctTypeMDColumns and
// JctTypeMDCells, as their default branches return an empty list.
std::vector<std::pair<std::int16_t, std::string>> CJctOrifice::MDSelectionItems() const {
  return {{106, "Orifice Type"},         {108, "Flow Area"},          {107, "R/D"},
          {109, "Restricted Area"},      {102, "Loss Model"},         {103, "Loss Value"},
          {110, "Base Area"},            {104, "Curve Fit Parameters"}, {105, "Polynomial Constants"},
          {111, "Optimization Level"},   {112, "Constraint List"},    {114, "Cost Database"},
          {115, "Exit Orifice"},         {116, "Exit Pressure"},      {117, "Exit Temperature"}};
}

// Gives the headings for one listing id. The number of headings has to equal the number of cells
// JctTypeMDCells returns for the same id: 108, for example, has three of both.
std::vector<CJctType::MDColumn> CJctOrifice::JctTypeMDColumns(std::int16_t param) const {
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  const int centre = ui::AlignCenterBottom;
  switch (param) {
    case 102: return {{"Loss", "Model", left}};
    case 103: return {{"Loss", "Value", right}};
    case 104: return JctGridRows::CurveVariableColumns();
    case 105: return JctGridRows::ConstantColumns("Loss");
    case 106: return {{"Orifice", "Type", left}};
    case 107: return {{"R/D", "", right}};
    case 108: return {{"Flow Area", "Type", left}, {"Dimension", "", right}, {"Dimension", "Units", left}};
    case 109: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 110: return {{"Base Area", "", right}, {"Base Area", "Units", left}};
    case 111: return {{"Optimization", "Level", centre}};
    case 112: return {{"Constraints", "", left}};
    case 114: return {{"Jct. Cost", "Database", left}};
    case 115: return {{"Exit", "Orifice", centre}};
    case 116: return {{"Exit", "Pressure", right}, {"Exit", "Pressure Units", left}};
    case 117: return {{"Exit", "Temperature", right}, {"Exit", "Temperature Units", left}};
    default: return {};
  }
}

std::vector<std::string> CJctOrifice::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  using JctGridRows::Num;
  const std::int16_t lossType = LossType();
  switch (param) {
    case 102:
      switch (lossType) {
        // A coefficient of 0 counts as not entered and leaves the cell blank, here and in the
        // value column. A constant K of 0 is a real entry and is shown.
        case 0: return {LossValueUser() > 0.0f ? "Cd Constant" : ""};
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        default: return {};
      }
    case 103:
      if (lossType == 2 || lossType == 3) return {"Variable"};
      if (lossType == 1 || (lossType == 0 && LossValueUser() > 0.0f)) return {Num(LossValueUser())};
      return {""};
    case 104: return JctGridRows::CurveVariableCells(CurveView());
    case 105: return JctGridRows::ConstantCells(CurveView());
    case 106: {
      static const char* const names[] = {"Sharp-Edged", "Round-Edged", "Custom"};
      // The range test guards the array index, so a type code outside 0 to 2 gives a blank cell.
      return {OrificeType >= 0 && OrificeType <= 2 ? names[OrificeType] : ""};
    }
    case 107: return {R_D > 0.0f ? Num(R_D) : std::string()};
    case 108:
      // Three blanks keep the row aligned with the three headings when no flow dimension is
      // entered.
      if (!CommonStrings::IsTextSpecified(FlowAreaUnits())) return {"", "", ""};
      return {FlowAreaType() == 0 ? "Area" : "Diameter", Num(FlowArea()), CommonStrings::TrimBlanks(FlowAreaUnits())};
    case 109: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 110: return JctGridRows::BaseAreaCells(BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
    case 111: return {JctGridRows::OptimizationLevelName(OptimizeFlag())};
    case 112: return {JctGridRows::ConstraintNamesText(*this)};
    case 114: return {JctGridRows::CostDatabaseCell(parent)};
    case 115: return {ExitType() ? "Yes" : "No"};
    case 116: return JctGridRows::ValueUnitsCells(BackPressure, BackPressureUnits);
    case 117: return JctGridRows::ValueUnitsCells(BackTemperature, BackTemperatureUnits);
    default: return {};
  }
}
