// The Scenario Manager and Batch Run windows over a small scenario tree, for the check every
// window passes (WindowCheck.h).
#include <memory>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/BatchManagerForm.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "tests/platform/qt/WindowCheck.h"
#include "workspace/WORKMOD.h"

namespace {

void ScenarioTree() {
  WORKMOD::ClearModel();
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  m.ClearAllScenarios();
  m.AddScenario("Base Scenario", "", "", 0, 0);
  m.AddScenario("Summer Peak Demand", "Base Scenario", "Pumps at full speed", 0, -1);
  m.AddScenario("Night", "Base Scenario/Summer Peak Demand", "", 0, -1);
  m.AddScenario("Winter", "Base Scenario", "", 0, 0);
}

// Each window clears the tree again when it goes.
template <class F>
class Pictured : public F {
 public:
  explicit Pictured(ui::Backend& b) : F(b) {}
  ~Pictured() override { COMPDATA::ScenarioManager.reset(); }
};

const WindowRegistration kScenarioWindows{{
    {"ScenarioMgrForm",
     [](ui::Backend& b) {
       ScenarioTree();
       auto f = std::make_unique<Pictured<ScenarioMgrForm>>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"BatchManagerForm",
     [](ui::Backend& b) {
       ScenarioTree();
       auto f = std::make_unique<Pictured<BatchManagerForm>>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
