// The scenario's settings groups: solution control with the display state, system properties,
// output control and time simulation control. Each group keeps the record inherited from the
// ancestors, the scenario's own record and the scenario's own lines; the lines are rebuilt from
// the record (update), read onto a record (apply) and kept in the model file.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "model/fluids/CViscosityModel.h"
#include "model/optimization/CvrkManager.h"
#include "output/OUTPUT.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

namespace {

// Most fluids one scenario line set can describe (one "Fluid n" line each).
constexpr std::int32_t kGrpMaxFluids = 1000;

std::string GrpReal(float value) { return CommonNumbers::FileNumberText(value); }
// True is written as -1; the readers take any nonzero number as true.
std::string GrpBool(bool flag) { return flag ? "-1" : "0"; }
std::string GrpValueUnits(float value, const std::string& units) { return GrpReal(value) + "," + units; }

// Searches the section table held by READMOD, not a line set passed in, so the wanted lines must
// have been sent there first (see GrpSendLines).
bool GrpLookup(std::string_view key, std::string& value) {
  int position = 0;
  return READMOD::FindSectionValue(key, position, value);
}

// A missing key leaves the field as it was. The inheritance of scenarios rests on this: a record
// starts as a copy of the parent's values, and a key in the lines overrides one of them.
template <typename T>
void GrpWhole(std::string_view key, T& field) {
  std::string value;
  if (GrpLookup(key, value)) field = static_cast<T>(CommonNumbers::ParseIntegerValue(std::move(value)));
}

// The 32-bit form of GrpWhole, with the same rule for a missing key.
void GrpLong(std::string_view key, std::int32_t& field) {
  std::string value;
  if (GrpLookup(key, value)) field = CommonNumbers::ParseLongValue(std::move(value));
}

// A real number field, likewise untouched when the key is missing.
void GrpSingle(std::string_view key, float& field) {
  std::string value;
  if (GrpLookup(key, value)) field = CommonNumbers::ParseSingleValue(std::move(value));
}

// A key that is present but blank sets the field to an empty text, which is different from a
// missing key.
void GrpText(std::string_view key, std::string& field) {
  std::string value;
  if (GrpLookup(key, value)) field = CommonStrings::TrimBlanks(value);
}

// A "value,units" key: true when missing or read; false with errText set when it cannot be
// split (value and units keep what could not be read).
bool GrpValueAndUnits(std::string_view key, std::string_view label, float& value, std::string& units,
                      std::string& errText) {
  std::string record;
  if (!GrpLookup(key, record)) return true;
  // The text goes in as the label and comes back as the result: empty when the record was split,
  // otherwise the message to hand on.
  std::string text(label);
  READMOD::ReadValueAndUnits(record, value, units, text);
  if (text.empty()) return true;
  errText = text;
  return false;
}

// The comma-separated fields of a value, trimmed.
std::vector<std::string> GrpFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // There is one field more than there are commas, so empty fields keep their place: "1, 2," gives
  // "1", "2" and "", and an empty text gives one empty field. Callers that count fields or stop at
  // a blank one rely on this.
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
  // The whole field must be used up, so "12a" is refused. So is 40000, and a number too long for
  // strtol comes back as its extreme value, which the range test refuses as well. On refusal the
  // caller's value is not touched.
  if (end == nullptr || *end != '\0' || number < -32768 || number > 32767) return false;
  value = static_cast<std::int16_t>(number);
  return true;
}

// Scenario 1 has the plain heading. Otherwise the prefix "[SETTINGS" with number 3 and name "Hot"
// gives "[SETTINGS -- SCENARIO #3 -- Hot]". The prefix has no closing bracket because it is added
// here.
std::string GrpHeading(const char* plain, const char* numberedPrefix, std::int16_t scenarioNum,
                       const std::string& name) {
  if (scenarioNum == 1) return plain;
  return std::string(numberedPrefix) + " -- SCENARIO #" + std::to_string(scenarioNum) + " -- " + name + "]";
}

// The numbered form even for scenario 1, which the readers need because GrpReadSection tries that
// heading for scenario 1 when the plain one is not found.
std::string GrpNumberedHeading(const char* numberedPrefix, std::int16_t scenarioNum, const std::string& name) {
  return std::string(numberedPrefix) + " -- SCENARIO #" + std::to_string(scenarioNum) + " -- " + name + "]";
}

void GrpWriteLines(std::string& out, const std::string& heading, const CScenarioLineSet& lines) {
  // An empty set writes no heading either; on reading, a missing section gives an empty set again,
  // so nothing is lost.
  if (lines.Count() <= 0) return;
  out += "\r\n" + heading + "\r\n";
  // Entries of a line set start at 1; slot 0 of Names and Values is not written.
  for (std::int32_t i = 1; i <= lines.Count(); ++i) {
    out += lines.Names[static_cast<std::size_t>(i)] + "= " + lines.Values[static_cast<std::size_t>(i)] + "\r\n";
  }
}

// Loads one group section into the line set: scenario 1 tries the plain heading first, then its
// numbered one; others their numbered one. A missing section leaves no lines and the file where
// it was.
void GrpReadSection(READMOD::KeywordFile& file, const std::string& plain, const std::string& numbered,
                    std::int16_t scenarioNum, CScenarioLineSet& lines) {
  // Cleared before the search, so lines of an earlier read cannot survive when the section is
  // missing.
  lines.Clear();
  const std::size_t start = file.NextLine();
  int count = 0;
  if (scenarioNum == 1) {
    count = READMOD::LoadSection(file, plain);
    if (count < 1) {
      // The failed search may have moved the file on, so the second heading is looked for from the
      // same starting line.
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
  // Cuts the copied lists to the spare slot 0 plus the entries just loaded, which makes the last
  // index equal to count.
  lines.Names.resize(static_cast<std::size_t>(count) + 1);
  lines.Values.resize(static_cast<std::size_t>(count) + 1);
  // The table holds the keys upper-cased; the lines keep them as the file wrote them, so a
  // re-saved model writes the same key texts. The loaded pairs are the last lines holding "="
  // after their first character before where the section ended.
  const auto& fileLines = file.Lines();
  std::int32_t k = count;
  // Walks back from the section's end while k counts down from the last entry. With the two lines
  // "HPages= 1" and "Zoom= 100", k is 2 at Zoom and 1 at HPages, then the loop stops.
  for (std::size_t i = file.NextLine(); i > 0 && k >= 1; --i) {
    const std::string_view line = fileLines[i - 1];
    const std::size_t eq = line.find('=');
    // The section's heading ends the walk, so keys of the section before it are not taken.
    if (!line.empty() && line[0] == '[') break;
    if (eq == std::string_view::npos || eq == 0) continue;
    const std::string_view key = CommonStrings::TrimBlanksView(line.substr(0, eq));
    std::string& name = lines.Names[static_cast<std::size_t>(k)];
    // The file's spelling is accepted when it is the same key apart from letter case. The entry
    // number goes down whether or not it matched, as the pairing is by position.
    if (CommonStrings::SameTextNoCase(key, name)) name.assign(key);
    --k;
  }
}

// Puts a line set in the shared section table that GrpLookup searches. Each apply step does this
// before its first lookup, and must finish its lookups before another set is sent.
void GrpSendLines(const CScenarioLineSet& lines) {
  READMOD::LoadSectionEntries(lines.Count(), lines.Names, lines.Values);
}

// The order and units texts of one output table.
void GrpTableTexts(const OutputControlData::ChosenParams& list, std::string& order, std::string& units) {
  order.clear();
  units.clear();
  // Both texts are built in step so that field n of one belongs to field n of the other. An empty
  // units text still gets its comma: "" and "psia" give ",psia".
  for (std::int16_t i = 1; i <= list.Count(); ++i) {
    if (i > 1) {
      order += ",";
      units += ",";
    }
    order += std::to_string(list.Params[static_cast<std::size_t>(i)]);
    units += list.Units[static_cast<std::size_t>(i)];
  }
}

// Position counts: the same parameters in another order are a different table, since the order is
// part of what is saved.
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
    // The cheap fields are compared first; the full text of the fluids is built when these agree.
    if (a->FluidName != b->FluidName || a->FluidType != b->FluidType || a->NumSolidsAdded != b->NumSolidsAdded) {
      return true;
    }
    // Solids, scale data and the rest of the fluid go with its line: compare the lines.
    if (a->BuildData(false, false) != b->BuildData(false, false)) return true;
  }
  return false;
}

// Gives 0 for a record without a first fluid. That matches none of the kinds 2, 3 and 4, so the
// system pressure is then neither written nor read.
std::int16_t GrpFirstFluidType(const SysPropsData& record) {
  const CFluid* first = record.Fluid(1);
  return first ? first->FluidType : 0;
}

std::string GrpEncodeBreaks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The carriage return of a CR LF pair is dropped and its line feed becomes the mark, so
    // "A\r\nB" gets one mark, not two. A lone CR or LF becomes one mark as well. Without this a
    // text of several lines would break the one-line form of a key.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += (text[i] == '\n' || text[i] == '\r') ? '\x15' : text[i];
  }
  return out;
}

}  // namespace

