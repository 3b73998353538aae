// What a user chooses in the pipe and junction windows survives: each case works a window on a
// model drawn on the Workspace as a user does, presses OK, opens the window again and reads what
// it shows and what the model holds; then saves the model, opens it again and looks once more.
// Any message box a case does not expect fails it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/windows/AddLossPipeForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/WorkspaceFixture.h"
#include "tests/windows/PipeWindowFixture.h"
#include "windows/junctions/ElbowForm.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/JctWindow.h"
#include "common/WORKMOD_Common.h"
#include "windows/junctions/ControlValveForm.h"
#include "windows/junctions/PumpForm.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/WorkspacePreferenceForm.h"

namespace fs = std::filesystem;
using ui::test::Harness;
using ui::test::User;

namespace {

// File Save As under a name in the settings folder, File New, then File Open of that file.
void SaveNewAndOpen(Harness& h, CMainWindow& main, const std::string& name) {
  // RUREVUV_HOME has to be set, since the result of getenv goes straight into the path.
  const fs::path file = fs::path(std::getenv("RUREVUV_HOME")) / name;
  // The dialog's answer is queued before the command is dispatched, because the dialog asks for it
  // while Dispatch runs. The open dialog below follows the same order.
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  main.Dispatch(1005);
  ASSERT_TRUE(fs::exists(file));
  main.Dispatch(1001);
  // An empty model at this point proves that whatever is read later came out of the file and was
  // not left over in memory. A failed ASSERT leaves just this helper, so the caller checks the
  // junction count again for itself.
  ASSERT_EQ(GLOBAL::NumJcts, 0);
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  main.Dispatch(1002);
}

// Lets a caption that holds a number and its unit be compared as a number: a caption starting with
// 8 and ending in "inches" gives 8.0.
double LeadingNumber(const std::string& text) { return CommonNumbers::ReadLeadingNumber(text, nullptr); }

// ---- pipe window ---------------------------------------------------------------------------

struct PipeChoiceCase {
  // Serves as the test's name suffix and as the name of the saved file, so it must be unique in
  // the list and made of letters, digits or underscores, as gtest requires.
  const char* name;
  // Runs in the open window and leaves OK to the test body. It gets the harness too, so that it
  // can queue answers for further windows and dialogs.
  std::function<void(PipeForm&, User&, Harness&)> enter;
  // Runs twice, once after OK and once after the file is read back, so it must read the window
  // without changing anything.
  std::function<void(PipeForm&)> shown;
  // Checks the pipe itself, before and after the save. It tells a value lost on its way into the
  // model from one that the window merely shows wrongly.
  std::function<void(const CPipe&)> stored;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the struct.
// Without it a failing case would be printed as the raw bytes of its function objects.
void PrintTo(const PipeChoiceCase& c, std::ostream* os) { *os << c.name; }

class PipeWindowChoices : public PipeWindowTest, public ::testing::WithParamInterface<PipeChoiceCase> {};

// The same two checks, stored and shown, run on both sides of the save. If the first pair passes
// and the second fails, the value was lost in writing or reading the file.
TEST_P(PipeWindowChoices, SurviveOkReopenAndSave) {
  const PipeChoiceCase& c = GetParam();
  OpenPipe([&](PipeForm& f, User& u) {
    c.enter(f, u, h);
    u.click(f.BTN_OK);
    // A window that refuses its input stays open, so a hidden window shows that OK accepted
    // everything that was entered.
    EXPECT_FALSE(f.visible());
  });
  c.stored(Pipe1());
  const auto look = [&] {
    OpenPipe([&](PipeForm& f, User& u) {
      c.shown(f);
      // Cancel keeps the look from storing anything. With OK here, the second round would test
      // what this look wrote and not what the user entered.
      u.click(f.BTN_Cancel);
    });
  };
  look();
  SaveAndReopen(std::string(c.name) + ".qrl");
  // The pipe is fetched anew, because opening the file rebuilds the model and a reference taken
  // earlier could point at a pipe that is gone.
  c.stored(Pipe1());
  look();
}

// The generator at the end turns each case's name into the last part of the test name, as in
// Pipe/PipeWindowChoices.SurviveOkReopenAndSave/ScaledDiameter, so a single case can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(
    Pipe, PipeWindowChoices,
    ::testing::Values(
        // A 20 % ID reduction of a 10-inch pipe hands the fittings window an 8-inch pipe, with
        // its diameter in feet and its flow area filled in.
        PipeChoiceCase{"ScaledDiameter",
                       [](PipeForm& f, User& u, Harness& h) {
                         u.select(f.CMB_InnerDiameterUnits, "inches");
                         u.type(f.TXT_InnerDiameter, "10");
                         u.click(f.CHK_Scaling);
                         u.type(f.TXT_ScalingFactor, "20");
                         u.selectTab(f.TAB_Specs, PipeForm::kTabFittings);
                         // The handler for the fittings window is registered before the click on
                         // BTN_Losses below, since that click opens the window and runs the
                         // handler.
                         h.onModal<AddLossPipeForm>([](AddLossPipeForm& w, User& wu) {
                           // 10 inches less 20 % is 10 x 0.8 = 8 inches, and 8 / 12 = 0.66667
                           // feet. The field is held to 1e-5.
                           EXPECT_NEAR(w.PipeDiameter, 8.0 / 12.0, 1e-5);
                           EXPECT_NEAR(LeadingNumber(w.LBL_PipeDiameter.caption()), 8.0, 1e-3) << w.LBL_PipeDiameter.caption();
                           EXPECT_NE(w.LBL_PipeDiameter.caption().find("inches"), std::string::npos);
                           // The captions are text and may be rounded, hence the wider tolerance:
                           // "0.667" is off by 0.0003 and passes, "0.67" is off by 0.0033 and
                           // fails.
                           EXPECT_NEAR(LeadingNumber(w.LBL_Diameter_Feet.caption()), 8.0 / 12.0, 1e-3) << w.LBL_Diameter_Feet.caption();
                           EXPECT_GT(LeadingNumber(w.LBL_BaseArea.caption()), 0.0) << w.LBL_BaseArea.caption();
                           wu.click(w.BTN_Cancel);
                         });
                         u.click(f.BTN_Losses);
                       },
                       [](PipeForm& f) {
                         // The box must show the 10 that was typed and not the reduced 8, with the
                         // reduction kept beside it.
                         EXPECT_EQ(f.TXT_InnerDiameter.text(), "10");
                         EXPECT_EQ(f.CHK_Scaling.value(), 1);
                         EXPECT_EQ(f.TXT_ScalingFactor.text(), "20");
                       },
                       [](const CPipe& p) {
                         // The pipe holds the unreduced diameter and the factor as separate
                         // values. Were the 8 stored with the factor still at 20, applying the
                         // reduction again would give 6.4.
                         EXPECT_FLOAT_EQ(p.ID(), 10.0f);
                         EXPECT_EQ(p.IDUnits(), "inches");
                         EXPECT_FLOAT_EQ(p.ScalingFactor, 20.0f);
                       }},
        // A customized line starts from the Workspace's pipe colour and width; the colour
        // sample's double-click opens the colour dialog.
        PipeChoiceCase{"CustomizedLine",
                       [](PipeForm& f, User& u, Harness& h) {
                         u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
                         u.click(f.OPT_ColorDefaults[1]);
                         // The cast brings the control's unsigned colour to the signed type used
                         // for the comparison with the preference.
                         EXPECT_EQ(static_cast<std::int32_t>(f.LBL_PipeColor.backColor()), COMPDATA::WorkspacePrefs.PipeColor);
                         u.click(f.OPT_SizeDefaults[1]);
                         // The width is checked in both places where it appears, as text in the
                         // list and as a number on the sample line, since the two must stay in
                         // step.
                         EXPECT_EQ(f.CMB_PipeThickness.text(), std::to_string(COMPDATA::WorkspacePrefs.PipeThickness));
                         EXPECT_EQ(f.LIN_Sample.borderWidth, COMPDATA::WorkspacePrefs.PipeThickness);
                         // Moves the width away from the Workspace's value, so that the later
                         // checks look for the user's own choice. The sample line must follow at
                         // once, before OK.
                         u.select(f.CMB_PipeThickness, "5");
                         EXPECT_EQ(f.LIN_Sample.borderWidth, 5);
                         // Queued before the double-click, which opens the colour dialog and takes
                         // this answer.
                         h.onColorDialog().returns(0x0000C0);
                         u.dblClick(f.LBL_PipeColor);
                         EXPECT_EQ(f.LBL_PipeColor.backColor(), 0x0000C0u);
                       },
                       [](PipeForm& f) {
                         // Both the option and its value are checked: an option that fell back to
                         // the default, or a customized option showing the Workspace's colour
                         // again, would each lose the user's choice.
                         EXPECT_TRUE(f.OPT_ColorDefaults[1].value());
                         EXPECT_EQ(f.LBL_PipeColor.backColor(), 0x0000C0u);
                         EXPECT_TRUE(f.OPT_SizeDefaults[1].value());
                         EXPECT_EQ(f.CMB_PipeThickness.text(), "5");
                         EXPECT_EQ(f.LIN_Sample.borderWidth, 5);
                       },
                       [](const CPipe& p) {
                         EXPECT_EQ(p.PipeColor, 0x0000C0);
                         EXPECT_EQ(p.PipeThickness, 5);
                       }}),
    [](const ::testing::TestParamInfo<PipeChoiceCase>& info) { return std::string(info.param.name); });

// ---- junction windows ------------------------------------------------------------------------

struct JunctionChoiceCase {
  // Like the pipe case's name, it becomes part of the test name and the file name, so the same
  // limits hold.
  const char* name;
  // The junction type handed to Drop, which must agree with the type given to Stored and the
  // window class given to Enter and Shown. The cases use 6 for CJctElbow, 9 for CJctControlValve,
  // 15 for CJctHeatExch and 17 for CJctPump.
  std::int16_t type;
  // Sets PropertyVariation to 2 before the junction is dropped, otherwise to 0. The heat exchanger
  // cases ask for it.
  bool heatTransfer;
  // Done before the window opens (Workspace preferences, for one).
  std::function<void(Harness&, CMainWindow&)> before;
  std::function<void(JctWindow&, User&, Harness&)> enter;
  // Gets the user as well, because several cases must change to another tab before they read it.
  std::function<void(JctWindow&, User&)> shown;
  std::function<void(const CJctCommon&)> stored;
};

void PrintTo(const JunctionChoiceCase& c, std::ostream* os) { *os << c.name; }

// The junction counterpart of the pipe fixture: it opens the window by a double-click on the
// Workspace drawing and puts back the global settings that the cases change.
class JunctionWindowChoices : public WorkspaceFixture, public ::testing::WithParamInterface<JunctionChoiceCase> {
 protected:
  // These settings are globals and outlive the test, so a case that left them changed would alter
  // the next one: the icon size case sets JunctionSize to 50, the Warman case turns the features
  // on, and the heat cases set PropertyVariation to 2. They are reset here even when a case fails
  // halfway.
  void TearDown() override {
    COMPDATA::SysProps.PropertyVariation = 0;
    COMPDATA::WorkspacePrefs.JunctionSize = 100;
    WORKMOD::EnableZavuzFeatures = false;
    WorkspaceFixture::TearDown();
  }
  // Registers the handler first and double-clicks afterwards, since the window runs its steps
  // during the click. The handler holds references to locals of this method, so it must have run
  // by the time the method returns.
  void Open(const std::function<void(JctWindow&, User&)>& steps) {
    bool shown = false;
    h.onModal<JctWindow>([&](JctWindow& f, User& u) {
      shown = true;
      steps(f, u);
    });
    // The point must be the one where the test drops the junction, or the double-click misses it.
    h.router().dblClick(ws->PIC_Workspace, 3000, 1000);
    // Also catches any message or window that the steps announced but that did not appear.
    h.verifyAllConsumed();
    EXPECT_TRUE(shown);
  }
  // Looks junction number 1 up in the list on each call. The result must not be kept across File
  // New or File Open, which replace the model's junctions.
  static const CJctCommon& Jct1() { return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(1))]; }
};

