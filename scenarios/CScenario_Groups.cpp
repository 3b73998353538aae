// The scenario's settings groups: solution control with the display state, system properties,
// output control and time simulation control. Each group keeps the record inherited from the
// ancestors, the scenario's own record and the scenario's own lines; the lines are rebuilt from
// the record (update), read onto a record (apply) and kept in the model file.
#include <algorithm>
#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "output/OUTPUT.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

namespace {

// Most fluids one scenario line set can describe (one "Fluid n" line each).
constexpr std::int32_t kGrpMaxFluids = 1000;

std::string GrpReal(float value) { return CommonNumbers::FileNumberText(value); }
std::string GrpBool(bool flag) { return flag ? "-1" : "0"; }
std::string GrpValueUnits(float value, const std::string& units) { return GrpReal(value) + "," + units; }

bool GrpLookup(const std::string& key, std::string& value) {
  int position = 0;
  std::string message;
  READMOD::GetSectionValue(CommonStrings::ToUpper(key), position, value, message);
  return position >= 1;
}

template <typename T>
void GrpWhole(const std::string& key, T& field) {
  std::string value;
  if (GrpLookup(key, value)) field = static_cast<T>(CommonNumbers::ParseIntegerValue(value));
}

void GrpLong(const std::string& key, std::int32_t& field) {
  std::string value;
  if (GrpLookup(key, value)) field = CommonNumbers::ParseLongValue(value);
}

void GrpSingle(const std::string& key, float& field) {
  std::string value;
  if (GrpLookup(key, value)) field = CommonNumbers::ParseSingleValue(value);
}

void GrpText(const std::string& key, std::string& field) {
  std::string value;
  if (GrpLookup(key, value)) field = CommonStrings::TrimBlanks(value);
}

// A "value,units" key: true when missing or read; false with errText set when it cannot be
// split (value and units keep what could not be read).
bool GrpValueAndUnits(const std::string& key, const std::string& label, float& value, std::string& units,
                      std::string& errText) {
  std::string record;
  if (!GrpLookup(key, record)) return true;
  std::string text = label;
  READMOD::ReadValueAndUnits(record, value, units, text);
  if (text.empty()) return true;
  errText = text;
  return false;
}

// The comma-separated fields of a value, trimmed.
std::vector<std::string> GrpFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(
        CommonStrings::TrimBlanks(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// A whole number field; false when the field is not one or lies outside the 16-bit range.
bool GrpShortField(const std::string& field, std::int16_t& value) {
  if (field.empty()) return false;
  char* end = nullptr;
  const long number = std::strtol(field.c_str(), &end, 10);
  if (end == nullptr || *end != '\0' || number < -32768 || number > 32767) return false;
  value = static_cast<std::int16_t>(number);
  return true;
}

std::string GrpHeading(const char* plain, const char* numberedPrefix, std::int16_t scenarioNum,
                       const std::string& name) {
  if (scenarioNum == 1) return plain;
  return std::string(numberedPrefix) + " -- SCENARIO #" + std::to_string(scenarioNum) + " -- " + name + "]";
}

std::string GrpNumberedHeading(const char* numberedPrefix, std::int16_t scenarioNum, const std::string& name) {
  return std::string(numberedPrefix) + " -- SCENARIO #" + std::to_string(scenarioNum) + " -- " + name + "]";
}

void GrpWriteLines(std::string& out, const std::string& heading, const CScenarioLineSet& lines) {
  if (lines.Count() <= 0) return;
  out += "\r\n" + heading + "\r\n";
  for (std::int32_t i = 1; i <= lines.Count(); ++i) {
    out += lines.Names[static_cast<std::size_t>(i)] + "= " + lines.Values[static_cast<std::size_t>(i)] + "\r\n";
  }
}

// Loads one group section into the line set: scenario 1 tries the plain heading first, then its
// numbered one; others their numbered one. A missing section leaves no lines and the file where
// it was.
void GrpReadSection(READMOD::KeywordFile& file, const std::string& plain, const std::string& numbered,
                    std::int16_t scenarioNum, CScenarioLineSet& lines) {
  lines.Clear();
  const std::size_t start = file.NextLine();
  int count = 0;
  if (scenarioNum == 1) {
    count = READMOD::LoadSection(file, plain);
    if (count < 1) {
      file.SetNextLine(start);
      count = READMOD::LoadSection(file, numbered);
    }
  } else {
    count = READMOD::LoadSection(file, numbered);
  }
  if (count < 1) {
    file.SetNextLine(start);
    return;
  }
  READMOD::CopySectionEntries(lines.Names, lines.Values);
  lines.Names.resize(static_cast<std::size_t>(count) + 1);
  lines.Values.resize(static_cast<std::size_t>(count) + 1);
  // The table holds the keys upper-cased; the lines keep them as the file wrote them, so a
  // re-saved model writes the same key texts. The loaded pairs are the last lines holding "="
  // after their first character before where the section ended.
  const auto& fileLines = file.Lines();
  std::int32_t k = count;
  for (std::size_t i = file.NextLine(); i > 0 && k >= 1; --i) {
    const std::string& line = fileLines[i - 1];
    const std::size_t eq = line.find('=');
    if (!line.empty() && line[0] == '[') break;
    if (eq == std::string::npos || eq == 0) continue;
    const std::string key = CommonStrings::TrimBlanks(line.substr(0, eq));
    if (CommonStrings::ToUpper(key) == lines.Names[static_cast<std::size_t>(k)]) {
      lines.Names[static_cast<std::size_t>(k)] = key;
    }
    --k;
  }
}

void GrpSendLines(const CScenarioLineSet& lines) {
  READMOD::LoadSectionEntries(lines.Count(), lines.Names, lines.Values);
}

// The order and units texts of one output table.
void GrpTableTexts(const OutputControlData::ChosenParams& list, std::string& order, std::string& units) {
  order.clear();
  units.clear();
  for (std::int16_t i = 1; i <= list.Count(); ++i) {
    if (i > 1) {
      order += ",";
      units += ",";
    }
    order += std::to_string(list.Params[static_cast<std::size_t>(i)]);
    units += list.Units[static_cast<std::size_t>(i)];
  }
}

bool GrpTablesDiffer(const OutputControlData::ChosenParams& a, const OutputControlData::ChosenParams& b) {
  if (a.Count() != b.Count()) return true;
  for (std::int16_t i = 1; i <= a.Count(); ++i) {
    if (a.Params[static_cast<std::size_t>(i)] != b.Params[static_cast<std::size_t>(i)]) return true;
    if (a.Units[static_cast<std::size_t>(i)] != b.Units[static_cast<std::size_t>(i)]) return true;
  }
  return false;
}

bool GrpFluidListsDiffer(const SysPropsData& own, const SysPropsData& parent) {
  if (own.NumFluids != parent.NumFluids) return true;
  for (int i = 1; i <= own.NumFluids; ++i) {
    const CFluid* a = own.Fluid(i);
    const CFluid* b = parent.Fluid(i);
    if (a == nullptr || b == nullptr) return a != b;
    if (a->FluidName != b->FluidName || a->FluidType != b->FluidType || a->NumSolidsAdded != b->NumSolidsAdded) {
      return true;
    }
    // Solids, scale data and the rest of the fluid go with its line: compare the lines.
    if (a->BuildData(false, false) != b->BuildData(false, false)) return true;
  }
  return false;
}

std::int16_t GrpFirstFluidType(const SysPropsData& record) {
  const CFluid* first = record.Fluid(1);
  return first ? first->FluidType : 0;
}

std::string GrpEncodeBreaks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += (text[i] == '\n' || text[i] == '\r') ? '\x15' : text[i];
  }
  return out;
}

}  // namespace

