// The time-series output file. Reading is checked against files laid out by hand record by
// record (every data record r holds r + 0.25, so a value read back names the record it came
// from); writing against models drawn in memory; damaged files against their failure reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "output/OUTPUT.h"
#include "output/values/CTransientOutput.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "tests/output/TsoHandFile.h"
#include "tests/solver/NetworkFixture.h"

namespace {

namespace fs = std::filesystem;
using Kind = CTransientOutput;

// The special value is cast to float because the file stores floats and the tests compare with
// EXPECT_EQ. Comparing a float read back against the uncast double could fail on rounding alone.
float TsoNa() { return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable)); }

// Base of the reading and writing tests. It gives each test an empty folder of its own, a model
// path inside that folder and a run of 20 steps of 2 s saved every 5 steps. Tests of reading go
// through Open and Value, so an expected number can be compared directly with a record of the
// hand-made file.
class TransientOutputTest : public NetworkFixture {
 protected:
  // The process id in the folder name keeps test processes running side by side apart, and
  // remove_all clears what an earlier process with the same id may have left. The model path has
  // to be set before a file is opened or created, since output file names are resolved against the
  // model's folder.
  void SetUp() override {
    NetworkFixture::SetUp();
    dir_ = fs::temp_directory_path() / ("rurevuv-tso-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    GLOBAL::ModelFilePath = (dir_ / "Plant.qrl").string();
    GLOBAL::ModelFileName = "Plant.qrl";
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    COMPDATA::TransientControl = TransientControlData{};
    COMPDATA::TransientControl.StartTimeSec = 0.0f;
    COMPDATA::TransientControl.TimeStepSec = 2.0f;
    COMPDATA::TransientControl.TotalSteps = 20;
    COMPDATA::TransientControl.Frequency = 5;
    OUTPUT::InitOutputParams();
    SOLVMOD::RunStatus = 0;
  }
  // The reader is closed before its folder is deleted. The host that some tests register is a
  // local of the test body, so the pointer to it is dropped here too. The remove_all overload with
  // an error code does not throw, so a folder that can't be removed does not stop the base
  // fixture's own teardown.
  void TearDown() override {
    reader_.CloseFile(true);
    JunctionModel::SetHost(nullptr);
    COMPDATA::ScenarioManager.reset();
    GLOBAL::ModelFilePath = "Untitled";
    GLOBAL::ModelFileName = "Untitled";
    COMPDATA::TransientControl = TransientControlData{};
    std::error_code ec;
    fs::remove_all(dir_, ec);
    NetworkFixture::TearDown();
  }

  // Saves a file as the current scenario's and opens it.
  void Open(const TsoHandFile& file, std::size_t keepRecords = static_cast<std::size_t>(-1)) {
    // The reader is not given a path: it finds the file through the scenario's file name, so the
    // name and the file saved below must agree. The reader is closed before opening because a test
    // may call this several times in a row with different files.
    COMPDATA::ScenarioManager->ActiveScenario()->TransientOutputFileName = "Plant_1.out";
    file.Save(dir_ / "Plant_1.out", keepRecords);
    reader_.CloseFile(true);
    reader_.OpenFile(1, 0, true);
  }

  // Reads by step number: the time argument stays at 0 and plays no part while the step is 0 or
  // more. With "None" and the final true the number comes back as stored, with no conversion.
  float Value(std::int32_t kind, std::int16_t object, std::int16_t param, std::int32_t step) {
    return reader_.GetSingleValue(kind, object, param, 0.0f, step, "None", true);
  }

  // Holds the model and its output files for one test; also the folder against which file names
  // are judged inside or outside the model's own.
  fs::path dir_;
  // A reader separate from GLOBAL::TransientOutput, which the writing tests use, so that what is
  // read back comes from the file and not from counts the writer still has in memory.
  CTransientOutput reader_;
};

TEST_F(TransientOutputTest, ReadsEveryKindFromItsHandComputedRecord) {
  Open(TsoReferenceFile());
  ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
  // The layout follows from the counts. Two static values fill records 60 and 61. Each step then
  // takes 7 records: two parameters for each of two pipes, one junction value and two valve
  // values. Steps 0, 5, 10, 15 and 20 make five blocks, so the costs begin at 62 + 5 * 7 = 97.
  EXPECT_EQ(reader_.StartingStaticRecord(), 60);
  EXPECT_EQ(reader_.StartingTransRecord(), 62);
  EXPECT_EQ(reader_.NumPointsPerCalculationStep, 7);
  EXPECT_EQ(reader_.StartingCostReportRecord(), 97);
  struct Case {
    const char* what;
    std::int32_t kind;
    std::int16_t object, param;
    std::int32_t step;
    int record;
  };
  // The record is 62 + (step / 5) * 7 plus the place inside the block. For pipe 2, second
  // parameter, step 15: the block starts at 62 + 3 * 7 = 83, pipe 1 takes 83 and 84, and pipe 2
  // takes 85 and 86. The junction at step 10 comes after the four pipe values of the block
  // starting at 76, at 80. Static values and costs have a single record whatever the step.
  const Case cases[] = {
      {"pipe 2, second parameter, step 15", Kind::kPipe, 2, 7, 15, 86},
      {"pipe 1, first parameter, step 0", Kind::kPipe, 1, 3, 0, 62},
      {"static parameter at step 0", Kind::kPipe, 2, 102, 0, 61},
      {"static parameter at step 20", Kind::kPipe, 2, 102, 20, 61},
      {"junction at step 10", Kind::kJunction, 1, 1, 10, 80},
      {"second entry of the three-way valve", Kind::kValve, 2, 2, 0, 68},
      {"last value of the last step", Kind::kValve, 2, 2, 20, 96},
      {"pipe cost, any step", Kind::kPipeCost, 2, 1, 15, 98},
      {"junction cost", Kind::kJctCost, 1, 9, 0, 99},
      {"pipe fittings cost", Kind::kPipeFittingsCost, 1, 1, 0, 100},
  };
  for (const Case& c : cases) {
    // Exact comparison is sound here: a small whole number plus 0.25 has an exact float
    // representation, so a mismatch means a different record was read.
    EXPECT_EQ(Value(c.kind, c.object, c.param, c.step), static_cast<float>(c.record) + 0.25f) << c.what;
  }
  // A calculation step between stored steps reads the nearer stored step, never the middle of
  // one: 3 of every 5 is nearer step 5 (pipe 1 at record 69), 12 nearer step 10 (record 76).
  EXPECT_EQ(Value(Kind::kPipe, 1, 3, 3), 69.25f);
  EXPECT_EQ(Value(Kind::kPipe, 1, 3, 12), 76.25f);
  // Lookup goes from an object's number to its position in the file, counted from 1, with 0 for an
  // object that is not there. A three-way valve has two entries, the second under the negated
  // number, so 8 and -8 give positions 1 and 2.
  EXPECT_EQ(reader_.GetObjIndexFromTag(Kind::kPipe, 20), 2);
  EXPECT_EQ(reader_.GetObjIndexFromTag(Kind::kValve, 8), 1);
  EXPECT_EQ(reader_.GetObjIndexFromTag(Kind::kValve, -8), 2);
  EXPECT_EQ(reader_.GetObjIndexFromTag(Kind::kJunction, 6), 0);
  EXPECT_EQ(reader_.GetObjIndexFromTag(Kind::kVariable, 10), 0);
}

TEST_F(TransientOutputTest, ParametersObjectsAndStepsOutsideTheFileReadNotApplicable) {
  Open(TsoReferenceFile());
  ASSERT_TRUE(reader_.FileIsOpen);
  const struct {
    const char* what;
    std::int32_t kind;
    std::int16_t object, param;
    std::int32_t step;
  } cases[] = {
      {"pipe parameter not stored", Kind::kPipe, 1, 4, 0},
      {"pipe id beyond the catalogue", Kind::kPipe, 1, 156, 0},
      {"pump kind without pumps", Kind::kPump, 1, 1, 0},
      {"pipe position 3 of 2", Kind::kPipe, 3, 3, 0},
      {"pipe position 0", Kind::kPipe, 0, 3, 0},
      {"valve position -1", Kind::kValve, -1, 2, 0},
      {"unused kind 15", 15, 1, 1, 0},
      {"a step beyond the end of the file", Kind::kPipe, 1, 3, 1000},
      {"a step far beyond any record", Kind::kPipe, 1, 3, 2000000000},
  };
  // Every one of these must give the special value rather than a neighbouring record. For step
  // 2000000000 the block would start at 62 + 400000000 * 7 = 2800000062, more than a signed 32-bit
  // integer can hold, so the case also covers record arithmetic that would wrap round to a
  // valid-looking position.
  for (const auto& c : cases) EXPECT_EQ(Value(c.kind, c.object, c.param, c.step), TsoNa()) << c.what;
}

TEST_F(TransientOutputTest, TimesRangesAndExtremes) {
  Open(TsoReferenceFile());
  ASSERT_TRUE(reader_.FileIsOpen);
  // Time 31 s is calculation step 15.5, rounded to 16 (half to even), nearest stored step 15;
  // the nearest stored step of time 49 s (24.5 -> 24 -> 25) lies past the last step (20), so the
  // stored step before it is read.
  EXPECT_EQ(reader_.GetSingleValue(Kind::kPipe, 1, 3, 31.0f, -1, "None", true), 83.25f);
  EXPECT_EQ(reader_.GetSingleValue(Kind::kPipe, 1, 3, 49.0f, -1, "None", true), 90.25f);

  // Starts at -1 so that a call that writes no count can be told from one that finds no points.
  std::int32_t points = -1;
  std::vector<float> values;
  reader_.GetRangeValues(Kind::kPipe, 1, 3, points, values, 0.0f, 0.0f, 0, 20, "None", true);
  ASSERT_EQ(points, 5);
  // The returned values are counted from 1: values[1] belongs to step 0 (record 62) and values[5]
  // to step 20 (record 62 + 4 * 7 = 90).
  EXPECT_EQ(values[1], 62.25f);
  EXPECT_EQ(values[5], 90.25f);
  // Step 22 lies past the last stored step, and the range ends at step 20 without an extra or
  // repeated point.
  reader_.GetRangeValues(Kind::kPipe, 1, 3, points, values, 0.0f, 0.0f, 0, 22, "None", true);
  EXPECT_EQ(points, 5);
  points = -1;
  reader_.GetRangeValues(Kind::kPipe, 1, 4, points, values, 0.0f, 0.0f, 0, 20, "None", true);
  EXPECT_EQ(points, -1) << "a parameter not stored leaves the range as it was";

  // The range variables start with values that don't match the run. With the whole-run flag true
  // they are ignored as input and overwritten: steps 0 to 20, start time 0 and end time -1.
  float t0 = 5.0f, t1 = 6.0f;
  std::int32_t s0 = 3, s1 = 4;
  EXPECT_EQ(reader_.GetMaxMinValue(Kind::kPipe, 1, 3, 1, true, t0, t1, s0, s1, "None", true), 90.25f);
  EXPECT_EQ(s0, 0);
  EXPECT_EQ(s1, 20);
  EXPECT_EQ(t0, 0.0f);
  EXPECT_EQ(t1, -1.0f);
  s0 = 5;
  s1 = 10;
  // With the flag false the steps passed in limit the search. Mode 0 asks for the smallest value,
  // and between steps 5 and 10 that is step 5, record 69; over the whole run it would have been
  // record 62.
  EXPECT_EQ(reader_.GetMaxMinValue(Kind::kPipe, 1, 3, 0, false, t0, t1, s0, s1, "None", true), 69.25f);
  // The largest value lies at step 20: 20 steps of 2 s.
  s0 = 0;
  s1 = 20;
  EXPECT_EQ(reader_.GetMaxMinValueTime(Kind::kPipe, 1, 3, 1, false, t0, t1, s0, s1, "None", true), 40.0f);

  // Stored in psia, read in psig: less the atmosphere.
  const float psig = CTransientOutput::ConvertFromBaseUnits(0, 100.0f, "psig");
  EXPECT_NEAR(psig, 100.0f - COMPDATA::SysProps.AtmPressurePsia, 1e-3f);
  EXPECT_NEAR(CTransientOutput::ConvertFromBaseUnits(0, 1.0f, "inches"), 12.0f, 1e-5f);
  // A value that is not applicable has to pass through conversion untouched. Taking the atmosphere
  // off it would turn it into an ordinary-looking pressure that later comparisons no longer
  // recognise.
  EXPECT_EQ(CTransientOutput::ConvertFromBaseUnits(0, TsoNa(), "psig"), TsoNa());
}

TEST_F(TransientOutputTest, RunControlComparisonReportsTheFirstDifference) {
  Open(TsoReferenceFile());
  ASSERT_TRUE(reader_.FileIsOpen);
  // The arguments are total steps, output frequency, start time and time step, and 0 means that
  // all four agree with the file.
  EXPECT_EQ(reader_.CheckMultiScenFile(20, 5, 0.0f, 2.0f), 0);
  // Here all four differ and the answer is 2, the code for the step count. The calls that follow
  // make the earlier arguments agree one by one, so the codes 3, 4 and 5 show the order of the
  // checks: frequency, start time, time step.
  EXPECT_EQ(reader_.CheckMultiScenFile(21, 6, 1.0f, 3.0f), 2);
  EXPECT_EQ(reader_.CheckMultiScenFile(20, 6, 1.0f, 2.0f), 3);
  EXPECT_EQ(reader_.CheckMultiScenFile(20, 5, 1.0f, 3.0f), 4);
  EXPECT_EQ(reader_.CheckMultiScenFile(20, 5, 0.0f, 3.0f), 5);
}

TEST_F(TransientOutputTest, EarlierVersionsLackTheirLaterCounts) {
  // Version 4: cost counts in records 40 and 41, no slurry.
  TsoHandFile v4 = TsoReferenceFile(4);
  // Dropping whole records moves the later ones down but leaves their contents alone. A value
  // therefore still names the record it had in the version 5 layout, which is why pipe 2 at step
  // 15 reads 86.25 below although its record is now 80.
  v4.records.erase(v4.records.begin() + 42, v4.records.begin() + 48);  // records 42 to 47 gone
  // The cost counts stood among the records just removed, so they are written again in the places
  // where version 4 keeps them.
  v4.records[40] = 1.0f;
  v4.records[41] = 1.0f;
  Open(v4);
  ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
  EXPECT_EQ(reader_.NumGeneralHeaderLines(), 41);
  EXPECT_EQ(reader_.NumPipeCostParams(), 1);
  EXPECT_EQ(reader_.SlurryMode(), 0);
  EXPECT_EQ(reader_.StartingTransRecord(), 56);  // six records earlier than in version 5
  EXPECT_EQ(Value(Kind::kPipe, 2, 7, 15), 86.25f);

  // Version 2: 31 header records, no optimized pipes and no costs.
  TsoHandFile v2 = TsoReferenceFile(2);
  v2.records.erase(v2.records.begin() + 32, v2.records.begin() + 48);
  // The indexes here are those after the erase above. The cost lists were records 53 and 54; with
  // 16 records gone they are at 37 and 38.
  v2.records.erase(v2.records.begin() + 37, v2.records.begin() + 39);  // no cost lists
  Open(v2);
  ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
  EXPECT_EQ(reader_.NumOptPipes(), 0);
  EXPECT_EQ(reader_.NumJctCostParams(), 0);
  EXPECT_EQ(Value(Kind::kPipeCost, 1, 1, 0), TsoNa());
  // Eighteen records fewer than in version 5: 16 from the header and 2 from the cost lists, so 62
  // - 18 = 44. The value below still reads 62.25 because it was only moved.
  EXPECT_EQ(reader_.StartingTransRecord(), 44);
  EXPECT_EQ(Value(Kind::kPipe, 1, 3, 0), 62.25f);

  // Version 1 holds nothing.
  TsoHandFile v1;
  v1.Add(1.0f);
  Open(v1);
  // A version 1 file counts as opened, not as damaged. Its counts are zero, so every lookup ends
  // as not applicable.
  EXPECT_TRUE(reader_.FileIsOpen);
  EXPECT_EQ(reader_.NumPipes(), 0);
  EXPECT_EQ(Value(Kind::kPipe, 1, 3, 0), TsoNa());
}

TEST_F(TransientOutputTest, DamagedFilesAreReportedAndReadNotApplicable) {
  const TsoHandFile good = TsoReferenceFile();
  // Copies the good file and changes a single record, so that a failure can be traced to that
  // record alone.
  const auto damaged = [&](std::size_t record, float value) {
    TsoHandFile f = good;
    f.records[record] = value;
    return f;
  };
  // Four bytes of text read as one record.
  const auto text = [](const char (&bytes)[5]) {
    // The bytes are copied and not converted: the float must have the same bit pattern that a
    // reader would meet in a text file. Only four bytes are taken, which leaves out the string's
    // terminating zero.
    float value = 0.0f;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  };
  // The cut lengths fall in successive parts of the layout: 30 in the header, 50 in the parameter
  // lists (48 to 54), 57 in the object lists (55 to 59) and 65 in the block of step 0 (62 to 68).
  // A length of 1000 keeps the whole file. The two large pipe counts fail at different stages: 1e9
  // is out of range at once, while 30000 is accepted as a count and then fails because the file
  // can't hold that many object records.
  const struct {
    const char* what;
    TsoHandFile file;
    std::size_t keep;
    const char* reason;
  } cases[] = {
      {"empty file", good, 0, "empty"},
      {"cut inside the header", good, 30, "header"},
      {"cut inside the parameter lists", good, 50, "parameter lists"},
      {"cut inside the object lists", good, 57, "object lists"},
      {"cut inside step 0", good, 65, "first output step"},
      {"unknown version", damaged(1, 9.0f), 1000, "version"},
      {"a model file in its place", damaged(1, text("VUD ")), 1000, "version"},
      {"version that is not a number", damaged(1, std::nanf("")), 1000, "version"},
      {"a billion pipes", damaged(5, 1e9f), 1000, "out of range"},
      {"thirty thousand pipes in a short file", damaged(5, 30000.0f), 1000, "object lists"},
      {"negative junction count", damaged(8, -1.0f), 1000, "out of range"},
      {"pipe parameter count beyond the catalogue", damaged(7, 156.0f), 1000, "out of range"},
      {"count that is not a number", damaged(13, std::nanf("")), 1000, "out of range"},
      {"infinite step count", damaged(27, INFINITY), 1000, "out of range"},
      {"output frequency 0", damaged(28, 0.0f), 1000, "frequency"},
      {"huge per-fluid parameter count", damaged(44, 65000.0f), 1000, "out of range"},
  };
  for (const auto& c : cases) {
    // The same reader is used for all cases, so every refusal must also clear what an earlier file
    // left behind. The read at the end of the loop checks that nothing of it can still be reached.
    Open(c.file, c.keep);
    EXPECT_FALSE(reader_.FileIsOpen) << c.what;
    EXPECT_FALSE(reader_.FileInfoExists) << c.what;
    EXPECT_NE(reader_.ReadError().find(c.reason), std::string::npos) << c.what << ": " << reader_.ReadError();
    // The message has to name the file as well as the reason.
    EXPECT_NE(reader_.ReadError().find("Plant_1.out"), std::string::npos) << c.what;
    EXPECT_EQ(Value(Kind::kPipe, 1, 3, 0), TsoNa()) << c.what;
  }

  // A file cut in a later step opens; the steps it lost read as not applicable.
  Open(good, 80);
  ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
  // With 80 records kept, step 10 (records 76 to 82) is cut in the middle. Its first value is
  // still there and is read; step 15 starts at record 83 and is gone, as are the costs from 97 on.
  EXPECT_EQ(Value(Kind::kPipe, 1, 3, 10), 76.25f);
  EXPECT_EQ(Value(Kind::kPipe, 1, 3, 15), TsoNa());
  EXPECT_EQ(Value(Kind::kPipeCost, 1, 1, 0), TsoNa());

  // Ids outside a catalogue in a parameter list are passed over; the rest of the list holds.
  TsoHandFile badIds = good;
  // Record 48 is the first pipe parameter and record 53 the pipe cost item. An entry that is
  // passed over still takes up its place: parameter 7 stays second in the list, so its values are
  // found at the same records as before.
  badIds.records[48] = 500.0f;
  badIds.records[53] = std::nanf("");
  Open(badIds);
  ASSERT_TRUE(reader_.FileIsOpen);
  EXPECT_FALSE(reader_.IsParamStored(Kind::kPipe, 1, 3));
  EXPECT_EQ(Value(Kind::kPipe, 2, 7, 15), 86.25f);
  EXPECT_EQ(Value(Kind::kPipeCost, 1, 1, 0), TsoNa());
}

TEST_F(TransientOutputTest, MissingFileOpensNothingAndReportsNothing) {
  COMPDATA::ScenarioManager->ActiveScenario()->TransientOutputFileName = "Plant_7.out";
  reader_.OpenFile(1, 0, true);
  EXPECT_FALSE(reader_.FileIsOpen);
  // A file that isn't there is not an error to report, unlike a damaged one. FileIsOpen is false
  // in both cases, so ReadError is what tells them apart.
  EXPECT_TRUE(reader_.ReadError().empty());
  EXPECT_EQ(Value(Kind::kPipe, 1, 3, 0), TsoNa());
}

TEST_F(TransientOutputTest, FileNamesOutsideTheModelFolderAreRefused) {
  // The scenario's file name must be a plain name. Parent folders, absolute paths, separators of
  // either kind and drive prefixes all give an empty full path.
  CScenario& s = *COMPDATA::ScenarioManager->ActiveScenario();
  for (const char* name : {"../Plant_1.out", "/data/Plant_1.out", "sub\\Plant_1.out", "..", "C:Plant_1.out"}) {
    s.TransientOutputFileName = name;
    EXPECT_EQ(s.TransientOutputFileNameFullPath(), "") << name;
  }
  s.TransientOutputFileName = "Plant_1.out";
  EXPECT_EQ(s.TransientOutputFileNameFullPath(), (dir_ / "Plant_1.out").string());

  // Closing without saving deletes the scenarios' files, but never one outside the model folder.
  fs::create_directories(dir_ / "model");
  // The model is moved one folder down so that "../victim.out" points at a file that really
  // exists. Without that, the file's survival would prove nothing.
  GLOBAL::ModelFilePath = (dir_ / "model" / "Plant.qrl").string();
  std::ofstream(dir_ / "victim.out") << "x";
  std::ofstream(dir_ / "model" / "Plant_1.out") << "x";
  // Marks the scenario as unsaved, which is what makes its output file a candidate for deletion.
  s.ScenarioDataSavedFlag = false;
  s.TransientOutputFileName = "../victim.out";
  COMPDATA::ScenarioManager->DeleteAllUnSavedOutFiles();
  EXPECT_TRUE(fs::exists(dir_ / "victim.out"));
  s.TransientOutputFileName = "Plant_1.out";
  COMPDATA::ScenarioManager->DeleteAllUnSavedOutFiles();
  EXPECT_FALSE(fs::exists(dir_ / "model" / "Plant_1.out"));
}

TEST_F(TransientOutputTest, NewFileNamesSkipNamesOfEveryScenarioWithoutRegardToCase) {
  CScenarioManager& m = *COMPDATA::ScenarioManager;
  ASSERT_TRUE(m.AddScenario("Child", m.CurrentPathName(), "", 0, 0));
  // Neither file is created on disk, so the names held by the two scenarios alone rule out numbers
  // 1 and 2. The second is written in mixed case because on some file systems it would be the same
  // file as "Plant_2.out".
  m.Scenario(1)->TransientOutputFileName = "Plant_1.out";
  m.Scenario(2)->TransientOutputFileName = "plant_2.OUT";
  EXPECT_EQ(OUTPUT::GetNewTransientOutputFileName(), "Plant_3.out");
}

TEST_F(TransientOutputTest, CostKindsOfTheObjectiveItems) {
  std::array<std::int16_t, 15> pipe{}, jct{};
  // Each array is indexed by cost item and gives the item's place in the list of stored costs, 0
  // meaning not stored. Item 9 is left out for pipes, so it has no place there, while for
  // junctions it is fourth.
  CTransientOutput::AssignCostKinds({1, 2, 3, 9}, pipe, jct);
  EXPECT_EQ(pipe[1], 1);
  EXPECT_EQ(pipe[3], 3);
  EXPECT_EQ(pipe[9], 0);
  EXPECT_EQ(jct[9], 4);
  // The arrays are used again on purpose: item 9 changes from place 4 to place 1 for junctions, so
  // the earlier contents don't survive. Items 15 and 20 lie past the end of the 15-element arrays
  // and must be passed over. For pipes item 14 comes first, because the 9 before it takes no
  // place.
  CTransientOutput::AssignCostKinds({9, 14, 15, 20}, pipe, jct);
  EXPECT_EQ(pipe[14], 1);
  EXPECT_EQ(jct[9], 1);
  EXPECT_EQ(jct[14], 2);
}

// ---- writing ----

enum : std::int16_t {
  kTsoReservoir = 2, kTsoPressure = 4, kTsoValve = 8, kTsoHex = 15, kTsoPump = 17, kTsoThreeWay = 27
};

// Supplies the analysis type that the writer sees. A test sets 0 for an extended-time run before
// registering the host.
class TsoHost : public CJctHost {
 public:
  std::int16_t Analysis = 1;
  std::int16_t AnalysisType() const override { return Analysis; }
};

// Draws a network with one of several equipment kinds and writes it through
// GLOBAL::TransientOutput. The model is not solved here: these tests check counts, lists and
// positions, not hydraulic results.
class TransientOutputWriteTest : public TransientOutputTest {
 protected:
  // Pressure 1 - pipe 10 - three-way valve 2 - pipe 20 - valve 3 - pipe 30 - pump 4 - pipe 40 -
  // reservoir 5, with pipe 50 from the three-way valve to pressure 6.
  void DrawModel() {
    Jct(kTsoPressure, 1);
    Jct(kTsoThreeWay, 2);
    Jct(kTsoValve, 3);
    Jct(kTsoPump, 4);
    Jct(kTsoReservoir, 5);
    Jct(kTsoPressure, 6);
    Pipe(10, 1, 2);
    Pipe(20, 2, 3);
    Pipe(30, 3, 4);
    Pipe(40, 4, 5);
    Pipe(50, 2, 6);
  }
  // Counts of catalogue entries stored each step, by archive kind rule.
  static int Stored(const std::vector<COutputParam>& catalogue, bool junction, bool extended, int propertyModel) {
    // Recomputes the expected parameter count from the catalogue itself, so that adding a
    // catalogue entry doesn't call for a new number in the tests. Kind 1 is stored in all runs,
    // kind 3 from property model 2 up, and kind 4 for pipes in all runs but for junctions only in
    // extended-time ones. Entry 0 of the catalogue is not counted.
    int n = 0;
    for (std::size_t i = 1; i < catalogue.size(); ++i) {
      const int a = catalogue[i].ArchiveTransient;
      n += a == 1 || (a == 3 && propertyModel >= 2) || (a == 4 && (!junction || extended));
    }
    return n;
  }
};

TEST_F(TransientOutputWriteTest, SteadyRunFileHoldsItsModelAndOneStep) {
  DrawModel();
  CTransientOutput& writer = *GLOBAL::TransientOutput;
  writer.CreateAndOpenFile();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_TRUE(writer.FileIsOpen);
  EXPECT_EQ(COMPDATA::ScenarioManager->ActiveScenario()->TransientOutputFileName, "Plant_1.out");
  // LastRecord is the next record to be written, not the last one filled. This is why the file
  // size below uses afterStatic - 1 records of 4 bytes each, plus one step.
  const std::int32_t afterStatic = writer.LastRecord;
  writer.WriteCurrentOutput();
  EXPECT_EQ(writer.LastRecord, afterStatic + writer.NumPointsPerCalculationStep);
  // No costs are computed here, so this must add nothing: the size checked below has room for the
  // static part and one step only.
  writer.WriteCostReportData();
  writer.CloseFile(false);
  EXPECT_TRUE(writer.FileInfoExists);
  EXPECT_FALSE(writer.FileIsOpen);
  EXPECT_EQ(fs::file_size(dir_ / "Plant_1.out"),
            static_cast<std::uintmax_t>(afterStatic - 1 + writer.NumPointsPerCalculationStep) * 4);

  reader_.OpenFile(1, 0, true);
  ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
  EXPECT_EQ(reader_.FileVersion(), 5);
  EXPECT_EQ(reader_.NumPipes(), 5);
  EXPECT_EQ(reader_.NumJcts(), 6);
  EXPECT_EQ(reader_.NumPumps(), 1);
  // Three entries for two junctions: valve 3 counts once and the three-way valve 2 twice.
  EXPECT_EQ(reader_.NumValves(), 3);
  EXPECT_EQ(reader_.NumHex(), 0);
  EXPECT_EQ(reader_.NumReservoirs(), 1);
  // A steady run: no time steps, frequency 1, time step 1, one data set.
  EXPECT_EQ(reader_.NumTimeSteps(), 0);
  EXPECT_EQ(reader_.Frequency(), 1);
  EXPECT_EQ(reader_.DeltaTime(), 1.0f);
  EXPECT_EQ(reader_.StartTime(), 0.0f);
  EXPECT_EQ(reader_.NumDataSets(), 1);
  EXPECT_EQ(reader_.IsTransient(), 0);
  EXPECT_EQ(reader_.StartingCostReportRecord(), reader_.StartingTransRecord() + reader_.NumPointsPerCalculationStep);
  // Constants of the run: pipe 102-104 and 130-134, junction 54 and 63.
  EXPECT_EQ(reader_.NumPipeStaticParams(), 8);
  EXPECT_EQ(reader_.NumJctStaticParams(), 2);
  // Static and per-step parameters have separate lists. Parameter 102 is found only when the
  // static list is asked for; in the per-step list its position is 0.
  EXPECT_GT(reader_.ParamPosition(Kind::kPipe, 102, true), 0);
  EXPECT_EQ(reader_.ParamPosition(Kind::kPipe, 102), 0);
  // Accumulated totals: stored for pipes, not for junctions of a steady run.
  EXPECT_GT(reader_.ParamPosition(Kind::kPipe, 138), 0);
  EXPECT_EQ(reader_.ParamPosition(Kind::kJunction, 55), 0);
  EXPECT_EQ(reader_.NumPipeParams(), Stored(COMPDATA::PipeOutputParams, false, false, 0));
  EXPECT_EQ(reader_.NumJctParams(), Stored(COMPDATA::JctOutputParams, true, false, 0));
  // Objects by number; the three-way valve twice, the second time negated.
  const std::int16_t pipes[] = {10, 20, 30, 40, 50};
  for (std::int16_t i = 1; i <= 5; ++i) EXPECT_EQ(reader_.ObjectNumber(Kind::kPipe, i), pipes[i - 1]);
  EXPECT_EQ(reader_.ObjectNumber(Kind::kValve, 1), 2);
  EXPECT_EQ(reader_.ObjectNumber(Kind::kValve, 2), -2);
  EXPECT_EQ(reader_.ObjectNumber(Kind::kValve, 3), 3);
  EXPECT_EQ(reader_.ObjectNumber(Kind::kPump, 1), 4);
  EXPECT_EQ(reader_.ObjectNumber(Kind::kReservoir, 1), 5);
  // No heat exchanger: no heat exchanger parameters whatever the catalogue says.
  EXPECT_FALSE(reader_.IsParamStored(Kind::kHeatExchanger, 1, 1));
  EXPECT_TRUE(reader_.IsParamStored(Kind::kPump, 1, 1));
  EXPECT_FALSE(reader_.IsParamStored(Kind::kPipeCost, 1, 1));
}

TEST_F(TransientOutputWriteTest, ExtendedTimeRunReservesEveryStepBeforeTheCosts) {
  TsoHost host;
  // Type 0 makes this an extended-time run. The host must be registered before CreateAndOpenFile,
  // which lays out the file according to it.
  host.Analysis = 0;
  JunctionModel::SetHost(&host);
  COMPDATA::TransientControl.TotalSteps = 100;
  COMPDATA::TransientControl.Frequency = 3;
  COMPDATA::TransientControl.StartTimeSec = 10.0f;
  COMPDATA::TransientControl.StopTimeSec = 210.0f;
  DrawModel();
  CTransientOutput& writer = *GLOBAL::TransientOutput;
  writer.CreateAndOpenFile();
  ASSERT_TRUE(writer.FileIsOpen);
  // Taken before any step is written, so the check after the loop measures the three steps alone.
  const std::int32_t first = writer.LastRecord;
  for (int s = 0; s < 3; ++s) writer.WriteCurrentOutput();
  EXPECT_EQ(writer.LastRecord, first + 3 * writer.NumPointsPerCalculationStep);
  writer.CloseFile(false);

  reader_.OpenFile(1, 0, true);
  ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
  // 100 / 3 gives 33 whole intervals, the last saved step being 99. Step 0 is not in that count,
  // so the file has room for 34 blocks, as the cost position below shows.
  EXPECT_EQ(reader_.NumDataSets(), 33);
  EXPECT_EQ(reader_.IsTransient(), 1);
  EXPECT_EQ(reader_.StartTime(), 10.0f);
  EXPECT_EQ(reader_.StopTime(), 210.0f);
  EXPECT_EQ(reader_.StartingCostReportRecord(),
            reader_.StartingTransRecord() + 34 * reader_.NumPointsPerCalculationStep);
  // Junction totals are kept in extended-time runs.
  EXPECT_GT(reader_.ParamPosition(Kind::kJunction, 55), 0);
  EXPECT_EQ(reader_.NumJctParams(), Stored(COMPDATA::JctOutputParams, true, true, 0));
  // Steps written: 0, 3 and 6; step 9 was not reached.
  EXPECT_NE(Value(Kind::kPipe, 1, 3, 6), 0.0f);
  // The declared run reaches step 99, but the file ends after step 6. Reading beyond its end must
  // give the special value and not a zero.
  EXPECT_EQ(Value(Kind::kPipe, 1, 3, 9), TsoNa());
}

TEST_F(TransientOutputWriteTest, HeatTransferParametersFollowThePropertyModel) {
  DrawModel();
  // Must be set before the file is created, because the parameter lists are written at that
  // moment.
  COMPDATA::SysProps.PropertyVariation = 2;
  GLOBAL::TransientOutput->CreateAndOpenFile();
  GLOBAL::TransientOutput->WriteCurrentOutput();
  GLOBAL::TransientOutput->CloseFile(false);
  reader_.OpenFile(1, 0, true);
  ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
  EXPECT_EQ(reader_.PropertyModel(), 2);
  EXPECT_GT(reader_.ParamPosition(Kind::kPipe, 69), 0);  // heat rate, archive kind 3
  EXPECT_EQ(reader_.NumPipeParams(), Stored(COMPDATA::PipeOutputParams, false, false, 2));
}

// With goal seek and control, each applied variable and goal is stored under its permanent id, and
// a reader finds it by that id however the manager's entries have moved since; a model without
// goal seek and control stores none.
TEST_F(TransientOutputWriteTest, AppliedGoalSeekEntriesAreStoredAndFoundByTheirIds) {
  ui::test::Harness h;
  MDI_Form main(h);
  CvrkManager& vrk = GLOBAL::VrkManager;
  vrk.Clear();
  DrawModel();
  // The file keeps the values the run reached in solver units.
  for (const std::int32_t id : {5, 6, 7}) {
    CvrkVariable& v = *vrk.VariableObj(vrk.AddVariable());
    // The ids differ from the slots the entries get (1, 2 and 3), so a reader that matched by slot
    // would return a wrong value.
    v.VariableID = id;
    v.Apply = id != 6;
    v.ObjectIndex = 4;  // the pump
    v.SetVariableValueSolver(10.0f * static_cast<float>(id), true);
  }
  for (const std::int32_t id : {21, 22}) {
    CvrkGoal& g = *vrk.GoalObj(vrk.AddGoal());
    g.GoalID = id;
    g.Apply = id == 22;
    g.SetGoalActualSolver(2.5f);
  }
  struct Case {
    const char* what;
    std::int32_t vrkAccess;
    float variable1, variable2, goal1, goal2;
  };
  const float na = TsoNa();
  std::vector<std::int32_t> points;
  // In the first case the file holds variables 5 and 7 and goal 22. After the removal, slot 1 is
  // variable 7 and gives 10 * 7 = 70; slot 2 is variable 6, which was not applied and so was not
  // stored. Goal slot 1 is id 21, not applied, and slot 2 is id 22 with 2.5. In the second case
  // access 2 stores no entries, and all four read as not applicable.
  for (const Case& c : {Case{"goal seek and control", 1, 70.0f, na, na, 2.5f}, Case{"no goal seek", 2, na, na, na, na}}) {
    main.vrkAccess = c.vrkAccess;
    CTransientOutput& writer = *GLOBAL::TransientOutput;
    writer.CreateAndOpenFile();
    ASSERT_TRUE(writer.FileIsOpen) << c.what;
    writer.WriteCurrentOutput();
    writer.CloseFile(false);
    // Variable 5 leaves the manager: variable 7 takes its slot, 6 keeps slot 2.
    if (vrk.NumVariables() == 3) vrk.RemoveVariable(1);
    // The file is replaced on each pass, so the reader has to let go of the old one and read the
    // new header.
    reader_.CloseFile(true);
    reader_.OpenFile(1, 0, true);
    ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
    EXPECT_EQ(Value(Kind::kVariable, 1, 1, 0), c.variable1) << c.what;
    EXPECT_EQ(Value(Kind::kVariable, 2, 1, 0), c.variable2) << c.what;
    EXPECT_EQ(Value(Kind::kGoal, 1, 1, 0), c.goal1) << c.what;
    EXPECT_EQ(Value(Kind::kGoal, 2, 1, 0), c.goal2) << c.what;
    // The objects before the goal-seek entries keep their places; each step holds one value per
    // applied variable and goal.
    EXPECT_EQ(reader_.ObjectNumber(Kind::kReservoir, 1), 5) << c.what;
    EXPECT_EQ(reader_.NumPointsPerCalculationStep, writer.NumPointsPerCalculationStep) << c.what;
    points.push_back(writer.NumPointsPerCalculationStep);
    // Rebuilds the manager in the order the first pass ended with, 7 and then 6. The second pass
    // then looks at the same slots, and with two variables instead of three it skips the removal.
    vrk.Clear();
    for (const std::int32_t id : {7, 6}) {
      CvrkVariable& v = *vrk.VariableObj(vrk.AddVariable());
      v.VariableID = id;
      v.Apply = id != 6;
      v.VariableValueUser = 10.0f * static_cast<float>(id);
    }
    for (const std::int32_t id : {21, 22}) {
      CvrkGoal& g = *vrk.GoalObj(vrk.AddGoal());
      g.GoalID = id;
      g.Apply = id == 22;
      g.GoalActualUser = 2.5f;
    }
  }
  // One record per step for each applied entry: two variables and one goal.
  EXPECT_EQ(points[0] - points[1], 3);  // variables 5 and 7 and goal 22
  vrk.Clear();
}

// While costs are computed, the objective's items decide the cost lists of the file: pipes keep
// every item but energy (9), junctions every item; without costs the file keeps none.
TEST_F(TransientOutputWriteTest, CostListsFollowTheObjectiveItems) {
  DrawModel();
  // The list of items is counted from 1, its entry 0 being unused, so the four items are 1, 9, 14
  // and 3 in that order. The file must keep this order and not sort them: item 3 comes last.
  Optimization::OptControl.NumberOfObjectiveCostTypes = 4;
  Optimization::OptControl.ObjectiveCostTypes = {0, 1, 9, 14, 3};
  // Level 2 has costs and level 0 has none. The level without costs comes second, so cost lists
  // left over from the first file would show up as a failure.
  for (const std::int16_t level : {2, 0}) {
    Optimization::Objective.CostLevel = level;
    CTransientOutput& writer = *GLOBAL::TransientOutput;
    writer.CreateAndOpenFile();
    writer.WriteCurrentOutput();
    writer.WriteCostReportData();
    writer.CloseFile(false);
    reader_.CloseFile(true);
    reader_.OpenFile(1, 0, true);
    ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
    const bool costs = level == 2;
    EXPECT_EQ(reader_.NumPipeCostParams(), costs ? 3 : 0);
    EXPECT_EQ(reader_.NumJctCostParams(), costs ? 4 : 0);
    // Pipes skip item 9, so item 14 moves up to place 2 and the pipe list has three items.
    // Junctions keep all four, with item 9 second and item 3 fourth.
    EXPECT_EQ(reader_.ParamPosition(Kind::kPipeCost, 14), costs ? 2 : 0);
    EXPECT_EQ(reader_.ParamPosition(Kind::kPipeCost, 9), 0);
    EXPECT_EQ(reader_.ParamPosition(Kind::kJctCost, 9), costs ? 2 : 0);
    EXPECT_EQ(reader_.ParamPosition(Kind::kJctCost, 3), costs ? 4 : 0);
    EXPECT_EQ(reader_.IsParamStored(Kind::kPipeCost, 1, 3), costs);
  }
  Optimization::OptControl = Optimization::OptControlData{};
  Optimization::Objective = Optimization::ObjectiveData{};
}

TEST_F(TransientOutputWriteTest, ANewRunReplacesTheOldFileAndAFailedRunLeavesNone) {
  DrawModel();
  CTransientOutput& writer = *GLOBAL::TransientOutput;
  writer.CreateAndOpenFile();
  writer.CloseFile(false);
  ASSERT_TRUE(fs::exists(dir_ / "Plant_1.out"));
  // The old name is released before a new one is chosen, so it is used again.
  writer.CreateAndOpenFile();
  // Were the old name still taken, the search for a free name would go on to "Plant_2.out" and
  // every run would leave another file behind.
  EXPECT_EQ(COMPDATA::ScenarioManager->ActiveScenario()->TransientOutputFileName, "Plant_1.out");
  writer.CloseAndDeleteFile();
  EXPECT_FALSE(fs::exists(dir_ / "Plant_1.out"));
  // Deleting the file also clears the scenario's name, so that the scenario doesn't refer to a
  // file that is gone.
  EXPECT_EQ(COMPDATA::ScenarioManager->ActiveScenario()->TransientOutputFileName, "");
  EXPECT_FALSE(writer.FileInfoExists);
}

TEST_F(TransientOutputWriteTest, AFolderThatCannotBeWrittenStopsTheRun) {
  DrawModel();
  // The folder "missing" is never created, so opening a file in it fails.
  GLOBAL::ModelFilePath = (dir_ / "missing" / "Plant.qrl").string();
  GLOBAL::TransientOutput->CreateAndOpenFile();
  EXPECT_EQ(SOLVMOD::RunStatus, -54);
  EXPECT_FALSE(GLOBAL::TransientOutput->FileIsOpen);
  // The name is chosen before the file is opened and stays with the scenario after the failure;
  // the run status is what reports it.
  EXPECT_EQ(COMPDATA::ScenarioManager->ActiveScenario()->TransientOutputFileName, "Plant_1.out");
  SOLVMOD::RunStatus = 0;
}

}  // namespace