TEST_P(JunctionWindowChoices, SurviveOkReopenAndSave) {
  const JunctionChoiceCase& c = GetParam();
  // Set before the drop and the opening, so that both work under the case's setting.
  COMPDATA::SysProps.PropertyVariation = c.heatTransfer ? 2 : 0;
  // Cases without preparation pass nullptr, which makes an empty std::function; calling that would
  // throw.
  if (c.before) c.before(h, *main);
  Drop(c.type, 3000, 1000);
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  Open([&](JctWindow& f, User& u) {
    c.enter(f, u, h);
    // An ASSERT that fails inside enter leaves just that callback, so OK is still pressed and the
    // rest of the test still runs, with the failure recorded.
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  c.stored(Jct1());
  const auto look = [&] {
    Open([&](JctWindow& f, User& u) {
      c.shown(f, u);
      u.click(f.BTN_Cancel);
    });
  };
  look();
  SaveNewAndOpen(h, *main, std::string(c.name) + ".qrl");
  // Guards the lookup below: if the file brought back no junction, Jct1 would index a list without
  // it.
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  c.stored(Jct1());
  look();
}

// Adapts steps written for one window class to the common signature of the case struct. The class
// must be named at the call, as in Enter<PumpForm>, because it cannot be deduced from a lambda.
template <class W>
std::function<void(JctWindow&, User&, Harness&)> Enter(std::function<void(W&, User&, Harness&)> steps) {
  // The steps are captured by copy, since the returned function outlives this call. The cast to a
  // reference throws std::bad_cast when the window is of another class, which fails the case
  // instead of reading a wrong object.
  return [steps](JctWindow& f, User& u, Harness& h) { steps(dynamic_cast<W&>(f), u, h); };
}
// Does for the look at the window what Enter does for the input, with the same cast and the same
// capture by copy.
template <class W>
std::function<void(JctWindow&, User&)> Shown(std::function<void(W&, User&)> steps) {
  return [steps](JctWindow& f, User& u) { steps(dynamic_cast<W&>(f), u); };
}
// Gives the check the junction in its own class. The type number and T must belong together, as 17
// and CJctPump do.
template <class T>
std::function<void(const CJctCommon&)> Stored(std::int16_t type, std::function<void(const T&)> check) {
  return [type, check](const CJctCommon& j) {
    // The const_cast is needed because TypedSlot is called on a non-const junction; the check
    // itself gets a const reference again.
    const T* t = const_cast<CJctCommon&>(j).TypedSlot<T>(type);
    // A null slot ends the check here, before it would be dereferenced.
    ASSERT_NE(t, nullptr);
    check(*t);
  };
}

// The heat-rate points typed into the curve-fit window: mass flow 0, 20 and 40 lbm/sec against
// twice as many Btu/s, kept as interpolated X-Y data.
void TypeHeatRatePoints(Harness& h) {
  // This call merely registers the steps. They run later, when the caller clicks the button that
  // opens the curve-fit window, so it must come before that click.
  h.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& w, User& u) {
    u.selectTab(w.TAB_Data, 0);
    u.select(w.LST_CurveFitType, "Interpolated X-Y Data");
    // The first two grid rows describe the columns and are picked from lists: row 1 takes the kind
    // of flow, row 2 the units of X and Y.
    EXPECT_TRUE(u.pickCell(w.GRD_Data, 1, 1, "Mass"));
    EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 1, "lbm/sec"));
    EXPECT_TRUE(u.pickCell(w.GRD_Data, 2, 2, "Btu/s"));
    for (int i = 0; i < 3; ++i) {
      // Data starts in row 3, so i = 0, 1, 2 fills rows 3 to 5 with 0/0, 20/40 and 40/80.
      u.editCell(w.GRD_Data, i + 3, 1, std::to_string(20 * i));
      u.editCell(w.GRD_Data, i + 3, 2, std::to_string(40 * i));
    }
    // The fit is made from the typed points before OK takes it over.
    u.click(w.BTN_PerformCurveFit);
    u.click(w.BTN_OK);
  });
}

