// Junction labels and icon geometry, the definition check, parameter changes and the loss
// base area.
#include "tests/model/junctions/JctTestSupport.h"

#include "model/curves/CRawDataSet.h"

namespace {

using JctLabelsTest = JunctionFixture;
using JctCheckTest = JunctionFixture;
using JctBaseAreaTest = JunctionFixture;

// The left edge is recomputed from the centre: 1000 + 480 / 2 = 1240, and with the doubled width
// 1240 - 960 / 2 = 760. The top follows in the same way, 2240 - 480 = 1760.
TEST_F(JctLabelsTest, IconKeepsItsCentreWhenResized) {
  CJctCommon& jct = AddJunction(8, 1);
  jct.SetImageLeft(1000.0f);
  jct.SetImageTop(2000.0f);
  EXPECT_FLOAT_EQ(jct.JctIconSize(), 480.0f);  // default toolbox width at 100 %
  jct.SetImageSize(4);  // twice the base width
  EXPECT_FLOAT_EQ(jct.JctIconSize(), 960.0f);
  EXPECT_FLOAT_EQ(jct.ImageLeft(), 760.0f);
  EXPECT_FLOAT_EQ(jct.ImageTop(), 1760.0f);
  EXPECT_FLOAT_EQ(jct.ImageCenterX(), 1240.0f);
  CJctCommon copy;
  // A temporary object takes the new size without being moved, so its left edge stays at 1000.
  copy.ThisIsATempObj = true;
  copy.SetImageLeft(1000.0f);
  copy.SetImageSize(4);
  EXPECT_FLOAT_EQ(copy.ImageLeft(), 1000.0f);
  EXPECT_FLOAT_EQ(jct.AbsoluteLabelX_VR(), jct.ImageLeft());  // default position: at the icon
  // VRLabelX is an offset from the icon's left edge: 760 + 50 = 810.
  jct.VRLabelX = 50.0f;
  EXPECT_FLOAT_EQ(jct.AbsoluteLabelX_VR(), 810.0f);
}

// LabelText carries the number, the two name lines carry the name. SetName splits the name by
// itself; LabelText is refreshed by UpdateJctLabel.
TEST_F(JctLabelsTest, LabelTextsAndNameLines) {
  CJctCommon& branch = AddJunction(1, 14);
  host.FlowSymbols = true;
  branch.UpdateJctLabel(true);
  EXPECT_EQ(branch.LabelText, "J14");  // no boundary flow: no symbol
  branch.ShowNameNum = 3;
  // Ten characters still fit on the first line. A longer name is split at a blank, so "North Pump
  // Station" breaks after its tenth character, while a long word without blanks stays whole.
  branch.SetName("Ten chars.");
  EXPECT_EQ(branch.FirstNameLine, "Ten chars.");
  EXPECT_EQ(branch.SecondNameLine, "");
  branch.SetName("Longwordwithoutblanks");
  EXPECT_EQ(branch.SecondNameLine, "");
  branch.SetName("North Pump Station");
  EXPECT_EQ(branch.FirstNameLine, "North Pump");
  EXPECT_EQ(branch.SecondNameLine, "Station");
  branch.ShowNameNum = 2;
  branch.UpdateJctLabel(true);
  EXPECT_EQ(branch.LabelText, "");
  // The argument uses the values of ShowNameNum: with 2 set, the name (2) is shown, the number (1)
  // is not, and 0 is never reported as shown.
  EXPECT_TRUE(branch.IsTextShownOnWksp(2));
  EXPECT_FALSE(branch.IsTextShownOnWksp(1));
  EXPECT_FALSE(branch.IsTextShownOnWksp(0));
}

// Label positions are relative to the icon's upper left corner. Location 6 lies to the left,
// centred on the height; location 3 lies below, starting at 0.75 * 480 = 360.
TEST_F(JctLabelsTest, DefaultLabelLocations) {
  CJctCommon& jct = AddJunction(8, 7);
  const float a = 480.0f;
  const float W = host.TextWidth("J7");
  const float H = host.TextHeight("J7");
  const float p = host.PixelTwips();
  host.Location = 6;
  jct.UpdateJctLabel(true);
  EXPECT_FLOAT_EQ(jct.LabelX + W, -3 * p);  // right edge three pixels left of the icon
  EXPECT_FLOAT_EQ(jct.LabelY, a / 2 - H / 2);
  host.Location = 3;
  jct.UpdateJctLabel(true);
  EXPECT_FLOAT_EQ(jct.LabelX, 0.75f * a);
  EXPECT_FLOAT_EQ(jct.LabelY, a + 3 * p);
  // Without this flag the host's location no longer counts, so the label keeps its X of 360
  // although the location changes to 0.
  jct.WSLabelDefaultLocation = false;  // a dragged label stays
  host.Location = 0;
  jct.UpdateJctLabel(true);
  EXPECT_FLOAT_EQ(jct.LabelX, 0.75f * a);
}

// Host that differs from the recording one only in its analysis type, 0, under which transient
// data gets a symbol.
class TransientHost : public RecordingHost {
 public:
  std::int16_t AnalysisType() const override { return 0; }
};

// A symbol needs a junction from the list plus a reason: a goal mark is enough by itself,
// transient data counts only in a transient analysis.
TEST_F(JctLabelsTest, SpecialSymbols) {
  CJctCommon free;
  free.SetSpecialCondition(1);
  EXPECT_FALSE(free.SpecialSymbolsExist());  // not in the junction list
  CJctCommon& valve = AddJunction(8, 1);
  EXPECT_FALSE(valve.SpecialSymbolsExist());
  valve.IsVRKGoal = true;
  EXPECT_TRUE(valve.SpecialSymbolsExist());
  valve.IsVRKGoal = false;
  CRawDataSet data;
  data.AddXYData(0.0f, 1.0f, 1, 0);
  data.AddXYData(1.0f, 2.0f, 1, 0);
  TypeOf(valve).JctSupportsTransientData = true;
  TypeOf(valve).Transient = &data;
  EXPECT_FALSE(valve.SpecialSymbolsExist());  // steady state
  TransientHost transient;
  JunctionModel::SetHost(&transient);
  EXPECT_TRUE(valve.SpecialSymbolsExist());
  // The local host dies with the test, so the fixture's host must be back in place before that.
  JunctionModel::SetHost(&host);
}

// With false as first argument IsJctDefined only answers -1 for defined or 0 for not. With true it
// names the cause: 2 for a missing elevation, 1 for bad connections.
TEST_F(JctCheckTest, ElevationAndTypeChecks) {
  CJctCommon& branch = AddJunction(1, 1);
  EXPECT_EQ(branch.IsJctDefined(false, false), 0);
  EXPECT_EQ(branch.IsJctDefined(true, false), 2);
  EXPECT_EQ(branch.ShowSpecWindowStatus(), std::vector<std::string>{" 1)   Elevation"});
  branch.SetElevationUnits("feet");
  EXPECT_EQ(branch.IsJctDefined(false, false), -1);
  EXPECT_EQ(branch.ShowSpecWindowStatus(), std::vector<std::string>{"   All Items Defined"});
  TypeOf(branch).ConnectionsOK = false;
  EXPECT_EQ(branch.IsJctDefined(true, false), 1);
  EXPECT_EQ(branch.IsJctDefined(false, false), 0);

  CJctCommon& reservoir = AddJunction(2, 2);
  EXPECT_EQ(reservoir.IsJctDefined(false, false), -1);  // its elevation is type data
  // Starts at -1, so that the 0 expected below can only have been written by the call.
  std::int16_t line = -1;
  std::string text;
  reservoir.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_EQ(line, 0);
}

// With true as second argument the result is stored in Defined and the host is told, but only if
// the state changed: two equal checks give one refresh.
TEST_F(JctCheckTest, ModelStatusRefreshedOnlyOnChange) {
  CJctCommon& jct = AddJunction(8, 3);
  jct.SetElevationUnits("feet");
  host.Calls.clear();
  jct.IsJctDefined(false, true);
  jct.IsJctDefined(false, true);
  EXPECT_EQ(host.Calls, std::vector<std::string>{"Refresh defined"});
  EXPECT_TRUE(jct.Defined);
  jct.SetElevationUnits("None");
  // In the object status view a change also recolours the label, addressed by its WSLabelIndex,
  // here 4.
  host.ObjectStatusView = true;
  jct.WSLabelIndex = 4;
  host.Calls.clear();
  jct.IsJctDefined(false, true);
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"Refresh undefined", "Color 4"}));
  // Complete type data with a missing elevation (2) is a change against the stored flag each
  // time: the labels are redrawn, the model status is not refreshed.
  jct.IsJctDefined(true, true);
  // Cleared between two identical calls, so that the flag and the recorded calls below come from
  // the second one alone.
  GLOBAL::LabelsChanged = false;
  host.Calls.clear();
  EXPECT_EQ(jct.IsJctDefined(true, true), 2);
  EXPECT_TRUE(GLOBAL::LabelsChanged);
  EXPECT_EQ(host.Calls, std::vector<std::string>{"Color 4"});
}

