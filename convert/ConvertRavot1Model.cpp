// The sibling product's 1.0 model files converted into 2.0 input files: the preferences and run
// settings kept as name-value pairs in one "[SETTINGS]" section are spread over the sections of
// the newer layout, the model becomes the single scenario "Base Scenario", every junction passes
// through the junction store into the 2.0 record, and the pipes take their losses before they
// are written.
#include <memory>
#include <vector>

#include "convert/CPipe.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertRavot1.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"
#include "convert/Units.h"

namespace cvt::ConvertRavot1 {

using namespace ConvertVozidi4;
namespace CN = CommonNumbers;
namespace CS = CommonStrings;

namespace {

constexpr int kCritical = 16;
constexpr int kExclamation = 48;
const char* const kAppName = "VUD Ravot";
const char* const kScenario = "Base Scenario";

// The steam of the older library, as the simplified steam of the 2.0 fluid list.
const char* const kSteamLine =
    "Steam (Simplified), deg. F, 1500, 200, 18.016, 0, 1165.09, deg. R, 3208.22, psia, .344, 5, 2, 0, lbf-s/ft2, "
    "1.476E-07, 4.9546E-10, -1.5429E-14, 0, 0, , Btu/hr-ft-R, .008494, 2.4951E-05, 7.8914E-09, 0, 0, , Btu/lbm-R, "
    ".52467, -2.1442E-04, 2.9835E-07, -9.363E-11, 0, , None, 0, 0, 0, 0, 0, , Btu/lbm, psia, 1279.3, 500, 1058.5, "
    ".43673, 3.9842E-05, 0, 0, 10, , 1030.6, .47908, 2.3486E-05, 0, 0, 100, , 1024.9, .47391, 2.8692E-05, 0, 0, 250, "
    ", 927.42, .62371, -2.9269E-05, 0, 0, 500, , 863.61, .70987, -5.9636E-05, 0, 0, 750, , 793.13, .80582, "
    "-9.3536E-05, 0, 0, 1000, , 710.77, .92062, -1.3468E-04, 0, 0, 1250, , 607.26, 1.0701, -.0001895, 0, 0, 1500, , "
    "801.34, .72678, -4.8929E-05, 0, 0, 1750, , 748.05, .79293, -7.0678E-05, 0, 0, 2000,";


// The default argument lets a bare Line() write an empty line, which is how the sections of the
// output are set apart.
void Line(const std::string& text = {}) { OutFile.PrintLine(text); }

// The value of a key of the loaded "[SETTINGS]" pairs.
bool Value(const std::string& key, std::string& value) {
  // FindKeyValue reports its result through the index, and an index left at 0 counts as "not
  // there". The message it may give is dropped, so the caller decides whether a missing key
  // matters.
  std::int32_t index = 0;
  std::string message;
  READMOD::FindKeyValue(key, index, value, message);
  return index != 0;
}

// A value that must be present and be a number: a missing or damaged one ends the conversion.
double RequiredNumber(const std::string& key) {
  std::string value;
  if (!Value(key, value)) throw RunError(kErrInvalidCall, "the settings lack \"" + key + "\"");
  // The test for a number comes before LeadingValue is used, so that text without one ends the run
  // as a type mismatch instead of passing on as some number.
  if (!CN::ToDouble(CS::GetFirstField(value)))
    throw RunError(kErrTypeMismatch, "the setting \"" + key + "\" is not a number");
  return CN::LeadingValue(value);
}

// Codes and counts must fit 16 bits. RoundToInteger gives an empty result for a number that does
// not, and this becomes an overflow error naming the key. The errors for a missing or non-numeric
// value come from RequiredNumber.
std::int16_t RequiredInteger(const std::string& key) {
  const auto v = CN::RoundToInteger(RequiredNumber(key));
  if (!v) throw RunError(kErrOverflow, "the setting \"" + key + "\" is out of range");
  return *v;
}

// The two numbers of a "first, second" setting; a value without its comma ends the conversion.
std::string RequiredBeforeComma(const std::string& value, const std::string& key) {
  const auto comma = value.find(',');
  if (comma == std::string::npos) throw RunError(kErrTypeMismatch, "the setting \"" + key + "\" lacks its comma");
  // The part before the comma goes back as text and is not checked as a number: "0.001, None"
  // gives "0.001".
  return CS::Trim(value.substr(0, comma));
}

// Rewrites the number at the start of the text as a whole number, so that anything after it is
// dropped: "500 " gives "500". The key serves the error message alone.
std::string LongText(const std::string& text, const std::string& key) {
  const auto v = CN::RoundToLong(CN::LeadingValue(text));
  if (!v) throw RunError(kErrOverflow, "the setting \"" + key + "\" is out of range");
  return CN::IntText(*v);
}

// Holds the state of one conversion. The steps depend on each other through the fields: the
// preferences fill the pipe color, the pipe thickness and the unit system, which Junctions and
// Pipes use later, and Pipes leaves the count with which Run has the pipes written.
class Conversion {
 public:
  void Run();

