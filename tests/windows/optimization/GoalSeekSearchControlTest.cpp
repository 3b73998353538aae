// The goal-seek search control window as the user drives it: the record shown on opening, the
// debug switches, the checks of OK, Defaults and Cancel, and the window opened from the Goal Seek
// and Control Manager's numerical control page; that page's user default settings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "platform/ui/Harness.h"
#include "tests/windows/optimization/GoalSeekFixture.h"
#include "windows/optimization/VRKForm.h"
#include "windows/optimization/VRKOptControlForm.h"

namespace {

namespace fs = std::filesystem;
using ui::test::Contains;
using ui::test::StartsWith;
using ui::test::User;

class GoalSeekSearchControlTest : public GoalSeekFixture {
 protected:
  double Entry(int line) const { return Optimization::VrkSearchControl.GradientInfo[static_cast<std::size_t>(line)].Value; }
};

TEST_F(GoalSeekSearchControlTest, ShowsTheRecordChecksAndStoresOnOk) {
  Optimization::OptControlData& r = Optimization::VrkSearchControl;
  r.Method = 2;
  r.GradientInfo[1].Value = 40;
  r.GradientInfo[9].Value = 0.002;
  r.GradientInfo[19].Value = 1;  // comma separated text debug file
  r.GradientInfo[20].Value = -1;
  h.onModal<VRKOptControlForm>([&](VRKOptControlForm& f, User& u) {
    // Method 2 has no name: its empty item is chosen.
    ASSERT_EQ(f.CMB_Method.listCount(), 3);
    EXPECT_EQ(f.CMB_Method.listIndex(), 1);
    EXPECT_EQ(f.CMB_Method.list(1), "");
    EXPECT_EQ(f.CMB_Method.list(2), "SQP  (Sequential Quadratic Programming)");
    EXPECT_EQ(f.Search.TXT_MaxIterations.text(), "40");
    EXPECT_EQ(f.Search.TXT_RelativeFiniteDifference.text(), "0.002");
    EXPECT_EQ(f.Search.CMB_GradientMethod.text(), "Central Difference");
    EXPECT_EQ(f.Debug.CHK_TextDebug.value(), 1);
    EXPECT_EQ(f.Debug.CMB_DebugSeparator.text(), "Comma Separated");
    EXPECT_EQ(f.Debug.CHK_IPRINT.value(), 0);
    EXPECT_FALSE(f.Debug.CMB_IPRINT.enabled());
    // Ticking the optimizer debug file at level 0 chooses level 6.
    u.click(f.Debug.CHK_IPRINT);
    EXPECT_TRUE(f.Debug.CMB_IPRINT.enabled());
    EXPECT_EQ(f.Debug.CMB_IPRINT.text(), "Level 6");
    // Pressing a field shows its entry's help.
    u.mouseDown(f.Search.TXT_RelativeFiniteDifference, 1, 10, 10);
    EXPECT_EQ(f.LBL_Description.caption(), "Description: Relative finite difference step when calculating gradients.");
    // Focus on a list or a click in it shows its entry's help too.
    u.focus(f.Search.CMB_GradientMethod);
    EXPECT_EQ(f.LBL_Description.caption(), "Description: Finite difference method for calculating gradients.");
    u.mouseDown(f.Search.TXT_RelativeFiniteDifference, 1, 10, 10);
    u.select(f.Debug.CMB_IPRINT, "Level 5");
    EXPECT_EQ(f.LBL_Description.caption().rfind("Description: Print a formatted debug file.", 0), 0u);
    u.select(f.Debug.CMB_IPRINT, "Level 6");
    u.mouseDown(f.Search.TXT_RelativeFiniteDifference, 1, 10, 10);
    u.select(f.Search.CMB_GradientMethod, "Forward Difference");
    EXPECT_EQ(f.LBL_Description.caption(), "Description: Finite difference method for calculating gradients.");
    u.select(f.Search.CMB_GradientMethod, "Central Difference");
    // A negative count is refused, naming the field by its label; so is an empty field.
    u.type(f.Search.TXT_ConsecutiveSubIterations, "-3");
    h.expectMessage(Contains("Consecutive Sub-Problem Iterations for Convergence"), ui::MsgOK);
    u.click(f.BTN_OK);
    ASSERT_TRUE(f.visible());
    u.type(f.Search.TXT_ConsecutiveSubIterations, "4");
    f.Search.TXT_AbsoluteFiniteDifference.setText("");  // the user empties the field
    h.expectMessage("A value must be entered for Absolute Finite Difference Step Size.", ui::MsgOK);
    u.click(f.BTN_OK);
    ASSERT_TRUE(f.visible());
    u.type(f.Search.TXT_AbsoluteFiniteDifference, "0.0001");
    u.select(f.CMB_Method, "SQP  (Sequential Quadratic Programming)");
    u.select(f.Search.CMB_GradientMethod, "Forward Difference");
    u.type(f.Search.TXT_MaxIterations, "25");
    u.click(f.Debug.CHK_TextDebug);  // off
    u.click(f.BTN_OK);
  });
  EXPECT_TRUE(VRKOptControlForm::ShowSearchControl(h, nullptr));
  h.verifyAllConsumed();
  EXPECT_EQ(r.Method, 3);
  EXPECT_EQ(Entry(1), 25.0);
  EXPECT_EQ(Entry(4), 4.0);
  EXPECT_DOUBLE_EQ(Entry(10), 0.0001);
  EXPECT_EQ(Entry(18), 6.0);
  EXPECT_EQ(Entry(19), 0.0);
  EXPECT_EQ(Entry(20), 0.0);
}

TEST_F(GoalSeekSearchControlTest, DefaultsShowUntilOkAndCancelKeepsTheRecord) {
  Optimization::OptControlData& r = Optimization::VrkSearchControl;
  r.Method = 3;
  r.GradientInfo[7].Value = 0.5;
  r.GradientInfo[8].Value = 0.25;
  r.GradientInfo[20].Value = 0;
  const Optimization::OptControlData before = r;
  for (const bool ok : {false, true}) {
    h.onModal<VRKOptControlForm>([&](VRKOptControlForm& f, User& u) {
      u.click(f.BTN_Defaults);
      // The goal-seek defaults: method 1, the tighter convergence, central differences.
      EXPECT_EQ(f.CMB_Method.listIndex(), 0);
      EXPECT_EQ(f.Search.TXT_AbsoluteObjConvergence.text(), "1E-06");
      EXPECT_EQ(f.Search.TXT_RelativeObjConvergence.text(), "1E-05");
      EXPECT_EQ(f.Search.CMB_GradientMethod.text(), "Central Difference");
      EXPECT_EQ(r.GradientInfo[7].Value, 0.5);
      u.click(f.BTN_Help);  // no help topic: nothing happens
      u.click(ok ? f.BTN_OK : f.BTN_Cancel);
    });
    EXPECT_EQ(VRKOptControlForm::ShowSearchControl(h, nullptr), ok);
    h.verifyAllConsumed();
    if (!ok) {
      EXPECT_EQ(r.Method, before.Method);
      EXPECT_EQ(Entry(7), 0.5);
      EXPECT_EQ(Entry(20), 0.0);
    }
  }
  EXPECT_EQ(r.Method, 1);
  EXPECT_DOUBLE_EQ(Entry(7), 1e-6);
  EXPECT_DOUBLE_EQ(Entry(8), 0.00001);
  EXPECT_EQ(Entry(20), -1.0);
}

TEST_F(GoalSeekSearchControlTest, OwnWeightingFactorsShowTheirColumnAndItsNote) {
  Jct(kAssignedPressure, 1);
  Jct(kBranch, 2);
  Pipe(1, 1, 2);
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 3);
    u.click(f.OPT_GoalWeighting[0]);
    EXPECT_FALSE(f.LBL_GoalWeighting.visible());
    u.click(f.OPT_GoalWeighting[2]);
    EXPECT_TRUE(f.LBL_GoalWeighting.visible());
    EXPECT_EQ(f.LBL_GoalWeighting.caption(), "Specify weighting factors on Goals tab");
    u.click(f.BTN_OK);
  });
  VRKForm::ShowManager(h, nullptr);
  // Reopened, the choice kept shows the note again.
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    EXPECT_TRUE(f.OPT_GoalWeighting[2].value());
    EXPECT_TRUE(f.LBL_GoalWeighting.visible());
    u.click(f.BTN_Cancel);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
}

