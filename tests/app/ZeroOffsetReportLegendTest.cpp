// The visual report's legend as a user first sees it: an example opened and run, the report shown
// from its control window with the pipes' velocity, and the legend turned on from the report's
// toolbar.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/VisualReportSettings.h"
#include "output/VisualReport.h"
#include "output/windows/VisualForm.h"
#include "output/windows/VisualOptionsForm.h"
#include "solver/IterateForm.h"
#include "tests/support/RunningProgramFixture.h"

namespace {

namespace fs = std::filesystem;

class ReportLegendPlace : public RunningProgramFixture {
 protected:
  ReportLegendPlace() : RunningProgramFixture("legend-place") {}
  void SetUp() override {
    RunningProgramFixture::SetUp();
    GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
  }
  void TearDown() override {
    GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
    RunningProgramFixture::TearDown();
  }
};

// Neither the title nor the legend has a stored place: both stand at the picture's origin, the
// legend over the title, until the user drags one of them away.
TEST_F(ReportLegendPlace, ALegendWithoutAStoredPlaceStandsAtThePicturesOriginAsTheTitleDoes) {
  OpenShippedExample("Gravity Fed Network.qrl");
  ASSERT_GT(GLOBAL::NumPipes, 0);
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  // The pipes' velocity chosen from the chosen-parameters list, so that the legend lists its units.
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    u.click(f.OPT_FilterParams[1]);
    for (int i = 0; i < f.LST_PipeResults.listCount(); ++i)
      if (f.LST_PipeResults.list(i).rfind("Velocity", 0) == 0) {
        f.LST_PipeResults.setListIndex(i);
        f.LST_PipeResults.setSelected(i, true);
        break;
      }
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  main->Dispatch(471);  // the report toolbar's legend
  h.verifyAllConsumed();
  ASSERT_LT(GRAPHICS::VisualReportPrefs.LegendX, 0);
  ASSERT_LT(GRAPHICS::VisualReportPrefs.TitleX, 0);
  VisualForm& report = *main->VisualReportWindow();
  const auto& pieces = report.Pieces();
  const auto kind = [&](int k) {
    return std::find_if(pieces.begin(), pieces.end(), [k](const GRAPHICS::VisualReportPiece& p) { return p.kind == k; });
  };
  ASSERT_NE(kind(1), pieces.end());
  const auto legend = kind(3);
  ASSERT_NE(legend, pieces.end());
  EXPECT_DOUBLE_EQ(legend->left, report.PIC_Visual.canvas.scaleLeft());
  EXPECT_DOUBLE_EQ(legend->top, report.PIC_Visual.canvas.scaleTop());
}

}  // namespace
