// Spreadsheet change import: rows of a workbook the test writes itself applied to a small model,
// the log of what changed and what failed, and workbooks that change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/COMPDATA_ChangeImport.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StoredZip.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// One sheet row: columns B to G, each a number or, in quotes, a text.
std::string ChangeRow(int row, const std::vector<std::string>& cells) {
  // The position in the list picks the column: entry 0 goes to B, entry 5 to G. A leading
  // apostrophe marks a text and is dropped, so {"'y", "2"} for row 4 gives the text y in B4 and
  // the number 2 in C4. Texts go into the XML unescaped, so callers must pass none with markup
  // characters.
  std::string xml = "<row r=\"" + std::to_string(row) + "\">";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::string ref = std::string(1, static_cast<char>('B' + i)) + std::to_string(row);
    const std::string& v = cells[i];
    // An empty entry writes no cell, yet the later entries keep their columns because the
    // reference comes from the index.
    if (v.empty()) continue;
    if (v[0] == '\'') {
      xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + v.substr(1) + "</t></is></c>";
    } else {
      xml += "<c r=\"" + ref + "\"><v>" + v + "</v></c>";
    }
  }
  return xml + "</row>";
}

// Gives each test a small model whose values are known: pipe number 10, 100 feet long, and
// junctions 1 and 2, the first named Feed. The tests find the objects by these numbers and compare
// log texts that contain the name, so changing either here changes the expected lines below.
class ChangeImport : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COMMON::SetBeepHandler([] {});
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "changes";
    fs::create_directories(folder_);
    // The lists are used from index 1. Cutting the list to one slot first makes the new pipe land
    // at index 1, in step with PipeIndex and NumPipes.
    GLOBAL::PipeList.resize(1);
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = 1;
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = 1;
    // The number differs from the index 1, so a row naming pipe 10 is found only by number.
    pipe.UpdateTagOnly(10);
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(100.0f, 1.0f);
    for (std::int16_t i = 1; i <= 2; ++i) {
      // Raised before the junction is created, so that index i is already within the count during
      // the call.
      GLOBAL::NumJcts = i;
      // The type follows the index, giving junctions of types 1 and 2. Row 8 of the first test
      // needs the second one, which takes no outlet elevation.
      std::int16_t type = i, status = 0;
      COMPDATA::CreateJctFromDataString("", i, type, 0, status);
      CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(i)];
      jct.SetLoadFlagForObj(true);
      jct.SetNumber(i);
      jct.SetLoadFlagForObj(false);
    }
    GLOBAL::JctList[1]->SetName("Feed");
    // Set last, after the calls that build the model, so a later false can be put down to the
    // import.
    GLOBAL::DataSaved = true;
  }
  void TearDown() override {
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  fs::path folder_;
};

