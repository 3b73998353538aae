// The design flow the cost link writes for a pump priced from its curve: none before a run, and
// after a run the flow the pump's output reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "links/Kbase.h"
#include "links/KbaseBuildForm.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "output/values/SOLVMOD_Output.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

class KbaseDesignFlow : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "KbaseDesignFlow";
    fs::create_directories(folder);
    const fs::path path = folder / "Loop.qrl";
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                      "Pumped Loop With Valves.qrl",
                  path, fs::copy_options::overwrite_existing);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "\"" + path.string() + "\"");
    ASSERT_TRUE(main);
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(KbaseDesignFlow, PumpCurvePumpsTakeTheirSolvedFlow) {
  std::int16_t pump = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
    if (GLOBAL::JctList[static_cast<std::size_t>(j)]->JctType == 17) pump = j;
  ASSERT_GT(pump, 0);
  const auto* curve = dynamic_cast<const CJctPump*>(GLOBAL::JctList[static_cast<std::size_t>(pump)]->SpecificJunctionType());
  ASSERT_TRUE(curve);
  ASSERT_EQ(curve->PumpType(), 0);
  EXPECT_FLOAT_EQ(Kbase::GetPumpDesignFlowForKbase(pump), -1.0f);  // no results yet

  main->SetAnalysisType(1);
  for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
  h.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    u.click(f.BTN_ViewOutput);
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);

  const std::string units = COMPDATA::GetDefaultFlowUnits(0);
  std::vector<double> reported(2, 0.0);
  SOLVMOD::GetPumpOutputValues(1, {0, pump}, reported, 1, units, 1, false, true, 0, false);
  ASSERT_EQ(reported.size(), 2u);
  ASSERT_GT(reported[1], 0.0);
  EXPECT_NEAR(Kbase::GetPumpDesignFlowForKbase(pump), reported[1], 1e-4 * reported[1]);

  // The Build window lists the pump, once its cost is reported, with the solved flow, its
  // efficiency when the curve gives one, and a motor range about its solved power.
  GLOBAL::JctList[static_cast<std::size_t>(pump)]->SpecificJunctionType()->SetOptimizeFlag(2);
  KbaseBuildForm build(h);
  build.load();
  ASSERT_EQ(build.GRD_Pumps.rows(), 2);
  EXPECT_EQ(build.GRD_Pumps.textMatrix(1, 3), "Pump Curve");
  EXPECT_NEAR(std::stod(build.GRD_Pumps.textMatrix(1, 5)), reported[1], 1e-3 * reported[1]);
  std::vector<double> efficiency(2, 0.0), power(2, 0.0);
  SOLVMOD::GetPumpOutputValues(1, {0, pump}, efficiency, 19, "Percent", 1, false, true, 0, false);
  SOLVMOD::GetPumpOutputValues(1, {0, pump}, power, 7, "hp", 1, false, true, 0, false);
  // The example's curve has no efficiency: the cell stays empty rather than showing a made-up value.
  if (efficiency[1] > 0.0) EXPECT_NEAR(std::stod(build.GRD_Pumps.textMatrix(1, 6)), efficiency[1], 0.01 * efficiency[1]);
  else EXPECT_EQ(build.GRD_Pumps.textMatrix(1, 6), "");
  const double smallest = std::stod(build.GRD_Pumps.textMatrix(1, 7)), largest = std::stod(build.GRD_Pumps.textMatrix(1, 8));
  EXPECT_GE(smallest, 0.1 * power[1]);
  EXPECT_LE(smallest, power[1]);
  EXPECT_GE(largest, 10.0 * power[1]);
  build.unload();
}

}  // namespace
