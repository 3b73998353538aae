// The junction record of the 5.0 input-file layout read back into the junction store: the common
// part and label settings as in the 4.0 layout, then the type part with its counted lists, data
// sets and pump configurations. It reads what BuildVozidi5JunctionData writes.
#include <cstdint>
#include <memory>
#include <string>

#include "convert/CPumpConfiguration.h"
#include "convert/CRawDataSet.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/ConvertVozidi4Ravot.h"
#include "convert/ConvertVozidi5.h"
#include "convert/READMOD.h"
#include "convert/RecordFieldReader.h"

namespace cvt::ConvertVozidi5 {

using namespace ConvertVozidi4;
namespace CS = CommonStrings;

namespace {

// Lists longer than this are outside any model the 5.0 programs wrote; their entries are read
// past rather than kept.
constexpr std::int16_t kMaxListEntries = 1000;

class Reader {
 public:
  Reader(const std::string& text, std::int32_t& position) : text_(text), pos_(position), r_(text, position) {}

  FieldReader& operator()() { return r_; }
  // A free text whose commas were written as character 21.
  void Decoded(std::string& v) {
    std::string field = v;
    READMOD::ReadTextField(text_, pos_, 0, field, status_);
    if (status_ == READMOD::kFieldRead || status_ == READMOD::kFieldNotConvertible) v = CS::DecodeCommas(field, true);
  }
  // The cost database choice of the kinds that name one: "None" or nothing means all of them.
  void CostText(std::string& v) {
    std::string field;
    READMOD::ReadTextField(text_, pos_, 0, field, status_);
    if (status_ != READMOD::kFieldRead || field == "None") field = "All Cost Databases";
    v = CS::DecodeCommas(field, true);
  }
  // A data set of yColumns columns: emptied and set to no units, then filled from its text. A
  // field that holds no data set reads nothing.
  void DataSet(const DataSetField& set, std::int16_t yColumns = 2) {
    if (!set) return;
    set->ClearAllXYData();
    set->ResetNumYGroups(yColumns);
    set->XUnits = "None";
    for (int c = 1; c <= yColumns; ++c) set->SetYUnits(c, "None");
    set->ParseDataSetData(text_, pos_, true);
  }
  void Constraints(ConstraintList& c) {
    r_.Int(c.NumConstraints);
    const std::int16_t count = c.NumConstraints;
    if (count > 0 && count <= kMaxListEntries && c.ConstraintName.size() < static_cast<std::size_t>(count) + 1)
      c.ConstraintName.resize(static_cast<std::size_t>(count) + 1);
    for (std::int32_t k = 1; k <= count; ++k) {
      std::string name;
      Decoded(name);
      if (static_cast<std::size_t>(k) < c.ConstraintName.size()) c.ConstraintName[static_cast<std::size_t>(k)] = name;
    }
  }
  // Per-pipe values of pipes 1..count, at most capacity of them (the writer writes no more).
  template <typename Fields>
  void PerPipe(int count, int capacity, Fields fields) {
    for (int k = 1; k <= count && k <= capacity; ++k) fields(static_cast<std::size_t>(k));
  }