TEST_F(ChangeImport, RowsAreAppliedAndEveryFailureIsLoggedWithItsRow) {
  const fs::path path = folder_ / "changes.xlsx";
  // From B on the cells are: apply, kind (1 junction, 2 pipe), object number, parameter, change
  // code, value. Row 4 thus reads as pipe 10, parameter 10, code 3 (percent), 50. Rows 5 to 9 each
  // break one of these in a different way, and row 10 after them shows that a failed row does not
  // stop the import.
  ASSERT_TRUE(testsupport::WriteXlsx(
      path.string(),
      {{"VUD Transfer",
        ChangeRow(1, {"'Apply", "'Kind"}) + ChangeRow(2, {"'Yes", "1", "1", "1", "1", "12.5"}) +
            ChangeRow(3, {"'no", "1", "1", "1", "1", "77"}) +           // skipped, the loop goes on
            ChangeRow(4, {"'y", "2", "10", "10", "3", "50"}) +          // length by 50 percent
            ChangeRow(5, {"'y", "1", "99", "1", "1", "1"}) +            // no such junction
            ChangeRow(6, {"'y", "1", "1", "3", "9", "1"}) +             // no change code 9
            ChangeRow(7, {"'y", "2", "'abc", "10", "1", "5"}) +         // unreadable number
            ChangeRow(8, {"'y", "1", "2", "2", "1", "5"}) +             // no outlet elevation
            ChangeRow(9, {"'y", "1", "1", "3", "2", "'x1'"}) +          // unreadable value
            ChangeRow(10, {"'y", "1", "1", "3", "1", "3.5"}) +          // design factor
            ChangeRow(11, {"'y"}) +                                     // applied, no kind: the end
            ChangeRow(12, {"'y", "1", "1", "1", "1", "99"})}}));
  COMPDATA::ChangeImportLog log;
  std::string message;
  // The import succeeds although five rows fail: row failures go to the log, while a false result
  // is for a workbook that cannot be used at all.
  ASSERT_TRUE(COMPDATA::ImportChangesFromWorkbook(path.string(), log, message)) << message;
  // Rows 3 and 12 aim at this same elevation with 77 and 99, so 12.5 proves that neither was
  // applied.
  EXPECT_FLOAT_EQ(GLOBAL::JctList[1]->Elevation(), 12.5f);
  EXPECT_FLOAT_EQ(GLOBAL::JctList[1]->DesignFactor, 3.5f);
  EXPECT_FALSE(GLOBAL::DataSaved);
  // Errors come first, then the changes, each group in row order. The 5 are rows 5 to 9 and the 3
  // are rows 2, 4 and 10; rows 3, 11 and 12 leave no line.
  const std::vector<std::string> expected = {
      "The following 5 ERROR(S) occurred processing the changes.",
      " ",
      "Row = 5:  Object not found, ObjectID = 99",
      "Row = 6:  Invalid change type, ObjectID=1, ChangeCode=9, type not appropriate or supported.",
      "Row = 7:  Problem with data formating in Excel, Object ID = abc",
      "Row = 8:  Parameter conflict,  ObjectID=2, ParamID=2, parameter not appropriate with current settings.",
      "Row = 9:  Problem with data formating in Excel, Change Value = x1'",
      " ",
      std::string(50, '='),
      " ",
      "The following 3 changes were made.",
      " ",
      "Junction 1 (Feed) Inlet Elevation set equal to 12.5",
      "Pipe 10 Length changed by 50 percent",
      "Junction 1 (Feed) Design Factor set equal to 3.5",
  };
  EXPECT_EQ(COMPDATA::ChangeLogLines(log), expected);
}

TEST_F(ChangeImport, WhereTheRowLoopEnds) {
  // Where a case has a row 3, it is a valid change to 4, so whether that change is logged tells if
  // the loop got past row 2.
  struct Case {
    std::string rows;
    std::vector<std::string> errors, changes;
  } cases[] = {
      // An empty sheet: nothing at row 2.
      {"", {}, {}},
      // A skipped row with no kind ends the loop.
      {ChangeRow(2, {"'N"}) + ChangeRow(3, {"'y", "1", "1", "1", "1", "4"}), {}, {}},
      // An unknown kind is logged and ends the loop.
      {ChangeRow(2, {"'y", "5"}) + ChangeRow(3, {"'y", "1", "1", "1", "1", "4"}),
       {"Row = 2:  Object type is invalid, ObjType = 5"},
       {}},
      // An integer value beyond 16 bits cannot be read; the loop goes on.
      {ChangeRow(2, {"'y", "1", "1", "4", "11", "70000"}) + ChangeRow(3, {"'y", "1", "1", "1", "1", "4"}),
       {"Row = 2:  Problem with data formating in Excel, Change Value = 70000"},
       {"Junction 1 (Feed) Inlet Elevation set equal to 4"}},
  };
  // The cases share one model, and only the last one changes it. A case that expects no change
  // must stay ahead of it, or the elevation would already be 4 instead of 0.
  for (const Case& c : cases) {
    const fs::path path = folder_ / "loop.xlsx";
    ASSERT_TRUE(testsupport::WriteXlsx(path.string(), {{"VUD Transfer", c.rows}}));
    COMPDATA::ChangeImportLog log;
    std::string message;
    ASSERT_TRUE(COMPDATA::ImportChangesFromWorkbook(path.string(), log, message)) << message;
    EXPECT_EQ(log.Errors, c.errors) << c.rows;
    EXPECT_EQ(log.Changes, c.changes) << c.rows;
    EXPECT_FLOAT_EQ(GLOBAL::JctList[1]->Elevation(), c.changes.empty() ? 0.0f : 4.0f);
  }
  // With no errors the error block and its separator are left out altogether, and an empty change
  // list still gets a heading and a line of its own.
  const COMPDATA::ChangeImportLog none;
  EXPECT_EQ(COMPDATA::ChangeLogLines(none),
            (std::vector<std::string>{"The following change was made.", " ", "***** NONE *****"}));
}

