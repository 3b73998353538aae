// The assigned pressure's and assigned flow's rows of the global junction edit grid, pop-up
// lines and listing columns.
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

// Fills the edit grid from a source junction, ticks chosen rows and copies them to a target
// junction, then compares pop-up lines and listing cells. Rows are addressed by number, and the
// same kind of data can have different numbers in the two types: the first time table is row 113
// for pressure and 109 for flow. TickedOnly has to come before CopyDataFromGrid, which copies the
// ticked rows and returns true when it had to report an error.
class AssignedGridTest : public GridFixture {};

TEST_F(AssignedGridTest, PressureRowsAndTheirCopy) {
  CJctCommon& sourceJct = Real(4, 1);
  sourceJct.AddPipe(9, false, true);
  auto& s = Type<CJctPressureKnown>(sourceJct);
  s.FillJctTypeGrid(grid, sourceJct);
  EXPECT_EQ(ValueOf(102), "Unspecified");
  EXPECT_EQ(RowOf(103), -1);
  for (const auto& [stagnation, text] : {std::pair<std::int16_t, const char*>{1, "50 psig (static)"}, {0, "50 psig (stagnation)"}}) {
    // Emptied before each fill so that ValueOf finds the row just written and not one from an
    // earlier fill.
    grid.setRows(0);
    s.Pressure = 50.0f;
    s.PressureUnits = "psig";
    s.Stagnation = stagnation;
    s.FillJctTypeGrid(grid, sourceJct);
    EXPECT_EQ(ValueOf(102), text);
  }
  // The source has one pipe and the target two. The values of the source's first pipe are expected
  // at the target's second, so the copy doesn't pair pipes by position.
  s.SetK_In(1, 0.3f);
  s.SetK_Out(1, 0.6f);
  s.SetElevationDelta(1, 2.0f);
  s.SetElevationDeltaUnits("feet");
  s.BalanceEnergy = -1;
  CJctCommon& targetJct = Real(4, 2);
  targetJct.AddPipe(1, false, true);
  targetJct.AddPipe(-2, false, true);
  auto& t = Type<CJctPressureKnown>(targetJct);
  TickedOnly({102, 104, 106, 110});
  EXPECT_FALSE(targetJct.CopyDataFromGrid(sourceJct, grid));
  EXPECT_EQ(t.PressureUnits, "psig");
  EXPECT_EQ(t.BalanceEnergy, -1);
  EXPECT_EQ(t.K_In(2), 0.3f);
  EXPECT_EQ(t.K_Out(2), 0.6f);
  EXPECT_EQ(t.ElevationDelta(2), 2.0f);
  EXPECT_EQ(t.ElevationDeltaUnits(), "feet");
  const std::vector<std::string> cells = Cells(targetJct, 106);
  // The listing has a fixed 25 cells for this row, and those past the last pipe stay empty.
  // Asserting the size first keeps the indexing below within bounds.
  ASSERT_EQ(cells.size(), 25u);
  EXPECT_EQ(cells[1], "(P2) 0.3, 0.6");
  EXPECT_EQ(cells[2], "");
  EXPECT_EQ(Cells(targetJct, 110).size(), 26u);
}

struct AssignedTableCase {
  const char* name;
  std::int16_t type;
  const char* tableUnits;
  bool tickModelRow;  // the pressure or flow row is ticked too, so the table meets the new units
  bool copied;
};

