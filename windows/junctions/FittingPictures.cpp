// Fitting pictures. A fitting is drawn as the union of its pipe pieces: every piece first in the
// outline colour a little wider, then every piece in the body colour at its own width, so the
// pieces merge with one outline around the whole.
#include "windows/junctions/FittingPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/Drawing.h"
#include "platform/ui/Sketch.h"

namespace FittingPictures {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr ui::Color kBody = ui::Rgb(176, 196, 222);
constexpr ui::Color kFlow = ui::Rgb(32, 96, 200);
constexpr double kOutline = 25;  // twips of outline around the pieces

using Piece = std::vector<ui::Point>;

void DrawPieces(ui::Sketch& s, const std::vector<Piece>& pieces, const std::vector<Piece>& outlines) {
  for (const Piece& p : outlines) s.polygon(p, ui::kBlack, ui::kBlack);
  for (const Piece& p : pieces) s.polygon(p, kBody, kBody);
}

// A straight piece of pipe from a to b, half as wide as `half` plus `grow`.
Piece Straight(ui::Point a, ui::Point b, double half) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const double nx = -(b.y - a.y) / len * half, ny = (b.x - a.x) / len * half;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

// An arrow head at `tip` pointing along (dx, dy).
void ArrowHead(ui::Sketch& s, ui::Point tip, double dx, double dy) {
  const double len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len, size = 110;
  s.polygon({tip, {tip.x - ux * size - uy * size * 0.5, tip.y - uy * size + ux * size * 0.5},
             {tip.x - ux * size + uy * size * 0.5, tip.y - uy * size - ux * size * 0.5}},
            kFlow, kFlow);
}

// ---- Bends ---------------------------------------------------------------------------------------

constexpr double kBendWidth = 1800, kBendHeight = 1700;

// The centre line of a bend entering to the right at `start`, straight for `in`, turning by
// `angle` degrees (downwards) on centre-line radius `radius` (0: a sharp mitre corner) and
// straight again for `out`. Returns the pipe's outline at half width `half`.
Piece BendOutline(ui::Point start, double in, double angle, double radius, double out, double half, std::vector<ui::Point>* centre) {
  const double theta = angle * kPi / 180.0;
  std::vector<ui::Point> line, normals;
  auto add = [&](ui::Point p, double phi, double scale) {
    line.push_back(p);
    normals.push_back({-std::sin(phi) * scale, std::cos(phi) * scale});
  };
  const ui::Point corner{start.x + in, start.y};
  add(start, 0, 1);
  if (radius <= 0) {
    add(corner, theta / 2, 1 / std::cos(theta / 2));
  } else {
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
      const double phi = theta * i / steps;
      add({corner.x + radius * std::sin(phi), corner.y + radius - radius * std::cos(phi)}, phi, 1);
    }
  }
  const ui::Point last = line.back();
  add({last.x + out * std::cos(theta), last.y + out * std::sin(theta)}, theta, 1);
  Piece outline;
  for (std::size_t i = 0; i < line.size(); ++i) outline.push_back({line[i].x + normals[i].x * half, line[i].y + normals[i].y * half});
  for (std::size_t i = line.size(); i-- > 0;) outline.push_back({line[i].x - normals[i].x * half, line[i].y - normals[i].y * half});
  if (centre) *centre = line;
  return outline;
}

