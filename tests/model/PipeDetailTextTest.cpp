// The detail block of a pipe's input, against lines written out by hand.
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Harness.h"
#include "tests/model/PipeFixture.h"

namespace {

// Fixture for the detail text: it adds a library of two fittings to the pipe fixture. The fittings
// have to exist before a loss string names their numbers, so the library is built in SetUp, ahead
// of the test body.
class PipeDetailTextTest : public PipeTest {
 protected:
  void SetUp() override {
    PipeTest::SetUp();
    COMPDATA::AddLossMgr = std::make_unique<CAddLossMgr>();
    // The last field is the K of this fitting: 0.3, shown as "K= 0.30" in the expected lines
    // below.
    COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,112345,0,1,Elbow,None,0,0,,x,1,0.3", 1);
    // This fitting has no fixed K in its line, so the text calls its K "Variable" instead of
    // giving a number.
    COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,612345,0,6,Pump curve,None,0,0,,x,3", 1);
  }
  // The library goes first and the base fixture after it, the reverse of the order in SetUp.
  void TearDown() override {
    COMPDATA::AddLossMgr.reset();
    PipeTest::TearDown();
  }
  // Returns the text without its slot 0. The routine fills from index 1 and count is the last
  // index used, so the vector is one longer than count. In the result, index 0 is therefore the
  // first line of the text.
  std::vector<std::string> Detail(std::int16_t pipeIndex) {
    std::vector<std::string> lines;
    std::int16_t count = 0;
    PIPEMod::GetPipeInputDetailsText(pipeIndex, lines, count);
    EXPECT_EQ(static_cast<std::size_t>(count) + 1, lines.size());
    return std::vector<std::string>(lines.begin() + 1, lines.end());
  }
  // Makes a pipe with every input that the detail text prints for a cylindrical pipe except the
  // material, which the tests expect as "Unspecified". An empty losses string gives a pipe without
  // fittings.
  CPipe& Cylinder(std::int16_t number, const std::string& losses) {
    CPipe& pipe = AddPipe(number);
    pipe.SetName("Suction");
    pipe.SetID(2.067f);
    pipe.SetIDUnits("inches");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(100.0f, 0.0f);
    pipe.SetRoughnessType(0);
    pipe.SetRoughnessUnits("inches");
    pipe.SetRoughness(0.0018f);
    pipe.AddLossObj().ParseLossString(losses, false);
    return pipe;
  }
};

// 7 is the number shown to the user, while Detail takes the position in the pipe list; the first
// pipe added in a test has position 1. The pipe has no diameter unit, so the text stops after this
// one line.
TEST_F(PipeDetailTextTest, PipeWithoutDiameterUnitIsOneLine) {
  AddPipe(7);
  EXPECT_EQ(Detail(1), std::vector<std::string>{"Pipe 7 - Unspecified"});
}

TEST_F(PipeDetailTextTest, CylindricalPipeListsFittingsAndTheirTotal) {
  // Entries are parted by a blank. The first is fitting number and quantity, two elbows; in the
  // second, 800 marks an additional K, with quantity 1 and K 1.5.
  Cylinder(3, "112345:2 800:1:1.5:-1");
  const std::string five(5, ' '), ten(10, ' ');
  // Two elbows of K 0.3 and an additional K of 1.5: 0.6 + 1.5 = 2.1.
  EXPECT_EQ(Detail(1), (std::vector<std::string>{
                           "Pipe 3 Detailed Input Data", five + "Name: Suction", five + "Geometry: Cylindrical Pipe",
                           five + "Material: Unspecified", five + "Inner Diameter= 2.067 inches",
                           five + "Length= 100 feet", five + "Absolute Roughness= 0.0018 inches",
                           five + "Fittings & Losses= 2.1", "", five + "Elbow/Bend:",
                           ten + "Elbow, K= 0.30, Quantity= 2", five + "Additional K:", ten + "K= 1.50"}));
}

TEST_F(PipeDetailTextTest, FlowDependentFittingMakesTheTotalVariable) {
  // One fitting without a fixed K is enough to make the whole total "Variable", although the
  // additional K of 1 is known.
  Cylinder(4, "612345:1 800:1:1:-1");
  const auto lines = Detail(1);
  // The layout is that of the test above: total at 7, a blank, the group heading at 9, the fitting
  // at 10, and the additional K at 11 and 12. The size is asserted first so that the indexing
  // below stays inside the vector.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[7], "     Fittings & Losses= Variable");
  EXPECT_EQ(lines[10], "          Pump curve, K= Variable, Quantity= 1");
  EXPECT_EQ(lines[12], "          K= 1.00");
}

TEST_F(PipeDetailTextTest, DuctShowsItsHydraulicDiameterWithoutDimensionLines) {
  CPipe& duct = Cylinder(5, "");
  duct.SetGeometry(4);
  const auto lines = Detail(1);
  ASSERT_GE(lines.size(), 6u);
  // A result of 0 from rfind with start 0 means "begins with", so the computed diameter itself is
  // left open. Length following directly at index 5 shows that no width or height line comes
  // between.
  EXPECT_EQ(lines[4].rfind("     Hydraulic Diameter= ", 0), 0u);
  EXPECT_EQ(lines[5], "     Length= 100 feet");
}

// The cost summary of the pipe window, written out by hand: which cost databases the pipe uses and
// whether each is connected, the multipliers in either unit, and the service duration.
TEST_F(PipeDetailTextTest, CostSettingsListDatabasesMultipliersAndService) {
  ui::test::Harness harness;
  ui::Form form(harness, "PipeForm", "Pipe");
  ui::ListBox list(form, "LST_CostDatabases");
  auto lines = [&list] {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  };
  // Two connections: a cost database whose cost field is connected and one whose field is not.
  auto savedConnections = std::move(COMPDATA::DatabaseConnections);
  // The connections, their count and the objective are globals, so they are kept here and put back
  // at the end of the test.
  const std::int16_t savedCount = COMPDATA::NumDatabaseConnections;
  COMPDATA::DatabaseConnections.clear();
  // Connections are counted from 1: slot 0 is a null filler, which is why the count below is 2 for
  // a vector of three.
  COMPDATA::DatabaseConnections.push_back(nullptr);
  // The third field says whether the cost field is connected: 1 for Plant Costs, 0 for Site Costs,
  // which is then listed as "(field disconnected)".
  for (const char* info : {"1,12,1,Plant Costs,2,4,None,plant.cst,None", "1,12,0,Site Costs,2,4,None,site.cst,None"}) {
    auto db = std::make_unique<CDatabaseObject>();
    db->ParseDBInfo(info, "None");
    COMPDATA::DatabaseConnections.push_back(std::move(db));
  }
  COMPDATA::NumDatabaseConnections = 2;
  const auto savedObjective = Optimization::OptControl.ObjectiveCategory;

  CPipe& pipe = Cylinder(3, "");
  Optimization::OptControl.ObjectiveCategory = 10;
  PIPEMod::ListPipeCostDatabases(list, pipe);
  ASSERT_GE(list.listCount(), 2);
  EXPECT_EQ(list.list(1), "All connected cost databases");  // what a new pipe uses
  // Drops the default choice of all connected databases, so that the names added next are listed
  // one by one.
  pipe.ClearAllCostDBs();
  pipe.AddCostDB("Plant Costs");
  pipe.AddCostDB("Site Costs");
  // No connection has this name; the pipe keeps it all the same and the list marks it
  // "(disconnected)".
  pipe.AddCostDB("Old Costs");
  // The unit comes before the value, so 150 is meant as percent. Multiplier 1 is the Material row.
  pipe.SetCostMultUnits("Percent");
  pipe.SetCostMult(1, 150.0f);
  pipe.ServiceStart = 2.5f;
  pipe.ServiceUnits = "years";

  // With this objective the list is a single line, even though the pipe names three databases. The
  // comparison of the whole list also shows that a new filling removes the earlier rows.
  Optimization::OptControl.ObjectiveCategory = 3;
  PIPEMod::ListPipeCostDatabases(list, pipe);
  EXPECT_EQ(lines(), std::vector<std::string>{"***** Engineering Parameters Calculated Internally *****"});

  Optimization::OptControl.ObjectiveCategory = 10;
  PIPEMod::ListPipeCostDatabases(list, pipe);
  EXPECT_EQ(lines(), (std::vector<std::string>{"=== COST DATABASES USED ===",
                                               "#1 - Plant Costs",
                                               "#2 - Site Costs (field disconnected)",
                                               "#3 - Old Costs (disconnected)",
                                               "",
                                               "=== COST MULTIPLIERS APPLIED ===",
                                               // the "###.#" pattern keeps its decimal point
                                               "Material\t150. %",
                                               "Installation\t100. %",
                                               "Maintenance\t100. %",
                                               "Fittings/Losses\t100. %",
                                               "",
                                               "=== SERVICE DURATION ===",
                                               "Start\t2.5 years",
                                               "End\tNone"}));

  // A pipe sized by a size range set names no databases; fractional multipliers show bare.
  pipe.OptimizeFlag = 4;
  pipe.SetCostMultUnits("Decimal");
  pipe.SetCostMult(2, 1.25f);
  PIPEMod::ListPipeCostDatabases(list, pipe);
  const auto withRange = lines();
  // The three database rows shrink to one, so 14 rows become 12 and Installation moves from index
  // 7 to 5.
  ASSERT_EQ(withRange.size(), 12u);
  EXPECT_EQ(withRange[1], "Databases defined by Pipe Size Range Set");
  EXPECT_EQ(withRange[5], "Installation\t1.25");

  Optimization::OptControl.ObjectiveCategory = savedObjective;
  COMPDATA::DatabaseConnections = std::move(savedConnections);
  COMPDATA::NumDatabaseConnections = savedCount;
}

}  // namespace
