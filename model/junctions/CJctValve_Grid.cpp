// CJctValve: its rows of the global junction edit grid with their copy, the global parameter
// change, the pop-up lines and the listing columns.
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctBasicType.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/JctGridRows.h"
#include "model/pipes/CAddLoss.h"
#include "platform/ui/Grid.h"

namespace {

// One id set serves both TransientRows in the fill and CopyTransientRow in the copy, so the
// transient rows that are drawn and the ones recognised when ticked stay the same.
constexpr JctGridRows::TransientIds kValveTransientIds{122, 123, 121, 116, 117, 120, 119};

// Gives an empty string when the handbook manager is absent, the index is 0 or less, or no item is
// found, so callers may pass AddLossIndex unchecked and their line then ends after "Handbook - ".
std::string ValveHandbookName(std::int32_t index) {
  if (!COMPDATA::AddLossMgr || index <= 0) return std::string();
  const CAddLoss* item = COMPDATA::AddLossMgr->AddLossItem(index);
  return item != nullptr ? item->GetDisplayName(2, false) : std::string();
}

// Codes 2 and 3 get a name only when ownModel is true, which the copy uses for the valve's own
// LossType. For the source's transient loss model it passes false, and those codes come out blank
// in the message.
const char* ValveLossModelName(std::int16_t lossType, bool ownModel) {
  switch (lossType) {
    case 0: return "Cv Constant";
    case 1: return "K Constant";
    case 2: return ownModel ? "K Variable" : "";
    case 3: return ownModel ? "Resistance Curve" : "";
    default: return "";
  }
}

}  // namespace

// The number given to each row is its identity: CopyJctTypeDataFromGrid later picks the fields to
// copy by the id of the ticked row. Changing an id or adding a row here therefore needs the
// matching change there. The result is false in all cases.
bool CJctValve::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Num;
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Loss Model");
  if (ValveSource == 0) {
    Row(grid, 111, "Valve Data Source", "Handbook - " + ValveHandbookName(AddLossIndex));
  } else if (ValveSource == 1) {
    Row(grid, 111, "Valve Data Source", "User Specified (Not Handbook)");
  }
  // With LossType 0, CvType decides where the Cv comes from: nonzero means the open percentage
  // table read at PctOpen, zero means the value typed by the user. A negative value suppresses the
  // row, while 0 still gets one.
  if (LossType == 0 && CvType != 0) {
    if (PctOpen >= 0.0f) Row(grid, 102, "Cv From Open % Table", "% Open= " + Num(PctOpen));
  } else if (LossType == 0) {
    if (LossValueUser() >= 0.0f) Row(grid, 102, "User Specified Cv", "Cv= " + Num(LossValueUser()));
  } else if (LossType == 1) {
    if (LossValueUser() >= 0.0f) Row(grid, 102, "Constant Loss Type", "K= " + Num(LossValueUser()));
  } else if (LossType == 2 || LossType == 3) {
    VariableLossRows(grid, 102, 105);
  }
  if (HasLossMultipliers()) Row(grid, 114, "Loss Multipliers", "Losses Change with Diameter");
  Row(grid, 107, "Exit Pressure/HGL", JctGridRows::ValueUnitsOrUnspecified(BackPressure, BackPressureUnits));
  // A temperature with units is shown under any model. Without units the row appears as
  // unspecified only when the heat transfer model is on, and otherwise there is no row to tick.
  if (CommonStrings::IsTextSpecified(BackTemperatureUnits)) {
    Row(grid, 108, "Exit Temperature", JctGridRows::ValueUnits(BackTemperature, BackTemperatureUnits));
  } else if (JctGridRows::HeatTransferModel()) {
    Row(grid, 108, "Exit Temperature", JctGridRows::kUnspecified);
  }
  BaseAreaRow(grid, 110);
  JctGridRows::Section(grid, "Transient Data");
  JctGridRows::TransientRows(grid, *this, TransientSpecialCondition, kValveTransientIds);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 1) {
    Row(grid, 101, "Special Condition", parent.SpecialCondition() == 1 ? "Closed" : "None");
  }
  // This row is added whether or not the valve holds a table. Ticking it runs case 125 of the
  // copy, which clears the target's table before taking over the source's.
  Row(grid, 125, "Open Percentages", "Apply New Table");
  RestrictedAreaRow(grid, 109);
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 112, "Optimization Level", JctGridRows::OptimizationLevelName(OptimizeLevel));
  JctGridRows::ConstraintsRow(grid, 113, Constraints);
  return false;
}

