// The junction tables of the Model Data window: selection list, header row and junction rows.
#include "tests/model/junctions/JctTestSupport.h"

#include "common/COMMON.h"
#include "model/COMPDATA.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

namespace {

// A type whose chosen columns the test sets; its own parameter 150 has two columns.
class CListedType : public CTestJctType {
 public:
  explicit CListedType(std::int16_t code) : CTestJctType(code) {}
  std::int16_t NumMDParams() const override { return static_cast<std::int16_t>(Params.size()); }
  // Parameters are counted from 1: with {9, 150}, i = 2 gives 150, while 0 and 3 give 0 instead of
  // reading outside the vector.
  std::int16_t MDParam(std::int16_t i) const override {
    return i >= 1 && i <= NumMDParams() ? Params[static_cast<std::size_t>(i - 1)] : 0;
  }
  // `line` holds the position of the last entry placed, so it is advanced before the insert and
  // handed back pointing at the new entry. The loop matches on item data, not text, and runs over
  // whatever the list holds by then, so common entries whose parameter is in Params are selected
  // here too.
  void FillJctTypeMDSelection(ui::ListBox& list, int& line) const override {
    ++line;
    list.setItemData(list.addItem("Own Value", line), 150);
    for (int i = 0; i < list.listCount(); ++i) {
      if (MDParamIndex(static_cast<std::int16_t>(list.itemData(i))) > 0) list.setSelected(i, true);
    }
  }
  // `col` comes in as the last column filled and leaves as the last one written here, so the next
  // parameter's heading follows on. Parameter 150 moves it by two.
  void LoadJctTypeMDHeader(ui::FlexGrid& grid, int& col, std::int16_t param) const override {
    if (param != 150) return;
    for (const char* text : {"Own\nValue", "Own\nUnits"}) {
      ++col;
      grid.setTextMatrix(0, col, text);
    }
  }
  // Each cell brings its own leading tab. The two cells must match the two headings of
  // LoadJctTypeMDHeader, or later columns would slide out from under their headings.
  void FillJctTypeMDGrid(const CJctCommon&, std::int16_t param, std::string& clip) const override {
    if (param == 150) clip += "\t7\tfeet";
  }
  std::vector<std::int16_t> Params;
};

class JctListingTest : public JunctionFixture {
 protected:
  // Registering again after AddJunction makes sure InitializeJctType builds a CListedType,
  // whatever factory the type had by then. With another class the dynamic_cast would give null and
  // be dereferenced.
  CJctCommon& Listed(std::int16_t type, std::int16_t number, std::vector<std::int16_t> params) {
    JunctionTypes::Register(type, [type] { return std::make_unique<CListedType>(type); });
    CJctCommon& jct = AddJunction(type, number);
    JunctionTypes::Register(type, [type] { return std::make_unique<CListedType>(type); });
    jct.InitializeJctType(type);
    dynamic_cast<CListedType*>(jct.SpecificJunctionType())->Params = std::move(params);
    return jct;
  }
  static std::vector<std::string> Row(const ui::FlexGrid& grid, int r) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.textMatrix(r, c));
    return cells;
  }
};

TEST_F(JctListingTest, SelectionListPutsTheTypesEntriesAfterTheDatabaseSource) {
  CJctCommon& jct = Listed(8, 1, {9, 150});
  ui::test::Harness h;
  ui::Form form(h, "F");
  ui::ListBox list(form, "LST");
  list.multiSelect = ui::MultiSelect::Simple;
  std::int16_t numCommon = 0;
  jct.FillMDSelection(list, 8, numCommon);
  // The count leaves out the type's own entry: 13 common entries and one own make the 14 in the
  // list.
  EXPECT_EQ(numCommon, 13);
  ASSERT_EQ(list.listCount(), 14);
  EXPECT_EQ(list.list(8), "Database Source");
  EXPECT_EQ(list.list(9), "Own Value");
  EXPECT_EQ(list.list(10), "Show Number/Name");
  EXPECT_TRUE(list.selected(1));   // "Junction Defined"
  EXPECT_TRUE(list.selected(9));   // the type's own entry
  EXPECT_FALSE(list.selected(0));
  EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(JctListingTest, HeaderGrowsTheGridAndEndsAtTheLastColumn) {
  CJctCommon& jct = Listed(8, 1, {2, 5, 150, 14, 6, 9, 10});
  ui::test::Harness h;
  ui::Form form(h, "F");
  ui::FlexGrid grid(form, "GRD");
  grid.setRows(2);
  // Nine columns are two short: the number column, one each for 2, 14, 9 and 10, and two each for
  // 5, 150 and 6 make 11.
  grid.setCols(9);
  jct.LoadMDHeader(8, grid);
  EXPECT_EQ(grid.cols(), 11);  // number column, name, elevation and units, two own, factor, pressure and units, ...
  EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"Test Type", "Name", "Inlet\nElevation", "Elevation\nUnits",
                                                    "Own\nValue", "Own\nUnits", "Design\nFactor", "Initial Pressure",
                                                    "Initial Pressure\nUnits", "Object\nDefined",
                                                    "Connected Pipes\n(+ = in,- = out)"}));
}

