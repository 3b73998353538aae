// The Model Data window, listing a small model, for the check every window passes
// (WindowCheck.h).
#include <memory>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "model/optimization/CvrkManager.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"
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
  GLOBAL::InputChanged = false;  // as the window's activation leaves it
  f->LayoutView(0);
  return f;
}

// The general area alone, on its goal seek and control list.
std::unique_ptr<ui::Form> ModelDataGoalSeek(ui::Backend& b) {
  auto f = ModelDataWithModel(b);
  CvrkManager& vrk = GLOBAL::VrkManager;
  CvrkVariable* v = vrk.VariableObj(vrk.AddVariable(1, 1));
  v->ObjectType = 2;
  v->Apply = true;
  CvrkGoal* g = vrk.GoalObj(vrk.AddGoal());
  g->ObjectType = 0;
  g->Object1Tag = "1";
  g->Object1Location = 2;
  g->ParameterType = 4;
  g->GoalValue = 50.0f;
  g->GoalValueUnits = "psia";
  g->Apply = true;
  INPUTMOD::ListVRKData();
  vrk.ClearAllData();
  auto& md = static_cast<InputForm&>(*f);
  md.TBS_MDGeneral.select(3);
  md.LayoutView(4);
  return f;
}

const WindowRegistration kModelDataWindows{{
    {"InputForm", ModelDataWithModel},
    {"InputForm-GoalSeek", ModelDataGoalSeek},
}};

}  // namespace
