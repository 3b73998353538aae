// Section headings, connection texts and the scan of a database file's sections.
#include <fstream>

#include "common/READMOD_KeywordFile.h"
#include "tests/model/DatabaseFixture.h"

namespace {

// Checks how CDatabaseObject turns a connection text into section states and back, how it scans a
// database file for headings, and how CUSTOM lists databases, reads titles and evaluates
// equations. A connection text starts with a count of section and state pairs, followed by title,
// category, source type and file names. A state is -1 for absent, 0 for present but not used, 1
// for connected and 2 for inactive. When ParseDBInfo is given the path of a file, it merges the
// headings found there with the states of the text. The tests without a fixture work on texts
// alone.
TEST(DatabaseHeadingsTest, SectionAndCategoryHeadings) {
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(1), "[Fluid List]");
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(2), "Components");
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(20), "[ADDITIONAL LOSSES]");
  for (std::int16_t s : {0, 17, 18, 22}) EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(s), "UNDEFINED");
  // The second argument cuts that many characters off the end, whatever they are: the closing
  // bracket here, the last letter of "UNDEFINED" in the next line.
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(10, 1), "[VISUAL PREFERENCES");
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(17, 1), "UNDEFINE");
  EXPECT_EQ(CDatabaseObject::GetCategoryHeader(5), "[ENERGY COST DATABASES]");
  EXPECT_EQ(CDatabaseObject::GetCategoryHeader(3), "");
  EXPECT_EQ(CDatabaseObject::GetDBListNames(13), "Fitting & Losses Costs");
  // Cost section 13 prices the items of engineering section 20, the additional losses.
  EXPECT_EQ(CDatabaseObject::GetEngFieldFromCost(13), 20);
}

TEST(DatabaseConnectionTextTest, ReadsAndWritesConnectionTexts) {
  CDatabaseObject cost;
  // The leading 2 announces two pairs: section 12 with state 1 and section 14 with state 2. The
  // title follows directly after them.
  cost.ParseDBInfo("2,12,1,14,2,My Costs,2,4,None,C:\\data\\costs.cst,None,10,1.5,1,1,1,1,1,1,1,1,2,2,1,0", "None");
  EXPECT_EQ(cost.Description, "My Costs");
  EXPECT_EQ(cost.DBCategory, 2);
  EXPECT_EQ(cost.DBSourceType, 4);
  EXPECT_EQ(cost.DBField(12), 1);
  EXPECT_EQ(cost.DBField(14), 2);
  EXPECT_EQ(cost.DBField(1), -1);
  // 22 is no section, and it reads as 0, not as the -1 of a known section that is absent.
  EXPECT_EQ(cost.DBField(22), 0);
  EXPECT_FLOAT_EQ(cost.UserCostMultiplier(1), 1.5f);
  // A multiplier beyond those in the text reads as 1, which leaves a cost unchanged.
  EXPECT_FLOAT_EQ(cost.UserCostMultiplier(11), 1.0f);
  EXPECT_EQ(cost.ScaleTableFlag(3), 1);
  EXPECT_EQ(cost.ScaleTableFlag(4), 0);
  EXPECT_EQ(cost.ScaleTableFlag(5), 1);
  // Only the file name is written back, without its folder; the rest of the text comes out as it
  // was read.
  EXPECT_EQ(cost.BuildDBString(), "2,12,1,14,2,My Costs,2,4,None,costs.cst,None,10,1.5,1,1,1,1,1,1,1,1,2,2,1,0");

  CDatabaseObject energy;
  // This text ends after the third file field, with no multipliers, and is written back without
  // them.
  energy.ParseDBInfo("1,15,1,Energy,5,4,None,e.ecd,None", "");
  EXPECT_EQ(energy.BuildDBString(), "1,15,1,Energy,5,4,None,e.ecd,None");

  CDatabaseObject deleted;
  // A count of -1 marks a deleted connection. No pairs follow, so the title is the next field.
  deleted.ParseDBInfo("-1,Gone,1,4,None,gone.dat,None", "None");
  EXPECT_TRUE(deleted.DBDeletedFlag);
  EXPECT_EQ(deleted.NumberOfFieldsConnectedOrInactive(), 0);
  EXPECT_EQ(deleted.Description, "Gone");

  CDatabaseObject oldest;
  // The oldest form has no commas: its first 15 characters are skipped and the rest is the title.
  // Category, source type and file name take their defaults.
  oldest.ParseDBInfo("123456789012345Old Database", "");
  EXPECT_EQ(oldest.Description, "Old Database");
  EXPECT_EQ(oldest.DBCategory, 1);
  EXPECT_EQ(oldest.DBSourceType, 3);
  EXPECT_EQ(oldest.FileName, "None");
}

