#include "app/RurevuvIconForm.h"

#include "app/StartForm.h"
#include "platform/ui/Layout.h"

RurevuvIconForm::RurevuvIconForm(ui::Backend& backend) : ui::Form(backend, "RurevuvIconForm", "Rurevuv") {
  IMG_Rurevuv64.move(0, 0, 960, 960);
  IMG_Rurevuv64.stretch = true;
  IMG_Rurevuv64.picture = StartForm::ProductPicture();
  setLayout(ui::lay::Column({IMG_Rurevuv64}));
}

std::string RurevuvIconForm::LargeProductPicture(ui::Backend& backend) {
  RurevuvIconForm form(backend);
  form.load();
  const std::string picture = form.IMG_Rurevuv64.picture;
  form.unload();
  return picture;
}
