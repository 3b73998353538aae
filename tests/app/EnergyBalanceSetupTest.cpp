// The shipped pumped loop turned into a heat transfer model by the engineer: water from the
// steam tables with an energy balance, chosen in System Properties. The sump then needs its
// liquid temperature: until it has one the check list holds the model back from running; given
// in the sump's window, the model runs on the steam tables without a message.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/RunningProgramFixture.h"
#include "tests/support/SteamWaterSteps.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/junctions/ReservoirForm.h"
#include "workspace/WorkspaceForm.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class EnergyBalanceSetupTest : public RunningProgramFixture {
 protected:
  EnergyBalanceSetupTest() : RunningProgramFixture("energy-balance-setup") {}
};

TEST_F(EnergyBalanceSetupTest, SteamWaterWithAnEnergyBalanceRunsOnceTheSumpHasItsTemperature) {
  const fs::path model = scratch / "Pumped Loop With Valves.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                    "Pumped Loop With Valves.qrl",
                model, fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_TRUE(main->ModelReady());

  test_support::ChooseSteamWaterWithEnergyBalance(h);
  main->Dispatch(1303);
  h.verifyAllConsumed();
  CJctCommon& sump = *GLOBAL::JctList[1];
  ASSERT_EQ(sump.JctType, 2);
  EXPECT_FALSE(sump.Defined);
  EXPECT_FALSE(main->CheckList_Status(3));
  EXPECT_FALSE(main->ModelReady());
  // Run: the check list comes up instead of the run.
  bool checklist = false;
  h.onModalNamed("CheckListForm", [&](ui::Form& f, User&) {
    checklist = true;
    f.unload();
  });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_TRUE(checklist);
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);

  // The sump's window, opened from the Workspace: its liquid temperature.
  h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "150");
    u.click(f.BTN_OK);
  });
  h.router().dblClick(WorkspaceForm::Instance()->PIC_Workspace, sump.ImageCenterX(), sump.ImageCenterY());
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  EXPECT_TRUE(sump.Defined);
  EXPECT_TRUE(main->CheckList_Status(3));
  ASSERT_TRUE(main->ModelReady());

  h.onModal<IterateForm>([](IterateForm& f, User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  // The loop's pipes carry water near the sump's 150 deg. F (610 deg. R).
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    EXPECT_NEAR(GLOBAL::PipeList[static_cast<std::size_t>(p)]->OutputPipeTemperature(1), 609.67, 5.0) << p;
  }
}

}  // namespace