TEST(DatabaseConnectionTextTest, TemporarySectionsOfTheManager) {
  CDatabaseObject connection;
  connection.ParseDBInfo("1,3,1,Db,1,4,None,db.dat,None", "None");
  // Section 8 has to be present before it can be connected; section 1 stays absent to show the
  // refusal.
  connection.SetDBField(8, 0);
  // Edits go to a temporary copy of the states, and the real ones change only when
  // TransferTempFields is called.
  connection.InitTempFields();
  EXPECT_FALSE(connection.SetTempField(1, 1));  // absent: stays -1
  EXPECT_EQ(connection.GetTempField(1), -1);
  EXPECT_TRUE(connection.SetTempField(8, 1));   // a preference section becomes connected
  EXPECT_FALSE(connection.SetTempField(3, 2));
  EXPECT_TRUE(connection.TransferTempFields());
  EXPECT_EQ(connection.DBField(8), 1);
  // The return value tells whether the transfer changed anything; a second one finds both sides
  // equal.
  EXPECT_FALSE(connection.TransferTempFields());
}

// Adds nothing to the fixture but a suite name of its own, which the fixture uses in the name of
// each test's root folder.
class DatabaseFileScanTest : public DatabaseFixture {};

TEST_F(DatabaseFileScanTest, ScanMarksPresentSectionsAndKeepsConnectedOnes) {
  const auto file = root_ / "scan.dat";
  // The first heading has blanks around it and is in lower case, and still counts. "[Valve List]"
  // is one of the component lists, so it marks section 2 as present.
  WriteLines(file, {"Scan DB", "", "  [fluid list]  ", "Number= 0", "[Valve List]", "Number= 0",
                    "[WORKSPACE PREFERENCES]", "A= 1"});
  CDatabaseObject connection;
  connection.ParseDBInfo("2,3,1,1,2,Scan DB,1,4,None,scan.dat,None", file.string());
  EXPECT_EQ(connection.DBField(1), 2);   // inactive stays inactive
  EXPECT_EQ(connection.DBField(2), 0);   // components present, not used
  EXPECT_EQ(connection.DBField(3), 1);   // connected though the file no longer holds it
  EXPECT_EQ(connection.DBField(5), 0);
  EXPECT_EQ(connection.DBField(16), -1);
  // The pairs come out in order of section number. Sections merely present, such as 2, are not
  // written, since the next scan finds them again.
  EXPECT_EQ(connection.BuildDBString(), "2,1,2,3,1,Scan DB,1,4,None,scan.dat,None");
  EXPECT_TRUE(connection.IsValidDBFile());
  // Lists what the file holds. Section 3 is connected but has no heading in the file, so three
  // entries remain and not four.
  const auto sections = connection.FillDBSections(-1, "", true);
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[0].first, "Fluids");
  EXPECT_EQ(sections[1].first, "Components - [Valve List]");
  EXPECT_EQ(sections[1].second, 208);
  EXPECT_EQ(sections[2].first, "Workspace Preferences");
}

