/*
 * Runs expressions through muParser with its arithmetic and functions replaced by versions that
 * throw a Failure where plain floating point would yield NaN or infinity. Evaluate lower-cases the
 * text, finds or builds the Entry under that key, writes T into the entry's variable and runs its
 * parser. Failures and muParser's own errors are caught there and become error numbers, so neither
 * reaches the caller. The map of entries and each entry's variable are written without a lock, so
 * calls on one control must not overlap.
 */
#include "platform/expr/ExpressionControl.h"

#include <muParser.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace expr {
namespace {

// Raised by the operators and functions below for a failing argument; it passes through the
// parser to Evaluate, which turns it into the error number.
struct Failure {
  std::int16_t number;
};

// Infinite operands are caught here as well as overflowing results: exp(1000) gives infinity and
// so Overflow.
double Checked(double result) {
  if (std::isnan(result)) throw Failure{DomainError};
  if (std::isinf(result)) throw Failure{Overflow};
  return result;
}

double Add(double a, double b) { return Checked(a + b); }
double Subtract(double a, double b) { return Checked(a - b); }
double Multiply(double a, double b) { return Checked(a * b); }

double Divide(double a, double b) {
  // Tested before dividing, so that 0/0 reports DivisionByZero and not the DomainError its NaN
  // would give.
  if (b == 0.0) throw Failure{DivisionByZero};
  return Checked(a / b);
}

double Power(double a, double b) {
  // std::pow(0, -1) returns infinity, which Checked would report as Overflow.
  if (a == 0.0 && b < 0.0) throw Failure{Singularity};
  // A negative base needs a whole exponent: (-2)^3 gives -8, while (-8)^0.5 is refused.
  if (a < 0.0 && b != std::floor(b)) throw Failure{DomainError};
  return Checked(std::pow(a, b));
}

double Logarithm(double x, double (*f)(double)) {
  if (x == 0.0) throw Failure{Singularity};
  if (x < 0.0) throw Failure{DomainError};
  return Checked(f(x));
}

// The lambda picks the double overload of std::log and converts to the plain function pointer
// Logarithm takes.
double Ln(double x) { return Logarithm(x, [](double v) { return std::log(v); }); }
double Log10(double x) { return Logarithm(x, [](double v) { return std::log10(v); }); }

double Sqrt(double x) {
  if (x < 0.0) throw Failure{DomainError};
  return std::sqrt(x);
}

double Asin(double x) {
  if (x < -1.0 || x > 1.0) throw Failure{DomainError};
  return std::asin(x);
}

double Acos(double x) {
  if (x < -1.0 || x > 1.0) throw Failure{DomainError};
  return std::acos(x);
}

double Exp(double x) { return Checked(std::exp(x)); }
double Sin(double x) { return Checked(std::sin(x)); }
double Cos(double x) { return Checked(std::cos(x)); }
double Tan(double x) { return Checked(std::tan(x)); }
double Atan(double x) { return std::atan(x); }
double Sinh(double x) { return Checked(std::sinh(x)); }
double Cosh(double x) { return Checked(std::cosh(x)); }
double Tanh(double x) { return std::tanh(x); }
double Abs(double x) { return std::fabs(x); }
double Sign(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }
// Rounds down, not toward zero: int(-2.5) is -3.
double Int(double x) { return std::floor(x); }
double Min(double a, double b) { return a < b ? a : b; }
double Max(double a, double b) { return a > b ? a : b; }

// Error number of a parser error: unknown names, unbalanced brackets, other syntax.
std::int16_t NumberOf(const mu::ParserError& e) {
  switch (e.GetCode()) {
    case mu::ecUNASSIGNABLE_TOKEN: {
      const std::string& token = e.GetToken();
      // The first character decides: a leftover token "y" counts as an unknown name, "#" as a
      // syntax error.
      const bool name = !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
      return name ? UnrecognizedVariable : SyntaxError;
    }
    case mu::ecMISSING_PARENS:
    case mu::ecUNEXPECTED_PARENS:
      return UnbalancedBrackets;
    case mu::ecDIV_BY_ZERO:
      return DivisionByZero;
    case mu::ecDOMAIN_ERROR:
      return DomainError;
    case mu::ecINTERNAL_ERROR:
      return UnknownError;
    default:
      return SyntaxError;
  }
}

// One kept expression: its parser and the storage of its variable.
struct Entry {
  mu::Parser parser;
  // The parser keeps this member's address, so an Entry must stay where it was built; the map
  // therefore holds entries by pointer.
  double t = 0.0;

