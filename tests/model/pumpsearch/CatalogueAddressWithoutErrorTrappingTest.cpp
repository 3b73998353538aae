// The online pump catalogue searched with error trapping off (the developer's switch): the
// address is shown in a plain message box before the browser opens it.
#include <filesystem>
#include <string>

#include "common/COMMON.h"
#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/PumpCatalogueSearchForm.h"
#include "model/curves/PumpSuggestForm.h"
#include "platform/ui/Harness.h"
#include "tests/model/junctions/PumpTestSupport.h"

namespace {

// Drives the pump suggestion form into its catalogue search window and on to the browser launch,
// with GLOBAL::ExeMode off. SetUp saves the settings path and ExeMode, points the path at an
// emptied folder and forgets session passwords, and TearDown undoes this, because these are
// process-wide values that later tests would inherit. Dialog handlers and the expected message are
// queued on the harness before the click that triggers them.
class CatalogueWithoutErrorTrapping : public PumpFixture {
 protected:
  void SetUp() override {
    PumpFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "feet";
    COMPDATA::InputPrefs.PreferredUnits[Units::kVolFlow] = "gal/min";
    folder_ = std::filesystem::path(RUREVUV_TEST_OUTPUT_DIR) / "catalogue-no-trapping";
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    savedSettings_ = GLOBAL::SettingsFilePath;
    GLOBAL::SettingsFilePath = (folder_ / "settings.ini").string();
    savedExeMode_ = GLOBAL::ExeMode;
    PumpCatalogueSearchForm::ForgetSessionPasswords();
  }
  void TearDown() override {
    PumpCatalogueSearchForm::ForgetSessionPasswords();
    GLOBAL::ExeMode = savedExeMode_;
    GLOBAL::SettingsFilePath = savedSettings_;
    COMMON::SetMessageBoxHandler(nullptr);
    PumpFixture::TearDown();
  }
  ui::test::Harness h;
  std::filesystem::path folder_;
  std::string savedSettings_;
  bool savedExeMode_ = true;
};

TEST_F(CatalogueWithoutErrorTrapping, GoShowsTheAddressBeforeTheBrowserOpensIt) {
  AddPump(1);
  GLOBAL::ExeMode = false;
  PumpSuggestForm f(h);
  f.load();
  f.show();
  // The form holds flow in cubic feet per second: 200 gal/min / 448.8312 is about 0.4456.
  f.OperatingFlowCFS = 200.0f / 448.8312f;
  f.OperatingHeadFeet = 100.0f;
  f.OperatingNPSHAFeet = 20.0f;
  f.OperatingDensity = 62.3f;
  ui::test::User& u = h.user();
  u.click(f.OPT_SourceDBType[5]);
  // Registered before the click on Search below, since the window runs inside that click; the
  // logon handler nests for the same reason, ahead of BTN_Add.
  h.onModal<PumpCatalogueSearchForm>([&](PumpCatalogueSearchForm& w, ui::test::User& user) {
    h.onModal<PumpCatalogueLogonForm>([&](PumpCatalogueLogonForm& m, ui::test::User& mu) {
      mu.type(m.TXT_LoginDescription, "Plant logon");
      mu.type(m.TXT_LoginID, "plant");
      mu.type(m.TXT_LoginPassword, "s3cret");
      mu.click(m.BTN_OK);
    });
    user.click(w.BTN_Add);
    h.expectMessage(ui::test::StartsWith("http://"), ui::MsgOK);
    user.click(w.BTN_Search);
    user.click(w.BTN_Cancel);
  });
  u.click(f.BTN_Search);
  h.verifyAllConsumed();
  // Exactly one launch is logged, so the message box neither replaces nor repeats it.
  EXPECT_EQ(h.logOf("open").size(), 1u);
}

}  // namespace
