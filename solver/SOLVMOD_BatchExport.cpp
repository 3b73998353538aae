// The text report of each model a batch runs in export mode.
#include "solver/SOLVMOD.h"

#include "common/GLOBAL.h"
#include "solver/CRunHost.h"

namespace SOLVMOD {

bool BatchExportMode = false;

void WriteBatchExportReport() {
  if (!GLOBAL::BatchMode || !BatchExportMode) return;
  const std::string& model = GLOBAL::ModelFilePath;
  if (model.size() < 3) return;
  const std::string path = model.substr(0, model.size() - 3) + "TXT";
  if (!RunHost().WriteTextReport(path, ",", "\"", true)) AddMessageLine("  - Unable to write the text report " + path);
}

}  // namespace SOLVMOD
