// The pump window on each of its pages, for the check every window passes (WindowCheck.h).
#include <memory>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "tests/platform/qt/WindowCheck.h"
#include "tests/support/QuadraticPump.h"
#include "windows/junctions/GlobalJctForm.h"
#include "windows/junctions/PumpForm.h"
#include "workspace/WORKMOD.h"

namespace {

// Pump 1 of a model of its own: one fitted curve configuration.
std::unique_ptr<ui::Form> PumpWindowOnPage(ui::Backend& b, int page, int model) {
  JunctionTypes::RegisterBuiltInTypes();
  Units::InitUnitFamilies();
  WORKMOD::ClearModel();
  // Leaves just slot 0, so the junction pushed below lands at index 1, matching its tag and
  // NumJcts.
  GLOBAL::JctList.resize(1);
  auto jct = std::make_unique<CJctCommon>();
  // The load flag is on while tag, type and name are set, and off again before the pump's own data
  // goes in.
  jct->SetLoadFlagForObj(1);
  jct->UpdateTagOnly(1);
  jct->InitializeJctType(17);
  jct->SetName("Feed Pump");
  jct->SetLoadFlagForObj(0);
  // The slot number must be the type initialized above, as the result is used without a null
  // check.
  CJctPump& pump = *jct->TypedSlot<CJctPump>(17);
  test_support::SetQuadraticPumpCurve(pump, 100.0f, 0.01f);
  pump.SetPumpType(static_cast<std::int16_t>(model));
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = 1;
  // Reached through the list, since jct is empty after the move.
  GLOBAL::JctList[1]->SetJctIndex(1);
  auto f = std::make_unique<PumpForm>(b);
  // The window is told its junction before load(), and the page is chosen after it.
  f->CurrentJctIndex = 1;
  f->load();
  f->TAB_Specs.setTab(page);
  return f;
}

// The global junction edit window over the same model, with the common data parameters listed.
std::unique_ptr<ui::Form> GlobalEditWindow(ui::Backend& b, bool parameters) {
  // The pump window is built only for the model it leaves in the globals, and is unloaded before
  // the edit window is made.
  auto pump = PumpWindowOnPage(b, 0, 0);
  pump->unload();
  auto f = std::make_unique<GlobalJctForm>(b);
  f->load();
  if (parameters) {
    // Slot 0 serves as a scratch junction that supplies the common parameters for the grid. The
    // grid then takes the place of the label shown while it is hidden.
    GLOBAL::JctList[0] = std::make_unique<CJctCommon>();
    GLOBAL::JctList[0]->InitializeJctType(1);
    GLOBAL::JctList[0]->FillEditGridJctCommon(f->GRD_SpecificJctChanges, *GLOBAL::JctList[0], true);
    f->GRD_SpecificJctChanges.setVisible(true);
    f->LBL_GridHidden.setVisible(false);
    f->GRD_SpecificJctChanges.autoSize(2, 4);
  }
  return f;
}

// Entries on the same page differ by the last argument, the pump type: PumpCurve and FixedFlow
// both open page 0, with 0 and 1.
const WindowRegistration kJunctionWindows{{
    {"PumpForm-PumpCurve", [](ui::Backend& b) { return PumpWindowOnPage(b, 0, 0); }},
    {"PumpForm-FixedFlow", [](ui::Backend& b) { return PumpWindowOnPage(b, 0, 1); }},
    {"PumpForm-VariableSpeed", [](ui::Backend& b) { return PumpWindowOnPage(b, 1, 0); }},
    {"PumpForm-Transient", [](ui::Backend& b) { return PumpWindowOnPage(b, 4, 0); }},
    {"PumpForm-Optional", [](ui::Backend& b) { return PumpWindowOnPage(b, 5, 0); }},
    {"PumpForm-Optimization", [](ui::Backend& b) { return PumpWindowOnPage(b, 6, 0); }},
    {"PumpForm-Notes", [](ui::Backend& b) { return PumpWindowOnPage(b, 7, 0); }},
    {"GlobalJctForm", [](ui::Backend& b) { return GlobalEditWindow(b, false); }},
    {"GlobalJctForm-CommonParameters", [](ui::Backend& b) { return GlobalEditWindow(b, true); }},
    {"GlobalJctCommonForm",
     [](ui::Backend& b) {
       // Sets up no model of its own, unlike the other entries.
       auto f = std::make_unique<GlobalJctCommonForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
