// The visual report's title as a user first sees it: an example opened and run, the report shown
// from its control window with the settings it opens with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/VisualReportSettings.h"
#include "output/VisualReport.h"
#include "output/windows/VisualForm.h"
#include "output/windows/VisualOptionsForm.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace {

namespace fs = std::filesystem;

class VisualReportTitlePlaceTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    scratch = fs::path(std::getenv("RUREVUV_HOME")) / "visual-title";
    fs::create_directories(scratch);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    COMPDATA::SolutionControl = SolutionControlData{};
    GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    COMPDATA::SolutionControl = SolutionControlData{};
    GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
    ProjectFixture::TearDown();
  }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path scratch;
};

// A title without a stored place stands at the picture's origin, whatever it covers there; the
// user drags it away and its place is then kept.
TEST_F(VisualReportTitlePlaceTest, TitleWithoutAStoredPlaceStandsAtThePicturesOrigin) {
  const fs::path copy = scratch / "Gravity Fed Network.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / copy.filename(), copy,
                fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(copy.string());
  main->Dispatch(1002);
  ASSERT_GT(GLOBAL::NumPipes, 0);
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) { u.click(f.BTN_Show); });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  ASSERT_LT(GRAPHICS::VisualReportPrefs.TitleX, 0);
  VisualForm& report = *main->VisualReportWindow();
  const auto& pieces = report.Pieces();
  const auto title = std::find_if(pieces.begin(), pieces.end(), [](const GRAPHICS::VisualReportPiece& p) { return p.kind == 1; });
  ASSERT_NE(title, pieces.end());
  EXPECT_DOUBLE_EQ(title->left, report.PIC_Visual.canvas.scaleLeft());
  EXPECT_DOUBLE_EQ(title->top, report.PIC_Visual.canvas.scaleTop());
}

}  // namespace
