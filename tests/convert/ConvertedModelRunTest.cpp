// The road from an older model file into the design program: the file is converted in the
// converter's window, the result opened through File > Open with its junctions, pumps and
// valves, and run to convergence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "convert/ConvertState.h"
#include "convert/MessageForm.h"
#include "convert/frmVUDConverter.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/OlderJctRecords.h"
#include "model/pipes/CPipe.h"
#include "output/windows/OutputForm.h"
#include "output/windows/OutputPreferenceForm.h"
#include "solver/IterateForm.h"
#include "solver/SolutionControlForm.h"
#include "solver/SOLVMOD.h"
#include "tests/convert/OlderModelFiles.h"
#include "tests/convert/RecordFields.h"
#include "tests/support/RunningProgramFixture.h"
#include "tests/support/StartupSettings.h"
#include "windows/ParameterPreferenceForm.h"
#include "windows/SystemPropertiesForm.h"

namespace fs = std::filesystem;

namespace {

std::string ConvertedText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ConvertedModelRun : public RunningProgramFixture {
 protected:
  ConvertedModelRun() : RunningProgramFixture("converted") {}
  void SetUp() override {
    RunningProgramFixture::SetUp();
    cvt_test::ClearJunctionStore();
    cvt::CurrentFolder = scratch.string();
  }
  void TearDown() override {
    cvt::CurrentFolder.clear();
    RunningProgramFixture::TearDown();
  }

  // Converts one file in the converter's window as the user does; the caption of its file label.
  std::string Convert(const fs::path& source, const std::string& application, const std::string& kind,
                      const std::string& target) {
    cvt::frmVUDConverter window(h);
    window.show();
    ui::test::User& u = h.user();
    u.select(window.cboConvertFromApp, application);
    u.select(window.cboConvertFrom, kind);
    u.select(window.cboConvertTo, target);
    h.onFileDialog(ui::Open).returns(source.string());
    u.click(window.cmdPickInputFile);
    // The converter's message window does not open: the harness would refuse it.
    u.click(window.cmdSaveFile);
    return window.lblInputFileInfo.caption();
  }

  // A file of the older product asks whether it is to be saved under the program's own extension:
  // the user keeps its name.
  void OpenThroughFileOpen(const fs::path& model) {
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    if (model.extension() == ".tsd") {
      h.expectMessage("When the file is saved it will be in VUD Rurevuv 7.0 format. Do you want to rename the file with "
                      ".QRL extension?",
                      ui::MsgNo);
    }
    // An older model may name pipe materials no connected database holds and handbook valves of
    // the older layout: the program reports both as the model loads, and the user keeps them.
    h.onModal<InfoForm>(
        [&](InfoForm& f, ui::test::User& u) {
          const std::string header = f.LBL_Header.caption();
          EXPECT_EQ(header, "The material was not found in the databases for the following pipes.");
          u.click(f.BTN_No.visible() ? f.BTN_No : f.BTN_Close);
        },
        2);
    main->Dispatch(1002);
    h.dropUnusedModals();
    h.verifyAllConsumed();
  }

  // The column of an output table whose heading starts with the given words, whatever lines
  // they stand on; 0 when there is none.
  static int Column(const ui::FlexGrid& grid, const std::string& head) {
    for (int col = 1; col < grid.cols(); ++col) {
      std::istringstream in(grid.textMatrix(0, col));
      std::string word, words;
      while (in >> word) words += (words.empty() ? "" : " ") + word;
      if (words.rfind(head, 0) == 0) return col;
    }
    return 0;
  }

  static const CJctCommon* Junction(std::int16_t number) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
      if (jct && jct->Number() == number) return jct;
    }
    return nullptr;
  }
};