// ---- a solved model written and read back ----

namespace {

constexpr double kTsoGc = 32.17404;
constexpr double kTsoRho = 62.4;

// Joins solver, writer and reader: a small network is solved, written and read back, and the
// result is compared with a formula worked out here and not with the solver's own variables.
class TransientOutputSolvedTest : public TransientOutputTest {
 protected:
  void SetUp() override {
    TransientOutputTest::SetUp();
    COMPDATA::SolutionControl = SolutionControlData{};
    // The flows are compared to within 1e-4 of their value, so the solver has to converge well
    // inside that; otherwise its own stopping error could fail the test.
    COMPDATA::SolutionControl.FlowRelTol = 1e-7f;
    COMPDATA::SolutionControl.PresRelTol = 1e-7f;
    // Answers message boxes at once, so that a warning from the solver can't hold up a test run
    // waiting for a user.
    COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
    COMMON::SetBeepHandler([] {});
    SOLVMOD::Gravity = static_cast<float>(kTsoGc);
    SOLVMOD::SizeJctSolverArrays();
  }
  void TearDown() override {
    // Solve lowers this limit to 500; it is a global and would otherwise carry over into later
    // tests.
    SOLVMOD::MaxIterations = 1000000;
    TransientOutputTest::TearDown();
  }
  void Pressure(std::int16_t number, double psia) {
    CJctCommon& jct = Jct(kTsoPressure, number);
    jct.TypedSlot<CJctPressureKnown>(kTsoPressure)->PressureSolver = static_cast<float>(psia);
  }
  // The pipe has a fixed Darcy factor of 0.02, so friction does not depend on Reynolds number and
  // the flow can be written in closed form. Dimensions are in feet, matching the units of the hand
  // calculation.
  void Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet, double lengthFeet) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(static_cast<float>(lengthFeet), 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(0.02f);
    pipe.SetRoughnessType(4);  // fixed Darcy factor
    pipe.Setrho(static_cast<float>(kTsoRho));
    pipe.mu = 0.000672f;
  }
  // The steps depend on each other: connections come before the status and leg types derived from
  // the network, and InitializeModel has to succeed before the solver starts. RunStatus is cleared
  // first so that a failure seen afterwards belongs to this solution.
  void Solve() {
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::MaxIterations = 500;
    SOLVMOD::RunStatus = 0;
    SOLVMOD::InitializeModel(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, 0);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
  }
};

