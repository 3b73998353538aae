// Every parameter of the output catalogue on a solved model: a shipped example whose output
// preferences list every parameter each table offers is opened, run, and each table of the
// Output window is read back column by column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/InfoForm.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "output/windows/PrintFormatForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// A table of the Output window: its catalogue kind, the keys of its list in the model file (the
// time-series lists are never read back from a file: none), the list in the output control
// record and the grid that shows it.
struct CatalogueTable {
  std::int32_t kind;
  const char* stem;
  OutputControlData::Table list;
  ui::FlexGrid& (*grid)(OutputForm&);
};

const CatalogueTable kTables[] = {
    {2, "Pipe Data", OutputControlData::Pipes, [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_PipeOutput; }},
    {1, "Junction Data", OutputControlData::Junctions,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_JunctionOutput[0]; }},
    {21, "Pump Summary", OutputControlData::PumpSummary,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_Summary[1]; }},
    {23, "Valve Summary", OutputControlData::ValveSummary,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_Summary[3]; }},
    {22, "Hex Summary", OutputControlData::HeatExchangerSummary,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_Summary[5]; }},
    {26, "Reservoir Summary", OutputControlData::ReservoirSummary,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_Summary[7]; }},
    {12, "Pipe Optimization", OutputControlData::OptimizedPipes,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_PipeOptOutput; }},
    {24, "Cost Report", OutputControlData::CostReport, [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_CostReport; }},
    {25, "Pipe HT Data", OutputControlData::PipeHeatTransfer,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_PipeHeatTransfer; }},
    {27, "Slurry Output", OutputControlData::SlurryPipes, [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_PipeSlurry; }},
    {31, nullptr, OutputControlData::PipeTransient,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_TransientPipeOutput; }},
    {32, nullptr, OutputControlData::JctTransient,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_JunctionTransient; }},
    {33, nullptr, OutputControlData::PumpTransient,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_Summary[2]; }},
    {35, nullptr, OutputControlData::ValveTransient,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_Summary[4]; }},
    {34, nullptr, OutputControlData::HexTransient, [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_Summary[6]; }},
    {36, nullptr, OutputControlData::ReservoirTransient,
     [](OutputForm& f) -> ui::FlexGrid& { return f.GRD_Summary[8]; }},
};

// A header or cell without its blanks and line breaks (wrapped headers break at blanks and
// slashes).
std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '\r' && c != '\n') out += c;
  }
  return out;
}

// The order and units lines of a list holding every parameter the catalogue offers, each in the
// default unit of its family.
void EveryParameterLines(std::int32_t kind, std::string& order, std::string& units) {
  const std::vector<COutputParam>& catalogue = *OUTPUT::OutputParamsOfKind(kind);
  order.clear();
  units.clear();
  for (std::size_t id = 1; id < catalogue.size(); ++id) {
    const COutputParam& e = catalogue[id];
    if (e.DisplayStatus == -1) continue;
    // The cost report of a money objective offers no engineering columns.
    if (kind == 24 && e.OutputGroup == 11) continue;
    if (!order.empty()) {
      order += ",";
      units += ",";
    }
    order += std::to_string(id);
    units += e.UsesUnits ? Units::GetDefaultUnit(e.UnitType, 0) : std::string("None");
  }
}

// Replaces the value of a key line ("key= value") of the file text.
void ReplaceKeyLine(std::string& text, const std::string& key, const std::string& value) {
  const std::string start = "\r\n" + key + "= ";
  const std::size_t at = text.find(start);
  ASSERT_NE(at, std::string::npos) << key;
  const std::size_t end = text.find("\r\n", at + start.size());
  text.replace(at + start.size(), end - at - start.size(), value);
}

class OutputCatalogueRunTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / "catalogue-run";
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
    // The program starts without a slurry mode; the model opened gives its own.
    savedSlurryAccess_ = WORKMOD::SlurryModulesAccess;
    WORKMOD::SlurryModulesAccess = 0;
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::OutputControl = OutputControlData{};
    WORKMOD::SlurryModulesAccess = savedSlurryAccess_;
    ProjectFixture::TearDown();
  }

  // Copies a shipped example with every offered parameter in each table's list, opens it, runs it
  // (with extended, as an extended-time run of three steps of 10 s) and shows its output.
  void OpenAndRunWithEveryParameter(const std::string& example, bool extended) {
    OpenAndRunWithEveryParameter(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / example,
                                 {}, extended);
  }
  // The same for a model saved beside its databases (companions, copied along); the databases
  // join the user's list at the model's first opening, with a note the user closes.
  // Without run, the model's stored results are shown as it opens.
  void OpenAndRunWithEveryParameter(const fs::path& source, const std::vector<std::string>& companions, bool extended,
                                    bool run = true) {
    for (const std::string& name : companions) {
      fs::copy_file(source.parent_path() / name, folder / name, fs::copy_options::overwrite_existing);
    }
    if (!companions.empty()) {
      h.onModal<InfoForm>([](InfoForm& f, ui::test::User& u) {
        EXPECT_EQ(f.caption(), "Databases Added");
        u.click(f.BTN_Close);
      });
    }
    const std::string example = source.filename().string();
    OUTPUT::InitOutputParams();
    std::ifstream in(source, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    for (const CatalogueTable& t : kTables) {
      if (t.stem == nullptr) continue;
      std::string order, units;
      EveryParameterLines(t.kind, order, units);
      ReplaceKeyLine(text, std::string(t.stem) + " Order", order);
      ReplaceKeyLine(text, std::string(t.stem) + " Units", units);
    }
    if (extended) ReplaceKeyLine(text, "AnalysisType", "0");
    const fs::path copy = folder / example;
    std::ofstream(copy, std::ios::binary) << text;
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "\"" + copy.string() + "\"");
    ASSERT_TRUE(main);
    if (extended) {
      ASSERT_EQ(main->AnalysisType(), 0);
      // The model file keeps no simulation times and no time-series lists: they are chosen here,
      // as the time simulation and output control windows would.
      TransientControlData& times = COMPDATA::TransientControl;
      times = TransientControlData{};
      times.TimeUnits = times.TimeStepUnits = "seconds";
      times.StartTime = times.StartTimeSec = 0.0f;
      times.StopTime = times.StopTimeSec = 30.0f;
      times.TimeStep = times.TimeStepSec = 10.0f;
      times.TotalSteps = 3;
      times.Frequency = 1;
      main->SetCheckList_Status(5, true);
      for (const CatalogueTable& t : kTables) {
        if (t.stem != nullptr) continue;
        std::string order, units;
        EveryParameterLines(t.kind, order, units);
        OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[static_cast<std::size_t>(t.list)];
        list.Clear();
        const std::vector<COutputParam>& catalogue = *OUTPUT::OutputParamsOfKind(t.kind);
        for (std::size_t id = 1; id < catalogue.size(); ++id) {
          const COutputParam& e = catalogue[id];
          if (e.DisplayStatus == -1) continue;
          list.Add(static_cast<std::int16_t>(id), e.UsesUnits ? Units::GetDefaultUnit(e.UnitType, 0) : "None");
        }
      }
    }
    ASSERT_TRUE(main->ModelReady());
    if (!run) {
      ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
      ASSERT_NE(main->OutputWindow(), nullptr);
      return;
    }
    h.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    ASSERT_NE(main->OutputWindow(), nullptr);
  }

  // Walks every table: each listed parameter either has its column, headed by its short header
  // and its unit, with a text in every row, or is one of the table's expected omissions.
  // omitted: parameters a table leaves out for this model; undefined: parameters the model does
  // not define (their cells empty or "N/A"). Every other cell holds a text, and a text that is
  // model input (a name, a type) is never "N/A".
  void ExpectEveryParameterShown(const std::map<std::int32_t, std::set<int>>& omitted,
                                 const std::map<std::int32_t, std::set<int>>& undefined,
                                 const std::set<std::int32_t>& tables) {
    OutputForm& out = *main->OutputWindow();
    for (const CatalogueTable& t : kTables) {
      if (tables.count(t.kind) == 0) continue;
      const std::vector<COutputParam>& catalogue = *OUTPUT::OutputParamsOfKind(t.kind);
      const OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[static_cast<std::size_t>(t.list)];
      // The list read from the model file holds every offered parameter.
      int offered = 0;
      for (std::size_t id = 1; id < catalogue.size(); ++id) offered += catalogue[id].DisplayStatus != -1 ? 1 : 0;
      ASSERT_EQ(list.Count(), offered) << t.kind;
      const ui::FlexGrid& grid = t.grid(out);
      ASSERT_GT(grid.rows(), 1) << t.kind << " has no rows";
      if (getenv("DUMPCAT")) { for (int r = 0; r < std::min(grid.rows(), 9); ++r) { std::string line; for (int c = 0; c < std::min(grid.cols(), 40); ++c) line += WithoutBlanks(grid.textMatrix(r, c)) + " | "; printf("%d: %s\n", t.kind, line.c_str()); } }
      std::set<int> skipped;
      for (std::int16_t k = 1; k <= list.Count(); ++k) {
        const std::int16_t id = list.Params[static_cast<std::size_t>(k)];
        const std::int16_t column = k < static_cast<std::int16_t>(list.Columns.size()) ? list.Columns[static_cast<std::size_t>(k)] : 0;
        const COutputParam& e = catalogue[static_cast<std::size_t>(id)];
        if (column < 1) {
          skipped.insert(id);
          continue;
        }
        ASSERT_LT(column, grid.cols()) << t.kind << " id " << id;
        const std::string header = WithoutBlanks(grid.textMatrix(0, column));
        EXPECT_EQ(header.rfind(WithoutBlanks(e.HeaderNoUnits()), 0), 0u) << t.kind << " id " << id << ": " << header;
        const std::string& unit = list.Units[static_cast<std::size_t>(k)];
        if (e.UsesUnits) {
          EXPECT_NE(header.find(WithoutBlanks("(" + unit + ")")), std::string::npos) << t.kind << " id " << id << ": " << header;
        }
        const auto none = undefined.find(t.kind);
        const bool defined = none == undefined.end() || none->second.count(id) == 0;
        for (int row = 1; row < grid.rows(); ++row) {
          const std::string cell = WithoutBlanks(grid.textMatrix(row, column));
          const std::string where = std::to_string(t.kind) + " id " + std::to_string(id) + " (" + e.OutputCtrlName +
                                    ") row " + grid.textMatrix(row, 0) + ": " + cell;
          if (!defined) {
            EXPECT_TRUE(cell.empty() || cell == "N/A") << where;
            continue;
          }
          EXPECT_FALSE(cell.empty()) << where;
          if (e.InputType && e.TextOnlyOutput) {
            EXPECT_NE(cell, "N/A") << where;
          }
        }
      }
      const auto expected = omitted.find(t.kind);
      EXPECT_EQ(skipped, expected == omitted.end() ? std::set<int>{} : expected->second) << t.kind;
    }
  }

  // The cost report: every offered column of the objective has its column after the marker and
  // the row labels, and every object row has a text in each of them.
  void ExpectEveryCostColumnShown() {
    const std::vector<COutputParam>& catalogue = *OUTPUT::OutputParamsOfKind(24);
    const OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::CostReport];
    int offered = 0;
    for (std::size_t id = 1; id < catalogue.size(); ++id) offered += catalogue[id].DisplayStatus != -1 ? 1 : 0;
    ASSERT_EQ(list.Count(), offered);
    const ui::FlexGrid& grid = main->OutputWindow()->GRD_CostReport;
    ASSERT_EQ(grid.cols(), list.Count() + 2);
    std::vector<std::string> headers;
    for (int c = 0; c < grid.cols(); ++c) headers.push_back(WithoutBlanks(grid.textMatrix(0, c)));
    // The object rows (a pipe row is labelled P and its number) follow the totals.
    int objects = 0;
    for (int row = 1; row < grid.rows(); ++row) {
      const std::string label = grid.textMatrix(row, 1);
      if (label.size() < 2 || label[0] != 'P' || label[1] < '0' || label[1] > '9') continue;
      ++objects;
      for (int c = 2; c < grid.cols(); ++c) EXPECT_FALSE(WithoutBlanks(grid.textMatrix(row, c)).empty()) << label << " column " << headers[static_cast<std::size_t>(c)];
    }
    EXPECT_EQ(objects, GLOBAL::NumPipes);
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder;

 private:
  std::int16_t savedSlurryAccess_ = 0;
};

