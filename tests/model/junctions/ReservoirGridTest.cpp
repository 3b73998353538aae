// The reservoir's rows of the global junction edit grid, pop-up lines and listing columns.
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctReservoir.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Checks which rows a reservoir shows for each tank model, what a grid copy accepts or refuses,
// and the text of its pop-up and listing cells. Tank makes a junction of type 2 with the given
// pipes, and the tests set the typed object behind it. In the copy tests a source junction acts as
// template and the ticked rows choose what reaches the target. CopyDataFromGrid returns true when
// something was refused, and the reasons are then read from the target's error array, which counts
// from 1.
class ReservoirGridTest : public GridFixture {
 protected:
  // Pipes are added in the order given, and that order sets the index for K_In and K_Out: with {1,
  // -2, 3}, index 2 belongs to the pipe passed as -2.
  CJctCommon& Tank(std::int16_t number, std::vector<std::int16_t> pipes = {}) {
    CJctCommon& jct = Real(2, number);
    for (std::int16_t pipe : pipes) jct.AddPipe(pipe, false, true);
    return jct;
  }
};

TEST_F(ReservoirGridTest, ElevationRowsGiveWayAndModelRowsFollowTheTank) {
  CJctCommon& jct = Tank(1);
  auto& r = Type<CJctReservoir>(jct);
  jct.SetElevationUnits("feet");
  jct.FillEditGrid(grid);
  EXPECT_EQ(JctGridRows::FindLabelRow(grid, "Inlet Elevation"), -1);
  EXPECT_EQ(RowOf(17), -1);
  EXPECT_EQ(ValueOf(2), jct.Name());
  EXPECT_EQ(RowOf(116), -1);
  EXPECT_NE(RowOf(115), -1);
  EXPECT_NE(RowOf(103), -1);

  // Moving from the infinite model to type 1 adds row 116 and removes row 103. The grid isn't
  // emptied by hand here, so FillEditGrid itself has to get rid of the old rows.
  r.ReservoirType = 1;
  r.SetKnownParametersInitially(2);
  r.PressureMaxUnits = "psia";
  jct.FillEditGrid(grid);
  EXPECT_EQ(ValueOf(116), "Liquid Level Known, Surface Pressure To Be Calculated");
  EXPECT_EQ(RowOf(103), -1);
  EXPECT_EQ(ValueOf(130), "0 psia");
  EXPECT_EQ(ValueOf(117), "Unspecified");

  r.ReservoirType = 2;
  // The unit decides whether a limit counts as specified, not the number: the value is unchanged,
  // yet "0 psia" becomes "Unspecified".
  r.PressureMaxUnits = "None";
  jct.FillEditGrid(grid);
  EXPECT_EQ(ValueOf(130), "Unspecified");
  EXPECT_EQ(ValueOf(120), "1");
}

TEST_F(ReservoirGridTest, FillThenCopyGivesTheSameReservoir) {
  // Source and target have different pipe numbers, 3 and 4, so the loss factors have to go across
  // by position in the pipe list.
  CJctCommon& sourceJct = Tank(1, {3});
  auto& s = Type<CJctReservoir>(sourceJct);
  s.ReservoirType = 2;
  s.SetKnownParametersInitially(0);
  s.LiquidElevation = 12.0f;
  s.LiquidElevationUnits = "feet";
  s.SurfacePressure = 30.0f;
  s.SurfacePressureUnits = "psia";
  s.TankElevationBottom = 2.0f;
  s.TankElevationBottomUnits = "feet";
  s.TankHeight = 20.0f;
  s.TankHeightUnits = "feet";
  s.TankArea = 10.0f;
  s.TankAreaUnits = "feet2";
  s.PolytropicConstant = 1.4f;
  s.PressureMax = 100.0f;
  s.PressureMaxUnits = "psia";
  s.TransientModel = 3;
  for (std::int16_t k = 0; k <= 1; ++k) {
    // Clearing with false empties a table but keeps it available. With true it would be released,
    // and TransientData could return null on the next line.
    s.ClearAllTransientData(k, false);
    s.TransientData(k)->SetYUnits(1, "psia");
  }
  s.SetK_In(1, 0.5f);
  s.SetK_Out(1, 1.0f);
  s.SetOptimizeFlag(2);
  CJctCommon& targetJct = Tank(2, {4});
  EXPECT_FALSE(CopyAll(sourceJct, targetJct));
  EXPECT_EQ(Type<CJctReservoir>(targetJct).BuildJctTypeData(false), s.BuildJctTypeData(false));
}

