// Common services: product identity, documents and programs, the platform stand-ins, the text
// stack, time texts, shift state and the small group and clipboard helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "platform/ui/Harness.h"

namespace {

// The harness is a member, so it exists before SetUp routes message boxes to it and is still there
// when TearDown takes the handler away. Regional settings and the handler belong to COMMON and
// outlive a test, so both ends reset them.
class CommonServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    COMMON::SetRegionalSettings(".", ",");
    ui::RouteCommonMessageBoxes();
  }
  void TearDown() override {
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetRegionalSettings(".", ",");
  }
  ui::test::Harness h;
};

TEST_F(CommonServicesTest, ProductIdentity) {
  EXPECT_EQ(COMMON::GetProductCode(""), 11);
  EXPECT_EQ(COMMON::GetProductCode("0105000"), 1);
  EXPECT_EQ(COMMON::GetProductName(11), "Rurevuv");
  EXPECT_EQ(COMMON::GetProductName(12), "Lustrin Viewer");
  // A number without a product gives a fixed text, not an empty one.
  EXPECT_EQ(COMMON::GetProductName(3), "Unknown");
  // The expected values fit a code of two product digits, two digits of whole version and a
  // decimal: 11073 gives 11, then 07 and 3, so 7.3.
  EXPECT_FLOAT_EQ(COMMON::VersionCodeToNumber("0105000"), 5.0f);
  // An empty code counts as version 7, just as it counts as product 11 above.
  EXPECT_FLOAT_EQ(COMMON::VersionCodeToNumber(""), 7.0f);
  EXPECT_FLOAT_EQ(COMMON::VersionCodeToNumber("11073"), 7.3f);
  // A code too short to hold a version gives 0.
  EXPECT_FLOAT_EQ(COMMON::VersionCodeToNumber("1"), 0.0f);
  // With a comma as decimal character the same codes must still give 7.0 and 7.5, so the result
  // may not hang on the region. TearDown restores the point.
  COMMON::SetRegionalSettings(",", ".");
  EXPECT_FLOAT_EQ(COMMON::VersionCodeToNumber("11070008"), 7.0f);
  EXPECT_FLOAT_EQ(COMMON::VersionCodeToNumber("11075"), 7.5f);
}

TEST_F(CommonServicesTest, DocumentsAndProgramsGoToTheDesktopOpener) {
  std::string missing = AppFolders::JoinPath(AppFolders::UserDataFolder(), "missing.pdf");
  // The message has to be announced before the call that shows it; verifyAllConsumed at the end
  // then proves that it did appear.
  h.expectMessage("Could not find file: " + missing, ui::MsgOK);
  EXPECT_FALSE(COMMON::ShellOpenFile(missing));
  EXPECT_TRUE(h.logOf("open").empty());

  std::string manual = AppFolders::JoinPath(AppFolders::UserDataFolder(), "manual.pdf");
  // The unnamed stream closes at the end of this statement, so the file is complete on disk before
  // it is opened.
  std::ofstream(manual) << "x";
  EXPECT_TRUE(COMMON::ShellOpenFile(manual));
  // The second argument lets an address through that is no file on disk; without it the call would
  // end in the message for missing files.
  EXPECT_TRUE(COMMON::ShellOpenFile("https://example.invalid/pumps", true));
  EXPECT_EQ(h.logOf("open"), (std::vector<std::string>{manual, "https://example.invalid/pumps"}));

  // Parameters are arguments of the program: quotes group, nothing reaches a shell.
  EXPECT_TRUE(COMMON::ShellOpenFile("viewer", false, false, "\"my model.txt\" ; rm -rf x"));
  // The log joins the program and its arguments with blanks. The quotes are gone, and the
  // semicolon is left as an ordinary argument.
  EXPECT_EQ(h.logOf("program"), std::vector<std::string>{"viewer my model.txt ; rm -rf x"});
  h.verifyAllConsumed();
}

TEST_F(CommonServicesTest, WindowsOnlyServicesReportNotAvailable) {
  h.expectMessage("System Information Is Unavailable At This Time", ui::MsgOK);
  COMMON::StartSystemInfo();
  h.verifyAllConsumed();

  // Both outputs start with values the call must overwrite, so an untouched variable fails the
  // checks.
  bool found = true;
  std::string text = "left over";
  COMMON::ReadProductRegistryValue("ClientSetup", found, text);
  EXPECT_FALSE(found);
  EXPECT_EQ(text, "");
  std::string value;
  // The result is the length of the text delivered, here the 4 characters of the default.
  EXPECT_EQ(COMMON::ReadProfileText("Section", "Key", "dflt", value), 4);
  EXPECT_EQ(value, "dflt");
  EXPECT_FALSE(COMMON::WriteProfileText("Section", "Key", "v"));
  EXPECT_FALSE(COMMON::IsWindows9x());
  // This process is the first instance; asking again does not find itself.
  EXPECT_FALSE(COMMON::IsAppRunning());
  EXPECT_FALSE(COMMON::IsAppRunning());
}

