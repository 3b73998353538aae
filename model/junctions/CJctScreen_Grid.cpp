// CJctScreen: its rows of the global junction edit grid with their copy, its pop-up lines and
// its listing columns.
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// An unknown code gives a null pointer, which the callers must test: the grid then leaves out the
// row, and the pop-up shows an empty line.
const char* ScreenGridTypeText(std::int16_t screenType) {
  switch (screenType) {
    case 0: return "Perforated Plate (Sharp-Edged)";
    case 1: return "Perforated Plate (Round-Edged)";
    case 2: return "Circular Wire Screen";
    case 3: return "Silk Thread Screen";
    case 4: return "User Specified";
    default: return nullptr;
  }
}

}  // namespace

JctGridRows::LossCurveView CJctScreen::CurveView() const {
  return JctGridRows::CurveViewOf(*this);
}

// Writes one row for each property that applies. The row ids are the link to
// CopyJctTypeDataFromGrid, which gets back only the ids of the ticked rows, so both have to use
// the same numbers.
bool CJctScreen::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Loss Model");
  if (const char* kind = ScreenGridTypeText(ScreenType)) Row(grid, 106, "Screen Type", kind);
  if (ScreenType == 1 && R_D > 0.0f) Row(grid, 107, "r/D", JctGridRows::Num(R_D));
  // A standard screen gets no loss row here, since its K follows from the areas and is not an
  // input.
  if (LossType() == 1 && ScreenType == 4) {
    Row(grid, 102, "Constant Loss Type", "K = " + JctGridRows::Num(LossValueUser()));
  } else if (LossType() == 2 || LossType() == 3) {
    JctGridRows::VariableLossRows(grid, 102, 105, CurveView());
  }
  if (JctGridRows::HasPoints(LossMultipliers())) Row(grid, 113, "Loss Multipliers", "Losses Change with Diameter");
  Row(grid, 108, "Flow Area", JctGridRows::ValueUnitsOrUnspecified(FlowArea(), FlowAreaUnits()));
  JctGridRows::BaseAreaRow(grid, 110, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  Row(grid, 109, "Restricted Area", JctGridRows::ValueUnitsOrUnspecified(RestrictedArea, RestrictedAreaUnits));
  JctGridRows::OptimizationRows(grid, 111, 112, *this);
  return false;
}

bool CJctScreen::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctScreen* s = source.TypedSlot<CJctScreen>(14);
  // A source without a screen object, or this very object, leaves everything unchanged.
  if (s == nullptr || s == this) return false;
  const bool saved = RaiseLoadingFlag();
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    switch (row.id) {
      case 102:
      case 103:
      case 105:
        // A curve from the source also makes this screen user specified, through SetLossType.
        SetLossType(s->LossType());
        JctGridRows::CopyLossCurve(*this, *s, owner, source);
        break;
      case 106:
      case 107:
        // Type and r/D travel together whichever of the two rows is ticked, so a round-edged plate
        // does not arrive without its edge ratio.
        ScreenType = s->ScreenType;
        R_D = s->R_D;
        // A standard screen has no curve. If this screen had loss type 3 and takes type 2, a wire
        // screen, its loss type goes back to 1; a source of type 4 leaves the loss type alone.
        if (ScreenType < 4) SetLossType(1);
        break;
      case 108:
        // Each setter converts the area anew, so the result is right once the units have followed.
        SetFlowArea(s->FlowArea());
        SetFlowAreaUnits(s->FlowAreaUnits());
        break;
      case 109:
        RestrictedArea = s->RestrictedArea;
        RestrictedAreaUnits = CommonStrings::TrimBlanks(s->RestrictedAreaUnits);
        break;
      case 110:
        JctGridRows::CopyBaseArea(*this, *s);
        break;
      case 113: CopyMultiplierTableFrom(*s); break;
      case 111: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      case 112: MergeConstraintsFrom(*s, row.action); break;
      default: break;
    }
  }
  // Same rule as in CopyJctTypeFrom: the older type becomes a constant K that is still to be
  // entered.
  if (LossType() == 0) {
    SetLossType(1);
    SetLossValueUser(-1.0f);
  }
  // The flag is lowered for the two updates and then put back as the caller had it.
  SetLoadingFlag(false);
  // Comes before the loss update, because UpdateLossFactor gives up when the base area is not
  // positive.
  UpdateBaseArea();
  UpdateLossFactor(0);
  SetLoadingFlag(saved);
  return false;
}