CScenario::CScenario() {
  COMPDATA::SetSolutionControlDefaults(ScenarioSolutionControl);
  COMPDATA::SetSolutionControlDefaults(ParentSolutionControl);
  COMPDATA::SetDefaultTransientControl(ScenarioTransientControl);
  COMPDATA::SetDefaultTransientControl(ParentTransientControl);
}

// ---- settings and solution control ----

void CScenario::UpdateCurrentScenarioSettings(bool forceFullBuild) {
  const bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  const SolutionControlData& s = ScenarioSolutionControl;
  const SolutionControlData& p = ParentSolutionControl;
  CScenarioLineSet& lines = SettingsLines;
  lines.Clear();
  std::string flags;
  for (std::size_t i = 0; i < ChecklistFlags.size(); ++i) flags += (i ? ", " : "") + GrpBool(ChecklistFlags[i]);
  lines.Add("ChecklistFlags", flags);
  lines.Add("AnalysisType", std::to_string(AnalysisType));
  lines.Add("VRK Access", std::to_string(VRKAccess));
  lines.Add("SLRModel", std::to_string(SLRModel));
  lines.Add("HPages", GrpReal(HPages));
  lines.Add("VPages", GrpReal(VPages));
  lines.Add("HSCValue", GrpReal(HSCValue));
  lines.Add("VSCValue", GrpReal(VSCValue));
  lines.Add("Zoom", GrpReal(Zoom));
  if (full || BackgroundPicturePath != ParentBackgroundPicturePath) {
    lines.Add("BackgroundPicturePath", BackgroundPicturePath);
  }
  const std::string outputFile = CommonStrings::TrimBlanks(ScenarioOutputFileName);
  lines.Add("OutputFile", outputFile.empty() ? "None" : outputFile);
  const auto whole = [&](const char* key, long long own, long long parent) {
    if (full || own != parent) lines.Add(key, std::to_string(own));
  };
  const auto real = [&](const char* key, float own, float parent) {
    if (full || own != parent) lines.Add(key, GrpReal(own));
  };
  const auto withUnits = [&](const char* key, float own, const std::string& ownUnits, float parent,
                             const std::string& parentUnits) {
    if (full || own != parent || ownUnits != parentUnits) lines.Add(key, GrpValueUnits(own, ownUnits));
  };
  whole("PresTolType", s.PresTolType, p.PresTolType);
  whole("PresAbsTolType", s.PresAbsTolType, p.PresAbsTolType);
  withUnits("PresAbsTol", s.PresAbsTol, s.PresAbsTolUnits, p.PresAbsTol, p.PresAbsTolUnits);
  real("PresRelTol", s.PresRelTol, p.PresRelTol);
  whole("TempTolType", s.TempTolType, p.TempTolType);
  withUnits("TempAbsTol", s.TempAbsTol, s.TempAbsTolUnits, p.TempAbsTol, p.TempAbsTolUnits);
  real("TempRelTol", s.TempRelTol, p.TempRelTol);
  whole("FlowTolType", s.FlowTolType, p.FlowTolType);
  whole("FlowAbsTolType", s.FlowAbsTolType, p.FlowAbsTolType);
  withUnits("FlowAbsTol", s.FlowAbsTol, s.FlowAbsTolUnits, p.FlowAbsTol, p.FlowAbsTolUnits);
  real("FlowRelTol", s.FlowRelTol, p.FlowRelTol);
  whole("RelaxationType", s.RelaxationType, p.RelaxationType);
  real("FlowRelaxation", s.FlowRelaxation, p.FlowRelaxation);
  real("PresRelaxation", s.PresRelaxation, p.PresRelaxation);
  withUnits("TempLimitUpper", s.TempLimitUpper, s.TempLimitUnits, p.TempLimitUpper, p.TempLimitUnits);
  withUnits("TempLimitLower", s.TempLimitLower, s.TempLimitUnits, p.TempLimitLower, p.TempLimitUnits);
  if (full || s.FlowBalance != p.FlowBalance) lines.Add("FlowBalance", CommonNumbers::BoolToText(s.FlowBalance));
  if (full || s.EnergyBalance != p.EnergyBalance) {
    lines.Add("EnergyBalance", CommonNumbers::BoolToText(s.EnergyBalance));
  }
  whole("Maximum Iterations", s.MaxIterations, p.MaxIterations);
  whole("Keep Iteration History", s.KeepHistory, p.KeepHistory);
  whole("Matrix Method", s.MatrixMethod, p.MatrixMethod);
  real("GS Relax", s.GSRelax, p.GSRelax);
  whole("AutoDetect", s.AutoDetect, p.AutoDetect);
  whole("AutoRelax", s.AutoRelax, p.AutoRelax);
  // The velocity ratio keeps its fraction: written with "." and read back as a real.
  real("VsmMultiplier", s.VsmMultiplier, p.VsmMultiplier);
}

