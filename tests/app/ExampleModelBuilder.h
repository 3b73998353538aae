#pragma once
// Builds the example models shipped in data/examples as an engineer would leave them in the
// program: water at constant properties, reservoirs, pumps, valves and a heat exchanger joined
// by pipes of a fixed friction factor, every checklist item done for a steady-state run.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "tests/support/QuadraticPump.h"
#include "workspace/WORKMOD.h"

namespace example_models {

// The junction types and the template junction and pipe that new objects start from, as
// start-up leaves them.
inline void PrepareTemplates() {
  JunctionTypes::RegisterBuiltInTypes();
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
}

inline CJctCommon& AddJunction(std::int16_t number, std::int16_t type, const std::string& name) {
  // The typed slots below need the real junction types, whatever ran before.
  JunctionTypes::RegisterBuiltInTypes();
  auto jct = std::make_unique<CJctCommon>();
  jct->SetLoadFlagForObj(1);
  jct->UpdateTagOnly(number);
  jct->InitializeJctType(type);
  jct->SetLoadFlagForObj(0);
  jct->SetName(name);
  // Every junction stands at the datum, in feet.
  jct->SetElevationUnits("feet");
  jct->SetElevation(0.0f);
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
  GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
  return *GLOBAL::JctList.back();
}

// An infinite reservoir whose liquid surface stands at levelFeet under a surface pressure; its
// pipes leave at the surface.
inline void Tank(std::int16_t number, const std::string& name, float levelFeet, float psia) {
  CJctReservoir& tank = *AddJunction(number, 2, name).TypedSlot<CJctReservoir>(2);
  tank.ReservoirType = 0;
  tank.LiquidSurfaceType = 0;
  tank.LiquidElevation = levelFeet;
  tank.LiquidElevationUnits = "feet";
  tank.SurfacePressure = psia;
  tank.SurfacePressureUnits = "psia";
  tank.DepthUnits = "feet";
}

inline void Branch(std::int16_t number, const std::string& name) { AddJunction(number, 1, name); }

// A pump whose pressure rise is rise - drop m^2 psid for a mass flow m in lbm/s.
inline void Pump(std::int16_t number, const std::string& name, float rise, float drop) {
  CJctPump& pump = *AddJunction(number, 17, name).TypedSlot<CJctPump>(17);
  test_support::SetQuadraticPumpCurve(pump, rise, drop);
  pump.PowerUnits = "Percent";
}

// A valve of a fixed loss factor K on the connecting pipes' area.
inline void Valve(std::int16_t number, const std::string& name, float k) {
  CJctValve& valve = *AddJunction(number, 8, name).TypedSlot<CJctValve>(8);
  valve.LossType = 1;
  valve.SetLossValueUser(k);
}

// A heat exchanger of a fixed loss factor K.
inline void HeatExchanger(std::int16_t number, const std::string& name, float k) {
  CJctHeatExch& hex = *AddJunction(number, 15, name).TypedSlot<CJctHeatExch>(15);
  hex.LossTypeValue = 1;
  hex.SetLossValueUser(k);
}

// A pipe of a fixed Darcy factor between two junctions (numbers).
inline void Line(std::int16_t number, std::int16_t up, std::int16_t down, float idInches, float lengthFeet,
                 float factor) {
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
  CPipe& pipe = *GLOBAL::PipeList.back();
  pipe.PipeIndex = GLOBAL::NumPipes;
  pipe.UpdateTagOnly(number);
  pipe.UpstreamJctLabel = up;
  pipe.DownstreamJctLabel = down;
  pipe.SetID(idInches);
  pipe.SetIDUnits("inches");
  pipe.SetLengthUnits("feet");
  pipe.AddLengthSegment(lengthFeet, 0.0f);
  pipe.SetRoughnessUnits("feet");
  pipe.SetRoughness(factor);
  pipe.SetRoughnessType(4);
  pipe.Defined = true;
  for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
    CJctCommon& jct = *GLOBAL::JctList[j];
    if (jct.Number() == up) jct.AddPipe(static_cast<std::int16_t>(-number), false, true);
    if (jct.Number() == down) jct.AddPipe(number, false, true);
  }
}

// Puts a junction's icon with its centre at (x, y) on the Workspace.
inline void Place(std::int16_t number, float x, float y) {
  for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
    CJctCommon& jct = *GLOBAL::JctList[j];
    if (jct.Number() != number) continue;
    jct.SetImageLeft(x - jct.JctIconSize() / 2.0f);
    jct.SetImageTop(y - jct.JctIconSize() / 2.0f);
    jct.UpdateJctLabel(true);
  }
}

