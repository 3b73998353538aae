/*
 * Converts a Vozidi 2.0 model by reading its sections from InFile and writing the target's
 * sections line by line. The settings are loaded first, because the preference, fluid and solver
 * sections are looked up in them by key. The pipes are read before the fluid section is written,
 * since the fluid list can depend on their fluid names, but they are written last, after the
 * junctions and losses. Each junction passes through slot 1 of the shared junction store: it is
 * created with defaults, filled from its data line and stored. Record lines are consumed from the
 * left, so the order of the read calls is the field order of the file.
 */
#include "convert/ConvertVozidi2.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "convert/CPipe.h"
#include "convert/CPumpConfiguration.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi3.h"
#include "convert/ConvertVozidi5.h"
#include "convert/CvtFile.h"
#include "convert/ModelConversion.h"
#include "convert/OldJunctionLines.h"
#include "convert/READMOD.h"
#include "convert/Units.h"

namespace cvt::ConvertVozidi2 {

namespace CS = CommonStrings;
namespace CN = CommonNumbers;
namespace V4 = ConvertVozidi4;
using ConvertVozidi3::OldRecordFields;

namespace {

// The limit is the largest finite float. A number beyond it, such as 1e39, becomes 0, because
// converting it to float would be undefined.
float Single(OldRecordFields& f) {
  const double v = f.Number();
  return v > 3.4028234663852886e38 || v < -3.4028234663852886e38 ? 0.0f : static_cast<float>(v);
}

// The last field of a line: the whole rest, trimmed.
void LastText(OldRecordFields& f, std::string& value) { value = CS::Trim(f.Rest()); }

}  // namespace

// ---- junctions ----

void ParseVozidi2JunctionData(std::int16_t n, const std::string& line) {
  // An index outside the store is ignored without an error, unlike in ParseVozidi2PipeData, which
  // throws.
  if (n < 0 || static_cast<std::size_t>(n) >= V4::ConvJunctions.size()) return;
  V4::JunctionRecord& j = V4::ConvJunctions[static_cast<std::size_t>(n)];
  // Pipe numbers are kept from slot 1 on, so eleven entries give room for ten pipes.
  if (j.PipeNumber.size() < 11) j.PipeNumber.resize(11, 0);
  OldRecordFields f(line);
  f.Integer(j.Number);
  f.Text(j.Name);
  // The type goes into a local, not into the record, so that the record keeps the type it was
  // created with and the two can be compared below.
  std::int16_t code = 0;
  f.Integer(code);
  f.Integer(j.Defined);
  f.Skip();
  // The count is kept twice: pipes stays as the line gives it and tells the group readers how many
  // groups to consume, while j.NumberOfPipes may be lowered to what the type's record can hold.
  // Starting from the record's value keeps that value when the field gives no integer.
  std::int16_t pipes = j.NumberOfPipes;
  f.Integer(pipes);
  j.NumberOfPipes = pipes;
  f.Integer(j.Locked);
  j.Elevation = Single(f);
  f.Text(j.ElevationUnits);
  j.InitialPressure = f.Number();
  f.Text(j.InitialPressureUnits);
  f.Integer(j.InitialPressureType);
  f.Integer(j.IconRotation);
  f.Text(j.CustomName);
  f.Text(j.RawDataFileName);

  // The 2.0 numbering is the store's but for the general component (18). A data line of another
  // type than the junction's first line would write into a record that is not the junction's:
  // its type block is left unread and the junction keeps its type's defaults.
  const std::int16_t type = code == 18 ? std::int16_t{20} : code;
  // Code 18 becomes 20 and passes if the record was created as type 20. A code of 19 stops here,
  // although MapVozidi2JunctionType turns 19 on the first line into 20 as well. The common fields
  // above are already stored at this point.
  if (code < 1 || code > 18 || type != j.JctType) return;
  switch (type) {
    case 1: {
      // The type's own data goes to slot 1 of its store in this and the other cases, whatever n
      // is. The caller therefore has to store one junction before it reads the next.
      V4::BranchRecord& b = V4::BranchRecords[1];
      f.Integer(b.Number);
      b.BoundaryFlow = Single(f);
      f.Text(b.BoundaryFlowUnits);
      f.Integer(b.BoundaryFlowType);
      ConvertVozidi3::ReadLossFactorGroups(f, j, pipes, b.ConnectionPipeNumber, b.K_In, b.K_Out);
      break;
    }
    case 2: {
      V4::ReservoirRecord& r = V4::ReservoirRecords[1];
      f.Integer(r.Number);
      r.LiquidElevation = Single(f);
      f.Text(r.DepthUnits);
      r.SurfacePressure = Single(f);
      f.Text(r.SurfacePressureUnits);
      r.Density = Single(f);
      f.Text(r.DensityUnits);
      // The liquid elevation has to be read before this call, which copies it into the depth of
      // each pipe.
      ConvertVozidi3::ReadReservoirGroups(f, j, pipes, r);
      break;
    }
    case 3: {
      V4::AssignedFlowRecord& a = V4::AssignedFlowRecords[1];
      f.Integer(a.Number);
      f.Integer(a.FlowType);
      a.Flow = Single(f);
      f.Text(a.FlowUnits);
      f.Integer(a.Position);
      a.LossValue = Single(f);
      // The two pipe numbers go into the junction's common list and into the type's own record.
      ConvertVozidi3::ReadTwoPipes(f, j, a.ConnectionPipeNumber);
      break;
    }
    case 4: {
      V4::AssignedPressureRecord& a = V4::AssignedPressureRecords[1];
      f.Integer(a.Number);
      a.Pressure = Single(f);
      f.Text(a.PressureUnits);
      ConvertVozidi3::ReadLossFactorGroups(f, j, pipes, a.ConnectionPipeNumber, a.K_In, a.K_Out);
      break;
    }
    case 5:
    case 6: ConvertVozidi3::ReadAreaChangeOrBendBlock(f, j, type); break;
    // False, because the 2.0 line has no loss type between the rotation and the pipes; asking for
    // one would take the first pipe number instead.
    case 7: ConvertVozidi3::ReadTeeBlock(f, j, false); break;
    case 8: {
      V4::ValveRecord& v = V4::ValveRecords[1];
      f.Integer(v.Number);
      f.Integer(v.Curve.LossType);
      ConvertVozidi3::ReadCurveUnits(f, v.Curve);
      ConvertVozidi3::ReadTwoPipes(f, j, v.ConnectionPipeNumber);
      f.Integer(v.ExitType);
      f.Integer(v.BackPressureType);
      v.BackPressure = Single(f);
      f.Text(v.BackPressureUnits);
      v.Areas.RestrictedArea = Single(f);
      f.Text(v.Areas.RestrictedAreaUnits);
      ConvertVozidi3::ReadFiveConstants(f, v.Curve);
      // This has to follow the constants, since the loss factor is the first of them.
      ConvertVozidi3::SetLossValueFromCurve(v.Curve, v.LossValueUser);
      break;
    }
    case 9: {
      V4::ControlValveRecord& c = V4::ControlValveRecords[1];
      f.Integer(c.Number);
      f.Integer(c.ValveType);
      f.Integer(c.ControlType);
      c.ControlValue = Single(f);
      f.Text(c.ControlUnits);
      // With an empty span the pipe numbers are kept only in the junction's common list.
      ConvertVozidi3::ReadTwoPipes(f, j, {});
      f.Integer(c.ClosedType);
      break;
    }
    case 10: {
      V4::CheckValveRecord& c = V4::CheckValveRecords[1];
      f.Integer(c.Number);
      f.Integer(c.CheckValveType);
      f.Integer(c.Curve.LossType);
      ConvertVozidi3::ReadCurveUnits(f, c.Curve);
      ConvertVozidi3::ReadTwoPipes(f, j, {});
      f.Integer(c.DeltaPressureType);
      c.DeltaPressure = Single(f);
      f.Text(c.DeltaPressureUnits);
      c.SecondPressure = Single(f);
      f.Text(c.SecondPressureUnits);
      c.Areas.RestrictedArea = Single(f);
      f.Text(c.Areas.RestrictedAreaUnits);
      ConvertVozidi3::ReadFiveConstants(f, c.Curve);
      ConvertVozidi3::SetLossValueFromCurve(c.Curve, c.LossValue);
      break;
    }
    case 11: ConvertVozidi3::ReadDeadEndBlock(f, j); break;
    case 12:
    // False, because a 2.0 orifice line is not searched for a flow area type after its constants.
    case 14: ConvertVozidi3::ReadOrificeOrScreenBlock(f, j, type, false); break;
    case 13: ConvertVozidi3::ReadVenturiBlock(f, j); break;
    case 15: {
      V4::HeatExchangerRecord& h = V4::HeatExchangerRecords[1];
      f.Integer(h.Number);
      f.Integer(h.Curve.LossType);
      ConvertVozidi3::ReadCurveUnits(f, h.Curve);
      ConvertVozidi3::ReadTwoPipes(f, j, {});
      ConvertVozidi3::ReadFiveConstants(f, h.Curve);
      ConvertVozidi3::SetLossValueFromCurve(h.Curve, h.LossValue);
      break;
    }
    case 16: {
      V4::SprayRecord& s = V4::SprayRecords[1];
      f.Integer(s.Number);
      s.LossValue = Single(f);
      f.Integer(s.ExitPressureType);
      s.ExitPressure = Single(f);
      f.Text(s.ExitPressureUnits);
      s.FlowArea = Single(f);
      f.Text(s.FlowAreaUnits);
      // The group reader needs a place for the connection numbers. A spray's type record is not
      // given them here, so they go into a local that is dropped.
      V4::PipeIntegers connection{};
      ConvertVozidi3::ReadLossFactorGroups(f, j, pipes, connection, s.K_In, s.K_Out);
      break;
    }
    case 17: {
      V4::PumpRecord& p = V4::PumpRecords[1];
      f.Integer(p.Number);
      f.Integer(p.PumpType);
      f.Integer(p.PressureType);
      f.Text(p.PressureUnits);
      f.Integer(p.FlowType);
      f.Text(p.FlowUnits);
      ConvertVozidi3::ReadTwoPipes(f, j, {});
      // Three fields are not taken over, but they must be passed so that the next read meets the
      // first curve constant.
      f.Skip(), f.Skip(), f.Skip();
      // The head curve goes into the pump's configuration as well, so that the written record
      // keeps it: the newer records hold a pump's curve only in its configurations.
      auto config = std::make_shared<CPumpConfiguration>();
      // Configurations are numbered from 1; slot 0 stays null.
      p.PumpConfig.assign(2, nullptr);
      p.PumpConfig[1] = config;
      p.NumCurveFitConsts = 0;
      for (int k = 0; k < 5; ++k) {
        const float c = Single(f);
        p.CurveFitConstant[static_cast<std::size_t>(k)] = c;
        config->SetCurveFitConstant(k, c);
        // The count reaches to the last constant that is not 0, so zeros in between are included:
        // 5, 0, 2, 0, 0 gives 3.
        if (c != 0) p.NumCurveFitConsts = static_cast<std::int16_t>(k + 1);
      }
      config->NumCurveFitConsts = p.NumCurveFitConsts;
      // This step moves the design value out of the constants and overwrites the raw data file
      // name, so both must have been read before it.
      ConvertVozidi3::FinishOldPumpLine(p, j, *config);
      break;
    }
    case 20: ConvertVozidi3::ReadGeneralComponentBlock(f, j); break;
    // Types 18 and 19 do not occur in this switch: code 18 has become 20 and higher codes have
    // returned above.
    default: break;
  }
}

// ---- pipes ----

void ParseVozidi2PipeCoordinates(const std::string& line, std::int16_t& f1, std::int16_t& f2, float& x1, float& y1,
                                 float& x2, float& y2) {
  OldRecordFields f(line);
  f.Integer(f1);
  f.Integer(f2);
  x1 = Single(f);
  y1 = Single(f);
  x2 = Single(f);
  y2 = Single(f);
}

// The pipe object must already be in its slot, as ReadVozidi2Pipes arranges before the call. Index
// 0, an index past the end and an empty slot raise the subscript error.
void ParseVozidi2PipeData(std::int32_t index, const std::string& line) {
  if (index < 1 || index >= static_cast<std::int32_t>(Convert::Pipes.size()) || !Convert::Pipes[static_cast<std::size_t>(index)])
    throw RunError(kErrSubscript, "Subscript out of range");
  CPipe& p = *Convert::Pipes[static_cast<std::size_t>(index)];
  OldRecordFields f(line);
  ConvertVozidi3::ReadOldPipeGeometry(f, p);
  p.SetRoughness(Single(f));
  std::string text;
  // Text returns false when no separator ends the field; the pipe then keeps the units it was
  // built with.
  if (f.Text(text)) p.SetRoughnessUnits(text);
  std::int16_t roughnessType = p.RoughnessType();
  if (f.Integer(roughnessType)) p.SetRoughnessType(roughnessType);
  ConvertVozidi3::ReadOldPipeMaterialAndFluid(f, p);
  // These units end the line with no separator behind them, so Text would refuse them and the
  // whole rest is taken.
  LastText(f, p.VaporPressureUnits);
}

void ReadVozidi2Pipes(std::int16_t& count) {
  TextInput& file = InFile;
  std::int16_t status = 0;
  READMOD::FindSection(file, "[PIPES]", status);
  // Without the section or its count line, both count and the pipe list stay as they were.
  if (status != 0) return;
  std::int16_t n = 0;
  READMOD::ReadKeyInteger(file, "NumberOfPipes", n, status);
  if (status != 0) return;
  if (n < 0) n = 0;
  count = n;
  // One slot more than there are pipes, because pipes are numbered from 1 and slot 0 stays null.
  Convert::Pipes.assign(static_cast<std::size_t>(n) + 1, nullptr);
  // A section that holds fewer pipes than its count is damaged: its end is not read as pipes.
  auto next = [&](std::int32_t i) {
    // The end of the file gives an empty line, so a file that is cut short and a section that runs
    // into the next heading, such as "[JUNCTIONS]", are caught by the same test.
    std::string line = file.AtEnd() ? std::string() : file.ReadLine();
    const std::string trimmed = CS::Trim(line);
    if (trimmed.empty() || trimmed.front() == '[')
      throw RunError(kErrInputPastEnd, "the pipe section ends at pipe " + CN::IntText(i) + " of " + CN::IntText(n));
    return line;
  };
  for (std::int32_t i = 1; i <= n; ++i) {
    if (i % 10 == 0) Host().ShowProgress("Now Reading Pipe #" + std::to_string(i));
    auto pipe = std::make_shared<CPipe>();
    // The pipe is put into its slot before its data line is parsed, because the parser finds it by
    // index. The vertices added afterwards go to the same object.
    Convert::Pipes[static_cast<std::size_t>(i)] = pipe;
    std::int16_t f1 = 0, f2 = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The two calls of next must stay in this order: the coordinate line comes first and the data
    // line second.
    ParseVozidi2PipeCoordinates(next(i), f1, f2, x1, y1, x2, y2);
    ParseVozidi2PipeData(i, next(i));
    // A 2.0 pipe is a straight line, so its two ends are its only vertices.
    pipe->AddVertex(0, x1, y1, 0.0f);
    pipe->AddVertex(0, x2, y2, 0.0f);
  }
}

// ---- the model ----

namespace {

// Family numbers as Units::IsUsedUnitInFamily expects them. In the tolerance step of Settings the
// same number also decides between the "Pres" and "Flow" keys.
constexpr int kPressureUnits = 6;
constexpr int kMassFlowRateUnits = 5;

// Carries what later steps need from earlier ones: FluidData sets the pipe count, the fluid kind
// and name and the properties mode, and Run hands them on when the pipes are finished and written.
// The defaults describe a model with no pipes and an unspecified fluid.
class Conversion : Convert::ModelConversion {
 public:
  void Run();

