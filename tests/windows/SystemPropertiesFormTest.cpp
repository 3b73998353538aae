// The System Properties window on the road an engineer takes: File New, Analysis > System
// Properties, a fluid picked from a source, OK; the model's record then holds the fluid
// library's own values and the model runs with them. Calculate Properties is checked against
// the fluid routines for every source, and bad entries are refused without changing the model.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/NameForm.h"
#include "common/units/Units.h"
#include "model/CGroup.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/RheologicalDataForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/CViscosityModel.h"
#include "model/fluids/Chempak.h"
#include "model/fluids/FLUID.h"
#include "model/fluids/windows/FluidEditListForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/model/fluids/ChempakFixture.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "windows/CreateMixtureForm.h"
#include "windows/SystemPropertiesSupport.h"
#include "model/windows/GroupManagerForm.h"
#include "windows/FluidGroupForm.h"
#include "windows/SystemPropertiesForm.h"
#include "workspace/SearchResultsForm.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using ui::test::Harness;
using ui::test::User;

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kGc = 32.17404;

class SystemPropertiesWindow : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    COMMON::SetMessageBoxHandler([](const std::string& text, int buttons, const std::string& title, int help) {
      if (text.rfind("An error occurred reading file", 0) == 0) return 1;
      return ui::CommonMessageBoxHandler(text, buttons, title, help);
    });
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    main->Dispatch(1001);  // File New
    // These models carry plain fluids: Analysis > Slurry > No Slurry, so that the window shows
    // its fluid pages rather than the water slurry input of a new model.
    main->Dispatch(1360);
    COMPDATA::SolutionControl = SolutionControlData{};
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }

  // The library fluid as the fluid database holds it.
  static std::unique_ptr<CFluid> Library(const std::string& name) {
    auto fluid = std::make_unique<CFluid>();
    std::int16_t error = 0;
    CUSTOM::LoadCustomFluid(name, *fluid, 0, error);
    EXPECT_EQ(error, 0) << name;
    return fluid;
  }

  // A tank held at 24.7 psia drains into one held at 14.7 psia through one pipe of a fixed
  // Darcy factor, 1 ft across and 500 ft long.
  void TwoTanks() {
    GLOBAL::JctList.resize(1);
    GLOBAL::PipeList.resize(1);
    for (std::int16_t n : {1, 2}) {
      auto jct = std::make_unique<CJctCommon>();
      jct->SetLoadFlagForObj(1);
      jct->UpdateTagOnly(n);
      jct->InitializeJctType(4);
      jct->SetLoadFlagForObj(0);
      CJctPressureKnown& known = *jct->TypedSlot<CJctPressureKnown>(4);
      known.Pressure = n == 1 ? 24.7f : 14.7f;
      known.PressureUnits = "psia";
      GLOBAL::JctList.push_back(std::move(jct));
      GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
      GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    }
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = 1;
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = 1;
    pipe.UpdateTagOnly(1);
    pipe.UpstreamJctLabel = 1;
    pipe.DownstreamJctLabel = 2;
    pipe.SetID(1.0f);
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(500.0f, 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(0.02f);
    pipe.SetRoughnessType(4);
    pipe.Defined = true;
    GLOBAL::JctList[1]->AddPipe(-1, false, true);
    GLOBAL::JctList[2]->AddPipe(1, false, true);
  }

  // The model's record in English units.
  static double RecordDensity() {
    const SysPropsData& sp = COMPDATA::SysProps;
    return sp.FluidDensity * Units::DensityToLbmPerFt3Factor(sp.FluidDensityUnits);
  }
  static double RecordViscosity() {
    const SysPropsData& sp = COMPDATA::SysProps;
    return sp.FluidViscosity * Units::ViscosityToBaseFactor(sp.FluidViscosityUnits);
  }
  static double RecordVaporPressure() {
    const SysPropsData& sp = COMPDATA::SysProps;
    return Units::ConvertPressure(sp.FluidVaporPressure, sp.FluidVaporPressureUnits, "psia");
  }

  // In the open window: a library fluid added to the model and put into the fluid database as
  // "Plant Water".
  void AddToDatabaseAsPlantWater(SystemPropertiesForm& f, User& u, const std::string& fluid) {
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.clickItem(f.LVW_AvailableFluids, fluid);
    u.click(f.BTN_Add);
    h.onModal<NameForm>([](NameForm& n, User& nu) {
      nu.type(n.TXT_Name, "Plant Water");
      nu.click(n.BTN_OK);
    });
    h.expectMessage("Do you want to add 'Plant Water' to the fluid database?", ui::MsgYes);
    u.click(f.BTN_AddToDatabase);
  }
  // A model on "Plant Water" (water at 1 atm put into the database under that name) at 70 F,
  // saved under the name given; then Database > Fluids deletes "Plant Water" again.
  fs::path SaveModelOnPlantWater(const std::string& name) {
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
      AddToDatabaseAsPlantWater(f, u, "Water at 1 atm");
      h.expectMessage("Delete Water at 1 atm from model?", ui::MsgOK);
      u.click(f.BTN_Remove);
      u.clickItem(f.LVW_AvailableFluids, "Plant Water");
      u.click(f.BTN_Add);
      u.select(f.CMB_TemperatureUnits, "deg. F");
      u.type(f.TXT_Temperature, "70");
      u.select(f.CMB_DensityUnits, "lbm/ft3");
      u.select(f.CMB_ViscosityUnits, "centipoise");
      u.click(f.BTN_OK);
    });
    main->Dispatch(1303);
    h.verifyAllConsumed();
    EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->FluidName, "Plant Water");
    const fs::path file = fs::path(std::getenv("RUREVUV_HOME")) / name;
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    main->Dispatch(1005);
    EXPECT_TRUE(fs::exists(file));
    h.onModal<FluidEditListForm>([&](FluidEditListForm& d, User& du) {
      du.select(d.LST_Fluid, "Plant Water");
      h.expectMessage(ui::test::StartsWith("Deleting Fluid 'Plant Water' will remove"), ui::MsgOK);
      du.click(d.BTN_DeleteFluid);
      du.click(d.BTN_Close);
    });
    main->Dispatch(1504);
    h.verifyAllConsumed();
    EXPECT_EQ(CUSTOM::FindFluidIndex("Plant Water"), 0);
    return file;
  }

  Harness h;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(SystemPropertiesWindow, WaterFromTheStandardFluidsAt70FGoesIntoTheModelAndTheModelRuns) {
  TwoTanks();
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    EXPECT_EQ(f.caption(), "System Properties");
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    // The standard list offers water at 1 atm first.
    ASSERT_GT(f.SelectedListItem(), 0);
    EXPECT_EQ(f.LVW_AvailableFluids.item(f.SelectedListItem()).text, "Water at 1 atm");
    u.click(f.BTN_Add);
    ASSERT_EQ(f.TVW_ProjectFluids.count(), 1);
    EXPECT_TRUE(f.LBL_TempRange.visible());
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.select(f.CMB_ViscosityUnits, "centipoise");
    u.select(f.CMB_VaporPressureUnits, "psia");
    u.click(f.BTN_OK);  // OK calculates the properties of the state first
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();

  const SysPropsData& sp = COMPDATA::SysProps;
  const std::unique_ptr<CFluid> water = Library("Water at 1 atm");
  ASSERT_GE(sp.NumFluids, 1);
  EXPECT_EQ(sp.Fluid(1)->FluidName, "Water at 1 atm");
  EXPECT_EQ(sp.Fluid(1)->FluidType, 1);
  EXPECT_EQ(sp.FluidTemperatureUnits, "deg. F");
  EXPECT_FLOAT_EQ(sp.FluidTemperature, 70.0f);
  const double rho = water->GetDensityValue(70.0f, false) * Units::DensityToLbmPerFt3Factor(water->DensityUnits);
  const double mu = water->GetViscosityValue(70.0f, false) * Units::ViscosityToBaseFactor(water->ViscosityUnits);
  const double pv = Units::ConvertPressure(water->GetVaporPressureValue(70.0f), water->VaporPressureUnits, "psia");
  EXPECT_NEAR(RecordDensity(), rho, 1e-5 * rho);
  EXPECT_NEAR(RecordViscosity(), mu, 1e-5 * mu);
  EXPECT_NEAR(RecordVaporPressure(), pv, 1e-4 * pv);
  // Water near room temperature, independently: about 62.3 lbm/ft3 and 0.98 centipoise.
  EXPECT_NEAR(RecordDensity(), 62.3, 0.05);
  EXPECT_NEAR(sp.FluidViscosity, 0.98, 0.03);
  EXPECT_TRUE(main->CheckList_Status(2));
  EXPECT_TRUE(FLUID::AreSystemPropertiesDefined());
  EXPECT_FALSE(GLOBAL::DataSaved);

  // The model runs with the chosen water: the flow the 10 psi drive through the pipe.
  for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
  main->SetAnalysisType(1);
  h.onModal<IterateForm>([](IterateForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Converged");
    u.click(f.BTN_ViewOutput);
  });
  // A new model is saved before it runs.
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "SystemPropertiesRun";
  fs::create_directories(folder);
  h.onFileDialog(ui::SaveDialog).returns((folder / "Water Line.qrl").string());
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
  const double area = kPi / 4.0;
  const double flow = std::sqrt(10.0 * 144.0 * 2.0 * kGc * rho * area * area / (0.02 * 500.0));
  EXPECT_NEAR(GLOBAL::PipeList[1]->OutputFlowPipe, flow, 1e-3 * flow);
}

