/*
 * Creates, reads and writes the junction records of the 2.0 layout, and turns the 2.0 entries of a
 * user junction database into 3.0 ones. A junction lives in two places: its common fields in a
 * slot of ConvJunctions and its own fields in slot one of the list for its type. The creating
 * function fills both with defaults, a reader lays the fields of a line over them, and a builder
 * turns them back into text. As the type records have a single working slot, a junction must be
 * written before the next one is created. Reader and writer must keep the same order of fields.
 */
#include "convert/ConvertRavot2.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "convert/CRawDataSet.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"
#include "convert/RecordFieldReader.h"

namespace cvt {

using namespace ConvertVozidi4;
namespace CS = CommonStrings;
namespace CN = CommonNumbers;

namespace {

const std::string kNone = "None";
constexpr int kInformation = 64;

// Indexed directly by the 2.0 type code, with an empty name at 0. The order must match the limits
// below and the cases of the switches on the type code.
const char* const kRavot2Names[18] = {"",
                                      "Tank",
                                      "Assigned Flow",
                                      "Branch",
                                      "Assigned Pressure",
                                      "Area Change",
                                      "Bend",
                                      "Tee/Wye",
                                      "Valve",
                                      "Control Valve",
                                      "One-Way Valve",
                                      "Dead End",
                                      "Orifice",
                                      "Venturi",
                                      "Screen",
                                      "Heat Exchanger",
                                      "Compressor",
                                      "General Component"};

// Special condition and the number of pipes of each 2.0 type code 1..17.
struct PipeLimit {
  std::int16_t special, maxPipes;
};
// Row 0 is a filler so that the code is the index. Code 3, the branch, has special condition 0 and
// up to 10 pipes; code 7, the tee/wye, has -1 and 3. The second number sets how many pipe numbers
// a junction can hold.
const PipeLimit kRavot2Limits[18] = {{0, 0},  {-1, 10}, {0, 1},  {0, 10}, {-1, 1}, {-1, 2}, {-1, 2}, {-1, 3}, {0, 2},
                                     {0, 2},  {0, 2},   {-1, 1}, {-1, 2}, {-1, 2}, {-1, 2}, {0, 2},  {0, 2},  {0, 2}};

void DefaultBaseArea(FittingAreas& a) {
  // The units of the restricted area are set here, but its number is left as the record has it.
  a.RestrictedAreaUnits = kNone;
  a.BaseAreaType = 0;
  a.BaseAreaValue = 0;
  a.BaseAreaUnits = kNone;
}

// The loss components of the 2.0 layout start alike: loss curve with pressure and flow kind 1.
void DefaultRavotComponent(LossComponentRecord& r, std::int16_t number, std::int16_t lossType) {
  r.Number = number;
  r.ComponentType = 0;
  // The kind of loss is the one thing in which the callers differ: 0 for the venturi, 1 for the
  // orifice, the screen and the general component.
  DefaultLossCurve(r.Curve, lossType, 1, 1);
  r.LossValue = 0;
  DefaultBaseArea(r.Areas);
}

}  // namespace

namespace ConvertRavot1 {

// Turns a 1.0 type code into a 2.0 one. Codes 18 to 21 become the general component, 17, and
// others keep their number. The result can lie outside 1 to 17: 25 stays 25, and a code too large
// for 16 bits gives 0, so the caller has to check the range.
std::int16_t MapRavot1TypeCode(double code) {
  if (code == 18 || code == 19 || code == 20 || code == 21) return 17;
  const auto v = CN::RoundToInteger(code);
  return v ? *v : 0;
}

void FillRavotParameterIdMap(std::int16_t listKind, std::vector<std::int16_t>& map) {
  // New ids of old ids 1, 2, 3, ... of each list.
  static const std::int16_t kPipe[] = {
      4,  5,  6,  7,  1,  2,  3,  8,  9,  10, 14, 15, 11,  12,  13,  22,  23,  32,  33,  34,  35,
      36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 50, 51, 52,  53,  54,  55,  69,  70,  59,  60,  61,
      62, 63, 64, 65, 66, 67, 75, 76, 77, 78, 79, 80, 81,  83,  84,  85,  86,  87,  88,  89,  93,
      94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 109, 108, 106, 110, 111, 112, 113, 114, 115};
  // Read by position: the third number is 6, so old junction id 3 becomes 6. In the pipe list
  // above, old id 5 becomes 1.
  static const std::int16_t kJunction[] = {1, 3, 6, 12, 14, 16, 17, 19, 21, 27, 34, 37, 38, 39, 40};
  auto fill = [&](const std::int16_t* table, std::size_t count) {
    // Slot 0 of the map is not written, and the caller's size limits the copy. Ids beyond the
    // table keep what the caller put there.
    for (std::size_t old = 1; old <= count && old < map.size(); ++old) map[old] = table[old - 1];
  };
  // Kind 2 selects the pipe list and kind 1 the junction list; another kind leaves the map
  // unchanged.
  if (listKind == 2) fill(kPipe, std::size(kPipe));
  if (listKind == 1) fill(kJunction, std::size(kJunction));
}

}  // namespace ConvertRavot1

namespace ConvertRavot3 {

// Three codes have names of their own in this layout. They are tested first, and the other codes
// take the name from the shared function.
std::string GetRavot3JunctionTypeName(std::int16_t code) {
  if (code == 2) return "Tank";
  if (code == 17) return "Compressor";
  if (code == 26) return "Separator";
  return GetJunctionTypeName(code);
}

}  // namespace ConvertRavot3

namespace ConvertRavot2 {

// The range test guards the array index, so a code outside 1 to 17 gives an empty name.
std::string GetRavotJunctionTypeName(std::int16_t code) { return code >= 1 && code <= 17 ? kRavot2Names[code] : ""; }

std::int16_t MapRavot2TypeCode(double code) {
  // Pairs of a 2.0 code and its 3.0 code, in no particular order: tank 1 becomes 2, assigned flow
  // 2 becomes 3, branch 3 becomes 1.
  static const std::int16_t kMap[][2] = {{5, 5},   {3, 1},   {16, 17}, {9, 9},  {11, 11}, {6, 6},
                                         {2, 3},   {17, 20}, {15, 15}, {10, 10}, {12, 12}, {4, 4},
                                         {14, 14}, {1, 2},   {7, 7},   {8, 8},   {13, 13}};
  for (const auto& row : kMap)
    if (code == row[0]) return row[1];
  // 20 is also the code that the general component, 17, maps to, so an unknown code is treated as
  // one. The comparison is exact: 3.5 matches no row and ends here too.
  return 20;
}

// Sets up junction n with the defaults of its type. The whole of ConvJunctions is replaced, so
// junctions held earlier are lost and references to them are no longer valid. The type's own
// fields go to slot one of its list whatever n is.
void CreateDefaultRavotJunction(std::int16_t n, std::int16_t typeCode, std::int16_t number, float x, float y,
                                std::int16_t unitSystem) {
  if (n < 0) return;
  ConvJunctions.assign(static_cast<std::size_t>(n) + 1, JunctionRecord{});
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  j.JctType = typeCode;
  j.Number = number;
  j.Name = GetRavotJunctionTypeName(typeCode);
  j.XPosition = x;
  j.YPosition = y;
  j.ImageSize = -1.0f;
  j.IconIndex = 1;
  // Unit system 2 gives meters; 0, both systems, and 1 give feet.
  j.ElevationUnits = unitSystem == 2 ? "meters" : "feet";
  j.ActualXYZUnits = kNone;
  j.DesignFactor = 1.0f;
  j.InitialPressureType = 1;
  j.InitialPressureUnits = j.InitialTemperatureUnits = kNone;
  j.CustomName = j.RawDataFileName = kNone;
  j.WorkspaceID = 1;
  j.VRLabelX = j.VRLabelY = -999999.0f;
  j.ShowNameNum = 1;
  j.ShowOnWorkspace = 5;
  j.ShowInModelData = j.ShowInOutput = j.ShowOnVR = -1;
  // A code out of range keeps the common defaults but gets no pipe numbers and no type record.
  // Leaving here also protects the lookups in the limits table below.
  if (typeCode < 1 || typeCode > 17) return;
  j.TypeRecordIndex = 1;
  j.SpecialCondition = kRavot2Limits[typeCode].special;
  j.MaxNumPipes = kRavot2Limits[typeCode].maxPipes;
  // Pipe numbers count from 1, so there is one slot more than the limit, and 0 means that no pipe
  // is set. A branch with 10 pipes gets 11 slots.
  j.PipeNumber.assign(static_cast<std::size_t>(j.MaxNumPipes) + 1, 0);
  switch (typeCode) {
    case 1: {
      // The pressure and temperature start as 0 with the unit "None", the pattern that most values
      // of the type records follow.
      TankRecord& t = SlotOne(TankRecords);
      t.Number = number;
      t.Pressure = 0;
      t.PressureUnits = kNone;
      t.Temperature = 0;
      t.TemperatureUnits = kNone;
      t.BalanceEnergy = t.BalanceConcentration = 0;
      t.FluidName = kNone;
      break;
    }
    case 2: {
      AssignedFlowRecord& a = SlotOne(AssignedFlowRecords);
      a.Number = number;
      a.FlowType = 1;
      a.Flow = 0;
      a.FlowUnits = kNone;
      a.Position = 0;
      a.Temperature = 0;
      a.TemperatureUnits = kNone;
      a.LossValue = 0;
      a.FluidName = kNone;
      break;
    }
    case 3: {
      BranchRecord& b = SlotOne(BranchRecords);
      b.Number = number;
      b.BoundaryFlowType = 1;
      b.BoundaryFlow = 0;
      b.BoundaryFlowUnits = kNone;
      b.BoundaryTempEnthFlag = 0;
      b.BoundaryTemperature = 0;
      b.BoundaryTemperatureUnits = b.FluidName = kNone;
      break;
    }
    case 4: {
      AssignedPressureRecord& a = SlotOne(AssignedPressureRecords);
      a.Number = number;
      a.Stagnation = -1;
      a.PressureUnits = a.TemperatureUnits = kNone;
      a.BalanceEnergy = a.BalanceConcentration = 0;
      a.RestrictedAreaUnits = a.FluidName = kNone;
      break;
    }
    case 5: {
      AreaChangeRecord& a = SlotOne(AreaChangeRecords);
      a.Number = number;
      a.ACType = a.Transition = 0;
      a.Angle = -1.0f;
      a.LossValueUser = 0;
      DefaultBaseArea(a.Areas);
      break;
    }
    case 6: {
      BendRecord& b = SlotOne(BendRecords);
      b.Number = number;
      b.ElbowType = 0;
      b.Angle = 90.0f;
      b.R_D = -1.0f;
      b.LossValueUser = -1.0f;
      DefaultBaseArea(b.Areas);
      break;
    }
    case 7: {
      TeeWyeRecord& t = SlotOne(TeeWyeRecords);
      t.Number = number;
      t.TYType = 0;
      t.Angle = 90;
      t.Rotation = 0;
      t.LossType = 1;
      break;
    }
    case 8: {
      ValveRecord& v = SlotOne(ValveRecords);
      v.Number = number;
      v.ExitType = 0;
      DefaultLossCurve(v.Curve, 1, 1, 1);
      v.BackPressureType = 1;
      v.BackPressure = 0;
      v.BackPressureUnits = kNone;
      v.BackTemperature = 0;
      v.BackTemperatureUnits = kNone;
      v.RestrictedArea2 = 0;
      v.RestrictedAreaUnits2 = kNone;
      v.LossValueUser = 0;
      DefaultBaseArea(v.Areas);
      v.LossSource = 0;
      break;
    }
    case 9: {
      ControlValveRecord& c = SlotOne(ControlValveRecords);
      c.Number = number;
      c.ValveType = 0;
      c.ControlType = 1;
      c.Stagnation = -1;
      c.ControlValue = 0;
      c.ControlUnits = kNone;
      c.RemoteJct = 0;
      c.RemoteJctInOut = 1;
      c.ClosedType = -1;
      c.LossType = -1;
      c.FullOpenLoss = 0;
      c.OpenPctInfo = NewLossDataSet();
      break;
    }
    case 10: {
      CheckValveRecord& c = SlotOne(CheckValveRecords);
      c.Number = number;
      c.CheckValveType = 3;
      DefaultLossCurve(c.Curve, 1, 1, 1);
      c.DeltaPressure = 0;
      c.DeltaPressureUnits = kNone;
      c.SecondPressure = 0;
      c.SecondPressureUnits = kNone;
      c.RestrictedArea2 = 0;
      c.RestrictedAreaUnits2 = kNone;
      c.LossValue = 0;
      // These three are set one by one, since DefaultBaseArea would also change the units of the
      // first restricted area. This type reads and writes the second one.
      c.Areas.BaseAreaType = 0;
      c.Areas.BaseAreaValue = 0;
      c.Areas.BaseAreaUnits = kNone;
      break;
    }
    // A dead end has no more than its number, so reader and writer have nothing else to handle.
    case 11: SlotOne(DeadEndRecords).Number = number; break;
    case 12:
    case 14: {
      LossComponentRecord& o = SlotOne(typeCode == 12 ? OrificeRecords : ScreenRecords);
      // This must be a copy, not a reference: the next call overwrites the field with "None", and
      // the line after it puts the old text back.
      const std::string units = o.Areas.RestrictedAreaUnits;  // these two use the second restricted area
      DefaultRavotComponent(o, number, 1);
      o.Areas.RestrictedAreaUnits = units;
      o.RestrictedArea2 = 0;
      o.RestrictedAreaUnits2 = kNone;
      o.FlowArea = 0;
      o.FlowAreaUnits = kNone;
      o.RadiusRatio = -1.0f;
      break;
    }
    case 13: {
      LossComponentRecord& v = SlotOne(VenturiRecords);
      DefaultRavotComponent(v, number, 0);
      v.FlowArea = 0;
      v.FlowAreaUnits = kNone;
      break;
    }
    case 15: {
      HeatExchangerRecord& h = SlotOne(HeatExchangerRecords);
      h.Number = number;
      h.HexType = 0;
      DefaultLossCurve(h.Curve, 1, 1, 1);
      h.HeatRateUnits = h.SecondFlowRateUnits = h.SecondSpecificHeatUnits = kNone;
      h.SecondInletTempUnits = h.SecondAreaUnits = h.SecondConvCoefficientUnits = kNone;
      h.DesignFactorHeatTransfer = 1.0f;
      h.LossValue = 0;
      h.BaseAreaType = 0;
      h.BaseAreaValue = 0;
      h.BaseAreaUnits = kNone;
      break;
    }
    case 16: {
      CompressorRecord& c = SlotOne(CompressorRecords);
      c.Number = number;
      c.PumpType = 0;
      c.PumpSubType = 1;
      c.DesignFlowHeadUnits = kNone;
      c.Stagnation = -1;
      c.PressureType = c.FlowType = 1;
      c.PressureUnits = c.FlowUnits = kNone;
      c.PowerType = 0;
      c.PowerUnits = kNone;
      c.MaxGraphX = -1.0f;
      // A new compressor starts with one configuration, which is also the current one.
      c.CurrentConfig = c.NumConfigs = 1;
      c.ConfigName = "Default";
      c.ConfigSpeed = -1.0f;
      c.ImpellerDiaUnits = kNone;
      c.CurveFitType = 1;
      // The count matches the five constants a curve can hold, so the line carries all five even
      // while they are zero.
      c.NumCurveFitConsts = 5;
      c.CurveFitConstant.fill(0.0f);
      c.RawDataFileName = kNone;
      c.EffCurveFitType = 1;
      c.NumEffCurveFitConsts = 5;
      c.EffCurveFitConstant.fill(0.0f);
      c.Speed = 1.0f;
      c.CurrentSealDrag = -1;
      c.NumSealDrags = 0;
      c.ShaftSizeUnits = c.MaxMinImpellerDiaUnits = kNone;
      c.ControlOn = 0;
      c.ControlType = 1;
      c.ControlValue = 0;
      c.ControlUnits = kNone;
      c.RemoteJct = 0;
      c.RemoteJctInOut = 1;
      c.ThermalEffType = 0;
      c.ThermalPercentage = 0;
      c.AdjustCurveForDensity = 0;
      c.BaseFanDensity = 0;
      c.BaseFanDensityUnits = kNone;
      break;
    }
    case 17: {
      LossComponentRecord& g = SlotOne(GenCompRecords);
      DefaultRavotComponent(g, number, 1);
      break;
    }
    default: break;
  }
}

// Builds the text of junction n from its slot and from slot one of its type. With omitFlag 0 the
// line starts with the common fields. Otherwise those and the values per pipe are left out, and
// the text starts with a separator. An n outside the slots gives empty text.
std::string BuildRavotJunctionData(std::int16_t n, std::int16_t omitFlag) {
  if (n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return {};
  const JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  const bool common = omitFlag == 0;
  // Without a list separator the comma is used. The conditional makes a temporary string, and
  // binding it to a const reference keeps it alive to the end of the function, where the lambdas
  // still use it.
  const std::string& sep = ListSeparator.empty() ? std::string(",") : ListSeparator;
  std::string t;
  // The separator goes in front of the field, so that an empty field still shows as two separators
  // in a row. The one before the first common field is removed further down.
  auto add = [&](const std::string& field) { t += sep + field; };
  auto i = [&](long long v) { add(CN::IntText(v)); };
  auto s = [&](float v) { add(CN::RecordNumber(v)); };
  auto d = [&](double v) { add(CN::NormalizeDecimalPoint(CN::DoubleText(v))); };
  auto x = [&](const std::string& v) { add(CS::Trim(v)); };
  // An empty field is just its separator, so adding the separator count times leaves count empty
  // fields.
  auto empties = [&](int count) {
    for (int k = 0; k < count; ++k) t += sep;
  };
  // A count above the five stored constants is written as five, so that the fields after the
  // constants stay in their places.
  auto constants = [&](std::int16_t count, const std::array<float, 5>& list) {
    // A count of 3 writes "3" and three values, a count of 7 writes "5" and five values. With zero
    // or a negative count the number stands alone.
    i(count > 5 ? 5 : count);
    for (int k = 0; k < count && k < 5; ++k) s(list[static_cast<std::size_t>(k)]);
  };
  // The one-way valve case of ReadRavot2TypeFields reads these same fields one at a time, in this
  // order; a change to the order here must be made there as well.
  auto curve = [&](const LossCurve& c) {
    i(c.LossType), i(c.PressureType), x(c.PressureUnits), i(c.FlowType), x(c.FlowUnits), s(c.MaxGraphX);
    i(c.CurveFitType), constants(c.NumCurveFitConsts, c.CurveFitConstant);
  };
  auto baseArea = [&](const FittingAreas& a) { i(a.BaseAreaType), s(a.BaseAreaValue), x(a.BaseAreaUnits); };
  // A count above the pipe numbers held is written as the number held, so that the fields after
  // the pipe numbers (and the per-pipe values) stay in their places.
  const int heldPipes = j.PipeNumber.empty() ? 0 : static_cast<int>(j.PipeNumber.size()) - 1;
  // Used as the limit of the loops over the pipes. For a valve, which holds 2 pipe numbers, a
  // stated 4 becomes 2, and a negative number becomes 0.
  const int pipes = j.NumberOfPipes < 0 ? 0 : (j.NumberOfPipes > heldPipes ? heldPipes : j.NumberOfPipes);
  if (common) {
    i(j.JctType), i(j.Number), x(j.Name), i(j.NumberOfPipes > heldPipes ? heldPipes : j.NumberOfPipes);
    for (int k = 1; k <= pipes && k <= heldPipes; ++k)
      i(j.PipeNumber[static_cast<std::size_t>(k)]);
    s(j.XPosition), s(j.YPosition), s(j.ImageSize);
    i(j.IconRotation), i(j.IconIndex), i(j.Defined), i(j.Locked);
    s(j.Elevation), x(j.ElevationUnits), s(j.XActual), s(j.YActual), s(j.ZActual), x(j.ActualXYZUnits);
    // The fixed "1" stands where ReadRavot2JunctionData reads the type of the initial pressure. It
    // equals the default set at creation, whatever the record holds.
    s(j.DesignFactor), add("1"), d(j.InitialPressure), x(j.InitialPressureUnits);
    d(j.InitialTemperature), x(j.InitialTemperatureUnits), i(j.NumInitialConcentrations);
    x(j.CustomName), x(j.RawDataFileName), i(j.SpecialCondition), i(j.ModelStatus), x(j.JctClosedBy);
    i(j.WorkspaceID), s(j.LabelX), s(j.LabelY), s(j.VRLabelX), s(j.VRLabelY);
    i(j.ShowNameNum), i(j.ShowOnWorkspace), i(j.ShowInModelData), i(j.ShowInOutput), i(j.ShowOnVR);
    // The notes are trimmed before they are measured, so that the length in front of them fits the
    // text that follows.
    const std::string notes = CS::Trim(j.Notes);
    i(static_cast<long long>(notes.size()));
    add(notes);
    // Five empty places that ReadRavot2JunctionData skips after the notes; the fields of the type
    // begin behind them.
    empties(5);
    t.erase(0, sep.size());  // the type code starts the line
  }
  switch (j.JctType) {
    case 1: {
      const TankRecord& r = SlotOne(TankRecords);
      // The values per pipe belong to a full record and go out with the common part, in pairs: for
      // two pipes the order is in 1, out 1, in 2, out 2. They use the same limit as the pipe
      // numbers above, so both lists agree in length.
      if (common)
        for (int k = 1; k <= pipes && k <= 10; ++k) s(r.K_In[k]), s(r.K_Out[k]);
      s(r.Pressure), x(r.PressureUnits), s(r.Temperature), x(r.TemperatureUnits);
      i(r.BalanceEnergy), i(r.BalanceConcentration), x(r.FluidName);
      break;
    }
    case 2: {
      const AssignedFlowRecord& a = SlotOne(AssignedFlowRecords);
      i(a.FlowType), s(a.Flow), x(a.FlowUnits), i(a.Position), s(a.Temperature), x(a.TemperatureUnits);
      s(a.LossValue), x(a.FluidName);
      break;
    }
    case 3: {
      const BranchRecord& b = SlotOne(BranchRecords);
      if (common)
        for (int k = 1; k <= pipes && k <= 10; ++k) s(b.K_In[k]), s(b.K_Out[k]);
      i(b.BoundaryFlowType), s(b.BoundaryFlow), x(b.BoundaryFlowUnits), i(b.BoundaryTempEnthFlag);
      s(b.BoundaryTemperature), x(b.BoundaryTemperatureUnits), x(b.FluidName);
      break;
    }
    case 4: {
      const AssignedPressureRecord& a = SlotOne(AssignedPressureRecords);
      if (common)
        for (int k = 1; k <= pipes && k <= 10; ++k) s(a.ConnectionK), s(a.ConnectionK);
      i(a.Stagnation), s(a.Pressure), x(a.PressureUnits), s(a.Temperature), x(a.TemperatureUnits);
      i(a.BalanceEnergy), i(a.BalanceConcentration), s(a.RestrictedArea), x(a.RestrictedAreaUnits), x(a.FluidName);
      break;
    }
    case 5: {
      const AreaChangeRecord& a = SlotOne(AreaChangeRecords);
      i(a.ACType), i(a.Transition), s(a.Angle), s(a.LossValueUser), s(a.Areas.RestrictedArea);
      x(a.Areas.RestrictedAreaUnits), baseArea(a.Areas);
      break;
    }
    case 6: {
      const BendRecord& b = SlotOne(BendRecords);
      i(b.ElbowType), s(b.Angle), s(b.R_D), s(b.LossValueUser), s(b.Areas.RestrictedArea);
      x(b.Areas.RestrictedAreaUnits), baseArea(b.Areas);
      break;
    }
    case 7: {
      const TeeWyeRecord& w = SlotOne(TeeWyeRecords);
      i(w.TYType), i(w.Angle), i(w.Rotation), i(w.LossType);
      break;
    }
    case 8: {
      const ValveRecord& v = SlotOne(ValveRecords);
      i(v.ExitType), curve(v.Curve);
      i(v.BackPressureType), s(v.BackPressure), x(v.BackPressureUnits), s(v.BackTemperature), x(v.BackTemperatureUnits);
      s(v.RestrictedArea2), x(v.RestrictedAreaUnits2), s(v.LossValueUser), baseArea(v.Areas), i(v.LossSource);
      break;
    }
    case 9: {
      const ControlValveRecord& c = SlotOne(ControlValveRecords);
      i(c.ValveType), i(c.ControlType), i(c.Stagnation), s(c.ControlValue), x(c.ControlUnits);
      i(c.RemoteJct), i(c.RemoteJctInOut), i(c.ClosedType), i(c.ValveState), i(c.LossType), s(c.FullOpenLoss);
      // Two fixed fields close the record; the data set created for the opening of the valve is
      // not consulted here.
      add("None"), add("0");
      break;
    }
    case 10: {
      const CheckValveRecord& c = SlotOne(CheckValveRecords);
      i(c.CheckValveType), curve(c.Curve);
      i(c.ValveState), i(c.DeltaPressureType), s(c.DeltaPressure), x(c.DeltaPressureUnits);
      s(c.SecondPressure), x(c.SecondPressureUnits), s(c.RestrictedArea2), x(c.RestrictedAreaUnits2);
      s(c.LossValue), baseArea(c.Areas);
      break;
    }
    case 12:
    case 14: {
      const LossComponentRecord& o = SlotOne(j.JctType == 12 ? OrificeRecords : ScreenRecords);
      i(o.ComponentType), curve(o.Curve), s(o.RestrictedArea2), x(o.RestrictedAreaUnits2);
      // The orifice has this field and the screen does not. The reader makes the same distinction,
      // and without it the fields behind would shift by one.
      if (j.JctType == 12) i(o.FlowAreaType);
      s(o.FlowArea), x(o.FlowAreaUnits), s(o.RadiusRatio), s(o.LossValue), baseArea(o.Areas);
      break;
    }
    case 13: {
      const LossComponentRecord& v = SlotOne(VenturiRecords);
      curve(v.Curve), s(v.Areas.RestrictedArea), x(v.Areas.RestrictedAreaUnits), s(v.FlowArea), x(v.FlowAreaUnits);
      s(v.LossValue), baseArea(v.Areas);
      break;
    }
    case 15: {
      const HeatExchangerRecord& h = SlotOne(HeatExchangerRecords);
      i(h.HexType), curve(h.Curve);
      s(h.HeatRate), x(h.HeatRateUnits), s(h.SecondFlowRate), x(h.SecondFlowRateUnits);
      s(h.SecondSpecificHeat), x(h.SecondSpecificHeatUnits), s(h.SecondInletTemp), x(h.SecondInletTempUnits);
      s(h.SecondArea), x(h.SecondAreaUnits), s(h.SecondConvCoefficient), x(h.SecondConvCoefficientUnits);
      s(h.DesignFactorHeatTransfer), s(h.LossValue), i(h.BaseAreaType), s(h.BaseAreaValue), x(h.BaseAreaUnits);
      break;
    }
    case 16: {
      const CompressorRecord& c = SlotOne(CompressorRecords);
      i(c.PumpType), i(c.PumpSubType), s(c.DesignFlowHead), x(c.DesignFlowHeadUnits), i(c.Stagnation);
      i(c.PressureType), x(c.PressureUnits), i(c.FlowType), x(c.FlowUnits), i(c.PowerType), x(c.PowerUnits);
      i(c.CurrentConfig), i(c.NumConfigs), x(c.ConfigName), s(c.ConfigSpeed), s(c.ImpellerDia), x(c.ImpellerDiaUnits);
      s(c.MaxGraphX), i(c.CurveFitType), constants(c.NumCurveFitConsts, c.CurveFitConstant), x(c.RawDataFileName);
      // The "0" is a count: the reader skips one field, reads this number, skips that many fields
      // and then two more. The writer therefore adds nothing between the zero and the two empty
      // fields.
      empties(1), add("0"), empties(2);
      // The three empty fields after the constants are the ones the reader passes over with
      // Skip(3).
      i(c.EffCurveFitType), constants(c.NumEffCurveFitConsts, c.EffCurveFitConstant), empties(3);
      s(c.Speed), i(c.PumpState), i(c.CurrentSealDrag), i(c.NumSealDrags);
      for (int k = 1; k <= c.NumSealDrags; ++k) {
        const auto e = static_cast<std::size_t>(k);
        // The lists count from 1 and may be shorter than the stated number. Missing places are
        // filled with "None", 0 and "None", so that each drag still takes three fields and the
        // shaft size stays where the reader expects it.
        x(e < c.SealDragName.size() ? c.SealDragName[e] : kNone);
        s(e < c.SealDragValue.size() ? c.SealDragValue[e] : 0.0f);
        x(e < c.SealDragUnits.size() ? c.SealDragUnits[e] : kNone);
      }
      s(c.ShaftSize), x(c.ShaftSizeUnits), s(c.MaxImpellerDia), s(c.MinImpellerDia), x(c.MaxMinImpellerDiaUnits);
      i(c.ControlOn), i(c.ControlType), s(c.ControlValue), x(c.ControlUnits);
      i(c.ControlIfExceeded), i(c.RemoteJct), i(c.RemoteJctInOut), empties(5);
      s(c.ThermalPercentage), i(c.AdjustCurveForDensity), s(c.BaseFanDensity), x(c.BaseFanDensityUnits);
      break;
    }
    case 17: {
      const LossComponentRecord& g = SlotOne(GenCompRecords);
      i(g.ComponentType), curve(g.Curve), s(g.Areas.RestrictedArea), x(g.Areas.RestrictedAreaUnits);
      s(g.LossValue), baseArea(g.Areas);
      break;
    }
    default: break;  // a dead end has no fields of its own
  }
  return t;
}

namespace {

// The field readers over one record line, each advancing the position past its field.

// A loss curve below kind 2 is a plain loss factor: its first constant.
void FirstConstantIsLossFactor(LossCurve& c, float& lossValue) {
  // With kind 1 and the constants 2.5, 0, 0 the loss factor becomes 2.5 and the first constant 0.
  // This replaces a loss factor read before, so the call has to come after that field. Kinds from
  // 2 up keep their curve.
  if (c.LossType >= 2) return;
  lossValue = c.CurveFitConstant[0];
  c.CurveFitConstant[0] = 0;
}

void TellCvToK(const std::string& kind, std::int16_t number) {
  // The kind brings its own trailing blank, so "Valve " and 12 give "Valve 12".
  Host().ShowMessage("Changed Cv to K factor for " + kind + CN::IntText(number), kInformation, AppTitle);
}

// The fields of a 2.0 junction's own type: in the record of a model (per-pipe values first where the
// type has them) or in an entry of a user database (entry: no per-pipe values, and the loss factor and
// base area after the record's fields; a loss curve that is a plain loss factor gives its first
// constant as that factor).
void ReadRavot2TypeFields(JunctionRecord& j, std::int16_t type, FieldReader& r, int pipes, bool entry) {
  // A comma ends a field, so fluid names carry theirs in coded form. They are decoded once the
  // field has been cut out of the line; decoding the line first would split the name.
  auto fluid = [&](std::string& name) {
    std::string text = name;
    r.Text(text);
    name = CS::DecodeCommas(text);
  };
  switch (type) {
    case 1: {
      TankRecord& t = SlotOne(TankRecords);
      t.Number = j.Number;
      // A database entry passes 0 pipes, so the loop reads nothing there. The limit of 10 keeps
      // the index within the places used for the factors.
      for (int k = 1; k <= pipes && k <= 10; ++k) r.Single(t.K_In[k]), r.Single(t.K_Out[k]);
      r.Single(t.Pressure), r.Text(t.PressureUnits), r.Single(t.Temperature), r.Text(t.TemperatureUnits);
      r.Int(t.BalanceEnergy), r.Int(t.BalanceConcentration), fluid(t.FluidName);
      break;
    }
    case 2: {
      AssignedFlowRecord& a = SlotOne(AssignedFlowRecords);
      a.Number = j.Number;
      r.Int(a.FlowType), r.Single(a.Flow), r.Text(a.FlowUnits), r.Int(a.Position), r.Single(a.Temperature);
      r.Text(a.TemperatureUnits), r.Single(a.LossValue), fluid(a.FluidName);
      break;
    }
    case 3: {
      BranchRecord& b = SlotOne(BranchRecords);
      b.Number = j.Number;
      for (int k = 1; k <= pipes && k <= 10; ++k) r.Single(b.K_In[k]), r.Single(b.K_Out[k]);
      r.Int(b.BoundaryFlowType), r.Single(b.BoundaryFlow), r.Text(b.BoundaryFlowUnits), r.Int(b.BoundaryTempEnthFlag);
      r.Single(b.BoundaryTemperature), r.Text(b.BoundaryTemperatureUnits), fluid(b.FluidName);
      break;
    }
    case 4: {
      AssignedPressureRecord& a = SlotOne(AssignedPressureRecords);
      a.Number = j.Number;
      // Both numbers of a pair go into the same field, so the last one read stays. The two reads
      // are still needed to move past both.
      for (int k = 1; k <= pipes && k <= 10; ++k) r.Single(a.ConnectionK), r.Single(a.ConnectionK);
      r.Int(a.Stagnation);
      // A stored -1, the value the 2.0 defaults carry, becomes 0 here. The control valve and the
      // compressor are treated alike.
      if (a.Stagnation < 0) a.Stagnation = 0;
      r.Single(a.Pressure), r.Text(a.PressureUnits), r.Single(a.Temperature), r.Text(a.TemperatureUnits);
      r.Int(a.BalanceEnergy), r.Int(a.BalanceConcentration), r.Single(a.RestrictedArea), r.Text(a.RestrictedAreaUnits);
      fluid(a.FluidName);
      // These fields follow the record's own in a database entry. A model record has none of them
      // for this type, and reading them there would run past its end.
      if (entry) r.Int(a.BaseAreaType), r.Single(a.BaseAreaValue), r.Text(a.BaseAreaUnits);
      break;
    }
    case 5: {
      AreaChangeRecord& a = SlotOne(AreaChangeRecords);
      a.Number = j.Number;
      r.Int(a.ACType), r.Int(a.Transition), r.Single(a.Angle), r.Single(a.LossValueUser);
      r.Single(a.Areas.RestrictedArea), r.Text(a.Areas.RestrictedAreaUnits);
      if (entry) r.BaseArea(a.Areas);
      break;
    }
    case 6: {
      BendRecord& b = SlotOne(BendRecords);
      b.Number = j.Number;
      r.Int(b.ElbowType), r.Single(b.Angle), r.Single(b.R_D), r.Single(b.LossValueUser);
      r.Single(b.Areas.RestrictedArea), r.Text(b.Areas.RestrictedAreaUnits);
      if (entry) r.BaseArea(b.Areas);
      break;
    }
    case 7: {
      TeeWyeRecord& w = SlotOne(TeeWyeRecords);
      w.Number = j.Number;
      r.Int(w.TYType), r.Int(w.Angle), r.Int(w.Rotation), r.Int(w.LossType);
      break;
    }
    case 8: {
      ValveRecord& v = SlotOne(ValveRecords);
      v.Number = j.Number;
      r.Int(v.ExitType), r.Curve(v.Curve);
      r.Int(v.BackPressureType), r.Single(v.BackPressure), r.Text(v.BackPressureUnits);
      r.Single(v.BackTemperature), r.Text(v.BackTemperatureUnits), r.Single(v.RestrictedArea2), r.Text(v.RestrictedAreaUnits2);
      // The loss source stands after the loss factor and the base area, where the writer puts it.
      r.Single(v.LossValueUser), r.Int(v.Areas.BaseAreaType), r.Single(v.Areas.BaseAreaValue), r.Text(v.Areas.BaseAreaUnits);
      r.Int(v.LossSource);
      // A valve of loss kind 0 is changed to kind 1, but only when its loss source is 0 too, so
      // the test must wait for the last field. In a model the junction is marked as not defined
      // and the user is told; a database entry is changed without a message.
      if (v.Curve.LossType == 0 && v.LossSource == 0) {
        v.Curve.LossType = 1;
        if (!entry) {
          j.Defined = 0;
          TellCvToK("Valve ", v.Number);
        }
      }
      // This comes after the change of kind above, so a valve just turned from kind 0 to 1 has its
      // first constant moved to the loss factor as well.
      if (entry) FirstConstantIsLossFactor(v.Curve, v.LossValueUser);
      break;
    }
    case 9: {
      ControlValveRecord& c = SlotOne(ControlValveRecords);
      c.Number = j.Number;
      r.Int(c.ValveType), r.Int(c.ControlType), r.Int(c.Stagnation);
      if (c.Stagnation < 0) c.Stagnation = 0;
      r.Single(c.ControlValue), r.Text(c.ControlUnits), r.Int(c.RemoteJct), r.Int(c.RemoteJctInOut);
      r.Int(c.ClosedType), r.Int(c.ValveState), r.Int(c.LossType), r.Single(c.FullOpenLoss);
      break;
    }
    case 10: {
      CheckValveRecord& c = SlotOne(CheckValveRecords);
      c.Number = j.Number;
      r.Int(c.CheckValveType), r.Int(c.Curve.LossType);
      // Here no later field has a say, unlike the loss source of a valve. The kind is changed as
      // soon as it is read, and the rest of the curve follows field by field.
      if (c.Curve.LossType == 0) {
        c.Curve.LossType = 1;
        if (!entry) {
          j.Defined = 0;
          TellCvToK("One-way Valve ", c.Number);
        }
      }
      r.Int(c.Curve.PressureType), r.Text(c.Curve.PressureUnits), r.Int(c.Curve.FlowType), r.Text(c.Curve.FlowUnits);
      r.Single(c.Curve.MaxGraphX), r.Int(c.Curve.CurveFitType), r.Constants(c.Curve.NumCurveFitConsts, c.Curve.CurveFitConstant);
      r.Int(c.ValveState), r.Int(c.DeltaPressureType), r.Single(c.DeltaPressure), r.Text(c.DeltaPressureUnits);
      r.Single(c.SecondPressure), r.Text(c.SecondPressureUnits), r.Single(c.RestrictedArea2), r.Text(c.RestrictedAreaUnits2);
      // The commas join the three calls into one statement, so the condition covers them all. The
      // last call must stay last, since it may replace the loss factor just read.
      if (entry) r.Single(c.LossValue), r.BaseArea(c.Areas), FirstConstantIsLossFactor(c.Curve, c.LossValue);
      break;
    }
    case 11: SlotOne(DeadEndRecords).Number = j.Number; break;
    case 12:
    case 14: {
      LossComponentRecord& o = SlotOne(type == 12 ? OrificeRecords : ScreenRecords);
      o.Number = j.Number;
      r.Int(o.ComponentType), r.Curve(o.Curve);
      // An orifice entry that states no constants gets the count of 5 that new curves elsewhere
      // start with. It is set after the curve has been read, so it does not change how many fields
      // are taken from the line.
      if (entry && type == 12 && o.Curve.NumCurveFitConsts == 0) o.Curve.NumCurveFitConsts = 5;
      r.Single(o.RestrictedArea2), r.Text(o.RestrictedAreaUnits2);
      if (type == 12) r.Int(o.FlowAreaType);
      r.Single(o.FlowArea), r.Text(o.FlowAreaUnits), r.Single(o.RadiusRatio);
      if (entry) r.Single(o.LossValue), r.BaseArea(o.Areas), FirstConstantIsLossFactor(o.Curve, o.LossValue);
      break;
    }
    case 13: {
      LossComponentRecord& v = SlotOne(VenturiRecords);
      v.Number = j.Number;
      r.Curve(v.Curve), r.Single(v.Areas.RestrictedArea), r.Text(v.Areas.RestrictedAreaUnits);
      r.Single(v.FlowArea), r.Text(v.FlowAreaUnits);
      if (entry) r.Single(v.LossValue), r.BaseArea(v.Areas), FirstConstantIsLossFactor(v.Curve, v.LossValue);
      break;
    }
    case 15: {
      HeatExchangerRecord& h = SlotOne(HeatExchangerRecords);
      h.Number = j.Number;
      r.Int(h.HexType), r.Curve(h.Curve);
      r.Single(h.HeatRate), r.Text(h.HeatRateUnits), r.Single(h.SecondFlowRate), r.Text(h.SecondFlowRateUnits);
      r.Single(h.SecondSpecificHeat), r.Text(h.SecondSpecificHeatUnits), r.Single(h.SecondInletTemp);
      r.Text(h.SecondInletTempUnits), r.Single(h.SecondArea), r.Text(h.SecondAreaUnits);
      r.Single(h.SecondConvCoefficient), r.Text(h.SecondConvCoefficientUnits), r.Single(h.DesignFactorHeatTransfer);
      if (entry) {
        r.Single(h.LossValue), r.Int(h.BaseAreaType), r.Single(h.BaseAreaValue), r.Text(h.BaseAreaUnits);
        FirstConstantIsLossFactor(h.Curve, h.LossValue);
      }
      break;
    }
    case 16: {
      CompressorRecord& c = SlotOne(CompressorRecords);
      c.Number = j.Number;
      r.Int(c.PumpType), r.Int(c.PumpSubType), r.Single(c.DesignFlowHead), r.Text(c.DesignFlowHeadUnits);
      r.Int(c.Stagnation);
      if (c.Stagnation < 0) c.Stagnation = 0;
      r.Int(c.PressureType), r.Text(c.PressureUnits), r.Int(c.FlowType), r.Text(c.FlowUnits);
      r.Int(c.PowerType), r.Text(c.PowerUnits), r.Int(c.CurrentConfig), r.Int(c.NumConfigs);
      r.Text(c.ConfigName), r.Single(c.ConfigSpeed), r.Single(c.ImpellerDia), r.Text(c.ImpellerDiaUnits);
      r.Single(c.MaxGraphX), r.Int(c.CurveFitType), r.Constants(c.NumCurveFitConsts, c.CurveFitConstant);
      r.Text(c.RawDataFileName);
      r.Skip();
      // The number of fields to pass over is itself a field. With 6 the reader skips six and then
      // two more; a negative number counts as 0.
      std::int16_t skipped = 0;
      r.Int(skipped);
      r.Skip(skipped < 0 ? 0 : skipped);
      r.Skip(2);
      r.Int(c.EffCurveFitType), r.Constants(c.NumEffCurveFitConsts, c.EffCurveFitConstant);
      r.Skip(3);
      r.Single(c.Speed), r.Int(c.PumpState), r.Int(c.CurrentSealDrag), r.Int(c.NumSealDrags);
      // A negative number is raised to 0 before it is used as a size, so the three lists have at
      // least their unused slot 0.
      if (c.NumSealDrags < 0) c.NumSealDrags = 0;
      const auto drags = static_cast<std::size_t>(c.NumSealDrags) + 1;
      // The three lists are sized together, because the loop below and the writer use one index
      // for name, value and units.
      c.SealDragName.resize(drags), c.SealDragValue.resize(drags), c.SealDragUnits.resize(drags);
      for (std::size_t k = 1; k < drags; ++k) r.Text(c.SealDragName[k]), r.Single(c.SealDragValue[k]), r.Text(c.SealDragUnits[k]);
      r.Single(c.ShaftSize), r.Text(c.ShaftSizeUnits), r.Single(c.MaxImpellerDia), r.Single(c.MinImpellerDia);
      r.Text(c.MaxMinImpellerDiaUnits), r.Int(c.ControlOn), r.Int(c.ControlType), r.Single(c.ControlValue);
      r.Text(c.ControlUnits), r.Int(c.ControlIfExceeded), r.Int(c.RemoteJct), r.Int(c.RemoteJctInOut);
      // Stands for the five empty fields that the writer puts after the remote junction.
      r.Skip(5);
      r.Single(c.ThermalPercentage), r.Int(c.AdjustCurveForDensity), r.Single(c.BaseFanDensity);
      r.Text(c.BaseFanDensityUnits);
      break;
    }
    case 17: {
      LossComponentRecord& g = SlotOne(GenCompRecords);
      g.Number = j.Number;
      r.Int(g.ComponentType), r.Curve(g.Curve), r.Single(g.Areas.RestrictedArea), r.Text(g.Areas.RestrictedAreaUnits);
      if (entry) r.Single(g.LossValue), r.BaseArea(g.Areas), FirstConstantIsLossFactor(g.Curve, g.LossValue);
      break;
    }
    default: break;
  }
}

}  // namespace

// Reads a full 2.0 record into slot n, which must have been set up before with the right type,
// since the size of its pipe list decides how many pipe numbers are kept. The position starts at 1
// and moves along with the fields. With an omitFlag other than 0, or an n without a slot, it stays
// at 1 and nothing is read.
void ReadRavot2JunctionData(std::int16_t n, const std::string& recordText, std::int16_t omitFlag,
                            std::int32_t& position) {
  position = 1;
  if (omitFlag != 0 || n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return;
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  FieldReader r(recordText, position);
  // The type of the line stays in this local: it selects the fields to read at the end, while the
  // type set in the slot is left alone.
  std::int16_t type = 0;
  r.Int(type);
  r.Int(j.Number);
  r.Text(j.Name);
  r.Int(j.NumberOfPipes);
  if (j.NumberOfPipes < 0) j.NumberOfPipes = 0;
  // The loop runs over the number stated in the line, not the number that fits, so that the fields
  // behind the pipes are met at the right place. The 32-bit counter can go past the largest 16-bit
  // count, which a 16-bit one could not.
  for (std::int32_t k = 1; k <= j.NumberOfPipes; ++k) {
    std::int16_t pipe = 0;
    r.Int(pipe);
    if (static_cast<std::size_t>(k) < j.PipeNumber.size()) j.PipeNumber[static_cast<std::size_t>(k)] = pipe;
  }
  // Pipes beyond what the type holds are read but not kept.
  const auto held = static_cast<std::int16_t>(j.PipeNumber.empty() ? 0 : j.PipeNumber.size() - 1);
  // The cut must wait until the loop is done. For a type that holds 2 pipes, a stated 4 reads four
  // numbers, keeps two and leaves 2 here.
  if (j.NumberOfPipes > held) j.NumberOfPipes = held;
  r.Single(j.XPosition), r.Single(j.YPosition);
  r.Single(j.ImageSize);
  // The stored size is read to move past its field and then replaced by -1, the value a new
  // junction has.
  j.ImageSize = -1.0f;
  r.Int(j.IconRotation);
  std::int16_t icon = 0;
  r.Int(icon);
  // The field is read for each type, but a tank, type 1, keeps the icon it was created with. For
  // the others an index below 1 becomes 1.
  if (type != 1) j.IconIndex = icon < 1 ? 1 : icon;
  std::int16_t defined = 0;
  r.Flag(defined);
  // The flag from the line is read and dropped: a junction read here counts as not defined.
  j.Defined = 0;
  r.Flag(j.Locked);
  r.Single(j.Elevation), r.Text(j.ElevationUnits);
  r.Single(j.XActual), r.Single(j.YActual), r.Single(j.ZActual), r.Text(j.ActualXYZUnits);
  r.Single(j.DesignFactor), r.Int(j.InitialPressureType);
  r.SingleAsDouble(j.InitialPressure), r.Text(j.InitialPressureUnits);
  r.SingleAsDouble(j.InitialTemperature), r.Text(j.InitialTemperatureUnits);
  r.Int(j.NumInitialConcentrations);
  r.Text(j.CustomName), r.Text(j.RawDataFileName);
  r.Int(j.SpecialCondition), r.Int(j.ModelStatus);
  r.Text(j.JctClosedBy);
  // The writer puts out the text as it is, so "None" in a file means that nothing closed the
  // junction, and it is kept as empty text.
  if (j.JctClosedBy == "None") j.JctClosedBy.clear();
  r.Int(j.WorkspaceID);
  r.Single(j.LabelX), r.Single(j.LabelY), r.Single(j.VRLabelX), r.Single(j.VRLabelY);
  r.Int(j.ShowNameNum), r.Int(j.ShowOnWorkspace), r.Int(j.ShowInModelData), r.Int(j.ShowInOutput), r.Int(j.ShowOnVR);
  r.Notes(j.Notes);
  r.Skip(5);
  // The common fields, the notes and the five skipped places are behind the reader now. The number
  // of pipes has been cut to what is held, and the type's fields are read as those of a model
  // record.
  ReadRavot2TypeFields(j, type, r, j.NumberOfPipes, false);
}

namespace {

// The 2.0 entries of valves, one-way valves, orifices and screens keep their restricted area in
// the second area fields, which the 3.0 layout does not write: it takes them into its own.
void CarryRestrictedArea(std::int16_t code) {
  auto carry = [](float area, const std::string& units, FittingAreas& to) {
    to.RestrictedArea = area;
    to.RestrictedAreaUnits = units;
  };
  // The code is the 2.0 one, not the mapped one. It must run after the fields have been read and
  // before the 3.0 text is built. Area changes, bends, venturis and general components need no
  // step here, because their restricted area is read straight into Areas.
  switch (code) {
    case 8: {
      ValveRecord& v = SlotOne(ValveRecords);
      carry(v.RestrictedArea2, v.RestrictedAreaUnits2, v.Areas);
      break;
    }
    case 10: {
      CheckValveRecord& c = SlotOne(CheckValveRecords);
      carry(c.RestrictedArea2, c.RestrictedAreaUnits2, c.Areas);
      break;
    }
    case 12:
    case 14: {
      LossComponentRecord& o = SlotOne(code == 12 ? OrificeRecords : ScreenRecords);
      carry(o.RestrictedArea2, o.RestrictedAreaUnits2, o.Areas);
      break;
    }
    default: break;
  }
}

}  // namespace

// Converts the entries of one 2.0 type in a user database. For each entry a 3.0 default is created
// in slot 1, the 2.0 fields are read over it, and one line is written with the name, the version,
// the curve data and the 3.0 fields.
void ConvertRavot2UserJunctionEntries(std::int16_t code) {
  // The starting version depends on the target format. It is declared outside the loop, so a
  // version read from one entry is the starting value for the next.
  std::string version = TargetFormat == 13 ? "0603000" : "";
  const std::int16_t count = READMOD::ReadListCount(InFile, "Number");
  OutFile.PrintLine("Number =" + CN::PrintForm(count));
  const std::int16_t mapped = MapRavot2TypeCode(code);
  // An empty name or data-set flag keeps the previous entry's.
  std::string name;
  std::int16_t dataSetFlag = 0;
  // The 32-bit counter can pass the largest 16-bit count, so the loop ends even then.
  for (std::int32_t k = 1; k <= count; ++k) {
    // The slot is built anew for each entry, so that fields missing from a line do not take values
    // from the entry before. The mapped code is used here, while the reading below needs the old
    // code, because the line still has the 2.0 layout.
    ConvertRavot3::CreateDefaultRavot3Junction(1, mapped, 1, 0, 0);
    // Unlike the name, these start again at "None" for each entry, so the curve file of one entry
    // is not used for the next.
    std::string fileName = "None", xUnits = "None", yUnits = "None";
    const std::string line = InFile.ReadLine();
    std::int32_t position = 1;
    FieldReader r(line, position);
    r.Text(name), r.Text(version), r.Int(dataSetFlag);
    // The curve file and its two units are read when the flag is 1 or more, and one further field
    // is skipped. The commas keep the four calls under the condition. Without the flag the fields
    // of the type follow at once.
    if (dataSetFlag >= 1) r.Text(fileName), r.Text(xUnits), r.Text(yUnits), r.Skip();
    ReadRavot2TypeFields(ConvJunctions[1], code, r, 0, true);
    CarryRestrictedArea(code);
    OutFile.Write(name + "," + version + ",");
    std::shared_ptr<CRawDataSet> curve;
    if (fileName != "None") {
      // The length is tested first because substr(3) throws its own exception on a shorter text;
      // the error here names the entry instead.
      if (fileName.size() < 3) throw RunError(kErrInvalidCall, "the curve file name of entry " + name + " is too short");
      // The name's first three characters are not part of the path.
      curve = Convert::ReadCurveDataFile(fileName.substr(3), xUnits, yUnits);
    }
    // An entry without a curve file gets 0 in place of the curve data; with one, "1," and the data
    // follow. Nothing is put between this part and the junction text, and the PrintLine below ends
    // the line.
    OutFile.Write(curve ? "1," + curve->BuildDataSetData(true) : CN::PrintForm(0));
    OutFile.PrintLine(ConvertRavot3::BuildRavot3JunctionData(1, 1));
  }
}

}  // namespace ConvertRavot2

}  // namespace cvt
