/*
 * Holds the junction being converted, gives it default values and writes it as one line of
 * separated fields. CreateDefaultJunction sets up an entry of ConvJunctions and slot 1 of the
 * record list for its type; after values have been filled in, BuildVozidi4JunctionData reads both
 * back and joins the common part and the type part. Slot 1 is shared by all junctions of a type,
 * so a junction has to be written before the next one is created. TargetFormat and ListSeparator
 * are read at writing time and decide which fields appear and what stands between them.
 */
#include "convert/ConvJunctions.h"

#include <memory>

#include "convert/CommonNumbers.h"
#include "convert/ConvertState.h"

namespace cvt::ConvertVozidi4 {

namespace CS = CommonStrings;
namespace CN = CommonNumbers;

// The type lists below start with two entries so that slot 1, the one used here, exists from the
// beginning; slot 0 is left alone. ConvJunctions starts with entry 0 and is resized by
// CreateDefaultJunction.
std::vector<JunctionRecord> ConvJunctions(1);
std::vector<BranchRecord> BranchRecords(2);
std::vector<ReservoirRecord> ReservoirRecords(2);
std::vector<AssignedFlowRecord> AssignedFlowRecords(2);
std::vector<AssignedPressureRecord> AssignedPressureRecords(2);
std::vector<AreaChangeRecord> AreaChangeRecords(2);
std::vector<BendRecord> BendRecords(2);
std::vector<TeeWyeRecord> TeeWyeRecords(2);
std::vector<ValveRecord> ValveRecords(2);
std::vector<DeadEndRecord> DeadEndRecords(2);
std::vector<ControlValveRecord> ControlValveRecords(2);
std::vector<CheckValveRecord> CheckValveRecords(2);
std::vector<LossComponentRecord> OrificeRecords(2), VenturiRecords(2), ScreenRecords(2), GenCompRecords(2);
std::vector<HeatExchangerRecord> HeatExchangerRecords(2);
std::vector<SprayRecord> SprayRecords(2);
std::vector<PumpRecord> PumpRecords(2);
std::vector<JetPumpRecord> JetPumpRecords(2);
std::vector<VolumeBalanceRecord> VolumeBalanceRecords(2);
std::vector<TankRecord> TankRecords(2);
std::vector<CompressorRecord> CompressorRecords(2);
std::vector<SeparatorRecord> SeparatorRecords(2);

namespace {

struct TypeEntry {
  const char* name;
  std::int16_t icon, special;
};
// The junction type number is the index, so the order of the entries must not change and entry 0
// is a blank filler. The numbers of an entry go to IconIndex and SpecialCondition of a new
// junction.
const TypeEntry kTypes[21] = {
    {"", 0, 0},
    {"Branch", 8, 0},          {"Reservoir", 5, -1},      {"Assigned Flow", 24, 0},  {"Assigned Pressure", 13, -1},
    {"Area Change", 3, -1},    {"Bend", 3, -1},           {"Tee/Wye", 3, -1},        {"Valve", 3, 0},
    {"Control Valve", 6, 0},   {"One-Way Valve", 3, 0},   {"Dead End", 3, -1},       {"Orifice", 3, -1},
    {"Venturi", 3, -1},        {"Screen", 3, -1},         {"Heat Exchanger", 4, -1}, {"Spray Discharge", 5, 0},
    {"Pump", 14, 0},           {"Jet Pump", 2, 0},        {"Volume Balance", 2, -1}, {"General Component", 3, 0},
};

const std::string kAllCostDatabases = "All Cost Databases";

void DefaultAreas(FittingAreas& a) {
  a.RestrictedArea = 0;
  a.RestrictedAreaUnits = "None";
  a.BaseAreaType = 0;
  a.BaseAreaValue = 0;
  a.BaseAreaUnits = "None";
}

}  // namespace

// Each call allocates a new set, so that records given one do not share it and filling the set of
// one junction leaves earlier sets as they were. The Y groups are numbered from 1.
DataSetField NewLossDataSet() {
  auto set = std::make_shared<CRawDataSet>();
  set->ResetNumYGroups(2);
  set->XUnits = "None";
  set->SetYUnits(1, "None");
  set->SetYUnits(2, "None");
  return set;
}

// Resets the whole curve, so settings that differ from these defaults have to be made after this
// call. The constants are cleared over the full array, not just the first five, because the writer
// puts out the full array whatever NumCurveFitConsts says.
void DefaultLossCurve(LossCurve& c, std::int16_t lossType, std::int16_t pressureType, std::int16_t flowType) {
  c.LossType = lossType;
  c.PressureType = pressureType;
  c.FlowType = flowType;
  c.PressureUnits = c.FlowUnits = "None";
  c.MaxGraphX = -1.0f;
  c.CurveFitType = 1;
  c.NumCurveFitConsts = 5;
  c.CurveFitConstant.fill(0.0f);
}

bool IsStoredJunctionType(std::int16_t type) { return type >= 1 && type <= 20; }

// The range test comes before the table is indexed, so a type outside 1 to 20 gives an empty name
// instead of a read past the table.
std::string GetJunctionTypeName(std::int16_t type) { return type >= 1 && type <= 20 ? kTypes[type].name : ""; }

// Puts a default junction at index n and resets slot 1 of the record list for its type. A negative
// n changes nothing. A type outside 1 to 20 still gets the common defaults, but no type record, an
// empty name and icon 3.
void CreateDefaultJunction(std::int16_t n, std::int16_t type, std::int16_t number, float x, float y) {
  if (n < 0) return;
  // The whole list is replaced, not just entry n: with n = 4 it has five entries, and whatever
  // entries 0 to 3 held is gone. The reference below is taken after this, since assign may move
  // the storage.
  ConvJunctions.assign(static_cast<std::size_t>(n) + 1, JunctionRecord{});
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  j.JctType = type;
  j.Number = number;
  j.Name = GetJunctionTypeName(type);
  j.NumberOfPipes = 0;
  // Pipe numbers are held from index 1, so eleven entries make room for ten pipes.
  // CommonJunctionFields derives its limit from this size, and the type part uses the same limit
  // of ten.
  j.PipeNumber.assign(11, 0);
  j.XPosition = x;
  j.YPosition = y;
  j.ImageSize = -1.0f;
  j.IconIndex = 3;
  j.ElevationUnits = "None";
  j.ActualXYZUnits = "None";
  j.DesignFactor = 1.0f;
  j.InitialPressureUnits = "None";
  j.InitialTemperatureUnits = "None";
  j.CustomName = "None";
  j.RawDataFileName = "None";
  j.WorkspaceID = 1;
  j.LabelX = j.LabelY = j.VRLabelX = j.VRLabelY = -999999.0f;
  j.ShowNameNum = 1;
  j.ShowOnWorkspace = 5;
  j.ShowInModelData = j.ShowInOutput = j.ShowOnVR = -1;
  j.WSLabelDefaultLocation = -1;
  j.WSLabelFontName = "None";
  j.WSLabelFontSize = 8.0f;
  j.WSLabelColor = -1;
  // What follows indexes kTypes and the type records, so other types have to leave here with the
  // common defaults alone.
  if (type < 1 || type > 20) return;
  j.TypeRecordIndex = 1;
  j.SpecialCondition = kTypes[type].special;
  j.IconIndex = kTypes[type].icon;
  // Slot 1 of the type's records keeps what the previous junction of the type left in the fields
  // that have no default.
  switch (type) {
    // The per-pipe values K_In, K_Out and ElevationDelta are not reset here, though the writer
    // puts them out for each connected pipe. They have to be set for the new junction, or those of
    // the previous branch are written.
    case 1: {
      BranchRecord& b = BranchRecords[1];
      b.Number = number;
      b.BoundaryFlowType = 1;
      b.BoundaryFlow = 0;
      b.BoundaryFlowUnits = "None";
      b.BoundaryTempEnthFlag = 0;
      b.BoundaryTemperature = 0;
      b.BoundaryTemperatureUnits = b.FluidName = b.ElevationDeltaUnits = b.BoundaryText = "None";
      b.OptimizeFlag = 0;
      b.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    // LiquidElevation, Density, Temperature and the per-pipe values have no default here and carry
    // over from the previous reservoir, although their units go back to "None". Whoever fills the
    // record has to set value and unit together.
    case 2: {
      ReservoirRecord& r = ReservoirRecords[1];
      r.Number = number;
      r.DepthUnits = "None";
      r.SurfacePressure = 1.0f;
      r.SurfacePressureUnits = r.DensityUnits = r.TemperatureUnits = "None";
      r.BalanceEnergy = r.BalanceConcentration = r.UsePipeElevation = r.OptimizeFlag = 0;
      r.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 3: {
      AssignedFlowRecord& a = AssignedFlowRecords[1];
      a.Number = number;
      a.FlowType = 0;
      a.Flow = 0;
      a.FlowUnits = "None";
      a.Position = 0;
      a.TemperatureUnits = "None";
      a.LossValue = 0;
      a.FluidName = "None";
      a.OptimizeFlag = 0;
      a.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    // Pressure, Temperature and the per-pipe values carry over, while the units beside them are
    // reset.
    case 4: {
      AssignedPressureRecord& a = AssignedPressureRecords[1];
      a.Number = number;
      a.Stagnation = 0;
      a.PressureUnits = a.TemperatureUnits = "None";
      a.BalanceEnergy = a.BalanceConcentration = 0;
      a.RestrictedArea = 0;
      a.RestrictedAreaUnits = a.FluidName = "None";
      a.BaseAreaType = 0;
      a.BaseAreaValue = 0;
      a.BaseAreaUnits = "None";
      a.OptimizeFlag = 0;
      a.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 5: {
      AreaChangeRecord& a = AreaChangeRecords[1];
      a.Number = number;
      a.ACType = a.Transition = 0;
      a.Angle = -1.0f;
      a.LossValueUser = 0;
      DefaultAreas(a.Areas);
      a.OptimizeFlag = 0;
      a.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 6: {
      BendRecord& b = BendRecords[1];
      b.Number = number;
      b.ElbowType = 0;
      b.Angle = 90.0f;
      b.R_D = -1.0f;
      b.LossValueUser = -1.0f;
      DefaultAreas(b.Areas);
      b.LossMultipliers = NewLossDataSet();
      b.OptimizeFlag = 0;
      // Setting the count to 0 is enough to empty the list: names left from an earlier junction
      // stay in memory, but the writer stops at the count. Raising the count without storing new
      // names would bring the old ones back.
      b.Constraints.NumConstraints = 0;
      b.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 7: {
      TeeWyeRecord& t = TeeWyeRecords[1];
      t.Number = number;
      t.TYType = 0;
      t.Angle = 90;
      t.Rotation = 0;
      t.LossType = 2;
      t.OptimizeFlag = 0;
      t.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 8: {
      ValveRecord& v = ValveRecords[1];
      v.Number = number;
      v.ExitType = 0;
      DefaultLossCurve(v.Curve, 0, 0, 0);
      v.BackPressureType = 0;
      v.BackPressure = 0;
      v.BackPressureUnits = "None";
      v.BackTemperature = 0;
      v.BackTemperatureUnits = "None";
      DefaultAreas(v.Areas);
      v.LossValueUser = 0;
      // The loss source: the user's own loss factor, in the names of both layouts.
      v.ValveOption1 = v.ValveOption2 = 0;
      v.LossDataSource = 1;
      v.LossSource = v.LibraryLossID = 0;
      v.LossSourceFlag = 1;
      v.LossMultipliers = NewLossDataSet();
      v.OptimizeFlag = 0;
      v.Constraints.NumConstraints = 0;
      v.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 11: {
      DeadEndRecord& d = DeadEndRecords[1];
      d.Number = number;
      d.OptimizeFlag = 0;
      d.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    // ValveState is the one field of the written part that gets no default here, so it carries
    // over from the previous control valve.
    case 9: {
      ControlValveRecord& c = ControlValveRecords[1];
      c.Number = number;
      c.ValveType = c.Stagnation = c.ControlType = 0;
      c.ControlValue = 0;
      c.ControlUnits = "None";
      c.RemoteJct = 0;
      c.RemoteJctInOut = 1;
      c.ClosedType = c.LossType = -1;
      c.FullOpenLoss = 0;
      c.OpenPctInfo = NewLossDataSet();
      c.OptimizeFlag = 0;
      c.CVListName = "None";
      c.LinkData = 0;
      c.Constraints.NumConstraints = 0;
      c.JctCostDBDesc = kAllCostDatabases;
      c.CostMult1 = c.CostMult2 = c.CostMult3 = 100.0f;
      c.CostMultUnits = "Percent";
      c.CostTypeDBDesc1 = c.CostTypeDBDesc2 = c.CostTypeDBDesc3 = "None";
      break;
    }
    case 10: {
      // The one-way valve's option and values are kept in the pressure-difference fields.
      CheckValveRecord& c = CheckValveRecords[1];
      c.Number = number;
      c.CheckValveType = 3;
      DefaultLossCurve(c.Curve, 0, 0, 0);
      c.DeltaPressureType = 0;
      c.DeltaPressure = c.SecondPressure = 0;
      c.DeltaPressureUnits = c.SecondPressureUnits = "None";
      DefaultAreas(c.Areas);
      c.LossValue = 0;
      c.LossMultipliers = NewLossDataSet();
      c.OptimizeFlag = 0;
      c.Constraints.NumConstraints = 0;
      c.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 12:
    case 13:
    case 14:
    case 20: {
      // All the choices are lists of the same type, so the expression yields the list itself and
      // not a copy; o therefore refers to the stored record, and the assignments below reach it.
      LossComponentRecord& o = (type == 12 ? OrificeRecords : type == 13 ? VenturiRecords : type == 14 ? ScreenRecords
                                                                                                    : GenCompRecords)[1];
      o.Number = number;
      o.ComponentType = 0;
      // The orifice and general component start as loss-factor components, the venturi with flow
      // kind 1; the screen's loss kind has no default of its own.
      const std::int16_t lossType = type == 12 || type == 20 ? 1 : type == 14 ? o.Curve.LossType : 0;
      // For a screen, lossType was read from the record just above, so the call writes the old
      // value back and the loss kind survives while the rest of the curve is reset. Reading it
      // after this call would be too late.
      DefaultLossCurve(o.Curve, lossType, 0, type == 13 ? 1 : 0);
      DefaultAreas(o.Areas);
      o.FlowArea = 0;
      o.FlowAreaUnits = "None";
      o.RadiusRatio = -1.0f;
      o.LossValue = 0;
      o.LossMultipliers = NewLossDataSet();
      o.OptimizeFlag = 0;
      o.Constraints.NumConstraints = 0;
      o.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 15: {
      HeatExchangerRecord& h = HeatExchangerRecords[1];
      h.Number = number;
      h.HexType = 0;
      DefaultLossCurve(h.Curve, 1, 0, 0);
      // This has to follow DefaultLossCurve, which sets all constants to 0.
      h.Curve.CurveFitConstant[0] = -1.0f;
      h.HeatRateUnits = h.SecondFlowRateUnits = h.SecondSpecificHeatUnits = h.SecondInletTempUnits = "None";
      h.SecondAreaUnits = h.SecondConvCoefficientUnits = "None";
      h.DesignFactorHeatTransfer = 1.0f;
      h.LossValue = 0;
      h.BaseAreaType = 0;
      h.BaseAreaValue = 0;
      h.BaseAreaUnits = "None";
      h.LossMultipliers = NewLossDataSet();
      h.OptimizeFlag = 0;
      h.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 16: {
      SprayRecord& s = SprayRecords[1];
      s.Number = number;
      DefaultLossCurve(s.Curve, 0, 0, 0);
      s.FlowAreaUnits = "None";
      s.LossValue = 1.0f;
      s.ExitPressureType = 1;
      s.ExitPressure = 1.0f;
      s.ExitPressureUnits = s.ExitTemperatureUnits = s.ExitText = "None";
      s.OptimizeFlag = 0;
      s.Constraints.NumConstraints = 0;
      s.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 17: {
      PumpRecord& p = PumpRecords[1];
      p.Number = number;
      p.PumpType = p.PumpSubType = 0;
      p.DesignFlowHeadUnits = p.PressureUnits = p.FlowUnits = p.PowerUnits = "None";
      p.Stagnation = -1;
      p.PressureType = p.FlowType = p.PowerType = 0;
      // With the count at 0 the writer skips configurations left in PumpConfig by an earlier pump.
      // They are not released here, so raising NumConfigs again makes them visible unless new ones
      // have been stored.
      p.CurrentConfig = p.NumConfigs = 0;
      p.Speed = 1.0f;
      p.CurrentSealDrag = -1;
      p.NumSealDrags = 0;
      p.SealDragName = "Default";
      p.SealDragValue = 0;
      p.SealDragUnits = p.ShaftSizeUnits = p.MaxMinImpellerDiaUnits = p.ControlUnits = "None";
      p.ControlType = p.ControlOn = 0;
      p.ControlValue = 0;
      p.RemoteJct = 0;
      p.RemoteJctInOut = 1;
      p.ThermalEffType = 0;
      p.ThermalPercentage = 0;
      p.AdjustCurveForDensity = 0;
      p.BaseFanDensityUnits = "None";
      p.OptimizeFlag = 0;
      p.PumpListName = "None";
      p.LinkData = 0;
      p.Constraints.NumConstraints = 0;
      p.NominalEfficiencyUnits = p.NominalNPSHUnits = "None";
      p.JctCostDBDesc = kAllCostDatabases;
      p.CostMult1 = p.CostMult2 = p.CostMult3 = p.CostMultOther = 100.0f;
      p.CostMultUnits = "Percent";
      p.CostTypeDBDesc1 = p.CostTypeDBDesc2 = p.CostTypeDBDesc3 = p.CostTypeDBDesc4 = "None";
      break;
    }
    case 18: {
      JetPumpRecord& e = JetPumpRecords[1];
      e.Number = number;
      e.PRatioZeroFlowRatio = e.PRatioMaxFlowRatio = e.MaxFlowRatio = -1.0f;
      e.SupplyPressureType = e.SupplyFlowType = 0;
      e.SupplyPressureUnits = e.SupplyFlowUnits = e.SupplyTemperatureUnits = "None";
      e.OptimizeFlag = 0;
      e.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    // A volume balance has nothing but its number to reset, and the writer adds no type part for
    // it.
    case 19: VolumeBalanceRecords[1].Number = number; break;
    default: break;
  }
}

// Writes the fields that all junction types share. Each field gets the separator in front, so the
// text begins with one, which BuildVozidi4JunctionData takes off. Fields are known by their
// position alone, so moving, adding or dropping a call shifts all that follow. Texts are trimmed
// but not encoded: a separator inside a name has to be replaced beforehand, or it splits the field
// in two.
std::string CommonJunctionFields(const JunctionRecord& j, const std::string& sep) {
  std::string t;
  auto add = [&](const std::string& field) { t += sep + field; };
  auto i = [&](long long v) { add(CN::IntText(v)); };
  auto s = [&](float v) { add(CN::RecordNumber(v)); };
  // Doubles keep up to fifteen digits, whereas the single fields go through RecordNumber with
  // seven.
  auto d = [&](double v) { add(CN::NormalizeDecimalPoint(CN::DoubleText(v))); };
  auto x = [&](const std::string& v) { add(CS::Trim(v)); };
  i(j.JctType);
  i(j.Number);
  x(j.Name);
  // A count above the pipe numbers held is written as the number held, so that the fields after
  // the pipe numbers stay in their places.
  const int heldPipes = j.PipeNumber.empty() ? 0 : static_cast<int>(j.PipeNumber.size()) - 1;
  i(j.NumberOfPipes > heldPipes ? heldPipes : j.NumberOfPipes);
  // The loop stops at the same limit as the count written before it: with NumberOfPipes = 12 and
  // ten numbers held, the line gets 10 and then ten numbers. A negative count is written as it is,
  // with no pipe numbers after it.
  for (int k = 1; k <= j.NumberOfPipes && k <= heldPipes; ++k)
    i(j.PipeNumber[static_cast<std::size_t>(k)]);
  // The comma operator runs its calls from left to right, so the fields come out in the order they
  // are listed. Turning such a line into arguments of one call would lose that guarantee.
  s(j.XPosition), s(j.YPosition), s(j.ImageSize);
  i(j.IconRotation), i(j.IconIndex), i(j.Defined), i(j.Locked);
  s(j.Elevation), s(j.ElevationOut), x(j.ElevationUnits), i(j.SecondElevationUsed);
  s(j.XActual), s(j.YActual), s(j.ZActual), x(j.ActualXYZUnits);
  s(j.DesignFactor);
  i(j.InitialPressureType), d(j.InitialPressure), x(j.InitialPressureUnits);
  d(j.InitialTemperature), x(j.InitialTemperatureUnits);
  i(j.NumInitialConcentrations);
  x(j.CustomName), x(j.RawDataFileName);
  i(j.SpecialCondition), i(j.ModelStatus);
  x(j.JctClosedBy), i(j.WorkspaceID);
  s(j.LabelX), s(j.LabelY), s(j.VRLabelX), s(j.VRLabelY);
  i(j.ShowNameNum), i(j.ShowOnWorkspace), i(j.ShowInModelData), i(j.ShowInOutput), i(j.ShowOnVR);
  // The notes are trimmed before they are measured, so that the length matches the text that
  // follows. The length lets a reader take the notes as one piece even if they hold separators:
  // "a,b" is written as 3 and then a,b.
  const std::string notes = CS::Trim(j.Notes);
  i(static_cast<long long>(notes.size()));
  add(notes);
  return t;
}

// Returns the line for junction n, or an empty string when n is outside ConvJunctions. With
// typePartOnly the common part is left out, and so are the per-pipe values and the optimization
// fields; the result then starts with a separator. Type data comes from slot 1, whatever n is, so
// it belongs to the junction of that type created last.
std::string BuildVozidi4JunctionData(std::int16_t n, bool typePartOnly) {
  if (n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return {};
  const JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  // The conditional makes a temporary string, and binding it to a const reference keeps it alive
  // until the method returns. An empty setting falls back to a comma, since without a separator
  // the fields would run together.
  const std::string& sep = ListSeparator.empty() ? std::string(",") : ListSeparator;
  std::string t;
  auto add = [&](const std::string& field) { t += sep + field; };
  auto i = [&](long long v) { add(CN::IntText(v)); };
  auto s = [&](float v) { add(CN::RecordNumber(v)); };
  auto x = [&](const std::string& v) { add(CS::Trim(v)); };
  // Writes the block of curve fields shared by several types. The number of constants is written
  // as stored, but the loop puts out the full array, so the block has the same length for each
  // curve.
  auto curve = [&](const LossCurve& c) {
    i(c.LossType), i(c.PressureType), x(c.PressureUnits), i(c.FlowType), x(c.FlowUnits), s(c.MaxGraphX);
    i(c.CurveFitType), i(c.NumCurveFitConsts);
    for (float k : c.CurveFitConstant) s(k);
  };
  // Names are held from index 1; a count above them is written as the number held.
  auto names = [&](const ConstraintList& c) {
    // Index 0 is not a name, hence the minus one: with three entries held and a count of 5, the
    // line gets 2 and then the names 1 and 2. Writing 5 would make a reader take the next fields
    // for names.
    const int held = c.ConstraintName.empty() ? 0 : static_cast<int>(c.ConstraintName.size()) - 1;
    i(c.NumConstraints > held ? held : c.NumConstraints);
    for (int k = 1; k <= c.NumConstraints && k <= held; ++k)
      x(c.ConstraintName[static_cast<std::size_t>(k)]);
  };
  auto areas = [&](const FittingAreas& a) {
    s(a.RestrictedArea), x(a.RestrictedAreaUnits), i(a.BaseAreaType), s(a.BaseAreaValue), x(a.BaseAreaUnits);
  };
  // Keeps the per-pipe loops below within indexes 1 to 10; a negative count is treated as no
  // pipes.
  const int pipes = j.NumberOfPipes < 0 ? 0 : (j.NumberOfPipes > 10 ? 10 : j.NumberOfPipes);
  if (!typePartOnly) {
    t += CommonJunctionFields(j, sep);
    // Format 12 gets five empty fields here, while the other formats get eight label fields. The
    // type part therefore starts at a different position depending on the format, and a change to
    // one branch leaves the other as it is.
    if (TargetFormat == 12) {
      t += sep + sep + sep + sep + sep;
    } else {
      add("1");
      add(j.WSLabelDefaultLocation != 0 ? "True" : "False");
      add(j.WSLabelFontName);
      s(j.WSLabelFontSize), i(j.WSLabelFontBold), i(j.WSLabelFontItalic), i(j.WSLabelColor);
      add("-999");
    }
    // This has to happen after the label fields are added and before the type part. At this point
    // the text is sure to begin with a separator; in the typePartOnly case it is still empty,
    // which is why the line stands inside the condition.
    t.erase(0, sep.size());  // the common part starts the line
  }
  switch (j.JctType) {
    case 1: {
      const BranchRecord& b = BranchRecords[1];
      // Three values per pipe come before the fixed fields, so their number depends on the count
      // in the common part: a branch with 3 pipes has 9 fields before BoundaryFlowType. The type
      // part on its own carries no pipe count, which leaves nothing to tell a reader how many
      // there are.
      if (!typePartOnly)
        for (int k = 1; k <= pipes; ++k) s(b.K_In[k]), s(b.K_Out[k]), s(b.ElevationDelta[k]);
      i(b.BoundaryFlowType), s(b.BoundaryFlow), x(b.BoundaryFlowUnits), i(b.BoundaryTempEnthFlag);
      s(b.BoundaryTemperature), x(b.BoundaryTemperatureUnits);
      break;
    }
    case 2: {
      const ReservoirRecord& r = ReservoirRecords[1];
      // A reservoir has five values per pipe where branches and assigned pressures have three, and
      // LossType among them is an integer.
      if (!typePartOnly)
        for (int k = 1; k <= pipes; ++k) s(r.K_In[k]), s(r.K_Out[k]), i(r.LossType[k]), s(r.R_D[k]), s(r.PipeDepth[k]);
      s(r.LiquidElevation), x(r.DepthUnits), s(r.SurfacePressure), x(r.SurfacePressureUnits);
      s(r.Density), x(r.DensityUnits), s(r.Temperature), x(r.TemperatureUnits);
      i(r.BalanceEnergy), i(r.BalanceConcentration);
      break;
    }
    case 3: {
      const AssignedFlowRecord& a = AssignedFlowRecords[1];
      // Unlike the other types with boundary values, an assigned flow has no per-pipe fields, so
      // its type part has the same number of fields however many pipes are connected.
      i(a.FlowType), s(a.Flow), x(a.FlowUnits), i(a.Position), s(a.Temperature), x(a.TemperatureUnits), s(a.LossValue);
      break;
    }
    case 4: {
      const AssignedPressureRecord& a = AssignedPressureRecords[1];
      if (!typePartOnly)
        for (int k = 1; k <= pipes; ++k) s(a.K_In[k]), s(a.K_Out[k]), s(a.ElevationDelta[k]);
      i(a.Stagnation), s(a.Pressure), x(a.PressureUnits), s(a.Temperature), x(a.TemperatureUnits);
      i(a.BalanceEnergy), i(a.BalanceConcentration), s(a.RestrictedArea), x(a.RestrictedAreaUnits), x(a.FluidName);
      i(a.BaseAreaType), s(a.BaseAreaValue), x(a.BaseAreaUnits);
      break;
    }
    case 5: {
      const AreaChangeRecord& a = AreaChangeRecords[1];
      i(a.ACType), i(a.Transition), s(a.Angle), s(a.LossValueUser);
      // The areas block puts five fields at the end here and for bends. Valves and the loss
      // components write the same five values with others in between, so they cannot use it.
      areas(a.Areas);
      break;
    }
    case 6: {
      const BendRecord& b = BendRecords[1];
      i(b.ElbowType), s(b.Angle), s(b.R_D), s(b.LossValueUser);
      areas(b.Areas);
      break;
    }
    case 7: {
      const TeeWyeRecord& w = TeeWyeRecords[1];
      i(w.TYType), i(w.Angle), i(w.Rotation), i(w.LossType);
      break;
    }
    case 8: {
      const ValveRecord& v = ValveRecords[1];
      i(v.ExitType);
      curve(v.Curve);
      i(v.BackPressureType), s(v.BackPressure), x(v.BackPressureUnits), s(v.BackTemperature), x(v.BackTemperatureUnits);
      s(v.Areas.RestrictedArea), x(v.Areas.RestrictedAreaUnits), s(v.LossValueUser);
      i(v.Areas.BaseAreaType), s(v.Areas.BaseAreaValue), x(v.Areas.BaseAreaUnits), i(v.ValveOption1);
      break;
    }
    case 9: {
      const ControlValveRecord& c = ControlValveRecords[1];
      i(c.ValveType), i(c.ControlType), i(c.Stagnation), s(c.ControlValue), x(c.ControlUnits), i(c.RemoteJct);
      i(c.RemoteJctInOut), i(c.ClosedType), i(c.ValveState), i(c.LossType), s(c.FullOpenLoss);
      // These two fields are constants that hold their places in the line, whatever the record
      // contains.
      add("None"), add("0");
      // The optimization fields come last and go out for format 31 alone, so the positions before
      // them are the same in all formats. The constraint names have to end the list because their
      // number varies.
      if (!typePartOnly && TargetFormat == 31) i(c.OptimizeFlag), x(c.CVListName), i(c.LinkData), names(c.Constraints);
      break;
    }
    case 10: {
      // The one-way valve's option and its two values are the store's pressure-difference fields.
      const CheckValveRecord& c = CheckValveRecords[1];
      i(c.CheckValveType);
      curve(c.Curve);
      i(c.ValveState), i(c.DeltaPressureType), s(c.DeltaPressure), x(c.DeltaPressureUnits), s(c.SecondPressure);
      x(c.SecondPressureUnits), s(c.Areas.RestrictedArea), x(c.Areas.RestrictedAreaUnits), s(c.LossValue);
      i(c.Areas.BaseAreaType), s(c.Areas.BaseAreaValue), x(c.Areas.BaseAreaUnits);
      break;
    }
    case 12:
    case 14: {
      const LossComponentRecord& o = (j.JctType == 12 ? OrificeRecords : ScreenRecords)[1];
      i(o.ComponentType);
      curve(o.Curve);
      s(o.Areas.RestrictedArea), x(o.Areas.RestrictedAreaUnits);
      // This field is written for orifices and not for screens, so from here on a screen's fields
      // stand one place earlier than an orifice's.
      if (j.JctType == 12) i(o.FlowAreaType);
      s(o.FlowArea), x(o.FlowAreaUnits), s(o.RadiusRatio), s(o.LossValue);
      i(o.Areas.BaseAreaType), s(o.Areas.BaseAreaValue), x(o.Areas.BaseAreaUnits);
      break;
    }
    case 13: {
      const LossComponentRecord& v = VenturiRecords[1];
      // A venturi shares its record type with the orifice and screen but leaves out ComponentType
      // and RadiusRatio, so it needs its own branch. Values stored in those two fields do not
      // reach the line.
      curve(v.Curve);
      s(v.Areas.RestrictedArea), x(v.Areas.RestrictedAreaUnits), s(v.FlowArea), x(v.FlowAreaUnits), s(v.LossValue);
      i(v.Areas.BaseAreaType), s(v.Areas.BaseAreaValue), x(v.Areas.BaseAreaUnits);
      break;
    }
    case 15: {
      const HeatExchangerRecord& h = HeatExchangerRecords[1];
      i(h.HexType);
      curve(h.Curve);
      s(h.HeatRate), x(h.HeatRateUnits), s(h.SecondFlowRate), x(h.SecondFlowRateUnits), s(h.SecondSpecificHeat);
      x(h.SecondSpecificHeatUnits), s(h.SecondInletTemp), x(h.SecondInletTempUnits), s(h.SecondArea);
      x(h.SecondAreaUnits), s(h.SecondConvCoefficient), x(h.SecondConvCoefficientUnits);
      s(h.DesignFactorHeatTransfer), s(h.LossValue), i(h.BaseAreaType), s(h.BaseAreaValue), x(h.BaseAreaUnits);
      break;
    }
    case 16: {
      const SprayRecord& r = SprayRecords[1];
      // Per-pipe values stop at four pipes here: a spray junction with 6 pipes lists six pipe
      // numbers in the common part but 12 values here, three for each of the first four.
      if (!typePartOnly)
        for (int k = 1; k <= pipes && k <= 4; ++k) s(r.K_In[k]), s(r.K_Out[k]), s(r.ElevationDelta[k]);
      i(r.SprayType);
      curve(r.Curve);
      s(r.FlowArea), x(r.FlowAreaUnits), i(r.SpargerHoles), s(r.LossValue), i(r.ExitPressureType), s(r.ExitPressure);
      x(r.ExitPressureUnits), s(r.ExitTemperature), x(r.ExitTemperatureUnits);
      break;
    }
    case 17: {
      // The reference is not const because ControlOn is worked out and stored below, so writing a
      // pump also changes its record.
      PumpRecord& p = PumpRecords[1];
      i(p.PumpType), i(p.PumpSubType), s(p.DesignFlowHead), x(p.DesignFlowHeadUnits), i(p.Stagnation);
      i(p.PressureType), x(p.PressureUnits), i(p.FlowType), x(p.FlowUnits), i(p.PowerType), x(p.PowerUnits);
      i(p.CurrentConfig), i(p.NumConfigs);
      // Configurations are held from index 1, and the size and null tests come before the call.
      // The text of BuildData is appended directly, without a separator from here, so it has to
      // bring its own.
      for (int k = 1; k <= p.NumConfigs; ++k)
        if (static_cast<std::size_t>(k) < p.PumpConfig.size() && p.PumpConfig[static_cast<std::size_t>(k)])
          t += p.PumpConfig[static_cast<std::size_t>(k)]->BuildData();
      s(p.Speed), i(p.PumpState), i(p.CurrentSealDrag), i(p.NumSealDrags);
      // The record holds one seal drag: each repetition writes it.
      for (int k = 1; k <= p.NumSealDrags; ++k) x(p.SealDragName), s(p.SealDragValue), x(p.SealDragUnits);
      s(p.ShaftSize), x(p.ShaftSizeUnits), s(p.MaxImpellerDia), s(p.MinImpellerDia), x(p.MaxMinImpellerDiaUnits);
      // Whether the pump is controlled follows its control units; its kind of control follows.
      p.ControlOn = p.ControlUnits == "None" ? 0 : 1;
      i(p.ControlOn), i(p.ControlType), s(p.ControlValue), x(p.ControlUnits), i(p.ControlIfExceeded), i(p.RemoteJct);
      i(p.RemoteJctInOut), i(p.ViscosityCorrection), i(p.MaxEfficiencyType), s(p.MaxEfficiencyFlow);
      x(p.MaxEfficiencyFlowUnits), i(p.ThermalEffType), s(p.ThermalPercentage), i(p.AdjustCurveForDensity);
      s(p.BaseFanDensity), x(p.BaseFanDensityUnits);
      if (!typePartOnly && TargetFormat == 31) i(p.OptimizeFlag), x(p.PumpListName), i(p.LinkData), names(p.Constraints);
      break;
    }
    case 18: {
      const JetPumpRecord& e = JetPumpRecords[1];
      // The flow fields come before the pressure fields here, the reverse of the order in which
      // the defaults are set, so the defaults are no guide to the layout of the line.
      s(e.PRatioZeroFlowRatio), s(e.PRatioMaxFlowRatio), s(e.MaxFlowRatio), i(e.SupplyFlowType), s(e.SupplyFlow);
      x(e.SupplyFlowUnits), i(e.SupplyPressureType), s(e.SupplyPressure), x(e.SupplyPressureUnits);
      s(e.SupplyTemperature), x(e.SupplyTemperatureUnits);
      break;
    }
    case 20: {
      // The general component writes ComponentType as orifices do, but leaves out FlowArea, its
      // units and RadiusRatio, although its defaults set them.
      const LossComponentRecord& g = GenCompRecords[1];
      i(g.ComponentType);
      curve(g.Curve);
      s(g.Areas.RestrictedArea), x(g.Areas.RestrictedAreaUnits), s(g.LossValue);
      i(g.Areas.BaseAreaType), s(g.Areas.BaseAreaValue), x(g.Areas.BaseAreaUnits);
      break;
    }
    default: break;  // dead ends and volume balances have no type part
  }
  // With typePartOnly, types that have no type part give an empty string, the same result as an
  // index outside the list, so a caller cannot tell the two apart by the text.
  return t;
}

}  // namespace cvt::ConvertVozidi4
