// The equation pictures beside curve fits: which picture each combination of selectors and curve
// kind takes, and what the picture shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"

namespace {

TEST(EquationPicture, SelectorsAndKindChooseThePicture) {
  struct Case {
    std::int16_t first, second, kind;
    int picture;
  };
  const Case cases[] = {
      {0, 0, 1, 1},   {0, 1, 1, 2},   {1, 0, 1, 3},   {1, 1, 1, 4},   {2, 1, 1, 6},   {3, 0, 1, 7},
      {0, 2, 1, 13},  {1, 3, 1, 16},  {0, 4, 1, 19},  {1, 4, 1, 20},  {0, 6, 1, 46},  {1, 6, 1, 47},
      {2, 4, 1, 0},   {7, 1, -1, 24}, {3, 9, -2, 12}, {4, 0, -2, 0},  {0, 4, 2, 50},  {1, 4, 2, 51},
      {0, 3, 2, 41},  {1, 2, 2, 42},  {3, 1, 2, 39},  {2, 2, 2, 0},   {0, 4, -3, 29}, {2, 1, -3, 31},
      {1, 2, -3, 0},  {0, 0, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Junction::EquationPictureNumber(c.first, c.second, c.kind), c.picture)
        << c.first << "," << c.second << "," << c.kind;
}

TEST(EquationPicture, ShowsTheDrawnEquationAndKeepsThePictureOtherwise) {
  ui::test::Harness h;
  ui::Form form(h, "HostForm", "Host");
  ui::Image image(form, "IMG_Equation");
  image.setVisible(false);
  Junction::ShowCurveFitEquation(1, 0, 1, 4, false, image);  // head against mass flow
  EXPECT_TRUE(image.visible());
  ASSERT_EQ(image.picture, "equation-3");
  const ui::PictureInfo* info = ui::PictureRegistry::instance().find(image.picture);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->drawing, nullptr);
  // The exponents are raised pieces of their own.
  EXPECT_EQ(info->drawing->texts(), (std::vector<std::string>{"dH = a + bm + cm", "2", " + dm", "3", " + em", "4"}));
  EXPECT_GT(info->width, 0);
  // A combination without a picture shows the image but keeps what it held.
  Junction::ShowCurveFitEquation(2, 4, 1, 4, false, image);
  EXPECT_EQ(image.picture, "equation-3");
  // Variable K and the speed exponent of the required suction head.
  EXPECT_EQ(ui::PictureRegistry::instance().find(Junction::EquationPictureName(9))->drawing->texts().front(),
            "K = a + bQ + cQ");
  const auto npsh = ui::PictureRegistry::instance().find(Junction::EquationPictureName(23))->drawing->texts();
  EXPECT_EQ(npsh.front(), "NPSHR");
  EXPECT_EQ(npsh.back(), "k");
  EXPECT_EQ(Junction::EquationPictureName(52), "");
}

}  // namespace
