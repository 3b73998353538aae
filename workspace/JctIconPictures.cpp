// The junction type pictures and the toolbox tool pictures, drawn as vector shapes on a 480-twip
// square (32 pixels) and turned in quarter steps about its centre.
//
// Variants: variant v of a type is drawing (v - 1) / 10 in colouring (v - 1) % 10, counted so that
// the type's default icon (the one new junctions get out of the box) is the first drawing in its
// own colours. A drawing has the quarter turns it needs: one that looks the same turned by half a
// turn has rotations 0 and 1 only, a round one rotation 0 only; the loader falls back to those.
#include "workspace/JctIconPictures.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Sketch.h"

namespace WORKMOD {

namespace {

constexpr double S = kJctIconPictureSize;
constexpr ui::Color kInk = ui::Rgb(0, 0, 0);
constexpr ui::Color kSteel = ui::Rgb(176, 196, 222);
constexpr ui::Color kWater = ui::Rgb(64, 128, 224);
constexpr ui::Color kPale = ui::Rgb(255, 255, 255);
constexpr ui::Color kWarm = ui::Rgb(224, 96, 64);
constexpr ui::Color kLeaf = ui::Rgb(96, 176, 96);

// The colourings of a drawing: 0 its own colours; the others replace its body colour (steel,
// leaf) and its accent colour (water, warm) and tint its white parts with the body colour.
struct Colouring {
  ui::Color body, accent;
};
constexpr std::array<Colouring, 10> kColourings = {{
    {kSteel, kWater},
    {ui::Rgb(214, 92, 80), ui::Rgb(250, 206, 90)},
    {ui::Rgb(104, 184, 104), ui::Rgb(48, 104, 200)},
    {ui::Rgb(244, 164, 64), ui::Rgb(150, 64, 32)},
    {ui::Rgb(160, 120, 208), ui::Rgb(250, 222, 96)},
    {ui::Rgb(64, 176, 176), ui::Rgb(220, 84, 64)},
    {ui::Rgb(244, 214, 72), ui::Rgb(64, 112, 200)},
    {ui::Rgb(150, 150, 150), ui::Rgb(64, 64, 64)},
    {ui::Rgb(56, 88, 168), ui::Rgb(144, 200, 248)},
    {ui::Rgb(192, 144, 104), ui::Rgb(96, 160, 72)},
}};

ui::Color Lighten(ui::Color c) {
  const auto mix = [](std::uint32_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 7 / 10); };
  return ui::Rgb(mix(c & 0xFF), mix((c >> 8) & 0xFF), mix((c >> 16) & 0xFF));
}

// A pen whose points are turned a number of quarter turns clockwise about the square's centre
// and whose colours follow the colouring (or black and white).
class IconPen {
 public:
  IconPen(int rotation, int colouring, bool mono)
      : sketch_(S, S), rotation_(((rotation % 4) + 4) % 4), colouring_(colouring), mono_(mono) {}
  ui::Point At(double x, double y) const {
    for (int i = 0; i < rotation_; ++i) {
      const double nx = S - y, ny = x;
      x = nx;
      y = ny;
    }
    return {x, y};
  }
  void line(double x1, double y1, double x2, double y2, ui::Color c = kInk, int width = 2) {
    const ui::Point a = At(x1, y1), b = At(x2, y2);
    sketch_.line(a.x, a.y, b.x, b.y, Stroke(c), width);
  }
  void box(double x1, double y1, double x2, double y2, ui::Color fill, bool filled = true) {
    const ui::Point a = At(x1, y1), b = At(x2, y2);
    sketch_.box(a.x, a.y, b.x, b.y, kInk, Fill(fill), filled);
  }
  void ellipse(double x1, double y1, double x2, double y2, ui::Color fill, bool filled = true) {
    const ui::Point a = At(x1, y1), b = At(x2, y2);
    sketch_.ellipse(a.x, a.y, b.x, b.y, kInk, Fill(fill), filled);
  }
  void polygon(std::vector<std::pair<double, double>> pts, ui::Color fill, bool filled = true) {
    std::vector<ui::Point> turned;
    for (const auto& [x, y] : pts) turned.push_back(At(x, y));
    sketch_.polygon(turned, kInk, Fill(fill), filled);
  }
  // A short text centred on a point; the text itself stays upright.
  void letters(double cx, double cy, const std::string& text, double points = 9.0) {
    ui::Font font{"Sans", static_cast<float>(points), true};
    const ui::Point c = At(cx, cy);
    sketch_.text(c.x, c.y - ui::DrawingTextHeight(font, text) / 2.0, text, font, kInk, ui::TextCenter);
  }
  void registerAs(const std::string& name) const { sketch_.registerAs(name); }

