// The steady-versus-transient messages of the assigned flow, spray discharge and reservoir, each
// with the input that raises it.
#include "tests/model/junctions/BoundaryTestSupport.h"

namespace {

class ConsistencyMessageTest : public BoundaryFixture {
 protected:
  void SetUp() override {
    BoundaryFixture::SetUp();
    // Set after the base SetUp, so nothing the base does can put another value back before a test
    // starts.
    boundaryHost.Analysis = 0;
  }
  // percent goes into PctDependentValues. With 0 the table's first value is held against the
  // steady value itself, with 1 against 100, or against 0 when closed is set. message is the
  // complete text expected, not a prefix.
  struct Case {
    bool closed;
    std::int16_t percent;
    float initial;
    std::string message;
  };
  // Replaces table 0 with two points of equal value, so it closes on itself and only its start can
  // disagree with the steady state. Clearing first lets a loop call this again without points
  // piling up.
  static void Table(CJctTransientData& t, float initial) {
    t.ClearAllTransientData(0, false);
    t.AddTransientData(0, 0.0f, initial);
    t.AddTransientData(0, 10.0f, initial);
  }
};

TEST_F(ConsistencyMessageTest, AssignedFlow) {
  CJctCommon& jct = AddTyped(3, 10, {-1});
  CJctFlowKnown& f = Type<CJctFlowKnown>(jct);
  f.SetFlow(5.0f);
  f.FlowUnits = "gal/min";
  const std::string head = "Inconsistent input.\r\n\r\n";
  // The steady flow stays at 5 throughout. The last row differs from it by sign alone, so
  // comparing magnitudes would let -5 pass. In percent an open branch has to start at 100 and a
  // closed one at 0, hence the refusal of 90 and 50.
  const Case cases[] = {
      {false, 0, 6.0f, head + "Steady-state flow is 5.\r\nInitial transient flow is 6."},
      {true, 0, 6.0f, head + "Steady-state flow is closed.\r\nInitial transient flow is 6."},
      {false, 1, 90.0f, head + "Initial transient flow percentage should be 100%, but is specified as 90%."},
      {true, 1, 50.0f, head + "Steady-state branch is closed.\r\nInitial transient flow percentage should be 0%."},
      {false, 0, -5.0f, head + "Steady-state flow is 5.\r\nInitial transient flow is -5."},
  };
  for (const Case& c : cases) {
    jct.SetSpecialCondition(c.closed ? 1 : 0);
    f.EditEvents().PctDependentValues = c.percent;
    Table(f, c.initial);
    std::string message;
    EXPECT_FALSE(f.SteadyTransientConsistent(jct, message)) << c.message;
    EXPECT_EQ(message, c.message);
  }
  // The second table is looked at only when the first does not repeat and two events start it.
  jct.SetSpecialCondition(0);
  f.EditEvents().PctDependentValues = 0;
  // The first table now starts at the steady 5 and raises nothing itself, so a refusal has to come
  // from the second table.
  Table(f, 5.0f);
  f.EditEvents().AbsoluteTime = 2;
  // Table 1 is marked as repeating but runs from 1 to 2, so its end does not meet its start.
  f.SetRepeatTransient(1, -1);
  f.AddTransientData(1, 0.0f, 1.0f);
  f.AddTransientData(1, 1.0f, 2.0f);
  std::string message;
  EXPECT_FALSE(f.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.substr(0, 35), "The second transient is specified t");
  // Table 0 runs from 5 to 5, so repeating it leaves no jump, and the unclosed table 1 no longer
  // counts.
  f.SetRepeatTransient(0, -1);
  EXPECT_TRUE(f.SteadyTransientConsistent(jct, message)) << "the first table repeats and closes on itself";
}

TEST_F(ConsistencyMessageTest, SprayDischarge) {
  CJctCommon& jct = AddTyped(16, 10, {1});
  CJctSpray& s = Type<CJctSpray>(jct);
  // LossType decides how the steady value is formed: 0 gives loss times area, 0.5 x 2 = 1 inches2,
  // and 1 gives the 0.5 alone. A transient start of 3 disagrees with both.
  s.LossValue = 0.5f;
  s.FlowArea = 2.0f;
  s.FlowAreaUnits = "inches2";
  s.FlowUnits = "gal/min";
  s.PressureUnits = "psid";
  const std::string head = "Inconsistent input.\r\n\r\n";
  struct SprayCase {
    std::int16_t lossType;
    Case c;
  };
  const SprayCase cases[] = {
      {0, {false, 0, 3.0f, head + "Steady-state CdA is 1 inches2.\r\nInitial transient CdA is 3."}},
      {1, {false, 0, 3.0f, head + "Steady-state Sprinkler K is 0.5 gal/min per square root of psid.\r\n"
                                  "Initial transient Sprinkler K is 3."}},
      {0, {true, 0, 3.0f, head + "Steady-state valve state is closed.\r\nInitial transient CdA is 3."}},
      {1, {false, 1, 80.0f, head + "Initial transient Sprinkler K percentage should be 100%, but is specified as 80%."}},
      {0, {true, 1, 80.0f, head + "Steady-state valve state is closed.\r\nInitial transient CdA percentage should be 0%."}},
  };
  for (const SprayCase& sc : cases) {
    s.LossType = sc.lossType;
    jct.SetSpecialCondition(sc.c.closed ? 1 : 0);
    s.EditEvents().PctDependentValues = sc.c.percent;
    Table(s, sc.c.initial);
    std::string message;
    EXPECT_FALSE(s.SteadyTransientConsistent(jct, message)) << sc.c.message;
    EXPECT_EQ(message, sc.c.message);
  }
  // A closed spray whose table starts at 0 percent satisfies the comparison made in the loop, so
  // this call reaches a different refusal with its own text.
  jct.SetSpecialCondition(1);
  s.EditEvents().PctDependentValues = 1;
  Table(s, 0.0f);
  std::string message;
  EXPECT_FALSE(s.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.substr(0, 37), "The spray is closed (using a Special ");
  // Nothing but the loss value changes, so it alone turns the refusal above into acceptance.
  s.LossValue = -1.0f;
  EXPECT_TRUE(s.SteadyTransientConsistent(jct, message)) << "a negative loss value is not checked";
}

TEST_F(ConsistencyMessageTest, ReservoirByWhatTheTablesVary) {
  CJctCommon& jct = AddTyped(2, 10, {-1});
  CJctReservoir& r = Type<CJctReservoir>(jct);
  r.LiquidElevation = 100.0f;
  r.LiquidElevationUnits = "feet";
  r.PressureMax = 60.0f;
  r.PressureMaxUnits = "psia";
  r.TankHeight = 200.0f;
  r.TankHeightUnits = "feet";
  r.TankElevationBottomUnits = "feet";
  const std::string head = "Inconsistent input.\r\n\r\n";
  struct ReservoirCase {
    std::int16_t type, model, percent;
    float initial;
    std::string message;
  };
  // The steady value compared depends on the type and model: type 0 with model 1 takes
  // LiquidElevation, 100, and type 2 with model 3 takes PressureMax, 60. TankHeight is 200, so a
  // mix-up would show in the text.
  const ReservoirCase cases[] = {
      {0, 1, 0, 90.0f, head + "Steady-state surface elevation is 100.\r\nInitial transient surface elevation is 90."},
      {2, 3, 0, 50.0f, head + "Steady-state relief pressure is 60.\r\nInitial transient relief pressure is 50."},
      {0, 1, 1, 90.0f,
       head + "Initial transient surface elevation percentage should be 100%, but is specified as 90%."},
  };
  for (const ReservoirCase& c : cases) {
    r.ReservoirType = c.type;
    r.TransientModel = c.model;
    r.EditEvents().PctDependentValues = c.percent;
    Table(r, c.initial);
    std::string message;
    EXPECT_FALSE(r.SteadyTransientConsistent(jct, message)) << c.message;
    EXPECT_EQ(message, c.message);
  }
  // The last row left a table starting at 90 percent, which was just refused. With model 0 the
  // same table is accepted.
  r.TransientModel = 0;
  std::string message;
  EXPECT_TRUE(r.SteadyTransientConsistent(jct, message)) << "tables that vary nothing";
}

}  // namespace