// Every model target of the design program's own older versions: the network of the older file
// is all there and runs. The pump lifts the water 50 ft and the pipes' and valve's losses, so the
// flow is the same in every pipe and the pump's head is the lift plus those losses.
TEST_F(ConvertedModelRun, Vozidi2ModelConvertedOpensWithItsJunctionsAndRuns) {
  const older_files::Network plant = older_files::PumpStation();
  struct Case {
    const char* target;
    const char* output;
    bool reference;  // whether the source has a reference section
    bool own;        // the converted file's junction lines replaced by lines of the 5.0 layout
  };
  const Case cases[] = {{"Rurevuv 5.0 format", "station.qrl", false, false},
                        {"Vozidi 4.0 format", "station.tsd", true, false},
                        {"Vozidi 5.0 format", "station.tsd", true, false},
                        {"Rurevuv 5.0 format", "station.qrl", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + (c.reference ? "" : ", no reference") + (c.own ? ", own records" : ""));
    const fs::path source = scratch / "station.tsd";
    std::ofstream(source, std::ios::binary) << older_files::Vozidi2Model(plant, c.reference);
    const fs::path out = scratch / c.output;
    EXPECT_EQ(Convert(source, "Vozidi 2.0", "Input File", c.target), "File converted.\r\nSaved As: " + out.string());
    ASSERT_TRUE(fs::exists(out));
    std::string text = ConvertedText(out);
    // This program takes its own files only when they end with their reference section.
    EXPECT_NE(text.find("\r\n[Reference]\r\n"), std::string::npos);
    if (c.own) {
      // A file as the 5.0 program wrote it: the same network, its records written from the layout.
      const std::string heading = "[JUNCTIONS -- SCENARIO #1 -- Base Scenario]\r\nNumberOfJunctions=4\r\n";
      const std::size_t from = text.find(heading);
      ASSERT_NE(from, std::string::npos) << text;
      const std::size_t to = text.find("\r\n\r\n", from);
      text.replace(from + heading.size(), to - from - heading.size(),
                   older_files::Reservoir50(plant.supply) + "\r\n" +
                       older_files::Pump50(plant.pump, older_files::Configuration50(plant.pump)) + "\r\n" +
                       older_files::Valve50(plant.valve) + "\r\n" + older_files::Reservoir50(plant.discharge));
      std::ofstream(out, std::ios::binary) << text;
    }

    OpenThroughFileOpen(out);
    ASSERT_EQ(GLOBAL::NumPipes, 3);
    ASSERT_EQ(GLOBAL::NumJcts, 4);
    const CJctCommon* supply = Junction(1);
    const CJctCommon* pump = Junction(2);
    const CJctCommon* valve = Junction(3);
    const CJctCommon* discharge = Junction(4);
    ASSERT_TRUE(supply && pump && valve && discharge);
    EXPECT_EQ(supply->JctType, 2);
    EXPECT_EQ(pump->JctType, 17);
    EXPECT_EQ(valve->JctType, 8);
    EXPECT_EQ(discharge->JctType, 2);
    EXPECT_EQ(pump->Name(), "Pump A");
    EXPECT_EQ(valve->Name(), "Gate");
    EXPECT_EQ(pump->NumberOfPipes(), 2);
    EXPECT_EQ(valve->NumberOfPipes(), 2);
    const CJctPump& p = *pump->TypedSlot<CJctPump>(17);
    ASSERT_EQ(p.NumConfigs(), 1);
    EXPECT_FLOAT_EQ(p.PumpConfig(1)->CurveFitConstant(0), plant.pump.a);
    EXPECT_FLOAT_EQ(p.PumpConfig(1)->CurveFitConstant(2), plant.pump.c);
    const CJctValve& v = *valve->TypedSlot<CJctValve>(8);
    EXPECT_FLOAT_EQ(v.LossValueUser(), plant.valve.k);
    EXPECT_EQ(v.ValveSource, 1);  // the user's own loss factor, not a handbook valve
    // The older reservoirs have their surface at the junction's elevation.
    EXPECT_FLOAT_EQ(discharge->TypedSlot<CJctReservoir>(2)->LiquidElevation, plant.discharge.surface);

    // The older file's checklist asks the user to confirm the system properties and the output
    // control and to check the objects, as for any older model.
    EXPECT_FALSE(main->ModelReady());
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1303);
    h.onModal<OutputPreferenceForm>([&](OutputPreferenceForm& f, ui::test::User& u) {
      u.selectTab(f.TAB_Output, 1);
      EXPECT_EQ(f.TXT_Title.text(), plant.title);
      u.click(f.BTN_OK);
    });
    main->Dispatch(1302);
    h.expectMessage("All pipe and junction objects are defined.", ui::MsgOK);
    main->Dispatch(1225);
    h.verifyAllConsumed();
    ASSERT_TRUE(main->ModelReady());

    ASSERT_NO_FATAL_FAILURE(RunToOutput());
    const double flow = GLOBAL::PipeList[1]->OutputFlowPipe;
    EXPECT_GT(flow, 0.1);
    for (std::int16_t i = 2; i <= 3; ++i) {
      EXPECT_NEAR(GLOBAL::PipeList[static_cast<std::size_t>(i)]->OutputFlowPipe, flow, std::fabs(flow) * 1e-4);
    }
    fs::remove(out);
  }
}

// A Vozidi 3.0 model converted to the Vozidi 5.0 layout takes the place of its source (same
// name) and opens with its tank, branch and dead end, each pipe joined to the junctions its ends
// name whatever size the model's junction icons have (the older file draws a pipe to the corner
// of an icon of the standard size).
TEST_F(ConvertedModelRun, Vozidi3ModelConvertedToVozidi5OpensWithItsJunctions) {
  const std::string original = ConvertedText(fs::path(RUREVUV_FIXTURES_DIR) / "convert" / "model3j.tsd");
  const std::string prefs = "[Workspace Preferences]\r\n";
  for (const char* size : {"", "Junction Size= 50\r\n"}) {
    SCOPED_TRACE(size);
    const fs::path model = scratch / "model3j.tsd";
    std::string text = original;
    text.insert(text.find(prefs) + prefs.size(), size);
    std::ofstream(model, std::ios::binary) << text;
    EXPECT_EQ(Convert(model, "Vozidi 3.0", "Input File", "Vozidi 5.0 format"), "File converted.\r\nSaved As: " + model.string());
    EXPECT_EQ(ConvertedText(model).rfind("VUD VOZIDI VERSION 5.0 INPUT FILE\r\n", 0), 0u);
    OpenThroughFileOpen(model);
    ASSERT_EQ(GLOBAL::NumPipes, 2);
    ASSERT_EQ(GLOBAL::NumJcts, 3);
    const CJctCommon* tank = Junction(1);
    const CJctCommon* tee = Junction(2);
    const CJctCommon* end = Junction(3);
    ASSERT_TRUE(tank && tee && end);
    EXPECT_EQ(tank->JctType, 2);
    EXPECT_EQ(tank->Name(), "Tank");
    EXPECT_EQ(tee->JctType, 1);  // a branch named "Tee"
    EXPECT_EQ(tee->Name(), "Tee");
    EXPECT_EQ(end->JctType, 11);
    EXPECT_EQ(end->Name(), "End");
    EXPECT_EQ(tank->NumberOfPipes(), 1);
    EXPECT_EQ(tee->NumberOfPipes(), 2);
    EXPECT_EQ(end->NumberOfPipes(), 1);
    // The older file's reference text is the model's analysis reference.
    EXPECT_EQ(COMPDATA::OutputControl.AnalysisReference, "Cooling loop, drawn 1998");
    for (std::int16_t i = 1; i <= 2; ++i) {
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(i)];
      EXPECT_EQ(pipe.UpstreamJctLabel, i) << "pipe " << pipe.Number();
      EXPECT_EQ(pipe.DownstreamJctLabel, i + 1) << "pipe " << pipe.Number();
    }
  }
}

