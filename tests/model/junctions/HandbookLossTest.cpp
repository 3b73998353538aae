// Handbook loss factors against hand calculations from the correlations' formulas and tables.
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/JunctionWindows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares loss coefficients from the Junction functions with values worked out by hand, mostly
// through ExpectRel and its relative tolerance. Bend values are written as multiples of the
// friction factor fT, while orifice, screen and area-change values come from closed formulas in
// the area ratios. Dispatchers that pick a formula by a kind code are checked against the same
// hand values or against the function they should select. Out-of-range inputs are expected to give
// exactly zero or the value at the limit. The last two tests cover names looked up by code, the
// discharge coefficient and the text helpers for list entries.
constexpr double kTol = 2e-5;  // relative: single-precision results

// The margin grows with the expected value, and the added 1e-7 keeps it above zero when 0 is
// expected. For 0.25 the margin is 0.25 * 2e-5 + 1e-7 = 5.1e-6.
void ExpectRel(double expected, double actual, const char* what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * kTol + 1e-7) << what;
}

TEST(HandbookLoss, TurbulentFrictionFactorByPipeSize) {
  // The factor is the same for 0.25 and 0.5 inches and again for 18 and 24 inches, so it levels
  // off at both ends. The 0.0125 at 17 inches lies midway between the values at 14 and 18.
  struct Case { float inches; double fT; } const cases[] = {
      {0.25f, 0.027}, {0.5f, 0.027}, {0.625f, 0.026}, {2.75f, 0.018}, {9.0f, 0.014},
      {14.0f, 0.013}, {17.0f, 0.0125}, {18.0f, 0.012}, {24.0f, 0.012}};
  for (const Case& c : cases) ExpectRel(c.fT, Junction::GetTurbulentFrictionFactor(c.inches), "fT");
}

TEST(HandbookLoss, BendsByRadiusRatioAngleAndType) {
  const double fT = 0.013;  // 1-ft pipe: 12 inches
  ExpectRel(20 * fT, Junction::CalcSmoothBend90K(1.0f, 1.0f), "r/D 1");
  ExpectRel(26 * fT, Junction::CalcSmoothBend90K(1.0f, 0.5f), "r/D 0.5 extrapolated");
  ExpectRel(12 * fT, Junction::CalcSmoothBend90K(1.0f, 2.5f), "r/D 2..3 flat");
  ExpectRel(15.5 * fT, Junction::CalcSmoothBend90K(1.0f, 5.0f), "r/D between 4 and 6");
  ExpectRel(58 * fT, Junction::CalcSmoothBend90K(1.0f, 24.0f), "r/D 24 extrapolated");

  ExpectRel(2 * fT, Junction::CalcMitreBendK(1.0f, 0.0f), "mitre 0");
  ExpectRel(3 * fT, Junction::CalcMitreBendK(1.0f, 7.5f), "mitre 7.5");
  ExpectRel(40 * fT, Junction::CalcMitreBendK(1.0f, 75.0f), "mitre 75");
  // The mitre values climb by 20 fT per 15 degrees at this end: 40 at 75, 60 at 90 (checked
  // through the dispatcher below), hence 80 at 105.
  ExpectRel(80 * fT, Junction::CalcMitreBendK(1.0f, 105.0f), "mitre 105 extrapolated");

  // Smooth bends of other angles: n = angle / 90 consecutive bends.
  const double k90 = 12 * fT;  // r/D 2
  const double pi = 3.1415927;
  // With n = 2 the hand value is k90 plus (n - 1) times (pi / 4 * fT * r/D + 0.5 * k90), about
  // 0.2544.
  ExpectRel(pi / 4 * fT * 2 + 1.5 * k90, Junction::CalcMultipleBendLossK(1.0f, 2.0f, 180.0f), "180");
  // The same formula with n = 0.5 makes n - 1 negative, so half of the bracket is subtracted from
  // k90 and about 0.1068 remains.
  ExpectRel(0.75 * k90 - pi / 8 * fT * 2, Junction::CalcMultipleBendLossK(1.0f, 2.0f, 45.0f), "45");

  // Dispatcher: K times s^2; a standard elbow at 45 and at 60 degrees both give 16 fT.
  ExpectRel(4 * 20 * fT, Junction::CalcBendLossK(0, 1.0f, 90.0f, 1.0f, 2.0f), "smooth 90");
  ExpectRel(30 * fT, Junction::CalcBendLossK(1, 1.0f, 90.0f, 1.0f, 1.0f), "elbow 90");
  ExpectRel(16 * fT, Junction::CalcBendLossK(1, 1.0f, 45.0f, 1.0f, 1.0f), "elbow 45");
  ExpectRel(16 * fT, Junction::CalcBendLossK(1, 1.0f, 60.0f, 1.0f, 1.0f), "elbow 60");
  ExpectRel(60 * fT, Junction::CalcBendLossK(2, 1.0f, 90.0f, 1.0f, 1.0f), "mitre 90");
  ExpectRel(15 * fT, Junction::CalcBendLossK(2, 1.0f, 45.0f, 1.0f, 1.0f), "mitre 45");
  // Kinds 0, 1 and 2 select smooth, elbow and mitre; an unknown kind yields 0 instead of falling
  // back to one of them.
  EXPECT_EQ(0.0, Junction::CalcBendLossK(3, 1.0f, 90.0f, 1.0f, 1.0f));
}

