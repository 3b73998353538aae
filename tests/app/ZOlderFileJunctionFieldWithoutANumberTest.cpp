// An older model file whose junction record holds letters in a number field opens, as a file of
// the present layout does: the field keeps its default and is named; the other junctions are read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"

namespace fs = std::filesystem;

namespace {

class OlderFileJunctionField : public RunningProgramFixture {
 protected:
  OlderFileJunctionField() : RunningProgramFixture("older field") {}
};

TEST_F(OlderFileJunctionField, KeepsItsDefaultAndTheModelOpens) {
  std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR) / "older" / "booster40.tsd", std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  const std::string supply = "\r\n2,1,Supply,1,1,1000,2000,";
  const std::size_t at = text.find(supply);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, supply.size(), "\r\n2,1,Supply,1,1,1000,high,");
  const fs::path model = scratch / "booster40.tsd";
  std::ofstream(model, std::ios::binary | std::ios::trunc) << text;

  h.onFileDialog(ui::OpenDialog).returns(model.string());
  h.expectMessage("When the file is saved it will be in VUD Rurevuv 7.0 format. Do you want to rename the file with "
                  ".QRL extension?",
                  ui::MsgNo);
  // The materials no database holds, and the field read with its default, are listed in
  // information windows the user closes.
  bool named = false;
  h.onModal<InfoForm>(
      [&](InfoForm& f, ui::test::User& u) {
        for (int i = 0; i < f.LST_Info.listCount(); ++i)
          if (f.LST_Info.list(i).find("\"high\"") != std::string::npos) named = true;
        u.click(f.BTN_No.visible() ? f.BTN_No : f.BTN_Close);
      },
      4);
  main->Dispatch(1002);
  h.dropUnusedModals();
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::ModelFileName, "booster40.tsd");
  EXPECT_EQ(GLOBAL::NumJcts, 3);
  EXPECT_EQ(GLOBAL::NumPipes, 2);
  EXPECT_TRUE(named);
}

}  // namespace
