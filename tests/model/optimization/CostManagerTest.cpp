// The cost vocabulary, cost groups and items of a cost manager, and its scale tables and multipliers.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/READMOD_KeywordFile.h"
#include "model/curves/CRawDataSet.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "tests/model/optimization/CostTestSupport.h"
#include "tests/support/ProjectFixture.h"

namespace {

using namespace CostKinds;

// The lookups here are free functions over the decimal digits of a cost identifier, so this test
// runs without the project fixture that the manager tests need.
TEST(CostVocabulary, IdentifiersKindsAndBases) {
  struct IdCase {
    std::int32_t id;
    std::int32_t kind;
    std::int32_t basis;
    bool jct;
    bool pipe;
    // Name expected with the suffix flag on. A kind may carry no suffix, as "Flow Volume" shows,
    // and a kind number outside the vocabulary, such as 10, gives an empty name.
    const char* kindWithSuffix;
  };
  // An identifier reads in pairs of digits after the leading 10: 10030211 is kind 03, basis 02,
  // then one digit for junctions and one for pipes, here both set. 10090710 sets only the junction
  // digit and 10010301 only the pipe digit.
  const std::vector<IdCase> ids = {
      {10030211, 3, 2, true, true, "Maintenance (R)"},
      {10090710, 9, 7, true, false, "Operation/Energy (R)"},
      {10010301, 1, 3, false, true, "Material (NR)"},
      {10110101, 11, 1, false, true, "Flow Volume"},
      {1003, 10, 10, false, false, ""},  // four digits: kind and basis both clip to the first two
  };
  for (const IdCase& c : ids) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GetCostKindFromCostID(c.id), c.kind);
    EXPECT_EQ(GetCostUnitBasisFromCostID(c.id), c.basis);
    EXPECT_EQ(CostIDUsedByJct(c.id), c.jct);
    EXPECT_EQ(CostIDUsedByPipe(c.id), c.pipe);
    EXPECT_EQ(GetCostKindNameFromCostID(c.id, true), c.kindWithSuffix);
  }
  // The inverse of the digit reading: 10000000 + kind x 10000 + basis x 100, plus 10 for junctions
  // and 1 for pipes. Kind 1 with basis 3 for pipes gives 10000000 + 10000 + 300 + 1 = 10010301.
  EXPECT_EQ(MakeCostID(1, 3, false, true), 10010301);
  EXPECT_EQ(MakeCostID(1, 1, true, false), 10010110);
  EXPECT_EQ(GetCostKindIndex("Material (NR)", true), 1);
  // The flag has to agree with the text: with suffixes expected, a bare "Material" is not found
  // and gives 0.
  EXPECT_EQ(GetCostKindIndex("Material", true), 0);
  EXPECT_EQ(GetCostKindIndex("Pipe Weight", false), 13);
  EXPECT_TRUE(IsMaintenanceOrEnergyCostKind("Maintenance (R)"));
  // This check takes the suffixed name, so a bare kind name is refused even when the kind itself
  // is maintenance.
  EXPECT_FALSE(IsMaintenanceOrEnergyCostKind("Maintenance"));
  EXPECT_EQ(GetCostUnitBasisIndex("NA"), 1);
  EXPECT_EQ(GetCostUnitBasisIndex("Time per Mass"), 12);
  // A failed basis lookup gives -1, whereas a failed kind lookup gives 0; callers can't test both
  // results the same way.
  EXPECT_EQ(GetCostUnitBasisIndex("length"), -1);
  EXPECT_EQ(GetCostUnitBasisName(8), "");
  EXPECT_EQ(GetCostTableTypeIndex("Table of Costs"), 2);
  EXPECT_EQ(GetCostTableTypeName(3), "");

  struct BasisCase {
    std::int32_t refersTo, basis, kind;
    // Decides the outcome for junction costs, where the same basis can be valid for one junction
    // type and not for another; the rows that refer to something else pass 0.
    std::int16_t jctType;
    bool valid;
  };
  const std::vector<BasisCase> bases = {
      {1, 4, 1, 17, false},  // a pump is not priced by diameter
      {1, 4, 1, 8, true},    // a valve is
      {1, 6, 2, 17, true},  {1, 6, 2, 8, false}, {2, 3, 1, 0, true}, {2, 5, 2, 0, true},
      {2, 1, 1, 0, false},  {2, 2, 3, 0, true},  {5, 2, 3, 0, true}, {5, 3, 3, 0, false},
      {5, 4, 2, 0, true},   {8, 7, 9, 0, false}, {2, 3, 4, 0, false},
  };
  for (const BasisCase& c : bases) {
    // The four inputs are streamed into the failure message because these rows have no description
    // to trace by.
    EXPECT_EQ(IsValidCostUnitBasis(c.refersTo, c.basis, c.kind, c.jctType), c.valid)
        << c.refersTo << " " << c.basis << " " << c.kind << " " << c.jctType;
  }
}

