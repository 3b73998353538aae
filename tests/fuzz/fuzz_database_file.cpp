// Fuzz target: an engineering database file, as the local user database: read with every
// connected database at start-up (fluids, components, materials, insulation, solids, fittings),
// then each of its fluids, insulations and components set up from its line as a model using it
// would be.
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
  // the file's title.
  fuzz::WriteBytesOver(DBText::SearchPathFile(1), data, size);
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