  explicit Entry(const std::string& text) {
    // With the built-in operators off, the checked ones can take their symbols, and comparisons
    // and logical operators are not recognised.
    parser.EnableBuiltInOprt(false);
    parser.DefineOprt("+", Add, mu::prADD_SUB);
    parser.DefineOprt("-", Subtract, mu::prADD_SUB);
    parser.DefineOprt("*", Multiply, mu::prMUL_DIV);
    parser.DefineOprt("/", Divide, mu::prMUL_DIV);
    // Right-associative: 2^3^2 is 2^9 = 512, not 8^2 = 64.
    parser.DefineOprt("^", Power, mu::prPOW, mu::oaRIGHT);
    // The false flag here and below keeps muParser from folding calls with constant arguments
    // while it parses.
    parser.DefineFun("sqrt", Sqrt, false);
    parser.DefineFun("ln", Ln, false);
    parser.DefineFun("log", Ln, false);
    parser.DefineFun("log10", Log10, false);
    parser.DefineFun("exp", Exp, false);
    parser.DefineFun("sin", Sin, false);
    parser.DefineFun("cos", Cos, false);
    parser.DefineFun("tan", Tan, false);
    parser.DefineFun("asin", Asin, false);
    parser.DefineFun("acos", Acos, false);
    parser.DefineFun("atan", Atan, false);
    parser.DefineFun("sinh", Sinh, false);
    parser.DefineFun("cosh", Cosh, false);
    parser.DefineFun("tanh", Tanh, false);
    parser.DefineFun("abs", Abs, false);
    parser.DefineFun("sign", Sign, false);
    parser.DefineFun("int", Int, false);
    parser.DefineFun("min", Min, false);
    parser.DefineFun("max", Max, false);
    parser.DefineConst("pi", 3.14159265358979323846);
    parser.DefineVar("t", &t);
    // This only stores the text; muParser parses it at the first Eval, so syntax errors surface
    // inside Evaluate's try block.
    parser.SetExpr(text);
  }
};

std::string LowerCase(const std::string& text) {
  std::string lower = text;
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

constexpr std::size_t MaxKept = 256;

}  // namespace

struct ExpressionControl::Impl {
  std::unordered_map<std::string, std::unique_ptr<Entry>> kept;
};

ExpressionControl::ExpressionControl() : impl_(std::make_unique<Impl>()) {}
ExpressionControl::~ExpressionControl() = default;

Evaluation ExpressionControl::Evaluate(const std::string& text, double T) {
  const std::string key = LowerCase(text);
  Evaluation result;
  auto found = impl_->kept.find(key);
  try {
    if (found == impl_->kept.end()) {
      // At the limit every entry goes at once: the 257th distinct text empties the map and is then
      // kept alone.
      if (impl_->kept.size() >= MaxKept) impl_->kept.clear();
      found = impl_->kept.emplace(key, std::make_unique<Entry>(key)).first;
    }
    Entry& entry = *found->second;
    entry.t = T;
    // The outer check covers texts that pass through no checked operator, such as a bare "t" with
    // an infinite T.
    result.value = Checked(entry.parser.Eval());
    return result;
  } catch (const Failure& f) {
    result.error = f.number;
  } catch (const mu::ParserError& e) {
    result.error = NumberOf(e);
  } catch (...) {
    result.error = UnknownError;
  }
  // A text that failed is parsed afresh next time.
  if (found != impl_->kept.end()) impl_->kept.erase(found);
  result.value = 0.0;
  return result;
}

void ExpressionControl::Clear() {
  impl_->kept.clear();
}

std::size_t ExpressionControl::KeptCount() const {
  return impl_->kept.size();
}

ExpressionControl& SharedControl() {
  // Built on the first call, so initializers of static objects elsewhere can already use it.
  static ExpressionControl control;
  return control;
}

}  // namespace expr
