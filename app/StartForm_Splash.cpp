/*
 * Lays out the start window in fixed twips, fills in its texts and pictures, and moves the logo
 * across it. The constructor sets the positions that the later calls build on, so SetPictures
 * belongs before Animate. Each logo position is computed from IMG_Rurevuv, which stays still, so
 * rounding does not build up from step to step.
 */
#include "app/StartForm_Splash.h"

#include <cmath>

#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "files/VERSION.h"

namespace StartForm {

SplashWindow::SplashWindow(ui::Backend& backend) : ui::Form(backend, "StartForm", "") {
  // A window of fixed design: the logo moves over it by code.
  layoutPolicy = ui::LayoutPolicy::Absolute;
  FRM_Outline.layoutPolicy = ui::LayoutPolicy::Absolute;
  move(0, 0, 7800, 5100);
  FRM_Outline.move(120, 60, 7440, 4500);
  lblProductName.move(1740, 465, 5580, 360);
  lblVersion.move(1740, 1005, 5580, 300);
  LBL_PreRelease.move(1740, 1305, 5580, 300);
  lblDescription.move(1740, 1785, 5580, 1800);
  lblAdditionalInfo.move(405, 3840, 6900, 300);
  IMG_Rurevuv.move(405, 2985, 480, 480);
  // The logo starts exactly over the product picture, matching step 0 of the glide.
  imgLogo.move(405, 2985, 480, 480);
  IMG_Rurevuv.stretch = true;
  imgLogo.stretch = true;
  ui::Font title = lblProductName.font();
  title.bold = true;
  title.size = 14;
  lblProductName.setFont(title);
}

void SplashWindow::SetTexts() {
  lblProductName.setCaption(VERSION::GetVersionText(5));
  lblVersion.setCaption(VERSION::GetVersionText(1));
  LBL_PreRelease.setCaption(VERSION::GetVersionText(4));
  lblDescription.setCaption(VERSION::GetCopyrightText());
  lblAdditionalInfo.setCaption("See About " + GLOBAL::AppTitle + " for additional copyright information.");
}

void SplashWindow::SetPictures() {
  const std::string picture = ProductPicture();
  IMG_Rurevuv.picture = picture;
  imgLogo.picture = picture;
  // These moves are relative: the tops go from 1005 to 825 and from 1305 to 1125, and a second
  // call would lift them again.
  lblVersion.move(lblVersion.left(), lblVersion.top() - 180);
  LBL_PreRelease.move(LBL_PreRelease.left(), LBL_PreRelease.top() - 180);
}

void SplashWindow::MoveLogo(int step) {
  const double n = step;
  const double left = IMG_Rurevuv.left(), top = IMG_Rurevuv.top();
  const double size = std::round(480.0 + 4.8 * n);
  // At step 50 the top is 2985 - 2520 * 0.5 = 1725 and the size 720; left stays 405.
  imgLogo.move(std::round(left - (left - 405.0) * n / 100.0), std::round(top - (top - 465.0) * n / 100.0), size, size);
}

void SplashWindow::Animate() {
  MoveLogo(0);
  show();
  for (int step = 1; step <= 100; ++step) {
    MoveLogo(step);
    backend().doEvents();
  }
}

}  // namespace StartForm
