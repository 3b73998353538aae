#pragma once
// The start window shown while the program starts: the product's name, version and copyright
// lines, and a logo that glides from the product picture to the top left and grows.
#include "platform/ui/Form.h"

namespace StartForm {

class SplashWindow : public ui::Form {
 public:
  explicit SplashWindow(ui::Backend& backend);

  ui::Frame FRM_Outline{*this, "FRM_Outline"};
  ui::Label lblProductName{FRM_Outline, "lblProductName"};
  ui::Label lblVersion{FRM_Outline, "lblVersion"};
  ui::Label LBL_PreRelease{FRM_Outline, "LBL_PreRelease"};
  ui::Label lblDescription{FRM_Outline, "lblDescription"};
  ui::Label lblAdditionalInfo{FRM_Outline, "lblAdditionalInfo"};
  ui::Image IMG_Rurevuv{FRM_Outline, "IMG_Rurevuv"};
  ui::Image imgLogo{FRM_Outline, "imgLogo"};

  // Fills the labels from the program's identity (version texts, copyright lines, title).
  void SetTexts();
  // The product picture on the window and its logo; the version labels move up beside it.
  void SetPictures();
  // The logo at animation step n (0 to 100): from the product picture's corner to (405, 465),
  // growing from 480 to 960 twips square.
  void MoveLogo(int step);
  // The whole glide, giving the message loop a turn at each step.
  void Animate();
};

}  // namespace StartForm
