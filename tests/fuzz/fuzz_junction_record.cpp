// Fuzz target: one junction record line as a model file's junction section holds it (its first
// field is the type code, so the seeds hold a line of every type). The junction is made from the
// line and reads it as the scenario loader does; a line it accepts is written back and its icon
// and model-data rows are computed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "tests/fuzz/FuzzProject.h"
#include "workspace/WORKMOD.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool project = [] {
    fuzz::StartProgram();
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
    return true;
  }();
  (void)project;
  std::string line(reinterpret_cast<const char*>(data), size);
  line = line.substr(0, line.find_first_of("\r\n"));  // a file's line ends there
  GLOBAL::NumJcts = 1;
  std::int16_t type = 0;
  std::int16_t status = 0;
  COMPDATA::CreateJctFromDataString(line, 1, type, 0, status);
  if (status == 0 && GLOBAL::JctList.size() > 1 && GLOBAL::JctList[1]) {
    CJctCommon& jct = *GLOBAL::JctList[1];
    std::string reason;
    if (jct.ParseData(line, false, 0.0f, &reason)) {
      (void)jct.BuildData(false);
      (void)jct.JctIconSize();
      static ui::test::Harness harness;
      static ui::Form form{harness, "F"};
      static ui::FlexGrid grid{form, "GRD"};
      jct.FillEditGrid(grid);
    }
  }
  GLOBAL::JctList.clear();
  GLOBAL::NumJcts = 0;
  for (auto& list : GLOBAL::JctTypeLists) list.clear();
  COMPDATA::JctTypeCounts.fill(0);
  return 0;
}