TEST(HandbookLoss, SharpEdgedOrifice) {
  // c is about 0.5452 for a = 0.5. The equal-pipe value is then 1.0452 squared over 0.25, about
  // 4.37, and the b form starts from 1 - b = 0.6 instead of 0.5.
  const double c = 0.707 * std::pow(0.5, 0.375);
  ExpectRel((0.5 + c) * (0.5 + c) / 0.25, Junction::CalcOrificeLossKSharp(0.5f, 0.5f, 1.0f), "equal pipes");
  ExpectRel((0.6 + c) * (0.6 + c) / 0.25, Junction::CalcOrificeLossKSharp(0.5f, 0.4f, 1.0f), "b form");
  ExpectRel(4 * (0.6 + c) * (0.6 + c) / 0.25, Junction::CalcOrificeLossKSharp(0.5f, 0.4f, 2.0f), "times s^2");
  // The formula divides by a squared, so an a of 0 needs its own exit; a negative b takes the same
  // zero result.
  EXPECT_EQ(0.0f, Junction::CalcOrificeLossKSharp(0.0f, 0.5f, 1.0f));
  EXPECT_EQ(0.0f, Junction::CalcOrificeLossKSharp(0.5f, -1.0f, 1.0f));
  // With a held at 1 the edge term vanishes and (1 - 0.5) squared over 1 leaves 0.25.
  ExpectRel(0.25, Junction::CalcOrificeLossKSharp(1.2f, 0.5f, 1.0f), "a above 1 taken as 1");
}

TEST(HandbookLoss, RoundEdgedOrificeReducesToSharpAndLosesLessWithRadius) {
  // Zero edge radius: the edge coefficient is 0.5, so both forms equal the sharp-edged ones.
  for (float a : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
    // The four b values cover the equal-pipe form and both sides of it. The min keeps b a valid
    // area ratio: for a = 0.9, 1.3 * a would be 1.17.
    for (float b : {a, 0.95f * a, 0.6f * a, std::min(1.0f, 1.3f * a)}) {
      const double sharp = Junction::CalcOrificeLossKSharp(a, b, 1.0f);
      // The tolerance is wider than kTol because the sharp form's 0.707 is only a rounded square
      // root of 0.5, off by about 1.5e-4 relative.
      EXPECT_NEAR(Junction::CalcOrificeLossKRounded(a, b, 0.0f, 1.0f), sharp, sharp * 1e-3) << a << " " << b;
    }
  }
  // r/D above 0.5 is taken as 0.5: coefficient 0.03 + 0.47 * 10^-3.85.
  const double zeta = 0.03 + 0.47 * std::pow(10.0, -3.85);
  // zeta is about 0.03007 and its root 0.1734, so term is about 0.6337 and K about 1.606, against
  // 4.37 for the sharp edge.
  const double term = 0.5 + std::sqrt(zeta) * std::pow(0.5, 0.375);
  ExpectRel(term * term / 0.25, Junction::CalcOrificeLossKRounded(0.5f, 0.5f, 0.8f, 1.0f), "r/D clipped");
  EXPECT_FLOAT_EQ(Junction::CalcOrificeLossKRounded(0.5f, 0.5f, 0.8f, 1.0f),
                  Junction::CalcOrificeLossKRounded(0.5f, 0.5f, 0.5f, 1.0f));
  // A negative radius ratio is held at 0, so it gives exactly the zero-radius result.
  EXPECT_EQ(Junction::CalcOrificeLossKRounded(0.5f, 0.5f, -0.2f, 1.0f),
            Junction::CalcOrificeLossKRounded(0.5f, 0.5f, 0.0f, 1.0f));
  EXPECT_EQ(0.0f, Junction::CalcOrificeLossKRounded(0.0f, 0.5f, 0.1f, 1.0f));
}

