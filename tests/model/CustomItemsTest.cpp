// Adding, changing, renaming and deleting the user's items in editable database files.
#include "model/database/CInsulation.h"
#include "model/database/CPipeMaterial.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/junctions/CCustomJct.h"
#include "model/pipes/CAddLoss.h"
#include "tests/model/DatabaseFixture.h"

namespace {

// Runs the CUSTOM calls that add, change, rename and delete items against real files, and checks
// both the text left on disk and the lists in COMPDATA. A typical test writes a short file, makes
// one edit and then reads the file back, or calls ReadUserDataFile so that the lists are known to
// come from the file. The lists and message boxes are shared state, so tests reload or clear them
// before checking. Connection 2 is the local user database; Connect supplies the number for a
// further file. The lists count from 1, with slot 0 as a placeholder.
class CustomItemsTest : public DatabaseFixture {
 protected:
  // The base call must come first: it makes the empty folders, points the search paths at them and
  // captures message boxes. The two reads then start from those folders and not from a user's real
  // data.
  void SetUp() override {
    DatabaseFixture::SetUp();
    CUSTOM::ReadDatabaseList();
    CUSTOM::ReadUserDataFile();
  }
  // A library fluid of the given name (fluids are not copyable, so it is filled in place).
  static void Fluid(const std::string& name, CFluid& fluid) {
    fluid.FluidName = name;
    fluid.FluidType = 1;
  }
};

TEST_F(CustomItemsTest, FirstFluidOfATitleOnlyDatabase) {
  CFluid fluid;
  Fluid("Brine", fluid);
  CUSTOM::AddCustomFluidToDatabase(fluid);
  EXPECT_EQ(fluid.DBSourceNum, 2);
  // Separator lines hold one space, so the comparison tells " " apart from an empty line. The new
  // section gets a separator before its heading and another after its last item.
  EXPECT_EQ(ReadLines(LocalUserDatabase()),
            (std::vector<std::string>{"RUREVUV LOCAL USER DATABASE", " ", "[Fluid List]", "Number= 1", fluid.BuildData(false, false), " "}));
  // One fluid gives a size of 2 because slot 0 is a placeholder. The test has not reloaded, so the
  // add itself brought the list up to date.
  ASSERT_EQ(COMPDATA::CustomFluidNames.size(), 2u);
  // No work file may stay behind in the user folder once the add has returned.
  EXPECT_FALSE(std::filesystem::exists(user_ / "qrltemp.fil"));
}

TEST_F(CustomItemsTest, AddToACountOfTwoKeepsTheRestOfTheFile) {
  // The heading is in lower case to show that it is found in any case and kept as spelled. The
  // count goes from 2 to 3, the new line lands after "B,1", and the empty line that was there
  // stays below the added " ".
  WriteLines(LocalUserDatabase(), {"RUREVUV LOCAL USER DATABASE", "[fluid list]", "Number= 2", "A,1", "B,1", "",
                                   "[SOLIDS DATA]", "Number= 0"});
  CFluid fluid;
  Fluid("C", fluid);
  CUSTOM::AddCustomFluidToDatabase(fluid);
  EXPECT_EQ(ReadLines(LocalUserDatabase()),
            (std::vector<std::string>{"RUREVUV LOCAL USER DATABASE", "[fluid list]", "Number= 3", "A,1", "B,1", fluid.BuildData(false, false), " ",
                                      "", "[SOLIDS DATA]", "Number= 0"}));
}

// The local user database as the user keeps it: a symbolic link stays a link and its file takes
// the new item; the file keeps its mode; a file the user made read-only is left as it is, named
// in the failure box.
TEST_F(CustomItemsTest, AWriteKeepsWhatTheUserMadeOfTheDatabaseFile) {
  namespace fs = std::filesystem;
  const std::vector<std::string> before = {"RUREVUV LOCAL USER DATABASE", "[Fluid List]", "Number= 1", "A,1"};
  const fs::perms rw_r = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  const fs::perms r_r_r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  struct Case {
    const char* name;
    bool throughLink;
    fs::perms mode;
    bool replaced;
  };
  // The first two cases expect the write to succeed and differ only in whether the database is
  // reached through a link. The third expects a refusal.
  const Case cases[] = {{"mode", false, rw_r, true}, {"link", true, rw_r, true}, {"read-only", false, r_r_r, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path real = root_ / c.name / "Qrl_User7.DAT";
    fs::create_directories(real.parent_path());
    // Removing a symbolic link removes the link and not its target. Without this step, the
    // read-only case would write through the link left by the case before it.
    fs::remove(LocalUserDatabase());
    const fs::path file = c.throughLink ? real : LocalUserDatabase();
    WriteLines(file, before);
    // The mode is set after the lines are written, since a file already read-only could refuse
    // them.
    fs::permissions(file, c.mode);
    if (c.throughLink) fs::create_symlink(real, LocalUserDatabase());
    CUSTOM::ReadUserDataFile();
    // Only messages of the add itself may count below, so those of the reload are dropped.
    Messages().clear();
    CFluid fluid;
    Fluid("C", fluid);
    CUSTOM::AddCustomFluidToDatabase(fluid);
    const std::vector<std::string> lines = ReadLines(file);
    // A successful add makes the file two lines longer, by the item and the separator after it: 4
    // lines become 6.
    EXPECT_EQ(lines.size(), c.replaced ? before.size() + 2 : before.size());
    EXPECT_EQ(lines[2], c.replaced ? "Number= 2" : "Number= 1");
    EXPECT_EQ(fs::status(file).permissions(), c.mode);
    // is_symlink looks at the link itself, while status above follows links. Together they show
    // that neither the link nor the mode of its file was replaced.
    EXPECT_EQ(fs::is_symlink(LocalUserDatabase()), c.throughLink);
    if (c.replaced) {
      EXPECT_TRUE(Messages().empty());
    } else {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0], "Error adding custom fluid to database:\r\n\r\nThe file " + file.string() +
                                   " is read-only. It was not replaced.");
    }
  }
  fs::remove(LocalUserDatabase());
}

