// The listing of junction time tables and events, and check lines not reached elsewhere.
#include "tests/model/junctions/BoundaryTestSupport.h"

namespace {

// Compares the text listing of transient tables and events with whole expected strings, then
// checks single lines for undefined input. The tests set events and add time points on a typed
// junction, and GetTransientTextData turns them into a heading, event lines and a table per event.
// Flat tables are left out, so a listing can be empty or stop after its heading.
class TransientTextTest : public BoundaryFixture {};

TEST_F(TransientTextTest, DualEventListing) {
  CJctCommon& jct = AddTyped(1, 10, {3, -5});
  jct.SetName("Inlet");
  CJctBranch& b = Type<CJctBranch>(jct);
  b.BoundaryFlowUnits = "gal/min";
  // Events and tables belong to the CJctTransientData base, so the branch is filled through a
  // reference to it and listed through its own class.
  CJctTransientData& t = b;
  t.EditEvents().AbsoluteTime = 2;
  t.EditEvents().EventParameter = {15, 9};
  t.EditEvents().EventOperator = {0, 1};
  t.EditEvents().EventValue[0] = 10.0f;
  t.EditEvents().EventValueUnits[0] = "psid";
  // Parameter 15 compares two pipes, so the first event needs a second object and location and
  // lists both. Parameter 9 refers to a junction: the second event has one location line, and 7 is
  // shown as a junction number.
  t.EditEvents().EventFirstObject = {3, 7};
  t.EditEvents().EventFirstLocation = {1, 1};
  t.EditEvents().EventSecondObject[0] = 5;
  t.EditEvents().EventSecondLocation[0] = 2;
  t.AddTransientData(0, 0.0f, 1.0f);
  t.AddTransientData(0, 5.0f, 2.0f);
  t.AddTransientData(1, 0.0f, 3.0f);
  t.AddTransientData(1, 2.5f, 4.0f);
  // Index 1 is the second table, so the repeat line appears under the second event and not under
  // the first.
  t.SetRepeatTransient(1, -1);
  EXPECT_EQ(b.GetTransientTextData(jct),
            "J10 (Inlet) Transient Data:"
            "\r\n\tFirst Event of Cyclic Dual Event Transient Data"
            "\r\n\tEvent Parameter: Pressure Static Diff. Between Pipes"
            "\r\n\tEvent First Location: Pipe 3 inlet"
            "\r\n\tEvent Second Location: Pipe 5 outlet"
            "\r\n\tEvent Criteria: Greater Than 10 psid"
            "\r\n\tTime\tVol. Flow Rate (gal/min)"
            "\r\n\t0\t1\r\n\t5\t2"
            "\r\n"
            "\r\n\tSecond Event of Cyclic Dual Event Transient Data"
            "\r\n\tEvent Parameter: Relief Valve State"
            "\r\n\tEvent Location: Junction 7"
            "\r\n\tEvent Criteria: Valve Closed"
            "\r\n\tTime\tVol. Flow Rate (gal/min)"
            "\r\n\t0\t3\r\n\t2.5\t4"
            "\r\n\tRepeat data at end");
}

TEST_F(TransientTextTest, TablesThatDoNotVaryAreLeftOut) {
  CJctCommon& jct = AddTyped(4, 10, {1});
  CJctPressureKnown& p = Type<CJctPressureKnown>(jct);
  p.PressureUnits = "psia";
  p.AddTransientData(0, 0.0f, 5.0f);
  p.AddTransientData(0, 1.0f, 5.0f);
  // Two points of the same value, 5 and 5, describe no change, so even the heading is left out.
  EXPECT_EQ(p.GetTransientTextData(jct), "") << "constant values";
  p.EditEvents().AbsoluteTime = 1;
  p.TransientSpecialCondition = 1;
  p.EditEvents().PctDependentValues = 1;
  p.AddTransientData(1, 0.0f, 1.0f);
  p.AddTransientData(1, 1.0f, 2.0f);
  // The heading lines now appear, but the flat first table still gives no rows, and the values of
  // the second are not listed either. Without a name of its own, the junction is headed by its
  // type name.
  EXPECT_EQ(p.GetTransientTextData(jct),
            "J10 (Assigned Pressure) Transient Data:\r\n\tTransient Special Condition set - transient data will be ignored"
            "\r\n\tDependent values are a percent of steady-state values\r\n\tSingle Event Transient Data");
  // A reservoir's percent table is headed the same way whatever it varies.
  CJctCommon& tank = AddTyped(2, 11, {-1});
  CJctReservoir& r = Type<CJctReservoir>(tank);
  r.EditEvents().PctDependentValues = 1;
  r.AddTransientData(0, 0.0f, 100.0f);
  r.AddTransientData(0, 1.0f, 90.0f);
  // Only the column heading is searched for, since the rest of the listing does not matter here.
  EXPECT_NE(r.GetTransientTextData(tank).find("\tTime\tNone (Percent of Steady Value)"), std::string::npos);
}

TEST_F(TransientTextTest, RemainingCheckLines) {
  COMPDATA::SysProps.PropertyVariation = 3;
  CJctCommon& tank = AddTyped(2, 10, {-1});
  Type<CJctReservoir>(tank).LiquidSurfaceType = 1;
  EXPECT_EQ(CheckLines(tank)[2], "Liquid Height = Undefined");
  CJctCommon& spray = AddTyped(16, 11, {1});
  EXPECT_EQ(CheckLines(spray)[2], "Exit Temperature = Undefined");
  CJctCommon& known = AddTyped(4, 12, {1});
  EXPECT_EQ(CheckLines(known)[2], "Temperature = Undefined");
  CJctCommon& flow = AddTyped(3, 13, {-1});
  Type<CJctFlowKnown>(flow).EditEvents().AbsoluteTime = 1;
  EXPECT_EQ(CheckLines(flow).back(), "Event Value = Undefined") << "an event without a parameter has no units";
}

}  // namespace