TEST_F(ReservoirGridTest, TransientModelMustFitTheTankModelAppliedSoFar) {
  CJctCommon& sourceJct = Tank(1);
  auto& s = Type<CJctReservoir>(sourceJct);
  s.ReservoirType = 2;
  s.TransientModel = 3;
  s.AddTransientData(0, 0.0f, 10.0f);
  s.AddTransientData(0, 9.0f, 20.0f);
  s.TransientData(0)->SetYUnits(1, "psia");
  s.PressureMaxUnits = "psia";

  CJctCommon& both = Tank(2);
  // With 114 ticked too, the target takes over tank model 2 before transient model 3 is tested
  // against it, so both are accepted.
  TickedOnly({114, 121});
  EXPECT_FALSE(both.CopyDataFromGrid(sourceJct, grid));
  EXPECT_EQ(Type<CJctReservoir>(both).TransientModel, 3);

  CJctCommon& modelOnly = Tank(3);
  // Without 114 the target keeps its own tank model, which transient model 3 doesn't fit. The
  // model ends as 0 and the table ticked by 122 isn't taken over either, yet only one message is
  // reported.
  TickedOnly({121, 122});
  EXPECT_TRUE(modelOnly.CopyDataFromGrid(sourceJct, grid));
  EXPECT_EQ(Type<CJctReservoir>(modelOnly).TransientModel, 0);
  EXPECT_FALSE(JctGridRows::TableVaries(Type<CJctReservoir>(modelOnly), 0));
  ASSERT_EQ(modelOnly.GetNumErrorArray(), 1);
  EXPECT_EQ(modelOnly.GetErrorArray(1), "Junction J3 - Invalid Transient Type for currently applied Tank Model");
}

// One target setup for the table copy: the unit of the source table, the target's transient model
// and liquid level unit, and whether the table should arrive.
struct ReservoirTableCase {
  const char* name;
  const char* tableUnits;
  std::int16_t targetModel;
  const char* targetUnits;
  bool copied;
};

// With transient model 1 the table must match the liquid level unit: "meters" against "feet" is
// refused. "Percent" is accepted despite the different text, and with model 0 the units aren't
// compared, so "meters" passes.
TEST_F(ReservoirGridTest, TimeTablesMustBeInTheUnitsOfTheVariedValue) {
  const ReservoirTableCase cases[] = {
      {"same units", "feet", 1, "feet", true},
      {"other units", "meters", 1, "feet", false},
      {"percent", "Percent", 1, "feet", true},
      {"no transient model", "meters", 0, "feet", true},
  };
  for (const ReservoirTableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps only entry 0, which precedes the real junctions, so each case starts without those of
    // the previous one and can use numbers 1 and 6 again.
    GLOBAL::JctList.resize(1);
    CJctCommon& sourceJct = Tank(1);
    auto& s = Type<CJctReservoir>(sourceJct);
    s.AddTransientData(1, 0.0f, 1.0f);
    // The second value has to differ from the first: TableVaries is what shows below that the
    // table arrived, and a constant table would give false even after a copy.
    s.AddTransientData(1, 9.0f, 2.0f);
    s.TransientData(1)->SetYUnits(1, c.tableUnits);
    CJctCommon& targetJct = Tank(6);
    auto& t = Type<CJctReservoir>(targetJct);
    t.ReservoirType = 1;
    t.TransientModel = c.targetModel;
    t.LiquidElevationUnits = c.targetUnits;
    TickedOnly({123});
    EXPECT_EQ(targetJct.CopyDataFromGrid(sourceJct, grid), !c.copied);
    EXPECT_EQ(JctGridRows::TableVaries(t, 1), c.copied);
    if (!c.copied) {
      // Stops the test here if the count is wrong, before messages are read by index.
      ASSERT_EQ(targetJct.GetNumErrorArray(), 3);
      EXPECT_EQ(targetJct.GetErrorArray(1),
                "Junction J6 - New transient data units (meters) do not match original Tank Model/Transient Type units "
                "(feet).");
      EXPECT_EQ(targetJct.GetErrorArray(3),
                "  -- on the Model/Transient tabs, or by applying changes to the J6 Reservoir Model and Transient "
                "Type.");
    }
  }
}