void DrawBend(int type, double angle, const std::string& name) {
  ui::Sketch s(kBendWidth, kBendHeight);
  const double half = 170;
  const ui::Point start{120, 330};
  // Smooth bends sweep a wide radius, standard elbows a tight one, mitre bends turn at a corner.
  const double radius = type == 0 ? 650 : type == 1 ? 260 : 0;
  const double in = type == 0 ? 560 : type == 1 ? 800 : 860;
  const double out = angle > 60 ? (type == 0 ? 520 : type == 1 ? 800 : 860) : (type == 0 ? 460 : 620);
  std::vector<ui::Point> centre;
  const Piece pipe = BendOutline(start, in, angle, radius, out, half, &centre);
  const Piece border = BendOutline({start.x - kOutline, start.y}, in + kOutline, angle, radius, out + kOutline, half + kOutline, nullptr);
  std::vector<Piece> pieces{pipe}, outlines{border};
  if (type == 1) {
    // The threaded ends of an elbow sit in wider sockets.
    const double theta = angle * kPi / 180.0;
    const ui::Point end = centre.back();
    const ui::Point endIn{end.x - 260 * std::cos(theta), end.y - 260 * std::sin(theta)};
    const ui::Point a{start.x + 20, start.y}, b{start.x + 280, start.y};
    pieces.push_back(Straight(a, b, half + 60));
    pieces.push_back(Straight(endIn, {end.x - 20 * std::cos(theta), end.y - 20 * std::sin(theta)}, half + 60));
    outlines.push_back(Straight({a.x - kOutline, a.y}, {b.x + kOutline, b.y}, half + 60 + kOutline));
    outlines.push_back(Straight({endIn.x - kOutline * std::cos(theta), endIn.y - kOutline * std::sin(theta)}, end, half + 60 + kOutline));
  }
  DrawPieces(s, pieces, outlines);
  if (type == 2) {
    // The weld seam of the mitre cut.
    const double theta = angle * kPi / 180.0;
    const ui::Point c = centre[1];
    const double nx = -std::sin(theta / 2) / std::cos(theta / 2) * half, ny = std::cos(theta / 2) / std::cos(theta / 2) * half;
    s.line(c.x + nx, c.y + ny, c.x - nx, c.y - ny, ui::kBlack, 1);
  }
  // The flow along the centre line.
  for (std::size_t i = 1; i < centre.size(); ++i) s.line(centre[i - 1].x, centre[i - 1].y, centre[i].x, centre[i].y, kFlow, 2);
  const ui::Point end = centre.back(), before = centre[centre.size() - 2];
  ArrowHead(s, end, end.x - before.x, end.y - before.y);
  s.registerAs(name);
}

// ---- Area change transitions --------------------------------------------------------------------

constexpr double kTransitionWidth = 2600, kTransitionHeight = 1000;

void DrawTransition(bool cone, bool expansion, const std::string& name) {
  ui::Sketch s(kTransitionWidth, kTransitionHeight);
  const double cy = kTransitionHeight / 2, small = 150, large = 360;
  const double h1 = expansion ? small : large, h2 = expansion ? large : small;
  const double left = 120, right = kTransitionWidth - 120;
  // The change of section: a step at the middle, or a cone over the middle fifth.
  const double from = cone ? 1040 : 1300, to = cone ? 1560 : 1300;
  auto outline = [&](double grow) {
    Piece p{{left - grow, cy - h1 - grow}, {from + (cone ? 0 : grow * (expansion ? -1 : 1)), cy - h1 - grow}};
    p.push_back({to + (cone ? 0 : grow * (expansion ? -1 : 1)), cy - h2 - grow});
    p.push_back({right + grow, cy - h2 - grow});
    p.push_back({right + grow, cy + h2 + grow});
    p.push_back({to + (cone ? 0 : grow * (expansion ? -1 : 1)), cy + h2 + grow});
    p.push_back({from + (cone ? 0 : grow * (expansion ? -1 : 1)), cy + h1 + grow});
    p.push_back({left - grow, cy + h1 + grow});
    return p;
  };
  DrawPieces(s, {outline(0)}, {outline(kOutline)});
  s.line(left + 100, cy, right - 100, cy, kFlow, 2);
  ArrowHead(s, {right - 100, cy}, 1, 0);
  s.registerAs(name);
}

// ---- Tees and wyes ------------------------------------------------------------------------------

constexpr double kTeeSize = 2000;

// Turns a point of the unturned picture by `rotation` quarter turns clockwise about the centre.
ui::Point Turn(ui::Point p, int rotation) {
  for (int i = 0; i < rotation; ++i) p = {kTeeSize - p.y, p.x};
  return p;
}

Piece TurnAll(Piece p, int rotation) {
  for (ui::Point& q : p) q = Turn(q, rotation);
  return p;
}

