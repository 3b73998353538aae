// The scenario tree on a real model: a child keeps only what differs from its parent, switching
// stores the working model first, and the whole tree survives the model file; damaged scenario
// sections are refused with a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/CTagRegister.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// Drives the scenario manager through real model files. Most tests build a base, a child and a
// grandchild from an example model, edit the loaded pipes and pump directly, and switch scenarios
// so that the edits are stored before another scenario is loaded. Saved files are compared as raw
// bytes, or altered as text to make damaged and older inputs. The working model sits in the
// globals of GLOBAL and COMPDATA, so an edit belongs to whichever scenario is current, and pipes
// and the pump are looked up again after a switch. The last test needs no model and uses a manager
// of its own.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The list is a function-local static, so the message handlers reach it without capturing the
// fixture and can still write to it after a fixture is gone. Its content would carry over from
// test to test, which is why SetUp clears it.
std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}

// The temporary stream closes at the end of the statement, so the file is complete when the caller
// opens it. Binary mode keeps the \r\n line ends as given, and an existing file is replaced.
void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Goes two levels up from the fixtures directory: with root/tests/fixtures the result is
// root/data/examples/name.
fs::path ExampleModel(const std::string& name) {
  return fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / name;
}

// Gives each test an empty folder, a record of the message texts shown, and helpers that open,
// save, switch and look up objects in the global model.
class ScenarioTreeTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    // The folder carries the name of the running test, so tests do not meet each other's files.
    // RUREVUV_HOME has to be set by this point, because a path cannot be made from a null pointer.
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Leftovers of an earlier run have to go: fs::copy_file, as called in the tests, fails when
    // its target exists.
    fs::remove_all(folder);
    fs::create_directories(folder);
    messages.clear();
    // Every message box is answered with 1 at once and its text kept, so a refusal can be checked
    // by its wording and no test waits for a user.
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Messages().push_back(text);
      return 1;
    });
    COMMON::SetBeepHandler([] {});
  }
  // The model is cleared first, while what the base fixture set up is still in place.
  void TearDown() override {
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }

  // ReadModelFile takes no path, so both path globals must be set before the call. The returned
  // value is 0 when the model was read; the tests for damaged files expect anything else.
  std::int16_t Open(const fs::path& path) {
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    return result;
  }
  // As in Open, the target is passed through the globals, so after a save the model counts as the
  // file at this path.
  bool Save(const fs::path& path) {
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    return DIALOG::WriteModelFile(nullptr, 0, true);
  }

  // Fetched through the global at each call. Open clears and initializes the project objects
  // again, so a reference taken before it must not be used after it.
  static CScenarioManager& Manager() { return *COMPDATA::ScenarioManager; }
  // Finds a pipe by its number, not its position. The list is counted from 1 to NumPipes
  // inclusive, and slot 0 is never looked at. A missing number records a failure and yields the
  // first pipe, so that the caller still has a valid reference; this needs at least one loaded
  // pipe.
  static CPipe& Pipe(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no pipe " << number;
    return *GLOBAL::PipeList[1];
  }
  // Returns the first junction whose specific type is a pump, found by dynamic_cast. Without one
  // it records a failure and hands out a static stand-alone pump, so a caller can go on reading
  // and writing Speed.
  static CJctPump& Pump() {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      if (auto* pump = dynamic_cast<CJctPump*>(GLOBAL::JctList[static_cast<std::size_t>(i)]->SpecificJunctionType())) {
        return *pump;
      }
    }
    ADD_FAILURE() << "no pump";
    static CJctPump none;
    return none;
  }
  // LoadNewScenario answers with an empty text on success. A failed assertion leaves only this
  // helper, not the calling test, so the path is added to the message to show which switch went
  // wrong.
  void Switch(const std::string& path) { ASSERT_EQ(Manager().LoadNewScenario(path), "") << path; }

  // The example model with a child that widens pipe 1 and a grandchild that slows the pump.
  void BuildTree() {
    const fs::path copy = folder / "Loop.qrl";
    // The tests edit and save the model, so they work on a copy and the shared example stays
    // unchanged.
    fs::copy_file(ExampleModel("Pumped Loop With Valves.qrl"), copy);
    ASSERT_EQ(Open(copy), 0);
    base = Manager().Scenario(1)->FullPath();
    child = base + "/Larger main";
    grandchild = child + "/Slow pump";
    // The parent is given by its full path. The notes contain a comma on purpose: the model file
    // separates the fields of a scenario line by commas, and the save test checks that the notes
    // come back whole.
    ASSERT_TRUE(Manager().AddScenario("Larger main", base, "wider, with a comma", 0, 0));
    // The last argument, -1, is the value that the save test reads back as IncludeInBatchFile.
    ASSERT_TRUE(Manager().AddScenario("Slow pump", child, "", 0, -1));
    // Both values are read before the first edit and serve as the reference for every expected
    // diameter and speed.
    baseDiameter = Pipe(1).ID();
    baseSpeed = Pump().Speed;
    Switch(child);
    Pipe(1).SetID(baseDiameter * 2.0f);
    // This switch stores the doubled diameter in the child before the grandchild is loaded.
    // Without it the change would exist in the working model only.
    Switch(grandchild);
    EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 2.0f);  // inherited from the child
    // Still unsaved in the working model when BuildTree ends: it reaches the grandchild's own data
    // with the next switch or save. The grandchild is therefore current when a test continues.
    Pump().Speed = baseSpeed * 0.5f;
  }

  fs::path folder;
  std::vector<std::string>& messages = Messages();
  std::string base, child, grandchild;
  float baseDiameter = 0.0f, baseSpeed = 0.0f;
};

