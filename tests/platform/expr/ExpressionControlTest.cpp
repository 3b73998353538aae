// Fluid equations in T through the expression control: values, case, error numbers.
#include "platform/expr/ExpressionControl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ExpressionControl, EvaluatesEquationsInT) {
  expr::ExpressionControl control;
  const struct { const char* text; double T; double value; } cases[] = {
      {"0.001*T", 300, 0.3},
      {"0.001*t", 300, 0.3},
      {"1000 - 0.5*T", 20, 990},
      {"2^3^2", 0, 512},            // power is right-associative
      {"-2^2", 0, -4},              // the sign binds weaker than the power
      {"(T+1)*(T-1)/2", 3, 4},
      {"EXP(Ln(T))", 7.5, 7.5},
      {"sqrt(T)+abs(-1)", 16, 5},
      {"log10(1000)", 0, 3},
      {"1e3*T", 2, 2000},
      {"min(T, 5) + max(T, 5)", 2, 7},
      {"pi", 0, 3.141592653589793},
  };
  for (const auto& c : cases) {
    const expr::Evaluation e = control.Evaluate(c.text, c.T);
    EXPECT_EQ(e.error, expr::NoError) << c.text;
    EXPECT_NEAR(e.value, c.value, 1e-12 * std::fabs(c.value) + 1e-15) << c.text;
  }
}

TEST(ExpressionControl, ParsesOnceAndTakesTheNewTEachTime) {
  expr::ExpressionControl control;
  EXPECT_DOUBLE_EQ(control.Evaluate("2*T+1", 1).value, 3);
  EXPECT_DOUBLE_EQ(control.Evaluate("2*T+1", 10).value, 21);
  EXPECT_DOUBLE_EQ(control.Evaluate("2*t+1", 100).value, 201);  // same text without regard to case
  EXPECT_EQ(control.KeptCount(), 1u);
  control.Evaluate("T", 1);
  EXPECT_EQ(control.KeptCount(), 2u);
  control.Clear();
  EXPECT_EQ(control.KeptCount(), 0u);
}

TEST(ExpressionControl, ReportsTheErrorNumbers) {
  expr::ExpressionControl control;
  const struct { const char* text; double T; std::int16_t error; } cases[] = {
      {"0.001*X", 300, expr::UnrecognizedVariable},
      {"density*2", 300, expr::UnrecognizedVariable},
      {"foo(T)", 300, expr::UnrecognizedVariable},
      {"(T+1", 300, expr::UnbalancedBrackets},
      {"T+1)", 300, expr::UnbalancedBrackets},
      {"1/(T-300)", 300, expr::DivisionByZero},
      {"sqrt(T)", -1, expr::DomainError},
      {"ln(T)", -1, expr::DomainError},
      {"asin(T)", 2, expr::DomainError},
      {"(-8)^(1/3)", 0, expr::DomainError},
      {"ln(T)", 0, expr::Singularity},
      {"T^-1", 0, expr::Singularity},
      {"exp(T)", 1000, expr::Overflow},
      {"T*T*T", 1e120, expr::Overflow},
      {"10^T", 400, expr::Overflow},
      {"T +* 2", 1, expr::SyntaxError},
      {"", 1, expr::SyntaxError},
      {"T 2", 1, expr::SyntaxError},
      {"2 # 3", 1, expr::SyntaxError},
  };
  for (const auto& c : cases) {
    const expr::Evaluation e = control.Evaluate(c.text, c.T);
    EXPECT_EQ(e.error, c.error) << '"' << c.text << "\" at T = " << c.T;
    EXPECT_EQ(e.value, 0.0) << c.text;
  }
  // A failed text is not kept; evaluated where it is defined it works.
  EXPECT_EQ(control.KeptCount(), 0u);
  const expr::Evaluation fine = control.Evaluate("1/(T-300)", 301);
  EXPECT_EQ(fine.error, expr::NoError);
  EXPECT_DOUBLE_EQ(fine.value, 1.0);
  // A kept expression that fails at another T reports the error and gives its value again later.
  EXPECT_EQ(control.Evaluate("1/(T-300)", 300).error, expr::DivisionByZero);
  EXPECT_DOUBLE_EQ(control.Evaluate("1/(T-300)", 302).value, 0.5);
}

}  // namespace
