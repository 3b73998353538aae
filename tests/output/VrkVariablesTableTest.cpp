// The goal-seek variables table: applied variables only, numbered by their variable numbers, the
// units fallback, the header of the current solution and of a time step, and no change outside
// goal-seek mode.
#include "tests/output/OutputValuesFixture.h"

#include "app/MDI_Form.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CvrkManager.h"
#include "optimization/VrkParameterNames.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "workspace/WORKMOD.h"

#include <memory>

namespace {

class VrkVariablesExtendedHost : public CJctHost {
 public:
  std::int16_t AnalysisType() const override { return 2; }
};

class VrkVariablesTableTest : public OutputValuesFixture {
 protected:
  void SetUp() override {
    OutputValuesFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    main = std::make_unique<MDI_Form>(h);
    main->vrkAccess = 1;
    form = std::make_unique<OutputForm>(h);
    form->load();
    // 30 psia -> pipe 1 -> valve 12 -> pipe 2 -> pump 5 -> pipe 3 -> 14.7 psia.
    Pressure(1, 30.0);
    Jct(8, 12);
    Jct(17, 5);
    Pressure(7, 14.7);
    GLOBAL::VrkManager.Clear();
  }
  void TearDown() override {
    JunctionModel::SetHost(nullptr);
    GLOBAL::VrkManager.Clear();
    form.reset();
    main.reset();
    COMPDATA::OutputControl = OutputControlData{};
    OutputValuesFixture::TearDown();
  }
  void AddVariable(std::int16_t type, std::int16_t jctNumber, std::int16_t parameter, bool apply, float value,
                   const std::string& units) {
    CvrkVariable* v = GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.AddVariable(jctNumber, parameter));
    v->ObjectType = type;
    v->ObjectIndex = WORKMOD::GetJctIndex(jctNumber);
    v->Apply = apply;
    v->VariableValueUser = value;
    v->VariableUserUnits = units;
  }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  std::unique_ptr<OutputForm> form;
};

TEST_F(VrkVariablesTableTest, AppliedVariablesInVariableOrder) {
  AddVariable(8, 12, 0, true, 2.5f, "None");
  AddVariable(17, 5, 0, false, 1750.0f, "RPM");
  AddVariable(17, 5, 2, true, 120.0f, "feet");
  SOLVMOD::FillVrkVariablesTable(true, -1);

  const ui::FlexGrid& grid = form->GRD_VRKVariables;
  ASSERT_EQ(grid.rows(), 3);
  ASSERT_EQ(grid.cols(), 6);
  EXPECT_TRUE(grid.enabled());
  const int tab = form->TBS_OutputGeneral.indexOf("VRK Variables");
  ASSERT_GT(tab, 0);
  EXPECT_EQ(form->TBS_OutputGeneral.tab(tab).tag, "VRK Variables");

  EXPECT_EQ(grid.textMatrix(0, 0), "Variable");
  EXPECT_EQ(grid.textMatrix(0, 1), "Junction\r\nType");
  EXPECT_EQ(grid.textMatrix(0, 5), "Units");
  EXPECT_EQ(grid.rowHeight(0), 425);
  EXPECT_EQ(grid.rowHeight(2), 225);

  EXPECT_EQ(grid.textMatrix(1, 0), "1");
  EXPECT_EQ(ui::ToInt(grid.rowData(1)), 1);
  EXPECT_EQ(grid.textMatrix(1, 1), COMPDATA::GetJctTypeName(8));
  EXPECT_EQ(grid.textMatrix(1, 2), JctAt(WORKMOD::GetJctIndex(12)).NumberAndName(true, 2, false));
  EXPECT_EQ(grid.textMatrix(1, 3), "Loss Value");
  EXPECT_NEAR(std::stod(grid.textMatrix(1, 4)), 2.5, 1e-9);
  // A variable without units shows the "not applicable" text.
  EXPECT_EQ(grid.textMatrix(1, 5), COMMON::GetNotApplicableText());

  EXPECT_EQ(grid.textMatrix(2, 0), "3");
  EXPECT_EQ(ui::ToInt(grid.rowData(2)), 3);
  EXPECT_EQ(grid.textMatrix(2, 3), "Head Rise");
  EXPECT_NEAR(std::stod(grid.textMatrix(2, 4)), 120.0, 1e-9);
  EXPECT_EQ(grid.textMatrix(2, 5), "feet");
  for (int c = 0; c < 6; ++c) EXPECT_GT(grid.colWidth(c), 0) << c;

  // A later fill does not add the tab again.
  SOLVMOD::FillVrkVariablesTable(true, -1);
  int tabs = 0;
  for (int i = 1; i <= form->TBS_OutputGeneral.count(); ++i)
    if (form->TBS_OutputGeneral.tab(i).key == "VRK Variables") ++tabs;
  EXPECT_EQ(tabs, 1);
}