// Draws each pipe from its upstream junction's icon centre to its downstream one's, through the
// corners given as (x, y) pairs.
inline void Route(std::int16_t number, std::initializer_list<float> corners = {}) {
  for (std::size_t p = 1; p < GLOBAL::PipeList.size(); ++p) {
    CPipe& pipe = *GLOBAL::PipeList[p];
    if (pipe.Number() != number) continue;
    const CJctCommon* up = nullptr;
    const CJctCommon* down = nullptr;
    for (std::size_t j = 1; j < GLOBAL::JctList.size(); ++j) {
      if (GLOBAL::JctList[j]->Number() == pipe.UpstreamJctLabel) up = GLOBAL::JctList[j].get();
      if (GLOBAL::JctList[j]->Number() == pipe.DownstreamJctLabel) down = GLOBAL::JctList[j].get();
    }
    if (!up || !down) return;
    pipe.SetNumVerticies(0);
    pipe.AddVertex(0, up->ImageCenterX(), up->ImageCenterY(), 0.0f);
    for (auto c = corners.begin(); c != corners.end() && c + 1 != corners.end(); c += 2) pipe.AddVertex(0, *c, *(c + 1), 0.0f);
    pipe.AddVertex(0, down->ImageCenterX(), down->ImageCenterY(), 0.0f);
    pipe.UpdateLabel(true);
  }
}

// Water at constant properties, every checklist item done and a steady-state run chosen.
inline void Finish(MDI_Form& main) {
  SysPropsData& sp = COMPDATA::SysProps;
  sp.PropertyVariation = 0;
  sp.FluidDensity = 62.4f;
  sp.FluidDensityUnits = "lbm/ft3";
  sp.FluidViscosity = 1.0f;
  sp.FluidViscosityUnits = "centipoise";
  sp.FluidTemperature = 60.0f;
  sp.FluidTemperatureUnits = "deg. F";
  for (int i = 0; i < 7; ++i) main.SetCheckList_Status(i, true);
  main.SetAnalysisType(1);
  // Each object is stored with the defined state its data give it.
  COMPDATA::UpdateAllConnections(true);
}

struct Example {
  const char* fileName;
  void (*build)();
};

// A high reservoir feeds two lower ones through a branch.
inline void BuildGravityFed() {
  Tank(1, "Hill Tank", 100.0f, 14.7f);
  Branch(2, "Split");
  Tank(3, "Town Tank", 20.0f, 14.7f);
  Tank(4, "Farm Tank", 10.0f, 14.7f);
  Line(1, 1, 2, 6.0f, 2000.0f, 0.02f);
  Line(2, 2, 3, 4.0f, 1500.0f, 0.02f);
  Line(3, 2, 4, 4.0f, 1200.0f, 0.02f);
  Place(1, 960, 1440);
  Place(2, 3840, 1440);
  Place(3, 6720, 960);
  Place(4, 6720, 2880);
  Route(1);
  Route(2, {3840, 960});
  Route(3, {3840, 2880});
}

// A pump draws from a tank and returns to it through a throttle valve and a hand valve.
inline void BuildPumpedLoop() {
  Tank(1, "Sump", 10.0f, 14.7f);
  Pump(2, "Circulation Pump", 60.0f, 0.005f);
  Valve(3, "Throttle Valve", 8.0f);
  Valve(4, "Hand Valve", 2.0f);
  Line(1, 1, 2, 4.0f, 50.0f, 0.02f);
  Line(2, 2, 3, 4.0f, 400.0f, 0.02f);
  Line(3, 3, 4, 4.0f, 300.0f, 0.02f);
  Line(4, 4, 1, 4.0f, 250.0f, 0.02f);
  Place(1, 960, 3360);
  Place(2, 960, 960);
  Place(3, 5280, 960);
  Place(4, 5280, 3360);
  Route(1);
  Route(2);
  Route(3);
  Route(4);
}

// A pressurized supply pushes water through a heat exchanger to an open tank.
inline void BuildHeatExchangerLine() {
  Tank(1, "Supply Vessel", 0.0f, 44.7f);
  HeatExchanger(2, "Cooler", 12.0f);
  Tank(3, "Return Tank", 15.0f, 14.7f);
  Line(1, 1, 2, 3.0f, 300.0f, 0.02f);
  Line(2, 2, 3, 3.0f, 500.0f, 0.02f);
  Place(1, 960, 1440);
  Place(2, 3840, 1440);
  Place(3, 6720, 1440);
  Route(1);
  Route(2);
}

inline const Example kExamples[] = {
    {"Gravity Fed Network.qrl", BuildGravityFed},
    {"Pumped Loop With Valves.qrl", BuildPumpedLoop},
    {"Heat Exchanger Line.qrl", BuildHeatExchangerLine},
};

}  // namespace example_models
