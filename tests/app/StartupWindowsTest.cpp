// The windows around start-up and the Help menu: the tip of the day, the About and support
// windows with the support file, the start-up checks and the scenario panel of the status bar.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AboutForm.h"
#include "app/MDI_Form.h"
#include "app/RurevuvIconForm.h"
#include "app/StartForm.h"
#include "app/StartForm_Splash.h"
#include "app/SupportForm.h"
#include "app/TipForm.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/CancelForm.h"
#include "common/windows/GeneralOptionsForm.h"
#include "files/IOFILES.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"

namespace fs = std::filesystem;
using ui::test::Harness;

namespace {

// A program folder of the test's own (the shipped one is shared by every test program).
class StartupWindowsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    VERSION::SetVersionInfo();
    StartForm::RouteMessagesTo(h);
    programFolder = fs::path(std::getenv("RUREVUV_HOME")) /
                    ("program-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(programFolder);
    const char* shared = std::getenv("RUREVUV_SHARE");
    savedShare = shared ? shared : "";
    hadShare = shared != nullptr;
    setenv("RUREVUV_SHARE", programFolder.c_str(), 1);
    savedTip = COMPDATA::GeneralPrefs.TipAtStartUp;
  }
  void TearDown() override {
    if (hadShare) setenv("RUREVUV_SHARE", savedShare.c_str(), 1);
    else unsetenv("RUREVUV_SHARE");
    COMPDATA::GeneralPrefs.TipAtStartUp = savedTip;
    ProjectFixture::TearDown();
  }
  void WriteProgramFile(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(programFolder / name, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
  }
  Harness h;
  fs::path programFolder;
  std::string savedShare;
  bool hadShare = false;
  std::int16_t savedTip = -1;
};

TEST_F(StartupWindowsTest, SupportFileGivesItsFirstNineLinesAndTheLocalText) {
  EXPECT_EQ(IOFILES::ReadSupportInfo(), "");  // no support file
  std::vector<std::string> twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back("line " + std::to_string(i));
  WriteProgramFile("support.fil", twelve);
  std::string nine;
  for (int i = 1; i <= 9; ++i) nine += "line " + std::to_string(i) + "\r\n";
  EXPECT_EQ(IOFILES::ReadSupportInfo(), nine);

  struct Case {
    const char* info;
    const char* local;
  };
  const Case cases[] = {
      {"Acme Pumps\r\nPhone 1\r\n", "Acme Pumps\r\nPhone 1\r\n"},           // no web address: all of it
      {"http://acme.example\r\nmailto:a@b\r\n", "http://acme.example\r\nmailto:a@b\r\n"},  // two lines: whole
      {"http://acme.example\r\nmailto:a@b\r\nx\r\nAcme Pumps\r\n", "Acme Pumps\r\n"},
      {"HTTP://acme.example\r\nmailto:a@b\r\nx\r\nAcme\r\n", "HTTP://acme.example\r\nmailto:a@b\r\nx\r\nAcme\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(SupportForm::LocalSupportText(c.info), c.local) << c.info;
}

TEST_F(StartupWindowsTest, SupportWindowIsShorterWithoutASupportFile) {
  SupportForm without(h);
  without.load();
  EXPECT_FALSE(without.LBL_2.visible());
  EXPECT_FALSE(without.LBL_Dist.visible());
  const double shortHeight = without.height();
  without.unload();

  WriteProgramFile("support.fil", {"http://acme.example", "mailto:help@acme.example", "-", "Acme Pumps Ltd", "Leeds"});
  SupportForm with(h);
  with.load();
  EXPECT_TRUE(with.LBL_Dist.visible());
  EXPECT_EQ(with.LBL_Dist.caption(), "Acme Pumps Ltd\nLeeds");
  EXPECT_GT(with.height(), shortHeight);
  with.unload();
}

TEST_F(StartupWindowsTest, HelpAddressesComeFromTheSupportFileWhenItNamesThem) {
  struct Case {
    const char* info;
    std::string home, mail;
  };
  const std::string home = MDI_Form::HomePageAddress(""), mail = MDI_Form::SupportAddress("");
  EXPECT_EQ(home.rfind("https://", 0), 0u);
  EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
  const Case cases[] = {
      {"Acme Pumps\r\nLeeds\r\n", home, mail},  // a first word that is no web address
      {"HTTP://acme.example/x more\r\nsecond\r\nMAILTO:help@acme.example now\r\n", "HTTP://acme.example/x",
       "MAILTO:help@acme.example"},
      {"http://acme.example\r\nmailto:help@acme.example\r\n", "http://acme.example", mail},  // address on line 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    EXPECT_EQ(MDI_Form::HomePageAddress(c.info), c.home);
    EXPECT_EQ(MDI_Form::SupportAddress(c.info), c.mail);
  }
  EXPECT_EQ(MDI_Form::LatestReleaseAddress(), home + "/products/" + "rurevuv/release.php");
}

TEST_F(StartupWindowsTest, AboutWindowShowsTheProductAndItsCautionUnderItsOwnTitle) {
  AboutForm about(h);
  about.show();
  EXPECT_EQ(about.caption(), "About " + GLOBAL::AppTitle);
  EXPECT_EQ(about.lblTitle.caption(), VERSION::GetVersionText(0));
  EXPECT_EQ(about.lblDescription.caption(), VERSION::GetCopyrightText());
  h.expectMessage(ui::test::StartsWith("CAUTION: " + GLOBAL::AppTitle + " is a sophisticated"), ui::MsgOK);
  h.user().click(about.BTN_Caution);
  h.expectMessage(ui::test::AnyText(), ui::MsgOK);
  h.user().click(about.BTN_Credits);
  h.verifyAllConsumed();
  std::vector<std::string> titles;
  for (const ui::test::LogEntry& e : h.log())
    if (e.kind == "message") titles.push_back(e.detail);
  EXPECT_EQ(titles, (std::vector<std::string>{"Caution", "Credits"}));
  const std::string caution = AboutForm::CautionText();
  EXPECT_NE(caution.find("verified with other engineering methods.\r\n     An individual qualified to use "),
            std::string::npos);
  EXPECT_EQ(caution.substr(caution.size() - GLOBAL::AppTitle.size() - 1), GLOBAL::AppTitle + ".");
  h.user().click(about.cmdOK);
  EXPECT_FALSE(about.loaded());
}

TEST_F(StartupWindowsTest, TipsComeFromTheLocalFileFirstAndASingleTipRepeats) {
  EXPECT_EQ(TipForm::TipFilePath(), "");
  WriteProgramFile("TIPOFDAY_Q7.TXT", {"general tip one", "general tip two"});
  WriteProgramFile("TIPOFDAY_Q7_L.TXT", {"the only local tip, on Fittings & Losses"});
  EXPECT_EQ(fs::path(TipForm::TipFilePath()).filename(), "TIPOFDAY_Q7_L.TXT");
  TipForm tip(h);
  tip.show();
  ASSERT_EQ(tip.Tips().size(), 1u);
  EXPECT_EQ(tip.CurrentTip(), 1);
  // The ampersand is doubled so that the label shows it rather than taking it as its access key.
  EXPECT_EQ(tip.lblTipText.caption(), "the only local tip, on Fittings && Losses");
  h.user().click(tip.cmdNextTip);
  EXPECT_EQ(tip.lblTipText.caption(), "the only local tip, on Fittings && Losses");
  tip.unload();

  // Many draws of ten tips stay within 1 to 10 and reach both ends.
  fs::remove(programFolder / "TIPOFDAY_Q7_L.TXT");
  std::vector<std::string> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back("tip " + std::to_string(i));
  WriteProgramFile("TIPOFDAY_Q7.TXT", ten);
  TipForm many(h);
  many.load();
  bool first = false, last = false;
  for (int i = 0; i < 500; ++i) {
    many.DrawRandomTip();
    ASSERT_GE(many.CurrentTip(), 1);
    ASSERT_LE(many.CurrentTip(), 10);
    first = first || many.CurrentTip() == 1;
    last = last || many.CurrentTip() == 10;
    EXPECT_EQ(many.lblTipText.caption(), "tip " + std::to_string(many.CurrentTip()));
  }
  EXPECT_TRUE(first && last);
  many.unload();
}

TEST_F(StartupWindowsTest, OkOfTheStartUpTipKeepsOrSwitchesOffTheTips) {
  WriteProgramFile("TIPOFDAY_Q7.TXT", {"a tip"});
  // Left ticked: no message, the tips stay on.
  COMPDATA::GeneralPrefs.TipAtStartUp = -1;
  h.onModal<TipForm>([](TipForm& f, ui::test::User& u) {
    EXPECT_EQ(f.chkLoadTipsAtStartup.value(), 1);
    u.click(f.cmdOK);
  });
  {
    TipForm tip(h);
    tip.load();
    tip.ShowFromStartup();
  }
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::GeneralPrefs.TipAtStartUp, -1);

  // Cleared: the window hides, says how to switch them on again, and the tips are off.
  h.onModal<TipForm>([](TipForm& f, ui::test::User& u) {
    u.click(f.chkLoadTipsAtStartup);
    u.click(f.cmdOK);
  });
  h.expectMessage("The Tip of the Day feature can be enabled again in the General Preferences window.", ui::MsgOK);
  {
    TipForm tip(h);
    tip.load();
    tip.ShowFromStartup();
    EXPECT_FALSE(tip.loaded());
  }
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::GeneralPrefs.TipAtStartUp, 0);

  // No tip file: nothing is shown.
  fs::remove(programFolder / "TIPOFDAY_Q7.TXT");
  TipForm none(h);
  none.load();
  none.ShowFromStartup();
  EXPECT_FALSE(none.loaded());
  h.verifyAllConsumed();
}

TEST_F(StartupWindowsTest, NetworkInstallationAsksUnlessItWasSetUp) {
  IOFILES::SetupGlobalPaths();
  StartForm::SetInitialFileNames();
  EXPECT_TRUE(StartForm::CheckNetworkInstallation());  // no "Install.dat": not a network installation
  WriteProgramFile("Install.dat", {"network"});

  auto answer = [this](int option) {
    h.onModal<GeneralOptionsForm>([option](GeneralOptionsForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), "Network Installation");
      EXPECT_EQ(f.OPT_GeneralOptions[0].caption(), "Stop loading " + GLOBAL::AppTitle + ".");
      EXPECT_TRUE(f.OPT_GeneralOptions[0].value());
      u.click(f.OPT_GeneralOptions[option]);
      u.click(f.BTN_OK);
    });
  };
  answer(1);
  EXPECT_TRUE(StartForm::CheckNetworkInstallation());
  answer(0);
  EXPECT_FALSE(StartForm::CheckNetworkInstallation());
  h.verifyAllConsumed();

  // The settings file says where the system files went (compared in capitals).
  {
    std::ofstream out(GLOBAL::SettingsFilePath, std::ios::binary | std::ios::app);
    out << "[Network]\r\nSysFilesInstalled= local\r\n";
  }
  EXPECT_TRUE(StartForm::CheckNetworkInstallation());
  h.verifyAllConsumed();
}

