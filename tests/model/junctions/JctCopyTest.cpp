// Copying junctions by copy level, a change of type and taking a library component's type
// object.
#include "tests/model/junctions/JctTestSupport.h"

#include "model/junctions/CCustomJct.h"
#include "model/optimization/CConstraintManager.h"

namespace {

// A type with loss data, a restricted area and constraint names.
class CCopyType : public CTestJctType {
 public:
  explicit CCopyType(std::int16_t code) : CTestJctType(code) {}
  bool GetLossDataForCopy(std::int16_t, const std::string&, JctLossData& data) const override {
    if (!GivesLoss) return false;
    data = Loss;
    return true;
  }
  void SetLossDataFromCopy(const JctLossData& data, const std::string& key, std::int16_t) override {
    Loss = data;
    TakenWithKey = key;
  }
  bool GetRestrictedAreaForCopy(float& area, std::string& units) const override {
    area = Area;
    units = AreaUnits;
    return true;
  }
  void SetRestrictedAreaFromCopy(float area, const std::string& units) override {
    Area = area;
    AreaUnits = units;
  }
  std::int16_t NumConstraints() const override { return static_cast<std::int16_t>(Names.size()); }
  std::string ConstraintName(std::int16_t i) const override { return Names[static_cast<std::size_t>(i - 1)]; }
  void AddConstraint(const std::string& name) override { Names.push_back(name); }
  void CopyOptimizationData(const CJctType& other) override { OptFlag = other.OptimizeFlag(); }

  bool GivesLoss = false;
  JctLossData Loss;
  std::string TakenWithKey;
  float Area = 0.0f;
  std::string AreaUnits = "None";
  std::vector<std::string> Names;
};

class JctCopyTest : public JunctionFixture {
 protected:
  void TearDown() override {
    Optimization::ClearConstraintManagers();
    JunctionFixture::TearDown();
  }
  CJctCommon& Make(std::int16_t type, std::int16_t number) {
    CJctCommon& jct = AddJunction(type, number);
    JunctionTypes::Register(type, [type] { return std::make_unique<CCopyType>(type); });
    jct.InitializeJctType(type);
    return jct;
  }
  static CCopyType& Of(CJctCommon& jct) { return *dynamic_cast<CCopyType*>(jct.SpecificJunctionType()); }