TEST_F(ScenarioTreeTest, ChildrenKeepTheirChangesAndSeeTheBaseWhereTheyDoNotOverride) {
  BuildTree();
  // Stores the halved pump speed in the grandchild, then loads the base, which must show neither
  // change.
  Switch(base);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);
  EXPECT_FLOAT_EQ(Pump().Speed, baseSpeed);
  // Changes in the base: the name of pipe 1 (overridden nowhere), its diameter (overridden in
  // the child) and the pump speed (overridden in the grandchild).
  Pipe(1).SetName("Main line");
  Pipe(1).SetID(baseDiameter * 3.0f);
  Pump().Speed = baseSpeed * 0.9f;
  const std::int32_t pipes = GLOBAL::NumPipes, jcts = GLOBAL::NumJcts;

  struct Case {
    const std::string* path;
    float diameter, speed;
  };
  // With base diameter D and speed S, the base now has 3D and 0.9S. The child keeps its own 2D but
  // follows the base to 0.9S; the grandchild takes 2D from the child and keeps its own 0.5S. The
  // grandchild comes twice, to show that passing through the base in between alters nothing.
  const Case cases[] = {
      {&child, baseDiameter * 2.0f, baseSpeed * 0.9f},
      {&grandchild, baseDiameter * 2.0f, baseSpeed * 0.5f},
      {&base, baseDiameter * 3.0f, baseSpeed * 0.9f},
      {&grandchild, baseDiameter * 2.0f, baseSpeed * 0.5f},
  };
  // Each switch first stores the scenario shown before it, so the loop also covers storing a
  // scenario that was loaded but not edited. The counts of own lines below would grow if inherited
  // values were stored as changes.
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.path);
    Switch(*c.path);
    EXPECT_EQ(Manager().CurrentPathName(), *c.path);
    EXPECT_EQ(GLOBAL::NumPipes, pipes);
    EXPECT_EQ(GLOBAL::NumJcts, jcts);
    EXPECT_EQ(Pipe(1).Name(), "Main line");
    EXPECT_FLOAT_EQ(Pipe(1).ID(), c.diameter);
    EXPECT_FLOAT_EQ(Pump().Speed, c.speed);
  }
  // Each child holds its one difference only.
  const CScenario& c1 = *Manager().Scenario(Manager().GetScenarioIndex(child));
  const CScenario& c2 = *Manager().Scenario(Manager().GetScenarioIndex(grandchild));
  EXPECT_EQ(c1.NumScenarioPipes(), 1);
  EXPECT_EQ(c1.NumScenarioJcts(), 0);
  EXPECT_EQ(c2.NumScenarioPipes(), 0);
  EXPECT_EQ(c2.NumScenarioJcts(), 1);
  // The object lists hold every object present, inherited ones included.
  EXPECT_EQ(c2.NumScenarioPipesTotal(), pipes);
  EXPECT_EQ(c2.NumScenarioJctsTotal(), jcts);
}

