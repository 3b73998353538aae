#include "model/pipes/windows/FittingPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/CommonStrings.h"
#include "platform/ui/Sketch.h"

namespace FittingPictures {

namespace {

constexpr ui::Twips kPictureWidth = 1500, kPictureHeight = 1050;
constexpr ui::Color kPipeFill = 0xD8D8D8, kMetal = 0x606060, kFlowArrow = 0xC05A1E, kAccent = 0x1478D2;

int PictureCount(int category) {
  switch (category) {
    case kBends: return 3;
    case kValves:
    case kCheckValves:
    case kOrifices:
    case kEntrances: return 10;
    case kOthers: return 8;
    default: return 0;
  }
}

// A straight length of pipe from x1 to x2 around the centre line y (walls and bore).
void FittingPipe(ui::Sketch& s, ui::Twips x1, ui::Twips x2, ui::Twips y, ui::Twips bore = 150) {
  s.box(x1, y - bore, x2, y + bore, kMetal, kPipeFill);
}

void FittingArrow(ui::Sketch& s, ui::Twips x1, ui::Twips x2, ui::Twips y) {
  s.line(x1, y, x2, y, kFlowArrow, 2);
  s.polygon({{x2, y}, {x2 - 90, y - 60}, {x2 - 90, y + 60}}, kFlowArrow, kFlowArrow);
}

void FittingNumber(ui::Sketch& s, int number) {
  s.text(kPictureWidth - 60, kPictureHeight - 270, std::to_string(number), ui::Font{"Sans", 7.0f}, kMetal, ui::TextRight);
}

// Bends: a 90 degree elbow, a long-radius bend and a mitred bend.
void DrawBend(ui::Sketch& s, int n) {
  const ui::Twips y = 700;
  FittingPipe(s, 60, 700, y);
  if (n == 3) {
    s.polygon({{700, y - 150}, {1000, y - 450}, {1200, y - 250}, {700, y + 150}}, kMetal, kPipeFill);
    s.box(1050, 60, 1350, y - 300, kMetal, kPipeFill);
    return;
  }
  const ui::Twips r = n == 1 ? 300 : 550;
  // A quarter of an annulus drawn as a polygon from the horizontal leg up to the vertical one.
  std::vector<ui::Point> pts;
  const double cx = 700, cy = y - r;
  for (int i = 0; i <= 12; ++i) {
    const double a = 3.14159265 / 2 * i / 12;
    pts.push_back({cx + (r + 150) * std::sin(a), cy + (r + 150) * std::cos(a)});
  }
  for (int i = 12; i >= 0; --i) {
    const double a = 3.14159265 / 2 * i / 12;
    pts.push_back({cx + (r - 150) * std::sin(a), cy + (r - 150) * std::cos(a)});
  }
  s.polygon(pts, kMetal, kPipeFill);
  s.box(700 + r - 150, 60, 700 + r + 150, cy, kMetal, kPipeFill);
}

// Valves: the body's two cones with a stem whose top shows the kind.
void DrawValve(ui::Sketch& s, int n, bool check) {
  const ui::Twips y = 620;
  FittingPipe(s, 60, 450, y);
  FittingPipe(s, 1050, 1440, y);
  s.polygon({{450, y - 300}, {750, y}, {450, y + 300}}, kMetal, kAccent);
  s.polygon({{1050, y - 300}, {750, y}, {1050, y + 300}}, kMetal, check ? kPipeFill : kAccent);
  if (check) {
    s.line(450, y + 300, 1050, y - 300, kMetal, 2);
    s.line(1050, y - 300, 1050, y + 300, kMetal, 2);
  } else {
    s.line(750, y, 750, 150, kMetal, 2);
    switch ((n - 1) % 4) {
      case 0: s.line(600, 150, 900, 150, kMetal, 3); break;
      case 1: s.ellipse(630, 60, 870, 240, kMetal, kPipeFill); break;
      case 2: s.box(640, 60, 860, 240, kMetal, kAccent); break;
      default: s.polygon({{750, 60}, {870, 240}, {630, 240}}, kMetal, kAccent); break;
    }
  }
  FittingNumber(s, n);
}

// Orifices: a plate across the bore, thinner or thicker by kind.
void DrawOrifice(ui::Sketch& s, int n) {
  const ui::Twips y = 520;
  FittingPipe(s, 60, 1440, y, 250);
  const ui::Twips plate = 30 + 12 * n;
  const ui::Twips opening = 60 + 12 * n;
  s.box(720 - plate / 2, y - 330, 720 + plate / 2, y - opening, kMetal, kMetal);
  s.box(720 - plate / 2, y + opening, 720 + plate / 2, y + 330, kMetal, kMetal);
  FittingArrow(s, 150, 600, y);
  FittingNumber(s, n);
}

// Entrances and exits: a pipe meeting the wall of a tank, square, projecting or rounded.
void DrawEntrance(ui::Sketch& s, int n) {
  const ui::Twips y = 520;
  s.box(60, 60, 420, 1000, kMetal, 0xF0E0C0);
  const ui::Twips start = (n % 3 == 2) ? 250 : 420;
  FittingPipe(s, start, 1440, y);
  if (n % 3 == 0) {
    s.ellipse(330, y - 330, 510, y - 150, kMetal, kPipeFill);
    s.ellipse(330, y + 150, 510, y + 330, kMetal, kPipeFill);
  }
  if (n <= 5) {
    FittingArrow(s, 180, 900, y);
  } else {
    FittingArrow(s, 1300, 600, y);
  }
  FittingNumber(s, n);
}

// Other components: a box on the line with a mark of its kind.
void DrawOther(ui::Sketch& s, int n) {
  const ui::Twips y = 520;
  FittingPipe(s, 60, 1440, y);
  s.box(450, y - 330, 1050, y + 330, kMetal, kAccent);
  for (int i = 0; i < n; ++i) s.line(510 + i * 65, y - 250, 510 + i * 65, y + 250, ui::kWhite, 2);
  FittingNumber(s, n);
}

// Area changes: the smaller and larger bores with the flow direction.
void DrawAreaChange(ui::Sketch& s, int kind) {
  const ui::Twips y = 520;
  const bool contraction = kind == 1 || kind == 3;
  // The pipe's own bore is the larger one for a contraction to a smaller area and for an
  // expansion to the pipe area, the smaller one otherwise.
  FittingPipe(s, 60, 720, y, contraction ? 330 : 160);
  FittingPipe(s, 720, 1440, y, contraction ? 160 : 330);
  FittingArrow(s, 150, 1300, y);
  s.text(1440, 60, kind <= 2 ? "A" : "A(pipe)", ui::Font{"Sans", 7.0f}, kMetal, ui::TextRight);
}

}  // namespace

int PictureNumber(int category, std::int32_t id) {
  // An ID of fewer than three digits has no third digit and takes the first picture.
  int d = 0;
  if (id >= 100) d = std::to_string(id)[2] - '0';
  switch (category) {
    case kBends: return std::min(d, 2) + 1;
    case kValves:
    case kCheckValves:
    case kOrifices:
    case kEntrances: return d + 1;
    case kOthers:
      if (id >= 600001 && id <= 600006) return 1;
      if (id > 600006 && id <= 600011) return 2;
      if (id > 600011 && id <= 600021) return 3;
      if (id > 600021 && id <= 600024) return 4;
      if (id >= 601000 && id <= 601099) return 5;
      if (id >= 602000 && id <= 602099) return 6;
      if (id == 603001) return 7;
      if (id == 603002) return 8;
      return 4;
    default: return 0;
  }
}

std::string PictureName(int category, int number) {
  if (number < 1 || number > PictureCount(category)) return std::string();
  const std::string name = "fitting-" + std::to_string(category) + "-" + std::to_string(number);
  if (ui::PictureRegistry::instance().find(name)) return name;
  ui::Sketch s(kPictureWidth, kPictureHeight);
  switch (category) {
    case kBends: DrawBend(s, number); break;
    case kValves: DrawValve(s, number, false); break;
    case kCheckValves: DrawValve(s, number, true); break;
    case kOrifices: DrawOrifice(s, number); break;
    case kEntrances: DrawEntrance(s, number); break;
    default: DrawOther(s, number); break;
  }
  s.registerAs(name);
  return name;
}

std::string AreaChangePictureName(int kind) {
  if (kind < 1 || kind > 4) return std::string();
  const std::string name = "fitting-area-" + std::to_string(kind);
  if (!ui::PictureRegistry::instance().find(name)) {
    ui::Sketch s(kPictureWidth, kPictureHeight);
    DrawAreaChange(s, kind);
    s.registerAs(name);
  }
  return name;
}

std::string ReferenceText(std::int32_t source, const std::string& reference) {
  const std::string page = CommonStrings::TrimBlanks(reference);
  switch (source) {
    case 1: return "Crane Technical Paper No. 410, Page " + page + ", Crane Co., Joliet, IL, USA, 1991";
    case 2:
      return "I.E. Idelchik, Handbook of Hydraulic Resistance, 3rd Ed., Page " + page +
             ", CRC Press, Boca Raton, FL, USA, 1994";
    case 3: return "D.S. Miller, Internal Flow Systems, 2nd Ed., Page " + page + ", Gulf Publishing, Houston, TX, USA, 1990";
    case 0: return "User loss data, Reference " + page;
    default: return std::string();
  }
}

}  // namespace FittingPictures