TEST_F(StartupWindowsTest, SplashLogoGlidesToTheCornerAndGrows) {
  StartForm::SplashWindow splash(h);
  splash.load();
  splash.SetTexts();
  EXPECT_EQ(splash.lblAdditionalInfo.caption(), "See About " + GLOBAL::AppTitle + " for additional copyright information.");
  const double left = splash.IMG_Rurevuv.left(), top = splash.IMG_Rurevuv.top();
  splash.MoveLogo(0);
  EXPECT_DOUBLE_EQ(splash.imgLogo.left(), left);
  EXPECT_DOUBLE_EQ(splash.imgLogo.width(), 480);
  splash.MoveLogo(50);
  EXPECT_DOUBLE_EQ(splash.imgLogo.left(), std::round(left - (left - 405) / 2));
  EXPECT_DOUBLE_EQ(splash.imgLogo.top(), std::round(top - (top - 465) / 2));
  EXPECT_DOUBLE_EQ(splash.imgLogo.height(), 720);
  splash.MoveLogo(100);
  EXPECT_DOUBLE_EQ(splash.imgLogo.left(), 405);
  EXPECT_DOUBLE_EQ(splash.imgLogo.top(), 465);
  EXPECT_DOUBLE_EQ(splash.imgLogo.width(), 960);
  splash.unload();
}