// A Vozidi 3.0 model whose icons stand closer than the program's icon size (its size key is not
// one the program knows, so the icons take the full size and overlap): every pipe stays joined to
// the junctions its records name, and the model runs and shows its results in the units the
// older file chose.
TEST_F(ConvertedModelRun, Vozidi3ModelWithOverlappingIconsKeepsItsConnectionsAndRuns) {
  const fs::path fixture = fs::path(RUREVUV_FIXTURES_DIR) / "convert" / "model3v.tsd";
  // The model's water is a fluid of the older version's user database: the user converts that
  // database as well, puts it in the program's data folder under the name the converter gave it,
  // and starts the program again, which takes it as its local user database.
  const fs::path home = std::getenv("RUREVUV_HOME");
  const fs::path localDatabase = home / "Qrl_User7.DAT";
  // The database as it was is put back for the tests that follow, whatever happens here.
  struct Restore {
    fs::path path;
    std::string text;
    ~Restore() { std::ofstream(path, std::ios::binary) << text; }
  } restore{localDatabase, ConvertedText(localDatabase)};
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "convert" / "tsd_user.dat", scratch / "tsd_user.dat",
                fs::copy_options::overwrite_existing);
  h.onModal<cvt::MessageForm>([](cvt::MessageForm& f, ui::test::User& u) { u.click(f.cmdClose); });
  EXPECT_EQ(Convert(scratch / "tsd_user.dat", "Vozidi 3.0", "User Database", "Rurevuv 5.0 format"),
            "File converted.\r\nSaved As: " + (scratch / "Qrl_user5.dat").string());
  fs::copy_file(scratch / "Qrl_user5.dat", home / "Qrl_user5.dat", fs::copy_options::overwrite_existing);
  fs::remove(localDatabase);
  main.reset();
  WORKMOD::ClearModel();
  main = StartForm::Run(h, "");
  ASSERT_TRUE(main);
  fs::remove(home / "Qrl_user5.dat");
  EXPECT_NE(ConvertedText(localDatabase).find("\r\nWater,"), std::string::npos);

  struct Case {
    const char* target;
    const char* output;
  };
  for (const Case& c : {Case{"Vozidi 4.0 format", "line.tsd"}, Case{"Vozidi 5.0 format", "line.tsd"},
                        Case{"Rurevuv 5.0 format", "line.qrl"}}) {
    SCOPED_TRACE(c.target);
    const fs::path source = scratch / "line.tsd";
    fs::copy_file(fixture, source, fs::copy_options::overwrite_existing);
    const fs::path out = scratch / c.output;
    EXPECT_EQ(Convert(source, "Vozidi 3.0", "Input File", c.target), "File converted.\r\nSaved As: " + out.string());
    // The model keeps its own water data, which differ from the database's.
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, ui::test::User& u) {
      EXPECT_EQ(box.caption(), "Update Fluids");
      u.click(box.OPT_GeneralOptions[1]);
      u.click(box.BTN_OK);
    });
    OpenThroughFileOpen(out);
    ASSERT_EQ(GLOBAL::NumPipes, 3);
    ASSERT_EQ(GLOBAL::NumJcts, 4);
    for (std::int16_t i = 1; i <= 3; ++i) {
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(i)];
      EXPECT_EQ(pipe.UpstreamJctLabel, i) << "pipe " << pipe.Number();
      EXPECT_EQ(pipe.DownstreamJctLabel, i + 1) << "pipe " << pipe.Number();
    }
    for (std::int16_t j = 1; j <= 4; ++j) {
      const CJctCommon* jct = Junction(j);
      ASSERT_TRUE(jct);
      EXPECT_EQ(jct->NumberOfPipes(), j == 1 || j == 4 ? 1 : 2) << jct->Name();
    }
    EXPECT_EQ(Junction(2)->PipeNumber(1), 1);
    EXPECT_EQ(Junction(2)->PipeNumber(2), -2);
    EXPECT_EQ(Junction(3)->PipeNumber(1), 2);
    EXPECT_EQ(Junction(3)->PipeNumber(2), -3);

    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1303);
    h.onModal<OutputPreferenceForm>([&](OutputPreferenceForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1302);
    h.expectMessage("All pipe and junction objects are defined.", ui::MsgOK);
    main->Dispatch(1225);
    h.verifyAllConsumed();
    ASSERT_TRUE(main->ModelReady());

    // The run shows its results in the units the older file chose for each parameter: the pipes'
    // flow in gal/min and velocity in feet/sec, the junctions' static inlet pressure in psia.
    ASSERT_NO_FATAL_FAILURE(RunToOutput());
    ASSERT_NE(main->OutputWindow(), nullptr);
    const double flow = GLOBAL::PipeList[1]->OutputFlowPipe;
    EXPECT_GT(flow, 0.1);
    const ui::FlexGrid& pipes = main->OutputWindow()->GRD_PipeOutput;
    const int flowColumn = Column(pipes, "Vol. Flow Rate");
    const int velocityColumn = Column(pipes, "Velocity");
    ASSERT_GT(flowColumn, 0);
    ASSERT_GT(velocityColumn, 0);
    EXPECT_NE(pipes.textMatrix(0, flowColumn).find("(gal/min)"), std::string::npos) << pipes.textMatrix(0, flowColumn);
    EXPECT_NE(pipes.textMatrix(0, velocityColumn).find("(feet/sec)"), std::string::npos);
    ASSERT_EQ(pipes.rows(), 4);
    const auto number = [](std::string text) {
      text.erase(std::remove(text.begin(), text.end(), ','), text.end());  // thousands marks
      return std::stod(text);
    };
    const double shown = number(pipes.textMatrix(1, flowColumn));
    EXPECT_GT(shown, 1.0);
    for (int row = 2; row <= 3; ++row) EXPECT_NEAR(number(pipes.textMatrix(row, flowColumn)), shown, 1e-3 * shown);
    // 6.065 inch pipes: V = Q / A, with 1 gal/min = 0.002228 ft3/sec.
    const double velocity = shown * 0.00222801 / (3.14159265 * 0.25 * std::pow(6.065 / 12.0, 2.0));
    EXPECT_NEAR(number(pipes.textMatrix(1, velocityColumn)), velocity, 2e-3 * velocity);
    const ui::FlexGrid& jcts = main->OutputWindow()->GRD_JunctionOutput[0];
    const int pressureColumn = Column(jcts, "P Static In");
    ASSERT_GT(pressureColumn, 0);
    EXPECT_NE(jcts.textMatrix(0, pressureColumn).find("(psia)"), std::string::npos) << jcts.textMatrix(0, pressureColumn);
    ASSERT_GE(jcts.rows(), 5);
    EXPECT_GT(number(jcts.textMatrix(1, pressureColumn)), 0.0);
    fs::remove(out);
  }
}