void CScenario::ApplyScenarioSettings(const CScenario& source, SolutionControlData& record, std::string& errText) {
  errText.clear();
  GrpSendLines(source.SettingsLines);
  std::string value;
  if (GrpLookup("ChecklistFlags", value)) {
    const std::vector<std::string> fields = GrpFields(value);
    for (std::size_t i = 0; i < fields.size() && i < ChecklistFlags.size(); ++i) {
      if (fields[i].empty()) break;
      std::int16_t flag = 0;
      if (!GrpShortField(fields[i], flag)) {
        errText = "Parsing ChecklistFlags";
        return;
      }
      ChecklistFlags[i] = flag != 0;
    }
  }
  AnalysisType = 1;
  GrpWhole("AnalysisType", AnalysisType);
  VRKAccess = 2;
  GrpWhole("VRK Access", VRKAccess);
  GrpWhole("SLRModel", SLRModel);
  GrpSingle("HPages", HPages);
  GrpSingle("VPages", VPages);
  GrpSingle("HSCValue", HSCValue);
  GrpSingle("VSCValue", VSCValue);
  GrpSingle("Zoom", Zoom);
  GrpText("BackgroundPicturePath", &source == this ? BackgroundPicturePath : ParentBackgroundPicturePath);
  SolutionControlData& r = record;
  GrpWhole("PresTolType", r.PresTolType);
  GrpWhole("PresAbsTolType", r.PresAbsTolType);
  if (!GrpValueAndUnits("PresAbsTol", "Absolute Pressure Tolerance", r.PresAbsTol, r.PresAbsTolUnits, errText)) return;
  if (GrpLookup("PresAbsTol", value) && CommonStrings::IsTextSpecified(r.PresAbsTolUnits)) {
    r.PresAbsTolType = Units::IsUnitInFamily(Units::kLength, r.PresAbsTolUnits) ? 0 : 1;
  }
  GrpSingle("PresRelTol", r.PresRelTol);
  GrpWhole("TempTolType", r.TempTolType);
  if (!GrpValueAndUnits("TempAbsTol", "Absolute Temperature Tolerance", r.TempAbsTol, r.TempAbsTolUnits, errText)) {
    return;
  }
  GrpSingle("TempRelTol", r.TempRelTol);
  GrpWhole("FlowTolType", r.FlowTolType);
  GrpWhole("FlowAbsTolType", r.FlowAbsTolType);
  if (!GrpValueAndUnits("FlowAbsTol", "Absolute Flow Tolerance", r.FlowAbsTol, r.FlowAbsTolUnits, errText)) return;
  if (GrpLookup("FlowAbsTol", value) && CommonStrings::IsTextSpecified(r.FlowAbsTolUnits)) {
    r.FlowAbsTolType = Units::IsUnitInFamily(Units::kVolFlow, r.FlowAbsTolUnits) ? 0 : 1;
  }
  GrpSingle("FlowRelTol", r.FlowRelTol);
  GrpWhole("RelaxationType", r.RelaxationType);
  GrpSingle("FlowRelaxation", r.FlowRelaxation);
  GrpSingle("PresRelaxation", r.PresRelaxation);
  if (!GrpValueAndUnits("TempLimitUpper", "Upper Temperature Limit", r.TempLimitUpper, r.TempLimitUnits, errText)) {
    return;
  }
  if (!GrpValueAndUnits("TempLimitLower", "Lower Temperature Limit", r.TempLimitLower, r.TempLimitUnits, errText)) {
    return;
  }
  if (GrpLookup("FlowBalance", value)) r.FlowBalance = CommonNumbers::ParseBooleanText(value);
  if (GrpLookup("EnergyBalance", value)) r.EnergyBalance = CommonNumbers::ParseBooleanText(value);
  GrpLong("Maximum Iterations", r.MaxIterations);
  GrpWhole("Keep Iteration History", r.KeepHistory);
  GrpWhole("Matrix Method", r.MatrixMethod);
  GrpSingle("GS Relax", r.GSRelax);
  GrpLong("AutoDetect", r.AutoDetect);
  GrpWhole("AutoRelax", r.AutoRelax);
  GrpSingle("VsmMultiplier", r.VsmMultiplier);
  if (&source == this) {
    if (CommonStrings::IsTextUnspecified(ScenarioOutputFileName)) {
      ScenarioOutputFileName.clear();
      if (GrpLookup("OutputFile", value) && CommonStrings::IsTextSpecified(value)) {
        ScenarioOutputFileName = CommonStrings::TrimBlanks(value);
      }
    }
    if (!ScenarioOutputFileName.empty() && OUTPUT::OutputFileNameDiffersFromModel(ScenarioOutputFileName)) {
      ScenarioOutputFileName.clear();
    }
  }
  errText.clear();
}