TEST_F(GoalSeekSearchControlTest, OpensFromTheManagersNumericalControlPage) {
  Jct(kAssignedPressure, 1);
  Jct(kBranch, 2);
  Pipe(1, 1, 2);
  Optimization::VrkSearchControl.Method = 1;
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 3);
    // The search window starts from the page as typed, and its OK comes back to the page.
    u.type(f.Search.TXT_MaxIterations, "33");
    h.onModal<VRKOptControlForm>([&](VRKOptControlForm& s, User& su) {
      EXPECT_EQ(s.Search.TXT_MaxIterations.text(), "33");
      su.select(s.CMB_Method, "SQP  (Sequential Quadratic Programming)");
      su.type(s.Search.TXT_MaxSubIterations, "9");
      su.click(s.BTN_OK);
    });
    u.click(f.BTN_SearchMethod);
    EXPECT_EQ(f.Search.TXT_MaxSubIterations.text(), "9");
    // Cancel in the search window leaves the page's values alone.
    h.onModal<VRKOptControlForm>([&](VRKOptControlForm& s, User& su) {
      su.type(s.Search.TXT_MaxSubIterations, "500");
      su.click(s.BTN_Cancel);
    });
    u.click(f.BTN_SearchMethod);
    EXPECT_EQ(f.Search.TXT_MaxSubIterations.text(), "9");
    u.click(f.BTN_OK);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
  EXPECT_EQ(Optimization::VrkSearchControl.Method, 3);
  EXPECT_EQ(Entry(1), 33.0);
  EXPECT_EQ(Entry(3), 9.0);
}