// The lift station of the older versions, as each version's own model file holds it (a supply
// reservoir, 100 ft of pipe, a pump of head 150 - 0.0001 Q^2 ft with Q in gal/min at full speed,
// 300 ft of pipe, a valve of K 2.5, 250 ft of pipe, a discharge reservoir 50 ft above the supply;
// all pipe 6.065 in steel of 0.0018 in roughness, water of 62.4 lbm/ft3 and 1.1 centipoise), converted to
// every target and run. By hand: at Q = 820.6 gal/min the velocity is 9.113 ft/s (V^2/2g =
// 1.2906 ft) and Re = 388,800; Colebrook with e/D = 2.97e-4 gives f = 0.01657, so the losses are
// (f 650 / 0.5054 + 2.5 + 0.5 entrance + 1.0 exit) V^2/2g = 32.67 ft, which with the 50 ft lift is
// the pump's 150 - 0.0001 (820.6)^2 = 82.66 ft.
TEST_F(ConvertedModelRun, OlderLiftStationsRunToTheHandCalculatedFlow) {
  constexpr double kHandFlow = 820.6;  // gal/min
  struct Case {
    const char* fixture;
    const char* application;
    const char* target;
    const char* output;
  };
  const Case cases[] = {{"lift2.tsd", "Vozidi 2.0", "Vozidi 4.0 format", "lift.tsd"},
                        {"lift2.tsd", "Vozidi 2.0", "Vozidi 5.0 format", "lift.tsd"},
                        {"lift2.tsd", "Vozidi 2.0", "Rurevuv 5.0 format", "lift.qrl"},
                        {"lift3.tsd", "Vozidi 3.0", "Vozidi 4.0 format", "lift.tsd"},
                        {"lift3.tsd", "Vozidi 3.0", "Vozidi 5.0 format", "lift.tsd"},
                        {"lift3.tsd", "Vozidi 3.0", "Rurevuv 5.0 format", "lift.qrl"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " to " + c.target);
    const fs::path source = scratch / "lift.tsd";
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "convert" / c.fixture, source, fs::copy_options::overwrite_existing);
    const fs::path out = scratch / c.output;
    EXPECT_EQ(Convert(source, c.application, "Input File", c.target), "File converted.\r\nSaved As: " + out.string());
    OpenThroughFileOpen(out);
    ASSERT_EQ(GLOBAL::NumPipes, 3);
    ASSERT_EQ(GLOBAL::NumJcts, 4);
    const CJctCommon* pump = Junction(2);
    const CJctCommon* valve = Junction(3);
    ASSERT_TRUE(pump && valve);
    ASSERT_EQ(valve->JctType, 8);
    const CJctValve& v = *valve->TypedSlot<CJctValve>(8);
    EXPECT_EQ(v.LossType, 1);  // a K factor
    EXPECT_FLOAT_EQ(v.LossValueUser(), 2.5f);
    ASSERT_EQ(pump->JctType, 17);
    EXPECT_FLOAT_EQ(pump->TypedSlot<CJctPump>(17)->Speed, 1.0f);  // the curve's own speed

    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1303);
    h.onModal<OutputPreferenceForm>([&](OutputPreferenceForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1302);
    h.expectMessage("All pipe and junction objects are defined.", ui::MsgOK);
    main->Dispatch(1225);
    h.verifyAllConsumed();
    ASSERT_TRUE(main->ModelReady());
    ASSERT_NO_FATAL_FAILURE(RunToOutput());
    // The flow the pipe table shows, in gal/min in each older file's output list.
    ASSERT_NE(main->OutputWindow(), nullptr);
    const ui::FlexGrid& pipes = main->OutputWindow()->GRD_PipeOutput;
    const int flowColumn = Column(pipes, "Vol.");
    ASSERT_GT(flowColumn, 0);
    EXPECT_NE(pipes.textMatrix(0, flowColumn).find("(gal/min)"), std::string::npos) << pipes.textMatrix(0, flowColumn);
    ASSERT_EQ(pipes.rows(), 4);
    for (int row = 1; row <= 3; ++row) {
      std::string shown = pipes.textMatrix(row, flowColumn);
      shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());  // thousands marks
      EXPECT_NEAR(std::stod(shown), kHandFlow, 0.002 * kHandFlow) << "pipe " << row;
    }
    if (std::string(c.application) == "Vozidi 3.0") {
      // The older output list holds a unit for each parameter by its id: the inlet pressure in
      // psia and the inlet energy gradeline in feet, each under its own heading.
      const ui::FlexGrid& jcts = main->OutputWindow()->GRD_JunctionOutput[0];
      const int pressure = Column(jcts, "P Static In");
      const int egl = Column(jcts, "EGL Inlet");
      ASSERT_GT(pressure, 0);
      ASSERT_GT(egl, 0);
      EXPECT_NE(jcts.textMatrix(0, pressure).find("(psia)"), std::string::npos) << jcts.textMatrix(0, pressure);
      EXPECT_NE(jcts.textMatrix(0, egl).find("(feet)"), std::string::npos) << jcts.textMatrix(0, egl);
    }
    fs::remove(out);
  }
}

