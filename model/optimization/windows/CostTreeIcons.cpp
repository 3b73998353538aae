#include "model/optimization/windows/CostTreeIcons.h"

#include "platform/ui/Drawing.h"
#include "platform/ui/Sketch.h"

namespace CostTreeIcons {

namespace {

constexpr ui::Twips kSize = 240;  // 16 pixels
constexpr ui::Color kOutline = 0x404040;
constexpr ui::Color kPipe = 0xB07A3C;      // steel blue
constexpr ui::Color kJunction = 0x3C8CD2;  // amber
constexpr ui::Color kFitting = 0x5A9E4B;   // green
constexpr ui::Color kMoney = 0x2CA5E0;     // gold

const char* NameOf(Icon icon) {
  switch (icon) {
    case Icon::PipeRoot: return "cost-pipe-root";
    case Icon::JunctionRoot: return "cost-jct-root";
    case Icon::FittingRoot: return "cost-fitting-root";
    case Icon::JunctionType: return "cost-jct-type";
    case Icon::Component: return "cost-component";
    case Icon::Speed: return "cost-speed";
    case Icon::Category: return "cost-category";
    case Icon::Fitting: return "cost-fitting";
    case Icon::CostItem: return "cost-item";
  }
  return "cost-item";
}

// A root: a stack of three sheets in the colour of its kind.
void DrawRoot(Icon icon, ui::Color c) {
  ui::Sketch s(kSize, kSize);
  for (int i = 2; i >= 0; --i) s.box(20 + 30 * i, 20 + 30 * i, 160 + 30 * i, 160 + 30 * i, kOutline, i == 0 ? c : ui::kWhite);
  s.registerAs(NameOf(icon));
}

void DrawAll() {
  DrawRoot(Icon::PipeRoot, kPipe);
  DrawRoot(Icon::JunctionRoot, kJunction);
  DrawRoot(Icon::FittingRoot, kFitting);
  {
    // A junction type: a junction circle with its two pipes.
    ui::Sketch s(kSize, kSize);
    s.line(0, 120, 60, 120, kOutline, 2);
    s.line(180, 120, 240, 120, kOutline, 2);
    s.ellipse(60, 60, 180, 180, kOutline, kJunction);
    s.registerAs(NameOf(Icon::JunctionType));
  }
  {
    // A component: a box on its base.
    ui::Sketch s(kSize, kSize);
    s.box(40, 40, 200, 180, kOutline, kJunction);
    s.box(20, 180, 220, 215, kOutline, ui::kWhite);
    s.registerAs(NameOf(Icon::Component));
  }
  {
    // A pump speed: a dial and its needle.
    ui::Sketch s(kSize, kSize);
    s.ellipse(20, 20, 220, 220, kOutline, ui::kWhite);
    s.line(120, 120, 190, 60, 0x2020C0, 2);
    s.ellipse(105, 105, 135, 135, kOutline, kOutline);
    s.registerAs(NameOf(Icon::Speed));
  }
  {
    // A fitting category: a folder.
    ui::Sketch s(kSize, kSize);
    s.box(20, 40, 110, 80, kOutline, kFitting);
    s.box(20, 70, 220, 200, kOutline, kFitting);
    s.registerAs(NameOf(Icon::Category));
  }
  {
    // A fitting: an elbow.
    ui::Sketch s(kSize, kSize);
    s.polygon({{30, 20}, {100, 20}, {100, 140}, {220, 140}, {220, 210}, {30, 210}}, kOutline, kFitting);
    s.registerAs(NameOf(Icon::Fitting));
  }
  {
    // A cost item: a coin.
    ui::Sketch s(kSize, kSize);
    s.ellipse(20, 20, 220, 220, kOutline, kMoney);
    s.text(120, 40, "$", ui::Font{"Sans", 8.0f, true}, kOutline, ui::TextCenter);
    s.registerAs(NameOf(Icon::CostItem));
  }
}

}  // namespace

std::string Name(Icon icon) {
  // Drawn once, and again should the registry have been emptied since.
  if (!ui::PictureRegistry::instance().find(NameOf(Icon::CostItem))) DrawAll();
  return NameOf(icon);
}

}  // namespace CostTreeIcons
