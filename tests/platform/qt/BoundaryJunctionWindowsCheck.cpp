// The boundary and branch junction windows on each of their pages, for the check every window
// passes (WindowCheck.h).
#include <cstdint>
#include <memory>
#include <string>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "tests/platform/qt/WindowCheck.h"
#include "windows/junctions/AreaChangeForm.h"
#include "windows/junctions/BranchForm.h"
#include "windows/junctions/DeadendForm.h"
#include "windows/junctions/FlowJctForm.h"
#include "windows/junctions/JetPumpForm.h"
#include "windows/junctions/PressureJctForm.h"
#include "windows/junctions/ReservoirForm.h"
#include "windows/junctions/SprayForm.h"
#include "windows/junctions/TeeWyeForm.h"
#include "windows/junctions/VolumeBalanceForm.h"
#include "workspace/WORKMOD.h"

namespace {

// Junction 1 of a model of its own, of the window's type; `prepare` gives it its data.
template <class W>
std::unique_ptr<ui::Form> OnPage(ui::Backend& b, std::int16_t type, int page, void (*prepare)(CJctCommon&) = nullptr) {
  JunctionTypes::RegisterBuiltInTypes();
  Units::InitUnitFamilies();
  WORKMOD::ClearModel();
  GLOBAL::JctList.resize(1);
  auto jct = std::make_unique<CJctCommon>();
  jct->SetLoadFlagForObj(1);
  jct->UpdateTagOnly(1);
  jct->InitializeJctType(type);
  jct->SetLoadFlagForObj(0);
  if (prepare) prepare(*jct);
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = 1;
  GLOBAL::JctList[1]->SetJctIndex(1);
  auto f = std::make_unique<W>(b);
  f->CurrentJctIndex = 1;
  f->load();
  f->TAB_Specs.setTab(page);
  return f;
}

void ClosedTankWithTable(CJctCommon& jct) {
  CJctReservoir& tank = *jct.TypedSlot<CJctReservoir>(2);
  tank.ReservoirType = 2;
  tank.UseTankVolumeData = 1;
  tank.TankAreaUnits = "feet3";
  tank.AddTankVolumeData(0.0f, 0.0f);
  tank.AddTankVolumeData(10.0f, 100.0f);
  tank.PressureMaxUnits = "psia";
  tank.PressureMax = 50.0f;
}

void SprayCurve(CJctCommon& jct) {
  CJctSpray& spray = *jct.TypedSlot<CJctSpray>(16);
  spray.LossType = 3;
  spray.CurveFitType = 1;
  spray.NumCurveFitConsts = 3;
  spray.SetCurveFitConstant(2, 0.01f);
}

// A 4 in pipe 1 ending at the junction and a 2 in pipe 2 leaving it: a contraction.
void ContractingPipes(CJctCommon& jct) {
  GLOBAL::PipeList.resize(1);
  for (std::int16_t n : {1, 2}) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = n;
    pipe.UpdateTagOnly(n);
    pipe.SetID(n == 1 ? 4.0f : 2.0f);
    pipe.SetIDUnits("inches");
  }
  GLOBAL::NumPipes = 2;
  jct.AddPipe(1, false, true);
  jct.AddPipe(-2, false, true);
  jct.TypedSlot<CJctAreaChange>(5)->ACType = 0;
}

// The area change window over those pipes. The window's own copy of the junction keeps only one
// pipe in this bare model, whose junction types carry no pipe limits: the leaving pipe is added
// to the copy as well.
std::unique_ptr<ui::Form> ContractionWindow(ui::Backend& b) {
  auto f = OnPage<AreaChangeForm>(b, 5, 0, ContractingPipes);
  auto& window = static_cast<AreaChangeForm&>(*f);
  if (window.FormJctObj->PipeNumber(2) == 0) window.FormJctObj->AddPipe(-2, false, true);
  window.ShowAreaRatio();
  return f;
}

// A symmetrical wye whose arrangement is turned a quarter turn.
void TurnedWye(CJctCommon& jct) {
  CJctTeeWye& wye = *jct.TypedSlot<CJctTeeWye>(7);
  wye.TYType = 3;
  wye.Rotation = 1;
}

const WindowRegistration kBoundaryJunctionWindows{{
    {"ReservoirForm-Model", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 0); }},
    {"ReservoirForm-ClosedTank", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 0, ClosedTankWithTable); }},
    {"ReservoirForm-Pipes", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 1); }},
    {"ReservoirForm-Transient", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 2); }},
    {"ReservoirForm-Optional", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 3); }},
    {"ReservoirForm-Optimization", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 4); }},
    {"PressureJctForm-Model", [](ui::Backend& b) { return OnPage<PressureJctForm>(b, 4, 0); }},
    {"PressureJctForm-Losses", [](ui::Backend& b) { return OnPage<PressureJctForm>(b, 4, 1); }},
    {"PressureJctForm-Transient", [](ui::Backend& b) { return OnPage<PressureJctForm>(b, 4, 2); }},
    {"PressureJctForm-Optional", [](ui::Backend& b) { return OnPage<PressureJctForm>(b, 4, 3); }},
    {"FlowJctForm-Model", [](ui::Backend& b) { return OnPage<FlowJctForm>(b, 3, 0); }},
    {"FlowJctForm-Transient", [](ui::Backend& b) { return OnPage<FlowJctForm>(b, 3, 1); }},
    {"FlowJctForm-Optional", [](ui::Backend& b) { return OnPage<FlowJctForm>(b, 3, 2); }},
    {"BranchForm-Losses", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 0); }},
    {"BranchForm-Transient", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 1); }},
    {"BranchForm-Optional", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 2); }},
    {"BranchForm-Optimization", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 3); }},
    {"BranchForm-Notes", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 4); }},
    {"SprayForm-Cd", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 0); }},
    {"SprayForm-Curve", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 0, SprayCurve); }},
    {"SprayForm-PipeLosses", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 1); }},
    {"SprayForm-Transient", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 2); }},
    {"SprayForm-Optional", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 3); }},
    {"AreaChangeForm-Model", [](ui::Backend& b) { return OnPage<AreaChangeForm>(b, 5, 0); }},
    {"AreaChangeForm-Contraction", ContractionWindow},
    {"AreaChangeForm-Optional", [](ui::Backend& b) { return OnPage<AreaChangeForm>(b, 5, 1); }},
    {"TeeWyeForm-Model", [](ui::Backend& b) { return OnPage<TeeWyeForm>(b, 7, 0); }},
    {"TeeWyeForm-Wye", [](ui::Backend& b) { return OnPage<TeeWyeForm>(b, 7, 0, TurnedWye); }},
    {"TeeWyeForm-Optimization", [](ui::Backend& b) { return OnPage<TeeWyeForm>(b, 7, 2); }},
    {"VolumeBalanceForm", [](ui::Backend& b) { return OnPage<VolumeBalanceForm>(b, 19, 0); }},
    {"DeadendForm-Optional", [](ui::Backend& b) { return OnPage<DeadendForm>(b, 11, 0); }},
    {"DeadendForm-Optimization", [](ui::Backend& b) { return OnPage<DeadendForm>(b, 11, 1); }},
    {"JetPumpForm-Model", [](ui::Backend& b) { return OnPage<JetPumpForm>(b, 18, 0); }},
    {"JetPumpForm-Optional", [](ui::Backend& b) { return OnPage<JetPumpForm>(b, 18, 1); }},
}};

}  // namespace
