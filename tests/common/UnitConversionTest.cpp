// Pressure and temperature conversion, pressure unit names, length texts and curve-fit rescaling.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"

namespace {

constexpr double kPsiPa = 4.4482216152605 / (0.0254 * 0.0254);

int g_warnings = 0;
std::string g_lastMessage;
int RecordBox(const std::string& text, int, const std::string&, int) {
  ++g_warnings;
  g_lastMessage = text;
  return 1;
}
void Silent() {}

class UnitConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    COMPDATA::SysProps.AtmPressurePsia = 14.69598f;
    g_warnings = 0;
    COMMON::SetMessageBoxHandler(&RecordBox);
    COMMON::SetBeepHandler(&Silent);
  }
  void TearDown() override {
    COMPDATA::SysProps.AtmPressurePsia = 14.69598f;
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
  }
};

}  // namespace

TEST_F(UnitConversion, PressureBetweenAbsoluteGaugeAndDifferentialUnits) {
  struct C { float value; const char* from; const char* to; double expected; double tol; };
  const double atmPsi = 14.69598;
  const C cases[] = {
      {0.0f, "psig", "psia", atmPsi, 1e-5},
      {14.69598f, "psia", "barG", 0.0, 1e-5},
      {1.0f, "bar", "kPa", 100.0, 2e-5},
      {5.0f, "psid", "psia", 5.0, 0.0},
      {10.0f, "psf", "psia", 10.0 / 144 + atmPsi, 1e-5},  // "psf" counts as gauge
      {10.0f, "psfa", "psia", 10.0 / 144, 1e-6},
      {14.7f, "", "psia", 14.7f, 0.0},                      // an empty name means psia
      {1.0f, "atm", "Pascals", 101325.0, 0.5},
      {100.0f, "kPa (g)", "kPa", 100.0 + atmPsi * kPsiPa / 1000, 2e-4},
      {2.0f, "barG", "psig", 2e5 / kPsiPa, 2e-5},
      {1.0f, "kg/cm2 (g)", "kPa (g)", 98.0665, 1e-4},
      {300.0f, "mm Hg", "in. Hg", 300.0 / 25.4, 1e-4},
      {1.0f, " MPA ", "psia", 1e6 / kPsiPa, 1e-3},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_NEAR(Units::ConvertPressure(c.value, c.from, c.to), c.expected, c.tol);
  }
  EXPECT_EQ(g_warnings, 0);
}

TEST_F(UnitConversion, GaugePressureFollowsTheModelsAtmosphericPressure) {
  COMPDATA::SysProps.AtmPressurePsia = 12.0f;  // a model at altitude
  EXPECT_FLOAT_EQ(Units::ConvertPressure(0.0f, "psig", "psia"), 12.0f);
  EXPECT_FLOAT_EQ(Units::ConvertPressure(20.0f, "psia", "psig"), 8.0f);
  // Two gauge units convert independently of the atmospheric pressure.
  EXPECT_NEAR(Units::ConvertPressure(100.0f, "kPa (g)", "psig"), 100.0 * 1000 / kPsiPa, 1e-4);
  EXPECT_NEAR(Units::GetUnitConversionFactor(Units::kPressureDiff, "psid", "kPa"), kPsiPa / 1000, 1e-5);
}

TEST_F(UnitConversion, PressureSpecialValuesAndUnknownUnits) {
  EXPECT_EQ(Units::ConvertPressure(-1e30f, "psig", "bogus"), -1e30f);
  EXPECT_EQ(Units::ConvertTemperature(-1e30f, "bogus", "deg. C"), -1e30f);
  EXPECT_EQ(g_warnings, 0);
  // -1e29 lies above the threshold and is converted like any other value.
  EXPECT_NEAR(Units::ConvertPressure(-1e29f, "psia", "kPa"), -1e29 / 0.1450377, 1e23);

  EXPECT_EQ(Units::ConvertPressure(7.0f, "torr", "psia"), 7.0f);
  EXPECT_EQ(g_warnings, 1);
  EXPECT_NE(g_lastMessage.find("pressure conversion routine"), std::string::npos);
  EXPECT_NE(g_lastMessage.find("      torr"), std::string::npos);
  EXPECT_EQ(Units::ConvertPressure(7.0f, "bar", "torr"), 7.0f);  // the value it was given
  EXPECT_EQ(g_warnings, 2);
}

