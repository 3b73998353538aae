// The junction type pictures and the toolbox tool pictures, drawn as vector shapes on a 480-twip
// square (32 pixels) and turned in quarter steps about its centre.
#include "workspace/JctIconPictures.h"

#include <utility>
#include <vector>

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

// A pen whose points are turned a number of quarter turns clockwise about the square's centre.
class IconPen {
 public:
  explicit IconPen(int rotation) : sketch_(S, S), rotation_(((rotation % 4) + 4) % 4) {}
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
    sketch_.line(a.x, a.y, b.x, b.y, c, width);
  }
  void box(double x1, double y1, double x2, double y2, ui::Color fill, bool filled = true) {
    const ui::Point a = At(x1, y1), b = At(x2, y2);
    sketch_.box(a.x, a.y, b.x, b.y, kInk, fill, filled);
  }
  void ellipse(double x1, double y1, double x2, double y2, ui::Color fill, bool filled = true) {
    const ui::Point a = At(x1, y1), b = At(x2, y2);
    sketch_.ellipse(a.x, a.y, b.x, b.y, kInk, fill, filled);
  }
  void polygon(std::vector<std::pair<double, double>> pts, ui::Color fill, bool filled = true) {
    std::vector<ui::Point> turned;
    for (const auto& [x, y] : pts) turned.push_back(At(x, y));
    sketch_.polygon(turned, kInk, fill, filled);
  }
  // A short text centred on a point; the text itself stays upright.
  void letters(double cx, double cy, const std::string& text, double points = 9.0) {
    ui::Font font{"Sans", static_cast<float>(points), true};
    const ui::Point c = At(cx, cy);
    sketch_.text(c.x, c.y - ui::DrawingTextHeight(font, text) / 2.0, text, font, kInk, ui::TextCenter);
  }
  void registerAs(const std::string& name) const { sketch_.registerAs(name); }

 private:
  ui::Sketch sketch_;
  int rotation_;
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

void Draw(IconPen& p, std::int16_t type) {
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
      p.box(300, 120, 360, 360, kInk);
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
      for (int i = 0; i < 4; ++i) p.line(190 + (i % 2) * 100, 160 - i * 30, 290 - (i % 2) * 100, 130 - i * 30, kInk, 1);
      break;
    case 27:  // three way valve: three bodies meeting at the centre
      ValveBody(p, kSteel, kSteel);
      p.polygon({{140, 380}, {240, 240}, {340, 380}}, kSteel);
      p.line(240, 380, 240, 480);
      break;
    default:  // general component and any other type
      InLine(p);
      p.box(100, 120, 380, 360, kPale);
      p.letters(240, 240, "GC", 9);
      break;
  }
}

bool Known(std::int16_t type) { return (type >= 1 && type <= 21) || type == 27; }

void DrawTool(int tool, bool pressed, const std::string& name) {
  ui::Sketch s(S, S);
  const ui::Color face = pressed ? ui::Rgb(200, 200, 200) : ui::Rgb(240, 240, 240);
  s.box(0, 0, S - 15, S - 15, pressed ? ui::Rgb(96, 96, 96) : ui::Rgb(160, 160, 160), face);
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
    default:  // keyboard shortcuts: a key cap
      s.box(90, 130, 390, 350, kInk, kPale);
      s.text(240, 180, "Key", ui::Font{"Sans", 7.0f, true}, kInk, ui::TextCenter);
      break;
  }
  s.registerAs(name);
}

}  // namespace

std::string JctIconPictureName(std::int16_t jctType, std::int16_t rotation) {
  const int turn = ((rotation % 4) + 4) % 4;
  return "jct-icon-" + std::to_string(Known(jctType) ? jctType : 20) + "-" + std::to_string(turn);
}

std::string ToolPictureName(int tool, bool pressed) {
  return "workspace-tool-" + std::to_string(tool) + (pressed ? "-down" : "-up");
}

void RegisterJctIconPictures() {
  if (ui::PictureRegistry::instance().find(JctIconPictureName(1, 0))) return;
  for (std::int16_t type = 1; type <= 27; ++type) {
    if (!Known(type)) continue;
    for (std::int16_t turn = 0; turn < 4; ++turn) {
      IconPen pen(turn);
      Draw(pen, type);
      pen.registerAs(JctIconPictureName(type, turn));
    }
  }
  for (int tool = 0; tool <= 4; ++tool)
    for (bool pressed : {false, true}) DrawTool(tool, pressed, ToolPictureName(tool, pressed));
}

}  // namespace WORKMOD