// The loaded objects belong to the scenario shown; renaming a scenario above it moves them along.
TEST_F(ScenarioTreeTest, LoadedObjectsFollowTheirScenarioThroughARename) {
  BuildTree();
  ASSERT_GE(GLOBAL::NumJcts, 1);
  EXPECT_EQ(Pipe(1).ScenarioName.str(), grandchild);
  EXPECT_EQ(GLOBAL::JctList[1]->ScenarioName.str(), grandchild);
  // RenameScenario answers false when the rename was done and true when it was refused, so false
  // is the success here.
  EXPECT_FALSE(Manager().RenameScenario(Manager().GetScenarioIndex(child), "Big main", false));
  const std::string moved = base + "/Big main/Slow pump";
  EXPECT_EQ(Manager().CurrentPathName(), moved);
  EXPECT_EQ(Pipe(1).ScenarioName.str(), moved);
  EXPECT_EQ(GLOBAL::JctList[1]->ScenarioName.str(), moved);
}

TEST_F(ScenarioTreeTest, DeletingInAChildLeavesTheParentWhole) {
  BuildTree();
  const std::int32_t pipes = GLOBAL::NumPipes;
  // The number is kept because the pipe has no position any more once it is deleted.
  const std::int16_t lastNumber = GLOBAL::PipeList[static_cast<std::size_t>(pipes)]->Number();
  // The grandchild changes the pipe that the child then deletes.
  GLOBAL::PipeList[static_cast<std::size_t>(pipes)]->SetName("Bypass");
  // Stores the new name as the grandchild's own line for this pipe. That line must later
  // disappear, because the pipe it changes is deleted one level above.
  Switch(child);
  // The list and NumPipes have to change together, since lookups run up to NumPipes. Taking the
  // last pipe leaves the positions of the others as they are.
  GLOBAL::PipeList.pop_back();
  GLOBAL::NumPipes = pipes - 1;
  Switch(grandchild);
  EXPECT_EQ(GLOBAL::NumPipes, pipes - 1);  // the grandchild inherits the deletion
  const CScenario& c2 = *Manager().Scenario(Manager().GetScenarioIndex(grandchild));
  // The first argument 2 selects pipes, and 0 means that the scenario has no line of its own for
  // this number.
  EXPECT_EQ(c2.FindScenarioArrayIndex(2, lastNumber), 0);  // its change to the pipe went with it
  Switch(base);
  EXPECT_EQ(GLOBAL::NumPipes, pipes);
  EXPECT_EQ(Pipe(lastNumber).Number(), lastNumber);
  const CScenario& c1 = *Manager().Scenario(Manager().GetScenarioIndex(child));
  // rfind with start position 0 matches at the beginning only, so this checks that the child's
  // line starts with the deletion mark and the pipe's number, for example "DELETED,7,".
  EXPECT_EQ(c1.ScenarioPipeData(c1.FindScenarioArrayIndex(2, lastNumber)).rfind("DELETED," + std::to_string(lastNumber) + ",", 0), 0u);
}