// The first argument picks the parameter, the second the kind of change; 0 means success and other
// results are refusals. Kind 2 adds (10 + 5 = 15), and the unknown kind 7 gives 5.
TEST_F(JctCheckTest, ParameterChangesByCode) {
  CJctCommon& jct = AddJunction(8, 1);
  jct.SetElevationUnits("feet");
  jct.SetElevation(10.0f);
  EXPECT_EQ(jct.ChangeJctParams(1, 2, 5.0f, 0, ""), 0);
  EXPECT_EQ(jct.Elevation(), 15.0f);
  EXPECT_EQ(jct.JctElevation(1), 15.0f);
  EXPECT_EQ(jct.ChangeJctParams(1, 7, 5.0f, 0, ""), 5);
  EXPECT_EQ(jct.ChangeJctParams(2, 1, 10.0f, 0, ""), 3);  // no outlet elevation
  // 1.0e31 is what an outlet elevation reads as while it is unset; the refused change must not
  // replace it.
  EXPECT_EQ(jct.ElevationOut(), 1.0e31f);
  jct.DesignFactor = 2.0f;
  // A design factor of zero is refused with 4 and the old factor stays.
  EXPECT_EQ(jct.ChangeJctParams(3, 1, 0.0f, 0, ""), 4);
  EXPECT_EQ(jct.DesignFactor, 2.0f);
  // Kind 3 raises by a percentage: 2 * (1 + 50 / 100) = 3.
  EXPECT_EQ(jct.ChangeJctParams(3, 3, 50.0f, 0, ""), 0);
  EXPECT_EQ(jct.DesignFactor, 3.0f);
  EXPECT_EQ(jct.ChangeJctParams(4, 11, 0.0f, 1, ""), 0);
  EXPECT_EQ(jct.SpecialCondition(), 1);
  EXPECT_EQ(jct.SpecialConditionSolver, 1);
  // The type has a say in special conditions: its result 8 is passed on and the condition remains
  // 1. Parameter 20 goes to the type as well and returns the same 8.
  TypeOf(jct).ChangeResult = 8;
  EXPECT_EQ(jct.ChangeJctParams(4, 12, 0.0f, 1, ""), 8);  // the type refuses
  EXPECT_EQ(jct.SpecialCondition(), 1);
  EXPECT_EQ(jct.ChangeJctParams(20, 1, 1.0f, 0, ""), 8);   // a type parameter
  CJctCommon& deadEnd = AddJunction(11, 2);
  // Type 11 does not accept this special condition change and answers 4.
  EXPECT_EQ(deadEnd.ChangeJctParams(4, 11, 0.0f, 1, ""), 4);
}