 private:
  ui::Color Fill(ui::Color c) const {
    if (mono_) return c == kInk ? kInk : kPale;
    if (colouring_ == 0 || c == kInk) return c;
    const Colouring& k = kColourings[static_cast<std::size_t>(colouring_)];
    if (c == kSteel || c == kLeaf) return k.body;
    if (c == kWater || c == kWarm) return k.accent;
    if (c == kPale) return Lighten(k.body);
    return c;
  }
  ui::Color Stroke(ui::Color c) const {
    if (mono_ || c == kInk) return kInk;
    return colouring_ == 0 ? c : kColourings[static_cast<std::size_t>(colouring_)].accent;
  }
  ui::Sketch sketch_;
  int rotation_;
  int colouring_;
  bool mono_;
};

// The pipe stubs on the left and right edges that most in-line components carry.
void InLine(IconPen& p) {
  p.line(0, 240, 120, 240);
  p.line(360, 240, 480, 240);
}

// Two triangles meeting at the centre: the valve body.
void ValveBody(IconPen& p, ui::Color left, ui::Color right) {
  p.polygon({{100, 140}, {240, 240}, {100, 340}}, left);
  p.polygon({{380, 140}, {240, 240}, {380, 340}}, right);
  p.line(0, 240, 100, 240);
  p.line(380, 240, 480, 240);
}

// A spring of zigzag strokes from (240, top) upwards.
void Spring(IconPen& p, double top) {
  for (int i = 0; i < 4; ++i) p.line(190 + (i % 2) * 100, top - i * 30, 290 - (i % 2) * 100, top - 30 - i * 30, kInk, 1);
}

// The first drawing of each type (the program's original pictures).
void DrawFirst(IconPen& p, std::int16_t type) {
  switch (type) {
    case 1:  // branch: a node with pipes in three directions
      p.line(0, 240, 480, 240);
      p.line(240, 240, 240, 480);
      p.ellipse(150, 150, 330, 330, kSteel);
      break;
    case 2:  // reservoir: an open tank with its water
      p.box(70, 230, 410, 420, kWater);
      p.line(70, 60, 70, 420, kInk, 3);
      p.line(410, 60, 410, 420, kInk, 3);
      p.line(70, 420, 410, 420, kInk, 3);
      break;
    case 3:  // assigned flow
      p.ellipse(60, 60, 420, 420, kLeaf);
      p.letters(240, 240, "Q", 11);
      break;
    case 4:  // assigned pressure
      p.ellipse(60, 60, 420, 420, kSteel);
      p.letters(240, 240, "P", 11);
      break;
    case 5:  // area change: a reducer
      InLine(p);
      p.polygon({{120, 100}, {360, 180}, {360, 300}, {120, 380}}, kSteel);
      break;
    case 6:  // bend
      p.line(0, 240, 200, 240, kInk, 4);
      p.line(200, 240, 240, 280, kInk, 4);
      p.line(240, 280, 240, 480, kInk, 4);
      p.ellipse(170, 170, 310, 310, kSteel);
      break;
    case 7:  // tee or wye
      p.box(40, 180, 440, 300, kSteel);
      p.box(180, 300, 300, 460, kSteel);
      break;
    case 8:  // valve
      ValveBody(p, kSteel, kSteel);
      break;
    case 9:  // control valve: a valve with its actuator
      ValveBody(p, kSteel, kSteel);
      p.line(240, 240, 240, 120);
      p.polygon({{150, 120}, {330, 120}, {240, 40}}, kWarm);
      break;
    case 10:  // check valve: flow passes one way only
      ValveBody(p, kInk, kSteel);
      p.line(240, 130, 240, 350, kInk, 3);
      break;
    case 11:  // dead end: a capped line
      p.line(0, 240, 300, 240, kInk, 3);
      p.box(300, 120, 360, 360, kSteel);
      break;
    case 12:  // orifice: a plate with a hole
      InLine(p);
      p.line(120, 240, 360, 240);
      p.box(215, 60, 265, 200, kSteel);
      p.box(215, 280, 265, 420, kSteel);
      break;
    case 13:  // venturi: converging then diverging
      InLine(p);
      p.polygon({{120, 110}, {240, 200}, {360, 110}, {360, 370}, {240, 280}, {120, 370}}, kSteel);
      break;
    case 14:  // screen: a mesh across the line
      InLine(p);
      p.box(150, 90, 330, 390, kPale);
      for (double x = 190; x < 330; x += 45) p.line(x, 90, x, 390, kInk, 1);
      for (double y = 130; y < 390; y += 45) p.line(150, y, 330, y, kInk, 1);
      break;
    case 15:  // heat exchanger: a shell with a coil
      InLine(p);
      p.ellipse(100, 100, 380, 380, kPale);
      p.line(140, 240, 180, 170, kWarm, 2);
      p.line(180, 170, 240, 310, kWarm, 2);
      p.line(240, 310, 300, 170, kWarm, 2);
      p.line(300, 170, 340, 240, kWarm, 2);
      break;
    case 16:  // spray discharge: a nozzle with drops
      p.line(0, 240, 160, 240, kInk, 3);
      p.polygon({{160, 180}, {280, 210}, {280, 270}, {160, 300}}, kSteel);
      for (double y : {120.0, 240.0, 360.0}) p.ellipse(340, y - 30, 400, y + 30, kWater);
      break;
    case 17:  // pump: a casing with the outlet arrow
      InLine(p);
      p.ellipse(80, 80, 400, 400, kSteel);
      p.polygon({{170, 130}, {370, 240}, {170, 350}}, kPale);
      break;
    case 18:  // jet pump: a casing with the driving nozzle
      InLine(p);
      p.ellipse(80, 80, 400, 400, kSteel);
      p.line(240, 0, 240, 200, kInk, 3);
      p.polygon({{200, 200}, {280, 200}, {240, 290}}, kPale);
      break;
    case 19:  // volume balance
      p.box(70, 70, 410, 410, kPale);
      p.letters(240, 240, "V", 11);
      break;
    case 21:  // relief valve: a valve with its spring
      ValveBody(p, kSteel, kSteel);
      p.line(240, 240, 240, 160);
      Spring(p, 160);
      break;
    case 27:  // three way valve: three bodies meeting at the centre
      ValveBody(p, kSteel, kSteel);
      p.polygon({{140, 380}, {240, 240}, {340, 380}}, kSteel);
      p.line(240, 380, 240, 480);
      break;
    default:  // general component
      InLine(p);
      p.box(100, 120, 380, 360, kPale);
      p.letters(240, 240, "GC", 9);
      break;
  }
}

// The second drawing of each type: another common way of showing the same component.
void DrawSecond(IconPen& p, std::int16_t type) {
  switch (type) {
    case 1:  // branch: a square node with pipes in four directions
      p.line(0, 240, 480, 240);
      p.line(240, 0, 240, 480);
      p.box(165, 165, 315, 315, kSteel);
      break;
    case 2:  // reservoir: a closed vessel with its level mark
      p.box(90, 110, 390, 410, kPale);
      p.box(90, 250, 390, 410, kWater);
      p.polygon({{210, 200}, {270, 200}, {240, 245}}, kInk);
      p.line(390, 360, 480, 360, kInk, 3);
      break;
    case 3:  // assigned flow: flow driven into a box
      p.box(60, 60, 420, 420, kLeaf);
      p.polygon({{100, 200}, {280, 200}, {280, 130}, {390, 240}, {280, 350}, {280, 280}, {100, 280}}, kPale);
      break;
    case 4:  // assigned pressure: a pressure gauge
      p.line(240, 400, 240, 480, kInk, 3);
      p.ellipse(60, 40, 420, 400, kPale);
      p.line(120, 220, 150, 220);
      p.line(240, 100, 240, 130);
      p.line(360, 220, 330, 220);
      p.line(240, 220, 330, 130, kInk, 3);
      p.ellipse(215, 195, 265, 245, kSteel);
      break;
    case 5:  // area change: a sudden step
      InLine(p);
      p.box(120, 110, 250, 370, kSteel);
      p.box(250, 180, 360, 300, kSteel);
      break;
    case 6: {  // bend: a long-radius elbow
      std::vector<std::pair<double, double>> band;
      constexpr double kPi = 3.14159265358979323846;
      for (int a = 0; a <= 90; a += 15) {
        const double t = a * kPi / 180.0;
        band.emplace_back(120 + 300 * std::sin(t), 480 - 300 * std::cos(t));
      }
      for (int a = 90; a >= 0; a -= 15) {
        const double t = a * kPi / 180.0;
        band.emplace_back(120 + 180 * std::sin(t), 480 - 180 * std::cos(t));
      }
      p.line(0, 240, 120, 240, kInk, 3);
      p.polygon(band, kSteel);
      break;
    }
    case 7:  // tee or wye: a wye with its branch at an angle
      p.line(0, 240, 480, 240, kInk, 4);
      p.line(240, 240, 420, 440, kInk, 4);
      p.ellipse(190, 190, 290, 290, kSteel);
      break;
    case 8:  // valve: a gate valve with its hand wheel
      ValveBody(p, kSteel, kSteel);
      p.line(240, 240, 240, 110);
      p.box(150, 70, 330, 120, kWater);
      break;
    case 9:  // control valve: a diaphragm actuator
      ValveBody(p, kSteel, kSteel);
      p.line(240, 240, 240, 150);
      p.polygon({{140, 150}, {150, 105}, {180, 75}, {240, 60}, {300, 75}, {330, 105}, {340, 150}}, kWarm);
      break;
    case 10:  // check valve: a swing disc in its body
      InLine(p);
      p.box(120, 130, 360, 350, kPale);
      p.line(200, 150, 310, 330, kInk, 4);
      p.ellipse(185, 135, 215, 165, kSteel);
      p.polygon({{330, 220}, {355, 240}, {330, 260}}, kInk);
      break;
    case 11:  // dead end: a rounded cap
      p.line(0, 240, 260, 240, kInk, 3);
      p.polygon({{260, 110}, {330, 130}, {370, 180}, {380, 240}, {370, 300}, {330, 350}, {260, 370}}, kSteel);
      break;
    case 12:  // orifice: a thick plate with its bore
      InLine(p);
      p.line(120, 240, 360, 240);
      p.box(200, 70, 280, 410, kSteel);
      p.ellipse(210, 195, 270, 285, kPale);
      break;
    case 13:  // venturi: a short inlet cone and a long outlet cone
      InLine(p);
      p.polygon({{120, 100}, {200, 195}, {240, 195}, {360, 130}, {360, 350}, {240, 285}, {200, 285}, {120, 380}}, kSteel);
      break;
    case 14:  // screen: a strainer with its basket leg
      InLine(p);
      p.box(120, 170, 360, 310, kPale);
      p.polygon({{190, 310}, {290, 310}, {350, 450}, {250, 450}}, kSteel);
      for (double x = 215; x < 320; x += 35) p.line(x, 320, x + 40, 440, kInk, 1);
      break;
    case 15:  // heat exchanger: a shell with its tubes and two nozzles
      InLine(p);
      p.box(80, 140, 400, 340, kPale);
      for (double y : {190.0, 240.0, 290.0}) p.line(110, y, 370, y, kWarm, 2);
      p.line(160, 60, 160, 140, kInk, 3);
      p.line(320, 340, 320, 420, kInk, 3);
      break;
    case 16:  // spray discharge: a sprinkler head with its fan
      p.line(0, 240, 200, 240, kInk, 3);
      p.box(200, 195, 260, 285, kSteel);
      for (double y : {90.0, 190.0, 290.0, 390.0}) p.line(260, 240, 450, y, kWater, 2);
      break;
    case 17:  // pump: a volute casing with its outlet
      p.line(0, 260, 90, 260, kInk, 3);
      p.box(300, 100, 440, 170, kSteel);
      p.ellipse(80, 120, 380, 420, kSteel);
      p.ellipse(200, 240, 260, 300, kPale);
      p.line(440, 135, 480, 135, kInk, 3);
      break;
    case 18:  // jet pump: nozzle, mixing throat and diffuser in a line
      p.line(0, 240, 60, 240, kInk, 3);
      p.line(240, 0, 240, 170, kInk, 3);
      p.box(60, 170, 420, 310, kPale);
      p.polygon({{60, 200}, {200, 230}, {200, 250}, {60, 280}}, kSteel);
      p.polygon({{300, 215}, {420, 180}, {420, 300}, {300, 265}}, kSteel);
      p.line(420, 240, 480, 240, kInk, 3);
      break;
    case 19:  // volume balance: a drum
      p.ellipse(100, 360, 380, 440, kPale);
      p.box(100, 100, 380, 400, kPale);
      p.ellipse(100, 60, 380, 140, kPale);
      p.letters(240, 260, "V", 11);
      break;
    case 21:  // relief valve: an angle body with its spring
      p.polygon({{140, 380}, {240, 240}, {340, 380}}, kSteel);
      p.polygon({{380, 140}, {240, 240}, {380, 340}}, kSteel);
      p.line(240, 380, 240, 480);
      p.line(380, 240, 480, 240);
      p.line(240, 240, 240, 160);
      Spring(p, 160);
      break;
    case 27:  // three way valve: three bodies and their actuator
      ValveBody(p, kSteel, kSteel);
      p.polygon({{140, 380}, {240, 240}, {340, 380}}, kSteel);
      p.line(240, 380, 240, 480);
      p.line(240, 240, 240, 150);
      p.ellipse(180, 50, 300, 150, kWarm);
      break;
    default:  // general component: a six-sided box
      InLine(p);
      p.polygon({{120, 240}, {180, 130}, {300, 130}, {360, 240}, {300, 350}, {180, 350}}, kPale);
      p.letters(240, 240, "GC", 9);
      break;
  }
}

// The third drawing, for assigned flows: a flow arrow on the line.
void DrawThird(IconPen& p) {
  p.line(0, 300, 480, 300, kInk, 3);
  p.polygon({{170, 220}, {330, 300}, {170, 380}}, kLeaf);
  p.ellipse(170, 40, 310, 180, kPale);
  p.letters(240, 110, "Q", 9);
}

bool Known(std::int16_t type) { return (type >= 1 && type <= 21) || type == 27; }

// The icon that new junctions of a type get out of the box (the default tool icons); it is the
// first drawing in its own colours.
std::int16_t DefaultVariant(std::int16_t type) {
  switch (type) {
    case 1: return 8;
    case 2: return 5;
    case 3: return 24;
    case 4: return 13;
    case 9: return 6;
    case 15: return 4;
    case 16: return 5;
    case 17: return 14;
    case 18:
    case 19: return 2;
    default: return 3;
  }
}

int DrawingCount(std::int16_t type) { return type == 3 ? 3 : 2; }

// The drawing and colouring of a variant (1-based).
void VariantParts(std::int16_t type, std::int16_t variant, int& drawing, int& colouring) {
  const int rows = DrawingCount(type);
  const int d = DefaultVariant(type) - 1, v = variant - 1;
  drawing = ((v / 10 - d / 10) % rows + rows) % rows;
  colouring = ((v % 10 - d % 10) % 10 + 10) % 10;
}

// The quarter turns a drawing has: 1 when it looks the same whichever way it is turned (or must
// stand upright), 2 when half a turn gives the same picture, else 4.
int Rotations(std::int16_t type, int drawing) {
  if (drawing == 0) {
    switch (type) {
      case 2:
      case 3:
      case 4:
      case 19: return 1;
      case 12:
      case 13:
      case 14:
      case 15:
      case 20: return 2;
      default: return 4;
    }
  }
  switch (type) {
    case 1:
    case 2:
    case 19: return 1;
    case 12:
    case 15:
    case 20: return 2;
    default: return 4;
  }
}

std::string PictureName(std::int32_t key) { return "jct-icon-" + std::to_string(key); }

struct KeyParts {
  std::int16_t type = 0, variant = 0, rotation = 0;
  bool mono = false;
};

bool Decode(std::int32_t key, KeyParts& k) {
  if (key < 1000 || key > 99999) return false;
  k.type = static_cast<std::int16_t>(key / 1000);
  k.variant = static_cast<std::int16_t>((key / 10) % 100);
  const int digit = key % 10;
  if (digit > 7) return false;
  k.rotation = static_cast<std::int16_t>(digit % 4);
  k.mono = digit >= 4;
  return true;
}

void DrawTool(int tool, bool pressed, const std::string& name) {
  const ui::Color face = pressed ? ui::Rgb(200, 200, 200) : ui::Rgb(240, 240, 240);
  const ui::Color edge = pressed ? ui::Rgb(96, 96, 96) : ui::Rgb(160, 160, 160);
  if (tool == 4) {
    // The keyboard-shortcut button spans both tool columns and is a quarter as high as it is
    // wide: its key cap is drawn in that shape, so that it is not squeezed to fit.
    ui::Sketch s(2 * S, S / 2);
    s.box(0, 0, 2 * S - 15, S / 2 - 15, edge, face);
    s.box(S - 200, 20, S + 200, S / 2 - 35, kInk, kPale);
    s.text(S, 35, "Key", ui::Font{"Sans", 7.0f, true}, kInk, ui::TextCenter);
    s.registerAs(name);
    return;
  }
  ui::Sketch s(S, S);
  s.box(0, 0, S - 15, S - 15, edge, face);
  switch (tool) {
    case 0:  // selection: an arrow pointer
      s.polygon({{150, 90}, {150, 380}, {220, 310}, {280, 420}, {320, 400}, {260, 290}, {350, 290}}, kInk, kPale);
      break;
    case 1:  // pipe: a line between two ends
      s.line(100, 380, 380, 100, kInk, 3);
      s.ellipse(70, 350, 130, 410, kInk, kInk);
      s.ellipse(350, 70, 410, 130, kInk, kInk);
      break;
    case 2:  // zoom select: a magnifier over a box
      s.box(90, 90, 300, 300, kInk, face, false);
      s.ellipse(180, 180, 340, 340, kInk, kPale);
      s.line(320, 320, 410, 410, kInk, 3);
      break;
    case 3:  // annotation: a text line in a note
      s.box(80, 110, 400, 370, kInk, ui::Rgb(255, 255, 200));
      s.text(240, 170, "Abc", ui::Font{"Sans", 8.0f, true}, kInk, ui::TextCenter);
      break;
    default:
      break;
  }
  s.registerAs(name);
}

// One attempt of the loader: the picture under the key of the small set, or empty.
std::string Attempt(std::int16_t type, std::int16_t variant, std::int16_t rotation, const char* set = "s") {
  if (variant < 1 || variant > 99 || rotation < 0 || rotation > 3) return {};
  return JctIconPicture(Junction::GetJctIconKey(type, variant, rotation, set));
}

// The rotation tried after a rotation without a picture: 3 to 1, 2 and 1 to 0; -1 after 0.
std::int16_t NextRotation(std::int16_t rotation) {
  if (rotation == 3) return 1;
  if (rotation == 0) return -1;
  return 0;
}

}  // namespace