// A pump, two valves and a sump: the pipe, junction, pump, valve and reservoir tables.
TEST_F(OutputCatalogueRunTest, PumpedLoopFillsEveryParameterOfItsTables) {
  OpenAndRunWithEveryParameter("Pumped Loop With Valves.qrl", false);
  // The viscosity corrections of a pump without correction are left out; the model's fluid is
  // the unspecified fluid given by its properties, and its pipes name it so.
  ExpectEveryParameterShown({{21, {12, 13, 14}}}, {}, {2, 1, 21, 23, 26});
}

// Two tanks and a heat exchanger: the heat exchanger table.
TEST_F(OutputCatalogueRunTest, HeatExchangerLineFillsEveryParameterOfItsTables) {
  OpenAndRunWithEveryParameter("Heat Exchanger Line.qrl", false);
  // The heat exchanger is linked to no other and its thermal model needs a heat transfer model.
  ExpectEveryParameterShown({}, {{22, {16, 18}}}, {2, 1, 22, 26});
}

// The two-loop network sized by its discrete optimization, with its cost settings: the pipe table's
// optimization values, the optimized-pipe table and the cost report.
TEST_F(OutputCatalogueRunTest, OptimizedTwoLoopFillsTheOptimizedPipeAndCostTables) {
  OpenAndRunWithEveryParameter(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / "Two Loop.qrl",
                               {"TwoLoopPipe.dat", "TwoLoopPrices.cst"}, false);
  ExpectEveryParameterShown({}, {{2, {109}}}, {2, 1, 12});
  ExpectEveryCostColumnShown();
}