// The model holds one library fluid: adding the one shown asks nothing, adding another asks to
// remove the first, and Cancel keeps it.
TEST_F(SystemPropertiesWindow, ASecondLibraryFluidReplacesTheFirstOnlyWhenTheUserAgrees) {
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.clickItem(f.LVW_AvailableFluids, "Water at 1 atm");
    u.click(f.BTN_Add);
    u.clickItem(f.LVW_AvailableFluids, "Water at 1 atm");
    u.click(f.BTN_Add);
    ASSERT_EQ(f.TVW_ProjectFluids.count(), 1);
    const std::string glycol = "Ethylene Glycol 50% (by volume)";
    const std::string question = "If you add the fluid '" + glycol +
                                 "' you must first remove the previous fluid 'Water at 1 atm'. Would you like 'Water at 1 atm' removed?";
    u.clickItem(f.LVW_AvailableFluids, glycol);
    h.expectMessage(question, ui::MsgCancel);
    u.click(f.BTN_Add);
    ASSERT_EQ(f.TVW_ProjectFluids.count(), 1);
    EXPECT_EQ(f.TVW_ProjectFluids.node(1)->text, "Water at 1 atm");
    u.clickItem(f.LVW_AvailableFluids, glycol);
    h.expectMessage(question, ui::MsgOK);
    u.click(f.BTN_Add);
    ASSERT_EQ(f.TVW_ProjectFluids.count(), 1);
    EXPECT_EQ(f.TVW_ProjectFluids.node(1)->text, glycol);
    // The name's own brackets are part of it: the alias box shows it whole and keeps the alias typed.
    EXPECT_EQ(f.TXT_Alias.text(), glycol);
    u.type(f.TXT_Alias, "Coolant");
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->FluidName, "Ethylene Glycol 50% (by volume)");
  EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->FluidNameAlias, "Coolant");
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_EQ(f.TXT_Alias.text(), "Coolant");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
}

// The fluid of the model deleted from the database through Edit Fluid List: the window says so
// and the model-fluids tree is emptied; the units chosen for the properties stay.
TEST_F(SystemPropertiesWindow, AFluidDeletedThroughEditFluidListLeavesTheModelFluidsEmpty) {
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    AddToDatabaseAsPlantWater(f, u, "Water at 1 atm");
    h.expectMessage("Delete Water at 1 atm from model?", ui::MsgOK);
    u.click(f.BTN_Remove);
    u.clickItem(f.LVW_AvailableFluids, "Plant Water");
    u.click(f.BTN_Add);
    u.select(f.CMB_DensityUnits, "kg/m3");
    h.onModal<FluidEditListForm>([&](FluidEditListForm& d, User& du) {
      du.select(d.LST_Fluid, "Plant Water");
      h.expectMessage(ui::test::StartsWith("Deleting Fluid 'Plant Water' will remove"), ui::MsgOK);
      du.click(d.BTN_DeleteFluid);
      du.click(d.BTN_Close);
    });
    h.expectMessage("Previously specified custom fluid 'Plant Water' is no longer in the database.", ui::MsgOK);
    u.click(f.BTN_EditFluids);
    EXPECT_EQ(f.TVW_ProjectFluids.count(), 0);
    EXPECT_EQ(f.CMB_DensityUnits.text(), "kg/m3");
    EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->FluidName, "None");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(CUSTOM::FindFluidIndex("Plant Water"), 0);
}

TEST_F(SystemPropertiesWindow, CalculatePropertiesGivesTheFluidRoutinesOwnValuesForEverySource) {
  // A user fluid in the local user database: the internal database's engine oil under another
  // name, written as another program would leave the file.
  ASSERT_GE(COMPDATA::DatabaseConnections.size(), 3u);
  std::string oilLine;
  {
    std::ifstream in(COMPDATA::DatabaseConnections[1]->FileName, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("Engine Oil (unused),", 0) == 0) oilLine = line;
    }
  }
  ASSERT_FALSE(oilLine.empty());
  if (!oilLine.empty() && oilLine.back() == '\r') oilLine.pop_back();
  for (std::size_t at; (at = oilLine.find("Engine Oil (unused)")) != std::string::npos;) {
    oilLine.replace(at, std::string("Engine Oil (unused)").size(), "Light Oil");
  }
  {
    std::ofstream out(COMPDATA::DatabaseConnections[2]->FileName, std::ios::binary | std::ios::app);
    out << "\r\n[Fluid List]\r\nNumber= 1\r\n" << oilLine << "\r\n";
  }
  CUSTOM::ReadUserDataFile();
  WORKMOD::EnableZavuzFeatures = true;
  struct Expected {
    double rho, mu, pv;  // lbm/ft3, lbm/s-ft, psia (negative: the box stays empty)
  };
  auto library = [](const std::string& name, float t) {
    const std::unique_ptr<CFluid> f = Library(name);
    return Expected{f->GetDensityValue(t, false) * Units::DensityToLbmPerFt3Factor(f->DensityUnits),
                    f->GetViscosityValue(t, false) * Units::ViscosityToBaseFactor(f->ViscosityUnits),
                    CommonStrings::IsTextSpecified(f->VaporPressureUnits)
                        ? Units::ConvertPressure(f->GetVaporPressureValue(t), f->VaporPressureUnits, "psia")
                        : -1.0};
  };
  auto steam = [](double fahrenheit, double psia) {
    const double r = fahrenheit + 459.67;
    return Expected{FLUID::GetSteamProperty(1, 2, 4, psia, r, 0, false, 0),
                    FLUID::GetSteamProperty(1, 2, 13, psia, r, 0, false, 0),
                    FLUID::GetSteamProperty(2, 9, 1, r, 0.0, 0, false, 0)};
  };
  auto bayer = [] {
    CFluid f;
    f.FluidType = 5;
    f.SetBayerUnits();
    f.BayerTA = 160.0f;
    f.BayerTC = 140.0f;
    f.BayerA = 70.0f;
    const float c = 60.0f;
    return Expected{f.GetDensityValue(c, true) * Units::DensityToLbmPerFt3Factor(f.DensityUnits),
                    f.GetViscosityValue(c, true) * Units::ViscosityToBaseFactor(f.ViscosityUnits),
                    Units::ConvertPressure(f.GetVaporPressureValue(c), f.VaporPressureUnits, "psia")};
  };
  struct Case {
    const char* what;
    int source;
    const char* item;  // the list item added, "" none
    const char* temperature;
    const char* temperatureUnits;
    const char* pressure;
    Expected expected;
  };
  const Case cases[] = {
      {"standard water", 1, "Water at 1 atm", "70", "deg. F", "", library("Water at 1 atm", 70.0f)},
      {"standard oil in kelvin", 1, "Engine Oil (unused)", "350", "deg. K", "", library("Engine Oil (unused)", 350.0f)},
      {"user fluid", 1, "Light Oil", "330", "deg. K", "", library("Light Oil", 330.0f)},
      {"steam tables", 4, "", "70", "deg. F", "14.696", steam(70.0, 14.696)},
      {"bayer liquor", 5, "(User Specified Bayer Liquor)", "60", "deg. C", "", bayer()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
      // Without the Chempak data files both Chempak sources are offered as not available.
      EXPECT_FALSE(f.OPT_Database[SystemPropertiesForm::kChempakFluid].enabled());
      EXPECT_FALSE(f.OPT_Database[SystemPropertiesForm::kChempakMixture].enabled());
      u.click(f.OPT_Database[c.source]);
      if (*c.item) {
        u.clickItem(f.LVW_AvailableFluids, c.item);
        u.click(f.BTN_Add);
      }
      if (c.source == 5) {
        u.type(f.TXT_BayerTA, "160");
        u.type(f.TXT_BayerTC, "140");
        u.type(f.TXT_BayerA, "70");
      }
      u.select(f.CMB_TemperatureUnits, c.temperatureUnits);
      u.type(f.TXT_Temperature, c.temperature);
      if (*c.pressure) {
        u.select(f.CMB_PressureUnits, "psia");
        u.type(f.TXT_Pressure, c.pressure);
      }
      u.select(f.CMB_DensityUnits, "kg/m3");
      u.select(f.CMB_ViscosityUnits, "lbm/s-ft");
      u.select(f.CMB_VaporPressureUnits, "kPa");
      u.click(f.BTN_Calculate);
      const double rho = CommonNumbers::ParseSingleValue(f.TXT_Density.text()) * Units::DensityToLbmPerFt3Factor("kg/m3");
      const double mu = CommonNumbers::ParseSingleValue(f.TXT_Viscosity.text()) * Units::ViscosityToBaseFactor("lbm/s-ft");
      EXPECT_NEAR(rho, c.expected.rho, 1e-4 * c.expected.rho);
      EXPECT_NEAR(mu, c.expected.mu, 1e-4 * c.expected.mu);
      if (c.expected.pv >= 0.0) {
        const double pv = Units::ConvertPressure(CommonNumbers::ParseSingleValue(f.TXT_VaporPressure.text()), "kPa", "psia");
        EXPECT_NEAR(pv, c.expected.pv, 1e-3 * c.expected.pv + 1e-6);
      }
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(1303);
    h.verifyAllConsumed();
  }
  // Cancel left the new model's record as it was.
  EXPECT_EQ(COMPDATA::SysProps.FluidDensityUnits, "None");
}

