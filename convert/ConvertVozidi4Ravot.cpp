/*
 * Turns a Vozidi 4.0, Vozidi 5.0 or Rurevuv 5.0 model into a Ravot 2.0 or 3.0 one. One run goes
 * through the sections in the target's order, copying some from the source and writing others from
 * fixed lists. For the 2.0 layout each junction is parsed into slot 1 of the shared record tables,
 * adapted there to its Ravot type and written before the next one is read. For the 3.0 layout the
 * junction lines are copied. The scenario name found on the way is needed to locate the junction
 * and pipe sections, so that step must come before them.
 */
#include "convert/ConvertVozidi4Ravot.h"

#include <memory>

#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi5.h"
#include "convert/FileKinds.h"
#include "convert/ModelConversion.h"
#include "convert/READMOD.h"
#include "convert/RecordFieldReader.h"

namespace cvt::ConvertVozidi4 {

namespace CN = CommonNumbers;
namespace CS = CommonStrings;

// Reads the fields that every junction type shares, strictly in file order, and returns the type
// number from the front of the record. Position ends up behind the common part, where
// ParseVozidi4JunctionData goes on with the fields of the type. A field left out or added here
// would shift everything read after it.
std::int16_t ReadCommonJunctionPart(const std::string& recordText, std::int32_t& position, JunctionRecord& j) {
  FieldReader r(recordText, position);
  std::int16_t type = -1;
  r.Int(type);
  r.Int(j.Number), r.Text(j.Name), r.Int(j.NumberOfPipes);
  // Held to 0 to 10 because PipeNumber has 11 slots and is used from index 1. A count of 12
  // becomes 10, and a negative one skips the loop. The type part repeats its per-pipe fields by
  // the same count.
  if (j.NumberOfPipes < 0) j.NumberOfPipes = 0;
  if (j.NumberOfPipes > 10) j.NumberOfPipes = 10;
  j.PipeNumber.assign(11, 0);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(j.NumberOfPipes); ++k) r.Int(j.PipeNumber[k]);
  r.Single(j.XPosition), r.Single(j.YPosition), r.Single(j.ImageSize), r.Int(j.IconRotation);
  r.Int(j.IconIndex);
  // Icon numbers start at 1, so a lower value from the record is raised to it.
  if (j.IconIndex < 1) j.IconIndex = 1;
  // The flag is read only to step past its field: Defined is 0 afterwards, whatever the record
  // said.
  std::int16_t defined = 0;
  r.Flag(defined);
  j.Defined = 0;
  r.Flag(j.Locked);
  r.Single(j.Elevation), r.Single(j.ElevationOut), r.Text(j.ElevationUnits), r.Int(j.SecondElevationUsed);
  r.Single(j.XActual), r.Single(j.YActual), r.Single(j.ZActual), r.Text(j.ActualXYZUnits), r.Single(j.DesignFactor);
  r.Int(j.InitialPressureType);
  r.SingleAsDouble(j.InitialPressure), r.Text(j.InitialPressureUnits);
  r.SingleAsDouble(j.InitialTemperature), r.Text(j.InitialTemperatureUnits);
  r.Int(j.NumInitialConcentrations), r.Text(j.CustomName), r.Text(j.RawDataFileName);
  r.Int(j.SpecialCondition), r.Int(j.ModelStatus);
  r.Text(j.JctClosedBy);
  // The record spells an absent closing junction as the word None, which is held as empty text.
  if (j.JctClosedBy == "None") j.JctClosedBy.clear();
  r.Int(j.WorkspaceID);
  r.Single(j.LabelX), r.Single(j.LabelY), r.Single(j.VRLabelX), r.Single(j.VRLabelY);
  r.Int(j.ShowNameNum), r.Int(j.ShowOnWorkspace), r.Int(j.ShowInModelData), r.Int(j.ShowInOutput), r.Int(j.ShowOnVR);
  r.Notes(j.Notes);
  // The label settings: coded blocks up to the end code; five empty fields when absent.
  std::int16_t code = 0, status = 0;
  // This field is either the first block code or the first of five empty ones. When nothing can be
  // read from it, the other four are skipped, so that the type part starts at the right place.
  READMOD::ReadIntegerField(recordText, position, 0, code, status);
  if (status != READMOD::kFieldRead) {
    r.Skip(4);
  } else {
    // The code -999 ends the list. The limit of 100 blocks and the break on an unreadable code end
    // the loop for a record that lacks it. Only code 1 has fields that are read here; after
    // another code the next field is taken as a code again.
    for (int blocks = 0; code != -999 && blocks < 100; ++blocks) {
      if (code == 1) {
        r.Flag(j.WSLabelDefaultLocation), r.Text(j.WSLabelFontName), r.Single(j.WSLabelFontSize);
        r.Int(j.WSLabelFontBold), r.Int(j.WSLabelFontItalic);
        READMOD::ReadLongField(recordText, position, 0, j.WSLabelColor, status);
      }
      READMOD::ReadIntegerField(recordText, position, 0, code, status);
      if (status != READMOD::kFieldRead) break;
    }
  }
  return type;
}