// The optimized two-loop network saved with its results and opened again: its cost report shows
// the costs of the run without a new one.
TEST_F(OutputCatalogueRunTest, OptimizedTwoLoopSavedAndOpenedAgainShowsTheSameCostReport) {
  OpenAndRunWithEveryParameter(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / "Two Loop.qrl",
                               {"TwoLoopPipe.dat", "TwoLoopPrices.cst"}, false);
  const auto cells = [&] {
    std::vector<std::vector<std::string>> rows;
    const ui::FlexGrid& grid = main->OutputWindow()->GRD_CostReport;
    for (int r = 0; r < grid.rows(); ++r) {
      rows.emplace_back();
      for (int c = 0; c < grid.cols(); ++c) rows.back().push_back(grid.textMatrix(r, c));
    }
    return rows;
  };
  const std::vector<std::vector<std::string>> run = cells();
  ASSERT_GT(run.size(), 2u);
  main->Dispatch(1004);  // File > Save
  h.verifyAllConsumed();
  ASSERT_TRUE(GLOBAL::DataSaved);
  const fs::path model = folder / "Two Loop.qrl";
  main.reset();
  WORKMOD::ClearModel();
  test_support::WriteSettingsWithoutStartupTip();
  main = StartForm::Run(h, "\"" + model.string() + "\"");
  ASSERT_TRUE(main);
  h.verifyAllConsumed();
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  ASSERT_NE(main->OutputWindow(), nullptr);
  EXPECT_EQ(cells(), run);
}

// A sand slurry saved by the program with its results, opened as the program starts: the
// System Properties item of the checklist stays complete, and the stored results fill the slurry
// table without a run.
TEST_F(OutputCatalogueRunTest, SavedSlurryReopensWithItsSlurryTable) {
  OpenAndRunWithEveryParameter(fs::path(RUREVUV_FIXTURES_DIR) / "output" / "Sand Slurry Line.qrl", {}, false, false);
  EXPECT_TRUE(main->CheckList_Status(2));
  EXPECT_EQ(COMPDATA::SysProps.SlurryMethod, 1);
  ExpectEveryParameterShown({}, {}, {27});
}

// Water from the steam tables with an energy balance: the run and the heat transfer table.
TEST_F(OutputCatalogueRunTest, SteamWaterWithHeatTransferFillsTheHeatTransferTable) {
  OpenAndRunWithEveryParameter(fs::path(RUREVUV_FIXTURES_DIR) / "output" / "Steam Loop.qrl", {}, false);
  ExpectEveryParameterShown({}, {}, {25});
}

// The same models run over time: every parameter of every time-series table at every kept step.
TEST_F(OutputCatalogueRunTest, ExtendedTimeRunsFillEveryParameterOfTheTimeSeriesTables) {
  OpenAndRunWithEveryParameter("Pumped Loop With Valves.qrl", true);
  ExpectEveryParameterShown({{21, {12, 13, 14}}, {33, {12, 13, 14}}}, {}, {2, 1, 21, 23, 26, 31, 32, 33, 35, 36});
  main.reset();
  WORKMOD::ClearModel();
  OpenAndRunWithEveryParameter("Heat Exchanger Line.qrl", true);
  ExpectEveryParameterShown({}, {{22, {16, 18}}}, {22, 34});
}

}  // namespace

namespace {

std::string CatalogueRunText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  return read.str();
}