TEST_F(SystemPropertiesWindow, ImpossibleStatesAreRefusedWithTheFieldFocusedAndNothingChanges) {
  struct Case {
    const char* what;
    int source;
    bool pressureBox;  // the entry goes into the state pressure, else the temperature
    const char* entry;
    const char* units;
    const char* message;
  };
  const Case cases[] = {
      {"temperature below absolute zero", 4, false, "-500", "deg. F",
       "Negative absolute temperatures are not physically possible. Please enter a new temperature."},
      {"steam at a pressure of zero", 4, true, "0", "psia",
       "An absolute pressure of zero is not physically possible.\r\n Please enter a new pressure for the Pressure."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float savedDensity = COMPDATA::SysProps.FluidDensity;
    const std::int16_t savedFluids = COMPDATA::SysProps.NumFluids;
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
      u.click(f.OPT_Database[c.source]);
      ui::TextBox& box = c.pressureBox ? f.TXT_Pressure : f.TXT_Temperature;
      u.select(c.pressureBox ? f.CMB_PressureUnits : f.CMB_TemperatureUnits, c.units);
      u.type(box, c.entry);
      h.expectMessage(c.message, ui::MsgOK);
      u.click(f.BTN_OK);
      EXPECT_TRUE(f.visible());
      EXPECT_EQ(f.activeControl(), &box);
      EXPECT_EQ(box.text(), "");
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(1303);
    h.verifyAllConsumed();
    EXPECT_EQ(COMPDATA::SysProps.FluidDensity, savedDensity);
    // Cancel leaves the model's fluid list as it was: no fluid the window made is left behind.
    EXPECT_EQ(COMPDATA::SysProps.NumFluids, savedFluids);
  }
  // An atmospheric pressure of zero is refused on OK with the System Data field focused.
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Database[0]);
    u.type(f.TXT_Density, "62.4");
    u.type(f.TXT_Viscosity, "1");
    u.selectTab(f.SSTab, 3);
    u.select(f.CMB_AtmosphericPressureUnits, "psia");
    u.type(f.TXT_AtmosphericPressure, "0");
    h.expectMessage(ui::test::StartsWith("An absolute pressure of zero is not physically possible."), ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.activeControl(), &f.TXT_AtmosphericPressure);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SysProps.FluidDensityUnits, "None");
}

TEST_F(SystemPropertiesWindow, UnspecifiedFluidKeepsTheTypedValuesAndTheStatusPanelOpensTheWindow) {
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Database[SystemPropertiesForm::kUnspecified]);
    u.type(f.TXT_Alias, "Brine");
    u.select(f.CMB_DensityUnits, "kg/m3");
    u.type(f.TXT_Density, "1100");
    u.select(f.CMB_ViscosityUnits, "centipoise");
    u.type(f.TXT_Viscosity, "1.5");
    u.click(f.BTN_OK);
  });
  main->OnStatusPanelDblClick(5);  // the status bar's System Properties panel
  h.verifyAllConsumed();
  const SysPropsData& sp = COMPDATA::SysProps;
  EXPECT_EQ(sp.Fluid(1)->FluidName, "Brine");
  EXPECT_EQ(sp.Fluid(1)->FluidType, 0);
  EXPECT_FLOAT_EQ(sp.FluidDensity, 1100.0f);
  EXPECT_EQ(sp.FluidDensityUnits, "kg/m3");
  EXPECT_FLOAT_EQ(sp.FluidViscosity, 1.5f);
  EXPECT_EQ(sp.FluidVaporPressureUnits, "None");

  // Opened again, the window shows what was stored; Cancel after a change restores it.
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Database[0].value());
    EXPECT_EQ(f.TXT_Alias.text(), "Brine");
    EXPECT_EQ(f.TXT_Density.text(), "1100");
    u.click(f.OPT_Database[SystemPropertiesForm::kSteam]);
    u.close(f);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(sp.Fluid(1)->FluidName, "Brine");
  EXPECT_EQ(sp.Fluid(1)->FluidType, 0);
  EXPECT_FLOAT_EQ(sp.FluidDensity, 1100.0f);
}

// The viscosity model page follows the chosen model: a paper stock takes the vapor pressure
// away from the Fluid Data page, the Bingham plastic names its constants, and a typed constant
// keeps its number when its unit changes.
TEST_F(SystemPropertiesWindow, ViscosityModelPageFollowsTheModel) {
  const std::int16_t savedAccess = WORKMOD::SlurryModulesAccess;
  WORKMOD::SlurryModulesAccess = 0;
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Database[SystemPropertiesForm::kUnspecified]);
    u.selectTab(f.SSTab, 2);
    // Fitting constants to rheological data is offered, disabled, outside the non-settling slurry.
    u.select(f.CMB_ViscModel, "Power Law");
    EXPECT_TRUE(f.OPT_ZURConstantCalculation[1].visible());
    EXPECT_FALSE(f.OPT_ZURConstantCalculation[1].enabled());
    EXPECT_FALSE(f.BTN_ZURConstantCalculation.enabled());
    u.select(f.CMB_ViscModel, "Paper Stock - Duffy");
    EXPECT_FALSE(f.TXT_VaporPressure.visible());
    EXPECT_TRUE(f.FRM_Correction.visible());
    EXPECT_TRUE(f.OPT_CorrectionFactor[0].value());
    EXPECT_TRUE(f.TXT_Correction.readOnly);
    u.click(f.OPT_CorrectionFactor[1]);
    EXPECT_FALSE(f.TXT_Correction.readOnly);
    u.select(f.CMB_ViscModel, "Paper Stock - Brecht & Heller");
    EXPECT_FALSE(f.FRM_Correction.visible());
    EXPECT_EQ(f.CMB_PulpModel.listCount(), 8);
    u.select(f.CMB_ViscModel, "Bingham Plastic");
    EXPECT_TRUE(f.TXT_VaporPressure.visible());
    EXPECT_FALSE(f.FRM_PulpStock.visible());
    EXPECT_EQ(f.LBL_ViscModelValue[1].caption(), "Coeff&icient of Rigidity (Rc):");
    EXPECT_EQ(f.LBL_ViscModelValue[2].caption(), "Yield Stress (Sy):");
    EXPECT_TRUE(f.LBL_PlasticViscosity.visible());
    EXPECT_TRUE(f.CMB_ViscModelUnits[2].visible());
    u.select(f.CMB_ViscModelUnits[1], "centipoise");
    u.type(f.TXT_ViscModelValue[1], "30");
    u.select(f.CMB_ViscModelUnits[1], "kg/sec-m");
    EXPECT_EQ(f.TXT_ViscModelValue[1].text(), "30");
    u.select(f.CMB_ViscModel, "Power Law");
    EXPECT_FALSE(f.LBL_PlasticViscosity.visible());
    EXPECT_FALSE(f.CMB_ViscModelUnits[2].visible());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  WORKMOD::SlurryModulesAccess = savedAccess;
}

// With the non-settling slurry model the correction of fittings and other losses stays on offer
// whatever the property variation, Newtonian model included.
TEST_F(SystemPropertiesWindow, NonSettlingSlurryKeepsTheLossCorrectionFrames) {
  const std::int16_t savedAccess = WORKMOD::SlurryModulesAccess;
  WORKMOD::SlurryModulesAccess = 3;
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Database[SystemPropertiesForm::kUnspecified]);
    u.click(f.OPT_PropertyVariation[1]);
    u.click(f.OPT_PropertyVariation[0]);
    u.selectTab(f.SSTab, 2);
    EXPECT_EQ(f.CMB_ViscModel.text(), "Newtonian");
    EXPECT_TRUE(f.FRM_KNonNewtonian.visible());
    EXPECT_TRUE(f.FRM_ZURFittings.visible());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  WORKMOD::SlurryModulesAccess = savedAccess;
}

// Choices on the System Properties pages survive OK, the window's reopening and a save and
// reopening of the model.
// The harness of the running choice case, for the windows a case opens from the window.
Harness* ChoiceHarness = nullptr;

struct SystemChoiceCase {
  const char* name;
  std::int16_t slurryAccess;
  std::function<void(SystemPropertiesForm&, User&)> enter;
  std::function<void(SystemPropertiesForm&, User&)> shown;
  std::function<void(const SysPropsData&)> stored;
};

void PrintTo(const SystemChoiceCase& c, std::ostream* os) { *os << c.name; }

class SystemPropertiesChoices : public SystemPropertiesWindow, public ::testing::WithParamInterface<SystemChoiceCase> {
 protected:
  void SetUp() override {
    SystemPropertiesWindow::SetUp();
    ChoiceHarness = &h;
  }
  void TearDown() override {
    ChoiceHarness = nullptr;
    WORKMOD::SlurryModulesAccess = 0;
    SystemPropertiesWindow::TearDown();
  }
};

