#pragma once
// RurevuvIconForm: a window that is never shown; it only carries the large product picture
// (IMG_Rurevuv64), which the start window and the tip of the day take from it.
#include <string>

#include "platform/ui/Form.h"

class RurevuvIconForm : public ui::Form {
 public:
  explicit RurevuvIconForm(ui::Backend& backend);

  ui::Image IMG_Rurevuv64{*this, "IMG_Rurevuv64"};

  // The large product picture: loads the window, takes its picture and unloads it again.
  static std::string LargeProductPicture(ui::Backend& backend);
};