// GoogleTest builds a new fixture object for each test, so every test starts with an empty manager
// and its group, item and table numbers count from 1.
class CostManagerTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    cost_test::MakeMaterials();
  }
  // Adds one pipe cost under a key of material, size and type, and passes on the manager's result:
  // 0 when added, -1 when the pipe already has a cost with this identifier, -2 when a part of the
  // key is not in the material list. The default identifier is material cost per length.
  std::int16_t AddPipe(const std::string& key, std::int32_t id = 10010301) {
    return costs.AddPipeMaterialCost(COMPDATA::PipeMaterials, COMPDATA::NumPipeMaterials, "plant.cst", 2, key,
                                     "Pipe purchase", id, "", "", "", "U.S. Dollars", "feet", "NA", 0, 12.5f, "None",
                                     "None");
  }
  // Reads the group keys in list order. Groups are numbered from 1, so the loop includes the count
  // itself, while the returned vector counts from 0: Keys()[2] is group 3.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (std::int16_t g = 1; g <= costs.NumberOfCostGroups(); ++g) keys.push_back(costs.CostGroup(g)->RefersToName);
    return keys;
  }
  CCostManager costs;
};

TEST_F(CostManagerTest, PipeGroupsStayInMaterialListOrder) {
  // The sizes go in as 6, 2 and 4 with Copper in between, so appending in call order or sorting by
  // name would both fail the expected order.
  EXPECT_EQ(AddPipe("Steel, 6 inch, STD"), 0);
  EXPECT_EQ(AddPipe("Steel, 2 inch, STD"), 0);
  EXPECT_EQ(AddPipe("Copper, 1 inch, K"), 0);
  EXPECT_EQ(AddPipe("Steel, 4 inch, STD"), 0);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Steel, 2 inch, STD", "Steel, 4 inch, STD", "Steel, 6 inch, STD",
                                              "Copper, 1 inch, K"}));
  // Unknown parts and the same pipe under another spelling change nothing.
  const std::int16_t groups = costs.NumberOfCostGroups();
  EXPECT_EQ(AddPipe("Brass, 2 inch, STD"), -2);
  EXPECT_EQ(AddPipe("Steel, 3 inch, STD"), -2);
  EXPECT_EQ(AddPipe("Steel,2 inch,  STD"), -1);
  // Each group holds exactly one item so far, which is why one number serves for both counts after
  // the refused calls.
  EXPECT_EQ(costs.NumberOfCostGroups(), groups);
  EXPECT_EQ(costs.NumberOfCostItems(), groups);
  // Every size of Steel takes the place of the last Steel group, which moves down.
  EXPECT_EQ(AddPipe("Steel, all sizes, all types"), 0);
  // Steel held groups 1 to 3 before the call. The new group takes number 3, the 6 inch group moves
  // to 4 and Copper to 5, so group numbers kept from before an insertion can go stale.
  EXPECT_EQ(Keys()[2], "Steel, all sizes, all types");
  EXPECT_EQ(Keys()[3], "Steel, 6 inch, STD");
  // A second item of a key joins its group; each item's Index is its list position.
  EXPECT_EQ(AddPipe("Steel, 4 inch, STD", 10020301), 0);
  const CCostGroup& four = *costs.CostGroup(costs.FindCostGroupIndex("Steel, 4 inch, STD"));
  EXPECT_EQ(four.NumberOfCostItems(), 2);
  for (std::int16_t i = 1; i <= costs.NumberOfCostItems(); ++i) EXPECT_EQ(costs.CostItem(i)->Index, i);
  // The new item stands at the end of the item list although its group is second, so item order
  // follows insertion, not group order. CostType 2 is the kind held in 10020301.
  EXPECT_EQ(costs.CostItem(costs.NumberOfCostItems())->CostType, 2);
  EXPECT_TRUE(costs.CostItem(1)->UsedByPipe);
  // Zero and numbers past the end yield a null pointer, so a caller must check before
  // dereferencing.
  EXPECT_EQ(costs.CostItem(0), nullptr);
  EXPECT_EQ(costs.CostGroup(99), nullptr);
}

