// The output language a start-up takes from the settings file's "[Language Preferences]": a
// section without its language line is written anew; a user language whose file the section
// does not name, or a language line that is not a number, is reported and the built-in
// language is used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/CLanguage.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace {

class LanguagePreferencesStartupTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  static void WriteSection(const std::string& lines) {
    std::string error;
    ASSERT_EQ(IOFILES::RewriteIniSection("[Language Preferences]", lines, error, false), 0) << error;
  }
  static std::string SettingsText() {
    std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Start() {
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    h.verifyAllConsumed();
    ASSERT_TRUE(GLOBAL::Language);
  }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(LanguagePreferencesStartupTest, UnusableLanguageLinesAreReportedAndTheBuiltInLanguageIsUsed) {
  struct Case {
    const char* lines;
    const char* detail;
  };
  const Case cases[] = {
      {"Output Language= 99\r\n", "Can't find variable name User Language File"},
      {"Output Language= two\r\nUser Language File = \r\n", "Output Language= two"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    WriteSection(c.lines);
    h.expectMessage("Error reading " + GLOBAL::SettingsFilePath + " language preferences. " + GLOBAL::ProductName +
                        " default language preferences were used.\r\n" + c.detail,
                    ui::MsgOK);
    Start();
    EXPECT_EQ(GLOBAL::Language->OutputLanguage, CLanguage::kEnglish);
    main.reset();
    WORKMOD::ClearModel();
  }
}

TEST_F(LanguagePreferencesStartupTest, ASectionWithoutItsLanguageLineIsWrittenAnew) {
  WriteSection("User Language File = mine.lng\r\n");
  Start();
  EXPECT_EQ(GLOBAL::Language->OutputLanguage, CLanguage::kEnglish);
  const std::string text = SettingsText();
  EXPECT_NE(text.find("[Language Preferences]\r\nOutput Language= 0\r\n"), std::string::npos) << text;
}

// Picking an output language writes it into the settings file; when the file cannot be
// rewritten the user is told, and the file keeps what it held.
TEST_F(LanguagePreferencesStartupTest, APickedLanguageThatCannotBeWrittenIsReported) {
  WriteSection("Output Language= 0\r\nUser Language File = \r\n");
  Start();
  const std::string before = SettingsText();
  // Something else already stands where the rewrite keeps its temporary copy.
  const std::filesystem::path blocked = IOFILES::GetTempFilePath(5);
  std::filesystem::create_directories(blocked);
  h.expectMessage(ui::test::StartsWith("Error updating initialization file language preferences. User updates not made. "
                                       "Error #"),
                  ui::MsgOK);
  h.user().clickTool(main->ABR_Main, 1730);
  h.verifyAllConsumed();
  std::filesystem::remove_all(blocked);
  EXPECT_EQ(SettingsText(), before);
  EXPECT_EQ(GLOBAL::Language->OutputLanguage, CLanguage::kEnglish);
}

}  // namespace
