#pragma once
// The two-loop network of the optimization tests drawn with the program's pipes and junctions:
// the reservoir (junction 1, 40 m of pressure at 170 m) and the six demand nodes, the eight
// 1000 m Hazen-Williams pipes optimized discretely that name the range set "Catalogue" and the
// constraint set "Service head"; the catalogue material and a cost database file of its prices
// (dollars per metre) connected to the model.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/DBText.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationRunHost.h"
#include "optimization/OptimizerEngine.h"
#include "tests/optimization/TwoLoopData.h"
#include "solver/SOLVMOD.h"
#include "tests/solver/NetworkFixture.h"

namespace two_loop {

inline std::string SizeName(int i) { return std::to_string(kInches[i]) + " inch"; }

}  // namespace two_loop

class TwoLoopFixture : public NetworkFixture {
 protected:
  // Water for the run and a folder of the test's own for the cost database file.
  void SetUp() override {
    NetworkFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("rurevuv_two_loop_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // Run reports are written beside the model: in the test's own folder, not one shared by the
    // test programs running side by side. The model has its name, as a saved model has: a run of an
    // untitled model asks for one first.
    savedModelFilePath_ = GLOBAL::ModelFilePath;
    savedModelFileName_ = GLOBAL::ModelFileName;
    GLOBAL::ModelFilePath = (dir_ / "two_loop.qrl").string();
    GLOBAL::ModelFileName = "two_loop.qrl";
    COMPDATA::SysProps.FluidDensity = static_cast<float>(two_loop::kRhoWater);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
  }
  // The optimizer, its records, sets and costs, the material and the folder go.
  void TearDown() override {
    SOLVMOD::SetOptimizerHost(&Optimization::InstalledOptimizationRunHost());
    Optimization::ResetOptimizer();
    Optimization::OptControl = Optimization::OptControlData{};
    Optimization::Objective = Optimization::ObjectiveData{};
    Optimization::ClearPipeSizeSets();
    Optimization::PipeConstraints.ClearAllSets();
    CostLoading::ClearAllCosts();
    COMPDATA::PipeMaterials.clear();
    COMPDATA::NumPipeMaterials = 0;
    GLOBAL::ModelFilePath = savedModelFilePath_;
    GLOBAL::ModelFileName = savedModelFileName_;
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    NetworkFixture::TearDown();
  }

  // The junctions and pipes. The reservoir's head of 210 m stands as 40 m of pressure at 170 m,
  // so that the pressure constraint on the pipes leaving it holds there too.
  void BuildNetwork() {
    using namespace two_loop;
    auto& source = *Jct(kAssignedPressure, 1).TypedSlot<CJctPressureKnown>(kAssignedPressure);
    source.Pressure = static_cast<float>(40.0 * kMetre * kRhoWater / 144.0);
    source.PressureUnits = "psig";
    JctByNumber(1)->SetElevationUnits("meters");
    JctByNumber(1)->SetElevation(170.0f);
    for (const Node& node : kNodes) {
      CJctCommon& jct = Jct(kBranch, node.number);
      jct.SetElevationUnits("meters");
      jct.SetElevation(node.elevation);
      auto& demand = *jct.TypedSlot<CJctBranch>(kBranch);
      demand.BoundaryFlowType = 0;
      demand.SetBoundaryFlow(-node.demand);  // leaving the network
      demand.BoundaryFlowUnits = "m3/hr";
    }
    for (std::int16_t p = 1; p <= 8; ++p) {
      const std::int16_t up = kLinks[p - 1][0], down = kLinks[p - 1][1];
      CPipe& pipe = Pipe(p, up, down);
      pipe.SetID(2.0f);
      pipe.SetIDUnits("feet");
      pipe.SetLengthUnits("meters");
      pipe.SetElevationUnits("meters");
      pipe.SetBeginElevation(JctByNumber(up)->Elevation());
      pipe.AddLengthSegment(1000.0f, JctByNumber(down)->Elevation());
      pipe.SetRoughnessType(3);
      pipe.SetRoughness(130.0f);
      // A Hazen-Williams pipe has no resistance at no flow: the solution starts from a flow.
      pipe.InitialFlowType = 0;
      pipe.InitialFlow = 100.0;
      pipe.InitialFlowUnits = "m3/hr";
      pipe.OptimizeFlag = 5;
      pipe.SetPipeSizeRangeName("Catalogue");
      pipe.AddConstraint("Service head");
    }
  }

  // The material "Two-Loop Pipe" of the fourteen catalogue sizes ("Class A"), its inside
  // diameters in feet or in inches, and the cost database file of their prices, written into the
  // test's folder, connected and loaded; the size `unpriced` (an index) has no price.
  void ConnectCatalogue(bool diametersInFeet, int unpriced = -1) {
    using namespace two_loop;
    COMPDATA::PipeMaterials.clear();
    COMPDATA::PipeMaterials.resize(1);
    auto material = std::make_unique<CPipeMaterial>();
    material->SetName("Two-Loop Pipe");
    for (int i = 0; i < kSizes; ++i) {
      CPipeSize& size = *material->PipeSize(material->AddNewSize(SizeName(i)));
      CPipeType& type = *size.PipeType(size.AddNewType("Class A"));
      type.ID = diametersInFeet ? static_cast<float>(kInches[i] / 12.0) : static_cast<float>(kInches[i]);
      type.IDUnits = diametersInFeet ? "feet" : "inches";
    }
    COMPDATA::PipeMaterials.push_back(std::move(material));
    COMPDATA::NumPipeMaterials = 1;
    std::vector<std::string> lines = {"Two-loop prices", "", "[GENERAL]", "DatabaseType=2", "CostType=10",
                                      "Association=", "EngDataFileName=Plant.dat",
                                      "EngDataDescription=PLANT ENGINEERING DATA", "MonetaryUnits=U.S. Dollars",
                                      "Notes=", "", "[PIPE COST DATA]",
                                      "Number= " + std::to_string(unpriced < 0 ? kSizes : kSizes - 1)};
    for (int i = 0; i < kSizes; ++i)
      if (i != unpriced)
        lines.push_back("2,Two-Loop Pipe, " + SizeName(i) + ", Class A,Pipe purchase," + std::to_string(kPipePurchase) +
                        ",U.S. Dollars,meters,NA,0," + std::to_string(kPrice[i]) + ",None,None");
    const std::filesystem::path file = dir_ / "two_loop.cst";
    DBText::WriteFileLines(file.string(), lines);
    auto connection = std::make_unique<CDatabaseObject>();
    connection->Description = "Two-loop prices";
    connection->FileName = file.string();
    connection->DBCategory = 2;
    for (std::int16_t section : {11, 12, 13, 15}) connection->SetDBField(section, 1);
    connection->SetDBField(14, 0);
    COMPDATA::AddDatabaseConnection(std::move(connection));
    CostLoading::LoadAllCosts();
  }

  // The catalogue cost of the sizes in the pipes (-1 when a pipe is off the catalogue).
  static double CatalogueCost() {
    return two_loop::CatalogueCostOf([](std::int16_t p) { return PipeAt(p).IDFeet(1) * 12.0; });
  }

  std::filesystem::path dir_;
  std::string savedModelFilePath_, savedModelFileName_;
};
