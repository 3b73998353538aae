#pragma once
// The visual report: the network as drawn on the Workspace with chosen values beside each pipe
// and junction, a title, a legend of units and colour bands, the report's annotations and the
// colour map on the pipes. The text blocks, the colour map and the drawing live here so that the
// report window and printing draw the same picture onto any canvas.
#include <cstdint>
#include <string>
#include <vector>

#include "model/VisualReportSettings.h"
#include "platform/ui/Drawing.h"

namespace GRAPHICS {

// ---- settings services ----
// Brings the output-mode parameter lists of VisualReportPrefs in line with the output control:
// with the output filter on the output control's parameters, a parameter no longer chosen there
// leaves the list (the later ones move up), and one chosen with other units takes the units of
// its first entry.
void SyncVisualReportParams();
// True for output of an extended-time analysis with ShowTime set.
bool ShowsVRTimeInTitle();
// A junction index (0 or more) or a negative pipe index: the object has a text block (number,
// name or data lines asked for).
bool IsShownOnVisualReport(std::int16_t index);
// The workspace junction label colour, used for the title, legend and junction texts.
std::int32_t GetJctLabelColor();

// ---- units ----
// A junction parameter's units: "None" without units, else its units in the output control's
// junction table, else its family's preferred unit.
std::string GetOutputParamUnitsText(std::int16_t jctParamId);
// The units of an input value of a pipe (pipe index 0: no particular pipe, the legend's units).
std::string GetPipeVRInputUnits(std::int16_t pipeIndex, std::int16_t paramId);
// A pipe's (negative object) or junction's input units of a parameter; "None" for the others.
std::string GetJctVRInputUnits(std::int16_t object, std::int16_t paramId);

// ---- text blocks ----
// The lines of a junction's or a pipe's text block at a step (-1 steady or input), and, the
// first time, the block's place beside the object (measured on the canvas in the text font).
std::vector<std::string> BuildJctVRText(std::int16_t jctIndex, std::int32_t step, ui::Canvas* measure = nullptr);
std::vector<std::string> BuildPipeVRText(std::int16_t pipeIndex, std::int32_t step, ui::Canvas* measure = nullptr,
                                         float scale = 1.0f);
// The places an object's text block (a junction index or a negative pipe index; its lines
// measured on the canvas) may take, as the offsets its VRLabelX and VRLabelY keep: its first place
// by the label rules first, then the others around the object.
std::vector<ui::Point> VRTextBlockPlaces(std::int16_t object, const std::vector<std::string>& lines, ui::Canvas* measure,
                                         float scale = 1.0f);
// Numbers the objects' movable text blocks: pipes first, then junctions, up to MaxVRImages;
// objects past the limit get index 0 (no text shown), objects without text -1. Returns the
// number of shown objects (those with any display switch).
std::int32_t LoadVRObjectTexts();
// Gives every object back an unplaced text block and the title and legend their default places.
void ResetVRTextLocations();

// ---- colour map ----
// The colour (RGB as Windows keeps it) of the first band of the current mode whose test holds
// for the pipe's value of the map parameter; the workspace pipe colour when none does.
std::int32_t GetPipeColorMapColor(std::int16_t pipeIndex, std::int32_t step);
// The operator text of a band operation (0 "<" ... 4 ">").
std::string ColorMapOperatorText(std::int16_t operation);

// ---- title and legend ----
// The title's lines: analysis title, model file, scenario path and the time text, as switched on.
std::vector<std::string> VisualReportTitleLines(const std::string& timeText);
// The legend's lines as drawn (headings, unit lines, band lines) for the current mode.
struct LegendLine {
  std::string text;
  int kind = 0;  // 0 line, 1 heading, 2 centred (map parameter and units), 3 band
  std::int32_t color = 0;
};
std::vector<LegendLine> VisualReportLegendLines();

// ---- drawing ----
// What a window or a printout asks of the drawing.
struct VisualReportView {
  float zoom = 1.0f;
  std::int32_t step = -1;
  std::int16_t activeObject = 0;  // 0, a junction index, or a negative pipe index: highlighted
  std::string timeText;           // the time of the shown step, for the title
  // A printed picture: the colour map's "Print Black & White" keeps pipes and their labels out
  // of the map's colours; pipes whose line is hidden on the report are left out with their text
  // blocks unless printHidden, which draws their lines; pipeZoom above 0 draws every pipe as
  // wide as its own thickness at that scale; no object is highlighted.
  bool printing = false;
  bool printHidden = false;
  // A printed picture shows the grid and the Workspace's background picture (each when the
  // report shows it) only when the print job asks for them.
  bool printGrid = false;
  bool printBackground = false;
  float pipeZoom = 0.0f;
  // Junction icons in their black-and-white pictures (the report's print option).
  bool blackAndWhiteIcons = false;
  // A black-and-white print: annotation boxes are filled white.
  bool monochrome = false;
  // Only the selected pipes and junctions with their text blocks, and the listed annotations.
  bool selectedOnly = false;
  std::vector<std::int16_t> selectedAnnotations;
};
// A piece of the report that can be dragged: 1 title, 3 legend, 4 an object's text block.
struct VisualReportPiece {
  int kind = 0;
  std::int16_t object = 0;
  double left = 0, top = 0, width = 0, height = 0;
  bool Holds(double x, double y) const { return x >= left && x <= left + width && y >= top && y <= top + height; }
};
// Draws the whole report onto the canvas in workspace coordinates (the caller sets the scale):
// the Workspace's background picture and the grid when asked, pipes in their colours or the colour map, junction icons, the
// closed styles, the text blocks, title, legend and the report's annotations. Returns the
// draggable pieces as drawn, topmost last. The report window and printing both call this.
std::vector<VisualReportPiece> DrawVisualReportPicture(ui::Canvas& canvas, const VisualReportView& view);
// The lowest and right-most point of the drawing (icons, pipe points and text blocks).
void VisualReportExtent(float& maxRight, float& maxBottom);

}  // namespace GRAPHICS


namespace GRAPHICS {

// ---- options files ----
// Writes the report settings (without the objects' display switches, label locations and the
// title and legend places) to an options file. False with the reason when it cannot be written.
bool SaveVisualReportOptions(const std::string& path, std::string& error);
// Reads an options file into the record: false with the reason, the record unchanged, when the
// file cannot be read or holds no "[VISUAL PREFERENCES]" section. Otherwise each setting present
// replaces its fields, settings missing keep theirs, and a damaged setting ends the reading there
// with its description in error (empty when all read).
bool LoadVisualReportOptions(const std::string& path, VisualReportPrefsData& record, std::string& error);

}  // namespace GRAPHICS