TEST_F(ScenarioTreeTest, SaveAndReopenKeepsTheTreeAndWritesTheSameBytes) {
  BuildTree();
  // A setting of the grandchild's own and stored results of the child.
  COMPDATA::SolutionControl.MaxIterations = 1234;
  CScenario& c1 = *Manager().Scenario(Manager().GetScenarioIndex(child));
  c1.NumArchiveSets = 1;
  // Slot 0 is an empty filler and records start at 1, which is why the reopened model is read with
  // at(1). The list that holds only the filler has no records.
  c1.PipeArchiveLines = {std::string(), "1,2.5,3.5"};
  c1.JctArchiveLines = {std::string(), "2,7.25"};
  c1.OptPipeArchiveLines = {std::string()};
  c1.GeneralDataArchive = "Steady run";
  const fs::path first = folder / "Tree.qrl";
  ASSERT_TRUE(Save(first));
  const std::string written = ReadAll(first);
  EXPECT_NE(written.find("Number of Scenarios= 3\r\n"), std::string::npos);
  // The 19 is the length of the notes "wider, with a comma". With the length written ahead, the
  // comma inside the notes can be told from a separator. Empty notes, as in scenario #3, give a
  // length of 0 and nothing between the next two commas.
  EXPECT_NE(written.find("Scenario #2= Larger main,Base Scenario,19,wider, with a comma,0,0\r\n"), std::string::npos);
  EXPECT_NE(written.find("Scenario #3= Slow pump,Base Scenario/Larger main,0,,0,-1\r\n"), std::string::npos);
  EXPECT_NE(written.find("[PIPES -- SCENARIO #2 -- Larger main]\r\nNumberOfPipes= 1\r\n"), std::string::npos);
  EXPECT_NE(written.find("[JUNCTIONS -- SCENARIO #3 -- Slow pump]\r\nNumberOfJunctions= 1\r\n"), std::string::npos);

  ASSERT_EQ(Open(first), 0) << (messages.empty() ? "" : messages.back());
  ASSERT_EQ(Manager().NumScenarios(), 3);
  // The grandchild, current when saved, is loaded; every scenario holds the records its lines
  // and its ancestors' give, the loaded one and the others alike.
  EXPECT_EQ(Manager().CurrentPathName(), grandchild);
  for (std::int16_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(Manager().Scenario(i)->ScenarioSysProps.NumFluids, 1) << i;
    // Compares two truth values: the limit must be 1234 for i = 3 and must differ from 1234 for 1
    // and 2.
    EXPECT_EQ(Manager().Scenario(i)->ScenarioSolutionControl.MaxIterations == 1234, i == 3) << i;
  }
  EXPECT_EQ(Manager().Scenario(2)->FullPath(), child);
  EXPECT_EQ(Manager().Scenario(2)->Notes, "wider, with a comma");
  EXPECT_EQ(Manager().Scenario(3)->FullPath(), grandchild);
  EXPECT_EQ(Manager().Scenario(3)->IncludeInBatchFile, -1);
  EXPECT_TRUE(Manager().Scenario(2)->IsThereOutputDataAvailable());
  EXPECT_EQ(Manager().Scenario(2)->PipeArchiveLines.at(1), "1,2.5,3.5");
  Switch(grandchild);
  EXPECT_EQ(COMPDATA::SolutionControl.MaxIterations, 1234);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 2.0f);
  EXPECT_FLOAT_EQ(Pump().Speed, baseSpeed * 0.5f);
  Switch(base);
  EXPECT_NE(COMPDATA::SolutionControl.MaxIterations, 1234);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);

  // The checks above left the base current. The second save has to start from the scenario that
  // the file opened with, so that both files describe the same state.
  Switch(Manager().Scenario(Manager().InitialScenarioNum)->FullPath());
  // The same path as the first save. The comparison still works because the first file's bytes
  // were read into memory before this save replaces them.
  const fs::path second = folder / "Tree.qrl";
  ASSERT_TRUE(Save(second));
  EXPECT_EQ(ReadAll(second), written);
}

