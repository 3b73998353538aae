// Bayer-liquor properties of a fluid of type 5: through the Bayer-liquor property library, or
// from the built-in correlations when the setting "UseOldZavuzProps" is on.
#include <string>

#include "common/COMMON.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/SOLVMOD_Model.h"
#include "model/fluids/CFluid.h"
#include "platform/bayer/BayerProps.h"

namespace {

using Entry = int (*)(double&, double&, double&, double&, double&, double&, double&, double&, char*);

// One row per library call: the entry point together with the texts used in its trace and its
// error message. The entries share one signature (seven inputs, the result, a status buffer),
// which is what lets a single function serve all five properties.
struct BayerCall {
  Entry entry;
  const char* heading;
  const char* resultLabel;
  const char* errorStart;
};

// By property index of the fluid (0 density, 1 viscosity, 2 vapor pressure, 3 specific heat,
// 4 thermal conductivity).
const BayerCall kCalls[5] = {
    {&bayer::BayerDensity_F, "*** Calling Density DLL ***", "  Density = ", "Bayer Density Property Error: "},
    {&bayer::BayerViscosity_F, "*** Calling Viscosity DLL ***",
     "  Viscosity = ", "Bayer Viscosity Property Error: "},
    {&bayer::BayerPH2O_F, "*** Calling Vapor Pressure DLL ***",
     "  Vapor Pressure = ", "Bayer Vapor Pressure Property Error: "},
    {&bayer::BayerSpecHeat_F, "*** Calling Specific Heat DLL ***",
     "  Specific Heat = ", "Bayer Specific Heat Property Error: "},
    {&bayer::BayerThermCond_F, "*** Calling Thermal Conductivity DLL ***",
     "  Conductivity = ", "Bayer Thermal Conductivity Property Error: "},
};

// The trace file of the library calls, in the folder of the current model.
const char kTraceFile[] = "Zavuz Property Debug.txt";

void Trace(const std::string& text) {
  CommonFiles::WriteDebugLog(text, 0, kTraceFile, CommonFiles::kModelFolder);
}

// The six concentrations are handed over as the fluid holds them; no unit conversion takes place
// here, so BayerLiquorUnits has no influence on the correlations.
bayer::Liquor LiquorOf(const CFluid& f) {
  bayer::Liquor q;
  q.TA = f.BayerTA;
  q.TC = f.BayerTC;
  q.A = f.BayerA;
  q.TOC = f.BayerTOC;
  q.SO4 = f.BayerSO4;
  q.Cl = f.BayerCl;
  return q;
}

}  // namespace

// These are labels and a reference point only; nothing is converted. ParseData calls this for type
// 5 before reading the line, because the Bayer record carries neither property units nor a
// reference state. The density label matches the g/L that CallBayerDensity returns on both of its
// paths.
void CFluid::SetBayerUnits() {
  TemperatureUnits = "deg. C";
  DensityUnits = "gram/liter";
  ViscosityUnits = "centipoise";
  VaporPressureUnits = "kPa";
  SpecificHeatUnits = "kJ/kg-K";
  ThermalConductivityUnits = "W/m-K";
  RefTemp = 50.0f;
  RefEnthalpy = 100.0f;
  RefEnthalpyUnits = "kJ/kg";
}

// The property number indexes kCalls directly, so it must lie between 0 and 4 and the table must
// keep that order. A library error shows a message, sets the run status and returns 0, so a caller
// tells a failure from a value by SOLVMOD::RunStatus.
float CFluid::CallBayerLibrary(int property, float tempC) {
  const BayerCall& call = kCalls[property];
  // The entries take non-const double references, so they get local copies and the fluid's own
  // fields stay unchanged whatever a call does to its arguments. The order here is TOC, SO4, Cl,
  // the reverse of the order in the fluid record.
  double t = tempC, ta = BayerTA, tc = BayerTC, a = BayerA, toc = BayerTOC, so4 = BayerSO4, cl = BayerCl;
  const bool tracing = GLOBAL::DebugLevel == 9;
  if (tracing) {
    const char* labels[7] = {"  TempC     = ", "  TAgpL     = ", "  TCgpL     = ", "  Al2O3gpL  = ",
                             "  TOCgpL    = ", "  Na2SO4gpL = ", "  NaClgpL   = "};
    const double values[7] = {t, ta, tc, a, toc, so4, cl};
    std::string text = std::string("\r\n") + call.heading;
    for (int i = 0; i < 7; ++i)
      text += "\r\n" + std::string(labels[i]) + CommonNumbers::NumberToText(values[i]);
    Trace(text);
  }
  // The entry receives a blank-filled buffer of kStatusLength characters with a terminator behind
  // it. The trace later takes exactly kStatusLength characters, so the blanks also keep that text
  // defined where nothing was written.
  char status[bayer::kStatusLength + 1];
  std::string(bayer::kStatusLength, ' ').copy(status, bayer::kStatusLength);
  status[bayer::kStatusLength] = '\0';
  double result = 0.0;
  const int error = call.entry(t, ta, tc, a, toc, so4, cl, result, status);
  if (error != bayer::kNoError) {
    COMMON::ShowMessageBox(std::string(call.errorStart) + bayer::ErrorDescription(error),
                           COMMON::kMsgExclamation);
    SOLVMOD::RunStatus = -52;
    return 0.0f;
  }
  if (tracing) {
    Trace(std::string("Returned\r\n") + call.resultLabel + CommonNumbers::NumberToText(result) + " " +
          std::string(status, bayer::kStatusLength));
  }
  // The library's double becomes a single through its text form.
  float value = CommonNumbers::ParseSingleValue(CommonNumbers::NumberToText(result));
  // A library density of 1.25 comes back as 1250; the other four properties pass through unscaled.
  if (property == kDensity) value *= 1000.0f;  // kg/L to g/L
  return value;
}

// The correlation gives kg/L, and the factor 1000 is applied in double before narrowing, so both
// paths answer in g/L.
float CFluid::CallBayerDensity(float tempC) {
  if (!GLOBAL::UseOldZavuzProps) return CallBayerLibrary(kDensity, tempC);
  return static_cast<float>(1000.0 * bayer::BayerCorrelations::DensityKgPerL(tempC, LiquorOf(*this)));
}

float CFluid::CallBayerViscosity(float tempC) {
  if (!GLOBAL::UseOldZavuzProps) return CallBayerLibrary(kViscosity, tempC);
  return bayer::BayerCorrelations::Viscosity(tempC, LiquorOf(*this));
}

float CFluid::CallBayerVaporPressure(float tempC) {
  if (!GLOBAL::UseOldZavuzProps) return CallBayerLibrary(kVaporPressure, tempC);
  // The vapor pressure correlation also needs the density at 25 deg. C, whatever tempC is. This
  // line is reached only with UseOldZavuzProps on, so that density comes from the correlation as
  // well and the library is not called.
  const float density25 = CallBayerDensity(25.0f);
  return bayer::BayerCorrelations::VaporPressure(tempC, LiquorOf(*this), density25);
}

float CFluid::CallBayerSpecificHeat(float tempC) {
  if (!GLOBAL::UseOldZavuzProps) return CallBayerLibrary(kSpecificHeat, tempC);
  return bayer::BayerCorrelations::SpecificHeat(tempC, LiquorOf(*this));
}

float CFluid::CallBayerThermalConductivity(float tempC) {
  if (!GLOBAL::UseOldZavuzProps) return CallBayerLibrary(kThermalConductivity, tempC);
  return bayer::BayerCorrelations::ThermalConductivity(tempC, LiquorOf(*this));
}
