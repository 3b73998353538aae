// The Model Data Control window on each of its tabs, for the check every window passes
// (WindowCheck.h).
#include <memory>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "tests/platform/qt/WindowCheck.h"
#include "windows/InputPreferenceForm.h"

namespace {

std::unique_ptr<ui::Form> ModelDataControl(ui::Backend& b, int tab) {
  if (!GLOBAL::TemplatePipe) {
    GLOBAL::TemplatePipe = std::make_unique<CPipe>();
    GLOBAL::TemplatePipe->ThisIsATempObj = true;
    GLOBAL::TemplatePipe->SetMDDefaults();
  }
  if (!GLOBAL::TemplateJct) {
    JunctionTypes::RegisterBuiltInTypes();
    GLOBAL::TemplateJct = std::make_unique<CJctCommon>();
    GLOBAL::TemplateJct->SetObjWithAllJctTypes();
    GLOBAL::TemplateJct->ThisIsATempObj = true;
    GLOBAL::TemplateJct->SetMDDefaults();
  }
  COMPDATA::ModelDataPrefs = ModelDataPrefsData();
  // A model with reservoirs, valves and pumps: the junction list offers those types.
  COMPDATA::JctTypeCounts.fill(0);
  COMPDATA::JctTypeCounts[2] = 2;
  COMPDATA::JctTypeCounts[8] = 3;
  COMPDATA::JctTypeCounts[17] = 1;
  auto f = std::make_unique<InputPreferenceForm>(b);
  f->load();
  f->TAB_Input.setTab(tab);
  return f;
}

const WindowRegistration kModelDataControlWindows{{
    {"InputPreferenceForm", [](ui::Backend& b) { return ModelDataControl(b, 0); }},
    {"InputPreferenceForm-Objects", [](ui::Backend& b) { return ModelDataControl(b, 1); }},
    {"InputPreferenceForm-ScenarioFormat", [](ui::Backend& b) { return ModelDataControl(b, 2); }},
    {"InputPreferenceForm-Other", [](ui::Backend& b) { return ModelDataControl(b, 3); }},
}};

}  // namespace
