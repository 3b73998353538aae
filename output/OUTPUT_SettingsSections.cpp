// The solution control and fluid model sections of the general output.
#include "output/OUTPUT_SettingsSections.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/CLanguage.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/ASMEMod97.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/CViscosityModel.h"
#include "platform/ui/Controls.h"

namespace {

// Writes the solver settings and the fluid model as lines of text into a list box, reading them
// from the shared COMPDATA records. The solution control part is one straight pass. The fluid part
// goes through the fluids in order, then adds the system's reference values and the viscosity
// model, and a fluid can end that section early. Labels mostly go through one translation helper
// with a text group for each section. Listing is not purely reading: a steam fluid without a
// temperature range has one stored in it on the way.
constexpr int kSettingsGeneralGroup = 2;
constexpr int kSettingsSolutionGroup = 12;
constexpr int kSettingsFluidGroup = 15;

std::string SettingsText(int group, const std::string& english) {
  // Without a language object the English text is used with its blanks trimmed, so labels must
  // read well in that form too.
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(group, english) : CommonStrings::TrimBlanks(english);
}
std::string SolutionText(const std::string& english) { return SettingsText(kSettingsSolutionGroup, english); }
std::string FluidText(const std::string& english) { return SettingsText(kSettingsFluidGroup, english); }

std::string SettingsNumber(float value) { return CommonNumbers::NumberToText(value); }

bool SettingsSameNoCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters from the second text
  // as the first one has. The casts keep characters above 127 from reaching std::tolower as
  // negative values, for which it is undefined.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// One tolerance by its type: absolute, relative, or both joined by "OR" or "AND".
void SettingsToleranceLines(ui::ListBox& list, const std::string& label, std::int16_t type, float absolute,
                            const std::string& absoluteUnits, float relative) {
  const std::string relativeText = SettingsNumber(relative) + " " + SolutionText("relative change");
  const std::string absoluteLine =
      SolutionText(label) + "= " + SettingsNumber(absolute) + " " + CommonStrings::TrimBlanks(absoluteUnits);
  // Type 0 lists the absolute line, type 1 the relative one, and types 2 and 3 list both, the
  // second starting with "OR = " or "AND = " in English. Any other type adds nothing.
  switch (type) {
    case 0: list.addItem(absoluteLine); break;
    case 1: list.addItem(SolutionText(label) + "= " + relativeText); break;
    case 2:
    case 3:
      list.addItem(absoluteLine);
      list.addItem(CommonStrings::ToUpper(SettingsText(kSettingsGeneralGroup, type == 2 ? "Or" : "And")) + " = " +
                   relativeText);
      break;
    default: break;
  }
}

void SettingsReplace(std::string& text, const std::string& value) {
  // Only the first marker is replaced, and a translation that lacks it is listed unchanged. The
  // length 4 in the replacement belongs to this marker.
  const std::size_t at = text.find("xxxx");
  if (at != std::string::npos) text.replace(at, 4, value);
}

// "Fluid" + S + ": " and the alias with the name in parentheses when they differ.
std::string FluidNameLine(const std::string& suffix, const std::string& name, const std::string& alias) {
  const std::string head = FluidText("Fluid") + suffix + ": ";
  // Case does not count as a difference: name "Water" with alias "water" gives "Fluid: Water",
  // while alias "Coolant" gives "Fluid: Coolant (Water)".
  return SettingsSameNoCase(name, alias) ? head + name : head + alias + " (" + name + ")";
}

// A labelled reference value: label, "= ", the value and its units, or nothing after "= " when
// the units are not given.
std::string FluidReferenceLine(const std::string& prefix, const std::string& label, float value,
                               const std::string& units) {
  const std::string head = prefix + FluidText(label) + "= ";
  return CommonStrings::IsTextSpecified(units) ? head + SettingsNumber(value) + " " + units : head;
}

// Differs from FluidReferenceLine in one case: missing units give the word "Unspecified" instead
// of an empty value.
std::string FluidValueOrUnspecified(const std::string& prefix, const std::string& label, float value,
                                    const std::string& units) {
  const std::string head = prefix + FluidText(label) + "= ";
  return CommonStrings::IsTextSpecified(units) ? head + SettingsNumber(value) + " " + units
                                               : head + FluidText("Unspecified");
}

void FluidAccuracyAndRangeLines(ui::ListBox& list, const std::string& prefix, const CFluid& fluid) {
  const std::int16_t accuracy = COMPDATA::SysProps.InterpolationType;
  // 2 is listed as "Standard" and 1 as "High"; other settings give no line.
  if (accuracy == 2 || accuracy == 1) {
    list.addItem(FluidText("State Property Accuracy") + "= " + FluidText(accuracy == 2 ? "Standard" : "High"));
  }
  // The limits mean nothing without their units, so neither is listed when the units are missing.
  if (CommonStrings::IsTextSpecified(fluid.TemperatureUnits)) {
    list.addItem(prefix + FluidText("Max Fluid Temperature Data") + "= " + SettingsNumber(fluid.MaxTemp) + " " +
                 fluid.TemperatureUnits);
    list.addItem(prefix + FluidText("Min Fluid Temperature Data") + "= " + SettingsNumber(fluid.MinTemp) + " " +
                 fluid.TemperatureUnits);
  }
}

void FluidSolidLines(ui::ListBox& list, const CFluid& fluid) {
  if (fluid.NumSolidsAdded <= 0) return;
  // The name is a copy, so the replacement below changes the listed text and not the stored name.
  // A fluid without a solid object gives an empty name.
  std::string name = fluid.FluidSolid() ? fluid.FluidSolid()->SolidName : std::string();
  // Commas stand in the stored name as a marker character and are turned back for display.
  std::replace(name.begin(), name.end(), CommonStrings::kFieldMarker, ',');
  list.addItem(FluidText("Solid Name ") + "= " + name);
  list.addItem(FluidText("Solid Concentration") + "= " + SettingsNumber(fluid.SolidConcentration) + " " +
               (fluid.SolidConcentrationType == 3 ? FluidText("Solid Ratio") : fluid.SolidConcentrationUnits));
  if (fluid.OverrideViscosity) {
    list.addItem(FluidText("Viscosity Override") + "= " + SettingsNumber(fluid.NewViscosity) + " " +
                 fluid.NewViscosityUnits);
  }
}

// The lines of one fluid; false when the section ends here (a steam fluid without a name).
bool FluidLines(ui::ListBox& list, const std::string& prefix, std::int16_t index, bool single) {
  const SysPropsData& sys = COMPDATA::SysProps;
  CFluid* fluid = sys.Fluid(index);
  // An empty slot does not end the section; true lets the caller go on to the next fluid.
  if (!fluid) return true;
  const std::string suffix = single ? std::string() : " " + std::to_string(index);
  // Reference temperature and pressure belong to the system and not to one fluid, so types 1, 2, 3
  // and 5 list them with the first fluid alone. Steam lists them whatever its index.
  const bool first = index == 1;
  auto temperatureLine = [&] {
    return FluidReferenceLine(prefix, "Temperature", sys.FluidTemperature, sys.FluidTemperatureUnits);
  };
  auto pressureLine = [&] { return FluidReferenceLine(prefix, "Pressure", sys.SystemPressure, sys.SystemPressureUnits); };
  const std::string database = FluidText("Fluid Database");
  switch (fluid->FluidType) {
    case 0:
      list.addItem(database + ": " + FluidText("Unspecified"));
      list.addItem(FluidText("Fluid") + "= " + CommonStrings::TrimBlanks(fluid->FluidNameAlias));
      break;
    case 1:
      list.addItem(database + ": VUD Standard");
      list.addItem(FluidNameLine(suffix, fluid->FluidName, fluid->FluidNameAlias));
      // A temperature range is listed only when temperature is the fluid's independent variable,
      // which is type 0 here.
      if (fluid->IndependentVariableType == 0) {
        list.addItem(FluidText("Max Fluid Temperature Data") + "= " + SettingsNumber(fluid->MaxTemp) + " " +
                     fluid->TemperatureUnits);
        list.addItem(FluidText("Min Fluid Temperature Data") + "= " + SettingsNumber(fluid->MinTemp) + " " +
                     fluid->TemperatureUnits);
      }
      if (first) {
        if (CommonStrings::IsTextSpecified(sys.FluidTemperatureUnits)) {
          const std::int16_t independent = fluid->IndependentVariableType;
          // FluidTemperature holds the value of whichever variable is independent: type 0 labels
          // it "Temperature", types 1 and 2 label it "Solids", and other types list nothing.
          if (independent >= 0 && independent <= 2) {
            list.addItem(prefix + FluidText(independent == 0 ? "Temperature" : "Solids") + "= " +
                         SettingsNumber(sys.FluidTemperature) + " " + sys.FluidTemperatureUnits);
          }
        } else {
          list.addItem(prefix + FluidText("Temperature") + "= ");
        }
      }
      break;
    case 2:
      list.addItem(database + ": Chempak");
      list.addItem(FluidNameLine(suffix, fluid->FluidName, fluid->FluidNameAlias));
      if (first) {
        list.addItem(temperatureLine());
        list.addItem(pressureLine());
        FluidAccuracyAndRangeLines(list, prefix, *fluid);
      }
      break;
    // The braces give basis a scope of its own; without them the later case labels would jump past
    // its initialisation, which C++ does not allow.
    case 3: {
      list.addItem("Fluid Database: Chempak Mixture");
      const std::int16_t basis = sys.FractionUnitsType;
      // 1 is a mass basis and 2 a mole basis; for other values the line is left out.
      if (basis == 1 || basis == 2) {
        list.addItem(FluidText("Fraction Basis for Mixture") + "= " + FluidText(basis == 1 ? "Mass" : "Mole"));
      }
      if (fluid->CPNumFluidsInMixture() > 0) {
        list.addItem(FluidText("Fluid") + " " + std::to_string(index) + ": " + fluid->FluidName + " (mixture)");
        for (int c = 1; c <= fluid->CPNumFluidsInMixture(); ++c) {
          // Components count from 1, and a missing one is skipped without ending the list.
          const CCPMixture* part = fluid->CPMixture(c);
          if (!part) continue;
          // The fraction is stored as a part of one, so 0.25 is listed as 25 percent.
          list.addItem(FluidNameLine(suffix, part->FluidName, part->FluidNameAlias) + " (" +
                       SettingsNumber(100.0f * part->MixtureFraction) + "%)");
        }
      } else {
        // With no components the fluid is listed by its own name, like an unmixed one.
        list.addItem(FluidNameLine(suffix, fluid->FluidName, fluid->FluidNameAlias));
      }
      if (first) {
        list.addItem(temperatureLine());
        list.addItem(pressureLine());
        FluidAccuracyAndRangeLines(list, prefix, *fluid);
      }
      break;
    }
    case 4:
      // False ends more than this fluid: WriteFluidModelOutput returns at once, so the density,
      // viscosity and vapour pressure lines and the viscosity model are left out too.
      if (!CommonStrings::IsTextSpecified(fluid->FluidName)) return false;
      // A steam fluid without a range takes the valid range of the tables at the reference
      // pressure and phase, kept in the unit of the tables like the rest of its data.
      if (CommonStrings::IsTextSpecified(sys.FluidTemperatureUnits) && fluid->MaxTemp == 0.0f) {
        // The reference pressure may be in another unit, so it is converted to psia before the
        // range is looked up.
        const double psia = Units::ConvertPressure(sys.SystemPressure, sys.SystemPressureUnits, "psia");
        ASMEMod97::GetSteamTemperatureRange(sys.SteamPhase, psia, fluid->MaxTemp, fluid->MinTemp);
        // The unit has to be stored along with the new limits, because the conversion below reads
        // them in the fluid's TemperatureUnits.
        fluid->TemperatureUnits = FLUID::GetSteamPropertyUnits(2);
      }
      list.addItem(database + ": ASME Steam/Water Tables");
      list.addItem(FluidNameLine("", fluid->FluidName, fluid->FluidNameAlias));
      list.addItem(temperatureLine());
      list.addItem(pressureLine());
      if (CommonStrings::IsTextSpecified(sys.FluidTemperatureUnits)) {
        // The range is listed in the unit of the reference temperature.
        const std::string& rangeUnits = CommonStrings::IsTextSpecified(fluid->TemperatureUnits)
                                            ? fluid->TemperatureUnits
                                            : sys.FluidTemperatureUnits;
        // Limits and reference temperature may be in different units, so a limit is converted
        // before it is printed beside the reference unit.
        const auto listed = [&](float t) {
          return SettingsNumber(Units::ConvertTemperature(t, rangeUnits, sys.FluidTemperatureUnits));
        };
        list.addItem(prefix + FluidText("Max Fluid Temperature Data") + "= " + listed(fluid->MaxTemp) + " " +
                     sys.FluidTemperatureUnits);
        list.addItem(prefix + FluidText("Min Fluid Temperature Data") + "= " + listed(fluid->MinTemp) + " " +
                     sys.FluidTemperatureUnits);
      }
      break;
    case 5:
      list.addItem(database + ": Bayer Liquor");
      list.addItem(FluidText("Fluid") + suffix + ": " + fluid->FluidName);
      if (first) list.addItem(temperatureLine());
      break;
    // An unknown type adds no lines, not even those for solids, but the following fluids are still
    // listed.
    default: return true;
  }
  // Reached by the types handled above; it adds nothing unless solids were added to the fluid.
  FluidSolidLines(list, *fluid);
  return true;
}

void FluidViscosityModelLines(ui::ListBox& list) {
  const SysPropsData& sys = COMPDATA::SysProps;
  const CViscosityModel* model = sys.ViscosityModel.get();
  // Without a model object the whole part is left out, including the line on corrections.
  if (!model) return;
  const std::int16_t kind = model->ViscosityModel();
  const std::string modelLine = FluidText("Viscosity Model") + "= " + model->GetViscText(kind);
  // Constants count from 1, and their meaning changes with the kind: constant 1 is a pulp
  // consistency for kinds 1 and 2, K for kind 3 and the coefficient of rigidity for kind 4.
  auto constant = [&](int n) { return SettingsNumber(model->ViscosityConstant(n)); };
  auto constantUnits = [&](int n) { return model->ViscosityConstantUnits(n); };
  switch (kind) {
    case 0:
    case 5:
    case 6: list.addItem(modelLine); break;
    case 1:
      list.addItem(modelLine);
      list.addItem(FluidText("Pulp Type") + "= " + CViscosityModel::StockTextDuffy(model->PulpType));
      list.addItem(FluidText("Pulp Consistency (% oven dried)") + "= " + constant(1));
      // A negative second constant is a flag and not a factor: -1 is listed as automatic, while 0
      // and above are printed as numbers.
      list.addItem(FluidText("Correction Saftey Factor") + "= " +
                   (model->ViscosityConstant(2) < 0.0f ? FluidText("Automatic based on temperature") : constant(2)));
      break;
    case 2:
      list.addItem(modelLine);
      list.addItem(FluidText("Pulp Type") + "= " + CViscosityModel::StockTextBH(model->PulpType));
      list.addItem(FluidText("Pulp Consistency (% oven dried)") + "= " + constant(1));
      break;
    case 3:
      list.addItem(modelLine);
      list.addItem("K= " + constant(1) + " " + constantUnits(1));
      list.addItem("n= " + constant(2));
      break;
    case 4:
      list.addItem(modelLine);
      list.addItem(FluidText("Coefficient of Rigidity (Rc)") + "= " + constant(1) + " " + constantUnits(1));
      list.addItem(FluidText("Yield Stress (Sy)") + "= " + constant(2) + " " + constantUnits(2));
      break;
    default: break;
  }
  // Kind 0 has its model line but takes no part in the corrections, so it stops here.
  if (kind == 0) return;
  static const char* const kCorrected[] = {"Pipe Fittings & Losses", "Junction K factors", "Junction Special Losses",
                                           "Junction Polynomials"};
  std::string members;
  for (int bit = 0; bit < 4; ++bit) {
    // The setting is a set of bits, with bit 0 for the first name. A value of 5 has bits 0 and 2
    // set and gives "Pipe Fittings & Losses, Junction Special Losses".
    if ((sys.NonnewtonianCorrect & (1 << bit)) == 0) continue;
    if (!members.empty()) members += ", ";
    members += FluidText(kCorrected[bit]);
  }
  // With none of the four bits set the line is still written, ending in "None".
  list.addItem(FluidText("Also apply non-newtonian correction to") + ": " +
               (members.empty() ? SettingsText(kSettingsGeneralGroup, "None") : members));
}

}  // namespace

