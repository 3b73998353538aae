#pragma once
// Junction: helpers the junction property windows and the curve-fit window share: names of
// flow, head and power kinds and of curve fit types, the fit-type list, the reading of X-Y
// tables from text files and the standard style of curve graphs.
#include <cstdint>
#include <string>

namespace ui {
class FlexGrid;
class Graph;
class Image;
class ListControl;
}  // namespace ui

namespace Junction {

// Flow kind 0 volumetric, 1 mass, 2 velocity, 3 Reynolds number, 4 shear rate; form 0 long
// ("Volumetric Flow Rate"), 1 symbol ("Q"), 2 choice word ("Volumetric"); "" for other kinds.
std::string GetFlowParameterName(std::int16_t kind, std::int16_t form);
// Head kind 0 head, 1 pressure, 4 Jm, 5 head gradient, 6 pressure gradient, 7 shear stress;
// riseOrLoss 0 loss, 1 rise, other neither; form 0 long, 1 short, 2 plain; with npsh the names
// of the required suction head or pressure.
std::string GetHeadParameterName(std::int16_t kind, std::int16_t riseOrLoss, std::int16_t form, bool npsh);
// Power kind 0 efficiency, 1 power; form 0 "Efficiency"/"Power", 1 "Eff."/"Power".
std::string GetPowerParameterName(std::int16_t kind, std::int16_t form);
// The kind one of whose names equals the text (any case); -1 when none.
std::int16_t FindFlowParameterByName(const std::string& text);
std::int16_t FindHeadParameterByName(const std::string& text);
// 1 "Polynomial", -2 "Variable K", 2 "Interpolated X-Y Data", else "".
std::string GetCurveFitTypeName(std::int16_t code);
// Clears the list and adds the fit type alone, or for 0 the types 1 and 2 (item data = code).
void FillCurveFitTypeList(ui::ListControl& list, std::int16_t fitType, bool selectFirst);
// True when any of entries 0..count-1 is not zero.
bool HasNonZeroEntry(std::int16_t count, const float* values);

// Reads one table row a line from a text file into the grid, from firstRow (below 0: row 1) to
// lastRow (below 0: the general preference of table points + 1; written back), columns 1 to
// numColumns. Separator 0 comma, 1 space, 2 tab; a field is a number with the regional decimal
// character (or a point); an empty or missing field leaves an empty cell. A line holding a field
// that is not a number is skipped and reported; lines beyond the table are not read.
// failed: in, true to report problems in a warning box; out, true when the file could not be read.
// Returns the number of rows filled.
int ReadXYImportFile(ui::FlexGrid& grid, const std::string& path, std::int16_t separator, bool ignoreFirstLine,
                     bool& failed, int numColumns, int& lastRow, int firstRow);

// The number of the equation picture for a curve kind (1 polynomial, 2 X-Y data, -1 the NPSHR
// speed exponent, -2 variable K, -3 the flow-dependent form) and its two selectors: for loss and
// pump curves the flow kind and the pressure kind (2 efficiency, 3 power, 6 heat rate), for a Cv
// curve the pressure kind and 4. 0 when the combination has no picture.
int EquationPictureNumber(std::int16_t first, std::int16_t second, std::int16_t curveKind);
// The registered name of equation picture `number` (drawn on first use); "" outside 1 to 51.
std::string EquationPictureName(int number);
// Shows the equation picture of the combination in the image (made visible); a combination
// without a picture leaves the image as it was. The order and flag are not used.
void ShowCurveFitEquation(std::int16_t first, std::int16_t second, std::int16_t curveKind, std::int16_t order,
                          bool flag, ui::Image& image);

// The standard style of curve graphs (palette and background of the graph preferences).
void SetupCurveGraph(ui::Graph& graph);
// The user's line colour and thickness of each set number for the sets from firstSet (below 1:
// 1) of the graph.
void ApplyGraphLineFormats(ui::Graph& graph, int firstSet);

}  // namespace Junction

namespace Junction {
// The number of junctions of the model whose cost is in the cost report or in the objective
// (the type object's optimization level 2 or more); 0 when none.
std::int16_t AnyJctOptimized();

// True for the heat exchanger configuration codes the heat exchanger window offers (0 to 7 and
// 10 to 12).
bool IsHeatExchangerPassType(std::int16_t code);
// True when the junction index is one of the current workspace selection's junctions.
bool IsJctSelected(std::int16_t jctIndex);
// The text before the first tab, trimmed; the whole text trimmed when it has no tab.
std::string GetTextBeforeTab(const std::string& text);
// Splits a pump list entry at "RPM=" (any case): rpmText receives "RPM=" and all after it and
// name the trimmed text before it. Without "RPM=" rpmText is emptied and name left alone.
void ExtractRpmText(std::string& name, std::string& rpmText);
}  // namespace Junction