// The unturned picture has leg a on the left, leg b on the right and leg c below (a wye: legs a
// and b rising to the left and right of the combined leg c).
void DrawTee(int geometry, int rotation, const std::string& name) {
  ui::Sketch s(kTeeSize, kTeeSize);
  const double c = kTeeSize / 2, end = 260;
  double ha = 190, hb = 190, hc = 140;  // half widths of the legs
  if (geometry == 2) {                  // area change: Ab = Aa + Ac
    ha = 150;
    hc = 150;
    hb = 212;
  }
  std::vector<Piece> pieces, outlines;
  ui::Point aEnd{end, c}, bEnd{kTeeSize - end, c};
  const ui::Point cEnd{c, kTeeSize - end};
  if (geometry == 3) {  // symmetrical wye: Aa + Ab = Ac
    ha = hb = 150;
    hc = 212;
    aEnd = {end + 40, c - 420};
    bEnd = {kTeeSize - end - 40, c - 420};
  }
  auto leg = [&](ui::Point from, ui::Point to, double half, double overshoot) {
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    const ui::Point back{from.x - (to.x - from.x) / len * overshoot, from.y - (to.y - from.y) / len * overshoot};
    const ui::Point past{to.x + (to.x - from.x) / len * kOutline, to.y + (to.y - from.y) / len * kOutline};
    pieces.push_back(TurnAll(Straight(back, to, half), rotation));
    outlines.push_back(TurnAll(Straight(back, past, half + kOutline), rotation));
  };
  const ui::Point centre{c, c};
  if (geometry == 3) {
    leg(centre, aEnd, ha, 0);
    leg(centre, bEnd, hb, 0);
    leg(centre, cEnd, hc, 0);
    // The crotch where the two legs join the combined leg.
    pieces.push_back(TurnAll({{c - hc, c + 60}, {c - hc, c}, {c, c - 120}, {c + hc, c}, {c + hc, c + 60}}, rotation));
  } else {
    if (ha == hb) {
      // One straight run, so no corner of a piece lies on the run's outline.
      pieces.push_back(TurnAll(Straight(aEnd, bEnd, ha), rotation));
      outlines.push_back(TurnAll(Straight({aEnd.x - kOutline, aEnd.y}, {bEnd.x + kOutline, bEnd.y}, ha + kOutline), rotation));
    } else {
      // The narrower side ends inside the wider one.
      leg(centre, aEnd, ha, 0);
      leg(centre, bEnd, hb, 0);
    }
    leg({c, c}, cEnd, hc, 0);
    if (geometry == 1) {
      // A rounded tee: the branch blends into the run on a radius at both corners.
      const double r = 150, run = std::min(ha, hb);
      for (int side : {-1, 1}) {
        // The fillet between the run's wall, the branch's wall and an arc in the corner; its
        // outline is the same with the arc drawn a little tighter.
        auto fillet = [&](double radius) {
          Piece p{{c + side * hc, c + run}};
          for (int i = 0; i <= 12; ++i) {
            const double phi = kPi / 2 * i / 12;
            p.push_back({c + side * (hc + r - radius * std::cos(phi)), c + run + r - radius * std::sin(phi)});
          }
          return TurnAll(p, rotation);
        };
        pieces.push_back(fillet(r));
        outlines.push_back(fillet(r - kOutline));
      }
    }
  }
  DrawPieces(s, pieces, outlines);
  // The leg letters beside the ends of their legs, upright whatever the turn.
  ui::Font font;
  font.size = 10.0f;
  font.bold = true;
  auto letter = [&](const char* text, ui::Point at) {
    const ui::Point p = Turn(at, rotation);
    s.text(p.x, p.y - 130, text, font, ui::kBlack, ui::TextCenter);
  };
  if (geometry == 3) {
    letter("a", {aEnd.x - 40, aEnd.y - 330});
    letter("b", {bEnd.x + 40, bEnd.y - 330});
  } else {
    letter("a", {110, c - 330});
    letter("b", {kTeeSize - 110, c - 330});
  }
  letter("c", {c + 330, kTeeSize - 110});
  s.registerAs(name);
}

// ---- Reservoir pipe depth ----------------------------------------------------------------------

constexpr double kReservoirWidth = 2400, kReservoirHeight = 1800;

