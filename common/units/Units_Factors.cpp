#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "common/SharedText.h"
#include "common/units/Units.h"
#include "common/units/Units_Detail.h"

namespace Units {

// Reference densities, lbm/ft3, of dry air and of gas at standard conditions (60 deg. F,
// 14.69595 psia) and at normal conditions (0 deg. C, 101.325 kPa); taken for air.
float AirDensity = 0.0763265f;
float StandardGasDensity = 0.0763265f;
float NormalGasDensity = 0.0806732f;

namespace {

// One unit a factor pair knows: factor to the pair's reference unit and factor from it. Both
// are single-precision constants; a "from" factor is its own constant, not always the exact
// reciprocal of its twin.
struct FactorRow {
  const char* name;
  float toBase;
  float fromBase;
};

// 0 "Length Units" and 10 "Diameter Units"
constexpr FactorRow kLengthToFeetTable[] = {
    {"cm", 0.0328084f, 30.48f},
    {"feet", 1.0f, 1.0f},
    {"inches", 0.08333333f, 12.000001f},
    {"km", 3280.84f, 0.0003048f},
    {"meters", 3.28084f, 0.3048f},
    {"microinches", 8.333333e-8f, 12000000.0f},
    {"miles", 5280.0f, 0.00018939393f},
    {"mm", 0.00328084f, 304.8f},
    {"microns", 3.28084e-6f, 304800.0f},
};

// 1 "Area Units"
constexpr FactorRow kAreaToSqFeetTable[] = {
    {"cm2", 0.0010763911f, 929.03033f},
    {"feet2", 1.0f, 1.0f},
    {"inches2", 0.006944444f, 144.00002f},
    {"meters2", 10.763911f, 0.09290303f},
    {"mm2", 0.000010763911f, 92903.03f},
};

// 2 "Volume Units"
// "barrels" is the oil barrel as this program has always counted it (5.614426 ft3, a little
// under 42 US gallons); kept so that stored and reported values stay as they were.
// "gal-UK" is the imperial gallon, 4.54609 liters exactly.
constexpr FactorRow kVolumeToCuFeetTable[] = {
    {"acre-ft", 43560.0f, 0.000022956841f},
    {"barrels", 5.614426f, 0.1781126f},
    {"cm3", 0.00003531467f, 28316.844f},
    {"feet3", 1.0f, 1.0f},
    {"gal", 0.1336806f, 7.480517f},
    {"gal-UK", 0.16054365f, 6.2288356f},
    {"inches3", 0.00057870365f, 1728.0002f},
    {"liter", 0.03531467f, 28.316843f},
    {"meters3", 35.31467f, 0.028316844f},
    {"ml", 0.00003531467f, 28316.844f},
    {"mm3", 3.531467e-8f, 28316844.0f},
};

// 3 "Velocity Units"
constexpr FactorRow kVelocityToFpsTable[] = {
    {"cm/sec", 0.0328084f, 30.48f},
    {"cm/min", 0.00054680667f, 1828.7999f},
    {"cm/hr", 9.113444e-6f, 109728.0f},
    {"feet/sec", 1.0f, 1.0f},
    {"feet/min", 0.016666668f, 60.0f},
    {"feet/hr", 0.00027777778f, 3600.0f},
    {"feet/day", 0.000011574074f, 86400.0f},
    {"inches/sec", 0.08333333f, 12.000001f},
    {"inches/min", 0.0013888888f, 720.0f},
    {"km/sec", 3280.84f, 0.0003048f},
    {"km/min", 54.680668f, 0.018288f},
    {"km/hr", 0.91134447f, 1.0972799f},
    {"km/day", 0.037972685f, 26.334719f},
    {"meters/sec", 3.28084f, 0.3048f},
    {"meters/min", 0.054680668f, 18.288f},
    {"meters/hr", 0.0009113444f, 1097.2799f},
    {"meters/day", 0.000037972684f, 26334.719f},
    {"miles/hr", 1.4666667f, 0.6818182f},
    {"miles/day", 0.06111111f, 16.363636f},
};

// 4 "Volumetric Flow Rate Units"
constexpr FactorRow kVolFlowToCfsTable[] = {
    {"acre-ft/sec", 43560.0f, 0.000022956841f},
    {"acre-ft/min", 726.0f, 0.0013774105f},
    {"acre-ft/hr", 12.1f, 0.08264463f},
    {"acre-ft/day", 0.50416666f, 1.983471f},
    {"barrels/sec", 5.614426f, 0.1781126f},
    {"barrels/min", 0.093573764f, 10.686756f},
    {"barrels/hr", 0.0015595627f, 641.2053f},
    {"barrels/day", 0.00006498178f, 15388.929f},
    {"cm3/sec", 0.00003531467f, 28316.844f},
    {"cm3/min", 5.8857785e-7f, 1699010.6f},
    {"cm3/hr", 9.80963e-9f, 1.0194064e8f},
    {"ft3/sec", 1.0f, 1.0f},
    {"ft3/min", 0.016666668f, 60.0f},
    {"ft3/hr", 0.00027777778f, 3600.0f},
    {"ft3/day", 0.000011574074f, 86400.0f},
    {"gal/sec", 0.1336806f, 7.480517f},
    {"gal/min", 0.00222801f, 448.83102f},
    {"gal/hr", 0.0000371335f, 26929.861f},
    {"gal/day", 1.5472292e-6f, 646316.7f},
    {"gal-UK/sec", 0.16054365f, 6.2288356f},
    {"gal-UK/min", 0.0026757275f, 373.73013f},
    {"gal-UK/hr", 4.4595457e-5f, 22423.809f},
    {"gal-UK/day", 1.8581442e-6f, 538171.4f},
    {"in3/sec", 0.0005787037f, 1728.0f},
    {"in3/min", 9.645061e-6f, 103680.0f},
    {"in3/hr", 1.6075103e-7f, 6220800.0f},
    {"liter/sec", 0.03531467f, 28.316843f},
    {"liter/min", 0.0005885778f, 1699.0106f},
    {"liter/hr", 9.809631e-6f, 101940.64f},
    {"m3/sec", 35.31467f, 0.028316844f},
    {"m3/min", 0.5885778f, 1.6990106f},
    {"m3/hr", 0.009809631f, 101.940636f},
    {"m3/day", 0.0004087346f, 2446.5754f},
    {"MGD", 1.5472292f, 0.64631665f},
    {"mm3/sec", 3.531467e-8f, 28316844.0f},
    {"mm3/min", 5.8857785e-10f, 1.6990107e9f},
    {"mm3/hr", 9.8096305e-12f, 1.0194064e11f},
};

// 5 "Mass Flow Rate Units"
constexpr FactorRow kMassFlowToLbmPerSecTable[] = {
    {"gram/sec", 0.002204623f, 453.5923f},
    {"gram/min", 0.000036743717f, 27215.537f},
    {"kg/sec", 2.204623f, 0.4535923f},
    {"kg/min", 0.036743715f, 27.215538f},
    {"kg/hr", 0.0006123953f, 1632.9323f},
    {"kg/day", 0.00002551647f, 39190.375f},
    {"lbm/sec", 1.0f, 1.0f},
    {"lbm/min", 0.016666668f, 60.0f},
    {"lbm/hr", 0.00027777778f, 3600.0f},
    {"lbm/day", 0.000011574074f, 86400.0f},
    {"m-ton/sec", 2204.623f, 0.00045359228f},
    {"m-ton/min", 36.743717f, 0.027215537f},
    {"m-ton/hr", 0.6123953f, 1.6329323f},
    {"m-ton/day", 0.025516469f, 39.190372f},
    {"slug/sec", 32.17404f, 0.03108096f},
    {"slug/min", 0.536234f, 1.8648576f},
    {"slug/hr", 0.008937233f, 111.89145f},
    {"slug/day", 0.00037238473f, 2685.3948f},
    {"ton/sec", 2000.0f, 0.0005f},
    {"ton/min", 33.333332f, 0.03f},
    {"ton/hr", 0.5555556f, 1.8f},
    {"ton/day", 0.023148147f, 43.2f},
};

// 8 "Density Units"
// Specific gravity is referred to water at 62.375 lbm/ft3 (about 60 deg. F).
constexpr FactorRow kDensityToLbmPerFt3Table[] = {
    {"gram/cm3", 62.427967f, 0.016018461f},
    {"gram/liter", 0.062427964f, 16.018461f},
    {"kg/cm3", 62427.965f, 0.000016018463f},
    {"kg/liter", 62.427967f, 0.016018461f},
    {"kg/m3", 0.062427964f, 16.018461f},
    {"lbm/ft3", 1.0f, 1.0f},
    {"lbm/gal", 7.480517f, 0.1336806f},
    {"lbm/in3", 1728.0f, 0.0005787037f},
    {"S.G. water", 62.375f, 0.016032064f},
    {"slug/ft3", 32.17404f, 0.03108096f},
    {"g/cm3", 62.427967f, 0.016018461f},
    {"S.G.", 62.375f, 0.016032064f},
};

// 9 "Power Units" and 25 "Heat Rate"
// The watt-based units count the thermochemical Btu (1 Btu = 1054.35 J), the kilojoule units
// and "ft-lbf" the international-table Btu (1055.056 J, 778.16925 ft-lbf), "hp" is taken as 0.7069 Btu/s and the calorie as
// 0.003968 Btu. These conventions are kept so that stored and reported values stay as they were.
constexpr FactorRow kPowerToBtuPerSecTable[] = {
    {"Btu/day", 0.000011574074f, 86400.0f},
    {"Btu/hr", 0.00027777778f, 3600.0f},
    {"Btu/min", 0.016666668f, 60.0f},
    {"Btu/s", 1.0f, 1.0f},
    {"cal/day", 4.5925926e-8f, 21774194.0f},
    {"cal/hr", 1.1022222e-6f, 907258.06f},
    {"cal/min", 0.00006613333f, 15120.968f},
    {"cal/s", 0.003968f, 252.01613f},
    {"ft-lbf/day", 1.4873466e-8f, 67233820.0f},
    {"ft-lbf/hr", 3.5696317e-7f, 2801409.2f},
    {"ft-lbf/min", 0.00002141779f, 46690.156f},
    {"ft-lbf/s", 0.0012850674f, 778.16925f},
    {"hp", 0.7069f, 1.4146272f},
    {"kcal/day", 0.000045925924f, 21774.193f},
    {"kcal/hr", 0.0011022222f, 907.25806f},
    {"kcal/min", 0.066133335f, 15.120968f},
    {"kcal/s", 3.968f, 0.25201613f},
    {"kJ/day", 0.000010970106f, 91156.83f},
    {"kJ/hr", 0.00026328253f, 3798.2012f},
    {"kW", 0.9484516f, 1.05435f},
    {"MW", 948.4517f, 0.0010543499f},
    {"W", 0.0009484516f, 1054.3501f},
};

// 11 "Pressure Differential Units"
// Water columns: feet of water at 1000 kg/m3, the metric and inch columns at 4 deg. C
// (999.972 kg/m3); mercury columns at 32 deg. F. 1 kg/cm2 = 98066.5 Pa exactly.
constexpr FactorRow kPressureDiffToPsidTable[] = {
    {"atm", 14.69598f, 0.06804582f},
    {"bar", 14.50377f, 0.06894759f},
    {"cm H2O std.", 0.0142229535f, 70.30888f},
    {"dyn/cm2", 0.00001450377f, 68947.59f},
    {"ft. H2O std.", 0.4335275f, 2.3066587f},
    {"in. H2O std.", 0.0361263f, 27.680664f},
    {"in. Hg", 0.4911548f, 2.036018f},
    {"kg/cm2", 14.223343f, 0.07030696f},
    {"kPa", 0.1450377f, 6.894759f},
    {"m H2O std.", 1.4222953f, 0.7030888f},
    {"mbar", 0.01450377f, 68.94759f},
    {"mm H2O std.", 0.0014222953f, 703.0888f},
    {"mm Hg", 0.01933678f, 51.71492f},
    {"MPa", 145.0377f, 0.006894759f},
    {"Pascals", 0.0001450377f, 6894.7593f},
    {"psfd", 0.006944444f, 144.00002f},
    {"psid", 1.0f, 1.0f},
    {"psi", 1.0f, 1.0f},
    {"psia", 1.0f, 1.0f},
    {"psf", 0.006944444f, 144.00002f},
    {"psfa", 0.006944444f, 144.00002f},
};

// 12 "Pressure Absolute Units"
constexpr FactorRow kAbsPressureToPsiaTable[] = {
    {"atm", 14.69598f, 0.06804582f},
    {"bar", 14.50377f, 0.06894759f},
    {"cm H2O std.", 0.0142229535f, 70.30888f},
    {"dyn/cm2", 0.00001450377f, 68947.59f},
    {"ft. H2O std.", 0.4335275f, 2.3066587f},
    {"in. H2O std.", 0.0361263f, 27.680664f},
    {"in. Hg", 0.4911548f, 2.036018f},
    {"kg/cm2", 14.223343f, 0.07030696f},
    {"kPa", 0.1450377f, 6.894759f},
    {"m H2O std.", 1.4222953f, 0.7030888f},
    {"mbar", 0.01450377f, 68.94759f},
    {"mm H2O std.", 0.0014222953f, 703.0888f},
    {"mm Hg", 0.01933678f, 51.71492f},
    {"MPa", 145.0377f, 0.006894759f},
    {"Pascals", 0.0001450377f, 6894.7593f},
    {"psfa", 0.006944444f, 144.00002f},
    {"psia", 1.0f, 1.0f},
    {"psid", 1.0f, 1.0f},
    {"psi", 1.0f, 1.0f},
    {"psf", 0.006944444f, 144.00002f},
    {"psfd", 0.006944444f, 144.00002f},
};

// 13 "Pressure Gradient Units"
constexpr FactorRow kPressureGradientToPsiPerFtTable[] = {
    {"bar/m", 4.420749f, 0.22620602f},
    {"kPa/m", 0.04420749f, 22.620602f},
    {"kPa/100 m", 0.0004420749f, 2262.06f},
    {"MPa/m", 44.20749f, 0.022620602f},
    {"MPa/100 m", 0.4420749f, 2.2620602f},
    {"Pascals/m", 0.00004420749f, 22620.602f},
    {"Pascals/100 m", 4.420749e-7f, 2262060.2f},
    {"psf/ft", 0.006944444f, 144.00002f},
    {"psf/100 ft", 0.00006944444f, 14400.001f},
    {"psf/in", 0.08333333f, 12.0f},
    {"psi/ft", 1.0f, 1.0f},
    {"psi/100 ft", 0.01f, 100.0f},
    {"psi/in", 12.000001f, 0.08333333f},
};

// 14 "Heat Flux Units"
constexpr FactorRow kHeatFluxToBaseTable[] = {
    {"Btu/hr-ft2", 0.00027777778f, 3600.0f},
    {"Btu/hr-in2", 0.040000003f, 24.999998f},
    {"Btu/s-ft2", 1.0f, 1.0f},
    {"Btu/s-in2", 144.00002f, 0.006944444f},
    {"lbf/s-ft", 0.0012850674f, 778.16925f},
    {"lbf/s-in", 0.01542081f, 64.847435f},
    {"kJ/hr-cm2", 0.24459746f, 4.08835f},
    {"kJ/hr-m2", 0.000024459747f, 40883.5f},
    {"kW/cm2", 881.1403f, 0.001134893f},
    {"kW/m2", 0.08811403f, 11.34893f},
    {"MW/cm2", 881140.4f, 1.134893e-6f},
    {"MW/m2", 88.114044f, 0.011348929f},
    {"W/cm2", 0.8811403f, 1.1348931f},
    {"W/m2", 0.00008811403f, 11348.931f},
};

// 15 "Conductivity Units"
constexpr FactorRow kConductivityToBaseTable[] = {
    {"Btu/hr-ft-R", 1.0f, 1.0f},
    {"Btu/s-ft-R", 3600.0f, 0.00027777778f},
    {"Btu-in/s-ft2-R", 300.0f, 0.0033333334f},
    {"cal/s-cm-K", 241.88927f, 0.004134123f},
    {"lbf/hr-R", 0.0012850674f, 778.16925f},
    {"lbf/s-R", 4.6262426f, 0.21615812f},
    {"kW/m-K", 578.1761f, 0.001729577f},
    {"W/m-K", 0.5781761f, 1.729577f},
};

// 16 "Specific Heat Units"
constexpr FactorRow kSpecificHeatToBaseTable[] = {
    {"Btu/lbm-R", 1.0f, 1.0f},
    {"cal/g-K", 0.999919f, 1.000081f},
    {"ft-lbf/lbm-R", 0.0012850674f, 778.16925f},
    {"kJ/kg-K", 0.23884585f, 4.186801f},
};

// 17 "Convection Coefficient Units"
constexpr FactorRow kConvectionCoefToBaseTable[] = {
    {"Btu/hr-ft2-R", 1.0f, 1.0f},
    {"Btu/s-ft2-R", 3600.0f, 0.00027777778f},
    {"kW/m2-K", 176.22806f, 0.005674465f},
    {"W/m2-K", 0.17622806f, 5.674465f},
};

// 18 "Resistance Units"
constexpr FactorRow kResistanceToBaseTable[] = {
    {"ft/gpm2", 201449.28f, 4.9640284e-6f},
    {"hr2/cm5", 3.409414e14f, 2.9330553e-15f},
    {"hr2/ft5", 12960000.0f, 7.716049e-8f},
    {"hr2/in5", 3.2248632e12f, 3.1009066e-13f},
    {"hr2/m5", 34094.14f, 0.000029330553f},
    {"min2/cm5", 9.470594e10f, 1.0558999e-11f},
    {"min2/ft5", 3600.0f, 0.00027777778f},
    {"min2/in5", 8.957954e8f, 1.1163264e-9f},
    {"min2/m5", 9.470594f, 0.10558999f},
    {"sec2/cm5", 26307208.0f, 3.80124e-8f},
    {"sec2/ft5", 1.0f, 1.0f},
    {"sec2/in5", 248832.05f, 4.018775e-6f},
    {"sec2/m5", 0.0026307206f, 380.12396f},
};

// 19 "Viscosity Units"
constexpr FactorRow kViscosityToBaseTable[] = {
    {"centipoise", 0.00067197f, 1488.1616f},
    {"kg/sec-cm", 67.19691f, 0.014881637f},
    {"kg/sec-m", 0.67196906f, 1.4881637f},
    {"kg/sec-mm", 671.96906f, 0.0014881637f},
    {"lbf-hr/ft2", 115826.55f, 8.6335995e-6f},
    {"lbf-hr/in2", 16679024.0f, 5.9955546e-8f},
    {"lbf-s/ft2", 32.17404f, 0.03108096f},
    {"lbf-s/in2", 4633.062f, 0.00021583997f},
    {"lbm/hr-ft", 0.00027777778f, 3600.0f},
    {"lbm/hr-in", 0.0033333334f, 300.0f},
    {"lbm/s-ft", 1.0f, 1.0f},
    {"lbm/s-in", 12.000001f, 0.08333333f},
    {"Pa-sec", 0.67196906f, 1.4881637f},
    {"poise", 0.067197f, 14.881617f},
};

// 20 "Monetary Units"
constexpr FactorRow kMonetaryToDollarsTable[] = {
    {"U.S. Dollars", 1.0f, 1.0f},
};

// 21 "Enthalpy Units"
constexpr FactorRow kEnthalpyToBtuPerLbmTable[] = {
    {"Btu/lbm", 1.0f, 1.0f},
    {"ft-lbf/lbm", 0.0012850674f, 778.16925f},
    {"kJ/kg", 0.42992255f, 2.3260005f},
};

// 22 "Percent/Fractional Units"
constexpr FactorRow kPercentToDecimalTable[] = {
    {"Percent", 0.01f, 100.0f},
    {"Decimal", 1.0f, 1.0f},
};

// 23 "Thermal Resistance Units"
// The kelvin-per-watt units count the watt as 0.0009484516 Btu/s, as the power units do.
constexpr FactorRow kThermalResistanceToBaseTable[] = {
    {"hr-R/Btu", 1.0f, 1.0f},
    {"s-R/Btu", 0.00027777778f, 3600.0f},
    {"K/kW", 0.000527175f, 1896.9032f},
    {"K/W", 0.527175f, 1.8969032f},
};

// 24 "Time Units"
constexpr FactorRow kTimeToSecondsTable[] = {
    {"days", 86400.0f, 0.000011574074f},
    {"hours", 3600.0f, 0.00027777778f},
    {"minutes", 60.0f, 0.016666668f},
    {"seconds", 1.0f, 1.0f},
    {"years", 31536000.0f, 3.1709792e-8f},
};

// 26 "Temperature Differential Units"
constexpr FactorRow kTempDiffToDegFTable[] = {
    {"deg. C", 1.8f, 0.5555556f},
    {"deg. F", 1.0f, 1.0f},
    {"deg. K", 1.8f, 0.5555556f},
    {"deg. R", 1.0f, 1.0f},
};

// 27 "Weight per Length Units"
constexpr FactorRow kWeightPerLengthToBaseTable[] = {
    {"kg/cm", 67.19691f, 0.014881637f},
    {"kg/m", 0.67196906f, 1.4881637f},
    {"lbm/ft", 1.0f, 1.0f},
    {"lbm/in", 12.000001f, 0.08333333f},
};

// 28 "Mass Units"
constexpr FactorRow kMassToLbmTable[] = {
    {"g", 0.002204623f, 453.5923f},
    {"kg", 2.204623f, 0.4535923f},
    {"lbm", 1.0f, 1.0f},
    {"m-ton", 2204.623f, 0.00045359228f},
    {"ton", 2000.0f, 0.0005f},
    {"gram", 0.002204623f, 453.5923f},
};

// 29 "Energy Units"
constexpr FactorRow kEnergyToKwHrTable[] = {
    {"Btu", 0.00029307106f, 3412.1416f},
    {"cal", 1.162906e-6f, 859914.75f},
    {"hp-hr", 0.745819f, 1.3408079f},
    {"kcal", 0.0011629061f, 859.91473f},
    {"kJ", 0.00027777778f, 3600.0f},
    {"kW-hr", 1.0f, 1.0f},
    {"MJ", 0.2777778f, 3.6f},
    {"MW-hr", 1000.0f, 0.001f},
    {"W-hr", 0.001f, 999.99994f},
};

// 30 "Head Gradient Units"
constexpr FactorRow kHeadGradientToBaseTable[] = {
    {"ft/ft", 1.0f, 1.0f},
    {"ft/100 ft", 0.01f, 100.0f},
    {"m/km", 0.001f, 1000.0f},
    {"m/m", 1.0f, 1.0f},
    {"m/100 m", 0.01f, 100.0f},
};

// 34 "Specific Volume Units"
constexpr FactorRow kSpecificVolumeToBaseTable[] = {
    {"cm3/gram", 0.016018461f, 62.427967f},
    {"cm3/kg", 0.000016018463f, 62427.965f},
    {"ft3/lbm", 1.0f, 1.0f},
    {"ft3/slug", 0.03108096f, 32.17404f},
    {"gal/lbm", 0.1336806f, 7.480517f},
    {"in3/lbm", 0.0005787037f, 1728.0f},
    {"liter/gram", 16.018461f, 0.062427964f},
    {"liter/kg", 0.016018461f, 62.427967f},
    {"m3/kg", 16.018461f, 0.062427964f},
    {"cm3/g", 0.016018461f, 62.427967f},
};

// 35 "Time Long Units"
constexpr FactorRow kTimeToHoursTable[] = {
    {"days", 24.0f, 0.041666668f},
    {"hours", 1.0f, 1.0f},
    {"minutes", 0.016666668f, 60.0f},
    {"seconds", 0.00027777778f, 3600.0f},
    {"years", 8760.0f, 0.00011415525f},
};

// 36 "Force Units"
constexpr FactorRow kForceToLbfTable[] = {
    {"lbf", 1.0f, 1.0f},
    {"oz", 0.0625f, 16.0f},
    {"kip", 1000.0f, 0.001f},
    {"N", 0.22480895f, 4.4482217f},
    {"kN", 224.80894f, 0.0044482215f},
    {"kgf", 2.204623f, 0.4535923f},
};

// 38 "SEC Units"
// Specific energy consumption, energy per unit weight and distance, dimensionless. The kW-hr
// units count the kW in thermochemical Btu and the Btu in international-table ft-lbf, the hp-hr
// units take hp as 0.7069 Btu/s, as the power units do.
constexpr FactorRow kSecToDecimalTable[] = {
    {"decimal", 1.0f, 1.0f},
    {"hp-hr/lbm-ft", 1980316.2f, 5.049698e-7f},
    {"hp-hr/lbm-mile", 375.0599f, 0.0026662408f},
    {"hp-hr/ton-ft", 990.15814f, 0.0010099397f},
    {"hp-hr/ton-mile", 0.18752995f, 5.3324814f},
    {"kW-hr/kg-km", 367.3435f, 0.0027222477f},
    {"kW-hr/kg-m", 367343.5f, 2.7222477e-6f},
    {"kW-hr/mton-km", 0.36734352f, 2.7222476f},
    {"kW-hr/mton-m", 367.3435f, 0.0027222477f},
};

// 39 "Time Inverse Units"
constexpr FactorRow kInverseTimeToPerSecTable[] = {
    {"1/days", 0.000011574074f, 86400.0f},
    {"1/hours", 0.00027777778f, 3600.0f},
    {"1/minutes", 0.016666668f, 60.0f},
    {"1/seconds", 1.0f, 1.0f},
};

// The row of a unit in a pair's table, null for an unknown name.
// The same few names are looked up again and again (a search evaluates the same limits and costs
// for every design, a run converts every object's values): the rows found are remembered by
// table and name as given, each in the one place its table, trimming and name's length and first
// letter lead to, so that a name is told at once whatever was looked up between.
const FactorRow* FindRow(std::span<const FactorRow> rows, const std::string& units, bool trim) {
  struct Found {
    const FactorRow* table = nullptr;
    bool trim = false;
    std::string name;
    const FactorRow* row = nullptr;
  };
  thread_local std::array<Found, 32> found;
  const std::size_t key = (reinterpret_cast<std::uintptr_t>(rows.data()) >> 3) + (trim ? 7u : 0u) + units.size() * 5u +
                          (units.empty() ? 0u : static_cast<unsigned char>(units[0]) * 3u);
  Found& place = found[key % found.size()];
  if (place.table == rows.data() && place.trim == trim && place.name.size() == units.size() &&
      std::memcmp(place.name.data(), units.data(), units.size()) == 0) {
    return place.row;
  }
  const std::string name = trim ? detail::Trim(units) : units;
  for (const FactorRow& row : rows) {
    if (!detail::EqualsNoCase(row.name, name)) continue;
    place.table = rows.data();
    place.trim = trim;
    place.name = units;
    place.row = &row;
    return &row;
  }
  return nullptr;
}

// Looks a unit up in a pair's table; an unknown name warns and gives 1.
float Lookup(std::span<const FactorRow> rows, const std::string& units, bool toBase,
             std::string_view word, bool trim = true) {
  if (const FactorRow* row = FindRow(rows, units, trim)) return toBase ? row->toBase : row->fromBase;
  detail::WarnUnknownUnits(word, trim ? detail::Trim(units) : units);
  return 1.0f;
}

// The two units of a family found last, by name as given, apart from the other families: a run
// converts every pipe's elevations and lengths, and every junction's elevation, in one or two
// length units, and its flows and viscosities in one or two of theirs. An unknown name is never
// remembered, so that it warns every time.
struct RecentUnits {
  struct Memo {
    std::string name;
    const FactorRow* row = nullptr;
  };
  std::array<Memo, 2> memo;
  std::size_t older = 0;

