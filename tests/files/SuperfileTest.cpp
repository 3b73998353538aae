// Superfiles: a model packed with the database sections it uses, and its extraction on a
// computer without those databases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/READMOD.h"
#include "files/VERSION.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/model/DatabaseFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/DIALOG_SuperFile.h"

namespace fs = std::filesystem;

namespace {

// Answers of the message boxes: the first rule whose text is part of the box's text.
std::vector<std::pair<std::string, int>>& SuperAnswers() {
  // Held in a function so that the message box handler, which captures nothing, and the tests
  // reach the same list. It outlives a test, which is why SetUp empties it.
  static std::vector<std::pair<std::string, int>> answers;
  return answers;
}

std::string SuperRead(const fs::path& path) {
  // Binary mode keeps each "\r\n" as written, and the tests compare those line ends.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Adds to the database fixture a work folder, scripted message boxes and an empty project. Model,
// connections and database lists are program-wide, so each test starts from the state SetUp builds
// and TearDown clears the model again.
class Superfile : public DatabaseFixture {
 protected:
  void SetUp() override {
    // The base part comes first because root_ is needed for the work folder below.
    DatabaseFixture::SetUp();
    VERSION::SetVersionInfo();
    SuperAnswers().clear();
    // Each box text is recorded before it is answered, so a test can check Messages() as well as
    // steer the answers. Rules are tried in order and the first match wins, so a narrow text must
    // stand before a broader one. A box that no rule matches gets 1.
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Messages().push_back(text);
      for (const auto& [part, answer] : SuperAnswers()) {
        if (text.find(part) != std::string::npos) return answer;
      }
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    CUSTOM::ReadDatabaseList();
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
    work_ = root_ / "work";
    fs::create_directories(work_);
  }
  void TearDown() override {
    WORKMOD::ClearModel();
    // Tests leave the current folder inside root_. Stepping out to its parent first means root_ is
    // no longer in use as the current folder when the base fixture takes over.
    fs::current_path(root_.parent_path());
    DatabaseFixture::TearDown();
  }

  // Two pipes named so that the extracted model can be recognised (the model has no junctions: the
  // pipes name none at their ends).
  static void BuildPipes() {
    // Pipes are numbered from 1, so slot 0 is a filler and pipe n sits at PipeList[n]. NumPipes is
    // kept in step with each added pipe.
    GLOBAL::PipeList.resize(1);
    for (std::int16_t n = 1; n <= 2; ++n) {
      GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
      GLOBAL::NumPipes = n;
      CPipe& pipe = *GLOBAL::PipeList.back();
      pipe.PipeIndex = n;
      pipe.UpdateTagOnly(n);
      pipe.SetName("Carrier " + std::to_string(n));
      pipe.SetLengthUnits("feet");
      // Pipe 1 gets a length of 50 feet and pipe 2 gets 100.
      pipe.AddLengthSegment(50.0f * n, 1.0f);
      pipe.Defined = true;
    }
  }

  // An engineering database with a fluid section, two component sections (written out of type
  // order) and a pipe material section.
  fs::path MakeDatabase(const std::string& file, const std::string& title) {
    // The first line of the file is the description by which the database lists know it; the file
    // name is independent of that.
    const fs::path path = user_ / file;
    WriteLines(path, {title, "", "[Fluid List]", "Number= 1", "Brine,1", "", "[Valve List]", "Number= 1", "V1,2",
                      "", "[Branch List]", "Number= 1", "B1,3", "", "[Pipe Material List]", "Number= 1", "Clay", ""});
    return path;
  }

  fs::path work_;
};

TEST_F(Superfile, WritesModelAndOnlyTheUsedSectionsInTypeOrder) {
  BuildPipes();
  const fs::path pumps = MakeDatabase("pumps.dat", "PUMP DATA");
  const fs::path spare = MakeDatabase("spare.dat", "SPARE DATA");
  Connect(pumps, 4, "2,1,1,2,2");  // fluids used, components inactive (still carried)
  Connect(spare, 4, "2,1,0,3,0");  // present, nothing used: no block
  // The model has no name of its own here, so the name inside the superfile has to come from the
  // output file: Pack.QSF gives Pack.qrl.
  GLOBAL::ModelFileName = "Untitled";
  const fs::path out = work_ / "Pack.QSF";
  ASSERT_TRUE(DIALOG::WriteSuperfile(out.string()));
  const std::string text = SuperRead(out);
  // rfind with start position 0 can match only at the very beginning, so this checks how the text
  // starts.
  EXPECT_EQ(text.rfind("VUD RUREVUV 7.0 SUPERFILE\r\n[Model File Name:: Pack.qrl]\r\nVUD RUREVUV VERSION 7.0", 0), 0u);
  EXPECT_NE(text.find(" \r\n[REFERENCE]\r\n[End Of File Name:: Pack.qrl]\r\n"), std::string::npos);
  // The database file has [Valve List] before [Branch List]; the superfile has them the other way
  // round, in type order. The end marker follows the last section directly, without a separator
  // line.
  EXPECT_NE(text.find(" \r\n[Engineering Database File Name:: pumps.dat]\r\nPUMP DATA\r\n \r\n"
                      " \r\n[Fluid List]\r\nNumber= 1\r\nBrine,1\r\n"
                      " \r\n[Branch List]\r\nNumber= 1\r\nB1,3\r\n"
                      " \r\n[Valve List]\r\nNumber= 1\r\nV1,2\r\n"
                      "[End Of File Name:: pumps.dat]\r\n"),
            std::string::npos);
  // The model lists both connections; only the used one travels with it.
  EXPECT_EQ(text.find("Database File Name:: spare.dat]"), std::string::npos);
  // Clay stands in pumps.dat, a database that does travel, so this shows that the choice is made
  // section by section and not only by file.
  EXPECT_EQ(text.find("Clay"), std::string::npos);
}

TEST_F(Superfile, ADatabaseOnlyAChildScenarioConnectsTravelsToo) {
  BuildPipes();
  const fs::path pumps = MakeDatabase("pumps.dat", "PUMP DATA");
  const fs::path winter = MakeDatabase("winter.dat", "WINTER DATA");
  // Both databases are made available beforehand; being available is not the same as being
  // connected, which is done per scenario below.
  CUSTOM::AddToUserDatabaseList(2, {pumps.string(), winter.string()}, {"PUMP DATA", "WINTER DATA"}, {1, 1},
                                {"None", "None"}, {"None", "None"});
  Connect(pumps, 4, "1,1,1");
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  const std::string base = manager.CurrentPathName();
  ASSERT_TRUE(manager.AddScenario("Winter", base, "", 0, 0));
  // LoadNewScenario reports success with an empty string. Winter must be the current scenario
  // before the next Connect, or the connection would land in the base scenario.
  ASSERT_EQ(manager.LoadNewScenario(base + "/Winter"), "");
  Connect(winter, 4, "1,1,1");
  // Going back to the base is the point of the set-up: the superfile is written while the current
  // scenario does not connect winter.dat, so the writer has to find it through the child.
  ASSERT_EQ(manager.LoadNewScenario(base), "");
  ASSERT_EQ(CUSTOM::FindCostDBIndex("WINTER DATA"), 0);  // the base scenario does not connect it

  GLOBAL::ModelFileName = "Plant.qrl";
  const fs::path out = work_ / "Plant.qsf";
  ASSERT_TRUE(DIALOG::WriteSuperfile(out.string()));
  const std::string text = SuperRead(out);
  EXPECT_NE(text.find("[Engineering Database File Name:: pumps.dat]"), std::string::npos);
  // The block has the title and its sections like that of a directly connected database. On
  // failure the text from the end of the model onwards is printed, which is where the database
  // blocks are.
  EXPECT_NE(text.find("[Engineering Database File Name:: winter.dat]\r\nWINTER DATA\r\n \r\n \r\n[Fluid List]\r\n"),
            std::string::npos)
      << text.substr(text.find("[End Of File Name:: Plant.qrl]"));
}

TEST_F(Superfile, ExtractedModelOpensWithItsItemsAndDatabaseFiles) {
  BuildPipes();
  Connect(MakeDatabase("pumps.dat", "PUMP DATA"), 4, "1,1,1");
  GLOBAL::ModelFilePath = (work_ / "Plant.qrl").string();
  GLOBAL::ModelFileName = "Plant.qrl";
  const fs::path super = work_ / "Plant.qsf";
  ASSERT_TRUE(DIALOG::WriteSuperfile(super.string()));

  // The other computer: no such database is known there.
  CUSTOM::ClearDatabaseLists();
  CUSTOM::ReadDatabaseList();
  // With the model emptied, the two pipes found at the end can only have come from the extracted
  // file.
  WORKMOD::ClearModel();
  WORKMOD::InitializeProjectObjects();
  const fs::path target = root_ / "target";
  fs::create_directories(target);
  fs::current_path(work_);
  // Dialog answers are queued before the call that opens the dialogs. The two InfoForm handlers
  // are used in the order given, first the extraction report and then the added databases, and
  // verifyAllConsumed fails if one was never needed.
  ui::test::Harness h;
  h.onFolderDialog().returns(target.string());
  std::vector<std::string> report;
  h.onModal<InfoForm>([&](InfoForm& form, ui::test::User& u) {
    EXPECT_EQ(form.caption(), "Superfile Extraction Report");
    for (int i = 0; i < form.LST_Info.listCount(); ++i) report.push_back(form.LST_Info.list(i));
    u.click(form.BTN_Close);
  });
  // Opening the model connects its database, which only the model's folder holds: it joins
  // the available list with a note.
  std::vector<std::string> added;
  h.onModal<InfoForm>([&](InfoForm& form, ui::test::User& u) {
    EXPECT_EQ(form.caption(), "Databases Added");
    for (int i = 0; i < form.LST_Info.listCount(); ++i) added.push_back(form.LST_Info.list(i));
    u.click(form.BTN_Close);
  });
  SuperAnswers() = {{"create the Rurevuv model file (Plant.qrl)?", 6}, {"extract the database", 6}};
  // OpenSuperfile takes its input from ModelFilePath and, on success, leaves the path of the
  // extracted model in the same variable, so the path has to be set anew before each call.
  GLOBAL::ModelFilePath = super.string();
  ASSERT_TRUE(DIALOG::OpenSuperfile());
  h.verifyAllConsumed();
  EXPECT_TRUE(fs::exists(target / "Plant.qrl"));
  EXPECT_EQ(fs::path(GLOBAL::ModelFilePath), target / "Plant.qrl");
  // Fatal, because the next line reads PipeList[2].
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  EXPECT_EQ(GLOBAL::PipeList[2]->Name(), "Carrier 2");
  // The separator lines of the superfile, each a single blank, are kept in the extracted file.
  // Only the fluid section was carried for this connection, so the Branch and Valve lists of the
  // source are not there.
  EXPECT_EQ(ReadLines(target / "pumps.dat"),
            (std::vector<std::string>{"PUMP DATA", " ", " ", "[Fluid List]", "Number= 1", "Brine,1"}));
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[0], "These files were extracted and will be added, if necessary, to the Available");
  EXPECT_EQ(report[3], "pumps.dat  [PUMP DATA]");
  ASSERT_FALSE(added.empty());
  EXPECT_EQ(added.back(), (target / "pumps.dat").string() + " (PUMP DATA)");
  // The description now leads to the copy in the target folder, although the lists were cleared
  // after the superfile was written.
  EXPECT_EQ(CUSTOM::GetCostDatabaseFileName("PUMP DATA"), (target / "pumps.dat").string());
}

TEST_F(Superfile, LocalUserDatabaseIsRenamedToTheNextFreeDescription) {
  BuildPipes();
  CUSTOM::ClearDatabaseLists();
  CUSTOM::ReadDatabaseList();
  // The Local User Database with its fluids in use.
  const std::string localTitle = CUSTOM::LocalUserDatabaseTitle();
  WriteLines(LocalUserDatabase(), {localTitle, "", "[Fluid List]", "Number= 1", "Own,1", ""});
  COMPDATA::Connection(2)->SetDBField(1, 1);
  const fs::path super = work_ / "Own.qsf";
  GLOBAL::ModelFileName = "Own.qrl";
  ASSERT_TRUE(DIALOG::WriteSuperfile(super.string()));
  // An available database already carries the " EXTRACTED" description for another file.
  const fs::path taken = user_ / "older.dat";
  WriteLines(taken, {localTitle + " EXTRACTED"});
  // With " EXTRACTED" already in the list, the plain new description would clash, and the
  // extraction has to move on to the next number, " EXTRACTED #2".
  CUSTOM::AddToUserDatabaseList(1, {taken.string()}, {localTitle + " EXTRACTED"}, {1}, {"None"}, {"None"});

  const fs::path target = root_ / "target";
  fs::create_directories(target);
  fs::current_path(work_);
  ui::test::Harness h;
  h.onFolderDialog().returns(target.string());
  h.onModal<InfoForm>([&](InfoForm& form, ui::test::User& u) { u.click(form.BTN_Close); });
  // The third rule answers the extra box that appears because the superfile holds a Local User
  // Database.
  SuperAnswers() = {{"create the", 6}, {"extract the database", 6}, {"Local User Database is part", 6}};
  GLOBAL::ModelFilePath = super.string();
  ASSERT_TRUE(DIALOG::OpenSuperfile());
  h.verifyAllConsumed();
  const std::string extracted = CommonFiles::GetFileNameOfPath(LocalUserDatabase().string());
  // The new file name is the part before the first dot plus "_Ext.dat", so a name like Local.dat
  // would become Local_Ext.dat.
  const fs::path renamed = target / (extracted.substr(0, extracted.find('.')) + "_Ext.dat");
  ASSERT_TRUE(fs::exists(renamed));
  // The title line inside the file is rewritten too; otherwise the file and its entry in the list
  // would carry different descriptions.
  EXPECT_EQ(ReadLines(renamed)[0], localTitle + " EXTRACTED #2");
  // The renamed copy joined the available databases under its new description.
  EXPECT_EQ(fs::path(CUSTOM::GetCostDatabaseFileName(localTitle + " EXTRACTED #2")), renamed);
}

TEST_F(Superfile, KnownDatabaseElsewhereAsksWhichFileToUse) {
  BuildPipes();
  const fs::path pumps = MakeDatabase("pumps.dat", "PUMP DATA");
  // The description is listed for the file in the user folder, so extracting pumps.dat to the
  // target folder gives two files with one description, which is what brings up the conflict box.
  CUSTOM::AddToUserDatabaseList(1, {pumps.string()}, {"PUMP DATA"}, {1}, {"None"}, {"None"});
  Connect(pumps, 4, "1,1,1");
  GLOBAL::ModelFileName = "Plant.qrl";
  const fs::path super = work_ / "Plant.qsf";
  ASSERT_TRUE(DIALOG::WriteSuperfile(super.string()));

  // The same description is available from another folder: the user lets the Database Manager
  // use the extracted file.
  const fs::path target = root_ / "target";
  fs::create_directories(target);
  fs::current_path(work_);
  ui::test::Harness h;
  h.onFolderDialog().returns(target.string());
  h.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& box, ui::test::User& u) {
    EXPECT_EQ(box.caption(), "Superfile Database Conflict");
    EXPECT_EQ(box.LBL_GeneralOptions.caption().rfind("The database 'PUMP DATA' already exists as an Available Database. "
                                                     "You can choose",
                                                     0),
              0u);
    // OK is clicked without choosing an option, so the choice that the box offers first is the one
    // tested.
    u.click(box.BTN_OK);
  });
  std::vector<std::string> report;
  h.onModal<InfoForm>([&](InfoForm& form, ui::test::User& u) {
    for (int i = 0; i < form.LST_Info.listCount(); ++i) report.push_back(form.LST_Info.list(i));
    u.click(form.BTN_Close);
  });
  SuperAnswers() = {{"create the", 6}, {"extract the database", 6}};
  GLOBAL::ModelFilePath = super.string();
  ASSERT_TRUE(DIALOG::OpenSuperfile());
  h.verifyAllConsumed();
  std::int16_t count = 0;
  std::vector<std::string> paths, titles;
  std::vector<std::int16_t> levels;
  CUSTOM::ListDatabaseFiles(2, count, paths, titles, levels);
  // Slot 0 is a filler, so a size of 2 means one database: the entry was redirected to the
  // extracted file, not joined by a second one with the same description.
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[1], "PUMP DATA");
  EXPECT_EQ(fs::path(paths[1]), target / "pumps.dat");
  ASSERT_FALSE(report.empty());
  // This heading differs from the one for newly added databases, since here an existing entry was
  // changed.
  EXPECT_EQ(report[0], "These files were extracted and the Available Database List was changed to");

  // No to creating the model and to extracting, from File > Open: the model of that name in the
  // folder the dialog was left in opens, whatever folder the program was started from.
  fs::copy_file(target / "Plant.qrl", work_ / "Plant.qrl", fs::copy_options::overwrite_existing);
  // Three folders are kept apart: the program runs in root_, the first extraction went to target,
  // and the dialog returns a file in work_. Only a lookup beside the chosen superfile finds the
  // right Plant.qrl.
  fs::current_path(root_);
  // 7 is the answer No, to both creating the model and extracting the databases.
  SuperAnswers() = {{"create the", 7}, {"extract the database", 7}};
  GLOBAL::DataSaved = true;
  h.onFileDialog(ui::OpenDialog).returns(super.string());
  DIALOG::OpenModelDialog();
  h.verifyAllConsumed();
  EXPECT_EQ(fs::path(GLOBAL::ModelFilePath), work_ / "Plant.qrl");
  EXPECT_EQ(GLOBAL::ModelFileName, "Plant.qrl");
  EXPECT_EQ(GLOBAL::NumPipes, 2);
  // The folder the user was in before the dialog is still the current one after the model has
  // opened.
  EXPECT_EQ(fs::current_path(), root_);
}

