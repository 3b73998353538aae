// Fuzz target: a model file opened through File Open (what the Open dialog does once a file is
// chosen: clear the model, start a project, read the file).
#include <cstddef>
#include <cstdint>

#include "common/GLOBAL.h"
#include "model/GRAPHICS_Clear.h"
#include "tests/fuzz/FuzzProject.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("fuzz.qrl", data, size);
  WORKMOD::ClearModel();
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  WORKMOD::InitializeProjectObjects();
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = "fuzz.qrl";
  DIALOG::OpenModelFile();
  return 0;
}