namespace OUTPUT {

// The two lowered values are passed in by the caller, since they are not read from the control
// record. A value of 0 or less means that nothing was lowered, and its line is left out.
void WriteSolutionControlOutput(ui::ListBox& list, float loweredFlowRelaxation, float loweredFlowTolerance) {
  const SolutionControlData& control = COMPDATA::SolutionControl;
  list.addItem(" ");
  SettingsToleranceLines(list, "Pressure/Head Tolerance", control.PresTolType, control.PresAbsTol,
                         control.PresAbsTolUnits, control.PresRelTol);
  SettingsToleranceLines(list, "Flow Rate Tolerance", control.FlowTolType, control.FlowAbsTol, control.FlowAbsTolUnits,
                         control.FlowRelTol);
  if (loweredFlowTolerance > 0.0f) {
    // The whole sentence goes to translation with the marker still in it, so a translation can put
    // the number where its grammar needs it.
    std::string text = SolutionText("Relative flow tolerance lowered to xxxx because relaxation was reduced automatically.");
    SettingsReplace(text, CommonNumbers::FormatPattern(static_cast<double>(loweredFlowTolerance), "0.0#####E+00"));
    list.addItem(text);
  }
  SettingsToleranceLines(list, "Temperature Tolerance", control.TempTolType, control.TempAbsTol,
                         control.TempAbsTolUnits, control.TempRelTol);
  const std::string automatic = " (" + SettingsText(kSettingsGeneralGroup, "Automatic") + ")";
  // One setting governs both relaxations: type 0 lists flow and pressure as automatic, and any
  // other type lists their stored numbers.
  const bool fixedRelaxation = control.RelaxationType != 0;
  list.addItem(SolutionText("Flow Relaxation") + "= " +
               (fixedRelaxation ? SettingsNumber(control.FlowRelaxation) : automatic));
  if (loweredFlowRelaxation > 0.0f) {
    std::string text = SolutionText("Flow relaxation automatically lowered to xxxx");
    SettingsReplace(text, CommonNumbers::FormatPattern(static_cast<double>(loweredFlowRelaxation), "0.0####"));
    list.addItem(text);
  }
  list.addItem(SolutionText("Pressure Relaxation") + "= " +
               (fixedRelaxation ? SettingsNumber(control.PresRelaxation) : automatic));
  // The balances are mentioned only when switched off, so no line means that they are on.
  if (!control.FlowBalance) list.addItem(SolutionText("Global Mass Balance Disabled"));
  if (!control.EnergyBalance) list.addItem(SolutionText("Global Energy Balance Disabled"));
  // A limit needs both units and a value above 0 to be listed, so a limit of 0 or below gives no
  // line, whatever the unit.
  if (CommonStrings::IsTextSpecified(control.TempLimitUnits)) {
    if (control.TempLimitUpper > 0.0f) {
      list.addItem(SolutionText("Maximum Temperature Limit") + "= " + SettingsNumber(control.TempLimitUpper) + " " +
                   control.TempLimitUnits);
    }
    if (control.TempLimitLower > 0.0f) {
      list.addItem(SolutionText("Minimum Temperature Limit") + "= " + SettingsNumber(control.TempLimitLower) + " " +
                   control.TempLimitUnits);
    }
  }
}

void WriteFluidModelOutput(ui::ListBox& list) {
  const SysPropsData& sys = COMPDATA::SysProps;
  const std::int16_t model = sys.PropertyVariation;
  const bool constantDensity = sys.AlwaysUseConstantDensity;
  // Models 1 and 2 put "Default " before the reference values, unless constant density is forced.
  // The word is joined on after translation and so stays in English.
  const std::string prefix = (model == 1 || model == 2) && !constantDensity ? "Default " : "";
  list.addItem(" ");
  static const char* const kModels[] = {"Constant Fluid Property Model", "Variable Fluid Property Model",
                                        "Heat Transfer with Energy Balance",
                                        "Heat Transfer with Energy Balance and Multiple Fluids"};
  // The range test also guards the table of four names; a model outside 0 to 3 is listed without a
  // heading.
  if (model >= 0 && model <= 3) {
    std::string line = FluidText(kModels[model]);
    // Model 1 with constant density reads "Variable Fluid Property Model (with Constant Density)"
    // in English.
    if ((model == 1 || model == 2) && constantDensity) line += " (" + FluidText("with Constant Density") + ")";
    list.addItem(line);
  }
  // A lone fluid is listed as "Fluid: "; with several, the index is added, as in "Fluid 2: ".
  const bool single = sys.NumFluids == 1;
  for (std::int16_t f = 1; f <= sys.NumFluids; ++f) {
    if (!FluidLines(list, prefix, f, single)) return;
  }
  // These three values come from the system record, so they are listed once however many fluids
  // there are.
  list.addItem(FluidValueOrUnspecified(prefix, "Density", sys.FluidDensity, sys.FluidDensityUnits));
  list.addItem(FluidValueOrUnspecified(prefix, "Viscosity", sys.FluidViscosity, sys.FluidViscosityUnits));
  list.addItem(FluidValueOrUnspecified(prefix, "Vapor Pressure", sys.FluidVaporPressure, sys.FluidVaporPressureUnits));
  if (sys.NumFluids == 1) {
    CFluid* fluid = sys.Fluid(1);
    // Type 5 works out its specific heat and conductivity from the temperature, so these lines
    // exist for a single fluid of that type.
    if (fluid && fluid->FluidType == 5) {
      if (CommonStrings::IsTextSpecified(sys.FluidTemperatureUnits)) {
        // Both property calls below are given the temperature in Celsius, so it is converted once,
        // whatever unit the user chose.
        const float celsius = Units::ConvertTemperature(sys.FluidTemperature, sys.FluidTemperatureUnits, "deg. C");
        list.addItem(prefix + FluidText("Specific Heat") + "= " +
                     SettingsNumber(fluid->GetSpecificHeatValue(celsius, true)) + " " + fluid->SpecificHeatUnits);
        list.addItem(prefix + FluidText("Thermal Conductivity") + "= " +
                     SettingsNumber(fluid->GetThermalConductivityValue(celsius, true)) + " " +
                     fluid->ThermalConductivityUnits);
      } else {
        // Without temperature units there is no usable temperature to work from, so the two
        // properties are listed as unspecified.
        list.addItem(prefix + FluidText("Specific Heat") + "= " + FluidText("Unspecified"));
        list.addItem(prefix + FluidText("Thermal Conductivity") + "= " + FluidText("Unspecified"));
      }
    }
  }
  FluidViscosityModelLines(list);
}

}  // namespace OUTPUT