TEST_F(Superfile, RefusedFilesChangeNothing) {
  const struct {
    const char* content;
    const char* message;
  } cases[] = {
      {"VUD RUREVUV VERSION 7.0 INPUT FILE\r\n", "Input file is not a Rurevuv Superfile."},
      {"VUD RUREVUV 7.0 SUPERFILE\r\nno marker\r\n", "Error Reading Rurevuv Superfile.\nCan't find Rurevuv model file name."},
      // A model name that would climb out of the chosen folder.
      {"VUD RUREVUV 7.0 SUPERFILE\r\n[Model File Name:: ../evil.qrl]\r\n",
       "Error Reading Rurevuv Superfile.\nCan't find Rurevuv model file name."},
  };
  for (const auto& c : cases) {
    // The same file is overwritten for each case, so after the loop it holds the last one, which
    // the File Open part below uses again.
    const fs::path super = work_ / "bad.qsf";
    std::ofstream(super, std::ios::binary) << c.content;
    Messages().clear();
    GLOBAL::ModelFilePath = super.string();
    EXPECT_FALSE(DIALOG::OpenSuperfile());
    // The list was cleared for this case, so exactly one box must have appeared: a refusal is
    // reported once and asks nothing further.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], c.message);
  }
  // This is where "../evil.qrl" would land when taken from the work folder. The name is refused
  // with the same message as a missing marker, before anything is written.
  EXPECT_FALSE(fs::exists(root_ / "evil.qrl"));

  // Stopped from File Open: a new untitled model, never one named after the superfile.
  ui::test::Harness h;
  h.onFileDialog(ui::OpenDialog).returns((work_ / "bad.qsf").string());
  GLOBAL::DataSaved = true;
  DIALOG::OpenModelDialog();
  h.verifyAllConsumed();
  // OpenSuperfile works on ModelFilePath, so after a refusal the dialog has to replace the
  // superfile's path and name; a later save would otherwise go to bad.qsf.
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
  EXPECT_EQ(GLOBAL::ModelFilePath.find("bad.qsf"), std::string::npos);
}

}  // namespace