// Every character measures 100 units.
class StartupFixedMeasure : public CommonStrings::TextMeasure {
 public:
  float Width() const override { return 0; }
  float TextWidth(const std::string& text) const override { return 100.0f * static_cast<float>(text.size()); }
};

TEST(ScenarioPathInStatusBar, KeepsThePrefixAndTheLastPartsThatFit) {
  const StartupFixedMeasure m;
  const std::string path = "Base/Winter Peak/Night/Pump 2 Off";  // 33 characters
  struct Case {
    float room;
    std::string shown;
  };
  const Case cases[] = {
      {100.0f * (10 + 33), "Scenario: " + path},
      {100.0f * (10 + 26), "Scenario: .../Night/Pump 2 Off"},
      {100.0f * (10 + 20), "Scenario: .../Night/Pump 2 Off"},
      {100.0f * (10 + 19), "Scenario: .../Pump 2 Off"},
      {100.0f * 5, "Scenario: .../Pump 2 Off"},  // the last part is kept even when it does not fit
  };
  for (const Case& c : cases) EXPECT_EQ(CommonStrings::FitPathToWidth(path, "Scenario: ", c.room, m), c.shown) << c.room;
  // The base scenario alone has no part to drop: no "..." is put before it.
  EXPECT_EQ(CommonStrings::FitPathToWidth("Base Scenario", "Scenario: ", 100.0f * 5, m), "Scenario: Base Scenario");
}

}  // namespace

