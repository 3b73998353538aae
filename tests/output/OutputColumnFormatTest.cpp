// The number format of the output tables as a user sees them: an example opened and run, and in
// each column of the pipe, junction and summary tables the numbers written alike (one format per
// column, chosen from the column's range).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "tests/support/RunningProgramFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path& ColumnExamplesFolder() {
  static const fs::path folder = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
  return folder;
}

// The decimals of a cell that holds a plain fixed-point number; -1 for any other text.
int FixedDecimals(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789,.-") != std::string::npos) return -1;
  const auto point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// "grid column: a / b" for each column whose fixed-point numbers differ in their decimals.
std::vector<std::string> MixedColumns(const std::string& name, const ui::FlexGrid& grid) {
  std::vector<std::string> found;
  for (int c = 1; c < grid.cols(); ++c) {
    int decimals = -1;
    std::string first;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
      const std::string cell = grid.textMatrix(r, c);
      const int d = FixedDecimals(cell);
      if (d < 0) continue;
      if (decimals < 0) {
        decimals = d;
        first = cell;
      } else if (d != decimals) {
        found.push_back(name + " \"" + grid.textMatrix(0, c) + "\": " + first + " / " + cell);
        break;
      }
    }
  }
  return found;
}

class OutputColumnFormatTest : public RunningProgramFixture {
 protected:
  OutputColumnFormatTest() : RunningProgramFixture("column-format") {}
  void OpenAndRun(const std::string& fileName) {
    const fs::path copy = scratch / fileName;
    fs::copy_file(ColumnExamplesFolder() / fileName, copy, fs::copy_options::overwrite_existing);
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    ASSERT_GT(GLOBAL::NumPipes, 0);
    RunToOutput();
  }
};

TEST_F(OutputColumnFormatTest, EveryColumnOfAnExampleWritesItsNumbersAlike) {
  for (const char* example : {"Pumped Loop With Valves.qrl", "Gravity Fed Network.qrl", "Heat Exchanger Line.qrl"}) {
    SCOPED_TRACE(example);
    OpenAndRun(example);
    OutputForm* out = main->OutputWindow();
    ASSERT_NE(out, nullptr);
    std::vector<std::string> mixed = MixedColumns("Pipes", out->GRD_PipeOutput);
    for (int i = out->GRD_JunctionOutput.lbound(); i <= out->GRD_JunctionOutput.ubound(); ++i) {
      if (!out->GRD_JunctionOutput.exists(i)) continue;
      for (auto& m : MixedColumns("Junctions " + std::to_string(i), out->GRD_JunctionOutput[i])) mixed.push_back(m);
    }
    for (int i = out->GRD_Summary.lbound(); i <= out->GRD_Summary.ubound(); ++i) {
      if (!out->GRD_Summary.exists(i)) continue;
      for (auto& m : MixedColumns("Summary " + std::to_string(i), out->GRD_Summary[i])) mixed.push_back(m);
    }
    EXPECT_TRUE(mixed.empty()) << ::testing::PrintToString(mixed);
  }
}

// The heading of a column: the texts of its fixed rows, one after the other with a blank.
std::string Heading(const ui::FlexGrid& grid, int c) {
  std::string heading;
  for (int r = 0; r < grid.fixedRows(); ++r) heading += (heading.empty() ? "" : " ") + grid.textMatrix(r, c);
  return heading;
}

// The texts of the body cells of the first column whose heading holds the given words.
std::vector<std::string> ColumnCells(const ui::FlexGrid& grid, const std::vector<std::string>& words) {
  for (int c = 1; c < grid.cols(); ++c) {
    const std::string heading = Heading(grid, c);
    if (!std::all_of(words.begin(), words.end(), [&](const std::string& w) { return heading.find(w) != std::string::npos; }))
      continue;
    std::vector<std::string> cells;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) cells.push_back(grid.textMatrix(r, c));
    return cells;
  }
  return {};
}

// A zero among numbers of two decimals is written with the column's two decimals; a column of
// nothing but zeros, whose smallest magnitude other than zero is none, is written as plain "0".
TEST_F(OutputColumnFormatTest, AZeroTakesItsColumnsDecimalsAndAColumnOfZerosShowsPlainZero) {
  OpenAndRun("Gravity Fed Network.qrl");
  OutputForm* out = main->OutputWindow();
  ASSERT_NE(out, nullptr);
  const std::vector<std::string> outlet = ColumnCells(out->GRD_PipeOutput, {"Elevation", "Outlet"});
  EXPECT_EQ(outlet, (std::vector<std::string>{"0.00", "20.00", "10.00"}));
  // The table of all junctions: the one with a row for each of the model's four.
  std::vector<std::string> loss;
  for (int i = out->GRD_JunctionOutput.lbound(); i <= out->GRD_JunctionOutput.ubound(); ++i) {
    if (!out->GRD_JunctionOutput.exists(i)) continue;
    const std::vector<std::string> cells = ColumnCells(out->GRD_JunctionOutput[i], {"Loss", "Factor"});
    if (cells.size() > loss.size()) loss = cells;
  }
  EXPECT_EQ(loss, (std::vector<std::string>{"0", "0", "0", "0"}));
}

}  // namespace