TEST_F(ScenarioTreeTest, DamagedScenarioSectionsAreRefusedWithTheirReason) {
  BuildTree();
  const fs::path good = folder / "Good.qrl";
  ASSERT_TRUE(Save(good));
  const std::string text = ReadAll(good);
  const std::string childLine = "Scenario #3= Slow pump,Base Scenario/Larger main,";
  // The searched text includes the count of 1, so the record that follows is the child's only pipe
  // line.
  const std::size_t pipeSection = text.find("[PIPES -- SCENARIO #2 -- Larger main]\r\nNumberOfPipes= 1\r\n");
  ASSERT_NE(pipeSection, std::string::npos);
  // Steps over the heading and its line end, then over the count line, to the first character of
  // the record.
  const std::size_t ownLine = text.find("\r\n", pipeSection) + 2 + std::string("NumberOfPipes= 1\r\n").size();
  const std::string lineText = text.substr(ownLine, text.find("\r\n", ownLine) - ownLine);
  const std::size_t jctSection = text.find("[JUNCTIONS -- SCENARIO #3 -- Slow pump]\r\nNumberOfJunctions= 1\r\n");
  ASSERT_NE(jctSection, std::string::npos);
  // The inner search finds the end of the heading and the outer one the end of the count line; 2
  // more characters lead to the start of the record.
  const std::size_t jctLine = text.find("\r\n", text.find("\r\n", jctSection) + 2) + 2;
  std::string pumpLine = text.substr(jctLine, text.find("\r\n", jctLine) - jctLine);
  // In a junction record the number is the second field, so a line starting "2,1,11," becomes
  // "2,999,11,". A pipe record starts with its number, so there the first field is replaced.
  const std::size_t numberAt = pumpLine.find(',') + 1;
  const std::string unknownPump = pumpLine.substr(0, numberAt) + "999" + pumpLine.substr(pumpLine.find(',', numberAt));
  struct Case {
    const char* what;
    std::string damaged;
    const char* reason;
  };
  // Starts from the undamaged text each time, so a case holds one fault only. The searched text
  // must occur in the file: replace throws when find has no position to give it.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  // In the loop case scenario #2 names its own child #3 as parent. Neither can then be traced to
  // the base, so the expected reason is the one for a parent that does not exist.
  const Case cases[] = {
      {"missing parent", replaced(childLine, "Scenario #3= Slow pump,Base Scenario/Nowhere,"),
       "the parent scenario Base Scenario/Nowhere of scenario #3 (Slow pump) does not exist"},
      {"loop", replaced("Scenario #2= Larger main,Base Scenario,", "Scenario #2= Larger main,Base Scenario/Larger main/Slow pump,"),
       "does not exist"},
      {"base with a parent", replaced("Scenario #1= Base Scenario,,", "Scenario #1= Base Scenario,Base Scenario/Larger main,"),
       "names a parent scenario"},
      {"unknown pipe", replaced(lineText, "999" + lineText.substr(lineText.find(','))),
       "changes pipe 999, which the model does not hold"},
      {"unknown junction", replaced(pumpLine, unknownPump), "changes junction 999, which the model does not hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path damaged = folder / "Damaged.qrl";
    WriteAll(damaged, c.damaged);
    messages.clear();
    EXPECT_NE(Open(damaged), 0);
    bool reported = false;
    // Looks through all messages, so the reason may be accompanied by others and need not come
    // last.
    for (const std::string& m : messages) reported = reported || m.find(c.reason) != std::string::npos;
    EXPECT_TRUE(reported) << (messages.empty() ? "no message" : messages.back());
    EXPECT_EQ(ReadAll(damaged), c.damaged);  // the file is left as it was
  }
}

TEST_F(ScenarioTreeTest, OlderFilesWithWholeLinesInChildrenReadAsDifferences) {
  BuildTree();
  Switch(child);
  // Built while the child is loaded, so this is the whole record with the doubled diameter,
  // inherited fields included.
  const std::string childPipe = Pipe(1).BuildData();
  const std::int16_t lastNumber = GLOBAL::PipeList[static_cast<std::size_t>(GLOBAL::NumPipes)]->Number();
  const std::string lastName = GLOBAL::PipeList[static_cast<std::size_t>(GLOBAL::NumPipes)]->Name();
  Switch(base);
  const fs::path saved = folder / "New.qrl";
  ASSERT_TRUE(Save(saved));
  std::string text = ReadAll(saved);
  // The older layout: the child holds the changed pipe as a whole line and marks a deletion.
  const std::string heading = "[PIPES -- SCENARIO #2 -- Larger main]\r\nNumberOfPipes= 1\r\n";
  const std::size_t at = text.find(heading);
  ASSERT_NE(at, std::string::npos);
  const std::size_t lineAt = at + heading.size();
  // Replaces heading, count and the one record, but not the line end after it, so the next line
  // stays in place. The count is raised to 2 to match the whole line and the deletion mark.
  text.replace(at, text.find("\r\n", lineAt) - at,
               "[PIPES -- SCENARIO #2 -- Larger main]\r\nNumberOfPipes= 2\r\n" + childPipe + "\r\nDELETED," +
                   std::to_string(lastNumber) + "," + lastName);
  const std::size_t version = text.find("VERSION 7.0 INPUT FILE");
  ASSERT_EQ(version, 12u);
  // "VERSION 7.0" is 11 characters long, and the new text has the same length, so only the version
  // digit changes.
  text.replace(version, 11, "VERSION 6.0");
  const fs::path older = folder / "Older.qrl";
  WriteAll(older, text);

  ASSERT_EQ(Open(older), 0) << (messages.empty() ? "" : messages.back());
  const CScenario& c1 = *Manager().Scenario(2);
  ASSERT_EQ(c1.NumScenarioPipes(), 2);
  // Field 2 of a pipe line is its name. It matched the base's name, so reading must have emptied
  // it when the whole line was turned into differences.
  EXPECT_EQ(COMPDATA::GetScenarioLineItem(2, c1.ScenarioPipeData(1)), "");  // the name is inherited
  EXPECT_LT(c1.ScenarioPipeData(1).size(), childPipe.size());
  // The file was saved with the base current, so this count still includes the pipe that the child
  // deletes.
  const std::int32_t basePipes = GLOBAL::NumPipes;
  Switch(grandchild);
  EXPECT_EQ(GLOBAL::NumPipes, basePipes - 1);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 2.0f);
  EXPECT_FLOAT_EQ(Pump().Speed, baseSpeed * 0.5f);
}

