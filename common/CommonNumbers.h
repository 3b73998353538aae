#pragma once
// CommonNumbers: numbers typed by users and read from files, their display texts, and small
// numeric helpers shared by the whole program.
//
// Numbers typed and shown in windows follow the regional decimal and thousands characters
// (GLOBAL::DecimalChar, GLOBAL::ThousandsChar). Numbers in files use a decimal point and no
// grouping; readers pass dotToRegional = true. The parsers never fail: text that holds no number
// gives 0. A conversion that overflows its result type gives 0 and leaves ParseErrorPending()
// true until the next parse.
#include <cstdint>
#include <string>
#include <vector>

namespace CommonNumbers {

// ---- regional characters ----
// The regional decimal character of the machine's numeric locale ("." or "," ...).
std::string GetRegionalDecimalChar();
// The regional grouping character of the machine's numeric locale ("," "." or a blank).
std::string GetRegionalThousandsChar();

// ---- decimal character exchange (both trim the text first) ----
std::string NormalizeDecimalPoint(const std::string& text);  // regional decimal -> "."
std::string ToRegionalDecimal(const std::string& text);      // "." -> regional decimal

// ---- parsers ----
float ParseSingleValue(std::string text, bool dotToRegional = false, bool firstFieldOnly = false);
double ParseDoubleValue(std::string text, bool dotToRegional = false, bool firstFieldOnly = false);
std::int16_t ParseIntegerValue(std::string text, bool firstFieldOnly = false);
std::int32_t ParseLongValue(std::string text, bool firstFieldOnly = false);
bool ParseBooleanText(std::string text);

// True when the last parse overflowed its result type (its result was then 0).
bool ParseErrorPending();

// True when the text is a number by the regional rules: blanks, an optional sign, digits with
// at most one regional decimal character, an optional exponent. Grouping characters are not
// accepted here (the parsers remove them first).
bool IsNumericRegional(const std::string& text);
// The leading number of a text, read without regard to the region: blanks, sign, digits, a "."
// point and an exponent; stops at the first character that cannot continue the number.
// overflow is set when the number is beyond the range of a double (the result is then 0).
double ReadLeadingNumber(const std::string& text, bool* overflow = nullptr);

// ---- conversions ----
std::string BoolToText(bool flag);  // "-1" / "0"
std::int32_t RoundToLong(double value, bool roundToNearest);
std::int16_t ClampToInteger(double value);

// ---- text forms of numbers ----
// A number formatted by a display pattern ("#,##0.00", "0.00E+00", "#####0.0###", "0,000") or a
// named format ("General Number", "Fixed", "Standard", "Percent", "Scientific"), with the
// regional decimal and thousands characters. A single carries 7 significant digits, a double 15;
// rounding to the pattern's decimals goes half away from zero on those digits.
std::string FormatPattern(double value, const std::string& pattern);
std::string FormatPattern(float value, const std::string& pattern);
// The plain text form of a number (7 significant digits for a single, 15 for a double, an
// exponent form such as 1E-05 or -1E+30 outside the fixed range), with the regional decimal
// character.
std::string NumberToText(double value);
std::string NumberToText(float value);
std::string NumberToText(std::int32_t value);
// The same text with a decimal point whatever the region: how record lines and keyword files
// write numbers (-9E+29, 1.5E-05, 0.3333333).
std::string FileNumberText(double value);
std::string FileNumberText(float value);

// ---- scalars ----
void Increment(std::int16_t& counter);
void Decrement(std::int16_t& counter);
void SwapLongs(std::int32_t& a, std::int32_t& b);
void SwapSingles(float& a, float& b);
void SwapIntegers(std::int16_t& a, std::int16_t& b);
void SwapDoubles(double& a, double& b);
float Log10(float x);
float Average(float a, float b);
double AverageDoubles(double a, double b);
bool IsEven(std::int32_t n);
double SafeSqrt(double value);
double RealMod(double a, double b);
double LargerValue(double a, double b);
double SmallerValue(double a, double b);  // skips a value at or below the missing-value sentinel
bool AreValuesClose(double a, double b, double ratio);

// ---- interpolation and lines ----
float LinearInterpolate(float x, float x1, float x2, float y1, float y2);
double LinearInterpolateVariant(double x, double x1, double x2, double y1, double y2);
// f11 at (x1, y1), f12 at (x1, y2), f21 at (x2, y1), f22 at (x2, y2).
float BilinearInterpolate(float x, float y, float x1, float x2, float y1, float y2, float f11,
                          float f12, float f21, float f22);
bool GetLineSlopeIntercept(float x1, float y1, float x2, float y2, float& slope, float& intercept);
// Intersection of the line through points 1 and 2 with the line through points 3 and 4.
// Returns false (x and y untouched) for parallel or vertical lines.
bool IntersectTwoLines(float x1, float x2, float x3, float x4, float y1, float y2, float y3,
                       float y4, float& x, float& y);

// ---- round values ----
double RoundToSignificantDigits(double value, int mode, int digits);  // mode 1 rounds up
std::int16_t NiceTwoDigitValue(std::int16_t n, std::int16_t floor);
float RoundUpToNiceValue(float value);

// ---- bit flags (bit 1 is the lowest) ----
std::int16_t GetBitFlag(int n, std::int16_t flags);
void SetBitFlag(int value, int n, std::int16_t& flags);

// ---- change codes of the global-edit windows (error 0 applied, 5 unknown code) ----
void ApplyGlobalEditChange(int code, std::int16_t newValue, std::int16_t& target, int& error);
void ApplyGlobalEditChangeSingle(int code, float newValue, float& target, int& error);
void ApplyGlobalEditChangeText(int code, const std::string& newText, std::string& target,
                               int& error);

// ---- arrays (1-based, slot 0 present) ----
std::int16_t FindLongInArray(const std::vector<std::int32_t>& array, int n, std::int32_t value);
// A negative last means the array's upper bound.
bool AnyNonZeroInRange(const std::vector<float>& array, int first, int last);
// mode 0 the smallest, 1 the largest of elements 1..n with the index of its first occurrence.
double ArrayExtremum(int n, const std::vector<double>& array, int mode, int& index);
void GetArrayRangeIgnoringSpecial(const std::vector<double>& array, int n,
                                  double& largestMagnitude, double& smallestNonZeroMagnitude);

// ---- plane geometry ----
bool IsPointInRect(float x, float y, float left, float right, float top, float bottom,
                   bool inclusive);

}  // namespace CommonNumbers