TEST_F(CustomItemsTest, ACountLineBeyondItsRangeLeavesTheFileAsItWas) {
  // The first count is too large for 32 bits. The second is the largest signed 32-bit value, so it
  // can be read but not raised by one. The last two are not numbers at all.
  for (const char* count : {"99999999999", "2147483647", "-", "--1"}) {
    SCOPED_TRACE(count);
    const std::vector<std::string> before = {"RUREVUV LOCAL USER DATABASE", "[Fluid List]",
                                             std::string("Number= ") + count, "A,1"};
    WriteLines(LocalUserDatabase(), before);
    CFluid fluid;
    Fluid("C", fluid);
    // A bad count has to be dealt with inside the call; an exception must not reach the caller.
    EXPECT_NO_THROW(CUSTOM::AddCustomFluidToDatabase(fluid));
    EXPECT_EQ(ReadLines(LocalUserDatabase()), before);
  }
}

TEST_F(CustomItemsTest, RenameChangeAndDeleteSurviveAReload) {
  // "Other,1,Abc" carries the old name in its third field, so a rename that replaced text anywhere
  // in the section would show up here.
  WriteLines(LocalUserDatabase(), {"RUREVUV LOCAL USER DATABASE", "[Fluid List]", "Number= 2", "Abc,1,rest,of,line",
                                   "Other,1,Abc", "[INSULATION DATA]", "Number= 1",
                                   "Foam,1,deg. F,300,0,3,0,lbm/ft3,1,1,2,1,Btu/hr-ft-R,1,1,0.02,2,None,1,0,0",
                                   "[Valve List]", "Number= 1", "Gate,11070008,2,0,x"});
  CUSTOM::ReadUserDataFile();
  // Starting from -1 proves that the call itself sets the 0 of success.
  std::int16_t err = -1;
  // "ABC" finds "Abc", so names match in any case. Only the first field is replaced, by a longer
  // name here, and the rest of the line moves along unchanged.
  CUSTOM::RenameCustomFluidInDatabase(2, "ABC", "Abcdefghi", err);
  EXPECT_EQ(err, 0);
  const auto lines = ReadLines(LocalUserDatabase());
  EXPECT_EQ(lines[3], "Abcdefghi,1,rest,of,line");
  EXPECT_EQ(lines[4], "Other,1,Abc");
  CUSTOM::RenameCustomComponentInDatabase(2, "Gate", "Ball", 8, err);
  EXPECT_EQ(err, 0);
  CInsulation foam;
  foam.Name = "Foam";
  // Differs from the stored line in three values: 300 becomes 400, 2 becomes 3 and 0.02 becomes
  // 0.03. Each is checked after the reload.
  foam.ParseData("Foam,1,deg. F,400,0,3,0,lbm/ft3,1,1,3,1,Btu/hr-ft-R,1,1,0.03,2,None,1,0,0");
  CUSTOM::ChangeCustomInsulationInDatabase(2, foam, "foam");
  CUSTOM::DeleteCustomFluidFromDatabase(2, "other");

  // The reload makes the checks below test what was written to disk, not what the edits left in
  // memory.
  CUSTOM::ReadUserDataFile();
  ASSERT_EQ(COMPDATA::CustomFluidNames.size(), 2u);
  EXPECT_EQ(COMPDATA::CustomFluidNames[1]->FluidName, "Abcdefghi");
  EXPECT_EQ(CUSTOM::FindCustomComponentIndex("ball"), 1);
  // 0 can mean "not found" because no item is stored in slot 0.
  EXPECT_EQ(CUSTOM::FindCustomComponentIndex("none"), 0);
  ASSERT_EQ(CUSTOM::FindInsulationIndex("FOAM"), 1);
  EXPECT_FLOAT_EQ(COMPDATA::InsulationNames[1]->Properties.MaxTemp, 400.0f);
  EXPECT_FLOAT_EQ(COMPDATA::InsulationNames[1]->Properties.CurveFitConstant(1, 0), 0.03f);
  CInsulation loaded;
  err = -1;
  CUSTOM::LoadCustomInsulation("foam", loaded, 0, err);
  EXPECT_EQ(err, 0);
  EXPECT_FLOAT_EQ(loaded.Properties.CurveFitConstant(0, 0), 3.0f);
  // An unknown name gives 2, while the next call ends in 1, so callers can tell the two failures
  // apart.
  CUSTOM::LoadCustomInsulation("nothing", loaded, 0, err);
  EXPECT_EQ(err, 2);
  CUSTOM::LoadCustomInsulation("", loaded, 99, err);
  EXPECT_EQ(err, 1);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CustomItemsTest, DamagedSectionLeavesTheFileAndWarns) {
  // "Count=" stands where "Number=" belongs, so the section has no count line to update.
  const std::vector<std::string> damaged = {"RUREVUV LOCAL USER DATABASE", "[Fluid List]", "Count= 1", "Abc,1"};
  WriteLines(LocalUserDatabase(), damaged);
  CUSTOM::ReadUserDataFile();
  // Reading the damaged file may itself raise messages; they are cleared so that the last one
  // belongs to the change.
  Messages().clear();
  CFluid fluid;
  Fluid("Abc", fluid);
  CUSTOM::ChangeCustomFluidInDatabase(2, fluid, "Abc");
  EXPECT_EQ(ReadLines(LocalUserDatabase()), damaged);
  ASSERT_GE(Messages().size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the beginning of the text and
  // leaves its ending open.
  EXPECT_EQ(Messages().back().rfind("Error changing custom fluid in database:\r\n\r\n", 0), 0u);
  std::int16_t err = 0;
  CUSTOM::RenameCustomFluidInDatabase(2, "Abc", "X", err);
  EXPECT_NE(err, 0);
  EXPECT_EQ(ReadLines(LocalUserDatabase()), damaged);
}

// The local user database goes to the backup folders after it was written; a write to another
// editable database leaves the backup as it was, and an unreachable folder is dropped with word.
TEST_F(CustomItemsTest, WritesOfTheLocalUserDatabaseAreBackedUp) {
  const auto backup = root_ / "backup";
  std::filesystem::create_directories(backup);
  // Entry 0 is a placeholder, so the count of 2 covers the existing folder and "gone", which is
  // never created.
  COMPDATA::GeneralPrefs.BackupLocations = {std::string(), backup.string(), (root_ / "gone").string()};
  COMPDATA::GeneralPrefs.NumBackupLocations = 2;
  // The preferences are global. A destructor restores them even when an ASSERT leaves the test
  // early.
  struct Restore {
    ~Restore() {
      COMPDATA::GeneralPrefs.BackupLocations = {std::string()};
      COMPDATA::GeneralPrefs.NumBackupLocations = 0;
    }
  } restore;
  CFluid fluid;
  Fluid("Brine", fluid);
  CUSTOM::AddCustomFluidToDatabase(fluid);
  const auto copy = backup / LocalUserDatabase().filename();
  EXPECT_EQ(ReadLines(copy), ReadLines(LocalUserDatabase()));
  // The unreachable folder is taken off the list, 2 becoming 1, while the copy to the other folder
  // still succeeds.
  EXPECT_EQ(COMPDATA::GeneralPrefs.NumBackupLocations, 1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("The following backup locations were not found", 0), 0u);

  const auto file = root_ / "mine.dat";
  WriteLines(file, {"MY DATABASE", "[Fluid List]", "Number= 1", "Oil,1,x"});
  const std::int16_t mine = Connect(file, 4);
  std::int16_t err = 0;
  CUSTOM::RenameCustomFluidInDatabase(mine, "Oil", "Light Oil", err);
  EXPECT_EQ(err, 0);
  CUSTOM::RenameCustomFluidInDatabase(2, "Brine", "Sea Water", err);
  EXPECT_EQ(ReadLines(copy), ReadLines(LocalUserDatabase()));
  // Index 4 is the item line, after the title, separator, heading and count.
  EXPECT_EQ(ReadLines(copy)[4].rfind("Sea Water,", 0), 0u);
}

TEST_F(CustomItemsTest, FittingsSolidsAndComponentsInAUsersDatabase) {
  const auto file = root_ / "mine.dat";
  // Two of the three lines share the number 212345, so the reload keeps only two losses.
  WriteLines(file, {"MY DATABASE", "[ADDITIONAL LOSSES]", "Number= 3", "1,212345,0,2,Gate,None,2,50,,a,1,0.8",
                    "1,212346,0,2,Gate,None,2,60,,b,1,0.9", "1,212345,0,2,Gate,None,2,50,,c,1,0.8"});
  const std::int16_t mine = Connect(file, 4);
  CUSTOM::ReadUserDataFile();
  ASSERT_EQ(COMPDATA::AddLossMgr->count(), 2);
  // Deleting by number removes both lines that carry it, so the count falls from 3 to 1 and not to
  // 2.
  CUSTOM::DeleteFittingLossFromDatabase(mine, 212345);
  EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"MY DATABASE", "[ADDITIONAL LOSSES]", "Number= 1",
                                                       "1,212346,0,2,Gate,None,2,60,,b,1,0.9"}));
  // The loss is first put into the manager; the index returned tells the add which entry to write.
  const std::int32_t index = COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,712000,0,7,Flange,None,0,0,,,1,0", 1);
  std::int16_t err = -1;
  CUSTOM::AddCustomFittingLossToDatabase(mine, index, err);
  EXPECT_EQ(err, 0);
  CSolids sand;
  std::int32_t position = 1;
  sand.ParseSolidsString("Grit,2,1,deg. F", position);
  CUSTOM::AddCustomSolidToDatabase(mine, sand);
  // The name is passed by reference and comes back cleaned: outer spaces go, and the carriage
  // return and line feed become one space each, hence the two spaces in "Relief  A".
  std::string name = " Relief\r\nA ";
  CUSTOM::AddCustomComponentToDatabase(mine, 21, name, ",11070008,2,0,data", false, err);
  EXPECT_EQ(name, "Relief  A");
  EXPECT_EQ(ReadLines(file).back(), " ");

  CUSTOM::ReadUserDataFile();
  // The two losses are 212346, which survived the deletion, and the added 712000.
  EXPECT_EQ(COMPDATA::AddLossMgr->count(), 2);
  EXPECT_GT(COMPDATA::AddLossMgr->GetAddLossIndex(712000), 0);
  EXPECT_EQ(CUSTOM::FindSolidIndex("grit"), 1);
  EXPECT_FALSE(COMPDATA::Solids[1]->ReadOnly);
  EXPECT_EQ(COMPDATA::Solids[1]->BuildSolidsString().rfind("Grit,2,1,deg. F,", 0), 0u);
  const auto tree = CUSTOM::BuildComponentTree(mine);
  ASSERT_EQ(tree.size(), 1u);
  EXPECT_EQ(tree[0].Text, "Relief Valve (1)");
  CUSTOM::DeleteCustomComponentFromDatabase(mine, "relief  a", 21, err, true);
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(CUSTOM::BuildComponentTree(mine).empty());
  CUSTOM::DeleteCustomComponentFromDatabase(mine, "x", 8, err, true);  // no valve section
  EXPECT_NE(err, 0);
  // A junction naming the deleted component loses the name with one warning.
  Messages().clear();
  std::string tied = "Relief  A";
  EXPECT_EQ(CUSTOM::CheckCustomComponentName(tied), 0);
  EXPECT_EQ(tied, "None");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Error reading in custom junction component 'Relief  A'. This component is no longer in your user data file.");
  // The name is already "None", which is accepted silently, so a junction does not warn twice.
  EXPECT_EQ(CUSTOM::CheckCustomComponentName(tied), 0);
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(CustomItemsTest, TwoAddsOfTheSameFluidReadBackAsOneDuplicate) {
  CFluid fluid;
  Fluid("Brine", fluid);
  // Adding does not look for an existing item of that name. Both lines reach the file, and it is
  // the reload that keeps one and reports the other.
  CUSTOM::AddCustomFluidToDatabase(fluid);
  CUSTOM::AddCustomFluidToDatabase(fluid);
  CUSTOM::ReadUserDataFile();
  EXPECT_EQ(COMPDATA::CustomFluidNames.size(), 2u);
  EXPECT_EQ(CUSTOM::LastDuplicateReport().size(), 3u);
}

