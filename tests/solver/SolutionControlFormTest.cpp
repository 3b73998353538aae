// The Solution Control window: what it shows of the settings, what OK stores, and the entries it
// refuses or asks about.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common/COMMON.h"
#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "solver/SolutionControlForm.h"
#include "tests/support/ProjectFixture.h"

using ui::test::Harness;
using ui::test::User;

namespace {

// Drives the Solution Control window through scripted modal sessions, then inspects the global
// COMPDATA::SolutionControl record that the window loads from and that OK writes to. A test
// arranges the record, passes a script to Edit, and checks the returned cancel state, the stored
// fields or both. Because the record is shared and outlives the window, its state must be set
// before Edit is called, and a second Edit in the same test starts from what the first one stored.
// The completeness test needs no window: it passes its own local records to a static function of
// the form.
class SolutionControlFormTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::InputPrefs = InputPrefsData{};
    COMPDATA::ResetDefaultUnits();
    COMPDATA::GeneralPrefs.ConfirmClear = 0;
  }
  void TearDown() override {
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }

  // Opens the window on the working record and lets the script act in it; true when it stayed
  // open (the script must then close it) or was cancelled.
  bool Edit(const std::function<void(SolutionControlForm&, User&)>& script, bool fromMenu = true) {
    bool cancelled = true;
    // Registered before show, because a modal show returns only once the window has closed, so the
    // script has to run inside it.
    h.onModal<SolutionControlForm>([&](SolutionControlForm& f, User& u) { script(f, u); });
    SolutionControlForm form(h);
    // Must be set before load, so that the caller's choice is already known while the window fills
    // and enables its controls.
    form.CalledFromMenu = fromMenu;
    form.load();
    form.show(ui::Modal);
    // Read between show and unload, when the user's decision is final and the form has not yet
    // been taken down.
    cancelled = form.Cancelled;
    form.unload();
    h.verifyAllConsumed();
    return cancelled;
  }

  // A member rather than a local of Edit, because the scripts also call expectMessage on it while
  // the window is open.
  Harness h;
};

