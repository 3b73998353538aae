// CJctControlValve: its rows of the global junction edit grid with their copy, its pop-up lines
// and its listing columns.
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

namespace {

// These ids are matched by position, so their order matters. The same set goes to TransientRows
// when the grid is filled and to CopyTransientRow when ticked rows are copied, which is what lets
// a ticked id find the data it was drawn from.
constexpr JctGridRows::TransientIds kControlValveTransientIds{125, 126, 124, 119, 120, 123, 122};

// Returns null for a type outside 0 to 3, and callers must test for that before building a string
// from it. The grid then leaves out the row, while the pop-up prints an empty name.
const char* ControlValveTypeName(std::int16_t valveType) {
  switch (valveType) {
    case 0: return "Pressure Reducing (PRV)";
    case 1: return "Pressure Sustaining (PSV)";
    case 2: return "Flow Control (FCV)";
    case 3: return "Pressure Drop Control (PDCV)";
    default: return nullptr;
  }
}

// The caller passes the captions, so the grid and the pop-up share one rule with different
// wording. Type 0 with a loss of 50 gives the cv caption followed by 50. Type -1 returns the none
// text and ignores the loss, and a type not listed, 1 included, is shown as K.
std::string ControlValveFullOpenText(std::int16_t lossType, float loss, const char* cv, const char* cvTable,
                                     const char* k, const char* none) {
  switch (lossType) {
    case -1: return none;
    case 0: return cv + JctGridRows::Num(loss);
    case -2: return cvTable + JctGridRows::Num(loss);
    default: return k + JctGridRows::Num(loss);
  }
}

}  // namespace

// Each row is written with an id that CopyJctTypeDataFromGrid later switches on, so an id changed
// here must change there too. Text is built from this valve's fields, while the special condition
// and the common rows come from the parent junction.
bool CJctControlValve::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Control Valve Model");
  if (const char* name = ControlValveTypeName(ValveType)) Row(grid, 102, "Valve Type", name);
  // The units text decides whether a setpoint exists: without it no setpoint row appears, whatever
  // number ControlValue holds. Units with a type outside 0 to 3 also give no row.
  if (CommonStrings::IsTextSpecified(ControlUnits)) {
    const std::string value = JctGridRows::ValueUnits(ControlValue, ControlUnits);
    if (ValveType == 0 || ValveType == 1) {
      Row(grid, 103, "Control Pressure", value + (Stagnation != 0 ? " (static)" : " (stagnation)"));
    } else if (ValveType == 2) {
      Row(grid, 103, "Control Flow", value);
    } else if (ValveType == 3) {
      Row(grid, 103, "Control Pressure Drop", value);
    }
  }
  Row(grid, 127, "Always Control (add pressure if necessary)", AlwaysControl ? "Yes" : "No");
  // With the default in use the stored inlet and outlet actions are not shown. Otherwise both
  // halves are joined: inlet 1 and outlet 0 read "Close if insufficient upstream/Open if excessive
  // downstream".
  if (UseDefaultFailureAction) {
    Row(grid, 104, "Action if Setpoint Not Achievable", "Default");
  } else {
    Row(grid, 104, "Control Failure Action",
        std::string(FailureActionInlet != 0 ? "Close if insufficient upstream" : "Open if insufficient upstream") +
            (FailureActionOutlet != 0 ? "/Close if excessive downstream" : "/Open if excessive downstream"));
  }
  Row(grid, 105, "Full Open Loss Type",
      ControlValveFullOpenText(LossType, FullOpenLoss, "Cv= ", "Cv from Table = ", "K= ", "No Loss"));
  JctGridRows::Section(grid, "Transient Data");
  JctGridRows::TransientRows(grid, *this, TransientSpecialCondition, kControlValveTransientIds);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  // A code other than 0, 1 or 2 adds no row, so the grid then offers no special condition to tick.
  switch (parent.SpecialCondition()) {
    case 0: Row(grid, 101, "Special Condition", "None"); break;
    case 1: Row(grid, 101, "Special Condition", "Closed"); break;
    case 2: Row(grid, 101, "Special Condition", "Fully Open - No Control"); break;
    default: break;
  }
  Row(grid, 107, "Open Percentages", "Apply New Table");
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 108, "Optimization Level", JctGridRows::OptimizationLevelName(OptimizeLevel));
  JctGridRows::ConstraintsRow(grid, 110, Constraints);
  return false;
}