TEST_F(CustomItemsTest, PipeMaterialSectionIsRewrittenWhole) {
  WriteLines(LocalUserDatabase(), {"RUREVUV LOCAL USER DATABASE", "[Pipe Material List]", "Number= 2",
                                   "0,Mine,,,,,,,10,R,1,R,0,0.001,inches,1,,0",
                                   "0,Mine,1 inch,A,1,inches,0.1,inches,10,,0,1,,0", "[SOLIDS DATA]", "Number= 0"});
  CUSTOM::ReadUserDataFile();
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
  CPipeMaterial& mine = *COMPDATA::PipeMaterials[1];
  // The edits go straight into the loaded list, because AddCustomPipeMaterialToDatabase takes no
  // argument and writes the section from what that list holds.
  mine.PipeSize(mine.AddNewSize("2 inch"));
  CPipeSize& size = *mine.PipeSize(2);
  CPipeType& type = *size.PipeType(size.AddNewType("B"));
  type.ID = 2.0f;
  type.IDUnits = "inches";
  // Ties the new type to connection 2, the local user database, whose section is being rewritten.
  type.MSTSourceDBIndex = 2;
  CUSTOM::AddCustomPipeMaterialToDatabase();
  CUSTOM::ReadUserDataFile();
  ASSERT_EQ(COMPDATA::NumPipeMaterials, 1);
  // 2 inches divided by 12 is about 0.1667 feet.
  EXPECT_NEAR(CUSTOM::GetPipeTypeIDFeet("Mine", "2 inch", "B"), 2.0 / 12.0, 1e-7);
  const auto lines = ReadLines(LocalUserDatabase());
  // The count is of lines, not materials: one for the material and one for each of its two sizes.
  EXPECT_EQ(lines[2], "Number= 3");
  EXPECT_EQ(lines[6], " ");
  EXPECT_EQ(lines[7], "[SOLIDS DATA]");
  // With no material of the local user database, the section holds a count of 0.
  CUSTOM::ClearPipeMaterials();
  // There must be no reload before this call, as it would bring "Mine" back from the file.
  CUSTOM::AddCustomPipeMaterialToDatabase();
  // The separator is still a single line after two rewrites, so the old one is replaced and not
  // added to.
  EXPECT_EQ(ReadLines(LocalUserDatabase()),
            (std::vector<std::string>{"RUREVUV LOCAL USER DATABASE", "[Pipe Material List]", "Number= 0", " ",
                                      "[SOLIDS DATA]", "Number= 0"}));
}

}  // namespace
