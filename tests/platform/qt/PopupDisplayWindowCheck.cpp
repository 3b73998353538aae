// The pop-up display of a pipe, as a right-click on its number in the Output window shows it, for
// the check every window passes (WindowCheck.h).
#include <memory>

#include "common/GLOBAL.h"
#include "tests/app/ExampleModelBuilder.h"
#include "tests/platform/qt/WindowCheck.h"
#include "workspace/PopupDisplayForm.h"

namespace {

class PicturedPopup : public PopupDisplayForm {
 public:
  explicit PicturedPopup(ui::Backend& b) : PopupDisplayForm(b) {}
  ~PicturedPopup() override { WORKMOD::ClearModel(); }
};

const WindowRegistration kPopupWindows{{
    {"PopupDisplayForm",
     [](ui::Backend& b) {
       WORKMOD::ClearModel();
       GLOBAL::JctList.resize(1);
       GLOBAL::PipeList.resize(1);
       example_models::BuildPumpedLoop();
       auto f = std::make_unique<PicturedPopup>(b);
       f->load();
       WORKMOD::FillPipePopup(*f, GLOBAL::PipeList[1]->Number());
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
