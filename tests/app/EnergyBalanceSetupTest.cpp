// The shipped pumped loop turned into a heat transfer model by the engineer: water from the
// steam tables with an energy balance, chosen in System Properties. The sump then needs its
// liquid temperature: until it has one the check list holds the model back from running; given
// in the sump's window, the model runs on the steam tables without a message. The shipped heat
// exchanger line the same way: its cooler needs a heat rate as well, and once every object has
// what it needs the model runs, is saved and opens again with its results and temperatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"
#include "output/values/SOLVMOD_Results.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/RunningProgramFixture.h"
#include "tests/support/ScenarioSteps.h"
#include "tests/support/SteamWaterSteps.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/ReservoirForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class EnergyBalanceSetupTest : public RunningProgramFixture {
 protected:
  EnergyBalanceSetupTest() : RunningProgramFixture("energy-balance-setup") {}

  // File > Open of a shipped example copied to the scratch folder; its path.
  fs::path OpenExample(const std::string& name) {
    const fs::path model = scratch / name;
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / name, model,
                  fs::copy_options::overwrite_existing);
    Open(model);
    return model;
  }
  void Open(const fs::path& model) {
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
  }
  // Double-click on a junction's icon on the Workspace.
  void DoubleClick(const CJctCommon& jct) {
    h.router().dblClick(WorkspaceForm::Instance()->PIC_Workspace, jct.ImageCenterX(), jct.ImageCenterY());
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
  }
  // A liquid temperature typed into a reservoir's window.
  void GiveReservoirTemperature(const CJctCommon& reservoir, const std::string& degreesF) {
    h.onModal<ReservoirForm>([degreesF](ReservoirForm& f, User& u) {
      u.select(f.CMB_TemperatureUnits, "deg. F");
      u.type(f.TXT_Temperature, degreesF);
      u.click(f.BTN_OK);
    });
    DoubleClick(reservoir);
  }
  // The question an edit of a model with results asks first: OK clears the results.
  void ConfirmTheResultsAreCleared() {
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& v) {
      EXPECT_EQ(box.caption(), "Confirmation");
      v.click(box.BTN_OK);
    });
  }
  // Analysis > Run Model, then View Output.
  void Run() {
    h.onModal<IterateForm>([](IterateForm& f, User& u) { u.click(f.BTN_ViewOutput); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  }
  // The Status page of a junction window: its list of undefined items.
  static std::vector<std::string> StatusList(JctWindow& f, User& u) {
    int status = -1;
    for (int i = 0; i < f.TAB_Specs.tabs(); ++i) {
      std::string caption = f.TAB_Specs.tabCaption(i);
      caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
      if (caption.find("Status") != std::string::npos) status = i;
    }
    if (status < 0) {
      ADD_FAILURE() << "no Status page";
      return {};
    }
    u.selectTab(f.TAB_Specs, status);
    std::vector<std::string> items;
    for (int i = 0; i < f.LST_Undefined.listCount(); ++i) items.push_back(f.LST_Undefined.list(i));
    return items;
  }
  static std::vector<double> PipeTemperatures() {
    std::vector<double> t;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
      t.push_back(pipe.OutputPipeTemperature(1));
      t.push_back(pipe.OutputPipeTemperature(2));
    }
    return t;
  }
};

TEST_F(EnergyBalanceSetupTest, SteamWaterWithAnEnergyBalanceRunsOnceTheSumpHasItsTemperature) {
  OpenExample("Pumped Loop With Valves.qrl");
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
  GiveReservoirTemperature(sump, "150");
  EXPECT_TRUE(sump.Defined);
  EXPECT_TRUE(main->CheckList_Status(3));
  ASSERT_TRUE(main->ModelReady());

  Run();
  // The loop's pipes carry water near the sump's 150 deg. F (610 deg. R).
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    EXPECT_NEAR(GLOBAL::PipeList[static_cast<std::size_t>(p)]->OutputPipeTemperature(1), 609.67, 5.0) << p;
  }
}