// A purchased cost database (category 3) is scrambled line by line: its headings are read
// through the unscrambler, so its sections are offered to connect.
TEST_F(DatabaseFileScanTest, ScrambledDatabasesShowTheSectionsTheyHold) {
  const auto file = root_ / "purchased.mcd";
  std::vector<std::string> lines = {"Purchased costs", "", "[GENERAL]", "DatabaseType=3", "", "[PIPE COST DATA]",
                                    "Number= 0", "", "[COMPONENT COST DATA]", "Number= 0", "", "[COST SCALE TABLES]",
                                    "Number= 0"};
  // Each line is scrambled before it is written, so the line ends stay plain and the file can
  // still be split into lines.
  for (std::string& line : lines) line = READMOD::EncipherLine(line, 1);
  WriteLines(file, lines);
  CDatabaseObject connection;
  connection.ParseDBInfo("1,11,1,Purchased costs,3,4,None,purchased.mcd,None", file.string());
  EXPECT_EQ(connection.DBField(11), 1);
  EXPECT_EQ(connection.DBField(12), 0);
  EXPECT_EQ(connection.DBField(14), 0);
  // The heading of section 13 is not in the file. This shows that the headings were really read
  // and not all assumed to be present.
  EXPECT_EQ(connection.DBField(13), -1);
  EXPECT_TRUE(connection.IsValidDBFile());
}

// Whatever ends the lines (a carriage return and line feed, a line feed alone, nothing after
// the last line), a heading counts only in a line that a bracket starts, and there wherever it
// stands whole.
TEST_F(DatabaseFileScanTest, HeadingsAreFoundWhateverEndsTheLines) {
  // In the fourth case neither heading counts, as its line starts with a blank or with "Number=".
  // In the fifth the line starts with a bracket, so the insulation heading is found further along,
  // while "[Fluid Lis" is cut short and is not.
  const struct {
    const char* text;
    std::int16_t fluids, insulation;
  } cases[] = {
      {"Db\r\n[Fluid List]\r\nNumber= 0\r\n[INSULATION DATA]\r\n", 0, 0},
      {"Db\n[Fluid List]\nNumber= 0\n[INSULATION DATA]", 0, 0},
      {"Db\r\n[Fluid List]\r", 0, -1},
      {"Db\r\n x [Fluid List]\r\nNumber= 0 [INSULATION DATA]\r\n", -1, -1},
      {"Db\r\n[x] [[INSULATION DATA] [Fluid Lis\r\n", -1, 0},
      {"", -1, -1},
  };
  const auto file = root_ / "ends.dat";
  for (const auto& c : cases) {
    {
      // Binary mode keeps the line ends exactly as given. The inner block closes the file, so that
      // the text is on disk before the scan.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << c.text;
    }
    CDatabaseObject connection;
    // With a count of 0 the text names no section, so the states come from the scan alone.
    connection.ParseDBInfo("0,Db,1,4,None,ends.dat,None", file.string());
    EXPECT_EQ(connection.DBField(1), c.fluids) << c.text;
    EXPECT_EQ(connection.DBField(16), c.insulation) << c.text;
  }
}

TEST_F(DatabaseFileScanTest, ValidityOfFilesWithoutKnownSections) {
  const auto titleOnly = root_ / "title.dat";
  const auto other = root_ / "other.dat";
  WriteLines(titleOnly, {"Only A Title"});
  // A bracketed line that is no known heading makes the file invalid, although a file with a title
  // alone is accepted.
  WriteLines(other, {"Some Text", "[NOT A SECTION]", "x"});
  CDatabaseObject a;
  a.ParseDBInfo("0,Only A Title,1,4,None,title.dat,None", titleOnly.string());
  EXPECT_TRUE(a.IsValidDBFile());
  CDatabaseObject b;
  b.ParseDBInfo("0,Some Text,1,4,None,other.dat,None", other.string());
  EXPECT_FALSE(b.IsValidDBFile());
  CDatabaseObject local;
  // A source type of 2 is accepted without a file on disk, so a user who has not saved anything
  // yet still has a valid connection.
  local.ParseDBInfo("0,RUREVUV LOCAL USER DATABASE,1,2,None,x.dat,None", (root_ / "missing.dat").string());
  EXPECT_TRUE(local.IsValidDBFile());
  EXPECT_EQ(CUSTOM::GetDatabaseTitle(other.string(), false), "Some Text");
  // A first line that is a heading is not taken as the title, and neither is a blank one.
  WriteLines(other, {"[Fluid List]"});
  EXPECT_EQ(CUSTOM::GetDatabaseTitle(other.string(), false), "UNTITLED DATABASE");
  WriteLines(other, {"   ", "x"});
  EXPECT_EQ(CUSTOM::GetDatabaseTitle(other.string(), false), "UNTITLED DATABASE");
}