TEST_P(SystemPropertiesChoices, SurviveOkReopenAndSave) {
  const SystemChoiceCase& c = GetParam();
  WORKMOD::SlurryModulesAccess = c.slurryAccess;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    c.enter(f, u);
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  c.stored(COMPDATA::SysProps);
  const auto look = [&] {
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
      c.shown(f, u);
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(1303);
    h.verifyAllConsumed();
  };
  look();
  const std::filesystem::path file = std::filesystem::path(std::getenv("RUREVUV_HOME")) / (std::string(c.name) + ".qrl");
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  main->Dispatch(1005);
  ASSERT_TRUE(std::filesystem::exists(file));
  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  c.stored(COMPDATA::SysProps);
  look();
}

INSTANTIATE_TEST_SUITE_P(
    SystemProperties, SystemPropertiesChoices,
    ::testing::Values(
        // A non-settling slurry model offers how fittings take the non-Newtonian correction; the
        // choice of the equivalent length reaches the record the solver reads.
        SystemChoiceCase{"FittingsCorrectionOfNonSettlingSlurry", 3,
                         [](SystemPropertiesForm& f, User& u) {
                           u.click(f.OPT_Database[SystemPropertiesForm::kUnspecified]);
                           u.type(f.TXT_Alias, "Sludge");
                           u.select(f.CMB_DensityUnits, "kg/m3");
                           u.type(f.TXT_Density, "1200");
                           u.select(f.CMB_ViscosityUnits, "centipoise");
                           u.type(f.TXT_Viscosity, "20");
                           u.selectTab(f.SSTab, 2);
                           u.select(f.CMB_ViscModel, "Power Law");
                           ASSERT_TRUE(f.FRM_ZURFittings.visible());
                           EXPECT_TRUE(f.OPT_Fittings[0].value());
                           u.click(f.OPT_Fittings[1]);
                           u.type(f.TXT_ViscModelValue[1], "0.5");
                           u.type(f.TXT_ViscModelValue[2], "0.8");
                         },
                         [](SystemPropertiesForm& f, User& u) {
                           u.selectTab(f.SSTab, 2);
                           EXPECT_EQ(f.CMB_ViscModel.text(), "Power Law");
                           EXPECT_TRUE(f.FRM_ZURFittings.visible());
                           EXPECT_TRUE(f.OPT_Fittings[1].value());
                           EXPECT_FALSE(f.OPT_Fittings[0].value());
                         },
                         [](const SysPropsData& sp) {
                           EXPECT_EQ(sp.NonnewtonianCorrectMethod, 1);
                           ASSERT_TRUE(sp.ViscosityModel);
                           EXPECT_EQ(sp.ViscosityModel->ViscosityModel(), 3);
                         }},
        // A power law fitted to rheological data: stress = 2 Pa-s^n x rate^0.5. The fitted K
        // follows a change of its unit; the data and the fit are kept with the model.
        SystemChoiceCase{"PowerLawFittedToRheologicalData", 3,
                         [](SystemPropertiesForm& f, User& u) {
                           u.click(f.OPT_Database[SystemPropertiesForm::kUnspecified]);
                           u.type(f.TXT_Alias, "Sludge");
                           u.select(f.CMB_DensityUnits, "kg/m3");
                           u.type(f.TXT_Density, "1200");
                           u.select(f.CMB_ViscosityUnits, "centipoise");
                           u.type(f.TXT_Viscosity, "20");
                           u.selectTab(f.SSTab, 2);
                           u.select(f.CMB_ViscModel, "Power Law");
                           EXPECT_EQ(f.LBL_ViscModelValue[1].caption(), "&K:");
                           EXPECT_TRUE(f.OPT_ZURConstantCalculation[0].value());
                           EXPECT_FALSE(f.BTN_ZURConstantCalculation.enabled());
                           u.select(f.CMB_ViscModelUnits[1], "kg/sec-m");
                           u.type(f.TXT_ViscModelValue[1], "7");
                           u.click(f.OPT_ZURConstantCalculation[1]);
                           EXPECT_EQ(f.TXT_ViscModelValue[1].text(), "");
                           EXPECT_TRUE(f.TXT_ViscModelValue[1].readOnly);
                           // A cancelled fit changes nothing.
                           ChoiceHarness->onModal<RheologicalDataForm>(
                               [](RheologicalDataForm& w, User& wu) { wu.click(w.BTN_Cancel); });
                           u.click(f.BTN_ZURConstantCalculation);
                           EXPECT_EQ(f.TXT_ViscModelValue[1].text(), "");
                           ChoiceHarness->onModal<RheologicalDataForm>([](RheologicalDataForm& w, User& wu) {
                             wu.select(w.CMB_StressUnits, "Pascals");
                             wu.editCell(w.GRD_Data, 1, 1, "1");
                             wu.editCell(w.GRD_Data, 1, 2, "2");
                             ChoiceHarness->expectMessage(ui::test::StartsWith("Enter at least two points"), ui::MsgOK);
                             wu.click(w.BTN_Fit);
                             EXPECT_FALSE(w.BTN_OK.enabled());
                             const char* const points[][2] = {{"4", "4"}, {"16", "8"}, {"100", "20"}};
                             for (int r = 0; r < 3; ++r) {
                               wu.editCell(w.GRD_Data, r + 2, 1, points[r][0]);
                               wu.editCell(w.GRD_Data, r + 2, 2, points[r][1]);
                             }
                             EXPECT_FALSE(w.BTN_OK.enabled());
                             wu.click(w.BTN_Fit);
                             wu.click(w.BTN_OK);
                           });
                           u.click(f.BTN_ZURConstantCalculation);
                           EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_ViscModelValue[1].text()), 2.0, 1e-3);
                           EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_ViscModelValue[2].text()), 0.5, 1e-4);
                           u.select(f.CMB_ViscModelUnits[1], "centipoise");
                           EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_ViscModelValue[1].text()), 2000.0, 0.5);
                         },
                         [](SystemPropertiesForm& f, User& u) {
                           u.selectTab(f.SSTab, 2);
                           EXPECT_TRUE(f.OPT_ZURConstantCalculation[1].value());
                           EXPECT_TRUE(f.BTN_ZURConstantCalculation.enabled());
                           EXPECT_EQ(f.CMB_ViscModelUnits[1].text(), "centipoise");
                           EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_ViscModelValue[1].text()), 2000.0, 0.5);
                           EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_ViscModelValue[2].text()), 0.5, 1e-4);
                           EXPECT_EQ(f.LocalRheologicalData().NumDataPoints(), 4);
                           // The fit opens on the points it was made from.
                           ChoiceHarness->onModal<RheologicalDataForm>([](RheologicalDataForm& w, User& wu) {
                             EXPECT_EQ(w.GRD_Data.textMatrix(4, 1), "100");
                             EXPECT_EQ(w.GRD_Data.textMatrix(4, 2), "20");
                             EXPECT_EQ(w.CMB_StressUnits.text(), "Pascals");
                             wu.click(w.BTN_Cancel);
                           });
                           u.click(f.BTN_ZURConstantCalculation);
                         },
                         [](const SysPropsData& sp) {
                           ASSERT_TRUE(sp.ViscosityModel);
                           const CViscosityModel& vm = *sp.ViscosityModel;
                           EXPECT_EQ(vm.ViscosityModel(), 3);
                           EXPECT_TRUE(vm.RJBDataUsed);
                           EXPECT_NEAR(vm.ViscosityConstant(1), 2000.0, 0.5);
                           EXPECT_EQ(vm.ViscosityConstantUnits(1), "centipoise");
                           EXPECT_NEAR(vm.ViscosityConstant(2), 0.5, 1e-4);
                           EXPECT_NEAR(vm.RJBSlopeConstant, 0.5, 1e-4);
                           EXPECT_NEAR(vm.RJBConstant0, std::log10(2.0), 1e-4);
                           EXPECT_NEAR(vm.RJBConstant1, 0.5, 1e-4);
                           ASSERT_EQ(vm.RJBData().NumDataPoints(), 4);
                           EXPECT_FLOAT_EQ(vm.RJBData().XValue(3), 16.0f);
                           EXPECT_FLOAT_EQ(vm.RJBData().YValue(3, 1), 8.0f);
                           EXPECT_EQ(vm.RJBData().YUnits(1), "Pascals");
                           // The solver's K in lbm/s-ft: 2 Pa-s^n.
                           EXPECT_NEAR(vm.KPowerLawSolver, 2.0 * 0.67197, 2e-3);
                         }}),
    [](const ::testing::TestParamInfo<SystemChoiceCase>& info) { return std::string(info.param.name); });