// Messages are counted from 1, and an index past the end gives an empty text, so callers need not
// check the count first.
TEST_F(JctCheckTest, ErrorList) {
  CJctCommon jct;
  jct.AddStringToErrorArray("First");
  jct.AddStringToErrorArray("Second");
  EXPECT_EQ(jct.GetNumErrorArray(), 2);
  EXPECT_EQ(jct.GetErrorArray(2), "Second");
  EXPECT_EQ(jct.GetErrorArray(3), "");
  jct.ClearErrorArray();
  EXPECT_EQ(jct.GetNumErrorArray(), 0);
}

// The host supplies pipe areas by number, and the reduced area used here is half the full one. The
// sign given to AddPipe is not part of the number: -6 still finds the 0.8 of pipe 6.
TEST_F(JctBaseAreaTest, AreaFromConnectedPipes) {
  host.Areas = {{4, 0.2f}, {6, 0.8f}};
  CJctCommon& valve = AddJunction(8, 1, 2);
  valve.AddPipe(4, false, false);
  valve.AddPipe(-6, false, false);
  valve.UpdatePipeAreaForLoss(0);
  EXPECT_EQ(valve.PipeAreaForLossSqFt, 0.2f);
  EXPECT_EQ(TypeOf(valve).BaseUnits, "feet");
  EXPECT_EQ(TypeOf(valve).Calls.back(), "UpdateLossFactor 0");
  TypeOf(valve).BaseType = 5;  // downstream pipe, reduced area
  valve.UpdatePipeAreaForLoss(1);
  // Half of pipe 6's 0.8. The ratio below divides it by the reduced area of pipe 4, 0.1, and so
  // gives 4.
  EXPECT_EQ(valve.PipeAreaForLossSqFt, 0.4f);
  EXPECT_EQ(TypeOf(valve).Calls.back(), "UpdateLossFactor 3");
  EXPECT_FLOAT_EQ(valve.BaseAreaRatio(), 0.4f / 0.1f);
  // While the load flag is 1 the ratio is fixed at 1, whatever the areas are.
  valve.SetLoadFlagForObj(1);
  EXPECT_EQ(valve.BaseAreaRatio(), 1.0f);
  valve.SetLoadFlagForObj(0);
  TypeOf(valve).BaseType = 4;
  // Replaces the reference to a reduced pipe area by a base diameter of the junction's own: 0.5 ft
  // is stored as 6 inches under base type 3.
  valve.ConvertReduceBaseArea();
  EXPECT_EQ(TypeOf(valve).BaseType, 3);
  EXPECT_EQ(TypeOf(valve).BaseUnits, "inches");
  EXPECT_FLOAT_EQ(TypeOf(valve).BaseValue, 6.0f);  // 0.5 ft reduced diameter

  CJctCommon& orifice = AddJunction(12, 2);
  orifice.AddPipe(6, false, false);
  TypeOf(orifice).BaseType = 1;  // downstream pipe; with one pipe, that pipe
  orifice.UpdatePipeAreaForLoss(0);
  EXPECT_EQ(orifice.PipeAreaForLossSqFt, 0.8f);

  CJctCommon& pump = AddJunction(17, 3);
  pump.UpdatePipeAreaForLoss(0);
  // -1 marks that no base area applies; the ratio then falls back to 1 instead of using the
  // negative number.
  EXPECT_EQ(pump.PipeAreaForLossSqFt, -1.0f);
  EXPECT_EQ(pump.BaseAreaRatio(), 1.0f);
}

// Base type 2 takes the area from the type's own BaseSqFt, so the base area is known even without
// a pipe, but the ratio stays 1 until there is an inlet to compare with.
TEST_F(JctBaseAreaTest, OwnAreaOfTheComponent) {
  CJctCommon& component = AddJunction(20, 1);
  TypeOf(component).BaseType = 2;
  TypeOf(component).BaseSqFt = 0.5f;
  EXPECT_EQ(component.BaseAreaRatio(), 1.0f);  // no pipe connected
  component.UpdatePipeAreaForLoss(0);
  EXPECT_EQ(component.PipeAreaForLossSqFt, 0.5f);
  host.Areas = {{3, 2.0f}};
  component.AddPipe(3, false, false);
  // Pipe 3 has an area of 2, reduced to 1, hence 0.5 / 1. The stored base area of 0.5 is used
  // without another update after the pipe was added.
  EXPECT_FLOAT_EQ(component.BaseAreaRatio(), 0.5f / 1.0f);  // base area / reduced inlet area
}

}  // namespace
