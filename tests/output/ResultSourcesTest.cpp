// Where output table rows take their values: live objects, the current scenario's time-series
// output written by a steady run, another scenario's rows in multi-scenario output, or "N/A";
// with the lookups on the list of time-series outputs and the copy of a scenario's file.
#include "tests/output/ResultsFixture.h"

#include "model/COutputParam.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Results.h"
#include "scenarios/CScenarioManager.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ResultSourcesTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    dir_ = fs::temp_directory_path() / ("rurevuv-sources-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    GLOBAL::ModelFilePath = (dir_ / "Plant.qrl").string();
    GLOBAL::ModelFileName = "Plant.qrl";
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    COMPDATA::TransientControl = TransientControlData{};
    OUTPUT::InitOutputParams();
    SOLVMOD::ClearMSOutputs();
    // 30 psia -> pipe 1 -> valve 2 -> pipe 2 -> 14.7 psia.
    Pressure(1, 30.0);
    Jct(8, 2);
    Pressure(3, 14.7);
    Line(1, 1, 2, 1.0, 500.0);
    Line(2, 2, 3, 1.0, 500.0);
    Solve();
  }
  void TearDown() override {
    SOLVMOD::ClearMSOutputs();
    if (GLOBAL::TransientOutput) GLOBAL::TransientOutput->CloseFile(true);
    COMPDATA::ScenarioManager.reset();
    GLOBAL::ModelFilePath = "Untitled";
    GLOBAL::ModelFileName = "Untitled";
    std::error_code ec;
    fs::remove_all(dir_, ec);
    ResultsFixture::TearDown();
  }

  // The steady run's time-series output of the current scenario, one step written, with the
  // value `planted` in the record of pipe 1's mass flow at step 0.
  void WriteCurrentOutput(float planted) {
    if (!GLOBAL::TransientOutput) GLOBAL::TransientOutput = std::make_unique<CTransientOutput>();
    GLOBAL::TransientOutput->CreateAndOpenFile();
    ASSERT_TRUE(GLOBAL::TransientOutput->FileIsOpen);
    GLOBAL::TransientOutput->WriteCurrentOutput();
    const std::int32_t record = GLOBAL::TransientOutput->GetRecordNumber(CTransientOutput::kPipe, 1, 4, 0);
    GLOBAL::TransientOutput->CloseFile(false);
    std::fstream file(dir_ / "Plant_1.out", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(record - 1) * 4);
    file.write(reinterpret_cast<const char*>(&planted), sizeof planted);  // little-endian single
    file.close();
    GLOBAL::TransientOutput->OpenFile(1, 0, true);
    ASSERT_TRUE(GLOBAL::TransientOutput->FileIsOpen) << GLOBAL::TransientOutput->ReadError();
  }

  fs::path dir_;
};

TEST_F(ResultSourcesTest, LiveRowsNameTheirObjectAndEmptyRowsAreNotApplicable) {
  const double na = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  const std::vector<std::int16_t> list{0, 2, 0, -2};
  struct Case {
    std::int32_t row;
    std::int16_t objIndex;  // expected
  };
  for (const Case& c : {Case{1, 2}, Case{2, 0}, Case{3, 2}}) {
    std::int16_t objIndex = 99;
    double value = 1.0;
    SOLVMOD::ResolveValveOutputRow(0, c.row, list, 9, 0, false, objIndex, value);
    EXPECT_EQ(objIndex, c.objIndex) << c.row;  // a valve entry is signed: its size names the junction
    if (c.objIndex == 0) {
      EXPECT_EQ(value, na);
    }
  }
  // The time-series flag with no output open: every row "N/A", the value final.
  for (std::int32_t row = 1; row <= 2; ++row) {
    std::int16_t objIndex = 99;
    double value = 1.0;
    SOLVMOD::ResolvePipeOutputRow(0, row, 4, 0, true, objIndex, value);
    EXPECT_EQ(objIndex, 0);
    EXPECT_EQ(value, na);
  }
}

