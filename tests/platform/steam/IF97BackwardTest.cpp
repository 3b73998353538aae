// Backward and boundary equations against the check tables of their releases.
#include "platform/steam/IF97Backward.h"

#include <gtest/gtest.h>

#include "support/PrintedValue.h"

namespace {

struct TwoArgumentCase {
  const char* equation;
  double (*f)(double, double);
  double x, y;
  const char* expected;
};

TEST(IF97BackwardEquations, ReproduceTheCheckTables) {
  const TwoArgumentCase cases[] = {
      {"T1(p,h)", IF97::Region1TemperaturePH, 3, 500, "0.391798509E+03"},
      {"T1(p,h)", IF97::Region1TemperaturePH, 80, 500, "0.378108626E+03"},
      {"T1(p,h)", IF97::Region1TemperaturePH, 80, 1500, "0.611041229E+03"},
      {"T1(p,s)", IF97::Region1TemperaturePS, 3, 0.5, "0.307842258E+03"},
      {"T1(p,s)", IF97::Region1TemperaturePS, 80, 0.5, "0.309979785E+03"},
      {"T1(p,s)", IF97::Region1TemperaturePS, 80, 3, "0.565899909E+03"},
      {"p1(h,s)", IF97::Region1PressureHS, 0.001, 0, "0.9800980612E-03"},
      {"p1(h,s)", IF97::Region1PressureHS, 90, 0, "0.9192954727E+02"},
      {"p1(h,s)", IF97::Region1PressureHS, 1500, 3.4, "0.5868294423E+02"},
      {"T2(p,h) 2a", IF97::Region2TemperaturePH, 0.001, 3000, "0.534433241E+03"},
      {"T2(p,h) 2a", IF97::Region2TemperaturePH, 3, 3000, "0.575373370E+03"},
      {"T2(p,h) 2a", IF97::Region2TemperaturePH, 3, 4000, "0.101077577E+04"},
      {"T2(p,h) 2b", IF97::Region2TemperaturePH, 5, 3500, "0.801299102E+03"},
      {"T2(p,h) 2b", IF97::Region2TemperaturePH, 5, 4000, "0.101531583E+04"},
      {"T2(p,h) 2b", IF97::Region2TemperaturePH, 25, 3500, "0.875279054E+03"},
      {"T2(p,h) 2c", IF97::Region2TemperaturePH, 40, 2700, "0.743056411E+03"},
      {"T2(p,h) 2c", IF97::Region2TemperaturePH, 60, 2700, "0.791137067E+03"},
      {"T2(p,h) 2c", IF97::Region2TemperaturePH, 60, 3200, "0.882756860E+03"},
      {"T2(p,s) 2a", IF97::Region2TemperaturePS, 0.1, 7.5, "0.399517097E+03"},
      {"T2(p,s) 2a", IF97::Region2TemperaturePS, 0.1, 8, "0.514127081E+03"},
      {"T2(p,s) 2a", IF97::Region2TemperaturePS, 2.5, 8, "0.103984917E+04"},
      {"T2(p,s) 2b", IF97::Region2TemperaturePS, 8, 6, "0.600484040E+03"},
      {"T2(p,s) 2b", IF97::Region2TemperaturePS, 8, 7.5, "0.106495556E+04"},
      {"T2(p,s) 2b", IF97::Region2TemperaturePS, 90, 6, "0.103801126E+04"},
      {"T2(p,s) 2c", IF97::Region2TemperaturePS, 20, 5.75, "0.697992849E+03"},
      {"T2(p,s) 2c", IF97::Region2TemperaturePS, 80, 5.25, "0.854011484E+03"},
      {"T2(p,s) 2c", IF97::Region2TemperaturePS, 80, 5.75, "0.949017998E+03"},
      {"p2(h,s) 2a", IF97::Region2PressureHS, 2800, 6.5, "0.1371012767E+01"},
      {"p2(h,s) 2a", IF97::Region2PressureHS, 2800, 9.5, "0.1879743844E-02"},
      {"p2(h,s) 2a", IF97::Region2PressureHS, 4100, 9.5, "0.1024788997E+00"},
      {"p2(h,s) 2b", IF97::Region2PressureHS, 2800, 6, "0.4793911442E+01"},
      {"p2(h,s) 2b", IF97::Region2PressureHS, 3600, 6, "0.8395519209E+02"},
      {"p2(h,s) 2b", IF97::Region2PressureHS, 3600, 7, "0.7527161441E+01"},
      {"p2(h,s) 2c", IF97::Region2PressureHS, 2800, 5.1, "0.9439202060E+02"},
      {"p2(h,s) 2c", IF97::Region2PressureHS, 2800, 5.8, "0.8414574124E+01"},
      {"p2(h,s) 2c", IF97::Region2PressureHS, 3400, 5.8, "0.8376903879E+02"},
      {"T3(p,h) 3a", IF97::Region3TemperaturePH, 20, 1700, "0.6293083892E+03"},
      {"T3(p,h) 3a", IF97::Region3TemperaturePH, 50, 2000, "0.6905718338E+03"},
      {"T3(p,h) 3a", IF97::Region3TemperaturePH, 100, 2100, "0.7336163014E+03"},
      {"T3(p,h) 3b", IF97::Region3TemperaturePH, 20, 2500, "0.6418418053E+03"},
      {"T3(p,h) 3b", IF97::Region3TemperaturePH, 50, 2400, "0.7351848618E+03"},
      {"T3(p,h) 3b", IF97::Region3TemperaturePH, 100, 2700, "0.8420460876E+03"},
      {"v3(p,h) 3a", IF97::Region3VolumePH, 20, 1700, "0.1749903962E-02"},
      {"v3(p,h) 3a", IF97::Region3VolumePH, 50, 2000, "0.1908139035E-02"},
      {"v3(p,h) 3a", IF97::Region3VolumePH, 100, 2100, "0.1676229776E-02"},
      {"v3(p,h) 3b", IF97::Region3VolumePH, 20, 2500, "0.6670547043E-02"},
      {"v3(p,h) 3b", IF97::Region3VolumePH, 50, 2400, "0.2801244590E-02"},
      {"v3(p,h) 3b", IF97::Region3VolumePH, 100, 2700, "0.2404234998E-02"},
      {"T3(p,s) 3a", IF97::Region3TemperaturePS, 20, 3.8, "0.6282959869E+03"},
      {"T3(p,s) 3a", IF97::Region3TemperaturePS, 50, 3.6, "0.6297158726E+03"},
      {"T3(p,s) 3a", IF97::Region3TemperaturePS, 100, 4, "0.7056880237E+03"},
      {"T3(p,s) 3b", IF97::Region3TemperaturePS, 20, 5, "0.6401176443E+03"},
      {"T3(p,s) 3b", IF97::Region3TemperaturePS, 50, 4.5, "0.7163687517E+03"},
      {"T3(p,s) 3b", IF97::Region3TemperaturePS, 100, 5, "0.8474332825E+03"},
      {"v3(p,s) 3a", IF97::Region3VolumePS, 20, 3.8, "0.1733791463E-02"},
      {"v3(p,s) 3a", IF97::Region3VolumePS, 50, 3.6, "0.1469680170E-02"},
      {"v3(p,s) 3a", IF97::Region3VolumePS, 100, 4, "0.1555893131E-02"},
      {"v3(p,s) 3b", IF97::Region3VolumePS, 20, 5, "0.6262101987E-02"},
      {"v3(p,s) 3b", IF97::Region3VolumePS, 50, 4.5, "0.2332634294E-02"},
      {"v3(p,s) 3b", IF97::Region3VolumePS, 100, 5, "0.2449610757E-02"},
      {"p3(h,s) 3a", IF97::Region3PressureHS, 1700, 3.8, "0.2555703246E+02"},
      {"p3(h,s) 3a", IF97::Region3PressureHS, 2000, 4.2, "0.4540873468E+02"},
      {"p3(h,s) 3a", IF97::Region3PressureHS, 2100, 4.3, "0.6078123340E+02"},
      {"p3(h,s) 3b", IF97::Region3PressureHS, 2600, 5.1, "0.3434999263E+02"},
      {"p3(h,s) 3b", IF97::Region3PressureHS, 2400, 4.7, "0.6363924887E+02"},
      {"p3(h,s) 3b", IF97::Region3PressureHS, 2700, 5, "0.8839043281E+02"},
      {"TB23(h,s)", IF97::B23TemperatureHS, 2600, 5.1, "0.7135259364E+03"},
      {"TB23(h,s)", IF97::B23TemperatureHS, 2700, 5.15, "0.7685345532E+03"},
      {"TB23(h,s)", IF97::B23TemperatureHS, 2800, 5.2, "0.8176202120E+03"},
      {"Tsat(h,s)", IF97::SaturationTemperatureHS, 1800, 5.3, "0.3468475498E+03"},
      {"Tsat(h,s)", IF97::SaturationTemperatureHS, 2400, 6, "0.4251373305E+03"},
      {"Tsat(h,s)", IF97::SaturationTemperatureHS, 2500, 5.5, "0.5225579013E+03"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(MatchesPrinted(c.f(c.x, c.y), c.expected)) << c.equation << " at " << c.x << ", " << c.y;
  }
}

struct OneArgumentCase {
  const char* equation;
  double (*f)(double);
  double x;
  const char* expected;
};

TEST(IF97BackwardEquations, BoundaryEquationsReproduceTheCheckTables) {
  const OneArgumentCase cases[] = {
      {"p2bc(h)", IF97::B2bcPressure, 0.3516004323E+04, "100.00000"},
      {"h2bc(p)", IF97::B2bcEnthalpy, 100, "0.3516004323E+04"},
      {"h2ab(s)", IF97::H2abEnthalpy, 7, "0.3376437884E+04"},
      {"h3ab(p)", IF97::H3abEnthalpy, 25, "0.2095936454E+04"},
      {"p3sat(h)", IF97::Region3SaturationPressureH, 1700, "0.1724175718E+02"},
      {"p3sat(h)", IF97::Region3SaturationPressureH, 2000, "0.2193442957E+02"},
      {"p3sat(h)", IF97::Region3SaturationPressureH, 2400, "0.2018090839E+02"},
      {"p3sat(s)", IF97::Region3SaturationPressureS, 3.8, "0.1687755057E+02"},
      {"p3sat(s)", IF97::Region3SaturationPressureS, 4.2, "0.2164451789E+02"},
      {"p3sat(s)", IF97::Region3SaturationPressureS, 5.2, "0.1668968482E+02"},
      {"h'1(s)", IF97::SaturatedLiquidEnthalpy1S, 1, "0.3085509647E+03"},
      {"h'1(s)", IF97::SaturatedLiquidEnthalpy1S, 2, "0.7006304472E+03"},
      {"h'1(s)", IF97::SaturatedLiquidEnthalpy1S, 3, "0.1198359754E+04"},
      {"h'3a(s)", IF97::SaturatedLiquidEnthalpy3aS, 3.8, "0.1685025565E+04"},
      {"h'3a(s)", IF97::SaturatedLiquidEnthalpy3aS, 4, "0.1816891476E+04"},
      {"h'3a(s)", IF97::SaturatedLiquidEnthalpy3aS, 4.2, "0.1949352563E+04"},
      {"h''2ab(s)", IF97::SaturatedVapourEnthalpy2abS, 7, "0.2723729985E+04"},
      {"h''2ab(s)", IF97::SaturatedVapourEnthalpy2abS, 8, "0.2599047210E+04"},
      {"h''2ab(s)", IF97::SaturatedVapourEnthalpy2abS, 9, "0.2511861477E+04"},
      {"h''2c3b(s)", IF97::SaturatedVapourEnthalpy2c3bS, 5.5, "0.2687693850E+04"},
      {"h''2c3b(s)", IF97::SaturatedVapourEnthalpy2c3bS, 5, "0.2451623609E+04"},
      {"h''2c3b(s)", IF97::SaturatedVapourEnthalpy2c3bS, 4.5, "0.2144360448E+04"},
      {"hB13(s)", IF97::B13EnthalpyS, 3.7, "0.1632525047E+04"},
      {"hB13(s)", IF97::B13EnthalpyS, 3.6, "0.1593027214E+04"},
      {"hB13(s)", IF97::B13EnthalpyS, 3.5, "0.1566104611E+04"},
  };
  for (const auto& c : cases) EXPECT_TRUE(MatchesPrinted(c.f(c.x), c.expected)) << c.equation << " at " << c.x;
}

}  // namespace