// Copies from the source valve only the data behind the rows ticked in the grid. The result is
// true only when a transient table was turned down for its units; the other ticked rows are still
// applied in that case. A source without a control valve, or this same valve, changes nothing and
// returns false.
bool CJctControlValve::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctControlValve* s = source.TypedSlot<CJctControlValve>(9);
  if (s == nullptr || s == this) return false;
  bool refused = false;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // The shared helper gets the first chance at each row, and the switch below sees only the ids
    // for which it returned false.
    if (JctGridRows::CopyTransientRow(row.id, kControlValveTransientIds, *this, TransientSpecialCondition, *s,
                                      s->TransientSpecialCondition)) {
      continue;
    }
    switch (row.id) {
      // Ticking either the type or the setpoint row brings over all five fields, because a value
      // and its units only make sense with the valve type they were set for. Copying 103 alone
      // therefore also changes the valve type.
      case 102:
      case 103:
        ValveType = s->ValveType;
        ControlType = s->ControlType;
        Stagnation = s->Stagnation;
        ControlValue = s->ControlValue;
        ControlUnits = s->ControlUnits;
        break;
      case 106:
        RemoteJct = s->RemoteJct;
        RemoteJctInOut = s->RemoteJctInOut;
        break;
      case 127: AlwaysControl = s->AlwaysControl; break;
      case 104:
        UseDefaultFailureAction = s->UseDefaultFailureAction;
        FailureActionInlet = s->FailureActionInlet;
        FailureActionOutlet = s->FailureActionOutlet;
        // Runs after the three fields are assigned, so it works on the copied setting and not on
        // the old one.
        ApplyDefaultFailureActions();
        break;
      case 105:
        LossType = s->LossType;
        FullOpenLoss = s->FullOpenLoss;
        break;
      case 107:
        // The old table is cleared before the source is looked at. When the source has no open
        // percentage data, the clearing is all that happens and nothing is copied in.
        ClearAllOpenPctData(false);
        if (s->OpenPctInfo() != nullptr && OpenPctInfo() != nullptr) OpenPctInfo()->CopyMeFrom(*s->OpenPctInfo());
        break;
      case 108: OptimizeLevel = s->OptimizeLevel; break;
      case 109: CVListName = s->CVListName; break;
      case 110: Constraints.MergeFrom(s->Constraints, row.action); break;
      case 119:
      // Rows 119 and 120 stand for transient tables 0 and 1. A table is copied only if its units
      // equal this valve's ControlUnits or are "Percent", which fits any setpoint. ControlUnits is
      // read at this moment, so a 102 or 103 row handled earlier in the loop has already replaced
      // it.
      case 120: {
        const std::int16_t k = row.id == 119 ? 0 : 1;
        const CRawDataSet* table = static_cast<const CJctTransientData&>(*s).TransientData(k);
        // A missing source table counts as having the units "None", so it passes only if
        // ControlUnits holds that same text.
        const std::string units = table != nullptr ? table->YUnits(1) : std::string("None");
        if (units == ControlUnits || units == "Percent") {
          JctGridRows::CopyTable(*this, *s, k);
        } else {
          // The existing table stays as it was. The three messages go to the owning junction under
          // its own number, and the flag makes the whole call return true.
          const std::string n = std::to_string(owner.Number());
          owner.AddStringToErrorArray("Junction J" + n + " - New transient data units (" + units +
                                      ") do not match original Control Setpoint units (" + ControlUnits + ").");
          owner.AddStringToErrorArray("  -- Set the transient data units for J" + n +
                                      " by selecting the correct Valve Type and Control Setpoint units");
          owner.AddStringToErrorArray("  -- on the Control Valve Model tab, or by applying changes to the J" + n +
                                      " Control Type and Setpoint");
          refused = true;
        }
        break;
      }
      default: break;
    }
  }
  return refused;
}

