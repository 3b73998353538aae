// Reading X-Y tables from text files into window grids.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/COMMON.h"
#include "common/CommonMessages.h"
#include "model/COMPDATA.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

namespace {

namespace fs = std::filesystem;

// Hosts a bare grid on a form, without a real window around it, so that the tests exercise the
// import function alone. Each test writes its text to one temporary file and compares grid cells.
class XYImportFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sends the message boxes of the common code to the harness, where the tests can expect them.
    ui::RouteCommonMessageBoxes();
    COMPDATA::GeneralPrefs = GeneralPrefsData{};
    // Data runs from row 3 to row 101 by default; 104 rows leave empty ones below, which the tests
    // read to see that nothing spilled over.
    grid.setRows(104);
    grid.setCols(4);
  }
  void TearDown() override {
    // The separators are global, and one test swaps them; without this the later tests would read
    // "1.5" under the wrong rules.
    COMMON::SetRegionalSettings(".", ",");
    fs::remove(path);
  }
  void Write(const std::string& text) {
    // Binary mode keeps the line ends as the test wrote them, so "\r\n" and "\n" both reach the
    // reader unchanged.
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  int Read(std::int16_t separator, bool header, int columns, bool& failed) {
    // -1 leaves the last row to the function's default. The closing 3 in the call is the first row
    // to fill.
    int last = -1;
    return Junction::ReadXYImportFile(grid, path.string(), separator, header, failed, columns, last, 3);
  }
  // Joins the three columns so that empty cells stay visible: "3||7" has nothing in column 2.
  std::string Row(int r) const { return grid.textMatrix(r, 1) + "|" + grid.textMatrix(r, 2) + "|" + grid.textMatrix(r, 3); }

  // The order of these members matters: the form is built on the harness and the grid on the form,
  // and they are destroyed in reverse.
  ui::test::Harness h;
  ui::Form form{h, "TableHost"};
  ui::FlexGrid grid{form, "GRD_Data"};
  fs::path path = fs::temp_directory_path() / "rurevuv-xyimport.txt";
};

}  // namespace

TEST_F(XYImportFile, SeparatorsHeaderAndEmptyFields) {
  const struct {
    const char* text;
    // The code of the character between fields: 0 for a comma, 1 for a space, 2 for a tab.
    std::int16_t separator;
    bool header;
    const char* row3;
    const char* row4;
  } cases[] = {
      {"Q,H\r\n1.5,20\r\n2.5,35\r\n", 0, true, "1.5|20|", "2.5|35|"},
      {"3,,7\n4\n", 0, false, "3||7", "4||"},
      {"10\t100\t9\n20\t80\n", 2, false, "10|100|9", "20|80|"},
      {"1 2 3\n", 1, false, "1|2|3", "||"},
      // A number followed by its unit is that number.
      {"5 gpm,60 ft\n-2.5e1psi\n", 0, false, "5|60|", "-25||"},
  };
  for (const auto& c : cases) {
    // Removes the previous case's rows. The one-line case expects row 4 to be empty and would
    // otherwise find old values there.
    grid.clear();
    Write(c.text);
    // Starts as true, so the reader has to clear it for the case to pass.
    bool failed = true;
    Read(c.separator, c.header, 3, failed);
    EXPECT_FALSE(failed) << c.text;
    EXPECT_EQ(Row(3), c.row3) << c.text;
    EXPECT_EQ(Row(4), c.row4) << c.text;
  }
}

TEST_F(XYImportFile, RegionalDecimalCommaWithTabs) {
  // With the comma as decimal sign it cannot separate fields too, hence the tabs in the file.
  COMMON::SetRegionalSettings(",", ".");
  Write("1,5\t2.000,25\n-0,75\t3E2\n");
  bool failed = true;
  EXPECT_EQ(Read(2, false, 2, failed), 2);
  EXPECT_EQ(grid.textMatrix(3, 1), "1,5");
  // The grouping point is dropped and the decimal comma kept: "2.000,25" becomes "2000,25".
  EXPECT_EQ(grid.textMatrix(3, 2), "2000,25");
  EXPECT_EQ(grid.textMatrix(4, 1), "-0,75");
  EXPECT_EQ(grid.textMatrix(4, 2), "300");
}

