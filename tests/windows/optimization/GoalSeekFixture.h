#pragma once
// The start the goal seek window tests share: message boxes through the harness, no beeps, an
// empty goal seek manager and the goal-seek defaults in the search record.
#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "platform/ui/Harness.h"
#include "tests/solver/NetworkFixture.h"

class GoalSeekFixture : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMMON::SetBeepHandler([] {});
    GLOBAL::VrkManager.ClearAllData();
    Optimization::InitOptimizationControl(Optimization::VrkSearchControl, false, true);
  }
  void TearDown() override {
    GLOBAL::VrkManager.ClearAllData();
    NetworkFixture::TearDown();
  }
  ui::test::Harness h;
};