TEST(HandbookLoss, OrificeLossIsContinuousAtTheEqualPipeWindow) {
  // Where a enters or leaves the 1 % window around b the equal-pipe form takes over; K must not
  // jump there: only the 1 % difference between the two pipes' areas may show.
  const float a = 0.5f;
  // a / b is 1.0099 here, just inside the window, and 1.0101 on the next line, just outside it.
  const double kInside = Junction::CalcOrificeLossKRounded(a, a / 1.0099f, 0.0f, 1.0f);
  const double kOutside = Junction::CalcOrificeLossKRounded(a, a / 1.0101f, 0.0f, 1.0f);
  EXPECT_NEAR(4.37, kInside, 0.02);
  EXPECT_NEAR(kInside, kOutside, 0.03 * kInside);
  for (float rd : {0.0f, 0.02f, 0.1f}) {
    for (float b : {0.2f, 0.5f, 0.8f}) {
      for (float edge : {0.99f, 1.01f}) {
        // Moves 0.01 % from the window edge towards b, and the next line moves the same step away.
        // For b = 0.5 and edge 0.99 that gives about 0.49505 inside and 0.49495 outside.
        const float inside = edge * b * (edge < 1 ? 1.0001f : 0.9999f);
        const float outside = edge * b * (edge < 1 ? 0.9999f : 1.0001f);
        const double kIn = Junction::CalcOrificeLossKRounded(inside, b, rd, 1.0f);
        const double kOut = Junction::CalcOrificeLossKRounded(outside, b, rd, 1.0f);
        EXPECT_NEAR(kIn, kOut, 0.1 * kOut) << "r/D " << rd << " b " << b << " edge " << edge;
        const double sIn = Junction::CalcOrificeLossKSharp(inside, b, 1.0f);
        const double sOut = Junction::CalcOrificeLossKSharp(outside, b, 1.0f);
        EXPECT_NEAR(sIn, sOut, 0.1 * sOut) << "sharp b " << b << " edge " << edge;
      }
    }
  }
}

TEST(HandbookLoss, Screens) {
  ExpectRel(1.3 * 0.5 + 1.0, Junction::CalcWireScreenK(0.5f), "wire");
  ExpectRel(2.1 * 0.5 + 1.0, Junction::CalcSilkThreadScreenK(0.5f), "silk");
  // An opening ratio above 1 or equal to 0 gives exactly 0; unlike the orifice's a, 1.2 is not
  // taken as 1.
  EXPECT_EQ(0.0f, Junction::CalcWireScreenK(1.2f));
  EXPECT_EQ(0.0f, Junction::CalcSilkThreadScreenK(0.0f));
  ExpectRel(4 * 1.65, Junction::CalcScreenLossK(2, 0.5f, 0.4f, 0.0f, 2.0f), "wire dispatcher s^2");
  ExpectRel(2.05, Junction::CalcScreenLossK(3, 0.5f, 0.4f, 0.0f, 1.0f), "silk dispatcher");
  ExpectRel(Junction::CalcOrificeLossKSharp(0.5f, 0.4f, 1.0f), Junction::CalcScreenLossK(0, 0.5f, 0.4f, 0.0f, 1.0f),
            "sharp plate");
  ExpectRel(Junction::CalcOrificeLossKRounded(0.5f, 0.4f, 0.1f, 1.0f),
            Junction::CalcScreenLossK(1, 0.5f, 0.4f, 0.1f, 1.0f), "round plate");
  EXPECT_EQ(0.0, Junction::CalcScreenLossK(2, 0.5f, 0.0f, 0.0f, 1.0f));  // b 0 even where b is unused
  // Codes 0 to 3 select sharp plate, round plate, wire and silk; code 4 selects nothing and gives
  // 0.
  EXPECT_EQ(0.0, Junction::CalcScreenLossK(4, 0.5f, 0.5f, 0.0f, 1.0f));
}