// A graph without any series counts as 0 points, so a curve that was not drawn gives a plain
// mismatch with 3 and not an access beyond an empty vector.
std::size_t HeatRatePointsDrawn(const HexForm& f) {
  return f.GRA_HeatRateCurve.model.series.empty() ? 0 : f.GRA_HeatRateCurve.model.series[0].points.size();
}

INSTANTIATE_TEST_SUITE_P(
    Junctions, JunctionWindowChoices,
    ::testing::Values(
        // Unticking "Use Workspace Default for Size" offers the Workspace's icon size (50 %).
        JunctionChoiceCase{"IconSizeFromWorkspace", 17, false,
                           [](Harness& h, CMainWindow& main) {
                             // Registered before command 1702, which opens the preference window.
                             h.onModal<WorkspacePreferenceForm>([](WorkspacePreferenceForm& w, User& u) {
                               u.click(w.OPT_IconSize[2]);
                               u.click(w.BTN_OK);
                             });
                             main.Dispatch(1702);
                             h.verifyAllConsumed();
                             // Confirms that option 2 means 50 %. Without this, the "50%" expected
                             // in the junction window could not be traced to the preference.
                             ASSERT_EQ(COMPDATA::WorkspacePrefs.JunctionSize, 50);
                           },
                           [](JctWindow& f, User& u, Harness&) {
                             u.selectTab(f.TAB_Specs, 5);
                             // The box starts ticked, so one click unticks it and frees the size
                             // list.
                             u.click(f.CHK_DefaultIconSize);
                             EXPECT_TRUE(f.CMB_IconSize.enabled());
                             EXPECT_EQ(f.CMB_IconSize.text(), "50%");
                           },
                           [](JctWindow& f, User&) {
                             EXPECT_EQ(f.CHK_DefaultIconSize.value(), 0);
                             // The window speaks in percent, while the check of the model that
                             // follows expects ImageSize() to be 2 for the same choice.
                             EXPECT_EQ(f.CMB_IconSize.text(), "50%");
                           },
                           [](const CJctCommon& j) { EXPECT_FLOAT_EQ(j.ImageSize(), 2.0f); }},
        // A viscosity correction based on the flow at the best efficiency point takes the flow the
        // user gives, since the pump has no efficiency data.
        // With the Bayer-liquor features on, the pump may take the Warman derating in place of the
        // correction at the best efficiency point.
        JunctionChoiceCase{"PumpWarmanDerating", 17, false,
                           [](Harness&, CMainWindow&) { WORKMOD::EnableZavuzFeatures = true; },
                           Enter<PumpForm>([](PumpForm& f, User& u, Harness&) {
                             u.selectTab(f.TAB_Specs, 5);
                             u.click(f.CHK_ViscosityCorrection);
                             // Option 9 is offered because the case turned the features on
                             // beforehand; the next pump case leaves them off and expects it
                             // hidden.
                             ASSERT_TRUE(f.OPT_HeadCorrection[9].visible());
                             u.click(f.OPT_HeadCorrection[9]);
                             // The derating excludes the correction at the best efficiency point,
                             // so that option and its flow box must both go grey.
                             EXPECT_FALSE(f.OPT_HeadCorrection[1].enabled());
                             EXPECT_FALSE(f.TXT_MaxEffFlowRate.enabled());
                           }),
                           Shown<PumpForm>([](PumpForm& f, User& u) {
                             u.selectTab(f.TAB_Specs, 5);
                             // The features stay on until TearDown, so the reopened window can
                             // still offer the option it has to show.
                             EXPECT_TRUE(f.OPT_HeadCorrection[9].value());
                             // Option 0 is what ticking the correction selects at first; it must
                             // not come back in place of the stored choice.
                             EXPECT_FALSE(f.OPT_HeadCorrection[0].value());
                           }),
                           Stored<CJctPump>(17,
                                            [](const CJctPump& p) {
                                              EXPECT_TRUE(p.ViscosityCorrection);
                                              // MaxEfficiencyType tells the choices apart: -1 for
                                              // the derating here, 1 for the correction at a given
                                              // flow in the next case. With the derating there is
                                              // no flow to keep, so its unit is "None".
                                              EXPECT_EQ(p.MaxEfficiencyType, -1);
                                              EXPECT_EQ(p.MaxEfficiencyFlowUnits, "None");
                                            })},
        JunctionChoiceCase{"PumpCorrectionOnGivenBestEfficiencyFlow", 17, false, nullptr,
                           Enter<PumpForm>([](PumpForm& f, User& u, Harness&) {
                             u.selectTab(f.TAB_Specs, 5);
                             u.click(f.CHK_ViscosityCorrection);
                             // Ticking the correction starts with option 0, which needs no flow;
                             // the flow box therefore stays disabled until option 1 is chosen.
                             EXPECT_TRUE(f.OPT_HeadCorrection[0].value());
                             EXPECT_FALSE(f.OPT_HeadCorrection[9].visible()) << "only with the Bayer-liquor features";
                             EXPECT_FALSE(f.TXT_MaxEffFlowRate.enabled());
                             u.click(f.OPT_HeadCorrection[1]);
                             EXPECT_TRUE(f.OPT_BEPFlow[0].value());
                             // With no efficiency data in the pump, the second source of the flow
                             // cannot be chosen and the user's own figure is the one left.
                             EXPECT_FALSE(f.OPT_BEPFlow[1].enabled());
                             // An ASSERT, because typing into a disabled box would make the checks
                             // that follow meaningless.
                             ASSERT_TRUE(f.TXT_MaxEffFlowRate.enabled());
                             u.select(f.CMB_MaxEffFlowRateUnits, "gal/min");
                             u.type(f.TXT_MaxEffFlowRate, "300");
                             u.type(f.TXT_RatedPumpSpeedRPM, "1750");
                           }),
                           Shown<PumpForm>([](PumpForm& f, User& u) {
                             u.selectTab(f.TAB_Specs, 5);
                             EXPECT_EQ(f.CHK_ViscosityCorrection.value(), 1);
                             EXPECT_TRUE(f.OPT_HeadCorrection[1].value());
                             EXPECT_TRUE(f.OPT_BEPFlow[0].value());
                             // The number must come back as it was typed, "300" and not "300.0" or
                             // a figure converted to another unit.
                             EXPECT_EQ(f.TXT_MaxEffFlowRate.text(), "300");
                             EXPECT_EQ(f.CMB_MaxEffFlowRateUnits.text(), "gal/min");
                             EXPECT_EQ(f.TXT_RatedPumpSpeedRPM.text(), "1750");
                           }),
                           Stored<CJctPump>(17,
                                            [](const CJctPump& p) {
                                              EXPECT_TRUE(p.ViscosityCorrection);
                                              EXPECT_EQ(p.MaxEfficiencyType, 1);
                                              EXPECT_FLOAT_EQ(p.MaxEfficiencyFlow, 300.0f);
                                              EXPECT_EQ(p.MaxEfficiencyFlowUnits, "gal/min");
                                            })},
        // Every column of the bend's multiplier table is checked as a diameter; 0 is allowed.
        // A variable-speed pump held to a static discharge pressure only when the pressure
        // exceeds it, three of them in series with an integral check valve; impeller limits whose
        // minimum exceeds the maximum keep their numbers but no unit, so they show empty.
        JunctionChoiceCase{"PumpControlledInSeries", 17, false, nullptr,
                           Enter<PumpForm>([](PumpForm& f, User& u, Harness&) {
                             u.selectTab(f.TAB_Specs, 1);
                             u.click(f.OPT_Speed[1]);
                             // The option's index is also the stored number: ControlType() is
                             // expected to be 4 below.
                             u.click(f.OPT_ControlType[4]);
                             u.select(f.CMB_ControlSetpointUnits, "psig");
                             u.type(f.TXT_ControlSetpoint, "50");
                             u.click(f.OPT_Stagnation[1]);
                             u.click(f.OPT_ControlExceed[1]);
                             u.selectTab(f.TAB_Specs, 5);
                             u.click(f.OPT_MultiplePumps[2]);
                             // Three pumps with the series option end up in one field as NumPumps
                             // = -3, so code that wants the count has to drop the sign.
                             u.select(f.CMB_NumPumps, "3");
                             u.select(f.CMB_ImpellerDiaUnits, "inches");
                             // 10 as maximum against 12 as minimum is the contradictory pair that
                             // makes the pump drop the unit.
                             u.type(f.TXT_MaxImpellerDia, "10");
                             u.type(f.TXT_MinImpellerDia, "12");
                             u.selectTab(f.TAB_Specs, 0);
                             u.click(f.CHK_CheckValve);
                           }),
                           Shown<PumpForm>([](PumpForm& f, User& u) {
                             u.selectTab(f.TAB_Specs, 1);
                             EXPECT_TRUE(f.OPT_Speed[1].value());
                             EXPECT_TRUE(f.OPT_ControlType[4].value());
                             EXPECT_EQ(f.TXT_ControlSetpoint.text(), "50");
                             EXPECT_EQ(f.CMB_ControlSetpointUnits.text(), "psig");
                             EXPECT_TRUE(f.OPT_Stagnation[1].value());
                             EXPECT_TRUE(f.OPT_ControlExceed[1].value());
                             EXPECT_TRUE(f.OPT_MultiplePumps[2].value());
                             EXPECT_EQ(f.CMB_NumPumps.text(), "3");
                             // The typed 10 does not come back because the pair is stored with the
                             // unit "None", and without a unit the box stays empty.
                             EXPECT_EQ(f.TXT_MaxImpellerDia.text(), "");
                             EXPECT_EQ(f.CHK_CheckValve.value(), 1);
                             // No speed was typed, so the box must be empty and not show a figure
                             // of its own.
                             EXPECT_EQ(f.TXT_Speed.text(), "");
                           }),
                           Stored<CJctPump>(17,
                                            [](const CJctPump& p) {
                                              EXPECT_EQ(p.ControlType(), 4);
                                              EXPECT_FLOAT_EQ(p.ControlValue, 50.0f);
                                              EXPECT_EQ(p.ControlUnits, "psig");
                                              EXPECT_EQ(p.ControlPressureStagnation, 1);
                                              EXPECT_EQ(p.ControlIfExceeded(), 1);
                                              EXPECT_EQ(p.NumPumps, -3);
                                              EXPECT_EQ(p.MaxMinImpellerDiaUnits, "None");
                                              // The 12 is still in the pump although its unit is
                                              // gone, so the unit and not the number tells whether
                                              // the limits count.
                                              EXPECT_FLOAT_EQ(p.MinImpellerDia, 12.0f);
                                              EXPECT_TRUE(p.IntegralCheckValve);
                                            })},
        // A PSV whose failure actions are the user's own rather than the defaults of its kind:
        // both choices stay free and come back as chosen.
        JunctionChoiceCase{"PsvWithItsOwnFailureActions", 9, false, nullptr,
                           Enter<ControlValveForm>([](ControlValveForm& f, User& u, Harness&) {
                             u.click(f.OPT_ValveType[1]);
                             u.click(f.OPT_ControlType[1]);
                             u.select(f.CMB_ControlUnits, "psig");
                             u.type(f.TXT_Control, "30");
                             // The box starts ticked; unticking it frees the failure choices for
                             // the next two clicks.
                             u.click(f.CHK_DefaultFailure);
                             // Inlet and outlet get different options, 0 and 1, so a mix-up of the
                             // two on storing or loading would show.
                             u.click(f.OPT_FailureInlet[0]);
                             u.click(f.OPT_FailureOutlet[1]);
                             u.click(f.OPT_Loss[1]);
                             u.type(f.TXT_Loss, "2.5");
                           }),
                           Shown<ControlValveForm>([](ControlValveForm& f, User&) {
                             EXPECT_TRUE(f.OPT_ValveType[1].value());
                             EXPECT_EQ(f.TXT_Control.text(), "30");
                             EXPECT_EQ(f.CMB_ControlUnits.text(), "psig");
                             EXPECT_EQ(f.CHK_DefaultFailure.value(), 0);
                             EXPECT_TRUE(f.OPT_FailureInlet[0].value());
                             EXPECT_TRUE(f.OPT_FailureOutlet[1].value());
                             // The options that were not chosen must be enabled as well. If the
                             // window took the valve for one with default actions, it would lock
                             // them even with the right ones selected.
                             EXPECT_TRUE(f.OPT_FailureInlet[1].enabled());
                             EXPECT_TRUE(f.OPT_FailureOutlet[0].enabled());
                             EXPECT_TRUE(f.OPT_Loss[1].value());
                             EXPECT_EQ(f.TXT_Loss.text(), "2.5");
                           }),
                           Stored<CJctControlValve>(9,
                                            [](const CJctControlValve& v) {
                                              EXPECT_EQ(v.ValveType, 1);
                                              EXPECT_FALSE(v.UseDefaultFailureAction);
                                              EXPECT_EQ(v.FailureActionInlet, 0);
                                              EXPECT_EQ(v.FailureActionOutlet, 1);
                                              EXPECT_EQ(v.LossType, 1);
                                              EXPECT_FLOAT_EQ(v.FullOpenLoss, 2.5f);
                                            })},
        JunctionChoiceCase{"BendMultipliersCheckedAsDiameters", 6, false, nullptr,
                           Enter<ElbowForm>([](ElbowForm& f, User& u, Harness& h) {
                             u.click(f.OPT_Type[3]);
                             u.type(f.TXT_Loss, "0.5");
                             u.select(f.CMB_MultiplierDiameterUnits, "inches");
                             // Announced before the edit that triggers it, since a message box
                             // that is not expected fails the case.
                             h.expectMessage("A negative Diameter is not allowed. Please enter a new Diameter that is non-negative.",
                                             ui::MsgOK);
                             // Column 2 holds the multiplier, yet the message speaks of a
                             // diameter. The edit is refused, so editCell returns false.
                             EXPECT_FALSE(u.editCell(f.GRD_LossMultiplier, 1, 2, "-3"));
                             // The refused text is still being edited; it is dropped so that the
                             // next entry starts on a clean cell.
                             f.GRD_LossMultiplier.cancelEdit();
                             // The same cell accepts 0, which marks the limit: -3 is refused, 0 is
                             // not.
                             EXPECT_TRUE(u.editCell(f.GRD_LossMultiplier, 1, 2, "0"));
                             EXPECT_TRUE(u.editCell(f.GRD_LossMultiplier, 1, 1, "4"));
                           }),
                           Shown<ElbowForm>([](ElbowForm& f, User&) {
                             EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(1, 1), "4");
                             EXPECT_EQ(f.GRD_LossMultiplier.textMatrix(1, 2), "0");
                           }),
                           Stored<CJctElbow>(6,
                                             [](const CJctElbow& e) {
                                               // The const_cast is needed because LossMultipliers()
                                               // is called on a non-const elbow.
                                               const CRawDataSet* set = const_cast<CJctElbow&>(e).LossMultipliers();
                                               ASSERT_NE(set, nullptr);
                                               ASSERT_EQ(set->NumDataPoints(), 1);
                                               // Points and columns of the set count from 1. Grid
                                               // row 1 becomes point 1, with column 1 as X (4) and
                                               // column 2 as the first Y (0).
                                               EXPECT_FLOAT_EQ(set->XValue(1), 4.0f);
                                               EXPECT_FLOAT_EQ(set->YValue(1, 1), 0.0f);
                                             })},
        // An X-Y heat-rate curve is drawn from its points on entry and again on reopening.
        JunctionChoiceCase{"HeatRateXYCurve", 15, true, nullptr,
                           Enter<HexForm>([](HexForm& f, User& u, Harness& h) {
                             u.selectTab(f.TAB_Specs, 1);
                             u.select(f.CMB_HeatExchangerType, "Specified Heat Rate In vs. Flow");
                             // The only exchanger of the model has no partner to link to.
                             EXPECT_FALSE(f.CHK_HeatTransferSecondary.enabled());
                             // Must stand before the click on the next line, which opens the
                             // curve-fit window.
                             TypeHeatRatePoints(h);
                             u.click(f.BTN_HeatRateConstants);
                             EXPECT_EQ(HeatRatePointsDrawn(f), 3u);
                           }),
                           Shown<HexForm>([](HexForm& f, User& u) {
                             u.selectTab(f.TAB_Specs, 1);
                             EXPECT_EQ(f.CMB_HeatExchangerType.text(), "Specified Heat Rate In vs. Flow");
                             // After the file is read back the graph has to be drawn from the
                             // saved points, so the count shows that they travelled with the
                             // model.
                             EXPECT_EQ(HeatRatePointsDrawn(f), 3u);
                             // The grid beside the graph names the quantity in full, although
                             // "Mass" was what the user picked in the curve-fit window.
                             EXPECT_EQ(f.GRD_HeatRateConstants.textMatrix(0, 1), "Mass Flow Rate");
                             EXPECT_EQ(f.GRD_HeatRateConstants.textMatrix(1, 1), "lbm/sec");
                           }),
                           Stored<CJctHeatExch>(15,
                                                [](const CJctHeatExch& x) {
                                                  EXPECT_EQ(x.HexType, 12);
                                                  // 2 stands for the interpolated X-Y data chosen in
                                                  // the curve-fit window; the polynomial of the next
                                                  // case is stored as 1.
                                                  EXPECT_EQ(x.HeatRateCurveFitType, 2);
                                                  // A name other than "None" shows that the exchanger
                                                  // refers to a set of raw points.
                                                  EXPECT_NE(x.HeatRateRawDataFileName, "None");
                                                })},
        // A polynomial heat-rate constant typed into the grid goes into the exchanger, and the
        // graph's range, which had none, becomes 50.
        JunctionChoiceCase{"HeatRateConstantTyped", 15, true, nullptr,
                           Enter<HexForm>([](HexForm& f, User& u, Harness&) {
                             u.selectTab(f.TAB_Specs, 1);
                             u.select(f.CMB_HeatExchangerType, "Specified Heat Rate In vs. Flow");
                             u.selectTab(f.TAB_HeatRateCurve, 1);
                             // The row labels are asserted before each edit, so a changed grid
                             // layout stops the steps instead of letting them write into another
                             // row.
                             ASSERT_EQ(f.GRD_HeatRateConstants.textMatrix(2, 0), "Heat Rate Parameter");
                             // The parameter is not free text, so typing into its cell is refused
                             // and the cell keeps its value.
                             EXPECT_FALSE(u.editCell(f.GRD_HeatRateConstants, 2, 1, "Power"));
                             ASSERT_EQ(f.GRD_HeatRateConstants.textMatrix(5, 0), "b");
                             // Row 5, labelled "b", is constant number 1 of the exchanger, where
                             // the 2 is expected afterwards.
                             EXPECT_TRUE(u.editCell(f.GRD_HeatRateConstants, 5, 1, "2"));
                             EXPECT_EQ(f.TXT_HeatRateMaxAxisValue.text(), "50");
                           }),
                           Shown<HexForm>([](HexForm& f, User& u) {
                             u.selectTab(f.TAB_Specs, 1);
                             EXPECT_EQ(f.GRD_HeatRateConstants.textMatrix(5, 1), "2");
                             EXPECT_EQ(f.TXT_HeatRateMaxAxisValue.text(), "50");
                           }),
                           Stored<CJctHeatExch>(15,
                                                [](const CJctHeatExch& x) {
                                                  EXPECT_EQ(x.HeatRateCurveFitType, 1);
                                                  EXPECT_FLOAT_EQ(x.HeatRateCurveFitConstant(1), 2.0f);
                                                  // The range that the window filled in by itself is
                                                  // stored like a typed one, so the graph opens with
                                                  // the same axis next time.
                                                  EXPECT_FLOAT_EQ(x.HeatRateMaxGraphX, 50.0f);
                                                })}),
    [](const ::testing::TestParamInfo<JunctionChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