// A table in absolute units is taken only if they match the target's own units, while percent fits
// any unit. When the pressure row is ticked as well, the target first changes from psig to psia
// and the psia table then fits, so the value row has to be applied before the table row.
TEST_F(AssignedGridTest, TimeTablesMustBeInTheUnitsOfTheAssignedValue) {
  const AssignedTableCase cases[] = {
      {"pressure in other units", 4, "psia", false, false},
      {"pressure in percent", 4, "Percent", false, true},
      {"pressure units changed by the ticked row", 4, "psia", true, true},
      {"flow in other units", 3, "lbm/sec", false, false},
      {"flow in percent", 3, "Percent", false, true},
  };
  for (const AssignedTableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cuts the list back to its slot 0, so each case starts without the junctions of the one
    // before.
    GLOBAL::JctList.resize(1);
    CJctCommon& sourceJct = Real(c.type, 1);
    CJctCommon& targetJct = Real(c.type, 5);
    auto* sourceData = dynamic_cast<CJctTransientData*>(sourceJct.SpecificJunctionType());
    sourceData->AddTransientData(0, 0.0f, 1.0f);
    sourceData->AddTransientData(0, 9.0f, 2.0f);
    sourceData->TransientData(0)->SetYUnits(1, c.tableUnits);
    std::int16_t modelRow = 102;
    std::int16_t tableRow = 113;
    if (c.type == 4) {
      Type<CJctPressureKnown>(sourceJct).PressureUnits = "psia";
      Type<CJctPressureKnown>(targetJct).PressureUnits = "psig";
    } else {
      Type<CJctFlowKnown>(sourceJct).FlowUnits = "lbm/sec";
      Type<CJctFlowKnown>(targetJct).FlowUnits = "gal/min";
      modelRow = 103;
      tableRow = 109;
    }
    if (c.tickModelRow) {
      TickedOnly({modelRow, tableRow});
    } else {
      TickedOnly({tableRow});
    }
    // The return value reports trouble, so it is the opposite of copied. TableVaries confirms the
    // outcome from the target's data, which works because the source points 1 and 2 differ.
    EXPECT_EQ(targetJct.CopyDataFromGrid(sourceJct, grid), !c.copied);
    EXPECT_EQ(JctGridRows::TableVaries(*dynamic_cast<CJctTransientData*>(targetJct.SpecificJunctionType()), 0), c.copied);
    if (!c.copied) {
      ASSERT_EQ(targetJct.GetNumErrorArray(), 3);
      const std::string what = c.type == 4 ? "Pressure" : "Flow Specification";
      const std::string own = c.type == 4 ? "psig" : "gal/min";
      EXPECT_EQ(targetJct.GetErrorArray(1), "Junction J5 - New transient data units (" + std::string(c.tableUnits) +
                                                ") do not match original " + what + " units (" + own + ").");
    }
  }
}

TEST_F(AssignedGridTest, PressurePopUpAndListing) {
  CJctCommon& jct = Real(4, 1);
  auto& p = Type<CJctPressureKnown>(jct);
  EXPECT_EQ(p.FillJctTypePopUp(0, jct), std::vector<std::string>{"Optimization Level= None"});
  p.EditEvents().AbsoluteTime = 1;
  p.EditEvents().EventParameter[0] = 1;
  // Both tables get points, but the pop-up for a single event names only the first.
  for (std::int16_t k = 0; k <= 1; ++k) {
    p.AddTransientData(k, 0.0f, 1.0f);
    p.AddTransientData(k, 5.0f, 3.0f);
  }
  const std::vector<std::string> lines = p.FillJctTypePopUp(0, jct);
  EXPECT_EQ(lines, (std::vector<std::string>{"First Event Defined (Pressure Static at Pipe)",
                                              "Transient Initiation: Single Event", "First Transient Data",
                                              "Optimization Level= None"}));
  EXPECT_EQ(Cells(jct, 102), (std::vector<std::string>{"", "", ""}));
  p.EditEvents().PctDependentValues = 1;
  EXPECT_EQ(Cells(jct, 115), std::vector<std::string>{"No"});
}

TEST_F(AssignedGridTest, FlowRowsPopUpAndListing) {
  CJctCommon& jct = Real(3, 1);
  auto& f = Type<CJctFlowKnown>(jct);
  jct.SetSpecialCondition(1);
  // The -1 marks a loss that isn't given, and the grid shows it as 0.
  f.LossValue = -1.0f;
  f.SetFlow(100.0f);
  f.FlowUnits = "gal/min";
  f.SlurryFlowType = 1;
  // The grid takes the slurry mode from its host. Together with SlurryFlowType 1 it adds "Solids"
  // to the row title, the pop-up line and a third listing cell, for which there must be a third
  // header as well.
  gridHost.Slurry = 2;
  f.FillJctTypeGrid(grid, jct);
  EXPECT_EQ(ValueOf(101), "Flow Off");
  EXPECT_EQ(ValueOf(105), "0");
  EXPECT_EQ(grid.textMatrix(RowOf(103), 3), "Flow Rate Solids");
  EXPECT_EQ(f.FillJctTypePopUp(0, jct),
            (std::vector<std::string>{"Special Condition: Closed", "Flow Type: Inflow", "Flow Rate: 100 gal/min (Solids)",
                                      "Optimization Level= None"}));
  EXPECT_EQ(Cells(jct, 103), (std::vector<std::string>{"100", "gal/min", "Solids"}));
  EXPECT_EQ(Headers(jct, 103).size(), 3u);

  f.AddTransientData(0, 0.0f, 4.0f);
  // The second table has a point too, yet its column reads "No" while the first reads "Yes".
  f.AddTransientData(1, 0.0f, 4.0f);
  EXPECT_EQ(Cells(jct, 109), std::vector<std::string>{"Yes"});
  EXPECT_EQ(Cells(jct, 110), std::vector<std::string>{"No"});
}

}  // namespace
