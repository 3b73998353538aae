// The optimization control window and its advanced window as the user drives them: the type,
// strategy and method rules, the field checks, Cancel after Default and Recall, the control
// format file, the cost settings, and the advanced window's parts, checks and stored lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/CommonMessages.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptimizationControlForm.h"

namespace {

namespace fs = std::filesystem;
using ui::test::StartsWith;
using ui::test::User;

// Typing a backspace over the selected text empties a box.
void Empty(User& u, ui::TextBox& box) { u.type(box, "\b"); }

// Each test starts from a freshly initialised control record and default cost settings, and has a
// temporary folder of its own to write to. Both records are globals that the windows edit
// directly, so they are set before a test and reset after it.
class OptimizationControlWindowsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMMON::SetBeepHandler([] {});
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
    Optimization::Objective = Optimization::ObjectiveData{};
    // The process id in the name keeps two test runs going at the same time out of each other's
    // folder. Tests of one run share the path in turn, which is why TearDown empties it.
    dir_ = fs::temp_directory_path() / ("rurevuv_opt_control_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    Optimization::OptControl = Optimization::OptControlData{};
    Optimization::Objective = Optimization::ObjectiveData{};
    // With an error_code, remove_all reports a failure instead of throwing, so a file that cannot
    // be removed does not fail the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    ProjectFixture::TearDown();
  }
  // Holds the scripted answers. A handler given to onModal has to be in place before the window is
  // shown, because the show call returns only after the handler has closed the window.
  ui::test::Harness h;
  fs::path dir_;
};

// The option index is not the stored level: level 5 shows as option 3, and option 2 is stored as
// level 4. The method box depends on the strategy in the same way: method 7 is shown among the
// five genetic entries, while row 1 of the four gradient entries is stored as method 3.
TEST_F(OptimizationControlWindowsTest, TheTypeDecidesTheStrategiesAndMethodsOffered) {
  Optimization::OptControl.OptimizationLevel = 5;
  Optimization::OptControl.GeneralStrategy = 1;
  Optimization::OptControl.Method = 7;
  h.onModal<OptimizationControlForm>([](OptimizationControlForm& f, User& u) {
    EXPECT_TRUE(f.OPT_Optimize[3].value());
    EXPECT_TRUE(f.OPT_Strategy[1].value());
    ASSERT_EQ(f.CMB_OptimizationMethod.listCount(), 5);
    EXPECT_EQ(f.CMB_OptimizationMethod.text(), "Genetic Algorithm - Start Continuous SQP");
    // Continuous optimization has no genetic search: the gradient methods, MMFD first.
    u.click(f.OPT_Optimize[2]);
    EXPECT_TRUE(f.OPT_Strategy[0].value());
    EXPECT_FALSE(f.OPT_Strategy[1].enabled());
    ASSERT_EQ(f.CMB_OptimizationMethod.listCount(), 4);
    EXPECT_EQ(f.CMB_OptimizationMethod.list(1), "Sequential Quadratic Programming");
    EXPECT_EQ(f.CMB_OptimizationMethod.text(), "Modified Method of Feasible Directions");
    // Without optimization nothing of the search or the objective can be edited.
    u.click(f.OPT_Optimize[0]);
    EXPECT_FALSE(f.CMB_OptimizationMethod.effectivelyEnabled());
    EXPECT_FALSE(f.LST_Objectives.effectivelyEnabled());
    // Choosing a type with optimization again enables the method box, which option 0 had switched
    // off, so that a method can be selected.
    u.click(f.OPT_Optimize[2]);
    u.select(f.CMB_OptimizationMethod, 1);
    u.click(f.BTN_OK);
  });
  OptimizationControlForm::ShowOptimization(h, nullptr);
  h.verifyAllConsumed();
  EXPECT_EQ(Optimization::OptControl.OptimizationLevel, 4);
  EXPECT_EQ(Optimization::OptControl.GeneralStrategy, 0);
  EXPECT_EQ(Optimization::OptControl.Method, 3);
  // OK lowers the saved flag, so the model counts as having unsaved changes.
  EXPECT_FALSE(GLOBAL::DataSaved);
}