  // A junction with a distinct value in each group that copy levels tell apart.
  CJctCommon& Source() {
    CJctCommon& jct = Make(8, 1);
    jct.SetName("Source");
    jct.AddPipe(3, false, false);
    jct.AddPipe(-4, false, false);
    jct.SetImageLeft(500.0f);
    jct.LabelX = 12.0f;
    jct.ModelStatus = 2;
    jct.JctClosedBy = "J9";
    jct.Defined = true;
    jct.SetSpecialCondition(1);
    jct.SetNotes("note");
    jct.SetCostMult(2, 55.0f);
    return jct;
  }
};

TEST_F(JctCopyTest, CopyLevelsTakeWhatTheySay) {
  struct Case {
    std::int16_t level;
    bool number, pipes, position, labels, status;
  };
  const Case cases[] = {
      {1, true, true, true, true, true},    {2, true, false, true, true, true},
      {3, false, false, true, true, true},  {5, false, false, false, false, false},
      {7, false, false, false, false, false},
  };
  CJctCommon& source = Source();
  for (const Case& c : cases) {
    CJctCommon& target = Make(8, 20);
    target.AddPipe(7, false, false);
    target.SetImageLeft(100.0f);
    target.LabelX = 1.0f;
    target.CopyMeFrom(source, c.level);
    SCOPED_TRACE(c.level);
    EXPECT_EQ(target.Number(), c.number ? 1 : 20);
    EXPECT_EQ(Pipes(target), c.pipes ? (std::vector<std::int16_t>{3, -4}) : (std::vector<std::int16_t>{7}));
    EXPECT_EQ(target.ImageLeft(), c.position ? 500.0f : 100.0f);
    EXPECT_EQ(target.LabelX, c.labels ? 12.0f : 1.0f);
    EXPECT_EQ(target.JctClosedBy, c.status ? "J9" : "");
    // Whatever the level: name, notes, costs and the special condition.
    EXPECT_EQ(target.Name(), "Source");
    EXPECT_EQ(target.Notes(), "note");
    EXPECT_EQ(target.GetCostMult(2), 55.0f);
    EXPECT_EQ(target.SpecialCondition(), 1);
    EXPECT_TRUE(target.Defined);
  }
  // Level 0 tells the pipes their new end junction; level 1 does not.
  host.Calls.clear();
  Make(8, 21).CopyMeFrom(source, 1);
  EXPECT_TRUE(host.Calls.empty() || std::none_of(host.Calls.begin(), host.Calls.end(),
                                                 [](const std::string& c) { return c.rfind("PipeEnd", 0) == 0; }));
  host.Calls.clear();
  Make(8, 22).CopyMeFrom(source, 0);
  EXPECT_NE(std::find(host.Calls.begin(), host.Calls.end(), "PipeEnd 3 down 1"), host.Calls.end());
  // Level 9: identity and costs only.
  CJctCommon& nine = Make(8, 23);
  nine.CopyMeFrom(source, 9);
  EXPECT_EQ(nine.Number(), 1);
  EXPECT_EQ(nine.Name(), "Source");
  EXPECT_EQ(nine.GetCostMult(2), 55.0f);
  EXPECT_EQ(nine.NumberOfPipes(), 0);
  EXPECT_EQ(nine.Notes(), "");
}

TEST_F(JctCopyTest, ChangeOfTypeKeepsWhatBothTypesShare) {
  CJctCommon& source = Source();
  Of(source).GivesLoss = true;
  Of(source).Loss.lossType = 2;
  Of(source).Loss.lossValueUser = 1.7f;
  Of(source).Loss.curveFitConsts = {1.0, 2.0};
  Of(source).JctHasRestrictedArea = true;
  Of(source).Area = 3.5f;
  Of(source).AreaUnits = "feet2";
  Of(source).JctHasConstraints = true;
  Of(source).Names = {"Max Flow", "Gone", "Spray Only", "Pump Set"};
  Of(source).OptFlag = 3;
  source.RawDataFileName = "Curve 2";
  source.SecondElevationUsed = true;
  source.SetElevationUnits("feet");
  source.SetElevationOut(9.0f);

  CJctCommon& orifice = Make(12, 30);
  Of(orifice).JctHasRestrictedArea = true;
  Of(orifice).JctHasConstraints = true;
  orifice.SetSpecialCondition(0);
  orifice.Defined = false;
  // "Max Flow" holds a head loss limit that an orifice may carry; "Spray Only" exists but holds
  // only an outflow limit of spray discharges; "Pump Set" lives with the pump sets; "Gone" does
  // not exist.
  CConstraintManager& general = Optimization::GeneralJctConstraints;
  general.ConstraintSet(general.CreateConstraintSet("Max Flow"))->AddConstraintParam(310, "", 2.0f, "feet");
  general.ConstraintSet(general.CreateConstraintSet("Spray Only"))->AddConstraintParam(304, "", 5.0f, "gal/min");
  Optimization::PumpConstraints.ConstraintSet(Optimization::PumpConstraints.CreateConstraintSet("Pump Set"))
      ->AddConstraintParam(201, "", 50.0f, "feet");
  orifice.CopyMeFrom(source, 4);
  EXPECT_EQ(orifice.JctType, 12);
  EXPECT_EQ(orifice.Number(), 30);
  EXPECT_EQ(orifice.NumberOfPipes(), 0);
  EXPECT_FALSE(orifice.Defined);
  EXPECT_EQ(orifice.SpecialCondition(), 0);
  EXPECT_EQ(orifice.Name(), "Source");
  EXPECT_EQ(Of(orifice).Loss.lossValueUser, 1.7f);
  EXPECT_EQ(Of(orifice).Loss.curveFitConsts, (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(Of(orifice).TakenWithKey, "Curve 2");  // the curve key is copied before the loss data
  EXPECT_EQ(Of(orifice).Area, 3.5f);
  EXPECT_EQ(Of(orifice).OptFlag, 3);
  EXPECT_EQ(Of(orifice).Names, (std::vector<std::string>{"Max Flow"}));
  EXPECT_TRUE(orifice.SecondElevationUsed);

  // A type with per-pipe values has one elevation; a source without loss data gives none; a
  // source that takes no part in optimization leaves the level alone.
  CJctCommon& branch = Make(1, 31);
  Of(branch).JctHasPipeValues = true;
  Of(branch).Loss.lossValueUser = 9.0f;
  Of(branch).OptFlag = 2;
  Of(source).GivesLoss = false;
  Of(source).OptFlag = -1;
  branch.CopyMeFrom(source, 4);
  EXPECT_FALSE(branch.SecondElevationUsed);
  EXPECT_EQ(branch.ElevationOut(), 1.0e31f);
  EXPECT_EQ(Of(branch).Loss.lossValueUser, 9.0f);
  EXPECT_EQ(Of(branch).OptFlag, 2);
  EXPECT_EQ(Of(branch).Area, 0.0f);  // no restricted area of its own
}

TEST_F(JctCopyTest, LibraryComponentTypeObjectIsTakenOverItself) {
  JunctionTypes::Register(8, [] { return std::make_unique<CCopyType>(8); });
  CJctCommon& valve = Make(8, 40);
  Of(valve).OptFlag = 5;
  CCustomJct component;
  component.JctType = 8;
  component.InitializeJctType();
  ASSERT_NE(component.InternalJctObj(), nullptr);
  EXPECT_EQ(valve.SetInternalToCustomJct(component), 0);
  EXPECT_EQ(valve.SpecificJunctionType(), component.InternalJctObj());
  EXPECT_EQ(valve.SpecificJunctionType()->OptimizeFlag(), 5);  // the junction's level kept

  // A component of another type brings its own settings.
  CCustomJct check;
  check.JctType = 10;
  JunctionTypes::Register(10, [] { return std::make_unique<CCopyType>(10); });
  check.InitializeJctType();
  valve.SetInternalToCustomJct(check);
  EXPECT_EQ(valve.JctType, 10);
  EXPECT_EQ(valve.TypeSlot(8), nullptr);
  EXPECT_EQ(valve.SpecificJunctionType()->OptimizeFlag(), 0);
}

}  // namespace
