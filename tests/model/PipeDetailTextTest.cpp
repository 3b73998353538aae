// The detail block of a pipe's input, against lines written out by hand.
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "tests/model/PipeFixture.h"

namespace {

class PipeDetailTextTest : public PipeTest {
 protected:
  void SetUp() override {
    PipeTest::SetUp();
    COMPDATA::AddLossMgr = std::make_unique<CAddLossMgr>();
    COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,112345,0,1,Elbow,None,0,0,,x,1,0.3", 1);
    COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,612345,0,6,Pump curve,None,0,0,,x,3", 1);
  }
  void TearDown() override {
    COMPDATA::AddLossMgr.reset();
    PipeTest::TearDown();
  }
  std::vector<std::string> Detail(std::int16_t pipeIndex) {
    std::vector<std::string> lines;
    std::int16_t count = 0;
    PIPEMod::GetPipeInputDetailsText(pipeIndex, lines, count);
    EXPECT_EQ(static_cast<std::size_t>(count) + 1, lines.size());
    return std::vector<std::string>(lines.begin() + 1, lines.end());
  }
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

TEST_F(PipeDetailTextTest, PipeWithoutDiameterUnitIsOneLine) {
  AddPipe(7);
  EXPECT_EQ(Detail(1), std::vector<std::string>{"Pipe 7 - Unspecified"});
}

TEST_F(PipeDetailTextTest, CylindricalPipeListsFittingsAndTheirTotal) {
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
  Cylinder(4, "612345:1 800:1:1:-1");
  const auto lines = Detail(1);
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
  EXPECT_EQ(lines[4].rfind("     Hydraulic Diameter= ", 0), 0u);
  EXPECT_EQ(lines[5], "     Length= 100 feet");
}

}  // namespace