TEST_F(CostManagerTest, RemovingItemsRenumbersTheList) {
  costs.AddJctCost("plant.cst", 1, "Valve, Gate", "Body", 10010110, "None", "None", "None", "U.S. Dollars", "NA",
                   "None", 0, 850, "None", "None");
  // Unlike the pipe costs, a junction group accepts a second item with the same identifier;
  // lookups by identifier then find the first one.
  costs.AddJctCost("plant.cst", 1, "Valve, Gate", "Body again", 10010110, "None", "None", "None", "U.S. Dollars",
                   "NA", "None", 0, 900, "None", "None");
  costs.AddJctCost("plant.cst", 1, "Pump, Feed", "Motor", 10010610, "None", "None", "None", "U.S. Dollars", "hp",
                   "None", 0, 40, "None", "None");
  CCostGroup& gate = *costs.CostGroup(1);
  EXPECT_EQ(gate.JctType, 8);
  EXPECT_EQ(costs.CostGroup(2)->JctType, 17);
  EXPECT_EQ(gate.GetGroupCostItemIndex(10010110), 1);
  EXPECT_TRUE(costs.DoesCostForObjectExist("Valve, Gate", "%ALL%"));
  // The second argument selects the database file and "%ALL%" accepts any. These costs came from
  // "plant.cst", which "Plant" does not match.
  EXPECT_FALSE(costs.DoesCostForObjectExist("Valve, Gate", "Plant"));
  costs.RemoveCost(1, 10010110, true);  // the first of the two
  ASSERT_EQ(gate.NumberOfCostItems(), 1);
  EXPECT_EQ(gate.CostItem(1)->Name, "Body again");
  EXPECT_EQ(costs.NumberOfCostItems(), 2);
  EXPECT_EQ(costs.CostItem(1)->Name, "Body again");
  // Motor was item 3. Removing Body closes the gap, and its stored Index has to follow to 2 or it
  // would point past the end of the list.
  EXPECT_EQ(costs.CostItem(2)->Index, 2);
  costs.RemoveAllCostItemsFromGroup(1);
  EXPECT_EQ(costs.NumberOfCostGroups(), 2);  // the emptied group stays
  EXPECT_EQ(costs.NumberOfCostItems(), 1);
  EXPECT_EQ(costs.CostItem(1)->Name, "Motor");
  // Existence is answered by the group, so a group without items still counts.
  EXPECT_TRUE(costs.DoesCostForObjectExist("Valve, Gate", "%ALL%"));
  // Motor was the only item of its group, and here the emptied group goes too, in contrast to
  // RemoveAllCostItemsFromGroup. The empty Valve, Gate group remains as group 1.
  costs.RemoveCost(2, 10010610, true);
  EXPECT_EQ(costs.NumberOfCostGroups(), 1);

  // A group holding two items of one identifier is emptied whole: neither stays in the list.
  costs.AddJctCost("plant.cst", 1, "Valve, Gate", "Body", 10010110, "None", "None", "None", "U.S. Dollars", "NA",
                   "None", 0, 850, "None", "None");
  costs.AddJctCost("plant.cst", 1, "Valve, Gate", "Body again", 10010110, "None", "None", "None", "U.S. Dollars",
                   "NA", "None", 0, 900, "None", "None");
  ASSERT_EQ(costs.NumberOfCostItems(), 2);
  costs.RemoveAllCostItemsFromGroup(1);
  EXPECT_EQ(costs.CostGroup(1)->NumberOfCostItems(), 0);
  EXPECT_EQ(costs.NumberOfCostItems(), 0);
}