// Builds the pop-up text; typeFlag 2 asks for the full version, which also lists settings left at
// None or No and an open percentages line. The short version drops those to save room.
std::vector<std::string> CJctControlValve::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  switch (parent.SpecialCondition()) {
    case 1: lines.push_back("Special Condition: Failed Closed"); break;
    case 2: lines.push_back("Special Condition: Failed Open"); break;
    case 0:
      if (full) lines.push_back("Special Condition: None");
      break;
    default: break;
  }
  const char* name = ControlValveTypeName(ValveType);
  lines.push_back(std::string("Valve Type: ") + (name != nullptr ? name : ""));
  if (CommonStrings::IsTextSpecified(ControlUnits)) {
    // Indexed directly by ValveType, so the order must follow the type codes and the range test
    // below must stay. Type 1 with Stagnation 0 gives "Control Pressure= ", the value with its
    // units, then " (stagnation)".
    static const char* const captions[] = {"Control Pressure: ", "Control Pressure= ", "Control Flow= ",
                                           "Control Pressure Drop= "};
    if (ValveType >= 0 && ValveType <= 3) {
      std::string line = captions[ValveType] + JctGridRows::ValueUnits(ControlValue, ControlUnits);
      if (ValveType <= 1) line += Stagnation != 0 ? " (static)" : " (stagnation)";
      lines.push_back(line);
    }
  }
  // A pressure drop valve (type 3) gets neither the always control line nor any failure action.
  // Types 0 and 1 report both sides, and type 2 reports only the inlet action.
  if (ValveType != 3) {
    if (AlwaysControl) {
      lines.push_back("Always Control (add pressure if necessary): Yes");
    } else if (full) {
      lines.push_back("Always Control (add pressure if necessary): No");
    }
    auto action = [](std::int16_t value) { return value != 0 ? "Close" : "Open Fully"; };
    if (ValveType == 0 || ValveType == 1) {
      lines.push_back(std::string("Action if Unachievable Upstream Pressure: ") + action(FailureActionInlet));
      lines.push_back(std::string("Action if Unachievable Downstream Pressure: ") + action(FailureActionOutlet));
    } else if (ValveType == 2) {
      lines.push_back(std::string("Action if Insufficient Pressure: ") + action(FailureActionInlet));
    }
  }
  lines.push_back(ControlValveFullOpenText(LossType, FullOpenLoss, "Full Open Cv= ", "Full Open Cv from Table = ",
                                           "Full Open K= ", "No Loss When Fully Open"));
  if (full) lines.push_back("Open Percentages");
  JctGridRows::TransientPopUp(lines, *this, TransientSpecialCondition, full, false);
  JctGridRows::OptimizationPopUp(lines, OptimizeLevel, &Constraints);
  // The pop-up holds at most 30 lines. Of 34 lines the last four are dropped, and since transient
  // and optimization lines are added last, they go first. The count is taken after the cut so that
  // it agrees with the returned vector.
  if (lines.size() > 30) lines.resize(30);
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// The ids offered here are the params that JctTypeMDColumns and JctTypeMDCells answer to, so a new
// entry needs a case in both.
void CJctControlValve::FillJctTypeMDSelection(ui::ListBox& list, int& line) const {
  static const JctMDParams::JctMDChoice::Items items = {
      {101, "Special Condition"}, {102, "Control Valve Type"}, {103, "Control Setting"},
      {127, "Always Control"},    {104, "Action On Failure"},  {105, "Fully Open Loss"},
      {107, "Open Percentage"},   {108, "Optimization Level"}, {110, "Constraint List"}};
  mdChoice_.FillSelection(list, line, items);
}

// Takes over the listing choices of the template junction and no other data. Without a template,
// without a control valve in it, or when the template is this valve, the present choices stay.
void CJctControlValve::TransferMDSettings() {
  if (!GLOBAL::TemplateJct) return;
  const CJctControlValve* source = GLOBAL::TemplateJct->TypedSlot<CJctControlValve>(9);
  if (source != nullptr && source != this) mdChoice_.params = source->mdChoice_.params;
}

