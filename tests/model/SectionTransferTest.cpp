// Copying, removing and extracting whole sections between database files.
#include "tests/model/DatabaseFixture.h"

namespace {

class SectionTransferTest : public DatabaseFixture {};

TEST_F(SectionTransferTest, ExtractCopyAndRemove) {
  const auto source = root_ / "source.dat";
  const auto target = root_ / "target.dat";
  WriteLines(source, {"SOURCE", "[Pump List]", "Number= 1", "P1,11070008,3,1", "[Valve List]", "Number= 2",
                      "V1,11070008,2,0", "V2", "", "[UNIT PREFERENCES]", "A= 2", "B= 3", "", "[Fluid List]", "Number= 0"});
  WriteLines(target, {"TARGET", "[Valve List]", "Number= 1", "V0,x", "[UNIT PREFERENCES]", "A= 1", "", "[Fluid List]",
                      "Number= 1", "F,1"});
  // Extract: the component sections in type order, item names only.
  ASSERT_TRUE(CUSTOM::TransferDatabaseSection("", source.string(), 2, 2));
  EXPECT_EQ(ReadLines(user_ / "qrltemp.fil"),
            (std::vector<std::string>{"[Valve List]", "Number=2", "V1", "V2", "", "[Pump List]", "Number=1", "P1", ""}));
  // Copy: items are appended to the target's, a missing section is added at the end, a
  // settings block replaces the target's; a section with no items is not copied.
  ASSERT_TRUE(CUSTOM::TransferDatabaseSection(source.string(), target.string(), 2, 0));
  ASSERT_TRUE(CUSTOM::TransferDatabaseSection(source.string(), target.string(), 8, 0));
  ASSERT_TRUE(CUSTOM::TransferDatabaseSection(source.string(), target.string(), 1, 0));
  EXPECT_EQ(ReadLines(target), (std::vector<std::string>{"TARGET", "[Valve List]", "Number=3", "V0,x", "V1,11070008,2,0",
                                                         "V2", "[UNIT PREFERENCES]", "A= 2", "B= 3", "", "[Fluid List]",
                                                         "Number= 1", "F,1", " ", "[Pump List]", "Number=1",
                                                         "P1,11070008,3,1"}));
  // Remove: heading, count line and items, also with a count of 0.
  ASSERT_TRUE(CUSTOM::TransferDatabaseSection("", target.string(), 1, 1));
  ASSERT_TRUE(CUSTOM::TransferDatabaseSection("", target.string(), 2, 1));
  EXPECT_EQ(ReadLines(target),
            (std::vector<std::string>{"TARGET", "[UNIT PREFERENCES]", "A= 2", "B= 3", "", " "}));
}

TEST_F(SectionTransferTest, FailedReplaceIsReportedAndKeepsTheTarget) {
  const auto source = root_ / "source.dat";
  const auto target = root_ / "target.dat";
  WriteLines(source, {"SOURCE", "[UNIT PREFERENCES]", "A= 2", ""});
  const std::vector<std::string> before = {"TARGET", "[UNIT PREFERENCES]", "A= 1", ""};
  WriteLines(target, before);
  // The temporary file cannot be made: its place is taken by a folder.
  std::filesystem::create_directories(DBText::GetTempFilePath(1));
  EXPECT_FALSE(CUSTOM::TransferDatabaseSection(source.string(), target.string(), 8, 0));
  EXPECT_EQ(ReadLines(target), before);
}

}  // namespace