TEST_F(CostManagerTest, ScaleTablesByFileAndName) {
  auto table = [] { return std::make_shared<CRawDataSet>(); };
  costs.AddUpdateScaleTable("a.cst", "Sizes", 1, 1, table());
  costs.AddUpdateScaleTable("b.cst", "Sizes", 1, 2, table());
  costs.AddUpdateScaleTable("a.cst", "Years", 2, 0, table());
  costs.AddUpdateScaleTable("a.cst", "Power", 3, 2, table());
  EXPECT_EQ(costs.GetScaleTableIndex("b.cst", "Sizes"), 2);
  // An empty file name matches on the table name alone and takes the first hit, so the table of
  // a.cst wins over that of b.cst.
  EXPECT_EQ(costs.GetScaleTableIndex("", "Sizes"), 1);
  EXPECT_EQ(costs.GetScaleTableFormat(3), 0);  // appended as given
  // File and name together identify a table: this pair exists, so slot 3 is replaced and its
  // number returned, with no table appended.
  EXPECT_EQ(costs.AddUpdateScaleTable("a.cst", "Years", 2, 0, table()), 3);
  EXPECT_EQ(costs.GetScaleTableFormat(3), 1);  // replaced: 0 becomes 1
  // Both files have a size table called Sizes, but only the one of b.cst has format 2, so the name
  // is listed once.
  EXPECT_EQ(costs.ListTablesInCombo(1, 2), "(None)|Sizes");
  EXPECT_EQ(costs.ListTablesInCombo(4, 2), "(None)");
  costs.AddJctCost("a.cst", 1, "Valve, Gate", "Body", 10030210, "None", "None", "None", "U.S. Dollars", "years",
                   "None", 0, 1, "None", "Years");
  costs.AddJctCost("a.cst", 1, "Valve, Ball", "Body", 10010110, "None", "None", "None", "U.S. Dollars", "NA", "None",
                   1, 1, "Other", "None");
  EXPECT_TRUE(costs.TableIsUsed("Years"));
  EXPECT_FALSE(costs.TableIsUsed("Power"));
  // Renaming also rewrites the references in the cost items, which find their tables by name;
  // items naming other tables keep theirs.
  costs.RenameScaleTable("", "Years", "Life");
  EXPECT_EQ(costs.CostItem(1)->TimeScaleTable, "Life");
  EXPECT_EQ(costs.CostItem(2)->SizeScaleTable, "Other");
  // The deleted table's data set may be held elsewhere (an imported cost's own table): the last
  // table's data moves into the slot without being written over it.
  const std::shared_ptr<CRawDataSet> held = costs.ScaleTableData(1);
  held->XUnits = "inches";
  costs.ScaleTableData(4)->XUnits = "hp";
  costs.DeleteScaleTable("", "Sizes");  // 1 of 4: the last takes its place
  EXPECT_EQ(held->XUnits, "inches");
  EXPECT_EQ(costs.ScaleTableData(1)->XUnits, "hp");
  EXPECT_EQ(costs.NumberOfScaleTables(), 3);
  // The slots were Sizes of a.cst, Sizes of b.cst, Life and Power. Power moves from 4 to 1 while 2
  // and 3 stay, so a deletion changes the number of the last table.
  EXPECT_EQ(costs.GetScaleTableName(1), "Power");
  EXPECT_EQ(costs.GetScaleTableName(2), "Sizes");
  EXPECT_EQ(costs.GetScaleTableFileName(2), "b.cst");
  EXPECT_EQ(costs.GetScaleTableName(3), "Life");
  EXPECT_EQ(costs.GetScaleTableName(9), "");
  EXPECT_EQ(CCostManager::TableTypeIndexFromText("Cv Valve"), 4);
  EXPECT_EQ(CCostManager::TableFormatIndexFromText("None"), 0);
}