TEST_F(SolutionControlFormTest, OkStoresTolerancesByKindAndUnit) {
  struct Case {
    const char* name;
    int option;         // flow tolerance kind chosen
    const char* value;  // absolute tolerance typed
    const char* unit;
    // In these rows the stored kind equals the index of the option clicked, while absType is 1 for
    // the mass unit and 0 for the other two.
    std::int16_t kind, absType;
    float absTol;
    const char* storedUnit;
  };
  const Case cases[] = {
      {"mass unit", 0, "0.5", "kg/sec", 0, 1, 0.5f, "kg/sec"},
      {"volumetric unit", 2, "3", "gal/min", 2, 0, 3.0f, "gal/min"},
      // Relative only: no absolute tolerance, the preferred (volumetric) kind and no unit.
      {"relative", 1, "", "", 1, 0, 0.0f, "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COMPDATA::SolutionControl = SolutionControlData{};
    // A nonzero starting value lets the relative row prove that OK overwrites an unused absolute
    // tolerance: 7 must become 0.
    COMPDATA::SolutionControl.FlowAbsTol = 7.0f;
    const bool cancelled = Edit([&](SolutionControlForm& f, User& u) {
      u.click(f.OPT_FlowToleranceType[c.option]);
      if (*c.unit) {
        // The list offers the units of the preferred kind; another kind's unit is set as stored.
        f.CMB_Flowrate_AbsToleranceUnits.clear();
        // The list was just cleared, so the added unit is entry 0, the one selected next.
        f.CMB_Flowrate_AbsToleranceUnits.addItem(c.unit);
        f.CMB_Flowrate_AbsToleranceUnits.setListIndex(0);
        u.type(f.TXT_Flowrate_Tolerance[0], c.value);
      }
      // Box 0 takes the absolute tolerance and box 1 the relative one; option 2 fills both, option
      // 0 only the first.
      if (c.option != 0) u.type(f.TXT_Flowrate_Tolerance[1], "0.001");
      u.click(f.BTN_OK);
    });
    EXPECT_FALSE(cancelled);
    const SolutionControlData& r = COMPDATA::SolutionControl;
    EXPECT_EQ(r.FlowTolType, c.kind);
    EXPECT_EQ(r.FlowAbsTolType, c.absType);
    EXPECT_FLOAT_EQ(r.FlowAbsTol, c.absTol);
    EXPECT_EQ(r.FlowAbsTolUnits, c.storedUnit);
  }
}

TEST_F(SolutionControlFormTest, EntriesOutsideTheirLimitsKeepTheWindowOpen) {
  struct Case {
    const char* name;
    std::function<ui::TextBox&(SolutionControlForm&)> box;
    const char* text;
    const char* warning;  // a part of the box's text
  };
  // Each text sits exactly on its limit (10, 1 and 0), which shows that the limits themselves are
  // refused, not just values below them.
  const Case cases[] = {
      {"AutoDetect must exceed 10", [](SolutionControlForm& f) -> ui::TextBox& { return f.TXT_AutoDetect; }, "10",
       "Iteration AutoDetect"},
      {"V/Vsm must exceed 1", [](SolutionControlForm& f) -> ui::TextBox& { return f.TXT_VsmMultiplier; }, "1",
       "Initial Guess V/Vsm Ratio"},
      {"iterations above 0", [](SolutionControlForm& f) -> ui::TextBox& { return f.TXT_MaxIterations; }, "0",
       "Number of Iterations"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COMPDATA::SolutionControl = SolutionControlData{};
    const bool cancelled = Edit([&](SolutionControlForm& f, User& u) {
      u.selectTab(f.SSTab, 1);
      // A starts-with test on the case name, so renaming that row changes which tab is opened. Its
      // box is on tab 2, which is made visible before it is selected.
      if (std::string(c.name).rfind("V/Vsm", 0) == 0) {
        f.SSTab.setTabVisible(2, true);
        u.selectTab(f.SSTab, 2);
      }
      u.type(c.box(f), c.text);
      // Queued before the click, since the box appears while OK is being handled.
      h.expectMessage(ui::test::Contains(c.warning), ui::MsgOK);
      u.click(f.BTN_OK);
      EXPECT_TRUE(f.visible());
      // The refused OK leaves the modal window open, so the script has to close it or Edit would
      // not return.
      u.click(f.BTN_Cancel);
    });
    EXPECT_TRUE(cancelled);
    // In the first row a stored entry would show here as 10 instead of the record's initial 100.
    EXPECT_EQ(COMPDATA::SolutionControl.AutoDetect, 100);  // nothing stored
  }
}

TEST_F(SolutionControlFormTest, EmptyOptionalBoxesStoreTheirDefaults) {
  COMPDATA::SysProps.PropertyVariation = 2;
  COMPDATA::SolutionControl.TempLimitUpper = 700.0f;
  COMPDATA::SolutionControl.TempLimitUnits = "deg. F";
  EXPECT_FALSE(Edit([&](SolutionControlForm& f, User& u) {
    u.selectTab(f.SSTab, 1);
    EXPECT_EQ(f.TXT_MaximumTemperatureLimit.text(), "700");
    f.TXT_AutoDetect.setText("");
    f.TXT_MaximumTemperatureLimit.setText("");
    f.TXT_VsmMultiplier.setText("");
    u.click(f.BTN_OK);
  }));
  const SolutionControlData& r = COMPDATA::SolutionControl;
  // Empty is handled apart from the range check: 0 is stored here, although a typed 10 is refused
  // as too low.
  EXPECT_EQ(r.AutoDetect, 0);
  EXPECT_FLOAT_EQ(r.VsmMultiplier, 2.0f);
  EXPECT_EQ(r.TempLimitUpper, -10000.0f);
  // The script never touches the lower limit, yet it ends at the same -10000 as the emptied upper
  // one.
  EXPECT_EQ(r.TempLimitLower, -10000.0f);
  EXPECT_EQ(r.TempLimitUnits, "None");
}

TEST_F(SolutionControlFormTest, ConstantPropertiesLeaveTheTemperatureSettingsAlone) {
  COMPDATA::SysProps.PropertyVariation = 0;
  COMPDATA::SolutionControl.TempTolType = 3;
  COMPDATA::SolutionControl.TempAbsTol = 0.5f;
  COMPDATA::SolutionControl.TempLimitUpper = 900.0f;
  COMPDATA::SolutionControl.TempLimitUnits = "deg. R";
  EXPECT_FALSE(Edit([&](SolutionControlForm& f, User& u) {
    EXPECT_FALSE(f.FRM_Temperature.enabled());
    EXPECT_FALSE(f.FRM_TemperatureLimits.enabled());
    // The box is blank although the record holds 0.5, so OK must skip the disabled groups; reading
    // them back would wipe the stored values.
    EXPECT_TRUE(f.TXT_Temperature_Tolerance[0].text().empty());
    u.click(f.BTN_OK);
  }));
  const SolutionControlData& r = COMPDATA::SolutionControl;
  EXPECT_EQ(r.TempTolType, 3);
  EXPECT_FLOAT_EQ(r.TempAbsTol, 0.5f);
  EXPECT_FLOAT_EQ(r.TempLimitUpper, 900.0f);
  EXPECT_EQ(r.TempLimitUnits, "deg. R");
}

TEST_F(SolutionControlFormTest, UnusualRelaxationsAreQuestionedOrRefused) {
  // A flow relaxation below 0.01 is asked about; No puts the recommended minimum back.
  EXPECT_FALSE(Edit([&](SolutionControlForm& f, User& u) {
    u.selectTab(f.SSTab, 1);
    u.click(f.OPT_Relax[1]);
    // Choosing this option fills in 0.1 and 0.5, the starting values the script then edits.
    EXPECT_EQ(f.TXT_FlowRelaxation.text(), "0.1");
    EXPECT_EQ(f.TXT_PressureRelaxation.text(), "0.5");
    u.type(f.TXT_FlowRelaxation, "0.005");
    h.expectMessage("The Flow Rate Relaxation of 0.005 is less than the recommended minimum value of 0.01. Are you "
                    "sure you want to use 0.005?",
                    ui::MsgNo);
    // Moving the focus away is what triggers the question, so the expected message has to be
    // queued after typing and before this line.
    u.focus(f.TXT_PressureRelaxation);
    EXPECT_EQ(f.TXT_FlowRelaxation.text(), "0.01");
    u.type(f.TXT_PressureRelaxation, "0.7");
    h.expectMessage(ui::test::StartsWith("The Pressure Relaxation of 0.7 is not equal to either of the two recommended "
                                         "values of 0.5 or 1. This will likely cause the model to not converge."),
                    ui::MsgYes);
    u.focus(f.TXT_MaxIterations);
    u.click(f.BTN_OK);
  }));
  EXPECT_EQ(COMPDATA::SolutionControl.RelaxationType, 1);
  EXPECT_FLOAT_EQ(COMPDATA::SolutionControl.FlowRelaxation, 0.01f);
  // Yes keeps the unusual 0.7 as typed, whereas No above turned 0.005 into 0.01.
  EXPECT_FLOAT_EQ(COMPDATA::SolutionControl.PresRelaxation, 0.7f);
  EXPECT_EQ(COMPDATA::SolutionControl.AutoRelax, -1);

  // Above 1 is refused by the range check.
  EXPECT_TRUE(Edit([&](SolutionControlForm& f, User& u) {
    u.selectTab(f.SSTab, 1);
    u.click(f.OPT_Relax[1]);
    u.type(f.TXT_FlowRelaxation, "1.5");
    h.expectMessage("A Relaxation greater than 1 is not allowed. Please enter a new Relaxation.", ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    u.type(f.TXT_FlowRelaxation, "0.2");
    u.click(f.BTN_Cancel);
  }));
  EXPECT_EQ(COMPDATA::SolutionControl.RelaxationType, 1);
  // Still the value from the first session: neither the refused 1.5 nor the cancelled 0.2 reached
  // the record.
  EXPECT_FLOAT_EQ(COMPDATA::SolutionControl.FlowRelaxation, 0.01f);
}

TEST_F(SolutionControlFormTest, DuringARunTheHistorySwitchCannotChange) {
  // The final argument, false, becomes CalledFromMenu, and that alone marks the window as opened
  // during a run.
  Edit(
      [&](SolutionControlForm& f, User& u) {
        EXPECT_FALSE(f.CHK_KeepHistory.enabled());
        u.click(f.BTN_Cancel);
      },
      false);
}

TEST(SolutionSettingsComplete, ATolerancePairOrLimitOfZeroIsIncomplete) {
  struct Case {
    const char* name;
    std::function<void(SolutionControlData&)> change;
    std::int16_t properties;
    bool complete;
  };
  // Each row after the first makes a single change to a default record, so the result can be
  // traced to that setting. The two temperature rows differ only in the properties value: 1
  // ignores the zero tolerance, 2 counts it.
  const Case cases[] = {
      {"defaults", [](SolutionControlData&) {}, 0, true},
      {"relative pressure of 0", [](SolutionControlData& r) { r.PresRelTol = 0.0f; }, 0, false},
      {"absolute flow kind without a value", [](SolutionControlData& r) { r.FlowTolType = 2; }, 0, false},
      {"temperature ignored without heat transfer", [](SolutionControlData& r) { r.TempRelTol = 0.0f; }, 1, true},
      {"temperature counts with heat transfer", [](SolutionControlData& r) { r.TempRelTol = 0.0f; }, 2, false},
      {"fixed relaxation of 0", [](SolutionControlData& r) { r.RelaxationType = 1; r.PresRelaxation = 0.0f; }, 0,
       false},
      {"no iterations", [](SolutionControlData& r) { r.MaxIterations = 0; }, 0, false},
  };
  for (const Case& c : cases) {
    SolutionControlData record;
    c.change(record);
    EXPECT_EQ(SolutionControlForm::SettingsComplete(record, c.properties), c.complete) << c.name;
  }
}

}  // namespace

namespace {

// Without a settings file there are no user defaults: the user is told so and the window keeps
// what the user typed.
TEST_F(SolutionControlFormTest, UserDefaultWithoutASettingsFileKeepsWhatWasTyped) {
  const std::string saved = GLOBAL::SettingsFilePath;
  // The folder in the middle of the path is not created here, so opening the file is meant to
  // fail.
  GLOBAL::SettingsFilePath = (std::filesystem::temp_directory_path() / "no-such-folder" / "none.ini").string();
  Edit([this](SolutionControlForm& f, User& u) {
    u.selectTab(f.SSTab, 1);
    u.type(f.TXT_MaxIterations, "1234");
    // The expected text begins with the path just assigned, so it has to be built after that
    // assignment.
    h.expectMessage(GLOBAL::SettingsFilePath +
                        " file not found. Defaults must first be Set before they can be recalled as User defaults.",
                    ui::MsgOK);
    u.click(f.BTN_UserDefault);
    EXPECT_EQ(f.TXT_MaxIterations.text(), "1234");
    u.click(f.BTN_Cancel);
  });
  // The path is global, so it is put back for the tests that follow.
  GLOBAL::SettingsFilePath = saved;
}

}  // namespace