// Walks the ticked rows and copies the fields behind each one from the source valve into this one.
// Returns true only if a transient table was refused; a refusal does not stop the loop, so the
// other ticked rows are still applied. A source without a valve in slot 8, or this same valve,
// changes nothing and returns false.
bool CJctValve::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctValve* t = source.TypedSlot<CJctValve>(8);
  if (t == nullptr || t == this) return false;
  // The caller's flag is kept because the method raises it while fields are half copied, lowers it
  // for the recalculation at the end, and must finally hand back the state it found.
  const bool savedLoad = loadFlag_;
  loadFlag_ = true;
  bool refused = false;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // The switch below sees a row only if neither this call nor CopyLossValveRow has claimed it,
    // so the cases for 116 and 117 run just when this call returns false for them.
    if (JctGridRows::CopyTransientRow(row.id, kValveTransientIds, *this, TransientSpecialCondition, *t,
                                      t->TransientSpecialCondition)) {
      continue;
    }
    if (CopyLossValveRow(row, {110, 114, 109, 112, 113}, *t)) continue;
    switch (row.id) {
      // These three ids bring over the whole loss model together with its source and handbook
      // item, since the loss type, CvType and PctOpen only make sense as a set. Ticking two of
      // them repeats the same copy.
      case 102:
      case 103:
      case 105:
        PctOpen = t->PctOpen;
        CvType = t->CvType;
        ValveSource = t->ValveSource;
        AddLossID = t->AddLossID;
        AddLossIndex = t->AddLossIndex;
        CopyLossModelFromGrid(owner, source, *t);
        break;
      case 125:
        ClearAllOpenPctData(false);
        if (t->OpenPctInfo() != nullptr && OpenPctInfo() != nullptr) OpenPctInfo()->CopyMeFrom(*t->OpenPctInfo());
        break;
      case 107:
        // ExitType travels with the pressure row as well as the temperature row, so applying
        // either one also makes this valve an exit valve or an inline one, as the source is.
        ExitType = t->ExitType;
        BackPressureType = t->BackPressureType;
        BackPressure = t->BackPressure;
        BackPressureUnits = CommonStrings::TrimBlanks(t->BackPressureUnits);
        break;
      case 108:
        ExitType = t->ExitType;
        BackTemperature = t->BackTemperature;
        BackTemperatureUnits = CommonStrings::TrimBlanks(t->BackTemperatureUnits);
        break;
      case 111:
        ValveSource = t->ValveSource;
        // A user specified source must not keep an old handbook item, so both references are
        // zeroed. A handbook source brings its item and forces LossType to 1: a valve at LossType
        // 0 that takes item index 12 ends with index 12 and a constant K.
        if (ValveSource != 0) {
          AddLossID = 0;
          AddLossIndex = 0;
        } else {
          AddLossID = t->AddLossID;
          AddLossIndex = t->AddLossIndex;
          LossType = 1;
        }
        break;
      case 116:
      case 117: {
        const std::int16_t k = row.id == 116 ? 0 : 1;
        const CRawDataSet* table = static_cast<const CJctTransientData&>(*t).TransientData(k);
        const bool percent = table != nullptr && table->YUnits(1) == "Percent";
        // Table values are tied to the loss model unless their Y unit is "Percent". With LossType
        // 0 here and 1 in the source, a percent table is copied and any other is refused. The test
        // uses the LossType of this moment, so a handbook row 111 handled earlier in the loop has
        // already set it to 1.
        if (LossType == t->LossType || percent) {
          JctGridRows::CopyTable(*this, *t, k);
        } else {
          const std::string n = std::to_string(owner.Number());
          owner.AddStringToErrorArray("Junction J" + n + " - New Valve transient Loss Model (" +
                                      ValveLossModelName(t->LossType, false) +
                                      ") does not match original Valve Loss Model (" +
                                      ValveLossModelName(LossType, true) + ").");
          owner.AddStringToErrorArray("  -- Set the transient Loss Model for J" + n +
                                      " by selecting the correct Valve Loss Model");
          owner.AddStringToErrorArray("  -- on the Loss Model tab, or by applying changes to the J" + n +
                                      " Loss Model.");
          refused = true;
        }
        break;
      }
      default: break;
    }
  }
  loadFlag_ = false;
  // Both updates run once, after the last row, because the copied fields feed them and
  // recalculating between rows would work on a mix of old and new data.
  UpdateBaseArea();
  UpdateLossFactor(0);
  loadFlag_ = savedLoad;
  return refused;
}