TEST_F(DatabaseFileScanTest, ListsOfAvailableDatabases) {
  const auto a = root_ / "a.dat";
  const auto b = root_ / "b.dat";
  const auto costs = root_ / "prices.MCD";
  WriteLines(a, {"A Database"});
  WriteLines(b, {"B Database"});
  // A purchased cost database comes with every line scrambled, its title too.
  WriteLines(costs, {READMOD::EncipherLine("Price List", 1)});
  // A shipped database is named from the program folder ("./"), and listed with a plain path.
  WriteLines(program_ / "shipped.cst", {"Shipped Costs"});
  // The program folder's list names one file that does not exist; it is left out of the results
  // without an error.
  WriteLines(program_ / "DATABASE.LIB", {"x", "", "[ENGINEERING DATABASES]", "Number= 2", a.string(),
                                         (root_ / "missing.dat").string(), "", "[COST DATABASES]", "Number= 1",
                                         "./shipped.cst, None, None"});
  // a.dat is in both lists on purpose, to show how a path listed twice is treated.
  WriteLines(user_ / "QRL_DBUSER.LIB", {"VUD User Database Directory", "", "[ENGINEERING DATABASES]", "Number= 2",
                                        a.string(), b.string(), "", "[COST DATABASES]", "Number= 1",
                                        costs.string() + ", None, None"});
  std::int16_t count = 0;
  std::vector<std::string> paths, titles;
  std::vector<std::int16_t> levels;
  CUSTOM::ListDatabaseFiles(3, count, paths, titles, levels);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(titles, (std::vector<std::string>{"A Database", "B Database"}));
  EXPECT_EQ(levels, (std::vector<std::int16_t>{3, 4}));  // the same path in both lists: once, at level 3
  // At level 4 alone a.dat is listed again, as there is no level 3 entry to hide it. The count
  // starts afresh with each call: 2 here, not 4.
  CUSTOM::ListDatabaseFiles(4, count, paths, titles, levels);
  EXPECT_EQ(count, 2);
  CUSTOM::ListDatabaseFiles(1, count, paths, titles, levels);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(levels[0], 1);
  std::vector<std::int16_t> kinds;
  std::vector<std::string> parents, parentDescriptions;
  // The count and lists still hold the results of the last call, so they are emptied before
  // ListCostDatabases fills them.
  count = 0;
  paths.clear();
  titles.clear();
  levels.clear();
  CUSTOM::ListCostDatabases(count, paths, kinds, titles, parents, parentDescriptions, levels);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(paths[0], (program_ / "shipped.cst").string());
  EXPECT_EQ(titles[0], "Shipped Costs");
  EXPECT_EQ(kinds[1], 3);
  EXPECT_EQ(titles[1], "Price List");
  EXPECT_EQ(CUSTOM::GetCostDatabaseFileName("price list"), costs.string());
  // The lookup by title also finds a database that is listed only as an engineering one.
  EXPECT_EQ(CUSTOM::GetCostDatabaseFileName("b database"), b.string());
  EXPECT_EQ(CUSTOM::GetCostDatabaseFileName("nothing"), "None");
  EXPECT_FALSE(CUSTOM::CostDatabaseFileExists("nothing"));

  // Adding an energy cost database rewrites the user's list; its engineering section stays.
  const auto energy = root_ / "energy.ecd";
  WriteLines(energy, {"Energy"});
  // The whole list file is written anew, so sections that the call does not concern have to be
  // carried over.
  CUSTOM::AddToUserDatabaseList(1, {energy.string()}, {"Energy"}, {5}, {"None"}, {"None"});
  const auto lines = ReadLines(user_ / "QRL_DBUSER.LIB");
  EXPECT_EQ(lines[0], "VUD User Database Directory");
  EXPECT_EQ(lines[3], "Number= 1");  // a.dat is listed at level 3 already
  EXPECT_EQ(lines[4], b.string());
  EXPECT_EQ(lines.back(), energy.string());
}

