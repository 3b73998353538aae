// Workbook reading: cell values of small workbooks the test writes itself, and the refusal of
// damaged or protected files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/workbook/Workbook.h"
#include "tests/support/StoredZip.h"

namespace fs = std::filesystem;
using workbook::Cell;

namespace {

// RUREVUV_HOME has to be set before these tests run, because the path is built straight from it. A
// folder that already exists is fine, so each test can call this.
fs::path Folder() {
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "workbook";
  fs::create_directories(folder);
  return folder;
}

// Opens one sheet, reporting any error as a test failure. ASSERT cannot be used in a function that
// returns a value, so it returns null and the caller asserts. The sheet is used after the local
// book handle is gone and must not depend on it.
std::unique_ptr<workbook::Sheet> Sheet(const fs::path& path, const std::string& name) {
  std::string error;
  auto book = workbook::OpenWorkbook(path.string(), error);
  EXPECT_TRUE(book) << error;
  if (!book) return nullptr;
  auto sheet = book->OpenSheet(name, error);
  EXPECT_TRUE(sheet) << error;
  return sheet;
}

TEST(Workbook, XmlWorkbookGivesEveryKindOfCellValue) {
  const fs::path path = Folder() / "values.xlsx";
  // Cells of type "s" hold an index into the shared texts, counted from 0: B2 holds 1 and reads
  // "Yes". The "zero" entry in front would expose a count from 1.
  ASSERT_TRUE(testsupport::WriteXlsx(
      path.string(),
      {{"Other", "<row r=\"1\"><c r=\"A1\"><v>9</v></c></row>"},
       {"VUD Transfer",
        "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>1</v></c><c r=\"C2\"><v>2.5</v></c>"
        "<c r=\"D2\" t=\"inlineStr\"><is><t>in</t><r><t>line</t></r></is></c><c r=\"E2\" t=\"b\"><v>1</v></c>"
        "<c r=\"F2\" t=\"e\"><v>#N/A</v></c><c r=\"G2\" t=\"str\"><v>calc</v></c></row>"
        "<row r=\"30\"><c r=\"AB30\"><v>1E-3</v></c></row>"}},
      {"zero", "Yes"}));
  // Sheet names are matched without regard to case, while Name() gives the spelling stored in the
  // file.
  auto sheet = Sheet(path, "vud transfer");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->Name(), "VUD Transfer");
  // Rows and columns count from 1, so AB30 is row 30, column 26 + 2 = 28. D2 joins its two pieces
  // "in" and "line", and 1E-3 is shown as 0.001.
  struct Case {
    int row, column;
    Cell::Kind kind;
    const char* text;
  } cases[] = {
      {2, 2, Cell::Kind::Text, "Yes"},        {2, 3, Cell::Kind::Number, "2.5"},
      {2, 4, Cell::Kind::Text, "inline"},     {2, 5, Cell::Kind::Boolean, "True"},
      {2, 6, Cell::Kind::Error, "#N/A"},      {2, 7, Cell::Kind::Text, "calc"},
      {30, 28, Cell::Kind::Number, "0.001"},  {2, 1, Cell::Kind::Empty, ""},
      {1, 1, Cell::Kind::Empty, ""},  // A1 belongs to the other sheet
  };
  for (const Case& c : cases) {
    // A cell the file does not store is no error; it reads as Empty with no text.
    const Cell cell = sheet->Get(c.row, c.column);
    EXPECT_EQ(cell.kind, c.kind) << c.row << "," << c.column;
    EXPECT_EQ(workbook::CellText(cell), c.text) << c.row << "," << c.column;
  }
}

TEST(Workbook, CommaSeparatedTextIsOneSheetNamedAfterTheFile) {
  const fs::path path = Folder() / "Changes.csv";
  // Mixes both line endings and quotes a field that holds a comma and doubled quotes, so "7,
  // ""a""" must stay one field and read as 7, "a".
  std::ofstream(path, std::ios::binary) << "Apply,Kind\r\ny,2,\"7, \"\"a\"\"\",-1.5e2\n,, 12 \n";
  auto sheet = Sheet(path, "CHANGES");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(workbook::CellText(sheet->Get(1, 2)), "Kind");
  EXPECT_EQ(sheet->Get(2, 2).kind, Cell::Kind::Number);
  EXPECT_EQ(sheet->Get(2, 3).text, "7, \"a\"");
  EXPECT_DOUBLE_EQ(sheet->Get(2, 4).number, -150.0);
  EXPECT_EQ(sheet->Get(3, 1).kind, Cell::Kind::Empty);
  // Spaces around a number do not turn it into text.
  EXPECT_DOUBLE_EQ(sheet->Get(3, 3).number, 12.0);
  EXPECT_EQ(sheet->Get(4, 1).kind, Cell::Kind::Empty);
}

TEST(Workbook, DamagedOrProtectedFilesAreRefusedWithAReason) {
  const fs::path folder = Folder();
  // These bytes are tried under two extensions, and the reason differs: as .xlsx they mean a
  // password, as .xls the message leaves several causes open.
  const std::string compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 encrypted", 17);
  struct Case {
    const char* name;
    std::string content;
    const char* reason;
  } cases[] = {
      {"cut.xlsx", "PK\x03\x04 cut short", "is damaged or is not a workbook"},
      {"locked.xlsx", compound, "is protected by a password"},
      {"broken.xls", compound, "is damaged, protected by a password or is not a workbook"},
      {"notes.doc", "plain words", "is damaged or is not a workbook"},
      {"open.csv", "a,\"never closed\r\n", "ends inside a quoted field"},
  };
  for (const Case& c : cases) {
    std::ofstream(folder / c.name, std::ios::binary) << c.content;
    std::string error;
    EXPECT_FALSE(workbook::OpenWorkbook((folder / c.name).string(), error)) << c.name;
    // Only the telling part of the message is compared, so the words around it may change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(workbook::OpenWorkbook((folder / "missing.xlsx").string(), error));
  EXPECT_NE(error.find("cannot be opened"), std::string::npos);

  // A cell that points past the shared texts, or a reference outside any sheet, damages its sheet.
  for (const char* row : {"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>",
                          "<row r=\"1\"><c r=\"A99999999\"><v>1</v></c></row>"}) {
    // Both passes write to the same path, the second replacing the first.
    const fs::path path = folder / "bad.xlsx";
    ASSERT_TRUE(testsupport::WriteXlsx(path.string(), {{"S", row}}, {"only"}));
    auto book = workbook::OpenWorkbook(path.string(), error);
    // The book itself still opens; the bad cell only comes to light when its sheet is read.
    ASSERT_TRUE(book) << error;
    EXPECT_FALSE(book->OpenSheet("S", error));
    EXPECT_NE(error.find("The sheet 'S' of the workbook"), std::string::npos) << error;
    // After the failed sheet the book can still be asked for another, and the new message replaces
    // the old one in error.
    EXPECT_FALSE(book->OpenSheet("Absent", error));
    EXPECT_EQ(error, "The workbook has no sheet named 'Absent'.");
  }
}

}  // namespace