// Gives the two header lines and the alignment of each column for one listing item. JctTypeMDCells
// must return the same number of cells for the same param, for instance three for 103 and two for
// 104, or the values would no longer stand under their headers.
std::vector<CJctType::MDColumn> CJctControlValve::JctTypeMDColumns(std::int16_t param) const {
  // Transient params are recognised first by their kind; a negative kind means the param belongs
  // to the switch below.
  if (const int kind = JctGridRows::TransientKind(param, 119); kind >= 0) {
    return JctGridRows::TransientColumns(kind, "Data Exists");
  }
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  const int centre = ui::AlignCenterBottom;
  switch (param) {
    case 102: return {{"Valve", "Type", left}};
    case 103: return {{"Control", "Setting", right}, {"Control", "Units", left}, {"Pressure/", "Head Type", left}};
    case 104: return {{"Close", "Type", left}, {"Downstream", "Action", left}};
    case 105: return {{"Full Open", "Loss Type", centre}, {"Full Open", "Loss", right}};
    case 107: return {{"Open Pct.", "Data Exists", centre}};
    case 108: return {{"Optimization", "Level", centre}};
    case 109: return {{"Control Valve", "List", left}};
    case 110: return {{"Constraints", "", left}};
    case 127: return {{"Always", "Control", left}};
    default: return {};
  }
}

std::vector<std::string> CJctControlValve::JctTypeMDCells(const CJctCommon& /*parent*/, std::int16_t param) const {
  if (const int kind = JctGridRows::TransientKind(param, 119); kind >= 0) {
    return {JctGridRows::TransientCell(*this, TransientSpecialCondition, kind)};
  }
  // For a pressure drop valve the loss, open percentage and always control cells read "N/A"
  // whatever the fields hold.
  const bool pdcv = ValveType == 3;
  auto action = [](std::int16_t value) { return std::string(value != 0 ? "Close" : "Fully Open"); };
  switch (param) {
    case 102: {
      static const char* const names[] = {"PRV", "PSV", "FCV", "PDCV"};
      return {ValveType >= 0 && ValveType <= 3 ? names[ValveType] : ""};
    }
    case 103: {
      // Three blanks, not an empty list, keep the row in step with the three setpoint columns.
      if (!CommonStrings::IsTextSpecified(ControlUnits)) return {"", "", ""};
      // The head type applies to pressure setpoints only. A flow control valve set to 100 gpm
      // gives the cells 100, gpm and N/A.
      const std::string kind = ValveType <= 1 ? (Stagnation != 0 ? "Static" : "Stagnation") : "N/A";
      return {JctGridRows::Num(ControlValue), CommonStrings::TrimBlanks(ControlUnits), kind};
    }
    case 104:
      if (ValveType == 0 || ValveType == 1) return {action(FailureActionInlet), action(FailureActionOutlet)};
      if (ValveType == 2) return {action(FailureActionInlet), "N/A"};
      return {"N/A", "N/A"};
    case 105:
      if (pdcv) return {"N/A", "N/A"};
      switch (LossType) {
        case -1: return {"None", "N/A"};
        case 0: return {"Cv", JctGridRows::Num(FullOpenLoss)};
        case 1: return {"K", JctGridRows::Num(FullOpenLoss)};
        // For a table the loss shown is looked up in the open percentage data at 100, and
        // FullOpenLoss is not used. Without that data the cell reads "N/A".
        case -2:
          return {"CV Table", OpenPctInfo() != nullptr ? JctGridRows::Num(OpenPctInfo()->GetInterpolatedValue(100.0f, 1, true))
                                                        : std::string("N/A")};
        default: return {"", ""};
      }
    case 107:
      if (pdcv) return {"N/A"};
      // "Yes" needs at least one data point; a table object that exists but is empty counts as
      // "No".
      return {OpenPctInfo() != nullptr && OpenPctInfo()->NumDataPoints() > 0 ? "Yes" : "No"};
    case 108: return {JctGridRows::OptimizationLevelName(OptimizeLevel)};
    // The list name is shown only at optimization level 5; at other levels a stored name stays
    // hidden.
    case 109: return {OptimizeLevel == 5 ? CVListName : std::string("N/A")};
    case 110: return {JctGridRows::ConstraintNamesText(Constraints)};
    case 127: return {pdcv ? std::string("N/A") : std::string(AlwaysControl ? "Yes" : "No")};
    default: return {};
  }
}
