// Fuzz target: an engineering database file, as the local user database: read with every
// connected database at start-up (fluids, components, materials, insulation, solids, fittings),
// then each of its fluids, insulations and components set up from its line as a model using it
// would be.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/database/CInsulation.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CCustomJct.h"
#include "tests/fuzz/FuzzProject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartProgram();
  // The file is in place before the connections are made, as at start-up: the connection takes
  // the file's title. It is written over the last input's bytes and then cut to its length: the
  // file system keeps the pages and blocks it already holds instead of freeing them all and
  // taking new ones (and writing the file out when it is closed, as it does for a file emptied
  // and written again).
  const int file = ::open(DBText::SearchPathFile(1).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (file >= 0) {
    for (std::size_t written = 0; written < size;) {
      const ssize_t put = ::pwrite(file, data + written, size - written, static_cast<off_t>(written));
      if (put <= 0) break;
      written += static_cast<std::size_t>(put);
    }
    [[maybe_unused]] const int cut = ::ftruncate(file, static_cast<off_t>(size));
    ::close(file);
  }
  CUSTOM::ClearDatabaseLists();
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  for (const auto& listed : COMPDATA::CustomFluidNames) {
    if (!listed || listed->DBSourceNum != 2) continue;
    CFluid fluid;
    fluid.FluidName = listed->FluidName;
    fluid.DBSourceNum = 2;
    std::int16_t errFlag = 0;
    fluid.SetUpCustomData(errFlag);
  }
  for (const auto& listed : COMPDATA::InsulationNames) {
    if (!listed || listed->DBSourceNum != 2) continue;
    CInsulation insulation;
    insulation.Name = listed->Name;
    insulation.DBSourceNum = 2;
    std::int16_t errFlag = 0;
    insulation.SetUpCustomData(errFlag);
  }
  for (const auto& listed : COMPDATA::CustomJcts) {
    if (!listed || listed->DBSourceNum != 2) continue;
    CCustomJct component;
    component.CustomName = listed->CustomName;
    component.JctType = listed->JctType;
    component.DBSourceNum = 2;
    std::int16_t errCode = 0;
    component.SetUpCustomData(errCode);
  }
  return 0;
}