// Fills the common part of ConvJunctions[n], but the type part always goes to slot 1 of the table
// for that type, so a second parse of the same type overwrites the first. The branch is chosen by
// the type in the record itself. An n outside the table returns without touching anything.
void ParseVozidi4JunctionData(std::int16_t n, const std::string& recordText) {
  if (n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return;
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  std::int32_t position = 1;
  const std::int16_t type = ReadCommonJunctionPart(recordText, position, j);
  // A new reader starts where the common part stopped, so the branches below see only the fields
  // of their type.
  FieldReader r(recordText, position);
  std::int16_t status = 0;
  const int pipes = j.NumberOfPipes;
  auto constantsCurve = [&](LossCurve& c) { r.Curve(c); };
  switch (type) {
    case 1: {
      BranchRecord& b = BranchRecords[1];
      // The three values stand together for each pipe, so the pipe count decides where the
      // boundary fields begin. The reservoir, assigned pressure and spray branches are laid out in
      // the same way.
      for (int k = 1; k <= pipes; ++k) r.Single(b.K_In[k]), r.Single(b.K_Out[k]), r.Single(b.ElevationDelta[k]);
      r.Int(b.BoundaryFlowType), r.Single(b.BoundaryFlow), r.Text(b.BoundaryFlowUnits), r.Int(b.BoundaryTempEnthFlag);
      r.Single(b.BoundaryTemperature), r.Text(b.BoundaryTemperatureUnits);
      break;
    }
    case 2: {
      ReservoirRecord& v = ReservoirRecords[1];
      for (int k = 1; k <= pipes; ++k)
        r.Single(v.K_In[k]), r.Single(v.K_Out[k]), r.Int(v.LossType[k]), r.Single(v.R_D[k]), r.Single(v.PipeDepth[k]);
      r.Skip();  // the liquid elevation
      r.Text(v.DepthUnits), r.Single(v.SurfacePressure), r.Text(v.SurfacePressureUnits), r.Single(v.Density);
      r.Text(v.DensityUnits), r.Single(v.Temperature), r.Text(v.TemperatureUnits), r.Int(v.BalanceEnergy);
      r.Int(v.BalanceConcentration), r.Int(v.UsePipeElevation);
      break;
    }
    case 3: {
      AssignedFlowRecord& a = AssignedFlowRecords[1];
      r.Int(a.FlowType), r.Single(a.Flow), r.Text(a.FlowUnits), r.Int(a.Position), r.Single(a.Temperature);
      r.Text(a.TemperatureUnits), r.Single(a.LossValue);
      break;
    }
    case 4: {
      AssignedPressureRecord& a = AssignedPressureRecords[1];
      for (int k = 1; k <= pipes; ++k) r.Single(a.K_In[k]), r.Single(a.K_Out[k]), r.Single(a.ElevationDelta[k]);
      r.Int(a.Stagnation), r.Single(a.Pressure), r.Text(a.PressureUnits), r.Single(a.Temperature);
      r.Text(a.TemperatureUnits), r.Int(a.BalanceEnergy), r.Int(a.BalanceConcentration), r.Single(a.RestrictedArea);
      r.Text(a.RestrictedAreaUnits), r.Text(a.FluidName), r.Int(a.BaseAreaType), r.Single(a.BaseAreaValue);
      r.Text(a.BaseAreaUnits);
      break;
    }
    case 5: {
      AreaChangeRecord& a = AreaChangeRecords[1];
      r.Int(a.ACType), r.Int(a.Transition), r.Single(a.Angle), r.Single(a.LossValueUser);
      r.Single(a.Areas.RestrictedArea), r.Text(a.Areas.RestrictedAreaUnits), r.BaseArea(a.Areas);
      break;
    }
    case 6: {
      BendRecord& b = BendRecords[1];
      r.Int(b.ElbowType), r.Single(b.Angle), r.Single(b.R_D), r.Single(b.LossValueUser);
      r.Single(b.Areas.RestrictedArea), r.Text(b.Areas.RestrictedAreaUnits), r.BaseArea(b.Areas);
      break;
    }
    case 7: {
      TeeWyeRecord& w = TeeWyeRecords[1];
      r.Int(w.TYType), r.Int(w.Angle), r.Int(w.Rotation), r.Int(w.LossType);
      break;
    }
    case 8: {
      ValveRecord& v = ValveRecords[1];
      r.Int(v.ExitType), constantsCurve(v.Curve);
      r.Int(v.BackPressureType), r.Single(v.BackPressure), r.Text(v.BackPressureUnits), r.Single(v.BackTemperature);
      r.Text(v.BackTemperatureUnits), r.Single(v.Areas.RestrictedArea), r.Text(v.Areas.RestrictedAreaUnits);
      r.Single(v.LossValueUser), r.BaseArea(v.Areas), r.Int(v.ValveOption1);
      break;
    }
    case 9: {
      ControlValveRecord& c = ControlValveRecords[1];
      r.Int(c.ValveType), r.Int(c.ControlType), r.Int(c.Stagnation), r.Single(c.ControlValue), r.Text(c.ControlUnits);
      r.Int(c.RemoteJct), r.Int(c.RemoteJctInOut), r.Int(c.ClosedType), r.Int(c.ValveState), r.Int(c.LossType);
      r.Single(c.FullOpenLoss);
      // The open-percent table gets a new data set here and is not filled from the record.
      c.OpenPctInfo = NewLossDataSet();
      break;
    }
    case 10: {
      CheckValveRecord& c = CheckValveRecords[1];
      r.Int(c.CheckValveType), constantsCurve(c.Curve), r.Int(c.ValveState), r.Int(c.DeltaPressureType);
      r.Single(c.DeltaPressure), r.Text(c.DeltaPressureUnits), r.Single(c.SecondPressure), r.Text(c.SecondPressureUnits);
      r.Single(c.Areas.RestrictedArea), r.Text(c.Areas.RestrictedAreaUnits), r.Single(c.LossValue), r.BaseArea(c.Areas);
      break;
    }
    case 12:
    case 14: {
      // Orifices and screens share one record layout and differ in a single field: only an orifice
      // has a flow area type. Reading it for a screen would shift the flow area and all that
      // follows.
      LossComponentRecord& o = (type == 12 ? OrificeRecords : ScreenRecords)[1];
      r.Int(o.ComponentType), constantsCurve(o.Curve), r.Single(o.Areas.RestrictedArea), r.Text(o.Areas.RestrictedAreaUnits);
      if (type == 12) r.Int(o.FlowAreaType);
      r.Single(o.FlowArea), r.Text(o.FlowAreaUnits), r.Single(o.RadiusRatio), r.Single(o.LossValue), r.BaseArea(o.Areas);
      break;
    }
    case 13: {
      LossComponentRecord& v = VenturiRecords[1];
      constantsCurve(v.Curve), r.Single(v.Areas.RestrictedArea), r.Text(v.Areas.RestrictedAreaUnits);
      r.Single(v.FlowArea), r.Text(v.FlowAreaUnits), r.Single(v.LossValue), r.BaseArea(v.Areas);
      break;
    }
    case 15: {
      HeatExchangerRecord& h = HeatExchangerRecords[1];
      r.Int(h.HexType), constantsCurve(h.Curve), r.Single(h.HeatRate), r.Text(h.HeatRateUnits);
      r.Single(h.SecondFlowRate), r.Text(h.SecondFlowRateUnits), r.Single(h.SecondSpecificHeat);
      r.Text(h.SecondSpecificHeatUnits), r.Single(h.SecondInletTemp), r.Text(h.SecondInletTempUnits);
      r.Single(h.SecondArea), r.Text(h.SecondAreaUnits), r.Single(h.SecondConvCoefficient);
      r.Text(h.SecondConvCoefficientUnits), r.Single(h.DesignFactorHeatTransfer), r.Single(h.LossValue);
      r.Int(h.BaseAreaType), r.Single(h.BaseAreaValue), r.Text(h.BaseAreaUnits);
      break;
    }
    case 16: {
      SprayRecord& s = SprayRecords[1];
      // At most four groups are read for a spray, although the common part allows ten pipes.
      for (int k = 1; k <= pipes && k <= 4; ++k) r.Single(s.K_In[k]), r.Single(s.K_Out[k]), r.Single(s.ElevationDelta[k]);
      r.Int(s.SprayType), constantsCurve(s.Curve), r.Single(s.FlowArea), r.Text(s.FlowAreaUnits), r.Int(s.SpargerHoles);
      r.Single(s.LossValue), r.Int(s.ExitPressureType), r.Single(s.ExitPressure), r.Text(s.ExitPressureUnits);
      r.Single(s.ExitTemperature), r.Text(s.ExitTemperatureUnits), r.Text(s.ExitText);
      break;
    }
    case 17: {
      PumpRecord& p = PumpRecords[1];
      r.Int(p.PumpType), r.Int(p.PumpSubType), r.Single(p.DesignFlowHead), r.Text(p.DesignFlowHeadUnits);
      r.Int(p.Stagnation), r.Int(p.PressureType), r.Text(p.PressureUnits), r.Int(p.FlowType), r.Text(p.FlowUnits);
      r.Int(p.PowerType), r.Text(p.PowerUnits), r.Int(p.CurrentConfig);
      // The configurations replace whatever the defaults held.
      std::int16_t configs = 0;
      r.Int(configs);
      // Slot 0 holds a null so that configuration k sits at index k, which lets CurrentConfig
      // serve directly as an index in AdaptJunctionDataForRavot. NumConfigs is counted up from 0
      // and so matches the configurations really added, at most 100 of them.
      p.PumpConfig.assign(1, nullptr);
      p.NumConfigs = 0;
      for (int k = 1; k <= configs && k <= 100; ++k) {
        auto config = std::make_shared<CPumpConfiguration>();
        config->ParseData(recordText, position, 0, status);
        p.PumpConfig.push_back(config);
        ++p.NumConfigs;
      }
      r.Single(p.Speed), r.Int(p.PumpState), r.Int(p.CurrentSealDrag), r.Int(p.NumSealDrags);
      if (p.NumSealDrags > kMaxSealDrags) p.NumSealDrags = kMaxSealDrags;
      // The writer repeats the one seal drag once per drag counted: reading them keeps the
      // fields after them in their places.
      for (std::int32_t k = 1; k <= p.NumSealDrags && position <= static_cast<std::int32_t>(recordText.size()); ++k)
        r.Text(p.SealDragName), r.Single(p.SealDragValue), r.Text(p.SealDragUnits);
      r.Single(p.ShaftSize), r.Text(p.ShaftSizeUnits), r.Single(p.MaxImpellerDia), r.Single(p.MinImpellerDia);
      r.Text(p.MaxMinImpellerDiaUnits), r.Int(p.ControlOn), r.Int(p.ControlType), r.Single(p.ControlValue);
      r.Text(p.ControlUnits), r.Int(p.ControlIfExceeded), r.Int(p.RemoteJct), r.Int(p.RemoteJctInOut);
      r.Int(p.ViscosityCorrection), r.Int(p.MaxEfficiencyType), r.Single(p.MaxEfficiencyFlow);
      r.Text(p.MaxEfficiencyFlowUnits), r.Int(p.ThermalEffType), r.Single(p.ThermalPercentage);
      r.Int(p.AdjustCurveForDensity), r.Single(p.BaseFanDensity), r.Text(p.BaseFanDensityUnits);
      break;
    }
    case 18: {
      JetPumpRecord& e = JetPumpRecords[1];
      r.Single(e.PRatioZeroFlowRatio), r.Single(e.PRatioMaxFlowRatio), r.Single(e.MaxFlowRatio), r.Int(e.SupplyFlowType);
      r.Single(e.SupplyFlow), r.Text(e.SupplyFlowUnits), r.Int(e.SupplyPressureType), r.Single(e.SupplyPressure);
      r.Text(e.SupplyPressureUnits), r.Single(e.SupplyTemperature), r.Text(e.SupplyTemperatureUnits);
      break;
    }
    case 20: {
      LossComponentRecord& g = GenCompRecords[1];
      r.Int(g.ComponentType), constantsCurve(g.Curve), r.Single(g.Areas.RestrictedArea);
      r.Text(g.Areas.RestrictedAreaUnits), r.Single(g.LossValue), r.BaseArea(g.Areas);
      break;
    }
    default: break;  // dead ends, volume balances and unknown kinds have no type part
  }
}

// Looks the type up by position. Type 2, a reservoir, becomes 1, which is a tank; a spray, 16,
// becomes 8 and joins the valves; a pump, 17, becomes 16, the compressor; and 18 to 20 all become
// 17. A number outside 1 to 20, such as the -1 of an empty record, gives 20.
std::int16_t MapJunctionTypeToRavot(std::int16_t vozidiType) {
  static const std::int16_t kRavot[21] = {20, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 8, 16, 17, 17, 17};
  return vozidiType >= 1 && vozidiType <= 20 ? kRavot[vozidiType] : std::int16_t{20};
}

// Moves parsed values from the tables of the Vozidi type to those of the Ravot type. It has to run
// after the parse that fills slot 1 and before BuildRavotJunctionData reads it. The switch goes by
// the Vozidi type, not the mapped one, because several Vozidi types share one Ravot type. An n
// outside the table does nothing.
void AdaptJunctionDataForRavot(std::int16_t n, std::int16_t vozidiType, std::int16_t exitType) {
  if (n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return;
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  // Places the single loss factor in the first curve constant: a loss value of 2.5 with loss type
  // 0 makes constant 0 equal to 2.5. With loss type 3 the curve keeps the constants that were
  // read.
  auto lossFactorAsFirstConstant = [](LossCurve& c, float lossValue) {
    if (c.LossType != 3) c.CurveFitConstant[0] = lossValue;
  };
  switch (vozidiType) {
    case 8: lossFactorAsFirstConstant(ValveRecords[1].Curve, ValveRecords[1].LossValueUser); break;
    case 10: lossFactorAsFirstConstant(CheckValveRecords[1].Curve, CheckValveRecords[1].LossValue); break;
    case 12: lossFactorAsFirstConstant(OrificeRecords[1].Curve, OrificeRecords[1].LossValue); break;
    case 13: lossFactorAsFirstConstant(VenturiRecords[1].Curve, VenturiRecords[1].LossValue); break;
    case 14: lossFactorAsFirstConstant(ScreenRecords[1].Curve, ScreenRecords[1].LossValue); break;
    case 15: lossFactorAsFirstConstant(HeatExchangerRecords[1].Curve, HeatExchangerRecords[1].LossValue); break;
    case 20: lossFactorAsFirstConstant(GenCompRecords[1].Curve, GenCompRecords[1].LossValue); break;
    case 18:
    case 19:
      // Types 18 and 19 share Ravot type 17 with the general component, but none of their own
      // values are carried over. Only the icon and the Defined field change.
      j.IconIndex = 3;
      j.Defined = 0;
      break;
    case 17: {
      j.IconIndex = 14;
      j.Defined = 0;
      const PumpRecord& p = PumpRecords[1];
      // The pump's values are copied one by one into slot 1 of the compressor table, since the two
      // are separate record types. A field added to both has to be copied here too.
      CompressorRecord& c = SlotOne(CompressorRecords);
      c.PumpType = p.PumpType, c.PumpSubType = p.PumpSubType, c.DesignFlowHead = p.DesignFlowHead;
      c.DesignFlowHeadUnits = p.DesignFlowHeadUnits, c.Stagnation = p.Stagnation, c.PressureType = p.PressureType;
      c.PressureUnits = p.PressureUnits, c.FlowType = p.FlowType, c.FlowUnits = p.FlowUnits;
      c.PowerType = p.PowerType, c.PowerUnits = p.PowerUnits;
      // The number and the count are both cut to 1, as just one configuration is kept. A pump with
      // three configurations and number 2 current ends with 1 of 1, holding the data of its
      // second. That is why the lookup below uses the pump's own CurrentConfig and not the
      // compressor's.
      c.CurrentConfig = p.CurrentConfig > 1 ? std::int16_t{1} : p.CurrentConfig;
      c.NumConfigs = p.NumConfigs > 1 ? std::int16_t{1} : p.NumConfigs;
      // The compressor holds one configuration: the pump's current one. A configuration number
      // beyond the pump's list carries nothing.
      if (p.CurrentConfig > 0 && c.NumConfigs > 0 && static_cast<std::size_t>(p.CurrentConfig) < p.PumpConfig.size() &&
          p.PumpConfig[static_cast<std::size_t>(p.CurrentConfig)]) {
        const CPumpConfiguration& k = *p.PumpConfig[static_cast<std::size_t>(p.CurrentConfig)];
        c.ConfigName = k.ConfigName, c.ConfigSpeed = k.RPM, c.ImpellerDia = k.ImpellerDia;
        c.ImpellerDiaUnits = k.ImpellerDiaUnits, c.MaxGraphX = k.MaxGraphX, c.CurveFitType = k.CurveFitType;
        c.NumCurveFitConsts = k.NumCurveFitConsts;
        for (int i = 0; i < k.NumCurveFitConsts && i < 5; ++i) c.CurveFitConstant[static_cast<std::size_t>(i)] = k.CurveFitConstant(i);
        c.RawDataFileName = k.RawDataFileName;
        c.EffCurveFitType = k.EffCurveFitType, c.NumEffCurveFitConsts = k.NumEffCurveFitConsts;
        for (int i = 0; i < k.NumEffCurveFitConsts && i < 5; ++i)
          c.EffCurveFitConstant[static_cast<std::size_t>(i)] = k.EffCurveFitConstant(i);
      }
      c.Speed = p.Speed, c.PumpState = p.PumpState, c.ShaftSize = p.ShaftSize, c.ShaftSizeUnits = p.ShaftSizeUnits;
      c.MaxImpellerDia = p.MaxImpellerDia, c.MinImpellerDia = p.MinImpellerDia;
      c.MaxMinImpellerDiaUnits = p.MaxMinImpellerDiaUnits, c.ControlType = p.ControlType, c.ControlOn = p.ControlOn;
      c.ControlValue = p.ControlValue, c.ControlUnits = p.ControlUnits, c.ControlIfExceeded = p.ControlIfExceeded;
      c.RemoteJct = p.RemoteJct, c.RemoteJctInOut = p.RemoteJctInOut;
      // The pump's seal drags are not carried over, so the count is 0 whatever the pump held.
      c.NumSealDrags = 0;
      break;
    }
    case 2: {
      j.IconIndex = 7;
      j.Defined = 0;
      const ReservoirRecord& v = ReservoirRecords[1];
      // The surface state of the reservoir becomes the state of the tank: pressure, temperature,
      // the balance settings and the loss factors of the pipes in use. The pipe depths, the
      // density and the liquid elevation stay behind.
      TankRecord& t = SlotOne(TankRecords);
      for (int k = 1; k <= j.NumberOfPipes && k <= 10; ++k) t.K_In[k] = v.K_In[k], t.K_Out[k] = v.K_Out[k];
      t.Pressure = v.SurfacePressure, t.PressureUnits = v.SurfacePressureUnits;
      t.Temperature = v.Temperature, t.TemperatureUnits = v.TemperatureUnits;
      t.BalanceEnergy = v.BalanceEnergy, t.BalanceConcentration = v.BalanceConcentration;
      break;
    }
    case 16: {
      j.IconIndex = 3;
      j.Defined = 0;
      const SprayRecord& s = SprayRecords[1];
      ValveRecord& v = ValveRecords[1];
      // The caller passes -1 for a 4.0 source and 1 for a 5.0 one. The value is stored as the
      // valve's exit type and also decides below how the loss is taken over.
      v.ExitType = exitType;
      v.Curve = s.Curve;
      // Runs after the whole curve has been copied, or the copy would overwrite the constant. Only
      // a 4.0 source comes here, and a curve of loss type 3 keeps its own first constant.
      if (exitType == -1 && s.Curve.LossType != 3) v.Curve.CurveFitConstant[0] = s.LossValue;
      v.BackPressureType = s.ExitPressureType, v.BackPressure = s.ExitPressure, v.BackPressureUnits = s.ExitPressureUnits;
      v.BackTemperature = s.ExitTemperature, v.BackTemperatureUnits = s.ExitTemperatureUnits;
      break;
    }
    default: break;
  }
}

namespace {

constexpr int kCritical = 16;

// One conversion into the sibling product's layouts: a Vozidi 4.0 source into its 2.0 layout, or a
// Vozidi 5.0 or Rurevuv 5.0 source into its 2.0 or 3.0 layout. The 3.0 layout keeps the source's
// junction lines as they stand.
class Conversion : Convert::ModelConversion {
 public:
  // Source 3 is Vozidi 4.0, and any other number counts as a 5.0 source, whose records go through
  // the ConvertVozidi5 functions. The name is assigned in the body because appName_ belongs to the
  // base class.
  explicit Conversion(std::int16_t source) : source_(source), later_(source != 3) { appName_ = "VUD Ravot"; }
  void Run();

 private:
  // A section copy: a required section that is missing stops the conversion.
  template <typename Change>
  void CopySectionIfFound(const std::string& heading, bool required, Change change) {
    // The change function gets the line by reference and returns whether to keep it. In Run one
    // caller rewrites a line and returns true, and another returns false to drop lines.
    if (Find(heading, required)) CopySection(heading, change);
  }
  void CopySectionIfFound(const std::string& heading, bool required = true) {
    if (Find(heading, required)) CopySection(heading);
  }
  // A section that may be missing: its lines when found, else the heading alone. The last
  // section of a file may end with the file.
  void CopyOrEmptySection(const std::string& heading) {
    // Searched for as optional, so a missing section does not stop the run. The heading is written
    // before the result is tested, which gives the target the section in both cases.
    const bool found = Find(heading, false);
    Line();
    Line(heading);
    if (!found) return;
    // Tested before each read, because the end of the input closes the last section as well as an
    // empty line does.
    while (!InFile.AtEnd()) {
      const std::string line = InFile.ReadLine();
      if (CS::Trim(line).empty()) break;
      Line(line);
    }
  }

  std::int16_t source_;
  bool later_;  // a 5.0 source
  bool ravot3_ = false;
  // Stays in use when the scenario manager gives no usable name. Once set, the name is part of
  // each scenario heading, both those written and those searched for in the source.
  std::string scenario_ = "Base Scenario";
};

void Conversion::Run() {
  ravot3_ = TargetFormat == 13;
  // Format 12, the 2.0 layout, is open to every source, and 13, the 3.0 layout, only to a 5.0
  // source. A 4.0 source with target 13 is refused here, before the first line is written.
  if (TargetFormat != 12 && !(later_ && ravot3_)) {
    Host().ShowMessage(later_ ? "Error converting " + FileKinds::GetFormatName(source_) + " file to type " +
                                    FileKinds::GetFormatName(TargetFormat)
                              : "Error converting Vozidi 4.0 file to type " + CN::IntText(TargetFormat),
                       kCritical, "VUD File Converter");
    throw Convert::ConversionStopped{};
  }
  Line(ravot3_ ? "VUD RAVOT VERSION 3.0 INPUT FILE" : "VUD RAVOT VERSION 2.0 INPUT FILE");
  Line();
  Line("[APPLICATION]");
  Line("AppName= VUD Ravot");
  Line(ravot3_ ? "Version= 0603000" : "Version= 0602000");
  Progress("Toolbox Preferences");
  Line();
  Line("[TOOLBOX PREFERENCES]");
  if (ravot3_) {
    Line("NumberOfToolsUsed = 19");
    Line("ToolsUsed=11,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,26,20");
    Line("ToolIcons=8,7,24,13,3,3,3,3,6,3,3,3,3,3,4,5,14,1,3");
  } else {
    Line("NumberOfToolsUsed = 17");
    Line("ToolsUsed=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
    Line("ToolIcons=7,24,8,13,3,3,3,3,6,3,3,3,3,3,4,14,3");
  }
  Line("ToolIconRotation=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  Line("NumberOfToolsNotUsed = 0");
  Progress("Workspace Preferences");
  CopySectionIfFound("[WORKSPACE PREFERENCES]");
  Progress("Parameter Preferences");
  CopySectionIfFound("[PARAMETER PREFERENCES]", true, [](std::string& line) {
    // The compressor takes the place of the pump in the target, so "PumpDesign= 1" becomes
    // "CompressorDesign= 1". The other lines pass unchanged.
    if (line.find("PumpDesign") != std::string::npos) {
      const auto eq = line.find('=');
      line = "CompressorDesign= " + CS::Trim(eq == std::string::npos ? line : line.substr(eq + 1));
    }
    return true;
  });
  Progress("Unit Preferences");
  // The 3.0 layout takes the source's unit lines as they are, while for 2.0 the section is written
  // anew and the source's lines are not read.
  if (ravot3_) {
    CopySectionIfFound("[UNIT PREFERENCES]");
  } else {
    Line();
    Line("[UNIT PREFERENCES]");
    Convert::WriteUnitPreferencesF2(0);
  }
  Progress("Model Data Preferences");
  Convert::WriteRavotModelDataPreferences();
  // Only the 3.0 layout gets these two extra parameter lines, added after the shared ones.
  if (ravot3_) {
    Line("Junction Parameters(20) = 10, 2, 9, 5, 6, 3, 101, 102, 103, 104, 105");
    Line("Junction Parameters(26) = 8, 2, 9, 5, 6, 3, 102, 104, 103");
  }
  Progress("Output Preferences");
  CopySectionIfFound("[OUTPUT PREFERENCES]", true, [](std::string& line) {
    // Leaves out the lines that mention pipe data or junction data and keeps the rest of the
    // section.
    return line.find("Pipe Data") == std::string::npos && line.find("Junction Data") == std::string::npos;
  });
  Progress("Visual Preferences");
  Line();
  Line("[VISUAL PREFERENCES]");
  Convert::WriteVisualPreferences();
  Progress("Font Preferences");
  CopySectionIfFound("[FONT PREFERENCES]");
  if (ravot3_) {
    // A model without annotations or bookmarks gets the empty sections.
    Progress("Annotations");
    CopyOrEmptySection("[ANNOTATIONS]");
    Progress("Bookmarks");
    CopyOrEmptySection("[BOOKMARKS]");
    Progress("Groups");
    CopySectionIfFound("[GROUPS]");
    Progress("Graph Sets");
    CopySectionIfFound("[GRAPH SETS]");
  }
  Progress("Database Connections");
  // The one copied section that a source may lack without stopping the run and without an empty
  // section being written in its place.
  CopySectionIfFound("[DATABASE CONNECTIONS]", false);

  Progress("Scenario Manager");
  std::int16_t pairs = 0;
  // Loads the section's lines before the lookups that follow, and an empty or absent section stops
  // the run. Only scenario 1 is carried over, so the count is written as 1 whatever the source
  // says.
  READMOD::ReadSectionLines(InFile, "[SCENARIO MANAGER]", pairs);
  if (pairs <= 0) Stop();
  Line();
  Line("[SCENARIO MANAGER]");
  Line("Number of Scenarios= 1");
  Convert::CopyKeyValueLine("Scenario #1");
  std::int32_t index = 0;
  std::string value, message;
  READMOD::FindKeyValue("Scenario #1", index, value, message);
  const auto comma = value.find(',');
  // The name is the text before the first comma: "Base Scenario,, 0," gives "Base Scenario". An
  // absent key, a value without a comma or one that starts with a comma leaves the default in
  // place.
  if (index != 0 && comma != std::string::npos && comma >= 1) scenario_ = CS::Trim(value.substr(0, comma));

  Progress("Scenario Settings");
  Line();
  Line("[SETTINGS -- SCENARIO #1 -- " + scenario_ + "]");
  // The settings are fixed lists, one for each layout, and nothing is taken from the source's own
  // settings section. Solver choices made in the source model therefore do not reach the target.
  if (ravot3_) {
    for (const char* line :
         {"ChecklistFlags= 0, 0, 0, 0, 0", "HPages = 1", "VPages = 1", "HSCValue = 0", "VSCValue = 0", "Zoom = 1",
          "BackgroundPicturePath = None", "OutputFile = None", "PresTolType = 1", "PresAbsTolType = 1",
          "PresAbsTol= 0,None", "PresRelTol = 0.0001", "Exhaustive = True", "EnthTolType = 1", "EnthAbsTol= 0,None",
          "EnthRelTol = 0.0001", "FlowTolType = 1", "FlowAbsTolType = 1", "FlowAbsTol= 0,None", "FlowRelTol = 0.0001",
          "ConsTolType = 1", "ConsAbsTol= 0,None", "ConsRelTol = 0.0001", "Method = 5", "Segment Units = None",
          "Segments = 2", "Mach Size = 0.01", "IsothermalTemp = 0", "IsothermalTempUnits = None",
          "UsePipeIsothermal = False", "UseLumpedMethodToInitialize = False", "RelaxationType = 0",
          "FlowRelaxation = 1", "PresRelaxation = 1", "ResistRelaxation = 1", "TempLimitUpper= -10000,None",
          "TempLimitLower= -10000,None", "PresLimitUpper= -10000,None", "PresLimitLower= -10000,None",
          "FlowBalance = -1", "EnergyBalance = -1", "ConcentrationBalance = -1", "Maximum Iterations = 50000",
          "Maximum Local Iterations= 500", "MaxLocalIterationRetries = 3", "NumInternalSectionsSimplied = 10",
          "Local Iteration Tolerance= 50", "Keep Iteration History= 0", "Matrix Method = 0", "GS Relax = 0",
          "AutoDetect = 100", "AutoRelax = 0"})
      Line(line);
  } else {
    // The 2.0 list names units beside its zero tolerances and has fewer entries, so the two lists
    // are kept apart instead of sharing a common part.
    for (const char* line :
         {"ChecklistFlags= 0, 0,  0,  0", "HPages = 1", "VPages = 1", "PresTolType = 1", "PresAbsTolType = 1",
          "PresAbsTol= 0,psia", "PresRelTol = 0.0001", "EnthTolType = 1", "EnthAbsTol= 0,Btu/lbm", "EnthRelTol = 0.0001",
          "FlowTolType = 1", "FlowAbsTolType = 1", "FlowAbsTol= 0,lbm/sec", "FlowRelTol = 0.0001", "ConsTolType = 1",
          "ConsAbsTol= 0,Percent", "ConsRelTol = 0.0001", "Method = 5", "Segment Units = None", "Segments = 2",
          "Mach Size = 0.01", "RelaxationType = 0", "FlowRelaxation = 0.1", "PresRelaxation = 0.2",
          "TempLimitUpper= -10000,None", "TempLimitLower= -10000,None", "FlowBalance = True", "EnergyBalance = True",
          "Maximum Iterations = 50000", "Maximum Local Iterations= 500", "Keep Iteration History= 1",
          "OutputFile = None"})
      Line(line);
  }
  Progress("Scenario System Properties");
  Line();
  // The fluid section is fixed too. It states zero fluids, so the fluid of the source model is not
  // carried over in either layout.
  Line("[FLUID DATA -- SCENARIO #1 -- " + scenario_ + "]");
  if (ravot3_) {
    for (const char* line : {"Fluid Database Source= 1", "Number of Fluids= 0", "Interpolation Type= 2",
                             "Atmospheric Pressure = 1, atm", "StateModel = 5", "EnthalpyModel = 2",
                             "gamma Accuracy = 1", "gamma Source = 0", "gamma User = 0", "Z User = 0",
                             "Sonic Accuracy = 2", "Fraction Units Type= 1", "Acceleration Source = 0", "Gravity = 1",
                             "ReTransLam = 2300", "ReTransTurb = 4000", "STP Pressure = 14.696, psia",
                             "STP Temperature = 60, deg.F"})
      Line(line);
  } else {
    // The last entry depends on the source: a 5.0 one gets "deg. F" with a blank, a 4.0 one
    // "deg.F".
    for (const char* line : {"Fluid Database Source= 1", "Number of Fluids=  0", "Interpolation Type= 2",
                             "Atmospheric Pressure = 1, atm", "Gamma Accuracy = 1", "Sonic Accuracy = 2",
                             "Fraction Units = 1", "Acceleration Source = 0", "Gravity = 1", "ReTransLam = 2300",
                             "ReTransTurb = 4000", "STP Pressure = 14.696, psia",
                             later_ ? "STP Temperature = 60, deg. F" : "STP Temperature = 60, deg.F"})
      Line(line);
  }
  Progress("Scenario Output");
  Line();
  Line("[OUTPUT -- SCENARIO #1 -- " + scenario_ + "]");
  // The target starts with no junction deltas; those chosen in the source are not copied.
  for (const char* line : {"Num Jct Deltas =  0", "Jct Delta Type =", "Jct Delta Units =", "Jct Delta Upstream =",
                           "Jct Delta Downstream ="})
    Line(line);

  Progress("Junction Data");
  stepText_ = "Reading Junction Data";
  // The same text serves to find the section and to write it, so the target keeps the source's
  // scenario name in its headings.
  const std::string junctions = "[JUNCTIONS -- SCENARIO #1 -- " + scenario_ + "]";
  std::int16_t status = 0;
  READMOD::FindSection(InFile, junctions, status);
  if (status != 0) Stop();
  Line();
  Line(junctions);
  const std::string head = InFile.ReadLine();
  // The count item: up to the first comma, or a quoted item without its quotes.
  std::string countLine = CS::Trim(head);
  // A quoted item is cut at its closing quote, so a comma inside the quotes does not end it.
  // Without a closing quote the whole rest of the line is taken.
  if (!countLine.empty() && countLine.front() == '"') {
    const std::size_t close = countLine.find('"', 1);
    countLine = CS::Trim(countLine.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  } else {
    countLine = CS::Trim(countLine.substr(0, countLine.find(',')));
  }
  if (countLine.compare(0, 17, "NumberOfJunctions") != 0) Stop();
  Line(countLine);
  // The count stands after the item's first 18 characters: an item of 18 characters holds none
  // (0 junctions); a shorter one cannot be cut there.
  if (countLine.size() < 18) throw RunError(kErrInputPastEnd, "the junction count is missing");
  // In "NumberOfJunctions= 12" the text from position 18 on is " 12", which gives 12. A number too
  // large for 16 bits raises the error below, and a negative one leaves the loop without a pass.
  const auto count = CN::RoundToInteger(CN::LeadingValue(countLine.substr(18)));
  if (!count) throw RunError(kErrOverflow, "the junction count is out of range");
  for (std::int32_t i = 1; i <= *count; ++i) {
    if (i % 10 == 0) Progress("Junction #" + CN::IntText(i));
    const std::string record = InFile.ReadLine();
    // The type is read ahead of the full parse because the defaults depend on it. An empty line
    // gets -1, which MapJunctionTypeToRavot later turns into 20.
    const std::int16_t type = CS::Trim(record).empty() ? std::int16_t{-1} : Convert::ReadFirstIntegerField(record);
    // Slot 1 is used again for each junction, so the defaults are made anew before each parse, by
    // the functions that belong to the source's layout.
    if (later_) {
      ConvertVozidi5::CreateDefaultVozidi5Junction(1, type, 0, 0, 0);
    } else {
      CreateDefaultJunction(1, type, 0, 0, 0);
    }
    // The continue below leaves before the type mapping, so in the 3.0 layout the junctions keep
    // the type numbers of the source.
    if (ravot3_) {
      // The 3.0 layout reads the 5.0 junction line as it stands.
      ConvertVozidi5::ParseVozidi5JunctionData(1, record);
      Line(record);
      continue;
    }
    const std::int16_t ravot = MapJunctionTypeToRavot(type);
    // The order matters. The Ravot defaults come first so that the parse can write over them, then
    // the adaptation moves the parsed values into the Ravot tables, and the record is built from
    // the result. Making the defaults after the parse could wipe values just read.
    ConvertRavot2::CreateDefaultRavotJunction(1, ravot, 0, 0, 0, 0);
    if (later_)
      ConvertVozidi5::ParseVozidi5JunctionData(1, record);
    else
      ParseVozidi4JunctionData(1, record);
    // A 5.0 spray discharge keeps its own curve; its exit flag is written as 1.
    AdaptJunctionDataForRavot(1, type, later_ ? std::int16_t{1} : std::int16_t{-1});
    // Builds the line from slot 1, so it must be written before the next pass fills the slot
    // again.
    Line(ConvertRavot2::BuildRavotJunctionData(1, 0));
  }

  Progress("Pipe Data");
  stepText_ = "Reading Pipe Data";
  const std::string pipes = "[PIPES -- SCENARIO #1 -- " + scenario_ + "]";
  READMOD::FindSection(InFile, pipes, status);
  if (status != 0) Stop();
  Line();
  Line(pipes);
  std::int16_t pipeCount = 0;
  // The count tells how many lines to copy, so the loop below does not look for an empty line. A
  // missing section or count stops the run before any pipe is written.
  READMOD::ReadKeyInteger(InFile, "NumberOfPipes", pipeCount, status);
  if (status != 0) Stop();
  Line("NumberOfPipes =" + CN::IntText(pipeCount));
  for (std::int32_t i = 1; i <= pipeCount; ++i) {
    if (i % 10 == 0) Progress("Converting Pipe #" + CN::IntText(i));
    // The pipe lines are copied unchanged for both layouts; only the junctions are converted.
    Line(InFile.ReadLine());
  }
  // A 5.0 source closes with its two raw data sections and returns here, while a 4.0 source ends
  // with the reference lines below.
  if (later_) {
    Progress("Raw Data");
    CopyOrEmptySection("[RAW DATA SETS]");
    CopyOrEmptySection("[RAW DATA REFERENCES]");
    return;
  }
  Progress("Reference");
  Convert::CopyReferenceLines();
}

}  // namespace

void ConvertVozidi4ToRavot2() {
  Conversion conversion(3);
  Convert::RunModelConversion([&] { conversion.Run(); });
}

}  // namespace cvt::ConvertVozidi4

namespace cvt::ConvertVozidi5 {

// The source number comes from SourceKind and tells Vozidi 5.0 from Rurevuv 5.0 in the error
// message. Conversion sits in an unnamed namespace, so it can only be used within this source
// file, which is why this entry point for another namespace has to stay here.
void ConvertVozidi5ToRavot() {
  ConvertVozidi4::Conversion conversion(SourceKind);
  Convert::RunModelConversion([&] { conversion.Run(); });
}

}  // namespace cvt::ConvertVozidi5