// ---- fluids and system properties ----

void CScenario::UpdateCurrentScenarioSysProps(bool forceFullBuild) {
  const bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  const SysPropsData& s = ScenarioSysProps;
  const SysPropsData& p = ParentSysProps;
  CScenarioLineSet& lines = FluidLines;
  lines.Clear();
  if (full || GrpFluidListsDiffer(s, p)) {
    lines.Add("Number of Fluids", std::to_string(s.NumFluids));
    for (int i = 1; i <= s.NumFluids; ++i) {
      const CFluid* fluid = s.Fluid(i);
      lines.Add("Fluid " + std::to_string(i), fluid ? fluid->BuildData(false, false) : std::string());
    }
  }
  const auto whole = [&](const char* key, long long own, long long parent) {
    if (full || own != parent) lines.Add(key, std::to_string(own));
  };
  const auto real = [&](const char* key, float own, float parent) {
    if (full || own != parent) lines.Add(key, GrpReal(own));
  };
  const auto withUnits = [&](const char* key, float own, const std::string& ownUnits, float parent,
                             const std::string& parentUnits) {
    if (full || own != parent || ownUnits != parentUnits) lines.Add(key, GrpValueUnits(own, ownUnits));
  };
  whole("Fraction Units Type", s.FractionUnitsType, p.FractionUnitsType);
  whole("Interpolation Type", s.InterpolationType, p.InterpolationType);
  withUnits("Temperature", s.FluidTemperature, s.FluidTemperatureUnits, p.FluidTemperature, p.FluidTemperatureUnits);
  const std::int16_t firstType = GrpFirstFluidType(s);
  if (firstType == 2 || firstType == 3 || firstType == 4) {
    withUnits("Pressure", s.SystemPressure, s.SystemPressureUnits, p.SystemPressure, p.SystemPressureUnits);
  }
  withUnits("Density", s.FluidDensity, s.FluidDensityUnits, p.FluidDensity, p.FluidDensityUnits);
  withUnits("Viscosity", s.FluidViscosity, s.FluidViscosityUnits, p.FluidViscosity, p.FluidViscosityUnits);
  withUnits("Vapor Pressure", s.FluidVaporPressure, s.FluidVaporPressureUnits, p.FluidVaporPressure,
            p.FluidVaporPressureUnits);
  withUnits("Atmospheric Pressure", s.AtmPressure, s.AtmPressureUnits, p.AtmPressure, p.AtmPressureUnits);
  real("Gravity", s.Gravity, p.Gravity);
  whole("Properties", s.PropertyVariation, p.PropertyVariation);
  whole("Constant Density", s.AlwaysUseConstantDensity ? -1 : 0, p.AlwaysUseConstantDensity ? -1 : 0);
  const std::string model = s.ViscosityModel ? s.ViscosityModel->BuildData() : std::string();
  const std::string parentModel = p.ViscosityModel ? p.ViscosityModel->BuildData() : std::string();
  if (full || model != parentModel) lines.Add("Viscosity Model", model);
  if (WORKMOD::GetSlurryModelMode() != 0) {
    whole("Slurry Type", s.SlurryType, p.SlurryType);
    whole("Slurry Calc Method", s.SlurryMethod, p.SlurryMethod);
  }
  real("ReTransLam", s.ReTransLam, p.ReTransLam);
  real("ReTransTurb", s.ReTransTurb, p.ReTransTurb);
  whole("NonnewtonianCorrect", s.NonnewtonianCorrect, p.NonnewtonianCorrect);
  whole("NonnewtonianCorrectMethod", s.NonnewtonianCorrectMethod, p.NonnewtonianCorrectMethod);
  whole("ChempakPhase", s.SteamPhase, p.SteamPhase);
  std::string groups = std::to_string(ScenarioFluidGroupsApplied.size()) + ",";
  for (std::size_t i = 0; i < ScenarioFluidGroupsApplied.size(); ++i) {
    groups += (i ? "," : "") + CommonStrings::EncodeCommas(ScenarioFluidGroupsApplied[i], "\x15", true);
  }
  lines.Add("FluidGroupsApplied", groups);
}

