// Junction: the loss curve of a loss-model page (equation, graph, constants grid), the choice
// lists of the grid's cells, the basis area against the upstream pipe and the loss multiplier
// table.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctLossComp.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/JunctionLossCurve.h"
#include "model/junctions/JunctionWindows.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"

namespace Junction {

namespace {

// The loss curve fields of a type object: the loss components, the loss valves and the spray
// discharge keep them under the same names.
struct CurveFields {
  std::int16_t* fitType = nullptr;
  std::int16_t* flowType = nullptr;
  std::string* flowUnits = nullptr;
  std::int16_t* pressureType = nullptr;
  std::string* pressureUnits = nullptr;
  float* maxGraphX = nullptr;
  // These are copies, while the pointers above lead into the type object: writing through a
  // pointer changes the junction, writing here does not. New constants have to go through the
  // object's SetCurveFitConstant.
  std::vector<float> constants;
};

// Tries the three classes in turn and binds the fields of the one that matches. A null type or
// another class gives false with the pointers still null, so callers must return before they
// dereference one.
bool ReadCurveFields(CJctType* type, CurveFields& f) {
  const auto take = [&f](auto& t) {
    f.fitType = &t.CurveFitType;
    f.flowType = &t.FlowType;
    f.flowUnits = &t.FlowUnits;
    f.pressureType = &t.PressureType;
    f.pressureUnits = &t.PressureUnits;
    f.maxGraphX = &t.MaxGraphX;
  };
  if (auto* c = dynamic_cast<CJctLossComp*>(type)) {
    take(*c);
    for (std::int16_t i = 0; i < c->NumCurveFitConsts; ++i) f.constants.push_back(c->CurveFitConstant(i));
    return true;
  }
  if (auto* v = dynamic_cast<CJctLossValve*>(type)) {
    take(*v);
    // NumCurveFitConsts is a method on the valve and a data member on the other two classes, so
    // this loop cannot move into the generic lambda.
    for (std::int16_t i = 0; i < v->NumCurveFitConsts(); ++i) f.constants.push_back(v->CurveFitConstant(i));
    return true;
  }
  if (auto* s = dynamic_cast<CJctSpray*>(type)) {
    take(*s);
    for (std::int16_t i = 0; i < s->NumCurveFitConsts; ++i) f.constants.push_back(s->CurveFitConstant(i));
    return true;
  }
  return false;
}

std::string CvBaseUnit() {
  const auto family = static_cast<std::size_t>(Units::kValveCv);
  return family < Units::UnitFamilies.size() ? Units::UnitFamilies[family].BaseUnit : std::string();
}

// The pipe of the model at a junction's pipe slot (its stored number, sign ignored); null when none.
const CPipe* SlotPipe(const CJctCommon& jct, std::int16_t slot) {
  // A stored -12 and a stored 12 both look up pipe 12. Index 0 of PipeList is never handed out: an
  // index of 0 or less means that the number was not found.
  const std::int16_t number = static_cast<std::int16_t>(std::abs(jct.PipeNumber(slot)));
  if (number == 0) return nullptr;
  const std::int16_t index = WORKMOD::GetPipeIndex(number);
  if (index <= 0 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// Appends below the rows already there, so the order of the calls is the order on screen. The kind
// goes into the row data and is what ApplyConstantsGridEdit switches on.
void AddConstantsRow(ui::FlexGrid& grid, const std::string& label, const std::string& value, std::int32_t kind) {
  grid.setRows(grid.rows() + 1);
  const int r = grid.rows() - 1;
  grid.setTextMatrix(r, 0, label);
  grid.setTextMatrix(r, 1, value);
  grid.setRowData(r, kind);
  // The flow and pressure parameter kinds are tested as one unbroken range, so a new kind numbered
  // between them would be marked with 1 as well.
  grid.setCell(ui::CellProp::Data, r, 1, kind >= kFlowParameterRow && kind <= kPressureUnitsRow ? 1 : 0);
}

}  // namespace

// Part 0 refreshes everything, 1 the constants grid, 2 the graph and 3 the equation. The parameter
// defaults are written back into the type object whichever part is asked for, because each part
// reads them. A junction type without curve fields leaves the page untouched.
void FillCurveFitConstantsGrid(LossCurvePage& page, CJctCommon& jct, int part) {
  CurveFields f;
  if (!ReadCurveFields(jct.SpecificJunctionType(), f)) return;
  const std::int16_t kind = *f.fitType;
  // 1. Is there a curve to draw?
  const CRawDataSet* points = nullptr;
  bool curve = false;
  // A fit whose constants are all zero, or which has none, counts as no curve and is not plotted.
  if (kind == 1 || kind == -2) {
    curve = std::any_of(f.constants.begin(), f.constants.end(), [](float c) { return c != 0.0f; });
  } else if (kind == 2) {
    // Data held by the page wins over the set named in the junction, so the graph shows what is
    // being edited. An empty temporary set does not fall back to the named one.
    if (page.tempRawData) {
      points = page.tempRawData;
      curve = points->NumDataPoints() > 0;
    } else if (CommonStrings::IsTextSpecified(jct.RawDataFileName)) {
      const std::int16_t index = COMPDATA::RawDataManager().GetDataSetIndex(jct.RawDataFileName);
      points = index > 0 ? COMPDATA::RawDataManager().RawDataSet(index) : nullptr;
      curve = points != nullptr;
    }
  }
  // 2. Parameter defaults.
  if (*f.flowType != 3 && !CommonStrings::IsTextSpecified(*f.flowUnits)) *f.flowType = COMPDATA::InputPrefs.FlowRateType;
  // Type 3 is the Reynolds number, which has no unit. It is excluded from both flow defaults
  // around this line, so the type is not replaced by the preference.
  if (*f.flowType == 3) *f.flowUnits = "None";
  // Blank units mean that the parameter was not chosen yet, so the type is taken from the
  // preferences too. This has to come before the units are filled in below: they are derived from
  // the type, and once they are set this test no longer fires.
  if (!CommonStrings::IsTextSpecified(*f.pressureUnits)) *f.pressureType = COMPDATA::InputPrefs.HGLPressure;
  if (!CommonStrings::IsTextSpecified(*f.flowUnits) && *f.flowType != 3) *f.flowUnits = COMPDATA::GetDefaultFlowUnits(*f.flowType);
  if (!CommonStrings::IsTextSpecified(*f.pressureUnits)) *f.pressureUnits = COMPDATA::GetDefaultPressureUnits(*f.pressureType, true);
  const auto count = static_cast<std::int16_t>(f.constants.size());
  // 3. Equation.
  if (part == 0 || part == 3) {
    // A Cv curve has pressure on its horizontal axis, so the pressure type takes the place of the
    // flow type. The number passed is the index of the last constant: five constants give 4, none
    // gives -1.
    if (page.cvCurve) ShowCurveFitEquation(*f.pressureType, 4, kind, static_cast<std::int16_t>(count - 1), true, page.IMG_Equation);
    else ShowCurveFitEquation(*f.flowType, *f.pressureType, kind, static_cast<std::int16_t>(count - 1), true, page.IMG_Equation);
  }
  // 4. The graph's right end.
  if (part == 0) page.TXT_MaxAxisValue.setText(*f.maxGraphX > 0.0f ? CommonNumbers::NumberToText(*f.maxGraphX) : std::string());
  // Serves the bottom axis of a Cv curve and the left axis of a pressure loss curve; a variable K
  // curve shows neither this text nor a unit on its left axis.
  const std::string pressureSymbol = GetHeadParameterName(*f.pressureType, 0, 1, false) + " (" + *f.pressureUnits + ")";
  // 5. Graph.
  if (part == 0 || part == 2) {
    ui::Graph& g = page.GRA_Curve;
    g.model.reset(1);
    g.model.series.clear();
    g.model.style = kind == 2 ? 1 : 0;
    if (page.cvCurve) g.model.bottomTitle = pressureSymbol;
    else if (*f.flowType == 3) g.model.bottomTitle = GetFlowParameterName(*f.flowType, 1);
    else g.model.bottomTitle = GetFlowParameterName(*f.flowType, 1) + " (" + *f.flowUnits + ")";
    if (page.cvCurve) g.model.leftTitle = "Cv (" + CvBaseUnit() + ")";
    else if (kind == -2) g.model.leftTitle = "K";
    else g.model.leftTitle = pressureSymbol;
    // The clamp keeps at least the two points a line needs and a count that fits the 16-bit type:
    // a preference of 0 gives 1 and is raised to 2, one of 20000 is cut to 10000.
    const auto numPoints = static_cast<std::int16_t>(std::clamp<int>(COMPDATA::GeneralPrefs.MaxDataPointsInTables + 1, 2, 10000));
    if (curve && (kind == 1 || kind == -2)) {
      float lower = 0.0f;
      // Without a positive right end the curve is drawn to 50, the same value that
      // ApplyConstantsGridEdit stores when a constant is edited.
      const float upper = *f.maxGraphX > 0.0f ? *f.maxGraphX : 50.0f;
      GRAPHICS::PlotCurveFit(g, 0, kind, count, f.constants, upper, lower, numPoints, false, 0.0f);
      g.model.xLabelFormat = GRAPHICS::AxisLabelPrintfFormat(GRAPHICS::GetAxisNumberFormat(upper));
    } else if (curve && points) {
      GRAPHICS::PlotRawDataSet(g, 0, points, 1, false);
    } else {
      // Without a curve the graph holds one point.
      GRAPHICS::GraphSet(g, 0, false).points.assign(1, ui::GraphPoint{});
    }
    SetupCurveGraph(g);
    // Has to follow the plotting, because it formats only the series that exist by then.
    ApplyGraphLineFormats(g, 1);
    g.drawGraph();
    page.BTN_UpdateGraph.setEnabled(false);
  }
  // 6 to 9. The constants grid.
  if (part == 0 || part == 1) {
    ui::FlexGrid& grid = page.GRD_Constants;
    grid.setCols(2);
    // Going back to one row drops the rows of the last fill. Row 0 then has to be written by the
    // lambda below, since AddConstantsRow starts under it.
    grid.setRows(1);
    grid.setFixedRows(0);
    grid.setFixedCols(1);
    grid.setTextMatrix(0, 0, "");
    grid.setTextMatrix(0, 1, "");
    const std::string pressureName = GetHeadParameterName(*f.pressureType, 0, 0, false);
    // The heading row is the first parameter row.
    const auto first = [&grid](const std::string& label, const std::string& value, std::int32_t rowKind) {
      grid.setTextMatrix(0, 0, label);
      grid.setTextMatrix(0, 1, value);
      grid.setRowData(0, rowKind);
      // Gives row 0 the same mark that AddConstantsRow puts on the parameter rows it appends.
      grid.setCell(ui::CellProp::Data, 0, 1, 1);
    };
    if (page.cvCurve) {
      first("Pressure Parameter", pressureName, kPressureParameterRow);
      AddConstantsRow(grid, "Pressure Units", *f.pressureUnits, kPressureUnitsRow);
    } else {
      first("Flow Parameter", GetFlowParameterName(*f.flowType, 0), kFlowParameterRow);
      AddConstantsRow(grid, "Flow Units", *f.flowType == 3 ? std::string("None") : *f.flowUnits, kFlowUnitsRow);
    }
    // A variable K fit (-2) gets no loss parameter rows, as its result is a K without a pressure
    // unit.
    if (kind == 1 || kind == 2) {
      if (page.cvCurve) {
        AddConstantsRow(grid, "Loss Parameter", "Cv", kLossParameterRow);
        AddConstantsRow(grid, "Cv Units", CvBaseUnit(), kLossUnitsRow);
      } else {
        AddConstantsRow(grid, "Pressure Parameter", pressureName, kPressureParameterRow);
        AddConstantsRow(grid, "Pressure Units", *f.pressureUnits, kPressureUnitsRow);
      }
    }
    if (kind == 1 || kind == -2) {
      // The kind carries the index, which ApplyConstantsGridEdit gets back by subtracting
      // kConstantRow: the third constant is labelled c and has kind kConstantRow + 2. Labels stop
      // at z, so from the 26th constant on they repeat while the kinds stay distinct.
      for (std::int16_t i = 0; i < count; ++i)
        AddConstantsRow(grid, std::string(1, static_cast<char>('a' + std::min<int>(i, 25))), CommonNumbers::NumberToText(f.constants[static_cast<std::size_t>(i)]),
                        kConstantRow + i);
      if (count == 0) AddConstantsRow(grid, "", "None", kNoConstantsRow);
    }
    grid.autoSize(0, 1);
    // The extra width is added after autoSize, which sets the column width anew.
    grid.setColWidth(1, grid.colWidth(1) + 240);
    grid.setColAlignment(0, ui::AlignRightCenter);
    grid.setColAlignment(1, ui::AlignLeftCenter);
    CommonControls::RefreshGridComboButtons(grid, 1, -1);
  }
}

// Stores one edited cell in the type object and reports what the caller has to redraw; it touches
// neither grid nor graph itself. rowKind is the value the fill put into the row data. For a type
// without curve fields the result comes back with its defaults.
ConstantsEdit ApplyConstantsGridEdit(CJctCommon& jct, std::int32_t rowKind, const std::string& text) {
  ConstantsEdit edit;
  CJctType* type = jct.SpecificJunctionType();
  CurveFields f;
  if (!ReadCurveFields(type, f)) return edit;
  // The list position of a parameter's name.
  const auto position = [&text](const std::string& list) {
    int at = 0;
    std::size_t start = 0;
    while (true) {
      const std::size_t bar = list.find('|', start);
      if (list.substr(start, bar == std::string::npos ? std::string::npos : bar - start) == text) return at;
      if (bar == std::string::npos) return -1;
      start = bar + 1;
      ++at;
    }
  };
  switch (rowKind) {
    case kFlowParameterRow: {
      // The list is built from type 0 upwards, so a position in it is the type code: "Mass Flow
      // Rate" is at 1. Changing the order in GetCurveParameterLabel would store wrong types here.
      const int chosen = position(GetCurveParameterLabel(1, 0, 0));
      // Units are replaced only when the type really changes, so picking the same entry again
      // keeps the units the user had chosen. A text that is not in the list changes nothing.
      if (chosen >= 0 && chosen != *f.flowType) {
        *f.flowType = static_cast<std::int16_t>(chosen);
        *f.flowUnits = chosen == 3 ? std::string("None") : COMPDATA::GetDefaultFlowUnits(*f.flowType);
        edit.unitsChanged = true;
        edit.unitsBelow = *f.flowUnits;
      }
      edit.graph = edit.equation = true;
      break;
    }
    // The equation is drawn from the types, the fit kind and the number of constants, so a change
    // of units calls for a new graph only.
    case kFlowUnitsRow:
      *f.flowUnits = text;
      edit.graph = true;
      break;
    case kPressureParameterRow: {
      const int chosen = position(GetCurveParameterLabel(3, 0, 0));
      if (chosen >= 0 && chosen != *f.pressureType) {
        *f.pressureType = static_cast<std::int16_t>(chosen);
        *f.pressureUnits = COMPDATA::GetDefaultPressureUnits(*f.pressureType, true);
        edit.unitsChanged = true;
        edit.unitsBelow = *f.pressureUnits;
      }
      edit.graph = edit.equation = true;
      break;
    }
    case kPressureUnitsRow:
      *f.pressureUnits = text;
      edit.graph = true;
      break;
    default: {
      // Lower kinds that have no case above, such as rows that only display something, fall out
      // here with nothing stored.
      if (rowKind < kConstantRow) break;
      // The cap comes before the narrowing: an index of 40000 would wrap to -25536 and pass the
      // upper bound tests below.
      const auto index = static_cast<std::int16_t>(std::min<std::int32_t>(rowKind - kConstantRow, 32767));
      // Editing a constant also fixes the right end of the graph in the type object, and it is
      // handed back so that the page can show the number actually used.
      if (*f.maxGraphX <= 0.0f) *f.maxGraphX = 50.0f;
      edit.maxGraphXSet = true;
      edit.maxGraphX = *f.maxGraphX;
      // A cell that is emptied sets the constant to zero.
      const float value = CommonStrings::TrimBlanks(text).empty() ? 0.0f : CommonNumbers::ParseSingleValue(text);
      if (auto* c = dynamic_cast<CJctLossComp*>(type)) {
        // An index beyond the constants is dropped without a message, though the graph is still
        // flagged for redrawing.
        if (index < c->NumCurveFitConsts) c->SetCurveFitConstant(index, value);
      } else if (auto* v = dynamic_cast<CJctLossValve*>(type)) {
        if (index < v->NumCurveFitConsts()) v->SetCurveFitConstant(index, value);
      } else if (auto* s = dynamic_cast<CJctSpray*>(type)) {
        if (index < s->NumCurveFitConsts) s->SetCurveFitConstant(index, value);
      }
      edit.graph = true;
      break;
    }
  }
  return edit;
}

// Returns the choices of a cell joined with bars, or empty text for an unknown row kind. For names
// the order is part of the contract, because the position of an entry is read back as its type
// code.
std::string GetCurveParameterLabel(int rowKind, int selector, int flag) {
  std::vector<std::string> items;
  switch (rowKind) {
    case 1:
      // A flag of -1 limits the choice to volumetric and mass flow; otherwise velocity and
      // Reynolds number are offered as well.
      for (std::int16_t t = 0; t <= (flag == -1 ? 1 : 3); ++t) items.push_back(GetFlowParameterName(t, 0));
      break;
    case 2:
      if (selector == 3) return "None";
      if (selector >= 0 && selector <= 2) {
        // Indexed by the flow type code, so the order has to match the names in
        // GetFlowParameterName.
        static const int families[] = {Units::kVolFlow, Units::kMassFlow, Units::kVelocity};
        return Units::GetUsedUnitsText(families[selector]);
      }
      return std::string();
    case 3:
      // With flag 0 the names end in "Loss", with any other value in "Rise".
      for (std::int16_t t = 0; t <= 1; ++t) items.push_back(GetHeadParameterName(t, flag != 0 ? 1 : 0, 0, false));
      break;
    case 4: return Units::GetUsedUnitsText(selector == 0 ? Units::kLength : Units::kPressureDiff);
    case 5:
      for (std::int16_t t = 0; t <= 1; ++t) items.push_back(GetPowerParameterName(t, 0));
      break;
    case 6: return selector == 0 ? std::string("Percent") : Units::GetUsedUnitsText(Units::kPower);
    default: return std::string();
  }
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : "|") + item;
  return joined;
}

// Divides the chosen base area by the area of the pipe in slot 1. Kinds 1 and 5 take the pipe in
// slot 2, kind 2 an entered area and kind 3 an entered diameter; the rest keep the upstream area
// and give 1. No upstream pipe gives 1, and an upstream area of zero gives 0 instead of a division
// by zero.
float GetBaseAreaRatio(const CJctCommon& jct, std::int32_t kind, float value, const std::string& units) {
  const CPipe* upstream = SlotPipe(jct, 1);
  if (!upstream) return 1.0f;
  const double reference = upstream->Area(2);
  if (reference == 0.0) return 0.0f;
  double base = reference;
  switch (kind) {
    case 1:
    case 5:
      if (const CPipe* downstream = SlotPipe(jct, 2)) base = downstream->Area(2);
      break;
    case 2:
      if (CommonStrings::IsTextSpecified(units)) base = static_cast<double>(value) * Units::AreaToSqFeetFactor(units);
      break;
    case 3:
      if (CommonStrings::IsTextSpecified(units)) {
        // A diameter of 6 inches is 0.5 feet, which gives 0.19635 square feet; against an upstream
        // area of 0.3927 the ratio is 0.5. Without a unit the entry is ignored and the ratio stays
        // 1.
        const double d = static_cast<double>(value) * Units::LengthToFeetFactor(units);
        base = d * d * 0.785398175;
      }
      break;
    default: break;
  }
  // An infinite or undefined area falls back to the upstream area, so the ratio is 1.
  if (!std::isfinite(base)) base = reference;
  return static_cast<float>(base / reference);
}

float GetBaseAreaRatio(const CJctCommon& jct) {
  const CJctType* type = jct.SpecificJunctionType();
  if (!type) return 1.0f;
  return GetBaseAreaRatio(jct, type->BaseAreaType(), type->BaseAreaValue(), type->BaseAreaUnits());
}

// Follows the same kinds as GetBaseAreaRatio, but shows the area in display units and names the
// pipe it comes from.
std::string BaseAreaLabelText(const CJctCommon& jct, std::int32_t kind) {
  if (kind == 2 || kind == 3) return "Base Area: User Specified";
  std::int16_t number = 0;
  const CPipe* pipe = nullptr;
  if (kind == 0 || kind == 4) {
    number = jct.PipeNumber(1);
    // The sign matters for the upstream slot: a negative number is not looked up and the label
    // reads "Base Area: Unspecified". For the downstream slot the sign is dropped first.
    if (number >= 0) pipe = SlotPipe(jct, 1);
  } else if (kind == 1 || kind == 5) {
    number = static_cast<std::int16_t>(std::abs(jct.PipeNumber(2)));
    pipe = SlotPipe(jct, 2);
  }
  // A number without a pipe behind it is still named, so the user sees which pipe is missing.
  if (!pipe) return number < 1 ? "Base Area: Unspecified" : "Base Area from Pipe " + std::to_string(number) + ": Unspecified";
  const std::string head = "Base Area from Pipe " + std::to_string(pipe->Number()) + ":";
  float area = 0.0f;
  std::string areaUnit;
  std::string diameterText;
  // Only the duct case below tells these kinds from 0 and 1; a round pipe has its reduction
  // applied for all four.
  const bool reduced = kind == 4 || kind == 5;
  switch (pipe->Geometry()) {
    case 0:
    case 3: {
      // The flow diameter after the pipe's ID reduction, which the loss model's ratio uses too.
      float d = pipe->ID();
      // ScalingFactor is a percentage of the diameter, not of the area: an ID of 10 with 20
      // becomes 8, and the area about 50.27.
      if (pipe->ScalingFactor > 0.0f) d = d * (100.0f - pipe->ScalingFactor) / 100.0f;
      area = static_cast<float>(0.785398175 * d * d);
      Units::GetAreaUnitForDimension(pipe->IDUnits(), area, areaUnit);
      diameterText = " (D = " + CommonStrings::FormatNumberForDisplay(d, true) + " " + pipe->IDUnits() + ")";
      break;
    }
    case 1: {
      const float outer = pipe->NonCylinderDimension1();
      // The two diameters can have different units, so the inner one is converted through feet
      // into the unit of the outer one before the squares are subtracted. With 12 inches outside
      // and 0.5 feet inside, the inner becomes 6 and the ring about 84.82 square inches.
      const double inner = static_cast<double>(pipe->NonCylinderDimension2()) *
                           Units::LengthToFeetFactor(pipe->NonCylinderDimension2Units()) *
                           Units::FeetToLengthFactor(pipe->NonCylinderDimension1Units());
      area = static_cast<float>(0.785398175 * (static_cast<double>(outer) * outer - inner * inner));
      Units::GetAreaUnitForDimension(pipe->NonCylinderDimension1Units(), area, areaUnit);
      break;
    }
    case 2:
      // For this geometry the first dimension already is an area, so nothing is computed.
      area = pipe->NonCylinderDimension1();
      areaUnit = pipe->NonCylinderDimension1Units();
      break;
    case 4: {
      const std::string preferred = COMPDATA::InputPrefs.PreferredUnits[Units::kArea];
      area = static_cast<float>(pipe->DuctWidthFeet(reduced ? 2 : 0) * pipe->DuctHeightFeet(reduced ? 2 : 0) *
                                Units::SqFeetToAreaFactor(preferred));
      areaUnit = pipe->DuctWidthFeet(0) > 0.0 ? preferred : std::string("None");
      break;
    }
    default: break;
  }
  // Also reached by a geometry without a case above, which leaves the unit empty.
  if (!CommonStrings::IsTextSpecified(areaUnit) || !std::isfinite(area)) return head + " Unspecified";
  return head + "\r\n" + CommonStrings::FormatNumberForDisplay(area, true) + " " + areaUnit + diameterText;
}

void ShowBaseAreaLabel(ui::Label& label, const CJctCommon& jct, std::int32_t kind) {
  label.wordWrap = true;
  label.setCaption(BaseAreaLabelText(jct, kind));
}

void SetupLossMultiplierGrid(ui::FlexGrid& grid, ui::Label& optionalColor, bool showOptional, const std::string& heading) {
  // All four columns exist even when the optional one is hidden, so column 3 can be addressed
  // below in either case.
  grid.setCols(4);
  grid.setFixedCols(1);
  grid.setFixedRows(1);
  grid.setColHidden(3, !showOptional);
  grid.setTextMatrix(0, 0, "");
  grid.setTextMatrix(0, 1, "Diameter");
  grid.setTextMatrix(0, 2, "Multiplier");
  grid.setTextMatrix(0, 3, showOptional ? heading : std::string());
  for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
  grid.setColAlignment(0, ui::AlignCenterCenter);
  for (int c = 1; c <= 3; ++c) {
    grid.setColAlignment(c, ui::AlignRightCenter);
    grid.setCell(ui::CellProp::Alignment, 0, c, ui::AlignCenterCenter);
  }
  // With the heading row alone the range would run from row 1 back to row 0.
  if (grid.rows() > 1)
    grid.setCell(ui::CellProp::BackColor, 1, 3, grid.rows() - 1, 3, static_cast<std::int32_t>(showOptional ? kOptionalDataColor : ui::Color{0xFFFFFFFFu}));
  optionalColor.setVisible(showOptional);
  if (showOptional) optionalColor.setBackColor(kOptionalDataColor);
  grid.autoSize(0);
  CommonControls::FitGridColumnWidths(grid, false, 4965, 0, true);
}

// Rewrites the Multiplier column as each row's value in column 3 divided by that of the base row.
// With a base of 50, a row holding 75 becomes 1.50. Returns false after a message, with the grid
// unchanged, when no usable base is found.
bool CalcLossMultipliersFromGrid(ui::FlexGrid& grid, const std::string& baseName) {
  const auto cell = [&grid](int r, int c) { return CommonStrings::TrimBlanks(grid.textMatrix(r, c)); };
  int baseRow = 0;
  float base = 0.0f;
  for (int r = 1; r < grid.rows() && grid.cols() > 3; ++r) {
    // The multiplier is compared as text, so "1.0" or "1.00" does not mark a base row. The first
    // match ends the search, even if its value turns out to be zero.
    if (grid.textMatrix(r, 2) == "1" && !cell(r, 3).empty()) {
      baseRow = r;
      base = CommonNumbers::ParseSingleValue(cell(r, 3));
      break;
    }
  }
  if (baseRow == 0 || base == 0.0f) {
    COMMON::ShowMessageBox("No base " + baseName + " found. Cannot calculate multipliers.\r\n\r\nTo calculate multipliers, a base " + baseName +
                               " is obtained from the table row which has a multiplier of '1' in the Multiplier column and a non-zero " +
                               baseName + " in the adjacent " + baseName + " column.",
                           COMMON::kMsgExclamation);
    return false;
  }
  for (int r = 1; r < grid.rows(); ++r) {
    // The base row keeps its plain "1", which lets the next run find it again; the pattern below
    // would write two decimals. Rows without a value keep the multiplier they have.
    if (r == baseRow || cell(r, 3).empty()) continue;
    grid.setTextMatrix(r, 2, CommonNumbers::FormatPattern(CommonNumbers::ParseSingleValue(cell(r, 3)) / base, "#####0.00###"));
  }
  return true;
}

}  // namespace Junction