 private:
  void Progress(const std::string& stage) { Host().ShowProgress("Now converting: " + stage); }
  // Ends the run with a message that names the step last stored in stepText_, so a step must set
  // that text before it can fail. The exception leaves through Run, and [[noreturn]] lets callers
  // go on without a return of their own.
  [[noreturn]] void Stop() {
    Host().ShowMessage("Error converting the file\r\n" + stepText_, kExclamation, headerWritten_ ? kAppName : "");
    throw Convert::ConversionStopped{};
  }
  void Copy(const std::string& key) { Convert::CopyKeyValueLine(key); }
  // The first item of the next line (up to its first comma), trimmed.
  std::string CountLine() {
    // A line without a comma is taken whole, since substr with npos as its length runs to the end.
    const std::string line = InFile.ReadLine();
    return CS::Trim(line.substr(0, line.find(',')));
  }
  // The offset is the length of the key plus one for the sign after it: "NumberOfJunctions" has 17
  // characters, so its number is sought from offset 18. A line that ends there or earlier is read
  // as empty text.
  std::int32_t CountAfter(const std::string& line, std::size_t from) {
    const auto v = CN::RoundToInteger(CN::LeadingValue(line.size() > from ? line.substr(from) : std::string()));
    if (!v) throw RunError(kErrOverflow, "a count of the model is out of range");
    return *v;
  }
  void WorkspacePreferences();
  void UnitPreferences();
  void FluidData();
  void Junctions();
  void Pipes();
  void PipeLosses();