 private:
  const std::string& text_;
  std::int32_t& pos_;
  FieldReader r_;
  std::int16_t status_ = 0;
};

void ReadPump(Reader& in, const std::string& text, std::int32_t& position) {
  FieldReader& r = in();
  PumpRecord& p = PumpRecords[1];
  r.Int(p.PumpType), r.Int(p.PumpSubType), r.Single(p.DesignFlowHead), r.Text(p.DesignFlowHeadUnits);
  r.Int(p.Stagnation), r.Int(p.PressureType), r.Text(p.PressureUnits), r.Int(p.FlowType), r.Text(p.FlowUnits);
  r.Int(p.PowerType), r.Text(p.PowerUnits);
  // The configurations of the record replace whatever the defaults held.
  p.PumpConfig.assign(1, nullptr);
  p.NumConfigs = 0;
  r.Int(p.CurrentConfig);
  std::int16_t configs = 0;
  r.Int(configs);
  for (std::int32_t k = 1; k <= configs && k <= kMaxListEntries; ++k) {
    auto config = std::make_shared<CPumpConfiguration>();
    std::int16_t status = 0;
    config->ParseData(text, position, 0, status);
    p.PumpConfig.push_back(config);
    ++p.NumConfigs;
  }
  r.Single(p.Speed), r.Int(p.PumpState), r.Int(p.CurrentSealDrag), r.Int(p.NumSealDrags);
  if (p.NumSealDrags > kMaxSealDrags) p.NumSealDrags = kMaxSealDrags;
  // The writer repeats the seal drag once per drag counted; reading them keeps the fields after
  // them in place.
  for (std::int32_t k = 1; k <= p.NumSealDrags; ++k)
    r.Text(p.SealDragName), r.Single(p.SealDragValue), r.Text(p.SealDragUnits);
  r.Single(p.ShaftSize), r.Text(p.ShaftSizeUnits), r.Single(p.MaxImpellerDia), r.Single(p.MinImpellerDia);
  r.Text(p.MaxMinImpellerDiaUnits), r.Int(p.ControlOn), r.Int(p.ControlType), r.Single(p.ControlValue);
  r.Text(p.ControlUnits), r.Int(p.ControlIfExceeded), r.Int(p.RemoteJct), r.Int(p.RemoteJctInOut);
  r.Int(p.ViscosityCorrection), r.Int(p.MaxEfficiencyType), r.Single(p.MaxEfficiencyFlow);
  r.Text(p.MaxEfficiencyFlowUnits), r.Int(p.ThermalEffType), r.Single(p.ThermalPercentage);
  r.Int(p.AdjustCurveForDensity), r.Single(p.BaseFanDensity), r.Text(p.BaseFanDensityUnits);
  r.Int(p.OptimizeFlag), in.Decoded(p.PumpListName), r.Int(p.LinkData), in.Constraints(p.Constraints);
  r.Single(p.NPSHRefElevation), r.Single(p.NominalEfficiency), r.Text(p.NominalEfficiencyUnits);
  r.Single(p.NominalNPSH), r.Text(p.NominalNPSHUnits), in.Decoded(p.JctCostDBDesc);
  r.Single(p.CostMultOther), r.Text(p.CostMultUnits), r.Single(p.CostMult1), r.Single(p.CostMult2), r.Single(p.CostMult3);
  in.Decoded(p.CostTypeDBDesc1), in.Decoded(p.CostTypeDBDesc2), in.Decoded(p.CostTypeDBDesc3), in.Decoded(p.CostTypeDBDesc4);
  r.Int(p.ControlPressureStagnation);
  in.DataSet(p.MotorEfficiency, 1);
  in.DataSet(p.VFDEfficiency, 1);
}

}  // namespace

void ParseVozidi5JunctionData(std::int16_t n, const std::string& line) {
  if (n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return;
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  std::int32_t position = 1;
  const std::int16_t type = ReadCommonJunctionPart(line, position, j);
  Reader in(line, position);
  FieldReader& r = in();
  const int pipes = j.NumberOfPipes;
  switch (type) {
    case 1: {
      BranchRecord& b = BranchRecords[1];
      in.PerPipe(pipes, 10, [&](std::size_t k) { r.Single(b.K_In[k]), r.Single(b.K_Out[k]), r.Single(b.ElevationDelta[k]); });
      r.Int(b.BoundaryFlowType), r.Single(b.BoundaryFlow), r.Text(b.BoundaryFlowUnits), r.Int(b.BoundaryTempEnthFlag);
      r.Single(b.BoundaryTemperature), r.Text(b.BoundaryTemperatureUnits), r.Text(b.FluidName), r.Text(b.BoundaryText);
      r.Int(b.OptimizeFlag), in.Decoded(b.JctCostDBDesc);
      break;
    }
    case 2: {
      ReservoirRecord& v = ReservoirRecords[1];
      in.PerPipe(pipes, 10, [&](std::size_t k) {
        r.Single(v.K_In[k]), r.Single(v.K_Out[k]), r.Int(v.LossType[k]), r.Single(v.R_D[k]), r.Single(v.PipeDepth[k]);
      });
      r.Skip();  // the liquid elevation: the pipes' depths hold it
      r.Text(v.DepthUnits), r.Single(v.SurfacePressure), r.Text(v.SurfacePressureUnits), r.Single(v.Density);
      r.Text(v.DensityUnits), r.Single(v.Temperature), r.Text(v.TemperatureUnits), r.Int(v.BalanceEnergy);
      r.Int(v.BalanceConcentration), r.Int(v.UsePipeElevation), r.Int(v.OptimizeFlag), in.Decoded(v.JctCostDBDesc);
      break;
    }
    case 3: {
      AssignedFlowRecord& a = AssignedFlowRecords[1];
      r.Int(a.FlowType), r.Single(a.Flow), r.Text(a.FlowUnits), r.Int(a.Position), r.Single(a.Temperature);
      r.Text(a.TemperatureUnits), r.Single(a.LossValue), r.Text(a.FluidName), r.Int(a.OptimizeFlag);
      in.Decoded(a.JctCostDBDesc);
      break;
    }
    case 4: {
      AssignedPressureRecord& a = AssignedPressureRecords[1];
      in.PerPipe(pipes, 10, [&](std::size_t k) { r.Single(a.K_In[k]), r.Single(a.K_Out[k]), r.Single(a.ElevationDelta[k]); });
      r.Int(a.Stagnation), r.Single(a.Pressure), r.Text(a.PressureUnits), r.Single(a.Temperature);
      r.Text(a.TemperatureUnits), r.Int(a.BalanceEnergy), r.Int(a.BalanceConcentration), r.Single(a.RestrictedArea);
      r.Text(a.RestrictedAreaUnits), r.Text(a.FluidName), r.Int(a.BaseAreaType), r.Single(a.BaseAreaValue);
      r.Text(a.BaseAreaUnits), r.Text(a.ElevationDeltaUnits), r.Int(a.OptimizeFlag), in.Decoded(a.JctCostDBDesc);
      break;
    }
    case 5: {
      AreaChangeRecord& a = AreaChangeRecords[1];
      r.Int(a.ACType), r.Int(a.Transition), r.Single(a.Angle), r.Single(a.LossValueUser);
      r.Single(a.Areas.RestrictedArea), r.Text(a.Areas.RestrictedAreaUnits), r.BaseArea(a.Areas);
      r.Int(a.OptimizeFlag), in.Decoded(a.JctCostDBDesc);
      break;
    }
    case 6: {
      BendRecord& b = BendRecords[1];
      r.Int(b.ElbowType), r.Single(b.Angle), r.Single(b.R_D), r.Single(b.LossValueUser);
      r.Single(b.Areas.RestrictedArea), r.Text(b.Areas.RestrictedAreaUnits), r.BaseArea(b.Areas);
      in.DataSet(b.LossMultipliers), r.Int(b.OptimizeFlag), in.Constraints(b.Constraints), in.CostText(b.JctCostDBDesc);
      break;
    }
    case 7: {
      TeeWyeRecord& w = TeeWyeRecords[1];
      r.Int(w.TYType), r.Int(w.Angle), r.Int(w.Rotation), r.Int(w.LossType), r.Int(w.OptimizeFlag);
      in.Decoded(w.JctCostDBDesc);
      break;
    }
    case 8: {
      ValveRecord& v = ValveRecords[1];
      r.Int(v.ExitType), r.Curve(v.Curve);
      r.Int(v.BackPressureType), r.Single(v.BackPressure), r.Text(v.BackPressureUnits), r.Single(v.BackTemperature);
      r.Text(v.BackTemperatureUnits), r.Single(v.Areas.RestrictedArea), r.Text(v.Areas.RestrictedAreaUnits);
      r.Single(v.LossValueUser), r.BaseArea(v.Areas), r.Int(v.LossSource), r.Int(v.LossSourceFlag), r.Int(v.LibraryLossID);
      in.DataSet(v.LossMultipliers), r.Int(v.OptimizeFlag), in.Constraints(v.Constraints), in.CostText(v.JctCostDBDesc);
      break;
    }
    case 9: {
      ControlValveRecord& c = ControlValveRecords[1];
      r.Int(c.ValveType), r.Int(c.ControlType), r.Int(c.Stagnation), r.Single(c.ControlValue), r.Text(c.ControlUnits);
      r.Int(c.RemoteJct), r.Int(c.RemoteJctInOut), r.Int(c.ClosedType), r.Int(c.ValveState), r.Int(c.LossType);
      r.Single(c.FullOpenLoss), in.DataSet(c.OpenPctInfo), r.Int(c.OptimizeFlag), in.Decoded(c.CVListName);
      r.Int(c.LinkData), in.Constraints(c.Constraints), in.Decoded(c.JctCostDBDesc), r.Text(c.CostMultUnits);
      r.Single(c.CostMult1), r.Single(c.CostMult2), r.Single(c.CostMult3);
      in.Decoded(c.CostTypeDBDesc1), in.Decoded(c.CostTypeDBDesc2), in.Decoded(c.CostTypeDBDesc3);
      break;
    }
    case 10: {
      CheckValveRecord& c = CheckValveRecords[1];
      r.Int(c.CheckValveType), r.Curve(c.Curve), r.Int(c.ValveState), r.Int(c.DeltaPressureType);
      r.Single(c.DeltaPressure), r.Text(c.DeltaPressureUnits), r.Single(c.SecondPressure), r.Text(c.SecondPressureUnits);
      r.Single(c.Areas.RestrictedArea), r.Text(c.Areas.RestrictedAreaUnits), r.Single(c.LossValue), r.BaseArea(c.Areas);
      in.DataSet(c.LossMultipliers), r.Int(c.OptimizeFlag), in.Constraints(c.Constraints), in.Decoded(c.JctCostDBDesc);
      break;
    }
    case 11: {
      DeadEndRecord& d = DeadEndRecords[1];
      r.Int(d.OptimizeFlag), in.Decoded(d.JctCostDBDesc);
      break;
    }
    case 12:
    case 13:
    case 14:
    case 20: {
      LossComponentRecord& o = (type == 12 ? OrificeRecords : type == 13 ? VenturiRecords : type == 14 ? ScreenRecords : GenCompRecords)[1];
      if (type != 13) r.Int(o.ComponentType);
      r.Curve(o.Curve), r.Single(o.Areas.RestrictedArea), r.Text(o.Areas.RestrictedAreaUnits);
      if (type == 12) r.Int(o.FlowAreaType);
      if (type != 20) r.Single(o.FlowArea), r.Text(o.FlowAreaUnits);
      if (type == 12 || type == 14) r.Single(o.RadiusRatio);
      r.Single(o.LossValue), r.BaseArea(o.Areas), in.DataSet(o.LossMultipliers), r.Int(o.OptimizeFlag);
      in.Constraints(o.Constraints);
      if (type == 13 || type == 14)
        in.CostText(o.JctCostDBDesc);
      else
        in.Decoded(o.JctCostDBDesc);
      break;
    }
    case 15: {
      HeatExchangerRecord& h = HeatExchangerRecords[1];
      r.Int(h.HexType), r.Curve(h.Curve), r.Single(h.HeatRate), r.Text(h.HeatRateUnits);
      r.Single(h.SecondFlowRate), r.Text(h.SecondFlowRateUnits), r.Single(h.SecondSpecificHeat);
      r.Text(h.SecondSpecificHeatUnits), r.Single(h.SecondInletTemp), r.Text(h.SecondInletTempUnits);
      r.Single(h.SecondArea), r.Text(h.SecondAreaUnits), r.Single(h.SecondConvCoefficient);
      r.Text(h.SecondConvCoefficientUnits), r.Single(h.DesignFactorHeatTransfer), r.Single(h.LossValue);
      r.Int(h.BaseAreaType), r.Single(h.BaseAreaValue), r.Text(h.BaseAreaUnits), in.DataSet(h.LossMultipliers);
      r.Int(h.OptimizeFlag), in.Decoded(h.JctCostDBDesc);
      break;
    }
    case 16: {
      SprayRecord& s = SprayRecords[1];
      in.PerPipe(pipes, 4, [&](std::size_t k) { r.Single(s.K_In[k]), r.Single(s.K_Out[k]), r.Single(s.ElevationDelta[k]); });
      r.Int(s.SprayType), r.Curve(s.Curve), r.Single(s.FlowArea), r.Text(s.FlowAreaUnits), r.Int(s.SpargerHoles);
      r.Single(s.LossValue), r.Int(s.ExitPressureType), r.Single(s.ExitPressure), r.Text(s.ExitPressureUnits);
      r.Single(s.ExitTemperature), r.Text(s.ExitTemperatureUnits), r.Text(s.ExitText), r.Int(s.OptimizeFlag);
      in.Constraints(s.Constraints), in.CostText(s.JctCostDBDesc);
      break;
    }
    case 17: ReadPump(in, line, position); break;
    case 18: {
      JetPumpRecord& e = JetPumpRecords[1];
      r.Single(e.PRatioZeroFlowRatio), r.Single(e.PRatioMaxFlowRatio), r.Single(e.MaxFlowRatio), r.Int(e.SupplyFlowType);
      r.Single(e.SupplyFlow), r.Text(e.SupplyFlowUnits), r.Int(e.SupplyPressureType), r.Single(e.SupplyPressure);
      r.Text(e.SupplyPressureUnits), r.Single(e.SupplyTemperature), r.Text(e.SupplyTemperatureUnits);
      r.Int(e.OptimizeFlag), in.Decoded(e.JctCostDBDesc);
      break;
    }
    default: break;  // a volume balance and unknown kinds have no type part
  }
}

}  // namespace cvt::ConvertVozidi5