TEST_F(CostManagerTest, MultiplierRowsPerFile) {
  READMOD::KeywordFile file;
  file.LoadText("Plant\r\n\r\n[GENERAL]\r\nDatabaseType=2\r\nPipeMaterialMultiplier=1.15\r\n");
  costs.ReadDBGlobalMultipliers("plant.cst", &file);
  // Loading again replaces the text of the same object. Without a [GENERAL] section the file gets
  // no row, so the count stays at 1.
  file.LoadText("Empty\r\n\r\n[OTHER]\r\nKey=1\r\n");
  costs.ReadDBGlobalMultipliers("empty.cst", &file);
  EXPECT_EQ(costs.NumberOfMultiplierRows(), 1);
  const std::int16_t row = costs.GetGlobalMultiplierIndex("plant.cst");
  ASSERT_EQ(row, 1);
  EXPECT_FLOAT_EQ(costs.GetGlobalMultiplierValue(1, row), 1.15f);
  // A multiplier whose key is absent from the file defaults to 1, but an index without a
  // multiplier, or a row that doesn't exist, gives 0 and would wipe out a cost multiplied by it.
  EXPECT_FLOAT_EQ(costs.GetGlobalMultiplierValue(5, row), 1.0f);
  EXPECT_EQ(costs.GetGlobalMultiplierValue(11, row), 0.0f);
  EXPECT_EQ(costs.GetGlobalMultiplierValue(1, 2), 0.0f);
  EXPECT_EQ(CCostManager::GetGlobalMultiplierHeader(7, true), "");
  EXPECT_EQ(CCostManager::GetGlobalMultiplierHeader(8, true), "Fitting Loss Material Multiplier");
}

