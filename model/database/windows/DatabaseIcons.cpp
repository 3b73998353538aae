#include "model/database/windows/DatabaseIcons.h"

#include "platform/ui/Sketch.h"

namespace DatabaseIcons {

namespace {

constexpr ui::Twips kIconSize = 240;  // 16 pixels
constexpr ui::Color kIconOutline = 0x404040;

ui::Color Lighter(ui::Color c) {
  auto mix = [](ui::Color part) { return (part + 255 * 2) / 3; };
  return mix(c & 0xFF) | (mix((c >> 8) & 0xFF) << 8) | (mix((c >> 16) & 0xFF) << 16);
}

// A database cylinder: bottom, body and lighter top.
void DrawCylinder(ui::Sketch& s, ui::Color c) {
  s.ellipse(30, 165, 210, 225, kIconOutline, c);
  s.box(30, 45, 210, 195, c, c);
  s.line(30, 45, 30, 195, kIconOutline);
  s.line(210, 45, 210, 195, kIconOutline);
  s.ellipse(30, 15, 210, 75, kIconOutline, Lighter(c));
}

void DrawEngineering(const std::string& name, ui::Color c) {
  ui::Sketch s(kIconSize, kIconSize);
  DrawCylinder(s, c);
  s.registerAs(name);
}

void DrawCost(const std::string& name, ui::Color c) {
  ui::Sketch s(kIconSize, kIconSize);
  s.ellipse(15, 15, 225, 225, kIconOutline, c);
  s.ellipse(45, 45, 195, 195, Lighter(c), c, false);
  s.text(120, 30, "$", ui::Font{"Sans", 8.0f, true}, ui::kWhite, ui::TextCenter);
  s.registerAs(name);
}

void DrawEnergy(const std::string& name, ui::Color c) {
  ui::Sketch s(kIconSize, kIconSize);
  s.polygon({{135, 10}, {40, 135}, {110, 135}, {90, 230}, {200, 95}, {130, 95}, {170, 10}}, kIconOutline, c);
  s.registerAs(name);
}

void DrawKbase() {
  ui::Sketch s(kIconSize, kIconSize);
  const ui::Color c = 0x806000;  // dark teal
  s.box(15, 15, 225, 225, kIconOutline, c);
  s.text(120, 30, "K", ui::Font{"Sans", 8.0f, true}, ui::kWhite, ui::TextCenter);
  s.registerAs("db-kbase");
}

// Material: a length of pipe; size: its section; type: the section with a thicker wall.
void DrawMaterialLevel(const std::string& name, int level, ui::Color c) {
  ui::Sketch s(kIconSize, kIconSize);
  if (level == 0) {
    s.box(15, 60, 225, 180, kIconOutline, c);
    s.box(15, 95, 225, 145, Lighter(c), Lighter(c));
    s.ellipse(185, 60, 225, 180, kIconOutline, Lighter(c));
  } else {
    const ui::Twips wall = level == 1 ? 45 : 75;
    s.ellipse(20, 20, 220, 220, kIconOutline, c);
    s.ellipse(20 + wall, 20 + wall, 220 - wall, 220 - wall, kIconOutline, ui::kWhite);
  }
  s.registerAs(name);
}

void DrawMaterialRoot(const std::string& name) {
  ui::Sketch s(kIconSize, kIconSize);
  const ui::Color c = 0x808080;
  for (int i = 0; i < 3; ++i) {
    const ui::Twips top = 20 + 70 * i;
    s.box(15, top, 225, top + 60, kIconOutline, i == 1 ? Lighter(c) : c);
  }
  s.registerAs(name);
}

const char* LevelSuffix(std::int16_t level) { return level == 1 ? "-internal" : level == 2 ? "-local" : "-external"; }

std::string MaterialPictureName(int level, std::int16_t dbPosition) {
  static const char* const kLevel[] = {"mst-material", "mst-size", "mst-type"};
  return std::string(kLevel[level]) + LevelSuffix(dbPosition);
}

// Draws every picture once, and again should the registry have been emptied since.
void EnsureRegistered() {
  if (ui::PictureRegistry::instance().find("db-kbase")) return;
  for (std::int16_t level : {1, 2, 4}) {
    const ui::Color c = LevelColor(level);
    DrawEngineering(std::string("db-eng") + LevelSuffix(level), c);
    DrawCost(std::string("db-cost") + LevelSuffix(level), c);
    DrawEnergy(std::string("db-energy") + LevelSuffix(level), c);
    for (int l = 0; l < 3; ++l) DrawMaterialLevel(MaterialPictureName(l, level), l, c);
  }
  DrawMaterialRoot("mst-root");
  DrawKbase();
}

}  // namespace

ui::Color InternalColor() { return 0xC05A1E; }
ui::Color ExternalColor() { return 0x1478D2; }
ui::Color LocalUserColor() { return 0x2E9630; }

ui::Color LevelColor(std::int16_t level) {
  return level == 1 ? InternalColor() : level == 2 ? LocalUserColor() : ExternalColor();
}

std::string DatabaseIcon(std::int16_t category, std::int16_t level) {
  EnsureRegistered();
  if (category == 4) return "db-kbase";
  const char* kind = category == 1 ? "db-eng" : category == 5 ? "db-energy" : "db-cost";
  return std::string(kind) + LevelSuffix(level);
}

std::string MaterialListIcon(int image) {
  if (image == 10) {
    EnsureRegistered();
    return "mst-root";
  }
  if (image < 1 || image > 9) return std::string();
  const int within = (image - 1) % 3;  // internal, external, local user
  return MaterialLevelIcon((image - 1) / 3, within == 0 ? 1 : within == 2 ? 2 : 4);
}

std::string MaterialLevelIcon(int level, std::int16_t dbPosition) {
  if (level < 0 || level > 2) return std::string();
  EnsureRegistered();
  return MaterialPictureName(level, dbPosition);
}

}  // namespace DatabaseIcons