TEST_F(ScenarioTreeTest, MultipleScenarioOutputListSurvivesTheModelFile) {
  BuildTree();
  CScenarioManager& m = Manager();
  // Listed in the order 3, 1 and not by index, so that the file has to keep the order of the list.
  m.AddOutputScenario(3, 0x00FF00, true);
  m.AddOutputScenario(1, 0x0000FF);
  m.MSOutputNameFormat = 1;
  m.MSOutputDispCurrent = 2;
  m.NextKBaseFileID = 7;
  const fs::path saved = folder / "Output.qrl";
  ASSERT_TRUE(Save(saved));
  // Both lists start with their count: "2,3,1" is two entries, scenarios 3 and 1. The colors are
  // written in decimal, giving "2,65280,255".
  EXPECT_NE(ReadAll(saved).find("NextKBaseID= 7\r\nOutput Scenario Order= 2,3,1\r\nOutput Scenario Color= 2," +
                                std::to_string(0x00FF00) + "," + std::to_string(0x0000FF) +
                                "\r\nOutput Name Format= 1\r\nOutput Display Current= 2\r\n"),
            std::string::npos);
  ASSERT_EQ(Open(saved), 0);
  ASSERT_EQ(Manager().NumMSOutputScenarios(), 2);
  EXPECT_EQ(Manager().MSOutputScenarioIndex(1), 3);
  EXPECT_EQ(Manager().MSOutputScenarioColor(2), 0x0000FF);
  EXPECT_EQ(Manager().MSOutputNameFormat, 1);
  EXPECT_EQ(Manager().MSOutputDispCurrent, 2);
  // The next cost-link file name passes over a file that exists.
  std::ofstream(folder / "Output_7.kbc") << "x";
  // The counter stands at 7 but Output_7.kbc exists, so 8 is used and the counter moves on to 9.
  EXPECT_EQ(Manager().GetNextKBaseFileName(2), "Output_8.kbc");
  EXPECT_EQ(Manager().NextKBaseFileID, 9);
  // A time-series file that two scenarios name is discarded for all of them.
  std::ofstream(folder / "run.out") << "x";
  Manager().Scenario(1)->TransientOutputFileName = "run.out";
  // Written in capitals so that letter case must be ignored: otherwise only scenarios 1 and 3
  // would match, and this one would keep its name.
  Manager().Scenario(2)->TransientOutputFileName = "RUN.OUT";
  Manager().Scenario(3)->TransientOutputFileName = "run.out";
  Manager().ClearDuplicateOutFiles();
  for (std::int16_t i = 1; i <= 3; ++i) EXPECT_EQ(Manager().Scenario(i)->TransientOutputFileName, "") << i;
  EXPECT_FALSE(fs::exists(folder / "run.out"));
  // Deleting a listed scenario drops its entry and the later entries move up.
  Manager().DeleteScenario(grandchild);
  ASSERT_EQ(Manager().NumMSOutputScenarios(), 1);
  // The list was 3, 1. With scenario 3 gone, scenario 1 takes position 1, and its index is
  // unchanged because it lies below the deleted one.
  EXPECT_EQ(Manager().MSOutputScenarioIndex(1), 1);
}