// The own and the parent record start from the same defaults, so before the first build they show
// no difference.
CScenario::CScenario() {
  COMPDATA::SetSolutionControlDefaults(ScenarioSolutionControl);
  COMPDATA::SetSolutionControlDefaults(ParentSolutionControl);
  COMPDATA::SetDefaultTransientControl(ScenarioTransientControl);
  COMPDATA::SetDefaultTransientControl(ParentTransientControl);
}

// ---- settings and solution control ----

void CScenario::UpdateCurrentScenarioSettings(bool forceFullBuild) {
  // A base scenario, a disconnected one or a forced build writes the complete set. Otherwise the
  // keys compared below are written when they differ from the parent's, so that a later change in
  // an ancestor still reaches the values this scenario did not override.
  const bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  const SolutionControlData& s = ScenarioSolutionControl;
  const SolutionControlData& p = ParentSolutionControl;
  CScenarioLineSet& lines = SettingsLines;
  lines.Clear();
  std::string flags;
  // Written without a comparison, like the other keys down to Zoom. ApplyScenarioSettings puts
  // these values of the ancestors into this same object, so the scenario's own lines have to carry
  // them to win when they are applied last.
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
  // A scenario without an output file still writes the key, with "None" for the name.
  lines.Add("OutputFile", outputFile.empty() ? "None" : outputFile);
  // Takes both sides as long long, so one helper serves the 16-bit and the 32-bit fields.
  const auto whole = [&](const char* key, long long own, long long parent) {
    if (full || own != parent) lines.Add(key, std::to_string(own));
  };
  const auto real = [&](const char* key, float own, float parent) {
    if (full || own != parent) lines.Add(key, GrpReal(own));
  };
  // Value and units share one line, so a change in either rewrites both. Changing the units alone
  // must not leave the number to be read in the parent's units.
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
  // Upper and lower limit share one units field, so changing it writes both lines, even when the
  // numbers are the parent's.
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

// Reads the source's settings lines over the record. Keys that are missing keep what the record
// held, so it must already contain the inherited values. The flags and view values go into this
// object, whichever scenario is the source. On a value that cannot be read it returns at once with
// errText set, and the keys after it are not read.
void CScenario::ApplyScenarioSettings(const CScenario& source, SolutionControlData& record, std::string& errText) {
  errText.clear();
  GrpSendLines(source.SettingsLines);
  std::string value;
  if (GrpLookup("ChecklistFlags", value)) {
    const std::vector<std::string> fields = GrpFields(value);
    for (std::size_t i = 0; i < fields.size() && i < ChecklistFlags.size(); ++i) {
      // A blank field ends the list, and the flags after it keep their values: "-1, 0, , -1" sets
      // the first two.
      if (fields[i].empty()) break;
      std::int16_t flag = 0;
      if (!GrpShortField(fields[i], flag)) {
        errText = "Parsing ChecklistFlags";
        return;
      }
      ChecklistFlags[i] = flag != 0;
    }
  }
  // Set to 1 before the lookup, so a source without the key gives 1 and not the value of an
  // ancestor applied before it. VRKAccess goes back to 2 in the same way. The keys that follow
  // have no such reset and keep what was there.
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
  // The path from an ancestor's lines is kept apart from the scenario's own, because the update
  // step compares the two.
  GrpText("BackgroundPicturePath", &source == this ? BackgroundPicturePath : ParentBackgroundPicturePath);
  SolutionControlData& r = record;
  GrpWhole("PresTolType", r.PresTolType);
  GrpWhole("PresAbsTolType", r.PresAbsTolType);
  if (!GrpValueAndUnits("PresAbsTol", "Absolute Pressure Tolerance", r.PresAbsTol, r.PresAbsTolUnits, errText)) return;
  // When the line gives units, they decide the type: a length unit means 0, another unit 1. This
  // has to come after the PresAbsTolType key, whose value it replaces.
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
  // The same rule for flow: a volumetric flow unit gives type 0, another unit 1, whatever the
  // FlowAbsTolType key said.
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
  // Read into the same units field as the upper limit, so when both lines are present the units of
  // this one stand for both.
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
  // The output file is not inherited: it is taken from the scenario's own lines, and a name the
  // scenario already holds goes before the line.
  if (&source == this) {
    if (CommonStrings::IsTextUnspecified(ScenarioOutputFileName)) {
      ScenarioOutputFileName.clear();
      if (GrpLookup("OutputFile", value) && CommonStrings::IsTextSpecified(value)) {
        ScenarioOutputFileName = CommonStrings::TrimBlanks(value);
      }
    }
    // A name that the test finds to differ from the model's is dropped, whether it came from the
    // line or was held before.
    if (!ScenarioOutputFileName.empty() && OUTPUT::OutputFileNameDiffersFromModel(ScenarioOutputFileName)) {
      ScenarioOutputFileName.clear();
    }
  }
  errText.clear();
}

// ---- fluids and system properties ----

void CScenario::UpdateCurrentScenarioSysProps(bool forceFullBuild) {
  // The same rule as for the settings: complete for a base, disconnected or forced scenario,
  // otherwise the differences from the parent.
  const bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  const SysPropsData& s = ScenarioSysProps;
  const SysPropsData& p = ParentSysProps;
  CScenarioLineSet& lines = FluidLines;
  lines.Clear();
  // The fluid list is saved as a whole or not at all, since applying it replaces the inherited
  // list. With 3 fluids of which one was changed, the count and all three lines are written.
  if (full || GrpFluidListsDiffer(s, p)) {
    lines.Add("Number of Fluids", std::to_string(s.NumFluids));
    for (int i = 1; i <= s.NumFluids; ++i) {
      const CFluid* fluid = s.Fluid(i);
      // A missing fluid still gets a line, empty, so the number of lines agrees with the count
      // that the apply step checks.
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
  // The system pressure goes with a first fluid of kind 2, 3 or 4. ApplyScenarioFluidData makes
  // the same test, so the two must be changed together.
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
  // The models are held by pointer, so they are compared by the text they would be saved as; no
  // model counts as an empty text.
  const std::string model = s.ViscosityModel ? s.ViscosityModel->BuildData() : std::string();
  const std::string parentModel = p.ViscosityModel ? p.ViscosityModel->BuildData() : std::string();
  if (full || model != parentModel) lines.Add("Viscosity Model", model);
  // The slurry keys depend on the slurry mode of the program at this moment, not on a field of the
  // scenario. BuildScenarioUDTs sets that mode while it reads them back.
  if (WORKMOD::GetSlurryModelMode() != 0) {
    whole("Slurry Type", s.SlurryType, p.SlurryType);
    whole("Slurry Calc Method", s.SlurryMethod, p.SlurryMethod);
  }
  real("ReTransLam", s.ReTransLam, p.ReTransLam);
  real("ReTransTurb", s.ReTransTurb, p.ReTransTurb);
  whole("NonnewtonianCorrect", s.NonnewtonianCorrect, p.NonnewtonianCorrect);
  whole("NonnewtonianCorrectMethod", s.NonnewtonianCorrectMethod, p.NonnewtonianCorrectMethod);
  whole("ChempakPhase", s.SteamPhase, p.SteamPhase);
  // Written even when it equals the parent's, because the apply step empties the group list before
  // looking for this key. Without the line the scenario would end up with no groups.
  lines.Add("FluidGroupsApplied", FluidGroupsAppliedText());
}

// The count comes first, then the names, with their commas encoded so that a name cannot split
// into two fields. "Hot" and "Cold" give "2,Hot,Cold"; no groups give "0,".
std::string CScenario::FluidGroupsAppliedText() const {
  std::string groups = std::to_string(ScenarioFluidGroupsApplied.size()) + ",";
  for (std::size_t i = 0; i < ScenarioFluidGroupsApplied.size(); ++i) {
    groups += (i ? "," : "") + CommonStrings::EncodeCommas(ScenarioFluidGroupsApplied[i], "\x15", true);
  }
  return groups;
}

// Renames the group in the own and the inherited list and then rewrites the saved line in place,
// so the lines agree with the record without a full update.
void CScenario::ChangeOnGroupRename(const std::string& oldName, const std::string& newName) {
  for (auto* list : {&ScenarioFluidGroupsApplied, &ParentFluidGroupsApplied})
    std::replace(list->begin(), list->end(), oldName, newName);
  for (std::int32_t i = 1; i <= FluidLines.Count(); ++i) {
    // A line set without this key stays without it; the search ends at the first match.
    if (CommonStrings::ToUpper(FluidLines.Names[static_cast<std::size_t>(i)]) != "FLUIDGROUPSAPPLIED") continue;
    FluidLines.Values[static_cast<std::size_t>(i)] = FluidGroupsAppliedText();
    break;
  }
}

// Reads the source's fluid lines over a record that already holds the inherited values. It writes
// to the record and the group list it is given and not to this object, so it serves both the
// parent record and the scenario's own. errText names the item when a value stops the reading.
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
    // The inherited fluids are removed, leaving the spare slot 0 and a count of 0, before the new
    // ones are added. A source without the count key keeps the inherited list.
    record.Fluids.clear();
    record.Fluids.resize(1);
    record.NumFluids = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
      auto fluid = std::make_unique<CFluid>();
      std::string line;
      // A missing line still yields a fluid, as constructed, so the later fluids keep their
      // numbers.
      if (GrpLookup("Fluid " + std::to_string(i), line)) fluid->ParseData(line);
      // A fluid of kind -1 stands for the user's database fluid of its name.
      if (fluid->FluidType == -1) {
        std::int16_t error = 0;
        CUSTOM::LoadCustomFluid(fluid->FluidName, *fluid, 0, error);
      }
      record.AddFluid(std::move(fluid));
    }
  }
  GrpWhole("ChempakPhase", record.SteamPhase);
  GrpWhole("Fraction Units Type", record.FractionUnitsType);
  GrpWhole("Interpolation Type", record.InterpolationType);
  // Files of earlier versions of the program stored 0 in both, and their Chempak properties were
  // worked out on a mass basis at standard accuracy; so is any value that names neither choice.
  if (record.FractionUnitsType != 1 && record.FractionUnitsType != 2) record.FractionUnitsType = 1;
  if (record.InterpolationType != 1 && record.InterpolationType != 2) record.InterpolationType = 2;
  if (!GrpValueAndUnits("Temperature", "Temperature", record.FluidTemperature, record.FluidTemperatureUnits, errText)) {
    return;
  }
  // Taken after the fluid list was read, so the kind is that of the fluid now in first place; with
  // no fluid lines it is the inherited one.
  const std::int16_t firstType = GrpFirstFluidType(record);
  // The steam tables take temperatures in their own unit: the steam fluid's data are in it,
  // whatever unit the system temperature was typed in.
  if (firstType == 4) record.Fluid(1)->TemperatureUnits = FLUID::GetSteamPropertyUnits(2);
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
  // The value in psia is derived, so it is worked out again when the line gives a new pressure.
  // Without the key, both the pressure and its psia value stay as inherited.
  if (GrpLookup("Atmospheric Pressure", value)) {
    // No atmospheric pressure given: the standard atmosphere, not the one of the record before.
    record.AtmPressurePsia = CommonStrings::IsTextSpecified(record.AtmPressureUnits)
                                 ? Units::ConvertPressure(record.AtmPressure, record.AtmPressureUnits, "psia")
                                 : 14.696f;
  }
  GrpSingle("Gravity", record.Gravity);
  GrpWhole("Properties", record.PropertyVariation);
  if (GrpLookup("Constant Density", value)) record.AlwaysUseConstantDensity = CommonNumbers::ParseIntegerValue(value) != 0;
  if (GrpLookup("Viscosity Model", value)) {
    // Parsed into a new model that then takes the place of the inherited one, so nothing of the
    // old model mixes with the new. Reading starts at position 1.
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
  // A method number above 1 falls back to 0, so a stored 2 is read as 0.
  if (record.NonnewtonianCorrectMethod > 1) record.NonnewtonianCorrectMethod = 0;
  // The groups of the source replace the inherited ones and are not added to them; a source
  // without the key leaves the list empty.
  groups.clear();
  if (GrpLookup("FluidGroupsApplied", value)) {
    std::int32_t position = 1;
    int status = 0;
    std::int32_t count = 0;
    READMOD::ReadNextLongField(value, position, 0, count, status);
    // Stops at the first name that cannot be read, keeping the names before it, even when the
    // count promised more.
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

// Ties the common start of two keys to a table: "Pipe Data" stands for the keys "Pipe Data Order"
// and "Pipe Data Units".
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
  // Not const, because IOFILES::OutputGeneralSwitches below returns pointers into the record.
  OutputControlData& p = ParentOutputControl;
  CScenarioLineSet& lines = OutputLines;
  lines.Clear();
  const bool slurry = WORKMOD::GetSlurryModelMode() == 2;
  for (const GrpOutputTable& t : kGrpOutputTables) {
    // The slurry table needs mode 2 exactly, while the slurry keys of the fluid lines need a mode
    // that is not 0.
    if (t.table == OutputControlData::SlurryPipes && !slurry) continue;
    const auto& own = s.Tables[static_cast<std::size_t>(t.table)];
    // A table is written as a pair of lines or not at all, since the units have meaning through
    // their position in the order.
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
    // Both lists come from the same function, so position i is the same switch in each.
    const std::vector<bool*> own = IOFILES::OutputGeneralSwitches(s);
    const std::vector<bool*> parent = IOFILES::OutputGeneralSwitches(p);
    std::string text;
    bool any = false;
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (i) text += ",";
      // A switch equal to the parent's leaves its field empty but keeps its comma. Of three
      // switches with just the second changed to true, the text is ",-1,". When no switch differs
      // the key is left out.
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
    // The reference may have several lines, and its breaks are encoded to keep the key on one.
    lines.Add("Analysis Reference", GrpEncodeBreaks(s.AnalysisReference));
  }
  if (full || s.TimeUnits != p.TimeUnits) lines.Add("TimeFormat", s.TimeUnits);
  // The scenario's junction deltas, in the form the apply step reads, when they are not the
  // parent's: without them the deltas would fall back to the parent's at every load.
  const auto sameDelta = [](const JctDeltaData& a, const JctDeltaData& b) {
    return a.ParamId == b.ParamId && a.Units == b.Units && a.Jct1 == b.Jct1 && a.Jct2 == b.Jct2;
  };
  const bool deltasDiffer =
      ScenarioJctDeltas.size() != ParentJctDeltas.size() ||
      !std::equal(ScenarioJctDeltas.begin(), ScenarioJctDeltas.end(), ParentJctDeltas.begin(), sameDelta);
  // A complete build leaves out an empty list, as there is nothing to override. A child whose list
  // is empty while the parent's is not writes a count of 0, and that clears the inherited deltas
  // when it is applied.
  if ((full && !ScenarioJctDeltas.empty()) || (!full && deltasDiffer)) {
    std::string types, units, upstream, downstream;
    // Four lists are built in step, one per field; item n of each belongs to delta n.
    for (std::size_t i = 0; i < ScenarioJctDeltas.size(); ++i) {
      const JctDeltaData& d = ScenarioJctDeltas[i];
      const char* comma = i ? "," : "";
      types += comma + std::to_string(d.ParamId);
      units += comma + d.Units;
      upstream += comma + std::to_string(d.Jct1);
      downstream += comma + std::to_string(d.Jct2);
    }
    lines.Add("Num Jct Deltas", std::to_string(ScenarioJctDeltas.size()));
    lines.Add("Jct Delta Type", types);
    lines.Add("Jct Delta Units", units);
    lines.Add("Jct Delta Upstream", upstream);
    lines.Add("Jct Delta Downstream", downstream);
  }
}

// Changes the reference in the record and in the saved line together, so both agree without
// rebuilding the output lines. A set without the key gets it added, even when the text equals the
// parent's.
void CScenario::ResetOutputReference(const std::string& reference) {
  ScenarioOutputControl.AnalysisReference = reference;
  const std::string value = GrpEncodeBreaks(reference);
  for (std::int32_t i = 1; i <= OutputLines.Count(); ++i) {
    if (CommonStrings::ToUpper(OutputLines.Names[static_cast<std::size_t>(i)]) == "ANALYSIS REFERENCE") {
      OutputLines.Values[static_cast<std::size_t>(i)] = value;
      return;
    }
  }
  OutputLines.Add("Analysis Reference", value);
}

// Reads the source's output lines over an output record and a delta list that already hold the
// inherited values. A short list of deltas is reported in errText.
void CScenario::ApplyScenarioOutputData(const CScenario& source, OutputControlData& record,
                                        std::vector<JctDeltaData>& deltas, std::string& errText) const {
  errText.clear();
  GrpSendLines(source.OutputLines);
  std::string message;
  // The table and switch keys are handled by IOFILES::OutputPreferencesData with the record passed
  // in; the call comes after the lines were sent. Its message is not passed on.
  IOFILES::OutputPreferencesData(false, record, message);
  std::string value;
  // Without the count key the inherited deltas stand as they are.
  if (!GrpLookup("Num Jct Deltas", value)) return;
  const std::int32_t count = CommonNumbers::ParseLongValue(value);
  if (count < 0 || count > 32767) {
    errText = "Not enough data for Num Jct Deltas";
    return;
  }
  // The lists are read in order, each into its field of every record: a list too short for the
  // count stops there, with the lists before it set.
  deltas.resize(static_cast<std::size_t>(count));
  const char* const keys[] = {"Jct Delta Type", "Jct Delta Units", "Jct Delta Upstream", "Jct Delta Downstream"};
  for (std::size_t k = 0; k < 4; ++k) {
    if (!GrpLookup(keys[k], value)) continue;
    const std::vector<std::string> list = GrpFields(value);
    // A list longer than the count is accepted and its extra fields are ignored.
    if (list.size() < deltas.size()) {
      errText = std::string("Not enough data for ") + keys[k];
      return;
    }
    for (std::size_t i = 0; i < deltas.size(); ++i) {
      // A number that cannot be read leaves that field of the delta as it was, and the loop goes
      // on.
      if (k == 0) GrpShortField(list[i], deltas[i].ParamId);
      if (k == 1) deltas[i].Units = list[i];
      if (k == 2) GrpShortField(list[i], deltas[i].Jct1);
      if (k == 3) GrpShortField(list[i], deltas[i].Jct2);
    }
  }
}

// ---- time simulation control (kept while the model is open, never in the file) ----

void CScenario::UpdateCurrentScenarioTransientControl(bool forceFullBuild) {
  // Complete or differences only, by the same rule as for the other groups.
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
  // The times are saved in the units the user gave. The values in seconds have no line of their
  // own, because the apply step works them out again.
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

// Reads the source's time simulation lines over r, which must already hold the inherited values; a
// missing key keeps the inherited one.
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
      // The factor belongs to the units now in the record, which may be inherited while the time
      // itself is new. With a factor of 60, a StartTime of 2 gives 120 seconds.
      const float factor = Units::TimeToSecondsFactor(r.TimeUnits);
      r.StartTimeSec = r.StartTime * factor;
      r.StopTimeSec = r.StopTime * factor;
    }
    // The time step has units of its own, so its seconds are worked out apart from those of start
    // and stop.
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

// ---- goal seek and control ----

namespace {

// A parameter table's values as text: each value in full precision, ", " between.
std::string GrpParamValues(const std::vector<Optimization::OptParamLine>& table, std::int16_t count) {
  std::string text;
  // Parameters start at entry 1. A count larger than the table ends at the table's last entry,
  // which gives a shorter line.
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < table.size(); ++i) {
    if (i > 1) text += ", ";
    text += CommonNumbers::FileNumberText(table[static_cast<std::size_t>(i)].Value);
  }
  return text;
}

// Whether the first count values of two tables differ (a value one table lacks differs).
bool GrpParamValuesDiffer(const std::vector<Optimization::OptParamLine>& a,
                          const std::vector<Optimization::OptParamLine>& b, std::int16_t count) {
  for (std::int16_t i = 1; i <= count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Running past either table counts as a difference, so the values are written rather than
    // taken to be equal.
    if (at >= a.size() || at >= b.size()) return true;
    if (a[at].Value != b[at].Value) return true;
  }
  return false;
}

// A table's count and values keys: the count is written when it differs (or always), the values
// when the count was written or a value differs.
void GrpAddParamTable(CScenarioLineSet& lines, bool full, const char* countKey, const char* valuesKey,
                      std::int16_t count, std::int16_t parentCount, const std::vector<Optimization::OptParamLine>& own,
                      const std::vector<Optimization::OptParamLine>& parent) {
  // A new count brings the values with it even when they are equal, so a line set that changes the
  // count does not depend on the parent's values.
  const bool countWritten = full || count != parentCount;
  if (countWritten) lines.Add(countKey, std::to_string(count));
  if (countWritten || GrpParamValuesDiffer(own, parent, count)) lines.Add(valuesKey, GrpParamValues(own, count));
}

// Reads a table's values key over its entries (the number to read from the count key, else the
// record's count; the count itself stays): whole-number kinds take integers, the others reals.
// False when a field cannot be read (that entry keeps its value).
bool GrpReadParamTable(const char* countKey, const char* valuesKey, std::int16_t recordCount,
                       std::vector<Optimization::OptParamLine>& table) {
  std::int16_t count = recordCount;
  // Read into a local copy: the count key limits how many values are taken here, but the record's
  // count field is not changed.
  GrpWhole(countKey, count);
  std::string value;
  // With no values key the table keeps its inherited values, and this is not an error.
  if (count <= 0 || !GrpLookup(valuesKey, value)) return true;
  const std::vector<std::string> fields = GrpFields(value);
  bool ok = true;
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < table.size(); ++i) {
    // Entry i comes from field i - 1, as the fields count from 0 and the entries from 1. A field
    // beyond the end is treated like a blank one.
    const std::string field = static_cast<std::size_t>(i) <= fields.size() ? fields[static_cast<std::size_t>(i - 1)]
                                                                           : std::string();
    if (field.empty() || !CommonNumbers::IsNumericRegional(field)) {
      // One bad field does not stop the rest. With a count of 3, "1, x, 3" sets entries 1 and 3,
      // leaves entry 2 as it was and returns false.
      ok = false;
      continue;
    }
    Optimization::OptParamLine& entry = table[static_cast<std::size_t>(i)];
    // Kinds 0 and 2 are parsed as whole numbers and the other kinds as reals; both are stored as
    // double.
    entry.Value = entry.ParamKind == 0 || entry.ParamKind == 2 ? static_cast<double>(CommonNumbers::ParseLongValue(field))
                                                               : CommonNumbers::ParseDoubleValue(field);
  }
  return ok;
}

// Entry 20 of the gradient table gives the perturbation.
void GrpSetPerturbation(Optimization::OptControlData& record) {
  if (record.GradientInfo.size() > 20) {
    // Limited to the 16-bit range before the cast, since converting a double outside it would be
    // undefined: 40000 becomes 32767.
    record.Perturbation = static_cast<std::int16_t>(std::clamp(record.GradientInfo[20].Value, -32768.0, 32767.0));
  }
}

// An id list as its line: the count, then the ids, commas between ("0," for none).
std::string GrpIdList(const std::vector<std::int32_t>& ids) {
  std::string text = std::to_string(ids.size()) + ",";
  // The ids 4 and 9 give "2,4,9".
  for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
  return text;
}

// Reads an id list line: the count first, then up to that many ids; ids of 0 or less are passed
// over and a field that is not a number ends the list.
void GrpReadIdList(std::string_view key, std::vector<std::int32_t>& ids) {
  std::string value;
  if (!GrpLookup(key, value)) return;
  const std::vector<std::string> fields = GrpFields(value);
  if (fields.empty()) return;
  // The first field is an upper limit. Fewer ids than it announces are accepted, and fields beyond
  // it are ignored.
  const std::int32_t count = CommonNumbers::ParseLongValue(fields[0]);
  // The counter is 64 bits wide, so it cannot overflow when the stored count is the largest 32-bit
  // number.
  for (std::int64_t i = 1; i <= count && static_cast<std::size_t>(i) < fields.size(); ++i) {
    const std::string& field = fields[static_cast<std::size_t>(i)];
    if (field.empty() || !CommonNumbers::IsNumericRegional(field)) break;
    const std::int32_t id = CommonNumbers::ParseLongValue(field);
    // Ids are added to what the list holds, so the caller has to empty it first. An id that is
    // passed over still uses up one of the count: "3,5,0,7" gives 5 and 7.
    if (id > 0) ids.push_back(id);
  }
}

}  // namespace