 private:
  // The trimmed value of a setting; found tells whether the settings hold it.
  std::string Key(const std::string& key, bool& found) {
    std::string value, message;
    std::int32_t index = 0;
    // The search runs over the lines that Run loads from "[SETTINGS]", so Key is of use only after
    // that. Index 0 stands for a key that was not found.
    READMOD::FindKeyValue(key, index, value, message);
    found = index != 0;
    return CS::Trim(value);
  }
  void Copy(std::initializer_list<const char*> keys) {
    for (const char* key : keys) Convert::CopyKeyValueLine(key);
  }
  static std::int16_t ToInteger(double v) {
    const auto i = CN::RoundToInteger(v);
    // A setting that gives no integer ends the conversion, while a junction or pipe field in the
    // same state just keeps its default.
    if (!i) throw RunError(kErrOverflow, "Overflow");
    return *i;
  }
  // The next line of junction i; a section that holds fewer junctions than its count is damaged.
  static std::string JunctionLine(std::int32_t i) {
    // Works like the line reader of the pipes: the end of the file, a blank line or the heading of
    // another section counts as a missing junction.
    std::string line = InFile.AtEnd() ? std::string() : InFile.ReadLine();
    const std::string trimmed = CS::Trim(line);
    if (trimmed.empty() || trimmed.front() == '[')
      throw RunError(kErrInputPastEnd, "the junction section ends at junction " + CN::IntText(i));
    return line;
  }
  void Preferences();
  void FluidData();
  void Settings();
  void Junctions();
  void PipeLosses();