// A unit resolved once converts to the same bits as the names do, for every pressure name (in
// any case, with blanks, empty), gauge units at two atmospheric pressures, and special values.
TEST_F(UnitConversion, ResolvedPressureUnitsGiveTheSameBitsAsTheirNames) {
  const char* const names[] = {"atm", "bar", "barG", "cm H2O std.", "cm H2O std. (g)", "dyn/cm2",
                               "dyn/cm2 (g)", "ft. H2O std.", "ft. H2O std. (g)", "in. H2O std.",
                               "in. H2O std. (g)", "in. Hg", "in. Hg (g)", "kg/cm2", "kg/cm2 (g)", "kPa",
                               "kPa (g)", "m H2O std.", "m H2O std. (g)", "mbar", "mbarG", "mm Hg",
                               "mm Hg (g)", "mm H2O std.", "mm H2O std. (g)", "MPa", "MPa (g)", "Pascals",
                               "Pascals (g)", "psid", "psi", "psia", "psig", "psf", "psfa", "psfg", "psfd",
                               " KPA (G) ", "", "  "};
  const float values[] = {0.0f, 1.0f, -3.25f, 42.65092f, 1234.567f, 1e-7f, -1e29f, -1e30f};
  std::vector<Units::PressureUnitHandle> handles;
  for (const char* name : names) handles.push_back(Units::ResolvePressureUnit(name));
  for (const float atm : {14.69598f, 12.0f}) {
    COMPDATA::SysProps.AtmPressurePsia = atm;
    for (std::size_t a = 0; a < handles.size(); ++a) {
      EXPECT_TRUE(handles[a].Known) << names[a];
      for (std::size_t b = 0; b < handles.size(); ++b) {
        for (const float v : values) {
          const float byName = Units::ConvertPressure(v, names[a], names[b]);
          const float byHandle = Units::ConvertPressure(v, handles[a], handles[b]);
          EXPECT_EQ(std::memcmp(&byName, &byHandle, sizeof(float)), 0)
              << v << " " << names[a] << " -> " << names[b] << " at " << atm << ": " << byName << " / " << byHandle;
        }
      }
    }
  }
  EXPECT_EQ(g_warnings, 0);

  // An unknown name resolves, without a word, to a handle that warns at each conversion as the
  // name does and gives back the value.
  const Units::PressureUnitHandle torr = Units::ResolvePressureUnit("torr");
  EXPECT_FALSE(torr.Known);
  EXPECT_EQ(g_warnings, 0);
  EXPECT_EQ(Units::ConvertPressure(7.0f, handles[0], torr), 7.0f);
  EXPECT_EQ(g_warnings, 1);
  EXPECT_NE(g_lastMessage.find("      torr"), std::string::npos);
  EXPECT_EQ(Units::ConvertPressure(7.0f, torr, handles[0]), 7.0f);
  EXPECT_EQ(g_warnings, 2);
  EXPECT_EQ(Units::ConvertPressure(-1e30f, torr, handles[0]), -1e30f);
  EXPECT_EQ(g_warnings, 2);
}

// The conversion to psia without a target name gives the bits of the conversion to "psia" and
// to the empty name, and warns of an unknown unit the same way.
TEST_F(UnitConversion, PressureToPsiaGivesTheBitsOfTheNamedConversion) {
  const char* const names[] = {"atm", "barG", "kPa", "kPa (g)", "in. Hg (g)", "MPa", "psia", "psig",
                               "psid", "psfg", " KPA (G) ", "", "  "};
  const float values[] = {0.0f, 1.0f, -3.25f, 42.65092f, 1234.567f, 1e-7f, -1e29f, -1e30f};
  for (const float atm : {14.69598f, 12.0f}) {
    COMPDATA::SysProps.AtmPressurePsia = atm;
    for (const char* name : names) {
      for (const float v : values) {
        const float toPsia = Units::ConvertPressureToPsia(v, name);
        for (const char* target : {"psia", ""}) {
          const float byName = Units::ConvertPressure(v, name, target);
          EXPECT_EQ(std::memcmp(&toPsia, &byName, sizeof(float)), 0)
              << v << " " << name << " -> '" << target << "' at " << atm << ": " << toPsia << " / " << byName;
        }
      }
    }
  }
  EXPECT_EQ(g_warnings, 0);
  EXPECT_EQ(Units::ConvertPressureToPsia(7.0f, "torr"), 7.0f);
  EXPECT_EQ(g_warnings, 1);
  EXPECT_NE(g_lastMessage.find("      torr"), std::string::npos);
  EXPECT_EQ(Units::ConvertPressureToPsia(-1e30f, "torr"), -1e30f);
  EXPECT_EQ(g_warnings, 1);
}

