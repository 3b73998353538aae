// Junction records of the sibling products' 3.0 layout: defaults of a new junction and the record
// line, full or in the entry form of user databases.
#include <memory>

#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi5.h"

namespace cvt::ConvertRavot3 {

using namespace ConvertVozidi4;
namespace CS = CommonStrings;
namespace CN = CommonNumbers;

namespace {

const std::string kNone = "None";
const std::string kAllCostDatabases = "All Cost Databases";

// Special condition and icon of the 3.0 codes that have a record of their own.
struct TypeLook {
  // Rows below give the values in this order: {17, 0, 14} means code 17, special condition 0, icon
  // 14.
  std::int16_t code, special, icon;
};
// The table also decides which codes get a kind record. CreateDefaultRavot3Junction returns before
// its switch for a code without a row, so a new case there has no effect until a row is added
// here. The order of the rows does not matter, since each code appears once.
const TypeLook kLooks[] = {{5, -1, 1},  {1, 0, 8},  {9, 0, 6},   {11, -1, 1}, {6, -1, 1}, {3, 0, 24}, {20, 0, 1},
                           {15, -1, 4}, {10, 0, 1}, {12, -1, 1}, {4, -1, 13}, {17, 0, 14}, {2, -1, 5}, {14, -1, 1},
                           {26, 0, 1},  {16, 0, 5}, {7, -1, 1},  {8, 0, 1},   {13, -1, 1}};

// A new efficiency data set: one Y group, units "None".
DataSetField NewEfficiencyDataSet() {
  // Each call allocates its own set, so the motor and VFD fields of a compressor do not start out
  // sharing one object.
  auto set = std::make_shared<CRawDataSet>();
  set->XUnits = kNone;
  set->SetYUnits(1, kNone);
  return set;
}

// Fills only the fields assigned here. Others that the record line also writes, such as
// DesignFlowHead, MaxGraphX or the curve constants, keep whatever the record already holds.
void DefaultCompressor(CompressorRecord& c, std::int16_t number) {
  c.Number = number;
  c.PumpType = c.PumpSubType = 0;
  c.DesignFlowHeadUnits = kNone;
  c.Stagnation = -1;
  c.PressureType = 1;
  c.FlowType = c.PowerType = 0;
  c.PressureUnits = c.FlowUnits = c.PowerUnits = kNone;
  c.CurrentConfig = c.NumConfigs = 0;
  c.Speed = 1.0f;
  c.CurrentSealDrag = -1;
  // With a count of zero the writer puts out no seal drag triples, whatever the lists hold.
  c.NumSealDrags = 0;
  // The seal drag lists are not sized here; an entry already there gets the defaults.
  if (c.SealDragName.size() > 1) c.SealDragName[1] = "Default";
  // Seal drags are counted from index 1, so a list needs at least two elements before its first
  // entry exists. Each list is tested by itself because their sizes may differ.
  if (c.SealDragValue.size() > 1) c.SealDragValue[1] = 0;
  if (c.SealDragUnits.size() > 1) c.SealDragUnits[1] = kNone;
  c.ShaftSizeUnits = c.MaxMinImpellerDiaUnits = kNone;
  c.ControlOn = c.ControlType = 0;
  c.ControlValue = 0;
  c.ControlUnits = kNone;
  c.RemoteJct = 0;
  c.RemoteJctInOut = 1;
  c.ThermalEffType = 0;
  c.ThermalPercentage = 0;
  c.AdjustCurveForDensity = 0;
  c.BaseFanDensityUnits = kNone;
  c.OptimizeFlag = 0;
  c.PumpListName = kNone;
  c.LinkData = 0;
  c.Constraints.NumConstraints = 0;
  c.NominalEfficiencyUnits = c.NominalNPSHUnits = kNone;
  c.JctCostDBDesc = kAllCostDatabases;
  // The multipliers are percentages, as the unit below says, so 100 leaves a cost unchanged.
  c.CostMult1 = c.CostMult2 = c.CostMult3 = c.CostMultOther = 100.0f;
  c.CostMultUnits = "Percent";
  c.CostTypeDBDesc1 = c.CostTypeDBDesc2 = c.CostTypeDBDesc3 = c.CostTypeDBDesc4 = kNone;
  c.MotorEfficiency = NewEfficiencyDataSet();
  c.VFDEfficiency = NewEfficiencyDataSet();
}

}  // namespace

// Works in layers: common defaults first, then the fields of the 3.0 layout, then icon and special
// condition from kLooks, and last the record of the junction's kind. Later layers overwrite
// earlier ones, so their order must stay.
void CreateDefaultRavot3Junction(std::int16_t n, std::int16_t typeCode, std::int16_t number, float x, float y) {
  // A negative n would become a huge index in the cast to size_t below.
  if (n < 0) return;
  // The common defaults of the 5.0 layout, then what the 3.0 layout does differently.
  ConvertVozidi5::CreateDefaultVozidi5Junction(n, 0, number, x, y);
  // By this point n must be a valid index of ConvJunctions; only its lower bound is tested in this
  // function.
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  // The call above was given type 0, so the real code has to be set here. BuildRavot3JunctionData
  // later chooses the fields of the line by it.
  j.JctType = typeCode;
  j.JctDataAppNum = 6;
  j.JctDataVersion = -1;
  j.Name = GetRavot3JunctionTypeName(typeCode);
  // Pipe numbers count from index 1, so 26 elements leave room for 25 pipes. The writer takes its
  // upper limit from this size: a NumberOfPipes of 30 would be written as 25.
  j.PipeNumber.assign(26, 0);
  j.IconIndex = 1;
  const TypeLook* look = nullptr;
  for (const TypeLook& l : kLooks)
    if (l.code == typeCode) look = &l;
  // A code without a row keeps icon 1 and whatever the common defaults put into SpecialCondition
  // and TypeRecordIndex, and no kind record is touched.
  if (!look) return;
  // SlotOne is passed only the list of a kind, here and in the writer, and neither n nor this
  // index. Setting another index here would therefore not make the writer pick another record.
  j.TypeRecordIndex = 1;
  j.SpecialCondition = look->special;
  j.IconIndex = look->icon;
  // Kinds 2, 17 and 26 are filled by this file's own assignments. The others take the 5.0 defaults
  // first and then, where needed, the fields that differ; the 5.0 call must come first so that it
  // cannot undo those.
  switch (typeCode) {
    case 2: {
      // The tank keeps the tank defaults of the older layout and gets the cost fields.
      TankRecord& t = SlotOne(TankRecords);
      t.Number = number;
      t.DepthUnits = kNone;
      t.Pressure = 0;
      t.PressureUnits = kNone;
      t.DensityUnits = kNone;
      t.Temperature = 0;
      t.TemperatureUnits = kNone;
      t.BalanceEnergy = t.BalanceConcentration = t.UsePipeElevation = 0;
      t.FluidName = kNone;
      t.OptimizeFlag = 0;
      t.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 12: {
      ConvertVozidi5::DefaultVozidi5KindRecord(12, number);
      // This is the same list the writer reads for type 12. The six fields set here form the tail
      // that only orifices have in the record line.
      LossComponentRecord& o = SlotOne(OrificeRecords);
      o.ExitType = 0;
      o.BackPressureType = 1;
      o.BackPressure = 0;
      o.BackPressureUnits = kNone;
      o.BackTemperature = 0;
      o.BackTemperatureUnits = kNone;
      break;
    }
    case 13:
    case 20:
      ConvertVozidi5::DefaultVozidi5KindRecord(typeCode, number);
      // The two kinds share a record type but live in separate lists, so the list must be chosen
      // to match the code. The writer makes the same choice.
      SlotOne(typeCode == 13 ? VenturiRecords : GenCompRecords).Curve.PressureType = 1;
      break;
    case 16:
      ConvertVozidi5::DefaultVozidi5KindRecord(16, number);
      SlotOne(SprayRecords).ExtraValueUnits = kNone;
      break;
    case 17: DefaultCompressor(SlotOne(CompressorRecords), number); break;
    case 26: {
      SeparatorRecord& s = SlotOne(SeparatorRecords);
      s.Number = number;
      s.SeparatorType = 0;
      // A count of zero makes the writer leave out the item name and value.
      s.NumSeparatorItems = 0;
      s.SeparatorText = kNone;
      s.OptimizeFlag = 0;
      s.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    // Reached only by codes that have a row in kLooks and no case above, such as 5 or 8.
    default: ConvertVozidi5::DefaultVozidi5KindRecord(typeCode, number); break;
  }
}

// Appends the fields one by one through the small lambdas below. An omitFlag of 0 gives the full
// line: common junction fields, then those of the kind. Any other value gives the entry form,
// which drops the common part, the per-pipe values, and the optimization, constraint and cost
// fields. An n outside ConvJunctions gives an empty string.
std::string BuildRavot3JunctionData(std::int16_t n, std::int16_t omitFlag) {
  if (n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return {};
  const JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  const bool full = omitFlag == 0;
  // The conditional yields a temporary string in both cases, and binding it to the reference keeps
  // it alive to the end of the function. The comma stands in for an empty separator, without which
  // the fields would run together.
  const std::string& sep = ListSeparator.empty() ? std::string(",") : ListSeparator;
  std::string t;
  // The separator goes in front of the field, so an empty field still takes up its place and the
  // text starts with a separator.
  auto add = [&](const std::string& field) { t += sep + field; };
  auto i = [&](long long v) { add(CN::IntText(v)); };
  auto s = [&](float v) { add(CN::RecordNumber(v)); };
  // Meant for double values: the initial pressure and temperature are the only fields that go
  // through it, while float fields use s.
  auto d = [&](double v) { add(CN::NormalizeDecimalPoint(CN::DoubleText(v))); };
  auto x = [&](const std::string& v) { add(CS::Trim(v)); };
  // Texts that pass through e have their commas encoded and are not trimmed here; x trims and does
  // no encoding. Swapping one for the other changes the written text.
  auto e = [&](const std::string& v) { add(CS::EncodeCommas(v)); };
  // A field without a data set gets the text of an empty one, so later fields stay in place.
  auto set = [&](const DataSetField& f) { add(f ? f->BuildDataSetData(true) : CRawDataSet().BuildDataSetData(true)); };
  // A count above the five stored constants is written as five, so that the fields after the
  // constants stay in their places.
  auto constants = [&](std::int16_t count, const std::array<float, 5>& list) {
    // The count tells how many values follow: 2 writes "2" and two constants, 7 writes "5" and
    // five. A negative count is written as it is, with no constants after it.
    i(count > 5 ? 5 : count);
    for (int k = 0; k < count && k < 5; ++k) s(list[static_cast<std::size_t>(k)]);
  };
  auto curve = [&](const LossCurve& c) {
    // The comma operator evaluates from left to right, so the order of the calls in these
    // statements is the order of the fields in the record.
    i(c.LossType), i(c.PressureType), x(c.PressureUnits), i(c.FlowType), x(c.FlowUnits), s(c.MaxGraphX);
    i(c.CurveFitType), constants(c.NumCurveFitConsts, c.CurveFitConstant);
  };
  auto names = [&](const ConstraintList& c) {
    // Names are held from index 1; a count above them is written as the number held.
    const int held = c.ConstraintName.empty() ? 0 : static_cast<int>(c.ConstraintName.size()) - 1;
    // With three elements in the list, two names are held: a count of 5 is written as 2, followed
    // by names 1 and 2. A negative count is written unchanged and no names follow.
    i(c.NumConstraints > held ? held : c.NumConstraints);
    for (int k = 1; k <= c.NumConstraints && k <= held; ++k)
      e(c.ConstraintName[static_cast<std::size_t>(k)]);
  };
  auto baseArea = [&](const FittingAreas& a) { i(a.BaseAreaType), s(a.BaseAreaValue), x(a.BaseAreaUnits); };
  // A count above the pipe numbers held is written as the number held, so that the fields after
  // the pipe numbers (and the per-pipe values) stay in their places.
  const int heldPipes = j.PipeNumber.empty() ? 0 : static_cast<int>(j.PipeNumber.size()) - 1;
  // This value limits the loops over pipes, so a negative count becomes 0. The count field in the
  // full line is capped only from above: with 25 numbers held, 30 is written as 25, while -1 stays
  // -1 and no pipe numbers follow.
  const int pipes = j.NumberOfPipes < 0 ? 0 : (j.NumberOfPipes > heldPipes ? heldPipes : j.NumberOfPipes);
  if (full) {
    i(j.JctType), i(j.Number), i(j.JctDataAppNum), i(j.JctDataVersion), x(j.Name), i(j.NumberOfPipes > heldPipes ? heldPipes : j.NumberOfPipes);
    for (int k = 1; k <= pipes && k <= heldPipes; ++k)
      i(j.PipeNumber[static_cast<std::size_t>(k)]);
    s(j.XPosition), s(j.YPosition), s(j.ImageSize);
    i(j.IconRotation), i(j.IconIndex), i(j.Defined), i(j.Locked);
    s(j.Elevation), s(j.ElevationOut), x(j.ElevationUnits), i(j.SecondElevationUsed);
    s(j.XActual), s(j.YActual), s(j.ZActual), x(j.ActualXYZUnits), s(j.DesignFactor);
    i(j.InitialPressureType), d(j.InitialPressure), x(j.InitialPressureUnits);
    d(j.InitialTemperature), x(j.InitialTemperatureUnits), i(j.NumInitialConcentrations);
    x(j.CustomName), x(j.RawDataFileName), i(j.SpecialCondition), i(j.ModelStatus), x(j.JctClosedBy);
    i(j.WorkspaceID), s(j.LabelX), s(j.LabelY), s(j.VRLabelX), s(j.VRLabelY);
    i(j.ShowNameNum), i(j.ShowOnWorkspace), i(j.ShowInModelData), i(j.ShowInOutput), i(j.ShowOnVR);
    // The notes are written without encoding their commas, with their length in front. The length
    // must come from the same trimmed copy that is written: "a, b" gives 4 and then the text. It
    // counts bytes, not characters.
    const std::string notes = CS::Trim(j.Notes);
    i(static_cast<long long>(notes.size()));
    add(notes);
    // Target 12 gets five empty fields here, where the other targets get eight filled ones.
    if (TargetFormat == 12) {
      t += sep + sep + sep + sep + sep;
    } else {
      add("1");
      // Written as a word, unlike the other flags of the line, which are integers.
      add(j.WSLabelDefaultLocation != 0 ? "True" : "False");
      add(CN::NormalizeDecimalPoint(j.WSLabelFontName));
      s(j.WSLabelFontSize), i(j.WSLabelFontBold), i(j.WSLabelFontItalic), i(j.WSLabelColor);
      add("-999");
    }
    t.erase(0, sep.size());  // the type code starts the line
  }
  // Each case fixes the field order of one kind. Since the fields have no names in the line,
  // adding or dropping one in the middle shifts everything after it.
  switch (j.JctType) {
    case 1: {
      const BranchRecord& b = SlotOne(BranchRecords);
      // No count of their own precedes these values; their number follows from the pipe count
      // written earlier. Three pipes give nine fields, and twelve pipes give thirty because the
      // loop stops at ten.
      if (full)
        for (int k = 1; k <= pipes && k <= 10; ++k) s(b.K_In[k]), s(b.K_Out[k]), s(b.ElevationDelta[k]);
      i(b.BoundaryFlowType), s(b.BoundaryFlow), x(b.BoundaryFlowUnits), i(b.BoundaryTempEnthFlag);
      s(b.BoundaryTemperature), x(b.BoundaryTemperatureUnits), x(b.FluidName), x(b.BoundaryText);
      if (full) i(b.OptimizeFlag), e(b.JctCostDBDesc);
      break;
    }
    case 2: {
      const TankRecord& r = SlotOne(TankRecords);
      // Tanks have two values per pipe and no elevation difference, so three pipes give six fields
      // here.
      if (full)
        for (int k = 1; k <= pipes && k <= 10; ++k) s(r.K_In[k]), s(r.K_Out[k]);
      add("0"), x(r.DepthUnits), s(r.Pressure), x(r.PressureUnits), s(r.Density), x(r.DensityUnits);
      s(r.Temperature), x(r.TemperatureUnits), i(r.BalanceEnergy), i(r.BalanceConcentration), i(r.UsePipeElevation);
      if (full) i(r.OptimizeFlag), e(r.JctCostDBDesc);
      // The fluid name closes the tank record in both forms, after the cost fields. Branches,
      // assigned flows and assigned pressures write theirs before those fields and through x.
      e(r.FluidName);
      break;
    }
    case 3: {
      const AssignedFlowRecord& a = SlotOne(AssignedFlowRecords);
      i(a.FlowType), s(a.Flow), x(a.FlowUnits), i(a.Position), s(a.Temperature), x(a.TemperatureUnits);
      s(a.LossValue), x(a.FluidName);
      if (full) i(a.OptimizeFlag), e(a.JctCostDBDesc);
      break;
    }
    case 4: {
      const AssignedPressureRecord& a = SlotOne(AssignedPressureRecords);
      if (full)
        for (int k = 1; k <= pipes && k <= 10; ++k) s(a.K_In[k]), s(a.K_Out[k]), s(a.ElevationDelta[k]);
      i(a.Stagnation), s(a.Pressure), x(a.PressureUnits), s(a.Temperature), x(a.TemperatureUnits);
      i(a.BalanceEnergy), i(a.BalanceConcentration), s(a.RestrictedArea), x(a.RestrictedAreaUnits), x(a.FluidName);
      i(a.BaseAreaType), s(a.BaseAreaValue), x(a.BaseAreaUnits), x(a.ElevationDeltaUnits);
      if (full) i(a.OptimizeFlag), e(a.JctCostDBDesc);
      break;
    }
    case 5: {
      const AreaChangeRecord& a = SlotOne(AreaChangeRecords);
      i(a.ACType), i(a.Transition), s(a.Angle), s(a.LossValueUser), s(a.Areas.RestrictedArea);
      x(a.Areas.RestrictedAreaUnits), baseArea(a.Areas);
      if (full) i(a.OptimizeFlag), e(a.JctCostDBDesc);
      break;
    }
    case 6: {
      const BendRecord& b = SlotOne(BendRecords);
      i(b.ElbowType), s(b.Angle), s(b.R_D), s(b.LossValueUser), s(b.Areas.RestrictedArea);
      x(b.Areas.RestrictedAreaUnits), baseArea(b.Areas), set(b.LossMultipliers);
      if (full) i(b.OptimizeFlag), names(b.Constraints), e(b.JctCostDBDesc);
      break;
    }
    case 7: {
      const TeeWyeRecord& w = SlotOne(TeeWyeRecords);
      i(w.TYType), i(w.Angle), i(w.Rotation), i(w.LossType);
      if (full) i(w.OptimizeFlag), e(w.JctCostDBDesc);
      break;
    }
    case 8: {
      const ValveRecord& v = SlotOne(ValveRecords);
      i(v.ExitType), curve(v.Curve);
      i(v.BackPressureType), s(v.BackPressure), x(v.BackPressureUnits), s(v.BackTemperature), x(v.BackTemperatureUnits);
      s(v.Areas.RestrictedArea), x(v.Areas.RestrictedAreaUnits), s(v.LossValueUser), baseArea(v.Areas);
      i(v.LossSource), i(v.LossSourceFlag), i(v.LibraryLossID), set(v.LossMultipliers);
      if (full) i(v.OptimizeFlag), names(v.Constraints), e(v.JctCostDBDesc);
      break;
    }
    case 9: {
      const ControlValveRecord& c = SlotOne(ControlValveRecords);
      i(c.ValveType), i(c.ControlType), i(c.Stagnation), s(c.ControlValue), x(c.ControlUnits);
      i(c.RemoteJct), i(c.RemoteJctInOut), i(c.ClosedType), i(c.ValveState), i(c.LossType), s(c.FullOpenLoss);
      set(c.OpenPctInfo);
      if (full) {
        i(c.OptimizeFlag), e(c.CVListName), i(c.LinkData), names(c.Constraints), e(c.JctCostDBDesc);
        x(c.CostMultUnits), s(c.CostMult1), s(c.CostMult2), s(c.CostMult3);
        e(c.CostTypeDBDesc1), e(c.CostTypeDBDesc2), e(c.CostTypeDBDesc3);
      }
      break;
    }
    case 10: {
      const CheckValveRecord& c = SlotOne(CheckValveRecords);
      i(c.CheckValveType), curve(c.Curve);
      i(c.ValveState), i(c.DeltaPressureType), s(c.DeltaPressure), x(c.DeltaPressureUnits);
      s(c.SecondPressure), x(c.SecondPressureUnits), s(c.Areas.RestrictedArea), x(c.Areas.RestrictedAreaUnits);
      s(c.LossValue), baseArea(c.Areas), set(c.LossMultipliers);
      if (full) i(c.OptimizeFlag), names(c.Constraints), e(c.JctCostDBDesc);
      break;
    }
    case 11: {
      const DeadEndRecord& r = SlotOne(DeadEndRecords);
      // A dead end has nothing but these two fields, so its entry form is an empty text.
      if (full) i(r.OptimizeFlag), e(r.JctCostDBDesc);
      break;
    }
    case 12:
    case 13:
    case 14:
    case 20: {
      const LossComponentRecord& o = SlotOne(j.JctType == 12   ? OrificeRecords
                                             : j.JctType == 13 ? VenturiRecords
                                             : j.JctType == 14 ? ScreenRecords
                                                               : GenCompRecords);
      // From here on the type decides which of the shared fields appear. A venturi (13) starts
      // directly with the curve, type 20 has no flow area, and only types 12 and 14 carry the
      // radius ratio.
      if (j.JctType != 13) i(o.ComponentType);
      curve(o.Curve);
      s(o.Areas.RestrictedArea), x(o.Areas.RestrictedAreaUnits);
      if (j.JctType == 12) i(o.FlowAreaType);
      if (j.JctType != 20) s(o.FlowArea), x(o.FlowAreaUnits);
      if (j.JctType == 12 || j.JctType == 14) s(o.RadiusRatio);
      s(o.LossValue), baseArea(o.Areas), set(o.LossMultipliers);
      if (full) i(o.OptimizeFlag), names(o.Constraints), e(o.JctCostDBDesc);
      // This tail belongs to both forms and comes after the cost fields of the full one.
      if (j.JctType == 12) {
        i(o.ExitType), i(o.BackPressureType), s(o.BackPressure), x(o.BackPressureUnits);
        s(o.BackTemperature), x(o.BackTemperatureUnits);
      }
      break;
    }
    case 15: {
      const HeatExchangerRecord& h = SlotOne(HeatExchangerRecords);
      i(h.HexType), curve(h.Curve);
      s(h.HeatRate), x(h.HeatRateUnits), s(h.SecondFlowRate), x(h.SecondFlowRateUnits);
      s(h.SecondSpecificHeat), x(h.SecondSpecificHeatUnits), s(h.SecondInletTemp), x(h.SecondInletTempUnits);
      s(h.SecondArea), x(h.SecondAreaUnits), s(h.SecondConvCoefficient), x(h.SecondConvCoefficientUnits);
      s(h.DesignFactorHeatTransfer), s(h.LossValue), i(h.BaseAreaType), s(h.BaseAreaValue), x(h.BaseAreaUnits);
      set(h.LossMultipliers);
      if (full) i(h.OptimizeFlag), e(h.JctCostDBDesc);
      break;
    }
    case 16: {
      const SprayRecord& r = SlotOne(SprayRecords);
      // The limit is four pipes here, not ten as for branches: six pipes give four triples, or
      // twelve fields.
      if (full)
        for (int k = 1; k <= pipes && k <= 4; ++k) s(r.K_In[k]), s(r.K_Out[k]), s(r.ElevationDelta[k]);
      i(r.SprayType), curve(r.Curve), s(r.FlowArea), x(r.FlowAreaUnits), i(r.SpargerHoles), s(r.LossValue);
      i(r.ExitPressureType), s(r.ExitPressure), x(r.ExitPressureUnits), s(r.ExitTemperature), x(r.ExitTemperatureUnits);
      x(r.ExitText);
      if (full) i(r.OptimizeFlag), names(r.Constraints), e(r.JctCostDBDesc);
      // Written in both forms, behind the optional fields, so it ends the record either way.
      s(r.ExtraValue), x(r.ExtraValueUnits);
      break;
    }
    case 17: {
      const CompressorRecord& c = SlotOne(CompressorRecords);
      i(c.PumpType), i(c.PumpSubType), s(c.DesignFlowHead), x(c.DesignFlowHeadUnits), i(c.Stagnation);
      i(c.PressureType), x(c.PressureUnits), i(c.FlowType), x(c.FlowUnits), i(c.PowerType), x(c.PowerUnits);
      i(c.CurrentConfig), i(c.NumConfigs), x(c.ConfigName), s(c.ConfigSpeed), s(c.ImpellerDia), x(c.ImpellerDiaUnits);
      // The compressor writes its curve field by field, because its order of fields and its two
      // sets of constants do not fit the curve helper.
      s(c.MaxGraphX), i(c.CurveFitType), constants(c.NumCurveFitConsts, c.CurveFitConstant), x(c.RawDataFileName);
      // Fixed fields that hold places in the record. With a comma as separator this line adds
      // ",,0,,", and the three empty fields after the efficiency constants do the same job.
      add(""), add("0"), add(""), add("");
      i(c.EffCurveFitType), constants(c.NumEffCurveFitConsts, c.EffCurveFitConstant);
      add(""), add(""), add("");
      s(c.Speed), i(c.PumpState), i(c.CurrentSealDrag), i(c.NumSealDrags);
      // Unlike the constraint names, the count is not cut to what the lists hold. Missing entries
      // are filled in instead, so that the number of triples matches the count already written:
      // with a count of 2 and one entry held, the second triple is "None", zero and "None".
      for (int k = 1; k <= c.NumSealDrags; ++k) {
        const auto at = static_cast<std::size_t>(k);
        e(at < c.SealDragName.size() ? c.SealDragName[at] : kNone);
        s(at < c.SealDragValue.size() ? c.SealDragValue[at] : 0.0f);
        x(at < c.SealDragUnits.size() ? c.SealDragUnits[at] : kNone);
      }
      s(c.ShaftSize), x(c.ShaftSizeUnits), s(c.MaxImpellerDia), s(c.MinImpellerDia), x(c.MaxMinImpellerDiaUnits);
      i(c.ControlOn), i(c.ControlType), s(c.ControlValue), x(c.ControlUnits), i(c.ControlIfExceeded);
      i(c.RemoteJct), i(c.RemoteJctInOut), i(c.ViscosityCorrection), i(c.MaxEfficiencyType);
      s(c.MaxEfficiencyFlow), x(c.MaxEfficiencyFlowUnits), i(c.ThermalEffType), s(c.ThermalPercentage);
      i(c.AdjustCurveForDensity), s(c.BaseFanDensity), x(c.BaseFanDensityUnits);
      // The fields of the full form are split into three groups, with fields of both forms between
      // them, so the groups cannot be merged without changing the layout.
      if (full) i(c.OptimizeFlag), e(c.PumpListName), i(c.LinkData), names(c.Constraints);
      s(c.NPSHRefElevation), s(c.NominalEfficiency), x(c.NominalEfficiencyUnits), s(c.NominalNPSH), x(c.NominalNPSHUnits);
      if (full) {
        e(c.JctCostDBDesc), s(c.CostMultOther), x(c.CostMultUnits), s(c.CostMult1), s(c.CostMult2), s(c.CostMult3);
        e(c.CostTypeDBDesc1), e(c.CostTypeDBDesc2), e(c.CostTypeDBDesc3), e(c.CostTypeDBDesc4);
      }
      i(c.ControlPressureStagnation);
      // A new compressor has both sets from DefaultCompressor; if either is absent, the set helper
      // writes an empty one in its place.
      if (full) set(c.MotorEfficiency), set(c.VFDEfficiency);
      break;
    }
    case 26: {
      const SeparatorRecord& r = SlotOne(SeparatorRecords);
      i(r.SeparatorType), x(r.SeparatorText), i(r.NumSeparatorItems);
      // The record holds one pair; a count above 1 writes it once.
      if (r.NumSeparatorItems >= 1) x(r.SeparatorItemName[1]), s(r.SeparatorItemValue[1]);
      if (full) i(r.OptimizeFlag), e(r.JctCostDBDesc);
      break;
    }
    default: break;  // jet pumps, volume balances and other codes have no fields of their own
  }
  // In the entry form the text still begins with a separator, ready to follow other fields. It is
  // empty for a dead end and for codes without a case.
  return t;
}

}  // namespace cvt::ConvertRavot3