// Closing a changed model without saving drops the results of the scenario whose changes are
// dropped; the results files that the saved model names for its other scenarios stay.
TEST_F(ScenarioTreeTest, DiscardingChangesKeepsTheSavedResultsOfTheOtherScenarios) {
  std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Scenario Tree.qrl", std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  // Fills the empty results file names of scenarios 1 and 3. The assertion matters because replace
  // throws when the key is not found.
  for (const char* n : {"1", "3"}) {
    const std::string key = std::string("Outfile #") + n + "= \r\n";
    ASSERT_NE(text.find(key), std::string::npos) << key;
    text.replace(text.find(key), key.size(), std::string("Outfile #") + n + "= Tree_" + n + ".out\r\n");
  }
  const fs::path model = folder / "Tree.qrl";
  WriteAll(model, text);
  WriteAll(folder / "Tree_1.out", "base results");
  WriteAll(folder / "Tree_3.out", "results of another scenario");
  ASSERT_EQ(Open(model), 0);
  // Confirms that the stored bare name is resolved against the model's folder, where the files
  // were just written.
  ASSERT_EQ(Manager().Scenario(3)->TransientOutputFileNameFullPath(), (folder / "Tree_3.out").string());

  Pipe(1).SetID(Pipe(1).ID() * 2.0f);
  GLOBAL::DataSaved = false;  // the edit above, as the pipe window marks it
  // Takes the place of the handler from SetUp, whose answer of 1 would not decline the save.
  COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
    Messages().push_back(text);
    return 7;  // No: do not save
  });
  // Starts as true, so the check for false shows that ExitProgram itself cleared it.
  bool cancelled = true;
  WORKMOD::ExitProgram(cancelled, true);
  EXPECT_FALSE(cancelled);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Save changes to 'Tree.qrl'?");
  EXPECT_FALSE(fs::exists(folder / "Tree_1.out"));
  EXPECT_TRUE(fs::exists(folder / "Tree_3.out"));
}

// A copy made in the Scenario Manager holds every object of its source: once current, each of
// its pipes and junctions counts as one of the current scenario's.
TEST_F(ScenarioTreeTest, ACopyOfAScenarioHoldsItsSourcesObjects) {
  const fs::path model = folder / "Tree.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Scenario Tree.qrl", model);
  ASSERT_EQ(Open(model), 0);
  const std::string wide = Manager().Scenario(1)->FullPath() + "/Wide Pipes";
  const std::int16_t source = Manager().GetScenarioIndex(wide);
  ASSERT_NE(source, 0);
  Switch(wide);
  const float wideDiameter = Pipe(2).ID();
  Manager().Scenario(source)->Notes = "Pipes 2 and 3 of 6 inches";  // as typed in the manager's Notes box
  // With an empty name the manager chooses one, so the copy is found by the returned index; 0
  // would mean that no copy was made.
  const std::int16_t copy = Manager().CloneScenario(source, Manager().Scenario(source)->Parent, false, "");
  ASSERT_NE(copy, 0);
  EXPECT_EQ(Manager().Scenario(copy)->Notes, "Pipes 2 and 3 of 6 inches");
  Switch(Manager().Scenario(copy)->FullPath());
  EXPECT_FLOAT_EQ(Pipe(2).ID(), wideDiameter);
  // Without a loaded pipe the loop below would pass without checking anything.
  ASSERT_GT(GLOBAL::NumPipes, 0);
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const std::int32_t number = GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number();
    EXPECT_TRUE(COMPDATA::PipeTagRegister->IsTagInCurrentScenario(number)) << "pipe " << number;
  }
  for (std::int32_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const std::int32_t number = GLOBAL::JctList[static_cast<std::size_t>(j)]->Number();
    EXPECT_TRUE(COMPDATA::JctTagRegister->IsTagInCurrentScenario(number)) << "junction " << number;
  }
}