void CScenario::ApplyScenarioFluidData(const CScenario& source, SysPropsData& record, std::vector<std::string>& groups,
                                       std::string& errText) const {
  errText.clear();
  GrpSendLines(source.FluidLines);
  std::string value;
  if (GrpLookup("Number of Fluids", value)) {
    const std::int32_t count = CommonNumbers::ParseLongValue(value);
    // Each fluid has a line of its own: a count beyond the lines, or beyond any model, is refused.
    if (count < 0 || count > kGrpMaxFluids || count > source.FluidLines.Count()) {
      errText = "Number of Fluids";
      return;
    }
    record.Fluids.clear();
    record.Fluids.resize(1);
    record.NumFluids = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
      auto fluid = std::make_unique<CFluid>();
      std::string line;
      if (GrpLookup("Fluid " + std::to_string(i), line)) fluid->ParseData(line);
      record.AddFluid(std::move(fluid));
    }
  }
  GrpWhole("ChempakPhase", record.SteamPhase);
  GrpWhole("Fraction Units Type", record.FractionUnitsType);
  GrpWhole("Interpolation Type", record.InterpolationType);
  if (!GrpValueAndUnits("Temperature", "Temperature", record.FluidTemperature, record.FluidTemperatureUnits, errText)) {
    return;
  }
  const std::int16_t firstType = GrpFirstFluidType(record);
  if (firstType == 4) record.FluidTemperatureUnits = "deg. R";
  if (firstType == 2 || firstType == 3 || firstType == 4) {
    if (!GrpValueAndUnits("Pressure", "Pressure", record.SystemPressure, record.SystemPressureUnits, errText)) return;
  }
  if (!GrpValueAndUnits("Density", "Density", record.FluidDensity, record.FluidDensityUnits, errText)) return;
  if (!GrpValueAndUnits("Viscosity", "Viscosity", record.FluidViscosity, record.FluidViscosityUnits, errText)) return;
  if (!GrpValueAndUnits("Vapor Pressure", "Vapor Pressure", record.FluidVaporPressure, record.FluidVaporPressureUnits,
                        errText)) {
    return;
  }
  if (!GrpValueAndUnits("Atmospheric Pressure", "Atmospheric Pressure", record.AtmPressure, record.AtmPressureUnits,
                        errText)) {
    return;
  }
  if (GrpLookup("Atmospheric Pressure", value) && CommonStrings::IsTextSpecified(record.AtmPressureUnits)) {
    record.AtmPressurePsia = Units::ConvertPressure(record.AtmPressure, record.AtmPressureUnits, "psia");
  }
  GrpSingle("Gravity", record.Gravity);
  GrpWhole("Properties", record.PropertyVariation);
  if (GrpLookup("Constant Density", value)) record.AlwaysUseConstantDensity = CommonNumbers::ParseIntegerValue(value) != 0;
  if (GrpLookup("Viscosity Model", value)) {
    auto model = std::make_unique<CViscosityModel>();
    std::int32_t position = 1;
    model->ParseData(value, position);
    record.ViscosityModel = std::move(model);
  }
  if (WORKMOD::GetSlurryModelMode() != 0) {
    GrpLong("Slurry Type", record.SlurryType);
    GrpWhole("Slurry Calc Method", record.SlurryMethod);
  }
  GrpSingle("ReTransLam", record.ReTransLam);
  GrpSingle("ReTransTurb", record.ReTransTurb);
  GrpWhole("NonnewtonianCorrect", record.NonnewtonianCorrect);
  GrpWhole("NonnewtonianCorrectMethod", record.NonnewtonianCorrectMethod);
  if (record.NonnewtonianCorrectMethod > 1) record.NonnewtonianCorrectMethod = 0;
  groups.clear();
  if (GrpLookup("FluidGroupsApplied", value)) {
    std::int32_t position = 1;
    int status = 0;
    std::int32_t count = 0;
    READMOD::ReadNextLongField(value, position, 0, count, status);
    for (std::int32_t i = 1; status == 0 && i <= count; ++i) {
      std::string name;
      READMOD::ReadNextTextField(value, position, 0, name, status, true);
      if (status != 0) break;
      groups.push_back(CommonStrings::DecodeCommas(name, true));
    }
  }
  errText.clear();
}

// ---- output control ----

