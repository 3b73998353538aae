#pragma once
// Helpers of the cost model tests: a small pipe material list, custom currencies and cost
// database files written line by line (independently of the program's writer).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/units/CUnitFamily.h"
#include "common/units/Units.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/DBText.h"

namespace cost_test {

// Steel with the sizes 2, 4 and 6 inch (each of type STD) and Copper with 1 inch, type K, in
// the model's pipe material list.
inline void MakeMaterials() {
  COMPDATA::PipeMaterials.clear();
  COMPDATA::PipeMaterials.resize(1);
  auto steel = std::make_unique<CPipeMaterial>();
  steel->SetName("Steel");
  for (const char* size : {"2 inch", "4 inch", "6 inch"}) {
    steel->PipeSize(steel->AddNewSize(size))->AddNewType("STD");
  }
  auto copper = std::make_unique<CPipeMaterial>();
  copper->SetName("Copper");
  copper->PipeSize(copper->AddNewSize("1 inch"))->AddNewType("K");
  COMPDATA::PipeMaterials.push_back(std::move(steel));
  COMPDATA::PipeMaterials.push_back(std::move(copper));
  COMPDATA::NumPipeMaterials = 2;
}

// A custom currency worth dollarsPerUnit U.S. Dollars.
inline void AddCurrency(const std::string& name, float dollarsPerUnit) {
  CUnitFamily& money = Units::UnitFamilies[Units::kMonetary];
  money.AddUnitType(name, 0, 1, name, 1);
  money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = dollarsPerUnit;
}

inline std::filesystem::path WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  DBText::WriteFileLines(file.string(), lines);
  return file;
}

// The "[GENERAL]" lines of a cost database in a currency, with a pipe material multiplier.
inline std::vector<std::string> CostHeader(const std::string& description, const std::string& currency,
                                           const std::string& pipeMaterialMultiplier = "1") {
  return {description,
          "",
          "[GENERAL]",
          "DatabaseType=2",
          "CostType=10",
          "Association=",
          "EngDataFileName=Plant.dat",
          "EngDataDescription=PLANT ENGINEERING DATA",
          "MonetaryUnits=" + currency,
          "Notes=",
          "PipeMaterialMultiplier=" + pipeMaterialMultiplier,
          "PipeInstallationMultiplier=1",
          "PipeMaintenanceMultiplier=1",
          "JctMaterialMultiplier=1",
          "JctInstallationMultiplier=1",
          "JctMaintenanceMultiplier=1",
          "AddLossMaterialMultiplier=1",
          "AddLossInstallationMultiplier=1",
          "AddLossMaintenanceMultiplier=1"};
}

inline std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace cost_test
