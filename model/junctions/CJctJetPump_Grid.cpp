// CJctJetPump: its rows of the global junction edit grid and the listing members.
#include "common/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/JctGridRows.h"
#include "platform/ui/Grid.h"

// The number given to a row comes back through the ticked rows in CopyJctTypeDataFromGrid and
// picks the case in CopyItemsFrom. A row under a wrong number would copy another property.
bool CJctJetPump::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  using JctGridRows::Section;
  auto ratio = [](float value) { return value > 0.0f ? JctGridRows::Num(value) : std::string(JctGridRows::kUnspecified); };
  auto flowOrPressure = [](float value, const std::string& units) {
    return value > 0.0f && CommonStrings::IsTextSpecified(units) ? JctGridRows::ValueUnits(value, units)
                                                                 : std::string(JctGridRows::kUnspecified);
  };
  Section(grid, "Jet Pump Model");
  Row(grid, 102, "P Ratio @ Zero Flow", ratio(PRatioZeroFlowRatio));
  Row(grid, 103, "P Ratio @ Max Flow", ratio(PRatioMaxFlowRatio));
  Row(grid, 104, "Max Flow Ratio", ratio(MaxFlowRatio));
  Row(grid, 105, "Supply Flow", flowOrPressure(SupplyFlow, SupplyFlowUnits));
  Row(grid, 106, "Supply Pressure", flowOrPressure(SupplyPressure, SupplyPressureUnits));
  // A temperature that has been given is shown in any model. The Unspecified row appears only
  // where heat transfer makes the temperature necessary.
  if (CommonStrings::IsTextSpecified(SupplyTemperatureUnits)) {
    Row(grid, 107, "Supply Temperature", JctGridRows::ValueUnits(SupplyTemperature, SupplyTemperatureUnits));
  } else if (JctGridRows::HeatTransferModel()) {
    Row(grid, 107, "Supply Temperature", JctGridRows::kUnspecified);
  }
  Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  // Conditions other than 0 and 1 get no row, as there is no text for them here.
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 1) {
    Row(grid, 101, "Special Condition", parent.SpecialCondition() == 1 ? "Closed" : "None");
  }
  Section(grid, "Optimization");
  Row(grid, 108, "Optimization Level", JctGridRows::OptimizationLevelName(optimizeFlag_));
  return false;
}

bool CJctJetPump::CopyJctTypeDataFromGrid(CJctCommon& /*owner*/, const CJctCommon& source, const ui::FlexGrid& grid) {
  std::vector<std::int16_t> items;
  // Collects the numbers of the ticked rows and leaves the choice of fields to CopyItemsFrom, so
  // unticked properties keep their values.
  for (const JctGridRows::TickedRow& t : JctGridRows::TickedRows(grid)) items.push_back(t.id);
  CopyItemsFrom(source, items);
  return false;
}

std::vector<CJctType::MDColumn> CJctJetPump::JctTypeMDColumns(std::int16_t param) const {
  std::vector<MDColumn> columns;
  for (const auto& [line1, line2] : MDHeaderColumns(param)) {
    // Units and the cost database are text and stand left, the optimization level is centred, and
    // the numbers stand right.
    const bool text = line2 == "Units" || param == 109;
    columns.push_back({line1, line2, param == 108 ? ui::AlignCenterBottom : text ? ui::AlignLeftBottom : ui::AlignRightBottom});
  }
  return columns;
}

std::vector<std::string> CJctJetPump::JctTypeMDCells(const CJctCommon& /*parent*/, std::int16_t param) const {
  // The tabbed row of FillJctTypeMDGrid is cut into cells, so both forms of the listing show the
  // same text.
  std::string row;
  FillJctTypeMDGrid(param, row);
  return JctGridRows::SplitTabbedCells(row);
}