// A file's whole text read at once, and the title taken from a text already read, as the title
// read from the file itself.
TEST_F(DatabaseFileScanTest, TitlesOfTextsAsReadFromTheirFiles) {
  const auto file = root_ / "titled.dat";
  // Longer than 64 KiB, so a reader that works in blocks of that size or less has to join several.
  const std::string large = "Large\r\n" + std::string(70000, 'x') + "\n[Fluid List]";
  // The text with a null character is given a length, since building it from the literal alone
  // would stop at the null. The 5 also takes in the null that ends the literal.
  for (const std::string& text : {std::string(), std::string("\n"), std::string("\r\n[Fluid List]"),
                                  std::string(" \tA Title \r\nNumber= 1"), std::string("[Fluid List]\nB"),
                                  std::string("No line end"), std::string("C\rD\n"), std::string("E\0F\n", 5),
                                  large}) {
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << text;
    }
    // The old content shows that a read replaces the string and does not append to it. After a
    // failed read below it is empty.
    std::string read = "left over";
    ASSERT_TRUE(READMOD::ReadWholeFile(file.string(), read));
    EXPECT_EQ(read, text);
    EXPECT_EQ(CUSTOM::GetDatabaseTitleOfText(text), CUSTOM::GetDatabaseTitle(file.string(), false)) << text.substr(0, 20);
  }
  std::string read = "left over";
  EXPECT_FALSE(READMOD::ReadWholeFile((root_ / "missing.dat").string(), read));
  EXPECT_EQ(read, "");
  EXPECT_EQ(CUSTOM::GetDatabaseTitleOfText(""), "UNTITLED DATABASE");
}

class DatabaseEquationTest : public DatabaseFixture {};

TEST_F(DatabaseEquationTest, PolynomialOrEquationInT) {
  const float c[5] = {1, 2, 0, 0, 0};
  // The coefficients rise in power from the constant: 1 + 2 * 10 = 21.
  EXPECT_FLOAT_EQ(CUSTOM::EvaluateDatabaseEquation(false, 10.0f, c, ""), 21.0f);
  const float d[5] = {0.5f, 0, 0, 0, 2};
  // The last coefficient belongs to the fourth power: 0.5 + 2 * 2^4 = 32.5.
  EXPECT_FLOAT_EQ(CUSTOM::EvaluateDatabaseEquation(false, 2.0f, d, ""), 32.5f);
  // With the flag set, the coefficients are ignored and the text is evaluated: 2 * 3 + 1 = 7. The
  // polynomial would have given 162.5.
  EXPECT_FLOAT_EQ(CUSTOM::EvaluateDatabaseEquation(true, 3.0f, d, "2*t + 1"), 7.0f);
  EXPECT_TRUE(Messages().empty());
  // An equation that cannot be evaluated returns -100000 and shows one message, so callers have to
  // compare with that value before using the result.
  EXPECT_FLOAT_EQ(CUSTOM::EvaluateDatabaseEquation(true, 3.0f, d, "2*(T + 1"), -100000.0f);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Equation error- Unbalanced brackets.");
}

}  // namespace