TEST_F(EnergyBalanceSetupTest, HeatExchangerLineRunsOnceItsCoolerHasAHeatRateAndReopensWithItsTemperatures) {
  const fs::path model = OpenExample("Heat Exchanger Line.qrl");
  test_support::ChooseSteamWaterWithEnergyBalance(h);
  main->Dispatch(1303);
  h.verifyAllConsumed();
  CJctCommon& supply = *GLOBAL::JctList[1];
  CJctCommon& cooler = *GLOBAL::JctList[2];
  CJctCommon& tank = *GLOBAL::JctList[3];
  ASSERT_EQ(cooler.JctType, 15);
  EXPECT_FALSE(cooler.Defined);

  // The cooler's window lists its missing heat rate; it is given there, on the Thermal Data page.
  h.onModal<HexForm>([](HexForm& f, User& u) {
    EXPECT_EQ(StatusList(f, u), std::vector<std::string>{" 1)   Heat Rate"});
    u.selectTab(f.TAB_Specs, 1);
    u.select(f.CMB_ThermalUnits[0], "Btu/s");
    u.type(f.TXT_Thermal[0], "-50");
    u.click(f.BTN_OK);
  });
  DoubleClick(cooler);
  EXPECT_TRUE(cooler.Defined);
  GiveReservoirTemperature(supply, "150");
  GiveReservoirTemperature(tank, "150");
  ASSERT_TRUE(COMPDATA::AllObjectsDefined());

  // Every object has what it needs: the run goes ahead. The cooler takes heat out of the line.
  Run();
  const std::vector<double> solved = PipeTemperatures();
  EXPECT_NEAR(solved[0], 609.67, 0.01);
  EXPECT_LT(solved[2], solved[1] - 1.0) << "the cooler's outlet is cooler than its inlet";
  // Showing the results notes, for the pipe the cooler feeds, how far its inlet lies from the
  // cooler's own temperature; every other pipe, and every pipe beside a pump, notes nothing.
  ASSERT_EQ(SOLVMOD::HeatExchPipeTempDiffs.size(), static_cast<std::size_t>(GLOBAL::NumPipes) + 1);
  int fedByCooler = 0;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    const bool fed = pipe.UpstreamJctIndex == 2 && pipe.OutputFlowPipe >= 0.0;
    fedByCooler += fed ? 1 : 0;
    const double expected = fed ? cooler.OutputTemperatureStag - pipe.OutputPipeTemperature(1) : 0.0;
    EXPECT_DOUBLE_EQ(SOLVMOD::HeatExchPipeTempDiffs[static_cast<std::size_t>(p)], expected) << p;
    EXPECT_EQ(SOLVMOD::PumpPipeTempDiffs[static_cast<std::size_t>(p)], 0.0) << p;
  }
  EXPECT_EQ(fedByCooler, 1);

  main->Dispatch(1004);  // File > Save
  EXPECT_TRUE(GLOBAL::DataSaved);
  Open(model);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  const std::vector<double> reopened = PipeTemperatures();
  ASSERT_EQ(reopened.size(), solved.size());
  for (std::size_t i = 0; i < solved.size(); ++i) EXPECT_NEAR(reopened[i], solved[i], 1e-3) << i;
  // The system temperature comes back as typed; the steam fluid's data stay in the unit of the
  // steam tables.
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    EXPECT_EQ(f.TXT_Temperature.text(), "150");
    EXPECT_EQ(f.CMB_TemperatureUnits.text(), "deg. F");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  ASSERT_NE(COMPDATA::SysProps.Fluid(1), nullptr);
  EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->TemperatureUnits, "deg. R");
  Run();
  const std::vector<double> again = PipeTemperatures();
  for (std::size_t i = 0; i < solved.size(); ++i) EXPECT_NEAR(again[i], solved[i], 1e-3) << i;
}

// The sump's window over the saved steam loop with its results. The status page judges the
// window's own copy: emptying the temperature there, looking at the status and cancelling
// changes nothing in the model. With the object-status view on, the window's OK brings the check
// list up to date, whatever the status page had already judged.
TEST_F(EnergyBalanceSetupTest, SumpWindowKeepsTheCheckListWithTheModelItEdits) {
  Open(fs::path(RUREVUV_FIXTURES_DIR) / "output" / "Steam Loop.qrl");
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  ASSERT_TRUE(main->CheckList_Status(3));
  CJctCommon& sump = *GLOBAL::JctList[1];
  ASSERT_EQ(sump.JctType, 2);
  h.onModal<ReservoirForm>([&](ReservoirForm& f, User& u) {
    u.type(f.TXT_Temperature, " ");  // emptied
    EXPECT_NE(StatusList(f, u), std::vector<std::string>{"   All Items Defined"});
    u.click(f.BTN_Cancel);
  });
  DoubleClick(sump);
  EXPECT_TRUE(sump.Defined);
  EXPECT_TRUE(main->CheckList_Status(3));
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);

  main->Dispatch(WORKMOD::kShowObjectStatusTool);
  h.onModal<ReservoirForm>([this](ReservoirForm& f, User& u) {
    u.type(f.TXT_Temperature, " ");
    ConfirmTheResultsAreCleared();
    u.click(f.BTN_OK);
  });
  DoubleClick(sump);
  EXPECT_FALSE(sump.Defined);
  EXPECT_FALSE(main->CheckList_Status(3));
  h.onModal<ReservoirForm>([&](ReservoirForm& f, User& u) {
    u.type(f.TXT_Temperature, "150");
    EXPECT_EQ(StatusList(f, u), std::vector<std::string>{"   All Items Defined"});
    u.click(f.BTN_OK);
  });
  DoubleClick(sump);
  EXPECT_TRUE(sump.Defined);
  EXPECT_TRUE(main->CheckList_Status(3));
  EXPECT_TRUE(main->ModelReady());
}