// The text report of a solved example exported from the Output window (File > Export Output)
// with its model data: the input banner, the Model Data window's sections, the output banner and
// the Output window's sections, tables as delimited rows.
TEST_F(OutputCatalogueRunTest, TextReportOfTheOutputWithItsModelData) {
  OpenAndRunWithEveryParameter("Pumped Loop With Valves.qrl", false);
  main->MNU_WindowPrimary(MDI_Form::kOutputWindow);
  main->OutputWindow()->PrintModelDataExtra = true;
  COMPDATA::OutputControl.AnalysisReference = "Plant 7\r\nLine B";
  const fs::path file = folder / "loop.txt";
  // The Print Format window chooses the delimiter and the quoting before the file is asked for.
  h.onModal<PrintFormatForm>([](PrintFormatForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Export Output");
    EXPECT_TRUE(f.FRA_Format.visible());
    u.click(f.OPT_Format[0]);
    u.click(f.CHK_Quotes);
    u.click(f.BTN_OK);
  });
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  main->Dispatch(1010);
  h.verifyAllConsumed();
  const std::string text = CatalogueRunText(file);

  const std::string inputBanner =
      "=============================\r\n== BEGINNING OF INPUT DATA ==\r\n=============================\r\n\r\n\r\n";
  const std::string outputBanner = "\r\n\r\n==============================\r\n== BEGINNING OF OUTPUT DATA "
                                   "==\r\n==============================\r\n\r\n\r\n";
  ASSERT_EQ(text.rfind(inputBanner, 0), 0u) << text;
  const std::size_t output = text.find(outputBanner);
  ASSERT_NE(output, std::string::npos) << text;
  // The reference information once, with its lines, although both windows list it.
  EXPECT_EQ(text.find("Model Reference Information\r\n\r\nPlant 7\r\nLine B\r\n\r\n\r\n"), inputBanner.size());
  EXPECT_EQ(text.find("Model Reference Information", output), std::string::npos);
  // The model data: its tables and its special sections, before the output.
  const std::size_t pipeInput = text.find("Pipe Input Table\r\n\r\n\"Pipe\",\"Name\",");
  EXPECT_LT(pipeInput, output);
  EXPECT_LT(text.find("Cost Database Summary\r\n"), output);
  EXPECT_EQ(text.find("Cost Database Summary", output), std::string::npos);
  // The output: general lines quoted, a table's header row as one quoted line per column and its
  // numbers bare; a warnings list that reads "No Warnings" leaves nothing.
  EXPECT_GT(text.find("General\r\n\r\n\"Title: VUD Rurevuv Model\"\r\n", output), output);
  const ui::FlexGrid& pipes = main->OutputWindow()->GRD_PipeOutput;
  const std::size_t pipeTable = text.find("Pipe Output Table\r\n\r\n\"Pipe\",\"Vol. Flow Rate (gal/min)\",", output);
  ASSERT_NE(pipeTable, std::string::npos);
  EXPECT_NE(text.find("\r\n1," + pipes.textMatrix(1, 1) + "," + pipes.textMatrix(1, 2) + ",", pipeTable),
            std::string::npos);
  EXPECT_GT(text.find("All Junction Table\r\n\r\n\"Jct\",", pipeTable), pipeTable);
  EXPECT_EQ(text.find("No Warnings"), std::string::npos);
  EXPECT_EQ(text.find("Warnings\r\n"), std::string::npos);

  // File > Export Model Data from the Model Data window: its sections alone.
  main->MNU_WindowPrimary(MDI_Form::kModelDataWindow);
  const fs::path modelData = folder / "loop model data.txt";
  h.onModal<PrintFormatForm>([](PrintFormatForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Export Model Data");
    u.click(f.OPT_Format[3]);  // tabs, texts without quotes
    u.click(f.BTN_OK);
  });
  h.onFileDialog(ui::SaveDialog).returns(modelData.string());
  main->Dispatch(1029);
  h.verifyAllConsumed();
  const std::string input = CatalogueRunText(modelData);
  EXPECT_EQ(input.rfind("Model Reference Information\r\n\r\nPlant 7\r\nLine B\r\n", 0), 0u) << input;
  EXPECT_NE(input.find("Pipe Input Table\r\n\r\nPipe\tName\t"), std::string::npos);
  EXPECT_EQ(input.find("BEGINNING OF"), std::string::npos);
  EXPECT_EQ(input.find("Pipe Output Table"), std::string::npos);

  // A file that cannot be written is reported, the window stays open, and nothing else changes.
  h.onModal<PrintFormatForm>([&](PrintFormatForm& f, ui::test::User& u) {
    h.onFileDialog(ui::SaveDialog).returns((folder / "missing" / "loop.txt").string());
    h.expectMessage(ui::test::StartsWith("The following error occurred while saving to file:"), ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1029);
  h.verifyAllConsumed();
}

}  // namespace
