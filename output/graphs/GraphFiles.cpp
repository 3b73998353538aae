/*
 * Turns a graph into a data text or a picture on disk, and reads such data text back as further
 * curves. The three functions that take a backend share one course: ask for a file, leave on
 * cancel, hold the hourglass for the rest and report a failure in a message box. The text itself
 * is built and parsed by two functions that need no window. The import checks the whole text
 * before it touches the graph, then appends curves and keeps GRAPHICS::GraphSeriesList in step
 * with them.
 */
#include "output/graphs/GraphFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_Format.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace GRAPHS {

namespace {

// The most curves and samples a data file may bring.
constexpr std::size_t kMaxImportCurves = 50;
// Blank lines do not count towards this limit, since only lines with content are kept.
constexpr std::size_t kMaxImportSamples = 1000000;

std::string Number(double v) { return CommonNumbers::FileNumberText(v); }

void ShowFileError(const std::string& heading, const std::string& error) {
  COMMON::Beep();
  COMMON::ShowMessageBoxTitled(heading + "\r\n\r\n      " + error, COMMON::kMsgExclamation, GLOBAL::AppTitle);
}

// A field of a data line as a number; false when it is not one.
bool ParseField(std::string field, double& value) {
  // std::isspace is undefined for negative values, so each character goes through unsigned char
  // first.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!field.empty() && blank(static_cast<unsigned char>(field.back()))) field.pop_back();
  std::size_t start = 0;
  while (start < field.size() && blank(static_cast<unsigned char>(field[start]))) ++start;
  field = field.substr(start);
  // Without this test an empty field would pass as 0: strtod would stop at once, with end already
  // on the terminating zero.
  if (field.empty()) return false;
  char* end = nullptr;
  value = std::strtod(field.c_str(), &end);
  // The whole field must be used up, so "1.5x" is refused. The finite test turns away "nan", "inf"
  // and overflowing values such as 1e999.
  return end && *end == '\0' && std::isfinite(value);
}

}  // namespace

std::string GraphDataFileText(const ui::GraphModel& graph) {
  std::size_t samples = 0;
  // The longest curve sets the number of lines.
  for (const ui::GraphSeries& s : graph.series) samples = std::max(samples, s.points.size());
  std::string out;
  for (std::size_t k = 0; k < samples; ++k) {
    for (std::size_t c = 0; c < graph.series.size(); ++c) {
      const auto& pts = graph.series[c].points;
      // Past its last point a curve repeats that point: with 2 points, line k = 5 takes index
      // min(5, 1) = 1. An empty curve writes a default point, so the columns of the other curves
      // stay in place.
      const ui::GraphPoint p = pts.empty() ? ui::GraphPoint{} : pts[std::min(k, pts.size() - 1)];
      out += Number(p.x) + ", " + Number(p.y);
      // No comma follows the last curve, because the import would read an empty field after it and
      // refuse the file.
      if (c + 1 < graph.series.size()) out += ", ";
    }
    out += "\r\n";
  }
  return out;
}