TEST_F(TransientOutputSolvedTest, SolvedFlowsReadBackAsTheSolverLeftThem) {
  // Two pipes in series between 60 and 50 psia: 1 ft and 0.5 ft across, 1000 ft and 200 ft.
  Pressure(1, 60.0);
  Jct(1, 2);  // branch
  Pressure(3, 50.0);
  Line(10, 1, 2, 1.0, 1000.0);
  Line(20, 2, 3, 0.5, 200.0);
  Solve();
  CTransientOutput& writer = *GLOBAL::TransientOutput;
  writer.CreateAndOpenFile();
  writer.WriteCurrentOutput();
  writer.WriteCostReportData();
  writer.CloseFile(false);

  reader_.OpenFile(1, 0, true);
  ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
  // Darcy-Weisbach by hand: dP = f (L/D) rho V^2 / (2 gc), in psi per (lbm/s)^2 for each pipe.
  const auto resistance = [](double id, double length) {
    // With V = m / (rho A) the pressure drop becomes R * m^2, where R = f (L/D) / (2 gc rho A^2)
    // and the division by 144 turns lbf/ft2 into psi.
    const double area = 3.14159265358979 * id * id / 4.0;
    return 0.02 * length / id / (2.0 * kTsoGc * kTsoRho * area * area) / 144.0;
  };
  // In series both pipes carry the same flow and their drops add up to 60 - 50 = 10 psi. The
  // resistances are about 5.61e-5 and 3.59e-4, giving a flow of about 155.2 lbm/s, or 2.49 ft3/s
  // at 62.4 lbm/ft3.
  const double flow = std::sqrt(10.0 / (resistance(1.0, 1000.0) + resistance(0.5, 200.0)));
  for (std::int16_t pipe = 1; pipe <= 2; ++pipe) {
    EXPECT_NEAR(Value(Kind::kPipe, pipe, 4, 0), flow, flow * 1e-4) << "mass flow of pipe " << pipe;
    EXPECT_NEAR(Value(Kind::kPipe, pipe, 3, 0), flow / kTsoRho, flow / kTsoRho * 1e-4) << "volume flow";
  }
  // Constants of the run: the lengths, whatever the step.
  EXPECT_NEAR(Value(Kind::kPipe, 1, 102, 0), 1000.0, 1e-3);
  // Step 7 does not exist in a steady run, yet the length is found, since a static value has one
  // record for the whole run.
  EXPECT_NEAR(Value(Kind::kPipe, 2, 102, 7), 200.0, 1e-3);
  // The same values in display units.
  EXPECT_NEAR(reader_.GetSingleValue(Kind::kPipe, 2, 102, 0.0f, 0, "inches", false), 2400.0, 1e-2);
  EXPECT_NEAR(reader_.GetSingleValue(Kind::kPipe, 1, 4, 0.0f, 0, "lbm/min", false), flow * 60.0, flow * 60.0 * 1e-4);
}

}  // namespace