  // The row remembered for the name as given, or null.
  const FactorRow* Find(const std::string& units) const {
    for (const Memo& m : memo) {
      if (m.row && m.name.size() == units.size() && std::memcmp(m.name.data(), units.data(), units.size()) == 0) {
        return m.row;
      }
    }
    return nullptr;
  }
  // Remembers the row found for the name, in place of the older of the two.
  void Keep(const std::string& units, const FactorRow* row) {
    memo[older].name = units;
    memo[older].row = row;
    older = 1 - older;
  }
};

float RecentFactor(RecentUnits& recent, std::span<const FactorRow> rows, const std::string& units, bool toBase,
                   std::string_view word) {
  const FactorRow* row = recent.Find(units);
  if (!row) {
    row = FindRow(rows, units, true);
    if (!row) return Lookup(rows, units, toBase, word);
    recent.Keep(units, row);
  }
  return toBase ? row->toBase : row->fromBase;
}

float LengthFactor(const std::string& units, bool toBase) {
  thread_local RecentUnits recent;
  return RecentFactor(recent, kLengthToFeetTable, units, toBase, "length");
}

float VolFlowFactor(const std::string& units, bool toBase) {
  thread_local RecentUnits recent;
  return RecentFactor(recent, kVolFlowToCfsTable, units, toBase, "volumetric flow rate");
}

float ViscosityFactor(const std::string& units, bool toBase) {
  thread_local RecentUnits recent;
  return RecentFactor(recent, kViscosityToBaseTable, units, toBase, "viscosity");
}

// The factor of a shared text from a pair's table: the two texts found last, by their kept copy
// (a shared text's copy never changes and lives as long as the program, and the tables are
// constants). An unknown name is never remembered, so that it warns every time.
struct SharedMemo {
  struct Found {
    const std::string* text = nullptr;
    const FactorRow* row = nullptr;
  };
  std::array<Found, 2> found;
  std::size_t older = 0;
};

// The factor of a shared text not in the memo: by the row findRow gives its text, remembered; a
// text without a row takes what fallback gives it and is not remembered. Out of line, so that a
// text the memo holds is told without a frame.
template <class FindRowOf, class Fallback>
[[gnu::noinline]] float SharedFactorAfresh(SharedMemo& memo, const std::string* text, bool toBase, FindRowOf findRow,
                                          Fallback fallback) {
  const FactorRow* row = findRow(*text);
  if (!row) return fallback(*text);
  memo.found[memo.older] = SharedMemo::Found{text, row};
  memo.older = 1 - memo.older;
  return toBase ? row->toBase : row->fromBase;
}

// The factor of a shared text by the memo, else as SharedFactorAfresh finds it.
template <class FindRowOf, class Fallback>
float SharedFactorBy(SharedMemo& memo, const SharedText& units, bool toBase, FindRowOf findRow, Fallback fallback) {
  const std::string* const text = &units.str();
  for (const SharedMemo::Found& m : memo.found) {
    if (m.text == text) return toBase ? m.row->toBase : m.row->fromBase;
  }
  return SharedFactorAfresh(memo, text, toBase, findRow, fallback);
}

float SharedFactor(SharedMemo& memo, std::span<const FactorRow> rows, const SharedText& units, bool toBase,
                   std::string_view word) {
  return SharedFactorBy(
      memo, units, toBase, [rows](const std::string& text) { return FindRow(rows, text, true); },
      [rows, toBase, word](const std::string& text) { return Lookup(rows, text, toBase, word); });
}

// LengthFactor of a shared text.
float SharedLengthFactor(const SharedText& units, bool toBase) {
  thread_local SharedMemo memo;
  return SharedFactor(memo, kLengthToFeetTable, units, toBase, "length");
}

// A volumetric flow factor of a shared text (a run's branches name their imposed flows' units).
float SharedVolFlowFactor(const SharedText& units, bool toBase) {
  thread_local SharedMemo memo;
  return SharedFactor(memo, kVolFlowToCfsTable, units, toBase, "volumetric flow rate");
}

// Gas flow units of the mass flow family: lbm/sec per unit, through a reference gas density;
// 0 when the name is not a gas flow unit.
double GasFlowToLbmPerSec(const std::string& name) {
  if (!IsGasFlowUnit(name)) return 0.0;
  std::string n = name;
  double scale = 1.0;
  if (n.size() > 2 && detail::EqualsNoCase(n.substr(0, 2), "MM")) {
    n = n.substr(2);
    scale = 1.0e6;
  }
  const bool normal = n[0] == 'N' || n[0] == 'n';
  const double d = static_cast<double>(normal ? NormalGasDensity : StandardGasDensity);
  const std::string rest = n.substr(1);  // "cfs", "m3/h" ...
  const double kgPerM3 = d / 0.06242796548856326;
  double f = 0.0;
  if (detail::EqualsNoCase(rest, "cfs")) f = d;
  else if (detail::EqualsNoCase(rest, "cfm")) f = d * 0.016666666666666666;
  else if (detail::EqualsNoCase(rest, "cfh")) f = d * 0.0002777777777777778;
  else if (detail::EqualsNoCase(rest, "cfd")) f = d * 1.1574074074074073e-5;
  else if (detail::EqualsNoCase(rest, "m3/s")) f = kgPerM3 * 2.204623;
  else if (detail::EqualsNoCase(rest, "m3/m")) f = kgPerM3 * 0.03674371666666667;
  else if (detail::EqualsNoCase(rest, "m3/h")) f = kgPerM3 * 0.0006123952777777778;
  else if (detail::EqualsNoCase(rest, "m3/d")) f = kgPerM3 * 2.551646990740741e-5;
  return f * scale;
}

// The table row of a trimmed mass flow unit name that is no gas flow unit, or null.
const FactorRow* MassFlowTableRow(const std::string& name) {
  return IsGasFlowUnit(name) ? nullptr : FindRow(kMassFlowToLbmPerSecTable, name, true);
}

float MassFlowFactor(const std::string& units, bool toBase) {
  // The two table units found last, by their names as given: a run's branches and pumps give
  // their mass flows in one or two units. A gas flow unit is never remembered, its factor follows
  // the reference gas densities; any other name's factor is its table row's alone.
  thread_local RecentUnits recent;
  if (const FactorRow* row = recent.Find(units)) return toBase ? row->toBase : row->fromBase;
  const std::string name = detail::Trim(units);
  const double gas = GasFlowToLbmPerSec(name);
  if (gas > 0.0) return static_cast<float>(toBase ? gas : 1.0 / gas);
  // The row Lookup finds for the name.
  if (const FactorRow* row = MassFlowTableRow(name)) {
    recent.Keep(units, row);
    return toBase ? row->toBase : row->fromBase;
  }
  return Lookup(kMassFlowToLbmPerSecTable, name, toBase, "mass flow rate");
}

// MassFlowFactor of a shared text: the two table units found last are told by their kept copy (a
// run's branches name their imposed mass flows' units). As there, a gas flow unit is never
// remembered, its factor follows the reference gas densities, nor is an unknown name, which warns
// every time; any other name's factor is the one its table row gives MassFlowFactor.
float SharedMassFlowFactor(const SharedText& units, bool toBase) {
  thread_local SharedMemo memo;
  return SharedFactorBy(
      memo, units, toBase, [](const std::string& text) { return MassFlowTableRow(detail::Trim(text)); },
      [toBase](const std::string& text) { return MassFlowFactor(text, toBase); });
}

// The density unit found last in the table is told by its name as given: a run converts the
// system's density, and every pipe's own, in one unit. "S.G. air" is no row of the table, so a
// name found there is never it, whatever the air's density.
float DensityFactor(const std::string& units, bool toBase) {
  struct Memo {
    std::string name;
    const FactorRow* row = nullptr;
  };
  thread_local Memo memo;
  if (memo.row && memo.name.size() == units.size() && std::memcmp(memo.name.data(), units.data(), units.size()) == 0) {
    return toBase ? memo.row->toBase : memo.row->fromBase;
  }
  const std::string_view trimmed = detail::TrimView(units);
  if (detail::EqualsNoCase(trimmed, "S.G. air") && AirDensity > 0.0f) {
    return toBase ? AirDensity : static_cast<float>(1.0 / static_cast<double>(AirDensity));
  }
  // A name without blanks around it is looked up as it is, without a trimmed copy.
  const FactorRow* row = trimmed.size() == units.size() ? FindRow(kDensityToLbmPerFt3Table, units, true)
                                                        : FindRow(kDensityToLbmPerFt3Table, std::string(trimmed), true);
  if (!row) return Lookup(kDensityToLbmPerFt3Table, std::string(trimmed), toBase, "density");
  memo.name = units;
  memo.row = row;
  return toBase ? row->toBase : row->fromBase;
}

// Besides "U.S. Dollars", every unit of the monetary family found by exact name converts by its
// own multiplier (custom currencies). A multiplier of 0 gives no factor: warning and 1.
float MonetaryFactor(const std::string& units, bool toBase) {
  const std::string name = detail::Trim(units);
  if (detail::EqualsNoCase(name, "U.S. Dollars")) return 1.0f;
  if (const CUnitFamily* family = detail::FamilyAt(kMonetary)) {
    if (const CUnitType* unit = family->UnitType(family->GetCustomIndex(name))) {
      const float m = unit->ConvertMultiply;
      if (m != 0.0f) return toBase ? m : static_cast<float>(1.0 / static_cast<double>(m));
    }
  }
  detail::WarnUnknownUnits("monetary", name);
  return 1.0f;
}

}  // namespace

float LengthToFeetFactor(const std::string& units) { return LengthFactor(units, true); }
float FeetToLengthFactor(const std::string& units) { return LengthFactor(units, false); }
float SharedLengthToFeetFactor(const SharedText& units) { return SharedLengthFactor(units, true); }
float SharedFeetToLengthFactor(const SharedText& units) { return SharedLengthFactor(units, false); }
bool SharedLengthFactors(const SharedText& units, float& toFeet, float& fromFeet) {
  // The row SharedLengthFactor finds for the text.
  const FactorRow* row = FindRow(kLengthToFeetTable, units.str(), true);
  if (!row) return false;
  toFeet = row->toBase;
  fromFeet = row->fromBase;
  return true;
}

float AreaToSqFeetFactor(const std::string& units) {
  return Lookup(kAreaToSqFeetTable, units, true, "area");
}
float SqFeetToAreaFactor(const std::string& units) {
  return Lookup(kAreaToSqFeetTable, units, false, "area");
}

float VolumeToCuFeetFactor(const std::string& units) {
  return Lookup(kVolumeToCuFeetTable, units, true, "volume");
}
float CuFeetToVolumeFactor(const std::string& units) {
  return Lookup(kVolumeToCuFeetTable, units, false, "volume");
}

float VelocityToFpsFactor(const std::string& units) {
  return Lookup(kVelocityToFpsTable, units, true, "velocity");
}
float FpsToVelocityFactor(const std::string& units) {
  return Lookup(kVelocityToFpsTable, units, false, "velocity");
}

float VolFlowToCfsFactor(const std::string& units) { return VolFlowFactor(units, true); }
float CfsToVolFlowFactor(const std::string& units) { return VolFlowFactor(units, false); }
float SharedVolFlowToCfsFactor(const SharedText& units) { return SharedVolFlowFactor(units, true); }
float SharedCfsToVolFlowFactor(const SharedText& units) { return SharedVolFlowFactor(units, false); }

float MassFlowToLbmPerSecFactor(const std::string& units) { return MassFlowFactor(units, true); }
float LbmPerSecToMassFlowFactor(const std::string& units) { return MassFlowFactor(units, false); }
float SharedMassFlowToLbmPerSecFactor(const SharedText& units) { return SharedMassFlowFactor(units, true); }
float SharedLbmPerSecToMassFlowFactor(const SharedText& units) { return SharedMassFlowFactor(units, false); }

float DensityToLbmPerFt3Factor(const std::string& units) { return DensityFactor(units, true); }
float LbmPerFt3ToDensityFactor(const std::string& units) { return DensityFactor(units, false); }

float PowerToBtuPerSecFactor(const std::string& units) {
  return Lookup(kPowerToBtuPerSecTable, units, true, "energy");
}
float BtuPerSecToPowerFactor(const std::string& units) {
  return Lookup(kPowerToBtuPerSecTable, units, false, "energy");
}

float PressureDiffToPsidFactor(const std::string& units) {
  return Lookup(kPressureDiffToPsidTable, units, true, "pressure difference");
}
float PsidToPressureDiffFactor(const std::string& units) {
  return Lookup(kPressureDiffToPsidTable, units, false, "pressure difference");
}

float AbsPressureToPsiaFactor(const std::string& units) {
  return Lookup(kAbsPressureToPsiaTable, units, true, "pressure");
}
float PsiaToAbsPressureFactor(const std::string& units) {
  return Lookup(kAbsPressureToPsiaTable, units, false, "pressure");
}

float PressureGradientToPsiPerFtFactor(const std::string& units) {
  return Lookup(kPressureGradientToPsiPerFtTable, units, true, "pressure gradient");
}
float PsiPerFtToPressureGradientFactor(const std::string& units) {
  return Lookup(kPressureGradientToPsiPerFtTable, units, false, "pressure gradient");
}

float HeatFluxToBaseFactor(const std::string& units) {
  return Lookup(kHeatFluxToBaseTable, units, true, "heat flux");
}
float BaseToHeatFluxFactor(const std::string& units) {
  return Lookup(kHeatFluxToBaseTable, units, false, "heat flux");
}

float ConductivityToBaseFactor(const std::string& units) {
  return Lookup(kConductivityToBaseTable, units, true, "thermal conductivity");
}
float BaseToConductivityFactor(const std::string& units) {
  return Lookup(kConductivityToBaseTable, units, false, "thermal conductivity");
}

float SpecificHeatToBaseFactor(const std::string& units) {
  return Lookup(kSpecificHeatToBaseTable, units, true, "specific heat");
}
float BaseToSpecificHeatFactor(const std::string& units) {
  return Lookup(kSpecificHeatToBaseTable, units, false, "specific heat");
}

float ConvectionCoefToBaseFactor(const std::string& units) {
  return Lookup(kConvectionCoefToBaseTable, units, true, "convection coefficient");
}
float BaseToConvectionCoefFactor(const std::string& units) {
  return Lookup(kConvectionCoefToBaseTable, units, false, "convection coefficient");
}

float ResistanceToBaseFactor(const std::string& units) {
  return Lookup(kResistanceToBaseTable, units, true, "resistance");
}
float BaseToResistanceFactor(const std::string& units) {
  return Lookup(kResistanceToBaseTable, units, false, "resistance");
}

float ViscosityToBaseFactor(const std::string& units) { return ViscosityFactor(units, true); }
float BaseToViscosityFactor(const std::string& units) { return ViscosityFactor(units, false); }

float MonetaryToDollarsFactor(const std::string& units) { return MonetaryFactor(units, true); }
float DollarsToMonetaryFactor(const std::string& units) { return MonetaryFactor(units, false); }

float EnthalpyToBtuPerLbmFactor(const std::string& units) {
  return Lookup(kEnthalpyToBtuPerLbmTable, units, true, "enthalpy");
}
float BtuPerLbmToEnthalpyFactor(const std::string& units) {
  return Lookup(kEnthalpyToBtuPerLbmTable, units, false, "enthalpy");
}

float PercentToDecimalFactor(const std::string& units) {
  return Lookup(kPercentToDecimalTable, units, true, "decimal/percent");
}
float DecimalToPercentFactor(const std::string& units) {
  return Lookup(kPercentToDecimalTable, units, false, "decimal/percent");
}

float ThermalResistanceToBaseFactor(const std::string& units) {
  return Lookup(kThermalResistanceToBaseTable, units, true, "thermal resistance");
}
float BaseToThermalResistanceFactor(const std::string& units) {
  return Lookup(kThermalResistanceToBaseTable, units, false, "thermal resistance");
}

float TimeToSecondsFactor(const std::string& units) {
  return Lookup(kTimeToSecondsTable, units, true, "time");
}
float SecondsToTimeFactor(const std::string& units) {
  return Lookup(kTimeToSecondsTable, units, false, "time");
}

// The two temperature-difference operations take the name as given, blanks included.
float TempDiffToDegFFactor(const std::string& units) {
  return Lookup(kTempDiffToDegFTable, units, true, "temperature", false);
}
float DegFToTempDiffFactor(const std::string& units) {
  return Lookup(kTempDiffToDegFTable, units, false, "temperature difference", false);
}
float DeltaTempToDegFFactor(const std::string& units) {
  return Lookup(kTempDiffToDegFTable, units, true, "temperature difference");
}

float WeightPerLengthToBaseFactor(const std::string& units) {
  return Lookup(kWeightPerLengthToBaseTable, units, true, "weight per unit length");
}
float BaseToWeightPerLengthFactor(const std::string& units) {
  return Lookup(kWeightPerLengthToBaseTable, units, false, "weight per unit length");
}

float MassToLbmFactor(const std::string& units) {
  return Lookup(kMassToLbmTable, units, true, "mass");
}
float LbmToMassFactor(const std::string& units) {
  return Lookup(kMassToLbmTable, units, false, "mass");
}

float EnergyToKwHrFactor(const std::string& units) {
  return Lookup(kEnergyToKwHrTable, units, true, "energy");
}
float KwHrToEnergyFactor(const std::string& units) {
  return Lookup(kEnergyToKwHrTable, units, false, "energy");
}

float HeadGradientToBaseFactor(const std::string& units) {
  return Lookup(kHeadGradientToBaseTable, units, true, "head gradient");
}
float BaseToHeadGradientFactor(const std::string& units) {
  return Lookup(kHeadGradientToBaseTable, units, false, "head gradient");
}

float SpecificVolumeToBaseFactor(const std::string& units) {
  return Lookup(kSpecificVolumeToBaseTable, units, true, "specific volume");
}
float BaseToSpecificVolumeFactor(const std::string& units) {
  return Lookup(kSpecificVolumeToBaseTable, units, false, "specific volume");
}

float TimeToHoursFactor(const std::string& units) {
  return Lookup(kTimeToHoursTable, units, true, "time");
}
float HoursToTimeFactor(const std::string& units) {
  return Lookup(kTimeToHoursTable, units, false, "time");
}

float ForceToLbfFactor(const std::string& units) {
  return Lookup(kForceToLbfTable, units, true, "force");
}
float LbfToForceFactor(const std::string& units) {
  return Lookup(kForceToLbfTable, units, false, "force");
}

float SecToDecimalFactor(const std::string& units) {
  return Lookup(kSecToDecimalTable, units, true, "SEC");
}
float DecimalToSecFactor(const std::string& units) {
  return Lookup(kSecToDecimalTable, units, false, "SEC");
}

float InverseTimeToPerSecFactor(const std::string& units) {
  return Lookup(kInverseTimeToPerSecTable, units, true, "inverse time");
}
float PerSecToInverseTimeFactor(const std::string& units) {
  return Lookup(kInverseTimeToPerSecTable, units, false, "inverse time");
}

}  // namespace Units