bool ImportGraphDataText(ui::GraphModel& graph, const std::string& text) {
  // The lines of the file; the number of curves comes from the commas of the first line.
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // getline cuts at the line feed only, so the carriage return of a "\r\n" ending is still
    // there.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (lines.size() >= kMaxImportSamples) return false;
    lines.push_back(line);
  }
  if (lines.empty()) return false;
  const std::size_t commas = static_cast<std::size_t>(std::count(lines[0].begin(), lines[0].end(), ','));
  // Two fields make a curve: "1, 2, 3, 4" has 3 commas, giving (3 + 1) / 2 = 2 curves. A single
  // number has no comma and gives 0, which is refused below.
  const std::size_t curves = (commas + 1) / 2;
  // The limit covers the curves already on the graph as well as the new ones.
  if (curves == 0 || curves > kMaxImportCurves || graph.series.size() + curves > kMaxImportCurves) return false;
  // Values are taken field by field in file order: a pair may continue on the next line.
  std::vector<double> values;
  values.reserve(lines.size() * curves * 2);
  for (const std::string& l : lines) {
    std::size_t start = 0;
    // With <= a line ending in a comma yields one more, empty field, and the import fails instead
    // of dropping it.
    while (start <= l.size()) {
      std::size_t end = l.find(',', start);
      if (end == std::string::npos) end = l.size();
      double v = 0.0;
      if (!ParseField(l.substr(start, end - start), v)) return false;
      values.push_back(v);
      start = end + 1;
    }
  }
  const std::size_t samples = lines.size();
  // Too few values fail the import; surplus ones at the end are ignored. This is the last check,
  // and the graph is changed only from here on.
  if (values.size() < samples * curves * 2) return false;
  // Older curves are made as long as the file: their last sample repeats.
  for (ui::GraphSeries& s : graph.series) {
    if (s.points.empty() || s.points.size() >= samples) continue;
    const ui::GraphPoint last = s.points.back();
    s.points.resize(samples, last);
  }
  const std::size_t first = graph.series.size();
  // The name list is addressed from 1, so entry 0 is only a filler. With 2 older curves it gets at
  // least 3 entries, and the first new name lands at index 3.
  if (GRAPHICS::GraphSeriesList.size() < first + 1) GRAPHICS::GraphSeriesList.resize(first + 1);
  for (std::size_t q = 0; q < curves; ++q) {
    ui::GraphSeries s;
    s.legend = "Import Set " + std::to_string(q + 1);
    s.colorIndex = static_cast<int>(first + q + 1);
    for (std::size_t k = 0; k < samples; ++k) {
      // Values lie line by line, a pair per curve: with 3 curves, sample k = 2 of curve q = 1
      // starts at (2 * 3 + 1) * 2 = 14.
      const std::size_t at = (k * curves + q) * 2;
      s.points.push_back(ui::GraphPoint{values[at], values[at + 1], false});
    }
    graph.series.push_back(std::move(s));
    // Cuts off names left beyond this curve's place, so that the push below lands exactly at index
    // first + q + 1.
    GRAPHICS::GraphSeriesList.resize(first + q + 1);
    GRAPHICS::GraphSeriesList.push_back("Import Set " + std::to_string(q + 1));
  }
  return true;
}

void SaveGraphAs(ui::Backend& backend, const ui::GraphModel& graph, const ui::Rect& area) {
  ui::FileDialogRequest request;
  request.kind = ui::SaveDialog;
  request.title = "Save Graph As";
  // The picture formats of this platform: PNG pictures and SVG drawings.
  request.filter = "PNG (*.png)|*.png|SVG (*.svg)|*.svg";
  request.filterIndex = 1;
  request.defaultExt = "png";
  request.fileName = "*.png";
  const ui::FileDialogResult chosen = backend.services().fileDialog(request);
  if (chosen.cancelled) return;
  ui::HourglassGuard hourglass(backend.services());
  auto list = std::make_shared<ui::DisplayList>();
  // The graph is drawn afresh into a display list with the given area, so the picture does not
  // depend on the size of the window.
  ui::RenderGraph(graph, area, *list);
  ui::ClipboardPicture picture;
  picture.drawing = list;
  picture.bounds = area;
  picture.description = graph.title;
  std::string error;
  if (!backend.services().savePicture(picture, chosen.fileName, &error))
    ShowFileError("The following error occurred while saving to file:", error);
}

void SaveGraphDataAs(ui::Backend& backend, const ui::GraphModel& graph) {
  ui::FileDialogRequest request;
  request.kind = ui::SaveDialog;
  request.title = "Save Graph Data As";
  request.filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
  request.filterIndex = 1;
  request.defaultExt = "txt";
  request.fileName = "*.txt";
  const ui::FileDialogResult chosen = backend.services().fileDialog(request);
  if (chosen.cancelled) return;
  ui::HourglassGuard hourglass(backend.services());
  // Binary mode keeps the "\r\n" of the text as it is; text mode on Windows would add a second
  // carriage return.
  std::ofstream out(chosen.fileName, std::ios::binary | std::ios::trunc);
  if (out) out << GraphDataFileText(graph);
  // A file that could not be opened also leaves the stream in error, so it ends in this message
  // too.
  if (!out) ShowFileError("The following error occurred while saving to file:", "Could not write " + chosen.fileName + ".");
}

bool ImportGraphData(ui::Backend& backend, ui::GraphModel& graph) {
  ui::FileDialogRequest request;
  request.kind = ui::OpenDialog;
  request.title = "Import Graph Data";
  request.filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat|All (*.*)|*.*";
  request.filterIndex = 1;
  request.defaultExt = "txt";
  request.fileMustExist = true;
  const ui::FileDialogResult chosen = backend.services().fileDialog(request);
  if (chosen.cancelled) return false;
  ui::HourglassGuard hourglass(backend.services());
  std::ifstream in(chosen.fileName, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file opens well but gives no lines, so it is reported like one that cannot be read.
  if (!in || !ImportGraphDataText(graph, text.str())) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled("Could not open graph data file.", COMMON::kMsgExclamation, GLOBAL::AppTitle);
    return false;
  }
  return true;
}

}  // namespace GRAPHS
