// The loss-component windows on their pages, for the check every window passes (WindowCheck.h).
#include <memory>
#include <string>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "tests/platform/qt/WindowCheck.h"
#include "windows/junctions/CheckValveForm.h"
#include "windows/junctions/ElbowForm.h"
#include "windows/junctions/GeneralComponentForm.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/OrificeForm.h"
#include "windows/junctions/ReliefValveForm.h"
#include "windows/junctions/ScreenForm.h"
#include "windows/junctions/VenturiForm.h"
#include "workspace/WORKMOD.h"

namespace {

// Junction 1 of a model of its own, of the window's type, shown on a page of the window; with
// a loss kind the option is clicked first. heat: the model has heat transfer.
template <class W>
std::unique_ptr<ui::Form> LossWindowOnPage(ui::Backend& b, std::int16_t type, int page, int lossKind = -1, bool heat = false) {
  // W must have CurrentJctIndex, OPT_Loss, TAB_Specs and TAB_Curve, even if no loss kind is ever
  // passed for it: the tests on lossKind are made at run time, so both branches are compiled for
  // each window. The type must be the junction type that belongs to W; nothing here checks that
  // the two match.
  JunctionTypes::RegisterBuiltInTypes();
  Units::InitUnitFamilies();
  WORKMOD::ClearModel();
  // Set before the window is made and loaded, and put back to 0 before returning, so that a window
  // with heat transfer doesn't change the ones built after it.
  COMPDATA::SysProps.PropertyVariation = heat ? 2 : 0;
  // Slot 0 stays as a filler, so the junction pushed below gets index 1, the one the window is
  // told to show.
  GLOBAL::JctList.resize(1);
  auto jct = std::make_unique<CJctCommon>();
  jct->SetLoadFlagForObj(1);
  jct->UpdateTagOnly(1);
  jct->InitializeJctType(type);
  jct->SetLoadFlagForObj(0);
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = 1;
  GLOBAL::JctList[1]->SetJctIndex(1);
  auto f = std::make_unique<W>(b);
  f->CurrentJctIndex = 1;
  f->load();
  // Zero is a real option, so -1 stands for none. The option is set after load() and before the
  // page is chosen, and only then is the curve tab switched as well.
  if (lossKind >= 0) f->OPT_Loss[lossKind].setValue(true);
  f->TAB_Specs.setTab(page);
  if (lossKind >= 0) f->TAB_Curve.setTab(2);
  COMPDATA::SysProps.PropertyVariation = 0;
  return f;
}

// A mitre bend at an angle other than 90 degrees.
std::unique_ptr<ui::Form> MitreBendAtAnAngle(ui::Backend& b) {
  // Starts from the plain elbow window, type 6 on page 0. The cast holds because the template was
  // asked for an ElbowForm. The bend type is chosen first, then the option for another angle, and
  // the angle is typed last.
  auto f = LossWindowOnPage<ElbowForm>(b, 6, 0);
  auto& bend = static_cast<ElbowForm&>(*f);
  bend.OPT_Type[2].setValue(true);
  bend.OPT_Angle[1].setValue(true);
  bend.TXT_Angle.setText("60");
  return f;
}

// The numbers are junction type, page and, where given, loss kind: 12, 0, 3 is an orifice on page
// 0 with option 3 set. The thermal data entry has to spell out -1 for no loss kind in order to
// reach the heat argument after it. A new entry needs the type number that goes with its window
// class.
const WindowRegistration kLossComponentWindows{{
    {"OrificeForm", [](ui::Backend& b) { return LossWindowOnPage<OrificeForm>(b, 12, 0); }},
    {"OrificeForm-Curve", [](ui::Backend& b) { return LossWindowOnPage<OrificeForm>(b, 12, 0, 3); }},
    {"OrificeForm-Optional", [](ui::Backend& b) { return LossWindowOnPage<OrificeForm>(b, 12, 1); }},
    {"OrificeForm-Optimization", [](ui::Backend& b) { return LossWindowOnPage<OrificeForm>(b, 12, 2); }},
    {"ScreenForm", [](ui::Backend& b) { return LossWindowOnPage<ScreenForm>(b, 14, 0); }},
    {"VenturiForm", [](ui::Backend& b) { return LossWindowOnPage<VenturiForm>(b, 13, 0); }},
    {"GeneralComponentForm", [](ui::Backend& b) { return LossWindowOnPage<GeneralComponentForm>(b, 20, 0); }},
    {"GeneralComponentForm-Optional", [](ui::Backend& b) { return LossWindowOnPage<GeneralComponentForm>(b, 20, 1); }},
    {"CheckValveForm", [](ui::Backend& b) { return LossWindowOnPage<CheckValveForm>(b, 10, 0); }},
    {"CheckValveForm-Optional", [](ui::Backend& b) { return LossWindowOnPage<CheckValveForm>(b, 10, 1); }},
    {"ReliefValveForm", [](ui::Backend& b) { return LossWindowOnPage<ReliefValveForm>(b, 21, 0); }},
    {"ReliefValveForm-VariableCv", [](ui::Backend& b) { return LossWindowOnPage<ReliefValveForm>(b, 21, 0, 5); }},
    {"ElbowForm", [](ui::Backend& b) { return LossWindowOnPage<ElbowForm>(b, 6, 0); }},
    {"ElbowForm-MitreAtAnAngle", MitreBendAtAnAngle},
    {"HexForm", [](ui::Backend& b) { return LossWindowOnPage<HexForm>(b, 15, 0); }},
    {"HexForm-TubeConfiguration", [](ui::Backend& b) { return LossWindowOnPage<HexForm>(b, 15, 0, 4); }},
    {"HexForm-ThermalData", [](ui::Backend& b) { return LossWindowOnPage<HexForm>(b, 15, 1, -1, true); }},
    {"HexForm-Optional", [](ui::Backend& b) { return LossWindowOnPage<HexForm>(b, 15, 2); }},
    {"HexForm-Optimization", [](ui::Backend& b) { return LossWindowOnPage<HexForm>(b, 15, 3); }},
    {"HexForm-Notes", [](ui::Backend& b) { return LossWindowOnPage<HexForm>(b, 15, 4); }},
}};

}  // namespace