// A steam-water model run, its sump made hotter in its window and run again, solves as the same
// model saved and opened afresh: the steam states the solver keeps, of its junctions and in the
// tables, follow the new temperatures. Both the saved steam loop (whose slurry
// settings work out the water's solids along with its properties) and the shipped pumped loop
// turned to steam-table water without slurry calculations are run so.
TEST_F(EnergyBalanceSetupTest, SteamWaterEditedBetweenRunsSolvesAsItsSavedFileOpenedAfresh) {
  struct Answer {
    std::vector<double> pressures, flows, temperatures;
  };
  auto answer = [] {
    Answer a;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
      a.pressures.push_back(GLOBAL::JctList[static_cast<std::size_t>(j)]->OutputPressureStag);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
      a.flows.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->OutputFlowPipe);
    a.temperatures = PipeTemperatures();
    return a;
  };
  for (const bool shippedExample : {false, true}) {
    SCOPED_TRACE(shippedExample ? "pumped loop" : "steam loop");
    if (!GLOBAL::DataSaved) h.expectMessage(ui::test::StartsWith("Save changes to '"), ui::MsgNo);
    main->Dispatch(1001);
    h.verifyAllConsumed();
    if (shippedExample) {
      OpenExample("Pumped Loop With Valves.qrl");
      main->Dispatch(1360);  // Analysis > Slurry: none
      h.verifyAllConsumed();
      ASSERT_FALSE(WORKMOD::IsSlurryModelActive());
      test_support::ChooseSteamWaterWithEnergyBalance(h);
      main->Dispatch(1303);
      h.verifyAllConsumed();
      GiveReservoirTemperature(*GLOBAL::JctList[1], "150");
    } else {
      const fs::path model = scratch / "Steam Loop.qrl";
      fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "output" / "Steam Loop.qrl", model,
                    fs::copy_options::overwrite_existing);
      Open(model);
    }
    ASSERT_TRUE(main->ModelReady());
    Run();
    const Answer opened = answer();
    CJctCommon& sump = *GLOBAL::JctList[1];
    ASSERT_EQ(sump.JctType, 2);
    h.onModal<ReservoirForm>([this](ReservoirForm& f, User& u) {
      u.select(f.CMB_TemperatureUnits, "deg. F");
      u.type(f.TXT_Temperature, "180");
      ConfirmTheResultsAreCleared();
      u.click(f.BTN_OK);
    });
    DoubleClick(sump);
    Run();
    const Answer hotter = answer();
    EXPECT_NE(hotter.temperatures, opened.temperatures);

    const fs::path saved = scratch / "Hotter Steam Water.qrl";
    h.onFileDialog(ui::SaveDialog).returns(saved.string());
    main->Dispatch(1005);
    h.verifyAllConsumed();
    main->Dispatch(1001);
    Open(saved);
    ASSERT_TRUE(main->ModelReady());
    Run();
    // The edited model starts from its last results, the reopened one from its file: the two
    // solutions agree within the flow test, far closer than the hotter sump moves them.
    const Answer reopened = answer();
    ASSERT_EQ(reopened.flows.size(), hotter.flows.size());
    for (std::size_t i = 0; i < hotter.flows.size(); ++i) {
      EXPECT_NEAR(reopened.flows[i], hotter.flows[i], 1e-6 * std::fabs(hotter.flows[i])) << "pipe " << i + 1;
      EXPECT_GT(std::fabs(hotter.flows[i] - opened.flows[i]), 1e-3 * std::fabs(hotter.flows[i])) << "pipe " << i + 1;
    }
    ASSERT_EQ(reopened.pressures.size(), hotter.pressures.size());
    for (std::size_t i = 0; i < hotter.pressures.size(); ++i)
      EXPECT_NEAR(reopened.pressures[i], hotter.pressures[i], 1e-6 * hotter.pressures[i]) << "junction " << i + 1;
    EXPECT_EQ(reopened.temperatures, hotter.temperatures);
  }
}