// Each row opens a window of its own and types one text into one box. The check runs when the
// focus leaves the box, not on OK. A life of 0 is accepted but a cost limit of 0 is not; an empty
// box is accepted for both.
TEST_F(OptimizationControlWindowsTest, FieldChecksRefuseNegativeLivesAndNoPositiveCostLimit) {
  struct Case {
    bool life;
    const char* text;
    const char* refusal;  // empty: accepted
  };
  const Case cases[] = {
      {true, "-5", "A negative System Life is not allowed."},
      {true, "0", ""},
      {true, "", ""},
      {false, "0", "The Max Initial Cost must be greater than zero."},
      {false, "", ""},
      {false, "2500", ""},
  };
  Optimization::OptControl.OptimizationLevel = 5;
  // The cost types are counted from 1, so a count of 1 goes with the entry at index 1.
  Optimization::OptControl.NumberOfObjectiveCostTypes = 1;
  Optimization::OptControl.ObjectiveCostTypes[1] = 3;  // maintenance: the cost limit applies
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    h.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, User& u) {
      ui::TextBox& box = c.life ? f.TXT_Life : f.TXT_MaxInitialCost;
      ASSERT_TRUE(box.effectivelyEnabled());
      // An empty text has no key to type, so that case goes through Empty, which sends a
      // backspace.
      if (*c.text) u.type(box, c.text);
      else Empty(u, box);
      // The answer is queued before the focus moves, since moving it is what raises the message.
      if (*c.refusal) h.expectMessage(StartsWith(c.refusal), ui::MsgOK);
      u.focus(f.TXT_InterestRate);
      // Checked here and not only after the window, so that a message raised later, by Cancel,
      // could not pass for the one expected on leaving the box.
      h.verifyAllConsumed();
      // Empty is accepted by both checks, so the click on Cancel does not raise the refusal a
      // second time.
      if (*c.refusal) Empty(u, box);  // the refused box keeps the focus
      u.click(f.BTN_Cancel);
    });
    OptimizationControlForm::ShowOptimization(h, nullptr);
  }
  h.verifyAllConsumed();
}

// Default and Recall write into the global record while the window is still open. Cancel therefore
// has to put the earlier record back; dropping the texts in the window would not be enough.
TEST_F(OptimizationControlWindowsTest, CancelAfterDefaultAndRecallLeavesBothRecordsAsTheyWere) {
  Optimization::OptControlData& c = Optimization::OptControl;
  c.OptimizationLevel = 5;
  c.Method = 3;
  // 42 differs from the default of 100 checked below, so the effect of Default can be seen.
  c.GradientInfo[1].Value = 42;
  Optimization::Objective.InterestRate = 4.5f;
  // The preferences line turns the search settings into one text, which lets a single comparison
  // cover them before and after.
  const std::string before = Optimization::OptimizationPreferencesLine(c);
  const fs::path format = dir_ / "format.dat";
  h.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, User& u) {
    // Saving a control format writes the window's search settings but keeps the record's.
    u.click(f.OPT_Strategy[1]);
    h.onFileDialog(ui::SaveDialog).returns(format.string());
    u.click(f.BTN_SaveAsDefaults);
    EXPECT_EQ(Optimization::OptimizationPreferencesLine(Optimization::OptControl), before);
    u.click(f.BTN_Default);
    EXPECT_TRUE(f.OPT_Strategy[0].value());
    EXPECT_EQ(Optimization::OptControl.GradientInfo[1].Value, 100.0);  // the defaults at once
    h.onFileDialog(ui::OpenDialog).returns(format.string());
    u.click(f.BTN_RecallDefault);
    EXPECT_TRUE(f.OPT_Strategy[1].value());  // the format's genetic search
    EXPECT_EQ(Optimization::OptControl.GeneralStrategy, 1);
    // Typed after the recall and not confirmed: the stored rate has to stay 4.5.
    u.type(f.TXT_InterestRate, "9");
    u.click(f.BTN_Cancel);
  });
  OptimizationControlForm::ShowOptimization(h, nullptr);
  h.verifyAllConsumed();
  EXPECT_EQ(Optimization::OptimizationPreferencesLine(Optimization::OptControl), before);
  EXPECT_EQ(Optimization::OptControl.Method, 3);
  // The interest rate belongs to the other record, which the preferences line of OptControl is not
  // built from. 4.5 is exact in a float, so plain equality holds.
  EXPECT_EQ(Optimization::Objective.InterestRate, 4.5f);
}