namespace {

struct GrpOutputTable {
  const char* stem;
  OutputControlData::Table table;
};
const GrpOutputTable kGrpOutputTables[] = {
    {"Pipe Data", OutputControlData::Pipes},
    {"Junction Data", OutputControlData::Junctions},
    {"Pump Summary", OutputControlData::PumpSummary},
    {"Valve Summary", OutputControlData::ValveSummary},
    {"Hex Summary", OutputControlData::HeatExchangerSummary},
    {"Reservoir Summary", OutputControlData::ReservoirSummary},
    {"Pipe Optimization", OutputControlData::OptimizedPipes},
    {"Pipe HT Data", OutputControlData::PipeHeatTransfer},
    {"Cost Report", OutputControlData::CostReport},
    {"Slurry Output", OutputControlData::SlurryPipes},
};

}  // namespace

void CScenario::UpdateCurrentScenarioOutputData(bool forceFullBuild) {
  const bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  OutputControlData& s = ScenarioOutputControl;
  OutputControlData& p = ParentOutputControl;
  CScenarioLineSet& lines = OutputLines;
  lines.Clear();
  const bool slurry = WORKMOD::GetSlurryModelMode() == 2;
  for (const GrpOutputTable& t : kGrpOutputTables) {
    if (t.table == OutputControlData::SlurryPipes && !slurry) continue;
    const auto& own = s.Tables[static_cast<std::size_t>(t.table)];
    if (!full && !GrpTablesDiffer(own, p.Tables[static_cast<std::size_t>(t.table)])) continue;
    std::string order, units;
    GrpTableTexts(own, order, units);
    lines.Add(std::string(t.stem) + " Order", order);
    lines.Add(std::string(t.stem) + " Units", units);
  }
  const auto flag = [&](const char* key, bool own, bool parent) {
    if (full || own != parent) lines.Add(key, GrpBool(own));
  };
  const auto whole = [&](const char* key, long long own, long long parent) {
    if (full || own != parent) lines.Add(key, std::to_string(own));
  };
  flag("Show Optimized Only", s.ShowOptimizedOnly, p.ShowOptimizedOnly);
  flag("Highlight Optimized", s.HighlightOptimized, p.HighlightOptimized);
  flag("Dont Show Zero Cost", s.DontShowZeroCost, p.DontShowZeroCost);
  flag("Group Pipe Costs", s.GroupPipeCosts, p.GroupPipeCosts);
  flag("Show Subtotals Only", s.ShowSubtotalsOnly, p.ShowSubtotalsOnly);
  whole("Unit Style", s.UnitStyle, p.UnitStyle);
  whole("SubtotalNumDecimal", s.SubtotalNumDecimal, p.SubtotalNumDecimal);
  whole("ItemsNumDecimal", s.ItemsNumDecimal, p.ItemsNumDecimal);
  {
    const std::vector<bool*> own = IOFILES::OutputGeneralSwitches(s);
    const std::vector<bool*> parent = IOFILES::OutputGeneralSwitches(p);
    std::string text;
    bool any = false;
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (i) text += ",";
      if (full || *own[i] != *parent[i]) {
        text += GrpBool(*own[i]);
        any = true;
      }
    }
    if (any) lines.Add("General Section Options", text);
  }
  whole("Wrap Headers", s.WrapHeaders, p.WrapHeaders);
  whole("Digits", s.Digits, p.Digits);
  whole("Use Exponential", s.UseExponential, p.UseExponential);
  whole("Column Alignment", s.ColumnAlignment, p.ColumnAlignment);
  whole("Magnitude Limit", s.MagnitudeLimit, p.MagnitudeLimit);
  whole("Output To Printer", s.OutputToPrinter, p.OutputToPrinter);
  whole("Output To File", s.OutputToFile, p.OutputToFile);
  whole("Auto Transfer Results", s.AutoTransferResults, p.AutoTransferResults);
  whole("Transfer Valve State", s.TransferValveState, p.TransferValveState);
  whole("Save Model After Transfer", s.SaveModelAfterTransfer, p.SaveModelAfterTransfer);
  if (full || s.AnalysisTitle != p.AnalysisTitle) lines.Add("Analysis Title", s.AnalysisTitle);
  if (full || s.AnalysisReference != p.AnalysisReference) {
    lines.Add("Analysis Reference", GrpEncodeBreaks(s.AnalysisReference));
  }
  if (full || s.TimeUnits != p.TimeUnits) lines.Add("TimeFormat", s.TimeUnits);
}

void CScenario::ApplyScenarioOutputData(const CScenario& source, OutputControlData& record,
                                        std::vector<JctDeltaData>& deltas, std::string& errText) const {
  errText.clear();
  GrpSendLines(source.OutputLines);
  std::string message;
  IOFILES::OutputPreferencesData(false, record, message);
  std::string value;
  if (!GrpLookup("Num Jct Deltas", value)) return;
  const std::int32_t count = CommonNumbers::ParseLongValue(value);
  if (count < 0 || count > 32767) {
    errText = "Not enough data for Num Jct Deltas";
    return;
  }
  // Each list must hold a field for every delta before any record is made.
  const char* const keys[] = {"Jct Delta Type", "Jct Delta Units", "Jct Delta Upstream", "Jct Delta Downstream"};
  std::vector<std::vector<std::string>> lists(4);
  for (std::size_t k = 0; k < 4; ++k) {
    if (!GrpLookup(keys[k], value)) continue;
    lists[k] = GrpFields(value);
    if (count > 0 && static_cast<std::int64_t>(lists[k].size()) < count) {
      errText = std::string("Not enough data for ") + keys[k];
      return;
    }
  }
  deltas.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < deltas.size(); ++i) {
    if (!lists[0].empty()) GrpShortField(lists[0][i], deltas[i].ParamId);
    if (!lists[1].empty()) deltas[i].Units = lists[1][i];
    if (!lists[2].empty()) GrpShortField(lists[2][i], deltas[i].Jct1);
    if (!lists[3].empty()) GrpShortField(lists[3][i], deltas[i].Jct2);
  }
}