void CScenario::UpdateCurrentScenarioVRKCtrl(bool forceFullBuild) {
  // Not const, unlike in the settings and fluid updates, because a differing level turns the
  // partial build into a complete one below.
  bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  const Optimization::OptControlData& s = ScenarioVrkSearchControl;
  const Optimization::OptControlData& p = ParentVrkSearchControl;
  CScenarioLineSet& lines = VrkLines;
  lines.Clear();
  if (full || s.OptimizationLevel != p.OptimizationLevel) {
    lines.Add("OptimizationLevel", std::to_string(s.OptimizationLevel));
    // Once the level differs from the parent's, the gradient table is written in full as well, so
    // the new level does not lean on inherited values.
    full = true;
  }
  GrpAddParamTable(lines, full, "NumGradientInfo", "GradientInfo", s.NumGradientInfo, p.NumGradientInfo, s.GradientInfo,
                   p.GradientInfo);
  // Both id lists are written without a comparison, because ApplyScenarioVRKControl empties the
  // lists before it looks for the keys.
  lines.Add("VariablesApplied", GrpIdList(VRKVaraiblesApplied));
  lines.Add("GoalsApplied", GrpIdList(VRKGoalsApplied));
}

// Reads the source's lines over the record and fills the two id lists. Unlike the record's values,
// the lists are replaced and not overlaid.
void CScenario::ApplyScenarioVRKControl(const CScenario& source, Optimization::OptControlData& record,
                                        std::vector<std::int32_t>& variables, std::vector<std::int32_t>& goals,
                                        std::string& errText) const {
  errText.clear();
  GrpSendLines(source.VrkLines);
  GrpWhole("OptimizationLevel", record.OptimizationLevel);
  // The result is not used: a gradient value that cannot be read keeps the inherited one and no
  // error is raised.
  GrpReadParamTable("NumGradientInfo", "GradientInfo", record.NumGradientInfo, record.GradientInfo);
  // Must follow the table, because Perturbation is taken from the table's entry 20.
  GrpSetPerturbation(record);
  // Emptied whether or not the source has the keys, so a source without them leaves both lists
  // empty.
  variables.clear();
  goals.clear();
  GrpReadIdList("VariablesApplied", variables);
  GrpReadIdList("GoalsApplied", goals);
  errText.clear();
}

