// Viscosity models: constants, solver constants and records.
#include <gtest/gtest.h>

#include <string>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CPipe.h"
#include "tests/model/fluids/DataSetPoints.h"

namespace {

// The tests drive CViscosityModel through its model number, its constants with their units, and
// its text records. Choosing a model fixes how many constants it has, and setting a constant or
// its unit refreshes the values meant for the solver. BuildData writes this state as
// comma-separated fields and ParseData restores it, moving a position that counts from 1.
// BuildConfigScenarioData works on the same records, choosing between a scenario's own and its
// parent's. Unit families are set up first because the solver values need conversion factors.
class ViscosityModel : public ::testing::Test {
 protected:
  void SetUp() override { Units::InitUnitFamilies(); }
};

TEST_F(ViscosityModel, ModelsNamesAndStocks) {
  CViscosityModel vm;
  const struct { int model; const char* name; int constants; int pulp; } cases[] = {
      {0, "Newtonian", 0, 0},
      {1, "Paper Stock - Duffy", 2, 0},
      {2, "Paper Stock - Brecht & Heller", 1, 0},
      {3, "Power Law", 2, 1},
      {4, "Bingham Plastic", 2, 1},
      {5, "Settling Slurry - Wilson, Addie, Clift", 0, 0},
      {6, "Homogeneous Scale-up", 0, 0}};
  for (const auto& c : cases) {
    // One object runs through all the models, so each row also shows that the last row's settings
    // are replaced: going from 4 to 5 takes the constants from 2 to 0 and PulpType from 1 to 0.
    vm.SetViscosityModel(static_cast<std::int16_t>(c.model));
    // An index of -1 asks for the name of the current model.
    EXPECT_EQ(vm.GetViscText(-1), c.name);
    EXPECT_EQ(vm.NumViscosityConstants(), c.constants) << c.model;
    EXPECT_EQ(vm.PulpType, c.pulp) << c.model;
  }
  EXPECT_EQ(vm.GetViscText(7), "");
  EXPECT_EQ(CViscosityModel::StockTextDuffy(20), "Unbleached sulfite - copper pipe");
  EXPECT_EQ(CViscosityModel::StockTextDuffy(21), "");
  EXPECT_EQ(CViscosityModel::StockTextBH(7), "Unbleached, unrefined sulfite SW");
  EXPECT_EQ(CViscosityModel::StockTextBH(8), "");
}

TEST_F(ViscosityModel, SolverConstants) {
  CViscosityModel vm;
  vm.SetViscosityModel(3);
  vm.SetViscosityConstant(1, 1.0f);
  vm.SetViscosityConstantUnits(1, "centipoise");
  EXPECT_FLOAT_EQ(vm.KPowerLawSolver, Units::ViscosityToBaseFactor("centipoise"));
  EXPECT_EQ(vm.nPowerLawSolver, 0.0f);  // n = 0 stays 0
  vm.SetViscosityConstant(2, 0.6f);
  EXPECT_EQ(vm.nPowerLawSolver, 0.6f);
  // Without a usable unit K becomes 0 for the solver, although the constant itself was not
  // changed.
  vm.SetViscosityConstantUnits(1, "None");
  EXPECT_EQ(vm.KPowerLawSolver, 0.0f);

  vm.SetViscosityModel(4);
  vm.SetViscosityConstant(2, 1.0f);
  vm.SetViscosityConstantUnits(2, "psia");
  // 1 psi is 144 lbf/ft2, and 144 x 32.174 = 4633.06.
  EXPECT_NEAR(vm.SyBinghamSolver, 4633.06f, 0.01f);  // 1 psia in lbm/(ft s2)
  vm.SetViscosityConstantUnits(2, "");
  EXPECT_EQ(vm.SyBinghamSolver, 0.0f);
}

TEST_F(ViscosityModel, Records) {
  CViscosityModel vm;
  EXPECT_EQ(vm.BuildData(), "0");
  std::int32_t position = 1;
  CViscosityModel back;
  // Starting from model 4 shows that parsing "0" really resets the model.
  back.SetViscosityModel(4);
  ASSERT_TRUE(back.ParseData("0", position));
  EXPECT_EQ(back.ViscosityModel(), 0);
  EXPECT_EQ(position, 2);

  vm.SetViscosityModel(3);
  vm.SetViscosityConstant(1, 0.25f);
  vm.SetViscosityConstantUnits(1, "Pa-sec");
  vm.SetViscosityConstant(2, 0.7f);
  vm.SetViscosityConstantUnits(2, "None");
  vm.RJBDataUsed = true;
  vm.RJBConstant0 = 1.5f;
  vm.RJBData().ResetNumYGroups(1);
  AddPoint(vm.RJBData(), 10.0f, {2.0f});
  const std::string record = vm.BuildData();
  // The fields are the model, PulpType, the number of constants, a value and unit for each
  // constant, RJBDataUsed with true written as -1, and then RJBConstant0.
  EXPECT_EQ(record.substr(0, 36), "3,1,2,0.25,Pa-sec,0.7,None,-1,1.5,0,");
  // A record inside a longer line: reading stops after it.
  const std::string line = record + ",tail";
  position = 1;
  ASSERT_TRUE(back.ParseData(line, position));
  EXPECT_EQ(back.BuildData(), record);
  // The position also passes the comma after the record, so the next reader starts right at its
  // own field.
  EXPECT_EQ(line.substr(static_cast<std::size_t>(position - 1)), "tail");
  // The record holds the constants and units but not the solver value, so ParseData has to work K
  // out again.
  EXPECT_FLOAT_EQ(back.KPowerLawSolver, 0.25f * Units::ViscosityToBaseFactor("Pa-sec"));

  // A power-law record whose PulpType is 0 reads back with PulpType 1 and no rheological part.
  CViscosityModel plain;
  position = 1;
  ASSERT_TRUE(plain.ParseData("3,0,2,1,centipoise,0.5,None", position));
  EXPECT_EQ(plain.PulpType, 1);
  EXPECT_FALSE(plain.RJBDataUsed);
  EXPECT_EQ(plain.BuildData().substr(0, 32), "3,1,2,1,centipoise,0.5,None,0,0,");

  CViscosityModel copy;
  copy.CopyMeFrom(vm);
  EXPECT_EQ(copy.BuildData(), record);
  position = 1;
  EXPECT_FALSE(back.ParseData("9", position));
}

TEST_F(ViscosityModel, ScenarioRecords) {
  GLOBAL::PipeList.clear();
  // The origin check at the end reads PipeList[0], so a pipe must be there.
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  struct Case {
    int action;
    std::string own, parent, expected;
    int source;
  };
  const std::string powerLaw = "3,1,2,0.5,Pa-sec,0.6,None,0,1,2,3,1,1,None,None,5,6";
  const Case cases[] = {
      {1, "0", "0", ",0", 1},                                   // its own value used
      {1, "", powerLaw, "," + powerLaw, 0},                     // nothing of its own: the parent's
      {2, "1,4,2,3,None,-1,None", "1,4,2,3,None,-1,None", ",", 0},  // same as the parent
      {2, "1,4,2,3.5,None,-1,None", "1,4,2,3,None,-1,None", ",1,4,2,3.5,None,-1,None", 1},
      {1, "1,4,2,3.5,None,-1,None", "1,4,2,3,None,-1,None", ",1,4,2,3.5,None,-1,None", 1},
      {2, "4,1,2,5,centipoise,1,psia,0,0,0,0,0,0,None", "0", ",4,1,2,5,centipoise,1,psia,0,0,0,0,0,0,None", 1},
      {1, "0", powerLaw, ",0", 1},                              // the parent's record is read past
  };
  for (const Case& c : cases) {
    const std::string own = c.own + ",after";
    const std::string parent = c.parent + ",after";
    // Both positions are moved by the call, so every case starts again at 1.
    std::int32_t ownPosition = 1;
    std::int32_t parentPosition = 1;
    int source = 0;
    EXPECT_EQ(CViscosityModel::BuildConfigScenarioData(c.action, ownPosition, own, parentPosition, parent, 0, source,
                                                      "Child"),
              c.expected)
        << c.own << " over " << c.parent;
    EXPECT_EQ(source, c.source) << c.own;
    // The parent's position must pass its record even when the own one is used, or later fields
    // would be read out of step.
    EXPECT_EQ(parent.substr(static_cast<std::size_t>(parentPosition - 1)), "after") << c.own;
  }
  // Tracing a merge records the scenario as the origin of the viscosity data.
  std::int32_t ownPosition = 1;
  std::int32_t parentPosition = 1;
  int source = 0;
  CViscosityModel::BuildConfigScenarioData(4, ownPosition, "2,1,1,3,None", parentPosition, "0", 0, source, "Child");
  EXPECT_EQ(GLOBAL::PipeList[0]->GetDataOrigin(26), "Child");
  // PipeList is global, so the pipe is removed before other tests run.
  GLOBAL::PipeList.clear();
}

}  // namespace
