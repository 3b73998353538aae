// Reading all connected databases at start-up: a database of 50 materials with 30 sizes each
// (three types per size), plus fluids, insulation and fittings, read through the whole chain.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"

namespace {

// Writes the database as bench.dat in the given folder and returns its path. The material rows are
// collected apart from the other lines because their count has to stand before them: 50 * (1 + 30
// * 3) = 4550.
std::string MakeDatabase(const std::filesystem::path& folder) {
  std::vector<std::string> lines = {"BENCHMARK DATABASE", "[Pipe Material List]"};
  std::vector<std::string> materials;
  for (int m = 1; m <= 50; ++m) {
    const std::string name = "Material " + std::to_string(m);
    materials.push_back("0," + name +
                        ",,,,,,,10,Standard,2,Standard,0,0.0018,inches,Hazen-Williams,3,120,None,1,,0,1,deg. F,800,-20,5,"
                        "0,lbm/ft3,1,1,490,1,Btu/hr-ft-R,1,3,36,-0.0125,-0.0000011,2,Btu/lbm-R,1,1,0.1,3,psia,1,1,"
                        "29500000,4,None,1,1,0.3,0");
    for (int s = 1; s <= 30; ++s) {
      const double outside = 0.5 + s;
      for (int t = 1; t <= 3; ++t) {
        const double wall = 0.05 * t + 0.01 * s;
        // The inside diameter is the outside less two walls: size 1, class 1 has 1.5 outside and a
        // wall of 0.06, hence 1.38 inside.
        materials.push_back("0," + name + "," + std::to_string(s) + " inch,Class " + std::to_string(t) + "," +
                            std::to_string(outside - 2 * wall) + ",inches," + std::to_string(wall) + ",inches,10,,0,1,,0");
      }
    }
  }
  lines.push_back("Number= " + std::to_string(materials.size()));
  lines.insert(lines.end(), materials.begin(), materials.end());
  // The counts of this section and the two after it are written as literals, so each must change
  // together with the bound of its loop.
  lines.insert(lines.end(), {" ", "[Fluid List]", "Number= 20"});
  for (int f = 1; f <= 20; ++f) lines.push_back("Fluid " + std::to_string(f) + ",1,data");
  lines.insert(lines.end(), {" ", "[INSULATION DATA]", "Number= 10"});
  for (int i = 1; i <= 10; ++i) {
    lines.push_back("Insulation " + std::to_string(i) +
                    ",1,deg. F,1200,100,3,0,lbm/ft3,1,1,14.5,1,Btu/hr-ft-R,1,3,0.032,0.00002,0.000000015,2,Btu/lbm-R,1,1,0.2,0");
  }
  lines.insert(lines.end(), {" ", "[ADDITIONAL LOSSES]", "Number= 100"});
  for (int k = 1; k <= 100; ++k) {
    lines.push_back("1," + std::to_string(100000 + k) + ",1,1,Elbow,Threaded,1,90,,Handbook,-4,1,4,inches,None,0.5,0.8,2,0.6,"
                    "8,0.45,24,0.35");
  }
  const std::filesystem::path file = folder / "bench.dat";
  DBText::WriteFileLines(file.string(), lines);
  return file.string();
}

void BM_ReadAllConnectedDatabases(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "rurevuv-bench-database";
  std::filesystem::create_directories(folder);
  // Both variables are set before the global paths are worked out. The final 1 replaces existing
  // values, and they stay changed for the rest of the process.
  setenv("RUREVUV_HOME", folder.c_str(), 1);
  setenv("RUREVUV_SHARE", folder.c_str(), 1);
  // Every message box is answered with 1 at once, so no message can halt the run to wait for a
  // user.
  COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
  IOFILES::SetupGlobalPaths();
  CUSTOM::ReadDatabaseList();
  const std::string file = MakeDatabase(folder);
  auto connection = std::make_unique<CDatabaseObject>();
  // The title and file name in this text repeat what MakeDatabase writes and must be kept in step
  // with it.
  connection->ParseDBInfo("6,1,1,2,1,3,1,16,1,19,1,20,1,BENCHMARK DATABASE,1,3,None,bench.dat,None", file);
  // Ownership passes on here, and connection is null afterwards.
  COMPDATA::AddDatabaseConnection(std::move(connection));
  for (auto _ : state) {
    CUSTOM::ReadUserDataFile();
    benchmark::DoNotOptimize(COMPDATA::NumPipeMaterials);
  }
  // Reporting the material count lets a reader see whether the database was really read.
  state.counters["materials"] = COMPDATA::NumPipeMaterials;
  // The folder can go only after the loop, since the file is read again in each iteration.
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadAllConnectedDatabases)->Unit(benchmark::kMillisecond);

}  // namespace
