// Fuzz target: the settings file, read as start-up and a new project read it (the application
// sections, then the preference, database, solution, output and search-control sections).
#include <cstddef>
#include <cstdint>

#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "tests/fuzz/FuzzProject.h"
#include "workspace/WORKMOD.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartProgram();
  GLOBAL::SettingsFilePath = fuzz::WriteInput("fuzz.ini", data, size);
  // The readers of this input share one reading of its file, as those of one project set-up do;
  // the next input's file is read anew.
  const IOFILES::SettingsFileReading reading;
  IOFILES::ReadApplicationInitializationFile();
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  IOFILES::ReadSolutionPreferences(COMPDATA::SolutionControl);
  IOFILES::ReadOutputPreferences(0, COMPDATA::OutputControl);
  return 0;
}
