// The Output Control window on each of its tabs, opened on a small model, and the scenario
// chooser of its multiple-scenario tab, for the check every window passes (WindowCheck.h).
#include <memory>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputPreferenceForm.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/SelectScenarioForm.h"
#include "tests/app/ExampleModelBuilder.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// The window over the pumped loop, with two junction deltas and two scenarios in the
// multiple-scenario list; the model is cleared again when the window goes.
class PicturedOutputControl : public OutputPreferenceForm {
 public:
  explicit PicturedOutputControl(ui::Backend& b) : OutputPreferenceForm(b, nullptr) {}
  // Puts back the globals that OutputControlModel fills. This body runs before the base class
  // destructor, so the form is torn down with the model already cleared and the scenario manager
  // null.
  ~PicturedOutputControl() override {
    WORKMOD::ClearModel();
    COMPDATA::JctDeltas.assign(1, JctDeltaData{});
    COMPDATA::NumJctDeltas = 0;
    COMPDATA::ScenarioManager.reset();
    COMPDATA::OutputControl = OutputControlData{};
  }
};

// Must run before the window is constructed, because it replaces the global model, output
// settings, deltas and scenario manager that the window is opened on.
void OutputControlModel() {
  OUTPUT::InitOutputParams();
  WORKMOD::ClearModel();
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  example_models::BuildPumpedLoop();
  // The defaults come first: the title, reference and multiple-scenario flag below are changes to
  // them and could be overwritten if the order were reversed.
  COMPDATA::SetOutputPrefDefaults(COMPDATA::OutputControl, 0, true);
  COMPDATA::OutputControl.AnalysisTitle = "Cooling Water Loop";
  COMPDATA::OutputControl.AnalysisReference = "Plant 2, north header\r\nRevision B";
  COMPDATA::OutputControl.MultiScenOutput = 1;
  // Entry 0 is a blank filler. The two deltas pushed next land at 1 and 2, so the vector has three
  // entries while NumJctDeltas is 2.
  COMPDATA::JctDeltas.assign(1, JctDeltaData{});
  COMPDATA::JctDeltas.push_back(JctDeltaData{1, "psid", 1, -2});
  COMPDATA::JctDeltas.push_back(JctDeltaData{7, "feet", 2, 3});
  COMPDATA::NumJctDeltas = 2;
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  m.ClearAllScenarios();
  m.AddScenario("Base Scenario", "", "", 0, 0);
  // The second argument names the parent, so a parent has to be added before its children.
  m.AddScenario("Summer Peak Demand", "Base Scenario", "", 0, 0);
  m.AddScenario("Winter", "Base Scenario", "", 0, 0);
  // Two of the three scenarios go to the output list, which leaves one that exists but is not
  // listed for output.
  m.AddOutputScenario(1, 0xFFFFFF);
  m.AddOutputScenario(2, 0x0000FF);
}

// The lambda outlives this call, so it captures tab by value. It also rebuilds the model each time
// it runs, since the previous window's destructor has cleared it.
WindowState OutputControlTab(const char* name, int tab) {
  return {name, [tab](ui::Backend& b) {
            OutputControlModel();
            auto f = std::make_unique<PicturedOutputControl>(b);
            f->load();
            f->TAB_Output.setTab(tab);
            return std::unique_ptr<ui::Form>(std::move(f));
          }};
}

// The pipe table's parameters by category, with the description of the chosen one.
std::unique_ptr<ui::Form> OutputControlDescribed(ui::Backend& b) {
  OutputControlModel();
  auto f = std::make_unique<PicturedOutputControl>(b);
  f->load();
  f->TAB_OutputTypeParameters.setTab(1);
  // If the parameter has no node, the tree is left as it loaded and the description is still shown
  // below.
  if (ui::TreeView::Node* node = f->TVW_OutputTypeParameters.node("P7")) {
    if (node->parent) f->TVW_OutputTypeParameters.setExpanded(*node->parent, true);
    f->TVW_OutputTypeParameters.select(node);
  }
  f->CHK_ShowDescriptions.setValue(1);
  // The same parameter as the node key "P7" above; change the two together, or the description
  // will not match the selection.
  f->ShowParamDescription(7);
  return f;
}

// The OutputControlTab calls run when this table is built, but they only make entries; the model
// is not touched until an entry is called.
const WindowRegistration kOutputControlWindows{{
    {"OutputPreferenceForm-Described", OutputControlDescribed},
    OutputControlTab("OutputPreferenceForm-General", 1),
    OutputControlTab("OutputPreferenceForm-Format", 2),
    OutputControlTab("OutputPreferenceForm-ShowObjects", 3),
    OutputControlTab("OutputPreferenceForm-Deltas", 4),
    OutputControlTab("OutputPreferenceForm-MultiScenario", 5),
    {"SelectScenarioForm",
     [](ui::Backend& b) {
       COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
       CScenarioManager& m = *COMPDATA::ScenarioManager;
       m.ClearAllScenarios();
       m.AddScenario("Base Scenario", "", "", 0, 0);
       m.AddScenario("Summer Peak Demand", "Base Scenario", "", 0, 0);
       // A deeper parent is given as its path from the root with slashes, which puts this scenario
       // two levels below the base one.
       m.AddScenario("Night", "Base Scenario/Summer Peak Demand", "", 0, 0);
       m.AddScenario("Winter", "Base Scenario", "", 0, 0);
       m.AddToSelectedScenarios(4);
       auto f = std::make_unique<SelectScenarioForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
