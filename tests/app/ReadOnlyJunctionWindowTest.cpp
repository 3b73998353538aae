// A junction window opened read-only from the Output window's junction table: it shows the
// junction and lets the user close it, nothing more; F5 does not go on to another junction.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/junctions/ReservoirForm.h"

namespace fs = std::filesystem;

namespace {

class ReadOnlyJunctionWindowTest : public RunningProgramFixture {
 protected:
  ReadOnlyJunctionWindowTest() : RunningProgramFixture("readonly-junction") {}
};

TEST_F(ReadOnlyJunctionWindowTest, F5InAReadOnlyReservoirWindowStaysOnItsJunction) {
  const fs::path example = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / "Gravity Fed Network.qrl";
  const fs::path copy = scratch / example.filename();
  fs::copy_file(example, copy, fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(copy.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  RunToOutput();
  OutputForm* out = main->OutputWindow();
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(out->GRD_JunctionOutput.exists(2));
  int reservoirTab = 0;
  for (int t = 1; t <= out->TBS_OutputJunctions.count(); ++t)
    if (out->TBS_OutputJunctions.tab(t).caption.rfind("Reservoir", 0) == 0) reservoirTab = t;
  ASSERT_GT(reservoirTab, 0);
  h.user().selectTab(out->TBS_OutputJunctions, reservoirTab);
  ui::FlexGrid& reservoirs = out->GRD_JunctionOutput[2];
  ASSERT_GT(reservoirs.rows(), 2);
  h.onModal<ReservoirForm>([](ReservoirForm& f, ui::test::User& u) {
    EXPECT_TRUE(f.LBL_ReadOnly.visible());
    const std::string number = f.TXT_JctNumber.text();
    u.type(f.CMB_Name, "Renamed");
    u.pressKey(f, ui::Key::F5);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.TXT_JctNumber.text(), number);
    u.click(f.BTN_Cancel);
  });
  // A double click on the first reservoir's row (below the header).
  h.user().clickCell(reservoirs, 1, 1);
  h.router().dblClick(reservoirs, 200, reservoirs.rowHeight(0) + reservoirs.rowHeight(1) / 2);
  h.verifyAllConsumed();
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) EXPECT_NE(GLOBAL::JctList[static_cast<std::size_t>(j)]->Name(), "Renamed");
}

}  // namespace