// Takes the parent's choices into the scenario and into the program's current goal-seek state:
// level 1 the variables, 2 the goals, 3 the search settings, 0 all three. The saved lines are not
// rebuilt here.
void CScenario::SetVRKSameAsParent(int copyLevel) {
  CvrkManager& vrk = GLOBAL::VrkManager;
  if (copyLevel == 1 || copyLevel == 0) {
    VRKVaraiblesApplied = ParentVRKVariablesApplied;
    // The manager holds the selection in use, so it has to be told along with the scenario's own
    // list.
    vrk.SetAppliedVariableIDs(VRKVaraiblesApplied);
  }
  if (copyLevel == 2 || copyLevel == 0) {
    VRKGoalsApplied = ParentVRKGoalsApplied;
    vrk.SetAppliedGoalIDs(VRKGoalsApplied);
  }
  // The numerical control takes the parent's goal-seek search settings.
  if (copyLevel == 3 || copyLevel == 0) Optimization::VrkSearchControl = ParentVrkSearchControl;
}

// ---- optimization control and cost settings ----

namespace {

// Items 1..count of a list, ", " between.
template <std::size_t N>
std::string GrpItems(const std::array<std::int32_t, N>& items, std::int16_t count) {
  std::string text;
  // Items are kept from position 1, so an array of N holds at most N - 1 of them; the second test
  // keeps a larger count inside the array.
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < N; ++i) {
    if (i > 1) text += ", ";
    text += std::to_string(items[static_cast<std::size_t>(i)]);
  }
  return text;
}

