// Graph files: picture and data text of the Graph Results graph, and the import of text data as
// further curves.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/GRAPHICS_Format.h"
#include "files/DIALOG_GraphFiles.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace DIALOG {

namespace {

// Limits of an imported file: the graph keeps every value in memory.
constexpr std::size_t kGraphMaxImportCurves = 1000;
// Counts X and Y separately: 1000 curves allow at most 5000 samples.
constexpr std::size_t kGraphMaxImportValues = 10000000;
constexpr std::uintmax_t kGraphMaxImportBytes = 256ull * 1024 * 1024;

// Curves may differ in length; the longest one sets the sample count, and 0 means there are no
// curves or no points.
std::size_t GraphSampleCount(const ui::GraphModel& graph) {
  std::size_t samples = 0;
  for (const ui::GraphSeries& s : graph.series) samples = std::max(samples, s.points.size());
  return samples;
}

std::string GraphNumber(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  return buffer;
}

void GraphDialogError(const std::string& heading, const std::string& error) {
  COMMON::Beep();
  COMMON::ShowMessageBox(heading + "\n\n      " + error, COMMON::kMsgExclamation);
}

// Reads the file's values field by field; false for a field that is no number.
bool GraphReadFields(const std::string& content, std::vector<double>& values, std::size_t wanted) {
  std::string field;
  auto take = [&]() -> bool {
    const std::string text = CommonStrings::TrimBlanks(field);
    field.clear();
    // This also absorbs the empty field between the CR and LF of a line end, since each of them
    // closes a field. A missing value between two commas is therefore skipped too, not read as
    // zero.
    if (text.empty()) return true;  // blank lines and trailing separators hold nothing
    char* stop = nullptr;
    const double value = std::strtod(text.c_str(), &stop);
    // The whole field must be a finite number: "1.5abc", "nan" and "inf" each make the import
    // fail.
    if (!stop || *stop != '\0' || !std::isfinite(value)) return false;
    // Surplus fields are still checked as numbers but not stored, which bounds the memory used by
    // the limit worked out beforehand.
    if (values.size() < wanted) values.push_back(value);  // values past the last pair are not read
    return true;
  };
  for (char c : content) {
    if (c == ',' || c == '\n' || c == '\r') {
      if (!take()) return false;
    } else {
      field += c;
    }
  }
  // The last field has no separator after it when the file ends without a line break, so it is
  // taken here.
  return take();
}

}  // namespace

std::string GraphDataText(const ui::GraphModel& graph) {
  std::string text;
  const std::size_t samples = GraphSampleCount(graph);
  // The text runs sample by sample across the curves, so two curves give lines "x1, y1, x2, y2".
  // The import reads the same layout: three commas there mean two curves.
  for (std::size_t k = 0; k < samples; ++k) {
    for (std::size_t c = 0; c < graph.series.size(); ++c) {
      const auto& points = graph.series[c].points;
      // A curve shorter than the longest one is filled with default points, so that each line
      // keeps the same number of columns.
      const ui::GraphPoint point = k < points.size() ? points[k] : ui::GraphPoint{};
      text += GraphNumber(point.x) + ", " + GraphNumber(point.y);
      if (c + 1 < graph.series.size()) text += ", ";
    }
    text += "\r\n";
  }
  return text;
}

