// The equation pictures shown beside curve fits: each drawn once from its symbols, with raised
// exponents and lowered indices, and kept in the picture registry by number.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Sketch.h"

namespace Junction {

namespace {

// A piece of an equation: plain, raised (exponent) or lowered (index).
struct EquationPiece {
  std::string text;
  int shift = 0;  // 1 raised, -1 lowered
};
using EquationLine = std::vector<EquationPiece>;

std::string EquationFlowSymbol(std::int16_t kind) {
  switch (kind) {
    case 0: return "Q";
    case 1: return "m";
    case 2: return "V";
    case 3: return "Re";
    default: return "X";
  }
}

std::string EquationPressureSymbol(std::int16_t kind) {
  switch (kind) {
    case 0: return "dH";
    case 1: return "dP";
    case 2: return "Eff";
    case 3: return "Pow";
    case 4: return "Cv";
    case 6: return "q";
    default: return "Y";
  }
}

// The exponents are separate raised pieces, so the text before each must end in the symbol it
// belongs to: "dH" and "Q" give "dH = a + bQ + cQ", a raised 2, " + dQ", a raised 3, and so on.
EquationLine PolynomialLine(const std::string& y, const std::string& x) {
  return {{y + " = a + b" + x + " + c" + x}, {"2", 1}, {" + d" + x}, {"3", 1}, {" + e" + x}, {"4", 1}};
}

// The lines of picture `number`, rebuilt from the selectors that lead to it.
std::vector<EquationLine> EquationLines(int number) {
  // Polynomials against a flow kind.
  struct Poly {
    int number;
    std::int16_t x, y;
    // When set, x is a pressure kind instead of a flow kind: picture 20 (x 1, y 4) plots "Cv"
    // against "dP", not against "m".
    bool cvAgainstPressure;
  };
  // These rows are the inverse of curve kind 1 in EquationPictureNumber; a number changed in one
  // place must change in the other, or the window shows the wrong equation.
  static const Poly kPolynomials[] = {
      {1, 0, 0, false},  {2, 0, 1, false},  {3, 1, 0, false},  {4, 1, 1, false},  {5, 2, 0, false},
      {6, 2, 1, false},  {7, 3, 0, false},  {8, 3, 1, false},  {13, 0, 2, false}, {14, 0, 3, false},
      {15, 1, 2, false}, {16, 1, 3, false}, {19, 0, 4, true},  {20, 1, 4, true},  {46, 0, 6, false},
      {47, 1, 6, false}};
  for (const Poly& p : kPolynomials) {
    if (p.number != number) continue;
    const std::string x = p.cvAgainstPressure ? EquationPressureSymbol(p.x) : EquationFlowSymbol(p.x);
    return {PolynomialLine(EquationPressureSymbol(p.y), x)};
  }
  if (number >= 9 && number <= 12) {
    // Undoes the 9 + first of EquationPictureNumber: picture 11 gives kind 2, symbol "V".
    const std::string x = EquationFlowSymbol(static_cast<std::int16_t>(number - 9));
    return {{{"K = a + b" + x + " + c" + x}, {"2", 1}, {" + d" + x}, {"e", 1}}};
  }
  if (number == 23 || number == 24) {
    const std::string y = number == 23 ? "NPSHR" : "NPSPR";
    // Reads as NPSHR2 = NPSHR1 (N2 / N1) to the power k, the digits lowered and the k raised.
    return {{{y}, {"2", -1}, {" = " + y}, {"1", -1}, {" (N"}, {"2", -1}, {" / N"}, {"1", -1}, {")"}, {"k", 1}}};
  }
  // X-Y data against a flow kind (or a Cv table against pressure).
  struct Table {
    int number;
    std::int16_t x, y;
    bool cvAgainstPressure;
  };
  static const Table kTables[] = {{32, 0, 0, false}, {33, 0, 1, false}, {34, 1, 0, false}, {35, 1, 1, false},
                                  {36, 2, 0, false}, {37, 2, 1, false}, {38, 3, 0, false}, {39, 3, 1, false},
                                  {40, 0, 2, false}, {41, 0, 3, false}, {42, 1, 2, false}, {43, 1, 3, false},
                                  {50, 0, 4, true},  {51, 1, 4, true}};
  for (const Table& t : kTables) {
    if (t.number != number) continue;
    const std::string x = t.cvAgainstPressure ? EquationPressureSymbol(t.x) : EquationFlowSymbol(t.x);
    // The only pictures with two lines; the second tells the user that the curve is a table and
    // not a formula.
    return {{{EquationPressureSymbol(t.y) + " = f(" + x + ")"}}, {{"interpolated from X-Y data"}}};
  }
  // The flow-dependent forms.
  if (number >= 25 && number <= 29) {
    // Pictures 25 to 29 follow the order of the pressure kinds, so 28 gives kind 3 and "Pow =
    // f(Q)".
    const std::int16_t y = static_cast<std::int16_t>(number - 25);
    return {{{EquationPressureSymbol(y == 4 ? 4 : y) + " = f(Q)"}}};
  }
  if (number == 30 || number == 31) return {{{EquationPressureSymbol(static_cast<std::int16_t>(number - 30)) + " = f(m)"}}};
  // Numbers without an equation, such as 17 or 44, end here with no lines, and the caller then
  // draws nothing.
  return {};
}

void DrawEquationPicture(const std::string& name, int number) {
  const std::vector<EquationLine> lines = EquationLines(number);
  // Leaves the name unregistered, which EquationPictureName reads as "no picture".
  if (lines.empty()) return;
  const ui::Font main{"Serif", 10.0f, false, true};
  const ui::Font small{"Serif", 7.0f, false, true};
  const ui::Twips lineHeight = ui::DrawingTextHeight(main, "Xg") + 90;
  ui::Twips width = 0;
  for (const EquationLine& line : lines) {
    ui::Twips w = 0;
    // Each piece is measured in the font it is drawn with below; otherwise the sketch would be too
    // narrow or too wide for its text.
    for (const EquationPiece& p : line) w += ui::DrawingTextWidth(p.shift == 0 ? main : small, p.text);
    width = std::max(width, w);
  }
  const ui::Twips margin = 60;
  ui::Sketch s(width + 2 * margin, static_cast<ui::Twips>(lines.size()) * lineHeight + 2 * margin);
  // The extra 60 makes room for exponents: the first line starts at 120, so a piece raised by 60
  // still begins at the margin of 60.
  ui::Twips y = margin + 60;
  for (const EquationLine& line : lines) {
    ui::Twips x = margin;
    for (const EquationPiece& p : line) {
      // Positions grow downwards, so the negative offset raises an exponent and the positive one
      // lowers an index.
      const ui::Twips raise = p.shift > 0 ? -60 : p.shift < 0 ? 110 : 0;
      // The value returned by the drawing call moves x on, so the next piece follows directly
      // after this one.
      x += s.text(x, y + raise, p.text, p.shift == 0 ? main : small);
    }
    y += lineHeight;
  }
  s.registerAs(name);
}

}  // namespace

int EquationPictureNumber(std::int16_t first, std::int16_t second, std::int16_t curveKind) {
  // Looks up second among the pairs of one case; a key that is not listed gives 0, the number for
  // no picture.
  auto pick = [second](std::initializer_list<std::pair<int, int>> table) {
    for (const auto& [key, picture] : table)
      if (key == second) return picture;
    return 0;
  };
  switch (curveKind) {
    case -1: return pick({{0, 23}, {1, 24}});
    // Only the flow kind matters here and second is ignored; kinds 0 to 3 give pictures 9 to 12.
    case -2: return first >= 0 && first <= 3 ? 9 + first : 0;
    case 1:
      switch (first) {
        // For example, flow kind 0 with pressure kind 3 gives 14, which EquationLines turns into
        // the "Pow" polynomial in "Q".
        case 0: return pick({{0, 1}, {1, 2}, {2, 13}, {3, 14}, {4, 19}, {6, 46}});
        case 1: return pick({{0, 3}, {1, 4}, {2, 15}, {3, 16}, {4, 20}, {6, 47}});
        case 2: return pick({{0, 5}, {1, 6}});
        case 3: return pick({{0, 7}, {1, 8}});
        default: return 0;
      }
    case 2:
      switch (first) {
        case 0: return pick({{4, 50}, {0, 32}, {1, 33}, {2, 40}, {3, 41}});
        case 1: return pick({{4, 51}, {0, 34}, {1, 35}, {2, 42}, {3, 43}});
        case 2: return pick({{0, 36}, {1, 37}});
        case 3: return pick({{0, 38}, {1, 39}});
        default: return 0;
      }
    case -3:
      if (first == 0) return pick({{0, 25}, {1, 26}, {2, 27}, {3, 28}, {4, 29}});
      if (first == 1 || first == 2) return pick({{0, 30}, {1, 31}});
      return 0;
    default: return 0;
  }
}

std::string EquationPictureName(int number) {
  if (number < 1 || number > 51) return std::string();
  const std::string name = "equation-" + std::to_string(number);
  // The registry serves as the cache: a picture is drawn only when its name is not found there.
  if (!ui::PictureRegistry::instance().find(name)) DrawEquationPicture(name, number);
  // Looked up again because drawing registers nothing for a number without lines; the caller then
  // gets "" and not a name that leads nowhere.
  return ui::PictureRegistry::instance().find(name) ? name : std::string();
}

void ShowCurveFitEquation(std::int16_t first, std::int16_t second, std::int16_t curveKind, std::int16_t, bool,
                          ui::Image& image) {
  image.setVisible(true);
  const std::string name = EquationPictureName(EquationPictureNumber(first, second, curveKind));
  if (name.empty()) return;
  image.setPicture(name);
}

}  // namespace Junction