std::int16_t JctIconVariantCount(std::int16_t jctType) {
  return Known(jctType) ? static_cast<std::int16_t>(10 * DrawingCount(jctType)) : std::int16_t{0};
}

bool JctIconExists(std::int32_t key) {
  KeyParts k;
  if (!Decode(key, k) || !Known(k.type) || k.variant < 1 || k.variant > JctIconVariantCount(k.type)) return false;
  int drawing = 0, colouring = 0;
  VariantParts(k.type, k.variant, drawing, colouring);
  return k.rotation < Rotations(k.type, drawing);
}

std::string JctIconPicture(std::int32_t key) {
  if (!JctIconExists(key)) return {};
  const std::string name = PictureName(key);
  if (ui::PictureRegistry::instance().find(name)) return name;
  KeyParts k;
  Decode(key, k);
  int drawing = 0, colouring = 0;
  VariantParts(k.type, k.variant, drawing, colouring);
  IconPen pen(k.rotation, colouring, k.mono);
  if (drawing == 0) DrawFirst(pen, k.type);
  else if (drawing == 1) DrawSecond(pen, k.type);
  else DrawThird(pen);
  pen.registerAs(name);
  return name;
}

std::string JctToolPicture(std::int16_t jctType) {
  const std::int16_t type = Known(jctType) ? jctType : std::int16_t{20};
  std::int16_t variant = DefaultVariant(type), rotation = 0;
  if (Known(jctType)) {
    const JctIconSetting& s = COMPDATA::JctIconSettings[static_cast<std::size_t>(jctType)];
    variant = s.Icon;
    rotation = s.IconRotation;
  }
  return LoadJctIcon(0, type, variant, rotation);
}

