// The sibling product's 2.0 model files converted into input files of the 4.0 and 5.0 layouts:
// preferences copied or written with defaults, one scenario, every junction passed through the
// junction store into the target's kinds, and the pipes and reference lines copied.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi5.h"
#include "convert/ModelConversion.h"
#include "convert/READMOD.h"
#include "convert/Units.h"

namespace cvt::ConvertRavot2 {

using namespace ConvertVozidi4;
namespace CS = CommonStrings;
namespace CN = CommonNumbers;

namespace {

constexpr int kLengthFamily = 0, kVolFlowFamily = 4, kMassFlowFamily = 5, kPressureFamily = 6, kPressureDiffFamily = 11;

// 0 when the units belong to one of the first families, 1 when to one of the second; a unit of
// neither (or none) keeps the kind the record gave.
std::int16_t CurveKindOfUnits(const std::string& units, std::initializer_list<int> first,
                              std::initializer_list<int> second, std::int16_t recorded) {
  for (const int family : first)
    if (Units::GetUnitIndex(family, units) >= 0) return 0;
  for (const int family : second)
    if (Units::GetUnitIndex(family, units) >= 0) return 1;
  return recorded;
}

}  // namespace

void ConvertRavotJunctionKind(std::int16_t n, std::int16_t ravotType, std::int16_t /*mappedType*/) {
  if (n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return;
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  switch (ravotType) {
    case 16: {
      j.IconIndex = 14;
      j.Defined = 0;
      const CompressorRecord& c = SlotOne(CompressorRecords);
      PumpRecord& p = SlotOne(PumpRecords);
      p.PumpType = c.PumpType, p.PumpSubType = c.PumpSubType, p.DesignFlowHead = c.DesignFlowHead;
      p.DesignFlowHeadUnits = c.DesignFlowHeadUnits, p.Stagnation = c.Stagnation, p.PressureType = c.PressureType;
      p.PressureUnits = c.PressureUnits, p.FlowType = c.FlowType, p.FlowUnits = c.FlowUnits;
      p.PowerType = c.PowerType, p.PowerUnits = c.PowerUnits;
      // The compressor numbers its curve's kinds its own way (its pressure rise and mass flow
      // are its first kinds), where a pump's first kinds are a head and a volumetric flow: the
      // curve's units say which kind each axis is, so the pump reads them in those units.
      p.PressureType = CurveKindOfUnits(p.PressureUnits, {kLengthFamily}, {kPressureFamily, kPressureDiffFamily},
                                        p.PressureType);
      p.FlowType = CurveKindOfUnits(p.FlowUnits, {kVolFlowFamily}, {kMassFlowFamily}, p.FlowType);
      p.CurrentConfig = c.CurrentConfig >= 2 ? 1 : c.CurrentConfig;
      p.NumConfigs = c.NumConfigs >= 2 ? 1 : c.NumConfigs;
      if (c.CurrentConfig > 0 && p.NumConfigs > 0) {
        auto config = std::make_shared<CPumpConfiguration>();
        config->ConfigName = c.ConfigName;
        config->RPM = c.ConfigSpeed;
        config->ImpellerDia = c.ImpellerDia;
        config->ImpellerDiaUnits = c.ImpellerDiaUnits;
        config->MaxGraphX = c.MaxGraphX;
        config->CurveFitType = c.CurveFitType;
        config->NumCurveFitConsts = c.NumCurveFitConsts;
        for (int k = 0; k < c.NumCurveFitConsts && k < 5; ++k)
          config->SetCurveFitConstant(k, c.CurveFitConstant[static_cast<std::size_t>(k)]);
        config->RawDataFileName = c.RawDataFileName;
        config->EffCurveFitType = c.EffCurveFitType;
        config->NumEffCurveFitConsts = c.NumEffCurveFitConsts;
        for (int k = 0; k < config->NumEffCurveFitConsts && k < 5; ++k)
          config->SetEffCurveFitConstant(k, c.EffCurveFitConstant[static_cast<std::size_t>(k)]);
        p.PumpConfig.assign(2, nullptr);
        p.PumpConfig[1] = config;
      } else {
        // No configuration of this compressor: a configuration left by an earlier pump must not
        // be written for this one.
        p.PumpConfig.clear();
      }
      p.Speed = c.Speed, p.PumpState = c.PumpState;
      p.NumSealDrags = 0;
      p.ShaftSize = c.ShaftSize, p.ShaftSizeUnits = c.ShaftSizeUnits, p.MaxImpellerDia = c.MaxImpellerDia;
      p.MinImpellerDia = c.MinImpellerDia, p.MaxMinImpellerDiaUnits = c.MaxMinImpellerDiaUnits;
      p.ControlOn = c.ControlOn, p.ControlType = c.ControlType, p.ControlValue = c.ControlValue;
      p.ControlUnits = c.ControlUnits, p.ControlIfExceeded = c.ControlIfExceeded, p.RemoteJct = c.RemoteJct;
      p.RemoteJctInOut = c.RemoteJctInOut;
      break;
    }
    case 8: SlotOne(ValveRecords).LossValueUser = SlotOne(ValveRecords).Curve.CurveFitConstant[0]; break;
    case 10: SlotOne(CheckValveRecords).LossValue = SlotOne(CheckValveRecords).Curve.CurveFitConstant[0]; break;
    case 12: SlotOne(OrificeRecords).LossValue = SlotOne(OrificeRecords).Curve.CurveFitConstant[0]; break;
    case 13: SlotOne(VenturiRecords).LossValue = SlotOne(VenturiRecords).Curve.CurveFitConstant[0]; break;
    case 14: SlotOne(ScreenRecords).LossValue = SlotOne(ScreenRecords).Curve.CurveFitConstant[0]; break;
    case 15:
      SlotOne(HeatExchangerRecords).LossValue = SlotOne(HeatExchangerRecords).Curve.CurveFitConstant[0];
      break;
    case 17: SlotOne(GenCompRecords).LossValue = SlotOne(GenCompRecords).Curve.CurveFitConstant[0]; break;
    case 1: {
      j.IconIndex = 5;
      j.Defined = 0;
      const TankRecord& t = SlotOne(TankRecords);
      ReservoirRecord& r = SlotOne(ReservoirRecords);
      for (int k = 1; k <= j.NumberOfPipes && k <= 10; ++k) r.K_In[k] = t.K_In[k], r.K_Out[k] = t.K_Out[k];
      r.SurfacePressure = t.Pressure, r.SurfacePressureUnits = t.PressureUnits;
      r.Temperature = t.Temperature, r.TemperatureUnits = t.TemperatureUnits;
      r.BalanceEnergy = t.BalanceEnergy, r.BalanceConcentration = t.BalanceConcentration;
      // A tank holds no liquid: the reservoir's surface is at the junction and its pipes enter
      // there, measured in the junction's elevation units (a reservoir needs units for both).
      r.LiquidElevation = 0;
      r.DepthUnits = j.ElevationUnits;
      for (int k = 1; k <= j.NumberOfPipes && k <= 10; ++k) r.PipeDepth[k] = 0;
      break;
    }
    default: break;
  }
}

namespace {

constexpr int kCritical = 16;


// A pipe record of the 2.0 layout with its end vertices moved to the centres of the icons of the
// junctions its end labels name, as the older model conversions place them: the drawing then
// joins each end to the junction the record names. A record whose fields cannot be followed, or
// an end whose junction is not in the file, keeps its coordinates.
std::string PlacePipeEndsOnJcts(const std::string& record) {
  // A junction line's position is its icon's centre less 240 twips.
  constexpr float kToIconCentre = 240.0f;
  const std::string sep = ListSeparator.empty() ? std::string(",") : ListSeparator;
  std::vector<std::string> f;
  for (std::size_t start = 0;;) {
    const std::size_t at = record.find(sep, start);
    f.push_back(record.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + sep.size();
  }
  auto integer = [&f](std::size_t i) -> std::optional<std::int16_t> {
    return i < f.size() ? CN::ToInteger(CS::Trim(f[i])) : std::nullopt;
  };
  const auto segments = integer(5);
  if (!segments || *segments < 0) return record;
  const std::size_t vertexType = 6 + 2 * static_cast<std::size_t>(*segments);
  const auto type = integer(vertexType);
  const auto vertices = integer(vertexType + 1);
  if (!type || !vertices || *vertices < 2) return record;
  const std::size_t stride = *type == 1 ? 6 : 3;
  const std::size_t first = vertexType + 2;
  const std::size_t last = first + stride * static_cast<std::size_t>(*vertices - 1);
  const std::size_t labels = first + stride * static_cast<std::size_t>(*vertices) + 3;
  const auto upstream = integer(labels);
  const auto downstream = integer(labels + 1);
  if (!upstream || !downstream) return record;
  for (const auto& [label, vertex] : {std::pair{*upstream, first}, std::pair{*downstream, last}}) {
    const std::int32_t i = label > 0 ? Convert::FindJunctionIndexByNumber(label) : 0;
    if (i <= 0 || static_cast<std::size_t>(i) >= Convert::Junctions.size()) continue;
    const Convert::JunctionEntry& jct = Convert::Junctions[static_cast<std::size_t>(i)];
    if (!jct.placed) continue;
    f[vertex] = CN::RecordNumber(jct.x + kToIconCentre);
    f[vertex + 1] = CN::RecordNumber(jct.y + kToIconCentre);
  }
  std::string placed = f.front();
  for (std::size_t i = 1; i < f.size(); ++i) placed += sep + f[i];
  return placed;
}

class Conversion : Convert::ModelConversion {
 public:
  void Run();

 private:
  std::string ReadLine() { return InFile.ReadLine(); }
  void Junctions();
  void Pipes();

  std::string scenario_ = "Base Scenario";
};

void Conversion::Junctions() {
  Progress("Junction Data");
  stepText_ = "Reading Junction Data";
  const std::string heading = "[JUNCTIONS -- SCENARIO #1 -- " + scenario_ + "]";
  Find(heading);
  Line();
  Line(heading);
  const std::string head = ReadLine();
  const std::string countLine = CS::Trim(head.substr(0, head.find(',')));
  if (countLine.compare(0, 17, "NumberOfJunctions") != 0) Stop();
  Line(countLine);
  const auto count = CN::RoundToInteger(CN::LeadingValue(countLine.size() > 18 ? countLine.substr(18) : std::string()));
  if (!count) throw RunError(kErrOverflow, "the junction count is out of range");
  const std::string fileName = InputFileName.substr(InputFileName.find_last_of("/\\:") + 1);
  // The junctions' numbers and icon places, for the pipe ends.
  Convert::Junctions.assign(static_cast<std::size_t>(*count < 0 ? 0 : *count) + 1, {});
  for (std::int32_t n = 1; n <= *count; ++n) {
    if (n % 10 == 0) Progress("Junction #" + CN::IntText(n));
    const std::string record = ReadLine();
    const auto lineNumber = static_cast<long long>(InFile.Position());
    const std::int16_t type = Convert::ReadFirstIntegerField(record);
    if (type < 1 || type > 17)
      AddRunMessage(fileName, "The junction record on line " + CN::IntText(lineNumber) +
                                  " has no junction type that can be read; it was written as a general component.", 2);
    CreateDefaultRavotJunction(1, type, 0, 0, 0, 0);
    const std::int16_t mapped = MapRavot2TypeCode(type);
    if (TargetFormat == 3)
      CreateDefaultJunction(1, mapped, 0, 0, 0);
    else
      ConvertVozidi5::CreateDefaultVozidi5Junction(1, mapped, 0, 0, 0);
    std::int32_t position = 1;
    ReadRavot2JunctionData(1, record, 0, position);
    ConvertRavotJunctionKind(1, type, mapped);
    Convert::JunctionEntry& entry = Convert::Junctions[static_cast<std::size_t>(n)];
    entry.number = ConvJunctions[1].Number;
    entry.x = ConvJunctions[1].XPosition;
    entry.y = ConvJunctions[1].YPosition;
    entry.placed = true;
    Line(TargetFormat == 3 ? BuildVozidi4JunctionData(1, false) : ConvertVozidi5::BuildVozidi5JunctionData(1, 0));
  }
}

void Conversion::Pipes() {
  Progress("Pipe Data");
  stepText_ = "Reading Pipe Data";
  const std::string heading = "[PIPES -- SCENARIO #1 -- " + scenario_ + "]";
  Find(heading);
  Line();
  Line(heading);
  std::int16_t count = 0, status = 0;
  READMOD::ReadKeyInteger(InFile, "NumberOfPipes", count, status);
  if (status != 0) Stop();
  Line("NumberOfPipes =" + CN::IntText(count));
  for (std::int32_t i = 1; i <= count; ++i) {
    if (i % 10 == 0) Progress("Converting Pipe #" + CN::IntText(i));
    const std::string record = ReadLine();
    // The record loses its last two fields.
    Line(PlacePipeEndsOnJcts(Convert::LeftOfNthComma(record, CS::CountChar(record, ",") - 1)));
  }
}

void Conversion::Run() {
  std::string header, version;
  switch (TargetFormat) {
    case 3: header = "VUD VOZIDI VERSION 4.0 INPUT FILE"; appName_ = "VUD Vozidi"; version = "0104000"; break;
    case 4: header = "VUD VOZIDI VERSION 5.0 INPUT FILE"; appName_ = "VUD Vozidi"; version = "0105000"; break;
    case 31: header = "VUD RUREVUV VERSION 5.0 INPUT FILE"; appName_ = "VUD Rurevuv"; version = "1105000"; break;
    default:
      Host().ShowMessage("Error converting Ravot 2.0 file to type " + CN::IntText(TargetFormat), kCritical, "");
      throw Convert::ConversionStopped{};
  }
  Line(header);
  Line();
  Line("[APPLICATION]");
  Line("AppName= " + appName_);
  Line("Version= " + version);

  Progress("Toolbox Preferences");
  Line();
  Line("[TOOLBOX PREFERENCES]");
  Line("NumberOfToolsUsed = 20");
  Line("ToolsUsed=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
  Line("ToolIcons=8,5,24,13,3,3,3,3,6,3,3,3,3,3,4,5,14,2,2,3");
  Line("ToolIconRotation=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  Line("NumberOfToolsNotUsed = 0");

  Progress("Workspace Preferences");
  Find("[WORKSPACE PREFERENCES]");
  CopySection("[WORKSPACE PREFERENCES]");

  Progress("Parameter Preferences");
  Find("[PARAMETER PREFERENCES]");
  CopySection("[PARAMETER PREFERENCES]", [](std::string& line) {
    if (line.find("CompressorDesign") != std::string::npos) {
      const auto eq = line.find('=');
      line = "PumpDesign= " + CS::Trim(eq == std::string::npos ? line : line.substr(eq + 1));
    }
    return true;
  });

  Progress("Unit Preferences");
  Line();
  Line("[UNIT PREFERENCES]");
  Convert::WriteUnitPreferencesF2(0);

  Progress("Model Data Preferences");
  Convert::WriteDefaultModelDataPreferences();

  Progress("Output Preferences");
  Find("[OUTPUT PREFERENCES]");
  CopySection("[OUTPUT PREFERENCES]", [](std::string& line) {
    return line.find("Pipe Data") == std::string::npos && line.find("Junction Data") == std::string::npos;
  });

  Progress("Visual Preferences");
  Line();
  Line("[VISUAL PREFERENCES]");
  Convert::WriteVisualPreferences();

  Progress("Font Preferences");
  Find("[FONT PREFERENCES]");
  CopySection("[FONT PREFERENCES]");

  Progress("Database Connections");
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[DATABASE CONNECTIONS]", status);
  if (status == 0) CopySection("[DATABASE CONNECTIONS]");

  Progress("Scenario Manager");
  std::int16_t pairs = 0;
  READMOD::ReadSectionLines(InFile, "[SCENARIO MANAGER]", pairs);
  if (pairs <= 0) Stop();
  Line();
  Line("[SCENARIO MANAGER]");
  Line("Number of Scenarios= 1");
  std::int32_t index = 0;
  std::string value, message;
  READMOD::FindKeyValue("Scenario #1", index, value, message);
  if (index != 0) {
    Line("Scenario #1= " + value);
    const auto comma = value.find(',');
    if (comma != std::string::npos && comma >= 1) scenario_ = CS::Trim(value.substr(0, comma));
  }

  Progress("Scenario Settings");
  Line();
  Line("[SETTINGS -- SCENARIO #1 -- " + scenario_ + "]");
  for (const char* line :
       {"ChecklistFlags= 0, 0,  0,  0", "HPages = 1", "VPages = 1", "PresTolType = 1", "PresAbsTolType = 1",
        "PresAbsTol= 0,psia", "PresRelTol = 0.0001", "TempTolType = 0", "TempAbsTol= 0,deg. F", "TempRelTol = 0",
        "FlowTolType = 1", "FlowAbsTolType = 1", "FlowAbsTol= 0,lbm/sec", "FlowRelTol = 0.0001", "RelaxationType = 0",
        "FlowRelaxation = 1", "PresRelaxation = 1", "TempLimitUpper= -10000,None", "TempLimitLower= -10000,None",
        "FlowBalance = True", "EnergyBalance = True", "Maximum Iterations = 50000", "Keep Iteration History= 0",
        "OutputFile = None"})
    Line(line);

  Progress("Scenario System Properties");
  Line();
  Line("[FLUID DATA -- SCENARIO #1 -- " + scenario_ + "]");
  for (const char* line :
       {"Number of Fluids=  1", "Fluid 1 = Unspecified, 0, Unspecified", "Interpolation Type= 2",
        "Fraction Units Type= 1", "Temperature= 0,None", "Density= 0,None", "Viscosity= 0,None",
        "Vapor Pressure = 0, None", "Atmospheric Pressure = 1, atm", "Gravity = 1", "Properties = 0",
        "Viscosity Model = 0", "ReTransLam = 2300", "ReTransTurb = 4000", "NonnewtonianCorrect = 0",
        "ChempakPhase = 0"})
    Line(line);

  Progress("Scenario Output");
  Line();
  Line("[OUTPUT -- SCENARIO #1 -- " + scenario_ + "]");
  for (const char* line : {"Num Jct Deltas =  0", "Jct Delta Type =", "Jct Delta Units =", "Jct Delta Upstream =",
                           "Jct Delta Downstream ="})
    Line(line);

  Junctions();
  Pipes();

  Progress("Reference");
  Convert::CopyReferenceLines();
}

}  // namespace

void ConvertRavot2ModelFile() {
  Conversion conversion;
  Convert::RunModelConversion([&] { conversion.Run(); });
}

}  // namespace cvt::ConvertRavot2