// Compares the first count items, with the count of the scenario's own record. The callers write
// the items whenever the counts differ, so this result decides when the counts are equal.
template <std::size_t N>
bool GrpItemsDiffer(const std::array<std::int32_t, N>& a, const std::array<std::int32_t, N>& b, std::int16_t count) {
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < N; ++i) {
    if (a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(i)]) return true;
  }
  return false;
}

// Reads count items of a list key into positions 1, 2, ...; false when a field is missing or
// not a number (the items before it stay read).
template <std::size_t N>
bool GrpReadItems(std::string_view key, std::int16_t count, std::array<std::int32_t, N>& items) {
  std::string value;
  if (!GrpLookup(key, value)) return true;
  const std::vector<std::string> fields = GrpFields(value);
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < N; ++i) {
    // Unlike GrpReadParamTable, reading ends at the first gap. With a count of 3, the text "4, 5"
    // sets items 1 and 2 and returns false.
    if (static_cast<std::size_t>(i) > fields.size()) return false;
    const std::string& field = fields[static_cast<std::size_t>(i - 1)];
    if (field.empty() || !CommonNumbers::IsNumericRegional(field)) return false;
    items[static_cast<std::size_t>(i)] = CommonNumbers::ParseLongValue(field);
  }
  return true;
}

// A comma and a blank between value and units, where GrpValueUnits writes the comma alone.
std::string GrpRealUnits(float value, const std::string& units) { return GrpReal(value) + ", " + units; }

}  // namespace

void CScenario::UpdateCurrentScenarioOptCtrl(bool forceFullBuild) {
  // Not const because a changed optimization level makes the rest of the build complete.
  bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  const Optimization::OptControlData& s = ScenarioOptControl;
  const Optimization::OptControlData& p = ParentOptControl;
  CScenarioLineSet& lines = OptLines;
  lines.Clear();
  if (full || s.OptimizationLevel != p.OptimizationLevel) {
    lines.Add("OptimizationLevel", std::to_string(s.OptimizationLevel));
    // From here the keys are written in full, so a scenario with a level of its own carries the
    // full group of settings that go with it.
    full = true;
  }
  // With optimization off nothing more is written, and ApplyScenarioOptControl stops at the same
  // point when it reads the level.
  if (s.OptimizationLevel <= 0) return;
  const auto whole = [&](const char* key, long long own, long long parent) {
    if (full || own != parent) lines.Add(key, std::to_string(own));
  };
  whole("GeneralStrategy", s.GeneralStrategy, p.GeneralStrategy);
  whole("Method", s.Method, p.Method);
  whole("MinMaxFlag", s.MinMaxFlag, p.MinMaxFlag);
  whole("ObjectiveCategory", s.ObjectiveCategory, p.ObjectiveCategory);
  // The item list goes with its count: a new count writes the items too, even if the leading ones
  // are equal.
  const bool countWritten = full || s.NumberOfObjectiveCostTypes != p.NumberOfObjectiveCostTypes;
  if (countWritten) lines.Add("NumberOfObjectiveCostTypes", std::to_string(s.NumberOfObjectiveCostTypes));
  if (countWritten || GrpItemsDiffer(s.ObjectiveCostTypes, p.ObjectiveCostTypes, s.NumberOfObjectiveCostTypes))
    lines.Add("ObjectiveCostTypes", GrpItems(s.ObjectiveCostTypes, s.NumberOfObjectiveCostTypes));
  if (full || s.DependentDesign != p.DependentDesign) lines.Add("DependentDesign", GrpBool(s.DependentDesign));
  // The gradient and the genetic table follow the same count and values rule, each with its own
  // pair of keys.
  GrpAddParamTable(lines, full, "NumGradientInfo", "GradientInfo", s.NumGradientInfo, p.NumGradientInfo, s.GradientInfo,
                   p.GradientInfo);
  GrpAddParamTable(lines, full, "NumGeneticInfo", "GeneticInfo", s.NumGeneticInfo, p.NumGeneticInfo, s.GeneticInfo,
                   p.GeneticInfo);
}

void CScenario::UpdateCurrentScenarioCostSettings(bool forceFullBuild) {
  // Built like the optimization lines, with CostLevel as the key that can turn a partial build
  // into a complete one.
  bool full = forceFullBuild || Parent.empty() || DisconnectedFlag != 0;
  const Optimization::ObjectiveData& s = ScenarioCostSettings;
  const Optimization::ObjectiveData& p = ParentCostSettings;
  CScenarioLineSet& lines = CostLines;
  lines.Clear();
  if (full || s.CostLevel != p.CostLevel) {
    lines.Add("CostLevel", std::to_string(s.CostLevel));
    full = true;
  }
  // At cost level 0 or below the other cost keys are left out, as ApplyScenarioCostSettings does
  // not read on past such a level.
  if (s.CostLevel <= 0) return;
  if (full || s.CostDataType != p.CostDataType) lines.Add("CostDataType", std::to_string(s.CostDataType));
  const bool countWritten = full || s.NumberOfCostTypes != p.NumberOfCostTypes;
  if (countWritten) lines.Add("NumberOfCostTypes", std::to_string(s.NumberOfCostTypes));
  if (countWritten || GrpItemsDiffer(s.CostTypes, p.CostTypes, s.NumberOfCostTypes))
    lines.Add("CostTypes", GrpItems(s.CostTypes, s.NumberOfCostTypes));
  if (full || s.SystemLife != p.SystemLife || s.SystemLifeUnits != p.SystemLifeUnits)
    lines.Add("SystemLife", GrpRealUnits(s.SystemLife, s.SystemLifeUnits));
  if (full || s.WarnPipeSubCosts != p.WarnPipeSubCosts) lines.Add("WarnPipeSubCosts", GrpBool(s.WarnPipeSubCosts));
  if (full || s.InterestRate != p.InterestRate) lines.Add("InterestRate", GrpRealUnits(s.InterestRate, s.RatePeriodUnits));
  if (full || s.InflationRate != p.InflationRate)
    lines.Add("InflationRate", GrpRealUnits(s.InflationRate, s.RatePeriodUnits));
  if (full || s.MaxInitialCost != p.MaxInitialCost)
    lines.Add("MaxInitialCost", GrpRealUnits(s.MaxInitialCost, s.MaxInitialCostUnits));
  // When the source of the energy cost differs, its cost and units are written with it even if
  // they equal the parent's, so the three lines describe the new source together.
  if (full || s.EnergyCostSource != p.EnergyCostSource) {
    lines.Add("EnergyCostSource", std::to_string(s.EnergyCostSource));
    lines.Add("EnergyCost", GrpRealUnits(s.EnergyCost, s.EnergyCostUnits));
    lines.Add("EnergyCostPerUnits", s.EnergyCostPerUnits);
    return;
  }
  // Reached in a partial build with the parent's energy cost source, so only the differences in
  // the cost itself are left to write.
  if (s.EnergyCost != p.EnergyCost || s.EnergyCostUnits != p.EnergyCostUnits)
    lines.Add("EnergyCost", GrpRealUnits(s.EnergyCost, s.EnergyCostUnits));
  if (s.EnergyCostPerUnits != p.EnergyCostPerUnits) lines.Add("EnergyCostPerUnits", s.EnergyCostPerUnits);
}

