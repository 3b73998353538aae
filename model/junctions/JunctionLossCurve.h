#pragma once
// Junction: the loss-model page that the valve, loss-component and spray windows share: the loss curve
// shown as an equation picture, a preview graph and a grid of its parameters and fit constants;
// the choice lists of the grid's parameter and unit cells; the basis area of the loss model
// against the upstream pipe; the loss multiplier table's layout and the multipliers worked out
// from its optional loss data.
#include <cstdint>
#include <string>

#include "platform/ui/Values.h"

class CJctCommon;
class CRawDataSet;
namespace ui {
class CommandButton;
class FlexGrid;
class Graph;
class Image;
class Label;
class TextBox;
}  // namespace ui

namespace Junction {

// Row kinds of the constants grid (its RowData): the parameter and unit rows, the relief valve's
// Cv rows, the fit constants from kConstantRow (constant i at kConstantRow + i) and the "None" row.
enum ConstantsRow : std::int32_t {
  kNoConstantsRow = 0,
  kFlowParameterRow = 1,
  kFlowUnitsRow = 2,
  kPressureParameterRow = 3,
  kPressureUnitsRow = 4,
  kLossParameterRow = 7,
  kLossUnitsRow = 8,
  kConstantRow = 100
};

// The controls of a loss-model page that show the loss curve.
struct LossCurvePage {
  ui::Image& IMG_Equation;
  ui::TextBox& TXT_MaxAxisValue;
  ui::Graph& GRA_Curve;
  ui::CommandButton& BTN_UpdateGraph;
  ui::FlexGrid& GRD_Constants;
  // The relief valve's Cv against pressure drop is the curve (its loss option 5).
  bool cvCurve = false;
  // The window's edited copy of the curve's X-Y data, when it has one.
  const CRawDataSet* tempRawData = nullptr;
};

// Shows the loss curve of the junction's type object: part 0 everything, 1 the constants grid,
// 2 the graph, 3 the equation picture. Missing flow and pressure units of the type object take
// the preferred ones first. Junctions whose type has no loss curve show nothing.
void FillCurveFitConstantsGrid(LossCurvePage& page, CJctCommon& jct, int part);

// What an accepted edit of a constants grid cell changed: the graph and the equation to redraw,
// the default units that a new parameter puts into the units row below it, and the graph's right
// end when a constant edit set it.
struct ConstantsEdit {
  bool graph = false;
  bool equation = false;
  bool unitsChanged = false;
  std::string unitsBelow;
  bool maxGraphXSet = false;
  float maxGraphX = 0.0f;
};
// Moves an accepted edit of the cell of row kind rowKind into the junction's type object: a
// parameter row takes the list position of the text (a new parameter also its default units), a
// units row the text, a constant row its number (empty reads 0; the graph's right end becomes 50
// when it had none). Rows of other kinds store nothing.
ConstantsEdit ApplyConstantsGridEdit(CJctCommon& jct, std::int32_t rowKind, const std::string& text);

// The choices of a parameter or units cell of a constants grid, joined by "|": row kind 1 the
// flow parameters (flag -1: volumetric and mass only), 2 the units of the selector's flow kind,
// 3 head and pressure with " Loss" (" Rise" for a flag not 0), 4 length (selector 0) or pressure
// differential units (1), 5 efficiency and power, 6 "Percent" (0) or power units (1).
std::string GetCurveParameterLabel(int rowKind, int selector, int flag);

// The basis area of the loss model over the upstream pipe's reduced flow area, for a basis kind
// (0 upstream pipe, 1 downstream pipe, 2 user area, 3 user diameter, 4 and 5 the pipes reduced)
// with the user's value and unit. 1 without an upstream pipe; 0 when the upstream pipe has no area.
float GetBaseAreaRatio(const CJctCommon& jct, std::int32_t kind, float value, const std::string& units);
// The same from the junction's type object.
float GetBaseAreaRatio(const CJctCommon& jct);

// The caption stating the basis area of a basis kind: the user's, or the flow area of the
// junction's pipe with the pipe's number (and diameter for circular pipes).
std::string BaseAreaLabelText(const CJctCommon& jct, std::int32_t kind);
void ShowBaseAreaLabel(ui::Label& label, const CJctCommon& jct, std::int32_t kind);

// Lays the loss multiplier table out: row numbers, "Diameter", "Multiplier" and, with
// showOptional, the tinted optional data column under its heading (the legend label shown).
void SetupLossMultiplierGrid(ui::FlexGrid& grid, ui::Label& optionalColor, bool showOptional, const std::string& heading);
// Works the multipliers out from the optional data column: the first row whose multiplier reads
// exactly "1" and whose optional datum is given is the base; every other row with a datum gets
// datum / base. Without a base (or a base of 0) a warning naming the base quantity and no change.
// True when the multipliers were worked out.
bool CalcLossMultipliersFromGrid(ui::FlexGrid& grid, const std::string& baseName);

// The tint of the optional data cells and of their legend.
constexpr ui::Color kOptionalDataColor = 0xC0FFC0;

}  // namespace Junction