// Returns 0 when the change is accepted, 2 for a parameter not handled here, 3 when the parameter
// does not apply to this valve, and 4 for a value out of range; other codes come from the called
// helpers.
std::int32_t CJctValve::ChangeJctSpecificParams(std::int16_t parameterID, std::int16_t changeCode, float newSingle,
                                               std::int16_t newInt, const std::string& /*newText*/) {
  switch (parameterID) {
    case 4: return newInt == 0 || newInt == 1 ? 0 : 4;
    case 5: return JctConstraintList::ChangeOptimizationLevel(OptimizeLevel, changeCode, newInt);
    case 800: return ChangeLossValue(changeCode, newSingle);
    case 801: {
      int error = 0;
      // The edit is worked out on a local copy, so a refused change leaves the stored area alone:
      // an area of 2 whose edit yields 0 returns 4 and stays 2.
      float value = RestrictedArea;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, value, error);
      if (error != 0) return error;
      if (value <= 0.0f) return 4;
      RestrictedArea = value;
      return 0;
    }
    case 803:
    case 804: {
      // Exit pressure and temperature can be edited only on an exit valve, marked by ExitType -1,
      // and the temperature also needs the heat transfer model.
      if (ExitType != -1) return 3;
      const bool pressure = parameterID == 803;
      if (!pressure && !JctGridRows::HeatTransferModel()) return 3;
      float& target = pressure ? BackPressure : BackTemperature;
      const std::string& units = pressure ? BackPressureUnits : BackTemperatureUnits;
      int error = 0;
      float value = target;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, value, error);
      if (error != 0) return error;
      const float absolute = pressure ? JctEditUnits::PressureToPsia(value, units) : JctEditUnits::TemperatureToRankine(value, units);
      // A negative entry is legal as long as its absolute equivalent is positive. An entry of -5
      // that converts to 9.7 passes, while -20 converting to -5.3 is refused.
      if (value <= 0.0f && absolute <= 0.0f) return 4;
      target = value;
      return 0;
    }
    default: return 2;
  }
}

// A typeFlag of 2 asks for the full listing, which also names things left unspecified. Any other
// value gives the short form, which for example mentions the data source only if it is the
// handbook.
std::vector<std::string> CJctValve::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  using JctGridRows::Num;
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  JctGridRows::ClosedConditionPopUp(lines, parent.SpecialCondition(), full);
  if (full || ValveSource == 0) {
    if (ValveSource == 0) {
      lines.push_back("Loss Data Source: Handbook - " + ValveHandbookName(AddLossIndex));
    } else {
      lines.push_back(std::string("Loss Data Source:") + (ValveSource == 1 ? " User Specified" : ""));
    }
  }
  if (LossType == 0 && CvType == 0) {
    if (LossValueUser() >= 0.0f) lines.push_back("Cv= " + Num(LossValueUser()));
  } else if (LossType == 0) {
    if (PctOpen >= 0.0f) lines.push_back("Open %= " + Num(PctOpen));
  } else if (LossType == 1) {
    if (LossValueUser() >= 0.0f) lines.push_back("K= " + Num(LossValueUser()));
  } else if (LossType == 2 || LossType == 3) {
    VariableLossPopUp(lines);
  }
  if (full) {
    lines.push_back("Open Percentage Data");
    if (HasLossMultipliers()) lines.push_back("Losses Change with Diameter");
  }
  if (ExitType == -1 || full) {
    if (CommonStrings::IsTextSpecified(BackPressureUnits)) {
      lines.push_back("Exit Pressure/HGL= " + JctGridRows::ValueUnits(BackPressure, BackPressureUnits));
    } else if (full) {
      lines.push_back("Exit Pressure/HGL= Unspecified");
    }
    if (CommonStrings::IsTextSpecified(BackTemperatureUnits)) {
      lines.push_back("Exit Temperature= " + JctGridRows::ValueUnits(BackTemperature, BackTemperatureUnits));
    } else if (full && JctGridRows::HeatTransferModel()) {
      lines.push_back("Exit Temperature= Unspecified");
    }
  }
  BaseAreaPopUp(lines, full);
  RestrictedAreaPopUp(lines, full);
  JctGridRows::TransientPopUp(lines, *this, TransientSpecialCondition, full);
  JctGridRows::OptimizationPopUp(lines, OptimizeLevel, &Constraints);
  // Only the first 40 lines are kept, so 43 lines lose their last three. The count is stored after
  // the cut to agree with the returned list.
  if (lines.size() > 40) lines.resize(40);
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// The list is built on the first call and shared by all valves, which makes returning a reference
// valid. Except for 101, each id has a case in both JctTypeMDColumns and JctTypeMDCells.
const JctMDParams::JctMDChoice::Items& CJctValve::MDSelectionItems() const {
  static const JctMDParams::JctMDChoice::Items items = {
      {101, "Special Condition"},   {106, "Exit Valve"},          {107, "Exit Pressure"},
      {108, "Exit Temperature"},    {109, "Restricted Area"},     {102, "Loss Model"},
      {124, "Cv Type"},             {103, "Loss Value"},          {126, "Open Pecentage Value"},
      {125, "Open Percentage Data"}, {110, "Base Area"},          {104, "Curve Fit Parameters"},
      {105, "Polynomial Constants"}, {111, "Valve Source"},       {112, "Optimization Level"},
      {113, "Constraint List"},     {115, "Cost Database"}};
  return items;
}