TEST_F(VrkVariablesTableTest, NoAppliedVariableLeavesTheHeaderOnly) {
  AddVariable(8, 12, 0, false, 2.5f, "None");
  SOLVMOD::FillVrkVariablesTable(true, -1);
  const ui::FlexGrid& grid = form->GRD_VRKVariables;
  EXPECT_EQ(grid.rows(), 1);
  EXPECT_FALSE(grid.enabled());
  EXPECT_EQ(grid.height(), 225);
  EXPECT_EQ(form->TBS_OutputGeneral.indexOf("VRK Variables"), 0);
}

TEST_F(VrkVariablesTableTest, OutsideGoalSeekTheGridIsNotTouched) {
  AddVariable(8, 12, 0, true, 2.5f, "None");
  main->vrkAccess = 0;
  const int rows = form->GRD_VRKVariables.rows();
  SOLVMOD::FillVrkVariablesTable(true, -1);
  EXPECT_EQ(form->GRD_VRKVariables.rows(), rows);
  EXPECT_EQ(form->TBS_OutputGeneral.indexOf("VRK Variables"), 0);
}

TEST_F(VrkVariablesTableTest, TimeStepHeaderAndSteadyStep) {
  AddVariable(8, 12, 0, true, 2.5f, "None");
  // In steady state a time step is taken as the current solution.
  SOLVMOD::FillVrkVariablesTable(true, 3);
  EXPECT_EQ(form->GRD_VRKVariables.textMatrix(0, 0), "Variable");
  EXPECT_NEAR(std::stod(form->GRD_VRKVariables.textMatrix(1, 4)), 2.5, 1e-9);

  VrkVariablesExtendedHost host;
  JunctionModel::SetHost(&host);
  SOLVMOD::FillVrkVariablesTable(false, 3);
  const ui::FlexGrid& grid = form->GRD_VRKVariables;
  EXPECT_EQ(grid.textMatrix(0, 0), "Time:\r\n" + form->CurrentTimeText(3, false) + "\r\nVariable");
  EXPECT_EQ(grid.rowHeight(0), 625);
  EXPECT_TRUE(grid.redraw);
  // No time-series output of the scenario: the value is not applicable, not the steady value.
  EXPECT_EQ(grid.textMatrix(1, 4), COMMON::GetNotApplicableText());
}

TEST(VrkParameterNames, TableAndOutOfRange) {
  EXPECT_EQ(Optimization::GetVariableParameterName(15, 8), "Secondary Inlet Temperature");
  EXPECT_EQ(Optimization::GetVariableParameterName(27, 0), "Open Percentage");
  EXPECT_EQ(Optimization::GetVariableParameterName(17, 5), "");
  EXPECT_EQ(Optimization::GetVariableParameterName(17, -1), "");
  EXPECT_EQ(Optimization::GetVariableParameterName(5, 0), "");
  EXPECT_EQ(Optimization::GetNumVariableParameters(16), 4);
  EXPECT_EQ(Optimization::GetNumVariableParameters(6), -1);
}

}  // namespace