TEST_F(OptimizationControlWindowsTest, CostSettingsKeepTheCostsChosenWithoutOptimization) {
  Optimization::OptControl.OptimizationLevel = 5;
  // Energy costs only: one category and one cost kind, chosen.
  h.onModal<OptimizationControlForm>([](OptimizationControlForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Cost Settings");
    EXPECT_FALSE(f.FRM_Parameters.visible());
    EXPECT_EQ(f.CMB_ObjectiveType.listCount(), 1);
    ASSERT_EQ(f.LST_Objectives.listCount(), 1);
    EXPECT_EQ(f.LST_Objectives.list(0), "Operation/Energy");
    EXPECT_TRUE(f.LST_Objectives.selected(0));
    EXPECT_FALSE(f.CHK_AlwaysWarn.visible());
    u.click(f.BTN_Cancel);
  });
  // The last argument selects the view: true gives the energy costs alone, false the cost settings
  // with their choice of costs.
  OptimizationControlForm::ShowWBH(h, nullptr, true);
  // The cost settings: calculate the material and installation costs.
  h.onModal<OptimizationControlForm>([](OptimizationControlForm& f, User& u) {
    u.click(f.OPT_Optimize[1]);
    u.select(f.LST_Objectives, "Material");
    u.select(f.LST_Objectives, "Installation");
    u.click(f.BTN_OK);
  });
  OptimizationControlForm::ShowWBH(h, nullptr, false);
  h.verifyAllConsumed();
  // The window opened on level 5, and OK in the cost settings turns optimization off. Option 1 is
  // stored as cost level 2 in the objective instead.
  EXPECT_EQ(Optimization::OptControl.OptimizationLevel, 0);
  EXPECT_EQ(Optimization::Objective.CostLevel, 2);
  ASSERT_EQ(Optimization::Objective.NumberOfCostTypes, 2);
  // The chosen costs are stored from index 1: Material as 1, Installation as 2.
  EXPECT_EQ(Optimization::Objective.CostTypes[1], 1);
  EXPECT_EQ(Optimization::Objective.CostTypes[2], 2);
}

// ---- the advanced window ----

