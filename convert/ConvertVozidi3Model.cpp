// The Vozidi 3.0 model conversion: the target's fixed frame, the preference sections copied or
// converted, the fluid data and solver settings rebuilt, then the junctions and pipes, and the
// rest of the source copied unchanged.
#include <memory>
#include <string>
#include <vector>

#include "convert/CPipe.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertSettings.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi3.h"
#include "convert/ConvertVozidi5.h"
#include "convert/READMOD.h"
#include "convert/Units.h"

namespace cvt::ConvertVozidi3 {

namespace CS = CommonStrings;
namespace CN = CommonNumbers;

namespace {

// Family numbers that Settings hands to Units::IsUsedUnitInFamily when it decides whether the unit
// of an absolute tolerance is in use.
constexpr int kPressureUnits = 6;
constexpr int kMassFlowRateUnits = 5;

// Message box styles: OK with the critical or the exclamation icon.
constexpr int kCritical = 16;
constexpr int kExclamation = 48;


// One object serves one conversion, and its members carry results from early steps to later ones.
// FluidData sets pipeCount_, propertiesMode_, fluidKind_ and htFluidMark_; Settings reads the
// mark, and the pipe steps at the end of Run take the rest. Moving a step in Run therefore means
// checking which members it reads and which it fills.
class Conversion {
 public:
  void Run();

 private:
  void Line(const std::string& text = {}) { OutFile.PrintLine(text); }
  void Progress(const std::string& step) { Host().ShowProgress("Now converting: " + step); }
  // Shows the warning with the step text and stops the conversion.
  [[noreturn]] void Stop() {
    // The text is whatever stepText_ last held, set by a step or passed through a READMOD call
    // that takes it as its message argument. The caption is empty until WriteOldModelTarget has
    // filled appName_, so that call has to come first.
    Host().ShowMessage("Error converting the file\r\n" + stepText_, kExclamation, appName_);
    throw Convert::ConversionStopped{};
  }
  std::string ReadLine() { return InFile.ReadLine(); }
  // Copies a required section: an empty line, the heading, the lines up to the first empty one.
  template <typename Change>
  void CopySection(const std::string& heading, Change change) {
    std::int16_t status = 0;
    READMOD::FindSection(InFile, heading, status);
    if (status != 0) Stop();
    Line();
    Line(heading);
    // The end test trims, so a line of blanks closes the section just as an empty one does, while
    // change receives the line untrimmed. The heading is written above from the argument, because
    // reading starts after it.
    for (std::string line = ReadLine(); !CS::Trim(line).empty(); line = ReadLine()) Line(change(line));
  }
  // An index of 0 means that the key is absent, which lets a caller tell a key that is not there
  // from one with an empty value. FluidData loads its section with ReadSectionLines before the
  // first lookup.
  std::string Key(const std::string& key, bool& found) {
    std::string value;
    std::int32_t index = 0;
    READMOD::FindKeyValue(key, index, value, stepText_);
    found = index != 0;
    return value;
  }
  // Counts and type codes are kept in 16 bits. A value that does not fit, such as 70000, raises an
  // overflow error here instead of wrapping to a wrong number.
  static std::int16_t ToInteger(double v) {
    const auto i = CN::RoundToInteger(v);
    if (!i) throw RunError(kErrOverflow, "Overflow");
    return *i;
  }
  // Cuts after the first equals sign and does not trim, so "HGL= 0.1, psi" gives " 0.1, psi" with
  // its leading blank, ready to be joined to a new key. A line without the sign gives empty text.
  static std::string AfterEquals(const std::string& line) {
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
  }
  void FluidData();
  void Settings();
  void ScenarioOutput();
  void Junctions();
  void PipeLosses();

