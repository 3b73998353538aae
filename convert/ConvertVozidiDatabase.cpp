// The older user and custom databases converted into the newer layout: fluids and pipe
// materials rebuilt, each user junction list converted entry by entry through the junction store
// into the type fields of the 4.0 layout, and a custom database's preference sections.
#include <algorithm>
#include <array>
#include <memory>

#include "convert/CRawDataSet.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi3.h"
#include "convert/FileKinds.h"
#include "convert/InputFields.h"
#include "convert/READMOD.h"

namespace cvt::ConvertVozidi3 {

using namespace ConvertVozidi4;
namespace CN = CommonNumbers;
namespace CS = CommonStrings;

namespace {

// The items of one entry, read across line ends.
class EntryItems {
 public:
  std::string Text() { return fields_.Next(); }
  void Text(std::string& v) { v = fields_.Next(); }
  void Int(std::int16_t& v) { v = InputInteger(fields_.Next()); }
  void Single(float& v) { v = InputSingle(fields_.Next()); }
  void Curve(LossCurve& c) {
    Int(c.LossType), Int(c.PressureType), Text(c.PressureUnits), Int(c.FlowType), Text(c.FlowUnits);
  }
  void Constants(std::array<float, 5>& k) {
    for (float& c : k) Single(c);
  }
  // The marker of an optional block: present when it is one character whose value is at most the
  // limit.
  bool Marker(std::int16_t limit, std::int16_t& value) {
    const std::string t = fields_.Next();
    if (t.size() != 1) return false;
    const auto v = CN::ToInteger(t);
    if (!v || *v > limit) return false;
    value = *v;
    return true;
  }