// F2 paints the fields the fluid source asks for, filled or not; pressed again it takes the
// colours back.
TEST_F(SystemPropertiesWindow, HighlightingPaintsTheFieldsTheFluidSourceAsksFor) {
  const bool before = COMPDATA::InputPrefs.Highlight != 0;
  const std::int16_t savedAccess = WORKMOD::SlurryModulesAccess;
  WORKMOD::SlurryModulesAccess = 0;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Database[SystemPropertiesForm::kUnspecified]);
    u.type(f.TXT_Alias, "Brine");
    u.type(f.TXT_Density, "1100");
    if (COMPDATA::InputPrefs.Highlight != 0) u.pressKey(f, ui::Key::F2);
    u.pressKey(f, ui::Key::F2);
    ASSERT_NE(COMPDATA::InputPrefs.Highlight, 0);
    EXPECT_EQ(f.TXT_Density.backColor(), sysprops::kHighlightColor);
    EXPECT_EQ(f.TXT_Viscosity.backColor(), sysprops::kHighlightColor);
    EXPECT_NE(f.TXT_VaporPressure.backColor(), sysprops::kHighlightColor);
    // The viscosity model chosen marks the constants it needs.
    u.selectTab(f.SSTab, 2);
    u.select(f.CMB_ViscModel, "Paper Stock - Duffy");
    EXPECT_EQ(f.TXT_Dryness.backColor(), sysprops::kHighlightColor);
    u.select(f.CMB_ViscModel, "Bingham Plastic");
    EXPECT_EQ(f.TXT_ViscModelValue[1].backColor(), sysprops::kHighlightColor);
    EXPECT_EQ(f.TXT_ViscModelValue[2].backColor(), sysprops::kHighlightColor);
    u.selectTab(f.SSTab, 0);
    u.pressKey(f, ui::Key::F2);
    EXPECT_EQ(COMPDATA::InputPrefs.Highlight, 0);
    EXPECT_NE(f.TXT_Density.backColor(), sysprops::kHighlightColor);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  COMPDATA::InputPrefs.Highlight = before ? -1 : 0;
  WORKMOD::SlurryModulesAccess = savedAccess;
}

TEST_F(SystemPropertiesWindow, VariablePropertiesGiveThePipesTheSystemFluidAndConstantTakesItBack) {
  TwoTanks();
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    // A new model starts on the unspecified fluid: the library is chosen first.
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);  // water at 1 atm, preselected
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.click(f.OPT_PropertyVariation[1]);
    EXPECT_TRUE(f.CHK_ConstantDensity.enabled());
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const CPipe& pipe = *GLOBAL::PipeList[1];
  EXPECT_EQ(COMPDATA::SysProps.PropertyVariation, 1);
  EXPECT_EQ(pipe.FluidName, "Water at 1 atm");
  EXPECT_EQ(pipe.FluidIndex, 1);
  EXPECT_EQ(pipe.FluidTemperatureUnits, "deg. F");
  EXPECT_FLOAT_EQ(pipe.FluidDensity, COMPDATA::SysProps.FluidDensity);

  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
    EXPECT_TRUE(f.OPT_PropertyVariation[1].value());
    u.click(f.OPT_PropertyVariation[0]);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SysProps.PropertyVariation, 0);
  EXPECT_EQ(pipe.FluidName, "None");
  EXPECT_EQ(pipe.FluidIndex, 0);
}

// Another system fluid for a variable-property model: the pipes that used the old one keep it,
// as a new entry of the model's fluid list.
TEST_F(SystemPropertiesWindow, PipesOfTheOldSystemFluidKeepItWhenTheSystemFluidChanges) {
  TwoTanks();
  // Adding a fluid sets constant properties: variable properties are chosen again after it.
  const auto chooseFluid = [this](const std::string& name, bool replace) {
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
      if (!replace) u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
      u.clickItem(f.LVW_AvailableFluids, name);
      if (replace) h.expectMessage(ui::test::StartsWith("If you add the fluid '" + name + "'"), ui::MsgOK);
      u.click(f.BTN_Add);
      EXPECT_TRUE(f.OPT_PropertyVariation[0].value());
      u.select(f.CMB_TemperatureUnits, "deg. F");
      u.type(f.TXT_Temperature, "70");
      u.click(f.OPT_PropertyVariation[1]);
      u.click(f.BTN_OK);
    });
    main->Dispatch(1303);
    h.verifyAllConsumed();
  };
  chooseFluid("Water at 1 atm", false);
  const CPipe& pipe = *GLOBAL::PipeList[1];
  ASSERT_EQ(pipe.FluidIndex, 1);
  chooseFluid("Ethylene Glycol 50% (by volume)", true);
  const SysPropsData& sp = COMPDATA::SysProps;
  EXPECT_EQ(sp.PropertyVariation, 1);
  EXPECT_EQ(sp.Fluid(1)->FluidName, "Ethylene Glycol 50% (by volume)");
  ASSERT_EQ(pipe.FluidIndex, 2);
  ASSERT_NE(sp.Fluid(2), nullptr);
  EXPECT_EQ(sp.Fluid(2)->FluidName, "Water at 1 atm");
  EXPECT_EQ(pipe.FluidName, "Water at 1 atm");
}

TEST_F(SystemPropertiesWindow, OnePipesFluidIsWrittenToThePipeAndTheSystemRecordStays) {
  TwoTanks();
  SysPropsData& sp = COMPDATA::SysProps;
  sp.FluidDensity = 62.4f;
  sp.FluidDensityUnits = "lbm/ft3";
  CPipe& pipe = *GLOBAL::PipeList[1];
  auto open = [&](std::function<void(SystemPropertiesForm&, User&)> act) {
    SystemPropertiesForm f(h);
    f.load();
    h.onModal<SystemPropertiesForm>(std::move(act));
    f.ShowPipeFluid(pipe);
    h.verifyAllConsumed();
    const bool cancelled = f.Cancelled;
    f.unload();
    return cancelled;
  };
  // Cancel leaves the pipe, the record and fluid 1 as they were.
  EXPECT_TRUE(open([](SystemPropertiesForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Pipe Fluid Properties");
    EXPECT_FALSE(f.SSTab.tabVisible(3));
    u.click(f.OPT_Database[SystemPropertiesForm::kSteam]);
    u.click(f.BTN_Cancel);
  }));
  EXPECT_EQ(pipe.FluidType, 0);
  EXPECT_FLOAT_EQ(sp.FluidDensity, 62.4f);
  // Steam at 100 F and 20 psia for this pipe only.
  EXPECT_FALSE(open([](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Database[SystemPropertiesForm::kSteam]);
    u.select(f.CMB_PressureUnits, "psia");
    u.type(f.TXT_Pressure, "20");
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "100");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.click(f.BTN_OK);
  }));
  EXPECT_EQ(pipe.FluidType, 4);
  EXPECT_EQ(pipe.FluidName, "ASME '97 Water");
  EXPECT_EQ(pipe.FluidPressureUnits, "psia");
  EXPECT_FLOAT_EQ(pipe.FluidPressure, 20.0f);
  const double rho = FLUID::GetSteamProperty(1, 2, 4, 20.0, 559.67, 0, false, 0);
  EXPECT_NEAR(pipe.FluidDensity * Units::DensityToLbmPerFt3Factor(pipe.FluidDensityUnits), rho, 1e-4 * rho);
  EXPECT_FLOAT_EQ(sp.FluidDensity, 62.4f);
  EXPECT_EQ(sp.FluidDensityUnits, "lbm/ft3");
  // The system fluid is still the new model's unspecified fluid.
  EXPECT_EQ(sp.Fluid(1)->FluidType, 0);
  EXPECT_EQ(sp.Fluid(1)->FluidName, "Unspecified");
  // The pipe's new fluid stands in the model's list under the pipe's fluid index.
  ASSERT_GE(pipe.FluidIndex, 2);
  EXPECT_EQ(sp.Fluid(pipe.FluidIndex)->FluidType, 4);
}

// The Chempak data folder named in the control file: the program offers its fluids only when the
// data's version suits it ("1.2" and later minor versions of 1).
TEST_F(SystemPropertiesWindow, ChempakFluidsAreOfferedOnlyForASuitableDataVersion) {
  const fs::path home = std::getenv("RUREVUV_HOME");
  const fs::path folder = home / "chempak_versions";
  chempak_fixture::Writer w(folder);
  const std::vector<float> viscosity = {1, 0, 1, 1, 1, 0.5f, 0, 1, 0, 1, 0.1f};
  std::vector<float> conductivity(28, 0.0f);
  conductivity[24] = 0.001f;
  conductivity[27] = 1.0f;
  w.WriteCorrelations(viscosity, conductivity, {0, 1},
                      [](int table, int, float, float) { return table == 0 ? 0.9f : table == 1 ? 0.05f : 0.3f; });
  w.WriteComponent(chempak_fixture::TestLiquid());
  {
    std::ofstream control(home / "Control.vud", std::ios::binary);
    control << "[SEARCH PATHS]\r\nChempakDataPath= " << folder.string() << "\r\n";
  }
  const struct { const char* version; bool offered; } cases[] = {{"1.2", true}, {"1.1", false}, {"2.2", false}};
  for (const auto& c : cases) {
    w.WriteVersion(c.version);
    main.reset();
    WORKMOD::ClearModel();
    FLUID::ChempakFluidsAvailable = true;  // a new program run
    FLUID::NumChempakComponents = 0;
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    main->Dispatch(1001);
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
      EXPECT_EQ(f.OPT_Database[SystemPropertiesForm::kChempakFluid].enabled(), c.offered) << c.version;
      EXPECT_EQ(f.OPT_Database[SystemPropertiesForm::kChempakMixture].enabled(), c.offered) << c.version;
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(1303);
    h.verifyAllConsumed();
  }
  fs::remove(home / "Control.vud");
  FLUID::ChempakFluidsAvailable = true;
}

