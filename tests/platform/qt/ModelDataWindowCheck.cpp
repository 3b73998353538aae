// The Model Data window, listing a small model, for the check every window passes
// (WindowCheck.h).
#include <memory>

#include "app/GLOBAL.h"
#include "app/InputForm.h"
#include "app/MDI_Form.h"
#include "output/INPUTMOD.h"
#include "tests/app/ExampleModelBuilder.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// The window with its own main window: the listing reads the model the builder leaves.
struct ModelDataMain {
  explicit ModelDataMain(ui::Backend& b) : main(b) {}
  MDI_Form main;
};
class PicturedModelData : private ModelDataMain, public InputForm {
 public:
  explicit PicturedModelData(ui::Backend& b) : ModelDataMain(b), InputForm(b, &main) {}
  ~PicturedModelData() override { WORKMOD::ClearModel(); }
};

std::unique_ptr<ui::Form> ModelDataWithModel(ui::Backend& b) {
  if (!GLOBAL::TemplateJct) {
    GLOBAL::TemplateJct = std::make_unique<CJctCommon>();
    GLOBAL::TemplateJct->SetObjWithAllJctTypes();
    GLOBAL::TemplateJct->ThisIsATempObj = true;
    COMPDATA::LoadMDDefaults();
  }
  if (!GLOBAL::TemplatePipe) {
    GLOBAL::TemplatePipe = std::make_unique<CPipe>();
    GLOBAL::TemplatePipe->SetMDDefaults();
  }
  WORKMOD::ClearModel();
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  example_models::BuildPumpedLoop();
  auto f = std::make_unique<PicturedModelData>(b);
  f->load();
  f->move(0, 0, 13000, 10500);
  INPUTMOD::BuildModelDataListing();
  f->ArrangePanes();
  return f;
}

const WindowRegistration kModelDataWindows{{
    {"InputForm", ModelDataWithModel},
}};

}  // namespace