TEST_F(XYImportFile, EveryLineIsARowAndLettersReadAsZero) {
  // An unskipped header and a text column give zeros in their own row and column; a blank line is
  // a row of empty cells: no later row moves.
  Write("Flow,Head\n1,10\nabc,20\n\n3,x7\n4,40\n");
  bool failed = true;
  // Six lines, counting the header and the blank one, fill rows 3 to 8; the final line end does
  // not add a seventh.
  EXPECT_EQ(Read(0, false, 2, failed), 6);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Row(3), "0|0|");
  EXPECT_EQ(Row(4), "1|10|");
  EXPECT_EQ(Row(5), "0|20|");
  EXPECT_EQ(Row(6), "||");
  EXPECT_EQ(Row(7), "3|0|");
  EXPECT_EQ(Row(8), "4|40|");
  EXPECT_EQ(Row(9), "||");
  // Letters read as zero are no error, so no message box may have appeared.
  h.verifyAllConsumed();
}

TEST_F(XYImportFile, FilesThatCannotBeReadSayWhy) {
  // A marker in the first data row: a failed import must leave the grid as it was.
  grid.setTextMatrix(3, 1, "kept");
  const std::string readError = "The following error occurred during the file import process: \r\n\r\n      ";
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {(fs::temp_directory_path() / std::string(300, 'n')).string(), "Import file name: "},
      {"", "Import file name: "},
      {fs::temp_directory_path().string(), "Could not find specified import file: "},
      // A file that opens but fails while it is read.
      {"/proc/self/mem", readError},
  };
  for (const auto& c : cases) {
    // The read failure needs a Linux proc file; where there is none, the case is skipped.
    if (c.message == readError && !fs::exists(c.path)) continue;
    // The read error is not followed by the path, while the other messages end with it, so the
    // expected beginnings differ.
    const std::string expected = c.message == readError ? c.message : c.message + c.path;
    h.expectMessage(ui::test::TextMatch("import fault of " + c.path,
                                        [&](const std::string& text) {
                                          // rfind with position 0 tests whether the text starts
                                          // with the expected words.
                                          return text.rfind(expected, 0) == 0 &&
                                                 (c.message != readError ||
                                                  text.find("\r\n\r\nCheck that the proper file characteristics were "
                                                            "specified.") != std::string::npos);
                                        }),
                    ui::MsgOK);
    bool failed = true;
    int last = -1;
    EXPECT_EQ(Junction::ReadXYImportFile(grid, c.path, 0, false, failed, 2, last, 3), 0) << c.path;
    EXPECT_TRUE(failed) << c.path;
    EXPECT_EQ(grid.textMatrix(3, 1), "kept") << c.path;
  }
  h.verifyAllConsumed();
}

TEST_F(XYImportFile, TableCapacityAndMissingFile) {
  std::string many;
  for (int i = 1; i <= 250; ++i) many += std::to_string(i) + "," + std::to_string(2 * i) + "\n";
  Write(many);
  bool quiet = false;
  // The default last row is the table size + 1 (101): rows 3 to 101 are filled, the rest of the
  // file is ignored without a message.
  EXPECT_EQ(Read(0, false, 2, quiet), 99);
  EXPECT_EQ(grid.textMatrix(101, 1), "99");
  EXPECT_EQ(grid.textMatrix(102, 1), "");

  // The file existed a moment ago, so the message below can come from nothing but its removal.
  // TearDown removes it again, which does no harm when it is gone.
  fs::remove(path);
  h.expectMessage(ui::test::StartsWith("Could not find specified import file: "), ui::MsgOK);
  bool failed = true;
  EXPECT_EQ(Read(0, false, 2, failed), 0);
  EXPECT_TRUE(failed);
  h.verifyAllConsumed();
}