TEST_F(JctListingTest, RowsOfCommonAndTypeColumns) {
  // In order: 2 fills one cell, 5, 16 and 150 two each, and 13, 101, 10 and 12 one each. With the
  // number column that is the 12 columns set below.
  CJctCommon& jct = Listed(8, 12, {2, 5, 16, 150, 13, 101, 10, 12});
  jct.SetName("Inlet");
  jct.SetElevationUnits("feet");
  jct.SetElevation(3.5f);
  jct.AddPipe(4, false, false);
  jct.AddPipe(-9, false, false);
  // ShowOnVR is a set of bits; these two are listed together as "Number,Data", and 0 further down
  // reads "None".
  jct.ShowOnVR = 1 + 8;
  jct.SetSpecialCondition(2);
  jct.ShowInOutput = false;
  ui::test::Harness h;
  ui::Form form(h, "F");
  ui::FlexGrid grid(form, "GRD");
  grid.setRows(3);
  grid.setCols(12);
  jct.FillMDGrid(8, 2, grid, "Winter");
  EXPECT_EQ(Row(grid, 2), (std::vector<std::string>{"12 - Winter", "Inlet", "3.5", "feet", "", "", "7", "feet",
                                                    "Number,Data", "Open", "4,-9", "Not Shown"}));
  // The listing writes its numbers with the regional decimal character.
  COMMON::SetRegionalSettings(",", ".");
  jct.FillMDGrid(8, 2, grid, "Winter");
  // The separators are shared by the whole program, so they are put back before anything else is
  // formatted.
  COMMON::SetRegionalSettings(".", ",");
  EXPECT_EQ(grid.textMatrix(2, 2), "3,5");

  // A reservoir shows no elevation or initial values; a pump's open condition has its own name.
  CJctCommon& reservoir = Listed(2, 13, {5, 6, 13});
  // Units are given so that the blank cells come from the junction type and not from units left
  // unset.
  reservoir.SetElevationUnits("feet");
  reservoir.InitialPressureUnits = "psia";
  reservoir.ShowOnVR = 0;
  jct.SetSpecialCondition(2);
  reservoir.FillMDGrid(2, 1, grid, "");
  // Only the first six cells belong to this row's parameters: the number, two for 5, two for 6 and
  // one for 13. The grid is still 12 columns wide.
  const std::vector<std::string> cells = Row(grid, 1);
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 6),
            (std::vector<std::string>{"13", "", "", "", "", "None"}));
  CJctCommon& pump = Listed(17, 14, {101});
  // The same condition code 2 read "Open" for type 8 above.
  pump.SetSpecialCondition(2);
  pump.FillMDGrid(17, 1, grid, "");
  EXPECT_EQ(grid.textMatrix(1, 1), "Off With Flow Through");
}

TEST_F(JctListingTest, InitialValuesTakeTheOutputNumberFormat) {
  const OutputControlData saved = COMPDATA::OutputControl;
  COMPDATA::OutputControl.Digits = 4;
  COMPDATA::OutputControl.ColumnAlignment = 1;
  COMPDATA::OutputControl.UseExponential = 0;
  CJctCommon& jct = Listed(8, 5, {6, 7});
  jct.InitialPressure = 1234.5678;
  jct.InitialPressureUnits = "psia";
  jct.InitialTemperature = 0.0123;
  jct.InitialTemperatureUnits = "deg. C";
  ui::test::Harness h;
  ui::Form form(h, "F");
  ui::FlexGrid grid(form, "GRD");
  grid.setRows(2);
  // One column more than the row needs (number, two for 6, two for 7), so the last cell stays
  // empty.
  grid.setCols(6);
  jct.FillMDGrid(8, 1, grid, "");
  // The cells already hold finished text, so the shared settings can be restored before the
  // comparison.
  COMPDATA::OutputControl = saved;
  // Four significant digits: grouped thousands without decimals, and a small value padded.
  EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"5", "1,235", "psia", "0.01230", "deg. C", ""}));
}

}  // namespace

// Copying a table that has only its headings: the headings alone when asked for, else an empty
// clipboard, never what was copied before.
TEST(JunctionGridClipboard, TableWithoutRowsCopiesItsHeadingsOrNothing) {
  struct Case {
    int rows;
    bool header;
    const char* copied;
  };
  // A carriage return follows the headings even with no rows after them, but none follows the last
  // row. Column 0 is left out, and the line break inside "Head\nRise" becomes a space.
  const Case cases[] = {{1, true, "Flow\tHead Rise\r"}, {1, false, ""}, {2, true, "Flow\tHead Rise\r1\t2"}};
  for (const Case& c : cases) {
    // The trace number shows both inputs: 11, 10 and 21 for the three cases.
    SCOPED_TRACE(c.rows * 10 + c.header);
    ui::test::Harness h;
    ui::Form form(h, "F");
    ui::FlexGrid grid(form, "GRD");
    grid.setCols(3);
    grid.setRows(c.rows);
    grid.setTextMatrix(0, 1, "Flow");
    grid.setTextMatrix(0, 2, "Head\nRise");
    if (c.rows > 1) {
      grid.setTextMatrix(1, 1, "1");
      grid.setTextMatrix(1, 2, "2");
    }
    // Without earlier text, the case that expects an empty clipboard would pass even if the copy
    // did nothing.
    h.services().setClipboardText("earlier");
    Junction::CopyGridToClipboard(grid, false, c.header);
    EXPECT_EQ(h.clipboardText(), c.copied);
  }
}