namespace {

TEST_F(TransientOutputTest, RangesNeverExceedWhatTheFileHolds) {
  // A run of two billion steps declared by a file of 101 records.
  TsoHandFile huge = TsoReferenceFile();
  // Only the header is changed. The counts are acceptable, so the file opens, and it is the later
  // reads that must not trust the declared length.
  huge.records[27] = 2e9f;
  huge.records[28] = 1.0f;
  Open(huge);
  ASSERT_TRUE(reader_.FileIsOpen) << reader_.ReadError();
  std::int32_t points = 0;
  std::vector<float> values;
  // A static parameter is the hard case: it reads the same record, 61, at any step, so the search
  // doesn't come to a step that is missing. The number of points has to be limited by the size of
  // the file, or the array would grow to two billion entries.
  reader_.GetRangeValues(Kind::kPipe, 2, 102, points, values, 0.0f, 0.0f, 0, 2000000000, "None", true);
  EXPECT_LE(points, 102);
  EXPECT_EQ(values[1], 61.25f);
  float t0 = 0.0f, t1 = 0.0f;
  std::int32_t s0 = 0, s1 = 0;
  // With frequency 1 the blocks for this value start at 62, 69, 76, 83, 90 and 97; the next, 104,
  // lies past the end. The largest is therefore record 97. In the unchanged file that record is a
  // cost, but the longer declared run moves the costs far beyond it.
  EXPECT_EQ(reader_.GetMaxMinValue(Kind::kPipe, 1, 3, 1, true, t0, t1, s0, s1, "None", true), 97.25f);
}

}  // namespace
