// Tees or wyes, dead ends and volume balances: pipe order, connections, record parts, scenario
// merges and global edits.
#include "tests/model/junctions/BoundaryTestSupport.h"

namespace {

// Checks tees, dead ends and volume balances through the text records they write and read, and
// through the pipe lists they accept. AddTyped makes a junction of a type number (7, 11 or 19) and
// Type gives its typed part, on which a test sets fields before it builds, parses or edits. A
// record written by one object is compared as text or read into a second one, so a shifted field
// shows up as a wrong value.
class TeeDeadEndTest : public BoundaryFixture {};

TEST_F(TeeDeadEndTest, NewTeeTakesTheLossModelSetting) {
  // The static setting is read while AddTyped builds the tee, so it is put back before the checks
  // and LossType must still be 1.
  const std::int16_t saved = COMPDATA::TeeLossType;
  COMPDATA::TeeLossType = 1;
  CJctTeeWye& t = Type<CJctTeeWye>(AddTyped(7, 10));
  COMPDATA::TeeLossType = saved;
  EXPECT_EQ(t.TYType, 0);
  EXPECT_EQ(t.Angle, 90);
  EXPECT_EQ(t.Rotation, -1);
  EXPECT_EQ(t.LossType, 1);
}

TEST_F(TeeDeadEndTest, TeeKeepsItsPipesInTheChosenOrder) {
  CJctCommon& jct = AddTyped(7, 10);
  CJctTeeWye& t = Type<CJctTeeWye>(jct);
  // Connected in another order than the positions a, b and c.
  jct.AddPipe(9, false, false);
  jct.AddPipe(-2, false, false);
  jct.AddPipe(5, false, false);
  t.SetPipeOrder(jct, 5, 9, -2);
  EXPECT_EQ(Pipes(jct), std::vector<std::int16_t>({5, 9, -2}));
  // Forget the calls of the first ordering, so that whatever the host records next comes from the
  // repeated one.
  host.Calls.clear();
  t.SetPipeOrder(jct, 5, 9, -2);
  EXPECT_TRUE(host.Calls.empty()) << "already in order: no pipe is removed and added again";
  EXPECT_TRUE(t.JctConnectionsOK(jct));
  jct.RemovePipe(9);
  EXPECT_FALSE(t.JctConnectionsOK(jct));
}

TEST_F(TeeDeadEndTest, TeeRecordAndScenarioMerge) {
  CJctTeeWye& t = Type<CJctTeeWye>(AddTyped(7, 10));
  t.SetOptimizeFlag(2);
  t.JctCostDBDesc = "Tees";
  std::int32_t position = 2;
  int err = 0;
  // Position 2 is the first character after the leading comma. With the component flag true, the
  // optimize flag 2 and the cost text set above must survive the parse.
  t.ParseJctTypeData(",1,45,2,0", position, 0, true, 2, err);
  EXPECT_EQ(t.TYType, 1);
  EXPECT_EQ(t.Angle, 45);
  EXPECT_EQ(t.Rotation, 2);
  EXPECT_EQ(t.LossType, 0);
  EXPECT_EQ(t.OptimizeFlag(), 2);
  EXPECT_EQ(t.JctCostDBDesc, "Tees");
  EXPECT_EQ(t.BuildJctTypeData(false), ",1,45,2,0,2,Tees");
  EXPECT_EQ(t.ChangeJctSpecificParams(4, 0, 0.0f, 1, ""), 2);

  // A child that changes only the angle stores that field alone and rebuilds the whole part.
  const std::string parent = "1,45,2,0,2,Tees";
  std::int32_t p1 = 1, p2 = 1;
  int source = 0;
  std::int16_t v1 = 2, v2 = 2;
  // Mode 2 leaves equal fields empty but keeps their commas: 60 against 45 in the second of six
  // fields gives ",,60,,,,".
  const std::string difference =
      t.BuildJctTypeScenarioData(2, p1, "1,60,2,0,2,Tees", 0, p2, parent, 0, 0, source, "Child", 11, v1, 11, v2);
  EXPECT_EQ(difference, ",,60,,,,");
  p1 = p2 = 1;
  source = 0;
  // Mode 4 fills the empty fields from the parent and notes origins. substr(1) drops the leading
  // comma, so position 1 is again the first field.
  const std::string merged =
      t.BuildJctTypeScenarioData(4, p1, difference.substr(1), 0, p2, parent, 0, 0, source, "Child", 11, v1, 11, v2);
  EXPECT_EQ(merged, ",1,60,2,0,2,Tees");
  EXPECT_EQ(t.DataOrigin(3), "Child");
  EXPECT_EQ(t.DataOrigin(2), "");
}

TEST_F(TeeDeadEndTest, ConnectionRulesOfDeadEndAndVolumeBalance) {
  struct Case {
    std::int16_t type;
    std::vector<std::int16_t> pipes;
    bool ok;
  };
  // A dead end takes one pipe. A volume balance needs two of opposite sign: 5 with -7 passes, 5
  // with 7 does not.
  const Case cases[] = {
      {11, {4}, true}, {11, {4, -5}, false}, {19, {5, -7}, true}, {19, {5, 7}, false}, {19, {5}, false},
  };
  std::int16_t number = 10;
  for (const Case& c : cases) {
    CJctCommon& jct = AddTyped(c.type, number++);
    for (std::int16_t p : c.pipes) jct.AddPipe(p, false, true);
    EXPECT_EQ(jct.SpecificJunctionType()->JctConnectionsOK(jct), c.ok) << c.type << " with " << c.pipes.size();
  }
}

TEST_F(TeeDeadEndTest, DeadEndRecordPopUpAndEdits) {
  CJctCommon& jct = AddTyped(11, 10, {4});
  CJctDeadEnd& d = Type<CJctDeadEnd>(jct);
  d.SetOptimizeFlag(3);
  EXPECT_EQ(d.BuildJctTypeData(false), ",3,NA");
  EXPECT_EQ(d.BuildJctTypeData(true), "");
  CJctDeadEnd& e = Type<CJctDeadEnd>(AddTyped(11, 11, {5}));
  std::int32_t position = 2;
  int err = 0;
  e.ParseJctTypeData(",3,NA", position, 0, false, 2, err);
  EXPECT_EQ(e.OptimizeFlag(), 3);
  EXPECT_EQ(e.JctCostDBDesc, "NA");
  e.SetOptimizeFlag(7);
  EXPECT_EQ(e.FillJctTypePopUp()[1], "Optimization Level= None");
  EXPECT_EQ(e.NumJctTypePopUpLines, 1);
  EXPECT_EQ(e.ChangeJctSpecificParams(100, 1, 0.0f, 0, ""), 2);
  std::string row;
  e.FillJctTypeMDGrid(102, row);
  e.FillJctTypeMDGrid(103, row);
  // Each call appends a tab and its cell to the row, so two columns give two tabs.
  EXPECT_EQ(row, "\tNone\tNA") << "one cell for each header column";
  EXPECT_EQ(CJctDeadEnd::MDHeaderColumns(103).size(), 1u);
  CJctCommon& balance = AddTyped(19, 12, {5, -7});
  EXPECT_EQ(balance.SpecificJunctionType()->ChangeJctSpecificParams(5, 11, 0.0f, 2, ""), 4);
  EXPECT_EQ(balance.SpecificJunctionType()->OptimizeFlag(), -1);
  EXPECT_EQ(balance.SpecificJunctionType()->BuildJctTypeData(false), "");
}

}  // namespace