std::string LoadJctIcon(std::int16_t iconSource, std::int16_t jctType, std::int16_t& variant, std::int16_t& rotation) {
  if (iconSource == 1) return JctToolPicture(jctType);
  std::string name = Attempt(jctType, variant, rotation);
  std::int16_t r = rotation;
  // A rotation outside 0 to 3 is tried once more as rotation 0.
  if (r < 0 || r > 3) r = 0;
  else if (name.empty()) r = NextRotation(r);
  for (; name.empty() && r >= 0; r = NextRotation(r)) {
    name = Attempt(jctType, variant, r);
    if (!name.empty()) rotation = r;
  }
  if (name.empty()) {
    name = Attempt(jctType, 1, 0);
    if (!name.empty()) {
      variant = 1;
      rotation = 0;
    }
  }
  // Every type with pictures has variant 1 at rotation 0; any other type shows the toolbox
  // picture it is given.
  if (name.empty() && !Known(jctType)) return JctToolPicture(jctType);
  return name;
}

std::string JctIconPictureOf(const CJctCommon& jct, bool blackAndWhite) {
  if (blackAndWhite) {
    // The junction's own icon in black and white, then the lower icons at its rotation (and at
    // the rotations that rotation falls back to).
    for (std::int16_t v = jct.IconIndex; v >= 1; --v) {
      for (std::int16_t r = jct.IconRotation; r >= 0; r = NextRotation(r)) {
        const std::string name = Attempt(jct.JctType, v, r, "p");
        if (!name.empty()) return name;
      }
    }
  }
  std::int16_t variant = jct.IconIndex, rotation = jct.IconRotation;
  return LoadJctIcon(COMPDATA::WorkspacePrefs.IconSource, jct.JctType, variant, rotation);
}

void InstallJctIconLoader() {
  const auto load = [](std::int16_t jctType, std::int16_t variant, std::int16_t& rotation) {
    LoadJctIcon(0, jctType, variant, rotation);
  };
  SetJctImageView({[load](CJctCommon& jct, std::int16_t source, std::int16_t, std::int16_t& rotation) {
                     if (source != 1) load(jct.JctType, jct.IconIndex, rotation);
                   },
                   nullptr});
  COMPDATA::IconManager.SetPictureStore(
      [load](std::int16_t, std::int16_t jctType, std::int16_t variant, std::int16_t& rotation) { load(jctType, variant, rotation); },
      [](std::int16_t) {});
}

std::string ToolPictureName(int tool, bool pressed) {
  return "workspace-tool-" + std::to_string(tool) + (pressed ? "-down" : "-up");
}

void RegisterJctIconPictures() {
  if (ui::PictureRegistry::instance().find(ToolPictureName(4, true))) return;
  for (int tool = 0; tool <= 4; ++tool)
    for (bool pressed : {false, true}) DrawTool(tool, pressed, ToolPictureName(tool, pressed));
}

}  // namespace WORKMOD