// Reads the source's optimization lines over r, which must hold the inherited values. On an error
// the keys already read stay in r and errText names the list that failed.
void CScenario::ApplyScenarioOptControl(const CScenario& source, Optimization::OptControlData& r,
                                        std::string& errText) const {
  errText.clear();
  GrpSendLines(source.OptLines);
  GrpWhole("OptimizationLevel", r.OptimizationLevel);
  // The level may come from the line or from the inherited record; when it is off, the other
  // fields stay as inherited.
  if (r.OptimizationLevel <= 0) return;
  GrpWhole("GeneralStrategy", r.GeneralStrategy);
  GrpWhole("Method", r.Method);
  // The genetic methods search by the genetic strategy.
  if (r.Method >= 5 && r.Method <= 9) r.GeneralStrategy = 1;
  GrpWhole("MinMaxFlag", r.MinMaxFlag);
  GrpLong("ObjectiveCategory", r.ObjectiveCategory);
  GrpWhole("NumberOfObjectiveCostTypes", r.NumberOfObjectiveCostTypes);
  // Limited to 0 to 10 before it is used as a loop bound, so a stored 25 is read as 10 and a
  // negative count as 0.
  r.NumberOfObjectiveCostTypes = std::clamp<std::int16_t>(r.NumberOfObjectiveCostTypes, 0, 10);
  if (!GrpReadItems("ObjectiveCostTypes", r.NumberOfObjectiveCostTypes, r.ObjectiveCostTypes)) {
    errText = "Objective Cost Types";
    return;
  }
  // The flag goes through a whole number so that a missing key leaves it as inherited, by the same
  // rule as for the other fields.
  std::int16_t dependent = r.DependentDesign ? -1 : 0;
  GrpWhole("DependentDesign", dependent);
  r.DependentDesign = dependent != 0;
  GrpWhole("Perturbation", r.Perturbation);
  GrpReadParamTable("NumGradientInfo", "GradientInfo", r.NumGradientInfo, r.GradientInfo);
  // A Perturbation of -1 beside an entry 20 of 0 is moved into the table first. GrpSetPerturbation
  // copies the entry back over Perturbation, so without this step the -1 would be replaced by 0.
  if (r.Perturbation == -1 && r.GradientInfo.size() > 20 && CommonNumbers::RoundToLong(r.GradientInfo[20].Value, true) == 0)
    r.GradientInfo[20].Value = -1.0;
  GrpSetPerturbation(r);
  // A genetic value that cannot be read is reported, while one in the gradient table above keeps
  // the inherited value without a message. In both tables the readable values have been stored.
  if (!GrpReadParamTable("NumGeneticInfo", "GeneticInfo", r.NumGeneticInfo, r.GeneticInfo)) {
    errText = "Genetic Algorithm Information";
    return;
  }
}

// Reads the source's cost lines over r. It returns at the first value that cannot be read, with
// the fields before it already set and those after it as inherited.
void CScenario::ApplyScenarioCostSettings(const CScenario& source, Optimization::ObjectiveData& r,
                                          std::string& errText) const {
  errText.clear();
  GrpSendLines(source.CostLines);
  GrpWhole("CostLevel", r.CostLevel);
  if (r.CostLevel <= 0) return;
  GrpLong("CostDataType", r.CostDataType);
  GrpWhole("NumberOfCostTypes", r.NumberOfCostTypes);
  // The same limit of 0 to 10 as for the objective cost types, applied before the items are read.
  r.NumberOfCostTypes = std::clamp<std::int16_t>(r.NumberOfCostTypes, 0, 10);
  if (!GrpReadItems("CostTypes", r.NumberOfCostTypes, r.CostTypes)) {
    errText = "Cost Types";
    return;
  }
  if (!GrpValueAndUnits("SystemLife", "SystemLife", r.SystemLife, r.SystemLifeUnits, errText)) return;
  // Goes through a whole number, as DependentDesign does, so a missing key keeps the inherited
  // flag.
  std::int16_t warn = r.WarnPipeSubCosts ? -1 : 0;
  GrpWhole("WarnPipeSubCosts", warn);
  r.WarnPipeSubCosts = warn != 0;
  if (!GrpValueAndUnits("InterestRate", "InterestRate", r.InterestRate, r.RatePeriodUnits, errText)) return;
  // Interest and inflation share RatePeriodUnits; this line is read second, so its units stand
  // when both are given.
  if (!GrpValueAndUnits("InflationRate", "InflationRate", r.InflationRate, r.RatePeriodUnits, errText)) return;
  if (!GrpValueAndUnits("MaxInitialCost", "MaxInitialCost", r.MaxInitialCost, r.MaxInitialCostUnits, errText)) return;
  GrpWhole("EnergyCostSource", r.EnergyCostSource);
  std::string value;
  // Without the key, an inherited energy cost above 0 with its per-units text keeps the source as
  // read; otherwise the source becomes 0. The test sees EnergyCostPerUnits as it was before this
  // source's own key is read below.
  if (GrpLookup("EnergyCost", value)) {
    if (!GrpValueAndUnits("EnergyCost", "EnergyCost", r.EnergyCost, r.EnergyCostUnits, errText)) return;
  } else if (!(r.EnergyCost > 0.0f && CommonStrings::IsTextSpecified(r.EnergyCostPerUnits))) {
    // Without a fixed energy cost the costs come from the energy cost databases.
    r.EnergyCostSource = 0;
  }
  GrpText("EnergyCostPerUnits", r.EnergyCostPerUnits);
  errText.clear();
}

// Copies the parent's settings into the program's current optimization control, not into the
// scenario's record, which is why the method can be const. Level 1 takes the optimization level, 2
// the method with its tables, 3 the objective, and 0 the whole set.
void CScenario::SetOptControlSameAsParent(int copyLevel) const {
  Optimization::OptControlData& w = Optimization::OptControl;
  const Optimization::OptControlData& p = ParentOptControl;
  if (copyLevel == 1 || copyLevel == 0) w.OptimizationLevel = p.OptimizationLevel;
  if (copyLevel == 2 || copyLevel == 0) {
    w.GeneralStrategy = p.GeneralStrategy;
    w.Method = p.Method;
    w.NumGradientInfo = p.NumGradientInfo;
    w.GradientInfo = p.GradientInfo;
    w.NumGeneticInfo = p.NumGeneticInfo;
    w.GeneticInfo = p.GeneticInfo;
  }
  if (copyLevel == 3 || copyLevel == 0) {
    w.ObjectiveCategory = p.ObjectiveCategory;
    w.MinMaxFlag = p.MinMaxFlag;
    w.NumberOfObjectiveCostTypes = p.NumberOfObjectiveCostTypes;
    w.ObjectiveCostTypes = p.ObjectiveCostTypes;
  }
  // The dependent design flag belongs to no single level and is copied with the whole set.
  if (copyLevel == 0) w.DependentDesign = p.DependentDesign;
  // The same level number goes on to the cost settings: 1 also copies the cost level and 3 also
  // the cost types, while 2 matches nothing there.
  SetCostSettingsSameAsParent(copyLevel);
}

// Copies groups of the parent's cost settings into the program's current objective. The groups are
// numbered 1, 3, 4, 5, 6 and 8, and 0 means the whole set; a call with 2 or 7 changes nothing.
void CScenario::SetCostSettingsSameAsParent(int copyLevel) const {
  Optimization::ObjectiveData& w = Optimization::Objective;
  const Optimization::ObjectiveData& p = ParentCostSettings;
  const auto at = [copyLevel](int level) { return copyLevel == level || copyLevel == 0; };
  if (at(1)) w.CostLevel = p.CostLevel;
  if (at(3)) {
    w.CostDataType = p.CostDataType;
    w.NumberOfCostTypes = p.NumberOfCostTypes;
    w.CostTypes = p.CostTypes;
  }
  if (at(4)) {
    w.SystemLife = p.SystemLife;
    w.SystemLifeUnits = p.SystemLifeUnits;
  }
  if (at(5)) {
    // The two rates share one period unit, so the three are copied together; taking one rate alone
    // could leave it with the wrong period.
    w.InterestRate = p.InterestRate;
    w.InflationRate = p.InflationRate;
    w.RatePeriodUnits = p.RatePeriodUnits;
  }
  if (at(6)) {
    w.MaxInitialCost = p.MaxInitialCost;
    w.MaxInitialCostUnits = p.MaxInitialCostUnits;
  }
  if (at(8)) {
    w.EnergyCostSource = p.EnergyCostSource;
    w.EnergyCost = p.EnergyCost;
    w.EnergyCostUnits = p.EnergyCostUnits;
    w.EnergyCostPerUnits = p.EnergyCostPerUnits;
  }
  // As with the dependent design flag, this one is copied with the whole set and has no level of
  // its own.
  if (copyLevel == 0) w.WarnPipeSubCosts = p.WarnPipeSubCosts;
}

// ---- inherited and own records ----