TEST_F(GoalSeekSearchControlTest, UserDefaultsGoThroughTheSettingsFileAndLeaveTheRecord) {
  const std::string savedPath = GLOBAL::SettingsFilePath;
  const fs::path folder = fs::temp_directory_path() / ("rurevuv_vrk_defaults_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  GLOBAL::SettingsFilePath = (folder / "settings.ini").string();
  Optimization::VrkSearchControl.GradientInfo[1].Value = 60;
  h.onModal<VRKForm>([&](VRKForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 3);
    // Nothing to recall before defaults are set; a declined question writes nothing.
    h.expectMessage(StartsWith(GLOBAL::SettingsFilePath + " file not found."), ui::MsgOK);
    u.click(f.BTN_UserDefault);
    u.type(f.Search.TXT_MaxIterations, "222");
    h.expectMessage(StartsWith("Setting current window solution control preferences as the default"), ui::MsgNo);
    u.click(f.BTN_SetAsDefault);
    EXPECT_FALSE(fs::exists(GLOBAL::SettingsFilePath));
    h.expectMessage(StartsWith("Setting current window solution control preferences as the default"), ui::MsgYes);
    u.click(f.BTN_SetAsDefault);
    EXPECT_EQ(Entry(1), 60.0);  // the record keeps its value
    u.type(f.Search.TXT_MaxIterations, "5");
    u.click(f.BTN_UserDefault);
    EXPECT_EQ(f.Search.TXT_MaxIterations.text(), "222");
    u.click(f.BTN_Cancel);
  });
  VRKForm::ShowManager(h, nullptr);
  h.verifyAllConsumed();
  EXPECT_EQ(Entry(1), 60.0);
  std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("[VRK Preferences]"), std::string::npos);
  GLOBAL::SettingsFilePath = savedPath;
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace
