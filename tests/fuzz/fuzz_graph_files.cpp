// Fuzz target: the Graph Results window's files. The bytes are read as a graph data file imported
// into a graph, and as the "[GRAPH SETS]" section of a model file whose sets are loaded one by one
// into the window's working set and graph; every graph is then drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/COMMON.h"
#include "common/READMOD_KeywordFile.h"
#include "files/CGraphSet.h"
#include "files/DIALOG_GraphFiles.h"
#include "platform/ui/Drawing.h"
#include "tests/fuzz/FuzzProject.h"

namespace {

void Draw(const ui::GraphModel& graph) {
  ui::DisplayList picture;
  ui::RenderGraph(graph, ui::Rect{0, 0, 9000, 6000}, picture);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("fuzz.txt", data, size);
  ui::GraphModel imported;
  imported.series.resize(1);
  imported.series[0].points = {ui::GraphPoint{0.0, 1.0, false}, ui::GraphPoint{1.0, 2.0, false}};
  if (DIALOG::ImportGraphDataFile(path, imported)) Draw(imported);

  READMOD::KeywordFile file;
  file.LoadText(std::string(reinterpret_cast<const char*>(data), size));
  if (READMOD::LoadSection(file, "[GRAPH SETS]") == 0) return 0;
  // As this program's files store them, and as version 6 files did (pipes by position).
  for (const float version : {COMMON::VersionCodeToNumber(), 6.0f}) {
    CGraphSet sets, working;
    std::string errors;
    sets.ReadAllSets(errors, COMMON::GetProductCode(), version);
    for (std::int16_t i = 1; i <= sets.NumGraphSets() && i <= 64; ++i) {
      ui::GraphModel graph;
      sets.LoadSet(sets.GraphSetName(i), working, graph);
      Draw(graph);
    }
  }
  return 0;
}