namespace {

// The slurry mode a scenario's settings lines give: its own, else its nearest ancestor's; else
// the mode it holds.
std::int16_t GrpSlurryModeOfLines(const CScenario& scenario, const CScenarioManager& manager) {
  // The mode the scenario holds is the answer when neither its lines nor those of an ancestor give
  // one.
  std::int16_t mode = scenario.SLRModel;
  // The first line of the key, its name upper-cased as the section table would hold it.
  const auto take = [&mode](const CScenario& s) {
    const CScenarioLineSet& lines = s.SettingsLines;
    // The shorter of the two lists is the limit, so a name without a value is not read. Entries
    // start at 1.
    const std::size_t count = std::min(lines.Names.size(), lines.Values.size());
    for (std::size_t k = 1; k < count; ++k) {
      if (!CommonStrings::SameTextNoCase(lines.Names[k], "SLRMODEL")) continue;
      mode = CommonNumbers::ParseIntegerValue(lines.Values[k]);
      // A line that is present settles the matter even when its value is 0; the search does not go
      // on to a further ancestor.
      return true;
    }
    return false;
  };
  if (take(scenario)) return mode;
  std::string path = scenario.Parent;
  // Goes up by cutting the last name off the path: "Base/A/B", then "Base/A", then "Base". The
  // depth test limits the walk to one step more than the number of scenarios.
  for (std::size_t depth = 0; !path.empty() && depth <= static_cast<std::size_t>(manager.NumScenarios()); ++depth) {
    const CScenario* ancestor = manager.Scenario(manager.GetScenarioIndex(path));
    // A path with no scenario, or one that leads back to this scenario, is passed over and the
    // walk goes on upwards.
    if (ancestor != nullptr && ancestor != &scenario && take(*ancestor)) break;
    const std::size_t slash = path.rfind('/');
    path = slash == std::string::npos ? std::string() : path.substr(0, slash);
  }
  return mode;
}

// The records as made new, which each build of the inherited records starts from: assigned over
// the records a scenario holds, they keep the storage of their lists and texts.
const struct {
  SolutionControlData solution;
  OutputControlData output;
  Optimization::OptControlData search;
  Optimization::ObjectiveData costs;
  VisualReportPrefsData visualReport;
} kGrpNewRecords{};

// The program's slurry mode set to a scenario's while its records are built, and put back after:
// its fluid and output lines hold slurry keys only under a slurry mode, and the model shown before
// (or none, when the program opens a model at its start) may have had another.
class GrpSlurryModeDuringBuild {
 public:
  // Saves the present mode before setting the new one. The lookups of the mode in the apply steps
  // then see the value of the scenario being built.
  explicit GrpSlurryModeDuringBuild(std::int16_t mode) : saved_(WORKMOD::SlurryModulesAccess) {
    WORKMOD::SlurryModulesAccess = mode;
  }
  // Runs at whichever return ends the build, including the early one taken when the current
  // scenario is left out.
  ~GrpSlurryModeDuringBuild() { WORKMOD::SlurryModulesAccess = saved_; }
  // Not copyable: a copy would put the old mode back a second time, at the end of its own life.
  GrpSlurryModeDuringBuild(const GrpSlurryModeDuringBuild&) = delete;
  GrpSlurryModeDuringBuild& operator=(const GrpSlurryModeDuringBuild&) = delete;

 private:
  std::int16_t saved_;
};

}  // namespace