TEST_F(UnitConversion, TemperatureThroughRankine) {
  struct C { float value; const char* from; const char* to; double expected; double tol; };
  const C cases[] = {
      {100.0f, "deg. C", "deg. F", 212.0, 2e-4},
      {0.0f, "deg. K", "deg. R", 0.0, 0.0},
      {-40.0f, "deg. F", "deg. C", -40.0, 2e-4},
      {491.67f, "deg. R", "deg. C", 0.0, 2e-4},
      {300.0f, "deg. K", "deg. C", 26.85, 2e-4},
      {20.0f, "Deg. c", "", 527.67, 2e-4},  // an empty name means Rankine
  };
  for (const C& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_NEAR(Units::ConvertTemperature(c.value, c.from, c.to), c.expected, c.tol);
  }
  EXPECT_EQ(g_warnings, 0);
  // An unknown target gives the warning and the value in degrees Rankine.
  EXPECT_NEAR(Units::ConvertTemperature(32.0f, "deg. F", "degrees"), 491.67, 1e-4);
  EXPECT_EQ(g_warnings, 1);
  EXPECT_NE(g_lastMessage.find("temperature conversion routine"), std::string::npos);
  // An unknown source gives the warning and the value unchanged.
  EXPECT_EQ(Units::ConvertTemperature(32.0f, "Celsius", "deg. F"), 32.0f);
  EXPECT_EQ(g_warnings, 2);
}

TEST_F(UnitConversion, PressureUnitNames) {
  EXPECT_TRUE(Units::IsAbsOrDiffPressureUnit("psid"));
  EXPECT_TRUE(Units::IsAbsOrDiffPressureUnit("None"));
  EXPECT_FALSE(Units::IsAbsOrDiffPressureUnit("psf"));
  EXPECT_FALSE(Units::IsAbsOrDiffPressureUnit(" psia"));  // untrimmed
  EXPECT_TRUE(Units::IsGaugePressureUnit("kPa (g)"));
  EXPECT_TRUE(Units::IsGaugePressureUnit("psig"));
  EXPECT_FALSE(Units::IsGaugePressureUnit("psia"));
  EXPECT_FALSE(Units::IsGaugePressureUnit("bar"));
  EXPECT_FALSE(Units::IsGaugePressureUnit("psid"));  // not a unit of the pressure family

  EXPECT_EQ(Units::GetDifferentialUnitOf("psia"), "psid");
  EXPECT_EQ(Units::GetDifferentialUnitOf("psfa"), "psfd");
  EXPECT_EQ(Units::GetDifferentialUnitOf("MPa (g)"), "MPa");
  EXPECT_EQ(Units::GetDifferentialUnitOf("bar"), "bar");
  EXPECT_EQ(Units::GetDifferentialUnitOf("barG"), "bar");
  EXPECT_EQ(Units::GetDifferentialUnitOf("psfg"), "psfd");
  EXPECT_EQ(Units::GetDifferentialUnitOf("psig"), "psid");

  float value = 0.0f;
  std::string unit;
  Units::ConvertGaugeToAbsolute(50.0f, "kPa (g)", value, unit);
  EXPECT_EQ(unit, "kPa");
  EXPECT_NEAR(value, 50.0 + 14.69598 * kPsiPa / 1000, 2e-3);
  Units::ConvertGaugeToAbsolute(0.0f, "psig", value, unit);
  EXPECT_EQ(unit, "psia");
  EXPECT_FLOAT_EQ(value, 14.69598f);
  Units::ConvertGaugeToAbsolute(144.0f, "psf", value, unit);
  EXPECT_EQ(unit, "psia");
  EXPECT_NEAR(value, 1.0 + 14.69598, 1e-5);
  Units::ConvertGaugeToAbsolute(3.0f, "mbarG", value, unit);
  EXPECT_EQ(unit, "mbar");
  Units::ConvertGaugeToAbsolute(3.0f, "bar", value, unit);
  EXPECT_EQ(unit, "bar");
  EXPECT_EQ(value, 3.0f);
}

