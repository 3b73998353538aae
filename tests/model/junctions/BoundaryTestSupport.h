/*
 * Gives the derived test classes real junctions in the global list and control over what the
 * model's host answers. SetUp installs the host, registers the types and saves six system
 * properties, which TearDown puts back, so a test may change those freely. A test then adds
 * junctions with AddTyped, reaches their typed part through Type and reads the outcome of their
 * checks through CheckLines.
 */
#pragma once
// A fixture with the boundary and branching junction types registered, a host whose analysis
// type, extended-time settings and heat transfer the tests choose, and helpers that put typed
// junctions with pipes into the junction list.
#include <initializer_list>
#include <string>

#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctDeadEnd.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctTeeWye.h"
#include "tests/model/junctions/JctTestSupport.h"

// The overrides return the public fields at the moment of the call, so a test changes the model's
// circumstances by assigning a field, even between two calls on the same junction.
class BoundaryHost : public RecordingHost {
 public:
  std::int16_t Analysis = 1;
  std::int16_t TimeSim = 0;
  float StartSeconds = 0.0f;
  bool GoalSeek = false;
  bool GoalSeekAvailable() const override { return GoalSeek; }
  std::int16_t AnalysisType() const override { return Analysis; }
  std::int16_t TimeSimulation() const override { return TimeSim; }
  double TransientStartTimeSeconds() const override { return StartSeconds; }
};

class BoundaryFixture : public JunctionFixture {
 protected:
  void SetUp() override {
    JunctionFixture::SetUp();
    // This comes after the base setup, so the host set here is the one in force during the test.
    JunctionModel::SetHost(&boundaryHost);
    // The codes are released before the built-in types are registered, so that an earlier
    // registration under one of them does not stay in place.
    for (std::int16_t code : {1, 2, 3, 4, 7, 11, 16, 19}) JunctionTypes::Unregister(code);
    JunctionTypes::RegisterBuiltInTypes();
    savedSys.PropertyVariation = COMPDATA::SysProps.PropertyVariation;
    savedSys.Gravity = COMPDATA::SysProps.Gravity;
    savedSys.FluidDensity = COMPDATA::SysProps.FluidDensity;
    savedSys.FluidDensityUnits = COMPDATA::SysProps.FluidDensityUnits;
    savedSys.AlwaysUseConstantDensity = COMPDATA::SysProps.AlwaysUseConstantDensity;
    savedSys.AtmPressurePsia = COMPDATA::SysProps.AtmPressurePsia;
    COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = "seconds";
    COMPDATA::InputPrefs.PreferredUnits[Units::kVolFlow] = "gal/min";
    COMPDATA::InputPrefs.PreferredUnits[Units::kMassFlow] = "lbm/sec";
  }
  void TearDown() override {
    // The properties are restored before the base teardown, the reverse of the order in SetUp.
    COMPDATA::SysProps.PropertyVariation = savedSys.PropertyVariation;
    COMPDATA::SysProps.Gravity = savedSys.Gravity;
    COMPDATA::SysProps.FluidDensity = savedSys.FluidDensity;
    COMPDATA::SysProps.FluidDensityUnits = savedSys.FluidDensityUnits;
    COMPDATA::SysProps.AlwaysUseConstantDensity = savedSys.AlwaysUseConstantDensity;
    COMPDATA::SysProps.AtmPressurePsia = savedSys.AtmPressurePsia;
    JunctionFixture::TearDown();
  }
  // A junction of a real type with the signed pipes connected, in the junction list.
  CJctCommon& AddTyped(std::int16_t type, std::int16_t number, std::initializer_list<std::int16_t> pipes = {}) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->SetNumber(number);
    jct->SetLoadFlagForObj(0);
    jct->InitializeJctType(type);
    GLOBAL::JctList.push_back(std::move(jct));
    // Slot 0 of the list is not counted, so junction indexes start at 1: after the first junction
    // the list has two slots and NumJcts is 1. Tests that start over therefore resize the list to
    // 1, not 0.
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    CJctCommon& added = *GLOBAL::JctList.back();
    added.SetJctIndex(GLOBAL::NumJcts);
    for (std::int16_t p : pipes) added.AddPipe(p, false, true);
    // The type part keeps its own pipe count, which limits the per-pipe getters and setters and
    // decides how many pipe values are read from a record.
    if (CJctType* t = added.SpecificJunctionType()) t->NumJctTypePipes = added.NumberOfPipes();
    return added;
  }
  template <class T>
  static T& Type(CJctCommon& jct) {
    // T must match the type code the junction was added with; the cast gives null for another
    // type.
    return *dynamic_cast<T*>(jct.SpecificJunctionType());
  }
  // The check lines of a type after its connection and property checks, "name = Defined" each.
  static std::vector<std::string> CheckLines(CJctCommon& jct) {
    CJctType& t = *jct.SpecificJunctionType();
    std::int16_t line = -2;
    std::string text;
    t.GetPropertyDefinedString(line, 2, false, text);
    t.JctConnectionsOK(jct);
    t.JctPropertiesOK(jct, false);
    std::vector<std::string> lines;
    // The line number is passed by reference. Listing starts with 0 and ends when a call hands 0
    // back, and that last text is not added.
    line = 0;
    for (;;) {
      t.GetPropertyDefinedString(line, 2, false, text);
      if (line == 0) break;
      lines.push_back(text);
    }
    return lines;
  }
  static void Fill(CRawDataSet& table, std::initializer_list<std::pair<float, float>> points) {
    for (const auto& [x, y] : points) table.AddXYData(x, y, 1, 0);
  }

  // The model is given this object's address, so it is a member and not a local of SetUp.
  BoundaryHost boundaryHost;
  SysPropsData savedSys;
};