// The heat exchanger line as a scenario tree: the base as shipped, a child "Hot" with steam-table
// water and an energy balance. Each is run, the model saved and opened again: each scenario
// shows its own results, and the child its own system properties.
TEST_F(EnergyBalanceSetupTest, HotChildScenarioKeepsItsEnergyBalanceAndResultsBesideTheBase) {
  const fs::path model = OpenExample("Heat Exchanger Line.qrl");
  const std::string base = COMPDATA::ScenarioManager->CurrentPathName();
  const std::string hot = base + "/Hot";
  test_support::CreateAndLoadChildScenario(h, *main, "Hot");
  test_support::ChooseSteamWaterWithEnergyBalance(h);
  main->Dispatch(1303);
  h.verifyAllConsumed();
  h.onModal<HexForm>([](HexForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    u.select(f.CMB_ThermalUnits[0], "Btu/s");
    u.type(f.TXT_Thermal[0], "-50");
    u.click(f.BTN_OK);
  });
  DoubleClick(*GLOBAL::JctList[2]);
  GiveReservoirTemperature(*GLOBAL::JctList[1], "150");
  GiveReservoirTemperature(*GLOBAL::JctList[3], "150");
  Run();
  const std::vector<double> hotTemperatures = PipeTemperatures();
  const double hotFlow = GLOBAL::PipeList[1]->OutputFlowPipe;
  test_support::LoadScenario(h, *main, base);
  EXPECT_EQ(COMPDATA::SysProps.PropertyVariation, 0);
  Run();
  const double baseFlow = GLOBAL::PipeList[1]->OutputFlowPipe;
  EXPECT_NE(baseFlow, hotFlow) << "hot water flows otherwise than the base's water at 60 deg. F";

  main->Dispatch(1004);  // File > Save
  ASSERT_TRUE(GLOBAL::DataSaved);
  Open(model);
  ASSERT_EQ(COMPDATA::ScenarioManager->CurrentPathName(), base);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_DOUBLE_EQ(GLOBAL::PipeList[1]->OutputFlowPipe, baseFlow);
  test_support::LoadScenario(h, *main, hot);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_DOUBLE_EQ(GLOBAL::PipeList[1]->OutputFlowPipe, hotFlow);
  const std::vector<double> reopened = PipeTemperatures();
  for (std::size_t i = 0; i < hotTemperatures.size(); ++i) EXPECT_NEAR(reopened[i], hotTemperatures[i], 1e-3) << i;
  EXPECT_EQ(COMPDATA::SysProps.PropertyVariation, 2);
  EXPECT_EQ(COMPDATA::SysProps.FluidTemperature, 150.0f);
  EXPECT_EQ(COMPDATA::SysProps.FluidTemperatureUnits, "deg. F");
  Run();
  EXPECT_NEAR(GLOBAL::PipeList[1]->OutputFlowPipe, hotFlow, 1e-6 * std::fabs(hotFlow));
}

}  // namespace

namespace {

// The heat exchanger model saved without a density in its tanks: with variable properties the
// check list wants one. Each tank's window offers the liquid's density, OK keeps it, and the
// model saved with File > Save As and opened again keeps those densities and runs.
TEST_F(EnergyBalanceSetupTest, TankDensitiesGivenInTheirWindowsAreKeptBySaveAsAndTheModelRuns) {
  const fs::path model = scratch / "Exchanger.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "windows" / "Heat Exchanger Curves.qrl", model,
                fs::copy_options::overwrite_existing);
  Open(model);
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  ASSERT_GT(COMPDATA::SysProps.PropertyVariation, 0);
  const auto tank = [](std::size_t n) -> CJctReservoir& { return *GLOBAL::JctList[n]->TypedSlot<CJctReservoir>(2); };
  for (std::size_t n : {1u, 3u}) {
    EXPECT_EQ(tank(n).DensityUnits, "None");  // as the model was saved
    EXPECT_FALSE(GLOBAL::JctList[n]->Defined);
  }
  EXPECT_FALSE(main->ModelReady());
  for (std::size_t n : {1u, 3u}) {
    h.onModal<ReservoirForm>([](ReservoirForm& f, User& u) {
      EXPECT_TRUE(f.TXT_Density.visible());
      u.select(f.CMB_DensityUnits, "lbm/ft3");
      u.type(f.TXT_Density, "62.4");
      u.click(f.BTN_OK);
    });
    DoubleClick(*GLOBAL::JctList[n]);
    EXPECT_TRUE(GLOBAL::JctList[n]->Defined);
  }
  const fs::path saved = scratch / "Exchanger With Densities.qrl";
  h.onFileDialog(ui::SaveDialog).returns(saved.string());
  main->Dispatch(1005);
  h.verifyAllConsumed();
  main->Dispatch(1001);
  Open(saved);
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  for (std::size_t n : {1u, 3u}) {
    EXPECT_FLOAT_EQ(tank(n).Density, 62.4f);
    EXPECT_EQ(tank(n).DensityUnits, "lbm/ft3");
    EXPECT_TRUE(GLOBAL::JctList[n]->Defined);
  }
  ASSERT_TRUE(main->ModelReady());
  Run();
  EXPECT_GT(GLOBAL::PipeList[1]->OutputFlowPipe, 0.1);
}

}  // namespace