TEST_F(CommonServicesTest, MemoryStatusTrace) {
  std::string log = AppFolders::JoinPath(AppFolders::UserDataFolder(), "GeneralDebugFile.txt");
  // A trace left by an earlier run would make the check for no file fail.
  std::filesystem::remove(log);
  COMMON::LogMemoryStatus(true);
  EXPECT_FALSE(std::filesystem::exists(log));
  COMMON::LogMemoryStatus(false);
  std::ifstream in(log);
  std::vector<std::string> labels;
  for (std::string line; std::getline(in, line);) {
    std::size_t at = line.find(" <-> ");
    // This must stop the test before the next two steps: a line without the separator may be
    // empty, and the label is cut out relative to the separator.
    ASSERT_NE(at, std::string::npos);
    // Lines end in carriage return and line feed; getline removes only the line feed.
    EXPECT_EQ(line.back(), '\r');
    // The separator is 5 characters long, and each label is padded to 29 so that the values line
    // up.
    labels.push_back(line.substr(at + 5, 29));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{
                        "Total physical memory:       ", "Available physical memory:   ",
                        "% Used:                      ", "Paging file size:            ",
                        "Available paging file fpace: ", "Total virtual fpace:         ",
                        "Available virtual fpace:     "}));
}

TEST_F(CommonServicesTest, TextStackGrowsAndEmpties) {
  // The stack is shared by the whole program, so the test starts by emptying it.
  COMMON::InitTextStack();
  EXPECT_EQ(COMMON::TopText(), "");
  COMMON::PopText();  // nothing to pop
  for (int i = 1; i <= 25; ++i) COMMON::PushText("t" + std::to_string(i));
  EXPECT_EQ(COMMON::TopText(), "t25");
  // 25 texts less 15 leave t10 on top.
  for (int i = 0; i < 15; ++i) COMMON::PopText();
  EXPECT_EQ(COMMON::TopText(), "t10");
  // Ten texts are left for twenty pops; the surplus ones must do nothing.
  for (int i = 0; i < 20; ++i) COMMON::PopText();
  EXPECT_EQ(COMMON::TopText(), "");
}

TEST_F(CommonServicesTest, ElapsedSecondsAcrossMidnightAndWaiting) {
  // The clock now reads less than the start, which means midnight has passed: 5 - 86395 + 86400 =
  // 10.
  h.setTimeOfDay(5);
  EXPECT_FLOAT_EQ(COMMON::GetElapsedSeconds(86395), 10.0f);
  h.setTimeOfDay(100);
  EXPECT_FLOAT_EQ(COMMON::GetElapsedSeconds(40), 60.0f);
  double start = COMMON::Timer();
  // Waiting and measuring must agree on the same clock, within a thousandth of a second.
  COMMON::WaitSeconds(2.5);
  EXPECT_NEAR(COMMON::GetElapsedSeconds(start), 2.5, 1e-3);
}

// One row of the table: the first five fields are the arguments of FormatElapsedTime in order, the
// last is the text expected.
struct ElapsedCase {
  double seconds;
  bool showDays, showYears;
  // A positive count is fixed, so 65 with 2 ends in 5.00. A negative one is an upper limit: 30.25
  // with -3 stays 30.25, and 30 with -10 shows no decimals.
  int decimals;
  // A time whose size decides which parts are written, so that short times line up with long ones:
  // 30 seconds against 7200 become 0:00:30. With 0 the time itself decides.
  double reference;
  const char* text;
};

TEST_F(CommonServicesTest, ElapsedTimeTexts) {
  // 3725.5 is 3600 + 2 * 60 + 5.5, hence 1:02:05.50. A year counts 365 days, 31536000 seconds. A
  // reference of exactly two years leaves no days over, so the day part is dropped; one of a year
  // and a day keeps it as 0d.
  const ElapsedCase cases[] = {
      {3725.5, false, false, 2, 0, "1:02:05.50"},
      {65, false, false, 2, 0, "1:05.00"},
      {30, false, false, -10, 7200, "0:00:30"},
      {0.5, false, false, 2, 0, ".50"},
      {30.25, false, false, -3, 0, "30.25"},
      {30, false, false, 0, 0, "30"},
      {90061, true, false, 0, 0, "1d 01:01:01"},
      {3600, true, false, -1, 100000, "0d 01:00:00"},
      {45, false, false, -1, 90, "0:45"},
      {45.25, false, false, -2, 90, "0:45.25"},
      {45.4, false, false, 0, 50, "45"},
      {12, false, false, 0, 0.3, ""},  // a reference without whole seconds writes no seconds
      {31536000.0 + 86400.0 + 5, true, true, 0, 0, "1y 1d 00:00:05"},
      {5, true, true, 0, 31536000.0 * 2, "0y 00:00:05"},
      {5, true, true, 0, 31536000.0 + 86400.0, "0y 0d 00:00:05"},
  };
  for (const ElapsedCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(COMMON::FormatElapsedTime(c.seconds, c.showDays, c.showYears, c.decimals, c.reference), c.text);
  }
  COMMON::SetRegionalSettings(",", ".");
  EXPECT_EQ(COMMON::FormatElapsedTime(3725.5, false, false, 2, 0), "1:02:05,50");
  EXPECT_EQ(COMMON::GetTimeFormat(3), "y d hh:mm:ss");
  EXPECT_EQ(COMMON::GetTimeFormat(2), "d hh:mm:ss");
  EXPECT_EQ(COMMON::GetTimeFormat(1), "hh:mm:ss");
  EXPECT_EQ(COMMON::GetTimeFormat(4), "");
}