std::vector<CJctType::MDColumn> CJctValve::JctTypeMDColumns(std::int16_t param) const {
  // Transient parameters are numbered from 116 and are tested before the switch; a negative kind
  // means the parameter is an ordinary one. JctTypeMDCells makes the same test, so headings and
  // cells take the same branch.
  if (const int kind = JctGridRows::TransientKind(param, 116); kind >= 0) {
    return JctGridRows::TransientColumns(kind, "Data Exists");
  }
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  switch (param) {
    case 102:
    case 103:
    case 104:
    case 105: return LossMDColumns(param);
    case 106: return {{"Exit", "Valve", ui::AlignCenterBottom}};
    case 107: return {{"Exit", "Pressure", right}, {"Exit", "Pressure Units", left}};
    case 108: return {{"Exit", "Temperature", right}, {"Exit", "Temperature Units", left}};
    case 109: return {{"Restricted", "Area", right}, {"Restricted", "Area Units", left}};
    case 110: return {{"Base Area", "", right}, {"Base Area", "Units", left}};
    case 111: return {{"Valve", "Source", right}};
    case 112: return {{"Optimization", "Level", ui::AlignCenterBottom}};
    case 113: return {{"Constraints", "", left}};
    case 115: return {{"Jct. Cost", "Database", left}};
    case 124: return {{"Cv", "Type", right}};
    case 125: return {{"Open Pct.", "Data Exists", right}};
    case 126: return {{"Percent", "Open", right}};
    default: return {};
  }
}

std::vector<std::string> CJctValve::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  if (const int kind = JctGridRows::TransientKind(param, 116); kind >= 0) {
    return {JctGridRows::TransientCell(*this, TransientSpecialCondition, kind)};
  }
  switch (param) {
    case 102:
    case 103:
    case 104:
    case 105: return LossMDCells(param);
    case 106: return {ExitType == -1 ? "Yes" : "No"};
    case 107: return JctGridRows::ValueUnitsCells(BackPressure, BackPressureUnits);
    case 108: return JctGridRows::ValueUnitsCells(BackTemperature, BackTemperatureUnits);
    case 109: return JctGridRows::ValueUnitsCells(RestrictedArea, RestrictedAreaUnits);
    case 110: return BaseAreaCells();
    case 111: return {ValveSource == 0 ? "Generic" : ValveSource == 1 ? "User Specified" : ""};
    case 112: return {JctGridRows::OptimizationLevelName(OptimizeLevel)};
    case 113: return {JctGridRows::ConstraintNamesText(Constraints)};
    case 115: return {JctGridRows::CostDatabaseCell(parent)};
    case 124: return {CvType != 0 ? "Cv From Table" : "User Specified"};
    case 125: return {OpenPctInfo() != nullptr && OpenPctInfo()->NumDataPoints() > 0 ? "Yes" : "No"};
    // An opening of 0 leaves the cell blank here, although the edit grid shows a row for it.
    case 126: return {PctOpen > 0.0f ? JctGridRows::Num(PctOpen) : std::string()};
    default: return {};
  }
}