TEST_F(SystemPropertiesWindow, ChempakFluidIsOfferedWhenItsFilesArePresent) {
  // A small Chempak data set of one liquid component in the fluid-property data folder.
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "chempak_window";
  chempak_fixture::Writer w(folder);
  const std::vector<float> viscosity = {1, 0, 1, 1, 1, 0.5f, 0, 1, 0, 1, 0.1f};
  std::vector<float> conductivity(28, 0.0f);
  conductivity[24] = 0.001f;
  conductivity[27] = 1.0f;
  w.WriteCorrelations(viscosity, conductivity, {0, 1}, [](int table, int, float, float pr) {
    return table == 0 ? 0.9f : table == 1 ? 0.05f + 0.01f * pr * pr : 0.3f;
  });
  w.WriteComponent(chempak_fixture::TestLiquid());
  chempak_fixture::Component second = chempak_fixture::TestLiquid();  // the same liquid again
  second.Number = 2;
  second.Texts = {"C9H9", "Testane Two", "", "", ""};
  w.WriteComponent(second);
  if (GLOBAL::SearchPaths.size() < 16) GLOBAL::SearchPaths.resize(16);
  GLOBAL::SearchPaths[9] = std::make_unique<CPathObj>();
  GLOBAL::SearchPaths[9]->SetUpPathObj("Chempak", "CP0.DTR", folder.string());
  FLUID::ChempakFluidsAvailable = true;
  FLUID::NumChempakComponents = 0;

  double shownDensity = 0.0, shownViscosity = 0.0;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    ASSERT_TRUE(f.OPT_Database[SystemPropertiesForm::kChempakFluid].enabled());
    u.click(f.OPT_Database[SystemPropertiesForm::kChempakFluid]);
    u.clickItem(f.LVW_AvailableFluids, "Testane");
    u.click(f.BTN_Add);
    ASSERT_EQ(f.TVW_ProjectFluids.count(), 1);
    u.select(f.CMB_PressureUnits, "psia");
    u.type(f.TXT_Pressure, "100");
    u.select(f.CMB_TemperatureUnits, "deg. R");
    u.type(f.TXT_Temperature, "540");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.select(f.CMB_ViscosityUnits, "lbm/s-ft");
    u.click(f.BTN_Calculate);
    shownDensity = CommonNumbers::ParseSingleValue(f.TXT_Density.text());
    shownViscosity = CommonNumbers::ParseSingleValue(f.TXT_Viscosity.text());
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  // The Chempak routines' own values for the component at 100 psia and 540 deg. R (300 K).
  std::int16_t error = 0;
  const double rho = Chempak::GetChempakProperty(2, 100.0, 540.0, 0, error, 0, 0, 0.0f);
  const double mu = Chempak::GetChempakProperty(6, 100.0, 540.0, 0, error, 0, 0, 0.0f);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(shownDensity, rho, 1e-5 * rho);
  EXPECT_NEAR(shownViscosity, mu, 1e-5 * mu);
  // The liquid table's 900 kg/m3 at 300 K (56.2 lbm/ft3), give or take the compression.
  EXPECT_NEAR(rho, 56.2, 2.0);
  const SysPropsData& sp = COMPDATA::SysProps;
  EXPECT_EQ(sp.Fluid(1)->FluidType, 2);
  EXPECT_EQ(sp.Fluid(1)->FluidName, "Testane");
  EXPECT_EQ(sp.Fluid(1)->CPFluid_IR, 1);
  EXPECT_EQ(sp.SystemPressureUnits, "psia");
  EXPECT_NEAR(RecordDensity(), rho, 1e-5 * rho);

  // A mixture of 60 % and 40 % by mass of the two components, built in the mixture builder. An
  // empty mixture cannot be accepted; OK is offered once the fractions total 100 %.
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Database[SystemPropertiesForm::kChempakMixture]);
    ASSERT_TRUE(f.BTN_CreateMixture.enabled());
    h.onModal<CreateMixtureForm>([&](CreateMixtureForm& m, User& mu) {
      EXPECT_EQ(m.caption(), "Create Mixture");
      EXPECT_EQ(m.TXT_NewMixtureName.text(), "New Mixture 1");
      EXPECT_FALSE(m.BTN_OK.enabled());
      mu.clickItem(m.LVW_AvailableFluids, "Testane");
      mu.type(m.CMB_Fraction, "60");
      mu.click(m.BTN_AddtoMixture);
      EXPECT_FALSE(m.BTN_OK.enabled());
      EXPECT_EQ(m.CMB_Fraction.text(), "40");  // the remainder is proposed
      mu.clickItem(m.LVW_AvailableFluids, "Testane Two");
      mu.click(m.BTN_AddtoMixture);
      EXPECT_EQ(m.LBL_TotalFraction.caption(), "100");
      ASSERT_TRUE(m.BTN_OK.enabled());
      // One click on a fraction opens its editor; a name only takes the selection.
      mu.clickCell(m.GRD_Data, 1, 1);
      EXPECT_FALSE(m.GRD_Data.editing());
      mu.clickCell(m.GRD_Data, 2, 2);
      ASSERT_TRUE(m.GRD_Data.editing());
      m.GRD_Data.setEditText("50");
      ASSERT_TRUE(m.GRD_Data.commitEdit());
      EXPECT_EQ(m.LBL_TotalFraction.caption(), "110");
      EXPECT_FALSE(m.BTN_OK.enabled());
      mu.clickCell(m.GRD_Data, 2, 2);
      ASSERT_TRUE(m.GRD_Data.editing());
      m.GRD_Data.setEditText("40");
      ASSERT_TRUE(m.GRD_Data.commitEdit());
      ASSERT_TRUE(m.BTN_OK.enabled());
      mu.click(m.BTN_OK);
    });
    u.click(f.BTN_CreateMixture);
    ASSERT_EQ(f.TVW_ProjectFluids.roots().size(), 1u);
    EXPECT_EQ(f.TVW_ProjectFluids.roots().front()->text, "New Mixture 1 (mixture)");
    EXPECT_EQ(f.TVW_ProjectFluids.roots().front()->children.size(), 2u);
    u.select(f.CMB_PressureUnits, "psia");
    u.type(f.TXT_Pressure, "100");
    u.select(f.CMB_TemperatureUnits, "deg. R");
    u.type(f.TXT_Temperature, "540");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.click(f.BTN_Calculate);
    shownDensity = CommonNumbers::ParseSingleValue(f.TXT_Density.text());
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const CFluid& mixture = *sp.Fluid(1);
  EXPECT_EQ(mixture.FluidType, 3);
  EXPECT_EQ(mixture.FluidName, "New Mixture 1");
  ASSERT_EQ(mixture.CPNumFluidsInMixture(), 2);
  EXPECT_EQ(mixture.CPMixture(1)->FluidName, "Testane");
  EXPECT_FLOAT_EQ(mixture.CPMixture(1)->MixtureFraction, 0.6f);
  EXPECT_EQ(mixture.CPMixture(2)->Fluid_IR, 2);
  EXPECT_FLOAT_EQ(mixture.CPMixture(2)->MixtureFraction, 0.4f);
  // The Chempak routines' value for the mixture; two parts of one liquid come out near that
  // liquid (a mixture goes through the mixing rules, not through the component's own tables).
  const double mixed = Chempak::GetChempakProperty(2, 100.0, 540.0, 0, error, 0, 0, 0.0f);
  EXPECT_NEAR(shownDensity, mixed, 1e-5 * mixed);
  EXPECT_NEAR(mixed, rho, 0.05 * rho);

  // In the gas phase the fluid offers no heat-transfer modelling, also when the window opens
  // again on it.
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Phase[1]);
    EXPECT_FALSE(f.OPT_PropertyVariation[2].enabled());
    u.type(f.TXT_Pressure, "10");
    u.type(f.TXT_Temperature, "900");
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(sp.SteamPhase, 1);
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Phase[1].value());
    EXPECT_FALSE(f.OPT_PropertyVariation[2].enabled());
    EXPECT_FALSE(f.OPT_PropertyVariation[3].enabled());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  GLOBAL::SearchPaths[9].reset();
  fs::remove_all(folder);
}