TEST_F(CommonServicesTest, ShiftState) {
  // 0 to 7 covers every mix of the three bits: 1 for Shift, 2 for Ctrl, 4 for Alt. With 5, Alt is
  // down and Ctrl is not.
  for (int shift = 0; shift < 8; ++shift) {
    SCOPED_TRACE(shift);
    EXPECT_EQ(COMMON::IsCtrlDown(shift), (shift & 2) != 0);
    EXPECT_EQ(COMMON::IsAltDown(shift), (shift & 4) != 0);
    // Shift turns the given option round: true comes back as false while bit 1 is set, and false
    // as true.
    EXPECT_EQ(COMMON::ApplyShiftToggle(shift, true), (shift & 1) == 0);
    EXPECT_EQ(COMMON::ApplyShiftToggle(shift, false), (shift & 1) != 0);
  }
}

TEST_F(CommonServicesTest, SmallHelpers) {
  EXPECT_EQ(COMMON::GetMarkedPosition("x---"), 0);
  EXPECT_EQ(COMMON::GetMarkedPosition("--x-"), 2);
  // An x in front is not enough: this text has one at position 0 and still gives -1.
  EXPECT_EQ(COMMON::GetMarkedPosition("xy"), -1);
  EXPECT_EQ(COMMON::GetMarkedPosition("----"), -1);
  EXPECT_EQ(COMMON::GetMarkedPosition("----x"), -1);  // only the first four count

  EXPECT_EQ(COMMON::GetNextGroupColor(70000, 0), 16711680);
  EXPECT_EQ(COMMON::GetNextGroupColor(-5, 0), 255);
  EXPECT_EQ(COMMON::GetNextGroupColor(16777215, 0), 0);
  // With 4 as second argument the step is 16777215 / 4 rounded down, 4194303. From 12582911 that
  // reaches 16777214, which is kept; from 12582913 it reaches 16777216, and the answer starts
  // again at 0.
  EXPECT_EQ(COMMON::GetNextGroupColor(0, 4), 4194303);
  EXPECT_EQ(COMMON::GetNextGroupColor(-1, 4), 68);
  EXPECT_EQ(COMMON::GetNextGroupColor(12582911, 4), 16777214);
  EXPECT_EQ(COMMON::GetNextGroupColor(12582913, 4), 0);  // reaches 16777216

  EXPECT_EQ(COMMON::GetYesNoText(true), "Yes");
  EXPECT_EQ(COMMON::GetYesNoText(false), "No");

  // Slot 0 is not part of the list: a count of 3 reverses slots 1 to 3, and both 99 and the 4
  // behind them stay.
  std::vector<std::int16_t> numbers{99, 1, 2, 3, 4};
  COMMON::ReverseIntegers(numbers, 3);
  EXPECT_EQ(numbers, (std::vector<std::int16_t>{99, 3, 2, 1, 4}));
  COMMON::ReverseIntegers(numbers, 40);  // beyond the array: up to its end
  EXPECT_EQ(numbers, (std::vector<std::int16_t>{99, 4, 1, 2, 3}));
}

TEST_F(CommonServicesTest, ColumnsToClipboard) {
  // Slot 0 is skipped in every column. The third column has no second row, so that cell is empty
  // but its tab is still written.
  std::vector<std::string> x{"", "1", "2"}, y{"", "10", "20"}, z{"", "a"};
  COMMON::CopyColumnsToClipboard(3, 2, x, y, z);
  EXPECT_EQ(h.clipboardText(), "1\t10\ta\r\n2\t20\t\r\n");
  // The counts decide, not the arrays passed: the second column is left out, and the new text
  // replaces the old one.
  COMMON::CopyColumnsToClipboard(1, 1, x, y);
  EXPECT_EQ(h.clipboardText(), "1\r\n");
}

}  // namespace

namespace {

// This test runs without the fixture, so it sets up the routing and clears it again itself.
TEST(CommonMessageRoutine, MessageEndsTheHourglass) {
  ui::test::Harness h;
  ui::RouteCommonMessageBoxes();
  h.setMousePointer(ui::MousePointer::Hourglass);
  h.expectMessage("Pipe 3 has no length.", ui::MsgOK);
  COMMON::ShowMessage("Pipe 3 has no length.", COMMON::kMsgExclamation);
  // A message that waits for an answer may not leave the busy pointer showing, so the pointer is
  // back to default afterwards.
  EXPECT_EQ(h.mousePointer(), ui::MousePointer::Default);
  h.verifyAllConsumed();
  COMMON::SetMessageBoxHandler(nullptr);
}

}  // namespace
