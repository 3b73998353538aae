// Files of a kind that has no converter, listed and converted as the user does it: whatever bytes
// the file holds, the run says so in its error box alone, leaves the file as it was, and opens no
// message window (no converter ran to add a message).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "convert/ConvertState.h"
#include "convert/MessageForm.h"
#include "convert/frmVUDConverter.h"
#include "platform/ui/Harness.h"
#include "tests/model/DatabaseFixture.h"

namespace {

namespace fs = std::filesystem;

std::string WholeFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class KindsWithoutConverter : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    h.onFailure = [](const std::string& what) { ADD_FAILURE() << what; };
    work_ = root_ / "no-converter";
    fs::create_directories(work_);
    cvt::CurrentFolder = work_.string();
    window_ = std::make_unique<cvt::frmVUDConverter>(h);
    window_->show();
  }
  void TearDown() override {
    window_.reset();
    cvt::CurrentFolder.clear();
    DatabaseFixture::TearDown();
  }
  ui::test::Harness h;
  ui::test::User& u = h.user();
  fs::path work_;
  std::unique_ptr<cvt::frmVUDConverter> window_;
};

TEST_F(KindsWithoutConverter, FileOfAnyContentFailsWithTheKindsBoxAndNoMessageWindow) {
  struct Case {
    const char* kind;
    const char* name;
    std::string bytes;
    const char* box;
  };
  static const char kBytes[] = "\x00\x01\x02\x7f library\r\n\x03\x04";
  const std::string binary(kBytes, sizeof kBytes - 1);
  const Case cases[] = {
      {"Database.Lib", "Database.lib", "A library of components\r\n",
       "There was an error processing the input file type Vozidi Database.lib."},
      {"Database.Lib", "Database.lib", binary, "There was an error processing the input file type Vozidi Database.lib."},
      {"Visual Preferences", "picture.tvs", "Vozidi 3.0 Visual Preferences\r\n" + binary,
       "There was an error processing the input file type Vozidi Visual Preferences."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.bytes.find('\0') != std::string::npos ? ", not text" : ", text"));
    const fs::path source = work_ / c.name;
    std::ofstream(source, std::ios::binary) << c.bytes;
    u.select(window_->cboConvertFromApp, "Vozidi 3.0");
    u.select(window_->cboConvertFrom, c.kind);
    u.select(window_->cboConvertTo, "Rurevuv 5.0 format");
    h.onFileDialog(ui::Open).returns(source.string());
    u.click(window_->cmdPickInputFile);
    ASSERT_EQ(window_->lstFileList.listCount(), 1);
    bool messageWindow = false;
    h.onModal<cvt::MessageForm>([&](cvt::MessageForm& f, ui::test::User& user) {
      messageWindow = true;
      user.click(f.cmdClose);
    });
    h.expectMessage(c.box, ui::MsgOK);
    u.click(window_->cmdSaveFile);
    EXPECT_FALSE(messageWindow) << "the message window opened for a kind no converter reads";
    EXPECT_EQ(WholeFile(source), c.bytes);
    EXPECT_EQ(window_->lblInputFileInfo.caption().rfind("Error durring file conversion. Err = ", 0), 0u)
        << window_->lblInputFileInfo.caption();
    // The message window's handler is there only to see whether it opens; the box must have come.
    h.dropUnusedModals();
    h.verifyAllConsumed();
  }
}

}  // namespace