TEST_F(UnitConversion, TemperatureScaleAndOffset) {
  // A temperature in the unit is Rankine x scale + offset: 527.67 R is 20 C, 68 F, 293.15 K.
  struct C { const char* unit; double expected; };
  const C cases[] = {{"deg. C", 20.0}, {"deg. F", 68.0}, {"deg. K", 293.15}, {"deg. R", 527.67}, {"DEG. c", 20.0}};
  for (const C& c : cases) {
    float scale = -7.0f, offset = -7.0f;
    Units::GetTemperatureScaleOffset(c.unit, scale, offset);
    EXPECT_NEAR(527.67 * scale + offset, c.expected, 1e-4) << c.unit;
  }
  // Another name, one blank around a unit included, leaves both as they were.
  for (const char* other : {"Celsius", "deg. C ", "deg_ F", "deg. X"}) {
    float scale = 2.0f, offset = 3.0f;
    Units::GetTemperatureScaleOffset(other, scale, offset);
    EXPECT_EQ(scale, 2.0f) << other;
    EXPECT_EQ(offset, 3.0f) << other;
  }
}

TEST_F(UnitConversion, LengthTexts) {
  EXPECT_NEAR(Units::ParseLengthText("5' 3\"", "feet"), 5.25, 1e-5);
  EXPECT_NEAR(Units::ParseLengthText("12 in", "feet"), 1.0, 1e-6);
  EXPECT_NEAR(Units::ParseLengthText("2 ft 6 in", "inches"), 30.0, 1e-4);
  EXPECT_NEAR(Units::ParseLengthText("1 1/2 yd", "feet"), 4.5, 1e-6);
  EXPECT_NEAR(Units::ParseLengthText("3 meters", "mm"), 3000.0, 0.01);
  EXPECT_NEAR(Units::ParseLengthText("1 furlong", "miles"), 0.125, 1e-6);
  EXPECT_EQ(Units::ParseLengthText("42", "feet"), 0.0f);  // no marker
  EXPECT_EQ(Units::ParseLengthText("", "feet"), 0.0f);
  // A target that is not a length unit gives feet.
  EXPECT_NEAR(Units::ParseLengthText("24 in", "psia"), 2.0, 1e-6);
  EXPECT_EQ(g_warnings, 0);
}

// A length typed by the user follows the regional decimal character.
TEST_F(UnitConversion, LengthTextsInACommaRegion) {
  COMMON::SetRegionalSettings(",", ".");
  const float feet = Units::ParseLengthText("2,5 ft 3 in", "feet");
  const float mixed = Units::ParseLengthText("1 1/2 yd", "feet");
  COMMON::SetRegionalSettings(".", ",");
  EXPECT_NEAR(feet, 2.75, 1e-6);
  EXPECT_NEAR(mixed, 4.5, 1e-6);
}

TEST_F(UnitConversion, CurveFitConstantsKeepTheFittedValues) {
  // y = c0 + c1 x + c2 x^2 + c3 x^c4 with x in feet; refitted for x in inches (s = 12).
  const std::array<float, 5> feet = {1.0f, 2.0f, 0.5f, 0.25f, 1.5f};
  std::array<float, 5> inches = feet;
  Units::RescaleCurveFitConstants(2, 12.0f, inches);
  const double xFt = 3.0, xIn = 36.0;
  const double yFt = feet[0] + feet[1] * xFt + feet[2] * xFt * xFt + feet[3] * std::pow(xFt, feet[4]);
  const double yIn = inches[0] + inches[1] * xIn + inches[2] * xIn * xIn + inches[3] * std::pow(xIn, inches[4]);
  EXPECT_NEAR(yIn, yFt, 1e-5 * yFt);
  EXPECT_EQ(inches[4], feet[4]);

  std::array<float, 5> poly = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  Units::RescaleCurveFitConstants(3, 2.0f, poly);
  EXPECT_EQ(poly, (std::array<float, 5>{1.0f, 0.5f, 0.25f, 0.125f, 0.0625f}));
  std::array<float, 5> other = feet;
  Units::RescaleCurveFitConstants(1, 12.0f, other);
  EXPECT_EQ(other, feet);
}