TEST(HandbookLoss, AreaChanges) {
  // The conical formulas use half the cone angle, so 30 degrees enters as the sine of 15.
  const double sin15 = std::sin(3.1415927 / 12);
  // The expansion is (1 - a) squared, which is why 1.5 gives 0.25 just as 0.5 does, while a = 0
  // returns 0 rather than 1. A 200-degree cone gives the sudden-expansion value.
  struct Case { const char* what; double expected; float actual; } const cases[] = {
      {"expansion 0.5", 0.25, Junction::CalcSuddenExpansionK(0.5f)},
      {"expansion 1.5 not clipped", 0.25, Junction::CalcSuddenExpansionK(1.5f)},
      {"expansion 0", 0.0, Junction::CalcSuddenExpansionK(0.0f)},
      {"contraction 0.5", 0.5 * std::pow(0.5, 0.75) / 0.25, Junction::CalcSuddenContractionK(0.5f)},
      {"contraction 1", 0.0, Junction::CalcSuddenContractionK(1.0f)},
      {"contraction 1.5 clipped", 0.0, Junction::CalcSuddenContractionK(1.5f)},
      {"conical expansion 30", 2.6 * sin15 * 0.25, Junction::CalcConicalExpansionK(0.5f, 30.0f)},
      {"conical expansion 200", 0.25, Junction::CalcConicalExpansionK(0.5f, 200.0f)},
      {"conical expansion -10", 0.0, Junction::CalcConicalExpansionK(0.5f, -10.0f)},
      {"conical contraction 30", 0.8 * sin15 * 0.5 / 0.25, Junction::CalcConicalContractionK(0.5f, 30.0f)},
      {"conical contraction 60", 0.5 * 0.5 * std::sqrt(0.5) / 0.25, Junction::CalcConicalContractionK(0.5f, 60.0f)},
      {"conical contraction a 1.5", 0.0, Junction::CalcConicalContractionK(1.5f, 30.0f)},
      {"conical contraction a 0", 0.0, Junction::CalcConicalContractionK(0.0f, 30.0f)},
  };
  for (const Case& c : cases) ExpectRel(c.expected, c.actual, c.what);
}

TEST(HandbookLoss, HeatExchangerNamesAndDischargeCoefficient) {
  EXPECT_EQ("Counter-Flow", Junction::GetHeatExchangerConfigName(2));
  EXPECT_EQ(Junction::GetHeatExchangerConfigName(7), Junction::GetHeatExchangerConfigName(8));
  EXPECT_EQ("Controlled Downstream Temperature", Junction::GetHeatExchangerConfigName(8));
  EXPECT_EQ("No heat transfer", Junction::GetHeatExchangerConfigName(-1));
  EXPECT_EQ("No heat transfer", Junction::GetHeatExchangerConfigName(13));
  // For a ratio of 0.5 the factors are 1 - 0.5 and 1 - 0.25, over 0.6 squared times 0.5 squared:
  // 0.375 / 0.09, about 4.167.
  ExpectRel(0.5 * 0.75 / (0.36 * 0.25), Junction::CalcLossFromCdAndAreaRatio(0.6f, 0.5f), "Cd");
  EXPECT_EQ(0.0f, Junction::CalcLossFromCdAndAreaRatio(0.6f, 1.5f));
  EXPECT_EQ(0.0f, Junction::CalcLossFromCdAndAreaRatio(0.6f, 0.0f));
}

// The splitting of list entries that the pump cost lists and the Find list rely on.
TEST(HandbookLoss, ListEntryTextHelpers) {
  EXPECT_EQ("12", Junction::GetTextBeforeTab("  12 \tPump"));
  EXPECT_EQ("Pump A", Junction::GetTextBeforeTab(" Pump A "));
  struct Case {
    const char* entry;
    const char* name;
    const char* rpm;
  };
  // The marker is matched in either case and the spaces before it are dropped from the name. An
  // entry without a marker keeps its own outer spaces.
  const Case cases[] = {{"Big Pump rpm=1750", "Big Pump", "rpm=1750"},
                        {"Big Pump  RPM= 3500 - Impeller= 10", "Big Pump", "RPM= 3500 - Impeller= 10"},
                        {" Plain Pump ", " Plain Pump ", ""}};
  for (const Case& c : cases) {
    std::string name = c.entry;
    // Preset so that the entry without a marker shows that the output is cleared and not left as
    // it was.
    std::string rpm = "stale";
    Junction::ExtractRpmText(name, rpm);
    EXPECT_EQ(c.name, name) << c.entry;
    EXPECT_EQ(c.rpm, rpm) << c.entry;
  }
  // A count of 0 must return before the array is read, since the pointer is null.
  EXPECT_FALSE(Junction::HasNonZeroEntry(0, nullptr));
  const float values[] = {0.0f, 0.0f, 2.0f};
  // The count limits the scan: with 2 the nonzero third value is not seen.
  EXPECT_FALSE(Junction::HasNonZeroEntry(2, values));
  EXPECT_TRUE(Junction::HasNonZeroEntry(3, values));
}

}  // namespace