TEST_F(CostManagerTest, WindowsGridsAndListsShowTheItems) {
  AddPipe("Steel, 2 inch, STD");
  costs.AddPipeMaterialCost(COMPDATA::PipeMaterials, COMPDATA::NumPipeMaterials, "plant.cst", 2, "Steel, 2 inch, STD",
                            "Upkeep", 10030201, "", "", "", "U.S. Dollars", "years", "NA", 0, 40, "None", "Aging");
  costs.AddJctCost("plant.cst", 1, "Valve, Gate", "Body", 10010410, "Steel", "All Sizes", "None", "U.S. Dollars",
                   "inches", "None", 2, 1.5f, "Valve sizes", "None");
  ui::test::Harness harness;
  ui::Form form(harness, "CostForm", "Costs");
  ui::FlexGrid grid(form, "GRD_Costs");
  // The caller supplies the 14 rows; loading sets the columns, one for the labels and one per
  // cost.
  grid.setRows(14);
  costs.LoadCostGrid(grid, 2, "");
  ASSERT_EQ(grid.cols(), 3);
  const std::vector<std::string> upkeep = {"Cost #2", "Upkeep", "Maintenance (R)", "NA", "NA", "NA", "(None)",
                                           "40", "Time", "years", "NA", "NA", "NA", "Aging"};
  for (int r = 0; r < 14; ++r) EXPECT_EQ(grid.textMatrix(r, 2), upkeep[static_cast<std::size_t>(r)]) << r;
  EXPECT_EQ(grid.textMatrix(13, 1), "NA");  // a material cost has no time table
  // The column data ties a column back to its cost by group number and identifier.
  EXPECT_EQ(std::get<std::string>(grid.colData(2)), "g1-id10030201");
  costs.LoadCostGrid(grid, 1, "Valve, Gate");
  ASSERT_EQ(grid.cols(), 2);
  // A cost taken from a table shows NA in the plain cost row and its 1.5 further down as the
  // multiplier of the table; Upkeep above is the reverse, with 40 in the cost row.
  const std::vector<std::string> body = {"Cost #1", "Body", "Material (NR)", "Steel", "All Sizes", "NA",
                                         "Table of Costs", "NA", "NA", "inches", "NA", "1.5", "Valve sizes", "NA"};
  for (int r = 0; r < 14; ++r) EXPECT_EQ(grid.textMatrix(r, 1), body[static_cast<std::size_t>(r)]) << r;
  costs.LoadCostGrid(grid, 1, "NA");
  EXPECT_EQ(grid.cols(), 1);

  ui::ListView list(form, "LVW_Costs");
  costs.LoadListView(list, 2, "");
  ASSERT_EQ(list.columns.size(), 7u);
  EXPECT_EQ(list.columns[2].text, "Mat. Type");
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(2).text, "Steel");
  // For all pipes the key is split over the first three columns, and the kind appears without the
  // suffix that the grid shows. With a single junction chosen, the key columns drop out and four
  // remain.
  EXPECT_EQ(list.item(2).subItems, (std::vector<std::string>{"2 inch", "STD", "Upkeep", "Maintenance", "40", "years"}));
  EXPECT_EQ(list.item(2).tag, "10030201");
  costs.LoadListView(list, 1, "Valve, Gate");
  ASSERT_EQ(list.columns.size(), 4u);
  EXPECT_EQ(list.item(1).text, "Body");
  EXPECT_EQ(list.item(1).subItems, (std::vector<std::string>{"Material", "1.5", "inches"}));

  auto points = std::make_shared<CRawDataSet>();
  points->AddXYData(2, 1.0f, 1, 0);
  // The empty mark stands for a missing Y value; the grid check at the end expects a blank cell
  // for it, not the marker number.
  points->AddXYData(6, CRawDataSet::EmptyMark(), 1, 0);
  costs.AddUpdateScaleTable("plant.cst", "Valve sizes", 1, 2, points);
  // Format 0 makes this table fit either format in FillScaleTables, while ListTablesInCombo leaves
  // it out and lists only exact matches.
  costs.AddUpdateScaleTable("plant.cst", "Any use", 1, 0, std::make_shared<CRawDataSet>());
  costs.AddUpdateScaleTable("plant.cst", "Multipliers", 1, 1, std::make_shared<CRawDataSet>());
  costs.AddUpdateScaleTable("plant.cst", "Aging", 2, 1, std::make_shared<CRawDataSet>());
  ui::ComboBox combo(form, "CBO_Table");
  costs.FillScaleTables(combo, 1, 2);
  ASSERT_EQ(combo.listCount(), 3);
  EXPECT_EQ(combo.list(2), "Any use");
  EXPECT_EQ(combo.text(), "(None)");
  combo.setListIndex(2);
  costs.FillScaleTables(combo, 1, 1);
  EXPECT_EQ(combo.text(), "Any use");  // still listed: still chosen
  EXPECT_EQ(costs.ListTablesInCombo(1, 1), "(None)|Multipliers");
  ui::FlexGrid table(form, "GRD_Table");
  table.setRows(4);
  table.setCols(3);
  // Points start in row 1, with X in column 1 and Y in column 2, so the caller's grid needs at
  // least one row more than there are points.
  costs.FillScaleTableGrid(table, 1);
  EXPECT_EQ(table.textMatrix(1, 1), "2");
  EXPECT_EQ(table.textMatrix(1, 2), "1");
  EXPECT_EQ(table.textMatrix(2, 1), "6");
  EXPECT_EQ(table.textMatrix(2, 2), "");
}

}  // namespace