// ---- time simulation control (kept while the model is open, never in the file) ----

void CScenario::UpdateCurrentScenarioTransientControl(bool forceFullBuild) {
  const bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  const TransientControlData& s = ScenarioTransientControl;
  const TransientControlData& p = ParentTransientControl;
  CScenarioLineSet& lines = TransientLines;
  lines.Clear();
  const auto real = [&](const char* key, float own, float parent) {
    if (full || own != parent) lines.Add(key, GrpReal(own));
  };
  const auto whole = [&](const char* key, long long own, long long parent) {
    if (full || own != parent) lines.Add(key, std::to_string(own));
  };
  const auto text = [&](const char* key, const std::string& own, const std::string& parent) {
    if (full || own != parent) lines.Add(key, own);
  };
  real("StartTime", s.StartTime, p.StartTime);
  real("StopTime", s.StopTime, p.StopTime);
  real("TimeStep", s.TimeStep, p.TimeStep);
  text("TimeUnits", s.TimeUnits, p.TimeUnits);
  text("TimeStepUnits", s.TimeStepUnits, p.TimeStepUnits);
  whole("Frequency", s.Frequency, p.Frequency);
  whole("TotalSteps", s.TotalSteps, p.TotalSteps);
  whole("DifferenceMethod", s.DifferenceMethod, p.DifferenceMethod);
  real("RelativeTolerance", s.RelativeTolerance, p.RelativeTolerance);
  real("AbsoluteTolerance", s.AbsoluteTolerance, p.AbsoluteTolerance);
  text("AbsoluteToleranceUnits", s.AbsoluteToleranceUnits, p.AbsoluteToleranceUnits);
  whole("MaxIterations", s.MaxIterations, p.MaxIterations);
  real("Relaxation", s.Relaxation, p.Relaxation);
}

void CScenario::ApplyScenarioTransientControl(const CScenario& source, TransientControlData& r,
                                              std::string& errText) const {
  errText.clear();
  GrpSendLines(source.TransientLines);
  GrpSingle("StartTime", r.StartTime);
  GrpSingle("StopTime", r.StopTime);
  GrpSingle("TimeStep", r.TimeStep);
  GrpText("TimeUnits", r.TimeUnits);
  GrpText("TimeStepUnits", r.TimeStepUnits);
  // Times in seconds follow the lines that give them.
  if (source.TransientLines.Count() > 0) {
    if (CommonStrings::IsTextSpecified(r.TimeUnits)) {
      const float factor = Units::TimeToSecondsFactor(r.TimeUnits);
      r.StartTimeSec = r.StartTime * factor;
      r.StopTimeSec = r.StopTime * factor;
    }
    if (CommonStrings::IsTextSpecified(r.TimeStepUnits)) {
      r.TimeStepSec = r.TimeStep * Units::TimeToSecondsFactor(r.TimeStepUnits);
    }
  }
  GrpLong("Frequency", r.Frequency);
  GrpLong("TotalSteps", r.TotalSteps);
  GrpWhole("DifferenceMethod", r.DifferenceMethod);
  GrpSingle("RelativeTolerance", r.RelativeTolerance);
  GrpSingle("AbsoluteTolerance", r.AbsoluteTolerance);
  GrpText("AbsoluteToleranceUnits", r.AbsoluteToleranceUnits);
  GrpLong("MaxIterations", r.MaxIterations);
  GrpSingle("Relaxation", r.Relaxation);
}

// ---- inherited and own records ----