namespace {

TEST_F(StartupWindowsTest, CancelWindowRecordsCancelAndTheExistingComponentChoice) {
  CancelForm progress(h);
  h.onModal<CancelForm>([](CancelForm& f, ui::test::User& u) {
    EXPECT_EQ(f.Mode(), 3);
    f.SetLabel("Please wait. Validating Kbase scenario.");
    u.click(f.BTN_Cancel);
    u.click(f.BTN_Cancel);  // twice: still cancelled, and the window stays for its caller
    EXPECT_TRUE(f.Cancelled);
    EXPECT_TRUE(f.visible());
    f.hide();
  });
  progress.ShowKbaseValidate();
  EXPECT_EQ(progress.LBL_Info.caption(), "Please wait. Validating Kbase scenario.");
  EXPECT_EQ(progress.Activations(), 1);
  progress.unload();
  h.verifyAllConsumed();

  // A current choice of 2 presets "No"; OK keeps it, the title bar's close gives -1.
  std::int16_t choice = 2;
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Kbase Component Already Exists");
    EXPECT_TRUE(f.OPT_GeneralOptions[2].value());
    EXPECT_EQ(f.OPT_GeneralOptions[3].caption(), "Never");
    u.click(f.BTN_OK);
  });
  CancelForm::GetUserPreferenceForExistingAreas(h, "Pump P1", choice);
  EXPECT_EQ(choice, 2);
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) { u.close(f); });
  CancelForm::GetUserPreferenceForExistingAreas(h, "Pump P1", choice);
  EXPECT_EQ(choice, -1);
  h.verifyAllConsumed();
}

}  // namespace

// The large product picture comes from the icon window, which is loaded only to hand it over:
// the tip of the day shows it and no icon window stays loaded.
namespace {
TEST_F(StartupWindowsTest, TheIconWindowHandsOverTheLargeProductPicture) {
  {
    RurevuvIconForm icons(h);
    EXPECT_FALSE(icons.visible());
    EXPECT_EQ(icons.IMG_Rurevuv64.picture, StartForm::ProductPicture());
  }
  WriteProgramFile("TIPOFDAY_Q7.TXT", {"a tip"});
  TipForm tip(h);
  tip.load();
  EXPECT_EQ(tip.IMG_AppIcon.picture, RurevuvIconForm::LargeProductPicture(h));
  EXPECT_EQ(fs::path(tip.IMG_AppIcon.picture).filename(), "Rurevuv64.png");
  for (const ui::Form* form : h.loadedForms()) EXPECT_NE(form->name(), "RurevuvIconForm");
  tip.unload();
}
}  // namespace

namespace {

// A folder where the settings file should be is no file to read: the program starts on its
// default settings, and every warning that a part of the settings could not be read says that
// the settings file is a folder.
TEST_F(StartupWindowsTest, ASettingsFileThatIsAFolderIsNamedAsAFolder) {
  IOFILES::SetupGlobalPaths();
  StartForm::SetInitialFileNames();
  const std::string folder = GLOBAL::SettingsFilePath;
  fs::remove(folder);
  fs::create_directories(folder);
  // The settings, the general, goal-seek (twice), output and solution control preferences, and
  // the database connections.
  for (int i = 0; i < 7; ++i) {
    h.expectMessage(ui::test::TextMatch("a warning naming the folder",
                                        [&](const std::string& text) {
                                          return text.find("Error reading " + folder) != std::string::npos &&
                                                 text.find(folder + " is a folder, not a file.") != std::string::npos;
                                        }),
                    ui::MsgOK);
  }
  auto main = StartForm::Run(h, "");
  EXPECT_TRUE(main);
  h.verifyAllConsumed();
  EXPECT_TRUE(fs::is_directory(folder));
  main.reset();
  fs::remove_all(folder);
}

}  // namespace
