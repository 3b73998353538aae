// The goal-seek goals table: applied goals only, the columns that the goals need (second objects
// for differential goals, the member used for group maximum or minimum goals), the object and
// parameter texts, and no change outside goal-seek mode.
#include "tests/output/OutputValuesFixture.h"

#include "app/MDI_Form.h"
#include "model/optimization/CvrkManager.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "workspace/WORKMOD.h"

#include <memory>

namespace {

class VrkGoalsTableTest : public OutputValuesFixture {
 protected:
  void SetUp() override {
    OutputValuesFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    main = std::make_unique<MDI_Form>(h);
    main->vrkAccess = 1;
    form = std::make_unique<OutputForm>(h);
    form->load();
    // 30 psia -> pipe 4 -> valve 12 -> pipe 6 -> 14.7 psia.
    Pressure(1, 30.0);
    Jct(8, 12);
    Pressure(7, 14.7);
    Pipe(4, 1, 12);
    Pipe(6, 12, 7);
    GLOBAL::VrkManager.Clear();
  }
  void TearDown() override {
    GLOBAL::VrkManager.Clear();
    form.reset();
    main.reset();
    COMPDATA::OutputControl = OutputControlData{};
    OutputValuesFixture::TearDown();
  }
  CvrkGoal& AddGoal(std::int16_t objectType, const std::string& tag, std::int16_t parameter, float value, float reached,
                    const std::string& units) {
    CvrkGoal& goal = *GLOBAL::VrkManager.GoalObj(GLOBAL::VrkManager.AddGoal());
    goal.ObjectType = objectType;
    goal.Object1Tag = tag;
    goal.ParameterType = parameter;
    goal.GoalValue = value;
    goal.GoalValueUnits = units;
    goal.SetGoalActualSolver(reached);
    goal.Apply = true;
    return goal;
  }
  std::vector<std::string> Row(int r) const {
    std::vector<std::string> cells;
    for (int c = 0; c < form->GRD_VRKGoals.cols(); ++c) cells.push_back(form->GRD_VRKGoals.textMatrix(r, c));
    return cells;
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  std::unique_ptr<OutputForm> form;
};

TEST_F(VrkGoalsTableTest, PointGoalsOnSingleObjectsTakeNineColumns) {
  const std::string na = COMMON::GetNotApplicableText();
  AddGoal(0, "4", 3, 25.0f, 25.0f, "psia").Object1Location = 2;
  AddGoal(8, "12", 0, 1.5f, 1.5f, "feet3/sec").Apply = false;
  AddGoal(8, "12", 1, 10.0f, 10.0f, "lbm/sec");
  std::int32_t step = 3;  // a steady model shows no step
  SOLVMOD::FillVrkGoalsTable(true, step);
  EXPECT_EQ(step, -1);

  const ui::FlexGrid& grid = form->GRD_VRKGoals;
  ASSERT_EQ(grid.rows(), 3);
  ASSERT_EQ(grid.cols(), 9);
  EXPECT_GT(form->TBS_OutputGeneral.indexOf("VRK Goals"), 0);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Goal", "Goal\r\nType", "Object\r\nType", "Object ID",
                                              "Object\r\nLocation", "Parameter", "User Goal\r\nValue",
                                              "Actual Goal\r\nValue", "Units"}));
  const std::vector<std::string> pipeRow = Row(1);
  EXPECT_EQ(std::vector<std::string>(pipeRow.begin(), pipeRow.begin() + 7),
            (std::vector<std::string>{"1", "Point", "Pipe", PipeAt(WORKMOD::GetPipeIndex(4)).NumberAndName(true, 2, false),
                                      "Outlet", "Pressure Stagnation", "25"}));
  EXPECT_NEAR(std::stod(pipeRow[7]), 25.0, 1e-6);
  EXPECT_EQ(pipeRow[8], "psia");
  const std::vector<std::string> valveRow = Row(2);
  EXPECT_EQ(valveRow[0], "3");  // the goal's position in the list
  EXPECT_EQ(ui::ToInt(grid.rowData(2)), 3);
  EXPECT_EQ(valveRow[2], COMPDATA::GetJctTypeName(8));
  EXPECT_EQ(valveRow[3], JctAt(WORKMOD::GetJctIndex(12)).NumberAndName(true, 2, false));
  EXPECT_EQ(valveRow[4], na);
  EXPECT_EQ(valveRow[5], "Mass Flow Rate");
}

TEST_F(VrkGoalsTableTest, DifferentialAndGroupGoalsAddTheirColumns) {
  const std::string na = COMMON::GetNotApplicableText();
  CvrkGoal& difference = AddGoal(0, "4", 4, 5.0f, 5.0f, "psid");
  difference.Differential = -1;
  difference.Object1Location = 1;
  difference.Object2Tag = "99";  // no pipe has this number: its cell stays empty
  difference.Object2Location = 2;
  AddGoal(0, "6", 0, 1.0f, 1.0f, "feet3/sec");
  CvrkGoal& group = AddGoal(-2, "Mains", 5, 40.0f, 40.0f, "psia");
  group.SetMaxMinObjIndex(WORKMOD::GetPipeIndex(6));
  std::int32_t step = -1;
  SOLVMOD::FillVrkGoalsTable(true, step);

  ASSERT_EQ(form->GRD_VRKGoals.cols(), 12);
  const std::vector<std::string> header = Row(0);
  EXPECT_EQ(header[3], "Object\r\n#1 ID");
  EXPECT_EQ(header[5], "Object\r\n#2 ID");
  EXPECT_EQ(header[11], "Object Used\r\nfor Group Goal");
  const std::vector<std::string> first = Row(1);
  EXPECT_EQ(first[1], "Differential");
  EXPECT_EQ(first[4], "Inlet");
  EXPECT_EQ(first[5], "");
  EXPECT_EQ(first[6], "Outlet");
  EXPECT_EQ(first[11], na);
  const std::vector<std::string> point = Row(2);
  EXPECT_EQ(point[5], na);
  EXPECT_EQ(point[6], na);
  const std::vector<std::string> groupRow = Row(3);
  EXPECT_EQ(groupRow[2], "Group Max/Min");
  EXPECT_EQ(groupRow[3], "Mains");
  EXPECT_EQ(groupRow[7], "Pressure Static Maximum");  // the pipes' parameter 5
  EXPECT_EQ(groupRow[11], PipeAt(WORKMOD::GetPipeIndex(6)).NumberAndName(true, 2, false));

  // Without the group goal its column goes; the differential columns stay.
  group.Apply = false;
  SOLVMOD::FillVrkGoalsTable(true, step);
  EXPECT_EQ(form->GRD_VRKGoals.cols(), 11);
}

TEST_F(VrkGoalsTableTest, NoAppliedGoalOrNoGoalSeek) {
  AddGoal(0, "4", 0, 1.0f, 1.0f, "feet3/sec").Apply = false;
  std::int32_t step = -1;
  SOLVMOD::FillVrkGoalsTable(true, step);
  EXPECT_EQ(form->GRD_VRKGoals.rows(), 1);
  EXPECT_FALSE(form->GRD_VRKGoals.enabled());
  EXPECT_EQ(form->TBS_OutputGeneral.indexOf("VRK Goals"), 0);

  GLOBAL::VrkManager.GoalObj(1)->Apply = true;
  main->vrkAccess = 0;
  SOLVMOD::FillVrkGoalsTable(true, step);
  EXPECT_EQ(form->GRD_VRKGoals.rows(), 1);
  EXPECT_EQ(form->TBS_OutputGeneral.indexOf("VRK Goals"), 0);
}

}  // namespace