void CScenario::BuildScenarioUDTs(const CScenarioManager& manager, bool includeCurrentScenario) {
  COMPDATA::SetDefaultFluidRecord(ParentSysProps);
  ParentSolutionControl = SolutionControlData{};
  COMPDATA::SetSolutionControlDefaults(ParentSolutionControl);
  COMPDATA::SetDefaultTransientControl(ParentTransientControl);
  ParentOutputControl = OutputControlData{};
  COMPDATA::SetOutputPrefDefaults(ParentOutputControl, 0, true);
  ParentJctDeltas.clear();
  ParentFluidGroupsApplied.clear();
  ParentBackgroundPicturePath.clear();
  IOFILES::ReadSolutionPreferences(ParentSolutionControl);
  std::string errText;
  // The ancestors from the root down, each over what the ones above it gave.
  std::string path;
  std::size_t start = 0;
  while (!Parent.empty() && start <= Parent.size()) {
    const std::size_t slash = Parent.find('/', start);
    const std::string name = Parent.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    path = path.empty() ? name : path + "/" + name;
    const CScenario* ancestor = manager.Scenario(manager.GetScenarioIndex(path));
    if (ancestor == nullptr || ancestor == this) break;
    ApplyScenarioFluidData(*ancestor, ParentSysProps, ParentFluidGroupsApplied, errText);
    ApplyScenarioSettings(*ancestor, ParentSolutionControl, errText);
    ApplyScenarioTransientControl(*ancestor, ParentTransientControl, errText);
    ApplyScenarioOutputData(*ancestor, ParentOutputControl, ParentJctDeltas, errText);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (!includeCurrentScenario) {
    ScenarioFluidGroupsApplied = ParentFluidGroupsApplied;
    return;
  }
  COMPDATA::CopySysProps(ParentSysProps, ScenarioSysProps);
  ScenarioFluidGroupsApplied = ParentFluidGroupsApplied;
  ApplyScenarioFluidData(*this, ScenarioSysProps, ScenarioFluidGroupsApplied, errText);
  BackgroundPicturePath = ParentBackgroundPicturePath;
  ScenarioSolutionControl = ParentSolutionControl;
  ApplyScenarioSettings(*this, ScenarioSolutionControl, errText);
  ScenarioOutputControl = ParentOutputControl;
  ScenarioJctDeltas = ParentJctDeltas;
  ApplyScenarioOutputData(*this, ScenarioOutputControl, ScenarioJctDeltas, errText);
}

// ---- sections of the model file ----

void CScenario::WriteScenarioSettings(std::string& out, std::int16_t scenarioNum) const {
  GrpWriteLines(out, GrpHeading("[SETTINGS]", "[SETTINGS", scenarioNum, Name), SettingsLines);
}

void CScenario::WriteScenarioFluids(std::string& out, std::int16_t scenarioNum) const {
  GrpWriteLines(out, GrpHeading("[FLUID DATA]", "[FLUID DATA", scenarioNum, Name), FluidLines);
}

void CScenario::WriteScenarioOutput(std::string& out, std::int16_t scenarioNum) const {
  GrpWriteLines(out, GrpHeading("[OUTPUT PREFERENCES]", "[OUTPUT", scenarioNum, Name), OutputLines);
}

void CScenario::ReadScenarioSettings(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::string& errLocation) {
  errLocation = "Scenario Settings";
  GrpReadSection(file, "[SETTINGS]", GrpNumberedHeading("[SETTINGS", scenarioNum, Name), scenarioNum, SettingsLines);
  errLocation.clear();
}

void CScenario::ReadScenarioFluids(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::int32_t productCode,
                                   float fileVersion, std::string& errLocation) {
  errLocation = "Scenario Fluids";
  GrpReadSection(file, "[FLUID DATA]", GrpNumberedHeading("[FLUID DATA", scenarioNum, Name), scenarioNum,
                 FluidLines);
  // Files of version 5.0 kept fluid kind 4 for what is now kind 5 in their first fluid.
  if ((productCode == 1 || productCode == 11) && fileVersion == 5.0f) {
    for (std::int32_t i = 1; i <= FluidLines.Count(); ++i) {
      if (CommonStrings::ToUpper(FluidLines.Names[static_cast<std::size_t>(i)]) != "FLUID 1") continue;
      std::string& line = FluidLines.Values[static_cast<std::size_t>(i)];
      const std::size_t first = line.find(',');
      if (first == std::string::npos) break;
      const std::size_t second = line.find(',', first + 1);
      const std::string field = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
      if (CommonStrings::TrimBlanks(field) == "4") {
        line = line.substr(0, first + 1) + "5" + (second == std::string::npos ? std::string() : line.substr(second));
      }
      break;
    }
  }
  errLocation.clear();
}

void CScenario::ReadScenarioOutput(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::int32_t productCode,
                                   float fileVersion, std::string& errLocation) {
  errLocation = "Scenario Output Control";
  GrpReadSection(file, "[OUTPUT PREFERENCES]", GrpNumberedHeading("[OUTPUT", scenarioNum, Name), scenarioNum,
                 OutputLines);
  // Files of version 6.0 and older numbered the cost report's parameters differently.
  if ((productCode == 1 || productCode == 11) && fileVersion <= 6.0f) {
    for (std::int32_t i = 1; i <= OutputLines.Count(); ++i) {
      if (CommonStrings::ToUpper(OutputLines.Names[static_cast<std::size_t>(i)]) != "COST REPORT ORDER") continue;
      std::string renumbered;
      for (const std::string& field : GrpFields(OutputLines.Values[static_cast<std::size_t>(i)])) {
        std::int16_t id = 0;
        if (!GrpShortField(field, id)) continue;
        if (id >= 3 && id <= 10) {
          id = static_cast<std::int16_t>(id + 7);
        } else if (id >= 11 && id <= 14) {
          id = static_cast<std::int16_t>(id + 9);
        } else if (id != 1 && id != 2) {
          continue;
        }
        renumbered += (renumbered.empty() ? "" : ",") + std::to_string(id);
      }
      OutputLines.Values[static_cast<std::size_t>(i)] = renumbered;
    }
  }
  errLocation.clear();
}