  std::string appName_;
  std::string stepText_;
  std::int16_t pipeCount_ = 0;
  std::int16_t modelCount_ = 0;
  // Used from index 1: when modelCount_ is 1, the single model is models_[1].
  std::vector<std::shared_ptr<CViscosityModel>> models_;
  // Starts at 0 and becomes 1 when the Fluid key holds anything but None. FinishOldModelPipes may
  // later store it as the fluid type of the pipes.
  std::int16_t fluidKind_ = 0;
  std::string fluidName_;
  // Set when the model has a fluid but no name can be read from its description. Settings then
  // clears the heat transfer flag.
  bool htFluidMark_ = false;
  std::int16_t propertiesMode_ = 0;
};

// Reads the pipes before the fluid section, since the viscosity models and the names of further
// fluids are collected from them. Only afterwards are the section's own keys looked up and the new
// section written line by line.
void Conversion::FluidData() {
  ReadVozidi3Pipes(pipeCount_);
  CollectPipeViscosityModels(pipeCount_, modelCount_, models_);
  std::int16_t count = 0;
  READMOD::ReadSectionLines(InFile, "[FLUID DATA]", count);
  Line();
  Line("[FLUID DATA]");
  bool found = false;
  const std::string properties = Key("Properties", found);
  const std::string fluid = Key("Fluid", found);
  // The second lookup has overwritten found, so this tests the Fluid key alone. Without it the
  // section ends after its heading, and propertiesMode_ and fluidKind_ keep their 0, which makes
  // FinishOldModelPipes reset the fluid data of the pipes.
  if (!found) return;
  std::string record;
  if (CS::Trim(fluid) != "None") {
    // The HTFluid text is preferred as the description and the Fluid value is the fallback. Either
    // way the first field of the chosen text becomes the fluid name.
    std::string description = Key("HTFluid", found);
    if (!found) description = fluid;
    std::int32_t position = 1;
    std::int16_t status = 0;
    std::string name;
    READMOD::ReadTextField(description, position, READMOD::kDelimList, name, status);
    fluidName_ = CS::Trim(name);
    if (status != READMOD::kFieldRead || fluidName_.empty()) {
      fluidName_ = "Unspecified";
      htFluidMark_ = true;
    }
    fluidKind_ = 1;
    record = ConvertVozidi3FluidRecord(1, description, CS::Trim(fluid));
  } else {
    fluidName_ = "Unspecified";
    fluidKind_ = 0;
  }
  std::int16_t others = 0;
  std::vector<std::string> names;
  // Further fluids are gathered only when Properties is 1. The model fluid takes number 1 and
  // names is used from index 1, so names[j] becomes fluid j + 1: with two others the count line
  // says 3 and the loop writes Fluid 2 and Fluid 3.
  if (CN::LeadingValue(properties) == 1.0) CollectPipeFluidNames(pipeCount_, others, fluidKind_, fluidName_, names);
  Line("Number of Fluids= " + CN::IntText(others + 1));
  Line(fluidKind_ == 1 ? "Fluid 1 =" + record : "Fluid 1 = Unspecified,0,Unspecified");
  for (std::int16_t j = 1; j <= others; ++j) {
    const std::string& n = names[static_cast<std::size_t>(j)];
    const std::string head = "Fluid " + CN::IntText(j + 1);
    Line(n == "Unspecified" ? head + " = Unspecified,0,Unspecified" : head + " = " + n + ",-1," + n);
  }
  Line("Fraction Units Type= 1");
  Line("Interpolation Type= 2");
  for (const char* key : {"Temperature", "Density", "Viscosity", "Vapor Pressure", "Atmospheric Pressure", "Gravity"})
    Convert::CopyKeyValueLine(key);
  const std::string value = Key("Properties", found);
  const auto mode = found ? CN::ToInteger(CS::Trim(value)) : std::nullopt;
  // Unlike the first lookup, this one is strict: an absent key or a value that is not a number
  // ends the conversion with a type mismatch error.
  if (!mode) throw RunError(kErrTypeMismatch, "The fluid section has no readable Properties value");
  propertiesMode_ = *mode;
  // With more than one viscosity model among the pipes, mode 1 is forced so that
  // FinishOldModelPipes leaves the pipes' models alone. A source value of 0 with two models is
  // written as 1; with a single model it stays 0, the pipes are reset to model 0, and the
  // Viscosity Model line below carries that model for all of them.
  if (modelCount_ <= 1) {
    Line("Properties = " + value);
  } else {
    Line("Properties = 1");
    propertiesMode_ = 1;
  }
  Line(modelCount_ == 1 ? "Viscosity Model = " + models_[1]->BuildData() : "Viscosity Model = 0");
  Line("ReTransLam= 2300");
  Line("ReTransTurb= 4000");
}

void Conversion::Settings() {
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[SETTINGS]", status);
  if (status != 0) Stop();
  Line();
  // The loop starts with the heading itself as the current line. It matches none of the tests, so
  // it falls through to the plain copy at the bottom and is written like any other line.
  for (std::string current = "[SETTINGS]"; !CS::Trim(current).empty(); current = ReadLine()) {
    auto has = [&](const char* what) { return current.find(what) != std::string::npos; };
    if (has("ChecklistFlags")) {
      std::string line = current;
      if (htFluidMark_) {
        // The third flag (heat transfer) is cleared when the model fluid had no name.
        const auto eq = line.find('=');
        // Finds the commas around the third flag: "ChecklistFlags= 1, 1, 1, 1" becomes
        // "ChecklistFlags= 1, 1, 0, 1". The line stays as it is unless a third comma exists, that
        // is, unless a fourth flag follows. The extra flag of -1 is appended after this, so it
        // cannot shift the positions.
        std::size_t second = std::string::npos, third = std::string::npos;
        if (eq != std::string::npos) {
          const auto first = line.find(',', eq + 1);
          if (first != std::string::npos) second = line.find(',', first + 1);
          if (second != std::string::npos) third = line.find(',', second + 1);
        }
        if (third != std::string::npos) line = line.substr(0, second + 1) + " 0" + line.substr(third);
      }
      Line(line + ", -1");
      continue;
    }
    const bool hgl = has("HGL="), energy = has("Energy="), flow = has("Flow="), relaxation = has("Relaxation=");
    if (hgl || energy || flow || relaxation) {
      const std::string value = AfterEquals(current);
      // Each of these four settings takes two source lines, the value and then its type. Reading
      // the second here consumes it, so the loop goes on with the line after the pair.
      const std::string typeText = AfterEquals(ReadLine());
      const std::int16_t type = ToInteger(CN::LeadingValue(typeText));
      // Gives " 1" when the unit written beside the value is one of the used units of the family,
      // else " 0". The step text is set first because the reader receives it as its message
      // argument.
      auto unitsInUse = [&](const char* what, int family) {
        float v = 0;
        std::string units;
        stepText_ = what;
        READMOD::ReadValueAndUnitsF2(value, v, units, stepText_);
        return Units::IsUsedUnitInFamily(family, units) ? " 1" : " 0";
      };
      // Type 0 marks an absolute tolerance, another type a relative one. With type 0, "HGL= 0.1,
      // psi" gives "PresAbsTol= 0.1, psi" and a relative tolerance of 0.0001; with type 1, "HGL=
      // 0.001" gives "PresRelTol= 0.001" and a fixed absolute value without units. Energy and flow
      // follow the same split.
      if (hgl && type == 0) {
        const std::string inUse = unitsInUse("Absolute Pressure Tolerance", kPressureUnits);
        Line("PresTolType=" + typeText);
        Line(std::string("PresAbsTolType=") + inUse);
        Line("PresAbsTol=" + value);
        Line("PresRelTol=0.0001");
      } else if (hgl) {
        Line("PresTolType=" + typeText);
        Line("PresAbsTolType= -1");
        Line("PresAbsTol=0.0001, None");
        Line("PresRelTol=" + value);
      } else if (energy) {
        Line("TempTolType=" + typeText);
        Line("TempAbsTol=" + (type == 0 ? value : std::string("0.0001, None")));
        Line("TempRelTol=" + (type == 0 ? std::string("0.0001") : value));
      } else if (flow && type == 0) {
        const std::string inUse = unitsInUse("Absolute Flow Tolerance", kMassFlowRateUnits);
        Line("FlowTolType=" + typeText);
        Line(std::string("FlowAbsTolType=") + inUse);
        Line("FlowAbsTol=" + value);
        Line("FlowRelTol=0.0001");
      } else if (flow) {
        Line("FlowTolType=" + typeText);
        Line("FlowAbsTol=0.0001, None");
        Line("FlowRelTol=" + value);
      } else {
        Line("RelaxationType=" + typeText);
        // With type 0 the flow relaxation is written as 1 whatever value the source line held.
        Line("FlowRelaxation=" + (type == 0 ? std::string(" 1") : value));
        Line("PresRelaxation= 0.5");
      }
      continue;
    }
    if (has("Scroll")) continue;
    Line(current);
  }
  // These fixed lines close the section and have to be written before the next step prints its
  // empty line, which would end it.
  Line("TempLimitUpper= -10000, None");
  Line("TempLimitLower= -10000, None");
  Line("FlowBalance= -1");
  Line("EnergyBalance= -1");
}

void Conversion::ScenarioOutput() {
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[OUTPUT PREFERENCES]", status);
  if (status != 0) Stop();
  Line();
  Line("[OUTPUT -- SCENARIO #1 -- Base Scenario]");
  for (std::string line = ReadLine(); !CS::Trim(line).empty(); line = ReadLine()) {
    // The longer key is tested first, because "Jct Delta" also occurs in "Jct Delta Type" and
    // would copy the ids without renumbering them. Lines that match neither test are dropped.
    if (line.find("Jct Delta Type") != std::string::npos) {
      std::vector<std::int16_t> ids;
      std::int32_t count = -1;
      std::string message;
      READMOD::ReadIntegerArrayFields(AfterEquals(line), 1, count, ids, status, message);
      // The ids are used from index 1, so at least two elements are needed before ids[1] may be
      // read. A failed read or a count outside 1 to 1000 writes an empty list and goes on with the
      // section instead of stopping.
      if (count < 1 || count > 1000 || status > 0 || ids.size() < 2) {
        Line("Jct Delta Type= ");
        continue;
      }
      Convert::RenumberParameterIds(1, count, ids);
      std::string text = "Jct Delta Type= " + CN::PrintForm(ids[1]);
      // The first id is written whatever its value, and later ones only when they are above 0. Ids
      // 12, 0 and 5 after renumbering are written as 12 and 5.
      for (std::int32_t k = 2; k <= count && k < static_cast<std::int32_t>(ids.size()); ++k)
        if (ids[static_cast<std::size_t>(k)] > 0) text += ListSeparator + CN::PrintForm(ids[static_cast<std::size_t>(k)]);
      Line(text);
    } else if (line.find("Jct Delta") != std::string::npos) {
      Line(line);
    }
  }
  Line("ScenarioTitle=");
  Line("ScenarioReference=");
}

// Each junction passes through slot 1 of the 4.0 records: defaults, parse, then StoreOldJunction,
// which writes it out and keeps its number, place and elevation under index i for the pipes.
void Conversion::Junctions() {
  stepText_ = "Reading Junction Data";
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[JUNCTIONS]", status);
  if (status != 0) Stop();
  Line();
  Line("[JUNCTIONS -- SCENARIO #1 -- Base Scenario]");
  const std::string line = ReadLine();
  const std::string field = CS::Trim(line.substr(0, line.find(',')));
  if (field.compare(0, 17, "NumberOfJunctions") != 0) Stop();
  Line(field);
  // "NumberOfJunctions=" is 18 characters long, so "NumberOfJunctions= 25" leaves " 25" and gives
  // 25. An item with nothing after those characters counts as 0.
  const std::int16_t n = field.size() > 18 ? ToInteger(CN::LeadingValue(field.substr(18))) : std::int16_t{0};
  // One more entry than junctions, since they are stored from index 1. A negative count leaves
  // that single entry, and the loop does not run.
  Convert::Junctions.assign(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, {});
  namespace V4 = ConvertVozidi4;
  for (std::int32_t i = 1; i <= n; ++i) {
    stepText_ = "Reading Junction Data --" + CN::IntText(i);
    if (i % 10 == 0) Progress("Junction #" + CN::IntText(i));
    std::int16_t number = 0, type = 0;
    float x = 0, y = 0;
    // A junction takes two lines, the head and its data. The type has to be mapped before the
    // defaults are made, because they are chosen by the new type, and the parse then writes over
    // them.
    ReadJunctionHeadLine(ReadLine(), number, x, y, type);
    type = MapVozidi3JunctionType(type);
    V4::CreateDefaultJunction(1, type, number, x, y);
    ParseVozidi3JunctionData(1, ReadLine());
    if (V4::ConvJunctions[1].JctType == 15) V4::ConvJunctions[1].SpecialCondition = 0;
    StoreOldJunction(i);
  }
}

void Conversion::PipeLosses() {
  stepText_ = "Reading Pipe Losses";
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[LOSSES]", status);
  if (status != 0) Stop();
  // The losses are stored in the pipe objects, so this step has to run before WriteOldModelPipes
  // prints them.
  if (!ReadOldPipeLosses()) Stop();
}

// The target comes first: it refuses an unknown format before a line is written and supplies the
// caption for later messages. FluidData must precede Settings, and Junctions must precede the pipe
// steps, which fetch positions and elevations from the stored junctions.
void Conversion::Run() {
  WriteOldModelTarget("Vozidi 3.0", appName_);

  Progress("Toolbox Preferences");
  WriteOldModelToolboxAndOptimization(false);

  Progress("Workspace Preferences");
  CopySection("[WORKSPACE PREFERENCES]", [](const std::string& l) { return l; });

  Progress("Parameter Preferences");
  // Loss models 7 and 8 of the old layout are 5 and 6 of the new one.
  CopySection("[PARAMETER PREFERENCES]", [](const std::string& l) {
    if (l.find("Loss Model") == std::string::npos) return l;
    const std::int16_t model = ToInteger(CN::LeadingValue(AfterEquals(l)));
    return model == 7 ? std::string("Loss Model= 5") : model == 8 ? std::string("Loss Model= 6") : l;
  });
  // Written straight after the copied lines with no empty line between, so they still belong to
  // the parameter section.
  for (const char* l : {"PipeDesign= 1", "PipeDesignLosses= 1", "PipeDesignHeatTransfer= 1", "JctDesign= 1", "PumpDesign= 1"})
    Line(l);

  Progress("Unit Preferences");
  Convert::ConvertUnitPreferences();

  Progress("Model Data Preferences");
  Convert::WriteDefaultModelDataPreferences();

  Progress("Output Preferences");
  Convert::ConvertOutputPreferences(false);
  Progress("Visual Preferences");
  Convert::ConvertVisualPreferences();
  Progress("Font Preferences");
  CopySection("[FONT PREFERENCES]", [](const std::string& l) { return l; });
  Progress("Database Connections");
  ConvertSettings::ConvertDatabaseConnections();

  WriteOldModelToolboxAndOptimization(true);

  Progress("Scenario Manager");
  Line();
  Line("[SCENARIO MANAGER]");
  Line("Number of Scenarios= 1");
  Line("Scenario #1= Base Scenario,, 0,");

  Progress("Scenario System Properties");
  FluidData();
  Progress("Scenario Settings");
  Settings();
  Progress("Scenario Output");
  ScenarioOutput();
  Progress("Junction Data");
  Junctions();

  FinishOldModelPipes(pipeCount_, propertiesMode_, fluidKind_);
  PipeLosses();
  WriteOldModelPipes(pipeCount_);
}

}  // namespace

// ---- steps shared by the 2.0 and 3.0 model conversions ----

void WriteOldModelTarget(const std::string& sourceName, std::string& appName) {
  std::string header, version;
  // Chooses heading, program name and version together, so a new target needs all three. An
  // unknown format throws before any output.
  switch (TargetFormat) {
    case 3: header = "VUD VOZIDI VERSION 4.0 INPUT FILE"; appName = "VUD Vozidi"; version = "0104000"; break;
    case 4: header = "VUD VOZIDI VERSION 5.0 INPUT FILE"; appName = "VUD Vozidi"; version = "0105000"; break;
    case 31: header = "VUD RUREVUV VERSION 5.0 INPUT FILE"; appName = "VUD Rurevuv"; version = "1105000"; break;
    default:
      Host().ShowMessage("Error converting " + sourceName + " file to type " + CN::IntText(TargetFormat), kCritical, "");
      throw Convert::ConversionStopped{};
  }
  for (const std::string& l : {header, std::string(), std::string("[APPLICATION]"), "AppName= " + appName, "Version= " + version})
    OutFile.PrintLine(l);
}

void WriteOldModelToolboxAndOptimization(bool optimization) {
  if (!optimization) {
    OutFile.PrintLine();
    for (const char* l : {"[TOOLBOX PREFERENCES]", "NumberOfToolsUsed = 20",
                          "ToolsUsed=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
                          "ToolIcons=8,5,24,13,3,3,3,3,6,3,3,3,3,3,4,5,14,2,2,3",
                          "ToolIconRotation=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "NumberOfToolsNotUsed = 0"})
      OutFile.PrintLine(l);
    return;
  }
  // Only format 31 has these sections; for the other targets the second call from Run writes
  // nothing.
  if (TargetFormat != 31) return;
  Host().ShowProgress("Now converting: Otimization Parameters");
  for (const char* l : {"", "[PIPE OPTIMIZATION PARAMETERS]", "Number Size Ranges= 0", "Number Constraints= 0", "",
                        "[CONTROL VALVE OPTIMIZATION PARAMETERS]", "Number Control Valve Lists= 0",
                        "Number Constraints= 0", "", "[PUMP OPTIMIZATION PARAMETERS]", "Number Pump Lists= 0",
                        "Number Constraints= 0"})
    OutFile.PrintLine(l);
}

void StoreOldJunction(std::int32_t i) {
  namespace V4 = ConvertVozidi4;
  const V4::JunctionRecord& j = V4::ConvJunctions[1];
  // A type outside the stored ones ends the conversion with an error that names the junction, so
  // none is left out silently.
  if (!V4::IsStoredJunctionType(j.JctType))
    throw RunError(kErrInvalidCall, "junction " + CN::IntText(j.Number) + " is of a type (" + CN::IntText(j.JctType) +
                                        ") whose records this converter does not convert yet");
  Convert::JunctionEntry& e = Convert::Junctions[static_cast<std::size_t>(i)];
  e.number = j.Number;
  e.elevation = j.Elevation;
  e.elevationUnits = j.ElevationUnits;
  e.placed = true;
  e.x = j.XPosition;
  e.y = j.YPosition;
  if (j.JctType == 2) {
    // Pipes at a reservoir take its elevation lowered by the liquid elevation.
    const V4::ReservoirRecord& r = V4::ReservoirRecords[1];
    // An elevation of 100 feet with a liquid elevation of 10 feet is kept as 90. In differing
    // units the depth goes through feet first: 3 meters take about 9.84 from an elevation in feet.
    // With depth units of None the elevation stays as read.
    if (r.DepthUnits == j.ElevationUnits)
      e.elevation -= r.LiquidElevation;
    else if (r.DepthUnits != "None")
      e.elevation -= r.LiquidElevation * Units::LengthToFeetFactor(r.DepthUnits) * Units::FeetToLengthFactor(j.ElevationUnits);
  }
  // The 5.0 formats read their own junction layout.
  OutFile.PrintLine(TargetFormat == 3 ? V4::BuildVozidi4JunctionData(1, false) : ConvertVozidi5::BuildVozidi5JunctionData(1, 0));
}

// Fills PipeLossString of the pipes already read and returns false when the first line is not the
// loss count. The count itself is not used: an empty line ends the list.
bool ReadOldPipeLosses() {
  const std::string head = InFile.ReadLine();
  if (CS::Trim(head.substr(0, head.find(','))).compare(0, 14, "NumberOfLosses") != 0) return false;
  for (std::string line = CS::Trim(InFile.ReadLine()); !line.empty(); line = CS::Trim(InFile.ReadLine())) {
    // The columns are fixed and count from the first character after trimming: four for the label,
    // four for the pipe number, then the loss text. "Pipe  12, 0.5" gives pipe 12 and ", 0.5".
    const auto number = CN::RoundToInteger(CN::LeadingValue(line.size() > 4 ? line.substr(4, 4) : std::string()));
    if (!number) throw RunError(kErrOverflow, "Overflow");
    const std::int32_t index = Convert::FindPipeIndexByNumber(*number);
    if (index == 0) throw RunError(kErrSubscript, "a pipe loss names pipe " + CN::IntText(*number) + ", which the model lacks");
    Convert::Pipes[static_cast<std::size_t>(index)]->PipeLossString = line.size() > 8 ? line.substr(8) : std::string();
  }
  return true;
}

void FinishOldModelPipes(std::int16_t count, std::int16_t propertiesMode, std::int16_t fluidKind) {
  Host().ShowProgress("Now converting: Pipe Data");
  for (std::int32_t i = 1; i <= count; ++i) {
    if (i % 10 == 0) Host().ShowProgress("Now converting: Converting Pipe #" + CN::IntText(i));
    CPipe& pipe = *Convert::Pipes[static_cast<std::size_t>(i)];
    pipe.SetEndElevtionsToJcts();
    pipe.PlaceEndsOnJcts();
    // In modes 0 and 2 the pipes take the fluid of the whole model, so their own viscosity model
    // is set to 0. In mode 1 they keep what was read for them.
    if (propertiesMode == 0 || propertiesMode == 2) {
      pipe.ViscosityData().SetViscosityModel(0);
      pipe.FluidType = fluidKind;
    }
  }
}

// Runs last, after the ends, fluids and losses of the pipes are final, and closes the output with
// the reference lines.
void WriteOldModelPipes(std::int16_t count) {
  OutFile.PrintLine();
  OutFile.PrintLine("[PIPES -- SCENARIO #1 -- Base Scenario]");
  OutFile.PrintLine("NumberOfPipes =" + CN::IntText(count));
  Convert::WritePipeRecords(count);
  Host().ShowProgress("Now converting: Reference");
  Convert::CopyReferenceLines();
}

void ConvertVozidi3ModelFile() {
  Conversion conversion;
  Convert::RunModelConversion([&] { conversion.Run(); });
}

}  // namespace cvt::ConvertVozidi3
