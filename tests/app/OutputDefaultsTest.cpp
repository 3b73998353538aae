// The user's own default output selection: stored with "Set as Default" in Output Control, it is
// what a new model starts with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "output/windows/OutputPreferenceForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"

namespace {

class OutputDefaultsTest : public RunningProgramFixture {
 protected:
  OutputDefaultsTest() : RunningProgramFixture("output-defaults") {}
  void SetUp() override {
    RunningProgramFixture::SetUp();
    std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    settings_ = text.str();
  }
  void TearDown() override {
    // The other tests start from the settings file as it was.
    std::ofstream(GLOBAL::SettingsFilePath, std::ios::binary | std::ios::trunc) << settings_;
    COMPDATA::OutputControl = OutputControlData{};
    RunningProgramFixture::TearDown();
  }
  std::string settings_;
};

TEST_F(OutputDefaultsTest, ANewModelStartsWithTheOutputSelectionSetAsDefault) {
  h.onModal<OutputPreferenceForm>([&](OutputPreferenceForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Output, 2);
    u.select(f.CMB_Digits, "6");
    h.expectMessage(ui::test::StartsWith("Setting current window output selections as the default"), ui::MsgYes);
    u.click(f.BTN_SaveAsDefaults[0]);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1302);  // Analysis > Output Control
  h.verifyAllConsumed();
  EXPECT_NE(COMPDATA::OutputControl.Digits, 6);  // Cancel: the open model keeps its own

  if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
  main->Dispatch(1001);  // File > New
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::OutputControl.Digits, 6);
  h.onModal<OutputPreferenceForm>([](OutputPreferenceForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Output, 2);
    EXPECT_EQ(f.CMB_Digits.text(), "6");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1302);
  h.verifyAllConsumed();
}

}  // namespace