TEST_F(OptimizationControlWindowsTest, AdvancedWindowOpensThePartsOfTheMethod) {
  struct Case {
    std::int16_t method, type;
    int tab;
    bool gradient, discrete, penalty, genetic;
  };
  // Methods 1, 2 and 4 open on tab 0, methods 5, 6 and 9 on tab 1 with the genetic part. Methods 6
  // and 9 have the gradient part active as well, method 5 does not.
  const Case cases[] = {
      {1, 3, 0, true, true, true, false}, {2, 2, 0, true, false, false, false}, {4, 2, 0, true, false, true, false},
      {5, 3, 1, false, true, false, true}, {6, 3, 1, true, false, false, true}, {9, 3, 1, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    AdvancedOptControlForm f(h);
    // Method and type are set before load, which works out from them the tab and the active parts.
    f.MethodChosen = c.method;
    f.TypeChosen = c.type;
    f.load();
    EXPECT_EQ(f.TAB_Specs.tab(), c.tab);
    EXPECT_EQ(f.GradientActive, c.gradient);
    EXPECT_EQ(f.DiscreteActive, c.discrete);
    EXPECT_EQ(f.PenaltyActive, c.penalty);
    EXPECT_EQ(f.GeneticActive, c.genetic);
    EXPECT_EQ(f.Debug.CHK_IPRINT.enabled(), c.gradient);
    f.unload();
  }
}

TEST_F(OptimizationControlWindowsTest, AdvancedWindowChecksAndStoresTheOpenParts) {
  // Set to a value other than 0 so that the clearing done by OK shows at the end.
  Optimization::OptControl.GradientInfo[18].Value = 3;  // a debug file the genetic search does not write
  h.onModal<AdvancedOptControlForm>([&](AdvancedOptControlForm& f, User& u) {
    u.mouseDown(f.TXT_GACrossoverRate, 1, 10, 10);
    EXPECT_EQ(f.LBL_Description.caption(), "Description: Crossover rate for genetic algorithm.");
    u.type(f.TXT_GARandomNumberSeed, "0");
    h.expectMessage(StartsWith("The Random Number Seed must be greater than zero."), ui::MsgOK);
    u.click(f.BTN_OK);
    // A refused OK leaves the window open, so the same handler can go on correcting the fields.
    ASSERT_TRUE(f.visible());
    // An emptied box reads as 0: refused for the seed, stored for the mutation rate.
    Empty(u, f.TXT_GARandomNumberSeed);
    h.expectMessage(StartsWith("The Random Number Seed must be greater than zero."), ui::MsgOK);
    u.click(f.BTN_OK);
    ASSERT_TRUE(f.visible());
    u.type(f.TXT_GARandomNumberSeed, "123");
    // Makes sure the box held a rate before it is emptied; otherwise the 0 stored later would
    // prove nothing.
    EXPECT_NE(f.TXT_GAMutationRate.text(), "");
    Empty(u, f.TXT_GAMutationRate);
    // The second way of counting generations fills in 100 and empties the box for consecutive
    // generations.
    u.click(f.OPT_GAGenerations[1]);
    EXPECT_EQ(f.TXT_Generations.text(), "100");
    EXPECT_EQ(f.TXT_GenerationsConsecutive.text(), "");
    u.type(f.TXT_Generations, "50");
    u.click(f.BTN_OK);
  });
  AdvancedOptControlForm f(h);
  f.MethodChosen = 5;
  f.show(ui::Modal);
  h.verifyAllConsumed();
  EXPECT_FALSE(f.Cancelled);
  // A reference into the global record, so the check after the second window reads the values as
  // they are then.
  const auto& ga = Optimization::OptControl.GeneticInfo;
  EXPECT_EQ(ga[3].Value, 50.0);
  EXPECT_EQ(ga[5].Value, 0.0);
  EXPECT_EQ(ga[4].Value, 123.0);
  EXPECT_EQ(ga[9].Value, 0.0);
  EXPECT_EQ(Optimization::OptControl.GradientInfo[18].Value, 0.0);
  f.unload();

  // The scale factors lie above 0 and at most 1; Defaults then Cancel changes nothing.
  h.onModal<AdvancedOptControlForm>([&](AdvancedOptControlForm& a, User& u) {
    // Method 9 opens on the genetic page, so the frame of page 0 stays disabled until its tab is
    // chosen.
    EXPECT_FALSE(a.FRM_TabFolder0.enabled());
    u.selectTab(a.TAB_Specs, 0);  // a page chosen by hand opens
    u.type(a.TXT_ConstraintScaleFactor, "1.5");
    h.expectMessage(StartsWith("A Additional Constraint Scale Factor greater than 1"), ui::MsgOK);
    u.click(a.BTN_OK);
    u.type(a.TXT_ConstraintScaleFactor, "1");
    u.click(a.BTN_Defaults);
    EXPECT_EQ(a.TXT_GenerationsConsecutive.text(), "10");
    u.click(a.BTN_Cancel);
  });
  AdvancedOptControlForm again(h);
  again.MethodChosen = 9;
  again.show(ui::Modal);
  h.verifyAllConsumed();
  EXPECT_TRUE(again.Cancelled);
  // Defaults changed only what the window showed: the 50 stored by the first window is still there
  // after Cancel.
  EXPECT_EQ(ga[3].Value, 50.0);
  again.unload();
}

}  // namespace