TEST_F(ReservoirGridTest, PipeValuesOfAOnePipeTemplateGoToEveryPipe) {
  CJctCommon& sourceJct = Tank(1, {5});
  auto& s = Type<CJctReservoir>(sourceJct);
  s.SetK_In(1, 0.25f);
  s.SetK_Out(1, 0.75f);
  // The target has three pipes against one in the template, so the single pair 0.25 and 0.75 must
  // be repeated for indices 1 to 3.
  CJctCommon& targetJct = Tank(2, {1, -2, 3});
  TickedOnly({108});
  targetJct.CopyDataFromGrid(sourceJct, grid);
  auto& t = Type<CJctReservoir>(targetJct);
  for (std::int16_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(t.K_In(i), 0.25f) << i;
    EXPECT_EQ(t.K_Out(i), 0.75f) << i;
  }
  const std::vector<std::string> cells = Cells(targetJct, 108);
  // The width is fixed at 25 whatever the number of pipes, and the headers match it so that later
  // columns stay aligned. Cells count from 0: cells[1] is the second pipe, shown as P2 without its
  // sign, and cells[3] lies past the last pipe and is blank.
  ASSERT_EQ(cells.size(), 25u);
  EXPECT_EQ(cells[1], "(P2) 0.25, 0.75");
  EXPECT_EQ(cells[3], "");
  EXPECT_EQ(Headers(targetJct, 108).size(), 25u);
}

TEST_F(ReservoirGridTest, ShortPopUpOfAnInfiniteReservoir) {
  CJctCommon& jct = Tank(1);
  auto& r = Type<CJctReservoir>(jct);
  r.LiquidElevation = 100.0f;
  r.LiquidElevationUnits = "feet";
  r.SurfacePressure = 0.0f;
  r.SurfacePressureUnits = "psig";
  r.AddTransientData(0, 0.0f, 5.0f);
  // Both points hold 5, so the table doesn't vary and the pop-up has no transient lines.
  r.AddTransientData(0, 9.0f, 5.0f);
  EXPECT_EQ(r.FillJctTypePopUp(0, jct),
            (std::vector<std::string>{"Reservoir Type: Infinite",
                                      "Known Parameters Initially: Liquid Level and Surface Pressure",
                                      "Liquid Surface Elevation= 100 feet", "Surface Pressure= 0 psig",
                                      "Optimization Level= None"}));
  r.EditEvents().AbsoluteTime = 1;
  // Belongs to the second event, which a single event start doesn't use, so nothing about it may
  // appear in the lines.
  r.EditEvents().EventParameter[1] = 3;
  r.TransientSpecialCondition = 1;
  // A third point of 6 makes the table vary, which brings in "First Transient Data".
  r.AddTransientData(0, 20.0f, 6.0f);
  const std::vector<std::string> lines = r.FillJctTypePopUp(0, jct);
  // Skips the four lines already compared above and starts at the blank separator.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
            (std::vector<std::string>{"", "Transient Model: None", "Transient Initiation: Single Event",
                                      "First Transient Data", "Ignore Transient Data", "Optimization Level= None"}));
}

TEST_F(ReservoirGridTest, ListingCells) {
  CJctCommon& jct = Tank(1);
  auto& r = Type<CJctReservoir>(jct);
  r.Density = 62.4f;
  r.DensityUnits = "lbm/ft3";
  // The density cells depend on this global setting as well as on the junction: at 0 they stay
  // blank although a density is set, but both remain in place.
  COMPDATA::SysProps.PropertyVariation = 0;
  EXPECT_EQ(Cells(jct, 104), (std::vector<std::string>{"", ""}));
  COMPDATA::SysProps.PropertyVariation = 1;
  EXPECT_EQ(Cells(jct, 104), (std::vector<std::string>{"62.4", "lbm/ft3"}));
  // With volume data in use there is no single value to list, so the cell reads "Variable" and its
  // unit cell is empty.
  r.UseTankVolumeData = 1;
  EXPECT_EQ(Cells(jct, 119), (std::vector<std::string>{"Variable", ""}));
  EXPECT_EQ(Cells(jct, 124), std::vector<std::string>{"Yes"});
  r.SetMDDefaults({0, 2, 9, 5, 6, 3}, 5, 0);
  // Five common columns plus six of the reservoir's own; MDParam counts from 1, so 11 is the last.
  EXPECT_EQ(r.NumMDParams(), 11);
  EXPECT_EQ(r.MDParam(11), 109);
}

}  // namespace
