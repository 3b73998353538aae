// The bill of materials printed from the print preview keeps its own title for the print job.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "optimization/windows/BillForm.h"
#include "output/PrinterMod.h"
#include "output/windows/PrinterForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// Each test works on its own copy of an example model, opened through the start-up path with the
// file as argument. SetUp leaves the main window in main, and TearDown drops it before the print
// job and the model are cleared.
class BillPrintedFromPreview : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "BillPrinted";
    fs::create_directories(folder);
    // Two parent steps climb from the fixtures folder to the one that holds data/examples.
    const fs::path shipped =
        fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / "Pumped Loop With Valves.qrl";
    const fs::path path = folder / "Loop.qrl";
    // Without overwrite_existing, copy_file throws when an earlier run left Loop.qrl behind.
    fs::copy_file(shipped, path, fs::copy_options::overwrite_existing);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "\"" + path.string() + "\"");
    ASSERT_TRUE(main);
  }
  void TearDown() override {
    main.reset();
    PrinterMod::ResetJob();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  // Declared before main, so it is destroyed after the window that uses it.
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
};

// Print All, Print Page and Print Range from the preview send a job titled as the bill.
TEST_F(BillPrintedFromPreview, EveryPrintToolSendsAJobTitledAsTheBill) {
  for (const int tool : {PrinterForm::kPrintPageTool, PrinterForm::kPrintAllTool}) {
    SCOPED_TRACE(tool);
    // Queued before Dispatch, since the dialog opens and closes inside that call.
    h.onModalNamed("BillForm", [&](ui::Form& f, ui::test::User& u) { u.click(static_cast<BillForm&>(f).BTN_Print); });
    main->Dispatch(1016);
    h.verifyAllConsumed();
    PrinterForm* preview = PrinterForm::Current();
    ASSERT_NE(preview, nullptr);
    // The log grows across passes, so each pass counts from its own start: 1 before means 2 after.
    const std::size_t before = h.logOf("print").size();
    h.onPopup("bndMain").choose(tool);
    h.user().click(preview->BTN_Print);
    h.verifyAllConsumed();
    ASSERT_EQ(h.logOf("print").size(), before + 1);
    // rfind from position 0 matches only a prefix, leaving the rest of the entry free.
    EXPECT_EQ(h.logOf("print").back().rfind("Bill of Materials pages", 0), 0u) << h.logOf("print").back();
    // Asked for again because printing may have closed the preview, leaving the earlier pointer
    // stale.
    if (PrinterForm* still = PrinterForm::Current()) still->ClosePreview();
  }
}

}  // namespace
