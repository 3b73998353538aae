#pragma once
// A headless program with an empty project for every test: the process-wide state that tests
// touch (search paths, database connections and the item lists read from them, the fluid list,
// the pipe and junction lists and their number registers, the groups, the unit families, the
// solution control, message and beep handlers) is cleared before and after each test, so no
// test sees what an earlier one left behind in the same process.
#include <gtest/gtest.h>

#include <memory>

#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "workspace/WORKMOD.h"

namespace test_support {

// Clears the project and every list built from the databases and the search paths; the next
// use of a search path sets the paths up again from the program and user data folders.
inline void ClearProject() {
  COMMON::SetMessageBoxHandler(nullptr);
  COMMON::SetBeepHandler(nullptr);
  // The clearing steps a started program installs end with it.
  GRAPHICS::SetResultClearingSteps({});
  GLOBAL::SearchPaths.clear();
  CUSTOM::ClearDatabaseLists();
  COMPDATA::SysProps = SysPropsData();
  COMPDATA::OutputControl = OutputControlData();
  COMPDATA::SolutionControl = SolutionControlData();
  // The pipe and junction numbers in use belong to the project: start from empty registers.
  for (std::unique_ptr<CTagRegister>* reg : {&COMPDATA::PipeTagRegister, &COMPDATA::JctTagRegister}) {
    if (!*reg) continue;
    auto fresh = std::make_unique<CTagRegister>((*reg)->Host());
    fresh->RegisterType = (*reg)->RegisterType;
    *reg = std::move(fresh);
  }
  COMPDATA::TransientControl = TransientControlData();
  COMPDATA::GroupManager.Clear();
  GLOBAL::PipeList.clear();
  GLOBAL::NumPipes = 0;
  GLOBAL::JctList.clear();
  GLOBAL::NumJcts = 0;
  for (auto& list : GLOBAL::JctTypeLists) list.clear();
  COMPDATA::JctTypeCounts.fill(0);
  GLOBAL::DebugLevel = 0;
  WORKMOD::EnableZavuzFeatures = false;
  FLUID::ChempakFluidsAvailable = true;
  Units::InitUnitFamilies();
}

}  // namespace test_support

// Base of the fixtures whose tests use the process-wide project state.
class ProjectFixture : public ::testing::Test {
 protected:
  void SetUp() override { test_support::ClearProject(); }
  void TearDown() override { test_support::ClearProject(); }
};