TEST_F(SystemPropertiesWindow, FluidGroupsTakeTheirFluidsThroughTheSystemPropertiesWindow) {
  h.expectMessage("There are no groups defined yet. Please create one or more groups first.", ui::MsgOK);
  main->Dispatch(1143);
  h.verifyAllConsumed();
  COMPDATA::GroupManager.AddGroup("North Loop");
  COMPDATA::GroupManager.AddGroup("South Loop");

  h.onModal<FluidGroupForm>([&](FluidGroupForm& f, User& u) {
    ASSERT_EQ(f.GRD_Groups.rows(), 3);
    EXPECT_EQ(f.GRD_Groups.textMatrix(1, 1), "North Loop");
    EXPECT_EQ(f.GRD_Groups.textMatrix(2, 2), "None");
    h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& s, User& su) {
      EXPECT_EQ(s.LBL_ProjectFluids.caption(), "Fluid in &Current Group");
      EXPECT_EQ(s.caption(), "Pipe Fluid Properties");  // the group's fluid window is the pipe's
      EXPECT_FALSE(s.OPT_Database[SystemPropertiesForm::kUnspecified].enabled());
      su.click(s.OPT_Database[SystemPropertiesForm::kSteam]);
      su.select(s.CMB_PressureUnits, "psia");
      su.type(s.TXT_Pressure, "30");
      su.select(s.CMB_TemperatureUnits, "deg. F");
      su.type(s.TXT_Temperature, "150");
      su.click(s.BTN_OK);
    });
    u.dblClickCell(f.GRD_Groups, 1, 2);
    EXPECT_EQ(f.GRD_Groups.textMatrix(1, 2), "ASME '97 Water");
    // The group manager shows the groups' members, but no group is made, renamed or deleted here.
    h.onModal<GroupManagerForm>([](GroupManagerForm& g, User& gu) {
      EXPECT_FALSE(g.BTN_CreateGroup.enabled());
      EXPECT_FALSE(g.BTN_RenameGroup.enabled());
      EXPECT_FALSE(g.BTN_DeleteGroup.enabled());
      gu.click(g.BTN_Cancel);
    });
    u.click(f.BTN_GroupManager);
    h.verifyAllConsumed();
    EXPECT_EQ(f.GRD_Fluid.textMatrix(1, 1), "150");
    EXPECT_EQ(f.GRD_Fluid.textMatrix(2, 2), "psia");
    u.toggleCell(f.GRD_Groups, 1, 0);
    u.toggleCell(f.GRD_Groups, 2, 0);  // ticked, but without a fluid
    u.click(f.BTN_OK);
  });
  main->Dispatch(1143);
  h.verifyAllConsumed();
  const CGroup& north = *COMPDATA::GroupManager.Group(1);
  const CGroup& south = *COMPDATA::GroupManager.Group(2);
  EXPECT_TRUE(north.Apply);
  EXPECT_EQ(north.FluidType, 4);
  EXPECT_EQ(north.FluidName, "ASME '97 Water");
  EXPECT_FLOAT_EQ(north.Pressure, 30.0f);
  EXPECT_EQ(north.TemperatureUnits, "deg. F");
  EXPECT_FALSE(south.Apply);
  // The system record stays as it was.
  EXPECT_EQ(COMPDATA::SysProps.SystemPressureUnits, "None");

  // Cancel puts back a fluid given in the window.
  h.onModal<FluidGroupForm>([&](FluidGroupForm& f, User& u) {
    h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& s, User& su) {
      su.click(s.OPT_Database[SystemPropertiesForm::kSteam]);
      su.select(s.CMB_PressureUnits, "psia");
      su.type(s.TXT_Pressure, "20");
      su.type(s.TXT_Temperature, "100");
      su.click(s.BTN_OK);
    });
    u.dblClickCell(f.GRD_Groups, 2, 2);
    EXPECT_EQ(f.GRD_Groups.textMatrix(2, 2), "ASME '97 Water");
    // ... and the members changed in the group manager meanwhile.
    h.onModal<GroupManagerForm>([](GroupManagerForm& g, User& gu) {
      gu.select(g.LST_DefinedGroups, "North Loop");
      gu.select(g.LST_ShowGroups, "South Loop");
      gu.click(g.BTN_OK);
    });
    u.click(f.BTN_GroupManager);
    EXPECT_EQ(COMPDATA::GroupManager.Group(1)->NumSubGroups(), 1);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1143);
  h.verifyAllConsumed();
  // Cancel put the groups back as new records: look them up again.
  EXPECT_EQ(COMPDATA::GroupManager.Group(2)->FluidType, 0);
  EXPECT_FALSE(COMPDATA::GroupManager.Group(2)->Apply);
  EXPECT_TRUE(COMPDATA::GroupManager.Group(1)->Apply);
  EXPECT_EQ(COMPDATA::GroupManager.Group(1)->NumSubGroups(), 0);
}

TEST_F(SystemPropertiesWindow, AUserLiquorIsAddedToTheFluidDatabaseUnderANewName) {
  WORKMOD::EnableZavuzFeatures = true;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_Database[SystemPropertiesForm::kBayer]);
    u.clickItem(f.LVW_AvailableFluids, "(User Specified Bayer Liquor)");
    u.click(f.BTN_Add);
    u.type(f.TXT_BayerTA, "160");
    u.type(f.TXT_BayerTC, "140");
    u.type(f.TXT_BayerA, "70");
    ASSERT_TRUE(f.BTN_AddToDatabase.enabled());
    // The liquor's own placeholder name is refused first.
    h.onModal<NameForm>([](NameForm& n, User& nu) {
      EXPECT_EQ(n.caption(), "Fluid Name");
      // The placeholder name is not proposed.
      EXPECT_EQ(n.TXT_Name.text(), "");
      nu.type(n.TXT_Name, "User Specified Bayer Liquor");
      nu.click(n.BTN_OK);
    });
    h.expectMessage("That name is invlid for a database fluid. Please enter a new name.", ui::MsgOK);
    h.onModal<NameForm>([](NameForm& n, User& nu) {
      nu.type(n.TXT_Name, "Plant A Liquor");
      nu.click(n.BTN_OK);
    });
    h.expectMessage("Do you want to add 'Plant A Liquor' to the fluid database?", ui::MsgYes);
    u.click(f.BTN_AddToDatabase);
    ASSERT_EQ(f.TVW_ProjectFluids.count(), 1);
    EXPECT_EQ(f.TVW_ProjectFluids.node(1)->text, "Plant A Liquor");
    // Removing the liquor empties its inputs.
    h.expectMessage("Delete Plant A Liquor from model?", ui::MsgOK);
    u.click(f.BTN_Remove);
    EXPECT_EQ(f.TVW_ProjectFluids.count(), 0);
    EXPECT_EQ(f.TXT_BayerTA.text(), "");
    EXPECT_FALSE(f.TXT_BayerTA.enabled());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const std::int16_t index = CUSTOM::FindFluidIndex("Plant A Liquor");
  ASSERT_NE(index, 0);
  EXPECT_FALSE(COMPDATA::CustomFluidNames[static_cast<std::size_t>(index)]->ReadOnly);
  // The liquor as the user database now holds it.
  const std::unique_ptr<CFluid> stored = Library("Plant A Liquor");
  EXPECT_EQ(stored->FluidType, 5);
  EXPECT_FLOAT_EQ(stored->BayerTA, 160.0f);
  EXPECT_FLOAT_EQ(stored->BayerTC, 140.0f);
  EXPECT_FLOAT_EQ(stored->BayerA, 70.0f);
}