// A Vozidi 3.0 settings file converted for this program and put in its data folder under the
// name the converter gave it: the program, started without a settings file of its own, takes it
// over, and its unit preferences show the older file's preferred length unit "mm" in use (the
// older file lists it among its hidden units), not the SI default.
TEST_F(ConvertedModelRun, ConvertedSettingsKeepTheirPreferredUnitsInUse) {
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "convert" / "vozidi3.ini", scratch / "vozidi3.ini",
                fs::copy_options::overwrite_existing);
  cvt::frmVUDConverter window(h);
  window.show();
  ui::test::User& u = h.user();
  u.select(window.cboConvertFromApp, "Vozidi 3.0");
  u.select(window.cboConvertFrom, ".INI File");
  u.select(window.cboConvertTo, "Rurevuv 5.0 format");
  h.onFileDialog(ui::Open).returns((scratch / "vozidi3.ini").string());
  u.click(window.cmdPickInputFile);
  u.click(window.cmdSaveFile);
  ASSERT_EQ(window.lblInputFileInfo.caption(), "File converted.\r\nSaved As: " + (scratch / "Rurevuv5.ini").string());

  // The program's own settings file is put back for the tests that follow, whatever happens here.
  const fs::path settings = GLOBAL::SettingsFilePath;
  const fs::path taken = settings.parent_path() / "Rurevuv5.ini";
  struct Restore {
    fs::path settings, taken;
    std::string text;
    ~Restore() {
      std::error_code ec;
      fs::remove(taken, ec);
      std::ofstream(settings, std::ios::binary) << text;
    }
  } restore{settings, taken, ConvertedText(settings)};
  main.reset();
  WORKMOD::ClearModel();
  fs::remove(settings);
  fs::copy_file(scratch / "Rurevuv5.ini", taken);
  test_support::WriteSettingsWithoutStartupTip();  // the start-up's own steps, the tip switched off
  ASSERT_NE(ConvertedText(settings).find("\r\nPreferred Units= mm,"), std::string::npos);
  main = StartForm::Run(h, "");
  ASSERT_TRUE(main);

  // Options > Parameter Preferences, its units page: the length family prefers "mm", and "mm" is
  // among the units in use.
  h.onModal<ParameterPreferenceForm>([&](ParameterPreferenceForm& f, ui::test::User& user) {
    user.selectTab(f.TAB_ParamPreferences, 1);
    int row = -1;
    for (int i = 0; i < f.LST_UnitFamily.listCount(); ++i)
      if (f.LST_UnitFamily.list(i).rfind("Length Units\t", 0) == 0) row = i;
    ASSERT_GE(row, 0);
    EXPECT_EQ(f.LST_UnitFamily.list(row), "Length Units\tmm");
    user.select(f.LST_UnitFamily, row);
    // The list marks the preferred unit with "(*)"; a selected unit is one in use.
    int mm = -1;
    for (int i = 0; i < f.LST_UnitsUsed.listCount(); ++i)
      if (f.LST_UnitsUsed.list(i) == "mm (*)") mm = i;
    ASSERT_GE(mm, 0);
    EXPECT_TRUE(f.LST_UnitsUsed.selected(mm));
    user.click(f.BTN_Cancel);
  });
  main->Dispatch(1701);
  h.verifyAllConsumed();
}