TEST_F(ChangeImport, UnreadableWorkbooksChangeNothing) {
  // The row itself would be applied under the right sheet name, so the name alone causes the
  // refusal.
  const fs::path wrongSheet = folder_ / "other.xlsx";
  ASSERT_TRUE(testsupport::WriteXlsx(wrongSheet.string(),
                                     {{"Sheet1", ChangeRow(2, {"'y", "1", "1", "1", "1", "4"})}}));
  const fs::path locked = folder_ / "locked.xlsx";
  // These eight bytes are the whole file, and they are enough to get the password message.
  std::ofstream(locked, std::ios::binary) << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  const struct {
    fs::path path;
    const char* message;
  } cases[] = {
      {wrongSheet, "The file you selected does not contain a sheet named 'VUD Transfer'. Please select another file."},
      {locked, " is protected by a password. No changes were made."},
  };
  for (const auto& c : cases) {
    COMPDATA::ChangeImportLog log;
    std::string message;
    EXPECT_FALSE(COMPDATA::ImportChangesFromWorkbook(c.path.string(), log, message));
    // Searched for as a part, since the message may hold more; the password text starts with a
    // space, as the continuation of a sentence.
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
  // Checked once after both files: the elevation and the saved flag still have the values SetUp
  // left.
  EXPECT_FLOAT_EQ(GLOBAL::JctList[1]->Elevation(), 0.0f);
  EXPECT_TRUE(GLOBAL::DataSaved);
}

TEST_F(ChangeImport, TextWorkbookIsItsOwnSheet) {
  const fs::path path = folder_ / "edits.csv";
  // The first field stands in column A, so Y falls in B and the rest line up as in a sheet:
  // junction 1, parameter 1, code 2, value 1.5. The last line has neither an apply mark nor a
  // kind, which ends the loop.
  std::ofstream(path, std::ios::binary) << "No,Apply,Kind\r\n2,Y,1,1,1,2,1.5\r\n3,,,\r\n";
  COMPDATA::ChangeImportLog log;
  std::string message;
  ASSERT_TRUE(COMPDATA::ImportChangesFromWorkbook(path.string(), log, message)) << message;
  // Code 2 adds to the old value: 0 + 1.5 = 1.5.
  EXPECT_FLOAT_EQ(GLOBAL::JctList[1]->Elevation(), 1.5f);
  EXPECT_EQ(log.Changes, std::vector<std::string>{"Junction 1 (Feed) Inlet Elevation added 1.5 to original value"});
}

// Needs no model, hence no fixture. Codes 21 and 23 put the value in quotes, and code 11 with an
// empty value ends without a trailing space. An unknown verb code gives an empty text, whereas an
// unknown error code still gives its number. Parameter names depend on the kind: 1602 has one for
// kind 1 and none for kind 2.
TEST(ChangeTexts, VerbsErrorsAndParameterNames) {
  EXPECT_EQ(COMPDATA::GetChangeVerbText(2, "7"), "added 7 to original value");
  EXPECT_EQ(COMPDATA::GetChangeVerbText(3, "-10"), "changed by -10 percent");
  EXPECT_EQ(COMPDATA::GetChangeVerbText(11, ""), "set equal to");
  EXPECT_EQ(COMPDATA::GetChangeVerbText(21, "Steel"), "set equal to 'Steel'");
  EXPECT_EQ(COMPDATA::GetChangeVerbText(23, "x"), "deleted 'x'");
  EXPECT_EQ(COMPDATA::GetChangeVerbText(4, "1"), "");
  EXPECT_EQ(COMPDATA::GetChangeErrorText(7), "Parameter is not currently set in the model and/or has no units");
  EXPECT_EQ(COMPDATA::GetChangeErrorText(12), "Other error #12");
  EXPECT_EQ(COMPDATA::GetChangeParameterName(1, 1602), "Number of Holes");
  EXPECT_EQ(COMPDATA::GetChangeParameterName(2, 19), "Wetted Perimiter");
  EXPECT_EQ(COMPDATA::GetChangeParameterName(2, 1602), "");
  EXPECT_EQ(COMPDATA::GetChangeParameterName(3, 1), "");
}

}  // namespace