// ---- polynomial curve fits, evaluation and roots ----------------------------------------------
// A polynomial of order n is held as n + 1 singles, coefficient i multiplying x^i, indexed from
// 0. Fit points are two single arrays x and y indexed 1..points (slot 0 present, unused).
namespace CommonNumbers {

// Status codes of SolvePolynomial. Callers treat codes above 4 as success.
constexpr std::int16_t kPolyNoRootComputed = 0;   // order 0, or a linear polynomial of slope 0
constexpr std::int16_t kPolyNoAcceptableRoot = 1; // no convergence, or only negative roots
constexpr std::int16_t kPolyNoRealRoot = 2;       // quadratic with a negative discriminant
constexpr std::int16_t kPolyNegativeRoot = 4;     // a negative root (negatives allowed)
constexpr std::int16_t kPolyRootFound = 5;        // smaller of two roots, or a converged root
constexpr std::int16_t kPolySingleRoot = 6;       // the only root

// Least-squares fit of a polynomial of the given order to the points. When order + 1 >= points
// the order is lowered to points - 1 (the caller's variable changes). coefficients receives
// entries 0..order (it is enlarged when smaller). The normal equations are built in doubles and
// solved with GaussElimMod::SolveGaussJordan.
// Returns false when there are no points or the normal equations are singular (repeated x
// values); the coefficients then hold what the elimination left, never a value that is not a
// number.
bool FitPolynomialLeastSquares(const std::vector<float>& x, const std::vector<float>& y,
                               int points, std::int16_t& order, std::vector<float>& coefficients);

// Sum of coefficient i times x^i for i = 0..n.
float PolynomialValue(float x, const std::vector<float>& coefficients, int n);

// Sum of i times coefficient i times x^(i-1) for i = 1..n.
float PolynomialDerivative(float x, const std::vector<float>& coefficients, int n);

// Value at x of the parabola through three points; y1, y2 or y3 directly when x equals x1, x2
// or x3 exactly.
float QuadraticInterpolate3(float x, float x1, float x2, float x3, float y1, float y2, float y3);

// A root of the polynomial of the given order, in x; the result is a status code above.
// Orders 1 and 2 are solved directly (an order-2 polynomial whose square coefficient is 0 is
// solved as the linear one); orders of 3 or more by a damped Newton iteration from guess.
std::int16_t SolvePolynomial(const std::vector<float>& coefficients, int order, float& x,
                             float guess, bool allowNegative, float tolerance);

// Looks for a root beyond start in the given direction (+1 or -1): 5 with the root in x when one
// is found, 0 otherwise.
std::int16_t FindPolynomialRootBeyond(const std::vector<float>& coefficients, int order, float& x,
                                      float start, int direction);

// The smallest positive root of the polynomial with constantCount coefficients (0-based), or a
// code: 50 when every coefficient is 0 or the constant is negative, -1 when no positive root is
// found. flowTolType is the flow tolerance type of the solution control settings: 1 makes the
// Newton iteration's change test relative.
float FindPolynomialRoot(const std::vector<float>& coefficients, int constantCount,
                         std::int16_t flowTolType);

}  // namespace CommonNumbers
