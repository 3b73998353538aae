#include "convert/ConvertVozidi5.h"

#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/ConvertState.h"

namespace cvt::ConvertVozidi5 {

using namespace cvt::ConvertVozidi4;
namespace CS = CommonStrings;
namespace CN = CommonNumbers;

namespace {

const std::string kAllCostDatabases = "All Cost Databases";
const std::string kNone = "None";

// Special condition and icon of each type code 1..20.
struct TypeLook {
  std::int16_t special, icon;
};
const TypeLook kLooks[21] = {
    {0, 3},  {0, 8},  {-1, 5}, {0, 24}, {-1, 13}, {-1, 3}, {-1, 3}, {-1, 3}, {0, 3}, {0, 6}, {0, 3},
    {-1, 3}, {-1, 3}, {-1, 3}, {-1, 3}, {-1, 4},  {0, 5},  {0, 14}, {0, 2},  {-1, 2}, {0, 3},
};

void DefaultAreas(FittingAreas& a) {
  a.RestrictedArea = 0;
  a.RestrictedAreaUnits = kNone;
  a.BaseAreaType = 0;
  a.BaseAreaValue = 0;
  a.BaseAreaUnits = kNone;
}

// Orifice, venturi, screen and general component share one record layout.
void DefaultLossComponent(LossComponentRecord& r, std::int16_t number, std::int16_t lossType) {
  r.Number = number;
  r.ComponentType = 0;
  DefaultLossCurve(r.Curve, lossType, 0, 0);
  DefaultAreas(r.Areas);
  r.FlowArea = 0;
  r.FlowAreaUnits = kNone;
  r.LossValue = 0;
  r.LossMultipliers = NewLossDataSet();
  r.OptimizeFlag = 0;
  r.Constraints.NumConstraints = 0;
  r.JctCostDBDesc = kAllCostDatabases;
}

void DefaultPump(PumpRecord& p) {
  p.PumpType = p.PumpSubType = 0;
  p.DesignFlowHeadUnits = kNone;
  p.Stagnation = -1;
  p.PressureType = p.FlowType = p.PowerType = 0;
  p.PressureUnits = p.FlowUnits = p.PowerUnits = kNone;
  p.CurrentConfig = p.NumConfigs = 0;
  p.Speed = 1.0f;
  p.CurrentSealDrag = -1;
  p.NumSealDrags = 0;
  p.SealDragName = "Default";
  p.SealDragValue = 0;
  p.SealDragUnits = p.ShaftSizeUnits = p.MaxMinImpellerDiaUnits = kNone;
  p.ControlOn = p.ControlType = 0;
  p.ControlValue = 0;
  p.ControlUnits = kNone;
  p.RemoteJct = 0;
  p.RemoteJctInOut = 1;
  p.ThermalEffType = 0;
  p.ThermalPercentage = 0;
  p.AdjustCurveForDensity = 0;
  p.BaseFanDensityUnits = kNone;
  p.OptimizeFlag = 0;
  p.PumpListName = kNone;
  p.LinkData = 0;
  p.Constraints.NumConstraints = 0;
  p.NominalEfficiencyUnits = p.NominalNPSHUnits = kNone;
  p.JctCostDBDesc = kAllCostDatabases;
  p.CostMult1 = p.CostMult2 = p.CostMult3 = p.CostMultOther = 100.0f;
  p.CostMultUnits = "Percent";
  p.CostTypeDBDesc1 = p.CostTypeDBDesc2 = p.CostTypeDBDesc3 = p.CostTypeDBDesc4 = kNone;
}

}  // namespace

void DefaultVozidi5KindRecord(std::int16_t type, std::int16_t number) {
  switch (type) {
    case 1: {
      BranchRecord& b = SlotOne(BranchRecords);
      b.Number = number;
      b.BoundaryFlowType = 1;
      b.BoundaryFlow = 0;
      b.BoundaryFlowUnits = kNone;
      b.BoundaryTempEnthFlag = 0;
      b.BoundaryTemperature = 0;
      b.BoundaryTemperatureUnits = b.FluidName = b.BoundaryText = kNone;
      b.OptimizeFlag = 0;
      b.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 2: {
      ReservoirRecord& r = SlotOne(ReservoirRecords);
      r.Number = number;
      r.DepthUnits = kNone;
      r.SurfacePressure = 1.0f;
      r.SurfacePressureUnits = r.DensityUnits = r.TemperatureUnits = kNone;
      r.BalanceEnergy = r.BalanceConcentration = r.UsePipeElevation = r.OptimizeFlag = 0;
      r.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 3: {
      AssignedFlowRecord& a = SlotOne(AssignedFlowRecords);
      a.Number = number;
      a.FlowType = 0;
      a.Flow = 0;
      a.FlowUnits = kNone;
      a.Position = 0;
      a.TemperatureUnits = kNone;
      a.LossValue = 0;
      a.FluidName = kNone;
      a.OptimizeFlag = 0;
      a.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 4: {
      AssignedPressureRecord& a = SlotOne(AssignedPressureRecords);
      a.Number = number;
      a.Stagnation = 0;
      a.PressureUnits = a.TemperatureUnits = kNone;
      a.BalanceEnergy = a.BalanceConcentration = 0;
      a.RestrictedArea = 0;
      a.RestrictedAreaUnits = a.FluidName = kNone;
      a.BaseAreaType = 0;
      a.BaseAreaValue = 0;
      a.BaseAreaUnits = kNone;
      a.OptimizeFlag = 0;
      a.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 5: {
      AreaChangeRecord& a = SlotOne(AreaChangeRecords);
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
      BendRecord& b = SlotOne(BendRecords);
      b.Number = number;
      b.ElbowType = 0;
      b.R_D = -1.0f;
      b.Angle = 90.0f;
      b.LossValueUser = -1.0f;
      DefaultAreas(b.Areas);
      b.LossMultipliers = NewLossDataSet();
      b.OptimizeFlag = 0;
      b.Constraints.NumConstraints = 0;
      b.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 7: {
      TeeWyeRecord& t = SlotOne(TeeWyeRecords);
      t.Number = number;
      t.Angle = 90;
      t.Rotation = 0;
      t.TYType = 0;
      t.LossType = 2;
      t.OptimizeFlag = 0;
      t.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 8: {
      ValveRecord& v = SlotOne(ValveRecords);
      v.Number = number;
      DefaultLossCurve(v.Curve, 0, 0, 0);
      v.ExitType = 0;
      v.BackPressureType = 0;
      v.BackPressure = 0;
      v.BackPressureUnits = kNone;
      v.BackTemperature = 0;
      v.BackTemperatureUnits = kNone;
      DefaultAreas(v.Areas);
      v.LossValueUser = 0;
      v.LossSource = 0;
      v.LossSourceFlag = 1;
      v.LibraryLossID = 0;
      v.LossMultipliers = NewLossDataSet();
      v.OptimizeFlag = 0;
      v.Constraints.NumConstraints = 0;
      v.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 9: {
      ControlValveRecord& c = SlotOne(ControlValveRecords);
      c.Number = number;
      c.ValveType = c.ControlType = c.Stagnation = 0;
      c.ControlValue = 0;
      c.ControlUnits = kNone;
      c.RemoteJct = 0;
      c.RemoteJctInOut = 1;
      c.ClosedType = -1;
      c.LossType = -1;
      c.FullOpenLoss = 0;
      c.OpenPctInfo = NewLossDataSet();
      c.OptimizeFlag = 0;
      c.CVListName = kNone;
      c.LinkData = 0;
      c.Constraints.NumConstraints = 0;
      c.JctCostDBDesc = kAllCostDatabases;
      c.CostMult1 = c.CostMult2 = c.CostMult3 = 100.0f;
      c.CostMultUnits = "Percent";
      c.CostTypeDBDesc1 = c.CostTypeDBDesc2 = c.CostTypeDBDesc3 = kNone;
      break;
    }
    case 10: {
      CheckValveRecord& c = SlotOne(CheckValveRecords);
      c.Number = number;
      c.CheckValveType = 3;
      DefaultLossCurve(c.Curve, 0, 0, 0);
      c.DeltaPressureType = 0;
      c.DeltaPressure = 0;
      c.DeltaPressureUnits = kNone;
      c.SecondPressure = 0;
      c.SecondPressureUnits = kNone;
      DefaultAreas(c.Areas);
      c.LossValue = 0;
      c.LossMultipliers = NewLossDataSet();
      c.OptimizeFlag = 0;
      c.Constraints.NumConstraints = 0;
      c.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 11: {
      DeadEndRecord& d = SlotOne(DeadEndRecords);
      d.Number = number;
      d.OptimizeFlag = 0;
      d.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 12: {
      LossComponentRecord& o = SlotOne(OrificeRecords);
      DefaultLossComponent(o, number, 1);
      o.RadiusRatio = -1.0f;
      break;
    }
    case 13: {
      LossComponentRecord& v = SlotOne(VenturiRecords);
      DefaultLossComponent(v, number, 0);
      v.Curve.FlowType = 1;
      break;
    }
    case 14: {
      LossComponentRecord& s = SlotOne(ScreenRecords);
      const std::int16_t keptLossType = s.Curve.LossType;  // a screen keeps its loss model
      DefaultLossComponent(s, number, keptLossType);
      s.RadiusRatio = -1.0f;
      break;
    }
    case 15: {
      HeatExchangerRecord& h = SlotOne(HeatExchangerRecords);
      h.Number = number;
      h.HexType = 0;
      DefaultLossCurve(h.Curve, 1, 0, 0);
      h.Curve.CurveFitConstant[0] = -1.0f;
      h.HeatRateUnits = h.SecondFlowRateUnits = h.SecondSpecificHeatUnits = kNone;
      h.SecondInletTempUnits = h.SecondAreaUnits = h.SecondConvCoefficientUnits = kNone;
      h.DesignFactorHeatTransfer = 1.0f;
      h.LossValue = 0;
      h.BaseAreaType = 0;
      h.BaseAreaValue = 0;
      h.BaseAreaUnits = kNone;
      h.LossMultipliers = NewLossDataSet();
      h.OptimizeFlag = 0;
      h.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 16: {
      SprayRecord& s = SlotOne(SprayRecords);
      s.Number = number;
      s.LossValue = 1.0f;
      DefaultLossCurve(s.Curve, 0, 0, 0);
      s.FlowAreaUnits = kNone;
      s.ExitPressureType = 1;
      s.ExitPressure = 1.0f;
      s.ExitPressureUnits = s.ExitTemperatureUnits = s.ExitText = kNone;
      s.OptimizeFlag = 0;
      s.Constraints.NumConstraints = 0;
      s.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 17: {
      PumpRecord& p = SlotOne(PumpRecords);
      p.Number = number;
      DefaultPump(p);
      break;
    }
    case 18: {
      JetPumpRecord& j = SlotOne(JetPumpRecords);
      j.Number = number;
      j.PRatioZeroFlowRatio = j.PRatioMaxFlowRatio = j.MaxFlowRatio = -1.0f;
      j.SupplyPressureType = 0;
      j.SupplyPressureUnits = kNone;
      j.SupplyFlowType = 0;
      j.SupplyFlowUnits = j.SupplyTemperatureUnits = kNone;
      j.OptimizeFlag = 0;
      j.JctCostDBDesc = kAllCostDatabases;
      break;
    }
    case 19: SlotOne(VolumeBalanceRecords).Number = number; break;
    case 20: {
      LossComponentRecord& g = SlotOne(GenCompRecords);
      DefaultLossComponent(g, number, 1);
      break;
    }
    default: break;
  }
}

std::string GetVozidi5JunctionTypeName(std::int16_t code) { return GetJunctionTypeName(code); }

void CreateDefaultVozidi5Junction(std::int16_t n, std::int16_t typeCode, std::int16_t number, float x, float y) {
  if (n < 0) return;
  ConvJunctions.assign(static_cast<std::size_t>(n) + 1, JunctionRecord{});
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  j.JctType = typeCode;
  j.Number = number;
  j.Name = GetVozidi5JunctionTypeName(typeCode);
  j.PipeNumber.assign(11, 0);
  j.XPosition = x;
  j.YPosition = y;
  j.ImageSize = -1.0f;
  j.IconIndex = 3;
  j.ElevationUnits = j.ActualXYZUnits = kNone;
  j.DesignFactor = 1.0f;
  j.InitialPressureUnits = j.InitialTemperatureUnits = kNone;
  j.CustomName = j.RawDataFileName = kNone;
  j.WorkspaceID = 1;
  j.LabelX = j.LabelY = j.VRLabelX = j.VRLabelY = -999999.0f;
  j.ShowNameNum = 1;
  j.ShowOnWorkspace = 5;
  j.ShowInModelData = j.ShowInOutput = j.ShowOnVR = -1;
  j.WSLabelDefaultLocation = -1;
  j.WSLabelFontName = kNone;
  j.WSLabelFontSize = 8.0f;
  j.WSLabelColor = -1;
  if (typeCode < 1 || typeCode > 20) return;
  j.TypeRecordIndex = 1;
  j.SpecialCondition = kLooks[typeCode].special;
  j.IconIndex = kLooks[typeCode].icon;
  DefaultVozidi5KindRecord(typeCode, number);
}

std::string BuildVozidi5JunctionData(std::int16_t n, std::int16_t omitFlag) {
  if (n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return {};
  const JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  const bool common = omitFlag == 0;
  const std::string& sep = ListSeparator.empty() ? std::string(",") : ListSeparator;
  std::string t;
  auto add = [&](const std::string& field) { t += sep + field; };
  auto i = [&](long long v) { add(CN::NormalizeDecimalPoint(CN::IntText(v))); };
  auto s = [&](float v) { add(CN::RecordNumber(v)); };
  auto x = [&](const std::string& v) { add(CS::Trim(v)); };
  auto e = [&](const std::string& v) { add(CS::EncodeCommas(v)); };
  // A field without a data set still gets the text of an empty one, so later fields stay in place.
  auto set = [&](const DataSetField& field) { add(field ? field->BuildDataSetData(true) : CRawDataSet().BuildDataSetData(true)); };
  auto curve = [&](const LossCurve& c) {
    i(c.LossType), i(c.PressureType), x(c.PressureUnits), i(c.FlowType), x(c.FlowUnits), s(c.MaxGraphX);
    // A count above the constants held is written as the number held, so that the fields after
    // the constants stay in their places.
    const int held = static_cast<int>(c.CurveFitConstant.size());
    i(c.CurveFitType), i(c.NumCurveFitConsts > held ? held : c.NumCurveFitConsts);
    for (int k = 0; k < c.NumCurveFitConsts && k < held; ++k)
      s(c.CurveFitConstant[static_cast<std::size_t>(k)]);
  };
  auto constraints = [&](const ConstraintList& c, bool encoded) {
    // Names are held from index 1; a count above them is written as the number held.
    const int held = c.ConstraintName.empty() ? 0 : static_cast<int>(c.ConstraintName.size()) - 1;
    i(c.NumConstraints > held ? held : c.NumConstraints);
    for (int k = 1; k <= c.NumConstraints && k <= held; ++k)
      encoded ? e(c.ConstraintName[static_cast<std::size_t>(k)]) : x(c.ConstraintName[static_cast<std::size_t>(k)]);
  };
  auto baseArea = [&](const FittingAreas& a) { i(a.BaseAreaType), s(a.BaseAreaValue), x(a.BaseAreaUnits); };
  // The per-pipe values follow the pipe numbers the common part wrote (no more than it holds).
  const int heldPipes = j.PipeNumber.empty() ? 0 : static_cast<int>(j.PipeNumber.size()) - 1;
  const int pipes = j.NumberOfPipes < 0 ? 0 : (j.NumberOfPipes > heldPipes ? heldPipes : j.NumberOfPipes);
  if (common) {
    t += CommonJunctionFields(j, sep);
    i(1);
    add(j.WSLabelDefaultLocation != 0 ? "True" : "False");
    add(CN::NormalizeDecimalPoint(j.WSLabelFontName));
    s(j.WSLabelFontSize), i(j.WSLabelFontBold), i(j.WSLabelFontItalic), i(j.WSLabelColor);
    i(-999);
    t.erase(0, sep.size());  // the first field has no separator before it
  }
  switch (j.JctType) {
    case 1: {
      const BranchRecord& b = SlotOne(BranchRecords);
      if (common)
        for (int k = 1; k <= pipes && k <= 10; ++k) s(b.K_In[k]), s(b.K_Out[k]), s(b.ElevationDelta[k]);
      i(b.BoundaryFlowType), s(b.BoundaryFlow), x(b.BoundaryFlowUnits), i(b.BoundaryTempEnthFlag);
      s(b.BoundaryTemperature), x(b.BoundaryTemperatureUnits), x(b.FluidName), x(b.BoundaryText);
      i(b.OptimizeFlag), e(b.JctCostDBDesc);
      break;
    }
    case 2: {
      const ReservoirRecord& r = SlotOne(ReservoirRecords);
      if (common)
        for (int k = 1; k <= pipes && k <= 10; ++k)
          s(r.K_In[k]), s(r.K_Out[k]), i(r.LossType[k]), s(r.R_D[k]), s(r.PipeDepth[k]);
      s(r.LiquidElevation), x(r.DepthUnits), s(r.SurfacePressure), x(r.SurfacePressureUnits);
      s(r.Density), x(r.DensityUnits), s(r.Temperature), x(r.TemperatureUnits);
      i(r.BalanceEnergy), i(r.BalanceConcentration), i(r.UsePipeElevation), i(r.OptimizeFlag), e(r.JctCostDBDesc);
      break;
    }
    case 3: {
      const AssignedFlowRecord& a = SlotOne(AssignedFlowRecords);
      i(a.FlowType), s(a.Flow), x(a.FlowUnits), i(a.Position), s(a.Temperature), x(a.TemperatureUnits);
      s(a.LossValue), x(a.FluidName), i(a.OptimizeFlag), e(a.JctCostDBDesc);
      break;
    }
    case 4: {
      const AssignedPressureRecord& a = SlotOne(AssignedPressureRecords);
      if (common)
        for (int k = 1; k <= pipes && k <= 10; ++k) s(a.K_In[k]), s(a.K_Out[k]), s(a.ElevationDelta[k]);
      i(a.Stagnation), s(a.Pressure), x(a.PressureUnits), s(a.Temperature), x(a.TemperatureUnits);
      i(a.BalanceEnergy), i(a.BalanceConcentration), s(a.RestrictedArea), x(a.RestrictedAreaUnits), x(a.FluidName);
      i(a.BaseAreaType), s(a.BaseAreaValue), x(a.BaseAreaUnits), x(a.ElevationDeltaUnits);
      i(a.OptimizeFlag), e(a.JctCostDBDesc);
      break;
    }
    case 5: {
      const AreaChangeRecord& a = SlotOne(AreaChangeRecords);
      i(a.ACType), i(a.Transition), s(a.Angle), s(a.LossValueUser);
      s(a.Areas.RestrictedArea), x(a.Areas.RestrictedAreaUnits), baseArea(a.Areas);
      i(a.OptimizeFlag), e(a.JctCostDBDesc);
      break;
    }
    case 6: {
      const BendRecord& b = SlotOne(BendRecords);
      i(b.ElbowType), s(b.Angle), s(b.R_D), s(b.LossValueUser);
      s(b.Areas.RestrictedArea), x(b.Areas.RestrictedAreaUnits), baseArea(b.Areas);
      set(b.LossMultipliers), i(b.OptimizeFlag), constraints(b.Constraints, true), e(b.JctCostDBDesc);
      break;
    }
    case 7: {
      const TeeWyeRecord& w = SlotOne(TeeWyeRecords);
      i(w.TYType), i(w.Angle), i(w.Rotation), i(w.LossType), i(w.OptimizeFlag), e(w.JctCostDBDesc);
      break;
    }
    case 8: {
      const ValveRecord& v = SlotOne(ValveRecords);
      i(v.ExitType);
      curve(v.Curve);
      i(v.BackPressureType), s(v.BackPressure), x(v.BackPressureUnits), s(v.BackTemperature), x(v.BackTemperatureUnits);
      s(v.Areas.RestrictedArea), x(v.Areas.RestrictedAreaUnits), s(v.LossValueUser), baseArea(v.Areas);
      i(v.LossSource), i(v.LossSourceFlag), i(v.LibraryLossID);
      set(v.LossMultipliers), i(v.OptimizeFlag), constraints(v.Constraints, true), e(v.JctCostDBDesc);
      break;
    }
    case 9: {
      const ControlValveRecord& c = SlotOne(ControlValveRecords);
      i(c.ValveType), i(c.ControlType), i(c.Stagnation), s(c.ControlValue), x(c.ControlUnits);
      i(c.RemoteJct), i(c.RemoteJctInOut), i(c.ClosedType), i(c.ValveState), i(c.LossType), s(c.FullOpenLoss);
      set(c.OpenPctInfo), i(c.OptimizeFlag), e(c.CVListName), i(c.LinkData), constraints(c.Constraints, true);
      e(c.JctCostDBDesc), x(c.CostMultUnits), s(c.CostMult1), s(c.CostMult2), s(c.CostMult3);
      e(c.CostTypeDBDesc1), e(c.CostTypeDBDesc2), e(c.CostTypeDBDesc3);
      break;
    }
    case 10: {
      const CheckValveRecord& c = SlotOne(CheckValveRecords);
      i(c.CheckValveType);
      curve(c.Curve);
      i(c.ValveState), i(c.DeltaPressureType), s(c.DeltaPressure), x(c.DeltaPressureUnits);
      s(c.SecondPressure), x(c.SecondPressureUnits), s(c.Areas.RestrictedArea), x(c.Areas.RestrictedAreaUnits);
      s(c.LossValue), baseArea(c.Areas), set(c.LossMultipliers);
      if (common) i(c.OptimizeFlag), constraints(c.Constraints, true), e(c.JctCostDBDesc);
      break;
    }
    case 11: {
      const DeadEndRecord& r = SlotOne(DeadEndRecords);
      i(r.OptimizeFlag), e(r.JctCostDBDesc);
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
      if (j.JctType != 13) i(o.ComponentType);
      curve(o.Curve);
      s(o.Areas.RestrictedArea), x(o.Areas.RestrictedAreaUnits);
      if (j.JctType == 12) i(o.FlowAreaType);
      if (j.JctType != 20) s(o.FlowArea), x(o.FlowAreaUnits);
      if (j.JctType == 12 || j.JctType == 14) s(o.RadiusRatio);
      s(o.LossValue), baseArea(o.Areas), set(o.LossMultipliers);
      if (common || j.JctType != 12) i(o.OptimizeFlag), constraints(o.Constraints, true), e(o.JctCostDBDesc);
      break;
    }
    case 15: {
      const HeatExchangerRecord& h = SlotOne(HeatExchangerRecords);
      i(h.HexType);
      curve(h.Curve);
      s(h.HeatRate), x(h.HeatRateUnits), s(h.SecondFlowRate), x(h.SecondFlowRateUnits);
      s(h.SecondSpecificHeat), x(h.SecondSpecificHeatUnits), s(h.SecondInletTemp), x(h.SecondInletTempUnits);
      s(h.SecondArea), x(h.SecondAreaUnits), s(h.SecondConvCoefficient), x(h.SecondConvCoefficientUnits);
      s(h.DesignFactorHeatTransfer), s(h.LossValue), i(h.BaseAreaType), s(h.BaseAreaValue), x(h.BaseAreaUnits);
      set(h.LossMultipliers), i(h.OptimizeFlag), e(h.JctCostDBDesc);
      break;
    }
    case 16: {
      const SprayRecord& r = SlotOne(SprayRecords);
      if (common)
        for (int k = 1; k <= pipes && k <= 4; ++k) s(r.K_In[k]), s(r.K_Out[k]), s(r.ElevationDelta[k]);
      i(r.SprayType);
      curve(r.Curve);
      s(r.FlowArea), x(r.FlowAreaUnits), i(r.SpargerHoles), s(r.LossValue);
      i(r.ExitPressureType), s(r.ExitPressure), x(r.ExitPressureUnits), s(r.ExitTemperature), x(r.ExitTemperatureUnits);
      x(r.ExitText), i(r.OptimizeFlag), constraints(r.Constraints, true), e(r.JctCostDBDesc);
      break;
    }
    case 17: {
      PumpRecord& p = SlotOne(PumpRecords);
      i(p.PumpType), i(p.PumpSubType), s(p.DesignFlowHead), x(p.DesignFlowHeadUnits), i(p.Stagnation);
      i(p.PressureType), x(p.PressureUnits), i(p.FlowType), x(p.FlowUnits), i(p.PowerType), x(p.PowerUnits);
      i(p.CurrentConfig), i(p.NumConfigs);
      // Each configuration text brings its own leading separator; a missing configuration is
      // written as a new one so that the fields after it stay in place.
      for (int k = 1; k <= p.NumConfigs; ++k) {
        const auto idx = static_cast<std::size_t>(k);
        t += idx < p.PumpConfig.size() && p.PumpConfig[idx] ? p.PumpConfig[idx]->BuildData()
                                                            : CPumpConfiguration().BuildData();
      }
      s(p.Speed), i(p.PumpState), i(p.CurrentSealDrag), i(p.NumSealDrags);
      for (int k = 1; k <= p.NumSealDrags; ++k) x(p.SealDragName), s(p.SealDragValue), x(p.SealDragUnits);
      s(p.ShaftSize), x(p.ShaftSizeUnits), s(p.MaxImpellerDia), s(p.MinImpellerDia), x(p.MaxMinImpellerDiaUnits);
      p.ControlOn = p.ControlUnits == kNone ? 0 : 1;
      i(p.ControlOn), i(p.ControlType), s(p.ControlValue), x(p.ControlUnits), i(p.ControlIfExceeded);
      i(p.RemoteJct), i(p.RemoteJctInOut), i(p.ViscosityCorrection), i(p.MaxEfficiencyType);
      s(p.MaxEfficiencyFlow), x(p.MaxEfficiencyFlowUnits), i(p.ThermalEffType), s(p.ThermalPercentage);
      i(p.AdjustCurveForDensity), s(p.BaseFanDensity), x(p.BaseFanDensityUnits);
      i(p.OptimizeFlag), x(p.PumpListName), i(p.LinkData), constraints(p.Constraints, false);
      s(p.NPSHRefElevation), s(p.NominalEfficiency), x(p.NominalEfficiencyUnits), s(p.NominalNPSH), x(p.NominalNPSHUnits);
      e(p.JctCostDBDesc), s(p.CostMultOther), x(p.CostMultUnits), s(p.CostMult1), s(p.CostMult2), s(p.CostMult3);
      e(p.CostTypeDBDesc1), e(p.CostTypeDBDesc2), e(p.CostTypeDBDesc3), e(p.CostTypeDBDesc4);
      i(p.ControlPressureStagnation);
      if (p.MotorEfficiency) set(p.MotorEfficiency);
      if (p.VFDEfficiency) set(p.VFDEfficiency);
      break;
    }
    case 18: {
      const JetPumpRecord& r = SlotOne(JetPumpRecords);
      s(r.PRatioZeroFlowRatio), s(r.PRatioMaxFlowRatio), s(r.MaxFlowRatio);
      i(r.SupplyFlowType), s(r.SupplyFlow), x(r.SupplyFlowUnits);
      i(r.SupplyPressureType), s(r.SupplyPressure), x(r.SupplyPressureUnits);
      s(r.SupplyTemperature), x(r.SupplyTemperatureUnits), i(r.OptimizeFlag), e(r.JctCostDBDesc);
      break;
    }
    default: break;  // a volume balance and codes without a layout add nothing
  }
  return t;
}

}  // namespace cvt::ConvertVozidi5