 private:
  InputFieldReader fields_;
};

// A loss curve below kind 2 is a plain loss factor: its first constant.
void LossFactorFromCurve(LossCurve& c, float& lossValue) {
  if (c.LossType >= 2) return;
  lossValue = c.CurveFitConstant[0];
  c.CurveFitConstant[0] = 0;
}

// Copies a section from its heading to the line before a blank line, a heading or the last line.
void CopySection(const std::string& heading, bool lossModelChange) {
  std::int16_t status = 0;
  READMOD::FindSection(InFile, heading, status);
  if (status != 0) return;
  OutFile.PrintLine();
  OutFile.PrintLine(heading);
  while (!InFile.AtEnd()) {
    std::string line = InFile.ReadLine();
    if (InFile.AtEnd() || CS::Trim(line).empty() || line[0] == '[') break;
    if (lossModelChange && line.find("Loss Model") != std::string::npos) {
      const auto eq = line.find('=');
      const auto model = CN::RoundToInteger(CN::LeadingValue(eq == std::string::npos ? "" : line.substr(eq + 1)));
      if (model && *model == 7) line = "Loss Model= 5";
      if (model && *model == 8) line = "Loss Model= 6";
    }
    OutFile.PrintLine(line);
  }
}

}  // namespace

std::string GetUserJunctionListHeading(std::int16_t code) {
  switch (code) {
    case 1: return "[Branch List]";
    case 2: return "[Reservoir List]";
    case 3: return "[Flow List]";
    case 4: return "[Pressure List]";
    case 5: return "[Area Change List]";
    case 6: return "[Elbow List]";
    case 8: return "[Valve List]";
    case 9: return "[Control Valve List]";
    case 10: return "[One Way Valve List]";
    case 12: return "[Orifice List]";
    case 13: return "[Venturi List]";
    case 14: return "[Screen List]";
    case 15: return "[Heat Exchanger List]";
    case 16: return "[Spray Discharge List]";
    case 17: return "[Pump List]";
    case 18: return "[Jet Pump List]";
    case 20: case 21: case 22: case 23: case 24: return "[General Component List]";
    default: return std::string();
  }
}

void ConvertUserJunctionEntries(std::int16_t code) {
  const std::string version = TargetFormat == 3    ? "0104000"
                              : TargetFormat == 4  ? "0105000"
                              : TargetFormat == 31 ? "1105000"
                                                   : "";
  const std::int16_t count = READMOD::ReadListCount(InFile, "Number");
  OutFile.PrintLine("Number =" + CN::PrintForm(count));
  const std::int16_t type = MapVozidi3JunctionType(code);
  EntryItems e;
  for (std::int32_t k = 1; k <= count; ++k) {
    CreateDefaultJunction(1, type, 1, 0, 0);
    std::string curveFile = "None", xUnits, yUnits;
    const std::string name = e.Text();
    switch (type) {
      case 1: {
        BranchRecord& b = BranchRecords[1];
        e.Int(b.BoundaryFlowType), e.Single(b.BoundaryFlow), e.Text(b.BoundaryFlowUnits);
        e.Text(b.BoundaryTemperatureUnits), e.Single(b.BoundaryTemperature);
        break;
      }
      case 2: {
        ReservoirRecord& r = ReservoirRecords[1];
        e.Single(r.Density), e.Text(r.DensityUnits), e.Single(r.LiquidElevation), e.Text(r.DepthUnits);
        e.Single(r.SurfacePressure), e.Text(r.SurfacePressureUnits), e.Text(r.TemperatureUnits), e.Single(r.Temperature);
        break;
      }
      case 3: {
        AssignedFlowRecord& a = AssignedFlowRecords[1];
        e.Int(a.FlowType), e.Single(a.Flow), e.Text(a.FlowUnits), e.Int(a.Position), e.Single(a.LossValue);
        e.Text(a.TemperatureUnits), e.Single(a.Temperature);
        break;
      }
      case 4: {
        AssignedPressureRecord& a = AssignedPressureRecords[1];
        e.Single(a.Pressure), e.Text(a.PressureUnits), e.Text(a.TemperatureUnits), e.Single(a.Temperature);
        break;
      }
      case 5: {
        AreaChangeRecord& a = AreaChangeRecords[1];
        e.Int(a.ACType), e.Single(a.Angle), e.Single(a.LossValueUser), e.Int(a.Transition);
        break;
      }
      case 6: {
        BendRecord& b = BendRecords[1];
        e.Int(b.ElbowType), e.Single(b.Angle), e.Single(b.R_D), e.Single(b.LossValueUser);
        break;
      }
      case 8: {
        ValveRecord& v = ValveRecords[1];
        e.Curve(v.Curve), e.Single(v.Areas.RestrictedArea), e.Text(v.Areas.RestrictedAreaUnits);
        e.Constants(v.Curve.CurveFitConstant), e.Text(curveFile);
        LossFactorFromCurve(v.Curve, v.LossValueUser);
        xUnits = v.Curve.FlowUnits, yUnits = v.Curve.PressureUnits;
        break;
      }
      case 9: {
        ControlValveRecord& c = ControlValveRecords[1];
        e.Int(c.ValveType), e.Int(c.ControlType), e.Single(c.ControlValue), e.Text(c.ControlUnits);
        e.Int(c.ClosedType), e.Int(c.LossType), e.Single(c.FullOpenLoss);
        break;
      }
      case 10: {
        CheckValveRecord& c = CheckValveRecords[1];
        e.Int(c.CheckValveType), e.Curve(c.Curve), e.Int(c.DeltaPressureType), e.Single(c.DeltaPressure);
        e.Text(c.DeltaPressureUnits), e.Single(c.Areas.RestrictedArea), e.Text(c.Areas.RestrictedAreaUnits);
        e.Constants(c.Curve.CurveFitConstant), e.Text(curveFile);
        LossFactorFromCurve(c.Curve, c.LossValue);
        xUnits = c.Curve.FlowUnits, yUnits = c.Curve.PressureUnits;
        break;
      }
      case 12:
      case 14: {
        LossComponentRecord& o = (type == 12 ? OrificeRecords : ScreenRecords)[1];
        e.Int(o.ComponentType), e.Curve(o.Curve), e.Single(o.FlowArea), e.Text(o.FlowAreaUnits);
        e.Single(o.RadiusRatio), e.Single(o.Areas.RestrictedArea), e.Text(o.Areas.RestrictedAreaUnits);
        e.Constants(o.Curve.CurveFitConstant), e.Text(curveFile);
        if (type == 12) e.Int(o.FlowAreaType);
        LossFactorFromCurve(o.Curve, o.LossValue);
        xUnits = o.Curve.FlowUnits, yUnits = o.Curve.PressureUnits;
        break;
      }
      case 13: {
        LossComponentRecord& v = VenturiRecords[1];
        e.Curve(v.Curve), e.Single(v.FlowArea), e.Text(v.FlowAreaUnits);
        e.Constants(v.Curve.CurveFitConstant), e.Text(curveFile);
        LossFactorFromCurve(v.Curve, v.LossValue);
        xUnits = v.Curve.FlowUnits, yUnits = v.Curve.PressureUnits;
        break;
      }
      case 15: {
        HeatExchangerRecord& h = HeatExchangerRecords[1];
        e.Curve(h.Curve), e.Constants(h.Curve.CurveFitConstant), e.Text(curveFile);
        if (e.Marker(8, h.HexType)) {
          e.Single(h.HeatRate), e.Text(h.HeatRateUnits), e.Single(h.SecondFlowRate), e.Text(h.SecondFlowRateUnits);
          e.Single(h.SecondSpecificHeat), e.Text(h.SecondSpecificHeatUnits), e.Single(h.SecondInletTemp);
          e.Text(h.SecondInletTempUnits), e.Single(h.SecondArea), e.Text(h.SecondAreaUnits);
          e.Single(h.SecondConvCoefficient), e.Text(h.SecondConvCoefficientUnits);
        }
        LossFactorFromCurve(h.Curve, h.LossValue);
        xUnits = h.Curve.FlowUnits, yUnits = h.Curve.PressureUnits;
        break;
      }
      case 16: {
        SprayRecord& s = SprayRecords[1];
        e.Single(s.FlowArea), e.Text(s.FlowAreaUnits), e.Single(s.LossValue);
        if (e.Marker(3, s.Curve.LossType)) {
          e.Int(s.Curve.PressureType), e.Text(s.Curve.PressureUnits), e.Int(s.Curve.FlowType), e.Text(s.Curve.FlowUnits);
          e.Int(s.SprayType), e.Int(s.SpargerHoles), e.Constants(s.Curve.CurveFitConstant), e.Text(curveFile);
        }
        LossFactorFromCurve(s.Curve, s.LossValue);
        xUnits = s.Curve.FlowUnits, yUnits = s.Curve.PressureUnits;
        break;
      }
      case 17: {
        PumpRecord& p = PumpRecords[1];
        // The layout keeps the pump's curve in its configurations: the constants give its design
        // point only.
        std::array<float, 5> constants{};
        std::int16_t dropped = 0;
        float droppedNumber = 0;
        std::string droppedText;
        std::array<float, 5> npsh{};
        e.Int(p.PumpType), e.Int(p.PressureType), e.Text(p.PressureUnits), e.Int(p.FlowType), e.Text(p.FlowUnits);
        e.Int(dropped), e.Single(npsh[0]), e.Text(droppedText), e.Constants(constants), e.Text(curveFile);
        // The first three characters of the pump's curve file name are not part of its path.
        if (curveFile != "None") curveFile = curveFile.size() > 3 ? curveFile.substr(3) : std::string("None");
        std::int16_t marker = 0;
        // NPSH constants that cannot be kept are reported, never dropped without a word.
        std::string npshLost;
        if (e.Marker(1, marker)) {
          std::string npshUnits;
          std::array<float, 5> read{};
          e.Text(npshUnits);
          for (float& c : read) e.Single(c);
          if (npshUnits == p.FlowUnits) {
            npsh = read;
          } else if (std::any_of(read.begin(), read.end(), [](float c) { return c != 0; })) {
            npshLost = "its NPSH curve is in " + npshUnits + ", not in the pump curve's flow units " + p.FlowUnits;
          }
          e.Single(droppedNumber), e.Int(dropped), e.Single(droppedNumber), e.Text(droppedText);
          e.Int(p.ControlType), e.Single(p.ControlValue), e.Text(p.ControlUnits), e.Int(p.ControlIfExceeded);
          e.Single(p.ThermalPercentage), e.Int(p.ViscosityCorrection), e.Int(p.MaxEfficiencyType);
          e.Single(p.MaxEfficiencyFlow), e.Text(p.MaxEfficiencyFlowUnits);
        }
        if (p.PumpType == 0) {
          // A curve pump: its head curve becomes its one configuration.
          auto config = std::make_shared<CPumpConfiguration>();
          std::int16_t count = 0;
          for (int c = 0; c < 5; ++c) {
            config->SetCurveFitConstant(c, constants[static_cast<std::size_t>(c)]);
            if (constants[static_cast<std::size_t>(c)] != 0) count = static_cast<std::int16_t>(c + 1);
          }
          config->NumCurveFitConsts = count;
          std::int16_t npshCount = 0;
          for (int c = 0; c < 5; ++c) {
            config->SetNPSHCurveFitConstant(c, npsh[static_cast<std::size_t>(c)]);
            if (npsh[static_cast<std::size_t>(c)] != 0) npshCount = static_cast<std::int16_t>(c + 1);
          }
          config->NumNPSHCurveFitConsts = npshCount;
          p.PumpConfig.assign(2, nullptr);
          p.PumpConfig[1] = config;
          p.CurrentConfig = p.NumConfigs = 1;
        } else if (p.PumpType == 1 || p.PumpType == 2) {
          p.PumpSubType = static_cast<std::int16_t>(p.PumpType - 1);
          p.DesignFlowHead = constants[0];
          p.DesignFlowHeadUnits = p.FlowUnits;
          // A pump of a design point has no configuration to keep an NPSH curve in.
          if (npshLost.empty() && std::any_of(npsh.begin(), npsh.end(), [](float c) { return c != 0; }))
            npshLost = "a pump of a design point keeps no NPSH curve";
        }
        p.NPSHCurveFitConstant = npsh;
        if (!npshLost.empty()) {
          AddRunMessage(FileKinds::GetFileNameOfPath(InputFileName),
                        "The NPSH curve of pump \"" + name + "\" was not converted (" + npshLost +
                            "). Please enter it again.",
                        1);
        }
        xUnits = p.FlowUnits, yUnits = p.PressureUnits;
        break;
      }
      case 18: {
        JetPumpRecord& j = JetPumpRecords[1];
        e.Single(j.PRatioZeroFlowRatio), e.Single(j.PRatioMaxFlowRatio), e.Single(j.MaxFlowRatio);
        e.Int(j.SupplyPressureType), e.Single(j.SupplyPressure), e.Text(j.SupplyPressureUnits);
        e.Int(j.SupplyFlowType), e.Single(j.SupplyFlow), e.Text(j.SupplyFlowUnits);
        break;
      }
      case 20: {
        LossComponentRecord& g = GenCompRecords[1];
        std::int16_t aux = 0;
        e.Int(aux), e.Curve(g.Curve), e.Constants(g.Curve.CurveFitConstant), e.Text(curveFile);
        LossFactorFromCurve(g.Curve, g.LossValue);
        xUnits = g.Curve.FlowUnits, yUnits = g.Curve.PressureUnits;
        break;
      }
      default: break;
    }
    OutFile.Write(name + ListSeparator + version + ListSeparator);
    const auto curve = Convert::ReadCurveDataFile(curveFile, xUnits, yUnits);
    OutFile.Write(curve ? "1," + curve->BuildDataSetData(true) : CN::PrintForm(0));
    OutFile.PrintLine(BuildVozidi4JunctionData(1, true));
  }
}

void ConvertVozidiUserDatabase(std::int16_t kind) {
  const std::string header = TargetFormat == 31 ? "VUD RUREVUV LOCAL USER DATABASE" : "VUD VOZIDI LOCAL USER DATABASE";
  const std::int16_t target = TargetFormat == 3 || TargetFormat == 4 || TargetFormat == 31 ? TargetFormat : 3;
  Convert::WriteDatabaseHeader(kind, header, target, "tsd_user.dat");
  const std::int32_t fluids = Convert::BeginFluidList(kind);
  for (std::int32_t k = 1; k <= fluids; ++k) OutFile.PrintLine(ConvertVozidi3FluidRecord(1, InFile.ReadLine(), ""));

  Convert::ConvertPipeMaterialList(kind);

  Convert::ConvertJunctionLists(20, GetUserJunctionListHeading, ConvertUserJunctionEntries);

  if (kind != 0) {
    Host().ShowProgress("Now converting: Output Preferences");
    Convert::ConvertOutputPreferences(false);
    CopySection("[REFERENCE]", false);
    Host().ShowProgress("Now converting: Workspace Preferences");
    CopySection("[WORKSPACE PREFERENCES]", false);
    Host().ShowProgress("Now converting: Parameter Preferences");
    CopySection("[PARAMETER PREFERENCES]", true);
    Host().ShowProgress("Now converting: Unit Preferences");
    Convert::ConvertUnitPreferences();
    Host().ShowProgress("Now converting: Visual Preferences");
    Convert::ConvertVisualPreferences();
  }
}

}  // namespace cvt::ConvertVozidi3
