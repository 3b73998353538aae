// The Select Special window over a small model, with a range criterion and with a value list,
// and limited to pipes, for the check every window passes (WindowCheck.h).
#include <memory>

#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctType.h"
#include "output/windows/SelectSpecialForm.h"
#include "tests/app/ExampleModelBuilder.h"
#include "tests/platform/qt/WindowCheck.h"
#include "workspace/WORKMOD.h"

namespace {

// The window over the pumped loop; the model is cleared again when the window goes.
class PicturedSelectSpecial : public SelectSpecialForm {
 public:
  explicit PicturedSelectSpecial(ui::Backend& b) : SelectSpecialForm(b) {}
  ~PicturedSelectSpecial() override { WORKMOD::ClearModel(); }
};

WindowState SelectSpecialState(const char* name, std::int16_t objType, std::int32_t type, std::int32_t property) {
  return {name, [=](ui::Backend& b) {
            // The junction types the model's junctions take, whatever window was checked before.
            JunctionTypes::RegisterBuiltInTypes();
            WORKMOD::ClearModel();
            GLOBAL::JctList.resize(1);
            GLOBAL::PipeList.resize(1);
            example_models::BuildPumpedLoop();
            auto f = std::make_unique<PicturedSelectSpecial>(b);
            f->load();
            f->SetAllowOnlyObjType(objType);
            f->CMB_SelectionType.setListIndex(CommonControls::FindComboIndexByItemData(f->CMB_SelectionType, type));
            if (property >= 0)
              f->CMB_SubSelectionType.setListIndex(
                  CommonControls::FindComboIndexByItemData(f->CMB_SubSelectionType, property));
            if (f->LST_ShowPipes.listCount() > 1) f->LST_ShowPipes.setSelected(1, true);
            return std::unique_ptr<ui::Form>(std::move(f));
          }};
}

const WindowRegistration kSelectSpecialWindows{{
    SelectSpecialState("SelectSpecialForm", 0, SelectSpecialForm::kNumberRange, -1),
    SelectSpecialState("SelectSpecialForm-Diameter", 0, SelectSpecialForm::kPipeInput, SelectSpecialForm::kPipeDiameter),
    SelectSpecialState("SelectSpecialForm-ValueList", 0, SelectSpecialForm::kOptimization,
                       SelectSpecialForm::kLinkGroupsNoDependent),
    SelectSpecialState("SelectSpecialForm-PipesOnly", 2, SelectSpecialForm::kPipeInput, SelectSpecialForm::kPipeLinking),
}};

}  // namespace