TEST_F(ResultSourcesTest, TimeSeriesRowsReadTheStoredValue) {
  ASSERT_EQ(COMPDATA::PipeOutputParams[4].ArchiveTransient, 1);  // the mass flow is stored each step
  const float flow = 123.25f;
  WriteCurrentOutput(flow);
  std::int16_t objIndex = 99;
  double value = 0.0;
  SOLVMOD::ResolvePipeOutputRow(0, 1, 4, 0, true, objIndex, value);  // "Mass Flow Rate"
  EXPECT_EQ(objIndex, 0);
  EXPECT_NEAR(value, flow, 1e-4);
  // The pump list names a junction that the file does not hold as a pump: "N/A".
  SOLVMOD::ResolvePumpOutputRow(0, 1, {0, 2}, 1, 0, true, objIndex, value);
  EXPECT_EQ(value, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  // The current output (n 0) and its lookups; an entry beyond the list gives 0.
  EXPECT_EQ(SOLVMOD::GetTransientObjIndexFromTag(0, CTransientOutput::kPipe, 2), 2);
  EXPECT_NEAR(SOLVMOD::GetTransientOutputValue(0, CTransientOutput::kPipe, 1, 4, 0, 1), flow, 1e-4);
  EXPECT_NEAR(SOLVMOD::GetTransientOutputValue(0, CTransientOutput::kPipe, 1, 4, -1, 0), flow, 1e-4);
  EXPECT_EQ(SOLVMOD::GetTransientOutputValue(3, CTransientOutput::kPipe, 1, 4, 0, 1), 0.0);
  // Another scenario's value by number: the scenario of this file is found by opening it.
  EXPECT_NEAR(SOLVMOD::GetScenarioTransientValue(1, CTransientOutput::kPipe, 1, 4, 0.0f, 0), flow, 1e-4);
  EXPECT_EQ(SOLVMOD::GetScenarioTransientValue(1, CTransientOutput::kPipe, 77, 4, 0.0f, 0),
            COMMON::GetSpecialValue(COMMON::kSpecialNotStored));
}

TEST_F(ResultSourcesTest, MultiScenarioRowsOfOtherScenariosHaveNoTextValues) {
  // Rows: pipe 1 of the current scenario (1), pipe 1 of scenario 2.
  SOLVMOD::PipeOutputRows.AddGridItem(1, 1, 1, 1, 1, "1", 1);
  SOLVMOD::PipeOutputRows.AddGridItem(1, 1, 1, 2, 2, "1", 1);
  ASSERT_GT(COMPDATA::PipeOutputParams.size(), 2u);
  COMPDATA::PipeOutputParams[2].TextOnlyOutput = true;
  COMPDATA::PipeOutputParams[4].TextOnlyOutput = false;
  struct Case {
    std::int32_t row;
    std::int16_t parameter;
    std::int16_t objIndex;
  };
  for (const Case& c : {Case{1, 2, 1}, Case{2, 2, -1}, Case{2, 4, 1}}) {
    std::int16_t objIndex = 0;
    double value = 0.0;
    SOLVMOD::ResolvePipeOutputRow(-1, c.row, c.parameter, 0, false, objIndex, value);
    EXPECT_EQ(objIndex, c.objIndex) << c.row << " " << c.parameter;
  }
}

TEST_F(ResultSourcesTest, RowStatesRowsOfObjectsAndReordering) {
  WriteCurrentOutput(0.0f);
  SOLVMOD::PipeOutputRows.AddGridItem(1, 1, 1, 1, 0, "1", 1);
  SOLVMOD::PipeOutputRows.AddGridItem(2, 2, 2, 1, 0, "2", 2);
  // The stored special condition of pipe 2 (parameter 145) is 0; a row of 0 gives 0.
  EXPECT_EQ(SOLVMOD::GetOutputRowStateCode(2, 2, 145, -1), 0);
  EXPECT_EQ(SOLVMOD::GetOutputRowStateCode(2, 0, 145, 0), 0);
  EXPECT_EQ(SOLVMOD::GetOutputRowOfObject(2, 2), 2);
  EXPECT_EQ(SOLVMOD::GetOutputRowOfObject(5, 2), 0);
  SOLVMOD::ReorderOutputRows(2, {0, 2, 1});
  EXPECT_EQ(SOLVMOD::GetOutputRowOfObject(2, 2), 1);
  EXPECT_EQ(PipeAt(2).OutputGridRow, 1);
  EXPECT_EQ(PipeAt(1).OutputGridRow, 2);
  SOLVMOD::ClearMSOutputs();
  EXPECT_EQ(SOLVMOD::PipeOutputRows.NumItems(), 0);
}

TEST_F(ResultSourcesTest, CopyOfAScenarioFileBesideTheModel) {
  EXPECT_EQ(SOLVMOD::CopyFileToOutputFolder("Plant.qrl", (dir_ / "missing.out").string(), true), "");
  const fs::path source = dir_ / "elsewhere.out";
  std::ofstream(source) << "data";
  const std::string name = SOLVMOD::CopyFileToOutputFolder("Plant.qrl", source.string(), true);
  EXPECT_EQ(name, "Plant_1.out");
  EXPECT_TRUE(fs::exists(dir_ / "Plant_1.out"));
  EXPECT_FALSE(fs::exists(source));
}

}  // namespace