// A Vozidi 3.0 pump held to a pressure keeps its control whichever layout it is converted to:
// the program opens it with the same control kind, set point and units from either file.
TEST_F(ConvertedModelRun, Vozidi3PumpKeepsItsControlInEachLayout) {
  const fs::path fixture = fs::path(RUREVUV_FIXTURES_DIR) / "convert" / "model3p.tsd";
  struct Case {
    const char* target;
    const char* output;
  };
  for (const Case& c : {Case{"Vozidi 4.0 format", "boost.tsd"}, Case{"Rurevuv 5.0 format", "boost.qrl"}}) {
    SCOPED_TRACE(c.target);
    const fs::path source = scratch / "boost.tsd";
    fs::copy_file(fixture, source, fs::copy_options::overwrite_existing);
    const fs::path out = scratch / c.output;
    EXPECT_EQ(Convert(source, "Vozidi 3.0", "Input File", c.target), "File converted.\r\nSaved As: " + out.string());
    OpenThroughFileOpen(out);
    const CJctCommon* booster = Junction(3);
    ASSERT_TRUE(booster);
    ASSERT_EQ(booster->JctType, 17);
    const CJctPump& pump = *booster->TypedSlot<CJctPump>(17);
    EXPECT_EQ(pump.ControlType(), 4);
    EXPECT_TRUE(pump.IsControlDischargePressurePump());
    EXPECT_FLOAT_EQ(pump.ControlValue, 10);
    EXPECT_EQ(pump.ControlUnits, "psig");
    fs::remove(out);
  }
}

// A sibling product's 2.0 model (two tanks joined through a valve whose loss curve has one
// constant, its pipes drawn ending beside the icons as this program draws them) converted to each
// layout the converter offers for it: it opens with every pipe joined to the junctions its record
// names, the valve keeps its loss factor, and the line runs.
TEST_F(ConvertedModelRun, Ravot2ModelConvertedToEachLayoutOpensWiredAndRuns) {
  const fs::path fixture = fs::path(RUREVUV_FIXTURES_DIR) / "convert" / "model2run.rvt";
  struct Case {
    const char* target;
    const char* output;
  };
  for (const Case& c : {Case{"Vozidi 4.0 format", "gas.tsd"}, Case{"Vozidi 5.0 format", "gas.tsd"},
                        Case{"Rurevuv 5.0 format", "gas.qrl"}}) {
    SCOPED_TRACE(c.target);
    const fs::path source = scratch / "gas.rvt";
    fs::copy_file(fixture, source, fs::copy_options::overwrite_existing);
    const fs::path out = scratch / c.output;
    EXPECT_EQ(Convert(source, "Ravot 2.0", "Input File", c.target), "File converted.\r\nSaved As: " + out.string());
    OpenThroughFileOpen(out);
    ASSERT_EQ(GLOBAL::NumPipes, 2);
    ASSERT_EQ(GLOBAL::NumJcts, 3);
    for (std::int16_t i = 1; i <= 2; ++i) {
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(i)];
      EXPECT_EQ(pipe.UpstreamJctLabel, i) << "pipe " << pipe.Number();
      EXPECT_EQ(pipe.DownstreamJctLabel, i + 1) << "pipe " << pipe.Number();
    }
    const CJctCommon* upper = Junction(1);
    const CJctCommon* valve = Junction(2);
    const CJctCommon* lower = Junction(3);
    ASSERT_TRUE(upper && valve && lower);
    EXPECT_EQ(upper->JctType, 2);
    EXPECT_EQ(valve->JctType, 8);
    EXPECT_EQ(lower->JctType, 2);
    EXPECT_EQ(valve->NumberOfPipes(), 2);
    EXPECT_FLOAT_EQ(valve->TypedSlot<CJctValve>(8)->LossValueUser(), 4.0f);

    // The sibling product's files name no fluid of this program: the user chooses water.
    // The line carries no slurry: Analysis > Slurry > No Slurry, so that System Properties shows
    // its fluid pages rather than the water slurry input of a model without a fluid.
    main->Dispatch(1360);
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, ui::test::User& u) {
      u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
      u.click(f.BTN_Add);  // water at 1 atm, preselected
      u.select(f.CMB_TemperatureUnits, "deg. F");
      u.type(f.TXT_Temperature, "70");
      u.click(f.BTN_OK);
    });
    main->Dispatch(1303);
    h.onModal<OutputPreferenceForm>([&](OutputPreferenceForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1302);
    h.expectMessage("All pipe and junction objects are defined.", ui::MsgOK);
    main->Dispatch(1225);
    h.verifyAllConsumed();
    // Its solution settings are the converter's defaults, for the user to confirm.
    h.onModal<SolutionControlForm>([&](SolutionControlForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1301);
    ASSERT_TRUE(main->ModelReady());
    ASSERT_NO_FATAL_FAILURE(RunToOutput());
    const double flow = GLOBAL::PipeList[1]->OutputFlowPipe;
    EXPECT_GT(flow, 0.1);
    EXPECT_NEAR(GLOBAL::PipeList[2]->OutputFlowPipe, flow, std::fabs(flow) * 1e-4);
    fs::remove(out);
  }
}