  // The name without its folders, for the run messages. When the path has no separator,
  // find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept. The colon covers
  // a name such as "C:pump.mod".
  std::string fileName_ = InputFileName.substr(InputFileName.find_last_of("/\\:") + 1);
  std::string stepText_;
  bool headerWritten_ = false;
  // The color and the thickness given here hold for the pipes when the settings lack the key or
  // when the number is out of range.
  std::int32_t pipeColor_ = 0;
  std::int16_t pipeThickness_ = 2;
  // 0 stands for both unit systems, 1 for English and 2 for SI.
  std::int16_t unitSystem_ = 1;
  std::int32_t pipeCount_ = 0;
};

void Conversion::WorkspacePreferences() {
  Line();
  Line("[WORKSPACE PREFERENCES]");
  Copy("JunctionLabelColor"), Copy("PipeLabelColor");
  std::string value;
  // The pipe color goes two ways: its text is copied into this section, and its number is kept for
  // Pipes, which sets it on the pipes it creates. The thickness below is treated alike.
  if (Value("PipeColor", value)) {
    Line("PipeColor= " + value);
    // A number out of range does not end the conversion here, unlike the required settings; the
    // pipes then get 0.
    pipeColor_ = CN::RoundToLong(CN::LeadingValue(value)).value_or(0);
  }
  Copy("SelectColor"), Copy("WorkspaceColor"), Copy("UndefinedColor");
  Line("ClosedJctColor= 255");
  if (Value("Pipe Thickness", value)) {
    Line("Pipe Thickness= " + value);
    pipeThickness_ = CN::RoundToInteger(CN::LeadingValue(value)).value_or(2);
  }
  for (const char* line : {"Vary Thickness= 0", "Thickness Parameters= 0, 0, 0, 0", "Thickness Units= None",
                           "Closed Pipe Style= 2"})
    Line(line);
  for (const char* key : {"Junction Size", "Workspace Font Name", "Workspace Font Size", "Workspace Font Bold",
                          "Workspace Font Italic"})
    Copy(key);
  for (const char* line : {"Reverse CTRL= 0", "ShowNameNumber= 1", "Use Flow Symbols=-1", "Inflow= v", "Outflow= ^",
                           "Use Closed Symbols= -1", "Show Closed Jct Border= -1", "Pipes= X", "Junctions= X"})
    Line(line);
}

void Conversion::UnitPreferences() {
  Line();
  Line("[UNIT PREFERENCES]");
  std::string units;
  Value("Units", units);
  units = CS::Upper(CS::Trim(units));
  // Text other than BOTH or SI counts as English. Trimming and upper case come first, so " si "
  // gives 2.
  unitSystem_ = units == "BOTH" ? 0 : units == "SI" ? 2 : 1;
  ModelUnitSystem = unitSystem_;
  Line("Unit System= " + CN::IntText(unitSystem_));
  std::string list;
  for (int family = 0; family < Units::kNumFamilies; ++family) {
    // Every unit of the family preferred, then the units of the model's system back in use.
    Units::HideAllUnits(family);
    // The two tests overlap on purpose of the code 0: with "BOTH" both sets of units are shown,
    // with 1 the English ones alone, and with 2 the SI ones alone.
    if (unitSystem_ != 2) Units::ShowEnglishUnits(family);
    if (unitSystem_ != 1) Units::ShowSIUnits(family);
    std::string entry = Units::GetFamilyDefaultUnits(family, unitSystem_);
    std::string given;
    // A flow or pressure unit from the settings replaces the default only if it is in use in its
    // family, so this check has to follow the Show calls above. Temperature and energy units are
    // taken without that check.
    if (family == 5 && Value("Flow Rate Units", given) && Units::IsUsedUnitInFamily(5, given)) entry = given;
    if (family == 6 && Value("Pressure Units", given) && Units::IsUsedUnitInFamily(6, given)) entry = given;
    if (family == 7 && Value("Temperature Units", given)) entry = given;
    if (family == 29 && Value("Energy Units", given)) entry = given;
    // The list gets one entry per family, in family order, even where the settings name no unit.
    list += (list.empty() ? "" : ",") + entry;
  }
  Line("Preferred Units= " + list);
  // This has to follow the loop, whose Hide and Show calls settle which units are in use.
  Units::WriteUnitsInUse(OutFile);
}

void Conversion::FluidData() {
  Line();
  Line(std::string("[FLUID DATA -- SCENARIO #1 -- ") + kScenario + "]");
  std::string count;
  Value("Number of Fluids", count);
  Line("Number of Fluids= " + count);
  const std::int16_t fluids = RequiredInteger("Number of Fluids");
  Line("Fluid Database Source= 1");
  if (fluids > 0) {
    std::int16_t status = 0;
    // FindSection serves here to find a plain line: the model's own fluid count, rebuilt from the
    // rounded number with two blanks after the sign. The line that follows it describes the fluid.
    // With a count of 1 the text sought is "Number of Fluids=  1".
    READMOD::FindSection(InFile, "Number of Fluids=  " + CN::IntText(fluids), status);
    if (status != 0) throw RunError(kErrInputPastEnd, "the model's fluid line is missing");
    std::string fluid = InFile.ReadLine();
    // The older steam fluid is swapped for a fixed line of the 2.0 fluid list, and a run message
    // tells the user of the change. Other fluids pass through as they stand.
    if (fluid.find("Steam Library") != std::string::npos) {
      fluid = kSteamLine;
      AddRunMessage(fileName_, "Steam Libary fluid converted to Steam (Simplified)", 1);
    }
    Line("Fluid 1 =" + fluid);
  }
  for (const char* line : {"Interpolation Type= 2", "Atmospheric Pressure= 1, atm", "Gamma Accuracy= 1",
                           "Sonic Accuracy= 2", "Fraction Units= 1", "Acceleration Source= 0", "Gravity= 1",
                           "ReTransLam= 2300", "ReTransTurb= 4000", "STP Pressure= 14.696, psia",
                           "STP Temperature= 60, deg. F"})
    Line(line);
}

// Each junction takes two lines of the model, a header and a data line, and leaves as one 2.0 line
// before the next is read. The record is built in slot 1 of ConvJunctions, which is used again for
// the next junction, so what later steps need is copied to Convert::Junctions.
void Conversion::Junctions() {
  Progress("Junction Data");
  stepText_ = "Reading Junction Data";
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[JUNCTIONS]", status);
  if (status != 0) Stop();
  Line();
  Line(std::string("[JUNCTIONS -- SCENARIO #1 -- ") + kScenario + "]");
  const std::string countLine = CountLine();
  if (countLine.compare(0, 17, "NumberOfJunctions") != 0) Stop();
  Line(countLine);
  const std::int32_t n = CountAfter(countLine, 18);
  // Entries count from 1 and entry 0 stays unused, hence the extra one. A negative count gives
  // that single entry, and the loop below does not run.
  Convert::Junctions.assign(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, {});
  std::int32_t teeWyes = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (i % 10 == 0) Progress("Junction #" + CN::IntText(i));
    std::string header = InFile.ReadLine();
    // Taken between the two reads, so that the message below points at the header and not at the
    // data line.
    const auto lineNumber = static_cast<long long>(InFile.Position());
    std::int16_t first = 0, number = 0, code = 0;
    float x = 0, y = 0;
    ParseRavot1JunctionHeader(header, first, number, x, y, code);
    std::int16_t type = MapRavot1TypeCode(code);
    // Codes 18 to 21 have already become 17 in the mapping, so this catches codes such as 0 or 25.
    // Going on with type 17 still uses up the data line, which keeps the later pairs of lines in
    // step.
    if (type < 1 || type > 17) {
      AddRunMessage(fileName_, "The junction header on line " + CN::IntText(lineNumber) +
                                   " has no junction type that can be read; it was written as a general component.",
                    2);
      type = 17;
    }
    // The defaults must be in place before the data line is read: this call clears ConvJunctions,
    // sets up slot 1 and prepares the type's own record.
    ConvertRavot2::CreateDefaultRavotJunction(1, type, number, x, y, unitSystem_);
    std::string data = InFile.ReadLine();
    ReadRavot1JunctionData(1, data);
    JunctionRecord& j = ConvJunctions[1];
    // Kept under the junction's place in the file, not under its number, because slot 1 is
    // overwritten on the next turn.
    Convert::JunctionEntry& e = Convert::Junctions[static_cast<std::size_t>(i)];
    e.number = j.Number;
    e.elevation = j.Elevation;
    e.elevationUnits = j.ElevationUnits;
    // A valve with exit type -1 gets a fixed back temperature of 68 deg. F, whatever the unit
    // system of the model. It must be set before the line is built below.
    if (j.JctType == 8 && SlotOne(ValveRecords).ExitType == -1) {
      SlotOne(ValveRecords).BackTemperature = 68;
      SlotOne(ValveRecords).BackTemperatureUnits = "deg. F";
    }
    if (j.JctType == 7) ++teeWyes;
    // The flag 0 asks for the complete record, with the fields common to the junction types in
    // front.
    Line(ConvertRavot2::BuildRavotJunctionData(1, 0));
  }
  if (teeWyes > 0) AddRunMessage(fileName_, CN::IntText(teeWyes) + " tee/wyes were converted.", 0);
}

// Pipes are read into Convert::Pipes and not written here, because their losses stand in a later
// section and are added by PipeLosses.
void Conversion::Pipes() {
  Progress("Pipe Data");
  stepText_ = "Reading Pipe Data";
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[PIPES]", status);
  if (status != 0) Stop();
  Line();
  Line(std::string("[PIPES -- SCENARIO #1 -- ") + kScenario + "]");
  const std::string countLine = CountLine();
  if (countLine.compare(0, 13, "NumberOfPipes") != 0) Stop();
  Line(countLine);
  pipeCount_ = CountAfter(countLine, 14);
  // A negative count becomes 0 before it sizes the list, ends the loop and, from Run, reaches
  // WritePipeRecords.
  if (pipeCount_ < 0) pipeCount_ = 0;
  Convert::Pipes.assign(static_cast<std::size_t>(pipeCount_) + 1, nullptr);
  for (std::int32_t i = 1; i <= pipeCount_; ++i) {
    if (i % 10 == 0) Progress("Reading Pipe #" + CN::IntText(i));
    auto pipe = std::make_shared<CPipe>();
    // The pipe must be in the list before its data line is parsed, since ParseRavot1PipeData is
    // given the index and not the pipe.
    Convert::Pipes[static_cast<std::size_t>(i)] = pipe;
    std::string header = InFile.ReadLine();
    std::int16_t a = 0, b = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ParseRavot1PipeHeader(header, a, b, x1, y1, x2, y2);
    std::string data = InFile.ReadLine();
    ParseRavot1PipeData(static_cast<std::int16_t>(i), data);
    pipe->AddVertex(0, x1, y1, 0.0f);
    pipe->AddVertex(0, x2, y2, 0.0f);
    // Both end vertices have been added by now, and Run has called Junctions first, so the
    // junction elevations are already stored.
    pipe->SetEndElevtionsToJcts();
    pipe->PipeColor = pipeColor_;
    pipe->PipeThickness = pipeThickness_;
  }
}

void Conversion::PipeLosses() {
  stepText_ = "Reading Pipe Losses";
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[LOSSES]", status);
  if (status != 0) Stop();
  // The count line is checked for its key alone; its number is not used, because the loop below
  // ends at the first blank line.
  if (CountLine().compare(0, 14, "NumberOfLosses") != 0) Stop();
  for (std::string line = CS::Trim(InFile.ReadLine()); !line.empty(); line = CS::Trim(InFile.ReadLine())) {
    if (line.size() < 8) throw RunError(kErrInvalidCall, "a pipe loss line is too short");
    // The trimmed line is read by columns: characters 5 to 8 hold the pipe number and the rest,
    // from character 9, is the loss text. With "  12" in those columns the text goes to pipe 12.
    // The length test above keeps both substr calls within the line.
    const auto number = CN::RoundToInteger(CN::LeadingValue(line.substr(4, 4)));
    // A number that does not fit 16 bits is treated like an unknown pipe: index 0 is no pipe, as
    // the list counts from 1.
    const std::int32_t index = number ? Convert::FindPipeIndexByNumber(*number) : 0;
    if (index == 0) throw RunError(kErrSubscript, "a pipe loss names a pipe the model lacks");
    // The text replaces what the pipe held, so of two lines for one pipe the later one stays.
    Convert::Pipes[static_cast<std::size_t>(index)]->PipeLossString = line.substr(8);
  }
}

// Writes the new file from top to bottom, so the order of the calls is the order of its sections.
// The settings are loaded first because Value and Copy look their keys up among them.
void Conversion::Run() {
  std::int16_t pairs = 0;
  READMOD::ReadSectionLines(InFile, "[SETTINGS]", pairs);
  if (pairs <= 0) Stop();
  // Target format 12 is the one this conversion produces. The test stands before the first output
  // line, so nothing has been written when it fails.
  if (TargetFormat != 12) {
    Host().ShowMessage("Error converting Ravot 1.0 file to type " + CN::IntText(TargetFormat), kCritical, "");
    throw Convert::ConversionStopped{};
  }
  Line("VUD RAVOT VERSION 2.0 INPUT FILE");
  Line();
  Line("[APPLICATION]");
  Line(std::string("AppName= ") + kAppName);
  Line("Version= 0602000");
  // From here on Stop shows its message under the application's name instead of an empty title.
  headerWritten_ = true;

  Progress("Toolbox Preferences");
  Line();
  Line("[TOOLBOX PREFERENCES]");
  // The count must agree with the lists that follow: 17 tools, one for each junction type code
  // from 1 to 17.
  Line("NumberOfToolsUsed = 17");
  Line("ToolsUsed=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
  Line("ToolIcons=7,24,8,13,3,3,3,3,6,3,3,3,3,3,4,14,3");
  Line("ToolIconRotation=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  Line("NumberOfToolsNotUsed = 0");

  Progress("Workspace Preferences");
  WorkspacePreferences();

  Progress("Parameter Preferences");
  Line();
  Line("[PARAMETER PREFERENCES]");
  for (const char* line : {"Loss Model= 0", "Elevation Specified= 0", "Default Elevation= 0, None", "PipeDesign= 1",
                           "PipeDesignLosses= 1", "PipeDesignHeatTransfer= 1", "JctDesign= 1", "CompressorDesign= 1"})
    Line(line);

  Progress("Unit Preferences");
  UnitPreferences();

  Progress("Model Data Preferences");
  Convert::WriteRavotModelDataPreferences();

  Progress("Output Preferences");
  Convert::ConvertOutputPreferences(true);
  Line("General Section Options= -1,-1,-1,-1,-1,-1,-1");
  Copy("Digits");
  Line("Use Exponential= 0");
  Line("Column Alignment= 0");
  Line("Magnitude Limit= 6");
  Copy("Output To Printer"), Copy("Output To File");
  Line("Auto Transfer Results= 0");
  Line("Transfer Valve State= 0");
  Line("Save Model After Transfer= 0");
  Copy("Analysis Title");

  Progress("Visual Preferences");
  Line();
  Line("[VISUAL PREFERENCES]");
  Convert::WriteVisualPreferences();

  Progress("Font Preferences");
  Line();
  Line("[FONT PREFERENCES]");
  Copy("Font Name"), Copy("Font Size"), Copy("Font Bold"), Copy("Font Italic");

  Progress("Database Connections");
  Line();
  Line("[DATABASE CONNECTIONS]");
  Line("Number of Databases= 0");

  Progress("Scenario Manager");
  Line();
  Line("[SCENARIO MANAGER]");
  Line("Number of Scenarios= 1");
  Line(std::string("Scenario #1= ") + kScenario + ",, 0,");

  Progress("Scenario Settings");
  Line();
  Line(std::string("[SETTINGS -- SCENARIO #1 -- ") + kScenario + "]");
  ConvertRavot1Settings();

  Progress("Scenario System Properties");
  FluidData();

  // The order matters: the pipes follow the stored junctions, the losses look up pipes by number,
  // and the pipes are written once their losses are attached.
  Junctions();
  Pipes();
  PipeLosses();
  Convert::WritePipeRecords(pipeCount_);

  Progress("Reference");
  Convert::CopyReferenceLines();
}

}  // namespace

// Writes the body of the scenario's settings section from the loaded pairs; the caller has already
// written the heading. The required keys end the conversion with an error when they are missing.
void ConvertRavot1Settings() {
  Convert::CopyKeyValueLine("ChecklistFlags");
  Convert::CopyKeyValueLine("HPages");
  Convert::CopyKeyValueLine("VPages");
  struct Group {
    const char *typeKey, *valueKey, *typeLine, *absoluteLine, *relativeLine;
  };
  const Group groups[] = {{"PressureType", "Pressure", "PresTolType= ", "PresAbsTol=", "PresRelTol="},
                          {"EnthalpyType", "Enthalpy", "EnthTolType= ", "EnthAbsTol=", "EnthRelTol="},
                          {"FlowType", "Flow", "FlowTolType= ", "FlowAbsTol=", "FlowRelTol="}};
  // The older file has one tolerance and a type per quantity, the newer one an absolute and a
  // relative tolerance. With type 0 and "0.001, psia" the value becomes the absolute one and the
  // relative one is 0.0001. With another type the part before the comma, 0.001, becomes the
  // relative one and the absolute one is "0.0001, None".
  for (const Group& g : groups) {
    const std::int16_t type = RequiredInteger(g.typeKey);
    std::string value;
    if (!Value(g.valueKey, value)) throw RunError(kErrInvalidCall, std::string("the settings lack \"") + g.valueKey + "\"");
    Line(g.typeLine + CN::IntText(type));
    if (type == 0) {
      Line(g.absoluteLine + value);
      Line(std::string(g.relativeLine) + "0.0001");
    } else {
      Line(std::string(g.absoluteLine) + "0.0001, None");
      Line(g.relativeLine + RequiredBeforeComma(value, g.valueKey));
    }
  }
  Line("ConsTolType= 1");
  Line("ConsAbsTol= 0.0001, None");
  Line("ConsRelTol= 0.0001");
  // Old method 1 becomes 5, while 2 and 3 keep their numbers. For method 2 the old "Segments"
  // value goes to "Mach Size", and "Segments" itself is fixed at 2. Another number writes none of
  // these four lines.
  switch (RequiredInteger("Method")) {
    case 1:
      Line("Method= 5"), Line("Segment Units= None"), Line("Segments= 2"), Line("Mach Size= .01");
      break;
    case 2: {
      std::string segments;
      if (!Value("Segments", segments)) throw RunError(kErrInvalidCall, "the settings lack \"Segments\"");
      Line("Method= 2"), Line("Segment Units= None"), Line("Segments= 2"), Line("Mach Size= " + segments);
      break;
    }
    case 3:
      Line("Method= 3");
      Convert::CopyKeyValueLine("Segment Units");
      Convert::CopyKeyValueLine("Segments");
      Line("Mach Size= .01");
      break;
    default: break;
  }
  Convert::CopyKeyValueLine("RelaxationType");
  Convert::CopyKeyValueLine("Relaxation", "FlowRelaxation");
  for (const char* line : {"PressureRelaxation= 0.5", "TempLimitUpper= -10000, None", "TempLimitLower= -10000, None",
                           "FlowBalance= -1", "EnergyBalance= -1"})
    Line(line);
  std::string iterations;
  if (!Value("Maximum Iterations", iterations)) throw RunError(kErrInvalidCall, "the settings lack \"Maximum Iterations\"");
  // One old setting holds two limits: "500, 100" becomes "Maximum Iterations= 500" and "Maximum
  // Local Iterations= 100".
  const auto comma = iterations.find(',');
  if (comma == std::string::npos) throw RunError(kErrTypeMismatch, "the setting \"Maximum Iterations\" lacks its comma");
  Line("Maximum Iterations= " + LongText(iterations.substr(0, comma), "Maximum Iterations"));
  Line("Maximum Local Iterations= " + LongText(iterations.substr(comma + 1), "Maximum Iterations"));
  Convert::CopyKeyValueLine("Keep Iteration History");
  Convert::CopyKeyValueLine("OutputFile");
}

void ConvertRavot1ModelFile() {
  // InputFileName must be set before this object is built, since the object takes the file's short
  // name from it at once.
  Conversion conversion;
  Convert::RunModelConversion([&] { conversion.Run(); });
}

}  // namespace cvt::ConvertRavot1
