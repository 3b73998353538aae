// The data format window: the first lines of the file, the separator and header choices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/windows/DataFormatForm.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"

namespace {

using ui::test::Harness;
using ui::test::User;
namespace fs = std::filesystem;

// Opens the data format window on a generated text file and checks the lines it lists, the default
// choices and the answers after OK, Escape and closing. The file is written anew for each test and
// removed afterwards; the preferences are reset because the table size limits how many lines are
// listed.
class DataFormatWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    COMPDATA::GeneralPrefs = GeneralPrefsData{};
    path = fs::temp_directory_path() / "rurevuv-dataformat.txt";
    std::ofstream out(path, std::ios::binary);
    // Line i reads "i,2i", so a listed line shows its own number. 500 lines are more than the
    // window lists, which makes the limit visible.
    for (int i = 1; i <= 500; ++i) out << i << "," << i * 2 << "\r\n";
  }
  void TearDown() override { fs::remove(path); }
  fs::path path;
  Harness h;
};

}  // namespace

TEST_F(DataFormatWindow, ShowsTheTableSizePlusTwoLinesAndTheColumns) {
  DataFormatForm f(h);
  f.load();
  h.onModal<DataFormatForm>([](DataFormatForm& form, User& u) { u.click(form.BTN_OK); });
  f.ShowPumpFormat(path.string(), "Flow, Head");
  // Default table size 100 plus two lines.
  ASSERT_EQ(f.LST_FileContents.listCount(), 102);
  EXPECT_EQ(f.LST_FileContents.list(101), "102,204");
  EXPECT_EQ(f.LBL_Contents.caption(), "Contents: Flow, Head");
  // Without any click: comma separated, first line kept.
  EXPECT_EQ(f.Cancelled, 0);
  EXPECT_EQ(f.Separator, 0);
  EXPECT_EQ(f.IgnoreFirstLine, 0);
}

TEST_F(DataFormatWindow, ChoicesAndCancel) {
  DataFormatForm f(h);
  f.load();
  h.onModal<DataFormatForm>([](DataFormatForm& form, User& u) {
    u.click(form.OPT_Separator[2]);
    u.click(form.CHK_IgnoreFirstLine);
    u.click(form.BTN_OK);
  });
  f.ShowResistanceFormat(path.string(), "X");
  EXPECT_EQ(f.Separator, 2);
  // A ticked box is stored as -1, not 1.
  EXPECT_EQ(f.IgnoreFirstLine, -1);

  for (int way = 0; way < 2; ++way) {
    DataFormatForm c(h);
    c.load();
    h.onModal<DataFormatForm>([way](DataFormatForm& form, User& u) {
      if (way == 0) u.pressKey(ui::Key::Escape);
      if (way == 1) u.close(form);
    });
    c.ShowPumpFormat((fs::temp_directory_path() / "rurevuv-no-such-file.txt").string(), "X");
    EXPECT_EQ(c.LST_FileContents.listCount(), 0);  // a missing file shows nothing
    EXPECT_EQ(c.Cancelled, -1);
  }
  h.verifyAllConsumed();
}