bool ImportGraphDataFile(const std::string& path, ui::GraphModel& graph) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  // The file was opened at its end, so this position is its size; a failed query gives -1 and is
  // refused below together with an empty file.
  const std::streamoff size = in.tellg();
  if (size <= 0 || static_cast<std::uintmax_t>(size) > kGraphMaxImportBytes) return false;
  std::string content(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(content.data(), size)) return false;

  // First pass: the commas of the first line give the curves, the lines the samples.
  std::istringstream lines(content);
  std::string line;
  std::getline(lines, line);
  const std::size_t commas = static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
  // Half a pair counts as a whole one, rounded to even: its Y value is read from the next line.
  const auto curves = static_cast<std::size_t>(std::nearbyint(static_cast<double>(commas + 1) / 2.0));
  // Starts at 1 because the first line has already been taken from the stream; the loop counts
  // only later lines that hold something.
  std::size_t count = 1;
  while (std::getline(lines, line)) {
    if (!CommonStrings::TrimBlanks(line).empty() && line != "\r") ++count;
  }
  // The zero test must come first, as curves is a divisor here. Dividing the limit instead of
  // multiplying the counts keeps the check free of overflow: with 2 curves, count may be at most
  // 2500000.
  if (curves == 0 || curves > kGraphMaxImportCurves || count > kGraphMaxImportValues / (2 * curves)) return false;

  // Second pass: count x curves pairs of values in file order.
  std::vector<double> values;
  const std::size_t wanted = count * curves * 2;
  // Too few values for the full table refuse the file. The graph and its label list are changed
  // only after this test, so a refused file leaves both alone.
  if (!GraphReadFields(content, values, wanted) || values.size() != wanted) return false;

  const std::size_t oldSamples = GraphSampleCount(graph);
  const std::size_t oldCurves = graph.series.size();
  const std::size_t samples = std::max(oldSamples, count);
  // The old curves repeat their last sample's values at the new sample indices.
  for (ui::GraphSeries& s : graph.series) {
    // An old curve without points has no last sample and is filled with default points instead.
    const ui::GraphPoint last = s.points.empty() ? ui::GraphPoint{} : s.points.back();
    s.points.resize(samples, last);
  }
  // The label list keeps entry 0 ahead of the curve labels, so curve n has its label at index n.
  // Cutting or filling it to oldCurves + 1 entries puts the first imported label at oldCurves + 1,
  // the same number as its colorIndex.
  GRAPHICS::GraphSeriesList.resize(oldCurves + 1);
  for (std::size_t q = 0; q < curves; ++q) {
    ui::GraphSeries s;
    s.legend = "Import Set " + std::to_string(q + 1);
    s.colorIndex = static_cast<int>(oldCurves + q + 1);
    s.points.resize(samples);
    for (std::size_t k = 0; k < count; ++k) {
      // Pairs of one sample lie side by side. With 2 curves, sample 1 of curve 1 (both from 0) has
      // its X at (1 * 2 + 1) * 2 = 6 and its Y at 7.
      s.points[k].x = values[(k * curves + q) * 2];
      s.points[k].y = values[(k * curves + q) * 2 + 1];
    }
    // Past the file's last line the new curve has no values: those samples are not drawn.
    for (std::size_t k = count; k < samples; ++k) s.points[k].notDrawn = true;
    GRAPHICS::GraphSeriesList.push_back(s.legend);
    graph.series.push_back(std::move(s));
  }
  return true;
}

void SaveGraphAs(ui::Graph& graph) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  ui::FileDialogRequest request = FileDialogRequests::SaveAs(
      "Save Graph As", "MetaFile (*.wmf)|*.wmf|Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif", "jpg");
  // The third filter is JPEG, in line with the default extension "jpg".
  request.filterIndex = 3;
  const ui::FileDialogResult chosen = backend->services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  backend->services().setMousePointer(ui::MousePointer::Hourglass);
  // Drawing first makes the picture show the current model; the display list is then copied into
  // the clipboard picture, which shares nothing with later redraws.
  graph.drawGraph();
  ui::ClipboardPicture picture;
  picture.drawing = std::make_shared<ui::DisplayList>(graph.picture());
  picture.bounds = ui::Rect{0, 0, graph.width(), graph.height()};
  picture.description = "graph";
  std::string error;
  const bool saved = backend->services().savePicture(picture, chosen.fileName, &error);
  backend->services().setMousePointer(ui::MousePointer::Default);
  if (!saved) GraphDialogError("The following error occurred while saving to file:", error);
}

void SaveGraphDataAs(ui::Graph& graph) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  const ui::FileDialogRequest request =
      FileDialogRequests::SaveAs("Save Graph Data As", "Text (*.txt)|*.txt|Data (*.dat)|*.dat", "txt");
  const ui::FileDialogResult chosen = backend->services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  backend->services().setMousePointer(ui::MousePointer::Hourglass);
  std::ofstream out(chosen.fileName, std::ios::binary | std::ios::trunc);
  out << GraphDataText(graph.model);
  const bool written = static_cast<bool>(out);
  out.close();
  backend->services().setMousePointer(ui::MousePointer::Default);
  if (!written) {
    GraphDialogError("The following error occurred while saving to file:", "Cannot write the file " + chosen.fileName + ".");
  }
}

void ImportGraphData(ui::Graph& graph) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  const ui::FileDialogRequest request = FileDialogRequests::Open(
      "Import Graph Data", "Text (*.txt)|*.txt|Data (*.dat)|*.dat|All (*.*)|*.*", "txt");
  const ui::FileDialogResult chosen = backend->services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  backend->services().setMousePointer(ui::MousePointer::Hourglass);
  // The import changes the curves and the label list together, so both are kept and put back
  // together on failure.
  const std::vector<ui::GraphSeries> before = graph.model.series;
  const std::vector<std::string> labels = GRAPHICS::GraphSeriesList;
  if (!ImportGraphDataFile(chosen.fileName, graph.model)) {
    graph.model.series = before;
    GRAPHICS::GraphSeriesList = labels;
    backend->services().setMousePointer(ui::MousePointer::Default);
    COMMON::Beep();
    COMMON::ShowMessageBox("Could not open graph data file.", COMMON::kMsgExclamation);
    return;
  }
  // Only a successful import needs a redraw; on failure the model is again what it was before.
  graph.drawGraph();
  backend->services().setMousePointer(ui::MousePointer::Default);
}

}  // namespace DIALOG