// A sibling product's 2.0 model whose tanks are joined through a compressor whose curve gives its
// pressure rise in psid against a mass flow in lbm/sec (the compressor's first kinds): it becomes
// a pump whose curve is read as a pressure rise against a mass flow in those units, and the model
// opens in each 5.0 layout with no unit error.
TEST_F(ConvertedModelRun, Ravot2CompressorBecomesAPumpWithItsOwnUnits) {
  const fs::path fixture = fs::path(RUREVUV_FIXTURES_DIR) / "convert" / "model2cmp.rvt";
  struct Case {
    const char* target;
    const char* output;
  };
  for (const Case& c : {Case{"Vozidi 4.0 format", "boost.tsd"}, Case{"Vozidi 5.0 format", "boost.tsd"},
                        Case{"Rurevuv 5.0 format", "boost.qrl"}}) {
    SCOPED_TRACE(c.target);
    const fs::path source = scratch / "boost.rvt";
    fs::copy_file(fixture, source, fs::copy_options::overwrite_existing);
    const fs::path out = scratch / c.output;
    EXPECT_EQ(Convert(source, "Ravot 2.0", "Input File", c.target), "File converted.\r\nSaved As: " + out.string());
    OpenThroughFileOpen(out);
    ASSERT_EQ(GLOBAL::NumJcts, 3);
    const CJctCommon* pump = Junction(2);
    ASSERT_TRUE(pump);
    ASSERT_EQ(pump->JctType, 17);
    EXPECT_EQ(pump->NumberOfPipes(), 2);
    const CJctPump& p = *pump->TypedSlot<CJctPump>(17);
    EXPECT_EQ(p.PressureType, 1);
    EXPECT_EQ(p.PressureUnits, "psid");
    EXPECT_EQ(p.FlowType, 1);
    EXPECT_EQ(p.FlowUnits, "lbm/sec");
    ASSERT_EQ(p.NumConfigs(), 1);
    EXPECT_FLOAT_EQ(p.PumpConfig(1)->CurveFitConstant(0), 40.0f);

    // The user chooses water and runs the line: the pump raises the pressure as its curve gives
    // it at the mass flow through it.
    // The line carries no slurry: Analysis > Slurry > No Slurry, so that System Properties shows
    // its fluid pages rather than the water slurry input of a model without a fluid.
    main->Dispatch(1360);
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, ui::test::User& u) {
      u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
      u.click(f.BTN_Add);  // water at 1 atm, preselected
      u.select(f.CMB_TemperatureUnits, "deg. F");
      u.type(f.TXT_Temperature, "70");
      u.click(f.BTN_OK);
    });
    main->Dispatch(1303);
    h.onModal<OutputPreferenceForm>([&](OutputPreferenceForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1302);
    h.expectMessage("All pipe and junction objects are defined.", ui::MsgOK);
    main->Dispatch(1225);
    h.verifyAllConsumed();
    h.onModal<SolutionControlForm>([&](SolutionControlForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
    main->Dispatch(1301);
    ASSERT_TRUE(main->ModelReady());
    ASSERT_NO_FATAL_FAILURE(RunToOutput());
    const double mass = GLOBAL::PipeList[1]->OutputFlowPipe;
    EXPECT_GT(mass, 0.1);
    EXPECT_NEAR(GLOBAL::PipeList[2]->OutputFlowPipe, mass, std::fabs(mass) * 1e-4);
    fs::remove(out);
  }
}

// A pipe end whose record names a junction whose icon does not hold it belongs to that junction
// all the same: it is moved onto that junction's icon as the model opens, and no end is reported.
TEST_F(ConvertedModelRun, AnEndDrawnOnAnotherJunctionJoinsTheJunctionItsRecordNames) {
  const fs::path source = scratch / "gas.rvt";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "convert" / "model2run.rvt", source, fs::copy_options::overwrite_existing);
  const fs::path out = scratch / "gas.qrl";
  ASSERT_EQ(Convert(source, "Ravot 2.0", "Input File", "Rurevuv 5.0 format"), "File converted.\r\nSaved As: " + out.string());
  // The outlet pipe's record names the upper tank at its outlet end, which the drawing puts on
  // the lower tank.
  std::string text = ConvertedText(out);
  const std::string ends = "2,Outlet,feet,feet,10,1,100,10,0,2,3240,2240,0,5240,2240,0,None,0,0,2,3,";
  const std::size_t at = text.find(ends);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at + ends.size() - 2, 1, "1");
  std::ofstream(out, std::ios::binary) << text;

  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns(out.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  const CPipe& outlet = *GLOBAL::PipeList[2];
  EXPECT_EQ(outlet.DownstreamJctLabel, 1);
  EXPECT_FLOAT_EQ(outlet.Xwksp(outlet.NumVerticies()), Junction(1)->ImageCenterX());
  EXPECT_FLOAT_EQ(outlet.Ywksp(outlet.NumVerticies()), Junction(1)->ImageCenterY());
  EXPECT_EQ(Junction(1)->NumberOfPipes(), 2);
  EXPECT_EQ(Junction(3)->NumberOfPipes(), 0);
}