std::vector<std::string> CJctScreen::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& /*parent*/) {
  // The full form, typeFlag 2, also names areas that are unspecified and mentions loss
  // multipliers; the short form leaves those lines out.
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  const char* kind = ScreenGridTypeText(ScreenType);
  lines.push_back(kind != nullptr ? std::string("Screen Type: ") + kind : std::string());
  if (ScreenType == 1 && R_D > 0.0f) lines.push_back("r/D= " + JctGridRows::Num(R_D));
  if (LossType() == 1 && ScreenType == 4) {
    lines.push_back("K= " + JctGridRows::Num(LossValueUser()));
  } else if (LossType() == 2 || LossType() == 3) {
    JctGridRows::VariableLossPopUp(lines, CurveView());
  }
  if (full && JctGridRows::HasPoints(LossMultipliers())) lines.push_back("Losses Change with Diameter");
  // Handles both area lines: a value with units is always shown, one without units only in the
  // full form.
  auto valueLine = [&](const std::string& caption, float value, const std::string& units) {
    if (CommonStrings::IsTextSpecified(units)) {
      lines.push_back(caption + JctGridRows::ValueUnits(value, units));
    } else if (full) {
      lines.push_back(caption + JctGridRows::kUnspecified);
    }
  };
  valueLine("Flow Area: ", FlowArea(), FlowAreaUnits());
  valueLine("Restricted Area= ", RestrictedArea, RestrictedAreaUnits);
  JctGridRows::BaseAreaPopUp(lines, full, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(OptimizeFlag()));
  lines.push_back("# Constraints= " + JctGridRows::ConstraintCountText(*this));
  // Counted last, when no more lines are added, so that the stored number agrees with the returned
  // list.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// The ids listed here are the param values that JctTypeMDColumns and JctTypeMDCells switch on, so
// an added item needs a case in both. Their order in the list is not numeric.
std::vector<std::pair<std::int16_t, std::string>> CJctScreen::MDSelectionItems() const {
  return {{106, "Screen Type"},         {108, "Flow Area"},   {107, "R/D"},         {109, "Restricted Area"},
          {102, "Loss Model"},          {103, "Loss Value"},  {110, "Base Area"},   {104, "Curve Fit Parameters"},
          {105, "Polynomial Constants"}, {111, "Optimization Level"}, {112, "Constraint List"}, {114, "Cost Database"}};
}

// Headings for one listing item. An item with a value and its units takes two columns, and
// JctTypeMDCells has to deliver its cells in the same order. An unknown id gives an empty list in
// both.
std::vector<CJctType::MDColumn> CJctScreen::JctTypeMDColumns(std::int16_t param) const {
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102: return {{"Loss", "Model", left}};
    case 103: return {{"Loss", "Value", right}};
    case 104: return JctGridRows::CurveVariableColumns();
    case 105: return JctGridRows::ConstantColumns("Loss");
    case 106: return {{"Screen", "Type", left}};
    case 107: return {{"R/D", "", right}};
    case 108: return {{"Flow", "Area", right}, {"Flow Area", "Units", left}};
    case 109: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 110: return {{"Base Area", "", right}, {"Base Area", "Units", left}};
    case 111: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 112: return {{"Constraints", "", left}};
    case 114: return {{"Jct. Cost", "Database", left}};
    default: return {};
  }
}

std::vector<std::string> CJctScreen::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  switch (param) {
    case 102:
      switch (LossType()) {
        case 0: return {""};
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        default: return {};
      }
    case 103:
      if (LossType() == 2 || LossType() == 3) return {"Variable"};
      // The older type 0 shows its K only when it is positive; a constant K is shown as stored,
      // including the -1 of a value still to be given.
      if (LossType() == 1 || (LossType() == 0 && LossValueUser() > 0.0f)) return {JctGridRows::Num(LossValueUser())};
      return {""};
    case 104: return JctGridRows::CurveVariableCells(CurveView());
    case 105: return JctGridRows::ConstantCells(CurveView());
    case 106: {
      // Shorter names than in the grid, indexed by the screen type. The range test below keeps a
      // code outside 0 to 4 from reading past the array.
      static const char* const names[] = {"Sharp-Edged", "Round-Edged", "Wire Mesh", "Silk Thread", "Custom"};
      return {ScreenType >= 0 && ScreenType <= 4 ? names[ScreenType] : ""};
    }
    case 107: return {R_D > 0.0f ? JctGridRows::Num(R_D) : std::string()};
    case 108: return JctGridRows::ValueUnitsCells(FlowArea(), FlowAreaUnits());
    case 109: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 110: return JctGridRows::BaseAreaCells(BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
    case 111: return {JctGridRows::OptimizationLevelName(OptimizeFlag())};
    case 112: return {JctGridRows::ConstraintNamesText(*this)};
    case 114: return {JctGridRows::CostDatabaseCell(parent)};
    default: return {};
  }
}
