// The junction icon pictures: their numbers, the variants each type offers, the loader's
// fallbacks to the rotations and variants a type has, the black-and-white pictures of printing,
// and a turned icon following the rotation actually drawn.
#include "workspace/JctIconPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Drawing.h"

namespace {

bool Offered(std::int16_t type) { return (type >= 1 && type <= 21) || type == 27; }

const ui::DisplayList& Drawing(const std::string& name) {
  const ui::PictureInfo* info = ui::PictureRegistry::instance().find(name);
  EXPECT_NE(info, nullptr) << name;
  static const ui::DisplayList none;
  return info && info->drawing ? *info->drawing : none;
}

// The colours a drawing uses, outlines and fills.
std::set<ui::Color> Colours(const ui::DisplayList& list) {
  std::set<ui::Color> colours;
  for (const ui::DrawOp& op : list.ops()) {
    colours.insert(op.color);
    if (op.filled || op.kind == ui::DrawOp::FilledBox) colours.insert(op.fillColor);
  }
  return colours;
}

TEST(JctIconPicturesTest, IconNumbersReadBackTheirIconIndex) {
  EXPECT_EQ(Junction::GetJctIconKey(17, 1, 0, "s"), 17010);
  EXPECT_EQ(Junction::GetJctIconKey(17, 1, 0, "p"), 17014);
  EXPECT_EQ(Junction::GetJctIconKey(1, 2, 3, "S"), 1023);
  EXPECT_EQ(Junction::GetJctIconKey(1, 2, 3, "large"), 1027);
  const struct {
    const char* choice;
    std::int16_t index;
  } choices[] = {{"17010", 1}, {"1027", 2}, {"17000", 1}, {"27994", 99}, {"8150", 15}, {"", 1}, {"12x40", 1}};
  for (const auto& c : choices) EXPECT_EQ(Junction::GetIconIndexFromChoice(c.choice), c.index) << c.choice;
  EXPECT_EQ(Junction::GetIconIndexFromKey("170213"), 3);
  EXPECT_EQ(Junction::GetIconIndexFromKey("17021"), 0);
}

// Every offered type has at least two distinct drawings, ten colourings of each, numbered from 1
// without gaps; the variant after the last has no picture.
TEST(JctIconPicturesTest, EveryTypeOffersDistinctVariants) {
  for (std::int16_t type = 1; type <= 27; ++type) {
    SCOPED_TRACE(type);
    const std::int16_t count = WORKMOD::JctIconVariantCount(type);
    if (!Offered(type)) {
      EXPECT_EQ(count, 0);
      EXPECT_TRUE(WORKMOD::JctIconPicture(Junction::GetJctIconKey(type, 1, 0, "s")).empty());
      continue;
    }
    ASSERT_GE(count, 20);
    EXPECT_TRUE(WORKMOD::JctIconPicture(Junction::GetJctIconKey(type, count + 1, 0, "s")).empty());
    std::set<std::string> shapes;
    for (std::int16_t v = 1; v <= count; ++v) {
      const std::string name = WORKMOD::JctIconPicture(Junction::GetJctIconKey(type, v, 0, "s"));
      ASSERT_FALSE(name.empty()) << v;
      // The drawing without its colours.
      std::string shape;
      for (const ui::DrawOp& op : Drawing(name).ops()) {
        shape += std::to_string(op.kind) + ":";
        for (const ui::Point& pt : op.points) shape += std::to_string(static_cast<int>(pt.x)) + "," + std::to_string(static_cast<int>(pt.y)) + " ";
      }
      shapes.insert(shape);
    }
    EXPECT_GE(shapes.size(), 2u) << "drawings of type " << type;
    // Two colourings of one drawing differ.
    EXPECT_FALSE(Drawing(WORKMOD::JctIconPicture(Junction::GetJctIconKey(type, 1, 0, "s"))).ops() ==
                 Drawing(WORKMOD::JctIconPicture(Junction::GetJctIconKey(type, 2, 0, "s"))).ops());
  }
}

// The loader: a missing rotation falls back 3 to 1, 2 and 1 to 0; a variant the type lacks (or
// a number no variant has) falls back to variant 1 at rotation 0; a type without pictures shows
// the general component's tool picture. The variant and rotation drawn are reported.
TEST(JctIconPicturesTest, LoaderFallsBackToThePicturesATypeHas) {
  COMPDATA::LoadToolboxPrefDefaults();
  COMPDATA::WorkspacePrefs.IconSource = 0;
  const struct {
    std::int16_t type, variant, rotation;
    std::int16_t drawnVariant, drawnRotation;
  } cases[] = {
      {8, 3, 2, 3, 2},    // a valve has all four quarter turns
      {2, 5, 3, 5, 0},    // a reservoir stands upright: 3 to 1 to 0
      {2, 5, 1, 5, 0},
      {12, 3, 3, 3, 1},   // an orifice turned by half a turn looks the same: 3 to 1
      {12, 3, 2, 3, 0},   // and 2 to 0
      {17, 14, 1, 14, 1},
      {17, 0, 1, 1, 0},   // no variant 0
      {17, 55, 2, 1, 0},  // no variant 55
      {17, 300, 0, 1, 0},
      {17, 14, 90, 14, 0},  // a rotation outside 0 to 3 from a damaged file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.variant) + "/" + std::to_string(c.rotation));
    std::int16_t variant = c.variant, rotation = c.rotation;
    const std::string name = WORKMOD::LoadJctIcon(0, c.type, variant, rotation);
    EXPECT_EQ(variant, c.drawnVariant);
    EXPECT_EQ(rotation, c.drawnRotation);
    EXPECT_EQ(name, WORKMOD::JctIconPicture(Junction::GetJctIconKey(c.type, c.drawnVariant, c.drawnRotation, "s")));
  }
  // A type without pictures: the general component's tool picture.
  std::int16_t variant = 2, rotation = 1;
  EXPECT_EQ(WORKMOD::LoadJctIcon(0, 23, variant, rotation), WORKMOD::JctToolPicture(20));
  // Icon source 1: every junction of a type shows its tool's picture.
  COMPDATA::JctIconSettings[17].Icon = 7;
  variant = 14;
  rotation = 0;
  EXPECT_EQ(WORKMOD::LoadJctIcon(1, 17, variant, rotation), WORKMOD::JctIconPicture(Junction::GetJctIconKey(17, 7, 0, "s")));
  COMPDATA::LoadToolboxPrefDefaults();
}

// Printing in black and white: every variant's black-and-white picture holds black and white
// only, while the screen pictures are coloured; a rotation without a picture of its own prints
// the one the screen falls back to.
TEST(JctIconPicturesTest, BlackAndWhitePicturesHoldNoColour) {
  COMPDATA::WorkspacePrefs.IconSource = 0;
  for (std::int16_t type = 1; type <= 27; ++type) {
    if (!Offered(type)) continue;
    for (std::int16_t v = 1; v <= WORKMOD::JctIconVariantCount(type); ++v) {
      const std::string bw = WORKMOD::JctIconPicture(Junction::GetJctIconKey(type, v, 0, "p"));
      ASSERT_FALSE(bw.empty()) << type << "/" << v;
      for (ui::Color c : Colours(Drawing(bw))) EXPECT_TRUE(c == ui::kBlack || c == ui::kWhite) << type << "/" << v << ": " << c;
    }
    const std::set<ui::Color> screen = Colours(Drawing(WORKMOD::JctIconPicture(Junction::GetJctIconKey(type, 1, 0, "s"))));
    EXPECT_TRUE(std::any_of(screen.begin(), screen.end(), [](ui::Color c) { return c != ui::kBlack && c != ui::kWhite; }))
        << type;
  }
  CJctCommon reservoir;
  reservoir.JctType = 2;
  reservoir.IconIndex = 5;
  reservoir.IconRotation = 2;
  EXPECT_EQ(WORKMOD::JctIconPictureOf(reservoir, true), WORKMOD::JctIconPicture(2054));
  EXPECT_EQ(WORKMOD::JctIconPictureOf(reservoir, false), WORKMOD::JctIconPicture(2050));
}

// Turning icons: left from 0 gives 3, right from 3 gives 0; a type without a rotated picture
// keeps rotation 0, and one with only half turns comes back to its upright picture.
TEST(JctIconPicturesTest, TurnedIconFollowsTheRotationDrawn) {
  COMPDATA::WorkspacePrefs.IconSource = 0;
  WORKMOD::InstallJctIconLoader();
  const auto turned = [](std::int16_t type, std::int16_t from, std::int16_t turns) {
    CJctCommon jct;
    jct.JctType = type;
    jct.IconIndex = 3;
    jct.IconRotation = from;
    WORKMOD::RotateJctIcon(jct, turns, false);
    return jct.IconRotation;
  };
  EXPECT_EQ(turned(8, 0, -1), 3);
  EXPECT_EQ(turned(8, 3, 1), 0);
  EXPECT_EQ(turned(8, 1, 1), 2);
  EXPECT_EQ(turned(2, 0, 1), 0);
  EXPECT_EQ(turned(2, 0, -1), 0);
  EXPECT_EQ(turned(12, 0, 1), 1);
  EXPECT_EQ(turned(12, 1, 1), 0);
  EXPECT_EQ(turned(12, 0, -1), 1);
  WORKMOD::SetJctImageView({});
}

}  // namespace