// With the Bayer-liquor features on, the window keeps all four pages and reduces the Slurry
// Data page to solids from the database; the slurry's viscosity typed there replaces the
// calculated one and comes back when the window is opened again.
TEST_F(SystemPropertiesWindow, BayerLiquorSlurryTakesDatabaseSolidsAndKeepsTheTypedViscosity) {
  const std::int16_t savedAccess = WORKMOD::SlurryModulesAccess;
  WORKMOD::EnableZavuzFeatures = true;
  main->Dispatch(1360);  // Analysis > Slurry: the settling and non-settling slurry models off
  ASSERT_EQ(WORKMOD::GetSlurryModelMode(), 0);
  ASSERT_GE(COMPDATA::Solids.size(), 2u) << "the fluid database holds solids";
  const std::string sand = CommonStrings::DecodeCommas(COMPDATA::Solids[1]->SolidName, false);
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    for (int tab = 0; tab < 4; ++tab) EXPECT_TRUE(f.SSTab.tabVisible(tab)) << tab;
    EXPECT_EQ(f.SSTab.tab(), 0);
    EXPECT_TRUE(f.OPT_Database[SystemPropertiesForm::kBayer].visible());
    // One fluid column: the values with the solids are the fluid's own.
    EXPECT_FALSE(f.TXT_SlurryDensityAdv.visible());
    u.selectTab(f.SSTab, 1);
    for (const ui::Control* hidden : std::initializer_list<const ui::Control*>{
             &f.FRM_CalcMethod, &f.OPT_SolidSource[1], &f.FRM_MExponent, &f.OPT_TermVelParam[0], &f.FRM_VsmCalc,
             &f.TXT_Mus, &f.TXT_BedCb, &f.TXT_SlurryAlias}) {
      EXPECT_FALSE(hidden->visible()) << hidden->name();
    }
    EXPECT_TRUE(f.OPT_SlurryCalcMethod[2].value());
    EXPECT_TRUE(f.OPT_SolidMCalc[1].value());
    EXPECT_TRUE(f.OPT_TermVelParam[1].value());
    EXPECT_TRUE(f.OPT_VsmCalc[0].value());
    EXPECT_EQ(f.CMB_SlurryConcType.text(), "Grams per Liter of Mixture");
    EXPECT_EQ(f.CMB_SolidDensityUnits.listCount(), 1);
    EXPECT_EQ(f.CMB_SolidDensityUnits.text(), "kg/m3");
    EXPECT_EQ(f.CMB_SolidD50Units.text(), "mm");
    EXPECT_EQ(f.CHK_SlurryViscosityOverride.caption(), "Override Viscosity");
    EXPECT_FALSE(f.CMB_SlurryViscosityUnits.enabled());

    u.selectTab(f.SSTab, 0);
    u.click(f.OPT_Database[SystemPropertiesForm::kBayer]);
    u.clickItem(f.LVW_AvailableFluids, "(User Specified Bayer Liquor)");
    u.click(f.BTN_Add);
    u.type(f.TXT_BayerTA, "160");
    u.type(f.TXT_BayerTC, "140");
    u.type(f.TXT_BayerA, "70");
    u.select(f.CMB_TemperatureUnits, "deg. C");
    u.type(f.TXT_Temperature, "60");
    u.select(f.CMB_ViscosityUnits, "centipoise");
    u.selectTab(f.SSTab, 1);
    u.click(f.OPT_SolidSource[2]);
    u.select(f.CMB_SolidName, sand);
    // The database sand is shown in the only units offered.
    const CSolids& stored = *COMPDATA::Solids[1];
    const double kgM3 = stored.GetDensityValue(60.0f) * Units::DensityToLbmPerFt3Factor(stored.DensityUnits) *
                        Units::LbmPerFt3ToDensityFactor("kg/m3");
    EXPECT_NEAR(std::atof(f.TXT_SolidDensity.text().c_str()), kgM3, 0.01 * kgM3);
    u.type(f.TXT_SolidAmount, "100");
    u.click(f.CHK_SlurryViscosityOverride);
    EXPECT_TRUE(f.CMB_SlurryViscosityUnits.enabled());
    EXPECT_FALSE(f.CMB_ViscosityUnits.enabled());
    // Highlighting on and off again recolours the fields and keeps the override's unit list.
    u.pressKey(f, ui::Key::F2);
    u.pressKey(f, ui::Key::F2);
    EXPECT_FALSE(f.CMB_ViscosityUnits.enabled());
    u.select(f.CMB_SlurryViscosityUnits, "centipoise");
    u.type(f.TXT_SlurryViscosity, "5");
    u.selectTab(f.SSTab, 0);
    u.click(f.BTN_Calculate);
    EXPECT_NEAR(std::atof(f.TXT_Viscosity.text().c_str()), 5.0, 1e-4);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const SysPropsData& sp = COMPDATA::SysProps;
  const CFluid& fluid = *sp.Fluid(1);
  EXPECT_EQ(fluid.NumSolidsAdded, 1);
  EXPECT_TRUE(fluid.OverrideViscosity);
  EXPECT_FLOAT_EQ(fluid.NewViscosity, 5.0f);
  EXPECT_EQ(fluid.NewViscosityUnits, "centipoise");
  EXPECT_NEAR(RecordViscosity(), 5.0 * Units::ViscosityToBaseFactor("centipoise"), 1e-9);

  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.selectTab(f.SSTab, 1);
    EXPECT_EQ(f.CMB_SolidName.text(), sand);
    EXPECT_EQ(f.CHK_SlurryViscosityOverride.value(), 1);
    EXPECT_EQ(f.TXT_SlurryViscosity.text(), "5");
    EXPECT_EQ(f.CMB_SlurryViscosityUnits.text(), "centipoise");
    EXPECT_TRUE(f.CMB_SlurryViscosityUnits.enabled());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  WORKMOD::SlurryModulesAccess = savedAccess;
}

// A model whose database fluid is no longer in the fluid database: opening the System
// Properties window warns and offers to put the fluid the model carries back into the database,
// after which the window shows it as the model's fluid.
TEST_F(SystemPropertiesWindow, AModelsFluidMissingFromTheDatabaseIsOfferedBackToIt) {
  const fs::path file = SaveModelOnPlantWater("Plant Water.qrl");
  ASSERT_EQ(CUSTOM::FindFluidIndex("Plant Water"), 0);
  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();

  h.expectMessage("Could not find custom fluid 'Plant Water' in user database. You cannot use this fluid unless it is added to a "
                  "fluid database.",
                  ui::MsgOK);
  h.expectMessage("Do you want to add 'Plant Water' to the fluid database?", ui::MsgYes);
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    ASSERT_EQ(f.TVW_ProjectFluids.count(), 1);
    EXPECT_EQ(f.TVW_ProjectFluids.node(1)->text, "Plant Water");
    ASSERT_GT(f.SelectedListItem(), 0);
    EXPECT_EQ(f.LVW_AvailableFluids.item(f.SelectedListItem()).text, "Plant Water");
    EXPECT_EQ(f.TXT_Temperature.text(), "70");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_NE(CUSTOM::FindFluidIndex("Plant Water"), 0);
}

// A saved model keeps the fluid data it carries when the database's fluid of that name has
// changed since: here the database's "Plant Water" is a glycol by the time the model is opened.
TEST_F(SystemPropertiesWindow, AModelKeepsItsOwnFluidDataWhenTheDatabaseEntryDiffers) {
  const fs::path file = SaveModelOnPlantWater("Kept Plant Water.qrl");
  ASSERT_NEAR(RecordDensity(), 62.3, 0.05);
  // The database's "Plant Water" becomes a 50 % glycol.
  main->Dispatch(1001);
  main->Dispatch(1360);
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    AddToDatabaseAsPlantWater(f, u, "Ethylene Glycol 50% (by volume)");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  ASSERT_NE(CUSTOM::FindFluidIndex("Plant Water"), 0);

  // Opening the model, the user keeps the fluid the model defines.
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& u) {
    EXPECT_EQ(box.caption(), "Update Fluids");
    u.click(box.OPT_GeneralOptions[1]);
    u.click(box.BTN_OK);
  });
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    ASSERT_EQ(f.TVW_ProjectFluids.count(), 1);
    EXPECT_EQ(f.TVW_ProjectFluids.node(1)->text, "Plant Water");
    EXPECT_EQ(f.TXT_Temperature.text(), "70");
    // Water's values at 70 F, not the glycol's 67.05 lbm/ft3 and 3.98 centipoise.
    EXPECT_NEAR(CommonNumbers::ParseDoubleValue(f.TXT_Density.text()), 62.3, 0.05);
    EXPECT_NEAR(CommonNumbers::ParseDoubleValue(f.TXT_Viscosity.text()), 0.98, 0.03);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_NEAR(RecordDensity(), 62.3, 0.05);
  EXPECT_NEAR(COMPDATA::SysProps.FluidViscosity, 0.98, 0.03);
}

// Every fluid holding the text is offered in the Search Results window (the name compared as
// typed, the other columns in any case); the one chosen there is selected in the list.
TEST_F(SystemPropertiesWindow, SearchOffersEveryMatchAndSelectsTheChosenFluid) {
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    // A new model starts on the unspecified fluid: the library is chosen first.
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    h.onModal<NameForm>([](NameForm& n, User& nu) {
      EXPECT_EQ(n.caption(), "Search for Fluid");
      nu.type(n.TXT_Name, "Oil");
      nu.click(n.BTN_OK);
    });
    std::vector<std::string> offered;
    h.onModal<SearchResultsForm>([&](SearchResultsForm& r, User& ru) {
      EXPECT_EQ(r.caption(), "Search Results");
      for (int i = 0; i < r.LST_Results.listCount(); ++i) offered.push_back(r.LST_Results.list(i));
      ru.select(r.LST_Results, r.LST_Results.listCount() - 1);
      ru.click(r.BTN_Select);
    });
    u.click(f.BTN_Search);
    ASSERT_FALSE(offered.empty());
    ASSERT_GT(f.SelectedListItem(), 0);
    const std::string& last = offered.back();
    EXPECT_EQ(last.rfind(f.LVW_AvailableFluids.item(f.SelectedListItem()).text, 0), 0u) << last;
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Engine Oil (unused)"), offered.end());
    // Leaving the results with Cancel keeps the selection.
    const int kept = f.SelectedListItem();
    h.onModal<NameForm>([](NameForm& n, User& nu) {
      nu.type(n.TXT_Name, "Oil");
      nu.click(n.BTN_OK);
    });
    h.onModal<SearchResultsForm>([](SearchResultsForm& r, User& ru) { ru.click(r.BTN_Cancel); });
    u.click(f.BTN_Search);
    EXPECT_EQ(f.SelectedListItem(), kept);
    h.onModal<NameForm>([](NameForm& n, User& nu) {
      nu.type(n.TXT_Name, "mercury");
      nu.click(n.BTN_OK);
    });
    h.expectMessage("Could not find any matches to: mercury.", ui::MsgOK);
    u.click(f.BTN_Search);
    // A click on the column heading orders the list by name.
    u.clickColumnHeading(f.LVW_AvailableFluids, "Name");
    for (int k = 2; k <= f.LVW_AvailableFluids.count(); ++k) {
      std::string before = f.LVW_AvailableFluids.item(k - 1).text, after = f.LVW_AvailableFluids.item(k).text;
      for (std::string* t : {&before, &after})
        std::transform(t->begin(), t->end(), t->begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
      EXPECT_LE(before, after) << k;
    }
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
}

TEST(SystemPropertiesResultText, FixedOrScientificByMagnitude) {
  EXPECT_EQ(SystemPropertiesForm::ResultText(998.2f), "998.2");
  EXPECT_EQ(SystemPropertiesForm::ResultText(0.001f), "0.001");
  EXPECT_EQ(SystemPropertiesForm::ResultText(0.0005f), "5.0000e-04");
  EXPECT_EQ(SystemPropertiesForm::ResultText(12500.0f), "1.2500e+04");
}

}  // namespace