// Rebuilds the records from the saved lines in three stages: the Parent records get their
// defaults, the ancestors' lines are applied to them from the root down, and the scenario's own
// records start as copies of them with its own lines on top. Changes not yet put into the lines by
// the update methods are therefore lost from the records. With includeCurrentScenario false the
// third stage is left out except for the three applied lists.
void CScenario::BuildScenarioUDTs(const CScenarioManager& manager, bool includeCurrentScenario) {
  // Comes first because the fluid and output steps ask for the slurry mode. The object needs its
  // name: an unnamed one would end with this statement and put the old mode back at once.
  const GrpSlurryModeDuringBuild slurryMode(GrpSlurryModeOfLines(*this, manager));
  COMPDATA::SetDefaultFluidRecord(ParentSysProps);
  // Assigned from the new record first, so values from an earlier build are gone before the
  // defaults are set.
  ParentSolutionControl = kGrpNewRecords.solution;
  COMPDATA::SetSolutionControlDefaults(ParentSolutionControl);
  COMPDATA::SetDefaultTransientControl(ParentTransientControl);
  // The output selection a scenario inherits at the root is the user's own default (the
  // settings file's output preferences over the program's).
  ParentOutputControl = kGrpNewRecords.output;
  // Read over the fresh record, and before the ancestors, so that a scenario's lines go before the
  // user's preferences.
  IOFILES::ReadOutputPreferences(0, ParentOutputControl);
  ParentJctDeltas.clear();
  ParentFluidGroupsApplied.clear();
  ParentBackgroundPicturePath.clear();
  ParentVrkSearchControl = kGrpNewRecords.search;
  // The search and the optimization control have the same type; the last argument is what differs
  // between the two set-ups.
  Optimization::InitOptimizationControl(ParentVrkSearchControl, false, true);
  ParentOptControl = kGrpNewRecords.search;
  Optimization::InitOptimizationControl(ParentOptControl, false, false);
  ParentCostSettings = kGrpNewRecords.costs;
  Optimization::InitObjectiveSettings(ParentCostSettings);
  ParentVRKVariablesApplied.clear();
  ParentVRKGoalsApplied.clear();
  ParentVisualReportPrefs = kGrpNewRecords.visualReport;
  GRAPHICS::InitVisualReportSettings(ParentVisualReportPrefs);
  // The user's preferences go over the defaults set above and below the ancestors' lines applied
  // later; moved after the loop, they would override the model.
  IOFILES::ReadSolutionPreferences(ParentSolutionControl);
  IOFILES::ReadVRKPreferences(ParentVrkSearchControl);
  // The base scenario's inherited databases are the user's defaults of a new model; a child's
  // come from its ancestors' lines alone.
  if (!Parent.empty()) ParentDatabases.clear();
  std::string errText;
  // The ancestors from the root down, each over what the ones above it gave.
  std::string path;
  std::size_t start = 0;
  // One name of the path is taken per turn. A Parent of "Base/A" gives the path "Base" in the
  // first turn and "Base/A" in the second. For a base scenario the loop does not run, and the
  // Parent records stay at the defaults.
  while (!Parent.empty() && start <= Parent.size()) {
    const std::size_t slash = Parent.find('/', start);
    const std::string name = Parent.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    path = path.empty() ? name : path + "/" + name;
    const CScenario* ancestor = manager.Scenario(manager.GetScenarioIndex(path));
    // An ancestor that cannot be found ends the walk, and what the ones above it gave is kept. The
    // test against this object stops a scenario from being applied as its own ancestor.
    if (ancestor == nullptr || ancestor == this) break;
    // Fluids and the other groups do not wait on one another: errText is not tested between the
    // calls, so a value that cannot be read ends its own group and the next group is still
    // applied.
    ApplyScenarioFluidData(*ancestor, ParentSysProps, ParentFluidGroupsApplied, errText);
    // Besides the parent record this puts the ancestor's analysis type, flags and view values into
    // this object; the scenario's own settings lines replace them in the last stage.
    ApplyScenarioSettings(*ancestor, ParentSolutionControl, errText);
    ApplyScenarioTransientControl(*ancestor, ParentTransientControl, errText);
    ApplyScenarioVRKControl(*ancestor, ParentVrkSearchControl, ParentVRKVariablesApplied, ParentVRKGoalsApplied,
                            errText);
    ApplyScenarioOptControl(*ancestor, ParentOptControl, errText);
    ApplyScenarioCostSettings(*ancestor, ParentCostSettings, errText);
    ApplyScenarioOutputData(*ancestor, ParentOutputControl, ParentJctDeltas, errText);
    ApplyScenarioVRData(*ancestor, ParentVisualReportPrefs, errText);
    ApplyScenarioDBLines(*ancestor, ParentDatabases);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // Here the scenario's own records stay as they were, and the applied groups, variables and goals
  // become the inherited ones.
  if (!includeCurrentScenario) {
    ScenarioFluidGroupsApplied = ParentFluidGroupsApplied;
    VRKVaraiblesApplied = ParentVRKVariablesApplied;
    VRKGoalsApplied = ParentVRKGoalsApplied;
    return;
  }
  // The fluids and the viscosity model are held by owning pointers, so this record goes through a
  // copy routine where the other groups use plain assignment.
  COMPDATA::CopySysProps(ParentSysProps, ScenarioSysProps);
  // The same pattern repeats for each group below: first the inherited value, then the scenario's
  // own lines over it. In the other order the copy would wipe out the scenario's own values.
  ScenarioFluidGroupsApplied = ParentFluidGroupsApplied;
  ApplyScenarioFluidData(*this, ScenarioSysProps, ScenarioFluidGroupsApplied, errText);
  // Set before the settings are applied, so that a path in the scenario's own lines replaces the
  // inherited one.
  BackgroundPicturePath = ParentBackgroundPicturePath;
  ScenarioSolutionControl = ParentSolutionControl;
  ApplyScenarioSettings(*this, ScenarioSolutionControl, errText);
  ScenarioOutputControl = ParentOutputControl;
  ScenarioJctDeltas = ParentJctDeltas;
  ApplyScenarioOutputData(*this, ScenarioOutputControl, ScenarioJctDeltas, errText);
  ScenarioVisualReportPrefs = ParentVisualReportPrefs;
  ApplyScenarioVRData(*this, ScenarioVisualReportPrefs, errText);
  ScenarioTransientControl = ParentTransientControl;
  ApplyScenarioTransientControl(*this, ScenarioTransientControl, errText);
  ScenarioVrkSearchControl = ParentVrkSearchControl;
  // The lists are emptied inside the apply step, so these copies serve as a starting value and the
  // ids in the scenario's own lines are what remains.
  VRKVaraiblesApplied = ParentVRKVariablesApplied;
  VRKGoalsApplied = ParentVRKGoalsApplied;
  ApplyScenarioVRKControl(*this, ScenarioVrkSearchControl, VRKVaraiblesApplied, VRKGoalsApplied, errText);
  ScenarioOptControl = ParentOptControl;
  ApplyScenarioOptControl(*this, ScenarioOptControl, errText);
  ScenarioCostSettings = ParentCostSettings;
  ApplyScenarioCostSettings(*this, ScenarioCostSettings, errText);
  // A base scenario that lists its databases lists all of them: the defaults it started from
  // are not kept beside them.
  if (Parent.empty() && DBLines.Count() > 0) {
    ScenarioDatabases.clear();
  } else {
    ScenarioDatabases = ParentDatabases;
  }
  // Applied to the list chosen above: an empty one for a base scenario with lines of its own,
  // otherwise the inherited databases.
  ApplyScenarioDBLines(*this, ScenarioDatabases);
}

// ---- sections of the model file ----

void CScenario::WriteScenarioDBConnects(std::string& out, std::int16_t scenarioNum) const {
  GrpWriteLines(out, GrpHeading("[DATABASE CONNECTIONS]", "[DATABASE CONNECTIONS", scenarioNum, Name), DBLines);
}

void CScenario::ReadScenarioDBConnections(READMOD::KeywordFile& file, std::int16_t scenarioNum,
                                          std::string& errLocation) {
  errLocation = "Scenario Database Connections";
  // Writers have put this section before or after the other groups: it is looked for from the
  // scenario's start and the file is left where it was.
  const std::size_t start = file.NextLine();
  GrpReadSection(file, "[DATABASE CONNECTIONS]", GrpNumberedHeading("[DATABASE CONNECTIONS", scenarioNum, Name),
                 scenarioNum, DBLines);
  // Restored after a successful read as well, because the readers of the other sections search on
  // from the file's present position.
  file.SetNextLine(start);
  errLocation.clear();
}

void CScenario::WriteScenarioSettings(std::string& out, std::int16_t scenarioNum) const {
  GrpWriteLines(out, GrpHeading("[SETTINGS]", "[SETTINGS", scenarioNum, Name), SettingsLines);
}

void CScenario::WriteScenarioFluids(std::string& out, std::int16_t scenarioNum) const {
  // The lines are written as they stand; the record is not looked at.
  // UpdateCurrentScenarioSysProps has to have run first for changes in the record to reach the
  // file, and the same holds for the other section writers and their update methods.
  GrpWriteLines(out, GrpHeading("[FLUID DATA]", "[FLUID DATA", scenarioNum, Name), FluidLines);
}

void CScenario::WriteScenarioOutput(std::string& out, std::int16_t scenarioNum) const {
  // The two headings differ in more than the number: the plain one is "[OUTPUT PREFERENCES]", the
  // numbered one starts with "[OUTPUT --". ReadScenarioOutput must use the same pair.
  GrpWriteLines(out, GrpHeading("[OUTPUT PREFERENCES]", "[OUTPUT", scenarioNum, Name), OutputLines);
}

void CScenario::WriteScenarioVRControl(std::string& out, std::int16_t scenarioNum) const {
  GrpWriteLines(out, GrpHeading("[VISUAL PREFERENCES]", "[VISUAL PREFERENCES", scenarioNum, Name), VRLines);
}

void CScenario::ReadScenarioVRControl(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::string& errLocation) {
  // The location names the section while it is being read and is cleared at the end, so a text
  // left in it shows where a read was broken off. The other section readers work the same way.
  errLocation = "Scenario Visual Report Control";
  GrpReadSection(file, "[VISUAL PREFERENCES]", GrpNumberedHeading("[VISUAL PREFERENCES", scenarioNum, Name),
                 scenarioNum, VRLines);
  errLocation.clear();
}

void CScenario::WriteScenarioOptControl(std::string& out, std::int16_t scenarioNum) const {
  GrpWriteLines(out, GrpHeading("[OPTIMIZATION CONTROL]", "[OPTIMIZATION CONTROL", scenarioNum, Name), OptLines);
}

void CScenario::WriteScenarioCostSettings(std::string& out, std::int16_t scenarioNum) const {
  GrpWriteLines(out, GrpHeading("[COST SETTINGS]", "[COST SETTINGS", scenarioNum, Name), CostLines);
}

void CScenario::WriteScenarioVRKControl(std::string& out, std::int16_t scenarioNum) const {
  GrpWriteLines(out, GrpHeading("[VRK CONTROL]", "[VRK CONTROL", scenarioNum, Name), VrkLines);
}

void CScenario::ReadScenarioVRKControl(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::string& errLocation) {
  errLocation = "Scenario VRK Control";
  GrpReadSection(file, "[VRK CONTROL]", GrpNumberedHeading("[VRK CONTROL", scenarioNum, Name), scenarioNum, VrkLines);
  errLocation.clear();
}

void CScenario::ReadScenarioOptControl(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::int32_t productCode,
                                       float fileVersion, std::string& errLocation) {
  errLocation = "Scenario Optimization Control";
  GrpReadSection(file, "[OPTIMIZATION CONTROL]", GrpNumberedHeading("[OPTIMIZATION CONTROL", scenarioNum, Name),
                 scenarioNum, OptLines);
  // Version 5.0 kept the cost settings here: some keys are copied under their cost names, the
  // time and cost keys move.
  if ((productCode == 1 || productCode == 11) && fileVersion == 5.0f) {
    static const std::pair<const char*, const char*> kCopied[] = {{"OPTIMIZATIONLEVEL", "CostLevel"},
                                                                  {"OBJECTIVECATEGORY", "CostDataType"},
                                                                  {"NUMBEROFOBJECTIVECOSTTYPES", "NumberOfCostTypes"},
                                                                  {"OBJECTIVECOSTTYPES", "CostTypes"}};
    // These keys leave the optimization lines, unlike the copied ones, which stay there and also
    // get a cost name. "OptimizationLevel= 1" remains and adds "CostLevel= 1", while "SystemLife"
    // ends up in the cost lines alone.
    static const char* const kMoved[] = {"SystemLife", "WarnPipeSubCosts", "InterestRate", "InflationRate",
                                         "MaxInitialCost"};
    CostLines.Clear();
    // The remaining lines are gathered in a second set, so that no entry is removed from the one
    // being walked.
    CScenarioLineSet kept;
    for (std::int32_t i = 1; i <= OptLines.Count(); ++i) {
      const std::string& name = OptLines.Names[static_cast<std::size_t>(i)];
      const std::string& value = OptLines.Values[static_cast<std::size_t>(i)];
      const std::string upper = CommonStrings::ToUpper(name);
      bool moved = false;
      for (const char* key : kMoved) {
        if (upper == CommonStrings::ToUpper(key)) {
          CostLines.Add(name, value);
          moved = true;
        }
      }
      for (const auto& [from, to] : kCopied) {
        // The names on the left of the table are in upper case already, so they are compared
        // directly with the upper-cased key.
        if (upper == from) CostLines.Add(to, value);
      }
      if (!moved) kept.Add(name, value);
    }
    OptLines = kept;
  }
  errLocation.clear();
}

void CScenario::ReadScenarioCostSettings(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::int32_t productCode,
                                         float fileVersion, std::string& errLocation) {
  // The section exists in this program's files after version 5, in the sibling product's from
  // version 6 on, and in the third product's.
  if (!((productCode == 11 && fileVersion > 5.0f) || (productCode == 1 && fileVersion >= 6.0f) || productCode == 18)) {
    // The cost lines are left untouched. For files of version 5.0 they were filled by
    // ReadScenarioOptControl, and a read here would clear them when the section is not found.
    return;
  }
  errLocation = "Scenario Cost Settings";
  GrpReadSection(file, "[COST SETTINGS]", GrpNumberedHeading("[COST SETTINGS", scenarioNum, Name), scenarioNum,
                 CostLines);
  errLocation.clear();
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
    // Only the line of the first fluid is changed; the search ends there whether or not its kind
    // was 4.
    for (std::int32_t i = 1; i <= FluidLines.Count(); ++i) {
      if (CommonStrings::ToUpper(FluidLines.Names[static_cast<std::size_t>(i)]) != "FLUID 1") continue;
      std::string& line = FluidLines.Values[static_cast<std::size_t>(i)];
      const std::size_t first = line.find(',');
      // A line without a comma has no second field and is left as it is.
      if (first == std::string::npos) break;
      const std::size_t second = line.find(',', first + 1);
      const std::string field = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
      if (CommonStrings::TrimBlanks(field) == "4") {
        // Puts the new kind in place and keeps the rest of the line as it was: "Water,4,x" becomes
        // "Water,5,x". The line may also end right after the kind.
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
    // The renumbering is done on the saved lines before they are applied, so the later steps meet
    // the present numbers alone.
    for (std::int32_t i = 1; i <= OutputLines.Count(); ++i) {
      if (CommonStrings::ToUpper(OutputLines.Names[static_cast<std::size_t>(i)]) != "COST REPORT ORDER") continue;
      std::string renumbered;
      for (const std::string& field : GrpFields(OutputLines.Values[static_cast<std::size_t>(i)])) {
        std::int16_t id = 0;
        if (!GrpShortField(field, id)) continue;
        // Numbers 3 to 10 become 10 to 17, 11 to 14 become 20 to 23, and 1 and 2 stay. Others are
        // left out, as are fields that are not numbers: "1,3,11,15" becomes "1,10,20".
        if (id >= 3 && id <= 10) {
          id = static_cast<std::int16_t>(id + 7);
        } else if (id >= 11 && id <= 14) {
          id = static_cast<std::int16_t>(id + 9);
        } else if (id != 1 && id != 2) {
          continue;
        }
        renumbered += (renumbered.empty() ? "" : ",") + std::to_string(id);
      }
      // Replaced after the loop over the fields has finished, with the new text built apart from
      // the old one.
      OutputLines.Values[static_cast<std::size_t>(i)] = renumbered;
    }
  }
  errLocation.clear();
}
