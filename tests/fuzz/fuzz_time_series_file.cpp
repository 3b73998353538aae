// Fuzz target: a scenario's time-series output file, opened as the output windows and graphs open
// it, then read for values of every kind: single values, ranges of steps and their extremes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "output/values/CTransientOutput.h"
#include "scenarios/CScenarioManager.h"
#include "tests/fuzz/FuzzProject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The initialiser of a function-local static runs once per process, so the scenario manager and
  // the file names carry over from input to input; only the bytes on disk change.
  static const bool ready = [] {
    GLOBAL::ModelFilePath = fuzz::StartProgram() + "/fuzz.qrl";
    GLOBAL::ModelFileName = "fuzz.qrl";
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    COMPDATA::ScenarioManager->ActiveScenario()->TransientOutputFileName = "fuzz_1.out";
    return true;
  }();
  (void)ready;
  // The name must match the TransientOutputFileName set above, and the write must come before
  // OpenFile.
  fuzz::WriteInput("fuzz_1.out", data, size);
  CTransientOutput file;
  file.OpenFile(1, 0, true);
  if (!file.FileIsOpen) return 0;
  const std::int32_t kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18};
  const std::int32_t last = file.NumTimeSteps();
  for (const std::int32_t kind : kinds) {
    for (std::int16_t object = 0; object <= 3; ++object) {
      // The parameter goes up by one to 12, then by 37: 0 to 12, 49, 86, 123, 160, which is 17
      // values. The next, 197, ends the loop.
      for (std::int16_t param = 0; param <= 160; param = static_cast<std::int16_t>(param + (param < 12 ? 1 : 37))) {
        // Both ends, the middle and one step outside each end; with last = 10 the steps are -1, 0,
        // 1, 5, 10, 11.
        for (const std::int32_t step : {-1, 0, 1, last / 2, last, last + 1}) {
          file.GetSingleValue(kind, object, param, 0.0f, step, "None", true);
        }
        file.GetSingleValue(kind, object, param, 0.0f, 0, "psia", false);
        std::int32_t points = 0;
        std::vector<float> values;
        file.GetRangeValues(kind, object, param, points, values, 0.0f, -1.0f, 0, last, "None", true);
        float start = 0.0f, end = 0.0f;
        std::int32_t first = 0, final = 0;
        file.GetMaxMinValue(kind, object, param, 1, true, start, end, first, final, "None", true);
        file.GetMaxMinValueTime(kind, object, param, 0, true, start, end, first, final, "seconds", false);
      }
      // Neither lookup takes a parameter, so they run once per kind and object, 64 times an input.
      file.GetObjIndexFromTag(kind, object);
      file.ObjectNumber(kind, object);
    }
  }
  file.CloseFile(true);
  return 0;
}
