// Every parameter of the output catalogue on a solved model: a shipped example whose output
// preferences list every parameter each table offers is opened, run, and each table of the
// Output window is read back column by column.
#include <gtest/gtest.h>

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
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// A result table of the Output window: its catalogue kind, the keys of its list in the model
// file, the list in the output control record and the grid that shows it.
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
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::OutputControl = OutputControlData{};
    ProjectFixture::TearDown();
  }

  // Copies a shipped example with every offered parameter in each table's list, opens and runs
  // it and shows its output.
  void OpenAndRunWithEveryParameter(const std::string& example) {
    OUTPUT::InitOutputParams();
    const fs::path source = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / example;
    std::ifstream in(source, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    for (const CatalogueTable& t : kTables) {
      std::string order, units;
      EveryParameterLines(t.kind, order, units);
      ReplaceKeyLine(text, std::string(t.stem) + " Order", order);
      ReplaceKeyLine(text, std::string(t.stem) + " Units", units);
    }
    const fs::path copy = folder / example;
    std::ofstream(copy, std::ios::binary) << text;
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "\"" + copy.string() + "\"");
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->ModelReady());
    h.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    ASSERT_NE(main->OutputWindow(), nullptr);
  }

  // Walks every table: each listed parameter either has its column, headed by its short header
  // and its unit, with a text in every row, or is one of the table's expected omissions.
  // omitted: parameters a table leaves out for this model; blank: parameters whose cells stay
  // empty because the model does not define them.
  void ExpectEveryParameterShown(const std::map<std::int32_t, std::set<int>>& omitted,
                                 const std::map<std::int32_t, std::set<int>>& blank,
                                 const std::set<std::int32_t>& absentTables) {
    OutputForm& out = *main->OutputWindow();
    for (const CatalogueTable& t : kTables) {
      const std::vector<COutputParam>& catalogue = *OUTPUT::OutputParamsOfKind(t.kind);
      const OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[static_cast<std::size_t>(t.list)];
      std::string order, units;
      EveryParameterLines(t.kind, order, units);
      // The list read from the model file holds every offered parameter.
      int offered = 0;
      for (std::size_t id = 1; id < catalogue.size(); ++id) offered += catalogue[id].DisplayStatus != -1 ? 1 : 0;
      ASSERT_EQ(list.Count(), offered) << t.stem;
      if (absentTables.count(t.kind) != 0) continue;
      const ui::FlexGrid& grid = t.grid(out);
      ASSERT_GT(grid.rows(), 1) << t.stem << " has no rows";
      std::set<int> skipped;
      for (std::int16_t k = 1; k <= list.Count(); ++k) {
        const std::int16_t id = list.Params[static_cast<std::size_t>(k)];
        const std::int16_t column = k < static_cast<std::int16_t>(list.Columns.size()) ? list.Columns[static_cast<std::size_t>(k)] : 0;
        const COutputParam& e = catalogue[static_cast<std::size_t>(id)];
        if (column < 1) {
          skipped.insert(id);
          continue;
        }
        ASSERT_LT(column, grid.cols()) << t.stem << " id " << id;
        const std::string header = WithoutBlanks(grid.textMatrix(0, column));
        EXPECT_EQ(header.rfind(WithoutBlanks(e.HeaderNoUnits()), 0), 0u) << t.stem << " id " << id << ": " << header;
        const std::string& unit = list.Units[static_cast<std::size_t>(k)];
        if (e.UsesUnits) {
          EXPECT_NE(header.find(WithoutBlanks("(" + unit + ")")), std::string::npos) << t.stem << " id " << id << ": " << header;
        }
        const auto none = blank.find(t.kind);
        const bool empty = none != blank.end() && none->second.count(id) != 0;
        for (int row = 1; row < grid.rows(); ++row) {
          EXPECT_EQ(WithoutBlanks(grid.textMatrix(row, column)).empty(), empty)
              << t.stem << " id " << id << " (" << e.OutputCtrlName << ") row " << grid.textMatrix(row, 0);
        }
      }
      const auto expected = omitted.find(t.kind);
      EXPECT_EQ(skipped, expected == omitted.end() ? std::set<int>{} : expected->second) << t.stem;
    }
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder;
};

// A pump, two valves and a sump: the pipe, junction, pump, valve and reservoir tables.
TEST_F(OutputCatalogueRunTest, PumpedLoopFillsEveryParameterOfItsTables) {
  OpenAndRunWithEveryParameter("Pumped Loop With Valves.qrl");
  // The viscosity corrections of a pump without correction are left out; the model's fluid is
  // given by its properties, not by a named fluid.
  ExpectEveryParameterShown({{21, {12, 13, 14}}}, {{2, {109}}}, {22});
}

// Two tanks and a heat exchanger: the heat exchanger table.
TEST_F(OutputCatalogueRunTest, HeatExchangerLineFillsEveryParameterOfItsTables) {
  OpenAndRunWithEveryParameter("Heat Exchanger Line.qrl");
  ExpectEveryParameterShown({}, {{2, {109}}}, {21, 23});
}

}  // namespace