TEST_F(ScenarioTreeTest, NamesCopiesRenamesAndDeletionsFollowTheTree) {
  // A new manager already holds the base scenario as number 1. The additions below become 2 (Case
  // A), 3 (X), 4 (Y) and 5 (Opt), and later calls rely on these indexes.
  CScenarioManager m;
  const std::string b = "Base Scenario";
  ASSERT_TRUE(m.AddScenario("Case A", b, "", 0, 0));
  EXPECT_FALSE(m.AddScenario("Case A", b, "", 0, 0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "The scenario name: Case A is already in use.\r\nPlease choose another name");
  ASSERT_TRUE(m.AddScenario("X", b + "/Case A", "", 0, 0));
  ASSERT_TRUE(m.AddScenario("Y", b + "/Case A/X", "", 0, 0));
  ASSERT_TRUE(m.AddScenario("Opt (*)", b, "", -1, 0));
  EXPECT_EQ(m.NumScenarios(), 5);

  // Copies under the same parent get numbered names; a copy with children copies the sub-tree.
  const std::int16_t copy = m.CloneScenario(2, b, true, "");
  ASSERT_NE(copy, 0);
  EXPECT_EQ(m.Scenario(copy)->FullPath(), b + "/Case A(2)");
  EXPECT_NE(m.GetScenarioIndex(b + "/Case A(2)/X/Y"), 0);
  // "Case A(2)" is taken by the copy above, so the next number is used. For a name with the " (*)"
  // tag the number goes in front of the tag, which stays at the end.
  EXPECT_EQ(m.Scenario(m.CloneScenario(2, b, false, ""))->Name, "Case A(3)");
  EXPECT_EQ(m.Scenario(m.CloneScenario(5, b, false, ""))->Name, "Opt(2) (*)");

  struct TagCase {
    const char* name;
    std::int32_t at;
  };
  // The position counts from 1, and 0 means no usable tag: "A (*)" gives 2 because the tag starts
  // with its space. A name holding the tag twice also gives 0.
  for (const TagCase& c : {TagCase{"A (*) B (*)", 0}, TagCase{"A (*)", 2}, TagCase{"A", 0}, TagCase{" (*)", 1}}) {
    EXPECT_EQ(CScenarioManager::FindDisconnectTagInName(c.name), c.at) << c.name;
  }
  struct DescendantCase {
    std::string path, ancestor;
    bool expected;
  };
  // A scenario is not its own descendant, and a path that no scenario has is nobody's descendant,
  // even when it starts with the ancestor's path.
  const DescendantCase descendants[] = {
      {b + "/Case A/X/Y", b + "/Case A", true}, {b + "/Case A", b + "/Case A", false},
      {b, b + "/Case A", false},                {b + "/Nowhere", b, false},
      {b + "/Case A/X", b, true},
  };
  for (const DescendantCase& c : descendants) {
    EXPECT_EQ(m.IsScenarioADescendantOf(c.path, c.ancestor), c.expected) << c.path << " under " << c.ancestor;
  }

  // A rename moves the whole sub-tree; a rename onto a used name is refused.
  messages.clear();
  // Refused, because the copy made above has this name: the answer is true and exactly one message
  // appears.
  EXPECT_TRUE(m.RenameScenario(2, "Case A(2)", false));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(m.RenameScenario(2, "Case B", false));
  EXPECT_EQ(m.Scenario(3)->FullPath(), b + "/Case B/X");
  EXPECT_EQ(m.Scenario(4)->FullPath(), b + "/Case B/X/Y");
  EXPECT_FALSE(m.RenameScenario(5, "Opt2", false));
  EXPECT_EQ(m.Scenario(5)->Name, "Opt2 (*)");  // a disconnected scenario keeps its tag

  std::string path;
  std::int16_t index = 0;
  // Two levels up from Y (4) leads over X to Case B. Three would reach the base, so the request
  // for four below goes past the top and gives index 0.
  m.GetScenarioAncestor(4, 2, path, index);
  EXPECT_EQ(path, b + "/Case B");
  m.GetScenarioAncestor(4, 4, path, index);
  EXPECT_EQ(index, 0);

  const std::int16_t before = m.NumScenarios();
  // Y has no children, so one scenario goes. The unknown path after it must change nothing, hence
  // a total of one less.
  m.DeleteScenario(b + "/Case B/X/Y");
  m.DeleteScenario(b + "/Nowhere");
  EXPECT_EQ(m.NumScenarios(), before - 1);
  EXPECT_EQ(m.GetScenarioIndex(b + "/Case B/X/Y"), 0);
}

}  // namespace