// Records of a 5.0 model file written from the 5.0 layout, not by the converter: each is read
// into a junction of the present layout with all its values, and hostile counts are refused.
TEST_F(ConvertedModelRun, Records50ReadIntoThePresentJunctions) {
  const older_files::Network plant = older_files::PumpStation();
  auto upgrade = [](const std::string& line, CJctCommon& into) {
    std::string present, reason;
    if (!OlderJctRecords::UpgradeRecord(line, 5.0f, present, &reason)) return reason;
    into.ThisIsATempObj = true;
    into.InitializeJctType(static_cast<std::int16_t>(std::stoi(present.substr(0, present.find(',')))));
    if (!into.ParseData(present, false, 0.0f, &reason)) return "present layout: " + reason;
    return std::string();
  };

  CJctCommon valve;
  ASSERT_EQ(upgrade(older_files::Valve50(plant.valve), valve), "");
  EXPECT_EQ(valve.Number(), 3);
  EXPECT_EQ(valve.Name(), "Gate");
  EXPECT_EQ(valve.Notes(), "Gate, full bore");
  EXPECT_EQ(valve.NumberOfPipes(), 2);
  EXPECT_EQ(valve.JctDataVersion, 2);
  const CJctValve& v = *valve.TypedSlot<CJctValve>(8);
  EXPECT_FLOAT_EQ(v.LossValueUser(), plant.valve.k);
  EXPECT_EQ(v.NumConstraints(), 1);
  // The older type part's cost database "None" moves to the junction's list.
  EXPECT_EQ(v.JctCostDBDesc, "NA");
  EXPECT_EQ(valve.WSLabelFontName, "Arial");

  CJctCommon pump;
  ASSERT_EQ(upgrade(older_files::Pump50(plant.pump, older_files::Configuration50(plant.pump)), pump), "");
  const CJctPump& p = *pump.TypedSlot<CJctPump>(17);
  ASSERT_EQ(p.NumConfigs(), 1);
  EXPECT_EQ(p.CurrentConfig, 1);
  EXPECT_FLOAT_EQ(p.PumpConfig(1)->CurveFitConstant(0), plant.pump.a);
  EXPECT_FLOAT_EQ(p.PumpConfig(1)->CurveFitConstant(2), plant.pump.c);
  EXPECT_FLOAT_EQ(p.Speed, 100);

  CJctCommon reservoir;
  ASSERT_EQ(upgrade(older_files::Reservoir50(plant.discharge), reservoir), "");
  EXPECT_EQ(reservoir.NumberOfPipes(), 1);
  EXPECT_FLOAT_EQ(reservoir.TypedSlot<CJctReservoir>(2)->SurfacePressure, 14.7f);
  EXPECT_FLOAT_EQ(reservoir.TypedSlot<CJctReservoir>(2)->LiquidElevation, plant.discharge.surface);

  // The older check valve keeps its re-open value before its areas.
  CJctCommon check;
  ASSERT_EQ(upgrade(older_files::CheckValve50(5, 2, 3), check), "");
  const CJctCheckValve& c = *check.TypedSlot<CJctCheckValve>(10);
  EXPECT_EQ(c.LossType, 1);
  EXPECT_FLOAT_EQ(c.LossValueUser(), 3.5f);
  EXPECT_EQ(c.DeltaPressureType, 1);
  EXPECT_FLOAT_EQ(c.DeltaPressure, 2.5f);
  EXPECT_EQ(c.DeltaPressureUnits, "psid");
  EXPECT_EQ(c.RestrictedAreaUnits, "inches2");

  // Counts that a file cannot hold are refused before anything is read for them.
  struct Bad {
    std::string line;
    const char* reason;
  };
  const std::string good = older_files::Valve50(plant.valve);
  const std::string afterPipes =
      good.substr(good.find("," + older_files::Num(plant.valve.x) + "," + older_files::Num(plant.valve.y) + ","));
  const Bad bad[] = {
      {"8,3,Gate,30000" + afterPipes, "The pipe count 30000 is out of range"},
      {"8,3,Gate,-2" + afterPipes, "The pipe count -2 is out of range"},
      {"23,3,Gate,0" + afterPipes, "The junction type code \"23\" is not a junction type"},
      {"x,3,Gate", "The junction type code \"x\" is not a junction type"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.line.substr(0, 20));
    CJctCommon jct;
    EXPECT_EQ(upgrade(b.line, jct), b.reason);
  }
  // A notes length beyond the line is no notes at all, and reading goes on.
  std::string longNotes = good;
  longNotes.replace(longNotes.find(",15,Gate, full bore,"), 20, ",30000,Gate,");
  CJctCommon jct;
  EXPECT_EQ(upgrade(longNotes, jct), "");
  EXPECT_EQ(jct.Notes(), "");
}

}  // namespace
