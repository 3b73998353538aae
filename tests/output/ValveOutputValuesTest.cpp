// The valve result getters on a valve between two pressures: flow, pressure drop, Cv against the
// textbook 29.84 d^2 / sqrt(K), K, the equivalent sharp-edged orifice, a valve closed by the user,
// and the valve type and state texts.
#include "tests/output/OutputValuesFixture.h"

#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"

namespace {

class ValveOutputValuesTest : public OutputValuesFixture {
 protected:
  static constexpr double kValveK = 4.1666667;  // its equivalent orifice passes half the pipe's area

  // 24.7 psia -> pipe 1 -> valve 2 (K above) -> pipe 2 -> 14.7 psia, pipes 1 ft by 500 ft.
  void BuildAndSolve() {
    Pressure(1, 24.7);
    valveJct_ = Jct(8, 2).JctIndex();
    Pressure(3, 14.7);
    Line(1, 1, 2, 1.0, 500.0);
    Line(2, 2, 3, 1.0, 500.0);
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::JctLossData[0][static_cast<std::size_t>(valveJct_)] = static_cast<float>(kValveK);
    Solve();
  }

  double Value(std::int16_t id, const std::string& units, bool convert = true) const {
    const std::vector<std::int16_t> list{0, valveJct_};
    std::vector<double> values = Marked(1);
    SOLVMOD::GetValveOutputValues(1, list, values, id, units, 1, convert, -1, false);
    return values[1];
  }
  std::string Text(std::int16_t id) const {
    const std::vector<std::int16_t> list{0, valveJct_};
    std::vector<std::string> texts(2, "unset");
    SOLVMOD::GetValveTextOutput(1, list, texts, id, 1, -1);
    return texts[1];
  }

  std::int16_t valveJct_ = 0;
};

TEST_F(ValveOutputValuesTest, HandCheckedValuesOfAnOpenValve) {
  BuildAndSolve();
  const double area = kPi / 4.0;
  const double kTerm = kValveK / (2.0 * kGc * kRho * area * area) / 144.0;
  const double m = std::sqrt(10.0 / (HandResistance(0.02, 1.0, 1000.0) + kTerm));
  ASSERT_NEAR(PipeAt(1).OutputFlowPipe, m, m * 1e-4);

  EXPECT_NEAR(Value(3, "lbm/sec"), m, m * 1e-4);
  EXPECT_NEAR(Value(2, "gal/min"), m / kRho * 448.83117, m / kRho * 448.83117 * 1e-4);
  EXPECT_NEAR(Value(4, "psid"), kTerm * m * m, 1e-3);
  EXPECT_NEAR(Value(5, "feet"), kTerm * m * m * 144.0 / kRho, 1e-2);
  // Cv of a 12-inch bore: 29.84 d^2 / sqrt(K) with d in inches (0.01 % apart from the exact
  // constants of the conversion).
  EXPECT_NEAR(Value(7, ""), 29.84 * 144.0 / std::sqrt(kValveK), 0.5);
  EXPECT_NEAR(Value(8, ""), kValveK, 1e-5);
  // The sharp-edged orifice (discharge coefficient 0.6) of the same K: half the pipe's area.
  EXPECT_NEAR(Value(13, "feet2"), area / 2.0, 1e-5);
  EXPECT_NEAR(Value(14, "inches"), 12.0 * std::sqrt(0.5), 1e-3);
  // Steady state: no accumulated totals.
  EXPECT_EQ(Shown(Value(15, "feet3")), "N/A");

  EXPECT_EQ(Text(1), "REGULAR");
  EXPECT_EQ(Text(11), "Open");
  EXPECT_EQ(Text(3), "N/A");
}

TEST_F(ValveOutputValuesTest, ValveClosedByTheUser) {
  BuildAndSolve();
  JctAt(valveJct_).SpecialConditionSolver = 1;
  EXPECT_EQ(Value(3, "lbm/sec"), 0.0);
  EXPECT_EQ(Value(2, "gal/min"), 0.0);
  for (std::int16_t id : {4, 5, 7, 8, 9, 13}) EXPECT_EQ(Shown(Value(id, "")), "N/A") << id;
  EXPECT_EQ(Text(11), "Closed By User");
}

TEST(ValveClosedByText, ShortFormNamesTheFirstObject) {
  struct Case {
    const char* closedBy;
    const char* shown;
  };
  for (const Case& c : {Case{"", ""}, Case{"J12", "J12"}, Case{"J5P7", "J5+"}, Case{"P3J4P9", "P3+"},
                        Case{"P3", "P3"}}) {
    EXPECT_EQ(SOLVMOD::FormatClosedByText(c.closedBy), c.shown) << c.closedBy;
  }
}

}  // namespace