// A tank holding liquid, a pipe joining its wall below the surface, and the depth measured from
// the surface down to the pipe.
void DrawReservoirDepth(const std::string& name) {
  ui::Sketch s(kReservoirWidth, kReservoirHeight);
  constexpr ui::Color kLiquid = ui::Rgb(173, 216, 240);
  const double left = 120, right = 1500, top = 120, bottom = kReservoirHeight - 120, surface = 500;
  const double pipeY = 1150, pipeHalf = 130;
  s.box(left, surface, right, bottom, kLiquid, kLiquid);
  s.line(left, surface, right, surface, kFlow, 2);
  // The walls and floor of the open tank.
  s.line(left, top, left, bottom, ui::kBlack, 2);
  s.line(left, bottom, right, bottom, ui::kBlack, 2);
  s.line(right, top, right, pipeY - pipeHalf, ui::kBlack, 2);
  s.line(right, pipeY + pipeHalf, right, bottom, ui::kBlack, 2);
  const Piece pipe{{right, pipeY - pipeHalf}, {kReservoirWidth - 60, pipeY - pipeHalf},
                   {kReservoirWidth - 60, pipeY + pipeHalf}, {right, pipeY + pipeHalf}};
  const Piece pipeOutline{{right, pipeY - pipeHalf - kOutline}, {kReservoirWidth - 60 + kOutline, pipeY - pipeHalf - kOutline},
                          {kReservoirWidth - 60 + kOutline, pipeY + pipeHalf + kOutline}, {right, pipeY + pipeHalf + kOutline}};
  DrawPieces(s, {pipe}, {pipeOutline});
  // The depth: from the surface down to the pipe's centre line.
  const double x = 1050;
  s.line(x, surface, x, pipeY, ui::kBlack, 1);
  s.line(x - 80, pipeY, right, pipeY, ui::kBlack, 1);
  s.polygon({{x, surface}, {x - 50, surface + 110}, {x + 50, surface + 110}}, ui::kBlack, ui::kBlack);
  s.polygon({{x, pipeY}, {x - 50, pipeY - 110}, {x + 50, pipeY - 110}}, ui::kBlack, ui::kBlack);
  ui::Font font;
  font.size = 9.0f;
  s.text(x - 90, (surface + pipeY) / 2 - 100, "Depth", font, ui::kBlack, ui::TextRight);
  s.text(left + 60, surface - 260, "Surface", font, ui::kBlack, ui::TextLeft);
  s.registerAs(name);
}

const char* const kBendNames[] = {"smooth", "standard", "mitre"};

}  // namespace

std::string ReservoirDepthPictureName() { return "reservoir-pipe-depth"; }

std::string BendPictureName(int bendType, bool ninetyDegrees) {
  if (bendType < 0 || bendType > 2) return {};
  return std::string("bend-") + kBendNames[bendType] + (ninetyDegrees ? "-90" : "-45");
}

std::string TransitionPictureName(int kind, int direction) {
  if (direction != 1 && direction != 2) return {};
  return std::string("areachange-") + (direction == 1 ? "expansion" : "contraction") + (kind == 0 ? "-cone" : "-abrupt");
}

std::string TeeWyePictureName(int geometry, int rotation) {
  if (geometry < 0 || geometry > 3 || rotation < 0 || rotation > 3) return {};
  return "teewye-" + std::to_string(geometry) + "-" + std::to_string(rotation * 90);
}

void Register() {
  static bool drawn = false;
  if (drawn) return;
  drawn = true;
  for (int type = 0; type <= 2; ++type) {
    DrawBend(type, 90, BendPictureName(type, true));
    DrawBend(type, 45, BendPictureName(type, false));
  }
  for (int kind = 0; kind <= 1; ++kind)
    for (int direction = 1; direction <= 2; ++direction) DrawTransition(kind == 0, direction == 1, TransitionPictureName(kind, direction));
  for (int geometry = 0; geometry <= 3; ++geometry)
    for (int rotation = 0; rotation <= 3; ++rotation) DrawTee(geometry, rotation, TeeWyePictureName(geometry, rotation));
  DrawReservoirDepth(ReservoirDepthPictureName());
}

}  // namespace FittingPictures