  std::int16_t pipeCount_ = 0;
  std::int16_t fluidKind_ = 0;
  std::string fluidName_ = "Unspecified";
  std::int16_t propertiesMode_ = 0;
};

// Builds the preference sections from settings copied under the same key, fixed lines for what is
// not taken from the old file, and a few values that are rewritten. The order of the calls is the
// order of the lines in the output.
void Conversion::Preferences() {
  Progress("Toolbox Preferences");
  // The same helper is called again with true after the database connections; the flag tells the
  // two places apart.
  ConvertVozidi3::WriteOldModelToolboxAndOptimization(false);

  Progress("Workspace Preferences");
  Line();
  Line("[WORKSPACE PREFERENCES]");
  Copy({"JunctionLabelColor", "PipeLabelColor", "PipeColor", "SelectColor", "WorkspaceColor", "UndefinedColor"});
  Line("ClosedJctColor= 255");
  bool found = false;
  const std::string thickness = Key("Pipe Thickness", found);
  if (found) Line("Pipe Thickness= " + thickness);
  for (const char* l : {"Vary Thickness= 0", "Thickness Parameters= 0, 0, 0, 0", "Thickness Units= None", "Closed Pipe Style= 2"})
    Line(l);
  Copy({"Junction Size", "Workspace Font Name", "Workspace Font Size", "Workspace Font Bold", "Workspace Font Italic"});
  for (const char* l : {"Reverse CTRL= 0", "ShowNameNumber= 1", "Use Flow Symbols=-1", "Inflow= v", "Outflow= ^",
                        "Use Closed Symbols= -1", "Show Closed Jct Border= -1", "Pipes= X", "Junctions= X"})
    Line(l);

  Progress("Parameter Preferences");
  Line();
  Line("[PARAMETER PREFERENCES]");
  Copy({"HGL/Pressure", "Flow Rate", "Loss Model", "Elevation Specified"});
  // The older files give the default elevation as a bare number; the program reads a value and
  // its units, and an elevation given with no units has none ("None").
  const std::string elevation = Key("Default Elevation", found);
  // A value with no comma gets the missing units, so "100" is written as "100, None", while "100,
  // feet" stays as it is.
  if (found) Line("Default Elevation= " + CS::Trim(elevation) + (elevation.find(',') == std::string::npos ? ", None" : ""));
  for (const char* l : {"PipeDesign= 1", "PipeDesignLosses= 1", "PipeDesignHeatTransfer= 1", "JctDesign= 1", "PumpDesign= 1"})
    Line(l);

  Progress("Unit Preferences");
  Line();
  Line("[UNIT PREFERENCES]");
  const std::string units = CS::Upper(Key("Units", found));
  // The word is compared in capitals, so "English" gives 1 and "si" gives 2. A missing setting or
  // another word gives 0.
  Convert::WriteUnitPreferencesF2(!found ? 0 : units == "ENGLISH" ? 1 : units == "SI" ? 2 : 0);

  Progress("Model Data Preferences");
  Convert::WriteDefaultModelDataPreferences();

  Progress("Output Preferences");
  Line();
  Line("[OUTPUT PREFERENCES]");
  for (const char* l : {"Pipe Data Order= 3,22,17,21,31,14,15,8,9,89",
                        "Pipe Data Units= gal/min,psid,psid,psid,feet,psia,psia,psia,psia,None",
                        "Junction Data Order= 7,9,1,3,27,28,2,4,8,10",
                        "Junction Data Units= feet,feet,psia,psia,lbm/sec,gal/min,psia,psia,feet,feet",
                        "General Section Options= -1,-1,-1,-1,-1,-1,-1", "Wrap Headers = 1"})
    Line(l);
  Copy({"Digits"});
  for (const char* l : {"Use Exponential = 0", "Column Alignment = 0", "Magnitude Limit = 6"}) Line(l);
  Copy({"Output To Printer", "Output To File"});
  for (const char* l : {"Auto Transfer Results=  0", "Transfer Valve State=  0", "Save Model After Transfer=  0"}) Line(l);
  Copy({"Analysis Title"});

  Progress("Visual Preferences");
  Line();
  Line("[VISUAL PREFERENCES]");
  Convert::WriteVisualPreferences();

  Progress("Font Preferences");
  Line();
  Line("[FONT PREFERENCES]");
  Copy({"Font Name", "Font Size", "Font Bold", "Font Italic"});

  Progress("Database Connections");
  Line();
  Line("[DATABASE CONNECTIONS]");
  Line("Number of Databases= 0");

  ConvertVozidi3::WriteOldModelToolboxAndOptimization(true);

  Progress("Scenario Manager");
  Line();
  Line("[SCENARIO MANAGER]");
  Line("Number of Scenarios= 1");
  // The converted model has this one scenario. The junction and output headings written later
  // repeat its number and title and have to stay in step with it.
  Line("Scenario #1= Base Scenario,, 0,");
}

// Reads the pipes before it writes anything, because the fluid list may be built from their fluid
// names. If the settings hold no Fluid key, the section ends after its heading, and the fluid kind
// and properties mode stay 0.
void Conversion::FluidData() {
  ReadVozidi2Pipes(pipeCount_);
  Line();
  Line("[FLUID DATA]");
  bool found = false;
  const std::string properties = Key("Properties", found);
  // This overwrites found, so only the presence of Fluid decides whether the section goes on;
  // Properties is checked further down.
  const std::string fluid = Key("Fluid", found);
  if (!found) return;
  std::string record;
  if (fluid != "None") {
    const std::string description = Key("HTFluid", found);
    if (found) {
      fluidKind_ = 1;
      std::int32_t position = 1;
      std::int16_t status = 0;
      std::string name;
      // Only the name is taken here, to be compared with the fluid names of the pipes. The record
      // below is built from the whole description, read again from its first field.
      READMOD::ReadTextField(description, position, READMOD::kDelimList, name, status);
      name = CS::Trim(name);
      fluidName_ = status == READMOD::kFieldRead && !name.empty() ? name : "Unspecified";
      record = ConvertVozidi3::ConvertVozidi3FluidRecord(1, description, fluid);
    }
  }
  std::int16_t others = 0;
  std::vector<std::string> names;
  // Only a Properties value of 1 lists the fluids of single pipes. The call also changes the
  // pipes: it sets their fluid type and renames "None".
  if (CN::LeadingValue(properties) == 1.0)
    ConvertVozidi3::CollectPipeFluidNames(pipeCount_, others, fluidKind_, fluidName_, names);
  // The fluid from the settings is number 1, and names[k] is written as fluid k + 1. With two
  // others there are three fluids, and names[1] becomes "Fluid 2".
  Line("Number of Fluids= " + CN::IntText(others + 1));
  Line(fluidKind_ == 1 ? "Fluid 1 =" + record : "Fluid 1 = Unspecified,0,Unspecified");
  for (std::int16_t k = 1; k <= others; ++k) {
    const std::string& name = names[static_cast<std::size_t>(k)];
    const std::string head = "Fluid " + CN::IntText(k + 1);
    Line(name == "Unspecified" ? head + " = Unspecified,0,Unspecified" : head + " = " + name + ",-1," + name);
  }
  Line("Fraction Units Type= 1");
  Line("Interpolation Type= 2");
  Copy({"Temperature", "Density", "Viscosity", "Vapor Pressure", "Atmospheric Pressure", "Gravity"});
  const std::string value = Key("Properties", found);
  // A missing Properties counts as 0, but one that is present and cannot be read as an integer
  // stops the conversion.
  const auto mode = found ? CN::ToInteger(value) : std::optional<std::int16_t>{0};
  if (!mode) throw RunError(kErrTypeMismatch, "the settings have no readable Properties value");
  propertiesMode_ = *mode;
  Line("Properties = " + (found ? value : std::string("0")));
  Line("Viscosity Model = 0");
  Line("ReTransLam= 2300");
  Line("ReTransTurb= 4000");
}

void Conversion::Settings() {
  Line();
  Line("[SETTINGS]");
  Line("ChecklistFlags = -1, 0, 0, 0, -1");
  Copy({"HPages", "VPages"});
  // A tolerance with its kind: kind 0 is absolute (in the value's units), any other relative. A
  // tolerance the settings lack writes no lines.
  auto tolerance = [&](const char* kindKey, const char* valueKey, int family) {
    bool haveKind = false, haveValue = false;
    const std::string kindText = Key(kindKey, haveKind);
    const std::string value = Key(valueKey, haveValue);
    if (!haveValue) return;
    const std::int16_t kind = ToInteger(CN::LeadingValue(kindText));
    const std::string p = family == kPressureUnits ? "Pres" : "Flow";
    Line(p + "TolType=" + CN::IntText(kind));
    // For example, flow kind 1 with value 0.001 writes FlowTolType=1, FlowAbsTol=0.0001, None and
    // FlowRelTol=0.001. With kind 0 the value goes to FlowAbsTol instead and the relative
    // tolerance gets 0.0001.
    if (kind != 0) {
      if (family == kPressureUnits) Line("PresAbsTolType= -1");
      Line(p + "AbsTol=0.0001, None");
      Line(p + "RelTol=" + value);
      return;
    }
    float v = 0;
    std::string units, message;
    READMOD::ReadValueAndUnitsF2(value, v, units, message);
    // The type is 1 when the units belong to the used ones of the family, otherwise 0.
    Line(p + "AbsTolType=" + (Units::IsUsedUnitInFamily(family, units) ? " 1" : " 0"));
    Line(p + "AbsTol=" + value);
    Line(p + "RelTol=0.0001");
  };
  tolerance("HGLType", "HGL", kPressureUnits);
  Line("TempTolType= 1");
  Line("TempAbsTol=0.0001, None");
  Line("TempRelTol=  .0001 ,None");
  tolerance("FlowType", "Flow", kMassFlowRateUnits);
  bool haveKind = false, haveValue = false;
  const std::string kindText = Key("RelaxationType", haveKind);
  const std::string relaxation = Key("Relaxation", haveValue);
  const std::int16_t kind = ToInteger(CN::LeadingValue(kindText));
  Line("RelaxationType=" + CN::IntText(kind));
  // The old factor is used only with a kind other than 0: kind 1 with 0.3 writes 0.3, while kind 0
  // or a missing factor writes 1.
  Line("FlowRelaxation=" + (kind != 0 && haveValue ? relaxation : std::string(" 1")));
  Line("PresRelaxation= 0.5");
  Copy({"Maximum Iterations", "Keep Iteration History", "OutputFile"});
  for (const char* l : {"TempLimitUpper= -10000, None", "TempLimitLower= -10000, None", "FlowBalance= -1", "EnergyBalance= -1"})
    Line(l);
}

void Conversion::Junctions() {
  stepText_ = "Reading Junction Data";
  Find("[JUNCTIONS]");
  Line();
  Line("[JUNCTIONS -- SCENARIO #1 -- Base Scenario]");
  const std::string line = InFile.ReadLine();
  // Only the part before the first comma is kept; a line without a comma is kept whole.
  const std::string field = CS::Trim(line.substr(0, line.find(',')));
  if (field.compare(0, 17, "NumberOfJunctions") != 0) Stop();
  Line(field);
  // "NumberOfJunctions" has 17 characters and the equals sign is the 18th, so
  // "NumberOfJunctions=12" gives 12. A line that ends at the sign gives 0.
  const std::int16_t n = field.size() > 18 ? ToInteger(CN::LeadingValue(field.substr(18))) : std::int16_t{0};
  // Slot 0 is a filler here too. A negative count leaves that slot alone, and the loop does not
  // run.
  Convert::Junctions.assign(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, {});
  for (std::int32_t i = 1; i <= n; ++i) {
    if (i % 10 == 0) Progress("Junction #" + CN::IntText(i));
    std::int16_t number = 0, type = 0;
    float x = 0, y = 0;
    ConvertVozidi3::ReadJunctionHeadLine(JunctionLine(i), number, x, y, type);
    // The type is mapped before the default junction is created, because ParseVozidi2JunctionData
    // compares the record's type with the mapped code of the data line. Code 18 on both lines
    // meets as 20.
    type = ConvertVozidi3::MapVozidi2JunctionType(type);
    V4::CreateDefaultJunction(1, type, number, x, y);
    ParseVozidi2JunctionData(1, JunctionLine(i));
    // Slot 1 is used again for the next junction, so the result has to be stored before the loop
    // goes on.
    ConvertVozidi3::StoreOldJunction(i);
  }
}

void Conversion::PipeLosses() {
  stepText_ = "Reading Pipe Losses";
  Find("[LOSSES]");
  if (!ConvertVozidi3::ReadOldPipeLosses()) Stop();
}

// The order of the steps is fixed by what they hand on: settings before everything that looks up
// keys, FluidData before the pipes are finished, and the losses before the pipes are written.
void Conversion::Run() {
  ConvertVozidi3::WriteOldModelTarget("Vozidi 2.0", appName_);

  Host().ShowProgress("Reading in Settings section");
  std::int16_t settings = 0;
  READMOD::ReadSectionLines(InFile, "[SETTINGS]", settings);
  // Without settings there is nothing for the later steps to look up, so the run stops before it
  // writes any preferences.
  if (settings <= 0) Stop();
  Preferences();

  Progress("Scenario System Properties");
  FluidData();
  Progress("Scenario Settings");
  Settings();
  Progress("Scenario Output");
  Line();
  for (const char* l : {"[OUTPUT -- SCENARIO #1 -- Base Scenario]", "Num Jct Deltas = 0", "Jct Delta Type =",
                        "Jct Delta Units =", "Jct Delta Upstream =", "Jct Delta Downstream =", "ScenarioTitle=",
                        "ScenarioReference="})
    Line(l);
  Progress("Junction Data");
  Junctions();

  // Uses the pipe count, properties mode and fluid kind that FluidData left behind.
  ConvertVozidi3::FinishOldModelPipes(pipeCount_, propertiesMode_, fluidKind_);
  PipeLosses();
  ConvertVozidi3::WriteOldModelPipes(pipeCount_);
}

}  // namespace

void ConvertVozidi2ModelFile() {
  // A new object for each file, so no count or fluid is carried over from the file before. The
  // pipe and junction lists in Convert and V4 are shared and outlive it.
  Conversion conversion;
  Convert::RunModelConversion([&] { conversion.Run(); });
}

}  // namespace cvt::ConvertVozidi2
