#pragma once
// Expression control: evaluates a fluid equation, an arithmetic expression in the one
// variable T, and reports an error number and a value. Each distinct text is parsed once and
// kept; later evaluations only supply T.
//
// The text is taken without regard to case. Operators + - * / ^ and parentheses; functions
// sin cos tan asin acos atan sinh cosh tanh sqrt exp ln log (natural) log10 abs sign int min
// max; the constant pi.

#include <cstdint>
#include <memory>
#include <string>

namespace expr {

// Error numbers (0 or less: no error).
enum : std::int16_t {
  NoError = 0,
  SyntaxError = 6,           // "Syntax error."
  UnrecognizedVariable = 7,  // "Unrecognized variable."
  UnbalancedBrackets = 8,    // "Unbalanced brackets."
  DivisionByZero = 9,        // "Division by zero."
  DomainError = 10,          // "Argument domain error."
  Singularity = 11,          // "Argument has singularity."
  Overflow = 12,             // "Overflow."
  UnknownError = 13,         // "Unknown error."
};

struct Evaluation {
  std::int16_t error = NoError;
  double value = 0.0;  // 0 when error is set
};

class ExpressionControl {
 public:
  ExpressionControl();
  ~ExpressionControl();
  ExpressionControl(const ExpressionControl&) = delete;
  ExpressionControl& operator=(const ExpressionControl&) = delete;

  // Evaluates the text with the variable T. A text that fails is not kept.
  Evaluation Evaluate(const std::string& text, double T);

  // Forgets every kept expression.
  void Clear();
  std::size_t KeptCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The program's one shared control.
ExpressionControl& SharedControl();

}  // namespace expr
